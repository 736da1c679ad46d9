#pragma once
// The drag of a value in a value tree, shared by the feature adjustment and
// the styles of direct speech dialogs: the dragged item, the item last
// marked as drop target, the dragged item's picture, and timer 1, which
// scrolls the tree by one item while the pointer stays in a band along its
// top or bottom edge.
#include <memory>
#include <vector>

#include "platform/ui.h"

class CQM1Doc;

class CValueTreeDrag {
public:
    static constexpr UINT_PTR ScrollTimer = 1;

    BOOL Dragging = FALSE;
    HTREEITEM DraggedItem = nullptr;
    HTREEITEM DropTarget = nullptr;
    std::unique_ptr<CImageList> DragImage;
    // -1 the upper band, 1 the lower, 0 neither (where the pointer was last).
    int Band = 0;
    // Where the pointer was last, in the tree's client coordinates: a tick
    // that scrolls marks the item that has come under it.
    CPoint Pointer;

    // Starts a drag of `item` (nothing for no item): hides the cursor and
    // captures the mouse for the dialog.
    void Begin(CWnd& dialog, CTreeCtrl& tree, HTREEITEM item);
    // The pointer at `point` (the dialog's client coordinates): the picture
    // follows it, the item under it becomes the drop target, and a band arms
    // the timer.
    void Move(CWnd& dialog, CTreeCtrl& tree, CPoint point);
    // One tick of the timer: scrolls one item towards the band, and the item
    // now under the pointer becomes the drop target; at the top it shows the
    // root and stops.
    void Tick(CWnd& dialog, CTreeCtrl& tree);
    // Ends the drag (timer, capture, cursor, picture); the drop target, or
    // null when no item was marked. Nothing when no drag runs.
    HTREEITEM End(CWnd& dialog, CTreeCtrl& tree);
    // Ends a running drag on the button's release: TRUE, with the texts of
    // the dragged item and the drop target, when an item was marked.
    BOOL Drop(CWnd& dialog, CTreeCtrl& tree, CString& dragged, CString& target);
};

// The tree's one 12 x 12 image (bitmap 175), the list made on first use.
void SetUpTreeImages(CTreeCtrl& tree, CImageList& images);
// The undo button's picture and the tree's one image, as both dialogs open.
void SetUpValueTree(CBitmapButton& undo, CTreeCtrl& tree, CImageList& images);
// Fills an emptied tree: the root " <category> - <feature>", expanded, and
// under it one item per group of the feature's values under its collapsing
// rule; the groups.
std::vector<CString> FillValueTree(CTreeCtrl& tree, CQM1Doc& doc, int category, const CString& featureName);
