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
    EXPECT_EQ(NormaliseIncludedFeatures(u"1111111111^1^1111111111", 1), u"1111110001^1^1111111111");
    EXPECT_EQ(NormaliseIncludedFeatures(u"1111111111^1^1111111111", 2), u"1111111111^1^1111111101");
    // Short groups lose nothing they do not have.
    EXPECT_EQ(NormaliseIncludedFeatures(u"11^1^11", 2), u"11^1^11");
    EXPECT_EQ(InputColumns(NormaliseIncludedFeatures(SpeechDefault, 2)),
              (std::vector<Column>{{105, 4}, {105, 5}, {105, 6}}));
}

TEST(TenseAspectMoodRow, ARowIsStoredAsACodePerFeatureAndReadBack)
{
    const CString flags = NormaliseIncludedFeatures(TamDefault, 1);
    const CString input = EncodeInput(flags, 1, Codes{u"A", u"B", u"C"}, nullptr);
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
    EXPECT_EQ(stale.codes, (Codes{u"A", u"C"}));
    EXPECT_TRUE(stale.stale);
}

TEST(TenseAspectMoodRow, SpeechStyleRowsCarryTheSourceText)
{
    const CString flags = NormaliseIncludedFeatures(u"1^0^0000000001", 2);
    EXPECT_EQ(flags, u"1^0^0000000001");
    const int genesis = 3;
    const int none = -1;
    EXPECT_EQ(EncodeInput(flags, 2, Codes{u"H", u"X"}, &genesis), u"H,^,^,,,,,,,,,X,^3");
    EXPECT_EQ(EncodeInput(flags, 2, Codes{u"H", u"X"}, &none), u"H,^,^,,,,,,,,,X,^-1");
    EXPECT_EQ(EncodeInput(flags, 2, Codes{u"H"}, nullptr), u"H,^,^,,,,,,,,,,^");
    EXPECT_EQ(DecodeInput(flags, u"H,^,^,,,,,,,,,X,^3").sourceText, u"3");
    // Clause feature 9 (the output) is never stored as input.
    EXPECT_EQ(EncodeInput(u"^^000000001", 2, Codes{u"Z"}, nullptr), u"^^,,,,,,,,,^");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
