// Import Tables of the "Spellout Rule" editor on the largest Word fixture
// (200 tables of 20 x 6 cells): the document read, and the first 99 tables
// (a Table rule's limit) made into layers with every row and column label
// converted against the demo project's noun features. What the editor adds
// on top is showing the first layer, as opening a rule does
// (bench/SpelloutRuleDlg.cpp).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutRuleDlg_Import.h"

namespace {

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyDemoDatabases();
        // The value names of the fixture's labels.
        bench::Exec(bench::RunDatabase("English.mdb"),
            "UPDATE Features_Source SET FeatureValues = 'First Person/1|Second Person/2|Third Person/3|' "
            "WHERE SyntacticCategory = 1 AND FeatureName = 'Person';"
            "INSERT INTO Features_Target (SyntacticCategory, FeatureName, FeatureValues) "
            "VALUES (1, 'Tense And Gender', 'Masculine/m|Feminine/f|Neuter/n|Past/p|Present/r|Future/u|');");
        Frame = bench::StartWithEnglish(Document);
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void BM_ImportNinetyNineTableLayersFromTheLargestDocument(benchmark::State& state)
{
    Program& program = TheProgram();
    const std::string path = std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/docx/large.docx";
    std::size_t characters = 0;
    for (auto _ : state) {
        const auto tables = ZarnFileProcessing::ReadAllDocxTables(path);
        const ImportedLabelConverter labels(program.Document, 1);
        characters = 0;
        for (std::size_t i = 0; i < 99 && i < tables.size(); ++i) {
            const ImportedLayer layer = ImportTableLayer(tables[i], static_cast<int>(i) + 1, labels);
            if (layer.Result != ImportedLayer::Made) {
                state.SkipWithError("a table of the fixture was refused");
                break;
            }
            characters += static_cast<std::size_t>(layer.Layer.Write(SpelloutLayerKind::Table).GetLength());
        }
        benchmark::DoNotOptimize(characters);
    }
    state.counters["layer_characters"] = static_cast<double>(characters);
}
BENCHMARK(BM_ImportNinetyNineTableLayersFromTheLargestDocument)->Unit(benchmark::kMillisecond);

}  // namespace
