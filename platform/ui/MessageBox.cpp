/*
 * Message boxes funnel into AfxMessageBoxCaptioned, which settles the caption, passes everything
 * to the current message sink and returns its answer.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/MessageSink.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinApp.h"

CString AfxGetMessageBoxCaption()
{
    // The program's title first: the executable's name ("zarn") is not what
    // the main window calls the program.
    CWinApp* app = AfxGetApp();
    if (app && !app->GetAppTitle().IsEmpty())
        return app->GetAppTitle();
    CString caption;
    // A string that exists but is empty is passed over too, so the search goes on to the
    // application name.
    if (AfxLoadString(AFX_IDS_APP_TITLE, caption) && !caption.IsEmpty())
        return caption;
    if (app && !app->m_strAppName.IsEmpty())
        return app->m_strAppName;
    return CString(u"QM1");
}

int AfxMessageBoxCaptioned(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    // Only null selects the default caption; an empty string stays an empty caption.
    const CString caption = lpszCaption ? CString(lpszCaption) : AfxGetMessageBoxCaption();
    return AfxGetMessageSink()->MessageBox(CString(lpszText), caption, nType);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return AfxMessageBoxCaptioned(lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text;
    AfxLoadString(nIDPrompt, text);
    return AfxMessageBoxCaptioned(text, nullptr, nType);
}
