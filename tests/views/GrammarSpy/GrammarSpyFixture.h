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
    // Runs `dlg` and closes it at once with "Execute Next Step".
    INT_PTR RunAndClose(CBreakPointStructuralDlg& dlg)
    {
        return Run(dlg, [](CBreakPointStructuralDlg& d) { CTestScript::Click(d, IDOK); });
    }
    // A window's rectangle in the dialog's client coordinates.
    static CRect ChildRect(CBreakPointStructuralDlg& dlg, CWnd& child)
    {
        CRect rect;
        child.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        return rect;
    }
    static CRect ChildRect(CBreakPointStructuralDlg& dlg, UINT id)
    {
        CWnd* child = dlg.GetDlgItem(id);
        return child ? ChildRect(dlg, *child) : CRect();
    }
    static CString ItemText(CBreakPointStructuralDlg& dlg, UINT id)
    {
        CString text;
        if (CWnd* child = dlg.GetDlgItem(id))
            child->GetWindowText(text);
        return text;
    }
    static BOOL ItemVisible(CBreakPointStructuralDlg& dlg, UINT id)
    {
        CWnd* child = dlg.GetDlgItem(id);
        return child && child->IsWindowVisible();
    }
    static CString Lines(std::initializer_list<CString> lines)
    {
        CString text;
        for (const CString& line : lines) {
            if (!text.IsEmpty())
                text += u"\r\n";
            text += line;
        }
        return text;
    }
};
