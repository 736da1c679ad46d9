#include "views/GenerateText/TLSentenceDlg.h"

#include "document/QM1Doc.h"

BEGIN_MESSAGE_MAP(CTLSentenceDlg, CDialog)
    ON_BN_CLICKED(IDC_SHOW_ANNOTATED, &CTLSentenceDlg::OnShowAnnotatedTargetText)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CTLSentenceDlg::CTLSentenceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CTLSentenceDlg::~CTLSentenceDlg() = default;

void CTLSentenceDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CTLSentenceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CTLSentenceDlg::OnOK() { CDialog::OnOK(); }
void CTLSentenceDlg::OnShowAnnotatedTargetText() {}
void CTLSentenceDlg::OnVScroll(UINT, UINT, CScrollBar*) {}
void CTLSentenceDlg::HighlightDifference() {}
void CTLSentenceDlg::UpdateAudienceLabels() {}
void CTLSentenceDlg::ApplyMarkFormat(int, int) {}
