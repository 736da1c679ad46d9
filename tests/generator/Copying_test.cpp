/*
 * Checks how the generator copies words, phrases and feature values within a verse, as an output
 * structure asks for. A test lays out the verse, the structure's entries and, where needed, the
 * verse positions found for its elements, then calls CopyPhrase or CopyFeatureValues directly.
 * Results are read back from the parallel per-word arrays of doc, the position lists of engine,
 * and the messages that window and script record.
 */
#include <gtest/gtest.h>

#include "tests/generator/OutputFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class Copying : public OutputTest {
protected:
    void SetUp() override
    {
        // The project goes into the folder first, so it is already there when the base set-up
        // runs.
        folder.Write(OutputFeaturesProject());
        OutputTest::SetUp();
    }
    CTestProgramFolder folder;
};

TEST_F(Copying, ACopiedPhraseKeepsItsTargetWordsAndPositionsFollowTheCopy)
{
    Verse({{u"{"}, {u"a", u"V-10PS", u"ay"}, {u"("}, {u"b", u"N-100S", u"bee"}, {u")"}, {u"}"}});
    // The digit in Copy2 picks found list 2. Its position 2 holds a "(", so the copy takes the
    // whole phrase up to the matching ")" at 4.
    Entries({{u"{"}, {u"a"}, {u"Copy2", u"", u"-1", 1}});
    Found({u"0,", u"1,", u"2,", u"5"});
    engine.OutputInsertedLocations[0] = u"0,1,";
    // Three tokens go in at position 1, so stored positions from 1 on rise by 3: 1 becomes 4 and 2
    // becomes 5, while 0 stays. Lists left unshifted would point at the wrong words.
    engine.CopyPhrase(2, 1, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( b ) a ( b ) }"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"bee"));
    EXPECT_EQ(History(2), CString(u"inserted by") + label);
    EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"4,"));
    EXPECT_EQ(engine.FoundInputConstituents[2], CString(u"5,"));
    EXPECT_EQ(engine.OutputInsertedLocations[0], CString(u"0,4,"));
}

TEST_F(Copying, CopiedWordsStandInTheirOrderAndACodeOfMinusTwoEmptiesThem)
{
    Verse({{u"{"}, {u"a", u"V-1APS", u"ay"}, {u"b", u"V-1APS", u"bee"}, {u"}"}});
    Entries({{u"{"}, {u"Copy1", u"", u"-2", 1}});
    // One element may hold several positions: the words at 1 and 2 are copied to 3 and 4.
    Found({u"0,", u"1,2,"});
    engine.CopyPhrase(1, 3, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a b --- --- }"));
    for (int q : {3, 4}) {
        EXPECT_EQ(doc.TranslationTargetWords[q], CString());
        EXPECT_EQ(doc.TranslationTargetGlosses[q], CString(u"???"));
    }
}

TEST_F(Copying, ACopiedNounGivenItsOwnWordRefersToNoParticipantWhateverTheNounsAbbreviation)
{
    doc.AllocateTargetLexicon();
    CTargetLexicon::Category& nouns = *doc.TargetLexicon.Get(1);
    nouns.Roots[0] = u"vitabu";
    nouns.Glosses[0] = u"books";
    nouns.EntryID[0] = u"5";
    nouns.Count = 1;
    // The participant digit is at index 4 in N-1A3S but at index 5 in Nn-1A3S, so an offset fixed
    // for a one-letter abbreviation would fail the second pass.
    for (const char16_t* noun : {u"N", u"Nn"}) {
        SCOPED_TRACE(CString(noun).ToUtf8());
        doc.SyntacticNameTable.SetAt(0, u"1;Object;O;Noun;" + CString(noun) + u";");
        const CString label = CString(noun) + u"-1A3S";
        Verse({{u"{", u"C-"}, {u"(", u"NP-"}, {u"book", label, u"kitabu"}, {u")"}, {u"}"}});
        // The entry after Copy1 supplies the word inside the copied phrase. Its 0 matches the
        // index of the only noun entered above, not that noun's EntryID of 5.
        Entries({{u"{"}, {u"Copy1", u"", u"-1", 1}, {u"CopyPhrase2", u"N-", u"0", 1}});
        Found({u"0,", u"1,", u"2,", u"3,", u"4"});
        // The local label holds the word's features and hides the fixture's member, hence this->.
        engine.CopyPhrase(1, 4, this->label);
        EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( book ) ( --- ) }"));
        EXPECT_EQ(doc.TranslationTargetWords[5], CString(u"vitabu"));
        EXPECT_EQ(doc.TranslationFeatures[5], CString(noun) + u"-1A0S");
        // The word copied from keeps its participant.
        EXPECT_EQ(doc.TranslationFeatures[2], label);
    }
}

TEST_F(Copying, NothingToCopyCopiesNothing)
{
    Verse({{u"{"}, {u"a"}, {u"}"}});
    Entries({{u"{"}, {u"Copy1", u"", u"-1", 1}, {u"CopyPhrase0", u"", u"-1", 1}});
    Found({u"0,", u""});
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    engine.CopyPhrase(1, 1, label);
    engine.CopyPhrase(2, 1, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a }"));
    const std::vector<CString> expected = {u"The word that was to be copied was tagged as Optional and it was not "
                                           u"found.  Therefore it won't be copied."};
    // Two calls leave a single message: the second entry, CopyPhrase0, copies nothing and says
    // nothing.
    EXPECT_EQ(window.Messages(), expected);
}

TEST_F(Copying, ACopyAtTheVersesStartOrBeyondItsRoomIsSafe)
{
    Verse({{u"a", u"V-1APS", u"ay"}, {u"b"}});
    Entries({{u"Copy0", u"", u"-2", 1}});
    Found({u"1,"});
    // The insertion lies before its own source, which moves from 1 to 2 while it is being copied.
    engine.CopyPhrase(0, 0, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"--- a b"));

    Verse({});
    // One slot stays free, but the phrase from 1 to 3 needs three. The copy is refused whole, with
    // one message box and the word count unchanged.
    for (int i = 0; i < CQM1Doc::MaxVerseTokens - 1; ++i)
        doc.TranslationSourceWords[i] = i == 1 ? u"(" : i == 3 ? u")" : u"w";
    engine.WordCount = CQM1Doc::MaxVerseTokens - 1;
    Found({u"1,"});
    script.AnswerMessageBox(IDOK);
    engine.CopyPhrase(0, 5, label);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens - 1);
    EXPECT_EQ(script.MessageTexts().size(), 1u);
}

TEST_F(Copying, FeatureValuesAreCopiedByNameIntoTheTargetWords)
{
    struct Case {
        const char16_t* pattern;
        const char16_t* target;  // the adjective's label afterwards
    };
    // The verb's Aspect letter ("D") stands at the same place as the
    // adjective's Aspect; with "->" the name decides.
    const Case cases[] = {
        {u"1|Aspect", u"Adj-1AXD"},
        {u"1|Tense->Aspect", u"Adj-1AXP"},
        {u"1|Mood", u"Adj-1AXS"},          // a feature the verb lacks copies nothing
        {u"1|Aspect,Tense", u"Adj-1APD"},  // Tense lands where Degree sits
    };
    for (const Case& c : cases) {
        Verse({{u"{"}, {u"go", u"V-1APD"}, {u"big", u"Adj-1AXS"}, {u"}"}});
        Entries({{u"{"}, {u"go"}, {u"big", u"", u"-1", 0, -1, c.pattern}});
        Found({u"0,", u"1,", u"2,"});
        // The second argument is the verse position copied from, the third the list of positions
        // written to.
        engine.CopyFeatureValues(2, 1, u"2,", label);
        EXPECT_EQ(doc.TranslationFeatures[2], CString(c.target)) << CString(c.pattern).ToUtf8();
    }
    // A noun's letters stand one further right (after its List pointer).
    Verse({{u"{"}, {u"man", u"N-1A3P"}, {u"go", u"V-1ARS"}, {u"}"}});
    // Number is the fourth letter after the hyphen in N-1A3P and Tense the third in V-1ARS, so P
    // replaces R.
    Entries({{u"{"}, {u"man"}, {u"go", u"", u"-1", 0, -1, u"1|Number->Tense"}});
    engine.CopyFeatureValues(2, 1, u"2,", label);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1APS"));
    EXPECT_EQ(History(2), CString(u"features changed from@V-1ARS to V-1APS by ") + label);
    // The same value again writes no history.
    engine.CopyFeatureValues(2, 1, u"2,", label);
    EXPECT_EQ(History(2), CString(u"features changed from@V-1ARS to V-1APS by ") + label);
}

TEST_F(Copying, ATargetFeatureTheWordLacksIsReportedNotWrittenElsewhere)
{
    Verse({{u"{"}, {u"go", u"V-1APD"}, {u"big", u"Adj-1AXS"}, {u"}"}});
    Entries({{u"{"}, {u"go"}, {u"big", u"", u"-1", 0, -1, u"1|Tense->Mood"}});
    script.AnswerMessageBox(IDOK);
    // Unlike a feature the source word lacks, which simply copies nothing, a named target feature
    // that is missing raises a message box.
    engine.CopyFeatureValues(2, 1, u"2,", label);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"Adj-1AXS"));
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0],
              CString(u"The output structure copies the value of the feature 'Tense' into the feature 'Mood', but the "
                      u"word 'big' has no feature of that name.  The value was not copied."));
}

TEST_F(Copying, TwoGroupsCopyFromTwoElementsAndAMissingSourceEndsTheCopying)
{
    Verse({{u"{"}, {u"man", u"N-1A3P"}, {u"go", u"V-1ARD"}, {u"big", u"Adj-1AXS"}, {u"}"}});
    // Groups are split by "^", and each starts with its source element. Element 2 gives Aspect D
    // and element 1 gives Number P for Degree, turning Adj-1AXS into Adj-1APD.
    Entries({{u"{"}, {u"man"}, {u"go"}, {u"big", u"", u"-1", 0, -1, u"2|Aspect^1|Number->Degree"}});
    Found({u"0,", u"1,", u"2,", u"3,"});
    engine.CopyFeatureValues(3, 2, u"3,", label);
    EXPECT_EQ(doc.TranslationFeatures[3], CString(u"Adj-1APD"));

    Verse({{u"{"}, {u"go", u"V-1ARD"}, {u"big", u"Adj-1AXS"}, {u"}"}});
    Entries({{u"{"}, {u"go"}, {u"big", u"", u"-1", 0, -1, u"1|Aspect"}});
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    // A source position of -1 means the element was not found, so the label stays as it was.
    engine.CopyFeatureValues(2, -1, u"2,", label);
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"Adj-1AXS"));
    const std::vector<CString> expected = {u"The word that these features were to be copied from was tagged as "
                                           u"Optional and it was not found.  Therefore these features won't be copied."};
    EXPECT_EQ(window.Messages(), expected);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
