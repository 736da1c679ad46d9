// The whole project load that starts the program (the framework's new
// document): the launch dialog answered at once with the project the
// settings file names, then every store loaded. On the demo project and on a
// full-capacity one (5,000 nouns, 2,000 verbs, 2,000 rules); the load must
// stay under 0.3 s.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "bench/support/LaunchAnswer.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"

namespace {

using bench::Exec;

// The program folder with the demo databases and "Full.mdb": the demo
// project filled to capacity.
void MakeFolder()
{
    // The initializer of a local static runs once per process, so the second benchmark finds the
    // folder already filled and does not copy or insert again.
    static bool made = [] {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb",
                 "Ontology.mdb", "Sample.mdb"})
            bench::CopyBuilt(name);
        // The copy gets a name of its own, so filling it leaves English.mdb as the demo load needs
        // it.
        const std::string path = bench::CopyBuilt("English.mdb", "Full.mdb").string();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            std::abort();
        // One transaction holds all 9,000 inserts; without it SQLite would commit each statement
        // separately, which is far slower.
        Exec(db, "BEGIN");
        // The demo's own nouns must go first, because LoadProject compares the loaded count with
        // exactly 5,000. The rule tables are not emptied, so the rules below add to what the copy
        // already holds.
        Exec(db, "DELETE FROM Nouns");
        Exec(db, "DELETE FROM Verbs");
        for (int n = 1; n <= 5000; ++n)
            Exec(db, "INSERT INTO Nouns (Roots, Glosses, Features, EntryID) VALUES ('noun" + std::to_string(n) +
                         "|||', 'a thing', 'N', '" + std::to_string(n) + "')");
        for (int n = 1; n <= 2000; ++n)
            Exec(db, "INSERT INTO Verbs (Roots, Glosses, Features, EntryID) VALUES ('verb" + std::to_string(n) +
                         "||||', 'to do', 'R', '" + std::to_string(n) + "')");
        // 2,000 rules: transfer, spellout, phrase structure and lexical rules.
        for (int n = 1; n <= 500; ++n) {
            // The quotes are part of the string, which is spliced into the SQL as a literal. The
            // remainder spreads the rules over 20 groups of 25: rules 20 and 40 both fall in
            // 'Group 0', rule 21 in 'Group 1'.
            const std::string group = "'Group " + std::to_string(n % 20) + "'";
            const std::string name = "'rule " + std::to_string(n) + "'";
            Exec(db, "INSERT INTO Rules_Transfer (SyntacticCategory, GroupName, RulesName, Status, "
                     "InputStructures, OutputStructures, IncludePreviousVerse) VALUES (1, " + group + ", " + name +
                         ", -1, '101|,,,^-*-', 'Move^-*-', 0)");
            Exec(db, "INSERT INTO Rules_Spellout (SyntacticCategory, GroupName, RulesName, Status, RuleType, "
                     "Modification, RulesParsing, Morpheme, Parsing) VALUES (1, " + group + ", " + name +
                         ", -1, 0, 1, ',,P,,,', 's', 'Plural')");
            Exec(db, "INSERT INTO Rules_PhraseStructure (SyntacticCategory, GroupName, RulesName, Status, Rule) "
                     "VALUES (101, " + group + ", " + name + ", -1, '8|^3|^5|^1|^')");
            Exec(db, "INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, Status, RuleType, "
                     "Modification, BaseForm, Morpheme) VALUES (2, 'Past', " + name + ", -1, 0, 1, 'Stem', 'ed')");
        }
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

// Times creating and deleting the document for one project; the folder, the settings and the
// scripted person are prepared before the loop and not timed. A noun count of 0 means that only
// the project name is checked.
void LoadProject(benchmark::State& state, const char16_t* project, int nouns)
{
    MakeFolder();
    const CString folder = CString::FromUtf8(bench::ProgramFolder().string());
    SetCurrentDirectory(folder);
    {
        // The block ends this document's life before the first timed load.
        CQM1Doc writer;
        writer.WriteCurrentLanguage(project);
    }
    bench::LaunchAnswer person;
    AfxSetScriptedPerson(&person);
    for (auto _ : state) {
        CQM1Doc* doc = CQM1Doc::CreateDocument();
        // Without this check, a load that ended in another project or a partly filled lexicon
        // would still be reported as a valid time.
        if (doc->CurrentLanguage != project || (nouns > 0 && doc->TargetLexicon.Get(1)->Count != nouns)) {
            state.SkipWithError("the project was not loaded");
            delete doc;
            break;
        }
        benchmark::DoNotOptimize(doc->TargetLexicon.Get(1)->Count);
        delete doc;
    }
    // The pointer refers to a local object, so it is cleared before that object goes out of scope;
    // the break above also passes through here.
    AfxSetScriptedPerson(nullptr);
}

void BM_LoadDemoProject(benchmark::State& state) { LoadProject(state, u"English", 0); }
// The count must stay equal to the number of nouns MakeFolder inserts.
void BM_LoadFullProject(benchmark::State& state) { LoadProject(state, u"Full", 5000); }

BENCHMARK(BM_LoadDemoProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFullProject)->Unit(benchmark::kMillisecond);

}  // namespace
