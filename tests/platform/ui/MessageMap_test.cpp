// Message maps: which handler a message reaches, walking the class and its bases.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QMouseEvent>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Sends commands, notifications, control events, input and timer ticks to a window of a derived
// class and checks which handler ran. Handlers of both classes append to the one `calls` list kept
// in the base, so a test tells by the text whether the derived or the base handler ran, and by the
// length that no other did. Mouse, wheel, key and timer handlers record into fields of the derived
// class instead. The fixture creates a new window for each test, so the lists start empty; a test
// that checks `calls` in several rounds clears it between them.
class CBaseWnd : public CWnd {
public:
    std::vector<std::string> calls;

protected:
    void OnRange(UINT id) { calls.push_back("base range " + std::to_string(id)); }
    void OnBaseClick() { calls.push_back("base click"); }
    // The 55 comes back from SendMessage, where an unhandled message gives 0, so the two outcomes
    // can't be confused.
    LRESULT OnUser5(WPARAM wp, LPARAM lp)
    {
        calls.push_back("user5 " + std::to_string(wp) + " " + std::to_string(lp));
        return 55;
    }
    // A notification gives its result through `result`, not by returning it: the 9 stored here is
    // what SendMessage(WM_NOTIFY) returns.
    void OnNmClick(NMHDR* hdr, LRESULT* result)
    {
        calls.push_back("nm_click " + std::to_string(hdr->idFrom));
        *result = 9;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_COMMAND_RANGE(100, 110, &CBaseWnd::OnRange)
    ON_BN_CLICKED(200, &CBaseWnd::OnBaseClick)
    ON_MESSAGE(WM_USER + 5, &CBaseWnd::OnUser5)
    ON_NOTIFY(NM_CLICK, 300, &CBaseWnd::OnNmClick)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    // Starts at a point the test never sends, so that finding (12, 34) proves the handler ran.
    CPoint lastMove{-1, -1};
    short lastWheel = 0;
    UINT lastKey = 0;
    std::vector<UINT_PTR> timers;

protected:
    void OnSpecial() { calls.push_back("derived 105"); }
    void OnDerivedClick() { calls.push_back("derived click"); }
    // The parameters must follow the VTS list of the sink entry in number and order: VTS_I2 is the
    // short, each VTS_I4 a long, VTS_PI4 the pointer through which `cancel` goes back to the
    // sender.
    void OnGridClick(short button, long row, long col, long shift, long* cancel)
    {
        calls.push_back("grid " + std::to_string(button) + " " + std::to_string(row) + " " + std::to_string(col) + " " +
                        std::to_string(shift));
        *cancel = 1;
    }
    afx_msg void OnMouseMove(UINT, CPoint point) { lastMove = point; }
    afx_msg BOOL OnMouseWheel(UINT, short delta, CPoint)
    {
        lastWheel = delta;
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { lastKey = nChar; }
    // Kills the timer on its first tick, so one SetTimer leaves exactly one id in `timers`.
    afx_msg void OnTimer(UINT_PTR id)
    {
        timers.push_back(id);
        KillTimer(id);
    }
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};

// Both entries for commands overlap the base map on purpose: 105 lies inside its range 100 to 110,
// and 200 has an entry there too.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_COMMAND(105, &CDerivedWnd::OnSpecial)
    ON_BN_CLICKED(200, &CDerivedWnd::OnDerivedClick)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CDerivedWnd, CBaseWnd)
    ON_EVENT(CDerivedWnd, 400, 50, OnGridClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"Map", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override { wnd.DestroyWindow(); }
    CDerivedWnd wnd;
};

TEST_F(MessageMapTest, CommandsFindTheMostDerivedEntryThenTheBase)
{
    struct Case {
        UINT id;
        UINT code;
        BOOL handled;
        const char* call;
    };
    // The range holds both its ends: 100 and 110 are handled, 111 is not.
    const Case cases[] = {
        {105, BN_CLICKED, TRUE, "derived 105"},  // a single id inside the base's range: derived first
        {100, BN_CLICKED, TRUE, "base range 100"},
        {110, BN_CLICKED, TRUE, "base range 110"},
        {111, BN_CLICKED, FALSE, nullptr},        // just past the range
        {200, BN_CLICKED, TRUE, "derived click"},  // the derived entry hides the base's
        {200, EN_CHANGE, FALSE, nullptr},         // same id, other notification
    };
    for (const Case& c : cases) {
        wnd.calls.clear();
        // Called directly rather than through a posted command, because the return value tells
        // whether any entry was found.
        const BOOL handled = wnd.OnCmdMsg(c.id, static_cast<int>(c.code), nullptr, nullptr);
        EXPECT_EQ(handled, c.handled) << c.id;
        // A null `call` means that no handler may have run at all, not just that the result was
        // FALSE.
        if (c.call)
            EXPECT_EQ(wnd.calls, std::vector<std::string>{c.call}) << c.id;
        else
            EXPECT_TRUE(wnd.calls.empty()) << c.id;
    }
}

TEST_F(MessageMapTest, UserMessagesAndNotificationsCarryTheirResults)
{
    EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 3, 4), 55);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 6, 3, 4), 0);  // nobody handles it

    NMHDR hdr;
    hdr.idFrom = 300;
    hdr.code = NM_CLICK;
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 300, reinterpret_cast<LPARAM>(&hdr)), 9);
    // Same control id, other code: the entry needs both to match, so the result is 0 and `calls`
    // below holds a single nm_click.
    hdr.code = NM_DBLCLK;
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 300, reinterpret_cast<LPARAM>(&hdr)), 0);
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"user5 3 4", "nm_click 300"}));

    // A posted message arrives only when events are processed.
    wnd.calls.clear();
    wnd.PostMessage(WM_USER + 5, 7, 8);
    EXPECT_TRUE(wnd.calls.empty());
    AfxPumpMessages();
    EXPECT_EQ(wnd.calls, std::vector<std::string>{"user5 7 8"});
}

TEST_F(MessageMapTest, ControlEventsReachTheParentsSinkWithByReferenceResults)
{
    CWnd child;
    // The last argument, 400, is the child's id, by which the parent's sink entry picks out its
    // events.
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &wnd, 400));
    // One argument for each handler parameter. The last is marked as by reference and starts at 0,
    // so the 1 read from it afterwards can only be the handler's.
    AfxEventArgs args{AfxEventArg(1), AfxEventArg(5), AfxEventArg(2), AfxEventArg(0), AfxEventArg(0, true)};
    EXPECT_TRUE(child.FireEvent(50, args));
    EXPECT_EQ(wnd.calls, std::vector<std::string>{"grid 1 5 2 0"});
    EXPECT_EQ(args[4].AsInteger(), 1);  // the handler's cancel comes back

    AfxEventArgs other{AfxEventArg(1)};
    EXPECT_FALSE(child.FireEvent(51, other));  // no entry for event 51
}

TEST_F(MessageMapTest, InputArrivesAsWindowMessages)
{
    QWidget* w = wnd.GetWidget();
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 34), w->mapToGlobal(QPointF(12, 34)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    // sendEvent delivers before it returns, so the handler's record can be checked without pumping
    // messages.
    QApplication::sendEvent(w, &move);
    EXPECT_EQ(wnd.lastMove, CPoint(12, 34));

    // The pixel delta is left empty; the angle delta of -120, one notch towards the user, is what
    // reaches the handler as `delta`.
    QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    EXPECT_EQ(wnd.lastWheel, -120);

    wnd.SetFocus();
    CTestScript::PressKey(wnd, VK_DELETE);
    EXPECT_EQ(wnd.lastKey, VK_DELETE);
}

TEST_F(MessageMapTest, TimerTicksUntilKilled)
{
    wnd.SetTimer(7, 1);
    // Wait for the tick (a guard timer ends the wait should it never come).
    bool gaveUp = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The lambda holds `gaveUp` by reference; it is declared before `guard`, so it outlives the
    // timer that writes to it.
    QObject::connect(&guard, &QTimer::timeout, [&gaveUp]() { gaveUp = true; });
    guard.start(5000);
    // WaitForMoreEvents blocks until something happens, and the guard's own timeout counts as
    // that, so the loop ends after five seconds at the latest even if no tick comes.
    while (wnd.timers.empty() && !gaveUp)
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
    // Gives a timer that was still running the chance to tick again, which would add a second 7 to
    // the list.
    for (int i = 0; i < 5; ++i)
        AfxPumpMessages();
    EXPECT_EQ(wnd.timers, std::vector<UINT_PTR>{7});
    EXPECT_FALSE(wnd.KillTimer(7));  // already killed in the handler
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
