#pragma once
// CDialog: a window built from a dialog template, run modal (DoModal returns
// the EndDialog code) or modeless (Create, ShowWindow, DestroyWindow); one
// class may be used both ways.
//
// The dialog manager: Enter presses the default push button (or gives IDOK
// when there is none, even with no OK button), Escape gives IDCANCEL (even
// with Cancel hidden), closing the window gives IDCANCEL. Derived classes
// that override PreTranslateMessage to swallow Enter or Escape must do so
// before calling CDialog::PreTranslateMessage.
#include "platform/ui/Wnd.h"

#include <memory>

struct DialogTemplate;
struct ScreenFit;

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal: builds the window, runs OnInitDialog and a nested loop until
    // EndDialog. Under a test script, the script's handler for this dialog
    // runs after OnInitDialog instead of the loop. -1 when the template does
    // not exist.
    virtual INT_PTR DoModal();
    // Modeless: builds the window and runs OnInitDialog; the window shows when
    // the template has WS_VISIBLE, or on ShowWindow.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK) when the data is valid.
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The default push button's id (IDOK when none is marked default).
    DWORD GetDefID() const;
    void SetDefID(UINT nID);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // Dialog units to pixels with this dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    // A dialog larger than the monitor is made as large as the monitor
    // allows, its controls following, as at its creation; a dialog that
    // changes its own size calls it after. TRUE when the dialog was fitted.
    BOOL FitToMonitor();
    // The same for a dialog that lays itself out anew (a mode that shows
    // other controls or widens it): the controls its code left where the
    // last fit put them go back to where they stood before it, so that the
    // fits of the layouts shown before do not add up.
    BOOL RefitToMonitor();
    // Where a control placed by the dialog's own code at `place` (pixels of
    // its template's layout) stands in the dialog as fitted at its creation;
    // `place` itself where the dialog was not fitted.
    CRect FittedPlace(const CRect& place) const;
    // Moves a control the dialog's own code places at `place` (pixels of its
    // template's layout), then, when the dialog was fitted at its creation,
    // fits the whole layout as it now stands once more, so that what the
    // moved controls need (a caption's text) is kept and taken from others.
    void PlaceInLayout(CWnd& control, const CRect& place);
    void RefitLayout();

    UINT GetTemplateID() const { return m_nIDHelp; }
    BOOL IsModal() const { return m_bModal; }
    // The code EndDialog was given; 0 until then.
    int GetModalResult() const { return m_nModalResult; }
    BOOL IsEnded() const { return m_bEnded; }

    UINT m_nIDHelp = 0;          // the template id
    CWnd* m_pParentWnd = nullptr;

protected:
    // Builds the widget tree of the template and attaches this object.
    BOOL CreateFromTemplate(UINT nIDTemplate, CWnd* pParentWnd, BOOL modal);
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bModal = FALSE;
    BOOL m_bEnded = FALSE;
    int m_nModalResult = 0;
    int m_nDefID = 0;  // 0: the template's default button or IDOK
    BOOL m_bFitting = FALSE;  // fitting at the creation, whose map is kept
    std::unique_ptr<ScreenFit> m_fit;
    // The controls' places and the dialog's size before it was fitted.
    struct FitLayout;
    std::unique_ptr<FitLayout> m_layout;
    // Each control's place before the last fit to the monitor and after it.
    struct LastFit;
    std::unique_ptr<LastFit> m_lastFit;
};
