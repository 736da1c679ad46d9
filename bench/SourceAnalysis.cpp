// The analyzer's source analysis in the Proposition Analysis view: a 60-word
// English verse through 500 find/replace rules and 1,000 feature setting
// rules to its finished records; Stage 1 over 100 such verses, none of
// which asks the person anything; Analyze over a verse list of 1,000 of
// them, each new analysis compared with the saved one; and Cancel there.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/AnalysisProgram.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/KeptProgram.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "resources/FrameIds.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr int kEnglishBible = 4, kGenesis = 1, kListedVerses = 1000, kStageVerses = 100;

// Six sentences of ten words, every word in the lexicon.
CString SixtyWords()
{
    CString text;
    for (int i = 0; i < 60; ++i) {
        CString word;
        word.Format(i % 2 ? u"verb%ds" : u"noun%d", i % 30);
        text += word + (i % 10 == 9 ? u". " : u" ");
    }
    return text;
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    CUtilitiesView* View = nullptr;
    bench::LaunchAnswer Person;

    Program()
    {
        bench::CopyBuilt("Bible.mdb");
        // Genesis of the run's Bible: 1,000 verses of the sixty words.
        bench::AddGenesisVerses(kListedVerses,
                                "SELECT i + 1, '" + SixtyWords().ToUtf8() + "', '' FROM n ORDER BY i");
        Frame = bench::StartAnalysisProgram(Document, Person, true);
        Document->SetDevelopmentReference(kGenesis, 1, 1, kEnglishBible);
        bench::CopyBuilt("English.mdb", "Analyzer.mdb");
        {
            bench::RunDatabase db("Analyzer.mdb");
            bench::Exec(db, "CREATE TABLE Target_EB_Genesis AS SELECT * FROM Target_EB_Ruth WHERE 0;"
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
                                std::to_string(kListedVerses) +
                                ") INSERT INTO Target_EB_Genesis (ID, Verse) SELECT i + 1, '' FROM n;");
        }
        Document->CurrentLanguage = u"Analyzer";
        AddRules();
        AddLexicon();
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        View = dynamic_cast<CUtilitiesView*>(Frame->GetActiveView());
        View->SourceTextType = kEnglishBible;
        QApplication::processEvents();
    }

    // 500 find/replace rules in 10 groups (one in ten rewrites a word of the
    // verse) and 1,000 feature setting rules in 20 groups.
    void AddRules()
    {
        CQM1Doc& d = *Document;
        for (int g = 1; g <= 10; ++g) {
            CString group;
            group.Format(u"Rewrites %d", g);
            d.AddRuleGroup(17, 1, group, FALSE);
            for (int r = 1; r <= 50; ++r) {
                CString name, input, output;
                name.Format(u"Rule %d of %d", r, g);
                input.Format(r % 10 ? u" absent%d " : u" noun%d ", r);
                output.Format(u" noun%d ", r);
                d.AddFindReplaceRule(-1, group, name, u"0", input, output, u"", u"", -1, u"", u"", u"", 0);
            }
        }
        d.AddFindReplaceRule(-1, u"Rewrites 10", u"Period", u"0", u".", u" .^period", u"", u"", -1, u"", u"", u"",
                             0);
        for (int g = 1; g <= 20; ++g) {
            CString group;
            group.Format(u"Group %d", g);
            d.AddRuleGroup(18, 1, group, FALSE);
            for (int r = 1; r <= 50; ++r) {
                CString name;
                name.Format(u"Rule %d of %d", r, g);
                d.SaveFeatureSettingRule(-1, group, name, u"many", 1, 0, 2, u"", u"", u"", r % 7 != 0);
            }
        }
    }

    // 30 nouns and 30 verbs, each its own concept.
    void AddLexicon()
    {
        CQM1Doc& d = *Document;
        for (int c = 1; c <= 8; ++c) {
            d.TargetLexicon.Get(c)->Count = 0;
            d.SetSourceConceptCount(c, 0);
        }
        for (int c : {1, 2}) {
            CTargetLexicon::Category& entries = *d.TargetLexicon.Get(c);
            for (int i = 0; i < 30; ++i) {
                CString stem, mapping;
                stem.Format(c == 1 ? u"noun%d|noun%ds|" : u"verb%d|verb%ds|verb%ded|", i, i, i);
                entries.Roots.SetAt(i, stem);
                entries.Features.SetAt(i, CString());
                entries.Constituents.SetAt(i, CString());
                d.SourceConceptNames[c].SetAt(i, CTargetLexicon::StemOf(stem));
                mapping.Format(u"%d", i + 1);
                d.SourceConceptMappings[c].SetAt(i, mapping);
            }
            entries.Count = 30;
            d.SetSourceConceptCount(c, 30);
        }
    }

    // The reference `verses` verses on from Genesis 1:1.
    void VerseAfter(int verses, int& chapter, int& verse)
    {
        int book = kGenesis;
        chapter = verse = 1;
        for (int i = 1; i < verses; ++i)
            CReferenceUtils::NextVerse(book, chapter, verse, kEnglishBible, Document);
    }
};

Program& TheProgram() { return bench::KeptProgram<Program>(); }

void BM_AnalyseVerse(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView* view = program.View;
    view->VerseText = SixtyWords();
    for (auto _ : state) {
        view->TerminateRun = FALSE;
        // Every word, its form token and the clause braces, then the phrases.
        if (view->ExecuteFindReplaceRules() != 1 || view->WordCount <= 60 * 2 + 6 * 3) {
            state.SkipWithError("the verse was not analysed");
            break;
        }
    }
}
BENCHMARK(BM_AnalyseVerse)->Unit(benchmark::kMillisecond);

// Stage 1 from Genesis 1:1 through 100 verses, each stored as its token list.
void BM_StageOneHundredVerses(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView& view = *program.View;
    int chapter = 1, verse = 1;
    program.VerseAfter(kStageVerses, chapter, verse);
    for (auto _ : state) {
        view.PassageStartBook = view.PassageEndBook = kGenesis;
        view.PassageStartChapter = view.PassageStartVerse = 1;
        view.PassageEndChapter = chapter;
        view.PassageEndVerse = verse;
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_STAGE1, BN_CLICKED), 0);
        state.PauseTiming();
        CString stored;
        program.Document->GetSourceVerse(stored, kGenesis, chapter, verse, kEnglishBible, FALSE);
        state.ResumeTiming();
        if (view.StageRunning || stored.Left(2) != u"~~") {
            state.SkipWithError("Stage 1 did not walk the hundred verses");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kStageVerses);
}
BENCHMARK(BM_StageOneHundredVerses)->Unit(benchmark::kMillisecond)->Iterations(3);

// The verse list of the 1,000 verses, in the comparison layout.
struct ListedVerses {
    CUtilitiesView& View;
    explicit ListedVerses(Program& program) : View(*program.View)
    {
        int chapter = 1, verse = 1;
        program.VerseAfter(kListedVerses, chapter, verse);
        CString list;
        list.Format(u"4^1^1^1^1^%i^%i^1", chapter, verse);
        program.Document->SetPassageList(list, 4);
        SetCompare(1);
    }
    ~ListedVerses() { SetCompare(0); }
    void SetCompare(int checked)
    {
        View.GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
        View.CompareChecked = checked;
        View.UpdateData(FALSE);
        View.OnCompare();
    }
    void Analyze() { View.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PA_ANALYZE_HIDDEN, BN_CLICKED), 0); }
};

// Analyze over the list: each verse analysed anew and, the saved analysis
// being empty, recorded as a difference.
void BM_AnalyseAndCompareThousandListedVerses(benchmark::State& state)
{
    ListedVerses verses(TheProgram());
    for (auto _ : state) {
        verses.Analyze();
        if (verses.View.DifferenceCount != kListedVerses) {
            state.SkipWithError("not every verse of the list was analysed and recorded");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kListedVerses);
}
BENCHMARK(BM_AnalyseAndCompareThousandListedVerses)->Unit(benchmark::kMillisecond)->Iterations(1);

// From a click on Cancel, waiting while the first verse is analysed, to the
// walk's end: the longest a person waits for Cancel to take.
void BM_CancelListedVerses(benchmark::State& state)
{
    ListedVerses verses(TheProgram());
    QWidget* cancel = verses.View.GetDlgItem(IDC_PA_CANCEL)->GetWidget();
    const QPointF local(cancel->width() / 2.0, cancel->height() / 2.0);
    const QPointF global = cancel->mapToGlobal(local.toPoint());
    for (auto _ : state) {
        QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(cancel, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        verses.Analyze();
        if (!verses.View.CancelRequested || verses.View.DifferenceCount != 0) {
            state.SkipWithError("Cancel did not stop the walk at its first verse");
            break;
        }
    }
}
BENCHMARK(BM_CancelListedVerses)->Unit(benchmark::kMillisecond);

}  // namespace
