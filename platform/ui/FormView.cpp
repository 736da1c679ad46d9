#include "platform/ui/FormView.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/TemplateBuilder.h"
#include "platform/ui/qt/WindowData.h"
#include "platform/ui/qt/WindowWidget.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

IMPLEMENT_DYNAMIC(CFormView, CView)

namespace {
// The scrolling container shows and hides with the form it holds.
class FollowVisibility : public QObject {
public:
    FollowVisibility(QWidget* form, QWidget* container) : QObject(form), m_container(container) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ShowToParent)
            m_container->show();
        else if (e->type() == QEvent::HideToParent)
            m_container->hide();
        return false;
    }

private:
    QWidget* m_container;
};
}  // namespace

CFormView::CFormView(UINT nIDTemplate) : m_nIDHelp(nIDTemplate) {}

BOOL CFormView::Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
    void* pContext)
{
    const DialogTemplate* tmpl = AfxFindTemplate(m_nIDHelp);
    QWidget* parent = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    if (!tmpl || m_hWnd || !parent)
        return FALSE;
    auto* context = static_cast<CCreateContext*>(pContext);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);

    // The form sits in a scrolling container that the frame places; the
    // form never gets smaller than its template.
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    auto* w = new AfxWindowWidget;
    const CRect size = tmpl->ToPixels(CRect(0, 0, tmpl->cx, tmpl->cy));
    w->setMinimumSize(size.Width(), size.Height());
    const DWORD style = (dwStyle | WS_CHILD) & ~WS_POPUP;
    WindowData* d = AfxWindowData(AfxRegisterWindow(w, static_cast<int>(nID), style, 0, CtlClass::Custom));
    d->ownWidget = true;
    d->text = tmpl->caption;
    Attach(AfxHandle(w));
    m_bOwnsWidget = TRUE;
    AfxBuildTemplateControls(w, *tmpl);
    area->setWidget(w);
    w->installEventFilter(new FollowVisibility(w, area));
    SetOuterWidget(area);
    if (SendMessage(WM_CREATE, 0, 0) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (!m_hWnd)
        return FALSE;
    w->setVisible((dwStyle & WS_VISIBLE) != 0);
    area->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*) {}

CSize CFormView::GetTotalSize() const
{
    const DialogTemplate* tmpl = AfxFindTemplate(m_nIDHelp);
    if (!tmpl)
        return CSize(0, 0);
    const CRect size = tmpl->ToPixels(CRect(0, 0, tmpl->cx, tmpl->cy));
    return CSize(size.Width(), size.Height());
}

CPoint CFormView::GetScrollPosition() const
{
    auto* area = qobject_cast<QScrollArea*>(GetOuterWidget());
    if (!area)
        return CPoint(0, 0);
    return CPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

void CFormView::ScrollToPosition(POINT pt)
{
    if (auto* area = qobject_cast<QScrollArea*>(GetOuterWidget())) {
        area->horizontalScrollBar()->setValue(pt.x);
        area->verticalScrollBar()->setValue(pt.y);
    }
}
