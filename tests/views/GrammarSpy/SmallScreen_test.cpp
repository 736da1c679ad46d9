// Grammar Spy on a small screen, reached as a linguist reaches it: a rule
// chosen in the development view's grammar tree, then Generate. Its six
// buttons read whole, on one line where the row has room and on two where
// it has not.
#include <string>
#include <QWidget>
#include <vector>

#include "tests/support/CaptionsFit.h"
#include "tests/support/LayoutFits.h"
#include "tests/views/Development/DevelopmentFlowFixture.h"
#include "tests/views/Development/GrammarTreeFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"

namespace {
namespace ZARN_UNITY_ID {

class GrammarSpySmallScreen : public DevelopmentFlowTest {};

TEST_F(GrammarSpySmallScreen, EveryButtonCaptionReadsWhole)
{
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        AfxSetMonitorSize(width, height);
        CSystemDevelopmentView* view = OpenOnVerse(1);
        ASSERT_NE(view, nullptr);
        // The demo's subject agreement rule: feature copying, verbs, group 1, rule 1.
        view->BuildGrammarTree();
        CTreeCtrl& tree = view->m_grammarTree;
        HTREEITEM synthesis = tree.GetNextSiblingItem(tree.GetRootItem());
        ASSERT_EQ(tree.GetItemText(synthesis), CString(u"Synthesizing Grammar"));
        HTREEITEM copying = Child(tree, synthesis, u"Feature Copying and Setting Rules");
        ASSERT_NE(copying, nullptr);
        ExpandItem(*view, copying);
        HTREEITEM verbs = Child(tree, copying, u"Verbs");
        ASSERT_NE(verbs, nullptr);
        ExpandItem(*view, verbs);
        HTREEITEM group = tree.GetChildItem(verbs);
        ASSERT_NE(group, nullptr);
        ExpandItem(*view, group);
        ClickItem(tree, tree.GetChildItem(group));
        ASSERT_EQ(view->m_breakpoint.ruleType, 1);

        int steps = 0;
        bool offered = false;
        m_script.OnDialog(IDD_GRAMMAR_SPY, [&](CDialog& d) {
            auto& spy = static_cast<CBreakPointStructuralDlg&>(d);
            ++steps;
            EXPECT_EQ(spy.DialogWidthUsed, width - 200);
            for (const std::string& cut : CaptionsThatDoNotFit(spy))
                ADD_FAILURE() << "step " << steps << ": " << cut;
            for (const std::string& problem : LayoutProblems(spy, width, height))
                ADD_FAILURE() << "step " << steps << ": " << problem;
            // The three buttons of a step that offers no run-until take one
            // line each: the row has room for them.
            if (!spy.OfferRunUntilButtons) {
                QWidget* next = spy.GetDlgItem(IDOK)->GetWidget();
                EXPECT_LT(next->height(), 2 * next->fontMetrics().lineSpacing()) << "step " << steps;
            }
            // Once the run-until buttons have shown, the run finishes.
            offered = offered || spy.OfferRunUntilButtons;
            CTestScript::Click(spy, offered ? IDCANCEL : IDOK);
        });
        CTestScript::Click(*view, IDC_DV_GENERATE);
        EXPECT_TRUE(offered);
        EXPECT_GT(steps, 1);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
