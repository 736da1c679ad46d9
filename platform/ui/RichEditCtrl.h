#pragma once
// The rich edit control: plain text in any script (UTF-16 in and out), with
// character formats per stretch of text (face, size, bold, italic, colour),
// the face read back at the caret, and the notifications its event mask asks
// for: EN_CHANGE (ENM_CHANGE), EN_SELCHANGE (ENM_SELCHANGE), and EN_MSGFILTER
// for keyboard (ENM_KEYEVENTS) and mouse (ENM_MOUSEEVENTS) input before the
// control takes it. EN_SETFOCUS and EN_KILLFOCUS always go to the parent.
//
// Positions count a line break as one character; text read with GT_USECRLF
// (and window text) gives CR LF for each break. Faces are the names the
// program gives ("Arial", "SIL Ulysses"); the program's font map shows them.
#include "platform/ui/RichEditTypes.h"
#include "platform/ui/Wnd.h"

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Text.
    // EM_GETTEXTEX: copies at most `cb` bytes (its zero included) of the
    // whole text or the selection; the characters copied, without the zero.
    int GetTextEx(GETTEXTEX* pGetTextEx, LPTSTR lpBuffer) const;
    // EM_SETTEXTEX: replaces the whole text, or the selection (ST_SELECTION).
    int SetTextEx(const SETTEXTEX* pSetTextEx, LPCTSTR lpszText);
    // EM_GETTEXTLENGTHEX: in characters, or bytes of the code page (GTL_NUMBYTES);
    // GTL_USECRLF counts each line break as two.
    long GetTextLengthEx(DWORD dwFlags = GTL_DEFAULT, UINT nCodePage = CP_UNICODE) const;
    long GetTextLength() const;
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    CString GetSelText() const;

    // Selection: (0, -1) selects everything; a start of -1 removes the selection.
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr) { SetSel(cr.cpMin, cr.cpMax); }
    void GetSel(long& nStartChar, long& nEndChar) const;
    void GetSel(CHARRANGE& cr) const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
    BOOL CanUndo() const;
    void EmptyUndoBuffer();
    int GetLineCount() const;
    // The top-left corner of a character (the end of the text for a
    // position past it), in client coordinates.
    CPoint PosFromChar(UINT nChar) const;
    long LineFromChar(long nIndex) const;
    int LineIndex(int nLine = -1) const;

    // The most characters typing may reach (0: the default of 32,767).
    void LimitText(long nChars = 0);
    long GetLimitText() const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    // The previous colour; bSysColor gives back the window colour.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
    DWORD SetEventMask(DWORD dwEventMask);
    DWORD GetEventMask() const;

    // Formats. The default format is the one of all text not given another.
    BOOL SetDefaultCharFormat(CHARFORMAT& cf);
    BOOL SetDefaultCharFormat(CHARFORMAT2& cf);
    DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const;
    // With an empty selection, the format of what is typed next (and the
    // format of the character before the caret when read).
    BOOL SetSelectionCharFormat(CHARFORMAT& cf);
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const;
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const;
    BOOL SetWordCharFormat(CHARFORMAT2& cf);
    // Alignment and right-to-left reading order of the selected paragraphs.
    BOOL SetParaFormat(PARAFORMAT& pf);
    DWORD GetParaFormat(PARAFORMAT& pf) const;
};

// Builds the widget of a rich edit control (from a template or at run time).
class QWidget;
struct DialogTemplate;
struct DialogControl;
QWidget* AfxMakeRichEditWidget(QWidget* parent, const DialogTemplate& tmpl, const DialogControl& c);
