/*
 * Passes each grid operation on to the CDataGrid that belongs to the window. GetGrid looks it up
 * by window handle on every call, so no grid pointer is kept here that could go stale. Without a
 * grid, setters do nothing and getters return a fixed default.
 */
#include "shared/Datatbl.h"

#include "platform/ui/DatatblHost.h"
#include "platform/ui/WindowRegistry.h"

IMPLEMENT_DYNCREATE(CDatatbl, CWnd)

namespace {

// GetDlgItem on a grid gives a CDatatbl, so that a cast to it is sound.
[[maybe_unused]] const bool g_registered = [] {
    // Runs during static initialization; g_registered exists only to trigger it.
    AfxRegisterWrapperFactory(CtlClass::Datatbl, []() -> CWnd* { return new CDatatbl; });
    return true;
}();

}  // namespace

CString CDatatbl::GetClsid()
{
    return u"{4C1DF000-D3FF-11CE-84BA-484F4DF914E6}";
}

// The class name and the context are ignored: the control type fixes the class.
BOOL CDatatbl::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
    UINT nID, void*)
{
    return AfxCreateControl(*this, CtlClass::Datatbl, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

CDataGrid* CDatatbl::GetGrid() const
{
    return m_hWnd ? AfxGetDataGrid(m_hWnd) : nullptr;
}

long CDatatbl::GetBackColor() const
{
    CDataGrid* grid = GetGrid();
    // White stands in when there is no grid.
    return grid ? static_cast<long>(grid->GetBackColor()) : 0xFFFFFF;
}

void CDatatbl::SetBackColor(long colour)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetBackColor(static_cast<COLORREF>(colour));
}

void CDatatbl::SetAutoRedraw(BOOL redraw)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetAutoRedraw(redraw);
}

BOOL CDatatbl::Repaint(BOOL now)
{
    CDataGrid* grid = GetGrid();
    if (!grid)
        return FALSE;
    // Invalidate comes before UpdateNow so that there is something to paint; with now FALSE the
    // painting is left for later.
    grid->Invalidate();
    if (now)
        grid->UpdateNow();
    return TRUE;
}

void CDatatbl::SetShowScrollBar(long show)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetShowScrollBar(show);
}

long CDatatbl::GetScrollPosition() const
{
    CDataGrid* grid = GetGrid();
    // 0 is also the top position, so the result alone doesn't tell a missing grid from an
    // unscrolled one.
    return grid ? grid->GetScrollPosition() : 0;
}

void CDatatbl::SetScrollPosition(long position)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetScrollPosition(position);
}

void CDatatbl::ScrollRows(long count)
{
    if (CDataGrid* grid = GetGrid())
        grid->ScrollRows(count);
}

void CDatatbl::SetProp8(long value)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetProp(8, value);
}

void CDatatbl::SetProp9(BOOL value)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetProp(9, value);
}

void CDatatbl::SetProp13(BOOL value)
{
    if (CDataGrid* grid = GetGrid())
        grid->SetProp(13, value);
}

