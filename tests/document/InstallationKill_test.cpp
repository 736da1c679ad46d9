// A start that installs a new ontology (a concept added, one removed, one
// respelled, the project's own concept taken in, a concept it kept aside
// back), killed or meeting a failed write at each of its writes and
// commits: every database holds its old rows or its new ones, no project
// moves before the new ontology is in place, and after the next start every
// project, those away at the installation too, stands beside the new
// concepts at their version with nothing lost.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Shards.h"

namespace {
namespace ZARN_UNITY_ID {

namespace fs = std::filesystem;

constexpr const char* KillAt = "ZARN_TEST_INSTALLATION_KILL_AT";
constexpr const char* Report = "ZARN_TEST_INSTALLATION_REPORT";
constexpr const char* StartFolder = "ZARN_TEST_INSTALLATION_START_FOLDER";

const char* const Famine = "famine|severe shortage of food in a region";
const char* const Orpah = "Orpah|Moabite wife of Chilion";

// A release as Ontology.new delivers it: the installed ontology changed by
// `change`, at version 2.0.
struct Release {
    const char* name;
    const char* change;
    // The root of a concept new to every project ("" when none).
    const char* added;
    // How many of the projects' concepts it takes away (their rows kept
    // aside, which a project's opening says).
    std::size_t removed;
};

// The first release removes, respells and takes in an own concept at once
// (every event of each is swept there); the second adds one.
const std::vector<Release>& Releases()
{
    static const std::vector<Release> releases{
        {"famine removed, Orpah spelt Orpa, English's own barley and its wheat kept aside taken in",
         "DELETE FROM Nouns WHERE Roots = 'famine'; UPDATE Nouns SET Roots = 'Orpa' WHERE Roots = 'Orpah'; "
         "INSERT INTO Nouns (Roots, [LN Gloss]) VALUES ('barley', 'cereal grain'), ('wheat', 'a cereal')",
         "", 2},
        {"a concept added before the eleventh",
         "UPDATE Nouns SET ID = ID + 100000 WHERE ID >= (SELECT ID FROM Nouns ORDER BY ID LIMIT 1 OFFSET 10); "
         "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES ((SELECT min(ID) FROM Nouns WHERE ID >= 100000) - 100000, "
         "'millet', 'a small grain')",
         "millet", 0},
    };
    return releases;
}

// The release a child delivers, as its parent names it (the first unless
// named).
constexpr const char* ReleaseVariable = "ZARN_TEST_INSTALLATION_RELEASE";

const Release& ChildRelease()
{
    const char* named = std::getenv(ReleaseVariable);
    return Releases().at(named ? static_cast<std::size_t>(std::atoi(named)) : 0);
}

// English with an own concept and a mapping it kept aside, and the release
// delivered.
void Prepare(const std::string& dir, const Release& release)
{
    spanning_kill::Execute(dir + "/English.mdb",
                           "INSERT INTO Source_UsersNouns (Roots, [LN Gloss], Mappings) VALUES "
                           "('barley', 'cereal grain', 'm-barley own'); "
                           "CREATE TABLE IF NOT EXISTS SetAsideMappings (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "MappingTable VARCHAR(64), Roots VARCHAR(255), Gloss VARCHAR(255), Repeat INTEGER, "
                           "Record LONGTEXT); INSERT INTO SetAsideMappings (MappingTable, Roots, Gloss, Repeat, Record) "
                           "VALUES ('Noun_Mappings_English', 'wheat', 'a cereal', 0, 'm-wheat~!~~!~~!~0~!~~!~~!~~!~')");
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new", fs::copy_options::overwrite_existing);
    spanning_kill::Execute(dir + "/Ontology.new", ("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS "
                                                   "PendingChanges; " +
                                                   std::string(release.change) +
                                                   "; UPDATE OntologyVersion SET Version = '2.0'")
                                                      .c_str());
}

// A project of the earlier version in a folder of its own while the start
// installs, opened by its path at the next start.
const char* const ProjectElsewhere = "elsewhere/Bari.mdb";

std::vector<std::string> ProjectsIn(const std::string& folder)
{
    std::vector<std::string> projects = spanning_kill::Projects();
    if (fs::exists(folder + "/" + ProjectElsewhere))
        projects.push_back(ProjectElsewhere);
    return projects;
}

std::string ProjectContents(const std::string& file)
{
    const std::string aside = killed_child::Query(file, "SELECT Roots || '|' || Gloss || '|' || Record FROM "
                                                        "SetAsideMappings ORDER BY ID");
    return killed_child::Query(file, "SELECT Version FROM OntologyVersion") +
           killed_child::Query(file, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID") +
           "aside:\n" + (aside == "<cannot read>" ? std::string() : aside) + "own:\n" +
           killed_child::Query(file, "SELECT Roots || '|' || coalesce(Mappings, '') FROM Source_UsersNouns");
}

spanning_kill::Contents Contents(const std::string& folder)
{
    spanning_kill::Contents contents{
        {"Ontology.mdb", spanning_kill::Nouns(folder) +
                             killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion")}};
    for (const std::string& project : ProjectsIn(folder))
        contents[project] = ProjectContents(folder + "/" + project);
    return contents;
}

// What is wrong after the next start of the release ("" when nothing), in
// these projects.
std::string WrongAfterStart(const std::string& folder, const Release& release,
                            const std::vector<std::string>& projects)
{
    std::string wrong;
    if (fs::exists(folder + "/Ontology.new"))
        wrong += "Ontology.new is still there\n";
    if (killed_child::Query(folder + "/Ontology.mdb", "SELECT Version FROM OntologyVersion") != "2.0\n")
        wrong += "the new ontology is not installed\n";
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(folder));
    for (const std::string& project : projects) {
        const std::string file = folder + "/" + project;
        const std::string all = ProjectContents(file);
        if (all.substr(0, 4) != "2.0\n")
            wrong += project + " does not follow the new version\n";
        const std::vector<std::string> mappings = spanning_kill::Lines(spanning_kill::NounMappings(folder, project));
        if (mappings.size() != nouns.size())
            wrong += project + " has " + std::to_string(mappings.size()) + " rows\n";
        for (std::size_t k = 0; k < nouns.size() && k < mappings.size(); ++k) {
            const std::string& noun = nouns[k];
            std::string expected = spanning_kill::Label(noun);
            if (*release.added && noun.rfind(std::string(release.added) + "|", 0) == 0)
                expected = "";
            else if (noun.rfind("barley|", 0) == 0)
                // A project that could not move at the installation is moved
                // at its opening, which leaves its own concept its own.
                expected = project == "English.mdb" && (mappings[k] == "m-barley own" ||
                                                         all.find("own:\nbarley|m-barley own") == std::string::npos)
                               ? "m-barley own"
                               : "";
            else if (noun.rfind("Orpa|", 0) == 0)
                expected = mappings[k].empty() ? "" : spanning_kill::Label(Orpah);
            else if (noun.rfind("wheat|", 0) == 0)
                expected = mappings[k] == "m-wheat" ? "m-wheat" : "";
            if (mappings[k] != expected)
                wrong += project + " row " + std::to_string(k) + " (" + noun + "): " + mappings[k] + "\n";
        }
        // Nothing lost: what no concept takes is kept aside.
        for (const char* gone : {Famine, Orpah})
            if (all.find(spanning_kill::Label(gone)) == std::string::npos)
                wrong += project + " lost the mapping of " + gone + "\n";
        if (project == "English.mdb" && all.find("m-wheat") == std::string::npos)
            wrong += "English lost the mapping of wheat\n";
    }
    return wrong;
}

// The installation as the start makes it when it meets Ontology.new, every
// question answered as a person agrees.
void Install()
{
    CCollectedMessages batch;
    CQM1Doc doc;
    doc.CheckForNewOntology(TRUE);
}

// The start that meets the new ontology, every question answered as a
// person agrees.
std::vector<CString> StartOnEnglish(const std::string& dir)
{
    CString opened;
    std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, CString(u"English"));
    // No project is warned of another ontology.
    for (const CString& text : said)
        EXPECT_EQ(text.Find(u"associated with a different ontology"), -1) << text.ToUtf8();
    return said;
}

class InstallationKill : public spanning_kill::DemoFolderTest {
protected:
    void KilledChild()
    {
        if (!std::getenv(KillAt))
            GTEST_SKIP() << "run by the test below";
        Prepare(dir, ChildRelease());
        if (earlierProjects) {
            fs::create_directories(dir + "/elsewhere");
            fs::copy_file(dir + "/Aari.mdb", dir + "/" + ProjectElsewhere);
        }
        killed_child::RunWatchedEverywhere(KillAt, Report, dir,
                                           [](const std::string& f) { return spanning_kill::Joined(Contents(f)); },
                                           [] { Install(); });
    }
    void FailedWriteAtEveryEvent(const Release& release);
};

// The same start when it is the first after updating the program: the
// projects are as the earlier version left them, one of them away.
class EarlierInstallationKill : public InstallationKill {
protected:
    EarlierInstallationKill() { earlierProjects = true; }
};

TEST_F(InstallationKill, KilledChild) { KilledChild(); }
TEST_F(EarlierInstallationKill, KilledChild) { KilledChild(); }

TEST(InstallationKillLater, NextStartChild)
{
    const char* left = std::getenv(StartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    StartOnEnglish(left);
    // The project away at the installation, opened through Browse from
    // where it is.
    const std::string elsewhere = std::string(left) + "/" + ProjectElsewhere;
    if (fs::exists(elsewhere)) {
        std::vector<CString> heard;
        {
            CTestScript script;
            CCollectedMessages said;
            {
                CQM1Doc doc;
                EXPECT_TRUE(spanning_kill::OpenProject(doc, CString::FromUtf8(elsewhere)));
            }
            heard = said.Texts();
        }
        CDaoDatabase::ReleaseAllConnections();
        // Said once, for the concepts the release took away, and nothing
        // else: no warning, no refusal.
        const std::size_t removed = ChildRelease().removed;
        std::string all;
        for (const CString& text : heard)
            all += text.ToUtf8() + "\n";
        ASSERT_EQ(heard.size(), removed > 0 ? 1u : 0u) << all;
        if (removed > 0) {
            const std::string text = heard[0].ToUtf8();
            std::size_t notices = 0;
            for (std::size_t at = text.find("has been removed from the Nouns"); at != std::string::npos;
                 at = text.find("has been removed from the Nouns", at + 1))
                ++notices;
            EXPECT_EQ(notices, removed) << text;
            EXPECT_EQ(text.find("WARNING"), std::string::npos) << text;
        }
    }
}

// Whether the ontology's rows (as Contents reads them) are at the new version.
bool NewOntology(const std::string& rows) { return rows.size() >= 4 && rows.substr(rows.size() - 4) == "2.0\n"; }

void KillAnywhere(const char* childName, const Release& release)
{
    if (std::getenv(KillAt) || std::getenv(StartFolder))
        return;
    spanning_kill::Test test;
    test.childName = childName;
    test.killVariable = KillAt;
    test.reportVariable = Report;
    test.laterName = "InstallationKillLater.NextStartChild";
    test.laterVariable = StartFolder;
    test.read = Contents;
    test.wrongAfterStart = [&release](const std::string& folder) {
        return WrongAfterStart(folder, release, ProjectsIn(folder));
    };
    // No project moves before the new ontology is in place.
    test.halfDone = [](const std::string& copy) {
        const spanning_kill::Contents now = Contents(copy);
        if (!NewOntology(now.at("Ontology.mdb"))) {
            for (const std::string& project : ProjectsIn(copy))
                EXPECT_EQ(now.at(project).substr(0, 4), "1.0\n") << project << " moved before the ontology";
        }
    };
    spanning_kill::ExpectWholeAfterEveryKill(test);
}

TEST(InstallationKillLater, AKillAnywhereIsFinishedByTheNextStartWithNothingLost)
{
    KillAnywhere("InstallationKill.KilledChild", Releases()[0]);
}

// Each release a test of its own, its points spread over the shards.
class EarlierInstallationKillLaterOf : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EarlierInstallationKillLaterOf, AKillAnywhereIsFinishedByTheNextStartWithNothingLost)
{
    const Release& release = Releases()[GetParam()];
    SCOPED_TRACE(release.name);
    ::setenv(ReleaseVariable, std::to_string(GetParam()).c_str(), 1);
    KillAnywhere("EarlierInstallationKill.KilledChild", release);
    ::unsetenv(ReleaseVariable);
}

INSTANTIATE_TEST_SUITE_P(Releases, EarlierInstallationKillLaterOf,
                         ::testing::Range<std::size_t>(0, Releases().size()));

// A write or a commit refused at each event of the same start: what it
// could not do is said, every database is old or new, and the next start
// leaves everything as a whole installation does.
TEST_F(InstallationKill, AFailedWriteAtEveryEventIsFinishedByTheNextStart)
{
    FailedWriteAtEveryEvent(Releases()[0]);
}

class EarlierInstallationFailedWriteOf : public EarlierInstallationKill,
                                         public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EarlierInstallationFailedWriteOf, AFailedWriteAtEveryEventIsFinishedByTheNextStart)
{
    const Release& release = Releases()[GetParam()];
    SCOPED_TRACE(release.name);
    FailedWriteAtEveryEvent(release);
}

INSTANTIATE_TEST_SUITE_P(Releases, EarlierInstallationFailedWriteOf,
                         ::testing::Range<std::size_t>(0, Releases().size()));

void InstallationKill::FailedWriteAtEveryEvent(const Release& release)
{
    const std::string start = dir + "/start";
    fs::create_directories(start);
    Prepare(dir, release);
    // After updating, a third project of the earlier version is away at the
    // start, back for the next one.
    std::vector<std::string> projects = spanning_kill::Projects();
    if (earlierProjects) {
        fs::copy_file(dir + "/Aari.mdb", dir + "/Bari.away");
        projects.push_back("Bari.mdb");
    }
    auto comeBack = [&] {
        if (earlierProjects)
            fs::rename(dir + "/Bari.away", dir + "/Bari.mdb");
    };
    for (const fs::directory_entry& file : fs::directory_iterator(dir))
        if (file.is_regular_file())
            fs::copy_file(file.path(), start + "/" + file.path().filename().string());
    const spanning_kill::Contents before = Contents(dir);
    long events = 0;
    {
        const failed_write::EveryConnection counted(0);
        Install();
        events = counted.Events();
    }
    CDaoDatabase::ReleaseAllConnections();
    const spanning_kill::Contents after = Contents(dir);
    ASSERT_EQ(WrongAfterStart(dir, release, spanning_kill::Projects()), "");
    comeBack();
    StartOnEnglish(dir);
    ASSERT_EQ(WrongAfterStart(dir, release, projects), "");
    ASSERT_GT(events, 0);
    const test_shards::Shard shard = test_shards::ThisShard();
    for (long failAt = 1; failAt <= events; ++failAt) {
        if (!shard.Has(failAt))
            continue;
        SCOPED_TRACE("failed at event " + std::to_string(failAt));
        CDaoDatabase::ReleaseAllConnections();
        for (const char* side : {"Ontology.new", "Ontology.mdb-wal", "Ontology.mdb-shm", "Bari.mdb", "Bari.mdb-wal",
                                 "Bari.mdb-shm"})
            fs::remove(dir + "/" + side);
        for (const fs::directory_entry& file : fs::directory_iterator(start))
            fs::copy_file(file.path(), dir + "/" + file.path().filename().string(),
                          fs::copy_options::overwrite_existing);
        bool failed = false;
        {
            const failed_write::EveryConnection writes(failAt);
            Install();
            failed = writes.Failed();
        }
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_TRUE(failed);
        const spanning_kill::Contents now = Contents(dir);
        const bool ontologyNew = now.at("Ontology.mdb") == after.at("Ontology.mdb");
        for (const auto& [file, rows] : now) {
            EXPECT_TRUE(rows == before.at(file) || rows == after.at(file)) << file << " holds a mix:\n" << rows;
            if (!ontologyNew && file != "Ontology.mdb") {
                EXPECT_EQ(rows, before.at(file)) << file << " moved before the ontology";
            }
        }
        comeBack();
        StartOnEnglish(dir);
        EXPECT_EQ(WrongAfterStart(dir, release, projects), "");
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
