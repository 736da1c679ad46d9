/*
 * Checks that deleting an entry of the target lexicon keeps three places in step: the lists in
 * memory, the rows of the Nouns table and the rule rows that name the entry's EntryID. The fixture
 * builds a program folder with five nouns; the tests delete by index and compare memory with
 * table. Helpers that touch a table open it themselves and leave it as the document's current
 * recordset.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char16_t* const Alphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|";

using Stems = std::vector<CString>;

class DeleteTargetEntry : public ::testing::Test {
protected:
    // The stems are added in alphabetical order, and the tests' numbers rest on that: "ma" is
    // index 2 with EntryID 3, and "zu" is index 4 with EntryID 5.
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        // The concepts whose mapping lists follow the entries.
        folder.CopyBuilt("Ontology.mdb");
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(Alphabet, u"", 0, TRUE);
        doc.LoadAlphabet(TRUE);
        for (LPCTSTR stem : {u"ba", u"da", u"ma", u"ta", u"zu"})
            ASSERT_GE(doc.AddTargetEntry(1, stem, FALSE), 0);
    }
    // The row is a zero-based position, not an ID. An ASSERT ends only the function it stands in,
    // so after a failure here the calling test still runs on.
    void SetField(LPCTSTR table, int row, LPCTSTR field, const COleVariant& value)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    COleVariant Value(LPCTSTR table, int row, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    CString Text(LPCTSTR table, int row, LPCTSTR field)
    {
        const COleVariant v = Value(table, row, field);
        // A field without text comes back as "null", which keeps a missing value apart from an
        // empty string.
        return v.IsText() ? v.bstrVal : CString(u"null");
    }
    int Rows(LPCTSTR table)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        return static_cast<int>(doc.CurrentRecordset->GetRecordCount());
    }
    Stems MemoryStems(int category)
    {
        Stems stems;
        const CTargetLexicon::Category& lists = *doc.TargetLexicon.Get(category);
        // Only the first Count items are entries. The lists can be read beyond that, as the first
        // test does at index 4 when four entries are left.
        for (int k = 0; k < lists.Count; ++k)
            stems.push_back(CTargetLexicon::StemOf(lists.Roots.GetAt(k)));
        return stems;
    }
    Stems TableStems()
    {
        Stems stems;
        const int rows = Rows(u"Nouns");
        for (int k = 0; k < rows; ++k)
            stems.push_back(Text(u"Nouns", k, u"Roots"));
        return stems;
    }

    void AddRule(LPCTSTR table, short category, short type, LPCTSTR parsing, LPCTSTR comments)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"SyntacticCategory", COleVariant(category));
        doc.CurrentRecordset->SetFieldValue(u"RuleType", COleVariant(type));
        doc.CurrentRecordset->SetFieldValue(u"RulesParsing", COleVariant(parsing));
        doc.CurrentRecordset->SetFieldValue(u"TableComments", COleVariant(comments));
        doc.CurrentRecordset->Update();
    }
    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(DeleteTargetEntry, TheEntryLeavesMemoryAndItsRowGoesWithAllItsColumns)
{
    // These values belong to "ta" at index 3. Once "ma" at index 2 is gone they must turn up in
    // row 2, which shows that the other columns moved along with the stem.
    SetField(u"Nouns", 3, u"AudioFile", COleVariant(u"ta.wav"));
    SetField(u"Nouns", 3, u"VocabularyQuizzerDifficultTarget", COleVariant(short(2)));
    doc.SetTargetEntryField(1, 3, 1, u"tree");
    CTestScript script;
    doc.DeleteTargetEntry(1, 2);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(MemoryStems(1), (Stems{u"ba", u"da", u"ta", u"zu"}));
    EXPECT_EQ(TableStems(), MemoryStems(1));
    const CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    EXPECT_EQ(nouns.Glosses.GetAt(2), u"tree");
    // Four entries are left, so the slot that "zu" moved out of must be blank and not hold it a
    // second time.
    EXPECT_EQ(nouns.Roots.GetAt(4), u"");
    EXPECT_EQ(Text(u"Nouns", 2, u"Glosses"), u"tree");
    EXPECT_EQ(Text(u"Nouns", 2, u"AudioFile"), u"ta.wav");
    EXPECT_EQ(Value(u"Nouns", 2, u"VocabularyQuizzerDifficultTarget").iVal, 2);

    // The last entry takes the last row.
    doc.DeleteTargetEntry(1, 3);
    EXPECT_EQ(TableStems(), (Stems{u"ba", u"da", u"ta"}));
    EXPECT_EQ(MemoryStems(1), TableStems());
}

TEST_F(DeleteTargetEntry, AnIndexOutsideTheEntriesChangesNothing)
{
    CTestScript script;
    // With five entries, -1 and 5 lie just outside the range 0 to 4. SetUp adds nothing to
    // category 2, so even index 0 is outside there.
    for (const auto& [category, index] : std::vector<std::pair<int, int>>{{1, -1}, {1, 5}, {0, 0}, {9, 0}, {2, 0}})
        doc.DeleteTargetEntry(category, index);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(MemoryStems(1), (Stems{u"ba", u"da", u"ma", u"ta", u"zu"}));
    EXPECT_EQ(TableStems(), MemoryStems(1));
}

// A table with fewer rows than the lexicon has entries: deleting an entry
// past its last row takes no other entry's row.
TEST_F(DeleteTargetEntry, AShortTableLosesNoOtherEntrysRow)
{
    // This leaves rows 0 to 3 against entries 0 to 4. Entry 4 then has no row of its own, and
    // falling back to the last row would lose "ta".
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Nouns"));
    doc.CurrentRecordset->MoveLast();
    doc.CurrentRecordset->Delete();
    doc.DeleteTargetEntry(1, 4);
    EXPECT_EQ(MemoryStems(1), (Stems{u"ba", u"da", u"ma", u"ta"}));
    EXPECT_EQ(TableStems(), MemoryStems(1));
}

// With "zu" gone the highest EntryID left is 4, so counting on from the remaining entries would
// give 5 again. The new "zz" lands at index 4 and must get 6.
TEST_F(DeleteTargetEntry, NoEntryIdIsGivenOutTwice)
{
    // "zu" holds the highest number, 5.
    ASSERT_EQ(doc.TargetLexicon.Get(1)->EntryID.GetAt(4), u"5");
    doc.DeleteTargetEntry(1, 4);
    ASSERT_GE(doc.AddTargetEntry(1, u"zz", FALSE), 0);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->EntryID.GetAt(4), u"6");
}

TEST_F(DeleteTargetEntry, SuppletiveLayersOfTheEntryAreRemoved)
{
    // Each layer starts with an EntryID before ">|<" and ends with "~!!~". Only rows of type 5 in
    // the entry's own category lose layers, and the ID must match whole, so 3 does not match 33. A
    // row left without layers is deleted.
    const struct {
        LPCTSTR table;
        short category, type;
        LPCTSTR parsing, comments;
    } rows[] = {
        {u"Rules_Lexical", 1, 5, u"3>|<x>|<y~!!~", u"c3~!!~"},                       // only the entry's layer
        {u"Rules_Lexical", 1, 5, u"1>|<a~!!~3>|<b~!!~4>|<c~!!~", u"c1~!!~c3~!!~"},   // three layers
        {u"Rules_Lexical", 1, 4, u"3>|<x~!!~", u"c~!!~"},                           // another kind of rule
        {u"Rules_Lexical", 2, 5, u"3>|<x~!!~", u"c~!!~"},                           // another category
        {u"Rules_Spellout", 1, 5, u"33>|<x~!!~", u"c~!!~"},                         // another entry
        {u"Rules_Spellout", 1, 5, u"3>|<x~!!~", u""},
    };
    for (const auto& r : rows)
        AddRule(r.table, r.category, r.type, r.parsing, r.comments);
    // "ma" has the EntryID 3.
    ASSERT_EQ(doc.TargetLexicon.Get(1)->EntryID.GetAt(2), u"3");
    CTestScript script;
    doc.DeleteTargetEntry(1, 2);
    EXPECT_TRUE(script.MessageTexts().empty());
    ASSERT_EQ(Rows(u"Rules_Lexical"), 3);
    EXPECT_EQ(Text(u"Rules_Lexical", 0, u"RulesParsing"), u"1>|<a~!!~4>|<c~!!~");
    // The row had three layers but only two comments, so the third counts as empty. Dropping the
    // second of "c1", "c3" and "" leaves "c1" and "", each with its end mark.
    EXPECT_EQ(Text(u"Rules_Lexical", 0, u"TableComments"), u"c1~!!~~!!~");
    EXPECT_EQ(Text(u"Rules_Lexical", 1, u"RulesParsing"), u"3>|<x~!!~");
    EXPECT_EQ(Text(u"Rules_Lexical", 2, u"RulesParsing"), u"3>|<x~!!~");
    ASSERT_EQ(Rows(u"Rules_Spellout"), 1);
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"RulesParsing"), u"33>|<x~!!~");
}

TEST_F(DeleteTargetEntry, ARefusedLayerLeavesTheEntryAndEveryEarlierRow)
{
    AddRule(u"Rules_Lexical", 1, 5, u"1>|<a~!!~3>|<b~!!~", u"c1~!!~c3~!!~");
    AddRule(u"Rules_Spellout", 1, 5, u"3>|<x~!!~", u"c~!!~");
    const Stems before = TableStems();
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The refusal is set up after both rules are stored, because AddRule writes to this table too.
    RefuseChanges(*doc.CurrentDatabase, u"Rules_Spellout");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    doc.DeleteTargetEntry(1, 2);
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(TableStems(), before);
    EXPECT_EQ(MemoryStems(1), before);
    // Entry 3's layer is still here: when one table refuses, a change already made in another must
    // not stay.
    EXPECT_EQ(Text(u"Rules_Lexical", 0, u"RulesParsing"), u"1>|<a~!!~3>|<b~!!~");
    EXPECT_EQ(Text(u"Rules_Spellout", 0, u"RulesParsing"), u"3>|<x~!!~");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
