// The Generate Text view: owner drawing of the grids. The grids hold no cell
// values: each raises its owner-draw event for a cell it paints, and the view
// draws the row's verse from the document's passage arrays, wrapping its
// words, colouring the words that differ between the new and the saved text
// and placing right-to-left text from the right edge.
//
// Drawing only draws: which verses differ is recorded by the passage loop
// when it compares a verse, never by a repaint (a repaint of another row, or
// of a loaded list, would record the wrong verse).
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"
#include "docshared/Utilities.h"

namespace {

constexpr COLORREF Black = 0x000000;
constexpr COLORREF Red = 0x0000FF;
constexpr COLORREF Blue = 0xFF0000;
constexpr COLORREF White = 0xFFFFFF;

// An entry of a passage array: the reference before the first "~", the text
// after it, cut before "~!~" (the annotated structure is never drawn).
struct RowEntry {
    CString reference;
    CString text;
};

RowEntry SplitRowEntry(const CString& entry)
{
    RowEntry row;
    const int tilde = entry.Find(u'~');
    if (tilde < 0) {
        row.text = entry;
    } else {
        row.reference = entry.Left(tilde);
        row.text = entry.Mid(tilde + 1);
    }
    const int structure = row.text.Find(u"~!~");
    if (structure >= 0)
        row.text = row.text.Left(structure);
    return row;
}

// The text cut before "~@~" (residue topics) when that stands after its start.
CString CutResidueTopics(const CString& text, CString* topics = nullptr)
{
    const int mark = text.Find(u"~@~");
    if (mark <= 0)
        return text;
    if (topics)
        *topics = text.Mid(mark + 3);
    return text.Left(mark);
}

CString EntryAt(const CStringArray& array, long row)
{
    return row >= 0 && row < array.GetSize() ? array.GetAt(row) : CString();
}

// How one grid draws its words.
struct WordStyle {
    CFont* font = nullptr;
    BOOL barsHidden = FALSE;       // a leading "|" is not shown but counts as a character
    BOOL lineByWordHeight = FALSE; // a new line goes down by the word's height, not the font's
    BOOL rightToLeft = FALSE;      // placed from the text's right edge
    int rangeStart = -1, rangeEnd = -1;  // the characters drawn red; (-1, -1) none
};

// Draws the words of `text` from (x, y), wrapping at `rightEdge` back to
// `lineStart`, clipped to `clip`.
void DrawWords(CDC* dc, const CRect& clip, int lineStart, int x, int y, int rightEdge, CString text,
               const WordStyle& style)
{
    dc->SelectObject(style.font);
    const CSize blank = dc->GetTextExtent(CString(u" "));
    const BOOL coloured = style.rangeStart != -1 || style.rangeEnd != -1;
    int position = 0;
    while (!text.IsEmpty()) {
        CString word;
        const int space = text.Find(u' ');
        if (space < 0) {
            word = text;
            text.Empty();
        } else {
            word = text.Left(space);
            text = text.Mid(space + 1);
        }
        if (style.barsHidden && !word.IsEmpty() && word[0] == u'|') {
            word = word.Mid(1);
            ++position;
        }
        const CSize size = dc->GetTextExtent(word);
        if (x + size.cx >= rightEdge) {
            x = lineStart;
            y += style.lineByWordHeight ? size.cy : blank.cy;
        }
        const int n = word.GetLength();
        if (coloured) {
            const BOOL outside = position + n < style.rangeStart || position > style.rangeEnd;
            dc->SetTextColor(outside ? Black : Red);
            position += n + 1;
        }
        const int drawX = style.rightToLeft ? rightEdge - x - size.cx : x;
        dc->ExtTextOut(drawX, y, ETO_CLIPPED, &clip, word, nullptr);
        x += size.cx + blank.cx;
    }
}

}  // namespace

namespace {
// A row the grid cuts off at the bottom has no rectangle, and all its
// drawing would be clipped away: it is not drawn at all.
BOOL CellShown(CDatatbl& grid, short kind, long row)
{
    float left = 0, top = 0, right = 0, bottom = 0;
    return grid.GetCells().GetItem(row, 0).GetRect(kind, &left, &top, &right, &bottom);
}

// The cell's drawing rectangle (the cell widened by 4 pixels up and down, as
// the grid's rows blank it), filled with the background; the context keeps
// its state for the handler and gives it back at the end.
struct CellPainter {
    CDatatbl& grid;
    CDC* dc;
    float left = 0, top = 0, right = 0, bottom = 0;
    CRect clip;
    CellPainter(CDatatbl& g, short kind, long row, COLORREF background) : grid(g), dc(g.GetDC())
    {
        grid.GetCells().GetItem(row, 0).GetRect(kind, &left, &top, &right, &bottom);
        clip = CRect(static_cast<int>(left), static_cast<int>(top) - 4, static_cast<int>(right),
                     static_cast<int>(bottom) + 4);
        dc->SaveDC();
        dc->FillSolidRect(&clip, background);
        dc->SetBkMode(TRANSPARENT);
    }
    ~CellPainter()
    {
        dc->RestoreDC(-1);
        grid.ReleaseDC(dc);
    }
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;
    // The reference in Arial at the row's top left (at the text's right
    // edge for right-to-left text), then the words after it.
    void DrawRow(CFont* referenceFont, const RowEntry& entry, COLORREF referenceColour, int rightEdge,
                 const WordStyle& style)
    {
        const int l = static_cast<int>(left), t = static_cast<int>(top);
        dc->SelectObject(referenceFont);
        const int width = dc->GetTextExtent(entry.reference).cx;
        dc->SetTextColor(referenceColour);
        dc->ExtTextOut(style.rightToLeft ? rightEdge - width : l + 3, t, ETO_CLIPPED, &clip, entry.reference, nullptr);
        dc->SetTextColor(Black);
        DrawWords(dc, clip, l + 3, l + 3 + width + 5, t, rightEdge, entry.text, style);
    }
};
}  // namespace

// The new target text of a row; in compare mode the words that differ from
// the saved text are red, and the reference is red (blue for a verse marked
// as residue with this text, or while the residue list is shown), followed by
// the names of the verse's residue topics.
void CTranslationView::OnDrawCellGrid1246(short kind, long row, long, long* handled)
{
    *handled = 1;
    if (Measuring || !Document || !TargetGrid.GetGrid() || !CellShown(TargetGrid, kind, row))
        return;
    // While a passage runs only the current row changes; the grid still
    // paints every row it shows from scratch, so the others are drawn as
    // they were rather than left blank.
    CellPainter cell(TargetGrid, kind, row, TargetBackColor);
    RowEntry entry = SplitRowEntry(EntryAt(Document->TranslationVerses, row));
    if (ResidueListLoaded)
        entry.text = CutResidueTopics(entry.text);
    WordStyle style;
    style.font = &TargetFont;
    style.barsHidden = TRUE;
    style.rightToLeft = Document->RightToLeft != 0;
    COLORREF referenceColour = Black;
    if (OutputMode == 1) {
        const CString saved = SplitRowEntry(EntryAt(Document->TranslationOldTargetVerses, row)).text;
        if (saved != entry.text) {
            CString topics;
            const CString residue = CutResidueTopics(EntryAt(Document->TranslationResidueVerses, row), &topics);
            referenceColour = residue == entry.text || ResidueListLoaded ? Blue : Red;
            if (!topics.IsEmpty()) {
                CString names;
                int position = 0;
                for (CString number = topics.Tokenize(u",", position); position >= 0;
                     number = topics.Tokenize(u",", position))
                    names += (names.IsEmpty() ? u"" : u", ") + Document->GetResidueTopicName(_ttoi(number));
                entry.reference += u" (" + names + u") ";
            }
            CUtilities::FindLetterDifferenceRange(entry.text, saved, &style.rangeStart, &style.rangeEnd, 0);
        }
    }

    cell.DrawRow(&ArialFont, entry, referenceColour, TextRightEdge, style);
}

// The saved target text of a row; in compare mode, when the row's new text
// differs from it, the reference and the differing words are red.
void CTranslationView::OnDrawCellGrid1251(short kind, long row, long, long* handled)
{
    *handled = 1;
    if (Measuring || !Document || !SavedTargetGrid.GetGrid() || !CellShown(SavedTargetGrid, kind, row))
        return;
    CellPainter cell(SavedTargetGrid, kind, row, TargetBackColor);
    const RowEntry entry = SplitRowEntry(EntryAt(Document->TranslationOldTargetVerses, row));

    WordStyle style;
    style.font = &TargetFont;
    style.barsHidden = TRUE;
    COLORREF referenceColour = Black;
    const CString newEntry = EntryAt(Document->TranslationVerses, row);
    if (!newEntry.IsEmpty()) {
        CString newText = SplitRowEntry(newEntry).text;
        if (ResidueListLoaded)
            newText = CutResidueTopics(newText);
        if (newText != entry.text) {
            referenceColour = Red;
            CUtilities::FindLetterDifferenceRange(entry.text, newText, &style.rangeStart, &style.rangeEnd, 0);
        }
    }

    cell.DrawRow(&ArialFont, entry, referenceColour, TextRightEdge, style);
}

// The English project's text of a row for the audience shown, in black.
void CTranslationView::OnDrawCellGrid1248(short kind, long row, long, long* handled)
{
    *handled = 1;
    if (Measuring || !Document || !EnglishGrid.GetGrid() || !CellShown(EnglishGrid, kind, row))
        return;
    CellPainter cell(EnglishGrid, kind, row, White);
    WordStyle style;
    style.font = &KjvFont;
    style.lineByWordHeight = TRUE;
    cell.DrawRow(&ArialFont, SplitRowEntry(EntryAt(Document->TranslationEnglishVerses, row)), Black, TextRightEdge,
                 style);
}

void CTranslationView::OnEvent4Grid1246()
{
    if (!SingleRowRedraw)
        RedrawTargetGrid();
}

void CTranslationView::OnEvent4Grid1251()
{
    if (!SingleRowRedraw)
        RedrawSavedTargetGrid();
}

BOOL CTranslationView::RedrawCurrentRows(CDatatbl& grid)
{
    CDataGrid* control = grid.GetGrid();
    if (!control)
        return FALSE;
    // From the current row's top down; a row cut off at the bottom starts
    // where the row before it ends.
    float left = 0, top = 0, right = 0, bottom = 0;
    BOOL shown = control->GetCellRect(CurrentRow, 0, 2, &left, &top, &right, &bottom);
    if (!shown && CurrentRow > 0 && control->GetCellRect(CurrentRow - 1, 0, 2, &left, &top, &right, &bottom)) {
        top = bottom;
        shown = TRUE;
    }
    if (shown) {
        CRect client;
        grid.GetClientRect(&client);
        control->Invalidate(0, top, static_cast<float>(client.right), static_cast<float>(client.bottom));
    }
    return TRUE;
}

void CTranslationView::ShowGridsOncePerInterval(BOOL oncePerInterval)
{
    // Outside a run the grids show as they always do.
    if (!oncePerInterval && !GridsShownOncePerInterval)
        return;
    GridsShownOncePerInterval = oncePerInterval;
    for (CDatatbl* grid : {&EnglishGrid, &SourceGrid, &KjvGrid, &TargetGrid, &SavedTargetGrid})
        if (CDataGrid* control = grid->GetGrid())
            control->SetShowInterval(oncePerInterval ? GridShowInterval : 0);
    if (!oncePerInterval)
        ShowGridsNow();
}

void CTranslationView::ShowGridsNow()
{
    for (CDatatbl* grid : {&EnglishGrid, &SourceGrid, &KjvGrid, &TargetGrid, &SavedTargetGrid})
        if (CDataGrid* control = grid->GetGrid())
            control->UpdateNow();
}

BOOL CTranslationView::RedrawTargetGrid() { return TargetGrid.Repaint(); }
BOOL CTranslationView::RedrawSavedTargetGrid() { return SavedTargetGrid.Repaint(); }
BOOL CTranslationView::RedrawEnglishGrid() { return EnglishGrid.Repaint(); }
