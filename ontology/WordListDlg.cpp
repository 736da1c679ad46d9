// The Word List dialog: set-up, layout, closing and the rule's comment.
#include "ontology/WordListDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/Utilities.h"
#include "docx/lookup/DocxVerseLookup.h"
#include "shared/FontRuns.h"
#include "shared/GridWheel.h"
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

using OntologyLook::TargetTypingBack;
// COLORREF holds its bytes as blue, green, red from high to low, so 0xE0FEFE is red FE, green FE
// and blue E0, a pale yellow.
constexpr COLORREF HoverBack = 0xE0FEFE;
// Caps the monitor width before the margins come off: a 1920 pixel monitor counts as 1400, which
// gives a dialog 1370 wide and a grid 1330 wide.
constexpr int WidestDialog = 1400;
constexpr int DialogHeight = 530;

// The controls that only mode 2 uses.
constexpr int ConceptOnlyControls[] = {CWordListDlg::IDC_TARGET_HINT, CWordListDlg::IDC_COMMENT_LABEL,
    CWordListDlg::IDC_CLEAR_RULE, IDOK, CWordListDlg::IDC_UPDATE_OCCURRENCES,
    CWordListDlg::IDC_ADD_ALL_TO_PROBLEM_TEXTS, CWordListDlg::IDC_ADD_SELECTED_TO_PROBLEM_TEXTS,
    CWordListDlg::IDC_CLEAR_SELECTED, CWordListDlg::IDC_EDIT_OCCURRENCES, CWordListDlg::IDC_EDIT_RULE};

using OntologyLook::Arial9;

}  // namespace

BEGIN_MESSAGE_MAP(CWordListDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
    ON_EN_CHANGE(IDC_COMMENT, &CWordListDlg::OnCommentChange)
    ON_EN_KILLFOCUS(IDC_COMMENT, &CWordListDlg::OnCommentKillFocus)
    ON_NOTIFY(EN_MSGFILTER, IDC_COMMENT, &CWordListDlg::OnCommentMsgFilter)
    ON_COMMAND(ID_INSERT_WORD_DOCUMENT_COMMENT, &CWordListDlg::OnInsertWordDocumentComment)
    ON_COMMAND(ID_INSERT_CURRENT_REFERENCE, &CWordListDlg::OnInsertCurrentReference)
    ON_BN_CLICKED(IDC_CLEAR_RULE, &CWordListDlg::OnClearRule)
    ON_BN_CLICKED(IDC_ADD_ALL_TO_PROBLEM_TEXTS, &CWordListDlg::OnAddAllToProblemTexts)
    ON_BN_CLICKED(IDC_ADD_SELECTED_TO_PROBLEM_TEXTS, &CWordListDlg::OnAddSelectedToProblemTexts)
    ON_BN_CLICKED(IDC_CLEAR_SELECTED, &CWordListDlg::OnClearSelected)
    ON_BN_CLICKED(IDC_UPDATE_OCCURRENCES, &CWordListDlg::OnUpdateOccurrences)
    ON_BN_CLICKED(IDC_EDIT_OCCURRENCES, &CWordListDlg::OnEditOccurrences)
    ON_BN_CLICKED(IDC_EDIT_RULE, &CWordListDlg::OnEditRule)
    ON_BN_CLICKED(IDC_REGENERATE, &CWordListDlg::OnRegenerate)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CWordListDlg, CDialog)
    ON_EVENT(CWordListDlg, IDC_GRID, -606, OnMouseMoveGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CWordListDlg, IDC_GRID, 50, OnClickGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 53, OnCellMouseDown, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 54, OnDrawCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 41, OnScrollTop, VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 42, OnScrollUp, VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 43, OnScrollDown, VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 44, OnScrollThumb, VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 45, OnScrollRefresh, VTS_PI4)
    ON_EVENT(CWordListDlg, IDC_GRID, 46, OnScrollEnd, VTS_PI4)
END_EVENTSINK_MAP()

CWordListDlg::CWordListDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// Only makes the object; the window comes with Create(). Setting Owner is what makes CloseWith
// post a message instead of ending a modal loop.
std::unique_ptr<CWordListDlg> CWordListDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CWordListDlg>();
    dialog->Owner = owner;
    return dialog;
}

CWordListDlg::~CWordListDlg() = default;

BOOL CWordListDlg::Create()
{
    // OnInitDialog runs inside this call, so Document, Category, Mode and OccurrenceText must be
    // set before it. With no parent window, the owner hears of the closing only through the posted
    // message.
    return CDialog::Create(IDD, nullptr);
}

CDataGrid* CWordListDlg::G() const
{
    return Grid.GetGrid();
}

void CWordListDlg::DoDataExchange(CDataExchange* pDX)
{
    // Binds the two members to their controls. Until this has run from the base OnInitDialog,
    // neither Grid nor CommentEdit has a window to work on.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, Grid);
    DDX_Control(pDX, IDC_COMMENT, CommentEdit);
}

BOOL CWordListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SourceTextType = Document ? Document->CurrentSourceTextType : 0;
    TypingInTargetFont = FALSE;
    // The stored font runs are not put on here: the first paint does it, or GetCommentFontRuns if
    // the comment is read sooner.
    CommentFontsPending = TRUE;
    SelectionAnchorRow = -1;

    int width = 1024, height = 768;
    if (Document)
        Document->GetMonitorSize(width, height);
    width = std::min(width, WidestDialog);
    // CenterWindow replaces the position given here, so only the size lasts: on a monitor 1024
    // wide the dialog becomes 994 by 530.
    MoveWindow(20, height - DialogHeight, width - 30, DialogHeight);
    CenterWindow();

    SelectedRows.Empty();
    CollocationRules.Empty();
    RulesChanged = FALSE;
    // The development view shows one concept after another in one instance:
    // what the last concept left (its default word above all, which a
    // concept without mappings does not replace) would decide this one's
    // rows and picks.
    ConceptIndex = -1;
    ConceptLabel.Empty();
    DefaultTargetEquivalent.Empty();
    DefaultTargetEntryID.Empty();
    Comment.Empty();
    CommentFonts.Empty();
    m_categories.Empty();
    HoverTextShown = FALSE;
    m_hoverCell = CRect(0, 0, 0, 0);
    m_hoverRow = -1;
    // The font is made once and kept when the same instance is set up again. CreatePointFont
    // counts in tenths of a point, hence the factor 10: a size of 12 is passed as 120. The grid's
    // device context serves to convert points to pixels.
    if (!TargetFont.GetSafeHandle() && Document) {
        CDC* dc = Grid.GetDC();
        if (!TargetFont.CreatePointFont(Document->GetTargetFontSize(FALSE, CString()) * 10,
                Document->GetTargetFontName(FALSE, CString()), dc))
            AfxMessageBox(u"Unable to create target font.");
        Grid.ReleaseDC(dc);
    }
    CDataGrid* grid = G();
    const int targetRowHeight = Document ? Document->GetTargetTableRowHeight(CString()) : 0;
    if (Mode == 1 && grid && Document) {
        // A row of mode 1 shows a source word in column 0 and a target word that OnDrawCell paints
        // in column 3, so the taller of the two heights is used, or one of them would be cut.
        grid->SetAllRowHeights(static_cast<float>(
            std::max(Document->GetSourceTableRowHeight(SourceTextType), targetRowHeight)));
        if (auto font = Document->CreateSourceOleFont(SourceTextType))
            grid->SetColumnFont(0, font->Font());
        grid->SetColumnFont(1, Arial9);
        grid->SetColumnFont(2, Arial9);
        if (CWnd* hint = GetDlgItem(IDC_HINT)) {
            if (Category == 2) {
                hint->MoveWindow(400, 460, 400, 18);
                hint->SetWindowText(u"Click on a Source Stem to see an exhaustive list of its occurrences.");
                hint->ShowWindow(SW_SHOW);
            } else {
                hint->ShowWindow(SW_HIDE);
            }
        }
    } else if (Mode == 2) {
        GetDlgItem(IDC_REGENERATE)->ShowWindow(SW_SHOW);
        if (Category == 6 || Category == 8) {
            GetDlgItem(IDC_TARGET_HINT)->ShowWindow(SW_HIDE);
            GetDlgItem(IDC_CLEAR_RULE)->ShowWindow(SW_HIDE);
        } else {
            SetWindowText(u"Collocation Correction Rule");
        }
        // Must come before the rule is read: ConceptIndex was reset to -1 above, and the rule is
        // fetched only if this call has found the concept.
        SetUpConceptColumns();
        if (Document && ConceptIndex >= 0)
            Document->GetCollocationCorrectionRule(Category, Document->ToVisibleConceptIndex(Category, ConceptIndex),
                CollocationRules, Comment, CommentFonts);
        if (Document)
            Document->CurrentHelpTopic = HelpTopic;
    } else if (Mode == 3 && grid && Document) {
        grid->SetAllRowHeights(static_cast<float>(targetRowHeight));
        if (auto font = Document->CreateTargetOleFont())
            grid->SetColumnFont(0, font->Font());
        grid->SetColumnHeading(0, u"Target Word");
        grid->SetColumnFont(1, Arial9);
        grid->SetColumnHeading(1, u"Row");
        grid->SetColumnProp(1, 7, 10);
        grid->SetColumnFont(2, Arial9);
        grid->SetColumnWidth(2, 1.0f);
        grid->SetColumnHeading(2, CString());
        grid->SetColumnFont(3, Arial9);
        grid->SetColumnHeading(3, u"Gloss");
        grid->SetColumnWidth(3, static_cast<float>(width - 360));
    }
    // OK is among the controls hidden here, since the lists of modes 1 and 3 have no rule to
    // store.
    if (Mode != 2) {
        for (int id : ConceptOnlyControls)
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        // Mode 1 has already shown or hidden the hint by Category, so only mode 3 still has to
        // hide it.
        if (Mode == 3)
            GetDlgItem(IDC_HINT)->ShowWindow(SW_HIDE);
    }
    // Needs the final ConceptIndex, because the buttons that work on a concept stay disabled while
    // it is -1. In mode 2 it also decides whether the hint shows.
    EnableOpenerCommands();

    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    CommentEdit.SetDefaultCharFormat(format);
    // A rich edit control sends EN_CHANGE and EN_MSGFILTER only when its event mask asks for them.
    // Without these bits OnCommentChange would not restore the leading blanks, and neither the Alt
    // key nor the right click would reach OnCommentMsgFilter.
    CommentEdit.SetEventMask(CommentEdit.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS | ENM_MOUSEEVENTS);
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    UnicodeFontType = Document ? Document->SortingUnicodeFontType : 0;

    // The comment in the box begins with two blanks, which OnCommentChange maintains. An empty
    // comment becomes just the two blanks, "note" becomes "  note", and a text that already has
    // them is left alone.
    if (Comment.Left(2) != u"  ")
        Comment = u"  " + Comment;
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    HideCommentLead();

    if (Mode == 1 || Mode == 3) {
        // The box is shrunk to one pixel rather than left out, as the code below and the handlers
        // still address it. The grid then reaches from 15 to 450, just above the hint that mode 1
        // may show at 460.
        CommentEdit.MoveWindow(1, 1, 1, 1);
        Grid.MoveWindow(11, 15, width - 70, 435);
    } else {
        // The three parts are stacked without overlap: the grid ends at 30 + 330 = 360, the hint
        // runs from 365 to 380, and the comment takes 380 to 450. A change to one height has to be
        // carried into the others.
        Grid.MoveWindow(11, 30, width - 70, 330);
        // Wider than the hint needs: the same label says why an empty list
        // has no rows, in a longer sentence.
        GetDlgItem(IDC_HINT)->MoveWindow(200, 365, std::max(300, width - 300), 15);
        CommentEdit.MoveWindow(11, 380, width - 70, 70);
    }
    // The frame is part of the window as it is made: the popup needs its edge.
    HoverText.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    HoverText.ModifyStyleEx(0, WS_EX_TOPMOST);
    CHARFORMAT2 plain;
    FontRuns::FaceFormat(plain, u"Arial");
    HoverText.SetDefaultCharFormat(plain);
    HoverText.SetBackgroundColor(FALSE, HoverBack);
    // Comes last because the rows depend on the columns, the fonts and the rule prepared above.
    FillOccurrenceGrid();
    Grid.SetFocus();
    // FALSE tells the dialog manager that the focus has been set here; TRUE would move it to the
    // first control in the tab order.
    return FALSE;
}

void CWordListDlg::CloseWith(int answer)
{
    // EndDialog does not destroy a window made with Create, so a modeless dialog leaves that to
    // its owner. The message is posted, not sent, so that this handler has returned before the
    // owner destroys the dialog.
    if (Owner)
        Owner->PostMessage(WM_WORD_LIST_CLOSED, answer == IDOK ? 1 : 2, 0);
    else
        EndDialog(answer);
}

BOOL CWordListDlg::StoreRule()
{
    // A list without its concept has no rule to keep.
    if (!Document || ConceptIndex < 0)
        return TRUE;
    // Rules are filed under the visible index, not under ConceptIndex. Reading and writing must
    // both convert, or the rule would be looked up under another concept's row.
    const int row = Document->ToVisibleConceptIndex(Category, ConceptIndex);
    Document->SetCollocationCorrectionRule(Category, row, CollocationRules, Comment, CommentFonts);
    // The store says nothing when the concept has no mapping row, and cuts a
    // long text: what it kept is read back, so that neither passes as saved.
    CString rule, comment, fonts;
    Document->GetCollocationCorrectionRule(Category, row, rule, comment, fonts);
    if (rule == CollocationRules && comment == Comment && fonts == CommentFonts)
        return TRUE;
    AfxMessageBox(u"The collocation correction rule of " + ConceptLabel + u" could not be stored.");
    return FALSE;
}

void CWordListDlg::OnOK()
{
    CommentEdit.GetText(Comment, CP_UNICODE);
    // GetCommentFontRuns may still have to apply the runs held in CommentFonts, so the member must
    // not be cleared before this call.
    CommentFonts = GetCommentFontRuns();
    // When the store fails, the dialog stays open with the text in the box and RulesChanged as it
    // was, so the person can try again.
    if (Mode == 2 && !StoreRule())
        return;
    RulesChanged = FALSE;
    CloseWith(IDOK);
}

void CWordListDlg::OnCancel()
{
    // Nothing is written here: what the rule and comment hold beyond the last store is dropped.
    CloseWith(IDCANCEL);
}

// ---- The comment ------------------------------------------------------------

void CWordListDlg::OnPaint()
{
    // Needed even when nothing is drawn: its constructor calls BeginPaint, which validates the
    // window. Without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (CommentFontsPending)
        ApplyCommentFonts();
}

void CWordListDlg::ApplyCommentFonts()
{
    CommentEdit.SetRedraw(FALSE);
    CommentFontsPending = FALSE;
    // Code page 1200 is UTF-16, so the length counts the same units as the character positions
    // used for selecting ranges.
    const int length = static_cast<int>(CommentEdit.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200));
    for (const auto& [first, end] : FontRuns(CommentFonts).RangesWithin(length))
        SetCommentRangeFont(first, end, CommentEdit);
    TypeCommentInArial();
    CommentEdit.SetRedraw(TRUE);
    // Called from the dialog's paint: the control paints at its own next turn.
    CommentEdit.Invalidate();
    // From here on the control itself holds the runs. An empty CommentFonts therefore does not
    // mean a comment without target words; GetCommentFontRuns reads them back.
    CommentFonts.Empty();
}

CString CWordListDlg::GetCommentFontRuns()
{
    // Read before the first paint, the box has not shown the stored runs
    // yet: they are put on first, or OK would store the comment without them.
    if (CommentFontsPending)
        ApplyCommentFonts();
    long start = 0, end = 0;
    // Reading the runs may move the selection, so the person's own is saved and put back.
    CommentEdit.GetSel(start, end);
    const CString runs = FontRuns::Read(CommentEdit, UnicodeFontType).Text();
    CommentEdit.SetSel(start, end);
    return runs;
}

void CWordListDlg::SetCommentRangeFont(long start, long end, CRichEdit3Ctrl& box)
{
    FontRuns::ApplyFace(box, start, end, TargetFontName);
}

void CWordListDlg::TypeCommentInArial()
{
    const long end = CommentEdit.GetTextLength();
    // With an empty selection at the end, the format applies to what is typed next. Left on a
    // selected range, it would change the font of existing text.
    CommentEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial");
    CommentEdit.SetSelectionCharFormat(format);
    TypingInTargetFont = FALSE;
}

void CWordListDlg::TypeCommentInTargetFont()
{
    const long end = CommentEdit.GetTextLength();
    CommentEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, TargetFontName);
    CommentEdit.SetSelectionCharFormat(format);
    // Tells the next press of Alt which way to switch, so it has to change together with the
    // typing font.
    TypingInTargetFont = TRUE;
}

void CWordListDlg::HideCommentLead()
{
    // Only the first of the two blanks gets the tiny size. The caret is then put at 2, behind
    // both, so that typing does not start inside the lead.
    CommentEdit.SetSel(0, 1);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 2);
    CommentEdit.SetSelectionCharFormat(format);
    CommentEdit.SetSel(2, 2);
}

void CWordListDlg::AppendToComment(const CString& plainText, const CString& targetText)
{
    // The box is read before the test for empty input, so Comment and CommentFonts are up to date
    // even when nothing is added.
    CommentEdit.GetText(Comment, CP_UNICODE);
    CommentFonts = GetCommentFontRuns();
    if (plainText.IsEmpty() && targetText.IsEmpty())
        return;
    FontRuns::AppendToComment(Comment, CommentFonts, plainText, targetText);
    // ApplyCommentFonts empties CommentFonts. The copy lets the member keep the runs, including
    // those of the text just added.
    const CString kept = CommentFonts;
    // Replaces the whole text, not only the end, so the lead has to be hidden again and every run
    // put on anew.
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    HideCommentLead();
    CommentFontsPending = TRUE;
    ApplyCommentFonts();
    CommentFontsPending = FALSE;
    CommentFonts = kept;
}

void CWordListDlg::OnCommentChange()
{
    // Putting the blanks back changes the text again: that change is ours.
    if (m_resettingComment)
        return;
    long caret = 0;
    // An empty answer means that there is nothing to repair, which is the usual case while typing.
    const CString repaired = FontRuns::RepairedLeadingBlanksOf(CommentEdit, caret);
    if (repaired.IsEmpty())
        return;
    // Set before the text is replaced, because SetTextEx can raise EN_CHANGE again and this
    // handler would call itself.
    m_resettingComment = true;
    Comment = repaired;
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    HideCommentLead();
    // Typing goes on behind what was typed.
    CommentEdit.SetSel(caret, caret);
    // The background shows which font is being typed. It is reset together with the flag, or the
    // next Alt would switch the wrong way.
    CommentEdit.SetBackgroundColor(FALSE, White);
    TypingInTargetFont = FALSE;
    m_resettingComment = false;
}

void CWordListDlg::OnCommentKillFocus()
{
    CommentEdit.SetBackgroundColor(FALSE, White);
    // Also moves the caret to the end, so whoever returns to the box by keyboard goes on there in
    // Arial.
    TypeCommentInArial();
}

void CWordListDlg::OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* filter = reinterpret_cast<MSGFILTER*>(pNMHDR);
    *pResult = 0;
    // Windows reports the Alt key as WM_SYSKEYDOWN with VK_MENU. Each one switches between Arial
    // and the target font, with the background as the visible sign.
    if (filter->msg == WM_SYSKEYDOWN && filter->wParam == VK_MENU) {
        if (!TypingInTargetFont) {
            TypeCommentInTargetFont();
            CommentEdit.SetBackgroundColor(FALSE, TargetTypingBack);
        } else {
            TypeCommentInArial();
            CommentEdit.SetBackgroundColor(FALSE, White);
        }
    } else if (filter->msg == WM_RBUTTONDOWN) {
        // Only noted here; the WM_CONTEXTMENU that follows opens the menu in OnContextMenu.
        CommentRightClicked = TRUE;
    }
}

void CWordListDlg::OnContextMenu(CWnd*, CPoint point)
{
    int book = 0, chapter = 0, verse = 0;
    if (Document)
        Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
    // A right click anywhere but in the comment box, or the menu key, leaves the flag unset and
    // brings up no menu.
    if (!CommentRightClicked)
        return;
    CMenu menu;
    if (menu.LoadMenu(IDR_COMMENT_MENU)) {
        // The entry that may be greyed is addressed by its position 0, so the order in the menu
        // resource matters.
        CMenu* popup = menu.GetSubMenu(0);
        CUtilities utilities;
        utilities.m_pDoc = Document;
        // The verse lookup reads the Word documents of some text types only;
        // for the others the entry could never find a verse.
        if (!Document || !CDocxVerseLookup::ServesSourceTextType(SourceTextType) ||
            utilities.GetTextTypeSetting(book, SourceTextType).IsEmpty())
            popup->EnableMenuItem(0, MF_BYPOSITION | MF_DISABLED | MF_GRAYED);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    // Cleared even when the menu could not be loaded; otherwise a later right click elsewhere
    // would open the comment's menu.
    CommentRightClicked = FALSE;
}

void CWordListDlg::OnInsertWordDocumentComment()
{
    if (!Document)
        return;
    int book = 0, chapter = 0, verse = 0;
    Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Document;
    CString plain, target;
    // For other text types both strings stay empty, and the plain reference below is inserted
    // instead. The same happens when the lookup returns no plain text.
    if (SourceTextType == 4 || SourceTextType == 6 || SourceTextType == 7)
        lookup.FindVerse(SourceTextType, book, chapter, verse, Document->CurrentVersePart, plain, target);
    if (plain.IsEmpty())
        plain = lookup.FormatReference(SourceTextType, book, chapter, verse, Document->CurrentVersePart);
    AppendToComment(plain, target);
}

void CWordListDlg::OnInsertCurrentReference()
{
    if (!Document)
        return;
    int book = 0, chapter = 0, verse = 0;
    Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
    CDocxVerseLookup lookup;
    lookup.m_pDoc = Document;
    AppendToComment(lookup.FormatReference(SourceTextType, book, chapter, verse, Document->CurrentVersePart),
        CString());
}

// ---- The wheel --------------------------------------------------------------

BOOL CWordListDlg::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Scrolling moves another row under the pointer, so a text still showing would belong to the
    // wrong cell.
    HideHoverText();
    CDataGrid* grid = G();
    if (!grid)
        return TRUE;
    grid->SetFirstVisibleRow(2, GridWheelTopRow(grid->GetFirstVisibleRow(2), zDelta, grid->GetRowCount()));
    return TRUE;
}
