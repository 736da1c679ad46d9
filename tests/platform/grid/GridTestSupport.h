/*
 * Drives a real CDataGrid through its public calls and through synthetic Qt input, and keeps what
 * it raised for a test to compare. Events pass through one sink, which records them and then runs
 * the handler a test has stored under that id, so a handler can refuse or alter an event while the
 * grid waits for the answer. Input goes out by sendEvent and is handled before the helper returns.
 * SetUp and Fill let pending work run and then empty the record, so a test starts with only its
 * own events.
 */
#pragma once
// A grid shown offscreen at a known size, with its events recorded and the
// user's mouse and keys played to it.
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

struct RecordedEvent {
    int dispid;
    GridEventArgs args;
};

class GridTest : public ::testing::Test {
protected:
    CDataGrid grid;
    std::vector<RecordedEvent> events;
    std::map<int, std::function<void(GridEventArgs&)>> handlers;

    void SetUp() override
    {
        grid.SetEventSink([this](int dispid, GridEventArgs& a) {
            // recorded in the order raised, with what the handler set
            std::size_t at = events.size();
            // These two ids still reach their handlers; they are only left out of the record, so
            // lists from Ids() never contain them.
            bool keep = dispid != -606 && dispid != 54;
            if (keep)
                events.push_back({dispid, a});
            auto it = handlers.find(dispid);
            if (it != handlers.end())
                it->second(a);
            // Stored by index, since a handler can raise further events that grow the vector and
            // move its elements. A handler must therefore not clear events while it runs.
            if (keep)
                events[at].args = a;
        });
        QAbstractScrollArea* w = DataGridWidget(grid);
        w->setFrameShape(QFrame::NoFrame);  // client coordinates = widget coordinates
        w->resize(400, 300);
        w->show();
        QApplication::processEvents();
        events.clear();
    }

    QWidget* Client() { return DataGridClient(grid); }

    // rows x columns of texts "r,c", 80 wide and 20 high
    void Fill(long rows, long columns)
    {
        grid.SetColumnCount(columns);
        grid.SetAllRowHeights(20.0f);
        grid.SetRowCount(rows);
        for (long r = 0; r < rows; ++r)
            for (long c = 0; c < columns; ++c)
                grid.SetCellValue(r, c, Text(r, c));
        QApplication::processEvents();
        events.clear();
    }

    static CString Text(long r, long c)
    {
        CString s;
        // The casts match %d, which takes an int where long may be wider; Text(3, 1) gives "3,1".
        s.Format(u"%d,%d", static_cast<int>(r), static_cast<int>(c));
        return s;
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const RecordedEvent& e : events)
            ids.push_back(e.dispid);
        return ids;
    }

    QPointF CentreOf(long row, long column)
    {
        float l, t, r, b;
        // The cell must have a rectangle at the time of the call. One from 80 to 160 across and 20
        // to 40 down gives the point (120, 30).
        EXPECT_TRUE(grid.GetCellRect(row, column, 0, &l, &t, &r, &b)) << row << "," << column;
        return QPointF((l + r) / 2, (t + b) / 2);
    }

    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Qt reports the buttons held after the event, so a release carries none.
        Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, Client()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(Client(), &e);
    }

    void Click(long row, long column)
    {
        // The point is taken once, before the press, so a handler that moves or removes the row
        // does not shift the release.
        QPointF at = CentreOf(row, column);
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }

    void DoubleClick(long row, long column)
    {
        QPointF at = CentreOf(row, column);
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
        // Qt delivers the second press of a double click as this event, so no other press comes
        // before it.
        Mouse(QEvent::MouseButtonDblClick, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }

    // a key pressed on the widget that has the focus in the grid (the entry when one is open)
    void Key(int key, const QString& text = QString(), QWidget* to = nullptr)
    {
        if (!to)
            to = DataGridEditor(grid) ? DataGridEditor(grid) : static_cast<QWidget*>(DataGridWidget(grid));
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &e);
    }

    QImage Grab() { return Client()->grab().toImage(); }
};
