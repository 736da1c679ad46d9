#pragma once
// Menu resources as C++ data: a menu bar or context menu of popups, items
// with command ids and separators. The menu classes build menus from them.
#include "platform/afx/String.h"

#include <vector>

// Item flags, as menus use them.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;

struct MenuItemTemplate {
    CString text{};  // "&File", "E&xit" ...; empty for a separator
    UINT id = 0;   // command id; 0 for popups and separators
    UINT flags = MF_STRING;
    std::vector<MenuItemTemplate> items{};  // a popup's items
};

struct MenuTemplate {
    UINT id = 0;
    std::vector<MenuItemTemplate> items{};  // the bar's popups, or a context menu's one popup
};

namespace rc {
MenuItemTemplate Popup(LPCTSTR text, std::vector<MenuItemTemplate> items);
MenuItemTemplate MenuItem(LPCTSTR text, UINT id, UINT flags = MF_STRING);
MenuItemTemplate Separator();
}  // namespace rc

void AfxRegisterMenu(const MenuTemplate& menu);
const MenuTemplate* AfxFindMenu(UINT id);
