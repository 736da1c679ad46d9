// The Word List of one noun concept of the demo project over long lists of
// stored occurrences, as the development view shows it:
//   open 99       the list filled at once, ten rule lines applied to it
//   open 1000     a thousand occurrences: the grid pages, the rows in view
//                 written on its requests (a page of 30 rows)
//   pick          a target word picked for a row of the 99: a rule line
//                 made, the lines sorted and applied to every row again
#include <benchmark/benchmark.h>

#include "app/MainFrm.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "ontology/OntologyResources.h"
#include "ontology/WordListDlg.h"
#include "platform/grid/DataGridImpl.h"
#include "platform/ui.h"

namespace {

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    int Famine = -1;

    Program()
    {
        bench::CopyDemoDatabases();
        Frame = bench::StartWithEnglish(Document, {RegisterOntologyTemplates});
        for (int i = 0; i < Document->GetSourceConceptCount(1); ++i)
            if (Document->SourceConceptNames[1][i] == u"famine")
                Famine = i;
        if (Famine < 0)
            std::abort();
    }
    // Occurrences in verses of Ruth, with a handful of verbs and roles.
    CString Occurrences(int count) const
    {
        static const char16_t* const verbs[] = {u"happenA", u"dieA", u"goA", u"liveA", u"leaveA"};
        static const char16_t* const roles[] = {u"A", u"P", u"N", u"s", u"d"};
        CString text;
        text.Format(u"%d^", Famine);
        for (int i = 0; i < count; ++i) {
            CString line;
            line.Format(u"4|8|%d|%d|%s|%s\r\n", i / 22 + 1, i % 22 + 1, CString(verbs[i % 5]), CString(roles[(i / 5) % 5]));
            text += line;
        }
        return text;
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

long RaiseOn(CDataGrid& grid, int dispid)
{
    GridEventArgs args;
    grid.impl().Raise(dispid, args);
    return args.cancel;
}

std::unique_ptr<CWordListDlg> Show(Program& program, int count)
{
    auto dialog = CWordListDlg::ForOwner(program.Frame);
    dialog->Document = program.Document;
    dialog->Category = 1;
    dialog->Mode = 2;
    dialog->OccurrenceText = program.Occurrences(count);
    dialog->Create();
    return dialog;
}

void BM_OpenNinetyNineWithRules(benchmark::State& state)
{
    Program& program = TheProgram();
    CString rules;
    for (const char16_t* verb : {u"happen-A", u"die-A", u"go-A", u"live-A", u"leave-A"})
        for (const char16_t* role : {u"Agent", u"Patient"})
            rules += CString(verb) + u"|" + role + u"|20\r\n";
    program.Document->SetCollocationCorrectionRule(1, program.Document->ToVisibleConceptIndex(1, program.Famine),
        rules, CString(), CString());
    for (auto _ : state) {
        auto dialog = Show(program, 99);
        if (dialog->Grid.GetGrid()->GetRowCount() != 99)
            state.SkipWithError("the list was not filled");
        dialog->DestroyWindow();
    }
    program.Document->SetCollocationCorrectionRule(1, program.Document->ToVisibleConceptIndex(1, program.Famine),
        CString(), CString(), CString());
}
BENCHMARK(BM_OpenNinetyNineWithRules)->Unit(benchmark::kMillisecond);

void BM_OpenThousandAndShowAPage(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        auto dialog = Show(program, 1000);
        CDataGrid& grid = *dialog->Grid.GetGrid();
        RaiseOn(grid, 41);
        for (int i = 0; i < 30; ++i)
            RaiseOn(grid, 43);
        if (grid.GetCellValue(30, 0).IsEmpty())
            state.SkipWithError("the rows in view were not written");
        dialog->DestroyWindow();
    }
}
BENCHMARK(BM_OpenThousandAndShowAPage)->Unit(benchmark::kMillisecond);

void BM_RuleFromAPickedWord(benchmark::State& state)
{
    Program& program = TheProgram();
    auto dialog = Show(program, 99);
    for (auto _ : state) {
        dialog->CollocationRules.Empty();
        CDataGrid& grid = *dialog->Grid.GetGrid();
        // What a pick leaves: the row's words marked, then the line made,
        // sorted and applied to all rows.
        for (long c = 1; c < grid.GetColumnCount(); ++c)
            if (!grid.GetCellValue(0, c).IsEmpty() && grid.GetColumnHeading(c) != u"Target Equivalent")
                grid.SetCellBackColor(0, c, dialog->RuleCellColor);
        grid.SetCellValue(0, grid.GetColumnCount() - 1, u"20");
        dialog->CollocationRules += dialog->BuildRuleFromRow(0);
        dialog->SortCollocationRules();
        dialog->ApplyRulesToAllRows();
    }
    dialog->DestroyWindow();
}
BENCHMARK(BM_RuleFromAPickedWord)->Unit(benchmark::kMillisecond);

}  // namespace
