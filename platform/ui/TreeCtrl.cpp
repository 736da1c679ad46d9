/*
 * Drives a tree control on a QTreeWidget: a widget subclass turns mouse, keyboard and paint events
 * into notifications to the parent, a delegate paints the rows, and the CTreeCtrl methods find the
 * widget and work on its items. An HTREEITEM is the QTreeWidgetItem pointer itself, so a handle
 * lasts just as long as its item. The person's gestures ask the parent first, through Toggle and
 * Choose, while program calls such as Expand change the tree unasked. A handler may close the
 * window or delete items during a notification, so code that goes on afterwards checks the window
 * handle and finds its item again through a QPersistentModelIndex.
 */
#include "platform/ui/TreeCtrl.h"

#include "platform/ui/Dc.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/GdiData.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

// Holds the item's lParam as a qlonglong; 0 is stored when the inserter gives none.
constexpr int kTreeDataRole = Qt::UserRole;
constexpr UINT kKeyRepeatFlag = 0x4000;  // NMTVKEYDOWN::flags of a key held down
constexpr int kImageRole = Qt::UserRole + 1;          // image index (absent: 0)
constexpr int kSelectedImageRole = Qt::UserRole + 2;  // image index when selected

// The public members are shared with TreeDelegate, which reads the images, row height and
// custom-draw answer, and with CTreeCtrl, which sets them.
class TreeWidget : public QTreeWidget {
public:
    explicit TreeWidget(QWidget* parent) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        // Qt measures one row and uses its height for all, which is why a single itemHeight is
        // enough.
        setUniformRowHeights(true);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // The person expands and collapses through this class, which asks the
        // parent first; Qt's own ways would change the tree unasked.
        setItemsExpandable(false);
        setExpandsOnDoubleClick(false);
        setDragEnabled(false);
        // Runs inside setCurrentItem, once the current item has moved. The action comes from
        // `cause`, which Choose sets around that call; a change from elsewhere reports
        // TVC_UNKNOWN.
        connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
            if (deleting)
                return;
            NMTREEVIEW nm;
            nm.hdr.code = TVN_SELCHANGED;
            nm.action = cause;
            Describe(nm.itemNew, now);
            Describe(nm.itemOld, before);
            AfxNotifyParent(AfxHandle(this), nm.hdr);
        });
    }
    // The base destructor still clears the items, which can change the current one; with the
    // connection cut, the lambda above cannot run on members already destroyed.
    ~TreeWidget() override { disconnect(this); }

    bool deleting = false;  // the parent hears no selection change meanwhile
    int itemHeight = 0;
    // The TVC_* reason for the TVN_SELCHANGED to come; set by Choose for the length of one change.
    UINT cause = TVC_UNKNOWN;
    DWORD style = 0;
    // A persistent index rather than a pointer: when the target item is deleted it turns invalid,
    // and DropItem gives null.
    QPersistentModelIndex dropTarget;
    // Not owned: SetImageList only swaps the pointer and returns the old one, so a list must
    // outlive its use here.
    CImageList* images = nullptr;
    CImageList* stateImages = nullptr;
    LRESULT prepaint = CDRF_DODEFAULT;  // the parent's answer to this paint's start
    // The row being drawn and what its parent answered at its pre-paint
    // (item null: the row is drawn as it is).
    struct RowDraw {
        QTreeWidgetItem* item = nullptr;
        LRESULT answer = CDRF_DODEFAULT;
        NMTVCUSTOMDRAW nm;
        COLORREF offeredText = 0, offeredBack = 0;
        bool selected = false;
    };
    // Written by drawRow and read by TreeDelegate::paint during the same row; mutable because Qt
    // declares drawRow const.
    mutable RowDraw row;

    QTreeWidgetItem* ItemOf(HTREEITEM h) const
    {
        // The TVI_* values are markers, not pointers, and must be sorted out before the
        // dereference below. Null thus stands for the root, for no item and for an item of another
        // tree; callers that care test the handle as well. Any other handle must name a living
        // item, since its tree is read from it.
        if (!h || h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST)
            return nullptr;
        auto* it = reinterpret_cast<QTreeWidgetItem*>(h);
        return it->treeWidget() == this ? it : nullptr;
    }
    QTreeWidgetItem* ItemAtIndex(const QModelIndex& index) const { return itemFromIndex(index); }
    QModelIndex IndexOf(QTreeWidgetItem* it) const { return indexFromItem(it); }
    QTreeWidgetItem* DropItem() const { return dropTarget.isValid() ? itemFromIndex(dropTarget) : nullptr; }
    // horizontalOffset is protected in Qt; this lets CTreeCtrl::GetScrollPos read it.
    int HorizontalOffset() const { return horizontalOffset(); }

    static HTREEITEM Handle(QTreeWidgetItem* it) { return reinterpret_cast<HTREEITEM>(it); }

    UINT StateOf(QTreeWidgetItem* it) const
    {
        UINT state = 0;
        if (it->isExpanded())
            state |= TVIS_EXPANDED;
        // The current item counts as selected even when Qt's selection mark is off, in step with
        // GetSelectedItem, which returns the current item.
        if (it->isSelected() || currentItem() == it)
            state |= TVIS_SELECTED;
        if (it->font(0).bold())
            state |= TVIS_BOLD;
        if (it == DropItem())
            state |= TVIS_DROPHILITED;
        return state;
    }

    void Describe(TVITEM& item, QTreeWidgetItem* it) const
    {
        // A null item is allowed and gives a null handle, lParam 0 and state 0: that is how a
        // selection change from or to nothing is reported.
        item.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
        item.hItem = Handle(it);
        item.lParam = it ? static_cast<LPARAM>(it->data(0, kTreeDataRole).toLongLong()) : 0;
        item.state = it ? StateOf(it) : 0;
        item.stateMask = 0xFFFF;
    }

    // The row height every item gets.
    int RowHeight() const
    {
        // The height asked for comes first, then what Qt measured for the first row, then a guess
        // from the font for an empty tree: a font 15 pixels high gives 17.
        if (itemHeight > 0)
            return itemHeight;
        if (topLevelItemCount() > 0) {
            const int h = rowHeight(indexFromItem(topLevelItem(0)));
            if (h > 0)
                return h;
        }
        return fontMetrics().height() + 2;
    }

    // The picture an item shows (null: none).
    QPixmap ImageOf(QTreeWidgetItem* it, bool selected) const
    {
        if (!images)
            return {};
        // An item without a stored index shows image 0. The two roles do not stand in for each
        // other: an item given only a normal image 3 shows image 0 while selected.
        const QVariant v = it->data(0, selected ? kSelectedImageRole : kImageRole);
        return images->Pixmap(v.isValid() ? v.toInt() : 0);
    }

    // Where a point of the client area falls (TVHT_*), and on which item.
    QTreeWidgetItem* Hit(QPoint client, UINT& flags) const
    {
        // The point is in the widget's own coordinates, as the parent knows them; the viewport
        // lies inside the frame, and the tests below use viewport coordinates.
        const QPoint v = viewport()->mapFrom(this, client);
        flags = 0;
        if (v.y() < 0)
            flags |= TVHT_ABOVE;
        else if (v.y() >= viewport()->height())
            flags |= TVHT_BELOW;
        if (flags)
            return nullptr;
        // The row is found by its y alone, with x fixed at 1, so a point beside the text still
        // finds its item; x is sorted out afterwards.
        QTreeWidgetItem* it = itemAt(QPoint(1, v.y()));
        if (!it || v.x() < 0 || v.x() >= viewport()->width()) {
            flags = TVHT_NOWHERE;
            return nullptr;
        }
        const QRect r = visualItemRect(it);
        if (v.x() < r.left()) {
            // The item's rectangle starts after its indentation, and the button fills the last
            // step before it. With left 40 and indentation 20, x 20 to 39 is the button and 0 to
            // 19 plain indent. A childless item has no button, nor has a top-level item when the
            // root is not decorated.
            const bool onButton = v.x() >= r.left() - indentation() && it->childCount() > 0 &&
                                  (rootIsDecorated() || it->parent());
            flags = onButton ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
            return it;
        }
        // From here x is the right end of each part in turn. With left 40, a picture 16 wide and
        // text 50 wide, the icon takes 40 to 59, the label 60 to 117, and 118 onwards is to the
        // right of the item. GetItemRect uses the same gap of 4 after the picture.
        int x = r.left();
        const QPixmap image = ImageOf(it, it == currentItem());
        if (!image.isNull()) {
            x += image.width() + 4;
            if (v.x() < x) {
                flags = TVHT_ONITEMICON;
                return it;
            }
        }
        const QFontMetrics fm(it->font(0));
        x += fm.horizontalAdvance(it->text(0)) + 8;
        flags = v.x() < x ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
        return it;
    }

    // The selection moves to `it` when the parent agrees; false when refused.
    bool Choose(QTreeWidgetItem* it, UINT how)
    {
        QTreeWidgetItem* before = currentItem();
        // Choosing the current item again asks and tells the parent nothing; it only puts back a
        // selection mark that SetItemState may have removed.
        if (it == before) {
            if (it && !it->isSelected())
                it->setSelected(true);
            return true;
        }
        const HWND h = AfxHandle(this);
        NMTREEVIEW nm;
        nm.hdr.code = TVN_SELCHANGING;
        nm.action = how;
        Describe(nm.itemNew, it);
        Describe(nm.itemOld, before);
        // Taken before the parent is asked, because afterwards `it` may point to a deleted item.
        const QPersistentModelIndex target = it ? indexFromItem(it) : QModelIndex();
        // A nonzero answer refuses the change. IsWindow comes before any further use of members,
        // since the handler may have destroyed this widget.
        if (AfxNotifyParent(h, nm.hdr) != 0 || !IsWindow(h))
            return false;
        // The parent may have changed the tree meanwhile.
        if (it && !target.isValid())
            return false;
        QTreeWidgetItem* now = it ? itemFromIndex(target) : nullptr;
        // setCurrentItem sends TVN_SELCHANGED before it returns, so the reason must be in place
        // around the call. The former value is put back, not TVC_UNKNOWN, because a handler may
        // call SelectItem and so nest one Choose in another.
        const UINT saved = cause;
        cause = how;
        setCurrentItem(now);
        cause = saved;
        if (now)
            scrollToItem(now);
        return true;
    }

    // The person's expanding or collapsing: the parent may refuse it.
    void Toggle(QTreeWidgetItem* it, UINT code)
    {
        // Null is accepted, so the key handler can pass the current item unchecked. An item
        // without children sends no notification.
        if (!it || it->childCount() == 0)
            return;
        const bool expand = code == TVE_TOGGLE ? !it->isExpanded() : code == TVE_EXPAND;
        // Already in the wanted state: the parent hears nothing, as when Plus is pressed on an
        // expanded item.
        if (expand == it->isExpanded())
            return;
        const HWND h = AfxHandle(this);
        const QPersistentModelIndex index = indexFromItem(it);
        NMTREEVIEW nm;
        nm.hdr.code = TVN_ITEMEXPANDING;
        nm.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
        Describe(nm.itemNew, it);
        if (AfxNotifyParent(h, nm.hdr) != 0 || !IsWindow(h) || !index.isValid())
            return;
        it = itemFromIndex(index);
        // Collapsing hides the selection: it moves up to the collapsed item.
        if (!expand) {
            // The walk starts at the current item's parent, so it matches only when the selection
            // lies strictly below the collapsing item. If the parent refuses to let the selection
            // move, the collapse is given up as well, and no TVN_ITEMEXPANDED follows.
            for (QTreeWidgetItem* p = currentItem() ? currentItem()->parent() : nullptr; p; p = p->parent()) {
                if (p == it) {
                    if (!Choose(it, TVC_UNKNOWN) || !IsWindow(h) || !index.isValid())
                        return;
                    it = itemFromIndex(index);
                    break;
                }
            }
        }
        it->setExpanded(expand);
        // The item is described a second time so that its state carries the new TVIS_EXPANDED bit;
        // the action stays as it was sent in TVN_ITEMEXPANDING.
        nm.hdr.code = TVN_ITEMEXPANDED;
        Describe(nm.itemNew, it);
        AfxNotifyParent(h, nm.hdr);
    }

    void ExpandAllUnder(QTreeWidgetItem* it)
    {
        const HWND h = AfxHandle(this);
        const QPersistentModelIndex index = indexFromItem(it);
        // Each level goes through Toggle, so the parent is asked about each collapsed item with
        // children. A refusal stops that branch alone; its siblings go on.
        Toggle(it, TVE_EXPAND);
        if (!IsWindow(h) || !index.isValid())
            return;
        it = itemFromIndex(index);
        if (!it->isExpanded())
            return;
        // Listed after the expansion, so children that the parent adds while handling it are
        // included. Persistent indexes are kept because expanding one child may lead the parent to
        // delete or move the others.
        std::vector<QPersistentModelIndex> children;
        for (int i = 0; i < it->childCount(); ++i)
            children.emplace_back(indexFromItem(it->child(i)));
        for (const QPersistentModelIndex& c : children) {
            if (!IsWindow(h))
                return;
            if (c.isValid())
                ExpandAllUnder(itemFromIndex(c));
        }
    }

    QTreeWidgetItem* LastVisible() const
    {
        // Follows the last child down through expanded items. If the last top-level item is
        // collapsed, it is the answer itself, whatever it contains.
        QTreeWidgetItem* it = topLevelItemCount() > 0 ? topLevelItem(topLevelItemCount() - 1) : nullptr;
        while (it && it->isExpanded() && it->childCount() > 0)
            it = it->child(it->childCount() - 1);
        return it;
    }

    // A picture of an item's text, as the drag shows it.
    QPixmap TextPicture(QTreeWidgetItem* it) const
    {
        const QFont f = it->font(0);
        const QFontMetrics fm(f);
        const QString text = it->text(0);
        // Text starts 3 pixels in and leaves 3 after it, so 40 pixels of text give a picture 46
        // wide. The lower bound of 1 keeps the pixmap valid for the painter.
        const QSize size(std::max(1, fm.horizontalAdvance(text) + 6), std::max(1, RowHeight()));
        QPixmap picture(size);
        picture.fill(palette().color(QPalette::Base));
        QPainter p(&picture);
        p.setFont(f);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(QPoint(3, 0), QSize(size.width() - 3, size.height())), Qt::AlignLeft | Qt::AlignVCenter, text);
        return picture;
    }

protected:
    // Qt makes the first item current when the tree gains focus; here
    // nothing is selected unless the person or the program chooses it.
    void focusInEvent(QFocusEvent* e) override
    {
        const bool none = currentItem() == nullptr;
        // `deleting` serves here as a mute: Qt's choice of a first item and its undoing below both
        // pass without TVN_SELCHANGED. The old value is put back at the end in case the focus
        // arrives while items are being deleted.
        const bool quiet = deleting;
        deleting = true;
        QTreeWidget::focusInEvent(e);
        if (none && currentItem())
            selectionModel()->clearCurrentIndex();
        deleting = quiet;
    }

    void paintEvent(QPaintEvent* e) override
    {
        const HWND h = AfxHandle(this);
        NMTVCUSTOMDRAW nm;
        nm.nmcd.hdr.code = NM_CUSTOMDRAW;
        nm.nmcd.dwDrawStage = CDDS_PREPAINT;
        const QRect r = viewport()->rect();
        // QRect's right and bottom are the last pixels inside, RECT's are one past them: a
        // viewport 200 wide has right() 199 and gives 200.
        nm.nmcd.rc = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        // Kept for drawRow, which the base paintEvent calls for each row and which offers the row
        // only if CDRF_NOTIFYITEMDRAW is set here. It is reset afterwards so the answer counts for
        // one paint.
        prepaint = AfxNotifyParent(h, nm.nmcd.hdr);
        if (!IsWindow(h))
            return;
        QTreeWidget::paintEvent(e);
        prepaint = CDRF_DODEFAULT;
    }

    // Each row is offered to the parent before it is drawn and, when the
    // parent asks, again after it is drawn, with a context on the painter.
    void drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* self = const_cast<TreeWidget*>(this);
        QTreeWidgetItem* it = itemFromIndex(index);
        // Emptied first, so that the delegate cannot apply another row's answer on the early ways
        // out below.
        row = RowDraw{};
        if (!(prepaint & CDRF_NOTIFYITEMDRAW) || !it) {
            QTreeWidget::drawRow(p, option, index);
            return;
        }
        const HWND h = AfxHandle(self);
        const QPersistentModelIndex kept(index);
        // The drop target shows as selected, and the selection does not.
        QTreeWidgetItem* drop = DropItem();
        const bool selected = drop ? drop == it : selectionModel()->isSelected(index);
        const QBrush foreground = it->foreground(0);
        const QBrush background = it->background(0);
        // The offered colours are the ones the row would have anyway: highlight when shown as
        // selected, else those stored by SetItemColors, else the palette's. Comparing the reply
        // with them tells what the parent changed.
        const QColor text = selected ? option.palette.color(QPalette::HighlightedText)
                                     : foreground.style() != Qt::NoBrush ? foreground.color()
                                                                         : option.palette.color(QPalette::Text);
        const QColor back = selected ? option.palette.color(QPalette::Highlight)
                                     : background.style() != Qt::NoBrush ? background.color()
                                                                         : option.palette.color(QPalette::Base);
        NMTVCUSTOMDRAW nm;
        nm.nmcd.hdr.code = NM_CUSTOMDRAW;
        nm.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        // The rectangle covers the whole width of the viewport, indentation included, and its
        // bottom is exclusive.
        nm.nmcd.rc = RECT{0, option.rect.top(), viewport()->width(), option.rect.bottom() + 1};
        nm.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(it);
        nm.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (it == currentItem() ? CDIS_FOCUS : 0);
        nm.nmcd.lItemlParam = static_cast<LPARAM>(it->data(0, kTreeDataRole).toLongLong());
        nm.clrText = AfxColorRef(text);
        nm.clrTextBk = AfxColorRef(back);
        // Adds one for each ancestor: nothing for a top-level item, 2 for a grandchild of one.
        for (QTreeWidgetItem* up = it->parent(); up; up = up->parent())
            ++nm.iLevel;
        const LRESULT answer = AfxNotifyParent(h, nm.nmcd.hdr);
        // The parent may have closed the window or changed the tree meanwhile.
        if (!IsWindow(h) || !kept.isValid() || itemFromIndex(kept) != it)
            return;
        QStyleOptionViewItem opt(option);
        // The branch part of a selected row takes the item's new background.
        if (selected && nm.clrTextBk != AfxColorRef(back))
            opt.palette.setColor(QPalette::Highlight, AfxQtColor(nm.clrTextBk));
        // Handed to TreeDelegate::paint, which the base drawRow calls for this item. `nm` now
        // holds the parent's colours and font; the offered colours go along for comparison.
        row = RowDraw{it, answer, nm, AfxColorRef(text), AfxColorRef(back), selected};
        QTreeWidget::drawRow(p, opt, index);
        row = RowDraw{};
        if (!(answer & CDRF_NOTIFYPOSTPAINT))
            return;
        // The parent draws with this same painter, so its pen, font or clipping must not leak into
        // the rows that follow.
        p->save();
        {
            // The inner block ends the context's life before the painter's state is restored.
            CDC dc;
            dc.AttachPainter(p, self);
            // A font the parent chose at pre-paint is selected again, so that what it draws now
            // matches the row's text.
            if ((answer & CDRF_NEWFONT) && nm.font)
                dc.SelectObject(nm.font);
            NMTVCUSTOMDRAW post = nm;
            post.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
            post.nmcd.hdc = dc.GetSafeHdc();
            post.font = nullptr;
            AfxNotifyParent(h, post.nmcd.hdr);
            dc.ReleasePainter();
        }
        p->restore();
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        FollowCursor(e);
        // A new press is a new click: the release of a double-click can go
        // to a box the double-click opened, and must not swallow this one.
        m_afterDouble = false;
        setFocus(Qt::MouseFocusReason);
        const QPoint client = viewport()->mapTo(this, e->position().toPoint());
        // Other buttons take the focus but remember no press and select nothing; a right click is
        // reported at its release.
        if (e->button() != Qt::LeftButton) {
            e->accept();
            return;
        }
        UINT flags = 0;
        QTreeWidgetItem* it = Hit(client, flags);
        // A press does not move the selection. It only remembers the item, and mouseReleaseEvent
        // chooses it unless a drag has begun, so an item can be dragged without being selected. A
        // press on the button or the indent leaves m_press invalid, so its release selects
        // nothing.
        m_press = QPersistentModelIndex();
        m_pressPoint = client;
        m_dragged = false;
        if (it && (flags & TVHT_ONITEMBUTTON))
            Toggle(it, TVE_TOGGLE);
        else if (it && (flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)))
            m_press = indexFromItem(it);
        e->accept();
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Moves with the left button down are kept from Qt, whose own handling would drag the
        // selection along without asking the parent.
        if (!(e->buttons() & Qt::LeftButton)) {
            QTreeWidget::mouseMoveEvent(e);
            return;
        }
        FollowCursor(e);
        const QPoint client = viewport()->mapTo(this, e->position().toPoint());
        // One drag at most starts per press. The distance is the sum of both directions: with a
        // start distance of 10, 6 pixels across and 3 down is not enough, 6 and 4 is.
        if (!m_press.isValid() || m_dragged || (style & TVS_DISABLEDRAGDROP) ||
            (client - m_pressPoint).manhattanLength() < QApplication::startDragDistance())
            return;
        // Set before the parent hears of the drag, so that moves and a release arriving while it
        // handles the message already count as part of it.
        m_dragged = true;
        NMTREEVIEW nm;
        nm.hdr.code = TVN_BEGINDRAG;
        Describe(nm.itemNew, itemFromIndex(m_press));
        // The drag is reported from where the button went down, not from where the threshold was
        // crossed.
        nm.ptDrag = POINT{m_pressPoint.x(), m_pressPoint.y()};
        AfxNotifyParent(AfxHandle(this), nm.hdr);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        FollowCursor(e);
        const HWND h = AfxHandle(this);
        const bool afterDouble = m_afterDouble;
        m_afterDouble = false;
        // A right click sends NM_RCLICK and leaves the selection alone; a handler that needs the
        // item under the mouse has to find it with HitTest.
        if (e->button() == Qt::RightButton) {
            NMHDR nm;
            nm.code = NM_RCLICK;
            AfxNotifyParent(h, nm);
            return;
        }
        if (e->button() != Qt::LeftButton)
            return;
        // Copied and cleared before the notification, whose handler may close this window or let
        // further mouse events in.
        const QPersistentModelIndex press = m_press;
        const bool dragged = m_dragged;
        m_press = QPersistentModelIndex();
        m_dragged = false;
        // A release that ends a drag or the second half of a double-click is not a click, and
        // sends no NM_CLICK.
        if (dragged || afterDouble)
            return;
        NMHDR nm;
        nm.code = NM_CLICK;
        // A nonzero answer to NM_CLICK keeps the selection where it is, before TVN_SELCHANGING is
        // even sent.
        if (AfxNotifyParent(h, nm) != 0 || !IsWindow(h))
            return;
        // Invalid when the press was not on an item, or when the item was deleted since.
        if (press.isValid())
            Choose(itemFromIndex(press), TVC_BYMOUSE);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        FollowCursor(e);
        if (e->button() != Qt::LeftButton)
            return;
        const HWND h = AfxHandle(this);
        m_afterDouble = true;
        UINT flags = 0;
        // Over empty space Hit gives null and the index is invalid; NM_DBLCLK is still sent, but
        // nothing is toggled.
        const QPersistentModelIndex index = indexFromItem(Hit(viewport()->mapTo(this, e->position().toPoint()), flags));
        NMHDR nm;
        nm.code = NM_DBLCLK;
        if (AfxNotifyParent(h, nm) != 0 || !IsWindow(h))
            return;
        // Only the picture and the label count here. On the button the first press has already
        // toggled the item, and the double-click leaves it so.
        if (index.isValid() && (flags & TVHT_ONITEM))
            Toggle(itemFromIndex(index), TVE_TOGGLE);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const HWND h = AfxHandle(this);
        // Keys without a virtual key code are not reported. The parent's answer is not used: the
        // key still does its work below.
        if (const UINT vk = AfxVirtualKeyFromQt(e->key())) {
            NMTVKEYDOWN nm;
            nm.hdr.code = TVN_KEYDOWN;
            nm.wVKey = static_cast<WORD>(vk);
            nm.flags = e->isAutoRepeat() ? kKeyRepeatFlag : 0;
            AfxNotifyParent(h, nm.hdr);
            if (!IsWindow(h))
                return;
        }
        // Read after the notification, since the parent may have moved the selection or deleted
        // items in handling it.
        QTreeWidgetItem* cur = currentItem();
        QTreeWidgetItem* target = nullptr;
        switch (e->key()) {
        case Qt::Key_Up:
            // Without a current item Up does nothing, while Down below starts at the first
            // top-level item.
            target = cur ? itemAbove(cur) : nullptr;
            break;
        case Qt::Key_Down:
            target = cur ? itemBelow(cur) : (topLevelItemCount() > 0 ? topLevelItem(0) : nullptr);
            break;
        case Qt::Key_Home:
            target = topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
            break;
        case Qt::Key_End:
            target = LastVisible();
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            const auto action = e->key() == Qt::Key_PageUp ? MovePageUp : MovePageDown;
            // moveCursor only works out where Qt would go; the move itself goes through Choose, so
            // that the parent can refuse it.
            target = itemFromIndex(moveCursor(action, Qt::NoModifier));
            break;
        }
        case Qt::Key_Left:
            // Left first collapses an open item and, when there is nothing to collapse, goes to
            // its parent. A top-level item has none, so the target stays null and the key does
            // nothing.
            if (cur && cur->isExpanded() && cur->childCount() > 0)
                Toggle(cur, TVE_COLLAPSE);
            else if (cur)
                target = cur->parent();
            break;
        case Qt::Key_Right:
            // The first press of Right opens the item, the next one enters its first child.
            if (cur && cur->childCount() > 0) {
                if (!cur->isExpanded())
                    Toggle(cur, TVE_EXPAND);
                else
                    target = cur->child(0);
            }
            break;
        case Qt::Key_Plus:
            Toggle(cur, TVE_EXPAND);
            break;
        case Qt::Key_Minus:
            Toggle(cur, TVE_COLLAPSE);
            break;
        case Qt::Key_Asterisk:
            if (cur)
                ExpandAllUnder(cur);
            break;
        default:
            // Left to the surrounding widgets. The base class is not called, so Qt's search by
            // typed letters cannot move the selection without asking the parent.
            e->ignore();
            return;
        }
        if (target && IsWindow(h))
            Choose(target, TVC_BYKEYBOARD);
        e->accept();
    }

private:
    // What GetCursorPos reads agrees with the event the parent hears of
    // (synthetic input does not move the pointer).
    static void FollowCursor(QMouseEvent* e)
    {
        // Compared first, so that with a real mouse, where the two agree, the pointer is not set
        // again at each event.
        const QPoint global = e->globalPosition().toPoint();
        if (QCursor::pos() != global)
            QCursor::setPos(global);
    }

    QPersistentModelIndex m_press;
    // In the widget's coordinates, like the points Hit takes; the drag distance is measured from
    // here.
    QPoint m_pressPoint;
    bool m_dragged = false;
    bool m_afterDouble = false;
};

// Rows of the height the program asks for; each item drawn as the parent
// asks when it answered the paint's start with CDRF_NOTIFYITEMDRAW.
class TreeDelegate : public QStyledItemDelegate {
public:
    // The tree is also the QObject parent, so Qt deletes the delegate with it.
    TreeDelegate(TreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // Zero or less leaves the height to Qt. A change shows only after a new layout, which
        // SetItemHeight asks for.
        if (m_tree->itemHeight > 0)
            s.setHeight(m_tree->itemHeight);
        return s;
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        // Fills in text, font and brushes from the item's data. The changes below must come after
        // it, or it would overwrite them.
        initStyleOption(&opt, index);
        QTreeWidgetItem* it = m_tree->ItemAtIndex(index);
        if (!it) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The drop target shows as selected, and the selection does not.
        if (QTreeWidgetItem* drop = m_tree->DropItem()) {
            if (drop == it)
                opt.state |= QStyle::State_Selected;
            else
                opt.state &= ~QStyle::State_Selected;
        }
        // The selected picture follows the current item even while a drop target takes over the
        // highlight.
        const QPixmap image = m_tree->ImageOf(it, it == m_tree->currentItem());
        if (!image.isNull()) {
            opt.icon = QIcon(image);
            opt.decorationSize = image.size();
            opt.features |= QStyleOptionViewItem::HasDecoration;
        }
        // What the parent answered at the row's pre-paint.
        if (const TreeWidget::RowDraw& row = m_tree->row; row.item == it) {
            // Only what differs from the offer is applied, so a parent that answers without
            // touching the colours leaves the row's look as it was.
            const NMTVCUSTOMDRAW& nm = row.nm;
            if (nm.clrText != row.offeredText) {
                // The style takes one colour or the other depending on the selected state; setting
                // both makes the parent's colour hold in either case.
                opt.palette.setColor(QPalette::Text, AfxQtColor(nm.clrText));
                opt.palette.setColor(QPalette::HighlightedText, AfxQtColor(nm.clrText));
            }
            if (nm.clrTextBk != row.offeredBack) {
                // The brush fills an unselected row; a selected one is painted with the highlight
                // colour, which therefore changes too.
                opt.backgroundBrush = QBrush(AfxQtColor(nm.clrTextBk));
                if (row.selected)
                    opt.palette.setColor(QPalette::Highlight, AfxQtColor(nm.clrTextBk));
            }
            if ((row.answer & CDRF_NEWFONT) && nm.font && nm.font->GetData())
                opt.font = nm.font->GetData()->font;
        }
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        // The style is called directly because QStyledItemDelegate::paint would start again from
        // the item's data and lose these changes.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    }

private:
    TreeWidget* m_tree;
};

QWidget* MakeTreeWidget(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* t = new TreeWidget(parent);
    t->setItemDelegate(new TreeDelegate(t));
    t->style = c.style;
    // Without TVS_LINESATROOT top-level items show no expand button, and Hit reports none for
    // them.
    t->setRootIsDecorated((c.style & TVS_LINESATROOT) != 0);
    if (c.exStyle & WS_EX_CLIENTEDGE || c.style & WS_BORDER)
        t->setFrameShape(QFrame::StyledPanel);
    return t;
}

// Null when the window has no widget or one of another kind; the CTreeCtrl methods then return
// their empty or failure value.
TreeWidget* TreeOf(const CWnd* w) { return dynamic_cast<TreeWidget*>(w->GetWidget()); }

QTreeWidgetItem* ItemIn(const CWnd* w, HTREEITEM h)
{
    TreeWidget* t = TreeOf(w);
    return t ? t->ItemOf(h) : nullptr;
}

// The registration is the initializer's side effect, run before main or at the latest with this
// file's first use; the variable's value is not read, hence maybe_unused.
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
    // Null and TVI_ROOT both mean the top level. Any other handle must belong to this tree,
    // otherwise nothing is inserted.
    if (pInsert->hParent && pInsert->hParent != TVI_ROOT) {
        parent = t->ItemOf(pInsert->hParent);
        if (!parent)
            return nullptr;
    }
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    // The end is the default, and it also applies when hInsertAfter is an item under a different
    // parent. After a sibling at index 2, the new item goes to 3.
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
    // The roles are left unset when the mask does not name them; ImageOf and GetItem then take the
    // index as 0.
    if (item.mask & TVIF_IMAGE)
        it->setData(0, kImageRole, item.iImage);
    if (item.mask & TVIF_SELECTEDIMAGE)
        it->setData(0, kSelectedImageRole, item.iSelectedImage);
    // A QTreeWidgetItem can be expanded only once it belongs to a tree, so this has to follow the
    // insertion.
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
    // The cast only fits the structure's type: the other overload reads the text and does not
    // write to it. A null text inserts an item with an empty label.
    ins.item.pszText = const_cast<LPTSTR>(lpszItem);
    return InsertItem(&ins);
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return FALSE;
    // Clearing changes the current item; the flag keeps the parent from hearing TVN_SELCHANGED
    // about items on their way out.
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
    // Walks the whole tree, items under collapsed parents included, so the cost grows with the
    // number of items.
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
    // Stored as a signed 64-bit number and cast back in GetItemData, so a pointer kept here comes
    // back unchanged. What it points to stays the caller's to free.
    it->setData(0, kTreeDataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(dwData)));
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    return it ? t->StateOf(it) & nStateMask : 0;
}

// The program's expanding tells the parent nothing.
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    QTreeWidgetItem* it = ItemIn(this, hItem);
    if (!it)
        return FALSE;
    // A code other than these three changes nothing and still returns TRUE.
    if (nCode == TVE_EXPAND)
        it->setExpanded(true);
    else if (nCode == TVE_COLLAPSE)
        it->setExpanded(false);
    else if (nCode == TVE_TOGGLE)
        it->setExpanded(!it->isExpanded());
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    TreeWidget* t = TreeOf(this);
    return t && t->topLevelItemCount() > 0 ? reinterpret_cast<HTREEITEM>(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    // A null handle gives null here; GetNextItem with TVGN_CHILD is the one that takes null for
    // the root.
    if (hItem == TVI_ROOT)
        return GetRootItem();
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
    // Top-level items have no parent item, so their position comes from the tree instead.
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
    // Null for a top-level item, not TVI_ROOT.
    return it ? reinterpret_cast<HTREEITEM>(it->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeWidget* t = TreeOf(this);
    return t ? reinterpret_cast<HTREEITEM>(t->currentItem()) : nullptr;
}

// The parent hears TVN_SELCHANGING (and may refuse) and TVN_SELCHANGED.
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return FALSE;
    QTreeWidgetItem* it = t->ItemOf(hItem);
    // Null is a valid request to select nothing. A handle that ItemOf turns into null, TVI_ROOT
    // among them, fails instead of clearing the selection.
    if (hItem && !it)
        return FALSE;
    return t->Choose(it, TVC_UNKNOWN) ? TRUE : FALSE;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it || !lpRect)
        return FALSE;
    QRect r = t->visualItemRect(it);
    // The full row begins at the viewport's left edge. For the text alone, an item at 40 with a
    // picture 16 wide starts at 60, where Hit begins the label.
    if (!bTextOnly)
        r.setLeft(0);
    else if (const QPixmap image = t->ImageOf(it, it == t->currentItem()); !image.isNull())
        r.setLeft(r.left() + image.width() + 4);  // the text starts after the item's picture
    // From viewport to widget coordinates, the reverse of the mapping in Hit, so a point of this
    // rectangle can be given to HitTest.
    r.translate(t->viewport()->pos());
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    return TRUE;
}

SHORT CTreeCtrl::SetItemHeight(SHORT cyHeight)
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return -1;
    // Read before the change, since RowHeight would return the new value afterwards. A height of 0
    // or less goes back to Qt's own.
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
    return static_cast<SHORT>(t->RowHeight());
}

void CTreeCtrl::SetItemColors(HTREEITEM hItem, COLORREF text, COLORREF background)
{
    TreeWidget* t = TreeOf(this);
    if (QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr) {
        // Stored as the item's brushes: the delegate paints with them, and drawRow offers them to
        // the parent as the row's own colours.
        it->setForeground(0, AfxQtColor(text));
        it->setBackground(0, AfxQtColor(background));
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    QTreeWidgetItem* it = ItemIn(this, hItem);
    if (!it)
        return FALSE;
    it->setText(0, lpszItem ? ToQString(CString(lpszItem)) : QString());
    return TRUE;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return FALSE;
    // Only bits named in the mask are touched: state 0 with mask TVIS_BOLD removes bold and leaves
    // the rest. Expanding this way does not notify the parent.
    if (nStateMask & TVIS_EXPANDED)
        it->setExpanded((nState & TVIS_EXPANDED) != 0);
    if (nStateMask & TVIS_BOLD) {
        QFont f = it->font(0);
        f.setBold((nState & TVIS_BOLD) != 0);
        it->setFont(0, f);
    }
    // This sets Qt's selection mark, not the current item, so GetSelectedItem keeps its answer.
    // SelectItem is the way to move the selection.
    if (nStateMask & TVIS_SELECTED)
        it->setSelected((nState & TVIS_SELECTED) != 0);
    if (nStateMask & TVIS_DROPHILITED) {
        // The tree has one drop target, so setting the bit takes it from the former one. Clearing
        // it matters only on the item that holds it.
        if (nState & TVIS_DROPHILITED)
            SelectDropTarget(hItem);
        else if (t->DropItem() == it)
            SelectDropTarget(nullptr);
    }
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t && pItem ? t->ItemOf(pItem->hItem) : nullptr;
    if (!it)
        return FALSE;
    if ((pItem->mask & TVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        const CString text = FromQString(it->text(0));
        // cchTextMax counts the terminating zero: "Folder" with room for 4 comes back as "Fol".
        const int n = std::min(text.GetLength(), pItem->cchTextMax - 1);
        for (int i = 0; i < n; ++i)
            pItem->pszText[i] = text[i];
        pItem->pszText[n] = 0;
    }
    if (pItem->mask & TVIF_PARAM)
        pItem->lParam = static_cast<LPARAM>(it->data(0, kTreeDataRole).toLongLong());
    // A zero stateMask asks for all state bits, not for none.
    if (pItem->mask & TVIF_STATE)
        pItem->state = t->StateOf(it) & (pItem->stateMask ? pItem->stateMask : 0xFFFFu);
    if (pItem->mask & TVIF_IMAGE)
        pItem->iImage = it->data(0, kImageRole).toInt();
    if (pItem->mask & TVIF_SELECTEDIMAGE)
        pItem->iSelectedImage = it->data(0, kSelectedImageRole).toInt();
    if (pItem->mask & TVIF_CHILDREN)
        pItem->cChildren = it->childCount() > 0 ? 1 : 0;
    return TRUE;
}

// Deleting tells the parent nothing, not even when the selection moves.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    // Null counts as the root and empties the whole tree, so a handle from a lookup must be
    // checked before it is passed here.
    if (hItem == TVI_ROOT || !hItem)
        return DeleteAllItems();
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return FALSE;
    t->deleting = true;
    // Destroying the item takes it out of the tree together with everything below it; handles to
    // its descendants end here too.
    delete it;
    t->deleting = false;
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    QTreeWidgetItem* it = ItemIn(this, hItem);
    return it && it->childCount() > 0 ? TRUE : FALSE;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return nullptr;
    QTreeWidgetItem* parent = it->parent();
    const int at = parent ? parent->indexOfChild(it) : t->indexOfTopLevelItem(it);
    // The first sibling has no predecessor; -1, for an item not found, ends here as well.
    if (at <= 0)
        return nullptr;
    return TreeWidget::Handle(parent ? parent->child(at - 1) : t->topLevelItem(at - 1));
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    switch (nCode) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(hItem);
    case TVGN_PARENT:
        return GetParentItem(hItem);
    case TVGN_CHILD:
        // Null is taken as the root here, so a walk can begin with no item at hand.
        return hItem == TVI_ROOT || !hItem ? GetRootItem() : GetChildItem(hItem);
    case TVGN_FIRSTVISIBLE:
        return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE:
        return GetNextVisibleItem(hItem);
    case TVGN_PREVIOUSVISIBLE:
        return GetPrevVisibleItem(hItem);
    case TVGN_DROPHILITE:
        return GetDropHilightItem();
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    switch (nCode) {
    case TVGN_CARET:
        return SelectItem(hItem);
    case TVGN_DROPHILITE:
        return SelectDropTarget(hItem);
    case TVGN_FIRSTVISIBLE:
        return SelectSetFirstVisible(hItem);
    default:
        return FALSE;
    }
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return nullptr;
    // The row at the viewport's top edge, even when it is partly scrolled out; null for an empty
    // tree.
    return TreeWidget::Handle(t->itemAt(QPoint(1, 0)));
}

namespace {

// Visible: every ancestor expanded.
bool Shown(const QTreeWidgetItem* it)
{
    // An item scrolled out of sight still counts as shown; only a collapsed ancestor hides it. The
    // item's own expansion does not matter.
    for (const QTreeWidgetItem* p = it->parent(); p; p = p->parent()) {
        if (!p->isExpanded())
            return false;
    }
    return true;
}

}  // namespace

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    // An item inside a collapsed branch has no row of its own and so no next one. itemBelow
    // follows the displayed order, going into children and out again.
    return it && Shown(it) ? TreeWidget::Handle(t->itemBelow(it)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    return it && Shown(it) ? TreeWidget::Handle(t->itemAbove(it)) : nullptr;
}

UINT CTreeCtrl::GetVisibleCount() const
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return 0;
    const int row = t->RowHeight();
    // Counts the whole rows that fit, not the items present: 100 pixels with rows of 18 give 5,
    // even in an empty tree.
    return row > 0 ? static_cast<UINT>(t->viewport()->height() / row) : 0;
}

// Expands the item's ancestors (telling the parent nothing) and scrolls it
// into view.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return FALSE;
    for (QTreeWidgetItem* p = it->parent(); p; p = p->parent())
        p->setExpanded(true);
    t->scrollToItem(it);
    return TRUE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem)
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return FALSE;
    // Opened without asking the parent, since an item without a row cannot be scrolled to.
    for (QTreeWidgetItem* p = it->parent(); p; p = p->parent())
        p->setExpanded(true);
    // The item reaches the top only as far as the scroll range allows; one near the end of the
    // tree may stay lower. The selection does not change.
    t->scrollToItem(it, QAbstractItemView::PositionAtTop);
    return TRUE;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem)
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return FALSE;
    QTreeWidgetItem* it = t->ItemOf(hItem);
    // Null removes the drop highlight, whereas a handle that is no item of this tree leaves it as
    // it is.
    if (hItem && !it)
        return FALSE;
    QTreeWidgetItem* before = t->DropItem();
    if (before == it)
        return TRUE;
    t->dropTarget = it ? QPersistentModelIndex(t->IndexOf(it)) : QPersistentModelIndex();
    // No item data has changed, so Qt would not repaint by itself. The whole viewport is redrawn
    // because the highlight moves between the old target, the new one and the selected row.
    t->viewport()->update();
    return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const
{
    TreeWidget* t = TreeOf(this);
    return t ? TreeWidget::Handle(t->DropItem()) : nullptr;
}

int CTreeCtrl::GetScrollPos(int nBar) const
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return 0;
    // Horizontally this is an offset in pixels; vertically it is the scroll bar's value, whose
    // unit depends on Qt's scroll mode.
    if (nBar == SB_HORZ)
        return t->HorizontalOffset();
    return nBar == SB_VERT ? t->verticalScrollBar()->value() : 0;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TreeWidget* t = TreeOf(this);
    // Stays TVHT_NOWHERE when there is no tree widget to ask.
    UINT flags = TVHT_NOWHERE;
    QTreeWidgetItem* it = t ? t->Hit(QPoint(pt.x, pt.y), flags) : nullptr;
    if (pFlags)
        *pFlags = flags;
    return TreeWidget::Handle(it);
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    TreeWidget* t = TreeOf(this);
    QTreeWidgetItem* it = t ? t->ItemOf(hItem) : nullptr;
    if (!it)
        return nullptr;
    // The caller owns the new list and must delete it. Its one image shows the item's text without
    // its picture.
    auto* images = new CImageList;
    images->AddPixmap(t->TextPicture(it));
    return images;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    TreeWidget* t = TreeOf(this);
    if (!t)
        return nullptr;
    // A reference to the pointer, so one piece of code swaps either list; any type but
    // TVSIL_NORMAL means the state images. The old list goes back to the caller and is not
    // deleted.
    CImageList*& slot = nImageListType == TVSIL_NORMAL ? t->images : t->stateImages;
    CImageList* old = slot;
    slot = pImageList;
    t->viewport()->update();
    return old;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    const TreeWidget* t = TreeOf(this);
    if (!t)
        return nullptr;
    return nImageListType == TVSIL_NORMAL ? t->images : t->stateImages;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    QTreeWidgetItem* it = ItemIn(this, hItem);
    if (!it)
        return FALSE;
    // Both indexes are set together, so an item that should look the same when selected needs the
    // same number twice.
    it->setData(0, kImageRole, nImage);
    it->setData(0, kSelectedImageRole, nSelectedImage);
    return TRUE;
}
