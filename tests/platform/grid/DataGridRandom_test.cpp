// The program's calls and the user's gestures in a random mix, with handlers
// that refuse at random and change the grid from inside its events: the grid
// keeps its rows and columns consistent and never reaches outside them.
#include "tests/platform/grid/GridTestSupport.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <random>

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Random = GridTest;

// Each of the 3000 steps makes one random call or gesture, with arguments that often lie out of
// range, and then checks the grid's counts, cells and hit testing against each other.
TEST_F(Random, MixedCallsAndGesturesKeepTheGridConsistent)
{
    // The seed is fixed, so with the same standard library the numbers drawn repeat from run to
    // run and a failing step can be reached again.
    std::mt19937 rng(20261217);
    // Both ends are included, and lo must not exceed hi. The handlers draw from the same
    // generator, so one more event or draw shifts everything after it.
    auto pick = [&](long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(rng); };
    Fill(5, 3);
    // dispid is captured by value because the loop variable is gone by the time a handler runs.
    for (int dispid : {50, 53, 51, 38, 25, 42, 43, 44, 46, 41, 45})
        handlers[dispid] = [&, dispid](GridEventArgs& a) {
            if (pick(0, 5) == 0)
                a.cancel = 1;
            // Scrolls again from inside a scroll event, by up to two rows either way, so the
            // target can fall below zero or past the end.
            if (dispid >= 41 && dispid <= 46 && !a.cancel)
                grid.SetScrollPosition(grid.GetScrollPosition() + pick(-2, 2));
        };
    handlers[6] = [&](GridEventArgs& a) {
        if (pick(0, 3) == 0)
            grid.RemoveRow(a.row);  // a handler that changes the grid under the grid's feet
    };
    handlers[10] = [&](GridEventArgs&) {
        if (pick(0, 4) == 0)
            grid.SendKey(27);
    };
    handlers[54] = [&](GridEventArgs& a) {
        float l, t, r, b;
        // l, t, r and b are read only after GetCellRect succeeds.
        if (grid.GetCellRect(a.row, a.column, a.part, &l, &t, &r, &b) && pick(0, 1)) {
            QPainter* p = BeginExternalPaint(grid);
            p->fillRect(QRectF(l, t, r - l, b - t), Qt::cyan);
            EndExternalPaint(grid);
            a.handled = 1;
        }
    };

    for (int step = 0; step < 3000; ++step) {
        long rows = grid.GetRowCount(), cols = grid.GetColumnCount();
        // With 5 rows r runs from -5 to 6, so it covers negative indexes, valid rows and two
        // values past the last row, 4.
        long r = pick(-5, rows + 1), c = pick(-5, cols + 1);
        // The upper bound must match the last case label, or a new case is never drawn.
        switch (pick(0, 24)) {
        case 0: grid.AddRow(pick(-2, rows + 1), {Text(step, 0), Text(step, 1)}); break;
        case 1: grid.RemoveRow(r); break;
        case 2: grid.MoveRow(r, pick(-2, rows + 1)); break;
        case 3: grid.SetRowCount(pick(0, 40)); break;
        case 4: grid.SetColumnCount(pick(0, 6)); break;
        case 5: grid.AddColumn(pick(-2, cols + 1)); break;
        case 6: grid.MoveColumn(c, pick(-2, cols + 1)); break;
        case 7: grid.RemoveColumn(c); break;
        case 8: grid.SetCellValue(r, c, Text(step, c)); break;
        case 9: grid.SetColumnWidth(c, static_cast<float>(pick(0, 150))); break;
        case 10: grid.SetFirstVisibleRow(2, pick(-3, rows + 5)); break;
        case 11: grid.SetFirstVisibleColumn(2, pick(-3, cols + 3)); break;
        case 12: grid.ScrollRows(pick(0, 300)); break;
        case 13: grid.SetColumnChoiceList(c, pick(0, 1) ? u"a\tb\tc" : u""); break;
        case 14: grid.SetRowHeading(r, Text(r, 0)); break;
        case 15:
            // Click expects the cell to have a rectangle and fails the test otherwise, so cells
            // out of view are skipped.
            if (grid.GetCellRect(r, c, 2, nullptr, nullptr, nullptr, nullptr))
                Click(r, c);
            break;
        case 16:
            if (grid.GetCellRect(r, c, 2, nullptr, nullptr, nullptr, nullptr))
                DoubleClick(r, c);
            break;
        case 17:
            if (QWidget* e = DataGridEditor(grid)) {
                if (auto* line = qobject_cast<QLineEdit*>(e))
                    line->setText(pick(0, 1) ? "x/y" : "typed");
                // Key looks the editor up again, so it does not rely on e outliving setText.
                Key(pick(0, 1) ? Qt::Key_Return : Qt::Key_Escape);
            }
            break;
        // Qt numbers Left, Up, Right and Down consecutively, so -3 gives Left, -2 Up, -1 Right and
        // 0 Down.
        case 18: Key(Qt::Key_Down + static_cast<int>(pick(-3, 0)), QString(), DataGridWidget(grid)); break;
        case 19: Key(Qt::Key_A, "a", DataGridWidget(grid)); break;
        case 20:
            // Values 1 to 6 are the single steps, page steps and jumps to either end; 0 is no
            // action and 7 a slider move.
            DataGridWidget(grid)->verticalScrollBar()->triggerAction(
                static_cast<QAbstractSlider::SliderAction>(pick(1, 6)));
            break;
        case 21: grid.SetAutoRedraw(pick(0, 1)); break;
        case 22: Grab(); break;
        case 23: grid.SetColumnProp(c, 20, 1); break;
        case 24:
            grid.SetCurrentRow(r);
            grid.SetCurrentColumn(c);
            break;
        }
        if (step % 50 == 0)
            QApplication::processEvents();

        // every row has a cell per column (a short row would be read past here,
        // which the sanitizer build reports); what the grid shows lies inside it
        rows = grid.GetRowCount();
        cols = grid.GetColumnCount();
        // With 40 rows the stride is 5 and rows 0, 5 up to 35 are read; under 7 rows the division
        // gives 0, and the floor of 1 keeps the loop moving.
        for (long i = 0; i < rows && cols > 0; i += std::max(1L, rows / 7))
            grid.GetCellValue(i, cols - 1);
        short part;
        long hr, hc;
        if (grid.HitTest(static_cast<float>(pick(0, 399)), static_cast<float>(pick(0, 299)), &part, &hr, &hc)) {
            ASSERT_TRUE(hr == CDataGrid::HeadingRow || (hr >= 0 && hr < rows)) << step;
            ASSERT_TRUE(hc == CDataGrid::HeadingColumn || (hc >= 0 && hc < cols)) << step;
        }
        // With no columns left the only limit is 0, not -1.
        ASSERT_LE(grid.GetFirstVisibleColumn(2), std::max(0L, cols - 1)) << step;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
