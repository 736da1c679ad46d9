#pragma once
// CTranslationSetupDlg: the modeless Generation Setup dialog (template 173)
// of the Generate Text view; it posts WM_USER+19 to the view when it closes.
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

class CTranslationSetupDlg : public CDialog {
public:
    explicit CTranslationSetupDlg(CWnd* pParent = nullptr);
    ~CTranslationSetupDlg() override;

    CQM1Doc* Document = nullptr;
    // setup: add the dialog's members here.
};
