// The verb forms dialog: the verb grid and its form columns, defining,
// renaming, resizing and deleting forms, generating them, correcting a
// generated form as a suppletive form, the history of a form cell and the
// export.
#include "grammar/VerbForms/VerbFormsDlg.h"

#include <algorithm>

#include "docshared/NewWordDlg.h"
#include "docshared/NewRootFeaturesDlg.h"
#include "docshared/NewWordGlossDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "grammar/GrammarIssues/TokenFeatureText.h"
#include "grammar/VerbForms/FormHistoryText.h"
#include "grammar/VerbForms/HistoryBox.h"
#include "grammar/VerbForms/SuppletiveCorrection.h"
#include "grammar/VerbForms/VerbFormGenerator.h"
#include "grammar/VerbForms/VerbFormSetting.h"
#include "grammar/VerbForms/VerbFormText.h"
#include "grammar/VerbForms/VerbFormsExport.h"
#include "resources/DatatblDesigns.h"
#include "shared/FontRuns.h"
#include "shared/GridWheel.h"
#include "shared/ProgressDlg.h"
#include "shared/ScrolledGridRows.h"
#include "shared/TextParts.h"

namespace {

constexpr int kFixedColumns = 3;
constexpr int kSettingKey = 3;
constexpr int kHeadingRow = -4;
// From this many verbs on, the grid asks for the rows it comes to show.
constexpr int kScrolledFrom = 25;

const CTargetLexicon::Category* Verbs(const CQM1Doc* doc) { return doc ? doc->TargetLexicon.Get(2) : nullptr; }

CString VerbEntry(const CQM1Doc* doc, const CStringArray CTargetLexicon::Category::*list, int row)
{
    const CTargetLexicon::Category* verbs = Verbs(doc);
    if (!verbs || row < 0 || row >= verbs->Count || row >= (verbs->*list).GetSize())
        return CString();
    return (verbs->*list).GetAt(row);
}

}  // namespace

BEGIN_MESSAGE_MAP(CVerbFormsDlg, CDialog)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_BN_CLICKED(IDC_VF_GRAMMAR, &CVerbFormsDlg::OnGrammar)
    ON_BN_CLICKED(IDC_VF_ADD_FORM, &CVerbFormsDlg::OnAddForm)
    ON_BN_CLICKED(IDC_VF_GENERATE_ALL, &CVerbFormsDlg::OnGenerateAllForms)
    ON_BN_CLICKED(IDC_VF_EXPORT, &CVerbFormsDlg::OnExportForms)
    ON_COMMAND(ID_VF_GENERATE_STEM_FORMS, &CVerbFormsDlg::OnGenerateStemForms)
    ON_COMMAND(ID_VF_COPY_FORMS_TO_COMMENT, &CVerbFormsDlg::OnCopyFormsToComment)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVerbFormsDlg, CDialog)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 51, OnGrid1021Event51, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 53, OnGrid1021Event53, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 50, OnGrid1021Event50, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 11, OnGrid1021Event11, VTS_I4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, -602, OnGrid1021KeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, -606, OnGrid1021MouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 41, OnGrid1021Event41, VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 46, OnGrid1021Event46, VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 43, OnGrid1021Event43, VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 44, OnGrid1021Event44, VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 42, OnGrid1021Event42, VTS_PI4)
    ON_EVENT(CVerbFormsDlg, IDC_VF_GRID, 45, OnGrid1021Event45, VTS_PI4)
END_EVENTSINK_MAP()

CVerbFormsDlg::CVerbFormsDlg(CWnd* parent) : CDialog(IDD, parent) {}

CVerbFormsDlg::~CVerbFormsDlg() = default;

void CVerbFormsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VF_GRID, m_grid);
}

BOOL CVerbFormsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_pDoc) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    AllocateWorkArrays();
    ArrangeControls();
    FillVerbGrid();
    // The box that tells a heading's or a verb's features, hidden until the
    // pointer rests on one.
    InfoBox.Create(ES_MULTILINE | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    InfoBox.SetDefaultCharFormat(arial);
    InfoBoxShown = FALSE;
    HistoryBoxShown = FALSE;
    return TRUE;
}

void CVerbFormsDlg::AllocateWorkArrays()
{
    const CTargetLexicon::Category* verbs = Verbs(m_pDoc);
    VerbCount = verbs ? verbs->Count : 0;
    try {
        FormFeatures.SetSize(0);
        FormFeatures.SetSize(50);
    } catch (const CMemoryException&) {
        AfxMessageBox(u"Memory exception for Form Features array.");
    }
    Forms.Resize(VerbCount);
}

void CVerbFormsDlg::ArrangeControls()
{
    int W = 1024, H = 768;
    m_pDoc->GetMonitorSize(W, H);
    MoveWindow(0, 0, W - 100, 690);
    CenterWindow();
    m_grid.MoveWindow(10, 10, W - 130, 600);
    const struct {
        int id, x, width;
    } buttons[] = {{IDC_VF_GRAMMAR, 20, 60}, {IDC_VF_ADD_FORM, 100, 80}, {IDC_VF_GENERATE_ALL, 200, 110},
                   {IDC_VF_EXPORT, 330, 120}, {IDCANCEL, W - 190, 60}};
    for (const auto& b : buttons)
        if (CWnd* button = GetDlgItem(b.id))
            button->MoveWindow(b.x, 620, b.width, 25);
}

int CVerbFormsDlg::FormCount() const
{
    CDataGrid* grid = m_grid.GetGrid();
    return grid ? std::max(0L, grid->GetColumnCount() - kFixedColumns) : 0;
}

CString CVerbFormsDlg::FormName(int form) const
{
    if (form < 0 || form >= FormFeatures.GetSize())
        return CString();
    const CString& entry = FormFeatures.GetAt(form);
    const int at = entry.Find(u'@');
    return at < 0 ? entry : entry.Left(at);
}

CString CVerbFormsDlg::GetCellText(int row, int column) const
{
    switch (column) {
    case -1: return VerbEntry(m_pDoc, &CTargetLexicon::Category::Constituents, row);
    case 0: {
        const CString stem = VerbEntry(m_pDoc, &CTargetLexicon::Category::Roots, row);
        const int bar = stem.Find(u'|');
        return bar < 0 ? stem : stem.Left(bar);
    }
    case 1: return VerbEntry(m_pDoc, &CTargetLexicon::Category::Glosses, row);
    case 2: return VerbEntry(m_pDoc, &CTargetLexicon::Category::Features, row);
    default:
        if (column >= kFixedColumns && column < kFixedColumns + CVerbFormArrays::MaxForms)
            return Forms.Form(row, column - kFixedColumns);
        return CString();
    }
}

void CVerbFormsDlg::SetUpFormColumn(int column, const CString& name, int width)
{
    CDatatblColumn item = m_grid.GetColumns().GetItem(column);
    item.SetProp20(1);
    item.SetProp6(135);
    item.SetHeading(name);
    item.SetProp7(100);
    item.SetWidth(static_cast<float>(width));
    if (auto font = m_pDoc->CreateTargetOleFont())
        item.SetFont(*font);
}

void CVerbFormsDlg::RestoreFormColumns()
{
    CDataGrid* grid = m_grid.GetGrid();
    int k = 0;
    // No more than twenty forms are read, whatever the setting holds.
    for (const CVerbFormText::Entry& entry : CVerbFormText::ParseSetting(m_pDoc->GetStringProperty(kSettingKey))) {
        if (k >= CVerbFormArrays::MaxForms)
            break;
        FormFeatures.SetAt(k, entry.name + u"@" + entry.features);
        grid->AddColumn(-2);
        SetUpFormColumn(kFixedColumns + k, entry.name, LeadingNumber(entry.width));
        ++k;
    }
}

void CVerbFormsDlg::FillVerbGrid()
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid)
        return;
    SettingUpColumns = TRUE;
    m_grid.SetAutoRedraw(FALSE);
    CDatatblColumns columns = m_grid.GetColumns();
    columns.SetCount(kFixedColumns);
    if (auto font = m_pDoc->CreateTargetOleFont())
        columns.GetItem(0).SetFont(*font);
    m_grid.SetBackColor(static_cast<long>(m_pDoc->GetTargetTableBackgroundColor(CString())));
    columns.GetItem(0).SetProp13(2);
    columns.GetItem(1).SetProp13(2);
    const int stems = m_pDoc->GetColumnWidth(2, 2, u"Stems");
    const int glosses = m_pDoc->GetColumnWidth(2, 1, u"Glosses");
    columns.GetItem(0).SetHeading(u"Stems");
    columns.GetItem(0).SetWidth(static_cast<float>(stems > 0 ? stems : 150));
    columns.GetItem(1).SetHeading(u"Glosses");
    columns.GetItem(1).SetWidth(static_cast<float>(glosses > 0 ? glosses : 150));
    columns.GetItem(2).SetHeading(u"Features");
    columns.GetItem(2).SetWidth(100.0f);
    grid->SetAllRowHeights(static_cast<float>(m_pDoc->GetTargetTableRowHeight(CString())));
    grid->RemoveAllRows();
    // The highlight was only the rows' colour, and they have gone.
    HighlightedRow = -1;
    const CTargetLexicon::Category* verbs = Verbs(m_pDoc);
    VerbCount = verbs ? verbs->Count : 0;
    // The arrays follow the lexicon, so that no row reads past them.
    Forms.Resize(VerbCount);
    // The stems and glosses show their widest text whole, as far as the grid
    // has room beside the other fixed columns: the lexicon's widths they
    // start from were chosen for its own view (this window stores none).
    CRect client;
    m_grid.GetClientRect(&client);
    for (int c = 0; c < 2; ++c) {
        const float others = grid->GetColumnWidth(CDataGrid::HeadingColumn) + grid->GetColumnWidth(1 - c) +
                             grid->GetColumnWidth(2);
        const float room = static_cast<float>(client.Width()) - others - 4;
        const float wanted = std::min(WidestVerbText(c), room);
        if (wanted > grid->GetColumnWidth(c))
            grid->SetColumnWidth(c, wanted);
    }
    // The form columns are there before the rows are written, so a row shows
    // the forms generated before the refill (a deleted form's words went
    // with it, the later forms moved down a column) rather than empty cells
    // over forms still held.
    RestoreFormColumns();
    if (VerbCount >= kScrolledFrom) {
        // A long list: rows are written one at a time as they come into view.
        m_grid.ScrollRows(VerbCount);
    } else {
        grid->SetRowCount(VerbCount);
        for (int r = 0; r < VerbCount; ++r)
            RefreshVerbRow(r);
    }
    m_grid.SetAutoRedraw(TRUE);
    SettingUpColumns = FALSE;
}

CString CVerbFormsDlg::ShownCellText(int row, int column) const
{
    CString text = GetCellText(row, column);
    if (column == 0) {
        // The stem followed by its constituents, up to their first bracket.
        const CString constituents = GetCellText(row, -1);
        if (!constituents.IsEmpty()) {
            const int bracket = constituents.Find(u'[');
            text += u" " + (bracket < 0 ? CString() : constituents.Left(bracket));
        }
    }
    return text.Left(100);
}

float CVerbFormsDlg::WidestVerbText(int column) const
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid)
        return 0;
    const GridFont font = grid->GetColumnFont(column);
    float widest = 0;
    for (int row = 0; row < VerbCount; ++row)
        widest = std::max(widest, CDataGrid::ColumnWidthShowing(font, ShownCellText(row, column)));
    return widest;
}

void CVerbFormsDlg::RefreshVerbRow(int row)
{
    CDataGrid* grid = m_grid.GetGrid();
    if (!grid || row < 0 || row >= VerbCount || row >= grid->GetRowCount())
        return;
    std::vector<CString> values;
    for (int c = 0; c < grid->GetColumnCount(); ++c)
        values.push_back(ShownCellText(row, c));
    grid->SetRowValues(row, values);
    CString heading;
    heading.Format(u"%d.", row + 1);
    grid->SetRowHeading(row, heading);
}

void CVerbFormsDlg::OnGridScroll(int event, long* cancel)
{
    if (CDataGrid* grid = m_grid.GetGrid())
        RefreshVerbRow(static_cast<int>(ScrolledGridRow(*grid, event, VerbCount, cancel)));
}

void CVerbFormsDlg::OnGrid1021Event41(long* cancel) { OnGridScroll(41, cancel); }
void CVerbFormsDlg::OnGrid1021Event42(long* cancel) { OnGridScroll(42, cancel); }
void CVerbFormsDlg::OnGrid1021Event43(long* cancel) { OnGridScroll(43, cancel); }
void CVerbFormsDlg::OnGrid1021Event44(long* cancel) { OnGridScroll(44, cancel); }
void CVerbFormsDlg::OnGrid1021Event45(long* cancel) { OnGridScroll(45, cancel); }
void CVerbFormsDlg::OnGrid1021Event46(long* cancel) { OnGridScroll(46, cancel); }

// ---- Forms -------------------------------------------------------------------------------

void CVerbFormsDlg::OnAddForm()
{
    HidePopups();
    const int c = FormCount() + kFixedColumns;
    if (c >= kFixedColumns + CVerbFormArrays::MaxForms) {
        AfxMessageBox(u"You have already defined the maximum number of forms.  You cannot add another form.");
        return;
    }
    CWordFeaturesDlg picker(this);
    picker.Document = m_pDoc;
    picker.Mode = 32;
    picker.Category = 2;
    if (picker.DoModal() != IDOK || picker.ItemName.IsEmpty())
        return;
    // A name holding the setting's separators would split its entry.
    if (!CVerbFormText::CheckFormName(picker.ItemName))
        return;
    CString setting = m_pDoc->GetStringProperty(kSettingKey);
    setting += CVerbFormText::BuildEntry(picker.ItemName, picker.FeatureText, u"150");
    if (!m_pDoc->SetStringProperty(kSettingKey, setting))
        return;
    SettingUpColumns = TRUE;
    FormFeatures.SetAt(c - kFixedColumns, picker.ItemName + u"@" + picker.FeatureText);
    Forms.Clear(c - kFixedColumns);
    m_grid.GetColumns().SetCount(c + 1);
    SetUpFormColumn(c, picker.ItemName, 150);
    SettingUpColumns = FALSE;
}

void CVerbFormsDlg::OnGrid1021Event51(short, long row, long column, long, long*)
{
    HidePopups();
    if (row != kHeadingRow || column < kFixedColumns || column >= kFixedColumns + FormCount())
        return;
    const int k = static_cast<int>(column) - kFixedColumns;
    const CString entry = FormFeatures.GetAt(k);
    const int at = entry.Find(u'@');
    CWordFeaturesDlg picker(this);
    picker.Document = m_pDoc;
    picker.Mode = 32;
    picker.Category = 2;
    picker.ItemName = at < 0 ? entry : entry.Left(at);
    picker.FeatureText = at < 0 ? CString() : entry.Mid(at + 1);
    if (picker.DoModal() != IDOK || picker.ItemName.IsEmpty() || !CVerbFormText::CheckFormName(picker.ItemName))
        return;
    CString setting = m_pDoc->GetStringProperty(kSettingKey);
    if (!CVerbFormSetting::ReplaceDefinition(setting, k, picker.ItemName, picker.FeatureText) ||
        !m_pDoc->SetStringProperty(kSettingKey, setting))
        return;
    FormFeatures.SetAt(k, picker.ItemName + u"@" + picker.FeatureText);
    m_grid.GetColumns().GetItem(column).SetHeading(picker.ItemName);
}

void CVerbFormsDlg::OnGrid1021Event11(long column)
{
    if (SettingUpColumns || column < kFixedColumns || column >= kFixedColumns + FormCount())
        return;
    HidePopups();
    CString width;
    width.Format(u"%d", static_cast<int>(m_grid.GetGrid()->GetColumnWidth(column)));
    CString setting = m_pDoc->GetStringProperty(kSettingKey);
    if (CVerbFormSetting::ReplaceWidth(setting, static_cast<int>(column) - kFixedColumns, width))
        m_pDoc->SetStringProperty(kSettingKey, setting);
}

void CVerbFormsDlg::OnGrid1021KeyDown(short* keyCode, short)
{
    HidePopups();
    if (!keyCode || *keyCode != 46)
        return;
    const long c = m_grid.GetCurrentCell().GetColumn();
    if (c < kFixedColumns || c >= kFixedColumns + FormCount()) {
        AfxMessageBox(u"You must select a Form column to delete.");
        return;
    }
    CNewWordDlg prompt(this);
    prompt.Mode = 5;
    prompt.Document = m_pDoc;
    prompt.FontName = u"Arial";
    prompt.Text = m_grid.GetGrid()->GetColumnHeading(c);
    if (prompt.DoModal() != IDOK)
        return;
    const int k = static_cast<int>(c) - kFixedColumns;
    CString setting = m_pDoc->GetStringProperty(kSettingKey);
    if (!CVerbFormSetting::RemoveEntry(setting, k) || !m_pDoc->SetStringProperty(kSettingKey, setting))
        return;
    // The deleted form's words go with it; the later forms move down a column.
    Forms.RemoveForm(k);
    FillVerbGrid();
}

void CVerbFormsDlg::OnGrammar()
{
    if (m_pDoc->LexicalRulesDialog)
        m_pDoc->LexicalRulesDialog(*m_pDoc, 0, 4);
}

// ---- Generating ---------------------------------------------------------------------------

BOOL CVerbFormsDlg::GenerateCell(int row, int k)
{
    CVerbFormGenerator generator(*m_pDoc);
    return GenerateCell(generator, row, k);
}

BOOL CVerbFormsDlg::GenerateCell(CVerbFormGenerator& generator, int row, int k)
{
    CString word, history;
    if (!generator.Generate(FormFeatures.GetAt(k), row, word, history))
        return FALSE;
    Forms.StoreGeneratedForm(row, k, word, history);
    m_grid.GetGrid()->SetCellValue(row, k + kFixedColumns, word.Left(100));
    return TRUE;
}

BOOL CVerbFormsDlg::GenerateForm(int k)
{
    if (k < 0 || k >= FormCount())
        return TRUE;
    CProgressDlg progress(this);
    progress.Create();
    progress.SetTitle(u"Generating " + FormName(k) + u" ...");
    // Close stands for Cancel while a column is generated.
    m_generating = TRUE;
    m_stopGenerating = FALSE;
    SetDlgItemText(IDCANCEL, u"Cancel");
    CVerbFormGenerator generator(*m_pDoc);
    generator.GenerateColumn(FormFeatures.GetAt(k), k, Forms, [&](int done, int total) {
        AfxPumpMouseMessagesFor(GetDlgItem(IDCANCEL), [this] { return m_stopGenerating == TRUE; });
        if (m_stopGenerating)
            return FALSE;
        progress.SetPos(static_cast<int>(done * 100.0 / std::max(1, total)));
        return TRUE;
    });
    SetDlgItemText(IDCANCEL, u"Close");
    m_generating = FALSE;
    progress.DestroyWindow();
    CDataGrid* grid = m_grid.GetGrid();
    if (grid->GetScrollRows() > 0) {
        // A cell written now would count as its row written: the grid asks
        // again for the rows it shows instead, stems and all.
        m_grid.ScrollRows(VerbCount);
    } else {
        for (int r = 0; r < VerbCount && r < grid->GetRowCount(); ++r)
            grid->SetCellValue(r, k + kFixedColumns, Forms.Form(r, k).Left(100));
    }
    return !m_stopGenerating;
}

void CVerbFormsDlg::OnGenerateAllForms()
{
    HidePopups();
    const int forms = FormCount();
    if (forms == 0) {
        AfxMessageBox(u"Please define one or more forms.  Then you may generate the forms.");
        return;
    }
    for (int k = 0; k < forms; ++k)
        if (!GenerateForm(k))
            break;
}

void CVerbFormsDlg::OnCancel()
{
    if (m_generating) {
        m_stopGenerating = TRUE;
        return;
    }
    CDialog::OnCancel();
}

// ---- Cells --------------------------------------------------------------------------------

void CVerbFormsDlg::OnGrid1021Event53(short, long row, long column, long, long*)
{
    HidePopups();
    if (row == kHeadingRow && column >= kFixedColumns) {
        GenerateForm(static_cast<int>(column) - kFixedColumns);
        return;
    }
    if (row < 0 || column < 0 || row >= VerbCount)
        return;
    const int r = static_cast<int>(row);
    if (column == 0) {
        StemMenuRow = r;
        StemMenuArmed = TRUE;
    } else if (column == 1) {
        EditGlossAndComment(r);
    } else if (column == 2) {
        // The dialog stores the verb's new features itself.
        CNewRootFeaturesDlg features(this);
        features.Document = m_pDoc;
        features.Category = 2;
        features.Mode = 1;
        features.Entry = r;
        features.Stem = GetCellText(r, 0);
        features.FontName = m_pDoc->GetTargetFontName(FALSE, CString());
        if (features.DoModal() != IDOK)
            return;
        m_grid.GetGrid()->SetCellValue(r, 2, GetCellText(r, 2).Left(100));
        GenerateFormsOfVerb(r);
    } else if (column >= kFixedColumns && column < kFixedColumns + FormCount()) {
        EditForm(r, static_cast<int>(column));
    }
}

void CVerbFormsDlg::EditGlossAndComment(int r)
{
    CNewWordGlossDlg dialog(this);
    dialog.Mode = 0;
    dialog.Document = m_pDoc;
    dialog.Gloss = GetCellText(r, 1);
    dialog.GlossFonts = VerbEntry(m_pDoc, &CTargetLexicon::Category::GlossFonts, r);
    dialog.Comment = VerbEntry(m_pDoc, &CTargetLexicon::Category::Comments, r);
    dialog.CommentFonts = VerbEntry(m_pDoc, &CTargetLexicon::Category::CommentFonts, r);
    dialog.SampleSentences = m_pDoc->GetTargetEntryTableField(2, r, 4);
    if (dialog.DoModal() != IDOK)
        return;
    // One update of the row: fonts stored apart from their texts would mark
    // characters of the old ones.
    if (!m_pDoc->SetTargetEntryFields(2, r,
            {{1, dialog.Gloss}, {5, dialog.GlossFonts}, {2, dialog.Comment}, {6, dialog.CommentFonts},
                {11, dialog.SampleSentences}}))
        return;
    m_grid.GetGrid()->SetCellValue(r, 1, dialog.Gloss.Left(100));
}

void CVerbFormsDlg::OnGrid1021Event50(short button, long row, long column, long shift, long* cancel)
{
    if (column >= 1) {
        OnGrid1021Event53(button, row, column, shift, cancel);
        return;
    }
    CDataGrid* grid = m_grid.GetGrid();
    if (column >= 0 || row < 0 || !grid)
        return;
    // A click on a row's heading marks the row; a second click unmarks it.
    const COLORREF background = m_pDoc->GetTargetTableBackgroundColor(CString());
    auto colour = [&](int r, COLORREF c) {
        for (long k = 0; k < grid->GetColumnCount(); ++k)
            grid->SetCellBackColor(r, k, c);
    };
    if (HighlightedRow >= 0 && HighlightedRow < grid->GetRowCount())
        colour(HighlightedRow, background);
    if (row == HighlightedRow) {
        HighlightedRow = -1;
    } else {
        HighlightedRow = static_cast<int>(row);
        colour(HighlightedRow, RGB(255, 255, 255));
    }
    m_grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVerbFormsDlg::OnContextMenu(CWnd*, CPoint point)
{
    if (!StemMenuArmed)
        return;
    StemMenuArmed = FALSE;
    CMenu menu;
    if (!menu.LoadMenu(IDR_VF_STEM_MENU))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CVerbFormsDlg::GenerateFormsOfVerb(int row)
{
    // One generator serves every form of the verb.
    CVerbFormGenerator generator(*m_pDoc);
    for (int k = 0; k < FormCount(); ++k)
        GenerateCell(generator, row, k);
}

void CVerbFormsDlg::OnGenerateStemForms()
{
    if (StemMenuRow >= 0 && StemMenuRow < VerbCount)
        GenerateFormsOfVerb(StemMenuRow);
    StemMenuRow = -1;
}

void CVerbFormsDlg::OnCopyFormsToComment()
{
    const int r = StemMenuRow;
    StemMenuRow = -1;
    if (r < 0 || r >= VerbCount)
        return;
    CString comment = VerbEntry(m_pDoc, &CTargetLexicon::Category::Comments, r) + u"  Forms: ";
    CString fonts = VerbEntry(m_pDoc, &CTargetLexicon::Category::CommentFonts, r);
    CString number;
    number.Format(fonts.IsEmpty() ? u"%d" : u",%d", comment.GetLength());
    fonts += number;
    for (int k = 0; k < FormCount(); ++k) {
        const CString form = GetCellText(r, k + kFixedColumns);
        comment += (k ? u",  " : u"") + (form.IsEmpty() ? CString(u"---") : form);
    }
    number.Format(u",%d", comment.GetLength());
    fonts += number;
    comment += u"  (" + FormatToday() + u")  ";
    if (!m_pDoc->SetTargetEntryFields(2, r, {{2, comment}, {6, fonts}}))
        return;
    EditGlossAndComment(r);
}

void CVerbFormsDlg::EditForm(int row, int column)
{
    const int k = column - kFixedColumns;
    const CString old = GetCellText(row, column);
    CNewWordDlg prompt(this);
    prompt.Mode = 26;
    prompt.Document = m_pDoc;
    prompt.FontName = m_pDoc->GetTargetFontName(FALSE, CString());
    prompt.Text = old;
    if (prompt.DoModal() == IDOK) {
        const CString id = VerbEntry(m_pDoc, &CTargetLexicon::Category::EntryID, row);
        auto editComment = [this](CString& first, CString& second) {
            CNewWordGlossDlg sample(this);
            sample.Mode = 3;
            sample.Document = m_pDoc;
            sample.SampleSentences = first + u"~!~" + second;
            if (sample.DoModal() != IDOK)
                return FALSE;
            const int split = sample.SampleSentences.Find(u"~!~");
            if (split < 0) {
                first = sample.SampleSentences;
            } else {
                first = sample.SampleSentences.Left(split);
                second = sample.SampleSentences.Mid(split + 3);
            }
            return TRUE;
        };
        // Says why, and writes nothing, when the form has no group of its
        // own or the verb's layer lacks the old form.
        if (!CSuppletiveCorrection::Apply(*m_pDoc, FormFeatures.GetAt(k), id, old, prompt.Text,
                                          m_pDoc->ShowTargetGlosses, editComment))
            return;
    }
    if (!GenerateCell(row, k))
        AfxMessageBox(u"The form could not be generated again, so the cell still shows the form it had.");
}

// ---- The history of a form cell ------------------------------------------------------------

void CVerbFormsDlg::HideHistoryPopup()
{
    if (HistoryBoxShown && HistoryBox.GetSafeHwnd())
        HistoryBox.ShowWindow(SW_HIDE);
    HistoryBoxShown = FALSE;
}

void CVerbFormsDlg::HidePopups()
{
    if (InfoBoxShown && InfoBox.GetSafeHwnd())
        InfoBox.ShowWindow(SW_HIDE);
    InfoBoxShown = FALSE;
    HideHistoryPopup();
    m_popupCell = -1;
}

BOOL CVerbFormsDlg::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (CDataGrid* grid = m_grid.GetGrid())
        grid->SetFirstVisibleRow(2, GridWheelTopRow(grid->GetFirstVisibleRow(2), zDelta, grid->GetRowCount()));
    return TRUE;
}

void CVerbFormsDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    HidePopups();
    CDialog::OnMouseMove(nFlags, point);
}

void CVerbFormsDlg::OnGrid1021MouseMove(short, short, long x, long y)
{
    CDataGrid* grid = m_grid.GetGrid();
    short part = 0;
    long row = -1, column = -1;
    if (!grid)
        return;
    grid->HitTest(static_cast<float>(x), static_cast<float>(y), &part, &row, &column);
    const int cell = static_cast<int>((row + 10) * 100 + column);
    if ((HistoryBoxShown || InfoBoxShown) && cell == m_popupCell)
        return;
    HidePopups();
    if (column <= 1 || column >= kFixedColumns + FormCount() || row >= VerbCount || (row < 0 && row != kHeadingRow))
        return;
    float l = 0, t = 0, r = 0, b = 0;
    grid->GetCellRect(row, column, 2, &l, &t, &r, &b);
    const CRect rect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    m_popupCell = cell;
    if (row == kHeadingRow) {
        if (column < kFixedColumns)
            return;
        const CString& entry = FormFeatures.GetAt(column - kFixedColumns);
        const CString features = entry.Mid(entry.Find(u'@') + 1);
        if (!features.IsEmpty())
            ShowInfo(m_pDoc->DescribeFeatureCodes(2, features, CString()), rect);
    } else if (column == 2) {
        CString text;
        const CString letters = GetCellText(static_cast<int>(row), 2);
        for (int i = 0; i < letters.GetLength(); ++i) {
            const CString name = m_pDoc->GetFeatureName(2, i + 1, TRUE, CString());
            text += u" " + name + u" = " + m_pDoc->GetFeatureValueNameByName(2, name, letters[i], TRUE, CString()) +
                    u"   \r\n";
        }
        ShowInfo(text.Left(std::max(0, text.GetLength() - 2)), rect);
    } else {
        ShowFormHistory(GetHistoryText(static_cast<int>(row), static_cast<int>(column) - kFixedColumns + 1), rect.left,
                        rect.bottom);
    }
}

void CVerbFormsDlg::ShowInfo(const CString& text, const CRect& cell)
{
    if (text.IsEmpty())
        return;
    if (InfoBox.GetSafeHwnd())
        InfoBox.DestroyWindow();
    InfoBox.Create(ES_MULTILINE | ES_READONLY | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    InfoBox.SetDefaultCharFormat(arial);
    int width = 0, height = 0;
    CString wrapped;
    if (CDC* dc = InfoBox.GetDC()) {
        CFont font;
        font.CreatePointFont(100, u"Arial", dc);
        CFont* old = dc->SelectObject(&font);
        wrapped = CTokenFeatureText::WrapPopupText(text, [dc](const CString& line) { return dc->GetTextExtent(line); },
                                                   width, height, 600);
        dc->SelectObject(old);
        InfoBox.ReleaseDC(dc);
    }
    CRect grid;
    m_grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    InfoBox.MoveWindow(std::max(0, grid.left + cell.right - 20 - width), grid.top + cell.bottom + 20, width + 12,
                       height + 10);
    InfoBox.SetTextEx(wrapped, 1200, ST_DEFAULT);
    InfoBox.ShowWindow(SW_SHOW);
    InfoBoxShown = TRUE;
}

CString CVerbFormsDlg::GetHistoryText(int row, int form) const
{
    if (form < 1 || form > CVerbFormArrays::MaxForms)
        return CString();
    return Forms.History(row, form - 1);
}

void CVerbFormsDlg::CreateHistoryPopup() { RecreatePopupBox(HistoryBox, *this); }

void CVerbFormsDlg::ShowFormHistory(const CString& history, int cellLeft, int cellBottom)
{
    if (history.IsEmpty())
        return;
    // The cell's edges as the grid gives them, the box a little below the
    // cell and never past the grid's width.
    CRect grid;
    m_grid.GetWindowRect(&grid);
    CreateHistoryPopup();
    ShowHistoryBox(HistoryBox,
                   CFormHistoryText::Build(history, CFormHistoryText::DocumentDescriber(*m_pDoc),
                                           CFormHistoryText::DocumentNamer(*m_pDoc)),
                   m_pDoc->GetTargetFontName(FALSE, CString()), cellLeft, cellBottom + 25, grid.Width(), 10);
    HistoryBoxShown = TRUE;
}

// ---- Export ---------------------------------------------------------------------------------

CString CVerbFormsDlg::FormatToday()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return CVerbFormsExport::FormatDate(now);
}

CString CVerbFormsDlg::MakeExportFileName() const
{
    return m_pDoc->CurrentProjectName() + u" Verb Forms  (" + FormatToday() + u")";
}

void CVerbFormsDlg::OnExportForms()
{
    HidePopups();
    std::vector<CString> names;
    CString list;
    for (int k = 0; k < FormCount(); ++k) {
        names.push_back(FormName(k));
        list += FormName(k) + u"|";
    }
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = 21;
    picker.Document = m_pDoc;
    picker.Selection = list;
    picker.BlankLineBetweenEntries = TRUE;
    if (picker.DoModal() != IDOK)
        return;
    CFileDialog files(FALSE, u"txt", MakeExportFileName(),
                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (files.DoModal() != IDOK)
        return;
    auto namer = [this](int position, char16_t letter, CString& feature, CString& value) {
        feature = m_pDoc->GetFeatureName(2, position, TRUE, CString());
        value = m_pDoc->GetFeatureValueNameByName(2, feature, letter, TRUE, CString());
    };
    CString text;
    for (int v = 0; v < VerbCount; ++v) {
        CVerbFormsExport::Verb verb;
        verb.stem = GetCellText(v, 0);
        verb.constituents = GetCellText(v, -1);
        verb.gloss = GetCellText(v, 1);
        verb.features = GetCellText(v, 2);
        for (int k = 0; k < FormCount(); ++k)
            verb.forms.push_back(GetCellText(v, k + kFixedColumns));
        text += CVerbFormsExport::FormatVerb(v, verb, names, picker.Selection, picker.BlankLineBetweenEntries, namer);
    }
    CWaitCursor wait;
    CVerbFormsExport::WriteExport(files.GetPathName(), text);
}

void RegisterVerbFormsTemplate()
{
    AfxRegisterMenu({.id = IDR_VF_STEM_MENU,
        .items = {rc::Popup(u"Stem",
            {
                rc::MenuItem(u"Generate all the Forms for this Stem", ID_VF_GENERATE_STEM_FORMS),
                rc::MenuItem(u"Copy all these Forms to this Stem's Comment", ID_VF_COPY_FORMS_TO_COMMENT),
            })}});
    AfxRegisterTemplate({.id = IDD_VERB_FORMS,
        .caption = u"Define and Generate Verb Forms",
        .cx = 729,
        .cy = 333,
        .fontName = u"MS Shell Dlg",
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        .controls = {
            rc::DefPushButton(u"OK", IDOK, 611, 312, 50, 14).Hidden(),
            rc::PushButton(u"Close", IDCANCEL, 678, 312, 44, 14),
            rc::Grid(IDC_VF_GRID, DatatblDesignFor(IDD_VERB_FORMS, IDC_VF_GRID), 7, 7, 717, 296),
            rc::PushButton(u"Add a Form", IDC_VF_ADD_FORM, 343, 312, 52, 14),
            rc::PushButton(u"Generate All Forms", IDC_VF_GENERATE_ALL, 414, 312, 79, 14),
            rc::PushButton(u"Grammar", IDC_VF_GRAMMAR, 7, 312, 50, 14),
            rc::PushButton(u"Export Forms to a File", IDC_VF_EXPORT, 503, 312, 52, 14),
        }});
}
