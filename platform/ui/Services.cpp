/*
 * Answers for the monitor, cursor and keys, and does the pumping, process starts, document opening
 * and sounds. An installed script is offered key queries first and takes over process starts,
 * documents and sounds entirely. The fixed monitor size and the cursor number live in file-level
 * variables, and the cursor number is kept even without a QApplication. The long-loop pump marks a
 * shared state with its target while events run; the outermost pump then puts the held input back
 * in the queue.
 */
#include "platform/ui/Services.h"

#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/MessageQueue.h"
#include "platform/ui/qt/QtText.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QWidget>

namespace {
int g_monitorWidth = 0;
int g_monitorHeight = 0;
UINT g_cursorId = 32512;
int g_cursorShowCount = 0;
}  // namespace

void AfxSetMonitorSize(int width, int height)
{
    g_monitorWidth = width;
    g_monitorHeight = height;
}

CRect AfxGetMonitorRect()
{
    // Both sides must be positive for the fixed size to count; 800 x 0 still asks the system.
    if (g_monitorWidth > 0 && g_monitorHeight > 0)
        return CRect(0, 0, g_monitorWidth, g_monitorHeight);
    QScreen* screen = nullptr;
    // a negative size stands for a monitor that reports none
    if (g_monitorWidth >= 0 && g_monitorHeight >= 0) {
        if (QWidget* active = QApplication::activeWindow())
            screen = active->screen();
        if (!screen && qGuiApp)
            screen = QGuiApplication::primaryScreen();
    }
    QRect r = screen ? screen->geometry() : QRect();
    // With no screen the null QRect has width and height 0, so the result is 0, 0, 1024, 768. Each
    // side falls back on its own.
    const int w = r.width() > 0 ? r.width() : 1024;
    const int h = r.height() > 0 ? r.height() : 768;
    return CRect(r.left(), r.top(), r.left() + w, r.top() + h);
}

void AfxGetMonitorSize(int& width, int& height)
{
    const CRect r = AfxGetMonitorRect();
    width = r.Width() > 0 ? r.Width() : 1024;
    height = r.Height() > 0 ? r.Height() : 768;
}

int GetSystemMetrics(int nIndex)
{
    const CRect r = AfxGetMonitorRect();
    switch (nIndex) {
    case SM_CXSCREEN:
        return r.Width();
    case SM_CYSCREEN:
        return r.Height();
    // These are fixed pixel sizes, not taken from the Qt style; an index without a case gives 0.
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CYMENU:
        return 20;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Cursors: a handle is the standard cursor's number.

HCURSOR AfxLoadStandardCursor(LPCTSTR name)
{
    // The number itself travels as the pointer value, so the handle must not be dereferenced.
    return reinterpret_cast<HCURSOR>(const_cast<char16_t*>(name));
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    const HCURSOR old = reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(g_cursorId));
    const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(hCursor));
    // Setting the same cursor again leaves Qt's override stack alone.
    if (id == g_cursorId)
        return old;
    g_cursorId = id;
    if (!qApp)
        return old;
    // Overrides stack up in Qt, so all are removed before at most one is set. The arrow, and any
    // number without a case, is shown by having no override, which lets widgets show their own
    // cursors.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (id) {
    case 0:
        shape = Qt::BlankCursor;
        break;
    case 32513:
        shape = Qt::IBeamCursor;
        break;
    case 32514:
        shape = Qt::WaitCursor;
        break;
    case 32515:
        shape = Qt::CrossCursor;
        break;
    case 32644:
        shape = Qt::SizeHorCursor;
        break;
    case 32645:
        shape = Qt::SizeVerCursor;
        break;
    case 32648:
        shape = Qt::ForbiddenCursor;
        break;
    case 32649:
        shape = Qt::PointingHandCursor;
        break;
    default:
        break;
    }
    if (shape != Qt::ArrowCursor)
        QApplication::setOverrideCursor(QCursor(shape));
    return old;
}

HCURSOR GetCursor() { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(g_cursorId)); }

int ShowCursor(BOOL bShow)
{
    static UINT hiddenFrom = 32512;
    if (bShow) {
        // Only the steps between 0 and -1 touch the cursor. Two hides count 0, -1, -2, so the
        // first show reaches -1 and changes nothing; the second reaches 0 and brings back the
        // cursor saved by the first hide.
        if (++g_cursorShowCount == 0)
            SetCursor(reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(hiddenFrom)));
    } else {
        if (g_cursorShowCount-- == 0) {
            hiddenFrom = g_cursorId;
            SetCursor(nullptr);
        }
    }
    return g_cursorShowCount;
}

UINT AfxGetCursorId() { return g_cursorId; }

// ---------------------------------------------------------------------------
// Keys.

SHORT GetKeyState(int nVirtKey)
{
    SHORT state = 0;
    // The script may decline a key by returning FALSE; the real state is read then.
    if (CScriptedPerson* p = AfxGetScriptedPerson(); p && p->GetKeyState(nVirtKey, state))
        return state;
    if (!qApp)
        return 0;
    // Queried from the window system, because a long loop may not have handled the latest key
    // events yet.
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    bool down = false;
    switch (nVirtKey) {
    case VK_SHIFT:
        down = mods & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = mods & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = mods & Qt::AltModifier;
        break;
    case VK_LBUTTON:
        down = buttons & Qt::LeftButton;
        break;
    case VK_RBUTTON:
        down = buttons & Qt::RightButton;
        break;
    default:
        break;
    }
    // 0x8000 sets the sign bit of the SHORT, so a caller may test the high bit or a value below 0.
    // Keys without a case read as up.
    return down ? static_cast<SHORT>(0x8000) : 0;
}

SHORT GetAsyncKeyState(int nVirtKey) { return GetKeyState(nVirtKey); }

BOOL GetCursorPos(LPPOINT lpPoint)
{
    const QPoint p = QCursor::pos();
    lpPoint->x = p.x();
    lpPoint->y = p.y();
    return TRUE;
}

// ---------------------------------------------------------------------------
// Pumps.

void AfxPumpMouseMessagesFor(CWnd* pCancelButton, const std::function<bool()>& stop)
{
    if (!qApp)
        return;
    if (CScriptedPerson* p = AfxGetScriptedPerson())
        p->OnPump(pCancelButton);
    AfxPumpState& pump = AfxPump();
    // A handler dispatched below may pump again. The inner call puts back the outer call's target
    // and leaves the held input for the outermost one to release.
    const bool outer = !pump.active;
    // A QPointer, since the events dispatched below may destroy the outer pump's button.
    const QPointer<QWidget> previous = pump.target;
    pump.active = true;
    pump.target = pCancelButton ? pCancelButton->GetWidget() : nullptr;
    // Round after round until nothing is left to do or the loop's stop flag
    // is set (bounded: input arriving without end cannot keep the loop here).
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 100; ++round) {
        // Without a dispatcher the comma expression yields false, so there is a single round.
        const bool busy = dispatcher ? dispatcher->processEvents(QEventLoop::AllEvents)
                                     : (QCoreApplication::processEvents(QEventLoop::AllEvents), false);
        if (!busy || (stop && stop()))
            break;
    }
    pump.target = previous;
    if (!outer)
        return;
    pump.active = false;
    // What was held goes back into the queue, in order, for the message loop.
    auto events = std::move(pump.heldEvents);
    auto messages = std::move(pump.heldMessages);
    // A moved-from container need not be empty, and the next pump must start with nothing held.
    pump.heldEvents.clear();
    pump.heldMessages.clear();
    for (auto& [receiver, event] : events) {
        // postEvent takes ownership of the event; one whose receiver is null has no other owner
        // and is deleted here.
        if (receiver)
            QCoreApplication::postEvent(receiver, event);
        else
            delete event;
    }
    for (const MSG& m : messages)
        AfxPostWindowMessage(m.hwnd, m.message, m.wParam, m.lParam);
}

void AfxPumpMessages()
{
    if (qApp)
        AfxProcessPendingEvents();
}

// ---------------------------------------------------------------------------
// The outside world.

BOOL AfxStartProcess(const CString& program, const std::vector<CString>& args)
{
    if (CScriptedPerson* p = AfxGetScriptedPerson())
        return p->StartProcess(program, args);
    QStringList list;
    for (const CString& a : args)
        list << ToQString(a);
    return QProcess::startDetached(ToQString(program), list) ? TRUE : FALSE;
}

BOOL AfxOpenDocument(const CString& urlOrPath)
{
    if (CScriptedPerson* p = AfxGetScriptedPerson())
        return p->OpenDocument(urlOrPath);
    const QString s = ToQString(urlOrPath);
    // A leading slash means a local path. Anything else is interpreted by fromUserInput, which
    // adds a scheme to a bare host name.
    const QUrl url = s.startsWith(u'/') ? QUrl::fromLocalFile(s) : QUrl::fromUserInput(s);
    return QDesktopServices::openUrl(url) ? TRUE : FALSE;
}

BOOL AfxPlaySound(const CString& path)
{
    if (CScriptedPerson* p = AfxGetScriptedPerson())
        return p->PlaySound(path);
    // A previous sound stops when a new one starts.
    static QProcess* player = nullptr;
    // The old sound is stopped before the path is checked, so an empty path silences it and
    // returns FALSE. The wait for the killed process is limited to 200 ms.
    if (player) {
        player->kill();
        player->waitForFinished(200);
        delete player;
        player = nullptr;
    }
    if (path.IsEmpty() || !QFileInfo::exists(ToQString(path)))
        return FALSE;
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("aplay"));
    if (exe.isEmpty())
        return FALSE;
    player = new QProcess;
    player->start(exe, {QStringLiteral("-q"), ToQString(path)});
    // start does not wait, so TRUE says that the file and the player program were found, not that
    // the sound was heard.
    return TRUE;
}
