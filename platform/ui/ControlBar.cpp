/*
 * Supplies the framework's fallback texts and the shared groundwork of the frame's bars: wrapping
 * a Qt widget as a child window and measuring it.
 */
#include "platform/ui/ControlBar.h"

#include "platform/ui/StringTable.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/WindowData.h"

#include <QWidget>

CString AfxLoadFrameworkString(UINT id)
{
    CString text;
    if (AfxLoadString(id, text))
        return text;
    switch (id) {
    case AFX_IDS_IDLEMESSAGE:
        return u"Ready";
    case ID_INDICATOR_CAPS:
        return u"CAP";
    case ID_INDICATOR_NUM:
        return u"NUM";
    case ID_INDICATOR_SCRL:
        return u"SCRL";
    case ID_CONTEXT_HELP:
        return u"Display help for clicked on buttons, menus and windows\nHelp";
    case ID_APP_EXIT:
        return u"Quit the application; prompts to save documents\nExit";
    case ID_APP_ABOUT:
        return u"Display program information, version number and copyright\nAbout";
    default:
        return CString();
    }
}

CControlBar::~CControlBar() = default;

int CControlBar::CalcHeight() const
{
    QWidget* w = GetWidget();
    // isHidden asks about the bar's own state, so a bar in a frame not yet shown still counts its
    // height.
    return w && !w->isHidden() ? w->sizeHint().height() : 0;
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, QWidget* widget, DWORD dwStyle, UINT nID)
{
    QWidget* parent = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    // The widget is taken over even on failure: it is deleted here, so the caller must not touch
    // it after FALSE.
    if (m_hWnd || !parent) {
        delete widget;
        return FALSE;
    }
    widget->setParent(parent);
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD style = (dwStyle & (WS_VISIBLE | WS_DISABLED)) | WS_CHILD;
    WindowData* d = AfxWindowData(AfxRegisterWindow(widget, static_cast<int>(nID), style, 0, CtlClass::Custom));
    d->ownWidget = false;
    Attach(AfxHandle(widget));
    m_bOwnsWidget = TRUE;
    // setParent hid the widget, so showing it has to come after.
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}
