// The feature copying rule editor on a rule at its capacities: 99 Feature
// Copying structures of 50 positions each and 10 copied features, stored in
// the demo project's group.
//   opening   the modal editor made, the rule loaded and its first structure
//             drawn in the grid
//   saving    OK on the opened rule: every structure and copied feature
//             joined, written and read back
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/RuleEditorBench.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/TextParts.h"

namespace {

// Rule 1 of Verbs > Subject Agreement becomes the largest rule the
// editor holds.
void StoreLargestRule(CQM1Doc& document)
{
    StructurePositions positions(FeatureCopyingPositionCapacity);
    InitFeatureCopyingInput(positions);
    while (!positions.IsFull())
        positions.Insert(1, {u"0----", u"N-a,,b", u"1"});
    positions.At(positions.Count() - 2).Features = u"V-";
    CString structure, comment, fonts, features, names, defaults, widths, letters;
    for (int s = 0; s < FeatureCopyingStructureLimit; ++s) {
        structure += WriteFeatureCopyingStructureText(positions, 1, positions.Count() - 2, true) + u">|<";
        comment += u"  structure comment-*-";
        fonts += u"-*-";
    }
    for (int f = 0; f < CopiedFeatureSlots; ++f) {
        features += u"Number^";
        names += u"Copied " + Decimal(f) + u"^";
        defaults += u"Source Unavailable^";
        widths += u"60^";
        letters += u"-";
    }
    document.SaveFeatureCopyingRule(0, 2, u"Subject Agreement", u"  Largest rule", 1, features, structure, names,
        comment, fonts, TRUE, CString(), widths, defaults, letters, CString(), 0, CString());
}

bench::RuleEditorProgram& TheProgram()
{
    static bench::RuleEditorProgram program(RegisterFeatureCopyingResources, StoreLargestRule);
    return program;
}

void BM_OpenLargestRule(benchmark::State& state)
{
    bench::RuleEditorProgram& program = TheProgram();
    for (auto _ : state)
        bench::RunRuleEditor<CAgreementRuleDlg>(program, 2, [&](CAgreementRuleDlg& d) {
            if (d.PositionCount() != FeatureCopyingPositionCapacity || d.Lists.CopiedFeaturesInUse() != 10)
                state.SkipWithError("the rule was not shown whole");
            d.EndDialog(IDCANCEL);
        });
}
BENCHMARK(BM_OpenLargestRule)->Unit(benchmark::kMillisecond);

void BM_SaveLargestRule(benchmark::State& state)
{
    bench::TimeRuleSave<CAgreementRuleDlg>(state, TheProgram(), 2);
}
BENCHMARK(BM_SaveLargestRule)->Unit(benchmark::kMillisecond);

}  // namespace
