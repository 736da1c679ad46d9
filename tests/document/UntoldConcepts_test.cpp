// A project that cannot tell which concept each of its rows stands beside (a
// kept list gone or altered outside the program, an earlier version's
// history that does not account for its tables, marks of changes made in
// another installation) is named once at its opening and kept closed, its
// file untouched, while every other project opens; a sound project opens
// whatever its history, with every row beside its own concept.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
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
using spanning_kill::Execute;

std::string First(const std::vector<CString>& texts) { return texts.empty() ? "" : texts.front().ToUtf8(); }

// Every row of every table of a database, as it reads.
std::string Contents(const std::string& file)
{
    std::string all;
    for (const std::string& table :
         spanning_kill::Lines(killed_child::Query(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        all += table + "\n" + killed_child::TableRows(file, table);
    return all;
}

// The lines of the noun table's kept list, and the list written back as
// lines (its digest left as it was).
std::vector<std::string> Split(const std::string& text, const std::string& by)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t end = text.find(by); end != std::string::npos; at = end + by.size(), end = text.find(by, at))
        parts.push_back(text.substr(at, end - at));
    parts.push_back(text.substr(at));
    return parts;
}

std::vector<std::string> KeptLines(const std::string& file)
{
    std::string text = killed_child::Query(
        file, "SELECT replace(replace(Concepts, char(10), '<NL>'), char(9), '<TAB>') || '<END>' FROM MappedConcepts "
              "WHERE MappingTable = 'Noun_Mappings_English'");
    text = text.substr(0, text.find("<NL><END>"));
    return Split(text, "<NL>");
}

void WriteKeptLines(const std::string& file, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "<NL>";
    std::string quoted;
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    Execute(file, ("UPDATE MappedConcepts SET Concepts = replace(replace('" + quoted +
                   "', '<NL>', char(10)), '<TAB>', char(9)) WHERE MappingTable = 'Noun_Mappings_English'")
                      .c_str());
}

class UntoldConcepts : public spanning_kill::DemoFolderTest {
protected:
    void Keep(const std::vector<std::string>& files)
    {
        CDaoDatabase::ReleaseAllConnections();
        for (const std::string& file : files)
            fs::copy_file(dir + "/" + file, dir + "/" + file + ".kept", fs::copy_options::overwrite_existing);
    }
    void PutBack(const std::vector<std::string>& files)
    {
        CDaoDatabase::ReleaseAllConnections();
        for (const std::string& file : files)
            fs::copy_file(dir + "/" + file + ".kept", dir + "/" + file, fs::copy_options::overwrite_existing);
    }
    // Aari started on and refused, named once with a sentence that begins
    // so (a damaged log row is named besides, once); its file as it was;
    // English still opens beside its concepts, nothing said.
    void ExpectClosedAndNamed(const CString& begins, const std::vector<std::string>& added = {}, int starts = 2)
    {
        const std::string aari = Contents(dir + "/Aari.mdb");
        for (int start = 0; start < starts; ++start) {
            CString opened;
            const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
            EXPECT_TRUE(opened.IsEmpty());
            std::vector<CString> refusals, others;
            for (const CString& text : said)
                (text.Find(u"Aari cannot be opened") >= 0 ? refusals : others).push_back(text);
            ASSERT_EQ(refusals.size(), 1u) << First(said);
            EXPECT_EQ(refusals.front().Find(begins), 0) << First(refusals);
            for (const CString& other : others)
                EXPECT_TRUE(start == 0 && other.Find(u"A change kept in Ontology.mdb for other databases is "
                                                     u"damaged") == 0)
                    << other.ToUtf8();
            EXPECT_TRUE(Contents(dir + "/Aari.mdb") == aari);
        }
        CString opened;
        const std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_TRUE(said.empty()) << First(said);
        EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, added, {"English.mdb"}), "");
    }
};

class EarlierUntoldConcepts : public UntoldConcepts {
protected:
    EarlierUntoldConcepts() { earlierProjects = true; }
};

// The noun table's kept list of a project that keeps its concepts, gone or
// altered outside the program: the project is named at each opening and
// kept closed, its file untouched; a change made meanwhile names it and
// leaves it as it is, and English opens beside its concepts.
TEST_F(UntoldConcepts, AKeptListGoneOrAlteredKeepsItsProjectClosedAndNamed)
{
    const CString missing = u"Aari cannot be opened: it cannot tell which concepts its mappings stand beside "
                            u"(Noun_Mappings_English keeps no list of the concepts of its 22 rows), so they would "
                            u"stand beside other concepts.  Please open a copy of the project made before this "
                            u"happened.";
    const CString altered = u"Aari cannot be opened: it cannot tell which concepts its mappings stand beside (the "
                            u"list of the concepts of Noun_Mappings_English does not fit its digest), so they would "
                            u"stand beside other concepts.  Please open a copy of the project made before this "
                            u"happened.";
    const std::string aari = dir + "/Aari.mdb";
    const std::vector<std::string> lines = KeptLines(aari);
    ASSERT_EQ(lines.size(), 22u);
    auto traded = lines, untabbed = lines, cut = lines, repeated = lines;
    std::swap(traded[3], traded[4]);
    untabbed[2] = Split(untabbed[2], "<TAB>")[0] + " " + Split(untabbed[2], "<TAB>")[1];
    cut.back() = cut.back().substr(0, 3);
    repeated[6] = repeated[5];
    const struct {
        const char* name;
        const char* sql;
        const std::vector<std::string>* written;
        CString said;
    } cases[] = {
        {"its row deleted", "DELETE FROM MappedConcepts WHERE MappingTable = 'Noun_Mappings_English'", nullptr,
         missing},
        {"the kept table emptied", "DELETE FROM MappedConcepts", nullptr, missing},
        {"the list NULL", "UPDATE MappedConcepts SET Concepts = NULL WHERE MappingTable = 'Noun_Mappings_English'",
         nullptr, missing},
        {"the table's name changed",
         "UPDATE MappedConcepts SET MappingTable = 'Noun_Mappings_Englsh' WHERE MappingTable = "
         "'Noun_Mappings_English'",
         nullptr, missing},
        {"two lines traded", nullptr, &traded, altered},
        {"a line without its tabs", nullptr, &untabbed, altered},
        {"the list cut short", nullptr, &cut, altered},
        {"a line repeated", nullptr, &repeated, altered},
    };
    Keep({"Ontology.mdb", "English.mdb", "Aari.mdb"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutBack({"Ontology.mdb", "English.mdb", "Aari.mdb"});
        if (c.sql)
            Execute(aari, c.sql);
        else
            WriteKeptLines(aari, *c.written);
        ExpectClosedAndNamed(c.said);
        // A concept inserted meanwhile reaches English and leaves Aari as
        // it is, named.
        const std::string before = Contents(aari);
        const std::vector<CString> said = spanning_kill::InsertNoun(u"wheat");
        ASSERT_EQ(said.size(), 2u) << First(said);
        EXPECT_EQ(said.front().Find(u"Aari.mdb has not taken "), 0) << First(said);
        EXPECT_EQ(said.back().Find(u"The change has been made, but not yet in Aari.mdb."), 0) << said.back().ToUtf8();
        EXPECT_TRUE(Contents(aari) == before);
        ExpectClosedAndNamed(c.said, {"wheat"}, 1);
    }
}

// A project of the earlier version first opened while a lexicon was away
// (its file moved out, or its table unreadable) keeps no list for that
// lexicon's tables; once the lexicon is back, its rows are taken as they
// stand, through the launch dialog and through Browse, nothing said and
// nothing set aside.
TEST_F(EarlierUntoldConcepts, ATableWhoseLexiconWasAwayAtTheFirstOpeningIsTakenAsItStands)
{
    const std::string english = dir + "/English.mdb";
    const std::string hebrew =
        killed_child::Query(english, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Hebrew ORDER BY ID");
    ASSERT_EQ(spanning_kill::Lines(hebrew).size(), 19u);
    Keep({"English.mdb", "HebrewLexicon.mdb"});
    for (const bool moved : {true, false})
        for (const bool browse : {false, true}) {
            SCOPED_TRACE(moved ? "the lexicon moved out" : "its table unreadable");
            SCOPED_TRACE(browse ? "Browse" : "the launch dialog");
            PutBack({"English.mdb", "HebrewLexicon.mdb"});
            if (moved)
                fs::rename(dir + "/HebrewLexicon.mdb", dir + "/HebrewLexicon.away");
            else
                Execute(dir + "/HebrewLexicon.mdb", "ALTER TABLE Nouns RENAME COLUMN [LN Gloss] TO Unread");
            CString opened;
            std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
            EXPECT_EQ(opened, CString(u"English"));
            ASSERT_EQ(killed_child::Query(english, "SELECT count(*) FROM MappedConcepts WHERE MappingTable = "
                                                   "'Noun_Mappings_Hebrew' AND Concepts IS NOT NULL"),
                      "0\n");
            if (moved)
                fs::rename(dir + "/HebrewLexicon.away", dir + "/HebrewLexicon.mdb");
            else
                Execute(dir + "/HebrewLexicon.mdb", "ALTER TABLE Nouns RENAME COLUMN Unread TO [LN Gloss]");
            CDaoDatabase::ReleaseAllConnections();
            if (browse) {
                fs::create_directories(dir + "/elsewhere");
                fs::rename(english, dir + "/elsewhere/English.mdb");
                CTestScript script;
                CCollectedMessages batch;
                {
                    CQM1Doc doc;
                    EXPECT_TRUE(spanning_kill::OpenProject(doc, CString::FromUtf8(dir + "/elsewhere/English.mdb")));
                }
                said = batch.Texts();
                CDaoDatabase::ReleaseAllConnections();
                fs::rename(dir + "/elsewhere/English.mdb", english);
            } else {
                said = spanning_kill::StartOn(dir, u"English", &opened);
                EXPECT_EQ(opened, CString(u"English"));
            }
            EXPECT_TRUE(said.empty()) << First(said);
            EXPECT_EQ(killed_child::Query(english, "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Hebrew ORDER "
                                                   "BY ID"),
                      hebrew);
            EXPECT_EQ(killed_child::Query(english, "SELECT count(*) FROM SetAsideMappings"), "<cannot read>");
            EXPECT_EQ(killed_child::Query(english, "SELECT count(*) FROM MappedConcepts WHERE MappingTable = "
                                                   "'Noun_Mappings_Hebrew'"),
                      "1\n");
        }
}

// A project of the earlier version whose history cannot say what it lacks
// (the log dropped, a row of another kind or table, its databases garbled,
// a table one row short with nothing logged), or one
// copied from another installation that took a concept insertion there: it
// is named at each opening and kept closed, its file untouched, and English
// opens.
TEST_F(EarlierUntoldConcepts, AnEarlierHistoryThatDoesNotAccountForItsTablesKeepsItsProjectClosed)
{
    const CString cannot = u"Aari cannot be opened: ";
    const CString unaccounted = u"Aari cannot be opened: the changes it was left with do not account for its "
                                u"mappings (Noun_Mappings_English has 22 rows for the 23 concepts of Ontology.mdb), "
                                u"so they would stand beside other concepts.  Please open a copy of the project made "
                                u"before this happened.";
    const CString elsewhere =
        u"Aari cannot be opened: it took changes of Ontology.mdb that no change log of this installation holds "
        u"(Noun_Mappings_English has 23 rows for the 22 concepts of Ontology.mdb), so its mappings would stand "
        u"beside other concepts.  If the project comes from another installation, please open it first where it "
        u"was made, under this version, and bring that copy here.";
    const struct {
        const char* name;
        int inserted;  // concepts inserted while Aari was away
        const char* ontology;
        const char* aari;
        CString said;
        std::vector<std::string> added;
    } cases[] = {
        {"the log dropped", 1, "DROP TABLE ChangeLog", nullptr, unaccounted, {"wheat"}},
        {"a row of another kind", 1, "UPDATE ChangeLog SET Kind = 'Unknown'", nullptr, cannot, {"wheat"}},
        {"a row of another table", 1, "UPDATE ChangeLog SET TableName = 'Verb_Mappings_English', Position = 2",
         nullptr, unaccounted, {"wheat"}},
        {"its databases garbled", 1, "UPDATE ChangeLog SET Databases = 'Bari.mdb' || char(9) || '22'", nullptr,
         unaccounted, {"wheat"}},
        {"the noun table one row short", 0, nullptr,
         "DELETE FROM Noun_Mappings_English WHERE ID = (SELECT min(ID) + 5 FROM Noun_Mappings_English)",
         u"Aari cannot be opened: the changes it was left with do not account for its mappings "
         u"(Noun_Mappings_English has 21 rows for the 22 concepts of Ontology.mdb)",
         {}},
        {"the verb table one row short", 0, nullptr,
         "DELETE FROM Verb_Mappings_English WHERE ID = (SELECT max(ID) FROM Verb_Mappings_English)",
         u"Aari cannot be opened: the changes it was left with do not account for its mappings "
         u"(Verb_Mappings_English has 12 rows for the 13 concepts of Ontology.mdb)",
         {}},
        {"the adjective table one row short", 0, nullptr,
         "DELETE FROM Adjective_Mappings_English WHERE ID = (SELECT min(ID) FROM Adjective_Mappings_English)",
         cannot, {}},
        // A colleague's project: a concept inserted at its sixth row in the
        // other installation, with the mark of that change.
        {"from another installation", 0, nullptr,
         "UPDATE Noun_Mappings_English SET ID = ID + 1000 WHERE ID >= (SELECT min(ID) + 5 FROM "
         "Noun_Mappings_English); INSERT INTO Noun_Mappings_English (ID, Mappings) VALUES ((SELECT min(ID) + 5 FROM "
         "Noun_Mappings_English), 'm-millet|cereal'); CREATE TABLE AppliedChanges (ID INTEGER PRIMARY KEY "
         "AUTOINCREMENT, Source VARCHAR(255), Token VARCHAR(64)); INSERT INTO AppliedChanges (Source, Token) VALUES "
         "('Ontology.mdb', '0a1b2c3d4e5f6a7b-18a2b3c4d5e6f708')",
         elsewhere,
         {}},
    };
    Keep({"Ontology.mdb", "English.mdb", "Aari.mdb"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutBack({"Ontology.mdb", "English.mdb", "Aari.mdb"});
        // English has come forward and keeps its concepts; Aari has not.
        CString opened;
        ASSERT_TRUE(spanning_kill::StartOn(dir, u"English", &opened).empty());
        fs::rename(dir + "/Aari.mdb", dir + "/Aari.away");
        for (int k = 0; k < c.inserted; ++k)
            ASSERT_TRUE(spanning_kill::InsertNoun(k == 0 ? u"wheat" : u"barley").empty());
        CDaoDatabase::ReleaseAllConnections();
        fs::rename(dir + "/Aari.away", dir + "/Aari.mdb");
        if (c.ontology)
            Execute(dir + "/Ontology.mdb", c.ontology);
        if (c.aari)
            Execute(dir + "/Aari.mdb", c.aari);
        ExpectClosedAndNamed(c.said, c.added);
    }
}

// A folder of sound projects of every history: kept and of the earlier
// version, away for an insertion and a sort, restored from a copy made
// before them, first opened while the Hebrew lexicon was away, holding the
// mark of a change that reaches no log (a rule group renamed), and one
// elsewhere opened through Browse. Each opens, nothing refused or said, its
// nouns beside their concepts and its Hebrew nouns as they were.
TEST_F(EarlierUntoldConcepts, AFolderOfSoundProjectsOfEveryHistoryOpensWithNothingRefused)
{
    fs::create_directories(dir + "/elsewhere");
    for (const char* copy : {"Bari.mdb", "Fari.mdb", "Gari.mdb", "elsewhere/Jari.mdb"})
        fs::copy_file(dir + "/Aari.mdb", dir + "/" + copy);
    fs::copy_file(dir + "/English.mdb", dir + "/Dari.mdb");
    fs::copy_file(dir + "/Aari.mdb", dir + "/Eari.mdb");
    Execute(dir + "/Gari.mdb", "CREATE TABLE AppliedChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Source "
                               "VARCHAR(255), Token VARCHAR(64)); INSERT INTO AppliedChanges (Source, Token) VALUES "
                               "('Ontology.mdb', '0a1b2c3d4e5f6a7b-18a2b3c4d5e6f708')");
    const std::string hebrew =
        killed_child::Query(dir + "/Dari.mdb", "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Hebrew ORDER BY ID");
    // English, Aari, Eari and Fari keep their concepts; Dari first kept them
    // with the Hebrew lexicon away.
    for (const CString& project : {CString(u"English"), CString(u"Aari"), CString(u"Eari"), CString(u"Fari")})
        ASSERT_TRUE(spanning_kill::StartOn(dir, project).empty());
    fs::rename(dir + "/HebrewLexicon.mdb", dir + "/HebrewLexicon.away");
    ASSERT_TRUE(spanning_kill::StartOn(dir, u"Dari").empty());
    fs::rename(dir + "/HebrewLexicon.away", dir + "/HebrewLexicon.mdb");
    Keep({"Eari.mdb"});
    // An insertion and a sort ("wife" spelt "wyfe", moving after "woman")
    // with Bari and Fari away.
    for (const char* away : {"Bari", "Fari"})
        fs::rename(dir + "/" + away + ".mdb", dir + "/" + away + ".away");
    ASSERT_TRUE(spanning_kill::InsertNoun(u"wheat").empty());
    // The copy kept for Eari is the project as it stood before: it too
    // stood beside the respelled concept.
    fs::rename(dir + "/Eari.mdb.kept", dir + "/Eari-kept.away");
    spanning_kill::SpellWifeAs(dir);
    fs::rename(dir + "/Eari-kept.away", dir + "/Eari.mdb.kept");
    const std::vector<std::string> projects = {"English.mdb", "Aari.mdb", "Bari.mdb", "Dari.mdb", "Eari.mdb",
                                               "Fari.mdb",    "Gari.mdb", "elsewhere/Jari.mdb"};
    for (const char* file : {"English.mdb", "Aari.mdb", "Bari.away", "Dari.mdb", "Eari.mdb", "Eari.mdb.kept",
                             "Fari.away", "Gari.mdb", "elsewhere/Jari.mdb"})
        Execute(dir + "/" + file, "UPDATE Noun_Mappings_English SET Mappings='m-wyfe|married woman' WHERE "
                                  "Mappings='m-wife|married woman'");
    ASSERT_TRUE(spanning_kill::SortAllWords().empty());
    CDaoDatabase::ReleaseAllConnections();
    for (const char* away : {"Bari", "Fari"})
        fs::rename(dir + "/" + away + ".away", dir + "/" + away + ".mdb");
    PutBack({"Eari.mdb"});
    for (const std::string& project : projects) {
        SCOPED_TRACE(project);
        std::vector<CString> said;
        if (project.find('/') != std::string::npos) {
            CTestScript script;
            CCollectedMessages batch;
            {
                CQM1Doc doc;
                EXPECT_TRUE(spanning_kill::OpenProject(doc, CString::FromUtf8(dir + "/" + project)));
            }
            said = batch.Texts();
            CDaoDatabase::ReleaseAllConnections();
        } else {
            const CString name = CString::FromUtf8(project.substr(0, project.size() - 4));
            CString opened;
            said = spanning_kill::StartOn(dir, name, &opened);
            EXPECT_EQ(opened, name);
        }
        EXPECT_TRUE(said.empty()) << First(said);
    }
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat"}, projects), "");
    EXPECT_EQ(
        killed_child::Query(dir + "/Dari.mdb", "SELECT coalesce(Mappings, '') FROM Noun_Mappings_Hebrew ORDER BY ID"),
        hebrew);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
