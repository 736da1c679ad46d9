#include "views/GenerateText/RuleCountDlg.h"

#include "document/QM1Doc.h"

BEGIN_MESSAGE_MAP(CRuleCountDlg, CDialog)
    ON_BN_CLICKED(IDC_CLEAR_RULE_COUNT, &CRuleCountDlg::OnClearTable)
END_MESSAGE_MAP()

CRuleCountDlg::CRuleCountDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CRuleCountDlg::~CRuleCountDlg() = default;

void CRuleCountDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULE_COUNT_GRID, Grid);
}

BOOL CRuleCountDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CRuleCountDlg::OnClearTable() {}
