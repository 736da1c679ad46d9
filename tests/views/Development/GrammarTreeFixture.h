#pragma once
// The development view with its grammar tree built, and ways to find and
// open the tree's items as a person would.
#include "tests/views/Development/DevelopmentViewFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>
#include <vector>

namespace grammar_tree {

inline std::vector<CString> ChildTexts(CTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<CString> texts;
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c))
        texts.push_back(tree.GetItemText(c));
    return texts;
}

inline HTREEITEM Child(CTreeCtrl& tree, HTREEITEM parent, const CString& text)
{
    for (HTREEITEM c = tree.GetChildItem(parent); c; c = tree.GetNextSiblingItem(c))
        if (tree.GetItemText(c) == text)
            return c;
    return nullptr;
}

inline int ChildCount(CTreeCtrl& tree, HTREEITEM parent)
{
    return static_cast<int>(ChildTexts(tree, parent).size());
}

// Opens an item as a click on its button would.
inline void ExpandItem(CSystemDevelopmentView& view, HTREEITEM item)
{
    view.m_grammarTree.Expand(item, TVE_EXPAND);
    NMTREEVIEW nm;
    nm.hdr.code = TVN_ITEMEXPANDED;
    nm.hdr.idFrom = IDC_DV_GRAMMAR_TREE;
    nm.action = TVE_EXPAND;
    nm.itemNew.hItem = item;
    LRESULT result = 1;
    view.OnItemexpandedGrammarTree(&nm.hdr, &result);
    EXPECT_EQ(result, 0);
}

// Clicks an item with the mouse, once or twice, as a person does: the first
// click selects it (or re-applies it when it is selected already), the
// second opens it.
inline void ClickItemTimes(CTreeCtrl& tree, HTREEITEM item, bool twice)
{
    ASSERT_NE(item, nullptr);
    tree.EnsureVisible(item);
    CRect r;
    ASSERT_TRUE(tree.GetItemRect(item, &r, TRUE));
    auto* rows = qobject_cast<QTreeWidget*>(tree.GetWidget())->viewport();
    const QPoint at = rows->mapFrom(tree.GetWidget(), QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    auto mouse = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(rows->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(rows, &e);
    };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice)
        return;
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::NoButton);
}

inline void ClickItem(CTreeCtrl& tree, HTREEITEM item) { ClickItemTimes(tree, item, false); }
inline void DoubleClickItem(CTreeCtrl& tree, HTREEITEM item) { ClickItemTimes(tree, item, true); }

}  // namespace grammar_tree
using namespace grammar_tree;

class GrammarTreeTest : public DevelopmentViewTest {
protected:
    CSystemDevelopmentView* OpenTree()
    {
        CSystemDevelopmentView* view = Open();
        if (view)
            view->BuildGrammarTree();
        return view;
    }
    CTreeCtrl& Tree() { return View()->m_grammarTree; }
    HTREEITEM Transfer() { return Tree().GetRootItem(); }
    HTREEITEM Synthesis() { return Tree().GetNextSiblingItem(Tree().GetRootItem()); }
    // Opens an item as a click on its button would.
    void Expand(HTREEITEM item) { ExpandItem(*View(), item); }
    void DoubleClick(HTREEITEM item) { DoubleClickItem(Tree(), item); }
    // A right-click acts on the selected item, so the item is selected first.
    void RightClick(HTREEITEM item)
    {
        Tree().SelectItem(item);
        NMHDR hdr;
        hdr.code = NM_RCLICK;
        hdr.idFrom = IDC_DV_GRAMMAR_TREE;
        LRESULT result = 1;
        View()->OnRclickGrammarTree(&hdr, &result);
        EXPECT_EQ(result, 0);
    }
    // The clitic groups of noun phrases, opened.
    HTREEITEM OpenCliticNounPhrases()
    {
        HTREEITEM clitics = Child(Tree(), Synthesis(), u"Clitic Rules");
        Expand(clitics);
        HTREEITEM nounPhrases = Child(Tree(), clitics, u"Noun Phrases");
        Expand(nounPhrases);
        return nounPhrases;
    }
    // Appends a clitic rule to a group of noun phrases in the project.
    void AddCliticRule(const CString& group, const CString& name)
    {
        m_doc->WriteCliticRule(-1, 101, group, name, 2, u"'s", u"Possessive", u",,,G", u"", u"", u"", TRUE, TRUE,
                               u"", u"", TRUE);
    }
};
