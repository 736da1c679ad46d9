// The New Rule Count dialog: per-chapter increases of the running totals
// that generation records, the grammar introduction's opening chapters as
// one row, and emptying the table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/GenerateText/RuleCountDlg.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

struct CountRow {
    std::string chapter, transfer, descriptive;
};

class RuleCountDialog : public ::testing::Test {
protected:
    void SetUp() override { doc.CurrentLanguage = u"English"; }

    // The project's RuleCount table with these rows (and empty ones after,
    // as the table is kept).
    void WriteTable(const std::vector<CountRow>& rows)
    {
        std::string schema = "database \"English.mdb\"\ntable RuleCount\n  ID Counter\n  Chapter Text(255)\n"
                             "  RestructuringRules Text(50)\n  DescriptiveRules Text(50)\n"
                             "  rows Chapter, RestructuringRules, DescriptiveRules\n";
        for (const CountRow& r : rows)
            schema += "    \"" + r.chapter + "\", \"" + r.transfer + "\", \"" + r.descriptive + "\"\n";
        schema += "    \"\", \"\", \"\"\n";
        folder.Write(schema);
    }

    // The grid's rows as a person reads them when the dialog opens, after
    // `act` (if any) has run on the live dialog.
    std::vector<std::vector<std::string>> Open(std::function<void(CRuleCountDlg&)> act = nullptr)
    {
        std::vector<std::vector<std::string>> shown;
        script.OnDialog<CRuleCountDlg>([&](CRuleCountDlg& dlg) {
            if (act)
                act(dlg);
            shown = Rows(dlg);
            heading = dlg.Grid.GetColumns().GetItem(2).GetHeading();
            CTestScript::Click(dlg, IDCANCEL);
        });
        CRuleCountDlg dlg;
        dlg.Document = &doc;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        return shown;
    }
    static std::vector<std::vector<std::string>> Rows(CRuleCountDlg& dlg)
    {
        std::vector<std::vector<std::string>> rows;
        CDataGrid* grid = dlg.Grid.GetGrid();
        for (long r = 0; r < grid->GetRowCount(); ++r)
            rows.push_back({grid->GetCellValue(r, 0).ToUtf8(), grid->GetCellValue(r, 1).ToUtf8(),
                grid->GetCellValue(r, 2).ToUtf8()});
        return rows;
    }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CString heading;
};

using Shown = std::vector<std::vector<std::string>>;

TEST_F(RuleCountDialog, EachChapterShowsWhatItAddedToTheRunningTotals)
{
    // A total that goes down shows a negative increase; text without leading
    // digits counts as 0.
    WriteTable({{"Genesis 1", "5", "12"}, {"Genesis 2", "8", "12"}, {"Genesis 3", "6", "15x"}, {"Genesis 4", "", "abc"}});
    const Shown shown = Open([](CRuleCountDlg& dlg) {
        EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/views/rule-count.png"));
    });
    EXPECT_EQ(shown, (Shown{{"Genesis 1", "5", "12"}, {"Genesis 2", "3", "0"}, {"Genesis 3", "-2", "3"},
                         {"Genesis 4", "-6", "-15"}}));
    EXPECT_EQ(heading, u"Synthesizing Rules");
}

TEST_F(RuleCountDialog, TheGrammarIntroductionsOpeningChaptersShowAsOneRow)
{
    const std::vector<std::string> openings = {"Nouns 1", "Verbs 1", "Adjectives 1", "Adverbs 1", "Adpositions 1",
        "Pronouns 1", "Noun Phrases 1", "Clauses 1", "Discourse 1", "Theta Grids 1"};
    std::vector<CountRow> rows;
    for (size_t i = 0; i < openings.size(); ++i)
        rows.push_back({openings[i], std::to_string(i + 1), std::to_string(10 * (i + 1))});
    rows.push_back({"Ruth 1", "14", "130"});
    WriteTable(rows);
    EXPECT_EQ(Open(), (Shown{{"Grammar Introduction", "10", "100"}, {"Ruth 1", "4", "30"}}));

    // One name out of order, or fewer than ten rows: shown as they are.
    std::swap(rows[3], rows[4]);
    WriteTable(rows);
    Shown swapped = Open();
    ASSERT_EQ(swapped.size(), 11u);
    EXPECT_EQ(swapped[0], (std::vector<std::string>{"Nouns 1", "1", "10"}));
    rows.resize(9);
    WriteTable(rows);
    EXPECT_EQ(Open().size(), 9u);
}

TEST_F(RuleCountDialog, ClearTableAsksAndEmptiesGridAndTableOnYesOnly)
{
    WriteTable({{"Genesis 1", "5", "12"}});
    const CString question = u"Are you sure that you want to erase the rule count for each chapter?";
    script.AnswerMessageBox(question, IDNO);
    EXPECT_EQ(Open([](CRuleCountDlg& dlg) { CTestScript::Click(dlg, CRuleCountDlg::IDC_CLEAR_RULE_COUNT); }).size(),
        1u);
    EXPECT_EQ(doc.GetRuleCountsByChapter(), u"Genesis 1,5,12^");

    script.AnswerMessageBox(question, IDYES);
    EXPECT_TRUE(Open([](CRuleCountDlg& dlg) {
        CTestScript::Click(dlg, CRuleCountDlg::IDC_CLEAR_RULE_COUNT);
    }).empty());
    EXPECT_EQ(doc.GetRuleCountsByChapter(), u"");
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{question, question}));
}

TEST_F(RuleCountDialog, AProjectWithoutTheTableShowsAnEmptyGrid)
{
    // The document says that it could not open the table; the dialog opens.
    folder.Write("database \"English.mdb\"\ntable Other\n  ID Counter\n");
    script.AnswerMessageBox(IDOK);
    EXPECT_TRUE(Open().empty());
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
