#pragma once
// What the quiz's windows share: the topic of the entered expressions and
// numbers as they show in the quiz's boxes and cells.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"

// The topic of the entered expressions; 0-7 are the lexicon's categories
// less one, 8-15 the grammar introduction's sections.
inline constexpr int kQuizExpressionsTopic = 16;

inline CString QuizNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// A cell that a quiz window draws itself: the cell filled with the grid's
// background, the text at its left + 2 and top + 2 in the font, clipped to
// the cell; the grid then draws nothing of its own.
inline void DrawQuizCell(CDatatbl& grid, short part, long row, long column, CFont& font, const CString& text,
    long* handled)
{
    if (handled)
        *handled = 1;
    float l = 0, t = 0, r = 0, b = 0;
    grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CDC* dc = grid.GetDC();
    if (!dc)
        return;
    dc->SaveDC();
    CBrush back(static_cast<COLORREF>(grid.GetBackColor()));
    dc->FillRect(&cell, &back);
    dc->SetBkMode(TRANSPARENT);
    // A font that could not be made leaves the grid's own.
    if (font.GetSafeHandle())
        dc->SelectObject(&font);
    if (!text.IsEmpty())
        dc->ExtTextOut(cell.left + 2, cell.top + 2, ETO_CLIPPED, &cell, text, nullptr);
    dc->RestoreDC(-1);
    grid.ReleaseDC(dc);
}

// The two fonts of a quiz window, made with the grid's device context: Arial
// at the given tenths of a point and the target face at its size in points.
// A font that cannot be made is said, and the window goes on without it.
inline void CreateQuizFonts(CWnd& grid, int arialTenths, const CString& targetFace, int targetSize, CFont& arial,
    CFont& target)
{
    CClientDC dc(&grid);
    if (!arial.CreatePointFont(arialTenths, u"Arial", &dc))
        AfxMessageBox(u"Unable to create Arial font.");
    if (!target.CreatePointFont(targetSize * 10, targetFace, &dc))
        AfxMessageBox(u"Unable to create target font.");
}
