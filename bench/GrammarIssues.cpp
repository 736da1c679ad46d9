// Grammar-issue structures and verb forms on the 500-rule synthetic grammar
// (bench/support/SyntheticGrammar.h) over a copy of the demo project: one
// structure generated as "Generate" runs it, a range of 1,000 as "Generate
// Structures" runs them, and a verb form's column for 2,000 verbs as
// "Generate All Forms" runs each column. No window; messages are collected.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/SyntheticGrammar.h"
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/GrammarIssueStructure.h"
#include "grammar/GrammarIssues/StructureGeneration.h"
#include "grammar/VerbForms/VerbFormArrays.h"
#include "grammar/VerbForms/VerbFormGenerator.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

namespace {

// Selects the source text twice: the document is set to it at launch, and DemoStructure passes the
// same value to LoadVerse.
constexpr int BibleText = 4;
constexpr int RuthBook = 8;
const char* const Project = "GrammarIssuesBench";

// The document is built on the first call, by whichever benchmark runs first, and is then shared
// by all of them and never deleted. Whatever a benchmark changes in it stays for the next one, so
// lasting changes must be guarded or undone.
CQM1Doc& BenchDocument()
{
    static CQM1Doc* doc = [] {
        for (const char* name : {"Bible.mdb", "English.mdb", "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb",
                                 "Sample.mdb"})
            bench::CopyBuilt(name);
        // The grammar goes into a second copy under the project's own name, not into the
        // English.mdb copied above.
        const std::string path = bench::CopyBuilt("English.mdb", (std::string(Project) + ".mdb").c_str()).string();
        bench::WriteGrammar(path);
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        {
            // The project name is written through a short-lived document, which is gone before
            // CreateDocument runs.
            CQM1Doc writer;
            writer.WriteCurrentLanguage(CString::FromUtf8(Project));
        }
        bench::LaunchAnswer person;
        AfxSetScriptedPerson(&person);
        CQM1Doc* d = CQM1Doc::CreateDocument();
        // The person is a local of this lambda, so the pointer must be cleared before the lambda
        // returns.
        AfxSetScriptedPerson(nullptr);
        // Stops the run rather than let it time some other project.
        if (d->CurrentLanguage != CString::FromUtf8(Project)) {
            std::fprintf(stderr, "the benchmark project was not loaded\n");
            std::abort();
        }
        d->CurrentSourceTextType = BibleText;
        d->LoadFeatureCache(CString());
        return d;
    }();
    return *doc;
}

// The first verse of Ruth as a grammar-issue structure, words carrying
// their target entries' ids.
CGrammarIssueStructure DemoStructure(CQM1Doc& doc)
{
    // LoadVerse must come first: its count sizes the copy below, and the loop reads the document's
    // entry indexes by the same token positions.
    CTesselUtils utils;
    const int count = utils.LoadVerse(RuthBook, 1, 1, BibleText, &doc, FALSE, FALSE, FALSE);
    CGrammarIssueStructure rows;
    {
        CStructureGeneration generation(doc);
        generation.CopyFromDocument(count, rows);
    }
    for (int i = 0; i < rows.m_tokenCount; ++i) {
        const int category = CGrammarIssueStructure::GetLabelCategory(rows.m_tokenLabels.GetAt(i));
        if (CGrammarIssueStructure::IsWordCategory(category)) {
            const CTargetLexicon::Category& entries = *doc.TargetLexicon.Get(category);
            const int entry = doc.TranslationEntryIndexes[i];
            // An index outside the lexicon gives an empty id: with 11 entries, 10 is looked up
            // while -1 and 11 are not.
            rows.m_tokenTargets.SetAt(i, entry >= 0 && entry < entries.Count ? entries.EntryID.GetAt(entry) : CString());
        }
    }
    return rows;
}

void BM_GenerateStructure(benchmark::State& state)
{
    CQM1Doc& doc = BenchDocument();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    const CGrammarIssueStructure structure = DemoStructure(doc);
    CString text;
    for (auto _ : state) {
        // A fresh copy for each pass, so no pass starts from rows already generated; the copy is
        // part of the measured time.
        CGrammarIssueStructure rows = structure;
        CStructureGeneration generation(doc);
        generation.Generate(rows, text);
        benchmark::DoNotOptimize(text);
    }
    state.counters["tokens"] = structure.m_tokenCount;
}
BENCHMARK(BM_GenerateStructure)->Unit(benchmark::kMillisecond);

// 1,000 stored structures of an issue, each read, generated and compared
// with its saved text.
void BM_GenerateThousandStructures(benchmark::State& state)
{
    CQM1Doc& doc = BenchDocument();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    const CString issue = u"Bench structures";
    // The document outlives this function, so the issue is filled only when it holds nothing; a
    // repeated run would otherwise add another 1,000 structures.
    if (doc.FindGrammarIssue(issue) == 0) {
        doc.AddGrammarIssue(issue);
        const CString stored = DemoStructure(doc).BuildStructureText();
        for (int s = 0; s < 1000; ++s)
            doc.SaveGrammarIssue(issue, -1, u"  structure", u"", u"  ", u"", u"", stored);
    }
    for (auto _ : state) {
        CStructureGeneration generation(doc);
        benchmark::DoNotOptimize(generation.GenerateRange(issue, 0, 999).differing.size());
    }
}
BENCHMARK(BM_GenerateThousandStructures)->Unit(benchmark::kMillisecond)->Iterations(1);

// One form's column over 2,000 verbs (the demo's verbs repeated).
void BM_GenerateFormColumn(benchmark::State& state)
{
    CQM1Doc& doc = BenchDocument();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
    const int demoVerbs = verbs.Count;
    // Slots past the demo's verbs are filled in rotation: with 11 verbs, slot 25 copies slot 3.
    // The test for zero keeps the remainder from dividing by zero.
    for (int v = demoVerbs; v < 2000 && demoVerbs > 0; ++v) {
        // Every list is copied at the same index, so a repeated verb keeps its fields together.
        for (CStringArray* list : verbs.Lists())
            list->SetAt(v, list->GetAt(v % demoVerbs));
    }
    // Raised only after the slots are filled, and before the arrays are sized from it.
    verbs.Count = 2000;
    CVerbFormArrays arrays;
    arrays.Resize(verbs.Count);
    for (auto _ : state) {
        CVerbFormGenerator generator(doc);
        benchmark::DoNotOptimize(generator.GenerateColumn(u"Past@,,,,^^", 0, arrays));
    }
    // Puts the shared document's verb count back; the copied slots stay behind, beyond the count.
    verbs.Count = demoVerbs;
    // Reports the rate per verb, 2,000 to a pass.
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_GenerateFormColumn)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
