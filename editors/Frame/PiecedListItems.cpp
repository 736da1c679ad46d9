/*
 * Paints one entry of an owner-drawn combo box from pieces in two fonts. A full draw lays down the
 * background and the pieces and then the selection and focus marks; a mere change of selection or
 * focus only inverts or outlines what is there. Both marks are XOR drawing, so a second pass takes
 * them off again.
 */
#include "editors/Frame/PiecedListItems.h"

#include <cstdint>

void DrawPiecedListItem(LPDRAWITEMSTRUCT item, CComboBox& list, CFont& arial, CFont& target,
    ListItemSplitter pieces, bool skipNegativeData)
{
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    CFont* previous = dc->SelectObject(&arial);
    if (item->itemAction & ODA_DRAWENTIRE) {
        // An empty combo box sends -1 in the unsigned itemID. The cast makes it negative again,
        // and the index test then skips it.
        const int index = static_cast<int>(item->itemID);
        const bool blank = skipNegativeData && static_cast<std::intptr_t>(item->itemData) < 0;
        if (index >= 0 && index < list.GetCount() && !blank) {
            CString text;
            list.GetLBText(index, text);
            dc->FillSolidRect(&rect, RGB(255, 255, 255));
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(RGB(0, 0, 0));
            int x = rect.left + 2;
            for (const ListItemPiece& piece : pieces(text)) {
                dc->SelectObject(piece.target ? &target : &arial);
                const CSize size = dc->GetTextExtent(piece.text);
                dc->TextOut(x, rect.top + (rect.Height() - size.cy) / 2, piece.text);
                x += size.cx;
            }
            if (item->itemState & ODS_SELECTED)
                dc->InvertRect(&rect);
            if (item->itemState & ODS_FOCUS)
                dc->DrawFocusRect(&rect);
        }
    } else if (item->itemAction & ODA_SELECT) {
        dc->InvertRect(&rect);
    } else if (item->itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&rect);
    }
    // The earlier font goes back on every path, since a font should not be deleted while a device
    // context still holds it.
    dc->SelectObject(previous);
}
