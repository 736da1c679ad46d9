// The transfer rule editor on its largest rule: 99 pairs of 250 entries.
// Opening reads every pair's text and shows the first pair; an edit lays
// both grids out again; saving joins all pairs (the database write is the
// rule store's own benchmark). The window is shown, so that a redraw paints
// every visible cell through the editor's own drawing.
#include "bench/support/BenchFolder.h"
#include "editors/Transfer/RestructuringRuleDlg.h"
#include "editors/Transfer/TransferRuleWindow.h"
#include "platform/grid/DataGridQt.h"
#include "platform/ui.h"

#include <benchmark/benchmark.h>

#include <QWidget>

namespace {

// One structure of 250 entries: clauses of phrases of words.
CString LargeStructure(bool output)
{
    CString text = output ? u"{~|c-^~|-1~|0\r\n" : u"{~|c-\r\n";
    for (int i = 1; i < 249; ++i) {
        const char16_t* word = i % 4 == 1 ? u"(" : i % 4 == 0 ? u")" : u"Aword";
        const char16_t* features = i % 4 == 1 ? u"n-" : i % 4 == 0 ? u"" : u"N-,P,";
        text += CString(word) + u"~|" + features + (output ? CString(u"^~|~|0") : CString()) + u"\r\n";
    }
    text += output ? u"}~|^~|-1~|0\r\n" : u"}~|\r\n";
    return text;
}

struct LargeRule {
    CString inputs, outputs;
    LargeRule()
    {
        const CString in = LargeStructure(false), out = LargeStructure(true);
        for (int k = 0; k < TransferPairSlots; ++k) {
            inputs += in + u"-*-";
            outputs += out + u"-*-";
        }
    }
};

const LargeRule& Rule()
{
    static const LargeRule rule;
    return rule;
}

CRestructuringRuleDlg& Window()
{
    static CRestructuringRuleDlg* editor = [] {
        bench::StartApplication();
        RegisterTransferRuleTemplates();
        auto* e = new CRestructuringRuleDlg(0, nullptr, TRUE);
        e->Create();
        e->ShowWindow(SW_SHOW);
        return e;
    }();
    return *editor;
}

void BM_OpenLargestRule(benchmark::State& state)
{
    CRestructuringRuleDlg& editor = Window();
    for (auto _ : state) {
        editor.AllocateWorkArrays();
        editor.SplitStructures(Rule().inputs, Rule().outputs);
        editor.ShowPair(0);
        benchmark::DoNotOptimize(editor.OutputCount);
    }
}
BENCHMARK(BM_OpenLargestRule)->Unit(benchmark::kMillisecond);

void BM_RedrawAfterAnEdit(benchmark::State& state)
{
    CRestructuringRuleDlg& editor = Window();
    editor.SplitStructures(Rule().inputs, Rule().outputs);
    editor.ShowPair(0);
    for (auto _ : state) {
        editor.RefreshInputGrid();
        editor.RefreshOutputGrid();
        // The cells painted as the person sees them.
        for (CDatatbl* grid : {&editor.InputGrid, &editor.OutputGrid})
            benchmark::DoNotOptimize(DataGridClient(*grid->GetGrid())->grab());
    }
}
BENCHMARK(BM_RedrawAfterAnEdit)->Unit(benchmark::kMillisecond);

void BM_JoinForSaving(benchmark::State& state)
{
    CRestructuringRuleDlg editor(0, nullptr, FALSE);
    editor.SplitStructures(Rule().inputs, Rule().outputs);
    editor.ShowPair(0);
    for (auto _ : state) {
        editor.StorePair();
        editor.JoinStructurePairs();
        benchmark::DoNotOptimize(editor.CurrentInputStructure.GetLength());
    }
}
BENCHMARK(BM_JoinForSaving)->Unit(benchmark::kMillisecond);

}  // namespace
