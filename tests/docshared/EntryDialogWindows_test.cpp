// The entry dialogs behind their opener keys: each gets what the opener
// hands over and hands back what the person left, and the category picker's
// language mode is the launch dialog only when asked for it.
#include "docshared/EntryDialogWindows.h"

#include "docshared/NewWordDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The fixture holds one set of inputs that a test fills in before it calls the opener; results go
// into a fresh OpenerResults for each call, so nothing from an earlier dialog can pass for a new
// answer.
class EntryDialogWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"English.mdb", "Sample.mdb", "Ontology.mdb"})
            folder.CopyBuilt(name);
        // The working directory is shared by the whole process, so the old one is saved before the
        // move to the test's folder.
        m_oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
        doc.CurrentLanguage = u"English";
        // The inputs only point at the fixture's document, so a test can change the document
        // without setting this again.
        in.doc = &doc;
    }
    // TearDown runs before the members are destroyed, so the process has left the test folder by
    // the time its object goes away.
    void TearDown() override { SetCurrentDirectory(m_oldFolder); }

    static CString Text(CWnd& dlg, int id)
    {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
    OpenerInputs in;
    CString m_oldFolder;
};

TEST_F(EntryDialogWindowsTest, TheOneLinePromptStartsWithTheTextHandedOverAndGivesBackWhatWasTyped)
{
    in.mode = 31;
    in.text = u"Animals";
    CString shown;
    // The handler has to be registered before RunModal, which does not return until the dialog
    // closes.
    script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& dlg) {
        shown = Text(dlg, IDC_NEW_WORD_ENTRY);
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"Birds");
        CTestScript::Click(dlg, IDOK);
    });
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::NewWord, in, out, nullptr), IDOK);
    EXPECT_EQ(shown, u"Animals");
    EXPECT_EQ(out.resultText, u"Birds");

    // Cancel hands back nothing typed.
    script.OnDialogOnce<CNewWordDlg>([](CNewWordDlg& dlg) {
        CTestScript::SetText(dlg, IDC_NEW_WORD_ENTRY, u"Fish");
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerResults cancelled;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::NewWord, in, cancelled, nullptr), IDCANCEL);
    // The inputs still carry "Animals" from the first call, so an empty result shows that Cancel
    // returns neither the typed text nor the text handed over.
    EXPECT_EQ(cancelled.resultText, u"");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(EntryDialogWindowsTest, TheGlossDialogShowsTheTextsHandedOverAndGivesBackEachAsLeft)
{
    in.mode = 0;
    in.glossTexts.gloss = u"  dog";
    in.glossTexts.comment = u"  a pet";
    in.glossTexts.sampleSentences = u"  The dog barks.";
    // These are filled while the dialog is open and compared afterwards, when its controls can no
    // longer be read.
    CString gloss, comment, sample;
    script.OnDialogOnce<CNewWordGlossDlg>([&](CNewWordGlossDlg& dlg) {
        gloss = Text(dlg, IDC_GLOSS_TEXT);
        comment = Text(dlg, IDC_COMMENT_TEXT);
        sample = Text(dlg, IDC_THIRD_TEXT);
        CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"  hound");
        CTestScript::Click(dlg, IDOK);
    });
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::NewWordGloss, in, out, nullptr), IDOK);
    EXPECT_EQ(gloss, u"  dog");
    EXPECT_EQ(comment, u"  a pet");
    EXPECT_EQ(sample, u"  The dog barks.");
    // Only the gloss was edited; the other two texts must come back although the person never
    // touched them.
    EXPECT_EQ(out.glossTexts.gloss, u"  hound");
    EXPECT_EQ(out.glossTexts.comment, u"  a pet");
    // Left(16) covers exactly the sample handed over, two spaces and fourteen characters, so the
    // test accepts further text after it.
    EXPECT_TRUE(out.glossTexts.sampleSentences.Left(16) == u"  The dog barks.") << out.glossTexts.sampleSentences.ToUtf8();
}

TEST_F(EntryDialogWindowsTest, ThePickerGivesItsResultAndIsTheLaunchDialogOnlyWhenAskedFor)
{
    in.mode = 4;  // an index letter
    script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) {
        CTestScript::Select(dlg, IDC_CATEGORY_LIST, 2);
        CTestScript::Click(dlg, IDOK);
    });
    OpenerResults picked;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SelectSyntacticCategory, in, picked, nullptr), IDOK);
    // The result is the list position that was selected, counted from 0.
    EXPECT_EQ(picked.index, 2);

    // Language mode: the launch's buttons show with In.kind 1 alone, and
    // Exit comes back as a request.
    in.mode = 6;
    // With kind 0 the Exit button is hidden and the dialog is cancelled; with kind 1 Exit is
    // pressed.
    for (const int kind : {0, 1}) {
        in.kind = kind;
        bool exitShown = false;
        script.OnDialogOnce<CSelectSyntacticCategoryDlg>([&](CSelectSyntacticCategoryDlg& dlg) {
            exitShown = dlg.GetDlgItem(IDC_EXIT_PROGRAM)->IsWindowVisible();
            if (exitShown)
                CTestScript::Click(dlg, IDC_EXIT_PROGRAM);
            else
                CTestScript::Click(dlg, IDCANCEL);
        });
        OpenerResults launch;
        // Both ways of leaving answer IDCANCEL, so a caller can tell them apart only by
        // exitRequested.
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::SelectSyntacticCategory, in, launch, nullptr), IDCANCEL);
        EXPECT_EQ(exitShown, kind == 1) << kind;
        EXPECT_EQ(launch.exitRequested, kind == 1) << kind;
        EXPECT_TRUE(launch.newOntologyPath.IsEmpty());
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
