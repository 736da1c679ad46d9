// The vocabulary quiz, the Audience Setup sheet and the Help Videos window on
// the demo project with a full noun category (5,000 nouns):
//   next question     the pick over 5,000 marked entries when one is left in
//                     the pass (the slow case: the walk covers the range)
//   expressions list  the Vocabulary Expressions dialog opening on the nouns
//   mark stored       a click on a Quiz cell of the list, stored in the project
//   audience sheet    the Audience Setup sheet shown with its first page
//   help series 0     the Help Videos window filling its 123 tutorials
#include <benchmark/benchmark.h>

#include "app/MainFrm.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/ui.h"
#include "tools/Audience/AudienceSetup.h"
#include "tools/Audience/AudienceWindows.h"
#include "tools/Audience/HelpVideosDlg.h"
#include "views/Quiz/QuizWindows.h"
#include "views/Quiz/VocabularyQuizEngine.h"
#include "views/Quiz/VocabularyQuizExpressionsDlg.h"

namespace {

constexpr int kNouns = 5000;

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        Frame = bench::StartWithEnglishNouns(Document, kNouns, {RegisterQuizWindows, RegisterAudienceWindows});
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void BM_QuizNextQuestion(benchmark::State& state)
{
    CVocabularyQuizEngine quiz;
    quiz.Seed = [] { return 1u; };
    quiz.SetRange(1, CVocabularyQuizEngine::MaxEntries, CVocabularyQuizEngine::MaxEntries);
    const auto marked = [](int) { return TRUE; };
    quiz.ResetQuiz(marked);
    // all but the last entry asked: the pick has to find the one left
    for (int p = 0; p < CVocabularyQuizEngine::MaxEntries - 1; ++p)
        quiz.NoteAsked(p);
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz.PickNextEntry(marked));
}
BENCHMARK(BM_QuizNextQuestion)->Unit(benchmark::kMicrosecond);

void BM_OpenExpressionsList(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        CVocabularyQuizExpressionsDlg dialog(program.Frame);
        dialog.Document = program.Document;
        dialog.Topic = 0;
        dialog.Create(IDD_VOCABULARY_EXPRESSIONS, program.Frame);
        if (dialog.Grid.GetRows().GetCount() != kNouns)
            state.SkipWithError("the list did not show the nouns");
        dialog.DestroyWindow();
    }
}
BENCHMARK(BM_OpenExpressionsList)->Unit(benchmark::kMillisecond);

void BM_StoreQuizMark(benchmark::State& state)
{
    Program& program = TheProgram();
    CVocabularyQuizExpressionsDlg dialog(program.Frame);
    dialog.Document = program.Document;
    dialog.Topic = 0;
    dialog.Create(IDD_VOCABULARY_EXPRESSIONS, program.Frame);
    CDataGrid& grid = *dialog.Grid.GetGrid();
    long row = 0;
    for (auto _ : state) {
        // a click on the Gloss to Target Quiz cell of a row further down
        GridEventArgs args;
        args.row = row;
        args.column = 1;
        grid.impl().Raise(50, args);
        row = (row + 997) % kNouns;
    }
    dialog.DestroyWindow();
}
BENCHMARK(BM_StoreQuizMark)->Unit(benchmark::kMillisecond);

void BM_ShowAudienceSetup(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        CAudienceSetup sheet(u"Audience Setup", nullptr, 0, program.Document, program.Document);
        if (!sheet.Create(nullptr))
            state.SkipWithError("the sheet did not show");
        sheet.DestroyWindow();
    }
}
BENCHMARK(BM_ShowAudienceSetup)->Unit(benchmark::kMillisecond);

void BM_FillHelpVideosSeries0(benchmark::State& state)
{
    Program& program = TheProgram();
    CHelpVideosDlg window(program.Frame);
    window.Document = program.Document;
    window.Create();
    for (auto _ : state) {
        window.Series = 0;
        window.ShowSeries();
    }
    if (window.Grid.GetRows().GetCount() != 123)
        state.SkipWithError("the window did not show series 0");
    window.DestroyWindow();
}
BENCHMARK(BM_FillHelpVideosSeries0)->Unit(benchmark::kMillisecond);

}  // namespace
