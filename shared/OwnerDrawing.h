#pragma once
// What the owner-drawn grids and panels do on a device context: measure and
// draw one text in a font, and draw a stroke through points.
#include <initializer_list>

#include "platform/ui.h"

// The pixel width of the text in the font (0 for an empty text); the font
// selected before stays selected.
inline int TextWidthIn(CDC& dc, CFont& font, const CString& text)
{
    if (text.IsEmpty())
        return 0;
    CFont* old = dc.SelectObject(&font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
}

// The text drawn in the font at (x, y), clipped to the rectangle; the font
// stays selected.
inline void DrawTextClipped(CDC& dc, CFont& font, int x, int y, const CString& text, const CRect& clip)
{
    if (text.IsEmpty())
        return;
    dc.SelectObject(&font);
    dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr);
}

// A line from the first point through each of the others, with the pen
// selected.
inline void DrawStroke(CDC& dc, std::initializer_list<POINT> points)
{
    if (points.size() == 0)
        return;
    const POINT* p = points.begin();
    dc.MoveTo(p->x, p->y);
    for (++p; p != points.end(); ++p)
        dc.LineTo(p->x, p->y);
}
