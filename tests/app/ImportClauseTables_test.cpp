// The Word tables of clause and modifier rules imported into a project: the
// position of adverbial clauses per conjunction, the relativization
// strategies and the standard markers of comparisons.
#include <gtest/gtest.h>

#include "tests/app/WordTablesFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The opening of a clause whose feature letters are E and 30 commas. The letter of feature 31 goes
// right after them, so the same helper gives the library's text without a letter and the expected
// copy with P or p.
CString Clause30(LPCTSTR letter = u"")
{
    return u"{~|c-E" + CString(u',', 30) + letter + u"~|";
}
// Library rule 17: the clauses of two conjunctions, the second ending in a
// noun; a line that merely holds a conjunction elsewhere does not count.
const CString Rule17 = u"(~|n-^\r\n" + Clause30() + u"\r\nAbecause~|C-^\r\n.~|N-^\r\n)~|^\r\n" + Clause30() +
                       u"\r\nAif~|C-^\r\n.~|N-^\r\nx Awhile~|C-^\r\n";

// Rule17 does hold Awhile, but behind an x and not at the start of its line, so it is no match for
// while-A. In a rule the sense letter stands before the word: because-A is the line that starts
// with Abecause.
const LPCTSTR Missing = u"The concept 'while-A' couldn't be found in the transfer rule copied from the library that "
                        u"sets the feature values for Adverbial Clause Position.";

class ImportClauseTables : public WordTablesFixture {};

TEST_F(ImportClauseTables, AdverbialClausesMarkEachConjunctionAndAddTheClauseSlots)
{
    // The copies found further down are named after Library 17 and Library 18; only 17 holds the
    // conjunctions.
    AddLibraryRules(18, {{17, Rule17}});
    // A conjunction without its sense letter is named too; a blank row is
    // passed over.
    const CString noSense = u"The concept 'x' couldn't be found in the transfer rule copied from the library that "
                            u"sets the feature values for Adverbial Clause Position.";
    // The boxes come in the order of the table's rows, while-A before x, and MessageTexts is
    // compared in that order.
    script.AnswerMessageBox(Missing, IDOK);
    script.AnswerMessageBox(noSense, IDOK);
    const auto tables = Tables({{{"Adverbial Clauses"},
                                 {"because-A", "", "", "x", "", "x"},
                                 {"if-A"},
                                 {"while-A"},
                                 {},
                                 {"x"}},
                                {{"adverbial clauses"}, {"if-A"}},
                                {{"Kept"}}});
    // The returned list holds the names still to be imported. Only the name in its exact case is
    // taken off; the lower-case twin and Kept stay in it.
    EXPECT_EQ(view.ImportAdverbialClausesTable(u"|Adverbial Clauses|adverbial clauses|Kept|", tables),
              u"|adverbial clauses|Kept|");
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{Missing, noSense}));

    // The highest spare became the feature; its letters mark the clauses.
    EXPECT_EQ(doc.GetFeatureName(105, 31, FALSE, CString()), u"Adverbial Clause Position");
    // These letters are what the rule copy and the clause slots below must carry: P for preposed,
    // p for postposed.
    EXPECT_EQ(FeatureValues(105, u"Adverbial Clause Position"), u"Unspecified/.|Preposed/P|Postposed/p|");
    EXPECT_EQ(doc.GetFeatureColumnWidth(105, u"Adverbial Clause Position", CString()), 170);
    // Only one spare is used up; the next one down keeps its name.
    EXPECT_EQ(doc.GetFeatureName(105, 30, FALSE, CString()), u"Spare 30");
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"RulesName"),
              (std::vector<CString>{u"  Copied from the Library:  Library 17", u"  Copied from the Library:  Library 18"}));
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"GroupName")[1], u"Common Transfer Rules Copied from the Library");
    // The because-A row has crosses and its clause gets P after the 30 commas, and its noun a p
    // after six commas. The if-A row has none: its clause gets p and its noun line stays as it
    // was, like the line with Awhile.
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"OutputStructures")[0],
              u"(~|n-^\r\n" + Clause30(u"P") + u"\r\nAbecause~|C-^\r\n.~|N-,,,,,,p,,,,,,,,,,,,,,^\r\n)~|^\r\n" + Clause30(u"p") +
                  u"\r\nAif~|C-^\r\n.~|N-^\r\nx Awhile~|C-^\r\n");
    // The clause items name the position the letters went to.
    EXPECT_EQ(PhraseRule(105),
              u"*0Clause Initial Punctuation^*0Pre-Clausal Modifiers^105|E" + CString(u',', 30) +
                  u"P,|  %|Preposed Adverbial Clause^*0Main Clause^101|,,|  %|Agent^105|E" + CString(u',', 30) +
                  u"p,|  %|Postposed Adverbial Clause^*0Clause Final Punctuation^&Trailing Comma|||^&period||  %|^");
}

TEST_F(ImportClauseTables, AnAdverbialClauseFeatureThatIsThereIsUsedAndNoSpareBecomesASecondOne)
{
    // The feature now exists outside the spares, with Preposed as its only position, so the import
    // has to add to it instead of making one.
    ASSERT_TRUE(doc.RenameFeature(105, u"Clause 20", u"Adverbial Clause Position", FALSE));
    doc.SetFeatureValues(105, u"Adverbial Clause Position", u"Unspecified/.|Preposed/P|", FALSE);
    AddLibraryRules(18, {{17, u"\r\n{~|c-E" + CString(u',', 19) + u"~|\r\nAif~|C-^\r\n"}});
    EXPECT_EQ(view.ImportAdverbialClausesTable(u"|Adverbial Clauses|", Tables({{{"Adverbial Clauses"}, {"if-A"}}})),
              u"|");
    EXPECT_EQ(doc.GetFeatureName(105, 31, FALSE, CString()), u"Spare 31");
    // Postposed was missing and got a letter of its own.
    EXPECT_EQ(FeatureValues(105, u"Adverbial Clause Position"), u"Unspecified/.|Preposed/P|Postposed/o|");
    // The bare if-A row means postposed, as in the test above, but here the letter is o: it comes
    // from the feature's stored values and is not a fixed p. It stands after 19 commas, the place
    // of the renamed feature, and not after 30.
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"OutputStructures")[0],
              u"\r\n{~|c-E" + CString(u',', 19) + u"o~|\r\nAif~|C-^\r\n");
}

TEST_F(ImportClauseTables, WithoutAFeatureOrASpareTheTableIsRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
    // With the spares deleted, neither way to a feature is left: none has the name and none can be
    // renamed to it.
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Features_Source WHERE FeatureName LIKE 'Spare*'");
    AddLibraryRules(18, {{17, Rule17}});
    const LPCTSTR refusal = u"The table named 'Adverbial Clauses' could not be imported, because the clauses have "
                            u"neither a feature named 'Adverbial Clause Position' nor a spare feature to become it.";
    script.AnswerMessageBox(refusal, IDOK);
    // A refused table leaves the list as well, so the result alone does not tell a refusal from an
    // import; the message does.
    EXPECT_EQ(view.ImportAdverbialClausesTable(u"|Adverbial Clauses|", Tables({{{"Adverbial Clauses"}, {"if-A"}}})),
              u"|");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{refusal});
    // No copy of a library rule may remain, since its clauses would have no feature to be marked
    // with.
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"RulesName"), std::vector<CString>{});
    EXPECT_EQ(PhraseRule(105), ClauseRule);
}

TEST_F(ImportClauseTables, RelativeClauseRowsGoToTheRowsOfTheirKindAndTheRelativizerSlotOnce)
{
    const LPCTSTR tooMany = u"The table named 'Restrictive Relative Clauses' has 7 rows of relative clauses, but there "
                            u"are only six of its kind.  Rows 7 to 7 were not imported.";
    script.AnswerMessageBox(tooMany, IDOK);
    // The first cross in columns 3 to 6, counted from 0, gives the first digit of the strategy, 0
    // to 3; without a cross it is 1. The second digit is 1 when column 7 holds a relativizer.
    // Subject has crosses in 4 and 6 and gives 10, Object has only yang and gives 11, and the
    // descriptive Subject gives 31.
    const auto tables = Tables({{{"Restrictive Relative Clauses"},
                                 {"Subject", "", "", "", "x", "", "x"},
                                 {"Object", "", "", "", "", "", "", "yang"},
                                 {"Indirect", "", "", "", "", "x"},
                                 {"Oblique", "", "", "x", "x"},
                                 {"Genitive"},
                                 {"Comparison"},
                                 {"Seventh", "", "", "x"}},
                                {{"Descriptive Relative Clauses"}, {"Subject", "", "", "", "", "", "x", "siapa"}}});
    EXPECT_EQ(view.ImportRelativeClausesTable(u"|Descriptive Relative Clauses|Restrictive Relative Clauses|", tables),
              u"|");
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{tooMany});
    const std::vector<CString> strategies = Column(u"Rules_RelativeClauses", u"Strategies");
    // Six restrictive rows, then the first descriptive one. Its 31 also shows that the surplus
    // Seventh row, whose cross would give 0 as the first digit, did not run over into the next
    // kind.
    EXPECT_EQ(std::vector<CString>(strategies.begin(), strategies.begin() + 7),
              (std::vector<CString>{u"10", u"11", u"20", u"00", u"10", u"10", u"31"}));
    EXPECT_EQ(Column(u"Rules_RelativeClauses", u"Relativizer")[1], u"yang");
    EXPECT_EQ(Column(u"Rules_RelativeClauses", u"Relativizer")[6], u"siapa");
    const std::vector<CString> features = Column(u"Rules_RelativeClauses", u"Features");
    // Oblique stores several letters in one position, the same position where the descriptive
    // Subject has its single S.
    EXPECT_EQ(features[3], u",,,,,,,,,,,,1234Q,");
    EXPECT_EQ(features[4], u"");
    EXPECT_EQ(features[6], u",,,,,,,,,,,,S,");
    // Both tables bring a relativizer, yang and siapa, yet the rule gets a single slot for them,
    // right after the initial punctuation.
    EXPECT_EQ(PhraseRule(105),
              u"*0Clause Initial Punctuation^&Relativizer|||^*0Pre-Clausal Modifiers^*0Main Clause^101|,,|  %|Agent^"
              u"*0Clause Final Punctuation^&period||  %|^");
}

TEST_F(ImportClauseTables, ComparativeMarkersAddANounSpelloutRuleEachAndOneSlot)
{
    ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
    // Emptied so that the columns read below hold only what this import adds, and so that the
    // rules' group is not one already there.
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Groups WHERE RuleType = 4 AND SyntacticCategory = 1");
    doc.CurrentDatabase->Connection().Execute(u"DELETE FROM Rules_Spellout");
    // The third table repeats a name but has no marker: it adds no rule, and its name still leaves
    // the list.
    const auto tables = Tables({{{"Adjectival Comparative Marker"}, {"", "", "than"}},
                                {{"Adverbial Comparative Marker"}, {"", "", "than"}},
                                {{"Adjectival Comparative Marker"}, {"", "", ""}}});
    EXPECT_EQ(view.ImportComparativeMarkerTables(
                  u"|Adjectival Comparative Marker|Adverbial Comparative Marker|Adjectival Comparative Marker|", tables),
              u"|");
    EXPECT_EQ(Column(u"Rules_Spellout", u"RulesName"),
              (std::vector<CString>{u"  Insert Standard Marker for Adjectival Comparisons",
                                    u"  Insert Standard Marker for Adverbial Comparisons"}));
    EXPECT_EQ(Column(u"Rules_Spellout", u"GroupName"), (std::vector<CString>{u"Generic", u"Generic"}));
    EXPECT_EQ(Column(u"Rules_Spellout", u"Morpheme")[0], u"than");
    EXPECT_EQ(Column(u"Rules_Spellout", u"Modification")[0], u"4");
    EXPECT_EQ(Column(u"Rules_Spellout", u"InputStructures")[1],
              u"{~|c-~|\r\n(~|d-,~|-1\r\n0----~|a-C,,,,,,,~|\r\n(~|n-~|\r\n~|N-~|\r\n)~|~|\r\n)~|~|-1\r\n}~|~|\r\n-*-");
    // Two rules were added, but they share one slot, placed after the conjoiners and ahead of the
    // noun's modifiers.
    EXPECT_EQ(PhraseRule(101),
              u"*0Conjoiners^&Comparative Standard Marker||  than%3,6^*0Pre-Head Modifiers^5|,,,,,|  %|^*0Head^1|,,|  "
              u"%|Head^*0Post-Head Modifiers^&Post-Nominal||  ^*0Phrase Final Punctuation^");
}

// A table whose phrase structure rule cannot be written back is undone
// whole (features, rule copies, relative-clause rows, spellout rule) and
// named as not imported, after the store's message.
TEST_F(ImportClauseTables, ATableWhosePhraseRuleCannotBeWrittenIsUndoneAndNamed)
{
    AddLibraryRules(18, {{17, Rule17}});
    // Read before any import runs, to be compared once all three have been undone.
    const std::vector<CString> strategiesBefore = Column(u"Rules_RelativeClauses", u"Strategies");
    const std::vector<CString> spelloutBefore = Column(u"Rules_Spellout", u"RulesName");
    using Importer = CString (CSelectTargetLanguage::*)(CString, CSelectTargetLanguage::WordTables);
    // The three importers share one signature, so a member pointer lets a single loop drive them.
    // Each case names the category whose phrase structure rule its importer changes: 105 for
    // clauses, 101 for the comparative markers.
    const struct {
        Importer import;
        WordTableRows table;
        int category;
    } cases[] = {
        {&CSelectTargetLanguage::ImportAdverbialClausesTable, {{"Adverbial Clauses"}, {"because-A", "", "", "x"}},
         105},
        {&CSelectTargetLanguage::ImportRelativeClausesTable,
         {{"Restrictive Relative Clauses"}, {"Subject", "", "", "x", "", "", "", "yang"}}, 105},
        {&CSelectTargetLanguage::ImportComparativeMarkerTables, {{"Adjectival Comparative Marker"}, {"", "", "than"}},
         101},
    };
    ASSERT_TRUE(doc.OpenDatabase(u"Testlang"));
    // ABORT undoes only the refused statement and leaves an open transaction standing. What the
    // importer wrote before it, such as a renamed feature or a rule copy, goes away only if the
    // importer itself takes it back. The trigger stays in force for all three cases.
    doc.CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER RefusePhraseRules BEFORE UPDATE ON Rules_PhraseStructure BEGIN SELECT RAISE(ABORT, "
        u"'refused here'); END");
    for (const auto& c : cases) {
        const CString name = CString::FromUtf8(c.table[0][0]);
        SCOPED_TRACE(name.ToUtf8());
        const CString rule = PhraseRule(c.category);
        // Messages and refused names would otherwise pile up from case to case, and the checks for
        // exactly one of each would fail from the second case on.
        script.ClearMessages();
        script.AnswerMessageBox(IDOK);
        view.RefusedTables.clear();
        // The name leaves the list although nothing was imported; RefusedTables is where the
        // caller learns of it.
        EXPECT_EQ((view.*c.import)(u"|" + name + u"|", Tables({c.table})), u"|");
        ASSERT_EQ(script.MessageTexts().size(), 1u);
        EXPECT_NE(script.MessageTexts()[0].Find(u"refused here"), -1) << script.MessageTexts()[0].ToUtf8();
        EXPECT_EQ(view.RefusedTables, std::vector<CString>{name});
        EXPECT_EQ(PhraseRule(c.category), rule);
    }
    // Checked after the loop, one place for each kind of earlier write: the renamed spare, the
    // copied library rules, the strategies and the spellout rules.
    EXPECT_EQ(doc.GetFeatureName(105, 31, FALSE, CString()), u"Spare 31");
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"RulesName"), std::vector<CString>{});
    EXPECT_EQ(Column(u"Rules_RelativeClauses", u"Strategies"), strategiesBefore);
    EXPECT_EQ(Column(u"Rules_Spellout", u"RulesName"), spelloutBefore);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
