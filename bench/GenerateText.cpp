// The Generate Text view's idle loop over a 1,000-verse passage, beside the
// generator alone on the same verses, so that the view's own cost per verse
// (reading and saving the texts, measuring and painting the grids, the
// Cancel poll) shows as the difference of the two.
//
// A copy of the demo project, its English Bible given the book of Genesis
// whose first 1,000 verses carry the demo passage's analyses in turn (Ruth
// 1:1-5), with a saved-text table of its own. The view is the program's:
// the main frame shows it from the menu, "Generate" starts a run in save
// mode, and each iteration is one turn of the application's message loop
// (what waits in the queue, then one idle step: one verse, its messages
// collected). Items per second are verses per CPU-second; the view's cost
// per verse is the loop's time less the generator's. Both are measured in
// the same process one after the other, so a host whose speed drifts skews
// the difference: run them in turn several times and compare medians.
//
// The demo grammar is tiny beside a real one. With ZARN_BENCH_GRAMMAR=synthetic
// the run's English database gets the generator benchmark's grammar of 500
// rules instead (bench/support/SyntheticGrammar.h), written before the
// program loads the project; one process runs one project, so the grammar is
// chosen per run. Each benchmark's label names the grammar and its `rules`
// counter counts the project's rules; save mode prints a digest of the texts
// it saved, so that two grammars' outputs can be told apart.
//
// Under callgrind every verse outlasts the 5 ms between two looks for a
// click on Cancel, and the grids paint within those looks: take the
// inclusive cost of AfxPumpMouseMessagesFor out of the loop's to see the
// view's own instructions per verse.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/MainFrm.h"
#include "app/QM1.h"
#include "app/QM1View.h"
#include "app/SelectTargetLanguage.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/LaunchAnswer.h"
#include "bench/support/MainFrameLoad.h"
#include "bench/support/ProgramStart.h"
#include "bench/support/Sql.h"
#include "bench/support/SyntheticGrammar.h"
#include "document/PendingJob.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/FrameIds.h"
#include "resources/Resources.h"
#include "document/ReferenceUtils.h"
#include "docshared/TesselUtils.h"
#include "views/GenerateText/GenerateTextIds.h"
#include "views/GenerateText/GenerateTextResources.h"
#include "views/GenerateText/TranslationView.h"

namespace {

constexpr int BibleText = 4;
constexpr int Genesis = 1;
constexpr int PassageVerses = 1000;
// Rows of the book tables: every verse of Genesis has one.
constexpr int GenesisVerses = 1533;

// The grammar of the run: the demo project's, or the synthetic one.
const bool Synthetic = [] {
    const char* grammar = std::getenv("ZARN_BENCH_GRAMMAR");
    if (!grammar || !*grammar || std::strcmp(grammar, "demo") == 0)
        return false;
    if (std::strcmp(grammar, "synthetic") == 0)
        return true;
    std::fprintf(stderr, "ZARN_BENCH_GRAMMAR is demo or synthetic, not %s\n", grammar);
    std::abort();
}();
const char* GrammarLabel() { return Synthetic ? "synthetic grammar" : "demo grammar"; }

// The rules of the project's English database, counted once it is made.
int Rules = 0;

int CountRules(sqlite3* db)
{
    int count = 0;
    for (const char* table : bench::RuleTables) {
        if (std::strcmp(table, "Rules_Groups") == 0)
            continue;
        sqlite3_stmt* statement = nullptr;
        // A table the demo project lacks holds no rules.
        if (sqlite3_prepare_v2(db, (std::string("SELECT COUNT(*) FROM ") + table).c_str(), -1, &statement,
                nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count += sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    return count;
}

// The demo project with Genesis in its source text and its saved texts, and
// the run's grammar.
void MakeProject()
{
    static bool made = [] {
        bench::CopyDemoDatabases();
        auto fill = [](const char* file, const std::string& sql) {
            bench::RunDatabase db(file);
            bench::Exec(db, "BEGIN");
            bench::Exec(db, sql);
            bench::Exec(db, "COMMIT");
        };
        const std::string rows = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
                                 std::to_string(GenesisVerses) + ") ";
        bench::FillGenesisFromRuth(GenesisVerses);
        fill("English.mdb",
            "CREATE TABLE Target_EB_Genesis AS SELECT * FROM Target_EB_Ruth WHERE 0;"
            "INSERT INTO Target_EB_Genesis (ID, Verse) " +
                rows + "SELECT i + 1, '' FROM n;");
        const std::string english = (bench::ProgramFolder() / "English.mdb").string();
        if (Synthetic)
            bench::WriteGrammar(english);
        sqlite3* db = nullptr;
        if (sqlite3_open(english.c_str(), &db) != SQLITE_OK)
            std::abort();
        Rules = CountRules(db);
        sqlite3_close(db);
        return true;
    }();
    (void)made;
}

// The program's start with the demo project: resources, the document, the
// main frame on the Generate Text view.
struct Program {
    CQM1Doc* Document = nullptr;
    CMainFrame* Frame = nullptr;
    CTranslationView* View = nullptr;
    CQM1PendingJob* Job = nullptr;

    Program()
    {
        MakeProject();
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        RegisterResources();
        RegisterGenerateTextResources();
        CQM1App::SetStartUpHooks();
        CQM1PendingJob::Register = [this](CQM1PendingJob* job) { Job = job; };
        Frame = bench::LoadEnglishInMainFrame(Document);
        bench::LaunchAnswer person;
        AfxSetScriptedPerson(&person);
        Frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_GENERATE_TEXT), 0), 0);
        AfxPumpMessages();
        AfxSetScriptedPerson(nullptr);
        View = dynamic_cast<CTranslationView*>(Frame->GetActiveView());
        if (!View) {
            std::fprintf(stderr, "the Generate Text view did not open\n");
            std::abort();
        }
        Document->CurrentSourceTextType = BibleText;
        Document->SetCurrentAudience(1);
        View->SourceTextType = BibleText;
        View->OutputMode = 0;
        View->StartBook = View->EndBook = Genesis;
        View->StartChapter = View->StartVerse = 1;
        int book = Genesis, chapter = 1, verse = 1;
        for (int i = 1; i < PassageVerses; ++i)
            CReferenceUtils::NextVerse(book, chapter, verse, BibleText, Document);
        View->EndChapter = chapter;
        View->EndVerse = verse;
    }
    // One turn of the application's message loop: what is waiting in the
    // queue, then one idle step; a finished run starts again.
    void Step()
    {
        if (!Job)
            View->OnGenerate();
        AfxPumpMessages();
        CCollectedMessages step;
        if (Job)
            Job->GeneratePassage();
    }
};

Program* Running = nullptr;

Program& TheProgram()
{
    if (!Running) {
        Running = new Program;
        // The windows go before the layer's registry of windows does.
        std::atexit([] {
            CQM1PendingJob::Register = nullptr;
            Running->Frame->DestroyWindow();
        });
    }
    return *Running;
}

// The texts saved in Genesis so far: how many are not empty, an FNV-1a
// digest of them all, and the first.
void ReportSavedTexts()
{
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open((bench::ProgramFolder() / "English.mdb").string().c_str(), &db) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "SELECT Verse FROM Target_EB_Genesis ORDER BY ID", -1, &statement, nullptr) !=
            SQLITE_OK)
        std::abort();
    std::uint32_t digest = 2166136261u;
    int saved = 0;
    std::string first;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const std::string verse = text ? text : "";
        if (!verse.empty() && saved++ == 0)
            first = verse;
        for (unsigned char c : verse)
            digest = (digest ^ c) * 16777619u;
        digest = (digest ^ 0xFFu) * 16777619u;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    std::fprintf(stderr, "%s: %d texts saved, digest %08x; the first: %s\n", GrammarLabel(), saved, digest,
        first.c_str());
}

// Argument: the output mode, 0 save (each verse written) or 2 demonstration
// (nothing written), so that the cost of saving shows apart.
void BM_GenerateTextViewLoop(benchmark::State& state)
{
    Program& program = TheProgram();
    if (program.Job)
        program.View->OnCancelGeneration();
    program.View->OutputMode = static_cast<int>(state.range(0));
    for (auto _ : state)
        program.Step();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(GrammarLabel());
    state.counters["rules"] = Rules;
    if (state.range(0) == 0)
        ReportSavedTexts();
}
BENCHMARK(BM_GenerateTextViewLoop)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(PassageVerses);

// The same verses through the generator alone, as a step calls it.
void BM_GenerateTextGeneratorAlone(benchmark::State& state)
{
    Program& program = TheProgram();
    CQM1Doc& doc = *program.Document;
    CCollectedMessages messages;
    doc.LoadFeatureCache(CString());
    int book = Genesis, chapter = 1, verse = 1;
    for (auto _ : state) {
        CExecuteRules engine;
        engine.Document = &doc;
        CTesselUtils utils;
        int count = utils.LoadVerse(book, chapter, verse, BibleText, &doc, FALSE, FALSE, FALSE);
        count = engine.PreprocessVerse(BibleText, book, chapter, verse, count, FALSE, FALSE, FALSE);
        benchmark::DoNotOptimize(
            engine.ExecuteRulesOnVerse(-1, -1, -1, -1, -1, count, BibleText, book, chapter, verse, FALSE, FALSE,
                FALSE, FALSE, 2));
        CReferenceUtils::NextVerse(book, chapter, verse, BibleText, &doc);
        if (chapter > 38) {
            chapter = 1;
            verse = 1;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(GrammarLabel());
    state.counters["rules"] = Rules;
}
BENCHMARK(BM_GenerateTextGeneratorAlone)->Unit(benchmark::kMicrosecond)->Iterations(PassageVerses);

}  // namespace
