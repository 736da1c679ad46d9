#pragma once
// CFrameWnd: the program's main window. It holds the menu bar, the control
// bars (tool bar, status bar) and one active view in the rest of its client
// area, and routes commands: the active view (then its document), the frame,
// the application.
#include "platform/ui/CreateContext.h"
#include "platform/ui/RuntimeClass.h"
#include "platform/ui/Wnd.h"

#include <memory>

class CView;
class CDocument;
class CControlBar;

// Frame styles: the caption is "<document title> - <frame title>".
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
inline constexpr DWORD FWS_PREFIXTITLE = 0x00004000;
inline constexpr DWORD FWS_SNAPTOBARS = 0x00002000;

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the window from resource nIDResource: its menu (menu template
    // nIDResource), its title (the first "\n" part of string nIDResource);
    // with a context, its first view. Views are told OnInitialUpdate by
    // InitialUpdateFrame.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
        CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    // A rectangle with zero size means the monitor's work area.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
        const RECT& rect = CRect(0, 0, 0, 0), CWnd* pParentWnd = nullptr, UINT nIDMenu = 0, DWORD dwExStyle = 0,
        CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    // Makes pViewNew the view that commands go to; with bNotify the views
    // hear of it through OnActivateView.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    CDocument* GetActiveDocument();
    // A new view of pContext->m_pNewViewClass as a child of the frame with
    // id nID, showing pContext->m_pCurrentDoc; nullptr when it fails.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // The views' OnInitialUpdate, then the frame shown (the application's
    // show state for the main window) and its caption composed.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);
    // Bars along the edges, the view with id AFX_IDW_PANE_FIRST in the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // The caption: "<document title> - <title>" with FWS_ADDTOTITLE.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    CString GetTitle() const { return m_strTitle; }
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle ? CString(lpszTitle) : CString(); }

    // The status bar (child AFX_IDW_STATUS_BAR), and its message pane.
    virtual CWnd* GetMessageBar();
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);

    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Menu items without a handler are greyed when their menu opens.
    BOOL m_bAutoMenuEnable = TRUE;
    CString m_strTitle;
    UINT m_nIDHelp = 0;

    // For classes that override it to keep the defaults: the layer's windows
    // take their styles from Create, and this is not called.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

protected:
    virtual BOOL OnCreateClient(CREATESTRUCT* lpcs, CCreateContext* pContext);
    // The frame's object goes with its window; the main window's going ends
    // the program.
    void PostNcDestroy() override;

    afx_msg int OnCreate(CREATESTRUCT* lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    LRESULT HandleInitMenuPopup(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void BuildMenuBar();
    CView* m_pViewActive = nullptr;
    DWORD m_dwDockStyle = 0;
    CCreateContext* m_pPendingContext = nullptr;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
