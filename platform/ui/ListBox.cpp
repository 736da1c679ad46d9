/*
 * Carries out Win32-style list box calls on a QListWidget. The methods first fetch the widget
 * through ListWidgetOf; when it is missing or an index is out of range, the result shows it, as
 * LB_ERR does. The class keeps no state of its own: texts, selection, current item and item data
 * live in the widget, item data under Qt::UserRole. Changes to rows, selection and current item
 * run inside AfxQuietly. The selection mode divides the methods: SetCurSel and SelectString work
 * in single-selection lists, SetSel, GetSelCount and GetSelItems in the others.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/ItemText.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QListWidget>

namespace {

// Null when the window's widget is not a QListWidget, so callers test the result before they use
// it.
QListWidget* ListWidgetOf(const CWnd* w) { return qobject_cast<QListWidget*>(w->GetWidget()); }

bool Many(const QListWidget* l) { return l->selectionMode() != QAbstractItemView::SingleSelection; }

// Covers a null list too, so callers need no test of their own. With 3 items, 0 to 2 pass, -1 and
// 3 fail.
bool Valid(const QListWidget* l, int i) { return l && i >= 0 && i < l->count(); }

// Does not check the index: callers pass one that Valid accepted or that runs below count().
QString TextAt(const QListWidget* l, int i) { return l->item(i)->text(); }

QListWidgetItem* NewItem(const QString& text)
{
    auto* item = new QListWidgetItem(text);
    // Stored as qulonglong, the type SetItemData writes and GetItemData reads back.
    item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(0));
    return item;
}

// The constant exists for its initializer, which registers the factory during static
// initialization.
[[maybe_unused]] const bool g_listBoxRegistered = [] {
    AfxRegisterWrapperFactory(CtlClass::ListBox, []() -> CWnd* { return new CListBox; });
    return true;
}();

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::ListBox, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    QListWidget* l = ListWidgetOf(this);
    if (!l)
        return LB_ERR;
    const QString text = ToQString(lpszItem);
    int at = l->count();
    // Qt's own sorting stays unused: the place is worked out once, here, among the items as they
    // stand. Items put elsewhere by InsertString are not moved back into order.
    if (GetStyle() & LBS_SORT)
        at = AfxSortedInsertPosition(l->count(), [l](int i) { return TextAt(l, i); }, text);
    AfxQuietly(l, [&] { l->insertItem(at, NewItem(text)); });
    return at;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    QListWidget* l = ListWidgetOf(this);
    // An index equal to the count appends: with 3 items, 3 is accepted and 4 refused. Negative
    // values append as well.
    if (!l || nIndex > l->count())
        return LB_ERR;
    const int at = nIndex < 0 ? l->count() : nIndex;
    AfxQuietly(l, [&] { l->insertItem(at, NewItem(ToQString(lpszItem))); });
    return at;
}

int CListBox::DeleteString(UINT nIndex)
{
    QListWidget* l = ListWidgetOf(this);
    // The cast turns a huge unsigned index, such as 0xFFFFFFFF, into -1, which Valid refuses.
    if (!Valid(l, static_cast<int>(nIndex)))
        return LB_ERR;
    AfxQuietly(l, [&] {
        // Qt moves the selection to a neighbour of a deleted item; the
        // original leaves the others as they were.
        const QList<QListWidgetItem*> selected = l->selectedItems();
        // Remembered as pointers, since row numbers shift with the deletion. With rows 1 and 3
        // selected, deleting 1 leaves the old row 3 selected as row 2.
        QListWidgetItem* current = l->currentItem();
        QListWidgetItem* gone = l->item(static_cast<int>(nIndex));
        // takeItem hands ownership over, so the item is deleted here. From now on `gone` is only
        // an address to compare with, never to follow.
        delete l->takeItem(static_cast<int>(nIndex));
        l->clearSelection();
        // NoUpdate moves the current item without selecting it; the loop below restores the
        // selection.
        l->setCurrentItem(current != gone ? current : nullptr, QItemSelectionModel::NoUpdate);
        for (QListWidgetItem* item : selected) {
            if (item != gone)
                item->setSelected(true);
        }
    });
    return l->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* l = ListWidgetOf(this))
        AfxQuietly(l, [&] { l->clear(); });
}

int CListBox::GetCount() const
{
    QListWidget* l = ListWidgetOf(this);
    return l ? l->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    QListWidget* l = ListWidgetOf(this);
    if (!l)
        return LB_ERR;
    // currentRow() is -1 when nothing is current, the same value as LB_ERR.
    if (Many(l))
        return l->currentRow();
    // Asks the selection, not the current row: an item can be current without being selected.
    const QList<QListWidgetItem*> sel = l->selectedItems();
    return sel.isEmpty() ? LB_ERR : l->row(sel.front());
}

int CListBox::SetCurSel(int nSelect)
{
    QListWidget* l = ListWidgetOf(this);
    if (!l || Many(l))
        return LB_ERR;
    AfxQuietly(l, [&] {
        if (Valid(l, nSelect)) {
            l->setCurrentRow(nSelect);
            l->scrollToItem(l->item(nSelect));
        } else {
            // An index out of range, -1 included, clears the selection. The result is then LB_ERR
            // although the clearing was done.
            l->clearSelection();
            l->setCurrentRow(-1);
        }
    });
    return Valid(l, nSelect) ? nSelect : LB_ERR;
}

int CListBox::GetSel(int nIndex) const
{
    QListWidget* l = ListWidgetOf(this);
    if (!Valid(l, nIndex))
        return LB_ERR;
    return l->item(nIndex)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    QListWidget* l = ListWidgetOf(this);
    // -1 stands for every item and would fail Valid, so it is let through first.
    if (!l || !Many(l) || (nIndex != -1 && !Valid(l, nIndex)))
        return LB_ERR;
    AfxQuietly(l, [&] {
        if (nIndex == -1) {
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setSelected(bSelect != FALSE);
        } else {
            l->item(nIndex)->setSelected(bSelect != FALSE);
        }
    });
    return LB_OKAY;
}

int CListBox::GetSelCount() const
{
    QListWidget* l = ListWidgetOf(this);
    if (!l || !Many(l))
        return LB_ERR;
    return static_cast<int>(l->selectedItems().size());
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
    QListWidget* l = ListWidgetOf(this);
    if (!l || !Many(l))
        return LB_ERR;
    int n = 0;
    // Indexes come out in ascending order and stop at the caller's limit: with 1, 4 and 6 selected
    // and nMaxItems 2, it writes 1 and 4 and returns 2.
    for (int i = 0; i < l->count() && n < nMaxItems; ++i) {
        if (l->item(i)->isSelected())
            rgIndex[n++] = i;
    }
    return n;
}

int CListBox::GetCaretIndex() const
{
    QListWidget* l = ListWidgetOf(this);
    // A list without a current item, an empty one included, answers 0.
    return l ? std::max(0, l->currentRow()) : LB_ERR;
}

int CListBox::SetCaretIndex(int nIndex, BOOL)
{
    QListWidget* l = ListWidgetOf(this);
    if (!Valid(l, nIndex))
        return LB_ERR;
    AfxQuietly(l, [&] {
        // NoUpdate moves the focus and leaves the selected items alone. A single-selection list is
        // only scrolled.
        if (Many(l))
            l->setCurrentRow(nIndex, QItemSelectionModel::NoUpdate);
        l->scrollToItem(l->item(nIndex));
    });
    return LB_OKAY;
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    QListWidget* l = ListWidgetOf(this);
    rString = Valid(l, nIndex) ? FromQString(TextAt(l, nIndex)) : CString();
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    QListWidget* l = ListWidgetOf(this);
    if (!Valid(l, nIndex))
        return LB_ERR;
    const QString t = TextAt(l, nIndex);
    // The buffer must hold GetTextLen(nIndex) + 1 UTF-16 units, the last one for the closing zero.
    std::copy_n(reinterpret_cast<const char16_t*>(t.utf16()), t.size(), lpszBuffer);
    lpszBuffer[t.size()] = 0;
    return static_cast<int>(t.size());
}

int CListBox::GetTextLen(int nIndex) const
{
    QListWidget* l = ListWidgetOf(this);
    return Valid(l, nIndex) ? static_cast<int>(TextAt(l, nIndex).size()) : LB_ERR;
}

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    QListWidget* l = ListWidgetOf(this);
    if (!l)
        return LB_ERR;
    return AfxFindItemText(l->count(), [l](int i) { return TextAt(l, i); }, nStartAfter, ToQString(lpszItem), false);
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    QListWidget* l = ListWidgetOf(this);
    if (!l)
        return LB_ERR;
    return AfxFindItemText(l->count(), [l](int i) { return TextAt(l, i); }, nIndexStart, ToQString(lpszFind), true);
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    QListWidget* l = ListWidgetOf(this);
    if (!l || Many(l))
        return LB_ERR;
    // A text that is not found leaves the selection as it was and gives FindString's negative
    // result back.
    const int i = FindString(nStartAfter, lpszItem);
    if (i >= 0)
        SetCurSel(i);
    return i;
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QListWidget* l = ListWidgetOf(this);
    if (!Valid(l, nIndex))
        return LB_ERR;
    l->item(nIndex)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(dwItemData));
    return LB_OKAY;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    QListWidget* l = ListWidgetOf(this);
    if (!Valid(l, nIndex))
        return static_cast<DWORD_PTR>(LB_ERR);
    // A bad index answers LB_ERR cast to DWORD_PTR, all bits set, which is also what stored data
    // of -1 reads as.
    return static_cast<DWORD_PTR>(l->item(nIndex)->data(Qt::UserRole).toULongLong());
}

void* CListBox::GetItemDataPtr(int nIndex) const
{
    QListWidget* l = ListWidgetOf(this);
    // Checks the index itself, because the error value of GetItemData would become a non-null
    // pointer.
    return Valid(l, nIndex) ? reinterpret_cast<void*>(GetItemData(nIndex)) : nullptr;
}

int CListBox::GetTopIndex() const
{
    QListWidget* l = ListWidgetOf(this);
    if (!l)
        return LB_ERR;
    // A point just inside the viewport's corner; where no item lies there, as in an empty list,
    // the answer is 0.
    QListWidgetItem* top = l->itemAt(QPoint(1, 1));
    return top ? l->row(top) : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    QListWidget* l = ListWidgetOf(this);
    if (!Valid(l, nIndex))
        return LB_ERR;
    l->scrollToItem(l->item(nIndex), QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}
