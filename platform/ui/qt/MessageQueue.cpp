/*
 * Carries posted window messages through Qt's event loop: each is wrapped in an event for one
 * queue object, which delivers it to its window when the loop gets there. While a pump is active,
 * messages and refused input go to the lists of the shared AfxPumpState instead. Each delivery
 * also raises the activity count.
 */
#include "platform/ui/qt/MessageQueue.h"

#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/WindowData.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessageEvent : public QEvent {
public:
    explicit PostedMessageEvent(const MSG& m) : QEvent(kPostedMessage), msg(m) {}
    MSG msg;
};

// Receives the posted messages and hands each to its window.
class MessageQueue : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != kPostedMessage)
            return QObject::event(e);
        const MSG msg = static_cast<PostedMessageEvent*>(e)->msg;
        AfxPumpState& pump = AfxPump();
        if (pump.active) {
            pump.heldMessages.push_back(msg);
            return true;
        }
        AfxDeliverQueuedMessage(msg);
        return true;
    }
};

MessageQueue& Queue()
{
    // Made on first use and never deleted, so it outlives whatever still posts at exit.
    static MessageQueue* queue = new MessageQueue;
    return *queue;
}

}  // namespace

void AfxPostWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg;
    msg.hwnd = hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    QCoreApplication::postEvent(&Queue(), new PostedMessageEvent(msg));
}

void AfxDeliverQueuedMessage(const MSG& m)
{
    // Counted before the window check, so a message for a window already gone counts too.
    ++AfxActivity();
    if (!IsWindow(m.hwnd))
        return;
    // PreTranslateMessage gets a pointer to this copy, so whatever it changes is what the window
    // receives; timer ticks skip that step.
    MSG msg = m;
    if (CWinApp* app = AfxGetApp(); app && msg.message != WM_TIMER && app->PreTranslateMessage(&msg))
        return;
    if (CWnd* wnd = CWnd::FromHandle(msg.hwnd))
        wnd->SendMessage(msg.message, msg.wParam, msg.lParam);
}

AfxPumpState& AfxPump()
{
    static AfxPumpState state;
    return state;
}

bool AfxIsMouseEvent(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool AfxIsInputEvent(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return AfxIsMouseEvent(e);
    }
}

bool AfxPumpAdmits(QObject* receiver, QEvent* e)
{
    AfxPumpState& pump = AfxPump();
    if (!pump.active)
        return true;
    if (AfxIsMouseEvent(e) && pump.target) {
        // Walks up the parents, so a mouse event on a child of the target is admitted as well.
        // Keys are held even for the target.
        for (auto* w = qobject_cast<QWidget*>(receiver); w; w = w->parentWidget()) {
            if (w == pump.target)
                return true;
        }
    }
    // Held back, not lost: it is delivered when the loop is done.
    if (e->type() != QEvent::ShortcutOverride)
        pump.heldEvents.emplace_back(QPointer<QObject>(receiver), e->clone());
    return false;
}

void AfxProcessPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents leaves deleteLater objects alone, so their deletion is asked for separately,
    // for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

unsigned long& AfxActivity()
{
    static unsigned long count = 0;
    return count;
}
