#pragma once
// CNewWordDlg: the one-line prompt through which nearly every screen asks
// for a name or a short text. The caller sets Mode (which picks the caption,
// the prompt, whether its Text is shown, the entry's font size and the checks
// on OK), the document, a font name and Text, runs DoModal and reads Text
// after IDOK. The mode numbers are fixed: callers everywhere select them by
// number.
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

    // The caption and prompt of a mode ("" for a mode outside 1-72).
    static CString CaptionOf(int mode);
    static CString PromptOf(int mode);
    // The prompt in `mode` over `text`, in font `fontName`; TRUE on OK with
    // `text` the typed one.
    static BOOL Ask(CWnd* owner, CQM1Doc* doc, int mode, const CString& fontName, CString& text, int category = 0);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnIgnoreCaseCheck();
    afx_msg void OnFindWholeWordsOnlyCheck();
    afx_msg void OnAddModifier();
    DECLARE_MESSAGE_MAP()

private:
    // The refusal message for the typed text, or "" when it passes.
    CString RefusalOf(const CString& text) const;
    BOOL CharactersAccepted();
    BOOL StoredNameAccepted() const;

    CRichEdit3Ctrl m_entry;
};
