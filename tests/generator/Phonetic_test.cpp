#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A small alphabet: features consonant/vowel (C, V) and voiced/unvoiced
// (v, u). "d" comes before "b" with the same codes.
class PhoneticTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::pair<const char16_t*, const char16_t*> table[] = {
            {u"a", u"Vv"}, {u"i", u"Vv"}, {u"d", u"Cv"}, {u"b", u"Cv"},
            {u"p", u"Cu"}, {u"t", u"Cu"}, {u"k", u"Cu"}, {u"g", u"Cv"},
        };
        doc.CharacterValueCharacters.SetSize(CQM1Doc::MaxSortingUnits);
        doc.CharacterValueValues.SetSize(CQM1Doc::MaxSortingUnits);
        int n = 0;
        for (const auto& [character, codes] : table) {
            doc.CharacterValueCharacters[n] = character;
            doc.CharacterValueValues[n] = codes;
            ++n;
        }
        doc.CharacterValueCount = n;
        engine.Document = &doc;
    }
    CQM1Doc doc;
    CExecuteRules engine;
};

TEST_F(PhoneticTest, CharacterCodesComeFromTheTableAndAMissingOneEndsTheLookup)
{
    EXPECT_EQ(engine.GetCharacterFeatureValues(u"bat", 1), CString(u"Cv^^"));
    EXPECT_EQ(engine.GetCharacterFeatureValues(u"bat", 3), CString(u"Cu^^"));
    EXPECT_TRUE(engine.GetCharacterFeatureValues(u"bat", 0).IsEmpty());
    EXPECT_TRUE(engine.GetCharacterFeatureValues(u"bat", 4).IsEmpty());
    // Without an alphabet the character check reports nothing missing, yet
    // "x" is not in the table: the lookup ends with no codes.
    EXPECT_TRUE(engine.GetCharacterFeatureValues(u"xa", 1).IsEmpty());

    doc.SortingUnicodeFontType = 1;
    doc.CharacterValueCharacters[8] = u"ts";
    doc.CharacterValueValues[8] = u"Cu";
    doc.CharacterValueCount = 9;
    EXPECT_EQ(engine.GetCharacterFeatureValues(u"a_ts", 2), CString(u"Cu^^"));
}

TEST_F(PhoneticTest, SpecificationsTestTheFirstOrLastCharacters)
{
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"C,^V,^C,", u"bat", 0), 1);
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"V,", u"bat", 0), 0);
    // From the end cell 1 goes with the last character.
    EXPECT_EQ(engine.MatchPhoneticSpecification(u",u,^V,", u"-bat-", 1), 1);
    EXPECT_EQ(engine.MatchPhoneticSpecification(u",v,", u"bat", 1), 0);
    // Of several words only the first (from the start) or the last is tested.
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"C,^V,^C,", u"bat ai", 0), 1);
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"V,^V,", u"bat ai", 1), 1);
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"", u"  ", 0), 0);
    EXPECT_EQ(engine.FindCharacterByFeatureValues(u"C,v,"), CString(u"d"));
    EXPECT_TRUE(engine.FindCharacterByFeatureValues(u"V,u,").IsEmpty());
}

TEST_F(PhoneticTest, ChangesRewriteTheEdgeAndSkipTagsAndJoints)
{
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"bat", u"*^"), CString(u"at"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(0, u"bat", u"^^^^*"), CString(u"ba"));
    // Voicing the first consonant; a character that already has the codes
    // stays itself even where an earlier entry has the same codes.
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"pat", u",v,"), CString(u"dat"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"bat", u",v,"), CString(u"bat"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"gat", u",uv,"), CString(u"gat"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"a[SG]+pat", u"^,v,"), CString(u"a[SG]+dat"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(0, u"tap", u"^^^^,v,^"), CString(u"tad"));
    // Cells beyond the text add the first character with their codes.
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"ba", u"^^C,u,"), CString(u"bap"));
    // A tag left open at the end of the text still ends the walk; an empty
    // cell beyond the text adds the table's first character.
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"a[SG", u"^^C,u,"), CString(u"a[SGap"));
}

// A capital has its letter's codes, whether the letter's row names it as
// its capital or the pair differs only in case; a changed capital stays one.
TEST_F(PhoneticTest, ACapitalHasTheCodesOfItsLetter)
{
    doc.CharacterValueCapitals.SetSize(CQM1Doc::MaxSortingUnits);
    doc.CharacterValueCapitals[3] = u"B";
    doc.CharacterValueCapitals[2] = u"D";
    EXPECT_EQ(engine.GetCharacterFeatureValues(u"Bat", 1), CString(u"Cv^^"));
    EXPECT_EQ(engine.GetCharacterFeatureValues(u"Pat", 1), CString(u"Cu^^"));  // no capital named: the other case
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"V,", u"Ida", 0), 1);
    EXPECT_EQ(engine.MatchPhoneticSpecification(u"C,u,", u"Tap", 0), 1);
    EXPECT_TRUE(engine.GetCharacterFeatureValues(u"Xa", 1).IsEmpty());
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"Pat", u",v,"), CString(u"Dat"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(1, u"Bat", u",v,"), CString(u"Bat"));
    EXPECT_EQ(engine.ApplyMorphophonemicChanges(0, u"Tap", u"^^^^,v,^"), CString(u"Tad"));
}

TEST_F(PhoneticTest, PatternsAndCodeLists)
{
    EXPECT_EQ(engine.ApplyCharacterPattern(1, u"abc", u"_x."), CString(u"ax"));
    EXPECT_EQ(engine.ApplyCharacterPattern(0, u"abc", u"_x"), CString(u"bx"));
    EXPECT_EQ(engine.ApplyCharacterPattern(0, u"ab", u"__x"), CString(u"ax"));
    EXPECT_EQ(engine.MatchFeatureList(u"CV_,V", u"CVC"), 1);
    EXPECT_EQ(engine.MatchFeatureList(u"VV", u"CVC"), 0);
    EXPECT_EQ(engine.MatchFeatureList(u"CVC_", u"CVC"), 1);
    EXPECT_EQ(engine.MatchFeatureList(u"CVCC", u"CVC"), 0);
    EXPECT_EQ(engine.MatchFeatureList(u"", u"CVC"), 0);
}

TEST_F(PhoneticTest, FiveCellSpecificationsFromEitherEnd)
{
    // A "#" cell from the start is a length test; from the end it is tested
    // like any other cell.
    EXPECT_EQ(engine.MatchPhoneticCells(u"^#", u"a", 1), 1);
    EXPECT_EQ(engine.MatchPhoneticCells(u"^#", u"ba", 1), 0);
    EXPECT_EQ(engine.MatchPhoneticCells(u"^^^^V,", u"ba", 0), 1);
    EXPECT_EQ(engine.MatchPhoneticCells(u"^^^^V,", u"bat", 0), 0);
    EXPECT_EQ(engine.MatchPhoneticCells(u"C,^^^^", u"pabat", 0), 1);
    EXPECT_EQ(engine.MatchPhoneticCells(u"C,^^^^", u"apbat", 0), 0);
    EXPECT_EQ(engine.MatchPhoneticCells(u"C,^V,", u"bat", 1), 1);
    EXPECT_EQ(engine.MatchPhoneticCells(u"C,", u"", 1), 0);
}

TEST_F(PhoneticTest, PhoneticAffixAndStemChanges)
{
    // Voicing the suffix's first consonant and the stem's last one, and a
    // stem change that leaves the stem as it was.
    EXPECT_EQ(engine.ApplyAffixAndStemChange(u"bat+ka[1S]", 3, 2, u"1S", u"", u",v,^", u"", u""),
              CString(u"bat+da[1S]"));
    EXPECT_EQ(engine.ApplyAffixAndStemChange(u"bat+ka[1S]", 3, 0, u"1S", u"", u"", u"^", u",v,^^^^^"),
              CString(u"bad+ka[1S]"));
    EXPECT_EQ(engine.ApplyAffixAndStemChange(u"ka[PL]+pat", 0, 0, u"PL", u"", u"", u",u,^", u",v,^"),
              CString(u"ka[PL]+dat"));
    EXPECT_EQ(engine.ApplyAffixAndStemChange(u"ka[PL]+pat", 0, 0, u"PL", u"", u"", u",v,^", u",v,^"),
              CString(u"ka[PL]+pat"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
