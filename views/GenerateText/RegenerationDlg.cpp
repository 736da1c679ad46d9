#include "views/GenerateText/RegenerationDlg.h"

#include "document/QM1Doc.h"

BEGIN_MESSAGE_MAP(CRegenerationDlg, CDialog)
    ON_BN_CLICKED(IDC_REGENERATE, &CRegenerationDlg::OnRegenerate)
    ON_BN_CLICKED(IDOK, &CRegenerationDlg::OnClose)
    ON_BN_CLICKED(IDC_SAVE_VERSE, &CRegenerationDlg::OnSaveVerse)
END_MESSAGE_MAP()

CRegenerationDlg::CRegenerationDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CRegenerationDlg::~CRegenerationDlg() = default;

void CRegenerationDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CRegenerationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CRegenerationDlg::OnRegenerate() {}
void CRegenerationDlg::OnClose() { EndDialog(IDOK); }
void CRegenerationDlg::OnSaveVerse() {}
void CRegenerationDlg::ShowRuleProgress(int, int, int, int) {}
void CRegenerationDlg::ShowSavedTexts() {}
void CRegenerationDlg::SetPlainSavedTextFormat() {}
