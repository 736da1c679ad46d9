#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

std::string ConceptTable(const std::string& table, const std::string& rows)
{
    return "table " + table + R"(
  ID          Counter
  Roots       Text(255)
  "LN Gloss"  Text(255)
  Categories  Text(255)
  ParentID    Text(255)
  "Brief Gloss" Text(255)
)" + rows + "\n";
}

std::string UserTable(const std::string& table, const std::string& rows)
{
    return "table " + table + R"(
  ID         Counter
  Roots      Text(255)
  "LN Gloss" Text(255)
  Level      Integer
  Mappings   Memo
  ParentID   Text(255)
)" + rows + "\n";
}

std::string MappingTable(const std::string& table, const std::string& extra, const std::string& rows)
{
    return "table " + table + "\n  ID Counter\n  Mappings Memo\n" + extra + rows + "\n";
}

// Attributes: the project's own "aged" stands before the ontology's "big",
// "big" (second sense), "old" and "red", so list indexes and mapping rows
// differ. "big" B and "red" convert to verbs; the project already has the
// event of "old", whose setting is now off, and the ontology has its own
// verb "be-old-A" that no cleanup may touch.
const std::string Fixture = "database \"Ontology.mdb\"\n" +
    ConceptTable("Adjectives", R"(  rows Roots, "LN Gloss"
    "big", "large"
    "big", "important"
    "old", "aged"
    "red", "coloured red")") +
    ConceptTable("Verbs", R"(  rows Roots, "LN Gloss"
    "be-old-A", "the ontology's own"
    "go", "move")") +
    ConceptTable("Nouns", R"(  rows Roots, "LN Gloss"
    "cat", "feline"
    "dog", "canine")") + R"(
table Sorting_Sequence
  ID       Counter
  Sequence Memo
  IgnoredCharacters Memo
  UnicodeFontType Integer
  row Sequence="a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|-/|"

database "English.mdb"
)" + UserTable("Source_UsersAdjectives", R"(  rows Roots, "LN Gloss"
    "aged", "the project's own")") +
    UserTable("Source_UsersVerbs", R"(  rows Roots, "LN Gloss", Level
    "be-old-A", "aged", 1)") +
    UserTable("Source_UsersNouns", R"(  rows Roots, "LN Gloss", Mappings
    "cat", "lion", "u1"
    "cat", "lion", "u2"
    "cat", "tiger", "u3"
    "ant", "insect", "u4")") +
    MappingTable("Adjective_Mappings_English", "  \"Convert To Verb\" Text(50)\n", R"(  rows Mappings, "Convert To Verb"
    "", "0"
    "", "1000"
    "", "0"
    "", "1")") +
    MappingTable("Verb_Mappings_English", "", R"(  rows Mappings
    "v1"
    "v2")") +
    MappingTable("Noun_Mappings_English", "", R"(  rows Mappings
    "n1"
    "n2")") +
    MappingTable("Noun_Mappings_Hebrew", "", R"(  rows Mappings
    ""
    "")") + R"(
database "HebrewLexicon.mdb"
)" + ConceptTable("Nouns", R"(  rows Roots, "LN Gloss"
    "bayit", "house"
    "melek", "king")");

class UserConcepts : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Fixture);
        doc.CurrentSourceTextType = 4;
        for (int c : {1, 2, 3})
            doc.SetSourceConceptCount(c, doc.LoadSourceLexicon(c, TRUE));
    }
    std::vector<CString> Names(int category)
    {
        std::vector<CString> names;
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            names.push_back(doc.SourceConceptNames[category][i] + (doc.IsUserSourceConcept(category, i) ? u"*" : u""));
        return names;
    }
    std::vector<CString> Column(LPCTSTR table, LPCTSTR field)
    {
        std::vector<CString> values;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
            COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
            values.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"null"));
        }
        return values;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(UserConcepts, RowsAreFoundByNameAndGloss)
{
    EXPECT_EQ(Names(1), (std::vector<CString>{u"ant*", u"cat", u"cat*", u"cat*", u"cat*", u"dog"}));
    // "cat"/"lion" twice: both resolve to the first; "cat"/"tiger" to its own.
    EXPECT_EQ(doc.FindUserSourceWordRow(1, 2), 0);
    EXPECT_EQ(doc.FindUserSourceWordRow(1, 3), 0);
    EXPECT_EQ(doc.FindUserSourceWordRow(1, 4), 2);
    EXPECT_EQ(doc.FindUserSourceWordRow(1, 0), 3);
    EXPECT_EQ(doc.FindUserSourceWordRow(1, 1), -1);  // the ontology's cat
    EXPECT_EQ(doc.FindUserSourceWordRow(9, 1), -1);
    EXPECT_EQ(doc.HasUserSourceWords(1), 1);
    EXPECT_TRUE(script.MessageTexts().empty());

    // A project without a table for adverbs has none.
    script.AnswerMessageBox(u"Failed to open table 'Source_UsersAdverbs'.", IDOK);
    EXPECT_EQ(doc.HasUserSourceWords(4), 0);
    EXPECT_EQ(doc.FindUserSourceWordRow(4, 0), -1);
}

TEST_F(UserConcepts, MappingsGoBackToTheRowsTheyCameFrom)
{
    // The two "cat"/"lion" concepts keep their own rows: the second one's
    // mapping never lands on the first one's row.
    doc.LoadTargetMappings(1);
    EXPECT_EQ(doc.SourceConceptMappings[1][1], u"n1");
    EXPECT_EQ(doc.SourceConceptMappings[1][5], u"n2");
    EXPECT_EQ(doc.SourceConceptMappings[1][4], u"u3");
    doc.SourceConceptMappings[1].SetAt(1, u"10");
    doc.SourceConceptMappings[1].SetAt(5, u"20");
    doc.SourceConceptMappings[1].SetAt(4, u"30");
    doc.SourceConceptMappings[1].SetAt(0, u"40");
    doc.SaveCategoryMappings(1);
    EXPECT_EQ(Column(u"Noun_Mappings_English", u"Mappings"), (std::vector<CString>{u"10", u"20"}));
    EXPECT_EQ(Column(u"Source_UsersNouns", u"Mappings"), (std::vector<CString>{u"u1", u"u2", u"30", u"40"}));

    // With the Hebrew lexicon every concept goes to the Hebrew mapping table
    // and none to the project's own concepts.
    doc.CurrentSourceTextType = 0;
    doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    EXPECT_EQ(Names(1), (std::vector<CString>{u"bayit", u"melek"}));
    doc.SourceConceptMappings[1].SetAt(0, u"h1");
    doc.SourceConceptMappings[1].SetAt(1, u"h2");
    doc.SaveCategoryMappings(1);
    EXPECT_EQ(Column(u"Noun_Mappings_Hebrew", u"Mappings"), (std::vector<CString>{u"h1", u"h2"}));
    EXPECT_EQ(Column(u"Source_UsersNouns", u"Mappings"), (std::vector<CString>{u"u1", u"u2", u"30", u"40"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

constexpr const char* MappingSaveKillAt = "ZARN_TEST_MAPPING_SAVE_KILL_AT";
constexpr const char* MappingSaveReport = "ZARN_TEST_MAPPING_SAVE_REPORT";

// The noun mappings of the ontology's concepts and of the project's own.
std::string NounMappingsOfBoth(const std::string& folder)
{
    return killed_child::Query(folder + "/English.mdb", "SELECT Mappings FROM Noun_Mappings_English ORDER BY ID") +
           killed_child::Query(folder + "/English.mdb", "SELECT Mappings FROM Source_UsersNouns ORDER BY ID");
}

// The child's half (the parent's below): new mappings for the ontology's
// nouns and the project's own ones, saved.
TEST_F(UserConcepts, SaveKilledChild)
{
    if (!std::getenv(MappingSaveKillAt))
        GTEST_SKIP() << "run by the test below";
    doc.LoadTargetMappings(1);
    for (int i = 0; i < 6; ++i)
        doc.SourceConceptMappings[1].SetAt(i, CString::FromUtf8(std::to_string(10 * (i + 1))));
    killed_child::RunWatchedEverywhere(MappingSaveKillAt, MappingSaveReport, folder.Path().ToUtf8(),
        NounMappingsOfBoth,
        [&] { doc.SaveCategoryMappings(1); });
}

// A kill anywhere in the save leaves the old mappings or the new ones, of
// the ontology's concepts and the project's own together.
TEST(UserConceptMappingSave, AKillLeavesTheOldMappingsOrTheNew)
{
    if (std::getenv(MappingSaveKillAt))
        return;
    killed_child::ExpectOldOrNew("UserConcepts.SaveKilledChild", MappingSaveKillAt, MappingSaveReport, 100,
        NounMappingsOfBoth);
}

TEST_F(UserConcepts, DerivedEventsFollowTheAttributesOwnSettings)
{
    ASSERT_EQ(Names(3), (std::vector<CString>{u"aged*", u"big", u"big", u"old", u"red"}));
    doc.AddUserDefinedEventsToOntology();
    // "big" B (row 1) and "red" (row 3) convert; "old" (row 2) does not, so
    // the project's event of it goes but the ontology's verb of the same
    // name stays.
    EXPECT_EQ(Names(2), (std::vector<CString>{u"be-big-B*", u"be-old-A", u"be-red-A*", u"go"}));
    EXPECT_EQ(doc.IsUserSourceConcept(2, 0), 1);
    EXPECT_EQ(doc.IsUserSourceConcept(2, 1), 0);
    EXPECT_EQ(doc.SourceConceptGlosses[2][0], u"important");
    EXPECT_EQ(Column(u"Source_UsersVerbs", u"Roots"), (std::vector<CString>{u"be-big-B", u"be-red-A"}));
    // The verbs' mappings line up with their rows again.
    EXPECT_EQ(doc.SourceConceptMappings[2][1], u"v1");
    EXPECT_EQ(doc.SourceConceptMappings[2][3], u"v2");

    // A second run adds nothing.
    doc.AddUserDefinedEventsToOntology();
    EXPECT_EQ(Column(u"Source_UsersVerbs", u"Roots"), (std::vector<CString>{u"be-big-B", u"be-red-A"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(UserConcepts, DeletingAUserConceptMovesTheRestUp)
{
    doc.SetOccurrenceMark(1, 5, 1);
    doc.DeleteUserSourceWord(1, 4);  // cat/tiger
    EXPECT_EQ(Names(1), (std::vector<CString>{u"ant*", u"cat", u"cat*", u"cat*", u"dog"}));
    EXPECT_EQ(doc.GetOccurrenceMark(1, 4), 1);
    EXPECT_EQ(Column(u"Source_UsersNouns", u"LN Gloss"), (std::vector<CString>{u"lion", u"lion", u"insect"}));
    // An ontology concept leaves the lists only; an index past the count
    // changes nothing.
    doc.DeleteUserSourceWord(1, 1);
    doc.DeleteUserSourceWord(1, 7);
    EXPECT_EQ(Names(1), (std::vector<CString>{u"ant*", u"cat*", u"cat*", u"dog"}));
    EXPECT_EQ(Column(u"Source_UsersNouns", u"LN Gloss"), (std::vector<CString>{u"lion", u"lion", u"insect"}));

    // A new user concept is a row of the table; the lists change on reload.
    EXPECT_EQ(doc.AddSourceUserWord(1, u"bat", u"flying mammal", u" 2x"), 1);
    EXPECT_EQ(doc.LoadSourceLexicon(1, TRUE), 6);
    EXPECT_EQ(doc.GetSourceConceptField(1, 1, 13), u"2");
    script.AnswerMessageBox(u"Failed to open table 'Source_UsersAdverbs'.", IDOK);
    EXPECT_EQ(doc.AddSourceUserWord(4, u"x", u"y", u"1"), -1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
