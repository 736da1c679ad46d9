// "Feature Adjustment Rules" opened from the Lexical Rules dialog's tree:
// the real window, with the dialog as its owner, which destroys it when
// it closes.
#include <gtest/gtest.h>

#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/GrammarBuilderHideFeaturesDlg.h"
#include "tests/views/LexicalRules/LexicalRulesEditingFixture.h"
#include "views/LexicalRules/RuleTreeItemData.h"

namespace {
namespace ZARN_UNITY_ID {

class FeatureAdjustmentFromLexicalRulesTest : public LexicalRulesEditingTest {
protected:
    void SetUp() override
    {
        LexicalRulesEditingTest::SetUp();
        RegisterFeatureAdjustmentWindows();
    }
    void TearDown() override
    {
        LexicalRulesEditingTest::TearDown();
        CWindowOpeners::Unregister(OpenerWindow::HideFeatures);
        CWindowOpeners::Unregister(OpenerWindow::SpeechStyles);
    }
};

TEST_F(FeatureAdjustmentFromLexicalRulesTest, TheTreeItemOpensTheDialogAndCloseHandsItBack)
{
    OpenEmpty(6);
    const HTREEITEM item = Add(u"Feature Adjustment Rules", GrammarTreeItemData::Make(20, 0, 0, 0));
    DoubleClick(item);
    ASSERT_TRUE(m_dlg->m_pFeatureAdjustmentDlg);
    ASSERT_TRUE(m_dlg->m_pFeatureAdjustmentDlg->HasWindow());
    auto* d = dynamic_cast<CGrammarBuilderHideFeaturesDlg*>(m_dlg->m_pFeatureAdjustmentDlg->Window());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_pDoc, m_doc.get());
    EXPECT_EQ(d->m_mode, FeatureAdjustmentHide);
    EXPECT_GT(d->m_grid.GetRows().GetCount(), 0);

    // A second double click leaves the open window as it is.
    CTestScript::Click(*d, IDC_FA_COLLAPSE_VALUES);
    DoubleClick(item);
    EXPECT_EQ(d->m_mode, FeatureAdjustmentCollapse);

    CTestScript::Click(*d, IDCANCEL);
    QApplication::processEvents();
    EXPECT_FALSE(m_dlg->m_pFeatureAdjustmentDlg->HasWindow());
    EXPECT_EQ(Tree().GetItemText(item), CString(u"Feature Adjustment Rules"));
    EXPECT_TRUE(m_script.MessageTexts().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
