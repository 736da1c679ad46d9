/*
 * Checks how CQM1Doc loads source concepts from a lexicon database into parallel lists, merges the
 * project's own concepts into them, and maps a list index back to the database row it came from.
 * Loading sets the user marks, and that index mapping depends on them, so the tests load before
 * they read or write columns. Small databases written as text cover the merge, capacities, marks
 * and hierarchy walks, while prebuilt ones check that the demo ontology covers its passage. The
 * last fixture leaves the source side and checks constituent keys and feature codes of target
 * entries.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A concept table with every column the program addresses, and its rows.
std::string ConceptTable(const std::string& table, const std::string& rows)
{
    // The caller passes rows already in the script's indented form; an empty string gives a table
    // that exists but holds no rows.
    return "table " + table + R"(
  ID                      Counter
  Roots                   Text(255)
  "LN Gloss"              Text(255)
  "LN Definition"         Memo
  "LN Note"               Memo
  "LN Tag"                Text(255)
  Occurrences             Memo
  "LN Sense"              Integer
  "LN Base"               Text(255)
  Comments                Memo
  Glosses                 Memo
  Categories              Text(255)
  Examples                Memo
  "Exhaustive Examples"   Memo
  Level                   Integer
  "Expansion Rule"        Memo
  "Expansion Rule Status" Integer
  ParentID                Text(255)
  "Brief Gloss"           Text(255)
  Kavel                   YesNo
)" + rows + "\n";
}

// The project's tables have far fewer columns than the concept tables. That is why a user concept
// has no features, and why its fields other than these read as empty.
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

// Nouns b, d (two senses), f in the ontology; the project's own nouns a, d,
// g and e; a hierarchy with a cycle (4 -> 5 -> 4).
const std::string Fixture = "database \"Ontology.mdb\"\n" +
    ConceptTable("Nouns", R"(  rows Roots, "LN Gloss", "LN Sense", Categories, Level, ParentID, "Brief Gloss", Kavel
    "b", "bee", 1, "HC", 2, "2", "b1", true
    "d", "dog", 1, "AC", 1, "3", "d1", false
    "d", "dirt", 2, "IM", 1, "3", "d2", false
    "f", "fish", 1, "AC", 1, "0", "f1", false)") +
    ConceptTable("Pronouns", "") + R"(
table NounHierarchy
  ID        Counter
  GroupName Text(255)
  ParentID  Text(50)
  rows GroupName, ParentID
    "Objects", "0"
    "Living", "1"
    "Animals", "2"
    "Loop A", "5"
    "Loop B", "4"

table Sorting_Sequence
  ID                      Counter
  Sequence                Memo
  IgnoredCharacters       Memo
  SentenceFinalCharacters Memo
  UnicodeFontType         Integer
  row Sequence="a/A|b/B|c/C|d/D|e/E|f/F|g/G|", IgnoredCharacters="-"

database "English.mdb"
)" + UserTable("Source_UsersNouns", R"(  rows Roots, "LN Gloss", Level, Mappings, ParentID
    "a", "ant", 3, "7", "2"
    "d", "doe", 1, "8", "3"
    "g", "goat", 1, "", "3"
    "e", "eel", 1, "9", "3")") +
    UserTable("Source_UsersPronouns", "") + R"(
table Noun_Mappings_English
  ID                          Counter
  Mappings                    Memo
  "Thing-Thing Relationships" Memo
  rows Mappings, "Thing-Thing Relationships"
    "1", "owns"
    "2", null
    "3", ""
    "4", "eats"
)";

class SourceLexicon : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Fixture);
        // Types 3, 4 and 5 all read the ontology in these tests, while 0 stands for a Hebrew
        // source and 1 for a Greek one.
        doc.CurrentSourceTextType = 4;
    }
    // Puts a "*" behind each concept marked as the project's own, so one comparison checks both
    // the order and the marks. It walks up to the stored count, which must be set first.
    std::vector<CString> Names(int category)
    {
        std::vector<CString> names;
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            names.push_back(doc.SourceConceptNames[category][i] + (doc.IsUserSourceConcept(category, i) ? u"*" : u""));
        return names;
    }
    // LoadSourceLexicon returns the number of concepts loaded, and the count is stored here
    // because the readers below walk up to GetSourceConceptCount.
    void LoadNouns()
    {
        doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(SourceLexicon, ListsAreSizedToTheCapacitiesOnce)
{
    // Categories run from 1 to 8, so entry 0 only fills the unused place. The capacities add up to
    // 11700, a number that returns in the mark table below.
    const int capacities[] = {0, 5000, 4000, 1200, 900, 300, 150, 50, 100};
    for (int c = 1; c <= 8; ++c) {
        EXPECT_EQ(doc.SourceLexiconCapacity[c], capacities[c]);
        for (CStringArray* list : {&doc.SourceConceptNames[c], &doc.SourceConceptGlosses[c],
                                   &doc.SourceConceptMappings[c], &doc.SourceConceptFeatures[c],
                                   &doc.SourceConceptParentIDs[c], &doc.SourceConceptBriefGlosses[c]})
            EXPECT_EQ(list->GetSize(), capacities[c]);
    }
    // Counts stand in their own order among the marks: Pronoun fifth.
    doc.SetSourceConceptCount(7, 12);
    // Two blocks of 11700 marks come before the counts, so the fifth count is at 2 * 11700 + 4 =
    // 23404.
    EXPECT_EQ(doc.ConceptMarkTable[23404], 12);
    EXPECT_EQ(doc.GetSourceConceptCount(7), 12);
    doc.SetUserConceptMark(3, 4, 1);
    // User marks fill the second block. Category 3 starts there after the 5000 and 4000 places of
    // categories 1 and 2, so its index 4 is at 11700 + 9000 + 4.
    EXPECT_EQ(doc.ConceptMarkTable[11700 + 9000 + 4], 1);
    // Code 13 is the occurrence view of category 3 and shares its user marks. The codes in the
    // loop below stand for no category and answer 0.
    EXPECT_EQ(doc.IsUserSourceConcept(13, 4), 1);
    for (int code : {0, 9, 10, 19, 20})
        EXPECT_EQ(doc.IsUserSourceConcept(code, 4), 0) << code;
    // 1200 is the capacity of category 3, so this index is one past its last mark and has to be
    // refused.
    EXPECT_EQ(doc.IsUserSourceConcept(3, 1200), 0);
}

TEST_F(SourceLexicon, AListThatCannotBeSizedIsNamedAndTheRestGoOn)
{
    const std::vector<CString> failing = {
        u"Memory exception for source Noun array.",
        u"Memory exception for Verb Mappings array.",
        u"Memory exception for source Adverb Glosses array.",
        u"Memory exception for source Adverb Brief Glosses array.",
        u"Memory exception for source Particle Parent IDs array.",
        u"Memory exception for source Pronoun Features array.",
        u"Memory exception for source Adjective Gloss array.",
    };
    std::vector<CString> asked;
    // The hook is asked once for each list, with the message that would be shown, and returning
    // true makes that list fail. This tries out failures without using up any memory.
    CQM1Doc::SourceAllocationFails = [&](const CString& message) {
        asked.push_back(message);
        return std::find(failing.begin(), failing.end(), message) != failing.end();
    };
    // The answers have to be ready before the doc is built, since its constructor sizes the lists
    // and shows the messages.
    for (const CString& m : failing)
        script.AnswerMessageBox(m, IDOK);
    CQM1Doc other;
    // The hook is static and its lambda refers to local variables of this test, so it is cleared
    // as soon as the doc is built. Left in place, it would be called by later docs after those
    // variables are gone.
    CQM1Doc::SourceAllocationFails = nullptr;
    // Eight categories with six lists each give 48 requests, so a failure does not end the sizing
    // early.
    EXPECT_EQ(asked.size(), 48u);
    EXPECT_EQ(script.MessageTexts().size(), failing.size());
    // Only the list that failed stays empty; the glosses of the same category still get their full
    // size.
    EXPECT_EQ(other.SourceConceptNames[1].GetSize(), 0);
    EXPECT_EQ(other.SourceConceptGlosses[1].GetSize(), 5000);
    // A category with a list missing loads nothing rather than writing past it.
    script.ClearMessages();
    EXPECT_EQ(other.LoadSourceLexicon(1, FALSE), 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SourceLexicon, UserConceptsAreMergedAtTheirAlphabeticalPlace)
{
    LoadNouns();
    // "d" of the project goes behind the ontology's two "d"s; "g" sorts last.
    EXPECT_EQ(Names(1), (std::vector<CString>{u"a*", u"b", u"d", u"d", u"d*", u"e*", u"f", u"g*"}));
    // The six lists are parallel, so an insertion has to shift them all together. The project's
    // "d" brings its own gloss and mapping to index 4, and "f" has moved from row 3 to index 6
    // with its brief gloss.
    EXPECT_EQ(doc.SourceConceptGlosses[1][4], u"doe");
    EXPECT_EQ(doc.SourceConceptMappings[1][4], u"8");
    EXPECT_EQ(doc.SourceConceptFeatures[1][3], u"IM");
    EXPECT_EQ(doc.SourceConceptFeatures[1][4], u"");
    EXPECT_EQ(doc.SourceConceptBriefGlosses[1][6], u"f1");
    EXPECT_EQ(doc.SourceConceptParentIDs[1][0], u"2");
    // The project's alphabet is back (no alphabet: empty) after the merge.
    EXPECT_EQ(doc.SortingUnitCount, 0);
    // Rows of the ontology are the indexes less the user concepts before them.
    EXPECT_EQ(doc.ToVisibleConceptIndex(1, 6), 3);
    // Index 6 has user concepts at 0, 4 and 5 before it, giving 6 - 3 = 3, and index 1 has only
    // the one at 0, giving 0. Code 9 stands for no category, so its index comes back unchanged.
    EXPECT_EQ(doc.ToVisibleConceptIndex(1, 1), 0);
    EXPECT_EQ(doc.ToVisibleConceptIndex(9, 6), 6);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SourceLexicon, CapitalsSortWithTheirSmallLettersAndIgnoredCharactersDoNotCount)
{
    CTestProgramFolder own;
    own.Write("database \"Ontology.mdb\"\n" + ConceptTable("Verbs", R"(  rows Roots, "LN Gloss"
    "alpha", "1"
    "Delta", "2"
    "echo", "3")") + R"(
table Sorting_Sequence
  ID                Counter
  Sequence          Memo
  IgnoredCharacters Memo
  UnicodeFontType   Integer
  row Sequence="a/A|b/B|c/C|d/D|e/E|f/F|", IgnoredCharacters="-"
database "English.mdb"
)" + UserTable("Source_UsersVerbs", R"(  rows Roots, "LN Gloss"
    "Charlie", "c"
    "b-ravo", "b"
    "Foxtrot", "f"
    "ECHO", "e")"));
    // With "-" ignored, "b-ravo" sorts as "bravo" and lands between "alpha" and "Charlie". The
    // pairs such as c/C keep "Charlie" before "Delta" and "echo", where plain character codes
    // would put all capitals first. "ECHO" goes behind the ontology's "echo".
    CQM1Doc fresh;
    fresh.CurrentSourceTextType = 3;
    fresh.SetSourceConceptCount(2, fresh.LoadSourceLexicon(2, TRUE));
    std::vector<CString> names;
    for (int i = 0; i < fresh.GetSourceConceptCount(2); ++i)
        names.push_back(fresh.SourceConceptNames[2][i]);
    EXPECT_EQ(names, (std::vector<CString>{u"alpha", u"b-ravo", u"Charlie", u"Delta", u"echo", u"ECHO", u"Foxtrot"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SourceLexicon, OnlyTheOntologyGetsUserConcepts)
{
    // Without the merge, or with a Greek source, every mark is cleared.
    LoadNouns();
    EXPECT_EQ(doc.LoadSourceLexicon(1, FALSE), 4);
    // The merge before this marked indexes 0, 4, 5 and 7. All eight places are checked, since a
    // mark left behind would shift the row that a later index is mapped to.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc.IsUserSourceConcept(1, i), 0);

    folder.Write("database \"GreekLexicon.mdb\"\n" +
                 ConceptTable("Nouns", R"(  rows Roots, "LN Gloss"
    "logos", "word")"));
    doc.CurrentSourceTextType = 1;
    EXPECT_EQ(doc.LoadSourceLexicon(1, TRUE), 1);
    EXPECT_EQ(doc.SourceConceptNames[1][0], u"logos");
    EXPECT_EQ(doc.IsUserSourceConcept(1, 0), 0);
    // A Greek source has no project rows: asking for both counts gives the lexicon's single row,
    // and asking for the project's alone gives 0.
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 1), 1);
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 2), 0);
    // A Hebrew source whose lexicon is not there counts nothing.
    doc.CurrentSourceTextType = 0;
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 0), 0);
}

TEST_F(SourceLexicon, RowCounts)
{
    // The second argument chooses what is counted: 0 the concept table, 2 the project's table, 1
    // both together, here 4 + 4 = 8.
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 0), 4);
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 1), 8);
    EXPECT_EQ(doc.LoadSourceLexiconTable(1, 2), 4);
    // An empty concept table counts 0 even with user rows.
    folder.Write("database \"English.mdb\"\n" + UserTable("Source_UsersPronouns", R"(  row Roots="me")"));
    EXPECT_EQ(doc.LoadSourceLexiconTable(7, 1), 0);
    EXPECT_EQ(doc.LoadSourceLexiconTable(7, 2), 1);
    EXPECT_EQ(doc.LoadSourceLexiconTable(12, 0), 0);
}

TEST_F(SourceLexicon, ALoadStopsAtTheCapacityAndSaysSo)
{
    // Pronouns hold 50: too many ontology rows, or ontology and project rows
    // together, stop at 50 with a message and nothing written past it.
    struct Case {
        // 52 rows overflow on the ontology alone. With 48 and 5, the ontology fits and the
        // overflow comes only during the merge, after two of the project's rows.
        int ontologyRows;
        int userRows;
    } cases[] = {{52, 0}, {48, 5}};
    for (const Case& c : cases) {
        std::string onto = "  rows Roots, \"LN Gloss\"\n", users = "  rows Roots, \"LN Gloss\"\n";
        // Starting at 100 keeps each number at three digits, so the names sort in the order they
        // are written, and the "q" names of the project sort behind every "p".
        for (int i = 0; i < c.ontologyRows; ++i)
            onto += "    \"p" + std::to_string(100 + i) + "\", \"g\"\n";
        for (int i = 0; i < c.userRows; ++i)
            users += "    \"q" + std::to_string(100 + i) + "\", \"u\"\n";
        CTestProgramFolder own;
        own.Write("database \"Ontology.mdb\"\n" + ConceptTable("Pronouns", c.ontologyRows ? onto : "") +
                  "database \"English.mdb\"\n" + UserTable("Source_UsersPronouns", c.userRows ? users : ""));
        CTestScript local;
        const CString full = u"The Pronoun list is full: it holds at most 50 concepts, so only the first 50 were loaded.";
        local.AnswerMessageBox(full, IDOK);
        // This ontology has no Sorting_Sequence table, so the load can also report that. The
        // message gets an answer here, and only the one about the full list is counted below.
        local.AnswerMessageBox(u"Couldn't open recordset--Exception: no such table: Sorting_Sequence (Ontology.mdb)", IDOK);
        CQM1Doc fresh;
        fresh.CurrentSourceTextType = 5;
        EXPECT_EQ(fresh.LoadSourceLexicon(7, TRUE), 50) << c.ontologyRows;
        int shown = 0;
        for (const CString& m : local.MessageTexts())
            shown += m == full;
        EXPECT_EQ(shown, 1) << c.ontologyRows;
        // The list keeps its size, so the load was cut at the capacity and the list did not grow
        // to take more.
        EXPECT_EQ(fresh.SourceConceptNames[7].GetSize(), 50);
    }
}

TEST_F(SourceLexicon, ConceptColumnsFollowTheConceptsRow)
{
    LoadNouns();
    // Index 6 ("f") is row 3 of Nouns; index 4 is the project's "d".
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 1), u"fish");
    // Index 1 is "b", the first row of Nouns, and its level is 2. A YesNo column comes back as
    // text, with "1" for true.
    EXPECT_EQ(doc.GetSourceConceptField(1, 1, 13), u"2");
    EXPECT_EQ(doc.GetSourceConceptField(1, 1, 18), u"1");
    EXPECT_EQ(doc.GetSourceConceptField(1, 2, 6), u"1");
    // Index 4 is read from the project's table, which has a gloss and a level but no column for
    // field 2, so that one is empty.
    EXPECT_EQ(doc.GetSourceConceptField(1, 4, 1), u"doe");
    EXPECT_EQ(doc.GetSourceConceptField(1, 4, 13), u"1");
    EXPECT_EQ(doc.GetSourceConceptField(1, 4, 2), u"");
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 13), u"3");
    // Field 15 lives in the project's noun mappings, for code 1 only.
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 15), u"eats");
    doc.SetOccurrenceMark(1, 6, 1);
    // Index 6 is the only marked concept, so it is index 0 in the occurrence view. Field 15 is
    // still empty there, although the same concept gives "eats" through code 1.
    EXPECT_EQ(doc.GetSourceConceptField(11, 0, 15), u"");
    for (int code : {0, 9, 10, 19})
        EXPECT_EQ(doc.GetSourceConceptField(code, 1, 1), u"") << code;
    EXPECT_EQ(doc.GetSourceConceptField(1, -1, 1), u"");
    // Fields run from 1 to 18, so 19 and 0 are just outside at either end.
    EXPECT_EQ(doc.GetSourceConceptField(1, 1, 19), u"");
    EXPECT_EQ(doc.GetSourceConceptField(1, 1, 0), u"");

    // The occurrence view counts marked concepts only.
    doc.SetOccurrenceMark(1, 1, 1);
    doc.SetOccurrenceMark(1, 2, 1);
    // Indexes 1, 2 and 6 are marked, so "f" is third in the occurrence view, at index 2, and index
    // 3 is past its end.
    EXPECT_EQ(doc.GetSourceConceptField(11, 2, 1), u"fish");
    EXPECT_EQ(doc.GetSourceConceptField(11, 3, 1), u"");
    doc.CountUserSourceConcepts();
    // The count taken here is that of occurrence marks: three were set, while the project has four
    // nouns of its own.
    EXPECT_EQ(doc.SourceSubsetCounts[1], 3);
    doc.ClearConceptMarks();
    EXPECT_EQ(doc.GetOccurrenceMark(1, 6), 0);

    // A record holds fields 1-14; a user concept's has only 1 and 13.
    CString record;
    doc.GetSourceConceptRecord(record, 1, 4);
    // Each field is followed by the separator, the last one too, so a record has 14 of them
    // however many fields are empty.
    EXPECT_EQ(record, u"doe~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#~!@#1~!@#~!@#");

    // A Hebrew or Greek source answers these without a database.
    doc.CurrentSourceTextType = 0;
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 13), u"0");
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 16), u"0");
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 17), u"");
    EXPECT_EQ(doc.GetSourceConceptField(1, 0, 18), u"");
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 15), u"");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SourceLexicon, ConceptColumnsAreWrittenToTheirRow)
{
    LoadNouns();
    doc.SetSourceConceptField(1, 6, 8, u"a fish comment");
    // The column is an Integer, so only the leading number of "7th" is kept.
    doc.SetSourceConceptField(1, 6, 6, u"7th");
    doc.SetSourceConceptField(1, 6, 13, u"4");
    doc.SetSourceConceptField(1, 6, 15, u"swims in");
    doc.SetSourceConceptField(1, 4, 1, u"female deer");
    // The project's table has no column for field 8, so the write is dropped without a message and
    // the field still reads as empty below.
    doc.SetSourceConceptField(1, 4, 8, u"not for user concepts");
    doc.SetSourceConceptField(11, 6, 15, u"not through code 11");
    doc.SetSourceConceptField(1, 6, 18, u"not written");
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 8), u"a fish comment");
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 6), u"7");
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 13), u"4");
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 15), u"swims in");
    EXPECT_EQ(doc.GetSourceConceptField(1, 3, 1), u"dirt");  // its neighbour is untouched
    // The call above wrote the gloss to the database; the loaded list is brought into step by hand
    // before the gloss is read back.
    doc.SourceConceptGlosses[1].SetAt(4, u"female deer");
    EXPECT_EQ(doc.GetSourceConceptField(1, 4, 1), u"female deer");
    EXPECT_EQ(doc.GetSourceConceptField(1, 4, 8), u"");
    // A user concept's level and place in the hierarchy are its own row's.
    doc.SetSourceConceptField(1, 4, 13, u"3");
    doc.SetSourceConceptField(1, 4, 16, u"7");
    EXPECT_EQ(doc.GetSourceConceptField(1, 4, 13), u"3");
    // A reload shows that the new parent was really stored. The names have not changed, so the
    // concept is still at index 4.
    doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    EXPECT_EQ(doc.SourceConceptParentIDs[1].GetAt(4), u"7");

    // Ten separators: fields 11-14 become empty (an empty level is no
    // level); text after the last one is never stored.
    doc.SetConceptFields(1, 1, u"g1~!@#g2~!@#g3~!@#g4~!@#g5~!@#6~!@#g7~!@#g8~!@#g9~!@#XY~!@#left over");
    CString record;
    doc.GetSourceConceptRecord(record, 1, 1);
    // The level of "b" was 2 before, so an empty field 13 shows that the missing fields were
    // cleared and not skipped.
    EXPECT_EQ(record, u"g1~!@#g2~!@#g3~!@#g4~!@#g5~!@#6~!@#g7~!@#g8~!@#g9~!@#XY~!@#~!@#~!@#~!@#~!@#");

    // A long value is kept to its first 99,999 characters.
    CString longText;
    for (int i = 0; i < 100010; ++i)
        longText += u'x';
    // The text has 100,010 characters, 11 more than are kept.
    doc.SetSourceConceptField(1, 6, 11, longText);
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 11).GetLength(), 99999);

    // A row by position: the last row is n - 1, row n writes nothing.
    doc.SetSourceEntryField(1, 3, u"Comments", u"last");
    doc.SetSourceEntryField(1, 4, u"Comments", u"beyond");
    // SetSourceEntryField takes a row of the table, not a list index: row 3 of Nouns is "f", which
    // the lists hold at index 6.
    EXPECT_EQ(doc.GetSourceConceptField(1, 6, 8), u"last");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(SourceLexicon, SenseLettersCountEqualNamesBefore)
{
    const char16_t* names[] = {u"x", u"x", u"x", u"y", u"x", u"z"};
    for (int i = 0; i < 6; ++i)
        doc.SourceConceptNames[2].SetAt(i, names[i]);
    // Only the unbroken run of equal names just before an index counts. The fourth "x" comes after
    // "y" and starts again at A.
    const char16_t* expected[] = {u"A", u"B", u"C", u"A", u"A", u"A"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(doc.GetConceptSenseLetter(2, i), expected[i]) << i;
    EXPECT_EQ(doc.GetConceptSenseLetter(9, 2), u"A");
}

TEST_F(SourceLexicon, HierarchyPathsEndAtTheRootOrAtALoop)
{
    // GetHierarchyPath is given no database, so the ontology has to be open before it is called.
    ASSERT_TRUE(doc.OpenDatabase(u"Ontology"));
    // Group IDs are counted from 1. The walk goes from 3 up through 2 to 1, and the path is
    // written from the root down. An empty ID, as in the next check, stands for the first group.
    EXPECT_EQ(doc.GetHierarchyPath(1, u"3"), u"Objects -> Living -> Animals -> ");
    EXPECT_EQ(doc.GetHierarchyPath(11, u""), u"Objects -> ");
    // 4 -> 5 -> 4 ...: each group once, then the walk ends.
    EXPECT_EQ(doc.GetHierarchyPath(1, u"4"), u"Loop B -> Loop A -> ");
    EXPECT_EQ(doc.GetHierarchyPath(1, u"99"), u"");
}

// The program folder's demo ontology and passage.
class DemoOntology : public ::testing::Test {
protected:
    // No count is stored by hand here: LoadSourceLexicons has to leave all eight set, since Find
    // and the tests below walk up to them.
    void SetUp() override
    {
        for (const char* db : {"Ontology.mdb", "English.mdb", "Bible.mdb"})
            folder.CopyBuilt(db);
        doc.CurrentSourceTextType = 4;
        doc.LoadSourceLexicons();
    }
    // Returns the first index with exactly this name, or -1, so callers have to check the result
    // before using it as an index.
    int Find(int category, const CString& name)
    {
        for (int i = 0; i < doc.GetSourceConceptCount(category); ++i)
            if (doc.SourceConceptNames[category][i] == name)
                return i;
        return -1;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(DemoOntology, HoldsEveryConceptOfThePassageInAlphabeticalOrder)
{
    EXPECT_TRUE(script.MessageTexts().empty());
    int total = 0;
    for (int c = 1; c <= 8; ++c) {
        total += doc.GetSourceConceptCount(c);
        EXPECT_GT(doc.GetSourceConceptCount(c), 0) << c;
        // Neighbours may be equal, since a name with several senses stands in the list once for
        // each of them.
        for (int i = 1; i < doc.GetSourceConceptCount(c); ++i)
            EXPECT_LE(doc.SourceConceptNames[c][i - 1].CompareNoCase(doc.SourceConceptNames[c][i]), 0)
                << doc.SourceConceptNames[c][i].ToUtf8();
    }
    EXPECT_GE(total, 36);

    // Every lexical unit of Ruth 1:1-5 is a concept of the category its tag names.
    ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(u"Ruth"));
    std::vector<CString> analyses;
    for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
        analyses.push_back(doc.CurrentRecordset->GetFieldValue(u"AnalyzedVerse").bstrVal);
    ASSERT_EQ(analyses.size(), 5u);
    // The place of a letter in this string, plus 1, is its category: N gives 1, V gives 2, p gives
    // 7. Case matters, as A and a are different categories.
    const CString prefixes = u"NVAaPCpr";
    int checked = 0;
    for (const CString& verse : analyses) {
        for (int at = verse.Find(u"~\\tg "); at >= 0; at = verse.Find(u"~\\tg ", at + 1)) {
            // Both markers are five characters long, hence the + 5 for where their text starts.
            // The unit runs up to the next "~", and the search for the next tag goes on just
            // behind the current one.
            const int lu = verse.Find(u"~\\lu ", at);
            const int end = verse.Find(u"~", lu + 5);
            const CString tag = verse.Mid(at + 5, 2);
            const CString unit = verse.Mid(lu + 5, end - lu - 5);
            // A tag counts only if its second character is "-". For an unknown letter Find gives
            // -1, so the category becomes 0 and the unit is skipped.
            const int category = tag.GetLength() == 2 && tag[1] == u'-' ? prefixes.Find(tag[0]) + 1 : 0;
            if (category < 1)
                continue;  // brackets and punctuation
            EXPECT_GE(Find(category, unit), 0) << unit.ToUtf8() << " in category " << category;
            ++checked;
        }
    }
    // Without a lower limit the test would also pass if no tag were recognized at all.
    EXPECT_GE(checked, 14);
}

TEST_F(DemoOntology, FeaturesAndGroupsOfEveryConceptAreDefined)
{
    for (int c = 1; c <= 8; ++c) {
        const int features = doc.GetFeatureCount(c, FALSE, u"Ontology.mdb");
        ASSERT_GT(features, 0) << c;
        for (int i = 0; i < doc.GetSourceConceptCount(c); ++i) {
            const CString codes = doc.SourceConceptFeatures[c][i];
            // Each feature has one character in the code string. The length is asserted first
            // because the loop below indexes the string by feature.
            ASSERT_EQ(codes.GetLength(), features) << doc.SourceConceptNames[c][i].ToUtf8();
            for (int f = 0; f < features; ++f) {
                const CString values = doc.LookupFeatureValues(c, doc.GetFeatureName(c, f + 1, FALSE, u"Ontology.mdb"),
                                                               FALSE, u"Ontology.mdb");
                // The code is looked up together with its "/" and "|", so a letter inside a
                // value's name does not count as a match. Feature names are numbered from 1, the
                // characters of the code string from 0.
                EXPECT_GE(values.Find(CString(u"/") + codes[f] + u"|"), 0)
                    << doc.SourceConceptNames[c][i].ToUtf8() << " feature " << f + 1;
            }
            // The concept's group is in the hierarchy, and the walk reaches its root.
            doc.GetSourceConceptField(c, i, 16);
            // The path is taken from the loaded parent ID, which ties the list to the hierarchy
            // table. An empty path would mean that no group has this ID.
            const CString path = doc.GetHierarchyPath(c, doc.SourceConceptParentIDs[c][i]);
            EXPECT_FALSE(path.IsEmpty()) << doc.SourceConceptNames[c][i].ToUtf8();
        }
    }
    const int famine = Find(1, u"famine");
    // A missing concept would give -1 as the index for the checks below, so the test stops here
    // instead.
    ASSERT_GE(famine, 0);
    EXPECT_EQ(doc.GetSourceConceptField(1, famine, 1), u"severe shortage of food in a region");
    EXPECT_EQ(doc.GetHierarchyPath(1, doc.GetSourceConceptField(1, famine, 16)), u"Objects -> Happenings -> ");
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

namespace {

// Constituent keys and feature codes of the target entries.
class ConstituentKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        // The constituents are written as a name with its key in brackets. The rows also cover a
        // shared key, an empty text, a text without brackets, and a bracket that is never closed.
        struct Row {
            int category;
            const char16_t* root;
            const char16_t* constituents;
        } rows[] = {{1, u"ka", u"x[a]"}, {1, u"ki", u"y[a]"}, {1, u"ko", u"z[b]"}, {1, u"ku", u""},
                    {1, u"kw", u"plain"}, {2, u"ta", u"x[a]"}, {2, u"te", u"w[c"}};
        ASSERT_TRUE(doc.OpenDatabase(u"English"));
        for (const Row& r : rows) {
            ASSERT_TRUE(doc.OpenTableRecordset(CQM1Doc::GetTargetTableName(r.category)));
            // AddNew starts a blank record, and the fields set after it are stored only by Update.
            doc.CurrentRecordset->AddNew();
            doc.CurrentRecordset->SetFieldValue(u"Roots", r.root);
            doc.CurrentRecordset->SetFieldValue(u"Features", u"AB");
            doc.CurrentRecordset->SetFieldValue(u"Constituents", r.constituents);
            doc.CurrentRecordset->Update();
        }
        // LoadTargetCategory returns the number of entries, and it is stored here so that the
        // counts and searches below cover them.
        for (int c : {1, 2})
            doc.TargetLexicon.Get(c)->Count = doc.LoadTargetCategory(c);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ConstituentKeys, DistinctKeysAndTheirNames)
{
    ASSERT_EQ(doc.TargetLexicon.Get(1)->Count, 5);
    // x[a], y[a], z[b], "" and a text without brackets (the empty key): 3.
    EXPECT_EQ(doc.CountConstituentTags(1), 3);
    // The texts passed here do not narrow the result: 2 is every entry of category 2, and 5 is
    // every entry of category 1.
    EXPECT_EQ(doc.CountCategoryEntriesMatching(2, u"ignored"), 2);
    EXPECT_EQ(doc.CountSourceWordsMatching(u"anything"), 5);
    // "ka" and "ki" have key a, giving x and y. Each name is followed by "|", and x appears once
    // although category 2 has an entry with x[a] as well.
    EXPECT_EQ(doc.FindConceptsByKey(u"a"), u"x|y|");
    EXPECT_EQ(doc.FindConceptsByKey(u"none"), u"");
    // The third key is the empty one, shared by "ku" and "kw", so the result ends in two bars.
    EXPECT_EQ(doc.FindKeysByConcept(u"not consulted"), u"a|b||");
    EXPECT_EQ(doc.CountConstituentTags(9), 0);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(ConstituentKeys, AFeatureCodeIsAppendedToEveryEntryAndStored)
{
    // Code 12 is not taken as category 2 here: the call changes nothing, and the entries there
    // still read "AB".
    doc.AppendConceptFeatureValue(1, u'Q');
    doc.AppendConceptFeatureValue(12, u'Q');
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc.TargetLexicon.Get(1)->Features[i], u"ABQ") << i;
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Features[0], u"AB");
    // Loading the category again replaces the list with what the database holds, so this shows
    // that the code was stored and not only added in memory.
    doc.TargetLexicon.Get(1)->Count = doc.LoadTargetCategory(1);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Features[4], u"ABQ");
    EXPECT_TRUE(script.MessageTexts().empty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
