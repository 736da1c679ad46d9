/*
 * Gives a pixel position as a plain struct and as a value class that derives from it without
 * adding fields, so either form fits where a POINT is read. Moves go through Offset: the compound
 * operators call it, the subtracting ones with both coordinates negated. Subtracting a SIZE yields
 * another point, while subtracting a POINT yields the extent between the two.
 */
#pragma once
// A position in pixels: the plain struct and its value class.
#include "platform/afx/Size.h"
#include "platform/afx/Types.h"

struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

class CPoint : public POINT {
public:
    constexpr CPoint()
        : POINT{0, 0}
    {
    }
    constexpr CPoint(int initX, int initY)
        : POINT{initX, initY}
    {
    }
    constexpr CPoint(const POINT& p)
        : POINT{p.x, p.y}
    {
    }
    // Explicit, so an extent turns into a position only where the caller writes the conversion
    // out; cx becomes x and cy becomes y.
    constexpr explicit CPoint(const SIZE& s)
        : POINT{s.cx, s.cy}
    {
    }

    constexpr void SetPoint(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    constexpr void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    constexpr void Offset(const POINT& p) { Offset(p.x, p.y); }
    constexpr void Offset(const SIZE& s) { Offset(s.cx, s.cy); }

    constexpr bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    constexpr bool operator!=(const POINT& p) const { return !(*this == p); }
    constexpr CPoint& operator+=(const SIZE& s)
    {
        Offset(s);
        return *this;
    }
    constexpr CPoint& operator-=(const SIZE& s)
    {
        Offset(-s.cx, -s.cy);
        return *this;
    }
    constexpr CPoint& operator+=(const POINT& p)
    {
        Offset(p);
        return *this;
    }
    constexpr CPoint& operator-=(const POINT& p)
    {
        Offset(-p.x, -p.y);
        return *this;
    }
    constexpr CPoint operator+(const SIZE& s) const { return CPoint(x + s.cx, y + s.cy); }
    constexpr CPoint operator-(const SIZE& s) const { return CPoint(x - s.cx, y - s.cy); }
    constexpr CPoint operator+(const POINT& p) const { return CPoint(x + p.x, y + p.y); }
    // The distance between two points is a size.
    constexpr CSize operator-(const POINT& p) const { return CSize(x - p.x, y - p.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
};
