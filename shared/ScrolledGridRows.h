#pragma once
// The scroll buttons of a grid in its program-scrolled mode (events 41 to
// 46): the position the event moves to, and the row of the list that comes
// into view there and is to be written.
#include "platform/grid/DataGrid.h"

// Sets the grid's scroll position for the event over a list of `count` rows
// and gives the row to write, or -1 when none is (the event refused: *cancel
// is set for a step past either end and for a refresh outside the list).
// The dragged thumb (44) shows the row it was dragged to, and the end (46)
// the last row of the list.
long ScrolledGridRow(CDataGrid& grid, int event, long count, long* cancel);
