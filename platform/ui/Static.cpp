/*
 * Wraps one AfxCreateControl call, which makes the control as CtlClass::Static.
 */
#include "platform/ui/Static.h"

#include "platform/ui/WindowRegistry.h"

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, CtlClass::Static, lpszText, dwStyle, rect, pParentWnd, nID);
}
