// The Proposition Analysis view on a verse of 500 tokens with 1,000
// source-analysis rules in its tree: opening the view from the menu, laying
// out and drawing the verse, ">" to the next verse of the same length, Save
// Analysis with every check, moving a hundred words and numbering the things.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/AnalysisProgram.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/KeptProgram.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/MainFrameLoad.h"
#include "document/QM1Doc.h"
#include "resources/FrameIds.h"
#include "resources/Resources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/PropositionAnalysisResources.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr int kEnglishBible = 4, kRuth = 8;

// One clause of 166 phrases of a word each: 500 tokens, kept short enough
// to be stored whole.
CString LongAnalysis()
{
    CString text(u"~\\wd ~\\tg c-IDp00NNNNNNNNNNNNN.............~\\lu {");
    for (int i = 0; i < 166; ++i) {
        text += u"~\\wd ~\\tg v-S.....~\\lu (";
        text += i % 2 ? u"~\\wd famine~\\tg N-1A1SDAnK3NN........~\\lu famine"
                      : u"~\\wd land~\\tg N-1A2SDAnK3NN........~\\lu land";
        text += u"~\\wd ~\\tg ~\\lu )";
    }
    text += u"~\\wd ~\\tg ~\\lu }~|Afamine|Aland";
    for (int slot = 3; slot <= 35; ++slot)
        text += u"|";
    return text + u"|";
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    bench::LaunchAnswer Person;

    Program()
    {
        Frame = bench::StartAnalysisProgram(Document, Person);
        // ">" lands on a verse as long as the first.
        for (int verse : {1, 2})
            Document->SaveAnalyzedVerse(kRuth, 1, verse, kEnglishBible, LongAnalysis(), FALSE);
        // 1,000 feature setting rules in 20 groups.
        for (int g = 1; g <= 20; ++g) {
            CString group;
            group.Format(u"Group %d", g);
            Document->AddRuleGroup(18, 1, group, FALSE);
            for (int r = 1; r <= 50; ++r) {
                CString name;
                name.Format(u"Rule %d of %d", r, g);
                Document->SaveFeatureSettingRule(-1, group, name, u"many", 1, 0, 2, u"", u"", u"", r % 7 != 0);
            }
        }
        QApplication::processEvents();
    }

    CUtilitiesView* Open()
    {
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        return dynamic_cast<CUtilitiesView*>(Frame->GetActiveView());
    }
    void Leave()
    {
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_CLOSE_VIEW), 0), 0);
        QApplication::processEvents();
    }
};

Program& TheProgram() { return bench::KeptProgram<Program>(); }

void BM_OpenAnalysisView(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        CUtilitiesView* view = program.Open();
        // The five kinds, the five phrase categories, 20 groups, 1,000 rules.
        if (!view || view->WordCount != 500 || view->RuleTree.GetCount() != 1030) {
            state.SkipWithError("the view did not show the long verse and every rule");
            break;
        }
        state.PauseTiming();
        program.Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAnalysisView)->Unit(benchmark::kMillisecond);

void BM_LayOutAndRedrawVerse(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.Open();
    for (auto _ : state) {
        view->LayOutVerse(500);
        view->ResetVerseGridRows();
    }
    program.Leave();
}
BENCHMARK(BM_LayOutAndRedrawVerse)->Unit(benchmark::kMillisecond);

void BM_NextVerse(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.Open();
    for (auto _ : state) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_NEXT, BN_CLICKED), 0);
        state.PauseTiming();
        if (view->CurrentVerse != 2 || view->WordCount != 500) {
            state.SkipWithError("\">\" did not show the next long verse");
            break;
        }
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_PREVIOUS, BN_CLICKED), 0);
        state.ResumeTiming();
    }
    program.Leave();
}
BENCHMARK(BM_NextVerse)->Unit(benchmark::kMillisecond);

void BM_SaveAnalysis(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.Open();
    for (auto _ : state) {
        view->VerseEdited = TRUE;
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_SAVE_ANALYSIS, BN_CLICKED), 0);
        if (view->VerseEdited) {
            state.SkipWithError("the verse was not saved");
            break;
        }
    }
    program.Leave();
}
BENCHMARK(BM_SaveAnalysis)->Unit(benchmark::kMillisecond);

// Move Words on a hundred tokens of the 500 and putting them back, with
// the relayout each click makes.
void BM_MoveHundredWords(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.Open();
    for (auto _ : state) {
        view->TakeWords(100, 199);
        view->RefreshEditedVerse();
        view->InsertClipboardAt(300);
        view->RefreshEditedVerse();
        if (view->WordCount != 500) {
            state.SkipWithError("the moved words were not all put back");
            break;
        }
    }
    view->VerseEdited = FALSE;
    program.Leave();
}
BENCHMARK(BM_MoveHundredWords)->Unit(benchmark::kMillisecond);

void BM_NumberTheThings(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.Open();
    for (auto _ : state)
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_THING_LIST, BN_CLICKED), 0);
    program.Leave();
}
BENCHMARK(BM_NumberTheThings)->Unit(benchmark::kMillisecond);

}  // namespace
