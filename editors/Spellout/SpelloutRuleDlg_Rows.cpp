// Rows and columns of the spellout rule editor's layer grids: adding them,
// and the features and names of their headings. Every change goes into the
// shown layer's working copy and the grid is drawn again from it, so that
// labels, cells and cell comments stay in step.
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "editors/Spellout/SpelloutRuleDlg.h"

void CSpelloutRuleDlg::ReadLayerCells(int kind)
{
    SpelloutLayer& shown = m_shown[kind - Table];
    CDatatbl& grid = GridOf(kind);
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    shown.Cells.assign(static_cast<size_t>(rows) * columns, CString());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            shown.Cells[static_cast<size_t>(r) * columns + c] = grid.GetCells().GetItem(r, c).GetValue().ToString();
}

BOOL CSpelloutRuleDlg::PickHeadingFeatures(int kind, CString& name, CString& codes)
{
    UpdateData(TRUE);
    HideHoverTip();
    // A user-defined category states the clause's features (it names no owner here).
    const int category = kind == Table && SyntacticCategory == 106 ? 105 : SyntacticCategory;
    int mode = 25;
    if (EditorMode > 0) {
        if (kind == SuppletiveForms || SyntacticCategory <= 8)
            mode = 16;
        else if (SyntacticCategory < 105)
            mode = 17;
        else
            mode = 18;
    }
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = category;
    picker.Mode = mode;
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

void CSpelloutRuleDlg::OnAddRow()
{
    if (RuleKind != Table)
        return;
    SpelloutLayer& shown = m_shown[0];
    if (shown.RowCount() >= SpelloutLayer::TableRowLimit) {
        AfxMessageBox(u"You already have the maximum number of rows in this table which is 20.  Please start a new "
                      u"table rule.",
                      MB_OK);
        return;
    }
    CString name, codes;
    if (!PickHeadingFeatures(Table, name, codes))
        return;
    ReadLayerCells(Table);
    shown.RowLabels.push_back(name + u"@" + codes);
    shown.Cells.resize(static_cast<size_t>(shown.RowCount()) * shown.ColumnCount());
    // Cell comments are kept row by row: a row at the end needs none yet.
    ShowLayerGrid(Table);
}

void CSpelloutRuleDlg::OnAddColumn()
{
    if (RuleKind != Table && RuleKind != SuppletiveForms)
        return;
    const int kind = RuleKind;
    SpelloutLayer& shown = m_shown[kind - Table];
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
    std::vector<CString> cells;
    cells.reserve(static_cast<size_t>(rows) * (n + 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < n; ++c)
            cells.push_back(shown.Cell(r, c));
        cells.emplace_back();
    }
    shown.Cells = std::move(cells);
    shown.ColumnLabels.push_back(name + u"@" + codes);
    shown.ColumnWidths.resize(n, 0);
    shown.ColumnWidths.push_back(kind == Table ? (Reduplication ? 200 : 100) : 150);
    if (kind == Table) {
        // Each row's comments gain an empty place at the row's end.
        std::vector<StoredSpelloutLayer>& layers = LayersOf(Table);
        const int current = CurrentLayerOf(Table);
        if (current >= 0 && current < static_cast<int>(layers.size())) {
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

void CSpelloutRuleDlg::OnCellDblClickGrid1304(short, long row, long column, long, long*)
{
    if (RuleKind != Table || (row >= 0 && column >= 0))
        return;
    SpelloutLayer& shown = m_shown[0];
    CString name = u"-1", codes = shown.General;
    CString* label = nullptr;
    if (row >= 0 && row < shown.RowCount()) {
        Enable(IDC_SR_MOVE_ROW, FALSE);
        label = &shown.RowLabels[row];
    } else if (column >= 0 && column < shown.ColumnCount()) {
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
        label = &shown.ColumnLabels[column];
    } else if (row >= 0 || column >= 0) {
        return;
    }
    if (label) {
        const int at = label->Find(u'@');
        name = at < 0 ? *label : label->Left(at);
        codes = at < 0 ? CString() : label->Mid(at + 1);
    }
    if (!PickHeadingFeatures(Table, name, codes))
        return;
    ReadLayerCells(Table);
    if (label)
        *label = name + u"@" + codes;
    else
        shown.General = codes;  // the corner: the layer's own features
    ShowLayerGrid(Table);
}

void CSpelloutRuleDlg::OnCellDblClickGrid1306(short, long row, long column, long, long*)
{
    SpelloutLayer& shown = m_shown[SuppletiveForms - Table];
    if (RuleKind != SuppletiveForms || row >= 0 || column < 0 || column >= shown.ColumnCount())
        return;
    Enable(IDC_SR_MOVE_COLUMN, FALSE);
    CString& label = shown.ColumnLabels[column];
    const int at = label.Find(u'@');
    CString name = at < 0 ? label : label.Left(at);
    CString codes = at < 0 ? CString() : label.Mid(at + 1);
    if (!PickHeadingFeatures(SuppletiveForms, name, codes))
        return;
    ReadLayerCells(SuppletiveForms);
    label = name + u"@" + codes;
    ShowLayerGrid(SuppletiveForms);
}

// ---- layers ----------------------------------------------------------------------------

void CSpelloutRuleDlg::OnAddLayer()
{
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const int kind = RuleKind;
    // The shown layer is stored first; a refusal (it has said why) stops.
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    if (SaveShownLayer(kind).IsEmpty())
        return;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    // The limit counts the layers the rule already holds, a cut one included.
    if (static_cast<int>(layers.size()) + (m_movingLayer ? 1 : 0) >= SpelloutLayer::LayerLimit) {
        AfxMessageBox(kind == Table ? u"This rule already has 99 layers.  That is the maximum size for table spellout "
                                      u"rules, so you cannot add another layer to this rule.  Please start a new rule."
                                    : u"This rule already has 99 layers.  That is the maximum size for phrase builder "
                                      u"rules, so you cannot add another layer to this rule.  Please start a new rule.",
                      MB_OK);
        return;
    }
    layers.emplace_back();
    CurrentLayerOf(kind) = static_cast<int>(layers.size()) - 1;
    ShowLayer(kind);
    ShowLayerComment(kind);
    if (CWnd* name = GetDlgItem(IDC_SR_LAYER_NAME))
        name->SetFocus();
}

void CSpelloutRuleDlg::OnDeleteLayer()
{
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
    int& current = CurrentLayerOf(kind);
    if (current < 0 || current >= static_cast<int>(layers.size()))
        return;
    layers.erase(layers.begin() + current);
    if (current >= static_cast<int>(layers.size()))
        current = static_cast<int>(layers.size()) - 1;
    ShowLayer(kind);
    ShowLayerComment(kind);
    if (CWnd* name = GetDlgItem(IDC_SR_LAYER_NAME))
        name->SetFocus();
}

// ---- choosing, moving and deleting Table rows and columns ----------------------------------

namespace {

CString LabelName(const CString& label)
{
    const int at = label.Find(u'@');
    return at < 0 ? label : label.Left(at);
}

// The element at from moved to the place to; those between close up.
template <typename T>
void MoveElement(std::vector<T>& items, int from, int to)
{
    if (from < 0 || to < 0 || from >= static_cast<int>(items.size()) || to >= static_cast<int>(items.size()))
        return;
    T item = items[from];
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, item);
}

// The cells (or comments) of a row-by-row grid as rows.
std::vector<std::vector<CString>> AsRows(const std::vector<CString>& cells, int rows, int columns)
{
    std::vector<std::vector<CString>> out(rows, std::vector<CString>(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t at = static_cast<size_t>(r) * columns + c;
            out[r][c] = at < cells.size() ? cells[at] : CString();
        }
    return out;
}

std::vector<CString> Flat(const std::vector<std::vector<CString>>& rows)
{
    std::vector<CString> out;
    for (const auto& row : rows)
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

}  // namespace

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

void CSpelloutRuleDlg::SetTableCellComments(const std::vector<CString>& comments)
{
    std::vector<StoredSpelloutLayer>& layers = LayersOf(Table);
    const int current = CurrentLayerOf(Table);
    if (current >= 0 && current < static_cast<int>(layers.size()))
        layers[current].CellComments = JoinCellComments(comments);
}

void CSpelloutRuleDlg::OnCellClickGrid1304(short, long row, long column, long, long*)
{
    if (RuleKind != Table)
        return;
    SpelloutLayer& shown = m_shown[0];
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    if (m_movingColumn || m_movingRow) {
        // The destination is a column (row) of the grid: a heading of the
        // other kind or the corner is no place to move to.
        const int s = m_movingColumn ? m_currentColumn : m_currentRow;
        const int d = m_movingColumn ? column : row;
        const int limit = m_movingColumn ? columns : rows;
        if (d < 0 || d >= limit || s < 0 || s >= limit)
            return;
        ReadLayerCells(Table);
        std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, columns);
        std::vector<std::vector<CString>> comments = AsRows(TableCellComments(), rows, columns);
        if (m_movingColumn) {
            MoveElement(shown.ColumnLabels, s, d);
            shown.ColumnWidths.resize(columns, 0);
            MoveElement(shown.ColumnWidths, s, d);
            for (auto& r : cells)
                MoveElement(r, s, d);
            for (auto& r : comments)
                MoveElement(r, s, d);
            Enable(IDC_SR_MOVE_COLUMN, FALSE);
        } else {
            MoveElement(shown.RowLabels, s, d);
            MoveElement(cells, s, d);
            MoveElement(comments, s, d);
            Enable(IDC_SR_MOVE_ROW, FALSE);
        }
        shown.Cells = Flat(cells);
        SetTableCellComments(Flat(comments));
        m_movingColumn = m_movingRow = FALSE;
        m_currentColumn = m_currentRow = -1;
        ShowLayerGrid(Table);
    } else if (row < 0 && column >= 0 && column < columns) {
        m_currentColumn = column;
        m_currentRow = -1;
        Enable(IDC_SR_MOVE_COLUMN, TRUE);
        Enable(IDC_SR_MOVE_ROW, FALSE);
    } else if (column < 0 && row >= 0 && row < rows) {
        m_currentRow = row;
        m_currentColumn = -1;
        Enable(IDC_SR_MOVE_ROW, TRUE);
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
    }
    // A body cell is edited in the grid itself.
    HideHoverTip();
}

void CSpelloutRuleDlg::OnMoveRow()
{
    HideHoverTip();
    m_movingRow = FALSE;
    const SpelloutLayer& shown = m_shown[0];
    if (RuleKind != Table || m_currentRow < 0 || m_currentRow >= shown.RowCount())
        return;
    if (AfxMessageBox(u"Do you want to move this row? " + LabelName(shown.RowLabels[m_currentRow]), MB_YESNO) ==
        IDYES) {
        m_movingRow = TRUE;
        m_movingColumn = FALSE;
        return;
    }
    m_currentRow = -1;
    Enable(IDC_SR_MOVE_ROW, FALSE);
}

void CSpelloutRuleDlg::OnMoveColumn()
{
    HideHoverTip();
    m_movingColumn = FALSE;
    const SpelloutLayer& shown = m_shown[0];
    if (RuleKind != Table || m_currentColumn < 0 || m_currentColumn >= shown.ColumnCount())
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
    if (RuleKind != Table || !keyCode || *keyCode != 46)
        return;
    SpelloutLayer& shown = m_shown[0];
    const int rows = shown.RowCount(), columns = shown.ColumnCount();
    if (m_currentRow >= 0 && m_currentRow < rows) {
        Enable(IDC_SR_MOVE_ROW, FALSE);
        const int r = m_currentRow;
        if (AfxMessageBox(u"Do you want to delete this row? " + LabelName(shown.RowLabels[r]), MB_YESNO) == IDYES) {
            if (rows == 1) {
                AfxMessageBox(u"You must have at least one row in this table rule.", MB_OK);
                m_currentRow = -1;
                return;
            }
            ReadLayerCells(Table);
            std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, columns);
            std::vector<std::vector<CString>> comments = AsRows(TableCellComments(), rows, columns);
            shown.RowLabels.erase(shown.RowLabels.begin() + r);
            cells.erase(cells.begin() + r);
            comments.erase(comments.begin() + r);
            shown.Cells = Flat(cells);
            SetTableCellComments(Flat(comments));
            ShowLayerGrid(Table);
        }
        m_currentRow = -1;
    } else if (m_currentColumn >= 0 && m_currentColumn < columns) {
        Enable(IDC_SR_MOVE_COLUMN, FALSE);
        const int c = m_currentColumn;
        if (AfxMessageBox(u"Do you want to delete this column? " + LabelName(shown.ColumnLabels[c]), MB_YESNO) ==
            IDYES) {
            if (columns == 1) {
                AfxMessageBox(u"You must have at least one column in this table rule.", MB_OK);
                m_currentColumn = -1;
                return;
            }
            CWaitCursor wait;
            ReadLayerCells(Table);
            std::vector<std::vector<CString>> cells = AsRows(shown.Cells, rows, columns);
            std::vector<std::vector<CString>> comments = AsRows(TableCellComments(), rows, columns);
            shown.ColumnLabels.erase(shown.ColumnLabels.begin() + c);
            if (c < static_cast<int>(shown.ColumnWidths.size()))
                shown.ColumnWidths.erase(shown.ColumnWidths.begin() + c);
            for (auto& row : cells)
                row.erase(row.begin() + c);
            for (auto& row : comments)
                row.erase(row.begin() + c);
            shown.Cells = Flat(cells);
            SetTableCellComments(Flat(comments));
            GridOf(Table).GetColumns().SetCount(columns - 1);
            ShowLayerGrid(Table);
        }
        m_currentColumn = -1;
    }
}

std::vector<StoredSpelloutLayer> CSpelloutRuleDlg::LayersToSave(int kind)
{
    std::vector<StoredSpelloutLayer> layers = LayersOf(kind);
    if (m_movingLayer && kind == RuleKind && (kind == Table || kind == PhraseBuilder)) {
        const int at = std::min(std::max(m_cutLayerIndex, 0), static_cast<int>(layers.size()));
        layers.insert(layers.begin() + at, m_cutLayer);
    }
    return layers;
}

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
        current = at;
        m_movingLayer = FALSE;
        m_cutLayer = StoredSpelloutLayer{};
        m_cutLayerIndex = -1;
        SetDlgItemText(IDC_SR_MOVE_LAYER, u"Move Layer");
        ShowLayer(kind);
        ShowLayerComment(kind);
        return;
    }
    CString name;
    GetDlgItemText(IDC_SR_LAYER_NAME, name);
    if (CString(name).Trim().IsEmpty()) {
        AfxMessageBox(u"Please enter a name for this layer.", MB_OK);
        return;
    }
    if (layers.size() <= 1) {
        AfxMessageBox(u"There is only one layer in this rule, so you cannot move it.", MB_OK);
        return;
    }
    if (AfxMessageBox(u"Are you certain that you want to move the current layer?", MB_YESNO) != IDYES)
        return;
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    if (SaveShownLayer(kind).IsEmpty() || current < 0 || current >= static_cast<int>(layers.size()))
        return;
    m_cutLayer = layers[current];
    m_cutLayerIndex = current;
    layers.erase(layers.begin() + current);
    if (current >= static_cast<int>(layers.size()))
        current = static_cast<int>(layers.size()) - 1;
    m_movingLayer = TRUE;
    SetDlgItemText(IDC_SR_MOVE_LAYER, u"Insert Layer");
    ShowLayer(kind);
    ShowLayerComment(kind);
}

void CSpelloutRuleDlg::OnCopyLayer()
{
    if (RuleKind != Table && RuleKind != PhraseBuilder)
        return;
    const int kind = RuleKind;
    if (AfxMessageBox(u"Are you sure you want to copy this layer?", MB_YESNO) != IDYES)
        return;
    CommentBox.GetText(CurrentComment, 1200);
    CommentFonts = EncodeRichEditFonts(CommentBox);
    if (SaveShownLayer(kind).IsEmpty())
        return;
    std::vector<StoredSpelloutLayer>& layers = LayersOf(kind);
    // A layer cut by Move Layer counts: it is still the rule's.
    if (static_cast<int>(layers.size()) + (m_movingLayer ? 1 : 0) >= SpelloutLayer::LayerLimit) {
        AfxMessageBox(kind == Table ? u"This rule already has 99 layers.  That is the maximum size for table spellout "
                                      u"rules, so you cannot add another layer to this rule.  Please start a new rule."
                                    : u"This rule already has 99 layers.  That is the maximum size for phrase builder "
                                      u"rules, so you cannot add another layer to this rule.  Please start a new rule.",
                      MB_OK);
        return;
    }
    int& current = CurrentLayerOf(kind);
    if (current < 0 || current >= static_cast<int>(layers.size()))
        return;
    const StoredSpelloutLayer copy = layers[current];
    layers.insert(layers.begin() + current + 1, copy);
    ++current;
    ShowLayer(kind);
    ShowLayerComment(kind);
    SetDlgItemText(IDC_SR_LAYER_NAME, u"Copied Layer");
    if (CWnd* box = GetDlgItem(IDC_SR_LAYER_NAME))
        box->SetFocus();
}

void CSpelloutRuleDlg::OnInitializeLayer()
{
    if (RuleKind != PhraseBuilder)
        return;
    if (AfxMessageBox(u"Initializing this layer will delete all of the rows in this table.  Are you sure you want to "
                      u"initialize this layer?",
                      MB_YESNO) != IDYES)
        return;
    // The grid's first shape; the layer's name and structures stay, and the
    // emptied grid replaces the layer when it is next stored.
    SpelloutLayer& shown = m_shown[PhraseBuilder - Table];
    SpelloutLayer initial = EmptyLayer(PhraseBuilder);
    initial.Name = shown.Name;
    initial.General = shown.General;
    shown = initial;
    ShowLayerGrid(PhraseBuilder);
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
    const std::vector<CString> comments = TableCellComments();
    const int at = static_cast<int>(row) * shown.ColumnCount() + static_cast<int>(column);
    const CString stored = at < static_cast<int>(comments.size()) ? comments[at] : CString();
    const int bar = stored.Find(u'|');
    CurrentComment = stored.IsEmpty() ? CString(u"   ") : bar < 0 ? stored : stored.Left(bar);
    CommentFonts = stored.IsEmpty() || bar < 0 ? CString() : stored.Mid(bar + 1);
    CommentBox.SetWindowText(u"");
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    RestoreCommentFonts();
    m_commentRow = static_cast<int>(row);
    m_commentColumn = static_cast<int>(column);
    m_currentRow = m_commentRow;
    m_currentColumn = m_commentColumn;
    m_editingCellComment = TRUE;
    m_cellCommentShown = TRUE;
    CommentBox.SetFocus();
}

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
        CString trimmed = text;
        trimmed.Trim();
        comments[at] = trimmed.IsEmpty() ? CString() : text + u"|" + CString(EncodeRichEditFonts(CommentBox));
        SetTableCellComments(comments);
    }
    return TRUE;
}

void CSpelloutRuleDlg::ShowSavedRuleComment()
{
    m_cellCommentShown = FALSE;
    CurrentComment = m_savedRuleComment;
    CommentFonts = m_savedRuleCommentFonts;
    CommentBox.SetWindowText(u"");
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
    RestoreCommentFonts();
}

void CSpelloutRuleDlg::CommentFocusLost()
{
    // Stored once, into the cell that was pressed; the box then shows the
    // rule's comment again, and a later focus loss stores nothing.
    if (!m_cellCommentShown)
        return;
    if (StoreCellComment())
        ShowSavedRuleComment();
}
