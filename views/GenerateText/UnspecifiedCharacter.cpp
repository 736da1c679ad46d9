#include "views/GenerateText/UnspecifiedCharacter.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"

namespace {

constexpr COLORREF SelectedColour = RGB(0, 255, 64);
constexpr COLORREF kUnselectedRowColour = RGB(255, 255, 255);
constexpr int DialogWidth = 360;
constexpr int DialogHeight = 580;

// The start of entry `entry` (from 0) of a sequence text and the position of
// its closing "|"; FALSE when the text has no such "|"-ended entry.
BOOL FindEntry(const CString& sequence, int entry, int& start, int& bar)
{
    start = 0;
    for (int n = 0;; ++n) {
        bar = sequence.Find(u'|', start);
        if (bar < 0)
            return FALSE;
        if (n == entry)
            return TRUE;
        start = bar + 1;
    }
}

// Whether one entry of a sequence text ("primary/equivalents") holds the
// character, as its primary character or among its equivalents.
bool EntryHolds(const CString& entry, const CString& character, int fontType)
{
    const int slash = entry.Find(u'/');
    if ((slash < 0 ? entry : entry.Left(slash)) == character)
        return true;
    if (slash < 0)
        return false;
    for (const CString& c : CQM1Doc::CutAlphabetCharacters(entry.Mid(slash + 1), fontType))
        if (c == character)
            return true;
    return false;
}

// Whether a stored alphabet already places or ignores the character.
bool AlphabetHolds(const CString& sequence, const CString& ignored, int fontType, const CString& character)
{
    for (const CString& c : CQM1Doc::CutAlphabetCharacters(ignored, fontType))
        if (c == character)
            return true;
    int start = 0;
    for (int bar = sequence.Find(u'|'); bar >= 0; start = bar + 1, bar = sequence.Find(u'|', start))
        if (EntryHolds(sequence.Mid(start, bar - start), character, fontType))
            return true;
    return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(CUnspecifiedCharacter, CDialog)
    ON_BN_CLICKED(IDC_UC_IGNORE, &CUnspecifiedCharacter::OnIgnoreCharacter)
    ON_BN_CLICKED(IDC_UC_ADD_PRIMARY, &CUnspecifiedCharacter::OnAddPrimaryCharacter)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CUnspecifiedCharacter, CDialog)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_PRIMARY_GRID, 50, OnCellEditedGrid1105, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_WORD_GRID, 54, OnDrawCellGrid1102, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_CHARACTER_GRID, 54, OnDrawCellGrid1103, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_PRIMARY_GRID, 54, OnDrawCellGrid1105, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_WORD_GRID, 38, OnBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_CHARACTER_GRID, 38, OnBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUnspecifiedCharacter, IDC_UC_PRIMARY_GRID, 38, OnBeforeEdit, VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CUnspecifiedCharacter::CUnspecifiedCharacter(CWnd* pParent) : CDialog(IDD, pParent) {}
CUnspecifiedCharacter::~CUnspecifiedCharacter() = default;

BOOL CUnspecifiedCharacter::Ask(CQM1Doc& document, int sourceTextType, BOOL targetSide, BOOL cancelAllowed,
    const CString& word, const CString& character)
{
    // A character the stored alphabet has is never asked about (the
    // alphabet in memory was behind it): memory takes the stored one.
    CString sequence, ignored;
    int fontType = 0;
    document.GetSortingSequence(sequence, ignored, fontType, targetSide);
    if (AlphabetHolds(sequence, ignored, fontType, character)) {
        document.LoadAlphabet(targetSide);
        return TRUE;
    }
    CUnspecifiedCharacter dialog;
    dialog.Document = &document;
    dialog.SourceTextType = sourceTextType;
    dialog.TargetSide = targetSide;
    dialog.CancelAllowed = cancelAllowed;
    dialog.Word = word;
    dialog.Character = character;
    return dialog.DoModal() == IDOK;
}

void CUnspecifiedCharacter::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UC_CHARACTER_GRID, CharacterGrid);
    DDX_Control(pDX, IDC_UC_PRIMARY_GRID, PrimaryGrid);
    DDX_Control(pDX, IDC_UC_WORD_GRID, WordGrid);
    DDX_Check(pDX, IDC_UC_IGNORE, IgnoreCharacter);
}

BOOL CUnspecifiedCharacter::OnInitDialog()
{
    CDialog::OnInitDialog();
    int monitorWidth = 1024, monitorHeight = 768;
    if (Document)
        Document->GetMonitorSize(monitorWidth, monitorHeight);
    MoveWindow((monitorWidth - DialogWidth) / 2, 80, DialogWidth, DialogHeight);
    GetDlgItem(IDCANCEL)->EnableWindow(CancelAllowed);
    // Without the alphabet dialog no primary character can be added here.
    GetDlgItem(IDC_UC_ADD_PRIMARY)->EnableWindow(CWindowOpeners::IsRegistered(OpenerWindow::TargetAlphabet));
    if (!Document) {
        EndDialog(IDCANCEL);
        return TRUE;
    }

    float height = 0;
    std::unique_ptr<CDatatblFont> cellFont;
    if (TargetSide) {
        height = static_cast<float>(Document->GetTargetTableRowHeight(CString()));
        cellFont = Document->CreateTargetOleFont();
    } else {
        height = static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType));
        cellFont = Document->CreateSourceOleFont(SourceTextType);
    }
    for (CDatatbl* grid : {&WordGrid, &CharacterGrid, &PrimaryGrid}) {
        grid->SetAutoRedraw(FALSE);
        if (grid->GetColumns().GetCount() < 1)
            grid->GetColumns().SetCount(1);
        // The word and the character are single cells without headings.
        if (grid != &PrimaryGrid) {
            grid->GetRows().SetCount(1);
            grid->GetGrid()->SetRowHeight(CDataGrid::HeadingRow, 0);
        }
        grid->GetGrid()->SetColumnWidth(CDataGrid::HeadingColumn, 0);
        // One column across the grid (the table leaves room for its scroll bar).
        CRect area;
        grid->GetWindowRect(&area);
        const int room = grid == &PrimaryGrid ? area.Width() - GetSystemMetrics(SM_CXVSCROLL) - 2 : area.Width() - 2;
        grid->GetColumns().GetItem(0).SetWidth(static_cast<float>(std::max(room, 20)));
        grid->GetRows().SetHeight(height);
        grid->GetColumns().GetItem(0).SetFont(cellFont.get());
    }
    CDatatblColumn characterColumn = CharacterGrid.GetColumns().GetItem(0);
    characterColumn.SetProp6(135);
    characterColumn.SetProp7(2);
    CharacterGrid.SetProp9(FALSE);

    const CString fontName = Document->GetTargetFontName(FALSE, CString());
    const int fontSize = Document->GetTargetFontSize(FALSE, CString());
    if (!TargetFont.CreatePointFont(fontSize * 10, fontName))
        AfxMessageBox(u"Unable to create target font.");

    // The table shows the stored sequence of this side, and OK writes that
    // sequence back with the choice in it, with the row's own ignored
    // characters and font type: the alphabet in memory is the one loaded
    // last, which can be the other side's or (for a project without an
    // alphabet) empty.
    int fontType = 0;
    Document->GetSortingSequence(SortingSequence, m_storedIgnored, fontType, TargetSide);
    UnicodeFontType = fontType;
    SetPrimaryRowCount();

    if (Character == u" " || Character.IsEmpty()) {
        characterColumn.SetProp7(Character.IsEmpty() ? 12 : 5);
        characterColumn.SetFont(Document->CreateSourceOleFont(-1).get());
    }

    IgnoreCharacter = FALSE;
    PrimaryCharacterAdded = FALSE;
    SelectedRow = -1;
    UpdateData(FALSE);
    for (CDatatbl* grid : {&WordGrid, &CharacterGrid, &PrimaryGrid}) {
        grid->SetAutoRedraw(TRUE);
        grid->Invalidate(TRUE);
    }
    return TRUE;
}

void CUnspecifiedCharacter::SetPrimaryRowCount()
{
    // The first entry is never offered; every further "|"-ended entry is a
    // row (a last entry without its "|" is not one).
    const int first = SortingSequence.Find(u'|');
    const CString rest = first < 0 ? CString() : SortingSequence.Mid(first + 1);
    long rows = 0;
    for (int i = 0; i < rest.GetLength(); ++i)
        if (rest[i] == u'|')
            ++rows;
    PrimaryGrid.GetRows().SetCount(rows);
}

CString CUnspecifiedCharacter::CharacterDisplayText() const
{
    if (Character == u" ")
        return u"space";
    if (Character.IsEmpty())
        return u"no character";
    return Character;
}

void CUnspecifiedCharacter::ClearSelectedRow()
{
    if (SelectedRow < 0)
        return;
    PrimaryGrid.GetCells().GetItem(SelectedRow, 0).SetBackColor(kUnselectedRowColour);
    PrimaryGrid.GetCells().GetItem(SelectedRow, 0).Method9();
}

void CUnspecifiedCharacter::OnCellEditedGrid1105(short, long row, long, long, long*)
{
    if (row < 0 || row >= PrimaryGrid.GetRows().GetCount())
        return;
    IgnoreCharacter = FALSE;
    UpdateData(FALSE);
    ClearSelectedRow();
    SelectedRow = static_cast<int>(row);
    PrimaryGrid.GetCells().GetItem(row, 0).SetBackColor(SelectedColour);
    PrimaryGrid.GetCells().GetItem(row, 0).Method9();
}

void CUnspecifiedCharacter::OnIgnoreCharacter()
{
    UpdateData(TRUE);
    ClearSelectedRow();
    SelectedRow = -1;
}

void CUnspecifiedCharacter::OnAddPrimaryCharacter()
{
    if (!Document)
        return;
    // The alphabet window (template 149) on the alphabet of the side in hand
    // (the character came from a word of it); OK: the sequence was stored.
    OpenerInputs in;
    in.doc = Document;
    in.projectSide = TargetSide ? 1 : 0;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::TargetAlphabet, in, out, this) != IDOK)
        return;
    Document->LoadAlphabet(TargetSide);
    PrimaryCharacterAdded = TRUE;
    OnOK();
}

void CUnspecifiedCharacter::OnBeforeEdit(long, long, long* cancel)
{
    *cancel = 1;
}

void CUnspecifiedCharacter::DrawCell(CDatatbl& grid, short kind, long row, long column, const CString& text,
    COLORREF background, long* handled)
{
    if (row == CDataGrid::HeadingRow || column == CDataGrid::HeadingColumn)
        return;
    float left = 0, top = 0, right = 0, bottom = 0;
    grid.GetCells().GetItem(row, column).GetRect(kind, &left, &top, &right, &bottom);
    const CRect cell(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
    CDC* dc = grid.GetDC();
    dc->FillSolidRect(&cell, background);
    dc->SaveDC();
    dc->IntersectClipRect(&cell);
    dc->SetBkMode(TRANSPARENT);
    CFont* old = TargetFont.GetSafeHandle() ? dc->SelectObject(&TargetFont) : nullptr;
    dc->TextOut(cell.left + 2, cell.top + 2, text);
    if (old)
        dc->SelectObject(old);
    dc->RestoreDC(-1);
    grid.ReleaseDC(dc);
    *handled = 1;
}

void CUnspecifiedCharacter::OnDrawCellGrid1102(short kind, long row, long column, long* handled)
{
    DrawCell(WordGrid, kind, row, column, Word, static_cast<COLORREF>(WordGrid.GetBackColor()), handled);
}

void CUnspecifiedCharacter::OnDrawCellGrid1103(short kind, long row, long column, long* handled)
{
    DrawCell(CharacterGrid, kind, row, column, CharacterDisplayText(),
        static_cast<COLORREF>(CharacterGrid.GetBackColor()), handled);
}

void CUnspecifiedCharacter::OnDrawCellGrid1105(short kind, long row, long column, long* handled)
{
    int start = 0, bar = 0;
    CString primary;
    if (row >= 0 && FindEntry(SortingSequence, static_cast<int>(row) + 1, start, bar)) {
        primary = SortingSequence.Mid(start, bar - start);
        const int slash = primary.Find(u'/');
        if (slash >= 0)
            primary = primary.Left(slash);
    }
    const COLORREF background =
        row == SelectedRow ? SelectedColour : static_cast<COLORREF>(PrimaryGrid.GetBackColor());
    DrawCell(PrimaryGrid, kind, row, column, primary, background, handled);
}

void CUnspecifiedCharacter::OnOK()
{
    if (PrimaryCharacterAdded) {
        EndDialog(IDOK);
        return;
    }
    UpdateData(TRUE);
    CString sequence = SortingSequence;
    CString ignored = m_storedIgnored;
    if (IgnoreCharacter) {
        ignored += Character;
    } else if (SelectedRow < 0) {
        AfxMessageBox(
            u"Please select a Primary Character in the table, add a New Primary Character, or check the Ignore "
            u"option.");
        return;
    } else {
        // "/" and "|" are the separators of the sequence: as an equivalent
        // they would break the entries apart.
        for (const char16_t separator : {u'/', u'|'})
            if (Character.Find(separator) >= 0) {
                AfxMessageBox(u"The character '" + CString(separator) +
                    u"' separates the entries of the alphabet, so it can't be made equivalent to a primary "
                    u"character; please check the Ignore option instead.");
                return;
            }
        int start = 0, bar = 0;
        if (!FindEntry(sequence, SelectedRow + 1, start, bar))
            return;
        // A character is never its own equivalent, nor twice one.
        const CString entry = sequence.Mid(start, bar - start);
        if (!EntryHolds(entry, Character, UnicodeFontType))
            sequence.Insert(bar, entry.Find(u'/') >= 0 ? Character : u"/" + Character);
    }
    // A refused write (said) leaves the dialog open, the character not added.
    if (!Document->WriteSortingSequence(sequence, ignored, static_cast<short>(UnicodeFontType), TargetSide))
        return;
    EndDialog(IDOK);
}

void CUnspecifiedCharacter::OnCancel()
{
    // Where the caller cannot do without an answer, Escape and the close box
    // leave the dialog open as the disabled Cancel button does.
    if (!CancelAllowed)
        return;
    EndDialog(IDCANCEL);
}
