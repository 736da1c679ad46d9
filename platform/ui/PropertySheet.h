#pragma once
// CPropertySheet: pages on tabs above a row of buttons: OK (IDOK), Cancel
// (IDCANCEL), Apply (ID_APPLY_NOW, enabled while a page is modified) and
// Help (IDHELP, shown when PSH_HASHELP is set). DoModal runs it modal;
// Create makes it modeless, and then OK, Cancel and Apply are hidden unless
// OnInitDialog runs with m_bModeless cleared and WF_CONTINUEMODAL set.
//
// The buttons' commands reach OnCommand and the message map first; what
// neither takes gets the sheet's own processing (DefWindowProc): OK and
// Apply ask the current page to let go (OnKillActive) and every page that
// has a window to apply (OnApply), then mark the pages unmodified; OK and
// Cancel then end a modal sheet or destroy a modeless one.
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/RuntimeClass.h"

#include <memory>
#include <vector>

inline constexpr int ID_APPLY_NOW = 0x3021;  // 12321
// Set in m_nFlags while the sheet counts as modal.
inline constexpr UINT WF_CONTINUEMODAL = 0x0001;

// Sheet flags.
inline constexpr DWORD PSH_DEFAULT = 0x0000;
inline constexpr DWORD PSH_PROPTITLE = 0x0001;
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
inline constexpr DWORD PSH_HASHELP = 0x0200;
inline constexpr DWORD PSH_MODELESS = 0x0400;

// PressButton's buttons.
inline constexpr int PSBTN_OK = 3;
inline constexpr int PSBTN_APPLYNOW = 4;
inline constexpr int PSBTN_CANCEL = 5;
inline constexpr int PSBTN_HELP = 6;

struct PROPSHEETHEADER {
    DWORD dwSize = sizeof(PROPSHEETHEADER);
    DWORD dwFlags = PSH_DEFAULT;
    UINT nStartPage = 0;
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Pages are the caller's objects; the sheet only shows them.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // FALSE when the current page refuses to let go.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    // Presses a button as a person would (PSBTN_*).
    void PressButton(int nButton);

    INT_PTR DoModal() override;
    // Modeless; dwStyle -1 is the sheet's default style (visible).
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    BOOL OnInitDialog() override;
    // The sheet's initialisation as if it were modal (m_bModeless cleared and
    // WF_CONTINUEMODAL set for the call): a modeless sheet then keeps its OK,
    // Cancel and Apply buttons.
    BOOL InitDialogAsModal();

    BOOL m_bModeless = FALSE;
    UINT m_nFlags = 0;
    PROPSHEETHEADER m_psh;

protected:
    void OnOK() override;
    void OnCancel() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT HandleSheetInit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    // A page object going: forgets it without showing another page.
    void ForgetPage(CPropertyPage* pPage);
    void RegisterSheetTemplate(BOOL visible);
    BOOL ApplyPages(BOOL closing);
    void CloseSheet(int result);
    void UpdateApplyButton();
    void ShowPage(int nPage);
    QWidget* GetPageArea() const;

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    UINT m_nSheetTemplate = 0;
    int m_nCurrent = -1;
    BOOL m_bCreatingPage = FALSE;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
