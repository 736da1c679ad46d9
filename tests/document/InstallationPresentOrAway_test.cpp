// A new ontology moves a project in the folder at its installation exactly
// as it moves one away then and opened later: by the concepts each row
// stands beside, never by a version label; and every project ends at the
// version of the ontology it stands beside.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "resources/ResourceIds.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/HeldSnapshot.h"
#include "tests/support/KilledChild.h"

namespace {
namespace ZARN_UNITY_ID {

namespace fs = std::filesystem;

// What a person sees of a project afterwards, read from its file: its
// version, its noun mappings and what it keeps aside.
std::string Outcome(const std::string& file)
{
    const std::string aside = killed_child::Query(
        file, "SELECT Roots || '|' || Gloss || '|' || substr(Record, 1, instr(Record, '~!~') - 1) "
              "FROM SetAsideMappings ORDER BY ID");
    return killed_child::Query(file, "SELECT Version FROM OntologyVersion") +
           killed_child::Query(file, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_English ORDER BY ID") +
           "aside:\n" + (aside == "<cannot read>" ? std::string() : aside);
}

bool Warned(const std::vector<CString>& said)
{
    return std::any_of(said.begin(), said.end(), [](const CString& t) {
        return t.Find(u"associated with a different ontology") >= 0 || t.Find(u"cannot be opened") >= 0;
    });
}

class InstallationPresentOrAway : public spanning_kill::DemoFolderTest {};

// Each delivered ontology met at a start with Aari in the folder, and with
// Aari away then, back and opened: the same rows, the same rows kept aside,
// the same version, and no start warns of another ontology.
TEST_F(InstallationPresentOrAway, AProjectEndsTheSameInTheFolderOrAway)
{
    const struct {
        const char* name;
        const char* change;       // made in Ontology.new
        const char* aariVersion;  // Aari's label before the installation
        const char* setAside;     // what Aari keeps aside afterwards
    } cases[] = {
        {"famine removed", "DELETE FROM Nouns WHERE Roots = 'famine'", "1.0",
         "famine|severe shortage of food in a region|m-famine|severe shortage of food in a region\n"},
        {"the same concepts under a new version", "", "1.0", ""},
        {"a project of another label", "DELETE FROM Nouns WHERE Roots = 'famine'", "0.9",
         "famine|severe shortage of food in a region|m-famine|severe shortage of food in a region\n"},
    };
    const std::string start = dir + "/start";
    fs::create_directories(start);
    for (const fs::directory_entry& file : fs::directory_iterator(dir))
        if (file.is_regular_file())
            fs::copy_file(file.path(), start + "/" + file.path().filename().string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> outcomes;
        for (const bool away : {false, true}) {
            SCOPED_TRACE(away ? "Aari away" : "Aari in the folder");
            for (const fs::directory_entry& file : fs::directory_iterator(start))
                fs::copy_file(file.path(), dir + "/" + file.path().filename().string(),
                              fs::copy_options::overwrite_existing);
            fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new", fs::copy_options::overwrite_existing);
            spanning_kill::Execute(dir + "/Ontology.new",
                                   ("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; " +
                                    std::string(c.change) + "; UPDATE OntologyVersion SET Version = '2.0'")
                                       .c_str());
            spanning_kill::Execute(dir + "/Aari.mdb", (std::string("UPDATE OntologyVersion SET Version = '") +
                                                       c.aariVersion + "'").c_str());
            if (away)
                fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
            CString opened;
            std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
            EXPECT_EQ(opened, CString(u"English"));
            EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
            EXPECT_FALSE(Warned(said)) << ::testing::PrintToString(said);
            if (away)
                fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
            said = spanning_kill::StartOn(dir, u"Aari", &opened);
            EXPECT_EQ(opened, CString(u"Aari"));
            EXPECT_FALSE(Warned(said)) << ::testing::PrintToString(said);
            // And a start after that says nothing of either.
            EXPECT_TRUE(spanning_kill::StartOn(dir, u"English", &opened).empty());
            const std::string aari = Outcome(dir + "/Aari.mdb");
            EXPECT_EQ(aari.substr(0, 4), "2.0\n");
            EXPECT_EQ(aari.substr(aari.find("aside:\n") + 7), c.setAside);
            EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "<none>"), "");
            outcomes.push_back(aari);
        }
        EXPECT_EQ(outcomes[0], outcomes[1]);
    }
}

// A delivered concept the installed ontology lacks (famine, removed here
// before) keeps the delivered file's own data; a concept both hold takes
// what the installed one holds. The same with Aari in the folder or away,
// and every project's mappings beside their concepts afterwards.
TEST_F(InstallationPresentOrAway, ADeliveredConceptNewHereKeepsItsOwnData)
{
    const std::string start = dir + "/start";
    fs::create_directories(start);
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
    spanning_kill::Execute(dir + "/Ontology.new", "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS "
                                                  "PendingChanges; UPDATE OntologyVersion SET Version = '2.0'");
    spanning_kill::Execute(dir + "/Ontology.mdb", "DELETE FROM Nouns WHERE Roots = 'famine'; UPDATE Nouns SET "
                                                  "Level = 3, Comments = 'kept here' WHERE Roots = 'day'");
    for (const fs::directory_entry& file : fs::directory_iterator(dir))
        if (file.is_regular_file())
            fs::copy_file(file.path(), start + "/" + file.path().filename().string());
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "Aari away" : "Aari in the folder");
        for (const fs::directory_entry& file : fs::directory_iterator(start))
            fs::copy_file(file.path(), dir + "/" + file.path().filename().string(),
                          fs::copy_options::overwrite_existing);
        if (away)
            fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
        CString opened;
        spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
        if (away)
            fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
        spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_EQ(opened, CString(u"Aari"));
        const std::string ontology = dir + "/Ontology.mdb";
        EXPECT_EQ(killed_child::Query(ontology, "SELECT Categories || '|' || Level || '|' || [Brief Gloss] FROM "
                                                "Nouns WHERE Roots = 'famine'"),
                  "IMC|2|famine\n");
        EXPECT_EQ(killed_child::Query(ontology, "SELECT Level || '|' || Comments FROM Nouns WHERE Roots = 'day'"),
                  "3|kept here\n");
        EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "<none>"), "");
    }
}

class EarlierProjectAway : public spanning_kill::DemoFolderTest {
protected:
    EarlierProjectAway() { earlierProjects = true; }
};

// A project of an earlier version away at the installation comes forward by
// the log when opened: what no new concept takes is kept aside and named,
// and no row is left past the new concepts.
TEST_F(EarlierProjectAway, ComesForwardWithNothingLostOrLeftBehind)
{
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
    spanning_kill::Execute(dir + "/Ontology.new", "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS "
                                                  "PendingChanges; DELETE FROM Nouns WHERE Roots = 'famine'; "
                                                  "UPDATE OntologyVersion SET Version = '2.0'");
    fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
    CString opened;
    spanning_kill::StartOn(dir, u"English", &opened);
    ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
    fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
    const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_FALSE(Warned(said)) << ::testing::PrintToString(said);
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const CString& t) { return t.Find(u"removed from the Nouns") >= 0; }),
              1);
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "<none>"), "");
    for (const std::string& project : spanning_kill::Projects()) {
        const std::string outcome = Outcome(dir + "/" + project);
        EXPECT_EQ(outcome.substr(0, 4), "2.0\n") << project;
        EXPECT_EQ(outcome.substr(outcome.find("aside:\n") + 7),
                  "famine|severe shortage of food in a region|m-famine|severe shortage of food in a region\n")
            << project;
    }
}

// A rename refused at the start (another program reads Ontology.new): no
// project has moved, and the next start finishes the installation without
// asking again, every project beside the new concepts and at their version.
TEST_F(InstallationPresentOrAway, ARenameRefusedIsFinishedByTheNextStart)
{
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
    spanning_kill::Execute(dir + "/Ontology.new", "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS "
                                                  "PendingChanges; DELETE FROM Nouns WHERE Roots = 'famine'; "
                                                  "UPDATE OntologyVersion SET Version = '2.0'");
    const spanning_kill::Contents before = spanning_kill::NounContents(dir);
    {
        HeldSnapshot reader("/Ontology.new");
        CString opened;
        spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_TRUE(reader.Held());
    }
    CDaoDatabase::ReleaseAllConnections();
    ASSERT_TRUE(fs::exists(dir + "/Ontology.new"));
    for (const std::string& project : spanning_kill::Projects())
        EXPECT_EQ(spanning_kill::NounMappings(dir, project), before.at(project)) << project;
    CString opened;
    const std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_EQ(opened, CString(u"English"));
    EXPECT_FALSE(Warned(said)) << ::testing::PrintToString(said);
    EXPECT_TRUE(std::none_of(said.begin(), said.end(), [](const CString& t) {
        return t.Find(u"A new ontology has been found") >= 0;
    }));
    EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "<none>"), "");
    for (const std::string& project : spanning_kill::Projects()) {
        const std::string outcome = Outcome(dir + "/" + project);
        EXPECT_EQ(outcome.substr(0, 4), "2.0\n") << project;
        EXPECT_NE(outcome.find("aside:\nfamine|"), std::string::npos) << project;
    }
}

// Update Ontology in the launch dialog: a colleague's ontology of other
// concepts under the installed version label is installed; a file of the
// installed concepts and version is said to be the same.
TEST_F(InstallationPresentOrAway, UpdateOntologyJudgesTheChosenFileByItsConcepts)
{
    fs::create_directories(dir + "/downloads");
    const std::string chosen = dir + "/downloads/Ontology.mdb";
    const CString same =
        u"The current ontology is the same version as the ontology that you just selected.  Therefore you do not "
        u"need to go through the ontology update process.";
    for (const bool otherConcepts : {false, true}) {
        SCOPED_TRACE(otherConcepts ? "other concepts" : "the installed concepts");
        fs::copy_file(dir + "/Ontology.mdb", chosen, fs::copy_options::overwrite_existing);
        spanning_kill::Execute(chosen, "DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges");
        if (otherConcepts)
            spanning_kill::Execute(chosen, "DELETE FROM Nouns WHERE Roots = 'famine'");
        ::setenv("ZARN_HOME", dir.c_str(), 1);
        CTestScript script;
        script.AnswerFileDialog(CString::FromUtf8(chosen));
        script.OnDialogOnce(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) {
            CTestScript::Click(dlg, IDC_UPDATE_ONTOLOGY);
            // Said to be the same, the dialog stays: the person goes on.
            if (!static_cast<CSelectSyntacticCategoryDlg&>(dlg).NewOntologyChosen)
                CTestScript::Click(dlg, IDOK);
        });
        script.OnDialog(IDD_SELECT_SYNTACTIC_CATEGORY, [](CDialog& dlg) { CTestScript::Click(dlg, IDOK); });
        std::vector<CString> said;
        {
            CCollectedMessages batch;
            const std::unique_ptr<CQM1Doc> doc(CQM1Doc::CreateDocument());
            said = batch.Texts();
        }
        CDaoDatabase::ReleaseAllConnections();
        EXPECT_EQ(std::count(said.begin(), said.end(), same), otherConcepts ? 0 : 1);
        const std::string nouns = spanning_kill::Nouns(dir);
        EXPECT_EQ(nouns.find("famine|") == std::string::npos, otherConcepts);
        EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "<none>"), "");
        EXPECT_FALSE(Warned(said)) << ::testing::PrintToString(said);
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
