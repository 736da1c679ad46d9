// Verse references are built for every verse generated or listed and the
// counts are asked for on every step: one walk over the whole Bible.
#include "document/ReferenceUtils.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WalkAndFormatTheBible(benchmark::State& state)
{
    for (auto _ : state) {
        int book = 1, chapter = 1, verse = 1, verses = 0;
        do {
            CString text = CReferenceUtils::FormatReference(book, chapter, verse, EnglishBible);
            benchmark::DoNotOptimize(text);
            CReferenceUtils::NextVerse(book, chapter, verse, EnglishBible);
            ++verses;
        } while (book != 1 || chapter != 1 || verse != 1);
        state.counters["verses"] = verses;
    }
}
BENCHMARK(BM_WalkAndFormatTheBible)->Unit(benchmark::kMillisecond);

}  // namespace
