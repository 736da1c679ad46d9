// The table of a "Table Spellout" rule: rows and columns named and given
// their features in the feature picker, a morpheme per cell typed in the
// morpheme prompt, the cells drawn by the editor.
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Frame/StructureGrid.h"
#include "shared/DatatblFont.h"
#include "shared/FontRuns.h"

namespace {

// The label of a row heading as drawn in the grid. The row index counts from 0 and the shown
// number from 1, so row 0 labelled "Past@..." reads " 1. Past"; the codes after the "@" stay out
// of sight.
CString RowHeading(int row, const CString& label)
{
    CString heading;
    heading.Format(u" %d. ", row + 1);
    return heading + AffixHoppingTable::LabelName(label);
}

// Same as RowHeading but without the leading space, so column 2 named "Plural" reads "3. Plural".
CString ColumnHeading(int column, const CString& label)
{
    CString heading;
    heading.Format(u"%d. ", column + 1);
    return heading + AffixHoppingTable::LabelName(label);
}

// What a person may not type into a name or a cell: the separators of the
// stored table.
CString RefusedSeparator(const CString& text, bool name)
{
    // The result is a message ready to show, or an empty string when the text may be stored. The
    // check stops at the first separator found, so a text holding several is reported for one of
    // them.
    for (const char16_t* separator : {u"|", u"^", u"@", u"~!~"}) {
        if (!name && CString(separator) == u"@")
            continue;
        // Only a name is refused "@", because a label is kept as "name@codes" and is split at its
        // first "@". A cell has no such split and may hold one.
        if (text.Find(separator) >= 0)
            return CString(u"Please do not use \"") + separator + u"\" here: it separates the parts of the table "
                   u"as it is stored.";
    }
    return CString();
}

// The feature picker on a row or column: its name and codes after OK.
bool PickLabel(CWnd* parent, CQM1Doc* doc, int category, CString& name, CString& codes)
{
    // The name and codes passed in fill the picker at the start and are overwritten only after OK,
    // so a caller that gets false still has its old values.
    CWordFeaturesDlg picker(parent);
    picker.Mode = 16;
    picker.Category = category;
    picker.Document = doc;
    picker.ItemName = name;
    picker.FeatureText = codes;
    // A table label may take "Source Not Available", a feature set and
    // several values of a feature, as the spellout tables' labels do.
    picker.OfferSourceNotAvailable = TRUE;
    picker.ShowFeatureSet = TRUE;
    picker.AllowSeveralValues = TRUE;
    picker.ShowDeleteCharacter = FALSE;
    if (picker.DoModal() != IDOK)
        return false;
    name = picker.ItemName;
    codes = picker.FeatureText;
    return true;
}

// A new row's or column's label ("name@codes") from the feature picker;
// FALSE on Cancel or (after saying so) a name holding a separator.
bool PickNewHeadingLabel(CWnd* parent, CQM1Doc* doc, int category, CString& label)
{
    CString name, codes;
    if (!PickLabel(parent, doc, category, name, codes))
        return false;
    // The name is tested before it is joined to the codes, since the "@" added below would itself
    // be refused.
    const CString refusal = RefusedSeparator(name, true);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return false;
    }
    label = name + u"@" + codes;
    return true;
}

// Yes to a question about a row or column, asked with its label's name.
bool ConfirmedForHeading(const CString& question, const CString& label)
{
    return AfxMessageBox(question + AffixHoppingTable::LabelName(label), MB_YESNO) == IDYES;
}

}  // namespace

void CLexicalFormSelectionRuleDlg::SetTableColumn(int column)
{
    // Gives one grid column the set-up and font of a rule table. It must run for a column after
    // the grid has been given that column by SetCount.
    SetUpRuleTableColumn(TableGrid.GetColumns().GetItem(column), m_tableFont.get());
}

void CLexicalFormSelectionRuleDlg::RenumberTableRows()
{
    // The number in a heading is the row's present position and is not part of the stored label. A
    // change of order or count therefore has to rewrite the headings, or they would show the old
    // places.
    for (int r = 0; r < Table.RowCount(); ++r)
        TableGrid.GetRows().GetItem(r).SetHeading(RowHeading(r, Table.RowLabels[static_cast<std::size_t>(r)]));
}

void CLexicalFormSelectionRuleDlg::RenumberTableColumns()
{
    // The grid must already have as many columns as Table when this runs, because the index comes
    // from Table and is used on the grid.
    for (int c = 0; c < Table.ColumnCount(); ++c)
        TableGrid.GetColumns().GetItem(c).SetHeading(
            ColumnHeading(c, Table.ColumnLabels[static_cast<std::size_t>(c)]));
}

void CLexicalFormSelectionRuleDlg::ResetTable()
{
    // Leaves a table of one column and no row labels of its own making: the label "General Form@"
    // has a name and empty codes. The caller ShowTable has cut the grid to the same shape before
    // this runs.
    Table = AffixHoppingTable();
    Table.ColumnLabels = {u"General Form@"};
    Table.ColumnWidths = {100};
    // The comments lie in one list of fixed length, with the comment of a cell at row * columns +
    // column, the same index as in Table.Cells. With three columns, the cell in row 2, column 1 is
    // at 7. The places after the last cell stay empty. The full length lets a row be added without
    // making the list longer.
    CellComments.assign(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit, CString());
    if (TableGrid.GetColumns().GetCount() < 1)
        TableGrid.GetColumns().SetCount(1);
    SetTableColumn(0);
    TableGrid.GetColumns().GetItem(0).SetHeading(u"1. General Form");
    TableGrid.GetColumns().GetItem(0).SetWidth(100.0f);
}

void CLexicalFormSelectionRuleDlg::ShowTable()
{
    // Loads the grid, labels, cells and comments from the stored texts TableText and
    // TableCommentsText. An empty text is a new table and resets quietly; a text that Read turns
    // down resets too, after a message.
    if (!Table.Read(TableText) || TableText.IsEmpty()) {
        if (!TableText.IsEmpty())
            AfxMessageBox(u"This rule's table holds more rows or columns than a table can have.  It is shown empty; "
                          u"saving the rule as a table replaces it.");
        TableGrid.GetRows().SetCount(0);
        TableGrid.GetColumns().SetCount(1);
        ResetTable();
        return;
    }
    // A text that was read but gave no columns still gets one, because the cell index and the grid
    // both count on at least one column.
    if (Table.ColumnCount() == 0) {
        Table.ColumnLabels = {u"General Form@"};
        Table.ColumnWidths = {100};
    }
    // Brings the list to exactly rows times columns, so that later code may index it directly: a
    // stored table with too few cells is filled up with empty ones, and surplus cells are dropped.
    Table.Cells.resize(static_cast<std::size_t>(Table.RowCount() * Table.ColumnCount()));
    // Redrawing is off while rows, columns and headings are changed one after another, and is
    // turned on again at the end once grid and table agree.
    TableGrid.SetAutoRedraw(FALSE);
    TableGrid.GetRows().SetCount(Table.RowCount());
    TableGrid.GetColumns().SetCount(Table.ColumnCount());
    if (Table.HeadingWidth > 0)
        TableGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(static_cast<float>(Table.HeadingWidth));
    for (int c = 0; c < Table.ColumnCount(); ++c) {
        SetTableColumn(c);
        // A column stored without a width (dragged shut, or no number) comes
        // back at the new column's width, so that its cells can be seen.
        const int width = Table.ColumnWidths[static_cast<std::size_t>(c)];
        TableGrid.GetColumns().GetItem(c).SetWidth(static_cast<float>(width > 0 ? width : 100));
    }
    RenumberTableRows();
    RenumberTableColumns();
    const std::vector<CString> comments =
        AffixHoppingTable::SplitComments(TableCommentsText, Table.RowCount() * Table.ColumnCount());
    // The list is first blanked at its full length and the split comments are then copied to its
    // front, so no comment of a table shown before is left behind.
    CellComments.assign(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit, CString());
    std::copy(comments.begin(), comments.end(), CellComments.begin());
    TableGrid.SetAutoRedraw(TRUE);
}

CString CLexicalFormSelectionRuleDlg::SaveTable()
{
    // Work goes on in a copy, so a save that stops half way leaves Table as the person had it,
    // including the leading spaces trimmed below. An empty result tells the caller that the save
    // stopped, after a refused separator or an undefined character.
    AffixHoppingTable saved = Table;
    saved.HeadingWidth =
        static_cast<int>(TableGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).GetWidth());
    saved.ColumnWidths.clear();
    // The grid holds the widths the person dragged, while Table.ColumnWidths may still have older
    // ones, so the list is rebuilt from the grid in column order.
    for (int c = 0; c < saved.ColumnCount(); ++c)
        saved.ColumnWidths.push_back(static_cast<int>(TableGrid.GetColumns().GetItem(c).GetWidth()));
    for (CString& cell : saved.Cells) {
        const CString refusal = RefusedSeparator(cell, false);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return CString();
        }
        // Trimming comes before the test for emptiness, so a cell of spaces counts as empty and
        // skips the character check.
        cell.TrimLeft(u' ');
        // A character the target alphabet lacks is defined now or the save stops.
        if (!cell.IsEmpty() && Document && Document->CheckWordCharacters(cell) == 0)
            return CString();
    }
    return saved.Write();
}

void CLexicalFormSelectionRuleDlg::OnTableGridDrawCell(short part, long row, long column, long* handled)
{
    // Headings, whose row or column is negative, are left to the grid; the handler paints the
    // cells alone.
    if (row < 0 || column < 0)
        return;
    if (handled)
        *handled = 1;
    float l = 0, t = 0, r = 0, b = 0;
    TableGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = TableGrid.GetDC();
    if (!dc)
        return;
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    // The state saved here brings back the clip region, text colour and background mode at
    // RestoreDC. The device context belongs to the grid, so these changes must not outlast the
    // cell.
    dc->SaveDC();
    dc->FillSolidRect(&cell, Document ? Document->GetTargetTableBackgroundColor(CString()) : RGB(255, 255, 255));
    CFont target;
    // CreatePointFont takes tenths of a point, hence the factor 10: a size of 12 is passed as 120,
    // and without a document 100 gives 10 points.
    target.CreatePointFont(Document ? Document->GetTargetFontSize(FALSE, DatabaseName) * 10 : 100,
        TargetFontName.IsEmpty() ? u"Arial" : TargetFontName, dc);
    CFont* old = dc->SelectObject(&target);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    // Without the clip a long morpheme would run on over the neighbouring cells, since TextOut
    // does not stop at the cell's edge.
    dc->IntersectClipRect(&cell);
    dc->TextOut(cell.left + 3, cell.top + 3, Table.Cell(static_cast<int>(row), static_cast<int>(column)));
    // The font is a local object and is destroyed on leaving the method, so it must be out of the
    // device context before that.
    dc->SelectObject(old);
    dc->RestoreDC(-1);
    TableGrid.ReleaseDC(dc);
}

void CLexicalFormSelectionRuleDlg::OnTableGridMouseDown(short, long row, long column, long, long*)
{
    // Headings and places beyond the table's last row or column are turned away first, because the
    // index below is used on Table.Cells without a further check.
    if (IsReadOnly() || row < 0 || column < 0 || row >= Table.RowCount() || column >= Table.ColumnCount())
        return;
    CNewWordDlg prompt(this);
    prompt.Mode = 25;
    prompt.Document = Document;
    prompt.FontName = Document ? Document->GetTargetFontName(FALSE, CString()) : TargetFontName;
    const std::size_t at = static_cast<std::size_t>(row * Table.ColumnCount() + column);
    prompt.Text = Table.Cells[at];
    if (prompt.DoModal() != IDOK)
        return;
    // Nothing is written until the text has passed, so a refused entry leaves the old morpheme in
    // the cell. The person has to open the prompt again to retry.
    const CString refusal = RefusedSeparator(prompt.Text, false);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    Table.Cells[at] = prompt.Text;
    TableGrid.Invalidate();
}


void CLexicalFormSelectionRuleDlg::OnTableGridDoubleClick(short, long row, long column, long, long* cancel)
{
    if (cancel)
        *cancel = 1;  // the editor draws the cells; the grid edits none in place
    // A double click ends the selection a single click made. For a cell both numbers are set again
    // below, and this pair means a cell, while a heading is selected with one number at -1.
    SelectedRow = SelectedColumn = -1;
    if (IsReadOnly())
        return;
    if (row >= 0 && column >= 0) {
        if (row >= Table.RowCount() || column >= Table.ColumnCount())
            return;
        // The cell's comment goes into the comment box; Enter stores it.
        CString text;
        CommentBox.GetText(text, 1200);
        // The rule's comment is put aside whenever the box holds it, also
        // after an earlier cell comment was ended: what was typed into it
        // since must not be lost.
        if (!CellCommentInBox) {
            RuleCommentAside = text;
            RuleCommentFontsAside = EncodeRichEditFonts(CommentBox);
        }
        // A stored comment is its text, a bar and then its font runs, as EndCellComment writes it.
        // "  verb|runs" is split into "  verb" for the box and "runs" for FontRuns; with no bar
        // the whole string is text.
        const CString& stored = CellComments[static_cast<std::size_t>(row * Table.ColumnCount() + column)];
        const int bar = stored.Find(u'|');
        const CString comment = stored.IsEmpty() ? CString(u"   ") : bar < 0 ? stored : stored.Left(bar);
        // The text is given two leading spaces unless it has them already, so opening and storing
        // a comment again and again does not push it further right.
        CommentBox.SetTextEx(comment.Left(2) == u"  " ? comment : u"  " + comment, 1200, ST_DEFAULT);
        FontRuns(bar < 0 ? CString() : stored.Mid(bar + 1)).ApplyTo(CommentBox, TargetFontName);
        FormatLeadingSpaces(CommentBox);
        CommentBox.SetFocus();
        // CommentRow and CommentColumn remember the cell the box belongs to. They are kept apart
        // from the selection because later clicks change the selection while the comment is still
        // open.
        SelectedRow = CommentRow = static_cast<int>(row);
        SelectedColumn = CommentColumn = static_cast<int>(column);
        CellCommentOpen = TRUE;
        CellCommentInBox = TRUE;
        return;
    }
    CString* label = nullptr;
    // These starting values serve the corner, where both row and column are negative: label stays
    // null and the codes edited are those of the whole table, Table.General.
    CString name = u"-1", codes = Table.General;
    if (row < 0 && column >= 0 && column < Table.ColumnCount())
        label = &Table.ColumnLabels[static_cast<std::size_t>(column)];
    else if (column < 0 && row >= 0 && row < Table.RowCount())
        label = &Table.RowLabels[static_cast<std::size_t>(row)];
    else if (row >= 0 || column >= 0)
        return;
    // The selection is gone, so neither move button has anything to move.
    EnableMoves();
    HideTableTip();
    if (label) {
        name = AffixHoppingTable::LabelName(*label);
        // Splits at the first "@", which a name may not contain, so "Past@codes" yields "codes". A
        // label without "@" has no codes.
        const int at = label->Find(u'@');
        codes = at < 0 ? CString() : label->Mid(at + 1);
    }
    if (!PickLabel(this, Document, SyntacticCategory, name, codes))
        return;
    // The corner keeps its codes alone; the name that comes back from the picker is dropped.
    if (!label) {
        Table.General = codes;
        return;
    }
    const CString refusal = RefusedSeparator(name, true);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    *label = name + u"@" + codes;
    RenumberTableRows();
    RenumberTableColumns();
}

void CLexicalFormSelectionRuleDlg::OnAddRow()
{
    if (Table.RowCount() >= AffixHoppingTable::RowLimit) {
        AfxMessageBox(u"You already have the maximum number of rows in this table which is 20.  Please start a new "
                      u"table rule.");
        return;
    }
    CString label;
    if (!PickNewHeadingLabel(this, Document, SyntacticCategory, label))
        return;
    // The count before the addition is also the index of the new row.
    const int row = Table.RowCount();
    Table.RowLabels.push_back(label);
    // Cells are stored row by row, so a new last row merely lengthens the list and no old cell
    // changes its index. The comments need no step here, as their list already reaches to the
    // limits.
    Table.Cells.resize(static_cast<std::size_t>(Table.RowCount() * Table.ColumnCount()));
    TableGrid.GetRows().SetCount(row + 1);
    TableGrid.GetRows().GetItem(row).SetHeading(RowHeading(row, Table.RowLabels.back()));
    TableGrid.Invalidate();
}

void CLexicalFormSelectionRuleDlg::OnAddColumn()
{
    // The number of columns is the step from one row to the next in the cell list, so adding one
    // changes the index of the cells in all rows but the first. The count is kept from before the
    // change to read the old places.
    const int columns = Table.ColumnCount();
    if (columns >= AffixHoppingTable::ColumnLimit) {
        AfxMessageBox(u"You already have the maximum number of columns in this table which is 50.  Please start a "
                      u"new table rule.");
        return;
    }
    CString label;
    if (!PickNewHeadingLabel(this, Document, SyntacticCategory, label))
        return;
    if (Document)
        Document->ShowWaitCursor();
    // The cells and comments of the old columns keep their places.
    std::vector<CString> cells(static_cast<std::size_t>(Table.RowCount() * (columns + 1)));
    // The new list has the old full length, so the spare empty places at the end are kept.
    std::vector<CString> comments(CellComments.size());
    for (int r = 0; r < Table.RowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            // Going from two to three columns, the cell in row 1, column 0 moves from index 2 to
            // index 3. The last place of each row is not written and stays an empty string for the
            // new column.
            cells[static_cast<std::size_t>(r * (columns + 1) + c)] = Table.Cell(r, c);
            comments[static_cast<std::size_t>(r * (columns + 1) + c)] =
                CellComments[static_cast<std::size_t>(r * columns + c)];
        }
    Table.ColumnLabels.push_back(label);
    Table.ColumnWidths.push_back(100);
    // The labels are lengthened and the cells replaced together. Between these steps ColumnCount
    // and the cell list do not match, so nothing that reads cells may be called there.
    Table.Cells = std::move(cells);
    CellComments = std::move(comments);
    TableGrid.GetColumns().SetCount(columns + 1);
    SetTableColumn(columns);
    TableGrid.GetColumns().GetItem(columns).SetWidth(100.0f);
    TableGrid.GetColumns().GetItem(columns).SetHeading(ColumnHeading(columns, Table.ColumnLabels.back()));
    if (Document)
        Document->ShowArrowCursor();
    TableGrid.Invalidate();
}

void CLexicalFormSelectionRuleDlg::EndCellComment(bool store)
{
    // Ends the editing of a cell's comment and puts the rule's own comment back in the box. With
    // store false the typed text is dropped. The ranges are tested again here because the table
    // may have changed size since the comment was opened.
    if (store && CommentRow >= 0 && CommentColumn >= 0 && CommentRow < Table.RowCount() &&
        CommentColumn < Table.ColumnCount()) {
        CString text;
        CommentBox.GetText(text, 1200);
        // Both characters would break up the stored comments. On a refusal the method leaves
        // before the box is refilled, so the typed text stays there and CellCommentInBox stays
        // TRUE, which is how StoreOpenCellComment learns of it.
        const CString separator = text.Find(u'|') >= 0 ? CString(u"|") : text.Find(u'^') >= 0 ? CString(u"^")
                                                                                              : CString();
        if (!separator.IsEmpty()) {
            AfxMessageBox(u"Please do not use \"" + separator + u"\" in a comment of the table: it separates the "
                          u"comments as they are stored.");
            return;
        }
        const std::size_t at = static_cast<std::size_t>(CommentRow * Table.ColumnCount() + CommentColumn);
        if (at < CellComments.size())
            CellComments[at] = text + u"|" + EncodeRichEditFonts(CommentBox);
    }
    // The text goes in before the font runs, since the runs apply to characters already in the
    // box.
    CommentBox.SetTextEx(RuleCommentAside, 1200, ST_DEFAULT);
    FontRuns(RuleCommentFontsAside).ApplyTo(CommentBox, TargetFontName);
    FormatLeadingSpaces(CommentBox);
    CellCommentInBox = FALSE;
    // With no cell remembered, a later call with store true finds CommentRow at -1 and writes
    // nothing into CellComments.
    CommentRow = CommentColumn = -1;
    SelectedRow = SelectedColumn = -1;
    GetDlgItem(IDOK)->SetFocus();
}

BOOL CLexicalFormSelectionRuleDlg::StoreOpenCellComment()
{
    if (!CellCommentInBox)
        return TRUE;
    // EndCellComment clears the selection, but the callers are about to move, insert or delete
    // what is selected, so it is kept here and put back. FALSE means the comment was refused and
    // the caller must leave the table alone.
    const int row = SelectedRow, column = SelectedColumn;
    EndCellComment(true);
    if (CellCommentInBox)
        return FALSE;
    SelectedRow = row;
    SelectedColumn = column;
    return TRUE;
}

void CLexicalFormSelectionRuleDlg::HideTableTip()
{
    if (!Tip.Shown())
        return;
    Tip.Hide();
    // The part of the grid the tip had covered is painted at once, so that a question box opened
    // next does not stand over its remains.
    TableGrid.Invalidate();
    TableGrid.UpdateWindow();
}

BOOL CLexicalFormSelectionRuleDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape typed in the name or comment box neither save nor
    // close the editor, nor break the comment's line. While a cell's comment
    // is open they end it, Enter storing it and Escape dropping it.
    if (const UINT key = EnterOrEscapeInBoxes(pMsg)) {
        // Once ended, the box holds the rule's comment again, which a
        // second Enter must neither store in a cell nor overwrite.
        if (pMsg->message == WM_KEYDOWN && CellCommentOpen && CellCommentInBox)
            EndCellComment(key == VK_RETURN);
        return TRUE;
    }
    return RuleEditorFrame::PreTranslateMessage(pMsg);
}

void CLexicalFormSelectionRuleDlg::EnableMoves()
{
    // A row can be moved when it alone is selected. A cell opened for its comment sets both
    // numbers and so enables neither button.
    GetDlgItem(IDC_AH_MOVE_ROW)->EnableWindow(!IsReadOnly() && SelectedRow >= 0 && SelectedColumn < 0);
    GetDlgItem(IDC_AH_MOVE_COLUMN)->EnableWindow(!IsReadOnly() && SelectedColumn >= 0 && SelectedRow < 0);
}

void CLexicalFormSelectionRuleDlg::OnMoveRow()
{
    // Moving takes two steps: this method asks and sets MovingRow, and the next click on a row in
    // OnTableGridClick names the place and does the move. The selected row must last until then,
    // so it is cleared only on a No.
    HideTableTip();
    MovingRow = FALSE;
    if (SelectedRow < 0 || SelectedRow >= Table.RowCount())
        return;
    if (ConfirmedForHeading(
            u"Do you want to move this row? ", Table.RowLabels[static_cast<std::size_t>(SelectedRow)])) {
        MovingRow = TRUE;
        return;
    }
    SelectedRow = -1;
    EnableMoves();
}

void CLexicalFormSelectionRuleDlg::OnMoveColumn()
{
    HideTableTip();
    // A move agreed to earlier but not carried out is dropped before the question is asked anew.
    MovingColumn = FALSE;
    if (SelectedColumn < 0 || SelectedColumn >= Table.ColumnCount())
        return;
    if (ConfirmedForHeading(
            u"Do you want to move this column? ", Table.ColumnLabels[static_cast<std::size_t>(SelectedColumn)])) {
        MovingColumn = TRUE;
        return;
    }
    SelectedColumn = -1;
    EnableMoves();
}

namespace {

// Moves item `from` of a list to `to`, the items between moving one place.
template <typename T>
void MoveItem(std::vector<T>& items, int from, int to)
{
    // An index out of range leaves the list as it is, which also covers a `from` of -1 when
    // nothing is selected.
    if (from < 0 || to < 0 || from >= static_cast<int>(items.size()) || to >= static_cast<int>(items.size()))
        return;
    T item = items[static_cast<std::size_t>(from)];
    // The item is taken out before it is put in, so it ends at index `to` in both directions. In A
    // B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, item);
}

// Moves column `from` of a row-by-row list of cells to `to` in each row.
void MoveColumnInRows(std::vector<CString>& cells, int rows, int columns, int from, int to)
{
    // Works on the first rows * columns entries alone. The list of comments is longer than that,
    // and its spare places are not touched.
    for (int r = 0; r < rows; ++r) {
        std::vector<CString> row(cells.begin() + r * columns, cells.begin() + (r + 1) * columns);
        MoveItem(row, from, to);
        std::copy(row.begin(), row.end(), cells.begin() + r * columns);
    }
}

}  // namespace

void CLexicalFormSelectionRuleDlg::OnTableGridClick(short, long row, long column, long, long*)
{
    const int rows = Table.RowCount(), columns = Table.ColumnCount();
    // The click completes a move when it falls in a column while a column is moving, or in a row
    // while a row is. The heading or any cell of that line will do, as the other index is not
    // tested.
    const bool moving = (MovingColumn && column >= 0 && column < columns) || (MovingRow && row >= 0 && row < rows);
    // A comment typed for a cell stays with its cell when the cells move.
    if (moving && !StoreOpenCellComment())
        return;
    if (MovingColumn && column >= 0 && column < columns) {
        const int from = SelectedColumn, to = static_cast<int>(column);
        TakeColumnWidths(columns);  // the widths the person dragged move too
        MoveItem(Table.ColumnLabels, from, to);
        // Labels, widths, cells and comments are lists that belong together by index, so the same
        // move is made on each. Leaving one out would attach its entries to the wrong column.
        MoveItem(Table.ColumnWidths, from, to);
        MoveColumnInRows(Table.Cells, rows, columns, from, to);
        MoveColumnInRows(CellComments, rows, columns, from, to);
        // The grid's columns do not move themselves; they are given the widths in the new order,
        // and their headings are rewritten after that.
        ShowColumnWidths(columns);
        RenumberTableColumns();
        MovingColumn = FALSE;
        SelectedColumn = -1;
    } else if (MovingRow && row >= 0 && row < rows) {
        const int from = SelectedRow, to = static_cast<int>(row);
        MoveItem(Table.RowLabels, from, to);
        // The entries of one column lie `columns` places apart, so they are gathered into short
        // lists, moved by row and written back to the same places.
        for (int c = 0; c < columns; ++c) {
            std::vector<CString> cells, comments;
            for (int r = 0; r < rows; ++r) {
                cells.push_back(Table.Cells[static_cast<std::size_t>(r * columns + c)]);
                comments.push_back(CellComments[static_cast<std::size_t>(r * columns + c)]);
            }
            MoveItem(cells, from, to);
            MoveItem(comments, from, to);
            for (int r = 0; r < rows; ++r) {
                Table.Cells[static_cast<std::size_t>(r * columns + c)] = cells[static_cast<std::size_t>(r)];
                CellComments[static_cast<std::size_t>(r * columns + c)] = comments[static_cast<std::size_t>(r)];
            }
        }
        RenumberTableRows();
        MovingRow = FALSE;
        SelectedRow = -1;
    } else {
        // A comment open in the box keeps its own cell (Enter stores it
        // there), so a click selects as ever.
        SelectedRow = SelectedColumn = -1;
        if (row < 0 && column >= 0 && column < columns)
            SelectedColumn = static_cast<int>(column);
        else if (column < 0 && row >= 0 && row < rows)
            SelectedRow = static_cast<int>(row);
        HideTableTip();
    }
    // A click on a cell or the corner selects nothing, so neither move
    // button is left enabled with nothing to move.
    EnableMoves();
    TableGrid.Invalidate();
}

void CLexicalFormSelectionRuleDlg::OnTableGridKeyDown(short* keyCode, short)
{
    // Key code 45 inserts before the selection and 46 deletes it. Both shift the cells, so an open
    // comment has to be stored while its row and column still point to the right cell; a refused
    // comment stops the key here.
    const bool shifts = keyCode && (*keyCode == 45 || *keyCode == 46) && (SelectedRow >= 0 || SelectedColumn >= 0);
    if (shifts && !IsReadOnly() && !StoreOpenCellComment())
        return;
    if (keyCode && *keyCode == 45 && !IsReadOnly()) {
        InsertBeforeSelection();
        TableGrid.Invalidate();
        return;
    }
    if (!keyCode || *keyCode != 46 || IsReadOnly()) {
        TableGrid.Invalidate();
        return;
    }
    const int rows = Table.RowCount(), columns = Table.ColumnCount();
    if (SelectedRow >= 0 && SelectedRow < rows) {
        // The index is kept and the selection cleared before the question, so whatever the answer
        // is, no deleted or shifted row stays selected.
        const int r = SelectedRow;
        SelectedRow = -1;
        EnableMoves();
        if (!ConfirmedForHeading(u"Do you want to delete this row? ", Table.RowLabels[static_cast<std::size_t>(r)]))
            return;
        if (rows == 1) {
            AfxMessageBox(u"You must have at least one row in this table rule.");
            return;
        }
        // The cells and comments are cut with the column count read beforehand. For row 1 of a
        // table with three columns, that is the entries 3 to 5, and the later rows close up.
        Table.RowLabels.erase(Table.RowLabels.begin() + r);
        Table.Cells.erase(Table.Cells.begin() + r * columns, Table.Cells.begin() + (r + 1) * columns);
        CellComments.erase(CellComments.begin() + r * columns, CellComments.begin() + (r + 1) * columns);
        // The erase shortened the list by one row, so empty places are added at the end to restore
        // its fixed length.
        CellComments.resize(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit);
        TableGrid.GetRows().Remove(r);
    } else if (SelectedColumn >= 0 && SelectedColumn < columns) {
        const int c = SelectedColumn;
        SelectedColumn = -1;
        EnableMoves();
        if (!ConfirmedForHeading(
                u"Do you want to delete this column? ", Table.ColumnLabels[static_cast<std::size_t>(c)]))
            return;
        if (Document)
            Document->ShowWaitCursor();
        if (columns == 1) {
            if (Document)
                Document->ShowArrowCursor();
            AfxMessageBox(u"You must have at least one column in this table rule.");
            return;
        }
        // Dropping a column changes the step between rows, so both lists are built again without
        // column c. With three columns and c = 1, the old indexes 0, 2, 3, 5 become 0, 1, 2, 3.
        std::vector<CString> cells, comments;
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < columns; ++k)
                if (k != c) {
                    cells.push_back(Table.Cells[static_cast<std::size_t>(r * columns + k)]);
                    comments.push_back(CellComments[static_cast<std::size_t>(r * columns + k)]);
                }
        comments.resize(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit);
        Table.Cells = std::move(cells);
        CellComments = std::move(comments);
        Table.ColumnLabels.erase(Table.ColumnLabels.begin() + c);
        Table.ColumnWidths.erase(Table.ColumnWidths.begin() + c);
        TableGrid.GetColumns().Remove(c);
        if (Document)
            Document->ShowArrowCursor();
    } else {
        TableGrid.Invalidate();
        return;
    }
    // What lay behind the deleted row or column has moved up by one, and the headings have to show
    // the new numbers.
    RenumberTableRows();
    RenumberTableColumns();
    TableGrid.Invalidate();
}

void CLexicalFormSelectionRuleDlg::InsertBeforeSelection()
{
    const int rows = Table.RowCount(), columns = Table.ColumnCount();
    if (SelectedRow >= 0 && SelectedRow < rows) {
        const int r = SelectedRow;
        SelectedRow = -1;
        EnableMoves();
        if (!ConfirmedForHeading(
                u"Do you want to insert a row before this row? ", Table.RowLabels[static_cast<std::size_t>(r)]))
            return;
        // The addition is left to OnAddRow with its limit, picker and messages. It returns
        // nothing, so an unchanged row count shows that the limit or the person stopped it.
        OnAddRow();
        if (Table.RowCount() == rows)
            return;
        // The new last row moves up to the chosen place with its empty cells.
        MoveItem(Table.RowLabels, rows, r);
        // The new row's empty cells are the tail of the list. With two rows of three columns and r
        // = 1, entries 6 to 8 are cut off and put in at 3, so the old row 1 becomes row 2.
        std::vector<CString> cells(Table.Cells.begin() + rows * columns, Table.Cells.end());
        Table.Cells.resize(static_cast<std::size_t>(rows * columns));
        Table.Cells.insert(Table.Cells.begin() + r * columns, cells.begin(), cells.end());
        // OnAddRow leaves the comments as they are, so room for one row is opened here at the same
        // place as in the cells. The resize then cuts the excess from the spare end of the list.
        CellComments.insert(CellComments.begin() + r * columns, static_cast<std::size_t>(columns), CString());
        CellComments.resize(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit);
    } else if (SelectedColumn >= 0 && SelectedColumn < columns) {
        const int c = SelectedColumn;
        SelectedColumn = -1;
        EnableMoves();
        if (!ConfirmedForHeading(u"Do you want to insert a column before this column? ",
                Table.ColumnLabels[static_cast<std::size_t>(c)]))
            return;
        // The dragged widths are read before the column is added, because they are moved together
        // with the labels and given back to the grid at the end.
        TakeColumnWidths(columns);
        OnAddColumn();
        if (Table.ColumnCount() == columns)
            return;
        // The new last column moves to the chosen place with its empty cells.
        const int total = columns + 1;
        MoveItem(Table.ColumnLabels, columns, c);
        MoveItem(Table.ColumnWidths, columns, c);
        // OnAddColumn has already laid both lists out for the new count, so the step between rows
        // is `total` and the new column is found at index `columns`.
        MoveColumnInRows(Table.Cells, Table.RowCount(), total, columns, c);
        MoveColumnInRows(CellComments, Table.RowCount(), total, columns, c);
        ShowColumnWidths(total);
    } else {
        return;
    }
    RenumberTableRows();
    RenumberTableColumns();
}

void CLexicalFormSelectionRuleDlg::TakeColumnWidths(int columns)
{
    // Copies the grid's widths into Table, dropping fractions. Table.ColumnWidths must have at
    // least `columns` entries, since they are overwritten in place.
    for (int c = 0; c < columns; ++c)
        Table.ColumnWidths[static_cast<std::size_t>(c)] =
            static_cast<int>(TableGrid.GetColumns().GetItem(c).GetWidth());
}

void CLexicalFormSelectionRuleDlg::ShowColumnWidths(int columns)
{
    // The counterpart of TakeColumnWidths: after the list has been reordered, it hands the widths
    // back to the grid by position.
    for (int c = 0; c < columns; ++c)
        TableGrid.GetColumns().GetItem(c).SetWidth(
            static_cast<float>(Table.ColumnWidths[static_cast<std::size_t>(c)]));
}

void CLexicalFormSelectionRuleDlg::OnTableGridColumnResized(long)
{
    SelectedColumn = -1;
    EnableMoves();
}

void CLexicalFormSelectionRuleDlg::OnTableGridMouseMove(short, short, long x, long y)
{
    // Inside the part last looked at the tip stays as it is.
    if (x > TableTipRect.left && x < TableTipRect.right && y > TableTipRect.top && y < TableTipRect.bottom)
        return;
    Tip.Hide();
    // An empty rectangle contains no point, so if the method leaves before a new one is set, the
    // next mouse move looks again.
    TableTipRect = CRect();
    short part = 0;
    long row = 0, column = 0;
    if (!Document || TableGrid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column) == 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (!TableGrid.GetCells().GetItem(row, column).GetRect(0, &l, &t, &r, &b))
        return;
    // Set even when there turns out to be nothing to show, so that moving about within one part
    // does not ask for its description again and again.
    TableTipRect = CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    auto codesOf = [](const CString& label) {
        const int at = label.Find(u'@');
        return at < 0 ? CString() : label.Mid(at + 1);
    };
    CRect client;
    GetClientRect(&client);
    // A feature description wrapped at 500 pixels, as the structure grid's.
    auto describe = [&](const CString& codes, char placement) {
        // Empty codes give no text and therefore no tip, without asking the document for a
        // description.
        const CString text =
            codes.IsEmpty() ? CString() : Document->DescribeFeatureCodes(SyntacticCategory, codes, DatabaseName);
        WrappedStructureTip wrapped;
        const int lineHeight = text.IsEmpty() ? 0 : Tip.Measure(text, 500, wrapped);
        if (wrapped.Text.IsEmpty())
            return;
        // The height allows one pixel more than the measured line for each line: three lines of 13
        // make 42. The client's right edge is passed on for placing the frame.
        Tip.Place(wrapped.Text, AffixTableTipFrame(placement, TableTipRect.left, TableTipRect.bottom, wrapped.Width,
                                    (lineHeight + 1) * wrapped.Lines, client.right));
    };
    // Corner, row heading, column heading and cell are told apart by which index is negative. The
    // letter handed to AffixTableTipFrame differs for the four.
    if (row < 0 && column < 0) {
        describe(Table.General, 'A');
    } else if (column < 0 && row < Table.RowCount()) {
        describe(codesOf(Table.RowLabels[static_cast<std::size_t>(row)]), 'B');
    } else if (row < 0 && column < Table.ColumnCount()) {
        describe(codesOf(Table.ColumnLabels[static_cast<std::size_t>(column)]), 'C');
    } else if (row >= 0 && column >= 0 && row < Table.RowCount() && column < Table.ColumnCount()) {
        const CString& comment = CellComments[static_cast<std::size_t>(row * Table.ColumnCount() + column)];
        if (comment.IsEmpty())
            return;
        int width = 0, height = 0;
        const CString wrapped = WrapCommentTipText(comment, &width, &height);
        // The wrapped string still has the stored form of text, bar and font runs, so it is split
        // once more. The runs are taken from this string and not from the stored comment, so that
        // they go with the wrapped text.
        const int bar = wrapped.Find(u'|');
        const CString text = bar < 0 ? wrapped : wrapped.Left(bar);
        if (text.IsEmpty())
            return;
        Tip.Place(text, AffixTableTipFrame('D', TableTipRect.left, TableTipRect.bottom, width, height, client.right));
        ApplyCommentTipRuns(Tip.Control(), text, bar < 0 ? CString() : wrapped.Mid(bar + 1), TargetFontName);
    }
}

CString CLexicalFormSelectionRuleDlg::WrapCommentTipText(const CString& comment, int* width, int* height)
{
    // Lines are measured by the tip itself, so the breaks at the limit of 410 suit the way the tip
    // draws its text. Width and height are filled in for the caller to size the frame.
    return WrapCommentWithRuns(comment, 410, [this](const CString& line) { return Tip.MeasureLine(line); }, width,
        height);
}
