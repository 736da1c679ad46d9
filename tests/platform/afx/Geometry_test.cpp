#include <gtest/gtest.h>

#include "platform/afx/Colour.h"
#include "platform/afx/Point.h"
#include "platform/afx/Rect.h"
#include "platform/afx/Size.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

void ExpectRect(const CRect& r, int l, int t, int rt, int b)
{
    EXPECT_EQ(r.left, l);
    EXPECT_EQ(r.top, t);
    EXPECT_EQ(r.right, rt);
    EXPECT_EQ(r.bottom, b);
}

TEST(Geometry, RectMeasuresAndCorners)
{
    const CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.Size(), CSize(100, 50));
    EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
    EXPECT_EQ(r.BottomRight(), CPoint(110, 70));
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
    EXPECT_EQ(CRect(CPoint(1, 2), CPoint(3, 4)), CRect(1, 2, 3, 4));
}

TEST(Geometry, PointInRectExcludesRightAndBottomEdges)
{
    const CRect r(0, 0, 10, 5);
    struct Case {
        int x, y;
        BOOL inside;
    } cases[] = {{0, 0, TRUE}, {9, 4, TRUE}, {10, 4, FALSE}, {9, 5, FALSE}, {-1, 0, FALSE}, {0, -1, FALSE},
        {5, 2, TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(r.PtInRect(CPoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(CRect(3, 3, 3, 8).PtInRect(CPoint(3, 4)));
}

TEST(Geometry, EmptyAndNull)
{
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 2, 9).IsRectEmpty()); // inverted counts as empty
    EXPECT_FALSE(CRect(5, 5, 5, 9).IsRectNull());
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
    CRect r(1, 2, 3, 4);
    r.SetRectEmpty();
    EXPECT_TRUE(r.IsRectNull());
}

TEST(Geometry, OffsetInflateDeflateAndOperators)
{
    CRect r(10, 10, 20, 30);
    r.OffsetRect(5, -5);
    ExpectRect(r, 15, 5, 25, 25);
    r.InflateRect(2, 3);
    ExpectRect(r, 13, 2, 27, 28);
    r.DeflateRect(2, 3);
    ExpectRect(r, 15, 5, 25, 25);
    r.InflateRect(1, 2, 3, 4);
    ExpectRect(r, 14, 3, 28, 29);
    r.DeflateRect(CRect(1, 2, 3, 4));
    ExpectRect(r, 15, 5, 25, 25);

    r += CPoint(1, 1);
    ExpectRect(r, 16, 6, 26, 26);
    r -= CSize(6, 6);
    ExpectRect(r, 10, 0, 20, 20);
    ExpectRect(r + CPoint(1, 2), 11, 2, 21, 22);
    ExpectRect(r - CPoint(1, 2), 9, -2, 19, 18);
    r += CRect(1, 1, 1, 1); // widens every edge
    ExpectRect(r, 9, -1, 21, 21);
    EXPECT_TRUE(r != CRect(9, -1, 21, 22));

    CRect inverted(20, 30, 10, 10);
    inverted.NormalizeRect();
    ExpectRect(inverted, 10, 10, 20, 30);
}

TEST(Geometry, IntersectAndUnion)
{
    struct Case {
        CRect a, b;
        BOOL intersects;
        CRect intersection;
        CRect unionRect;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 15}},
        // touching edges share no pixel
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, {0, 0, 20, 10}},
        {{0, 0, 10, 10}, {2, 2, 4, 4}, TRUE, {2, 2, 4, 4}, {0, 0, 10, 10}},
        // an empty rectangle does not stretch the union
        {{0, 0, 10, 10}, {50, 50, 50, 60}, FALSE, {0, 0, 0, 0}, {0, 0, 10, 10}},
        {{50, 50, 50, 60}, {1, 1, 2, 2}, FALSE, {0, 0, 0, 0}, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        CRect i(7, 7, 7, 7), u(7, 7, 7, 7);
        EXPECT_EQ(i.IntersectRect(&c.a, &c.b), c.intersects);
        EXPECT_EQ(i, c.intersection);
        EXPECT_TRUE(u.UnionRect(&c.a, &c.b));
        EXPECT_EQ(u, c.unionRect);
    }
    CRect u(1, 1, 2, 2);
    const CRect empty(3, 3, 3, 3);
    EXPECT_FALSE(u.UnionRect(&empty, &empty));
    EXPECT_TRUE(u.IsRectNull());

    // The result may be one of the arguments.
    CRect a(0, 0, 10, 10);
    const CRect b(5, 5, 15, 15);
    EXPECT_TRUE(a.IntersectRect(&a, &b));
    ExpectRect(a, 5, 5, 10, 10);
}

TEST(Geometry, PointAndSizeArithmetic)
{
    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_EQ(p, CPoint(4, 5));
    EXPECT_EQ(p - CPoint(1, 2), CSize(3, 3));
    EXPECT_EQ(p + CSize(-4, -5), CPoint(0, 0));
    EXPECT_EQ(-p, CPoint(-4, -5));
    p.Offset(1, -1);
    EXPECT_EQ(p, CPoint(5, 4));
    EXPECT_EQ(CSize(2, 3) + CSize(1, 1), CSize(3, 4));
    EXPECT_EQ(CSize(2, 3) - CSize(1, 1), CSize(1, 2));
}

TEST(Colour, LayoutIsBlueGreenRed)
{
    static_assert(RGB(0xFF, 0, 0) == 0x0000FF);
    static_assert(RGB(0, 0, 0xFF) == 0xFF0000);
    static_assert(RGB(0x40, 0xFF, 0x00) == 0x00FF40);
    constexpr COLORREF c = RGB(254, 254, 224);
    EXPECT_EQ(c, 0xE0FEFEu);
    EXPECT_EQ(GetRValue(c), 254);
    EXPECT_EQ(GetGValue(c), 254);
    EXPECT_EQ(GetBValue(c), 224);
    EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
