/*
 * Shows a percentage in a modeless window. The bar pointer is set while the window initialises and
 * cleared when it is destroyed; while it is null, SetPos does nothing and GetPos gives 0.
 */
#include "shared/ProgressDlg.h"

#include <algorithm>

CProgressDlg::CProgressDlg() : CDialog(IDD, nullptr) {}

CProgressDlg::CProgressDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CProgressDlg::Create()
{
    // Batch work collects its messages and goes on without the window.
    if (!AfxGetMessageSink()->ShowsProgressWindows())
        return TRUE;
    // Without a parent from the constructor the main window is used.
    return CDialog::Create(IDD, m_pParentWnd ? m_pParentWnd : AfxGetMainWnd());
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    m_pProgress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR));
    if (m_pProgress)
        m_pProgress->SetRange(0, 100);
    return TRUE;
}

void CProgressDlg::PostNcDestroy()
{
    // The bar's wrapper went with the window.
    m_pProgress = nullptr;
    CDialog::PostNcDestroy();
}

void CProgressDlg::SetTitle(const CString& title)
{
    SetWindowText(title);
}

void CProgressDlg::SetPos(int percent)
{
    if (!m_pProgress)
        return;
    m_pProgress->SetPos(std::clamp(percent, 0, 100));
    // Painting at once shows the new position even while a long operation handles no messages.
    RedrawWindow();
}

int CProgressDlg::GetPos() const
{
    return m_pProgress ? m_pProgress->GetPos() : 0;
}
