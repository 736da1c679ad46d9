/*
 * Lets the user put together a rule's output in a grid and hands it back as one delimited string.
 * The caller sets Mode, Document and, for mode 1, RoleList before DoModal; OnInitDialog then makes
 * the fonts and calls FillGrid, which shapes the grid for the mode and lays out the window around
 * it. Clicks fill the cells, mostly through other dialogs, and the grid itself holds the answer
 * until OnOK joins the cells into Result. OnDrawCell paints some cells itself, so that an
 * adposition stored as an entry id appears as its stem.
 */
#include "ontology/ThetaGridSimpleOutputDlg.h"

#include <algorithm>
#include <cmath>

#include "docshared/NewWordDlg.h"
#include "docshared/SemanticDomainNamesDlg.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

using OntologyLook::NounPhrase;
// Used both to open the word picker and to index the target lexicon. The two have to name the same
// category, because the picker's result is a position in that category's list.
constexpr int Adposition = 5;

}  // namespace

// In the event map below, each VTS list has to match its handler's parameters in order and type,
// because the arguments are passed by that list; a handler's signature cannot be changed alone.
BEGIN_MESSAGE_MAP(CThetaGridAdjustmentSimpleOutputDlg, CDialog)
    ON_BN_CLICKED(IDC_FEATURE_SET, &CThetaGridAdjustmentSimpleOutputDlg::OnFeatureSet)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CThetaGridAdjustmentSimpleOutputDlg, CDialog)
    ON_EVENT(CThetaGridAdjustmentSimpleOutputDlg, IDC_GRID, 50, OnClickGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CThetaGridAdjustmentSimpleOutputDlg, IDC_GRID, 54, OnDrawCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CThetaGridAdjustmentSimpleOutputDlg::CThetaGridAdjustmentSimpleOutputDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CThetaGridAdjustmentSimpleOutputDlg::~CThetaGridAdjustmentSimpleOutputDlg() = default;

void CThetaGridAdjustmentSimpleOutputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, Grid);
}

BOOL CThetaGridAdjustmentSimpleOutputDlg::OnInitDialog()
{
    // Comes first because it runs DoDataExchange, which attaches Grid to its window; the code
    // below needs that window for its device context and for filling.
    CDialog::OnInitDialog();
    SetWindowText(Mode == 1 ? u"Simple Output - Event's Arguments" : u"Simple Output - Complement Clause");
    SubjectRaised = FALSE;
    TargetFontName = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    // The fonts outlive the window, so a second DoModal on the same object must not create them
    // again. CreatePointFont takes tenths of a point: 90 is 9 points, and a target size of 10 is
    // passed as 100.
    if (!TargetFont.GetSafeHandle()) {
        CDC* dc = Grid.GetDC();
        if (!ArialFont.CreatePointFont(90, u"Arial", dc))
            AfxMessageBox(u"Unable to create Arial font.");
        const int size = Document ? Document->GetTargetFontSize(FALSE, CString()) : 10;
        if (!TargetFont.CreatePointFont(size * 10, TargetFontName, dc))
            AfxMessageBox(u"Unable to create Target font.");
        if (dc)
            Grid.ReleaseDC(dc);
    }
    FillGrid();
    return TRUE;
}

void CThetaGridAdjustmentSimpleOutputDlg::FillGrid()
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document)
        return;
    const int r = Document->GetTargetTableRowHeight(CString());
    int width = 0, height = 0;
    grid->SetColumnCount(0);
    if (Mode == 1) {
        grid->SetRowCount(2);
        // "A,B," gives two items, A and B. An empty item in the middle is kept and gets a column
        // with a blank heading, so the columns stay in step with the list.
        const std::vector<CString> items = [&] {
            std::vector<CString> parts = SplitAt(RoleList, u",");
            // A trailing comma ends the last item; it adds none.
            if (!parts.empty() && parts.back().IsEmpty())
                parts.pop_back();
            return parts;
        }();
        const long n = static_cast<long>(items.size());
        // A single argument gets a second column, 3 wide. The loop below sets up only the first n
        // columns, but OnOK goes by the grid's own count and takes in this one too.
        grid->SetColumnCount(n == 1 ? 2 : n);
        if (n == 1)
            grid->SetColumnWidth(1, 3.0f);
        grid->SetColumnWidth(CDataGrid::HeadingColumn, 115.0f);
        grid->SetRowHeading(0, u"Grammatical Relation ");
        grid->SetRowHeading(1, u"Adposition ");
        const CString role = Document->GetFeatureName(NounPhrase, 2, FALSE, CString());
        const int w = Document->GetFeatureColumnWidth(NounPhrase, role, CString());
        for (long j = 0; j < n; ++j) {
            const CString& item = items[static_cast<std::size_t>(j)];
            grid->SetColumnProp(j, 20, 1);
            grid->SetColumnHeading(j,
                item.IsEmpty() ? CString()
                               : Document->GetFeatureValueNameByName(NounPhrase, role, item[0], FALSE, CString()));
            grid->SetColumnWidth(j, static_cast<float>(w));
            grid->SetColumnProp(j, 6, 135);
            grid->SetColumnProp(j, 21, 1);
            grid->SetColumnProp(j, 7, 100);
        }
        width = w * static_cast<int>(n) + 115;
        height = r + 41;
        grid->SetRowHeight(1, static_cast<float>(r));
    } else {
        grid->SetRowCount(1);
        grid->SetColumnCount(4);
        grid->SetColumnWidth(CDataGrid::HeadingColumn, 1.0f);
        grid->SetColumnsProp(7, 0);
        const char16_t* headings[] = {u"Complementizer ", u"Subject Raised to Object ",
            u"Subject Noun's Surface Realization ", u"Verb's Target Tense & Form "};
        const float widths[] = {150, 150, 200, 170};
        for (long c = 0; c < 4; ++c) {
            grid->SetColumnHeading(c, headings[c]);
            grid->SetColumnWidth(c, widths[c]);
            grid->SetColumnProp(c, 20, 1);
            if (c == 1) {
                grid->SetColumnProp(c, 6, 153);
                grid->SetColumnTicks(c, TRUE);
                grid->SetCellValue(0, c, u"0");
            } else {
                grid->SetColumnProp(c, 6, 135);
                grid->SetColumnProp(c, 21, 1);
                grid->SetColumnProp(c, 7, 100);
            }
        }
        // The columns' 670 with the row headings' pixel and the frame, so
        // that no scroll bar comes over the one row.
        width = 676;
        height = r + 20;
        grid->SetRowHeight(0, static_cast<float>(r));
    }
    // The grid holds its heading and rows whole within its frame, so that no
    // scroll bar comes over the last row; and OK and Cancel stand right of
    // Feature Set, and Feature Set below the grid, however few the arguments
    // and however high the rows.
    float columns = grid->GetColumnWidth(CDataGrid::HeadingColumn);
    // Measures what the grid really has, since the estimates above may fall short. In mode 2 the
    // columns come to 1 + 150 + 150 + 200 + 170 = 671, with the frame 673, so the 676 set above
    // stands.
    for (long c = 0; c < grid->GetColumnCount(); ++c)
        columns += grid->GetColumnWidth(c);
    float rows = grid->GetRowHeight(CDataGrid::HeadingRow);
    for (long j = 0; j < grid->GetRowCount(); ++j)
        rows += grid->GetRowHeight(j);
    constexpr int frame = 2;
    width = std::max(width, static_cast<int>(std::ceil(columns)) + frame);
    height = std::max(height, static_cast<int>(std::ceil(rows)) + frame);
    CWnd* featureSet = GetDlgItem(IDC_FEATURE_SET);
    CRect feature(12, 68, 87, 90);
    if (Mode == 1) {
        featureSet->GetWindowRect(&feature);
        ScreenToClient(&feature);
    }
    // Moves the button down only, never up: with a height of 50 in mode 2 the top goes from 68 to
    // 74, level with OK and Cancel.
    feature.OffsetRect(0, std::max(0, height + 24 - feature.top));
    featureSet->MoveWindow(feature.left, feature.top, feature.Width(), feature.Height());
    // OK starts at width - 118, so this minimum keeps it at least 6 pixels right of Feature Set.
    // At a width of 676, OK runs from 558 to 618 and Cancel from 628 to 688, which is also the
    // grid's right edge.
    width = std::max(width, static_cast<int>(feature.right) + 6 + 118);
    Grid.MoveWindow(12, 12, width, height);
    GetDlgItem(IDCANCEL)->MoveWindow(width - 48, height + 24, 60, 22);
    GetDlgItem(IDOK)->MoveWindow(width - 118, height + 24, 60, 22);
    int mw = 1024, mh = 768;
    Document->GetMonitorSize(mw, mh);
    MoveWindow(mw / 2 - (width + 28) / 2, mh / 2 - (height + 80) / 2, width + 38, height + 90);
}

// Returns an empty string on Cancel. The callers then leave the cell as it was, so a cell cannot
// be emptied through this picker.
CString CThetaGridAdjustmentSimpleOutputDlg::PickListValue(int mode)
{
    CSemanticDomainNamesDlg picker(this);
    picker.Mode = mode;
    picker.Document = Document;
    return picker.DoModal() == IDOK ? picker.Selection : CString();
}

void CThetaGridAdjustmentSimpleOutputDlg::OnClickGrid(short, long row, long column, long, long*)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document || row < 0 || column < 0)
        return;
    if (Mode == 1) {
        if (row == 0) {
            const CString name = PickListValue(14);
            if (!name.IsEmpty())
                grid->SetCellValue(row, column, name);
        } else if (row == 1) {
            OpenerInputs in;
            in.doc = Document;
            in.mode = 3;
            in.category = Adposition;
            OpenerResults out;
            if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
                return;
            const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(Adposition);
            // The picker's index counts from 1: 1 means EntryID[0], while 0 becomes -1 and fails
            // the range test below. The cell stores the entry's id, not its word.
            const int e = out.index - 1;
            if (lists && e >= 0 && e < lists->Count)
                grid->SetCellValue(row, column, lists->EntryID[e]);
        }
        return;
    }
    switch (column) {
    case 0: {
        CNewWordDlg prompt(this);
        prompt.Mode = 1;
        prompt.Document = Document;
        prompt.FontName = TargetFontName;
        // Unlike the pick lists, an OK with no text is accepted here and empties the cell.
        if (prompt.DoModal() == IDOK)
            grid->SetCellValue(row, column, prompt.Text);
        break;
    }
    case 1:
        // Turning raising on also fills the subject's realization in column 2, or empties it after
        // the message if no value is defined; turning it off leaves column 2 alone.
        SubjectRaised = !SubjectRaised;
        if (SubjectRaised) {
            const CString pro = Document->GetStringProperty(1);
            if (pro.IsEmpty()) {
                AfxMessageBox(u"Please define a value called 'PRO' for Noun Surface Realization.  Then specify it in "
                              u"the Setup dialog in the Grammar tab.");
                grid->SetCellValue(row, 2, CString());
            } else {
                grid->SetCellValue(row, 2, Document->GetFeatureValueName(1, Document->GetSurfaceRealizationPosition(), pro[0], FALSE, CString()));
            }
        }
        Grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        break;
    case 2:
    case 3: {
        const CString name = PickListValue(column == 2 ? 15 : 16);
        if (!name.IsEmpty())
            grid->SetCellValue(row, column, name);
        break;
    }
    default: break;
    }
}

// An id that is not in the lexicon, or a missing list, comes back unchanged, so the cell shows the
// bare id rather than nothing.
CString CThetaGridAdjustmentSimpleOutputDlg::AdpositionStem(const CString& id)
{
    const CTargetLexicon::Category* lists = Document ? Document->TargetLexicon.Get(Adposition) : nullptr;
    for (int i = 0; lists && i < lists->Count; ++i)
        if (lists->EntryID[i] == id)
            return CTargetLexicon::StemOf(lists->Roots[i]);
    return id;
}

void CThetaGridAdjustmentSimpleOutputDlg::OnDrawCell(short part, long row, long column, long* handled)
{
    if (row < 0 || column < 0 || !Document)
        return;
    // Only the adposition row in mode 1, and every column but the raising one in mode 2, are
    // painted here. For the rest, handled is left untouched and the drawing stays with the grid.
    if (Mode == 1 ? row != 1 : column == 1)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (!Grid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = Grid.GetDC();
    if (!dc)
        return;
    CRect rect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    const bool target = Mode == 1 || column == 0;
    dc->FillSolidRect(&rect, target ? Document->GetTargetTableBackgroundColor(CString()) : RGB(255, 255, 255));
    CString text = Grid.GetGrid()->GetCellValue(row, column);
    if (Mode == 1 && !text.IsEmpty())
        text = AdpositionStem(text);
    if (!text.IsEmpty()) {
        CFont* font = target ? &TargetFont : &ArialFont;
        // If the font could not be created, the text is drawn in whatever font the context already
        // has. The earlier font is put back before the context is released.
        CFont* before = font->GetSafeHandle() ? dc->SelectObject(font) : nullptr;
        dc->SetBkMode(TRANSPARENT);
        CRect inner(rect.left + 3, rect.top + 3, rect.right, rect.bottom);
        dc->DrawText(text, &inner, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        if (before)
            dc->SelectObject(before);
    }
    Grid.ReleaseDC(dc);
    *handled = 1;
}

// Mode 1 gives a pair for each column, as in "a,7;b,9;"; mode 2 gives four fields, as in
// "x;0;;y;", where empty ones keep their separator because position tells them apart. Cancel does
// not come through here and leaves Result as it was, so the caller has to test for IDOK.
void CThetaGridAdjustmentSimpleOutputDlg::OnOK()
{
    CDataGrid* grid = Grid.GetGrid();
    Result.Empty();
    if (grid && Mode == 1) {
        for (long c = 0; c < grid->GetColumnCount(); ++c)
            Result += grid->GetCellValue(0, c) + u"," + grid->GetCellValue(1, c) + u";";
    } else if (grid) {
        for (long c = 0; c < 4; ++c)
            Result += grid->GetCellValue(0, c) + u";";
    }
    CDialog::OnOK();
}

// Nothing is taken from the results, and names already placed in the grid stay as they are.
void CThetaGridAdjustmentSimpleOutputDlg::OnFeatureSet()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this);
}
