/*
 * Builds Qt widgets from the controls of a dialog template and makes them behave like the Win32
 * controls that the template's style bits describe. Each control comes from a registered factory
 * or the default one for its class, is registered as a window, then gets its font, visibility and
 * focus rules from its style. Registration has to come before the signals are wired and a grid is
 * attached, because both work through the window's handle or data. Qt signals then go back to the
 * parent as Win32 notification codes, and grid events as numbered events with arguments. Grids are
 * kept in one table keyed by widget, which creation, event wiring, lookup and teardown share.
 */
#include "platform/ui/qt/TemplateBuilder.h"

#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/RichEditCtrl.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/ControlWidgets.h"
#include "platform/ui/qt/EditAlignment.h"
#include "platform/ui/qt/EditValidator.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <type_traits>
#include <unordered_map>

namespace {

// Takes the mnemonic marks out of a static text, since the label shows plain text. "&Save && Exit"
// becomes "Save & Exit": a mark followed by a character gives that character, so a doubled one
// leaves a single "&". A mark at the very end is dropped. With SS_NOPREFIX the text stays as
// written.
QString LabelText(const CString& text, DWORD style)
{
    QString s = ToQString(text);
    if (style & SS_NOPREFIX)
        return s;
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size())
            r += s[++i];
        else if (s[i] != u'&')
            r += s[i];
    }
    return r;
}

// ---------------------------------------------------------------------------
// The basic control of each class.

// A button whose text is broken into lines where it meets the control's
// edge (BS_MULTILINE); Qt's own buttons keep their text on one line and
// clip it.
template <class Base>
class WrappingButton : public Base {
public:
    using Base::Base;

protected:
    // Draws the button in pieces taken from the style: first the bevel or the indicator, then the
    // caption, wrapped inside the contents rectangle that the style reports, then the focus frame.
    void paintEvent(QPaintEvent* event) override
    {
        // A picture button shows its picture, as Qt draws it.
        if (!this->icon().isNull()) {
            Base::paintEvent(event);
            return;
        }
        QPainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const QString text = opt.text;
        // The caption is kept aside and taken out of the option, so that the style's pieces come
        // without text and drawItemText below is what puts it on the button.
        opt.text.clear();
        QStyle* s = this->style();
        QRect area;
        int align = Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        if constexpr (std::is_same_v<Base, QPushButton>) {
            s->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
            area = s->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
            align |= Qt::AlignHCenter;
        } else {
            const bool radio = std::is_same_v<Base, QRadioButton>;
            // A copy, because the indicator needs its own small rectangle while the contents
            // rectangle below is still worked out from the whole button in opt.
            QStyleOptionButton box = opt;
            box.rect = s->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                &opt, this);
            s->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &box, &p, this);
            area = s->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, this);
            align |= Qt::AlignLeft;
        }
        s->drawItemText(&p, area, align, opt.palette, this->isEnabled(), text, QPalette::ButtonText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame follows the wrapped text rather than the contents area: one pixel
            // wider on either side, but cut off at the widget's own edge.
            focus.rect = s->itemTextRect(opt.fontMetrics, area, align, this->isEnabled(), text)
                             .adjusted(-1, 0, 1, 0)
                             .intersected(this->rect());
            s->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
};

// A group box as the dialog templates place them: the frame line runs
// through the middle of the caption, which stands on it near the left, so
// that a control placed ten dialog units under the box's top is inside.
// (The style's own box puts its frame under the caption, a line lower, and
// the controls would sit across its top edge.)
class TemplateGroupBox : public QGroupBox {
public:
    TemplateGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
    {
        // Tells whoever measures it where its frame runs.
        setProperty("afxCaptionOnFrame", true);
    }

protected:
    // Draws the whole box without calling the base class, so anything the style would add to a
    // group box does not appear.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics metrics = fontMetrics();
        const QString caption = title();
        QRect captionRect;
        if (!caption.isEmpty()) {
            // Measured with the mnemonic flag, so that the "&" adds no width. The caption's gap
            // starts at 8 and is 4 wider than the text, which is drawn 2 further in. In a box 200
            // wide a caption of 60 gets a gap of 64; in a box 50 wide the gap stops at 34, and in
            // one of 16 or less it is empty.
            const int width = style()->itemTextRect(metrics, QRect(0, 0, 10000, metrics.height()),
                                         Qt::AlignLeft | Qt::TextShowMnemonic, isEnabled(), caption)
                                  .width();
            captionRect = QRect(8, 0, std::min(width + 4, std::max(0, this->width() - 16)), metrics.height());
        }
        // An etched line, as the templates' own platform drew it (the style's
        // frame would go under the caption again).
        const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
        // The clip keeps the line out of the caption's rectangle. It has to be undone by restore
        // before the caption is drawn, or the caption would be clipped away as well.
        p.save();
        if (!captionRect.isEmpty())
            p.setClipRegion(QRegion(rect()).subtracted(QRegion(captionRect)));
        p.setPen(palette().color(QPalette::Mid));
        // Two outlines one pixel apart give the etched look. drawRect paints one pixel beyond the
        // given width, so in a frame 100 wide the darker outline covers columns 0 to 98 and the
        // lighter one 1 to 99, both within the widget.
        p.drawRect(frame.adjusted(0, 0, -2, -2));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, -1, -1));
        p.restore();
        if (!captionRect.isEmpty())
            style()->drawItemText(&p, captionRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::TextShowMnemonic,
                palette(), isEnabled(), caption, QPalette::WindowText);
    }
};

// Qt's plain class is used unless the style asks for several lines, so one-line buttons keep Qt's
// own painting.
template <class Button>
Button* NewButton(const DialogControl& c, QWidget* parent)
{
    if (c.style & BS_MULTILINE)
        return new WrappingButton<Button>(ToQString(c.text), parent);
    return new Button(ToQString(c.text), parent);
}

QWidget* MakeButton(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    // The type is a number held in the low bits, not a set of flags, so it is masked out and
    // compared as a whole. Types without a case of their own become push buttons.
    const DWORD type = c.style & BS_TYPEMASK;
    switch (type) {
    case BS_GROUPBOX: {
        auto* g = new TemplateGroupBox(ToQString(c.text), parent);
        g->setFocusPolicy(Qt::NoFocus);
        return g;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* b = NewButton<QCheckBox>(c, parent);
        b->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        b->setChecked(c.checked);
        return b;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* b = NewButton<QRadioButton>(c, parent);
        // Groups follow WS_GROUP, not the parent widget.
        b->setAutoExclusive(false);
        b->setChecked(c.checked);
        return b;
    }
    default: {
        auto* b = NewButton<QPushButton>(c, parent);
        // Enter is the dialog manager's, never Qt's default-button logic.
        b->setAutoDefault(false);
        b->setDefault(false);
        if (c.style & BS_PUSHLIKE)
            b->setCheckable(true);
        return b;
    }
    }
}

QWidget* MakeEdit(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    // Either the plain border or the sunken client edge counts as a border; without both the edit
    // is drawn frameless.
    const bool border = (c.style & WS_BORDER) || (c.exStyle & WS_EX_CLIENTEDGE);
    if (c.style & ES_MULTILINE) {
        auto* e = new QPlainTextEdit(parent);
        e->setPlainText(ToQString(c.text));
        e->setReadOnly(c.style & ES_READONLY);
        // A text that can scroll sideways keeps its lines whole; any other wraps at the widget's
        // width. The scroll bars are set apart from this: ES_AUTOHSCROLL alone stops the wrapping
        // but shows no horizontal bar.
        e->setLineWrapMode((c.style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                     : QPlainTextEdit::WidgetWidth);
        e->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy((c.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (!border)
            e->setFrameShape(QFrame::NoFrame);
        // Tab moves on to the next control here instead of putting a tab character into the text.
        e->setTabChangesFocus(true);
        AfxAlignEditDocument(e->document(), c.style);
        return e;
    }
    auto* e = new QLineEdit(ToQString(c.text), parent);
    // Qt leaves the cursor after the last character, which would scroll a text longer than the box
    // to its end; at 0 its beginning is shown.
    e->setCursorPosition(0);
    e->setReadOnly(c.style & ES_READONLY);
    e->setFrame(border);
    if (c.style & ES_PASSWORD)
        e->setEchoMode(QLineEdit::Password);
    AfxEditRules(e)->digitsOnly = (c.style & ES_NUMBER) != 0;
    e->setAlignment(AfxEditAlignment(c.style) | Qt::AlignVCenter);
    return e;
}

QWidget* MakeStatic(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    const DWORD type = c.style & SS_TYPEMASK;
    switch (type) {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: {
        auto* f = new QFrame(parent);
        if (type == SS_ETCHEDFRAME) {
            f->setFrameShape(QFrame::Box);
            f->setFrameShadow(QFrame::Sunken);
        } else if (type == SS_BLACKFRAME || type == SS_WHITEFRAME) {
            f->setFrameShape(QFrame::Box);
            f->setFrameShadow(QFrame::Plain);
            if (type == SS_WHITEFRAME) {
                QPalette p = f->palette();
                p.setColor(QPalette::WindowText, Qt::white);
                f->setPalette(p);
            }
        } else {
            // A frame without a shape paints nothing by itself, so the filled rectangles rely on
            // the background being filled with the palette's Window colour.
            f->setAutoFillBackground(true);
            QPalette p = f->palette();
            p.setColor(QPalette::Window, type == SS_BLACKRECT ? Qt::black : type == SS_GRAYRECT ? Qt::gray : Qt::white);
            f->setPalette(p);
        }
        return f;
    }
    case SS_ICON:
    case SS_BITMAP: {
        // The text names the picture's resource: "#128" is bitmap 128.
        auto* l = new QLabel(parent);
        const QString name = ToQString(c.text);
        bool ok = false;
        // ok turns true only for "#" followed by a whole number. A text such as "logo" leaves it
        // false, and the label then stays without a picture, as it does when no image is
        // registered under the number.
        const UINT id = name.startsWith(u'#') ? name.mid(1).toUInt(&ok) : 0;
        if (const QImage* image = ok ? AfxRegisteredBitmapImage(id) : nullptr)
            l->setPixmap(QPixmap::fromImage(*image));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    default: {
        auto* l = new QLabel(LabelText(c.text, c.style), parent);
        Qt::Alignment a = Qt::AlignTop;
        if (type == SS_CENTER)
            a |= Qt::AlignHCenter;
        else if (type == SS_RIGHT)
            a |= Qt::AlignRight;
        else
            a |= Qt::AlignLeft;
        // The top flag is taken out before the centre flag goes in, because an alignment should
        // carry one vertical flag at a time.
        if (c.style & SS_CENTERIMAGE)
            a = (a & ~Qt::AlignTop) | Qt::AlignVCenter;
        l->setAlignment(a);
        // The left, centred and right types wrap as in Win32; the remaining types, such as
        // SS_SIMPLE and SS_LEFTNOWORDWRAP, stay on one line.
        l->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
        // Without this Qt would guess the format, and a caption that looks like markup would be
        // rendered instead of shown as written.
        l->setTextFormat(Qt::PlainText);
        if (c.style & SS_SUNKEN)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return l;
    }
    }
}

QWidget* MakeList(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* l = new QListWidget(parent);
    // Extended selection is tested first, so it wins when both bits are set. With neither, Qt's
    // default of a single selected row stays.
    if (c.style & LBS_EXTENDEDSEL)
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else if (c.style & LBS_MULTIPLESEL)
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    return l;
}

QWidget* MakeTree(QWidget* parent, const DialogTemplate&, const DialogControl&)
{
    auto* t = new QTreeWidget(parent);
    t->setHeaderHidden(true);
    return t;
}

QWidget* MakeProgress(QWidget* parent, const DialogTemplate&, const DialogControl&)
{
    auto* p = new QProgressBar(parent);
    p->setRange(0, 100);
    // A new Qt progress bar has a value below its minimum, which means no progress set; 0 puts it
    // at the start of its range.
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}

QWidget* MakeRichEdit(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& c)
{
    return AfxMakeRichEditWidget(parent, tmpl, c);
}

// ---------------------------------------------------------------------------
// Grids.

std::unordered_map<const QWidget*, CDataGrid*>& Grids()
{
    // Made on the first call and shared from then on. MakeGrid adds an entry and the onForget
    // handler set in AttachGrid removes it and deletes the grid; the table itself deletes nothing.
    static std::unordered_map<const QWidget*, CDataGrid*> grids;
    return grids;
}

// Sends one grid event to the window behind the handle. The first switch lays out the arguments in
// the order that event's handlers take them, and the second copies the changeable ones back into
// g, where the grid can read the answer. Without a CWnd for the handle g stays as it was.
void FireGridEvent(HWND hGrid, int dispid, GridEventArgs& g)
{
    CWnd* wnd = CWnd::FromHandle(hGrid);
    if (!wnd)
        return;
    AfxEventArgs a;
    // Marks an argument whose value is read back after the event. Both switches have to agree on
    // its position: for event 50 cancel is the fifth argument, so it comes back from a[4].
    auto ref = [](long long v) { return AfxEventArg(v, true); };
    switch (dispid) {
    case -606:
        a = {AfxEventArg(g.button), AfxEventArg(g.shift), AfxEventArg(g.x), AfxEventArg(g.y)};
        break;
    case -602:
        a = {ref(g.keyCode), AfxEventArg(g.shift)};
        break;
    case 50:
    case 51:
    case 53:
        a = {AfxEventArg(g.button), AfxEventArg(g.row), AfxEventArg(g.column), AfxEventArg(g.shift), ref(g.cancel)};
        break;
    case 54:
        a = {AfxEventArg(g.part), AfxEventArg(g.row), AfxEventArg(g.column), ref(g.handled)};
        break;
    case 25:
    case 38:
        a = {AfxEventArg(g.row), AfxEventArg(g.column), ref(g.cancel)};
        break;
    case 20:
        a = {AfxEventArg(g.row), ref(g.cancel)};
        break;
    case 11:
        a = {AfxEventArg(g.column)};
        break;
    case 16:
    case 18:
    case 19:
        a = {AfxEventArg(g.row)};
        break;
    case 6:
    case 10:
    case 22:
        a = {AfxEventArg(g.row), AfxEventArg(g.column)};
        break;
    // Events 41 to 46 carry just cancel. Any other number without a case is still fired, with an
    // empty argument list.
    default:
        if (dispid >= 41 && dispid <= 46)
            a = {ref(g.cancel)};
        break;
    }
    // A negative number wraps when made unsigned, so -606 is fired as 4294966690. AttachGrid casts
    // in the same way when it asks for a handler, so both speak of the same event.
    wnd->FireEvent(static_cast<UINT>(dispid), a);
    switch (dispid) {
    case -602:
        g.keyCode = static_cast<short>(a[0].AsInteger());
        break;
    case 50:
    case 51:
    case 53:
        g.cancel = static_cast<long>(a[4].AsInteger());
        break;
    case 54:
        g.handled = static_cast<long>(a[3].AsInteger());
        break;
    case 25:
    case 38:
        g.cancel = static_cast<long>(a[2].AsInteger());
        break;
    case 20:
        g.cancel = static_cast<long>(a[1].AsInteger());
        break;
    default:
        if (dispid >= 41 && dispid <= 46)
            g.cancel = static_cast<long>(a[0].AsInteger());
        break;
    }
}

// Makes the grid object first and takes its widget from it, so here the widget belongs to a
// CDataGrid rather than the other way round. The design, when the control has one, sets font,
// columns and rows; without it the grid keeps its own defaults apart from the current-cell
// properties.
QWidget* MakeGrid(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* grid = new CDataGrid;
    QAbstractScrollArea* w = DataGridWidget(*grid);
    w->setParent(parent);
    if (const DatatblDesign* d = c.grid) {
        GridFont font;
        font.face = d->fontName;
        font.pointSize = d->fontSize;
        font.bold = d->bold;
        grid->SetFont(font);
        // There is a column for every heading, even if the design counts fewer: 3 columns with 5
        // headings make 5.
        grid->SetColumnCount(std::max<long>(d->cols, static_cast<long>(d->headings.size())));
        for (std::size_t i = 0; i < d->headings.size(); ++i)
            grid->SetColumnHeading(static_cast<long>(i), d->headings[i]);
        for (std::size_t i = 0; i < d->widths.size(); ++i)
            grid->SetColumnWidth(static_cast<long>(i), d->widths[i]);
        for (long column : d->tickColumns)
            grid->SetColumnTicks(column, TRUE);
        grid->SetRowCount(d->rows);
    }
    // The current-cell set-up the program gives every grid: a white frame
    // (unseen on white cells), properties 2 = 0 and 3 = 5. The few grids that
    // want other values set them when their window starts.
    grid->SetCurrentCellProp(1, 0xFFFFFF);
    grid->SetCurrentCellProp(2, 0);
    grid->SetCurrentCellProp(3, 5);
    // AttachGrid finds the grid again through this entry, since the factory can return nothing but
    // the widget.
    Grids()[w] = grid;
    return w;
}

// The grid goes with its window; while the widget is being destroyed the
// grid must not touch it, so it goes a moment later.
void AttachGrid(QWidget* w)
{
    // The window data exists once the widget is registered, so this has to run after
    // AfxRegisterWindow. A widget that has no entry in the table, such as one from a registered
    // factory that did not use MakeGrid, is left alone.
    WindowData* d = AfxWindowData(w);
    auto it = Grids().find(w);
    if (!d || it == Grids().end())
        return;
    CDataGrid* grid = it->second;
    // Looks the grid up afresh, so a second call finds no entry and does nothing. The entry goes
    // before the grid does, so that AfxGetDataGrid cannot hand out a grid that is about to be
    // deleted.
    d->onForget = [w](bool dying) {
        auto it = Grids().find(w);
        if (it == Grids().end())
            return;
        CDataGrid* g = it->second;
        Grids().erase(it);
        // The queued call runs from the event loop, after the widget's destructor has returned.
        // Its context is the application object, because a call tied to the dying widget would be
        // dropped together with it.
        if (dying)
            QMetaObject::invokeMethod(qApp, [g]() { delete g; }, Qt::QueuedConnection);
        else
            delete g;
    };
    // The callbacks hold the handle, not the widget's pointer, and check it each time: the grid
    // can outlive its window for a moment, and events in that time are dropped.
    const HWND h = AfxHandle(w);
    grid->SetEventSink([h](int dispid, GridEventArgs& args) {
        if (IsWindow(h))
            FireGridEvent(h, dispid, args);
    });
    // Lets the grid ask whether the program handles an event at all. The answer is no once the
    // window is gone or while no CWnd stands for it.
    grid->SetEntryOwner([h](int dispid) {
        CWnd* wnd = IsWindow(h) ? CWnd::FromHandle(h) : nullptr;
        return wnd && wnd->EventHasHandler(static_cast<UINT>(dispid));
    });
}

QWidget* MakeCustom(QWidget* parent, const DialogTemplate&, const DialogControl&)
{
    return new QWidget(parent);
}

AfxControlFactory DefaultFactory(CtlClass cls)
{
    switch (cls) {
    case CtlClass::Button:
        return &MakeButton;
    case CtlClass::Edit:
        return &MakeEdit;
    case CtlClass::Static:
        return &MakeStatic;
    case CtlClass::ComboBox:
        return &AfxMakeComboBoxWidget;
    case CtlClass::ListBox:
        return &MakeList;
    case CtlClass::ListView:
        return &AfxMakeListViewWidget;
    case CtlClass::UpDown:
        return &AfxMakeSpinWidget;
    case CtlClass::Progress:
        return &MakeProgress;
    case CtlClass::TreeView:
        return &MakeTree;
    case CtlClass::RichEdit:
        return &MakeRichEdit;
    case CtlClass::Datatbl:
        return &MakeGrid;
    case CtlClass::Custom:
        return &MakeCustom;
    }
    // Reached by a value that matches no case; it gets the plain widget of a custom control.
    return &MakeCustom;
}

// ---------------------------------------------------------------------------
// Notifications of the basic controls.

void OnRadioClicked(QRadioButton* b)
{
    // Runs after Qt has already toggled the button. Auto-exclusion is off, so the group has to be
    // kept here: an automatic button clears the others, and a plain one has the toggle undone. The
    // parent hears of the click in either case, even if nothing changed.
    WindowData* d = AfxWindowData(b);
    if (d && (d->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        // The group may hold controls of other kinds as well, so the cast picks out the radio
        // buttons.
        for (QWidget* other : AfxRadioGroup(b)) {
            if (auto* r = qobject_cast<QRadioButton*>(other); r && r != b)
                AfxQuietly(r, [&] { r->setChecked(false); });
        }
        // A click on a button that was already on has just turned it off; this turns it on again,
        // so that a click cannot leave the group without a choice.
        b->setChecked(true);
    } else if (d && (d->style & BS_TYPEMASK) == BS_RADIOBUTTON) {
        b->setChecked(!b->isChecked());  // a plain radio button changes only when the program says
    }
    AfxNotifyParent(AfxHandle(b), BN_CLICKED);
}

// The widget's Qt type decides which signals are wired; labels, frames, group boxes and other
// kinds that match no branch get none. The lambdas keep the handle by value.
void ConnectNotifications(QWidget* w, const DialogControl& c)
{
    const HWND h = AfxHandle(w);
    if (auto* r = qobject_cast<QRadioButton*>(w)) {
        QObject::connect(r, &QAbstractButton::clicked, r, [r]() { OnRadioClicked(r); });
    } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
        // Copied into the lambda because c does not outlive creation in every case:
        // AfxCreateControl passes a local one, which is gone by the time of a click.
        const DWORD type = c.style & BS_TYPEMASK;
        QObject::connect(cb, &QAbstractButton::clicked, cb, [cb, h, type]() {
            if (type == BS_CHECKBOX || type == BS_3STATE) {
                // A plain check box changes only when the program says.
                AfxQuietly(cb, [&] { cb->setChecked(!cb->isChecked()); });
            }
            AfxNotifyParent(h, BN_CLICKED);
        });
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        QObject::connect(b, &QAbstractButton::clicked, b, [h]() { AfxNotifyParent(h, BN_CLICKED); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // textChanged also comes when the program sets the text, not just on typing. EN_UPDATE
        // goes out before EN_CHANGE, the order Win32 uses.
        QObject::connect(e, &QLineEdit::textChanged, e, [h]() {
            AfxNotifyParent(h, EN_UPDATE);
            AfxNotifyParent(h, EN_CHANGE);
        });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        QObject::connect(p, &QPlainTextEdit::textChanged, p, [p, h]() {
            WindowData* d = AfxWindowData(p);
            // A limit of 0 or less means none, and the check is passed over while quiet is above
            // 0, as the text may then be in the middle of a change made by code.
            if (d && d->limitText > 0 && d->quiet == 0) {
                const QString text = p->toPlainText();
                if (text.size() > d->limitText) {
                    // Past the limit the typing is refused, as the original did.
                    AfxQuietly(p, [&] {
                        // Replacing the text throws the cursor back to the start, so its position
                        // is saved first and put back within the new length. With a limit of 10, a
                        // paste that ends at 12 leaves the first 10 characters and the cursor at
                        // 10. The parent then gets EN_MAXTEXT instead of the update and change
                        // codes.
                        QTextCursor cur = p->textCursor();
                        const int pos = cur.position();
                        p->setPlainText(text.left(d->limitText));
                        cur = p->textCursor();
                        cur.setPosition(std::min(pos, static_cast<int>(d->limitText)));
                        p->setTextCursor(cur);
                    });
                    AfxNotifyParent(h, EN_MAXTEXT);
                    return;
                }
            }
            AfxNotifyParent(h, EN_UPDATE);
            AfxNotifyParent(h, EN_CHANGE);
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // activated comes from the user's choice, also when the same item is picked again, and not
        // from setCurrentIndex, so a selection made by the program sends nothing.
        QObject::connect(combo, &QComboBox::activated, combo, [h]() { AfxNotifyParent(h, CBN_SELCHANGE); });
        // Typing only: the text of a chosen item is no edit.
        if (QLineEdit* edit = combo->lineEdit())
            QObject::connect(edit, &QLineEdit::textEdited, combo, [h]() { AfxNotifyParent(h, CBN_EDITCHANGE); });
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [h]() { AfxNotifyParent(h, LBN_SELCHANGE); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list, [h]() { AfxNotifyParent(h, LBN_DBLCLK); });
    }
}

}  // namespace

QFont AfxTemplateFont(const DialogTemplate& tmpl)
{
    return AfxMakeFont(tmpl.fontName, tmpl.fontSize);
}

// Gives the run of siblings that starts at the nearest WS_GROUP at or before the button and ends
// before the next one. With A and C marked among A, B, C, D, asking for B gives A and B, and
// asking for D gives C and D. A button without a parent or without window data is a group of its
// own.
std::vector<QWidget*> AfxRadioGroup(QWidget* radio)
{
    std::vector<QWidget*> siblings;
    QWidget* parent = radio->parentWidget();
    if (!parent)
        return {radio};
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Children without window data are skipped; the loops below read the style of each sibling
        // and count on the data being there.
        if (w && AfxWindowData(w))
            siblings.push_back(w);
    }
    auto it = std::find(siblings.begin(), siblings.end(), radio);
    if (it == siblings.end())
        return {radio};
    auto first = it;
    // If no sibling before the button carries WS_GROUP, the group begins with the first one.
    while (first != siblings.begin() && !(AfxWindowData(*first)->style & WS_GROUP))
        --first;
    std::vector<QWidget*> group;
    for (auto i = first; i != siblings.end(); ++i) {
        // The first member is let through because it normally carries WS_GROUP itself; the mark
        // ends the group on a later one.
        if (i != first && (AfxWindowData(*i)->style & WS_GROUP))
            break;
        group.push_back(*i);
    }
    return group;
}

// The single path by which both template controls and those made at run time come into being.
// Returns null when the factory makes no widget; otherwise the widget is registered, placed and
// wired.
QWidget* AfxCreateControlWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& c)
{
    AfxControlFactory factory = AfxGetControlFactory(c.cls);
    QWidget* w = (factory ? factory : DefaultFactory(c.cls))(parent, tmpl, c);
    if (!w)
        return nullptr;
    // Covers a factory that did not use the parent it was given. Qt hides a widget that changes
    // its parent, so showing it has to wait until further down.
    w->setParent(parent);
    const CRect px = tmpl.ToPixels(c.Rect());
    w->setGeometry(px.left, px.top, px.Width(), px.Height());
    // From here on the widget has a handle and window data, which the focus, notification and grid
    // steps or their callbacks depend on.
    WindowData* d = AfxWindowData(AfxRegisterWindow(w, c.id, c.style, c.exStyle, c.cls));
    d->text = c.text;
    // A grid keeps the font from its design, which MakeGrid has already set.
    if (c.cls != CtlClass::Datatbl)
        w->setFont(AfxTemplateFont(tmpl));
    // Comes after the font, because the size hint depends on it. A simple combo box shows its list
    // all the time and so keeps the template's full height.
    if (c.cls == CtlClass::ComboBox && (c.style & 0x3) != CBS_SIMPLE) {
        // The template's height is the dropped list's; the box itself is one line.
        w->resize(w->width(), w->sizeHint().height());
    }
    if (!(c.style & WS_VISIBLE))
        w->hide();
    else
        w->show();
    if (c.style & WS_DISABLED)
        w->setEnabled(false);
    if (c.cls == CtlClass::Button || c.cls == CtlClass::Edit || c.cls == CtlClass::ComboBox ||
        c.cls == CtlClass::ListBox || c.cls == CtlClass::ListView || c.cls == CtlClass::TreeView ||
        c.cls == CtlClass::RichEdit || c.cls == CtlClass::Datatbl) {
        // Without WS_TABSTOP the Tab key passes the control by, but a click still focuses it. One
        // that already refuses focus, such as a group box, is not given any.
        if (!(c.style & WS_TABSTOP) && w->focusPolicy() != Qt::NoFocus)
            w->setFocusPolicy(Qt::ClickFocus);
    } else {
        w->setFocusPolicy(Qt::NoFocus);
    }
    // Puts the box beneath its siblings, so that it neither covers the controls placed inside it
    // nor takes their mouse clicks.
    if (c.cls == CtlClass::Button && (c.style & BS_TYPEMASK) == BS_GROUPBOX)
        w->lower();
    // A registered factory's widget is not wired here, so sending its notifications is left to
    // whoever registered it.
    if (!factory)
        ConnectNotifications(w, c);
    if (c.cls == CtlClass::Datatbl)
        AttachGrid(w);
    return w;
}

// Controls are made in template order, and that order carries meaning: AfxRadioGroup walks the
// parent's children by it, and Qt's default Tab order follows creation.
void AfxBuildTemplateControls(QWidget* dialog, const DialogTemplate& tmpl)
{
    dialog->setFont(AfxTemplateFont(tmpl));
    for (const DialogControl& c : tmpl.controls)
        AfxCreateControlWidget(dialog, tmpl, c);
}

// Creates a control at run time through the same path as the templates, using an empty template.
// Fails if the control already has a window, if the parent has no widget, or if no widget comes
// back.
BOOL AfxCreateControl(CWnd& control, CtlClass cls, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    if (control.m_hWnd || !parentWidget)
        return FALSE;
    DialogTemplate tmpl;
    DialogControl c;
    c.cls = cls;
    c.id = static_cast<int>(id);
    c.text = text ? CString(text) : CString();
    c.style = style | WS_CHILD;
    QWidget* w = AfxCreateControlWidget(parentWidget, tmpl, c);
    if (!w)
        return FALSE;
    // The rectangle is given in pixels, so it replaces the place worked out from the empty
    // template, along with the one-line height set for a combo box.
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    if (!(style & WS_VISIBLE))
        w->hide();
    control.Attach(AfxHandle(w));
    AfxSetOwnsWidget(control);
    return TRUE;
}

// Null for a widget that is not a grid, and also for a grid whose window has been forgotten, since
// its entry is erased at that moment.
CDataGrid* AfxGetDataGrid(HWND hGrid)
{
    auto it = Grids().find(AfxWidgetFromHandle(hGrid));
    return it == Grids().end() ? nullptr : it->second;
}
