#include "platform/ui/FormView.h"

#include "platform/ui/Brush.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/GdiData.h"
#include "platform/ui/qt/TemplateBuilder.h"
#include "platform/ui/qt/WindowData.h"
#include "platform/ui/qt/WindowWidget.h"

#include <QChildEvent>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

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

// Before a static control paints, its parent's OnCtlColor gives its colours.
class StaticColours : public QObject {
public:
    StaticColours(QWidget* label, HWND form) : QObject(label), m_label(label), m_form(form) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        const HWND self = AfxHandle(m_label);
        CWnd* form = CWnd::FromHandlePermanent(m_form);  // gone first when the view goes
        if (!IsWindow(self) || !form)
            return false;
        CDC dc;
        const auto brush = reinterpret_cast<HBRUSH>(form->SendMessage(
            WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(self)));
        QPalette palette = m_label->palette();
        bool fill = false;
        if (brush) {
            palette.setColor(QPalette::WindowText, AfxQtColor(dc.GetTextColor()));
            if (dc.GetBkMode() != TRANSPARENT) {
                LOGBRUSH lb;
                if (CBrush* b = CBrush::FromHandle(brush); b && b->GetLogBrush(&lb))
                    palette.setColor(QPalette::Window, AfxQtColor(lb.lbColor));
                else
                    palette.setColor(QPalette::Window, AfxQtColor(dc.GetBkColor()));
                fill = true;
            }
        } else {
            palette = QPalette();
        }
        // Only a change is applied, so that applying it paints no more.
        if (palette != m_label->palette())
            m_label->setPalette(palette);
        if (fill != m_label->autoFillBackground())
            m_label->setAutoFillBackground(fill);
        return false;
    }

private:
    QWidget* m_label;
    HWND m_form;
};

// The right and bottom edges of the controls a form shows.
QSize ControlsExtent(QWidget* form)
{
    QSize extent(0, 0);
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!CWnd::FromWidget(child) || !child->isVisibleTo(form))
            continue;
        const QRect r = child->geometry();
        extent = extent.expandedTo(QSize(r.x() + r.width(), r.y() + r.height()));
    }
    return extent;
}

// Most forms place their controls for the screen, away from where the
// template put them: the form then scrolls over the controls it shows and
// no further, never onto the blank rest of its template. It follows every
// move, resize, show and hide of its controls, once the event queue is empty
// again, until the view sets its scroll sizes itself.
// When the window around it changes size the form first takes the window's
// size, so that a view that fits its controls to its size (a grid filling
// it) fits them to the new size; only then is the form held at what those
// controls need. Held at the old extent, the form would shrink by no more
// than the view's margin on each pass.
class FollowControls : public QObject {
public:
    FollowControls(QWidget* form, QWidget* container) : QObject(form), m_form(form), m_container(container)
    {
        setObjectName(Name);
        for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(this);
        container->installEventFilter(this);
    }
    static constexpr const char* Name = "zarnFollowControls";
    static void Stop(QWidget* form)
    {
        if (QObject* follow = form->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
            static_cast<FollowControls*>(follow)->m_stopped = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (m_stopped)
            return false;
        if (watched == m_container) {
            if (e->type() == QEvent::Resize) {
                m_form->setMinimumSize(0, 0);
                Schedule();
            }
            return false;
        }
        if (watched == m_form) {
            if (e->type() == QEvent::ChildAdded) {
                if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) {
                    child->installEventFilter(this);
                    Schedule();
                }
            } else if (e->type() == QEvent::ChildRemoved) {
                Schedule();
            }
            return false;
        }
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            Schedule();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(this, [this] {
            m_scheduled = false;
            if (!m_stopped)
                m_form->setMinimumSize(ControlsExtent(m_form));
        }, Qt::QueuedConnection);
    }

    QWidget* m_form;
    QWidget* m_container;
    bool m_scheduled = false;
    bool m_stopped = false;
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
    for (QWidget* child : AfxRegisteredDescendants(w))
        if (WindowData* cd = AfxWindowData(child); cd && cd->cls == CtlClass::Static)
            child->installEventFilter(new StaticColours(child, m_hWnd));
    area->setWidget(w);
    w->installEventFilter(new FollowVisibility(w, area));
    w->installEventFilter(new FollowControls(w, area));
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

void CFormView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (!bActivate || !m_hWnd)
        return;
    CWnd* focus = GetFocus();
    if (focus && IsChild(focus))
        return;
    // The control that had the focus when the window was last active (or
    // that a click into the inactive window gave it) gets it back, as the
    // dialog manager restores it: while the window is being activated the
    // focus is nowhere yet, and the window names the control it will give
    // it to. Only a view without one starts at its first control.
    QWidget* form = GetWidget();
    QWidget* last = form ? form->window()->focusWidget() : nullptr;
    if (last && form->isAncestorOf(last) && last->isVisible() && last->isEnabled()) {
        last->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    if (CWnd* first = GetNextDlgTabItem(nullptr))
        first->SetFocus();
    else
        SetFocus();
}

BOOL CFormView::OnEraseBkgnd(CDC*)
{
    CClientDC dc(this);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(m_hWnd)));
    if (!brush)
        return static_cast<BOOL>(Default());
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, CBrush::FromHandle(brush));
    return TRUE;
}

void CFormView::SetScrollSizes(int, SIZE sizeTotal)
{
    m_totalSize = CSize(sizeTotal.cx, sizeTotal.cy);
    if (QWidget* w = GetWidget()) {
        FollowControls::Stop(w);
        w->setMinimumSize(static_cast<int>(sizeTotal.cx), static_cast<int>(sizeTotal.cy));
    }
}

CSize CFormView::GetControlsExtent() const
{
    QWidget* form = GetWidget();
    if (!form)
        return CSize(0, 0);
    const QSize extent = ControlsExtent(form);
    return CSize(extent.width(), extent.height());
}

CSize CFormView::GetTotalSize() const
{
    if (m_totalSize.cx > 0 || m_totalSize.cy > 0)
        return m_totalSize;
    if (QWidget* form = GetWidget()) {
        const QSize size = form->minimumSize();
        return CSize(size.width(), size.height());
    }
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
