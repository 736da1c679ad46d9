#pragma once
// The control that sent a scroll message (WM_VSCROLL / WM_HSCROLL): a scroll
// bar or a spin button, seen through this type by OnVScroll handlers.
#include "platform/ui/Wnd.h"

class CScrollBar : public CWnd {
public:
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int* lpMinPos, int* lpMaxPos) const;
};
