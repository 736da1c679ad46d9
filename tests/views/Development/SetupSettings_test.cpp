// The DevelopmentSetup string as the view, the document and the setup sheet
// read it: view digits before "#", font sizes after it.
#include <gtest/gtest.h>

#include "document/DevelopmentSettings.h"

namespace {
namespace ZARN_UNITY_ID {

namespace DS = DevelopmentSettings;

// Runs ViewPart and ReadViewDigits together, so each case also checks where the view part stops.
// Only the constituent order may come back as something other than 0 or 1.
TEST(SetupSettingsTest, ViewDigitsReadOnlyOneAsSetAndMissingAsZero)
{
    struct Case {
        const char16_t* setup;
        DS::ViewDigits digits;
    };
    // In "111411111" the 4 at index 3 is kept as the constituent order, while the 2s of "2x2x2"
    // all read as 0. With "#" in front the view part is empty, so the ones after it count for
    // nothing.
    const Case cases[] = {
        {u"000000110#12^", {0, 0, 0, 0, 0, 0, 1, 1, 0}},
        {u"111411111", {1, 1, 1, 4, 1, 1, 1, 1, 1}},
        // "2" is no check mark; a letter is no number; a short part pads with "0".
        {u"2x2x2", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"1", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {u"#111111111", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.setup).ToUtf8());
        const DS::ViewDigits d = DS::ReadViewDigits(DS::ViewPart(c.setup));
        const DS::ViewDigits& e = c.digits;
        // The fields are laid out in digit order, so a mismatch prints all nine values side by
        // side.
        EXPECT_EQ((std::array<int, 9>{d.showTree, d.linearOrder, d.treeOrder, d.constituentOrder, d.hideAllFeatures,
                      d.arrangement, d.briefGlosses, d.targetGlosses, d.promptForComments}),
            (std::array<int, 9>{e.showTree, e.linearOrder, e.treeOrder, e.constituentOrder, e.hideAllFeatures,
                e.arrangement, e.briefGlosses, e.targetGlosses, e.promptForComments}));
    }
}

TEST(SetupSettingsTest, ADigitLandsAtItsPlaceAndKeepsTheRest)
{
    // An empty part is filled with "0" up to index 4 before the digit is set, which gives "00001".
    EXPECT_EQ(DS::WithDigit(u"", 4, u'1'), u"00001");
    EXPECT_EQ(DS::WithDigit(u"01", 4, u'1'), u"01001");
    EXPECT_EQ(DS::WithDigit(u"000000110", 4, u'1'), u"000010110");
    EXPECT_EQ(DS::WithDigit(u"000010110", 4, u'0'), u"000000110");
}

TEST(SetupSettingsTest, FontSizesTakeTheirDefaultsOnceNoFieldIsLeft)
{
    // Eleven different values, so a default that lands in the wrong field shows up.
    const std::array<int, 11> defaults{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    struct Case {
        const char16_t* setup;
        std::array<int, 11> sizes;
    };
    // The last case has twelve fields: "a" reads as 0, not as its default of 1, and the twelfth,
    // 41, is dropped.
    const Case cases[] = {
        {u"000000110", defaults},
        {u"000000110#", defaults},
        {u"0#20^21^22^", {20, 21, 22, 4, 5, 6, 7, 8, 9, 10, 11}},
        // The text after the last "^" is no field.
        {u"0#20^21", {20, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {u"0#a^31^32^33^34^35^36^37^38^39^40^41^", {0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.setup).ToUtf8());
        EXPECT_EQ(DS::ReadFontSizes(DS::FontPart(c.setup), defaults), c.sizes);
    }
    // The last size ends with "^" too; without it the reader would not count it as a field.
    EXPECT_EQ(DS::FormatFontSizes({9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 50}), u"9^10^11^12^13^14^15^16^17^18^50^");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
