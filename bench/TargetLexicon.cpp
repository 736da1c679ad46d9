// Loading the target lexicon when every category is full (5,000 nouns, 2,000
// verbs, ... 9,900 entries), each category with three lexical forms: what a
// project open and every reload of the whole lexicon cost.
#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A program folder of its own, named by ZARN_HOME for the run, holding
// "Sample.mdb" of the built program folder as "English.mdb", filled once,
// and the ontology.
void MakeFullProject()
{
    static bool made = [] {
        const std::filesystem::path built = bench::BuiltProgramFolder();
        const std::string folder = bench::ProgramFolder().string();
        std::filesystem::copy_file(built / "Sample.mdb", std::filesystem::path(folder) / "English.mdb");
        // the concepts whose mappings are read with the entries
        std::filesystem::copy_file(built / "Ontology.mdb", std::filesystem::path(folder) / "Ontology.mdb");

        CQM1Doc doc;
        for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
            for (LPCTSTR form : {u"First", u"Second", u"Third"})
                doc.AddLexicalFormName(c, form);
            if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(CQM1Doc::GetTargetTableName(c)))
                std::abort();
            CDaoRecordset& rs = *doc.CurrentRecordset;
            for (int i = 0; i < CTargetLexicon::Capacities[c - 1]; ++i) {
                CString stem, id;
                stem.Format(u"stem%05d", i);
                id.Format(u"%d", i + 1);
                rs.AddNew();
                rs.SetFieldValue(u"Roots", stem);
                rs.SetFieldValue(u"Glosses", u"a gloss of the word " + stem);
                rs.SetFieldValue(u"Comments", CString(u"a comment"));
                rs.SetFieldValue(u"Features", CString(u"ABCDE"));
                rs.SetFieldValue(u"EntryID", id);
                rs.SetFieldValue(u"DeepForms", stem + u"-deep");
                rs.SetFieldValue(u"SemanticDomains", CString(u"Animals, Food"));
                rs.Update();
            }
        }
        return true;
    }();
    (void)made;
}

void BM_LoadFullTargetLexicon(benchmark::State& state)
{
    MakeFullProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    for (auto _ : state) {
        doc.LoadTargetLexicon();
        benchmark::DoNotOptimize(doc.TargetLexicon.Get(1)->Count);
    }
    if (doc.TargetLexicon.Get(1)->Count != 5000)
        state.SkipWithError("the nouns did not load");
    state.SetItemsProcessed(state.iterations() * 9900);
}
BENCHMARK(BM_LoadFullTargetLexicon)->Unit(benchmark::kMillisecond);

// One comparison of two stems by the starter alphabet (the letters with
// their capitals as variants): the step every insertion and sort repeats.
void BM_CompareStems(benchmark::State& state)
{
    MakeFullProject();
    CQM1Doc doc;
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                             u"u/U|v/V|w/W|x/X|y/Y|z/Z|0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|",
                             u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    const CString first = u"Elimelech", second = u"elimelek";
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.CompareStems(first, second, TRUE));
}
BENCHMARK(BM_CompareStems);

}  // namespace
