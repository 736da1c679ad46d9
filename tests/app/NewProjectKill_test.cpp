// A new project made from the Select a Target Language view while the
// program may be killed at any change of a row or commit: afterwards the
// program folder holds no new project the program would list and open, or
// the new project with its whole set-up (its ontology version and audience,
// the theta grid rules of its events and attributes, its complex concept
// rules).
#include "app/SelectTargetLanguage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/NewTLName.h"
#include "app/OpenerRegistrations.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "tests/support/CountedCommits.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/Shards.h"
#include "views/SourceAndTarget/SourceAndTargetView.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

constexpr const char* KillAt = "ZARN_TEST_NEW_PROJECT_KILL_AT";
constexpr const char* Report = "ZARN_TEST_NEW_PROJECT_REPORT";

namespace fs = std::filesystem;

// The projects the program would list, and the set-up of the new one.
std::string ProjectsAndSetUp(const std::string& folder)
{
    std::string listed;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".mdb" ||
            !CSelectSyntacticCategoryDlg::IsLanguageFileName(CString::FromUtf8(name)) ||
            killed_child::Query(entry.path().string(), "SELECT count(*) FROM Properties") == "<cannot read>")
            continue;
        listed += name + "\n";
    }
    std::string state = "listed:\n" + listed;
    if (listed.find("Kala.mdb") == std::string::npos)
        return state;
    const std::string kala = folder + "/Kala.mdb";
    return state + killed_child::Query(kala, "SELECT Version FROM OntologyVersion") +
        killed_child::Query(kala, "SELECT CurrentAudience FROM Properties") +
        killed_child::Query(kala, "SELECT SyntacticCategory || '/' || Status || '/' || RulesName "
                                  "FROM Rules_ThetaGridAdjustments ORDER BY ID") +
        killed_child::Query(kala, "SELECT GroupName || '/' || GrammarTopics || '/' || Status "
                                  "FROM Rules_ComplexConcepts ORDER BY ID");
}

class NewProjectKill : public MainViewTest {
protected:
    void TearDown() override
    {
        CSelectTargetLanguage::BuildThetaGridRules = nullptr;
        MainViewTest::TearDown();
    }
};

}  // namespace

// The child's half (the parent's below): "Kala" made as a person makes it,
// the font dialog cancelled and the alphabet question answered No.
TEST_F(NewProjectKill, KilledChild)
{
    if (!std::getenv(KillAt))
        GTEST_SKIP() << "run by the test below";
    RegisterOpenerWindows();
    auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
    ASSERT_NE(view, nullptr);
    m_script.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
        CTestScript::SetText(dlg, IDC_NEW_TL_NAME, u"Kala");
        CTestScript::Click(dlg, IDOK);
    });
    m_script.CancelFontDialog();
    m_script.AnswerMessageBox(u"Does your language have an alphabet?", IDNO);
    killed_child::RunWatchedEverywhere(KillAt, Report, m_folder.Path().ToUtf8(), &ProjectsAndSetUp, [&] {
        CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
    });
    EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
}

TEST(NewProjectKills, AKillLeavesNoNewProjectOrTheWholeOne)
{
    if (std::getenv(KillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("NewProjectKill.KilledChild", KillAt, Report, 16, &ProjectsAndSetUp);
    EXPECT_EQ(whole.before, "listed:\nEnglish.mdb\n");
    EXPECT_NE(whole.after.find("Theta Grid Adjustment"), std::string::npos) << whole.after.substr(0, 300);
    EXPECT_NE(whole.after.find("1Afamine"), std::string::npos) << whole.after.substr(0, 300);
}

// The person of a failed-write run, who cannot know whether the set-up
// fails: the font dialog cancelled, No to the alphabet question, OK to any
// other box, each box noted with the frame's title as it stands then.
class SetUpPerson : public CTestScript {
public:
    CWnd* frame = nullptr;
    std::vector<CString> shown;
    std::vector<CString> titles;
    BOOL ChooseFont(LOGFONT&) override { return FALSE; }
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        shown.push_back(text);
        CString title;
        if (frame)
            frame->GetWindowText(title);
        titles.push_back(title);
        return text == u"Does your language have an alphabet?" ? IDNO : IDOK;
    }
};

// The sentence of a new language not made: the engine's reason with the new
// language's file, or its log not kept in its file.
bool SaysWhyNotMade(const CString& text)
{
    const CString lead = u"The database of the new language could not be made: ";
    const CString ending = u" (Kala.mdb).";
    if (text.Find(lead) != 0)
        return false;
    if (text.Find(u"what was written into it could not all be kept in its file (") == lead.GetLength())
        return text.Right(38) == u").  Please add the new language again.";
    return text.GetLength() > lead.GetLength() + ending.GetLength() && text.Right(ending.GetLength()) == ending;
}

// A write failing, in turn, at each write and commit of Add New Language
// (the set-up of the new file and the opening of the project made), as a
// refusal of the engine and as a full disk under it: either
// no new project (no file of it, none of its side files, not listed, the
// project open before still open, and the person told why), or the whole
// one, never one with some of its set-up missing. The points are spread
// over the suite's shards.
TEST_F(NewProjectKill, AFailedWriteLeavesNoNewProjectOrTheWholeOne)
{
    RegisterOpenerWindows();
    const std::string folder = m_folder.Path().ToUtf8();
    // The engine refusing the failAt-th row change or commit, or (onDisk)
    // the disk filling at the failAt-th write of a file; with failAt 0
    // nothing fails and `counted` gets the number of points.
    bool onDisk = false;
    std::vector<CString> titles;
    const auto run = [&](long failAt, std::vector<CString>& shown, long* commits = nullptr, long* counted = nullptr) {
        CloseFrame();
        auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
        EXPECT_NE(view, nullptr);
        if (!view)
            return false;
        SetUpPerson person;
        person.frame = m_frame;
        person.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, u"Kala");
            CTestScript::Click(dlg, IDOK);
        });
        // Commits are counted on a run that fails nothing (one hook a
        // connection).
        std::optional<counted_commits::EveryConnection> committed;
        std::optional<failed_write::EveryConnection> failing;
        std::optional<failed_write::DiskFull> disk;
        if (commits) {
            committed.emplace();
        } else if (onDisk) {
            m_doc->CloseDatabase();
            CDaoDatabase::ReleaseAllConnections();
            disk.emplace(failAt, false, 2);
        } else {
            failing.emplace(failAt);
        }
        CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        if (commits)
            *commits = committed->Commits();
        if (counted)
            *counted = failing ? failing->Events() : disk ? disk->Writes() : 0;
        shown = person.shown;
        titles = person.titles;
        return (failing && failing->Failed()) || (disk && disk->Failed());
    };
    std::vector<CString> shown;
    long commits = 0;
    ASSERT_FALSE(run(0, shown, &commits));
    // The set-up is one change; the opening of the project made writes its
    // alphabet setting (No to the question) apart.
    EXPECT_EQ(commits, 2);
    const std::string whole = ProjectsAndSetUp(folder);
    ASSERT_NE(whole.find("Kala.mdb"), std::string::npos);
    EXPECT_EQ(killed_child::Query(folder + "/Kala.mdb", "SELECT count(*) FROM Rules_ThetaGridAdjustments"), "13\n");
    const auto removeKala = [&] {
        CDaoDatabase::ReleaseAllConnections();
        for (const char* file : {"Kala.mdb", "Kala.mdb-wal", "Kala.mdb-shm"})
            fs::remove(fs::path(folder) / file);
    };
    const test_shards::Shard shard = test_shards::ThisShard();
    for (const bool disk : {false, true}) {
        onDisk = disk;
        long total = 0;
        removeKala();
        ASSERT_FALSE(run(0, shown, nullptr, &total));
        EXPECT_GT(total, 20);
        // This shard's points, then the one past the last, which fails nothing.
        for (long failAt = 1; failAt <= total + 1; ++failAt) {
            if (failAt <= total && !shard.Has(failAt))
                continue;
            removeKala();
            SCOPED_TRACE((disk ? "the file's write " : "the write or commit ") + std::to_string(failAt) + " of " +
                         std::to_string(total) + " fails");
            if (!run(failAt, shown)) {
                EXPECT_EQ(failAt, total + 1);
                break;
            }
            EXPECT_LE(failAt, total);
            const std::string now = ProjectsAndSetUp(folder);
            if (now == whole)
                continue;
            // No new project at all, and the person told so.
            EXPECT_EQ(now, "listed:\nEnglish.mdb\n");
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().filename().string().find("Kala"), std::string::npos) << entry.path();
            EXPECT_EQ(m_doc->CurrentLanguage, u"English");
            auto* view = dynamic_cast<CSelectTargetLanguage*>(m_frame->GetActiveView());
            ASSERT_NE(view, nullptr);
            for (int i = 0; i < view->LanguageList.GetCount(); ++i) {
                CString entry;
                view->LanguageList.GetLBText(i, entry);
                EXPECT_NE(entry, u"Kala");
            }
            ASSERT_FALSE(shown.empty());
            EXPECT_TRUE(SaysWhyNotMade(shown.back())) << shown.back().ToUtf8();
            EXPECT_EQ(titles.back().Find(u"English"), 0) << titles.back().ToUtf8();
        }
    }
}

class NewLanguageNotMade : public MainViewTest {};

// Add New Language with the disk full from its first write on, or the
// engine refusing its first write: the one box names the new language's
// file and the reason the engine gave (never another project of the
// folder), and the frame's title keeps the open project while it stands.
TEST_F(NewLanguageNotMade, TheBoxNamesTheNewFileAndTheReasonUnderTheOpenProjectsTitle)
{
    m_folder.CopyBuilt("Analyzer.mdb");
    RegisterOpenerWindows();
    for (const bool onDisk : {true, false}) {
        SCOPED_TRACE(onDisk ? "the disk full" : "a write refused");
        CloseFrame();
        auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
        ASSERT_NE(view, nullptr);
        CString before;
        m_frame->GetWindowText(before);
        SetUpPerson person;
        person.frame = m_frame;
        person.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, u"Kala");
            CTestScript::Click(dlg, IDOK);
        });
        std::optional<failed_write::EveryConnection> refused;
        std::optional<failed_write::DiskFull> full;
        if (onDisk) {
            m_doc->CloseDatabase();
            CDaoDatabase::ReleaseAllConnections();
            full.emplace(1, true);
        } else {
            refused.emplace(1);
        }
        CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
        QApplication::processEvents();
        full.reset();
        refused.reset();
        ASSERT_EQ(person.shown.size(), 1u);
        // The disk is full already for the copy of "Sample.mdb".
        EXPECT_EQ(person.shown[0],
            CString(u"The database of the new language could not be made: ") +
                (onDisk ? u"\"Sample.mdb\" could not be copied to \"Kala.mdb\": " : u"") +
                u"database or disk is full (Kala.mdb).");
        EXPECT_EQ(person.titles[0], before);
        EXPECT_EQ(before.Find(u"English"), 0) << before.ToUtf8();
        EXPECT_FALSE(fs::exists(fs::path(m_folder.Path().ToUtf8()) / "Kala.mdb"));
    }
}

// Add New Language on a disk nearly full, at each write in turn: from there
// on no write goes through and a database not yet open cannot be read. One
// box says why the new language was not made (never a box a read), the
// project open before stays open under its title, and its concept grid and
// stems show what its files hold; or the language is made and open, and
// what its first settings met is said once.
class NewLanguageNearlyFull : public MainViewTest {};

TEST_F(NewLanguageNearlyFull, AtAnyWriteOneBoxSaysWhyAndTheOpenProjectStaysWhole)
{
    // Another project of the folder, which nothing here touches.
    m_folder.CopyBuilt("English.mdb", "Mira.mdb");
    RegisterOpenerWindows();
    const std::string dir = m_folder.Path().ToUtf8();
    const std::string stored = killed_child::Query(dir + "/Ontology.mdb", "SELECT count(*) FROM Nouns") +
                               killed_child::Query(dir + "/English.mdb", "SELECT count(*) FROM Nouns");
    // This shard's points, each until one is past the last write.
    const test_shards::Shard shard = test_shards::ThisShard();
    long failAt = shard.First();
    for (;; failAt = shard.Next(failAt)) {
        SCOPED_TRACE("the disk full from write " + std::to_string(failAt));
        CloseFrame();
        auto* view = dynamic_cast<CSelectTargetLanguage*>(OpenWithCommand(ID_SELECT_TARGET_LANGUAGE));
        ASSERT_NE(view, nullptr);
        SetUpPerson person;
        person.frame = m_frame;
        person.OnDialogOnce<CNewTLName>([](CNewTLName& dlg) {
            CTestScript::SetText(dlg, IDC_NEW_TL_NAME, u"Kala");
            CTestScript::Click(dlg, IDOK);
        });
        m_doc->CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
        bool failed = false;
        std::string shown;
        {
            failed_write::DiskFull full(failed_write::NearlyFull{}, failAt);
            CTestScript::Click(*view, IDC_TL_ADD_NEW_LANGUAGE);
            QApplication::processEvents();
            failed = full.Failed();
            // What the person finds in the ontology's nouns, the disk still full.
            if (failed) {
                m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_ONTOLOGY_NOUNS), 0), 0);
                QApplication::processEvents();
                if (auto* grid = dynamic_cast<CSourceAndTargetView*>(m_frame->GetActiveView()))
                    shown = std::to_string(grid->GetConceptRowCount()) + "\n" +
                            std::to_string(grid->GetStemRowCount()) + "\n";
            }
        }
        if (!failed)
            break;
        for (const CString& text : person.shown)
            EXPECT_EQ(text.Find(u"Mira"), -1) << text.ToUtf8();
        if (fs::exists(fs::path(dir) / "Kala.mdb")) {
            // Made whole before the disk filled: it is open, beside every
            // concept, and what its first settings met is said once.
            EXPECT_EQ(m_doc->CurrentLanguage, u"Kala");
            EXPECT_EQ(shown, killed_child::Query(dir + "/Ontology.mdb", "SELECT count(*) FROM Nouns") + "0\n");
            std::vector<CString> said = person.shown;
            said.erase(std::remove(said.begin(), said.end(), CString(u"Does your language have an alphabet?")),
                       said.end());
            EXPECT_LE(said.size(), 1u) << ::testing::PrintToString(said);
            for (const CString& text : said)
                EXPECT_NE(text.Find(u" (Kala.mdb)"), -1) << text.ToUtf8();
            m_doc->WriteCurrentLanguage(u"English");
            CDaoDatabase::ReleaseAllConnections();
            for (const char* side : {"", "-wal", "-shm"})
                fs::remove(fs::path(dir) / (std::string("Kala.mdb") + side));
            continue;
        }
        ASSERT_EQ(person.shown.size(), 1u) << ::testing::PrintToString(person.shown);
        EXPECT_TRUE(SaysWhyNotMade(person.shown[0])) << person.shown[0].ToUtf8();
        EXPECT_EQ(person.titles[0].Find(u"English"), 0) << person.titles[0].ToUtf8();
        EXPECT_EQ(m_doc->CurrentLanguage, u"English");
        EXPECT_EQ(shown, stored);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_GT(failAt, 100);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
