/*
 * Checks the lists that map source concepts to target lexicon entries, and the other fields of the
 * mapping rows. A list holds entry numbers counted from 1, kept both in memory by concept index
 * and in one table for each source language. Inserting, removing, moving or sorting target entries
 * must therefore renumber memory and tables together, each of them once. The project's own
 * concepts are merged among the ontology's but stored in a table of their own, so a concept's
 * index and its row can differ.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// The rows are added straight after the columns and must therefore come in the notation of the
// folder's database text, with their own "rows" line.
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

// The extra columns, such as a category's relationships, go between the shared columns and the
// rows. They must end with a line break, because the rows follow directly.
std::string MappingTable(const std::string& table, const std::string& extra, const std::string& rows)
{
    return "table " + table + R"(
  ID                            Counter
  Mappings                      Memo
  "Expansion Rule"              Memo
  "Expansion Rule Status"       Text(50)
  "Expansion Rule BreakPoint"   Integer
  "Collocation Correction Rule" Memo
  Comment                       Memo
  "Comment Fonts"               Memo
)" + extra + rows + "\n";
}

const std::string Sorting = R"(
table Sorting_Sequence
  ID       Counter
  Sequence Memo
  IgnoredCharacters Memo
  UnicodeFontType Integer
  row Sequence="a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|-/|"
)";

// Nouns: the ontology has "cat", "dog", "eel", "fox"; the project's own
// "ant" and "dugong" merge in at indexes 0 and 3, so concept indexes and
// mapping rows differ. The Hebrew lexicon has two nouns.
const std::string Fixture = "database \"Ontology.mdb\"\n" +
    ConceptTable("Nouns", R"(  rows Roots, "LN Gloss"
    "cat", "feline"
    "dog", "canine"
    "eel", "fish"
    "fox", "vulpine")") + Sorting + R"(
database "HebrewLexicon.mdb"
)" + ConceptTable("Nouns", R"(  rows Roots, "LN Gloss"
    "bayit", "house"
    "melek", "king")") + Sorting + R"(
database "Sample.mdb"
)" + MappingTable("Noun_Mappings_English", "  \"Thing-Thing Relationships\" Memo\n", R"(  rows Mappings, "Thing-Thing Relationships"
    "", "OWN^1|"
    "", "PART^2|")") + R"(
database "English.mdb"
table Source_UsersNouns
  ID         Counter
  Roots      Text(255)
  "LN Gloss" Text(255)
  Level      Integer
  Mappings   Memo
  ParentID   Text(255)
  rows Roots, "LN Gloss", Mappings
    "ant", "insect", "2,6"
    "dugong", "sea cow", "6"
)" + MappingTable("Noun_Mappings_English", "  \"Thing-Thing Relationships\" Memo\n",
                  R"(  rows Mappings, "Expansion Rule", "Expansion Rule Status", "Expansion Rule BreakPoint", Comment, "Thing-Thing Relationships"
    "1,3,4", "head~~~a-*-~~~b-*-~~~first-*-second-*-", "1", 7, "  ", "OWN^1|"
    " ", "head~~~a~~~b~~~whole", "  ", null, "a comment", ""
    "5,6", null, null, null, null, null
    "7", "only~~~one", "1101101", null, null, null)") +
    MappingTable("Noun_Mappings_Greek", "  \"Thing-Thing Relationships\" Memo\n", R"(  rows Mappings
    "2,5"
    "6,*")") +
    MappingTable("Noun_Mappings_Hebrew", "  \"Thing-Thing Relationships\" Memo\n", R"(  rows Mappings
    "1,4"
    "")") +
    MappingTable("Adjective_Mappings_English", "  \"Convert To Verb\" Text(50)\n", R"(  rows Mappings, "Convert To Verb"
    "", "0"
    "", "1")");

class Mappings : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write(Fixture);
        UseSource(4);
    }
    // The text type is set before loading because it decides which lexicon is read. The count must
    // be stored as well, since Lists walks that many concepts.
    void UseSource(int type)
    {
        doc.CurrentSourceTextType = type;
        doc.SetSourceConceptCount(1, doc.LoadSourceLexicon(1, TRUE));
    }
    std::vector<CString> Lists()
    {
        std::vector<CString> lists;
        for (int i = 0; i < doc.GetSourceConceptCount(1); ++i)
            lists.push_back(doc.SourceConceptMappings[1][i]);
        return lists;
    }
    // Opening the table makes it the document's current recordset, and the walk leaves it at its
    // end. A test that edits rows afterwards has to open its table again. Null fields read as
    // empty texts.
    std::vector<CString> Column(LPCTSTR database, LPCTSTR table, LPCTSTR field)
    {
        std::vector<CString> values;
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext())
            values.push_back(doc.CurrentRecordset->GetFieldValue(field).ToString());
        return values;
    }
    // Reads what the project's table holds, whereas Lists shows memory; comparing the two tells
    // whether a change reached both.
    std::vector<CString> Stored(LPCTSTR table) { return Column(u"English", table, u"Mappings"); }

    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(Mappings, ListsAreRenumberedByMode)
{
    struct Case {
        const char16_t* list;
        int position;
        int mode;
        const char16_t* result;  // nullptr: unchanged
    };
    // Insertion and removal take an index from 0, marking and placing an entry number from 1.
    // Inserting at index 4 raises numbers above 4, so 5 becomes 6; removing index 4 drops number 5
    // and lowers those above it, so 9 becomes 8. "*" stands for an entry on the move and is passed
    // over until it is placed. Empty items stay, and " 12x" is read as 12.
    const Case cases[] = {
        {u"2,5,9", 4, CQM1Doc::MappingEntryInserted, u"2,6,10"},
        {u"2,5,9", 9, CQM1Doc::MappingEntryInserted, nullptr},
        {u"1,4,*", 3, CQM1Doc::MappingEntryInserted, u"1,5,*"},
        {u"2,5,9", 4, CQM1Doc::MappingEntryRemoved, u"2,8"},
        {u"5", 4, CQM1Doc::MappingEntryRemoved, u""},
        {u"1,3,4", 2, CQM1Doc::MappingEntryRemoved, u"1,3"},
        {u"*,,7", 0, CQM1Doc::MappingEntryRemoved, u"*,,6"},
        {u"5,7", 5, CQM1Doc::MappingEntryMarked, u"*,7"},
        {u"*,7", 1, CQM1Doc::MappingEntryPlaced, u"1,7"},
        {u"3", 1, CQM1Doc::MappingEntryPlaced, nullptr},
        {u" 12x,-3", 5, CQM1Doc::MappingEntryInserted, u"13,-3"},
    };
    for (const Case& c : cases) {
        CString list = c.list;
        EXPECT_EQ(doc.RenumberMappingList(1, list, c.position, c.mode, -1), c.result != nullptr) << CString(c.list).ToUtf8();
        EXPECT_EQ(list, c.result ? CString(c.result) : CString(c.list)) << CString(c.list).ToUtf8();
    }
    // Moving the entry at index 4 to index 0.
    CString list = u"5,7";
    // A move takes four steps in this order: "5,7" becomes "*,7", then "*,6", "*,7" and "1,7".
    // Without the mark, the removal would drop the 5 and the mapping would be lost.
    doc.RenumberMappingList(1, list, 5, CQM1Doc::MappingEntryMarked, -1);
    doc.RenumberMappingList(1, list, 4, CQM1Doc::MappingEntryRemoved, -1);
    EXPECT_EQ(list, u"*,6");
    doc.RenumberMappingList(1, list, 0, CQM1Doc::MappingEntryInserted, -1);
    doc.RenumberMappingList(1, list, 1, CQM1Doc::MappingEntryPlaced, -1);
    EXPECT_EQ(list, u"1,7");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, ListsLoadIntoTheConceptsTheirRowsBelongTo)
{
    // ant* cat dog dugong* eel fox: rows 0-3 go to concepts 1, 2, 4, 5.
    doc.LoadTargetMappings(1);
    // The second mapping row holds a single blank, which loads as an empty list.
    EXPECT_EQ(Lists(), (std::vector<CString>{u"2,6", u"1,3,4", u"", u"6", u"5,6", u"7"}));

    // A stored list goes to the concept's own row, the project's own
    // concept's to its Source_Users row.
    doc.SetConceptMappings(1, 4, u"8");
    doc.SetConceptMappings(1, 3, u"9");
    // Concept 4, "eel", has two of the project's own concepts before it, so its list goes to row 4
    // - 2 = 2. Concept 3, "dugong", is the second of the project's own and goes to row 1 of their
    // table.
    EXPECT_EQ(Stored(u"Noun_Mappings_English"), (std::vector<CString>{u"1,3,4", u" ", u"8", u"7"}));
    EXPECT_EQ(Stored(u"Source_UsersNouns"), (std::vector<CString>{u"2,6", u"9"}));
    EXPECT_EQ(doc.SourceConceptMappings[1][4], u"8");

    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, AnInsertionRenumbersEverySourceLanguageOnce)
{
    doc.LoadTargetMappings(1);
    // Index 3 is where the new entry goes, so numbers from 4 up rise by one and "1,3,4" becomes
    // "1,3,5". A second pass over the current language's table would show as "1,3,6".
    doc.ShiftTargetEntryReferences(1, 3, CQM1Doc::MappingEntryInserted);
    EXPECT_EQ(Lists(), (std::vector<CString>{u"2,7", u"1,3,5", u"", u"7", u"6,7", u"8"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_English"), (std::vector<CString>{u"1,3,5", u" ", u"6,7", u"8"}));
    EXPECT_EQ(Stored(u"Source_UsersNouns"), (std::vector<CString>{u"2,7", u"7"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Greek"), (std::vector<CString>{u"2,6", u"7,*"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Hebrew"), (std::vector<CString>{u"1,5", u""}));

    // Removing entry 2 drops the items that named it.
    doc.ShiftTargetEntryReferences(1, 2, CQM1Doc::MappingEntryRemoved);
    // The removal takes index 2, which is entry number 3: "1,3,5" loses its 3 and its 5 becomes 4.
    EXPECT_EQ(Lists(), (std::vector<CString>{u"2,6", u"1,4", u"", u"6", u"5,6", u"7"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Hebrew"), (std::vector<CString>{u"1,4", u""}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Greek"), (std::vector<CString>{u"2,5", u"6,*"}));

    // A move from index 5 to index 1: what named 6 names 2, 2 to 5 move up.
    doc.ShiftTargetEntryReferences(1, 6, CQM1Doc::MappingEntryMarked);
    doc.ShiftTargetEntryReferences(1, 5, CQM1Doc::MappingEntryRemoved);
    doc.ShiftTargetEntryReferences(1, 1, CQM1Doc::MappingEntryInserted);
    doc.ShiftTargetEntryReferences(1, 2, CQM1Doc::MappingEntryPlaced);
    // The first list shows the four steps: "2,6" is marked as "2,*", the removal leaves it alone,
    // the insertion makes it "3,*" and the placing "3,2".
    EXPECT_EQ(Lists(), (std::vector<CString>{u"3,2", u"1,5", u"", u"2", u"6,2", u"7"}));
    EXPECT_EQ(Stored(u"Source_UsersNouns"), (std::vector<CString>{u"3,2", u"2"}));
    // The Greek marker left over from before is placed too: no list keeps one.
    EXPECT_EQ(Stored(u"Noun_Mappings_Greek"), (std::vector<CString>{u"3,6", u"2,2"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, WithTheHebrewLexiconTheOntologysListsMoveToo)
{
    UseSource(0);
    doc.LoadTargetMappings(1);
    EXPECT_EQ(Lists(), (std::vector<CString>{u"1,4", u""}));
    // An insertion at index 0 raises all numbers. The lists of the ontology and of the project's
    // own concepts are not in memory now, so they have to be changed in their tables.
    doc.ShiftTargetEntryReferences(1, 0, CQM1Doc::MappingEntryInserted);
    EXPECT_EQ(Lists(), (std::vector<CString>{u"2,5", u""}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Hebrew"), (std::vector<CString>{u"2,5", u""}));
    EXPECT_EQ(Stored(u"Noun_Mappings_English"), (std::vector<CString>{u"2,4,5", u" ", u"6,7", u"8"}));
    EXPECT_EQ(Stored(u"Source_UsersNouns"), (std::vector<CString>{u"3,7", u"7"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Greek"), (std::vector<CString>{u"3,6", u"7,*"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, ASortRemapsMemoryAndTheOtherLanguagesTables)
{
    // Seven entries; the one at old position 7 comes first, the rest keep
    // their order: old p (1-6) is new p + 1.
    doc.TargetLexicon.Get(1)->Count = 7;
    doc.SortOldPositions.assign(5000, 0);
    const int old[] = {7, 1, 2, 3, 4, 5, 6};
    // The array is indexed by new position from 0 and holds old positions from 1. Slot 0 holds 7,
    // so entry 7 becomes number 1, and slot 1 holds 1, so entry 1 becomes number 2.
    for (int k = 0; k < 7; ++k)
        doc.SortOldPositions[k] = old[k];
    doc.LoadTargetMappings(1);
    // With seven entries, 9 is out of range and "x" is no number, so the remapping drops both; 7
    // becomes 1.
    doc.SourceConceptMappings[1].SetAt(2, u"9,7,x");
    doc.RemapConceptMappings(1);
    EXPECT_EQ(Lists(), (std::vector<CString>{u"3,7", u"2,4,5", u"1", u"7", u"6,7", u"1"}));
    // Memory only: the sort stores the current language's lists itself.
    EXPECT_EQ(Stored(u"Noun_Mappings_English"), (std::vector<CString>{u"1,3,4", u" ", u"5,6", u"7"}));

    // The tables of the other languages are remapped here, and the leftover marker in the Greek
    // list is dropped. The lists in memory were already remapped and must not be changed twice.
    doc.RefreshCategoryAfterSort(1);
    EXPECT_EQ(Stored(u"Noun_Mappings_Greek"), (std::vector<CString>{u"3,6", u"7"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Hebrew"), (std::vector<CString>{u"2,5", u""}));
    EXPECT_EQ(Stored(u"Noun_Mappings_English"), (std::vector<CString>{u"1,3,4", u" ", u"5,6", u"7"}));
    EXPECT_EQ(doc.CurrentSourceTextType, 4);
    EXPECT_EQ(Lists()[1], u"2,4,5");

    // With the Greek text current, the ontology's lists and the project's
    // own concepts' are the other language's.
    doc.CurrentSourceTextType = 1;
    // Now Greek counts as the current language and its table stays as it is, while a second
    // remapping would turn "3,6" into "4,7". The blank English row shows that the tables are
    // remapped from their own contents, not from memory.
    doc.RefreshCategoryAfterSort(1);
    EXPECT_EQ(Stored(u"Noun_Mappings_English"), (std::vector<CString>{u"2,4,5", u" ", u"6,7", u"1"}));
    EXPECT_EQ(Stored(u"Source_UsersNouns"), (std::vector<CString>{u"3,7", u"7"}));
    EXPECT_EQ(Stored(u"Noun_Mappings_Greek"), (std::vector<CString>{u"3,6", u"7"}));
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, FieldsOfAMappingRow)
{
    // Kinds 1-3 are digit strings padded to five; comments are texts.
    EXPECT_EQ(doc.GetMappingField(1, 0, 1), u"10000");
    EXPECT_EQ(doc.GetMappingField(1, 1, 1), u"00000");  // two blanks: empty, padded
    EXPECT_EQ(doc.GetMappingField(1, 2, 1), u"00000");  // null
    EXPECT_EQ(doc.GetMappingField(1, 3, 1), u"1101101");
    // The break point, kind 2, comes back as "7" with no zeros added.
    EXPECT_EQ(doc.GetMappingField(1, 0, 2), u"7");
    EXPECT_EQ(doc.GetMappingField(1, 0, 4), u"");
    EXPECT_EQ(doc.GetMappingField(1, 1, 4), u"a comment");
    EXPECT_EQ(doc.GetMappingField(1, 4, 1), u"00000");  // no such row
    // Kind 3 with category 9 reads the "Convert To Verb" column of the adjective table, whose
    // second row holds "1".
    EXPECT_EQ(doc.GetMappingField(9, 1, 3), u"10000");
    EXPECT_EQ(doc.GetMappingField(1, 0, 6), u"00000");
    // A comment that cannot be read is empty, never digits.
    EXPECT_EQ(doc.GetMappingField(1, 9, 4), u"");

    doc.SetMappingField(9, 0, 3, u"11111");
    doc.SetMappingField(1, 3, 2, u"12");
    doc.SetMappingField(1, 3, 2, u"twelve");
    doc.SetMappingField(1, 4, 4, u"nowhere");
    doc.SetMappingField(1, 0, 0, u"nothing");
    doc.SetMappingField(1, 0, 6, u"nothing");
    // Of the six writes, the valid ones stay. The break point is a number, so "twelve" leaves the
    // 12 in place, and a missing row or an unknown kind writes nothing.
    EXPECT_EQ(Column(u"English", u"Adjective_Mappings_English", u"Convert To Verb"),
              (std::vector<CString>{u"11111", u"1"}));
    EXPECT_EQ(doc.GetMappingField(1, 3, 2), u"12");

    doc.SetExpansionRule(1, 2, u"r~~~x~~~y~~~z");
    EXPECT_EQ(doc.GetMappingExpansionRuleIfEnglish(1, 2), u"r~~~x~~~y~~~z");
    EXPECT_EQ(doc.GetMappingExpansionRule(1, 2), u"z");
    // The rule's parts are separated by "~~~", and the fourth is returned up to its first "-*-".
    // Row 0 has "first-*-second-*-" there and gives "first"; row 1 has no such mark and gives the
    // complete part.
    EXPECT_EQ(doc.GetMappingExpansionRule(1, 0), u"first");
    EXPECT_EQ(doc.GetMappingExpansionRule(1, 1), u"whole");
    EXPECT_EQ(doc.GetMappingExpansionRule(1, 3), u"");  // fewer than three parts
    EXPECT_EQ(doc.GetMappingExpansionRule(9, 0), u"");

    const CString longComment(u'c', 12000);
    doc.SetCollocationCorrectionRule(1, 3, u"rule", longComment, u"fonts");
    CString rule, comment, fonts;
    doc.GetCollocationCorrectionRule(1, 3, rule, comment, fonts);
    EXPECT_EQ(rule, u"rule");
    // Of the 12000 characters stored, at most 9999 are read back.
    EXPECT_EQ(comment.GetLength(), 9999);
    EXPECT_EQ(fonts, u"fonts");
    // The three texts still hold the values read before, so this shows that a row of -1 clears
    // them.
    doc.GetCollocationCorrectionRule(1, -1, rule, comment, fonts);
    EXPECT_TRUE(rule.IsEmpty() && comment.IsEmpty() && fonts.IsEmpty());

    // Thing-thing relationships by concept index: "cat" is index 1, row 0.
    EXPECT_EQ(doc.GetThingThingRelationships(1), u"OWN^1|");
    EXPECT_EQ(doc.GetThingThingRelationships(-1), u"");
    // Concept 2 is "dog", whose row is 1.
    doc.SetThingThingRelationships(2, CString(u'k', 10000));
    EXPECT_EQ(doc.GetThingThingRelationships(2).GetLength(), 9999);

    // The Hebrew and Greek texts read no English fields and write none, but
    // the thing-thing relationships go to their own tables.
    UseSource(0);
    EXPECT_EQ(doc.GetMappingField(1, 0, 1), u"00000");
    EXPECT_EQ(doc.GetMappingField(1, 1, 4), u"");
    EXPECT_EQ(doc.GetMappingExpansionRule(1, 0), u"");
    doc.SetExpansionRule(1, 0, u"changed");
    doc.SetMappingField(1, 0, 4, u"changed");
    // The Hebrew lexicon has no merged concepts, so index and row agree and this goes to row 1.
    doc.SetThingThingRelationships(1, u"HEB^1|");
    doc.CurrentSourceTextType = 2;
    doc.SetThingThingRelationships(0, u"GRK^1|");
    EXPECT_EQ(Column(u"English", u"Noun_Mappings_Hebrew", u"Thing-Thing Relationships"),
              (std::vector<CString>{u"", u"HEB^1|"}));
    EXPECT_EQ(Column(u"English", u"Noun_Mappings_Greek", u"Thing-Thing Relationships"),
              (std::vector<CString>{u"GRK^1|", u""}));
    EXPECT_EQ(Column(u"English", u"Noun_Mappings_English", u"Expansion Rule")[0],
              u"head~~~a-*-~~~b-*-~~~first-*-second-*-");
    EXPECT_EQ(Column(u"English", u"Noun_Mappings_English", u"Comment")[0], u"  ");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, ACollocationRuleReadOnceFollowsEveryWriteOfItsRow)
{
    auto rule = [this](int row) {
        CString text, comment, fonts;
        doc.GetCollocationCorrectionRule(1, row, text, comment, fonts);
        return text + u"/" + comment + u"/" + fonts;
    };
    // The two blanks of the comment are kept here, while GetMappingField reads the same comment as
    // empty.
    EXPECT_EQ(rule(0), u"/  /");
    EXPECT_EQ(rule(1), u"/a comment/");
    // Another category's row of the same number is its own table's, also
    // when the noun's row is kept.
    doc.SetCollocationCorrectionRule(3, 0, u"big||9", u"", u"");
    // Both categories use row number 0, so a kept row has to be told apart by its table as well as
    // by its number.
    EXPECT_EQ(rule(0), u"/  /");
    CString adjective, adjectiveComment, adjectiveFonts;
    doc.GetCollocationCorrectionRule(3, 0, adjective, adjectiveComment, adjectiveFonts);
    EXPECT_EQ(adjective, u"big||9");
    doc.SetCollocationCorrectionRule(1, 0, u"go|Agent|5", u"why", u"1,2");
    EXPECT_EQ(rule(0), u"go|Agent|5/why/1,2");
    // A field written and a row removed by a plain recordset, as any other
    // writer of the table would.
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Noun_Mappings_English"));
    // A recordset opens on its first row, so one step leads to row 1.
    doc.CurrentRecordset->Move(1);
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Collocation Correction Rule", COleVariant(u"eat||7"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(rule(1), u"eat||7/a comment/");
    ASSERT_TRUE(doc.OpenTableRecordset(u"Noun_Mappings_English"));
    doc.CurrentRecordset->Delete();
    // Deleting row 0 moves the next row into its place. A kept copy of row 0 would still show the
    // "go" rule.
    EXPECT_EQ(rule(0), u"eat||7/a comment/");
    // Another source language reads its own table's row.
    ASSERT_TRUE(doc.OpenTableRecordset(u"Noun_Mappings_Greek"));
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"Collocation Correction Rule", COleVariant(u"greek"));
    doc.CurrentRecordset->Update();
    EXPECT_EQ(rule(0), u"eat||7/a comment/");
    doc.CurrentSourceTextType = 2;
    // A change of text type alone must lead to the Greek row, without any write to the table in
    // between.
    EXPECT_EQ(rule(0), u"greek//");
    doc.CurrentSourceTextType = 4;
    EXPECT_EQ(rule(0), u"eat||7/a comment/");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(Mappings, TheRelationshipsAreResetInTheProjectNotInTheReferenceDatabase)
{
    const std::vector<CString> reference = Column(u"Sample", u"Noun_Mappings_English", u"Thing-Thing Relationships");
    // Reading the column has just left the reference database as the last one opened, yet the
    // reset has to go to the project. There the lists end up empty and are not filled from the
    // reference.
    doc.UpdateThingThingRelationships();
    EXPECT_EQ(Column(u"Sample", u"Noun_Mappings_English", u"Thing-Thing Relationships"), reference);
    for (const CString& list : Column(u"English", u"Noun_Mappings_English", u"Thing-Thing Relationships"))
        EXPECT_EQ(list, u"");
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST(MappingsDemo, TheDemoConceptsMapToTheirEnglishWords)
{
    CTestProgramFolder folder;
    for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(db);
    CQM1Doc doc;
    CTestScript script;
    doc.CurrentLanguage = u"English";
    doc.CurrentSourceTextType = 5;
    doc.LoadSourceLexicons();
    doc.LoadTargetLexicon();
    EXPECT_TRUE(script.MessageTexts().empty());
    // Every concept is mapped, its first word spelled as the concept is
    // named ("be located" is "be", "dwell" is "live").
    for (int c = 1; c <= 8; ++c) {
        const int count = doc.GetSourceConceptCount(c);
        // An empty category would pass the checks below without testing a single concept.
        EXPECT_GT(count, 0) << c;
        for (int i = 0; i < count; ++i) {
            const CString list = doc.SourceConceptMappings[c][i];
            ASSERT_FALSE(list.IsEmpty()) << c << "/" << i;
            // The empty list is ruled out first because stoi throws when it finds no digits. The
            // number is checked against the entry count before use, and since it starts at 1, the
            // entry's index is one less.
            const int first = std::stoi(list.SpanExcluding(u",").ToUtf8());
            ASSERT_TRUE(first >= 1 && first <= doc.TargetLexicon.Get(c)->Count) << c << "/" << i;
            EXPECT_EQ(doc.GetTargetEntryField(c, first - 1, 0), doc.SourceConceptNames[c][i]) << c << "/" << i;
        }
    }
    // The verb "judge" is translated by two words.
    int judge = -1;
    for (int i = 0; i < doc.GetSourceConceptCount(2); ++i)
        if (doc.SourceConceptNames[2][i] == u"judge")
            judge = i;
    // Stops here if the concept was not found, before -1 could serve as an index.
    ASSERT_GE(judge, 0);
    EXPECT_EQ(doc.SourceConceptMappings[2][judge], u"5,10");
    // The second number of the list, 10, is the entry at index 9.
    EXPECT_EQ(doc.GetTargetEntryField(2, 9, 0), u"rule");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
