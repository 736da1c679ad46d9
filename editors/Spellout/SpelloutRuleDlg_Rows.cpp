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
    // The limit counts the layers the rule already holds.
    if (static_cast<int>(layers.size()) >= SpelloutLayer::LayerLimit) {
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
