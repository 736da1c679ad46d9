// The clitic rule editor's Table kind: the kind radios, the table grid's
// labels, cells, moves and cell comments.
#include "editors/Clitic/CliticRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "shared/TextParts.h"

namespace {

// A label is stored as "name@condition" and split at its first "@": "Sg@AB" gives the name "Sg".
// Without an "@" the name is empty.
CString NameOf(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? CString() : label.Left(at);
}

// The counterpart of NameOf: "Sg@AB" gives "AB", and a label without an "@" is taken wholly as
// condition.
CString ConditionOf(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? label : label.Mid(at + 1);
}

}  // namespace

void CCliticRuleDlg::OnSimpleRule()
{
    // Pulls what was typed into the members before the controls are switched over.
    UpdateData(TRUE);
    ShowTableControls(FALSE);
    GetDlgItem(IDC_CL_CLITIC_LABEL)->ShowWindow(SW_SHOW);
    CliticBox.ShowWindow(SW_SHOW);
    if (Document && Document->ShowTargetGlosses) {
        GetDlgItem(IDC_CL_GLOSS_LABEL)->ShowWindow(SW_SHOW);
        GlossBox.ShowWindow(SW_SHOW);
    }
    PlaceClitic();
}

void CCliticRuleDlg::OnTableRule()
{
    UpdateData(TRUE);
    if (OptionalStructureShown)
        ShowStructureControls(FALSE);
    // A new table has one row and one column.
    if (Table.RowCount() == 0 || Table.ColumnCount() == 0) {
        // Either count being 0 leads here, so the table is replaced as a whole; rows left without
        // columns, or the reverse, would otherwise stay beside the new ones.
        Table = CliticTable{};
        Table.RowHeadingWidth = 80;
        Table.AddColumn(CString(), 100);
        Table.AddRow(CString());
    }
    ShowTableControls(TRUE);
    // No row or column is chosen yet. OnTableGridCellEdit enables one of these buttons when a
    // heading is clicked.
    GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
    GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);
    for (int id : {IDC_CL_CLITIC_LABEL, IDC_CL_CLITIC, IDC_CL_GLOSS_LABEL, IDC_CL_GLOSS})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    ShowTable();
    PlaceClitic();
}

void CCliticRuleDlg::SetTableColumn(int column)
{
    SetUpRuleTableColumn(TableGrid.GetColumns().GetItem(column), m_tableFont.get());
}

// Rebuilds the whole grid from Table, which holds the data; the grid is its picture. Call it after
// adding or moving rows or columns. A changed label needs RenumberHeadings alone.
void CCliticRuleDlg::ShowTable()
{
    const int rows = Table.RowCount(), columns = Table.ColumnCount();
    // Redrawing stays off until the last cell is filled, so the emptied and half-filled grid isn't
    // painted. A return added in between would have to turn it on again.
    TableGrid.SetAutoRedraw(FALSE);
    TableGrid.GetColumns().SetCount(0);
    TableGrid.GetRows().SetCount(0);
    TableGrid.GetColumns().SetCount(columns);
    TableGrid.GetRows().SetCount(rows);
    if (Document) {
        TableGrid.GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(DatabaseName)));
        TableGrid.SetBackColor(static_cast<long>(Document->GetTargetTableBackgroundColor(DatabaseName)));
    }
    TableGrid.GetColumns().GetItem(-5).SetWidth(static_cast<float>(Table.RowHeadingWidth));
    for (int c = 0; c < columns; ++c) {
        SetTableColumn(c);
        TableGrid.GetColumns().GetItem(c).SetWidth(static_cast<float>(Table.Columns[static_cast<std::size_t>(c)].Width));
    }
    RenumberHeadings();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            TableGrid.GetCells().GetItem(r, c).SetValue(Table.Cell(r, c));
    TableGrid.SetAutoRedraw(TRUE);
}

void CCliticRuleDlg::RenumberHeadings()
{
    RenumberRowHeadings();
    RenumberColumnHeadings();
}

void CCliticRuleDlg::RenumberRowHeadings()
{
    // The number comes from the row's place and isn't stored, so it follows a move: row 0 labelled
    // "Sg@AB" is headed " 1. Sg". The condition isn't shown here but in the tip.
    for (int r = 0; r < Table.RowCount(); ++r)
        TableGrid.GetRows().GetItem(r).SetHeading(
            u" " + Decimal(r + 1) + u". " + NameOf(Table.RowLabels[static_cast<std::size_t>(r)]));
}

void CCliticRuleDlg::RenumberColumnHeadings()
{
    for (int c = 0; c < Table.ColumnCount(); ++c)
        TableGrid.GetColumns().GetItem(c).SetHeading(
            Decimal(c + 1) + u". " + NameOf(Table.Columns[static_cast<std::size_t>(c)].Label));
}

// Both arguments go in as the picker's starting values and come back changed only when TRUE is
// returned. After Cancel or a refused name the caller's strings are as they were.
BOOL CCliticRuleDlg::AskLabel(CString& name, CString& condition)
{
    CWordFeaturesDlg picker(this);
    picker.Category = SyntacticCategory;
    picker.Mode = SyntacticCategory < 105 ? 17 : 18;
    picker.ItemName = name;
    picker.FeatureText = condition;
    picker.Document = Document;
    picker.OfferSourceNotAvailable = TRUE;
    picker.ShowFeatureSet = TRUE;
    if (picker.DoModal() != IDOK)
        return FALSE;
    // A name is kept before "@" and between "|"s of the stored table.
    const CString separator = FindCliticTableSeparator(picker.ItemName, CliticTableField::Label);
    // The name "-1" is what a double-click on the grid's corner passes in. The caller then stores
    // the condition alone, so that name can't upset the stored table.
    if (!separator.IsEmpty() && picker.ItemName != u"-1") {
        AfxMessageBox(u"The name of a row or column can't hold \"" + separator +
                      u"\", which the rule uses to keep the parts of its table apart.  Please type it without it.");
        return FALSE;
    }
    name = picker.ItemName;
    condition = picker.FeatureText;
    return TRUE;
}

void CCliticRuleDlg::OnAddColumn()
{
    // The limit is tested before the picker opens, so nobody fills in a label that can't be added.
    if (Table.ColumnCount() >= CliticTableColumnLimit) {
        AfxMessageBox(u"You already have the maximum number of columns in this table which is 50.  Please start a "
                      u"new table rule.");
        return;
    }
    UpdateData(TRUE);
    CString name, condition;
    if (!AskLabel(name, condition))
        return;
    // NameOf and ConditionOf split at the first "@", which works because AskLabel has refused a
    // name holding a separator.
    Table.AddColumn(name + u"@" + condition, 100);
    ShowTable();
}

void CCliticRuleDlg::OnAddRow()
{
    if (Table.RowCount() >= CliticTableRowLimit) {
        AfxMessageBox(u"You already have the maximum number of rows in this table which is 20.  Please start a new "
                      u"table rule.");
        return;
    }
    UpdateData(TRUE);
    CString name, condition;
    if (!AskLabel(name, condition))
        return;
    Table.AddRow(name + u"@" + condition);
    ShowTable();
}

void CCliticRuleDlg::OnTableGridDblClick(short, long row, long column, long, long*)
{
    SelectedRow = SelectedColumn = -1;
    CString name, condition;
    // Points into Table's own lists, so no row or column may be added or removed before the label
    // is written through it. Null means the corner was clicked and the condition belongs to the
    // whole table.
    CString* label = nullptr;
    if (row < 0 && column < 0) {
        name = u"-1";
        condition = Table.TableFeatures;
    } else if (row >= 0 && column < 0 && row < Table.RowCount()) {
        GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);
        label = &Table.RowLabels[static_cast<std::size_t>(row)];
    } else if (row < 0 && column >= 0 && column < Table.ColumnCount()) {
        GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
        label = &Table.Columns[static_cast<std::size_t>(column)].Label;
    } else
        return;
    if (label) {
        name = NameOf(*label);
        condition = ConditionOf(*label);
    }
    StructureTipWindow.HideTip();
    if (!AskLabel(name, condition))
        return;
    if (label)
        *label = name + u"@" + condition;
    else
        Table.TableFeatures = condition;
    RenumberHeadings();
}

// One click has several meanings, tested in this order: the target of a pending move, the choice
// of a heading, then the editing of a cell. A pending move takes the click whatever it hits.
void CCliticRuleDlg::OnTableGridCellEdit(short, long row, long column, long, long*)
{
    if (MoveColumnPending) {
        // Only a column is a target of a column move.
        if (column >= 0 && column < Table.ColumnCount()) {
            Table.MoveColumn(SelectedColumn, column);
            ShowTable();
            // The cell at (0, 0) can change only if column 0 takes part. Moving column 2 to 1
            // leaves it alone, and PlaceClitic isn't needed.
            if (column == 0 || SelectedColumn == 0)
                PlaceClitic();
        }
        // The move ends even when the click hit no column, so the next click is an ordinary one
        // again.
        MoveColumnPending = 0;
        SelectedColumn = -1;
        GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
        return;
    }
    if (MoveRowPending) {
        if (row >= 0 && row < Table.RowCount()) {
            Table.MoveRow(SelectedRow, row);
            ShowTable();
            // As with columns, only a move from or to row 0 can put another cell at (0, 0).
            if (row == 0 || SelectedRow == 0)
                PlaceClitic();
        }
        MoveRowPending = 0;
        SelectedRow = -1;
        GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);
        return;
    }
    // A comment typed for the cell pressed last is kept before the
    // selection changes.
    StoreCellComment();
    // Cleared after the comment is stored, not before: StoreCellComment writes to the selected
    // cell and does nothing once these are -1.
    SelectedColumn = SelectedRow = -1;
    StructureTipWindow.HideTip();
    if (row < 0 && column >= 0) {
        SelectedColumn = column;
        GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(TRUE);
        GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);
        FillTableCellReferences();
        return;
    }
    if (column < 0 && row >= 0) {
        SelectedRow = row;
        GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(TRUE);
        GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
        FillTableCellReferences();
        return;
    }
    if (row < 0 || column < 0 || row >= Table.RowCount() || column >= Table.ColumnCount())
        return;
    const CString text = Table.Cell(row, column);
    CString morpheme = text, gloss;
    // A cell holds "morpheme (gloss)". In "ka (PL)" the " (" is at 2, so the morpheme is "ka",
    // Mid(4) gives "PL)" and dropping the last character leaves "PL". A text starting with " ("
    // counts wholly as morpheme.
    const int paren = text.Find(u" (");
    if (paren > 0) {
        morpheme = text.Left(paren);
        gloss = text.Mid(paren + 2);
        gloss = gloss.Left(std::max(0, gloss.GetLength() - 1));
    }
    CNewWordDlg prompt(this);
    prompt.Mode = 25;
    prompt.Document = Document;
    prompt.FontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    prompt.Text = morpheme;
    if (prompt.DoModal() != IDOK)
        return;
    morpheme = prompt.Text;
    const CString separator = FindCliticTableSeparator(morpheme, CliticTableField::Cell);
    // A " (" inside the morpheme would be read as the start of a gloss the next time the cell is
    // split, so it is refused along with the table's separators.
    if (!separator.IsEmpty() || morpheme.Find(u" (") > 0) {
        AfxMessageBox(u"A morpheme can't hold \"" + (separator.IsEmpty() ? CString(u" (") : separator) +
                      u"\", which the rule uses to keep the parts of its table apart.  Please type it without it.");
        return;
    }
    if (Document && Document->ShowTargetGlosses) {
        CNewWordDlg glossPrompt(this);
        glossPrompt.Mode = 48;
        glossPrompt.Document = Document;
        glossPrompt.FontName = u"Arial";
        glossPrompt.Text = gloss;
        // A cancelled gloss prompt keeps the gloss the cell had.
        if (glossPrompt.DoModal() == IDOK) {
            if (!FindCliticTableSeparator(glossPrompt.Text, CliticTableField::Cell).IsEmpty()) {
                AfxMessageBox(u"You may not enter a '|' in the clitic's gloss.  Please correct this situation.");
                // The cell is written after both prompts, so a refused gloss also drops the
                // morpheme just typed.
                return;
            }
            gloss = glossPrompt.Text;
        }
    }
    // With glosses not shown the cell keeps its gloss.
    Table.SetCell(row, column, gloss.IsEmpty() ? morpheme : morpheme + u" (" + gloss + u")");
    // No label or count has changed, so this one cell is updated instead of the whole grid being
    // rebuilt.
    TableGrid.GetCells().GetItem(row, column).SetValue(Table.Cell(row, column));
    TableGrid.Invalidate(TRUE);
    TableGrid.UpdateWindow();
    if (row == 0 && column == 0)
        PlaceClitic();
}

// Moving takes two steps: a heading click has set SelectedColumn, and Yes here sets
// MoveColumnPending. The next click in the grid then names the target, in OnTableGridCellEdit.
void CCliticRuleDlg::OnMoveColumn()
{
    StructureTipWindow.HideTip();
    MoveColumnPending = 0;
    if (SelectedColumn < 0 || SelectedColumn >= Table.ColumnCount())
        return;
    if (AfxMessageBox(u"Do you want to move this column? " +
                          NameOf(Table.Columns[static_cast<std::size_t>(SelectedColumn)].Label),
            MB_YESNO) == IDYES)
        MoveColumnPending = 1;
    else {
        // No gives up the selection too, so a heading has to be clicked again before the button
        // can be used.
        SelectedColumn = -1;
        GetDlgItem(IDC_CL_MOVE_COLUMN)->EnableWindow(FALSE);
    }
}

void CCliticRuleDlg::OnMoveRow()
{
    StructureTipWindow.HideTip();
    // An earlier pending move is dropped first, so an invalid selection or a No leaves none
    // waiting.
    MoveRowPending = 0;
    if (SelectedRow < 0 || SelectedRow >= Table.RowCount())
        return;
    if (AfxMessageBox(u"Do you want to move this row? " + NameOf(Table.RowLabels[static_cast<std::size_t>(SelectedRow)]),
            MB_YESNO) == IDYES)
        MoveRowPending = 1;
    else {
        SelectedRow = -1;
        GetDlgItem(IDC_CL_MOVE_ROW)->EnableWindow(FALSE);
    }
}

// ---- Cell comments --------------------------------------------------------------

void CCliticRuleDlg::OnTableGridMouseDown(short, long row, long column, long, long*)
{
    if (row < 0 || column < 0 || row >= Table.RowCount() || column >= Table.ColumnCount())
        return;
    // If the box already shows a cell's comment, that one is stored for the old cell. Otherwise it
    // holds the rule's comment, which is parked for EndCellComment. Parking in both cases would
    // replace the rule's comment with a cell's.
    if (m_cellCommentShown)
        StoreCellComment();
    else {
        CommentBox.GetText(ParkedComment, 1200);
        ParkedCommentFonts = EncodeRichEditFonts(CommentBox);
    }
    const CString stored = Table.Comment(row, column);
    // A comment is stored as its text, a "|" and its font runs. With no bar the whole is text
    // without runs, and an empty one is shown as three spaces.
    const int bar = stored.Find(u'|');
    CurrentComment = stored.IsEmpty() ? CString(u"   ") : bar < 0 ? stored : stored.Left(bar);
    CommentFonts = stored.IsEmpty() || bar < 0 ? CString() : stored.Mid(bar + 1);
    CommentBox.SetWindowText(u"");
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    RestoreCommentFonts();
    CommentBox.SetFocus();
    // Set after StoreCellComment has run, since that call still needs the previous cell's row and
    // column.
    SelectedRow = row;
    SelectedColumn = column;
    CellCommentMode = 1;
    m_cellCommentShown = true;
}

// Writes the comment box back to the selected cell. It needs the mode, a shown cell comment and a
// selection, so callers may call it without testing these themselves.
void CCliticRuleDlg::StoreCellComment()
{
    if (!CellCommentMode || !m_cellCommentShown || SelectedRow < 0 || SelectedColumn < 0)
        return;
    CString text;
    CommentBox.GetText(text, 1200);
    if (text.Find(u'^') >= 0 || text.Find(u"<|>") >= 0) {
        AfxMessageBox(u"A cell's comment can't hold \"^\" or \"<|>\", which the rule uses to keep the parts of its "
                      u"table apart.  The comment has not been kept.");
        return;
    }
    CString trimmed = text;
    trimmed.Trim();
    // A comment of blanks alone is stored as empty, so the three spaces shown for an uncommented
    // cell don't become a comment. Otherwise the untrimmed text is kept, leading spaces included.
    Table.SetComment(SelectedRow, SelectedColumn,
        trimmed.IsEmpty() ? CString() : text + u"|" + EncodeRichEditFonts(CommentBox));
}

void CCliticRuleDlg::CommentFocusLost()
{
    // The cell's comment is kept and the rule's comes back; the mode stays,
    // so that the next OK or Cancel only ends it.
    if (!CellCommentMode || !m_cellCommentShown)
        return;
    // The order matters: storing reads the comment box, and EndCellComment then overwrites it with
    // the rule's comment.
    StoreCellComment();
    EndCellComment();
    CellCommentMode = 1;
}

void CCliticRuleDlg::EndCellComment()
{
    CellCommentMode = 0;
    // After CommentFocusLost the rule's comment is already back. Stopping here ends the mode
    // without putting the parked copy over what may have been typed since.
    if (!m_cellCommentShown)
        return;
    m_cellCommentShown = false;
    CurrentComment = ParkedComment;
    CommentFonts = ParkedCommentFonts;
    CommentBox.SetWindowText(u"");
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    RestoreCommentFonts();
}

BOOL CCliticRuleDlg::PreTranslateMessage(MSG* pMsg)
{
    // Before the dialog turns the key into Cancel, which then only ends the
    // cell's comment: with no cell selected, what was typed is not kept.
    if (CellCommentMode && pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
        // Must come before the focus moves: without a selection StoreCellComment returns at once,
        // so a store set off by the focus change writes nothing.
        SelectedRow = SelectedColumn = -1;
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->SetFocus();
    }
    return RuleEditorFrame::PreTranslateMessage(pMsg);
}

void CCliticRuleDlg::OnTableGridDrawCell(short part, long row, long column, long* handled)
{
    // Headings are left to the grid's own drawing; for cells, handled is set to 1 to say they are
    // drawn here.
    if (row < 0 || column < 0)
        return;
    if (handled)
        *handled = 1;
    float l = 0, t = 0, r = 0, b = 0;
    TableGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b);
    CDC* dc = TableGrid.GetDC();
    if (!dc)
        return;
    // Pairs with RestoreDC below, which takes the fonts out of the context again before it is
    // released.
    dc->SaveDC();
    const CRect cell(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CBrush back(Document ? Document->GetTargetTableBackgroundColor(DatabaseName) : RGB(208, 253, 255));
    dc->FillRect(&cell, &back);
    const CString text = Table.Cell(row, column);
    // The split is at "(" and not at " (", so the morpheme keeps its trailing space: "ka (PL)" is
    // drawn as "ka " and "(PL)".
    const int paren = text.Find(u'(');
    const CString morpheme = paren < 0 ? text : text.Left(paren);
    const CString gloss = paren < 0 ? CString() : text.Mid(paren);
    dc->SetBkMode(TRANSPARENT);
    if (TargetFont.GetSafeHandle())
        dc->SelectObject(&TargetFont);
    dc->ExtTextOut(cell.left + 3, cell.top + 3, ETO_CLIPPED, &cell, morpheme, nullptr);
    if (!gloss.IsEmpty()) {
        // Measured before ArialFont is selected, because the morpheme was drawn in the font
        // current until then. With a width of 20 the gloss starts 26 pixels from the cell's left
        // edge.
        const int width = static_cast<int>(dc->GetTextExtent(morpheme).cx);
        if (ArialFont.GetSafeHandle())
            dc->SelectObject(&ArialFont);
        dc->ExtTextOut(cell.left + 3 + width + 3, cell.top + 3, ETO_CLIPPED, &cell, gloss, nullptr);
    }
    dc->RestoreDC(-1);
    TableGrid.ReleaseDC(dc);
}

// ---- References of a cell --------------------------------------------------------

CString CCliticRuleDlg::CellReferences(const CString& references, int row, int column)
{
    // Rows are separated by "@" and the columns within them by "#". For "a#b@c#d", row 1 and
    // column 0, the first pass leaves "c#d" and the second "c". An index of -1, as a heading click
    // leaves, skips nothing and so reads like 0.
    CString text = references;
    for (const auto& [separator, skip] : {std::pair{CString(u"@"), row}, std::pair{CString(u"#"), column}}) {
        for (int k = 0; k < skip; ++k) {
            const int at = text.Find(separator);
            if (at < 0) {
                // Fewer parts than the index asks for means the cell has no references, and the
                // result is empty.
                text.Empty();
                break;
            }
            text = text.Mid(at + separator.GetLength());
        }
        // The last part has no separator after it. Adding one makes sure the Find below succeeds,
        // so the cut works alike for the last part and those before it.
        if (text.Right(1) != separator)
            text += separator;
        text = text.Left(text.Find(separator));
    }
    return text;
}

CString CCliticRuleDlg::ShownReferences()
{
    if (RuleNumber <= 0)
        return CString();
    const CString stored = RuleEditorFrame::ShownReferences();
    // Rules of kind 1 hold references cell by cell, so the selected cell's part is cut out; other
    // kinds show the stored text whole.
    return CliticRuleKind == 1 ? CellReferences(stored, SelectedRow, SelectedColumn) : stored;
}

// ---- Tips ----------------------------------------------------------------------

void CCliticRuleDlg::OnTableGridMouseMove(short, short, long x, long y)
{
    const CPoint point(static_cast<int>(x), static_cast<int>(y));
    // While the pointer stays inside the cell the tip was shown for, the tip is left standing;
    // otherwise each small move would hide it and build it again.
    if (StructureTipWindow.TipShown && point.x > m_tableTipCell.left && point.x < m_tableTipCell.right &&
        point.y > m_tableTipCell.top && point.y < m_tableTipCell.bottom)
        return;
    StructureTipWindow.HideTip();
    short part = 0;
    long row = 0, column = 0;
    if (!TableGrid.GetCells().HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column))
        return;
    float l = 0, t = 0, r = 0, b = 0;
    TableGrid.GetCells().GetItem(row, column).GetRect(2, &l, &t, &r, &b);
    m_tableTipCell = CRect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CRect grid;
    TableGrid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    // The cell's rectangle is relative to the grid, so the grid's top in dialog coordinates is
    // added: a top of 100 and a cell bottom of 40 put the tip at 150.
    const int below = grid.top + m_tableTipCell.bottom + 10;
    const auto describe = [&](const CString& condition) {
        if (!condition.IsEmpty() && Document)
            StructureTipWindow.ShowTableTip(Document->DescribeFeatureCodes(SyntacticCategory, condition, DatabaseName),
                100, below);
    };
    if (row < 0 && column < 0)
        describe(Table.TableFeatures);
    else if (column < 0 && row < Table.RowCount())
        describe(ConditionOf(Table.RowLabels[static_cast<std::size_t>(row)]));
    else if (row < 0 && column < Table.ColumnCount())
        describe(ConditionOf(Table.Columns[static_cast<std::size_t>(column)].Label));
    else {
        const CString comment = Table.Comment(row, column);
        const int bar = comment.Find(u'|');
        CString trimmed = bar < 0 ? comment : comment.Left(bar);
        // Trimmed just for this test, so that a blank comment shows no tip; the comment itself is
        // wrapped with its spaces.
        trimmed.Trim();
        if (trimmed.IsEmpty())
            return;
        int width = 0, height = 0;
        // Text and font runs are wrapped together and split afterwards, so WrapCommentWithRuns
        // sees the runs along with the text they belong to.
        const CString wrapped = WrapTextWithFontRuns(comment, &width, &height);
        const int split = wrapped.Find(u'|');
        StructureTipWindow.ShowCommentTip(split < 0 ? wrapped : wrapped.Left(split),
            split < 0 ? CString() : wrapped.Mid(split + 1), grid.left + m_tableTipCell.left + 50, below, width, height,
            TargetFontName);
    }
}

// Lines are measured by the tip window itself, so the breaks at a width of 410 fit the window that
// shows them. The size needed comes back through width and height.
CString CCliticRuleDlg::WrapTextWithFontRuns(const CString& textWithRuns, int* width, int* height)
{
    return WrapCommentWithRuns(textWithRuns, 410,
        [this](const CString& line) { return StructureTipWindow.MeasureLine(line); }, width, height);
}
