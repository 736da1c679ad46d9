/*
 * Lets the user pick a book from a list in fixed order and turns the list index into a book number
 * on OK.
 */
#include "docshared/ReferenceBookDlg.h"

#include "document/ReferenceUtils.h"

CReferenceBookDlg::CReferenceBookDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CReferenceBookDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_REFERENCE_BOOK, &CReferenceBookDlg::OnSelchangeBook)
END_MESSAGE_MAP()

void CReferenceBookDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_REFERENCE_BOOK, BookIndex);
}

BOOL CReferenceBookDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_REFERENCE_BOOK));
    list->ResetContent();
    // The Bible's own order, not sorted.
    for (int book = 1; book <= 66; ++book)
        list->AddString(CReferenceUtils::GetBookName(book, 4, Document));
    // The list opens on the first book; a Book set by the caller is not looked at.
    BookIndex = 0;
    list->SetCurSel(0);
    return TRUE;
}

void CReferenceBookDlg::OnSelchangeBook()
{
    UpdateData(TRUE);
}

void CReferenceBookDlg::OnOK()
{
    UpdateData(TRUE);
    // Index 0 is book 1 and index 65 is book 66, which holds only while the list stays unsorted.
    Book = BookIndex + 1;
    EndDialog(IDOK);
}
