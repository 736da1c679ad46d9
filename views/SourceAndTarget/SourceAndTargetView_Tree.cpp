// The concept hierarchy tree: the category's groups from its hierarchy
// table, each concept under the group or the concept its ParentID names;
// concepts are dragged onto a group or another concept to move them.
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "document/QM1Doc.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

namespace {

constexpr COLORREF kSelectedBack = RGB(0, 89, 179);
constexpr COLORREF kSelectedText = RGB(255, 255, 255);
constexpr COLORREF kItemBack = RGB(255, 255, 255);
// DT_NOPREFIX keeps an ampersand in a name or gloss as a character instead of turning it into an
// underline mark.
constexpr UINT kTreeTextFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT_PTR kDragTimer = 1;
// The pointer within this many pixels of the tree's top or bottom scrolls it.
constexpr int kScrollBand = 15;

}  // namespace

// Item data carries a multiple of TreeLevelFactor that the remainder drops. What is left is a
// group's number when below TreeConceptBase and a concept's index counted from TreeConceptBase
// otherwise, so TreeConceptBase + 5 gives 5 and a group gives -1.
int CSourceAndTargetView::TreeConceptIndex(DWORD_PTR data)
{
    const long rest = static_cast<long>(data % static_cast<DWORD_PTR>(TreeLevelFactor));
    return rest >= TreeConceptBase ? static_cast<int>(rest - TreeConceptBase) : -1;
}

// The sense letter followed by the name is the form in which a ParentID names a concept as parent:
// DropConcept stores this key and BuildConceptTree matches on it. An index or category out of
// range gives an empty string.
CString CSourceAndTargetView::ConceptKey(int index)
{
    const int base = BaseCategory();
    if (base < 1 || base > 8 || index < 0 || index >= Document->SourceConceptNames[base].GetSize())
        return CString();
    return Document->GetConceptSenseLetter(base, index) + Document->SourceConceptNames[base].GetAt(index);
}

// The label holds the name, sense letter and quoted gloss field, then each mapped stem between
// <TRG> and <>, marks that DrawTreeItem removes while switching fonts. Positions count from 1 and
// stem rows from 0, so position 3 reads row 2 and adds "3. <TRG>stem<>".
CString CSourceAndTargetView::ConceptTreeText(int index)
{
    const int base = BaseCategory();
    CString text = GetConceptField(base, index, 0) + u"-" + Document->GetConceptSenseLetter(base, index) + u"   \"" +
                   GetConceptField(base, index, 1) + u"\"   ";
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(base);
    for (int p : MappedPositions(GetConceptField(base, index, 3), lists ? lists->Count : 0)) {
        CString position;
        position.Format(u"%d. ", p);
        text += position + u"<TRG>" + GetStemField(base, p - 1, 0) + u"<>  ";
    }
    text += u"   ";
    // The cut can fall inside a stem and lose its closing <>, which is why DrawTreeItem accepts a
    // stem without one.
    return text.Left(4999);
}

BOOL CSourceAndTargetView::GroupHasChildGroups(const CString& groupId)
{
    return !Document->GetChildGroups(CQM1Doc::GetSourceHierarchyTableName(BaseCategory()), groupId).IsEmpty();
}

// Rebuilds the whole tree, so every HTREEITEM taken before the call is dead afterwards. For a
// subset, where CurrentCategory is above 10, it returns at once and leaves TreeNeedsRebuild as it
// was.
void CSourceAndTargetView::BuildConceptTree()
{
    if (!Document || CurrentCategory < 1 || CurrentCategory > 8)
        return;
    // OnCustomDrawTree does nothing while this is set, so no row is drawn from half-built items.
    BuildingTree = TRUE;
    ConceptTree.SetRedraw(FALSE);
    ConceptTree.DeleteAllItems();
    // Both handles are cleared after the deletion, so that a selection change sent while the items
    // go cannot leave an old one behind.
    SelectedTreeItem = nullptr;
    DropTargetItem = nullptr;

    const int base = BaseCategory();
    const CStringArray& parents = Document->SourceConceptParentIDs[base];
    ConceptTreeConcepts concepts(ConceptTree, parents, Document->GetSourceConceptCount(base),
        [this](int index) { return ConceptTreeText(index); }, [this](int index) { return ConceptKey(index); });

    const HTREEITEM root = InsertConceptTreeRoot(ConceptTree, base);
    std::set<CString> path;
    // Groups go in first, starting with the children of group 1, and the callback hangs under each
    // group the concepts whose ParentID is that group's id. The concepts with an empty ParentID
    // follow directly under the root.
    InsertConceptTreeGroups(ConceptTree, *Document, base, root,
        Document->GetChildGroups(CQM1Doc::GetSourceHierarchyTableName(base), u"1"), 1, path,
        [&concepts](const CString& id, HTREEITEM group, int level, BOOL expanded) {
            concepts.Insert(group, id, level, expanded);
        });
    concepts.Insert(root, CString(), 0, TRUE);

    TreeNeedsRebuild = FALSE;
    ConceptTree.SetRedraw(TRUE);
    BuildingTree = FALSE;
}

void CSourceAndTargetView::OnHierarchy()
{
    // A value above 10 is a subset of the category ten lower: 12 shows part of category 2. The
    // tree is built only for whole categories, so the subset has to be given up first.
    if (CurrentCategory > 10) {
        if (AfxMessageBox(u"Attention:  When you look at the hierarchy, all of the concepts will be displayed.  "
                          u"You are currently looking at a subset of the concepts.  Do you want to clear the subset "
                          u"restrictions and see all of the concepts in the hierarchy?",
                MB_YESNO) != IDYES) {
            // The click has already moved the radio button to Hierarchy, so a refusal has to set
            // it back to List.
            DisplayMode = 1;
            CheckRadioButton(IDC_ST_HIERARCHY, IDC_ST_LIST, IDC_ST_LIST);
            return;
        }
        FillConceptsGrid(CurrentCategory - 10);
    }
    ShowConceptDisplay(0);
    if (TreeNeedsRebuild)
        BuildConceptTree();
    ConceptTree.SetFocus();
}

void CSourceAndTargetView::OnList() { ShowConceptDisplay(1); }

// Mode 1 is the list and the other mode the tree. Grid and tree occupy the same place in the form,
// so one is hidden whenever the other is shown, and the controls that act on the list go with the
// grid.
void CSourceAndTargetView::ShowConceptDisplay(int mode)
{
    const BOOL list = mode == 1;
    DisplayMode = mode;
    CheckRadioButton(IDC_ST_HIERARCHY, IDC_ST_LIST, list ? IDC_ST_LIST : IDC_ST_HIERARCHY);
    ConceptsGrid.ShowWindow(list ? SW_SHOW : SW_HIDE);
    ConceptTree.ShowWindow(list ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_ST_SOURCE_LETTER, IDC_ST_LEXICAL_TEXT, IDC_ST_CONCEPT_SUBSETS})
        if (CWnd* c = GetDlgItem(id))
            c->ShowWindow(list ? SW_SHOW : SW_HIDE);
}

void CSourceAndTargetView::MakeTreeFonts()
{
    // The bold font's handle serves as the sign that the set-up has been done, so later calls
    // return here.
    if (TreeBoldFont.GetSafeHandle())
        return;
    CDC* dc = ConceptTree.GetDC();
    // CreatePointFont counts in tenths of a point: 100 is 10 point and 120 is 12 point.
    if (!TreeFont.CreatePointFont(100, u"Arial", dc) || !TreeBoldFont.CreatePointFont(120, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font for the concept tree.");
    if (!TreeTargetFont.CreatePointFont(120, Document->GetTargetFontName(FALSE, CString()), dc))
        AfxMessageBox(u"Unable to create target font for the concept tree.");
    ConceptTree.ReleaseDC(dc);
    ConceptTree.SetItemHeight(25);
    if (TreeImages.GetImageCount() == 0) {
        TreeImages.Create(12, 12, ILC_COLOR, 0, 2);
        // The same picture is added twice, so that image indexes 0 and 1 both exist and look
        // alike.
        AfxAddBitmapToImageList(TreeImages, IDB_ST_TREE_IMAGES);
        AfxAddBitmapToImageList(TreeImages, IDB_ST_TREE_IMAGES);
    }
    ConceptTree.SetImageList(&TreeImages, TVSIL_NORMAL);
}

// Drawing takes two steps for a concept row: before the item is painted its text is made white on
// white, and after it DrawTreeItem puts the real text on top. The flags set at the end ask the
// tree for both notifications. Group rows keep the tree's own painting.
void CSourceAndTargetView::OnCustomDrawTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    if (BuildingTree)
        return;
    // During a drag the tree paints its rows itself and DrawTreeItem is not called.
    if (Dragging || !draw) {
        *pResult = CDRF_DODEFAULT;
        return;
    }
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && TreeConceptIndex(draw->nmcd.lItemlParam) >= 0) {
        // The text is drawn over the row afterwards; the tree paints it plainly.
        draw->clrText = kItemBack;
        draw->clrTextBk = kItemBack;
    }
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPOSTPAINT) {
        // A rectangle that ends at 0 covers no visible part of the tree.
        if (draw->nmcd.rc.bottom == 0) {
            *pResult = CDRF_DODEFAULT;
            return;
        }
        if (draw->nmcd.hdc)
            DrawTreeItem(*CDC::FromHandle(draw->nmcd.hdc), *draw);
    }
    *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
}

// Fills the row from the label rightwards, which covers the text the tree painted, and then writes
// the label piece by piece, switching between the bold and the target font. Groups return early
// and keep what the tree drew.
void CSourceAndTargetView::DrawTreeItem(CDC& dc, const NMTVCUSTOMDRAW& draw)
{
    const int index = TreeConceptIndex(draw.nmcd.lItemlParam);
    if (index < 0)
        return;
    const auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
    const BOOL selected = (draw.nmcd.uItemState & CDIS_SELECTED) != 0;
    const int base = BaseCategory();
    const int level = LevelOf(SemanticLevelOf(index), Document->IsUserSourceConcept(base, index));
    // A level's colour is its text's, but the default settings are the pale
    // cream of the grids' backgrounds, which cannot be read on white: a pale
    // colour fills the row behind black text instead.
    const COLORREF colour = level == 1 ? RGB(0, 0, 0) : LevelColors[level];
    // The weights add up to 1000, so the brightness runs from 0 to 255. Yellow, RGB(255, 255, 0),
    // gives 225 and counts as pale; green, RGB(0, 255, 0), gives 149 and stays a text colour.
    const BOOL pale = (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000 > 200;
    dc.SetTextColor(selected ? kSelectedText : pale ? RGB(0, 0, 0) : colour);
    dc.SetBkMode(TRANSPARENT);
    // The text starts where the tree put the item's own text.
    CRect row(draw.nmcd.rc);
    CRect label;
    if (ConceptTree.GetItemRect(item, &label, TRUE))
        row.left = label.left;
    else
        row.left -= ConceptTree.GetScrollPos(SB_HORZ);
    CFont* old = dc.SelectObject(&TreeBoldFont);
    dc.FillSolidRect(&row, selected ? kSelectedBack : pale ? colour : kItemBack);
    CString text = ConceptTree.GetItemText(item);
    int start = text.Find(u"<TRG>");
    if (start < 0) {
        dc.DrawText(text, &row, kTreeTextFormat);
    } else {
        CRect at(row);
        // Each pass draws the text before a mark, then the stem, and keeps the rest. With "1.
        // <TRG>abc<>  2. <TRG>de<>", start is 3, the stem is "abc" and the next pass begins at "
        // 2. ". Text after the last stem is not drawn; in an uncut label it is only blanks.
        while (start >= 0) {
            const CString before = text.Left(start);
            dc.SelectObject(&TreeBoldFont);
            dc.DrawText(before, &at, kTreeTextFormat);
            // The width must be measured while the font that drew the piece is still selected, or
            // the next piece would start in the wrong place.
            at.left += dc.GetTextExtent(before).cx;
            int end = text.Find(u"<>", start + 5);
            if (end < 0)
                end = text.GetLength();
            const CString stem = text.Mid(start + 5, end - start - 5);
            dc.SelectObject(&TreeTargetFont);
            dc.DrawText(stem, &at, kTreeTextFormat);
            at.left += dc.GetTextExtent(stem).cx;
            // When the closing mark was missing, end is already the text's length; the limit keeps
            // Mid within the text and leaves it empty, which ends the loop.
            text = text.Mid(std::min(end + 2, text.GetLength()));
            start = text.Find(u"<TRG>");
        }
    }
    // The member font has to leave the device context before the tree gets it back.
    dc.SelectObject(old);
}

void CSourceAndTargetView::OnSelChangingTree(NMHDR*, LRESULT* pResult)
{
    // Clears a drop highlight that would otherwise stay beside the new selection.
    ConceptTree.SelectDropTarget(nullptr);
    *pResult = 0;
}

// Carries the tree's selection over to the row variables and to the stems grid, as a concept's
// index is also its row number here.
void CSourceAndTargetView::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* tree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    SelectedTreeItem = tree->itemNew.hItem;
    const long data = SelectedTreeItem ? static_cast<long>(ConceptTree.GetItemData(SelectedTreeItem)) : 0;
    // A group whose data has a level part yields some negative number and not always -1, so the
    // code below tests for less than 0.
    if (data > TreeLevelFactor)
        ClickedRow = static_cast<int>(data % TreeLevelFactor - TreeConceptBase);
    else
        ClickedRow = data >= TreeConceptBase ? static_cast<int>(data - TreeConceptBase) : -1;
    // Selecting the concept that is already current clears SelectedConceptRow and leaves the
    // mappings and the stems grid as they are.
    if (SelectedConceptRow == ClickedRow) {
        SelectedConceptRow = -1;
        return;
    }
    if (ClickedRow < 0)
        return;
    SelectedConceptRow = ClickedRow;
    SelectedMappings = GetConceptField(CurrentCategory, ClickedRow, 3);
    const std::vector<int> positions = MappedPositions(SelectedMappings, StemRowCount);
    // Positions count from 1, so a first mapping at 5, which is row 4, passes 3, the row before
    // it. Positions 1 and 2 both pass 0.
    if (!positions.empty())
        StemsGrid.GetRows().SetProp19(2, std::max(0, positions.front() - 2));
}

void CSourceAndTargetView::OnRClickTree(NMHDR*, LRESULT* pResult)
{
    // The shortcut menu that follows must not open under a tip.
    HideAllInformation();
    GetCursorPos(&LastClickPoint);
    *pResult = 0;
}

// Starts a drag that TrackDrag and OnTimer follow and EndDrag undoes. The dragged item is kept in
// SelectedTreeItem, where DropConcept looks for it on release.
void CSourceAndTargetView::OnBeginDragTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* tree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    SelectedTreeItem = tree->itemNew.hItem;
    if (!SelectedTreeItem || TreeConceptIndex(ConceptTree.GetItemData(SelectedTreeItem)) < 0) {
        AfxMessageBox(u"You cannot move group names.", MB_OK);
        return;
    }
    // The caller owns the image list that CreateDragImage returns. It may be null, and the drag
    // then goes on without a picture.
    DragImage.reset(ConceptTree.CreateDragImage(SelectedTreeItem));
    if (DragImage) {
        DragImage->BeginDrag(0, CPoint(0, 0));
        CImageList::DragEnter(&ConceptTree, tree->ptDrag);
    }
    DropTargetItem = nullptr;
    DragPoint = tree->ptDrag;
    ShowCursor(FALSE);
    // With the capture, mouse moves and the button's release reach this view although the pointer
    // is over the tree.
    SetCapture();
    Dragging = TRUE;
}

void CSourceAndTargetView::TrackDrag(CPoint point)
{
    // The point comes in the view's coordinates, while hit tests, the drag image and DragPoint use
    // the tree's.
    MapWindowPoints(&ConceptTree, &point, 1);
    DragPoint = point;
    if (DragImage)
        CImageList::DragMove(point);
    // Off the items the last target stays, so a release there still drops on the item highlighted
    // last.
    if (HTREEITEM item = ConceptTree.HitTest(point)) {
        ConceptTree.SelectDropTarget(item);
        DropTargetItem = item;
    }
    CRect client;
    ConceptTree.GetClientRect(&client);
    const BOOL nearEdge = (point.y >= 0 && point.y <= kScrollBand) ||
                          (point.y >= client.bottom - kScrollBand && point.y < client.bottom);
    // Setting a running timer again would restart its wait, so moves within the band must not do
    // so. The first scroll comes after half a second.
    if (nearEdge && !DragTimerRunning) {
        SetTimer(kDragTimer, 500, nullptr);
        DragTimerRunning = TRUE;
    }
}

void CSourceAndTargetView::OnMouseMove(UINT nFlags, CPoint point)
{
    HideAllInformation();
    if (Dragging)
        TrackDrag(point);
    CFormView::OnMouseMove(nFlags, point);
}

void CSourceAndTargetView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kDragTimer) {
        CFormView::OnTimer(nIDEvent);
        return;
    }
    if (!Dragging) {
        KillTimer(kDragTimer);
        DragTimerRunning = FALSE;
        return;
    }
    // Setting the same timer again replaces the first wait of 500 ms with a tick every 100 ms.
    SetTimer(kDragTimer, 100, nullptr);
    CRect client;
    ConceptTree.GetClientRect(&client);
    const int y = DragPoint.y;
    const HTREEITEM first = ConceptTree.GetFirstVisibleItem();
    if (y >= 0 && y <= kScrollBand) {
        // This goes to the root in one step; if the first visible row does not change, the top was
        // already reached and the timer can stop.
        ConceptTree.EnsureVisible(ConceptTree.GetRootItem());
        if (ConceptTree.GetFirstVisibleItem() == first) {
            KillTimer(kDragTimer);
            DragTimerRunning = FALSE;
            return;
        }
    } else if (y >= client.bottom - kScrollBand && y < client.bottom) {
        // Walking as many rows down as fit in the window ends on the row just below them: with 10
        // visible rows, on the eleventh. At the end of the tree it stays on the last row.
        HTREEITEM below = first;
        for (UINT k = 0; below && k < ConceptTree.GetVisibleCount(); ++k)
            if (HTREEITEM next = ConceptTree.GetNextVisibleItem(below))
                below = next;
        if (below)
            ConceptTree.EnsureVisible(below);
    } else {
        // Outside both bands the timer keeps ticking, so scrolling resumes as soon as the pointer
        // returns to one.
        return;
    }
    ConceptTree.UpdateWindow();
    // The rows have moved under a resting pointer, so the target must be looked up again without a
    // mouse move.
    if (HTREEITEM item = ConceptTree.HitTest(DragPoint)) {
        ConceptTree.SelectDropTarget(item);
        DropTargetItem = item;
    }
}

// Undoes each step of OnBeginDragTree; ShowCursor keeps a count, so its two calls must stay
// paired. DropTargetItem is left for OnLButtonUp to read.
void CSourceAndTargetView::EndDrag()
{
    if (DragImage) {
        CImageList::DragLeave(&ConceptTree);
        CImageList::EndDrag();
    }
    KillTimer(kDragTimer);
    DragTimerRunning = FALSE;
    DragImage.reset();
    ReleaseCapture();
    ShowCursor(TRUE);
    Dragging = FALSE;
}

void CSourceAndTargetView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (Dragging) {
        EndDrag();
        const HTREEITEM target = DropTargetItem;
        // Cleared before the drop, because DropConcept may rebuild the tree and end the handle's
        // life.
        DropTargetItem = nullptr;
        ConceptTree.SelectDropTarget(nullptr);
        if (target)
            DropConcept(target);
    }
    CFormView::OnLButtonUp(nFlags, point);
}

void CSourceAndTargetView::DropConcept(HTREEITEM target)
{
    const HTREEITEM dragged = SelectedTreeItem;
    const int index = dragged ? TreeConceptIndex(ConceptTree.GetItemData(dragged)) : -1;
    const int base = BaseCategory();
    if (index < 0 || base < 1 || base > 8 || index >= Document->SourceConceptParentIDs[base].GetSize())
        return;
    // Under itself or its own sub-concept the concept would hang from nothing
    // that reaches the root and leave the tree.
    for (HTREEITEM up = target; up; up = ConceptTree.GetParentItem(up))
        if (up == dragged) {
            AfxMessageBox(u"A concept cannot be moved under itself or under one of its own sub-concepts.", MB_OK);
            return;
        }
    // The new parent is a concept's key, a group's number in decimal, such as "12", or, for a
    // remainder of 0, the empty string that places a concept directly under the root.
    const long rest = static_cast<long>(ConceptTree.GetItemData(target) % TreeLevelFactor);
    CString key;
    if (rest >= TreeConceptBase)
        key = ConceptKey(static_cast<int>(rest - TreeConceptBase));
    else if (rest > 0)
        key.Format(u"%ld", rest);
    if (key == Document->SourceConceptParentIDs[base].GetAt(index))
        return;
    // The tree and memory take the move only once the concept's row has it.
    if (!Document->SetSourceConceptField(base, index, 16, key))
        return;
    Document->SourceConceptParentIDs[base].SetAt(index, key);
    // After this neither dragged nor target may be used, since the rebuild has deleted their
    // items.
    BuildConceptTree();
}
