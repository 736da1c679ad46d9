// The grid wrappers' share of filling a long list: every row goes through a
// value array and short-lived sub-objects, as the program's dialogs fill
// their grids (redraw off, rows added at the end with one element per
// column, a heading and a colour per row).
#include "bench/support/BenchFolder.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

#include <benchmark/benchmark.h>

namespace {

enum : UINT { IDD_BENCH = 9901 };
enum : int { IDC_BENCH_GRID = 1000 };

// A dialog holding one grid, made once for the whole run.
CDatatbl& Grid()
{
    static CDatatbl* grid = [] {
        bench::StartApplication();
        static const DatatblDesign design{.cols = 4, .headings = {}, .widths = {}};
        AfxRegisterTemplate({.id = IDD_BENCH,
            .caption = u"Bench",
            .cx = 400,
            .cy = 300,
            .controls = {rc::Grid(IDC_BENCH_GRID, &design, 0, 0, 400, 300)}});
        auto* dlg = new CDialog;
        dlg->Create(IDD_BENCH);
        auto* g = new CDatatbl;
        g->SubclassDlgItem(IDC_BENCH_GRID, dlg);
        return g;
    }();
    return *grid;
}

void BM_FillRowsThroughWrappers(benchmark::State& state)
{
    CDatatbl& grid = Grid();
    const long rows = static_cast<long>(state.range(0));
    for (auto _ : state) {
        grid.SetAutoRedraw(FALSE);
        grid.GetRows().RemoveAll();
        for (long r = 0; r < rows; ++r) {
            CDatatblValue values;
            values.CreateArray(4);
            values.SetElement(u"stem", 0);
            values.SetElement(u"N", 1);
            values.SetElement(u"a gloss of some length", 2);
            grid.GetRows().Add(-2, values);
            CString heading;
            heading.Format(u"%d.", static_cast<int>(r + 1));
            grid.GetRows().GetItem(r).SetHeading(heading);
            grid.GetCells().GetItem(r, 1).SetBackColor(RGB(255, 255, 200));
        }
        grid.GetRows().SetProp19(2, rows);
        grid.SetAutoRedraw(TRUE);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillRowsThroughWrappers)->Arg(100)->Arg(2000);

void BM_ReadCellsThroughWrappers(benchmark::State& state)
{
    CDatatbl& grid = Grid();
    const long rows = grid.GetRows().GetCount();
    for (auto _ : state) {
        std::size_t total = 0;
        for (long r = 0; r < rows; ++r) {
            CString text;
            CDatatblValue(grid.GetCells().GetItem(r, 2).GetValue()).ToString(text);
            total += static_cast<std::size_t>(text.GetLength());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ReadCellsThroughWrappers);

}  // namespace
