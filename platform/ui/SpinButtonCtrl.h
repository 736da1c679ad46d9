#pragma once
// Spin buttons (up-down controls). The up arrow moves the position towards
// the range's upper end (the second number of SetRange, which may be the
// smaller one), the down arrow towards the lower end; the position stops at
// the ends (or wraps round with UDS_WRAP). Each move by the person tells the
// parent: UDN_DELTAPOS (WM_NOTIFY; a non-zero answer refuses the move), then
// WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and the new
// position, then SB_ENDSCROLL; lParam is the spin's handle. With
// UDS_SETBUDDYINT the buddy window shows the position as a number, and the
// number typed there is where the next move starts. UDS_AUTOBUDDY takes the
// control before the spin in the template as the buddy, UDS_ALIGNRIGHT puts
// the spin inside the buddy's right edge, UDS_ARROWKEYS lets the Up and Down
// keys in the buddy move it. SetPos and SetRange tell no one.
#include "platform/ui/Wnd.h"

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;    // the position before the move
    int iDelta = 0;  // +1 for the up arrow, -1 for the down arrow
};
using LPNMUPDOWN = NMUPDOWN*;

inline constexpr int UD_MAXVAL = 0x7FFF;
inline constexpr int UD_MINVAL = -UD_MAXVAL;

class CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A new range leaves the position as it is; reading clamps it.
    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    DWORD GetRange() const;  // MAKELONG(upper, lower)
    void GetRange(int& nLower, int& nUpper) const;
    void GetRange32(int& nLower, int& nUpper) const { GetRange(nLower, nUpper); }
    // Each gives the position before the change; with UDS_SETBUDDYINT the
    // buddy shows the new one.
    int SetPos(int nPos);
    int SetPos32(int nPos) { return SetPos(nPos); }
    // The position (the buddy's number first, with UDS_SETBUDDYINT), within
    // the range.
    int GetPos() const;
    int GetPos32(BOOL* lpbError = nullptr) const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    // Moves as a click on an arrow does, notifications and all.
    void ClickUp();
    void ClickDown();
};
