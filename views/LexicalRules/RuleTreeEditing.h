#pragma once
// What the rule trees of the Lexical Rules dialog, the development view and
// the Proposition Analysis view do alike while their rules are edited: the
// renumbering of a group's items and the scroll of a tree while an item is
// dragged near its edges.
#include "platform/ui.h"
#include "views/LexicalRules/RuleTreeItemData.h"

// Adds delta to the number and data of `count` rule items of a group from
// `first` on (count -1: every following rule item); stops at the first item
// that is no rule.
inline void RenumberRuleTreeItems(CTreeCtrl& tree, HTREEITEM first, int count, int delta)
{
    for (HTREEITEM item = first; item && count != 0; item = tree.GetNextSiblingItem(item), --count) {
        const DWORD_PTR data = tree.GetItemData(item);
        const int rule = GrammarTreeItemData::Rule(data);
        if (rule == 0)
            break;
        tree.SetItemData(item, static_cast<DWORD_PTR>(static_cast<long long>(data) + delta));
        const CString text = tree.GetItemText(item);
        const int dot = text.Find(u'.');
        CString number;
        number.Format(u"%d", rule + delta);
        tree.SetItemText(item, number + (dot >= 0 ? text.Mid(dot) : CString(u". ") + text));
    }
}

// One step of a dragging tree's scroll with the cursor at `cursor` (screen):
// within 15 pixels of the top the item above the first shown is made
// visible, within 15 pixels of the bottom the item one line below the last
// shown.
enum class TreeDragScroll {
    Scrolled,
    AtTop,    // in the top zone, and the tree cannot scroll further up
    Outside,  // in neither zone
};
inline TreeDragScroll ScrollTreeWhileDragging(CTreeCtrl& tree, CPoint cursor)
{
    CRect r;
    tree.GetWindowRect(&r);
    const int y = cursor.y - r.top;
    const int h = r.Height();
    const HTREEITEM first = tree.GetFirstVisibleItem();
    if (y >= 0 && y <= 15) {
        if (const HTREEITEM above = first ? tree.GetPrevVisibleItem(first) : nullptr)
            tree.EnsureVisible(above);
        return tree.GetFirstVisibleItem() == first ? TreeDragScroll::AtTop : TreeDragScroll::Scrolled;
    }
    if (y < h - 15 || y >= h)
        return TreeDragScroll::Outside;
    HTREEITEM item = first;
    for (UINT i = 0, n = tree.GetVisibleCount(); i < n && item; ++i) {
        const HTREEITEM next = tree.GetNextVisibleItem(item);
        if (!next)
            break;
        item = next;
    }
    if (item)
        tree.EnsureVisible(item);
    return TreeDragScroll::Scrolled;
}

// A dragging tree's scroll timer: armed again at 400 ms, killed when the
// tree cannot scroll further up. TRUE when the tree scrolled.
inline BOOL ScrollDraggedTreeOnTimer(CWnd& owner, UINT_PTR timer, CTreeCtrl& tree, CPoint cursor)
{
    owner.SetTimer(timer, 400);
    const TreeDragScroll scroll = ScrollTreeWhileDragging(tree, cursor);
    if (scroll == TreeDragScroll::AtTop)
        owner.KillTimer(timer);
    return scroll == TreeDragScroll::Scrolled;
}
