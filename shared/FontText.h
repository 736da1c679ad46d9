#pragma once
// Measuring and drawing one text in a font on a device context, as the
// owner-drawn grids and panels do it.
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
