/*
 * Ties a window to a document: Create registers the view with the context's document before making
 * the window, and the destructor takes the view off again. OnPaint hands a paint device to OnDraw,
 * while the base OnUpdate only invalidates, so drawing waits for the next paint. When the window
 * is gone, PostNcDestroy deletes the object, so a view must be allocated with new.
 */
#include "platform/ui/View.h"

#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PaintDC.h"

#include <QPointer>
#include <QWidget>

struct CView::Outer {
    QPointer<QWidget> widget;
};

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::HandleInitialUpdate)
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnDestroy()
{
    // The frame must not keep a view that is going.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

BOOL CView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nID, void* pContext)
{
    auto* context = static_cast<CCreateContext*>(pContext);
    // The view joins the document before its window exists, so the failure branch below has to
    // undo it.
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    if (!CWnd::Create(lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext)) {
        if (m_pDocument)
            m_pDocument->RemoveView(this);
        return FALSE;
    }
    return TRUE;
}

LRESULT CView::HandleInitialUpdate(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // The view takes the focus unless it already holds it.
    if (bActivate && m_hWnd) {
        CWnd* focus = GetFocus();
        // Focus on a child, such as an edit field in the view, stays where it is.
        if (focus != this && !IsChild(focus))
            SetFocus();
    }
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

QWidget* CView::GetOuterWidget() const
{
    if (m_outer && m_outer->widget)
        return m_outer->widget;
    return GetWidget();
}

void CView::SetOuterWidget(QWidget* outer)
{
    if (!m_outer)
        m_outer = std::make_unique<Outer>();
    m_outer->widget = outer;
}

void CView::PostNcDestroy()
{
    // The QPointer is null if Qt has already destroyed the container. deleteLater keeps the widget
    // alive until its deferred delete event is handled.
    if (m_outer && m_outer->widget) {
        m_outer->widget->hide();
        m_outer->widget->deleteLater();
    }
    CWnd::PostNcDestroy();
    // No member may be touched after this.
    delete this;
}

BOOL CView::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
