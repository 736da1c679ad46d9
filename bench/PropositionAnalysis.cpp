// The Proposition Analysis view on a verse of 500 tokens with 1,000
// source-analysis rules in its tree: opening the view from the menu, laying
// out and drawing the verse, ">" to the next verse of the same length, Save
// Analysis with every check, moving a hundred words and numbering the things;
// and the source analysis of a 60-word English verse through 500
// find/replace rules to its finished records.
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
// 500 find/replace rules in 10 groups (one in ten rewrites a word of the
// verse) and a lexicon of 30 nouns and 30 verbs, set up once.
void PrepareAnalysis(Program& program)
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    CQM1Doc& d = *program.Document;
    for (int g = 1; g <= 10; ++g) {
        CString group;
        group.Format(u"Rewrites %d", g);
        d.AddRuleGroup(17, 1, group, FALSE);
        for (int r = 1; r <= 50; ++r) {
            CString name, input, output;
            name.Format(u"Rule %d of %d", r, g);
            input.Format(r % 10 ? u" absent%d " : u" noun%d ", r);
            output.Format(u" noun%d ", r);
            d.AddFindReplaceRule(-1, group, name, u"0", input, output, u"", u"", -1, u"", u"", u"", 0);
        }
    }
    d.AddFindReplaceRule(-1, u"Rewrites 10", u"Period", u"0", u".", u" .^period", u"", u"", -1, u"", u"", u"", 0);
    for (int c = 1; c <= 8; ++c) {
        d.TargetLexicon.Get(c)->Count = 0;
        d.SetSourceConceptCount(c, 0);
    }
    for (int c : {1, 2}) {
        CTargetLexicon::Category& entries = *d.TargetLexicon.Get(c);
        for (int i = 0; i < 30; ++i) {
            CString stem, mapping;
            stem.Format(c == 1 ? u"noun%d|noun%ds|" : u"verb%d|verb%ds|verb%ded|", i, i, i);
            entries.Roots.SetAt(i, stem);
            entries.Features.SetAt(i, CString());
            entries.Constituents.SetAt(i, CString());
            d.SourceConceptNames[c].SetAt(i, CTargetLexicon::StemOf(stem));
            mapping.Format(u"%d", i + 1);
            d.SourceConceptMappings[c].SetAt(i, mapping);
        }
        entries.Count = 30;
        d.SetSourceConceptCount(c, 30);
    }
}

void BM_AnalyseVerse(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.Open();
    PrepareAnalysis(program);
    // Six sentences of ten words.
    CString text;
    for (int i = 0; i < 60; ++i) {
        CString word;
        word.Format(i % 2 ? u"verb%ds" : u"noun%d", i % 30);
        text += word + (i % 10 == 9 ? u". " : u" ");
    }
    view->VerseText = text;
    for (auto _ : state) {
        view->TerminateRun = FALSE;
        // Every word, its form token and the clause braces, then the phrases.
        if (view->ExecuteFindReplaceRules() != 1 || view->WordCount <= 60 * 2 + 6 * 3) {
            state.SkipWithError("the verse was not analysed");
            break;
        }
    }
    program.Leave();
}
BENCHMARK(BM_AnalyseVerse)->Unit(benchmark::kMillisecond);

}  // namespace
