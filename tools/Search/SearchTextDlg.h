#pragma once
// CSearchTextDlg: "Search Text" (template 204), the verses of the current
// source text whose semantic analysis uses one source concept, in one sense
// or in all of them. It walks one range of verses, or the included passages
// of the project's multiple-passage list, and stops at each verse holding
// the concept: the verse's words and its list of concepts, the searched one
// marked, show in two panes and Start Search becomes Continue Search.
// Nothing is written to the project. Opened modal through the opener table
// (SearchText) with the document, the category and the concept's position.
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

inline constexpr unsigned IDD_SEARCH_TEXT = 204;

class CSearchTextDlg : public CDialog {
public:
    enum {
        IDD = IDD_SEARCH_TEXT,
        IDC_REFERENCE = 1214,
        IDC_SENSES = 1215,
        IDC_TEXT_RANGE = 1216,
        IDC_ALL_SENSES = 1287,
        IDC_START_SEARCH = 1286,
        IDC_CANCEL_SEARCH = 1137,
        IDC_MULTIPLE_TEXTS = 1443,
        IDC_TEXT = 1479,
    };

    explicit CSearchTextDlg(CWnd* pParent = nullptr);

    CButton m_cancelButton;
    CString m_textRange;
    CString m_reference;
    CString m_senses;
    BOOL m_multipleTexts = FALSE;
    int m_category = 0;
    int m_conceptIndex = 0;
    CQM1Doc* m_pDoc = nullptr;
    int m_book = 1, m_chapter = 1, m_verse = 1;
    int m_sourceTextType = 0;
    int m_startBook = 1, m_startChapter = 1, m_startVerse = 1;
    int m_endBook = 1, m_endChapter = 1, m_endVerse = 1;
    CString m_stem;
    CString m_remainingTexts;
    int m_cancelRequested = 0;
    int m_allSenses = 0;
    int m_textFound = 0;
    int m_searching = 0;
    CHARFORMAT2 m_cfSource, m_cfArial, m_cfArialSmall, m_cfSourceBold, m_cfArialBold;
    CRichEdit3Ctrl m_unanalyzedPane, m_analyzedPane, m_englishPane, m_sourceWordPane;
    // The English (KJV) text of a verse found in the Hebrew Old Testament or
    // the Greek New Testament, below the analysed source; other texts have
    // no such pane.
    CStatic m_englishTitle;
    static BOOL HasEnglishPane(int sourceTextType) { return sourceTextType == 0 || sourceTextType == 1; }
    // The pane's text: the reference small, the verse in Arial.
    void ShowEnglishText(const CString& referenceAndText);

    void ShowConceptSense();
    void ShowAllSenses();
    void SetUpTextRange();
    void EnableSearchButtons(BOOL enable);
    // 0 at a hit or a cancel, 1 at the end of the range without a hit.
    int SearchVerses();
    BOOL VerseContainsConcept();
    CString BuildAnalyzedWordList(CString analysedText);
    static CString SpaceOutHyphens(CString unit);

    // The concept list of one analysed verse and the runs a hit's pane
    // formats in it; UI-free, so that the list can be checked verse by verse.
    static CString AnalyzedWordList(CString analysedText, const CString& stem, const CString& prefix, BOOL allSenses,
        const CString& sense);
    static BOOL AnalysisContainsConcept(CString analysedText, const CString& stem, const CString& prefix,
        BOOL allSenses, const CString& sense);

    afx_msg void OnStartSearch();
    afx_msg void OnCancelSearch();
    afx_msg void OnAllSenses();
    afx_msg void OnText();
    afx_msg void OnMultipleTexts();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()

private:
    // Takes one included passage of the source text as the current range.
    void TakePassage(const CString& item);
    void ReturnToStart(const CString& caption);
    void ShowHit();
};

void RegisterSearchTextTemplate();
