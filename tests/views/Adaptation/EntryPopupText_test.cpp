// The information pop-up's texts: runs of the target font moved with the
// lines they stand in, long lines wrapped at 700 pixels, an entry's lines.
#include <gtest/gtest.h>

#include "views/Adaptation/EntryPopupText.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(AdaptationPopupText, RunsMoveWithTheirTextAndLongLinesAreWrapped)
{
    EXPECT_EQ(ShiftFontRuns(u"1,3,", 16), CString(u"17,19"));
    EXPECT_EQ(ShiftFontRunsAfter(u"5,9,20,24", 9), CString(u"5,9,22,26"));

    // Every character is 10 pixels wide.
    const PopupMeasure measure = [](const CString& line) { return line.GetLength() * 10; };
    int width = 0, height = 0;
    EXPECT_EQ(WrapPopupText(u" short\r\n second|2,6", 16, measure, width, height),
              CString(u" short\r\n second\r\n|2,6"));
    EXPECT_EQ(width, 84);
    EXPECT_EQ(height, static_cast<int>(18 * 2 * 1.2));
    // A line of 90 characters: words added while the line stays within 700
    // pixels; each new line starts with a blank; the runs behind a break
    // move by the two characters of the line end.
    CString words;
    for (int i = 0; i < 9; ++i)
        words += u" wordnumber";  // 11 characters each
    const CString wrapped = WrapPopupText(words + u"|95,98", 16, measure, width, height);
    EXPECT_EQ(wrapped, CString(u" wordnumber wordnumber wordnumber wordnumber wordnumber wordnumber\r\n"
                               u" wordnumber wordnumber wordnumber\r\n|97,100"));
    EXPECT_EQ(width, static_cast<int>(660 * 1.2));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
