#pragma once
// The start view (view 1): one large picture on white. Its initial update
// also fits the main menu to the edition that runs.
#include "app/StaticPicCtrl.h"
#include "platform/ui.h"

class CQM1Doc;

class CQM1View : public CFormView {
    DECLARE_DYNCREATE(CQM1View)
public:
    ~CQM1View() override;

    CQM1Doc* GetDocument() const;
    void OnInitialUpdate() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Control 1459.
    CStaticPicCtrl Picture;
    // The white of the view's background, made by the initial update.
    CBrush BackgroundBrush;

protected:
    CQM1View();
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
