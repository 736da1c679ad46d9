#pragma once
// The grid controls that dialog templates create: each is a CDataGrid
// (platform/grid) living as long as its window. Its events go to the event
// sink map of the grid window's parent (then its owner), with the parameters
// in the order the handlers take them.
#include "platform/ui/WinTypes.h"

class CDataGrid;

// The grid behind a grid window, or nullptr.
CDataGrid* AfxGetDataGrid(HWND hGrid);
