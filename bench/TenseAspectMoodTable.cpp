// The tense/aspect/mood rule table over 500 stored rules (the most it keeps
// comments for), in the demo project:
//   open       the window made: the columns built and the 500 rows filled
//   redraw     the grid painted anew
//   move row   a row moved from the top to the bottom, every row stored again
//   store cell one cell chosen and its row stored
#include <benchmark/benchmark.h>

#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

#include <QPixmap>
#include <QWidget>

namespace {

// Times opening, repainting, reordering and storing in the rule table dialog, with 500 rules
// written to the demo project beforehand. The project is set up once, on the first call of
// TheProgram, and shared by the benchmarks, so what the move and store runs write stays there for
// whatever runs after them. Each benchmark gets its dialog from OpenTable and destroys the window
// itself.
constexpr int kRows = 500;

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyDemoDatabases();
        Frame = bench::StartWithEnglish(Document);
        const CString times[] = {u"D", u"P", u"r", u"f"};
        // The four time codes take turns and comments count from 1: r = 5 gives code P and the
        // comment "  rule 6".
        for (int r = 0; r < kRows; ++r) {
            CString comment;
            comment.Format(u"  rule %d", r + 1);
            Document->WriteTenseAspectMoodRule(r, times[r % 4] + u",C,I," + CString(u',', 13) + u"^" +
                                                      CString(u',', 6) + u"^" + CString(u',', 23),
                                               u".,", comment, u"", 1);
        }
        // A short table would make the timings meaningless, so the run stops here unless all 500
        // rules are counted.
        if (Document->CountRulesInGroup(21, 1, CString(), TRUE, CString()) != kRows)
            std::abort();
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

std::unique_ptr<CGrammarBuilderTenseAspectMoodDlg> OpenTable(Program& p)
{
    // The document and mode are set before Create, because the rows are already expected in the
    // grid when Create returns. The caller owns the dialog and must call DestroyWindow before
    // letting it go.
    auto dialog = std::make_unique<CGrammarBuilderTenseAspectMoodDlg>(nullptr);
    dialog->m_pDoc = p.Document;
    dialog->m_mode = 1;
    if (!dialog->Create())
        std::abort();
    return dialog;
}

void BM_OpenTableOf500Rules(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    // Declared after the collection, so it is destroyed first and the collection outlives it.
    CMessageSinkInstaller collecting(messages);
    for (auto _ : state) {
        auto dialog = OpenTable(p);
        // The row check and the closing of the window are kept out of the measured time.
        state.PauseTiming();
        if (dialog->m_grid.GetGrid()->GetRowCount() != kRows)
            state.SkipWithError("not every rule was shown");
        dialog->DestroyWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTableOf500Rules)->Unit(benchmark::kMillisecond);

void BM_RedrawTableOf500Rules(benchmark::State& state)
{
    Program& p = TheProgram();
    auto dialog = OpenTable(p);
    dialog->ShowWindow(SW_SHOW);
    CDataGrid* grid = dialog->m_grid.GetGrid();
    for (auto _ : state) {
        grid->Invalidate();
        grid->UpdateNow();
        // Grabbing the widget renders it into a pixmap, so the painting is part of each pass.
        benchmark::DoNotOptimize(DataGridClient(*grid)->grab());
    }
    dialog->DestroyWindow();
}
BENCHMARK(BM_RedrawTableOf500Rules)->Unit(benchmark::kMillisecond);

void BM_MoveRowOf500Rules(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    auto dialog = OpenTable(p);
    for (auto _ : state) {
        // Puts the dialog in the state of a move begun on the top row; the handler is then called
        // directly with the last row, 499, as the target. Both fields are set again on each pass.
        dialog->m_currentRow = 0;
        dialog->m_movePending = TRUE;
        long cancel = 0;
        dialog->OnCellEditedGrid1675(1, kRows - 1, 1, 0, &cancel);
    }
    // The pending flag tells only about the last pass, while the collected messages cover all of
    // them.
    if (dialog->m_movePending || !messages.Texts().empty())
        state.SkipWithError("the move did not complete");
    dialog->DestroyWindow();
}
BENCHMARK(BM_MoveRowOf500Rules)->Unit(benchmark::kMillisecond);

void BM_StoreCellOf500Rules(benchmark::State& state)
{
    Program& p = TheProgram();
    auto dialog = OpenTable(p);
    CDataGrid* grid = dialog->m_grid.GetGrid();
    const CString values[] = {u"Present", u"Future"};
    int n = 0;
    for (auto _ : state) {
        // n is raised before use, so the first pass writes Future, the second Present, and so on:
        // each pass stores a value different from the one before.
        grid->SetCellValue(kRows - 1, 1, values[++n % 2]);
        dialog->OnCellChangedGrid1675(kRows - 1, 1);
    }
    dialog->DestroyWindow();
}
BENCHMARK(BM_StoreCellOf500Rules)->Unit(benchmark::kMillisecond);

}  // namespace
