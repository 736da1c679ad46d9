// Projects as the earlier version left them (no kept concepts), met by the
// first start after updating the program: the log and the marks and version
// each was left with tell which concepts its rows stood beside, once, and
// from then on it moves as every project does. Judged from the files,
// opened afresh: every row beside the concept it was entered for, the same
// end in the folder and away, and no sound project refused or warned.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace fs = std::filesystem;
using spanning_kill::Execute;
using spanning_kill::Lines;

std::string Said(const std::vector<CString>& texts)
{
    std::string all;
    for (const CString& t : texts)
        all += t.ToUtf8() + "\n";
    return all;
}

bool Refused(const std::vector<CString>& said)
{
    return std::any_of(said.begin(), said.end(), [](const CString& t) {
        return t.Find(u"associated with a different ontology") >= 0 || t.Find(u"cannot be opened") >= 0 ||
               t.Find(u"cannot be read") >= 0;
    });
}

long Count(const std::vector<CString>& said, const char16_t* part)
{
    return std::count_if(said.begin(), said.end(), [&](const CString& t) { return t.Find(part) >= 0; });
}

// What a project holds afterwards: its version, its noun mappings, what it
// keeps aside and its own nouns.
std::string Outcome(const std::string& file)
{
    const std::string aside = killed_child::Query(
        file, "SELECT Roots || '|' || Gloss || '|' || substr(Record, 1, instr(Record, '~!~') - 1) "
              "FROM SetAsideMappings ORDER BY ID");
    return killed_child::Query(file, "SELECT Version FROM OntologyVersion") +
           killed_child::Query(file, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID") +
           "aside:\n" + (aside == "<cannot read>" ? std::string() : aside) + "own:\n" +
           killed_child::Query(file, "SELECT Roots || '|' || coalesce(Mappings, '') FROM Source_UsersNouns");
}

class EarlierProjectHistory : public spanning_kill::DemoFolderTest {
protected:
    EarlierProjectHistory() { earlierProjects = true; }
    void SetUp() override
    {
        spanning_kill::DemoFolderTest::SetUp();
        start = dir + "/start";
        fs::create_directories(start);
    }
    // The folder as a person has it before the start, and put back.
    void Keep()
    {
        CDaoDatabase::ReleaseAllConnections();
        for (const fs::directory_entry& file : fs::directory_iterator(dir))
            if (file.is_regular_file())
                fs::copy_file(file.path(), start + "/" + file.path().filename().string(),
                              fs::copy_options::overwrite_existing);
    }
    void PutBack()
    {
        CDaoDatabase::ReleaseAllConnections();
        for (const fs::directory_entry& file : fs::directory_iterator(dir))
            if (file.is_regular_file())
                fs::remove(file.path());
        for (const fs::directory_entry& file : fs::directory_iterator(start))
            fs::copy_file(file.path(), dir + "/" + file.path().filename().string());
    }
    // A release of the ontology delivered as Ontology.new: the installed
    // one changed by `sql`, at version 2.0.
    void Deliver(const std::string& sql, const char* version = "2.0")
    {
        fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new", fs::copy_options::overwrite_existing);
        Execute(dir + "/Ontology.new", ("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; " +
                                        sql + "; UPDATE OntologyVersion SET Version = '" + version + "'")
                                           .c_str());
    }
    // The start that meets it, English the project last worked in.
    std::vector<CString> StartOnEnglish()
    {
        CString opened;
        std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English")) << Said(said);
        EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
        return said;
    }
    void Away() { fs::rename(dir + "/Aari.mdb", dir + "/Aari.away"); }
    void Back() { fs::rename(dir + "/Aari.away", dir + "/Aari.mdb"); }
    std::string start;
};

// The noun inserted before the eleventh in Ontology.new, as a release has it.
const std::string MilletBeforeTheEleventh =
    "UPDATE Nouns SET ID = ID + 100000 WHERE ID >= (SELECT ID FROM Nouns ORDER BY ID LIMIT 1 OFFSET 10); "
    "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES ((SELECT min(ID) FROM Nouns WHERE ID >= 100000) - 100000, "
    "'millet', 'a small grain')";

// Every delivered ontology met at the first start after updating, with Aari
// in the folder and with Aari away then, back and opened: each row beside
// the concept it was entered for, the same end both ways, what no concept
// takes kept aside and said once, and nothing refused or warned.
TEST_F(EarlierProjectHistory, AnInstallationEndsTheSameInTheFolderOrAway)
{
    // Three equal concepts in the installed ontology (the 13th to 15th
    // nouns), each row labelled by its place.
    const std::vector<std::string> nouns = Lines(spanning_kill::Nouns(dir));
    ASSERT_GT(nouns.size(), 15u);
    Execute(dir + "/Ontology.mdb", "UPDATE Nouns SET Roots = 'kin', [LN Gloss] = 'relative' WHERE ID IN (SELECT ID "
                                   "FROM Nouns ORDER BY ID LIMIT 3 OFFSET 12)");
    // English's own noun, which a release may take in.
    Execute(dir + "/English.mdb", "INSERT INTO Source_UsersNouns (Roots, [LN Gloss], Mappings) VALUES ('barley', "
                                  "'cereal grain', 'm-barley own')");
    Keep();
    const struct {
        const char* name;
        std::string change;
        std::vector<std::string> added;  // concepts whose rows are new and empty
        std::string setAside;            // what Aari keeps aside afterwards
        const char* aariVersion = nullptr;
    } cases[] = {
        {"a noun added before the eleventh", MilletBeforeTheEleventh, {"millet"}, ""},
        {"the same concepts under a new version", "SELECT 1", {}, ""},
        {"famine removed", "DELETE FROM Nouns WHERE Roots = 'famine'", {},
         "famine|severe shortage of food in a region|m-famine|severe shortage of food in a region\n"},
        {"the middle of three equal concepts removed",
         "DELETE FROM Nouns WHERE ID = (SELECT ID FROM Nouns ORDER BY ID LIMIT 1 OFFSET 13)", {},
         "kin|relative|m-" + nouns[13] + "\n"},
        {"English's own noun taken in", "INSERT INTO Nouns (Roots, [LN Gloss]) VALUES ('barley', 'cereal grain')",
         {"barley"}, ""},
        // A release of the same concepts installed before left no row: a
        // version the log does not name tells nothing.
        {"a project of a label the log does not name", MilletBeforeTheEleventh, {"millet"}, "", "0.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> outcomes;
        for (const bool away : {false, true}) {
            SCOPED_TRACE(away ? "Aari away" : "Aari in the folder");
            PutBack();
            if (c.aariVersion)
                Execute(dir + "/Aari.mdb",
                        (std::string("UPDATE OntologyVersion SET Version = '") + c.aariVersion + "'").c_str());
            Deliver(c.change);
            if (away)
                Away();
            std::vector<CString> said = StartOnEnglish();
            EXPECT_FALSE(Refused(said)) << Said(said);
            if (away)
                Back();
            CString opened;
            const std::vector<CString> aariSaid = spanning_kill::StartOn(dir, u"Aari", &opened);
            EXPECT_EQ(opened, CString(u"Aari")) << Said(aariSaid);
            EXPECT_FALSE(Refused(aariSaid)) << Said(aariSaid);
            said.insert(said.end(), aariSaid.begin(), aariSaid.end());
            EXPECT_EQ(Count(said, u"are one concept in the new ontology"), 0) << Said(said);
            EXPECT_EQ(Count(said, u"Aari.mdb:"), c.setAside.empty() ? 0 : 1) << Said(said);
            // A later start says nothing of either.
            const std::vector<CString> later = spanning_kill::StartOn(dir, u"English", &opened);
            EXPECT_TRUE(later.empty()) << Said(later);
            // Each row beside its concept: the kin rows by their places.
            const std::vector<std::string> now = Lines(spanning_kill::Nouns(dir));
            std::vector<std::string> kinRows{spanning_kill::Label(nouns[12]), spanning_kill::Label(nouns[13]),
                                             spanning_kill::Label(nouns[14])};
            if (!c.setAside.empty() && c.setAside.rfind("kin|", 0) == 0)
                kinRows.erase(kinRows.begin() + 1);
            for (const std::string& project : spanning_kill::Projects()) {
                const std::vector<std::string> rows = Lines(spanning_kill::NounMappings(dir, project));
                ASSERT_EQ(rows.size(), now.size()) << project;
                std::size_t kin = 0;
                for (std::size_t k = 0; k < now.size(); ++k) {
                    std::string expected = spanning_kill::Label(now[k]);
                    if (now[k] == "kin|relative")
                        expected = kin < kinRows.size() ? kinRows[kin++] : "<no kin row>";
                    else if (std::any_of(c.added.begin(), c.added.end(),
                                         [&](const std::string& a) { return now[k].rfind(a + "|", 0) == 0; }))
                        expected = project == "English.mdb" && now[k].rfind("barley|", 0) == 0 ? "m-barley own" : "";
                    EXPECT_EQ(rows[k], expected) << project << " row " << k << " (" << now[k] << ")";
                }
            }
            const std::string aari = Outcome(dir + "/Aari.mdb");
            EXPECT_EQ(aari.substr(0, 4), "2.0\n");
            EXPECT_EQ(aari.substr(aari.find("aside:\n") + 7, aari.find("own:\n") - aari.find("aside:\n") - 7),
                      c.setAside);
            const std::string english = Outcome(dir + "/English.mdb");
            EXPECT_EQ(english.substr(0, 4), "2.0\n");
            // The own concept the ontology took is its concept's row, once.
            EXPECT_EQ(english.find("own:\nbarley|") == std::string::npos,
                      c.added == std::vector<std::string>{"barley"});
            outcomes.push_back(aari + english);
        }
        EXPECT_EQ(outcomes[0], outcomes[1]);
    }
}

// A concept removed by one release and back in the next, Aari away at both:
// its row comes back beside it, as in the folder, and nothing stays aside.
TEST_F(EarlierProjectHistory, AConceptRemovedAndBackComesBackBesideItsConcept)
{
    Keep();
    std::vector<std::string> outcomes;
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "Aari away" : "Aari in the folder");
        PutBack();
        if (away)
            Away();
        Deliver("DELETE FROM Nouns WHERE Roots = 'famine'");
        StartOnEnglish();
        // The next release has famine again, where it was.
        fs::copy_file(start + "/Ontology.mdb", dir + "/Ontology.new", fs::copy_options::overwrite_existing);
        Execute(dir + "/Ontology.new", "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; "
                                       "UPDATE OntologyVersion SET Version = '3.0'");
        const std::vector<CString> said = StartOnEnglish();
        EXPECT_EQ(Count(said, u"has been removed"), 0) << Said(said);
        if (away)
            Back();
        CString opened;
        const std::vector<CString> aariSaid = spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_EQ(opened, CString(u"Aari")) << Said(aariSaid);
        EXPECT_EQ(Count(aariSaid, u"has been removed"), 0) << Said(aariSaid);
        EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "<none>"), "");
        const std::string aari = Outcome(dir + "/Aari.mdb");
        EXPECT_EQ(aari.substr(0, 4), "3.0\n");
        EXPECT_EQ(aari.substr(aari.find("aside:\n")), "aside:\nown:\n");
        outcomes.push_back(aari);
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
}

// A project the installation cannot bring forward at that moment (its
// table refuses every change) is left as it was and named, never taken as
// standing beside the new concepts; the next start, once it takes changes
// again, brings it beside them.
TEST_F(EarlierProjectHistory, AProjectRefusedAtTheInstallationIsFinishedByTheNextStart)
{
    const std::string before = Outcome(dir + "/Aari.mdb");
    Deliver(MilletBeforeTheEleventh);
    RefuseChangesOf(CString::FromUtf8(dir + "/Aari.mdb"), u"Noun_Mappings_English");
    const std::vector<CString> said = StartOnEnglish();
    EXPECT_EQ(Count(said, u"not yet in Aari.mdb"), 1) << Said(said);
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_EQ(Outcome(dir + "/Aari.mdb"), before);
    EXPECT_EQ(killed_child::Query(dir + "/Aari.mdb", "SELECT count(*) FROM MappedConcepts"), "<cannot read>");
    AllowChangesOf(CString::FromUtf8(dir + "/Aari.mdb"), u"Noun_Mappings_English");
    CString opened;
    const std::vector<CString> next = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari")) << Said(next);
    EXPECT_FALSE(Refused(next)) << Said(next);
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "millet"), "");
    EXPECT_EQ(Outcome(dir + "/Aari.mdb").substr(0, 4), "2.0\n");
}

// A noun table one row short of what its history tells, or a sort an
// earlier version logged for it whose order does not fit its table: the project is named and kept closed,
// its file untouched, at this start and after the next change of the
// concepts (an insertion, a new ontology), and English opens.
TEST_F(EarlierProjectHistory, ATableItsHistoryDoesNotAccountForKeepsItsProjectClosed)
{
    Keep();
    const struct {
        const char* name;
        const char* aari;
        const char* log;
    } cases[] = {
        {"one row short", "DELETE FROM Noun_Mappings_English WHERE ID = (SELECT min(ID) + 5 FROM "
                          "Noun_Mappings_English)",
         nullptr},
        {"a logged sort of two rows", nullptr,
         "CREATE TABLE IF NOT EXISTS ChangeLog (ID INTEGER PRIMARY KEY AUTOINCREMENT, Token VARCHAR(64), Kind "
         "VARCHAR(50), TableName VARCHAR(255), Position INTEGER, Category INTEGER, RowOrder LONGTEXT, OldName "
         "VARCHAR(255), NewName VARCHAR(255), FromVersion VARCHAR(50), Databases LONGTEXT); INSERT INTO ChangeLog "
         "(Token, Kind, TableName, Position, Category, RowOrder, FromVersion, Databases) VALUES "
         "('0a1b2c3d4e5f6a7b-18a2b3c4d5e6f708', 'PermuteRows', 'Noun_Mappings_English', 0, -1, '1,0', '', 'Aari.mdb' "
         "|| char(9) || '22' || char(10))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutBack();
        if (c.aari)
            Execute(dir + "/Aari.mdb", c.aari);
        if (c.log)
            Execute(dir + "/Ontology.mdb", c.log);
        CDaoDatabase::ReleaseAllConnections();
        const std::string before = Outcome(dir + "/Aari.mdb");
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(step);
            if (step == 1)
                spanning_kill::InsertNoun(u"wheat");
            if (step == 2)
                Deliver(MilletBeforeTheEleventh);
            CString opened;
            const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
            EXPECT_TRUE(opened.IsEmpty()) << Said(said);
            EXPECT_EQ(Count(said, u"Aari cannot be opened: "), 1) << Said(said);
            CDaoDatabase::ReleaseAllConnections();
            EXPECT_EQ(Outcome(dir + "/Aari.mdb"), before);
            const std::vector<CString> english = spanning_kill::StartOn(dir, u"English", &opened);
            EXPECT_EQ(opened, CString(u"English")) << Said(english);
        }
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat", "millet"}, {"English.mdb"}), "");
    }
}

// Changes logged while the clock was set back (corrected by the network, or
// another machine sharing the folder): the log's own order is the order
// they were made in, and a project away meanwhile opens beside them, through
// the launch dialog and through Browse.
TEST_F(EarlierProjectHistory, ChangesLoggedWithTheClockSetBackAreTakenInTheLogsOrder)
{
    Keep();
    for (const bool browse : {false, true}) {
        SCOPED_TRACE(browse ? "Browse" : "the launch dialog");
        PutBack();
        Away();
        ASSERT_TRUE(spanning_kill::InsertNoun(u"wheat").empty());
        ASSERT_TRUE(spanning_kill::InsertNoun(u"barley").empty());
        CDaoDatabase::ReleaseAllConnections();
        // The second change's time before the first's.
        Execute(dir + "/Ontology.mdb", "UPDATE ChangeLog SET Token = substr(Token, 1, 17) || '1' WHERE ID = (SELECT "
                                       "max(ID) FROM ChangeLog)");
        Back();
        std::vector<CString> said;
        if (browse) {
            fs::create_directories(dir + "/elsewhere");
            fs::rename(dir + "/Aari.mdb", dir + "/elsewhere/Aari.mdb");
            CTestScript script;
            CCollectedMessages batch;
            {
                CQM1Doc doc;
                EXPECT_TRUE(spanning_kill::OpenProject(doc, CString::FromUtf8(dir + "/elsewhere/Aari.mdb")));
            }
            said = batch.Texts();
            CDaoDatabase::ReleaseAllConnections();
            fs::rename(dir + "/elsewhere/Aari.mdb", dir + "/Aari.mdb");
        } else {
            CString opened;
            said = spanning_kill::StartOn(dir, u"Aari", &opened);
            EXPECT_EQ(opened, CString(u"Aari"));
        }
        EXPECT_TRUE(said.empty()) << Said(said);
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat", "barley"}, {"English.mdb", "Aari.mdb"}), "");
    }
}

// A Hebrew noun inserted with Aari open.
void InsertHebrewNoun()
{
    CTestScript script;
    CCollectedMessages batch;
    CQM1Doc doc;
    ASSERT_TRUE(spanning_kill::OpenProject(doc, u"Aari"));
    doc.CurrentSourceTextType = 0;
    doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    doc.LoadTargetMappings(1);
    script.OnDialogOnce(IDD_NEW_WORD_GLOSS, [](CDialog& dlg) {
        CTestScript::SetText(dlg, IDC_GLOSS_TEXT, u"word, matter");
        CTestScript::Click(dlg, IDOK);
    });
    doc.InsertSourceConcept(1, u"דָּבָר");
}

// English first opened while the Hebrew lexicon was away; a Hebrew noun is
// added after it is back, English in the folder or away: English's Hebrew
// rows stay beside their concepts, the new one's row empty.
TEST_F(EarlierProjectHistory, ATableKeptWhileItsLexiconWasAwayIsToldItsConceptsByItsHistory)
{
    const std::string english = dir + "/English.mdb";
    const std::vector<std::string> hebrew = Lines(
        killed_child::Query(english, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Hebrew ORDER BY ID"));
    ASSERT_GT(hebrew.size(), 10u);
    ASSERT_FALSE(hebrew[8].empty());
    Keep();
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "English away" : "English in the folder");
        PutBack();
        fs::rename(dir + "/HebrewLexicon.mdb", dir + "/HebrewLexicon.away");
        StartOnEnglish();
        fs::rename(dir + "/HebrewLexicon.away", dir + "/HebrewLexicon.mdb");
        CDaoDatabase::ReleaseAllConnections();
        if (away)
            fs::rename(english, dir + "/English.away");
        InsertHebrewNoun();
        CDaoDatabase::ReleaseAllConnections();
        if (away)
            fs::rename(dir + "/English.away", english);
        CString opened;
        const std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English")) << Said(said);
        EXPECT_FALSE(Refused(said)) << Said(said);
        const std::vector<std::string> now = Lines(
            killed_child::Query(english, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Hebrew ORDER BY ID"));
        ASSERT_GT(now.size(), hebrew.size());
        for (std::size_t k = 0; k < now.size(); ++k) {
            const std::string expected = k < 8 ? hebrew[k] : k == 8 ? "" : k - 1 < hebrew.size() ? hebrew[k - 1] : "";
            EXPECT_EQ(now[k], expected) << "row " << k;
        }
        EXPECT_EQ(killed_child::Query(english, "SELECT count(*) FROM SetAsideMappings"), "<cannot read>");
    }
}

// Update Ontology in the launch dialog, with a release that adds a noun
// before the eleventh, Aari away: English moves at once, and Aari, opened
// through Browse from where it was, comes beside the same concepts.
TEST_F(EarlierProjectHistory, UpdateOntologyBringsAProjectAwayBesideTheChosenConcepts)
{
    fs::create_directories(dir + "/downloads");
    const std::string chosen = dir + "/downloads/Ontology.mdb";
    fs::copy_file(dir + "/Ontology.mdb", chosen);
    Execute(chosen, ("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; " +
                     MilletBeforeTheEleventh + "; UPDATE OntologyVersion SET Version = '2.0'")
                        .c_str());
    fs::create_directories(dir + "/elsewhere");
    fs::rename(dir + "/Aari.mdb", dir + "/elsewhere/Aari.mdb");
    std::vector<CString> said;
    {
        CTestScript script;
        script.AnswerFileDialog(CString::FromUtf8(chosen));
        script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY,
                            [](CDialog& dlg) { CTestScript::Click(dlg, IDC_UPDATE_ONTOLOGY); });
        script.OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDOK); });
        CCollectedMessages batch;
        const std::unique_ptr<CQM1Doc> doc(CQM1Doc::CreateDocument());
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_FALSE(Refused(said)) << Said(said);
    EXPECT_EQ(Lines(spanning_kill::Nouns(dir))[10], "millet|a small grain");
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"millet"}, {"English.mdb"}), "");
    {
        CTestScript script;
        CCollectedMessages batch;
        {
            CQM1Doc doc;
            EXPECT_TRUE(spanning_kill::OpenProject(doc, CString::FromUtf8(dir + "/elsewhere/Aari.mdb")));
        }
        said = batch.Texts();
    }
    CDaoDatabase::ReleaseAllConnections();
    EXPECT_TRUE(said.empty()) << Said(said);
    fs::rename(dir + "/elsewhere/Aari.mdb", dir + "/Aari.mdb");
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "millet"), "");
    EXPECT_EQ(Outcome(dir + "/Aari.mdb").substr(0, 4), "2.0\n");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
