/*
 * Implements CWnd on top of Qt widgets: the object holds a handle, and its methods look up the
 * widget and its WindowData through the registry, falling back to a neutral result when the window
 * is gone. SendMessage puts the message on a stack and calls WindowProc, which tries the handlers
 * in OnWndMsg and then DefWindowProc; Default finds the message again on that stack. CreateEx
 * registers and attaches before it sends WM_CREATE. DestroyWindow sends WM_DESTROY, forgets the
 * descendants and then the window, and leaves deletion of the widget to Qt's event loop.
 */
#include "platform/ui/Wnd.h"

#include "platform/grid/DataGridQt.h"
#include "platform/ui/DatatblHost.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Services.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/qt/DcQt.h"
#include "platform/ui/qt/CurrentMessage.h"
#include "platform/ui/qt/MessageQueue.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/RichEditWidget.h"
#include "platform/ui/qt/ScreenFit.h"
#include "platform/ui/qt/WindowData.h"
#include "platform/ui/qt/WindowWidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------------------
// The message being handled.

namespace {
// The innermost message is at the back. A nested message may make the vector grow and move its
// entries, so a pointer or reference to an entry is good only until the next message is sent.
std::vector<AfxCurrentMessage>& MessageStack()
{
    static std::vector<AfxCurrentMessage> stack;
    return stack;
}
}  // namespace

namespace {
// One handler at a time: setting another replaces it, and nullptr turns the call off.
void (*BeforeMessageAtRest)() = nullptr;
}  // namespace

void AfxSetBeforeMessageAtRest(void (*handler)()) { BeforeMessageAtRest = handler; }

AfxMessageScope::AfxMessageScope(CWnd* wnd, const MSG& msg, bool forControl)
{
    // What the handler sends as it runs is not at rest.
    static bool running = false;
    // An empty stack means no message is being handled. It is still empty while the handler runs,
    // so without the running flag a message sent by the handler would start it again without end.
    if (MessageStack().empty() && BeforeMessageAtRest && !running) {
        running = true;
        BeforeMessageAtRest();
        running = false;
    }
    MessageStack().push_back(AfxCurrentMessage{msg, wnd, forControl, false});
}
// Pops whatever is on top, so scopes must end in the reverse order of their creation, as local
// variables do.
AfxMessageScope::~AfxMessageScope() { MessageStack().pop_back(); }
// Gives this scope's entry only while no nested scope is open.
AfxCurrentMessage& AfxMessageScope::Current() { return MessageStack().back(); }
AfxCurrentMessage* AfxTopMessage()
{
    auto& s = MessageStack();
    return s.empty() ? nullptr : &s.back();
}

// ---------------------------------------------------------------------------
// Text of the kinds of widgets the layer builds.

namespace {

// A label shows "&x" as x (the mnemonic) and "&&" as "&".
QString StripMnemonics(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // The character after an ampersand is copied as it is, so "&Save && E&xit" becomes "Save &
        // Exit". A lone ampersand at the end of the text is dropped.
        if (s[i] == u'&' && i + 1 < s.size()) {
            ++i;
            r += s[i];
        } else if (s[i] != u'&') {
            r += s[i];
        }
    }
    return r;
}

QString ToLf(const CString& s)
{
    QString q = ToQString(s);
    // The pairs go first: replacing single CRs first would turn each CR LF into two line breaks.
    // "a\r\nb\rc" becomes "a\nb\nc".
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(u'\r', u'\n');
    return q;
}

CString ToCrLf(const QString& s)
{
    QString q = s;
    // U+2029 separates paragraphs in the raw text of a QTextDocument. The input must have no CR LF
    // pairs yet, since each LF gets a CR put before it.
    q.replace(QChar(0x2029), u'\n');
    q.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQString(q);
}

void SetWidgetText(QWidget* w, WindowData* d, const CString& text)
{
    // The text is kept as given because a label shows it without its ampersands; GetWidgetText
    // returns this copy for labels and for widgets that hold no text of their own.
    if (d)
        d->text = text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(ToQString(text));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(ToQString(text));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        const bool noPrefix = d && (d->style & SS_NOPREFIX);
        l->setText(noPrefix ? ToQString(text) : StripMnemonics(ToQString(text)));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // The caret goes to the start, as in an edit given a text, so that a
        // text longer than the box shows its beginning.
        e->setText(ToQString(text));
        e->setCursorPosition(0);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        // A multi-line edit reports no change for text set by the program.
        AfxQuietly(w, [&] { p->setPlainText(ToLf(text)); });
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        AfxQuietly(w, [&] { t->setPlainText(ToLf(text)); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A box that is not editable keeps its selection; the text then lives only in the
        // WindowData.
        if (c->isEditable())
            c->setEditText(ToQString(text));
    }
    // Stands apart from the chain above, so a top-level widget of any kind gets its title as well.
    if (w->isWindow())
        w->setWindowTitle(ToQString(text));
}

CString GetWidgetText(const QWidget* w, const WindowData* d)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return FromQString(b->text());
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return FromQString(g->title());
    if (qobject_cast<const QLabel*>(w))
        return d ? d->text : CString();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return FromQString(e->text());
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return ToCrLf(p->toPlainText());
    // Has to come before the QTextEdit test: a password box gives the text it keeps aside, not the
    // text of its document.
    if (auto* r = dynamic_cast<const AfxRichEditWidget*>(w); r && r->password)
        return ToCrLf(r->secret);
    // U+2028 is a line break within a paragraph. It becomes LF here, and ToCrLf then turns it and
    // the paragraph breaks into CR LF.
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return ToCrLf(t->document()->toRawText().replace(QChar(0x2028), u'\n'));  // keeps no-break spaces
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return FromQString(c->currentText());
    if (w->isWindow())
        return FromQString(w->windowTitle());
    return d ? d->text : CString();
}

QWidget* ParentWidgetFor(CWnd* pParentWnd)
{
    return pParentWnd ? pParentWnd->GetWidget() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction, handles and attachment.

CWnd::CWnd() = default;

// An attached object that owns its window takes the window along; a temporary wrapper or a
// detached object is not the permanent one, so it just drops its handle.
CWnd::~CWnd()
{
    WindowData* d = AfxWindowData(m_hWnd);
    if (d && d->permanent == this) {
        // Cleared first, so that AfxForgetWindow finds no object and does not call PostNcDestroy
        // on this one.
        d->permanent = nullptr;
        if (m_bOwnsWidget) {
            QWidget* w = d->widget;
            m_hWnd = nullptr;
            // Destroy the window without calling back into this half-destroyed object.
            for (QWidget* child : AfxRegisteredDescendants(w)) {
                // Looked up again for each child, since a WM_DESTROY handler may have removed some
                // of the listed windows.
                if (WindowData* cd = AfxWindowData(child); cd && cd->permanent)
                    cd->permanent->SendMessage(WM_DESTROY);
            }
            // The list is made anew because the handlers above may have added or removed windows.
            for (QWidget* child : AfxRegisteredDescendants(w))
                AfxForgetWindow(child);
            AfxForgetWindow(w);
            w->hide();
            // Deleted by the event loop, as this destructor may run inside one of the widget's own
            // event handlers.
            w->deleteLater();
        }
    }
    m_hWnd = nullptr;
}

HWND CWnd::GetSafeHwnd() const
{
    // Callers call this on a null CWnd*; keep the compiler from assuming `this` is set.
    std::uintptr_t self = reinterpret_cast<std::uintptr_t>(this);
    // Produces no instruction, but tells the compiler that self may have changed, so the null test
    // below is not optimised away.
    asm("" : "+r"(self));
    return self ? reinterpret_cast<const CWnd*>(self)->m_hWnd : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    // Finds attached objects only and makes no wrapper, unlike FromHandle.
    WindowData* d = AfxWindowData(hWnd);
    return d ? d->permanent : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowData* d = AfxWindowData(hWnd);
    if (!d)
        return nullptr;
    if (d->permanent)
        return d->permanent;
    // The wrapper is made once per window and kept in its WindowData, so repeated calls give the
    // same pointer until the window is forgotten. It is not recorded as permanent, so deleting it
    // leaves the widget alone.
    if (!d->temp) {
        AfxWrapperFactory f = AfxGetWrapperFactory(d->cls);
        d->temp.reset(f ? f() : new CWnd);
        d->temp->m_hWnd = hWnd;
    }
    return d->temp.get();
}

BOOL CWnd::Attach(HWND hWnd)
{
    WindowData* d = AfxWindowData(hWnd);
    // An object holds one window at a time. Whether another object is already attached is not
    // checked here; SubclassWindow adds that test.
    if (!d || m_hWnd)
        return FALSE;
    d->permanent = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    // The window lives on. Ownership is given up too, so the destructor will not destroy a window
    // that has been handed over.
    HWND h = m_hWnd;
    if (WindowData* d = AfxWindowData(h); d && d->permanent == this)
        d->permanent = nullptr;
    m_hWnd = nullptr;
    m_bOwnsWidget = FALSE;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    WindowData* d = AfxWindowData(hWnd);
    if (!d || d->permanent)
        return FALSE;
    return Attach(hWnd);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // GetDlgItem may make a temporary wrapper for the control; only its handle is used, and
    // FromHandle gives the attached object from then on.
    CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow() { return Detach(); }

QWidget* CWnd::GetWidget() const { return AfxWidgetFromHandle(GetSafeHwnd()); }

CWnd* CWnd::FromWidget(QWidget* widget) { return FromHandle(AfxWindowFromWidget(widget)); }

// Answers for this very widget, while FromWidget climbs to the nearest window above it.
HWND CWnd::HandleOf(const QWidget* widget) { return AfxWindowData(widget) ? AfxHandle(widget) : nullptr; }

// ---------------------------------------------------------------------------
// Creating and destroying.

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nID, void* pContext)
{
    (void)pContext;
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, nullptr);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nID, void*)
{
    // An object that already has a window is refused, and the window it has stays as it is.
    if (m_hWnd)
        return FALSE;
    QWidget* parent = ParentWidgetFor(pParentWnd);
    auto* w = new AfxWindowWidget(parent);
    // Without WS_CHILD the widget becomes a window of its own even when it has a parent widget.
    if (!(dwStyle & WS_CHILD)) {
        w->setWindowFlag(Qt::Window, true);
        if (dwExStyle & WS_EX_TOPMOST)
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (!(dwStyle & WS_CAPTION))
            w->setWindowFlag(Qt::FramelessWindowHint, true);
    }
    w->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    WindowData* d = AfxWindowData(AfxRegisterWindow(w, static_cast<int>(nID), dwStyle, dwExStyle, CtlClass::Custom));
    d->ownWidget = true;
    if (lpszWindowName)
        SetWidgetText(w, d, CString(lpszWindowName));
    if (dwStyle & WS_DISABLED)
        w->setEnabled(false);
    // Attached before WM_CREATE is sent, so that the handler can already use m_hWnd and create
    // child controls.
    Attach(AfxHandle(w));
    m_bOwnsWidget = TRUE;
    // A handler refuses the creation by returning -1; an unhandled WM_CREATE gives 0 and passes.
    if (SendMessage(WM_CREATE, 0, 0) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // The WM_CREATE handler may have destroyed the window itself, in which case w must not be
    // shown.
    if (!m_hWnd)
        return FALSE;
    // A child without WS_VISIBLE needs the explicit hide, because Qt shows children that were
    // never hidden together with their parent.
    if (dwStyle & WS_VISIBLE)
        w->show();
    else if (dwStyle & WS_CHILD)
        w->hide();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    WindowData* d = AfxWindowData(w);
    // A handler of WM_DESTROY that calls DestroyWindow again ends here, so the message is sent
    // once.
    if (d->destroying)
        return TRUE;
    d->destroying = true;
    // Kept in a local because handlers may clear m_hWnd or delete this object.
    const HWND self = m_hWnd;
    // WM_DESTROY goes to the window first, then to its descendants.
    SendMessage(WM_DESTROY);
    for (QWidget* child : AfxRegisteredDescendants(w)) {
        if (WindowData* cd = AfxWindowData(child); cd && cd->permanent)
            cd->permanent->SendMessage(WM_DESTROY);
    }
    // When the handlers have already removed the window, d and w may no longer be valid, so
    // nothing more is done with them.
    if (!IsWindow(self))
        return TRUE;
    // The window is gone for the program at once; Qt deletes the widgets when
    // control is back in an event loop, since this may run inside one of
    // their own event handlers.
    const bool ownsWidget = d->permanent ? d->permanent->m_bOwnsWidget != FALSE : d->ownWidget;
    // Collected again, as the WM_DESTROY handlers may have changed the set of windows. Ownership
    // was read before this point because forgetting the window frees d.
    std::vector<QWidget*> descendants = AfxRegisteredDescendants(w);
    for (auto it = descendants.rbegin(); it != descendants.rend(); ++it)
        AfxForgetWindow(*it);
    w->hide();
    // PostNcDestroy runs in here and may delete this object, so the lines that follow use local
    // variables alone.
    AfxForgetWindow(w);
    if (ownsWidget)
        w->deleteLater();
    return TRUE;
}

// AfxForgetWindow calls this once the handle is cleared. An override that deletes the object must
// do so as its last step.
void CWnd::PostNcDestroy() { m_bOwnsWidget = FALSE; }

// ---------------------------------------------------------------------------
// Text.

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    if (QWidget* w = GetWidget())
        SetWidgetText(w, AfxWindowData(w), CString(lpszString));
}

void CWnd::GetWindowText(CString& rString) const
{
    QWidget* w = GetWidget();
    rString = w ? GetWidgetText(w, AfxWindowData(w)) : CString();
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    CString s;
    GetWindowText(s);
    // nMaxCount includes the terminating zero: "Hello" with room for 4 gives "Hel" and returns 3.
    // The result is terminated even when it is cut.
    const int n = std::min(s.GetLength(), nMaxCount - 1);
    std::copy_n(s.GetString(), n, lpszStringBuf);
    lpszStringBuf[n] = 0;
    return n;
}

int CWnd::GetWindowTextLength() const
{
    CString s;
    GetWindowText(s);
    // Counts what GetWindowText would return, so a line break in a multi-line box counts as two
    // characters.
    return s.GetLength();
}

// ---------------------------------------------------------------------------
// Children by id.

CWnd* CWnd::GetDlgItem(int nID) const
{
    QWidget* w = GetWidget();
    if (!w)
        return nullptr;
    // Direct children only, in Qt's child order: with a duplicate id the first one wins. Children
    // that are not widgets become nullptr, for which AfxWindowData finds nothing.
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        // A window this one owns (a dialog) is none of its controls.
        if (child && child->isWindow())
            continue;
        if (WindowData* d = AfxWindowData(child); d && d->id == nID)
            return FromHandle(AfxHandle(child));
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    WindowData* d = AfxWindowData(GetSafeHwnd());
    return d ? d->id : 0;
}

int CWnd::SetDlgCtrlID(int nID)
{
    WindowData* d = AfxWindowData(m_hWnd);
    if (!d)
        return 0;
    // The old id is returned, so a result of 0 means either no window or an old id of 0.
    const int old = d->id;
    d->id = nID;
    return old;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    // Set to FALSE up front, so that each early return below reports failure; the returned 0 alone
    // cannot be told from a box that holds "0".
    if (lpTrans)
        *lpTrans = FALSE;
    CString text;
    CWnd* item = GetDlgItem(nID);
    if (!item)
        return 0;
    item->GetWindowText(text);
    text.Trim();
    int i = 0;
    bool negative = false;
    if (bSigned && i < text.GetLength() && text[i] == u'-') {
        negative = true;
        ++i;
    }
    // Catches an empty box as well as a lone minus sign.
    if (i >= text.GetLength())
        return 0;
    unsigned long long value = 0;
    for (; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        // One character that is no digit rejects the whole text: "12a" gives 0, not 12.
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + static_cast<unsigned>(c - u'0');
        // Checked after each digit, so value stays far below the limit of its 64-bit type however
        // long the text is. The signed limit is one above the largest int, to let "-2147483648"
        // through.
        if (value > (bSigned ? 0x80000000ull : 0xFFFFFFFFull))
            return 0;
    }
    // "2147483648" passes the loop but fits an int only with a minus sign.
    if (bSigned && !negative && value > 0x7FFFFFFFull)
        return 0;
    if (lpTrans)
        *lpTrans = TRUE;
    // Negative numbers come back as their two's complement: "-12" gives 0xFFFFFFF4, which the
    // caller casts to int.
    return negative ? static_cast<UINT>(-static_cast<long long>(value)) : static_cast<UINT>(value);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString s;
    // The same bits read two ways: 0xFFFFFFFF is written as "-1" when signed and as "4294967295"
    // when not.
    if (bSigned)
        s.Format(u"%d", static_cast<int>(nValue));
    else
        s.Format(u"%u", nValue);
    SetDlgItemText(nID, s);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    CWnd* item = GetDlgItem(nIDButton);
    if (auto* b = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr) {
        // Done quietly, so that a check mark set by the program is not reported to the parent as
        // if the person had clicked.
        AfxQuietly(b, [&] {
            if (auto* c = qobject_cast<QCheckBox*>(b); c && nCheck == BST_INDETERMINATE) {
                c->setTristate(true);
                c->setCheckState(Qt::PartiallyChecked);
            } else {
                // Any value other than BST_CHECKED clears the button, including BST_INDETERMINATE
                // on a button that is no check box.
                b->setChecked(nCheck == BST_CHECKED);
            }
        });
    }
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* item = GetDlgItem(nIDButton);
    auto* b = item ? qobject_cast<QAbstractButton*>(item->GetWidget()) : nullptr;
    if (!b)
        return 0;
    // Asked first, because Qt's isChecked is also true for a partially checked box.
    if (auto* c = qobject_cast<QCheckBox*>(b); c && c->checkState() == Qt::PartiallyChecked)
        return BST_INDETERMINATE;
    return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    // Both ends are included. The buttons of a group need consecutive ids, and an id in the range
    // that has no button is passed over.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    }
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    QWidget* w = GetWidget();
    if (!w)
        return nullptr;
    std::vector<QWidget*> items;
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        WindowData* d = AfxWindowData(child);
        // Visibility is judged relative to this window, so the search also works in a dialog that
        // is not on the screen yet.
        if (d && (d->style & WS_TABSTOP) && child->isVisibleTo(w) && child->isEnabled())
            items.push_back(child);
    }
    if (items.empty())
        return nullptr;
    QWidget* from = pWndCtl ? pWndCtl->GetWidget() : nullptr;
    auto it = std::find(items.begin(), items.end(), from);
    std::size_t index = 0;
    // A control that is not in the list, or none at all, starts the walk at the first item, or at
    // the last when going back.
    if (it == items.end())
        index = bPrevious ? items.size() - 1 : 0;
    else if (bPrevious)
        index = (static_cast<std::size_t>(it - items.begin()) + items.size() - 1) % items.size();
    else
        index = (static_cast<std::size_t>(it - items.begin()) + 1) % items.size();
    return FromHandle(AfxHandle(items[index]));
}

// ---------------------------------------------------------------------------
// Visibility and enabling.

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    // The window's own state: a control shown inside a hidden parent still counts as visible here,
    // unlike in IsWindowVisible.
    const BOOL wasVisible = !w->isHidden();
    if (nCmdShow != SW_HIDE && !w->isWindow()) {
        // A tip (a multi-line text box out of the tab order) shown while the
        // pointer rests on a grid's cell is that cell's hover pop-up (the
        // grid decides).
        const WindowData* d = AfxWindowData(w);
        if (d && (d->cls == CtlClass::Edit || d->cls == CtlClass::RichEdit) && (d->style & ES_MULTILINE) &&
            !(d->style & WS_TABSTOP)) {
            // The innermost message being handled tells whether a timer handler is showing the
            // box.
            const AfxCurrentMessage* current = AfxTopMessage();
            AfxNoteShownWindow(w, current && current->msg.message == WM_TIMER);
        }
    }
    switch (nCmdShow) {
    case SW_HIDE:
        w->hide();
        break;
    case SW_SHOWMAXIMIZED:
        // Maximizing, minimizing and restoring apply to top-level windows; a child is simply
        // shown.
        w->isWindow() ? w->showMaximized() : w->show();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        w->isWindow() ? w->showMinimized() : w->show();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        w->isWindow() ? w->showNormal() : w->show();
        break;
    default:
        w->show();
        break;
    }
    // The hiding command and the no-activate commands are left out, so that showing such a window
    // does not take the focus from the one in use.
    if (w->isWindow() && nCmdShow != SW_HIDE && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
        nCmdShow != SW_SHOWMINNOACTIVE) {
        w->raise();
        w->activateWindow();
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    QWidget* w = GetWidget();
    // Qt counts a widget as visible only when its ancestors are shown too.
    return w && w->isVisible();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    // This attribute marks a widget disabled in its own right. Qt's isEnabled would also be false
    // when just a parent is disabled.
    const BOOL wasDisabled = w->testAttribute(Qt::WA_ForceDisabled);
    w->setEnabled(bEnable != FALSE);
    // TRUE means the window was disabled before the call, not that the call succeeded.
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* w = GetWidget();
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

BOOL CWnd::IsIconic() const
{
    QWidget* w = GetWidget();
    return w && w->isWindow() && w->isMinimized();
}

BOOL CWnd::IsZoomed() const
{
    QWidget* w = GetWidget();
    return w && w->isWindow() && w->isMaximized();
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    QWidget* w = GetWidget();
    QWidget* c = pWnd ? pWnd->GetWidget() : nullptr;
    if (!w || !c)
        return FALSE;
    for (QWidget* up = c->parentWidget(); up; up = up->parentWidget()) {
        if (up == w)
            return TRUE;
        // The climb ends at the first top-level widget, so a control in a dialog is no child of
        // the window that owns the dialog.
        if (up->isWindow())
            break;
    }
    return FALSE;
}

// ---------------------------------------------------------------------------
// Geometry.

namespace {

// A window the person may not resize (a dialog without a sizing border) has
// a fixed size; the program's own sizing moves that fixed size along.
void ResizeFixedWindow(QWidget* w, int width, int height)
{
    // Equal minimum and maximum sizes mark a fixed window. Unless they move first, Qt would hold
    // the new geometry to the old size.
    if (w->isWindow() && w->minimumSize() == w->maximumSize())
        w->setFixedSize(std::max(0, width), std::max(0, height));
}

}  // namespace

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    // An nHeight of 100 lets the list show 100 / 16 = 6 items, and anything below 16 still leaves
    // one.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // As in a template, a drop-down box's height is its dropped list's;
        // the box itself stays one line high.
        combo->setMaxVisibleItems(std::max(1, nHeight / 16));
        nHeight = combo->sizeHint().height();
    }
    ResizeFixedWindow(w, nWidth, nHeight);
    w->setGeometry(x, y, std::max(0, nWidth), std::max(0, nHeight));
    if (bRepaint)
        w->update();
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    // Position and size are set before the window is shown, so that it appears in its final place.
    if (!(nFlags & SWP_NOMOVE))
        w->move(x, y);
    if (!(nFlags & SWP_NOSIZE)) {
        ResizeFixedWindow(w, cx, cy);
        w->resize(std::max(0, cx), std::max(0, cy));
    }
    // Only a null pWndInsertAfter changes the stacking order; any other window given here leaves
    // it as it is.
    if (!(nFlags & SWP_NOZORDER) && pWndInsertAfter == nullptr)
        w->raise();
    if (nFlags & SWP_SHOWWINDOW)
        w->show();
    if (nFlags & SWP_HIDEWINDOW)
        w->hide();
    return TRUE;
}

namespace {

// The widget whose corner is a window's client origin: a grid's cell area
// lies inside its frame and scroll bars, and its cell rectangles, hit tests
// and mouse events are measured from there.
QWidget* ClientWidget(const CWnd* wnd)
{
    QWidget* w = wnd->GetWidget();
    if (w && wnd->m_hWnd)
        if (CDataGrid* grid = AfxGetDataGrid(wnd->m_hWnd))
            if (QWidget* client = DataGridClient(*grid))
                return client;
    return w;
}

}  // namespace

void CWnd::GetClientRect(LPRECT lpRect) const
{
    // Uses the same widget as the ScreenToClient and ClientToScreen methods, so the rectangle and
    // converted points share one origin.
    QWidget* w = ClientWidget(this);
    *lpRect = w ? CRect(0, 0, w->width(), w->height()) : CRect();
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    QWidget* w = GetWidget();
    if (!w) {
        *lpRect = CRect();
        return;
    }
    if (w->isWindow()) {
        // The frame includes the title bar. The right edge is left plus width, since QRect's
        // right() lies one pixel short of it: left 10 and width 100 give 110, not 109.
        const QRect r = w->frameGeometry();
        *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        return;
    }
    // A child's geometry is relative to its parent, so its corner has to be mapped to the screen.
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    *lpRect = CRect(tl.x(), tl.y(), tl.x() + w->width(), tl.y() + w->height());
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    if (QWidget* w = ClientWidget(this)) {
        const QPoint p = w->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
        lpPoint->x = p.x();
        lpPoint->y = p.y();
    }
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    POINT a{lpRect->left, lpRect->top}, b{lpRect->right, lpRect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *lpRect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    if (QWidget* w = ClientWidget(this)) {
        const QPoint p = w->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
        lpPoint->x = p.x();
        lpPoint->y = p.y();
    }
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    POINT a{lpRect->left, lpRect->top}, b{lpRect->right, lpRect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *lpRect = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    // Goes by way of the screen; with no target window the result stays in screen coordinates.
    ClientToScreen(lpRect);
    if (pwndTo)
        pwndTo->ScreenToClient(lpRect);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    for (UINT i = 0; i < nCount; ++i) {
        ClientToScreen(&lpPoint[i]);
        if (pwndTo)
            pwndTo->ScreenToClient(&lpPoint[i]);
    }
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    CRect area;
    // The owner asked for comes first, then the window's own owner, or the parent for a child. The
    // area is in screen coordinates for a top-level window and in client coordinates for a child,
    // which is what move() takes in each case.
    CWnd* over = pAlternateOwner ? pAlternateOwner : (w->isWindow() ? GetOwner() : GetParent());
    if (over && over->GetWidget()) {
        if (w->isWindow())
            over->GetWindowRect(&area);
        else
            over->GetClientRect(&area);
    } else {
        area = AfxGetMonitorRect();
    }
    CRect mine;
    GetWindowRect(&mine);
    // Over an area at left 100 with width 600, a window 200 wide goes to 100 + (600 - 200) / 2 =
    // 300. A window wider than the area starts to the left of it.
    const int x = area.left + (area.Width() - mine.Width()) / 2;
    const int y = area.top + (area.Height() - mine.Height()) / 2;
    // Centred over a small owner or near an edge, a window keeps its title
    // bar and buttons on the monitor.
    const QPoint at = w->isWindow() ? AfxPlaceOnMonitor(w, QPoint(x, y)) : QPoint(x, y);
    w->move(at);
}

void CWnd::BringWindowToTop()
{
    if (QWidget* w = GetWidget())
        w->raise();
}

// ---------------------------------------------------------------------------
// Focus, activation, capture.

CWnd* CWnd::SetFocus()
{
    CWnd* old = GetFocus();
    QWidget* w = GetWidget();
    if (!w)
        return old;
    QWidget* top = w->window();
    // The top-level window is activated first, because Qt gives a widget the keyboard focus only
    // once its window is active.
    if (top->isVisible() && QApplication::activeWindow() != top) {
        top->activateWindow();
        QApplication::setActiveWindow(top);
    }
    w->setFocus(Qt::OtherFocusReason);
    return old;
}

CWnd* CWnd::GetFocus()
{
    // The focus may be in an inner widget, such as the edit field of a combo box; the climb gives
    // the window that holds it.
    return FromHandle(AfxWindowFromWidget(QApplication::focusWidget()));
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(AfxWindowFromWidget(QApplication::activeWindow()));
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = GetActiveWindow();
    if (QWidget* w = GetWidget()) {
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
    }
    return old;
}

namespace {
// A QPointer turns null when the widget is deleted, so the capture never refers to a deleted
// widget.
QPointer<QWidget> g_capture;
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = GetCapture();
    QWidget* w = GetWidget();
    // The earlier holder loses the mouse here without a message; WM_CAPTURECHANGED is sent by
    // ReleaseCapture.
    if (g_capture && g_capture != w)
        g_capture->releaseMouse();
    g_capture = w;
    if (w && w->isVisible())
        w->grabMouse();
    return old;
}

CWnd* CWnd::GetCapture() { return g_capture ? FromHandle(AfxWindowFromWidget(g_capture)) : nullptr; }

BOOL ReleaseCapture()
{
    if (QWidget* w = g_capture) {
        // Cleared before the message goes out, so that a handler calling GetCapture sees none and
        // one calling ReleaseCapture does not send it again.
        g_capture = nullptr;
        w->releaseMouse();
        if (CWnd* wnd = CWnd::FromHandlePermanent(AfxWindowFromWidget(w)))
            wnd->SendMessage(WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Painting.

void CWnd::Invalidate(BOOL)
{
    if (QWidget* w = GetWidget()) {
        AfxMarkInvalid(w);
        // Qt gathers such requests and paints when control is back in the event loop; UpdateWindow
        // paints at once.
        w->update();
    }
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    AfxMarkInvalid(w);
    if (lpRect)
        w->update(QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top));
    else
        w->update();
}

// Has no effect: an update already asked of Qt still takes place.
void CWnd::ValidateRect(LPCRECT) {}

void CWnd::UpdateWindow()
{
    if (QWidget* w = GetWidget(); w && w->isVisible())
        w->repaint();
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    const QRect r = lpRectUpdate ? QRect(lpRectUpdate->left, lpRectUpdate->top,
                                       lpRectUpdate->right - lpRectUpdate->left,
                                       lpRectUpdate->bottom - lpRectUpdate->top)
                                 : w->rect();
    if (flags & RDW_INVALIDATE) {
        AfxMarkInvalid(w);
        w->update(r);
    }
    // Paints at once even when RDW_INVALIDATE is absent, as repaint needs no earlier request.
    if ((flags & RDW_UPDATENOW) && w->isVisible())
        w->repaint(r);
    return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    // Qt asks for a repaint by itself when updates are turned on again.
    if (QWidget* w = GetWidget())
        w->setUpdatesEnabled(bRedraw != FALSE);
}

// ---------------------------------------------------------------------------
// Timers and messages.

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    QWidget* w = GetWidget();
    WindowData* d = AfxWindowData(w);
    if (!d)
        return 0;
    // A reference into the map: for a new id it starts out null and the new timer is stored
    // through it; a known id keeps its timer, and start() below restarts it with the new interval.
    QTimer*& timer = d->timers[nIDEvent];
    if (!timer) {
        // The timer is a child of the widget, so it cannot outlive it.
        timer = new QTimer(w);
        const HWND h = m_hWnd;
        // The lambda keeps the handle and the id rather than this object, which may be detached or
        // deleted while the timer still runs.
        QObject::connect(timer, &QTimer::timeout, timer, [h, nIDEvent]() {
            MSG msg;
            msg.hwnd = h;
            msg.message = WM_TIMER;
            msg.wParam = nIDEvent;
            AfxPumpState& pump = AfxPump();
            if (pump.active) {
                // A tick that comes during a pump waits for its end, once.
                for (const MSG& m : pump.heldMessages) {
                    if (m.hwnd == h && m.message == WM_TIMER && m.wParam == nIDEvent)
                        return;
                }
                pump.heldMessages.push_back(msg);
                return;
            }
            AfxDeliverQueuedMessage(msg);
        });
    }
    // At least one millisecond, because a QTimer with interval 0 fires on each pass of the event
    // loop.
    timer->start(static_cast<int>(std::max(1u, nElapse)));
    // 0 means failure to the caller, so id 0 is reported as 1; the timer itself stays stored under
    // 0, and its WM_TIMER carries 0.
    return nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    WindowData* d = AfxWindowData(m_hWnd);
    if (!d)
        return FALSE;
    auto it = d->timers.find(nIDEvent);
    if (it == d->timers.end())
        return FALSE;
    it->second->stop();
    // Deleted later, since this is often called from the handler of the timer's own tick.
    it->second->deleteLater();
    d->timers.erase(it);
    return TRUE;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window that is gone refuses the message. On success the call returns before the message is
    // handled, so lParam must not point to the caller's local variables.
    if (!IsWindow(GetSafeHwnd()))
        return FALSE;
    AfxPostWindowMessage(m_hWnd, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(GetSafeHwnd()))
        return 0;
    MSG msg;
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Keeps the message on the stack while the handlers run and takes it off even when one throws.
    // The false marks it as one that Default hands to DefWindowProc.
    AfxMessageScope scope(this, msg, false);
    return WindowProc(message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    // Walks Qt's own list of children, so handlers of the message must not add children or take
    // any out.
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        // Child windows only: not the dialogs this window owns.
        if (!AfxWindowData(child) || child->isWindow())
            continue;
        CWnd* c = FromHandle(AfxHandle(child));
        c->SendMessage(message, wParam, lParam);
        // The child may have been destroyed by its handler, so its handle is checked again before
        // going deeper.
        if (bDeep && IsWindow(AfxHandle(child)))
            c->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// ---------------------------------------------------------------------------
// Family.

CWnd* CWnd::GetParent() const
{
    QWidget* w = GetWidget();
    if (!w)
        return nullptr;
    // A top-level window reports its recorded owner first; otherwise the nearest registered window
    // above it in Qt's tree is the parent.
    if (WindowData* d = AfxWindowData(w); d && d->owner && w->isWindow())
        return FromHandle(d->owner);
    return FromHandle(AfxWindowFromWidget(w->parentWidget()));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* old = GetParent();
    QWidget* w = GetWidget();
    if (!w)
        return old;
    // Read beforehand, because Qt's setParent hides the widget. The flags are handed on so that a
    // top-level window stays one under its new parent.
    const bool visible = !w->isHidden();
    const Qt::WindowFlags flags = w->windowFlags();
    w->setParent(pWndNewParent ? pWndNewParent->GetWidget() : nullptr, flags);
    if (visible)
        w->show();
    return old;
}

CWnd* CWnd::GetOwner() const
{
    WindowData* d = AfxWindowData(GetSafeHwnd());
    // Unlike GetParent, takes a recorded owner for child windows as well.
    if (d && d->owner)
        return FromHandle(d->owner);
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    // Stored as a handle, so an owner that has been destroyed is found missing on lookup instead
    // of being reached through a stale pointer.
    if (WindowData* d = AfxWindowData(m_hWnd))
        d->owner = pOwnerWnd ? pOwnerWnd->GetSafeHwnd() : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    QWidget* w = GetWidget();
    return w ? FromHandle(AfxWindowFromWidget(w->window())) : nullptr;
}

CWnd* CWnd::GetDesktopWindow() { return nullptr; }

// ---------------------------------------------------------------------------
// Styles.

DWORD CWnd::GetStyle() const
{
    QWidget* w = GetWidget();
    WindowData* d = AfxWindowData(w);
    if (!d)
        return 0;
    // These two bits come from the widget's present state, as ShowWindow and EnableWindow change
    // it without touching the stored style.
    DWORD s = d->style & ~(WS_VISIBLE | WS_DISABLED);
    if (!w->isHidden())
        s |= WS_VISIBLE;
    if (w->testAttribute(Qt::WA_ForceDisabled))
        s |= WS_DISABLED;
    // An edit box's read-only bit is likewise read from the widget; for other classes the stored
    // bit stands.
    if (d->cls == CtlClass::Edit) {
        bool ro = false;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            ro = e->isReadOnly();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            ro = p->isReadOnly();
        s = ro ? (s | ES_READONLY) : (s & ~ES_READONLY);
    }
    return s;
}

DWORD CWnd::GetExStyle() const
{
    WindowData* d = AfxWindowData(GetSafeHwnd());
    return d ? d->exStyle : 0;
}

namespace {

// WS_BORDER given or taken after creation: an edit box's own frame, or the
// platform's one-pixel line, which pop-up boxes sized to their text allow for.
void ApplyBorderStyle(QWidget* w, bool border)
{
    // QLineEdit is no QFrame and draws its own frame, so it needs its own branch. Widgets of
    // neither kind stay as they are.
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFrame(border);
    } else if (auto* frame = qobject_cast<QFrame*>(w)) {
        frame->setFrameStyle(border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        if (border)
            frame->setLineWidth(1);
    }
}

}  // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    QWidget* w = GetWidget();
    WindowData* d = AfxWindowData(w);
    if (!d)
        return FALSE;
    // Starts from GetStyle, not the stored bits, so that visibility and enabling are compared with
    // what is on the screen.
    const DWORD old = GetStyle();
    // Removal comes first: a bit named in both dwRemove and dwAdd ends up set.
    const DWORD now = (old & ~dwRemove) | dwAdd;
    if (now == old)
        return FALSE;
    d->style = now;
    // The exclusive or leaves the bits that differ, so here and below the widget is touched only
    // for a style that changed.
    if ((old ^ now) & WS_DISABLED)
        w->setEnabled(!(now & WS_DISABLED));
    if ((old ^ now) & WS_VISIBLE)
        w->setVisible((now & WS_VISIBLE) != 0);
    if ((old ^ now) & WS_BORDER)
        ApplyBorderStyle(w, (now & WS_BORDER) != 0);
    // Scroll bars of a box or list that scrolls; other windows keep the bits.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        // A bar given by style appears when the content needs it, not at all times.
        if ((old ^ now) & WS_VSCROLL)
            area->setVerticalScrollBarPolicy((now & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if ((old ^ now) & WS_HSCROLL)
            area->setHorizontalScrollBarPolicy((now & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    // Limited to edit boxes because the low style bits mean different things in different control
    // classes.
    if ((d->cls == CtlClass::Edit || d->cls == CtlClass::RichEdit) && ((old ^ now) & ES_READONLY)) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(now & ES_READONLY);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setReadOnly(now & ES_READONLY);
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setReadOnly(now & ES_READONLY);
    }
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    WindowData* d = AfxWindowData(m_hWnd);
    if (!d)
        return FALSE;
    const DWORD old = d->exStyle;
    // As in ModifyStyle, a bit both removed and added ends up set; the result tells whether
    // anything changed.
    d->exStyle = (old & ~dwRemove) | dwAdd;
    if (QWidget* w = d->widget; (old ^ d->exStyle) & WS_EX_TOPMOST)
        w->setWindowFlag(Qt::WindowStaysOnTopHint, (d->exStyle & WS_EX_TOPMOST) != 0);
    return d->exStyle != old;
}

// ---------------------------------------------------------------------------
// Message machinery.

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // Handlers come first, and the default processing runs only when none took the message. A
    // handler that wants it too calls Default.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        // Returning FALSE sends the message on to DefWindowProc; a handled command gives the
        // result 1.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        result = 1;
    } else if (message == WM_NOTIFY) {
        if (!lParam || !OnNotify(wParam, lParam, &result))
            return FALSE;
    } else {
        UINT key = message;
        UINT code = 0;
        // The seven colour messages share one map entry, WM_CTLCOLOR, and the kind of control
        // travels as the code: WM_CTLCOLORSTATIC gives 6.
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            key = WM_CTLCOLOR;
            code = message - WM_CTLCOLORMSGBOX;
        }
        AfxMsgCall call;
        call.message = key;
        call.wParam = wParam;
        call.lParam = lParam;
        call.code = code;
        if (!DispatchEntry(AfxSig::Message, call))
            return FALSE;
        result = call.result;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // A WM_CLOSE handler that does not call Default therefore keeps the window open.
        DestroyWindow();
        return 0;
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        // Unhandled, these go on to the parent.
        if (QWidget* w = GetWidget(); w && !w->isWindow()) {
            if (CWnd* parent = GetParent())
                return parent->SendMessage(message, wParam, lParam);
        }
        return 0;
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    case WM_GETTEXT:
        // wParam is the size of the buffer, terminating zero included.
        return GetWindowText(reinterpret_cast<LPTSTR>(lParam), static_cast<int>(wParam));
    default:
        return 0;
    }
}

LRESULT CWnd::Default()
{
    AfxCurrentMessage* top = AfxTopMessage();
    // Answers only when the innermost message belongs to this object; called outside of its
    // handling, it does nothing.
    if (!top || top->wnd != this)
        return 0;
    // For a control's message the native processing belongs to the widget, so this leaves a mark
    // on the stack entry, which the scope's creator can read through Current().
    if (top->forControl) {
        top->passToControl = true;
        return 0;
    }
    // Uses the message as it was sent, whatever the handler did to its own copies of the
    // parameters.
    return DefWindowProc(top->msg.message, top->msg.wParam, top->msg.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The low word is the id and the high word the code: 0x03000005 is code 0x300 from control 5.
    // The control's handle in lParam is not passed on.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Carries the result pointer along, so that the handler can set the value SendMessage returns.
    AFX_NOTIFY notify{pResult, header};
    // WM_NOTIFY in the high word keeps notification codes apart from command codes. A header code
    // of -2 becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(LOWORD(header->code), WM_NOTIFY)),
        &notify, nullptr);
}

BOOL CWnd::OnEvent(UINT idCtrl, UINT dispid, AfxEventArgs& args)
{
    return CCmdTarget::OnEvent(idCtrl, dispid, args);
}

BOOL CWnd::FireEvent(UINT dispid, AfxEventArgs& args)
{
    const int id = GetDlgCtrlID();
    // The parent is asked first, and the recorded owner gets the event only when the parent did
    // not handle it.
    if (CWnd* parent = GetParent(); parent && parent->OnEvent(static_cast<UINT>(id), dispid, args))
        return TRUE;
    if (WindowData* d = AfxWindowData(m_hWnd); d && d->owner) {
        if (CWnd* owner = FromHandle(d->owner))
            return owner->OnEvent(static_cast<UINT>(id), dispid, args);
    }
    return FALSE;
}

BOOL CWnd::EventHasHandler(UINT dispid) const
{
    const UINT id = static_cast<UINT>(GetDlgCtrlID());
    // Asks in the same order as FireEvent without running anything; a change to one route has to
    // be made in the other.
    if (CWnd* parent = GetParent(); parent && parent->HandlesEvent(id, dispid))
        return TRUE;
    if (WindowData* d = AfxWindowData(m_hWnd); d && d->owner) {
        if (CWnd* owner = FromHandle(d->owner))
            return owner->HandlesEvent(id, dispid);
    }
    return FALSE;
}

const MSG* CWnd::GetCurrentMessage()
{
    AfxCurrentMessage* top = AfxTopMessage();
    // Valid only while the message is being handled and before another one is sent.
    return top ? &top->msg : nullptr;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    // Validation stops the exchange by throwing CUserException, which becomes FALSE here; other
    // exceptions go on to the caller. Fields exchanged before the throw keep their new values.
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return AfxMessageBoxCaptioned(lpszText, lpszCaption, nType);
}

// ---------------------------------------------------------------------------
// The standard handlers give the message to the window's own processing.

int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
// The arguments of these handlers are not used: Default takes the message from the stack, so an
// override that passes changed values to its base class does not change what is processed.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
// The result of the default processing is a plain number, so it is cast back to the brush handle
// the message returns.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) { Default(); }
void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    // CWnd handles no message through its own map: the single entry with a null handler marks the
    // end of the table. The map below links to CCmdTarget's, where a search goes on.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig::Message, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// Lets the layer's widgets ask whether an object handles a message.
class CWndWidgetAccess {
public:
    static bool Handles(const CWnd* wnd, UINT message)
    {
        // GetMessageMap is virtual, so the search starts at the most derived class. CWnd's own
        // table is empty, so the OnXxx methods above do not count as handlers until a map names
        // them.
        return AfxFindMessageEntry(wnd->GetMessageMap(), AfxSig::Message, message, 0, 0) != nullptr;
    }
};

bool AfxWndHandlesMessage(const CWnd* wnd, UINT message) { return CWndWidgetAccess::Handles(wnd, message); }

void AfxSetOwnsWidget(CWnd& wnd) { wnd.m_bOwnsWidget = TRUE; }
