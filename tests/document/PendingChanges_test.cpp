#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The gloss and comment dialog of a new concept.
constexpr UINT NewConceptGlossDialog = 156;
constexpr int NewConceptGlossBox = 1558;

void AnswerGloss(CTestScript& script, const char16_t* gloss)
{
    script.OnDialogOnce(NewConceptGlossDialog, [gloss](CDialog& dlg) {
        CTestScript::SetText(dlg, NewConceptGlossBox, gloss);
        CTestScript::Click(dlg, IDOK);
    });
}

const char* const RefusedChanges[] = {"INSERT", "UPDATE", "DELETE"};

// A project whose noun mappings refuse every write, or take them again.
void RefuseNounMappings(const std::string& project)
{
    for (const char* change : RefusedChanges)
        spanning_kill::Execute(project, ("CREATE TRIGGER refuse_nouns_" + std::string(change) + " BEFORE " + change +
                                         " ON Noun_Mappings_English BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                            .c_str());
}
void AllowNounMappings(const std::string& project)
{
    for (const char* change : RefusedChanges)
        spanning_kill::Execute(project, ("DROP TRIGGER refuse_nouns_" + std::string(change)).c_str());
}

std::string PendingDatabases(const std::string& folder)
{
    return killed_child::Query(folder + "/Ontology.mdb", "SELECT Kind || ':' || Databases FROM PendingChanges");
}

// The ontology's log of changes across projects, one a line.
std::string Logged(const std::string& folder)
{
    return killed_child::Query(folder + "/Ontology.mdb", "SELECT Kind || ':' || Databases FROM ChangeLog ORDER BY ID");
}

// How many changes of the ontology's log a project has taken.
std::string Taken(const std::string& folder, const char* project)
{
    return killed_child::Query(folder + "/" + project,
                               "SELECT count(*) FROM AppliedChanges WHERE Source='Ontology.mdb'");
}

const CString AariLeftOut = u"The change has been made, but not yet in Aari.mdb.  It is kept for Aari.mdb and made "
                            u"when the project can take it; until then the project cannot be opened.";

CString AariNotOpened(const CString& lacking)
{
    return u"Aari cannot be opened yet: it has not taken " + lacking +
           u", which the other projects have, and without it its mappings would stand beside other concepts.  The "
           u"change is made as soon as its database can take it; please choose another project for now.";
}


bool Holds(const std::vector<CString>& texts, const CString& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

using spanning_kill::StartOn;

class PendingProjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        spanning_kill::MakeDemoFolder(folder);
        dir = folder.Path().ToUtf8();
        const char* home = std::getenv("ZARN_HOME");
        oldHome = home ? home : "";
        oldFolder = AfxGetCurrentDirectory();
        SetCurrentDirectory(folder.Path());
    }
    void TearDown() override
    {
        CDaoDatabase::ReleaseAllConnections();
        ::setenv("ZARN_HOME", oldHome.c_str(), 1);
        SetCurrentDirectory(oldFolder);
    }
    // The projects as an earlier version left them, brought forward by the
    // log and their marks at their first opening.
    void EarlierProjects()
    {
        CDaoDatabase::ReleaseAllConnections();
        folder.CopyBuilt("English.mdb");
        folder.CopyBuilt("Sample.mdb", "Aari.mdb");
        spanning_kill::LabelNounMappings(dir);
    }
    // "wheat" inserted among the nouns with English open; its messages.
    std::vector<CString> InsertWheat()
    {
        ::setenv("ZARN_HOME", dir.c_str(), 1);
        SetCurrentDirectory(folder.Path());
        std::vector<CString> said;
        {
            CTestScript script;
            CQM1Doc doc;
            spanning_kill::OpenProject(doc);
            AnswerGloss(script, u"cereal grain");
            CCollectedMessages batch;
            doc.InsertSourceConcept(1, u"wheat");
            said = batch.Texts();
        }
        CDaoDatabase::ReleaseAllConnections();
        return said;
    }
    // Aari away while "wheat" is inserted (or there, and put back afterwards
    // from a copy made before), then back: it takes the change when opened.
    void AwayDuringInsertion(bool restored)
    {
        namespace fs = std::filesystem;
        const fs::path aari = fs::path(dir) / "Aari.mdb", away = fs::path(dir) / "Aari.away";
        const std::string aariBefore = spanning_kill::NounMappings(dir, "Aari.mdb");
        fs::copy_file(aari, away);
        if (!restored)
            fs::remove(aari);
        const std::vector<CString> said = InsertWheat();
        EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
        ASSERT_NE(spanning_kill::Nouns(dir).find("wheat|cereal grain\n"), std::string::npos);
        if (restored)
            ASSERT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
        CString opened;
        EXPECT_TRUE(StartOn(dir, u"English", &opened).empty());
        EXPECT_EQ(opened, CString(u"English"));

        fs::rename(away, aari);
        EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aariBefore);
        const std::vector<CString> start = StartOn(dir, u"Aari", &opened);
        EXPECT_TRUE(start.empty()) << start[0].ToUtf8();
        EXPECT_EQ(opened, CString(u"Aari"));
        EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    }
    CTestProgramFolder folder;
    std::string dir, oldHome;
    CString oldFolder;
};

// A project that refuses the new row does not stop the insertion: the
// ontology and the other project take it, the message names the project left
// out, and that project keeps it pending. It is not opened until it has it
// (the launch says why and offers the other projects); once it can take it,
// opening it gives it the row first, so every mapping stands beside its
// concept.
TEST_F(PendingProjects, AProjectThatRefusesAnInsertionKeepsItPendingAndIsNotOpenedBeforeItHasIt)
{
    const std::string aari = dir + "/Aari.mdb";
    const std::string aariBefore = spanning_kill::NounMappings(dir, "Aari.mdb");
    RefuseNounMappings(aari);
    const std::vector<CString> said = InsertWheat();
    EXPECT_TRUE(Holds(said, AariLeftOut));
    EXPECT_NE(spanning_kill::Nouns(dir).find("wheat|cereal grain\n"), std::string::npos);
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aariBefore);
    EXPECT_EQ(Logged(dir), "InsertRow:\n");
    EXPECT_EQ(Taken(dir, "Aari.mdb"), "<cannot read>");
    const std::string wrong = spanning_kill::MisplacedMappings(dir, "wheat");
    EXPECT_EQ(wrong.find("English.mdb"), std::string::npos) << wrong;

    // Refused at the launch, with what it lacks said; nothing of it changed.
    CString opened;
    const std::vector<CString> refusedStart = StartOn(dir, u"Aari", &opened);
    EXPECT_TRUE(opened.IsEmpty());
    EXPECT_TRUE(Holds(refusedStart,
                      AariNotOpened(u"a concept added to Ontology.mdb (a new row of Noun_Mappings_English)")));
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aariBefore);
    // The other project opens.
    StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, CString(u"English"));

    AllowNounMappings(aari);
    const std::vector<CString> start = StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_TRUE(start.empty()) << start[0].ToUtf8();
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    EXPECT_EQ(Logged(dir), "InsertRow:\n");
}

// Sort All Words with a project that refuses the new order: the others are
// sorted, the refusing one keeps the order pending and takes it once it can.
TEST_F(PendingProjects, AProjectThatRefusesTheSortKeepsItPendingWhileTheOthersAreSorted)
{
    // "wife" becomes "wyfe", which the sort puts after "woman".
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappings(dir);
    const std::string aari = dir + "/Aari.mdb";
    const std::string aariBefore = spanning_kill::NounMappings(dir, "Aari.mdb");
    RefuseNounMappings(aari);
    const std::vector<CString> said = spanning_kill::SortAllWords();
    EXPECT_TRUE(Holds(said, AariLeftOut));
    const std::string nouns = spanning_kill::Nouns(dir);
    EXPECT_LT(nouns.find("woman|"), nouns.find("wyfe|"));
    EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aariBefore);
    EXPECT_EQ(Logged(dir), "PermuteRows:\n");
    EXPECT_EQ(Taken(dir, "Aari.mdb"), "<cannot read>");
    const std::string wrong = spanning_kill::MisplacedMappings(dir, "");
    EXPECT_EQ(wrong.find("English.mdb"), std::string::npos) << wrong;

    AllowNounMappings(aari);
    CString opened;
    EXPECT_TRUE(StartOn(dir, u"Aari", &opened).empty());
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, ""), "");
}

// The open project refusing the change: it would go on showing (and storing)
// its rows beside the other order, so neither the insertion nor the sort is
// made anywhere, and the message names the open project.
TEST_F(PendingProjects, TheOpenProjectRefusingAChangeKeepsItFromEveryDatabase)
{
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappings(dir);
    // Opened once, English stands beside the respelled concept.
    StartOn(dir, u"English");
    const std::string english = dir + "/English.mdb";
    const std::string nounsBefore = spanning_kill::Nouns(dir);
    const std::string englishBefore = spanning_kill::NounMappings(dir, "English.mdb");
    const std::string aariBefore = spanning_kill::NounMappings(dir, "Aari.mdb");
    RefuseNounMappings(english);
    auto refused = [](const char16_t* change) {
        return u"The change has not been made anywhere: the open project, English.mdb, cannot take " + CString(change) +
               u", and without it its mappings would stand beside other concepts.";
    };
    const CString inserted = refused(u"a concept added to Ontology.mdb (a new row of Noun_Mappings_English)");
    auto unchanged = [&] {
        EXPECT_EQ(spanning_kill::Nouns(dir), nounsBefore);
        EXPECT_EQ(spanning_kill::NounMappings(dir, "English.mdb"), englishBefore);
        EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aariBefore);
        // Nothing logged, nor the table that would hold it.
        const std::string table =
            killed_child::Query(dir + "/Ontology.mdb", "SELECT name FROM sqlite_master WHERE name='ChangeLog'");
        if (!table.empty())
            EXPECT_EQ(Logged(dir), "");
    };

    EXPECT_TRUE(Holds(InsertWheat(), inserted));
    unchanged();

    EXPECT_TRUE(Holds(spanning_kill::SortAllWords(),
                      refused(u"the concepts of Ontology.mdb sorted (a new order of Noun_Mappings_English)")));
    unchanged();

    // Once it takes writes again, the change is made everywhere.
    AllowNounMappings(english);
    EXPECT_FALSE(Holds(InsertWheat(), inserted));
    EXPECT_NE(spanning_kill::Nouns(dir).find("wheat|cereal grain\n"), std::string::npos);
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
}

// A project away while a change is made (moved out of the folder, on a
// drive not there), or put back from a copy made before it, takes it when
// it is opened: the ontology keeps the change in its log, and the project
// lacks its mark. Nothing names it at the change or at a start before.
TEST_F(PendingProjects, AProjectAwayDuringAChangeTakesItWhenOpened) { AwayDuringInsertion(false); }
TEST_F(PendingProjects, AProjectRestoredFromACopyMadeBeforeAChangeTakesItWhenOpened) { AwayDuringInsertion(true); }

// A row an earlier version kept pending (before changes were logged) is
// taken by the projects it names, once, and only by them.
TEST_F(PendingProjects, ARowOfTheEarlierPendingFormatIsTakenByTheProjectsItNames)
{
    namespace fs = std::filesystem;
    // As that version left a kill: the ontology and English have the new
    // concept, Aari (kept aside as it was) has it pending.
    const fs::path aari = fs::path(dir) / "Aari.mdb", away = fs::path(dir) / "Aari.away";
    fs::copy_file(aari, away);
    InsertWheat();
    ASSERT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    const auto wheat = std::find(nouns.begin(), nouns.end(), "wheat|cereal grain");
    ASSERT_NE(wheat, nouns.end());
    fs::remove(aari);
    for (const char* project : {"Ontology.mdb", "English.mdb", "Aari.away"})
        spanning_kill::Execute(dir + "/" + project, "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS AppliedChanges");
    spanning_kill::Execute(dir + "/Ontology.mdb",
                           ("CREATE TABLE PendingChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token VARCHAR(64), "
                            "Kind VARCHAR(50), TableName VARCHAR(255), Position INTEGER, Category INTEGER, RowOrder "
                            "LONGTEXT, OldName VARCHAR(255), NewName VARCHAR(255), Databases LONGTEXT);"
                            "INSERT INTO PendingChanges (Token, Kind, TableName, Position, Category, Databases) "
                            "VALUES ('kept-for-aari', 'InsertRow', 'Noun_Mappings_English', " +
                            std::to_string(wheat - nouns.begin()) + ", -1, 'Aari.mdb\n')")
                               .c_str());

    CString opened;
    EXPECT_TRUE(StartOn(dir, u"English", &opened).empty());
    EXPECT_EQ(opened, CString(u"English"));
    EXPECT_EQ(Logged(dir), "InsertRow:Aari.mdb\n\n");
    EXPECT_EQ(PendingDatabases(dir), "");

    fs::rename(away, aari);
    EXPECT_TRUE(StartOn(dir, u"Aari", &opened).empty());
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
}

// A pending row whose fields do not hold a change that fits its tables is
// never applied nor marked applied: every project keeps its rows, the row is
// kept, and it is named once, not at every start. A project that lacks it is
// not opened: the concepts may have taken it.
TEST_F(PendingProjects, ADamagedPendingRowIsKeptNamedOnceAndNeverApplied)
{
    EarlierProjects();
    struct Case {
        const char* kind;
        const char* table;
        long position;
        const char* order;
        const char* why;
    } cases[] = {
        {"PermuteRows", "Noun_Mappings_English", 0, "1,0,99999",
         "its new order of Noun_Mappings_English does not move each of its rows exactly once"},
        {"PermuteRows", "Noun_Mappings_English", 0, "0,0,0,0",
         "its new order of Noun_Mappings_English does not move each of its rows exactly once"},
        {"PermuteRows", "Noun_Mappings_English", 0, "a,b,c",
         "its new order of Noun_Mappings_English does not move each of its rows exactly once"},
        {"PermuteRows", "Noun_Mappings_English", 0, "",
         "its new order of Noun_Mappings_English does not move each of its rows exactly once"},
        {"InsertRow", "Noun_Mappings_English", 99999, "",
         "its new row 99999 lies outside Noun_Mappings_English, which has 22 rows"},
        {"InsertRow", "Noun_Mappings_English", -5, "",
         "its new row -5 lies outside Noun_Mappings_English, which has 22 rows"},
        {"InsertRow", "Properties", 1, "", "\"Properties\" is no mapping table"},
        {"SplitRows", "Noun_Mappings_English", 1, "", "its kind \"SplitRows\" is not known"},
        {"NewOntology", "OntologyVersion", 0, "#1\t2\t1\n5\tday\tdaylight\nbread\tfood\nday\tlight\n",
         "the concepts it moves are not those of a new ontology"},
    };
    const std::string before = spanning_kill::Joined(spanning_kill::NounContents(dir));
    // Kept by an earlier version for the projects it names, or in the log
    // for every project.
    for (const bool logged : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(logged ? "logged " : "pending ") + c.kind + " " + c.order + " " +
                     std::to_string(c.position));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir + "/Ontology.mdb").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS PendingChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token "
                         "VARCHAR(64), Kind VARCHAR(50), TableName VARCHAR(255), Position INTEGER, Category INTEGER, "
                         "RowOrder LONGTEXT, OldName VARCHAR(255), NewName VARCHAR(255), Databases LONGTEXT);"
                         "CREATE TABLE IF NOT EXISTS ChangeLog (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token "
                         "VARCHAR(64), Kind VARCHAR(50), TableName VARCHAR(255), Position INTEGER, Category INTEGER, "
                         "RowOrder LONGTEXT, OldName VARCHAR(255), NewName VARCHAR(255), FromVersion VARCHAR(50), "
                         "Databases LONGTEXT);"
                         "DELETE FROM PendingChanges; DELETE FROM ChangeLog",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* add = nullptr;
        sqlite3_prepare_v2(db,
                           logged ? "INSERT INTO ChangeLog (Token, Kind, TableName, Position, Category, RowOrder, "
                                    "NewName, FromVersion, Databases) VALUES ('damaged', ?, ?, ?, -1, ?, '2', '', '')"
                                  : "INSERT INTO PendingChanges (Token, Kind, TableName, Position, Category, RowOrder, "
                                    "NewName, Databases) VALUES ('damaged', ?, ?, ?, -1, ?, '2', "
                                    "'Aari.mdb\nEnglish.mdb\n')",
                           -1, &add, nullptr);
        sqlite3_bind_text(add, 1, c.kind, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(add, 2, c.table, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(add, 3, c.position);
        sqlite3_bind_text(add, 4, c.order, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(add), SQLITE_DONE);
        sqlite3_finalize(add);
        sqlite3_exec(db, "DELETE FROM AppliedChanges", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        CString opened;
        const std::vector<CString> first = StartOn(dir, u"English", &opened);
        EXPECT_TRUE(opened.IsEmpty());
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first[0], u"A change kept in Ontology.mdb for other databases is damaged and has not been made: " +
                                CString::FromUtf8(c.why) + u".  It is kept as it stands" +
                                (logged ? u"" : u" for Aari.mdb and English.mdb") + u".");
        EXPECT_EQ(first[1].Find(u"English cannot be opened: it has not taken "), 0) << first[1].ToUtf8();
        EXPECT_GT(first[1].Find(u"as it stands it cannot take it"), 0) << first[1].ToUtf8();
        EXPECT_GT(first[1].Find(CString::FromUtf8(c.why)), 0) << first[1].ToUtf8();
        // Named once: the next start, and opening the other project, say only
        // that the project lacks it.
        for (const CString project : {u"English", u"Aari"}) {
            const std::vector<CString> later = StartOn(dir, project, &opened);
            EXPECT_TRUE(opened.IsEmpty());
            ASSERT_EQ(later.size(), 1u);
            EXPECT_EQ(later[0].Find(project + u" cannot be opened: it has not taken "), 0) << later[0].ToUtf8();
        }
        EXPECT_EQ(spanning_kill::Joined(spanning_kill::NounContents(dir)), before);
        EXPECT_EQ(Logged(dir), std::string(c.kind) + (logged ? ":\n" : ":Aari.mdb\nEnglish.mdb\n\n"));
        // No project holds it as applied.
        for (const char* project : {"Aari.mdb", "English.mdb"})
            EXPECT_NE(killed_child::Query(dir + "/" + project,
                                          "SELECT count(*) FROM AppliedChanges WHERE Token='damaged'"),
                      "1\n")
                << project;
    }
}

// A change that reads as sound but does not fit a project's tables (a new
// ontology's move whose old lines were cut, a row beyond the project's
// table) changes nothing of a project that keeps its concepts: it goes by
// them, and opens as it was, nothing said.
TEST_F(PendingProjects, ALoggedChangeThatDoesNotFitTheProjectsTablesIsNotApplied)
{
    std::string move = "#1\t23\t5\n";
    for (int i = 0; i < 5; ++i)
        move += std::to_string(i) + "\tn" + std::to_string(i) + "\tg\n";
    for (int j = 0; j < 23; ++j)
        move += "n" + std::to_string(j) + "\tg\n";
    struct Case {
        const char* kind;
        const char* table;
        long position;
        std::string order;
        const char* lacking;
    } cases[] = {
        {"NewOntology", "OntologyVersion", 0, move,
         "the new ontology (version 2) (it moves 5 rows of Noun_Mappings_English, which holds mappings in 22 rows "
         "there)"},
        {"InsertRow", "Noun_Mappings_English", 22, "",
         "a concept added to Ontology.mdb (a new row of Noun_Mappings_English) (its new row 22 lies outside "
         "Noun_Mappings_English, which has 12 rows there)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string aariBefore = spanning_kill::NounMappings(dir, "Aari.mdb");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir + "/Ontology.mdb").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "DROP TABLE IF EXISTS ChangeLog; CREATE TABLE ChangeLog (ID INTEGER PRIMARY KEY "
                         "AUTOINCREMENT, Token VARCHAR(64), Kind VARCHAR(50), TableName VARCHAR(255), Position "
                         "INTEGER, Category INTEGER, RowOrder LONGTEXT, OldName VARCHAR(255), NewName VARCHAR(255), "
                         "FromVersion VARCHAR(50), Databases LONGTEXT)",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* add = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO ChangeLog (Token, Kind, TableName, Position, Category, RowOrder, NewName, "
                               "FromVersion, Databases) VALUES ('unfit', ?, ?, ?, -1, ?, '2', '', '')",
                           -1, &add, nullptr);
        sqlite3_bind_text(add, 1, c.kind, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(add, 2, c.table, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(add, 3, c.position);
        sqlite3_bind_text(add, 4, c.order.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(add), SQLITE_DONE);
        sqlite3_finalize(add);
        sqlite3_close(db);
        // English took it when it was made.
        spanning_kill::Execute(dir + "/English.mdb",
                               "CREATE TABLE IF NOT EXISTS AppliedChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "Source VARCHAR(255), Token VARCHAR(64)); INSERT INTO AppliedChanges (Source, Token) "
                               "VALUES ('Ontology.mdb', 'unfit')");

        CString opened;
        const std::vector<CString> said = StartOn(dir, u"Aari", &opened);
        EXPECT_EQ(opened, CString(u"Aari"));
        EXPECT_TRUE(said.empty()) << (said.empty() ? "" : said.back().ToUtf8());
        EXPECT_EQ(spanning_kill::NounMappings(dir, "Aari.mdb"), aariBefore);
    }
}

constexpr const char* RefusedKillAt = "ZARN_TEST_REFUSED_INSERTION_KILL_AT";
constexpr const char* RefusedReport = "ZARN_TEST_REFUSED_INSERTION_REPORT";

// The child's half (the parent's below): "wheat" inserted with English open
// while Aari refuses every write of its noun mappings.
TEST(PendingRefusalKill, KilledChild)
{
    if (!std::getenv(RefusedKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    RefuseNounMappings(dir + "/Aari.mdb");
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc);
    AnswerGloss(script, u"cereal grain");
    CCollectedMessages batch;
    killed_child::RunWatchedEverywhere(
        RefusedKillAt, RefusedReport, dir,
        [](const std::string& f) { return spanning_kill::Joined(spanning_kill::NounContents(f)); },
        [&] { doc.InsertSourceConcept(1, u"wheat"); });
}

// A kill before any row change or commit of an insertion that one project
// refuses, then the next start: the ontology and the project that takes
// changes stand together, the refusing one keeps its old rows; once it takes
// changes again, opening it brings it level, every mapping beside its
// concept.
TEST(PendingRefusalKill, AKillAnywhereLeavesTheRefusingProjectPendingAndItIsCompletedWhenOpened)
{
    if (std::getenv(RefusedKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint(
        "PendingRefusalKill.KilledChild", RefusedKillAt, RefusedReport, 24,
        [&](const killed_child::WholeChange& change, const std::string& folder) {
            const spanning_kill::Contents before = spanning_kill::Split(change.before);
            CString opened;
            StartOn(folder, u"English", &opened);
            EXPECT_EQ(opened, CString(u"English"));
            const std::string wrong = spanning_kill::MisplacedMappings(folder, "wheat");
            EXPECT_EQ(wrong.find("English.mdb"), std::string::npos) << wrong;
            EXPECT_EQ(spanning_kill::NounMappings(folder, "Aari.mdb"), before.at("Aari.mdb"));
            AllowNounMappings(folder + "/Aari.mdb");
            StartOn(folder, u"Aari", &opened);
            EXPECT_EQ(opened, CString(u"Aari"));
            EXPECT_EQ(spanning_kill::MisplacedMappings(folder, "wheat"), "");
            const std::string pending = PendingDatabases(folder);
            EXPECT_TRUE(pending.empty() || pending == "<cannot read>") << pending;
            // The folder goes once this returns.
            SetCurrentDirectory(oldFolder);
        });
    // The whole change left Aari as it was.
    EXPECT_EQ(spanning_kill::Split(whole.after).at("Aari.mdb"), spanning_kill::Split(whole.before).at("Aari.mdb"));
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    SetCurrentDirectory(oldFolder);
}

constexpr const char* RefusedSortKillAt = "ZARN_TEST_REFUSED_SORT_KILL_AT";
constexpr const char* RefusedSortReport = "ZARN_TEST_REFUSED_SORT_REPORT";

// The child's half (the parent's below): Sort All Words with English open
// while Aari refuses every write of its noun mappings ("wife" spelt "wyfe",
// so that the sort moves it after "woman").
TEST(PendingRefusalKill, SortChild)
{
    if (!std::getenv(RefusedSortKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappings(dir);
    RefuseNounMappings(dir + "/Aari.mdb");
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc);
    doc.LoadAlphabet(FALSE);
    CCollectedMessages batch;
    killed_child::RunWatchedEverywhere(
        RefusedSortKillAt, RefusedSortReport, dir,
        [](const std::string& f) { return spanning_kill::Joined(spanning_kill::NounContents(f)); },
        [&] { doc.SortSourceLexicon(); });
}

// The same for a sort: after every kill and the next start the ontology and
// English stand together and Aari keeps its old rows; once it takes changes,
// opening it brings it level.
TEST(PendingRefusalKill, AKillAnywhereInASortLeavesTheRefusingProjectPendingAndItIsCompletedWhenOpened)
{
    if (std::getenv(RefusedSortKillAt))
        return;
    const char* home = std::getenv("ZARN_HOME");
    const std::string oldHome = home ? home : "";
    const CString oldFolder = AfxGetCurrentDirectory();
    const killed_child::WholeChange whole = killed_child::KillAtEachPoint(
        "PendingRefusalKill.SortChild", RefusedSortKillAt, RefusedSortReport, 24,
        [&](const killed_child::WholeChange& change, const std::string& folder) {
            const spanning_kill::Contents before = spanning_kill::Split(change.before);
            CString opened;
            StartOn(folder, u"English", &opened);
            EXPECT_EQ(opened, CString(u"English"));
            const std::string wrong = spanning_kill::MisplacedMappings(folder, "");
            EXPECT_EQ(wrong.find("English.mdb"), std::string::npos) << wrong;
            EXPECT_EQ(spanning_kill::NounMappings(folder, "Aari.mdb"), before.at("Aari.mdb"));
            AllowNounMappings(folder + "/Aari.mdb");
            StartOn(folder, u"Aari", &opened);
            EXPECT_EQ(opened, CString(u"Aari"));
            EXPECT_EQ(spanning_kill::MisplacedMappings(folder, ""), "");
            const std::string pending = PendingDatabases(folder);
            EXPECT_TRUE(pending.empty() || pending == "<cannot read>") << pending;
            SetCurrentDirectory(oldFolder);
        });
    const spanning_kill::Contents before = spanning_kill::Split(whole.before), after = spanning_kill::Split(whole.after);
    EXPECT_NE(after.at("Ontology.mdb"), before.at("Ontology.mdb"));
    EXPECT_EQ(after.at("Aari.mdb"), before.at("Aari.mdb"));
    ::setenv("ZARN_HOME", oldHome.c_str(), 1);
    SetCurrentDirectory(oldFolder);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
