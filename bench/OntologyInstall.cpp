// The installation of a new ontology over twenty projects: the concept data
// carried into it, the file put in place, and every project moved to its
// concepts, as a start that meets Ontology.new makes it.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "document/QM1Doc.h"
#include "platform/ui/CollectedMessages.h"

namespace {

namespace fs = std::filesystem;

constexpr int kProjects = 20;

void Execute(const fs::path& database, const char* sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(database.string().c_str(), &db) == SQLITE_OK)
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The demo databases and nineteen copies of the demo project, each keeping
// its concepts as the first start leaves it; saved aside, so that every
// installation starts from the same folder.
const fs::path& SavedFolder()
{
    static const fs::path saved = [] {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                                 "Sample.mdb"})
            bench::CopyBuilt(name);
        std::vector<CString> projects{u"English"};
        for (int k = 1; k < kProjects; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "Project%02d.mdb", k);
            bench::CopyBuilt("English.mdb", name);
            projects.push_back(CString::FromUtf8(std::string(name, 9)));
        }
        {
            CCollectedMessages quiet;
            CQM1Doc doc;
            for (const CString& project : projects)
                doc.AlignMappingTables(project);
        }
        CDaoDatabase::ReleaseAllConnections();
        const fs::path to = bench::ProgramFolder() / "saved";
        fs::create_directories(to);
        for (const fs::directory_entry& file : fs::directory_iterator(bench::ProgramFolder()))
            if (file.is_regular_file())
                fs::copy_file(file.path(), to / file.path().filename(), fs::copy_options::overwrite_existing);
        // A release with one noun fewer and another respelled.
        fs::copy_file(to / "Ontology.mdb", to / "Ontology.new", fs::copy_options::overwrite_existing);
        Execute(to / "Ontology.new",
                "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; "
                "DELETE FROM Nouns WHERE Roots = 'famine'; UPDATE Nouns SET Roots = 'Orpa' WHERE Roots = 'Orpah'; "
                "UPDATE OntologyVersion SET Version = '2.0'");
        return to;
    }();
    return saved;
}

void BM_InstallOntologyOverTwentyProjects(benchmark::State& state)
{
    const fs::path& saved = SavedFolder();
    for (auto _ : state) {
        state.PauseTiming();
        CDaoDatabase::ReleaseAllConnections();
        for (const fs::directory_entry& file : fs::directory_iterator(saved))
            fs::copy_file(file.path(), bench::ProgramFolder() / file.path().filename(),
                          fs::copy_options::overwrite_existing);
        for (const char* side : {"Ontology.mdb-wal", "Ontology.mdb-shm"})
            fs::remove(bench::ProgramFolder() / side);
        state.ResumeTiming();
        CCollectedMessages quiet;
        CQM1Doc doc;
        doc.CheckForNewOntology(FALSE);
        if (fs::exists(bench::ProgramFolder() / "Ontology.new"))
            state.SkipWithError("the new ontology was not installed");
    }
}
BENCHMARK(BM_InstallOntologyOverTwentyProjects)->Unit(benchmark::kMillisecond);

}  // namespace
