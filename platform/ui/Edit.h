#pragma once
// Edit controls, single and multi-line. A multi-line edit's text reads back
// with CR LF line breaks. EN_CHANGE goes to the parent on every change the
// user makes (and on SetWindowText of a single-line edit); EN_KILLFOCUS when
// the focus leaves.
#include "platform/ui/Wnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The most characters the user may enter (0: no limit of ours).
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(static_cast<int>(nMax)); }
    UINT GetLimitText() const;
    // Selection by character positions; nEndChar -1 means the end.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    // Replaces the selection (inserts at the caret when nothing is selected).
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    int GetLineCount() const;
    int LineFromChar(int nIndex = -1) const;
    int LineIndex(int nLine = -1) const;
    int LineLength(int nLine = -1) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
    void LineScroll(int nLines, int nChars = 0);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
};
