#pragma once
// CTesselFilesToMDB: the source-data preparation view (form 172, view 18).
// A row of buttons above a large text area; each button runs one tool to its
// end, showing the verse in hand in "Current Verse:" and its text below.
#include <functional>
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

    // The folder the conversion tools read their book files from (its
    // "BHS", "KJV" and "Surface" folders), kept as a setting and asked for
    // while unset; FALSE when the person cancels the choice.
    BOOL GetSourceFilesFolder(CString& folder);
    static void ForgetSourceFilesFolder();
    // Each verse of a book of SourceTextType in turn as Book, Chapter,
    // Verse, shown in "Current Verse:" before step runs; with lastChapter
    // above 0 the walk ends after that chapter.
    void WalkBook(int book, const std::function<void()>& step, int lastChapter = 0);
    // Convert Tessel Files is a developer's aid that converts the first
    // chapter of the first book of the source text (Matthew 1, Genesis 1),
    // and Build Lexical Data Tables reads the verses it converted.
    static constexpr int TaggedTextBooks = 1;
    static constexpr int TaggedTextChapters = 1;
    // The walk of the conversion tools: the text of each book of
    // SourceTextType whose file (UTF-16LE, the book's name and extension in
    // that folder of the source files) can be read, handed to convert; the
    // books without one and the messages collected meanwhile are shown once
    // at the end. When none had a file the folder is asked for again next time.
    // The file is read as UTF-8 when it has no mark and is valid UTF-8.
    // With books above 0 only the first books are read.
    void ConvertBookFiles(const CString& subfolder, const CString& extension,
        const std::function<void(int book, const CString& text)>& convert, int books = 0);
    // Says (among the collected messages) how many verses of the book its
    // file did not hold, whose stored texts were kept; nothing for none.
    void SayKeptVerses(int book, int kept);
    // The range dialog of the English Bible tools (the source text fixed, the
    // range not kept) after the check that the view is on the English Bible;
    // Book, Chapter, Verse at its start. FALSE after wrongText or Cancel.
    BOOL AskEnglishBibleRange(CStartEndBookDlg& range, const CString& wrongText);
    // The lexical units of the stored Hebrew verses that Convert Tessel Files
    // converts into sorted lists per category (1-8), each within its
    // capacity; full counts per category the units a full list left out.
    void CollectLexicalUnits(CStringArray lists[], std::vector<int>& full);
    // The units of the lists that the category tables of "HebrewLexicon.mdb"
    // have no row for added after their rows, in order, in one transaction;
    // the rows there are not changed. A table at its category's capacity
    // takes no more (counted in full). FALSE with the reason, the file then
    // as it was.
    BOOL WriteLexiconRoots(const CStringArray lists[], std::vector<int>& full, CString& error);
    // The start of both ontology exports: the new version asked for and
    // "Ontology.mdb" copied to the file the export is made under; FALSE
    // (after saying why on a failed copy) when the export ends there. The
    // wait cursor stays on.
    BOOL PrepareNewOntology(CString& version);
    // The end of both: an export made whole (`written`) takes the name
    // "Ontology.new" and is said exported; one that is not, or cannot take
    // the name, goes and `notWritten` (or why it could not be placed) is
    // said, an earlier "Ontology.new" left as it was.
    void PlaceNewOntology(BOOL written, const CString& notWritten);

    // What a tool collected, shown in one box, each different text once.
    static void ShowCollectedMessages(const std::vector<CString>& texts);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;

    afx_msg void OnSimplifyTnd();
    afx_msg void OnExportPhase1Text();
    afx_msg void OnImportPhase1Text();
    afx_msg void OnImportPhase2Analysis();
    afx_msg void OnConvertTesselFiles();
    afx_msg void OnConvertKjvFiles();
    afx_msg void OnBuildLexicalDataTables();
    afx_msg void OnBuildEnglishBibleMdb();
    afx_msg void OnQuorlsBibleToEnglishBible();
    afx_msg void OnExportSr();
    afx_msg void OnImportSr();
    afx_msg void OnExportOntology();
    afx_msg void OnExportKvOntology();
    afx_msg void OnExportOntologyToTextFile();
    afx_msg void OnCopyUserConceptsToAnalyzer();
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
