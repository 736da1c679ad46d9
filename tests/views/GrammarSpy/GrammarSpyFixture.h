#pragma once
// The demo project open, and Grammar Spy run modally on one step whose
// dialog the test inspects (and closes) from a scripted handler.
#include <functional>

#include "tests/support/MainFrameFixture.h"
#include "views/GrammarSpy/BreakPointStructuralDlg.h"

class GrammarSpyTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        OpenWithCommand(0);
    }
    // Runs `dlg` modally; `inspect` sees it initialised and presses a button.
    INT_PTR Run(CBreakPointStructuralDlg& dlg, std::function<void(CBreakPointStructuralDlg&)> inspect)
    {
        dlg.Document = m_doc.get();
        m_script.OnDialogOnce(IDD_GRAMMAR_SPY, [&](CDialog& d) { inspect(static_cast<CBreakPointStructuralDlg&>(d)); });
        return dlg.DoModal();
    }
};
