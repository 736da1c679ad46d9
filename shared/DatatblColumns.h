#pragma once
// The columns of a grid (CDatatbl::GetColumns), for one statement.
#include "shared/DatatblColumn.h"

class CDatatblColumns {
public:
    explicit CDatatblColumns(CDataGrid* grid) : m_grid(grid) {}

    long GetCount() const { return m_grid ? m_grid->GetColumnCount() : 0; }
    void SetCount(long count)
    {
        if (m_grid)
            m_grid->SetColumnCount(count);
    }
    CDatatblColumn GetItem(long column) const { return CDatatblColumn(m_grid, column); }
    // Adds a column: -2 at the end, else at that position.
    void Method14(long position)
    {
        if (m_grid)
            m_grid->AddColumn(position);
    }
    void Remove(long column)
    {
        if (m_grid)
            m_grid->RemoveColumn(column);
    }
    // Moves a column to a position (-2: the end); a column outside the grid does nothing.
    void Method9(long column, long position)
    {
        if (m_grid)
            m_grid->MoveColumn(column, position);
    }
    // Inserts a column: (after, -2) appends, (after, where) after column `where`.
    void Method10(long after, long where)
    {
        if (m_grid)
            m_grid->InsertColumn(after, where);
    }
    // Appends the column of a feature just named: its heading, 150 wide, a
    // value of up to 100 characters.
    CDatatblColumn AppendFeatureColumn(const CString& heading)
    {
        SetCount(GetCount() + 1);
        CDatatblColumn column = GetItem(GetCount() - 1);
        column.SetProp20(1);
        column.SetProp6(135);
        column.SetHeading(heading);
        column.SetProp7(100);
        column.SetProp13(2);
        column.SetWidth(150.0f);
        return column;
    }
    // Index 2: the first visible column.
    long GetProp20(long index) const { return m_grid ? m_grid->GetFirstVisibleColumn(index) : 0; }
    void SetProp20(long index, long value)
    {
        if (m_grid)
            m_grid->SetFirstVisibleColumn(index, value);
    }
    void SetProp3(BOOL value) { Set(3, value); }
    void SetProp5(short value) { Set(5, value); }
    void SetProp7(short value) { Set(7, value); }

private:
    void Set(long dispid, long value)
    {
        if (m_grid)
            m_grid->SetColumnsProp(dispid, value);
    }
    CDataGrid* m_grid;
};
