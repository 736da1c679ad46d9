// The generator's rule loader over a grammar of 2,000 rules across the
// families it reads: the whole load that a verse causes after a rule changed
// (every family read once, as the stages ask for them), and the lookup of a
// rule once its family is held.
#include <benchmark/benchmark.h>

#include "bench/support/ProportionedGrammar.h"
#include "document/QM1Doc.h"

namespace {

using Family = bench::RuleFamily;
const auto& Families = bench::RuleFamilies;

// The demo project with its grammar replaced by the 2,000 rules.
void MakeProject()
{
    static const bool made = [] {
        bench::MakeProportionedGrammar("Grammar", 2);
        return true;
    }();
    (void)made;
}

void BM_LoadWholeGrammar(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Grammar";
    for (auto _ : state) {
        doc.MarkRulesStale(10);
        doc.MarkRulesStale(12);
        int loaded = 0;
        for (const Family& f : Families)
            loaded += doc.LoadRules(f.ruleType, f.category, u"Group 1", 1).IsEmpty() ? 0 : 1;
        loaded += doc.LoadRules(-1, 2, u"Past", 1).IsEmpty() ? 0 : 1;
        if (loaded != static_cast<int>(std::size(Families)) + 1)
            state.SkipWithError("a family did not load");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LoadWholeGrammar)->Unit(benchmark::kMillisecond);

void BM_LookUpHeldRule(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Grammar";
    doc.LoadRules(4, 1, u"Group 20", 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.LoadRules(4, 1, u"Group 20", 30));
}
BENCHMARK(BM_LookUpHeldRule)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One family at a time: where the whole load's time goes.
void BM_LoadOneFamily(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Grammar";
    const Family& f = Families[state.range(0)];
    state.SetLabel(f.table);
    for (auto _ : state) {
        doc.MarkRulesStale(10);
        benchmark::DoNotOptimize(doc.LoadRules(f.ruleType, f.category, u"Group 1", 1));
    }
    state.SetItemsProcessed(state.iterations() * f.groups * f.rulesPerGroup);
}
BENCHMARK(BM_LoadOneFamily)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
