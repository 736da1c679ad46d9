#pragma once
// A tooltip control: tools (windows of the same dialog) with a text each,
// shown when the mouse rests on them while the control is active.
#include "platform/ui/Wnd.h"

#include <map>

class CToolTipCtrl : public CWnd {
public:
    ~CToolTipCtrl() override;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
    // Adds (or retexts) the tool `pWnd`; the rectangle and id are accepted
    // for the original's signature: the whole window is the tool.
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    int GetToolCount() const;
    // An inactive control shows no tips.
    void Activate(BOOL bActivate);
    BOOL IsActive() const { return m_active; }
    // Passes a mouse message on; the window system shows the tips itself,
    // so this only keeps the original's calling pattern.
    void RelayEvent(MSG* lpMsg);
    // The layer's: the tip a person sees over `pWnd` now (empty: none).
    CString GetShownTip(CWnd* pWnd) const;

private:
    void Apply(HWND tool);
    std::map<HWND, CString> m_tools;
    BOOL m_active = FALSE;
};
