/*
 * Copies the two boxes into the public members when the user presses OK.
 */
#include "shared/ConceptGlossPrompt.h"

CConceptGlossPrompt::CConceptGlossPrompt(CWnd* pParent) : CDialog(IDD, pParent) {}

void CConceptGlossPrompt::OnOK()
{
    // The boxes are read first, because the base call ends the dialog.
    GetDlgItemText(IDC_CONCEPT_GLOSS, Gloss);
    GetDlgItemText(IDC_CONCEPT_COMMENT, Comment);
    CDialog::OnOK();
}
