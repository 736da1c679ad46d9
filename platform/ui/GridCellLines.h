#pragma once
// The lines of a grid cell that its owner draws: the grid leaves such a cell
// to the owner whole, lines included.
#include "platform/afx/Rect.h"

class CDC;

// Draws the lines along `cell`'s right and bottom edges as the grid draws
// them and returns the rectangle inside them, for the cell's fill and text.
CRect DrawGridCellLines(CDC& dc, const CRect& cell);
