// A start over twenty projects (the walk that brings each to its concepts),
// the opening of one, and a concept inserted across all twenty: what every
// start and every change of the concepts costs an installation of many
// projects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "document/QM1Doc.h"
#include "document/SpanningChangeRows.h"
#include "platform/ui/CollectedMessages.h"

namespace {

constexpr int kProjects = 20;

// A noun inserted at the ontology's third row, as New Source Concept writes
// it, and every project's empty mapping row opened there.
BOOL InsertNoun(CQM1Doc& doc, const CString& name)
{
    const std::vector<CString> projects = doc.FindProjectFiles(FALSE);
    CQM1Doc::SpanningChange change;
    change.kind = CQM1Doc::SpanningInsertRow;
    change.table = u"Noun_Mappings_English";
    return doc.RunSpanningChange(u"Ontology.mdb", [&](CQM1Doc::SpanningChange& made) {
        if (!doc.OpenDatabase(u"Ontology.mdb") || !doc.OpenTableRecordset(u"Nouns"))
            return FALSE;
        const long row = 2;
        made.position = row;
        // Every later concept one row down, the new one in its place.
        CDaoRecordset& rs = *doc.CurrentRecordset;
        std::vector<std::pair<CString, CString>> concepts;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            concepts.emplace_back(rs.GetFieldValue(u"Roots").ToString(), rs.GetFieldValue(u"LN Gloss").ToString());
        concepts.insert(concepts.begin() + row, {name, CString(u"a cereal")});
        rs.AddNew();
        rs.Update();
        rs.MoveFirst();
        for (std::size_t k = 0; k < concepts.size(); ++k, rs.MoveNext()) {
            if (static_cast<long>(k) < row)
                continue;
            rs.Edit();
            rs.SetFieldValue(u"Roots", concepts[k].first);
            rs.SetFieldValue(u"LN Gloss", concepts[k].second);
            rs.Update();
        }
        doc.CloseRecordset();
        return TRUE;
    }, change, projects);
}

// The demo databases and nineteen more projects copied from the demo one,
// after one insertion.
void MakeProjects()
{
    static bool made = [] {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                                 "Sample.mdb"})
            bench::CopyBuilt(name);
        for (int k = 1; k < kProjects; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "Project%02d.mdb", k);
            bench::CopyBuilt("English.mdb", name);
        }
        // An installation that has taken a change of its concepts: its
        // ontology keeps a log.
        CCollectedMessages quiet;
        CQM1Doc doc;
        doc.CurrentLanguage = u"English";
        InsertNoun(doc, u"barley");
        return true;
    }();
    (void)made;
}

void BM_StartOverTwentyProjects(benchmark::State& state)
{
    MakeProjects();
    // Timed as at every start after the first, which finds them as the
    // last start left them.
    {
        CCollectedMessages quiet;
        CQM1Doc doc;
        doc.CompletePendingChanges();
    }
    for (auto _ : state) {
        CCollectedMessages quiet;
        CQM1Doc doc;
        doc.CompletePendingChanges();
        benchmark::DoNotOptimize(doc.TakePendingChangesBeforeOpening(u"English"));
    }
}
BENCHMARK(BM_StartOverTwentyProjects)->Unit(benchmark::kMillisecond);

void BM_InsertConceptAcrossTwentyProjects(benchmark::State& state)
{
    MakeProjects();
    CCollectedMessages quiet;
    CQM1Doc doc;
    doc.CompletePendingChanges();
    doc.CurrentLanguage = u"English";
    int inserted = 0;
    for (auto _ : state)
        if (!InsertNoun(doc, u"grain" + CString::FromUtf8(std::to_string(inserted++))))
            state.SkipWithError("the insertion was not made");
}
BENCHMARK(BM_InsertConceptAcrossTwentyProjects)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
