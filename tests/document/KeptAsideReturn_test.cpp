// Ontologies delivered one after another, each installed at a start: a row
// kept aside by one comes back by the matching that would have kept it had
// it never gone, so that a project in the folder at every installation ends
// as one away for all of them (opened by its path afterwards); equal
// concepts are told apart by their neighbours; a concept that comes back
// while the project holds it as its own stands once.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testing.h"
#include "platform/ui/CollectedMessages.h"
#include "tests/document/ConceptRows.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

namespace fs = std::filesystem;

const std::string Famine = "famine|severe shortage of food in a region";

using concept_rows::Back;
using concept_rows::Removed;

std::string OwnAgain(const std::string& root, const std::string& gloss)
{
    return "The following word is in the Nouns again: " + root + " - " + gloss + ".  The project's own word " + root +
           " - " + gloss + " is taken into it with its mappings; the mappings kept aside when it was removed stay "
           "aside.";
}

// One delivered ontology: what it changes in the installed one, and what the
// person does in Aari afterwards (where it lies, once it stands beside it).
struct Step {
    const char* sql;
    std::function<void(const std::string& aari)> then;
};

struct ReturnCase {
    const char* name;
    std::function<void(const std::string& dir)> before;
    std::vector<Step> steps;
    // The mappings of the nouns ("root|gloss") that do not keep their own
    // label (a noun new to the ontology keeps none), one for each equal noun.
    std::map<std::string, std::vector<std::string>> rows;
    // The rows kept aside at the end, "root|gloss: mapping", and the
    // project's own nouns.
    std::vector<std::string> aside, own;
    // What is said of Aari with it in the folder at every installation, and
    // with it away at every one.
    std::vector<std::string> saidInTheFolder, saidAway;
};

// The three "kin - relative" apart (after "day", "man" and "Orpah"), each
// mapped its own way.
void ThreeKin(const std::string& dir)
{
    spanning_kill::Execute(dir + "/Ontology.mdb",
                           "UPDATE Nouns SET ID = -ID * 10; UPDATE Nouns SET ID = -ID; INSERT INTO Nouns (ID, Roots, "
                           "[LN Gloss]) VALUES (35, 'kin', 'relative'), (125, 'kin', 'relative'), (165, 'kin', "
                           "'relative')");
    spanning_kill::OpenEveryProject();
    spanning_kill::LabelNounMappings(dir);
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    int k = 0;
    for (std::size_t at = 0; at < nouns.size(); ++at) {
        if (nouns[at] != "kin|relative")
            continue;
        ++k;
        for (const std::string& project : spanning_kill::Projects())
            spanning_kill::Execute(dir + "/" + project,
                                   ("UPDATE Noun_Mappings_English SET Mappings='m-kin " + std::to_string(k) +
                                    "' WHERE ID = (SELECT ID FROM Noun_Mappings_English ORDER BY ID LIMIT 1 OFFSET " +
                                    std::to_string(at) + ")")
                                       .c_str());
    }
}

const std::vector<ReturnCase>& Cases()
{
    static const std::vector<ReturnCase> cases{
        {"a concept removed comes back with another gloss",
         nullptr,
         {{"DELETE FROM Nouns WHERE Roots='famine'", nullptr},
          {"INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (5, 'famine', 'hunger')", nullptr}},
         {{"famine|hunger", {"m-" + Famine}}},
         {},
         {},
         {Removed("famine", "severe shortage of food in a region"), Back("famine", "hunger")},
         {}},
        {"a gloss changed then removed comes back with its first gloss",
         nullptr,
         {{"UPDATE Nouns SET [LN Gloss]='hunger' WHERE Roots='famine'", nullptr},
          {"DELETE FROM Nouns WHERE Roots='famine'", nullptr},
          {"INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (5, 'famine', 'severe shortage of food in a region')",
           nullptr}},
         {},
         {},
         {},
         {Removed("famine", "hunger"), Back("famine", "severe shortage of food in a region")},
         {}},
        {"two equal concepts removed come back each with its own",
         ThreeKin,
         {{"DELETE FROM Nouns WHERE ID = 35", nullptr},
          {"DELETE FROM Nouns WHERE ID = 125", nullptr},
          {"INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (125, 'kin', 'relative')", nullptr},
          {"INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (35, 'kin', 'relative')", nullptr}},
         {{"kin|relative", {"m-kin 1", "m-kin 2", "m-kin 3"}}},
         {},
         {},
         {Removed("kin", "relative"), Removed("kin", "relative"), Back("kin", "relative"), Back("kin", "relative")},
         {}},
        {"one of equal concepts moved past another",
         ThreeKin,
         {{"UPDATE Nouns SET ID = 135 WHERE ID = 35", nullptr}},
         {{"kin|relative", {"m-kin 2", "m-kin 1", "m-kin 3"}}},
         {},
         {},
         {},
         {}},
        {"a concept back while the project holds it as its own",
         nullptr,
         {{"DELETE FROM Nouns WHERE Roots='famine'",
           [](const std::string& aari) {
               spanning_kill::Execute(aari, "INSERT INTO Source_UsersNouns (Roots, [LN Gloss], Level, Mappings) "
                                            "VALUES ('famine', 'severe shortage of food in a region', 1, 'm-own "
                                            "famine')");
           }},
          {"INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (5, 'famine', 'severe shortage of food in a region')",
           nullptr}},
         {{Famine, {"m-own famine"}}},
         {Famine + ": m-" + Famine},
         {},
         {Removed("famine", "severe shortage of food in a region"),
          OwnAgain("famine", "severe shortage of food in a region")},
         {Removed("famine", "severe shortage of food in a region"),
          OwnAgain("famine", "severe shortage of food in a region")}},
        // Kept aside by a version that kept no neighbours: it still comes
        // back, by its concept.
        {"a row kept aside without its neighbours",
         [](const std::string& dir) {
             spanning_kill::Execute(dir + "/Ontology.mdb", "DELETE FROM Nouns WHERE Roots='famine'");
             spanning_kill::OpenEveryProject();
             for (const std::string& project : spanning_kill::Projects())
                 spanning_kill::Execute(dir + "/" + project, "ALTER TABLE SetAsideMappings DROP COLUMN Neighbours");
         },
         {{"INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (5, 'famine', 'severe shortage of food in a region')",
           nullptr}},
         {{Famine, {"m-" + Famine}}},
         {},
         {},
         {Back("famine", "severe shortage of food in a region")},
         {Back("famine", "severe shortage of food in a region")}},
    };
    return cases;
}

enum class Where { AwayAtEveryInstallation, InTheFolder };

class KeptAsideReturn : public spanning_kill::DemoFolderTest,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, Where>> {};

TEST_P(KeptAsideReturn, EveryRowEndsBesideItsConceptAsIfAwayForAllTheChanges)
{
    const ReturnCase& c = Cases()[std::get<0>(GetParam())];
    const Where where = std::get<1>(GetParam());
    if (c.before)
        c.before(dir);
    const std::vector<std::string> before = spanning_kill::Lines(spanning_kill::Nouns(dir));
    CString aari = u"Aari";
    std::string file = dir + "/Aari.mdb";
    if (where == Where::AwayAtEveryInstallation) {
        fs::create_directories(dir + "/away");
        fs::rename(file, dir + "/away/Aari.mdb");
        file = dir + "/away/Aari.mdb";
        aari = CString::FromUtf8(file);
    }
    std::vector<std::string> said;
    auto hear = [&](const std::vector<CString>& texts) {
        for (const std::string& sentence : concept_rows::SaidOf("Aari", texts))
            said.push_back(sentence);
    };
    CString opened;
    int version = 1;
    for (const Step& step : c.steps) {
        fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
        spanning_kill::Execute(dir + "/Ontology.new",
                               (std::string("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; ") +
                                step.sql + "; UPDATE OntologyVersion SET Version = '2." + std::to_string(version++) +
                                "'")
                                   .c_str());
        // The installation, on a start that opens English.
        hear(spanning_kill::StartOn(dir, u"English", &opened));
        ASSERT_EQ(opened, CString(u"English"));
        ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
        if (step.then) {
            // The person works in Aari: away, it is opened by its path first.
            if (where == Where::AwayAtEveryInstallation) {
                hear(spanning_kill::StartOn(dir, aari, &opened));
                ASSERT_EQ(opened, aari);
            }
            step.then(file);
        }
    }
    hear(spanning_kill::StartOn(dir, aari, &opened));
    EXPECT_EQ(opened, aari);
    EXPECT_EQ(concept_rows::WrongIn(file, dir, before, {c.rows, c.aside, c.own}), "");
    EXPECT_EQ(said, where == Where::InTheFolder ? c.saidInTheFolder : c.saidAway);

    // Opened again, nothing moves and nothing is said.
    const std::string rows = killed_child::TableRows(file, "Noun_Mappings_English");
    EXPECT_EQ(concept_rows::SaidOf("Aari", spanning_kill::StartOn(dir, aari, &opened)), std::vector<std::string>());
    EXPECT_EQ(killed_child::TableRows(file, "Noun_Mappings_English"), rows);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<std::size_t, Where>>& info)
{
    std::string name;
    bool upper = true;
    for (const char ch : std::string(Cases()[std::get<0>(info.param)].name)) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
        upper = !std::isalnum(static_cast<unsigned char>(ch));
    }
    return name + (std::get<1>(info.param) == Where::AwayAtEveryInstallation ? "_Away" : "_InTheFolder");
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptAsideReturn,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Cases().size()),
                                            ::testing::Values(Where::AwayAtEveryInstallation, Where::InTheFolder)),
                         CaseName);

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
