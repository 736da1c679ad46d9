// The stage sequencer and the driver's rule lookup over a grammar of 1,200
// rules (600 spellout rules in 20 groups, 300 transfer rules in 10 groups,
// 300 phrase structure rules in 10 groups): the walk of every stage that one
// verse makes (every rule handed out, phrase structure rules twice, with the
// boundary passes), and the lookup of a held rule by scan and by the group
// index.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

namespace {

using bench::Exec;

// The demo project, as "Sequencer.mdb", with its grammar replaced.
void MakeSequencerProject()
{
    static bool made = [] {
        bench::CopyBuilt("Ontology.mdb");
        const std::string path = bench::CopyBuilt("English.mdb", "Sequencer.mdb").string();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            std::abort();
        Exec(db, "BEGIN");
        for (const char* table : {"Rules_Groups", "Rules_Spellout", "Rules_Transfer", "Rules_PhraseStructure",
                                  "Rules_FeatureCopying", "Rules_Clitic", "Rules_Movement", "Rules_FindReplace",
                                  "Rules_WordMorphophonemic"})
            Exec(db, std::string("DELETE FROM ") + table);
        struct Family {
            int ruleType, category;
            const char* table;
            int groups, rules;
            const char* fields;
            const char* values;
        };
        const Family families[] = {
            {4, 1, "Rules_Spellout", 20, 30, "RuleType, Modification, RulesParsing, Morpheme", "0, 1, ',,P,,,', 's'"},
            {10, 1, "Rules_Transfer", 10, 30, "InputStructures, OutputStructures", "'101|,,,^-*-', 'Move^-*-'"},
            {8, 101, "Rules_PhraseStructure", 10, 30, "Rule", "'8|^3|^5|^1|^'"},
        };
        for (const Family& f : families)
            for (int g = 1; g <= f.groups; ++g) {
                const std::string group = "'Group " + std::to_string(g) + "'";
                Exec(db, "INSERT INTO Rules_Groups (RuleType, SyntacticCategory, GroupName) VALUES (" +
                            std::to_string(f.ruleType) + ", " + std::to_string(f.category) + ", " + group + ")");
                for (int n = 1; n <= f.rules; ++n)
                    Exec(db, std::string("INSERT INTO ") + f.table + " (SyntacticCategory, GroupName, RulesName, " +
                                "Status, " + f.fields + ") VALUES (" + std::to_string(f.category) + ", " + group +
                                ", 'rule', -1, " + f.values + ")");
            }
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

// A verse of 33 tokens: three clauses of a noun, a verb and a noun phrase.
void LoadBenchVerse(CQM1Doc& doc, CExecuteRules& engine)
{
    doc.AllocateWorkingArrays();
    const char16_t* const shape[] = {u"{", u"(", u"man", u")", u"(", u"go", u")", u"(", u"city", u")", u"}"};
    int n = 0;
    while (n + 11 <= 40)
        for (const char16_t* word : shape) {
            doc.TranslationSourceWords[n] = word;
            doc.TranslationFeatures[n] = word[0] == u'g' ? u"V-1A" : word[1] ? u"N-1A" : u"";
            doc.TranslationTargetWords[n] = word;
            ++n;
        }
    engine.Document = &doc;
    engine.WordCount = n;
}

void BM_WalkAllStagesOfOneVerse(benchmark::State& state)
{
    MakeSequencerProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Sequencer";
    CExecuteRules engine;
    LoadBenchVerse(doc, engine);
    const int words = engine.WordCount;
    int handedOut = 0;
    for (auto _ : state) {
        engine.WordCount = words;
        engine.CurrentRuleType = engine.CurrentCategory = engine.CurrentGroup = engine.CurrentRule = -1;
        engine.BuildVerseWordList();
        handedOut = 0;
        while (engine.GetNextRule())
            ++handedOut;
    }
    if (handedOut != 1500)
        state.SkipWithError("not every rule was handed out");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WalkAllStagesOfOneVerse)->Unit(benchmark::kMillisecond);

// The last rule of the last group, once its family is held.
void BM_HeldRuleByScan(benchmark::State& state)
{
    MakeSequencerProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Sequencer";
    doc.LoadRules(4, 1, u"Group 20", 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.LoadRules(4, 1, u"Group 20", 30));
}
BENCHMARK(BM_HeldRuleByScan)->Unit(benchmark::kMicrosecond);

void BM_HeldRuleByGroupIndex(benchmark::State& state)
{
    MakeSequencerProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Sequencer";
    CExecuteRules engine;
    engine.Document = &doc;
    engine.LoadRuleOfRun(4, 1, u"Group 20", 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.LoadRuleOfRun(4, 1, u"Group 20", 30));
}
BENCHMARK(BM_HeldRuleByGroupIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
