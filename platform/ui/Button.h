#pragma once
// Push buttons, check boxes, radio buttons and group boxes.
#include "platform/ui/Wnd.h"

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; setting sends no
    // notification.
    int GetCheck() const;
    void SetCheck(int nCheck);
    // SetState(TRUE) shows a push button held down until SetState(FALSE).
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    // Presses the button as a click would: BN_CLICKED goes to the parent.
    void Click();
};
