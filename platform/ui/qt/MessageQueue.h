#pragma once
// Posted window messages and the hold on input during a long loop's pump.
#include "platform/ui/WinTypes.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

// Queues `message` for `hWnd` behind the pending events.
void AfxPostWindowMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// While a pump runs, input for windows other than its Cancel button, posted
// messages and timers are held here and released when the pump ends.
struct AfxPumpState {
    bool active = false;
    QPointer<QWidget> target;
    std::vector<std::pair<QPointer<QObject>, QEvent*>> heldEvents;
    std::vector<MSG> heldMessages;  // posted messages and timer ticks
};
AfxPumpState& AfxPump();
// TRUE when the event may go to `receiver` now; otherwise the caller drops
// it after this has kept a copy.
bool AfxPumpAdmits(QObject* receiver, QEvent* e);
// Delivers a message now (posted messages and timers end up here).
void AfxDeliverQueuedMessage(const MSG& msg);
// Runs every pending event and deferred deletion once.
void AfxProcessPendingEvents();

// Input events (keys, mouse, wheel, context menu).
bool AfxIsInputEvent(const QEvent* e);
bool AfxIsMouseEvent(const QEvent* e);
// TRUE while a running modal dialog keeps input from `receiver`'s window:
// as on the platform, the dialog disables its owners (and an outer modal
// dialog waits for an inner one); other windows, such as modeless ones the
// dialog opened, stay usable.
bool AfxIsBlockedByModal(QObject* receiver);

// Counts the events that make the application busy again (input, posted
// messages); the idle count restarts when it moves.
unsigned long& AfxActivity();
