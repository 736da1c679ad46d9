/*
 * Asks one of three two-way questions with a pair of radio buttons. The base initialisation shows
 * the caller's choice, clicks update it, and OK copies it to the result, so a cancelled dialog
 * leaves the result as it was.
 */
#include "shared/RadioOptionsDlg.h"

#include "shared/CaptionWidth.h"

CRadioOptionsDlg::CRadioOptionsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CRadioOptionsDlg, CDialog)
    ON_BN_CLICKED(IDC_OPTION_FIRST, &CRadioOptionsDlg::OnOption)
    ON_BN_CLICKED(IDC_OPTION_SECOND, &CRadioOptionsDlg::OnOption)
END_MESSAGE_MAP()

void CRadioOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Moves the zero-based position of the checked button in its group, in either direction.
    DDX_Radio(pDX, IDC_OPTION_FIRST, m_nChoice);
}

BOOL CRadioOptionsDlg::OnInitDialog()
{
    CenterWindow();
    CDialog::OnInitDialog();
    // Mode 1 and any mode other than 2 and 3 keep the template's texts.
    if (m_nMode == 2) {
        SetWindowText(u"Do you want to Export or Import the References?");
        SetDlgItemText(IDC_OPTION_FIRST, u"Export the References to a File");
        SetDlgItemText(IDC_OPTION_SECOND, u"Import the References from a File");
    } else if (m_nMode == 3) {
        SetWindowText(u"What do you want to do with the old verses that have differences?");
        SetDlgItemText(IDC_OPTION_FIRST, u"Delete the old verses that have differences");
        SetDlgItemText(IDC_OPTION_SECOND, u"Save the old verses and Append the new verses to them");
    }
    // Has to follow the mode's texts, because the width is measured from the caption now set.
    ShowWholeCaption();
    return TRUE;
}

void CRadioOptionsDlg::ShowWholeCaption()
{
    CString caption;
    GetWindowText(caption);
    CRect before;
    GetClientRect(&before);
    if (!WidenToCaption(*this, caption))
        return;
    // The buttons stay centred under the wider title.
    CRect after;
    GetClientRect(&after);
    // Half of the growth keeps the buttons centred: a client area 60 pixels wider moves them right
    // by 30.
    const int shift = (after.Width() - before.Width()) / 2;
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* button = GetDlgItem(id);
        if (!button)
            continue;
        CRect place;
        button->GetWindowRect(&place);
        // MoveWindow on a child takes the parent's client coordinates, but GetWindowRect gives
        // screen ones.
        ScreenToClient(&place);
        button->MoveWindow(place.left + shift, place.top, place.Width(), place.Height());
    }
    // The window was centred at its old width, so it is centred again.
    CenterWindow();
}

void CRadioOptionsDlg::OnOption()
{
    UpdateData(TRUE);
}

void CRadioOptionsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_nResult = m_nChoice;
    EndDialog(IDOK);
}
