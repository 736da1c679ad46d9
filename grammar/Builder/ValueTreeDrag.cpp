/*
 * Runs one drag in a value tree and fills and decorates such trees. Begin captures the mouse for
 * the dialog, Move follows the pointer and marks a drop target, Tick scrolls while the pointer
 * rests in an edge band, and Drop ends the drag through End and hands back the two item texts.
 * Dragging guards the steps after Begin, so a stray mouse or timer message does no harm to the
 * tree. FillValueTree is separate from the drag and supplies the items that it works on.
 */
#include "grammar/Builder/ValueTreeDrag.h"

#include "document/QM1Doc.h"
#include "grammar/Builder/FeatureAdjustmentIds.h"
#include "grammar/Builder/FeatureCollapsing.h"
#include "shared/CategoryNames.h"
#include "shared/TreeDragScroll.h"

void CValueTreeDrag::Begin(CWnd& dialog, CTreeCtrl& tree, HTREEITEM item)
{
    DraggedItem = item;
    DropTarget = nullptr;
    if (!item)
        return;
    DragImage.reset(tree.CreateDragImage(item));
    if (DragImage)
        DragImage->BeginDrag(0, CPoint(0, 0));
    // ShowCursor keeps a count, so this call must be matched by exactly one ShowCursor(TRUE),
    // which End makes only while Dragging is set.
    ShowCursor(FALSE);
    dialog.SetCapture();
    Dragging = TRUE;
    Band = 0;
}

void CValueTreeDrag::Move(CWnd& dialog, CTreeCtrl& tree, CPoint point)
{
    if (!Dragging)
        return;
    dialog.MapWindowPoints(&tree, &point, 1);
    Pointer = point;
    if (DragImage)
        CImageList::DragEnter(&tree, CPoint(point.x, point.y - 7));
    // Over blank space the last marked item stays the drop target.
    if (HTREEITEM item = tree.HitTest(point)) {
        tree.SelectDropTarget(item);
        DropTarget = item;
    }
    const int band = TreeDragBand(tree, point);
    // Only entering a band from outside arms the timer; moves within it do not restart the 500 ms
    // wait.
    if (band != 0 && Band == 0)
        dialog.SetTimer(ScrollTimer, 500);
    Band = band;
}

void CValueTreeDrag::Tick(CWnd& dialog, CTreeCtrl& tree)
{
    if (!Dragging || Band == 0) {
        dialog.KillTimer(ScrollTimer);
        Band = 0;
        return;
    }
    // Setting the same timer id again replaces the interval: 500 ms before the first scroll, 400
    // ms between later ones.
    dialog.SetTimer(ScrollTimer, 400);
    if (!ScrollTreeOneItem(tree, Band)) {
        dialog.KillTimer(ScrollTimer);
        Band = 0;
        return;
    }
    // The items have moved under a pointer that stayed: a release now drops
    // on the one it points at.
    if (HTREEITEM item = tree.HitTest(Pointer)) {
        tree.SelectDropTarget(item);
        DropTarget = item;
    }
}

HTREEITEM CValueTreeDrag::End(CWnd& dialog, CTreeCtrl& tree)
{
    if (!Dragging)
        return nullptr;
    if (DragImage)
        CImageList::EndDrag();
    DragImage.reset();
    dialog.KillTimer(ScrollTimer);
    Band = 0;
    ReleaseCapture();
    ShowCursor(TRUE);
    Dragging = FALSE;
    if (tree.GetSafeHwnd())
        tree.SelectDropTarget(nullptr);
    return DropTarget;
}

BOOL CValueTreeDrag::Drop(CWnd& dialog, CTreeCtrl& tree, CString& dragged, CString& target)
{
    // End leaves DraggedItem set, so its text can still be read here.
    HTREEITEM to = End(dialog, tree);
    if (!to || !DraggedItem)
        return FALSE;
    dragged = tree.GetItemText(DraggedItem);
    target = tree.GetItemText(to);
    return TRUE;
}

void SetUpTreeImages(CTreeCtrl& tree, CImageList& images)
{
    if (images.GetImageCount() == 0) {
        images.Create(12, 12, ILC_COLOR, 0, 2);
        AfxAddBitmapToImageList(images, IDB_FA_TREE_IMAGE);
    }
    tree.SetImageList(&images, TVSIL_NORMAL);
}

void SetUpValueTree(CBitmapButton& undo, CTreeCtrl& tree, CImageList& images)
{
    undo.LoadBitmaps(IDB_FA_UNDO);
    SetUpTreeImages(tree, images);
}

std::vector<CString> FillValueTree(CTreeCtrl& tree, CQM1Doc& doc, int category, const CString& featureName)
{
    HTREEITEM root = tree.InsertItem(u" " + CategoryName(category) + u" - " + featureName);
    tree.SetItemData(root, 0);
    std::vector<CString> groups = FeatureCollapsing::ValueGroups(
        FeatureCollapsing::TreeValues(doc, category, featureName),
        doc.GetFeatureCollapsingRules(category, featureName, CString()));
    for (const CString& group : groups)
        tree.SetItemData(tree.InsertItem(group, root), 0);
    tree.Expand(root, TVE_EXPAND);
    return groups;
}
