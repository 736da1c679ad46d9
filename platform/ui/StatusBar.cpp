/*
 * Builds a row of Qt labels for the frame's status bar and keeps each pane's text and style beside
 * its label. Create or CreateEx must succeed before SetIndicators, which makes the panes. Changes
 * of text or style are stored first and then drawn by Show, which blanks a disabled pane without
 * losing its text. OnUpdateCmdUI asks the frame about each indicator through a StatusCmdUI, whose
 * answers come back as SetPaneStyle and SetPaneText calls.
 */
#include "platform/ui/StatusBar.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/qt/QtText.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <vector>

struct CStatusBar::Impl {
    struct Pane {
        UINT id = ID_SEPARATOR;
        UINT style = SBPS_NORMAL;
        // Kept while the pane is disabled, so that enabling it can bring the text back.
        CString text;
        QPointer<QLabel> label;
    };
    // Null until CreateEx succeeds, and null again once Qt has destroyed the widget; SetIndicators
    // refuses to work in both cases.
    QPointer<QWidget> bar;
    std::vector<Pane> panes;
};

namespace {

// An indicator's state as the frame's handlers give it.
class StatusCmdUI : public CCmdUI {
public:
    StatusCmdUI(CStatusBar& bar, int index) : m_bar(bar), m_index(index) {}
    // Changes the one disabled bit and keeps the others: style 0 becomes 0x04000000 when switched
    // off and 0 again when switched on.
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        const UINT style = m_bar.GetPaneStyle(m_index);
        m_bar.SetPaneStyle(m_index, bOn ? style & ~SBPS_DISABLED : style | SBPS_DISABLED);
    }
    void SetText(LPCTSTR lpszText) override { m_bar.SetPaneText(m_index, lpszText); }

private:
    CStatusBar& m_bar;
    int m_index;
};

}  // namespace

CStatusBar::CStatusBar() : m_impl(std::make_unique<Impl>()) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

// The extended control style is not used. The layout made here is the one SetIndicators later
// casts to QHBoxLayout.
BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    if (!CreateBar(pParentWnd, w, dwStyle, nID))
        return FALSE;
    m_impl->bar = w;
    return TRUE;
}

// Replaces all panes. A count of zero leaves the bar empty and still gives TRUE.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    QWidget* w = m_impl->bar;
    if (!w)
        return FALSE;
    auto* layout = static_cast<QHBoxLayout*>(w->layout());
    for (auto& p : m_impl->panes)
        delete p.label.data();
    m_impl->panes.clear();
    for (int i = 0; i < nIDCount; ++i) {
        Impl::Pane pane;
        pane.id = lpIDArray[i];
        auto* label = new QLabel(w);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        pane.label = label;
        if (pane.id == ID_SEPARATOR) {
            // A separator in first place takes all the spare width and so pushes the indicators to
            // the right; a separator further on gets no stretch.
            pane.style = i == 0 ? SBPS_NOBORDERS | SBPS_STRETCH : SBPS_NOBORDERS;
            if (i == 0)
                pane.text = AfxLoadFrameworkString(AFX_IDS_IDLEMESSAGE);
            layout->addWidget(label, i == 0 ? 1 : 0);
        } else {
            pane.text = AfxLoadFrameworkString(pane.id);
            // An indicator is as wide as its text, so it keeps its place when blank.
            const int width = QFontMetrics(label->font()).horizontalAdvance(ToQString(pane.text)) + 12;
            // The width is fixed from the resource text, so a longer text set later does not widen
            // the pane.
            label->setFixedWidth(width);
            label->setAlignment(Qt::AlignCenter);
            layout->addWidget(label, 0);
        }
        if (pane.style & SBPS_NOBORDERS)
            label->setFrameShape(QFrame::NoFrame);
        // The pane must be in the vector before Show, which looks it up by index.
        m_impl->panes.push_back(pane);
        Show(i);
    }
    return TRUE;
}

int CStatusBar::GetCount() const { return static_cast<int>(m_impl->panes.size()); }

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_impl->panes[static_cast<std::size_t>(nIndex)].id : ID_SEPARATOR;
}

// With duplicate ids the first pane wins; searching for ID_SEPARATOR finds the first separator.
int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_impl->panes[static_cast<std::size_t>(i)].id == nIDFind)
            return i;
    return -1;
}

// Null text counts as empty. Text given to a disabled pane is stored and appears when the pane is
// enabled.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_impl->panes[static_cast<std::size_t>(nIndex)].text = lpszNewText ? CString(lpszNewText) : CString();
    Show(nIndex);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_impl->panes[static_cast<std::size_t>(nIndex)].text : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_impl->panes[static_cast<std::size_t>(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_impl->panes[static_cast<std::size_t>(nIndex)].style = nStyle;
    Show(nIndex);
}

// Reads the label itself, whereas GetPaneText gives the stored text even while the pane is blank.
CString CStatusBar::GetShownPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    const Impl::Pane& p = m_impl->panes[static_cast<std::size_t>(nIndex)];
    return p.label ? FromQString(p.label->text()) : CString();
}

// Does not check the index; callers must pass one within the panes.
void CStatusBar::Show(int nIndex)
{
    const Impl::Pane& p = m_impl->panes[static_cast<std::size_t>(nIndex)];
    if (p.label)
        p.label->setText((p.style & SBPS_DISABLED) ? QString() : ToQString(p.text));
}

// Separators are skipped, so message text is left alone here. The id and index must be set before
// DoUpdate, which hands the object to the frame's handlers.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        const UINT id = GetItemID(i);
        if (id == ID_SEPARATOR)
            continue;
        StatusCmdUI ui(*this, i);
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nIndexMax = static_cast<UINT>(GetCount());
        ui.m_pOther = this;
        ui.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
