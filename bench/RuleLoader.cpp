// The generator's rule loader over a grammar of 2,000 rules across the
// families it reads: the whole load that a verse causes after a rule changed
// (every family read once, as the stages ask for them), and the lookup of a
// rule once its family is held.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"

namespace {

using bench::Exec;

struct Family {
    int ruleType;       // for Rules_Groups
    int category;       // of the groups and rules
    const char* table;
    int groups;
    int rulesPerGroup;
    const char* fields;  // the family's own fields, beside the shared ones
    const char* values;
};

// 2,000 rules: spellout 600, transfer 300, phrase structure 300, clitic 200,
// feature copying 200, find/replace 100, word morphophonemic 100,
// movement 100, lexical 100.
const Family Families[] = {
    {4, 1, "Rules_Spellout", 20, 30, "RuleType, Modification, RulesParsing, Morpheme, Parsing", "0, 1, ',,P,,,', 's', 'Plural'"},
    {10, 1, "Rules_Transfer", 10, 30, "InputStructures, OutputStructures", "'101|,,,^-*-', 'Move^-*-'"},
    {8, 101, "Rules_PhraseStructure", 10, 30, "Rule", "'8|^3|^5|^1|^'"},
    {6, 101, "Rules_Clitic", 10, 20, "CliticType, Clitic, Tag", "2, '''s', 'Possessive'"},
    {1, 2, "Rules_FeatureCopying", 10, 20, "SourceSyntacticCategory, SourceFeature, DefaultCharacters",
     "1, 'Number^', 'S'"},
    {9, 1, "Rules_FindReplace", 5, 20, "RuleType, Input, Output", "'0', ' .', '.'"},
    {5, 1, "Rules_WordMorphophonemic", 5, 20, "TriggerWord, Input, Output", "'a', 'a', 'an'"},
    {7, 1, "Rules_Movement", 5, 20, "InputStructures, OutputStructures", "'103|,,T,^-*-', 'Move^-*-'"},
};

// The demo project with its grammar replaced by the 2,000 rules.
void MakeProject()
{
    static bool made = [] {
        bench::CopyBuilt("Ontology.mdb");
        const std::string path = bench::CopyBuilt("English.mdb", "Grammar.mdb").string();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            std::abort();
        Exec(db, "BEGIN");
        Exec(db, "DELETE FROM Rules_Groups");
        Exec(db, "DELETE FROM Rules_Lexical");
        for (const Family& f : Families) {
            Exec(db, std::string("DELETE FROM ") + f.table);
            for (int g = 1; g <= f.groups; ++g) {
                const std::string group = "Group " + std::to_string(g);
                Exec(db, "INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (" +
                             std::to_string(f.ruleType) + ", " + std::to_string(f.category) + ", '" + group + "')");
                for (int n = 1; n <= f.rulesPerGroup; ++n)
                    Exec(db, std::string("INSERT INTO ") + f.table +
                                 " (SyntacticCategory, GroupName, RulesName, Status, " + f.fields + ") VALUES (" +
                                 std::to_string(f.category) + ", '" + group + "', 'rule " + std::to_string(n) +
                                 "', -1, " + f.values + ")");
            }
        }
        // 100 lexical rules, 50 on each of the two verb forms of the demo.
        for (const char* form : {"Past", "Third Singular"})
            for (int n = 1; n <= 50; ++n)
                Exec(db, std::string("INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, Status, "
                                     "RuleType, Modification, BaseForm, Morpheme) VALUES (2, '") +
                             form + "', 'rule', -1, 0, 1, 'Stem', 'ed')");
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

void BM_LoadWholeGrammar(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Grammar";
    for (auto _ : state) {
        doc.MarkRulesStale(10);
        doc.MarkRulesStale(12);
        int loaded = 0;
        for (const Family& f : Families)
            loaded += doc.LoadRules(f.ruleType, f.category, u"Group 1", 1).IsEmpty() ? 0 : 1;
        loaded += doc.LoadRules(-1, 2, u"Past", 1).IsEmpty() ? 0 : 1;
        if (loaded != static_cast<int>(std::size(Families)) + 1)
            state.SkipWithError("a family did not load");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LoadWholeGrammar)->Unit(benchmark::kMillisecond);

void BM_LookUpHeldRule(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Grammar";
    doc.LoadRules(4, 1, u"Group 20", 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.LoadRules(4, 1, u"Group 20", 30));
}
BENCHMARK(BM_LookUpHeldRule)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// One family at a time: where the whole load's time goes.
void BM_LoadOneFamily(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Grammar";
    const Family& f = Families[state.range(0)];
    state.SetLabel(f.table);
    for (auto _ : state) {
        doc.MarkRulesStale(10);
        benchmark::DoNotOptimize(doc.LoadRules(f.ruleType, f.category, u"Group 1", 1));
    }
    state.SetItemsProcessed(state.iterations() * f.groups * f.rulesPerGroup);
}
BENCHMARK(BM_LoadOneFamily)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
