#pragma once
// The tree control: items under items, each with a text (any length), an
// item data value, an expanded state and an optional picture from the
// tree's image list. An item can also be given its own text and background
// colours (SetItemColors).
//
// Notifications to the parent (WM_NOTIFY with the control's id):
//   TVN_SELCHANGING  NMTREEVIEW (action TVC_BYMOUSE, TVC_BYKEYBOARD or
//                    TVC_UNKNOWN for SelectItem); a nonzero result keeps the
//                    old selection
//   TVN_SELCHANGED   NMTREEVIEW (itemNew, itemOld) whenever the selected item
//                    changes, by the person or by SelectItem; not while items
//                    are deleted
//   TVN_ITEMEXPANDING / TVN_ITEMEXPANDED  NMTREEVIEW (action TVE_EXPAND or
//                    TVE_COLLAPSE, itemNew) when the person expands or
//                    collapses (button, double click, Left/Right, +, -, *);
//                    a nonzero result of EXPANDING refuses the change.
//                    Expand and EnsureVisible tell the parent nothing.
//   NM_CLICK         NMHDR on the left button's release (not after a drag),
//                    before the selection moves to the clicked item; a
//                    nonzero result keeps the selection. The parent reads the
//                    point with GetCursorPos and HitTest.
//   NM_RCLICK        NMHDR on the right button's release; the selection stays
//   NM_DBLCLK        NMHDR; a nonzero result stops the item from expanding
//   NM_CUSTOMDRAW    NMTVCUSTOMDRAW, stage CDDS_PREPAINT at every paint, then
//                    per item CDDS_ITEMPREPAINT when the parent answered
//                    CDRF_NOTIFYITEMDRAW. rc is the item's whole row across
//                    the client area; clrText and clrTextBk are the colours
//                    the item would get (the selection's when selected). The
//                    parent may change them (a new background fills the whole
//                    row of a selected item) and set font (answering
//                    CDRF_NEWFONT). An item answered with CDRF_NOTIFYPOSTPAINT
//                    gets CDDS_ITEMPOSTPAINT once its row is drawn: hdc is a
//                    CDC drawing on it (CDC::FromHandle), rc and the state as
//                    at its pre-paint. Nothing is painted (so nothing asked)
//                    while SetRedraw(FALSE).
//   TVN_KEYDOWN      NMTVKEYDOWN (wVKey) for every key pressed in the tree,
//                    Ctrl and Shift alone included, before the tree acts on
//                    it; flags holds 0x4000 when the key repeats (held down)
//   TVN_BEGINDRAG    NMTREEVIEW (itemNew, ptDrag: the press point) when the
//                    left button is held on an item and moved a few pixels
//                    (not with TVS_DISABLEDRAGDROP); no click follows
// The drop highlight (SelectDropTarget) shows its item as selected and the
// selection as not, until it is cleared.
#include "platform/afx/Colour.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/Wnd.h"

#include <cstdint>

using DWORD_PTR = std::uintptr_t;

struct TREEITEM__;
using HTREEITEM = TREEITEM__*;

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));

inline constexpr UINT TVIF_TEXT = 0x0001;
inline constexpr UINT TVIF_IMAGE = 0x0002;
inline constexpr UINT TVIF_PARAM = 0x0004;
inline constexpr UINT TVIF_STATE = 0x0008;
inline constexpr UINT TVIF_HANDLE = 0x0010;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
inline constexpr UINT TVIF_CHILDREN = 0x0040;
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_DROPHILITED = 0x0008;
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;

// What moved the selection (NMTREEVIEW::action of TVN_SELCHANGING/ED).
inline constexpr UINT TVC_UNKNOWN = 0x0000;
inline constexpr UINT TVC_BYMOUSE = 0x0001;
inline constexpr UINT TVC_BYKEYBOARD = 0x0002;

// GetNextItem / Select codes.
inline constexpr UINT TVGN_ROOT = 0x0000;
inline constexpr UINT TVGN_NEXT = 0x0001;
inline constexpr UINT TVGN_PREVIOUS = 0x0002;
inline constexpr UINT TVGN_PARENT = 0x0003;
inline constexpr UINT TVGN_CHILD = 0x0004;
inline constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
inline constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
inline constexpr UINT TVGN_DROPHILITE = 0x0008;
inline constexpr UINT TVGN_CARET = 0x0009;

// HitTest flags.
inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | 0x0040;
inline constexpr UINT TVHT_ONITEMINDENT = 0x0008;
inline constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
inline constexpr UINT TVHT_ABOVE = 0x0100;
inline constexpr UINT TVHT_BELOW = 0x0200;

// Custom drawing.
inline constexpr DWORD CDDS_PREPAINT = 0x00000001;
inline constexpr DWORD CDDS_POSTPAINT = 0x00000002;
inline constexpr DWORD CDDS_ITEM = 0x00010000;
inline constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
inline constexpr DWORD CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
inline constexpr UINT CDIS_SELECTED = 0x0001;
inline constexpr UINT CDIS_FOCUS = 0x0010;
inline constexpr LRESULT CDRF_DODEFAULT = 0x00000000;
inline constexpr LRESULT CDRF_NEWFONT = 0x00000002;
inline constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x00000010;
inline constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x00000020;

inline constexpr UINT TVSIL_NORMAL = 0;

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent = TVI_ROOT;
    HTREEITEM hInsertAfter = TVI_LAST;
    TVITEM item{};
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld{};
    TVITEM itemNew{};
    POINT ptDrag{0, 0};
};
using LPNMTREEVIEW = NMTREEVIEW*;

struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using LPNMTVKEYDOWN = NMTVKEYDOWN*;

class CFont;
struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    HDC hdc = nullptr;
    RECT rc{0, 0, 0, 0};
    DWORD_PTR dwItemSpec = 0;   // the item (HTREEITEM) being drawn
    UINT uItemState = 0;
    LPARAM lItemlParam = 0;     // the item's data
};
struct NMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
    int iLevel = 0;
    // In place of selecting a font into the item's DC: the font the item is
    // drawn with when the parent answers CDRF_NEWFONT (null: the tree's).
    CFont* font = nullptr;
};
using LPNMTVCUSTOMDRAW = NMTVCUSTOMDRAW*;

class CImageList;

class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Inserts an item as a child of `hParent` (TVI_ROOT: a top item) after
    // `hInsertAfter` (TVI_LAST: at the end, TVI_FIRST: at the start); null
    // when the parent is not an item of this tree.
    HTREEITEM InsertItem(const TVINSERTSTRUCT* pInsert);
    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM hItem) const;
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL Expand(HTREEITEM hItem, UINT nCode);

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM hItem);
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;

    // All items' height in pixels; gives the previous height.
    SHORT SetItemHeight(SHORT cyHeight);
    SHORT GetItemHeight() const;
    // An item's own colours (the tree's when not set).
    void SetItemColors(HTREEITEM hItem, COLORREF text, COLORREF background);

    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL GetItem(TVITEM* pItem) const;
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    BOOL Select(HTREEITEM hItem, UINT nCode);
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM hItem) const;
    // Number of whole items that fit in the client area.
    UINT GetVisibleCount() const;
    BOOL EnsureVisible(HTREEITEM hItem);
    BOOL SelectSetFirstVisible(HTREEITEM hItem);
    // Highlights an item as a drop target (null: none).
    BOOL SelectDropTarget(HTREEITEM hItem);
    HTREEITEM GetDropHilightItem() const;
    // SB_HORZ: pixels the rows are scrolled to the left; SB_VERT: the
    // first row shown.
    int GetScrollPos(int nBar) const;
    // The item at a client point; flags get the TVHT_* place.
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    // A picture of the item's text for dragging; the caller deletes it.
    CImageList* CreateDragImage(HTREEITEM hItem);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
};
