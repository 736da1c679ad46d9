// Grids whose scrolling the program does: the scroll bar, the range, the
// scroll events and the rows the grid asks for.
#include "tests/platform/grid/GridTestSupport.h"
#include "tests/support/GridScrollBar.h"

#include <QElapsedTimer>
#include <QScrollBar>

#include <chrono>
#include <thread>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A lexicon-like owner: n items, 14 visible rows, rows filled on the scroll
// events the way the program's handlers do it.
class ProgramScroll : public GridTest {
protected:
    long items = 0;
    std::vector<long> filled;

    void SetUp() override
    {
        GridTest::SetUp();
        DataGridWidget(grid)->resize(400, 14 * 20 + 10);
        QApplication::processEvents();
        grid.SetColumnCount(1);
        grid.SetAllRowHeights(20.0f);
        auto fill = [this](long row) {
            filled.push_back(row);
            grid.SetCellValue(row, 0, Text(row, 0));
        };
        auto pos = [this] { return grid.GetScrollPosition(); };
        handlers[41] = [=, this](GridEventArgs&) { grid.SetScrollPosition(0); fill(0); };
        handlers[46] = [=, this](GridEventArgs&) { grid.SetScrollPosition(items - 1); fill(items - 1); };
        handlers[43] = [=, this](GridEventArgs& a) {
            if (pos() >= items - 1) { a.cancel = 1; return; }
            grid.SetScrollPosition(pos() + 1);
            fill(pos());
        };
        handlers[42] = [=, this](GridEventArgs& a) {
            if (pos() <= 0) { a.cancel = 1; return; }
            grid.SetScrollPosition(pos() - 1);
            fill(pos());
        };
        handlers[45] = [=, this](GridEventArgs& a) {
            if (pos() < 0 || pos() > items - 1) { a.cancel = 1; return; }
            fill(pos());
        };
        handlers[44] = [=, this](GridEventArgs&) {
            long p = pos();
            grid.SetScrollPosition(p * (items / 100));
            fill(p);
        };
    }

    // the caller's rule: more than 14 items scroll by program
    void Load(long n)
    {
        items = n;
        grid.RemoveAllRows();
        if (n > 14) {
            grid.SetShowScrollBar(1);
            grid.ScrollRows(n);
        } else {
            grid.SetShowScrollBar(0);
            for (long i = 0; i < n; ++i)
                grid.AddRow(CDataGrid::AtEnd, {Text(i, 0)});
        }
        QApplication::processEvents();
    }

    QScrollBar* Bar() { return DataGridWidget(grid)->verticalScrollBar(); }
    static void Settle() { grid_scroll_bar::Settle(); }
    long TopRow()
    {
        short part;
        long row, column;
        grid.HitTest(5, 5, &part, &row, &column);
        return row;
    }
};

TEST_F(ProgramScroll, FifteenItemsShowTheBarAndFourteenDoNot)
{
    Load(15);
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(grid.GetScrollRows(), 15);
    EXPECT_EQ(grid.GetRowCount(), 15);
    EXPECT_EQ(Bar()->maximum(), 1);  // 15 rows, 14 in view
    // the rows in view were asked for, each with the position set to it
    EXPECT_EQ(filled, (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));  // 14 shows in part
    EXPECT_EQ(grid.GetScrollPosition(), 0);

    Load(14);
    EXPECT_FALSE(Bar()->isVisible());
    EXPECT_EQ(grid.GetScrollRows(), 0);
    EXPECT_EQ(grid.GetRowCount(), 14);
}

TEST_F(ProgramScroll, ScrollBarActionsBecomeEventsThatMayBeRefused)
{
    Load(30);
    filled.clear();
    events.clear();
    Bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);  // at the top: refused
    EXPECT_EQ(Ids(), (std::vector<int>{42}));
    EXPECT_EQ(TopRow(), 0);

    Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(grid.GetScrollPosition(), 1);
    EXPECT_EQ(TopRow(), 1);
    EXPECT_EQ(Bar()->value(), 1);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), 1);  // a wheel handler goes on from here
    QApplication::processEvents();
    EXPECT_EQ(filled, (std::vector<long>{1, 15}));  // the handler's row, then the one that came into view

    Bar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(grid.GetScrollPosition(), 29);
    EXPECT_EQ(TopRow(), 16);  // as far down as the rows go
    events.clear();
    grid.SetScrollPosition(29);
    Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // at the end: refused
    EXPECT_EQ(grid.GetScrollPosition(), 29);

    Bar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(TopRow(), 0);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetCellValue(13, 0), Text(13, 0));
}

// Left to the rows, the bar shows exactly while rows lie below the bottom,
// program-scrolled or not: checked anew as rows change height, come and go,
// and as the grid is resized.
TEST_F(ProgramScroll, ABarLeftToTheRowsFollowsTheirHeightsTheirCountAndTheGridsSize)
{
    Load(30);
    grid.SetShowScrollBar(CDataGrid::ScrollBarAsRowsNeed);
    Settle();
    EXPECT_TRUE(Bar()->isVisible()) << "30 rows of 20 in 290";
    grid.SetAllRowHeights(9.0f);
    Settle();
    EXPECT_FALSE(Bar()->isVisible()) << "30 rows of 9";
    grid.SetRowHeight(3, 30.0f);
    Settle();
    EXPECT_TRUE(Bar()->isVisible()) << "one row taller";
    grid.SetRowHeight(3, 1.0f);
    Settle();
    EXPECT_FALSE(Bar()->isVisible()) << "that row hidden";

    grid.ScrollRows(0);
    grid.SetShowScrollBar(CDataGrid::ScrollBarAsRowsNeed);
    grid.SetRowCount(2);
    grid.SetAllRowHeights(150.0f);
    Settle();
    EXPECT_TRUE(Bar()->isVisible()) << "two rows of 150 in 290";
    DataGridWidget(grid)->resize(400, 310);
    Settle();
    EXPECT_FALSE(Bar()->isVisible()) << "the grid made taller";
    grid.AddRow(CDataGrid::AtEnd, {Text(2, 0)});
    Settle();
    EXPECT_TRUE(Bar()->isVisible()) << "a row added";
    grid.RemoveRow(0);
    Settle();
    EXPECT_FALSE(Bar()->isVisible()) << "a row removed";
}

TEST_F(ProgramScroll, DraggedThumbOverManyRowsIsOneProportionalJump)
{
    Load(250);
    events.clear();
    Bar()->setSliderDown(true);
    Bar()->setSliderPosition(125);
    Bar()->setSliderDown(false);
    // the grid reported 62 (in hundredths of the range); the handler went to 62 * 2
    EXPECT_EQ(grid.GetScrollPosition(), 124);
    EXPECT_EQ(TopRow(), 124);
    EXPECT_EQ(Ids(), (std::vector<int>{44, 4}));  // then the visible area changed
}

}  // namespace

namespace {

using ScrollBarFollow = GridTest;

// A program that moves the rows many times in quick succession (a passage
// run adds a verse every millisecond or so) has the scroll bar follow at
// most every few hundredths of a second, but always in the end; the bar
// comes at once when the rows outgrow the view, and a press on it acts on
// where the rows stand.
TEST_F(ScrollBarFollow, TheBarFollowsQuickMovesInTheEndAndComesAtOnce)
{
    QScrollBar* bar = DataGridWidget(grid)->verticalScrollBar();
    Fill(10, 1);
    EXPECT_FALSE(bar->isVisible());
    grid.SetRowCount(60);
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible()) << "at once";

    int moves = 0;
    QObject::connect(bar, &QScrollBar::valueChanged, [&moves] { ++moves; });
    for (long first = 1; first <= 30; ++first) {
        grid.SetFirstVisibleRow(2, first);
        QApplication::processEvents();
    }
    EXPECT_LT(moves, 30);
    for (int i = 0; i < 100 && bar->value() != 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QApplication::processEvents();
    }
    EXPECT_EQ(bar->value(), 30);

    // Moved back, then a click on the bar's lower part: a page down from row 10.
    grid.SetFirstVisibleRow(2, 10);
    QApplication::processEvents();
    const QPoint below(bar->width() / 2, bar->height() - 25);
    QMouseEvent press(QEvent::MouseButtonPress, below, bar->mapToGlobal(below), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, below, bar->mapToGlobal(below), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), 10 + bar->pageStep());
}

// While the grid shows its changes once per interval (a passage run), the
// bar follows once per several intervals, and at once when the intervals end.
TEST_F(ScrollBarFollow, WhileChangesShowOncePerIntervalTheBarFollowsSeldomAndAtTheirEnd)
{
    QScrollBar* bar = DataGridWidget(grid)->verticalScrollBar();
    Fill(60, 1);
    QApplication::processEvents();
    grid.SetShowInterval(20);
    int moves = 0;
    QObject::connect(bar, &QScrollBar::valueChanged, [&moves] { ++moves; });
    // 30 moves over more than a tenth of a second: at the grid's own pace the
    // bar would follow at least five times.
    QElapsedTimer clock;
    clock.start();
    for (long first = 1; first <= 30; ++first) {
        grid.SetFirstVisibleRow(2, first);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        QApplication::processEvents();
    }
    ASSERT_GE(clock.elapsed(), 120);
    EXPECT_LE(moves, 1 + clock.elapsed() / (20 * 10) + 1);
    grid.SetShowInterval(0);
    EXPECT_EQ(bar->value(), 30);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
