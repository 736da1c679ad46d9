// The development view's Grammar Spy: each traced step of a run in step
// mode is shown in its own modal dialog, and the button pressed tells the
// generator how to go on.
#include "views/Development/SystemDevelopmentView.h"

#include "views/GrammarSpy/BreakPointStructuralDlg.h"

GrammarSpyChoice CSystemDevelopmentView::ShowGrammarSpyStep(const GrammarSpyStep& step)
{
    CBreakPointStructuralDlg dlg;
    dlg.StepMessage = step.Message;
    dlg.RuleText = step.GrammarSpyTexts[0];
    dlg.OutputText = step.GrammarSpyTexts[1];
    dlg.RuleDetail = step.GrammarSpyTexts[2];
    dlg.HighlightWord = step.Word;
    dlg.ShowInputStructure = step.StructureFlag;
    dlg.OfferRunUntilButtons = step.Extra;
    dlg.TracedRuleType = step.RuleType;
    dlg.StructureNumber = step.StructureNumber;
    dlg.Document = step.Document ? step.Document : m_doc;

    GrammarSpyChoice choice;
    if (dlg.DoModal() == IDOK) {
        choice.NextStep = TRUE;
        return choice;
    }
    choice.Terminate = dlg.TerminateRequested;
    choice.GoUntilInputStructureFound = dlg.RunUntilInputStructureFound;
    choice.GoToNextWord = dlg.GoToNextWord;
    choice.GoToNextStructure = dlg.GoToNextStructure;
    return choice;
}
