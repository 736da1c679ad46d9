// Rewriting the constraints of a large grammar after a noun target feature is
// appended and deleted again: 4,000 noun spellout rules in 40 groups and
// 1,000 movement rules, every one of them rewritten each time.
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

constexpr int SpelloutRules = 4000;
constexpr int MovementRules = 1000;
// Spellout rules only: 4,000 / 100 gives the 40 groups, while the movement rules all share one.
constexpr int RulesPerGroup = 100;

// Fills the copied project through SQLite directly, once per process, and closes it before a
// document opens it.
void MakeProgramFolder()
{
    static bool made = [] {
        const std::filesystem::path project = bench::CopyBuilt("English.mdb");
        sqlite3* db = nullptr;
        if (sqlite3_open(project.c_str(), &db) != SQLITE_OK)
            std::abort();
        // The transaction opened here lasts until the COMMIT below; without it SQLite would commit
        // each of the thousands of inserts separately. The old rules are deleted so that row 0,
        // which the benchmark reads, is one of the new ones.
        Exec(db, "BEGIN; DELETE FROM Rules_Spellout; DELETE FROM Rules_Movement; DELETE FROM Rules_Groups;"
                 " DELETE FROM Features_Target WHERE SyntacticCategory=1;"
                 " INSERT INTO Features_Target (SyntacticCategory, FeatureName) VALUES (1, 'Number');"
                 " DELETE FROM Features_Source WHERE SyntacticCategory=1;"
                 " INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (7, 1, 'Moves')");
        for (int f = 1; f <= 10; ++f)
            Exec(db, "INSERT INTO Features_Source (SyntacticCategory, FeatureName) VALUES (1, 'S" +
                         std::to_string(f) + "')");
        const std::string fields = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,";
        for (int g = 0; g < SpelloutRules / RulesPerGroup; ++g)
            Exec(db, "INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (4, 1, 'Group " +
                         std::to_string(g) + "')");
        // Integer division picks the group: rules 0 to 99 go to Group 0 and rule 3999 to Group 39,
        // matching the names inserted above.
        for (int i = 0; i < SpelloutRules; ++i)
            Exec(db, "INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, RuleType, RulesParsing)"
                     " VALUES (1, 'Group " + std::to_string(i / RulesPerGroup) + "', 'rule', 0, '" + fields +
                         "^1,2,^')");
        // The field list stands in both the input and the output structure, so each movement rule
        // has two places to rewrite.
        for (int i = 0; i < MovementRules; ++i)
            Exec(db, "INSERT INTO Rules_Movement (SyntacticCategory, GroupName, RulesName, InputStructures,"
                     " OutputStructures) VALUES (1, 'Moves', 'rule', '~|N-" + fields + "~|-*-', '~|N-" + fields +
                         "~|-*-')");
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

void BM_AppendAndDeleteNounFeature(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    // 10 source features and 1 target feature in front of the new field.
    auto parsing = [&] {
        // Yields an empty string when the database or the row can't be opened, which the length
        // test below turns into an error, as 0 is not 0 + 1.
        return doc.OpenDatabase(u"English") && doc.OpenRuleRowAt(u"Rules_Spellout", 0) ? doc.RuleText(u"RulesParsing")
                                                                                   : CString();
    };
    const CString before = parsing();
    doc.UpdateRulesForFeatureListChange(1, TRUE, 0);
    const CString grown = parsing();
    doc.UpdateRulesForFeatureListChange(1, FALSE, 1);
    // Checked once before the timing: the append must lengthen the first rule by exactly one
    // character, and the delete must restore its text.
    if (grown.GetLength() != before.GetLength() + 1 || parsing() != before) {
        state.SkipWithError("the rules were not rewritten");
        return;
    }
    // Each append is undone by the delete after it, so every iteration starts from the same
    // grammar.
    for (auto _ : state) {
        doc.UpdateRulesForFeatureListChange(1, TRUE, 0);
        doc.UpdateRulesForFeatureListChange(1, FALSE, 1);
    }
    // Two passes over 5,000 rules make 10,000 items an iteration.
    state.SetItemsProcessed(state.iterations() * 2 * (SpelloutRules + MovementRules));
}
BENCHMARK(BM_AppendAndDeleteNounFeature)->Unit(benchmark::kMillisecond);

}  // namespace
