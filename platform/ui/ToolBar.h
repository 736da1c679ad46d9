#pragma once
// CToolBar: a row of buttons along the top of the frame, each sending its
// command id to the frame. The text of string resource <command id>,
// "prompt\ntip", gives the button's tooltip (the tip, or the prompt when
// there is no tip) and the prompt shown in the status bar while the mouse
// is over the button.
#include "platform/ui/ControlBar.h"

#include <memory>
#include <vector>

// Tool bar resources as C++ data: button size and command ids in order
// (ID_SEPARATOR for a gap).
struct ToolBarTemplate {
    UINT id = 0;
    int cx = 16, cy = 15;  // button image size in pixels
    std::vector<UINT> buttons;
    // What each button's image shows, as text in place of a bitmap (one per
    // button, separators included; missing or empty: the button's tip).
    std::vector<CString> labels;
};
void AfxRegisterToolBar(const ToolBarTemplate& toolBar);
const ToolBarTemplate* AfxFindToolBar(UINT id);

// Tool bar control styles.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_WRAPABLE = 0x0200;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD TBSTYLE_LIST = 0x1000;
inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;

class CToolBar : public CControlBar {
public:
    CToolBar();
    ~CToolBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
        UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of tool bar resource nIDResource; FALSE when there is none.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    // The text a button shows (its image's words, else its tip).
    CString GetButtonText(int nIndex) const;
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    // The tooltip and status prompt of button nIndex (empty for a separator).
    CString GetButtonTip(int nIndex) const;
    CString GetButtonPrompt(int nIndex) const;
    BOOL IsButtonEnabled(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    void Rebuild();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
