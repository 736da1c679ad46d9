#pragma once
// The demo project open, and the Lexical Rules dialog made as a view makes
// its embedded one (modeless), in a given mode.
#include <memory>

#include "tests/support/MainFrameFixture.h"
#include "views/LexicalRules/LexicalRulesDlg.h"

class LexicalRulesTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
    }
    void TearDown() override
    {
        if (m_dlg && m_dlg->GetSafeHwnd())
            m_dlg->DestroyWindow();
        m_dlg.reset();
        MainViewTest::TearDown();
    }
    // The dialog's window made for `mode` (and `category` in modes 1, 2 and 7).
    CLexicalRulesDlg& OpenDialog(int mode, int category = 0)
    {
        m_dlg = std::make_unique<CLexicalRulesDlg>(static_cast<CFormView*>(nullptr));
        m_dlg->m_pDoc = m_doc.get();
        m_dlg->m_nMode = mode;
        m_dlg->m_nCategory = category;
        EXPECT_TRUE(m_dlg->Create());
        QApplication::processEvents();
        return *m_dlg;
    }
    CTreeCtrl& Tree() { return m_dlg->m_RuleTree; }

    std::unique_ptr<CLexicalRulesDlg> m_dlg;
};
