// Long loops let only the Cancel button's mouse input through; everything
// else waits for the loop to end.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT { IDD_PROGRESS = 9201 };
enum : int { IDC_OTHER = 1101 };

// Logs what reaches it in order of arrival, which is how the tests tell input that was let through
// from input that waited.
class CProgressLikeDlg : public CDialog {
public:
    CProgressLikeDlg() : CDialog(IDD_PROGRESS) {}
    bool stopRequested = false;
    std::vector<std::string> events;

protected:
    // The base class is not called, so Cancel sets the flag and the dialog stays open, as a long
    // loop that polls the flag needs.
    void OnCancel() override
    {
        stopRequested = true;
        events.push_back("cancel");
    }
    void OnOther() { events.push_back("other"); }
    LRESULT OnPosted(WPARAM, LPARAM)
    {
        events.push_back("posted");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgressLikeDlg, CDialog)
    ON_BN_CLICKED(IDC_OTHER, &CProgressLikeDlg::OnOther)
    ON_MESSAGE(WM_USER + 30, &CProgressLikeDlg::OnPosted)
END_MESSAGE_MAP()

void PostClick(CWnd& dlg, int id)
{
    // Posted rather than sent, so the clicks lie in the queue until a pump takes them out. A
    // button needs both press and release to report a click; the queue owns the two events and
    // deletes them.
    QWidget* w = dlg.GetDlgItem(id)->GetWidget();
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton,
                                       Qt::LeftButton, Qt::NoModifier));
    // By the time of the release no button is held any more, hence NoButton for the state.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton,
                                       Qt::NoButton, Qt::NoModifier));
}

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxRegisterTemplate({.id = IDD_PROGRESS,
            .caption = u"Working",
            .cx = 150,
            .cy = 40,
            .style = WS_POPUP | WS_CAPTION | WS_VISIBLE,
            .controls = {rc::PushButton(u"Other", IDC_OTHER, 7, 7, 50, 14),
                rc::PushButton(u"Cancel", IDCANCEL, 90, 7, 50, 14)}});
        ASSERT_TRUE(dlg.Create(IDD_PROGRESS));
        // Empties the queue of what creating the dialog left behind, before a test posts its own
        // input.
        AfxPumpMessages();
    }
    void TearDown() override { dlg.DestroyWindow(); }
    CProgressLikeDlg dlg;
};

TEST_F(PumpTest, OnlyTheCancelButtonsClickGetsThroughDuringTheLoop)
{
    PostClick(dlg, IDC_OTHER);
    dlg.PostMessage(WM_USER + 30);
    // Posted last but expected first: the pump has to pick it out from behind the other two.
    PostClick(dlg, IDCANCEL);
    AfxPumpMouseMessagesFor(dlg.GetDlgItem(IDCANCEL));
    EXPECT_TRUE(dlg.stopRequested);
    EXPECT_EQ(dlg.events, std::vector<std::string>{"cancel"});
    // Once the loop is over, what waited is delivered, in order.
    AfxPumpMessages();
    EXPECT_EQ(dlg.events, (std::vector<std::string>{"cancel", "other", "posted"}));
}

TEST_F(PumpTest, ScriptPressesCancelAfterTheGivenNumberOfPumps)
{
    CTestScript script;
    script.PressCancelAfterPumps(3);
    int steps = 0;
    // The limit of 10 ends the loop if the press does not come, so the test fails instead of
    // hanging.
    while (!dlg.stopRequested && steps < 10) {
        ++steps;
        AfxPumpMouseMessagesFor(dlg.GetDlgItem(IDCANCEL), [this]() { return dlg.stopRequested; });
    }
    // The third pump sets the flag and the loop condition stops a fourth, so steps and PumpCount
    // agree.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(script.PumpCount(), 3);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
