// Maintenance of tables: emptying one, blanking the rule counts, forgetting a
// column width, and taking value codes and form references out of the
// target lexicon.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Tests that need tables write their own, since the fixture only sets the current language.
// Functions that change a table are checked by reading a whole column back, so rows that should
// have stayed untouched are compared as well.
class TableMaintenance : public ::testing::Test {
protected:
    void SetUp() override { doc.CurrentLanguage = u"English"; }
    // A field of every row of a table, in ID order, as text.
    std::vector<CString> Column(const CString& database, const CString& table, LPCTSTR field)
    {
        // A failed opening is recorded as a test failure but does not stop the helper, because the
        // fatal form of the check cannot be used in a function that returns a value.
        std::vector<CString> values;
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        for (CDaoRecordset& rs = *doc.CurrentRecordset; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetFieldValue(field).ToString());
        return values;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(TableMaintenance, AllRowsOfATableAreDeleted)
{
    folder.Write(R"(database "Other.mdb"
table Full
  ID Counter
  Word Text(50)
  rows Word
    "a"
    "b"
    "c"
table Empty
  ID Counter
)");
    // In spite of its name, this call empties the table. The database may be given with or without
    // its extension, and a table that is already empty is accepted.
    doc.OpenTableInDatabase(u"Other", u"Full");
    doc.OpenTableInDatabase(u"Other.mdb", u"Empty");
    EXPECT_TRUE(Column(u"Other", u"Full", u"Word").empty());
    EXPECT_TRUE(Column(u"Other", u"Empty", u"ID").empty());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TableMaintenance, TheRuleCountsOfTheFirstTwoHundredRowsAreBlanked)
{
    // The three sizes lie below, at and above the limit. With 250 rows, those at 0 to 199 are
    // blanked and those at 200 to 249 keep their text.
    for (int rows : {10, 200, 250}) {
        // Each round replaces English.mdb, so connections kept from the round before are let go
        // first.
        CDaoDatabase::ReleaseAllConnections();
        // The defaults fill every row with text, so a blank found later can only come from the
        // reset.
        folder.Write("database \"English.mdb\"\ntable RuleCount\n  ID Counter\n"
                     "  Chapter Text(255) default \"Gen 1\"\n  RestructuringRules Text(50) default \"4\"\n"
                     "  DescriptiveRules Text(50) default \"9\"\n  row times " +
                     std::to_string(rows) + "\n");
        doc.ResetRuleCountTable();
        for (LPCTSTR field : {u"Chapter", u"RestructuringRules", u"DescriptiveRules"}) {
            const std::vector<CString> values = Column(u"English", u"RuleCount", field);
            ASSERT_EQ(values.size(), static_cast<std::size_t>(rows));
            for (int i = 0; i < rows; ++i)
                EXPECT_EQ(values[i].IsEmpty(), i < 200) << rows << " rows, row " << i;
        }
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TableMaintenance, OnlyTheFirstMatchingColumnWidthIsForgotten)
{
    folder.Write(R"(database "English.mdb"
table Column_Widths
  ID Counter
  SyntacticCategory Integer
  View Integer
  ColumnName Text(255)
  ColumnWidth Long
  rows SyntacticCategory, View, ColumnName, ColumnWidth
    1, 3, "Number", 100
    1, 3, "Number", 200
    2, 3, "Number", 300
    1, 2, "Number", 400
    1, 3, "Speaker's age", 500
)");
    // Two rows fit this category, view and name. Only the one with width 100 goes; the second,
    // with 200, must remain.
    doc.DeleteColumnWidth(1, u"Number", 3);
    // The apostrophe would end a quoted text early if the name were put into a search condition as
    // it is.
    doc.DeleteColumnWidth(1, u"Speaker's age", 3);
    // No row has this name, and that is not an error: nothing is deleted and no message appears.
    doc.DeleteColumnWidth(1, u"Tense", 3);
    EXPECT_EQ(Column(u"English", u"Column_Widths", u"ColumnWidth"), std::vector<CString>({u"200", u"300", u"400"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TableMaintenance, AValueCodeLeavesEveryEntryOfTheCategoryInMemoryAndTable)
{
    folder.Write(R"(database "English.mdb"
table Nouns
  ID Counter
  Roots Text(255)
  Features Memo
  rows Roots, Features
    "dog", "ABC"
    "cat", "A"
    "man", "XYZ"
)");
    // The entries in memory are filled by hand with the same codes as the table, because the
    // removal has to change both and keep them alike.
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    nouns.Features.SetSize(100);
    for (const char16_t* codes : {u"ABC", u"A", u"XYZ"})
        nouns.Features.SetAt(nouns.Count++, codes);

    // The place of a code counts from 1: taking out the second turns "ABC" into "AC" and "XYZ"
    // into "XZ", while "A" is too short and stays.
    doc.RemoveTargetFeatureValueCodes(1, 2);
    const std::vector<CString> expected{u"AC", u"A", u"XZ"};
    EXPECT_EQ(Column(u"English", u"Nouns", u"Features"), expected);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(nouns.Features.GetAt(j), expected[j]);

    // This works on what the first removal left, so "AC" becomes "C" and "A" becomes empty. Place
    // 0 and category 9 in the next two calls change nothing.
    doc.RemoveTargetFeatureValueCodes(1, 1);
    doc.RemoveTargetFeatureValueCodes(1, 0);
    doc.RemoveTargetFeatureValueCodes(9, 1);
    EXPECT_EQ(Column(u"English", u"Nouns", u"Features"), std::vector<CString>({u"C", u"", u"Z"}));
    EXPECT_EQ(nouns.Features.GetAt(1), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TableMaintenance, FormReferencesOfEveryVerbAreCleared)
{
    folder.Write(R"(database "English.mdb"
table Verbs
  ID Counter
  Roots Text(255)
  FormReferences Memo
  rows Roots, FormReferences
    "run", "|5,1,1,1^|"
    "see", null
    "go", "||5,2,3,4^|"
table Nouns
  ID Counter
  Roots Text(255)
  FormReferences Memo
  row Roots="dog" FormReferences="|5,1,1,1^|"
)");
    // The noun table has a column of the same name, which shows that only verbs are touched. A
    // verb whose field is null reads as empty text afterwards, like the others.
    doc.ClearVerbEntryColumn();
    EXPECT_EQ(Column(u"English", u"Verbs", u"FormReferences"), std::vector<CString>({u"", u"", u""}));
    EXPECT_EQ(Column(u"English", u"Nouns", u"FormReferences"), std::vector<CString>({u"|5,1,1,1^|"}));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TableMaintenance, LexicalRulesAtLaunchOnlyWhenAskedFor)
{
    std::vector<std::pair<int, int>> shown;
    BOOL ok = TRUE;
    CScriptedOpener rules(OpenerWindow::LexicalRules, [&](COpenedWindow& window, CWnd*) {
        shown.emplace_back(window.In.category, window.In.mode);
        return ok ? IDOK : IDCANCEL;
    });
    // When the rules are not asked for, the answer is 1 with no window shown, the same as after a
    // completed edit. Cancelling either window gives 0.
    EXPECT_EQ(doc.ShowLexicalRulesForCategory(), 1);
    EXPECT_TRUE(script.DialogsShown().empty());
    doc.EditLexicalRulesAtLaunch = TRUE;
    // The word category comes from the category picker in its first mode.
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    EXPECT_EQ(doc.ShowLexicalRulesForCategory(), 0);
    EXPECT_TRUE(shown.empty());
    script.OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) {
        EXPECT_EQ(static_cast<CSelectSyntacticCategoryDlg&>(dlg).Mode, 1);
        // List rows count from 0, so row 1 is the second category, which reaches the rules window
        // as 2.
        CTestScript::Select(dlg, IDC_CATEGORY_LIST, 1);
        CTestScript::Click(dlg, IDOK);
    });
    EXPECT_EQ(doc.ShowLexicalRulesForCategory(), 1);
    ok = FALSE;
    EXPECT_EQ(doc.ShowLexicalRulesForCategory(), 0);
    // Both runs that got past the picker opened the rules window, including the one that was then
    // cancelled.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}}));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
