#pragma once
// CPromptDlg: the "Attention" Yes/No prompt. Kind 1 reminds a rule editor's
// user to add grammar topics; its check box "Don't show this prompt again."
// switches the reminder off (or on again) in the project at every click.
// DoModal gives IDOK for "Yes", IDCANCEL for "No".
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

class CPromptDlg : public CDialog {
public:
    enum { IDD = IDD_PROMPT };

    explicit CPromptDlg(CWnd* pParent = nullptr);

    BOOL m_bDontShowAgain = FALSE;  // the check box
    int m_nMode = 0;                // the prompt kind, set by the caller
    CQM1Doc* m_pDoc = nullptr;      // set by the caller

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnDontShowAgain();
    DECLARE_MESSAGE_MAP()
};
