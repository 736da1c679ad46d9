// The target text view on Psalm 119 (176 verses) in ten grids: five
// audiences, each with the Computer's English beside it. Opening the view
// from the menu (its first paint loads the chapter), Next Chapter (Psalm
// 119 and 120 in turn) and a repaint of the shown grids. Printing the
// Psalms as running text for one audience into a PDF file of about a
// hundred pages.
//
// A copy of the demo project whose saved-text table of the Psalms holds
// five audience lines for every verse of the Psalms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <string>

#include "bench/support/LaunchAnswer.h"
#include "bench/support/ProgramStart.h"
#include "platform/ui/qt/QtText.h"
#include "document/ReferenceUtils.h"
#include "views/EditTranslation/EditTranslationResources.h"
#include "views/EditTranslation/EditTranslationView.h"
#include "views/GenerateText/PrinterDlg.h"
#include "views/GenerateText/GenerateTextResources.h"

namespace {

constexpr int kPsalms = 19;

struct PsalmsProgram {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    PsalmsProgram()
    {
        bench::CopyDemoDatabases();
        int rows = 0;
        for (int chapter = 1; chapter <= 150; ++chapter)
            rows += CReferenceUtils::GetVerseCount(kPsalms, chapter, 4);
        const std::string table = "Target_EB_" + CReferenceUtils::GetBookName(kPsalms, 4).ToUtf8();
        {
            bench::RunDatabase db("English.mdb");
            bench::Exec(db, "CREATE TABLE IF NOT EXISTS \"" + table +
                                "\" (ID INTEGER PRIMARY KEY AUTOINCREMENT, Verse LONGTEXT, Residue LONGTEXT, Notes "
                                "LONGTEXT, NoteFonts LONGTEXT)");
            bench::Exec(db, "BEGIN");
            bench::Exec(db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                std::to_string(rows) + ") INSERT INTO \"" + table +
                                "\" (Verse) SELECT replace(printf('|Blessed |are |those |whose |way |is |blameless, "
                                "|who |walk |in |the |law |of |the |Lord %d.~!~(NP word_%d)#', i, i), '#', "
                                "char(13, 10)) || replace(printf('|Blessed |are |they %d.#|They |keep |his "
                                "|statutes.#|They |seek |him |with |their |whole |heart.#|They |do |no "
                                "|wrong.#', i), '#', char(13, 10)) FROM n;");
            bench::Exec(db, "COMMIT");
        }
        Frame = bench::StartWithEnglish(Document, {RegisterGenerateTextResources, RegisterEditTranslationResources});
        Document->SelectSourceText(4);
        Document->SetRangeReferences(kPsalms, 119, 1, kPsalms, 120, 7, 4);
        Document->SetTranslationSetup(u"10000001111100000000");
        Document->SetTranslationText(0);
        Frame->ShowWindow(SW_SHOW);
        QApplication::processEvents();
    }
    CEditTranslationView* Show()
    {
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_TARGET_TEXT), 0), 0);
        auto* view = dynamic_cast<CEditTranslationView*>(Frame->GetActiveView());
        if (view)
            view->UpdateWindow();
        QApplication::processEvents();
        return view;
    }
};

PsalmsProgram& Program()
{
    static PsalmsProgram* program = new PsalmsProgram;
    return *program;
}

void BM_OpenPsalm119InTenGrids(benchmark::State& state)
{
    PsalmsProgram& program = Program();
    int rows = 0, text = 0;
    for (auto _ : state) {
        state.PauseTiming();
        program.Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_GENERATE_TEXT), 0), 0);
        QApplication::processEvents();
        state.ResumeTiming();
        CEditTranslationView* view = program.Show();
        if (!view) {
            state.SkipWithError("the view did not open");
            break;
        }
        rows = view->m_nRowCount;
        text = view->m_pDoc->TranslationVerses.GetAt(0).GetLength();
    }
    state.counters["rows"] = rows;
    // The first row's text, so a run over an empty table shows.
    state.counters["row_characters"] = text;
}
BENCHMARK(BM_OpenPsalm119InTenGrids)->Unit(benchmark::kMillisecond);

void BM_NextChapterPsalm119And120(benchmark::State& state)
{
    CEditTranslationView* view = Program().Show();
    if (!view) {
        state.SkipWithError("the view did not open");
        return;
    }
    for (auto _ : state) {
        view->OnNextChapter();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_NextChapterPsalm119And120)->Unit(benchmark::kMillisecond);

void BM_RepaintTenGrids(benchmark::State& state)
{
    CEditTranslationView* view = Program().Show();
    if (!view) {
        state.SkipWithError("the view did not open");
        return;
    }
    for (auto _ : state)
        view->RedrawGrids();
}
BENCHMARK(BM_RepaintTenGrids)->Unit(benchmark::kMillisecond);

// The person at the print: double spacing and OK in the print dialog, then
// a PDF file named.
struct PrintToPdf : bench::LaunchAnswer {
    CString File;
    BOOL RunModalDialog(CDialog& dlg) override
    {
        if (auto* print = dynamic_cast<CPrinterDlg*>(&dlg))
            print->DoubleSpace = TRUE;
        dlg.EndDialog(IDOK);
        return TRUE;
    }
    BOOL ChooseFile(BOOL, const CString&, const CString&, const CString&, CString& chosen) override
    {
        chosen = File;
        return TRUE;
    }
};

void BM_PrintPsalmsToPdf(benchmark::State& state)
{
    PsalmsProgram& program = Program();
    CQM1Doc& doc = *program.Document;
    const CString setup = doc.GetTranslationSetup();
    doc.SetTranslationSetup(u"00000001000000000000");
    doc.SetRangeReferences(kPsalms, 1, 1, kPsalms, 150, 6, 4);
    CEditTranslationView* view = program.Show();
    if (!view) {
        state.SkipWithError("the view did not open");
        return;
    }
    PrintToPdf person;
    person.File = CString::FromUtf8((bench::ProgramFolder() / "Psalms.pdf").string());
    AfxSetScriptedPerson(&person);
    for (auto _ : state) {
        view->OnPrintText();
        QApplication::processEvents();
    }
    AfxSetScriptedPerson(nullptr);
    state.counters["pages"] = view->m_lastPrintPages;
    state.counters["pdf_kb"] = static_cast<double>(QFile(ToQString(person.File)).size()) / 1024.0;
    doc.SetTranslationSetup(setup);
    doc.SetRangeReferences(kPsalms, 119, 1, kPsalms, 120, 7, 4);
}
BENCHMARK(BM_PrintPsalmsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
