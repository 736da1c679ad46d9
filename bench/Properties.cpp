// Settings are read afresh on every access, so one read must be cheap: a
// mix of getters of every family on a project made from the reference
// database.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/QM1Doc.h"

namespace {

constexpr int kCalls = 10000;

// A program folder of its own holding "Sample.mdb" of the built program
// folder (beside this executable, or named by ZARN_PROGRAM_DIR) as
// "English.mdb", named by ZARN_HOME for the run.
void MakeProgramFolder()
{
    static bool made = [] {
        std::filesystem::path built;
        if (const char* dir = std::getenv("ZARN_PROGRAM_DIR"))
            built = dir;
        else
            built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "program";
        std::string folder = (std::filesystem::temp_directory_path() / "zarn-properties-bench-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            std::abort();
        std::filesystem::copy_file(built / "Sample.mdb", std::filesystem::path(folder) / "English.mdb");
        ::setenv("ZARN_HOME", folder.c_str(), 1);
        static std::string remove = folder;
        // the layer's connections may be gone by then: remove the files only
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(remove, ec);
        });
        return true;
    }();
    (void)made;
}

void BM_MixedGetters(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    int book = 0, chapter = 0, verse = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) {
            switch (i % 10) {
            case 0: benchmark::DoNotOptimize(doc.GetStringProperty(16)); break;
            case 1: benchmark::DoNotOptimize(doc.GetIntProperty(5)); break;
            case 2: benchmark::DoNotOptimize(doc.GetColorProperty(i % 8)); break;
            case 3: benchmark::DoNotOptimize(doc.GetFlagProperty(1 + i % 11)); break;
            case 4: benchmark::DoNotOptimize(doc.GetTranslationSetup()); break;
            case 5: benchmark::DoNotOptimize(doc.GetSourceFontName(i % 8)); break;
            case 6: benchmark::DoNotOptimize(doc.GetTargetTableRowHeight(u"")); break;
            case 7: doc.GetDevelopmentReference(&book, &chapter, &verse, 4); break;
            case 8: benchmark::DoNotOptimize(doc.GetAudienceName(1, u"")); break;
            case 9: benchmark::DoNotOptimize(doc.GetQuizWaitTime(TRUE, 1)); break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_MixedGetters)->Unit(benchmark::kMillisecond);

// The widths a grid asks for as it builds its columns.
void BM_ColumnWidths(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    const CString names[] = {u"Stem", u"Gloss", u"Comment", u"Paul's"};
    for (const CString& n : names)
        doc.SetColumnWidth(1, 3, n, 90);
    for (auto _ : state)
        for (int i = 0; i < kCalls; ++i)
            benchmark::DoNotOptimize(doc.GetColumnWidth(1, 3, names[i % 4]));
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK(BM_ColumnWidths)->Unit(benchmark::kMillisecond);

}  // namespace
