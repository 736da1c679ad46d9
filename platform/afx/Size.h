/*
 * Gives an extent as a plain struct and as a value class that adds constructors, comparison and
 * component-wise arithmetic but no fields of its own.
 */
#pragma once
// An extent in pixels (or any other unit): the plain struct and its value class.
#include "platform/afx/Types.h"

struct SIZE {
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

class CSize : public SIZE {
public:
    constexpr CSize()
        : SIZE{0, 0}
    {
    }
    constexpr CSize(int x, int y)
        : SIZE{x, y}
    {
    }
    constexpr CSize(const SIZE& s)
        : SIZE{s.cx, s.cy}
    {
    }

    constexpr bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
    constexpr bool operator!=(const SIZE& s) const { return !(*this == s); }
    constexpr CSize& operator+=(const SIZE& s)
    {
        cx += s.cx;
        cy += s.cy;
        return *this;
    }
    // Neither part is held at zero, so taking (5, 1) from (3, 4) leaves (-2, 3).
    constexpr CSize& operator-=(const SIZE& s)
    {
        cx -= s.cx;
        cy -= s.cy;
        return *this;
    }
    constexpr CSize operator+(const SIZE& s) const { return CSize(cx + s.cx, cy + s.cy); }
    constexpr CSize operator-(const SIZE& s) const { return CSize(cx - s.cx, cy - s.cy); }
    constexpr CSize operator-() const { return CSize(-cx, -cy); }
};
