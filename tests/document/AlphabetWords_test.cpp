/*
 * Checks how the document tests words against the project's alphabet, turns numerals into
 * adjectives of the target lexicon, and reads the marks that say whether a vocabulary row is
 * asked. The fixture gives each test a program folder with copied demo databases and a document
 * with alphabet and lexicons loaded. Tests then set the document's public fields directly to reach
 * special states, and compare both the lists in memory and the stored tables, since a numeral has
 * to arrive in both.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/testing.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Each unit ends in "|" and has its capital form after the slash; the digits have none. The order
// of the units is the sorting order, so the space comes first and numerals sort behind words made
// of letters.
const char16_t* const Alphabet =
    u" /|a/A|b/B|c/C|d/D|e/E|f/F|g/G|h/H|i/I|j/J|k/K|l/L|m/M|n/N|o/O|p/P|q/Q|r/R|s/S|t/T|u/U|v/V|w/W|x/X|y/Y|z/Z|"
    u"0/|1/|2/|3/|4/|5/|6/|7/|8/|9/|";

// Message texts are compared whole, so a change of wording in the document has to be repeated in
// these constants.
const char16_t* const BarMessage =
    u"You cannot use a vertical bar (|) as a character because it has special significance to this program.";
const char16_t* const ApostropheMessage =
    u"You cannot use an apostrophe (') as a character because it has special significance to this program.  If you "
    u"want to use an apostrophe, then use another character such as ` and then use a Find / Replace rule to convert "
    u"the ` to '.";
const char16_t* const NoAlphabetMessage =
    u"Before you can enter any words, you must enter an alphabet.  Please select any syntactic category in Lexicon "
    u"and Ontology, Lexicon.  Then click the Setup button, and then the Alphabetizing Character Sequence button.";

// The demo project "English" with its lexicon, and "Kope", an empty project,
// both with the alphabet above; the demo ontology gives the adjective
// concepts that numerals are mapped from.
class AlphabetWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("English.mdb");
        folder.CopyBuilt("Sample.mdb", "Kope.mdb");
        folder.CopyBuilt("Ontology.mdb");
        UseProject(u"English");
    }
    // The order matters. CurrentLanguage names the database that the sequence is written to, and
    // HasAlphabet must be on before LoadAlphabet, which otherwise loads no units. The "*" becomes
    // the ignored character, and the 0 after it means letters of one code unit.
    void UseProject(LPCTSTR language)
    {
        doc.CurrentLanguage = language;
        doc.HasAlphabet = 1;
        doc.UsesArabicNumerals = 1;
        doc.WriteSortingSequence(Alphabet, u"*", 0, TRUE);
        doc.LoadAlphabet(TRUE);
        doc.LoadSourceLexicons();
        doc.LoadTargetLexicon();
    }
    // Category 3 is the adjectives. Of the fields used here, 0 is the stem, 1 the gloss and 3 the
    // features; index counts from zero.
    CString Adjective(int index, int field) { return doc.GetTargetEntryField(3, index, field); }
    CString StoredGloss(int row)
    {
        // Reads the table and not the lexicon in memory, so a gloss that was never stored is
        // noticed. Row numbers match the lexicon's indexes. The call replaces the document's
        // CurrentRecordset.
        EXPECT_TRUE(doc.OpenDatabase(doc.CurrentLanguage) && doc.OpenTableRecordset(u"Adjectives"));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(u"Glosses").ToString();
    }
    CString StoredMapping(int row)
    {
        // Here the row is the index of the concept, and the text is the position of the adjective
        // it maps to, counted from one.
        EXPECT_TRUE(doc.OpenDatabase(doc.CurrentLanguage) && doc.OpenTableRecordset(u"Adjective_Mappings_English"));
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return doc.CurrentRecordset->GetFieldValue(u"Mappings").ToString();
    }
    CString Homograph(LPCTSTR numeral)
    {
        return u"The adjective '" + CString(numeral) +
               u"' is already in the lexicon.  Are you entering a homograph that has a different set of forms or "
               u"feature values?";
    }

    CTestProgramFolder folder;
    CQM1Doc doc;
};

// The result is -1 for a word that passes, -2 for one refused with a message, and otherwise the
// position of the first character missing from the alphabet.
TEST_F(AlphabetWords, WordsAreCheckedCharacterByCharacterFromTheLeft)
{
    struct Case {
        LPCTSTR word;
        int result;
        LPCTSTR message;  // nullptr: none
    };
    // Separators are left out of the count: in "a-bñ" a is 0, b is 1 and ñ is 2. The scan stops at
    // the first fault, so "añ|" gives 1 without a message, while "a|ñ" reaches the bar first and
    // gives -2.
    const std::vector<Case> cases = {
        {u"", -1, nullptr},
        {u"abc", -1, nullptr},
        {u"Zebra", -1, nullptr},                // capitals
        {u"a b,c-d#e", -1, nullptr},            // separators are never reported
        {u"why? no.", -1, nullptr},
        {u"st*ar", -1, nullptr},                // an ignored character
        {u"42", -1, nullptr},
        {u"a-bñ", 2, nullptr},                  // counted without the hyphen
        {u"x yñz", 2, nullptr},
        {u"añ|", 1, nullptr},                   // the first fault decides
        {u"a|ñ", -2, BarMessage},
        {u"don't", -2, ApostropheMessage},
    };
    for (const Case& c : cases) {
        // A script for each case, so that the texts compared below come from this word alone.
        CTestScript script;
        if (c.message)
            script.AnswerMessageBox(c.message, IDOK);
        EXPECT_EQ(doc.ValidateAlphabetCharacter(c.word), c.result) << CString(c.word).ToUtf8();
        EXPECT_EQ(script.MessageTexts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{})
            << CString(c.word).ToUtf8();
    }

    // Without an alphabet to test against every word passes unseen.
    doc.HasAlphabet = 0;
    // Even the bar and the apostrophe pass while the setting is off, and no answer is queued
    // because no message may come.
    CTestScript script;
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"x|'ñ"), -1);
    // With the setting on but no letters a word is refused; an empty one is not.
    doc.HasAlphabet = 1;
    // Drops the loaded units but leaves the setting on. Of the two calls below just the one with a
    // letter may ask, hence a single answer and a single text.
    doc.SortingUnitCount = 0;
    script.AnswerMessageBox(NoAlphabetMessage, IDOK);
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u""), -1);
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"a"), -2);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{NoAlphabetMessage});
}

// Font type 1 makes two code units one character, and the result still counts code units. "CDEF"
// is the two characters CD and EF, so "EFab" passes, whereas "DE" straddles them and fails at 0.
// In "ab-xycd" the hyphen is skipped, ab takes 0 and 1, and xy fails at 2.
TEST_F(AlphabetWords, TwoUnitCharactersAreTestedTwoUnitsAtATime)
{
    doc.WriteSortingSequence(u"ab/AB|cd/CDEF|", u"", 1, TRUE);
    doc.LoadAlphabet(TRUE);
    ASSERT_EQ(doc.SortingUnicodeFontType, 1);
    CTestScript script;
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"abcdAB"), -1);
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"EFab"), -1);   // the capital form's second character
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"DE"), 0);      // not a character of the capital form
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"ab-xycd"), 2);
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"abc"), 2);     // the last, single code unit
    // Half of a two-unit character may not be the stem strings' separator.
    script.AnswerMessageBox(BarMessage, IDOK);
    EXPECT_EQ(doc.ValidateAlphabetCharacter(u"aba|"), -2);
}

TEST_F(AlphabetWords, ANumeralBecomesAnAdjectiveMappedFromItsConcept)
{
    CTestScript script;
    // The second argument is the index of the concept to map, here the first adjective concept.
    doc.AddNumberToLexicon(u"12", 0);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_EQ(script.DialogsShown().size(), 0u);
    const int count = doc.TargetLexicon.Get(3)->Count;
    // Where "12" went among the demo adjectives, by the alphabet (digits last).
    int index = -1;
    for (int k = 0; k < count; ++k)
        if (Adjective(k, 0) == u"12")
            index = k;
    ASSERT_GE(index, 0);
    EXPECT_EQ(Adjective(index, 1), u"  12");
    EXPECT_EQ(Adjective(index, 3), u"cN");
    EXPECT_EQ(StoredGloss(index), u"  12");
    CString position;
    // Mappings count from one and the lexicon from zero, so an adjective at index 40 is mapped as
    // "41".
    position.Format(u"%d", index + 1);
    EXPECT_EQ(doc.SourceConceptMappings[3].GetAt(0), position);
    EXPECT_EQ(StoredMapping(0), position);
}

// The demo adjectives are deleted from the last to the first, because removing an entry shifts the
// ones behind it and a forward loop would skip some.
TEST_F(AlphabetWords, AKeptNumeralIsOnlyMappedAndNeverRewritten)
{
    // A project of its own words only: the numerals are entries 0 and 1, the
    // positions whose results once collided with "added at 0" and "failed".
    for (int k = doc.TargetLexicon.Get(3)->Count - 1; k >= 0; --k)
        doc.DeleteTargetEntry(3, k);
    ASSERT_EQ(doc.TargetLexicon.Get(3)->Count, 0);
    doc.AddNumberToLexicon(u"1", -1);
    doc.AddNumberToLexicon(u"2", -1);
    // Glosses unlike the "  1" and "  2" that adding gives, so that a rewrite of the kept entries
    // would show.
    doc.SetTargetEntryField(3, 0, 1, u"one");
    doc.SetTargetEntryField(3, 1, 1, u"two");

    CTestScript script;
    // No to the homograph question keeps the entry that is there: the count stays at 2 and the
    // concept is mapped to the old entry.
    script.AnswerMessageBox(Homograph(u"1"), IDNO);
    script.AnswerMessageBox(Homograph(u"2"), IDNO);
    doc.AddNumberToLexicon(u"1", 0);
    doc.AddNumberToLexicon(u"2", 1);
    EXPECT_EQ(doc.TargetLexicon.Get(3)->Count, 2);
    EXPECT_EQ(Adjective(0, 1), u"one");
    EXPECT_EQ(Adjective(1, 1), u"two");
    EXPECT_EQ(StoredGloss(0), u"one");
    // These are positions, which here happen to read like the numerals: entry 0 is mapped as "1"
    // and entry 1 as "2".
    EXPECT_EQ(doc.SourceConceptMappings[3].GetAt(0), u"1");
    EXPECT_EQ(doc.SourceConceptMappings[3].GetAt(1), u"2");
    EXPECT_EQ(StoredMapping(1), u"2");

    // Cancel at the question adds and maps nothing, and is not called a full
    // category.
    script.ClearMessages();
    script.AnswerMessageBox(Homograph(u"1"), IDCANCEL);
    doc.AddNumberToLexicon(u"1", 2);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{Homograph(u"1")});
    // Concept 2 keeps its former mapping, in memory as in the table. A wrong mapping to entry 0
    // would have read "1", which the next check rules out.
    EXPECT_EQ(doc.SourceConceptMappings[3].GetAt(2), StoredMapping(2));
    EXPECT_NE(StoredMapping(2), u"1");
}

TEST_F(AlphabetWords, NumeralsThatCannotBeAddedAreNotMapped)
{
    const CString before = doc.SourceConceptMappings[3].GetAt(0);
    const int count = doc.TargetLexicon.Get(3)->Count;
    CTestScript script;
    // The setting off: nothing at all.
    doc.UsesArabicNumerals = 0;
    doc.AddNumberToLexicon(u"7", 0);
    EXPECT_EQ(doc.TargetLexicon.Get(3)->Count, count);
    EXPECT_TRUE(script.MessageTexts().empty());

    // A full category.
    doc.UsesArabicNumerals = 1;
    // Makes the category look full without adding entries. From here on Count exceeds the entries
    // really present, so the rest of the test reads the mappings and no adjectives.
    doc.TargetLexicon.Get(3)->Count = doc.TargetLexicon.Get(3)->Capacity;
    const CString full = u"You cannot enter any more target adjectives because the adjective array is full.";
    const CString tooMany =
        u"The number '7' could not be added to the target lexicon because there are too many adjectives.";
    // Two messages in this order: the lexicon refuses the entry, then the numeral's own message
    // names the number. The mapping must stay as it was.
    script.AnswerMessageBox(full, IDOK);
    script.AnswerMessageBox(tooMany, IDOK);
    doc.AddNumberToLexicon(u"7", 0);
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{full, tooMany}));
    EXPECT_EQ(doc.SourceConceptMappings[3].GetAt(0), before);
    EXPECT_EQ(StoredMapping(0), before);
}

TEST_F(AlphabetWords, InOtherProjectsThePersonGivesTheNumeralsFeatures)
{
    // Replaces the English project that SetUp loaded. In English a numeral got "cN" without a
    // question; here the features come from the hook.
    UseProject(u"Kope");
    doc.FontName = u"Charis SIL";
    std::vector<CString> calls;
    // Takes the place of the dialog and stores a value the document wouldn't choose itself. It
    // refers to the local list of calls while the document lives on in the fixture, so it must not
    // be called once the test body has ended.
    doc.NewRootFeaturesDialog = [&](CQM1Doc& d, int category, int index, int mode, const CString& stem,
                                    const CString& font) {
        CString call;
        call.Format(u"%d %d %s %s", category, mode, stem.GetString(), font.GetString());
        calls.push_back(call);
        d.SetTargetEntryField(category, index, 3, u"cQ");
    };
    CTestScript script;
    doc.AddNumberToLexicon(u"3", -1);
    // Category 3, mode 1, the stem "3" and the project's font, in one call.
    EXPECT_EQ(calls, std::vector<CString>{u"3 1 3 Charis SIL"});
    const int count = doc.TargetLexicon.Get(3)->Count;
    ASSERT_GT(count, 0);
    int index = -1;
    for (int k = 0; k < count; ++k)
        if (Adjective(k, 0) == u"3")
            index = k;
    ASSERT_GE(index, 0);
    EXPECT_EQ(Adjective(index, 1), u"  3");
    EXPECT_EQ(Adjective(index, 3), u"cQ");
}

// Without a hook of the test's own, the document asks with the stem
// features dialog, whose OK stores the chosen value.
TEST_F(AlphabetWords, TheStemFeaturesDialogGivesANewNumeralItsFeatures)
{
    UseProject(u"Kope");
    // Two values with their letters. The dialog opens with P, the first of them, so the C found at
    // the end can come from nowhere but the choice made below.
    doc.SaveFeature(3, u"Degree", u"Positive/P|Comparative/C|", CString(), CString(), TRUE);
    CTestScript script;
    script.OnDialogOnce<CNewRootFeaturesDlg>([&](CNewRootFeaturesDlg& d) {
        EXPECT_EQ(d.Category, 3);
        EXPECT_EQ(d.Mode, 1);
        CString shown;
        d.StemBox.GetText(shown, 1200);
        EXPECT_EQ(shown, u"4");
        EXPECT_EQ(d.Features, u"P");
        // The cell has to be current before F2 starts editing it. The value goes in while the edit
        // is open, Return completes the edit, and OK then stores the features.
        d.Grid.GetCurrentCell().SetRow(0);
        d.Grid.GetCurrentCell().SetColumn(0);
        CGridDriver person(d.Grid);
        person.Key(Qt::Key_F2);
        d.Grid.GetCurrentCell().SetEditValue(CDatatblValue(u"Comparative"));
        person.Key(Qt::Key_Return);
        CTestScript::Click(d, IDOK);
    });
    doc.AddNumberToLexicon(u"4", -1);
    int index = -1;
    for (int k = 0; k < doc.TargetLexicon.Get(3)->Count; ++k)
        if (Adjective(k, 0) == u"4")
            index = k;
    ASSERT_GE(index, 0);
    EXPECT_EQ(Adjective(index, 3), u"C");
    EXPECT_TRUE(doc.OpenDatabase(u"Kope") && doc.OpenTableRecordset(u"Adjectives"));
    doc.CurrentRecordset->SetAbsolutePosition(index);
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Features").ToString(), u"C");
}

TEST_F(AlphabetWords, QuizMarksTellWhetherARowIsAskedInADirection)
{
    ASSERT_TRUE(doc.OpenDatabase(u"English") && doc.OpenTableRecordset(u"Nouns"));
    const int rows = static_cast<int>(doc.CurrentRecordset->GetRecordCount());
    // The cases below use rows 0 and 1 as existing rows.
    ASSERT_GE(rows, 2);
    // Clears mark 6 of row 1 in table 0 and nothing else: the cases expect mark 1 of that row and
    // mark 6 of row 0 to read as asked still.
    doc.SetVocabularyQuizzerEntry(0, 1, 6, 0);
    doc.WriteVocabularyQuizzerRecord(-1, u"nyumba", u"house");

    struct Case {
        int table, row, kind, result;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 1, 6, 0}, {0, 0, 6, 1}, {0, 0, 4, 1},
        {0, rows, 1, 0},  // one past the last row
        {0, -1, 1, 0},    {9, 0, 1, 0},  {0, 0, 0, 0},  // not a table or not a mark
        {16, 0, 1, 1},    {16, 1, 1, 0},
    };
    CTestScript script;
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetVocabularyQuizzerWords(c.table, c.row, c.kind), c.result)
            << c.table << " " << c.row << " " << c.kind;

    // A mark column that holds no yes/no value counts as asked.
    folder.Write("database \"Old.mdb\"\ntable Nouns\n  ID Counter\n  Roots Text(50)\n"
                 "  VocabularyQuizzerAudio Text(5)\n  row Roots=\"mti\"\n");
    // The mark column is Text in this database and the row gives it no value, so it reads as Null.
    doc.CurrentLanguage = u"Old";
    EXPECT_EQ(doc.GetVocabularyQuizzerWords(0, 0, 4), 1);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
