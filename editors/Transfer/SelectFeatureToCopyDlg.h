#pragma once
// CSelectFeatureToCopyDlg: "Select Features to Copy" (264), the features of a
// category (source ones first, then target ones, the spare ones left out)
// with a check column; after OK, the marked names, each followed by ",".
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

inline constexpr UINT IDD_SELECT_FEATURE_TO_COPY = 264;

class CSelectFeatureToCopyDlg : public CDialog {
public:
    explicit CSelectFeatureToCopyDlg(CWnd* parent = nullptr);

    CDatatbl FeatureGrid;
    int Category = 0;
    CQM1Doc* Document = nullptr;
    CString SelectedFeatures;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
};

void RegisterSelectFeatureToCopyTemplate();
