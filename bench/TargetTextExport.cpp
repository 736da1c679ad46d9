// The target text export and search on a New Testament's worth of saved
// text (7,957 verses, five audiences, the English project's text and a
// note per verse), from a table in memory: what the layouts and the
// search cost, without the database beside them.
#include <benchmark/benchmark.h>

#include "document/QM1Doc.h"
#include "views/EditTranslation/TargetTextExport.h"
#include "views/EditTranslation/TargetTextSearch.h"

namespace {

// Times two jobs over one in-memory table of made-up verses: writing the whole range as export
// text, and looking through every audience's line for a word that is not there. The table stands
// in for the source the exporter reads from and answers with fixed or formatted strings. Both
// benchmarks fill it before their timed loop and only read it inside, and both count verses, not
// audience lines, as the items processed.
constexpr int kVerses = 7957;
constexpr int kVersesPerChapter = 30;

CString VerseLine(int verse, int audience)
{
    CString line;
    line.Format(u"|In |the |beginning |was |the |word %d |and |the |word |was |with |audience %d.~!~(NP word_%d)",
                verse, audience, verse);
    return line;
}

// Chapters of 30 verses, one book.
class NewTestamentTable : public CTargetTextExportSource {
public:
    NewTestamentTable()
    {
        for (int v = 0; v < kVerses; ++v) {
            CString saved;
            // One saved text holds five lines, audience 1 first, each closed by CR LF; the search
            // takes them apart again by audience number.
            for (int a = 1; a <= 5; ++a)
                saved += VerseLine(v, a) + u"\r\n";
            m_saved.push_back(saved);
        }
    }
    // Chapters and verses count from 1, the vector from 0: 2:1 gives 1 * 30 + 0 = 30. The
    // reference must lie within the table, since the lookup has no bounds check.
    static int Index(int chapter, int verse) { return (chapter - 1) * kVersesPerChapter + verse - 1; }
    CString SavedTargetVerse(int, int, int c, int v) override { return m_saved[static_cast<std::size_t>(Index(c, v))]; }
    CString EnglishVerseText(int, int, int c, int v) override
    {
        CString text;
        text.Format(u"Matthew %d:%d In the beginning was the word.\r\n", c, v);
        return text;
    }
    CString OtherLanguageLine(const CString&, int, int, int, int) override { return CString(); }
    CString PhaseOneText(int, int, int, int) override { return CString(); }
    BOOL BeginsWithHeading(int, int, int, int) override { return FALSE; }
    BOOL CarriesFootnote(int, int, int, int) override { return FALSE; }
    CString TargetNotes(int, int, int) override { return u"Check the key term."; }
    CString AudienceName(int audience, const CString&) override
    {
        CString name;
        name.Format(u"Audience %d", audience);
        return name;
    }
    CString CurrentLanguage() override { return u"Kewa"; }
    CString BookName(int, int, BOOL) override { return u"Matthew"; }
    CString FullReference(int, int c, int v, int) override
    {
        CString r;
        r.Format(u"Matthew %d:%d", c, v);
        return r;
    }
    CString BookCode(int) override { return u"MAT"; }
    void NextVerse(int&, int& c, int& v, int) override
    {
        // The book stays as it is and there is no end check: after 266:7 comes 266:8, which has no
        // saved text, so a caller must stop by its own range or count.
        if (++v > kVersesPerChapter) {
            v = 1;
            ++c;
        }
    }
    CString SubtitleTiming(int, int, int) override { return CString(); }
    int CurrentAudience() override { return 1; }

private:
    std::vector<CString> m_saved;
};

// The end is worked out from the count: 7956 / 30 + 1 is chapter 266 and 7956 % 30 + 1 is verse 7,
// which Index turns back into 7956, the last entry.
const CVerseRange kWhole{40, 1, 1, 40, (kVerses - 1) / kVersesPerChapter + 1, (kVerses - 1) % kVersesPerChapter + 1};

void BM_ExportNewTestamentFiveAudiences(benchmark::State& state)
{
    NewTestamentTable table;
    CTargetTextExportOptions o;
    for (int slot = 1; slot <= 5; ++slot)
        o.Slots[slot] = TRUE;
    o.IncludeEnglish = TRUE;
    o.IncludeNotes = TRUE;
    // The benchmark is registered with 0 and 1, so each layout is timed separately.
    o.Interleave = state.range(0) == 1;
    std::size_t length = 0;
    for (auto _ : state) {
        CTargetTextExport exporter(table, o, 4, kWhole);
        const CString text = exporter.Text();
        length = static_cast<std::size_t>(text.GetLength());
        benchmark::DoNotOptimize(text);
    }
    state.counters["characters"] = static_cast<double>(length);
    state.SetItemsProcessed(state.iterations() * kVerses);
}
BENCHMARK(BM_ExportNewTestamentFiveAudiences)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchNewTestamentForAMissingWord(benchmark::State& state)
{
    NewTestamentTable table;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        int c = 1, v = 1;
        for (int i = 0; i < kVerses; ++i) {
            const CString saved = table.SavedTargetVerse(4, 40, c, v);
            for (int a = 1; a <= 5; ++a) {
                const CSearchedLine line(CQM1Doc::GetAudienceLine(saved, a), TRUE);
                // No line made by VerseLine contains this name, so no search can stop early at a
                // hit; one pass makes 7,957 * 5 = 39,785 searches.
                if (line.Find(u"Elimelech", 0, TRUE, TRUE) >= 0)
                    ++found;
            }
            int b = 40;
            table.NextVerse(b, c, v, 4);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kVerses);
}
BENCHMARK(BM_SearchNewTestamentForAMissingWord)->Unit(benchmark::kMillisecond);

}  // namespace
