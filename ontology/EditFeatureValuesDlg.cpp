/*
 * Lets one feature at a time be edited and stores it when the user picks another feature or
 * presses OK. Opening or selecting a feature loads its values into the grid and its comment into
 * the rich edit box; SaveFeatureValues goes the other way, turning grid rows into stored text
 * through the FeatureValueRows functions and reading the comment back from the box. Category 0
 * sends each document call to its phonetic counterpart. FeatureName tells which feature the grid
 * and comment belong to, so it must not change before the old contents are saved. Comment text
 * always goes in first and its target font stretches are laid over it afterwards.
 */
#include "ontology/EditFeatureValuesDlg.h"

#include "shared/FontRuns.h"

#include "document/QM1Doc.h"
#include "ontology/OntologyDialogLook.h"

namespace F = FeatureValueRows;

namespace {

using OntologyLook::TargetTypingBack;
using OntologyLook::White;
// Grid columns count from 0. ShowFeatureValues hands over name and character in this same order,
// so the two must be changed together.
constexpr long ValueNameColumn = 0, ValueCharacterColumn = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CEditFeatureValuesDlg, CDialog)
    ON_WM_PAINT()
    ON_MESSAGE(WM_HELPHITTEST, &CEditFeatureValuesDlg::OnHelpHitTest)
    ON_CBN_SELCHANGE(IDC_FEATURE_LIST, &CEditFeatureValuesDlg::OnSelchangeFeatureList)
    ON_EN_CHANGE(IDC_COMMENT, &CEditFeatureValuesDlg::OnCommentChange)
    ON_EN_KILLFOCUS(IDC_COMMENT, &CEditFeatureValuesDlg::OnCommentKillFocus)
    ON_NOTIFY(EN_MSGFILTER, IDC_COMMENT, &CEditFeatureValuesDlg::OnCommentMsgFilter)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CEditFeatureValuesDlg, CDialog)
    ON_EVENT(CEditFeatureValuesDlg, IDC_VALUE_GRID, 6, OnCellChangedGrid, VTS_I4 VTS_I4)
    ON_EVENT(CEditFeatureValuesDlg, IDC_VALUE_GRID, 25, OnValidateGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditFeatureValuesDlg, IDC_VALUE_GRID, 18, OnRowChangedGrid, VTS_I4)
    ON_EVENT(CEditFeatureValuesDlg, IDC_VALUE_GRID, 19, OnRowChangedGrid, VTS_I4)
END_EVENTSINK_MAP()

CEditFeatureValuesDlg::CEditFeatureValuesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// A set OwnerView is what marks the dialog as modeless: CloseWith then posts to it instead of
// ending a modal loop. The caller still has to set Document and Category before Create, because
// OnInitDialog reads both.
std::unique_ptr<CEditFeatureValuesDlg> CEditFeatureValuesDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CEditFeatureValuesDlg>();
    dialog->OwnerView = owner;
    return dialog;
}

CEditFeatureValuesDlg::~CEditFeatureValuesDlg() = default;

// The window is created without a parent; the owner is known through OwnerView alone.
BOOL CEditFeatureValuesDlg::Create()
{
    return CDialog::Create(IDD, nullptr);
}

void CEditFeatureValuesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMMENT, CommentEdit);
    DDX_Control(pDX, IDC_FEATURE_LIST, FeatureList);
    // The index is exchanged after the list control has been bound. UpdateData(TRUE) therefore
    // overwrites FeatureIndex with the user's new choice, which is why OnSelchangeFeatureList
    // saves before calling it.
    DDX_CBIndex(pDX, IDC_FEATURE_LIST, FeatureIndex);
    DDX_Control(pDX, IDC_VALUE_GRID, Grid);
}

int CEditFeatureValuesDlg::FeatureCount()
{
    if (!Document)
        return 0;
    return Category == 0 ? Document->GetPhoneticFeatureCount(CString())
                         : Document->GetFeatureCount(Category, TRUE, CString());
}

// Positions count from 1, while FeatureIndex counts from 0: the list's first entry, index 0, is
// position 1. Without a document the name is empty, which the rest of the dialog takes as "no
// feature".
CString CEditFeatureValuesDlg::FeatureNameAt(int position)
{
    if (!Document)
        return CString();
    return Category == 0 ? Document->GetPhoneticFeatureName(position, CString())
                         : Document->GetFeatureName(Category, position, TRUE, CString());
}

BOOL CEditFeatureValuesDlg::OnInitDialog()
{
    // The base class runs the first data exchange, which binds the controls; nothing below may
    // touch them before this call.
    CDialog::OnInitDialog();
    MoveWindow(0, 0, 565, 457);
    CenterWindow();
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    TargetFontInput = FALSE;
    // The font runs wait for the first OnPaint; here the comment is shown as text alone.
    FontRunsPending = TRUE;
    if (CDataGrid* grid = Grid.GetGrid()) {
        grid->SetColumnWidth(ValueNameColumn, 414.0f);
        grid->SetColumnProp(ValueNameColumn, 7, 100);
        // With no feature to hold them nothing typed here would be stored.
        grid->SetEntryCells([this](long, long) { return !FeatureName.IsEmpty(); });
    }
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    CommentEdit.SetDefaultCharFormat(format);
    // A rich edit control sends EN_CHANGE and key events through EN_MSGFILTER just when these bits
    // are set. Without them the leading blanks would not be repaired and the Alt key would not
    // switch fonts. The bits are added to the mask so that others already set stay.
    CommentEdit.SetEventMask(CommentEdit.GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    FeatureList.ResetContent();
    const int count = FeatureCount();
    for (int n = 1; n <= count; ++n)
        FeatureList.AddString(FeatureNameAt(n));
    FeatureName = FeatureNameAt(1);
    ShowFeatureValues(Category, FeatureName);
    ReadComment();
    // The index goes to the control after the list is filled, since a combo box can't select an
    // entry it does not have yet; -1 selects nothing.
    FeatureIndex = count > 0 ? 0 : -1;
    UpdateData(FALSE);
    ShowComment();
    return TRUE;
}

LRESULT CEditFeatureValuesDlg::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + IDD; }

// Fills Comment and CommentFonts from the document without touching the control. With no document
// or no feature both end up empty, so nothing of the previous feature's comment stays behind.
void CEditFeatureValuesDlg::ReadComment()
{
    CString comment, fonts;
    if (Document && !FeatureName.IsEmpty()) {
        if (Category == 0)
            Document->GetPhoneticFeatureComment(FeatureName, comment, fonts);
        else
            Document->GetFeatureComment(Category, FeatureName, comment, fonts, TRUE);
    }
    Comment = comment;
    CommentFonts = FontRuns(fonts);
}

void CEditFeatureValuesDlg::ShowComment()
{
    // The box's text is kept with two blanks in front. A comment that already begins with them is
    // left alone, so showing and saving it repeatedly does not make it grow.
    if (Comment.Left(2) != u"  ")
        Comment = u"  " + Comment;
    // Setting the text raises EN_CHANGE; the flag makes OnCommentChange ignore changes that come
    // from the dialog itself.
    m_resettingComment = true;
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    m_resettingComment = false;
    HideLeadingBlank();
}

void CEditFeatureValuesDlg::ShowFeatureValues(int category, const CString& name)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document)
        return;
    const CString values = name.IsEmpty() ? CString()
        : category == 0                   ? Document->GetPhoneticFeatureValues(name)
                                          : Document->LookupFeatureValues(category, name, TRUE, CString());
    const std::vector<FeatureValueRow> rows = F::Read(values, CString());
    // One row more than there are values leaves an empty one for a new value:
    // "Singular/S|Plural/P|" gives three rows, the last blank.
    grid->SetRowCount(static_cast<long>(rows.size()) + 1);
    for (long r = 0; r < grid->GetRowCount(); ++r) {
        // Rows past the values are written as blanks too, so that text of the feature shown before
        // does not remain in them.
        const FeatureValueRow row = r < static_cast<long>(rows.size()) ? rows[static_cast<std::size_t>(r)]
                                                                         : FeatureValueRow{};
        grid->SetRowValues(r, {row.Name, row.Character});
    }
}

// Takes every grid row, blank ones included, so a row's place here matches its place on screen and
// the row numbers in messages are right. The grid has no examples column, so Example stays empty.
std::vector<FeatureValueRow> CEditFeatureValuesDlg::GridRowsAsValues() const
{
    std::vector<FeatureValueRow> rows;
    CDataGrid* grid = Grid.GetGrid();
    for (long r = 0; grid && r < grid->GetRowCount(); ++r)
        rows.push_back({grid->GetCellValue(r, ValueNameColumn), grid->GetCellValue(r, ValueCharacterColumn), CString()});
    return rows;
}

CString CEditFeatureValuesDlg::SuggestCharacter(const CString& name)
{
    // With every character taken nothing is suggested: a made-up character
    // past the alphabet would only be refused by the check.
    return F::SuggestCharacter(name, GridRowsAsValues());
}

// Returns TRUE when the caller may go on, which includes having no document or feature to save.
// FALSE keeps the dialog on the current feature. Rows are checked before anything is sent to the
// document, so a refused grid leaves the stored feature as it was.
BOOL CEditFeatureValuesDlg::SaveFeatureValues()
{
    if (!Document || FeatureName.IsEmpty())
        return TRUE;
    CString values, examples, message;
    if (!F::Write(GridRowsAsValues(), TRUE, values, examples, message)) {
        AfxMessageBox(message);
        return FALSE;
    }
    CommentEdit.GetText(Comment, CP_UNICODE);
    CommentFonts = GetCommentFontRuns();
    if (Category != 0)
        return Document->SaveFeature(Category, FeatureName, values, Comment, CommentFonts.Text(), TRUE);
    Document->SavePhoneticFeature(FeatureName, values, Comment, CommentFonts.Text());
    // The phonetic store says why it failed but not that it did.
    CString comment, fonts;
    Document->GetPhoneticFeatureComment(FeatureName, comment, fonts);
    // Success is judged by reading the feature back: values, comment and font runs must all equal
    // what was just sent.
    return Document->GetPhoneticFeatureValues(FeatureName) == values && comment == Comment &&
        fonts == CommentFonts.Text();
}

void CEditFeatureValuesDlg::OnSelchangeFeatureList()
{
    // The list box already shows the new choice, but FeatureIndex and FeatureName still mean the
    // old feature, so the save goes to the right one. If it fails, UpdateData(FALSE) puts the old
    // selection back in the list.
    const int previous = FeatureIndex;
    if (!SaveFeatureValues()) {
        FeatureIndex = previous;
        UpdateData(FALSE);
        return;
    }
    UpdateData(TRUE);
    FeatureName = FeatureNameAt(FeatureIndex + 1);
    ShowFeatureValues(Category, FeatureName);
    ReadComment();
    m_resettingComment = true;
    CommentEdit.SetWindowText(u"");
    m_resettingComment = false;
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial", 200);
    CommentEdit.SetDefaultCharFormat(format);
    ShowComment();
    // No wait for a paint is needed here as on opening: the window is already up. The runs must
    // follow ShowComment because they are positions in the text it sets.
    ApplyCommentFontRuns();
}

void CEditFeatureValuesDlg::OnCellChangedGrid(long row, long column)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid)
        return;
    if (column == ValueNameColumn) {
        // A refused name is cleared from its cell, and no character is suggested for it.
        const CString name = grid->GetCellValue(row, ValueNameColumn);
        if (!CQM1Doc::CheckTypedLine(name, u"feature value")) {
            grid->SetCellValue(row, ValueNameColumn, CString());
            return;
        }
        // "|" ends a value in the stored text: it is refused like "/".
        if (name.Find(u'/') >= 0 || name.Find(u'|') >= 0) {
            AfxMessageBox(name.Find(u'/') >= 0
                    ? u"The character '/' is not permitted in a feature value's name.  Please enter a new Value Name."
                    : u"The character '|' is not permitted in a feature value's name.  Please enter a new Value Name.");
            grid->SetCellValue(row, ValueNameColumn, CString());
            return;
        }
        // A character already in the row is kept, so renaming a value does not change the code it
        // is stored under.
        if (grid->GetCellValue(row, ValueCharacterColumn).IsEmpty()) {
            const CString suggested = SuggestCharacter(name);
            if (!suggested.IsEmpty())
                grid->SetCellValue(row, ValueCharacterColumn, suggested);
        }
        return;
    }
    // This warns without undoing the entry; a repeated character may stand until saving, when
    // F::Write refuses it.
    for (const CString& message : F::CheckCharacters(GridRowsAsValues(), F::Alphabet).Messages)
        AfxMessageBox(message);
}

// Runs on the text still being edited, so a refused entry is replaced by the cell's original
// value. The row is passed counting from 0; the message shows it counting from 1.
void CEditFeatureValuesDlg::OnValidateGrid(long row, long column, long*)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || column != ValueCharacterColumn)
        return;
    // A character outside the alphabet is not kept: the cell gets back what it had.
    const CString refusal = F::ForeignCharacterMessage(grid->GetEditValue(), static_cast<int>(row), F::Alphabet);
    if (refusal.IsEmpty())
        return;
    AfxMessageBox(refusal);
    grid->SetEditValue(grid->GetOriginalValue());
}

void CEditFeatureValuesDlg::OnRowChangedGrid(long) {}

// A modeless dialog must not call EndDialog, so its owner is told by message, 1 for OK and 2 for
// Cancel. Posting lets this handler return before the owner acts on the message and destroys the
// window.
void CEditFeatureValuesDlg::CloseWith(int answer)
{
    if (OwnerView)
        OwnerView->PostMessage(WM_FEATURE_VALUES_CLOSED, answer == IDOK ? 1 : 2, 0);
    else
        EndDialog(answer);
}

// The base OnOK is not called, as it would end the dialog even when saving was refused.
void CEditFeatureValuesDlg::OnOK()
{
    if (!SaveFeatureValues())
        return;
    CloseWith(IDOK);
}

// Drops the edits of the feature on show. Features left earlier through the list were stored at
// that moment and stay stored.
void CEditFeatureValuesDlg::OnCancel()
{
    CloseWith(IDCANCEL);
}

// ---- The comment ------------------------------------------------------------

void CEditFeatureValuesDlg::OnPaint()
{
    // The paint DC is needed although nothing is drawn with it: it validates the window, and
    // without it WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (FontRunsPending) {
        // Cleared first so that the runs are applied once, whatever repainting follows.
        FontRunsPending = FALSE;
        ApplyCommentFontRuns();
    }
}

void CEditFeatureValuesDlg::HideLeadingBlank() { FontRuns::HideLeadingBlank(CommentEdit); }

// With the selection collapsed at the end of the text, the format applies to what is typed next
// and leaves existing characters alone. The caret moves to the end as a side effect.
void CEditFeatureValuesDlg::SetArialInput()
{
    const long end = CommentEdit.GetTextLength();
    CommentEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, u"Arial");
    CommentEdit.SetSelectionCharFormat(format);
    TargetFontInput = FALSE;
}

void CEditFeatureValuesDlg::SetTargetFontInput()
{
    const long end = CommentEdit.GetTextLength();
    CommentEdit.SetSel(end, end);
    CHARFORMAT2 format;
    FontRuns::FaceFormat(format, TargetFontName);
    CommentEdit.SetSelectionCharFormat(format);
    TargetFontInput = TRUE;
}

// Also refreshes Comment, so text and runs describe the same state of the box. The user's
// selection is noted before the runs are read and put back afterwards.
FontRuns CEditFeatureValuesDlg::GetCommentFontRuns()
{
    CommentEdit.GetText(Comment, CP_UNICODE);
    long start = 0, end = 0;
    CommentEdit.GetSel(start, end);
    // Every run is read, whatever the alphabet's font type.
    FontRuns runs = FontRuns::Read(CommentEdit, 0);
    CommentEdit.SetSel(start, end);
    return runs;
}

void CEditFeatureValuesDlg::ApplyCommentFontRuns()
{
    CommentEdit.SetRedraw(FALSE);
    const int length = static_cast<int>(CommentEdit.CRichEditCtrl::GetTextLengthEx(GTL_DEFAULT, 1200));
    // Ranges count from 0 with the end excluded, while SetTargetFontRange counts from 1 with the
    // end included. A range 4 to 7 is passed as 5 to 7, and SetTargetFontRange turns it back into
    // 4 to 7 for ApplyFace.
    for (const auto& [first, end] : CommentFonts.RangesWithin(length))
        SetTargetFontRange(first + 1, end);
    // Once applied, the runs live in the control; GetCommentFontRuns reads them from there when
    // saving.
    CommentFonts = FontRuns();
    SetArialInput();
    CommentEdit.SetRedraw(TRUE);
    CommentEdit.Invalidate();
}

void CEditFeatureValuesDlg::SetTargetFontRange(long start, long end)
{
    FontRuns::ApplyFace(CommentEdit, start - 1, end, TargetFontName);
}

// Puts the leading blanks back when an edit has damaged them. An empty repaired text means there
// is nothing to mend, and the box is left untouched.
void CEditFeatureValuesDlg::OnCommentChange()
{
    if (m_resettingComment)
        return;
    long caret = 0;
    const CString repaired = FontRuns::RepairedLeadingBlanksOf(CommentEdit, caret);
    if (repaired.IsEmpty())
        return;
    Comment = repaired;
    m_resettingComment = true;
    CommentEdit.SetTextEx(Comment, CP_UNICODE, ST_DEFAULT);
    m_resettingComment = false;
    HideLeadingBlank();
    // Typing goes on behind what was typed.
    CommentEdit.SetSel(caret, caret);
    CommentEdit.SetBackgroundColor(FALSE, White);
    // The flag and the background are reset together, since the colour is what shows the user
    // which font is being typed.
    TargetFontInput = FALSE;
}

// Leaving the box ends target font typing, so the next visit starts in Arial on white.
void CEditFeatureValuesDlg::OnCommentKillFocus()
{
    CommentEdit.SetBackgroundColor(FALSE, White);
    SetArialInput();
}

void CEditFeatureValuesDlg::OnCommentMsgFilter(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* filter = reinterpret_cast<MSGFILTER*>(pNMHDR);
    *pResult = 0;
    // Pressing Alt arrives as WM_SYSKEYDOWN with VK_MENU and switches between Arial and the target
    // font; other keys pass through unchanged.
    if (filter->msg != WM_SYSKEYDOWN || filter->wParam != VK_MENU)
        return;
    if (TargetFontInput) {
        SetArialInput();
        CommentEdit.SetBackgroundColor(FALSE, White);
    } else {
        SetTargetFontInput();
        CommentEdit.SetBackgroundColor(FALSE, TargetTypingBack);
    }
}
