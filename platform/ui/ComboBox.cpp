/*
 * Implements the combo box on a QComboBox subclass that tells the parent when its list opens and
 * closes. The control's methods look the widget up at each call and make their changes to items
 * and selection quietly, so that the program's own edits are not reported as the person's. Texts
 * live in the Qt items, with the item data beside them as an unsigned 64-bit number. In an
 * owner-drawn combo the closed field and the list rows both reach the parent through one
 * WM_DRAWITEM sender.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/Messages.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/ControlWidgets.h"
#include "platform/ui/qt/DcQt.h"
#include "platform/ui/qt/ItemText.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <algorithm>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QValidator>

namespace {

// Asks the parent of an owner-drawn combo to draw one item (WM_DRAWITEM),
// with a context on the painter in hand.
void SendDrawItem(QWidget* combo, QPainter* painter, int item, UINT state, const QRect& r, DWORD_PTR data)
{
    WindowData* d = AfxWindowData(combo);
    CWnd* control = d ? CWnd::FromHandle(AfxHandle(combo)) : nullptr;
    CWnd* parent = control ? control->GetParent() : nullptr;
    if (!parent)
        return;
    // The context wraps the painter Qt is using and the structure lives on the stack, so the
    // parent may use both only until SendMessage returns.
    std::unique_ptr<CDC> dc = AfxPainterDC(painter, combo);
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = static_cast<UINT>(d->id);
    // With nothing selected the item is -1, which arrives as 4294967295; the parent has to test
    // for it before using it as an index.
    dis.itemID = static_cast<UINT>(item);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = state;
    dis.hwndItem = AfxHandle(combo);
    dis.hDC = dc->GetSafeHdc();
    // A RECT's far edges are exclusive, while QRect::right() is the last pixel inside: left 2 and
    // width 10 must give 12, where right() gives 11.
    dis.rcItem = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    dis.itemData = data;
    parent->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(d->id), reinterpret_cast<LPARAM>(&dis));
}

DWORD_PTR ItemDataOf(const QComboBox* b, int i)
{
    return i >= 0 && i < b->count() ? static_cast<DWORD_PTR>(b->itemData(i).toULongLong()) : 0;
}

// A blank item of a list that holds its texts (CBS_HASSTRINGS) has nothing
// to show as selected: drawn selected, by the usual inversion of its
// white, it would be a solid black bar instead of an empty line.
bool ShowsSelected(const QComboBox* b, int i)
{
    const WindowData* d = AfxWindowData(b);
    // Only an existing item with an empty text is refused; index -1 still counts as selected.
    return !(d && (d->style & CBS_HASSTRINGS) && i >= 0 && i < b->count() && b->itemText(i).isEmpty());
}

// Tells the parent when the list drops down and when it closes; an
// owner-drawn one (CBS_OWNERDRAWFIXED/VARIABLE) leaves the drawing of its
// items and of its closed field to the parent.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;

    void SetOwnerDrawn();
    bool OwnerDrawn() const { return m_ownerDrawn; }
    // Without a height set, a font 16 high gives rows of 18.
    int ItemHeight() const { return m_itemHeight > 0 ? m_itemHeight : fontMetrics().height() + 2; }
    void SetItemHeight(int height)
    {
        m_itemHeight = height;
        // Lays the list out again, so that the view asks the delegate for the new height.
        view()->doItemsLayout();
    }
    int FieldHeight() const { return m_fieldHeight > 0 ? m_fieldHeight : ItemHeight(); }
    void SetFieldHeight(int height)
    {
        m_fieldHeight = height;
        // The field plus the style's frame around it.
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // The difference is what the frame takes up: a combo 24 high with a field of 18 adds 6, so
        // a field of 20 fixes the combo at 26.
        setFixedHeight(height + std::max(0, opt.rect.height() - field.height()));
    }
    // The focus stays with the combo while its list shows: the list taking
    // and giving back Qt's focus is no CBN_KILLFOCUS or CBN_SETFOCUS.
    void showPopup() override
    {
        // Sent before the list opens, so that a parent that fills the list on this notification
        // can do it in time.
        AfxNotifyParent(AfxHandle(this), CBN_DROPDOWN);
        AfxQuietly(this, [this] { QComboBox::showPopup(); });
        m_dropped = true;
    }
    void hidePopup() override
    {
        AfxQuietly(this, [this] { QComboBox::hidePopup(); });
        // The flag keeps a hidePopup call without an open list from sending CBN_CLOSEUP. It is
        // cleared first, so a handler that asks for the dropped state gets FALSE.
        if (m_dropped) {
            m_dropped = false;
            AfxNotifyParent(AfxHandle(this), CBN_CLOSEUP);
        }
    }
    bool Dropped() const { return m_dropped; }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!m_ownerDrawn) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // Emptied so that the style adds just the frame and arrow; the content is the parent's to
        // draw.
        opt.currentText.clear();
        opt.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // Keeps the parent's drawing off the frame and the arrow.
        painter.setClipRect(field);
        UINT state = ODS_COMBOBOXEDIT;
        // While the list is down the field is drawn without highlight or focus.
        if (hasFocus() && !m_dropped)
            state |= (ShowsSelected(this, currentIndex()) ? ODS_SELECTED : 0) | ODS_FOCUS;
        if (!isEnabled())
            state |= ODS_DISABLED;
        SendDrawItem(this, &painter, currentIndex(), state, field, ItemDataOf(this, currentIndex()));
    }

private:
    bool m_dropped = false;
    bool m_ownerDrawn = false;
    int m_itemHeight = 0;  // 0: from the font
    int m_fieldHeight = 0;
};

// The items of an owner-drawn combo's list, drawn by the parent.
class OwnerDrawDelegate : public QAbstractItemDelegate {
public:
    // The combo is the delegate's Qt parent and deletes it, so m_combo stays valid for the
    // delegate's life.
    explicit OwnerDrawDelegate(ComboWidget* combo) : QAbstractItemDelegate(combo), m_combo(combo) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        UINT state = 0;
        if ((option.state & QStyle::State_Selected) && ShowsSelected(m_combo, index.row()))
            state |= ODS_SELECTED;
        if (option.state & QStyle::State_HasFocus)
            state |= ODS_FOCUS;
        if (!(option.state & QStyle::State_Enabled))
            state |= ODS_DISABLED;
        SendDrawItem(m_combo, painter, index.row(), state, option.rect, ItemDataOf(m_combo, index.row()));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // The index is ignored: rows share one height, with CBS_OWNERDRAWVARIABLE too.
        return QSize(option.rect.width(), m_combo->ItemHeight());
    }

private:
    ComboWidget* m_combo;
};

// Defined down here because it needs the complete OwnerDrawDelegate, which in turn needs
// ComboWidget.
void ComboWidget::SetOwnerDrawn()
{
    m_ownerDrawn = true;
    setItemDelegate(new OwnerDrawDelegate(this));
}

QComboBox* ComboOf(const CWnd* w) { return qobject_cast<QComboBox*>(w->GetWidget()); }

// LimitText: the person may type no more than the limit (what goes past it
// is dropped), while an item chosen from the list comes in whole, and a
// longer text can still be shortened. Qt checks text the program sets as
// well: that too comes in whole while the field has no focus.
class LimitValidator : public QValidator {
public:
    // Belongs to the line edit and goes with it. The length starts from the text already there, so
    // that an overlong text is not cut at the first edit.
    LimitValidator(QComboBox* combo, int limit)
        : QValidator(combo->lineEdit()), m_combo(combo), m_length(combo->lineEdit()->text().size()), m_limit(limit)
    {
        connect(combo->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_length = text.size(); });
    }
    State validate(QString& input, int& pos) const override
    {
        if (!m_combo->lineEdit()->hasFocus() || m_combo->findText(input, Qt::MatchExactly) >= 0)
            return Acceptable;
        // A text over the limit may shrink but not grow: with limit 5 and 8 characters present,
        // deleting one leaves 7, which passes, and from then on 7 is the most allowed.
        const qsizetype allowed = std::max<qsizetype>(m_limit, m_length);
        if (input.size() > allowed) {
            const qsizetype excess = input.size() - allowed;
            // The excess is cut just before the cursor, where the new characters went in. With
            // limit 5, typing XY after ab in abcde gives abXYcde with pos 4; the excess is 2, so
            // the cut starts at 2 and abcde is left.
            const qsizetype from = std::clamp<qsizetype>(pos - excess, 0, input.size() - excess);
            input.remove(from, excess);
            pos = static_cast<int>(from);
        }
        // The answer is Acceptable even after a cut, so Qt takes the shortened text instead of
        // refusing the whole edit: pasting WXYZ after abc with limit 5 leaves abcWX.
        return Acceptable;
    }

private:
    QComboBox* m_combo;
    qsizetype m_length;  // of the text before the edit being checked
    int m_limit;
};

// Qt selects the first item put into an empty combo; the original selects
// nothing until told, and an edit field keeps its text.
void Insert(QComboBox* b, int at, const QString& text)
{
    AfxQuietly(b, [&] {
        const bool none = b->currentIndex() < 0;
        const QString edit = b->isEditable() ? b->currentText() : QString();
        b->insertItem(at, text, QVariant::fromValue<qulonglong>(0));
        // Undone only if nothing was selected before. An existing selection is left to Qt, which
        // moves the index along with its item.
        if (none && b->currentIndex() >= 0) {
            b->setCurrentIndex(-1);
            if (b->isEditable())
                b->setEditText(edit);
        }
    });
}

// The variable exists for its initialiser, which registers the factory at program start.
[[maybe_unused]] const bool g_comboBoxRegistered = [] {
    AfxRegisterWrapperFactory(CtlClass::ComboBox, []() -> CWnd* { return new CComboBox; });
    return true;
}();

}  // namespace

// The height in the template sets how many rows the list shows: cy 80 gives 80 * 13 / 8 = 130, and
// 130 / 16 = 8 rows, with one row as the least.
QWidget* AfxMakeComboBoxWidget(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* b = new ComboWidget(parent);
    const DWORD kind = c.style & 0x3;
    // The low two style bits hold the kind; CBS_DROPDOWNLIST gets no edit field, so lineEdit() is
    // null for it below.
    b->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    // Otherwise Qt would add the typed text to the list when Enter is pressed.
    b->setInsertPolicy(QComboBox::NoInsert);
    if (c.style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))
        b->SetOwnerDrawn();
    // The template's height is that of the dropped list.
    b->setMaxVisibleItems(std::max(1, (c.cy * 13 / 8) / 16));
    // The edit field takes what is typed as typed: no completion.
    if (b->lineEdit())
        b->setCompleter(nullptr);
    return b;
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::ComboBox, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return CB_ERR;
    const QString text = ToQString(lpszString);
    int at = b->count();
    // In a sorted combo the returned index is the sorted place, and a later insertion before it
    // moves the item on.
    if (GetStyle() & CBS_SORT)
        at = AfxSortedInsertPosition(b->count(), [b](int i) { return b->itemText(i); }, text);
    Insert(b, at, text);
    return at;
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    QComboBox* b = ComboOf(this);
    if (!b || nIndex > b->count())
        return CB_ERR;
    // A negative index appends, as does one equal to the count. CBS_SORT is not consulted, so this
    // can break the sorted order.
    const int at = nIndex < 0 ? b->count() : nIndex;
    Insert(b, at, ToQString(lpszString));
    return at;
}

int CComboBox::DeleteString(UINT nIndex)
{
    QComboBox* b = ComboOf(this);
    // The index is unsigned, so a -1 passed in becomes a huge number and is refused here.
    if (!b || nIndex >= static_cast<UINT>(b->count()))
        return CB_ERR;
    AfxQuietly(b, [&] {
        // Deleting the selected item leaves nothing selected, and an edit
        // field keeps its text, as the original did.
        const QString edit = b->isEditable() ? b->currentText() : QString();
        // Read before the removal, because Qt then moves the current index to a neighbouring item.
        const bool wasCurrent = b->currentIndex() == static_cast<int>(nIndex);
        b->removeItem(static_cast<int>(nIndex));
        if (wasCurrent) {
            b->setCurrentIndex(-1);
            if (b->isEditable())
                b->setEditText(edit);
        }
    });
    return b->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* b = ComboOf(this))
        AfxQuietly(b, [&] {
            b->clear();
            if (b->isEditable())
                b->setEditText(QString());
        });
}

int CComboBox::SetDroppedWidth(UINT nWidth)
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return CB_ERR;
    // The list is never narrower than the box itself.
    b->view()->setMinimumWidth(static_cast<int>(nWidth));
    return static_cast<int>(nWidth);
}

int CComboBox::GetDroppedWidth() const
{
    QComboBox* b = ComboOf(this);
    // The wider of the box and the width asked for: a box of 120 gives 120 after a request for 80,
    // and 200 after one for 200.
    return b ? std::max(b->width(), b->view()->minimumWidth()) : CB_ERR;
}

int CComboBox::GetCount() const
{
    QComboBox* b = ComboOf(this);
    return b ? b->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return CB_ERR;
    const int i = b->currentIndex();
    return i >= 0 ? i : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return CB_ERR;
    // An index out of range clears the selection and the edit text. The result is then CB_ERR,
    // also when the caller passed -1 on purpose.
    const bool valid = nSelect >= 0 && nSelect < b->count();
    AfxQuietly(b, [&] {
        b->setCurrentIndex(valid ? nSelect : -1);
        if (!valid && b->isEditable())
            b->setEditText(QString());
    });
    return valid ? nSelect : CB_ERR;
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    QComboBox* b = ComboOf(this);
    // This form reports no error: a bad index gives an empty string, just as a blank item does.
    rString = b && nIndex >= 0 && nIndex < b->count() ? FromQString(b->itemText(nIndex)) : CString();
}

int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const
{
    QComboBox* b = ComboOf(this);
    if (!b || nIndex < 0 || nIndex >= b->count())
        return CB_ERR;
    const QString t = b->itemText(nIndex);
    // No buffer size is passed, so the caller must provide GetLBTextLen() + 1 characters, the last
    // for the terminating zero.
    std::copy_n(reinterpret_cast<const char16_t*>(t.utf16()), t.size(), lpszText);
    lpszText[t.size()] = 0;
    return static_cast<int>(t.size());
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    QComboBox* b = ComboOf(this);
    if (!b || nIndex < 0 || nIndex >= b->count())
        return CB_ERR;
    return static_cast<int>(b->itemText(nIndex).size());
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return CB_ERR;
    return AfxFindItemText(b->count(), [b](int i) { return b->itemText(i); }, nStartAfter, ToQString(lpszString), false);
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return CB_ERR;
    return AfxFindItemText(b->count(), [b](int i) { return b->itemText(i); }, nIndexStart, ToQString(lpszFind), true);
}

// A search without a match leaves the selection as it was.
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    const int i = FindString(nStartAfter, lpszString);
    if (i >= 0)
        SetCurSel(i);
    return i;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QComboBox* b = ComboOf(this);
    if (!b || nIndex < 0 || nIndex >= b->count())
        return CB_ERR;
    b->setItemData(nIndex, QVariant::fromValue<qulonglong>(dwItemData));
    return CB_OKAY;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    QComboBox* b = ComboOf(this);
    // The error value has all bits set, so it cannot be told from stored data of -1.
    if (!b || nIndex < 0 || nIndex >= b->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(b->itemData(nIndex).toULongLong());
}

void* CComboBox::GetItemDataPtr(int nIndex) const
{
    QComboBox* b = ComboOf(this);
    // Checks the index itself, since the error value of GetItemData would turn into a non-null
    // pointer.
    if (!b || nIndex < 0 || nIndex >= b->count())
        return nullptr;
    return reinterpret_cast<void*>(GetItemData(nIndex));
}

BOOL CComboBox::LimitText(int nMaxChars)
{
    QComboBox* b = ComboOf(this);
    if (!b || !b->lineEdit())
        return FALSE;
    QLineEdit* e = b->lineEdit();
    // A line edit does not delete its old validator when given another, so it is deleted here. A
    // limit of 0 or less then leaves the typing unlimited.
    delete e->validator();
    e->setValidator(nMaxChars > 0 ? new LimitValidator(b, nMaxChars) : nullptr);
    return TRUE;
}

DWORD CComboBox::GetEditSel() const
{
    QComboBox* b = ComboOf(this);
    QLineEdit* e = b ? b->lineEdit() : nullptr;
    if (!e)
        return static_cast<DWORD>(CB_ERR);
    // Without a selection both ends are the cursor position.
    const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    const int end = e->hasSelectedText() ? e->selectionEnd() : start;
    // Start goes in the low word and end in the high word: cd selected in abcdef gives 2 and 4.
    // Positions are cut to 16 bits.
    return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    QComboBox* b = ComboOf(this);
    QLineEdit* e = b ? b->lineEdit() : nullptr;
    if (!e)
        return FALSE;
    const int len = static_cast<int>(e->text().size());
    // A negative start removes the selection, whatever the end.
    if (nStartChar < 0) {
        e->deselect();
        return TRUE;
    }
    const int start = std::min(nStartChar, len);
    // A negative end means the end of the text, so 0 and -1 select everything. On a text of 5, the
    // pair 2 and 100 is clamped to 2 and 5, a selection of 3 characters.
    const int end = nEndChar < 0 ? len : std::min(nEndChar, len);
    e->setSelection(start, end - start);
    return TRUE;
}

void CComboBox::ShowDropDown(BOOL bShowIt)
{
    QComboBox* b = ComboOf(this);
    if (!b)
        return;
    // Both calls are virtual and reach the overrides of ComboWidget, so the parent is notified as
    // when the person opens or closes the list.
    if (bShowIt)
        b->showPopup();
    else
        b->hidePopup();
}

BOOL CComboBox::GetDroppedState() const
{
    // ComboWidget has no Q_OBJECT macro, so qobject_cast could not recognise it; dynamic_cast can.
    auto* b = dynamic_cast<ComboWidget*>(GetWidget());
    return b && b->Dropped();
}

int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    auto* b = dynamic_cast<ComboWidget*>(GetWidget());
    if (!b || cyItemHeight == 0 || cyItemHeight > 255 || nIndex < -1)
        return CB_ERR;
    // Index -1 means the closed field. Any other index sets the height of all rows, not of that
    // row alone, and is not checked against the count.
    if (nIndex == -1)
        b->SetFieldHeight(static_cast<int>(cyItemHeight));
    else
        b->SetItemHeight(static_cast<int>(cyItemHeight));
    return CB_OKAY;
}

int CComboBox::GetItemHeight(int nIndex) const
{
    auto* b = dynamic_cast<ComboWidget*>(GetWidget());
    if (!b || nIndex < -1)
        return CB_ERR;
    // Without a height of its own the field reports the row height.
    return nIndex == -1 ? b->FieldHeight() : b->ItemHeight();
}
