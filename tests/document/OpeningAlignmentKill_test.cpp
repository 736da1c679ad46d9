// An opening that moves a project to its lexicons' concepts (one that keeps
// other concepts, one of an earlier version brought forward by the log) is
// killed before each of its row changes and commits, or meets a failed write
// there: each database holds its old rows or its new ones, and after the
// next start every project stands beside its concepts, nothing that has a
// concept set aside.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "resources/ResourceIds.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

constexpr const char* AlignCase = "ZARN_TEST_ALIGN_CASE";
constexpr const char* AlignKillAt = "ZARN_TEST_ALIGN_KILL_AT";
constexpr const char* AlignReport = "ZARN_TEST_ALIGN_REPORT";
constexpr const char* AlignStartFolder = "ZARN_TEST_ALIGN_START_FOLDER";

// Both projects opened once, so that they keep the concepts as they stand.
void OpenBoth()
{
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        spanning_kill::OpenProject(doc, u"Aari");
    }
    CDaoDatabase::ReleaseAllConnections();
}

// The projects as they are now, kept aside to be put back later.
void CopyProjects(const std::string& dir, const char* tag)
{
    for (const std::string& project : spanning_kill::Projects())
        fs::copy_file(dir + "/" + project, dir + "/" + project + tag, fs::copy_options::overwrite_existing);
}
void PutBackProjects(const std::string& dir, const char* tag)
{
    for (const std::string& project : spanning_kill::Projects()) {
        fs::remove(dir + "/" + project + "-wal");
        fs::remove(dir + "/" + project + "-shm");
        fs::rename(dir + "/" + project + tag, dir + "/" + project);
    }
}

struct OpeningCase {
    const char* name;
    // Makes the demo folder (ZARN_HOME and the working folder) a project
    // whose concepts differ from its lexicon's.
    void (*prepare)(const std::string& dir);
    // Concepts with an empty mapping after the move, by root.
    std::vector<std::string> added;
    // Rows each project sets aside (their concept gone).
    int setAside;
};

const std::vector<OpeningCase>& Cases()
{
    static const std::vector<OpeningCase> cases{
        {"copied back from before a concept insertion and a sort",
         [](const std::string& dir) {
             OpenBoth();
             CopyProjects(dir, ".copy");
             spanning_kill::InsertNoun(u"wheat");
             // Two nouns change places, as a sort moves them.
             spanning_kill::Execute(dir + "/Ontology.mdb",
                                    "UPDATE Nouns SET ID = -ID WHERE ID IN (SELECT ID FROM Nouns ORDER BY ID LIMIT 2);"
                                    "UPDATE Nouns SET ID = (SELECT min(-ID) FROM Nouns WHERE ID < 0) + "
                                    "(SELECT max(-ID) FROM Nouns WHERE ID < 0) + ID WHERE ID < 0");
             PutBackProjects(dir, ".copy");
         },
         {"wheat"},
         0},
        {"a concept with a mapping gone from the ontology",
         [](const std::string& dir) {
             OpenBoth();
             spanning_kill::Execute(dir + "/Ontology.mdb",
                                    "DELETE FROM Nouns WHERE ID = (SELECT ID FROM Nouns ORDER BY ID LIMIT 1 OFFSET 2)");
         },
         {},
         1},
        // Famine removed earlier (its rows set aside), then the ontology
        // holds it again and the projects' own barley too.
        {"an own concept taken in and a row brought back",
         [](const std::string& dir) {
             spanning_kill::Execute(dir + "/Ontology.mdb", "DELETE FROM Nouns WHERE Roots='famine'");
             spanning_kill::OpenEveryProject();
             for (const std::string& project : spanning_kill::Projects())
                 spanning_kill::Execute(dir + "/" + project,
                                        "INSERT INTO Source_UsersNouns (Roots, [LN Gloss], Level, Mappings) VALUES "
                                        "('barley', 'cereal grain', 1, 'm-barley|cereal grain')");
             spanning_kill::Execute(dir + "/Ontology.mdb",
                                    "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (5, 'famine', 'severe shortage "
                                    "of food in a region'), (0, 'barley', 'cereal grain')");
         },
         {},
         0},
        {"of the earlier version, the log holding an insertion it lacks",
         [](const std::string& dir) {
             OpenBoth();
             CopyProjects(dir, ".copy");
             spanning_kill::InsertNoun(u"wheat");
             PutBackProjects(dir, ".copy");
             for (const std::string& project : spanning_kill::Projects())
                 spanning_kill::Execute(dir + "/" + project,
                                        "DROP TABLE IF EXISTS MappedConcepts; DROP TABLE IF EXISTS SetAsideMappings");
         },
         {"wheat"},
         0},
    };
    return cases;
}

// What the opening may change: the nouns, and of each project its noun
// mappings whole (under the project's name) and the concepts it keeps with
// the rows it set aside (under the name and " kept").
std::string Contents(const std::string& dir)
{
    std::string text = "==== Ontology.mdb\n" + spanning_kill::Nouns(dir);
    for (const std::string& project : spanning_kill::Projects()) {
        const std::string file = dir + "/" + project;
        text += "==== " + project + "\n" + killed_child::TableRows(file, "Noun_Mappings_English") + "\n";
        text += "==== " + project + " kept\n" +
                killed_child::Query(file, "SELECT MappingTable || ':' || coalesce(Concepts, '') || ':' || "
                                          "coalesce(Digest, '') FROM MappedConcepts ORDER BY ID") + "\n" +
                killed_child::Query(file, "SELECT 'aside ' || MappingTable || ':' || Roots || ':' || Gloss || ':' || "
                                          "Record FROM SetAsideMappings ORDER BY ID") + "\n" +
                killed_child::Query(file, "SELECT 'own ' || Roots || ':' || coalesce(Mappings, '') FROM "
                                          "Source_UsersNouns ORDER BY ID") + "\n";
    }
    return text;
}

// Each database of `now` as in `before` or in `after` ("" when so). A
// project of the earlier version takes the log's changes and keeps its
// concepts in one transaction: its rows and what it keeps are old or new
// together.
std::string MixedDatabases(const std::string& now, const std::string& before, const std::string& after)
{
    spanning_kill::Contents n = spanning_kill::Split(now), b = spanning_kill::Split(before),
                            a = spanning_kill::Split(after);
    std::string mixed;
    if (n.at("Ontology.mdb") != b.at("Ontology.mdb") && n.at("Ontology.mdb") != a.at("Ontology.mdb"))
        mixed += "Ontology.mdb holds a mix:\n" + n.at("Ontology.mdb");
    for (const std::string& project : spanning_kill::Projects()) {
        const std::string rows = n.at(project), kept = n.at(project + " kept");
        const bool old = rows == b.at(project) && kept == b.at(project + " kept");
        const bool made = rows == a.at(project) && kept == a.at(project + " kept");
        if (!old && !made)
            mixed += project + " holds a mix:\n" + rows.substr(0, 600) + kept.substr(0, 600);
    }
    return mixed;
}

// Where the projects do not stand beside their concepts, or set aside a row
// whose concept is there, or another number of rows than the case's.
std::string WrongAfterStart(const std::string& dir, const OpeningCase& c)
{
    std::string wrong = spanning_kill::MisplacedMappingsOf(dir, c.added, spanning_kill::Projects());
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    for (const std::string& project : spanning_kill::Projects()) {
        const std::string aside =
            killed_child::Query(dir + "/" + project, "SELECT Roots || '|' || Gloss FROM SetAsideMappings");
        const std::vector<std::string> rows =
            aside == "<cannot read>" ? std::vector<std::string>() : spanning_kill::Lines(aside);
        if (static_cast<int>(rows.size()) != c.setAside)
            wrong += project + " sets aside " + std::to_string(rows.size()) + " rows\n";
        for (const std::string& row : rows)
            if (std::find(nouns.begin(), nouns.end(), row) != nouns.end())
                wrong += project + " sets aside " + row + ", whose concept is there\n";
        const std::string own =
            killed_child::Query(dir + "/" + project, "SELECT Roots || '|' || [LN Gloss] FROM Source_UsersNouns");
        for (const std::string& row : spanning_kill::Lines(own))
            if (std::find(nouns.begin(), nouns.end(), row) != nouns.end())
                wrong += project + " keeps its own " + row + " beside the ontology's\n";
    }
    return wrong;
}

// The projects whose set-aside sentence is said, one a line for each time.
std::string SetAsideSaidFor(const std::vector<CString>& said)
{
    std::string named;
    for (const CString& text : said)
        for (const std::string& project : spanning_kill::Projects())
            if (text.Find(CString::FromUtf8(project) + u":") == 0 &&
                text.Find(u"has been removed from the Nouns in the new ontology") >= 0)
                named += project + "\n";
    return named;
}

// The most times one project's sentence is said.
int TimesSetAsideIsSaid(const std::vector<CString>& said)
{
    const std::vector<std::string> named = spanning_kill::Lines(SetAsideSaidFor(said));
    int most = 0;
    for (const std::string& project : spanning_kill::Projects())
        most = std::max(most, static_cast<int>(std::count(named.begin(), named.end(), project)));
    return most;
}

// The project last worked in, as the program keeps it.
void LastWorkedIn(const CString& language)
{
    {
        CTestScript script;
        CQM1Doc writer;
        writer.WriteCurrentLanguage(language);
    }
    CDaoDatabase::ReleaseAllConnections();
}

// The program started on a folder as a person starts it: the launch
// dialog's OK opens the project last worked in; a launch that refuses it
// offers the dialog again, where the person leaves. Whether that project
// opened (showing each concept with its own mapping), and what was said.
std::vector<CString> Launch(const std::string& dir, const OpeningCase& c, const CString& language, bool& opened)
{
    ::setenv("ZARN_HOME", dir.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(dir));
    std::vector<CString> said;
    {
        CTestScript script;
        script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDOK); });
        script.OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY,
                        [](CDialog& dlg) { CTestScript::Click(dlg, IDC_EXIT_PROGRAM); });
        CCollectedMessages batch;
        const std::unique_ptr<CQM1Doc> doc(CQM1Doc::CreateDocument());
        opened = !doc->QuitRequested && doc->CurrentLanguage == language;
        if (opened)
            spanning_kill::ExpectOwnMappings(*doc, c.added.empty() ? std::string() : c.added.front());
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

// The next start on Aari, then one on English: each opens with its own
// mappings, each project's set-aside sentence said once at most. What they
// said.
std::vector<CString> NextStarts(const std::string& dir, const OpeningCase& c)
{
    SCOPED_TRACE("the next start");
    std::vector<CString> said;
    for (const char16_t* language : {u"Aari", u"English"}) {
        ::setenv("ZARN_HOME", dir.c_str(), 1);
        SetCurrentDirectory(CString::FromUtf8(dir));
        LastWorkedIn(language);
        bool opened = false;
        const std::vector<CString> more = Launch(dir, c, language, opened);
        EXPECT_TRUE(opened) << CString(language).ToUtf8() << (more.empty() ? "" : ": " + more[0].ToUtf8());
        said.insert(said.end(), more.begin(), more.end());
    }
    EXPECT_LE(TimesSetAsideIsSaid(said), 1);
    for (const std::string& project : spanning_kill::Projects())
        EXPECT_LE(std::count_if(said.begin(), said.end(),
                                [&](const CString& text) {
                                    return text.Find(CString::FromUtf8(project) + u":") == 0 &&
                                           text.Find(u"is in the Nouns again") >= 0;
                                }),
                  1)
            << project;
    return said;
}

// The case's demo folder made the program folder (ZARN_HOME and the working
// folder), English the project last worked in; its path.
std::string MakeCaseFolder(const CTestProgramFolder& folder, const OpeningCase& c)
{
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    ::setenv("ZARN_HOME", dir.c_str(), 1);
    SetCurrentDirectory(folder.Path());
    c.prepare(dir);
    LastWorkedIn(u"English");
    return dir;
}

// The program folder (ZARN_HOME and the working folder) put back when it
// goes, for a test that makes folders of its own the program folder.
class KeptProgramFolder {
public:
    KeptProgramFolder() : m_folder(AfxGetCurrentDirectory())
    {
        const char* home = std::getenv("ZARN_HOME");
        m_home = home ? home : "";
    }
    ~KeptProgramFolder()
    {
        ::setenv("ZARN_HOME", m_home.c_str(), 1);
        SetCurrentDirectory(m_folder);
    }
    KeptProgramFolder(const KeptProgramFolder&) = delete;
    KeptProgramFolder& operator=(const KeptProgramFolder&) = delete;

private:
    std::string m_home;
    CString m_folder;
};

const OpeningCase& ChildCase() { return Cases().at(static_cast<std::size_t>(std::atoi(std::getenv(AlignCase)))); }

}  // namespace

// The child's half: the case's folder made, then the program started on
// English, watched.
TEST(OpeningAlignmentKill, KilledChild)
{
    if (!std::getenv(AlignKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    const std::string dir = MakeCaseFolder(folder, ChildCase());
    bool opened = false;
    std::vector<CString> said;
    killed_child::RunWatchedEverywhere(AlignKillAt, AlignReport, dir, Contents,
                                       [&] { said = Launch(dir, ChildCase(), u"English", opened); });
    EXPECT_TRUE(opened);
    EXPECT_LE(TimesSetAsideIsSaid(said), 1);
}

// The next start on the folder a killed child left.
TEST(OpeningAlignmentKill, NextStartChild)
{
    const char* left = std::getenv(AlignStartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    // The projects it named as setting rows aside, for the test below.
    std::ofstream(std::string(left) + ".said") << SetAsideSaidFor(NextStarts(left, ChildCase()));
}

// Each case a test of its own, so that each stays short.
class OpeningAlignmentKillOf : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OpeningAlignmentKillOf, AKillAtAnyEventLeavesOldOrNewAndTheNextStartBesideItsConcepts)
{
    if (std::getenv(AlignKillAt) || std::getenv(AlignStartFolder))
        return;
    {
        const std::size_t k = GetParam();
        const OpeningCase& c = Cases()[k];
        SCOPED_TRACE(c.name);
        ::setenv(AlignCase, std::to_string(k).c_str(), 1);
        killed_child::ExpectCompletedLater(
            "OpeningAlignmentKill.KilledChild", AlignKillAt, AlignReport, "OpeningAlignmentKill.NextStartChild",
            AlignStartFolder, 1L << 30, Contents,
            [&](const killed_child::WholeChange& whole, const std::string& folder, const std::string& left) {
                EXPECT_EQ(MixedDatabases(left, whole.before, whole.after), "");
                EXPECT_EQ(WrongAfterStart(folder, c), "");
                // A project that set its rows aside before the kill is not
                // named for them again.
                const std::vector<std::string> named = spanning_kill::Lines(killed_child::Bytes(folder + ".said"));
                fs::remove(folder + ".said");
                const spanning_kill::Contents kept = spanning_kill::Split(left);
                for (const std::string& project : spanning_kill::Projects()) {
                    const std::string& rows = kept.at(project + " kept");
                    const bool asideAlready = rows.rfind("aside ", 0) == 0 || rows.find("\naside ") != std::string::npos;
                    EXPECT_LE(std::count(named.begin(), named.end(), project), asideAlready ? 0 : 1) << project;
                }
            });
        ::unsetenv(AlignCase);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningAlignmentKillOf, ::testing::Range<std::size_t>(0, Cases().size()));

// A write or commit of the opening refused, each in turn: nothing is
// damaged, the project opens beside its concepts or is refused with a word,
// and the next start stands beside its concepts.
class OpeningAlignmentFailedWriteOf : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OpeningAlignmentFailedWriteOf, EachWriteRefusedInTurnLeavesOldOrNewAndIsMadeGoodLater)
{
    const KeptProgramFolder programFolder;
    {
        const OpeningCase& c = Cases()[GetParam()];
        SCOPED_TRACE(c.name);
        std::string before, after;
        // The first run meets no failure: what the whole opening leaves.
        for (long failAt = 0;; ++failAt) {
            SCOPED_TRACE("write " + std::to_string(failAt) + " refused");
            CTestProgramFolder folder;
            const std::string dir = MakeCaseFolder(folder, c);
            if (before.empty())
                before = Contents(dir);
            std::vector<CString> said;
            bool opened = false, failed = false;
            {
                failed_write::EveryConnection writes(failAt);
                try {
                    said = Launch(dir, c, u"English", opened);
                } catch (const CDaoException& e) {
                    ADD_FAILURE() << "the engine's error left the opening: "
                                  << e.m_pErrorInfo->m_strDescription.ToUtf8();
                }
                failed = writes.Failed();
            }
            CDaoDatabase::ReleaseAllConnections();
            const std::string now = Contents(dir);
            if (failAt == 0)
                after = now;
            if (!failed) {
                EXPECT_EQ(now, after);
                EXPECT_TRUE(opened);
                EXPECT_LE(TimesSetAsideIsSaid(said), 1);
            } else {
                EXPECT_TRUE(opened || !said.empty()) << "refused without a word";
                EXPECT_EQ(MixedDatabases(now, before, after), "");
            }
            NextStarts(dir, c);
            EXPECT_EQ(WrongAfterStart(dir, c), "");
            if (failAt > 0 && !failed)
                break;
            if (failAt > 5000) {
                ADD_FAILURE() << "the opening never ends its writes";
                break;
            }
        }
        EXPECT_NE(before, after);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningAlignmentFailedWriteOf, ::testing::Range<std::size_t>(0, Cases().size()));

// A project whose mappings refuse every write (a locked table, a file
// another program holds) is not opened beside other concepts: refused with a
// word, its rows as they were; once it takes writes again, the next start
// moves it.
TEST(OpeningAlignmentFailedWrite, AProjectWhoseMappingsRefuseIsNotOpenedBesideOtherConcepts)
{
    const KeptProgramFolder programFolder;
    for (const OpeningCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        CTestProgramFolder folder;
        const std::string dir = MakeCaseFolder(folder, c);
        const CString english = CString::FromUtf8(dir + "/English.mdb");
        RefuseChangesOf(english, u"Noun_Mappings_English");
        const std::string before = spanning_kill::NounMappings(dir, "English.mdb");
        bool opened = false;
        const std::vector<CString> said = Launch(dir, c, u"English", opened);
        EXPECT_FALSE(opened);
        EXPECT_FALSE(said.empty()) << "refused without a word";
        EXPECT_EQ(spanning_kill::NounMappings(dir, "English.mdb"), before);
        AllowChangesOf(english, u"Noun_Mappings_English");
        NextStarts(dir, c);
        EXPECT_EQ(WrongAfterStart(dir, c), "");
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
