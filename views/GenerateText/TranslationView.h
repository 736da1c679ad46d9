#pragma once
// CTranslationView: the Generate Text view (view 12, form 107). It shows a
// passage as grids (new target text, saved target text in compare mode, the
// English project's text for one English audience), lets the translator
// choose the passage and the generation settings, generates the passage one
// verse per idle step, and works on the verses that came out differently.
//
// One class, its members defined by role (each section below names its file):
//   TranslationView.cpp                 construction, fonts, passage choice, timer, maps
//   TranslationView_Layout.cpp          grid arrangement, row measuring, passage text
//   TranslationView_Shared.cpp          controls around a run, audiences, difference entries
//   TranslationView_Drawing.cpp         owner drawing of the grids
//   TranslationView_Scrolling.cpp       scrolling, hover notes, row clicks
//   TranslationView_Generation.cpp      the passage loop (the idle job)
//   TranslationView_Differences.cpp     the list of verses with differences
//   TranslationView_VerseCommands.cpp   context menus and verse commands
//   TranslationView_Scan.cpp            scanning a passage for unlinked concepts
//   TranslationView_ProblemTexts.cpp    problem references, grammar issues, notes
#include <chrono>
#include <memory>
#include <vector>

#include "document/AudienceChangeTarget.h"
#include "document/PendingJob.h"
#include "generator/GeneratorCallbacks.h"
#include "openers/WindowOpeners.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;
class CMultipleTextsDlg;
class CTranslationSetupDlg;
struct CTextViewFonts;

class CTranslationView : public CFormView, public CQM1PendingJob, public CAudienceChangeTarget {
    DECLARE_DYNCREATE(CTranslationView)
public:
    CTranslationView();
    ~CTranslationView() override;

    // ==== core: state, construction, fonts, passage choice (TranslationView.cpp) ====
    // Members in the order of the view's state table.
    CBitmapButton SetupButton;      // 1235 "Setup"; its bitmap shows the setup state
    CComboBox DifferencesCombo;     // 1290
    CString PassageText;            // 1214, at most 100 characters
    CDatatbl EnglishGrid;           // 1248
    CDatatbl SourceGrid;            // 1247, never shown
    CDatatbl KjvGrid;               // 1249, never shown
    CDatatbl TargetGrid;            // 1246
    CDatatbl SavedTargetGrid;       // 1251
    int DifferenceIndex = -1;
    BOOL MultipleTexts = FALSE;     // 1443
    BOOL ProblemTexts = FALSE;      // 1444
    CString ProgressText;
    CString MainTitle;
    BOOL PassageRunning = FALSE;
    int StartBook = 1, StartChapter = 1, StartVerse = 1, EndBook = 1, EndChapter = 1, EndVerse = 1;
    int DifferentVerseCount = 0;
    // A verse of this run's passages differed from its saved text.
    BOOL RunFoundDifference = FALSE;
    int SelectedTargetRow = -1, SelectedSavedRow = -1;
    int ScanOutputMode = 0;
    int CurrentBook = 1, CurrentChapter = 1, CurrentVerse = 1;
    int SourceTextType = 0;
    int EntryAudience = 1;
    int TextRightEdge = 0;
    int CurrentRow = 0, TopRow = 0;
    int GridCount = 1;
    int OutputMode = 0;             // 0 save, 1 compare, 2 demonstration
    // The screen is too narrow for the scan button at the end of the first
    // row of buttons: it ends the second, and the grids start lower.
    BOOL ScanButtonBelow = FALSE;
    // In compare mode on a screen too narrow for it beside "Export / Import",
    // it goes on a row of its own below, and the grids start lower again.
    BOOL ScanButtonOwnRow = FALSE;
    int SelectedListRow = -1;
    int MissingConceptCount = 0;
    int SetupAudience = 0;
    COLORREF TargetBackColor = 0xFFFFFF, SourceBackColor = 0xFFFFFF;
    CString NewTargetText, SourceVerseText, EnglishVerseText, KjvVerseText, SavedTargetText;
    CString IssuesFilePath;
    CString PassageQueue;
    CString DifferenceEntries;
    CString ChapterSavedTexts, ChapterResidueMarks;
    // The English project's lines of the chapter in hand, from verse
    // EnglishChapterVerse on: read once a chapter, emptied at each run's start.
    std::vector<CString> EnglishChapterTexts;
    int EnglishChapterBook = -1, EnglishChapterChapter = -1, EnglishChapterVerse = -1, EnglishChapterType = -1;
    CString ResidueVerseText;
    CString ConverterProgram, ConverterCommandLine;
    // The converter's arguments: it is started with an argument list, never
    // through a shell, so a path holding quotes stays one argument.
    CStringArray ConverterArguments;
    CString IssueLineBuffer;        // growable: nothing is cut
    CStringArray MissingConceptKeys;
    BOOL ShowEnglishAudience = FALSE;
    BOOL SingleRowRedraw = FALSE;
    BOOL CountRulesPerChapter = FALSE;
    BOOL HoverShown = FALSE;
    BOOL VerseListLoaded = FALSE, ResidueListLoaded = FALSE;
    BOOL RecordComplexConceptReferences = FALSE;
    BOOL StopRequested = FALSE;
    BOOL Measuring = FALSE;
    BOOL RecordReferencesInRules = FALSE, RecordCooccurringConstituents = FALSE, RecordReferencesInVerbForms = FALSE,
         PrepareAdaptation = FALSE;
    BOOL HasCCFont = FALSE;
    CFont TargetFont, CCTargetFont, ArialFont, SourceFont, KjvFont, ItalicTargetFont, UnderlinedArialFont;
    CRichEdit3Ctrl HoverEdit;
    CQM1Doc* Document = nullptr;
    std::unique_ptr<CMultipleTextsDlg> MultipleTextsDialog;
    std::unique_ptr<CTranslationSetupDlg> SetupDialog;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    void DeleteFonts() override;
    // Shows the grids again at once.
    void RefreshText() override;
    // The view's seven fonts, for making or deleting them together.
    CTextViewFonts Fonts();
    void ChangeSourceText();
    afx_msg void OnText();
    afx_msg void OnSetup();
    afx_msg void OnEditGrammar();
    afx_msg LRESULT OnMultipleTextsClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetupClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg void OnAccessCode();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // The tooltip of button 1215 "Export / Import" (created at initial update).
    std::unique_ptr<CToolTipCtrl> ToolTip;
    // core: add further members of this section here.

    // ==== core: grid layout, row measuring, passage text (TranslationView_Layout.cpp) ====
    afx_msg void OnMultipleTexts();
    afx_msg void OnProblemTexts();
    void ArrangeGrids(CString settings);
    void PlaceGrid(int kind, int position, int count);
    void ResetGrids(int rowCount);
    // The grids blanked and given `rowCount` rows and the spare one (no
    // passage behind a count of 0: a list with no verse).
    void ResetGridRows(int rowCount);
    int PassageRowCount();
    void ClearPassage();
    void MeasureTargetRow();
    void MeasureSavedTargetRow();
    void MeasureEnglishRow();
    void AlignGrids(BOOL currentRowDone);
    CString DescribeRange();
    CString DescribeFirstPassage(CString passageList);
    void RefreshPassageDescription();
    // The one measuring procedure behind the three Measure...Row operations.
    void MeasureRow(CDatatbl& grid, const CString& verseText, CFont& wordFont, BOOL dropBars, BOOL residueTopics,
        BOOL keepTopRow);
    // Fills the column-0 rectangle of `row`, widened by 4 pixels up and down,
    // with the grid's background; FALSE when the row's cell is not visible.
    BOOL BlankGridRow(CDatatbl& grid, CDC& dc, long row, COLORREF backColor);
    // Leaves `row` and all below it due for the next repaint (which paints
    // each on its blank background); nothing when the row is not visible.
    void InvalidateRowsFrom(CDatatbl& grid, long row);
    // The two check boxes' shared handling: kind 1 Multiple Texts, 2 Problem Texts.
    void OnPassageModeBox(int kind);
    // layout: add further members of this section here.

    // ==== core: shared operations, difference entries (TranslationView_Shared.cpp) ====
    void EnableControls(BOOL enable);
    void ResetAfterPassage();
    void SwitchAudience(int audience);
    void UpdateAudienceLabels(int audience);
    void AppendDifferenceEntry();
    CString PopNextReference(CString list);
    int CountDifferenceEntries();
    // Lists the current verse (CurrentBook, CurrentChapter, CurrentVerse,
    // EntryAudience) in the differences combo by its reference and audience
    // name, once; TRUE when it was not listed before.
    BOOL ListDifferingVerse();
    // The part of a row text that takes part in a comparison: after the
    // reference's "~", before "~!~" (and before the residue topics' "~@~"
    // when asked).
    static CString ComparedText(CString text, BOOL cutResidueTopics = FALSE);
    // shared: add further members of this section here.

    // ==== draw: owner drawing of the grids (TranslationView_Drawing.cpp) ====
    void OnDrawCellGrid1246(short kind, long row, long column, long* handled);
    void OnDrawCellGrid1251(short kind, long row, long column, long* handled);
    void OnDrawCellGrid1248(short kind, long row, long column, long* handled);
    void OnEvent4Grid1246();
    void OnEvent4Grid1251();
    // Repaint one grid at once (invalidate, erase, update now): the grid
    // raises its owner-draw events for the cells it paints.
    BOOL RedrawTargetGrid();
    BOOL RedrawSavedTargetGrid();
    BOOL RedrawEnglishGrid();
    // Repaint only the current row and the rows below it, the only ones a
    // passage step changes (nothing when they are out of view), at the
    // grids' next showing.
    BOOL RedrawCurrentRows(CDatatbl& grid);
    // A verse takes far less time than a screen takes to show a picture:
    // while a passage runs the grids show what changed at most every
    // GridShowInterval milliseconds, and when it ends (or stops) at once.
    static constexpr int GridShowInterval = 40;
    void ShowGridsOncePerInterval(BOOL oncePerInterval);
    BOOL GridsShownOncePerInterval = FALSE;
    // Paints at once what the grids have still to show.
    void ShowGridsNow();
    // draw: add further members of this section here.

    // ==== draw: scrolling, hover notes, row clicks (TranslationView_Scrolling.cpp) ====
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseMoveGrid1246(short button, short shift, long x, long y);
    void OnMouseDownGrid1246(short button, long row, long column, long value, long* cancel);
    void OnMouseDownGrid1251(short button, long row, long column, long value, long* cancel);
    void OnMouseDownGrid1248(short button, long row, long column, long value, long* cancel);
    void OnCellEditedGrid1251(short button, long row, long column, long value, long* cancel);
    void HideHover();
    // The notes re-broken for the hover window; `width` and `height` get the
    // size of the window that shows them.
    CString WrapHoverText(const CString& text, int* width, int* height);
    int CountLineBreaksBefore(const CString& text, int position);
    void TakeEntryAudience(int row);
    // The target-grid cell the pointer last entered (one for the whole
    // program): moves inside it change nothing.
    static inline float HoverCellLeft = 0, HoverCellTop = 0, HoverCellRight = 0, HoverCellBottom = 0;
    // scroll: add further members of this section here.

    // ==== loop: the passage loop, the idle job (TranslationView_Generation.cpp) ====
    afx_msg void OnGenerate();
    afx_msg void OnCancelGeneration();
    void GeneratePassage() override;
    CString GetSavedTitle() override;
    CString GetProgressText() override;
    BOOL TakeNextPassage();
    void StartPassage();
    // The generator's Cancel poll, asked before every rule.
    BOOL CheckStopRequest();
    void SaveDifferences();
    void FinishPassage();
    CString ReadSavedTargetText();
    // The English project's saved text of a verse, as GetVerseText gives it.
    CString ReadEnglishVerseText(int book, int chapter, int verse);
    CString FormatGeneratedStructure(int wordCount);
    // The category of a verse label, read through the project's
    // abbreviations (the long prefixes of words rules add accepted too);
    // 0 without a document.
    int CategoryFromLabel(CString label);
    // The view as the generator's window: it offers only the Cancel poll.
    class GenerationCallbacks : public GeneratorCallbacks {
    public:
        explicit GenerationCallbacks(CTranslationView* view) : View(view) {}
        BOOL CheckStopRequest() override { return View->CheckStopRequest(); }
        CTranslationView* View;
    };
    GenerationCallbacks StopSource{this};
    // Set while a step generates its verse: Cancel then only asks the step
    // to stop; between steps it ends the run itself.
    BOOL InGenerationStep = FALSE;
    // The generator asks for a stop before every rule; the input queue is
    // looked at on the run's first ask and then at most every 25 ms.
    std::chrono::steady_clock::time_point LastStopPoll{};
    // Asks left before the clock is read again.
    int StopAsksBeforeClock = 0;
    static constexpr int StopAsksPerClockRead = 16;
    // Between verses the queue is looked at when this many milliseconds
    // have passed since the last look.
    static constexpr int BetweenVersesPollInterval = 5;
    // Puts `text` into entry `row` of one of the document's passage arrays;
    // a row outside the array is left alone.
    static void SetPassageEntry(CStringArray& array, int row, const CString& text);
    // A grid row just filled: measured, then the grids aligned (two shown)
    // or the row and those below it repainted at once.
    void ShowRow(void (CTranslationView::*measure)(), CDatatbl CTranslationView::*grid, BOOL currentRowDone);
    // loop: add further members of this section here.

    // ==== diffs: the list of verses with differences (TranslationView_Differences.cpp) ====
    afx_msg void OnLoadVersesWithDifferences();
    afx_msg void OnLoadResidueVerses();
    afx_msg void OnReplaceSavedTextForAll();
    afx_msg void OnReplaceSavedText();
    afx_msg void OnRemoveAllReferences();
    afx_msg void OnReplaceSavedTextAndRemove();
    afx_msg void OnRemoveReference();
    afx_msg void OnRemoveReferencesWithoutSavedText();
    afx_msg void OnRemoveResidueReferences();
    // The kind of the differences table of the current passage, from the two
    // check boxes: 0 the source text's own table, 1 multiple texts, 2 problem texts.
    int DifferenceListKind();
    // Line `audience` of a saved text (CR LF between lines), cut before "~!~";
    // empty when the text has fewer lines.
    CString GetAudienceLine(CString text, int audience);
    // Removes row SelectedListRow from the list, the differences table (only
    // while the list of verses with differences is shown), the arrays and
    // the grids; `referenceText` names the item of the combo to delete.
    // fromTable FALSE: the stored list has let the entry go already.
    void RemoveDifferenceEntry(CString referenceText, BOOL fromTable = TRUE);
    void SyncSpinWithTargetGrid();
    // Parses entries 0 to `row` of DifferenceEntries into the current entry;
    // FALSE when that entry names no verse (or there is no such row).
    BOOL SelectDifferenceEntry(int row);
    // The raw text of entry `row` (without its comma); empty when none.
    CString GetDifferenceEntryText(int row);
    // The new text of row `row` becomes the saved text of the current entry's
    // audience; its residue line is emptied; the saved row shows it. FALSE
    // when nothing was stored.
    BOOL ReplaceSavedTextOfRow(int row);
    // The current entry's saved text of its audience becomes `text` and its
    // residue line is emptied, both or neither; FALSE (said) on failure.
    BOOL StoreSavedTextWithoutResidue(const CString& text);
    // The steps after the entry is selected of "Remove this Reference".
    void RemoveSelectedReference(int row);
    // Removes the entries of the shown list whose saved line (or residue
    // line) of the entry's own audience is empty (or not empty).
    void RemoveEntriesBySavedLine(BOOL residue);
    // Fills the rows of the shown list from `entries` (residue: the residue
    // list's texts); the common part of the two loading commands.
    void LoadDifferenceRows(CString entries, BOOL residue);
    // Before the rows of a list are filled: grids reset for the entries, the
    // passage arrays emptied (the new texts kept when asked), redraw on.
    void PrepareListRows(BOOL keepNewTexts);
    // Measures row CurrentRow of the grid and shows it (aligned with the
    // other grid when two are shown).
    void ShowMeasuredRow(CDatatbl& grid);
    // Shows the new text of row CurrentRow; then parses the next entry of
    // `rest` into the current entry and moves to the next row, FALSE at the
    // end of the list or of the rows.
    BOOL ShowRowAndTakeNext(CString& rest);
    // The shown grids scrolled back to their first row.
    void ScrollListToTop();
    // diffs: add further members of this section here.

    // ==== diffs: context menus and verse commands (TranslationView_VerseCommands.cpp) ====
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnAddAllToProblemTexts();
    afx_msg void OnClearProblemTexts();
    afx_msg void OnReplaceProblemTexts();
    afx_msg void OnAddToProblemTexts();
    afx_msg void OnEraseSavedText();
    afx_msg void OnRegenerateVerse();
    afx_msg void OnShowInDevelopmentView();
    afx_msg void OnAppendVerseToTextFile();
    afx_msg void OnEditSavedText();
    afx_msg void OnAppendSavedTextToTextFile();
    afx_msg void OnShowWordDocumentTranslation();
    afx_msg void OnMarkAsResidue();
    afx_msg void OnClearResidueMark();
    afx_msg void OnAddComment();
    afx_msg void OnClearComment();
    afx_msg void OnEditNewText();
    void OnDblClickGrid1246(short button, long row, long column, long value, long* cancel);
    void OnCellEditedGrid1246(short button, long row, long column, long value, long* cancel);
    void OnKeyDownGrid1246(short* keyCode, short shift);
    // The main frame's switch to the Lexicon and Grammar Development view
    // (the application sets it); unset, the command is greyed and does nothing.
    static inline std::function<void(CTranslationView&)> ShowDevelopmentView;
    // One passage of one verse (the current entry) appended to a passage list.
    void AppendProblemTextPassage(CString& list);
    // The record of a row text and comment as the append commands write it.
    static CString FormatVerseRecord(const CString& rowText, const CString& comment);
    // Asks for a file and appends the record (UTF-16LE, no byte-order mark),
    // an empty line before it when the file exists; FALSE when nothing was written.
    BOOL AppendRecordToTextFile(const CString& record);
    // The commands 32984 and 32985: the row and the array they take.
    void AppendRowToTextFile(BOOL savedText);
    // Shows SavedTargetText in the saved row of `row` and measures both rows
    // again after the verse's saved text changed.
    void RefreshEditedRow(int row);
    // The saved row text of the current entry: its reference (book name
    // translated or not, audience name) + "~" + the saved line of the entry's
    // audience, or of the document's current audience.
    CString SavedRowText(BOOL translatedBookName, BOOL entryAudienceLine);
    // verbs: add further members of this section here.

    // ==== scan: scanning for unlinked concepts (TranslationView_Scan.cpp) ====
    afx_msg void OnScanForUnlinkedConcepts();
    void ScanPassageForUnlinkedConcepts();
    // What ScanVerseForUnlinkedConcepts gives besides the position of the
    // token it just handled (0 is a position too, so the end of the verse
    // has its own value).
    static constexpr int ScanEndOfVerse = -3;
    static constexpr int ScanStopped = -1;
    static constexpr int ScanReloadVerse = -2;
    int ScanVerseForUnlinkedConcepts(int wordCount, int start);
    // FALSE (after saying so) when the issues file cannot be written.
    BOOL WriteIssueLine(CString text, BOOL startFile);
    int FindGenericGenitiveHead(int position, int wordCount);
    int FindSourceConceptRow(int category, CString dialogKey);
    void CheckThetaGridRule(int position, int category);
    CString GetThetaGridRuleRecord(int category, int conceptRow);
    // The word category (1-8) of a token's label; 0 for anything else.
    int ScanCategoryOfLabel(const CString& label);
    // The converter's file name in the program folder.
    static CString ConverterFileName();
    // Set when the issues file could not be written: the export stops.
    BOOL IssuesFileFailed = FALSE;
    // The windows the scan opens go through the opener table; one that is
    // not there is said once per scan, and the scan goes on as after "Skip".
    // The mappings window (In.category, In.text the concept's key) and the
    // Thing-Thing relationships window (mode 1, In.token the head noun's row,
    // the verse) end with IDOK, IDCANCEL or ScanSkipWord ("Skip this Word").
    static constexpr int ScanSkipWord = 3;
    BOOL ScanDialogMissingShown = FALSE;
    // Says once per scan that a dialog the scan needs is not available.
    void ReportScanDialogMissing(const CString& dialogName);
    // scan: add further members of this section here.

    // ==== scan: problem references, grammar issues, notes (TranslationView_ProblemTexts.cpp) ====
    afx_msg void OnAnalysisNotes();
    afx_msg void OnTranslationNotes();
    afx_msg void OnCopyToGrammarIssue();
    afx_msg void OnExportImport();
    afx_msg void OnGrammarIssues();
    static CString GetShortCategoryPrefix(int category);
    // The width to which a category's feature letters are cut (0: not cut).
    static int GetShortCategoryWidth(int category);
    // Step 1 of the grammar-issue commands: FALSE when the person cancelled
    // the name of the first grammar issue.
    BOOL EnsureGrammarIssue();
    // The notes commands: a reference, then the notes dialog of that kind.
    void OpenNotes(int kind, int flag);
    // The Problem Texts list built from the text of a problem references
    // file; FALSE (with `badItem` the first item that is not a reference) when
    // the text holds anything else.
    static BOOL BuildProblemTextsFromReferences(
        const CString& text, CString& list, CString& badItem, BOOL* badAudience = nullptr);
    // problems: add further members of this section here.

protected:
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
