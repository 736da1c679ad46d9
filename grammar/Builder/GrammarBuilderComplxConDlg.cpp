/*
 * Fills a grid with one category's concepts and writes tick changes straight into the document's
 * mapping fields, so there is no separate save step. OnInitDialog prepares the controls and calls
 * FillConceptGrid, which runs again on a category change. A row keeps its concept's number in its
 * heading, and the event handlers turn that back into an index through RowConcept, since row
 * numbers and concept indexes differ. m_filling marks the page's own writes to the grid so that
 * they are not stored as the user's. m_pDoc has to be set before the page is initialised, because
 * the handlers use it unchecked.
 */
#include "grammar/Builder/GrammarBuilderComplxConDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "grammar/PageSheetWindow.h"
#include "openers/WindowOpeners.h"
#include "shared/FontRuns.h"
#include "shared/TextParts.h"

IMPLEMENT_DYNCREATE(CGrammarBuilderComplxConDlg, CPropertyPage)

BEGIN_MESSAGE_MAP(CGrammarBuilderComplxConDlg, CPropertyPage)
    ON_CBN_SELCHANGE(IDC_CC_CATEGORY, &CGrammarBuilderComplxConDlg::OnSelChangeCategory)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CGrammarBuilderComplxConDlg, CPropertyPage)
    ON_EVENT(CGrammarBuilderComplxConDlg, IDC_CC_GRID, 6, OnCellChangedGrid1716, VTS_I4 VTS_I4)
    ON_EVENT(CGrammarBuilderComplxConDlg, IDC_CC_GRID, 53, OnCellMouseDownGrid1716,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CGrammarBuilderComplxConDlg, IDC_CC_GRID, 50, OnCellClickGrid1716, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CGrammarBuilderComplxConDlg, IDC_CC_GRID, -606, OnMouseMoveGrid1716, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {

// A field of the source concept, read by concept index through GetSourceConceptField. The next two
// are fields of the mapping, read by visible index through GetMappingField, so the two kinds of
// number must not be mixed.
constexpr int kLevelField = 13;
constexpr int kStatusField = 1;      // "Expansion Rule Status", a digit per audience
constexpr int kBreakPointField = 2;  // "Expansion Rule BreakPoint", where the Grammar Spy stops
constexpr int kExpansionRuleKind = 2;

// A name's position here plus one is its category number: Verbs at position 1 is category 2.
// Reordering the list would make the page show and change the wrong category's concepts.
const char16_t* const kCategories[] = {u"Nouns", u"Verbs", u"Ajectives", u"Adverbs", u"Adpositions",
    u"Conjunctions", u"Pronouns", u"Particles"};

CString CellText(CDatatbl& grid, long row, long column)
{
    CString text;
    CDatatblValue(grid.GetCells().GetItem(row, column).GetValue()).ToString(text);
    return text;
}

}  // namespace

CGrammarBuilderComplxConDlg::CGrammarBuilderComplxConDlg() : CPropertyPage(IDD_COMPLEX_CONCEPT_PAGE) {}

CGrammarBuilderComplxConDlg::~CGrammarBuilderComplxConDlg() = default;

void CGrammarBuilderComplxConDlg::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CC_CATEGORY, m_CategoryList);
    DDX_CBIndex(pDX, IDC_CC_CATEGORY, m_nCategoryIndex);
    DDX_Control(pDX, IDC_CC_GRID, m_Grid);
}

BOOL CGrammarBuilderComplxConDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_Grid and m_CategoryList to their
    // windows. What follows talks to those controls, so it has to come after this.
    CPropertyPage::OnInitDialog();
    // Only the two tick columns change here; the other cells show the concepts.
    if (CDataGrid* grid = m_Grid.GetGrid())
        grid->SetEntryCells([](long, long) { return false; });
    if (!m_pDoc)
        return TRUE;
    const int textType = m_pDoc->CurrentSourceTextType;
    if (auto font = m_pDoc->CreateSourceOleFont(textType))
        m_Grid.GetColumns().GetItem(1).SetFont(font.get());
    m_Grid.SetBackColor(static_cast<long>(m_pDoc->GetColorProperty(1)));
    // The status and Grammar Spy cells are check boxes: a click turns them.
    for (int column : {kComplexConceptStatusColumn, kComplexConceptSpyColumn})
        m_Grid.GetColumns().GetItem(column).SetProp20(1);
    // A height of zero or less leaves the grid's own row height in place.
    const int rowHeight = m_pDoc->GetSourceTableRowHeight(textType);
    if (rowHeight > 0)
        m_Grid.GetRows().SetHeight(static_cast<float>(rowHeight));
    for (const char16_t* name : kCategories)
        m_CategoryList.AddString(name);
    // Index 1 is Verbs, which agrees with the m_nCategory of 2 set further down. Selecting from
    // code sends no CBN_SELCHANGE, so the grid is filled by a direct call and the two values must
    // be kept in step by hand.
    m_nCategoryIndex = 1;
    UpdateData(FALSE);

    // Created tiny and without WS_VISIBLE; OnMouseMoveGrid1716 gives it its place and size before
    // showing it.
    m_ExampleBox.Create(ES_MULTILINE | ES_READONLY | WS_CHILD, CRect(1, 1, 2, 2), this, 1);
    m_ExampleBox.ModifyStyle(0, WS_BORDER);
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial");
    m_ExampleBox.SetDefaultCharFormat(arial);
    // CreatePointFont counts in tenths of a point, so 100 is 10 points.
    m_exampleFont.CreatePointFont(100, u"Arial");
    // A Measure set before the page is initialised is kept. The lambda uses the page's own
    // members, so it must not outlive the page.
    if (!Measure)
        Measure = [this](const CString& text) {
            CSize size(0, 0);
            if (CDC* dc = m_ExampleBox.GetDC()) {
                CFont* previous = dc->SelectObject(&m_exampleFont);
                size = dc->GetTextExtent(text);
                // The earlier font goes back before the DC is released, so that m_exampleFont is
                // not left selected in it.
                dc->SelectObject(previous);
                m_ExampleBox.ReleaseDC(dc);
            }
            return size;
        };
    m_bExampleShown = FALSE;
    m_nCategory = 2;
    FillConceptGrid();
    if (m_pDoc->CurrentProjectName() != u"English")
        AfxMessageBox(u"Right now the Complex Concept Expansion Rules only work when the target language is English.  "
                      u"If you want to see these rules work, please switch to the English database.");
    else
        AfxMessageBox(u"Right now the only complex concepts that have expansion rules are BETRAY and FORGIVE.");
    return TRUE;
}

void CGrammarBuilderComplxConDlg::OnSelChangeCategory()
{
    UpdateData(TRUE);
    // The combo box counts from 0 and categories from 1: Adpositions at index 4 becomes category
    // 5.
    m_nCategory = m_nCategoryIndex + 1;
    FillConceptGrid();
}

// Audiences count from 1, so audience 2 reads the second character: "01" gives "1" for it. A
// string too short to have a digit for the audience counts as off, so "01" gives "0" for audience
// 3.
CString CGrammarBuilderComplxConDlg::StatusOf(int conceptIndex)
{
    const CString status = m_pDoc->GetMappingField(m_nCategory, m_pDoc->ToVisibleConceptIndex(m_nCategory, conceptIndex),
        kStatusField);
    const int audience = m_pDoc->CurrentAudience;
    return audience >= 1 && audience <= status.GetLength() && status[audience - 1] == u'1' ? u"1" : u"0";
}

void CGrammarBuilderComplxConDlg::FillConceptGrid()
{
    m_pDoc->ShowWaitCursor();
    // Set for the whole refill so that OnCellChangedGrid1716 ignores any change the grid reports
    // meanwhile and the values just read are not written back.
    m_filling = TRUE;
    m_Grid.GetRows().RemoveAll();
    // The remembered rectangle belongs to the old rows. Left in place, it would keep the example
    // of a new row at the same spot from showing.
    LastStemCell = {};
    const int count = m_pDoc->GetSourceConceptCount(m_nCategory);
    for (int i = 0; i < count; ++i) {
        // Skipped concepts get no row, which is why a row number can't be used as a concept index.
        if (m_pDoc->GetSourceConceptField(m_nCategory, i, kLevelField) != u"3")
            continue;
        // The mapping fields are addressed by visible index, while the source concept calls below
        // take the plain index i.
        const int row = m_pDoc->ToVisibleConceptIndex(m_nCategory, i);
        const CString breakPoint = m_pDoc->GetMappingField(m_nCategory, row, kBreakPointField);
        CDatatblValue values;
        values.CreateArray(5);
        values.SetElement(StatusOf(i), 0);
        values.SetElement(m_pDoc->SourceConceptNames[m_nCategory].GetAt(i), 1);
        values.SetElement(m_pDoc->GetConceptSenseLetter(m_nCategory, i), 2);
        values.SetElement(m_pDoc->GetSourceConceptField(m_nCategory, i, 1), 3);
        values.SetElement(LeadingNumber(breakPoint) != 0 ? u"1" : u"0", 4);
        const long added = m_Grid.GetRows().Add(-2, values);
        // The heading is the row's only link to its concept: index 6 is written as "7." and
        // RowConcept reads it back as 6. A change of this format has to be made in both places.
        m_Grid.GetRows().GetItem(added).SetHeading(Decimal(i + 1) + u".");
    }
    m_filling = FALSE;
    m_pDoc->ShowArrowCursor();
}

int CGrammarBuilderComplxConDlg::RowConcept(long row) const
{
    if (row < 0 || row >= m_Grid.GetRows().GetCount())
        return -1;
    return LeadingNumber(m_Grid.GetRows().GetItem(row).GetHeading()) - 1;
}

// Handles the two tick columns only. The cell already shows the new state when this runs, so it is
// read back from the grid and then stored.
void CGrammarBuilderComplxConDlg::OnCellChangedGrid1716(long row, long column)
{
    if (m_filling || (column != kComplexConceptStatusColumn && column != kComplexConceptSpyColumn))
        return;
    const int conceptIndex = RowConcept(row);
    if (conceptIndex < 0)
        return;
    const BOOL on = CellText(m_Grid, row, column) == u"1";
    const int mappingRow = m_pDoc->ToVisibleConceptIndex(m_nCategory, conceptIndex);
    // Stored where the page and the generator read them: the status as the
    // current audience's digit, the Grammar Spy as the rule's breakpoint.
    if (column == kComplexConceptSpyColumn) {
        m_pDoc->SetMappingField(m_nCategory, mappingRow, kBreakPointField, on ? u"1" : u"0");
        return;
    }
    CString status = m_pDoc->GetMappingField(m_nCategory, mappingRow, kStatusField);
    const int audience = m_pDoc->CurrentAudience;
    // Outside 1 to 5 there is no digit to set and nothing is stored. For audience 0 the SetAt
    // below would also get index -1.
    if (audience < 1 || audience > 5)
        return;
    // Pads with "0" up to the audience's place so that SetAt has a character to replace. Status
    // "1" with audience 3 grows to "100", and turning the rule on makes it "101"; the other
    // audiences' digits stay as they were.
    while (status.GetLength() < audience)
        status += u"0";
    status.SetAt(audience - 1, on ? u'1' : u'0');
    m_pDoc->SetMappingField(m_nCategory, mappingRow, kStatusField, status);
}

// A press of any button on a row opens its rule; the grid gives the left
// button's press as a click (event 50), which the status and Grammar Spy
// cells keep for turning.
void CGrammarBuilderComplxConDlg::OnCellMouseDownGrid1716(short, long row, long, long, long*)
{
    // A press outside the data rows gives -1 and opens nothing.
    const int conceptIndex = RowConcept(row);
    if (conceptIndex < 0)
        return;
    HideExample();
    OpenerInputs in;
    in.doc = m_pDoc;
    in.kind = kExpansionRuleKind;
    in.category = m_nCategory;
    in.group = -1;
    in.rule = conceptIndex;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, this);
    // The editor may have switched the rule: the cell shows what is stored.
    m_filling = TRUE;
    // RunModal has returned, so the editor is closed and the status can be read again. m_filling
    // is set around the write so that it is not handled as a click by the user.
    m_Grid.GetCells().GetItem(row, kComplexConceptStatusColumn).SetValue(StatusOf(conceptIndex));
    m_filling = FALSE;
}

void CGrammarBuilderComplxConDlg::OnCellClickGrid1716(short button, long row, long column, long part, long* cancel)
{
    if (column == kComplexConceptStatusColumn || column == kComplexConceptSpyColumn || column < 0)
        return;
    OnCellMouseDownGrid1716(button, row, column, part, cancel);
}

// Repaints the grid at once where the box covered it. LastStemCell is left alone, so the example
// stays away until the mouse has left that cell and come back.
void CGrammarBuilderComplxConDlg::HideExample()
{
    m_ExampleBox.ShowWindow(SW_HIDE);
    m_bExampleShown = FALSE;
    m_Grid.Invalidate();
    m_Grid.UpdateWindow();
}

void CGrammarBuilderComplxConDlg::OnMouseMoveGrid1716(short, short, long x, long y)
{
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Mouse moves arrive constantly; while the pointer stays inside the cell found last, there is
    // nothing to search or redraw.
    if (LastStemCell.Holds(fx, fy))
        return;
    if (m_bExampleShown)
        HideExample();
    const long rows = m_Grid.GetRows().GetCount();
    for (long row = std::max(0L, m_Grid.GetRows().GetProp19(2)); row < rows; ++row) {
        CellRect cell;
        if (!m_Grid.GetCells().GetItem(row, 1).GetRect(0, &cell.left, &cell.top, &cell.right, &cell.bottom))
            continue;
        // Holds answers false for an empty cell whatever its edges are, so the flag must be
        // cleared before the test.
        cell.empty = false;
        if (!cell.Holds(fx, fy))
            continue;
        // Remembered before the example is looked up, so a stem without an example is not looked
        // up again on every move inside it.
        LastStemCell = cell;
        const int conceptIndex = RowConcept(row);
        const CString example = m_pDoc->GetMappingExpansionRule(
            m_nCategory, m_pDoc->ToVisibleConceptIndex(m_nCategory, conceptIndex));
        if (example.IsEmpty())
            return;
        int width = 0, height = 0;
        const CString wrapped = WrapExampleText(example, width, height);
        // The box starts 20 pixels left of the stem unless it would pass 700. With the stem at 500
        // and a width of 300, 480 + 300 is too far, so it moves to 500 - 300 + 100 = 300. Results
        // under 10 are raised to 10 below.
        int left = static_cast<int>(cell.left) - 20;
        if (left + width > 700)
            left = static_cast<int>(cell.left) - width + 100;
        // Puts the box's lower edge 30 pixels below the cell: a cell bottom of 200 and a height of
        // 60 give a top of 170, and so an edge at 230.
        int top = static_cast<int>(cell.bottom) + 30 - height;
        left = std::max(left, 10);
        top = std::max(top, 10);
        m_ExampleBox.MoveWindow(left, top, width, height);
        m_ExampleBox.SetTextEx(wrapped, 1200, ST_DEFAULT);
        m_ExampleBox.ShowWindow(SW_SHOW);
        m_bExampleShown = TRUE;
        return;
    }
    // The mouse is on no stem. Forgetting the cell lets the same stem show its example again on
    // return.
    LastStemCell = {};
}

// Adds words to a line while the measured text stays under 700, and otherwise closes the line and
// starts the next one with the word that did not fit. A word is never split, so a very long one
// can make a line wider than the box.
CString CGrammarBuilderComplxConDlg::WrapExampleText(const CString& text, int& width, int& height)
{
    CString rest = text + u"  ";
    CString result, line;
    int widest = 0, lines = 0;
    CSize last(0, 0);
    auto measure = [&](const CString& s) {
        last = Measure ? Measure(s) : CSize(0, 0);
        return static_cast<int>(last.cx);
    };
    while (!rest.IsEmpty()) {
        const CString word = TakePart(rest, u" ");
        if (measure(line + word) < 700) {
            line += u" " + word;
        } else {
            result += line + u"  \r\n";
            line = u"  " + word;
            ++lines;
            widest = std::max(widest, measure(result));
        }
    }
    result += u"  " + line;
    ++lines;
    // This measurement also leaves the last line's height in last, which the next statement uses,
    // so the order matters. A text height of 16 over 3 lines gives (16 + 2) * 3 = 54.
    widest = std::max(widest, measure(line));
    height = (static_cast<int>(last.cy) + 2) * lines;
    width = std::min(widest, 660);
    return result;
}

namespace {

// The column order must match the five elements set in FillConceptGrid and the two tick column
// constants, 0 and 4. Those two have blank headings because labels in the template above the grid
// name them.
const DatatblDesign kConceptGridDesign{.rows = 0,
    .cols = 5,
    .headings = {u"", u"Stem", u"Sense", u"Gloss", u""},
    .widths = {24, 134, 40, 370, 24}};

}  // namespace

// Has to run before the page is first opened: it registers both the template that the constructor
// names by number and the opener entry, which makes a new sheet window at each call.
void RegisterComplexConceptPageWindow()
{
    AfxRegisterTemplate({.id = IDD_COMPLEX_CONCEPT_PAGE,
        .caption = u"Complex Concept Expansion Rules",
        .cx = 432,
        .cy = 250,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT,
        .controls = {
            rc::LText(u"If your language doesn't have a lexical equivalent for a Complex Concept, activate that "
                      u"Concept's Expansion Rule.",
                IDC_STATIC, 7, 7, 418, 10),
            rc::LText(u"Syntactic Category", IDC_STATIC, 7, 24, 70, 8),
            rc::ComboBox(IDC_CC_CATEGORY, 80, 22, 100, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
            rc::LText(u"Rule's Status", IDC_STATIC, 7, 42, 50, 8),
            rc::RText(u"Grammar Spy", IDC_STATIC, 362, 42, 63, 8),
            rc::Grid(IDC_CC_GRID, &kConceptGridDesign, 7, 52, 418, 170),
            rc::LText(u"Rest the cursor on a Stem to see an example.  Right click on a row to edit the Expansion "
                      u"Rule.",
                IDC_STATIC, 7, 228, 418, 10),
        }});
    CWindowOpeners::Register(OpenerWindow::ComplexConceptExpansion,
        [] {
            return std::unique_ptr<COpenedWindow>(
                std::make_unique<CPageSheetWindow<CGrammarBuilderComplxConDlg>>(u"Complex Concept Expansion Rules"));
        });
}
