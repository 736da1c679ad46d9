// The search tools: each grammar search type over a grammar of 2,000 and of
// 5,000 rules in the proportions of the rule loader's benchmark, and the
// text search's test of one verse over 1,000 analysed verses.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/ProportionedGrammar.h"
#include "document/QM1Doc.h"
#include "tools/Search/GrammarSearchScan.h"
#include "tools/Search/SearchTextDlg.h"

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

}  // namespace
