// The clitic rule editor on a Table rule at its capacities: 20 rows and 50
// columns of forms, each cell with a comment, and an optional structure of
// 100 positions.
//   opening   the modal editor made, the rule loaded, the table and both
//             structure grids filled
//   saving    OK on the opened rule: the table and the structure written,
//             stored and read back
#include <benchmark/benchmark.h>

#include "bench/support/RuleEditorBench.h"
#include "editors/Clitic/CliticResources.h"
#include "editors/Clitic/CliticRuleDlg.h"
#include "editors/Clitic/CliticTable.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/TextParts.h"

namespace {

// Rule 1 of Noun Phrases > Possessive becomes the largest Table rule.
void StoreLargestRule(CQM1Doc& document)
{
    CliticTable table;
    table.RowHeadingWidth = 80;
    for (int r = 0; r < CliticTableRowLimit; ++r)
        table.RowLabels.push_back(u"Row " + Decimal(r) + u"@S,,^^");
    for (int c = 0; c < CliticTableColumnLimit; ++c)
        table.Columns.push_back({100, u"Column " + Decimal(c) + u"@,a,^^"});
    for (int k = 0; k < CliticTableRowLimit * CliticTableColumnLimit; ++k) {
        table.Cells.push_back(u"ka (gloss)");
        table.Comments.push_back(u"a note|3,4");
    }
    StructurePositions positions(100);
    InitCliticOptionalStructure(positions, 101);
    while (!positions.IsFull())
        positions.Insert(2, {u"0----", u"A-", u"1"});
    document.WriteCliticRule(0, 101, u"Possessive", u"  Largest rule", 2,
        table.Write([](const CString&) { return true; }), u"Possessive", u"^^", u"  comment", CString(), CString(),
        TRUE, FALSE, WriteCliticStructureText(positions), CString(), TRUE);
}

bench::RuleEditorProgram& TheProgram()
{
    static bench::RuleEditorProgram program(RegisterCliticResources, StoreLargestRule);
    return program;
}

void BM_OpenLargestTableRule(benchmark::State& state)
{
    bench::RuleEditorProgram& program = TheProgram();
    for (auto _ : state)
        bench::RunRuleEditor<CCliticRuleDlg>(program, 101, [&](CCliticRuleDlg& d) {
            if (d.Table.RowCount() != CliticTableRowLimit || d.Table.ColumnCount() != CliticTableColumnLimit ||
                d.PositionCount() != 100)
                state.SkipWithError("the rule was not shown whole");
            d.EndDialog(IDCANCEL);
        });
}
BENCHMARK(BM_OpenLargestTableRule)->Unit(benchmark::kMillisecond);

void BM_SaveLargestTableRule(benchmark::State& state)
{
    bench::TimeRuleSave<CCliticRuleDlg>(state, TheProgram(), 101);
}
BENCHMARK(BM_SaveLargestTableRule)->Unit(benchmark::kMillisecond);

}  // namespace
