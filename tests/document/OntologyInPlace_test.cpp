// A new ontology as it goes in: the installed ontology's concept data carried
// into it as one change, and the new file (or the master copy) put in place
// only when it alone holds every change written into it. Each case is judged
// from the files opened afresh, the installed one read without its log.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/support/FailedWrites.h"
#include "tests/support/HeldSnapshot.h"
#include "tests/document/OntologyQuestions.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

const char* const CategoryTables[] = {"Nouns", "Verbs", "Adjectives", "Adverbs", "Adpositions", "Conjunctions",
                                      "Pronouns", "Particles"};
const char* const MappingTables[] = {"Noun", "Verb", "Adjective", "Adverb", "Adposition", "Conjunction", "Pronoun",
                                     "Particle"};
// The concept columns an ontology's tables hold, as a schema names them.
const char* const ConceptColumns[] = {"Roots Text(255)", "\"LN Gloss\" Text(255)", "\"LN Definition\" Memo",
    "\"LN Note\" Memo", "\"LN Tag\" Text(255)", "Occurrences Memo", "\"LN Sense\" Integer", "\"LN Base\" Text(255)",
    "Comments Memo", "Glosses Memo", "Categories Text(255)", "Examples Memo", "\"Exhaustive Examples\" Memo",
    "Level Integer", "\"Expansion Rule\" Memo", "\"Expansion Rule Status\" Integer", "ParentID Text(255)",
    "\"Brief Gloss\" Text(255)", "Kavel YesNo"};

const CString NotCarried =
    u"The new ontology has not been installed, because the concept data of your Ontology.mdb (occurrences, comments, "
    u"examples, expansion rules, parents and brief glosses) could not be carried into Ontology.new.  Your "
    u"Ontology.mdb has not been changed, and the new ontology will be offered again at the next start.";

// An ontology whose nouns are the given rows; its other categories empty.
std::string OntologyDatabase(const std::string& file, const std::string& version, const std::string& nouns)
{
    std::string s = "database \"" + file + "\"\ntable OntologyVersion\n  ID Counter\n  Version Text(50)\n" +
                    "  row Version=\"" + version + "\"\n";
    for (const char* table : CategoryTables) {
        s += std::string("table ") + table + "\n  ID Counter\n";
        for (const char* column : ConceptColumns)
            s += std::string("  ") + column + "\n";
        if (std::string(table) == "Nouns")
            s += nouns;
    }
    return s;
}

// Each installed noun carries a comment, an occurrence and a parent; the new
// ontology adds "bread" before them, its rows as yet without any.
const std::string OldNouns = "  rows Roots, \"LN Gloss\", Comments, Occurrences, ParentID\n"
                             "    \"day\", \"daylight\", \"c-day\", \"Gen 1:5\", \"8\"\n"
                             "    \"land\", \"ground\", \"c-land\", \"Gen 1:10\", \"5\"\n"
                             "    \"man\", \"adult male\", \"c-man\", \"Gen 2:7\", \"2\"\n";
const std::string NewNouns = "  rows Roots, \"LN Gloss\"\n"
                             "    \"bread\", \"food\"\n    \"day\", \"daylight\"\n    \"land\", \"ground\"\n"
                             "    \"man\", \"adult male\"\n";

// A project following version 1, a mapping beside each installed noun.
std::string ProjectDatabase(const std::string& file)
{
    std::string s = "database \"" + file + "\"\n" +
                    "table Properties\n  ID Counter\n  SourceText Text(50)\n  ArchivedSourceDBs YesNo\n"
                    "  row SourceText=\"EnglishGrammar\", ArchivedSourceDBs=false\n"
                    "table OntologyVersion\n  ID Counter\n  Version Text(50)\n  row Version=\"1\"\n";
    for (const char* name : MappingTables) {
        s += std::string("table ") + name + "_Mappings_English\n  ID Counter\n  Mappings Memo\n"
             "  \"Expansion Rule\" Memo\n  \"Expansion Rule Status\" Text(10)\n  \"Expansion Rule BreakPoint\" Integer\n"
             "  \"Collocation Correction Rule\" Memo\n  Comment Memo\n  \"Comment Fonts\" Memo\n";
        if (std::string(name) == "Noun")
            s += "  rows Mappings\n    \"m-day\"\n    \"m-land\"\n    \"m-man\"\n";
    }
    return s;
}

void WriteFolder(const CTestProgramFolder& folder, bool master)
{
    folder.Write(OntologyDatabase("Ontology.mdb", "1", OldNouns) + OntologyDatabase("Ontology.new", "2", NewNouns) +
                 (master ? OntologyDatabase("Ontology.mstr", "2 master", NewNouns) : std::string()) +
                 ProjectDatabase("English.mdb") + ProjectDatabase("Aari.mdb"));
    folder.CopyBuilt("Bible.mdb");
    CDaoDatabase::ReleaseAllConnections();
}

// What a database file holds alone: a copy of the file without any side
// file beside it, read with the engine alone.
std::string ReadAlone(const std::string& file, const char* sql)
{
    const fs::path alone = fs::temp_directory_path() / ("zarn-alone-" + std::to_string(::getpid()) + ".mdb");
    fs::remove(alone);
    std::error_code ec;
    fs::copy_file(file, alone, ec);
    if (ec)
        return "<no file>";
    const std::string rows = killed_child::Query(alone.string(), sql);
    for (const char* side : {"", "-wal", "-shm"})
        fs::remove(alone.string() + side, ec);
    return rows;
}

const char* const CarriedNouns = "SELECT Roots || '/' || coalesce(Comments, '') || '/' || coalesce(Occurrences, '') "
                                 "|| '/' || coalesce(ParentID, '') FROM Nouns ORDER BY ID";
const char* const OldCarried = "day/c-day/Gen 1:5/8\nland/c-land/Gen 1:10/5\nman/c-man/Gen 2:7/2\n";
const char* const NewCarried = "bread///\nday/c-day/Gen 1:5/8\nland/c-land/Gen 1:10/5\nman/c-man/Gen 2:7/2\n";

// The version and noun mappings of both projects.
std::string Projects(const std::string& dir)
{
    std::string state;
    for (const char* project : {"/English.mdb", "/Aari.mdb"})
        state += killed_child::Query(dir + project, "SELECT Version FROM OntologyVersion") +
                 killed_child::Query(dir + project,
                                     "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID");
    return state;
}
const char* const ProjectsBefore = "1\nm-day\nm-land\nm-man\n1\nm-day\nm-land\nm-man\n";
const char* const ProjectsAfter = "2\n\nm-day\nm-land\nm-man\n2\n\nm-day\nm-land\nm-man\n";

// A step and what it said, every question answered Yes or OK.
std::vector<CString> Said(const std::function<void()>& step)
{
    std::vector<CString> said;
    {
        CCollectedMessages batch;
        step();
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    return said;
}

// A start of the program.
std::vector<CString> Start()
{
    return Said([] {
        CQM1Doc doc;
        doc.CheckForNewOntology(TRUE);
    });
}

bool Holds(const std::vector<CString>& said, const CString& text)
{
    for (const CString& s : said)
        if (s == text || s.Find(text) == 0)
            return true;
    return false;
}

// The installation a stopped one leaves, and the next start: the old
// ontology whole, the new one offered again, no project moved; then taken.
void ExpectOfferedAgainAndInstalledWhole(const std::string& dir)
{
    EXPECT_EQ(ReadAlone(dir + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "1\n");
    EXPECT_EQ(ReadAlone(dir + "/Ontology.mdb", CarriedNouns), OldCarried);
    EXPECT_TRUE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(Projects(dir), ProjectsBefore);
    const std::vector<CString> said = Start();
    EXPECT_TRUE(Holds(said, AskToUpdate)) << ::testing::PrintToString(said);
    EXPECT_EQ(ReadAlone(dir + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "2\n");
    EXPECT_EQ(ReadAlone(dir + "/Ontology.mdb", CarriedNouns), NewCarried);
    EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(Projects(dir), ProjectsAfter);
}

constexpr const char* CarriedKillAt = "ZARN_TEST_CARRIED_DATA_KILL_AT";
constexpr const char* CarriedReport = "ZARN_TEST_CARRIED_DATA_REPORT";

}  // namespace

// The child's half of the kill below: the installation at a start, killed
// at the chosen change.
TEST(OntologyInPlaceKill, InstallationChild)
{
    if (!std::getenv(CarriedKillAt))
        GTEST_SKIP() << "run by the test below";
    CTestProgramFolder folder;
    WriteFolder(folder, false);
    CCollectedMessages batch;
    CQM1Doc doc;
    killed_child::RunWatchedEverywhere(CarriedKillAt, CarriedReport, folder.Path().ToUtf8(), &Projects,
                                       [&] { doc.CheckForNewOntology(FALSE); });
}

// A write or a commit failing, or a kill, at each change that carries the
// installed ontology's concept data into the new file: Ontology.mdb stays the
// old one whole, Ontology.new stays and is offered at the next start, no
// project has moved, and a failure is said with the engine's reason. The next
// start installs it whole.
TEST(OntologyInPlaceKill, AFailureOrAKillWhileTheConceptDataGoInLeavesTheOldOntologyAndOffersTheNewOne)
{
    if (std::getenv(CarriedKillAt))
        return;
    const fs::path scratch = fs::temp_directory_path() / ("zarn-carried-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const std::string report = (scratch / "report").string(), log = (scratch / "child.log").string();
    // A kill at a change of the installation, judged after the next start.
    auto killAt = [&](long at) {
        SCOPED_TRACE("killed at change " + std::to_string(at));
        const int killed =
            killed_child::Run("OntologyInPlaceKill.InstallationChild", CarriedKillAt, at, CarriedReport, report, log);
        ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed_child::Bytes(log);
        const std::string left = killed_child::ReadReport(report).folder;
        const char* home = std::getenv("ZARN_HOME");
        const std::string own = home ? home : "";
        ::setenv("ZARN_HOME", left.c_str(), 1);
        ExpectOfferedAgainAndInstalledWhole(left);
        ::setenv("ZARN_HOME", own.c_str(), 1);
        fs::remove_all(left);
    };
    int stopped = 0;
    long last = 0;
    bool carriedSeen = false;
    for (long failAt = 1;; ++failAt) {
        SCOPED_TRACE("failing at change " + std::to_string(failAt));
        CTestProgramFolder folder;
        const std::string dir = folder.Path().ToUtf8();
        WriteFolder(folder, false);
        bool failed = false;
        const std::vector<CString> said = Said([&] {
            const failed_write::EveryConnection failing(failAt);
            {
                CQM1Doc doc;
                doc.CheckForNewOntology(FALSE);
            }
            failed = failing.Failed();
        });
        const bool carried = Holds(said, NotCarried);
        // The changes past the carried data are other tests' matter.
        if (!failed || (carriedSeen && !carried))
            break;
        if (!carried)
            continue;
        carriedSeen = true;
        ++stopped;
        const CString* told = nullptr;
        for (const CString& s : said)
            if (s.Find(NotCarried) == 0)
                told = &s;
        ASSERT_NE(told, nullptr);
        // Then the engine's reason: a write refused, or a commit undone.
        EXPECT_GT(told->GetLength(), NotCarried.GetLength() + 2) << ::testing::PrintToString(said);
        ExpectOfferedAgainAndInstalledWhole(dir);

        killAt(failAt);
        last = failAt;
    }
    // Every row of the nouns that has a counterpart (bread, new here, keeps
    // what it was delivered with) and the commit; a kill counts the row of
    // the mark as well (a table the change makes, which refuses nothing), so
    // its commit comes one change later.
    EXPECT_GE(stopped, 4);
    killAt(last + 1);
    fs::remove_all(scratch);
}

// The installed ontology's concept data that cannot be read (a column the
// engine does not find) would be lost as surely: the installation stops the
// same way, after the engine's message.
TEST(OntologyInPlace, ConceptDataThatCannotBeReadStopTheInstallationBeforeAnyProjectMoves)
{
    CTestProgramFolder folder;
    const std::string dir = folder.Path().ToUtf8();
    WriteFolder(folder, false);
    {
        CDaoDatabase db;
        db.Open(folder.Path() + u"/Ontology.mdb");
        db.Connection().Execute(u"ALTER TABLE Nouns DROP COLUMN Occurrences");
    }
    CDaoDatabase::ReleaseAllConnections();
    const std::vector<CString> said = Said([] {
        CQM1Doc doc;
        doc.CheckForNewOntology(FALSE);
    });
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), NotCarried) << ::testing::PrintToString(said);
    EXPECT_TRUE(Holds(said, u"Couldn't open recordset--Exception: "));
    EXPECT_EQ(ReadAlone(dir + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), "1\n");
    EXPECT_TRUE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(Projects(dir), ProjectsBefore);
    // Nothing begun: the next start asks again.
    EXPECT_TRUE(Holds(Start(), AskToUpdate));
}

// A fold that cannot be made while the log takes the writes (a reader in
// another program holding a snapshot, a write of the database file failing):
// the file is not put in place and the step says so, the file kept whole with
// its log; the next start, the hold gone, puts it in place with every change
// in the file read alone.
TEST(OntologyInPlace, AFileWhoseLogCannotBeFoldedIsNotPutInPlace)
{
    enum Hold { Reader, FailingWrite };
    const struct {
        const char* file;  // the file to be put in place
        Hold hold;
    } cases[] = {{"/Ontology.new", Reader}, {"/Ontology.new", FailingWrite}, {"/Ontology.mstr", Reader},
                 {"/Ontology.mstr", FailingWrite}};
    for (const auto& c : cases) {
        const bool master = std::string(c.file) == "/Ontology.mstr";
        SCOPED_TRACE(std::string(c.file) + (c.hold == Reader ? " held by a reader" : " failing its writes"));
        CTestProgramFolder folder;
        const std::string dir = folder.Path().ToUtf8();
        WriteFolder(folder, master);
        const std::vector<CString> said = Said([&] {
            std::unique_ptr<HeldSnapshot> reader;
            std::unique_ptr<failed_write::DiskFull> disk;
            if (c.hold == Reader)
                reader = std::make_unique<HeldSnapshot>(c.file);
            else
                disk = std::make_unique<failed_write::DiskFull>(1, true, 0, c.file);
            {
                CQM1Doc doc;
                doc.CheckForNewOntology(FALSE);
            }
            CDaoDatabase::ReleaseAllConnections();
            EXPECT_TRUE(reader ? reader->Held() : disk->Failed());
            // While it is held (a reader that lets go last folds the log).
            EXPECT_TRUE(fs::exists(dir + c.file));
            EXPECT_TRUE(fs::exists(dir + c.file + "-wal") && fs::file_size(dir + c.file + "-wal") > 0);
            EXPECT_EQ(ReadAlone(dir + "/Ontology.mdb", "SELECT Version FROM OntologyVersion"), master ? "2\n" : "1\n");
        });
        const std::string reason = c.hold == Reader ? "database is locked" : "database or disk is full";
        const std::string name = std::string(c.file).substr(1);
        const CString stop =
            master ? CString(u"Ontology.mstr could not take the place of Ontology.mdb, because the changes kept in "
                             u"Ontology.mstr-wal could not be written into Ontology.mstr (" +
                             CString::FromUtf8(reason) +
                             u").  Ontology.mdb is the new ontology, and Ontology.mstr will be installed at the next "
                             u"start.")
                   : CString(u"The new ontology could not be installed: Ontology.new could not take the place of "
                             u"Ontology.mdb, because the changes kept in Ontology.new-wal could not be written into "
                             u"Ontology.new (" +
                             CString::FromUtf8(reason) +
                             u").  Your Ontology.mdb has not been changed, and the new ontology will be offered again "
                             u"at the next start.");
        EXPECT_TRUE(Holds(said, stop)) << ::testing::PrintToString(said);
        EXPECT_TRUE(fs::exists(dir + c.file));

        // The next start: the installation (or the master step) is finished
        // without a question.
        const std::vector<CString> next = Start();
        EXPECT_FALSE(Holds(next, AskToUpdate));
        EXPECT_FALSE(fs::exists(dir + c.file));
        EXPECT_FALSE(fs::exists(dir + c.file + "-wal"));
        const std::string installed = dir + "/Ontology.mdb";
        EXPECT_EQ(ReadAlone(installed, "SELECT Version FROM OntologyVersion"), master ? "2 master\n" : "2\n");
        EXPECT_EQ(ReadAlone(installed, CarriedNouns), master ? "bread///\nday///\nland///\nman///\n" : NewCarried);
        // The move of the new ontology, for a project away now.
        EXPECT_EQ(ReadAlone(installed, "SELECT count(*) > 0 FROM ChangeLog"), "1\n");
        // Every project follows the version it stands beside: the master
        // copy's, once that is in place.
        EXPECT_EQ(Projects(dir), master ? "2 master\n\nm-day\nm-land\nm-man\n2 master\n\nm-day\nm-land\nm-man\n"
                                        : ProjectsAfter);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
