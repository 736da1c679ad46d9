// Grammar Spy's buttons and what they hand back.
#include "tests/views/GrammarSpy/GrammarSpyFixture.h"

TEST_F(GrammarSpyTest, ExecuteNextStepClosesWithOk)
{
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = u"Checking rule 1.";
    const INT_PTR result = Run(dlg, [](CBreakPointStructuralDlg& d) { d.SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(result, IDOK);
}
