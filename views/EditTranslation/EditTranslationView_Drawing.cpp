// The target text view: measuring rows and the owner drawing of its grids.
// The grids hold no cell values; each raises its owner-draw event for a
// cell it paints, and the view draws the row from the document's passage
// arrays, wrapping its words within the text width.
#include "views/EditTranslation/EditTranslationView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"

namespace {

// The three colours of the cells: black for plain text, red for a hit, a difference or a failed
// comparison, and white behind the English cells. The target cells take their background from the
// view instead.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A target line taken apart: the text, then the comparison note after
// "~!!~" and the annotation after "~!~". The note is split off first, as the
// row measuring does, in every grid, so a cell never needs more room than
// its row was given.
struct TargetLine {
    // Each part is empty when its mark is missing, so callers test IsEmpty() and need no separate
    // flags.
    CString text, annotation, note;
};

// Splits in two cuts from the back. For "a b~!~c~!!~d" the first cut gives note "d" and leaves "a
// b~!~c"; the second gives annotation "c" and text "a b". The measuring and the drawing both call
// it, so they agree on what belongs to which part.
TargetLine SplitTargetLine(const CString& line)
{
    TargetLine parts;
    parts.text = line;
    const int note = parts.text.Find(u"~!!~");
    if (note >= 0) {
        // The 4 is the length of "~!!~", as the 3 below is the length of "~!~"; a changed mark
        // needs its number changed too.
        parts.note = parts.text.Mid(note + 4);
        parts.text = parts.text.Left(note);
    }
    const int annotation = parts.text.Find(u"~!~");
    if (annotation >= 0) {
        parts.annotation = parts.text.Mid(annotation + 3);
        parts.text = parts.text.Left(annotation);
    }
    return parts;
}

// A row outside the array gives an empty string, so a grid that asks for a row the document does
// not have gets a blank cell and no invalid access.
CString EntryOf(const CStringArray& array, long row)
{
    return row >= 0 && row < array.GetSize() ? array.GetAt(row) : CString();
}

// Takes off one leading "|" and nothing else; a "|" further inside the word stays.
CString WithoutMark(const CString& word) { return word.Left(1) == u"|" ? word.Mid(1) : word; }

// The painting of one cell: its rectangle widened by 4 pixels up and down,
// filled, and everything drawn clipped to it.
class CellCanvas {
public:
    // Takes the device context in the constructor and gives it back in the destructor, so every
    // return of the drawing methods releases it. When the cell has no rectangle, the constructor
    // leaves before GetDC and `dc` stays null.
    CellCanvas(CDatatbl& grid, short part, long row, COLORREF background)
        : m_grid(grid)
    {
        float l = 0, t = 0, r = 0, b = 0;
        m_shown = grid.GetCells().GetItem(row, 0).GetRect(part, &l, &t, &r, &b);
        if (!m_shown)
            return;
        dc = grid.GetDC();
        if (!dc)
            return;
        left = static_cast<int>(l);
        top = static_cast<int>(t);
        clip = CRect(left, top - 4, static_cast<int>(r), static_cast<int>(b) + 4);
        // Saved before the fill, so the fonts, text colours and background mode chosen during the
        // drawing are all undone by the RestoreDC of the destructor and do not reach the next
        // cell.
        dc->SaveDC();
        dc->FillSolidRect(&clip, background);
        dc->SetBkMode(TRANSPARENT);
    }
    ~CellCanvas()
    {
        // A null `dc` means that nothing was saved or taken, so there is nothing to restore or
        // release.
        if (!dc)
            return;
        dc->RestoreDC(-1);
        m_grid.ReleaseDC(dc);
    }
    // A copy would restore and release the same context a second time when it is destroyed.
    CellCanvas(const CellCanvas&) = delete;
    CellCanvas& operator=(const CellCanvas&) = delete;

    // To be asked before the first Draw, which uses `dc` without a test.
    BOOL Shown() const { return m_shown && dc; }
    void Draw(int x, int y, const CString& text) { dc->ExtTextOut(x, y, ETO_CLIPPED, &clip, text, nullptr); }

    CDC* dc = nullptr;
    CRect clip;
    int left = 0, top = 0;

private:
    CDatatbl& m_grid;
    BOOL m_shown = FALSE;
};

// Draws the words of a run from (x, y), wrapping at `textWidth` back to
// `lineStart`; a new line moves down by `lineHeight` (by the word's own
// height when 0), and the words stand `drop` pixels below their line.
void DrawWordRun(CellCanvas& cell, const CString& run, int& x, int& y, int lineStart, int textWidth, int space,
                 int lineHeight, int drop)
{
    // `x` and `y` are references, so the caller goes on where the run ended. `textWidth` is a
    // right limit in the same coordinates as `x`, not a length: with x at 250, a word of 60 and a
    // limit of 300, 310 is too far and the word goes to `lineStart` one line down.
    for (const CString& word : SplitAt(run, u" ")) {
        const CSize size = cell.dc->GetTextExtent(word);
        if (x + size.cx >= textWidth) {
            x = lineStart;
            y += lineHeight > 0 ? lineHeight : size.cy;
        }
        cell.Draw(x, y + drop, word);
        x += size.cx + space;
    }
}

}  // namespace

CString CEditTranslationView::GetNthLine(const CString& text, int n)
{
    // The five added line ends give even an empty text enough lines for the numbers the drawing
    // asks for, which run from 1 to 5 (grid index plus one).
    return CQM1Doc::GetAudienceLine(text + u"\r\n\r\n\r\n\r\n\r\n", n);
}

// ---- Measuring ----------------------------------------------------------------

namespace {
// Places the words of a run as the drawing does, counting lines.
struct LineCounter {
    // The order of the first two fields matters, as both measuring methods fill them by position;
    // the rest start from their defaults. The 3 is the left margin that the drawing adds to the
    // cell's edge.
    CDC* dc;
    int textWidth;
    int space = 0;
    int x = 3, lines = 1, tallest = 0;
    // Places one word; TRUE when it stayed on the line.
    BOOL Place(const CString& word, BOOL tallestToo)
    {
        const CSize size = dc->GetTextExtent(word);
        // Words of the comparison note pass FALSE here: they are drawn in a smaller role on lines
        // of the target font's height, so they add lines but do not set the height of a line.
        if (tallestToo)
            tallest = std::max<int>(tallest, size.cy);
        // The exact opposite of the `>=` test in the drawing. If one of them changes alone, a word
        // that just fits is counted on one line and drawn on another, and the last line of the row
        // is cut off by the clipping.
        if (x + size.cx < textWidth) {
            x += size.cx + space;
            return TRUE;
        }
        // The word that did not fit opens the new line, so x already stands behind it and its
        // blank.
        x = 3 + size.cx + space;
        ++lines;
        return FALSE;
    }
    // Three lines of 18 pixels give 58; one line of 14 would give 18 and is raised to 20, the same
    // height a row gets when no device context is to be had.
    int Height() const { return std::max(lines * tallest + 4, 20); }
};
}  // namespace

// Follows the steps of DrawTargetCell without painting: label, text, note, annotation, with the
// same fonts and gaps. A change of layout in one has to be made in the other. The first target
// grid's context serves for the measuring.
int CEditTranslationView::GetTargetRowHeight(CString reference, CString text)
{
    CDC* dc = m_gridTarget[0].GetDC();
    if (!dc)
        return 20;
    LineCounter count{dc, m_nTextWidth};
    dc->SelectObject(&m_fontArial);
    const int r = dc->GetTextExtent(reference).cx;
    // The text starts behind the label: 3 pixels of margin, the label, and a gap of 5.
    count.x = 3 + r + 5;
    dc->SelectObject(&m_fontTarget);
    count.space = dc->GetTextExtent(CString(u" ")).cx;
    const TargetLine parts = SplitTargetLine(text);
    // The marks are taken off before measuring because they are not drawn; left in, they would
    // make words too wide and rows too high.
    for (const CString& word : SplitAt(parts.text, u" "))
        count.Place(WithoutMark(word), TRUE);
    if (!parts.note.IsEmpty()) {
        // Only the font changes to Arial; `count.space` keeps the blank width of the target font,
        // which is also the one the drawing hands to the note's run.
        dc->SelectObject(&m_fontArial);
        count.x += 3;
        for (const CString& word : SplitAt(parts.note, u" "))
            count.Place(word, FALSE);
    }
    if (m_bAnnotated && !parts.annotation.IsEmpty()) {
        // The annotation opens a line of its own at the start of the text, r + 8 being the same 3
        // + r + 5 as above.
        count.x = r + 8;
        ++count.lines;
        const std::vector<CString> words = SplitAt(parts.annotation, u" ");
        for (std::size_t i = 0; i < words.size(); ++i) {
            const CString word = WithoutMark(words[i]);
            // Place stands first in the condition because it must run for each word; the tests
            // after it only decide about a sentence break. In "a . b" the "." is followed by
            // another word, so a line is added; a "." at the very end adds none.
            if (count.Place(word, TRUE) && word == u"." && i + 1 < words.size()) {
                count.x = 3;
                ++count.lines;
            }
        }
    }
    const int height = count.Height();
    m_gridTarget[0].ReleaseDC(dc);
    return height;
}

// The same counting for an English row, which has one run of words behind its label and neither
// note nor annotation to measure.
int CEditTranslationView::GetEnglishRowHeight(CString reference, CString text)
{
    CDC* dc = m_gridEnglish[0].GetDC();
    if (!dc)
        return 20;
    LineCounter count{dc, m_nTextWidth};
    dc->SelectObject(&m_fontArial);
    count.x = 3 + dc->GetTextExtent(reference).cx + 5;
    dc->SelectObject(&m_fontKJV);
    count.space = dc->GetTextExtent(CString(u" ")).cx;
    for (const CString& word : SplitAt(text, u" "))
        count.Place(word, TRUE);
    const int height = count.Height();
    m_gridEnglish[0].ReleaseDC(dc);
    return height;
}

// ---- Drawing ------------------------------------------------------------------

void CEditTranslationView::DrawEnglishCell(int n, short part, long row, long* result)
{
    *result = 1;
    // During loading only the current row is painted. The result is already set to 1 at this
    // point, so a skipped cell reports the same as a drawn one.
    if (!m_bGridsReady || (m_bLoading && row != m_nRow) || !m_pDoc)
        return;
    // The canvas fills the cell as soon as it is made, so a row without text still wipes what
    // stood there before.
    CellCanvas cell(m_gridEnglish[n], part, row, kWhite);
    if (!cell.Shown())
        return;
    CString label, body;
    EditTranslationLayout::SplitRowText(EntryOf(m_pDoc->TranslationEnglishVerses, row), label, body);
    // A row's entry holds the lines of the audiences one after the other; grid `n` shows line n +
    // 1, and of that only what stands before "~!~".
    const CString line = BeforeFirst(GetNthLine(body, n + 1), u"~!~");
    int x = cell.left + 3, y = cell.top;
    cell.dc->SelectObject(&m_fontArial);
    cell.Draw(x, y, label);
    x += cell.dc->GetTextExtent(label).cx + 5;
    cell.dc->SelectObject(&m_fontKJV);
    const int space = cell.dc->GetTextExtent(CString(u" ")).cx;
    // The two zeros mean that a new line moves down by the word's own height and that the words
    // stand directly on their line.
    DrawWordRun(cell, line, x, y, cell.left + 3, m_nTextWidth, space, 0, 0);
}

void CEditTranslationView::DrawTargetCell(int n, short part, long row, long* result)
{
    *result = 1;
    // The same conditions as for an English cell: grids ready, a document present, and during
    // loading the current row only.
    if (!m_bGridsReady || (m_bLoading && row != m_nRow) || !m_pDoc)
        return;
    CellCanvas cell(m_gridTarget[n], part, row, m_crTargetBackground);
    if (!cell.Shown())
        return;
    CDC* dc = cell.dc;
    CString label, body;
    EditTranslationLayout::SplitRowText(EntryOf(m_pDoc->TranslationVerses, row), label, body);
    const TargetLine parts = SplitTargetLine(GetNthLine(body, n + 1));
    // A note stored in the line itself comes first. Only without one does the first grid fall back
    // to the note of the Word comparison, and the row is checked against the vector's size before
    // it is used as an index.
    CString note = parts.note.IsEmpty() ? CString() : u"  " + parts.note;
    if (note.IsEmpty() && n == 0 && m_bCompareWithWord && row >= 0 && row < static_cast<long>(m_wordNote.size()) &&
        !m_wordNote[static_cast<std::size_t>(row)].IsEmpty())
        note = u"  " + m_wordNote[static_cast<std::size_t>(row)];
    dc->SetTextColor(kBlack);

    CString comment, commentFonts;
    m_pDoc->GetVerseNotes(m_nBook, m_nChapter, VerseOfRow(row), TRUE, comment, commentFonts);
    // A note of just two blanks counts as no note, so its label is not underlined.
    const BOOL commented = !comment.IsEmpty() && comment != u"  ";
    dc->SelectObject(commented ? &m_fontArialUnderline : &m_fontArial);
    const int labelWidth = dc->GetTextExtent(label).cx;
    // In a right-to-left project the label ends at the right edge of the text: with a text width
    // of 600 and a label of 40 it is drawn at 560.
    cell.Draw(m_bRightToLeft ? m_nTextWidth - labelWidth : cell.left + 3, cell.top, label);

    const int lineStart = cell.left + 3;
    // `x` counts from the left in both directions of writing; right-to-left words are mirrored
    // only when they are drawn, so one wrapping test serves both.
    int x = lineStart + labelWidth + 5, y = cell.top;
    dc->SelectObject(&m_fontTarget);
    const int space = dc->GetTextExtent(CString(u" ")).cx;
    // Grid 1 marks where the Word document differs (read once per chapter,
    // so a search hit elsewhere is kept); the searched grid marks its hit.
    int hitStart = -1, hitEnd = -1;
    if (row == m_nHitRow && n == m_nHitGrid && m_nHitStart != -1 && m_nHitEnd != -1) {
        hitStart = m_nHitStart;
        hitEnd = m_nHitEnd;
    } else if (n == 0 && m_bCompareWithWord && row >= 0 && row < static_cast<long>(m_wordDifference.size())) {
        hitStart = m_wordDifference[static_cast<std::size_t>(row)].first;
        hitEnd = m_wordDifference[static_cast<std::size_t>(row)].second;
    }
    const BOOL marking = hitStart != -1 && hitEnd != -1;
    // `p` is the position in the stored text, marks and blanks included, because the hit range
    // counts that way. In "|ab cd" the word "ab" begins at 1 and "cd" at 4.
    int p = 0;
    // Starts with the height of a blank, so a note or an annotation still has a line height when
    // the text has no words; afterwards it follows the last word drawn.
    int lineHeight = dc->GetTextExtent(CString(u" ")).cy;
    const auto newLineIfFull = [&](int width, int height) {
        if (x + width >= m_nTextWidth) {
            x = lineStart;
            y += height;
        }
    };
    for (CString word : SplitAt(parts.text, u" ")) {
        if (word.Left(1) == u"|") {
            word = word.Mid(1);
            ++p;
        }
        const CSize size = dc->GetTextExtent(word);
        newLineIfFull(size.cx, size.cy);
        lineHeight = size.cy;
        // For right-to-left text the place is mirrored at the text width: with a width of 600, x
        // at 50 and a word of 80 it is drawn from 470 to 550.
        const int L = word.GetLength();
        // Right-to-left words stand from the text's right edge, marked or not.
        const int wordX = m_bRightToLeft ? m_nTextWidth - x - size.cx : x;
        // The word lies wholly before or wholly behind the range, so it is drawn black in one
        // piece.
        if (!marking || p + L < hitStart || p > hitEnd) {
            dc->SetTextColor(kBlack);
            cell.Draw(wordX, y, word);
            // Wholly inside, so red in one piece. `hitEnd` itself is still red, as the letter test
            // below shows: with a range of 4 to 6, a six-letter word that begins at 3 has its
            // letters 4, 5 and 6 red and 3, 7 and 8 black.
            p += L;
        } else if (p >= hitStart && p + L <= hitEnd) {
            dc->SetTextColor(kRed);
            cell.Draw(wordX, y, word);
            p += L;
        } else {
            // Letter by letter: red from the range's start to its end. A
            // project whose letters are two code units draws them in pairs;
            // right-to-left letters go leftwards from the word's right end.
            const int step = m_pDoc->SortingUnicodeFontType > 0 ? 2 : 1;
            int at = m_bRightToLeft ? wordX + size.cx : x;
            for (int i = 0; i < L; i += step) {
                const CString letter = word.Mid(i, step);
                const int width = dc->GetTextExtent(letter).cx;
                dc->SetTextColor(p >= hitStart && p <= hitEnd ? kRed : kBlack);
                // Text is drawn from its left edge, so a right-to-left letter first moves `at`
                // back by its width, while a left-to-right one moves it on after the drawing.
                if (m_bRightToLeft)
                    at -= width;
                cell.Draw(at, y, letter);
                if (!m_bRightToLeft)
                    at += width;
                p += step;
            }
        }
        // Advances by the width of the whole word, even after drawing by letters, so the lines
        // break where the measuring put them.
        x += size.cx + space;
        ++p;
    }

    if (!note.IsEmpty()) {
        dc->SelectObject(&m_fontArial);
        x += 3;
        if (note.Find(u"does not match") >= 0)
            dc->SetTextColor(kRed);
        // The note's lines keep the height and the blank width of the target text, and its words
        // stand 3 pixels lower.
        DrawWordRun(cell, note, x, y, lineStart, m_nTextWidth, space, lineHeight, 3);
    }

    if (m_bAnnotated && !parts.annotation.IsEmpty()) {
        dc->SetTextColor(kBlack);
        dc->SelectObject(&m_fontTarget);
        x = labelWidth + 8;
        // Goes down from wherever the text or its note ended, so the annotation starts below both.
        y += lineHeight;
        const std::vector<CString> words = SplitAt(parts.annotation, u" ");
        int remaining = parts.annotation.GetLength();
        // A hit is found in the stored line: its annotation starts after the
        // text and the "~!~", and its marks and blanks count as there.
        p = parts.text.GetLength() + 3;
        for (const CString& marked : words) {
            // The characters that follow this word and its blank. In "a . bcdefg", ten characters
            // long, 8 remain after "a" and 6 after ".".
            remaining -= marked.GetLength() + 1;
            const CString word = WithoutMark(marked);
            const int L = word.GetLength();
            p += marked.GetLength() - L;
            // An annotation word that touches the hit becomes red as a whole, without the letter
            // by letter step of the text. The colour is chosen before `p` moves on to the next
            // word.
            if (row == m_nHitRow && n == m_nHitGrid && m_nHitStart != -1 && m_nHitEnd != -1)
                dc->SetTextColor(p + L < m_nHitStart || p > m_nHitEnd ? kBlack : kRed);
            p += L + 1;
            const CSize size = dc->GetTextExtent(word);
            newLineIfFull(size.cx, lineHeight);
            // An empty word has no first character to read, so 0 stands in and matches none of the
            // brackets.
            const TCHAR first = word.IsEmpty() ? 0 : word[0];
            // A word that begins with a bracket is drawn in one piece, its "_" unchanged, and
            // skips the sentence test by the `continue`.
            if (first == u'[' || first == u']' || first == u'(' || first == u')') {
                dc->SelectObject(&m_fontArial);
                cell.Draw(x, y + 5, word);
                x += dc->GetTextExtent(word).cx + space;
                dc->SelectObject(&m_fontTarget);
                continue;
            }
            // Bracketed parts in Arial 5 pixels lower, "_" in them as blanks.
            CString plain, bracket;
            BOOL inside = FALSE;
            // Draws the plain letters gathered so far and moves x behind them. It has to run
            // before Arial is selected, otherwise those letters are drawn and measured in the
            // wrong font; with nothing gathered it changes nothing.
            const auto flushPlain = [&] {
                cell.Draw(x, y, plain);
                x += dc->GetTextExtent(plain).cx;
                plain.Empty();
            };
            for (int i = 0; i < L; ++i) {
                const TCHAR c = word[i];
                if (c == u'[') {
                    flushPlain();
                    bracket = u"[";
                    inside = TRUE;
                    dc->SelectObject(&m_fontArial);
                } else if (c == u']') {
                    inside = FALSE;
                    bracket += u"]";
                    // A "+" right behind the bracket belongs to it; the extra step keeps the loop
                    // from drawing it a second time.
                    if (i + 1 < L && word[i + 1] == u'+') {
                        bracket += u"+";
                        ++i;
                    }
                    cell.Draw(x, y + 5, bracket);
                    x += dc->GetTextExtent(bracket).cx;
                    bracket.Empty();
                    // Back to the target font, which the next plain letters and the measuring of
                    // the next word rely on.
                    dc->SelectObject(&m_fontTarget);
                } else if (c == u'+' && !inside) {
                    flushPlain();
                    dc->SelectObject(&m_fontArial);
                    cell.Draw(x, y + 5, CString(u"+"));
                    x += dc->GetTextExtent(CString(u"+")).cx;
                    dc->SelectObject(&m_fontTarget);
                } else if (inside) {
                    bracket += CString(c == u'_' ? u' ' : c);
                } else {
                    plain += CString(c);
                }
            }
            // Read before flushPlain empties `plain`. Only the letters since the last bracket or
            // "+" count, so "ab[c]." ends a sentence too, while "ab." does not.
            const BOOL sentenceEnd = plain == u".";
            flushPlain();
            x += space;
            // A new line is started only when more than five characters follow, so a very short
            // rest stays on the same line.
            if (sentenceEnd && remaining > 5) {
                x = labelWidth + 8;
                y += lineHeight;
            }
        }
    }
}

// Each handler passes its grid number less one; that index picks both the grid and the line of the
// row's entry, so the two cannot drift apart.
void CEditTranslationView::OnDrawCellTarget1Grid(short part, long row, long, long* result) { DrawTargetCell(0, part, row, result); }
void CEditTranslationView::OnDrawCellTarget2Grid(short part, long row, long, long* result) { DrawTargetCell(1, part, row, result); }
void CEditTranslationView::OnDrawCellTarget3Grid(short part, long row, long, long* result) { DrawTargetCell(2, part, row, result); }
void CEditTranslationView::OnDrawCellTarget4Grid(short part, long row, long, long* result) { DrawTargetCell(3, part, row, result); }
void CEditTranslationView::OnDrawCellTarget5Grid(short part, long row, long, long* result) { DrawTargetCell(4, part, row, result); }
void CEditTranslationView::OnDrawCellEnglish1Grid(short part, long row, long, long* result) { DrawEnglishCell(0, part, row, result); }
void CEditTranslationView::OnDrawCellEnglish2Grid(short part, long row, long, long* result) { DrawEnglishCell(1, part, row, result); }
void CEditTranslationView::OnDrawCellEnglish3Grid(short part, long row, long, long* result) { DrawEnglishCell(2, part, row, result); }
void CEditTranslationView::OnDrawCellEnglish4Grid(short part, long row, long, long* result) { DrawEnglishCell(3, part, row, result); }
void CEditTranslationView::OnDrawCellEnglish5Grid(short part, long row, long, long* result) { DrawEnglishCell(4, part, row, result); }
