// The Generate Text view: scrolling, hover notes and row clicks. The shown
// grids scroll together (spin control and wheel); resting the pointer on a
// row's reference in the target grid shows the verse's translation notes in
// a small read-only window above the row; a mouse-down on a row in compare
// mode selects it for the verse commands.
#include "views/GenerateText/TranslationView.h"

#include <algorithm>

#include "document/QM1Doc.h"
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

void SetFaceName(CHARFORMAT2& format, const CString& face)
{
    const int length = std::min(face.GetLength(), LF_FACESIZE - 1);
    for (int i = 0; i < length; ++i)
        format.szFaceName[i] = face[i];
    format.szFaceName[length] = 0;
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
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (HoverCellLeft < fx && fx < HoverCellRight && HoverCellTop < fy && fy < HoverCellBottom)
        return;
    HideHover();
    short part = 0;
    long row = -1, column = -1;
    TargetGrid.GetCells().HitTest(fx, fy, &part, &row, &column);
    // A point on no cell leaves no cell cached, so coming back shows the notes.
    if (!TargetGrid.GetCells().GetItem(row, column).GetRect(2, &HoverCellLeft, &HoverCellTop, &HoverCellRight,
                                                            &HoverCellBottom))
        HoverCellLeft = HoverCellTop = HoverCellRight = HoverCellBottom = 0;
    if (HoverEdit.GetSafeHwnd())
        HoverEdit.DestroyWindow();
    HoverEdit.Create(ES_MULTILINE | ES_READONLY | WS_CHILD, CRect(1, 1, 2, 2), this, 1);
    HoverEdit.ModifyStyle(0, WS_BORDER);
    HoverEdit.SetWindowText(u"");
    CHARFORMAT2 format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE | CFM_BOLD;
    format.dwEffects = 0;
    SetFaceName(format, u"Arial");
    HoverEdit.SetDefaultCharFormat(format);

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

    int width = 0, height = 0;
    const CString shown = WrapHoverText(notes, &width, &height);
    CRect grid;
    TargetGrid.GetWindowRect(&grid);
    int left = grid.left + static_cast<int>(HoverCellLeft) + 20;
    const int top = grid.top + static_cast<int>(HoverCellTop) - 100 - height;
    int monitorWidth = 0, monitorHeight = 0;
    Document->GetMonitorSize(monitorWidth, monitorHeight);
    if (left + width > monitorWidth)
        left = monitorWidth - width;
    if (left < 15)
        left = 15;
    HoverEdit.MoveWindow(left, top, width, height);

    HoverEdit.SetSel(0, -1);
    HoverEdit.SetTextEx(shown, 1200, ST_SELECTION);
    if (!noteFonts.IsEmpty()) {
        CHARFORMAT2 target{};
        target.cbSize = sizeof(target);
        target.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD;
        target.yHeight = 200;
        target.dwEffects = 0;
        SetFaceName(target, Document->GetTargetFontName(FALSE, CString()));
        int from = 0;
        while (from < noteFonts.GetLength()) {
            int comma = noteFonts.Find(u',', from);
            if (comma < 0)
                break;
            const int start = _ttoi(noteFonts.Mid(from, comma - from));
            from = comma + 1;
            comma = noteFonts.Find(u',', from);
            if (comma < 0)
                comma = noteFonts.GetLength();
            const int end = _ttoi(noteFonts.Mid(from, comma - from));
            from = comma + 1;
            HoverEdit.SetSel(start - 1 - CountLineBreaksBefore(shown, start), end - CountLineBreaksBefore(shown, end));
            HoverEdit.SetSelectionCharFormat(target);
            HoverEdit.SetSel(end, end);
        }
    }
    HoverEdit.ShowWindow(SW_SHOW);
    HoverShown = TRUE;
}

// Lines of 600 pixels or wider are broken at blanks, each further line
// starting with a blank; the width and height are those of the text shown.
CString CTranslationView::WrapHoverText(const CString& text, int* width, int* height)
{
    constexpr int MaxWidth = 600;
    int lines = 0;
    int widest = 0;
    int lineHeight = 0;
    CString output;
    CDC* dc = HoverEdit.GetSafeHwnd() ? HoverEdit.GetDC() : nullptr;
    auto measure = [&](const CString& piece) {
        const CSize size = dc ? dc->GetTextExtent(piece) : CSize(0, 0);
        lineHeight = size.cy;
        return static_cast<int>(size.cx);
    };
    int from = 0;
    while (from < text.GetLength()) {
        int end = text.Find(u"\r\n", from);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(from, end - from);
        from = end + 2;
        ++lines;
        int measured = measure(line);
        if (measured < MaxWidth) {
            output += line + u"\r\n";
        } else {
            // The line's first word keeps its place; the words after a break
            // start the new line with a blank.
            CString current;
            BOOL first = TRUE;
            int wordFrom = 0;
            while (wordFrom <= line.GetLength()) {
                int blank = line.Find(u' ', wordFrom);
                if (blank < 0)
                    blank = line.GetLength();
                const CString word = line.Mid(wordFrom, blank - wordFrom);
                wordFrom = blank + 1;
                if (first) {
                    current = word;
                    first = FALSE;
                    continue;
                }
                if (measure(current + word) > MaxWidth) {
                    widest = std::max(widest, measure(current));
                    ++lines;
                    output += current + u"\r\n";
                    current = u" " + word;
                } else {
                    current += u" " + word;
                }
            }
            output += current + u"\r\n";
            measured = measure(current);
        }
        widest = std::max(widest, measured);
    }
    if (dc)
        HoverEdit.ReleaseDC(dc);
    *width = widest;
    *height = (lineHeight + 2) * lines;
    return output;
}

int CTranslationView::CountLineBreaksBefore(const CString& text, int position)
{
    int count = 0;
    for (int i = text.Find(u"\r\n"); i >= 0 && i < position; i = text.Find(u"\r\n", i + 1))
        ++count;
    return count;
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
