#pragma once
// CTranslationSetupFeaturesDlg: the "Hide Features" page (360) of the
// development setup sheet: digit 4 of DevelopmentSetup's view part (hide all
// the features) and the HideFeature flag of each source feature, which it
// stores at once.
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/FeatureValuesTip.h"
#include "shared/RichEdit3Ctrl.h"
#include "views/Development/TranslationSetupIds.h"

class CQM1Doc;

class CTranslationSetupFeaturesDlg : public CPropertyPage {
    DECLARE_DYNAMIC(CTranslationSetupFeaturesDlg)
public:
    enum { IDD = IDD_DS_FEATURES_PAGE };
    static constexpr int kTipWidth = 450;
    CTranslationSetupFeaturesDlg();
    ~CTranslationSetupFeaturesDlg() override;

    BOOL m_HideAll = FALSE;
    CDatatbl m_FeatureGrid;
    CString m_ViewSettings;
    CQM1Doc* m_pDocument = nullptr;
    BOOL m_TipShown = FALSE;
    CRichEdit3Ctrl m_Tip;
    CRect m_TipRect{0, 0, 0, 0};
    // The category code of each grid row: rows of two categories with the
    // same name still reach their own features.
    std::vector<int> m_RowCategories;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void FillFeatureGrid();
    void UpdateHideAllDigit();
    using WrappedTip = FeatureValuesTip;
    WrappedTip WrapTipText(const CString& text);
    void HideTip();
    // A feature's values text as the grid shows it: the names joined by ", ".
    static CString FormatValueNames(const CString& values);

    afx_msg void OnHideAllFeatures();
    void OnCellChangedGrid1675(long row, long column);
    void OnBeforeEditGrid1675(long row, long column, long* cancel);
    void OnMouseMoveGrid1675(short button, short shift, long x, long y);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
