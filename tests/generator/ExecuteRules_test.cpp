/*
 * Drives CExecuteRules directly, without applying a rule, to check its starting state, its stops
 * for the Grammar Spy, its token edits and its limit on verse length. The tokens stand in parallel
 * arrays of the document, while the generator keeps their count and the positions that point at
 * them. The token tests therefore call LoadVerse on both first, and look at both after an edit.
 */
#include "generator/ExecuteRules.h"

#include <gtest/gtest.h>

#include "platform/testing.h"
#include "tests/generator/RecordingCallbacks.h"
#include "tests/generator/VerseFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(ExecuteRules, AFreshGeneratorHasItsDefaultsAndSizedWorkAreas)
{
    CExecuteRules engine;
    EXPECT_EQ(engine.CurrentRuleType, -1);
    EXPECT_EQ(engine.CurrentCategory, -1);
    EXPECT_EQ(engine.CurrentGroup, -1);
    EXPECT_EQ(engine.CurrentRule, 0);
    EXPECT_EQ(engine.CurrentPosition, -1);
    EXPECT_EQ(engine.Breakpoint.Position, -1);
    EXPECT_FALSE(engine.StepMode);
    EXPECT_FALSE(engine.IgnoreClausalEmbedding);
    EXPECT_TRUE(engine.VerseWordList.IsEmpty());
    EXPECT_EQ(engine.InputSourceWords.GetSize(), 250);
    EXPECT_EQ(engine.FoundInputConstituents.GetSize(), 500);
    EXPECT_EQ(engine.SpelloutTableColumnFeatures.GetSize(), 100);
}

TEST(ExecuteRules, GrammarSpyChoicesEndStepModeAndAreStored)
{
    CRecordingCallbacks window;
    CExecuteRules engine;
    engine.Window = &window;
    engine.CurrentRuleType = 10;
    engine.CurrentStructure = 2;
    engine.GrammarSpyTexts[0] = u"first";

    engine.StepMode = TRUE;
    // The choices are used up in order, one per stop. Next keeps step mode on, so the following
    // call stops again.
    window.Choices = {CRecordingCallbacks::Next(), CRecordingCallbacks::NextWord(), CRecordingCallbacks::Finish()};
    engine.ShowGrammarSpyStep(u"one", 3, 1, 1);
    EXPECT_TRUE(engine.StepMode);
    engine.ShowGrammarSpyStep(u"two", -1, 0, 1);
    EXPECT_FALSE(engine.StepMode);
    EXPECT_TRUE(engine.GoToNextWord);
    // NextWord switched step mode off, so it is set again to reach the third stop. GoToNextWord is
    // still TRUE here, which lets the last choice show that it is cleared.
    engine.StepMode = TRUE;
    engine.ShowGrammarSpyStep(u"three", -1, 0, 0);
    EXPECT_FALSE(engine.StepMode);
    EXPECT_FALSE(engine.GoToNextWord);  // "Finish Generation" clears the choices
    EXPECT_FALSE(engine.TerminateRequested);

    ASSERT_EQ(window.Steps.size(), 3u);
    EXPECT_EQ(window.Steps[0].Word, 3);
    EXPECT_EQ(window.Steps[0].RuleType, 10);
    EXPECT_EQ(window.Steps[0].StructureNumber, 2);
    EXPECT_EQ(window.Steps[0].GrammarSpyTexts[0], CString(u"first"));
    EXPECT_EQ(window.Steps[1].StructureFlag, 0);

    // Without a window there is no Grammar Spy: the run finishes unstopped.
    CExecuteRules alone;
    alone.StepMode = TRUE;
    alone.ShowGrammarSpyStep(u"x", -1, 1, 0);
    EXPECT_FALSE(alone.StepMode);
}

TEST(ExecuteRules, InsertedAndRemovedTokensCarryTheirArraysAndPositions)
{
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
    LoadVerse(doc, engine, {{u"{", u"c-"}, {u"John", u"N-1A"}, {u"run", u"V-1A"}, {u"}"}});
    doc.TraceWordColors[2] = 3;
    doc.TranslationEntryIndexes[2] = 7;
    engine.CurrentPosition = 2;
    engine.Breakpoint.Position = 3;

    // Two places open at index 2: "run" moves from 2 to 4 with its colour, entry index and
    // features, and the current position (2) and breakpoint (3) move on by two. The new places
    // have no words until the caller fills them.
    ASSERT_TRUE(engine.InsertTokens(2, 2));
    doc.TranslationSourceWords[2] = u"did";
    doc.TranslationSourceWords[3] = u"not";
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ John did not run }"));
    EXPECT_EQ(engine.WordCount, 6);
    EXPECT_EQ(engine.CurrentPosition, 4);
    EXPECT_EQ(engine.Breakpoint.Position, 5);
    EXPECT_EQ(doc.TraceWordColors[4], 3);
    EXPECT_EQ(doc.TranslationEntryIndexes[4], 7);
    EXPECT_EQ(doc.TranslationFeatures[4], CString(u"V-1A"));
    EXPECT_EQ(doc.TraceWordColors[2], 0);

    // Tokens 1 to 3 go, so "run" comes back from 4 to 1 and the current position with it. The
    // verse then ends at index 2, and the place behind it must be left empty.
    engine.RemoveTokens(1, 3);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ run }"));
    EXPECT_EQ(engine.CurrentPosition, 1);
    EXPECT_EQ(doc.TraceWordColors[1], 3);
    EXPECT_TRUE(doc.TranslationSourceWords[3].IsEmpty());
}

TEST(ExecuteRules, AVerseThatWouldOverflowIsStoppedWithAMessage)
{
    CTestScript script;
    CQM1Doc doc;
    CExecuteRules engine;
    LoadVerse(doc, engine, {{u"{"}, {u"}"}});
    engine.Chapter = 3;
    engine.Verse = 16;
    // One token still fits and two do not, so the insertion below is refused whole and the count
    // stays.
    engine.WordCount = CQM1Doc::MaxVerseTokens - 1;
    EXPECT_TRUE(engine.HasRoomFor(1));
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(engine.InsertTokens(1, 2));
    EXPECT_TRUE(engine.VerseOverflow);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens - 1);
    EXPECT_FALSE(engine.HasRoomFor(1));  // shown once per verse
    ASSERT_EQ(script.MessageTexts().size(), 1u);
    EXPECT_EQ(script.MessageTexts()[0].Find(u"The verse 3:16 could not be generated completely"), 0);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
