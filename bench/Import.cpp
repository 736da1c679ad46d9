// The lexicon file readers of the importers on files of 5,000 entries, each
// read from its text as the file holds it:
//   SFM     ReadSfmLexicon over 5,000 records of five fields with a
//           continued gloss
//   .rsf    ReadLinguaLinksFile and ParseLinguaLinksEntry of every record,
//           two senses each with a definition and an example
#include <benchmark/benchmark.h>

#include <string>

#include "import/Tables/LinguaLinksLexicon.h"
#include "import/Tables/SfmLexicon.h"

namespace {

constexpr int kEntries = 5000;

CString Number(int i) { return CString::FromUtf8(std::to_string(i)); }

void BM_ReadSfmLexicon(benchmark::State& state)
{
    CString text;
    for (int i = 0; i < kEntries; ++i)
        text += u"\\lx word" + Number(i) + u"\r\n\\ps " + (i % 3 ? u"n" : u"v") + u"\r\n\\gl gloss " + Number(i) +
                u"\r\ncontinued\r\n\\ex An example.\r\n\\tr Its translation.\r\n\\dt 01/Jan/2020\r\n\r\n";
    for (auto _ : state) {
        const SfmLexicon lexicon = ReadSfmLexicon(text);
        benchmark::DoNotOptimize(lexicon.Records.data());
    }
}
BENCHMARK(BM_ReadSfmLexicon)->Unit(benchmark::kMillisecond);

void BM_ReadLinguaLinksLexicon(benchmark::State& state)
{
    CString text;
    for (int i = 0; i < kEntries; ++i) {
        text += u"\\major\r\n\\entryTyp stem\r\n\\base word" + Number(i) + u"\r\n";
        for (int s = 0; s < 2; ++s)
            text += u"\\sense \r\n\\pos noun\r\n\\gloss <ENG>gloss\r\n\\def <ENG>a <IFK>thing<> seen\r\n"
                    u"\\examp\\vern <IFK>word<>\\trans <ENG>a word\\-examp\r\n\\-sense \r\n";
        text += u"\\-major\r\n";
    }
    for (auto _ : state) {
        const LinguaLinksFile file = ReadLinguaLinksFile(text);
        std::size_t senses = 0;
        for (const CString& record : file.Records)
            senses += ParseLinguaLinksEntry(record).Senses.size();
        benchmark::DoNotOptimize(senses);
    }
}
BENCHMARK(BM_ReadLinguaLinksLexicon)->Unit(benchmark::kMillisecond);

}  // namespace
