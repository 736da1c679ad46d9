/*
 * Shows the source concepts or the target stems of one syntactic category in a three-column grid.
 * ShowingSourceRoots and Category say which list is on view; FillRootsGrid counts its entries and
 * either writes the rows at once or leaves a long list to the scroll events, which fill single
 * rows through FillRootRow. Both paths take their cells from RowValues, which splits the text that
 * GetRootText joins. Edited features go to the source database first and then to the document's
 * list. Resting the pointer on a source root builds a popup from that root's database fields.
 */
#include "views/LexicalLists/DiagnosticsView.h"

#include <algorithm>

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "ontology/DisplayOntologyDlg.h"
#include "openers/WindowOpeners.h"
#include "platform/grid/DataGridQt.h"
#include "shared/ScrolledGridRows.h"
#include "shared/TaggedTipText.h"
#include "shared/TextParts.h"
#include "views/SourceAndTarget/MappingsDlg.h"

#include <QPoint>
#include <QWidget>

namespace {

const GridFont Arial9{u"Arial", 9.0f};
// Joins a row's name and its second value in one string. RowValues cuts at the first occurrence,
// so a name must not contain this mark.
const CString Separator = u"^*^";
const CString LineEnd = u"\r\n";

}  // namespace

IMPLEMENT_DYNCREATE(CDiagnosticsView, CFormView)

BEGIN_MESSAGE_MAP(CDiagnosticsView, CFormView)
    ON_BN_CLICKED(IDC_SOURCE_ROOTS, &CDiagnosticsView::OnSourceRoots)
    ON_BN_CLICKED(IDC_TARGET_ROOTS, &CDiagnosticsView::OnTargetRoots)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CDiagnosticsView::OnSelChangeCategory)
    ON_BN_CLICKED(IDC_SORT_SOURCE_WORDS, &CDiagnosticsView::OnSortSourceWords)
    ON_BN_CLICKED(IDC_EDIT_DEEP_FEATURES, &CDiagnosticsView::OnEditDeepFeatures)
    ON_WM_MOUSEMOVE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_HELPHITTEST, &CDiagnosticsView::OnHelpHitTest)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CDiagnosticsView, CFormView)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 6, OnCellChangedGrid1091, VTS_I4 VTS_I4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 51, OnCellDblClickGrid1091, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, -606, OnMouseMoveGrid1091, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 41, OnScrollButton41Grid1091, VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 42, OnScrollButton42Grid1091, VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 43, OnScrollButton43Grid1091, VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 44, OnScrollButton44Grid1091, VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 45, OnScrollButton45Grid1091, VTS_PI4)
    ON_EVENT(CDiagnosticsView, IDC_GRID, 46, OnScrollButton46Grid1091, VTS_PI4)
END_EVENTSINK_MAP()

CDiagnosticsView::CDiagnosticsView() : CFormView(IDD) {}

CDiagnosticsView::~CDiagnosticsView() = default;

// CategoryIndex counts from 0 as the combo box does, while Category counts from 1. Contents is the
// position of the chosen radio button in its group: 0 for source roots, 1 for target roots.
void CDiagnosticsView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CATEGORY, CategoryBox);
    DDX_Control(pDX, IDC_GRID, Grid);
    DDX_CBIndex(pDX, IDC_CATEGORY, CategoryIndex);
    DDX_Radio(pDX, IDC_SOURCE_ROOTS, Contents);
}

void CDiagnosticsView::OnInitialUpdate()
{
    // The base call runs the data exchange that attaches Grid and CategoryBox to their windows, so
    // neither can be used before it.
    CFormView::OnInitialUpdate();
    // The cast gives null when the document is not a CQM1Doc; the text type is then 0 and the grid
    // gets no rows.
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    SourceTextType = Document ? Document->CurrentSourceTextType : 0;
    CDataGrid* grid = Grid.GetGrid();
    if (grid && Document) {
        // OnSourceRoots makes the same settings for column 0 and the row heights again, because
        // OnTargetRoots replaces them. A change here belongs there as well.
        if (auto font = Document->CreateSourceOleFont(SourceTextType))
            grid->SetColumnFont(0, font->Font());
        grid->SetColumnProp(0, 21, SourceTextType <= 0 ? 2 : 0);
        grid->SetColumnFont(1, Arial9);
        grid->SetAllRowHeights(static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType)));
    }
    CategoryBox.ResetContent();
    // The order of the names is the category numbering: item 0, Nouns, is category 1 and item 7,
    // Particles, is category 8.
    for (const char16_t* name : {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions",
             u"Pronouns", u"Particles"})
        CategoryBox.AddString(name);
    CategoryIndex = 0;
    Category = 1;
    Contents = 0;
    // Has to follow the AddString calls: index 0 cannot be selected in an empty combo box.
    UpdateData(FALSE);
    CRect client;
    GetClientRect(&client);
    FitGridToView(client.Width(), client.Height());
    FillRootsGrid();
    GetDlgItem(IDC_SORT_SOURCE_WORDS)->EnableWindow(TRUE);
    // The frame is part of the window as it is made: the popup needs its edge.
    HoverText.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    // The popup was created without WS_VISIBLE, so it stays hidden while its face and pale
    // background are set; ShowHoverText brings it up.
    CHARFORMAT2 plain = TaggedTipText::FaceFormat(u"Arial", FALSE);
    HoverText.SetDefaultCharFormat(plain);
    HoverText.SetBackgroundColor(FALSE, RGB(254, 254, 224));
}

// The view's help context is its form's: the framework's resource base plus the form id.
LRESULT CDiagnosticsView::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + IDD; }

// Returns the name, the Separator and then the features of a source concept or the EntryID of a
// target stem. A row past the end of the list, a missing category or no document gives an empty
// string, which RowValues turns into blank cells. The row must not be negative; FillRootRow checks
// that before it asks.
CString CDiagnosticsView::GetRootText(int row)
{
    if (!Document)
        return CString();
    if (ShowingSourceRoots)
        return row < Document->GetSourceConceptCount(Category)
            ? Document->SourceConceptNames[Category][row] + Separator + Document->SourceConceptFeatures[Category][row]
            : CString();
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(Category);
    return lists && row < lists->Count ? ShownStemAndForms(lists->Roots[row]) + Separator + lists->EntryID[row]
                                       : CString();
}

// For example, "go|&went||" becomes "go|went": the stem is kept as it is, the typed form loses its
// mark, and the two empty forms at the end are dropped.
CString CDiagnosticsView::ShownStemAndForms(const CString& stored)
{
    // The stem, then "|" and each lexical form the entry has: a typed form
    // loses its "&" mark, a generated one its bracketed parts, and forms
    // not made are left out.
    CString shown;
    int start = 0;
    // The test is <= so that the text after a final bar still counts as a part. Taking the last
    // part moves start past the length, which ends the loop.
    for (int n = 0; start <= stored.GetLength(); ++n) {
        int end = stored.Find(u'|', start);
        if (end < 0)
            end = stored.GetLength();
        CString part = stored.Mid(start, end - start);
        start = end + 1;
        if (n == 0) {
            shown = part;
            continue;
        }
        part = part.Left(1) == u"&" ? part.Mid(1) : CUtilities::RemoveBracketedParts(part);
        part.Trim();
        // A dropped form leaves no empty place behind, so the position of a form in the shown text
        // does not tell which form it is.
        if (!part.IsEmpty())
            shown += u"|" + part;
    }
    return shown;
}

// Builds the three cells of a row: the stem as drawn, the stem as stored, and the features or
// EntryID. With onDemand, for rows written while scrolling, stem and value are cut to 250
// characters without a mark; otherwise a cut stem gets "..." and the value stays whole. A stem of
// 300 characters thus comes out as 250 or 253.
std::vector<CString> CDiagnosticsView::RowValues(int row, bool onDemand)
{
    const CString text = GetRootText(row);
    const int at = text.Find(Separator);
    CString stem = at < 0 ? text : text.Left(at);
    CString value = at < 0 ? CString() : text.Mid(at + Separator.GetLength());
    if (stem.GetLength() > 250)
        stem = stem.Left(250) + (onDemand ? CString() : CString(u"..."));
    if (onDemand)
        value = value.Left(250);
    // The reversal comes after the cut, so a long word loses its end and not its beginning. Only
    // the first column gets the reversed text.
    const CString shown = ShowingSourceRoots && SourceTextType == 0 ? CQM1Doc::ReversedForDrawing(stem) : stem;
    return {shown, stem, value};
}

// Rebuilds the grid for the current list and category. With 19 entries each row is written here;
// with 20 the grid is given only the count and the rows are written as scroll events ask for them.
// EntryCount is set before either path because the edit, hover and scroll handlers use it as their
// upper bound.
void CDiagnosticsView::FillRootsGrid()
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document)
        return;
    grid->RemoveAllRows();
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(Category);
    EntryCount = ShowingSourceRoots ? Document->GetSourceConceptCount(Category) : (lists ? lists->Count : 0);
    if (EntryCount >= PagedThreshold) {
        grid->ScrollRows(EntryCount);
    } else {
        grid->SetRowCount(EntryCount);
        for (int i = 0; i < EntryCount; ++i)
            grid->SetRowValues(i, RowValues(i, false));
    }
    // Brings the combo box in line with Category. The same call writes Contents to the radio
    // buttons, so callers that switch lists set Contents first.
    CategoryIndex = Category - 1;
    UpdateData(FALSE);
}

// Rows outside 0 to EntryCount - 1 are ignored, so the scroll handlers can pass on whatever
// ScrolledGridRow returns.
void CDiagnosticsView::FillRootRow(int row)
{
    CDataGrid* grid = Grid.GetGrid();
    if (grid && row >= 0 && row < EntryCount)
        grid->SetRowValues(row, RowValues(row, true));
}

// ShowingSourceRoots and Contents change before FillRootsGrid runs, since it reads the first to
// choose the list and writes the second to the radio buttons.
void CDiagnosticsView::OnSourceRoots()
{
    CDataGrid* grid = Grid.GetGrid();
    ShowingSourceRoots = TRUE;
    Contents = 0;
    if (grid && Document) {
        grid->SetColumnProp(0, 21, SourceTextType <= 0 ? 2 : 0);
        if (auto font = Document->CreateSourceOleFont(SourceTextType))
            grid->SetColumnFont(0, font->Font());
        grid->SetAllRowHeights(static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType)));
        grid->SetColumnProp(2, 13, 1);
        grid->SetColumnHeading(2, u"Features");
    }
    // The popup describes a row of the list on view until now, so it goes before the rows are
    // replaced.
    HideHoverText();
    FillRootsGrid();
    GetDlgItem(IDC_SORT_SOURCE_WORDS)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_EDIT_DEEP_FEATURES)->ShowWindow(SW_SHOW);
}

// Counterpart of OnSourceRoots: a column setting changed here has to be set there too, or the look
// of the target list would remain after switching back. When no target font can be made, the font
// and row heights stay as they were.
void CDiagnosticsView::OnTargetRoots()
{
    CDataGrid* grid = Grid.GetGrid();
    ShowingSourceRoots = FALSE;
    Contents = 1;
    if (grid && Document) {
        grid->SetColumnProp(0, 21, 0);
        if (auto font = Document->CreateTargetOleFont()) {
            grid->SetColumnFont(0, font->Font());
            // The rows are the source rows' height, and taller where the
            // target face needs it to show its stems whole.
            grid->SetAllRowHeights(std::max(static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType)),
                CDataGrid::RowHeightShowing(font->Font())));
        }
        grid->SetColumnProp(2, 13, 2);
        grid->SetColumnHeading(2, u"EntryID");
    }
    HideHoverText();
    FillRootsGrid();
    // Both buttons are offered only with the source roots; OnSourceRoots shows them again.
    GetDlgItem(IDC_SORT_SOURCE_WORDS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_EDIT_DEEP_FEATURES)->ShowWindow(SW_HIDE);
}

void CDiagnosticsView::OnSelChangeCategory()
{
    // The box has to be read before Category is worked out from it: choosing Adjectives gives
    // index 2 and so category 3.
    UpdateData(TRUE);
    Category = CategoryIndex + 1;
    FillRootsGrid();
}

// Stores an edited features cell. The text is written to the database and then read back by field
// number; only if the two agree does the list in memory change. Otherwise the cell returns to the
// old text, which memory still holds.
void CDiagnosticsView::OnCellChangedGrid1091(long row, long column)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document || !ShowingSourceRoots || column <= 1 || row < 0 || row >= EntryCount)
        return;
    const CString value = grid->GetCellValue(row, column);
    Document->SetSourceEntryField(Category, static_cast<int>(row), u"Categories", value);
    // The list in memory follows only what the source database kept.
    if (Document->GetSourceConceptField(Category, static_cast<int>(row), 10) != value) {
        AfxMessageBox(u"The features of " + Document->SourceConceptNames[Category][row] + u" could not be stored.");
        grid->SetCellValue(row, column, Document->SourceConceptFeatures[Category][row]);
        return;
    }
    Document->SourceConceptFeatures[Category].SetAt(static_cast<int>(row), value);
}

void CDiagnosticsView::OnBeforeEditGrid(long, long column, long* cancel)
{
    // Only a source root's features are stored: no other cell takes typing.
    if (cancel && (!ShowingSourceRoots || column <= 1))
        *cancel = 1;
}

// A size message can arrive while the view is being created, before the grid exists; FitGridToView
// returns early in that case.
void CDiagnosticsView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    FitGridToView(cx, cy);
}

// With the grid at left 10 and top 60 in a view of 800 by 600, the margin is 10 and the grid
// becomes 780 wide and 530 high.
void CDiagnosticsView::FitGridToView(int cx, int cy)
{
    CWnd* grid = GetDlgItem(IDC_GRID);
    if (!grid || !grid->GetSafeHwnd() || cx <= 0 || cy <= 0)
        return;
    CRect place;
    grid->GetWindowRect(&place);
    ScreenToClient(&place);
    // The grid keeps its place under the controls and takes the rest of the
    // view, with the same margin on the right and at the bottom as on the left.
    const int margin = std::max(0, static_cast<int>(place.left));
    // The lower limits of 100 and 60 keep a very small view from giving the grid a zero or
    // negative size.
    const int width = std::max(100, cx - static_cast<int>(place.left) - margin);
    const int height = std::max(60, cy - static_cast<int>(place.top) - margin);
    if (width != place.Width() || height != place.Height())
        grid->MoveWindow(place.left, place.top, width, height);
}

void CDiagnosticsView::OnCellDblClickGrid1091(short, long row, long column, long, long* cancel)
{
    // Only the first column reacts to a double-click, and only in the list of source roots.
    if (!ShowingSourceRoots || column > 0 || row < 0 || row >= EntryCount || !Document)
        return;
    // The root is copied, not edited in place.
    if (cancel)
        *cancel = 1;
    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = CSelectSyntacticCategoryDlg::WordCategoryMode;
    picker.Document = Document;
    // A result counts only from 1 to SourceCategoryCount; a cancelled picker or any other number
    // ends the handler with nothing copied.
    if (picker.DoModal() != IDOK || picker.Result < 1 || picker.Result > CQM1Doc::SourceCategoryCount)
        return;
    const int k = picker.Result;
    if (k == Category &&
        AfxMessageBox(u"You selected the current syntactic category.  Do you want another sense of this word added "
                      u"to the lexicon?",
            MB_YESNO) != IDYES)
        return;
    Document->ShowWaitCursor();
    // A copy into another category does not belong to the list on view, so only an import into the
    // shown category refills the grid.
    if (Document->ImportSourceLexiconGlosses(Category, static_cast<int>(row), k) && k == Category)
        FillRootsGrid();
    Document->ShowArrowCursor();
}

void CDiagnosticsView::OnSortSourceWords()
{
    OpenerInputs in;
    in.doc = Document;
    in.mode = 2;
    OpenerResults out;
    // A negative result leaves the alphabet and the grid as they are. Otherwise the alphabet is
    // loaded again before the rows are rebuilt.
    if (CWindowOpeners::RunModal(OpenerWindow::Sorting, in, out, this) < 0)
        return;
    if (Document)
        Document->LoadAlphabet(TRUE);
    FillRootsGrid();
}

void CDiagnosticsView::OnEditDeepFeatures()
{
    OpenerInputs in;
    in.doc = Document;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::FeatureSet, in, out, this);
}

// Child windows receive their own mouse messages, so this one means that the pointer is on the
// form itself and no longer over a root.
void CDiagnosticsView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (HoverTextShown)
        HideHoverText();
    CFormView::OnMouseMove(nFlags, point);
}

// ---- Paged lists ---------------------------------------------------------------

void CDiagnosticsView::OnScrollButton41Grid1091(long* cancel)
{
    // ScrolledGridRow gets the event's number and the entry count and answers with the row to
    // write. The six handlers differ only in that number, which has to match the event's entry in
    // the sink map.
    FillRootRow(static_cast<int>(ScrolledGridRow(*Grid.GetGrid(), 41, EntryCount, cancel)));
}

void CDiagnosticsView::OnScrollButton42Grid1091(long* cancel)
{
    FillRootRow(static_cast<int>(ScrolledGridRow(*Grid.GetGrid(), 42, EntryCount, cancel)));
}

void CDiagnosticsView::OnScrollButton43Grid1091(long* cancel)
{
    FillRootRow(static_cast<int>(ScrolledGridRow(*Grid.GetGrid(), 43, EntryCount, cancel)));
}

void CDiagnosticsView::OnScrollButton44Grid1091(long* cancel)
{
    FillRootRow(static_cast<int>(ScrolledGridRow(*Grid.GetGrid(), 44, EntryCount, cancel)));
}

void CDiagnosticsView::OnScrollButton45Grid1091(long* cancel)
{
    FillRootRow(static_cast<int>(ScrolledGridRow(*Grid.GetGrid(), 45, EntryCount, cancel)));
}

void CDiagnosticsView::OnScrollButton46Grid1091(long* cancel)
{
    FillRootRow(static_cast<int>(ScrolledGridRow(*Grid.GetGrid(), 46, EntryCount, cancel)));
}


// ---- The popup -----------------------------------------------------------------

CString CDiagnosticsView::DescribeRoot(int row)
{
    if (!Document || row < 0 || row >= EntryCount)
        return CString();
    auto F = [&](int k) { return Document->GetSourceConceptField(Category, row, k); };
    const int T = SourceTextType;
    // Text type 0 heads the first two sections with "BDB", types 1 and 2 with "LN", and from 3 on
    // they carry no lexicon name.
    const CString lexicon = T == 0 ? u"BDB " : T < 3 ? u"LN " : u"";
    CString text;
    // The <GKB> and <> tags stay in the text; ShowHoverText leaves them out when it measures and
    // has them rendered as changes of face.
    auto section = [&](const CString& body) { text += CDisplayOntologyDlg::WrapDescription(body) + LineEnd; };
    section(u" <GKB> " + lexicon + u"Gloss: <>" + F(1));
    section(u" <GKB> " + lexicon + u"Definition: <>" + F(2));
    section(u" <GKB> Occurrences: <>" + F(5));
    const CString note = CDisplayOntologyDlg::WrapDescription(CMappingsDlg::ConceptNoteText(F(3)));
    if (!note.IsEmpty())
        text += note + LineEnd;
    // This last section adds no line end. Without it the text closes with the line end of the
    // section before, which ShowHoverText takes off.
    if (T < 3)
        text += CDisplayOntologyDlg::WrapDescription(u" <GKB> Tag: <>" + F(4));
    return text;
}

void CDiagnosticsView::HideHoverText()
{
    // The handle tests let this run before the popup or the grid has a window.
    if (HoverText.GetSafeHwnd())
        HoverText.ShowWindow(SW_HIDE);
    HoverTextShown = FALSE;
    // The popup lies over the grid, so the cells it covered are painted again at once.
    if (Grid.GetSafeHwnd())
        Grid.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Sizes the popup to its text before rendering it. The width is the widest line plus 16 and the
// height is one line height plus 1 for each line, plus 6: five lines of 16 pixels need 17 * 5 + 6
// = 91.
void CDiagnosticsView::ShowHoverText(const CString& text, int, float, float cellBottom)
{
    if (!HoverText.GetSafeHwnd() || !Document)
        return;
    // One closing line end is removed so that it does not add an empty line to the height.
    const std::vector<CString> lines = SplitAt(text.Right(2) == LineEnd ? text.Left(text.GetLength() - 2) : text,
        LineEnd);
    int widest = 0, height = 0;
    {
        CClientDC dc(&HoverText);
        CFont plain;
        plain.CreatePointFont(100, u"Arial", &dc);
        CFont* before = dc.SelectObject(&plain);
        for (CString line : lines) {
            // Tags are not drawn, so counting them would make the popup too wide.
            for (const char16_t* tag : {u"<GKO>", u"<GKB>", u"<>"})
                line.Replace(tag, u"");
            const CSize size = dc.GetTextExtent(line);
            widest = std::max(widest, static_cast<int>(size.cx));
            height = std::max(height, static_cast<int>(size.cy));
        }
        // The font leaves scope before the device context does, and a font must not be deleted
        // while it is selected, so the earlier one goes back first.
        dc.SelectObject(before);
    }
    CRect grid;
    Grid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    HoverText.MoveWindow(grid.left + 30, grid.top + static_cast<int>(cellBottom) - 60, widest + 16,
        (height + 1) * static_cast<int>(lines.size()) + 6, TRUE);
    const CString sourceFont = Document->GetSourceFontName(SourceTextType);
    // The letter after "<GK" chooses the face: O takes the source font, and any other letter, such
    // as the B that DescribeRoot writes, takes Arial.
    TaggedTipText::Render(HoverText, text, TaggedTipText::RunTags{{u"<GK"}, TRUE}, [&](TCHAR letter) {
        return letter == u'O' ? TaggedTipText::SizedFormat(sourceFont, 200) : TaggedTipText::FaceFormat(u"Arial", TRUE);
    });
    HoverTextShown = TRUE;
    HoverText.ShowWindow(SW_SHOW);
}

void CDiagnosticsView::OnMouseMoveGrid1091(short, short, long x, long y)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !ShowingSourceRoots)
        return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // While the pointer stays inside the recorded cell nothing is done, which keeps the popup from
    // being built again at every small move.
    if (fx > m_cellLeft && fx < m_cellRight && fy > m_cellTop && fy < m_cellBottom)
        return;
    if (HoverTextShown)
        HideHoverText();
    const long first = grid->GetFirstVisibleRow(2);
    // At most 35 rows from the first visible one are tried, which bounds the work of a mouse move
    // in a long list.
    for (long i = first; i < first + 35 && i < EntryCount; ++i) {
        float l = 0, t = 0, r = 0, b = 0;
        if (!grid->GetCellRect(i, 0, 2, &l, &t, &r, &b))
            continue;
        m_cellLeft = l, m_cellTop = t, m_cellRight = r, m_cellBottom = b;
        if (fx > l && fx < r && fy > t && fy < b) {
            if (!HoverTextShown) {
                const CString description = DescribeRoot(static_cast<int>(i));
                if (!description.IsEmpty())
                    ShowHoverText(description, 0, l, b);
            }
            return;
        }
    }
}
