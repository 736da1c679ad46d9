// Loading every verse of a 1,000-verse passage into the verse working
// arrays, as the Generate Text view does for a passage: the demo project and
// ontology, and a Genesis of 1,000 analysed verses (the demo passage's five
// analyses over and over), each verse rewritten for the current audience;
// the second benchmark also loads each verse's previous sentence.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/DemoDocument.h"
#include "bench/support/Sql.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"

namespace {

using bench::Exec;

constexpr int PassageVerses = 1000;
constexpr int BibleText = 4;
constexpr int Genesis = 1;

void MakeProgramFolder()
{
    static bool made = [] {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            bench::CopyBuilt(db);
        sqlite3* bible = nullptr;
        if (sqlite3_open((bench::ProgramFolder() / "Bible.mdb").c_str(), &bible) != SQLITE_OK)
            std::abort();
        Exec(bible, "BEGIN");
        Exec(bible, "CREATE TABLE Genesis (ID INTEGER PRIMARY KEY AUTOINCREMENT, Verse LONGTEXT, "
                    "AnalyzedVerse LONGTEXT, KJV LONGTEXT)");
        for (int i = 0; i < PassageVerses / 5; ++i)
            Exec(bible, "INSERT INTO Genesis (Verse, AnalyzedVerse, KJV) SELECT Verse, AnalyzedVerse, KJV FROM Ruth "
                        "ORDER BY ID");
        Exec(bible, "COMMIT");
        sqlite3_close(bible);
        return true;
    }();
    (void)made;
}

// The first 1,000 verses of Genesis, in order.
std::vector<std::pair<int, int>> Passage()
{
    std::vector<std::pair<int, int>> verses;
    for (int chapter = 1; static_cast<int>(verses.size()) < PassageVerses; ++chapter)
        for (int verse = 1; verse <= CReferenceUtils::GetVerseCount(Genesis, chapter, BibleText) &&
                            static_cast<int>(verses.size()) < PassageVerses;
             ++verse)
            verses.emplace_back(chapter, verse);
    return verses;
}

void LoadPassage(benchmark::State& state, bool previousSentence)
{
    MakeProgramFolder();
    CQM1Doc doc;
    bench::LoadDemoDocument(doc);
    const std::vector<std::pair<int, int>> passage = Passage();
    CCollectedMessages batch;
    long tokens = 0;
    for (auto _ : state) {
        tokens = 0;
        for (const auto& [chapter, verse] : passage) {
            CTesselUtils utils;
            tokens += utils.LoadVerse(Genesis, chapter, verse, BibleText, &doc, FALSE, FALSE, FALSE);
            if (previousSentence)
                tokens += utils.LoadPreviousSentence(Genesis, chapter, verse, 0, BibleText, &doc);
        }
        benchmark::DoNotOptimize(tokens);
    }
    // The demo analyses give 55 tokens per five verses.
    if (tokens < PassageVerses / 5 * 55 || !batch.Messages().empty())
        state.SkipWithError("the passage was not loaded as the demo verses load");
    state.SetItemsProcessed(state.iterations() * PassageVerses);
}

void BM_LoadEveryVerseOfAPassage(benchmark::State& state)
{
    LoadPassage(state, false);
}
BENCHMARK(BM_LoadEveryVerseOfAPassage)->Unit(benchmark::kMillisecond);

void BM_LoadEveryVerseWithItsPreviousSentence(benchmark::State& state)
{
    LoadPassage(state, true);
}
BENCHMARK(BM_LoadEveryVerseWithItsPreviousSentence)->Unit(benchmark::kMillisecond);

}  // namespace

// The noun list at the end of a damaged verse text, millions of characters
// long, split into its labels.
static void BM_SplitALongLabelList(benchmark::State& state)
{
    CString list;
    while (list.GetLength() < state.range(0))
        list += u"Aman|";
    for (auto _ : state)
        benchmark::DoNotOptimize(CQM1Doc::SplitLabelList(list));
}
BENCHMARK(BM_SplitALongLabelList)->Arg(500000)->Arg(3400000)->Unit(benchmark::kMillisecond);
