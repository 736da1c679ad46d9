/*
 * Checks the stored text of the Help Videos choices and the helpers around it, with no window
 * open. Parse and Format are not exact inverses: three rows are written, but the third is dropped
 * on reading.
 */
#include "tools/Audience/HelpVideosSetting.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

TEST(HelpVideosSettingTest, ReadsAndWritesTheStoredText)
{
    const HelpVideosSetting d = HelpVideosSetting::Parse(u"00|000000000");
    EXPECT_EQ(d.Location, 0);
    EXPECT_EQ(d.Series, 0);
    EXPECT_EQ(d.Folder, CString());
    EXPECT_EQ(d.Format(), CString(u"00|000000000"));

    // the third stored row is not read back; series 2 and 3 start at their first row
    HelpVideosSetting s = HelpVideosSetting::Parse(u"11/media/videos|039006004");
    EXPECT_EQ(s.Location, 1);
    EXPECT_EQ(s.Series, 1);
    EXPECT_EQ(s.Folder, CString(u"/media/videos"));
    EXPECT_EQ(s.Rows, (std::array<int, 4>{39, 6, 0, 0}));
    s.Rows[2] = 3;
    // 122 fills all three digits, while 3 is padded to 003.
    s.Rows[0] = 122;
    EXPECT_EQ(s.Format(), CString(u"11/media/videos|122006003"));

    // nothing stored, or no "|": web videos, series 0, no folder
    for (const char16_t* text : {u"", u"1"}) {
        const HelpVideosSetting e = HelpVideosSetting::Parse(text);
        EXPECT_EQ(e.Folder, CString());
        EXPECT_EQ(e.Rows, (std::array<int, 4>{}));
    }
}

TEST(HelpVideosSettingTest, TheFolderOfAChosenFileAndFoldersRefused)
{
    EXPECT_EQ(HelpVideosSetting::FolderOfFile(u"/media/videos/Tutorial 1 - Intro to Zarn.mp4"),
              CString(u"/media/videos"));
    // A file in the root keeps "/" as its folder, not an empty text.
    EXPECT_EQ(HelpVideosSetting::FolderOfFile(u"/Tutorial 1.mp4"), CString(u"/"));
    // With no file name after the last slash the text comes back whole, slash included.
    EXPECT_EQ(HelpVideosSetting::FolderOfFile(u"/media/videos/"), CString(u"/media/videos/"));
    EXPECT_TRUE(HelpVideosSetting::FolderProblem(u"/media/videos").IsEmpty());
    EXPECT_TRUE(HelpVideosSetting::FolderProblem(u"/media/a|b").Find(u"\"|\"") >= 0);
}

TEST(HelpVideosSettingTest, TheWheelMovesTheTopRowByOneTenOrForty)
{
    struct Case {
        int top, count, delta, want;
    };
    // A step of 40 that would pass an end becomes 20, and then stops at the end: 90 + 40 = 130 is
    // past 122, so 110; 110 + 20 is past it too, so 122. An empty list stays at 0, not -1.
    const Case cases[] = {
        {0, 123, -120, 1},  {122, 123, -120, 122},  // one notch down, and at the last row
        {0, 123, -240, 10}, {118, 123, -240, 122},
        {0, 123, -360, 40}, {90, 123, -360, 110},   {110, 123, -360, 122},
        {5, 123, 120, 4},   {0, 123, 120, 0},
        {15, 123, 240, 5},  {8, 123, 240, 0},
        {50, 123, 360, 10}, {30, 123, 360, 10},     {15, 123, 360, 0},
        {0, 0, -120, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpVideosSetting::ScrolledTop(c.top, c.count, c.delta), c.want)
            << c.top << " " << c.count << " " << c.delta;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
