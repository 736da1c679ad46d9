/*
 * Remembers the window's handle, null for no window, then binds the context.
 */
#include "platform/ui/ClientDC.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/DcQt.h"

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr)
{
    AfxBindWindowDC(*this, pWnd);
}

CClientDC::~CClientDC() = default;
