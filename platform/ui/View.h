#pragma once
// CView: a child window of a frame that shows a document. The frame creates
// it by run-time class with a CCreateContext naming the document, runs its
// OnInitialUpdate, and destroys it (the view deletes itself) when another
// view takes its place.
#include "platform/ui/CreateContext.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Wnd.h"

#include <memory>

class CDocument;
class CObject;

// Sent by the frame to its views: run OnInitialUpdate.
inline constexpr UINT WM_INITIALUPDATE = 0x0364;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // pContext is a CCreateContext*; its document gets the view.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
        CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;

    // Once, after the frame has created the view: OnUpdate.
    virtual void OnInitialUpdate();
    // The document changed: repaints the view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The view becomes (bActivate TRUE) or stops being the frame's active
    // view, or its frame is activated again.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnDraw(CDC* pDC) = 0;

    // The view's own map, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The widget the frame places in its client area (a scrolling container
    // for a form view, else the view's own widget).
    QWidget* GetOuterWidget() const;

    // For classes that override it to keep the defaults: the layer's windows
    // take their styles from Create, and this is not called.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

protected:
    CView();
    // A view's object goes with its window.
    void PostNcDestroy() override;
    afx_msg void OnDestroy();
    // Draws through OnDraw.
    afx_msg void OnPaint();
    LRESULT HandleInitialUpdate(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;
    // Sets the scrolling container that holds the view's widget.
    void SetOuterWidget(QWidget* outer);

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
    struct Outer;
    std::unique_ptr<Outer> m_outer;
};
