// The target lexicon view on a category at the lexicon's capacity: 5,000
// nouns (the demo project's 20 and 4,980 more). The view is the program's,
// shown from the Lexicon menu; the grid fills the rows that scroll into view.
//   opening       the menu command to a filled grid (view built, columns, rows)
//   page scroll   one page of rows scrolled in: a row down at a time, each
//                 row filled on the grid's request
//   cell edit     a gloss typed into a cell, stored in the project and memory
//   export text   the text file's content for every noun (stem, gloss, comment,
//                 features)
//   domain marks  the stems of one domain marked over all rows
// Sorting all entries is bench/SortTargetLexicon.cpp.
#include <benchmark/benchmark.h>

#include "app/MainFrm.h"
#include "app/QM1View.h"
#include "app/SelectTargetLanguage.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/ui.h"
#include "resources/FrameIds.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/Lexicon/TargetView.h"

namespace {

constexpr int kNouns = 5000;

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        Frame = bench::StartWithEnglishNouns(Document, kNouns, {RegisterLexiconResources});
    }
    CTargetView* OpenNouns()
    {
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_NOUNS), 0), 0);
        AfxPumpMessages();
        return dynamic_cast<CTargetView*>(Frame->GetActiveView());
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

long RaiseOn(CDataGrid& grid, int dispid, long row = 0, long column = 0)
{
    GridEventArgs args;
    args.row = row;
    args.column = column;
    grid.impl().Raise(dispid, args);
    return args.cancel;
}

void BM_OpenNounsView(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        CTargetView* view = program.OpenNouns();
        if (!view || view->GetRowCount() != kNouns)
            state.SkipWithError("the view did not show the nouns");
    }
}
BENCHMARK(BM_OpenNounsView)->Unit(benchmark::kMillisecond);

void BM_ScrollOnePage(benchmark::State& state)
{
    Program& program = TheProgram();
    CTargetView* view = program.OpenNouns();
    CDataGrid& grid = *view->Grid().GetGrid();
    constexpr int kPage = 30;
    long at = 0;
    for (auto _ : state) {
        if (at + kPage >= kNouns) {
            RaiseOn(grid, 41);
            at = 0;
        }
        for (int i = 0; i < kPage; ++i)
            RaiseOn(grid, 43);
        grid.UpdateNow();
        at += kPage;
    }
    state.SetItemsProcessed(state.iterations() * kPage);
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMicrosecond);

void BM_GlossCellEdit(benchmark::State& state)
{
    Program& program = TheProgram();
    CTargetView* view = program.OpenNouns();
    CDataGrid& grid = *view->Grid().GetGrid();
    RaiseOn(grid, 46);
    const long row = kNouns - 1;
    int n = 0;
    for (auto _ : state) {
        CString gloss;
        gloss.Format(u"gloss %d", ++n);
        grid.SetCellValue(row, 1, gloss);
        RaiseOn(grid, 6, row, 1);
    }
    if (program.Document->GetTargetEntryField(1, kNouns - 1, 1).Left(6) != u"gloss ")
        state.SkipWithError("the gloss was not stored");
}
BENCHMARK(BM_GlossCellEdit)->Unit(benchmark::kMillisecond);

void BM_ExportText(benchmark::State& state)
{
    Program& program = TheProgram();
    CTargetView* view = program.OpenNouns();
    for (auto _ : state) {
        const CString text = view->BuildExportText(u"1110010", TRUE, FALSE);
        if (text.Find(u"5000.  ") < 0)
            state.SkipWithError("the last noun was not written");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond);

void BM_DomainMarks(benchmark::State& state)
{
    Program& program = TheProgram();
    CTargetView* view = program.OpenNouns();
    for (auto _ : state)
        view->HighlightDomainStems(TRUE);
}
BENCHMARK(BM_DomainMarks)->Unit(benchmark::kMillisecond);

}  // namespace
