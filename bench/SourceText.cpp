// The source text editor's text work on New Testament sizes: a search for an
// absent string ("?" in it) over 8,000 analysed verses, and the ontology's
// text for 10,000 concepts. (The verse reads of a whole walk come on top.)
#include "views/SourceText/OntologyTextExport.h"
#include "views/SourceText/SourceTextSearch.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<CString> SyntheticVerses(int count)
{
    std::vector<CString> verses;
    verses.reserve(static_cast<std::size_t>(count));
    for (int v = 0; v < count; ++v) {
        CString text;
        for (int w = 0; w < 20; ++w) {
            CString token;
            token.Format(u"~\\wd word%i~\\tg N-1A1SIAnK3NN........~\\lu word%i", (v + w) % 977, (v * w) % 541);
            text += token;
        }
        text += u"~|Aword|Aother||||||||||||||||||||||||||||||||";
        verses.push_back(text);
    }
    return verses;
}

void BM_FindAbsentStringIn8000Verses(benchmark::State& state)
{
    const std::vector<CString> verses = SyntheticVerses(8000);
    CSourceTextSearch::Hooks hooks;
    hooks.ask = [](const CString&, UINT) { return IDYES; };
    for (auto _ : state) {
        int searched = 0;
        for (const CString& verse : verses) {
            CString text = verse;
            BOOL changed = FALSE;
            searched += CSourceTextSearch::SearchVerse(text, u"wor?x", u"", FALSE, hooks, changed);
        }
        benchmark::DoNotOptimize(searched);
    }
}
BENCHMARK(BM_FindAbsentStringIn8000Verses)->Unit(benchmark::kMillisecond);

void BM_OntologyTextOf10000Concepts(benchmark::State& state)
{
    std::vector<COntologyTextExport::Category> categories;
    for (const auto& [category, heading] : COntologyTextExport::Categories()) {
        COntologyTextExport::Category c;
        c.heading = heading;
        for (int i = 0; i < 10000 / 7; ++i) {
            CString stem;
            stem.Format(u"stem%i", i / 3); // three senses a stem
            c.stems.push_back(stem);
            c.glosses.push_back(u"a gloss of some length");
            c.occurrences.push_back(u"12");
        }
        categories.push_back(std::move(c));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(COntologyTextExport::BuildText(categories));
}
BENCHMARK(BM_OntologyTextOf10000Concepts)->Unit(benchmark::kMillisecond);

}  // namespace
