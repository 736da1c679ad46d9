// The Generate Text view: scrolling, hover notes and row clicks. The shown
// grids scroll together (spin control and wheel); resting the pointer on a
// row's reference in the target grid shows the verse's translation notes in
// a small read-only window above the row; a mouse-down on a row in compare
// mode selects it for the verse commands.
#include "views/GenerateText/TranslationView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/TaggedTipText.h"
#include "views/GenerateText/CommentPopup.h"
#include "views/GenerateText/GenerateTextIds.h"

namespace {

// One entry of a list of difference entries, read without touching the
// view's current entry: book 0 when it names no verse.
struct ListedVerse {
    BOOL named = FALSE;  // FALSE for a missing entry or one of "-1"
    int type = 0, book = 0, chapter = 0, verse = 0, audience = 1;
};

ListedVerse ListedVerseAt(const CString& entries, int row)
{
    ListedVerse listed;
    if (row < 0)
        return listed;
    int start = 0;
    for (int i = 0; i < row; ++i) {
        const int comma = entries.Find(u',', start);
        if (comma < 0)
            return listed;
        start = comma + 1;
    }
    if (start >= entries.GetLength())
        return listed;
    int end = entries.Find(u',', start);
    if (end < 0)
        end = entries.GetLength();
    const CString entry = entries.Mid(start, end - start);
    int fields[5] = {0, 0, 0, 0, 1};
    int field = 0;
    int from = 0;
    while (field < 5) {
        int colon = entry.Find(u':', from);
        const BOOL last = colon < 0;
        if (last)
            colon = entry.GetLength();
        const CString text = entry.Mid(from, colon - from);
        if (field == 0 && text == u"-1")
            return listed;
        fields[field++] = _ttoi(text);
        if (last)
            break;
        from = colon + 1;
    }
    listed = {TRUE, fields[0], fields[1], fields[2], fields[3], fields[4]};
    return listed;
}

}  // namespace

void CTranslationView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TV_SPIN));
    if (spin && spin->GetSafeHwnd()) {
        const long last = TargetGrid.GetRows().GetCount() - 1;
        const long top = last - spin->GetPos();
        if (top != TopRow && top < last) {
            TopRow = static_cast<int>(top);
            if (ShowEnglishAudience)
                EnglishGrid.GetRows().SetProp19(2, TopRow);
            if (OutputMode == 1)
                SavedTargetGrid.GetRows().SetProp19(2, TopRow);
            TargetGrid.GetRows().SetProp19(2, TopRow);
            // While a passage runs, too, the person sees at once where they scrolled to.
            if (PassageRunning)
                ShowGridsNow();
        }
    }
    CFormView::OnVScroll(nSBCode, nPos, pScrollBar);
}

// One notch (120) moves a row, two notches five rows, more ten; towards the
// user the top stops a row before the last one.
BOOL CTranslationView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    long top = TargetGrid.GetRows().GetProp19(2);
    const long last = TargetGrid.GetRows().GetCount() - 2;
    if (zDelta < 0) {
        if (zDelta >= -120 && top < last)
            top = top + 1;
        else if (zDelta >= -240)
            top = top + 5 < last ? top + 5 : last - 1;
        else if (top + 10 < last)
            top = top + 10;
        else
            top = top + 5 < last ? top + 5 : last - 1;
    } else {
        if (zDelta <= 120 && top > 0)
            top = top - 1;
        else if (zDelta <= 240)
            top = top > 5 ? top - 5 : 0;
        else if (top > 10)
            top = top - 10;
        else
            top = top > 5 ? top - 5 : 0;
    }
    TopRow = static_cast<int>(top);
    TargetGrid.GetRows().SetProp19(2, TopRow);
    if (ShowEnglishAudience)
        EnglishGrid.GetRows().SetProp19(2, TopRow);
    if (OutputMode == 1)
        SavedTargetGrid.GetRows().SetProp19(2, TopRow);
    if (PassageRunning)
        ShowGridsNow();
    return TRUE;
}

void CTranslationView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (HoverShown)
        HideHover();
    CFormView::OnMouseMove(nFlags, point);
}

void CTranslationView::HideHover()
{
    if (!HoverShown)
        return;
    if (HoverEdit.GetSafeHwnd())
        HoverEdit.ShowWindow(SW_HIDE);
    RedrawTargetGrid();
    HoverShown = FALSE;
}

// The translation notes of the row's verse over the row's reference cell.
// The row's verse is read into locals: hovering changes neither the view's
// current verse nor the document's current source text (also while a
// passage runs).
void CTranslationView::OnMouseMoveGrid1246(short, short, long x, long y)
{
    CPopupCell cell{HoverCellLeft, HoverCellTop, HoverCellRight, HoverCellBottom};
    long row = -1, column = -1;
    const BOOL entered = EnterPopupCell(TargetGrid, x, y, cell, row, column);
    if (!entered)
        return;
    HideHover();
    HoverCellLeft = cell.left;
    HoverCellTop = cell.top;
    HoverCellRight = cell.right;
    HoverCellBottom = cell.bottom;
    ResetCommentPopup(HoverEdit, *this);

    if (column != 0 || row < 0 || !Document)
        return;
    const ListedVerse listed = ListedVerseAt(DifferenceEntries, static_cast<int>(row));
    if (listed.book == 0)
        return;
    CString notes, noteFonts;
    {
        // The notes reader takes the text type from the document.
        const int currentType = Document->CurrentSourceTextType;
        Document->CurrentSourceTextType = listed.type;
        Document->GetVerseNotes(listed.book, listed.chapter, listed.verse, TRUE, notes, noteFonts);
        Document->CurrentSourceTextType = currentType;
    }
    if (notes.IsEmpty() || notes == u"  ")
        return;

    ShowCommentPopup(HoverEdit, *this, TargetGrid, cell, *Document, notes, noteFonts);
    HoverShown = TRUE;
}

// Lines of 600 pixels or wider are broken at blanks, each further line
// starting with a blank; the width and height are those of the text shown.
CString CTranslationView::WrapHoverText(const CString& text, int* width, int* height)
{
    const CWrappedComment wrapped = WrapPopupComment(HoverEdit, text);
    *width = wrapped.width;
    *height = wrapped.Height();
    return wrapped.text;
}

int CTranslationView::CountLineBreaksBefore(const CString& text, int position)
{
    return TaggedTipText::CountLineBreaksBefore(text, position);
}

void CTranslationView::TakeEntryAudience(int row)
{
    EntryAudience = 1;
    const ListedVerse listed = ListedVerseAt(DifferenceEntries, row);
    if (listed.named)
        EntryAudience = listed.audience;
}

// In compare mode, with a verse list shown, a mouse-down on a row selects it
// for the verse commands (the spare last row excluded).
void CTranslationView::OnMouseDownGrid1246(short, long row, long column, long, long*)
{
    SelectedTargetRow = SelectedSavedRow = -1;
    TargetGrid.SetFocus();
    if (OutputMode != 1 || DifferenceEntries.IsEmpty())
        return;
    if (row >= 0 && row < TargetGrid.GetRows().GetCount() - 1) {
        SelectedTargetRow = static_cast<int>(row);
        TargetGrid.GetCurrentCell().SetColumn(column);
        TargetGrid.GetCurrentCell().SetRow(row);
        TargetGrid.SetFocus();
    }
}

void CTranslationView::OnMouseDownGrid1251(short, long row, long column, long, long*)
{
    SelectedTargetRow = SelectedSavedRow = -1;
    SavedTargetGrid.SetFocus();
    if (OutputMode != 1 || !Document)
        return;
    if (row >= 0 && row < SavedTargetGrid.GetRows().GetCount() - 1 && row < Document->TranslationOldTargetVerses.GetSize() &&
        !Document->TranslationOldTargetVerses.GetAt(row).IsEmpty()) {
        SelectedSavedRow = static_cast<int>(row);
        SavedTargetGrid.GetCurrentCell().SetColumn(column);
        SavedTargetGrid.GetCurrentCell().SetRow(row);
        SavedTargetGrid.SetFocus();
        TakeEntryAudience(static_cast<int>(row));
    }
}

void CTranslationView::OnMouseDownGrid1248(short, long, long, long, long*)
{
    SelectedTargetRow = SelectedSavedRow = -1;
    EnglishGrid.SetFocus();
}

void CTranslationView::OnCellEditedGrid1251(short, long, long, long, long*)
{
    SavedTargetGrid.SetFocus();
    SelectedTargetRow = -1;
}
