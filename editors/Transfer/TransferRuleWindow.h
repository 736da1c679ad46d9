#pragma once
// The transfer rule editor behind OpenerWindow::RestructuringRule: every
// structure-to-structure rule kind (In.kind), modeless from the views
// (WM_USER+5 on closing) and modal from the pickers.
#include <memory>

#include "openers/WindowOpeners.h"

class CRestructuringRuleDlg;

class CTransferRuleWindow : public COpenedWindow {
public:
    CTransferRuleWindow();
    ~CTransferRuleWindow() override;
    BOOL Create(CWnd* owner) override;
    INT_PTR DoModal(CWnd* parent) override;
    CWnd* Window() override;
    void CollectResults() override;
    // The editor of the last opening (tests reach its members).
    CRestructuringRuleDlg* Editor() { return m_dialog.get(); }

private:
    void SetUp(CRestructuringRuleDlg& dialog);
    void Collect(CRestructuringRuleDlg& dialog);
    std::unique_ptr<CRestructuringRuleDlg> m_dialog;
};

void RegisterTransferRuleTemplates();
// The editor's template and its opener key; called from RegisterOpenerWindows.
void RegisterTransferRuleEditors();
