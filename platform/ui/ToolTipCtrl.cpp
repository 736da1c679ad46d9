/*
 * Keeps a text for each tool window in m_tools and writes it into that window's Qt tooltip, so
 * that Qt does the showing. Changes to the map or to m_active reach the widgets through Apply,
 * except that DelTool clears the tip itself. A tool added while the control is inactive keeps its
 * text but shows nothing until Activate.
 */
#include "platform/ui/ToolTipCtrl.h"

#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/QtText.h"

#include <QWidget>

CToolTipCtrl::~CToolTipCtrl()
{
    // The tips go with the control.
    m_active = FALSE;
    // Apply now sees an inactive control and writes an empty tip to each tool that still has a
    // widget.
    for (auto& [tool, text] : m_tools)
        Apply(tool);
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // An invisible child window, so that the control exists as a window
    // the way the original's does; the tips themselves are the tools'.
    return CWnd::Create(nullptr, u"", (dwStyle & ~WS_VISIBLE) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT, UINT_PTR)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    m_tools[pWnd->GetSafeHwnd()] = lpszText ? CString(lpszText) : CString();
    Apply(pWnd->GetSafeHwnd());
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR)
{
    if (!pWnd)
        return;
    const HWND tool = pWnd->GetSafeHwnd();
    // Only a window that was a tool here is cleared; a tooltip other code gave to a widget stays.
    if (m_tools.erase(tool))
        if (QWidget* w = AfxWidgetFromHandle(tool))
            w->setToolTip(QString());
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR)
{
    if (!pWnd)
        return;
    auto it = m_tools.find(pWnd->GetSafeHwnd());
    if (it == m_tools.end())
        return;
    // A null text empties the tip, but the window stays a tool and is still counted.
    it->second = lpszText ? CString(lpszText) : CString();
    Apply(it->first);
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR) const
{
    str.Empty();
    if (!pWnd)
        return;
    if (auto it = m_tools.find(pWnd->GetSafeHwnd()); it != m_tools.end())
        str = it->second;
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(m_tools.size()); }

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_active = bActivate;
    for (auto& [tool, text] : m_tools)
        Apply(tool);
}

void CToolTipCtrl::RelayEvent(MSG*) {}

CString CToolTipCtrl::GetShownTip(CWnd* pWnd) const
{
    QWidget* w = pWnd ? AfxWidgetFromHandle(pWnd->GetSafeHwnd()) : nullptr;
    return w ? FromQString(w->toolTip()) : CString();
}

void CToolTipCtrl::Apply(HWND tool)
{
    // A tool whose window has gone is simply no longer found.
    QWidget* w = AfxWidgetFromHandle(tool);
    if (!w)
        return;
    auto it = m_tools.find(tool);
    w->setToolTip(m_active && it != m_tools.end() ? ToQString(it->second) : QString());
}
