// Add New Language from the Select a Target Language view of the demo: the
// copy of "Sample.mdb", its whole set-up (the ontology version, the marks of
// the changes so far, the theta-grid adjustment rules, the complex concept
// rules) and the opening of the new project. The person names it "Kala",
// cancels the font and says the language has no alphabet; each run removes
// the project again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/NewTLName.h"
#include "app/OpenerRegistrations.h"
#include "app/MainFrm.h"
#include "app/SelectTargetLanguage.h"
#include "bench/support/ProgramStart.h"
#include "resources/ResourceIds.h"
#include "bench/support/LaunchAnswer.h"
#include "platform/ui/CollectedMessages.h"

namespace {

class NamingPerson : public bench::LaunchAnswer {
public:
    BOOL RunModalDialog(CDialog& dialog) override
    {
        if (auto* naming = dynamic_cast<CNewTLName*>(&dialog)) {
            naming->LanguageName = u"Kala";
            dialog.EndDialog(IDOK);
        } else {
            dialog.EndDialog(IDCANCEL);
        }
        return TRUE;
    }
};

// "No" to the alphabet question, the default answer to anything else.
class NoAlphabet : public CCollectedMessages {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        const int answer = CCollectedMessages::MessageBox(text, caption, type);
        return text == u"Does your language have an alphabet?" ? IDNO : answer;
    }
};

void BM_AddNewLanguage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CDaoDatabase::ReleaseAllConnections();
        bench::CopyDemoDatabases();
        CQM1Doc* document = nullptr;
        CMainFrame* frame = bench::StartWithEnglish(document, {&RegisterOpenerWindows});
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_SELECT_TARGET_LANGUAGE), 0), 0);
        auto* view = dynamic_cast<CSelectTargetLanguage*>(frame->GetActiveView());
        if (!view)
            std::abort();
        NamingPerson person;
        AfxSetScriptedPerson(&person);
        {
            NoAlphabet messages;
            state.ResumeTiming();
            view->OnAddNewLanguage();
            state.PauseTiming();
        }
        AfxSetScriptedPerson(nullptr);
        if (document->CurrentLanguage != u"Kala")
            state.SkipWithError("the new project is not open");
        frame->DestroyWindow();
        CDaoDatabase::ReleaseAllConnections();
        std::filesystem::remove(bench::ProgramFolder() / "Kala.mdb");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddNewLanguage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
