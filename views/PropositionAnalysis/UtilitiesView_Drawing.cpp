// The verse grids: each token measured and drawn as a column of three lines
// (word, label, target word) or as the strokes of a bracket or marker; the
// token under the mouse; the two spins; scrolling a grid to a token.
#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "shared/OwnerDrawing.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Measures tokens, breaks them into grid rows and paints a row when the grid asks for it.
// LayOutVerse and LayOutLowerVerse fill the line starts and blank the token rectangles;
// DrawGridRow then reads the starts and records a rectangle for each token it paints. MeasureToken
// serves both steps, so column widths agree with the line breaks. The upper grid takes its tokens
// from Document and the lower one from the view's own Lower lists, which must be filled before
// layout. Scrolling uses the same line starts, and the proposition spin drives the highlighted
// sentence through CurrentPart.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDeletedHatch = 0x8F8F8F;

BOOL IsOpening(const CString& s) { return s == u"{" || s == u"[" || s == u"("; }
BOOL IsClosing(const CString& s) { return s == u"}" || s == u"]" || s == u")"; }

// "walk[2]" becomes "walk". A lone "[" would become empty, which is why bracket tokens are dealt
// with before this is called on a word.
CString CutAtBracket(const CString& text)
{
    const int at = text.Find(u'[');
    return at < 0 ? text : text.Left(at);
}

// The text colour and the 2-pixel pen of the tokens, changed only when a
// token's colour differs from the one before.
struct TokenPen {
    CPen pen;
    // Ordinary colours have a zero high byte, so this value makes the first Select create a pen.
    COLORREF colour = 0xFFFFFFFF;
    void Select(CDC& dc, COLORREF c)
    {
        if (c == colour)
            return;
        dc.SetTextColor(c);
        // GDI does not delete a pen that is still selected into a device context, so the stock pen
        // takes its place first.
        dc.SelectStockObject(NULL_PEN);
        pen.DeleteObject();
        pen.CreatePen(PS_SOLID, 2, c);
        dc.SelectObject(&pen);
        colour = c;
    }
    void Release(CDC& dc)
    {
        dc.SelectStockObject(NULL_PEN);
        pen.DeleteObject();
    }
};

}  // namespace

// The gloss follows the source word, and DrawGridRow relies on that order to split the two by the
// source word's length. A bracket token is recognised just when it has no gloss, since the whole
// string is compared.
CString CUtilitiesView::UpperSourceLine(int token) const
{
    const CQM1Doc& d = *Document;
    CString s = d.TranslationSourceWords.GetAt(token);
    const CString& gloss = d.TranslationBriefGlosses.GetAt(token);
    if (!gloss.IsEmpty())
        s += u" (" + gloss + u")";
    return s;
}

// Gives the column width in pixels. The fixed 16 must hold the strokes DrawGridRow puts down: the
// last one of "+" is at 11. An opening bracket's label starts 8 or 6 pixels in, which leaves 8 or
// 10 pixels free after it.
int CUtilitiesView::MeasureToken(CDC& dc, const CString& word, const CString& label, const CString& target)
{
    if (word == u"+" || word == u"|" || IsClosing(word))
        return 16;
    if (IsOpening(word))
        return TextWidthIn(dc, TagFont, label) + 16;
    // A quotation marker is written without its "-", in the label font.
    const BOOL marker = word.Left(1) == u"-";
    // Three spaces form the gap to the next column; drawing appends the same three.
    const CString s = CutAtBracket(marker ? word.Mid(1) : word) + u"   ";
    return std::max({TextWidthIn(dc, marker ? TagFont : SourceFont, s), TextWidthIn(dc, TagFont, label + u"   "),
                     TextWidthIn(dc, TargetFont, CutAtBracket(target) + u"   ")});
}

void CUtilitiesView::LayOutVerse(int tokenCount)
{
    WordCount = std::clamp(tokenCount, 0, kMaxTokens);
    // These sizes apply when there is no Document to give the monitor's size.
    int w = 1024, h = 768;
    if (Document)
        Document->GetMonitorSize(w, h);
    // Without a window nothing can be measured and the widths stay 0, but BreakLines still sets
    // the line starts from them.
    std::vector<int> widths(static_cast<std::size_t>(WordCount), 0);
    if (CDC* dc = Document && UpperGrid.GetSafeHwnd() ? UpperGrid.GetDC() : nullptr) {
        const CQM1Doc& d = *Document;
        for (int i = 0; i < WordCount; ++i)
            widths[i] = MeasureToken(*dc, UpperSourceLine(i), d.TranslationFeatures.GetAt(i),
                                     d.TranslationTargetWords.GetAt(i));
        UpperGrid.ReleaseDC(dc);
    }
    BreakLines(widths, w - 40, LineStarts);
    // -1 marks a token as not painted yet; DrawGridRow fills in the real places.
    for (auto& rect : WordRects)
        rect.fill(-1);
    // The tokens move with a new layout: the next pointer move finds the
    // token under it again instead of keeping the one it pointed at before.
    UpperLastPanel = {};
    if (Document)
        ColorMatchingBoundaries();
}

// The clamped count stays local. DrawGridRow stops at LowerWordCount, which this method does not
// set, so the caller has to keep the two in step.
void CUtilitiesView::LayOutLowerVerse(int tokenCount)
{
    const int count = std::clamp(tokenCount, 0, kMaxTokens);
    int w = 1024, h = 768;
    if (Document)
        Document->GetMonitorSize(w, h);
    std::vector<int> widths(static_cast<std::size_t>(count), 0);
    if (CDC* dc = LowerGrid.GetSafeHwnd() ? LowerGrid.GetDC() : nullptr) {
        for (int i = 0; i < count; ++i)
            widths[i] = MeasureToken(*dc, LowerSourceWords.GetAt(i), LowerFeatures.GetAt(i),
                                     LowerTargetWords.GetAt(i));
        LowerGrid.ReleaseDC(dc);
    }
    BreakLines(widths, w - 40, LowerLineStarts);
    for (auto& rect : LowerWordRects)
        rect.fill(-1);
}

void CUtilitiesView::OnDrawCellUpperGrid(short part, long row, long, long* handled)
{
    DrawGridRow(TRUE, part, row, handled);
}

void CUtilitiesView::OnDrawCellLowerGrid(short part, long row, long, long* handled)
{
    DrawGridRow(FALSE, part, row, handled);
}

void CUtilitiesView::DrawGridRow(BOOL upper, short part, long row, long* handled)
{
    // Set before the early returns, so the grid is told the cell is handled even when nothing is
    // painted.
    if (handled)
        *handled = TRUE;
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    CDatatbl& grid = upper ? UpperGrid : LowerGrid;
    float l = 0, t = 0, r = 0, b = 0;
    // A row the grid does not show whole has no rectangle.
    if (!grid.GetCells().GetItem(row, 0).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = grid.GetDC();
    if (!dc)
        return;
    // Paired with RestoreDC at the end, which undoes the background mode and text colour changed
    // in between.
    dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    const int left = static_cast<int>(l), top = static_cast<int>(t), right = static_cast<int>(r),
              bottom = static_cast<int>(b);
    const CRect background(left, top, right, bottom + 3);
    dc->FillSolidRect(&background, kWhite);
    const auto& starts = upper ? LineStarts : LowerLineStarts;
    auto& rects = upper ? WordRects : LowerWordRects;
    const int count = std::min(upper ? WordCount : LowerWordCount, kMaxTokens);
    const int start = row >= 0 && row < kLineSlots ? starts[row] : -1;
    if (start >= 0) {
        // With starts 0, 7, -1 and 12 tokens, row 0 paints tokens 0 to 6 and row 1 paints 7 to 11.
        // The cap below keeps a line start from reaching past the count.
        int end = row + 1 < kLineSlots ? starts[row + 1] : -1;
        if (end == -1)
            end = count;
        end = std::min(end, count);
        const CRect clip(left, top, right, bottom);
        const int SLH = SourceLineHeight, TLH = TagLineHeight;
        CBrush hatch;
        hatch.CreateHatchBrush(HS_DIAGCROSS, kDeletedHatch);
        TokenPen pen;
        // Running position within the row: 10 pixels of margin, then the width of each painted
        // token added in turn.
        int offset = 10;
        for (int i = start; i < end; ++i) {
            pen.Select(*dc, static_cast<COLORREF>(upper ? d.TraceWordColors[i] : LowerWordColors[i]));
            const CString s = upper ? UpperSourceLine(i) : LowerSourceWords.GetAt(i);
            const CString& f = upper ? d.TranslationFeatures.GetAt(i) : LowerFeatures.GetAt(i);
            const CString& target = upper ? d.TranslationTargetWords.GetAt(i) : LowerTargetWords.GetAt(i);
            const int x = left + offset;
            // Painted ahead of the strokes and text, so they lie on top of the hatching.
            if (upper && d.TranslationEntryIndexes[i] == -99) {
                const CRect block(x - 3, top, x + 12, bottom);
                dc->FillRect(&block, &hatch);
            }
            const int w = MeasureToken(*dc, s, f, target);
            if (s == u"+") {
                for (int dx : {2, 5, 8, 11})
                    DrawStroke(*dc, {{x + dx, top}, {x + dx, bottom}});
            } else if (s == u"|") {
                for (int dx : {2, 6, 10})
                    DrawStroke(*dc, {{x + dx, top}, {x + dx, bottom}});
            } else if (s == u"{") {
                // A brace is two nested outlines 4 pixels apart. Square brackets start 6 pixels
                // lower and end 8 pixels higher, and a round bracket has one outline that is
                // shorter still, so height tells the kinds apart.
                DrawStroke(*dc, {{x + 8, top + 2}, {x, top + 2}, {x, bottom - 3}, {x + 8, bottom - 3}});
                DrawStroke(*dc, {{x + 8, top + 6}, {x + 4, top + 6}, {x + 4, bottom - 7}, {x + 8, bottom - 7}});
                DrawTextClipped(*dc, TagFont, x + 8, top + SLH, f, clip);
            } else if (s == u"}") {
                DrawStroke(*dc, {{x, top + 2}, {x + 8, top + 2}, {x + 8, bottom - 3}, {x, bottom - 3}});
                DrawStroke(*dc, {{x, top + 6}, {x + 4, top + 6}, {x + 4, bottom - 7}, {x, bottom - 7}});
            } else if (s == u"[") {
                DrawStroke(*dc, {{x + 8, top + 8}, {x, top + 8}, {x, bottom - 11}, {x + 8, bottom - 11}});
                DrawStroke(*dc, {{x + 8, top + 12}, {x + 4, top + 12}, {x + 4, bottom - 15}, {x + 8, bottom - 15}});
                DrawTextClipped(*dc, TagFont, x + 8, top + SLH, f, clip);
            } else if (s == u"]") {
                DrawStroke(*dc, {{x, top + 8}, {x + 8, top + 8}, {x + 8, bottom - 11}, {x, bottom - 11}});
                DrawStroke(*dc, {{x, top + 12}, {x + 4, top + 12}, {x + 4, bottom - 15}, {x, bottom - 15}});
            } else if (s == u"(") {
                DrawStroke(*dc, {{x + 6, top + 12}, {x, top + 12}, {x, bottom - 15}, {x + 6, bottom - 15}});
                DrawTextClipped(*dc, TagFont, x + 6, top + SLH, f, clip);
            } else if (s == u")") {
                DrawStroke(*dc, {{x, top + 12}, {x + 6, top + 12}, {x + 6, bottom - 15}, {x, bottom - 15}});
            } else {
                // Quotation markers lose their "-" and are never turned
                // round; a Hebrew word is turned round in the upper grid (its
                // brief gloss stays as it reads).
                const BOOL marker = s.Left(1) == u"-";
                CString word = CutAtBracket(marker ? s.Mid(1) : s) + u"   ";
                if (!marker && upper && SourceTextType == 0) {
                    // s carries the gloss: with source "abc" and gloss "x" it is "abc (x)", and
                    // Mid(3) yields " (x)", which is joined as it reads after the turned word.
                    const CString& source = d.TranslationSourceWords.GetAt(i);
                    word = CQM1Doc::ReversedForDrawing(CutAtBracket(source)) + CutAtBracket(s.Mid(source.GetLength())) +
                           u"   ";
                }
                DrawTextClipped(*dc, marker ? TagFont : SourceFont, x, top, word, clip);
                DrawTextClipped(*dc, TagFont, x, top + SLH, f + u"   ", clip);
                DrawTextClipped(*dc, TargetFont, x, top + SLH + TLH, CutAtBracket(target) + u"   ", clip);
            }
            // The width includes the trailing gap, so neighbouring rectangles touch and leave no
            // dead strip between tokens.
            rects[i] = {x, top, x + w, bottom};
            offset += w;
        }
        pen.Release(*dc);
    }
    dc->RestoreDC(-1);
    grid.ReleaseDC(dc);
}

void CUtilitiesView::ResetVerseGridRows()
{
    if (!UpperGrid.GetSafeHwnd())
        return;
    CDatatblRows rows = UpperGrid.GetRows();
    // Rows past kLineSlots have no line start and so hold no tokens.
    const long count = std::min<long>(rows.GetCount(), kLineSlots);
    for (long row = 0; row < count; ++row)
        rows.GetItem(row).Method11();
    RepaintNow(UpperGrid);
}

// Unlike ResetVerseGridRows, this does not call RepaintNow.
void CUtilitiesView::ResetLowerGridRows()
{
    if (!LowerGrid.GetSafeHwnd())
        return;
    CDatatblRows rows = LowerGrid.GetRows();
    const long count = std::min<long>(rows.GetCount(), kLineSlots);
    for (long row = 0; row < count; ++row)
        rows.GetItem(row).Method11();
}

void CUtilitiesView::ScrollGridToWord(CDatatbl& grid, const std::array<int, kLineSlots>& lineStarts, int tokenIndex)
{
    if (!grid.GetSafeHwnd())
        return;
    CDatatblRows rows = grid.GetRows();
    const long first = rows.GetProp19(2);
    const int wanted = ScrolledFirstRow(GridRowOfToken(lineStarts, tokenIndex), static_cast<int>(first));
    // Written just on a real change, so a token whose row needs no scrolling leaves the grid
    // alone.
    if (wanted != first)
        rows.SetProp19(2, wanted);
}

void CUtilitiesView::ScrollUpperGridToWord(int tokenIndex) { ScrollGridToWord(UpperGrid, LineStarts, tokenIndex); }

void CUtilitiesView::ScrollLowerGridToWord(int tokenIndex)
{
    ScrollGridToWord(LowerGrid, LowerLineStarts, tokenIndex);
}

void CUtilitiesView::SetWordColor(int tokenIndex, int colorCode)
{
    // An index outside the array is ignored, so callers need not check it.
    if (tokenIndex >= 0 && tokenIndex < kMaxTokens)
        LowerWordColors[tokenIndex] = static_cast<int>(TraceColorOfCode(colorCode));
}

// As a COLORREF, 0 is black.
void CUtilitiesView::ClearWordColors() { LowerWordColors.fill(0); }

void CUtilitiesView::OnMouseMoveUpperGrid(short, short, long x, long y) { MouseMoveOverGrid(TRUE, x, y); }

void CUtilitiesView::OnMouseMoveLowerGrid(short, short, long x, long y) { MouseMoveOverGrid(FALSE, x, y); }

void CUtilitiesView::OnEvent4UpperGrid()
{
    // Painting refills just the rows it draws, so without this the places of rows no longer shown
    // would stay behind.
    for (auto& rect : WordRects)
        rect.fill(-1);
    RepaintNow(UpperGrid);
}

void CUtilitiesView::OnEvent4LowerGrid()
{
    for (auto& rect : LowerWordRects)
        rect.fill(-1);
    RepaintNow(LowerGrid);
}

void CUtilitiesView::OnClickLowerGrid(short, long, long, long, long*)
{
    if (EditMode > 0)
        AfxMessageBox(u"You may only edit the base semantic representation in the upper window.  You cannot edit "
                      u"anything in this lower window.");
}

void CUtilitiesView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    // The form's own scroll bars come with a null pointer; id 0 is meant to match neither spin, so
    // such a message goes on to the base class.
    const int id = pScrollBar ? pScrollBar->GetDlgCtrlID() : 0;
    // The 16-bit position is read as signed: 0xFFFF becomes -1, not 65535.
    const int position = static_cast<int>(static_cast<short>(nPos));
    if (id == IDC_PA_GRID_SPIN && position != GridScrollPosition) {
        GridScrollPosition = position;
        for (CDatatbl* grid : {&UpperGrid, &LowerGrid})
            if (grid->GetSafeHwnd())
                grid->GetRows().SetProp19(2, position);
    } else if (id == IDC_PA_PROPOSITION_SPIN && position != CurrentPart) {
        // Set first, because the reference text and the highlighting below read it. The comparison
        // above drops repeated messages for the same position.
        CurrentPart = position;
        ReferenceText = CReferenceUtils::FormatReferenceWithPart(CurrentBook, CurrentChapter, CurrentVerse,
                                                                 CurrentPart, SourceTextType, SingleSentenceMode,
                                                                 Document);
        SetDlgItemText(IDC_PA_REFERENCE_TEXT, ReferenceText);
        HighlightPropositionText();
        FindCurrentProposition();
        ResetVerseGridRows();
    }
    CFormView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CUtilitiesView::OnMouseMove(UINT nFlags, CPoint point)
{
    HidePopups();
    // OnClickUpperGrid takes its token from this field, so a stale index must not outlive the
    // pointer's leaving the grid.
    UpperHoverWord = -1;
    if (Dragging)
        DragOverRuleTree(point);
    CFormView::OnMouseMove(nFlags, point);
}

void CUtilitiesView::InitPropositionSpin()
{
    CurrentPart = 1;
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_PA_PROPOSITION_SPIN));
    if (!SingleSentenceMode) {
        if (spin)
            spin->ShowWindow(SW_HIDE);
        return;
    }
    PropositionCount = 0;
    // Each comparison adds 0 or 1, so nested "{" tokens count too.
    for (int i = 0; i < std::min(WordCount, kMaxTokens); ++i)
        PropositionCount += Document->TranslationSourceWords.GetAt(i) == u"{";
    if (spin) {
        spin->ShowWindow(SW_SHOW);
        // The range comes before the position, since the control forces a position into the range
        // it has at that moment.
        spin->SetRange32(1, PropositionCount);
        spin->SetPos(1);
    }
}

void CUtilitiesView::HighlightPropositionText()
{
    if (!VerseTextEdit.GetSafeHwnd())
        return;
    CHARFORMAT cf{};
    cf.cbSize = sizeof(cf);
    // With both mask bits set and no effect or colour given, the whole text turns plain black,
    // which wipes the previous highlight.
    cf.dwMask = CFM_COLOR | CFM_BOLD;
    const long length = VerseText.GetLength();
    VerseTextEdit.SetSel(0, -1);
    VerseTextEdit.SetSelectionCharFormat(cf);
    VerseTextEdit.SetSel(length, length);
    if (!SingleSentenceMode)
        return;
    // Sentence n runs from two characters past the end of sentence n - 1 up
    // to and with its own ".", "?" or "!"; the last one to the text's end.
    // A proposition past the text's sentences marks nothing.
    int start = 0, seen = 0, end = -1;
    // "Go. Sit." with CurrentPart 2: the stop at index 2 moves start to 4, and the stop at 7 sets
    // end to 8, which selects "Sit.".
    for (int i = 0; i < length && end < 0; ++i) {
        if (CString(u".?!").Find(VerseText[i]) < 0)
            continue;
        if (++seen == CurrentPart)
            end = i + 1;
        else
            start = i + 2;
    }
    // "Go. Sit" with part 2 has one stop, so the rest up to length 7 is taken, while part 3 gets
    // -1. A text with no stop at all is marked whole, whatever the part.
    if (end < 0)
        end = seen + 1 == CurrentPart || seen == 0 ? static_cast<int>(length) : -1;
    // "Go. Sit." with part 3 arrives with start 9 and end 8, so nothing is marked.
    if (end < 0 || start >= end)
        return;
    cf.dwEffects = CFE_BOLD;
    // COLORREF keeps red in the low byte, so this is pure red.
    cf.crTextColor = 0x0000FF;
    VerseTextEdit.SetSel(start, end);
    VerseTextEdit.SetSelectionCharFormat(cf);
    VerseTextEdit.SetSel(end, end);
}
