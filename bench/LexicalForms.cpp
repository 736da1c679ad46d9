// The lexical forms of a full noun lexicon (5,000 entries, its capacity):
// every form of every entry made as the lexicon loader makes them, each by a
// generator built for the form, with a few lexical rules of each kind.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/dao/DaoTransaction.h"

namespace {

using bench::Exec;

// A text as an SQL literal.
std::string Quoted(const char* text)
{
    std::string quoted = "'";
    for (const char* c = text; *c; ++c)
        quoted += *c == '\'' ? std::string("''") : std::string(1, *c);
    return quoted + "'";
}

const char* const FormNames[] = {"Plural", "Possessive", "Plural Possessive"};

// kind, modification, RulesParsing, BaseForm, Morpheme, ExtraMorpheme, TriggerWords
struct Rule {
    const char* form;
    int kind;
    int modification;
    const char* parsing;
    const char* baseForm;
    const char* morpheme;
    const char* extraMorpheme;
    const char* triggerWords;
};

// Plural: a selection for the irregular nouns, a table by gender, a simple
// suffix for the rest, e after a sibilant, a few suppletive plurals.
// Possessive: a suffix. Plural possessive: built on the plural.
const Rule Rules[] = {
    {"Plural", 2, 0, ",I,", "Stem", "", "", ""},
    {"Plural", 3, 1,
     "Any|>|<2|2|Animate@,A,|Other@|40|40|Count@|40|Mass@,,C,|en|s|i|s|~!!~"
     "Feminine|F,>|<1|1|All@|40|40|Plural@|e|~!!~",
     "Citation Form", "", "PL", ""},
    {"Plural", 0, 1, "!F,", "Citation Form", "s", "PL", ".7,8,9,"},
    {"Plural", 1, 3, "1-0011^e^x^", "", "PL", "", ""},
    {"Plural", 5, 0, "7>|<1|1||40|40||geese|~!!~8>|<1|1||40|40||mice|~!!~", "", "", "", ""},
    {"Possessive", 0, 1, "", "Citation Form", "'s", "POS", ""},
    {"Plural Possessive", 0, 1, "", "Plural", "'", "POS", ""},
};

// The demo project with the three noun forms and their rules.
void MakeProject()
{
    static bool made = [] {
        bench::CopyBuilt("Ontology.mdb");
        const std::string path = bench::CopyBuilt("English.mdb", "Forms.mdb").string();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            std::abort();
        Exec(db, "BEGIN");
        Exec(db, "DELETE FROM Rules_Lexical");
        Exec(db, "DELETE FROM LexicalFormNames");
        for (const char* form : FormNames)
            Exec(db, std::string("INSERT INTO LexicalFormNames (SyntacticCategory, FormName) VALUES (1, '") + form +
                         "')");
        for (const Rule& r : Rules)
            Exec(db, std::string("INSERT INTO Rules_Lexical (SyntacticCategory, FormName, RulesName, Status, "
                                 "RuleType, Modification, RulesParsing, BaseForm, Morpheme, ExtraMorpheme, "
                                 "TriggerWords) VALUES (1, '") +
                         r.form + "', 'rule', -1, " + std::to_string(r.kind) + ", " +
                         std::to_string(r.modification) + ", " + Quoted(r.parsing) + ", " + Quoted(r.baseForm) +
                         ", " + Quoted(r.morpheme) + ", " + Quoted(r.extraMorpheme) + ", " +
                         Quoted(r.triggerWords) + ")");
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

// A full noun list: stems of varied endings, genders and features.
void FillNouns(CQM1Doc& doc)
{
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    static const char16_t* const endings[] = {u"a", u"ox", u"el", u"in", u"us"};
    static const char16_t* const features[] = {u"MAC", u"FIC", u"NIM", u"MIC", u"FAC"};
    for (int i = 0; i < nouns.Capacity; ++i) {
        CString id;
        id.Format(u"%d", i + 1);
        nouns.Roots.SetAt(i, u"w" + id + endings[i % 5] + u"||");
        nouns.Features.SetAt(i, features[i % 5]);
        nouns.EntryID.SetAt(i, id);
    }
    nouns.Count = nouns.Capacity;
}

void BM_GenerateAllWordForms(benchmark::State& state)
{
    MakeProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"Forms";
    doc.ShowCitationForms = u"10000000";
    FillNouns(doc);
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    const int forms = doc.GetLexicalFormCount(1, CString());
    if (forms != 3)
        state.SkipWithError("the forms are not there");
    // As the loader does: names and rule counts read once, one read
    // transaction over the whole category.
    std::vector<CString> names;
    std::vector<int> counts;
    for (int n = 1; n <= forms; ++n) {
        names.push_back(doc.GetLexicalFormName(1, n, CString()));
        counts.push_back(doc.GetLexicalRuleCount(1, names.back(), CString()));
    }
    int made = 0;
    for (auto _ : state) {
        made = 0;
        doc.OpenDatabase(u"Forms");
        CDaoTransaction reading(*doc.CurrentDatabase);
        for (int i = 0; i < nouns.Count; ++i) {
            CString& stems = nouns.Roots.ElementAt(i);
            stems = CTargetLexicon::StemOf(stems) + u"||";
            for (int n = 1; n <= forms; ++n) {
                CExecuteRules engine;
                engine.Document = &doc;
                const CString form = engine.GenerateAllWordForms(1, n, i, names[n - 1], counts[n - 1]);
                made += form.IsEmpty() ? 0 : 1;
                stems += form + u"|";
            }
        }
        reading.Commit();
        benchmark::DoNotOptimize(made);
    }
    if (made < nouns.Count * forms / 2)
        state.SkipWithError("too few forms were made");
    state.SetItemsProcessed(state.iterations() * nouns.Count * forms);
}
BENCHMARK(BM_GenerateAllWordForms)->Unit(benchmark::kMillisecond);

}  // namespace
