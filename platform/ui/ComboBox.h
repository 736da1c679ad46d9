#pragma once
// Combo boxes: a drop-down list (CBS_DROPDOWNLIST) or a drop-down with an
// edit field (CBS_DROPDOWN), sorted (CBS_SORT, without regard to case) or in
// the order the items were added, each item with a number of the program's
// (item data). The parent hears CBN_SELCHANGE when the person chooses an
// item (never when the program selects one), CBN_EDITCHANGE when they type
// in the edit field, CBN_DROPDOWN and CBN_CLOSEUP around the list showing,
// and CBN_SETFOCUS/CBN_KILLFOCUS. An owner-drawn one (CBS_OWNERDRAWFIXED)
// asks its parent to draw each item of its list and its closed field with
// WM_DRAWITEM (OwnerDraw.h): the field's item carries ODS_COMBOBOXEDIT and is
// -1 while nothing is selected.
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Wnd.h"

#include <cstdint>

using DWORD_PTR = std::uintptr_t;

inline constexpr int CB_OKAY = 0;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Items. AddString puts the item in its sorted place in a sorted combo
    // (at the end otherwise); InsertString puts it at nIndex (-1: the end)
    // even in a sorted one. Both give the new index.
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    // The count of items left, or CB_ERR for a bad index.
    int DeleteString(UINT nIndex);
    // Removes every item (and empties the edit field).
    void ResetContent();
    int GetCount() const;
    // The width of the drop-down list (at least the box's own), in pixels.
    int SetDroppedWidth(UINT nWidth);
    int GetDroppedWidth() const;

    // The selected item, or CB_ERR when none is. SetCurSel sends no
    // notification; -1 or a bad index clears the selection and gives CB_ERR.
    int GetCurSel() const;
    int SetCurSel(int nSelect);

    // An item's text; CB_ERR for a bad index.
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    int GetLBTextLen(int nIndex) const;

    // Searches from the item after nStartAfter (-1: from the first), round
    // to the start, without regard to case: FindString for an item that
    // begins with the text, FindStringExact for one equal to it. CB_ERR
    // when none is found.
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    // Selects the item FindString finds; the selection stays when none is.
    int SelectString(int nStartAfter, LPCTSTR lpszString);

    // The program's number for an item; CB_ERR for a bad index.
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
    void* GetItemDataPtr(int nIndex) const;

    // The edit field of a drop-down with edit (GetWindowText/SetWindowText
    // reach its text too).
    BOOL LimitText(int nMaxChars);
    DWORD GetEditSel() const;
    BOOL SetEditSel(int nStartChar, int nEndChar);

    // The height in pixels of the items of the list (any nIndex from 0), or
    // of the closed field (nIndex -1); CB_ERR for a height of 0 or above 255.
    int SetItemHeight(int nIndex, UINT cyItemHeight);
    int GetItemHeight(int nIndex) const;

    // The drop-down list.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
};
