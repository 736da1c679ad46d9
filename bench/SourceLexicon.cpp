// Loading the source lexicon at its full capacities (5,000 objects, 4,000
// events, 1,200 object attributes, 900 event attributes, 300 relations,
// 150 conjunctions, 50 pronouns and 100 particles) into the concept lists,
// as every project open and every change of source text does.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"

namespace {

// A program folder of its own, named by ZARN_HOME, with the built ontology
// filled to every capacity and the demo project beside it.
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
        const struct {
            const char* table;
            int rows;
        } tables[] = {{"Nouns", 5000},      {"Verbs", 4000},       {"Adjectives", 1200}, {"Adverbs", 900},
                      {"Adpositions", 300}, {"Conjunctions", 150}, {"Pronouns", 50},     {"Particles", 100}};
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const auto& t : tables) {
            sqlite3_exec(db, (std::string("DELETE FROM ") + t.table).c_str(), nullptr, nullptr, nullptr);
            const std::string sql = std::string("INSERT INTO ") + t.table +
                " (Roots, \"LN Gloss\", Categories, ParentID, \"Brief Gloss\", \"LN Sense\", Level)"
                " VALUES (?, ?, 'HCC', '2', ?, 1, 1)";
            sqlite3_stmt* insert = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
                std::abort();
            for (int i = 0; i < t.rows; ++i) {
                char root[32], gloss[64];
                std::snprintf(root, sizeof root, "concept%05d", i);
                std::snprintf(gloss, sizeof gloss, "the gloss of concept number %d", i);
                sqlite3_bind_text(insert, 1, root, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, gloss, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 3, root, -1, SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        // The project's noun mappings: one row per noun of the ontology.
        if (sqlite3_open((dir / "English.mdb").c_str(), &db) != SQLITE_OK)
            std::abort();
        sqlite3_exec(db, "BEGIN; DELETE FROM Noun_Mappings_English", nullptr, nullptr, nullptr);
        for (int i = 0; i < 5000; ++i)
            sqlite3_exec(db, "INSERT INTO Noun_Mappings_English (Mappings) VALUES ('1,2')", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        // A second project with 200 nouns of its own, sorting in among the
        // 4,800 of a second ontology: the capacity together.
        std::filesystem::copy_file(dir / "Ontology.mdb", dir / "Ontology4800.mdb");
        if (sqlite3_open((dir / "Ontology4800.mdb").c_str(), &db) != SQLITE_OK)
            std::abort();
        sqlite3_exec(db, "DELETE FROM Nouns WHERE ID > (SELECT MIN(ID) FROM Nouns) + 4799", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::filesystem::copy_file(dir / "English.mdb", dir / "Users.mdb");
        if (sqlite3_open((dir / "Users.mdb").c_str(), &db) != SQLITE_OK)
            std::abort();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < 200; ++i) {
            char sql[160];
            std::snprintf(sql, sizeof sql,
                          "INSERT INTO Source_UsersNouns (Roots, \"LN Gloss\") VALUES ('concept%05d-own', 'own')",
                          i * 23);
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        return true;
    }();
    (void)made;
}

// All eight categories, with the project's own concepts merged in, as a
// project open loads them.
void BM_LoadSourceLexicons(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    for (auto _ : state) {
        doc.LoadSourceLexicons();
        benchmark::DoNotOptimize(doc.GetSourceConceptCount(1));
    }
    if (doc.GetSourceConceptCount(1) != 5000 || doc.GetSourceConceptCount(8) != 100)
        state.SkipWithError("the ontology was not loaded in full");
    state.SetItemsProcessed(state.iterations() * 11700);
}
BENCHMARK(BM_LoadSourceLexicons)->Unit(benchmark::kMillisecond);

// The nouns of a project with 200 concepts of its own merged in among
// 4,800 of the ontology.
void BM_LoadNounsWithUserConcepts(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Users";
    doc.OntologyDatabaseName = u"Ontology4800.mdb";
    doc.CurrentSourceTextType = 4;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = doc.LoadSourceLexicon(1, TRUE));
    if (count != 5000)
        state.SkipWithError("the nouns were not loaded in full");
}
BENCHMARK(BM_LoadNounsWithUserConcepts)->Unit(benchmark::kMillisecond);

// Writing the mappings of 5,000 nouns back to the project, one row each, as
// the sorting of the target lexicon does.
void BM_SaveNounMappings(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    for (int i = 0; i < doc.GetSourceConceptCount(1); ++i)
        doc.SourceConceptMappings[1].SetAt(i, u"3,4");
    for (auto _ : state)
        doc.SaveCategoryMappings(1);
    state.SetItemsProcessed(state.iterations() * doc.GetSourceConceptCount(1));
}
BENCHMARK(BM_SaveNounMappings)->Unit(benchmark::kMillisecond);

}  // namespace
