// The information pop-up over the item grid: shown while the mouse rests on
// a cell that has more to say than the grid has room for, hidden as soon as
// it leaves the cell.
#include "document/QM1Doc.h"
#include "shared/TaggedTipText.h"
#include "views/Adaptation/EntryPopupText.h"
#include "views/Adaptation/ParagraphAnalysis.h"

// The grid is a window of its own and gets its own mouse messages. A move that arrives here means
// that the pointer is over the form and has left the grid.
void CParagraphAnalysis::OnMouseMove(UINT flags, CPoint point)
{
    HideEntryPopup();
    CFormView::OnMouseMove(flags, point);
}

void CParagraphAnalysis::HideEntryPopup()
{
    // Without this test each mouse move over the form would redraw the whole grid.
    if (!EntryPopupShown)
        return;
    EntryPopup.ShowWindow(SW_HIDE);
    // The pop-up covered part of the grid, which is repainted at once and not with the next paint
    // message.
    ItemGrid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EntryPopupShown = FALSE;
}

void CParagraphAnalysis::OnMouseMoveUpperGrid(short, short, long x, long y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // While the pointer stays inside the cell found last, the pop-up is left alone and no new hit
    // test is made.
    if (LastHitLeft < fx && fx < LastHitRight && LastHitTop < fy && fy < LastHitBottom)
        return;
    HideEntryPopup();
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || !Document)
        return;
    short part = 0;
    long row = -1, column = -1;
    grid->HitTest(fx, fy, &part, &row, &column);
    if (column < 0)
        return;
    // The rectangle is stored before it is known whether the cell has anything to show, so an
    // empty cell is not looked up again at each move within it.
    grid->GetCellRect(row, column, column <= 1 ? 1 : 2, &LastHitLeft, &LastHitTop, &LastHitRight, &LastHitBottom);
    const int category = Cursor.category;
    // Categories above 8, such as the 101 of the clitic rules, have no entry information to show.
    if (category > 8)
        return;
    CClientDC dc(this);
    // The text is measured in this font. No path returns before the old font is selected back, and
    // a return added in between would have to restore it too.
    CFont* old = dc.SelectObject(&ArialFont);
    const int lineHeight = dc.GetTextExtent(u"Ag").cy;
    const PopupMeasure measure = [&dc](const CString& line) { return static_cast<int>(dc.GetTextExtent(line).cx); };
    CString wrapped;
    int width = 0, height = 0;
    if (ItemGridMode == 2 && row == CDataGrid::HeadingRow) {
        // Forms begin at grid column 2, so column 5 is form 3.
        const CString info = FormPopupInformation(*Document, category, static_cast<int>(column) - 2);
        if (!info.IsEmpty())
            wrapped = WrapPopupText(info, lineHeight, measure, width, height);
    } else if (column == 0 && row >= 0) {
        BOOL hasSample = FALSE;
        wrapped = WrapPopupText(EntryPopupInformation(*Document, category, static_cast<int>(row), hasSample),
            lineHeight, measure, width, height);
        // A text without a sample gets a tenth more width, for example 220 instead of 200.
        if (!hasSample)
            width = static_cast<int>(width * 1.1);
    } else if (ItemGridMode == 2 && row >= 0 && column > 1 && category == 2) {
        // The verb form's slot of the entry's references: the stem's first.
        CString slots = Document->GetTargetEntryTableField(category, static_cast<int>(row), 6);
        CString slot;
        // Cuts off one slot per round: column 2 takes the first, and column 4 takes "c" from
        // "a|b|c". If there are fewer slots, the result is empty and nothing is shown.
        for (long n = 0; n <= column - 2; ++n) {
            const int bar = slots.Find(u'|');
            slot = bar < 0 ? slots : slots.Left(bar);
            slots = bar < 0 ? CString() : slots.Mid(bar + 1);
        }
        if (!slot.IsEmpty())
            wrapped = FormatFormReferences(*Document, slot, lineHeight, measure, width, height) + u"|";
    }
    dc.SelectObject(old);
    if (wrapped.IsEmpty())
        return;
    // The last bar separates the text from its runs, so bars within the text do no harm.
    const int bar = wrapped.ReverseFind(u'|');
    ShowEntryPopup(wrapped.Left(bar), wrapped.Mid(bar + 1), width, height, row);
}

void CParagraphAnalysis::ShowEntryPopup(const CString& text, const CString& runs, int width, int height, long row)
{
    int W = 0, H = 0;
    Document->GetMonitorSize(W, H);
    int x = static_cast<int>(LastHitLeft) + 50;
    // Keeps the pop-up within the screen width. With W 1000 and width 300, an x of 800 becomes
    // 680. If x would fall below 10, it is set to 10 and the width to PopupWrapWidth.
    if (x + width > W) {
        x = W - width - 20;
        if (x < 10) {
            x = 10;
            width = PopupWrapWidth;
        }
    }
    int y = static_cast<int>(LastHitBottom) + 65;
    // Far enough down the grid the pop-up opens upward. With the cell's bottom at 400 and a height
    // of 120, y is 300 instead of 465.
    if (row - ItemGrid.GetRows().GetProp19(2) >= 12)
        y = static_cast<int>(LastHitBottom) + 20 - height;
    // The control is made anew for each text, and the old window must go before Create is called
    // again. The style lacks WS_VISIBLE, so nothing appears until the text is formatted.
    if (EntryPopup.GetSafeHwnd())
        EntryPopup.DestroyWindow();
    EntryPopup.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    EntryPopup.MoveWindow(x, y, width, height, TRUE);
    CHARFORMAT2 arial = TaggedTipText::SizedFormat(u"Arial", 200);
    EntryPopup.SetDefaultCharFormat(arial);
    EntryPopup.SetSel(0, -1);
    EntryPopup.SetTextEx(u"", 1200, ST_SELECTION);
    EntryPopup.SetSel(0, -1);
    EntryPopup.SetTextEx(text, 1200, ST_SELECTION);
    CString face = Document->GetTargetFontName(FALSE, CString());
    if (face.IsEmpty())
        face = u"Arial";
    CHARFORMAT2 target = TaggedTipText::SizedFormat(face, 200);
    // The rich edit counts a line break as one character, the text two.
    CString rest = runs;
    // The runs are pairs of numbers, first and last character counted from 1, while SetSel counts
    // from 0 and excludes the end. With no line break before it, "5,8" selects 4 to 8, four
    // characters, which get the target font.
    while (!rest.IsEmpty()) {
        int numbers[2] = {};
        for (int& n : numbers) {
            const int comma = rest.Find(u',');
            n = _wtoi(comma < 0 ? rest : rest.Left(comma));
            rest = comma < 0 ? CString() : rest.Mid(comma + 1);
        }
        const int start = numbers[0] - TaggedTipText::CountLineBreaksBefore(text, numbers[0]) - 1;
        const int end = numbers[1] - TaggedTipText::CountLineBreaksBefore(text, numbers[1]);
        EntryPopup.SetSel(start, end);
        EntryPopup.SetSelectionCharFormat(target);
        EntryPopup.SetSel(end, end);
    }
    EntryPopup.ShowWindow(SW_SHOW);
    // HideEntryPopup does nothing unless this is set.
    EntryPopupShown = TRUE;
}
