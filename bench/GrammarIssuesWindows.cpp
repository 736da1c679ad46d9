// The Grammar Issues and Verb Forms windows over the demo project with the
// 500-rule synthetic grammar (bench/support/SyntheticGrammar.h), filled
// before the start: an issue of 1,000 structures, and 2,000 verbs with 20
// forms defined.
//   open issue   the window made on the issue (structure 1 loaded and drawn)
//   next         the spin moved to the next structure (the one shown stored,
//                the next loaded and drawn)
//   structures   Generate Structures over the 1,000, each one shown as it runs
//   open forms   the verb forms window made: 2,000 rows and 23 columns
//   page         the verb grid scrolled by a page and painted
//   all forms    Generate All Forms: 20 columns of 2,000 verbs
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/ProgramStart.h"
#include "bench/support/SyntheticGrammar.h"
#include "document/QM1Doc.h"
#include "grammar/GrammarIssues/GrammarBuilderVPGenerationDlg.h"
#include "grammar/VerbForms/VerbFormsDlg.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "platform/grid/DataGridQt.h"

#include <QPixmap>
#include <QWidget>

namespace {

constexpr int kStructures = 1000;
constexpr int kVerbs = 2000;
constexpr int kForms = 20;
const CString kIssue = u"Bench structures";

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyDemoDatabases();
        bench::WriteGrammar((bench::ProgramFolder() / "English.mdb").string());
        {
            bench::RunDatabase db("English.mdb");
            bench::Exec(db, "BEGIN");
            // The demo's 11 verbs and 1,989 more.
            bench::Exec(db, "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                std::to_string(kVerbs + 88) +
                                ") INSERT INTO Verbs (Roots, Glosses, Comments, Features, EntryID) "
                                "SELECT printf('vv%05d', i), 'a gloss of verb ' || i, '', 'I', i FROM n;");
            bench::Exec(db, "COMMIT");
        }
        Frame = bench::StartWithEnglish(Document, {RegisterGrammarIssuesWindow});
        CTargetLexicon::Category& verbs = *Document->TargetLexicon.Get(2);
        verbs.Count = std::min(verbs.Count, kVerbs);
        Document->AddGrammarIssue(kIssue);
        Document->SetStringProperty(25, kIssue);
        const CString structure =
            u"{~|c-IDp00NNNNNNNNNNNNN.............~|\r\n(~|v-S.....~|\r\n)~|~|\r\n.~|period~|\r\n}~|~|\r\n";
        for (int s = 0; s < kStructures; ++s)
            Document->SaveGrammarIssue(kIssue, -1, u"  structure", u"", u"  ", u"", u"", structure);
        CString forms;
        for (int k = 0; k < kForms; ++k)
            forms += u"Form" + CString(char16_t(u'A' + k)) + u"@P,,^,^,&150~!~";
        Document->SetStringProperty(3, forms);
        if (Document->FindGrammarIssue(kIssue) != kStructures)
            std::abort();
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

std::unique_ptr<CGrammarBuilderVPGenerationDlg> OpenIssues(Program& p)
{
    auto dialog = std::make_unique<CGrammarBuilderVPGenerationDlg>(p.Frame);
    dialog->m_pDoc = p.Document;
    if (!dialog->Create(CGrammarBuilderVPGenerationDlg::IDD, p.Frame))
        std::abort();
    return dialog;
}

void BM_OpenIssueOfThousandStructures(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    for (auto _ : state) {
        auto dialog = OpenIssues(p);
        state.PauseTiming();
        dialog->DestroyWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIssueOfThousandStructures)->Unit(benchmark::kMillisecond);

void BM_NextStructure(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    auto dialog = OpenIssues(p);
    auto* spin = static_cast<CSpinButtonCtrl*>(dialog->GetDlgItem(IDC_GI_STRUCTURE_SPIN));
    for (auto _ : state) {
        if (spin->GetPos() >= kStructures)
            spin->ClickDown();
        else
            spin->ClickUp();
    }
    if (!messages.Texts().empty())
        state.SkipWithError("a message was shown");
    dialog->DestroyWindow();
}
BENCHMARK(BM_NextStructure)->Unit(benchmark::kMillisecond);

// "Generate Structures" over the whole issue in the shown window, each
// structure loaded, drawn, generated and its text shown as it runs.
void BM_GenerateStructuresInWindow(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    auto dialog = OpenIssues(p);
    dialog->ShowWindow(SW_SHOW);
    auto* start = static_cast<CSpinButtonCtrl*>(dialog->GetDlgItem(IDC_GI_RANGE_START_SPIN));
    auto* end = static_cast<CSpinButtonCtrl*>(dialog->GetDlgItem(IDC_GI_RANGE_END_SPIN));
    for (auto _ : state) {
        start->SetPos(1);
        end->SetPos(kStructures);
        dialog->OnGenerateStructures();
    }
    if (!messages.Texts().empty())
        state.SkipWithError("a message was shown");
    if (dialog->m_differencesCombo.GetCount() != kStructures)
        state.SkipWithError("not every structure was listed as differing from its empty saved text");
    dialog->DestroyWindow();
}
BENCHMARK(BM_GenerateStructuresInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

std::unique_ptr<CVerbFormsDlg> OpenVerbForms(Program& p)
{
    auto dialog = std::make_unique<CVerbFormsDlg>(p.Frame);
    dialog->m_pDoc = p.Document;
    if (!dialog->Create(CVerbFormsDlg::IDD, p.Frame))
        std::abort();
    return dialog;
}

void BM_OpenVerbForms(benchmark::State& state)
{
    Program& p = TheProgram();
    for (auto _ : state) {
        auto dialog = OpenVerbForms(p);
        state.PauseTiming();
        if (dialog->VerbCount != kVerbs || dialog->FormCount() != kForms)
            state.SkipWithError("not the benchmark's verbs and forms");
        dialog->DestroyWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenVerbForms)->Unit(benchmark::kMillisecond);

void BM_VerbGridPage(benchmark::State& state)
{
    Program& p = TheProgram();
    auto dialog = OpenVerbForms(p);
    dialog->ShowWindow(SW_SHOW);
    CDataGrid* grid = dialog->m_grid.GetGrid();
    long first = 0;
    for (auto _ : state) {
        first = first + 25 < kVerbs - 25 ? first + 25 : 0;
        grid->SetFirstVisibleRow(2, first);
        // The rows that came into view are asked for and written first.
        AfxPumpMessages();
        benchmark::DoNotOptimize(DataGridClient(*grid)->grab());
    }
    dialog->DestroyWindow();
}
BENCHMARK(BM_VerbGridPage)->Unit(benchmark::kMillisecond);

// "Generate All Forms": 20 forms over the 2,000 verbs, as the button runs them.
void BM_GenerateAllForms(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    auto dialog = OpenVerbForms(p);
    for (auto _ : state)
        dialog->OnGenerateAllForms();
    if (dialog->GetCellText(kVerbs - 1, 3 + kForms - 1).IsEmpty())
        state.SkipWithError("the last form of the last verb was not generated");
    dialog->DestroyWindow();
}
BENCHMARK(BM_GenerateAllForms)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
