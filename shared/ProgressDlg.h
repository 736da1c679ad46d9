#pragma once
// CProgressDlg: the modeless progress window shown during long operations.
// Its caption names the operation and its bar goes from 0 to 100; the owner
// destroys it when the operation ends.
#include "platform/ui.h"
#include "platform/ui/ProgressCtrl.h"
#include "resources/ResourceIds.h"

class CProgressDlg : public CDialog {
public:
    enum { IDD = IDD_PROGRESS };

    // A window to be made with Create, with the main window as parent.
    CProgressDlg();
    // Bound to the progress template and `pParent`; Create makes it there.
    explicit CProgressDlg(CWnd* pParent);

    // Creates the window; the template shows it at once. Where the message
    // sink shows no progress windows (a batch) it makes none and the other
    // calls do nothing; TRUE then as well.
    BOOL Create();
    using CDialog::Create;
    void SetTitle(const CString& title);
    // Positions below 0 become 0, above 100 become 100; the window is
    // painted anew at once.
    void SetPos(int percent);
    int GetPos() const;

    CProgressCtrl* m_pProgress = nullptr;

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
};
