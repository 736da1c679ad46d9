#pragma once
// CCompareDlg: "Comparison Details" (template 252): a difference between the
// base and the new analysis of a verse, and whether to reconcile them. The
// modeless form posts WM_USER+17 to its owner (wParam 1 reconcile, 0 don't,
// 2 Cancel) and leaves its destruction to the owner; the modal form ends
// with IDOK, 0 or IDCANCEL.
#include "platform/afx.h"
#include "platform/ui.h"

inline constexpr unsigned IDD_COMPARE = 252;
inline constexpr int IDC_COMPARE_TEXT = 1206;
inline constexpr int IDC_COMPARE_DONT_RECONCILE = 1454;
inline constexpr UINT WM_COMPARISON_DETAILS = WM_USER + 17;

class CCompareDlg : public CDialog {
public:
    // The modeless form reports to `owner`; the modal form has none.
    explicit CCompareDlg(CWnd* owner, bool modeless);
    CString Text;
    CWnd* Owner = nullptr;
    using CDialog::Create;
    BOOL Create();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnDontReconcile();
    DECLARE_MESSAGE_MAP()
};

void RegisterCompareTemplate();
