// The search tools: each grammar search type over a grammar of 2,000 and of
// 5,000 rules in the proportions of the rule loader's benchmark, the text
// search's test of one verse over 1,000 analysed verses, and the structure
// search's walk over 1,000 stored verses without a hit and its answer to
// Cancel Search, and the grammar search window listing 5,000 nouns.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/ProgramStart.h"
#include "bench/support/ProportionedGrammar.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "tools/Search/GrammarSearchScan.h"
#include "tools/Search/SearchGrammarDlg.h"
#include "tools/Search/SearchTextDlg.h"
#include "tools/Search/StructurePattern.h"
#include "tools/Search/StructureTextSearch.h"

namespace {

const char* ProjectOfScale(int scale)
{
    static const bool made = [] {
        bench::MakeProportionedGrammar("Search2000", 2);
        bench::MakeProportionedGrammar("Search5000", 5);
        return true;
    }();
    (void)made;
    return scale == 2 ? "Search2000" : "Search5000";
}

// Search type (the range's first value) over the scale's grammar (its second).
void BM_GrammarSearchType(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    const int scale = static_cast<int>(state.range(1));
    CQM1Doc doc;
    doc.CurrentLanguage = CString::FromUtf8(ProjectOfScale(scale));
    doc.CurrentSourceTextType = 4;
    CGrammarSearchScan scan(doc);
    for (auto _ : state) {
        CString hits;
        switch (type) {
        case 0: hits = scan.SearchGrammarTopics(u"Word Order"); break;
        case 1: hits = scan.SearchSourceConcept(1, u"Afamine"); break;
        case 2: hits = scan.SearchTargetWord(1, u"17"); break;
        case 3: hits = scan.SearchSemanticFeatures(1, u",,P,^^"); break;
        case 4: hits = scan.SearchPhoneticFeatures(u",V,"); break;
        case 5: hits = scan.SearchWordLabel(u"Possessive"); break;
        case 6: hits = scan.SearchMorphemeLabel(u"Plural"); break;
        case 7: hits = scan.SearchMorpheme(u"s"); break;
        case 8: hits = scan.SearchRuleNamesAndComments(u"rule 7"); break;
        case 9: hits = scan.SearchSameOrDifferentNominal(); break;
        case 10: hits = scan.SearchRulesWithoutReferences(); break;
        case 11: hits = scan.SearchLexicalForm(1, u"Stem"); break;
        default: hits = scan.SearchRulesWithoutGrammarTopics(); break;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * scale * 1000);
}
BENCHMARK(BM_GrammarSearchType)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 12, 1), {2, 5}})
    ->ArgNames({"type", "scale"})
    ->Unit(benchmark::kMillisecond);

// The text search's test and concept list for 1,000 analysed verses that do
// not hold the concept.
void BM_TextSearchOverVerses(benchmark::State& state)
{
    std::vector<CString> verses;
    for (int v = 0; v < 1000; ++v) {
        CString verse;
        for (int w = 0; w < 25; ++w) {
            CString record;
            record.Format(u"~\\wd word%d~\\tg N-1A1S~\\lu concept%d", w, (v + w) % 400);
            verse += record;
        }
        verses.push_back(verse + u"~!|Aconcept|");
    }
    for (auto _ : state) {
        int found = 0;
        for (const CString& verse : verses) {
            found += CSearchTextDlg::AnalysisContainsConcept(verse, u"absent", u"N-", FALSE, u"A") ? 1 : 0;
            benchmark::DoNotOptimize(CSearchTextDlg::AnalyzedWordList(verse, u"absent", u"N-", FALSE, u"A"));
        }
        if (found)
            state.SkipWithError("a verse held the absent concept");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TextSearchOverVerses)->Unit(benchmark::kMillisecond);

constexpr int kEnglishBible = 4, kGenesis = 1, kStructureVerses = 1000;

// The demo project with 1,000 analysed verses of Genesis, each one of the
// demo verses that do not name Elimelech (Ruth 1:1, 1:4 and 1:5).
CQM1Doc& StructureSearchDocument()
{
    static CQM1Doc* doc = [] {
        bench::CopyDemoDatabases();
        bench::AddGenesisVerses(kStructureVerses,
            "SELECT i + 1, r.Verse, r.AnalyzedVerse FROM n "
            "JOIN Ruth r ON r.ID = CASE i % 3 WHEN 0 THEN 1 WHEN 1 THEN 4 ELSE 5 END ORDER BY i");
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        {
            CQM1Doc writer;
            writer.WriteCurrentLanguage(u"English");
        }
        bench::LaunchAnswer person;
        AfxSetScriptedPerson(&person);
        CQM1Doc* d = CQM1Doc::CreateDocument();
        AfxSetScriptedPerson(nullptr);
        d->SelectSourceText(kEnglishBible);
        return d;
    }();
    return *doc;
}

// "{ ( Elimelech ) }" from Genesis 1:1 over the 1,000 verses.
std::unique_ptr<CStructureTextSearch> GenesisSearch(CQM1Doc& doc)
{
    CStructurePattern pattern;
    pattern.SelectedToken = 1;
    pattern.EditMode = CStructurePattern::ObjectPhraseOpen;
    pattern.ApplySimpleMode();
    pattern.SelectedToken = 2;
    pattern.ApplySimpleMode();
    pattern.InsertStructureWord(u"AElimelech", 1);
    auto search = std::make_unique<CStructureTextSearch>(doc);
    search->StructureText = pattern.BuildSearchStructureText();
    search->NominalIndexText = pattern.BuildNominalIndexText();
    search->SourceTextType = kEnglishBible;
    search->StartBook = search->EndBook = kGenesis;
    search->StartChapter = search->StartVerse = 1;
    int book = kGenesis, chapter = 1, verse = 1;
    for (int i = 1; i < kStructureVerses; ++i)
        CReferenceUtils::NextVerse(book, chapter, verse, kEnglishBible, &doc);
    search->EndChapter = chapter;
    search->EndVerse = verse;
    search->ResetToStart();
    return search;
}

// The whole walk: every verse loaded and handed to the structure finder,
// the Cancel Search button's messages let through between two verses.
void BM_StructureSearchOverVerses(benchmark::State& state)
{
    CQM1Doc& doc = StructureSearchDocument();
    auto search = GenesisSearch(doc);
    int examined = 0, analysed = 0, hits = 0;
    search->BetweenVerses = [&] {
        ++examined;
        analysed += doc.TranslationSourceWords.GetAt(0) == u"{" ? 1 : 0;
    };
    search->ShowHit = [&hits] { ++hits; };
    for (auto _ : state) {
        examined = analysed = 0;
        search->Press();
        if (hits || examined != kStructureVerses - 1 || analysed != examined) {
            state.SkipWithError("the walk did not pass every verse without a hit");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStructureVerses);
}
BENCHMARK(BM_StructureSearchOverVerses)->Unit(benchmark::kMillisecond);

// From a press of Cancel Search to the walk's end: the verse under way is
// finished, and the walk stops before the next.
void BM_StructureSearchCancel(benchmark::State& state)
{
    CQM1Doc& doc = StructureSearchDocument();
    auto search = GenesisSearch(doc);
    search->BetweenVerses = [s = search.get()] { s->Cancel(); };
    for (auto _ : state) {
        search->Press();
        if (search->SearchUnderWay || search->CurrentVerse != 1) {
            state.SkipWithError("Cancel Search did not end the walk");
            break;
        }
    }
}
BENCHMARK(BM_StructureSearchCancel)->Unit(benchmark::kMillisecond);

// Source Concepts over the nouns: the window's concept list filled with
// 5,000 nouns each time the category is chosen.
void BM_GrammarSearchListsNouns(benchmark::State& state)
{
    constexpr int kNouns = 5000;
    CQM1Doc& doc = StructureSearchDocument();
    CStringArray names0, glosses0;
    names0.Copy(doc.SourceConceptNames[1]);
    glosses0.Copy(doc.SourceConceptGlosses[1]);
    const int count0 = doc.GetSourceConceptCount(1);
    doc.SourceConceptNames[1].SetSize(kNouns);
    doc.SourceConceptGlosses[1].SetSize(kNouns);
    for (int i = 0; i < kNouns; ++i) {
        CString name, gloss;
        name.Format(u"noun%d", i);
        gloss.Format(u"the gloss of noun %d", i);
        doc.SourceConceptNames[1][i] = name;
        doc.SourceConceptGlosses[1][i] = gloss;
    }
    doc.SetSourceConceptCount(1, kNouns);
    RegisterSearchGrammarTemplate();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    CSearchGrammarDlg dialog;
    dialog.Doc = &doc;
    if (!dialog.Create())
        std::abort();
    dialog.SearchTypeCombo.SetCurSel(2);  // Source Concepts
    dialog.OnSelchangeSearchType();
    for (auto _ : state) {
        dialog.CategoryCombo.SetCurSel(1);  // Nouns
        dialog.OnSelchangeCategory();
    }
    if (dialog.ResultList.GetCount() != kNouns + 1)
        state.SkipWithError("the nouns were not listed");
    if (!messages.Texts().empty())
        state.SkipWithError("a message was shown");
    dialog.DestroyWindow();
    doc.SourceConceptNames[1].Copy(names0);
    doc.SourceConceptGlosses[1].Copy(glosses0);
    doc.SetSourceConceptCount(1, count0);
    state.SetItemsProcessed(state.iterations() * kNouns);
}
BENCHMARK(BM_GrammarSearchListsNouns)->Unit(benchmark::kMillisecond);

}  // namespace
