#pragma once
// CTLSentenceDlg: the modal dialog (template 240) that shows, enters or edits
// the text of one verse, or of one free expression, in two stacked boxes: the
// text above (target text, expression or English example) and its gloss
// below (an English gloss, or the English project's line of the verse).
//
// The caller sets Mode and the members the mode reads, runs it, and after OK
// reads back what the mode returns:
//   1 enter an example text and its gloss (Text, Gloss)
//   2 the saved target text beside the English text and the Word document's
//     text, audience by audience (no OK)
//   3 enter or edit an expression and its gloss (Text, Gloss)
//   4 edit the saved target text of a verse (Text)
//   5 the Word document's texts compared with the saved text (no OK)
//   6 edit a newly generated target text of a verse (Text)
// Nothing is written to a database: callers store what they read back.
#include <functional>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

enum SentenceDlgMode : int {
    EnterExampleSentence = 1,
    ShowSavedVerse = 2,
    EnterExpression = 3,
    EditSavedVerse = 4,
    CompareWordDocument = 5,
    EditNewVerse = 6,
};

class CTLSentenceDlg : public CDialog {
public:
    enum { IDD = 240 };
    static constexpr int IDC_SENTENCE_TEXT_LABEL = 1242;
    static constexpr int IDC_SENTENCE_GLOSS_LABEL = 1994;
    static constexpr int IDC_SHOW_ANNOTATED = 1889;
    static constexpr int IDC_WORD_TEXT_LABEL = 1958;
    static constexpr int IDC_AUDIENCE_LABEL = 1522;
    static constexpr int IDC_AUDIENCE_NUMBER = 1521;
    static constexpr int IDC_AUDIENCE_SPIN = 2044;
    // The boxes made at run time (nothing looks them up by id).
    static constexpr int IDC_SENTENCE_TEXT = 3001;
    static constexpr int IDC_SENTENCE_GLOSS = 3002;
    static constexpr int IDC_SENTENCE_WORD = 3003;

    // The Word-document verse lookup: fills the English and target texts of
    // the verse and gives 0 when found, 1 for a text type without a document
    // setting, 2 when no document is set, 3 for a missing file, 4 for a verse
    // not found. While unset every lookup gives 2.
    using WordVerseLookup = std::function<int(CQM1Doc* doc, int textType, int book, int chapter, int verse,
        int subVerse, CString& english, CString& target)>;
    static inline WordVerseLookup FindWordVerse;

    explicit CTLSentenceDlg(CWnd* pParent = nullptr);
    ~CTLSentenceDlg() override;

    SentenceDlgMode Mode = EnterExampleSentence;
    int Audience = 1;
    int HighlightStart = -1;
    int HighlightEnd = -1;
    int Book = 0;
    int Chapter = 0;
    int Verse = 0;
    ::SourceTextType TextType = EnglishBible;
    CString Text;
    CString Gloss;
    CQM1Doc* Document = nullptr;
    CString SavedLine;
    CString TextLabel;
    CString GlossLabel;
    CString WordText;
    BOOL ShowAnnotated = FALSE;
    CHARFORMAT2 MarkFormat;

    CRichEdit3Ctrl TextBox;
    CRichEdit3Ctrl GlossBox;
    CRichEdit3Ctrl WordBox;
    CButton OkButton;

    void HighlightDifference();
    void UpdateAudienceLabels();
    // Gives MarkFormat to characters first .. last - 1 of the text box.
    void ApplyMarkFormat(int first, int last);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowAnnotatedTargetText();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
