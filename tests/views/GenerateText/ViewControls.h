#pragma once
// What a person reads off the view's controls, for the view's tests.
#include "platform/ui.h"

inline CString ItemText(CWnd& view, int id)
{
    CString text;
    view.GetDlgItemText(id, text);
    return text;
}

inline bool Visible(CWnd& view, int id)
{
    CWnd* item = view.GetDlgItem(id);
    return item && item->IsWindowVisible();
}

// Where a control sits in the view's client area.
inline CRect PlaceOf(CWnd& view, CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    view.ScreenToClient(&rect);
    return rect;
}
