// The feature copying rule editor on a rule at its capacities: 99 Feature
// Copying structures of 50 positions each and 10 copied features, stored in
// the demo project's group.
//   opening   the modal editor made, the rule loaded and its first structure
//             drawn in the grid
//   saving    OK on the opened rule: every structure and copied feature
//             joined, written and read back
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/MainFrm.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "editors/FeatureCopying/AgreementRuleDlg.h"
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "editors/Frame/StructurePositions.h"
#include "platform/ui.h"
#include "shared/TextParts.h"

namespace {

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyDemoDatabases();
        Frame = bench::StartWithEnglish(Document, {RegisterFeatureCopyingResources});
        Document->PromptForGrammarRulesTopics = 0;
        StoreLargestRule();
    }

    // Rule 1 of Verbs > Subject Agreement becomes the largest rule the
    // editor holds.
    void StoreLargestRule()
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
        Document->SaveFeatureCopyingRule(0, 2, u"Subject Agreement", u"  Largest rule", 1, features, structure, names,
            comment, fonts, TRUE, CString(), widths, defaults, letters, CString(), 0, CString());
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

// The editor opened on the rule; `act` runs in it before it ends.
template <typename Act>
void RunEditor(Program& program, Act act)
{
    CAgreementRuleDlg editor(program.Frame);
    editor.Document = program.Document;
    editor.SyntacticCategory = 2;
    editor.GroupNumber = 1;
    editor.RuleNumber = 1;
    bench::RunModalAs(editor, act);
}

void BM_OpenLargestRule(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state)
        RunEditor(program, [&](CAgreementRuleDlg& d) {
            if (d.PositionCount() != FeatureCopyingPositionCapacity || d.Lists.CopiedFeaturesInUse() != 10)
                state.SkipWithError("the rule was not shown whole");
            d.EndDialog(IDCANCEL);
        });
}
BENCHMARK(BM_OpenLargestRule)->Unit(benchmark::kMillisecond);

void BM_SaveLargestRule(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        state.PauseTiming();
        RunEditor(program, [&](CAgreementRuleDlg& d) {
            state.ResumeTiming();
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            state.PauseTiming();
            if (d.RuleRowPosition != 0) {
                d.EndDialog(IDCANCEL);
                state.SkipWithError("the rule was not saved");
            }
        });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveLargestRule)->Unit(benchmark::kMillisecond);

}  // namespace
