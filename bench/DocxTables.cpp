// Reading every table of a large Word document: 200 tables of 20 x 6 cells,
// 6.5 MB of XML unpacked as the parser asks for it. The peak of the
// process's memory shows that the parse holds one table at a time (the
// result itself holds the 2.6 million characters of cell text).
#include "docx/reader/DocxTable.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

namespace {

void BM_ReadAllTablesOfALargeDocument(benchmark::State& state)
{
    std::string path = ZARN_SOURCE_DIR;
    path += "/tests/fixtures/docx/large.docx";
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

}  // namespace
