/*
 * Builds menu descriptions as nested values and keeps registered ones in one table, looked up by
 * id.
 */
#include "platform/ui/MenuTemplate.h"

#include <unordered_map>

namespace rc {

MenuItemTemplate Popup(LPCTSTR text, std::vector<MenuItemTemplate> items)
{
    MenuItemTemplate m;
    m.text = text;
    m.flags = MF_POPUP;
    m.items = std::move(items);
    return m;
}

MenuItemTemplate MenuItem(LPCTSTR text, UINT id, UINT flags)
{
    MenuItemTemplate m;
    m.text = text;
    m.id = id;
    m.flags = flags;
    return m;
}

MenuItemTemplate Separator()
{
    MenuItemTemplate m;
    m.flags = MF_SEPARATOR;
    return m;
}

}  // namespace rc

namespace {
std::unordered_map<UINT, MenuTemplate>& Menus()
{
    // Constructed on first use, so registrations may run during static initialization.
    static std::unordered_map<UINT, MenuTemplate> menus;
    return menus;
}
}  // namespace

// Stores a copy; a repeated id replaces the earlier menu.
void AfxRegisterMenu(const MenuTemplate& menu) { Menus()[menu.id] = menu; }

const MenuTemplate* AfxFindMenu(UINT id)
{
    auto it = Menus().find(id);
    return it == Menus().end() ? nullptr : &it->second;
}
