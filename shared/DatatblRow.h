/*
 * Pairs a grid pointer with a row index and forwards each call with both. Every method tests the
 * pointer first, so a row of a missing grid reads as empty and ignores changes.
 */
#pragma once
// One row of a grid (CDatatblRows::GetItem), for one statement.
#include "platform/grid/DataGrid.h"
#include "shared/DatatblValue.h"

class CDatatblRow {
public:
    CDatatblRow(CDataGrid* grid, long row) : m_grid(grid), m_row(row) {}

    CString GetHeading() const { return m_grid ? m_grid->GetRowHeading(m_row) : CString(); }
    void SetHeading(const CString& heading)
    {
        if (m_grid)
            m_grid->SetRowHeading(m_row, heading);
    }
    // The whole row: an array with one element per column.
    void SetValue(const CDatatblValue& values)
    {
        // ToTexts gives one text per array element, while a single value arrives as a list of one.
        if (m_grid)
            m_grid->SetRowValues(m_row, values.ToTexts());
    }
    float GetHeight() const { return m_grid ? m_grid->GetRowHeight(m_row) : 0.0f; }
    void SetHeight(float height)
    {
        if (m_grid)
            m_grid->SetRowHeight(m_row, height);
    }
    void Method11()
    {
        if (m_grid)
            m_grid->RowMethod11(m_row);
    }
    void SetProp1(long value)
    {
        if (m_grid)
            m_grid->SetRowProp(m_row, 1, value);
    }

private:
    CDataGrid* m_grid;
    // A plain index that is never adjusted: it does not follow its row when rows are moved or
    // removed.
    long m_row;
};
