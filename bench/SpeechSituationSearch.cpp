// "Search for Speech Situations" of the speech style rule table over 1,000
// analysed verses, each iteration one whole search through the table's
// button: every verse loaded, the situation of each verb in direct speech
// formed and matched against the enabled rules and the defaults given so far.
//
// A copy of the demo project whose English Bible has the book of Genesis,
// its verses the demo passage's analyses in turn (Ruth 1:1-5), with those of
// Ruth 1:2 and 1:3 a character quoted speaking to a character and those of
// Ruth 1:4 the same at the peak of the story. The person answers every
// question at once: Yes to search, the range Genesis 1:1 to its 1,000th
// verse, and OK with no rule for each situation offered, which gives it to a
// default rule; so only the first few verses ask, and the answers take
// nothing from the time. Items per second are verses per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/LaunchAnswer.h"
#include "bench/support/ProgramStart.h"
#include "docshared/StartEndBookDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "grammar/Builder/GrammarBuilderTenseAspectMoodDlg.h"
#include "grammar/Builder/NewSpeechSituationDlg.h"
#include "grammar/Builder/TenseAspectMoodIds.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"

namespace {

constexpr int BibleText = 4;
constexpr int Genesis = 1;
constexpr int Verses = 1000;
// Rows of the book table: every verse of Genesis has one.
constexpr int GenesisVerses = 1533;

// A verse of a quoted clause, `clause` its features.
std::string Quotation(const std::string& clause)
{
    return "~\\wd ~\\tg c-" + clause +
           ".............~\\lu {~\\wd ~\\tg v-S.....~\\lu (~\\wd die~\\tg V-1ArUINAN...........~\\lu die~\\wd "
           "~\\tg ~\\lu )~\\wd ~\\tg .-~\\lu .~\\wd ~\\tg ~\\lu }~|";
}

struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    int EndChapter = 1;
    int EndVerse = 1;

    Program()
    {
        bench::CopyDemoDatabases();
        bench::FillGenesisFromRuth(GenesisVerses);
        {
            bench::RunDatabase bible("Bible.mdb");
            bench::Exec(bible, "BEGIN");
            for (auto [passageVerse, clause] : {std::pair{2, "IDpCCNNNNNNNNNNNNNN"}, std::pair{3, "IDpCCNNNNNNNNNNNNNN"},
                                                std::pair{4, "IDpCCPNNNNNNNNNNNNN"}})
                bench::Exec(bible, "UPDATE Genesis SET AnalyzedVerse = '" + Quotation(clause) +
                                       "' WHERE (ID - 1) % 5 = " + std::to_string(passageVerse - 1));
            bench::Exec(bible, "COMMIT");
        }
        Frame = bench::StartWithEnglish(Document);
        Document->CurrentSourceTextType = BibleText;
        int book = Genesis;
        for (int i = 1; i < Verses; ++i)
            CReferenceUtils::NextVerse(book, EndChapter, EndVerse, BibleText, Document);
        if (book != Genesis)
            std::abort();
    }
};

Program& TheProgram()
{
    static Program program;
    return program;
}

// The person at the search's dialogs; message boxes get their default
// answers from the collecting sink.
struct SearchAnswers : bench::LaunchAnswer {
    const Program* Run = nullptr;
    int Offered = 0;
    BOOL RunModalDialog(CDialog& dialog) override
    {
        if (auto* range = dynamic_cast<CStartEndBookDlg*>(&dialog)) {
            range->StartBook = range->EndBook = Genesis;
            range->StartChapter = range->StartVerse = 1;
            range->EndChapter = Run->EndChapter;
            range->EndVerse = Run->EndVerse;
            range->EndDialog(IDOK);
        } else if (dynamic_cast<CNewSpeechSituationDlg*>(&dialog)) {
            ++Offered;
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        } else {
            dialog.EndDialog(IDCANCEL);
        }
        return TRUE;
    }
};

void BM_SpeechSituationSearchOver1000Verses(benchmark::State& state)
{
    Program& p = TheProgram();
    CCollectedMessages messages;
    auto dialog = std::make_unique<CGrammarBuilderTenseAspectMoodDlg>(nullptr);
    dialog->m_pDoc = p.Document;
    dialog->m_mode = 2;
    if (!dialog->Create())
        std::abort();
    SearchAnswers person;
    person.Run = &p;
    AfxSetScriptedPerson(&person);
    for (auto _ : state)
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TAM_SEARCH_SITUATIONS, BN_CLICKED), 0);
    AfxSetScriptedPerson(nullptr);
    if (person.Offered == 0)
        state.SkipWithError("no situation was offered");
    else if (messages.Texts().empty() ||
             messages.Texts().back() != CString(u"Please remember to turn your default Speech rules back on now."))
        state.SkipWithError("the search did not run to its end");
    state.SetItemsProcessed(state.iterations() * Verses);
    state.counters["offered"] = static_cast<double>(person.Offered) / static_cast<double>(state.iterations());
    dialog->DestroyWindow();
}
BENCHMARK(BM_SpeechSituationSearchOver1000Verses)->Unit(benchmark::kMillisecond);

}  // namespace
