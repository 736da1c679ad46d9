// A registered bitmap added to an image list, as the trees' item pictures.
#include "platform/testing.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {
enum : UINT { IDB_ITEM = 9131, IDB_MISSING = 9132 };
}  // namespace

TEST(BitmapImageList, AddsARegisteredBitmapAsOneImage)
{
    AfxRegisterBitmap(IDB_ITEM, 12, 12, [](CDC& dc, int cx, int cy) { dc.FillSolidRect(0, 0, cx, cy, RGB(0, 0, 255)); });
    CImageList list;
    ASSERT_TRUE(list.Create(12, 12, ILC_COLOR, 0, 2));
    EXPECT_EQ(AfxAddBitmapToImageList(list, IDB_ITEM), 0);
    EXPECT_EQ(AfxAddBitmapToImageList(list, IDB_ITEM), 1);
    EXPECT_EQ(list.GetImageCount(), 2);
    // A bitmap never registered adds nothing.
    EXPECT_EQ(AfxAddBitmapToImageList(list, IDB_MISSING), -1);
    EXPECT_EQ(list.GetImageCount(), 2);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
