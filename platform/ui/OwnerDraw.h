#pragma once
// What an owner-drawn control tells its parent with WM_DRAWITEM (wParam the
// control's id, lParam the structure below): which item to draw, why, in what
// state, where, with what context, and the item's number of the program's.
#include "platform/afx/Rect.h"
#include "platform/ui/WinTypes.h"

#include <cstdint>

class CDC;
struct HDC__;

// The kind of control.
inline constexpr UINT ODT_MENU = 1;
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_STATIC = 5;

// Why: the whole item, its selection changed, its focus changed. The layer's
// lists paint an item whole every time, so they always ask for the whole item
// with the present state.
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;

// The item's state.
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_GRAYED = 0x0002;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_CHECKED = 0x0008;
inline constexpr UINT ODS_FOCUS = 0x0010;
inline constexpr UINT ODS_DEFAULT = 0x0020;
inline constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    // The item, or -1 (as UINT) for the empty field of a combo box with nothing selected.
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    // CDC::FromHandle(hDC) gives the context to draw with.
    HDC__* hDC = nullptr;
    RECT rcItem{};
    std::uintptr_t itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
