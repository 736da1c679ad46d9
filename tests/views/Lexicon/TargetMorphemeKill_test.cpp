// A grammatical morpheme renamed from the target lexicon view in every rule
// that inserts it, while the program may be killed at any moment: afterwards
// the project holds the old word in every one of those rules or the new
// word in every one, never some of each. The rename runs in a child process
// (this test executable run again, in a program folder of its own that it
// names in a file) that kills itself at a chosen change of a row or commit
// of the project's database.
#include "tests/support/KilledChild.h"
#include "tests/views/Lexicon/TargetViewFixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr const char* KillAtVariable = "ZARN_TEST_MORPHEME_KILL_AT";
constexpr const char* ReportVariable = "ZARN_TEST_MORPHEME_REPORT";
const char* const ChildName = "TargetMorphemeKill.EveryRuleKeepsTheOldWordOrEveryRuleHasTheNew";
constexpr int ArticleRules = 6;  // besides the demo's "the before a definite common noun"

long Events = 0;
long KillAt = 0;

void CountEvent()
{
    if (++Events == KillAt)
        ::raise(SIGKILL);
}
void OnRowChange(void*, int, const char*, const char*, sqlite3_int64) { CountEvent(); }
int OnCommit(void*)
{
    CountEvent();
    return 0;
}

// How many of the project's spellout rules hold the word as their morpheme.
int RulesWithMorpheme(const std::string& project, const char* word)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(project.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM Rules_Spellout WHERE Morpheme = ?1 AND Parsing = 'r-1A'", -1,
                &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, word, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the rename in a child; its wait status. The child writes its
// program folder, and at the end the number of changes, into `report`.
int RunChild(long killAt, const std::string& report, const std::string& log)
{
    return killed_child::Run(ChildName, KillAtVariable, killAt, ReportVariable, report, log);
}

class TargetMorphemeKill : public TargetViewTest {};

}  // namespace

// The child's half (the parent's below): the demo project with more rules
// that insert "the" under the article label, then "the" renamed "teh" from
// the label's list, counting (and at KillAt dying at) the project's changes.
TEST_F(TargetMorphemeKill, EveryRuleKeepsTheOldWordOrEveryRuleHasTheNew)
{
    if (!std::getenv(KillAtVariable))
        GTEST_SKIP() << "run by the test below";
    KillAt = std::atol(std::getenv(KillAtVariable));
    const std::string report = std::getenv(ReportVariable);
    std::ofstream(report) << m_folder.Path().ToUtf8() << "\n";
    {
        auto project = Reloaded();
        for (int k = 1; k <= ArticleRules; ++k)
            ASSERT_TRUE(project->SaveSpelloutRule(-1, 1, u"Articles " + CString::FromUtf8(std::to_string(k)), 0,
                u"the again", 4, CString(), u"Current entry", u"the", u"r-1A", CString(), FALSE, CString(), CString(),
                CString(), CString(), CString(), CString(), CString(), CString(), 1, TRUE));
    }
    CTargetView* view = OpenLexicon();
    ASSERT_NE(view, nullptr);
    auto* combo = static_cast<CComboBox*>(view->GetDlgItem(IDC_TG_CATEGORY));
    const int list = combo->FindStringExact(-1, u"Noun - r-1A");
    ASSERT_GE(list, 8);
    CTestScript::Select(*view, IDC_TG_CATEGORY, list);
    CDataGrid& grid = GridOf(*view);
    long row = -1;
    for (long r = 0; r < grid.GetRowCount(); ++r)
        if (grid.GetCellValue(r, 0) == u"the")
            row = r;
    ASSERT_GE(row, 0);
    AnswerPrompt(u"teh");
    m_script.AnswerMessageBox(IDOK);  // the numbers of rules and changes

    ASSERT_TRUE(m_doc->OpenDatabase(u"English"));
    sqlite3* handle = m_doc->CurrentDatabase->Connection().Handle();
    sqlite3_update_hook(handle, &OnRowChange, nullptr);
    sqlite3_commit_hook(handle, &OnCommit, nullptr);
    RightClick(grid, row, 0);
    sqlite3_update_hook(handle, nullptr, nullptr);
    sqlite3_commit_hook(handle, nullptr, nullptr);
    ASSERT_EQ(m_script.MessageTexts().size(), 1u);
    EXPECT_EQ(m_script.MessageTexts()[0].Find(u" Number of rules edited: 7 "), 0)
        << m_script.MessageTexts()[0].ToUtf8();
    const std::string project = m_folder.Path().ToUtf8() + "/English.mdb";
    EXPECT_EQ(RulesWithMorpheme(project, "teh"), ArticleRules + 1);
    std::ofstream(report, std::ios::app) << Events << "\n";
}

TEST(TargetMorphemeRename, AKillLeavesNoRuleWithTheOtherWord)
{
    if (std::getenv(KillAtVariable))
        return;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
        ("zarn-morpheme-kill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
    const std::string report = (scratch / "report").string();
    const std::string log = (scratch / "child.log").string();
    auto readReport = [&](std::string& folder, long& events) {
        std::ifstream in(report);
        std::getline(in, folder);
        events = 0;
        in >> events;
    };

    // The whole rename, to learn how many changes it makes.
    const int status = RunChild(0, report, log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the rename itself failed:\n" << Bytes(log);
    std::string folder;
    long events = 0;
    readReport(folder, events);
    ASSERT_GT(events, ArticleRules) << Bytes(log);

    // Kills at the first and last change and at every third between.
    std::vector<long> points;
    for (long at = 1; at < events; at += 3)
        points.push_back(at);
    points.push_back(events);
    for (const long at : points) {
        SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(events));
        const int killed = RunChild(at, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "not killed:\n" << Bytes(log);
        readReport(folder, events);
        const std::string project = folder + "/English.mdb";
        const int renamed = RulesWithMorpheme(project, "teh");
        const int kept = RulesWithMorpheme(project, "the");
        EXPECT_EQ(renamed + kept, ArticleRules + 1);
        EXPECT_TRUE(renamed == 0 || kept == 0) << renamed << " rules renamed, " << kept << " kept";
        std::filesystem::remove_all(folder);
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
