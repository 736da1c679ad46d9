#pragma once
// The system's rich edit control: names, comments, notes and glosses in any
// script move in and out as UTF-16 (code page 1200), line breaks as CR LF.
#include "platform/ui.h"

class CRichEdit3Ctrl : public CRichEditCtrl {
public:
    // A child control of the rich edit class with no text.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The whole text, each line break as CR LF.
    void GetText(CString& text, UINT nCodePage);
    // EM_GETTEXTEX into `lpBuffer` of `nBufferBytes` bytes.
    int GetTextEx(LPTSTR lpBuffer, int nBufferBytes, UINT nCodePage, DWORD dwFlags);
    long GetTextLengthEx(UINT nCodePage, DWORD dwFlags);
    // EM_SETTEXTEX; with ST_SELECTION the text replaces the selection.
    int SetTextEx(LPCTSTR lpszText, UINT nCodePage, DWORD dwFlags);
    // The first 999 characters of the text replace the selection.
    int SetText(LPCTSTR lpszText, UINT nCodePage);
};
