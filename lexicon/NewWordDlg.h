#pragma once
// CNewWordDlg: the one-line prompt through which the program asks for a name
// or a short text. The caller sets Mode (which picks the caption, the prompt
// and whether its Text is shown), the document, a font name and Text, runs
// DoModal and reads Text after IDOK. Mode 58 asks for a backup's file name.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CNewWordDlg : public CDialog {
public:
    enum { IDD = IDD_NEW_WORD };

    explicit CNewWordDlg(CWnd* pParent = nullptr);

    int Mode = 0;
    CQM1Doc* Document = nullptr;
    CString FontName;
    int Category = 0;
    CString Text;
    CString Modifier;
    BOOL IgnoreCase = FALSE;
    BOOL WholeWordsOnly = FALSE;
    CString Prompt;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnIgnoreCaseCheck();
    afx_msg void OnFindWholeWordsOnlyCheck();
    DECLARE_MESSAGE_MAP()

private:
    CRichEdit3Ctrl m_entry;
};
