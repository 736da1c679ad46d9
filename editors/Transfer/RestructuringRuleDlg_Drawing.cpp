// The editor paints every structure cell itself: tags as hatching, the
// entry's colour, bracket figures for the boundaries, and in the output grid
// the lines that show where entries were moved and copied from.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"

#include <initializer_list>

// Paints the structure cells of the input and output grids. MakeFonts measures the line heights,
// from which PaintCell stacks source, features and target in a cell. Both draw handlers go through
// DrawGridCell, which takes the rectangle and device context from the grid and hands them to
// PaintCell; that reads the entry through InputCell or OutputCell and draws hatching, then bracket
// or words. For output cells it finally decodes the line codes LayOutOutputGrid left in MoveArray
// and CopyArray, so that layout has to run after entries change and before the repaint.
void CRestructuringRuleDlg::MakeFonts()
{
    if (FontsMade)
        return;
    // Set before the fonts are created, so that a failed creation is reported once and not tried
    // again while the flag stands.
    FontsMade = TRUE;
    CClientDC dc(&InputGrid);
    const TransferRuleKindInfo& kind = TransferRuleKindOf(RuleKind);
    // CreatePointFont wants tenths of a point: 12 becomes 120, while zero or a negative size falls
    // back to 10 points and gives 100.
    const auto size = [](int points) { return (points > 0 ? points : 10) * 10; };
    const CString sourceFace = Document ? Document->GetSourceFontName(SourceTextType) : CString(u"Arial");
    const int sourceSize = Document ? Document->GetSourceFontSize(SourceTextType) : 10;
    const CString structureFace =
        kind.sourceFont ? sourceFace : Document ? Document->GetTargetFontName(FALSE, LanguageName) : CString(u"Arial");
    const int structureSize =
        kind.sourceFont ? sourceSize : Document ? Document->GetTargetFontSize(FALSE, LanguageName) : 10;
    if (!StructureFont.CreatePointFont(size(structureSize), structureFace, &dc))
        AfxMessageBox(u"Unable to create target font.");
    if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
        AfxMessageBox(u"Unable to create Arial font.");
    if (!SourceFont.CreatePointFont(size(sourceSize), sourceFace, &dc))
        AfxMessageBox(u"Unable to create source font.");
    // If the font could not be created, the text is measured in whatever font the context holds;
    // the floor of 8 keeps a line from collapsing.
    const auto height = [&dc](CFont& font, LPCTSTR text) {
        if (font.GetSafeHandle())
            dc.SelectObject(&font);
        return std::max(static_cast<int>(dc.GetTextExtent(CString(text)).cy), 8);
    };
    SourceLineHeight = height(SourceFont, u"Xg");
    FeatureLineHeight = height(ArialFont, u"Ag");
    // PaintCell places nothing by this height, but LayOutGrid adds it to the row height, which
    // must leave room for the target line.
    TargetLineHeight = height(StructureFont, u"Xg");
}

void CRestructuringRuleDlg::OnDrawCellInputGrid(short part, long row, long column, long* handled)
{
    DrawGridCell(InputGrid, part, row, column, handled, false);
}

void CRestructuringRuleDlg::OnDrawCellOutputGrid(short part, long row, long column, long* handled)
{
    DrawGridCell(OutputGrid, part, row, column, handled, true);
}

void CRestructuringRuleDlg::DrawGridCell(CDatatbl& grid, short part, long row, long column, long* handled, bool output)
{
    // Set ahead of the early returns, so that a cell left unpainted here is reported as handled
    // too.
    if (handled)
        *handled = 1;
    if (row != 0 || column < 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = grid.GetDC();
    if (!dc)
        return;
    // PaintCell changes pen, font, text colour and background mode and puts none of them back
    // itself; the saved state does that before the context is released.
    dc->SaveDC();
    PaintCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
        static_cast<int>(column), output);
    dc->RestoreDC(-1);
    grid.ReleaseDC(dc);
}

void CRestructuringRuleDlg::PaintCell(CDC& dc, const CRect& cell, int column, bool output)
{
    // The area reaches 4 pixels past the cell on both sides: a cell from 100 to 160 is cleared
    // from 96 to 164. Texts are clipped to the same rectangle.
    const CRect clip(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&clip, &white);
    // The background is already white here, so a column without an entry ends up blank. The slot
    // limit also guards the indexing of MoveArray and CopyArray at the end.
    if (column < 0 || column >= (output ? OutputCount : InputCount) || column >= TransferEntrySlots)
        return;
    const TransferCell c = output ? OutputCell(column) : InputCell(column);
    const int mark = output ? OutputMark(column) : InputMark(column);
    // In the output grid LayOutOutputGrid sets 1 for an entry that differs from the input and 2
    // for the selected one, which wins over 1. The colour serves both texts and bracket figures.
    const COLORREF colour = mark == 1 ? RGB(255, 0, 0) : mark == 2 ? RGB(0, 0, 255) : RGB(0, 0, 0);
    CPen pen(PS_SOLID, 2, colour);
    dc.SelectObject(&pen);
    dc.SetTextColor(colour);
    dc.SetBkMode(TRANSPARENT);
    const int hS = SourceLineHeight, hF = FeatureLineHeight;

    // Tags: Not Present gray, optional pink, both for "^", obligatory green.
    const CRect hatch = output ? CRect(cell.left - 4, cell.top + 26, cell.right + 4, cell.bottom - 7) : clip;
    CBrush gray(HS_DIAGCROSS, RGB(143, 143, 143));
    CBrush pink(HS_DIAGCROSS, RGB(253, 168, 247));
    CBrush green(HS_DIAGCROSS, RGB(0, 255, 0));
    CRect sourceBand = hatch;
    sourceBand.bottom = sourceBand.top + hS;
    switch (c.Tag) {
    case u'*': {
        // A word shows what is not present on its source line; a boundary or
        // a word of a category hatches its whole cell.
        const bool wordOnly = c.TaggedWord.GetLength() > 2 && c.TaggedWord.Left(1) != u"(";
        dc.FillRect(wordOnly ? &sourceBand : &hatch, &gray);
        break;
    }
    case u'^': {
        dc.FillRect(&sourceBand, &gray);
        CRect below = hatch;
        below.top += hS;
        dc.FillRect(&below, &pink);
        break;
    }
    case u'&': dc.FillRect(&hatch, &pink); break;
    case u'%':
        if (output)
            dc.FillRect(&hatch, &green);
        break;
    default: break;
    }

    const int L = cell.left + 4, R = cell.right, B = cell.bottom;
    // LayOutGrid makes the output row 40 pixels higher than the input row, 26 above for the copy
    // lines and 14 below for the moves. Shifting T by the 26 lets both grids share the text
    // offsets below.
    const int T = output ? cell.top + 26 : cell.top;
    const auto line = [&dc](std::initializer_list<CPoint> points) {
        const CPoint* p = points.begin();
        dc.MoveTo(p[0]);
        for (std::size_t i = 1; i < points.size(); ++i)
            dc.LineTo(p[i]);
    };
    const auto text = [&](CFont& font, int x, int y, const CString& s) {
        if (s.IsEmpty())
            return;
        if (font.GetSafeHandle())
            dc.SelectObject(&font);
        dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, s, nullptr);
    };

    const CString& m = c.Bracket;
    // A bracket inside others is drawn shorter, so that the nesting shows as
    // it is stored (three phrases opened and one closed do not look like
    // three phrases side by side).
    const BracketNesting nesting = NestBrackets(StructureMarkers(output));
    // Each level takes 3 pixels off the top and the bottom, up to three levels: level 2 gives 6,
    // level 5 still gives 9.
    const int in = m.IsEmpty() || static_cast<size_t>(column) >= nesting.Inner.size()
                       ? 0
                       : 3 * std::min(3, nesting.Inner[static_cast<size_t>(column)]);
    const bool right = output;  // the output grid draws its closing figures at the cell's right edge
    // For a bracket, OutputCell puts at most one word in Target. "Copy" is split off because it is
    // drawn at the top of the cell, whereas "Delete" and "Insert" go on the target line.
    const CString deleteOrInsert = c.Target == u"Copy" ? CString() : c.Target;
    const CString copyWord = c.Target == u"Copy" ? c.Target : CString();
    // Clause figures need no copy word: OutputCell shows a copied "{" or "}" as a word, which is
    // drawn by the last branch.
    if (m == u"{") {
        line({{L + 12, T + 3}, {L + 4, T + 3}, {L + 4, B - 3}, {L + 12, B - 3}});
        line({{L + 12, T + 6}, {L + 8, T + 6}, {L + 8, B - 6}, {L + 12, B - 6}});
        text(ArialFont, L + 10, T + hS, c.Features);
        if (output)
            text(ArialFont, L + 10, T + hS + hF, deleteOrInsert);
    } else if (m == u"}") {
        if (right) {
            line({{R - 12, T + 3}, {R - 4, T + 3}, {R - 4, B - 3}, {R - 12, B - 3}});
            line({{R - 12, T + 6}, {R - 8, T + 6}, {R - 8, B - 6}, {R - 12, B - 6}});
            text(ArialFont, L, T + hS + hF, deleteOrInsert);
        } else {
            line({{L, T + 3}, {L + 8, T + 3}, {L + 8, B - 3}, {L, B - 3}});
            line({{L, T + 6}, {L + 4, T + 6}, {L + 4, B - 6}, {L, B - 6}});
        }
    } else if (m == u"[") {
        line({{L + 8, T + 8 + in}, {L, T + 8 + in}, {L, B - 11 - in}, {L + 8, B - 11 - in}});
        line({{L + 8, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L + 8, B - 15 - in}});
        text(ArialFont, L + 8, T + hS, c.Features);
        if (output) {
            text(ArialFont, L + 8, T + hS + hF, deleteOrInsert);
            text(ArialFont, L + 10, T + 4, copyWord);
        }
    } else if (m == u"]") {
        if (right) {
            line({{R - 16, T + 8 + in}, {R - 8, T + 8 + in}, {R - 8, B - 11 - in}, {R - 16, B - 11 - in}});
            line({{R - 16, T + 12 + in}, {R - 12, T + 12 + in}, {R - 12, B - 15 - in}, {R - 16, B - 15 - in}});
            text(ArialFont, L, T + hS + hF, deleteOrInsert);
            text(ArialFont, L, T + 4, copyWord);
        } else {
            line({{L, T + 8 + in}, {L + 8, T + 8 + in}, {L + 8, B - 11 - in}, {L, B - 11 - in}});
            line({{L, T + 12 + in}, {L + 4, T + 12 + in}, {L + 4, B - 15 - in}, {L, B - 15 - in}});
        }
    } else if (m == u"(") {
        line({{L + 6, T + 12 + in}, {L, T + 12 + in}, {L, B - 15 - in}, {L + 6, B - 15 - in}});
        text(ArialFont, L + 6, T + hS, c.Features);
        if (output) {
            text(ArialFont, L + 8, T + hS + hF, deleteOrInsert);
            text(ArialFont, L + 8, T + 4, copyWord);
        }
    } else if (m == u")") {
        if (right) {
            line({{R - 14, T + 12 + in}, {R - 8, T + 12 + in}, {R - 8, B - 15 - in}, {R - 14, B - 15 - in}});
            text(ArialFont, L + 2, T + hS + hF, deleteOrInsert);
            text(ArialFont, L + 2, T + 4, copyWord);
        } else {
            line({{L, T + 12 + in}, {L + 6, T + 12 + in}, {L + 6, B - 15 - in}, {L, B - 15 - in}});
        }
    } else {
        if (c.SourceArial)
            text(ArialFont, L, T + 4, c.Source);
        else
            text(SourceFont, L, T, c.Source);
        text(ArialFont, L, T + hS, c.Features);
        // InputCell sets this letter only for category 1 with an index from 1 to 9, so index 1
        // shows "i". It replaces the target word.
        if (!output && !c.NominalLetter.IsEmpty()) {
            text(ArialFont, L + 10, T + hS + hF - 7, c.NominalLetter);
        } else {
            CFont& font = c.TargetArial ? ArialFont : StructureFont;
            text(font, L, T + hS + hF, c.Target);
            if (!c.Parenthesis.IsEmpty()) {
                if (font.GetSafeHandle())
                    dc.SelectObject(&font);
                // The width must be taken in the target's own font, or the Arial part would start
                // at the wrong place. SplitParenthesis leaves a trailing space on Target, which
                // makes the gap.
                const int after = c.Target.IsEmpty() ? 0 : static_cast<int>(dc.GetTextExtent(c.Target).cx);
                text(ArialFont, L + after, T + hS + hF, c.Parenthesis);
            }
        }
    }

    if (output) {
        // Odd lines red, even black; moves below the texts, copies above.
        CPen red(PS_SOLID, 1, RGB(255, 0, 0));
        CPen black(PS_SOLID, 1, RGB(0, 0, 0));
        // A bare number is a line passing straight through the column. "B" begins a line and "E"
        // ends it with an arrowhead; the third letter is the side where the line crosses the
        // cell's edge. "BMR1," thus starts move 1 and leaves to the right.
        const auto drawCodes = [&](const CString& codes, bool move) {
            const int tipY = move ? B - 14 : cell.top + 30;
            const int wingY = move ? tipY + 3 : tipY - 3;
            int start = 0;
            while (start < codes.GetLength()) {
                int end = codes.Find(u',', start);
                if (end < 0)
                    end = codes.GetLength();
                const CString code = codes.Mid(start, end - start);
                start = end + 1;
                if (code.IsEmpty())
                    continue;
                const bool lettered = code[0] == u'B' || code[0] == u'E';
                // The number follows three letters or stands alone: "EML12" and "12" both give 12.
                const int k = _wtoi(code.Mid(lettered ? 3 : 0).GetString());
                dc.SelectObject(k % 2 ? &red : &black);
                // Each number has its own level, 4 pixels apart: move 1 runs at B - 10 and move 2
                // at B - 6, copy 1 at cell.top + 26 and copy 2 at cell.top + 22. The same number
                // gives the same height in each column, so the pieces join up.
                const int y = move ? B - 14 + 4 * k : cell.top + 30 - 4 * k;
                const bool toRight = lettered && code.GetLength() > 2 && code[2] == u'R';
                if (!lettered) {
                    // Running past both edges closes the gap to the pieces drawn by the
                    // neighbouring columns.
                    line({{L - 8, y}, {R + 8, y}});
                } else if (code[0] == u'B') {
                    line({{L + 13, tipY}, {L + 13, y}, {toRight ? R + 8 : L - 8, y}});
                } else {
                    // Comes in from the side, turns to the tip and draws one wing of the
                    // arrowhead; the next call adds the other.
                    line({{toRight ? R + 8 : L - 8, y}, {L + 13, y}, {L + 13, tipY}, {L + 10, wingY}});
                    line({{L + 13, tipY}, {L + 16, wingY}});
                }
            }
        };
        drawCodes(MoveArray[static_cast<size_t>(column)], true);
        drawCodes(CopyArray[static_cast<size_t>(column)], false);
    }
    // The local pens are destroyed on return, before DrawGridCell restores the context, and a GDI
    // pen must not be deleted while selected.
    dc.SelectStockObject(NULL_PEN);
    dc.SelectStockObject(NULL_BRUSH);
}
