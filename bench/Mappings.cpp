// The Mappings dialog on a category at the lexicon's capacity: 5,000 nouns
// (the demo project's 20 and 4,980 more), opened as the development view
// opens it (modeless, through the opener table) on the concept "famine".
//   opening   the window made: concept found, stems grid laid out over its
//             virtual rows with the rows in view written, letters, verse line
//   toggle    one stem mapped and unmapped again, stored in the project
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/MainFrm.h"
#include "bench/support/ProgramStart.h"
#include "document/QM1Doc.h"
#include "platform/ui.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetWindows.h"

namespace {

constexpr int kNouns = 5000;

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        Frame = bench::StartWithEnglishNouns(Document, kNouns, {RegisterLexiconResources, RegisterSourceAndTargetWindows});
    }
    std::unique_ptr<COpenedWindow> Open()
    {
        auto window = CWindowOpeners::Make(OpenerWindow::Mappings);
        window->In.doc = Document;
        window->In.category = 1;
        window->In.text = u"Afamine";
        if (!window->Create(Frame))
            std::abort();
        return window;
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

void BM_OpenMappings(benchmark::State& state)
{
    Program& p = TheProgram();
    for (auto _ : state) {
        auto window = p.Open();
        state.PauseTiming();
        window->DestroyWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMappings)->Unit(benchmark::kMillisecond);

void BM_ToggleMapping(benchmark::State& state)
{
    Program& p = TheProgram();
    auto window = p.Open();
    auto* dialog = dynamic_cast<CMappingsDlg*>(window->Window());
    if (!dialog || dialog->ConceptIndex() < 0)
        std::abort();
    for (auto _ : state) {
        dialog->OnGrid1001Event50(1, 0, 0, 0, nullptr);
        dialog->OnGrid1001Event50(1, 0, 0, 0, nullptr);
    }
    window->DestroyWindow();
}
BENCHMARK(BM_ToggleMapping)->Unit(benchmark::kMillisecond);

}  // namespace
