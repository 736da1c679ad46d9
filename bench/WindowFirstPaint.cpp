// From the person's double click to the window on the screen: a rule editor,
// Edit Feature Set and the development view built, shown and painted once
// on the offscreen platform (the other benchmarks build them unshown).
#include <benchmark/benchmark.h>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/KeptProgram.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/MainFrameLoad.h"
#include "document/QM1Doc.h"
#include "editors/PhraseStructure/PhraseStructureResources.h"
#include "editors/PhraseStructure/PhraseStructureRuleDlg.h"
#include "ontology/EditDeepFeatureValuesDlg.h"
#include "ontology/OntologyResources.h"
#include "resources/FrameIds.h"
#include "resources/Resources.h"
#include "editors/FeatureCopying/FeatureCopyingResources.h"
#include "views/Development/DevelopmentResources.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/LexicalLists/DiagnosticsView.h"
#include "views/Lexicon/LexiconResources.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Counts the paint events a window's own widget gets.
class PaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// Shows the window, and lets the platform expose, lay out and paint it.
bool ShowAndPaint(QWidget* window)
{
    PaintCounter counter;
    window->installEventFilter(&counter);
    window->show();
    QApplication::processEvents();
    window->removeEventFilter(&counter);
    return counter.Paints > 0;
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;

    Program()
    {
        bench::CopyBuilt("English.mdb");
        bench::CopyBuilt("Ontology.mdb");
        bench::CopyBuilt("Sample.mdb");
        bench::CopyBuilt("Bible.mdb");
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        // As the program starts: every resource and every window registered.
        RegisterResources();
        RegisterGenerateTextResources();
        RegisterDevelopmentResources();
        RegisterLexiconResources();
        RegisterLexicalListsResources();
        RegisterFeatureCopyingResources();
        CQM1App::SetStartUpHooks();
        RegisterPhraseStructureRuleTemplates();
        RegisterOntologyTemplates();
        Frame = bench::LoadEnglishInMainFrame(Document);
        Frame->ShowWindow(SW_SHOW);
        QApplication::processEvents();
    }
};

Program& TheProgram() { return bench::KeptProgram<Program>(); }

void BM_ShowPhraseStructureEditor(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        auto dialog = CPhraseStructureRuleDlg::ForOwner(nullptr);
        dialog->Document = program.Document;
        dialog->PhraseType = 101;
        dialog->GroupNumber = 1;
        dialog->RuleNumber = 1;
        dialog->Create();
        if (!ShowAndPaint(dialog->GetWidget()))
            state.SkipWithError("the editor was not painted");
        state.PauseTiming();
        dialog->DestroyWindow();
        dialog.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPhraseStructureEditor)->Unit(benchmark::kMillisecond);

void BM_ShowEditFeatureSet(benchmark::State& state)
{
    Program& program = TheProgram();
    for (auto _ : state) {
        CEditDeepFeatureValuesDlg dialog(program.Frame);
        dialog.Document = program.Document;
        dialog.Create();
        if (!ShowAndPaint(dialog.GetWidget()))
            state.SkipWithError("Edit Feature Set was not painted");
        state.PauseTiming();
        dialog.DestroyWindow();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowEditFeatureSet)->Unit(benchmark::kMillisecond);

// The menu command switches the main frame to the view; another view in
// between, untimed, so that each turn builds it afresh.
void BM_ShowDevelopmentView(benchmark::State& state)
{
    Program& program = TheProgram();
    bench::LaunchAnswer person;
    AfxSetScriptedPerson(&person);
    for (auto _ : state) {
        state.PauseTiming();
        program.Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_GENERATE_TEXT), 0), 0);
        QApplication::processEvents();
        state.ResumeTiming();
        program.Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT), 0), 0);
        auto* view = dynamic_cast<CSystemDevelopmentView*>(program.Frame->GetActiveView());
        if (!view || !ShowAndPaint(view->GetWidget()))
            state.SkipWithError("the development view was not painted");
    }
    AfxSetScriptedPerson(nullptr);
}
BENCHMARK(BM_ShowDevelopmentView)->Unit(benchmark::kMillisecond);

}  // namespace
