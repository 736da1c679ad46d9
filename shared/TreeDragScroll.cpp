/*
 * Maps a drag point to a scroll direction and moves the tree one item that way. TreeDragBand's -1
 * and 1 are the directions ScrollTreeOneItem takes; 0 would count as down there.
 */
#include "shared/TreeDragScroll.h"

int TreeDragBand(CTreeCtrl& tree, CPoint point)
{
    CRect client;
    tree.GetClientRect(&client);
    if (point.y >= 0 && point.y <= 15)
        return -1;
    if (point.y >= client.bottom - 10 && point.y <= client.bottom)
        return 1;
    return 0;
}

BOOL ScrollTreeOneItem(CTreeCtrl& tree, int direction)
{
    HTREEITEM first = tree.GetFirstVisibleItem();
    if (!first)
        return TRUE;
    if (direction < 0) {
        HTREEITEM before = tree.GetPrevVisibleItem(first);
        if (!before)
            return FALSE;
        tree.EnsureVisible(before);
        return TRUE;
    }
    // Stepping the visible count from the first item reaches the one just below the window, or the
    // last item.
    HTREEITEM below = first;
    for (UINT k = 0; k < tree.GetVisibleCount() && below; ++k) {
        HTREEITEM next = tree.GetNextVisibleItem(below);
        if (!next)
            break;
        below = next;
    }
    tree.EnsureVisible(below);
    return TRUE;
}
