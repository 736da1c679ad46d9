#pragma once
// The list control in report view: columns with headings, rows of items with
// sub-item texts and item data, selection and focus states. It tells its
// parent by WM_NOTIFY:
// - LVN_ITEMCHANGED (NMLISTVIEW) whenever an item's selected or focused state
//   changes, by the person or by SetItemState, items losing a state before
//   items gaining one; not while items are inserted or deleted;
// - NM_CLICK and NM_DBLCLK (NMITEMACTIVATE; iItem -1 off the items) when the
//   left button is released or double-clicked, NM_RCLICK when the right
//   button is pressed (after the item under it is selected);
// - LVN_KEYDOWN (NMLVKEYDOWN) for each key pressed while it has the focus,
//   before the list acts on the key;
// - LVN_BEGINDRAG (NMLISTVIEW with the item and the point where the button
//   went down) when the mouse moves beyond the drag distance with the left
//   button held on an item; no NM_CLICK follows. The parent then usually
//   captures the mouse (SetCapture) and follows WM_MOUSEMOVE and
//   WM_LBUTTONUP itself, finding items with HitTest.
// Points are in the list's client coordinates, the heading row included.
#include "platform/afx/Colour.h"
#include "platform/ui/Wnd.h"

#include <cstdint>

using DWORD_PTR = std::uintptr_t;
struct POSITION__;
using POSITION = POSITION__*;  // as the document declares it
class CImageList;

// Item states and masks.
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_CUT = 0x0004;
inline constexpr UINT LVIS_DROPHILITED = 0x0008;
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;
// GetNextItem flags.
inline constexpr int LVNI_ALL = 0x0000;
inline constexpr int LVNI_FOCUSED = 0x0001;
inline constexpr int LVNI_SELECTED = 0x0002;
// Column formats and widths.
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
// Extended styles.
inline constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
// Hit tests and item rectangles.
inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMICON = 0x0002;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
inline constexpr UINT LVHT_ABOVE = 0x0008;
inline constexpr UINT LVHT_BELOW = 0x0010;
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;
// Image lists of the control.
inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL = 1;
inline constexpr int LVSIL_STATE = 2;
// Key flags of NM_CLICK and friends.
inline constexpr UINT LVKF_ALT = 0x0001;
inline constexpr UINT LVKF_CONTROL = 0x0002;
inline constexpr UINT LVKF_SHIFT = 0x0004;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction{0, 0};
    LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;
using NM_LISTVIEW = NMLISTVIEW;

struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction{0, 0};
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using LPNMLVKEYDOWN = NMLVKEYDOWN*;
using LV_KEYDOWN = NMLVKEYDOWN;

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};
using LV_ITEM = LVITEM;

struct LVHITTESTINFO {
    POINT pt{0, 0};
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Columns. InsertColumn gives the new column's index (-1 on failure);
    // a width of -1 fits the heading.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
        int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnCount() const;
    // LVSCW_AUTOSIZE fits the texts, LVSCW_AUTOSIZE_USEHEADER the texts and heading.
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnWidth(int nCol) const;

    // Items. InsertItem gives the new item's index (past the end: appended),
    // -1 on failure.
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(const LVITEM* pItem);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL GetItem(LVITEM* pItem) const;
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;

    // States (LVIS_SELECTED, LVIS_FOCUSED, LVIS_DROPHILITED, LVIS_CUT);
    // nItem -1 sets the state of every item.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL SetItemState(int nItem, LVITEM* pItem) { return SetItemState(nItem, pItem->state, pItem->stateMask); }
    UINT GetItemState(int nItem, UINT nMask) const;
    // The next item after nItem (-1: from the first) with all the states of
    // nFlags (LVNI_SELECTED, LVNI_FOCUSED; LVNI_ALL: any), or -1.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    // Walking the selected items: nullptr when there are none.
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;

    // Showing items.
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);
    BOOL SetTextColor(COLORREF cr);
    BOOL SetBkColor(COLORREF cr);
    BOOL SetTextBkColor(COLORREF cr);

    // LVS_EX_FULLROWSELECT and LVS_EX_GRIDLINES; gives the previous styles.
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    DWORD GetExtendedStyle() const;

    // The item at a point in client coordinates, or -1.
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;

    // Dragging: a picture of the item (the caller deletes it) with its
    // upper-left corner in client coordinates.
    CImageList* CreateDragImage(int nItem, LPPOINT lpPoint);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
};
