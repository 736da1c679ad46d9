#pragma once
// The current cell of a grid (CDatatbl::GetCurrentCell), where the user
// enters text, for one statement.
#include "platform/grid/DataGrid.h"
#include "shared/DatatblValue.h"

class CDatatblCurrentCell {
public:
    explicit CDatatblCurrentCell(CDataGrid* grid) : m_grid(grid) {}

    long GetColumn() const { return m_grid ? m_grid->GetCurrentColumn() : -1; }
    void SetColumn(long column)
    {
        if (m_grid)
            m_grid->SetCurrentColumn(column);
    }
    long GetRow() const { return m_grid ? m_grid->GetCurrentRow() : -1; }
    void SetRow(long row)
    {
        if (m_grid)
            m_grid->SetCurrentRow(row);
    }
    // The text being entered (the cell's text when no entry is open).
    COleVariant GetEditValue() const { return m_grid ? COleVariant(m_grid->GetEditValue()) : COleVariant(); }
    void SetEditValue(const CDatatblValue& value)
    {
        if (m_grid)
            m_grid->SetEditValue(value.ToText());
    }
    // The cell's text before the entry began.
    COleVariant GetOriginalValue() const { return m_grid ? COleVariant(m_grid->GetOriginalValue()) : COleVariant(); }

    // The colour of the frame that marks the current cell.
    void SetColor(long colour) { Set(1, colour); }
    void SetProp2(short value) { Set(2, value); }
    void SetProp3(short value) { Set(3, value); }
    void SetProp19(long value) { Set(19, value); }

private:
    void Set(long dispid, long value)
    {
        if (m_grid)
            m_grid->SetCurrentCellProp(dispid, value);
    }
    CDataGrid* m_grid;
};
