/*
 * Translates Qt events into window messages and decides, event by event, whether a widget still
 * gets to see them. Control enters at AfxApplication::notify, where an input event passes a fixed
 * chain of steps: pump, modal block, PreTranslateMessage, delivery as a message, context menu, and
 * then Qt's own delivery. A step that consumes the event ends the chain, so later steps, including
 * the parent notifications sent after delivery, do not happen. The key tables and
 * AfxMessageFromEvent supply the message form that the pre-translation step works on. Separately,
 * a list of activated windows, kept up to date by a focus signal, answers which window was used
 * last.
 */
#include "platform/ui/qt/Application.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/MessageQueue.h"
#include "platform/ui/qt/WindowData.h"
#include "platform/ui/qt/WindowWidget.h"
#include "platform/ui/qt/DcQt.h"
#include "platform/ui/qt/QtText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWindow>
#include <QTextEdit>
#include <QWheelEvent>

#include <vector>

// Declared outside the unnamed namespace on purpose: inside it, the name would mean a different
// function, local to this unit, and would not link.
void AfxInstallFontMap();

namespace {

// Builds the MK_ bits from the state the event carries. Qt leaves the released button out of
// buttons() on a release, so a left release has no MK_LBUTTON, as Windows has it.
UINT MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT f = 0;
    if (buttons & Qt::LeftButton)
        f |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        f |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        f |= MK_CONTROL;
    return f;
}

// Relies on the Windows numbering, where down, up and double click of one button follow each
// other. A right release has kind 1, so WM_RBUTTONDOWN (0x204) + 1 gives WM_RBUTTONUP (0x205).
UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button)
{
    const int kind = type == QEvent::MouseButtonPress ? 0 : type == QEvent::MouseButtonRelease ? 1 : 2;
    switch (button) {
    case Qt::LeftButton:
        return WM_LBUTTONDOWN + kind;
    case Qt::RightButton:
        return WM_RBUTTONDOWN + kind;
    case Qt::MiddleButton:
        return WM_MBUTTONDOWN + kind;
    default:
        return WM_XBUTTONDOWN + kind;
    }
}

// A control's own click and focus notifications that Qt has no signal for.
void NotifyAfterDelivery(QWidget* widget, QEvent* e)
{
    // The lookup is for the widget itself, so a part without window data notifies nobody, and
    // neither does a window marked ownWidget.
    WindowData* d = AfxWindowData(widget);
    if (!d || d->ownWidget)
        return;
    const HWND h = AfxHandle(widget);
    const QEvent::Type type = e->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        const bool in = type == QEvent::FocusIn;
        switch (d->cls) {
        case CtlClass::Edit:
        case CtlClass::RichEdit:
            AfxNotifyParent(h, in ? EN_SETFOCUS : EN_KILLFOCUS);
            break;
        case CtlClass::ComboBox:
            AfxNotifyParent(h, in ? CBN_SETFOCUS : CBN_KILLFOCUS);
            break;
        case CtlClass::ListBox:
            // List boxes and buttons report focus only when their style asks for it; edits and
            // combo boxes report it unconditionally.
            if (d->style & LBS_NOTIFY)
                AfxNotifyParent(h, in ? LBN_SETFOCUS : LBN_KILLFOCUS);
            break;
        case CtlClass::Button:
            if (d->style & BS_NOTIFY)
                AfxNotifyParent(h, in ? BN_SETFOCUS : BN_KILLFOCUS);
            break;
        default:
            break;
        }
        return;
    }
    if (d->cls == CtlClass::Static && (d->style & SS_NOTIFY)) {
        // The cast holds because the focus events have returned above and notify() passes only
        // mouse releases and double clicks besides them. A new event type in notify() needs its
        // own branch before this line.
        auto* me = static_cast<QMouseEvent*>(e);
        // A click counts on release and only inside the label, so dragging off before letting go
        // sends nothing.
        if (type == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
            widget->rect().contains(me->position().toPoint()))
            AfxNotifyParent(h, STN_CLICKED);
        else if (type == QEvent::MouseButtonDblClick && me->button() == Qt::LeftButton)
            AfxNotifyParent(h, STN_DBLCLK);
    }
}

// A window of Qt's own that is none of ours: a message box, a file dialog,
// the open list of a combo box. Its input is its own: the window of ours
// behind it (its parent) must not take its keys.
bool InWindowOfQtsOwn(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        // Tested before isWindow(), so that a top-level window of ours answers false. The open
        // list of a combo box is a window without data and answers true before the walk reaches
        // the combo box.
        if (AfxWindowData(w))
            return false;
        if (w->isWindow())
            return true;
    }
    return false;
}

// Ctrl+Enter in a multi-line rich edit starts a new line there: the dialog
// manager presses the default button only for a plain Enter.
bool IsNewLineInRichEdit(QWidget* widget, QEvent* e)
{
    // Press and release are treated alike, so that PreTranslateMessage sees neither half of the
    // keystroke.
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || !(k->modifiers() & Qt::ControlModifier))
        return false;
    // The key may arrive at an inner widget, so the window holding it is looked up first and its
    // class and style decide.
    WindowData* d = AfxWindowData(AfxWindowFromWidget(widget));
    return d && d->cls == CtlClass::RichEdit && (d->style & ES_MULTILINE);
}

// PreTranslateMessage: the application's, which walks from the target window
// up to its top-level window.
bool PreTranslate(QWidget* widget, QEvent* e)
{
    // Must come before the translation, which would attribute the event to the window of ours that
    // holds the widget.
    if (InWindowOfQtsOwn(widget))
        return false;
    MSG msg;
    if (!AfxMessageFromEvent(widget, e, msg) || !msg.hwnd)
        return false;
    // Windows sends these messages straight to the window procedure instead of queueing them, so
    // PreTranslateMessage does not see them there either.
    if (msg.message == WM_CLOSE || msg.message == WM_SIZE || msg.message == WM_SETFOCUS ||
        msg.message == WM_KILLFOCUS || msg.message == WM_SHOWWINDOW || msg.message == WM_CONTEXTMENU)
        return false;
    if (IsNewLineInRichEdit(widget, e))
        return false;
    // With an application object its answer is final; the walk below serves only a program, such
    // as a test, that has none.
    if (CWinApp* app = AfxGetApp())
        return app->PreTranslateMessage(&msg) != FALSE;
    for (QWidget* w = AfxWidgetFromHandle(msg.hwnd); w; w = w->parentWidget()) {
        // Looks up permanent objects only, so the walk creates no wrappers for widgets that have
        // no object attached.
        if (CWnd* wnd = CWnd::FromHandlePermanent(CWnd::HandleOf(w)); wnd && wnd->PreTranslateMessage(&msg))
            return true;
        // Stops after the top-level window: the owner of a dialog is its parent widget too, but
        // must not see the dialog's input.
        if (w->isWindow())
            break;
    }
    return false;
}

// A right click on a control that has no menu of its own goes to the parent
// as WM_CONTEXTMENU naming the control. A click on an inner part of a control
// (the viewport of a grid, a list or a tree) is the control's.
bool ContextMenuToParent(QWidget* widget, QEvent* e)
{
    // Climbs from an inner part, such as a viewport, to the nearest widget with window data, but
    // not beyond a top-level window.
    QWidget* window = widget;
    while (window && !AfxWindowData(window) && !window->isWindow())
        window = window->parentWidget();
    WindowData* d = window ? AfxWindowData(window) : nullptr;
    if (!d || d->ownWidget || d->cls == CtlClass::Edit || d->cls == CtlClass::RichEdit)
        return false;
    // An entry field inside a control (a combo box's, a grid's or a tree's
    // entry) keeps its own menu.
    if (window != widget && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                                qobject_cast<QPlainTextEdit*>(widget) || d->cls == CtlClass::ComboBox))
        return false;
    CWnd* control = CWnd::FromHandle(AfxHandle(window));
    // Without a parent there is nobody to offer the menu to, so the event goes on to Qt's normal
    // delivery.
    CWnd* parent = control->GetParent();
    if (!parent)
        return false;
    const QPoint g = static_cast<QContextMenuEvent*>(e)->globalPos();
    // The message goes to the control itself, with its own handle in wParam and the screen
    // position in lParam. Its result is not looked at: the Qt event counts as handled either way.
    control->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(AfxHandle(window)), MakePointLParam(g.x(), g.y()));
    return true;
}

}  // namespace

// The message is cleared first, so after a false return at most hwnd is filled in. Resize, close,
// focus and show events count only when the target is the window's own widget; keys and mouse
// input on an inner part are credited to the window around it.
bool AfxMessageFromEvent(QWidget* target, QEvent* e, MSG& msg)
{
    msg = MSG();
    msg.hwnd = AfxWindowFromWidget(target);
    QWidget* window = AfxWidgetFromHandle(msg.hwnd);
    if (!window)
        return false;
    // Shifts a point from the target to its window: with a viewport at (2, 20) in the window, a
    // click at (10, 5) in it becomes (12, 25).
    auto local = [&](QPointF p) { return target->mapTo(window, p.toPoint()); };
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        const UINT vk = AfxVirtualKeyFromQt(k->key());
        // Keys without a virtual key code give no message and so bypass PreTranslateMessage.
        if (vk == 0)
            return false;
        // Windows reports keys pressed with Alt, Alt itself and F10 as system keys.
        const bool sys = (k->modifiers() & Qt::AltModifier) || k->key() == Qt::Key_Alt || k->key() == Qt::Key_F10;
        const bool down = e->type() == QEvent::KeyPress;
        msg.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = vk;
        // Follows the Windows key layout: repeat count 1 in the low word, bit 29 for Alt, bit 30
        // for a key that was already down, bit 31 for a release. An auto-repeated plain key gives
        // 0x40000001, a release with Alt held 0xE0000001.
        DWORD lp = 1;
        if (sys && k->key() != Qt::Key_F10)
            lp |= 1u << 29;
        if (k->isAutoRepeat())
            lp |= 1u << 30;
        if (!down)
            lp |= (1u << 30) | (1u << 31);
        msg.lParam = static_cast<LPARAM>(lp);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        msg.message = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : ButtonMessage(e->type(), m->button());
        msg.wParam = MouseKeyFlags(m->buttons(), m->modifiers());
        // Button and move messages carry window coordinates in lParam; the screen position goes to
        // msg.pt.
        const QPoint p = local(m->position());
        msg.lParam = MakePointLParam(p.x(), p.y());
        const QPoint g = m->globalPosition().toPoint();
        msg.pt = POINT{g.x(), g.y()};
        return true;
    }
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(e);
        // A purely horizontal turn is reported as a vertical one, since only WM_MOUSEWHEEL is
        // produced.
        const int delta = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->angleDelta().x();
        msg.message = WM_MOUSEWHEEL;
        // The signed delta travels in the high word: one notch down (-120) with Ctrl held gives
        // 0xFF880008. Readers must take it back as a short to recover the sign.
        msg.wParam = MAKEWPARAM(static_cast<WORD>(MouseKeyFlags(w->buttons(), w->modifiers())),
            static_cast<WORD>(static_cast<short>(delta)));
        // Unlike the other mouse messages, the wheel message has screen coordinates in lParam.
        const QPoint g = w->globalPosition().toPoint();
        msg.lParam = MakePointLParam(g.x(), g.y());
        msg.pt = POINT{g.x(), g.y()};
        return true;
    }
    case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(e);
        msg.message = WM_CONTEXTMENU;
        msg.wParam = reinterpret_cast<WPARAM>(msg.hwnd);
        // (-1, -1) is the Windows mark for a menu asked for by the keyboard, where no mouse
        // position applies.
        const QPoint g = c->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1) : c->globalPos();
        msg.lParam = MakePointLParam(g.x(), g.y());
        return true;
    }
    case QEvent::Resize: {
        // An inner part changing size says nothing about the size of the window.
        if (target != window)
            return false;
        auto* r = static_cast<QResizeEvent*>(e);
        msg.message = WM_SIZE;
        msg.wParam = window->isMinimized() ? SIZE_MINIMIZED : window->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
        // Width in the low word, height in the high word: 800 by 600 gives 0x02580320.
        msg.lParam = MAKELPARAM(static_cast<WORD>(r->size().width()), static_cast<WORD>(r->size().height()));
        return true;
    }
    case QEvent::Close:
        if (target != window)
            return false;
        msg.message = WM_CLOSE;
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (target != window)
            return false;
        msg.message = e->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS;
        return true;
    case QEvent::Show:
    case QEvent::Hide:
        // Spontaneous events come from the window system, for example on minimising, and not from
        // the program showing or hiding the window.
        if (target != window || e->spontaneous())
            return false;
        msg.message = WM_SHOWWINDOW;
        msg.wParam = e->type() == QEvent::Show;
        return true;
    default:
        return false;
    }
}

// Returns 0 for a key that has no counterpart, which AfxMessageFromEvent takes as "no message".
// Letters and digits map to their ASCII codes, as virtual key codes do.
UINT AfxVirtualKeyFromQt(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is Tab again, and Shift has to be read
    // separately.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_NumLock:
        return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
        return VK_SCROLL;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_Minus:
        return 0xBD;
    case Qt::Key_Period:
        return 0xBE;
    case Qt::Key_Slash:
        return 0xBF;
    default:
        return 0;
    }
}

// Not a full inverse of AfxVirtualKeyFromQt. Keypad Enter comes back as Key_Return, Backtab as
// Key_Tab and AltGr as Key_Alt, while Pause, the lock keys and the four punctuation keys come back
// as Key_unknown.
int AfxQtKeyFromVirtualKey(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + static_cast<int>(vk - '0');
    // Covers F1 to F24, 23 being the distance from first to last: VK_F1 + 4 gives Key_F5.
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_SHIFT:
        return Qt::Key_Shift;
    case VK_CONTROL:
        return Qt::Key_Control;
    case VK_MENU:
        return Qt::Key_Alt;
    default:
        return Qt::Key_unknown;
    }
}

namespace {

// The windows that were active, the latest last (each once).
std::vector<QPointer<QWidget>>& ActivationOrder()
{
    // QPointer turns null when its widget is destroyed, so a closed window leaves an empty entry
    // and not a dangling one.
    static std::vector<QPointer<QWidget>> order;
    return order;
}

}  // namespace

QWidget* AfxRecentActiveWindow(const QWidget* except)
{
    if (QWidget* active = QApplication::activeWindow(); active && active != except && active->isVisible())
        return active;
    auto& order = ActivationOrder();
    // Walks from the latest activation backwards and passes over destroyed and hidden windows,
    // popups and tool tips, none of which can sensibly take the focus back.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QWidget* w = it->data();
        if (w && w != except && w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
            return w;
    }
    return nullptr;
}

AfxApplication::AfxApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    AfxInstallFontMap();
    // Where a box or a closed dialog hands the focus back to when the window
    // system has not (yet) named an active window.
    connect(this, &QGuiApplication::focusWindowChanged, this, [](QWindow*) {
        QWidget* active = QApplication::activeWindow();
        // No window of the program is active, for example while another program is in front; the
        // order is kept as it was.
        if (!active)
            return;
        auto& order = ActivationOrder();
        // Drops destroyed windows and the earlier entry of this one before appending it, which
        // keeps each window in the list once: A, B, C becomes B, C, A when A is activated.
        std::erase_if(order, [active](const QPointer<QWidget>& w) { return !w || w == active; });
        order.emplace_back(active);
    });
}

// Returning true without calling QApplication::notify means the widget never sees the event. The
// order of the steps matters: PreTranslateMessage must not run for input that the pump holds back
// or a modal dialog blocks.
bool AfxApplication::notify(QObject* receiver, QEvent* e)
{
    auto* widget = receiver && receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : nullptr;
    if (widget && AfxIsInputEvent(e)) {
        // Counted before the checks below, so input that is then held back or blocked counts as
        // activity too; mere mouse movement does not.
        if (e->type() != QEvent::MouseMove)
            ++AfxActivity();
        if (!AfxPumpAdmits(receiver, e))
            return true;
        // What a modal dialog blocks gets no input (scripted input included).
        if (AfxIsBlockedByModal(receiver))
            return true;
        if (PreTranslate(widget, e))
            return true;
        // Only a control is handled here, and only if its data sits on this very widget; a true
        // result means the message took the place of Qt's delivery.
        WindowData* d = AfxWindowData(widget);
        if (d && !d->ownWidget && AfxDeliverAsMessage(widget, e, false))
            return true;
        // Comes after the delivery above, so a control that consumes the event itself keeps it
        // from its parent.
        if (e->type() == QEvent::ContextMenu && ContextMenuToParent(widget, e))
            return true;
    }
    // Windows repaint when shown; a control whose object paints it shows what the object drew.
    if (widget && (e->type() == QEvent::Paint || e->type() == QEvent::Show) && AfxDrawingEvent(widget, e))
        return true;
    // The widget processes the event before the parent is notified, so the parent's handler finds
    // the control in its new state.
    const bool result = QApplication::notify(receiver, e);
    if (widget) {
        const QEvent::Type t = e->type();
        if (t == QEvent::FocusIn || t == QEvent::FocusOut || t == QEvent::MouseButtonRelease ||
            t == QEvent::MouseButtonDblClick)
            NotifyAfterDelivery(widget, e);
    }
    return result;
}

// A null widget or a failed write gives FALSE. The result of making the folder is not checked by
// itself; without the folder, the save fails.
BOOL AfxSaveWidgetPicture(QWidget* w, const CString& path)
{
    if (!w)
        return FALSE;
    const QString file = ToQString(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // grab() renders the widget with its children into a pixmap, so the window need not be
    // uncovered on the screen.
    const QImage picture = w->grab().toImage().convertToFormat(QImage::Format_RGB888);
    // PNG is lossless, so the quality value affects only compression effort and file size, not the
    // pixels.
    return picture.save(file, "PNG", 80) ? TRUE : FALSE;
}
