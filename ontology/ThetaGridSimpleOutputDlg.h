#pragma once
// CThetaGridAdjustmentSimpleOutputDlg: "Theta Grid Adjustment Rule - Simple
// Output" (template 375). The transfer rule editor asks here for a theta-grid
// adjustment rule's output in a simple form: each argument's grammatical
// relation and adposition (mode 1), or a complement clause's complementizer,
// raising, subject realization and verb form (mode 2); OK hands back Result.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

class CQM1Doc;

class CThetaGridAdjustmentSimpleOutputDlg : public CDialog {
public:
    enum { IDD = 375 };
    static constexpr int IDC_GRID = 1965;
    static constexpr int IDC_FEATURE_SET = 1010;

    explicit CThetaGridAdjustmentSimpleOutputDlg(CWnd* pParent = nullptr);
    ~CThetaGridAdjustmentSimpleOutputDlg() override;

    int Mode = 1;
    CString RoleList;
    CString Result;
    CQM1Doc* Document = nullptr;
    CDatatbl Grid;
    CString TargetFontName;
    BOOL SubjectRaised = FALSE;
    CFont ArialFont;
    CFont TargetFont;

    void FillGrid();
    // The grid's events, as the person's clicks reach them.
    void OnClickGrid(short button, long row, long column, long shift, long* cancel);
    void OnDrawCell(short part, long row, long column, long* handled);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnFeatureSet();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CString PickListValue(int mode);
    CString AdpositionStem(const CString& id);
};
