/*
 * Fills a combo with the letters of the sorting sequence, finds the first grid row for a chosen
 * letter and paints the combo's items. The search reads the letter's text back from the combo and
 * fetches the sequence again for its companions, so the combo must have been filled from the same
 * sequence. Rows are reached only through the caller's callback.
 */
#include "views/Lexicon/LetterJump.h"

#include "document/QM1Doc.h"
#include "platform/ui.h"

void FillLetterList(CQM1Doc& doc, CComboBox& letters)
{
    letters.ResetContent();
    CString sequence, ignored;
    int fontType = 0;
    doc.GetSortingSequence(sequence, ignored, fontType, TRUE);
    int added = 0;
    for (int start = 0; start < sequence.GetLength();) {
        const int bar = sequence.Find(u'|', start);
        const CString unit = bar < 0 ? sequence.Mid(start) : sequence.Mid(start, bar - start);
        const int slash = unit.Find(u'/');
        const CString letter = slash < 0 ? unit : unit.Left(slash);
        // Units without a usable first member are passed over and take no number: in "|a/A|b/B|"
        // the empty unit before the first bar is skipped, a gets 0 and b gets 1.
        if (!letter.IsEmpty() && letter != u" ") {
            const int item = letters.AddString(letter);
            letters.SetItemData(item, static_cast<DWORD_PTR>(added++));
        }
        if (bar < 0)
            break;
        start = bar + 1;
    }
}

int FirstRowOfLetter(CQM1Doc& doc, CComboBox& letters, int letterIndex, int rowCount,
    const std::function<CString(int row)>& stemOfRow)
{
    CString sequence, ignored;
    int fontType = 0;
    doc.GetSortingSequence(sequence, ignored, fontType, TRUE);
    const int items = letters.GetCount();
    // A negative index, as when nothing is selected, skips the loop and gives -1. All rows are
    // tried for one letter before the next letter has its turn.
    for (int j = 0; letterIndex >= 0 && letterIndex + j < items; ++j) {
        CString letter;
        letters.GetLBText(letterIndex + j, letter);
        // The companions: the other members of the letter's unit ("b/B|").
        CString companions;
        // For b in "|a/A|b/B|" the match is at 4, the companions start at 4 + 1 + 2 = 7 and end
        // before the bar at 8, leaving "B".
        const int at = sequence.Find(u"|" + letter + u"/");
        if (at >= 0) {
            const int from = at + letter.GetLength() + 2;
            const int bar = sequence.Find(u'|', from);
            companions = bar < 0 ? sequence.Mid(from) : sequence.Mid(from, bar - from);
        }
        for (int r = 0; r < rowCount; ++r) {
            CString stem = stemOfRow(r);
            // One leading hyphen is ignored, so "-ing" is found under i.
            if (stem.Left(1) == u"-")
                stem = stem.Mid(1);
            // Must come before the test below, which reads the stem's first character.
            if (stem.IsEmpty())
                continue;
            if (stem.Left(letter.GetLength()) == letter || companions.Find(stem[0]) >= 0)
                return r;
        }
    }
    return -1;
}

void DrawLetterComboItem(CComboBox& letters, CFont& font, DRAWITEMSTRUCT* item)
{
    if (!item)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    CFont* previous = font.GetSafeHandle() ? dc->SelectObject(&font) : nullptr;
    if (item->itemAction & ODA_DRAWENTIRE) {
        const int index = static_cast<int>(item->itemID);
        // An empty combo can ask for a drawing with item -1, which has no text to fetch.
        if (index >= 0 && index < letters.GetCount() && static_cast<long>(item->itemData) >= 0) {
            CString text;
            letters.GetLBText(index, text);
            // An empty string with ETO_OPAQUE only fills the rectangle with the background colour,
            // clearing the old text before the new is drawn and perhaps inverted.
            dc->ExtTextOut(rect.left, rect.top, ETO_OPAQUE, &rect, CString(), nullptr);
            CRect textRect = rect;
            textRect.left += 2;
            dc->DrawText(text, &textRect, DT_VCENTER);
            if (item->itemState & ODS_SELECTED)
                dc->InvertRect(&rect);
            if (item->itemState & ODS_FOCUS)
                dc->DrawFocusRect(&rect);
        }
    } else if (item->itemAction & ODA_SELECT) {
        // Inverting twice restores the pixels, so this one call both sets and clears the selection
        // on an item already drawn.
        dc->InvertRect(&rect);
    } else if (item->itemAction & ODA_FOCUS) {
        dc->DrawFocusRect(&rect);
    }
    if (previous)
        dc->SelectObject(previous);
}
