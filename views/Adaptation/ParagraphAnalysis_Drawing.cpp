// The owner drawing of the adaptation view's two grids, and a click on a
// listed verse, which opens that verse's saved sentence with the item marked.
#include "document/QM1Doc.h"
#include "platform/ui/GridCellLines.h"
#include "views/Adaptation/CellPieces.h"
#include "views/Adaptation/ParagraphAnalysis.h"

namespace {

// Paints the pieces into the cell, clipped to it; FALSE when the grid has no
// window to paint into.
BOOL PaintCell(CDatatbl& grid, short part, long row, long column, const CellPainting& painting, CFont& arial,
               CFont& target, int rowHeight)
{
    float l = 0, t = 0, r = 0, b = 0;
    // While the grid paints, the cell it asks for (also the last row that its
    // edge cuts); else the cell where it stands in view.
    if (!grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return FALSE;
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CDC* dc = grid.GetDC();
    if (!dc)
        return FALSE;
    const CRect fill = DrawGridCellLines(*dc, cell);
    dc->FillSolidRect(&fill, painting.useBack ? static_cast<COLORREF>(grid.GetBackColor()) : painting.back);
    dc->SetBkMode(TRANSPARENT);
    CFont* old = dc->SelectObject(&target);
    int x = cell.left + painting.left;
    for (const CellPiece& piece : painting.pieces) {
        x += piece.gap;
        dc->SelectObject(piece.target ? &target : &arial);
        dc->SetTextColor(piece.colour);
        const int y = cell.top + (piece.lowered ? rowHeight / 3 : piece.top >= 0 ? piece.top : painting.top);
        dc->ExtTextOut(x, y, ETO_CLIPPED, &fill, piece.text, nullptr);
        x += dc->GetTextExtent(piece.text).cx;
    }
    dc->SelectObject(old);
    grid.ReleaseDC(dc);
    return TRUE;
}

}  // namespace

void CParagraphAnalysis::OnDrawCellUpperGrid(short part, long row, long column, long* drawn)
{
    if (!Document || !drawn)
        return;
    const CellPainting painting =
        ItemGridCellPainting(*Document, Cursor, ItemGridMode, ShowTags, RebuildingGrid, row, column);
    if (painting.drawn &&
        PaintCell(ItemGrid, part, row, column, painting, ArialFont, TargetFont, Document->GetAdaptationTableRowHeight()))
        *drawn = 1;
}

CString CParagraphAnalysis::OccurrenceRowText(long row) const
{
    const std::size_t r = static_cast<std::size_t>(row);
    if (Cursor.step == AdaptationLexicalRulesStep)
        return row >= 0 && r < FormListTexts.size() ? FormListTexts[r] : CString();
    return row >= 0 && r < ReferenceRows.size() ? ReferenceRows[r].text : CString();
}

void CParagraphAnalysis::OnDrawCellLowerGrid(short part, long row, long column, long* drawn)
{
    if (!Document || !drawn || row < 0 || column < 0)
        return;
    const std::size_t r = static_cast<std::size_t>(row);
    const int form = r < ReferenceRows.size() ? ReferenceRows[r].form : 0;
    CString label = CategoryListText();
    const int dash = label.Find(u" - ");
    label = dash < 0 ? CString() : label.Mid(dash + 3);
    // In the last step every row is left empty.
    CellPainting painting;
    painting.drawn = TRUE;
    if (Cursor.step != AdaptationDoneStep)
        painting =
            OccurrenceCellPainting(Cursor.step, OccurrenceRowText(row), form, OccurrenceForms, ItemText, label, ShowTags);
    PaintCell(OccurrencesGrid, part, row, column, painting, ArialFont, TargetFont,
        Document->GetAdaptationTableRowHeight());
    *drawn = 1;
}

void CParagraphAnalysis::OnCellMouseDownLowerGrid(short, long row, long, long, long*)
{
    const std::size_t r = static_cast<std::size_t>(row);
    if (!Document || row < 0 || r >= ReferenceRows.size())
        return;
    const VerseReference at = ReadVerseReference(ReferenceRows[r].reference);
    OpenerInputs in;
    in.doc = Document;
    in.sourceTextType = at.kind;
    in.book = at.book;
    in.chapter = at.chapter;
    in.verse = at.verse;
    // The item, marked where it first stands in the verse.
    in.text = ItemText;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SavedVerse, in, out, this);
}
