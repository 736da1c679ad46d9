#pragma once
// List boxes: single selection, or many (LBS_MULTIPLESEL: a click toggles an
// item; LBS_EXTENDEDSEL: Shift and Ctrl extend), sorted (LBS_SORT, without
// regard to case) or in the order added, with item data. The parent hears
// LBN_SELCHANGE when the person changes the selection (never when the program
// does) and LBN_DBLCLK on a double click.
#include "platform/ui/Wnd.h"

#include <cstdint>

using DWORD_PTR = std::uintptr_t;

inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

class CListBox : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items, as the combo box's: AddString sorts in a sorted list,
    // InsertString (nIndex -1: the end) never does; both give the index.
    int AddString(LPCTSTR lpszItem);
    int InsertString(int nIndex, LPCTSTR lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;

    // Single selection: the selected item or LB_ERR. In a list of many
    // selections GetCurSel gives the item with the focus, SetCurSel is
    // refused (LB_ERR). No notification follows a change by the program.
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    // Many selections: an item's state (>0 selected), selecting one item or
    // all (nIndex -1), the count and the indexes of the selected items.
    int GetSel(int nIndex) const;
    int SetSel(int nIndex, BOOL bSelect = TRUE);
    int GetSelCount() const;
    int GetSelItems(int nMaxItems, int* rgIndex) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int nIndex, BOOL bScroll = TRUE);

    void GetText(int nIndex, CString& rString) const;
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    int GetTextLen(int nIndex) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);

    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
    void* GetItemDataPtr(int nIndex) const;

    // The first item shown at the top.
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
};
