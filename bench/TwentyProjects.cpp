// A program folder of twenty projects (the demo's English and Analyzer and
// eighteen copies of English): the start's walk over every project before
// the launch dialog, the whole start with the launch dialog answered, and a
// new noun inserted into the ontology, which reaches every project. Each
// start runs on a folder with nothing logged and on one whose ontology logs
// one insertion that every project has already taken. Every iteration starts
// from the folder as it was made, with no database file open.
// The projects are as a person meets them every day: a start has already
// walked over them once, so each keeps the concepts its tables stand beside.
// The first start over projects of an earlier version, which brings each
// forward once, is timed apart.
// ZARN_BENCH_STATES may name a folder: the folders made are kept there, and
// a later run (of another build too) takes them from there as they stand, so
// that two builds are timed on the same files.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/QM1.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/DemoDocument.h"
#include "bench/support/LaunchAnswer.h"
#include "docshared/NewWordGlossDlg.h"
#include "document/QM1Doc.h"
#include "platform/dao.h"
#include "platform/ui.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/Resources.h"

namespace {

namespace fs = std::filesystem;

constexpr int CopiesOfEnglish = 18;
constexpr int GlossBox = 1558;
constexpr int CommentBox = 1557;

// The person at the gloss and comment box of a new concept: a gloss and a
// comment typed, then OK; any other dialog is counted and answered OK.
struct NewConceptAnswer : bench::LaunchAnswer {
    int otherDialogs = 0;
    BOOL RunModalDialog(CDialog& dlg) override
    {
        if (dynamic_cast<CNewWordGlossDlg*>(&dlg)) {
            dlg.GetDlgItem(GlossBox)->SetWindowText(u"  a striped horse");
            dlg.GetDlgItem(CommentBox)->SetWindowText(u"  added by the benchmark");
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return TRUE;
        }
        ++otherDialogs;
        dlg.EndDialog(IDOK);
        return TRUE;
    }
};

// Where the states are kept: ZARN_BENCH_STATES, else inside the run's folder
// (made at its first use, not before the application is there).
fs::path StatesFolder()
{
    if (const char* states = std::getenv("ZARN_BENCH_STATES"))
        return states;
    return bench::ProgramFolder();
}

// A folder holding the database files of one state of the program folder,
// copied back before each iteration.
class KeptState {
public:
    explicit KeptState(const char* name) : m_name(name) {}

    void Keep() const
    {
        CDaoDatabase::ReleaseAllConnections();
        const fs::path kept = Folder();
        fs::remove_all(kept);
        fs::create_directory(kept);
        for (const fs::directory_entry& entry : fs::directory_iterator(bench::ProgramFolder()))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), kept / entry.path().filename());
    }
    // The program folder as it was kept: every file it holds now goes, and
    // the kept ones come back.
    void PutBack() const
    {
        CDaoDatabase::ReleaseAllConnections();
        for (const fs::directory_entry& entry : fs::directory_iterator(bench::ProgramFolder()))
            if (entry.is_regular_file())
                fs::remove(entry.path());
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            fs::copy_file(entry.path(), bench::ProgramFolder() / entry.path().filename());
    }

private:
    fs::path Folder() const { return StatesFolder() / m_name; }
    const char* m_name;
};

const KeptState EarlierVersion("earlier-version");
const KeptState NothingLogged("nothing-logged");
const KeptState OneInsertionTaken("one-insertion-taken");

// The demo project's document on the ontology, as the insertion needs it.
struct OntologyDocument {
    CQM1Doc doc;
    OntologyDocument() { bench::LoadDemoDocument(doc); }
};

// The twenty projects: the demo's two and the copies of English.
std::vector<std::string> ProjectFiles()
{
    std::vector<std::string> files = {"English.mdb", "Analyzer.mdb"};
    for (int n = 1; n <= CopiesOfEnglish; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Language%02d.mdb", n);
        files.push_back(name);
    }
    return files;
}

// The rows of a table of a database of the program folder, read apart from
// the program (-1 when it cannot be read).
long RowCount(const fs::path& file, const char* table)
{
    sqlite3* db = nullptr;
    long rows = -1;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        const std::string sql = std::string("SELECT COUNT(*) FROM \"") + table + "\"";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &count, nullptr) == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW)
            rows = static_cast<long>(sqlite3_column_int64(count, 0));
        sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return rows;
}

// "" when the ontology holds `nouns` nouns and every project a noun mapping
// row for each, else which file does not.
std::string EveryProjectBesideNouns(long nouns)
{
    CDaoDatabase::ReleaseAllConnections();
    if (RowCount(bench::ProgramFolder() / "Ontology.mdb", "Nouns") != nouns)
        return "the ontology does not hold " + std::to_string(nouns) + " nouns";
    for (const std::string& project : ProjectFiles())
        if (RowCount(bench::ProgramFolder() / project, "Noun_Mappings_English") != nouns)
            return project + " does not have a mapping row for every noun";
    return "";
}

// Inserts `name` as a noun of the ontology, the person answering the gloss
// box; "" when it was inserted with nothing said, else what went wrong.
std::string InsertNoun(CQM1Doc& doc, const char16_t* name)
{
    const int before = doc.GetSourceConceptCount(1);
    NewConceptAnswer person;
    AfxSetScriptedPerson(&person);
    std::vector<CString> said;
    {
        CCollectedMessages messages;
        doc.InsertSourceConcept(1, name);
        said = messages.Texts();
    }
    AfxSetScriptedPerson(nullptr);
    if (!said.empty())
        return "the insertion said: " + said.front().ToUtf8();
    if (person.otherDialogs > 0)
        return "the insertion asked more than the gloss";
    if (doc.GetSourceConceptCount(1) != before + 1)
        return "the noun was not inserted";
    return "";
}

// The states, made once: the demo databases and eighteen copies of English
// ("Language01.mdb" on) as they are built, the same after a start's walk
// over them, then one noun inserted across all twenty. Kept states found in
// ZARN_BENCH_STATES are taken instead.
void MakeFolder()
{
    static const bool made = [] {
        const fs::path whole = StatesFolder() / "states-made";
        if (std::getenv("ZARN_BENCH_STATES") && fs::exists(whole)) {
            SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
            RegisterResources();
            CQM1App::SetStartUpHooks();
            return true;
        }
        for (const char* name : {"Bible.mdb", "Bible - DuvuZuzodiv.mdb", "English.mdb", "Analyzer.mdb",
                 "GreekLexicon.mdb", "HebrewLexicon.mdb", "Ontology.mdb", "Sample.mdb"})
            bench::CopyBuilt(name);
        for (const std::string& project : ProjectFiles())
            if (project != "English.mdb" && project != "Analyzer.mdb")
                bench::CopyBuilt("English.mdb", project.c_str());
        SetCurrentDirectory(CString::FromUtf8(bench::ProgramFolder().string()));
        RegisterResources();
        CQM1App::SetStartUpHooks();
        {
            CQM1Doc writer;
            writer.WriteCurrentLanguage(u"English");
            if (writer.FindProjectFiles(FALSE).size() != ProjectFiles().size())
                std::abort();
        }
        const long nouns = RowCount(bench::ProgramFolder() / "Ontology.mdb", "Nouns");
        EarlierVersion.Keep();
        {
            // Each project opened once, as this version's first start leaves
            // it: it keeps its concepts.
            CCollectedMessages quiet;
            CQM1Doc doc;
            for (const CString& project : doc.FindProjectFiles(FALSE))
                doc.TakeLoggedChanges(project, TRUE, nullptr);
        }
        NothingLogged.Keep();
        {
            std::string failure;
            {
                OntologyDocument ontology;
                failure = InsertNoun(ontology.doc, u"aardvark");
            }
            if (failure.empty())
                failure = EveryProjectBesideNouns(nouns + 1);
            if (!failure.empty()) {
                std::fprintf(stderr, "%s\n", failure.c_str());
                std::abort();
            }
        }
        OneInsertionTaken.Keep();
        if (std::getenv("ZARN_BENCH_STATES"))
            if (std::FILE* mark = std::fopen(whole.string().c_str(), "w"))
                std::fclose(mark);
        return true;
    }();
    (void)made;
}

// What the start runs over every project before the launch dialog.
void WalkBeforeLaunch(benchmark::State& state, const KeptState& folder)
{
    MakeFolder();
    for (auto _ : state) {
        state.PauseTiming();
        folder.PutBack();
        std::vector<CString> said;
        {
            CCollectedMessages messages;
            CQM1Doc doc;
            state.ResumeTiming();
            CQM1Doc::RemoveUnfinishedNewProjects();
            doc.CompletePendingChanges();
            doc.ReadCurrentLanguage();
            doc.CheckForNewOntology(TRUE);
            state.PauseTiming();
            said = messages.Texts();
        }
        state.ResumeTiming();
        if (!said.empty()) {
            state.SkipWithError(("the start said: " + said.front().ToUtf8()).c_str());
            break;
        }
    }
}

// The whole start: the framework's new document, the launch dialog answered
// with the project of the settings file, English loaded.
void WholeStart(benchmark::State& state, const KeptState& folder)
{
    MakeFolder();
    bench::LaunchAnswer person;
    AfxSetScriptedPerson(&person);
    for (auto _ : state) {
        state.PauseTiming();
        folder.PutBack();
        std::vector<CString> said;
        bool loaded = false;
        {
            CCollectedMessages messages;
            state.ResumeTiming();
            CQM1Doc* doc = CQM1Doc::CreateDocument();
            state.PauseTiming();
            loaded = doc->CurrentLanguage == u"English";
            delete doc;
            said = messages.Texts();
        }
        state.ResumeTiming();
        if (!said.empty()) {
            state.SkipWithError(("the start said: " + said.front().ToUtf8()).c_str());
            break;
        }
        if (!loaded) {
            state.SkipWithError("the project was not loaded");
            break;
        }
    }
    AfxSetScriptedPerson(nullptr);
}

void BM_StartWalkOverTwentyProjects(benchmark::State& state) { WalkBeforeLaunch(state, NothingLogged); }
void BM_StartWalkOverTwentyProjectsOneInsertionTaken(benchmark::State& state)
{
    WalkBeforeLaunch(state, OneInsertionTaken);
}
void BM_StartWalkOverTwentyProjectsOfAnEarlierVersion(benchmark::State& state)
{
    WalkBeforeLaunch(state, EarlierVersion);
}
void BM_StartTwentyProjects(benchmark::State& state) { WholeStart(state, NothingLogged); }
void BM_StartTwentyProjectsOneInsertionTaken(benchmark::State& state) { WholeStart(state, OneInsertionTaken); }

// New Source Concept's insertion of a noun into the ontology, reaching all
// twenty projects.
void BM_InsertConceptAcrossTwentyProjects(benchmark::State& state)
{
    MakeFolder();
    NothingLogged.PutBack();
    const long nouns = RowCount(bench::ProgramFolder() / "Ontology.mdb", "Nouns");
    for (auto _ : state) {
        state.PauseTiming();
        NothingLogged.PutBack();
        std::string failure;
        {
            OntologyDocument ontology;
            state.ResumeTiming();
            failure = InsertNoun(ontology.doc, u"zebra");
            state.PauseTiming();
        }
        if (failure.empty())
            failure = EveryProjectBesideNouns(nouns + 1);
        state.ResumeTiming();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}

BENCHMARK(BM_StartWalkOverTwentyProjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWalkOverTwentyProjectsOneInsertionTaken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWalkOverTwentyProjectsOfAnEarlierVersion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartTwentyProjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartTwentyProjectsOneInsertionTaken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertConceptAcrossTwentyProjects)->Unit(benchmark::kMillisecond);

}  // namespace
