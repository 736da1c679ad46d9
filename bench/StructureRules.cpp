// Structure rule rows in a full transfer table: 5,000 rules in groups of
// 100, as the generator's loader reads them (every rule of a group by its
// number) and as the editor rewrites one by its position.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"

namespace {

using bench::Exec;

constexpr int Rules = 5000;
// 5,000 rules at 100 each make 50 groups, "Group 00" to "Group 49". The row check in the loading
// benchmark is computed from this number.
constexpr int RulesPerGroup = 100;

void MakeProgramFolder()
{
    // The static initialiser runs once per process, however often the benchmarks are called, so
    // both work on the same project and what the saving one writes stays in it.
    static bool made = [] {
        const std::filesystem::path project = bench::CopyBuilt("English.mdb");
        sqlite3* db = nullptr;
        if (sqlite3_open(project.c_str(), &db) != SQLITE_OK)
            std::abort();
        // The old rows must go because the benchmarks count positions from the first inserted
        // rule. One transaction around the inserts spares a commit for each of the 5,000.
        Exec(db, "BEGIN; DELETE FROM Rules_Transfer");
        for (int i = 0; i < Rules; ++i) {
            char sql[400];
            // Integer division keeps a group's rules next to each other: i = 2500 to 2599 all fall
            // in 'Group 25', and i = 4999 in 'Group 49'.
            std::snprintf(sql, sizeof sql,
                          "INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, InputStructures,"
                          " OutputStructures, UserDefinedInsertions) VALUES (1, 'Group %02d', 'rule %d',"
                          " '101|,A,,,,^102|,,,-*-', 'Copy 101|,A,,,,^Insert 1|-*-', '&Det~!~101~!~the')",
                          i / RulesPerGroup, i);
            Exec(db, sql);
        }
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

// Every rule of the group in the middle of the table, by number.
void BM_LoadStructureRulesOfAGroup(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    int category = 0, sourceLanguage = 0, status = 0, includePreviousVerse = 0;
    CString name, trigger, input, output, ssds, comment, commentFonts, nameFonts, insertions, phrasal, clausal,
        continueExecution, psrs, topics;
    for (auto _ : state) {
        // Rule numbers within a group start at 1, while the rows they are found at start at 0.
        for (int n = 1; n <= RulesPerGroup; ++n) {
            const int row = doc.LoadStructureRule(u"Group 25", n, &category, &name, &trigger, &input, &output,
                                                  &sourceLanguage, &ssds, &comment, &commentFonts, &status,
                                                  &nameFonts, &insertions, &phrasal, &clausal,
                                                  &includePreviousVerse, &continueExecution, &psrs, &topics, 0,
                                                  CString());
            // Rule 1 of group 25 must come back from row 2500 and rule 100 from row 2599. This
            // ties the benchmark to the insertion order in MakeProgramFolder; another order or
            // leftover rows would fail here instead of timing the wrong rules.
            if (row != 25 * RulesPerGroup + n - 1) {
                // Returning leaves both loops at once; a break would end the inner one only.
                state.SkipWithError("a rule was not found at its row");
                return;
            }
        }
    }
    // One pass loads a whole group, so the items are rules and the reported rate is rules per
    // second.
    state.SetItemsProcessed(state.iterations() * RulesPerGroup);
}
BENCHMARK(BM_LoadStructureRulesOfAGroup)->Unit(benchmark::kMillisecond);

// One rule in the middle of the table rewritten by its position.
void BM_SaveStructureRuleAtPosition(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    const CString flags = u"0000000000000000000000000";
    // Position 2500 is the first rule of group 25. The group, name and structure texts are the
    // ones MakeProgramFolder stored there, so repeated passes rewrite one row with the same
    // content and the table does not grow from pass to pass.
    for (auto _ : state)
        doc.SaveStructureRule(2500, u"Group 25", 1, u"rule 2500", CString(), u"101|,A,,,,^102|,,,-*-",
                              u"Copy 101|,A,,,,^Insert 1|-*-", 2, CString(), CString(), CString(), -1, CString(),
                              u"&Det~!~101~!~the", flags, flags, 0, flags, flags, CString(), 0, TRUE);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveStructureRuleAtPosition)->Unit(benchmark::kMillisecond);

}  // namespace
