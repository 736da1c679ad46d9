#pragma once
// Message boxes: OK, Yes/No, Yes/No/Cancel, OK/Cancel; the answer is IDOK,
// IDYES, IDNO or IDCANCEL. The caption is the application's title when it
// has one, else string AFX_IDS_APP_TITLE (57344) when it exists, else the
// application's name. The sink in charge
// (platform/ui/MessageSink.h) answers: a real box in the program, the script
// in a test, the default answer in a batch that collects its messages.
#include "platform/afx/String.h"

int AfxMessageBox(LPCTSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = UINT(-1));
// A box with an explicit caption (CWnd::MessageBox).
int AfxMessageBoxCaptioned(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
// The caption message boxes get.
CString AfxGetMessageBoxCaption();
