// The pop-up over the grid: what a cell cannot show in full (the whole stem
// with its gloss, comment, sample sentences and verse references; a
// feature's or form's comment over its heading; the audio texts; a verb
// form's references), labels in Arial and the lexicon's text in the target
// font. One decision per cell entered: moving inside the cell does nothing.
#include "views/Lexicon/TargetView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace {

// In pixels, before the widening at the end of LayoutPopupText. Lines that measure less are kept
// whole.
constexpr int kWrapWidth = 700;

CString Shifted(const CString& runs, int offset)
{
    return CTargetView::AppendShiftedRuns(runs, offset);
}

// Exactly two blanks count as no text, as does an empty string; both mean there is nothing to
// show.
bool Blank(const CString& text) { return text.IsEmpty() || text == u"  "; }

// The sample sentences a stem's pop-up shows: the text before "~!~", none
// for the stored empty value "  ~!~" or a value without "~!~".
CString PopupSentences(const CString& stored)
{
    // What follows the mark is the list of font runs, which PopupTextOf reads for itself.
    const int mark = stored.Find(u"~!~");
    return stored == u"  ~!~" || mark < 0 ? CString() : stored.Left(mark);
}

}  // namespace

// Runs are pairs of first and last character positions, counted from 1, that ShowPopup sets in the
// target font. Moving "1,4,9,12," by 10 gives "11,14,19,22,". Every number written is followed by
// a comma, so the results for several texts can simply be joined.
CString CTargetView::AppendShiftedRuns(const CString& runs, int offset)
{
    CString out;
    int at = 0;
    while (at < runs.GetLength()) {
        int comma = runs.Find(u',', at);
        if (comma < 0)
            comma = runs.GetLength();
        const CString piece = runs.Mid(at, comma - at);
        if (!piece.IsEmpty()) {
            CString number;
            number.Format(u"%d,", _wtoi(piece) + offset);
            out += number;
        }
        at = comma + 1;
    }
    return out;
}

// Moves the positions behind a CR LF that was put in after the first position characters. Since
// runs count from 1, a number equal to position is the last character before the break and stays:
// "2,8,12,15," with position 8 becomes "2,8,14,17,".
CString CTargetView::ShiftRunsAfterBreak(const CString& runs, int position)
{
    CString out;
    int at = 0;
    while (at < runs.GetLength()) {
        int comma = runs.Find(u',', at);
        if (comma < 0)
            comma = runs.GetLength();
        const CString piece = runs.Mid(at, comma - at);
        if (!piece.IsEmpty()) {
            const int n = _wtoi(piece);
            CString number;
            number.Format(u"%d,", n > position ? n + 2 : n);
            out += number;
        }
        at = comma + 1;
    }
    return out;
}

// Counts the CR LF pairs that begin before position. In "ab" CR LF "cd" the "c" is character 5,
// and the count there is 1.
int CTargetView::CountLineBreaksBefore(const CString& text, int position)
{
    int count = 0;
    for (int i = 0; i + 1 < text.GetLength() && i < position; ++i)
        if (text[i] == u'\r' && text[i + 1] == u'\n')
            ++count;
    return count;
}

// Returns the text for a cell and its runs as "text|runs", or an empty string when the cell gets
// no pop-up. A row below 0 is the heading. The branches are tried in order, by mode, row and
// column; categories above 8 have no pop-up.
CString CTargetView::PopupTextOf(long row, long column)
{
    const int c = m_category;
    if (c > 8 || column < 0)
        return CString();
    const int e = row >= 0 ? EntryOfRow(static_cast<int>(row)) : -1;
    if (m_mode == ModeFeatures && row < 0) {
        CString comment, runs;
        m_pDoc->GetFeatureComment(c, m_pDoc->GetFeatureName(c, static_cast<int>(column) - 1, TRUE, CString()),
            comment, runs, TRUE);
        return Blank(comment) ? CString() : comment + u"|" + runs;
    }
    if (m_mode == ModeStems && row >= 0 && column == 4) {
        if (e < 0)
            return CString();
        const CString t1 = m_pDoc->GetTargetEntryTableField(c, e, 2);
        const CString t2 = m_pDoc->GetTargetEntryTableField(c, e, 3);
        if (t1.IsEmpty() && t2.IsEmpty())
            return CString();
        CString runs;
        // Only the first text gets a run, so the second one stays in Arial. For "kasa" the run is
        // "2,6,": the word sits at 2 to 5 behind the leading blank, and 6 is the blank after it.
        runs.Format(u"2,%d,", t1.GetLength() + 2);
        return u" " + t1 + u"   " + t2 + u"   |" + runs;
    }
    if (m_mode == ModeForms && row < 0) {
        const int n = static_cast<int>(column) - 2;
        CString comment, runs;
        m_pDoc->GetLexicalFormComment(c, n, comment, runs);
        // When the category has groups, the heading of a form shows its group even if the form has
        // no comment. The group line is added behind the comment, so the comment's runs still fit.
        if (m_pDoc->GetLexicalFormGroupCount(c, CString()) > 0 && column > 2) {
            if (comment.GetLength() > 3)
                comment += u"\r\n";
            const CString group = m_pDoc->GetLexicalFormGroupName(c, m_pDoc->GetLexicalFormName(c, n, CString()));
            comment += u"  This form is assigned to group: " + (group.IsEmpty() ? CString(u"None") : group);
        }
        return Blank(comment) ? CString() : comment + u"|" + runs;
    }
    if (column == 0) {
        if (e < 0)
            return CString();
        CString text = u" " + m_pDoc->GetTargetEntryField(c, e, 0);
        const CString constituents = m_pDoc->GetTargetEntryField(c, e, 4);
        if (!constituents.IsEmpty())
            text += u"  " + constituents;
        // The stem's run ends before the first "[", which leaves the bracketed part in Arial. Find
        // counts from 0 and runs from 1, so the index needs no correction: in " kasa  [N]" the
        // bracket is at 7 and the run is "2,7,".
        const int bracket = text.Find(u'[');
        CString runs;
        runs.Format(u"2,%d,", bracket < 0 ? text.GetLength() : bracket);
        const CString gloss = m_pDoc->GetTargetEntryField(c, e, 1);
        if (!Blank(gloss)) {
            // The stored runs count from the start of the gloss and must be moved by all that
            // stands before it: p characters plus the ten of CR LF and " Gloss: ". With p at 5,
            // run position 1 becomes 16. The comment and the sentences below do the same with 12
            // and 21, so a changed label needs a changed number.
            const int p = text.GetLength();
            text += u"\r\n Gloss: " + gloss;
            const CString glossRuns = m_pDoc->GetTargetEntryField(c, e, 6);
            if (!glossRuns.IsEmpty())
                runs += Shifted(glossRuns, p + 10);
        }
        const CString comment = m_pDoc->GetTargetEntryField(c, e, 2);
        if (!Blank(comment)) {
            const int p = text.GetLength();
            text += u"\r\n Comment: " + comment;
            const CString commentRuns = m_pDoc->GetTargetEntryField(c, e, 7);
            if (!commentRuns.IsEmpty())
                runs += Shifted(commentRuns, p + 12);
        }
        const CString sentences = m_pDoc->GetTargetEntryTableField(c, e, 4);
        if (!PopupSentences(sentences).IsEmpty()) {
            const int p = text.GetLength();
            text += u"\r\n Sample Sentences: " + PopupSentences(sentences);
            runs += Shifted(sentences.Mid(sentences.Find(u"~!~") + 3), p + 21);
        }
        if (m_mode == ModeForms) {
            // Segment 0 belongs to the stem itself; the form columns take segment column - 1. The
            // measured size is dropped here because LayoutPopupText measures the whole text again.
            const CString list = CTargetLexicon::SegmentOf(m_pDoc->GetTargetEntryTableField(c, e, 6), 0);
            if (!list.IsEmpty()) {
                int w = 0, h = 0;
                text += u"\r\n\r\nReferences: \r\n" + LayoutReferenceList(list, w, h);
            }
        }
        return text + u"|" + runs;
    }
    if (m_mode == ModeForms && row >= 0 && column > 1) {
        if (e < 0)
            return CString();
        const CString list =
            CTargetLexicon::SegmentOf(m_pDoc->GetTargetEntryTableField(c, e, 6), static_cast<int>(column) - 1);
        if (list.IsEmpty())
            return CString();
        int w = 0, h = 0;
        // The caller lays the list out once more to get the size, so this result mainly tells it
        // that there is something to show. The closing bar stands for an empty run list.
        return LayoutReferenceList(list, w, h) + u"|";
    }
    if (m_mode == ModeStems && row >= 0 && (column == 1 || column == 3 || column == 5)) {
        CString text, runs;
        if (column == 1) {
            text = GetRowEntryField(c, static_cast<int>(row), 1);
            runs = GetRowEntryField(c, static_cast<int>(row), 6);
        } else if (column == 3) {
            text = GetRowEntryField(c, static_cast<int>(row), 2);
            runs = GetRowEntryField(c, static_cast<int>(row), 7);
        } else if (e >= 0) {
            const CString sentences = m_pDoc->GetTargetEntryTableField(c, e, 4);
            const int mark = sentences.Find(u"~!~");
            // Unlike in the stem's pop-up, a value without "~!~" is shown whole here, without
            // runs.
            text = mark < 0 ? sentences : sentences.Left(mark);
            runs = mark < 0 ? CString() : sentences.Mid(mark + 3);
        }
        return Blank(text) ? CString() : text + u"|" + runs;
    }
    return CString();
}

// Returns the font that was selected before. The caller must select it back before releasing the
// device context. Without a context it does nothing and returns null.
CFont* CTargetView::MeasureInPopupFont(CDC* dc)
{
    // The pop-up shows its text in 10-point Arial: measured in the window's
    // own font it came out too narrow and cut its lines.
    return dc ? dc->SelectObject(&m_arialFont) : nullptr;
}

// Turns a "^"-separated list into one line per reference and measures the box it needs. Each
// reference is four numbers with commas between them, and a missing one counts as 0. The first
// number goes last to FormatReference: "3,40,5,16" is passed as 40, 5, 16, 3.
CString CTargetView::LayoutReferenceList(const CString& list, int& width, int& height)
{
    CString lines;
    width = 0;
    int count = 0;
    CDC* dc = m_popupEdit.GetSafeHwnd() ? m_popupEdit.GetDC() : m_grid.GetDC();
    CFont* oldFont = MeasureInPopupFont(dc);
    int at = 0;
    while (at < list.GetLength()) {
        int caret = list.Find(u'^', at);
        if (caret < 0)
            caret = list.GetLength();
        const CString reference = list.Mid(at, caret - at);
        at = caret + 1;
        if (reference.IsEmpty())
            continue;
        int numbers[4] = {0, 0, 0, 0};
        int from = 0;
        for (int k = 0; k < 4; ++k) {
            int comma = reference.Find(u',', from);
            if (comma < 0)
                comma = reference.GetLength();
            numbers[k] = _wtoi(reference.Mid(from, comma - from));
            from = comma + 1;
        }
        const CString line =
            u"  " + CReferenceUtils::FormatReference(numbers[1], numbers[2], numbers[3], numbers[0], m_pDoc);
        lines += line + u"\r\n";
        if (dc)
            width = std::max(width, static_cast<int>(dc->GetTextExtent(line).cx));
        ++count;
    }
    int lineHeight = 16;
    if (dc) {
        lineHeight = dc->GetTextExtent(CString(u"Ag")).cy;
        // The old font goes back first, so that m_arialFont is not left selected in a released
        // context. The context is returned to the same window it came from, chosen by the same
        // test as above.
        dc->SelectObject(oldFont);
        (m_popupEdit.GetSafeHwnd() ? static_cast<CWnd&>(m_popupEdit) : static_cast<CWnd&>(m_grid)).ReleaseDC(dc);
    }
    width += 10;
    height = (lineHeight + 1) * count;
    return lines;
}

// Breaks the text into lines below the wrap width, moves the runs to match, and returns both
// joined by a bar again. Width and height receive the size of the box, with a fifth added to each.
CString CTargetView::LayoutPopupText(const CString& textAndRuns, int& width, int& height)
{
    // The last bar is the divider: the runs hold just digits and commas, while the text may
    // contain bars of its own.
    const int bar = textAndRuns.ReverseFind(u'|');
    const CString text = bar < 0 ? textAndRuns : textAndRuns.Left(bar);
    CString runs = bar < 0 ? CString() : textAndRuns.Mid(bar + 1);
    CWnd& measured = m_popupEdit.GetSafeHwnd() ? static_cast<CWnd&>(m_popupEdit) : static_cast<CWnd&>(m_grid);
    CDC* dc = measured.GetDC();
    CFont* oldFont = MeasureInPopupFont(dc);
    // Without a device context a character is taken as 7 pixels wide, so the layout still gives a
    // usable size.
    auto widthOf = [&](const CString& s) { return dc ? static_cast<int>(dc->GetTextExtent(s).cx) : s.GetLength() * 7; };
    CString out;
    int lines = 0, widest = 0;
    int at = 0;
    // The test includes the end of the text, so an empty text, or one ending in CR LF, still
    // yields its last empty line. The loop is left by the break below.
    while (at <= text.GetLength()) {
        int end = text.Find(u"\r\n", at);
        if (end < 0)
            end = text.GetLength();
        const CString line = text.Mid(at, end - at);
        if (widthOf(line) < kWrapWidth) {
            out += line + u"\r\n";
            widest = std::max(widest, widthOf(line));
            ++lines;
        } else {
            // Wrapped at blanks; the runs after each break move by the CR LF.
            CString current;
            int start = 1;
            while (start <= line.GetLength()) {
                int blank = line.Find(u' ', start);
                if (blank < 0)
                    blank = line.GetLength();
                const CString word = line.Mid(start, blank - start);
                start = blank + 1;
                // The test for an empty current line keeps a single word wider than the limit on a
                // line of its own, instead of putting out an empty line before it.
                if (!current.IsEmpty() && widthOf(current + u" " + word) > kWrapWidth) {
                    out += current + u"\r\n";
                    // Length - 2 is the number of characters before the new break. Earlier breaks
                    // are already counted both in out and in the runs, so each shift works on
                    // matching positions; it must follow directly on the break.
                    runs = ShiftRunsAfterBreak(runs, out.GetLength() - 2);
                    widest = std::max(widest, widthOf(current));
                    ++lines;
                    current.Empty();
                }
                // Each word brings the blank before it along, so at a break that blank opens the
                // new line. The text grows by just the two characters of CR LF, which is what the
                // shift of the runs assumes.
                current += u" " + word;
            }
            out += current + u"\r\n";
            widest = std::max(widest, widthOf(current));
            ++lines;
        }
        if (end >= text.GetLength())
            break;
        at = end + 2;
    }
    const int lineHeight = dc ? static_cast<int>(dc->GetTextExtent(CString(u"Ag")).cy) : 16;
    if (dc) {
        dc->SelectObject(oldFont);
        measured.ReleaseDC(dc);
    }
    height = static_cast<int>((lineHeight + 2) * lines * 1.2);
    width = static_cast<int>(widest * 1.2);
    return out + u"|" + runs;
}

void CTargetView::OnMouseMoveGrid(short /*button*/, short /*shift*/, long x, long y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The rectangle is that of the cell last entered, whether or not it had anything to show. It
    // is stored before the text is looked up, so a cell with nothing to show is asked once and not
    // at every move.
    if (fx > m_hoverRect[0] && fx < m_hoverRect[2] && fy > m_hoverRect[1] && fy < m_hoverRect[3])
        return;
    if (m_popupShown)
        HidePopup();
    short part = 0;
    long row = 0, column = -1;
    m_grid.GetCells().HitTest(fx, fy, &part, &row, &column);
    if (column < 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    m_grid.GetCells().GetItem(row, column).GetRect(column > 1 ? 2 : 1, &l, &t, &r, &b);
    m_hoverRect = {l, t, r, b};
    if (m_category > 8)
        return;
    const CString shown = PopupTextOf(row, column);
    if (shown.IsEmpty())
        return;
    int w = 0, h = 0;
    CString laid;
    if (m_mode == ModeStems && row >= 0 && column == 4) {
        // The audio texts' runs stay as they are; the box is half as wide again.
        const int bar = shown.ReverseFind(u'|');
        laid = LayoutPopupText(shown.Left(bar), w, h);
        laid = laid.Left(laid.ReverseFind(u'|')) + u"|" + shown.Mid(bar + 1);
        w = static_cast<int>(w * 1.5);
    } else if (m_mode == ModeForms && row >= 0 && column > 1) {
        // PopupTextOf has returned text for this cell, so the row has an entry and the list is not
        // empty.
        const CString list =
            CTargetLexicon::SegmentOf(m_pDoc->GetTargetEntryTableField(m_category, EntryOfRow(static_cast<int>(row)), 6),
                static_cast<int>(column) - 1);
        laid = LayoutReferenceList(list, w, h) + u"|";
    } else {
        laid = LayoutPopupText(shown, w, h);
        // A stem without sample sentences gets a wider box.
        if (column == 0
            && PopupSentences(m_pDoc->GetTargetEntryTableField(m_category, EntryOfRow(static_cast<int>(row)), 4))
                   .IsEmpty())
            w = static_cast<int>(w * 1.1);
    }
    ShowPopup(laid, static_cast<int>(row), w, h);
}

// Places the pop-up by the cell in m_hoverRect, fills it, and sets the runs in the target font.
// The caller must have stored the rectangle first.
void CTargetView::ShowPopup(const CString& laidOut, int row, int w, int h)
{
    const int bar = laidOut.ReverseFind(u'|');
    const CString text = bar < 0 ? laidOut : laidOut.Left(bar);
    const CString runs = bar < 0 ? CString() : laidOut.Mid(bar + 1);
    int screenWidth = 0, screenHeight = 0;
    m_pDoc->GetMonitorSize(screenWidth, screenHeight);
    int x = static_cast<int>(m_hoverRect[0]) + 50;
    // A box that would pass the right edge is moved back to end 20 pixels before it. With a screen
    // of 1280, a box of 900 and a cell at 500, x goes from 550 to 360. If that leaves less than 10
    // at the left, the box starts at 10 and is cut to 700.
    if (x + w > screenWidth) {
        x = screenWidth - w - 20;
        if (x < 10) {
            x = 10;
            w = 700;
        }
    }
    const long top = m_grid.GetRows().GetProp19(2);
    // For the first twelve rows in view the box opens below the cell, further down it opens
    // upwards so that it stays near the visible part of the grid.
    const int y = row - top < 12 ? static_cast<int>(m_hoverRect[3]) + 65 : static_cast<int>(m_hoverRect[3]) - h + 20;
    // The control is made anew for each pop-up, and Create needs an object without a window.
    if (m_popupEdit.GetSafeHwnd())
        m_popupEdit.DestroyWindow();
    // Created without WS_VISIBLE and in a token size; it becomes visible at the end, once text and
    // fonts are set.
    m_popupEdit.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    m_popupEdit.MoveWindow(x, y, w, h);
    CHARFORMAT cf{};
    cf.cbSize = sizeof(cf);
    // A rich edit control applies only the members named in the mask. CFM_BOLD with no effects set
    // turns bold off. The height is in twips, 20 to the point, so 200 is the 10 points that the
    // layout was measured with.
    cf.dwMask = CFM_FACE | CFM_SIZE | CFM_BOLD;
    cf.yHeight = 200;
    cf.dwEffects = 0;
    const CString arial = u"Arial";
    std::copy(arial.GetString(), arial.GetString() + arial.GetLength() + 1, cf.szFaceName);
    m_popupEdit.SetDefaultCharFormat(cf);
    m_popupEdit.SetSel(0, -1);
    m_popupEdit.ReplaceSel(u"");
    m_popupEdit.SetTextEx(text, 1200, ST_DEFAULT);
    CHARFORMAT target = cf;
    const CString face = m_pDoc->GetTargetFontName(FALSE, CString());
    // The name is cleared and then filled up to one character less than the array holds, so a long
    // font name is cut and still ends in a zero.
    std::fill(std::begin(target.szFaceName), std::end(target.szFaceName), TCHAR(0));
    std::copy_n(face.GetString(), std::min(face.GetLength(), LF_FACESIZE - 1), target.szFaceName);
    // Run positions count CR LF as two characters, the pop-up as one.
    int at = 0;
    while (at < runs.GetLength()) {
        const int c1 = runs.Find(u',', at);
        if (c1 < 0)
            break;
        const int c2 = runs.Find(u',', c1 + 1);
        const int first = _wtoi(runs.Mid(at, c1 - at));
        const int last = _wtoi(c2 < 0 ? runs.Mid(c1 + 1) : runs.Mid(c1 + 1, c2 - c1 - 1));
        // SetSel takes a start counted from 0 and an end that is not included, so only the start
        // loses 1. In "ab" CR LF "cd" the run "5,6," becomes 3 to 5, which selects "cd".
        m_popupEdit.SetSel(first - 1 - CountLineBreaksBefore(text, first), last - CountLineBreaksBefore(text, last));
        m_popupEdit.SetSelectionCharFormat(target);
        m_popupEdit.SetSel(last, last);
        if (c2 < 0)
            break;
        at = c2 + 1;
    }
    m_popupEdit.ShowWindow(SW_SHOW);
    m_popupShown = TRUE;
}

void CTargetView::OnMouseMove(UINT flags, CPoint point)
{
    // The grid reports its moves through OnMouseMoveGrid, so a move arriving here is over the form
    // itself and the pointer has left the cells.
    HidePopup();
    CFormView::OnMouseMove(flags, point);
}
