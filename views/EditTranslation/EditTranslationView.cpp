/*
 * Shows one chapter of a passage range in up to ten grids, a target and a Computer's English grid
 * for each of five audiences, with one row per verse. OnInitialUpdate takes the document, makes
 * the fonts, lays out the grids and starts the display. A reload then runs ClearGrids, which
 * counts and empties the rows, and LoadChapter, which fetches the texts and sets the row heights.
 * The row texts are kept in the document's verse arrays under their row number, and the grids call
 * back into this view to draw their cells.
 */
#include "views/EditTranslation/EditTranslationView.h"

#include <algorithm>
#include <functional>

#include "docshared/MultipleTextsDlg.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"
#include "views/EditTranslation/EditTranslationIds.h"
#include "views/EditTranslation/EditTranslationPassages.h"
#include "views/GenerateText/CommentPopup.h"
#include "views/GenerateText/TextViewFonts.h"

IMPLEMENT_DYNCREATE(CEditTranslationView, CFormView)

BEGIN_MESSAGE_MAP(CEditTranslationView, CFormView)
    ON_WM_PAINT()
    ON_MESSAGE(WM_HELPHITTEST, &CEditTranslationView::OnHelpHitTest)
    ON_BN_CLICKED(IDC_ET_TEXT, &CEditTranslationView::OnSelectText)
    ON_BN_CLICKED(IDC_ET_MULTIPLE_TEXTS, &CEditTranslationView::OnMultipleTexts)
    ON_BN_CLICKED(IDC_ET_NEXT_CHAPTER, &CEditTranslationView::OnNextChapter)
    ON_BN_CLICKED(IDC_ET_PREVIOUS_CHAPTER, &CEditTranslationView::OnPreviousChapter)
    ON_BN_CLICKED(IDC_ET_SETUP, &CEditTranslationView::OnSetup)
    ON_BN_CLICKED(IDC_ET_EXPORT_TEXT, &CEditTranslationView::OnExportText)
    ON_BN_CLICKED(IDC_ET_PRINT_TEXT, &CEditTranslationView::OnPrintText)
    ON_BN_CLICKED(IDC_ET_SEARCH_TARGET, &CEditTranslationView::OnSearchTargetText)
    ON_BN_CLICKED(IDC_ET_SEARCH_ENGLISH, &CEditTranslationView::OnSearchEnglishText)
    ON_BN_CLICKED(IDC_ET_FIND_REPLACE, &CEditTranslationView::OnFindReplace)
    ON_BN_CLICKED(IDC_ET_ANNOTATED, &CEditTranslationView::OnDisplayAnnotatedTargetText)
    ON_BN_CLICKED(IDC_ET_COMPARE_WORD, &CEditTranslationView::OnCompareSavedTextWithWordDocument)
    ON_MESSAGE(CMultipleTextsDlg::WM_PASSAGES_CLOSED, &CEditTranslationView::OnMultipleTextsDlgClosed)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_ET_EDIT_SAVED_TEXT, &CEditTranslationView::OnEditSavedText)
    ON_COMMAND(ID_ET_COPY_TO_GRAMMAR_ISSUE, &CEditTranslationView::OnCopySentencesToGrammarIssue)
    ON_COMMAND(ID_ET_SHOW_IN_DEVELOPMENT_VIEW, &CEditTranslationView::OnDisplayVerseInDevelopmentView)
    ON_COMMAND(ID_ET_REGENERATE_VERSE, &CEditTranslationView::OnRegenerateVerse)
    ON_COMMAND(ID_ET_ADD_TO_PROBLEM_TEXTS, &CEditTranslationView::OnAddReferenceToProblemTexts)
    ON_COMMAND(ID_ET_WORD_TRANSLATION, &CEditTranslationView::OnDisplayWordDocumentTranslation)
    ON_COMMAND(ID_ET_ADD_COMMENT, &CEditTranslationView::OnAddVerseComment)
    ON_COMMAND(ID_ET_CLEAR_COMMENT, &CEditTranslationView::OnClearVerseComment)
    ON_BN_CLICKED(IDC_ET_GRAMMAR_ISSUES, &CEditTranslationView::OnGrammarIssues)
    ON_BN_CLICKED(IDC_ET_SEARCH_STRUCTURES, &CEditTranslationView::OnSearchStructures)
    ON_BN_CLICKED(IDC_ET_EDIT_GRAMMAR, &CEditTranslationView::OnEditGrammar)
    ON_BN_CLICKED(IDC_ET_TRANSLATION_NOTES, &CEditTranslationView::OnTranslationNotes)
    ON_BN_CLICKED(IDC_ET_ANALYSIS_NOTES, &CEditTranslationView::OnAnalysisNotes)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CEditTranslationView, CFormView)
    ON_EVENT(CEditTranslationView, 2046, 54, OnDrawCellTarget1Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2047, 54, OnDrawCellTarget2Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 1250, 54, OnDrawCellTarget3Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 1301, 54, OnDrawCellTarget4Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 1302, 54, OnDrawCellTarget5Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2053, 54, OnDrawCellEnglish1Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2054, 54, OnDrawCellEnglish2Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2055, 54, OnDrawCellEnglish3Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2056, 54, OnDrawCellEnglish4Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2057, 54, OnDrawCellEnglish5Grid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2046, 53, OnCellMouseDownTarget1Grid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2047, 53, OnCellMouseDownTarget2Grid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 1250, 53, OnCellMouseDownTarget3Grid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 1301, 53, OnCellMouseDownTarget4Grid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 1302, 53, OnCellMouseDownTarget5Grid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditTranslationView, 2046, -606, OnMouseMoveTarget1Grid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {
// The help id of the form (HID_BASE_RESOURCE + 197) and this screen's topic.
constexpr LRESULT kEditTranslationHelpId = 0x20000 + 197;
constexpr int kEditTranslationTopic = 330;
// The width of a grid's vertical scroll bar.
constexpr int kGridScrollBarWidth = 20;

// Empties entries 0-999 of a passage array.
void EmptyPassageArray(CStringArray& array)
{
    // The smaller of the two limits, so a shorter array is not written past its end. The entries
    // are blanked and not removed: the array keeps its size, which StoreEntry depends on.
    const int count = std::min<int>(static_cast<int>(array.GetSize()), CQM1Doc::MaxPassageVerses);
    for (int i = 0; i < count; ++i)
        array.SetAt(i, CString());
}

// Stores a row's text under its row number. The array is not grown: a row beyond its size or
// beyond MaxPassageVerses is dropped without notice.
void StoreEntry(CStringArray& array, int row, const CString& text)
{
    if (row >= 0 && row < array.GetSize() && row < CQM1Doc::MaxPassageVerses)
        array.SetAt(row, text);
}
}  // namespace

CEditTranslationView::CEditTranslationView()
    : CFormView(IDD_EDIT_TRANSLATION_FORM),
      m_pMultipleTextsDlg(std::make_unique<CMultipleTextsDlg>(this))
{
}

CEditTranslationView::~CEditTranslationView()
{
    // The verse texts belong to the document and outlive the view, so they are emptied here.
    // Without a document there is nothing to undo.
    if (m_pDoc) {
        for (CStringArray* array : {&m_pDoc->TranslationVerses, &m_pDoc->TranslationSourceVerses,
                 &m_pDoc->TranslationKJVVerses, &m_pDoc->TranslationEnglishVerses})
            EmptyPassageArray(*array);
        // Another view may have registered itself in the meantime; its entry must stay.
        if (m_pDoc->CurrentView == this)
            m_pDoc->CurrentView = nullptr;
    }
    // The window has to go while the dialog object still exists; the object itself is deleted with
    // its unique_ptr after this body.
    if (m_pMultipleTextsDlg && m_pMultipleTextsDlg->GetSafeHwnd())
        m_pMultipleTextsDlg->DestroyWindow();
}

void CEditTranslationView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ET_CAPTION, m_strCaption);
    // The length check applies to the control exchanged last, so it must directly follow the
    // caption's DDX_Text.
    DDV_MaxChars(pDX, m_strCaption, 100);
    for (int n = 0; n < 5; ++n) {
        // The first exchange attaches these members to the form's controls; before it the grids
        // have no window to work on.
        DDX_Control(pDX, IDC_ET_TARGET_GRID[n], m_gridTarget[n]);
        DDX_Control(pDX, IDC_ET_ENGLISH_GRID[n], m_gridEnglish[n]);
    }
    DDX_Control(pDX, IDC_ET_SPIN, m_spin);
    DDX_Check(pDX, IDC_ET_MULTIPLE_TEXTS, m_bMultipleTexts);
    DDX_Check(pDX, IDC_ET_ANNOTATED, m_bAnnotated);
    DDX_Check(pDX, IDC_ET_COMPARE_WORD, m_bCompareWithWord);
}

CVerseRange CEditTranslationView::Range() const
{
    // The values are matched by position to the fields of CVerseRange: start book, chapter, verse,
    // then the end.
    return {m_nStartBook, m_nStartChapter, m_nStartVerse, m_nEndBook, m_nEndChapter, m_nEndVerse};
}

// Changes the range and leaves the chapter shown as it is, which may then lie outside the new
// range until GoToRangeStart or a chapter step moves it.
void CEditTranslationView::SetRange(const CVerseRange& r)
{
    m_nStartBook = r.StartBook;
    m_nStartChapter = r.StartChapter;
    m_nStartVerse = r.StartVerse;
    m_nEndBook = r.EndBook;
    m_nEndChapter = r.EndChapter;
    m_nEndVerse = r.EndVerse;
}

// Moves the place only; the grids keep their old rows until ClearGrids and LoadChapter run.
void CEditTranslationView::GoToRangeStart()
{
    m_nBook = m_nStartBook;
    m_nChapter = m_nStartChapter;
    m_nVerse = m_nStartVerse;
}

// The reverse of EditTranslationLayout::RowOfVerse for the chapter shown: with start verse 5 in
// the range's first chapter, row 2 is verse 7; in a later chapter row 2 is verse 3. The two must
// be changed together.
int CEditTranslationView::VerseOfRow(int row) const
{
    if (m_nBook == m_nStartBook && m_nChapter == m_nStartChapter && m_nStartVerse > 1)
        return row + m_nStartVerse;
    return row + 1;
}

void CEditTranslationView::OnInitialUpdate()
{
    // The base class runs the first data exchange, which attaches the grid members, so this must
    // come before any use of the grids.
    CFormView::OnInitialUpdate();
    m_pDoc = dynamic_cast<CQM1Doc*>(GetDocument());
    // With a document of another type the view stays without one and sets up nothing more.
    if (!m_pDoc)
        return;
    m_pDoc->CurrentView = this;
    m_pDoc->CurrentViewId = 19;
    m_pDoc->CurrentHelpTopic = kEditTranslationTopic;
    m_nSourceTextType = m_pDoc->CurrentSourceTextType;
    m_bRightToLeft = m_pDoc->RightToLeft;
    m_pDoc->ShowWaitCursor();

    // The fonts are made for the device context of a grid, as that is where the text is drawn; the
    // context is given back right after.
    CDC* dc = m_gridTarget[0].GetDC();
    m_bCCFont = m_pDoc->CCTableForScript != 0;
    Fonts().Create(*m_pDoc, dc, m_bCCFont, 12, m_nSourceTextType);
    m_gridTarget[0].ReleaseDC(dc);

    m_crTargetBackground = m_pDoc->GetTargetTableBackgroundColor(CString());
    for (int n = 0; n < 5; ++n) {
        // Target grids: prop 2 on, prop 3 0; English grids: prop 2 off, prop 3 5.
        for (const bool target : {true, false}) {
            CDatatbl& grid = target ? m_gridTarget[n] : m_gridEnglish[n];
            CDatatblCurrentCell cell = grid.GetCurrentCell();
            cell.SetProp2(target ? 1 : 0);
            cell.SetColor(RGB(255, 255, 255));
            cell.SetProp3(target ? 0 : 5);
            grid.SetBackColor(static_cast<long>(target ? m_crTargetBackground : RGB(255, 255, 255)));
        }
    }

    // The layout comes before the first chapter: clearing and loading act on shown grids only, and
    // it is the setup that decides which are shown.
    ApplySetup(m_pDoc->GetTranslationSetup());
    UpdateData(FALSE);

    m_bAnnotated = m_pDoc->GetFlagProperty(4) != 0;
    m_bCompareWithWord = m_pDoc->GetFlagProperty(5) != 0;
    m_nCurrentPassage = 0;
    // A translation text number above 0 opens the view in multiple-texts mode, starting at passage
    // 0. The mode is set before ShowModeStart is called.
    m_bMultipleTexts = m_pDoc->GetTranslationText() > 0;
    m_strCaption = ShowModeStart();
    // Brings the caption and the three check boxes, set since the last exchange, onto the form.
    UpdateData(FALSE);

    CreateCommentPopup(m_editText, this);
    m_bEditorShown = FALSE;
    m_pDoc->ShowArrowCursor();
}

CTextViewFonts CEditTranslationView::Fonts()
{
    // Filled by position, so the order of these fonts has to follow that of CTextViewFonts.
    return {m_fontTarget, m_fontCCTarget, m_fontArial, m_fontArialUnderline, m_fontKJV, m_fontTargetItalic,
            m_fontSource};
}

void CEditTranslationView::DeleteFonts()
{
    Fonts().DeleteAll();
    // The comment pop-up goes with its fonts; the initial update makes it anew.
    if (m_editText.GetSafeHwnd())
        m_editText.DestroyWindow();
    m_bEditorShown = FALSE;
}

// Reloads the chapter at once instead of waiting for a paint. The flag is lowered at the end, or
// the next OnPaint would load the chapter a second time.
void CEditTranslationView::RefreshText()
{
    m_bReload = TRUE;
    ClearGrids();
    LoadChapter();
    m_bReload = FALSE;
}

void CEditTranslationView::OnPaint()
{
    // The base class validates the window first; the reload then draws on top of what it painted.
    CFormView::OnPaint();
    if (m_bReload) {
        // Lowered before loading, so that a paint set off by the loading itself does not start
        // another load.
        m_bReload = FALSE;
        // While this is set, RedrawGrids does not ask the grids for an immediate repaint.
        m_bInPaint = TRUE;
        ClearGrids();
        LoadChapter();
        m_bInPaint = FALSE;
    }
}

LRESULT CEditTranslationView::OnHelpHitTest(WPARAM, LPARAM) { return kEditTranslationHelpId; }

// ---- Layout -------------------------------------------------------------------

void CEditTranslationView::ApplySetup(CString setup)
{
    // Hides and shrinks the ten grids, takes the setup string into the members, then places the
    // grids it shows. No text is loaded here, so a chapter already on display must be reloaded
    // afterwards, as OnSetup does.
    int W = 0, H = 0;
    m_pDoc->GetMonitorSize(W, H);
    for (int n = 0; n < 5; ++n) {
        for (CDatatbl* grid : {&m_gridTarget[n], &m_gridEnglish[n]}) {
            // Drawing is off while the grids move. It is turned on again below for shown grids
            // only; the others stay at one pixel with drawing off.
            grid->SetAutoRedraw(FALSE);
            grid->MoveWindow(1, 1, 1, 1);
        }
        if (CWnd* label = GetDlgItem(IDC_ET_ENGLISH_LABEL[n])) {
            label->ShowWindow(SW_HIDE);
            label->SetWindowText(u"Computer's English - " + m_pDoc->GetAudienceName(n + 1, u"English"));
        }
        if (CWnd* label = GetDlgItem(IDC_ET_TARGET_LABEL[n])) {
            label->ShowWindow(SW_HIDE);
            label->SetWindowText(m_pDoc->CurrentProjectName() + u" - " + m_pDoc->GetAudienceName(n + 1, CString()));
        }
    }

    const CEditTranslationSetup s = CEditTranslationSetup::Read(setup, m_pDoc->GetTargetTextWideScreen());
    m_bShowEnglish = s.ShowEnglish;
    m_bWideScreen = s.WideScreen;
    for (int n = 0; n < 5; ++n)
        m_bShowAudience[n] = s.ShowAudience[n];
    // This is 1 even if no audience is shown; the placing loop below looks at the flags and then
    // places nothing.
    m_nAudienceCount = s.AudienceCount;

    // Counts shown audiences only, so that hidden ones leave no gap: with audiences 2 and 4 shown,
    // audience 4 takes position 2, with its target grid in slot 4 and its English grid in slot 9.
    int position = 1;
    for (int n = 0; n < 5; ++n) {
        if (!m_bShowAudience[n])
            continue;
        PlaceGrid(n + 1, position, m_nAudienceCount);
        if (m_bShowEnglish)
            PlaceGrid(n + 6, position, m_nAudienceCount);
        ++position;
    }

    const int englishHeight = m_pDoc->GetSourceTableRowHeight(m_nSourceTextType);
    const int targetHeight = m_pDoc->GetTargetTableRowHeight(CString());
    ForEachShownGrid([&](CDatatbl& grid, BOOL target) {
        // A provisional number of rows; ClearGrids replaces it with that of the chapter.
        grid.GetRows().SetCount(100);
        grid.GetRows().SetHeight(static_cast<float>(target ? targetHeight : englishHeight));
        grid.GetRows().SetProp19(2, 0);
        grid.SetAutoRedraw(TRUE);
    });
    // Depends on the wide screen, the English grids and the number of audiences, so it has to be
    // worked out anew with each setup.
    m_nTextWidth = EditTranslationLayout::TextWidth(s, CSize(W, H));
    RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CEditTranslationView::PlaceGrid(int slot, int position, int count)
{
    int W = 0, H = 0;
    m_pDoc->GetMonitorSize(W, H);
    // Carries just the three fields that GridRect reads; the audience flags stay unset.
    CEditTranslationSetup s;
    s.ShowEnglish = m_bShowEnglish;
    s.WideScreen = m_bWideScreen;
    s.AudienceCount = count;
    const CRect place = EditTranslationLayout::GridRect(s, slot, position, CSize(W, H));
    // Slots 1-5 and 6-10 both map to indices 0-4: slot 7 gives index 1, the English grid of
    // audience 2.
    const int n = (slot - 1) % 5;
    CDatatbl& grid = slot > 5 ? m_gridEnglish[n] : m_gridTarget[n];
    grid.MoveWindow(place.left, place.top, place.Width(), place.Height(), TRUE);
    // The one column spans the grid, beside its vertical scroll bar.
    grid.GetColumns().GetItem(0).SetWidth(static_cast<float>(std::max(1, place.Width() - kGridScrollBarWidth)));
    if (CWnd* label = GetDlgItem(slot > 5 ? IDC_ET_ENGLISH_LABEL[n] : IDC_ET_TARGET_LABEL[n])) {
        const CRect at = EditTranslationLayout::LabelRect(place);
        label->ShowWindow(SW_SHOW);
        label->MoveWindow(at.left, at.top, at.Width(), at.Height());
    }
}

void CEditTranslationView::OnSetup()
{
    OpenerInputs in;
    in.doc = m_pDoc;
    OpenerResults out;
    // Any result but IDOK leaves the layout and the text as they are.
    if (CWindowOpeners::RunModal(OpenerWindow::EditTranslationSetup, in, out, this) != IDOK)
        return;
    // Clears the grids shown under the old setup while the flags still name them;
    // ReloadLoadedChapter clears again for the new ones.
    ClearGrids();
    ApplySetup(m_pDoc->GetTranslationSetup());
    ReloadLoadedChapter();
}

// ---- Loading ------------------------------------------------------------------

namespace {
// Fills a row's rectangle, widened by 4 pixels up and down, with `colour`.
void EraseRow(CDatatbl& grid, long row, COLORREF colour)
{
    float left = 0, top = 0, right = 0, bottom = 0;
    // A cell that reports no rectangle has no area to fill.
    if (!grid.GetCells().GetItem(row, 0).GetRect(2, &left, &top, &right, &bottom))
        return;
    CDC* dc = grid.GetDC();
    if (!dc)
        return;
    const CRect r(static_cast<int>(left), static_cast<int>(top) - 4, static_cast<int>(right),
                  static_cast<int>(bottom) + 4);
    dc->FillSolidRect(&r, colour);
    grid.ReleaseDC(dc);
}
}  // namespace

void CEditTranslationView::ClearGrids()
{
    // The flag stays down while the rows are being changed and goes up again at the end, as in
    // FillTargetRow and FillEnglishRow.
    m_bGridsReady = FALSE;
    for (CStringArray* array : {&m_pDoc->TranslationVerses, &m_pDoc->TranslationSourceVerses,
             &m_pDoc->TranslationKJVVerses, &m_pDoc->TranslationEnglishVerses})
        EmptyPassageArray(*array);
    // A negative book means that no chapter is chosen; the grids then get no verse rows.
    const int verses = m_nBook < 0 ? 0
                                   : CReferenceUtils::GetVerseCount(m_nBook, m_nChapter, m_nSourceTextType, m_pDoc);
    const int rows = m_nBook < 0 ? 0 : EditTranslationLayout::ChapterRowCount(verses, m_nBook, m_nChapter, Range());
    // LoadChapter fills no more rows than this, so the place and the range must be final before
    // this method is called.
    m_nRowCount = rows;
    ForEachShownGrid([&](CDatatbl& grid, BOOL target) {
        // One row more than there are verses, so a grid keeps a row even when the count is 0.
        grid.GetRows().SetCount(rows + 1);
        grid.GetRows().SetHeight(25.0f);
        grid.GetRows().SetProp19(2, 0);
        for (int r = 0; r < rows; ++r)
            EraseRow(grid, r, target ? m_crTargetBackground : RGB(255, 255, 255));
    });
    m_nTopRow = 0;
    if (m_spin.GetSafeHwnd()) {
        // The upper limit is kept at 1 or more for a chapter without rows. The position is set to
        // the row count while the top row is 0, so the spin starts at its upper end.
        m_spin.SetRange(1, static_cast<short>(std::max(rows, 1)));
        m_spin.SetPos(rows);
    }
    m_bGridsReady = TRUE;
}

// Fetches the chapter from the current place on, row by row, and sets the row heights. It expects
// ClearGrids to have run for the same place and range, since the loop is bounded by the row count
// found there.
void CEditTranslationView::LoadChapter()
{
    m_pDoc->ShowWaitCursor();
    m_bLoading = TRUE;
    for (CStringArray* array : {&m_pDoc->TranslationVerses, &m_pDoc->TranslationSourceVerses,
             &m_pDoc->TranslationKJVVerses, &m_pDoc->TranslationEnglishVerses})
        EmptyPassageArray(*array);
    // Remembers what is on display, so that ReloadLoadedChapter can return to it after the current
    // place has moved.
    m_nLoadedBook = m_nBook;
    m_nLoadedChapter = m_nChapter;
    m_nLoadedVerse = m_nVerse;
    m_nRow = 0;
    if (m_nBook >= 0) {
        const CVerseRange range = Range();
        // Copies, as NextVerse moves them on while the view's own place must stay at the chapter's
        // start.
        int b = m_nBook, c = m_nChapter, v = m_nVerse;
        // The rows the grids were given; a chapter never has more.
        while (m_nRow < m_nRowCount) {
            const CString reference = CReferenceUtils::FormatReference(b, c, v, m_nSourceTextType, m_pDoc, TRUE) + u"~";
            // m_strRowText serves both kinds of grid in turn, so the English row is stored and
            // measured before the target text overwrites it.
            if (m_bShowEnglish) {
                CString text;
                // With the "~" after the reference, as the target rows have it:
                // the label ends there and the audiences' lines follow.
                m_strRowText = m_pDoc->GetVerseText(text, b, c, v, m_nSourceTextType, u"English", TRUE, TRUE);
                StoreEntry(m_pDoc->TranslationEnglishVerses, m_nRow, m_strRowText);
                FillEnglishRow();
            }
            CString saved;
            // The saved text gets the reference and "~" in front, which SplitRowText later takes
            // apart again as label and body.
            m_strRowText = reference + m_pDoc->GetSavedTargetVerse(saved, b, c, v, m_nSourceTextType, FALSE, TRUE);
            StoreEntry(m_pDoc->TranslationVerses, m_nRow, m_strRowText);
            FillTargetRow();
            // The chapter's last row is aligned too, whatever the number of
            // audiences: a last row of different heights side by side would
            // put its grids' rows out of step.
            if (m_bShowEnglish || m_bWideScreen)
                AlignRowHeights();
            // Tested before stepping on, so the range's end verse is still loaded and the verse
            // after it is not.
            if (range.IsEnd(b, c, v))
                break;
            CReferenceUtils::NextVerse(b, c, v, m_nSourceTextType, m_pDoc);
            // Verse 1 after a step means that the next chapter has begun, so the chapter shown is
            // complete.
            if (v == 1)
                break;
            ++m_nRow;
        }
    }
    m_bLoading = FALSE;
    // Runs once the rows are stored and before the redraw, so that what it finds can be drawn
    // along with them.
    CompareChapterWithWord();
    RedrawGrids();
    m_pDoc->ShowArrowCursor();
}

// Takes the row text left in m_strRowText and sets the height of row m_nRow in the shown target
// grids, blanking the old picture of the row. The text itself is not put into the grid.
void CEditTranslationView::FillTargetRow()
{
    m_bGridsReady = FALSE;
    CString reference, body;
    EditTranslationLayout::SplitRowText(m_strRowText, reference, body);
    for (int n = 0; n < 5; ++n) {
        if (!m_bShowAudience[n])
            continue;
        const int height = GetTargetRowHeight(reference, GetNthLine(body, n + 1));
        m_gridTarget[n].GetRows().GetItem(m_nRow).SetHeight(static_cast<float>(height));
        EraseRow(m_gridTarget[n], m_nRow, m_crTargetBackground);
    }
    m_bGridsReady = TRUE;
}

void CEditTranslationView::FillEnglishRow()
{
    m_bGridsReady = FALSE;
    CString reference, body;
    EditTranslationLayout::SplitRowText(m_strRowText, reference, body);
    for (int n = 0; n < 5; ++n) {
        if (!EnglishShown(n))
            continue;
        // Only the part before "~!~" counts for the height. SplitRowText cuts at the first "~",
        // the one after the reference, so this mark is still whole in the body.
        const int height = GetEnglishRowHeight(reference, BeforeFirst(GetNthLine(body, n + 1), u"~!~"));
        m_gridEnglish[n].GetRows().GetItem(m_nRow).SetHeight(static_cast<float>(height));
        EraseRow(m_gridEnglish[n], m_nRow, RGB(255, 255, 255));
    }
    m_bGridsReady = TRUE;
}

// Gives row m_nRow the same height in grids that stand side by side, so that a verse stays level
// across them when they scroll to the same row. The fill methods must have set the row's own
// heights first.
void CEditTranslationView::AlignRowHeights()
{
    // Only the rows of shown grids are read and written: a hidden grid may
    // not have the row at all.
    const auto heightOf = [&](CDatatbl& grid) {
        return static_cast<int>(grid.GetRows().GetItem(m_nRow).GetHeight());
    };
    const auto setHeight = [&](CDatatbl& grid, int height) {
        // The row is written only if the grid has it.
        if (m_nRow < grid.GetRows().GetCount())
            grid.GetRows().GetItem(m_nRow).SetHeight(static_cast<float>(height));
    };
    // Here the audiences stand side by side, with the English grids in a second line below. Each
    // line of grids gets its own height: targets of 40 and 60 both become 60, while English rows
    // of 30 and 45 both become 45.
    if (m_bWideScreen) {
        int tallest = 0;
        for (int n = 0; n < 5; ++n)
            if (TargetShown(n))
                tallest = std::max(tallest, heightOf(m_gridTarget[n]));
        // A second loop, since the tallest row is known only after the first has seen them all.
        for (int n = 0; n < 5; ++n)
            if (TargetShown(n))
                setHeight(m_gridTarget[n], tallest);
        if (m_bShowEnglish) {
            tallest = 0;
            for (int n = 0; n < 5; ++n)
                if (EnglishShown(n))
                    tallest = std::max(tallest, heightOf(m_gridEnglish[n]));
            for (int n = 0; n < 5; ++n)
                if (EnglishShown(n))
                    setHeight(m_gridEnglish[n], tallest);
        }
        return;
    }
    for (int n = 0; n < 5; ++n) {
        if (!EnglishShown(n))
            continue;
        // Here a target grid has its English grid beside it, so heights are matched within one
        // audience: 40 and 55 both become 55, whatever the other audiences need.
        const int tallest = std::max(heightOf(m_gridTarget[n]), heightOf(m_gridEnglish[n]));
        setHeight(m_gridTarget[n], tallest);
        setHeight(m_gridEnglish[n], tallest);
    }
}

// Asks the shown grids to repaint, at once in the normal case but not during OnPaint, where
// m_bInPaint turns the argument to FALSE.
void CEditTranslationView::RedrawGrids()
{
    // The cells are drawn by this view: a changed comment, text or
    // highlight shows only when the grids draw them anew.
    const BOOL now = !m_bInPaint;
    ForEachShownGrid([now](CDatatbl& grid, BOOL) { grid.Repaint(now); });
}

// Returns to the chapter loaded last and loads it again. The place is restored first because
// ClearGrids counts the rows from it.
void CEditTranslationView::ReloadLoadedChapter()
{
    m_nBook = m_nLoadedBook;
    m_nChapter = m_nLoadedChapter;
    m_nVerse = m_nLoadedVerse;
    ClearGrids();
    LoadChapter();
}

// Brings the shown grids to the same first row and notes it in m_nTopRow. The row is not checked
// here, so the caller has to pass one that exists.
void CEditTranslationView::ScrollGridsTo(int row)
{
    m_nTopRow = row;
    ForEachShownGrid([row](CDatatbl& grid, BOOL) { grid.GetRows().SetProp19(2, row); });
}

// Calls act audience by audience, the target grid first and then the English one; the second
// argument is TRUE for a target grid. Hidden grids are passed over, so a change made this way does
// not reach them.
void CEditTranslationView::ForEachShownGrid(const std::function<void(CDatatbl&, BOOL)>& act)
{
    for (int n = 0; n < 5; ++n) {
        if (TargetShown(n))
            act(m_gridTarget[n], TRUE);
        if (EnglishShown(n))
            act(m_gridEnglish[n], FALSE);
    }
}
