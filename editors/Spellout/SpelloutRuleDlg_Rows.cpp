// Rows and columns of the spellout rule editor's layer grids: adding them,
// and the features and names of their headings. Every change goes into the
// shown layer's working copy and the grid is drawn again from it, so that
// labels, cells and cell comments stay in step.
#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/AffixHopping/SpelloutStructureList.h"
#include "editors/Spellout/SpelloutRuleDlg.h"

namespace {

// A heading label "name@codes" in its two parts.
void SplitHeadingLabel(const CString& label, CString& name, CString& codes)
{
    // The first "@" divides the label, so the codes may hold a further one but the name cannot.
    // "Past@a,b" gives the name "Past" and the codes "a,b"; a label with no "@" is all name and
    // its codes are empty.
    const int at = label.Find(u'@');
    name = at < 0 ? label : label.Left(at);
    codes = at < 0 ? CString() : label.Mid(at + 1);
}

// Phrase Builder structures "structures^~^output changes" in their two parts.
void SplitRowStructures(const CString& text, CString& structures, CString& outputs)
{
    // The marker is three characters long, hence the step of 3: "S^~^D" gives the structures "S"
    // and the outputs "D". Text without the marker is all structures, and the outputs are emptied,
    // so nothing the caller held there before survives.
    const int at = text.Find(u"^~^");
    structures = at > 0 ? text.Left(at) : text;
    outputs = at > 0 ? text.Mid(at + 3) : CString();
}

// Scrolls the grid so that `row` shows, `above` rows over it, when it is out of view.
void ScrollRowIntoView(CDatatbl& grid, int row, int above)
{
    // A failed GetRect is taken to mean that the cell is out of view; a row already showing is
    // left where it is. With 3 rows above, row 40 puts row 37 at the top, while row 2 would ask
    // for -1 and is held at 0.
    float l = 0, t = 0, r = 0, b = 0;
    if (!grid.GetCells().GetItem(row, 1).GetRect(0, &l, &t, &r, &b))
        grid.GetRows().SetProp19(2, std::max(0, row - above));
}

}  // namespace

// Brings what the user typed or chose in the grid into the working copy. The methods below call it
// before they change labels or redraw, because ShowLayerGrid draws from the working copy and would
// otherwise wipe text that exists only in the grid. The grid must still have the shape the working
// copy describes: call this before adding or removing a label, not after.
void CSpelloutRuleDlg::ReadLayerCells(int kind)
{
    // The layered kinds are numbered on from Table, so kind - Table picks the kind's own working
    // copy, and Table's is m_shown[0]. Any kind outside Table to SuppletiveForms would index
    // outside the array.
    SpelloutLayer& shown = m_shown[kind - Table];
    CDatatbl& grid = GridOf(kind);
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    // Cells are kept row by row in one list: with 4 columns, row 2 column 1 is entry 2 * 4 + 1 =
    // 9. The list is sized afresh from the labels' counts, so it fits the grid again whatever it
    // held before.
    shown.Cells.assign(static_cast<size_t>(rows) * columns, CString());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            shown.Cells[static_cast<size_t>(r) * columns + c] =
                StoredCellValue(kind, grid.GetCells().GetItem(r, c).GetValue().ToString());
}

// Lets the user choose the features of a heading. Name and codes go in as the dialog's starting
// values and come back changed only on OK; on FALSE they are as they were, and each caller returns
// before it touches the layer.
BOOL CSpelloutRuleDlg::PickHeadingFeatures(int kind, CString& name, CString& codes)
{
    // The category and other settings are read from members below, so the dialog's controls are
    // copied into them first.
    UpdateData(TRUE);
    HideHoverTip();
    // A User Defined rule states the features of the phrase its word stands
    // in, or the clause's when it names none.
    const int owner = kind == Table && SyntacticCategory == 106 ? FeatureOwnerCategory() : 0;
    const int category = kind == Table && SyntacticCategory == 106 ? (owner > 0 ? owner : 105) : SyntacticCategory;
    // A lexical rule's headings name target features only (25), a new
    // Suppletive Forms column's too: a double-click on its heading edits it
    // in that mode, so a column is never given features its own heading
    // cannot show.
    int mode = 25;
    // The three modes beyond the lexical one depend on the rule's own category, not on the one
    // handed to the picker. A Table rule of category 106 with an owner of 1 asks for category 1 in
    // mode 17; with no owner it asks for category 105 in mode 18. Suppletive Forms take mode 16
    // whatever the category.
    if (EditorMode > 0) {
        if (kind == SuppletiveForms || SyntacticCategory <= 8)
            mode = 16;
        else if (SyntacticCategory < 105 || owner > 0)
            mode = 17;
        else
            mode = 18;
    }
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = category;
    picker.Mode = mode;
    // The present codes seed the dialog, so editing a heading starts from its own features; a new
    // row or column passes empty text.
    picker.FeatureText = codes;
    picker.ItemName = name;
    picker.OfferSourceNotAvailable = TRUE;
    picker.ShowFeatureSet = TRUE;
    picker.AllowSeveralValues = TRUE;
    picker.AddSourceTextColumn = kind == Table && EditorMode == 2 && SyntacticCategory == 1;
    if (picker.DoModal() != IDOK)
        return FALSE;
    name = picker.ItemName;
    codes = picker.FeatureText;
    return TRUE;
}

// Adds a row at the end of the shown layer. LayerGridKey also calls this to insert a row, and it
// learns whether one was added by comparing row counts. A refusal or a cancel must therefore leave
// the number of rows as it was.
void CSpelloutRuleDlg::OnAddRow()
{
    if (RuleKind == PhraseBuilder) {
        AddPhraseBuilderRow();
        return;
    }
    if (RuleKind != Table)
        return;
    SpelloutLayer& shown = m_shown[0];
    // The limit is tested before the picker opens, so nobody chooses features for a row that can't
    // be added.
    if (shown.RowCount() >= SpelloutLayer::TableRowLimit) {
        AfxMessageBox(u"You already have the maximum number of rows in this table which is 20.  Please start a new "
                      u"table rule.",
                      MB_OK);
        return;
    }
    CString name, codes;
    if (!PickHeadingFeatures(Table, name, codes))
        return;
    // Read before the label is added: the grid doesn't have the new row yet, and the reading goes
    // by the working copy's row count.
    ReadLayerCells(Table);
    shown.RowLabels.push_back(name + u"@" + codes);
    // Cells lie row by row, so a last row only lengthens the list: 3 rows of 4 columns grow from
    // 12 entries to 16 and no existing cell moves.
    shown.Cells.resize(static_cast<size_t>(shown.RowCount()) * shown.ColumnCount());
    // Cell comments are kept row by row: a row at the end needs none yet.
    ShowLayerGrid(Table);
}

// Adds a column at the right of the shown layer. Unlike a new last row, this shifts the cells of
// each later row, so cells and, for a Table, the stored cell comments are rebuilt. LayerGridKey
// tells from the column count whether a column was added, so cancelling must leave it unchanged.
void CSpelloutRuleDlg::OnAddColumn()
{
    if (RuleKind == PhraseBuilder) {
        AddPhraseBuilderColumn();
        return;
    }
    if (RuleKind != Table && RuleKind != SuppletiveForms)
        return;
    const int kind = RuleKind;
    SpelloutLayer& shown = m_shown[kind - Table];
    // The column count before the addition. Everything below that reads the old cells, widths or
    // comments must use it, since the layer's own count goes up as soon as the label is added.
    const int n = shown.ColumnCount();
    if (kind == SuppletiveForms && n >= SpelloutLayer::SuppletiveColumnLimit) {
        AfxMessageBox(u"You already have the maximum number of columns in this table which is 100.  Please start a "
                      u"new suppletive form rule.",
                      MB_OK);
        return;
    }
    if (kind == Table && n >= SpelloutLayer::TableColumnLimit) {
        AfxMessageBox(u"You already have the maximum number of columns in this table which is 50.  Please start a new "
                      u"table rule.",
                      MB_OK);
        return;
    }
    CString name, codes;
    if (!PickHeadingFeatures(kind, name, codes))
        return;
    CWaitCursor wait;
    ReadLayerCells(kind);
    const int rows = shown.RowCount();
    // A new list is built with an empty cell after each row. In a grid of 2 rows and 3 columns the
    // first cell of row 1 moves from entry 3 to entry 4; merely lengthening the list would put the
    // cells under the wrong headings.
    std::vector<CString> cells;
    cells.reserve(static_cast<size_t>(rows) * (n + 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < n; ++c)
            cells.push_back(shown.Cell(r, c));
        cells.emplace_back();
    }
    shown.Cells = std::move(cells);
    shown.ColumnLabels.push_back(name + u"@" + codes);
    // The width list may be shorter than the columns. Padding it with zeros to the old count makes
    // the new width land at the new column's own index.
    shown.ColumnWidths.resize(n, 0);
    shown.ColumnWidths.push_back(kind == Table ? (Reduplication ? 200 : 100) : 150);
    if (kind == Table) {
        // Each row's comments gain an empty place at the row's end.
        std::vector<StoredSpelloutLayer>& layers = LayersOf(Table);
        const int current = CurrentLayerOf(Table);
        if (current >= 0 && current < static_cast<int>(layers.size())) {
            // The stored comments are still in the old shape, so they are split by rows * n and
            // not by the layer's new count. They live in the stored layer, while labels and cells
            // live in the working copy, which is why they need a step of their own.
            const std::vector<CString> old = SplitCellComments(layers[current].CellComments, rows * n);
            std::vector<CString> moved;
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < n; ++c)
                    moved.push_back(old[static_cast<size_t>(r) * n + c]);
                moved.emplace_back();
            }
            layers[current].CellComments = JoinCellComments(moved);
        }
    }
    ShowLayerGrid(kind);
}

// A double-click on a Table heading edits that heading's features, and on the corner it edits the
// layer's General text. Cells inside the grid are left to the single-click handler. The layer
// changes only after the picker is confirmed.
void CSpelloutRuleDlg::OnCellDblClickGrid1304(short, long row, long column, long, long*)
{
    // The click before the double-click chose the heading; once its features
    // are edited it is chosen no more, and Delete does not offer it.
    m_currentRow = m_currentColumn = -1;
    if (RuleKind != Table || (row >= 0 && column >= 0))
        return;
    SpelloutLayer& shown = m_shown[0];
    // The starting values for the corner: it has no label, so the name is a placeholder that is
    // dropped afterwards and only the codes are kept. For a row or column both are replaced from
    // its label.
    CString name = u"-1", codes = shown.General;
    CString* label = nullptr;
    // A cell with both indexes set has already been turned away, so a row index here means a row
    // heading.
    if (row >= 0 && row < shown.RowCount()) {
        Enable(IDC_SR_MOVE_ROW, FALSE);
        label = &shown.RowLabels[row];
    } else if (column >= 0 && column < shown.ColumnCount()) {
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
        label = &shown.ColumnLabels[column];
    } else if (row >= 0 || column >= 0) {
        // A heading the grid shows beyond the layer's own rows or columns has no label to edit.
        return;
    }
    if (label)
        SplitHeadingLabel(*label, name, codes);
    if (!PickHeadingFeatures(Table, name, codes))
        return;
    // The pointer to the label stays good across this call, because reading the cells replaces
    // only the cell list and leaves the label lists alone.
    ReadLayerCells(Table);
    if (label)
        *label = name + u"@" + codes;
    else
        shown.General = codes;  // the corner: the layer's own features
    ShowLayerGrid(Table);
}

// Edits the features of a Suppletive Forms column. Only column headings respond; row headings,
// cells and the corner do nothing beyond forgetting the heading chosen before.
void CSpelloutRuleDlg::OnCellDblClickGrid1306(short, long row, long column, long, long*)
{
    m_currentRow = m_currentColumn = -1;
    SpelloutLayer& shown = m_shown[SuppletiveForms - Table];
    if (RuleKind != SuppletiveForms || row >= 0 || column < 0 || column >= shown.ColumnCount())
        return;
    // A Suppletive Forms column stays chosen after its features are edited.
    m_currentColumn = column;
    Enable(IDC_SR_MOVE_COLUMN, FALSE);
    // A reference into the label list, so that the new text is written straight back after the
    // picker. Nothing in between adds or removes a column.
    CString& label = shown.ColumnLabels[column];
    CString name, codes;
    SplitHeadingLabel(label, name, codes);
    if (!PickHeadingFeatures(SuppletiveForms, name, codes))
        return;
    // Forms typed in the grid must be in the working copy before the redraw below.
    ReadLayerCells(SuppletiveForms);
    label = name + u"@" + codes;
    ShowLayerGrid(SuppletiveForms);
}

// ---- layers ----------------------------------------------------------------------------

void CSpelloutRuleDlg::OnAddLayer()
{
    // Suppletive Forms have layer handling of their own; the code below serves Table and Phrase
    // Builder, which share the stored layer lists.
    if (RuleKind == SuppletiveForms) {
        AddSuppletiveLayer();
        return;
    }
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const int kind = RuleKind;
    // The shown layer is stored first; a refusal (it has said why) stops.
    if (!StoreShownLayer(kind) || !RoomForAnotherLayer(kind))
        return;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    layers.emplace_back();
    // The new, empty layer is the last in the list and becomes the shown one. The index is set
    // before ShowCurrentLayer, which takes its layer from it.
    CurrentLayerOf(kind) = static_cast<int>(layers.size()) - 1;
    m_layerSpinWraps[kind - Table] = FALSE;
    ShowCurrentLayer(kind);
    if (CWnd* name = GetDlgItem(IDC_SR_LAYER_NAME))
        name->SetFocus();
}

// Deletes the shown layer after a question. What is on screen isn't stored first, since it goes
// with the layer. One layer must remain in the list, and a layer held by Move Layer does not count
// towards that.
void CSpelloutRuleDlg::OnDeleteLayer()
{
    if (RuleKind == SuppletiveForms) {
        DeleteSuppletiveLayer();
        return;
    }
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const int kind = RuleKind;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    if (layers.size() <= 1) {
        AfxMessageBox(u"There is only one layer in this rule, so you cannot delete it.", MB_OK);
        return;
    }
    if (AfxMessageBox(u"Are you certain that you want to delete the current layer?", MB_YESNO) != IDYES)
        return;
    // A reference, so that the correction below changes the dialog's own index and not a copy.
    int& current = CurrentLayerOf(kind);
    if (current < 0 || current >= static_cast<int>(layers.size()))
        return;
    layers.erase(layers.begin() + current);
    // Deleting the last of 5 layers leaves index 4 past the end, and the shown layer becomes 3.
    // After any other deletion the index stays and now names the layer that followed.
    if (current >= static_cast<int>(layers.size()))
        current = static_cast<int>(layers.size()) - 1;
    m_layerSpinWraps[kind - Table] = FALSE;
    ShowCurrentLayer(kind);
    if (CWnd* name = GetDlgItem(IDC_SR_LAYER_NAME))
        name->SetFocus();
}

// Writes the shown layer back to the rule's list. The comment and its fonts are taken from the box
// first, so that SaveShownLayer finds them up to date. Empty text from it means it refused, and
// callers must then stop, or they would switch away from a layer whose changes aren't stored.
BOOL CSpelloutRuleDlg::StoreShownLayer(int kind)
{
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    return !SaveShownLayer(kind).IsEmpty();
}

// Tells whether the rule can take one more layer, and shows the message itself when it can't, so
// callers just return. With 98 layers in the list and one cut by Move Layer the sum is 99, and the
// answer is no.
BOOL CSpelloutRuleDlg::RoomForAnotherLayer(int kind)
{
    // The limit counts the layers the rule already holds, a cut one included:
    // otherwise Insert Layer would make a 100th layer, which no save accepts.
    if (static_cast<int>(LayersOf(kind).size()) + (m_movingLayer ? 1 : 0) < SpelloutLayer::LayerLimit)
        return TRUE;
    AfxMessageBox(kind == Table ? u"This rule already has 99 layers.  That is the maximum size for table spellout "
                                  u"rules, so you cannot add another layer to this rule.  Please start a new rule."
                                : u"This rule already has 99 layers.  That is the maximum size for phrase builder "
                                  u"rules, so you cannot add another layer to this rule.  Please start a new rule.",
                  MB_OK);
    return FALSE;
}

void CSpelloutRuleDlg::ForgetChosenHeading(int kind)
{
    // The heading chosen (and a move armed from it) was another layer's:
    // the layer now shown starts at its first cell.
    m_currentRow = m_currentColumn = -1;
    m_movingRow = m_movingColumn = FALSE;
    Enable(IDC_SR_MOVE_ROW, FALSE);
    Enable(IDC_SR_MOVE_COLUMN, FALSE);
    if (kind == PhraseBuilder)
        Enable(IDC_SR_COPY_ROW, FALSE);
}

// Shows the layer that the kind's current index names; callers set the index first. The chosen
// heading is dropped before the references are listed, because the listing goes by the chosen row
// and column and would otherwise use the previous layer's. For a Phrase Builder rule the last call
// then makes row 0 the chosen one.
void CSpelloutRuleDlg::ShowCurrentLayer(int kind)
{
    if (kind != SuppletiveForms)
        ForgetChosenHeading(kind);
    ShowLayer(kind);
    ShowLayerComment(kind);
    ShowReferencesOfKind();
}

// ---- choosing, moving and deleting Table rows and columns ----------------------------------

namespace {

// Translates the dialog's rule kind into the layer class's own, which its row and column limits
// are looked up by. Anything that is neither Table nor PhraseBuilder counts as Suppletive.
SpelloutLayerKind LayerKind(int kind)
{
    return kind == CSpelloutRuleDlg::Table           ? SpelloutLayerKind::Table
           : kind == CSpelloutRuleDlg::PhraseBuilder ? SpelloutLayerKind::PhraseBuilder
                                                     : SpelloutLayerKind::Suppletive;
}

// The name part of a heading label, for messages and comparisons. A label without "@" is returned
// whole.
CString LabelName(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? label : label.Left(at);
}

// The element at from moved to the place to; those between close up.
template <typename T>
void MoveElement(std::vector<T>& items, int from, int to)
{
    // An index outside the list leaves it unchanged; nothing is clamped.
    if (from < 0 || to < 0 || from >= static_cast<int>(items.size()) || to >= static_cast<int>(items.size()))
        return;
    // The index to is where the element ends up, in either direction, because it is inserted after
    // the removal. In A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    T item = items[from];
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, item);
}

// The cells (or comments) of a row-by-row grid as rows.
std::vector<std::vector<CString>> AsRows(const std::vector<CString>& cells, int rows, int columns)
{
    // Each row has all its columns even when the list is short: missing entries become empty text,
    // so lines can be moved or removed without checking the length of each row.
    std::vector<std::vector<CString>> out(rows, std::vector<CString>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t at = static_cast<size_t>(r) * columns + c;
            out[r][c] = at < cells.size() ? cells[at] : CString();
        }
    return out;
}

// The reverse of AsRows: the rows are joined end to end into the one list that layers and comments
// are kept in.
std::vector<CString> Flat(const std::vector<std::vector<CString>>& rows)
{
    std::vector<CString> out;
    for (const auto& row : rows)
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

}  // namespace

// The shown Table layer's cell comments, one entry for each cell, row by row. The count comes from
// the working copy's labels, so this must be called while the labels still match the stored
// comments: before a line is removed, for example. With no valid current layer the result is the
// right number of empty comments.
std::vector<CString> CSpelloutRuleDlg::TableCellComments()
{
    const std::vector<StoredSpelloutLayer>& layers = LayersOf(Table);
    const int current = CurrentLayerOf(Table);
    const SpelloutLayer& shown = m_shown[0];
    const int count = shown.RowCount() * shown.ColumnCount();
    return current >= 0 && current < static_cast<int>(layers.size())
               ? SplitCellComments(layers[current].CellComments, count)
               : std::vector<CString>(count);
}

// Stores a full list of cell comments into the current layer. The whole list is replaced, so
// callers take it from TableCellComments, change it and hand all of it back. With no valid current
// layer nothing is kept.
void CSpelloutRuleDlg::SetTableCellComments(const std::vector<CString>& comments)
{
    std::vector<StoredSpelloutLayer>& layers = LayersOf(Table);
    const int current = CurrentLayerOf(Table);
    if (current >= 0 && current < static_cast<int>(layers.size()))
        layers[current].CellComments = JoinCellComments(comments);
}

// Moves one row or column of the shown layer with everything that belongs to it: cells, label, a
// column's width and, for a Table, the cell comments. It doesn't redraw, so callers end with
// ShowLayerGrid. On entry the grid must match the working copy, as its cells are read first.
void CSpelloutRuleDlg::MoveShownLine(int kind, BOOL column, int s, int d)
{
    SpelloutLayer& shown = m_shown[kind - Table];
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    const int lines = column ? columns : rows;
    // Both ends must be existing lines. A destination one past the last is refused too, so a line
    // becomes the last by naming the last index.
    if (s < 0 || d < 0 || s >= lines || d >= lines)
        return;
    ReadLayerCells(kind);
    // The cells and the table's cell comments move alike, row by row.
    const auto moveIn = [column, s, d](std::vector<std::vector<CString>>& table) {
        if (column) {
            for (auto& r : table)
                MoveElement(r, s, d);
        } else {
            MoveElement(table, s, d);
        }
    };
    std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, columns);
    moveIn(cells);
    shown.Cells = Flat(cells);
    if (column) {
        MoveElement(shown.ColumnLabels, s, d);
        // Widths may have been recorded for only some of the columns. Without the padding,
        // MoveElement would ignore an index past the end and the width would part from its column.
        shown.ColumnWidths.resize(columns, 0);
        MoveElement(shown.ColumnWidths, s, d);
    } else {
        MoveElement(shown.RowLabels, s, d);
    }
    // Only Table cells carry comments. A move changes neither count, so it makes no difference
    // that the labels have been rearranged already.
    if (kind == Table) {
        std::vector<std::vector<CString>> comments = AsRows(TableCellComments(), rows, columns);
        moveIn(comments);
        SetTableCellComments(Flat(comments));
    }
}

// Takes one row or column out of the shown layer, with its label, width, cells and comments. It
// neither asks, nor redraws, nor keeps a last line from going: LayerGridKey does these things
// around the call.
void CSpelloutRuleDlg::RemoveShownLine(int kind, BOOL column, int at)
{
    SpelloutLayer& shown = m_shown[kind - Table];
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    if (at < 0 || at >= (column ? columns : rows))
        return;
    ReadLayerCells(kind);
    // The cells and the table's cell comments lose the line alike.
    const auto removeFrom = [column, at](std::vector<std::vector<CString>>& table) {
        if (column) {
            for (auto& r : table)
                r.erase(r.begin() + at);
        } else {
            table.erase(table.begin() + at);
        }
    };
    std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, columns);
    // The comments go first, while the labels still have their old count. TableCellComments splits
    // the stored text by that count, and after a label was erased it would split a 3 by 4 layer as
    // if it were 2 by 4.
    if (kind == Table) {
        std::vector<std::vector<CString>> comments = AsRows(TableCellComments(), rows, columns);
        removeFrom(comments);
        SetTableCellComments(Flat(comments));
    }
    if (column) {
        shown.ColumnLabels.erase(shown.ColumnLabels.begin() + at);
        // A column beyond the recorded widths has none to erase.
        if (at < static_cast<int>(shown.ColumnWidths.size()))
            shown.ColumnWidths.erase(shown.ColumnWidths.begin() + at);
    } else {
        shown.RowLabels.erase(shown.RowLabels.begin() + at);
    }
    removeFrom(cells);
    shown.Cells = Flat(cells);
}

// Carries out the move that Move Row or Move Column armed, with the clicked heading as
// destination. FALSE means nothing moved and the move is still armed, so the user can click
// another heading.
BOOL CSpelloutRuleDlg::FinishMove(int kind, long row, long column)
{
    const SpelloutLayer& shown = m_shown[kind - Table];
    // The destination is a column (row) of the grid: a heading of the other
    // kind or the corner is no place to move to, and the move stays armed.
    const int s = m_movingColumn ? m_currentColumn : m_currentRow;
    const int d = m_movingColumn ? column : row;
    const int limit = m_movingColumn ? shown.ColumnCount() : shown.RowCount();
    if (d < 0 || d >= limit || s < 0 || s >= limit)
        return FALSE;
    // Column 0 of a Phrase Builder grid is the Lexical Form column and must stay first;
    // OnMoveColumn refuses to move it, and here nothing else may take its place.
    if (m_movingColumn && kind == PhraseBuilder && d == 0) {
        AfxMessageBox(u"You cannot move a column so that it precedes the Lexical Form column.  Please select another "
                      u"column as the destination of the move.",
                      MB_OK);
        return FALSE;
    }
    // The line ends up at the clicked index: column 1 moved to column 4 becomes column 4, and
    // columns 2 to 4 each step one to the left.
    MoveShownLine(kind, m_movingColumn, s, d);
    if (m_movingColumn) {
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
    } else {
        Enable(IDC_SR_MOVE_ROW, FALSE);
        if (kind == PhraseBuilder)
            Enable(IDC_SR_COPY_ROW, FALSE);
    }
    // Only the moved row (column) is no longer chosen.
    (m_movingColumn ? m_currentColumn : m_currentRow) = -1;
    // Cleared only now, since the statements above still read the flag to tell a row from a
    // column.
    m_movingColumn = m_movingRow = FALSE;
    ShowLayerGrid(kind);
    return TRUE;
}

// Records the clicked heading and offers the buttons that fit it: a column enables Move Column and
// turns the row buttons off, a row does the opposite.
void CSpelloutRuleDlg::ChooseHeading(int kind, BOOL column, int at)
{
    // A Table's row and column chosen one after the other name the cell
    // whose verses are listed: each heading click sets only its own index.
    // The other grids forget both before every click.
    if (column)
        m_currentColumn = at;
    else
        m_currentRow = at;
    Enable(IDC_SR_MOVE_COLUMN, column);
    // A Suppletive Forms layer has one row of forms: no row is moved or copied.
    if (kind != SuppletiveForms)
        Enable(IDC_SR_MOVE_ROW, !column);
    if (kind == PhraseBuilder)
        Enable(IDC_SR_COPY_ROW, !column);
}

// One click handler for the whole Table grid. An armed move takes the click before anything else;
// otherwise a heading is chosen and its verses are listed, or a cell is opened for editing.
void CSpelloutRuleDlg::OnCellClickGrid1304(short, long row, long column, long, long*)
{
    if (RuleKind != Table)
        return;
    const SpelloutLayer& shown = m_shown[0];
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    if (m_movingColumn || m_movingRow) {
        FinishMove(Table, row, column);
    } else if (row < 0 && column >= 0 && column < columns) {
        ChooseHeading(Table, TRUE, column);
        ShowTableCellReferences();  // the verses of the chosen column's cells
    } else if (column < 0 && row >= 0 && row < rows) {
        ChooseHeading(Table, FALSE, row);
        ShowTableCellReferences();
    } else if (row >= 0 && column >= 0 && row < rows && column < columns) {
        // A choice cell is edited by the grid's own list; the tip stays.
        if (IsChoiceCell(Table, column))
            return;
        // The parsing setting decides the editor for a cell: when it names a category, the cell
        // takes a word of that category, otherwise a morpheme.
        const int category = CategoryFromPluralName(ParsingText);
        if (category < 1)
            EditMorphemeCell(Table, row, column);
        else
            EditTableWordCell(category, row, column);
    }
    HideHoverTip();
}

// Clicks on the Phrase Builder grid: finish an armed move, choose a heading, or edit a cell.
// Clicking a cell also makes its row the chosen one, through the listing of that row's verses at
// the end.
void CSpelloutRuleDlg::OnCellClickGrid1305(short, long row, long column, long, long*)
{
    if (RuleKind != PhraseBuilder)
        return;
    PhraseBuilderGrid.Invalidate();
    const SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    if (m_movingColumn || m_movingRow) {
        FinishMove(PhraseBuilder, row, column);
        HideHoverTip();
        return;
    }
    // Both are forgotten so that row and column are not chosen together. This comes after the test
    // for an armed move, which still needs the index of the line to move.
    m_currentColumn = m_currentRow = -1;
    if (row < 0 && column >= 0 && column < shown.ColumnCount()) {
        ChooseHeading(PhraseBuilder, TRUE, column);
    } else if (column < 0 && row >= 0 && row < shown.RowCount()) {
        ChooseHeading(PhraseBuilder, FALSE, row);
    } else if (row >= 0 && column > 0 && row < shown.RowCount() && column < shown.ColumnCount()) {
        // The test below looks at the row's first column, whose value may have been changed in the
        // grid since the working copy was last filled.
        ReadLayerCells(PhraseBuilder);
        if (column == TranslationColumn() && shown.Cell(row, 0) != u"New Translation") {
            AfxMessageBox(u"You can enter text into this cell only if the value in the first column is 'New "
                          u"Translation'.",
                          MB_OK);
            return;
        }
        EditMorphemeCell(PhraseBuilder, row, column);
    }
    // The verses listed are the clicked row's.
    ShowPhraseBuilderRowReferences(row >= 0 && row < shown.RowCount() ? row : m_currentRow);
    HideHoverTip();
}

// Clicks on the Suppletive Forms grid. Only columns can be chosen or moved here, so an armed row
// move isn't looked for.
void CSpelloutRuleDlg::OnCellClickGrid1306(short, long row, long column, long, long*)
{
    if (RuleKind != SuppletiveForms)
        return;
    const SpelloutLayer& shown = m_shown[SuppletiveForms - Table];
    if (m_movingColumn) {
        FinishMove(SuppletiveForms, row, column);
        HideHoverTip();
        return;
    }
    // As in the Phrase Builder grid, the old choice goes only after an armed move has had its use
    // of it.
    m_currentColumn = m_currentRow = -1;
    if (row < 0 && column >= 0 && column < shown.ColumnCount()) {
        ChooseHeading(SuppletiveForms, TRUE, column);
    } else if (row >= 0 && column >= 0 && column < shown.ColumnCount()) {
        // The layer has one row of forms.
        EditMorphemeCell(SuppletiveForms, 0, column);
    }
    HideHoverTip();
}

// Arms the move of the chosen row. Nothing moves yet: the next click on a row heading goes to
// FinishMove, which uses m_currentRow as the source, so the row has to stay chosen until then.
// Answering No drops the choice.
void CSpelloutRuleDlg::OnMoveRow()
{
    HideHoverTip();
    // Pressing the button again starts afresh, so a row move armed earlier ends here even if the
    // method returns early.
    m_movingRow = FALSE;
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const SpelloutLayer& shown = m_shown[RuleKind - Table];
    if (m_currentRow < 0 || m_currentRow >= shown.RowCount())
        return;
    if (AfxMessageBox(u"Do you want to move this row? " + LabelName(shown.RowLabels[m_currentRow]), MB_YESNO) ==
        IDYES) {
        // Only one kind of move is armed at a time; FinishMove looks at the column flag first and
        // would otherwise take a row for a column.
        m_movingRow = TRUE;
        m_movingColumn = FALSE;
        return;
    }
    m_currentRow = -1;
    Enable(IDC_SR_MOVE_ROW, FALSE);
}

// Arms the move of the chosen column, in the same way as OnMoveRow does for a row, but for
// Suppletive Forms as well.
void CSpelloutRuleDlg::OnMoveColumn()
{
    HideHoverTip();
    m_movingColumn = FALSE;
    // The range test relies on the three layered kinds being numbered in a run from Table to
    // SuppletiveForms, as the index into m_shown does.
    if (RuleKind < Table || RuleKind > SuppletiveForms)
        return;
    const SpelloutLayer& shown = m_shown[RuleKind - Table];
    if (RuleKind == PhraseBuilder && m_currentColumn == 0) {
        AfxMessageBox(u"You cannot move the Lexical Form column.", MB_OK);
        return;
    }
    if (m_currentColumn < 0 || m_currentColumn >= shown.ColumnCount())
        return;
    if (AfxMessageBox(u"Do you want to move this column? " + LabelName(shown.ColumnLabels[m_currentColumn]),
                      MB_YESNO) == IDYES) {
        m_movingColumn = TRUE;
        m_movingRow = FALSE;
        return;
    }
    m_currentColumn = -1;
    Enable(IDC_SR_MOVE_COLUMN, FALSE);
}

void CSpelloutRuleDlg::OnTableGridKeyDown(short* keyCode, short)
{
    if (RuleKind == Table && keyCode)
        LayerGridKey(Table, *keyCode);
}

void CSpelloutRuleDlg::OnPhraseBuilderGridKeyDown(short* keyCode, short)
{
    if (RuleKind == PhraseBuilder && keyCode)
        LayerGridKey(PhraseBuilder, *keyCode);
}

// Insert is not passed on, so the insert branches of LayerGridKey serve only Table and Phrase
// Builder, as their messages assume.
void CSpelloutRuleDlg::OnSuppletiveGridKeyDown(short* keyCode, short)
{
    // One row of forms: only its columns are deleted here.
    if (RuleKind == SuppletiveForms && keyCode && *keyCode == 46 && m_currentRow < 0)
        LayerGridKey(SuppletiveForms, *keyCode);
}

// Handles Delete (46) and Insert (45) on a chosen heading. A chosen row is served before a chosen
// column, which matters for a Table, where both can be set. Insertion is adding at the end
// followed by a move to the front of the chosen line. Most paths end by dropping the choice and
// redrawing.
void CSpelloutRuleDlg::LayerGridKey(int kind, short key)
{
    if (key != 46 && key != 45)
        return;
    SpelloutLayer& shown = m_shown[kind - Table];
    // These counts are from before the change and stay as they are; the insert branches compare
    // them with the layer's new counts.
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    const BOOL pb = kind == PhraseBuilder;
    CDatatbl& grid = GridOf(kind);
    int frontColumn = -1;
    if (m_currentRow >= 0 && m_currentRow < rows && kind != SuppletiveForms) {
        Enable(IDC_SR_MOVE_ROW, FALSE);
        if (pb)
            Enable(IDC_SR_COPY_ROW, FALSE);
        const int r = m_currentRow;
        if (key == 46) {
            if (AfxMessageBox(u"Do you want to delete this row? " + LabelName(shown.RowLabels[r]), MB_YESNO) ==
                IDYES) {
                // The last row can't go, as a layer needs at least one. Nothing has changed at
                // this point, so the method returns without a redraw.
                if (rows == 1) {
                    AfxMessageBox(pb ? u"You must have at least one row in this phrase builder rule."
                                     : u"You must have at least one row in this table rule.",
                                  MB_OK);
                    m_currentRow = -1;
                    return;
                }
                RemoveShownLine(kind, FALSE, r);
            }
        } else {
            const int limit = SpelloutLayer::RowLimit(LayerKind(kind));
            if (rows >= limit) {
                // The row stays chosen.
                AfxMessageBox(pb ? u"This rule already has 100 rows which is the maximum allowed.  If you need "
                                   u"additional rows, please start a new phrase builder rule."
                                 : u"This rule already has 20 rows which is the maximum allowed.  If you need "
                                   u"additional rows, please start a new table rule.",
                              MB_OK);
                return;
            }
            if (AfxMessageBox(u"Do you want to insert a row before this row? " + LabelName(shown.RowLabels[r]),
                              MB_YESNO) == IDYES) {
                // The user may still cancel while adding, and then the count is unchanged and
                // nothing must be moved. With 5 rows and row 2 chosen, the new row arrives as row
                // 5 and is moved to 2, and the chosen one becomes row 3.
                OnAddRow();
                // A new row is the last one; it goes in front of the chosen one.
                if (shown.RowCount() > rows)
                    MoveShownLine(kind, FALSE, shown.RowCount() - 1, r);
            }
        }
        // The index may now name another row, so the choice ends here, also after the answer No.
        m_currentRow = -1;
    } else if (m_currentColumn >= 0 && m_currentColumn < columns) {
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
        const int c = m_currentColumn;
        if (key == 46) {
            if (AfxMessageBox(u"Do you want to delete this column? " + LabelName(shown.ColumnLabels[c]), MB_YESNO) ==
                IDYES) {
                if (columns == 1) {
                    AfxMessageBox(kind == Table ? u"You must have at least one column in this table rule."
                                  : pb          ? u"You must have at least one column in this phrase builder rule."
                                                : u"You must have at least one column in this layer, so you cannot "
                                                  u"delete this column.",
                                  MB_OK);
                    m_currentColumn = -1;
                    return;
                }
                // Column 0 is the one column a Phrase Builder layer can't lose, however many
                // others there are.
                if (pb && c == 0) {
                    AfxMessageBox(u"You cannot delete the Lexical Form column in a phrase builder rule.", MB_OK);
                    m_currentColumn = -1;
                    return;
                }
                CWaitCursor wait;
                // The last column's neighbour comes to the front, so the
                // person sees where the deleted column stood.
                // After the last column goes, its neighbour stands first in
                // view, so the person sees where it was.
                if (kind != SuppletiveForms && c == columns - 1)
                    frontColumn = c - 1;
                RemoveShownLine(kind, TRUE, c);
                // The grid's own column count is lowered along with the layer's; columns is still
                // the count from before the deletion.
                grid.GetColumns().SetCount(columns - 1);
            }
        } else {
            // A new column in front would push the Lexical Form column out of first place. The
            // column stays chosen after this refusal.
            if (pb && c == 0) {
                AfxMessageBox(u"You cannot insert a column before the Lexical Form column.", MB_OK);
                return;
            }
            if (columns >= SpelloutLayer::ColumnLimit(LayerKind(kind))) {
                AfxMessageBox(pb ? u"This rule already has 20 columns which is the maximum allowed.  If you need "
                                   u"additional columns, please start a new phrase builder rule."
                                 : u"This rule already has 50 columns which is the maximum allowed.  If you need "
                                   u"additional columns, please start a new table rule.",
                              MB_OK);
                return;
            }
            if (AfxMessageBox(u"Do you want to insert a column before this column? " +
                                  LabelName(shown.ColumnLabels[c]),
                              MB_YESNO) == IDYES) {
                OnAddColumn();
                // As for rows: only if a column was really added is it moved from the end to the
                // chosen place.
                if (shown.ColumnCount() > columns)
                    MoveShownLine(kind, TRUE, shown.ColumnCount() - 1, c);
            }
        }
        m_currentColumn = -1;
    } else {
        // No valid heading is chosen, so there is nothing to do and the grid needn't be drawn
        // again.
        return;
    }
    ShowLayerGrid(kind);
    // Done after the redraw, so that the drawing can't undo the scrolling. With 6 columns and the
    // last one, 5, deleted, column 4 comes to the front.
    if (frontColumn >= 0)
        grid.GetColumns().SetProp20(2, frontColumn);
}

// The layers as a save should see them. While a layer is cut it is missing from the rule's list,
// so it is put back into this copy at its old place; saving in the middle of a move then doesn't
// lose it. The rule's own list and the armed move are left as they are.
std::vector<StoredSpelloutLayer> CSpelloutRuleDlg::LayersToSave(int kind)
{
    std::vector<StoredSpelloutLayer> layers = LayersOf(kind);
    if (m_movingLayer && kind == m_cutLayerKind && (kind == Table || kind == PhraseBuilder)) {
        // The index is clamped because the list may have shrunk since the cut: old place 4 with 3
        // layers left becomes 3, the end.
        const int at = std::min(std::max(m_cutLayerIndex, 0), static_cast<int>(layers.size()));
        layers.insert(layers.begin() + at, m_cutLayer);
    }
    return layers;
}

// Calls off a layer move by returning the cut layer to its old place. Without an armed move it
// does nothing.
void CSpelloutRuleDlg::PutBackCutLayer()
{
    if (!m_movingLayer)
        return;
    if (m_cutLayerKind == Table || m_cutLayerKind == PhraseBuilder) {
        std::vector<StoredSpelloutLayer>& layers = LayersOf(m_cutLayerKind);
        const int at = std::min(std::max(m_cutLayerIndex, 0), static_cast<int>(layers.size()));
        layers.insert(layers.begin() + at, m_cutLayer);
        // The layer shown stays the one shown.
        int& current = CurrentLayerOf(m_cutLayerKind);
        // An insertion at or before the shown layer pushes it one place on. If layer 1 was cut and
        // the next one is now shown as 1, putting the cut one back at 1 makes the shown one 2.
        if (at <= current)
            ++current;
    }
    // Last, because it empties m_cutLayer, which has just been copied into the list.
    ForgetCutLayer();
}

// Ends the cut state and gives the button its first caption back. The layer held here is
// discarded, so callers must have put it into the list already if the rule is to keep it.
void CSpelloutRuleDlg::ForgetCutLayer()
{
    m_movingLayer = FALSE;
    m_cutLayer = StoredSpelloutLayer{};
    m_cutLayerIndex = -1;
    m_cutLayerKind = -1;
    SetDlgItemText(IDC_SR_MOVE_LAYER, u"Move Layer");
}

// One button with two steps. The first press cuts the shown layer out of the list and renames the
// button; the second, after the user has gone to another layer, inserts it in front of that one.
// From A B C, cutting B leaves A C; inserting while A is shown gives B A C. Until then the cut
// layer exists only in m_cutLayer.
void CSpelloutRuleDlg::OnMoveLayer()
{
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const int kind = RuleKind;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    int& current = CurrentLayerOf(kind);
    if (m_movingLayer) {
        // The cut layer goes in front of the shown one.
        const int at = std::min(std::max(current, 0), static_cast<int>(layers.size()));
        layers.insert(layers.begin() + at, m_cutLayer);
        // The inserted layer takes the shown one's index, so the index now names the layer that
        // was moved, and that is the one displayed.
        current = at;
        ForgetCutLayer();
        m_layerSpinWraps[kind - Table] = FALSE;
        ShowCurrentLayer(kind);
        GetDlgItem(IDC_SR_LAYER_NAME)->SetFocus();
        return;
    }
    CString name;
    GetDlgItemText(IDC_SR_LAYER_NAME, name);
    // A copy is trimmed, and only to see whether the name is blank.
    if (CString(name).Trim().IsEmpty()) {
        AfxMessageBox(u"Please enter a name for this layer.", MB_OK);
        return;
    }
    // Cutting the only layer would leave none to show or to insert in front of.
    if (layers.size() <= 1) {
        AfxMessageBox(u"There is only one layer in this rule, so you cannot move it.", MB_OK);
        return;
    }
    if (AfxMessageBox(u"Are you certain that you want to move the current layer?", MB_YESNO) != IDYES)
        return;
    // Stored first, so that the cut copy holds what is on screen and not the layer as it was last
    // stored.
    if (!StoreShownLayer(kind) || current < 0 || current >= static_cast<int>(layers.size()))
        return;
    // The layer, its place and its kind are noted before it is erased: LayersToSave and
    // PutBackCutLayer need the place and the kind to return it.
    m_cutLayer = layers[current];
    m_cutLayerIndex = current;
    m_cutLayerKind = kind;
    layers.erase(layers.begin() + current);
    // When the last layer was cut, the one before it is shown; otherwise the index stays and names
    // the layer that followed.
    if (current >= static_cast<int>(layers.size()))
        current = static_cast<int>(layers.size()) - 1;
    m_movingLayer = TRUE;
    SetDlgItemText(IDC_SR_MOVE_LAYER, u"Insert Layer");
    m_layerSpinWraps[kind - Table] = FALSE;
    ShowCurrentLayer(kind);
    GetDlgItem(IDC_SR_LAYER_NAME)->SetFocus();
}

// Puts a copy of the shown layer right behind it and shows the copy. The layer is stored first, so
// the copy includes changes made on screen.
void CSpelloutRuleDlg::OnCopyLayer()
{
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const int kind = RuleKind;
    if (AfxMessageBox(u"Are you sure you want to copy this layer?", MB_YESNO) != IDYES)
        return;
    // A layer cut by Move Layer counts: it is still the rule's.
    if (!StoreShownLayer(kind) || !RoomForAnotherLayer(kind))
        return;
    ScrollTableGridToStart();
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    int& current = CurrentLayerOf(kind);
    if (current < 0 || current >= static_cast<int>(layers.size()))
        return;
    const StoredSpelloutLayer copy = layers[current];
    // With layer 2 shown, the copy becomes layer 3, the later ones move up by one, and the index
    // follows to 3.
    layers.insert(layers.begin() + current + 1, copy);
    ++current;
    m_layerSpinWraps[kind - Table] = FALSE;
    ShowCurrentLayer(kind);
    // Set after the layer is shown, and only in the name box: the copy in the list still has the
    // original's name at this point.
    SetDlgItemText(IDC_SR_LAYER_NAME, u"Copied Layer");
    if (CWnd* box = GetDlgItem(IDC_SR_LAYER_NAME))
        box->SetFocus();
}

// Returns the Table grid to its first row and column. It does nothing while the grid has no
// window, and sets only a direction that is really scrolled.
void CSpelloutRuleDlg::ScrollTableGridToStart()
{
    if (!TableGrid.GetSafeHwnd())
        return;
    const long column = TableGrid.GetColumns().GetProp20(2);
    const long row = TableGrid.GetRows().GetProp19(2);
    if (column > 0)
        TableGrid.GetColumns().SetProp20(2, 0);
    if (row > 0)
        TableGrid.GetRows().SetProp19(2, 0);
}

void CSpelloutRuleDlg::OnInitializeLayer()
{
    if (RuleKind != PhraseBuilder)
        return;
    if (AfxMessageBox(u"Initializing this layer will delete all of the rows in this table.  Are you sure you want to "
                      u"initialize this layer?",
                      MB_YESNO) != IDYES)
        return;
    // The emptied grid replaces the layer when it is next stored.
    FillRuleOutputGrid();
}

void CSpelloutRuleDlg::FillRuleOutputGrid()
{
    // The grid's first shape; the layer's name and structures stay.
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    // The name and General are copied over before the assignment below, which replaces the working
    // copy as a whole.
    SpelloutLayer initial = EmptyLayer(PhraseBuilder);
    initial.Name = shown.Name;
    initial.General = shown.General;
    shown = initial;
    ShowLayerGrid(PhraseBuilder);
}

// The listing takes its row from m_currentRow, so the row is set before the refill. For this kind
// a row of -1 lists the first row's verses but leaves no row chosen, which is what a click on a
// column heading needs.
void CSpelloutRuleDlg::ShowPhraseBuilderRowReferences(int row)
{
    m_currentRow = row;
    RefillReferences();
}

void CSpelloutRuleDlg::ShowReferencesOfKind()
{
    switch (RuleKind) {
    case Table: ShowTableCellReferences(); break;
    // A layer shown anew lists its first row's verses, and that row is the chosen one.
    case PhraseBuilder: ShowPhraseBuilderRowReferences(0); break;
    case SuppletiveForms: ShowSuppletiveLayerReferences(); break;
    default: ShowRuleReferences(); break;
    }
}

// ---- Cell comments ---------------------------------------------------------------------

void CSpelloutRuleDlg::OnCellMouseDownGrid1304(short, long row, long column, long, long*)
{
    const SpelloutLayer& shown = m_shown[0];
    if (RuleKind != Table || row < 0 || column < 0 || row >= shown.RowCount() || column >= shown.ColumnCount())
        return;
    if (m_cellCommentShown) {
        // Another cell pressed while one is shown: that one is kept first.
        if (!StoreCellComment())
            return;
    } else {
        // Whatever the box shows now (the rule's or the layer's comment, as
        // typed) is what comes back afterwards.
        CommentBox.GetText(m_savedRuleComment, 1200);
        m_savedRuleCommentFonts = EncodeRichEditFonts(CommentBox);
    }
    // Taken after the store above, so a comment just kept for another cell is in the list already.
    const std::vector<CString> comments = TableCellComments();
    const int at = static_cast<int>(row) * shown.ColumnCount() + static_cast<int>(column);
    const CString stored = at < static_cast<int>(comments.size()) ? comments[at] : CString();
    // A cell's entry is its text, a "|" and the fonts: "see note|F" shows "see note" with the
    // fonts "F". An entry without a bar is all text. A cell with no comment shows three spaces,
    // which StoreCellComment trims away, so merely pressing a cell doesn't give it a comment.
    const int bar = stored.Find(u'|');
    CurrentComment = stored.IsEmpty() ? CString(u"   ") : bar < 0 ? stored : stored.Left(bar);
    CommentFonts = stored.IsEmpty() || bar < 0 ? CString() : stored.Mid(bar + 1);
    ShowCurrentComment();
    // Changed only now, because StoreCellComment above still needed the position of the cell
    // pressed before.
    m_commentRow = static_cast<int>(row);
    m_commentColumn = static_cast<int>(column);
    m_currentRow = m_commentRow;
    m_currentColumn = m_commentColumn;
    m_editingCellComment = TRUE;
    m_cellCommentShown = TRUE;
    CommentBox.SetFocus();
}

// Writes the box's text into the cell that was pressed. TRUE also covers having nothing to store:
// no cell comment is shown, or its cell lies outside the present layer. FALSE means the text was
// refused; the box then keeps it and the focus, and callers must not replace it.
BOOL CSpelloutRuleDlg::StoreCellComment()
{
    const SpelloutLayer& shown = m_shown[0];
    if (!m_cellCommentShown || m_commentRow < 0 || m_commentColumn < 0 || m_commentRow >= shown.RowCount() ||
        m_commentColumn >= shown.ColumnCount())
        return TRUE;
    CString text;
    CommentBox.GetText(text, 1200);
    if (text.Find(u"\r\n") >= 0 || text.Find(u'\r') >= 0 || text.Find(u'\n') >= 0) {
        AfxMessageBox(u"You entered a carriage return into this comment.  Please remove the carriage return from "
                      u"this comment.");
        CommentBox.SetFocus();
        return FALSE;
    }
    // "|" ends a cell comment's text and "^" the cell's entry in the layer.
    for (const char16_t* separator : {u"|", u"^"}) {
        if (text.Find(separator) >= 0) {
            AfxMessageBox(CString(u"A cell's comment can't hold \"") + separator +
                          u"\", which the rule uses to keep its cells apart.  Please remove it from this comment.");
            CommentBox.SetFocus();
            return FALSE;
        }
    }
    std::vector<CString> comments = TableCellComments();
    const int at = m_commentRow * shown.ColumnCount() + m_commentColumn;
    if (at < static_cast<int>(comments.size())) {
        // Trimming only decides whether there is a comment at all; a text that isn't blank is
        // stored with its spaces as typed. A blank one clears the entry, fonts included.
        CString trimmed = text;
        trimmed.Trim();
        comments[at] = trimmed.IsEmpty() ? CString() : text + u"|" + CString(EncodeRichEditFonts(CommentBox));
        SetTableCellComments(comments);
    }
    return TRUE;
}

// Gives the comment box back to the rule or layer. The flag goes down first, so from here on the
// box's text no longer counts as a cell's.
void CSpelloutRuleDlg::ShowSavedRuleComment()
{
    m_cellCommentShown = FALSE;
    CurrentComment = m_savedRuleComment;
    CommentFonts = m_savedRuleCommentFonts;
    ShowCurrentComment();
}

// Fills the box from CurrentComment and CommentFonts, which callers set beforehand. The general
// Arial format is applied first and the comment's own fonts after it, so that they have the last
// word.
void CSpelloutRuleDlg::ShowCurrentComment()
{
    CommentBox.SetWindowText(u"");
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    SetArialFormat(CommentBox);
    RestoreCommentFonts();
}

void CSpelloutRuleDlg::CommentFocusLost()
{
    // Stored once, into the cell that was pressed; the box then shows the
    // rule's comment again, and a later focus loss stores nothing.
    if (!m_cellCommentShown)
        return;
    // If the text is refused, the cell's comment stays in the box to be corrected, and the saved
    // one is not brought back yet.
    if (StoreCellComment())
        ShowSavedRuleComment();
}

// ---- Phrase Builder rows and columns -----------------------------------------------------

BOOL CSpelloutRuleDlg::EditRowStructures(CString& structures, CString& outputs, BOOL buildRows, int layerKind)
{
    // Opens the structure dialog with the given texts as its starting point. Both are changed only
    // on OK; after a cancel the caller's values stand.
    OpenerInputs in;
    in.doc = Document;
    in.category = SyntacticCategory;
    in.mode = buildRows ? 2 : 1;
    in.kind = layerKind;
    in.inputStructure = structures;
    in.text = outputs;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SpelloutStructure, in, out, this) != IDOK)
        return FALSE;
    structures = out.resultText;
    outputs = out.outputStructures;
    return TRUE;
}

BOOL CSpelloutRuleDlg::PromptForLineName(int mode, CString& text)
{
    return CNewWordDlg::Ask(this, Document, mode, u"Arial", text);
}

// Answers whether the layer can take another row and tells the user if not. Adding a row and Build
// Rows both ask before they open a dialog.
BOOL CSpelloutRuleDlg::RoomForPhraseBuilderRow()
{
    if (m_shown[PhraseBuilder - Table].RowCount() < SpelloutLayer::PhraseBuilderRowLimit)
        return TRUE;
    AfxMessageBox(u"You already have the maximum number of rows in this table which is 100.  Please start a new "
                  u"phrase builder layer.",
                  MB_OK);
    return FALSE;
}

// Adds a Phrase Builder row in two steps: its name, then its structures. Cancelling the name adds
// nothing. Cancelling the structures keeps the row, with a name and no structures, and
// LayerGridKey then still moves it into place.
void CSpelloutRuleDlg::AddPhraseBuilderRow()
{
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    // The row count before the addition is also the index of the new row, used below for its label
    // and for scrolling.
    const int n = shown.RowCount();
    if (!RoomForPhraseBuilderRow())
        return;
    CString name;
    for (;;) {
        // Each prompt starts empty.
        name.Empty();
        if (!PromptForLineName(38, name))
            return;
        UpdateData(TRUE);
        if (name.IsEmpty()) {
            AfxMessageBox(u"Please enter a name for this row.", MB_OK);
            continue;
        }
        // The name shares one label with the structures, so a separator typed in it would make the
        // label split in the wrong place. The prompt comes back until the name is accepted or
        // cancelled.
        if (const CString refused = SpelloutLayer::RefuseSeparators(name, SpelloutLayer::TypedText::RowName);
            !refused.IsEmpty()) {
            AfxMessageBox(refused, MB_OK);
            continue;
        }
        break;
    }
    ReadLayerCells(PhraseBuilder);
    // The "@" is written even without structures, so that the label has its usual form. The row is
    // added and drawn before the structures are asked for.
    shown.RowLabels.push_back(name + u"@");
    shown.Cells.resize(static_cast<size_t>(shown.RowCount()) * shown.ColumnCount());
    ShowLayerGrid(PhraseBuilder);
    CString structures, outputs;
    if (EditRowStructures(structures, outputs, FALSE)) {
        shown.RowLabels[n] = name + u"@" + structures + u"^~^" + outputs;
        ShowLayerGrid(PhraseBuilder);
    }
    ScrollRowIntoView(PhraseBuilderGrid, n, 3);
}

// Adds a column at the right of the shown Phrase Builder layer and redraws it. Neither the name
// nor the column limit is checked here; AddPhraseBuilderColumn does that first.
void CSpelloutRuleDlg::AppendPhraseBuilderColumn(const CString& name, int width)
{
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    const int rows = shown.RowCount(), n = shown.ColumnCount();
    ReadLayerCells(PhraseBuilder);
    std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, n);
    // Each row gets its own empty last cell while the cells are in rows, which puts the later rows
    // at their new places when they are joined again.
    for (auto& row : cells)
        row.emplace_back();
    shown.Cells = Flat(cells);
    shown.ColumnLabels.push_back(name + u"@");
    shown.ColumnWidths.resize(n, 0);
    shown.ColumnWidths.push_back(width);
    ShowLayerGrid(PhraseBuilder);
}

// Checks the limit, asks for a name and refuses separators in it. Unlike the prompt for a row, a
// refused name ends the attempt, and the user has to start again.
void CSpelloutRuleDlg::AddPhraseBuilderColumn()
{
    const SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    if (shown.ColumnCount() >= SpelloutLayer::PhraseBuilderColumnLimit) {
        AfxMessageBox(u"You already have the maximum number of columns in this table which is 20.  Please start a "
                      u"new phrase builder rule.",
                      MB_OK);
        return;
    }
    CString name;
    if (!PromptForLineName(39, name))
        return;
    UpdateData(TRUE);
    if (const CString refused = SpelloutLayer::RefuseSeparators(name, SpelloutLayer::TypedText::ColumnName);
        !refused.IsEmpty()) {
        AfxMessageBox(refused, MB_OK);
        return;
    }
    CWaitCursor wait;
    AppendPhraseBuilderColumn(name);
}

// Puts a copy of the chosen row directly below it, cells and structures included. Apart from the
// refusal of a full layer, the choice is dropped at the end, whatever the answer was.
void CSpelloutRuleDlg::OnCopyRow()
{
    HideHoverTip();
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    if (RuleKind == PhraseBuilder && m_currentRow >= 0 && m_currentRow < shown.RowCount()) {
        // With 98 rows the copy makes 99, and from 99 on it is refused.
        if (shown.RowCount() > 98) {
            // The row stays chosen.
            AfxMessageBox(u"This layer already has 99 rows which is the maximum allowed.  Therefore this row can't be "
                          u"copied.",
                          MB_OK);
            return;
        }
        const int r = m_currentRow;
        if (AfxMessageBox(u"Do you want to copy this row? " + LabelName(shown.RowLabels[r]), MB_YESNO) == IDYES) {
            ReadLayerCells(PhraseBuilder);
            const int rows = shown.RowCount(), columns = shown.ColumnCount();
            std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, columns);
            const std::vector<CString> copied = cells[r];
            cells.insert(cells.begin() + r + 1, copied);
            // The words go in front of the whole label, so they extend the name and leave the rest
            // alone: "Past@S" becomes "Copy of: Past@S". The label is inserted at the same index
            // as the cells, which keeps the two in step.
            shown.RowLabels.insert(shown.RowLabels.begin() + r + 1, u"Copy of: " + shown.RowLabels[r]);
            shown.Cells = Flat(cells);
            ShowLayerGrid(PhraseBuilder);
        }
    }
    m_currentRow = -1;
    Enable(IDC_SR_COPY_ROW, FALSE);
}

// Double-clicks on the Phrase Builder grid, by place: the corner edits the layer's structures, a
// column heading its name, and a row heading its name and then its structures. A cell inside the
// grid has no editing here.
void CSpelloutRuleDlg::OnCellDblClickGrid1305(short, long row, long column, long, long*)
{
    if (RuleKind != PhraseBuilder)
        return;
    m_currentRow = m_currentColumn = -1;
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    if (row < 0 && column < 0) {
        // The layer's own structures.
        CString structures, outputs;
        SplitRowStructures(shown.General, structures, outputs);
        // No output changes for the layer as a whole.
        if (EditRowStructures(structures, outputs, FALSE, 1))
            shown.General = structures + u"^~^" + outputs;
        HideHoverTip();
    } else if (row < 0 && column < shown.ColumnCount()) {
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
        const CString old = LabelName(shown.ColumnLabels[column]);
        // Two headings are fixed: the first column and the one named after the rule's category.
        if (column == 0 || (Document && old == Document->GetCategoryName(SyntacticCategory))) {
            AfxMessageBox(u"You cannot edit the name of this column.", MB_OK);
            return;
        }
        CString renamed = old;
        if (PromptForLineName(39, renamed)) {
            if (const CString refused =
                    SpelloutLayer::RefuseSeparators(renamed, SpelloutLayer::TypedText::ColumnName);
                !refused.IsEmpty()) {
                AfxMessageBox(refused, MB_OK);
                return;
            }
            // The layer is looked at again after the dialog, before the column is used as an
            // index.
            if (column >= shown.ColumnCount())
                return;
            ReadLayerCells(PhraseBuilder);
            shown.ColumnLabels[column] = renamed + u"@";
            ShowLayerGrid(PhraseBuilder);
            std::vector<StoredSpelloutLayer>& layers = LayersOf(PhraseBuilder);
            if (layers.size() > 1 &&
                AfxMessageBox(u"If the column name '" + old +
                                  u"' appears in other layers of this rule, do you want to change those column names "
                                  u"to '" +
                                  renamed + u"' also?",
                              MB_YESNO) == IDYES) {
                const int current = CurrentLayerOf(PhraseBuilder);
                // The other layers are changed in their stored text; the shown one is skipped,
                // since its new label is in the working copy.
                for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
                    if (i == current)
                        continue;
                    CString& text = layers[i].Layer;
                    // Both the bar in front and the "@" behind are part of the search, so "Tense"
                    // doesn't match inside "Past Tense". For "Tense" found at 10, the text resumes
                    // at 10 + 5 + 2 = 17, past the old name and its two separators. One heading in
                    // each layer is renamed.
                    const int at = text.Find(u"|" + old + u"@");
                    if (at >= 0)
                        text = text.Left(at) + u"|" + renamed + u"@" + text.Mid(at + old.GetLength() + 2);
                }
            }
            RenameInFirstPhraseStructureRule(old, renamed);
        }
        HideHoverTip();
    } else if (column < 0 && row < shown.RowCount()) {
        Enable(IDC_SR_MOVE_ROW, FALSE);
        Enable(IDC_SR_COPY_ROW, FALSE);
        const CString label = shown.RowLabels[row];
        const int at = label.Find(u'@');
        // The structures are kept apart from the name, so that a new name can be joined to them
        // unchanged.
        const CString rest = at < 0 ? CString() : label.Mid(at + 1);
        CString name = LabelName(label);
        CString typed = name;
        const BOOL confirmed = PromptForLineName(38, typed);
        if (confirmed) {
            if (const CString refused = SpelloutLayer::RefuseSeparators(typed, SpelloutLayer::TypedText::RowName);
                !refused.IsEmpty()) {
                // The name would break the row's label apart: nothing changes.
                AfxMessageBox(refused, MB_OK);
                HideHoverTip();
                return;
            }
        }
        // A cancelled or empty name leaves the old one standing, and the structures are offered
        // for editing all the same.
        if (confirmed && !typed.IsEmpty() && row < shown.RowCount()) {
            name = typed;
            shown.RowLabels[row] = name + u"@" + rest;
            ShowLayerGrid(PhraseBuilder);
        }
        CString structures, outputs;
        SplitRowStructures(rest, structures, outputs);
        if (EditRowStructures(structures, outputs, FALSE) && row < shown.RowCount()) {
            // Output changes count only when they delete or change something.
            if (outputs.Find(u"Delete") < 0 && outputs.Find(u"-") < 0)
                outputs.Empty();
            shown.RowLabels[row] =
                name + u"@" + structures + (outputs.IsEmpty() ? CString() : u"^~^" + outputs);
        }
        HideHoverTip();
    }
}

// ---- Build Rows ---------------------------------------------------------------------------

int CSpelloutRuleDlg::CheckRowsToAdd(const CString& features, int rowCount)
{
    // Works out how many rows Build Rows would add: the product of the number of letters in each
    // filled field. "ab,,xyz" gives 2 * 3 = 6. With 94 rows present the layer would reach 100 and
    // the result is 0; with 95 the user is told and the result is -1. Empty fields don't count,
    // and no features at all give 0.
    long added = 0;
    for (int start = 0; start <= features.GetLength();) {
        const int comma = features.Find(u',', start);
        const CString field = comma < 0 ? features.Mid(start) : features.Mid(start, comma - start);
        if (!field.IsEmpty())
            added = added == 0 ? field.GetLength() : added * field.GetLength();
        // The product is far beyond the row limit by then, and stopping here keeps it from growing
        // until it overflows.
        if (comma < 0 || added > 1000)
            break;
        start = comma + 1;
    }
    if (added + rowCount <= SpelloutLayer::PhraseBuilderRowLimit)
        return 0;
    AfxMessageBox(FormatText(u"This operation will add %i new rows to the table, and the table already has %i rows.  "
                             u"Therefore this operation cannot be performed because the maximum number of rows in a "
                             u"table is 100.  Please reduce the number of feature values specified for this "
                             u"operation.",
                             static_cast<int>(added), rowCount),
                  MB_OK);
    return -1;
}

BOOL CSpelloutRuleDlg::HasNextCombination(const std::vector<CString>& fields, const std::vector<int>& counters)
{
    // Tells whether a combination is still to come: some field has a letter after the one its
    // counter names. Counters start at -1, so even a field with a single letter gives one
    // combination. When all the fields are empty there is none, and no row is built.
    for (size_t i = 0; i < fields.size() && i < counters.size(); ++i)
        if (!fields[i].IsEmpty() && counters[i] < fields[i].GetLength() - 1)
            return TRUE;
    return FALSE;
}

void CSpelloutRuleDlg::NextCombination(const std::vector<CString>& fields, std::vector<int>& counters)
{
    // The first call turns the starting -1 into the first letter of each field. Later calls count
    // like an odometer with the last field turning fastest: "ab,,xyz" runs ax, ay, az, bx, by, bz,
    // the 6 that CheckRowsToAdd foresees.
    if (!counters.empty() && counters[0] == -1) {
        std::fill(counters.begin(), counters.end(), 0);
        return;
    }
    for (int i = static_cast<int>(std::min(fields.size(), counters.size())) - 1; i >= 0; --i) {
        if (fields[i].IsEmpty())
            continue;
        if (counters[i] < fields[i].GetLength() - 1) {
            ++counters[i];
            return;
        }
        // This field has run through its letters: it starts again and the field before it moves
        // on. After the last combination the count would begin anew, so the caller asks
        // HasNextCombination first.
        counters[i] = 0;
    }
}

CString CSpelloutRuleDlg::DescribeFeatureCombination(const std::vector<CString>& fields,
                                                     const std::vector<int>& counters) const
{
    // Makes a row's name from the values chosen for it, joined by commas. Without a document there
    // are no names to look up, and the text is empty.
    if (!Document)
        return CString();
    // Positions: the source features, the target features, then the features
    // that feature-copying rules copy into the category.
    const int s = Document->GetFeatureCount(SyntacticCategory, FALSE, CString());
    const int t = Document->GetFeatureCount(SyntacticCategory, TRUE, CString());
    CString text;
    for (int i = 0; i < static_cast<int>(std::min(fields.size(), counters.size())); ++i) {
        // Fields with no choice, and counters not started yet, add nothing to the name.
        if (fields[i].IsEmpty() || counters[i] < 0 || counters[i] >= fields[i].GetLength())
            continue;
        const TCHAR code = fields[i][counters[i]];
        if (i < s + t) {
            // Positions count from 0, the document's features from 1 in each group. With 4 source
            // and 3 target features, position 5 is target feature 5 - 4 + 1 = 2, and position 7 is
            // copying rule 7 - 4 - 3 + 1 = 1.
            const BOOL target = i >= s;
            text += Document->GetFeatureValueName(SyntacticCategory, target ? i - s + 1 : i + 1, code, target,
                                                  CString());
        } else {
            int category = 0, feature = 0, target = 0;
            CString name, width;
            Document->GetFeatureCopyingRuleParts(SyntacticCategory, i - s - t + 1, category, feature, target, name,
                                                 width, CString());
            if (category > 0 && feature > 0)
                text += Document->GetFeatureValueNameByName(
                    category, Document->GetFeatureName(category, feature, target ? TRUE : FALSE, CString()), code,
                    target ? TRUE : FALSE, CString());
        }
        text += u", ";
    }
    return text.Right(2) == u", " ? text.Left(text.GetLength() - 2) : text;
}

CString CSpelloutRuleDlg::BuildRowLabel(const CString& structure, int category, const std::vector<CString>& fields,
                                        const std::vector<int>& counters) const
{
    // Writes the chosen feature letters into a structure's text. The marker for the rule's
    // category is "~|" and its prefix, for category 1 "~|N-". The prefixes differ in case only for
    // some categories, so the search must stay case-sensitive.
    static const char16_t* const prefixes[] = {u"N-", u"V-", u"A-", u"a-", u"P-", u"C-", u"p-", u"r-"};
    if (category < 1 || category > 8 || !Document)
        return structure;
    const CString marker = CString(u"~|") + prefixes[category - 1];
    // Only the category's own source and target features have a place in the structure. Fields
    // beyond them, for copied features, reach the row's name but not this text.
    const int count = Document->GetFeatureCount(category, FALSE, CString()) +
                      Document->GetFeatureCount(category, TRUE, CString());
    CString result;
    for (int start = 0; start < structure.GetLength();) {
        const int end = structure.Find(u"-*-", start);
        CString constituent = end < 0 ? structure.Mid(start) : structure.Mid(start, end - start);
        // Moves past the three characters of the separator, or to the end when this is the last
        // constituent, which ends the loop.
        start = end < 0 ? structure.GetLength() : end + 3;
        const int at = constituent.Find(marker);
        // A constituent that states no features of the category keeps its own text.
        if (at >= 0) {
            const int from = at + marker.GetLength();
            const int close = constituent.Find(u"~|", from);
            // The features run up to the next "~|", or to the end of the constituent if there is
            // none. What follows is kept as the tail, with its "~|".
            const CString old = close < 0 ? constituent.Mid(from) : constituent.Mid(from, close - from);
            const CString tail = close < 0 ? CString() : constituent.Mid(close);
            CString features;
            for (int i = 0, taken = 0; i < count; ++i) {
                CString letter;
                if (i < static_cast<int>(fields.size()) && i < static_cast<int>(counters.size()) &&
                    !fields[i].IsEmpty() && counters[i] >= 0 && counters[i] < fields[i].GetLength())
                    letter = CString(fields[i][counters[i]]);
                // The old features are walked field by field in step with i. Once they run out,
                // the remaining ones count as empty.
                const int comma = old.Find(u',', taken);
                const CString previous = comma < 0 ? old.Mid(taken) : old.Mid(taken, comma - taken);
                taken = comma < 0 ? old.GetLength() : comma + 1;
                // A chosen letter wins; where nothing was chosen the structure keeps its own. Each
                // position ends with a comma, empty or not, so the places stay aligned: old
                // features "a,,c," with b chosen for the second give "a,b,c,".
                if (letter.IsEmpty() && !previous.IsEmpty())
                    letter = previous.Left(1);
                features += letter + u",";
            }
            constituent = constituent.Left(from) + features + tail;
        }
        // The separator follows each constituent, the last one included: "X-*-Y" comes back as
        // "X-*-Y-*-".
        result += constituent + u"-*-";
    }
    return result;
}

// Builds one row for each combination of the feature values chosen, all from a single structure.
// The steps are structure, features, a check of the number of rows, and then the rows. Until that
// check has passed the layer is untouched, so a cancel at any dialog leaves it as it was.
void CSpelloutRuleDlg::OnBuildRows()
{
    if (RuleKind != PhraseBuilder)
        return;
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    const int n = shown.RowCount();
    if (!RoomForPhraseBuilderRow())
        return;
    CString structures, outputs;
    // One structure for all the rows: no output changes are asked for.
    if (!EditRowStructures(structures, outputs, TRUE, 1))
        return;
    // Left untouched, the structure is the category's blank one, which the
    // rows then carry with their features.
    const CString structure = structures.IsEmpty() ? BlankSpelloutStructureText(SyntacticCategory) : structures;
    AfxMessageBox(u"In the next dialog, please select multiple values of one particular feature (e.g., Inceptive, "
                  u"Completive, Cessative, Continuative, etc.).  Then a row will be built for each selected value.",
                  MB_OK);
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = SyntacticCategory;
    picker.Mode = 23;
    if (picker.DoModal() != IDOK)
        return;
    // Only the part before "^" holds the feature letters; the rest must not be counted as fields.
    const int caret = picker.FeatureText.Find(u'^');
    const CString features = caret < 0 ? picker.FeatureText : picker.FeatureText.Left(caret);
    if (CheckRowsToAdd(features, n) < 0)
        return;
    // The features are split at the commas, empty fields included, because a field's position
    // tells which feature it is for.
    std::vector<CString> fields(SpelloutLayer::PhraseBuilderRowLimit);
    for (int start = 0, i = 0; i < static_cast<int>(fields.size()) && start <= features.GetLength(); ++i) {
        const int comma = features.Find(u',', start);
        fields[i] = comma < 0 ? features.Mid(start) : features.Mid(start, comma - start);
        if (comma < 0)
            break;
        start = comma + 1;
    }
    // The -1 marks that no combination has been taken yet; NextCombination and HasNextCombination
    // both rely on it.
    std::vector<int> counters(fields.size(), -1);
    // Read while the grid and the labels still agree; the loop below makes the labels outnumber
    // the grid's rows.
    ReadLayerCells(PhraseBuilder);
    while (HasNextCombination(fields, counters) && shown.RowCount() < SpelloutLayer::PhraseBuilderRowLimit) {
        NextCombination(fields, counters);
        const CString label = DescribeFeatureCombination(fields, counters);
        shown.RowLabels.push_back(label + u"@" + BuildRowLabel(structure, SyntacticCategory, fields, counters));
    }
    // Once is enough for all the new rows: they stand at the end, so the existing cells keep their
    // places and the new ones are empty.
    shown.Cells.resize(static_cast<size_t>(shown.RowCount()) * shown.ColumnCount());
    ShowLayerGrid(PhraseBuilder);
    ScrollRowIntoView(PhraseBuilderGrid, shown.RowCount() - 1, 5);
}

void CSpelloutRuleDlg::RenameInFirstPhraseStructureRule(const CString& old, const CString& renamed)
{
    // The phrase's first rule names its constituents as the columns do.
    static const LPCTSTR phraseNames[] = {u"Noun Phrase", u"Verb Phrase", u"Adjective Phrase", u"Adverb Phrase"};
    // Only categories 1 to 4 have a phrase name in the table above, and their phrases are numbered
    // 101 to 104.
    if (!Document || SyntacticCategory < 1 || SyntacticCategory > 4)
        return;
    const int phrase = 100 + SyntacticCategory;
    const CString group = Document->GetRuleGroupName(8, phrase, 1, TRUE, CString());
    CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
    int status = 1;
    const int row = Document->LoadPhraseStructureRule(phrase, group, 1, name, features, rule, input, comment,
                                                      commentFonts, status, nameFonts, topics, 1, CString());
    if (row < 0)
        return;
    // A constituent's name stands between "&" and "|", and searching with both keeps "Tense" from
    // matching part of a longer name. If it is found at 10, the first 11 characters are kept, "&"
    // included, and the text resumes at 11 + 5 = 16, on the "|".
    const int at = rule.Find(u"&" + old + u"|");
    if (at <= 0)
        return;
    const CString question = u"Do you want your first " + CString(phraseNames[SyntacticCategory - 1]) +
                             u" phrase structure rule updated so that '" + old + u"' will be changed to '" +
                             renamed + u"'?";
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // The rule changed, so the verses and co-occurrences it collected are
    // stale: the whole row is written again, which empties them.
    Document->WritePhraseStructureRule(row, phrase, group, name, features,
                                       rule.Left(at + 1) + renamed + rule.Mid(at + 1 + old.GetLength()), input,
                                       comment, commentFonts, status, nameFonts, topics, 1);
}
