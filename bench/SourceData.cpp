// The source-data readers on generated books: a 2 MB TND file simplified, a
// tagged Greek book of 1,000 verses (four words each) converted, and 1,000
// semantic representation records written and read back.
#include <benchmark/benchmark.h>

#include <string>

#include "import/SourceData/SemanticRepresentationFile.h"
#include "import/SourceData/TaggedGreekText.h"
#include "import/SourceData/TndSimplifier.h"

namespace {

CString Number(int n, int width)
{
    std::string s = std::to_string(n);
    s.insert(0, width > static_cast<int>(s.size()) ? width - s.size() : 0, '0');
    return CString::FromUtf8(s);
}

CString TndText()
{
    CString text;
    for (int verse = 1; text.GetLength() < 2 * 1024 * 1024; ++verse) {
        if (verse % 30 == 1)
            text += u"\\c " + Number(verse / 30 + 1, 1) + u"\r\n\\s1 A heading\r\n";
        text += u"\\v " + Number(verse, 1) + u"\r\n\\sl1 lit\r\n";
        text += u"\\ml1 In \\imp the\\imp* beginning\\rgm a note\\rgm* God made\\brk 2\\brk* all things.\r\n";
        text += u"\\ml1 a second line that is dropped\r\n\\f a footnote\r\n";
    }
    return text;
}

CString TaggedBook()
{
    CString text;
    for (int verse = 1; verse <= 1000; ++verse)
        for (int word = 1; word <= 4; ++word)
            text += u"\\rf 01-" + Number(verse / 50 + 1, 3) + u"-" + Number(verse % 50 + 1, 3) + u"-"
                + Number(word, 3) + u"~\r\n\\wd logos\r\n\\wu logos\r\n\\tg N-NSM\r\n\\lu logos\r\n\\eg word\r\n";
    return text;
}

void BM_SimplifyTnd2MB(benchmark::State& state)
{
    const CString text = TndText();
    for (auto _ : state)
        benchmark::DoNotOptimize(CTndSimplifier::SimplifyText(text));
}
BENCHMARK(BM_SimplifyTnd2MB)->Unit(benchmark::kMillisecond);

void BM_ConvertTaggedBook1000Verses(benchmark::State& state)
{
    const CString text = TaggedBook();
    for (auto _ : state)
        benchmark::DoNotOptimize(CTaggedGreekText::ReadBook(text));
}
BENCHMARK(BM_ConvertTaggedBook1000Verses)->Unit(benchmark::kMillisecond);

void BM_SemanticRepresentation1000Records(benchmark::State& state)
{
    const CString verse = u"In the beginning God created the heavens and the earth.";
    const CString analysis = u"~\\wd (~\\tg c-~\\wd God~\\tg N-1A~\\wd create~\\tg V-1A~\\wd )~\\tg c-";
    for (auto _ : state) {
        CString file;
        CString record;
        CString problem;
        for (int v = 1; v <= 1000; ++v) {
            CSemanticRepresentationFile::FormatRecord(u"Genesis 1:" + Number(v, 1), verse, analysis, record, problem);
            file += record;
        }
        CStringArray problems;
        benchmark::DoNotOptimize(CSemanticRepresentationFile::ParseText(file, problems));
    }
}
BENCHMARK(BM_SemanticRepresentation1000Records)->Unit(benchmark::kMillisecond);

} // namespace
