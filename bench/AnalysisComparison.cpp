// The Proposition Analysis view comparing new analyses with the saved ones:
// a run over a verse list of 1,000 verses of Ruth, each with a new analysis that
// differs (the analyser stands in: it makes one token), so that every verse
// is recorded and the list fills; then showing a recorded pair.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/AnalysisProgram.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/KeptProgram.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/MainFrameLoad.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "resources/FrameIds.h"
#include "resources/Resources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/PropositionAnalysisResources.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The same two numbers are spelled out in the passage texts ("4^8^...") and in the reference
// "4:8:1:2" below, so a change here must be made there too.
constexpr int kEnglishBible = 4, kRuth = 8;

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    CUtilitiesView* View = nullptr;
    bench::LaunchAnswer Person;

    Program()
    {
        Frame = bench::StartAnalysisProgram(Document, Person);
        // Ruth over and over, 1,000 verses in all: as many as the list has rows.
        CString list;
        int verses = 0;
        // The four chapters of Ruth have 22, 23, 18 and 22 verses, so book is 85. Eleven whole
        // passes give 935 verses; a twelfth would make 1,020, so a shorter last entry supplies the
        // remaining 65.
        const int book = CReferenceUtils::GetVerseCount(kRuth, 1, kEnglishBible, Document) +
                         CReferenceUtils::GetVerseCount(kRuth, 2, kEnglishBible, Document) +
                         CReferenceUtils::GetVerseCount(kRuth, 3, kEnglishBible, Document) +
                         CReferenceUtils::GetVerseCount(kRuth, 4, kEnglishBible, Document);
        for (; verses + book <= 1000; verses += book)
            list += u"4^8^1^1^8^4^22^1|";
        // The first increment counts verse 1:1 itself, so NextVerse is called once less than the
        // verses still wanted: from 936 to 1,000 is 64 steps, which end at 4:2.
        int b = kRuth, c = 1, v = 1;
        for (++verses; verses < 1000; ++verses)
            CReferenceUtils::NextVerse(b, c, v, kEnglishBible, Document);
        CString last;
        last.Format(u"4^8^1^1^8^%i^%i^1", c, v);
        Document->SetPassageList(list + last, 4);
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_PROPOSITION_ANALYSIS), 0), 0);
        View = dynamic_cast<CUtilitiesView*>(Frame->GetActiveView());
        View->GetDlgItem(IDC_PA_COMPARE)->ShowWindow(SW_SHOW);
        // UpdateData(FALSE) carries the member into the controls, so the two agree when OnCompare
        // runs.
        View->CompareChecked = 1;
        View->UpdateData(FALSE);
        View->OnCompare();
        QApplication::processEvents();
    }
};

Program& TheProgram() { return bench::KeptProgram<Program>(); }

void BM_CompareThousandListedVerses(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView& view = *program.View;
    CQM1Doc& d = *program.Document;
    // Fills slot 0 of the three parallel word arrays and sets the count to match. It captures the
    // view and the document by reference, so it must not outlive this function.
    const CUtilitiesView::VerseAnalyser oneToken = [&] {
        d.TranslationSourceWords.SetAt(0, u"x");
        d.TranslationFeatures.SetAt(0, CString());
        d.TranslationAnalysis.SetAt(0, u"~\\wd ~\\tg ~\\lu x");
        view.WordCount = 1;
        return TRUE;
    };
    for (auto _ : state) {
        view.CompareListedVerses(oneToken);
        // Both are checked: the differences must be recorded and also listed in the combo.
        if (view.DifferenceCount != 1000 || view.CompareCombo.GetCount() != 1000) {
            state.SkipWithError("not every verse of the list was recorded");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CompareThousandListedVerses)->Unit(benchmark::kMillisecond)->Iterations(3);

// Stores the saved analysis of Ruth 1:2 as its own difference, so both sides of the pair are equal
// and ShowComparedPair is expected to return -1.
void BM_ShowComparedPair(benchmark::State& state)
{
    Program& program = TheProgram();
    CUtilitiesView& view = *program.View;
    CQM1Doc& d = *program.Document;
    CString saved;
    d.GetSourceVerse(saved, kRuth, 1, 2, kEnglishBible, FALSE);
    // Differences left by an earlier run are cleared first, and the combo is refilled after the
    // save, so that index 0 is the pair just stored.
    d.ClearDifferences(4, kEnglishBible);
    d.SaveDifference2(0, u"4:8:1:2", saved, kEnglishBible, 4);
    view.FillCompareVersesCombo();
    view.CompareComboIndex = 0;
    for (auto _ : state) {
        if (view.ShowComparedPair() != -1 || view.CurrentVerse != 2) {
            state.SkipWithError("the pair was not shown as equal");
            break;
        }
    }
}
BENCHMARK(BM_ShowComparedPair)->Unit(benchmark::kMillisecond);

}  // namespace
