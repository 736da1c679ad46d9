/*
 * Checks how the engine moves whole constituents through a verse, singly with MoveConstituent and
 * as directed by output entries with ApplyMoveEntries and MoveIntoInsertedConstituents. Verse,
 * Entries and Found set up the tokens, the output structure and the token positions that its
 * entries have found. A move must renumber the stored positions together with the words, so the
 * tests compare both.
 */
#include <gtest/gtest.h>

#include "tests/generator/OutputFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class Moves : public OutputTest {};

TEST_F(Moves, AConstituentLandsInFrontOfTheTokenThatStoodAtTheDestination)
{
    struct Case {
        int from, to;
        int moved;
        const char16_t* verse;
    };
    // Moving "a" from 1 to 4 leaves it at 3, because the tokens behind it close up. A main clause
    // that moves into another changes its "{ }" into "[ ]", and the result counts brackets too: 3
    // for "{ e }".
    const Case cases[] = {
        {1, 4, 1, u"{ b c a d } { e }"},           // forward: in front of d
        {4, 1, 1, u"{ d a b c } { e }"},           // backward: at position 1
        {2, 2, 0, u"{ a b c d } { e }"},           // nowhere to go
        {6, 1, 3, u"{ [ e ] a b c d }"},     // a clause arrives embedded
        {6, 7, 0, u"{ a b c d } { e }"},     // a destination inside itself is refused
    };
    for (const Case& c : cases) {
        Verse({{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"}"}, {u"{"}, {u"e"}, {u"}"}});
        const int n = engine.MoveConstituent(c.from, c.to, engine.WordCount, label);
        EXPECT_EQ(n, c.moved) << c.from << ">" << c.to;
        EXPECT_EQ(VerseWords(doc, engine), CString(c.verse)) << c.from << ">" << c.to;
        EXPECT_EQ(engine.WordCount, 9);
    }
}

TEST_F(Moves, MovedTokensCarryTheirItemsAndTheirHistoryGrows)
{
    Verse({{u"{"}, {u"a", u"N-1A0x", u"ay"}, {u"b"}, {u"}"}});
    doc.TranslationHistory[1] = u"old\r\n";
    doc.TranslationEntryIndexes[1] = 7;
    // Position 3 is the closing "}", so "a" ends in front of it at 2. The new history line goes
    // behind the old text instead of replacing it.
    ASSERT_EQ(engine.MoveConstituent(1, 3, engine.WordCount, label), 1);
    EXPECT_EQ(doc.TranslationSourceWords[2], CString(u"a"));
    EXPECT_EQ(doc.TranslationFeatures[2], CString(u"N-1A0x"));
    EXPECT_EQ(doc.TranslationTargetWords[2], CString(u"ay"));
    EXPECT_EQ(doc.TranslationEntryIndexes[2], 7);
    EXPECT_EQ(doc.TraceWordColors[2], 2);
    EXPECT_EQ(History(2), CString(u"old\r\nmoved by@10@105@Order@2\r\n"));
    // The tagged analysis stays where it was.
    EXPECT_EQ(doc.TranslationAnalysis[1], CString(u"a1"));
    EXPECT_EQ(doc.TranslationAnalysis[2], CString(u"a2"));
}

TEST_F(Moves, AConstituentLeavingTheVerseLeavesItsWordsWithItsClause)
{
    Verse({{u"{"}, {u"a"}, {u"("}, {u"b", u"", u"b+s[pl]"}, {u"c", u"", u""}, {u")"}, {u"d"}, {u"}"}});
    // Destination 0 takes the phrase out: four tokens go and 8 become 4. The "{" records the lost
    // target words as "bs", without the mark, the bracketed part or the empty word.
    EXPECT_EQ(engine.MoveConstituent(2, 0, engine.WordCount, label), 4);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a d }"));
    EXPECT_EQ(engine.WordCount, 4);
    EXPECT_EQ(History(0), CString(u"bs@@10@105@Order@2\r\n"));

    // Without a bracket that holds it, nothing moves and nothing is written
    // before the verse.
    Verse({{u"a"}, {u"("}, {u"b", u"", u"bee"}, {u")"}});
    EXPECT_EQ(engine.MoveConstituent(1, 0, engine.WordCount, label), 0);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"a ( b )"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(History(i), CString());
}

TEST_F(Moves, TheCurrentWordAndTheBreakpointFollowTheirTokensBothWays)
{
    Verse({{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"}"}});
    engine.CurrentPosition = 4;      // d
    engine.Breakpoint.Position = 2;  // b
    engine.MoveConstituent(4, 1, engine.WordCount, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ d a b c }"));
    EXPECT_EQ(engine.CurrentPosition, 1);
    EXPECT_EQ(engine.Breakpoint.Position, 3);
    // Destination 5 is the "}", and "d" ends one lower, at 4, since the three words it passes move
    // down by one. That also takes "b" from 3 back to 2.
    engine.MoveConstituent(1, 5, engine.WordCount, label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a b c d }"));
    EXPECT_EQ(engine.CurrentPosition, 4);
    EXPECT_EQ(engine.Breakpoint.Position, 2);
}

TEST_F(Moves, MoveEntriesCarryTheirWordsBehindTheDestinationsFirstWord)
{
    Verse({{u"{"}, {u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"}"}});
    // The last value names the destination entry by its index, here 2 for "d". The word "d" goes
    // from 4 to 1 while "a b c" take 2 to 4.
    Entries({{u"{"}, {u"a", u"", u"-1", 0, 2}, {u"d"}, {u"}"}});
    Found({u"0,", u"1,2,3,", u"4,", u"5,"});
    engine.ApplyMoveEntries(label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ d a b c }"));
    // Every position the engine holds still names its token.
    EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"2,3,4,"));
    EXPECT_EQ(engine.FoundInputConstituents[2], CString(u"1,"));
    EXPECT_EQ(engine.FoundInputConstituents[3], CString(u"5,"));
}

TEST_F(Moves, AMoveWithoutADestinationIsRefused)
{
    // Entry 2 exists, but its found list is empty; 9 lies past the four entries 0 to 3.
    const int destinations[] = {2, 9};  // an entry that found nothing; no such entry
    for (int destination : destinations) {
        Verse({{u"{"}, {u"a"}, {u"b"}, {u"}"}});
        Entries({{u"{"}, {u"b", u"", u"-1", 0, destination}, {u"c"}, {u"}"}});
        Found({u"0,", u"2,", u"", u"3,"});
        engine.ApplyMoveEntries(label);
        EXPECT_EQ(VerseWords(doc, engine), CString(u"{ a b }")) << destination;
    }
}

TEST_F(Moves, WordsFromBehindANewClauseGatherInsideItInReverseOrder)
{
    // The walk has inserted "[" "]" at 1; a and b belong inside.
    Verse({{u"{"}, {u"["}, {u"]"}, {u"a"}, {u"b"}, {u"}"}});
    Entries({{u"{"}, {u"[", u"", u"-1", 1}, {u"a"}, {u"b"}, {u"]", u"", u"-1", 1}, {u"}"}});
    // Inserted entries have no slot in this list: slot 1 is "a", not the "[" before it, so six
    // entries need only four slots.
    Found({u"0,", u"3,", u"4,", u"5,"});
    engine.OutputInsertedLocations[1] = u"1,";
    // Each word is put straight behind the "[": first "[ a ] b", then "[ b a ]".
    engine.MoveIntoInsertedConstituents(label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ [ b a ] }"));
    EXPECT_EQ(engine.FoundInputConstituents[1], CString(u"3,"));
    EXPECT_EQ(engine.FoundInputConstituents[2], CString(u"2,"));
    EXPECT_EQ(engine.FoundInputConstituents[3], CString(u"5,"));
    EXPECT_EQ(engine.OutputInsertedLocations[1], CString(u"1,"));
}

TEST_F(Moves, APhraseMovedIntoANewClauseGoesWholeAndItsEntriesAreNotVisitedAgain)
{
    Verse({{u"{"}, {u"["}, {u"]"}, {u"("}, {u"a"}, {u")"}, {u"}"}});
    Entries({{u"{"}, {u"[", u"", u"-1", 1}, {u"("}, {u"a"}, {u")"}, {u"]", u"", u"-1", 1}, {u"}"}});
    Found({u"0,", u"3,", u"4,", u"5,", u"6,"});
    engine.OutputInsertedLocations[1] = u"1,";
    engine.StepMode = TRUE;
    window.AlwaysStep = true;
    engine.MoveIntoInsertedConstituents(label);
    EXPECT_EQ(VerseWords(doc, engine), CString(u"{ [ ( a ) ] }"));
    // A second message would mean that "a" or ")" had been moved again after going along with its
    // "(".
    ASSERT_EQ(window.Messages().size(), 1u);
    EXPECT_EQ(window.Messages()[0], CString(u"Just moved this phrase that is highlighted in violet into the new clause "
                                            u"as specified by the output structure."));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
