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

// The top at which a text in the selected font stands in a grid cell: its
// line centred in the cell within a pixel at top and bottom, as the grid
// draws the cells it draws itself, so that a tall face keeps its lower part
// in a row that shows it whole there.
inline int CellTextTop(CDC& dc, const CRect& cell)
{
    TEXTMETRIC tm{};
    if (!dc.GetTextMetrics(&tm))
        return cell.top + 1;
    const int room = cell.Height() - 2 - static_cast<int>(tm.tmHeight);
    return cell.top + 1 + (room >= 0 ? room / 2 : -((1 - room) / 2));
}

// The smallest row height of a grid that holds a line of the font whole.
inline int GridRowHeightFor(CDC& dc, CFont& font)
{
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC tm{};
    const BOOL measured = dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    return measured ? static_cast<int>(tm.tmHeight) + 2 : 0;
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
