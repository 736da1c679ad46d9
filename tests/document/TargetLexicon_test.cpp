/*
 * Checks how CQM1Doc sizes the lists of the target lexicon, loads the category tables into them
 * and writes single fields back to row and memory. Most tests add rows straight to a copy of the
 * sample project, load a category and then compare lists, table and messages, since a direct
 * change of a table does not reach the lists until the next load. A load packs the stem, its deep
 * form and its further forms into one text, and field numbers pick the parts out of it. The last
 * tests load the demo project as a whole and one that cannot be opened.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/RefusedWrites.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using Fields = std::vector<std::pair<LPCTSTR, COleVariant>>;

// The project "English" is a copy of the reference database.
class TargetLexicon : public ::testing::Test {
protected:
    // The document is a member and already exists at this point, but the project is opened only by
    // the helpers and loads that follow the copy.
    void SetUp() override { folder.CopyBuilt("Sample.mdb", "English.mdb"); }

    // Appends one row to a table of the project and leaves the lists in memory as they are.
    // Columns not named in `fields` are left unset, which some tests rely on for their nulls.
    void AddRow(LPCTSTR table, const Fields& fields)
    {
        ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->AddNew();
        for (const auto& [name, value] : fields)
            doc.CurrentRecordset->SetFieldValue(name, value);
        doc.CurrentRecordset->Update();
    }
    // Names the forms of a category in the order given. Their number settles how many slots a
    // loaded stem text and a reference text have, so this must come before the load.
    void AddForms(int category, std::vector<LPCTSTR> names)
    {
        for (LPCTSTR name : names)
            AddRow(u"LexicalFormNames", {{u"SyntacticCategory", COleVariant(short(category))},
                                         {u"FormName", COleVariant(name)}});
    }
    // A field of a row of a table of the project; "null" when it holds none.
    CString Field(LPCTSTR table, int row, LPCTSTR field)
    {
        // Opens the table for each read, so the answer is what is stored and not what the lists in
        // memory hold.
        EXPECT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(table));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        COleVariant v = doc.CurrentRecordset->GetFieldValue(field);
        return v.IsText() ? v.bstrVal : CString(u"null");
    }

    // The folder is declared before the document, so it outlives it and the databases are still in
    // place when the document is destroyed.
    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST(TargetLexiconAllocation, EveryListHasItsCapacityAndNoEntries)
{
    CQM1Doc doc;
    // In category order, from 1 to 8, hence the index c - 1 below.
    const int capacities[] = {5000, 2000, 1000, 1000, 500, 200, 100, 100};
    for (int c = 1; c <= 8; ++c) {
        const CTargetLexicon::Category& lists = *doc.TargetLexicon.Get(c);
        EXPECT_EQ(lists.Count, 0);
        EXPECT_EQ(lists.Capacity, capacities[c - 1]);
        for (const CStringArray* list : lists.Lists()) {
            // The size is asserted before the last slot is read, as a shorter list would make that
            // read run past its end.
            ASSERT_EQ(list->GetSize(), capacities[c - 1]);
            EXPECT_TRUE(list->GetAt(capacities[c - 1] - 1).IsEmpty());
        }
    }
    // Categories count from 1 to 8, and a number on either side gives a null pointer, so callers
    // must check before they use it.
    EXPECT_EQ(doc.TargetLexicon.Get(0), nullptr);
    EXPECT_EQ(doc.TargetLexicon.Get(9), nullptr);
    EXPECT_EQ(doc.TargetLexicon.UserDefinedCategoryList.GetSize(), 500);
    for (const CStringArray& list : doc.SortWorkLists)
        EXPECT_EQ(list.GetSize(), 5000);
    EXPECT_EQ(doc.SortOldPositions.size(), 5000u);
    EXPECT_EQ(doc.ExpressionTexts.GetSize(), 5000);
    EXPECT_EQ(doc.ExpressionGlosses.GetSize(), 5000);
    EXPECT_EQ(doc.SortingPrimaryCharacters.GetSize(), 2000);
    EXPECT_EQ(doc.CharacterValueCapitals.GetSize(), 2000);
}

TEST(TargetLexiconAllocation, AListThatCannotBeSizedIsNamedAndTheRestAreSized)
{
    CTestScript script;
    // One answer for each of the two lists that are made to fail below.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    std::vector<CString> asked;
    // The hook is static and is asked while the document is being constructed, so it must be set
    // before that. It gets the message of each list and returns true for those that are to fail;
    // `asked` also collects the messages of the lists that succeed.
    CQM1Doc::TargetAllocationFails = [&](const CString& message) {
        asked.push_back(message);
        return message == u"Memory exception for target Noun array." ||
               message == u"Memory exception for target Particle Features array.";
    };
    CQM1Doc doc;
    // Cleared at once, because it would otherwise act on every document constructed later in this
    // process.
    CQM1Doc::TargetAllocationFails = nullptr;
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Memory exception for target Noun array.",
                                                           u"Memory exception for target Particle Features array."}));
    // A failed list is left with no slots while the other lists of the same category get their
    // full size, so code that uses them cannot take one list's size for another's.
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots.GetSize(), 0);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Glosses.GetSize(), 5000);
    EXPECT_EQ(doc.TargetLexicon.Get(8)->Features.GetSize(), 0);
    EXPECT_EQ(doc.ExpressionGlosses.GetSize(), 5000);
    // An entry of a list without slots is neither read nor written.
    EXPECT_EQ(doc.GetTargetEntryField(1, 0, 1), CString());
    // The messages that break the pattern.
    for (LPCTSTR m : {u"Memory exception for target Adverb Glosses array.", u"Memory exception for target Noun Feature array.",
                      u"Memory exception for target Adverb Glosses Font array.",
                      u"Memory exception for target Conunction Sample Sentences array.",
                      u"Memory exception for target Verb Semantic Domain array.",
                      u"Memory exception for target user defined categories array.",
                      u"Memory exception for the vocabulary quizzer gloss sorting array.",
                      u"Memory exception for capital characters array."})
        EXPECT_NE(std::find(asked.begin(), asked.end(), CString(m)), asked.end()) << CString(m).ToUtf8();
}

TEST_F(TargetLexicon, LoadingBuildsStemStringsWithDeepFormAndForms)
{
    // Three forms give a stem text five closed slots: the stem, the deep form and one for each
    // form. "ba" with the deep form "bad" therefore loads as "ba|bad||||".
    AddForms(2, {u"Past", u"Present", u"Future"});
    AddRow(u"Verbs", {{u"Roots", COleVariant(u"ba")}, {u"DeepForms", COleVariant(u"bad")},
                      {u"Glosses", COleVariant(u" ")}, {u"EntryID", COleVariant(u"7")},
                      {u"Constituents", COleVariant(u"up [to]")}});
    // A stem of one blank is a stem and not an empty one, so it loads without the message about
    // empty stems.
    AddRow(u"Verbs", {{u"Roots", COleVariant(u" ")}, {u"EntryID", COleVariant(u"12")}, {u"Comments", COleVariant(u"c")}});
    AddRow(u"Verbs", {{u"Roots", COleVariant(u"da")}, {u"EntryID", COleVariant(u"x9")}});
    CTestScript script;
    doc.TargetLexicon.Get(2)->Count = doc.LoadTargetCategory(2);
    EXPECT_TRUE(script.MessageTexts().empty());
    const CTargetLexicon::Category& verbs = *doc.TargetLexicon.Get(2);
    EXPECT_EQ(verbs.Count, 3);
    // Of the IDs "7", "12" and "x9" the highest is 12; the one that is not a number is not
    // counted, yet it can still be looked up below.
    EXPECT_EQ(verbs.HighestEntryID, 12);
    EXPECT_EQ(verbs.Roots.GetAt(0), u"ba|bad||||");
    EXPECT_EQ(verbs.Roots.GetAt(1), u" |||||");
    EXPECT_EQ(doc.GetTargetEntryField(2, 0, 1), u"");  // one blank reads as empty
    // The stem field gives the blank back, unlike the gloss above.
    EXPECT_EQ(doc.GetTargetEntryField(2, 1, 0), u" ");
    EXPECT_EQ(doc.GetTargetEntryField(2, 1, 2), u"c");
    // Field 9 comes from the list of deep forms and field 10 from the slot in the stem text. They
    // agree after a load but can differ after a write.
    EXPECT_EQ(doc.GetTargetEntryField(2, 0, 9), u"bad");
    EXPECT_EQ(doc.GetTargetEntryField(2, 0, 10), u"bad");
    EXPECT_EQ(doc.GetTargetEntryField(2, 0, 11), u"");
    EXPECT_EQ(doc.GetTargetEntryField(2, 0, 15), u"");
    // An index below 0 or at the capacity reads as empty text.
    EXPECT_EQ(doc.GetTargetEntryField(2, -1, 0), u"");
    EXPECT_EQ(doc.GetTargetEntryField(2, 5000, 0), u"");
    // The constituents follow the stem, without the part in brackets: "up [to]" adds "up " to "ba
    // ".
    EXPECT_EQ(doc.GetTargetStemByID(2, u"7"), u"ba up ");
    EXPECT_EQ(doc.GetTargetStemByID(2, u"x9"), u"da");
    // IDs are compared as text, so "07" does not find "7", and an empty ID finds nothing.
    EXPECT_EQ(doc.GetTargetStemByID(2, u"07"), u"");
    EXPECT_EQ(doc.GetTargetStemByID(2, u""), u"");
    // A category without rows.
    EXPECT_EQ(doc.LoadTargetCategory(1), 0);
    EXPECT_EQ(doc.TargetLexicon.Get(1)->HighestEntryID, 0);
}

TEST_F(TargetLexicon, FieldsOfStemStringsAndOfTheUserDefinedList)
{
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    // Set in memory only, without a load, so that texts can be tried which a load would not build,
    // such as one without bars.
    nouns.Roots.SetAt(0, u"ka|deep|f1|f2|");
    nouns.Roots.SetAt(1, u"plain");
    nouns.Roots.SetAt(2, u"ka|deep|tail");
    nouns.Count = 3;
    doc.TargetLexicon.UserDefinedCategoryList.SetAt(4, u"word gloss");
    // Field 0 is the part before the first bar, 10 the deep form, and 11 onwards the further
    // forms. A form counts only if a bar closes it, so "tail" at the end of "ka|deep|tail" is not
    // found as field 11. Category 106 reads the user-defined list, which has field 0 only and ends
    // at index 499.
    const struct {
        int category, index, field;
        LPCTSTR expected;
    } cases[] = {
        {1, 0, 0, u"ka"}, {1, 0, 10, u"deep"}, {1, 0, 11, u"f1"}, {1, 0, 12, u"f2"}, {1, 0, 13, u""},
        {1, 1, 0, u"plain"}, {1, 1, 10, u""}, {1, 2, 11, u""}, {1, 0, -1, u""},
        {106, 4, 0, u"word gloss"}, {106, 4, 1, u""}, {106, 500, 0, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.GetTargetEntryField(c.category, c.index, c.field), c.expected)
            << c.category << "/" << c.index << "/" << c.field;
}

TEST_F(TargetLexicon, AnEmptyStemIsReportedWithItsRowAndLoadingGoesOn)
{
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"a")}});
    // This row has a gloss but a null stem.
    AddRow(u"Nouns", {{u"Glosses", COleVariant(u"lost")}});
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // The row without a stem is counted and kept, so that list positions still match table rows.
    // The message counts rows from 1 and names index 1 as row 2.
    EXPECT_EQ(doc.LoadTargetCategory(1), 2);
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"Attention: Somehow an empty stem was added to your nouns.  Please delete this empty "
                                   u"stem by going to the lexicon, selecting nouns, scrolling to row 2, and deleting the "
                                   u"stem.  Please make a note of this."});
    // No form names are set for nouns here, so the text has just the closed slots of stem and deep
    // form.
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots.GetAt(1), u"||");
    EXPECT_EQ(doc.GetTargetEntryField(1, 1, 1), u"lost");
}

TEST_F(TargetLexicon, ATableLongerThanTheCapacityLoadsTheCapacity)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Pronouns"));
    // One row more than the 100 the category holds. Each stem is one character longer than the one
    // before, so its length tells which row was loaded: index 99 must have 100 characters.
    for (int i = 0; i < 101; ++i) {
        doc.CurrentRecordset->AddNew();
        doc.CurrentRecordset->SetFieldValue(u"Roots", COleVariant(CString(u'p', i + 1)));
        doc.CurrentRecordset->Update();
    }
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.LoadTargetCategory(7), 100);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"The phrasals of this project number 101, but the lexicon "
                                                          u"holds 100 of them.  Only the first 100 are loaded."});
    EXPECT_EQ(doc.GetTargetEntryField(7, 99, 0), CString(u'p', 100));
}

TEST_F(TargetLexicon, WritingOneFieldReachesTheRowAndTheListsThatHoldIt)
{
    // Two rows, so that a write that lands in the wrong one is noticed.
    for (LPCTSTR stem : {u"a", u"b"})
        AddRow(u"Adjectives", {{u"Roots", COleVariant(stem)}, {u"DeepForms", COleVariant(u"old")}});
    doc.TargetLexicon.Get(3)->Count = doc.LoadTargetCategory(3);
    // The numbers for writing are not those for reading: EntryID is written as kind 4 but read as
    // field 5. Kinds with -1 have no list in memory and are checked in the table alone.
    const struct {
        int kind;
        LPCTSTR column;
        int readField;  // -1: the table only
    } kinds[] = {
        {1, u"Glosses", 1},      {2, u"Comments", 2},        {3, u"Features", 3},
        {4, u"EntryID", 5},      {5, u"GlossFonts", 6},      {6, u"CommentFonts", 7},
        {7, u"SemanticDomains", 8}, {8, u"DeepForms", 9},    {9, u"AudioFileTargetText", -1},
        {10, u"AudioFileEnglishText", -1}, {12, u"UserDefinedFields", -1}, {13, u"RelatedLanguageStems", -1},
        {14, u"FormReferences", -1}, {15, u"Spare 4", -1},   {17, u"Spare 5", -1},
    };
    for (const auto& k : kinds) {
        CString value;
        value.Format(u"value %d", k.kind);
        doc.SetTargetEntryField(3, 1, k.kind, value);
        EXPECT_EQ(Field(u"Adjectives", 1, k.column), value) << k.kind;
        // The first row must stay as it was added: its deep form is "old", and the columns it was
        // not given are null.
        EXPECT_EQ(Field(u"Adjectives", 0, k.column), k.kind == 8 ? CString(u"old") : CString(u"null")) << k.kind;
        if (k.readField >= 0) {
            EXPECT_EQ(doc.GetTargetEntryField(3, 1, k.readField), value) << k.kind;
        }
    }
    // Kind 16 writes to the same column as kind 15. The first row is used, so that the value
    // written above in the second one cannot make the check pass.
    doc.SetTargetEntryField(3, 0, 16, u"sixteen");
    EXPECT_EQ(Field(u"Adjectives", 0, u"Spare 4"), u"sixteen");
    doc.SetTargetEntryField(3, 0, 11, u"sample");
    EXPECT_EQ(doc.TargetLexicon.Get(3)->SampleSentences.GetAt(0), u"sample");
    EXPECT_EQ(Field(u"Adjectives", 0, u"SampleSentences"), u"sample");
    // The deep form of the stem string stays as loaded.
    EXPECT_EQ(doc.GetTargetEntryField(3, 1, 10), u"old");
    // Writing the deep form changes its own list, read as field 9, but not the slot in the stem
    // text, read as field 10.
    EXPECT_EQ(doc.GetTargetEntryField(3, 1, 9), u"value 8");
}

TEST_F(TargetLexicon, AWriteWithoutItsRowOrSlotChangesNoOtherRow)
{
    AddRow(u"Particles", {{u"Roots", COleVariant(u"a")}});
    doc.TargetLexicon.Get(8)->Count = doc.LoadTargetCategory(8);
    // No answer is queued yet, as the first write must pass without a message.
    CTestScript script;
    // One past the last row: the memory slot only.
    doc.SetTargetEntryField(8, 1, 1, u"gloss");
    EXPECT_EQ(doc.GetTargetEntryField(8, 1, 1), u"gloss");
    EXPECT_EQ(Field(u"Particles", 0, u"Glosses"), u"null");
    EXPECT_TRUE(script.MessageTexts().empty());
    // Past the capacity: refused and said.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    // Valid indexes run from 0 to 99. The messages count from 1, so index 100 is told as entry 101
    // and index -1 as entry 0.
    doc.SetTargetEntryField(8, 100, 1, u"gloss");
    doc.SetTargetEntryField(8, -1, 1, u"gloss");
    EXPECT_EQ(script.MessageTexts(),
              (std::vector<CString>{u"There is no entry 101 among the particles: the lexicon holds 100 of them.  Nothing "
                                    u"was written.",
                                    u"There is no entry 0 among the particles: the lexicon holds 100 of them.  Nothing "
                                    u"was written."}));
    EXPECT_EQ(Field(u"Particles", 0, u"Glosses"), u"null");
}

// The row first, then memory: a write the engine refuses, or a text beyond
// the stored limit, leaves the entry in memory as the table holds it.
TEST_F(TargetLexicon, AFieldTheRowDoesNotTakeStaysAsItWasInMemoryToo)
{
    for (LPCTSTR stem : {u"a", u"b"})
        AddRow(u"Adjectives", {{u"Roots", COleVariant(stem)}, {u"Glosses", COleVariant(u"old")}});
    doc.TargetLexicon.Get(3)->Count = doc.LoadTargetCategory(3);
    CTestScript script;
    script.AnswerMessageBox(IDOK);
    // One character over the limit of 499,999.
    doc.SetTargetEntryField(3, 1, 1, CString(u'g', 500000));
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"The text is too long to be saved: a text can hold at most 499,999 characters."});
    ASSERT_TRUE(doc.OpenDatabase(u"English"));
    // The refusal is set up only now, after the rows were added and loaded.
    RefuseChanges(*doc.CurrentDatabase, u"Adjectives");
    // The message about the long text is dropped, so that the count below covers the refused write
    // alone.
    script.ClearMessages();
    script.AnswerMessageBox(IDOK);
    doc.SetTargetEntryField(3, 1, 1, u"new");
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    // Only the start is compared, because the engine's own wording follows it.
    EXPECT_EQ(script.MessageTexts()[0].Find(u"Couldn't update the record--Exception: "), 0);
    EXPECT_EQ(doc.GetTargetEntryField(3, 1, 1), u"old");
    EXPECT_EQ(Field(u"Adjectives", 1, u"Glosses"), u"old");
}

TEST_F(TargetLexicon, AVerseIsRecordedOnceInTheSlotOfItsForm)
{
    AddForms(1, {u"Plural", u"Dual", u"Paucal"});
    AddRow(u"Nouns", {{u"Roots", COleVariant(u"a")}});
    // This becomes the first number of every reference recorded below.
    doc.CurrentSourceTextType = 4;
    doc.AddReferenceToForm(1, 0, u"Dual", 43, 3, 16);
    // Each slot is closed by "|": the first is the stem's and the forms begin at the third.
    // "Dual", the second form, has the fourth slot, so three bars stand before its reference and
    // the empty slot of "Paucal" follows.
    EXPECT_EQ(Field(u"Nouns", 0, u"FormReferences"), u"|||4,43,3,16^||");
    // The same verse for the same form is not added again, but the same verse for "Plural" is,
    // since each slot is looked at by itself. A new verse goes to the end of its slot.
    doc.AddReferenceToForm(1, 0, u"Dual", 43, 3, 16);
    doc.AddReferenceToForm(1, 0, u"Plural", 43, 3, 16);
    doc.AddReferenceToForm(1, 0, u"Dual", 8, 1, 2);
    EXPECT_EQ(Field(u"Nouns", 0, u"FormReferences"), u"||4,43,3,16^|4,43,3,16^4,8,1,2^||");
    // Without citation forms the stem's references share the citation form's slot.
    doc.AddReferenceToForm(1, 0, u"Stem", 1, 1, 1);
    doc.AddReferenceToForm(1, 0, u"Citation Form", 1, 1, 2);
    EXPECT_EQ(Field(u"Nouns", 0, u"FormReferences"), u"4,1,1,1^4,1,1,2^||4,43,3,16^|4,43,3,16^4,8,1,2^||");
    // An index of -1 changes nothing, which the unchanged row shows.
    doc.AddReferenceToForm(1, -1, u"Stem", 1, 1, 3);
    EXPECT_EQ(Field(u"Nouns", 0, u"FormReferences"), u"4,1,1,1^4,1,1,2^||4,43,3,16^|4,43,3,16^4,8,1,2^||");
}

TEST(TargetLexiconDemo, TheEnglishProjectLoadsItsLexicon)
{
    CTestProgramFolder folder;
    for (const char* db : {"English.mdb", "Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(db);
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    CTestScript script;
    doc.LoadTargetLexicon();
    EXPECT_TRUE(script.MessageTexts().empty());
    // The number of rows of each category in the demo project, in category order; a change to the
    // demo data has to be repeated here.
    const int counts[] = {20, 11, 6, 4, 5, 4, 5, 4};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(doc.TargetLexicon.Get(c)->Count, counts[c - 1]) << c;
    EXPECT_EQ(doc.TargetLexicon.Get(1)->HighestEntryID, 20);
    // A noun has its deep form and one form, a verb two.
    EXPECT_EQ(doc.GetTargetEntryField(1, 15, 0), u"Ruth");
    // One form gives three closed slots, "Ruth|||", and the two forms of the verbs give four,
    // "go||||".
    EXPECT_EQ(doc.TargetLexicon.Get(1)->Roots.GetAt(15), u"Ruth|||");
    EXPECT_EQ(doc.TargetLexicon.Get(2)->Roots.GetAt(2), u"go||||");
    // Field 3 holds one code character for each feature, and the first of them is the code for
    // Gender.
    EXPECT_EQ(doc.GetFeatureValueNameByName(1, u"Gender", doc.GetTargetEntryField(1, 15, 3)[0], TRUE, u""),
              u"Feminine");
    EXPECT_EQ(doc.GetLexicalFormName(2, 2, u""), u"Third Singular");
    // The entries stand in the order of the alphabet.
    doc.HasAlphabet = 0;
    doc.LoadAlphabet(FALSE);
    // Neighbouring stems are compared. A result below 1 also allows equal ones, as homographs may
    // stand side by side.
    for (int c = 1; c <= 8; ++c)
        for (int i = 1; i < doc.TargetLexicon.Get(c)->Count; ++i)
            EXPECT_LT(doc.CompareStems(doc.GetTargetEntryField(c, i - 1, 0), doc.GetTargetEntryField(c, i, 0), FALSE), 1)
                << c << "/" << i;
}

TEST(TargetLexiconDemo, AProjectThatDoesNotOpenIsToldOnce)
{
    CTestProgramFolder folder;
    for (const char* db : {"Ontology.mdb", "Sample.mdb"})
        folder.CopyBuilt(db);
    // An empty file is made under the project's name, so the project is found but cannot be opened
    // as a database.
    std::fclose(std::fopen((folder.Path() + u"/English.mdb").ToUtf8().c_str(), "w"));
    CQM1Doc doc;
    doc.CurrentLanguage = u"English";
    CTestScript script;
    // One answer for one message: the load gives up after the first failure instead of telling it
    // again for each of the eight categories.
    script.AnswerMessageBox(IDOK);
    doc.LoadTargetLexicon();
    EXPECT_EQ(script.MessageTexts(),
              std::vector<CString>{u"Couldn't open database--Exception: file is not a database (English.mdb)"});
    // All counts stay 0, so the lexicon can still be asked for entries and holds none.
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(doc.TargetLexicon.Get(c)->Count, 0) << c;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
