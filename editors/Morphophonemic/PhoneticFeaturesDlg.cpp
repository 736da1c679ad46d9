/*
 * Runs the grid in which a character's feature values and comments, or its capitals, are edited
 * and written to the document. Mode, Document and NewCharacter have to be set before the window is
 * made, since OnInitDialog reads them and calls FillGrid. FillGrid sets the state the handlers
 * share: FirstEntry, which turns a grid row into an alphabet entry, RowCount, and
 * FeatureValueLists, through which GetValueName and GetValueLetter translate between a value's
 * name and its one-letter code. An edit goes to the document first; the in-memory table follows if
 * it was accepted, otherwise RefreshRow shows the stored value again. Adding, editing or deleting
 * a feature reloads the document's table and then rebuilds the grid.
 */
#include "editors/Morphophonemic/PhoneticFeaturesDlg.h"

#include "docshared/NewWordDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "platform/ui/GridCellLines.h"
#include "shared/DatatblValue.h"
#include "shared/FontRuns.h"
#include "shared/OwnerDrawing.h"

namespace {

// The Windows virtual-key code of the Delete key, which the grid's key event passes in.
constexpr short kDeleteKey = 46;
const CString kComments = u"Comments";

CString CellText(const CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue(grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

// Tabs part a choice list, "^" ends a feature's name in its stored entry,
// "/" and "|" part its values: a name holding one could not be read back.
BOOL NameHoldsSeparator(const CString& name)
{
    // Line breaks are refused along with the separators, so a name stays on one line.
    for (char16_t c : {u'^', u'\t', u'/', u'|', u'\r', u'\n'})
        if (name.Find(c) >= 0)
            return TRUE;
    return FALSE;
}

void RefuseName()
{
    AfxMessageBox(u"A phonetic feature name may not contain the characters ^ / | or a tab.  Please enter another name.");
}

}  // namespace

BEGIN_MESSAGE_MAP(CPhoneticFeaturesDlg, CDialog)
    ON_BN_CLICKED(IDC_PF_NEW_FEATURE, &CPhoneticFeaturesDlg::OnNewFeature)
    ON_BN_CLICKED(IDC_PF_EDIT_FEATURES, &CPhoneticFeaturesDlg::OnEditFeatures)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CPhoneticFeaturesDlg, CDialog)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, -602, OnKeyDownGrid1337, VTS_PI2 VTS_I2)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 6, OnCellChangedGrid1337, VTS_I4 VTS_I4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 11, OnColumnWidthChangedGrid1337, VTS_I4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 53, OnCellMouseDownGrid1337, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 50, OnCellEditedGrid1337, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 41, OnScrollButton41Grid1337, VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 46, OnScrollButton46Grid1337, VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 43, OnScrollButton43Grid1337, VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 44, OnScrollButton44Grid1337, VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 42, OnScrollButton42Grid1337, VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 45, OnScrollButton45Grid1337, VTS_PI4)
    ON_EVENT(CPhoneticFeaturesDlg, IDC_PF_GRID, 54, OnDrawCellGrid1337, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CPhoneticFeaturesDlg::CPhoneticFeaturesDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    // FillGrid assigns entries by index, which does not grow a CStringArray. FeatureCount never
    // exceeds MaxFeatures (99), so the highest index written is 98, inside these 100.
    FeatureValueLists.SetSize(100);
}

// Setting Owner is what makes the dialog modeless: Close then posts a message to the owner instead
// of ending a modal loop. The caller owns the returned object and still has to call Create.
std::unique_ptr<CPhoneticFeaturesDlg> CPhoneticFeaturesDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CPhoneticFeaturesDlg>(nullptr);
    dialog->Owner = owner;
    return dialog;
}

BOOL CPhoneticFeaturesDlg::Create() { return CDialog::Create(IDD, nullptr); }

void CPhoneticFeaturesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PF_GRID, Grid);
}

BOOL CPhoneticFeaturesDlg::OnInitDialog()
{
    CenterWindow();
    // The base call runs DoDataExchange, which attaches Grid to its control. Nothing may touch
    // Grid before it.
    CDialog::OnInitDialog();
    // The first column names the character: it is stored by the alphabet,
    // never typed here.
    if (CDataGrid* grid = Grid.GetGrid())
        grid->SetEntryCells([](long, long column) { return column >= 1; });
    // Without a document the grid stays unfilled; the event handlers that need one test for it
    // too.
    if (!Document)
        return TRUE;
    Grid.GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(Document->CurrentLanguage)));
    // The font outlives the window when a modeless dialog is created again, and a CFont that still
    // holds a handle cannot take a new one.
    if (CharacterFont.GetSafeHandle())
        CharacterFont.DeleteObject();
    {
        CClientDC dc(&Grid);
        // CreatePointFont counts in tenths of a point, so a 12-point target font is passed as 120.
        CharacterFont.CreatePointFont(Document->GetTargetFontSize(FALSE, CString()) * 10,
            Document->GetTargetFontName(FALSE, CString()), &dc);
    }
    if (Mode == 2) {
        SetWindowText(u"Capital Letters");
        GetDlgItem(IDC_PF_EDIT_FEATURES)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_PF_NEW_FEATURE)->ShowWindow(SW_HIDE);
        // The edit box is made in code and only in this mode, so OnOK can tell by its window
        // handle whether there is text to store.
        if (!SentenceFinalEdit.GetSafeHwnd())
            SentenceFinalEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL,
                CRect(247, 355, 400, 380), this, IDC_PF_SENTENCE_FINAL_EDIT);
        // The characters are the target language's: its face, at 10 points.
        CHARFORMAT2 format;
        // Rich edit heights are in twips, 20 to the point: 200 is 10 points.
        FontRuns::FaceFormat(format, Document->GetTargetFontName(FALSE, CString()), 200);
        SentenceFinalEdit.SetDefaultCharFormat(format);
        // Kept as the text the dialog started with: OnOK compares against it and writes only a
        // changed one.
        SentenceFinalCharacters = Document->SortingSentenceFinalCharacters;
        SentenceFinalEdit.SetTextEx(SentenceFinalCharacters, 1200, ST_DEFAULT);
        Document->CurrentHelpTopic = 14;
    } else {
        GetDlgItem(IDC_PF_SENTENCE_FINAL_LABEL)->ShowWindow(SW_HIDE);
        Document->CurrentHelpTopic = 13;
    }
    // This has to come before the new character is marked, since it sets FirstEntry and makes the
    // rows.
    FillGrid();
    if (!NewCharacter.IsEmpty()) {
        SetWindowText(u"Specify the features for this new character");
        // A capital's values are its letter's: the letter's row is shown.
        const int i = Document->FindCharacterValueEntry(NewCharacter);
        // A negative index means the character has no entry, and then no row is marked. Otherwise
        // entry i stands in row i - FirstEntry: with FirstEntry 1, entry 5 is row 4.
        if (i >= 0) {
            // A leading blank has no row of its own.
            Grid.GetRows().SetProp19(2, std::max(i - FirstEntry, 0));
            if (i >= FirstEntry) {
                Grid.GetCurrentCell().SetRow(i - FirstEntry);
                Grid.GetCurrentCell().SetColumn(0);
                Grid.GetCells().GetItem(i - FirstEntry, 0).SetBackColor(RGB(0, 255, 64));
            }
        }
    }
    return TRUE;
}

int CPhoneticFeaturesDlg::FeatureCount() const
{
    // Gives 0 without a document and never more than MaxFeatures, so the loops and array indexes
    // built on it stay in range.
    return Document ? std::min(Document->GetPhoneticFeatureCount(CString()), MaxFeatures) : 0;
}

// Returns an empty string for a heading row (negative), a row past the alphabet or a missing
// document. Callers take empty as "no such row", which also covers their later use of Document.
CString CPhoneticFeaturesDlg::CharacterOf(long row) const
{
    const int entry = static_cast<int>(row) + FirstEntry;
    if (!Document || row < 0 || entry >= Document->CharacterValueCount)
        return CString();
    return Document->CharacterValueCharacters[entry];
}

// Rebuilds columns and rows from the document's current table, so a caller that changed the
// features must reload that table first. Document must not be null here: the callers test it.
void CPhoneticFeaturesDlg::FillGrid()
{
    CWaitCursor wait;
    Grid.GetRows().SetCount(0);
    const int n = Mode == 1 ? FeatureCount() : 0;
    if (Mode == 1) {
        // Column 0 holds the characters, columns 1 to n the features, and n + 1 the comments. With
        // 3 features there are 5 columns and Comments is column 4, so a feature's column number is
        // also its feature number.
        Grid.GetColumns().SetCount(n + 2);
        for (int k = 1; k <= n; ++k) {
            const CString entry = Document->GetPhoneticFeatureEntry(k, CString());
            // A stored entry such as "Voice^voiced/+|voiceless/-|" splits into the heading "Voice"
            // and the value list "voiced/+|voiceless/-|". An entry without "^" is all name and
            // gets an empty list.
            const int caret = entry.Find(u'^');
            const CString name = caret < 0 ? entry : entry.Left(caret);
            FeatureValueLists[k - 1] = caret < 0 ? CString() : entry.Mid(caret + 1);
            CDatatblColumn column = Grid.GetColumns().GetItem(k);
            column.SetProp20(1);
            column.SetProp6(135);
            column.SetProp7(100);
            column.SetHeading(name);
            // Widths are stored under the heading text, the same key OnColumnWidthChangedGrid1337
            // writes. A result of zero or less falls back to 150.
            const int width = Document->GetColumnWidth(0, 0, name);
            column.SetWidth(static_cast<float>(width > 0 ? width : 150));
            column.SetProp13(2);
            column.SetChoiceList(Document->GetPhoneticFeatureValueNames(k));
        }
        CDatatblColumn last = Grid.GetColumns().GetItem(n + 1);
        last.SetProp20(1);
        last.SetProp6(135);
        last.SetProp7(500);
        last.SetHeading(kComments);
        last.SetWidth(300.0f);
        last.SetProp13(1);
    } else {
        Grid.GetColumns().SetCount(2);
        CDatatblColumn last = Grid.GetColumns().GetItem(1);
        last.SetProp20(1);
        last.SetProp6(135);
        last.SetProp7(2);
        last.SetHeading(u"Capitals");
        last.SetWidth(50.0f);
        last.SetProp13(1);
        last.SetFont(Document->CreateTargetOleFont().get());
    }
    // The characters and capitals are the target language's: shown in its font.
    CDatatblColumn characters = Grid.GetColumns().GetItem(0);
    characters.SetHeading(u"Characters");
    characters.SetProp6(135);
    characters.SetProp7(2);
    characters.SetProp13(2);
    characters.SetFont(Document->CreateTargetOleFont().get());
    // The sequence's blank, when it leads the alphabet, is no character to
    // describe; an alphabet without it starts at its first letter.
    FirstEntry = Document->FirstCharacterValueEntry();
    // With 30 entries and FirstEntry 1 there are 29 rows. The lower bound of 0 covers an alphabet
    // that holds nothing from FirstEntry on.
    RowCount = std::max(0, Document->CharacterValueCount - FirstEntry);
    // Up to 24 rows are all written below. From 25 on no row is written here: the grid is given
    // the count, and the scroll handlers write a row as it is reached.
    if (RowCount >= ScrolledRowsFrom) {
        Grid.ScrollRows(RowCount);
        return;
    }
    Grid.GetRows().SetCount(RowCount);
    for (int r = 0; r < RowCount; ++r)
        RefreshRow(r);
}

// The scroll handlers share one pattern: set the new position, then have RefreshRow write that
// row, which may not have been filled yet. This one goes to the first row.
void CPhoneticFeaturesDlg::OnScrollButton41Grid1337(long*)
{
    Grid.SetScrollPosition(0);
    RefreshRow(0);
}

// Goes to the last row, whose index is RowCount - 1.
void CPhoneticFeaturesDlg::OnScrollButton46Grid1337(long*)
{
    Grid.SetScrollPosition(RowCount - 1);
    RefreshRow(RowCount - 1);
}

// Steps one row forward. At the last row, for example position 29 of 30 rows, it sets the cancel
// flag and leaves the position alone.
void CPhoneticFeaturesDlg::OnScrollButton43Grid1337(long* cancel)
{
    const long p = Grid.GetScrollPosition();
    if (p >= RowCount - 1) {
        *cancel = 1;
        return;
    }
    Grid.SetScrollPosition(p + 1);
    RefreshRow(static_cast<int>(p) + 1);
}

// Steps one row back, and cancels at the first row.
void CPhoneticFeaturesDlg::OnScrollButton42Grid1337(long* cancel)
{
    const long p = Grid.GetScrollPosition();
    if (p <= 0) {
        *cancel = 1;
        return;
    }
    Grid.SetScrollPosition(p - 1);
    RefreshRow(static_cast<int>(p) - 1);
}

void CPhoneticFeaturesDlg::OnScrollButton44Grid1337(long*)
{
    // The grid gives the thumb's percentage p, such that p * (rows / 100) is
    // the row dragged to: that row is shown and written, never row p.
    const long p = Grid.GetScrollPosition();
    // With no rows RowCount - 1 would be -1; std::clamp requires an upper bound that is not below
    // the lower one, hence the inner max.
    const long row = std::clamp<long>(p * (RowCount / 100), 0, std::max(RowCount - 1, 0));
    Grid.SetScrollPosition(row);
    RefreshRow(static_cast<int>(row));
}

// Leaves the position where the grid has it and only writes that row, or cancels when the position
// lies outside the rows.
void CPhoneticFeaturesDlg::OnScrollButton45Grid1337(long* cancel)
{
    const long p = Grid.GetScrollPosition();
    if (p < 0 || p > RowCount - 1) {
        *cancel = 1;
        return;
    }
    RefreshRow(static_cast<int>(p));
}

// Draws the Characters column and, in mode 2, the Capitals column. The handled flag is set only
// after the cell has been painted, so each early return leaves the cell to the grid.
void CPhoneticFeaturesDlg::OnDrawCellGrid1337(short part, long row, long column, long* handled)
{
    if (row == -4 || !Document || !(column == 0 || (column == 1 && Mode == 2)))
        return;
    const int entry = static_cast<int>(row) + FirstEntry;
    if (row < 0 || entry >= Document->CharacterValueCount)
        return;
    // The capitals array may be shorter than the list of characters; an entry beyond its end is
    // drawn as an empty cell.
    const CString text = column == 0 ? Document->CharacterValueCharacters[entry]
                                     : (entry < Document->CharacterValueCapitals.GetSize()
                                               ? Document->CharacterValueCapitals[entry]
                                               : CString());
    float l = 0, t = 0, r = 0, b = 0;
    if (!Grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = Grid.GetDC();
    if (!dc)
        return;
    const CRect rect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    // A marked cell (the new character's) keeps its colour. The grid draws no
    // lines for a cell it leaves to us: the fill and the text stay inside
    // them, and they are drawn here as the grid draws them.
    const COLORREF back = static_cast<COLORREF>(Grid.GetCells().GetItem(row, column).GetBackColor());
    const CRect inside = DrawGridCellLines(*dc, rect);
    dc->FillSolidRect(&inside, back);
    // The earlier font is selected back before the device context is released, so CharacterFont is
    // not left selected in it and can be deleted when the dialog is set up again.
    CFont* previous = dc->SelectObject(&CharacterFont);
    dc->ExtTextOut(rect.left + 2, CellTextTop(*dc, rect), ETO_CLIPPED, &inside, text, nullptr);
    dc->SelectObject(previous);
    Grid.ReleaseDC(dc);
    if (handled)
        *handled = 1;
}

// The size of the turn picks the step: up to 120 (one wheel notch) moves 1 row, up to 240 moves
// 10, more moves 40. A negative delta moves down the list. The result can be -1 when n is 0, which
// the caller raises to 0.
long CPhoneticFeaturesDlg::WheelTopRow(long t, long n, short d)
{
    if (d < 0) {
        if (d >= -120 && t < n - 1)
            return t + 1;
        if (d >= -120)
            return t;  // already at the last row
        if (d >= -240)
            return t + 10 < n ? t + 10 : n - 1;
        // A step of 40 that would pass the end is tried as 20, then becomes the last row. With n =
        // 100, row 50 goes to 90, row 70 to 90 (110 is too far), and row 95 to 99.
        return t + 40 < n ? t + 40 : t + 20 < n ? t + 20 : n - 1;
    }
    if (d <= 120 && t > 0)
        return t - 1;
    if (d <= 120)
        return t;
    if (d <= 240)
        return t > 10 ? t - 10 : 0;
    // The mirror of the downward case: row 50 goes to 10, row 30 also to 10 by the step of 20, and
    // row 15 to 0.
    return t > 40 ? t - 40 : t > 20 ? t - 20 : 0;
}

BOOL CPhoneticFeaturesDlg::OnMouseWheel(UINT, short delta, CPoint)
{
    const long t = Grid.GetRows().GetProp19(2);
    Grid.GetRows().SetProp19(2, std::max(0L, WheelTopRow(t, RowCount, delta)));
    return TRUE;
}

// Writes one whole row from the document's in-memory table. The edit handlers also call it to
// replace refused text with what is stored. An index outside the rows is ignored, so callers need
// not check it.
void CPhoneticFeaturesDlg::RefreshRow(int row)
{
    if (row < 0 || row >= RowCount || !Document)
        return;
    const long columns = Grid.GetColumns().GetCount();
    CDatatblValue value;
    // The array has one element per grid column, since the row is assigned in a single step at the
    // end.
    value.CreateArray(columns);
    value.SetElement(CharacterOf(row), 0);
    if (Mode == 1) {
        // Character k of this string, counted from 1, is the code letter of feature k. The string
        // may be shorter than the feature count: with "+-" and 3 features, feature 3 gets an empty
        // letter and so shows its first value's name.
        const CString values = Document->CharacterValueValues[row + FirstEntry];
        for (long k = 1; k <= columns - 2; ++k)
            value.SetElement(GetValueName(static_cast<int>(k), k <= values.GetLength() ? values.Mid(k - 1, 1) : CString()),
                k);
        value.SetElement(Document->GetCharacterComments(CharacterOf(row)), columns - 1);
    } else {
        value.SetElement(Document->CharacterValueCapitals[row + FirstEntry], 1);
    }
    Grid.GetRows().GetItem(row).SetValue(value);
}

// Looks for the letter between "/" and "|", then reads back to the preceding "|" for the name. In
// "voiced/+|voiceless/-|" the letter "-" is found at 18, the bar before it is at 8, and the 9
// characters from 9 on are "voiceless". For the first value there is no earlier bar, so -1 makes
// the name start at 0.
CString CPhoneticFeaturesDlg::GetValueName(int feature, const CString& letter) const
{
    if (feature < 1 || feature > FeatureValueLists.GetSize())
        return CString();
    const CString& list = FeatureValueLists[feature - 1];
    const int found = letter.IsEmpty() ? -1 : list.Find(u"/" + letter + u"|");
    if (found > 0) {
        const int bar = list.Left(found).ReverseFind(u'|');
        return list.Mid(bar + 1, found - bar - 1);
    }
    // An empty or unknown letter ends here and yields the first value's name, or an empty string
    // when the list has no values.
    const int slash = list.Find(u'/');
    return slash < 0 ? CString() : list.Left(slash);
}

// The reverse of GetValueName. Both list and key begin with "|", so the first value matches like
// the others and only a whole name counts: "voiced" does not match inside "unvoiced/". In
// "|voiced/+|voiceless/-|" the key "|voiceless/" is found at 9, is 11 long, and the letter "-"
// stands at 20.
CString CPhoneticFeaturesDlg::GetValueLetter(int feature, const CString& name) const
{
    if (feature < 1 || feature > FeatureValueLists.GetSize())
        return CString();
    const CString list = u"|" + FeatureValueLists[feature - 1];
    const CString key = u"|" + name + u"/";
    const int found = list.Find(key);
    // The second test covers a list that ends right after the "/", where there is no letter to
    // take.
    if (found < 0 || found + key.GetLength() >= list.GetLength())
        return CString();
    return list.Mid(found + key.GetLength(), 1);
}

// Stores the edited cell. The column decides where the text goes: capitals in mode 2, otherwise
// comments or one letter of the character's value string.
void CPhoneticFeaturesDlg::OnCellChangedGrid1337(long row, long column)
{
    const CString ch = CharacterOf(row);
    if (!Document || ch.IsEmpty())
        return;
    const CString text = CellText(Grid, row, column);
    if (Mode == 2) {
        // Only the Capitals column holds capitals: the Characters column's
        // text is the character itself, never its capital.
        if (column != 1)
            return;
        // Memory follows only capitals the row took; a refused change shows
        // the stored ones again.
        const BOOL stored = Document->SetCharacterCapitals(ch, text);
        // Memory keeps the first two characters only. A longer text such as "ABC" is therefore
        // followed by a refresh, so that the cell shows "AB".
        if (stored)
            Document->CharacterValueCapitals[row + FirstEntry] = text.Left(2);
        if (!stored || text.GetLength() > 2)
            RefreshRow(static_cast<int>(row));
        return;
    }
    const int n = FeatureCount();
    // The column after the last feature is Comments. Its text is free, so it is stored without a
    // look-up in any value list.
    if (column > n) {
        if (!Document->SetCharacterComments(ch, text))
            RefreshRow(static_cast<int>(row));
        return;
    }
    // Column 0 is the character itself and has no value to store.
    if (column < 1)
        return;
    const CString letter = GetValueLetter(static_cast<int>(column), text);
    // A text that names none of the feature's values leaves the stored
    // value as it was, and the cell shows it again.
    if (letter.IsEmpty()) {
        RefreshRow(static_cast<int>(row));
        return;
    }
    // Works on a copy, so a refused change leaves the table untouched. The copy is padded with "-"
    // until it reaches the edited feature: "+" edited in column 4 becomes "+---", and then index 3
    // takes the new letter.
    CString values = Document->CharacterValueValues[row + FirstEntry];
    while (values.GetLength() < column)
        values += u"-";
    values.SetAt(static_cast<int>(column) - 1, letter[0]);
    if (Document->SetCharacterValues(ch, values))
        Document->CharacterValueValues[row + FirstEntry] = values;
    else
        RefreshRow(static_cast<int>(row));
}

// Asks for a name, checks it, and opens the values window for it. The checks come before the grid
// is touched, so a refused name leaves nothing to undo.
void CPhoneticFeaturesDlg::OnNewFeature()
{
    if (!Document)
        return;
    CNewWordDlg prompt(this);
    prompt.Mode = 3;
    prompt.Document = Document;
    prompt.FontName = u"Arial";
    prompt.Prompt = u"Enter the name of the new feature: ";
    if (prompt.DoModal() != IDOK || prompt.Text.IsEmpty())
        return;
    const CString name = prompt.Text;
    if (NameHoldsSeparator(name)) {
        RefuseName();
        return;
    }
    // FeatureValueLists and the value strings are sized for this limit, so it is tested before
    // anything is stored.
    if (FeatureCount() >= MaxFeatures) {
        AfxMessageBox(u"A project may have at most 99 phonetic features.");
        return;
    }
    if (Document->IsNewPhoneticFeatureName(name) != 1)
        return;
    // The new feature's column stands at the grid's end while its values are
    // entered; the rebuild below keeps it only when the feature was stored.
    Grid.GetColumns().AppendFeatureColumn(name);
    OpenerInputs in;
    in.doc = Document;
    in.text = name;
    in.category = 0;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::FeatureValues, in, out, this);
    // The values dialog stored the feature, or nothing: the grid shows what is stored.
    Document->LoadCharacterValueTable();
    // The rows and the column layout are read from the document, so the reload has to come before
    // this call. The rebuild also removes the provisional column if no feature was stored.
    FillGrid();
}

void CPhoneticFeaturesDlg::OnEditFeatures()
{
    if (!Document)
        return;
    if (FeatureCount() == 0) {
        AfxMessageBox(u"Before you can edit any phonetic features, you must first enter at least one new phonetic "
                      u"feature.");
        return;
    }
    OpenerInputs in;
    in.doc = Document;
    in.category = 0;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::EditFeatureValues, in, out, this);
    // The window's result is not examined: whatever was done there, the table is reloaded and the
    // grid rebuilt from it.
    Document->LoadCharacterValueTable();
    FillGrid();
}

void CPhoneticFeaturesDlg::OnKeyDownGrid1337(short* keyCode, short shift)
{
    (void)shift;
    if (!keyCode || *keyCode != kDeleteKey || !Document)
        return;
    // The capitals mode shows no feature column: its Capitals heading names
    // no feature, so every column there only gets the message.
    const int n = Mode == 1 ? FeatureCount() : 0;
    const long c = Grid.GetCurrentCell().GetColumn();
    // Column 0 (Characters) and the columns past n (Comments) hold no feature. In mode 2 n is 0,
    // so any column ends here.
    if (c <= 0 || c > n) {
        AfxMessageBox(u"You must select a Feature column to delete.");
        return;
    }
    // Column c shows feature c. Its deletion would take the feature out of
    // the rules that use it, leaving them without the condition or change
    // they were written with: it waits until no rule uses it.
    const std::vector<CString> users = Document->ListRulesUsingPhoneticFeature(static_cast<int>(c));
    // The rules are listed by name in the message, and nothing is deleted while the list has an
    // entry.
    if (!users.empty()) {
        CString message = u"The phonetic feature " + Grid.GetColumns().GetItem(c).GetHeading() +
                          u" cannot be deleted, since these rules use it:\r\n";
        for (const CString& rule : users)
            message += u"\r\n" + rule;
        message += u"\r\n\r\nTake the feature out of these rules first (or delete them), then delete it.";
        AfxMessageBox(message);
        return;
    }
    CNewWordDlg prompt(this);
    prompt.Mode = 6;
    prompt.Document = Document;
    prompt.FontName = u"Arial";
    prompt.Prompt = u"Do you want to delete this feature? ";
    prompt.Text = Grid.GetColumns().GetItem(c).GetHeading();
    if (prompt.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    // The feature is deleted by its column heading, which therefore has to match the stored name;
    // the text left in the prompt is not used. RenameFeature keeps the two in step.
    Document->DeletePhoneticFeature(Grid.GetColumns().GetItem(c).GetHeading());
    Document->LoadCharacterValueTable();
    FillGrid();
}

// Reached by a click on a heading in mode 1. The new name passes the unchanged, separator and
// duplicate tests before the document is asked to rename.
void CPhoneticFeaturesDlg::RenameFeature(long column)
{
    const int n = FeatureCount();
    // The Comments heading names no feature: its prompt offers an empty
    // name and renames nothing.
    const CString old = column > n ? CString() : Document->GetPhoneticFeatureName(static_cast<int>(column), CString());
    CNewWordDlg prompt(this);
    prompt.Mode = 12;
    prompt.Document = Document;
    prompt.FontName = u"Arial";
    prompt.Prompt = u"Edit the name of this feature: ";
    prompt.Text = old;
    if (prompt.DoModal() != IDOK)
        return;
    const CString name = prompt.Text;
    if (column > n || name == old || name.IsEmpty())
        return;
    if (NameHoldsSeparator(name)) {
        RefuseName();
        return;
    }
    // The comparison is exact, so names differing only in case count as different here. The
    // feature's own old name cannot trip it, since an unchanged name has already returned.
    for (int k = 1; k <= n; ++k) {
        if (Document->GetPhoneticFeatureName(k, CString()) == name) {
            CString message;
            message.Format(u"There is already a phonetic feature named '%s'.", name.GetString());
            AfxMessageBox(message);
            return;
        }
    }
    // The heading changes only once the document has accepted the name. The values and their
    // letters stay the same, so the grid need not be rebuilt.
    if (Document->RenamePhoneticFeature(old, name))
        Grid.GetColumns().GetItem(column).SetHeading(name);
}

// Edits a capital in a prompt instead of in the cell; both the mouse and the cell-edit handlers of
// mode 2 lead here.
void CPhoneticFeaturesDlg::EditCapital(long row)
{
    const CString ch = CharacterOf(row);
    if (ch.IsEmpty())
        return;
    CNewWordDlg prompt(this);
    prompt.Mode = 40;
    prompt.Document = Document;
    prompt.FontName = Document->GetTargetFontName(FALSE, CString());
    prompt.Prompt = u"Enter this character's capital letter: ";
    prompt.Text = Document->CharacterValueCapitals[row + FirstEntry];
    if (prompt.DoModal() != IDOK)
        return;
    const CString capitals = prompt.Text;
    // An unchanged text is not written again.
    if (capitals == Document->CharacterValueCapitals[row + FirstEntry])
        return;
    if (Document->SetCharacterCapitals(ch, capitals))
        Document->CharacterValueCapitals[row + FirstEntry] = capitals.Left(2);
    // Needed in both outcomes: it shows the accepted capitals, cut to two characters, or puts the
    // stored ones back after a refusal.
    RefreshRow(static_cast<int>(row));
    Invalidate();
}

void CPhoneticFeaturesDlg::OnCellMouseDownGrid1337(short, long row, long column, long x, long* y)
{
    (void)x;
    (void)y;
    if (!Document)
        return;
    // A negative row is the heading. In mode 1 a click there renames the column's feature, while
    // in mode 2 a click on a Capitals cell opens the prompt.
    if (Mode == 1 && row < 0 && column > 0)
        RenameFeature(column);
    else if (Mode == 2 && row >= 0 && column == 1)
        EditCapital(row);
}

void CPhoneticFeaturesDlg::OnCellEditedGrid1337(short part, long row, long column, long x, long* y)
{
    (void)part;
    (void)x;
    (void)y;
    if (Document && Mode == 2 && row >= 0 && column == 1)
        EditCapital(row);
}

void CPhoneticFeaturesDlg::OnColumnWidthChangedGrid1337(long column)
{
    if (!Document)
        return;
    CDatatblColumn item = Grid.GetColumns().GetItem(column);
    // The grid keeps widths as floats and the document as whole numbers, so the fraction is
    // dropped: 100.7 is stored as 100.
    const int width = static_cast<int>(item.GetWidth());
    const CString name = item.GetHeading();
    if (width != Document->GetColumnWidth(0, 0, name))
        Document->SetColumnWidth(0, 0, name, width);
}

// Ends the dialog in the way it was opened. With an owner the message is posted, so it is handled
// after the button's handler has returned; EndDialog is only for a dialog run modally.
void CPhoneticFeaturesDlg::Close(int answer)
{
    if (Owner) {
        Owner->PostMessage(WM_PHONETIC_FEATURES_CLOSED, answer == IDOK ? 1 : 2, 0);
        return;
    }
    EndDialog(answer);
}

// Stores the sentence-final characters, which unlike cell edits wait for OK. It goes through Close
// and not the base OnOK, because the base would call EndDialog even on a modeless dialog.
void CPhoneticFeaturesDlg::OnOK()
{
    if (Mode == 2 && Document && SentenceFinalEdit.GetSafeHwnd()) {
        CString text;
        SentenceFinalEdit.GetText(text, 1200);
        // Characters the project refused keep the dialog open with them.
        if (text != SentenceFinalCharacters && !Document->SetSentenceFinalCharacters(text))
            return;
    }
    Close(IDOK);
}

// Every change was stored as it was made: Cancel undoes nothing.
void CPhoneticFeaturesDlg::OnCancel() { Close(IDCANCEL); }
