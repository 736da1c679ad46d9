/*
 * Turns registered tool bar templates or plain id lists into rows of Qt tool buttons. The bar has
 * to be created first, because Rebuild does nothing without its widget; LoadToolBar, SetButtons
 * and SetSizes then all end in Rebuild, which makes the buttons afresh. A click travels as
 * WM_COMMAND to the bar's owner or frame, and hovering sends the frame a prompt id. OnUpdateCmdUI
 * goes the other way and lets the frame's handlers enable or check each button.
 */
#include "platform/ui/ToolBar.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/qt/QtText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>

#include <map>

namespace {

// Made on first use, so templates can be registered during static initialisation. Map entries stay
// in place when others are added, which keeps pointers from AfxFindToolBar usable.
std::map<UINT, ToolBarTemplate>& ToolBars()
{
    static std::map<UINT, ToolBarTemplate> bars;
    return bars;
}

// Shows a button's prompt in the frame's status bar while the mouse is over it.
class FlyBy : public QObject {
public:
    // The button is the parent, so Qt deletes the filter along with it. The bar is remembered by
    // handle, not by pointer.
    FlyBy(QObject* parent, HWND bar, UINT id) : QObject(parent), m_bar(bar), m_id(id) {}

protected:
    // Returns false on every path so that the button still receives the event and can draw its
    // hover state.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Enter && e->type() != QEvent::Leave)
            return false;
        // The buttons may outlive the bar object for a moment.
        auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(m_bar));
        if (!bar || !(bar->GetBarStyle() & CBRS_FLYBY))
            return false;
        if (CFrameWnd* frame = bar->GetParentFrame())
            frame->SendMessage(WM_SETMESSAGESTRING, e->type() == QEvent::Enter ? m_id : AFX_IDS_IDLEMESSAGE, 0);
        return false;
    }

private:
    HWND m_bar;
    UINT m_id;
};

// A button's enabled state as the frame's handlers give it.
class ToolCmdUI : public CCmdUI {
public:
    explicit ToolCmdUI(QToolButton* b) : m_button(b) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_button->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // Must come before setChecked, which Qt ignores on a button that is not checkable. A
        // button becomes checkable once a handler calls SetCheck; any non-zero state shows as
        // checked.
        m_button->setCheckable(true);
        m_button->setChecked(nCheck != 0);
    }

private:
    QToolButton* m_button;
};

}  // namespace

void AfxRegisterToolBar(const ToolBarTemplate& toolBar) { ToolBars()[toolBar.id] = toolBar; }

const ToolBarTemplate* AfxFindToolBar(UINT id)
{
    auto it = ToolBars().find(id);
    return it == ToolBars().end() ? nullptr : &it->second;
}

struct CToolBar::Impl {
    QPointer<QWidget> bar;
    // After Rebuild, ids and buttons run in parallel, one entry for each position; labels may be
    // shorter.
    std::vector<UINT> ids;
    std::vector<QPointer<QToolButton>> buttons;  // nullptr for separators
    std::vector<CString> labels;
    CSize image{16, 15};
};

CToolBar::CToolBar() : m_impl(std::make_unique<Impl>()) {}

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

// The control style and border rectangle are not used. The layout type set here is what Rebuild
// casts to.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addStretch(1);
    if (!CreateBar(pParentWnd, w, dwStyle, nID))
        return FALSE;
    m_impl->bar = w;
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const ToolBarTemplate* t = AfxFindToolBar(nIDResource);
    if (!t)
        return FALSE;
    // Image size and labels must be in place before SetButtons, as Rebuild reads both. An unknown
    // id returns earlier and leaves the bar unchanged.
    m_impl->image = CSize(t->cx, t->cy);
    m_impl->labels = t->labels;
    return SetButtons(t->buttons.data(), static_cast<int>(t->buttons.size()));
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    // A negative count is taken as zero, which empties the bar.
    m_impl->ids.assign(lpIDArray, lpIDArray + std::max(nIDCount, 0));
    Rebuild();
    return TRUE;
}

void CToolBar::SetSizes(SIZE, SIZE sizeImage)
{
    m_impl->image = CSize(sizeImage.cx, sizeImage.cy);
    Rebuild();
}

void CToolBar::Rebuild()
{
    QWidget* w = m_impl->bar;
    if (!w)
        return;
    auto* layout = static_cast<QHBoxLayout*>(w->layout());
    for (auto& b : m_impl->buttons)
        delete b.data();
    m_impl->buttons.clear();
    // The spacings and the stretch are not widgets and outlive the buttons; takeAt hands over each
    // item, so it must be deleted here.
    while (layout->count() > 0)
        delete layout->takeAt(0);
    for (UINT id : m_impl->ids) {
        if (id == ID_SEPARATOR) {
            layout->addSpacing(8);
            // The empty entry keeps later buttons at the same index as their ids.
            m_impl->buttons.emplace_back(nullptr);
            continue;
        }
        // The default 16 x 15 image gives a button of 23 x 21 pixels.
        auto* b = new QToolButton(w);
        // A button is its image plus the platform's margin of 7 x 6 pixels.
        b->setFixedSize(m_impl->image.cx + 7, m_impl->image.cy + 6);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A click leaves the keyboard focus where it was, for instance in the view being edited.
        b->setFocusPolicy(Qt::NoFocus);
        QFont f = b->font();
        // An image 15 high gives a 10 pixel font; one 12 high would give 7 and is raised to 8.
        f.setPixelSize(std::max(8, m_impl->image.cy - 5));
        b->setFont(f);
        const int index = static_cast<int>(m_impl->buttons.size());
        m_impl->buttons.emplace_back(b);
        const CString tip = GetButtonTip(index);
        b->setText(ToQString(GetButtonText(index)));
        if (m_dwStyle & CBRS_TOOLTIPS)
            b->setToolTip(ToQString(tip));
        const HWND self = m_hWnd;
        b->installEventFilter(new FlyBy(b, self, id));
        // The lambda holds the handle and looks the bar up at each click, so it does nothing once
        // the bar object is gone. Using the button as context ends the connection with the button.
        QObject::connect(b, &QToolButton::clicked, b, [self, id]() {
            CWnd* bar = CWnd::FromHandlePermanent(self);
            if (!bar)
                return;
            CWnd* target = bar->GetOwner();
            if (!target)
                target = bar->GetParentFrame();
            if (target)
                target->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
        });
        layout->addWidget(b);
    }
    // Takes the spare width at the end, which keeps the buttons packed to the left.
    layout->addStretch(1);
}

int CToolBar::GetCount() const { return static_cast<int>(m_impl->ids.size()); }

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_impl->ids[static_cast<std::size_t>(nIndex)] : ID_SEPARATOR;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_impl->ids[static_cast<std::size_t>(i)] == nIDFind)
            return i;
    return -1;
}

// The string's first line is the prompt and its second the tip: "Save the file\nSave" gives "Save
// the file" here and "Save" from GetButtonTip.
CString CToolBar::GetButtonPrompt(int nIndex) const
{
    const UINT id = GetItemID(nIndex);
    if (id == ID_SEPARATOR)
        return CString();
    const CString text = AfxLoadFrameworkString(id);
    const int nl = text.Find(u'\n');
    return nl < 0 ? text : text.Left(nl);
}

CString CToolBar::GetButtonTip(int nIndex) const
{
    const UINT id = GetItemID(nIndex);
    if (id == ID_SEPARATOR)
        return CString();
    const CString text = AfxLoadFrameworkString(id);
    const int nl = text.Find(u'\n');
    if (nl < 0)
        return text;  // a prompt without a tip serves as both
    const CString tip = text.Mid(nl + 1);
    // Drops anything after the second line.
    const int next = tip.Find(u'\n');
    return next < 0 ? tip : tip.Left(next);
}

// A non-empty label from the template wins; otherwise the tip is the button's face text.
CString CToolBar::GetButtonText(int nIndex) const
{
    if (nIndex >= 0 && nIndex < static_cast<int>(m_impl->labels.size()) &&
        !m_impl->labels[static_cast<std::size_t>(nIndex)].IsEmpty())
        return m_impl->labels[static_cast<std::size_t>(nIndex)];
    return GetButtonTip(nIndex);
}

// FALSE for a separator too, since its entry is null.
BOOL CToolBar::IsButtonEnabled(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    QToolButton* b = m_impl->buttons[static_cast<std::size_t>(nIndex)];
    return b && b->isEnabled();
}

// Each button gets its own ToolCmdUI, filled in before DoUpdate passes it to the target's
// handlers; separators are skipped but still count in the index.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        QToolButton* b = m_impl->buttons[static_cast<std::size_t>(i)];
        if (!b)
            continue;
        ToolCmdUI ui(b);
        ui.m_nID = GetItemID(i);
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(GetCount());
        ui.m_pOther = this;
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
