/*
 * Keeps menus as trees of plain data and fills Qt menus and menu bars from them. An HMENU is the
 * address of a tree node, looked up in a set of live nodes, and a CMenu holds such a handle. The
 * editing methods find an item, change its node and, if that node is not a pop-up of another,
 * refill the bars bound to it; pop-ups are refilled as they open, after their owner window got
 * WM_INITMENUPOPUP. A choice reaches the owner as a posted WM_COMMAND or comes back from
 * TrackPopupMenu. Two further tables tie bars and windows to their menus.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/Messages.h"
#include "platform/ui/ScriptedPerson.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/MenuWidgets.h"
#include "platform/ui/qt/QtText.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct MenuData;

// One entry of a menu. A pop-up has sub set and id 0; a separator made by MakeItem has neither id
// nor text.
struct MenuItem {
    UINT id = 0;
    CString text;
    UINT flags = MF_STRING;
    MenuData* sub = nullptr;  // a pop-up's menu
};

// The node behind an HMENU. It belongs to the tree it hangs in: destroying a menu destroys the
// pop-ups below it.
struct MenuData {
    std::vector<MenuItem> items;
    bool popup = false;
    MenuData* parent = nullptr;       // the menu that holds this one as a pop-up
    // Not owned by the node. It is cleared by Detach, and its m_hMenu is cleared when the node is
    // destroyed, so neither side keeps a dangling pointer.
    CMenu* permanent = nullptr;       // the object that owns the menu
    std::unique_ptr<CMenu> temp;      // the object FromHandle made
};

std::unordered_set<MenuData*>& LiveMenus()
{
    static std::unordered_set<MenuData*> live;
    return live;
}

// The bars on screen, with the menu and owner each shows.
struct BarBinding {
    // Null for a bar that was bound without a live menu; such a bar is shown empty.
    MenuData* menu = nullptr;
    HWND owner = nullptr;
};
std::unordered_map<QMenuBar*, BarBinding>& Bars()
{
    static std::unordered_map<QMenuBar*, BarBinding> bars;
    return bars;
}

MenuData* DataOf(HMENU h)
{
    auto* d = reinterpret_cast<MenuData*>(h);
    // The pointer is only compared with the set, not dereferenced, so a null or destroyed handle
    // can be passed in and gives nullptr.
    return d && LiveMenus().count(d) ? d : nullptr;
}
HMENU HandleOf(MenuData* d) { return reinterpret_cast<HMENU>(d); }

MenuData* NewMenu(bool popup)
{
    auto* d = new MenuData;
    d->popup = popup;
    LiveMenus().insert(d);
    return d;
}

void FillBar(QMenuBar* bar, MenuData* d, HWND owner);
void Changed(MenuData* d);

void DestroyData(MenuData* d)
{
    if (!d || !LiveMenus().count(d))
        return;
    // The link is cut and the parent's item removed before the node goes, so the refill of the
    // parent's bars no longer meets this pop-up.
    if (MenuData* parent = d->parent) {
        // A pop-up that goes takes its item with it.
        d->parent = nullptr;
        std::erase_if(parent->items, [d](const MenuItem& i) { return i.sub == d; });
        Changed(parent);
    }
    // Leaving the live set first makes the handle resolve to nothing during the rest of the
    // teardown, and a repeated call for this node returns at the top.
    LiveMenus().erase(d);
    const std::vector<MenuItem> items = std::move(d->items);
    for (const MenuItem& item : items) {
        if (item.sub) {
            // Without this the child would take the branch above and try to edit and refresh the
            // menu that is being destroyed.
            item.sub->parent = nullptr;
            DestroyData(item.sub);
        }
    }
    if (d->permanent)
        d->permanent->m_hMenu = nullptr;
    // The temporary object dies with the node below; with its handle cleared, its destructor finds
    // no menu to destroy.
    if (d->temp)
        d->temp->m_hMenu = nullptr;
    for (auto it = Bars().begin(); it != Bars().end();) {
        if (it->second.menu == d) {
            QMenuBar* bar = it->first;
            // The binding is erased before the bar is emptied, and the loop goes on from the
            // iterator that erase returns. The bar widget itself stays, with no items.
            it = Bars().erase(it);
            FillBar(bar, nullptr, nullptr);
        } else {
            ++it;
        }
    }
    delete d;
}

// An item by position or by command; by command the pop-ups are searched
// too. Gives the menu that holds it and its index.
bool FindItem(MenuData* d, UINT nPosition, UINT nFlags, MenuData*& owner, std::size_t& index)
{
    if (!d)
        return false;
    // With MF_BYPOSITION only this menu's own items count, separators included; pop-ups are not
    // entered.
    if (nFlags & MF_BYPOSITION) {
        if (nPosition >= d->items.size())
            return false;
        owner = d;
        index = nPosition;
        return true;
    }
    // By command the search is depth first and the first match wins. A pop-up entry itself cannot
    // be found this way, only what it contains. On failure owner and index are left as they were.
    for (std::size_t i = 0; i < d->items.size(); ++i) {
        const MenuItem& item = d->items[i];
        if (item.sub) {
            if (FindItem(item.sub, nPosition, nFlags, owner, index))
                return true;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == nPosition) {
            owner = d;
            index = i;
            return true;
        }
    }
    return false;
}

MenuItem MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuItem item;
    // MF_BYPOSITION tells how to find an item and is no property of it, so it is not stored. The
    // check and grey flags are, so a caller of ModifyMenu must pass again those it wants to keep.
    item.flags = nFlags & ~MF_BYPOSITION;
    if (nFlags & MF_SEPARATOR)
        return item;
    item.text = lpszNewItem ? CString(lpszNewItem) : CString();
    // For a pop-up the id parameter carries a menu handle. A handle that is not live leaves sub
    // null, which InsertMenu and ModifyMenu refuse.
    if (nFlags & MF_POPUP)
        item.sub = DataOf(reinterpret_cast<HMENU>(nIDNewItem));
    else
        item.id = static_cast<UINT>(nIDNewItem);
    return item;
}

// Builds the whole tree, one recursion for each pop-up. The result has no owning CMenu yet;
// LoadMenu attaches it.
MenuData* FromTemplate(const std::vector<MenuItemTemplate>& items, bool popup)
{
    MenuData* d = NewMenu(popup);
    for (const MenuItemTemplate& t : items) {
        MenuItem item;
        item.flags = t.flags;
        item.text = t.text;
        item.id = t.id;
        if (t.flags & MF_POPUP) {
            item.sub = FromTemplate(t.items, true);
            item.sub->parent = d;
            item.id = 0;
        }
        d->items.push_back(std::move(item));
    }
    return d;
}

// A change to a menu bar's own items shows at once; pop-ups are filled each
// time they open.
void Changed(MenuData* d)
{
    // A node with a parent is shown inside a pop-up, which is refilled on aboutToShow, so nothing
    // is done for it here.
    if (d && !d->parent)
        AfxRefreshMenuBars(HandleOf(d));
}

bool Disabled(UINT flags) { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }

void SendCommand(HWND owner, UINT id)
{
    // Posted, not sent, so the handler runs from the message loop and not inside Qt's triggered
    // signal. The id travels in the low word and is cut to 16 bits: 65537 would arrive as 1.
    if (CWnd* w = CWnd::FromHandle(owner))
        w->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

void InitPopup(HWND owner, MenuData* d, int index)
{
    // Sent, not posted: the owner must have finished updating the items before the caller reads
    // them to fill the pop-up. The high word FALSE means that it is not the window menu.
    if (CWnd* w = CWnd::FromHandle(owner))
        w->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(HandleOf(d)),
            MAKELPARAM(static_cast<WORD>(index), FALSE));
}

// The items as a person sees them, pop-ups opened in place, for the script.
void Choices(MenuData* d, bool enabled, std::vector<AfxMenuChoice>& out)
{
    for (const MenuItem& item : d->items) {
        if (item.sub) {
            // The disabled state is handed down, so an enabled item inside a greyed pop-up is
            // reported as disabled, since a person could not reach it.
            Choices(item.sub, enabled && !Disabled(item.flags), out);
            continue;
        }
        AfxMenuChoice c;
        c.id = item.id;
        c.text = item.text;
        c.separator = (item.flags & MF_SEPARATOR) != 0;
        c.enabled = enabled && !Disabled(item.flags);
        out.push_back(c);
    }
}

void FillMenu(QMenu* menu, MenuData* d, HWND owner)
{
    // clear() does not delete the submenus, so they are deleted here, or each refill would leave
    // more behind. deleteLater is used because one of them may be emitting aboutToShow at this
    // moment.
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu())
            sub->deleteLater();
    }
    menu->clear();
    if (!d)
        return;
    for (std::size_t i = 0; i < d->items.size(); ++i) {
        const MenuItem& item = d->items[i];
        if (item.flags & MF_SEPARATOR) {
            menu->addSeparator();
            continue;
        }
        if (item.sub) {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            sub->setEnabled(!Disabled(item.flags));
            MenuData* subData = item.sub;
            const int index = static_cast<int>(i);
            // The lambda keeps a raw node pointer, so it checks the live set twice: the menu may
            // be gone before the pop-up opens, and the WM_INITMENUPOPUP handler may destroy it. In
            // the second case the pop-up is emptied.
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, subData, owner, index]() {
                if (!LiveMenus().count(subData))
                    return;
                InitPopup(owner, subData, index);
                FillMenu(sub, LiveMenus().count(subData) ? subData : nullptr, owner);
            });
            // Filled now too, so that a menu is complete before it is opened.
            FillMenu(sub, subData, owner);
            continue;
        }
        QAction* a = menu->addAction(ToQString(item.text));
        a->setEnabled(!Disabled(item.flags));
        // Checkable must be set before checked, since Qt ignores setChecked on an action that is
        // not checkable.
        a->setCheckable((item.flags & MF_CHECKED) != 0);
        a->setChecked((item.flags & MF_CHECKED) != 0);
        a->setData(item.id);
        const UINT id = item.id;
        QObject::connect(a, &QAction::triggered, a, [owner, id]() { SendCommand(owner, id); });
    }
}

void FillBar(QMenuBar* bar, MenuData* d, HWND owner)
{
    for (QAction* a : bar->actions()) {
        if (QMenu* sub = a->menu())
            sub->deleteLater();
    }
    bar->clear();
    if (!d)
        return;
    for (std::size_t i = 0; i < d->items.size(); ++i) {
        const MenuItem& item = d->items[i];
        // A bar shows no separators, but they still count as positions. With File, a separator and
        // Help, Help is the second entry on screen and is reported to the owner with index 2.
        if (item.flags & MF_SEPARATOR)
            continue;
        if (item.sub) {
            auto* sub = new QMenu(ToQString(item.text), bar);
            bar->addMenu(sub)->setEnabled(!Disabled(item.flags));
            MenuData* subData = item.sub;
            const int index = static_cast<int>(i);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, subData, owner, index]() {
                if (!LiveMenus().count(subData))
                    return;
                InitPopup(owner, subData, index);
                FillMenu(sub, LiveMenus().count(subData) ? subData : nullptr, owner);
            });
            FillMenu(sub, subData, owner);
        } else {
            QAction* a = bar->addAction(ToQString(item.text));
            a->setEnabled(!Disabled(item.flags));
            a->setData(item.id);
            const UINT id = item.id;
            QObject::connect(a, &QAction::triggered, a, [owner, id]() { SendCommand(owner, id); });
        }
    }
}

// Opens the menu where it would show, without waiting for a choice, and
// writes what it draws to a PNG file.
BOOL SavePopupPicture(MenuData* d, const QPoint& at, const CString& path)
{
    QMenu menu;
    FillMenu(&menu, d, nullptr);
    // popup() returns at once, where exec() would wait for a choice. No owner is passed because
    // nothing is to be chosen here.
    menu.popup(at);
    const BOOL saved = AfxSaveWidgetPicture(&menu, path);
    menu.close();
    return saved;
}

}  // namespace

// ---------------------------------------------------------------------------
// Menus on screen.

void AfxFillQMenu(QMenu* menu, HMENU hMenu, HWND owner) { FillMenu(menu, DataOf(hMenu), owner); }

void AfxBindMenuBar(QMenuBar* bar, HMENU hMenu, HWND owner)
{
    if (!bar)
        return;
    MenuData* d = DataOf(hMenu);
    // Connected when the bar is not in the table, so rebinding a listed bar adds no second
    // handler. The entry has to go with the widget, or a later refresh or DestroyData would fill a
    // deleted bar.
    if (!Bars().count(bar))
        QObject::connect(bar, &QObject::destroyed, [bar]() { Bars().erase(bar); });
    Bars()[bar] = BarBinding{d, owner};
    FillBar(bar, d, owner);
}

QMenuBar* AfxCreateMenuBar(HMENU hMenu, HWND owner, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    // Keeps the bar inside the window on platforms that would otherwise move it to a global menu
    // bar.
    bar->setNativeMenuBar(false);
    AfxBindMenuBar(bar, hMenu, owner);
    return bar;
}

void AfxRefreshMenuBars(HMENU hMenu)
{
    MenuData* d = DataOf(hMenu);
    // The matching bindings are copied first, so the table is not being iterated while the bars
    // are filled.
    std::vector<std::pair<QMenuBar*, BarBinding>> shown;
    for (auto& [bar, binding] : Bars()) {
        if (binding.menu == d)
            shown.emplace_back(bar, binding);
    }
    for (auto& [bar, binding] : shown)
        FillBar(bar, binding.menu, binding.owner);
}

BOOL IsMenu(HMENU hMenu) { return DataOf(hMenu) != nullptr; }

// ---------------------------------------------------------------------------
// CMenu.

CMenu::~CMenu()
{
    // Only the owning object destroys the menu; a temporary one from FromHandle does not.
    // Destroying a pop-up also removes its item from the parent, so a local CMenu whose menu was
    // appended elsewhere must Detach before it goes out of scope.
    if (MenuData* d = DataOf(m_hMenu); d && d->permanent == this)
        DestroyData(d);
}

HMENU CMenu::GetSafeHmenu() const
{
    // Callers call this on a null CMenu*; keep the compiler from assuming `this` is set.
    std::uintptr_t self = reinterpret_cast<std::uintptr_t>(this);
    asm("" : "+r"(self));
    return self ? reinterpret_cast<const CMenu*>(self)->m_hMenu : nullptr;
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    MenuData* d = DataOf(hMenu);
    if (!d)
        return nullptr;
    if (d->permanent)
        return d->permanent;
    // Made once and kept in the node, so repeated calls give the same object. The caller must not
    // delete it, and the pointer ends with the menu.
    if (!d->temp) {
        d->temp = std::make_unique<CMenu>();
        d->temp->m_hMenu = hMenu;
    }
    return d->temp.get();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    MenuData* d = DataOf(hMenu);
    // Fails for a dead handle, when this object already holds a menu, and when another object owns
    // the menu. Attaching anew to the same owner after its handle was cleared is allowed.
    if (!d || m_hMenu || (d->permanent && d->permanent != this))
        return FALSE;
    d->permanent = this;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    // The menu stays alive without an owner. Whoever takes the handle must attach it, or insert it
    // into another menu that will destroy it.
    if (MenuData* d = DataOf(h); d && d->permanent == this)
        d->permanent = nullptr;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu()
{
    if (m_hMenu)
        return FALSE;
    return Attach(HandleOf(NewMenu(false)));
}

BOOL CMenu::CreatePopupMenu()
{
    if (m_hMenu)
        return FALSE;
    return Attach(HandleOf(NewMenu(true)));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const MenuTemplate* t = AfxFindMenu(nIDResource);
    if (!t || m_hMenu)
        return FALSE;
    return Attach(HandleOf(FromTemplate(t->items, false)));
}

BOOL CMenu::DestroyMenu()
{
    MenuData* d = DataOf(m_hMenu);
    if (!d)
        return FALSE;
    DestroyData(d);
    m_hMenu = nullptr;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    // The largest UINT as position is clamped to the item count by InsertMenu, which puts the item
    // at the end.
    return InsertMenu(static_cast<UINT>(-1), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData* d = DataOf(m_hMenu);
    if (!d)
        return FALSE;
    MenuItem item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    if ((nFlags & MF_POPUP) && !item.sub)
        return FALSE;
    // By command, FindItem may set owner to a pop-up deeper in the tree; the new item then goes
    // into that pop-up, just before the one found.
    MenuData* owner = d;
    std::size_t at = d->items.size();
    if (nFlags & MF_BYPOSITION) {
        // In a menu of 3 items, position 1 inserts before the second item, while position 7 gives
        // 3 and appends.
        at = std::min<std::size_t>(nPosition, d->items.size());
    } else if (!FindItem(d, nPosition, nFlags, owner, at)) {
        // No item with that command: at the end, as the original did.
        owner = d;
        at = d->items.size();
    }
    // From here on the pop-up belongs to this tree: it is destroyed with it, and its own changes
    // no longer refresh a bar directly.
    if (item.sub)
        item.sub->parent = owner;
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    Changed(owner);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    if (!FindItem(DataOf(m_hMenu), nPosition, nFlags, owner, at))
        return FALSE;
    MenuItem item = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    if ((nFlags & MF_POPUP) && !item.sub)
        return FALSE;
    MenuData* replaced = owner->items[at].sub;
    if (item.sub)
        item.sub->parent = owner;
    owner->items[at] = std::move(item);
    // The old pop-up is destroyed unless the new item holds the same one. Its parent link is
    // cleared first, as its item has already been overwritten.
    if (replaced && replaced != owner->items[at].sub) {
        replaced->parent = nullptr;
        DestroyData(replaced);
    }
    Changed(owner);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    if (!FindItem(DataOf(m_hMenu), nPosition, nFlags, owner, at))
        return FALSE;
    MenuData* sub = owner->items[at].sub;
    // The item goes first, so DestroyData finds no entry left to remove from the parent. For an
    // item that is not a pop-up, sub is null and DestroyData does nothing.
    owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(at));
    DestroyData(sub);
    Changed(owner);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    if (!FindItem(DataOf(m_hMenu), nPosition, nFlags, owner, at))
        return FALSE;
    // Unlike DeleteMenu, the pop-up survives with its handle live. With no parent it counts as a
    // top-level menu again, and the caller has to see to its destruction.
    if (MenuData* sub = owner->items[at].sub)
        sub->parent = nullptr;
    owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(at));
    Changed(owner);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    if (!FindItem(DataOf(m_hMenu), nIDEnableItem, nEnable, owner, at))
        return 0xFFFFFFFFu;
    // nEnable holds both the lookup mode and the new state. Both bits are replaced together, so
    // passing neither enables the item; the result is the earlier bits, or 0xFFFFFFFF if no item
    // was found.
    UINT& flags = owner->items[at].flags;
    const UINT old = flags & (MF_GRAYED | MF_DISABLED);
    flags = (flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    Changed(owner);
    return old;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    if (!FindItem(DataOf(m_hMenu), nIDCheckItem, nCheck, owner, at))
        return 0xFFFFFFFFu;
    UINT& flags = owner->items[at].flags;
    const UINT old = flags & MF_CHECKED;
    flags = (flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    Changed(owner);
    return old;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    if (!FindItem(DataOf(m_hMenu), nID, nFlags, owner, at))
        return 0xFFFFFFFFu;
    const MenuItem& item = owner->items[at];
    UINT state = item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP);
    // For a pop-up the second byte holds its item count, capped at 255 to fit: 3 items add 0x300
    // to the flags.
    if (item.sub)
        state |= static_cast<UINT>(std::min<std::size_t>(item.sub->items.size(), 0xFF)) << 8;
    return state;
}

UINT CMenu::GetMenuItemCount() const
{
    MenuData* d = DataOf(m_hMenu);
    return d ? static_cast<UINT>(d->items.size()) : 0xFFFFFFFFu;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    MenuData* d = DataOf(m_hMenu);
    if (!d || nPos < 0 || static_cast<std::size_t>(nPos) >= d->items.size())
        return 0xFFFFFFFFu;
    const MenuItem& item = d->items[static_cast<std::size_t>(nPos)];
    // A pop-up has no command and gives the same value as a bad position; a separator gives 0.
    if (item.sub)
        return 0xFFFFFFFFu;
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    MenuData* owner = nullptr;
    std::size_t at = 0;
    rString.Empty();
    if (!FindItem(DataOf(m_hMenu), nIDItem, nFlags, owner, at))
        return 0;
    rString = owner->items[at].text;
    return rString.GetLength();
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString text;
    GetMenuString(nIDItem, text, nFlags);
    // Without a usable buffer the full length is returned, so a caller can ask for the size first;
    // the closing null is not counted.
    if (!lpString || nMaxCount <= 0)
        return text.GetLength();
    // One place is kept for the null: "Open" with nMaxCount 3 copies "Op" and returns 2.
    const int n = std::min(text.GetLength(), nMaxCount - 1);
    std::copy_n(text.GetString(), n, lpString);
    lpString[n] = 0;
    return n;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    MenuData* d = DataOf(m_hMenu);
    if (!d || nPos < 0 || static_cast<std::size_t>(nPos) >= d->items.size())
        return nullptr;
    MenuData* sub = d->items[static_cast<std::size_t>(nPos)].sub;
    return sub ? FromHandle(HandleOf(sub)) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    MenuData* d = DataOf(m_hMenu);
    const HWND owner = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!d || !owner)
        return FALSE;
    if (!(nFlags & TPM_NONOTIFY))
        InitPopup(owner, d, 0);
    // The owner's WM_INITMENUPOPUP handler may have destroyed the menu, so the node is looked up
    // again before its items are read.
    if (!DataOf(HandleOf(d)))
        return FALSE;
    UINT chosen = 0;
    if (CScriptedPerson* person = AfxGetScriptedPerson()) {
        // Collected after InitPopup, so the script sees the items as the owner has just updated
        // them.
        std::vector<AfxMenuChoice> items;
        Choices(d, true, items);
        const CString picture = person->ContextMenuPicturePath();
        if (!picture.IsEmpty())
            person->ContextMenuPictureSaved(SavePopupPicture(d, QPoint(x, y), picture));
        chosen = person->TrackPopupMenu(items);
    } else {
        QMenu menu;
        FillMenu(&menu, d, nullptr);
        // exec() blocks until the menu closes and gives null when it is dismissed, which leaves
        // chosen at 0. The menu is filled without an owner, since the choice is passed on below.
        if (QAction* a = menu.exec(QPoint(x, y)))
            chosen = a->data().toUInt();
    }
    // The id goes back to the caller and no WM_COMMAND is posted; 0 means that nothing was chosen.
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // The window may have been closed while the menu was open, so it is checked again before the
    // command is posted.
    if (chosen != 0 && IsWindow(owner) && !(nFlags & TPM_NONOTIFY))
        SendCommand(owner, chosen);
    return TRUE;
}

// ---------------------------------------------------------------------------
// The menu of a top-level window.

namespace {
std::unordered_map<HWND, HMENU>& WindowMenus()
{
    static std::unordered_map<HWND, HMENU> menus;
    return menus;
}
}  // namespace

CMenu* CWnd::GetMenu() const
{
    auto it = WindowMenus().find(GetSafeHwnd());
    return it == WindowMenus().end() ? nullptr : CMenu::FromHandle(it->second);
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    const HWND h = GetSafeHwnd();
    const HMENU hMenu = pMenu ? pMenu->GetSafeHmenu() : nullptr;  // no menu takes the menu away
    // The handler captures the handle by value, since the widget is already being torn down when
    // the signal arrives.
    if (!WindowMenus().count(h))
        QObject::connect(w, &QObject::destroyed, [h]() { WindowMenus().erase(h); });
    // Only the handle is stored and ownership does not move. If the owning CMenu is destroyed
    // while the window is open, DestroyData empties the bar, so the CMenu must outlive the window
    // or be detached.
    if (hMenu)
        WindowMenus()[h] = hMenu;
    else
        WindowMenus().erase(h);
    // A main window shows the menu in its menu bar; another window in a bar
    // of its own at its top, made on first use.
    QMenuBar* bar = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(w))
        bar = main->menuBar();
    else
        bar = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar && hMenu) {
        bar = AfxCreateMenuBar(hMenu, h, w);
        // The bar was filled when it was made, so the height in its size hint already takes the
        // items into account.
        bar->setGeometry(0, 0, w->width(), bar->sizeHint().height());
        bar->show();
    }
    // With a null handle this binds the bar to no menu and so clears it; the bar widget is kept
    // for a later SetMenu.
    if (bar)
        AfxBindMenuBar(bar, hMenu, h);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    // Refills the whole bar, pop-ups included, even if nothing in the menu has changed.
    if (CMenu* m = GetMenu())
        AfxRefreshMenuBars(m->GetSafeHmenu());
}
