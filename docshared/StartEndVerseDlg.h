#pragma once
// CStartEndVerseDlg: picks a run of verses within one chapter of one book of
// the document's current source text, or through the check box the whole
// source text. It opens on the development view's current verse and stores
// the choice as the project's reading reference on OK. The caller sets the
// document, runs DoModal and on IDOK reads the four numbers and Entire.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

class CStartEndVerseDlg : public CDialog {
public:
    enum { IDD = IDD_START_END_VERSE };

    explicit CStartEndVerseDlg(CWnd* pParent = nullptr);

    CComboBox BookBox;
    int BookIndex = -1;
    BOOL Entire = FALSE;
    CString ChapterText;
    CString EndVerseText;
    CString StartVerseText;

    // The result.
    int Book = 1;
    int Chapter = 1;
    int StartVerse = 1;
    int EndVerse = 1;

    SourceTextType SourceText = VideoSubtitles;
    CQM1Doc* Document = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelChangeBook();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnCurrentVerse();
    afx_msg void OnKillFocusChapter();
    afx_msg void OnKillFocusStartVerse();
    afx_msg void OnKillFocusEndVerse();
    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl* Spin(int id);
    int VerseCount() const;
    // Chapter, start verse and end verse into the fields and the controls.
    void ShowNumbers();
    // Puts a number into a field and its spin.
    void ShowNumber(CString& text, int spinId, int n);
};
