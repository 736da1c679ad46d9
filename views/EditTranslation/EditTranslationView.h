#pragma once
// CEditTranslationView: the target text view (view 19, "Export / Edit /
// Search Target Text", form 197). It shows the saved target text of a range,
// or of the passages of a list, one chapter at a time: a grid per shown
// audience with, beside or below it, the same audience's text in the project
// "English". The translator steps through the chapters, edits the saved
// text of a verse, searches and replaces, and exports the text.
//
// One class, its members defined by role:
//   EditTranslationView.cpp            construction, fonts, initial update, grid layout, chapter loading
//   EditTranslationView_Drawing.cpp    row measuring and the owner drawing of the grids
//   EditTranslationView_Commands.cpp   range and chapter commands, display switches, verse menu
//   EditTranslationView_Search.cpp     searching and replacing
//   EditTranslationView_Export.cpp     the text and subtitle exports and the converter start
//   EditTranslationView_Print.cpp      printing (the Print Text button stays hidden)
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "document/AudienceChangeTarget.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"
#include "views/EditTranslation/EditTranslationLayout.h"
#include "views/GenerateText/CommentPopup.h"

class CQM1Doc;
class CMultipleTextsDlg;
struct CTargetTextExportOptions;
struct CTextViewFonts;
class CPrinterDlg;

class CEditTranslationView : public CFormView, public CAudienceChangeTarget {
    DECLARE_DYNCREATE(CEditTranslationView)
public:
    CEditTranslationView();
    ~CEditTranslationView() override;

    // ==== core (EditTranslationView.cpp) ====
    CString m_strCaption;
    CDatatbl m_gridEnglish[5];
    CDatatbl m_gridTarget[5];
    int m_nStartBook = 1, m_nStartChapter = 1, m_nStartVerse = 1;
    int m_nEndBook = 1, m_nEndChapter = 1, m_nEndVerse = 1;
    int m_nRow = 0;
    int m_nRowCount = 0;
    int m_nBook = 1, m_nChapter = 1, m_nVerse = 1;
    int m_nAudienceCount = 1;
    int m_nTextWidth = 0;
    int m_nTopRow = 0;
    int m_nCurrentPassage = -1;
    int m_nLoadedBook = 1, m_nLoadedChapter = 1, m_nLoadedVerse = 1;
    int m_nSourceTextType = 0;
    int m_nSelectedRow = -1;
    int m_nMenuAudience = -1;
    // The target grid (0-4) of the last press: the verse menu opens only
    // on the grid whose row was pressed.
    int m_nPressedGrid = -1;
    int m_nHitStart = -1, m_nHitEnd = -1, m_nHitRow = -1, m_nHitGrid = -1;
    BOOL m_bShowAudience[5] = {};
    BOOL m_bShowEnglish = FALSE;
    BOOL m_bWideScreen = FALSE;
    BOOL m_bMultipleTexts = FALSE;
    BOOL m_bAnnotated = FALSE;
    BOOL m_bCompareWithWord = FALSE;
    BOOL m_bRightToLeft = FALSE;
    BOOL m_bReload = TRUE;
    BOOL m_bGridsReady = TRUE;
    BOOL m_bLoading = FALSE;
    BOOL m_bCCFont = FALSE;
    BOOL m_bEditorShown = FALSE;
    // Set while the paint that loads the chapter runs: the grids are then
    // invalidated, not repainted at once inside that paint.
    BOOL m_bInPaint = FALSE;
    CString m_strPassageList;
    CString m_strRowText;
    COLORREF m_crTargetBackground = 0xFFFFFF;
    CFont m_fontTarget, m_fontCCTarget, m_fontArial, m_fontArialUnderline, m_fontKJV, m_fontTargetItalic,
        m_fontSource;
    CRichEdit3Ctrl m_editText;
    CSpinButtonCtrl m_spin;
    CQM1Doc* m_pDoc = nullptr;
    std::unique_ptr<CMultipleTextsDlg> m_pMultipleTextsDlg;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void DeleteFonts() override;
    // The view's seven fonts, for making or deleting them together.
    CTextViewFonts Fonts();
    // Loads the chapter shown again at once.
    void RefreshText() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);

    // The range as one value.
    CVerseRange Range() const;
    void SetRange(const CVerseRange& range);
    // Makes the range's start the chapter and verse shown.
    void GoToRangeStart();
    // The verse shown in a row of the chapter.
    int VerseOfRow(int row) const;

    // ==== layout and loading (EditTranslationView.cpp) ====
    void ApplySetup(CString setup);
    void PlaceGrid(int slot, int position, int count);
    void ClearGrids();
    void LoadChapter();
    void FillTargetRow();
    void FillEnglishRow();
    void AlignRowHeights();
    void RedrawGrids();
    // The grids shown: target grid n (0-4), and English grid n when shown.
    BOOL TargetShown(int n) const { return m_bShowAudience[n]; }
    BOOL EnglishShown(int n) const { return m_bShowAudience[n] && m_bShowEnglish; }
    afx_msg void OnSetup();

    // ==== measuring and drawing (EditTranslationView_Drawing.cpp) ====
    int GetTargetRowHeight(CString reference, CString text);
    int GetEnglishRowHeight(CString reference, CString text);
    static CString GetNthLine(const CString& text, int n);
    void DrawTargetCell(int n, short part, long row, long* result);
    void DrawEnglishCell(int n, short part, long row, long* result);
    afx_msg void OnDrawCellTarget1Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellTarget2Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellTarget3Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellTarget4Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellTarget5Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellEnglish1Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellEnglish2Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellEnglish3Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellEnglish4Grid(short part, long row, long unused, long* result);
    afx_msg void OnDrawCellEnglish5Grid(short part, long row, long unused, long* result);

    // ==== range, chapters, switches and the verse menu (EditTranslationView_Commands.cpp) ====
    afx_msg void OnSelectText();
    afx_msg void OnMultipleTexts();
    afx_msg LRESULT OnMultipleTextsDlgClosed(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNextChapter();
    afx_msg void OnPreviousChapter();
    // The next (or previous) chapter of the range, wrapping round.
    void StepChapter(BOOL forward);
    void FilterPassageList();
    CString ParsePassage(CString list);
    BOOL SelectPassage();
    CString GetRangeCaption();
    afx_msg void OnDisplayAnnotatedTargetText();
    afx_msg void OnCompareSavedTextWithWordDocument();
    // Looks every row's verse up in the Word document once per chapter load
    // and keeps, per row, the stored characters of audience 1's line that
    // differ from it (-1, -1 where none do).
    void CompareChapterWithWord();
    std::vector<std::pair<int, int>> m_wordDifference;
    // Per row, the note grid 1 shows after the text when the Word document
    // holds the verse untranslated; empty where it does not.
    std::vector<CString> m_wordNote;
    // A press on row `row` of target grid n (0-4) selects that verse.
    void OnCellMouseDownTargetGrid(int n, short part, long row, long column);
    afx_msg void OnCellMouseDownTarget1Grid(short part, long row, long column, long unused, long* cancel);
    afx_msg void OnCellMouseDownTarget2Grid(short part, long row, long column, long unused, long* cancel);
    afx_msg void OnCellMouseDownTarget3Grid(short part, long row, long column, long unused, long* cancel);
    afx_msg void OnCellMouseDownTarget4Grid(short part, long row, long column, long unused, long* cancel);
    afx_msg void OnCellMouseDownTarget5Grid(short part, long row, long column, long unused, long* cancel);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnEditSavedText();
    afx_msg void OnDisplayVerseInDevelopmentView();
    afx_msg void OnRegenerateVerse();
    afx_msg void OnAddReferenceToProblemTexts();
    afx_msg void OnDisplayWordDocumentTranslation();
    afx_msg void OnAddVerseComment();
    afx_msg void OnClearVerseComment();
    // The program switches to the development view (the main frame's
    // command, which replaces this view); unset, the command is greyed.
    static inline std::function<void()> ShowDevelopmentView;
    // The verse of the pressed row; 0 when none is pressed.
    int SelectedVerse() const { return m_nSelectedRow >= 0 ? VerseOfRow(m_nSelectedRow) : 0; }
    // The verse dialog in `mode` for a verse of the chapter shown and the
    // menu's audience; its answer, with the text it ends with.
    INT_PTR RunSentenceDialog(int mode, int verse, CString& text);
    // Makes the menu's audience the current one, as the verse commands that
    // generate or analyse need.
    void UseMenuAudience();
    // Reloads the chapter after a verse's text changed, keeping the first
    // visible row.
    void ReloadKeepingTopRow();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    // Resting the mouse on a verse of the first target grid shows its comment.
    afx_msg void OnMouseMoveTarget1Grid(short button, short shift, long x, long y);
    void HideTextEditor();
    // The cell the comment pop-up was last built for, in the grid's pixels.
    CPopupCell m_popupCell;
    // The caption of the mode's start (the first passage of the filtered
    // list, or the project's range), made the chapter shown.
    CString ShowModeStart();
    // Each shown grid: target grid n and, with English shown, English grid n.
    void ForEachShownGrid(const std::function<void(CDatatbl& grid, BOOL target)>& act);
    // Shows the chapter loaded last again, from the verse it started at.
    void ReloadLoadedChapter();
    // Scrolls every shown grid so that `row` is the first one visible.
    void ScrollGridsTo(int row);

    // ==== searching and replacing (EditTranslationView_Search.cpp) ====
    afx_msg void OnSearchTargetText();
    afx_msg void OnSearchEnglishText();
    afx_msg void OnFindReplace();
    // The walk of both commands; `replacing` with the replacement text.
    void SearchRange(const CString& what, BOOL ignoreCase, BOOL wholeWords, BOOL replacing,
                     const CString& replacement);

    // ==== grammar and notes commands (EditTranslationView_Commands.cpp) ====
    afx_msg void OnGrammarIssues();
    afx_msg void OnCopySentencesToGrammarIssue();
    afx_msg void OnSearchStructures();
    afx_msg void OnEditGrammar();
    afx_msg void OnTranslationNotes();
    afx_msg void OnAnalysisNotes();

    // ==== printing (EditTranslationView_Print.cpp) ====
    afx_msg void OnPrintText();
    void PrintColumnHeadings(int top, int left, int width, CFont* font, CDC* dc);
    int PrintColumnLine(int x, int y, int width, CFont* referenceFont, CFont* textFont, CDC* dc);
    static CString RemoveWordMarks(const CString& text);
    void PausePrinting();
    // The wait between pages, in milliseconds; unset, the thread sleeps.
    static inline std::function<void(int milliseconds)> PrintPause;
    // The pages of the last print.
    int m_lastPrintPages = 0;
    // Device units per inch of the print's page positions (running text to
    // y 6000, columns to x 6300 on a landscape page): at that resolution
    // they fit a sheet.
    static constexpr int PrintResolution = 600;

    // ==== exports (EditTranslationView_Export.cpp) ====
    CString m_strConverterPath;
    CString m_strConverterCommandLine;
    CString m_strExportFile;
    CStringArray m_converterArguments;
    afx_msg void OnExportText();
    // The Print / Export Text dialog over the view's range and text.
    void PrepareTextDialog(CPrinterDlg& dlg, BOOL printing);
    void ExportSrtFile();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // The converter's arguments after an export in `format` to `file`.
    static void ConverterArguments(const CTargetTextExportOptions& options, const CString& file,
                                   CStringArray& arguments);
    // Asks for the file to write; FALSE on Cancel.
    BOOL AskForExportFile(LPCTSTR extension, LPCTSTR filter, CString& path);

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
