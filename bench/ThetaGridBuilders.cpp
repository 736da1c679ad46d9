// The theta-grid rule builders every new project runs, at the source
// lexicon's size: 4,000 events and 1,200 object attributes, each into an
// empty rule table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "grammar/Builder/ThetaGridRuleBuilder.h"

namespace {

// Times the two theta-grid rule builders on a copied English project, with the concepts held in
// the document's memory and the rules going to the database. FillConcepts prepares the document
// once per benchmark; before each pass this function clears the adjustment rules and the groups of
// rule type 12, so that a pass never meets the rules of the one before. It opens its own
// connection and closes it before the builder runs.
void EmptyTheRuleTable(const std::filesystem::path& project)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(project.c_str(), &db) != SQLITE_OK)
        std::abort();
    bench::Exec(db, "DELETE FROM Rules_ThetaGridAdjustments; DELETE FROM Rules_Groups WHERE RuleType=12");
    sqlite3_close(db);
}

void FillConcepts(CQM1Doc& doc, int category, int count, const CString& thetaGrid)
{
    for (int i = 0; i < count; ++i) {
        CString name;
        // Integer division gives neighbours the same name: entries 0 and 1 are both concept0, and
        // 4,000 entries make 2,000 names.
        name.Format(u"concept%d", i / 2);  // pairs of senses
        doc.SourceConceptNames[category].SetAt(i, name);
        doc.SourceConceptFeatures[category].SetAt(i, thetaGrid);
    }
    doc.SetSourceConceptCount(category, count);
}

void BM_BuildEventThetaGridRules(benchmark::State& state)
{
    static const std::filesystem::path project = bench::CopyBuilt("English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    FillConcepts(doc, 2, 4000, u"AbcD__gHi");
    for (auto _ : state) {
        // Clearing the tables is set-up, so it is not timed; making the builder is.
        state.PauseTiming();
        EmptyTheRuleTable(project);
        state.ResumeTiming();
        CThetaGridRuleBuilder builder(doc);
        builder.BuildEventThetaGridRules();
    }
}
BENCHMARK(BM_BuildEventThetaGridRules)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildObjectAttributeThetaGridRules(benchmark::State& state)
{
    static const std::filesystem::path project = bench::CopyBuilt("English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    FillConcepts(doc, 3, 1200, u"xAbCdE");
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTheRuleTable(project);
        state.ResumeTiming();
        CThetaGridRuleBuilder builder(doc);
        builder.BuildObjectAttributeThetaGridRules();
    }
}
// The count is fixed at three passes instead of being chosen by the library from the measured
// time.
BENCHMARK(BM_BuildObjectAttributeThetaGridRules)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
