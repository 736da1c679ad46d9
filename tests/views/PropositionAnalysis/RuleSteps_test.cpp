// The position fields of the rule being executed, and the step prompt of a
// source-analysis run through the real Grammar Spy dialog.
#include "tests/support/ProgramFolder.h"
#include "tests/views/PropositionAnalysis/AnalysisVerseFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"

namespace {
namespace ZARN_UNITY_ID {

// Checks how the view reports a running rule and how it takes the user's answer.
// ShowTraceRulePosition turns three numbers into field texts, and ShowStepPrompt turns the button
// pressed in the dialog into StepMode and TerminateRun. The handler that presses the button has to
// be queued before the prompt is shown, since the flags are checked as soon as the prompt returns.
class RuleStepsTest : public AnalysisVerseTest {
protected:
    void SetUp() override
    {
        // Grammar Spy keeps its place on the screen in the project.
        m_folder.CopyBuilt("English.mdb");
        // Called after the copy, so the file is already in the folder when the base fixture sets
        // up.
        AnalysisVerseTest::SetUp();
        m_doc->CurrentLanguage = u"English";
    }
    CTestProgramFolder m_folder;
};

TEST_F(RuleStepsTest, ThePositionFieldsShowTypeGroupAndRule)
{
    struct Case {
        unsigned type;
        int group, rule;
        const char16_t *caption, *groupText, *ruleText;
    };
    // A group or rule of 0 leaves its field blank, while -1 is printed as it is. Type 0 has an
    // empty caption, but 11, 21 and the huge value that -2 becomes as unsigned show question
    // marks. Type 0 follows type 7, so its blank caption also proves that the old one is cleared.
    const Case cases[] = {
        {17, 0, 0, u"Find/Replace Rules", u"", u""},
        {11, 1, 2, u"???", u"1", u"2"},
        {7, 3, 12, u"Constituent Movmement", u"3", u"12"},
        {0, -1, 5, u"", u"-1", u"5"},
        {21, 1, 1, u"???", u"1", u"1"},
        {static_cast<unsigned>(-2), 1, 1, u"???", u"1", u"1"},
        {20, 2, 1, u"Phrase Structure Rules", u"2", u"1"},
    };
    for (const Case& c : cases) {
        m_view->ShowTraceRulePosition(c.type, c.group, c.rule);
        EXPECT_EQ(m_view->RuleTypeFieldText, CString(c.caption)) << c.type;
        EXPECT_EQ(m_view->GroupFieldText, CString(c.groupText)) << c.type;
        EXPECT_EQ(m_view->RuleFieldText, CString(c.ruleText)) << c.type;
    }
}

TEST_F(RuleStepsTest, ThePromptsButtonsSteerTheRun)
{
    struct Case {
        UINT button;
        BOOL stepMode, terminate;
    };
    // Only OK keeps stepping and only Terminate stops the run; the other buttons just switch
    // stepping off.
    const Case cases[] = {
        {IDOK, TRUE, FALSE},                      // Execute Next Step
        {IDCANCEL, FALSE, FALSE},                 // Finish Analysis
        {IDC_GS_TERMINATE, FALSE, TRUE},          // Terminate Analysis
        {IDC_GS_NEXT_WORD, FALSE, FALSE},         // as Finish
        {IDC_GS_NEXT_STRUCTURE, FALSE, FALSE},
        {IDC_GS_UNTIL_INPUT_FOUND, FALSE, FALSE},
    };
    m_view->SelectedRuleType = 17;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both flags are set anew, or the TRUE left by the Terminate case would carry over into
        // the next one.
        m_view->StepMode = TRUE;
        m_view->TerminateRun = FALSE;
        CString message, terminateCaption;
        m_script.OnDialogOnce<CBreakPointStructuralDlg>([&](CBreakPointStructuralDlg& dlg) {
            // The texts are read before the click, which closes the dialog.
            dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, message);
            dlg.GetDlgItemText(IDC_GS_TERMINATE, terminateCaption);
            CTestScript::Click(dlg, c.button);
        });
        m_view->ShowStepPrompt(u"Applying rule 1 of group 1.", TRUE);
        EXPECT_EQ(message, CString(u"Applying rule 1 of group 1."));
        EXPECT_EQ(terminateCaption, CString(u"Terminate Analysis"));
        EXPECT_EQ(m_view->StepMode, c.stepMode);
        EXPECT_EQ(m_view->TerminateRun, c.terminate);
    }
    // Another breakpoint type keeps the generator's captions.
    m_view->SelectedRuleType = 5;
    CString terminateCaption;
    m_script.OnDialogOnce<CBreakPointStructuralDlg>([&](CBreakPointStructuralDlg& dlg) {
        dlg.GetDlgItemText(IDC_GS_TERMINATE, terminateCaption);
        CTestScript::Click(dlg, IDC_GS_TERMINATE);
    });
    m_view->ShowStepPrompt(u"x", TRUE);
    EXPECT_EQ(terminateCaption, CString(u"Terminate Generation"));
    // The last case of the loop left this flag FALSE, so TRUE can only come from this prompt.
    EXPECT_TRUE(m_view->TerminateRun);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
