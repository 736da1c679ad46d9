// Sorting a full category: 5,000 nouns in reverse alphabet order (memory and
// table) put in order, their table rewritten, the mapping lists renumbered and
// stored and memory brought up to date; and the in-memory part alone, 5,000
// expressions sorted.
#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char16_t* const StarterSequence =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|"
    u"0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

// A stem of letters only, so that every character is in the alphabet.
CString Stem(int i)
{
    CString stem = u"w";
    for (int d = 0; d < 4; ++d, i /= 10)
        stem += CString(static_cast<TCHAR>(u'a' + i % 10));
    return stem;
}

// A program folder of its own, named by ZARN_HOME for the run, holding
// "Sample.mdb" of the built program folder as "English.mdb" with 5,000 nouns,
// and the ontology.
void MakeNounProject()
{
    static bool made = [] {
        const std::filesystem::path built = bench::BuiltProgramFolder();
        const std::string folder = bench::ProgramFolder().string();
        std::filesystem::copy_file(built / "Sample.mdb", std::filesystem::path(folder) / "English.mdb");
        std::filesystem::copy_file(built / "Ontology.mdb", std::filesystem::path(folder) / "Ontology.mdb");

        CQM1Doc doc;
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(StarterSequence, u"", 0, TRUE);
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(u"Nouns"))
            std::abort();
        CDaoRecordset& rs = *doc.CurrentRecordset;
        for (int i = 0; i < 5000; ++i) {
            rs.AddNew();
            rs.SetFieldValue(u"Roots", Stem(i));
            rs.SetFieldValue(u"Glosses", u"a gloss of the word " + Stem(i));
            rs.SetFieldValue(u"Features", CString(u"ABCDE"));
            rs.SetFieldValue(u"SemanticDomains", CString(u"Animals, Food"));
            rs.SetFieldValue(u"AudioFile", Stem(i) + u".wav");
            rs.Update();
        }
        return true;
    }();
    (void)made;
}

// Turns the stored rows of a table upside down, every column but the counter:
// the table then stands in the reverse order of the lexicon's, as memory does.
void ReverseStoredRows(CQM1Doc& doc, LPCTSTR table)
{
    if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(table))
        std::abort();
    CDaoRecordset& rs = *doc.CurrentRecordset;
    const short fields = rs.GetFieldCount();
    std::vector<std::vector<COleVariant>> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        std::vector<COleVariant> row;
        for (short f = 1; f < fields; ++f)
            row.push_back(rs.GetFieldValue(f));
        rows.push_back(std::move(row));
    }
    CDaoTransaction transaction(*doc.CurrentDatabase);
    rs.MoveFirst();
    for (std::size_t k = 0; k < rows.size(); ++k, rs.MoveNext()) {
        rs.Edit();
        const std::vector<COleVariant>& row = rows[rows.size() - 1 - k];
        for (short f = 1; f < fields; ++f) {
            if (row[static_cast<std::size_t>(f - 1)].vt == VT_NULL)
                rs.SetFieldValueNull(f);
            else
                rs.SetFieldValue(f, row[static_cast<std::size_t>(f - 1)]);
        }
        rs.Update();
    }
    transaction.Commit();
}

void BM_SortFullNounCategory(benchmark::State& state)
{
    MakeNounProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.HasAlphabet = 1;
    doc.LoadAlphabet(TRUE);
    doc.LoadSourceLexicons();
    doc.LoadTargetLexicon();
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    for (auto _ : state) {
        state.PauseTiming();
        // The entries in reverse order, in memory and in the table alike:
        // every one of them moves and every row is written.
        ReverseStoredRows(doc, u"Nouns");
        for (CStringArray* list : nouns.Lists())
            for (int i = 0, j = nouns.Count - 1; i < j; ++i, --j) {
                CString t = list->GetAt(i);
                list->SetAt(i, list->GetAt(j));
                list->SetAt(j, t);
            }
        state.ResumeTiming();
        doc.SortTargetLexicon();
    }
    if (nouns.Count != 5000 || doc.GetTargetEntryField(1, 0, 0) != Stem(0))
        state.SkipWithError("the nouns were not sorted");
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_SortFullNounCategory)->Unit(benchmark::kMillisecond);

void BM_SortExpressions(benchmark::State& state)
{
    MakeNounProject();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.HasAlphabet = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 5000; ++i) {
            doc.ExpressionTexts.SetAt(i, Stem(4999 - i));
            doc.ExpressionGlosses.SetAt(i, Stem(i));
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(doc.SortExpressions(TRUE, 5000));
    }
    if (doc.ExpressionTexts.GetAt(0) != Stem(0))
        state.SkipWithError("the expressions were not sorted");
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_SortExpressions)->Unit(benchmark::kMillisecond);

}  // namespace
