// The source text editor's text work on New Testament sizes: a search for an
// absent string ("?" in it) over 8,000 analysed verses, and the ontology's
// text for 10,000 concepts; and its walks over an 8,000-verse text (the
// demo passage's analyses over and over from Genesis on), each verse read
// from the database: occurrence counts, exhaustive lists, theta grids; and
// the Notes window opened on a grammar of 200 topics.
#include "views/SourceText/EditTesselView.h"
#include "views/SourceText/OntologyTextExport.h"
#include "views/SourceText/SourceTextSearch.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/DemoDocument.h"
#include "bench/support/Sql.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "platform/ui/CollectedMessages.h"
#include "bench/support/ProgramStart.h"
#include "views/AnalysisDialogs/AnalysisDialogWindows.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"

#include <QApplication>

namespace {

// Builds the verses by arithmetic alone, so every run searches the same text. The two remainders
// vary the words: verse 3, word 2 gets "word5" and, after \lu, "word6".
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
        // Closes the verse once, after its 20 words.
        text += u"~|Aword|Aother||||||||||||||||||||||||||||||||";
        verses.push_back(text);
    }
    return verses;
}

// No "x" occurs anywhere in the synthetic text, so the search cannot end early on a match and has
// to go through every verse.
void BM_FindAbsentStringIn8000Verses(benchmark::State& state)
{
    const std::vector<CString> verses = SyntheticVerses(8000);
    CSourceTextSearch::Hooks hooks;
    // Answers any question of the search with Yes at once, so no iteration waits for a person.
    hooks.ask = [](const CString&, UINT) { return IDYES; };
    for (auto _ : state) {
        int searched = 0;
        for (const CString& verse : verses) {
            // Each search works on a copy, so every iteration starts from the same verses whatever
            // is done to the text. The copying is part of the measured time.
            CString text = verse;
            BOOL changed = FALSE;
            searched += CSourceTextSearch::SearchVerse(text, u"wor?x", u"", FALSE, hooks, changed);
        }
        benchmark::DoNotOptimize(searched);
    }
}
BENCHMARK(BM_FindAbsentStringIn8000Verses)->Unit(benchmark::kMillisecond);

// The input is built before the loop, so only the making of the text is timed. Each category gets
// 10000 / 7 = 1428 concepts by integer division, which makes 9,996 over seven categories.
void BM_OntologyTextOf10000Concepts(benchmark::State& state)
{
    std::vector<COntologyTextExport::Category> categories;
    for (const auto& [category, heading] : COntologyTextExport::Categories()) {
        COntologyTextExport::Category c;
        c.heading = heading;
        for (int i = 0; i < 10000 / 7; ++i) {
            CString stem;
            stem.Format(u"stem%i", i / 3); // three senses a stem
            // The three lists run in parallel: entry i of each belongs to the same concept, so
            // they have to grow together.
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

constexpr int TextVerses = 8000;
constexpr int BibleText = 4;

// Books from Genesis on, each as many rows as it has verses, up to 8,000
// verses; the reference of the last.
void MakeEightThousandVerses(int& lastBook, int& lastChapter, int& lastVerse)
{
    // Static, because the tables are made only on the first call while each later benchmark still
    // needs the reference of the last verse.
    static int book = 0, chapter = 0, verse = 0;
    static const bool made = [] {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb", "Bible.mdb"})
            bench::CopyBuilt(db);
        sqlite3* bible = nullptr;
        if (sqlite3_open((bench::ProgramFolder() / "Bible.mdb").c_str(), &bible) != SQLITE_OK)
            std::abort();
        bench::Exec(bible, "BEGIN");
        // The demo rows are set aside first, because the loop drops and rebuilds the table of
        // every book it reaches. By the usual verse counts the seven books before Ruth hold 7,128
        // verses, so Ruth itself is replaced on the way to 8,000. ORDER BY ID gives the copy the
        // order of the passage.
        bench::Exec(bible, "CREATE TABLE Demo AS SELECT Verse, AnalyzedVerse, KJV FROM Ruth ORDER BY ID");
        int total = 0;
        for (int b = 1; total < TextVerses; ++b) {
            const std::string name = CReferenceUtils::GetBookName(b, BibleText).ToUtf8();
            bench::Exec(bible, ("DROP TABLE IF EXISTS \"" + name + "\"").c_str());
            bench::Exec(bible, ("CREATE TABLE \"" + name + "\" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Verse LONGTEXT, "
                                "AnalyzedVerse LONGTEXT, KJV LONGTEXT)").c_str());
            // Both inner loops also watch the total, so the text can stop in the middle of a
            // chapter and the last book then has fewer rows than verses.
            for (int c = 1; c <= CReferenceUtils::GetChapterCount(b, BibleText) && total < TextVerses; ++c)
                for (int v = 1; v <= CReferenceUtils::GetVerseCount(b, c, BibleText) && total < TextVerses; ++v) {
                    // Takes the first five demo rows in turn: with 7 verses written, 7 % 5 = 2
                    // skips two rows and copies the third. An offset beyond the end of Demo would
                    // insert nothing while the total still went up, so Demo needs at least five
                    // rows.
                    bench::Exec(bible, ("INSERT INTO \"" + name + "\" (Verse, AnalyzedVerse, KJV) SELECT Verse, "
                                        "AnalyzedVerse, KJV FROM Demo LIMIT 1 OFFSET " + std::to_string(total % 5))
                                           .c_str());
                    ++total;
                    // Overwritten with each verse, so after the loops these hold the last one
                    // written.
                    book = b;
                    chapter = c;
                    verse = v;
                }
        }
        bench::Exec(bible, "DROP TABLE Demo");
        bench::Exec(bible, "COMMIT");
        sqlite3_close(bible);
        return true;
    }();
    (void)made;
    lastBook = book;
    lastChapter = chapter;
    lastVerse = verse;
}

// One walk of an editor view without a window over the 8,000 verses.
template <typename Walk>
void WalkEightThousandVerses(benchmark::State& state, Walk walk)
{
    int book = 0, chapter = 0, verse = 0;
    // Comes before the document is loaded, as it puts the databases in the program folder.
    MakeEightThousandVerses(book, chapter, verse);
    CQM1Doc doc;
    bench::LoadDemoDocument(doc);
    CEditTesselView view;
    view.Doc = &doc;
    view.TextType = EnglishBible;
    // The range runs from the first verse of Genesis to the last one written, so the walk covers
    // exactly the verses that have rows.
    view.StartBook = view.StartChapter = view.StartVerse = 1;
    view.EndBook = book;
    view.EndChapter = chapter;
    view.EndVerse = verse;
    // Collects the messages of the walks for as long as it lives, so it is made before the loop
    // and outlasts it.
    CCollectedMessages batch;
    for (auto _ : state)
        walk(view);
    state.SetItemsProcessed(state.iterations() * TextVerses);
}

// The view is the same in every iteration, so the walk zeroes the counts itself; otherwise a
// second pass would add to the first.
void BM_OccurrenceCountsOf8000Verses(benchmark::State& state)
{
    WalkEightThousandVerses(state, [](CEditTesselView& view) {
        view.OccurrenceCounts.assign(CEditTesselView::OccurrenceCountSize, 0);
        view.CountOccurrencesInRange();
        benchmark::DoNotOptimize(view.OccurrenceCounts.data());
    });
}
// Iterations(1) fixes the run at a single walk of the text instead of letting the library choose a
// number.
BENCHMARK(BM_OccurrenceCountsOf8000Verses)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExhaustiveListsOf8000Verses(benchmark::State& state)
{
    WalkEightThousandVerses(state, [](CEditTesselView& view) {
        for (int category = 1; category <= 8; ++category) {
            // SetSize alone would keep the entries already there, so each list is emptied first
            // and then given one slot per concept of its category.
            view.ExampleList(category).RemoveAll();
            view.ExampleList(category).SetSize(view.Doc->GetSourceConceptCount(category));
        }
        view.CollectExamplesInRange();
        benchmark::DoNotOptimize(view.NounExamples.GetSize());
    });
}
BENCHMARK(BM_ExhaustiveListsOf8000Verses)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VerbThetaGridsOf8000Verses(benchmark::State& state)
{
    WalkEightThousandVerses(state, [](CEditTesselView& view) {
        view.CaseFrames.RemoveAll();
        // Category 2 is the verbs, and the frames are sized by the same category that the call
        // below walks for.
        view.CaseFrames.SetSize(view.Doc->GetSourceConceptCount(2));
        view.GenerateThetaGridsForRange(2, FALSE);
        benchmark::DoNotOptimize(view.CaseFrames.GetSize());
    });
}
BENCHMARK(BM_VerbThetaGridsOf8000Verses)->Unit(benchmark::kMillisecond)->Iterations(1);

// The target notes on 200 grammar topics, each with a text: the window made
// (list filled, last topic loaded) and shown.
void BM_NotesWindowOn200Topics(benchmark::State& state)
{
    // Static like the frame: the program is started once, and the document it hands back serves
    // every later call of this benchmark.
    static CQM1Doc* document = nullptr;
    static CMainFrame* frame = [] {
        for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
            bench::CopyBuilt(db);
        CMainFrame* started = bench::StartWithEnglish(document, {RegisterAnalysisDialogWindows});
        CString topics;
        for (int t = 1; t <= 200; ++t) {
            CString entry;
            // Topics are joined as name, slash, number and a closing bar: "Topic 1/1|Topic 2/2|"
            // and so on up to 200.
            entry.Format(u"Topic %i/%i|", t, t);
            topics += entry;
        }
        document->SetRuleTopics(topics);
        // The last topic gets a note and is then recorded as the last one used, so that opening
        // the window has a text to load.
        document->SaveNotesTopic(u"Topic 200", TRUE, u"  The last topic's note.", CString());
        document->SetLastNotesTopic(TRUE, u"Topic 200");
        return started;
    }();
    (void)frame;
    for (auto _ : state) {
        auto dialog = CAnalysisNotesDlg::ForOwner(frame);
        // The document and mode are set before Create, so the window has them while it is being
        // made.
        dialog->Document = document;
        dialog->Mode = 4;
        dialog->Editable = TRUE;
        dialog->Create();
        dialog->ShowWindow(SW_SHOW);
        // Works off the events queued by showing the window, so that they count towards the
        // measured time.
        QApplication::processEvents();
        if (dialog->TopicCount != 200)
            state.SkipWithError("the topics were not listed");
        // Taking the window down is left out of the time. The events are processed once more
        // before the clock resumes, so what the closing leaves in the queue does not fall into the
        // next opening.
        state.PauseTiming();
        dialog->DestroyWindow();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NotesWindowOn200Topics)->Unit(benchmark::kMillisecond);

}  // namespace
