/*
 * Checks the text in which one rule row of the two tables is kept. A flag text such as
 * "1^0^0000000001" has three groups, and the flags set to 1 decide which features take a cell.
 * NormaliseIncludedFeatures first takes the output feature out of the flags, EncodeInput then
 * writes the cell codes into the flagged places, and DecodeInput needs the same flags to read them
 * back. The later tests cover the source text after the last "^", the blanks that lead a comment,
 * and the list kept in step when a row moves.
 */
#include "grammar/Builder/TenseAspectMoodRow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

using namespace TenseAspectMoodRow;
using Codes = std::vector<CString>;

// The built-in included features of the two tables.
const CString TamDefault = u"1110000000000000^000000^00000000000000000000000";
const CString SpeechDefault = u"0000000000000000^000000^00011100100000000000000";

TEST(TenseAspectMoodRow, EachModeKeepsItsOutputFeatureOutOfTheInput)
{
    // Mode 1 clears the seventh to ninth flags of the first group, mode 2 the ninth flag of the
    // third group. The other flags pass through unchanged.
    EXPECT_EQ(NormaliseIncludedFeatures(u"1111111111^1^1111111111", 1), u"1111110001^1^1111111111");
    EXPECT_EQ(NormaliseIncludedFeatures(u"1111111111^1^1111111111", 2), u"1111111111^1^1111111101");
    // Short groups lose nothing they do not have.
    EXPECT_EQ(NormaliseIncludedFeatures(u"11^1^11", 2), u"11^1^11");
    // The third group of SpeechDefault has flags 4, 5, 6 and 9 set. Mode 2 removes 9, and the
    // other three come back as pairs of 105 and the flag's place, counted from 1.
    EXPECT_EQ(InputColumns(NormaliseIncludedFeatures(SpeechDefault, 2)),
              (std::vector<Column>{{105, 4}, {105, 5}, {105, 6}}));
}

TEST(TenseAspectMoodRow, ARowIsStoredAsACodePerFeatureAndReadBack)
{
    const CString flags = NormaliseIncludedFeatures(TamDefault, 1);
    const CString input = EncodeInput(flags, 1, Codes{u"A", u"B", u"C"}, nullptr);
    // Features without a column still get their comma, so a code is recognised by its place alone.
    // In mode 1 the text stops after the third group, with no "^" for a source text.
    EXPECT_EQ(input, u"A,B,C,,,,,,,,,,,,,,^,,,,,,^,,,,,,,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(EncodeOutput(u"D"), u"D,");
    EXPECT_EQ(EncodeOutput(u""), u",");
    EXPECT_EQ(DecodeOutput(u"D,"), u"D");

    const DecodedInput back = DecodeInput(flags, input);
    EXPECT_EQ(back.codes, (Codes{u"A", u"B", u"C"}));
    EXPECT_FALSE(back.stale);
    // Empty cells store a comma alone.
    EXPECT_EQ(DecodeInput(flags, EncodeInput(flags, 1, Codes{u"", u"B", u""}, nullptr)).codes,
              (Codes{u"", u"B", u""}));
    // A value of a feature that lost its column marks the row for saving.
    const DecodedInput stale = DecodeInput(u"1010^^", u"A,Q,C,,^^");
    // Q stands in the second place, whose flag is 0. It is left out of the codes, so C still lands
    // in the second column, and stale reports the loss.
    EXPECT_EQ(stale.codes, (Codes{u"A", u"C"}));
    EXPECT_TRUE(stale.stale);
}

TEST(TenseAspectMoodRow, SpeechStyleRowsCarryTheSourceText)
{
    const CString flags = NormaliseIncludedFeatures(u"1^0^0000000001", 2);
    EXPECT_EQ(flags, u"1^0^0000000001");
    const int genesis = 3;
    const int none = -1;
    // Codes are used up in the order of the set flags: H goes to the first group and X to the
    // tenth place of the third. The number pointed to follows the last "^", and -1 is written like
    // any other; a null pointer leaves that end empty.
    EXPECT_EQ(EncodeInput(flags, 2, Codes{u"H", u"X"}, &genesis), u"H,^,^,,,,,,,,,X,^3");
    EXPECT_EQ(EncodeInput(flags, 2, Codes{u"H", u"X"}, &none), u"H,^,^,,,,,,,,,X,^-1");
    EXPECT_EQ(EncodeInput(flags, 2, Codes{u"H"}, nullptr), u"H,^,^,,,,,,,,,,^");
    EXPECT_EQ(DecodeInput(flags, u"H,^,^,,,,,,,,,X,^3").sourceText, u"3");
    // Clause feature 9 (the output) is never stored as input.
    EXPECT_EQ(EncodeInput(u"^^000000001", 2, Codes{u"Z"}, nullptr), u"^^,,,,,,,,,^");
}

TEST(TenseAspectMoodRow, TheSourceTextColumnOffersTheTextsInstalled)
{
    const CString always = u"Video Subtitles\tGrammar Introduction\tCommunity Development Texts\t";
    EXPECT_EQ(SourceTextChoices(false, false), always);
    // The second argument puts two texts in front of the fixed three, and the first puts three
    // more before those. Every name ends in a tab, the last one too.
    EXPECT_EQ(SourceTextChoices(false, true), u"Missions Documents\tBible\t" + always);
    EXPECT_EQ(SourceTextChoices(true, true),
              u"Hebrew Old Testament\tGreek New Testament\tGreek Grammar Introduction\tMissions Documents\tBible\t" +
                  always);
}

TEST(TenseAspectMoodRow, ClearingTheSourceTextColumnDropsOnlyAStoredNumber)
{
    const struct {
        const char16_t* input;
        const char16_t* expected;
    } cases[] = {
        {u",,^,^A,B,^3", u",,^,^A,B,^"},
        {u",,^,^A,B,^-1", u",,^,^A,B,^"},
        {u",,^,^A,B,^", u",,^,^A,B,^"},        // nothing after the last "^"
        {u",,^,^A,B,^123", u",,^,^A,B,^123"},  // more than two characters
        {u"A,B,", u"A,B,"},                    // no "^" at all
    };
    // One or two characters after the last "^" are dropped, which covers "3" as well as "-1"; the
    // "^" itself stays.
    for (const auto& c : cases)
        EXPECT_EQ(WithoutSourceText(c.input), CString(c.expected)) << CString(c.input).ToUtf8();
}

TEST(TenseAspectMoodRow, ACommentAlwaysKeepsItsTwoLeadingBlanks)
{
    const struct {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"  note", u"  note"},  // already right
        {u"", u"  "},            // everything deleted
        {u"x", u"  x"},          // all selected and one letter typed
        {u" x", u"  x"},
        {u" ", u"  "},
        {u"  ", u"  "},
        {u" note", u"  note"},   // one blank deleted
        {u"note", u"  note"},    // both blanks deleted
        {u"   note", u"   note"},
    };
    // Blanks are added up to two but not taken away, so a comment that starts with three keeps
    // them.
    for (const auto& c : cases)
        EXPECT_EQ(RepairedCommentLead(c.text), CString(c.expected)) << CString(c.text).ToUtf8();
}

TEST(TenseAspectMoodRow, AMovedRowTakesItsCommentAlong)
{
    const Codes rows{u"a", u"b", u"c", u"d", u"e"};
    const struct {
        int from, to;
        Codes expected;
    } cases[] = {
        {3, 1, {u"a", u"d", u"b", u"c", u"e"}},  // up
        {1, 3, {u"a", u"c", u"d", u"b", u"e"}},  // down
        {1, 4, {u"a", u"c", u"d", u"e", u"b"}},  // onto the last row: to the end
        {2, 2, rows},                            // onto itself
        {0, 5, rows},                            // past the rows: nothing moves
        {-1, 2, rows},
    };
    for (const auto& c : cases) {
        Codes entries = rows;
        // The third argument is the index where the entry stands afterwards: moving 1 to 3 lets c
        // and d slide forward and puts b at index 3. The list is changed in place, hence the fresh
        // copy for each case.
        MoveRowEntry(entries, c.from, c.to);
        EXPECT_EQ(entries, c.expected) << c.from << " to " << c.to;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
