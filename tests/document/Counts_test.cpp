/*
 * Checks the counts, labels and joined lists that CQM1Doc produces, mostly against two small
 * databases described as text. The fixture writes them into a program folder before each test, and
 * the document then finds them by database name or through its current language. A test that
 * expects message boxes queues the answers in the script before the call that shows them. The last
 * test reads a built sample database instead.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The Rules_Lexical rows that must be left out each differ from a matching row in one field, so a
// dropped condition shows up as an extra form in the result.
const std::string Databases = R"(database "English.mdb"
table Sorting_Sequence
  ID                Counter
  Sequence          Memo
  rows Sequence
    "a|b|"
    "c|"
    "d|"
table Empty_Table
  ID                Counter
  Name              Text(50)
table Rules_Lexical
  ID                Counter
  SyntacticCategory Integer
  RuleType          Integer
  Modification      Integer
  ExtraMorpheme     Memo
  rows SyntacticCategory, RuleType, Modification, ExtraMorpheme
    1, 0, 2, "kam"
    1, 3, 2, "ka"
    1, 0, 2, "ka"
    1, 1, 2, "other type"
    2, 0, 2, "other category"
    1, 0, 3, "other kind"
    1, 0, 2, null
    1, 0, 2, "Ka"
table RuleCount
  ID                 Counter
  Chapter            Text(50)
  RestructuringRules Text(50)
  DescriptiveRules   Text(50)
  rows Chapter, RestructuringRules, DescriptiveRules
    "Ruth 1", "3", "10"
    "Ruth 2", null, "4"
    "Ruth 3", "0", "0"
    "", "", ""
database "Other.mdb"
table Sorting_Sequence
  ID                Counter
  Sequence          Memo
  rows Sequence
    "x|"
)";

class Counts : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    // Members are destroyed in reverse order, so the document goes before the script and the
    // folder it works with.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(Counts, RowsOfATableOfANamedDatabase)
{
    EXPECT_EQ(doc.CountTableRows(u"English", u"Sorting_Sequence"), 3);
    ASSERT_TRUE(doc.CurrentRecordset && doc.CurrentRecordset->IsOpen());
    // The two databases hold the same table with three rows and one, so the count shows which file
    // was read even while the other's recordset is open.
    EXPECT_EQ(doc.CountTableRows(u"Other.mdb", u"Sorting_Sequence"), 1);
    EXPECT_EQ(doc.CountTableRows(u"English.mdb", u"Empty_Table"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Counts, NamesThatAreNotPlainTablesOrDatabasesCountNothing)
{
    // A table name is never query text, and a database name never a path.
    // An unreadable table says so through the engine's message.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    // Placed after FROM, this text would be a valid union returning the three rows, so 0 shows
    // that it was not run.
    EXPECT_EQ(doc.CountTableRows(u"English", u"Sorting_Sequence WHERE 1=1 UNION SELECT * FROM Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(u"../English", u"Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(folder.Path() + u"/English.mdb", u"Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(u"", u"Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(u"English", u"No_Such_Table"), 0);
    EXPECT_EQ(script.Messages().size(), 2u);
}

TEST_F(Counts, TabFieldsCountNothingAfterAFinalTab)
{
    struct Case {
        const char16_t* text;
        int count;
    };
    // The count is the number of tabs, plus one when text follows the last tab: "a\tb" gives 1 +
    // 1, "a\tb\t" gives 2 + 0.
    for (const Case& c : {Case{u"", 0}, Case{u"a", 1}, Case{u"a\t", 1}, Case{u"a\tb", 2}, Case{u"a\tb\t", 2},
                          Case{u"\t\t", 2}, Case{u"\ta", 2}})
        EXPECT_EQ(CQM1Doc::CountTabFields(c.text), c.count) << CString(c.text).ToUtf8();
}

TEST_F(Counts, CategoryLabelsBySettingSemanticOrSyntactic)
{
    // An entry holds the code, the semantic name and its short form, then the syntactic name and
    // its short form. Codes 3 and 6 sit at code minus one; 101 and 106 sit at 8 and 14.
    doc.SyntacticNameTable.SetAt(2, u"3;Thing Attribute;TA;Adjective;Adj;");
    doc.SyntacticNameTable.SetAt(8, u"101;Object Phrase;OP;Noun Phrase;NP;");
    doc.SyntacticNameTable.SetAt(14, u"106;Other;O;Sentence;S;");
    doc.SyntacticNameTable.SetAt(5, u"6;no closing semicolon");
    doc.AlwaysUseSyntacticNames = FALSE;
    EXPECT_EQ(doc.GetCategoryLabel(3), CString(u"Thing Attribute"));
    EXPECT_EQ(doc.GetCategoryLabel(101), CString(u"Object Phrase"));
    for (int code : {106, 107, 120})
        EXPECT_EQ(doc.GetCategoryLabel(code), CString(u"Other")) << code;
    for (int code : {6, 4, 0, -1, 50})  // unfilled, too short, or no category
        EXPECT_EQ(doc.GetCategoryLabel(code), CString()) << code;
    doc.AlwaysUseSyntacticNames = TRUE;
    EXPECT_EQ(doc.GetCategoryLabel(3), CString(u"Adjective"));
    // With syntactic names, 107 no longer shares the entry of 106 but gets a fixed word.
    EXPECT_EQ(doc.GetCategoryLabel(107), CString(u"word"));
    EXPECT_EQ(doc.GetCategoryLabel(106), CString(u"Sentence"));
    EXPECT_EQ(doc.GetCategoryLabel(0), CString());
}

// "ka" stands in a type 3 row and a type 0 row yet comes out once, and the null form adds nothing.
TEST_F(Counts, ExtraMorphemesOnceEachInTheOrderFirstUsed)
{
    // "ka" is not taken as already there inside "kam"; "Ka" differs in case.
    EXPECT_EQ(doc.GetExtraMorphemeForms(1, 2, u""), CString(u"kam|ka|Ka|"));
    EXPECT_EQ(doc.GetExtraMorphemeForms(1, 3, u"English"), CString(u"other kind|"));
    EXPECT_EQ(doc.GetExtraMorphemeForms(3, 2, u""), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Counts, RuleCountsOfTheUsedRowsEndAtTheTablesEnd)
{
    // A null count leaves its place empty between the commas, "0" is kept, and the row of empty
    // texts adds no entry.
    EXPECT_EQ(doc.GetRuleCountsByChapter(), CString(u"Ruth 1,3,10^Ruth 2,,4^Ruth 3,0,0^"));
    doc.CurrentLanguage = u"Other";
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.GetRuleCountsByChapter(), CString());
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'RuleCount'."});
}

TEST(RuleCountTable, TheBuiltSampleHasItsTwoHundredEmptyRows)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb");
    CTestScript script;
    CQM1Doc doc;
    doc.CurrentLanguage = u"Sample";
    EXPECT_EQ(doc.CountTableRows(u"Sample", u"RuleCount"), 200);
    EXPECT_EQ(doc.GetRuleCountsByChapter(), CString());
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
