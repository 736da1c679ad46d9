// The dialog opens in each mode.
#include "tests/views/LexicalRules/LexicalRulesFixture.h"

TEST_F(LexicalRulesTest, OpensAsAModelessWindow)
{
    CLexicalRulesDlg& dlg = OpenDialog(6);
    EXPECT_NE(dlg.GetSafeHwnd(), nullptr);
}
