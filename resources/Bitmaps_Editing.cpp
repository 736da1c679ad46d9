// The pictures of the small editing buttons several windows share: Cut
// (208), Copy (211), Paste (212) and Save (213), drawn here rather than
// loaded, each 21 x 21 on the button face's grey.
#include "platform/ui.h"
#include "resources/ResourceIds.h"

namespace {

const COLORREF Face = RGB(236, 236, 236);
const COLORREF Outline = RGB(60, 60, 60);

void Frame(CDC& dc, int left, int top, int cx, int cy)
{
    dc.MoveTo(left, top);
    dc.LineTo(left + cx, top);
    dc.LineTo(left + cx, top + cy);
    dc.LineTo(left, top + cy);
    dc.LineTo(left, top);
}

// A page with lines of writing.
void Page(CDC& dc, int left, int top, int cx, int cy)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, Outline);
    CPen* old = dc.SelectObject(&pen);
    dc.FillSolidRect(left, top, cx, cy, RGB(255, 255, 255));
    Frame(dc, left, top, cx, cy);
    for (int y = top + 3; y < top + cy - 1; y += 3) {
        dc.MoveTo(left + 2, y);
        dc.LineTo(left + cx - 2, y);
    }
    dc.SelectObject(old);
}

// Cut: a pair of scissors, blades up, handles down.
void PaintCut(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, Face);
    CPen blade;
    blade.CreatePen(PS_SOLID, 2, RGB(90, 90, 90));
    CPen* old = dc.SelectObject(&blade);
    dc.MoveTo(7, 2);
    dc.LineTo(13, 13);
    dc.MoveTo(14, 2);
    dc.LineTo(8, 13);
    CPen handle;
    handle.CreatePen(PS_SOLID, 2, RGB(30, 60, 170));
    dc.SelectObject(&handle);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(3, 12, 10, 19);
    dc.Ellipse(11, 12, 18, 19);
    dc.SelectObject(oldBrush);
    dc.SelectObject(old);
}

// Copy: two pages, one over the other.
void PaintCopy(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, Face);
    Page(dc, 3, 3, 10, 12);
    Page(dc, 9, 8, 10, 12);
}

// Paste: a page on a clipboard.
void PaintPaste(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, Face);
    dc.FillSolidRect(3, 4, 12, 15, RGB(170, 120, 60));
    dc.FillSolidRect(6, 2, 6, 4, RGB(90, 90, 90));
    Page(dc, 9, 8, 10, 12);
}

// Save: a diskette with its label and shutter.
void PaintSave(CDC& dc, int cx, int cy)
{
    dc.FillSolidRect(0, 0, cx, cy, Face);
    dc.FillSolidRect(3, 3, 15, 15, RGB(40, 70, 150));
    dc.FillSolidRect(6, 3, 9, 6, RGB(200, 200, 200));
    dc.FillSolidRect(11, 4, 2, 4, RGB(40, 70, 150));
    dc.FillSolidRect(5, 11, 11, 7, RGB(255, 255, 255));
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, Outline);
    CPen* old = dc.SelectObject(&pen);
    Frame(dc, 3, 3, 15, 15);
    for (int y = 13; y < 17; y += 2) {
        dc.MoveTo(7, y);
        dc.LineTo(14, y);
    }
    dc.SelectObject(old);
}

}  // namespace

void RegisterEditingBitmaps()
{
    AfxRegisterBitmap(IDB_CUT, 21, 21, PaintCut);
    AfxRegisterBitmap(IDB_COPY, 21, 21, PaintCopy);
    AfxRegisterBitmap(IDB_PASTE, 21, 21, PaintPaste);
    AfxRegisterBitmap(IDB_SAVE, 21, 21, PaintSave);
}
