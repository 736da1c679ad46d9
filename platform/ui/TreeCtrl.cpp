#include "platform/ui/TreeCtrl.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/GdiData.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

constexpr int kTreeDataRole = Qt::UserRole;

class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setUniformRowHeights(true);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
            if (deleting)
                return;
            NMTREEVIEW nm;
            nm.hdr.code = TVN_SELCHANGED;
            nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
            nm.itemNew.lParam = now ? static_cast<LPARAM>(now->data(0, kTreeDataRole).toLongLong()) : 0;
            nm.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
            nm.itemOld.lParam = before ? static_cast<LPARAM>(before->data(0, kTreeDataRole).toLongLong()) : 0;
            AfxNotifyParent(AfxHandle(this), nm.hdr);
        });
    }
    ~TreeWidget() override { disconnect(this); }

    bool deleting = false;
    int itemHeight = 0;

    QTreeWidgetItem* ItemOf(HTREEITEM h) const
    {
        auto* it = reinterpret_cast<QTreeWidgetItem*>(h);
        return it && it->treeWidget() == this ? it : nullptr;
    }
};

// Rows of the height the program asks for.
class TreeDelegate : public QStyledItemDelegate {
public:
    TreeDelegate(TreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        if (m_tree->itemHeight > 0)
            s.setHeight(m_tree->itemHeight);
        return s;
    }

private:
    TreeWidget* m_tree;
};

QWidget* MakeTreeWidget(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* t = new TreeWidget(parent);
    t->setItemDelegate(new TreeDelegate(t));
    t->setRootIsDecorated((c.style & TVS_LINESATROOT) != 0);
    if (c.exStyle & WS_EX_CLIENTEDGE || c.style & WS_BORDER)
        t->setFrameShape(QFrame::StyledPanel);
    return t;
}

TreeWidget* TreeOf(const CWnd* w) { return dynamic_cast<TreeWidget*>(w->GetWidget()); }

[[maybe_unused]] const bool g_treeRegistered = [] {
    AfxRegisterControlFactory(CtlClass::TreeView, &MakeTreeWidget);
    AfxRegisterWrapperFactory(CtlClass::TreeView, []() -> CWnd* { return new CTreeCtrl; });
    return true;
}();

}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::TreeView, nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* pInsert)
{
    TreeWidget* t = TreeOf(this);
    if (!t || !pInsert)
        return nullptr;
    QTreeWidgetItem* parent = nullptr;
    if (pInsert->hParent && pInsert->hParent != TVI_ROOT) {
        parent = t->ItemOf(pInsert->hParent);
        if (!parent)
            return nullptr;
    }
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    int at = count;
    if (pInsert->hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (pInsert->hInsertAfter && pInsert->hInsertAfter != TVI_LAST && pInsert->hInsertAfter != TVI_ROOT) {
        if (QTreeWidgetItem* after = t->ItemOf(pInsert->hInsertAfter); after && after->parent() == parent)
            at = (parent ? parent->indexOfChild(after) : t->indexOfTopLevelItem(after)) + 1;
    }
    auto* it = new QTreeWidgetItem;
    const TVITEM& item = pInsert->item;
    if ((item.mask & TVIF_TEXT) && item.pszText)
        it->setText(0, ToQString(CString(item.pszText)));
    it->setData(0, kTreeDataRole, QVariant::fromValue<qlonglong>((item.mask & TVIF_PARAM) ? item.lParam : 0));
    if (parent)
        parent->insertChild(at, it);
    else
        t->insertTopLevelItem(at, it);
    if ((item.mask & TVIF_STATE) && (item.stateMask & TVIS_EXPANDED) && (item.state & TVIS_EXPANDED))
        it->setExpanded(true);
    if ((item.mask & TVIF_STATE) && (item.stateMask & TVIS_BOLD) && (item.state & TVIS_BOLD)) {
        QFont f = it->font(0);
        f.setBold(true);
        it->setFont(0, f);
    }
    return reinterpret_cast<HTREEITEM>(it);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT ins;
    ins.hParent = hParent;
    ins.hInsertAfter = hInsertAfter;
    ins.item.mask = TVIF_TEXT;
    ins.item.pszText = const_cast<LPTSTR>(lpszItem);
    return InsertItem(&ins);
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return FALSE;
    t->deleting = true;
    t->clear();
    t->deleting = false;
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return 0;
    UINT n = 0;
    for (QTreeWidgetItemIterator it(t); *it; ++it)
        ++n;
    return n;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    return it ? FromQString(it->text(0)) : CString();
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    return it ? static_cast<DWORD_PTR>(it->data(0, kTreeDataRole).toLongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return FALSE;
    it->setData(0, kTreeDataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(dwData)));
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return 0;
    UINT state = 0;
    if (it->isExpanded())
        state |= TVIS_EXPANDED;
    if (it->isSelected() || t->currentItem() == it)
        state |= TVIS_SELECTED;
    if (it->font(0).bold())
        state |= TVIS_BOLD;
    return state & nStateMask;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return FALSE;
    if (nCode == TVE_EXPAND)
        it->setExpanded(true);
    else if (nCode == TVE_COLLAPSE)
        it->setExpanded(false);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    TreeWidget* t = TreeOf(this);
    return t && t->topLevelItemCount() > 0 ? reinterpret_cast<HTREEITEM>(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    return it && it->childCount() > 0 ? reinterpret_cast<HTREEITEM>(it->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return nullptr;
    QTreeWidgetItem* parent = it->parent();
    const int at = parent ? parent->indexOfChild(it) : t->indexOfTopLevelItem(it);
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    if (at + 1 >= count)
        return nullptr;
    return reinterpret_cast<HTREEITEM>(parent ? parent->child(at + 1) : t->topLevelItem(at + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    return it ? reinterpret_cast<HTREEITEM>(it->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeWidget* t = TreeOf(this);
    return t ? reinterpret_cast<HTREEITEM>(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return FALSE;
    QTreeWidgetItem* it = t->ItemOf(hItem);
    if (hItem && !it)
        return FALSE;
    t->setCurrentItem(it);
    return TRUE;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it || !lpRect)
        return FALSE;
    QRect r = t->visualItemRect(it);
    if (!bTextOnly)
        r.setLeft(0);
    r.translate(t->viewport()->pos());
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight)
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return -1;
    const SHORT before = GetItemHeight();
    t->itemHeight = cyHeight;
    t->doItemsLayout();
    return before;
}

SHORT CTreeCtrl::GetItemHeight() const
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return -1;
    if (t->itemHeight > 0)
        return static_cast<SHORT>(t->itemHeight);
    return static_cast<SHORT>(t->fontMetrics().height() + 2);
}

void CTreeCtrl::SetItemColors(HTREEITEM hItem, COLORREF text, COLORREF background)
{
    TreeWidget* t = TreeOf(this);
    if (QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr) {
        it->setForeground(0, AfxQtColor(text));
        it->setBackground(0, AfxQtColor(background));
    }
}

// ---- Operations not yet implemented: they answer as an empty tree would. ----
BOOL CTreeCtrl::SetItemText(HTREEITEM, LPCTSTR) { return FALSE; }
BOOL CTreeCtrl::SetItemState(HTREEITEM, UINT, UINT) { return FALSE; }
BOOL CTreeCtrl::GetItem(TVITEM*) const { return FALSE; }
BOOL CTreeCtrl::DeleteItem(HTREEITEM) { return FALSE; }
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM) const { return FALSE; }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM) const { return nullptr; }
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM, UINT) const { return nullptr; }
BOOL CTreeCtrl::Select(HTREEITEM, UINT) { return FALSE; }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return nullptr; }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM) const { return nullptr; }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM) const { return nullptr; }
UINT CTreeCtrl::GetVisibleCount() const { return 0; }
BOOL CTreeCtrl::EnsureVisible(HTREEITEM) { return FALSE; }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM) { return FALSE; }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM) { return FALSE; }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return nullptr; }
HTREEITEM CTreeCtrl::HitTest(CPoint, UINT* pFlags) const
{
    if (pFlags)
        *pFlags = TVHT_NOWHERE;
    return nullptr;
}
CImageList* CTreeCtrl::CreateDragImage(HTREEITEM) { return nullptr; }
CImageList* CTreeCtrl::SetImageList(CImageList*, int) { return nullptr; }
BOOL CTreeCtrl::SetItemImage(HTREEITEM, int, int) { return FALSE; }
