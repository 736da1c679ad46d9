/*
 * Moves one rule between its table row and a SpelloutRuleRecord, and judges whether an edit
 * changed it. Load fills the record and keeps the row's position, which Save later hands back to
 * the document so that the same row is written. Save first asks CheckCapacities and writes nothing
 * when a limit is passed. ShownUnchangedAs compares the stored record with the one the editor
 * would write, forgiving the differences that come from how the editor shows a row.
 */
#include "editors/Spellout/SpelloutRuleRecord.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "generator/ExecuteRules.h"
#include "platform/ui.h"
#include "shared/CurrentEntryForm.h"

namespace {

int CountPieces(const CString& text, const CString& separator)
{
    CStringArray pieces;
    CExecuteRules::SplitSpelloutList(text, separator, pieces);
    return static_cast<int>(pieces.GetSize());
}

// A name or comment as the editor shows it: after two blanks.
bool ShownAs(const CString& written, const CString& stored)
{
    return written == stored || written == ShownWithBlanks(stored);
}

// A layer comment written back as it was shown: its text after the two
// blanks, its runs those stored with it (or the rule's, when it has none).
bool LayerCommentShownAs(const CString& written, const CString& stored, const CString& ruleRuns)
{
    // Identical text needs no parsing, and this also accepts a layer that is empty on both sides.
    if (written == stored)
        return true;
    // A layer comment holds its text and its runs, parted by "~$~". Stored without that mark it
    // has no runs of its own and was shown with the rule's, so those are what the written runs
    // must match.
    const SpelloutLayerComment w = SpelloutLayerComment::Parse(written);
    const SpelloutLayerComment s = SpelloutLayerComment::Parse(stored);
    const CString& runs = stored.Find(u"~$~") >= 0 ? s.Runs : ruleRuns;
    return written.Find(u"~$~") >= 0 && ShownAs(w.Text, s.Text) && w.Runs == runs;
}

// A Phrase Builder rule's output as the editor shows it: "0" a lexical
// form, otherwise "1" and the number of the feature whose value it sets.
CString ShownPhraseBuilderOutput(const CString& morpheme)
{
    // Stored "1007" gives "17", as the number loses its leading zeros. An empty, unreadable or
    // negative number gives "10".
    return morpheme.Left(1) == u"0" ? CString(u"0") : FormatText(u"1%i", std::max(0, _wtoi(morpheme.Mid(1))));
}

}  // namespace

int SpelloutRuleRecord::Load(CQM1Doc& doc, int mode, int category, const CString& groupName, int ruleNumber,
                             const CString& language)
{
    // The document fills a copy, so a failed load can't leave this record half overwritten.
    SpelloutRuleRecord r = *this;
    int status = 0;
    int position;
    if (mode == 0) {
        position = doc.LoadLexicalRule(category, groupName, ruleNumber, r.Kind, r.RulesName, r.Modification,
                                       r.RulesParsing, r.BaseForm, r.Morpheme, r.Parsing, r.Comment, status,
                                       r.InfixPlaceHolder, r.TargetWord, r.CommentFonts, r.TableComments,
                                       r.NameFonts, r.GrammarTopics, language);
        // The copy still holds the structures of whatever this record had before; a lexical rule
        // has none, so they are cleared.
        r.InputStructures.Empty();
        r.OutputStructures.Empty();
    } else {
        position = doc.LoadSpelloutRule(category, groupName, ruleNumber, r.Kind, r.RulesName, r.Modification,
                                        r.RulesParsing, r.BaseForm, r.Morpheme, r.Parsing, r.Comment, status,
                                        r.InfixPlaceHolder, r.TargetWord, r.CommentFonts, r.TableComments,
                                        r.NameFonts, r.GrammarTopics, r.InputStructures, r.OutputStructures,
                                        mode == 2 ? 2 : 1, language);
    }
    if (position < 0)
        return -1;
    // A Status that is no Yes/No value reads 1 and opens as off.
    r.Status = status == -1 ? TRUE : FALSE;
    // Save passes this position back; left at -1 it would add a second row instead of rewriting
    // this one.
    r.Position = position;
    r.Category = category;
    r.GroupName = groupName;
    *this = r;
    return position;
}

CString SpelloutRuleRecord::CheckCapacities() const
{
    const bool suppletive = Kind == 5;
    // Kinds 3 to 5 are the layered ones, whose layers are joined by "~!!~" in RulesParsing.
    if (Kind >= 3 && Kind <= 5) {
        const int layers = CountPieces(RulesParsing, u"~!!~");
        const int limit = suppletive ? SpelloutLayer::SuppletiveLayerLimit : SpelloutLayer::LayerLimit;
        if (layers > limit)
            return FormatText(u"This rule has %i layers, but a rule can have no more than %i.  Please delete "
                                   u"some of its layers, and save it again.",
                                   layers, limit);
    }
    // The limit itself is allowed: 1000 trigger words pass and 1001 are refused.
    if (suppletive && CountPieces(TargetWord, u",") > TriggerLimit)
        return FormatText(u"This rule has more than %i trigger words.  Please delete some of its layers, and "
                               u"save it again.",
                               TriggerLimit);
    // Each list is measured alone, so 100 input and 100 output structures fit together.
    for (const CString* list : {&InputStructures, &OutputStructures})
        if (CountPieces(*list, u"-*-") > StructureListLimit)
            return FormatText(u"This rule has more than %i structures.  Please delete some of them, and save "
                                   u"it again.",
                                   StructureListLimit);
    return CString();
}

BOOL SpelloutRuleRecord::Save(CQM1Doc& doc, int mode) const
{
    // Checked before either table is touched, so a refused rule leaves its stored row as it was.
    const CString refused = CheckCapacities();
    if (!refused.IsEmpty()) {
        AfxMessageBox(refused);
        return FALSE;
    }
    if (mode == 0)
        return doc.SaveLexicalRule(Position, Category, GroupName, Kind, RulesName, Modification, RulesParsing,
                                   BaseForm, Morpheme, Parsing, Comment, Status, InfixPlaceHolder, TargetWord,
                                   CommentFonts, TableComments, NameFonts, GrammarTopics);
    return doc.SaveSpelloutRule(Position, Category, GroupName, Kind, RulesName, Modification, RulesParsing, BaseForm,
                                Morpheme, Parsing, Comment, Status, InfixPlaceHolder, TargetWord, CommentFonts,
                                TableComments, NameFonts, GrammarTopics, InputStructures, OutputStructures,
                                mode == 2 ? 2 : 1, TRUE);
}

bool SpelloutRuleRecord::ShownUnchangedAs(const SpelloutRuleRecord& written) const
{
    // Each field that differs only in how it was shown is set back to its stored value in this
    // copy. The comparison at the end then covers every member, so a field not treated here must
    // match exactly.
    SpelloutRuleRecord w = written;
    if (ShownAs(w.RulesName, RulesName))
        w.RulesName = RulesName;
    if (SameBaseForm(w.BaseForm.view(), BaseForm.view()))
        w.BaseForm = BaseForm;
    if (Kind == 4 && w.Morpheme == ShownPhraseBuilderOutput(Morpheme))
        w.Morpheme = Morpheme;
    // A layered rule shows its first layer's comment as the rule's.
    CStringArray storedComments, writtenComments;
    CExecuteRules::SplitSpelloutList(TableComments, u"~!!~", storedComments);
    CExecuteRules::SplitSpelloutList(w.TableComments, u"~!!~", writtenComments);
    const bool layered = Kind >= 3 && Kind <= 5;
    // Empty when the rule has no layers or isn't layered, which keeps the tests below from
    // indexing an empty array.
    const CString firstLayer = layered && storedComments.GetSize() > 0 ? storedComments[0] : CString();
    const SpelloutLayerComment first = SpelloutLayerComment::Parse(firstLayer);
    if (ShownAs(w.Comment, Comment) || (layered && ShownAs(w.Comment, first.Text)))
        w.Comment = Comment;
    // Without "~$~" the first layer was shown with the rule's own runs, and the final comparison
    // handles that case.
    if (layered && firstLayer.Find(u"~$~") >= 0 && w.CommentFonts == first.Runs)
        w.CommentFonts = CommentFonts;
    if (layered) {
        bool same = true;
        // The longer list sets the count, and a missing layer compares as empty. With three stored
        // and two written, the third stored comment is still checked, so dropping a layer that had
        // a comment counts as a change.
        const auto layers = std::max(storedComments.GetSize(), writtenComments.GetSize());
        for (decltype(storedComments.GetSize()) i = 0; i < layers && same; ++i)
            same = LayerCommentShownAs(i < writtenComments.GetSize() ? writtenComments[i] : CString(),
                                       i < storedComments.GetSize() ? storedComments[i] : CString(), CommentFonts);
        if (same)
            w.TableComments = TableComments;
    }
    return w == *this;
}
