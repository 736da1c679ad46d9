/*
 * Builds a spin control from two arrow buttons and keeps its range and position in the widget; the
 * CWnd class looks the widget up and forwards to it. Clicks, arrow keys in the buddy, ClickUp and
 * ClickDown all go through Move, which reads the buddy's number, asks the parent, writes the new
 * number back and sends the scroll messages. With UDS_SETBUDDYINT, a number in the buddy takes
 * precedence over the stored position. Handlers run by these messages may destroy windows, so Move
 * checks its handles again afterwards.
 */
#include "platform/ui/SpinButtonCtrl.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/ControlWidgets.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"

#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace {

// Two arrow buttons; the state of the control lives here.
class SpinWidget : public QWidget {
public:
    SpinWidget(QWidget* parent, bool horizontal) : QWidget(parent), m_horizontal(horizontal)
    {
        m_up = new QToolButton(this);
        m_down = new QToolButton(this);
        m_up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        m_down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        for (QToolButton* b : {m_up, m_down}) {
            // Holding an arrow down repeats clicked, and so Move. Without a focus policy the
            // arrows leave the keyboard focus in the buddy.
            b->setAutoRepeat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRaise(false);
        }
        connect(m_up, &QToolButton::clicked, this, [this]() { Move(+1); });
        connect(m_down, &QToolButton::clicked, this, [this]() { Move(-1); });
        setFocusPolicy(Qt::NoFocus);
    }

    int lower = 100;  // the original's default range runs from 100 down to 0
    int upper = 0;
    int pos = 0;

    QWidget* Buddy() const { return m_buddy; }
    void SetBuddy(QWidget* buddy)
    {
        // The old buddy must stop passing its arrow keys to this control.
        if (m_buddy)
            m_buddy->removeEventFilter(this);
        m_buddy = buddy;
        m_aligned = false;
        if (buddy) {
            buddy->installEventFilter(this);
            AlignToBuddy();
        }
    }

    DWORD Style() const
    {
        WindowData* d = AfxWindowData(this);
        return d ? d->style : 0;
    }

    // The buddy's number, when it holds one.
    bool ReadBuddy(int& value) const
    {
        if (!m_buddy || !(Style() & UDS_SETBUDDYINT))
            return false;
        CWnd* b = CWnd::FromHandle(AfxWindowFromWidget(m_buddy));
        if (!b)
            return false;
        CString text;
        b->GetWindowText(text);
        QString q = ToQString(text).trimmed();
        // Undoes the grouping of ShowInBuddy, so "1,234" reads as 1234. Empty or other text fails
        // and leaves value untouched.
        q.remove(u',');
        bool ok = false;
        const int v = q.toInt(&ok);
        if (ok)
            value = v;
        return ok;
    }

    void ShowInBuddy()
    {
        if (!m_buddy || !(Style() & UDS_SETBUDDYINT))
            return;
        if (CWnd* b = CWnd::FromHandle(AfxWindowFromWidget(m_buddy))) {
            // Thousands are grouped unless UDS_NOTHOUSANDS says not to.
            QString text = QString::number(pos);
            if (!(Style() & UDS_NOTHOUSANDS)) {
                // For 12345 a comma goes in at 2, giving 12,345, and the loop ends at -1. The
                // bound of 1 for negative numbers keeps -123 from getting a comma right after its
                // sign.
                for (qsizetype at = text.size() - 3; at > (pos < 0 ? 1 : 0); at -= 3)
                    text.insert(at, u',');
            }
            b->SetWindowText(FromQString(text));
        }
    }

    // std::clamp needs its bounds in order, and the range may run backwards, as the default 100 to
    // 0 does.
    int Clamped(int v) const { return std::clamp(v, std::min(lower, upper), std::max(lower, upper)); }

    // A click on an arrow: +1 up (towards `upper`), -1 down.
    void Move(int delta)
    {
        const HWND h = AfxHandle(this);
        int start = pos;
        // Typed text counts as the position: with a range of 0 to 100, typing 42 and clicking up
        // gives 43.
        if (ReadBuddy(start))
            pos = start;
        pos = Clamped(pos);
        const int lo = std::min(lower, upper), hi = std::max(lower, upper);
        // Up always heads for upper, so in the default range of 100 down to 0, up from 5 gives 4.
        int next = pos + (upper >= lower ? delta : -delta);
        if (next > hi || next < lo) {
            // With UDS_WRAP and a range of 0 to 10, up from 10 lands on 0. A range of one value
            // has nowhere to go.
            if (!(Style() & UDS_WRAP) || lo == hi)
                return;
            next = next > hi ? lo : hi;
        }
        NMUPDOWN nm;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = pos;
        nm.iDelta = delta;
        // The parent is asked before pos takes the new value, and a non-zero answer refuses the
        // step. If its handler destroyed the control, no member may be touched any more.
        if (AfxNotifyParent(h, nm.hdr) != 0 || !IsWindow(h))
            return;
        pos = next;
        ShowInBuddy();
        CWnd* self = CWnd::FromHandle(h);
        CWnd* parent = self ? self->GetParent() : nullptr;
        if (!parent)
            return;
        const UINT msg = m_horizontal ? WM_HSCROLL : WM_VSCROLL;
        const HWND hParent = parent->GetSafeHwnd();
        // The message has room for 16 bits of the position: 70000 arrives as 4464. Handlers for
        // wider ranges have to ask the control itself.
        parent->SendMessage(msg, MAKEWPARAM(static_cast<WORD>(SB_THUMBPOSITION), static_cast<WORD>(pos)),
            reinterpret_cast<LPARAM>(h));
        // The handler of the first message may have closed either window.
        if (IsWindow(hParent) && IsWindow(h))
            parent->SendMessage(msg, MAKEWPARAM(static_cast<WORD>(SB_ENDSCROLL), static_cast<WORD>(pos)),
                reinterpret_cast<LPARAM>(h));
    }

    // UDS_ALIGNRIGHT: the spin sits inside the buddy's right edge, the buddy
    // giving up the room.
    void AlignToBuddy()
    {
        // Runs once per buddy, since a second pass would narrow it again. While the style, a
        // shared parent or a width is lacking, m_aligned stays false and a later call from Create
        // or showEvent tries again.
        if (m_aligned || !m_buddy || !(Style() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) ||
            m_buddy->parentWidget() != parentWidget() || width() <= 0)
            return;
        m_aligned = true;
        QRect b = m_buddy->geometry();
        const int w = width();
        if (Style() & UDS_ALIGNRIGHT) {
            // For a buddy at 0 with width 100 and a spin 20 wide, the buddy shrinks to 82 (0 to
            // 81) and the spin covers 80 to 99. They overlap by 2 pixels and the outer edge stays
            // put.
            b.setWidth(std::max(0, b.width() - w + 2));
            setGeometry(b.right() - 1, b.top(), w, b.height());
        } else {
            setGeometry(b.left(), b.top(), w, b.height());
            // setLeft keeps the right edge, so the buddy shrinks and does not move. The spin has
            // to be placed first, from the old left edge.
            b.setLeft(b.left() + w - 2);
        }
        m_buddy->setGeometry(b);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_buddy && e->type() == QEvent::KeyPress && (Style() & UDS_ARROWKEYS)) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Move(key == Qt::Key_Up ? +1 : -1);
                // Swallows the key, so the buddy does not act on it as well.
                return true;
            }
        }
        return QWidget::eventFilter(watched, e);
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (m_horizontal) {
            m_down->setGeometry(0, 0, width() / 2, height());
            // The second button takes the remainder, so an odd width leaves no gap: 17 splits into
            // 8 and 9.
            m_up->setGeometry(width() / 2, 0, width() - width() / 2, height());
        } else {
            m_up->setGeometry(0, 0, width(), height() / 2);
            m_down->setGeometry(0, height() / 2, width(), height() - height() / 2);
        }
    }
    void showEvent(QShowEvent*) override { AlignToBuddy(); }

private:
    bool m_horizontal;
    QToolButton* m_up;
    QToolButton* m_down;
    // Becomes null by itself when the buddy is destroyed before the spin.
    QPointer<QWidget> m_buddy;
    bool m_aligned = false;
};

// SpinWidget has no Q_OBJECT, so qobject_cast cannot be used; another kind of widget gives
// nullptr.
SpinWidget* SpinOf(const CWnd* w) { return dynamic_cast<SpinWidget*>(w->GetWidget()); }

// Initialised at start-up for its side effect, registering how a wrapper for an up-down control is
// made.
[[maybe_unused]] const bool g_spinButtonRegistered = [] {
    AfxRegisterWrapperFactory(CtlClass::UpDown, []() -> CWnd* { return new CSpinButtonCtrl; });
    return true;
}();

}  // namespace

QWidget* AfxMakeSpinWidget(QWidget* parent, const DialogTemplate&, const DialogControl& c)
{
    auto* s = new SpinWidget(parent, (c.style & UDS_HORZ) != 0);
    if ((c.style & UDS_AUTOBUDDY) && parent) {
        // The window made just before the spin.
        QWidget* previous = nullptr;
        // Qt appends new children, so the last match is the most recent one. The spin is already
        // in the list and must be skipped, as are widgets without window data.
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != s && AfxWindowData(w))
                previous = w;
        }
        if (previous)
            s->SetBuddy(previous);
    }
    return s;
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!AfxCreateControl(*this, CtlClass::UpDown, nullptr, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    if (SpinWidget* s = SpinOf(this); s && s->Buddy())
        s->AlignToBuddy();
    return TRUE;
}

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper)
{
    if (SpinWidget* s = SpinOf(this)) {
        // pos is not adjusted here; Move and GetPos32 clamp it to the new range when they use it.
        s->lower = nLower;
        s->upper = nUpper;
    }
}

DWORD CSpinButtonCtrl::GetRange() const
{
    int lower = 0, upper = 0;
    GetRange(lower, upper);
    // Upper goes in the low word and lower in the high word, each cut to 16 bits; the default
    // range gives 0x00640000.
    return MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower));
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    SpinWidget* s = SpinOf(this);
    nLower = s ? s->lower : 0;
    nUpper = s ? s->upper : 0;
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    SpinWidget* s = SpinOf(this);
    if (!s)
        return 0;
    // Must come before the write, because the old position may be read from the buddy's text that
    // ShowInBuddy replaces.
    const int old = GetPos();
    s->pos = s->Clamped(nPos);
    s->ShowInBuddy();
    return old;
}

int CSpinButtonCtrl::GetPos() const { return GetPos32(nullptr); }

int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const
{
    SpinWidget* s = SpinOf(this);
    if (lpbError)
        *lpbError = s == nullptr;
    if (!s)
        return 0;
    int value = s->pos;
    // The buddy's number is stored as typed and clamped only on return: with a range of 0 to 100,
    // a typed 150 returns 100 and reports an error. Text that is no number keeps the last position
    // and also reports an error.
    if (s->ReadBuddy(value))
        s->pos = value;
    else if (lpbError && s->Buddy() && (s->Style() & UDS_SETBUDDYINT))
        *lpbError = TRUE;
    if (lpbError && s->Clamped(s->pos) != s->pos)
        *lpbError = TRUE;
    return s->Clamped(s->pos);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    SpinWidget* s = SpinOf(this);
    if (!s)
        return nullptr;
    CWnd* old = GetBuddy();
    s->SetBuddy(pWndBuddy ? pWndBuddy->GetWidget() : nullptr);
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    SpinWidget* s = SpinOf(this);
    return s && s->Buddy() ? CWnd::FromHandle(AfxWindowFromWidget(s->Buddy())) : nullptr;
}

void CSpinButtonCtrl::ClickUp()
{
    if (SpinWidget* s = SpinOf(this))
        s->Move(+1);
}

void CSpinButtonCtrl::ClickDown()
{
    if (SpinWidget* s = SpinOf(this))
        s->Move(-1);
}
