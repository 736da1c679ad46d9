#pragma once
// CCopyAndPasteSentencesDlg: "Copy and Paste Sentences" (template 352). How
// many sentences of the verse being developed, from the chosen one, go into
// which verse of My Examples; the opener copies them. The sentences are
// coloured in the opener's verse while the number changes.
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

class CCopyAndPasteSentencesDlg : public CDialog {
public:
    enum { IDD = 352 };
    static constexpr int IDC_SENTENCES = 1867;
    static constexpr int IDC_SENTENCES_SPIN = 1868;
    static constexpr int IDC_TARGET_VERSE = 1203;
    static constexpr int IDC_TARGET_VERSE_SPIN = 1204;
    static constexpr int IDC_FIRST_EMPTY = 1676;

    explicit CCopyAndPasteSentencesDlg(CWnd* parent = nullptr);

    int SentencesAvailable = 1;
    int SentencesToCopy = 1;
    int FirstTokenPosition = 0;
    int TargetVerse = 1;
    CString FirstEmptyVerseText;
    CQM1Doc* Doc = nullptr;
    // The development view's HighlightSentencesToCopy, as the opener hands it.
    std::function<void(int first, int count)> HighlightSentences;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnBnClickedOk();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl& Spin(int id);
};
