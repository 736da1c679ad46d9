// The Mappings dialog on a category at the lexicon's capacity: 5,000 nouns
// (the demo project's 20 and 4,980 more), opened as the development view
// opens it (modeless, through the opener table) on the concept "famine".
//   opening   the window made: concept found, stems grid laid out over its
//             virtual rows with the rows in view written, letters, verse line
//   toggle    one stem mapped and unmapped again, stored in the project
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/MainFrameLoad.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "resources/Resources.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {

constexpr int kNouns = 5000;

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                 "Sample.mdb"})
            bench::CopyBuilt(name);
        sqlite3* db = nullptr;
        if (sqlite3_open((bench::ProgramFolder() / "English.mdb").string().c_str(), &db) != SQLITE_OK)
            std::abort();
        bench::Exec(db, "BEGIN");
        bench::Exec(db,
            "WITH RECURSIVE n(i) AS (SELECT 21 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kNouns) +
                ") INSERT INTO Nouns (Roots, Glosses, Comments, Features, EntryID) "
                "SELECT printf('zz%05d', i), 'a gloss of word ' || i, 'a comment', 'NCR', i FROM n;");
        bench::Exec(db, "COMMIT");
        sqlite3_close(db);
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        RegisterResources();
        RegisterLexiconResources();
        RegisterSourceAndTargetWindows();
        CQM1App::SetStartUpHooks();
        Frame = bench::LoadEnglishInMainFrame(Document);
        if (Document->TargetLexicon.Get(1)->Count != kNouns)
            std::abort();
    }
    std::unique_ptr<COpenedWindow> Open()
    {
        auto window = CWindowOpeners::Make(OpenerWindow::Mappings);
        window->In.doc = Document;
        window->In.category = 1;
        window->In.text = u"Afamine";
        if (!window->Create(Frame))
            std::abort();
        return window;
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void BM_OpenMappings(benchmark::State& state)
{
    Program& p = TheProgram();
    for (auto _ : state) {
        auto window = p.Open();
        state.PauseTiming();
        window->DestroyWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMappings)->Unit(benchmark::kMillisecond);

void BM_ToggleMapping(benchmark::State& state)
{
    Program& p = TheProgram();
    auto window = p.Open();
    auto* dialog = dynamic_cast<CMappingsDlg*>(window->Window());
    if (!dialog || dialog->ConceptIndex() < 0)
        std::abort();
    for (auto _ : state) {
        dialog->OnGrid1001Event50(1, 0, 0, 0, nullptr);
        dialog->OnGrid1001Event50(1, 0, 0, 0, nullptr);
    }
    window->DestroyWindow();
}
BENCHMARK(BM_ToggleMapping)->Unit(benchmark::kMillisecond);

}  // namespace
