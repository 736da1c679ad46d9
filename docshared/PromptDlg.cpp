/*
 * Shows a Yes/No question chosen by m_nMode and stores its check box in the project at each click,
 * so that closing the dialog has nothing left to save.
 */
#include "docshared/PromptDlg.h"

#include "document/QM1Doc.h"

namespace {
// The flag key of the project setting PromptForGrammarRulesTopics.
constexpr int kPromptForGrammarRulesTopics = 3;
}  // namespace

CPromptDlg::CPromptDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BEGIN_MESSAGE_MAP(CPromptDlg, CDialog)
    ON_BN_CLICKED(IDC_DONT_SHOW_AGAIN, &CPromptDlg::OnDontShowAgain)
END_MESSAGE_MAP()

void CPromptDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // DDX_Check works with BST_ values in an int, so the BOOL is converted on the way in and out.
    int checked = m_bDontShowAgain ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, IDC_DONT_SHOW_AGAIN, checked);
    m_bDontShowAgain = checked == BST_CHECKED;
}

BOOL CPromptDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString text;
    if (m_nMode == 1)
        text = u"You haven't specified any grammar topics for this rule.  Would you like to do that now?";
    // Any kind other than 1 shows an empty prompt.
    SetDlgItemText(IDC_PROMPT_TEXT, text);
    // The box opens unchecked, whatever the caller had set.
    m_bDontShowAgain = FALSE;
    UpdateData(FALSE);
    return TRUE;
}

void CPromptDlg::OnDontShowAgain()
{
    UpdateData(TRUE);
    // Written at once, whether the prompt then ends with Yes or No.
    if (m_nMode == 1 && m_pDoc)
        m_pDoc->SetFlagProperty(kPromptForGrammarRulesTopics, m_bDontShowAgain ? 0 : 1);
}
