// Whole-table maintenance at full size: a feature's value code taken out of
// 5,000 nouns, and a structure moved across a grammar issue of 1,000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/QM1Doc.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/Sql.h"

namespace {

using bench::Exec;

constexpr int Nouns = 5000;
constexpr int Structures = 1000;
constexpr int FeatureCodes = 40;

void MakeProgramFolder()
{
    static bool made = [] {
        const std::filesystem::path project = bench::CopyBuilt("English.mdb");
        sqlite3* db = nullptr;
        if (sqlite3_open(project.c_str(), &db) != SQLITE_OK)
            std::abort();
        const std::string codes(FeatureCodes, 'A');
        Exec(db, "BEGIN; DELETE FROM Nouns; DELETE FROM Grammar_Issues");
        for (int i = 0; i < Nouns; ++i) {
            char sql[200];
            std::snprintf(sql, sizeof sql, "INSERT INTO Nouns (Roots, Features) VALUES ('noun%05d', '%s')", i,
                          codes.c_str());
            Exec(db, sql);
        }
        for (int i = 0; i < Structures; ++i) {
            char sql[300];
            std::snprintf(sql, sizeof sql,
                          "INSERT INTO Grammar_Issues (GrammarIssueName, Structure, SavedText, Name, NameFonts, "
                          "Comment, CommentFonts) VALUES ('Verbs', '102|,A,,^1|,B,', 'text %d', '  name %d', '', "
                          "'  ', '')",
                          i, i);
            Exec(db, sql);
        }
        Exec(db, "COMMIT");
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

// Each run takes the first code out of every noun; the texts are long
// enough for every run of the benchmark.
void BM_RemoveFeatureValueCodeOfEveryNoun(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    nouns.Features.SetSize(Nouns);
    for (int i = 0; i < Nouns; ++i)
        nouns.Features.SetAt(i, CString(u'A', FeatureCodes));
    nouns.Count = Nouns;
    for (auto _ : state)
        doc.RemoveTargetFeatureValueCodes(1, 1);
}
BENCHMARK(BM_RemoveFeatureValueCodeOfEveryNoun)->Iterations(FeatureCodes)->Unit(benchmark::kMillisecond);

// The first structure to the end and back: every row of the issue is rewritten.
void BM_MoveStructureAcrossTheIssue(benchmark::State& state)
{
    MakeProgramFolder();
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    bool forward = true;
    for (auto _ : state) {
        doc.MoveGrammarIssueStructure(u"Verbs", forward ? 0 : Structures - 1, forward ? Structures - 1 : 0);
        forward = !forward;
    }
}
BENCHMARK(BM_MoveStructureAcrossTheIssue)->Unit(benchmark::kMillisecond);

}  // namespace
