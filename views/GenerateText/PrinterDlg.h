#pragma once
// CPrinterDlg: the modal Print / Export Text dialog (template 202). It only
// gathers the options of a print or an export of generated target text: the
// caller sets the range, the document, the mode and the show flags, runs it,
// and after OK reads the members and prints or exports itself. It stores no
// setting.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/SourceTextType.h"

class CQM1Doc;

inline constexpr unsigned IDD_PRINTER = 202;
inline constexpr int IDC_PD_CHOOSE_TEXT = 1213;
inline constexpr int IDC_PD_TEXT_RANGE = 1214;
inline constexpr int IDC_PD_CHOOSE_PRINTER = 1215;
inline constexpr int IDC_PD_PRINTER_NAME = 1216;
inline constexpr int IDC_PD_AUDIENCE1 = 1236;
inline constexpr int IDC_PD_AUDIENCE2 = 2054;
inline constexpr int IDC_PD_AUDIENCE3 = 1239;
inline constexpr int IDC_PD_AUDIENCE4 = 1240;
inline constexpr int IDC_PD_AUDIENCE5 = 1241;
inline constexpr int IDC_PD_INCLUDE_NOTES = 1390;
inline constexpr int IDC_PD_INCLUDE_ENGLISH = 1237;
inline constexpr int IDC_PD_ENGLISH_AUDIENCES = 1004;
inline constexpr int IDC_PD_ROW_PER_SENTENCE = 1242;
inline constexpr int IDC_PD_NOTES_COLUMN = 1393;
inline constexpr int IDC_PD_INCLUDE_OTHER = 1238;
inline constexpr int IDC_PD_OTHER_LANGUAGES = 1003;
inline constexpr int IDC_PD_BLANK_LINE = 1864;
inline constexpr int IDC_PD_SEQUENTIAL = 1952;
inline constexpr int IDC_PD_INTERLEAVE = 1953;
inline constexpr int IDC_PD_FOOTNOTE_LABEL = 2029;
inline constexpr int IDC_PD_FOOTNOTE_WORD = 2028;
inline constexpr int IDC_PD_FORMAT_GROUP = 1987;
inline constexpr int IDC_PD_FULL_REFERENCE = 1985;
inline constexpr int IDC_PD_PUBLISHABLE = 1986;
inline constexpr int IDC_PD_PARATEXT = 1988;
inline constexpr int IDC_PD_CHAPTER_LABEL = 2026;
inline constexpr int IDC_PD_CHAPTER_WORD = 2027;
inline constexpr int IDC_PD_PHASE1 = 1392;
inline constexpr int IDC_PD_NIST = 1391;
inline constexpr int IDC_PD_NIST_TEST = 1950;
inline constexpr int IDC_PD_NIST_SOURCE = 1951;
inline constexpr int IDC_PD_DOUBLE_SPACE = 1389;
inline constexpr int IDC_PD_ACCESS_CODE = 1730;

class CPrinterDlg : public CDialog {
public:
    enum { IDD = IDD_PRINTER };
    explicit CPrinterDlg(CWnd* pParent = nullptr);

    CRichEdit3Ctrl ChapterWordBox;
    CRichEdit3Ctrl FootnoteWordBox;
    CString PrinterName;
    CString TextRange;
    CString ChapterWord;
    CString FootnoteWord;
    BOOL Audience1 = FALSE;
    BOOL Audience2 = FALSE;
    BOOL Audience3 = FALSE;
    BOOL Audience4 = FALSE;
    BOOL Audience5 = FALSE;
    BOOL DoubleSpace = FALSE;
    BOOL IncludeNotes = FALSE;
    BOOL IncludeEnglishAudience = FALSE;
    BOOL IncludeOtherLanguage = FALSE;
    BOOL BlankLineBetweenTexts = FALSE;
    BOOL ExportPhase1Text = FALSE;
    BOOL RowPerSentence = FALSE;
    BOOL NotesColumn = FALSE;
    CComboBox OtherLanguageList;
    int OtherLanguageIndex = 0;
    CComboBox EnglishAudienceList;
    int StartBook = 1;
    int StartChapter = 1;
    int StartVerse = 1;
    int EndBook = 1;
    int EndChapter = 1;
    int EndVerse = 1;
    ::SourceTextType TextType = VideoSubtitles;
    int EnglishAudience = 0;
    int AudienceOrder = 0;
    int ReferenceFormat = 0;
    int NistFileKind = 0;
    CString DeviceName;
    CString DriverName;
    // Where there is no printer the print dialog offers a PDF file instead:
    // the chosen printer then has no device name and this is the file's path
    // (empty for a real printer).
    CString PortName;
    CString OtherLanguage;
    BOOL ShowDoubleSpace = TRUE;
    BOOL PrintMode = TRUE;
    BOOL ShowNotes = TRUE;
    BOOL ShowEnglishAudience = TRUE;
    BOOL ShowOtherLanguage = TRUE;
    BOOL ShowNist = FALSE;
    BOOL ExportForNist = FALSE;
    BOOL ShowReferenceFormat = TRUE;
    CQM1Doc* Document = nullptr;
    CString AccessWord;

    void FillAudienceChecks();
    void FillEnglishAudienceList();
    void FillOtherLanguageList();
    void UpdateAudienceOrderChoice();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnAccessCode();
    afx_msg void OnChooseText();
    afx_msg void OnChoosePrinter();
    afx_msg void OnExportForNist();
    afx_msg void OnFullReference();
    afx_msg void OnPublishableReferences();
    afx_msg void OnParatextReferences();
    afx_msg void OnSelChangeOtherLanguage();
    afx_msg void OnSelChangeEnglishAudience();
    afx_msg void OnIncludeOtherLanguage();
    afx_msg void OnAudienceOrder();
    afx_msg void OnAudienceCheck();
    afx_msg void OnLayoutCheck();
    afx_msg void OnIncludeEnglishAudience();
    DECLARE_MESSAGE_MAP()

private:
    CString FormatRange() const;
    void EnableControl(int id, BOOL enable);
    void ShowControl(int id, BOOL show);
};
