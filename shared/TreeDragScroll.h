#pragma once
// The scrolling of a tree while an item is dragged near its top or bottom
// edge: the bands that start it and one step of it, the same in every
// dialog that reorders items by dragging them in a tree.
#include "platform/ui.h"

// -1 when the point (the tree's client coordinates) lies in the top band
// (0-15 pixels), 1 in the bottom band (the last 10), 0 elsewhere.
int TreeDragBand(CTreeCtrl& tree, CPoint point);
// Scrolls the tree one item up (direction -1) or down (1); FALSE when it
// stands at its top already, so that a drag timer can stop.
BOOL ScrollTreeOneItem(CTreeCtrl& tree, int direction);
