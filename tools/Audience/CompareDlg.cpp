/*
 * Shows a comparison text read-only and reports which of three buttons was pressed. Owner decides
 * how: the constructor sets it for the modeless form only, and each handler then posts a message
 * and leaves the window open, or else ends the modal loop.
 */
#include "tools/Audience/CompareDlg.h"

// A modeless dialog needs a non-null owner, because the handlers take a null Owner to mean the
// modal form.
CCompareDlg::CCompareDlg(CWnd* owner, bool modeless) : CDialog(IDD_COMPARE, modeless ? nullptr : owner)
{
    if (modeless)
        Owner = owner;
}

BEGIN_MESSAGE_MAP(CCompareDlg, CDialog)
    ON_BN_CLICKED(IDC_COMPARE_DONT_RECONCILE, &CCompareDlg::OnDontReconcile)
END_MESSAGE_MAP()

BOOL CCompareDlg::Create() { return CDialog::Create(IDD_COMPARE, AfxGetMainWnd()); }

void CCompareDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COMPARE_TEXT, Text);
    DDV_MaxChars(pDX, Text, 10000);
}

BOOL CCompareDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    MoveWindow(220, 30, 634, 132);
    return TRUE;
}

void CCompareDlg::OnOK()
{
    // Posting lets this handler return before the owner acts on the message and destroys the
    // dialog.
    if (Owner)
        Owner->PostMessage(WM_COMPARISON_DETAILS, 1, 0);
    else
        EndDialog(IDOK);
}

void CCompareDlg::OnDontReconcile()
{
    // The 0 stays distinct from IDOK (1) and IDCANCEL (2), so both forms report the same three
    // numbers.
    if (Owner)
        Owner->PostMessage(WM_COMPARISON_DETAILS, 0, 0);
    else
        EndDialog(0);
}

void CCompareDlg::OnCancel()
{
    if (Owner)
        Owner->PostMessage(WM_COMPARISON_DETAILS, 2, 0);
    else
        EndDialog(IDCANCEL);
}

void RegisterCompareTemplate()
{
    AfxRegisterTemplate({.id = IDD_COMPARE,
        .caption = u"Comparison Details",
        .cx = 417,
        .cy = 69,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::EditText(IDC_COMPARE_TEXT, 7, 7, 403, 36,
                         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP),
            rc::DefPushButton(u"Reconcile Base with New", IDOK, 7, 48, 120, 14),
            rc::PushButton(u"Don't reconcile Base with New", IDC_COMPARE_DONT_RECONCILE, 135, 48, 130, 14),
            rc::PushButton(u"Cancel", IDCANCEL, 360, 48, 50, 14),
        }});
}
