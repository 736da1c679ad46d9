// Renumbering the mapping lists of a full noun category: 5,000 ontology
// nouns, every one mapped, in the English and the Greek mapping tables of
// the project, as adding or deleting a target noun and sorting the nouns do.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"

namespace {

using bench::Exec;

constexpr int Nouns = 5000;

void MakeProgramFolder()
{
    static bool made = [] {
        const std::filesystem::path built = bench::BuiltProgramFolder();
        const std::string folder = bench::ProgramFolder().string();
        const std::filesystem::path dir(folder);
        std::filesystem::copy_file(built / "Ontology.mdb", dir / "Ontology.mdb");
        std::filesystem::copy_file(built / "English.mdb", dir / "English.mdb");

        sqlite3* db = nullptr;
        if (sqlite3_open((dir / "Ontology.mdb").c_str(), &db) != SQLITE_OK)
            std::abort();
        Exec(db, "BEGIN; DELETE FROM Nouns");
        for (int i = 0; i < Nouns; ++i) {
            char sql[200];
            std::snprintf(sql, sizeof sql,
                          "INSERT INTO Nouns (Roots, \"LN Gloss\", Categories, ParentID, \"LN Sense\", Level)"
                          " VALUES ('concept%05d', 'gloss', 'HCC', '2', 1, 1)",
                          i);
            Exec(db, sql);
        }
        Exec(db, "COMMIT");
        sqlite3_close(db);

        // Concept k names entries k + 1 and k + 2.
        if (sqlite3_open((dir / "English.mdb").c_str(), &db) != SQLITE_OK)
            std::abort();
        Exec(db, "BEGIN; DELETE FROM Noun_Mappings_English; DELETE FROM Noun_Mappings_Greek");
        for (const char* table : {"Noun_Mappings_English", "Noun_Mappings_Greek"})
            for (int i = 0; i < Nouns; ++i) {
                char sql[160];
                std::snprintf(sql, sizeof sql, "INSERT INTO %s (Mappings) VALUES ('%d,%d')", table, i + 1,
                              i % (Nouns - 1) + 2);
                Exec(db, sql);
            }
        Exec(db, "COMMIT");
        sqlite3_close(db);

        return true;
    }();
    (void)made;
}

void LoadNouns(CQM1Doc& doc)
{
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    doc.LoadTargetMappings(1);
}

// A noun inserted at the start and removed again: every list of both tables
// changes twice.
void BM_ShiftNounReferences(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    LoadNouns(doc);
    for (auto _ : state) {
        doc.ShiftTargetEntryReferences(1, 0, CQM1Doc::MappingEntryInserted);
        doc.ShiftTargetEntryReferences(1, 0, CQM1Doc::MappingEntryRemoved);
    }
    if (doc.SourceConceptMappings[1].GetAt(0) != u"1,2")
        state.SkipWithError("the lists did not come back");
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ShiftNounReferences)->Unit(benchmark::kMillisecond);

// A sort that reverses the nouns, and back: memory and the Greek table.
void BM_RemapNounsAfterSort(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    LoadNouns(doc);
    doc.TargetLexicon.Get(1)->Count = Nouns;
    doc.SortOldPositions.assign(Nouns, 0);
    for (int k = 0; k < Nouns; ++k)
        doc.SortOldPositions[k] = Nouns - k;
    for (auto _ : state) {
        for (int twice = 0; twice < 2; ++twice) {
            doc.RemapConceptMappings(1);
            doc.RefreshCategoryAfterSort(1);
        }
    }
    if (doc.SourceConceptMappings[1].GetAt(0) != u"1,2")
        state.SkipWithError("the lists did not come back");
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_RemapNounsAfterSort)->Unit(benchmark::kMillisecond);

}  // namespace
