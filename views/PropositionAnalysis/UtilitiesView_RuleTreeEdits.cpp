// Editing the rule tree in place: rules and groups dragged to a new place,
// Ctrl copying the selected rule, Delete removing the selected rule or group
// and a right click renaming the selected group. The rule store is written
// first; the tree follows only what was written.
#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "views/LexicalRules/RuleTreeEditing.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr UINT_PTR kScrollTimer = 1;
// Held down, a key repeats: only its first press counts as a command.
constexpr UINT kKeyRepeat = 0x4000;

// RDW_UPDATENOW makes the tree paint before the call returns, so during a drag the rows are up to
// date before the drag picture is moved over them. A tree without a window is passed over.
void RepaintTree(CTreeCtrl& tree)
{
    if (tree.GetSafeHwnd())
        tree.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

// Unpacks the item data into the four selection fields that the drop, copy, delete and rename
// commands read later. A category is read for type 20 alone; an item of type 2, for instance, gets
// category 1 whatever its data holds. Group 0 or rule 0 means that the item stands above that
// level, so a group's own line has a group number and rule 0. The item must not be null.
void CUtilitiesView::TakeRuleTreeItem(HTREEITEM item)
{
    SelectedTreeItem = item;
    const DWORD_PTR d = RuleTree.GetItemData(item);
    SelectedRuleType = GrammarTreeItemData::RuleType(d);
    SelectedRuleCategory = SelectedRuleType == 20 ? GrammarTreeItemData::Category(d) : 1;
    SelectedRuleGroup = GrammarTreeItemData::Group(d);
    SelectedRule = GrammarTreeItemData::Rule(d);
}

CString CUtilitiesView::SelectedRuleGroupName()
{
    return Document->GetRuleGroupName(SelectedRuleType, SelectedRuleCategory, SelectedRuleGroup, FALSE);
}

// ---- Dragging ---------------------------------------------------------

void CUtilitiesView::OnBegindragRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    if (!item || !Document)
        return;
    // What is moved is the item under the mouse, not the one selected last.
    TakeRuleTreeItem(item);
    // The tree hands over a new image list that the caller must free, so DragImage takes it and
    // OnLButtonUp lets it go. It can be null, and then the drag goes on without a picture.
    DragImage.reset(RuleTree.CreateDragImage(item));
    if (DragImage)
        DragImage->BeginDrag(0, CPoint(0, 0));
    // A target of an earlier drag is none of this one.
    DropTarget = nullptr;
    // ShowCursor counts its calls, so this one must be matched by exactly one ShowCursor(TRUE),
    // which OnLButtonUp makes when it ends the drag.
    ShowCursor(FALSE);
    // With the capture, mouse moves and the release of the button come to the view even when the
    // pointer is over the tree or another control; OnLButtonUp depends on that to end the drag.
    SetCapture();
    Dragging = TRUE;
}

// Takes the point in the view's client coordinates, so the tree's rectangle is brought into the
// same coordinates before the two are compared.
void CUtilitiesView::DragOverRuleTree(CPoint point)
{
    CRect tree;
    RuleTree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    RepaintTree(RuleTree);
    if (point.x <= tree.left || point.x >= tree.right || point.y <= tree.top || point.y >= tree.bottom)
        return;
    const CPoint local(point.x - tree.left, point.y - tree.top);
    CImageList::DragEnter(&RuleTree, CPoint(local.x - 20, local.y));
    if (const HTREEITEM item = RuleTree.HitTest(local)) {
        RuleTree.SelectDropTarget(item);
        // Remembered here because OnLButtonUp makes no hit test of its own; it drops on the item
        // stored last.
        DropTarget = item;
        CImageList::DragMove(CPoint(local.x - 20, local.y));
    }
    // Near the upper or lower edge the timer is started to scroll the tree. With the height of 170
    // that ArrangeControls gives, h is 145, so the zones are 0 to 15 and 130 to 144. Setting the
    // same timer again restarts its 500 milliseconds and adds no second timer.
    const int h = tree.Height() - 25;
    if ((local.y >= 0 && local.y <= 15) || (local.y >= h - 15 && local.y < h))
        SetTimer(kScrollTimer, 500);
}

// Scrolls while the mouse rests near an edge, when no mouse move arrives to do it. A tick that
// comes after the drag has ended stops the timer.
void CUtilitiesView::OnTimer(UINT_PTR)
{
    if (!Dragging) {
        KillTimer(kScrollTimer);
        return;
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    if (!ScrollDraggedTreeOnTimer(*this, kScrollTimer, RuleTree, cursor))
        return;
    RepaintTree(RuleTree);
    CPoint client = cursor;
    RuleTree.ScreenToClient(&client);
    CImageList::DragMove(CPoint(client.x, client.y - 10));
    // After scrolling, another item lies under the unmoved mouse, so the target is looked up
    // again; otherwise the drop would go to the item that was there before.
    if (const HTREEITEM item = RuleTree.HitTest(client)) {
        RuleTree.SelectDropTarget(item);
        DropTarget = item;
        CImageList::DragMove(CPoint(client.x, client.y - 10));
    }
}

void CUtilitiesView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (Dragging) {
        CImageList::EndDrag();
        ReleaseCapture();
        ShowCursor(TRUE);
        Dragging = FALSE;
        DragImage.reset();
        KillTimer(kScrollTimer);
        // The target is copied and the member cleared before the drop is carried out, because the
        // drop can refill the tree and make its item handles invalid.
        const HTREEITEM target = DropTarget;
        DropTarget = nullptr;
        if (RuleTree.GetSafeHwnd())
            RuleTree.SelectDropTarget(nullptr);
        // A refused drop returns here and so keeps the selection fields. After an accepted drop
        // they are put out of use below.
        if (target && Document && !DropRuleTreeItem(target))
            return;
    }
    UpdateData(FALSE);
    // The key and right click handlers ask for a type above 0, so -1 turns their commands off
    // until an item is taken again. This runs for a plain click that reaches the view too, not
    // just after a drag.
    SelectedRuleType = -1;
    CFormView::OnLButtonUp(nFlags, point);
}

// Checks the drop against the dragged item held in the selection fields, then lets the store move
// it. FALSE means refused with a message. TRUE means the drop passed the checks, even if the store
// moved nothing; the tree is filled again only when the store answers 1.
BOOL CUtilitiesView::DropRuleTreeItem(HTREEITEM target)
{
    RepaintTree(RuleTree);
    const DWORD_PTR data = RuleTree.GetItemData(target);
    const int type = GrammarTreeItemData::RuleType(data);
    const int group = GrammarTreeItemData::Group(data);
    const int rule = GrammarTreeItemData::Rule(data);
    if (type != SelectedRuleType) {
        AfxMessageBox(u"You cannot move a rule from one type to another type.");
        return FALSE;
    }
    if (SelectedRuleGroup == 0) {
        AfxMessageBox(u"Please select a group to move.");
        return FALSE;
    }
    if (SelectedRule >= 1 && group == 0) {
        AfxMessageBox(u"You cannot move a rule to a Type of rule.  Rules may be moved to other groups or within the "
                      u"same group.");
        return FALSE;
    }
    CQM1Doc& d = *Document;
    // The move takes group numbers one above those in the tree items: a rule dragged from group 2
    // to group 4 is passed as 3 and 5. The rule numbers go in unchanged.
    if (d.MoveRuleToGroup(SelectedRuleType, SelectedRuleCategory, SelectedRuleGroup + 1, SelectedRule, group + 1,
                          rule, FALSE) == 1) {
        d.ShowWaitCursor();
        FillRuleTree();
        d.ShowArrowCursor();
    }
    return TRUE;
}

// ---- Keys and the right click -------------------------------------------

void CUtilitiesView::OnKeydownRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    const auto* key = reinterpret_cast<NMTVKEYDOWN*>(pNMHDR);
    // The commands act on the selected item only; after a drop or a removal
    // nothing is selected until the person selects again.
    if (!Document || (key->flags & kKeyRepeat) || !SelectedTreeItem || SelectedRuleType <= 0)
        return;
    // The order of the tests matters: a selected rule has a group number too, so Delete must be
    // tried on the rule first, or it would offer to remove the whole group.
    if (key->wVKey == VK_CONTROL && SelectedRule >= 1)
        CopySelectedRule();
    else if (key->wVKey == VK_DELETE && SelectedRule >= 1)
        DeleteSelectedRule();
    else if (key->wVKey == VK_DELETE && SelectedRuleGroup >= 1)
        DeleteSelectedGroup();
}

void CUtilitiesView::OnRclickRuleTree(NMHDR*, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    if (Document && SelectedTreeItem && SelectedRuleType > 0 && SelectedRuleGroup >= 1 && SelectedRule == 0)
        RenameSelectedGroup();
}

void CUtilitiesView::CopySelectedRule()
{
    CQM1Doc& d = *Document;
    // The selection is copied into locals first, so the numbers used after the message boxes are
    // those the person was asked about.
    const int type = SelectedRuleType, category = SelectedRuleCategory, g = SelectedRuleGroup, r = SelectedRule;
    const CString groupName = SelectedRuleGroupName();
    const CString stored = d.GetRuleName(type, category, groupName, r, FALSE, CString());
    const CString name = type == 2 || type == 17 || type == 20 ? CutRuleName(stored) : EndRuleName(stored);
    CString question;
    question.Format(u"Do you want to make a copy of this rule: %s", name.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    const int n = d.CountRulesInGroup(type, category, groupName, FALSE, CString());
    if (n >= CQM1Doc::MaxRulesInGroup) {
        AfxMessageBox(u"This group already has the maximum number of rules.  Please move some of the rules from "
                      u"this group to another group, or start a new group.");
        return;
    }
    CQM1Doc::RuleCopyRequest copy;
    copy.ruleType = type;
    copy.category = category;
    // Source and destination are the same group, so the copy stands directly below its original:
    // copying rule 3 asks for place 4.
    copy.sourceGroup = copy.destinationGroup = groupName;
    copy.rule = r;
    copy.sourceTargetSide = copy.destinationTargetSide = FALSE;
    copy.destinationGroupNumber = g;
    // The store reads a rule's name and its fonts joined by "^".
    const int fonts = stored.ReverseFind(u'^');
    copy.rulesName = u"Copy of: " + (fonts >= 0 ? stored.Left(fonts) : stored);
    copy.keepNameFonts = TRUE;
    copy.keepReferences = TRUE;
    copy.placeAt = r + 1;
    // The store answers with the place it used; anything but r + 1 leaves the tree as it was.
    if (d.CopyRuleRow(copy) != r + 1)
        return;
    const BOOL on = d.GetRuleStatus(type, category, groupName, r, FALSE) != 0;
    // The line is built with the original's number, then everything before its first period is
    // replaced: copying rule 3 turns "3." at the front into "4.".
    const CString shown = RuleItemText(type, category, groupName, r, u"  Copy of: " + name, on);
    CString number;
    number.Format(u"%d", r + 1);
    const HTREEITEM parent = RuleTree.GetParentItem(SelectedTreeItem);
    const HTREEITEM added =
        RuleTree.InsertItem((number + shown.Mid(shown.Find(u'.'))).Left(999), parent ? parent : TVI_ROOT,
                            SelectedTreeItem);
    // Adding 1 to the original's data gives the next rule number and leaves type, category and
    // group alone. This relies on the rule number standing in the lowest bits.
    RuleTree.SetItemData(added, RuleTree.GetItemData(SelectedTreeItem) + 1);
    // n was counted before the copy, so n - r is the number of rules that stood below the
    // original. With 5 rules and rule 2 copied, 3 items move up by one number.
    RenumberRuleTreeItems(RuleTree, RuleTree.GetNextSiblingItem(added), n - r, 1);
    RepaintTree(RuleTree);
}

void CUtilitiesView::DeleteSelectedRule()
{
    CQM1Doc& d = *Document;
    const int type = SelectedRuleType, category = SelectedRuleCategory;
    const CString groupName = SelectedRuleGroupName();
    const CString stored = d.GetRuleName(type, category, groupName, SelectedRule, FALSE, CString());
    CString question;
    question.Format(u"Are you sure you want to delete this rule: %s",
                    (type == 2 ? CutRuleName(stored) : EndRuleName(stored)).GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    const int before = d.CountRulesInGroup(type, category, groupName, FALSE, CString());
    d.DeleteRule(type, category, groupName, SelectedRule, FALSE);
    // The store has said why when it could not delete: the tree stays.
    if (d.CountRulesInGroup(type, category, groupName, FALSE, CString()) != before - 1)
        return;
    // The following items are renumbered while the selected one still exists, since it is the way
    // to find its next sibling.
    RenumberRuleTreeItems(RuleTree, RuleTree.GetNextSiblingItem(SelectedTreeItem), -1, -1);
    const HTREEITEM gone = SelectedTreeItem;
    // Cleared before the removal because DeleteItem can send TVN_SELCHANGED while it runs;
    // clearing afterwards could wipe out what that handler had stored.
    SelectedTreeItem = nullptr;
    RuleTree.DeleteItem(gone);
}

void CUtilitiesView::DeleteSelectedGroup()
{
    CQM1Doc& d = *Document;
    const CString groupName = SelectedRuleGroupName();
    CString question;
    question.Format(u"Are you sure you want to delete this Group and all of its rules: %s", groupName.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    if (d.DeleteRuleGroupAndRules(SelectedRuleType, SelectedRuleCategory, groupName, FALSE))
        FillRuleTree();
}

void CUtilitiesView::RenameSelectedGroup()
{
    CQM1Doc& d = *Document;
    const int type = SelectedRuleType, category = SelectedRuleCategory;
    const CString oldName = SelectedRuleGroupName();
    CNewWordDlg prompt(this);
    prompt.Mode = 8;
    prompt.FontName = u"Arial";
    prompt.Text = oldName;
    prompt.Document = &d;
    if (prompt.DoModal() != IDOK)
        return;
    const CString newName = prompt.Text;
    if (newName.IsEmpty() || newName == oldName)
        return;
    // Group numbers run from 1 to the count. The comparison is exact, so names that differ only in
    // case count as different.
    for (int i = 1, n = d.GetRuleGroupCount(type, category, FALSE); i <= n; ++i) {
        if (d.GetRuleGroupName(type, category, i, FALSE) == newName) {
            CString refusal;
            refusal.Format(u"There is already a group named '%s' for this type of rule.", newName.GetString());
            AfxMessageBox(refusal);
            return;
        }
    }
    if (d.RenameRuleGroup(type, category, oldName, newName, FALSE))
        RuleTree.SetItemText(SelectedTreeItem, newName.Left(999));
}
