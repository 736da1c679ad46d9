#pragma once
// CTesselFilesToMDB: the source-data preparation view (form 172, view 18).
// A row of buttons above a large text area; each button runs one tool to its
// end, showing the verse in hand in "Current Verse:" and its text below.
#include <memory>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CStartEndBookDlg;
class CDuvuZuzodivVocabulary;

class CTesselFilesToMDB : public CFormView {
    DECLARE_DYNCREATE(CTesselFilesToMDB)
public:
    enum { IDD = 172 };
    static constexpr int IDC_TEXT_DISPLAY = 1;
    static constexpr int IDC_CURRENT_REFERENCE = 1118;
    static constexpr int IDC_CONVERT_TESSEL_FILES = 1233;
    static constexpr int IDC_CONVERT_KJV_FILES = 1234;
    static constexpr int IDC_BUILD_LEXICAL_DATA_TABLES = 1235;
    static constexpr int IDC_BUILD_ENGLISH_BIBLE_MDB = 1236;
    static constexpr int IDC_QUORLS_BIBLE_TO_ENGLISH_BIBLE = 1237;
    static constexpr int IDC_EXPORT_SR = 1507;
    static constexpr int IDC_IMPORT_SR = 1508;
    static constexpr int IDC_IMPORT_DUVU_ZUZODIV_FILE = 1238;
    static constexpr int IDC_EDIT_DUVU_ZUZODIV_INTO_ZARNESE = 1239;
    static constexpr int IDC_EXPORT_PHASE1_TEXT = 1240;
    static constexpr int IDC_EXPORT_ONTOLOGY = 1241;
    static constexpr int IDC_IMPORT_DUVU_ZUZODIV_USFM_FILE = 1934;
    static constexpr int IDC_REMOVE_DUVU_ZUZODIV_COMMENTS = 1243;
    static constexpr int IDC_IMPORT_PHASE1_TEXT = 1242;
    static constexpr int IDC_IMPORT_PHASE2_ANALYSIS = 1244;
    static constexpr int IDC_EXPORT_KV_ONTOLOGY = 1975;
    static constexpr int IDC_EXPORT_ONTOLOGY_TO_TEXT_FILE = 1976;
    static constexpr int IDC_COPY_USER_CONCEPTS_TO_ANALYZER = 1977;
    static constexpr int IDC_SCAN_DUVU_ZUZODIV_BOOK = 1935;
    static constexpr int IDC_SIMPLIFY_TND = 1978;

    CTesselFilesToMDB();
    ~CTesselFilesToMDB() override;

    CEdit CurrentReferenceEdit;
    CString CurrentReference;
    int Book = 1, Chapter = 1, Verse = 1;
    int SourceTextType = 4;
    CQM1Doc* Document = nullptr;
    CRichEdit3Ctrl TextDisplay;
    CRichEdit3Ctrl* TextDisplayPointer = nullptr;
    std::unique_ptr<CToolTipCtrl> ToolTip;

    // The shown buttons whose tools are part of the program; the others
    // stay disabled until their tools are.
    static const std::vector<int>& WorkingButtons();

    // Progress: the reference of Book, Chapter, Verse in "Current Verse:",
    // and a text in the display, both repainted at once.
    void ShowCurrentReference();
    void ShowText(const CString& text);
    // A file dialog shown with the working folder kept as it was.
    static INT_PTR ChooseFile(CFileDialog& dialog);
    // The range dialog of the tools: the range kept in the settings, the
    // source text chosen in it or fixed to the document's.
    void PrepareRange(CStartEndBookDlg& range, BOOL chooseSourceText);
    // Book, Chapter, Verse moved to the next verse of the range; FALSE at
    // its end verse or the end of the source text.
    BOOL StepToNextVerse(const CStartEndBookDlg& range);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;

    afx_msg void OnSimplifyTnd();
    afx_msg void OnExportPhase1Text();
    afx_msg void OnImportPhase1Text();
    afx_msg void OnImportPhase2Analysis();
    afx_msg void OnImportDuvuZuzodivUsfmFile();
    afx_msg void OnImportDuvuZuzodivFile();
    afx_msg void OnRemoveDuvuZuzodivComments();
    afx_msg void OnScanDuvuZuzodivBook();
    afx_msg void OnEditDuvuZuzodivIntoZarnese();

    // The number of periods in the text.
    static int CountSentences(const CString& text);
    // The range dialog of the Duvu Zuzodiv tools, asked again until its
    // start and end lie in one book; FALSE after Cancel.
    BOOL ChooseRangeInOneBook(CStartEndBookDlg& range);
    // One verse of "Bible - DuvuZuzodiv.mdb" checked word by word; FALSE
    // when the person ended the scan.
    BOOL ScanVerseForUnknownWords(int book, int chapter, int verse);
    // The first draft of a revised verse: its pronouns in parentheses.
    static CString MarkPronouns(CString original);
    // The revised text with every word known or settled by the person, each
    // followed by one blank; empty when the person cancelled.
    CString CheckVerseWords(CString revised);
    // TRUE for an ASCII letter or digit, and for an empty text.
    static BOOL IsAlphanumeric(const CString& character);
    static CString RemoveMarkup(const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The words the unknown-word scan knows, gathered as it starts and again
    // after a concept is added.
    std::unique_ptr<CDuvuZuzodivVocabulary> ScanVocabulary;
};

// Registers form 172 (with the program's other windows).
void RegisterSourceDataWindows();
