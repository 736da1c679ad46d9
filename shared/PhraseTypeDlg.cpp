/*
 * Keeps one of five push buttons looking pressed and translates it to a phrase code. Each click
 * replaces the code, and OK closes the dialog only once there is one.
 */
#include "shared/PhraseTypeDlg.h"

namespace {

int PhraseCodeOf(UINT nID)
{
    switch (nID) {
    case IDC_NOUN_PHRASE:
        return 101;
    case IDC_VERB_PHRASE:
        return 102;
    case IDC_ADJECTIVE_PHRASE:
        return 103;
    case IDC_ADVERB_PHRASE:
        return 104;
    case IDC_NO_PHRASE:
        return 100;
    default:
        // 0 means no choice yet, which is why "no phrase" has its own code, 100.
        return 0;
    }
}

}  // namespace

CPhraseTypeDlg::CPhraseTypeDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CPhraseTypeDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_NOUN_PHRASE, IDC_NO_PHRASE, &CPhraseTypeDlg::OnPhraseButton)
END_MESSAGE_MAP()

void CPhraseTypeDlg::OnPhraseButton(UINT nID)
{
    m_nPhraseCode = PhraseCodeOf(nID);
    // The loop and the message map both rely on the five button ids being consecutive.
    for (int id = IDC_NOUN_PHRASE; id <= IDC_NO_PHRASE; ++id) {
        if (auto* button = static_cast<CButton*>(GetDlgItem(id)))
            button->SetState(FALSE);
    }
    if (auto* button = static_cast<CButton*>(GetDlgItem(static_cast<int>(nID))))
        button->SetState(TRUE);
}

void CPhraseTypeDlg::OnOK()
{
    if (m_nPhraseCode == 0) {
        AfxMessageBox(u"Please select a phrase type.");
        return;
    }
    CDialog::OnOK();
}
