// Edit Text storing the verse's English text, the two Notes buttons, and
// Transfer Rules (a hidden button, shown here): the source transfer rules of
// a Greek text, or a second grid under the first for an English one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/OpenerRegistrations.h"
#include "docshared/TesselUtils.h"
#include "tests/views/PropositionAnalysis/AnalysisViewFixture.h"
#include "views/AnalysisDialogs/AnalysisInputTextDlg.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"

namespace {
namespace ZARN_UNITY_ID {

class TextCommandsTest : public OpenedAnalysisViewTest {
protected:
    void SetUp() override
    {
        OpenedAnalysisViewTest::SetUp();
        view = OpenView();
        ASSERT_NE(view, nullptr);
        RegisterOpenerWindows();
    }
    CString VerseWords()
    {
        CTesselUtils tessel;
        return tessel.GetVerseWords(kRuth, 1, 1, kEnglishBible, m_doc.get());
    }
    CRect GridRect(CWnd& grid)
    {
        CRect r;
        grid.GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    }
    CUtilitiesView* view = nullptr;
};

TEST_F(TextCommandsTest, EditTextStoresTheVerseTextAndLeavesItsAnalysis)
{
    const CString analysis = Stored(1);
    const CString before = VerseWords();
    ASSERT_FALSE(before.IsEmpty());
    // Cancel changes nothing.
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        EXPECT_EQ(dlg.Mode, 1);
        EXPECT_EQ(dlg.Text, before);
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*view, IDC_PA_EDIT_TEXT);
    EXPECT_EQ(VerseWords(), before);

    m_script.OnDialogOnce<CAnalysisInputTextDlg>([](CAnalysisInputTextDlg& dlg) {
        dlg.Text = u"In the days when the judges ruled there was a famine.";
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_EDIT_TEXT);
    EXPECT_EQ(VerseWords(), CString(u"In the days when the judges ruled there was a famine."));
    EXPECT_EQ(view->VerseText, CString(u"In the days when the judges ruled there was a famine."));
    EXPECT_EQ(Stored(1), analysis);
}

TEST_F(TextCommandsTest, EditTextOnThePersonsOwnExampleStoresItThere)
{
    m_frame->DestroyWindow();
    m_frame = nullptr;
    // My Examples 1:1, reached through the development view's Analyzer choice.
    view = OpenMyExamples();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ReferenceText, CString(u"My Examples 1:1"));
    const CString project = m_doc->MyExamplesProject;
    const CString analysis = m_doc->GetMyExample(project, 1, FALSE);
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        EXPECT_EQ(dlg.Text, m_doc->GetMyExample(project, 1, TRUE));
        dlg.Text = u"We went home.";
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_EDIT_TEXT);
    EXPECT_EQ(m_doc->GetMyExample(project, 1, TRUE), CString(u"We went home."));
    EXPECT_EQ(m_doc->GetMyExample(project, 1, FALSE), analysis);
    EXPECT_EQ(view->VerseText, CString(u"We went home."));
}

// A project opened by its path (a copy of the demo elsewhere): its examples
// are read and stored in that file, and leaving the analysis view brings
// the person back to it.
TEST_F(TextCommandsTest, TheExamplesOfAProjectOpenedByItsPathAreItsOwn)
{
    m_frame->DestroyWindow();
    m_frame = nullptr;
    const CString elsewhere = m_folder.Path() + u"/elsewhere";
    std::filesystem::create_directories(elsewhere.ToUtf8());
    m_folder.CopyBuilt("English.mdb", "elsewhere/English.mdb");
    const CString path = elsewhere + u"/English.mdb";
    view = OpenMyExamples(path);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(m_doc->MyExamplesProject, path);
    ASSERT_EQ(m_doc->CurrentLanguage, CString(u"Analyzer"));
    const CString analysis = m_doc->GetMyExample(path, 1, FALSE);
    m_script.OnDialogOnce<CAnalysisInputTextDlg>([&](CAnalysisInputTextDlg& dlg) {
        EXPECT_EQ(dlg.Text, m_doc->GetMyExample(path, 1, TRUE));
        dlg.Text = u"We went home.";
        dlg.EndDialog(IDOK);
    });
    CTestScript::Click(*view, IDC_PA_EDIT_TEXT);
    EXPECT_EQ(view->VerseText, CString(u"We went home."));
    EXPECT_TRUE(m_script.MessageTexts().empty());
    // Stored in the copy, not in the program folder's project of its name.
    EXPECT_EQ(m_doc->GetMyExample(path, 1, TRUE), CString(u"We went home."));
    EXPECT_EQ(m_doc->GetMyExample(path, 1, FALSE), analysis);
    EXPECT_NE(m_doc->GetMyExample(u"English", 1, TRUE), CString(u"We went home."));
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->CurrentLanguage, path);
}

TEST_F(TextCommandsTest, TheNotesButtonsOpenTheVersesAndTheTopicsNotes)
{
    CTestScript::Click(*view, IDC_PA_NEXT);
    struct Case {
        int button, mode, verse;
    };
    // Verse 2 shown: the verse's notes are its own.
    for (const Case c : {Case{IDC_PA_ANALYSIS_NOTES, 1, 2}, Case{IDC_PA_SOURCE_NOTES, 3, 1}}) {
        bool opened = false;
        m_script.OnDialogOnce<CAnalysisNotesDlg>([&](CAnalysisNotesDlg& dlg) {
            opened = true;
            EXPECT_EQ(dlg.Mode, c.mode);
            EXPECT_EQ(dlg.SourceTextType, kEnglishBible);
            // The topics' notes start at their first topic, with no verse.
            if (c.mode == 1) {
                EXPECT_TRUE(dlg.Editable);
                EXPECT_EQ(dlg.Book, kRuth);
                EXPECT_EQ(dlg.Verse, c.verse);
            }
            dlg.EndDialog(IDCANCEL);
        });
        CTestScript::Click(*view, c.button);
        EXPECT_TRUE(opened) << c.button;
    }
}

TEST_F(TextCommandsTest, TransferRulesSwitchesBetweenOneAndTwoGridsOnEveryPress)
{
    CWnd* button = view->GetDlgItem(IDC_PA_TRANSFER_RULES);
    button->ShowWindow(SW_SHOW);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(*view, IDC_PA_TRANSFER_RULES);
    EXPECT_EQ(m_script.MessageTexts(),
              std::vector<CString>{u"Before you can compare verses, there needs to be a database called "
                                   u"EnglishBible.new in this directory."});
    EXPECT_FALSE(view->TransferRulesMode);

    const CString comparison = GetProgramFolder() + u"EnglishBible.new";
    {
        std::ofstream file(comparison.ToUtf8());
        ASSERT_TRUE(file.good());
    }
    int w = 0, h = 0;
    m_doc->GetMonitorSize(w, h);
    CTestScript::Click(*view, IDC_PA_TRANSFER_RULES);
    EXPECT_TRUE(view->TransferRulesMode);
    EXPECT_TRUE(view->LowerGrid.IsWindowVisible());
    // Two grids of half the height left, the upper one on top; at 768
    // pixels high each is 244 high and the lower one starts at y 343.
    const int half = (h - 280) / 2;
    EXPECT_EQ(GridRect(view->UpperGrid), CRect(10, 79, w - 10, 79 + half));
    EXPECT_EQ(GridRect(view->LowerGrid), CRect(10, half + 99, w - 10, 2 * half + 99));
    if (h == 768) {
        EXPECT_EQ(half, 244);
        EXPECT_EQ(GridRect(view->LowerGrid).top, 343);
    }
    EXPECT_NE(view->TransferRulesButton.GetState() & BST_PUSHED, 0u);
    // The rule tree still follows the selection.
    EXPECT_FALSE(view->FillingRuleTree);
    CString caption;
    view->GetDlgItemText(IDC_PA_PRISTINE, caption);
    EXPECT_EQ(caption, CString(u"Compare"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/analysis/two-grids.png"));

    CTestScript::Click(*view, IDC_PA_TRANSFER_RULES);
    EXPECT_FALSE(view->TransferRulesMode);
    EXPECT_FALSE(view->LowerGrid.IsWindowVisible());
    EXPECT_EQ(GridRect(view->UpperGrid), CRect(10, 80, w - 10, h - 340));
    view->GetDlgItemText(IDC_PA_PRISTINE, caption);
    EXPECT_EQ(caption, CString(u"Text"));
    std::remove(comparison.ToUtf8().c_str());

    // A Greek text: its source transfer rules, the layout as it was.
    view->SourceTextType = 1;
    int mode = 0;
    m_script.OnDialogOnce<CLexicalRulesDlg>([&](CLexicalRulesDlg& dlg) {
        mode = dlg.m_nMode;
        dlg.EndDialog(IDCANCEL);
    });
    CTestScript::Click(*view, IDC_PA_TRANSFER_RULES);
    EXPECT_EQ(mode, 2);
    EXPECT_FALSE(view->TransferRulesMode);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
