/*
 * Exchanges one edit box's text with LanguageName and puts the focus there at opening.
 */
#include "app/NewTLName.h"

CNewTLName::CNewTLName(CWnd* pParent) : CDialog(IDD, pParent) {}

void CNewTLName::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_TL_NAME, LanguageName);
    // Must come straight after the DDX call for its control.
    DDV_MaxChars(pDX, LanguageName, 80);
}

BOOL CNewTLName::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* name = GetDlgItem(IDC_NEW_TL_NAME))
        name->SetFocus();
    return FALSE;  // the focus is set
}
