// Reading every table of a large Word document: 200 tables of 20 x 6 cells,
// 5.6 MB of XML unpacked as the parser asks for it. The peak of the
// process's memory shows that the parse holds one table at a time (the
// result itself holds the 2.6 million characters of cell text).
#include "docx/reader/CellText.h"
#include "docx/reader/DocxTable.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

void BM_ReadAllTablesOfALargeDocument(benchmark::State& state)
{
    const std::string path = ZARN_SOURCE_DIR "/tests/fixtures/docx/large.docx";
    ZarnFileProcessing::InitializeXmlPlatform();
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto tables = ZarnFileProcessing::ReadAllDocxTables(path);
        cells = 0;
        for (const auto& table : tables)
            for (const auto& row : table)
                cells += row.size();
        benchmark::DoNotOptimize(cells);
    }
    ZarnFileProcessing::TerminateXmlPlatform();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ReadAllTablesOfALargeDocument)->Unit(benchmark::kMillisecond);

// The normalisation of one cell made of n underlined runs, each a letter,
// two blanks and a tab: all but one blank of each run is deleted. The time
// grows with n, not with n squared.
void BM_NormalizeACellOfManyUnderlinedRuns(benchmark::State& state)
{
    const auto runs = static_cast<std::int32_t>(state.range(0));
    std::u16string cell;
    ZarnFileProcessing::Underlines stretches;
    for (std::int32_t i = 0; i < runs; ++i) {
        stretches.emplace_back(4 * i, 4);
        cell += u"a  \t";
    }
    for (auto _ : state) {
        std::u16string text = cell;
        ZarnFileProcessing::Underlines underlines = stretches;
        ZarnFileProcessing::NormalizeCellText(text, {}, underlines);
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(underlines.data());
    }
    state.SetComplexityN(runs);
}
BENCHMARK(BM_NormalizeACellOfManyUnderlinedRuns)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 18)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
