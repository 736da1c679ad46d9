/*
 * Turns a string of option digits into six check boxes when the dialog opens, and the boxes back
 * into six digits on OK.
 */
#include "app/ImplicitInfoDlg.h"

#include "document/QM1Doc.h"

CImplicitInfoDlg::CImplicitInfoDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CImplicitInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CULTURAL_INFO, CulturalInfo);
    DDX_Check(pDX, IDC_SITUATIONAL_INFO, SituationalInfo);
    DDX_Check(pDX, IDC_HISTORICAL_INFO, HistoricalInfo);
    DDX_Check(pDX, IDC_GEOGRAPHICAL_NAMES, GeographicalNames);
    DDX_Check(pDX, IDC_BACKGROUND_INFO, BackgroundInfo);
    DDX_Check(pDX, IDC_SUBACTIONS, Subactions);
}

BOOL CImplicitInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BOOL* const kinds[] = {
        &CulturalInfo, &SituationalInfo, &HistoricalInfo, &GeographicalNames, &BackgroundInfo, &Subactions};
    const CString digits = Document ? Document->GetCurrentAudienceFlags() : CString();
    // A string that is empty or too short leaves the remaining boxes clear, as does any character
    // but 1: "101" ticks only the first and third.
    for (int n = 0; n < 6; ++n)
        *kinds[n] = n < digits.GetLength() && digits[n] == u'1';
    UpdateData(FALSE);
    return TRUE;
}

void CImplicitInfoDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Must keep the order of the pointers in OnInitDialog, since only its position in the string
    // tells which kind a digit belongs to.
    const BOOL kinds[] = {CulturalInfo, SituationalInfo, HistoricalInfo, GeographicalNames, BackgroundInfo, Subactions};
    CString digits;
    for (BOOL kind : kinds)
        digits += kind ? u"1" : u"0";
    if (Document)
        Document->SetImplicitInfo(digits);
    EndDialog(IDOK);
}
