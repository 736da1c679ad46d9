// The source-data readers on generated books: a 2 MB TND file simplified, a
// tagged Greek and a BHS Hebrew book of 1,000 verses (four words each)
// converted, 1,000 semantic representation records written and read back
// (as text, and as Export SR and Import SR read and store them),
// a Duvu Zuzodiv USFM and commentary book of 1,000 verses read, 1,000 known
// verses scanned for unknown words against a lexicon and ontology of 5,000
// words each, and an ontology of 5,000 nouns written as text and as
// "Ontology.new".
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchFolder.h"
#include "bench/support/ProgramStart.h"
#include "bench/support/RepeatedText.h"
#include "document/ReferenceUtils.h"
#include "document/QM1Doc.h"
#include "import/SourceData/BhsKjvText.h"
#include "import/SourceData/DuvuZuzodivText.h"
#include "import/SourceData/DuvuZuzodivWords.h"
#include "import/SourceData/OntologyText.h"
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

CString BhsBook()
{
    CString word = CString(u"bara\uFFEDbrA\uFFEBVqP3ms\uFFEBx");
    CString text;
    for (int verse = 1; verse <= 1000; ++verse)
        text += Number(verse % 50 + 1, 1) + u" \uFF8D" + word + word + u"#\uFF8D" + word + word + u"#\r\n";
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

void BM_ConvertBhsBook1000Verses(benchmark::State& state)
{
    const CString text = BhsBook();
    for (auto _ : state) {
        CString all;
        for (const auto& [reference, verse] : CBhsKjvText::ReadBhsBook(text))
            all += CBhsKjvText::ConvertBhsVerse(verse);
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_ConvertBhsBook1000Verses)->Unit(benchmark::kMillisecond);

// The concept lists of a document: 5,000 nouns, 100 of each other category.
void FillConcepts(CQM1Doc& doc)
{
    for (int category = 1; category <= CQM1Doc::SourceCategoryCount; ++category) {
        const int count = category == 1 ? 5000 : 100;
        doc.SourceConceptNames[category].RemoveAll();
        doc.SourceConceptGlosses[category].RemoveAll();
        for (int i = 0; i < count; ++i) {
            // Every tenth noun repeats the one before it, as a second sense.
            doc.SourceConceptNames[category].Add(u"concept" + Number(i - (i % 10 == 9 ? 1 : 0), 4));
            doc.SourceConceptGlosses[category].Add(u"a gloss of the concept");
        }
        doc.SetSourceConceptCount(category, count);
    }
}

void BM_OntologyText5000Nouns(benchmark::State& state)
{
    CQM1Doc doc;
    FillConcepts(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(COntologyText::Format(doc));
}
BENCHMARK(BM_OntologyText5000Nouns)->Unit(benchmark::kMillisecond);

// Export Ontology's work: "Ontology.mdb" copied to "Ontology.new" and its
// concept tables rewritten from the lists.
void BM_ExportOntology5000Nouns(benchmark::State& state)
{
    const std::filesystem::path folder = bench::ProgramFolder();
    bench::CopyBuilt("Ontology.mdb");
    bench::CopyBuilt("Sample.mdb", "English.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 4;
    FillConcepts(doc);
    const CString from = CString::FromUtf8((folder / "Ontology.mdb").string());
    const CString to = CString::FromUtf8((folder / "Ontology.new").string());
    for (auto _ : state) {
        doc.CloseDatabase();
        if (!CopyFile(from, to, FALSE) || !doc.ImportNewOntologyRoots(u"2.0"))
            std::abort();
    }
}
BENCHMARK(BM_ExportOntology5000Nouns)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The English Bible with 1,000 verses of Genesis, each with a text and an
// analysis, for Export SR and Import SR as they read and store their verses.
constexpr int kSrVerses = 1000;

CQM1Doc& SrDocument()
{
    static CQM1Doc* doc = [] {
        bench::CopyBuilt("Bible.mdb");
        bench::AddGenesisVerses(kSrVerses,
            "SELECT i + 1, 'In the beginning God created.', "
            "'~\\wd (~\\tg c-~\\wd God~\\tg N-1A~\\wd create~\\tg V-1A~\\wd )~\\tg c-' FROM n");
        auto* d = new CQM1Doc;
        d->CurrentSourceTextType = 4;
        return d;
    }();
    return *doc;
}

// Export SR's walk: each verse's text and analysis read and its record made,
// the file written once.
void BM_ExportSr1000Verses(benchmark::State& state)
{
    CQM1Doc& doc = SrDocument();
    const CString path = CString::FromUtf8((bench::ProgramFolder() / "genesis.sr").string());
    for (auto _ : state) {
        CString file, text, analysis, record, problem;
        int book = 1, chapter = 1, verse = 1;
        for (int v = 0; v < kSrVerses; ++v) {
            doc.GetSourceVerse(text, book, chapter, verse, 4, TRUE);
            doc.GetSourceVerse(analysis, book, chapter, verse, 4, FALSE);
            if (text.IsEmpty() || analysis.IsEmpty())
                std::abort();  // the verses must be read, not missed
            if (!CSemanticRepresentationFile::FormatRecord(
                    CReferenceUtils::FormatReference(book, chapter, verse, 4, &doc, 0), text, analysis, record, problem))
                std::abort();
            file += record;
            CReferenceUtils::NextVerse(book, chapter, verse, 4, &doc);
        }
        if (!AfxWriteTextFile(path, file, CTextFile::encodingUtf16))
            std::abort();
    }
}
BENCHMARK(BM_ExportSr1000Verses)->Unit(benchmark::kMillisecond)->Iterations(3);

// Import SR's work: the file read and parsed, each record's text and
// analysis stored.
void BM_ImportSr1000Verses(benchmark::State& state)
{
    CQM1Doc& doc = SrDocument();
    const CString path = CString::FromUtf8((bench::ProgramFolder() / "genesis.sr").string());
    {
        CString file, record, problem;
        int book = 1, chapter = 1, verse = 1;
        for (int v = 0; v < kSrVerses; ++v) {
            CSemanticRepresentationFile::FormatRecord(CReferenceUtils::FormatReference(book, chapter, verse, 4, &doc, 0),
                u"In the beginning God made.", u"~\\wd God~\\tg N-1A", record, problem);
            file += record;
            CReferenceUtils::NextVerse(book, chapter, verse, 4, &doc);
        }
        if (!AfxWriteTextFile(path, file, CTextFile::encodingUtf16))
            std::abort();
    }
    for (auto _ : state) {
        CString text;
        CStringArray problems;
        if (!AfxReadTextFile(path, text, CTextFile::encodingUtf16))
            std::abort();
        for (const SemanticRepresentationRecord& r : CSemanticRepresentationFile::ParseText(text, problems)) {
            const int book = CReferenceUtils::GetBookNumber(4, r.bookName, &doc);
            if (!doc.SaveAnalyzedVerse(book, r.chapter, r.verse, 4, r.verseText, TRUE)
                || !doc.SaveAnalyzedVerse(book, r.chapter, r.verse, 4, r.analysis, FALSE))
                std::abort();
        }
    }
}
BENCHMARK(BM_ImportSr1000Verses)->Unit(benchmark::kMillisecond)->Iterations(3);

// A book of 1,000 verses in 40 chapters, each verse with word marks and
// UTF-8 quotation marks as read through the ANSI code page.
CString UsfmBook()
{
    CString text = u"\\id GEN\r\n";
    for (int verse = 0; verse < 1000; ++verse) {
        if (verse % 25 == 0)
            text += u"\\c " + Number(verse / 25 + 1, 1) + u"\r\n\\p\r\n";
        text += u"\\v " + Number(verse % 25 + 1, 1) + u" In the beginning \\w God\\w* made the heavens, "
            u"\u00E2\u20AC\u0153and the earth\u00E2\u20AC\u009D, and it\u00E2\u20AC\u2122s good.\r\n";
    }
    return text;
}

CString CommentaryBook()
{
    CString text;
    for (int verse = 0; verse < 1000; ++verse) {
        if (verse % 25 == 0)
            text += u"Chapter " + Number(verse / 25 + 1, 1) + u"\r\n";
        const CString n = Number(verse % 25 + 1, 1);
        text += u"v" + n + u" In the beginning God made *the* heavens and the earth.\r\nVerse " + n +
            u" The first words. They name the maker.\r\nof all things.\r\n";
    }
    return text + u"Word List\r\n";
}

void BM_ReadDuvuZuzodivBook1000Verses(benchmark::State& state)
{
    const CString usfm = UsfmBook();
    const CString commentary = CommentaryBook();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CDuvuZuzodivText::ReadUsfm(usfm, 1, 1, 40, 25));
        benchmark::DoNotOptimize(CDuvuZuzodivText::ReadCommentary(commentary));
    }
}
BENCHMARK(BM_ReadDuvuZuzodivBook1000Verses)->Unit(benchmark::kMillisecond);

// Book files of strange shapes whose reading must stay linear in their
// length: a commentary line of 20,000 verse marks, a verse continued over
// 20,000 lines, a KJV line of 10,000 verse keys, a USFM verse of 100,000 word
// marks and 2 MB of TND emphasis markers and spans.
void BM_ReadDuvuZuzodiv20000MarksOnALine(benchmark::State& state)
{
    CString text = u"Chapter 1\r\n";
    for (int i = 1; i <= 20000; ++i)
        text += u"v" + Number(i, 1) + u" word word ";
    for (auto _ : state)
        benchmark::DoNotOptimize(CDuvuZuzodivText::ReadCommentary(text).verses.size());
}
BENCHMARK(BM_ReadDuvuZuzodiv20000MarksOnALine)->Unit(benchmark::kMillisecond);

void BM_ReadDuvuZuzodivVerseOver20000Lines(benchmark::State& state)
{
    const CString text = u"Chapter 1\r\nv1 " + RepeatedText(u"and more words\r\n", 20000) + u"v2 end\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(CDuvuZuzodivText::ReadCommentary(text).verses.size());
}
BENCHMARK(BM_ReadDuvuZuzodivVerseOver20000Lines)->Unit(benchmark::kMillisecond);

void BM_ReadKjvLineOf10000Keys(benchmark::State& state)
{
    CString text;
    for (int i = 1; i <= 10000; ++i)
        text += u" 1." + Number(i, 1) + u"\"> 1." + Number(i, 1) + u" word";
    for (auto _ : state)
        benchmark::DoNotOptimize(CBhsKjvText::ReadKjvBook(text).size());
}
BENCHMARK(BM_ReadKjvLineOf10000Keys)->Unit(benchmark::kMillisecond);

void BM_CleanUsfmVerseOf100000WordMarks(benchmark::State& state)
{
    const CString text = RepeatedText(u"\\w word\\w* ", 100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(CDuvuZuzodivText::CleanUsfmText(text).GetLength());
}
BENCHMARK(BM_CleanUsfmVerseOf100000WordMarks)->Unit(benchmark::kMillisecond);

void BM_CleanTnd2MBOfMarkers(benchmark::State& state)
{
    const CString text = RepeatedText(u"\\imp a\\imp*\\rgm x\\rgm*", 100000);
    for (auto _ : state)
        benchmark::DoNotOptimize(CTndSimplifier::CleanText(text).GetLength());
}
BENCHMARK(BM_CleanTnd2MBOfMarkers)->Unit(benchmark::kMillisecond);

void BM_ScanForUnknownWords1000KnownVerses(benchmark::State& state)
{
    std::vector<CString> entries;
    for (int n = 0; n < 5000; ++n) {
        entries.push_back(u"stem" + Number(n, 4) + u"|deep" + Number(n, 4) + u"|form" + Number(n, 4) + u"|");
        entries.push_back(u"Concept" + Number(n, 4) + u"|");
    }
    std::vector<CString> verses;
    for (int v = 0; v < 1000; ++v) {
        CString verse = u"\"The";
        for (int w = 0; w < 24; ++w)
            verse += u" " + (w % 2 ? u"form" + Number((v * 24 + w) % 5000, 4) + u"'s"
                                   : u"concept" + Number((v + w) % 5000, 4) + u".'");
        verses.push_back(verse);
    }
    for (auto _ : state) {
        const CDuvuZuzodivVocabulary vocabulary(entries, u"|a|the|");
        int unknown = 0;
        for (const CString& verse : verses)
            for (const CString& word : DuvuZuzodivWords::ScanWords(verse))
                unknown += vocabulary.IsKnown(word) ? 0 : 1;
        if (unknown)
            state.SkipWithError("a known word was not found");
    }
}
BENCHMARK(BM_ScanForUnknownWords1000KnownVerses)->Unit(benchmark::kMillisecond);

} // namespace
