#include <gtest/gtest.h>

#include <algorithm>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A step message that begins with the text (explanations may follow).
bool Shown(const CRecordingCallbacks& window, const CString& text)
{
    const std::vector<CString> m = window.Messages();
    return std::any_of(m.begin(), m.end(), [&](const CString& shown) { return shown.Find(text) == 0; });
}

struct TableResult {
    CString Cells, RowName, ColumnName;
    int Row = 0, Column = 0, RowCount = 0, ColumnCount = 0;
};

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCategoryNames(doc);
        engine.Window = &window;
        window.AlwaysStep = true;
    }
    TableResult Table(const CString& table, const CString& features)
    {
        TableResult r;
        engine.FindTableCell(table, features, r.Cells, r.Row, r.Column, r.RowCount, r.ColumnCount, r.RowName,
                             r.ColumnName);
        return r;
    }
    TableResult Layer(const CString& layer, const CString& features)
    {
        TableResult r;
        engine.FindLayerCell(layer, features, r.Cells, r.Row, r.Column, r.RowCount, r.ColumnCount, r.RowName,
                             r.ColumnName);
        return r;
    }
    CQM1Doc doc;
    CExecuteRules engine;
    CRecordingCallbacks window;
};

// Rows one and two match the word, row three does not; column one matches,
// column two does not.
const char16_t* const VerbTable = u">|<3|2|First@A,^^|Second@,B,^^|Third@C,^^|60|40|Past@,,^^|40|Future@,X,^^|"
                                  u"a|b|c|d|e|f|";

TEST_F(TablesTest, TheLastMatchingCellInRowOrderWins)
{
    LoadVerse(doc, engine, {{u"go", u"V-1AAB"}});
    engine.CurrentCategory = 2;
    engine.CurrentPosition = 0;
    engine.StepMode = TRUE;
    const TableResult r = Table(VerbTable, u"AB^^");
    EXPECT_EQ(r.Row, 1);
    EXPECT_EQ(r.Column, 0);
    EXPECT_EQ(r.RowCount, 3);
    EXPECT_EQ(r.ColumnCount, 2);
    EXPECT_EQ(r.RowName, CString(u"Second"));
    EXPECT_EQ(r.ColumnName, CString(u"Past"));
    EXPECT_EQ(engine.GetTableCell(r.Cells, r.Row, r.Column, r.RowCount, r.ColumnCount), CString(u"c"));
    // The earlier matching cell was reported as matching too.
    const std::vector<CString> m = window.Messages();
    EXPECT_EQ(std::count(m.begin(), m.end(),
                         CString(u"The rule's features for column 1, Past, MATCH this word's features.  Therefore, "
                                 u"if this is the last cell in this rule where all of the features match, this "
                                 u"cell will be applied to this phrase.")),
              2);
    EXPECT_TRUE(Shown(window, u"The rule's features for row 3, Third, DON'T MATCH the phrase's features."));
    EXPECT_TRUE(Shown(window, u"The rule's features for column 2, Future, DON'T MATCH this phrase's features."));

    // The same search without step mode shows nothing and chooses the same.
    window.Steps.clear();
    engine.StepMode = FALSE;
    const TableResult quiet = Table(VerbTable, u"AB^^");
    EXPECT_EQ(quiet.Row, 1);
    EXPECT_EQ(quiet.Column, 0);
    EXPECT_TRUE(window.Steps.empty());
}

TEST_F(TablesTest, AFailingGeneralCellLeavesEverythingUnset)
{
    LoadVerse(doc, engine, {{u"go", u"V-1AAB"}});
    engine.CurrentCategory = 2;
    engine.CurrentPosition = 0;
    engine.StepMode = TRUE;
    const TableResult r = Table(CString(u"Z,^^") + VerbTable, u"AB^^");
    EXPECT_EQ(r.Row, -1);
    EXPECT_EQ(r.Column, -1);
    EXPECT_EQ(r.RowCount, -1);
    EXPECT_TRUE(r.Cells.IsEmpty());
    ASSERT_EQ(window.Steps.size(), 1u);
    EXPECT_EQ(window.Steps[0].Message.Find(u"The general features (upper left corner cell) for this table DON'T "
                                           u"MATCH this word's features so this rule doesn't apply."),
              0);
    EXPECT_EQ(window.Steps[0].Word, -1);
}

TEST_F(TablesTest, HeadWordConditionsOfPhraseRules)
{
    // A noun phrase whose head noun has the letters "xy".
    LoadVerse(doc, engine, {{u"(", u"NP-ab"}, {u"dog", u"N-1A0xy"}, {u")"}});
    engine.CurrentCategory = 101;
    engine.CurrentPosition = 0;
    engine.StepMode = TRUE;
    const CString table = u"x,^^>|<1|2|Row@z,^a,^|60|40|Plain@^a,^|40|Head@y,^^|c1|c2|";
    // The row's head-word condition fails on the head noun.
    TableResult r = Table(table, u"^ab^");
    EXPECT_EQ(r.Row, -1);
    EXPECT_TRUE(Shown(window, u"The rule's phrase head word features for row 1, Row, DON'T MATCH the phrase's head "
                              u"word features."));
    // Without a head noun the row passes on its own test, but a column with
    // a head-word condition does not.
    window.Steps.clear();
    LoadVerse(doc, engine, {{u"(", u"NP-ab"}, {u"run", u"V-1Aq"}, {u")"}});
    r = Table(table, u"^ab^");
    EXPECT_EQ(r.Row, 0);
    EXPECT_EQ(r.Column, 0);
    EXPECT_TRUE(Shown(window, u"The rule specified features for this phrase's head word, but this phrase doesn't have "
                              u"a head word.  Therefore this rule doesn't apply here."));
    // A general head-word condition that the head noun fails ends the search.
    window.Steps.clear();
    LoadVerse(doc, engine, {{u"(", u"NP-ab"}, {u"dog", u"N-1A0xy"}, {u")"}});
    r = Table(CString(u"q,^^") + table.Mid(4), u"^ab^");
    EXPECT_EQ(r.Row, -1);
    EXPECT_TRUE(r.Cells.IsEmpty());
    EXPECT_TRUE(Shown(window, u"This rule does NOT apply to this phrase because the rule's phrase head word features "
                              u"DON'T MATCH the head word's features in this phrase."));
}

TEST_F(TablesTest, AUserDefinedRuleTestsTheHeadWordByItsOwnCategory)
{
    // The current token stands inside the noun phrase; the column's head-word
    // condition is read against the head noun's own letters.
    LoadVerse(doc, engine, {{u"(", u"NP-ab"}, {u"dog", u"N-1A0xy"}, {u"the", u"Par-1Ad"}, {u")"}});
    engine.CurrentCategory = 106;
    engine.CurrentPosition = 2;
    const CString table = u">|<1|2|Row@^^|60|40|X@x,^^|40|Z@z,^^|c1|c2|";
    const TableResult r = Table(table, u"^^");
    EXPECT_EQ(r.Row, 0);
    EXPECT_EQ(r.Column, 0);
}

TEST_F(TablesTest, AnOversizedTableIsRefusedBeforeAnyLabelIsWritten)
{
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    LoadVerse(doc, engine, {{u"go", u"V-1AAB"}});
    engine.CurrentCategory = 2;
    engine.CurrentPosition = 0;
    CString table = u">|<101|1|";
    for (int i = 0; i < 101; ++i)
        table += u"R@|";
    table += u"60|40|C@|x|";
    engine.SpelloutTableRowFeatures[0] = u"untouched";
    const TableResult r = Table(table, u"AB^^");
    EXPECT_EQ(r.Row, -1);
    EXPECT_EQ(engine.SpelloutTableRowFeatures[0], CString(u"untouched"));
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0].text,
              CString(u"This table has 101 rows and 1 columns, but a table can have no more than 100 of each.  It "
                      u"was not used."));
}

TEST_F(TablesTest, LayersWithAndWithoutNames)
{
    LoadVerse(doc, engine, {{u"go", u"V-1AAB"}});
    engine.CurrentCategory = 2;
    engine.CurrentPosition = 0;
    engine.StepMode = TRUE;
    // A layer without a name: no general or row tests; the last row wins and
    // its name is not reported.
    TableResult r = Layer(u"|Z,^^>|<2|1|One@Z,^^|Two@Z,^^|60|40|Past@,,^^|p|q|", u"AB^^");
    EXPECT_EQ(r.Row, 1);
    EXPECT_EQ(r.Column, 0);
    EXPECT_TRUE(r.RowName.IsEmpty());
    EXPECT_EQ(r.ColumnName, CString(u"Past"));
    EXPECT_EQ(engine.GetTableCell(r.Cells, r.Row, r.Column, r.RowCount, r.ColumnCount), CString(u"q"));
    // Without ">|<" the text is the body.
    r = Layer(u"1|1|One@A,^^|60|40|Past@,,^^|p|", u"AB^^");
    EXPECT_EQ(r.Row, 0);
    // A named layer whose general cell fails: no cell, no row messages.
    window.Steps.clear();
    r = Layer(u"Plural|Z,^^>|<1|1|One@A,^^|60|40|Past@,,^^|p|", u"AB^^");
    EXPECT_EQ(r.Row, -1);
    ASSERT_EQ(window.Steps.size(), 1u);
    EXPECT_EQ(window.Steps[0].Message.Find(u"The general features (upper left corner cell) for the layer called "
                                           u"'Plural' DON'T MATCH this word's features so this layer doesn't apply."),
              0);
    // A named layer whose general cell matches goes on to its rows.
    window.Steps.clear();
    r = Layer(u"Plural|A,^^>|<1|1|One@A,^^|60|40|Past@,,^^|p|", u"AB^^");
    EXPECT_EQ(r.Row, 0);
    EXPECT_EQ(r.RowName, CString(u"One"));
    EXPECT_EQ(window.Steps[0].Message.Find(u"The general features (upper left corner cell) for the layer called "
                                           u"'Plural' MATCH this word's features, so this layer will be checked."),
              0);
}

TEST(TableCells, CellsByRowAndColumn)
{
    CExecuteRules engine;
    EXPECT_EQ(engine.GetTableCell(u"a|b|c|d|", 1, 1, 2, 2), CString(u"d"));
    EXPECT_EQ(engine.GetTableCell(u"a|b|c|d|", 0, 1, 2, 2), CString(u"b"));
    EXPECT_TRUE(engine.GetTableCell(u"a|b|c|d|", -1, 0, 2, 2).IsEmpty());
    EXPECT_TRUE(engine.GetTableCell(u"a|b|c|d|", 0, -1, 2, 2).IsEmpty());
    EXPECT_TRUE(engine.GetTableCell(u"a|b|c|d|", 2, 0, 2, 2).IsEmpty());
    EXPECT_TRUE(engine.GetTableCell(u"a|b|", 1, 1, 2, 2).IsEmpty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
