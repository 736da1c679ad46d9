// The paradigm of "Copy and Build Structures": counting the combinations of
// the picked values and writing each into the labels' own layout.
#include "grammar/GrammarIssues/FeatureCombination.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
namespace ZARN_UNITY_ID {

namespace {

void NameByLetter(int category, int position, char16_t letter, CString& feature, CString& value)
{
    feature.Format(u"F%d.%d", category, position);
    value = CString(letter) + u"v";
}

}  // namespace

TEST(FeatureCombination, CountsTheProductOfThePickedEntries)
{
    const struct {
        const char16_t* chosen;
        int count;
    } cases[] = {{u",,^,^,,", 0}, {u"a,,^^", 1}, {u"ab,,^^,,xyz,", 6}, {u"a,b,^c,^d,", 1}, {u"ab,^ab,^ab,", 8}};
    for (const auto& c : cases)
        EXPECT_EQ(CFeatureCombination::Count(c.chosen), c.count) << ::testing::PrintToString(CString(c.chosen));
    // Past what the count's type holds: the largest value, and the exact text.
    CString wide;
    for (int k = 0; k < 40; ++k)
        wide += u"abcdefghij,";
    EXPECT_EQ(CFeatureCombination::Count(wide), std::numeric_limits<long long>::max());
    EXPECT_EQ(CFeatureCombination::CountText(wide), u"1" + CString(u'0', 40));
    EXPECT_EQ(CFeatureCombination::CountText(u",,^^"), CString(u"0"));
}

TEST(FeatureCombination, PlacesLettersAfterAWordsLevelAndSenseAndAtAPhrasesStart)
{
    // The verb picks a and b at position 0, the clause x, y and z at position 2.
    const CString chosen = u"ab,^^,,xyz,";
    CString verb = u"V-1ArUINAN...........", phrase = u"v-S.....", clause = u"c-IDp00NN";
    CString description;
    CFeatureCombination::BuildFeatureCombination(chosen, 4, verb, phrase, clause, description, NameByLetter);
    // 4: verb (4 div 1) mod 2 = 0 gives a, clause (4 div 2) mod 3 = 2 gives z.
    EXPECT_EQ(verb, CString(u"1AaUINAN..........."));
    EXPECT_EQ(phrase, CString(u"S....."));
    EXPECT_EQ(clause, CString(u"IDz00NN"));
    EXPECT_EQ(description, CString(u" (F2.1=av, F105.3=zv)"));
}

TEST(FeatureCombination, TheFirstVerbPositionAlternatesFastest)
{
    const CString chosen = u"ab,^^,,,,,,,xy,";
    CString first[4], last[4];
    for (int n = 0; n < 4; ++n) {
        CString verb = u"V-1ArUI", phrase = u"v-S", clause = u"c-IDp00NN", description;
        CFeatureCombination::BuildFeatureCombination(chosen, n, verb, phrase, clause, description, NameByLetter);
        first[n] = verb.Mid(2, 1);
        last[n] = clause.Mid(7, 1);
    }
    EXPECT_EQ(first[0] + first[1] + first[2] + first[3], CString(u"abab"));
    EXPECT_EQ(last[0] + last[1] + last[2] + last[3], CString(u"xxyy"));
}

TEST(FeatureCombination, SinglePicksAreWrittenButNotNamed)
{
    CString verb = u"V-1ArUI", phrase = u"v-S", clause = u"c-ID", description;
    CFeatureCombination::BuildFeatureCombination(u"q,^T,^", 0, verb, phrase, clause, description, NameByLetter);
    EXPECT_EQ(verb, CString(u"1AqUI"));
    EXPECT_EQ(phrase, CString(u"T"));
    EXPECT_EQ(clause, CString(u"ID"));
    EXPECT_EQ(description, CString(u" ()"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
