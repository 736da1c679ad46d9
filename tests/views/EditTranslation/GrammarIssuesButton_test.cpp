// The target text view's "Grammar Issues" button opens the Grammar Issues
// window itself, after asking for the first issue's name.
#include "docshared/NewWordDlg.h"
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/support/DemoVerse.h"
#include "tests/support/ScriptedOpeners.h"
#include "tests/views/EditTranslation/EditTranslationViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Both dialog handlers are registered before the click because the dialogs run inside it; by the
// time the click returns, the flag, the document's properties and the message list can be checked.
TEST_F(EditTranslationViewTest, GrammarIssuesOpensTheGrammarIssuesWindowOnTheIssueNamedFirst)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    // Precondition: with this property empty, the button is expected to ask for a name before the
    // window opens.
    ASSERT_TRUE(m_doc->GetStringProperty(24).IsEmpty());
    m_script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& prompt) {
        EXPECT_EQ(prompt.Mode, 71);
        prompt.Text = u"Word order";
        prompt.EndDialog(IDOK);
    });
    bool opened = false;
    m_script.OnDialogOnce<CGrammarBuilderVPGenerationDlg>([&](CGrammarBuilderVPGenerationDlg& d) {
        opened = true;
        CString caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, CString(u"Grammar Issues"));
        EXPECT_EQ(d.m_pDoc, m_doc.get());
        EXPECT_EQ(CTestScript::ComboEntries(d, IDC_GI_ISSUE), std::vector<CString>{u"Word order"});
        EXPECT_EQ(d.m_rows.m_tokenCount, 5) << "the first structure of a new issue";
        // The edit is left unsaved, so Cancel has to end the window with a change pending, and the
        // empty message list below shows that no question was asked.
        CTestScript::SetText(d, IDC_GI_NAME, u"  first");
        CTestScript::Click(d, IDCANCEL);
        EXPECT_TRUE(d.IsEnded());
    });
    CTestScript::Click(*view, IDC_ET_GRAMMAR_ISSUES);
    EXPECT_TRUE(opened);
    EXPECT_EQ(m_doc->GetStringProperty(25), CString(u"Word order"));
    EXPECT_EQ(m_doc->FindGrammarIssue(u"Word order"), 1);
    EXPECT_TRUE(m_script.Messages().empty());
}

// The sentences of a verse copied from the verse menu into a grammar issue
// generate there what Generate Text gives for the verse, full stop and all,
// and Save keeps that text as the structure's expected one.
TEST_F(EditTranslationViewTest, ACopiedVerseGeneratesInItsGrammarIssueWhatTheVerseGenerates)
{
    CEditTranslationView* view = Open();
    ASSERT_NE(view, nullptr);
    CRecordingCallbacks callbacks;
    const CString expected = GenerateDemoVerse(*m_doc, callbacks, 3);
    // Without this check, the comparisons below could pass on a text that has no full stop to
    // lose.
    ASSERT_EQ(expected.Right(1), CString(u"."));
    // The issue exists and is named as the chosen one beforehand, so the copy needs no name
    // prompt; none is scripted here.
    ASSERT_TRUE(m_doc->AddGrammarIssue(u"Verbs"));
    m_doc->SetStringProperty(25, u"Verbs");
    CScriptedOpener analyses(OpenerWindow::AlternateAnalyses, [](COpenedWindow& w, CWnd*) -> INT_PTR {
        w.Out.resultText = u"1";
        w.Out.ruleName = u"Verbs";
        return IDOK;
    });
    m_script.AnswerContextMenu(ID_ET_COPY_TO_GRAMMAR_ISSUE);
    // Rows count from 0: row 2 of grid 0 is verse 3, the verse generated above and the one in the
    // name "Ruth 1:3:1" below.
    RightClickRow(*view, 0, 2);
    ASSERT_EQ(analyses.Calls.size(), 1u);
    ASSERT_EQ(m_doc->FindGrammarIssue(u"Verbs"), 1);

    CString generated;
    m_script.OnDialogOnce<CGrammarBuilderVPGenerationDlg>([&](CGrammarBuilderVPGenerationDlg& d) {
        CString counter;
        d.GetDlgItemText(IDC_GI_COUNTER, counter);
        EXPECT_EQ(counter, CString(u"1/1"));
        CTestScript::Click(d, IDC_GI_GENERATE);
        // Taken while the dialog is still open, between Generate and Save, for comparison after it
        // closes.
        generated = d.m_generatedText;
        CTestScript::Click(d, IDC_GI_SAVE);
        CTestScript::Click(d, IDCANCEL);
    });
    CTestScript::Click(*view, IDC_ET_GRAMMAR_ISSUES);
    EXPECT_EQ(generated, expected);
    CString name, nameFonts, comment, commentFonts, saved, structure;
    m_doc->GetGrammarIssue(u"Verbs", 0, name, nameFonts, comment, commentFonts, saved, structure);
    EXPECT_EQ(name, CString(u"  Ruth 1:3:1"));
    EXPECT_NE(structure.Find(u".~|period~|\r\n}~|~|\r\n"), -1) << ::testing::PrintToString(structure);
    // Cancel came after Save, so this text must have reached the document through Save itself.
    EXPECT_EQ(saved, expected);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
