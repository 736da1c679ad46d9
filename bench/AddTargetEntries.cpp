// Adding words to the target lexicon one by one, as an importer or a person
// typing a word list does: 1,000 nouns in alphabet order into an empty
// project (each goes at the end), and one noun at the very start of a full
// category (every row moves down).
#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const char16_t* const Alphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|"
    u"0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

// A fresh "English.mdb" from "Sample.mdb" and a document on it with the
// alphabet loaded.
void FreshProject(CQM1Doc& doc)
{
    CDaoDatabase::ReleaseAllConnections();
    bench::CopyBuilt("Sample.mdb", "English.mdb");
    bench::CopyBuilt("Ontology.mdb");  // the concepts whose mapping lists follow the entries
    doc.CurrentLanguage = u"English";
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(Alphabet, u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
}

void BM_Add1000NounsInAlphabetOrder(benchmark::State& state)
{
    bench::ProgramFolder();
    for (auto _ : state) {
        state.PauseTiming();
        CQM1Doc doc;
        FreshProject(doc);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            CString stem;
            stem.Format(u"stem%05d", i);
            if (doc.AddTargetEntry(1, stem, FALSE) != i)
                std::abort();
        }
    }
}
BENCHMARK(BM_Add1000NounsInAlphabetOrder)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worst single addition: 4,974 nouns (the most that bring no warning),
// the new one goes first.
void BM_AddNounAtTheStartOfAFullCategory(benchmark::State& state)
{
    bench::ProgramFolder();
    CQM1Doc doc;
    for (auto _ : state) {
        state.PauseTiming();
        FreshProject(doc);
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(u"Nouns"))
            std::abort();
        CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
        for (int i = 0; i < 4974; ++i) {
            CString stem;
            stem.Format(u"stem%05d", i);
            doc.CurrentRecordset->AddNew();
            doc.CurrentRecordset->SetFieldValue(u"Roots", stem);
            doc.CurrentRecordset->SetFieldValue(u"Glosses", u"a gloss of " + stem);
            doc.CurrentRecordset->SetFieldValue(u"AudioFile", stem + u".wav");
            doc.CurrentRecordset->Update();
        }
        nouns.Count = doc.LoadTargetCategory(1);
        state.ResumeTiming();
        if (doc.AddTargetEntry(1, u"a", FALSE) != 0)
            std::abort();
    }
}
BENCHMARK(BM_AddNounAtTheStartOfAFullCategory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
