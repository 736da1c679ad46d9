#pragma once
// The owner-drawn grids of the text views keep a picture of their cells: a
// window redraw only shows that picture again. A redraw that must show what
// changed (a new highlight, another row text) has the grid paint its cells
// anew, raising their owner-draw events.
#include "shared/Datatbl.h"

// Paints the grid's cells anew: at once with `now`, else at the next paint
// (inside a paint, where painting again at once is not allowed).
BOOL RedrawGridCells(CDatatbl& grid, BOOL now = TRUE);
