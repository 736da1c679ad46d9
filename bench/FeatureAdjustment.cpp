// The Feature Adjustment Rules dialog over a large feature set: the demo
// project's Noun category given 60 more source features of 60 values each,
// every one with a collapsing rule of 30 entries.
//   feature    a feature chosen in "Collapse Feature Values": the value tree
//              built anew from the values and the rule
//   category   the category chosen: its feature list filled, the first
//              feature's tree built
//   hide mode  "Hide Features" entered: the grid of every listed feature
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/GrammarBuilderHideFeaturesDlg.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

namespace {

// Times three actions of one dialog against a copy of the demo databases enlarged with 60
// generated features and their rules. The data is written once, when the first benchmark asks for
// the program, and all three benchmarks then share that program and document. Each opens its own
// dialog, drives the handlers directly in the timed loop, and reports an error if a message was
// collected meanwhile.
constexpr int kFeatures = 60;
constexpr int kValues = 60;
// One distinct letter or digit per value, 60 in all, so kValues cannot exceed this string's
// length.
const char kCodes[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ12345678";

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyDemoDatabases();
        {
            std::string values, rule;
            // Gives "Value 0/a|Value 1/A|Value 2/b|" and so on, each entry closed by a bar.
            for (int v = 0; v < kValues; ++v)
                values += "Value " + std::to_string(v) + "/" + kCodes[v] + "|";
            // Pairs neighbouring codes: v = 1 gives "aA,", v = 3 gives "bB,", up to v = 59 with
            // "78,", which makes 30 entries. The std::string makes the + join characters instead
            // of adding their numeric values.
            for (int v = 1; v < kValues; v += 2)
                rule += std::string(1, kCodes[v - 1]) + kCodes[v] + ",";
            bench::RunDatabase db("English.mdb");
            // One transaction around all 120 inserts spares a commit for each.
            bench::Exec(db, "BEGIN");
            for (int f = 0; f < kFeatures; ++f) {
                const std::string name = "Large Feature " + std::to_string(f);
                bench::Exec(db, "INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, "
                                "OriginalName, OriginalValues, HideFeature) VALUES (1, '" + name + "', '" + values +
                                    "', '" + name + "', '" + values + "', 0)");
                bench::Exec(db, "INSERT INTO Rules_FeatureCollapsing (SyntacticCategory, FeatureName, Rules) "
                                "VALUES (1, '" + name + "', '" + rule + "')");
            }
            bench::Exec(db, "COMMIT");
        }
        // Starts only after the block above has closed its database, so the project is loaded with
        // the added rows in place.
        Frame = bench::StartWithEnglish(Document, {RegisterFeatureAdjustmentWindows});
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

// The caller owns the dialog and must call DestroyWindow before the pointer goes out of scope.
std::unique_ptr<CGrammarBuilderHideFeaturesDlg> Open(Program& p)
{
    auto dialog = std::make_unique<CGrammarBuilderHideFeaturesDlg>(p.Frame);
    dialog->m_pDoc = p.Document;
    if (!dialog->Create())
        std::abort();
    return dialog;
}

void BM_SwitchFeature(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    // Installed before the dialog opens, so messages raised while opening count as well.
    CMessageSinkInstaller collecting(messages);
    auto dialog = Open(p);
    dialog->OnCollapseFeatureValues();
    const int count = dialog->m_featureList.GetCount();
    // An error set before the loop keeps it from running, so an empty list never reaches the
    // modulo by count.
    if (count < kFeatures)
        state.SkipWithError("the large features are not listed");
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % count;
        dialog->m_featureList.SetCurSel(next);
        dialog->OnSelChangeFeature();
    }
    // Outside the timing, the last listed feature is selected to check that its rule was really
    // read: 60 values in pairs must leave 30 entries.
    dialog->m_featureList.SetCurSel(count - 1);
    dialog->OnSelChangeFeature();
    if (dialog->m_entries.size() != kValues / 2)
        state.SkipWithError("the rule did not combine the values");
    if (!messages.Texts().empty())
        state.SkipWithError("a message was shown");
    dialog->DestroyWindow();
}
BENCHMARK(BM_SwitchFeature)->Unit(benchmark::kMillisecond);

void BM_SwitchCategory(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    auto dialog = Open(p);
    dialog->OnCollapseFeatureValues();
    int next = 0;
    // Starts with index 1 and then alternates, so the reported time is the mean of switching to
    // either category.
    for (auto _ : state) {
        // The nouns every other time: the large category.
        next = next == 0 ? 1 : 0;
        dialog->m_categoryList.SetCurSel(next);
        dialog->OnSelChangeCategory();
    }
    if (!messages.Texts().empty())
        state.SkipWithError("a message was shown");
    dialog->DestroyWindow();
}
BENCHMARK(BM_SwitchCategory)->Unit(benchmark::kMillisecond);

void BM_EnterHideFeatures(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    CMessageSinkInstaller collecting(messages);
    auto dialog = Open(p);
    for (auto _ : state) {
        // Both calls are timed, so the figure includes the cost of OnAddNewFeatures.
        dialog->OnAddNewFeatures();
        dialog->OnHideFeatures();
    }
    if (!messages.Texts().empty())
        state.SkipWithError("a message was shown");
    dialog->DestroyWindow();
}
BENCHMARK(BM_EnterHideFeatures)->Unit(benchmark::kMillisecond);

}  // namespace
