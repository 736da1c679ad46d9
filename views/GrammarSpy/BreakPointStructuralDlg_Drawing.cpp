// The cells of Grammar Spy's structure grid, drawn by the dialog: background,
// the hatching of marked concepts, brackets, the three lines of text and, on
// the output side, the lines of the rule's moves and copies.
#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "views/GrammarSpy/BreakPointStructuralDlg_Text.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace {

// COLORREF keeps red in the low byte and blue in the high one, so 0x0000FF is red, and 0xF7A8FD
// has red FD, green A8 and blue F7, which gives pink.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kGrey = 0x8F8F8F;
constexpr COLORREF kPink = 0xF7A8FD;
constexpr COLORREF kGreen = 0x00FF00;

using GrammarSpyText::EntryOf;
using GrammarSpyText::StartsWith;

// Tests for the ASCII digits 0 to 9. An empty text gives FALSE, so text[0] is read only when there
// is a character.
BOOL StartsWithDigit(const CString& text) { return !text.IsEmpty() && text[0] >= u'0' && text[0] <= u'9'; }

// The sense letter in place of the character after the label's first "-".
CString WithSenseLetter(CString label, const CString& letter)
{
    // "V-ab" with the letter "C" becomes "V-Cb". The label stays as it is when it has no dash,
    // when the dash is its last character or when the letter is empty. Label is a copy, so the
    // caller's string is not changed.
    const int dash = label.Find(u'-');
    if (dash >= 0 && dash + 1 < label.GetLength() && !letter.IsEmpty())
        label.SetAt(dash + 1, letter[0]);
    return label;
}

// The pens, brushes and clip of one cell; made for the cell and deleted with it.
struct CellPainter {
    CDC& dc;
    // Four pixels wider than the cell on both sides and three deeper. It is both the area painted
    // white and the limit for the texts; lines and hatching are not cut to it.
    CRect clip;
    CPen highlightPen{PS_SOLID, 2, kRed};
    CPen bracketPen{PS_SOLID, 2, kBlack};
    CPen oddPen{PS_SOLID, 1, kRed};
    CPen evenPen{PS_SOLID, 1, kBlack};
    CBrush white{kWhite};
    CBrush grey{HS_DIAGCROSS, kGrey};
    CBrush pink{HS_DIAGCROSS, kPink};
    CBrush green{HS_DIAGCROSS, kGreen};

    CellPainter(CDC& d, const CRect& cell) : dc(d), clip(cell.left - 4, cell.top, cell.right + 4, cell.bottom + 3) {}
    ~CellPainter()
    {
        // The destructor body runs before the members are destroyed, so the stock objects replace
        // any pen of this struct that is still selected. GDI cannot delete a pen while a DC holds
        // it, and the caller's RestoreDC comes only after this struct is gone.
        dc.SelectStockObject(NULL_PEN);
        dc.SelectStockObject(NULL_BRUSH);
    }

    void Text(CFont* font, int x, int y, const CString& text)
    {
        // Returning here also leaves the selected font as it was, so an empty text has no effect
        // on the DC.
        if (text.IsEmpty())
            return;
        // A null font means that the text is drawn with whatever font the DC holds at that moment.
        if (font)
            dc.SelectObject(font);
        dc.ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr);
    }
    void Line(std::initializer_list<CPoint> points)
    {
        // Draws one connected line through the points with the pen selected in the DC, so the
        // caller has to choose the pen first. The list needs at least one point, since p[0] is
        // read without a test.
        const CPoint* p = points.begin();
        dc.MoveTo(p[0]);
        for (std::size_t i = 1; i < points.size(); ++i)
            dc.LineTo(p[i]);
    }
    void Hatch(CBrush& brush, int left, int top, int right, int bottom)
    {
        const CRect area(left, top, right, bottom);
        // FillRect leaves out the right and bottom edges of the rectangle and takes the brush
        // directly, so nothing has to be selected or put back.
        dc.FillRect(&area, &brush);
    }
};

// The items of a MoveEntries or CopyEntries entry: a three-letter code (or
// none) and a number, each item ended by ",".
struct LineItem {
    CString code;
    int number = 0;
};

// Reads what AddLineCode wrote: "BMR1,2," gives the item BMR with number 1 and an item without
// code with number 2, the latter being a line that just passes through the column.
std::vector<LineItem> LineItems(const CString& entry)
{
    std::vector<LineItem> items;
    int from = 0;
    while (from < entry.GetLength()) {
        int end = entry.Find(u',', from);
        // A last item without its closing comma is still read, up to the end of the entry.
        if (end < 0)
            end = entry.GetLength();
        const CString item = entry.Mid(from, end - from);
        from = end + 1;
        if (item.IsEmpty())
            continue;
        LineItem parsed;
        // Numbers count the moves or copies of one rule, so they stay small.
        parsed.code = StartsWithDigit(item) ? CString() : item.Left(3);
        // The number is multiplied into a pixel offset when the line is drawn, so the clamp bounds
        // that offset. An item with nothing after its code gives 0.
        parsed.number = std::clamp(_wtoi(parsed.code.IsEmpty() ? item : item.Mid(3)), 0,
                                   static_cast<int>(CBreakPointStructuralDlg::kMaxConstituents));
        items.push_back(parsed);
    }
    return items;
}

}  // namespace

void CBreakPointStructuralDlg::OnOwnerDrawStructureGrid(short part, long row, long column, long* handled)
{
    // Set before anything can return, so the grid is told that the cell was handled even when no
    // DC can be had.
    if (handled)
        *handled = 1;
    float l = 0, t = 0, r = 0, b = 0;
    // The row matters only for finding the rectangle. What is drawn depends on the column alone.
    StructureGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = StructureGrid.GetDC();
    if (!dc)
        return;
    // The drawing changes fonts, pens, text colour and background mode; RestoreDC(-1) brings back
    // the state saved here before the DC is released.
    dc->SaveDC();
    DrawStructureCell(*dc, CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)),
                      column);
    dc->RestoreDC(-1);
    StructureGrid.ReleaseDC(dc);
}

// Paints from back to front: white background, marker hatching, brackets and texts, then the
// connecting lines. The output side comes first and returns at its end; the rest is the input
// side. Marks, move codes and copy codes are read here as the layout methods left them, so the
// layout has to run before the grid is repainted. The texts are built in much the same steps as in
// DescribeInputColumn and DescribeOutputColumn, which set the column widths, so a change here
// usually needs its match there.
void CBreakPointStructuralDlg::DrawStructureCell(CDC& dc, const CRect& cell, long column)
{
    CellPainter paint(dc, cell);
    // With a transparent background the gaps in a hatch keep what lies below, so two hatchings can
    // show in one area and texts do not blot out the pattern.
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(&paint.clip, &paint.white);
    // A column outside the arrays has nothing to show but its background.
    if (column < 0 || column >= kMaxConstituents)
        return;
    const int col = static_cast<int>(column);
    // The layout sets a mark to 1 for the highlighted word and, on the output side, for inserted
    // or deleted clause brackets. A marked column gets red text and red brackets.
    const BOOL marked = (ShowInputStructure ? InputColumnMarks : OutputColumnMarks)[col] == 1;
    dc.SetTextColor(marked ? kRed : kBlack);
    dc.SelectObject(marked ? &paint.highlightPen : &paint.bracketPen);

    const int L = cell.left, T = cell.top, R = cell.right, Bt = cell.bottom;
    // X is the left text margin. Y, in spite of its letter, is the right edge of the cell and a
    // horizontal coordinate.
    const int X = L + 4, Y = R;
    // Output cells start their texts 26 pixels lower, which leaves a band at the top for the copy
    // lines.
    const int y0 = ShowInputStructure ? T : T + 26;
    // The concept stands at y0, the label at line2 and the target at line3, so the first two text
    // heights place the lines below them.
    const int line2 = y0 + SourceTextHeight, line3 = y0 + SourceTextHeight + ArialTextHeight;

    // The target of a field: looked up and formatted, without constituents and features.
    const auto formatTarget = [&](const CString& label, const CString& target) {
        // The label chooses the word list and the target text before its first comma is the entry
        // ID searched there. An entry formatted as "go [x]^F" ends up as "go ".
        CString text = FormatTargetEntry(label, LookUpTargetEntry(label, BeforeFirst(target, u",")), FALSE);
        return BeforeFirst(BeforeFirst(text, u"["), u"^");
    };

    if (!ShowInputStructure) {
        CString conceptText = EntryOf(OutputConcepts, col);
        // Markers, each once and in this order.
        int areaBottom = Bt - 7;
        // The marker tests run one after another on the text left by the one before, so "*&word"
        // is hatched in grey and then in pink.
        if (StartsWith(conceptText, u"*")) {
            conceptText = conceptText.Mid(1);
            // For a longer text that does not open with "(" the grey covers the first line only.
            // The smaller areaBottom stays in force for the "&" and "%" hatchings below.
            if (conceptText.GetLength() > 2 && !StartsWith(conceptText, u"("))
                areaBottom = y0 + SourceTextHeight;
            paint.Hatch(paint.grey, L - 4, y0, R + 4, areaBottom);
        }
        if (StartsWith(conceptText, u"^")) {
            conceptText = conceptText.Mid(1);
            // This marker splits the cell: grey behind the concept line, pink behind the label and
            // target lines.
            paint.Hatch(paint.grey, L - 4, y0, R + 4, y0 + SourceTextHeight);
            paint.Hatch(paint.pink, L - 4, y0 + SourceTextHeight, R + 4, Bt - 7);
        }
        if (StartsWith(conceptText, u"&")) {
            conceptText = conceptText.Mid(1);
            paint.Hatch(paint.pink, L - 4, y0, R + 4, areaBottom);
        }
        if (StartsWith(conceptText, u"%")) {
            conceptText = conceptText.Mid(1);
            paint.Hatch(paint.green, L - 4, y0, R + 4, areaBottom);
        }

        if (StartsWith(conceptText, u"Move")) {
            // "Move3!word" shows "word", and without a "!" the column shows no concept. The number
            // is not needed here, since the layout has already turned it into line codes.
            const int bang = conceptText.Find(u'!');
            conceptText = bang < 0 ? CString() : conceptText.Mid(bang + 1);
        }
        conceptText = BeforeFirst(conceptText, u",");
        CString label = EntryOf(OutputFeatures, col);
        CString target = EntryOf(OutputTargets, col);
        if (target.Find(u'^') >= 0) {
            // Of a target with "^" the part between the last ";" before it and the "^" is kept:
            // "12;45^x" gives "45". Without a ";" nothing is left to look up.
            target = BeforeFirst(target, u"^");
            const int semicolon = target.ReverseFind(u';');
            target = semicolon < 0 ? CString() : target.Mid(semicolon + 1);
        }
        // The target has to be formatted first, because the lookup needs the raw label's
        // two-character prefix and the next line replaces the label by its display form.
        target = formatTarget(label, target);
        label = FormatFeatureLabel(label);
        CString copied = EntryOf(CopiedFeatures, col);
        // An entry "2|ab," is shown as "(3|ab) ": the number is raised by one, and the last
        // character of the part from the bar on is dropped.
        if (!copied.IsEmpty()) {
            const int bar = copied.Find(u'|');
            const CString rest = bar < 0 ? CString() : copied.Mid(bar);
            // The wider type leaves room for the added one even when _wtoi returns the largest
            // int.
            const long long number = _wtoi(bar < 0 ? copied : copied.Left(bar));
            CString shownNumber;
            shownNumber.Format(u"%lld", number + 1);
            copied = u"(" + shownNumber + rest.Left(rest.GetLength() - 1) +
                     u") ";
        }
        if (StartsWith(conceptText, u"Copy")) {
            // The number follows "CopyPhrase" (ten characters) or plain "Copy" (four) and is an
            // index into the input concepts.
            const int n = _wtoi(conceptText.Mid(StartsWith(conceptText, u"CopyPhrase") ? 10 : 4));
            CString copiedConcept = EntryOf(InputConcepts, n);
            if (StartsWith(copiedConcept, u"&"))
                copiedConcept = copiedConcept.Mid(1);
            // A copied bracket is put in front of the text, so "Copy3" becomes "(Copy3" and goes
            // to the bracket branch below instead of being drawn as a word.
            if (copiedConcept == u"(" || copiedConcept == u")" || copiedConcept == u"[" || copiedConcept == u"]")
                conceptText = copiedConcept + conceptText;
        }

        const BOOL inserted = OutputColumnFlags[col] != 0;
        // This compares the formatted target, in which the delete code has already become the word
        // "Delete".
        const BOOL deleted = target == u"Delete";
        CFont* arial = &ArialFont;
        if (conceptText == u"{") {
            // Clause brackets are two nested lines from near the top to near the bottom of the
            // cell. Delete is tested before Insert, so a column that is both shows "Delete".
            paint.Line({{X + 12, y0 + 3}, {X + 4, y0 + 3}, {X + 4, Bt - 3}, {X + 12, Bt - 3}});
            paint.Line({{X + 12, y0 + 6}, {X + 8, y0 + 6}, {X + 8, Bt - 6}, {X + 12, Bt - 6}});
            paint.Text(arial, X + 10, line2, label);
            paint.Text(arial, X + 10, line3, deleted ? CString(u"Delete") : inserted ? CString(u"Insert") : CString());
        } else if (conceptText == u"}") {
            // Closing brackets on the output side are placed from the right edge, because the
            // layout widens these columns to make room for "Delete" or "Insert" on their left.
            paint.Line({{Y - 12, y0 + 3}, {Y - 4, y0 + 3}, {Y - 4, Bt - 3}, {Y - 12, Bt - 3}});
            paint.Line({{Y - 12, y0 + 6}, {Y - 8, y0 + 6}, {Y - 8, Bt - 6}, {Y - 12, Bt - 6}});
            paint.Text(arial, X, line3, deleted ? CString(u"Delete") : inserted ? CString(u"Insert") : CString());
        } else if (StartsWith(conceptText, u"[")) {
            // The test is on the first character so that "[Copy3" lands here too. "Copy" is
            // written at the height of the concept, while "Delete" and "Insert" go on the third
            // line.
            paint.Line({{X + 8, y0 + 8}, {X, y0 + 8}, {X, Bt - 11}, {X + 8, Bt - 11}});
            paint.Line({{X + 8, y0 + 12}, {X + 4, y0 + 12}, {X + 4, Bt - 15}, {X + 8, Bt - 15}});
            paint.Text(arial, X + 8, line2, label);
            if (deleted)
                paint.Text(arial, X + 8, line3, u"Delete");
            else if (StartsWith(conceptText, u"[Copy"))
                paint.Text(arial, X + 10, y0 + 4, u"Copy");
            else if (inserted)
                paint.Text(arial, X + 8, line3, u"Insert");
        } else if (StartsWith(conceptText, u"]")) {
            paint.Line({{Y - 16, y0 + 8}, {Y - 8, y0 + 8}, {Y - 8, Bt - 11}, {Y - 16, Bt - 11}});
            paint.Line({{Y - 16, y0 + 12}, {Y - 12, y0 + 12}, {Y - 12, Bt - 15}, {Y - 16, Bt - 15}});
            if (deleted)
                paint.Text(arial, X, line3, u"Delete");
            else if (StartsWith(conceptText, u"]Copy"))
                paint.Text(nullptr, X, y0 + 4, u"Copy");
            else if (inserted)
                paint.Text(arial, X, line3, u"Insert");
        } else if (StartsWith(conceptText, u"(")) {
            // A phrase bracket is a single line, which tells it from the double lines of the
            // clause and embedded kinds.
            paint.Line({{X + 6, y0 + 12}, {X, y0 + 12}, {X, Bt - 15}, {X + 6, Bt - 15}});
            paint.Text(arial, X + 6, line2, label);
            if (deleted)
                paint.Text(arial, X + 8, line3, u"Delete");
            else if (StartsWith(conceptText, u"(Copy"))
                paint.Text(arial, X + 10, y0 + 4, u"Copy");
            else if (inserted)
                paint.Text(arial, X + 8, line3, u"Insert");
        } else if (StartsWith(conceptText, u")")) {
            paint.Line({{Y - 14, y0 + 12}, {Y - 8, y0 + 12}, {Y - 8, Bt - 15}, {Y - 14, Bt - 15}});
            if (deleted)
                paint.Text(arial, X + 2, line3, u"Delete");
            else if (StartsWith(conceptText, u")Copy"))
                paint.Text(nullptr, X + 2, y0 + 4, u"Copy");
            else if (inserted)
                paint.Text(arial, X + 2, line3, u"Insert");
        } else {
            // This text stands for an empty word. Clearing it here keeps its "0" from being taken
            // as a sense letter below.
            if (conceptText == u"0----")
                conceptText.Empty();
            BOOL dash = FALSE;
            if (conceptText != u"Insert" && !StartsWith(conceptText, u"Copy") && !conceptText.IsEmpty()) {
                const BOOL paren = StartsWith(conceptText, u"(");
                if (paren)
                    conceptText = conceptText.Mid(1);
                // The first character is the sense letter and moves into the label. "A-word" gives
                // sense "A" and "word" with dash set, which selects Arial; "Aword" gives the same
                // two parts in the source font.
                const CString sense = conceptText.Left(1);
                conceptText = conceptText.Mid(1);
                if (StartsWith(conceptText, u"-")) {
                    dash = TRUE;
                    conceptText = conceptText.Mid(1);
                }
                if (paren)
                    conceptText = u"(" + conceptText;
                label = WithSenseLetter(label, sense);
            }
            // When VerseSourceTextType is 0, text for the source font goes through
            // ReversedForDrawing. "Insert", "Copy" and dash words are drawn in Arial and keep
            // their order.
            if (VerseSourceTextType == 0 && conceptText != u"Insert" && !StartsWith(conceptText, u"Copy") && !dash)
                conceptText = CQM1Doc::ReversedForDrawing(conceptText);
            if (StartsWith(conceptText, u"Copy")) {
                const CString after = conceptText.Mid(4);
                const int n = StartsWithDigit(after) ? _wtoi(after) : 0;
                conceptText = u"Copy";
                // The raw features are read again because label already holds the display form. An
                // empty one is replaced by the features of the copied input constituent, and a
                // target of "-1" likewise by that constituent's target.
                CString copyLabel = EntryOf(OutputFeatures, col);
                if (copyLabel.IsEmpty())
                    copyLabel = EntryOf(InputFeatures, n);
                CString copyTarget = EntryOf(OutputTargets, col);
                if (copyTarget == u"-1")
                    copyTarget = EntryOf(InputTargets, n);
                target = formatTarget(copyLabel, copyTarget);
                label = FormatFeatureLabel(copyLabel);
            }
            // The same three blanks are part of the text measured for the column width, so they
            // leave a gap before the next column.
            conceptText += u"   ";
            label += u"   " + copied;
            target += u"   ";
            // The font has to be the one the layout measured with. Arial text is set four pixels
            // lower than source text on this line.
            if (StartsWith(conceptText, u"Insert") || StartsWith(conceptText, u"Copy") || dash)
                paint.Text(arial, X, y0 + 4, conceptText);
            else
                paint.Text(&SourceFont, X, y0, conceptText);
            paint.Text(arial, X, line2, label);
            const BOOL arialTarget = StartsWith(target, u"Delete") || EntryOf(OutputTargets, col) == u"Insert";
            paint.Text(arialTarget ? arial : &TargetFont, X, line3, target);
        }

        // Move lines below the texts, copy lines in the band above them.
        for (const LineItem& item : LineItems(EntryOf(MoveEntries, col))) {
            // Odd lines are red and even ones black, so neighbouring lines can be told apart where
            // they run close together.
            dc.SelectObject(item.number % 2 ? &paint.oddPen : &paint.evenPen);
            const int yn = Bt - 14 + 4 * item.number;
            // The codes name the part of the line: BMR and BML begin it and leave to the right or
            // left. The ends at Y + 8 and X - 8 lie outside the cell, so the pieces of
            // neighbouring columns join.
            if (item.code == u"BMR")
                paint.Line({{X + 13, Bt - 14}, {X + 13, yn}, {Y + 8, yn}});
            else if (item.code == u"BML")
                paint.Line({{X + 13, Bt - 14}, {X + 13, yn}, {X - 8, yn}});
            else if (item.code == u"EML" || item.code == u"EMR") {
                // The arriving line turns up into the column and ends in an arrowhead made of two
                // short strokes. EML comes in from the left and EMR from the right.
                paint.Line({{item.code == u"EML" ? X - 8 : Y + 8, yn}, {X + 13, yn}, {X + 13, Bt - 14}, {X + 10, Bt - 11}});
                paint.Line({{X + 13, Bt - 14}, {X + 16, Bt - 11}});
            } else if (item.code.IsEmpty())
                paint.Line({{X - 8, yn}, {Y + 8, yn}});
        }
        for (const LineItem& item : LineItems(EntryOf(CopyEntries, col))) {
            dc.SelectObject(item.number % 2 ? &paint.oddPen : &paint.evenPen);
            // The mirror image of the moves: higher numbers lie higher, with copy 1 at T + 26 and
            // copy 6 at T + 6. It is measured from T, not y0, to stay within the band above the
            // texts.
            const int yn = T + 30 - 4 * item.number;
            if (item.code == u"BCR")
                paint.Line({{X + 13, T + 30}, {X + 13, yn}, {Y + 8, yn}});
            else if (item.code == u"BCL")
                paint.Line({{X + 13, T + 30}, {X + 13, yn}, {X - 8, yn}});
            else if (item.code == u"ECL" || item.code == u"ECR") {
                paint.Line({{item.code == u"ECL" ? X - 8 : Y + 8, yn}, {X + 13, yn}, {X + 13, T + 30}, {X + 10, T + 27}});
                paint.Line({{X + 13, T + 30}, {X + 16, T + 27}});
            } else if (item.code.IsEmpty())
                paint.Line({{X - 8, yn}, {Y + 8, yn}});
        }
        return;
    }

    // Input side: markers hatch parts of the whole area by rule type.
    CString conceptText = EntryOf(InputConcepts, col);
    // These are the same three rule types for which FormatFeatureLabel calls FormatCategoryLabel.
    const BOOL clauseTypes = TracedRuleType == 0 || TracedRuleType == 10 || TracedRuleType == 13;
    const int areaTop = T, areaBottom = Bt + 3;
    if (StartsWith(conceptText, u"*")) {
        conceptText = conceptText.Mid(1);
        // A longer text without "(" gets one part hatched: the concept line for the clause types,
        // the whole cell for type 8, and the target line down to the bottom for the rest. Short
        // texts such as brackets are hatched in full.
        if (conceptText.GetLength() > 2 && !StartsWith(conceptText, u"(")) {
            if (clauseTypes)
                paint.Hatch(paint.grey, L - 4, T, R + 4, T + SourceTextHeight);
            else if (TracedRuleType == 8)
                paint.Hatch(paint.grey, L - 4, areaTop, R + 4, areaBottom);
            else
                paint.Hatch(paint.grey, L - 4, line3, R + 4, areaBottom);
        } else {
            paint.Hatch(paint.grey, L - 4, areaTop, R + 4, areaBottom);
        }
    }
    if (StartsWith(conceptText, u"^")) {
        conceptText = conceptText.Mid(1);
        if (clauseTypes)
            paint.Hatch(paint.grey, L - 4, T, R + 4, T + SourceTextHeight);
        else
            paint.Hatch(paint.grey, L - 4, line3, R + 4, areaBottom);
        if (TracedRuleType == 8) {
            const CString rawTarget = EntryOf(InputTargets, col);
            CString shown;
            // A target of "-4" means that the text itself stands in the features after "~!~", so
            // it is taken from there without a lookup.
            if (rawTarget == u"-4") {
                const CString features = EntryOf(InputFeatures, col);
                const int literal = features.Find(u"~!~");
                shown = literal < 0 ? CString() : features.Mid(literal + 3);
            } else {
                shown = formatTarget(EntryOf(InputFeatures, col), rawTarget);
            }
            // With type 8 the grey is widened to the whole cell only when there is no target text
            // to show.
            if (shown.IsEmpty())
                paint.Hatch(paint.grey, L - 4, areaTop, R + 4, areaBottom);
        } else if (clauseTypes) {
            // Pink fills what the grey above left free: the lines below the concept for the clause
            // types, and the lines above the target for the others.
            paint.Hatch(paint.pink, L - 4, line2, R + 4, areaBottom);
        } else {
            paint.Hatch(paint.pink, L - 4, T, R + 4, line3);
        }
    }
    if (StartsWith(conceptText, u"&")) {
        conceptText = conceptText.Mid(1);
        paint.Hatch(paint.pink, L - 4, areaTop, R + 4, areaBottom);
    }

    conceptText = BeforeFirst(conceptText, u",");
    const CString rawLabel = EntryOf(InputFeatures, col);
    CString target = EntryOf(InputTargets, col);
    // For rule type 6 the target is drawn as it stands in the array; for the others it goes
    // through the lookup.
    if (TracedRuleType != 6)
        target = formatTarget(rawLabel, target);
    CString label = FormatFeatureLabel(rawLabel);
    CFont* arial = &ArialFont;
    if (conceptText == u"{") {
        paint.Line({{X + 12, T + 3}, {X + 4, T + 3}, {X + 4, Bt - 3}, {X + 12, Bt - 3}});
        paint.Line({{X + 12, T + 6}, {X + 8, T + 6}, {X + 8, Bt - 6}, {X + 12, Bt - 6}});
        paint.Text(arial, X + 10, line2, label);
    } else if (conceptText == u"}") {
        // Closing brackets are drawn from the left margin here, because input columns of this kind
        // have a fixed width and carry no operation text.
        paint.Line({{X, T + 3}, {X + 8, T + 3}, {X + 8, Bt - 3}, {X, Bt - 3}});
        paint.Line({{X, T + 6}, {X + 4, T + 6}, {X + 4, Bt - 6}, {X, Bt - 6}});
    } else if (conceptText == u"[") {
        paint.Line({{X + 8, T + 8}, {X, T + 8}, {X, Bt - 11}, {X + 8, Bt - 11}});
        paint.Line({{X + 8, T + 12}, {X + 4, T + 12}, {X + 4, Bt - 15}, {X + 8, Bt - 15}});
        paint.Text(arial, X + 8, line2, label);
    } else if (conceptText == u"]") {
        paint.Line({{X, T + 8}, {X + 8, T + 8}, {X + 8, Bt - 11}, {X, Bt - 11}});
        paint.Line({{X, T + 12}, {X + 4, T + 12}, {X + 4, Bt - 15}, {X, Bt - 15}});
    } else if (conceptText == u"(") {
        paint.Line({{X + 6, T + 12}, {X, T + 12}, {X, Bt - 15}, {X + 6, Bt - 15}});
        paint.Text(arial, X + 6, line2, label);
    } else if (conceptText == u")") {
        paint.Line({{X, T + 12}, {X + 6, T + 12}, {X + 6, Bt - 15}, {X, Bt - 15}});
    } else {
        if (conceptText == u"0----")
            conceptText.Empty();
        if (StartsWith(label, u"&"))
            label = label.Mid(1);
        // Input brackets are matched as whole texts, so "(Aword" arrives here as a word. The
        // parenthesis is set aside so that "A" is read as the sense letter.
        const BOOL paren = StartsWith(conceptText, u"(");
        if (paren)
            conceptText = conceptText.Mid(1);
        CString sense;
        if (!conceptText.IsEmpty()) {
            sense = conceptText.Left(1);
            conceptText = conceptText.Mid(1);
        }
        BOOL dash = FALSE;
        if (StartsWith(conceptText, u"-")) {
            dash = TRUE;
            conceptText = conceptText.Mid(1);
        }
        // "---" stands for no word and is cleared below, so it is left as it is.
        if (VerseSourceTextType == 0 && !dash && conceptText != u"---")
            conceptText = CQM1Doc::ReversedForDrawing(conceptText);
        label = WithSenseLetter(label, sense);
        // Put back after the reversal, so the parenthesis stays in front of the drawn word.
        if (paren)
            conceptText = u"(" + conceptText;
        // "A----" loses its letter and its dash marker above and comes here as "---". The cell
        // then shows no word, but "A" is still in the label.
        if (conceptText == u"---")
            conceptText.Empty();
        conceptText += u"   ";
        label += u"   ";
        target += u"   ";
        if (dash)
            paint.Text(arial, X, T + 4, conceptText);
        else
            paint.Text(&SourceFont, X, T, conceptText);
        paint.Text(arial, X, line2, label);
        paint.Text(&TargetFont, X, line3, target);
    }

    // The feature copying arrow from column F down into column S.
    if (TracedRuleType == 1 && FeatureCopyingFirst >= 0 && FeatureCopyingSecond >= 0) {
        // With F = 1 and S = 4 the line rises in column 1 and leaves to the right, crosses columns
        // 2 and 3 at T + 3, and turns down into column 4 with an arrowhead. With F greater than S
        // the sides are swapped.
        const int F = FeatureCopyingFirst, S = FeatureCopyingSecond;
        dc.SelectObject(&paint.oddPen);
        if (col == F) {
            paint.Line({{X + 13, T + 17}, {X + 13, T + 3}, {F < S ? Y + 8 : X - 8, T + 3}});
        } else if (col == S) {
            paint.Line({{F < S ? X - 8 : Y + 8, T + 3}, {X + 13, T + 3}, {X + 13, T + 17}, {X + 10, T + 14}});
            paint.Line({{X + 13, T + 17}, {X + 16, T + 14}});
        } else if ((col > F && col < S) || (col > S && col < F)) {
            paint.Line({{X - 8, T + 3}, {Y + 8, T + 3}});
        }
    }
}
