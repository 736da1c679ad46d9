#pragma once
// The rows of a grid (CDatatbl::GetRows), for one statement.
#include "shared/DatatblRow.h"

class CDatatblRows {
public:
    explicit CDatatblRows(CDataGrid* grid) : m_grid(grid) {}

    long GetCount() const { return m_grid ? m_grid->GetRowCount() : 0; }
    // Rows beyond the count are gone; new rows are empty.
    void SetCount(long count)
    {
        if (m_grid)
            m_grid->SetRowCount(count);
    }
    CDatatblRow GetItem(long row) const { return CDatatblRow(m_grid, row); }
    // Adds a row with one value per column: -2 appends, another number
    // inserts there. Gives the new row's index.
    long Add(long position, const CDatatblValue& values)
    {
        return m_grid ? m_grid->AddRow(position, values.ToTexts()) : -1;
    }
    // Moves a row before the row that had index `to`; -2 moves it to the end.
    void Move(long from, long to)
    {
        if (m_grid)
            m_grid->MoveRow(from, to);
    }
    void Remove(long row)
    {
        if (m_grid)
            m_grid->RemoveRow(row);
    }
    void RemoveAll()
    {
        if (m_grid)
            m_grid->RemoveAllRows();
    }
    // The height of every row.
    void SetHeight(float height)
    {
        if (m_grid)
            m_grid->SetAllRowHeights(height);
    }
    // Index 2: the first visible row (reads back what was written until the view moves).
    long GetProp19(long index) const { return m_grid ? m_grid->GetFirstVisibleRow(index) : 0; }
    void SetProp19(long index, long value)
    {
        if (m_grid)
            m_grid->SetFirstVisibleRow(index, value);
    }
    long Method15(long value) { return m_grid ? m_grid->RowsMethod15(value) : 0; }
    void SetProp1(BOOL value) { Set(1, value); }
    void SetProp2(BOOL value) { Set(2, value); }

private:
    void Set(long dispid, long value)
    {
        if (m_grid)
            m_grid->SetRowsProp(dispid, value);
    }
    CDataGrid* m_grid;
};
