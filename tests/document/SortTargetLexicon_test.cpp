/*
 * Runs the three sorts of CQM1Doc (target lexicon, source lexicon, expression lists) on copies of
 * built databases and compares the tables afterwards with the lists in memory. A case usually
 * changes rows through the document's recordset, loads the lexicons, sorts, then reads rows by
 * position, so row order is itself a result. Mapping lists hold entry numbers from 1, while rows
 * and list indexes start at 0, and many expectations rest on that shift. The kill cases work in
 * pairs: a parent test names a child test and the environment variables that wake it, and a
 * further child opens what the kill left behind.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/document/SpanningKill.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// Bars separate the sorting places and a slash separates the forms that share one, so "b/B" makes
// "bat" and "Bat" equal. The space holds place 0 and "a" place 1.
const char16_t* const StarterSequence =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|"
    u"0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

// The project "English" is a copy of the reference database, its concepts
// those of the demo ontology (21 nouns, one mapping row each).
class SortTargetLexicon : public ::testing::Test {
protected:
    // The databases must be in the folder before the document writes its alphabet, because the
    // sequence is stored in them. TRUE picks the project's alphabet; the source lexicon tests
    // below pass FALSE for the ontology's.
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "English.mdb");
        folder.CopyBuilt("Ontology.mdb");
        doc.HasAlphabet = 1;
        doc.WriteSortingSequence(StarterSequence, u"", 0, TRUE);
        // Writing stores the sequence; loading brings it into memory, where comparisons look for
        // it.
        doc.LoadAlphabet(TRUE);
    }

    // Writes to the table and leaves the lists in memory alone, so a test calls Load afterwards. A
    // failed ASSERT_TRUE leaves this helper and not the calling test, which goes on with its next
    // statement.
    void AddRow(LPCTSTR table, const Fields& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    // Row is a position from 0 in the table's present order. After a sort the same number can
    // therefore reach another word.
    void SetField(LPCTSTR table, int row, LPCTSTR field, const COleVariant& value)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        doc.CurrentRecordset->Edit();
        doc.CurrentRecordset->SetFieldValue(field, value);
        doc.CurrentRecordset->Update();
    }
    // Uses EXPECT_TRUE because the ASSERT macros return without a value and so do not compile in a
    // function that returns one. The same holds for the other helpers here that return a result.
    COleVariant Value(LPCTSTR table, int row, LPCTSTR field)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(field);
    }
    // A field without text comes back as "null", which keeps an empty mapping list (expected as
    // "") apart from a column that was never filled.
    CString Text(LPCTSTR table, int row, LPCTSTR field)
    {
        const COleVariant v = Value(table, row, field);
        return v.IsText() ? v.bstrVal : CString(u"null");
    }
    int RowCount(LPCTSTR table)
    {
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        return static_cast<int>(doc.CurrentRecordset->GetRecordCount());
    }
    // Nouns stored in this order, each with its gloss "g-<stem>", an audio
    // file and a quiz difficulty of its own.
    void AddNouns(std::vector<LPCTSTR> stems)
    {
        // Difficulties count up in the order of storing: cat, ant, bee get 1, 2, 3. They say
        // nothing about the alphabet, so after a sort they show which original row a word came
        // from.
        short difficulty = 1;
        for (LPCTSTR stem : stems)
            AddRow(u"Nouns", {{u"Roots", COleVariant(stem)},
                              {u"Glosses", COleVariant(u"g-" + CString(stem))},
                              {u"AudioFile", COleVariant(CString(stem) + u".wav")},
                              {u"VocabularyQuizzerDifficultTarget", COleVariant(difficulty++)},
                              {u"VocabularyQuizzerGloss", COleVariant(short(0), VT_BOOL)}});
    }
    // Reads the tables into memory. Rows added or changed through the helpers above are unknown to
    // the lists until this has run.
    void Load()
    {
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
    }
    // Returns the stems in table order without sorting them. The comparison with an expected
    // vector is exact, so "bat" and "Bat" differ here although the alphabet ranks them alike.
    std::vector<CString> StoredStems(LPCTSTR table = u"Nouns")
    {
        std::vector<CString> stems;
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        for (; !doc.CurrentRecordset->IsEOF(); doc.CurrentRecordset->MoveNext()) {
            const COleVariant v = doc.CurrentRecordset->GetFieldValue(u"Roots");
            stems.push_back(v.IsText() ? CString(v.bstrVal) : CString(u"null"));
        }
        return stems;
    }

    // Members are destroyed in reverse order, so the document goes before the folder whose
    // databases it has open. Keep the folder declared first.
    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(SortTargetLexicon, EveryColumnOfARowMovesWithItsWordAndMemoryFollowsTheTable)
{
    // Stored as cat 1, ant 2, bee 3. Sorted, the rows are ant, bee, cat, which gives the
    // difficulties 2, 3, 1 and the same numbers as old positions.
    AddNouns({u"cat", u"ant", u"bee"});
    Load();
    CTestScript script;
    doc.SortTargetLexicon();

    EXPECT_EQ(StoredStems(), (std::vector<CString>{u"ant", u"bee", u"cat"}));
    const LPCTSTR stems[] = {u"ant", u"bee", u"cat"};
    const short difficulties[] = {2, 3, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Text(u"Nouns", k, u"Glosses"), u"g-" + CString(stems[k]));
        EXPECT_EQ(Text(u"Nouns", k, u"AudioFile"), CString(stems[k]) + u".wav");
        EXPECT_EQ(Value(u"Nouns", k, u"VocabularyQuizzerDifficultTarget").iVal, difficulties[k]);
        EXPECT_FALSE(Value(u"Nouns", k, u"VocabularyQuizzerGloss").boolVal);
        // The first argument is the category (1 for nouns), the second the entry from 0, the third
        // the field: 0 for the stem, 1 for the gloss. These two checks read memory, those above
        // them the table.
        EXPECT_EQ(doc.GetTargetEntryField(1, k, 0), stems[k]);
        EXPECT_EQ(doc.GetTargetEntryField(1, k, 1), u"g-" + CString(stems[k]));
    }
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, 3);
    // Entry k now was entry SortOldPositions[k] (from 1) before.
    EXPECT_EQ(std::vector<int>(doc.SortOldPositions.begin(), doc.SortOldPositions.begin() + 3),
              (std::vector<int>{2, 3, 1}));
    // The alphabet is stored as it was in memory.
    CString sequence, ignored;
    int fontType = -1;
    doc.GetSortingSequence(sequence, ignored, fontType, TRUE);
    EXPECT_EQ(sequence, StarterSequence);
    EXPECT_TRUE(script.MessageTexts().empty());
}

// Renumbering keeps the order inside a list: "1,3" (cat, bee) becomes "3,2" and is not put into
// rising order. In "0,4,x,2" the 0 and the 4 lie outside the entries 1 to 3 and x is no number, so
// just ant's 2 is left, now 1.
TEST_F(SortTargetLexicon, MappingListsFollowTheirEntries)
{
    AddNouns({u"cat", u"ant", u"bee"});
    SetField(u"Noun_Mappings_English", 0, u"Mappings", COleVariant(u"1,3"));
    SetField(u"Noun_Mappings_English", 1, u"Mappings", COleVariant(u"0,4,x,2"));
    Load();
    // Makes sure the list was in memory before the sort; otherwise the last check could pass
    // without showing that the sort renewed it.
    ASSERT_EQ(doc.SourceConceptMappings[1].GetAt(0), u"1,3");
    CTestScript script;
    doc.SortTargetLexicon();

    // cat (1) is now 3, bee (3) is now 2; items that name no entry go.
    EXPECT_EQ(Text(u"Noun_Mappings_English", 0, u"Mappings"), u"3,2");
    EXPECT_EQ(Text(u"Noun_Mappings_English", 1, u"Mappings"), u"1");
    EXPECT_EQ(Text(u"Noun_Mappings_English", 2, u"Mappings"), u"");
    EXPECT_EQ(doc.SourceConceptMappings[1].GetAt(0), u"3,2");
}

TEST_F(SortTargetLexicon, EqualStemsKeepTheirOrderAtEverySort)
{
    // Equal stems whatever their forms; the first stored first stays first.
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"bat")}, {u"Glosses", COleVariant(u"club")}});
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"Bat")}, {u"Glosses", COleVariant(u"animal")}});
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"ant")}, {u"Glosses", COleVariant(u"insect")}});
    Load();
    CTestScript script;
    // The second round starts from rows already in order. A sort that is not stable could swap the
    // two equal stems in either round, and the gloss "club" at row 1 would show it.
    for (int sort = 0; sort < 2; ++sort) {
        doc.SortTargetLexicon();
        EXPECT_EQ(StoredStems(), (std::vector<CString>{u"ant", u"bat", u"Bat"}));
        EXPECT_EQ(Text(u"Nouns", 1, u"Glosses"), u"club");
    }
}

TEST_F(SortTargetLexicon, WithoutAnAlphabetTheOrderStaysAndTheStoredAlphabetIsKept)
{
    AddNouns({u"cat", u"ant"});
    SetField(u"Noun_Mappings_English", 0, u"Mappings", COleVariant(u"2"));
    // Clearing the flag and loading again leaves the document without an alphabet in memory, while
    // the sequence from SetUp stays in the database. The sort must then neither move cat behind
    // ant nor overwrite the stored sequence with an empty one.
    doc.HasAlphabet = 0;
    doc.LoadAlphabet(TRUE);
    Load();
    CTestScript script;
    doc.SortTargetLexicon();

    EXPECT_EQ(StoredStems(), (std::vector<CString>{u"cat", u"ant"}));
    EXPECT_EQ(Text(u"Noun_Mappings_English", 0, u"Mappings"), u"2");
    CString sequence, ignored;
    int fontType = 0;
    doc.GetSortingSequence(sequence, ignored, fontType, TRUE);
    EXPECT_EQ(sequence, StarterSequence);
}

TEST_F(SortTargetLexicon, EntriesWithoutARowGetOneAndAStemAfterABarIsSortedByItsWholeText)
{
    // One stored row, two entries appended in memory only (as an importer
    // leaves them); one of them has no stem before its "|".
    AddNouns({u"dog"});
    Load();
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // The text before the first bar is the stem and what follows are further forms: "ant|ant|" is
    // stored with the stem "ant", "|zebra|" with an empty one.
    nouns.Roots.SetAt(1, u"|zebra|");
    nouns.Glosses.SetAt(1, u"no stem");
    nouns.Roots.SetAt(2, u"ant|ant|");
    nouns.Glosses.SetAt(2, u"insect");
    // The new entries stand at indexes 1 and 2, so Count has to be 3 to cover them. The table
    // still has one row at this point, and the sort must bring it to three.
    nouns.Count = 3;
    CTestScript script;
    script.AnswerMessageBox(IDOK);  // the loader's word on the empty stem
    doc.SortTargetLexicon();

    EXPECT_EQ(RowCount(u"Nouns"), 3);
    EXPECT_EQ(StoredStems(), (std::vector<CString>{u"", u"ant", u"dog"}));
    EXPECT_EQ(Text(u"Nouns", 0, u"Glosses"), u"no stem");
    // The dog row existed before with its audio file. Finding the file at row 2 shows that the
    // columns travelled with the word while rows were being added for the other entries.
    EXPECT_EQ(Text(u"Nouns", 2, u"AudioFile"), u"dog.wav");
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Count, 3);
}

TEST_F(SortTargetLexicon, ACategoryWithoutRowsWritesNothingAndKeepsItsMappings)
{
    // With no verbs stored, the 1 names no entry. In the noun lists above such an item is dropped,
    // but a category without entries keeps its lists untouched, and the nouns are sorted all the
    // same.
    SetField(u"Verb_Mappings_English", 0, u"Mappings", COleVariant(u"1"));
    AddNouns({u"b", u"a"});
    Load();
    CTestScript script;
    doc.SortTargetLexicon();
    EXPECT_EQ(RowCount(u"Verbs"), 0);
    EXPECT_EQ(Text(u"Verb_Mappings_English", 0, u"Mappings"), u"1");
    EXPECT_EQ(StoredStems(), (std::vector<CString>{u"a", u"b"}));
}

TEST_F(SortTargetLexicon, AWriteTheEngineRefusesLeavesTableMemoryAndMappingsAsTheyWere)
{
    AddNouns({u"dog", u"cat", u"bee", u"ant"});
    SetField(u"Noun_Mappings_English", 0, u"Mappings", COleVariant(u"2,4"));
    Load();
    // The third row written (cat into row 3) is refused, after two were.
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The trigger fires when a row is about to receive the stem "cat". The sorted order is ant,
    // bee, cat, dog, so rows 1 and 2 are already rewritten by then. In SQLite, ABORT undoes the
    // failing statement but not earlier ones of the same transaction, so the sort itself has to
    // take those two rows back.
    doc.CurrentDatabase->Connection().Execute(
        u"CREATE TRIGGER refuse_cat BEFORE UPDATE ON Nouns WHEN NEW.Roots = 'cat' "
        u"BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    doc.SortTargetLexicon();

    // Exactly one message means the sort gave up at the first refusal and did not go on to report
    // further rows.
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_NE(script.MessageTexts()[0].Find(u"Couldn't update the record"), -1);
    const std::vector<CString> stored{u"dog", u"cat", u"bee", u"ant"};
    EXPECT_EQ(StoredStems(), stored);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Text(u"Nouns", k, u"Glosses"), u"g-" + stored[static_cast<std::size_t>(k)]);
        EXPECT_EQ(Text(u"Nouns", k, u"AudioFile"), stored[static_cast<std::size_t>(k)] + u".wav");
        // Memory is checked beside the table because renumbered lists over unsorted rows would
        // make concepts name the wrong words.
        EXPECT_EQ(doc.GetTargetEntryField(1, k, 0), stored[static_cast<std::size_t>(k)]);
        EXPECT_EQ(doc.GetTargetEntryField(1, k, 1), u"g-" + stored[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(Text(u"Noun_Mappings_English", 0, u"Mappings"), u"2,4");
    EXPECT_EQ(doc.SourceConceptMappings[1].GetAt(0), u"2,4");
}

TEST_F(SortTargetLexicon, ALetterAddedWhileSortingPlacesTheWordsSeenBeforeIt)
{
    // "b" is placed before the question about "\u00e5"; the person then puts
    // the new letter between "a" and "b", which moves "b" after it.
    AddNouns({u"b", u"\u00e5", u"a"});
    Load();
    int asked = 0;
    // Stands in for the dialog that asks about a character the alphabet lacks. It has to store the
    // longer sequence and also load it, since the sort continues with the alphabet in memory; TRUE
    // reports that the question was answered.
    doc.UnspecifiedCharacterDialog = [&](CQM1Doc& d, int, BOOL, BOOL, const CString&, const CString& character) {
        ++asked;
        d.WriteSortingSequence(u" /|a/A|" + character + u"/|b/B|", u"", 0, TRUE);
        d.LoadAlphabet(TRUE);
        return TRUE;
    };
    // Replaces the alphabet from SetUp by one with just the space, a and b, so that the two plain
    // words are known from the start and the third one brings up the question.
    doc.WriteSortingSequence(u" /|a/A|b/B|", u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    CTestScript script;
    doc.SortTargetLexicon();
    // Once the letter has its place, later comparisons with it must not ask again. The final order
    // a, å, b also shows that the placing of "b" made before the answer was not kept blindly.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(StoredStems(), (std::vector<CString>{u"a", u"\u00e5", u"b"}));
    EXPECT_EQ(doc.GetTargetEntryField(1, 2, 0), u"b");
}

// The sort brings memory up to date without reading the lexicon again: a
// project opened afresh must show exactly what memory holds, forms included.
TEST(SortDemoLexicon, MemoryAfterTheSortIsWhatTheProjectReadsAgain)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("English.mdb");
    folder.CopyBuilt("Ontology.mdb");
    // Both documents go through the same steps, so a difference found below comes from the sort
    // and not from the way a project was opened.
    auto open = [](CQM1Doc& doc) {
        doc.CurrentLanguage = u"English";
        doc.HasAlphabet = 1;
        doc.LoadAlphabet(TRUE);
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
    };
    CTestScript script;
    CQM1Doc doc;
    // "y" first, so that words move in every category that has one.
    doc.WriteSortingSequence(u" /|y/Y|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|"
                             u"t/T|u/U|v/V|w/W|x/X|z/Z|'/|-/|",
                             u"", 0, TRUE);
    open(doc);
    // Noted before the sort so that the check for "year" proves a real move. Without it the
    // comparison below could pass on a sort that did nothing.
    const CString firstNoun = doc.GetTargetEntryField(1, 0, 0);
    doc.SortTargetLexicon();
    ASSERT_EQ(doc.GetTargetEntryField(1, 0, 0), u"year");
    ASSERT_NE(firstNoun, u"year");

    CQM1Doc again;
    open(again);
    for (int c = 1; c <= CTargetLexicon::CategoryCount; ++c) {
        const CTargetLexicon::Category& sorted = *doc.TargetLexicon.Get(c);
        const CTargetLexicon::Category& read = *again.TargetLexicon.Get(c);
        // Stops at unequal counts, because the loops below use the sorted count as the limit for
        // both lexicons.
        ASSERT_EQ(sorted.Count, read.Count) << c;
        // Lists gives the columns of a category in the same order for both documents, so they can
        // be compared by index without naming the fields.
        const auto sortedLists = sorted.Lists();
        const auto readLists = read.Lists();
        for (std::size_t l = 0; l < sortedLists.size(); ++l)
            for (int k = 0; k < sorted.Count; ++k)
                EXPECT_EQ(sortedLists[l]->GetAt(k), readLists[l]->GetAt(k)) << c << " " << l << " " << k;
        for (int i = 0; i < doc.GetSourceConceptCount(c); ++i)
            EXPECT_EQ(doc.SourceConceptMappings[c].GetAt(i), again.SourceConceptMappings[c].GetAt(i)) << c;
    }
    EXPECT_TRUE(script.MessageTexts().empty());
}

// The demo "English" lexicon taken over by a new project and sorted by an
// alphabet of its own: every concept still names the same words.
TEST(SortDemoLexicon, ConceptsKeepTheirWordsThroughImportAndSort)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "Tok.mdb");
    folder.CopyBuilt("English.mdb");
    folder.CopyBuilt("Ontology.mdb");
    CQM1Doc doc;
    doc.CurrentLanguage = u"Tok";
    CTestScript script;
    // The import writes into the project Tok, which starts as a copy of the reference database,
    // and the lexicons are loaded after it so that memory holds the imported words.
    ASSERT_TRUE(doc.ImportLexiconFromDatabase(u"English", TRUE, TRUE, TRUE));
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(u"y/Y|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|"
                             u"u/U|v/V|w/W|x/X|z/Z| /|'/|-/|",
                             u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    doc.LoadSourceLexicons();
    doc.LoadTargetLexicon();
    // Turns mapping numbers into words. The sort changes the numbers, so the lists themselves
    // cannot be compared before and after, but the words they stand for must stay equal, in the
    // same order.
    auto wordsOfConcepts = [&] {
        std::vector<CString> words;
        for (int c = 1; c <= 8; ++c)
            for (int i = 0; i < doc.GetSourceConceptCount(c); ++i) {
                // The added comma ends the last item like the others: "3,2" is read as "3,2,". An
                // empty list becomes "," with the comma at 0 and yields no word, which also keeps
                // std::stoi from throwing on an empty text. The 1 is taken off because entries are
                // fetched from 0.
                CString list = doc.SourceConceptMappings[c].GetAt(i) + u",", named;
                for (int comma; (comma = list.Find(u',')) >= 0; list = list.Mid(comma + 1))
                    if (comma > 0)
                        named += doc.GetTargetEntryField(c, std::stoi(list.Left(comma).ToUtf8()) - 1, 0) + u" ";
                words.push_back(named);
            }
        return words;
    };
    const std::vector<CString> before = wordsOfConcepts();
    ASSERT_EQ(doc.TargetLexicon.Get(1)->Count, 20);
    // Fixes a known word for the first concept, so the later comparison is not one between empty
    // texts.
    ASSERT_EQ(before[0], u"Bethlehem ");

    doc.SortTargetLexicon();
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 0), u"year");
    EXPECT_EQ(doc.GetTargetEntryField(1, 1, 0), u"Bethlehem");
    EXPECT_EQ(wordsOfConcepts(), before);
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST(SortSourceLexicon, ConceptsComeInNameOrderAndEveryProjectsMappingRowsMoveWithThem)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    folder.CopyBuilt("Sample.mdb", "Tok.mdb");
    folder.CopyBuilt("Ontology.mdb");
    CQM1Doc doc;
    // The pointer returned belongs to the document. It is good until the next table is opened, so
    // each use below finishes with one recordset before it opens another.
    auto open = [&](LPCTSTR database, LPCTSTR table) {
        EXPECT_TRUE(doc.OpenDatabase(database) && doc.OpenTableRecordset(table));
        return doc.CurrentRecordset.get();
    };
    auto set = [&](LPCTSTR database, LPCTSTR table, int row, LPCTSTR field, LPCTSTR value) {
        CDaoRecordset* rs = open(database, table);
        rs->SetAbsolutePosition(row);
        rs->Edit();
        rs->SetFieldValue(field, value);
        rs->Update();
    };
    // Reads a column in row order and turns a value without text into an empty string, so the
    // index in the result equals the row position.
    auto column = [&](LPCTSTR database, LPCTSTR table, LPCTSTR field) {
        std::vector<CString> values;
        for (CDaoRecordset* rs = open(database, table); !rs->IsEOF(); rs->MoveNext()) {
            const COleVariant v = rs->GetFieldValue(field);
            values.push_back(v.IsText() ? CString(v.bstrVal) : CString());
        }
        return values;
    };
    // The first concept goes last; its mappings and gloss go with it.
    const std::vector<CString> before = column(u"Ontology", u"Nouns", u"Roots");
    ASSERT_GE(before.size(), 3u);
    set(u"Ontology", u"Nouns", 0, u"Roots", u"zzz");
    set(u"Ontology", u"Nouns", 0, u"LN Gloss", u"last gloss");
    // Both projects get the same marks: 7 beside the renamed first concept, 8 beside the second.
    // The sort has to move the rows in either database, whichever project is current.
    for (LPCTSTR project : {u"English", u"Tok"}) {
        set(project, u"Noun_Mappings_English", 0, u"Mappings", u"7");
        set(project, u"Noun_Mappings_English", 1, u"Mappings", u"8");
    }
    // FALSE stores and loads the alphabet of the ontology, the one the source lexicon is sorted
    // by.
    doc.WriteSortingSequence(StarterSequence, u"", 0, FALSE);
    doc.LoadAlphabet(FALSE);
    CTestScript script;
    doc.SortSourceLexicon();

    const std::vector<CString> names = column(u"Ontology", u"Nouns", u"Roots");
    ASSERT_EQ(names.size(), before.size());
    // CompareStems goes by the alphabet in memory, so the source alphabet is loaded again whatever
    // the sort left there. Neighbours may compare as 0, since equal names are allowed.
    doc.LoadAlphabet(FALSE);
    for (std::size_t k = 1; k < names.size(); ++k)
        EXPECT_LE(doc.CompareStems(names[k - 1], names[k], FALSE), 0) << names[k].ToUtf8();
    const std::size_t last = names.size() - 1;
    EXPECT_EQ(names[last], u"zzz");
    EXPECT_EQ(column(u"Ontology", u"Nouns", u"LN Gloss")[last], u"last gloss");
    std::size_t second = 0;
    // The place of the second concept depends on the demo names, so it is searched by its old
    // name. The assertion after the loop keeps a failed search from being used as an index past
    // the end.
    while (second < names.size() && names[second] != before[1])
        ++second;
    ASSERT_LT(second, names.size());
    for (LPCTSTR project : {u"English", u"Tok"}) {
        const std::vector<CString> mappings = column(project, u"Noun_Mappings_English", u"Mappings");
        EXPECT_EQ(mappings[last], u"7");
        EXPECT_EQ(mappings[second], u"8");
    }
    EXPECT_EQ(doc.SourceConceptNames[1].GetAt(static_cast<int>(last)), u"zzz");
    EXPECT_TRUE(script.MessageTexts().empty());
}

// These variables tell the processes of a kill test apart. A child test does its work when its
// variable is set and skips itself in an ordinary run.
constexpr const char* SourceSortKillAt = "ZARN_TEST_SOURCE_SORT_KILL_AT";
constexpr const char* SourceSortReport = "ZARN_TEST_SOURCE_SORT_REPORT";
constexpr const char* SourceSortStartFolder = "ZARN_TEST_SOURCE_SORT_START_FOLDER";

// The child's half of the kill tests: "wife" renamed "wyfe" so that the
// sort puts it after "woman", in the demo ontology with two projects; with
// otherAlphabetStored, the stored alphabet other than the one in memory,
// which the sort goes by and stores.
void SortWyfeWatched(const char* killAt, const char* report, bool otherAlphabetStored,
                     spanning_kill::Contents (*read)(const std::string& folder))
{
    // Everything up to the watched call is preparation and lies outside the steps at which a kill
    // can happen.
    CTestProgramFolder folder;
    spanning_kill::MakeDemoFolder(folder);
    const std::string dir = folder.Path().ToUtf8();
    spanning_kill::SpellWifeAs(dir);
    spanning_kill::LabelNounMappings(dir);
    SetCurrentDirectory(folder.Path());
    CTestScript script;
    CQM1Doc doc;
    spanning_kill::OpenProject(doc);
    doc.WriteSortingSequence(StarterSequence, u"", 0, FALSE);
    doc.LoadAlphabet(FALSE);
    // Done after loading, straight in the database, so memory keeps an empty list of ignored
    // characters while the stored row says "*". The sort must then write the alphabet together
    // with the concepts.
    if (otherAlphabetStored)
        spanning_kill::Execute(dir + "/Ontology.mdb", "UPDATE Sorting_Sequence SET IgnoredCharacters='*'");
    // The contents reader is wrapped to give one joined text per reading, and the last function is
    // the work being watched, here the sort alone.
    killed_child::RunWatchedEverywhere(
        killAt, report, dir, [read](const std::string& f) { return spanning_kill::Joined(read(f)); },
        [&] { doc.SortSourceLexicon(); });
    // Reached by a child that was not killed; its sort must have finished without a message.
    EXPECT_TRUE(script.Messages().empty());
}

TEST(SortSourceLexiconAcrossProjects, KilledChild)
{
    if (!std::getenv(SourceSortKillAt))
        GTEST_SKIP() << "run by the test below";
    SortWyfeWatched(SourceSortKillAt, SourceSortReport, false, spanning_kill::NounContents);
}

TEST(SortSourceLexiconAcrossProjects, NextStartChild)
{
    const char* left = std::getenv(SourceSortStartFolder);
    if (!left)
        GTEST_SKIP() << "run by the test below";
    {
        // The inner block ends the document and the script before the shared connections are
        // released below it.
        CTestScript script;
        const std::unique_ptr<CQM1Doc> doc = spanning_kill::StartProgram(script, left);
        spanning_kill::ExpectOwnMappings(*doc, "");
        // The message text is evaluated when the expectation fails, so the index 0 is not used on
        // an empty list.
        EXPECT_TRUE(script.Messages().empty()) << script.Messages()[0].text.ToUtf8();
    }
    CDaoDatabase::ReleaseAllConnections();
}

// A kill before any row change or commit of the sort leaves each database
// as it was or sorted, and the next start puts every project's mapping rows
// beside their concepts again.
TEST(SortSourceLexiconAcrossProjects, AKillAnywhereIsFinishedByTheNextStart)
{
    // A child process that happens to run this test as well returns here and does not start
    // children of its own.
    if (std::getenv(SourceSortKillAt) || std::getenv(SourceSortStartFolder))
        return;
    // Describes the kill run: which test is killed, which one plays the next start, how the
    // databases are read, and a check for mapping rows that are still beside the wrong concept
    // after that start.
    spanning_kill::Test test;
    test.childName = "SortSourceLexiconAcrossProjects.KilledChild";
    test.killVariable = SourceSortKillAt;
    test.reportVariable = SourceSortReport;
    test.laterName = "SortSourceLexiconAcrossProjects.NextStartChild";
    test.laterVariable = SourceSortStartFolder;
    test.read = spanning_kill::NounContents;
    test.wrongAfterStart = [](const std::string& folder) { return spanning_kill::MisplacedMappings(folder, ""); };
    spanning_kill::ExpectWholeAfterEveryKill(test);
}

// Variables separate from those of the first pair, so a child started for one KilledChild test
// leaves the other one skipped.
constexpr const char* SequenceSortKillAt = "ZARN_TEST_SEQUENCE_SORT_KILL_AT";
constexpr const char* SequenceSortReport = "ZARN_TEST_SEQUENCE_SORT_REPORT";

// The nouns and the stored source alphabet as one text of the ontology, each
// project's noun mappings.
spanning_kill::Contents NounsAndAlphabet(const std::string& folder)
{
    spanning_kill::Contents contents = spanning_kill::NounContents(folder);
    // Joining the alphabet to the nouns makes them one state. Sorted concepts with the old "#*"
    // ending match neither the state before nor the one after, so a kill between the two writes
    // would be noticed. In SQLite a NULL operand makes the whole || result NULL, hence coalesce.
    contents["Ontology.mdb"] += "alphabet " + killed_child::Query(folder + "/Ontology.mdb",
        "SELECT coalesce(Sequence, '') || '#' || coalesce(IgnoredCharacters, '') FROM Sorting_Sequence ORDER BY ID");
    return contents;
}

TEST(SortSourceLexiconWithItsAlphabet, KilledChild)
{
    if (!std::getenv(SequenceSortKillAt))
        GTEST_SKIP() << "run by the test below";
    // Passing true makes the stored alphabet differ from the one in memory, so there is an
    // alphabet change to be caught halfway.
    SortWyfeWatched(SequenceSortKillAt, SequenceSortReport, true, NounsAndAlphabet);
}

// A kill anywhere in the sort leaves the ontology with its old concepts and
// alphabet or the sorted concepts and the alphabet they were sorted by.
TEST(SortSourceLexiconWithItsAlphabet, AKillLeavesTheConceptsInTheOrderOfTheStoredAlphabet)
{
    // The second variable is the one of the first pair, because both parents use the same
    // NextStartChild test.
    if (std::getenv(SequenceSortKillAt) || std::getenv(SourceSortStartFolder))
        return;
    spanning_kill::Test test;
    test.childName = "SortSourceLexiconWithItsAlphabet.KilledChild";
    test.killVariable = SequenceSortKillAt;
    test.reportVariable = SequenceSortReport;
    test.laterName = "SortSourceLexiconAcrossProjects.NextStartChild";
    test.laterVariable = SourceSortStartFolder;
    test.read = NounsAndAlphabet;
    test.wrongAfterStart = [](const std::string& folder) { return spanning_kill::MisplacedMappings(folder, ""); };
    spanning_kill::ExpectWholeAfterEveryKill(test);
}

TEST(SortExpressions, SortsBothListsTogetherAndRefusesGlossesForTheOriginalTexts)
{
    CTestProgramFolder folder;
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    folder.CopyBuilt("Ontology.mdb");
    CQM1Doc doc;
    doc.HasAlphabet = 1;
    doc.WriteSortingSequence(StarterSequence, u"", 0, TRUE);
    doc.LoadAlphabet(TRUE);
    // Puts the unsorted pairs back before each case, as the sort works on these lists in place.
    auto fill = [&] {
        const LPCTSTR texts[] = {u"ko", u"ba", u"ko", u"ab"};
        const LPCTSTR glosses[] = {u"go", u"eat", u"come", u"be"};
        for (int i = 0; i < 4; ++i) {
            doc.ExpressionTexts.SetAt(i, texts[i]);
            doc.ExpressionGlosses.SetAt(i, glosses[i]);
        }
    };
    auto lists = [&](int count) {
        std::vector<CString> pairs;
        for (int i = 0; i < count; ++i)
            pairs.push_back(doc.ExpressionTexts.GetAt(i) + u"=" + doc.ExpressionGlosses.GetAt(i));
        return pairs;
    };
    CTestScript script;
    fill();
    // TRUE sorts by the texts. The two "ko" entries stand at 0 and 2, and "go" must stay ahead of
    // "come".
    EXPECT_EQ(doc.SortExpressions(TRUE, 4), 1);
    // Equal texts keep their order.
    EXPECT_EQ(lists(4), (std::vector<CString>{u"ab=be", u"ba=eat", u"ko=go", u"ko=come"}));

    fill();
    // A count of 0 succeeds and moves nothing: the first pair is still "ko=go", where a sort of
    // the four would have put "ab=be".
    EXPECT_EQ(doc.SortExpressions(TRUE, 0), 1);
    EXPECT_EQ(lists(1), std::vector<CString>{u"ko=go"});

    fill();
    doc.CurrentSourceTextType = 1;
    script.AnswerMessageBox(IDOK);
    // FALSE asks for the order of the glosses. Source text type 1 does not allow it, so the result
    // is 0, the message appears and the lists stay as filled.
    EXPECT_EQ(doc.SortExpressions(FALSE, 4), 0);
    EXPECT_EQ(script.MessageTexts().back(),
              u"You may sort the expressions by Glosses only when the source text is the English Bible or Enlgish "
              u"Grammar Introduction.");
    EXPECT_EQ(lists(4)[0], u"ko=go");

    doc.CurrentSourceTextType = 4;
    // With type 4 the glosses decide: be, come, eat, go. The two "ko" texts are now apart, each
    // still with its own gloss.
    EXPECT_EQ(doc.SortExpressions(FALSE, 4), 1);
    EXPECT_EQ(lists(4), (std::vector<CString>{u"ab=be", u"ko=come", u"ba=eat", u"ko=go"}));
    // The project's alphabet is in memory again.
    EXPECT_EQ(doc.SortingPrimaryCharacters.GetAt(1), u"a");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
