#pragma once
// A rectangle in pixels: the plain struct and its value class. The right and
// bottom edges lie outside the rectangle, as on the original window system.
#include <algorithm>

#include "platform/afx/Point.h"
#include "platform/afx/Size.h"
#include "platform/afx/Types.h"

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CRect : public RECT {
public:
    constexpr CRect()
        : RECT{0, 0, 0, 0}
    {
    }
    constexpr CRect(int l, int t, int r, int b)
        : RECT{l, t, r, b}
    {
    }
    constexpr CRect(const RECT& r)
        : RECT{r.left, r.top, r.right, r.bottom}
    {
    }
    constexpr CRect(const POINT& topLeft, const SIZE& size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}
    {
    }
    constexpr CRect(const POINT& topLeft, const POINT& bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}
    {
    }

    // Lets a CRect go where a pointer to the plain struct is expected.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Empty: no area (a width or height of zero or less).
    constexpr BOOL IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    // Null: all four coordinates zero.
    constexpr BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr BOOL PtInRect(const POINT& p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr BOOL EqualRect(LPCRECT r) const
    {
        return left == r->left && top == r->top && right == r->right && bottom == r->bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    constexpr void CopyRect(LPCRECT r) { SetRect(r->left, r->top, r->right, r->bottom); }

    constexpr void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }
    constexpr void OffsetRect(const SIZE& s) { OffsetRect(s.cx, s.cy); }

    constexpr void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    constexpr void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    constexpr void InflateRect(const SIZE& s) { InflateRect(s.cx, s.cy); }
    constexpr void InflateRect(LPCRECT r) { InflateRect(r->left, r->top, r->right, r->bottom); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(const SIZE& s) { InflateRect(-s.cx, -s.cy); }
    constexpr void DeflateRect(LPCRECT r) { DeflateRect(r->left, r->top, r->right, r->bottom); }

    // Swaps the edges so that left <= right and top <= bottom.
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    // The common part of the two; when they do not overlap the result is all
    // zeros and FALSE. Either argument may be this rectangle itself.
    constexpr BOOL IntersectRect(LPCRECT a, LPCRECT b)
    {
        CRect r(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
            std::min(a->bottom, b->bottom));
        if (r.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        *this = r;
        return TRUE;
    }
    // The smallest rectangle holding both; an empty argument is ignored, and two
    // empty ones give all zeros and FALSE.
    constexpr BOOL UnionRect(LPCRECT a, LPCRECT b)
    {
        const CRect ra(*a), rb(*b);
        if (ra.IsRectEmpty() && rb.IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        if (ra.IsRectEmpty()) {
            *this = rb;
        } else if (rb.IsRectEmpty()) {
            *this = ra;
        } else {
            SetRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
                std::max(ra.bottom, rb.bottom));
        }
        return TRUE;
    }

    constexpr bool operator==(const RECT& r) const { return EqualRect(&r); }
    constexpr bool operator!=(const RECT& r) const { return !EqualRect(&r); }
    constexpr CRect& operator+=(const POINT& p)
    {
        OffsetRect(p);
        return *this;
    }
    constexpr CRect& operator+=(const SIZE& s)
    {
        OffsetRect(s);
        return *this;
    }
    constexpr CRect& operator-=(const POINT& p)
    {
        OffsetRect(-p.x, -p.y);
        return *this;
    }
    constexpr CRect& operator-=(const SIZE& s)
    {
        OffsetRect(-s.cx, -s.cy);
        return *this;
    }
    // Adding a rectangle widens each edge by its coordinates; subtracting narrows.
    constexpr CRect& operator+=(LPCRECT r)
    {
        InflateRect(r);
        return *this;
    }
    constexpr CRect& operator-=(LPCRECT r)
    {
        DeflateRect(r);
        return *this;
    }
    constexpr CRect operator+(const POINT& p) const
    {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    constexpr CRect operator-(const POINT& p) const
    {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
};
