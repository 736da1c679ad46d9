#include "platform/grid/GridView.h"

#include <QApplication>
#include <QPaintEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

GridView::GridView(const std::shared_ptr<CDataGrid::Impl>& grid) : m_grid(grid)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) {
                if (auto g = Grid())
                    g->ScrollBarAction(action);
            });
    connect(verticalScrollBar(), &QAbstractSlider::sliderReleased, this,
            [this] {
                if (auto g = Grid())
                    g->ScrollBarReleased();
            });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this,
            [this](int v) {
                if (auto g = Grid())
                    g->ScrollBarValue(v);
            });
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this,
            [this](int v) {
                if (auto g = Grid())
                    g->HorizontalValue(v);
            });
}

void GridView::Detach()
{
    m_grid.reset();
    verticalScrollBar()->disconnect(this);
    horizontalScrollBar()->disconnect(this);
}

void GridView::paintEvent(QPaintEvent* e)
{
    if (auto g = Grid())
        g->Paint(viewport(), e->region());
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    if (auto g = Grid()) {
        g->MousePress(e);
        g->ShowHeld();
    }
}

void GridView::mouseMoveEvent(QMouseEvent* e)
{
    if (auto g = Grid()) {
        g->MouseMove(e);
        g->ShowHeld();
    }
}

void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    if (auto g = Grid()) {
        g->MouseRelease(e);
        g->ShowHeld();
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (auto g = Grid()) {
        g->MouseDoubleClick(e);
        g->ShowHeld();
    }
}

void GridView::keyPressEvent(QKeyEvent* e)
{
    auto g = Grid();
    if (g && g->KeyPress(VirtualKeyOf(e), ShiftStateOf(e->modifiers()), e->text())) {
        g->ShowHeld();
        return;
    }
    // Tab past the last cell (or Shift+Tab before the first) leaves the grid
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        QAbstractScrollArea::focusNextPrevChild(!back);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

// The wheel belongs to the window holding the grid: the program scrolls its
// grids from its own wheel handlers. Handed up the parents here rather than
// ignored, as Qt hands only the wheel events of the window system upwards.
void GridView::wheelEvent(QWheelEvent* e)
{
    e->accept();
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        QPointF global = e->globalPosition();
        QWheelEvent up(w->mapFromGlobal(global), global, e->pixelDelta(), e->angleDelta(), e->buttons(),
                       e->modifiers(), e->phase(), e->inverted(), e->source());
        up.setAccepted(true);
        QApplication::sendEvent(w, &up);
        if (up.isAccepted() || w->isWindow())
            break;
    }
    // What the wheel scrolled shows at once.
    if (auto g = Grid())
        g->ShowHeld();
}

bool GridView::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Leave) {
        if (auto g = Grid())
            g->HoverAt(-1, -1);
        if (HoveredGrid() == this)
            HoveredGrid() = nullptr;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void GridView::hideEvent(QHideEvent* e)
{
    if (auto g = Grid())
        g->HoverAt(-1, -1);
    QAbstractScrollArea::hideEvent(e);
}

void GridView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    if (auto g = Grid())
        g->Resized();
}

// The scroll bars count rows and columns; the grid moves itself on their values.
void GridView::scrollContentsBy(int, int) {}

bool GridView::focusNextPrevChild(bool next)
{
    // Tab moves between cells while the grid has a current cell in a row.
    auto g = Grid();
    if (g && g->ValidCell(g->curRow, g->curCol))
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

namespace {

// The focus went to a part of the entry itself: the list a drop-down entry
// opened is a window of its own whose parent is the entry.
bool WithinEditor(const QWidget* w, const QWidget* editor)
{
    for (; w && editor; w = w->parentWidget())
        if (w == editor)
            return true;
    return false;
}

}  // namespace

bool GridView::eventFilter(QObject* watched, QEvent* e)
{
    auto g = Grid();
    // The person acts on the scroll bar, and sees the rows, as they stand now.
    if (g && (watched == verticalScrollBar() || watched == horizontalScrollBar())) {
        const QEvent::Type t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::Wheel ||
            t == QEvent::KeyPress) {
            if (g->barSyncPending)
                g->SyncScrollBars();
            g->ShowHeld();
        }
    }
    if (g && watched == g->editor) {
        if (e->type() == QEvent::KeyPress && g->EditorKey(static_cast<QKeyEvent*>(e)))
            return true;
        if (e->type() == QEvent::FocusOut) {
            auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                !WithinEditor(QApplication::focusWidget(), g->editor))
                g->EditorFocusLost();
        }
    }
    return QAbstractScrollArea::eventFilter(watched, e);
}

int ShiftStateOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier)
        s |= 1;
    if (m & Qt::ControlModifier)
        s |= 2;
    if (m & Qt::AltModifier)
        s |= 4;
    return s;
}

// Virtual-key codes of the keys the program and the grid act on.
int VirtualKeyOf(const QKeyEvent* e)
{
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 0x70 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    return 0;
}
