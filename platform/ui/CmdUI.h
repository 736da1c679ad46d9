#pragma once
// Asks a command's handlers whether the command is enabled, checked or
// renamed, for a menu item or a tool bar button. The menu and tool bar
// classes derive from it to apply the answers.
#include "platform/afx/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the request to `target`; without a handler the item is disabled
    // when bDisableIfNoHndler is TRUE. TRUE when some handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // The last answers, for menus and tests.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};
