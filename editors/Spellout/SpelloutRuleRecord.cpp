#include "editors/Spellout/SpelloutRuleRecord.h"

#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "generator/ExecuteRules.h"
#include "platform/ui.h"

namespace {

int CountPieces(const CString& text, const CString& separator)
{
    CStringArray pieces;
    CExecuteRules::SplitSpelloutList(text, separator, pieces);
    return static_cast<int>(pieces.GetSize());
}

}  // namespace

int SpelloutRuleRecord::Load(CQM1Doc& doc, int mode, int category, const CString& groupName, int ruleNumber,
                             const CString& language)
{
    SpelloutRuleRecord r = *this;
    int status = 0;
    int position;
    if (mode == 0) {
        position = doc.LoadLexicalRule(category, groupName, ruleNumber, r.Kind, r.RulesName, r.Modification,
                                       r.RulesParsing, r.BaseForm, r.Morpheme, r.Parsing, r.Comment, status,
                                       r.InfixPlaceHolder, r.TargetWord, r.CommentFonts, r.TableComments,
                                       r.NameFonts, r.GrammarTopics, language);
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
    r.Position = position;
    r.Category = category;
    r.GroupName = groupName;
    *this = r;
    return position;
}

CString SpelloutRuleRecord::CheckCapacities() const
{
    const bool suppletive = Kind == 5;
    if (Kind >= 3 && Kind <= 5) {
        const int layers = CountPieces(RulesParsing, u"~!!~");
        const int limit = suppletive ? SpelloutLayer::SuppletiveLayerLimit : SpelloutLayer::LayerLimit;
        if (layers > limit)
            return FormatText(u"This rule has %i layers, but a rule can have no more than %i.  Please delete "
                                   u"some of its layers, and save it again.",
                                   layers, limit);
    }
    if (suppletive && CountPieces(TargetWord, u",") > TriggerLimit)
        return FormatText(u"This rule has more than %i trigger words.  Please delete some of its layers, and "
                               u"save it again.",
                               TriggerLimit);
    for (const CString* list : {&InputStructures, &OutputStructures})
        if (CountPieces(*list, u"-*-") > StructureListLimit)
            return FormatText(u"This rule has more than %i structures.  Please delete some of them, and save "
                                   u"it again.",
                                   StructureListLimit);
    return CString();
}

BOOL SpelloutRuleRecord::Save(CQM1Doc& doc, int mode) const
{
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
