/*
 * Measures the caption in a temporary bold font and enlarges the window only when it is narrower
 * than the result.
 */
#include "shared/CaptionWidth.h"

#include <algorithm>

BOOL WidenToCaption(CWnd& window, const CString& caption)
{
    CClientDC dc(&window);
    CFont title;
    if (!title.CreateFont(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, u"Arial"))
        return FALSE;
    CFont* old = dc.SelectObject(&title);
    // 110 is added to the text's width: a caption of 200 needs 310, so a window 300 wide grows and
    // one 320 wide stays.
    int needed = dc.GetTextExtent(caption).cx + 110;
    // title is destroyed before dc, so it must not still be selected then.
    dc.SelectObject(old);
    int monitorWidth = 0, monitorHeight = 0;
    AfxGetMonitorSize(monitorWidth, monitorHeight);
    if (monitorWidth > 0)
        needed = std::min(needed, monitorWidth);
    CRect place;
    window.GetWindowRect(&place);
    if (place.Width() >= needed)
        return FALSE;
    window.MoveWindow(place.left, place.top, needed, place.Height());
    return TRUE;
}
