/*
 * Tests two passes that walk a whole verse without output entries. DeleteWordsModifyingPro strips
 * a noun phrase down to its noun if that noun's label has the project's PRO marker, and it takes
 * the tokens out, so the word count and the breakpoint shift. AttachHyphenatedWords joins affixes
 * to neighbouring words and leaves the emptied tokens in place, so indexes stay valid. Both record
 * what they did in the history and, in step mode, report to the window.
 */
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/generator/CategoryNamesFixture.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A noun marked as PRO by "P" at label position 11.
#define PRO_NOUN u"N-1AiSGxxxxP"

// The PRO pass reads its marker from the demo project's settings.
class ProPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project has to be in the folder before SetStringProperty stores the marker in its
        // settings.
        folder.CopyBuilt("English.mdb");
        SetCategoryNames(doc);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its marker.
        ASSERT_TRUE(doc.SetStringProperty(1, u"P"));
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(ProPass, EveryOtherTokenOfThePhraseGoesAndTheClauseOpenerRecordsTheWords)
{
    // The phrase spans tokens 1 to 10. Token 2 and tokens 4 to 9 go, nested brackets included,
    // which leaves 13 - 7 = 6 tokens.
    LoadVerse(doc, engine,
              {{u"{", u"C-"},
               {u"(", u"NP-"},
               {u"big", u"Adj-1A", u"big"},
               {u"he", PRO_NOUN, u"he"},
               {u"["},
               {u"go", u"V-1A", u"go+es[V-3S]"},
               {u"]"},
               {u"(", u"NP-"},
               {u"x", u"N-1A"},
               {u")"},
               {u")"},
               {u"go", u"V-1A", u"went"},
               {u"}"}});
    // Token 11 is the verb behind the phrase. After the pass it must still be the one at the
    // breakpoint, now at 11 - 7 = 4.
    engine.Breakpoint.Position = 11;
    engine.DeleteWordsModifyingPro();
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( he ) go }"));
    EXPECT_EQ(engine.WordCount, 6);
    EXPECT_EQ(doc.TranslationTargetWords[4], CString(u"went"));
    // Brackets and words without a target word leave no line.
    EXPECT_EQ(doc.TranslationHistory[0], CString(u"big@@!\r\ngoes@@!\r\n"));
    EXPECT_EQ(engine.Breakpoint.Position, 4) << "moved back by the seven deleted tokens";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ProPass, TheFirstProNounDeletesASecondOneInItsPhrase)
{
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"(", u"NP-"}, {u"he", PRO_NOUN, u"he"}, {u"she", PRO_NOUN, u"she"}, {u")"}, {u"}"}});
    // Both nouns have the mark, but once "he" is taken as the PRO, "she" is just another token of
    // its phrase.
    engine.DeleteWordsModifyingPro();
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( he ) }"));
}

// A project may abbreviate the noun with more than one letter: the mark is
// read at its place after the label's "-".
TEST_F(ProPass, TheMarkIsReadAfterANounAbbreviationOfSeveralLetters)
{
    // The mark is ten characters after the "-": position 11 in N-1AiSGxxxxP, but 12 in
    // Nn-1AiSGxxxxP. A fixed position 11 would read an x here and delete nothing.
    doc.SyntacticNameTable[0] = u"1;Object;O;Noun;Nn;";
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"(", u"NP-"}, {u"big", u"Adj-1A", u"big"}, {u"he", u"Nn-1AiSGxxxxP", u"he"}, {u")"},
               {u"}"}});
    engine.DeleteWordsModifyingPro();
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ ( he ) }"));
}

TEST_F(ProPass, NoNounIsProWithoutAMarkerOrAtShortLabels)
{
    auto run = [&](const char16_t* marker) {
        ASSERT_TRUE(doc.SetStringProperty(1, marker));
        // N-1AiSGxxxx has eleven characters, so position 11 lies just past its end. What is read
        // there is empty and would equal an empty marker, which is why that marker needs a check
        // of its own.
        LoadVerse(doc, engine,
                  {{u"{", u"C-"}, {u"(", u"NP-"}, {u"big", u"Adj-1A", u"big"}, {u"he", u"N-1A", u"he"},
                   {u"she", u"N-1AiSGxxxx", u"she"}, {u")"}, {u"}"}});
        engine.DeleteWordsModifyingPro();
        EXPECT_EQ(engine.WordCount, 7) << CString(marker).ToUtf8();
    };
    run(u"P");  // labels too short to hold the mark
    run(u"");   // an empty marker matches nothing, not even a short label's end
}

TEST_F(ProPass, StepModeShowsTheReadyStepEvenWhenNothingIsDeleted)
{
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    LoadVerse(doc, engine, {{u"{", u"C-"}, {u"(", u"NP-"}, {u"he", PRO_NOUN, u"he"}, {u")"}, {u"}"}});
    engine.StepMode = TRUE;
    engine.DeleteWordsModifyingPro();
    // The phrase holds nothing but its PRO noun, yet the ready step appears: it depends on finding
    // the noun, not on having words to delete.
    ASSERT_EQ(window.Steps.size(), 1u);
    EXPECT_EQ(window.Steps[0].Message, CString(u"Ready to delete the marked words because they modify a PRO."));

    // The window collects steps over several runs, so the first run's step has to go before the
    // second list is compared.
    window.Steps.clear();
    LoadVerse(doc, engine,
              {{u"{", u"C-"}, {u"(", u"NP-"}, {u"big", u"Adj-1A", u"big"}, {u"he", PRO_NOUN, u"he"}, {u")"}, {u"}"}});
    engine.DeleteWordsModifyingPro();
    const std::vector<CString> expected = {u"Ready to delete the marked words because they modify a PRO.",
                                           u"Just deleted a word because it modified PRO."};
    EXPECT_EQ(window.Messages(), expected);
}

class HyphenPass : public ::testing::Test {
protected:
    // Unlike ProPass, this fixture sets up neither category names nor a project, so the pass has
    // to work from the tokens alone.
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(HyphenPass, AffixesJoinTheirNeighboursWithLabelGlossAndHistory)
{
    // The gloss and the space behind "dog " are there on purpose: the space must be gone once the
    // suffix is joined, giving dog+s[N-PL] and not "dog +s[N-PL]".
    LoadVerse(doc, engine,
              {{u"{"},
               {u"dog", u"N-1A", u"dog "},
               {u"pl", u"N-PL", u"-s"},
               {u"un", u"Adv-NEG", u"un-"},
               {u"("},
               {u"do", u"V-1A", u"do"},
               {u"}"}});
    doc.TranslationTargetGlosses[1] = u"dog";
    doc.TranslationTargetGlosses[2] = u"PL";
    doc.TranslationTargetGlosses[3] = u"NEG";
    doc.TranslationTargetGlosses[5] = u"do";
    engine.AttachHyphenatedWords();
    EXPECT_EQ(engine.WordCount, 7) << "emptied tokens stay in place";
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"dog+s[N-PL]"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString());
    EXPECT_EQ(doc.TranslationTargetGlosses[1], CString(u"dog-PL"));
    // The line stays on the suffix's own token, which is emptied but not removed. It gives the old
    // word, the new one, here a blank, and "-" as the cause.
    EXPECT_EQ(doc.TranslationHistory[2], CString(u"s@ @-\r\n"));
    // The prefix skips the bracket and goes in front of the next word.
    EXPECT_EQ(doc.TranslationTargetWords[5], CString(u"un[Adv-NEG]+do"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString());
    EXPECT_EQ(doc.TranslationTargetGlosses[5], CString(u"NEG-do"));
    EXPECT_EQ(doc.TranslationTargetGlosses[3], CString());
    // A prefix leaves two lines, one on its own token and one on the receiver, where do became
    // undo.
    EXPECT_EQ(doc.TranslationHistory[3], CString(u"un@ @-\r\n"));
    EXPECT_EQ(doc.TranslationHistory[5], CString(u"do@undo@-\r\n"));
}

TEST_F(HyphenPass, WordsWithoutAReceiverStayAndBothSidedOnesGoBack)
{
    // Token 0 never receives. The word with a hyphen on both sides goes back
    // to x, which then ends in a hyphen itself but has only an emptied
    // token, a bracket and "." behind it.
    LoadVerse(doc, engine,
              {{u"a", u"N-1A", u"a"}, {u"s", u"N-PL", u"-s"}, {u"x", u"V-1A", u"x"}, {u"y", u"N-X", u"-in-"},
               {u")"}, {u".", u"", u"."}});
    engine.AttachHyphenatedWords();
    EXPECT_EQ(doc.TranslationTargetWords[1], CString(u"-s"));
    // Only the leading hyphen is used up. The trailing one stays in the text in front of the
    // label, and no second join follows from it.
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"x+in-[N-X]"));
    EXPECT_EQ(doc.TranslationTargetWords[3], CString());
    EXPECT_EQ(doc.TranslationTargetWords[5], CString(u"."));
}

TEST_F(HyphenPass, StepModeExplainsEachMoveAndEachWordLeftInPlace)
{
    CRecordingCallbacks window;
    window.AlwaysStep = true;
    engine.Window = &window;
    LoadVerse(doc, engine, {{u"{"}, {u"s", u"N-PL", u"-s"}, {u"dog", u"N-1A", u"dog"}, {u"z", u"N-Y", u"re-"}});
    engine.StepMode = TRUE;
    engine.AttachHyphenatedWords();
    // The announcement comes before the search for a receiver, so a word that can't be moved gives
    // two messages. The "{" doesn't count as a preceding word, and "dog" has no hyphen and gives
    // none.
    const std::vector<CString> expected = {
        u"This word begins with a hyphen so it will be attached to the preceding word.",
        u"There isn't a word that precedes this word so this word won't be moved.",
        u"This word ends with a hyphen so it will be attached to the following word.",
        u"There isn't a word that follows this word so this word won't be moved.",
    };
    EXPECT_EQ(window.Messages(), expected);
    // The structure is redrawn for the four tokens before the first word, token 1, is highlighted.
    EXPECT_EQ(window.Calls[0], "RedisplayStructure 4");
    EXPECT_EQ(window.Calls[1], "HighlightWord 1 1 1");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
