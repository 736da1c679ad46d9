#pragma once
// Menus: a menu bar or a pop-up menu of items (command, separator, pop-up),
// built from a menu template (LoadMenu) or item by item. Items are reached by
// position (MF_BYPOSITION) or by command id (MF_BYCOMMAND, the default, which
// also searches the pop-ups). Items can be enabled, greyed, checked, renamed,
// inserted and removed at any time; a shown menu shows the items' state.
//
// TrackPopupMenu shows a context menu: the chosen command goes to the owner
// window as a posted WM_COMMAND, or with TPM_RETURNCMD is returned (0 when
// dismissed). In tests the scripted person chooses.
//
// A CMenu that owns its menu (CreateMenu, CreatePopupMenu, LoadMenu, Attach)
// destroys it when it goes; GetSubMenu and FromHandle give objects that live
// as long as the menu.
#include "platform/afx/String.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WinTypes.h"

class CWnd;

// More item flags.
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_RIGHTJUSTIFY = 0x4000;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    // Also safe on a null CMenu*.
    HMENU GetSafeHmenu() const;
    operator HMENU() const { return GetSafeHmenu(); }
    // The object attached to a live menu (or one made for it), or nullptr.
    static CMenu* FromHandle(HMENU hMenu);
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // A menu bar (or context menu) from the registered template `nIDResource`;
    // FALSE when there is none.
    BOOL LoadMenu(UINT nIDResource);
    // Destroys the menu and its pop-ups.
    BOOL DestroyMenu();

    // nFlags: MF_STRING, MF_SEPARATOR or MF_POPUP (nIDNewItem is then the
    // pop-up's HMENU), with MF_GRAYED, MF_DISABLED, MF_CHECKED.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Before the item at nPosition (MF_BYPOSITION; -1 or past the end: at
    // the end) or before the item with that command.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Replaces the item (a replaced pop-up is destroyed).
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // DeleteMenu destroys a removed pop-up; RemoveMenu leaves it alive.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);

    // Each gives the previous state (MF_ENABLED/MF_GRAYED/MF_DISABLED, or
    // MF_CHECKED/MF_UNCHECKED), or 0xFFFFFFFF when there is no such item.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // The item's flags (a pop-up's item count in the high byte), or 0xFFFFFFFF.
    UINT GetMenuState(UINT nID, UINT nFlags) const;

    // 0xFFFFFFFF for no menu.
    UINT GetMenuItemCount() const;
    // The command of the item at nPos: 0 for a separator, 0xFFFFFFFF for a
    // pop-up or no item.
    UINT GetMenuItemID(int nPos) const;
    // The item's text ("&File" with its ampersand); its length, 0 when none.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;

    // Shows the menu at the screen point (x, y) for the owner pWnd.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};

// Whether the handle names a live menu.
BOOL IsMenu(HMENU hMenu);
