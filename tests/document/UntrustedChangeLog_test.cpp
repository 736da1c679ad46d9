// A change log, a mark or a table that cannot be trusted is never taken on
// trust: a project that keeps its concepts goes by them whatever the log and
// the marks say; an earlier version's project, which comes forward by its
// history, is kept closed by a log that cannot be read or a damaged log row;
// and a table short of the concepts it keeps keeps its project closed, its
// mappings as they were, instead of moving them beside the wrong rows.
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

namespace fs = std::filesystem;
using spanning_kill::Execute;

bool Names(const std::vector<CString>& texts, const CString& part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const CString& t) { return t.Find(part) >= 0; });
}

long Count(const std::vector<CString>& texts, const CString& part)
{
    return static_cast<long>(
        std::count_if(texts.begin(), texts.end(), [&](const CString& t) { return t.Find(part) >= 0; }));
}

std::string First(const std::vector<CString>& texts) { return texts.empty() ? "" : texts.front().ToUtf8(); }

class UntrustedChangeLog : public spanning_kill::DemoFolderTest {
protected:
    // The projects as an earlier version left them: a history that cannot be
    // trusted matters only for their first opening, which goes by it.
    void EarlierProjects()
    {
        CDaoDatabase::ReleaseAllConnections();
        folder.CopyBuilt("English.mdb");
        folder.CopyBuilt("Sample.mdb", "Aari.mdb");
        spanning_kill::LabelNounMappings(dir);
    }
    std::vector<CString> InsertWheat() { return spanning_kill::InsertNoun(u"wheat"); }
    // Sort All Words with English open, "wife" spelt "wyfe" so that it
    // moves after "woman" (its label with it); its messages.
    std::vector<CString> SortWyfe()
    {
        spanning_kill::SpellWifeAs(dir);
        for (const char* project : {"English.mdb", "Aari.mdb", "Aari.away"})
            if (fs::exists(dir + "/" + project))
                Execute(dir + "/" + project, "UPDATE Noun_Mappings_English SET Mappings='m-wyfe|married woman' WHERE "
                                             "Mappings='m-wife|married woman'");
        return spanning_kill::SortAllWords();
    }
    // The folder's databases kept as they are now, and put back.
    void Keep()
    {
        for (const char* file : {"Ontology", "English", "Aari"})
            fs::copy_file(dir + "/" + file + ".mdb", dir + "/" + file + ".kept", fs::copy_options::overwrite_existing);
    }
    void PutBack()
    {
        for (const char* file : {"Ontology", "English", "Aari"})
            fs::copy_file(dir + "/" + file + ".kept", dir + "/" + file + ".mdb", fs::copy_options::overwrite_existing);
    }
    void Away() { fs::rename(dir + "/Aari.mdb", dir + "/Aari.away"); }
    void Back() { fs::rename(dir + "/Aari.away", dir + "/Aari.mdb"); }
    std::string Aari() { return spanning_kill::NounMappings(dir, "Aari.mdb"); }
};

// A log with a column missing: a project of an earlier version that missed
// a sort is not opened beside the sorted concepts, and says why; one that
// keeps its concepts goes by them and opens, and a start says nothing
// before the opening does.
TEST_F(UntrustedChangeLog, ALogThatCannotBeReadKeepsEveryProjectThatMayLackOneOfItsChangesClosed)
{
    EarlierProjects();
    Away();
    ASSERT_TRUE(SortWyfe().empty());
    Back();
    const std::string aari = Aari(), english = spanning_kill::NounMappings(dir, "English.mdb");
    fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.sorted");
    for (const char* column : {"Kind", "Token"}) {
        SCOPED_TRACE(column);
        fs::copy_file(dir + "/Ontology.sorted", dir + "/Ontology.mdb", fs::copy_options::overwrite_existing);
        Execute(dir + "/Ontology.mdb", (std::string("ALTER TABLE ChangeLog DROP COLUMN ") + column).c_str());
        CString opened;
        std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_TRUE(said.empty()) << First(said);
        said = spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_TRUE(opened.IsEmpty());
        EXPECT_EQ(Count(said, u"Aari cannot be opened: the change log of Ontology.mdb cannot be read ("), 1) << First(said);
        EXPECT_EQ(said.size(), 1u) << First(said);
        EXPECT_EQ(Aari(), aari);
        EXPECT_EQ(spanning_kill::NounMappings(dir, "English.mdb"), english);
    }
}

// A log of an earlier version's form (it kept what a change was made on):
// its rows are read as before, the next change is logged with them, and a
// project away for both opens beside the concepts.
TEST_F(UntrustedChangeLog, ALogWrittenByAnEarlierVersionIsReadAndWrittenOn)
{
    Away();
    ASSERT_TRUE(InsertWheat().empty());
    Execute(dir + "/Ontology.mdb", "ALTER TABLE ChangeLog ADD COLUMN MadeOn VARCHAR(64); UPDATE ChangeLog SET MadeOn = '22'");
    const std::vector<CString> said = spanning_kill::InsertNoun(u"barley");
    EXPECT_TRUE(said.empty()) << First(said);
    EXPECT_EQ(killed_child::Query(dir + "/Ontology.mdb", "SELECT Kind FROM ChangeLog ORDER BY ID"),
              "InsertRow\nInsertRow\n");
    Back();
    CString opened;
    EXPECT_TRUE(spanning_kill::StartOn(dir, u"Aari", &opened).empty());
    EXPECT_EQ(opened, CString(u"Aari"));
    EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"wheat", "barley"}, spanning_kill::Projects()), "");
}

// Marks of the changes a project took, as an earlier version kept them, left
// in a project that keeps its concepts (a damaged one, one of a change it
// does not hold, the last one taken naming another) after an insertion and a
// sort: the project goes by the concepts it keeps, so it is neither given a
// 24th row nor sorted again, and opens as it was.
TEST_F(UntrustedChangeLog, AProjectWhoseMarkOfAChangeItHoldsIsLostIsNotGivenItAgain)
{
    ASSERT_TRUE(InsertWheat().empty());
    ASSERT_TRUE(SortWyfe().empty());
    ASSERT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
    fs::copy_file(dir + "/Aari.mdb", dir + "/Aari.whole");
    const std::string aari = Aari();
    const char* losses[] = {
        "CREATE TABLE AppliedChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Source VARCHAR(255), Token VARCHAR(64)); "
        "INSERT INTO AppliedChanges (Source, Token) VALUES ('Ontology.mdb', NULL)",
        "CREATE TABLE AppliedChanges (ID INTEGER PRIMARY KEY AUTOINCREMENT, Source VARCHAR(255), Token VARCHAR(64)); "
        "INSERT INTO AppliedChanges (Source, Token) VALUES ('Ontology.mdb', 'no-such-change')",
        "CREATE TABLE LastAppliedChange (ID INTEGER PRIMARY KEY AUTOINCREMENT, Source VARCHAR(255), Token "
        "VARCHAR(64)); INSERT INTO LastAppliedChange (Source, Token) VALUES ('Ontology.mdb', 'no-such-change')",
    };
    for (const char* loss : losses) {
        SCOPED_TRACE(loss);
        fs::copy_file(dir + "/Aari.whole", dir + "/Aari.mdb", fs::copy_options::overwrite_existing);
        Execute(dir + "/Aari.mdb", loss);
        CString opened;
        const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_EQ(opened, CString(u"Aari"));
        EXPECT_TRUE(said.empty()) << First(said);
        EXPECT_EQ(Aari(), aari);
    }
}

// A log row copied under another token changes no project that keeps its
// concepts: a project away for the changes goes by its concepts, not by the
// log, and every project opens with each mapping beside its concept, nothing
// said.
TEST_F(UntrustedChangeLog, ALogRowCopiedUnderAnotherTokenIsMadeOnce)
{
    Away();
    ASSERT_TRUE(InsertWheat().empty());
    ASSERT_TRUE(SortWyfe().empty());
    for (const char* kind : {"InsertRow", "PermuteRows"})
        Execute(dir + "/Ontology.mdb",
                (std::string("INSERT INTO ChangeLog (Token, Kind, TableName, Position, Category, RowOrder, OldName, "
                             "NewName, FromVersion, Databases) SELECT 'copy-' || Kind, Kind, TableName, "
                             "Position, Category, RowOrder, OldName, NewName, FromVersion, Databases FROM "
                             "ChangeLog WHERE Kind = '") +
                 kind + "'")
                    .c_str());
    Back();
    for (const CString& project : {CString(u"English"), CString(u"Aari"), CString(u"Aari")}) {
        CString opened;
        const std::vector<CString> said = spanning_kill::StartOn(dir, project, &opened);
        EXPECT_EQ(opened, project);
        EXPECT_TRUE(said.empty()) << First(said);
    }
    EXPECT_EQ(spanning_kill::MisplacedMappings(dir, "wheat"), "");
}

// A damaged row of a change a project lacks (a sort's order garbled or its
// table another one, a fraction for a position, no token or an empty one, an
// insertion's table another one) is named once and never made: the project
// stays closed, its rows as they were, rather than open beside the changed
// concepts.
TEST_F(UntrustedChangeLog, ADamagedRowOfAChangeTheProjectLacksKeepsItClosed)
{
    EarlierProjects();
    struct Case {
        bool sort;
        const char* damage;
        const char* why;
    } cases[] = {
        {true, "UPDATE ChangeLog SET RowOrder = 'a,b,c'", "does not move each of its rows exactly once"},
        {true, "UPDATE ChangeLog SET TableName = 'Adjective_Mappings_English'",
         "does not move each of its rows exactly once"},
        {true, "UPDATE ChangeLog SET Token = NULL", "it has no token to mark it by"},
        {false, "UPDATE ChangeLog SET Position = Position - 0.1", "a number of it is no whole number"},
        {false, "UPDATE ChangeLog SET Token = ''", "it has no token to mark it by"},
        {false, "UPDATE ChangeLog SET TableName = 'Adjective_Mappings_English'",
         "lies outside Adjective_Mappings_English"},
    };
    Keep();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        PutBack();
        Away();
        ASSERT_TRUE((c.sort ? SortWyfe() : InsertWheat()).empty());
        Back();
        Execute(dir + "/Ontology.mdb", c.damage);
        const std::string aari = Aari();
        for (int start = 0; start < 2; ++start) {
            CString opened;
            const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
            EXPECT_TRUE(opened.IsEmpty());
            EXPECT_EQ(Count(said, u"A change kept in Ontology.mdb for other databases is damaged"), start == 0 ? 1 : 0);
            EXPECT_TRUE(Names(said, CString::FromUtf8(c.why))) << First(said);
            EXPECT_TRUE(Names(said, u"Aari cannot be opened: it has not taken ")) << First(said);
            EXPECT_EQ(Aari(), aari);
        }
    }
}

// A table one row short of the concepts it keeps (a row lost outside the
// program) is neither padded by Sort All Words nor moved by a new ontology
// as if whole: the change is made in the others, this one keeps its rows and
// is not opened.
TEST_F(UntrustedChangeLog, AShortTableIsNeverPaddedOrMovedAsIfWhole)
{
    Execute(dir + "/Aari.mdb", "DELETE FROM Noun_Mappings_English WHERE ID = (SELECT MIN(ID) + 5 FROM "
                               "Noun_Mappings_English)");
    Keep();
    for (const bool sort : {true, false}) {
        SCOPED_TRACE(sort ? "Sort All Words" : "a new ontology");
        PutBack();
        std::string aari = Aari();
        // The sort's "wyfe" is spelt so in every label.
        if (sort)
            aari.replace(aari.find("m-wife|"), 7, "m-wyfe|");
        CString opened;
        if (sort) {
            const std::vector<CString> said = SortWyfe();
            EXPECT_TRUE(Names(said, u"Aari.mdb has not taken the concepts of Ontology.mdb sorted (a new order of "
                                    u"Noun_Mappings_English): Noun_Mappings_English has 21 rows for the 22 concepts "
                                    u"it keeps.")) << First(said);
            EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {}, {"English.mdb"}), "");
        } else {
            // The installed ontology with a concept before all the others.
            fs::copy_file(dir + "/Ontology.mdb", dir + "/Ontology.new");
            Execute(dir + "/Ontology.new", "DROP TABLE IF EXISTS ChangeLog; UPDATE Nouns SET ID = ID + 100000; "
                                           "INSERT INTO Nouns (ID, Roots, [LN Gloss]) VALUES (1, 'aardvark', 'ant "
                                           "bear'); UPDATE OntologyVersion SET Version = '2.0'");
            spanning_kill::StartOn(dir, u"English", &opened);
            EXPECT_EQ(opened, CString(u"English"));
            ASSERT_FALSE(fs::exists(dir + "/Ontology.new"));
            EXPECT_EQ(spanning_kill::MisplacedMappingsOf(dir, {"aardvark"}, {"English.mdb"}), "");
            EXPECT_EQ(killed_child::Query(dir + "/Aari.mdb", "SELECT Version FROM OntologyVersion"), "1.0\n");
        }
        EXPECT_EQ(Aari(), aari);
        const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
        EXPECT_TRUE(opened.IsEmpty());
        EXPECT_TRUE(Names(said, u"Aari cannot be opened: its mappings do not line up with the concepts "
                                u"(Noun_Mappings_English has 21 rows for the 22 concepts it keeps)")) << First(said);
        EXPECT_EQ(Aari(), aari);
    }
}

// A Hebrew or Greek mapping table that holds rows only up to the concept a
// project mapped last (as mapping a concept grows it) opens with each row
// beside its own concept and an empty row for every concept after it; a
// project that keeps its concepts and lost a row in the middle is not opened.
TEST_F(UntrustedChangeLog, AHebrewOrGreekMappingTableGrownRowByRowOpensBesideItsConcepts)
{
    EarlierProjects();
    fs::copy_file(dir + "/English.mdb", dir + "/English.whole");
    for (const char* language : {"Hebrew", "Greek"}) {
        SCOPED_TRACE(language);
        fs::copy_file(dir + "/English.whole", dir + "/English.mdb", fs::copy_options::overwrite_existing);
        const std::string table = std::string("Noun_Mappings_") + language;
        const std::string english = dir + "/English.mdb";
        const std::string whole = killed_child::Query(english, ("SELECT Mappings FROM " + table + " ORDER BY ID").c_str());
        Execute(english, ("DELETE FROM " + table + " WHERE ID > (SELECT MIN(ID) + 3 FROM " + table + ")").c_str());
        CString opened;
        std::vector<CString> said = spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_EQ(opened, CString(u"English"));
        EXPECT_TRUE(said.empty()) << First(said);
        const std::vector<std::string> rows =
            spanning_kill::Lines(killed_child::Query(english, ("SELECT Mappings FROM " + table + " ORDER BY ID").c_str()));
        const std::vector<std::string> before = spanning_kill::Lines(whole);
        ASSERT_EQ(rows.size(), 19u);
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_EQ(rows[k], k < 4 ? before[k] : std::string()) << k;
        // Kept beside its concepts, a row lost in the middle keeps it closed.
        Execute(english, ("DELETE FROM " + table + " WHERE ID = (SELECT MIN(ID) + 1 FROM " + table + ")").c_str());
        said = spanning_kill::StartOn(dir, u"English", &opened);
        EXPECT_TRUE(opened.IsEmpty());
        const CString expected = u"English cannot be opened: its mappings do not line up with the concepts (" +
                                 CString::FromUtf8(table) + u" has 18 rows for the 19 concepts it keeps)";
        EXPECT_TRUE(Names(said, expected)) << First(said);
    }
}

// A project whose mapping table the engine cannot read (its pages damaged)
// takes no change of the log: the start goes on, quietly, to the project
// last worked in, and the project itself is not opened and says why.
TEST_F(UntrustedChangeLog, AMappingTableTheEngineCannotReadKeepsOnlyItsProjectClosed)
{
    Away();
    ASSERT_TRUE(InsertWheat().empty());
    // Every page of the table overwritten, as a failing disk leaves it.
    const long root = std::stol(killed_child::Query(
        dir + "/Aari.away", "SELECT rootpage FROM sqlite_master WHERE name = 'Noun_Mappings_English'"));
    const long pageSize = std::stol(killed_child::Query(dir + "/Aari.away", "PRAGMA page_size"));
    {
        std::fstream file(dir + "/Aari.away", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((root - 1) * pageSize);
        const std::string junk(static_cast<std::size_t>(pageSize), '\xff');
        file.write(junk.data(), pageSize);
    }
    Back();
    CString opened;
    const std::vector<CString> start = spanning_kill::StartOn(dir, u"English", &opened);
    EXPECT_TRUE(start.empty()) << First(start);
    EXPECT_EQ(opened, CString(u"English"));
    const std::vector<CString> said = spanning_kill::StartOn(dir, u"Aari", &opened);
    EXPECT_TRUE(opened.IsEmpty());
    EXPECT_TRUE(Names(said, u"Aari cannot be opened")) << First(said);
    EXPECT_TRUE(Names(said, u"database disk image is malformed (Aari.mdb)")) << First(said);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
