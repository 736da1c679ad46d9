#pragma once
// CPropertyPage: one page of a property sheet, built from its dialog
// template. A page may also be used alone: DoModal or Create make it a
// dialog window of its own, whatever its template's style.
#include "platform/ui/Dialog.h"
#include "platform/ui/RuntimeClass.h"

class CPropertySheet;

// Page flags.
inline constexpr DWORD PSP_DEFAULT = 0x0000;
inline constexpr DWORD PSP_DLGINDIRECT = 0x0001;
inline constexpr DWORD PSP_USETITLE = 0x0008;
inline constexpr DWORD PSP_RTLREADING = 0x0010;
inline constexpr DWORD PSP_HASHELP = 0x0020;
inline constexpr DWORD PSP_USEREFPARENT = 0x0040;
inline constexpr DWORD PSP_USECALLBACK = 0x0080;

struct PROPSHEETPAGE {
    DWORD dwSize = sizeof(PROPSHEETPAGE);
    DWORD dwFlags = PSP_DEFAULT;
    LPCTSTR pszTitle = nullptr;  // the tab's text with PSP_USETITLE
};

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    // nIDCaption: a string resource for the tab's text (else the template's caption).
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CPropertyPage() override;
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);

    // The page becomes the sheet's current page. The first time after its
    // window was made nothing is exchanged (OnInitDialog did it); later the
    // controls are filled again (UpdateData(FALSE)). FALSE refuses.
    virtual BOOL OnSetActive();
    // The page stops being current: UpdateData(TRUE); FALSE (invalid data)
    // keeps it current.
    virtual BOOL OnKillActive();
    // OK or Apply of the sheet: OnOK, TRUE. FALSE keeps the sheet open.
    virtual BOOL OnApply();
    // Cancel of the sheet: OnCancel.
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    // In a sheet these are the sheet's notifications and do nothing; for a
    // page used alone they end the dialog as for any dialog.
    void OnOK() override;
    void OnCancel() override;

    // Marks the page changed (the sheet's Apply button is enabled while any
    // page is) or unchanged.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsPageModified() const { return m_bModified; }
    // The tab's text.
    CString GetTabText() const;

    PROPSHEETPAGE m_psp;

protected:
    LRESULT HandlePageInit(WPARAM wParam, LPARAM lParam);
    BOOL IsInSheet() const { return m_bInSheet; }
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    UINT m_nIDCaption = 0;
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;
    BOOL m_bInSheet = FALSE;  // the window is (being) made inside the sheet
};
