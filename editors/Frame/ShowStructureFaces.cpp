/*
 * Paints the button's four faces in code, one for each pairing of structure shown or hidden and
 * present or absent. ShowStructureFace returns a painter for one pairing,
 * RegisterShowStructureFaces ties each painter to a bitmap id, and ShowStructureBitmap picks the
 * id from the same two flags. The last two must keep the same pairing, or a button shows the wrong
 * state.
 */
#include "editors/Frame/ShowStructureFaces.h"

AfxBitmapPainter ShowStructureFace(bool shown, bool hasStructure)
{
    // Captured by value, since the painter runs after this function has returned and its
    // parameters are gone.
    return [=](CDC& dc, int cx, int cy) {
        dc.FillSolidRect(0, 0, cx, cy, RGB(236, 236, 236));
        dc.Draw3dRect(0, 0, cx, cy, RGB(255, 255, 255), RGB(100, 100, 100));
        CPen pen;
        pen.CreatePen(PS_SOLID, shown ? 2 : 1, shown ? RGB(0, 0, 0) : RGB(120, 120, 120));
        CPen* old = dc.SelectObject(&pen);
        // The brackets near the edges leave the caption its whole width.
        for (int x : {4, cx - 5}) {
            // The bracket's feet point inward: at width 105 the left one stands at 4 and turns
            // right, the right one at 100 and turns left.
            const int d = x < cx / 2 ? 3 : -3;
            dc.MoveTo(x + d, 5);
            dc.LineTo(x, 5);
            dc.LineTo(x, cy - 5);
            dc.LineTo(x + d, cy - 5);
        }
        dc.SelectObject(old);
        // The caption stands between the brackets: the largest size up to
        // 8 points at which it fits there.
        const CString caption = shown ? u"Hide Structure" : u"Show Structure";
        CRect r(8, 0, cx - 8, cy);
        CFont font;
        // Sizes are tenths of a point, from 8 down to 6 in half points. If none fits, the 6 point
        // font is used all the same. The font is taken out of the DC after each measuring, because
        // a selected font must not be deleted.
        for (int size = 80; size >= 60; size -= 5) {
            if (font.GetSafeHandle())
                font.DeleteObject();
            font.CreatePointFont(size, u"Arial");
            CFont* previous = dc.SelectObject(&font);
            const int width = dc.GetTextExtent(caption).cx;
            dc.SelectObject(previous);
            if (width <= r.Width())
                break;
        }
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(shown ? RGB(0, 0, 0) : RGB(90, 90, 90));
        dc.DrawText(caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(oldFont);
        if (hasStructure) {
            CBrush red(RGB(200, 30, 30));
            // Four pixels square in the top right corner: at width 105 it covers 98 to 102 across.
            const CRect dot(cx - 7, 3, cx - 3, 7);
            dc.FillRect(&dot, &red);
        }
    };
}

void RegisterShowStructureFaces()
{
    AfxRegisterBitmap(IDB_SHOW_STRUCTURE_SHOWN_WITH, 105, 20, ShowStructureFace(true, true));
    AfxRegisterBitmap(IDB_SHOW_STRUCTURE_SHOWN_WITHOUT, 105, 20, ShowStructureFace(true, false));
    AfxRegisterBitmap(IDB_SHOW_STRUCTURE_HIDDEN_WITH, 105, 20, ShowStructureFace(false, true));
    AfxRegisterBitmap(IDB_SHOW_STRUCTURE_HIDDEN_WITHOUT, 105, 20, ShowStructureFace(false, false));
}

UINT ShowStructureBitmap(bool shown, bool hasStructure)
{
    if (shown)
        return hasStructure ? IDB_SHOW_STRUCTURE_SHOWN_WITH : IDB_SHOW_STRUCTURE_SHOWN_WITHOUT;
    return hasStructure ? IDB_SHOW_STRUCTURE_HIDDEN_WITH : IDB_SHOW_STRUCTURE_HIDDEN_WITHOUT;
}
