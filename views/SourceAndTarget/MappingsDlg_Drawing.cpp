// The stems grid draws its own cells: the stem in the target font on the
// mapped colour when the concept maps to it, glosses and comments with their
// stretches in the target font. The Features column is left to the grid.
#include "views/SourceAndTarget/MappingsDlg.h"

#include "platform/ui/Brush.h"
#include "platform/ui/GridCellLines.h"
#include "shared/OwnerDrawing.h"

namespace {

constexpr COLORREF kMapped = RGB(140, 251, 251);

}  // namespace

std::vector<CMappingsDlg::TextPiece> CMappingsDlg::RunPieces(const CString& text, const CString& runs)
{
    std::vector<TextPiece> pieces;
    std::vector<int> numbers;
    int at = 0;
    while (at < runs.GetLength()) {
        int comma = runs.Find(u',', at);
        if (comma < 0)
            comma = runs.GetLength();
        const CString item = runs.Mid(at, comma - at);
        if (!item.IsEmpty())
            numbers.push_back(_wtoi(item));
        at = comma + 1;
    }
    int drawn = 0;  // characters already in pieces
    const int length = text.GetLength();
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        // Pairs out of order or outside the text draw nothing of their own.
        const int from = std::max(numbers[i], drawn + 1);
        const int to = std::min(numbers[i + 1], length);
        if (from > to)
            continue;
        if (from - 1 > drawn)
            pieces.push_back({text.Mid(drawn, from - 1 - drawn), FALSE});
        pieces.push_back({text.Mid(from - 1, to - from + 1), TRUE});
        drawn = to;
    }
    if (drawn < length)
        pieces.push_back({text.Mid(drawn), FALSE});
    return pieces;
}

BOOL CMappingsDlg::DrawCellPieces(CDatatbl& grid, short part, long row, long column,
    const std::vector<TextPiece>& pieces, COLORREF back, CFont& arialFont, CFont& targetFont, BOOL rightAligned)
{
    float l = 0, t = 0, r = 0, b = 0;
    grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CDC* dc = grid.GetDC();
    if (!dc)
        return FALSE;
    // The grid draws no lines for a cell it leaves to us.
    const CRect fill = DrawGridCellLines(*dc, cell);
    CBrush brush(back);
    dc->FillRect(&fill, &brush);
    dc->SetBkMode(TRANSPARENT);
    CFont* old = dc->SelectObject(&arialFont);
    int x = cell.left + 2;
    if (rightAligned) {
        int width = 0;
        for (const TextPiece& piece : pieces) {
            dc->SelectObject(piece.target ? &targetFont : &arialFont);
            width += dc->GetTextExtent(piece.text).cx;
        }
        x = cell.right - 5 - width;
    }
    for (const TextPiece& piece : pieces) {
        dc->SelectObject(piece.target ? &targetFont : &arialFont);
        dc->ExtTextOut(x, CellTextTop(*dc, cell), ETO_CLIPPED, &fill, piece.text, nullptr);
        x += dc->GetTextExtent(piece.text).cx;
    }
    dc->SelectObject(old);
    grid.ReleaseDC(dc);
    return TRUE;
}

void CMappingsDlg::OnGrid1001Event54(short part, long row, long column, long* handled)
{
    if (!handled || row < 0 || column < 0 || column == 1 || row >= m_stemCount || column > 3)
        return;
    const BOOL mapped = column == 0 && HoldsPosition(m_mappings, static_cast<int>(row) + 1);
    std::vector<TextPiece> pieces;
    if (column == 0)
        pieces.push_back({GetTargetEntryText(m_category, static_cast<int>(row), 0), TRUE});
    else
        pieces = RunPieces(GetTargetEntryText(m_category, static_cast<int>(row), column == 2 ? 1 : 2),
            GetTargetEntryText(m_category, static_cast<int>(row), column == 2 ? 6 : 7));
    const COLORREF back = mapped ? kMapped : static_cast<COLORREF>(m_stemsGrid.GetBackColor());
    if (DrawCellPieces(m_stemsGrid, part, row, column, pieces, back, m_arialFont, m_targetFont))
        *handled = 1;
}
