#pragma once
// CFormView: a view built from a dialog template, its controls laid out as
// the template says. When the frame's client area is smaller than the
// template, the form scrolls; when larger, the form fills it.
#include "platform/ui/View.h"

constexpr int MM_TEXT = 1;

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
        CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

    // Fills the controls from the members (UpdateData(FALSE)), then the view's own update.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // Activated, the form gives the focus to its first control (unless a
    // control of its own has it).
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    UINT GetTemplateID() const { return m_nIDHelp; }
    // The form's size in pixels, and the position scrolled to. The form
    // scrolls over the controls it shows (it follows them as they move, show
    // and hide), unless the view sets the size itself.
    CSize GetTotalSize() const;
    void SetScrollSizes(int nMapMode, SIZE sizeTotal);
    // The right and bottom edges of the controls the form shows: the size to
    // scroll over when the form has placed them itself.
    CSize GetControlsExtent() const;
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT pt);

protected:
    explicit CFormView(UINT nIDTemplate);
    // The background: the brush that WM_CTLCOLORDLG (OnCtlColor with
    // CTLCOLOR_DLG) gives, else the window colour. Static controls ask
    // WM_CTLCOLORSTATIC for their text colour and, unless the handler sets
    // TRANSPARENT, their background (the handler's background colour).
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    UINT m_nIDHelp = 0;  // the template id
    CSize m_totalSize{0, 0};  // set by SetScrollSizes
};
