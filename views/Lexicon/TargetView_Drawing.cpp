// The cells the view draws itself (grid event 54): stems and forms in the
// target font with their tags and joiners in Arial, right to left where the
// script is, glosses, comments and sample sentences in mixed fonts, forms
// typed by hand on white, a differing related-language stem in red, a verb
// form's number of verse references, and the selected row inverted.
#include "views/Lexicon/TargetView.h"
#include "views/Lexicon/TargetViewColours.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/Utilities.h"
#include "shared/OwnerDrawing.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
using TargetViewColours::kWhite;
constexpr COLORREF kRed = RGB(255, 0, 0);

// The numbers of a run list "a,b,c,d," as pairs.
std::vector<std::pair<int, int>> RunPairs(const CString& runs)
{
    // Reading stops at the first piece that is empty or does not begin with a digit, and the
    // numbers before it still count. "1,4,9,12," gives (1,4) and (9,12).
    std::vector<int> numbers;
    int at = 0;
    while (at < runs.GetLength()) {
        int comma = runs.Find(u',', at);
        // A last number without its comma runs to the end of the text, and the next position then
        // ends the loop.
        if (comma < 0)
            comma = runs.GetLength();
        const CString piece = runs.Mid(at, comma - at);
        if (piece.IsEmpty() || !iswdigit(piece[0]))
            break;
        numbers.push_back(_wtoi(piece));
        at = comma + 1;
    }
    std::vector<std::pair<int, int>> pairs;
    // Only whole pairs are taken: an odd number at the end is dropped.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        pairs.emplace_back(numbers[i], numbers[i + 1]);
    return pairs;
}

}  // namespace

// Cuts a form into pieces by its markup, so that each piece can be drawn in its own font. Left to
// right, "abc[X]+def$ghi" becomes Target "abc", Tag " [X]+", Target "def", a Gap and Target "ghi".
std::vector<CTargetView::CellPiece> CTargetView::SplitMarkedText(const CString& text, BOOL rightToLeft)
{
    std::vector<CellPiece> pieces;
    CString pending;
    // Empty text makes no piece, except for a Gap, which has no text of its own and counts only as
    // space.
    auto flush = [&](CellPiece::Kind kind) {
        if (!pending.IsEmpty() || kind == CellPiece::Gap)
            pieces.push_back({pending, kind});
        pending.Empty();
    };
    bool inTag = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const TCHAR c = text[i];
        if (c == u'[' && !inTag) {
            flush(CellPiece::Target);
            pending = u" [";
            inTag = true;
        } else if (c == u']' && inTag) {
            pending += u"]";
            // A "+" right after the bracket stays in the tag's piece and is skipped here, or the
            // next turn would make a separate Joiner of it. Right to left it goes in front: "+
            // [X]".
            if (i + 1 < text.GetLength() && text[i + 1] == u'+') {
                pending = rightToLeft ? u"+" + pending : pending + u"+";
                ++i;
            }
            flush(CellPiece::Tag);
            inTag = false;
        } else if (c == u'+' && !inTag) {
            flush(CellPiece::Target);
            pending = u"+";
            flush(CellPiece::Joiner);
        } else if (c == u'$') {
            // A "$" inside a tag ends the piece but not the tag, so the text up to the "]" is a
            // Tag as well.
            flush(inTag ? CellPiece::Tag : CellPiece::Target);
            flush(CellPiece::Gap);
        } else {
            pending += c;
        }
    }
    // A bracket that is never closed leaves the rest of the text as a Tag.
    flush(inTag ? CellPiece::Tag : CellPiece::Target);
    return pieces;
}

// The runs name the target-font parts, counted from 1 with both ends included; everything between
// them is Arial. For ten characters and "3,5," the pieces are characters 1-2 in Arial, 3-5 in the
// target font and 6-10 in Arial. Without runs the whole text is one Arial piece.
std::vector<CTargetView::CellPiece> CTargetView::SplitByRuns(const CString& text, const CString& runs)
{
    std::vector<CellPiece> pieces;
    int at = 0;  // 0-based: characters before it are placed
    const int length = text.GetLength();
    for (const auto& [first, last] : RunPairs(runs)) {
        // The clamps keep at <= start <= end <= length, so a run that overlaps an earlier one, is
        // reversed or passes the end can neither repeat characters nor read beyond the text.
        const int start = std::clamp(first - 1, at, length);
        const int end = std::clamp(last, start, length);
        if (start > at)
            pieces.push_back({text.Mid(at, start - at), CellPiece::Arial});
        if (end > start)
            pieces.push_back({text.Mid(start, end - start), CellPiece::Target});
        at = end;
    }
    if (at < length)
        pieces.push_back({text.Mid(at), CellPiece::Arial});
    return pieces;
}

int CTargetView::FormReferenceCount(int entry, int column)
{
    // List 0 is the stem column's, list k - 1 the one of column k: the
    // lists follow the stem text's items, as the generator records them.
    const CString field = m_pDoc->GetTargetEntryTableField(m_category, entry, 6);
    const CString list = CTargetLexicon::SegmentOf(field, column == 0 ? 0 : column - 1);
    if (list.IsEmpty())
        return 0;
    // The references are separated by "^", so a list with two marks counts as three.
    int count = 1;
    for (int i = 0; i < list.GetLength(); ++i)
        if (list[i] == u'^')
            ++count;
    return count;
}

// Works out text, colours and pieces first and paints last. Only a painted cell sets *handled;
// each earlier return leaves it as it came.
void CTargetView::OnGridEvent54(short part, long row, long column, long* handled)
{
    if (row < 0 || column < 0 || m_category > 8 || !handled)
        return;
    // Stems mode leaves out the audio column, Forms mode draws all its columns, and the other two
    // modes draw just the stem and the gloss.
    const bool drawn = (m_mode == ModeStems && column != 4) || (m_mode == ModeForms) ||
        ((m_mode == ModeFeatures || m_mode == ModeSemanticDomains) && column <= 1);
    if (!drawn)
        return;
    const int e = EntryOfRow(static_cast<int>(row));
    if (e < 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    m_grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    const bool selected = m_selectedRow == row;
    COLORREF background = static_cast<COLORREF>(GridBackColour());
    COLORREF colour = kBlack;
    CString remark;
    std::vector<CellPiece> pieces;
    bool marked = false;  // stems and forms: drawn piece by piece with their markup

    // Moves everything from the first "(" into remark and drops the character before it: "abc
    // (note)" leaves "abc" and "(note)". With the bracket in first place the text becomes empty,
    // which is what the max is for.
    auto splitRemark = [&](CString& text) {
        const int open = text.Find(u'(');
        if (open >= 0) {
            remark = text.Mid(open);
            text = text.Left(std::max(0, open - 1));
        }
    };
    if (column == 0 || (m_mode == ModeForms && column >= 2)) {
        CString text;
        bool typed = false;
        if (column == 0) {
            text = m_pDoc->GetTargetEntryField(m_category, e, 0);
            splitRemark(text);
            CString constituents = m_pDoc->GetTargetEntryField(m_category, e, 4);
            // Forms mode keeps the bracketed tags, because SplitMarkedText needs them further
            // down; the other modes cut them off.
            const int cut = constituents.Find(m_mode == ModeForms ? u'(' : u'[');
            if (cut >= 0)
                constituents = constituents.Left(cut);
            if (!constituents.IsEmpty())
                text += u" " + constituents;
        } else {
            // Column k shows field k + 8, so column 2 is field 10, the form numbered 0.
            text = m_pDoc->GetTargetEntryField(m_category, e, static_cast<int>(column) + 8);
            // The count shows only with the tags (it is one of them).
            if (m_category == 2 && m_showTags) {
                const int n = FormReferenceCount(e, static_cast<int>(column));
                if (n > 0) {
                    CString count;
                    count.Format(u"   [%d]", n);
                    text += count;
                }
            }
        }
        // A leading "&" marks a form typed by hand. The mark and anything from a "(" on are not
        // shown: "&abc(x)" appears as "abc".
        if (m_mode == ModeForms && text.Left(1) == u"&") {
            text = text.Mid(1);
            const int open = text.Find(u'(');
            if (open >= 0)
                text = text.Left(open);
            typed = true;
        }
        if (m_mode == ModeForms && !m_showTags)
            text = CUtilities::RemoveBracketedParts(text);
        if (typed)
            background = kWhite;
        // Comes after the typed form's white, which the selection replaces; red text then still
        // tells a typed form from the others.
        if (selected) {
            background = kBlack;
            colour = typed ? kRed : kWhite;
        }
        if (m_mode == ModeForms) {
            pieces = SplitMarkedText(text, m_rightToLeft);
            marked = true;
        } else {
            pieces.push_back({text, CellPiece::Target});
        }
    } else {
        CString text, runs;
        bool differs = false;
        // Columns above 1 get here in Stems mode only, since Forms mode took its own in the branch
        // above.
        switch (column) {
        case 1:
            text = m_pDoc->GetTargetEntryField(m_category, e, 1);
            runs = m_pDoc->GetTargetEntryField(m_category, e, 6);
            break;
        case 3:
            text = m_pDoc->GetTargetEntryField(m_category, e, 2);
            runs = m_pDoc->GetTargetEntryField(m_category, e, 7);
            break;
        case 5: {
            // Drawn at every repaint: from memory, not the table.
            const CTargetLexicon::Category* lists = m_pDoc->TargetLexicon.Get(m_category);
            const CString sentences =
                lists && lists->HasSlot(e) ? lists->SampleSentences.GetAt(e) : CString();
            // Sentences and their font runs share one text, parted by the three characters "~!~".
            // Without the mark there are no runs and all is Arial.
            const int mark = sentences.Find(u"~!~");
            text = mark < 0 ? sentences : sentences.Left(mark);
            runs = mark < 0 ? CString() : sentences.Mid(mark + 3);
            break;
        }
        case 2: {
            if (!m_showRelatedStems)
                return;
            text = m_pDoc->GetTargetEntryTableField(m_category, e, 5);
            // A single run over the full length puts the whole stem in the target font.
            runs.Format(u"1,%d,", text.GetLength());
            CString own = m_pDoc->GetTargetEntryField(m_category, e, 0);
            const CString constituents = CUtilities::RemoveBracketedParts(m_pDoc->GetTargetEntryField(m_category, e, 4));
            if (!constituents.IsEmpty())
                own += u" " + constituents;
            differs = own != text;
            break;
        }
        default:
            return;
        }
        colour = differs ? kRed : kBlack;
        if (selected) {
            background = kBlack;
            // A differing stem stays red on the black of the selected row.
            if (!differs)
                colour = kWhite;
        }
        pieces = SplitByRuns(text, runs);
    }

    CDC* dc = m_grid.GetDC();
    if (!dc)
        return;
    CBrush brush(background);
    dc->FillRect(&cell, &brush);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colour);
    CFont* old = dc->SelectObject(&m_targetFont);
    // Glosses, comments and sentences run left to right even where the target script does not.
    const bool rightToLeft = m_rightToLeft && (column == 0 || marked);
    int x = cell.left + 2;
    int rightEdge = cell.right;
    int lastWidth = 0, penBeforeLast = x;
    for (const CellPiece& piece : pieces) {
        // The font has to be selected before measuring, as GetTextExtent uses the one in the
        // device context.
        dc->SelectObject(piece.kind == CellPiece::Target ? &m_targetFont : &m_arialFont);
        if (piece.kind == CellPiece::Gap) {
            const int gap = dc->GetTextExtent(CString(u"  ")).cx;
            if (rightToLeft)
                rightEdge -= gap;
            else
                x += gap;
            continue;
        }
        const int width = dc->GetTextExtent(piece.text).cx;
        const bool lowered = rightToLeft && (piece.kind == CellPiece::Tag || piece.kind == CellPiece::Joiner);
        const int py = lowered ? cell.top + 10 : CellTextTop(*dc, cell);
        if (rightToLeft) {
            // The first piece stands furthest right. With the cell's right edge at 200 and widths
            // of 40 and 30, the pieces start at 155 and 125.
            dc->ExtTextOut(rightEdge - width - 5, py, ETO_CLIPPED, &cell, piece.text, nullptr);
            rightEdge -= width;
        } else {
            dc->ExtTextOut(x, py, ETO_CLIPPED, &cell, piece.text, nullptr);
            penBeforeLast = x;
            x += width;
        }
        lastWidth = width;
    }
    if (!remark.IsEmpty()) {
        dc->SelectObject(&m_arialFont);
        // An unmarked cell has a single piece, so lastWidth is its whole text: at width 60 the
        // remark starts 65 from the cell's left edge. A marked cell read left to right puts it
        // after the last piece.
        const int rx = (!marked ? cell.left : rightToLeft ? cell.left + 2 : penBeforeLast) + lastWidth + 5;
        dc->ExtTextOut(rx, CellTextTop(*dc, cell), ETO_CLIPPED, &cell, remark, nullptr);
    }
    // The old font goes back before the release, so that the device context does not keep one of
    // the view's fonts selected.
    dc->SelectObject(old);
    m_grid.ReleaseDC(dc);
    *handled = 1;
}
