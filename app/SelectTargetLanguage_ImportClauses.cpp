// Word tables of clause and modifier rules: the position of adverbial
// clauses for each conjunction, the relativization strategies and the
// standard markers of comparisons. Each table is written whole or not at
// all.
#include "app/SelectTargetLanguage.h"

#include "app/FirstPhraseStructureRule.h"
#include "app/ImportTableChange.h"
#include "app/LibraryTransferRule.h"
#include "app/TickedWordTables.h"
#include "document/QM1Doc.h"
#include "import/Tables/GrammarTableText.h"
#include "shared/TextParts.h"

namespace {

// The item text built in AdverbialClauseItem opens with the same number written out as a literal,
// so the two have to change together.
constexpr int ClauseCategory = 105;
constexpr int NounPhraseCategory = 101;
constexpr int ClauseSpelloutRules = 4;
constexpr int ClauseNouns = 1;
// Clause features that a clause item of the phrase structure rule spells.
constexpr int ClauseFeatureCount = 32;

// A clause item that names the adverbial clause position at its feature
// position: the position the feature was given (a spare anywhere from 17 to
// 31, or where the feature stood), as the copied rule marks the clauses
// there; a letter at a fixed position would select by another feature.
CString AdverbialClauseItem(int position, LPCTSTR letter, LPCTSTR name)
{
    // The letter sits in a list of 32 comma-separated places, so the commas before and after it
    // add up to 31. Position 20 gives 19 commas, the letter, then 12 commas; position 31 gives 30
    // and 1. A position of 32 or more gets no commas behind it. The position has to be at least 1,
    // because position - 1 is used as a repeat count; the caller has already left on 0.
    const int after = position < ClauseFeatureCount ? ClauseFeatureCount - position : 0;
    return u"105|E" + CString(u',', position - 1) + letter + CString(u',', after) + u"|  %|" + name + u"^";
}

// A code with no value behind it reads as no letter.
CString LetterOf(TCHAR code)
{
    return code == u'-' || code == 0 ? CString() : CString(code);
}

}  // namespace

// Returns the position at which the category now holds the feature, counted from 1, or 0 when
// there is neither such a feature nor a spare that could be renamed. A feature already present
// only has value1 and value2 added if they are lacking; a renamed spare takes the values text as
// given, so that text must itself contain both. Document must be set before the call.
int CSelectTargetLanguage::ProvideSourceFeature(int category, CString featureName, int highest, int lowest,
                                                CString value1, CString value2, CString values, int width)
{
    CQM1Doc& doc = *Document;
    // A feature that is there already is used wherever it stands: a spare
    // renamed above it would give the category the same feature twice.
    const int count = doc.GetFeatureCount(category, FALSE, CString());
    // Counting down means that, if the name occurs twice, the one at the higher position is used.
    for (int n = count; n >= 1; --n) {
        if (doc.GetFeatureName(category, n, FALSE, CString()) != featureName)
            continue;
        // The bar put in front and the slash behind make the search match a whole value name, the
        // first in the list included: "|Preposed/" is found in "|Unspecified/.|Preposed/P|", while
        // a longer name that merely contains the word is not. The values are looked up again for
        // each of the two, so the second search sees what the first one added.
        for (const CString& v : {value1, value2})
            if ((u"|" + doc.LookupFeatureValues(category, featureName, FALSE, CString())).Find(u"|" + v + u"/") < 0)
                AddFeatureValueWithUniqueCharacter(category, featureName, v, FALSE);
        return n;
    }
    // Spares are taken from the top of the range downwards. Only the first five letters of the
    // name are compared, so a numbered spare counts too, and a spare whose renaming fails is
    // passed over for the next lower one.
    for (int n = highest; n >= lowest; --n) {
        const CString name = doc.GetFeatureName(category, n, FALSE, CString());
        if (name.Left(5) != u"Spare" || !doc.RenameFeature(category, name, featureName, FALSE))
            continue;
        // These settings are addressed by the feature's new name, so they can only follow a
        // successful rename.
        doc.SetFeatureColumnWidth(category, featureName, width);
        doc.SaveFeature(category, featureName, values, CString(), CString(), FALSE);
        doc.SetFeatureExamples(category, featureName, CString());
        doc.SetSourceFeatureHidden(category, featureName, FALSE);
        return n;
    }
    return 0;
}

// The structures come in by value, so the marked text reaches the caller only through the return
// value. A concept that is not found is reported in a message box and does not stop the import:
// the caller goes on with its next row.
CString CSelectTargetLanguage::MarkAdverbialClausePosition(CString conceptName, CString valueLetter, CString nounMark,
                                                           CString structures, int featurePosition)
{
    if (MarkClauseOfConjunction(structures, conceptName, valueLetter, nounMark, featurePosition) ==
        StructureMark::NoConceptLine)
        AfxMessageBox(u"The concept '" + conceptName +
                      u"' couldn't be found in the transfer rule copied from the library that sets the feature "
                      u"values for Adverbial Clause Position.");
    return structures;
}

// Each path through the table handler returns TRUE, refusals included; a table that was not
// imported is known only by its name in RefusedTables. Without a document the selection comes back
// as it was.
CString CSelectTargetLanguage::ImportAdverbialClausesTable(CString selection, WordTables tables)
{
    if (!Document)
        return selection;
    CQM1Doc& doc = *Document;
    return ImportTickedTables(selection, tables, {u"Adverbial Clauses"}, [&](const auto& table, const CString& name) {
        // Opened before the feature is provided, so that a renamed spare, the rule copies and the
        // clause rule all belong to one change. Every return before Commit gives up the whole of
        // it.
        ImportTableChange change(doc);
        if (!change.IsOpen()) {
            RefusedTables.push_back(name);
            return TRUE;
        }
        const CString feature = u"Adverbial Clause Position";
        const int position = ProvideSourceFeature(ClauseCategory, feature, 31, 17, u"Preposed", u"Postposed",
                                                  u"Unspecified/.|Preposed/P|Postposed/p|", 170);
        if (position == 0) {
            AfxMessageBox(u"The table named '" + name + u"' could not be imported, because the clauses have neither "
                          u"a feature named '" + feature + u"' nor a spare feature to become it.");
            RefusedTables.push_back(name);
            return TRUE;
        }
        LibraryTransferRule marking;
        const BOOL hasMarking = marking.Load(doc, 17);
        // Row 0 is not read as data. In the other rows any text in cell 3 means Preposed and an
        // empty cell means Postposed.
        for (int r = 1; r < static_cast<int>(table.size()); ++r) {
            const CString value = TableCell(table, r, 3).IsEmpty() ? u"Postposed" : u"Preposed";
            const CString letter = LetterOf(doc.GetFeatureValueCode(ClauseCategory, position, value, FALSE));
            // Each row works on the result of the row before it, so the marks of all conjunctions
            // gather in one text, which is saved once after the loop.
            marking.outputStructures = MarkAdverbialClausePosition(TableCell(table, r, 0), letter,
                                                                   TableCell(table, r, 5), marking.outputStructures,
                                                                   position);
        }
        if (hasMarking)
            marking.SaveCopy(doc);
        // This second rule is copied as loaded, with no marks added.
        LibraryTransferRule second;
        if (second.Load(doc, 18))
            second.SaveCopy(doc);

        FirstPhraseStructureRule clause;
        if (clause.Load(doc, ClauseCategory)) {
            InsertAfterLabel(clause.rule, u"*0Pre-Clausal Modifiers^",
                             AdverbialClauseItem(position, u"P", u"Preposed Adverbial Clause"));
            // Put before the punctuation label, while the comma item below goes after it: the
            // order becomes postposed clause, final punctuation, trailing comma.
            InsertBeforeLabel(clause.rule, u"*0Clause Final Punctuation^",
                              AdverbialClauseItem(position, u"p", u"Postposed Adverbial Clause"));
            InsertAfterLabel(clause.rule, u"*0Clause Final Punctuation^", u"&Trailing Comma|||^");
            if (!clause.Write(doc)) {
                // Undone with the rule copies: half a table is not imported.
                RefusedTables.push_back(name);
                return TRUE;
            }
        }
        if (!change.Commit())
            RefusedTables.push_back(name);
        return TRUE;
    });
}

CString CSelectTargetLanguage::ImportRelativeClausesTable(CString selection, WordTables tables)
{
    if (!Document)
        return selection;
    CQM1Doc& doc = *Document;
    // Shared by both tables through the handler's reference capture. It is set only after a
    // table's Commit, so a relativizer from a table that was undone does not count for the next
    // one.
    BOOL relativizerUsed = FALSE;
    return ImportTickedTables(
        selection, tables, {u"Restrictive Relative Clauses", u"Descriptive Relative Clauses"},
        [&](const auto& table, const CString& name) {
            // Each kind has six rows of its own: a seventh row of the
            // restrictive table would overwrite the first descriptive one.
            const int rows = static_cast<int>(table.size()) - 1;
            // All relativizers are checked before the change is opened, so one bad cell refuses
            // the table with nothing written. The relativizer is stored between "^" signs below,
            // so it cannot contain one itself.
            for (int r = 1; r <= rows && r <= 6; ++r)
                if (RefuseStoredSeparator(name, TableCell(table, r, 7), u"^|", u"The table")) {
                    RefusedTables.push_back(name);
                    return TRUE;
                }
            ImportTableChange change(doc);
            if (!change.IsOpen()) {
                RefusedTables.push_back(name);
                return TRUE;
            }
            // Restrictive rows are stored under 1 to 6 and descriptive rows under 7 to 12: row 2
            // of the descriptive table goes to 8.
            const int first = name == u"Restrictive Relative Clauses" ? 0 : 6;
            BOOL used = FALSE;
            for (int r = 1; r <= rows && r <= 6; ++r) {
                const CString relativizer = TableCell(table, r, 7);
                used = used || !relativizer.IsEmpty();
                // The features are chosen by the row within its own table, not by the stored
                // number, so row 2 of either kind gets the same ones.
                doc.SetRelativeClauseStrategies(
                    first + r, RelativeClauseStrategies(TableCell(table, r, 3), TableCell(table, r, 4),
                                                        TableCell(table, r, 5), TableCell(table, r, 6), relativizer) +
                                   u"^" + relativizer + u"^" + RelativeClauseFeatures(r));
            }
            FirstPhraseStructureRule clause;
            // The tests run in order and stop at the first that fails. Only a failed Write refuses
            // the table; a rule that does not load, already has the item or lacks the label is
            // left alone and the strategies are still committed. The Find keeps a second table or
            // a repeated import from adding the item twice.
            if ((relativizerUsed || used) && clause.Load(doc, ClauseCategory) &&
                clause.rule.Find(u"&Relativizer|||^") < 0 &&
                InsertBeforeLabel(clause.rule, u"*0Pre-Clausal Modifiers^", u"&Relativizer|||^") &&
                !clause.Write(doc)) {
                RefusedTables.push_back(name);
                return TRUE;
            }
            if (!change.Commit()) {
                RefusedTables.push_back(name);
                return TRUE;
            }
            relativizerUsed = relativizerUsed || used;
            // The first six rows are committed by now and stay. With 8 rows the message names rows
            // 7 to 8, and the table is also listed as refused although part of it was imported.
            if (rows > 6) {
                AfxMessageBox(u"The table named '" + name + u"' has " + Decimal(rows) +
                              u" rows of relative clauses, but there are only six of its kind.  Rows 7 to " +
                              Decimal(rows) + u" were not imported.");
                RefusedTables.push_back(name);
            }
            return TRUE;
        });
}

// Each table supplies a single marker word, read from row 1; further rows are not looked at. The
// spellout rule and the noun phrase item made from it are kept or undone together.
CString CSelectTargetLanguage::ImportComparativeMarkerTables(CString selection, WordTables tables)
{
    if (!Document)
        return selection;
    CQM1Doc& doc = *Document;
    return ImportTickedTables(
        selection, tables, {u"Adjectival Comparative Marker", u"Adverbial Comparative Marker"},
        [&](const auto& table, const CString& name) {
            const CString marker = TableCell(table, 1, 2);
            // A table without its marker word adds nothing: it is named among
            // the tables not imported, so that the closing message does not
            // call it imported.
            if (marker.IsEmpty() || RefuseStoredSeparator(name, marker, u"^|%~", u"The table")) {
                RefusedTables.push_back(name);
                return TRUE;
            }
            const BOOL adverbial = name == u"Adverbial Comparative Marker";
            ImportTableChange change(doc);
            if (!change.IsOpen()) {
                RefusedTables.push_back(name);
                return TRUE;
            }
            // The name Generic is used only when there is no group yet; otherwise the rule joins
            // the first existing group, whatever it is called.
            CString group = u"Generic";
            if (doc.GetRuleGroupCount(ClauseSpelloutRules, ClauseNouns, TRUE) == 0)
                doc.AddRuleGroup(ClauseSpelloutRules, ClauseNouns, group, TRUE);
            else
                group = doc.GetRuleGroupName(ClauseSpelloutRules, ClauseNouns, 1, TRUE);
            const CString rulesName = adverbial ? u"  Insert Standard Marker for Adverbial Comparisons"
                                                : u"  Insert Standard Marker for Adjectival Comparisons";
            if (!doc.SaveSpelloutRule(-1, ClauseNouns, group, 0, rulesName, 4, CString(), u"Current entry", marker,
                                      u"Comparative Standard Marker", CString(), TRUE, CString(), CString(),
                                      CString(), CString(), CString(), CString(),
                                      ComparativeStandardMarkerStructure(adverbial), CString(), 1, TRUE)) {
                // The store has said why; the table is undone, and the last
                // message must not call it imported.
                RefusedTables.push_back(name);
                return TRUE;
            }
            FirstPhraseStructureRule nounPhrase;
            const CString item = ComparativeStandardMarkerItem(marker);
            // When both tables yield the same item, the second finds it already in the rule and
            // adds only its spellout rule. As with the relativizer, only a failed Write refuses
            // the table.
            if (nounPhrase.Load(doc, NounPhraseCategory) && nounPhrase.rule.Find(item) < 0 &&
                InsertBeforeLabel(nounPhrase.rule, u"*0Pre-Head Modifiers^", item) && !nounPhrase.Write(doc)) {
                RefusedTables.push_back(name);
                return TRUE;
            }
            if (!change.Commit())
                RefusedTables.push_back(name);
            return TRUE;
        });
}
