// A project meets other concepts than it keeps (a new ontology installed
// while it was away, an ontology copied over the installed one, a concept
// inserted beside an equal one): each row joins its concept by what the
// concept is or by the new ontology's matching, never by a gloss alone; a
// row nothing places is kept aside and named once, and comes back when its
// concept does; the project's own concepts that the ontology now holds are
// taken in. The same whether the project was in the folder or away.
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

const char* const FamineText = "famine|severe shortage of food in a region";

using concept_rows::Back;
using concept_rows::Removed;

// The mapping of the noun mapping row at a place of both projects.
void LabelRow(const std::string& dir, int place, const std::string& label)
{
    for (const std::string& project : spanning_kill::Projects())
        spanning_kill::Execute(dir + "/" + project,
                               ("UPDATE Noun_Mappings_English SET Mappings='" + label +
                                "' WHERE ID = (SELECT ID FROM Noun_Mappings_English ORDER BY ID LIMIT 1 OFFSET " +
                                std::to_string(place) + ")")
                                   .c_str());
}

struct MatchCase {
    const char* name;
    // What happened before (to the installed ontology, the projects).
    std::function<void(const std::string& dir)> before;
    // The other ontology, made from the installed one.
    const char* sql;
    // The mappings of the nouns ("root|gloss") that do not keep their own
    // label (a noun new to the ontology keeps none), one for each equal noun.
    std::map<std::string, std::vector<std::string>> rows;
    // The rows kept aside, "root|gloss: mapping", and what is said of them.
    std::vector<std::string> aside, said;
    // The project's own nouns afterwards, "root|gloss: mapping".
    std::vector<std::string> own;
};

// The three "kin - relative" apart (after "day", "man" and "Orpah"), each
// mapped its own way.
void ThreeKin(const std::string& dir)
{
    spanning_kill::Execute(dir + "/Ontology.mdb",
                           "UPDATE Nouns SET ID = -ID * 10; UPDATE Nouns SET ID = -ID; INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES "
                           "(35, 'kin', 'relative'), (125, 'kin', 'relative'), (165, 'kin', 'relative')");
    spanning_kill::OpenEveryProject();
    spanning_kill::LabelNounMappings(dir);
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    int k = 0;
    for (std::size_t at = 0; at < nouns.size(); ++at)
        if (nouns[at] == "kin|relative")
            LabelRow(dir, static_cast<int>(at), "m-kin " + std::to_string(++k));
}

// "barley - cereal grain" in the ontology, each project's mapping of it
// its own.
void Barley(const std::string& dir)
{
    spanning_kill::Execute(dir + "/Ontology.mdb",
                           "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (0, 'barley', 'cereal grain')");
    spanning_kill::OpenEveryProject();
    spanning_kill::LabelNounMappings(dir);
}

const std::vector<MatchCase>& Cases()
{
    static const std::vector<MatchCase> cases{
        {"famine removed", nullptr, "DELETE FROM Nouns WHERE Roots='famine'", {},
         {"famine|severe shortage of food in a region: m-famine|severe shortage of food in a region"},
         {Removed("famine", "severe shortage of food in a region")}, {}},
        {"Orpah spelt Orpa", nullptr, "UPDATE Nouns SET Roots='Orpa' WHERE Roots='Orpah'", {},
         {"Orpah|Moabite wife of Chilion: m-Orpah|Moabite wife of Chilion"},
         {Removed("Orpah", "Moabite wife of Chilion")}, {}},
        {"Orpah spelt with a small letter", nullptr, "UPDATE Nouns SET Roots='orpah' WHERE Roots='Orpah'", {},
         {"Orpah|Moabite wife of Chilion: m-Orpah|Moabite wife of Chilion"},
         {Removed("Orpah", "Moabite wife of Chilion")}, {}},
        {"Orpah with a trailing space", nullptr, "UPDATE Nouns SET Roots='Orpah ' WHERE Roots='Orpah'", {},
         {"Orpah|Moabite wife of Chilion: m-Orpah|Moabite wife of Chilion"},
         {Removed("Orpah", "Moabite wife of Chilion")}, {}},
        // "Noémi" with its letter composed, then with e and the accent.
        {"a composed letter decomposed",
         [](const std::string& dir) {
             spanning_kill::SpellWifeAs(dir, "Naomi", "No\xC3\xA9mi");
             spanning_kill::LabelNounMappings(dir);
         },
         "UPDATE Nouns SET Roots='Noe\xCC\x81mi' WHERE Roots='No\xC3\xA9mi'", {},
         {"No\xC3\xA9mi|wife of Elimelech: m-No\xC3\xA9mi|wife of Elimelech"},
         {Removed("No\xC3\xA9mi", "wife of Elimelech")}, {}},
        {"a root and its gloss changed", nullptr,
         "UPDATE Nouns SET Roots='Orpa', [LN Gloss]='a woman of Moab' WHERE Roots='Orpah'", {},
         {"Orpah|Moabite wife of Chilion: m-Orpah|Moabite wife of Chilion"},
         {Removed("Orpah", "Moabite wife of Chilion")}, {}},
        {"a sense whose gloss changed", nullptr,
         "UPDATE Nouns SET [LN Gloss]='soil' WHERE Roots='land' AND [LN Gloss]='ground, soil'", {},
         {"land|ground, soil: m-land|ground, soil"}, {Removed("land", "ground, soil")}, {}},
        {"a name standing alone whose gloss changed", nullptr,
         "UPDATE Nouns SET [LN Gloss]='hunger' WHERE Roots='famine'",
         {{"famine|hunger", {"m-famine|severe shortage of food in a region"}}}, {}, {}, {}},
        {"the middle one of three equal concepts removed", ThreeKin, "DELETE FROM Nouns WHERE ID = 125",
         {{"kin|relative", {"m-kin 1", "m-kin 3"}}}, {"kin|relative: m-kin 2"}, {Removed("kin", "relative")}, {}},
        // A colleague's barley is not this ontology's millet.
        {"a concept gone whose gloss another holds", Barley,
         "UPDATE Nouns SET Roots='millet' WHERE Roots='barley'", {},
         {"barley|cereal grain: m-barley|cereal grain"}, {Removed("barley", "cereal grain")}, {}},
        {"the project's own concept now in the ontology",
         [](const std::string& dir) {
             for (const std::string& project : spanning_kill::Projects())
                 spanning_kill::Execute(dir + "/" + project,
                                        "INSERT INTO Source_UsersNouns (Roots, [LN Gloss], Level, Mappings) VALUES "
                                        "('barley', 'cereal grain', 1, 'm-barley|cereal grain'), ('oats', 'grain', "
                                        "1, 'm-oats')");
         },
         "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (0, 'barley', 'cereal grain')",
         {{"barley|cereal grain", {"m-barley|cereal grain"}}}, {}, {}, {"oats|grain: m-oats"}},
        {"a concept removed earlier back again",
         [](const std::string& dir) {
             spanning_kill::Execute(dir + "/Ontology.mdb", "DELETE FROM Nouns WHERE Roots='famine'");
             spanning_kill::OpenEveryProject();
         },
         "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (5, 'famine', 'severe shortage of food in a region')",
         {{FamineText, {"m-famine|severe shortage of food in a region"}}}, {},
         {Back("famine", "severe shortage of food in a region")}, {}},
    };
    return cases;
}

// Where a project's file differs from the case.
std::string WrongIn(const std::string& file, const std::string& dir, const std::vector<std::string>& before,
                    const MatchCase& c)
{
    return concept_rows::WrongIn(file, dir, before, {c.rows, c.aside, c.own});
}

std::vector<std::string> SaidOfAari(const std::vector<CString>& said) { return concept_rows::SaidOf("Aari", said); }

enum class Where { AwayAtAnInstallation, InTheFolder };

class ConceptMatching : public spanning_kill::DemoFolderTest,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, Where>> {};

// The case met with Aari away while the other ontology is installed (then
// opened by its path), or in the folder when that ontology has been copied
// over the installed one (then opened by its name): Aari's file the same,
// each sentence said once, and a second opening moves and says nothing.
TEST_P(ConceptMatching, EachRowJoinsItsConceptOrIsKeptAsideAndNamedOnce)
{
    const MatchCase& c = Cases()[std::get<0>(GetParam())];
    const Where where = std::get<1>(GetParam());
    if (c.before)
        c.before(dir);
    const std::vector<std::string> before = spanning_kill::Lines(spanning_kill::Nouns(dir));
    CString aari = u"Aari";
    std::string file = dir + "/Aari.mdb";
    if (where == Where::AwayAtAnInstallation) {
        fs::create_directories(dir + "/away");
        fs::rename(file, dir + "/away/Aari.mdb");
        file = dir + "/away/Aari.mdb";
        aari = CString::FromUtf8(file);
        fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
        spanning_kill::Execute(dir + "/Ontology.new",
                               (std::string("DROP TABLE IF EXISTS ChangeLog; DROP TABLE IF EXISTS PendingChanges; ") +
                                c.sql + "; UPDATE OntologyVersion SET Version = '2.0'")
                                   .c_str());
    } else {
        spanning_kill::Execute(dir + "/Ontology.mdb", c.sql);
    }
    CString opened;
    // The installation, on a start that opens English; Aari is opened later.
    if (where == Where::AwayAtAnInstallation) {
        spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_FALSE(fs::exists(dir + "/Ontology.new"));
    }
    const std::vector<CString> said = spanning_kill::StartOn(dir, aari, &opened);
    EXPECT_EQ(opened, aari);
    EXPECT_EQ(WrongIn(file, dir, before, c), "");
    EXPECT_EQ(SaidOfAari(said), c.said);

    const std::string rows = killed_child::TableRows(file, "Noun_Mappings_English");
    const std::vector<CString> again = spanning_kill::StartOn(dir, aari, &opened);
    EXPECT_EQ(opened, aari);
    EXPECT_EQ(SaidOfAari(again), std::vector<std::string>());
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
    return name + (std::get<1>(info.param) == Where::AwayAtAnInstallation ? "_Away" : "_InTheFolder");
}

INSTANTIATE_TEST_SUITE_P(Cases, ConceptMatching,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Cases().size()),
                                            ::testing::Values(Where::AwayAtAnInstallation, Where::InTheFolder)),
                         CaseName);

// "barley - cereal grain" delivered last, out of order, then inserted by a
// person at its place: the inserted one gets the empty row, the one there
// keeps its mapping, whether Aari was in the folder at the insertion or away
// (then opened by its path).
class ConceptMatchingInsertion : public spanning_kill::DemoFolderTest {};

TEST_F(ConceptMatchingInsertion, AConceptInsertedBeforeAnEqualOneGetsTheEmptyRow)
{
    spanning_kill::Execute(dir + "/Ontology.mdb",
                           "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (1000, 'barley', 'cereal grain')");
    spanning_kill::OpenEveryProject();
    spanning_kill::LabelNounMappings(dir);
    const std::vector<std::string> before = spanning_kill::Lines(spanning_kill::Nouns(dir));
    // Aari in the folder, and a copy of it away.
    const std::string away = dir + "/away/Aari.mdb";
    fs::create_directories(dir + "/away");
    fs::copy_file(dir + "/Aari.mdb", away);
    const std::vector<CString> said = spanning_kill::InsertNoun(u"barley");
    EXPECT_TRUE(said.empty()) << said[0].ToUtf8();
    const std::vector<std::string> nouns = spanning_kill::Lines(spanning_kill::Nouns(dir));
    ASSERT_EQ(std::count(nouns.begin(), nouns.end(), "barley|cereal grain"), 2);
    ASSERT_EQ(nouns.front(), "barley|cereal grain");
    const MatchCase c{"", nullptr, "", {{"barley|cereal grain", {"", "m-barley|cereal grain"}}}, {}, {}, {}};
    EXPECT_EQ(WrongIn(dir + "/English.mdb", dir, before, c), "");
    EXPECT_EQ(WrongIn(dir + "/Aari.mdb", dir, before, c), "");
    CString opened;
    EXPECT_TRUE(SaidOfAari(spanning_kill::StartOn(dir, CString::FromUtf8(away), &opened)).empty());
    EXPECT_EQ(opened, CString::FromUtf8(away));
    EXPECT_EQ(WrongIn(away, dir, before, c), "");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
