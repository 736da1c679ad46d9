// The whole source side of a project open: the ontology filled to every
// category's capacity with a few hundred of the project's own concepts
// merged in (5,000 objects, 4,000 events, 1,200 object attributes, 900 event
// attributes, 300 relations, 150 conjunctions, 50 pronouns, 100 particles,
// 450 of them the project's), the concept mappings of every category, the
// feature cache, the project's alphabet and its sentence-final characters.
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

// One word category of the lexicon. The ontology gets `capacity - own` rows, so the two sources
// together come to exactly `capacity`; `singular` serves only to name the mapping table, as in
// "Noun_Mappings_English".
struct Category {
    const char* table;
    const char* singular;
    int capacity;
    int own;  // concepts of the project's own
};
// The order is a rule: an entry's index plus one is the category number the document is asked for
// below, so Verbs at index 1 is category 2. `own` may not be zero or exceed `capacity - own`, or
// the spacing of the project's concepts breaks down.
const Category Categories[] = {
    {"Nouns", "Noun", 5000, 200},     {"Verbs", "Verb", 4000, 150},
    {"Adjectives", "Adjective", 1200, 50}, {"Adverbs", "Adverb", 900, 30},
    {"Adpositions", "Adposition", 300, 10}, {"Conjunctions", "Conjunction", 150, 5},
    {"Pronouns", "Pronoun", 50, 2},   {"Particles", "Particle", 100, 3},
};

// A program folder of its own, named by ZARN_HOME: the built ontology and
// demo project, filled up.
void MakeProgramFolder()
{
    // The static initializer fills the folder once per process, however often the benchmark
    // function is called. A second run would throw, since copy_file refuses a target that already
    // exists.
    static bool made = [] {
        const std::filesystem::path built = bench::BuiltProgramFolder();
        const std::string folder = bench::ProgramFolder().string();
        const std::filesystem::path dir(folder);
        std::filesystem::copy_file(built / "Ontology.mdb", dir / "Ontology.mdb");
        std::filesystem::copy_file(built / "English.mdb", dir / "English.mdb");

        sqlite3* ontology = nullptr;
        sqlite3* project = nullptr;
        if (sqlite3_open((dir / "Ontology.mdb").c_str(), &ontology) != SQLITE_OK ||
            sqlite3_open((dir / "English.mdb").c_str(), &project) != SQLITE_OK)
            std::abort();
        // One transaction per database holds all the inserts; without it each row would be a
        // commit of its own.
        Exec(ontology, "BEGIN");
        // Names with digits sort by them.
        Exec(ontology, "UPDATE Sorting_Sequence SET Sequence = '-/|0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|a/A|b/B|c/C|d/D|"
                       "e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|'");
        Exec(project, "BEGIN");
        for (const Category& c : Categories) {
            // The ontology's concepts, "c00000", "c00002", ...; the project's
            // own, "c00001-own", ..., fall between them all through the list.
            const int rows = c.capacity - c.own;
            Exec(ontology, std::string("DELETE FROM ") + c.table);
            sqlite3_stmt* insert = nullptr;
            const std::string sql = std::string("INSERT INTO ") + c.table +
                " (Roots, \"LN Gloss\", Categories, ParentID, \"Brief Gloss\", \"LN Sense\", Level)"
                " VALUES (?, ?, 'HCC', '2', ?, 1, 1)";
            if (sqlite3_prepare_v2(ontology, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
                std::abort();
            for (int i = 0; i < rows; ++i) {
                char root[32], gloss[64];
                // Even numbers only: i = 3 gives "c00006", which leaves the odd ones free for the
                // project. The highest, 2 * 4799 = 9598, still fits the five digits, so text order
                // is number order.
                std::snprintf(root, sizeof root, "c%05d", 2 * i);
                std::snprintf(gloss, sizeof gloss, "the gloss of concept number %d", i);
                // SQLITE_TRANSIENT makes SQLite copy the text, as the buffers are overwritten on
                // the next pass.
                sqlite3_bind_text(insert, 1, root, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, gloss, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 3, root, -1, SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            // A statement still open would keep sqlite3_close from closing the database.
            sqlite3_finalize(insert);

            // One mapping row for each concept of the ontology; the project's own concepts carry
            // theirs, '3', in their user table instead.
            const std::string mappings = std::string(c.singular) + "_Mappings_English";
            Exec(project, "DELETE FROM " + mappings);
            for (int i = 0; i < rows; ++i)
                Exec(project, "INSERT INTO " + mappings + " (Mappings) VALUES ('1,2')");
            const std::string users = std::string("Source_Users") + c.table;
            Exec(project, "DELETE FROM " + users);
            for (int k = 0; k < c.own; ++k) {
                char values[96];
                // Spreads the project's concepts evenly over the list. For nouns rows / own = 4800
                // / 200 = 24, so k = 1 gives 2 * 24 + 1 = 49, "c00049-own", between "c00048" and
                // "c00050".
                std::snprintf(values, sizeof values, "('c%05d-own', 'own', 1, '3')", 2 * (k * (rows / c.own)) + 1);
                Exec(project, "INSERT INTO " + users + " (Roots, \"LN Gloss\", Level, Mappings) VALUES " + values);
            }
        }
        // Both commits come before the closes, since closing a connection rolls back an open
        // transaction.
        Exec(ontology, "COMMIT");
        Exec(project, "COMMIT");
        sqlite3_close(ontology);
        sqlite3_close(project);

        return true;
    }();
    (void)made;
}

// Every iteration reloads the same document, so the checks after the loop see the state left by
// the last load.
void BM_LoadSourceSideAtProjectOpen(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    doc.HasAlphabet = 1;
    for (auto _ : state) {
        doc.LoadSourceLexicons();
        for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category)
            doc.LoadTargetMappings(category);
        doc.LoadFeatureCache(u"English");
        doc.LoadAlphabet(TRUE);
        doc.LoadSentenceFinalCharacters();
        benchmark::DoNotOptimize(doc.GetSourceConceptCount(1));
    }
    for (const Category& c : Categories) {
        // The index comes from the entry's address, so the loop variable has to stay a reference;
        // a copy would not lie in the array.
        const int category = static_cast<int>(&c - Categories) + 1;
        if (doc.GetSourceConceptCount(category) != c.capacity) {
            state.SkipWithError("the source side was not loaded in full");
            return;
        }
    }
    // Checks the merge by place: "c00000" of the ontology comes first with its mapping,
    // "c00001-own" directly after it. Concepts merely appended would start at index 4800.
    if (doc.SourceConceptMappings[1][0] != u"1,2" || doc.IsUserSourceConcept(1, 0) != 0 ||
        doc.IsUserSourceConcept(1, 1) != 1)
        state.SkipWithError("the project's concepts or mappings are not in their places");
    // 11700 is the sum of the capacities in Categories and has to change with them.
    state.SetItemsProcessed(state.iterations() * 11700);
}
BENCHMARK(BM_LoadSourceSideAtProjectOpen)->Unit(benchmark::kMillisecond);

}  // namespace
