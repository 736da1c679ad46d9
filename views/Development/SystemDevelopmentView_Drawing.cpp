/*
 * Paints the cells of the structure grid and the generated text grid, and sets the target font on
 * ranges of the saved text. For the structure grid, the owner-draw handler prepares the device
 * context and passes the cell to either the linear or the tree row, as m_showTree says. Both walk
 * through tokens by index, skip those whose clause start is -2, colour them through one TracePen
 * and record the rectangles of the drawn tokens in m_wordCells. Row starts, tree row texts and
 * line heights must be ready before a paint; a row without an entry stays blank.
 */
#include "views/Development/SystemDevelopmentView.h"

#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "shared/OwnerDrawing.h"
#include "views/Development/DevelopmentIds.h"

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kHatch = 0x8F8F8F;
// A COLORREF is written blue, green, red: this is red FB, green 99, blue F9, a light pink.
constexpr COLORREF kSelectedBackground = 0xF999FB;

// A bracket token's list of bound pieces as drawn: cut after each "-"; the
// "|" between its markers is not drawn.
std::vector<CString> DrawnBoundPieces(const CString& list)
{
    // For example "a-|b[X]-c" gives "a-", "b[X]-" and "c". Each piece keeps its "-", and an empty
    // list gives no pieces.
    std::vector<CString> pieces;
    CString piece;
    for (int i = 0; i < list.GetLength(); ++i) {
        const char16_t c = list[i];
        if (c == u'|')
            continue;
        piece += c;
        if (c == u'-') {
            pieces.push_back(piece);
            piece.Empty();
        }
    }
    // What follows the last "-" is a piece as well, though no dash ends it.
    if (!piece.IsEmpty())
        pieces.push_back(piece);
    return pieces;
}
}  // namespace

// The text colour is set on each call, but the pen is made anew only when the colour changes. The
// width is read when the pen is made, so callers set it before the first call.
void CSystemDevelopmentView::TracePen::Select(CDC& dc, COLORREF c)
{
    dc.SetTextColor(c);
    if (c == colour)
        return;
    // GDI does not delete a pen that is selected in a device context, so a stock pen takes its
    // place first.
    dc.SelectStockObject(NULL_PEN);
    pen.DeleteObject();
    pen.CreatePen(PS_SOLID, width, c);
    dc.SelectObject(&pen);
    colour = c;
}

// Has to run before the device context is restored and released, so that the pen can be deleted
// while it is selected nowhere.
void CSystemDevelopmentView::TracePen::Release(CDC& dc)
{
    dc.SelectStockObject(NULL_PEN);
    dc.SelectStockObject(NULL_BRUSH);
    pen.DeleteObject();
    // No RGB colour has this value, as they end at 0xFFFFFF, so the next Select is sure to make a
    // pen.
    colour = 0xFFFFFFFF;
}

void CSystemDevelopmentView::DrawText(CDC& dc, CFont& font, int x, int y, const CString& text, const CRect& clip)
{
    DrawTextClipped(dc, font, x, y, text, clip);
}

// Draws the target word from x and returns the x behind it, so that a gloss can follow directly.
// With morphemes hidden, "walk+[Past]" is drawn as "walk"; with them shown, as "walk", "+" and
// "[Past]", the last two in Arial.
int CSystemDevelopmentView::DrawTargetWord(CDC& dc, int x, int y, const CString& target, CFont& targetFont,
                                           CFont& arialFont, const CRect& clip)
{
    if (!m_showMorphemes) {
        CString stem;
        BOOL inBrackets = FALSE;
        for (int i = 0; i < target.GetLength(); ++i) {
            const char16_t c = target[i];
            if (c == u'[')
                inBrackets = TRUE;
            else if (c == u']')
                inBrackets = FALSE;
            else if (!inBrackets && c != u'+')
                stem += c;
        }
        DrawText(dc, targetFont, x, y, stem, clip);
        return x + TextWidth(dc, targetFont, stem);
    }
    CString stem, bracketed;
    // Draws the letters gathered so far and moves x on. It must run before any morpheme is drawn,
    // or the morpheme would land on top of them.
    auto flushStem = [&] {
        DrawText(dc, targetFont, x, y, stem, clip);
        x += TextWidth(dc, targetFont, stem);
        stem.Empty();
    };
    auto drawMorpheme = [&](const CString& text) {
        DrawText(dc, arialFont, x, y + 1, text, clip);
        x += TextWidth(dc, arialFont, text);
    };
    BOOL inBrackets = FALSE;
    for (int i = 0; i < target.GetLength(); ++i) {
        const char16_t c = target[i];
        if (inBrackets) {
            bracketed += c;
            if (c == u']') {
                inBrackets = FALSE;
                // A "+" right behind a closing bracket is drawn together with it and skipped in
                // the loop: "[un]+do" becomes "[un]+" and "do".
                if (i + 1 < target.GetLength() && target[i + 1] == u'+')
                    bracketed += target[++i];
                drawMorpheme(bracketed);
                bracketed.Empty();
            }
        } else if (c == u'[') {
            flushStem();
            inBrackets = TRUE;
            bracketed = u"[";
        } else if (c == u'+') {
            flushStem();
            drawMorpheme(u"+");
        } else {
            stem += c;
        }
    }
    // A bracket that is never closed is still drawn. The stem was flushed when the bracket opened,
    // so at most one of the two texts is left here and their order does not matter.
    if (!bracketed.IsEmpty())
        drawMorpheme(bracketed);
    flushStem();
    return x;
}

// Draws the pieces side by side on the target line, each with its gloss below, and returns the x
// behind the last. nextGloss belongs to the caller, so a second call goes on in the gloss list
// where the first one stopped.
int CSystemDevelopmentView::DrawBoundPieces(CDC& dc, int x, int top, const CString& list, const CRect& clip,
                                            const std::vector<CString>& glosses, size_t& nextGloss)
{
    const int y = top + m_sourceLineHeight + m_labelLineHeight;
    const int glossY = y + m_targetLineHeight;
    for (const CString& piece : DrawnBoundPieces(list)) {
        const int bracket = piece.Find(u'[');
        CString word = bracket < 0 ? piece : piece.Left(bracket);
        // Without the morphemes a bound piece still shows it is bound.
        if (!m_showMorphemes && bracket >= 0)
            word += u"-";
        DrawText(dc, m_targetLinearFont, x, y, word, clip);
        // The 5 is the gap behind a piece. The bracketed part starts within it: for a word 30
        // wide, width is 35 and the bracket begins at x + 31.
        int width = TextWidth(dc, m_targetLinearFont, word) + 5;
        if (m_showMorphemes && bracket >= 0) {
            DrawText(dc, m_arialLinearFont, x + width - 4, y + 1, piece.Mid(bracket), clip);
            width += TextWidth(dc, m_arialLinearFont, piece.Mid(bracket));
        }
        // The piece's own gloss under it; the wider of the two takes the room.
        if (nextGloss < glosses.size()) {
            const CString& gloss = glosses[nextGloss];
            DrawText(dc, m_arialLinearFont, x, glossY, gloss, clip);
            width = std::max(width, TextWidth(dc, m_arialLinearFont, gloss) + 5);
        }
        // Counts on even when the glosses have run out, so that it always tells how many pieces
        // have been passed.
        ++nextGloss;
        x += width;
    }
    return x;
}

// Draws the tokens of one row from left to right. Each token moves the next one on by the width
// that MeasureLinearToken gives, not by what was really drawn.
void CSystemDevelopmentView::DrawLinearRow(CDC& dc, const CRect& cell, int row, TracePen& pen, CBrush& hatch)
{
    const int size = static_cast<int>(m_rowStarts.size());
    if (row < 0 || row >= size || m_rowStarts[row] == -1)
        return;
    const int first = m_rowStarts[row];
    const int next = row + 1 < size ? m_rowStarts[row + 1] : -1;
    // A row ends where the next begins, or at the last word if none follows: with starts 0, 12, -1
    // and 20 words, row 0 has tokens 0 to 11 and row 1 has 12 to 19.
    const int last = next == -1 ? m_wordCount : std::min(next, m_wordCount);
    const int top = cell.top, bottom = cell.bottom;
    const int A = m_sourceLineHeight, B = m_labelLineHeight, C = m_targetLineHeight;
    const CRect clip(cell.left, cell.top, cell.right, cell.bottom + 3);
    int offset = 10;
    auto line = [&](std::initializer_list<POINT> points) {
        const POINT* p = points.begin();
        dc.MoveTo(p->x, p->y);
        for (++p; p != points.end(); ++p)
            dc.LineTo(p->x, p->y);
    };
    for (int i = first; i < last && i < static_cast<int>(m_wordCells.size()); ++i) {
        // Such a token takes no room, and its entry in m_wordCells is not updated.
        if (m_clauseStarts[i] == -2)
            continue;
        const int x = cell.left + offset;
        const int width = MeasureLinearToken(dc, i);
        pen.Select(dc, static_cast<COLORREF>(m_doc->TraceWordColors[i]));
        const CString word = TokenText(m_doc->TranslationSourceWords, i);
        const CString target = TokenText(m_doc->TranslationTargetWords, i);
        const CString label = StructureLabel(i, FALSE);
        int kind = 0;
        // The list holds entries of token, comma and kind, separated by "|". The "|" put in front
        // lets the first entry match too and keeps token 5 from being found in "15,": in
        // "12,1|5,2|" token 5 has kind 2, and a token not listed has 0.
        const CString listed = u"|" + m_selectedConstituents;
        if (const int at = listed.Find(u"|" + Decimal(i) + u","); at >= 0)
            kind = _ttoi(listed.Mid(listed.Find(u',', at) + 1));
        // The index is checked first because the array ends at MaxVerseTokens. The hatched block
        // is filled before the token is drawn, so lines and text stay visible on it.
        if (i < CQM1Doc::MaxVerseTokens && m_doc->TranslationEntryIndexes[i] == -99) {
            const CRect block(x - 3, top, x + 12, bottom);
            dc.FillRect(&block, &hatch);
        }
        if (word == u"+") {
            for (int dx : {2, 5, 8, 11})
                line({{x + dx, top}, {x + dx, bottom}});
        } else if (word == u"|") {
            for (int dx : {2, 6, 10})
                line({{x + dx, top}, {x + dx, bottom}});
        } else if (word == u"{" || word == u"[" || word == u"(") {
            // An opening bracket may carry bound pieces on both sides. Those before it are drawn
            // first, and the bracket is placed at xb, where they end.
            CString before, after;
            SplitBoundPieces(target, before, after);
            const std::vector<CString> glosses = BoundPieceGlosses(i);
            size_t nextGloss = 0;
            const int xb = DrawBoundPieces(dc, x, top, before, clip, glosses, nextGloss);
            if (word == u"(") {
                line({{xb + 6, top + 12}, {xb, top + 12}, {xb, bottom - 15}, {xb + 6, bottom - 15}});
                DrawText(dc, m_arialLinearFont, xb + 6, top + A, label, clip);
            } else {
                // The curly bracket is the tallest, its outer line running from top + 2 to bottom
                // - 3. The square one is set in by 6 above and 8 below, from top + 8 to bottom -
                // 11. Both are double lines; the round one is single and runs from top + 12 to
                // bottom - 15.
                const int o = word == u"{" ? 0 : 6, in = word == u"{" ? 0 : 6;
                line({{xb + 8, top + 2 + o}, {xb, top + 2 + o}, {xb, bottom - 3 - (o ? 8 : 0)},
                      {xb + 8, bottom - 3 - (o ? 8 : 0)}});
                line({{xb + 8, top + 6 + in}, {xb + 4, top + 6 + in}, {xb + 4, bottom - 7 - (in ? 8 : 0)},
                      {xb + 8, bottom - 7 - (in ? 8 : 0)}});
                DrawText(dc, m_arialLinearFont, xb + 8, top + A, label, clip);
            }
            // Uses the same nextGloss as the call for the pieces before the bracket, so these get
            // the glosses that remain.
            DrawBoundPieces(dc, xb, top, after, clip, glosses, nextGloss);
        } else if (word == u"}" || word == u"]") {
            const int o = word == u"}" ? 0 : 6;
            line({{x, top + 2 + o}, {x + 8, top + 2 + o}, {x + 8, bottom - 3 - (o ? 8 : 0)},
                  {x, bottom - 3 - (o ? 8 : 0)}});
            line({{x, top + 6 + o}, {x + 4, top + 6 + o}, {x + 4, bottom - 7 - (o ? 8 : 0)},
                  {x, bottom - 7 - (o ? 8 : 0)}});
            // The target's last character is not drawn. The check for an empty target keeps the
            // length passed to Left from becoming -1.
            if (!target.IsEmpty()) {
                size_t nextGloss = 0;
                DrawBoundPieces(dc, x + 8, top, target.Left(target.GetLength() - 1), clip, BoundPieceGlosses(i),
                                nextGloss);
            }
        } else if (word == u")") {
            line({{x, top + 12}, {x + 6, top + 12}, {x + 6, bottom - 15}, {x, bottom - 15}});
            if (!target.IsEmpty()) {
                size_t nextGloss = 0;
                DrawBoundPieces(dc, x + 8, top, target.Left(target.GetLength() - 1), clip, BoundPieceGlosses(i),
                                nextGloss);
            }
        } else {
            const WordCellTexts t = PrepareWordTexts(i, FALSE);
            if (kind) {
                // Kind 2 marks only the label line, any other kind the source word and its label.
                // The background is filled first, since it would cover the texts.
                const CRect back(x - 2, kind == 2 ? top + A : top + 2, x + width - 6, top + A + B);
                dc.FillSolidRect(&back, kSelectedBackground);
            }
            if (t.dashWord)
                DrawText(dc, m_arialLinearFont, x, top + 2, t.source, clip);
            else
                DrawText(dc, m_sourceLinearFont, x, top, t.source, clip);
            if (m_showBriefGlosses && !t.briefGloss.IsEmpty())
                DrawText(dc, m_arialLinearFont, x + TextWidth(dc, t.dashWord ? m_arialLinearFont : m_sourceLinearFont, t.source),
                         top, t.briefGloss, clip);
            DrawText(dc, m_arialLinearFont, x, top + A, t.label, clip);
            CString shown = target;
            // Whatever follows a "(" in the target is not shown in the row.
            if (const int paren = shown.Find(u'('); paren >= 0)
                shown = shown.Left(paren);
            const int end = DrawTargetWord(dc, x, top + A + B, shown, m_targetLinearFont, m_arialLinearFont, clip);
            // The quoted gloss follows the word on the target line, the target gloss stands on a
            // line of its own below it.
            if (TargetGlossesShown()) {
                if (!t.quotedGloss.IsEmpty())
                    DrawText(dc, m_arialLinearFont, end, top + A + B, t.quotedGloss, clip);
                DrawText(dc, m_arialLinearFont, x, top + A + B + C, t.targetGloss, clip);
            }
        }
        // The rectangle has the full height of the row and the measured width, so neighbouring
        // tokens leave no gap between them.
        m_wordCells[i] = CRect(x, top, x + width, bottom);
        offset += width;
    }
}

void CSystemDevelopmentView::OnOwnerDrawStructureGrid(short part, long row, long column, long* handled)
{
    // Set before any early return, so the grid takes the cell as drawn even when nothing is
    // painted.
    if (handled)
        *handled = TRUE;
    if (!m_doc)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    // A row the grid does not show whole has no rectangle (all four 0): drawn
    // there, a tree row's background would blank the top of the first row.
    if (!m_structureGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = m_structureGrid.GetDC();
    if (!dc)
        return;
    // Paired with RestoreDC below, which gives the grid back its own fonts, colours and background
    // mode.
    dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    CBrush hatch;
    hatch.CreateHatchBrush(HS_DIAGCROSS, kHatch);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    TracePen pen;
    // The pen's width is set before the row is drawn, because the first Select creates the pen
    // with it.
    if (m_showTree) {
        pen.width = 1;
        DrawTreeRow(*dc, cell, static_cast<int>(row), column, pen);
    } else {
        pen.width = 2;
        const CRect background(cell.left, cell.top, cell.right, cell.bottom + 3);
        dc->FillSolidRect(&background, kWhite);
        DrawLinearRow(*dc, cell, static_cast<int>(row), pen, hatch);
    }
    // The order matters: the pen leaves the device context first, then the saved state returns,
    // and the context is released last.
    pen.Release(*dc);
    hatch.DeleteObject();
    dc->RestoreDC(-1);
    m_structureGrid.ReleaseDC(dc);
}

void CSystemDevelopmentView::OnOwnerDrawGeneratedTextGrid(short part, long row, long column, long* handled)
{
    if (handled)
        *handled = TRUE;
    float l = 0, t = 0, r = 0, b = 0;
    m_generatedTextGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = m_generatedTextGrid.GetDC();
    if (!dc)
        return;
    dc->SaveDC();
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(0);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b) + 1);
    dc->FillSolidRect(&cell, kWhite);
    // Rows beyond the verse get an empty text, so only their white background is drawn.
    CString text = row >= 0 && row < m_targetVerse.GetSize() ? m_targetVerse[row] : CString();
    int x = cell.left + 10;
    const int y = cell.top + 2;
    // Embedded glosses stand between "<ARI>" and "<>", their blanks written "_".
    for (int at = text.Find(u"<ARI>"); at >= 0; at = text.Find(u"<ARI>")) {
        // For example "in<ARI>the_house<>came" is drawn as "in", then "the house" in the gloss
        // font, then "came". Each part moves x on by its own width.
        const CString before = text.Left(at);
        DrawText(*dc, m_generatedTextFont, x, y, before, cell);
        x += TextWidth(*dc, m_generatedTextFont, before);
        text = text.Mid(at + 5);
        const int end = text.Find(u"<>");
        // A gloss without a closing "<>" runs to the end of the line, and nothing is left to draw
        // after it.
        CString gloss = end < 0 ? text : text.Left(end);
        gloss.Replace(u"_", u" ");
        DrawText(*dc, m_embeddedGlossFont, x, y, gloss, cell);
        x += TextWidth(*dc, m_embeddedGlossFont, gloss);
        text = end < 0 ? CString() : text.Mid(end + 2);
    }
    DrawText(*dc, m_generatedTextFont, x, y, text, cell);
    dc->RestoreDC(-1);
    m_generatedTextGrid.ReleaseDC(dc);
}

void CSystemDevelopmentView::OnPaint()
{
    // Nothing is drawn with it, but its constructor validates the window; without it Windows would
    // go on sending paint messages.
    CPaintDC dc(this);
    if (!m_doc || !m_savedTextEdit.GetSafeHwnd())
        return;
    // Redrawing is off while the fonts are set, so the control does not repaint for each range. It
    // is painted once at the end, after redrawing has been switched on again.
    m_savedTextEdit.SetRedraw(FALSE);
    // The Word-document text's ranges: pairs of start and end, all ","-separated.
    const CString ranges = m_documentTextRange;
    std::vector<int> numbers;
    int from = 0;
    // Empty parts between commas are skipped, and the last number needs no comma behind it.
    for (int comma = ranges.Find(u','); ; comma = ranges.Find(u',', from)) {
        const CString n = comma < 0 ? ranges.Mid(from) : ranges.Mid(from, comma - from);
        if (!n.IsEmpty())
            numbers.push_back(_ttoi(n));
        if (comma < 0)
            break;
        from = comma + 1;
    }
    // The start is lowered by one and the end is not: "5,9,20,31" sets the font from 4 to 9 and
    // from 19 to 31. A last number without a partner is ignored.
    for (size_t k = 0; k + 1 < numbers.size(); k += 2)
        SetTargetFontOnRange(numbers[k] - 1, numbers[k + 1], m_savedTextEdit);
    m_savedTextEdit.SetRedraw(TRUE);
    m_savedTextEdit.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

// ---- the tree view ----

void CSystemDevelopmentView::DrawConnectorLine(CDC& dc, int x, int y)
{
    // Brings its own black pen, because it may be called before a token has selected one, and puts
    // the previous pen back so that the colour TracePen remembers stays true.
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, 0);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x - 3, x == 20 ? y - 18 : y - 10);
    // The line ends 5 pixels below the target line, to reach the part drawn by the row underneath.
    dc.LineTo(x - 3, y + m_sourceLineHeight + m_labelLineHeight + m_targetLineHeight + 5);
    dc.SelectObject(old);
    pen.DeleteObject();
}

// Draws a node of the tree: the line leading to it, a small box and the line going on to the
// right. If both fromAbove and fromLeft are set, fromAbove wins.
void CSystemDevelopmentView::DrawTreeConnector(CDC& dc, int x, int y, int width, int state, BOOL fromLeft,
                                               BOOL fromAbove, BOOL hasEarlierSibling, BOOL hangsFromClauseStart,
                                               BOOL phrase)
{
    const int M = y + m_sourceLineHeight + m_labelLineHeight;
    const int C = m_targetLineHeight;
    if (fromAbove) {
        // The upright line starts above the row to meet what hangs there: 25 pixels up for an
        // earlier sibling, 18 for a clause start, otherwise 10.
        dc.MoveTo(x - 3, hasEarlierSibling ? y - 25 : hangsFromClauseStart ? y - 18 : y - 10);
        dc.LineTo(x - 3, M + 5);
        dc.LineTo(x + 2, M + 5);
    } else if (fromLeft) {
        dc.MoveTo(x - 7, M + 5);
        dc.LineTo(x + 2, M + 5);
    }
    // Without the empty brush, Rectangle would fill the box with whatever brush is selected.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(x + 2, M, x + 13, M + 11);
    // The state decides the sign in the box: a negative one leaves it empty, 0 gets both strokes
    // and so a plus, and above 0 only the level stroke, a minus.
    if (state >= 0) {
        dc.MoveTo(x + 4, M + 5);
        dc.LineTo(x + 11, M + 5);
    }
    if (state == 0) {
        dc.MoveTo(x + 7, M + 2);
        dc.LineTo(x + 7, M + 9);
    }
    dc.MoveTo(x + 12, M + 5);
    // For a phrase the line stops 3 pixels early at an opening bracket, whose closing half
    // DrawTreeRow draws when it comes to the ")" token.
    if (phrase) {
        dc.LineTo(x + width - 3, M + 5);
        dc.MoveTo(x + width, y + 10);
        dc.LineTo(x + width - 3, y + 10);
        dc.LineTo(x + width - 3, M + C - 10);
        dc.LineTo(x + width, M + C - 10);
    } else {
        dc.LineTo(x + width, M + 5);
    }
}

// Draws a whole tree row at once, across all columns, from the text the row has in m_starTree.
void CSystemDevelopmentView::DrawTreeRow(CDC& dc, const CRect& cell, int row, long column, TracePen& pen)
{
    const long firstColumn = m_structureGrid.GetColumns().GetProp20(2);
    // Cells further right return at once; if they painted too, their background would wipe the row
    // already drawn.
    if (column > firstColumn)
        return;
    int W = 0, H = 0;
    m_doc->GetMonitorSize(W, H);
    const CRect background(cell.left, cell.top - 1, W - 44, cell.bottom + 3);
    dc.FillSolidRect(&background, kWhite);
    if (row < 0 || row >= m_starTree.GetSize() || m_starTree[row].IsEmpty())
        return;
    // Shifts the row by the columns scrolled out of view, all taken to be as wide as column 0:
    // with first column 3 and a width of 50, an entry at 200 is drawn 50 from the cell's left
    // edge.
    const int scroll = firstColumn * static_cast<int>(m_structureGrid.GetColumns().GetItem(0).GetWidth());
    const CRect clip(cell.left, cell.top, W - 44 + scroll, cell.bottom + 3);
    const int top = cell.top;
    const int A = m_sourceLineHeight, B = m_labelLineHeight, C = m_targetLineHeight;
    const CString rowText = m_starTree[row];
    int from = 0;
    // Each entry must end with "^"; text behind the last one is not read.
    for (int end = rowText.Find(u'^'); end >= 0; from = end + 1, end = rowText.Find(u'^', from)) {
        const CString entry = rowText.Mid(from, end - from);
        int fields[3] = {0, 0, 0};
        CString mark;
        {
            int f = 0, start = 0;
            for (int slash = entry.Find(u'/'); f < 4; ++f, start = slash + 1, slash = entry.Find(u'/', start)) {
                const CString value = slash < 0 ? entry.Mid(start) : entry.Mid(start, slash - start);
                if (f < 3)
                    fields[f] = _ttoi(value);
                else
                    mark = value;
                if (slash < 0)
                    break;
            }
        }
        const int token = fields[0];
        const int x = cell.left + fields[1] - scroll;
        // Token -1 stands for no word but for a line passing through this row to one further down.
        if (token == -1) {
            DrawConnectorLine(dc, x, top);
            continue;
        }
        // Checked before the token is used as an index for its colour and texts.
        if (token < 0 || token >= static_cast<int>(m_clauseStarts.size()) || m_clauseStarts[token] == -2)
            continue;
        pen.Select(dc, static_cast<COLORREF>(m_doc->TraceWordColors[token]));
        const CString word = TokenText(m_doc->TranslationSourceWords, token);
        const CString label = StructureLabel(token, TRUE);
        int width = fields[2];
        // These tokens have no picture in the tree and get no entry in m_wordCells here.
        if (word == u"|" || word == u"+" || word == u"]" || word == u"}")
            continue;
        if (word == u"{" || word == u"[") {
            width -= 5;
            DrawTreeConnector(dc, x, top, width, m_clauseStarts[token], FALSE, word == u"[",
                              word == u"[" && HasEarlierSiblingOnHead(token), word == u"[" && fields[1] == 20, FALSE);
            DrawText(dc, m_arialTreeFont, x + 3, top + A - 7, label, clip);
            // The two characters behind the "-" are looked up as values of features 1 and 2 and
            // drawn one above the other beside the box. With "N-12" these are 1 and 2; a shorter
            // text gives fewer names.
            if (!m_fullCategoryNames) {
                const CString stored = TokenText(m_doc->TranslationFeatures, token);
                const int dash = stored.Find(u'-');
                for (int f = 1; f <= 2 && dash >= 0 && dash + f < stored.GetLength(); ++f) {
                    const CString name = m_doc->GetFeatureValueName(105, f, stored[dash + f], FALSE, CString());
                    DrawText(dc, m_smallArialFont, x + 15, top + A + B + (f == 1 ? -9 : 6), name, clip);
                }
            }
        } else if (word == u"(") {
            // The width comes from the label and not from the entry, and is at least 20, so that
            // box and bracket have room. The mark "*" makes the phrase hang from above, otherwise
            // it is joined from the left.
            width = std::max(TextWidth(dc, m_arialTreeFont, label) + 8, 20);
            DrawTreeConnector(dc, x, top, width, m_clauseStarts[token], TRUE, mark == u"*",
                              HasEarlierSiblingOnHead(token), FALSE, TRUE);
            DrawText(dc, m_arialTreeFont, x + 3, top + A, label, clip);
        } else if (word == u")") {
            // Drawn to the left of x, with the same top and bottom as the opening half in
            // DrawTreeConnector, so the two match.
            dc.MoveTo(x - 5, top + 10);
            dc.LineTo(x - 2, top + 10);
            dc.LineTo(x - 2, top + A + B + C - 10);
            dc.LineTo(x - 5, top + A + B + C - 10);
        } else {
            const WordCellTexts t = PrepareWordTexts(token, TRUE);
            if (t.dashWord)
                DrawText(dc, m_arialTreeFont, x, top + 2, t.source, clip);
            else
                DrawText(dc, m_sourceTreeFont, x, top, t.source, clip);
            DrawText(dc, m_arialTreeFont, x, top + A, t.label, clip);
            DrawTargetWord(dc, x, top + A + B, TokenText(m_doc->TranslationTargetWords, token), m_targetTreeFont,
                           m_arialTreeFont, clip);
        }
        // Uses the width as changed above, so for a phrase the recorded rectangle fits the drawn
        // label.
        m_wordCells[token] = CRect(x, top, x + width, cell.bottom);
    }
}
