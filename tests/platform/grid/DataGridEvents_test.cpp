// The order of the grid's events for the user's gestures, and what their flags do.
#include "tests/platform/grid/GridTestSupport.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Events = GridTest;
using Seq = std::vector<int>;

class EditEvents : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        Fill(3, 3);
    }

    QLineEdit* Entry() { return qobject_cast<QLineEdit*>(DataGridEditor(grid)); }
};

TEST_F(EditEvents, StoredEntryRaisesItsEventsInOrder)
{
    DoubleClick(1, 2);
    EXPECT_EQ(Ids(), (Seq{50, 16, 51, 38, 10, 22}));
    EXPECT_EQ(events[1].args.row, 1);  // current cell moved to row 1
    EXPECT_EQ(events[5].args.column, 2);  // editing begins: the column comes second
    ASSERT_NE(Entry(), nullptr);
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(grid.GetOriginalValue(), CString(u"1,2"));

    CString seenIn25;
    handlers[25] = [&](GridEventArgs&) { seenIn25 = grid.GetEditValue(); };
    Entry()->setText("new");
    events.clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(Ids(), (Seq{25, 6}));
    EXPECT_EQ(seenIn25, CString(u"new"));
    EXPECT_EQ(grid.GetCellValue(1, 2), CString(u"new"));
    EXPECT_EQ(events[1].args.row, 1);
    EXPECT_EQ(events[1].args.column, 2);
    EXPECT_FALSE(grid.IsEditing());

    // storing the text unchanged raises no value change
    grid.BeginEdit();
    events.clear();
    Key(Qt::Key_Tab);
    EXPECT_EQ(Ids(), (Seq{25}));
}

// Rows change by key only where the owner allows it; 20 may keep the row.
// A cell of a column with a choice list shows the arrow of its list at its
// right end, and a click on the arrow drops the list once the click went
// through; a refused click or entry, a click beside the arrow and a cell
// without a list open nothing.
TEST_F(EditEvents, AClickOnTheArrowOfAChoiceCellDropsItsList)
{
    grid.SetColumnChoiceList(1, u"a\tb\tc");
    auto arrow = [&](long row, long column) {
        float l, t, r, b;
        EXPECT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b));
        return QPointF(r - 9, t + 9.5);
    };
    auto press = [&](QPointF at) {
        events.clear();
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    };
    auto list = [&] { return qobject_cast<QComboBox*>(DataGridEditor(grid)); };
    const QImage shot = Grab();
    for (long column : {0L, 1L, 2L}) {
        const QPointF at = arrow(0, column);
        const bool choice = column == 1;
        EXPECT_EQ(shot.pixelColor(at.toPoint()), choice ? QColor(Qt::black) : QColor(Qt::white)) << column;
        EXPECT_EQ(shot.pixelColor((at + QPointF(5, -6)).toPoint()), choice ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white))
            << column;
    }

    press(arrow(1, 1));
    EXPECT_EQ(Ids(), (Seq{50, 16, 38, 10, 22}));
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->view()->isVisible());
    EXPECT_EQ(grid.GetCurrentRow(), 1);
    list()->hidePopup();
    grid.SendKey(27);
    ASSERT_EQ(list(), nullptr);

    struct Case {
        const char* what;
        QPointF at;
        int refused;  // the event whose handler refuses, or 0
        Seq raised;
    };
    float l, t, r, b;
    grid.GetCellRect(2, 1, 0, &l, &t, &r, &b);
    const Case cases[] = {
        {"beside the arrow", QPointF((l + r) / 2, (t + b) / 2), 0, {50, 16}},
        {"a cell without a list", arrow(2, 2), 0, {50, 16}},
        {"a refused click", arrow(0, 1), 50, {50}},
        {"a refused entry", arrow(0, 1), 38, {50, 16, 38}},
    };
    for (const Case& c : cases) {
        handlers.clear();
        if (c.refused)
            handlers[c.refused] = [](GridEventArgs& a) { a.cancel = 1; };
        press(c.at);
        EXPECT_EQ(Ids(), c.raised) << c.what;
        EXPECT_EQ(DataGridEditor(grid), nullptr) << c.what;
    }
    handlers.clear();

    // Without its list the column shows no arrow and a click there opens nothing.
    grid.SetColumnChoiceList(1, CString());
    EXPECT_EQ(Grab().pixelColor(arrow(1, 1).toPoint()), QColor(Qt::white));
    press(arrow(1, 1));
    EXPECT_EQ(DataGridEditor(grid), nullptr);
}

TEST_F(EditEvents, DeleteAndInsertKeysChangeRowsWhereAllowed)
{
    Key(Qt::Key_Delete, QString(), DataGridWidget(grid));
    EXPECT_EQ(Ids(), (Seq{-602}));
    EXPECT_EQ(grid.GetRowCount(), 3);

    grid.SetUserRowChanges(true, true);
    grid.SetCurrentRow(1);
    grid.SetCurrentColumn(0);
    events.clear();
    handlers[20] = [](GridEventArgs& a) { a.cancel = 1; };
    Key(Qt::Key_Delete, QString(), DataGridWidget(grid));
    EXPECT_EQ(Ids(), (Seq{-602, 20}));
    EXPECT_EQ(grid.GetRowCount(), 3);

    handlers.erase(20);
    events.clear();
    Key(Qt::Key_Delete, QString(), DataGridWidget(grid));
    EXPECT_EQ(Ids(), (Seq{-602, 20, 18}));
    EXPECT_EQ(events[2].args.row, 1);
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetCellValue(1, 0), u"2,0");

    events.clear();
    Key(Qt::Key_Insert, QString(), DataGridWidget(grid));
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(events.back().dispid, 19);
    EXPECT_EQ(events.back().args.row, 1);
    EXPECT_EQ(grid.GetCellValue(1, 0), u"");
    EXPECT_EQ(grid.GetCellValue(2, 0), u"2,0");
    EXPECT_EQ(grid.GetCurrentRow(), 1);
}

TEST_F(EditEvents, TypingOnTheGridStartsAnEntryWithThatCharacter)
{
    Click(0, 0);
    events.clear();
    Key(Qt::Key_X, "x", DataGridWidget(grid));
    EXPECT_EQ(Ids(), (Seq{-602, 38, 10, 22}));
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Entry()->text(), QString("x"));
    // a click elsewhere stores it
    events.clear();
    Click(2, 0);
    EXPECT_EQ(Ids(), (Seq{25, 6, 50, 16}));
    EXPECT_EQ(grid.GetCellValue(0, 0), CString(u"x"));
}

TEST_F(EditEvents, CancelledEntriesLeaveTheCellAndRaiseNoStore)
{
    // Escape in the entry
    DoubleClick(0, 1);
    Entry()->setText("typed");
    events.clear();
    Key(Qt::Key_Escape);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(grid.GetCellValue(0, 1), CString(u"0,1"));
    EXPECT_EQ(DataGridEditor(grid), nullptr);

    // an Escape key press sent to the grid's window cancels too
    grid.BeginEdit();
    Entry()->setText("typed");
    events.clear();
    Key(Qt::Key_Escape, QString(), DataGridWidget(grid));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(grid.IsEditing());

    // a handler of 10 that forbids editing by sending Escape: no entry opens
    handlers[10] = [&](GridEventArgs&) { grid.SendKey(27); };
    events.clear();
    grid.BeginEdit();
    EXPECT_EQ(Ids(), (Seq{38, 10}));
    EXPECT_EQ(DataGridEditor(grid), nullptr);
    handlers.erase(10);

    // 38 cancelled: nothing begins
    handlers[38] = [](GridEventArgs& a) { a.cancel = 1; };
    events.clear();
    grid.BeginEdit();
    EXPECT_EQ(Ids(), (Seq{38}));
    EXPECT_FALSE(grid.IsEditing());
    handlers.erase(38);

    // 25 cancelled: the entry is dropped, no value change
    grid.BeginEdit();
    Entry()->setText("dropped");
    handlers[25] = [](GridEventArgs& a) { a.cancel = 1; };
    events.clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(Ids(), (Seq{25}));
    EXPECT_EQ(grid.GetCellValue(0, 1), CString(u"0,1"));
}

TEST_F(EditEvents, ValidationPuttingTheOriginalBackKeepsTheOldText)
{
    handlers[25] = [&](GridEventArgs&) {
        if (grid.GetEditValue().Find(u'/') >= 0)
            grid.SetEditValue(grid.GetOriginalValue());
    };
    DoubleClick(2, 0);
    Entry()->setText("a/b");
    events.clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(Ids(), (Seq{25}));
    EXPECT_EQ(grid.GetCellValue(2, 0), CString(u"2,0"));

    DoubleClick(2, 0);
    Entry()->setText("ab");
    events.clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(Ids(), (Seq{25, 6}));
    EXPECT_EQ(grid.GetCellValue(2, 0), CString(u"ab"));
}

TEST_F(Events, ClickOnATickCellRaisesClickBeforeTheTickChanges)
{
    grid.SetColumnCount(2);
    grid.SetRowCount(3);
    for (long r = 0; r < 3; ++r)
        grid.SetRowValues(r, {CString(r == 0 ? u"1" : u"0"), CString(u"item")});
    // yes/no columns are set up with column property 20 = 1 and no choices
    grid.SetColumnProp(0, 20, 1);
    grid.SetColumnProp(1, 20, 1);
    grid.SetColumnProp(1, 6, 135);
    EXPECT_TRUE(grid.GetColumnTicks(0));
    EXPECT_FALSE(grid.GetColumnTicks(1));

    // a single-choice handler clears the other ticks on 50; the grid then ticks
    CString atClick;
    handlers[50] = [&](GridEventArgs& a) {
        atClick = grid.GetCellValue(a.row, a.column);
        for (long r = 0; r < grid.GetRowCount(); ++r)
            grid.SetCellValue(r, 0, u"0");
    };
    Click(2, 0);
    EXPECT_EQ(Ids(), (Seq{50, 16, 6}));
    EXPECT_EQ(atClick, CString(u"0"));
    EXPECT_EQ(grid.GetCellValue(0, 0), CString(u"0"));
    EXPECT_EQ(grid.GetCellValue(2, 0), CString(u"1"));
    EXPECT_EQ(events[2].args.row, 2);
    EXPECT_EQ(events[2].args.column, 0);

    // a refused click changes nothing
    handlers[50] = [](GridEventArgs& a) { a.cancel = 1; };
    events.clear();
    Click(1, 0);
    EXPECT_EQ(Ids(), (Seq{50}));
    EXPECT_EQ(grid.GetCellValue(1, 0), CString(u"0"));
    EXPECT_EQ(grid.GetCurrentRow(), 2);

    // a double click never opens an entry on a tick cell
    handlers.erase(50);
    DoubleClick(1, 0);
    EXPECT_FALSE(grid.IsEditing());

    // the right button presses (53) and moves the current cell, but never ticks
    events.clear();
    Mouse(QEvent::MouseButtonPress, CentreOf(0, 0), Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, CentreOf(0, 0), Qt::RightButton);
    EXPECT_EQ(Ids(), (Seq{53, 16}));
    EXPECT_EQ(events[0].args.button, 2);
    EXPECT_EQ(grid.GetCellValue(0, 0), CString(u"0"));
    handlers[53] = [](GridEventArgs& a) { a.cancel = 1; };
    events.clear();
    Mouse(QEvent::MouseButtonPress, CentreOf(2, 1), Qt::RightButton);
    EXPECT_EQ(Ids(), (Seq{53}));
    EXPECT_EQ(grid.GetCurrentRow(), 0);
}

// Every way a person picks a check-box cell picks it once, and the same way
// (a typed "0" for a typed "1") takes the pick back; none opens an entry.
TEST_F(Events, ATickCellIsPickedAndUnpickedByTheMouseAndTheKeys)
{
    Fill(2, 2);
    grid.SetColumnTicks(0, TRUE);
    grid.SetCellValue(0, 0, u"0");
    struct Case {
        const char* name;
        std::function<void()> pick, unpick;
    };
    // The keys act on the current cell, made so by a click beside it and Left.
    auto key = [&](int k, const char* text) {
        return [=, this] {
            Click(0, 1);
            Key(Qt::Key_Left);
            Key(k, QString::fromLatin1(text));
        };
    };
    const Case cases[] = {
        {"click", [&] { Click(0, 0); }, [&] { Click(0, 0); }},
        {"double click", [&] { DoubleClick(0, 0); }, [&] { DoubleClick(0, 0); }},
        {"space", key(Qt::Key_Space, " "), key(Qt::Key_Space, " ")},
        {"F2", key(Qt::Key_F2, ""), key(Qt::Key_F2, "")},
        {"typed", key(Qt::Key_1, "1"), key(Qt::Key_0, "0")},
    };
    auto changes = [&] {
        const Seq ids = Ids();
        return std::count(ids.begin(), ids.end(), 6);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.pick();
        EXPECT_EQ(grid.GetCellValue(0, 0), u"1");
        EXPECT_EQ(changes(), 1);
        EXPECT_FALSE(grid.IsEditing());
        events.clear();
        c.unpick();
        EXPECT_EQ(grid.GetCellValue(0, 0), u"0");
        EXPECT_EQ(changes(), 1);
        EXPECT_FALSE(grid.IsEditing());
    }
    // A typed "1" on a picked cell keeps it, and other characters do nothing.
    key(Qt::Key_1, "1")();
    events.clear();
    key(Qt::Key_1, "1")();
    key(Qt::Key_X, "x")();
    EXPECT_EQ(grid.GetCellValue(0, 0), u"1");
    EXPECT_EQ(changes(), 0);
    EXPECT_FALSE(grid.IsEditing());
    // To the owner a key that ticks is a click on the cell: refused, it changes nothing.
    handlers[50] = [](GridEventArgs& a) { a.cancel = a.column == 0 ? 1 : 0; };
    for (auto [k, text] : {std::pair{Qt::Key_Space, " "}, {Qt::Key_F2, ""}, {Qt::Key_0, "0"}}) {
        events.clear();
        key(k, text)();
        EXPECT_EQ(Ids(), (Seq{50, 16, -602, 16, -602, 50})) << text;
        EXPECT_EQ(grid.GetCellValue(0, 0), u"1") << text;
    }
}

// A row's heading stands for its row: a click there makes the row current in
// the column the current cell was in and ticks nothing; a refused one moves
// nothing.
TEST_F(Events, AClickOnARowHeadingMakesThatRowCurrent)
{
    Fill(3, 2);
    grid.SetColumnTicks(0, TRUE);
    for (long r = 0; r < 3; ++r) {
        grid.SetRowHeading(r, Text(r, 0));
        grid.SetCellValue(r, 0, u"0");
    }
    events.clear();
    Click(2, CDataGrid::HeadingColumn);
    EXPECT_EQ(Ids(), (Seq{50, 16}));
    EXPECT_EQ(events[0].args.column, CDataGrid::HeadingColumn);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    EXPECT_EQ(grid.GetCurrentColumn(), 0);
    EXPECT_EQ(grid.GetCellValue(2, 0), u"0");

    grid.SetCurrentColumn(1);
    handlers[50] = [](GridEventArgs& a) { a.cancel = 1; };
    events.clear();
    Click(1, CDataGrid::HeadingColumn);
    EXPECT_EQ(Ids(), (Seq{50}));
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    handlers.clear();
    Click(1, CDataGrid::HeadingColumn);
    EXPECT_EQ(grid.GetCurrentRow(), 1);
    EXPECT_EQ(grid.GetCurrentColumn(), 1);
}

TEST_F(Events, HeadingClicksKeysAndColumnResizing)
{
    Fill(3, 2);
    grid.SetColumnHeading(0, u"A");
    grid.SetColumnHeading(1, u"B");
    float head = grid.GetRowHeight(CDataGrid::HeadingRow);

    Mouse(QEvent::MouseButtonPress, QPointF(120, head / 2));
    Mouse(QEvent::MouseButtonRelease, QPointF(120, head / 2));
    ASSERT_EQ(Ids(), (Seq{50, 16}));
    EXPECT_EQ(events[0].args.row, CDataGrid::HeadingRow);
    EXPECT_EQ(events[0].args.column, 1);
    // A heading is never the current cell: its column becomes current, the
    // row stays (a row's number makes its row current, below).
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    EXPECT_EQ(grid.GetCurrentColumn(), 1);

    // Delete reaches the program as key code 46; a handler may swallow a key
    events.clear();
    handlers[-602] = [](GridEventArgs& a) {
        if (a.keyCode == 40)
            a.keyCode = 0;
    };
    Key(Qt::Key_Delete, QString(), DataGridWidget(grid));
    Key(Qt::Key_Down, QString(), DataGridWidget(grid));
    ASSERT_EQ(Ids(), (Seq{-602, -602}));
    EXPECT_EQ(events[0].args.keyCode, 46);
    EXPECT_EQ(grid.GetCurrentRow(), 0);
    handlers.erase(-602);
    events.clear();
    Key(Qt::Key_Down, QString(), DataGridWidget(grid));
    EXPECT_EQ(Ids(), (Seq{-602, 16}));
    EXPECT_EQ(grid.GetCurrentRow(), 1);

    // dragging the right edge of column 0's heading: event 11 once, at the end
    events.clear();
    Mouse(QEvent::MouseButtonPress, QPointF(80, head / 2));
    Mouse(QEvent::MouseMove, QPointF(110, head / 2));
    Mouse(QEvent::MouseButtonRelease, QPointF(110, head / 2));
    EXPECT_EQ(Ids(), (Seq{11}));
    EXPECT_EQ(events[0].args.column, 0);
    EXPECT_EQ(grid.GetColumnWidth(0), 110.0f);

    // a row's number: that row becomes current in the current column
    for (long r = 0; r < 3; ++r)
        grid.SetRowHeading(r, u"9.");
    events.clear();
    const QPointF number(grid.GetColumnWidth(CDataGrid::HeadingColumn) / 2, head + grid.GetRowHeight(0) * 2.5f);
    Mouse(QEvent::MouseButtonPress, number);
    Mouse(QEvent::MouseButtonRelease, number);
    ASSERT_EQ(Ids(), (Seq{50, 16}));
    EXPECT_EQ(events[0].args.row, 2);
    EXPECT_EQ(events[0].args.column, CDataGrid::HeadingColumn);
    EXPECT_EQ(grid.GetCurrentRow(), 2);
    EXPECT_EQ(grid.GetCurrentColumn(), 1);
}

}  // namespace

namespace {

// A window that closes itself when an item is double-clicked destroys the grid
// inside the grid's own event.
TEST(GridLifetime, AHandlerMayDestroyTheGrid)
{
    auto grid = std::make_unique<CDataGrid>();
    QPointer<QAbstractScrollArea> widget = DataGridWidget(*grid);
    widget->setFrameShape(QFrame::NoFrame);
    widget->resize(200, 100);
    widget->show();
    grid->SetColumnCount(1);
    grid->SetAllRowHeights(20.0f);
    grid->SetRowCount(2);
    std::vector<int> seen;
    grid->SetEventSink([&](int dispid, GridEventArgs&) {
        seen.push_back(dispid);
        if (dispid == 51)
            grid.reset();
    });
    QPointF at(50, 30);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        if (!widget)
            break;
        QMouseEvent e(t, at, widget->viewport()->mapToGlobal(at), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget->viewport(), &e);
    }
    EXPECT_EQ(grid, nullptr);
    EXPECT_EQ(seen, (std::vector<int>{50, 16, 51}));  // nothing after the grid went
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

}  // namespace

namespace {

// The program scrolls its grids from the wheel handlers of the windows that
// hold them: the grid leaves the wheel to its parent.
TEST_F(Events, TheWheelGoesToTheWindowHoldingTheGrid)
{
    struct Holder : QWidget {
        int wheels = 0;
        void wheelEvent(QWheelEvent* e) override
        {
            ++wheels;
            e->accept();
        }
    } holder;
    QAbstractScrollArea* w = DataGridWidget(grid);
    w->setParent(&holder);
    holder.resize(400, 300);
    holder.show();
    Fill(30, 2);
    QPointF at(50, 50);
    QWheelEvent e(at, Client()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(Client(), &e);
    EXPECT_EQ(holder.wheels, 1);
    EXPECT_EQ(grid.GetFirstVisibleRow(2), 0);
    w->setParent(nullptr);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
