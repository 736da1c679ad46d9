#pragma once
// CWnd: a C++ object attached to a Qt widget. The widget is the window; the
// object receives its messages through its message map. A member such as
// `CButton m_btn` is attached to a widget that a dialog template created
// (DDX_Control, SubclassDlgItem); GetDlgItem gives a wrapper for any child.
#include "platform/afx/Rect.h"
#include "platform/afx/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinTypes.h"

class QWidget;
class CDataExchange;
class CDC;
class CFont;
class CMenu;
class CFrameWnd;
class CScrollBar;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    // The window's handle; nullptr while no window is attached.
    HWND m_hWnd = nullptr;
    // Also safe on a null CWnd*, which callers rely on.
    HWND GetSafeHwnd() const;
    operator HWND() const { return GetSafeHwnd(); }

    // The permanent object attached to a window, or a wrapper made for it
    // (of the control's wrapper class, so that a cast to CButton* or CEdit*
    // is sound); the wrapper lives as long as the window.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    BOOL Attach(HWND hWnd);
    HWND Detach();
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Qt side, for the layer's own classes.
    QWidget* GetWidget() const;
    static CWnd* FromWidget(QWidget* widget);
    static HWND HandleOf(const QWidget* widget);

    // Creating and destroying. A window class name is only a label here;
    // the widget is a plain window that paints through messages.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
        const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam = nullptr);
    // Sends WM_DESTROY to the window and its descendants, destroys the widget,
    // then calls PostNcDestroy on every object that was attached.
    virtual BOOL DestroyWindow();
    // Called after the window is gone; a modeless window may delete itself here.
    virtual void PostNcDestroy();

    // Text.
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    int GetWindowTextLength() const;

    // Children by id: a direct child (or a child's descendant the template
    // made) with that id, or nullptr.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    // The next (or previous) control in tab order that has WS_TABSTOP.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;

    // Visibility and enabling.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL IsChild(const CWnd* pWnd) const;

    // Geometry in pixels: a child's position is in its parent's client
    // coordinates, a top-level window's on the screen.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    // Centres over the parent (or `pAlternateOwner`), or over the monitor.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void BringWindowToTop();

    // Focus, activation and capture.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();
    CWnd* SetActiveWindow();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Painting. RDW_UPDATENOW (and UpdateWindow) repaint at once.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
        UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE);
    // A drawing context on the window's retained image (see CDC).
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Timers (WM_TIMER) and messages. PostMessage queues the message behind
    // the pending input; SendMessage runs the handler at once.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE);

    // Family.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CFrameWnd* GetParentFrame() const;
    static CWnd* GetDesktopWindow();

    // Styles.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

    // Menus of top-level windows (the frame's menu bar).
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();

    // Message machinery.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Inside a handler: lets the control do its own processing of the message
    // being handled (for example a click still toggles a check box).
    LRESULT Default();
    // Seen before any input is dispatched, from the target window up to its
    // top-level window; TRUE swallows the message.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Routes a control event from child `idCtrl` to this window's sink map.
    BOOL OnEvent(UINT idCtrl, UINT dispid, AfxEventArgs& args) override;
    // For control wrappers: sends an event of this control to its parent's
    // event sink map (and the owner's when the parent has no handler).
    BOOL FireEvent(UINT dispid, AfxEventArgs& args);
    // Whether FireEvent would find a handler for that event of this control.
    BOOL EventHasHandler(UINT dispid) const;
    static const MSG* GetCurrentMessage();

    // Data exchange.
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // The standard handlers: each gives the message to the window's own
    // processing. Derived classes declare their own in their message maps.
    afx_msg int OnCreate(CREATESTRUCT* lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, MEASUREITEMSTRUCT* lpMeasureItemStruct);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

    // TRUE when this object made its widget (and so destroys it with itself);
    // FALSE when it was attached to a widget a template made.
    BOOL m_bOwnsWidget = FALSE;

private:
    friend class CWndWidgetAccess;
    friend void AfxSetOwnsWidget(CWnd& wnd);
    // Set by Default() while a handler runs for a control's own event.
    BOOL m_bDefaultRequested = FALSE;
};

// The window handle's validity: TRUE while the window exists.
BOOL IsWindow(HWND hWnd);
// Releases the mouse capture.
BOOL ReleaseCapture();
// Called before the program handles a message while it handles no other (a
// person's click or key, a timer, the idle update): nothing the program does
// is under way then, so what it keeps in memory may be read again.
void AfxSetBeforeMessageAtRest(void (*handler)());
