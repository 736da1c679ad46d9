/*
 * Checks how the document reorders the rules of a group, records in which verses a rule was used,
 * clears those records and counts rules per chapter. Each test starts from the same two databases,
 * calls the document and reads whole columns back, so that rows which should have stayed alone are
 * compared too. The last argument of the rule calls selects the database: TRUE works on
 * English.mdb, FALSE on Ontology.mdb. The steps inside a test build on one another, since they
 * share one document and its stored rows.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The four rules of "Verbs" are not adjacent: they have the IDs 1, 3, 4 and 5, with a rule of
// another category at ID 2. A position in the group is therefore not a row number. The null and
// empty texts, the quotes and the separators | and ^ are values that a move has to carry over
// unchanged.
const std::string Databases = R"(database "English.mdb"
table Rules_Groups
  ID                Counter
  RuleType          Integer
  SyntacticCategory Integer
  GroupName         Text(255)
  rows RuleType, SyntacticCategory, GroupName
    6, 2, "Verbs"
    10, 1, "Transfer"
    9, 1, "Spelling"
    15, 1, "Complex Group"
table Rules_Clitic
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  NameFonts         Memo
  Status            YesNo default true
  Comment           Memo
  References        Memo
  CliticType        Integer
  rows SyntacticCategory, GroupName, RulesName, Status, Comment, References, CliticType
    2, "Verbs", "zero", true, "c0", "4,1,1,1^", 0
    1, "Verbs", "other category", true, "", "", 5
    2, "Verbs", "one", false, "c1", null, 1
    2, "Verbs", "two", true, "it's \"two\"|^", "", 2
    2, "Verbs", "three", true, "c3", "", null
    2, "", "loose a", true, "", "", null
    2, "", "loose b", true, "", "", null
table Rules_Transfer
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  References        Memo
  rows SyntacticCategory, GroupName, RulesName, References
    1, "Transfer", "first", "4,1,1,1^|"
    101, "Transfer", "second", ""
    1, "Other", "not in the group", "x"
table Rules_FindReplace
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  RulesName         Text(255)
  References        Memo
  rows SyntacticCategory, GroupName, RulesName, References
    1, "Spelling", "f1", ""
    5, "Spelling", "f2", ""
table Rules_ComplexConcepts
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  References        Memo
  row SyntacticCategory=1, GroupName="Complex Group", References="4,1,1,1^|abc"
table RuleCount
  ID                 Counter
  Chapter            Text(255)
  RestructuringRules Text(50)
  DescriptiveRules   Text(50)
  rows Chapter, RestructuringRules, DescriptiveRules
    "Ruth 1", "1", "2"
    "", "", ""
database "Ontology.mdb"
table Rules_FindReplace
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  References        Memo
  row SyntacticCategory=1, GroupName="Source", References="4,1,1,1^"
table Rules_SourceAnalyzing
  ID                Counter
  SyntacticCategory Integer
  GroupName         Text(255)
  References        Memo
  rows SyntacticCategory, GroupName, References
    1, "Complex Things", "4,1,1,1^"
    2, "Analysis", "4,1,1,1^"
)";

class RuleOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Databases);
        // This number becomes the first field of each new reference: type 4, book 1, chapter 5,
        // verse 3 is stored as "4,1,5,3^".
        doc.CurrentSourceTextType = 4;
    }
    std::vector<CString> Column(const CString& database, const CString& table, LPCTSTR field)
    {
        std::vector<CString> values;
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        // Null reads back as an empty text and a YesNo field as "0" or "1", so the expected lists
        // below do not tell null from empty.
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetFieldValue(field).ToString());
        return values;
    }
    std::vector<CString> Column(const CString& table, LPCTSTR field) { return Column(u"English", table, field); }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

using Texts = std::vector<CString>;

TEST_F(RuleOrder, MovingARuleMovesEveryFieldAndKeepsTheIds)
{
    doc.LoadedRuleType = 6;
    // Positions count from 0 within the group. Moving 0 to 3 shifts one, two and three up a place
    // and puts zero last, while the IDs stay: the contents move between rows 1, 3, 4 and 5, and
    // row 2 is passed over.
    doc.ReorderRules(6, 2, 1, 0, 3, TRUE);
    EXPECT_EQ(Column(u"Rules_Clitic", u"ID"), (Texts{u"1", u"2", u"3", u"4", u"5", u"6", u"7"}));
    EXPECT_EQ(Column(u"Rules_Clitic", u"RulesName"), (Texts{u"one", u"other category", u"two", u"three", u"zero", u"loose a", u"loose b"}));
    EXPECT_EQ(Column(u"Rules_Clitic", u"Status"), (Texts{u"0", u"1", u"1", u"1", u"1", u"1", u"1"}));
    EXPECT_EQ(Column(u"Rules_Clitic", u"Comment"), (Texts{u"c1", u"", u"it's \"two\"|^", u"c3", u"c0", u"", u""}));
    EXPECT_EQ(Column(u"Rules_Clitic", u"References"), (Texts{u"", u"", u"", u"", u"4,1,1,1^", u"", u""}));
    EXPECT_EQ(Column(u"Rules_Clitic", u"CliticType"), (Texts{u"1", u"5", u"2", u"", u"0", u"", u""}));
    EXPECT_EQ(Column(u"Rules_Clitic", u"SyntacticCategory"), (Texts{u"2", u"1", u"2", u"2", u"2", u"2", u"2"}));
    EXPECT_EQ(doc.LoadedRuleType, 0);
    // Positions outside the group, and a group that is not there, change
    // nothing.
    for (int to : {-1, 4})
        doc.ReorderRules(6, 2, 1, 0, to, TRUE);
    // Category 2 has a single group of type 6, so group 2 does not exist.
    doc.ReorderRules(6, 2, 2, 0, 1, TRUE);
    EXPECT_EQ(Column(u"Rules_Clitic", u"RulesName"),
              (Texts{u"one", u"other category", u"two", u"three", u"zero", u"loose a", u"loose b"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleOrder, RulesOfAnyCategoryMoveWithTheirCategory)
{
    // Cleared first, so that the check below proves that moving a transfer rule sets it.
    doc.RestructuringRulesChanged = FALSE;
    // The group "Transfer" holds a rule of category 1 and one of category 101. Both count as its
    // positions 0 and 1, although the call names category 1.
    doc.ReorderRules(10, 1, 1, 1, 0, TRUE);
    EXPECT_EQ(Column(u"Rules_Transfer", u"RulesName"), (Texts{u"second", u"first", u"not in the group"}));
    EXPECT_EQ(Column(u"Rules_Transfer", u"SyntacticCategory"), (Texts{u"101", u"1", u"1"}));
    EXPECT_TRUE(doc.RestructuringRulesChanged);
    // Find/replace rules are counted whatever their category: the move
    // addresses the same two rules.
    doc.ReorderRules(9, 1, 1, 1, 0, TRUE);
    EXPECT_EQ(Column(u"Rules_FindReplace", u"RulesName"), (Texts{u"f2", u"f1"}));
}

TEST_F(RuleOrder, ReferencesAddedPerStructureOncePerVerse)
{
    struct Case {
        int code;
        const char16_t* group;
        int rule;
        int book, chapter, verse, structure;
        const char16_t* table;
        int row;
        const char16_t* references;
    };
    // The rule number counts from 1 within the group, while row is the 0-based place in the table:
    // rule 2 of "Verbs" is row 2, because row 1 has another category. A structure number picks the
    // list between the | signs, so structure 3 of an empty text gives "||4,2,1,1^|"; structure 0
    // writes a plain list. Book 0 empties a transfer rule's references but leaves a complex
    // concept rule's as they are.
    const Case cases[] = {
        {10, u"Transfer", 1, 1, 5, 3, 2, u"Rules_Transfer", 0, u"4,1,1,1^|4,1,5,3^|"},
        {10, u"Transfer", 1, 1, 5, 3, 2, u"Rules_Transfer", 0, u"4,1,1,1^|4,1,5,3^|"},  // already there
        {10, u"Transfer", 1, 1, 5, 4, 1, u"Rules_Transfer", 0, u"4,1,1,1^4,1,5,4^|4,1,5,3^|"},
        {10, u"Transfer", 2, 2, 1, 1, 3, u"Rules_Transfer", 1, u"||4,2,1,1^|"},
        {10, u"Transfer", 3, 2, 1, 1, 1, u"Rules_Transfer", 1, u"||4,2,1,1^|"},  // no third rule
        {10, u"Transfer", 1, 0, 0, 0, 2, u"Rules_Transfer", 0, u""},
        {6, u"Verbs", 2, 1, 1, 1, 0, u"Rules_Clitic", 2, u"4,1,1,1^"},
        {6, u"Verbs", 1, 1, 1, 1, 0, u"Rules_Clitic", 0, u"4,1,1,1^"},
        // Find/replace rules are addressed as they are counted: by group.
        {9, u"Spelling", 2, 3, 2, 1, 0, u"Rules_FindReplace", 1, u"4,3,2,1^"},
        // Complex concept rules: one unbounded list, the rest kept.
        {15, u"Complex Group", 1, 1, 1, 2, 0, u"Rules_ComplexConcepts", 0, u"4,1,1,1^4,1,1,2^|abc"},
        {15, u"Complex Group", 1, 0, 0, 0, 0, u"Rules_ComplexConcepts", 0, u"4,1,1,1^4,1,1,2^|abc"},
    };
    // The order of the cases matters: the second finds the verse that the first stored, and the
    // third adds to the result of both.
    for (const Case& c : cases) {
        doc.SetRuleReferences(c.code, 2, c.group, c.rule, c.book, c.chapter, c.verse, c.structure, TRUE);
        EXPECT_EQ(Column(c.table, u"References")[static_cast<std::size_t>(c.row)], CString(c.references))
            << c.code << " " << c.book << "," << c.chapter << "," << c.verse;
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleOrder, ABoundedListDropsItsOldestEntries)
{
    // 30 entries of 9 characters: at 220 characters the list takes no more.
    CString expected;
    // Verses 1 to 9 give entries of 8 characters, later ones 9. After verse 25 the list has 72 +
    // 16 * 9 = 216 characters, so verse 26 still goes in and makes 225. That is above 220, so
    // verses 27 to 30 are not stored and verse 1 remains at the front.
    for (int verse = 1; verse <= 30; ++verse) {
        doc.SetRuleReferences(6, 2, u"Verbs", 3, 1, 1, verse, 0, TRUE);
        CString entry;
        entry.Format(u"4,1,1,%d^", verse);
        if (expected.GetLength() <= 220) {
            expected += entry;
            while (expected.GetLength() > 240)
                expected = expected.Mid(expected.Find(u'^') + 1);
        }
    }
    const CString stored = Column(u"Rules_Clitic", u"References")[3];
    EXPECT_EQ(stored, expected);
    EXPECT_LE(stored.GetLength(), 240);
    EXPECT_EQ(stored.Left(8), CString(u"4,1,1,1^"));
    EXPECT_GT(stored.GetLength(), 220);
}

TEST_F(RuleOrder, SourceSideRulesAreFoundByTheirGroup)
{
    doc.CurrentSourceTextType = 3;
    // Category 9 matches no row here, yet the rule is found, because the group's name decides.
    doc.SetRuleReferences(2, 9, u"Analysis", 1, 1, 2, 3, 0, FALSE);
    EXPECT_EQ(Column(u"Ontology", u"Rules_SourceAnalyzing", u"References")[1], CString(u"4,1,1,1^3,1,2,3^"));
    // The name differs from the stored "Source" in letter case and still finds its row.
    doc.SetRuleReferences(17, 9, u"source", 1, 1, 2, 3, 1, FALSE);
    EXPECT_EQ(Column(u"Ontology", u"Rules_FindReplace", u"References")[0], CString(u"4,1,1,1^3,1,2,3^|"));
}

TEST_F(RuleOrder, ClearingEmptiesEveryRuleButTheComplexConcepts)
{
    // The project lacks some of the tables: each says so and is skipped.
    for (int i = 0; i < 12; ++i)
        script.AnswerMessageBox(IDOK);
    // The answers have to be queued beforehand, as the boxes appear during this call. Twelve
    // messages mean twelve tables that could not be opened, and the tables that exist are cleared
    // all the same.
    doc.ClearReferencesOfAllRules(TRUE);
    EXPECT_EQ(Column(u"Rules_Clitic", u"References"), (Texts{u"", u"", u"", u"", u"", u"", u""}));
    EXPECT_EQ(Column(u"Rules_Transfer", u"References"), (Texts{u"", u"", u""}));
    EXPECT_EQ(Column(u"Rules_ComplexConcepts", u"References")[0], CString(u"4,1,1,1^|abc"));
    EXPECT_EQ(script.Messages().size(), 12u);
    script.ClearMessages();
    for (int i = 0; i < 3; ++i)
        script.AnswerMessageBox(IDOK);
    doc.ClearReferencesOfAllRules(FALSE);
    // The group "Complex Things" is cleared as well: a similar name does not give a rule the
    // exception that complex concept rules have.
    EXPECT_EQ(Column(u"Ontology", u"Rules_SourceAnalyzing", u"References"), (Texts{u"", u""}));
    EXPECT_EQ(Column(u"Ontology", u"Rules_FindReplace", u"References"), Texts{u""});
}

TEST_F(RuleOrder, ChapterCountsFillTheFirstFreeRowOrAddOne)
{
    // Restructuring: the transfer rule with references and the complex
    // concept rule; descriptive: the clitic rule.
    doc.CountNewRulesPerChapter(u"Ruth 2");
    EXPECT_EQ(Column(u"RuleCount", u"Chapter"), (Texts{u"Ruth 1", u"Ruth 2"}));
    // The three rows with references are "first", "not in the group" and the complex concept rule;
    // "second" has none. Belonging to a listed group is not required.
    EXPECT_EQ(Column(u"RuleCount", u"RestructuringRules")[1], CString(u"3"));
    EXPECT_EQ(Column(u"RuleCount", u"DescriptiveRules")[1], CString(u"1"));
    // "Ruth 2" took the row whose chapter was empty, so no free row is left and this call has to
    // add one.
    doc.CountNewRulesPerChapter(u"Ruth 3");
    EXPECT_EQ(Column(u"RuleCount", u"Chapter"), (Texts{u"Ruth 1", u"Ruth 2", u"Ruth 3"}));
    EXPECT_EQ(doc.GetRuleCountsByChapter(), CString(u"Ruth 1,1,2^Ruth 2,3,1^Ruth 3,3,1^"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(RuleOrder, AFullChapterTableSaysSo)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"RuleCount"));
    // The table starts with two rows, and 198 more bring it to 200. Their chapter is filled in, so
    // they count as taken, and the empty second row is the last free one. "Ruth 2" gets it without
    // a message; "Ruth 3" finds neither a free row nor room for another.
    for (int row = 2; row < 200; ++row) {
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"Chapter", u"used");
        doc.CurrentRecordset->Update();
    }
    doc.CountNewRulesPerChapter(u"Ruth 2");
    script.AnswerMessageBox(IDOK);
    doc.CountNewRulesPerChapter(u"Ruth 3");
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The table of rule counts is full, so the counts for Ruth 3 were not stored."});
    EXPECT_EQ(Column(u"RuleCount", u"Chapter").size(), 200u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
