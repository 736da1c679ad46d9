/*
 * Shows rows and columns in a QTreeWidget and reports state changes, clicks, drags and keys to the
 * parent window. Qt's selection and current-item signals mark rows; SyncStates compares marked
 * rows with the state the parent last heard and sends LVN_ITEMCHANGED for the differences. Batch
 * holds these reports back until an input event or a program change is complete, and Structural
 * silences them while rows are deleted. CListCtrl itself is a thin layer that finds the widget
 * through ListOf and checks its arguments. A parent's handler may destroy the window, so the event
 * code keeps the handle and tests it after notifying.
 */
#include "platform/ui/ListCtrl.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/ControlWidgets.h"
#include "platform/ui/qt/GdiData.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <vector>

namespace {

constexpr int kDataRole = Qt::UserRole;       // item data, on column 0
constexpr int kStateRole = Qt::UserRole + 1;  // LVIS_DROPHILITED and LVIS_CUT, on column 0

// Grid lines and the drop highlight.
class ListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by CListCtrl::SetExtendedStyle, which also asks for the repaint that makes it visible.
    bool gridLines = false;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Read from column 0 whichever cell is being painted, so the highlight runs across the
        // whole row.
        const UINT extra = index.siblingAtColumn(0).data(kStateRole).toUInt();
        // Filled before the base class paints, so that the text lies on top of the colour.
        if (extra & LVIS_DROPHILITED)
            p->fillRect(option.rect, option.palette.highlight().color().lighter(160));
        QStyledItemDelegate::paint(p, option, index);
        if (gridLines) {
            // The view uses one painter for many cells: without save and restore the grey pen
            // would carry over to the next.
            p->save();
            p->setPen(QColor(192, 192, 192));
            p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            p->drawLine(option.rect.topRight(), option.rect.bottomRight());
            p->restore();
        }
    }
};

// The tree is used as a flat table: rows are top-level items, so a top-level index is the row
// number used throughout. Keeps m_known in step with the rows and turns Qt events into
// notifications.
class ListViewWidget : public QTreeWidget {
public:
    explicit ListViewWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setItemsExpandable(false);
        setAllColumnsShowFocus(true);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setDragEnabled(false);
        // A stretched last section would override the width given to SetColumnWidth.
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
        // One column stands here while `columns` is still 0; the first InsertColumn takes it over.
        // Its heading is emptied because Qt would show a number in it.
        setColumnCount(1);
        headerItem()->setText(0, QString());
        // The view does not take ownership of a delegate; being a child of the widget, it is
        // deleted with it.
        delegate = new ListDelegate(this);
        setItemDelegate(delegate);
        QAbstractItemModel* m = model();
        // What the parent last heard follows the rows as they come and go,
        // without a word to the parent.
        connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, [this]() { ++m_structural; });
        // A counter and not a flag, because these signals also fire inside Structural, which has
        // raised it already. Each "about to" signal is paired with one below that lowers it again.
        connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this]() { ++m_structural; });
        connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { ++m_structural; });
        // New rows enter m_known with the state they have now, so their arrival counts as already
        // told. Inserting rows 1 to 2 into three known rows writes places 1 and 2 and pushes the
        // old row 1 to place 3.
        connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
            const auto at = static_cast<std::size_t>(first);
            if (at <= m_known.size()) {
                for (int row = first; row <= last; ++row)
                    m_known.insert(m_known.begin() + static_cast<std::ptrdiff_t>(at + (row - first)), StateOf(row));
            }
            --m_structural;
            // Must follow the change to the rows, since it renumbers the waiting marks by the new
            // row count.
            RowsMoved();
        });
        connect(m, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
            const auto from = static_cast<std::size_t>(first);
            // m_known may be shorter than the model, so the end is cut to its size: with 3
            // entries, removing rows 1 to 5 gives `to` = 3 and erases places 1 and 2.
            const auto to = std::min(m_known.size(), static_cast<std::size_t>(last) + 1);
            if (from < to)
                m_known.erase(m_known.begin() + static_cast<std::ptrdiff_t>(from),
                    m_known.begin() + static_cast<std::ptrdiff_t>(to));
            --m_structural;
            RowsMoved();
        });
        // After a reset no old row number means anything, so both the known states and the waiting
        // marks go.
        connect(m, &QAbstractItemModel::modelReset, this, [this]() {
            m_known.clear();
            m_dirty.clear();
            --m_structural;
        });
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                // Rows that gained the selection and rows that lost it are both marked; SyncStates
                // decides which of them really differ.
                for (const QItemSelection* ranges : {&selected, &deselected}) {
                    for (const QItemSelectionRange& r : *ranges)
                        MarkRows(r.top(), r.bottom());
                }
                SyncStates();
            });
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                // An invalid index, when there was or is no current item, has row -1, which
                // MarkRows ignores.
                MarkRows(now.row(), now.row());
                MarkRows(before.row(), before.row());
                SyncStates();
            });
    }

    // QTreeWidget's destructor empties the model, which would call the
    // lambdas above on this object after its own members are gone.
    ~ListViewWidget() override
    {
        model()->disconnect(this);
        selectionModel()->disconnect(this);
    }

    int columns = 0;  // the columns inserted (Qt always keeps one)
    // One entry for each inserted column, in column order. InsertColumn and DeleteColumn must keep
    // it the same length as `columns`; InsertItem aligns new cells by it.
    std::vector<int> formats;
    DWORD exStyle = 0;
    ListDelegate* delegate;
    // Borrowed pointers: they are stored and handed back, never deleted here.
    CImageList* imageLists[3] = {};

    // Puts together the whole state of a row: drop and cut bits from kStateRole, selection and
    // focus from Qt. Nothing else holds these two, so the sum cannot drift from what the view
    // shows.
    UINT StateOf(int row) const
    {
        QTreeWidgetItem* it = topLevelItem(row);
        if (!it)
            return 0;
        UINT s = it->data(0, kStateRole).toUInt();
        if (it->isSelected())
            s |= LVIS_SELECTED;
        if (currentIndex().isValid() && currentIndex().row() == row)
            s |= LVIS_FOCUSED;
        return s;
    }

    // Runs `f` and tells the parent of the changes once it is done, so that
    // one click or key gives one change per item.
    template <typename F>
    void Batch(F&& f)
    {
        // Taken before `f` runs, because the widget may be destroyed in it and could not be asked
        // afterwards.
        const HWND h = AfxHandle(this);
        ++m_batch;
        f();
        // With the window gone no member may be touched, not even the counter.
        if (!IsWindow(h))
            return;
        // Batches can nest: SyncStates returns at once until the outermost one has brought the
        // counter to 0.
        --m_batch;
        SyncStates();
    }

    // Inserting and deleting: the parent hears nothing, and the selection of
    // the other items stays as it was (Qt would move it to a neighbour).
    template <typename F>
    void Structural(F&& f)
    {
        // Held above 0 until the end, so that marks made by Qt's changes and by the repairs below
        // are both dropped.
        ++m_structural;
        const QList<QTreeWidgetItem*> before = selectedItems();
        QTreeWidgetItem* current = currentItem();
        // `f` takes the item out of the tree but leaves it alive, so it can still be compared with
        // the remembered pointers.
        QTreeWidgetItem* gone = f();
        QTreeWidgetItem* keep = current != gone ? current : nullptr;
        // NoUpdate puts the current item right without touching the selection, which is dealt with
        // separately.
        if (currentItem() != keep)
            selectionModel()->setCurrentIndex(keep ? indexFromItem(keep) : QModelIndex(), QItemSelectionModel::NoUpdate);
        // How many items should still be selected. If rows 1 and 3 were and row 1 goes, that is 2
        // - 1 = 1; a count of 2 shows that Qt has selected a neighbour, and the selection is
        // rebuilt.
        const qsizetype survivors = before.size() - (gone && before.contains(gone) ? 1 : 0);
        if (selectedItems().size() != survivors || (gone && gone->isSelected())) {
            // Selected again in one go, as runs of rows.
            QSet<QTreeWidgetItem*> wanted(before.begin(), before.end());
            wanted.remove(gone);
            QItemSelection selection;
            const int n = topLevelItemCount();
            // Joins neighbouring rows into one range: wanted rows 0, 1 and 4 become the ranges 0
            // to 1 and 4 to 4. `row` is moved on inside the body, which is why the loop header has
            // no step.
            for (int row = 0; row < n;) {
                if (!wanted.contains(topLevelItem(row))) {
                    ++row;
                    continue;
                }
                const int first = row;
                while (row < n && wanted.contains(topLevelItem(row)))
                    ++row;
                selection.select(model()->index(first, 0), model()->index(row - 1, 0));
            }
            selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // The item left the tree with its ownership, so it is freed here, after the last
        // comparison that needs it.
        delete gone;
        // The rows left are again as the parent last heard of them.
        --m_structural;
    }

    // Marks that wait for the parent name rows by number: when rows come or
    // go meanwhile, every row is looked at.
    void RowsMoved()
    {
        // With no marks waiting there is nothing to renumber. Otherwise a mark on row 5 would
        // point at the wrong item once row 2 is deleted, so all rows are marked afresh.
        if (m_dirty.empty())
            return;
        m_dirty.clear();
        m_dirty.reserve(static_cast<std::size_t>(topLevelItemCount()));
        for (int row = 0; row < topLevelItemCount(); ++row)
            m_dirty.push_back(row);
    }

    // Rows whose state may have changed since the parent last heard.
    void MarkRows(int first, int last)
    {
        // A negative row comes from an invalid index. While rows come and go, row numbers are in
        // flux and changes are not reported, so no mark is made.
        if (first < 0 || m_structural > 0)
            return;
        for (int row = first; row <= last; ++row)
            m_dirty.push_back(row);
    }

    // Tells the parent of every marked item whose state differs from what it
    // last heard: first the items that lost a state, then those that gained one.
    void SyncStates()
    {
        // Returns while rows are changing, while a batch is open, or when called from a handler
        // that this very function is notifying. In the last case new marks stay in m_dirty for a
        // later call.
        if (m_structural > 0 || m_syncing || m_batch > 0)
            return;
        m_syncing = true;
        const int n = topLevelItemCount();
        // Rows without an entry are taken as last heard with no state at all.
        m_known.resize(static_cast<std::size_t>(n), 0);
        // The same row is often marked several times, by selection and by focus; sorting lets
        // unique() keep one of each.
        std::sort(m_dirty.begin(), m_dirty.end());
        m_dirty.erase(std::unique(m_dirty.begin(), m_dirty.end()), m_dirty.end());
        std::vector<std::pair<int, UINT>> changed;
        for (int i : m_dirty) {
            // The marks are sorted, so the first one past the last row ends the search.
            if (i >= n)
                break;
            const UINT now = StateOf(i);
            if (now != m_known[static_cast<std::size_t>(i)])
                changed.emplace_back(i, now);
        }
        // Emptied before the parent is told, so that marks its handler causes are kept and not
        // wiped afterwards.
        m_dirty.clear();
        // Must run before the loop below overwrites m_known. When the selection moves from row 5
        // to row 2, the marks give 2, 5; row 5 has lost a bit and goes first, so the parent hears
        // 5, then 2. Within each group the row order stays.
        std::stable_partition(changed.begin(), changed.end(),
            [this](const auto& c) { return (m_known[static_cast<std::size_t>(c.first)] & ~c.second) != 0; });
        const HWND h = AfxHandle(this);
        for (const auto& [row, now] : changed) {
            // A handler may have deleted rows meanwhile, which shortens m_known.
            if (static_cast<std::size_t>(row) >= m_known.size())
                break;
            const UINT old = m_known[static_cast<std::size_t>(row)];
            // Recorded before the parent hears of it, so a change made by its handler is later
            // measured against this state.
            m_known[static_cast<std::size_t>(row)] = now;
            NMLISTVIEW nm;
            nm.hdr.code = LVN_ITEMCHANGED;
            nm.iItem = row;
            nm.uOldState = old;
            nm.uNewState = now;
            nm.uChanged = LVIF_STATE;
            if (QTreeWidgetItem* it = topLevelItem(row))
                nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
            AfxNotifyParent(h, nm.hdr);
            // The object may be gone: `changed` and `h` are locals, and no member is touched on
            // the way out.
            if (!IsWindow(h))
                return;
        }
        m_syncing = false;
    }

    // A point of the widget (the client area, headings included) to the rows' viewport.
    QPoint ToViewport(QPoint p) const { return viewport()->mapFrom(this, p); }
    QPoint FromViewport(QPoint p) const { return viewport()->mapTo(this, p); }

    int RowAt(QPoint clientPoint) const
    {
        const QPoint v = ToViewport(clientPoint);
        // A point on the headings or a scroll bar lies in the widget but outside the rows, and
        // gives -1.
        if (!viewport()->rect().contains(v))
            return -1;
        QTreeWidgetItem* it = itemAt(v);
        return it ? indexOfTopLevelItem(it) : -1;
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const HWND h = AfxHandle(this);
        m_pressRow = -1;
        m_dragged = false;
        // A new press is a new click, whoever took the last double-click's release.
        m_afterDouble = false;
        // A press can deselect some rows and select another; the parent hears of those changes
        // before any click notice.
        Batch([&] { QTreeWidget::mousePressEvent(e); });
        if (!IsWindow(h))
            return;
        // Qt gives mouse positions in viewport coordinates here, while the parent gets them in
        // widget coordinates, headings included.
        const QPoint client = FromViewport(e->position().toPoint());
        if (e->button() == Qt::LeftButton) {
            m_pressRow = RowAt(client);
            m_pressPoint = client;
        } else if (e->button() == Qt::RightButton) {
            // The right button is reported on the press, the left one only on release, when it is
            // known that no drag took place.
            Activate(NM_RCLICK, client, e->modifiers());
        }
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!(e->buttons() & Qt::LeftButton)) {
            QTreeWidget::mouseMoveEvent(e);
            return;
        }
        // The button is held: no drag selection; past the drag distance on
        // an item the parent hears LVN_BEGINDRAG, once.
        const QPoint client = FromViewport(e->position().toPoint());
        // The distance is |dx| + |dy|: from (10, 10) to (14, 17) it is 4 + 7 = 11, enough where
        // the drag distance is 10. A press on empty space left m_pressRow at -1 and never starts a
        // drag.
        if (m_pressRow < 0 || m_dragged ||
            (client - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        // Set before the parent is told, so that moves arriving during its handler do not report
        // the drag again.
        m_dragged = true;
        NMLISTVIEW nm;
        nm.hdr.code = LVN_BEGINDRAG;
        // The parent gets the row and point of the press, not where the mouse has got to since.
        nm.iItem = m_pressRow;
        nm.ptAction = POINT{m_pressPoint.x(), m_pressPoint.y()};
        if (QTreeWidgetItem* it = topLevelItem(m_pressRow))
            nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
        AfxNotifyParent(AfxHandle(this), nm.hdr);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const HWND h = AfxHandle(this);
        Batch([&] { QTreeWidget::mouseReleaseEvent(e); });
        if (!IsWindow(h))
            return;
        // Copied and then reset before Activate, because the parent's handler may destroy the
        // widget and its members with it.
        const bool afterDouble = m_afterDouble;
        const bool dragged = m_dragged;
        m_afterDouble = false;
        m_pressRow = -1;
        m_dragged = false;
        // A double click arrives as press, release, double click, release: the first release gives
        // NM_CLICK, the second gives none. A release that ends a drag gives none either.
        if (e->button() == Qt::LeftButton && !dragged && !afterDouble)
            Activate(NM_CLICK, FromViewport(e->position().toPoint()), e->modifiers());
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const HWND h = AfxHandle(this);
        Batch([&] { QTreeWidget::mouseDoubleClickEvent(e); });
        if (!IsWindow(h))
            return;
        const QPoint client = FromViewport(e->position().toPoint());
        if (e->button() == Qt::LeftButton) {
            // Tells the coming release that it belongs to this double click. m_pressRow is not set
            // here, so holding the second click does not start a drag.
            m_afterDouble = true;
            Activate(NM_DBLCLK, client, e->modifiers());
        } else if (e->button() == Qt::RightButton) {
            Activate(NM_RDBLCLK, client, e->modifiers());
        }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const HWND h = AfxHandle(this);
        // The parent hears of the key before the list acts on it. Keys without a virtual key code
        // give 0 and go straight to the list.
        if (const UINT vk = AfxVirtualKeyFromQt(e->key())) {
            NMLVKEYDOWN nm;
            nm.hdr.code = LVN_KEYDOWN;
            nm.wVKey = static_cast<WORD>(vk);
            AfxNotifyParent(h, nm.hdr);
            if (!IsWindow(h))
                return;
        }
        // One key, such as an arrow with Shift, can change several rows; they are reported
        // together once Qt has handled it.
        Batch([&] { QTreeWidget::keyPressEvent(e); });
    }

private:
    void Activate(UINT code, QPoint client, Qt::KeyboardModifiers mods)
    {
        NMITEMACTIVATE nm;
        nm.hdr.code = code;
        // Stays -1 on empty space; the click is reported all the same, without state or item data.
        nm.iItem = RowAt(client);
        const QModelIndex index = indexAt(ToViewport(client));
        nm.iSubItem = index.isValid() ? index.column() : 0;
        nm.ptAction = POINT{client.x(), client.y()};
        if (nm.iItem >= 0) {
            // Callers have finished their Batch by now, so this is the state after the click took
            // effect.
            nm.uNewState = StateOf(nm.iItem);
            nm.lParam = static_cast<LPARAM>(topLevelItem(nm.iItem)->data(0, kDataRole).toULongLong());
        }
        if (mods & Qt::AltModifier)
            nm.uKeyFlags |= LVKF_ALT;
        if (mods & Qt::ControlModifier)
            nm.uKeyFlags |= LVKF_CONTROL;
        if (mods & Qt::ShiftModifier)
            nm.uKeyFlags |= LVKF_SHIFT;
        AfxNotifyParent(AfxHandle(this), nm.hdr);
    }

    std::vector<UINT> m_known;  // each row's state as the parent last heard it
    // Row numbers waiting for SyncStates, in any order and with repeats.
    std::vector<int> m_dirty;
    // Above 0 while rows are being inserted, removed or reset.
    int m_structural = 0;
    int m_batch = 0;
    bool m_syncing = false;
    int m_pressRow = -1;
    // In widget coordinates, like the positions sent to the parent.
    QPoint m_pressPoint;
    bool m_dragged = false;
    bool m_afterDouble = false;
};

// ListViewWidget has no Q_OBJECT macro, so qobject_cast could not tell it from a plain
// QTreeWidget; hence dynamic_cast. Another widget, or none, gives null.
ListViewWidget* ListOf(const CWnd* w) { return dynamic_cast<ListViewWidget*>(w->GetWidget()); }

// Accepts a null list and answers false, so one call covers both a missing widget and a bad index.
bool ValidRow(const ListViewWidget* l, int row) { return l && row >= 0 && row < l->topLevelItemCount(); }

Qt::Alignment AlignmentOf(int format)
{
    // Only the two low bits choose the alignment; other format bits are ignored, and what is
    // neither right nor centre goes left.
    switch (format & 3) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Item data and states live on column 0; they move with it.
void MoveItemRoles(ListViewWidget* l, int from, int to)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = l->topLevelItem(i);
        // The source is emptied after the copy, so `from` and `to` must differ, or the data would
        // be lost. Both columns must exist at the time of the call.
        for (int role : {kDataRole, kStateRole}) {
            it->setData(to, role, it->data(from, role));
            it->setData(from, role, QVariant());
        }
    }
}

[[maybe_unused]] const bool g_registered = [] {
    AfxRegisterWrapperFactory(CtlClass::ListView, []() -> CWnd* { return new CListCtrl; });
    return true;
}();

}  // namespace

QWidget* AfxMakeListViewWidget(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* l = new ListViewWidget(parent);
    // Several rows can be selected unless the style asks for one; SetItemState reads this mode
    // later to choose how it selects.
    l->setSelectionMode((c.style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                  : QAbstractItemView::ExtendedSelection);
    if (c.exStyle & WS_EX_CLIENTEDGE || c.style & WS_BORDER)
        l->setFrameShape(QFrame::StyledPanel);
    return l;
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::ListView, nullptr, dwStyle, rect, pParentWnd, nID);
}

// ---------------------------------------------------------------------------
// Columns.

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int)
{
    ListViewWidget* l = ListOf(this);
    if (!l || nCol < 0)
        return -1;
    // An index past the end appends: with 3 columns, 10 becomes 3, and 3 is returned.
    const int at = std::min(nCol, l->columns);
    // The first column takes over the one Qt already has, so nothing is inserted into the model.
    if (l->columns > 0) {
        l->model()->insertColumn(at);
        // The new column has pushed the old column 0 to place 1, and item data and states with it.
        // They are brought back, since all readers look in column 0.
        if (at == 0)
            MoveItemRoles(l, 1, 0);
    }
    ++l->columns;
    l->formats.insert(l->formats.begin() + at, nFormat);
    l->headerItem()->setText(at, ToQString(lpszColumnHeading));
    l->headerItem()->setTextAlignment(at, AlignmentOf(nFormat));
    // A negative width asks for one that fits the contents.
    if (nWidth >= 0)
        l->setColumnWidth(at, nWidth);
    else
        l->resizeColumnToContents(at);
    return at;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    ListViewWidget* l = ListOf(this);
    if (!l || nCol < 0 || nCol >= l->columns)
        return FALSE;
    if (l->columns == 1) {
        // Qt keeps one column: it only empties.
        l->headerItem()->setText(0, QString());
        // Only the texts go: the rows stay, with the item data and states that live in this
        // column.
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            l->topLevelItem(i)->setText(0, QString());
    } else {
        // Has to come before the removal, or item data and states would vanish with the column. At
        // least two columns exist in this branch, so column 1 is there to take them.
        if (nCol == 0)
            MoveItemRoles(l, 0, 1);
        l->model()->removeColumn(nCol);
    }
    --l->columns;
    l->formats.erase(l->formats.begin() + nCol);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    ListViewWidget* l = ListOf(this);
    return l ? l->columns : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    ListViewWidget* l = ListOf(this);
    // Qt's standing column can be sized even before the first InsertColumn, hence at least 1.
    if (!l || nCol < 0 || nCol >= std::max(1, l->columns))
        return FALSE;
    if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
        l->resizeColumnToContents(nCol);
    else
        l->setColumnWidth(nCol, std::max(0, cx));
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    ListViewWidget* l = ListOf(this);
    if (!l || nCol < 0 || nCol >= l->columns)
        return 0;
    return l->columnWidth(nCol);
}

// ---------------------------------------------------------------------------
// Items.

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    if (!pItem)
        return -1;
    // The text pointer is read only if the mask announces it; a caller that leaves the bit out
    // need not fill it in.
    return InsertItem(pItem->mask, pItem->iItem, (pItem->mask & LVIF_TEXT) ? pItem->pszText : nullptr, pItem->state,
        pItem->stateMask, pItem->iImage, pItem->lParam);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int, LPARAM lParam)
{
    ListViewWidget* l = ListOf(this);
    if (!l || nItem < 0)
        return -1;
    // With 4 rows, asking for row 100 gives row 4, at the end.
    const int at = std::min(nItem, l->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    // Filled in before the item enters the tree, so that rowsInserted already finds its state in
    // place.
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>((nMask & LVIF_PARAM) ? static_cast<qulonglong>(lParam) : 0));
    item->setData(0, kStateRole, 0u);
    if ((nMask & LVIF_TEXT) && lpszItem)
        item->setText(0, ToQString(lpszItem));
    // Columns without a stored format, as when none has been inserted yet, get format 0, which is
    // left-aligned.
    for (int c = 0; c < std::max(1, l->columns); ++c)
        item->setTextAlignment(c, AlignmentOf(c < static_cast<int>(l->formats.size()) ? l->formats[static_cast<std::size_t>(c)] : 0));
    l->insertTopLevelItem(at, item);
    // Selection and focus belong to the view's selection model, so they can only be set once the
    // row is in it. Unlike the insertion, this step is reported to the parent.
    if ((nMask & LVIF_STATE) && nStateMask)
        SetItemState(at, nState, nStateMask);
    return at;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    ListViewWidget* l = ListOf(this);
    // Sub-item 0 can be written even when no column has been inserted, since Qt's own column is
    // always there.
    if (!ValidRow(l, nItem) || nSubItem < 0 || nSubItem >= std::max(1, l->columns))
        return FALSE;
    l->topLevelItem(nItem)->setText(nSubItem, ToQString(lpszText));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    ListViewWidget* l = ListOf(this);
    if (!ValidRow(l, nItem) || nSubItem < 0 || nSubItem >= std::max(1, l->columns))
        return CString();
    return FromQString(l->topLevelItem(nItem)->text(nSubItem));
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    if (!lpszText || nLen <= 0)
        return 0;
    const CString text = GetItemText(nItem, nSubItem);
    // nLen counts the closing zero: "Hello" with nLen 4 gives n = 3, so "Hel" and a zero are
    // written and 3 is returned. A bad row reads as empty text and writes just the zero.
    const int n = std::min(text.GetLength(), nLen - 1);
    std::copy_n(text.GetString(), n, lpszText);
    lpszText[n] = 0;
    return n;
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    ListViewWidget* l = ListOf(this);
    if (!pItem || !ValidRow(l, pItem->iItem))
        return FALSE;
    // Done first: a bad sub-item ends the call before item data or states are touched.
    if ((pItem->mask & LVIF_TEXT) && !SetItemText(pItem->iItem, pItem->iSubItem, pItem->pszText))
        return FALSE;
    // Comes before the states, because the LVN_ITEMCHANGED they cause carries the item data as
    // lParam.
    if (pItem->mask & LVIF_PARAM)
        SetItemData(pItem->iItem, static_cast<DWORD_PTR>(pItem->lParam));
    if (pItem->mask & LVIF_STATE)
        SetItemState(pItem->iItem, pItem->state, pItem->stateMask);
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
    ListViewWidget* l = ListOf(this);
    if (!pItem || !ValidRow(l, pItem->iItem))
        return FALSE;
    if (pItem->mask & LVIF_TEXT)
        GetItemText(pItem->iItem, pItem->iSubItem, pItem->pszText, pItem->cchTextMax);
    if (pItem->mask & LVIF_PARAM)
        pItem->lParam = static_cast<LPARAM>(GetItemData(pItem->iItem));
    if (pItem->mask & LVIF_STATE)
        pItem->state = GetItemState(pItem->iItem, pItem->stateMask);
    return TRUE;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    ListViewWidget* l = ListOf(this);
    if (!ValidRow(l, nItem))
        return FALSE;
    // takeTopLevelItem passes ownership of the item to Structural, which deletes it.
    l->Structural([&] { return l->takeTopLevelItem(nItem); });
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return FALSE;
    l->Structural([&] {
        l->clear();
        return static_cast<QTreeWidgetItem*>(nullptr);
    });
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    ListViewWidget* l = ListOf(this);
    return l ? l->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    ListViewWidget* l = ListOf(this);
    if (!ValidRow(l, nItem))
        return FALSE;
    l->topLevelItem(nItem)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(dwData));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    ListViewWidget* l = ListOf(this);
    // A bad row answers 0, the same as a row whose data was never set.
    if (!ValidRow(l, nItem))
        return 0;
    return static_cast<DWORD_PTR>(l->topLevelItem(nItem)->data(0, kDataRole).toULongLong());
}

// ---------------------------------------------------------------------------
// States.

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    ListViewWidget* l = ListOf(this);
    if (!l || (nItem != -1 && !ValidRow(l, nItem)))
        return FALSE;
    // -1 means every row. In an empty list that gives 0 to -1, so the loop does not run and the
    // call succeeds.
    const int first = nItem == -1 ? 0 : nItem;
    const int last = nItem == -1 ? l->topLevelItemCount() - 1 : nItem;
    QItemSelectionModel* sel = l->selectionModel();
    if (nItem == -1 && (nMask & LVIS_SELECTED) && l->topLevelItemCount() > 0 &&
        l->selectionMode() != QAbstractItemView::SingleSelection) {
        // Every item at once, not item by item.
        l->Batch([&] {
            const QItemSelection all(l->model()->index(0, 0), l->model()->index(l->topLevelItemCount() - 1, 0));
            sel->select(all, ((nState & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                    QItemSelectionModel::Rows);
        });
        // The selection is done, so its bit is taken out and the loop below handles what is left,
        // if anything.
        nMask &= ~LVIS_SELECTED;
        if (!(nMask & (LVIS_FOCUSED | LVIS_DROPHILITED | LVIS_CUT)))
            return TRUE;
    }
    // One batch around the whole loop: the parent hears of the changes after the last row, not
    // between rows.
    l->Batch([&] {
        for (int row = first; row <= last; ++row) {
            QTreeWidgetItem* it = l->topLevelItem(row);
            const QModelIndex index = l->model()->index(row, 0);
            if (nMask & (LVIS_DROPHILITED | LVIS_CUT)) {
                const UINT extraMask = nMask & (LVIS_DROPHILITED | LVIS_CUT);
                // Only bits named in the mask change. A row with LVIS_CUT that is given
                // LVIS_DROPHILITED under that mask alone has both; clearing it with the same mask
                // leaves LVIS_CUT.
                const UINT extra = (it->data(0, kStateRole).toUInt() & ~extraMask) | (nState & extraMask);
                it->setData(0, kStateRole, extra);
                // Changing a role raises no selection signal, so the row is marked by hand.
                l->MarkRows(row, row);
            }
            if (nMask & LVIS_FOCUSED) {
                // Taking the focus away touches the current index only if this row has it;
                // otherwise another row would lose its focus.
                if (nState & LVIS_FOCUSED)
                    sel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                else if (l->currentIndex().row() == row)
                    sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            }
            if (nMask & LVIS_SELECTED) {
                QItemSelectionModel::SelectionFlags how =
                    (nState & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
                // The selection model does not enforce the view's single mode: a plain Select
                // would add a second row.
                if ((nState & LVIS_SELECTED) && l->selectionMode() == QAbstractItemView::SingleSelection)
                    how = QItemSelectionModel::ClearAndSelect;
                sel->select(index, how | QItemSelectionModel::Rows);
            }
        }
    });
    // The drop highlight covers all cells of a row but is stored in column 0, so the whole
    // viewport is repainted.
    l->viewport()->update();
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    ListViewWidget* l = ListOf(this);
    return ValidRow(l, nItem) ? l->StateOf(nItem) & nMask : 0;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return -1;
    // Keeps the state bits of the flags; this relies on LVNI_SELECTED sharing its bit with
    // LVIS_SELECTED. If no state bit is left, any row matches and the next one is returned.
    const UINT want = static_cast<UINT>(nFlags) & (LVIS_SELECTED | LVIS_FOCUSED | LVIS_DROPHILITED | LVIS_CUT);
    // Starts after nItem, so -1 searches from the top. With rows 2 and 5 selected, -1 gives 2, 2
    // gives 5, and 5 gives -1.
    for (int row = std::max(0, nItem + 1); row < l->topLevelItemCount(); ++row) {
        if ((l->StateOf(row) & want) == want)
            return row;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    ListViewWidget* l = ListOf(this);
    return l ? static_cast<UINT>(l->selectedItems().size()) : 0;
}

int CListCtrl::GetSelectionMark() const
{
    ListViewWidget* l = ListOf(this);
    // The mark is Qt's current row, the same one StateOf reports as LVIS_FOCUSED.
    return l && l->currentIndex().isValid() ? l->currentIndex().row() : -1;
}

int CListCtrl::SetSelectionMark(int iIndex)
{
    const int old = GetSelectionMark();
    // Moves the focus as well, through currentChanged, so the parent can hear of it. An index out
    // of range leaves the mark where it was.
    if (ListViewWidget* l = ListOf(this); ValidRow(l, iIndex))
        l->selectionModel()->setCurrentIndex(l->model()->index(iIndex, 0), QItemSelectionModel::NoUpdate);
    return old;
}

// A position is the index of the next selected item, plus one.
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    // Without the plus one, row 0 would be a null POSITION and read as "nothing selected".
    const int first = GetNextItem(-1, LVNI_SELECTED);
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(first + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    const int item = static_cast<int>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
    // The following item is looked up now, before the caller acts on this one. With rows 0 and 4
    // selected the positions run 1, 5, null. A position is a row number: deleting a row above it
    // makes it point one row too far.
    const int next = GetNextItem(item, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(next + 1));
    return item;
}

// ---------------------------------------------------------------------------
// Showing items.

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    ListViewWidget* l = ListOf(this);
    if (!ValidRow(l, nItem))
        return FALSE;
    l->scrollToItem(l->topLevelItem(nItem));
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return 0;
    // itemAt counts from the rows' viewport, so the headings do not get in the way.
    QTreeWidgetItem* top = l->itemAt(QPoint(1, 1));
    return top ? l->indexOfTopLevelItem(top) : 0;
}

int CListCtrl::GetCountPerPage() const
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return 0;
    // Row 0 serves as the measure, as all rows share one height. An empty list falls back on the
    // font, which also keeps the divisor above 0. A viewport of 210 with rows of 20 gives 10 whole
    // rows.
    int rowHeight = l->topLevelItemCount() > 0 ? l->visualItemRect(l->topLevelItem(0)).height() : 0;
    if (rowHeight <= 0)
        rowHeight = l->fontMetrics().height() + 4;
    return std::max(0, l->viewport()->height() / rowHeight);
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    ListViewWidget* l = ListOf(this);
    if (!ValidRow(l, nItem) || !lpRect)
        return FALSE;
    QTreeWidgetItem* it = l->topLevelItem(nItem);
    QRect r = l->visualItemRect(it);
    if (nCode == LVIR_LABEL || nCode == LVIR_ICON)
        r.setWidth(l->columnWidth(0));
    else
        r.setWidth(l->header()->length() - l->header()->offset());
    // Only the corner is moved, from viewport to widget coordinates, the ones HitTest takes. The
    // edges below are built from the width because QRect::right() is left + width - 1: left 10 and
    // width 50 give 59 there, but 60 in the CRect.
    r.moveTopLeft(l->FromViewport(r.topLeft()));
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

BOOL CListCtrl::RedrawItems(int, int)
{
    if (ListViewWidget* l = ListOf(this)) {
        // Repaints all rows, whatever range was asked for.
        l->viewport()->update();
        return TRUE;
    }
    return FALSE;
}

BOOL CListCtrl::Update(int nItem) { return RedrawItems(nItem, nItem); }

BOOL CListCtrl::SetTextColor(COLORREF cr)
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return FALSE;
    QPalette p = l->palette();
    p.setColor(QPalette::Text, AfxQtColor(cr));
    l->setPalette(p);
    return TRUE;
}

BOOL CListCtrl::SetBkColor(COLORREF cr)
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return FALSE;
    QPalette p = l->palette();
    p.setColor(QPalette::Base, AfxQtColor(cr));
    l->setPalette(p);
    return TRUE;
}

// Text and list share one background colour, so the later of the two calls decides for both.
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return SetBkColor(cr); }

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    ListViewWidget* l = ListOf(this);
    if (!l)
        return 0;
    // The whole word is kept and given back; LVS_EX_GRIDLINES is the bit that is passed on to the
    // delegate.
    const DWORD old = l->exStyle;
    l->exStyle = dwNewStyle;
    l->delegate->gridLines = (dwNewStyle & LVS_EX_GRIDLINES) != 0;
    l->viewport()->update();
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    ListViewWidget* l = ListOf(this);
    return l ? l->exStyle : 0;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    ListViewWidget* l = ListOf(this);
    const int row = l ? l->RowAt(QPoint(pt.x, pt.y)) : -1;
    // A hit in any cell of a row counts as one on the label.
    if (pFlags)
        *pFlags = row >= 0 ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return row;
}

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    if (!pHitTestInfo)
        return -1;
    // Takes widget coordinates, headings included; the lookup of the column below converts them to
    // the viewport itself.
    pHitTestInfo->iItem = HitTest(CPoint(pHitTestInfo->pt.x, pHitTestInfo->pt.y), &pHitTestInfo->flags);
    pHitTestInfo->iSubItem = 0;
    if (ListViewWidget* l = ListOf(this); l && pHitTestInfo->iItem >= 0) {
        const QModelIndex index = l->indexAt(l->ToViewport(QPoint(pHitTestInfo->pt.x, pHitTestInfo->pt.y)));
        pHitTestInfo->iSubItem = index.isValid() ? index.column() : 0;
    }
    return pHitTestInfo->iItem;
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint)
{
    ListViewWidget* l = ListOf(this);
    if (!ValidRow(l, nItem))
        return nullptr;
    CRect r;
    GetItemRect(nItem, &r, LVIR_BOUNDS);
    // The caller gets the row's corner in widget coordinates, as GetItemRect delivers it.
    if (lpPoint)
        *lpPoint = POINT{r.left, r.top};
    // grab() works in the viewport's own coordinates, so the corner is converted back; the size is
    // the same in both.
    const QRect onViewport(l->ToViewport(QPoint(r.left, r.top)), QSize(r.Width(), r.Height()));
    // Nothing here keeps the new list: it belongs to the caller, who has to delete it.
    auto* images = new CImageList;
    images->AddPixmap(l->viewport()->grab(onViewport));
    return images;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    ListViewWidget* l = ListOf(this);
    // The type is used directly as an index into the three slots.
    if (!l || nImageListType < 0 || nImageListType > 2)
        return nullptr;
    // The previous list goes back to the caller undeleted; it is null if the slot was empty.
    CImageList* old = l->imageLists[nImageListType];
    l->imageLists[nImageListType] = pImageList;
    return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    ListViewWidget* l = ListOf(this);
    if (!l || nImageListType < 0 || nImageListType > 2)
        return nullptr;
    return l->imageLists[nImageListType];
}
