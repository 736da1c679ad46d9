// Reordering by dragging a tree item onto another: a rule within its group
// or into another group of its family, a group among the groups. The dialog
// checks what may go where; the document moves the rows; the tree is built
// again from the database.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"

namespace {

void RepaintNow(CWnd& w)
{
    if (w.GetSafeHwnd())
        w.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
}

}  // namespace

void CLexicalRulesDlg::OnBegindragRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_hSelectedItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    // Another project's rules are shown, never reordered.
    if (m_nMode == 5 || m_nMode == 7) {
        AfxMessageBox(u"You cannot reorder items in another language's grammar.");
        return;
    }
    if (!m_hSelectedItem)
        return;
    m_hDropItem = nullptr;
    m_bDragging = TRUE;
    RepaintNow(m_RuleTree);
    m_pDragImageList.reset(m_RuleTree.CreateDragImage(m_hSelectedItem));
    if (m_pDragImageList)
        m_pDragImageList->BeginDrag(0, CPoint(0, 0));
    ShowCursor(FALSE);
    SetCapture();
}

void CLexicalRulesDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging && m_RuleTree.GetSafeHwnd()) {
        RepaintNow(m_RuleTree);
        // The item under the cursor, in the tree's own coordinates.
        CPoint inTree = point;
        ClientToScreen(&inTree);
        m_RuleTree.ScreenToClient(&inTree);
        const CPoint image(inTree.x - 20, inTree.y - 30);
        CImageList::DragEnter(&m_RuleTree, image);
        if (const HTREEITEM item = m_RuleTree.HitTest(inTree)) {
            m_RuleTree.SelectDropTarget(item);
            m_hDropItem = item;
            CImageList::DragMove(image);
        }
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CLexicalRulesDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        CImageList::EndDrag();
        ReleaseCapture();
        ShowCursor(TRUE);
        m_bDragging = FALSE;
        m_pDragImageList.reset();
        if (m_hDropItem) {
            const HTREEITEM target = m_hDropItem;
            m_hDropItem = nullptr;
            m_RuleTree.SelectDropTarget(nullptr);
            RepaintNow(m_RuleTree);
            if (m_hSelectedItem)
                DropItem(m_RuleTree.GetItemData(m_hSelectedItem), m_RuleTree.GetItemData(target));
            // A rebuild deletes every item: the dragged one's handle is
            // kept only while it still stands in the tree.
            m_hSelectedItem = LiveItem(m_hSelectedItem);
        }
    }
    CDialog::OnLButtonUp(nFlags, point);
}

BOOL CLexicalRulesDlg::IsDropGroupFull(int ruleType, int category, int sourceGroup, int sourceRule, int targetGroup,
    BOOL projectSide)
{
    // Only a rule that leaves its group adds one to another.
    if (sourceRule == 0 || targetGroup == sourceGroup)
        return FALSE;
    const CString name = m_pDoc->GetRuleGroupName(ruleType, category, targetGroup, projectSide);
    if (name.IsEmpty() || m_pDoc->CountRulesInGroup(ruleType, category, name, projectSide, CString()) <
                              kMaxRulesInGroup)
        return FALSE;
    AfxMessageBox(kFullGroupMessage);
    return TRUE;
}

void CLexicalRulesDlg::DropItem(DWORD_PTR source, DWORD_PTR target)
{
    if (!m_pDoc)
        return;
    const BOOL formTree = m_nMode == 1 || m_nMode == 3;
    const int sourceGroup = formTree ? FormTreeItemData::Group(source) : GrammarTreeItemData::Group(source);
    const int sourceRule = formTree ? FormTreeItemData::Rule(source) : GrammarTreeItemData::Rule(source);
    const int targetGroup = formTree ? FormTreeItemData::Group(target) : GrammarTreeItemData::Group(target);
    const int targetRule = formTree ? FormTreeItemData::Rule(target) : GrammarTreeItemData::Rule(target);
    if (sourceGroup == 0) {
        AfxMessageBox(u"You can't move a synactic category.");
        return;
    }
    switch (m_nMode) {
    case 1:
        if (IsDropGroupFull(0, m_nCategory, sourceGroup, sourceRule, targetGroup, TRUE))
            return;
        if (m_pDoc->MoveRuleToGroup(0, m_nCategory, sourceGroup + 1, sourceRule, targetGroup + 1, targetRule, TRUE)) {
            BuildLexicalFormTree();
            m_bLexiconChanged = TRUE;
            if (sourceRule == 0)
                m_bFormNamesChanged = TRUE;
        }
        return;
    case 3:
        if (IsDropGroupFull(10, m_nCategory, sourceGroup, sourceRule, targetGroup, TRUE))
            return;
        if (m_pDoc->MoveRuleToGroup(10, m_nCategory, sourceGroup + 1, sourceRule, targetGroup + 1, targetRule, TRUE)) {
            BuildTransferRulesTree();
            m_bLexiconChanged = TRUE;
        }
        return;
    case 2: {
        // The dragged item's own category, not the selection's: a drag does
        // not select.
        const int category = SourceTreeItemData::Category(source);
        if (SourceTreeItemData::Category(target) != category) {
            AfxMessageBox(u"You cannot move a rule to a different syntactic category.");
            return;
        }
        if (targetGroup == 0) {
            AfxMessageBox(u"You cannot move a rule to a syntactic category.");
            return;
        }
        if (IsDropGroupFull(3, category, sourceGroup, sourceRule, targetGroup, FALSE))
            return;
        if (m_pDoc->MoveRuleToGroup(3, category, sourceGroup + 1, sourceRule, targetGroup + 1, targetRule, FALSE))
            BuildSourceTransferRulesTree();
        return;
    }
    case 4:
    case 6: {
        // Type and category of the dragged item itself: the selection may
        // be another item, and the move must stay within the dragged rule's
        // own table.
        const int ruleType = GrammarTreeItemData::RuleType(source);
        const int category = GrammarTreeItemData::Category(source);
        if (GrammarTreeItemData::RuleType(target) != ruleType) {
            AfxMessageBox(u"You can't move a rule from one type to another type.");
            return;
        }
        if (GrammarTreeItemData::Category(target) != category) {
            AfxMessageBox(u"You can't move a rule from one syntactic category to another syntactic category.");
            return;
        }
        if (targetGroup == 0) {
            AfxMessageBox(u"You cannot move a rule to a syntactic category.");
            return;
        }
        // The families edited in dialogs of their own have no rule rows.
        if (ruleType == 0 || ruleType > 15)
            return;
        if (IsDropGroupFull(ruleType, category, sourceGroup, sourceRule, targetGroup, TRUE))
            return;
        if (m_pDoc->MoveRuleToGroup(ruleType, category, sourceGroup + 1, sourceRule, targetGroup + 1, targetRule,
                                    TRUE)) {
            if (m_nMode == 4)
                BuildVPGenerationTree();
            else
                BuildGrammarTree();
        }
        return;
    }
    default: return;
    }
}
