// The grid's costs where the program multiplies them: filling a long list row
// by row (with headings and colours, redraw off), and painting a screenful.
#include "platform/grid/DataGrid.h"
#include "platform/grid/DataGridQt.h"

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPixmap>

namespace {

// QApplication keeps referring to argc and argv for as long as it lives, so they are static. The
// platform and font settings are read at construction and must be set before it; they remove the
// need for a display and fix the font resolution.
QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_FONT_DPI", "96");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Rows left by the previous iteration are removed first, so each fill starts empty and the row
// just appended has index r.
void FillRows(CDataGrid& grid, long rows)
{
    grid.SetAutoRedraw(FALSE);
    grid.RemoveAllRows();
    grid.SetColumnCount(4);
    std::vector<CString> values{CString(u"stem"), CString(u"N"), CString(u"a gloss of some length"), CString()};
    for (long r = 0; r < rows; ++r) {
        grid.AddRow(CDataGrid::AtEnd, values);
        CString heading;
        heading.Format(u"%d.", static_cast<int>(r + 1));
        grid.SetRowHeading(r, heading);
        grid.SetCellBackColor(r, 1, RGB(255, 255, 200));
    }
    grid.SetAutoRedraw(TRUE);
}

void BM_FillRows(benchmark::State& state)
{
    App();
    CDataGrid grid;
    DataGridWidget(grid)->resize(600, 400);
    for (auto _ : state)
        FillRows(grid, state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillRows)->Arg(100)->Arg(2000);

void BM_PaintScreenful(benchmark::State& state)
{
    App();
    CDataGrid grid;
    QAbstractScrollArea* w = DataGridWidget(grid);
    w->resize(800, 600);
    FillRows(grid, 500);
    // Argument 1 makes the sink mark event 54 as handled for rows from 0 up; argument 0 leaves
    // every event unhandled, for comparison.
    bool ownerDraw = state.range(0) != 0;
    grid.SetEventSink([&](int dispid, GridEventArgs& a) {
        if (dispid == 54 && ownerDraw && a.row >= 0)
            a.handled = 1;
    });
    for (auto _ : state) {
        grid.Invalidate();
        // grab renders the widget into a pixmap at once, so painting is timed without running an
        // event loop.
        benchmark::DoNotOptimize(DataGridClient(grid)->grab());
    }
}
BENCHMARK(BM_PaintScreenful)->Arg(0)->Arg(1);

}  // namespace
