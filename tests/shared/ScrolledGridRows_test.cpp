// The scroll buttons of a grid in its program-scrolled mode: where each
// event moves and which row of the list it asks to be written.
#include <gtest/gtest.h>

#include "platform/grid/DataGrid.h"
#include "shared/ScrolledGridRows.h"

namespace {
namespace ZARN_UNITY_ID {

TEST(ScrolledGridRows, EachScrollButtonShowsAndWritesTheRowItMovesTo)
{
    const struct {
        int event;
        long count, position;
        long row, positionAfter;
        bool refused;
    } cases[] = {
        {41, 30, 12, 0, 0, false},
        {42, 30, 12, 11, 11, false},
        {42, 30, 0, -1, 0, true},
        {43, 30, 12, 13, 13, false},
        {43, 30, 29, -1, 29, true},
        // The dragged thumb's percentage: the row shown is the row written.
        {44, 250, 10, 20, 20, false},
        {44, 250, 60, 120, 120, false},
        {45, 30, 7, 7, 7, false},
        {45, 30, 30, -1, 30, true},
        // The end is the list's last row, never one past it.
        {46, 30, 3, 29, 29, false},
        {46, 0, 0, -1, 0, false},
    };
    for (const auto& c : cases) {
        CDataGrid grid;
        grid.ScrollRows(c.count);
        grid.SetScrollPosition(c.position);
        long cancel = 0;
        EXPECT_EQ(ScrolledGridRow(grid, c.event, c.count, &cancel), c.row) << c.event << " at " << c.position;
        EXPECT_EQ(grid.GetScrollPosition(), c.positionAfter) << c.event << " at " << c.position;
        EXPECT_EQ(cancel != 0, c.refused) << c.event << " at " << c.position;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
