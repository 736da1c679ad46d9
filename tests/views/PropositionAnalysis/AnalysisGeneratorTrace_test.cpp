// The generator tracing its rules on the Proposition Analysis view: the rule
// position fields, and the steps of a breakpoint shown in the real Grammar
// Spy dialog with the person's answers.
#include <gtest/gtest.h>

#include <QApplication>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "resources/FrameIds.h"
#include "tests/support/MainFrameFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {
namespace ZARN_UNITY_ID {

class AnalysisGeneratorTraceTest : public MainViewTest {};

TEST_F(AnalysisGeneratorTraceTest, ABreakpointOnTheViewStepsThroughGrammarSpyAndShowsTheRulesPosition)
{
    OpenWithCommand(0);
    m_doc->SelectSourceText(4);
    m_doc->SetDevelopmentReference(8, 1, 1, 4);
    m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
    QApplication::processEvents();
    auto* view = dynamic_cast<CUtilitiesView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // A transfer rule group of the project with a rule that is off.
    ASSERT_TRUE(m_doc->AddRuleGroup(10, 1, u"Traced", TRUE));
    const int group = m_doc->GetRuleGroupCount(10, 1, TRUE);
    for (const auto& [name, on] : {std::pair{u"first", TRUE}, std::pair{u"Off rule^with a note", FALSE}})
        m_doc->SaveStructureRule(-1, u"Traced", 1, name, u"", u"Aunmatched~|N--*-", u"Aunmatched~|N-~|~|-*-", 2, u"",
                                 u"", u"", on ? -1 : 0, u"", u"", u"", u"", 0, u"", u"", u"", 0, FALSE);
    m_doc->MarkRulesStale(10);

    CExecuteRules engine;
    engine.Document = m_doc.get();
    engine.Window = view;
    engine.CallbacksToAnalysisView = TRUE;
    engine.WordCount = view->WordCount;
    engine.Breakpoint = {10, 1, group, 2, 0};
    // Each step: the message and the rule fields as the person sees them;
    // "Execute Next Step" twice, then "Finish" lets the run end.
    struct Seen {
        CString message, type, group, rule;
    };
    std::vector<Seen> seen;
    m_script.OnDialog<CBreakPointStructuralDlg>([&](CBreakPointStructuralDlg& dlg) {
        Seen s;
        dlg.GetDlgItemText(IDC_GS_STEP_MESSAGE, s.message);
        view->GetDlgItemText(IDC_PA_RULE_TYPE_FIELD, s.type);
        view->GetDlgItemText(IDC_PA_GROUP_FIELD, s.group);
        view->GetDlgItemText(IDC_PA_RULE_FIELD, s.rule);
        seen.push_back(s);
        CTestScript::Click(dlg, seen.size() <= 2 ? IDOK : IDCANCEL);
    });
    engine.CurrentRuleType = engine.CurrentCategory = engine.CurrentGroup = engine.CurrentRule = -1;
    engine.BuildVerseWordList();
    for (int n = 0; engine.GetNextRule() && n < 2000; ++n) {
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, CString(u"Ready to begin executing the following rule:\r\nRule Type - Transfer\r\n"
                                       u"Group Name - Traced\r\nRule's Name - Off rule"));
    EXPECT_EQ(seen[1].message, CString(u"This rule is turned off so it won't be executed now."));
    CString groupText;
    groupText.Format(u"%d", group);
    EXPECT_EQ(seen[1].type, CString(u"Structural Adjustment"));
    EXPECT_EQ(seen[1].group, groupText);
    EXPECT_EQ(seen[1].rule, CString(u"2"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
