#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/KeptConcepts.h"
#include "platform/testing.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ProjectRows.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Five nouns, two senses of "land" and one root and gloss held twice (as a
// lexicon may hold them).
std::string Lexicons()
{
    return "database \"Ontology.mdb\"\n"
           "table Nouns\n  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n"
           "  rows Roots, \"LN Gloss\"\n    \"day\", \"daylight\"\n    \"land\", \"country\"\n"
           "    \"land\", \"ground\"\n    \"man\", \"adult male\"\n    \"man\", \"adult male\"\n"
           "database \"HebrewLexicon.mdb\"\n"
           "table Nouns\n  ID Counter\n  Roots Text(255)\n  \"LN Gloss\" Text(255)\n"
           "  rows Roots, \"LN Gloss\"\n    \"אֶרֶץ\", \"land\"\n    \"יוֹם\", \"day\"\n";
}

// A project whose rows stand beside those concepts; its Hebrew table holds
// only the row of the first lemma, as a table grown row by row does.
std::string Project(const std::string& file)
{
    return "database \"" + file + "\"\n"
           "table Noun_Mappings_English\n  ID Counter\n  Mappings Memo\n  Comment Memo\n"
           "  rows Mappings, Comment\n    \"m-day\", \"c-day\"\n    \"m-country\", \"\"\n    \"\", \"\"\n"
           "    \"m-man1\", \"\"\n    \"m-man2\", \"c-man2\"\n"
           "table Noun_Mappings_Hebrew\n  ID Counter\n  Mappings Memo\n  rows Mappings\n    \"h-land\"\n";
}

class KeptConcepts : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Lexicons() + Project("English.mdb"));
        ontology = folder.Path().ToUtf8() + "/Ontology.mdb";
    }
    // The ontology's nouns as these, in this order (a sort, an insertion, a
    // copy put back: whatever made them so).
    void NounsBecome(const std::string& values)
    {
        spanning_kill::Execute(ontology, ("DELETE FROM Nouns; INSERT INTO Nouns (Roots, [LN Gloss]) VALUES " +
                                          values)
                                             .c_str());
    }
    std::vector<CString> English() const
    {
        return FileRows(folder, u"English.mdb", u"Noun_Mappings_English", {u"Mappings", u"Comment"});
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    std::string ontology;
};

TEST_F(KeptConcepts, AProjectOfAnEarlierVersionThatLacksNoChangeStandsBesideTheConceptsAndItsShortTableIsFilled)
{
    ASSERT_TRUE(doc.AlignMappingTables(u"English"));
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(English(), (std::vector<CString>{u"m-day/c-day", u"m-country/", u"/", u"m-man1/", u"m-man2/c-man2"}));
    EXPECT_EQ(FileRows(folder, u"English.mdb", u"Noun_Mappings_Hebrew", {u"Mappings"}),
              (std::vector<CString>{u"h-land", u""}));
    // One line for each row: root, gloss, and how many earlier ones have both.
    EXPECT_EQ(killed_child::Query(folder.Path().ToUtf8() + "/English.mdb",
                                  "SELECT Concepts FROM MappedConcepts WHERE MappingTable = 'Noun_Mappings_English'"),
              "day\tdaylight\t0\nland\tcountry\t0\nland\tground\t0\nman\tadult male\t0\nman\tadult male\t1\n\n");
}

// Whatever changed the concepts, each row ends beside its own concept.
TEST_F(KeptConcepts, EachRowFollowsItsConceptWhateverChangedTheLexicon)
{
    struct Case {
        const char* name;
        const char* nouns;
        std::vector<CString> rows;
    } cases[] = {
        {"sorted backwards: the two senses of land and the two equal men each keep their own row",
         "('man','adult male'),('man','adult male'),('land','ground'),('land','country'),('day','daylight')",
         {u"m-man1/", u"m-man2/c-man2", u"/", u"m-country/", u"m-day/c-day"}},
        // Its new row is a new row's defaults (a comment of "~"), as the
        // insertion makes it.
        {"a concept inserted", "('day','daylight'),('hill','raised ground'),('land','country'),('land','ground'),"
                               "('man','adult male'),('man','adult male')",
         {u"m-day/c-day", u"/~", u"m-country/", u"/", u"m-man1/", u"m-man2/c-man2"}},
        {"the gloss of a name that stands alone changed: matched by its name",
         "('daytime','light'),('day','sunlight'),('land','country'),('land','ground'),('man','adult male'),"
         "('man','adult male')",
         {u"/", u"m-day/c-day", u"m-country/", u"/", u"m-man1/", u"m-man2/c-man2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(Lexicons() + Project("English.mdb"));
        ASSERT_TRUE(doc.AlignMappingTables(u"English"));
        NounsBecome(c.nouns);
        ASSERT_TRUE(doc.AlignMappingTables(u"English"));
        EXPECT_EQ(English(), c.rows);
        // Aligned once, the project stands beside its concepts: nothing moves.
        ASSERT_TRUE(doc.AlignMappingTables(u"English"));
        EXPECT_EQ(English(), c.rows);
    }
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(KeptConcepts, ARowWhoseConceptIsGoneIsKeptAsideAndNamedOnce)
{
    ASSERT_TRUE(doc.AlignMappingTables(u"English"));
    // Both senses of land gone; the second has no mapping and carries nothing.
    NounsBecome("('day','daylight'),('man','adult male'),('man','adult male')");
    script.AnswerMessageBox(IDOK);
    ASSERT_TRUE(doc.AlignMappingTables(u"English"));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"English.mdb:\n\nThe following word has been removed from the Nouns in the new "
                                   u"ontology: land - country.  If this word appears in any of your Theta Grid "
                                   u"Adjustment rules or Structural Adjustment rules, you should remove it."});
    EXPECT_EQ(English(), (std::vector<CString>{u"m-day/c-day", u"m-man1/", u"m-man2/c-man2"}));
    EXPECT_EQ(killed_child::Query(folder.Path().ToUtf8() + "/English.mdb",
                                  "SELECT MappingTable || ':' || Roots || ':' || Gloss || ':' || Record "
                                  "FROM SetAsideMappings"),
              "Noun_Mappings_English:land:country:m-country~!~~!~~!~0~!~~!~~!~~!~\n");
    ASSERT_TRUE(doc.AlignMappingTables(u"English"));
    EXPECT_EQ(script.MessageTexts().size(), 1u);
    // Never put beside another concept, not even one of its name that comes
    // back (as a concept inserted, with a new row's defaults).
    NounsBecome("('day','daylight'),('land','soil'),('man','adult male'),('man','adult male')");
    ASSERT_TRUE(doc.AlignMappingTables(u"English"));
    EXPECT_EQ(English(), (std::vector<CString>{u"m-day/c-day", u"/~", u"m-man1/", u"m-man2/c-man2"}));
}

// The lexicons are read at every opening and every walk, and read again only
// once their file changes: a change made by another program, one made within
// a change that is then undone, and a copy put back over the ontology in
// place are each read as the file holds them.
TEST_F(KeptConcepts, ALexiconIsReadAsItsFileHoldsItNowWhateverChangedIt)
{
    auto firstNoun = [&] {
        for (const kept_concepts::LexiconList& list : doc.ReadLexiconConcepts())
            if (list.mappingTable == u"Noun_Mappings_English" && !list.concepts.empty())
                return list.concepts.front().root + u"/" + list.concepts.front().gloss + u"/" + list.digest;
        return CString(u"no nouns");
    };
    const CString daylight = firstNoun();
    EXPECT_EQ(daylight.Left(13), u"day/daylight/");
    EXPECT_EQ(firstNoun(), daylight);
    std::filesystem::create_directory(folder.Path().ToUtf8() + "/spare");
    std::filesystem::copy_file(ontology, folder.Path().ToUtf8() + "/spare/Ontology.mdb");

    spanning_kill::Execute(ontology, "UPDATE Nouns SET [LN Gloss]='sunlight' WHERE Roots='day'");
    const CString sunlight = firstNoun();
    EXPECT_EQ(sunlight.Left(13), u"day/sunlight/");
    {
        CDaoDatabase db;
        db.Open(CString::FromUtf8(ontology));
        CDaoTransaction change(db);
        {
            CDaoRecordset rs(&db);
            rs.Open(dbOpenTable, u"Nouns");
            rs.Edit();
            rs.SetFieldValue(u"LN Gloss", u"dawnlight");
            rs.Update();
        }
        // Within the change its own rows are read, as the change's move of
        // the projects reads them.
        EXPECT_EQ(firstNoun().Left(14), u"day/dawnlight/");
        change.Rollback();
    }
    EXPECT_EQ(firstNoun(), sunlight);
    std::filesystem::copy_file(folder.Path().ToUtf8() + "/spare/Ontology.mdb", ontology,
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(firstNoun(), daylight);
    EXPECT_TRUE(script.Messages().empty());
}

// Where rows go, by identity, by the neighbours of equal concepts whose
// number changed, by a name standing alone; never by a gloss alone.
TEST(KeptConceptPlaces, RowsGoToTheirConceptsByWhatTheyAreNeverByAGlossAlone)
{
    using kept_concepts::IdentitiesOf;
    struct Case {
        const char* name;
        std::vector<CString> roots, glosses, newRoots, newGlosses;
        long rows;
        std::vector<long> place, left;
    };
    const Case cases[] = {
        // b's two equal concepts keep their order; "c" respelled and "d"
        // gone are left, as is row 5, which has no kept concept.
        {"reordered, respelled, gone", {u"a", u"b", u"b", u"c", u"d"}, {u"1", u"2", u"2", u"3", u"4"},
         {u"b", u"a", u"b", u"c2", u"e"}, {u"2", u"1", u"2", u"3", u"5"}, 6, {1, 0, 2, -1, -1}, {3, 4, 5}},
        // Another concept of the same gloss is not the row's.
        {"a gloss shared", {u"barley", u"oats"}, {u"cereal grain", u"grain"}, {u"millet", u"oats"},
         {u"cereal grain", u"grain"}, 2, {-1, 1}, {0}},
        // A name alone keeps its row when its gloss changed.
        {"a gloss changed", {u"a", u"famine"}, {u"1", u"hunger"}, {u"a", u"famine"}, {u"1", u"want of food"}, 2,
         {0, 1}, {}},
        // The middle one of three equal concepts removed, near or apart.
        {"three equal, apart", {u"a", u"kin", u"b", u"kin", u"c", u"kin", u"d"},
         {u"1", u"r", u"2", u"r", u"3", u"r", u"4"}, {u"a", u"kin", u"b", u"c", u"kin", u"d"},
         {u"1", u"r", u"2", u"3", u"r", u"4"}, 7, {0, 1, 2, 4, 5, 6}, {3}},
        {"three equal, together", {u"a", u"kin", u"kin", u"kin", u"b"}, {u"1", u"r", u"r", u"r", u"2"},
         {u"a", u"kin", u"kin", u"b"}, {u"1", u"r", u"r", u"2"}, 5, {0, 1, 3, 4}, {2}},
        // A concept put in before an equal one later in the list gets the
        // empty row; with the project away for more, its neighbours tell.
        {"put in before its equal", {u"b", u"c", u"a"}, {u"2", u"3", u"1"}, {u"a", u"b", u"c", u"a"},
         {u"1", u"2", u"3", u"1"}, 3, {-1, 0, 1, 2}, {}},
        {"put in before its equal, and more", {u"b", u"c", u"a"}, {u"2", u"3", u"1"}, {u"a", u"b", u"x", u"a"},
         {u"1", u"2", u"9", u"1"}, 3, {-1, 0, -1, 2}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const kept_concepts::Placement placed =
            kept_concepts::PlaceRows(IdentitiesOf(c.roots, c.glosses), c.rows, IdentitiesOf(c.newRoots, c.newGlosses));
        EXPECT_EQ(placed.place, c.place);
        EXPECT_EQ(placed.left, c.left);
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
