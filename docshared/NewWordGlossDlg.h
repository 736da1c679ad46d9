#pragma once
// CNewWordGlossDlg: the gloss, comment and a third text of a target stem or a
// source concept, or one comment (a lexical form's, a complex concept's, a
// verse's, a rule change's) or a sample sentence, by Mode:
//   0 stem: gloss, comment, sample sentences (and the audio section)
//   1 concept: gloss, comment, brief gloss (and the audio section)
//   2 lexical form comment, 6 complex concept comment: the comment alone
//   3 sample sentence, 4 verse comment, 5 rule-change comment: the third text alone
// The texts mix Arial with the target font (Alt switches the typing font);
// each comes back with its run list, the 1-based first and last positions of
// every stretch in the target font, counted over the text with the two
// blanks every text begins with. SampleSentences comes in as the text,
// optionally "~!~" and its run list, and always goes out that way.
#include "platform/ui.h"
#include "resources/ResourceIds.h"
#include "shared/RichEdit3Ctrl.h"

#include <functional>

class CQM1Doc;

class CNewWordGlossDlg : public CDialog {
public:
    enum { IDD = IDD_NEW_WORD_GLOSS };

    explicit CNewWordGlossDlg(CWnd* pParent = nullptr);
    ~CNewWordGlossDlg() override;

    int Mode = 0;
    CQM1Doc* Document = nullptr;
    BOOL AudioSection = FALSE;
    CString Gloss;
    CString GlossFonts;
    CString Comment;
    CString CommentFonts;
    CString SampleSentences;
    CString SampleFonts;
    CString AudioFile;
    CString AudioTargetText;
    CString AudioEnglishText;
    CString TargetFontName;
    int FontType = 0;
    BOOL AudioColumn = FALSE;
    BOOL TargetTyping = FALSE;
    BOOL ReapplyFonts = FALSE;
    BOOL RightClicked = FALSE;

    CRichEdit3Ctrl GlossEdit;
    CRichEdit3Ctrl CommentEdit;
    CRichEdit3Ctrl SampleEdit;
    CRichEdit3Ctrl AudioFileEdit;
    CRichEdit3Ctrl AudioTargetEdit;
    CRichEdit3Ctrl AudioEnglishEdit;

    // The verse of a Word document selected for a source-text type (4, 6 or
    // 7): its English and target texts; 0 when found. The program sets it to
    // the Word-document verse lookup; unset, no verse is ever found and the
    // reference is inserted instead.
    static inline std::function<int(CQM1Doc& doc, int sourceTextType, int book, int chapter, int verse, int part,
        CString& english, CString& target)>
        FindWordDocumentVerse;
    // Whether that lookup reads the Word documents of a source-text type; the
    // comment menu's Word-document entry is grayed for the others (and while
    // either hook is unset), as it could never find a verse for them.
    static inline std::function<BOOL(int sourceTextType)> WordDocumentTypeServed;

    // The run list of a field: "" with font type 2.
    CString GetFontRuns(CRichEdit3Ctrl& field);
    // Characters start+1 to end (1-based) in the target font; the caret at end.
    void ApplyTargetFont(int start, int end, CRichEdit3Ctrl& field);
    void HidePrefix(CRichEdit3Ctrl& field);
    void SelectArialTyping(CRichEdit3Ctrl& field);
    void SelectTargetTyping(CRichEdit3Ctrl& field);
    void InsertIntoComment(CString first, CString second);
    void InsertIntoSampleSentences(CString first, CString second);
    // Applies the three stored run lists (what the first paint does).
    void ApplyFontRuns();

    // A text with the two-blank prefix every text of the dialog begins with.
    static CString WithPrefix(const CString& text);
    // What the change handler makes of a field's text: "" when it is fine.
    // `caret`, where typing left it in `text`, comes back where it stands in
    // the repaired text.
    static CString RepairedPrefix(const CString& text, long* caret = nullptr);
    // The window caption of a mode ("" outside 0-6).
    static CString CaptionOf(int mode);
    // What the third field holds in a mode, as a message names it.
    static CString ThirdTextName(int mode);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPaint();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnBrowseAudioFile();
    afx_msg void OnPlayAudioFile();
    afx_msg void OnCancel() override;
    afx_msg void OnEditChange1558();
    afx_msg void OnEditChange1557();
    afx_msg void OnEditChange1560();
    afx_msg void OnEditKillFocus1558();
    afx_msg void OnEditKillFocus1557();
    afx_msg void OnEditKillFocus1560();
    afx_msg void OnMsgFilter1558(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMsgFilter1557(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnMsgFilter1560(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCommand32991();
    afx_msg void OnCommand32996();
    DECLARE_MESSAGE_MAP()

private:
    void RepairPrefix(CRichEdit3Ctrl& field, CString& member);
    // Text typed over a selection that began in the prefix takes the
    // prefix's hidden size: it is given the typing face at its own size.
    void ShowTypedText(CRichEdit3Ctrl& field);
    void LoseFocus(CRichEdit3Ctrl& field);
    void FilterMessage(CRichEdit3Ctrl& field, NMHDR* pNMHDR, LRESULT* pResult, BOOL rightClicks);
    void Insert(CRichEdit3Ctrl& field, CString& text, CString& runs, CString first, CString second);
    void ApplyRuns(CRichEdit3Ctrl& field, const CString& runs);
    // The reference of the development verse of the current source text.
    CString CurrentReferenceText(int& sourceTextType, int& book, int& chapter, int& verse);
    // Repairs in progress change the field again: those changes are not typing.
    BOOL m_repairing = FALSE;
};

// The gloss and comment dialog as the stores ask for it: a rule change's
// comment (mode 5) and a suppletive form's gloss (mode 3). Each takes and
// gives back the text the store keeps; FALSE when cancelled. (A new stem's
// texts the document asks for through the opener table.)
BOOL AskRuleComment(CWnd* parent, CQM1Doc& doc, CString& text);
BOOL AskSuppletiveGloss(CQM1Doc* doc, CString& glossAndComment);
