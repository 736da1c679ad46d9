#pragma once
// The cells of a grid (CDatatbl::GetCells), for one statement.
#include "shared/DatatblCell.h"

class CDatatblCells {
public:
    explicit CDatatblCells(CDataGrid* grid) : m_grid(grid) {}

    CDatatblCell GetItem(long row, long column) const { return CDatatblCell(m_grid, row, column); }
    // The cell under a point in the grid's client coordinates: 1 with row and
    // column (the heading row is -4, the heading column -5), else 0 with -1.
    long HitTest(float x, float y, short* part, long* row, long* column) const
    {
        if (m_grid)
            return m_grid->HitTest(x, y, part, row, column);
        *part = 0;
        *row = *column = -1;
        return 0;
    }

private:
    CDataGrid* m_grid;
};
