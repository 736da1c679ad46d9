// The open project opened by its path from outside the program folder takes
// every change across projects as the folder's projects do: a concept
// inserted, the concepts sorted, a new ontology installed. Refused or away,
// it keeps the change pending under its whole path and takes it where it
// lies; it is not opened again by its path before it has it.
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
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

// The outside copy of the demo project, named from the program folder: a
// folder of its own below it, which no walk of the program folder visits.
const char* const OutsideProject = "elsewhere/English.mdb";

const std::vector<std::string>& EveryProject()
{
    static const std::vector<std::string> projects{"English.mdb", "Aari.mdb", OutsideProject};
    return projects;
}

CString OutsidePath(const std::string& dir) { return CString::FromUtf8(dir + "/" + OutsideProject); }

// The demo folder with a copy of its (labelled) project outside it.
void MakeFolderWithOutsideProject(const CTestProgramFolder& folder)
{
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    fs::create_directories(dir + "/elsewhere");
    fs::copy_file(dir + "/English.mdb", dir + "/" + OutsideProject);
}

std::string Misplaced(const std::string& dir, const std::vector<std::string>& added)
{
    return spanning_kill::MisplacedMappingsOf(dir, added, EveryProject());
}

std::string PendingDatabases(const std::string& dir)
{
    return killed_child::Query(dir + "/Ontology.mdb", "SELECT Kind || ':' || Databases FROM PendingChanges");
}

// The nouns of the ontology and of every project, the outside one included.
std::string AllNounContents(const std::string& dir)
{
    spanning_kill::Contents contents{{"Ontology.mdb", spanning_kill::Nouns(dir)}};
    for (const std::string& project : EveryProject())
        contents[project] = spanning_kill::NounMappings(dir, project);
    return spanning_kill::Joined(contents);
}

const char* const RefusedChanges[] = {"INSERT", "UPDATE", "DELETE"};

void RefuseNouns(const std::string& project)
{
    for (const char* change : RefusedChanges)
        spanning_kill::Execute(project, ("CREATE TRIGGER refuse_" + std::string(change) + " BEFORE " + change +
                                         " ON Noun_Mappings_English BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                            .c_str());
}
void AllowNouns(const std::string& project)
{
    for (const char* change : RefusedChanges)
        spanning_kill::Execute(project, ("DROP TRIGGER refuse_" + std::string(change)).c_str());
}

constexpr UINT ConceptGlossDialog = 156;
constexpr int ConceptGlossBox = 1558;

// A noun inserted with `language` open; the messages it showed.
std::vector<CString> InsertNoun(const CString& language, const char16_t* noun)
{
    std::vector<CString> said;
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc, language);
        script.OnDialogOnce(ConceptGlossDialog, [](CDialog& dlg) {
            CTestScript::SetText(dlg, ConceptGlossBox, u"cereal grain");
            CTestScript::Click(dlg, IDOK);
        });
        CCollectedMessages batch;
        doc.InsertSourceConcept(1, noun);
        said = batch.Texts();
        if (language.Find(u'/') >= 0 && said.empty())
            spanning_kill::ExpectOwnMappings(doc, CString(noun).ToUtf8());
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

bool Holds(const std::vector<CString>& texts, const CString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A new ontology: the installed one with a concept before all the others.
void DeliverNewOntology(const std::string& dir)
{
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
    spanning_kill::Execute(dir + "/Ontology.new",
                           "UPDATE Nouns SET ID = ID + 100000; INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (1, "
                           "'aardvark', 'ant bear'); UPDATE OntologyVersion SET Version = '2.0'");
}

class OutsidePendingProjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* home = std::getenv("ZARN_HOME");
        oldHome = home ? home : "";
        oldFolder = AfxGetCurrentDirectory();
        MakeFolderWithOutsideProject(folder);
        dir = folder.Path().ToUtf8();
        outside = OutsidePath(dir);
        SetCurrentDirectory(folder.Path());
    }
    void TearDown() override
    {
        CDaoDatabase::ReleaseAllConnections();
        ::setenv("ZARN_HOME", oldHome.c_str(), 1);
        SetCurrentDirectory(oldFolder);
    }
    CTestProgramFolder folder;
    std::string dir, oldHome;
    CString outside, oldFolder;
};

// Opened by its path, the outside copy takes an inserted concept, a sort and
// a new ontology (installed at the start that opens it) with the program
// folder's projects: its mappings stand beside the concepts they stood
// beside, and nothing is left pending.
TEST_F(OutsidePendingProjects, TheOpenProjectOutsideTheFolderFollowsEveryChangeOfTheConcepts)
{
    const std::vector<CString> inserted = InsertNoun(outside, u"wheat");
    EXPECT_TRUE(inserted.empty()) << inserted[0].ToUtf8();
    EXPECT_EQ(Misplaced(dir, {"wheat"}), "");

    // "wife" spelt "wyfe", so that the sort moves it after "woman".
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappingsOf(dir, EveryProject());
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc, outside);
        doc.LoadAlphabet(FALSE);
        CCollectedMessages batch;
        doc.SortSourceLexicon();
        EXPECT_TRUE(batch.Texts().empty()) << batch.Texts()[0].ToUtf8();
        spanning_kill::ExpectOwnMappings(doc, "");
    }
    CDaoDatabase::ReleaseAllConnections();
    const std::string nouns = spanning_kill::Nouns(dir);
    EXPECT_LT(nouns.find("woman|"), nouns.find("wyfe|"));
    EXPECT_EQ(Misplaced(dir, {}), "");

    DeliverNewOntology(dir);
    CString opened;
    spanning_kill::StartOn(dir, outside, &opened);
    EXPECT_EQ(opened, outside);
    EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    ASSERT_EQ(spanning_kill::Nouns(dir).rfind("aardvark|ant bear\n", 0), 0u);
    EXPECT_EQ(Misplaced(dir, {"aardvark"}), "");
    EXPECT_EQ(killed_child::Query(dir + "/" + OutsideProject, "SELECT Version FROM OntologyVersion"), "2.0\n");
    EXPECT_EQ(PendingDatabases(dir), "");
}

// The outside project, open by its path, refusing the change: it would go on
// showing its rows beside the other order, so the change is made nowhere and
// the message names it by its whole path; once it takes writes again, the
// change is made in it where it lies and in the folder's projects.
TEST_F(OutsidePendingProjects, TheOpenOutsideProjectRefusingAChangeKeepsItFromEveryDatabase)
{
    const std::string file = dir + "/" + OutsideProject;
    const std::string before = spanning_kill::NounMappings(dir, OutsideProject);
    const std::string nouns = spanning_kill::Nouns(dir);
    const std::string english = spanning_kill::NounMappings(dir, "English.mdb");
    RefuseNouns(file);
    const CString name = CQM1Doc::SpanningProjectName(outside);
    EXPECT_TRUE(Holds(InsertNoun(outside, u"wheat"),
                      u"The change has not been made anywhere: the open project, " + name +
                          u", cannot take a concept added to Ontology.mdb (a new row of Noun_Mappings_English), and "
                          u"without it its mappings would stand beside other concepts."));
    EXPECT_EQ(spanning_kill::NounMappings(dir, OutsideProject), before);
    EXPECT_EQ(spanning_kill::NounMappings(dir, "English.mdb"), english);
    EXPECT_EQ(spanning_kill::Nouns(dir), nouns);
    const std::string table =
        killed_child::Query(dir + "/Ontology.mdb", "SELECT name FROM sqlite_master WHERE name='PendingChanges'");
    if (!table.empty())
        EXPECT_EQ(PendingDatabases(dir), "");

    AllowNouns(file);
    InsertNoun(outside, u"wheat");
    EXPECT_NE(spanning_kill::Nouns(dir).find("wheat|"), std::string::npos);
    EXPECT_EQ(Misplaced(dir, {"wheat"}), "");
}

// A new ontology installed at the start that opens the outside project by
// its path while that project refuses it: the ontology is installed with the
// folder's projects, the outside one keeps its rows and is not opened; once
// it takes changes, opening it by its path gives it the new ontology.
TEST_F(OutsidePendingProjects, TheOutsideProjectThatRefusesTheNewOntologyTakesItWhenOpenedByItsPathAgain)
{
    const std::string file = dir + "/" + OutsideProject;
    const std::string before = spanning_kill::NounMappings(dir, OutsideProject);
    RefuseNouns(file);
    DeliverNewOntology(dir);
    CString opened;
    const std::vector<CString> said = spanning_kill::StartOn(dir, outside, &opened);
    EXPECT_TRUE(opened.IsEmpty());
    EXPECT_TRUE(Holds(said, outside + u" cannot be opened yet: it has not taken the new ontology (version 2.0), "
                                      u"which the other projects have, and without it its mappings would stand "
                                      u"beside other concepts.  The change is made as soon as its database can "
                                      u"take it; please choose another project for now."));
    EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"aardvark"}, spanning_kill::Projects()), "");
    EXPECT_EQ(spanning_kill::NounMappings(dir, OutsideProject), before);

    AllowNouns(file);
    spanning_kill::StartOn(dir, outside, &opened);
    EXPECT_EQ(opened, outside);
    EXPECT_EQ(Misplaced(dir, {"aardvark"}), "");
    EXPECT_EQ(killed_child::Query(file, "SELECT Version FROM OntologyVersion"), "2.0\n");
    EXPECT_EQ(PendingDatabases(dir), "");
}

// A path into the program folder names the folder's project, and no row or
// walk lists it twice; a path elsewhere is a project of its own, however it
// is spelt.
TEST_F(OutsidePendingProjects, AProjectIsListedByItsFileNameInTheFolderAndByItsWholePathElsewhere)
{
    const CString home = folder.Path();
    struct Case {
        CString language;
        CString listed;
    } cases[] = {
        {u"English", u"English.mdb"},
        {u"Aari.mdb", u"Aari.mdb"},
        {home + u"/English", u"English.mdb"},
        {home + u"/elsewhere/../English.mdb", u"English.mdb"},
        {home + u"/elsewhere/English", outside},
        {home + u"/elsewhere/./English.mdb", outside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQM1Doc::SpanningProjectName(c.language), c.listed) << c.language.ToUtf8();
    EXPECT_TRUE(CQM1Doc::IsSameProjectFile(u"english.mdb", home + u"/English.mdb"));
    EXPECT_FALSE(CQM1Doc::IsSameProjectFile(u"English.mdb", outside));
    // Links: into the program folder, and to the outside project's folder.
    fs::create_directory_symlink(dir, dir + "/folder-link");
    fs::create_directory_symlink(dir + "/elsewhere", dir + "/elsewhere-link");
    EXPECT_EQ(CQM1Doc::SpanningProjectName(home + u"/folder-link/Aari"), CString(u"Aari.mdb"));
    EXPECT_EQ(CQM1Doc::SpanningProjectName(home + u"/elsewhere-link/English"), home + u"/elsewhere-link/English.mdb");
    EXPECT_TRUE(CQM1Doc::IsSameProjectFile(home + u"/elsewhere-link/English.mdb", outside));

    CQM1Doc doc;
    doc.CurrentLanguage = home + u"/English";
    const std::vector<CString> inFolder = doc.FindProjectFiles(FALSE);
    EXPECT_EQ(std::count(inFolder.begin(), inFolder.end(), CString(u"English.mdb")), 1);
    EXPECT_EQ(std::find(inFolder.begin(), inFolder.end(), outside), inFolder.end());
    doc.CurrentLanguage = outside;
    const std::vector<CString> withOutside = doc.FindProjectFiles(TRUE);
    ASSERT_FALSE(withOutside.empty());
    EXPECT_EQ(withOutside.back(), outside);
    EXPECT_EQ(withOutside.size(), inFolder.size() + 1);
}

constexpr const char* OutsideKillAt = "ZARN_TEST_OUTSIDE_INSERTION_KILL_AT";
constexpr const char* OutsideReport = "ZARN_TEST_OUTSIDE_INSERTION_REPORT";

// The child's half (the parent's below): "wheat" inserted with the outside
// project open by its path.
TEST(OutsidePendingKill, InsertionChild)
{
    if (!std::getenv(OutsideKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    MakeFolderWithOutsideProject(folder);
    const std::string dir = folder.Path().ToUtf8();
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc, OutsidePath(dir));
    script.OnDialogOnce(ConceptGlossDialog, [](CDialog& dlg) {
        CTestScript::SetText(dlg, ConceptGlossBox, u"cereal grain");
        CTestScript::Click(dlg, IDOK);
    });
    CCollectedMessages batch;
    killed_child::RunWatchedEverywhere(OutsideKillAt, OutsideReport, dir, &AllNounContents,
                                       [&] { doc.InsertSourceConcept(1, u"wheat"); });
}

// A kill before any row change or commit of the insertion leaves each
// database with its old rows or its new ones; the next start, opening the
// outside project by its path, brings every project level, each mapping
// beside its concept.
TEST(OutsidePendingKill, AKillAnywhereInAnInsertionIsCompletedWhenTheOutsideProjectIsOpenedByItsPath)
{
    if (std::getenv(OutsideKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint(
        "OutsidePendingKill.InsertionChild", OutsideKillAt, OutsideReport, 24,
        [&](const killed_child::WholeChange& change, const std::string& folder) {
            const spanning_kill::Contents before = spanning_kill::Split(change.before),
                                          after = spanning_kill::Split(change.after),
                                          now = spanning_kill::Split(AllNounContents(folder));
            for (const auto& [file, rows] : now)
                EXPECT_TRUE(rows == before.at(file) || rows == after.at(file)) << file << " holds a mix:\n" << rows;
            CString opened;
            spanning_kill::StartOn(folder, OutsidePath(folder), &opened);
            EXPECT_EQ(opened, OutsidePath(folder));
            EXPECT_EQ(Misplaced(folder, {"wheat"}), "");
            const std::string pending = PendingDatabases(folder);
            EXPECT_TRUE(pending.empty() || pending == "<cannot read>") << pending;
            SetCurrentDirectory(oldFolder);
        });
    // The whole change reached the outside project.
    EXPECT_NE(spanning_kill::Split(whole.after).at(OutsideProject), spanning_kill::Split(whole.before).at(OutsideProject));
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    SetCurrentDirectory(oldFolder);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
