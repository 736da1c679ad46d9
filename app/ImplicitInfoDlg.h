#pragma once
// CImplicitInfoDlg: which kinds of implicit information generated text
// includes. It opens with the current audience's option digits and stores
// the choice as the project setting ImplicitInfo ("1"/"0" for each kind).
#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

class CImplicitInfoDlg : public CDialog {
public:
    enum { IDD = IDD_IMPLICIT_INFO };

    explicit CImplicitInfoDlg(CWnd* pParent = nullptr);

    CQM1Doc* Document = nullptr;  // set by the opener

    // In digit order 1-6 of the option text.
    BOOL CulturalInfo = FALSE;
    BOOL SituationalInfo = FALSE;
    BOOL HistoricalInfo = FALSE;
    BOOL GeographicalNames = FALSE;
    BOOL BackgroundInfo = FALSE;
    BOOL Subactions = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
