/*
 * Runs whole output structures over a verse, through ApplyOutputStructure for entries and
 * ApplyOutputDeletions for the structure of a row. Entries are either written by the fixture or
 * parsed from text by LoadOutputStructure, and the found lists tie them to verse tokens.
 * Insertions, moves and deletions shift tokens, so the tests check the word order and also the
 * positions kept outside the verse: the current position, the breakpoint and the found lists. Two
 * further concerns are the sweep that takes out marked tokens and the state a later load finds in
 * the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/generator/OutputFixture.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class Output : public OutputTest {};

// The next load after a writer of output entries leaves every slot as a
// fresh engine's load of the same structure: the writer marked what it
// wrote.
void ExpectNextLoadAsFresh(CExecuteRules& engine, CQM1Doc& doc)
{
    // Both engines share the document and the rule type, so a difference after the load can only
    // come from what the used engine still held.
    CExecuteRules fresh;
    fresh.Document = &doc;
    fresh.CurrentRuleType = engine.CurrentRuleType;
    const CString next = u"Move0!a~|V-,D,~|~|";
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(engine.LoadOutputStructure(next), fresh.LoadOutputStructure(next));
    for (int i = 0; i < CExecuteRules::FoundCapacity; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine.OutputInsertedLocations[i], fresh.OutputInsertedLocations[i]);
        // Only the inserted locations are compared over the full FoundCapacity. The other arrays
        // are indexed just below StructureCapacity.
        if (i >= CExecuteRules::StructureCapacity)
            continue;
        EXPECT_EQ(engine.OutputSourceWords[i], fresh.OutputSourceWords[i]);
        EXPECT_EQ(engine.OutputFeatures[i], fresh.OutputFeatures[i]);
        EXPECT_EQ(engine.CopiedFeatures[i], fresh.CopiedFeatures[i]);
        EXPECT_EQ(engine.OutputTargetWords[i], fresh.OutputTargetWords[i]);
        EXPECT_EQ(engine.WorkInts[1000 + i], fresh.WorkInts[1000 + i]);
        EXPECT_EQ(engine.WorkInts[1500 + i], fresh.WorkInts[1500 + i]);
    }
}

TEST_F(Output, InPlaceEntriesChangeTheFoundWordsAndTheSweepRemovesDeletedOnes)
{
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"b", u"N-1A0x", u"bee"}, {u"c", u"N-1A0x", u"see"}, {u"}"}});
    Entries({{u"{"}, {u"a", u"V-y,"}, {u"b", u"N-", u"-10"}, {u"}"}});
    // Element 2 was found at two tokens, so its one entry with -10 deletes both b and c.
    Found({u"0", u"1,", u"2,3,", u"4"});
    engine.CurrentPosition = 1;
    engine.Breakpoint.Position = 4;
    engine.CurrentStructure = 0;
    engine.ApplyOutputStructure(4, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a }"));
    EXPECT_EQ(engine.WordCount, 3);
    // The history lines end in one more part than the label passed in: the 0 is CurrentStructure.
    const CString withStructure = u"@10@105@Order@2@0\r\n";
    EXPECT_EQ(History(1), u"features changed from@V-1Ax to V-1Ay by " + withStructure);
    EXPECT_EQ(History(0), u"bee@" + withStructure + u"see@" + withStructure);
    EXPECT_EQ(engine.CurrentPosition, 1);
    // Two tokens in front of the breakpoint are gone, so it moves from 4 to 2. The current
    // position, 1, lies before them and stays.
    EXPECT_EQ(engine.Breakpoint.Position, 2);
    // The walk gives every found list back.
    EXPECT_EQ(engine.FoundInputConstituents[2], CString(u"2,3,"));
}

TEST_F(Output, TheSweepOfAFullVerseStaysInsideIt)
{
    // Verse({}) still resets the entry indexes of every slot; the tokens are then filled in by
    // hand up to the array's limit.
    Verse({});
    for (int i = 0; i < CQM1Doc::MaxVerseTokens; ++i)
        doc.TranslationSourceWords[i] = i == CQM1Doc::MaxVerseTokens - 1 ? u"last" : u"w";
    engine.WordCount = CQM1Doc::MaxVerseTokens;
    // Marking the first token makes the rest shift down, and marking the last one tests the slot
    // that has no next slot to copy from.
    doc.TranslationEntryIndexes[0] = -99;
    doc.TranslationEntryIndexes[CQM1Doc::MaxVerseTokens - 1] = -99;
    engine.SweepDeletedTokens(TRUE);
    EXPECT_EQ(engine.WordCount, CQM1Doc::MaxVerseTokens - 2);
    // The remaining MaxVerseTokens - 2 words end at index MaxVerseTokens - 3, and the slot behind
    // them must be emptied.
    EXPECT_EQ(doc.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 3], CString(u"w"));
    EXPECT_EQ(doc.TranslationSourceWords[CQM1Doc::MaxVerseTokens - 2], CString());
}

TEST_F(Output, AnOptionalSourceThatFoundNothingCopiesNoFeatures)
{
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"}"}});
    // "2|Number" asks for the Number feature of element 2, which is b. Its found list is empty, so
    // there is no token to copy from.
    Entries({{u"{"}, {u"a", u"V-", u"-1", 0, -1, u"2|Number"}, {u"b", u"N-"}, {u"}"}});
    Found({u"0", u"1,", u"", u"2"});
    engine.WorkInts[2] = 2;  // optional
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    engine.ApplyOutputStructure(4, label);
    // An empty found list must not be taken for token 0: the "{" stays without features.
    EXPECT_EQ(doc.TranslationFeatures[0], CString());
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1Ax"));
    const std::vector<CString> messages = window.Messages();
    const CString notCopied = u"The word that these features were to be copied from was tagged as Optional and it was "
                              u"not found.  Therefore these features won't be copied.";
    // The first message belongs to a's entry, which wanted the features, and this one to b's own
    // entry. Other steps are shown too, so the test searches for both instead of comparing the
    // whole list.
    const CString optional = u"This constituent in the output structure was optional and it was not found.";
    EXPECT_NE(std::find(messages.begin(), messages.end(), notCopied), messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), optional), messages.end());
}

TEST_F(Output, AnInsertedWordGoesAfterTheClauseStartBehindWhatTheRuleInsertedThere)
{
    CTestProgramFolder folder;
    folder.Write(OutputFeaturesProject());
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"}"}});
    // A flag of 1 marks x and y as words to insert. They have no input element, which is why five
    // entries go with only three found lists: a is entry 3 but element 1.
    Entries({{u"{"}, {u"x", u"V-", u"-2", 1}, {u"y", u"V-", u"-2", 1}, {u"a", u"V-"}, {u"}"}});
    Found({u"0", u"1,", u"2"});
    engine.CurrentPosition = 1;
    engine.ApplyOutputStructure(5, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ --- --- a }"));
    // Locations are kept by entry index. Word x goes in at token 1, and y at token 2 behind it,
    // not in front of it. That pushes a from 1 to 3, and the current position and a's found list
    // follow.
    EXPECT_EQ(engine.OutputInsertedLocations[1], CString(u"1,"));
    EXPECT_EQ(engine.OutputInsertedLocations[2], CString(u"2,"));
    EXPECT_EQ(engine.CurrentPosition, 3);
    EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"3,"));
}

TEST_F(Output, TheLoadAfterAnAppliedStructureLeavesNothingOfIt)
{
    CTestProgramFolder folder;
    folder.Write(OutputFeaturesProject());
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"}"}});
    Found({u"0", u"1,", u"2"});
    const CString applied = u"{~|~|~|\r\nx~|V-~|Delete Target Word~|1\r\ny~|V-~|Delete Target Word~|1\r\n"
                            u"a~|V-~|~|\r\n}~|~|~|";
    engine.OutputEntryCount = engine.LoadOutputStructure(applied);
    ASSERT_EQ(engine.OutputEntryCount, 5);
    engine.CurrentPosition = 1;
    engine.ApplyOutputStructure(engine.OutputEntryCount, label);
    // Makes sure that the structure left something behind; otherwise the comparison with a fresh
    // engine would prove nothing.
    ASSERT_FALSE(engine.OutputInsertedLocations[2].IsEmpty());
    ExpectNextLoadAsFresh(engine, doc);

    // A row's output structure writes the entries of its elements, more
    // than its lines here, over a load of one entry.
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"b", u"V-1Ax", u"bee"}, {u"c", u"V-1Ax", u"see"}, {u"}"}});
    ASSERT_EQ(engine.LoadOutputStructure(u"a~|V-~|~|"), 1);
    engine.InputElementCount = 3;
    // Three elements write slots 0 to 2, but the load before counted one entry. Clearing only the
    // loaded count would leave slots 1 and 2 filled for the next load.
    for (int e = 0; e < 3; ++e) {
        engine.InputSourceWords[e] = CString(u"abc"[e]);
        engine.InputFeatures[e] = u"V-";
        engine.InputTargetWords[e] = u"7";
        engine.FoundInputConstituents[e] = CString(DecimalText(e + 1).view()) + u",";
    }
    engine.ApplyOutputDeletions(u"Delete\r\nx|V-z,\r\n", label);
    ASSERT_EQ(engine.OutputSourceWords[2], CString(u"c"));
    ExpectNextLoadAsFresh(engine, doc);
}

TEST_F(Output, ALoadedMoveEntryCarriesItsWordBehindItsDestination)
{
    CTestProgramFolder folder;
    folder.Write(OutputFeaturesProject());
    Verse({{u"{"}, {u"a", u"V-1APS", u"ay"}, {u"b", u"N-1A0S", u"bee"}, {u"}"}});
    engine.InputElementCount = 4;
    engine.InputSourceWords[1] = u"a";
    engine.InputSourceWords[2] = u"b";
    Found({u"0", u"1,", u"2,", u"3"});
    // "Move2!" sends a behind entry 2, counted from 0, which is b. The pattern "V-,D," keeps the
    // first feature letter, P, and turns the second from S into D.
    const int entries = engine.LoadOutputStructure(u"{~|~|~|\r\nMove2!a~|V-,D,~|~|\r\nb~|N-~|~|\r\n}~|~|~|");
    ASSERT_EQ(entries, 4);
    engine.OutputEntryCount = entries;
    engine.CurrentPosition = 1;
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    engine.ApplyOutputStructure(entries, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ b a }"));
    // The label travels with the word: V-1APS left token 1 and arrives at token 2 as V-1APD.
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1APD"));
    EXPECT_EQ(engine.CurrentPosition, 2);  // the trigger went with its word
    const std::vector<CString> shown = window.Messages();
    // Counting instead of searching also catches a word that is moved, or reported, twice.
    EXPECT_EQ(std::count(shown.begin(), shown.end(),
                         CString(u"Just moved this word that is highlighted in violet as specified by the output "
                                 u"structure.")),
              1);
}

TEST_F(Output, ARowsOutputStructureDeletesAndSetsFeaturesPerElement)
{
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"b", u"V-1Ax", u"bee"}, {u"c", u"V-1Ax", u"see"}, {u"}"}});
    engine.InputElementCount = 3;
    engine.InputSourceWords[0] = u"a";
    engine.InputFeatures[0] = u"&V-";
    engine.InputSourceWords[1] = u"b";
    engine.InputFeatures[1] = u"V-";
    engine.FoundInputConstituents[0] = u"1,";
    engine.FoundInputConstituents[1] = u"2,3,";
    engine.FoundInputConstituents[2] = u"4,";
    // The first line, "Delete", applies to element 0 and removes token 1. The second applies to
    // element 1 and sets z on both of its tokens, 2 and 3, which end up as 1 and 2 after the
    // deletion.
    engine.ApplyOutputDeletions(u"Delete\r\nx|V-z,\r\n", label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ b c }"));
    EXPECT_EQ(doc.TranslationFeatures[1], CString(u"V-1Az"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"V-1Az"));
    // The "&" in front of the input pattern is dropped when the pattern becomes an output entry.
    EXPECT_EQ(engine.OutputFeatures[0], CString(u"V-"));
    EXPECT_EQ(engine.OutputEntryCount, 2);

    // Without "Delete" nothing leaves the verse.
    Verse({{u"{"}, {u"a", u"V-1Ax", u"ay"}, {u"}"}});
    engine.FoundInputConstituents[0] = u"1,";
    engine.ApplyOutputDeletions(u"\r\nx|\r\n", label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a }"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
