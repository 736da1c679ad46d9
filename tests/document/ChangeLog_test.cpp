// Changes across projects go by the ontology's log and each project's marks:
// a project reaches them wherever it lies and by whatever name or path it is
// opened, takes each once, and a change that has nothing to do (the same
// ontology twice, a project that already follows it, a file reached twice)
// changes nothing.
#include "resources/ResourceIds.h"
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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

// A new ontology: the installed one with a concept before all the others.
void DeliverOntology(const std::string& dir, const char* version)
{
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new", fs::copy_options::overwrite_existing);
    spanning_kill::Execute(dir + "/Ontology.new",
                           ("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; "
                            "UPDATE Nouns SET ID = ID + 100000; INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (1, "
                            "'aardvark', 'ant bear'); UPDATE OntologyVersion SET Version = '" +
                            std::string(version) + "'")
                               .c_str());
}

// A project whose noun mappings refuse every write.
void RefuseNouns(const std::string& project)
{
    for (const char* change : {"INSERT", "UPDATE", "DELETE"})
        spanning_kill::Execute(project, ("CREATE TRIGGER refuse_" + std::string(change) + " BEFORE " + change +
                                         " ON Noun_Mappings_English BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                            .c_str());
}

bool Holds(const std::vector<CString>& texts, const CString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool Names(const std::vector<CString>& texts, const CString& name)
{
    return std::any_of(texts.begin(), texts.end(), [&](const CString& t) { return t.Find(name) >= 0; });
}

// A noun inserted in the installation of a program folder with `language`
// open there; the messages it showed. The folder the test was in comes back.
std::vector<CString> InsertNoun(const std::string& folder, const char16_t* noun,
                                const CString& language = CString(u"English"))
{
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    ::setenv("ZARN_HOME", folder.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(folder));
    const std::vector<CString> said = spanning_kill::InsertNoun(noun, language);
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    SetCurrentDirectory(oldFolder);
    return said;
}

class ChangeLogProjects : public spanning_kill::DemoFolderTest {
protected:
    // A noun inserted with `language` open; its messages.
    std::vector<CString> Insert(const char16_t* noun, const CString& language = CString(u"English"))
    {
        return InsertNoun(dir, noun, language);
    }
};

// Aari away (moved out of the folder) during an insertion, a sort and a new
// ontology, each in turn, and back afterwards: it is never named while away,
// and opened it takes what it lacks, in order, its mappings beside their
// concepts. A project kept in another folder, never open at the time of
// any change, does the same when opened by its path.
TEST_F(ChangeLogProjects, AProjectAwayOrElsewhereTakesEveryKindOfChangeWhenOpened)
{
    const std::string aari = dir + "/Aari.mdb", away = dir + "/away/Aari.mdb";
    fs::create_directories(dir + "/away");
    const CString elsewhere = CString::FromUtf8(away);
    fs::rename(aari, away);
    // The insertion.
    std::vector<CString> said = Insert(u"wheat");
    EXPECT_FALSE(Names(said, u"Aari")) << (said.empty() ? "" : said[0].ToUtf8());
    CString opened;
    EXPECT_TRUE(spanning_kill::StartOn(dir, elsewhere, &opened).empty());
    EXPECT_EQ(opened, elsewhere);
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat"}, {"English.mdb", "away/Aari.mdb"}), "");

    // The sort ("wife" spelt "wyfe" goes after "woman").
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappingsOf(dir, {"English.mdb", "away/Aari.mdb"});
    said = spanning_kill::SortAllWords();
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    const std::string nouns = spanning_kill::Nouns(dir);
    ASSERT_LT(nouns.find("woman|"), nouns.find("wyfe|"));
    // Back in the folder, opened by its name.
    fs::rename(away, aari);
    said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, ""), "");

    // The new ontology, installed while Aari is away again.
    fs::rename(aari, away);
    DeliverOntology(dir, "2.0");
    spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, CString(u"English"));
    EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    ASSERT_EQ(spanning_kill::Nouns(dir).rfind("aardvark|ant bear\n", 0), 0u);
    EXPECT_EQ(killed_child::Query(away, "SELECT Version FROM OntologyVersion"), "1.0\n");
    // Opened by its path where it lies: the move from the ontology it follows.
    spanning_kill::StartOn(dir, elsewhere, &opened);
    EXPECT_EQ(opened, elsewhere);
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"aardvark"}, {"English.mdb", "away/Aari.mdb"}), "");
    EXPECT_EQ(killed_child::Query(away, "SELECT Version FROM OntologyVersion"), "2.0\n");
    // Taken once: opened again, nothing moves.
    spanning_kill::StartOn(dir, elsewhere, &opened);
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"aardvark"}, {"English.mdb", "away/Aari.mdb"}), "");
}

// A project away during an insertion and back before a new ontology is
// installed: the installation gives it the insertion first, then the move,
// so every mapping stands beside its concept.
TEST_F(ChangeLogProjects, AProjectBackBeforeANewOntologyTakesTheEarlierChangeFirst)
{
    const std::string aari = dir + "/Aari.mdb", away = dir + "/Aari.away";
    fs::rename(aari, away);
    Insert(u"wheat");
    fs::rename(away, aari);
    DeliverOntology(dir, "2.0");
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, CString(u"English"));
    ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat", "aardvark"}, spanning_kill::Projects()), "");
    EXPECT_EQ(killed_child::Query(aari, "SELECT Version FROM OntologyVersion"), "2.0\n");
}

// The same Ontology.new delivered again while a project still waits for it
// moves nothing and keeps that project's move; a project that already
// follows the new ontology (a copy taken after it) takes the mark only.
TEST_F(ChangeLogProjects, TheSameOntologyTwiceAndAProjectThatFollowsItAlreadyChangeNothing)
{
    const std::string aari = dir + "/Aari.mdb", away = dir + "/Aari.away";
    fs::rename(aari, away);
    DeliverOntology(dir, "2.0");
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
    const std::string english = spanning_kill::NounMappings(dir, "English.mdb");
    ASSERT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"aardvark"}, {"English.mdb"}), "");
    // The same file again (the installed one, as a colleague may send it).
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
    spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(spanning_kill::NounMappings(dir, "English.mdb"), english);

    // Aari back takes the move once, from the version it follows.
    fs::rename(away, aari);
    spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"aardvark"}, spanning_kill::Projects()), "");

    // A copy of English taken after the change, without its marks, follows
    // the new ontology already: nothing of it moves.
    fs::copy_file(dir + "/English.mdb", dir + "/Copy.mdb");
    spanning_kill::Execute(dir + "/Copy.mdb", "DROP TABLE IF EXISTS AppliedChanges");
    const std::string copy = spanning_kill::NounMappings(dir, "Copy.mdb");
    spanning_kill::StartOn(dir, u"Copy", &opened);
    EXPECT_EQ(opened, CString(u"Copy"));
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Copy.mdb"), copy);
}

// A project reached both by its name and through a link (a link in the
// folder, and a path through a link to it) takes one insertion and one sort
// once; opened through the link it passes the gate as itself.
TEST_F(ChangeLogProjects, AProjectReachedTwiceThroughALinkTakesEachChangeOnce)
{
    fs::create_symlink(dir + "/Aari.mdb", dir + "/Linked.mdb");
    fs::create_directories(dir + "/other");
    fs::create_symlink(dir + "/Aari.mdb", dir + "/other/Aari.mdb");
    const CString linked = CString::FromUtf8(dir + "/other/Aari.mdb");
    std::vector<CString> said = Insert(u"wheat", linked);
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::Lines(spanning_kill::NounMappings(dir, "Aari.mdb")).size(), 23u);
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappings(dir);
    said = spanning_kill::SortAllWords();
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, ""), "");
    CString opened;
    said = spanning_kill::StartOn(dir, linked, &opened);
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(opened, linked);
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, ""), "");
}

// A project that refuses a change says so at that change and when it is
// opened, not at every start or later change; deleted for good, it is never
// named again.
TEST_F(ChangeLogProjects, ARefusingProjectIsNamedWhenOpenedAndNeverOnceDeleted)
{
    const std::string aari = dir + "/Aari.mdb";
    RefuseNouns(aari);
    EXPECT_TRUE(Names(Insert(u"wheat"), u"Aari"));
    // Not at a start on another project, nor at the next change.
    CString opened;
    std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    said = Insert(u"barley");
    EXPECT_FALSE(Names(said, u"Aari")) << said[0].ToUtf8();
    // Opened, it says why it is not.
    said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_TRUE(opened.IsEmpty());
    EXPECT_TRUE(Names(said, u"Aari cannot be opened yet"));

    fs::remove(aari);
    said = spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    said = Insert(u"oats");
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat", "barley", "oats"}, {"English.mdb"}), "");
}

// The development view's switch to the Analyzer project, and the way back,
// open a project as every door does: a project away during a change takes
// it there.
TEST_F(ChangeLogProjects, TheSwitchToTheAnalyzerProjectTakesWhatItLacks)
{
    folder.CopyBuilt("English.mdb", "Analyzer.mdb");
    spanning_kill::LabelNounMappingsOf(dir, {"Analyzer.mdb"});
    fs::rename(dir + "/Analyzer.mdb", dir + "/Analyzer.away");
    Insert(u"wheat");
    fs::rename(dir + "/Analyzer.away", dir + "/Analyzer.mdb");
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        EXPECT_TRUE(doc.SwitchToAnalyzerProject());
        EXPECT_EQ(doc.CurrentLanguage, CString(u"Analyzer"));
        spanning_kill::ExpectOwnMappings(doc, "wheat");
        EXPECT_TRUE(script.Messages().empty());
    }
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat"}, {"Analyzer.mdb"}), "");
}

// Readers of another project's mappings read one that has every change: a
// project that cannot take one is not read, and says so.
TEST_F(ChangeLogProjects, AReaderOfAnotherProjectReadsItWithEveryChangeOrSaysItCannot)
{
    fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
    Insert(u"wheat");
    fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        EXPECT_TRUE(doc.TakeChangesBeforeReading(u"Aari"));
        EXPECT_TRUE(script.Messages().empty());
    }
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");

    RefuseNouns(dir + "/Aari.mdb");
    Insert(u"barley");
    {
        CTestScript script;
        CQM1Doc doc;
        spanning_kill::OpenProject(doc);
        CCollectedMessages batch;
        EXPECT_FALSE(doc.TakeChangesBeforeReading(u"Aari"));
        EXPECT_TRUE(Holds(batch.Texts(),
                          u"Aari cannot be read: it has not taken a concept added to Ontology.mdb (a new row of "
                          u"Noun_Mappings_English), which the other projects have, and without it its mappings "
                          u"would stand beside other concepts."));
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A project that reads an archived copy of the ontology stands beside that
// copy's concepts: a concept inserted in the installed ontology moves none
// of its rows, at the change or when it is opened; a project that only has
// the archive flag, and reads the installed ontology, follows it.
TEST_F(ChangeLogProjects, AProjectReadingAnArchivedOntologyStandsBesideItsConcepts)
{
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology 2005.mdb");
    spanning_kill::Execute(dir + "/Aari.mdb",
                           "UPDATE Properties SET OntologySourceDB = 'Ontology 2005.mdb', ArchivedSourceDBs = -1");
    spanning_kill::Execute(dir + "/English.mdb", "UPDATE Properties SET ArchivedSourceDBs = -1");
    const std::string aari = spanning_kill::NounMappings(dir, "Aari.mdb");
    std::vector<CString> said = Insert(u"wheat");
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aari);
    CString opened;
    said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aari);
    said = spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, CString(u"English"));
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat"}, {"English.mdb"}), "");
}

// The last line: a project whose mapping table is short of the concepts it
// keeps (a row lost outside the program) is not opened, and says so.
TEST_F(ChangeLogProjects, AProjectWhoseMappingsDoNotLineUpIsNotOpened)
{
    spanning_kill::Execute(dir + "/Aari.mdb",
                           "DELETE FROM Noun_Mappings_English WHERE ID = (SELECT MAX(ID) FROM Noun_Mappings_English)");
    const long rows = static_cast<long>(spanning_kill::Lines(spanning_kill::NounMappings(dir, "Aari.mdb")).size());
    const long concepts = static_cast<long>(spanning_kill::Lines(spanning_kill::Nouns(dir)).size());
    ASSERT_LT(rows, concepts);
    CString opened;
    const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_TRUE(opened.IsEmpty());
    CString expected;
    expected.Format(u"Aari cannot be opened: its mappings do not line up with the concepts (Noun_Mappings_English has "
                    u"%ld rows for the %ld concepts it keeps), so they would stand beside other concepts.  "
                    u"Please open a copy of the project made before this happened.",
                    rows, concepts);
    EXPECT_TRUE(Holds(said, expected)) << (said.empty() ? "" : said.back().ToUtf8());
}

// The launch dialog's Update Ontology with `chosen` picked in its file
// dialog, then OK on the project last worked in, `language`; the messages
// of the start, each answered by its first button, and the project opened.
std::vector<CString> UpdateOntologyAtLaunch(const std::string& folder, const CString& chosen,
                                            const CString& language, CString* opened)
{
    ::setenv("ZARN_HOME", folder.c_str(), 1);
    SetCurrentDirectory(CString::FromUtf8(folder));
    CTestScript script;
    {
        CQM1Doc writer;
        writer.WriteCurrentLanguage(language);
    }
    script.AnswerFileDialog(chosen);
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY,
                        [](CDialog& dlg) { CTestScript::Click(dlg, IDC_UPDATE_ONTOLOGY); });
    script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDOK); });
    script.OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDC_EXIT_PROGRAM); });
    std::vector<CString> said;
    {
        CCollectedMessages batch;
        const std::unique_ptr<CQM1Doc> doc(CQM1Doc::CreateDocument());
        *opened = doc->QuitRequested ? CString() : doc->CurrentLanguage;
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

// The tokens of a database's change log, one a line.
std::string LogTokens(const std::string& database)
{
    return killed_child::Query(database, "SELECT Token FROM ChangeLog ORDER BY ID");
}

// An ontology taken from another installation (its Ontology.mdb, as the
// launch dialog's Update Ontology asks for) keeps that installation's log,
// pending rows and marks: a concept inserted there, after an earlier new
// ontology or not. None of it is a change of the projects here: with Aari
// away at the installation, English opens with its mappings beside the new
// concepts, and so does Aari once back, each taking the move alone.
TEST_F(ChangeLogProjects, AnOntologyFromAnotherInstallationBringsNoneOfItsChanges)
{
    for (const bool earlierOntology : {false, true}) {
        SCOPED_TRACE(earlierOntology ? "with an earlier new ontology there" : "with an insertion there");
        // This installation, and the other one in a folder of its own.
        CTestProgramFolder local;
        spanning_kill::MakeDemoFolder(local);
        const std::string here = local.Path().ToUtf8(), there = here + "/other";
        fs::create_directories(there);
        for (const fs::directory_entry& file : fs::directory_iterator(here))
            if (file.is_regular_file())
                fs::copy_file(file.path(), there + "/" + file.path().filename().string());
        CString opened;
        std::vector<std::string> added{"wheat"};
        if (earlierOntology) {
            DeliverOntology(there, "1.5");
            spanning_kill::StartOn(there, u"English", &opened);
            ASSERT_EQ(opened, CString(u"English"));
            ASSERT_FALSE(fs::exists(there + "/Ontology.new"));
            added.push_back("aardvark");
        }
        InsertNoun(there, u"wheat");
        spanning_kill::Execute(there + "/Ontology.mdb", "UPDATE OntologyVersion SET Version = '2.0'");
        const std::string delivered = LogTokens(there + "/Ontology.mdb");
        ASSERT_FALSE(delivered.empty());
        fs::create_directories(here + "/downloads");
        fs::copy_file(there + "/Ontology.mdb", here + "/downloads/Ontology.mdb");

        fs::rename(here + "/Aari.mdb", here + "/Aari.away");
        UpdateOntologyAtLaunch(here, CString::FromUtf8(here + "/downloads/Ontology.mdb"), u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        ASSERT_FALSE(fs::exists(here + "/Ontology.new"));
        EXPECT_EQ(killed_child::Query(here + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "2.0\n");
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(here, added, {"English.mdb"}), "");
        // The installed ontology logs the move alone, and keeps nothing
        // pending or marked of the other installation.
        for (const std::string& token : spanning_kill::Lines(delivered))
            EXPECT_EQ(LogTokens(here + "/Ontology.mdb").find(token), std::string::npos) << token;
        EXPECT_EQ(killed_child::Query(here + "/Ontology.mdb", "SELECT Kind FROM ChangeLog"), "NewOntology\n");
        EXPECT_EQ(killed_child::Query(here + "/Ontology.mdb", "SELECT count(*) FROM AppliedChanges"), "<cannot read>");

        fs::rename(here + "/Aari.away", here + "/Aari.mdb");
        const std::vector<CString> said = spanning_kill::StartOn(here, u"Aari", &opened);
        EXPECT_EQ(opened, CString(u"Aari")) << (said.empty() ? "" : said.back().ToUtf8());
        EXPECT_EQ(killed_child::Query(here + "/Aari.mdb", "SELECT Version FROM OntologyVersion"), "2.0\n");
        // Opened again, each project is as it was.
        spanning_kill::StartOn(here, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(here, added, spanning_kill::Projects()), "");
        // The other installation's file is left as it was.
        EXPECT_EQ(LogTokens(here + "/downloads/Ontology.mdb"), delivered);
    }
}

// A new ontology of the installed version whose concepts are not those
// installed is installed all the same: the projects go by the concepts, and
// one away during it is moved when it is opened.
TEST_F(ChangeLogProjects, AnOntologyOfTheInstalledVersionWithOtherConceptsIsInstalled)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& dir)> deliver;
        std::vector<std::string> added;
    } cases[] = {
        {"a noun left out, as a KV export leaves the unflagged",
         [](const std::string& dir) {
             fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
             spanning_kill::Execute(dir + "/Ontology.new", "DELETE FROM Nouns WHERE Roots = 'wife'");
         },
         {}},
        {"a noun added",
         [](const std::string& dir) {
             DeliverOntology(dir, "1.0");
         },
         {"aardvark"}},
        {"the installed file delivered again after an insertion",
         [](const std::string& dir) {
             fs::copy_file(dir + "/Ontology.mdb", dir + "/delivered.mdb");
             InsertNoun(dir, u"wheat");
             fs::rename(dir + "/delivered.mdb", dir + "/Ontology.new");
         },
         {"wheat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestProgramFolder local;
        spanning_kill::MakeDemoFolder(local);
        const std::string dir = local.Path().ToUtf8();
        c.deliver(dir);
        const std::string delivered = killed_child::Query(
            dir + "/Ontology.new", "SELECT Roots || '|' || coalesce(\"LN Gloss\", '') FROM Nouns ORDER BY ID");
        fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
        CString opened;
        spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
        EXPECT_EQ(spanning_kill::Nouns(dir), delivered);
        fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
        spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_EQ(opened, CString(u"Aari"));
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, c.added, spanning_kill::Projects()), "");
        EXPECT_EQ(killed_child::Query(dir + "/English.mdb", "SELECT Version FROM OntologyVersion"), "1.0\n");
        CDaoDatabase::ReleaseAllConnections();
    }
}

// A master copy put in place after an installation carries the log and the
// installation's move: a project away then takes the move when it is back,
// whether the new ontology adds a concept or two nouns trade places.
TEST_F(ChangeLogProjects, AMasterCopyInPlaceKeepsTheMoveForAProjectAway)
{
    struct Case {
        const char* name;
        const char* change;
        std::vector<std::string> added;
    } cases[] = {
        {"a concept added", nullptr, {"aardvark"}},
        {"two nouns trading places",
         "CREATE TEMP TABLE Traded AS SELECT ID, Roots FROM Nouns WHERE Roots IN ('wife', 'woman'); "
         "UPDATE Nouns SET ID = ID + 1000000 WHERE Roots IN ('wife', 'woman'); "
         "UPDATE Nouns SET ID = (SELECT ID FROM Traded WHERE Traded.Roots <> Nouns.Roots) WHERE ID > 1000000",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestProgramFolder local;
        spanning_kill::MakeDemoFolder(local);
        const std::string dir = local.Path().ToUtf8();
        if (c.change) {
            fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
            spanning_kill::Execute(dir + "/Ontology.new", c.change);
            spanning_kill::Execute(dir + "/Ontology.new", "UPDATE OntologyVersion SET Version = '2.0'");
        } else {
            DeliverOntology(dir, "2.0");
        }
        // The master copy: the same concepts, with a log of its own.
        fs::copy_file(dir + "/Ontology.new", dir + "/Ontology.mstr");
        spanning_kill::Execute(dir + "/Ontology.mstr",
                               "CREATE TABLE ChangeLog (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token VARCHAR(64), "
                               "Kind VARCHAR(50), TableName VARCHAR(255), Position INTEGER, Category INTEGER, "
                               "RowOrder LONGTEXT, OldName VARCHAR(255), NewName VARCHAR(255), FromVersion "
                               "VARCHAR(50), Databases LONGTEXT); INSERT INTO ChangeLog (Token, Kind, TableName, "
                               "Position) VALUES ('master', 'InsertRow', 'Noun_Mappings_English', 0)");
        fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
        CString opened;
        spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
        EXPECT_FALSE(fs::exists(dir + "/Ontology.mstr"));
        fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
        const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
        EXPECT_EQ(opened, CString(u"Aari"));
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, c.added, spanning_kill::Projects()), "");
        EXPECT_EQ(killed_child::Query(dir + "/Aari.mdb", "SELECT Version FROM OntologyVersion"), "2.0\n");
        EXPECT_EQ(LogTokens(dir + "/Ontology.mdb").find("master"), std::string::npos);
        CDaoDatabase::ReleaseAllConnections();
    }
}

constexpr const char* OpeningKillAt = "ZARN_TEST_LOGGED_OPENING_KILL_AT";
constexpr const char* OpeningReport = "ZARN_TEST_LOGGED_OPENING_REPORT";

// The ontology's nouns and the noun mappings of Aari kept in another folder.
std::string AwayContents(const std::string& dir)
{
    return spanning_kill::Joined(
        {{"Ontology.mdb", spanning_kill::Nouns(dir)}, {"away/Aari.mdb", spanning_kill::NounMappings(dir, "away/Aari.mdb")}});
}

// The child's half (the parent's below): "wheat" inserted while Aari lies in
// another folder; then the program started on Aari by its path there, which
// takes the insertion at its opening.
TEST(LoggedChangeOpeningKill, OpeningChild)
{
    if (!std::getenv(OpeningKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    ::setenv("ZARN_HOME", dir.c_str(), 1);
    SetCurrentDirectory(folder.Path());
    fs::create_directories(dir + "/away");
    fs::rename(dir + "/Aari.mdb", dir + "/away/Aari.mdb");
    ASSERT_TRUE(InsertNoun(dir, u"wheat").empty());
    {
        CQM1Doc writer;
        writer.WriteCurrentLanguage(CString::FromUtf8(dir + "/away/Aari.mdb"));
    }
    CDaoDatabase::ReleaseAllConnections();
    CTestScript script;
    killed_child::RunWatchedEverywhere(OpeningKillAt, OpeningReport, dir, &AwayContents, [&] {
        const std::unique_ptr<CQM1Doc> doc = spanning_kill::StartProgram(script, dir);
        EXPECT_EQ(doc->CurrentLanguage, CString::FromUtf8(dir + "/away/Aari.mdb"));
    });
}

// A kill before any write or commit of the completion at the opening leaves
// the project as it was or with the change (and its mark); the next opening
// by its path finishes it, each mapping beside its concept.
TEST(LoggedChangeOpeningKill, AKillAnywhereInTheCompletionAtAnOpeningIsFinishedByTheNext)
{
    if (std::getenv(OpeningKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint(
        "LoggedChangeOpeningKill.OpeningChild", OpeningKillAt, OpeningReport, 24,
        [&](const killed_child::WholeChange& change, const std::string& folder) {
            const spanning_kill::Contents before = spanning_kill::Split(change.before),
                                          after = spanning_kill::Split(change.after),
                                          now = spanning_kill::Split(AwayContents(folder));
            for (const auto& [file, rows] : now)
                EXPECT_TRUE(rows == before.at(file) || rows == after.at(file)) << file << " holds a mix:\n" << rows;
            const CString away = CString::FromUtf8(folder + "/away/Aari.mdb");
            CString opened;
            spanning_kill::StartOn(folder, away, &opened);
            EXPECT_EQ(opened, away);
            EXPECT_EQ(spanning_kill::MisplacedMappingsOf(folder, {"wheat"}, {"English.mdb", "away/Aari.mdb"}), "");
            SetCurrentDirectory(oldFolder);
        });
    EXPECT_NE(spanning_kill::Split(whole.after).at("away/Aari.mdb"),
              spanning_kill::Split(whole.before).at("away/Aari.mdb"));
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    SetCurrentDirectory(oldFolder);
}


constexpr const char* SortKillAt = "ZARN_TEST_LOGGED_SORT_OPENING_KILL_AT";
constexpr const char* SortReport = "ZARN_TEST_LOGGED_SORT_OPENING_REPORT";
constexpr const char* InstallKillAt = "ZARN_TEST_LOGGED_INSTALL_OPENING_KILL_AT";
constexpr const char* InstallReport = "ZARN_TEST_LOGGED_INSTALL_OPENING_REPORT";

// The ontology's nouns, Aari's noun mappings, the version it follows and its
// number of marks (each change's token is new in every run): the completion
// must leave all of them old or all new.
std::string AariContents(const std::string& dir)
{
    const std::string aari = dir + "/Aari.mdb";
    return spanning_kill::Joined(
        {{"Ontology.mdb", spanning_kill::Nouns(dir)},
         {"Aari.mdb", spanning_kill::NounMappings(dir, "Aari.mdb")},
         {"Aari.mdb version", killed_child::Query(aari, "SELECT Version FROM OntologyVersion")},
         {"Aari.mdb marks", killed_child::Query(aari, "SELECT count(*) FROM AppliedChanges")}});
}

// How Aari missed a change: moved out of the folder, or refusing it (its
// noun mappings refusing every write until the change is made).
enum class Missed { Away, Refused };

// The child's side of a change Aari missed, taken when the program is next
// started on Aari, back in the folder and taking writes: `change` makes it.
void MissedThenOpenedChild(const char* killAt, const char* report, Missed missed,
                           const std::function<void(const std::string&)>& change)
{
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    ::setenv("ZARN_HOME", dir.c_str(), 1);
    SetCurrentDirectory(folder.Path());
    if (missed == Missed::Away)
        fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
    else
        RefuseNouns(dir + "/Aari.mdb");
    change(dir);
    CDaoDatabase::ReleaseAllConnections();
    if (missed == Missed::Away)
        fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
    else
        spanning_kill::Execute(dir + "/Aari.mdb", "DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE; "
                                                  "DROP TRIGGER refuse_DELETE");
    {
        CQM1Doc writer;
        writer.WriteCurrentLanguage(u"Aari");
    }
    CDaoDatabase::ReleaseAllConnections();
    CTestScript script;
    killed_child::RunWatchedEverywhere(killAt, report, dir, &AariContents, [&] {
        const std::unique_ptr<CQM1Doc> doc = spanning_kill::StartProgram(script, dir);
        EXPECT_EQ(doc->CurrentLanguage, CString(u"Aari"));
    });
}

// The parent's side: each kill leaves every part old or new, and the next
// start on Aari completes it, every mapping beside its concept.
void ExpectMissedOpeningCompleted(const char* childName, const char* killAt, const char* report,
                                const std::vector<std::string>& added)
{
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint(
        childName, killAt, report, 24, [&](const killed_child::WholeChange& change, const std::string& folder) {
            const spanning_kill::Contents before = spanning_kill::Split(change.before),
                                          after = spanning_kill::Split(change.after),
                                          now = spanning_kill::Split(AariContents(folder));
            const bool old = now == before, made = now == after;
            EXPECT_TRUE(old || made) << "neither old nor new:\n" << spanning_kill::Joined(now).substr(0, 2000);
            CString opened;
            spanning_kill::StartOn(folder, u"Aari", &opened);
            EXPECT_EQ(opened, CString(u"Aari"));
            EXPECT_EQ(spanning_kill::MisplacedMappingsOf(folder, added, {"English.mdb", "Aari.mdb"}), "");
            EXPECT_EQ(spanning_kill::Split(AariContents(folder)), after);
            SetCurrentDirectory(oldFolder);
        });
    EXPECT_NE(spanning_kill::Split(whole.after).at("Aari.mdb"), spanning_kill::Split(whole.before).at("Aari.mdb"));
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    SetCurrentDirectory(oldFolder);
}

// Sort All Words while Aari is away ("wife" spelt "wyfe" moves after
// "woman"); Aari back takes the permutation at its opening.
TEST(LoggedSortOpeningKill, OpeningChild)
{
    if (!std::getenv(SortKillAt))
        GTEST_SKIP() << "run by the test below";
    MissedThenOpenedChild(SortKillAt, SortReport, Missed::Away, [](const std::string& dir) {
        spanning_kill::SpellWifeAs(dir);
        spanning_kill::LabelNounMappingsOf(dir, {"English.mdb", "Aari.away"});
        EXPECT_TRUE(spanning_kill::SortAllWords().empty());
        const std::string nouns = spanning_kill::Nouns(dir);
        EXPECT_LT(nouns.find("woman|"), nouns.find("wyfe|"));
    });
}

TEST(LoggedSortOpeningKill, AKillAnywhereInTakingASortAtAnOpeningIsFinishedByTheNext)
{
    if (std::getenv(SortKillAt))
        return;
    ExpectMissedOpeningCompleted("LoggedSortOpeningKill.OpeningChild", SortKillAt, SortReport, {});
}

// A new ontology installed while Aari is away, or refusing it; Aari, back
// and taking writes, takes the move at its opening, from the version it
// follows.
void InstallMissedBy(Missed missed)
{
    MissedThenOpenedChild(InstallKillAt, InstallReport, missed, [](const std::string& dir) {
        DeliverOntology(dir, "2.0");
        CString opened;
        spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
        EXPECT_EQ(killed_child::Query(dir + (fs::exists(dir + "/Aari.mdb") ? "/Aari.mdb" : "/Aari.away"),
                                      "SELECT Version FROM OntologyVersion"),
                  "1.0\n");
    });
}

TEST(LoggedInstallOpeningKill, AwayChild)
{
    if (!std::getenv(InstallKillAt))
        GTEST_SKIP() << "run by the test below";
    InstallMissedBy(Missed::Away);
}

TEST(LoggedInstallOpeningKill, RefusedChild)
{
    if (!std::getenv(InstallKillAt))
        GTEST_SKIP() << "run by the test below";
    InstallMissedBy(Missed::Refused);
}

TEST(LoggedInstallOpeningKill, AKillAnywhereInTakingANewOntologyAtAnOpeningIsFinishedByTheNext)
{
    if (std::getenv(InstallKillAt))
        return;
    for (const char* child : {"LoggedInstallOpeningKill.AwayChild", "LoggedInstallOpeningKill.RefusedChild"}) {
        SCOPED_TRACE(child);
        ExpectMissedOpeningCompleted(child, InstallKillAt, InstallReport, {"aardvark"});
    }
}

// Sort All Words three times, the third the same move as the first ("wife"
// spelt "wyfe", back, and "wyfe" again), with a project away for all three:
// it opens with every mapping beside its own concept.
TEST_F(ChangeLogProjects, AProjectAwayForThreeSortsOpensBesideItsConcepts)
{
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    const std::string aari = dir + "/Aari.mdb", away = dir + "/Aari.away";
    fs::rename(aari, away);
    for (const auto& [from, to] : {std::pair{"wife", "wyfe"}, std::pair{"wyfe", "wife"}, std::pair{"wife", "wyfe"}}) {
        SCOPED_TRACE(to);
        spanning_kill::SpellWifeAs(dir, from, to);
        spanning_kill::LabelNounMappingsOf(dir, {"English.mdb"});
        const std::vector<CString> said = spanning_kill::SortAllWords();
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    }
    const std::string nouns = spanning_kill::Nouns(dir);
    ASSERT_LT(nouns.find("woman|"), nouns.find("wyfe|"));
    fs::rename(away, aari);
    const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {}, {"English.mdb"}), "");
    // Aari's label of the respelled concept is the one it had.
    std::string expected;
    for (std::string line : spanning_kill::Lines(nouns)) {
        if (line.rfind("wyfe|", 0) == 0)
            line.replace(0, 4, "wife");
        expected += spanning_kill::Label(line) + "\n";
    }
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), expected);
}

// Ontology.mdb put back from a copy made before an insertion, and a project
// copied from another installation where a concept was inserted: every
// project opens beside the concepts of this ontology.
TEST_F(ChangeLogProjects, AnOntologyPutBackOrAProjectFromElsewhereOpensBesideTheseConcepts)
{
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.copy");
    // Another installation, a copy of this one, where a noun is inserted.
    const std::string there = dir + "/elsewhere";
    fs::create_directories(there);
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".mdb")
            fs::copy_file(entry.path(), there + "/" + entry.path().filename().string());
    ASSERT_TRUE(InsertNoun(there, u"wheat").empty());
    ASSERT_TRUE(Insert(u"wheat").empty());
    ASSERT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    // The copy put back: the inserted concept's rows go, every other row
    // stays beside its concept, and nothing is said of a row that held nothing.
    fs::copy_file(dir + "/Ontology.copy", dir + "/Ontology.mdb", fs::copy_options::overwrite_existing);
    for (const CString& project : {CString(u"English"), CString(u"Aari")}) {
        const std::vector<CString> said = spanning_kill::StartOn(dir, project, &opened);
        EXPECT_EQ(opened, project);
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    }
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, ""), "");
    // Aari from the other installation, which holds "wheat" there.
    fs::copy_file(there + "/Aari.mdb", dir + "/Aari.mdb", fs::copy_options::overwrite_existing);
    const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, ""), "");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
