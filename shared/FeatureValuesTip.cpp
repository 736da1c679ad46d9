/*
 * Prepares the text and size of a feature grid's tip, finds the row under a point and takes the
 * tip away again. The functions keep no state between calls; the caller supplies the windows and
 * receives results by value or through a reference.
 */
#include "shared/FeatureValuesTip.h"

#include <algorithm>

#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

FeatureValuesTip WrapFeatureValuesTip(CRichEdit3Ctrl& tipWindow, const CString& text, int lineWidth, int maxWidth)
{
    FeatureValuesTip tip;
    CDC* dc = tipWindow.GetSafeHwnd() ? tipWindow.GetDC() : nullptr;
    CFont font;
    CFont* old = nullptr;
    if (dc && font.CreatePointFont(100, u"Arial", dc))
        old = dc->SelectObject(&font);
    // Without a device context each character counts as 7 wide, so wrapping still works before the
    // tip window exists.
    auto width = [&](const CString& s) { return dc ? static_cast<int>(dc->GetTextExtent(s).cx) : s.GetLength() * 7; };
    CString rest = text + u"  ";
    CString line, result;
    int lines = 0;
    while (!rest.IsEmpty()) {
        const int blank = rest.Find(u' ');
        const CString word = blank < 0 ? rest : rest.Left(blank);
        rest = blank < 0 ? CString() : rest.Mid(blank + 1);
        // Words are never split. At 7 per character and a lineWidth of 70, " alpha" plus "beta"
        // makes 10 characters, or 70, which is not below the limit, so "beta" starts a new line.
        if (width(line + word) < lineWidth) {
            line += u" " + word;
        } else {
            line += u"  \r\n";
            tip.width = std::max(tip.width, width(line));
            result += line;
            ++lines;
            line = u"  " + word;
        }
    }
    result += u"  " + line;
    ++lines;
    tip.width = std::min(maxWidth, std::max(tip.width, width(u"  " + line)));
    const int lineHeight = dc ? static_cast<int>(dc->GetTextExtent(u"Ag").cy) : 16;
    // Three lines at the fallback height of 16 give (16 + 2) * 3 = 54.
    tip.height = (lineHeight + 2) * lines;
    tip.text = result;
    if (dc) {
        // The font is deselected before the DC is released and before font is destroyed on return.
        if (old)
            dc->SelectObject(old);
        tipWindow.ReleaseDC(dc);
    }
    return tip;
}

CString FeatureValueNames(const CString& values, int limit)
{
    CString names;
    for (int i = 0; i < values.GetLength(); ++i) {
        if (values[i] == u'/') {
            names += u", ";
            // Together with the loop's own step this skips the two characters after the slash:
            // "sg/01pl/02" becomes "sg, pl, ", and the trailing separator is cut below.
            i += 2;
        } else {
            names += CString(static_cast<char16_t>(values[i]));
        }
    }
    if (names.GetLength() >= 2 && names.Right(2) == u", ")
        names = names.Left(names.GetLength() - 2);
    // The limit counts characters, so it can cut a name in the middle.
    return names.Left(limit);
}

void HideFeatureValuesTip(CRichEdit3Ctrl& tip, CWnd& grid)
{
    if (tip.GetSafeHwnd())
        tip.ShowWindow(SW_HIDE);
    if (grid.GetSafeHwnd()) {
        // The grid is repainted at once, not at its next paint message.
        grid.Invalidate(TRUE);
        grid.UpdateWindow();
    }
}

long FeatureGridRowAt(CDatatbl& grid, long column, long part, CPoint point, CRect& cell)
{
    const long rows = grid.GetRows().GetCount();
    for (long row = 0; row < rows; ++row) {
        float l = 0, t = 0, r = 0, b = 0;
        // Cells out of view have no rectangle and are passed over.
        if (!grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
            continue;
        cell.SetRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
        // The edges don't count: a cell from 20 to 40 is hit from 21 to 39. As cell is filled
        // before this test, it describes the hit only when a row is returned; after -1 it may hold
        // another row's rectangle.
        if (point.x > cell.left && point.x < cell.right && point.y > cell.top && point.y < cell.bottom)
            return row;
    }
    return -1;
}
