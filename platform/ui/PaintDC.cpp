/*
 * Binds the context to its window, then copies the handle and takes the whole client area as
 * rcPaint.
 */
#include "platform/ui/PaintDC.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/qt/DcQt.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr)
{
    AfxBindWindowDC(*this, pWnd);
    m_ps.hdc = m_hDC;
    m_ps.fErase = FALSE;
    if (pWnd)
        pWnd->GetClientRect(&m_ps.rcPaint);
}

CPaintDC::~CPaintDC() = default;
