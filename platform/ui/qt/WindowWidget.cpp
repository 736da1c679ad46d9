#include "platform/ui/qt/WindowWidget.h"

#include <algorithm>

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/CurrentMessage.h"
#include "platform/ui/qt/DcQt.h"
#include "platform/ui/qt/WindowData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QResizeEvent>

bool AfxWndHandlesMessage(const CWnd* wnd, UINT message);

namespace {

void ResizeBacking(QWidget* w, QImage& backing)
{
    const QSize want = w->size().expandedTo(QSize(1, 1));
    if (backing.size() == want || AfxImageInUse(&backing))
        return;  // an image being drawn on is resized once the drawing ends
    QImage grown(want, QImage::Format_ARGB32_Premultiplied);
    grown.fill(w->palette().color(w->backgroundRole()));
    if (!backing.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, backing);
    }
    backing = std::move(grown);
}

LRESULT Dispatch(CWnd* wnd, const MSG& msg, bool forControl, bool* passToControl)
{
    AfxMessageScope scope(wnd, msg, forControl);
    const LRESULT r = wnd->WindowProc(msg.message, msg.wParam, msg.lParam);
    if (passToControl)
        *passToControl = scope.Current().passToControl;
    return r;
}

}  // namespace

bool AfxDeliverAsMessage(QWidget* widget, QEvent* e, bool own)
{
    MSG msg;
    if (!AfxMessageFromEvent(widget, e, msg))
        return false;
    if (msg.hwnd != AfxHandle(widget))
        return false;  // the event reached this widget from a child
    CWnd* wnd = CWnd::FromHandlePermanent(msg.hwnd);
    if (!wnd)
        return false;
    const QEvent::Type type = e->type();
    if (!own) {
        if (!AfxWndHandlesMessage(wnd, msg.message))
            return false;
        bool pass = false;
        Dispatch(wnd, msg, true, &pass);
        return !pass;
    }
    // A key that reached this window from a focused child is the child's.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && QApplication::focusWidget() &&
        QApplication::focusWidget() != widget)
        return false;
    Dispatch(wnd, msg, false, nullptr);
    if (type == QEvent::KeyPress && msg.message == WM_KEYDOWN && IsWindow(msg.hwnd)) {
        const QString text = static_cast<QKeyEvent*>(e)->text();
        for (QChar ch : text) {
            if (ch.unicode() >= 0x20 || ch == u'\r' || ch == u'\b' || ch == u'\t' || ch == u'\x1b') {
                MSG charMsg = msg;
                charMsg.message = WM_CHAR;
                charMsg.wParam = ch.unicode();
                Dispatch(wnd, charMsg, false, nullptr);
            }
        }
    }
    switch (type) {
    case QEvent::Close:
        e->ignore();  // WM_CLOSE decides; its default destroys the window
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(e)->key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        e->accept();
        return true;
    default:
        return false;
    }
}

void AfxPaintWindow(QWidget* widget, QImage& backing, QPaintEvent* e)
{
    const QSize before = backing.size();
    ResizeBacking(widget, backing);
    // Only an invalidated (or new, or grown) window paints; otherwise its
    // image, with what was drawn on it outside painting, is shown as it is.
    const bool repaint = AfxTakeInvalid(widget) || backing.size() != before;
    const HWND h = AfxHandle(widget);
    if (CWnd* wnd = repaint ? CWnd::FromHandlePermanent(h) : nullptr) {
        if (AfxWndHandlesMessage(wnd, WM_ERASEBKGND)) {
            std::unique_ptr<CDC> dc = AfxImageDC(backing, widget);
            MSG msg;
            msg.hwnd = h;
            msg.message = WM_ERASEBKGND;
            msg.wParam = reinterpret_cast<WPARAM>(dc.get());
            Dispatch(wnd, msg, false, nullptr);
        }
        if (AfxWndHandlesMessage(wnd, WM_PAINT) && IsWindow(h)) {
            MSG msg;
            msg.hwnd = h;
            msg.message = WM_PAINT;
            Dispatch(wnd, msg, false, nullptr);
        }
    }
    // Only the parts asked for: a region of a few small parts (the frames of
    // scroll bars in different places) has a large bounding rectangle. Qt
    // hands a copy over many lines of pixels to its worker threads, and
    // waking them costs more than the copy of a narrow part: bands of fewer
    // lines are copied here.
    constexpr int lines = 64;
    QPainter p(widget);
    for (const QRect& part : e->region())
        for (int y = part.top(); y <= part.bottom(); y += lines) {
            const QRect band(part.left(), y, part.width(), std::min(lines, part.bottom() + 1 - y));
            p.drawImage(band, backing, band);
        }
}

QImage* AfxBackingImage(QWidget* widget)
{
    if (auto* w = dynamic_cast<AfxWindowWidget*>(widget))
        return &w->BackingImage();
    if (auto* d = dynamic_cast<AfxDialogWidget*>(widget))
        return &d->BackingImage();
    return nullptr;
}

// ---------------------------------------------------------------------------

AfxWindowWidget::AfxWindowWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

AfxWindowWidget::~AfxWindowWidget()
{
    AfxForgetDrawing(this);
    AfxForgetWindow(this);
}

QImage& AfxWindowWidget::BackingImage()
{
    ResizeBacking(this, m_backing);
    return m_backing;
}

bool AfxWindowWidget::event(QEvent* e)
{
    if (e->type() != QEvent::Paint && AfxDeliverAsMessage(this, e, true))
        return true;
    return QWidget::event(e);
}

void AfxWindowWidget::paintEvent(QPaintEvent* e) { AfxPaintWindow(this, m_backing, e); }

// ---------------------------------------------------------------------------

AfxDialogWidget::AfxDialogWidget(QWidget* parent) : QDialog(parent)
{
    setMouseTracking(true);
    setSizeGripEnabled(false);
}

AfxDialogWidget::~AfxDialogWidget()
{
    AfxForgetDrawing(this);
    AfxForgetWindow(this);
}

QImage& AfxDialogWidget::BackingImage()
{
    ResizeBacking(this, m_backing);
    return m_backing;
}

void AfxDialogWidget::reject()
{
    if (CWnd* wnd = CWnd::FromHandlePermanent(AfxHandle(this)))
        wnd->SendMessage(WM_CLOSE);
    else
        QDialog::reject();
}

bool AfxDialogWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && isWindow() && (windowState() & Qt::WindowMaximized)) {
        // A dialog without a maximize box is not maximized, whatever the
        // window manager offers: it would stretch without laying itself out.
        const WindowData* d = AfxWindowData(this);
        if (d && !(d->style & WS_MAXIMIZEBOX)) {
            setWindowState(windowState() & ~Qt::WindowMaximized);
            return true;
        }
    }
    if (e->type() != QEvent::Paint && AfxDeliverAsMessage(this, e, true))
        return true;
    return QDialog::event(e);
}

void AfxDialogWidget::paintEvent(QPaintEvent* e)
{
    CWnd* wnd = CWnd::FromHandlePermanent(AfxHandle(this));
    if (AfxHasDrawing(this) ||
        (wnd && (AfxWndHandlesMessage(wnd, WM_PAINT) || AfxWndHandlesMessage(wnd, WM_ERASEBKGND))))
        AfxPaintWindow(this, m_backing, e);
    else
        QDialog::paintEvent(e);
}
