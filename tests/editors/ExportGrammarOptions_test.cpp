// "Export Grammar Options" as a linguist meets it: the development view's
// Export Grammar button opens it beside the view, OK hands the choices to
// the view, which asks for a file and writes the grammar as chosen.
#include <filesystem>
#include <gtest/gtest.h>

#include <QApplication>

#include "document/QM1Doc.h"
#include "editors/RuleDialogs/ExportGrammarOptionsDlg.h"
#include "editors/RuleDialogs/RuleDialogIds.h"
#include "editors/RuleDialogs/RuleDialogWindows.h"
#include "platform/afx/TextFile.h"
#include "tests/views/Development/DevelopmentViewFixture.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

int Count(const CString& text, const CString& what)
{
    int n = 0;
    for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
        ++n;
    return n;
}

class ExportGrammarOptionsTest : public DevelopmentViewTest {
protected:
    void SetUp() override
    {
        RegisterGenerateTextResources();
        RegisterDevelopmentResources();
        DevelopmentViewTest::SetUp();  // registers the program's openers
    }

    // The view's button as a person presses it; the dialog when it shows.
    CExportGrammarOptionsDlg* PressExportGrammar()
    {
        CTestScript::Click(*m_view, IDC_DV_EXPORT_GRAMMAR);
        QApplication::processEvents();
        auto* window = dynamic_cast<CExportGrammarOptionsWindow*>(
            m_view->ToolWindow(OpenerWindow::ExportGrammarOptions).get());
        return window && window->HasWindow() ? window->Dialog() : nullptr;
    }
    BOOL StillOpen()
    {
        QApplication::processEvents();
        auto& window = m_view->ToolWindow(OpenerWindow::ExportGrammarOptions);
        return window && window->HasWindow();
    }
    static BOOL Checked(CWnd& dlg, int id) { return dlg.IsDlgButtonChecked(id) == BST_CHECKED; }
    CString Read(const CString& path)
    {
        CString text;
        EXPECT_TRUE(AfxReadTextFile(path, text, CTextFile::encodingUtf8)) << path.ToUtf8();
        return text;
    }

    CSystemDevelopmentView* m_view = nullptr;
};

// A project opened by its path (a copy of the demo elsewhere) proposes and
// heads its grammar with the project's name, not with the path.
TEST_F(ExportGrammarOptionsTest, AProjectOpenedByItsPathExportsUnderItsName)
{
    const CString elsewhere = m_folder.Path() + u"/elsewhere";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    m_folder.CopyBuilt("English.mdb", "elsewhere/English.mdb");
    m_view = Open(elsewhere + u"/English.mdb");
    ASSERT_NE(m_view, nullptr);
    CExportGrammarOptionsDlg* dlg = PressExportGrammar();
    ASSERT_NE(dlg, nullptr);
    CTestScript::Click(*dlg, IDC_EG_PLAIN_TEXT);
    const CString path = m_folder.Path() + u"/chosen.txt";
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*dlg, IDOK);
    EXPECT_FALSE(StillOpen());
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_EQ(m_script.FileRequests()[0].initialName, u"English Grammar.txt");
    EXPECT_EQ(Read(path).Left(17), u"English Grammar\r\n");
}

TEST_F(ExportGrammarOptionsTest, TheButtonOpensTheOptionsAndOkExportsWhatWasChosen)
{
    m_view = Open();
    ASSERT_NE(m_view, nullptr);
    EXPECT_TRUE(m_view->GetDlgItem(IDC_DV_EXPORT_GRAMMAR)->IsWindowEnabled());
    CExportGrammarOptionsDlg* dlg = PressExportGrammar();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 270);
    EXPECT_TRUE(Checked(*dlg, IDC_EG_BY_TOPIC));
    EXPECT_TRUE(Checked(*dlg, IDC_EG_HTML));
    for (int id : {IDC_EG_INCLUDE_COMMENTS, IDC_EG_INCLUDE_TURNED_OFF, IDC_EG_INCLUDE_REFERENCES,
             IDC_EG_INCLUDE_SUMMARIES, IDC_EG_INCLUDE_ENVIRONMENTS, IDC_EG_INCLUDE_TARGET_NOTES})
        EXPECT_FALSE(Checked(*dlg, id)) << id;
    EXPECT_TRUE(dlg->GetDlgItem(IDC_EG_ORDER_TOPICS)->IsWindowEnabled());
    // A second press while it shows keeps the one window.
    EXPECT_EQ(PressExportGrammar(), dlg);

    CTestScript::SetCheck(*dlg, IDC_EG_INCLUDE_COMMENTS, true);
    CTestScript::SetCheck(*dlg, IDC_EG_INCLUDE_ENVIRONMENTS, true);
    CTestScript::Click(*dlg, IDC_EG_PLAIN_TEXT);
    CTestScript::Click(*dlg, IDC_EG_BY_RULES);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg,
        CTestEnvironment::OutputFolder() + u"/editors/export-grammar-options.png"));
    const CString path = m_folder.Path() + u"/chosen.txt";
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*dlg, IDOK);
    EXPECT_FALSE(StillOpen());
    ASSERT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_EQ(m_script.FileRequests()[0].initialName, u"English Grammar.txt");
    const CString text = Read(path);
    EXPECT_EQ(text.Left(17), u"English Grammar\r\n");
    EXPECT_GT(Count(text, u"Comment: "), 0);
    EXPECT_GT(Count(text, u"Environment: "), 0);
    EXPECT_EQ(Count(text, u"Places this rule has applied: "), 0);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(ExportGrammarOptionsTest, ReopeningKeepsTheChecksOfTheLastOkAndCancelExportsNothing)
{
    m_view = Open();
    ASSERT_NE(m_view, nullptr);
    CExportGrammarOptionsDlg* dlg = PressExportGrammar();
    ASSERT_NE(dlg, nullptr);
    CTestScript::SetCheck(*dlg, IDC_EG_INCLUDE_REFERENCES, true);
    CTestScript::SetCheck(*dlg, IDC_EG_INCLUDE_TARGET_NOTES, true);
    CTestScript::Click(*dlg, IDC_EG_PLAIN_TEXT);
    // "by Rules" greys the target notes without clearing them; "by Topic"
    // gives them back.
    CTestScript::Click(*dlg, IDC_EG_BY_RULES);
    EXPECT_FALSE(dlg->GetDlgItem(IDC_EG_INCLUDE_TARGET_NOTES)->IsWindowEnabled());
    EXPECT_TRUE(Checked(*dlg, IDC_EG_INCLUDE_TARGET_NOTES));
    CTestScript::Click(*dlg, IDC_EG_BY_TOPIC);
    EXPECT_TRUE(dlg->GetDlgItem(IDC_EG_INCLUDE_TARGET_NOTES)->IsWindowEnabled());
    CTestScript::Click(*dlg, IDC_EG_BY_RULES);
    const CString path = m_folder.Path() + u"/first.txt";
    m_script.AnswerFileDialog(path);
    CTestScript::Click(*dlg, IDOK);
    ASSERT_FALSE(StillOpen());
    EXPECT_GT(Count(Read(path), u"Places this rule has applied: "), 0);

    // Open again: the checks as left, the radios back at their start, the
    // notes box usable again.
    dlg = PressExportGrammar();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Checked(*dlg, IDC_EG_INCLUDE_REFERENCES));
    EXPECT_TRUE(Checked(*dlg, IDC_EG_INCLUDE_TARGET_NOTES));
    EXPECT_FALSE(Checked(*dlg, IDC_EG_INCLUDE_COMMENTS));
    EXPECT_TRUE(Checked(*dlg, IDC_EG_BY_TOPIC));
    EXPECT_TRUE(Checked(*dlg, IDC_EG_HTML));
    EXPECT_TRUE(dlg->GetDlgItem(IDC_EG_INCLUDE_TARGET_NOTES)->IsWindowEnabled());

    // Cancel after changes: the members stay at the last OK and no file is asked for.
    CTestScript::SetCheck(*dlg, IDC_EG_INCLUDE_COMMENTS, true);
    CTestScript::SetCheck(*dlg, IDC_EG_INCLUDE_REFERENCES, false);
    CTestScript::Click(*dlg, IDCANCEL);
    EXPECT_FALSE(StillOpen());
    EXPECT_EQ(m_script.FileRequests().size(), 1u);
    EXPECT_EQ(dlg->IncludeComments, 0);
    EXPECT_EQ(dlg->IncludeReferences, 1);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 61);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
