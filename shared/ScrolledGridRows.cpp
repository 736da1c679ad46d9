/*
 * Maps a scroll event to a row, moves the grid there and returns the row to write. A refused event
 * and an unknown one return before the position changes.
 */
#include "shared/ScrolledGridRows.h"

#include <algorithm>

long ScrolledGridRow(CDataGrid& grid, int event, long count, long* cancel)
{
    const long p = grid.GetScrollPosition();
    auto refuse = [cancel] {
        if (cancel)
            *cancel = 1;
        return -1L;
    };
    long row = -1;
    switch (event) {
    case 41: row = 0; break;
    case 42:
        if (p <= 0)
            return refuse();
        row = p - 1;
        break;
    case 43:
        if (p >= count - 1)
            return refuse();
        row = p + 1;
        break;
    case 44: row = std::clamp<long>(p * (count / 100), 0, std::max(count - 1, 0L)); break;
    case 45:
        if (p < 0 || p > count - 1)
            return refuse();
        // A refresh rewrites the current row without moving the grid.
        return p;
    case 46: row = std::max(count - 1, 0L); break;
    default: return -1;
    }
    grid.SetScrollPosition(row);
    // An empty list can still reach this with row 0, which is then reported as -1.
    return row < count ? row : -1;
}
