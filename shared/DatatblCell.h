#pragma once
// One cell of a grid, made afresh by CDatatblCells::GetItem for one
// statement. An empty cell (default-constructed, or of a grid without a
// window) does nothing and reads as empty.
#include "platform/grid/DataGrid.h"
#include "shared/DatatblFont.h"
#include "shared/DatatblValue.h"

class CDatatblCell {
public:
    CDatatblCell() = default;
    CDatatblCell(CDataGrid* grid, long row, long column) : m_grid(grid), m_row(row), m_column(column) {}

    // The cell's content, a text.
    COleVariant GetValue() const { return m_grid ? COleVariant(m_grid->GetCellValue(m_row, m_column)) : COleVariant(); }
    void SetValue(const CDatatblValue& value)
    {
        if (m_grid)
            m_grid->SetCellValue(m_row, m_column, value.ToText());
    }

    long GetBackColor() const { return m_grid ? static_cast<long>(m_grid->GetCellBackColor(m_row, m_column)) : 0xFFFFFF; }
    void SetBackColor(long colour)
    {
        if (m_grid)
            m_grid->SetCellBackColor(m_row, m_column, static_cast<COLORREF>(colour));
    }
    void SetFont(const CDatatblFont& font)
    {
        if (m_grid)
            m_grid->SetCellFont(m_row, m_column, font.Font());
    }
    void SetFont(const CDatatblFont* font)
    {
        if (font)
            SetFont(*font);
    }
    void SetColor3(long colour)
    {
        if (m_grid)
            m_grid->SetCellColor3(m_row, m_column, colour);
    }
    // The cell's rectangle in the grid's client coordinates; FALSE when the
    // cell is not in view.
    BOOL GetRect(long part, float* left, float* top, float* right, float* bottom) const
    {
        return m_grid ? m_grid->GetCellRect(m_row, m_column, part, left, top, right, bottom) : FALSE;
    }
    // Paints the cell anew.
    void Method9()
    {
        if (m_grid)
            m_grid->RedrawCell(m_row, m_column);
    }

private:
    CDataGrid* m_grid = nullptr;
    long m_row = 0;
    long m_column = 0;
};
