// The table of a "Table Spellout" rule: rows and columns named and given
// their features in the feature picker, a morpheme per cell typed in the
// morpheme prompt, the cells drawn by the editor.
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "shared/DatatblFont.h"

namespace {

CString RowHeading(int row, const CString& label)
{
    CString heading;
    heading.Format(u" %d. ", row + 1);
    return heading + AffixHoppingTable::LabelName(label);
}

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
    for (const char16_t* separator : {u"|", u"^", u"@", u"~!~"}) {
        if (!name && CString(separator) == u"@")
            continue;
        if (text.Find(separator) >= 0)
            return CString(u"Please do not use \"") + separator + u"\" here: it separates the parts of the table "
                   u"as it is stored.";
    }
    return CString();
}

}  // namespace

namespace {

// The feature picker on a row or column: its name and codes after OK.
bool PickLabel(CWnd* parent, CQM1Doc* doc, int category, CString& name, CString& codes)
{
    CWordFeaturesDlg picker(parent);
    picker.Mode = 16;
    picker.Category = category;
    picker.Document = doc;
    picker.ItemName = name;
    picker.FeatureText = codes;
    picker.OfferSourceNotAvailable = TRUE;
    picker.ShowDeleteCharacter = FALSE;
    if (picker.DoModal() != IDOK)
        return false;
    name = picker.ItemName;
    codes = picker.FeatureText;
    return true;
}

}  // namespace

void CLexicalFormSelectionRuleDlg::SetTableColumn(int column)
{
    CDatatblColumn c = TableGrid.GetColumns().GetItem(column);
    c.SetProp20(1);
    c.SetProp6(135);
    c.SetProp7(100);
    c.SetProp21(1);
    if (m_tableFont)
        c.SetFont(*m_tableFont);
}

void CLexicalFormSelectionRuleDlg::RenumberTable()
{
    for (int r = 0; r < Table.RowCount(); ++r)
        TableGrid.GetRows().GetItem(r).SetHeading(RowHeading(r, Table.RowLabels[static_cast<std::size_t>(r)]));
    for (int c = 0; c < Table.ColumnCount(); ++c)
        TableGrid.GetColumns().GetItem(c).SetHeading(
            ColumnHeading(c, Table.ColumnLabels[static_cast<std::size_t>(c)]));
}

void CLexicalFormSelectionRuleDlg::ResetTable()
{
    Table = AffixHoppingTable();
    Table.ColumnLabels = {u"General Form@"};
    Table.ColumnWidths = {100};
    CellComments.assign(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit, CString());
    if (TableGrid.GetColumns().GetCount() < 1)
        TableGrid.GetColumns().SetCount(1);
    SetTableColumn(0);
    TableGrid.GetColumns().GetItem(0).SetHeading(u"1. General Form");
    TableGrid.GetColumns().GetItem(0).SetWidth(100.0f);
}

void CLexicalFormSelectionRuleDlg::ShowTable()
{
    if (!Table.Read(TableText) || TableText.IsEmpty()) {
        if (!TableText.IsEmpty())
            AfxMessageBox(u"This rule's table holds more rows or columns than a table can have.  It is shown empty; "
                          u"saving the rule as a table replaces it.");
        TableGrid.GetRows().SetCount(0);
        TableGrid.GetColumns().SetCount(1);
        ResetTable();
        return;
    }
    if (Table.ColumnCount() == 0) {
        Table.ColumnLabels = {u"General Form@"};
        Table.ColumnWidths = {100};
    }
    Table.Cells.resize(static_cast<std::size_t>(Table.RowCount() * Table.ColumnCount()));
    TableGrid.SetAutoRedraw(FALSE);
    TableGrid.GetRows().SetCount(Table.RowCount());
    TableGrid.GetColumns().SetCount(Table.ColumnCount());
    if (Table.HeadingWidth > 0)
        TableGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(static_cast<float>(Table.HeadingWidth));
    for (int c = 0; c < Table.ColumnCount(); ++c) {
        SetTableColumn(c);
        const int width = Table.ColumnWidths[static_cast<std::size_t>(c)];
        TableGrid.GetColumns().GetItem(c).SetWidth(static_cast<float>(width > 0 ? width : 100));
    }
    RenumberTable();
    const std::vector<CString> comments =
        AffixHoppingTable::SplitComments(TableCommentsText, Table.RowCount() * Table.ColumnCount());
    CellComments.assign(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit, CString());
    std::copy(comments.begin(), comments.end(), CellComments.begin());
    TableGrid.SetAutoRedraw(TRUE);
}

CString CLexicalFormSelectionRuleDlg::SaveTable()
{
    AffixHoppingTable saved = Table;
    saved.HeadingWidth =
        static_cast<int>(TableGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).GetWidth());
    saved.ColumnWidths.clear();
    for (int c = 0; c < saved.ColumnCount(); ++c)
        saved.ColumnWidths.push_back(static_cast<int>(TableGrid.GetColumns().GetItem(c).GetWidth()));
    for (CString& cell : saved.Cells) {
        const CString refusal = RefusedSeparator(cell, false);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            return CString();
        }
        cell.TrimLeft(u' ');
    }
    return saved.Write();
}

void CLexicalFormSelectionRuleDlg::OnTableGridDrawCell(short part, long row, long column, long* handled)
{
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
    dc->SaveDC();
    dc->FillSolidRect(&cell, Document ? Document->GetTargetTableBackgroundColor(CString()) : RGB(255, 255, 255));
    CFont target;
    target.CreatePointFont(Document ? Document->GetTargetFontSize(FALSE, CString()) * 10 : 100,
        TargetFontName.IsEmpty() ? u"Arial" : TargetFontName, dc);
    CFont* old = dc->SelectObject(&target);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(0, 0, 0));
    dc->IntersectClipRect(&cell);
    dc->TextOut(cell.left + 3, cell.top + 3, Table.Cell(static_cast<int>(row), static_cast<int>(column)));
    dc->SelectObject(old);
    dc->RestoreDC(-1);
    TableGrid.ReleaseDC(dc);
}

void CLexicalFormSelectionRuleDlg::OnTableGridMouseDown(short, long row, long column, long, long*)
{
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
    SelectedRow = SelectedColumn = -1;
    if (IsReadOnly() || (row >= 0 && column >= 0))
        return;
    CString* label = nullptr;
    CString name = u"-1", codes = Table.General;
    if (row < 0 && column >= 0 && column < Table.ColumnCount())
        label = &Table.ColumnLabels[static_cast<std::size_t>(column)];
    else if (column < 0 && row >= 0 && row < Table.RowCount())
        label = &Table.RowLabels[static_cast<std::size_t>(row)];
    else if (row >= 0 || column >= 0)
        return;
    if (label) {
        name = AffixHoppingTable::LabelName(*label);
        const int at = label->Find(u'@');
        codes = at < 0 ? CString() : label->Mid(at + 1);
    }
    if (!PickLabel(this, Document, SyntacticCategory, name, codes))
        return;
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
    RenumberTable();
}

void CLexicalFormSelectionRuleDlg::OnAddRow()
{
    if (Table.RowCount() >= AffixHoppingTable::RowLimit) {
        AfxMessageBox(u"You already have the maximum number of rows in this table which is 20.  Please start a new "
                      u"table rule.");
        return;
    }
    CString name, codes;
    if (!PickLabel(this, Document, SyntacticCategory, name, codes))
        return;
    const CString refusal = RefusedSeparator(name, true);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    const int row = Table.RowCount();
    Table.RowLabels.push_back(name + u"@" + codes);
    Table.Cells.resize(static_cast<std::size_t>(Table.RowCount() * Table.ColumnCount()));
    TableGrid.GetRows().SetCount(row + 1);
    TableGrid.GetRows().GetItem(row).SetHeading(RowHeading(row, Table.RowLabels.back()));
    TableGrid.Invalidate();
}

void CLexicalFormSelectionRuleDlg::OnAddColumn()
{
    const int columns = Table.ColumnCount();
    if (columns >= AffixHoppingTable::ColumnLimit) {
        AfxMessageBox(u"You already have the maximum number of columns in this table which is 50.  Please start a "
                      u"new table rule.");
        return;
    }
    CString name, codes;
    if (!PickLabel(this, Document, SyntacticCategory, name, codes))
        return;
    const CString refusal = RefusedSeparator(name, true);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    // The cells and comments of the old columns keep their places.
    std::vector<CString> cells(static_cast<std::size_t>(Table.RowCount() * (columns + 1)));
    std::vector<CString> comments(CellComments.size());
    for (int r = 0; r < Table.RowCount(); ++r)
        for (int c = 0; c < columns; ++c) {
            cells[static_cast<std::size_t>(r * (columns + 1) + c)] = Table.Cell(r, c);
            comments[static_cast<std::size_t>(r * (columns + 1) + c)] =
                CellComments[static_cast<std::size_t>(r * columns + c)];
        }
    Table.ColumnLabels.push_back(name + u"@" + codes);
    Table.ColumnWidths.push_back(100);
    Table.Cells = std::move(cells);
    CellComments = std::move(comments);
    TableGrid.GetColumns().SetCount(columns + 1);
    SetTableColumn(columns);
    TableGrid.GetColumns().GetItem(columns).SetWidth(100.0f);
    TableGrid.GetColumns().GetItem(columns).SetHeading(ColumnHeading(columns, Table.ColumnLabels.back()));
    TableGrid.Invalidate();
}
