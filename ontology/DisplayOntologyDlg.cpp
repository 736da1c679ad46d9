/*
 * Shows the source concepts of one category in a grid, with sense letters, mappings, glosses and a
 * colour for the semantic level, and jumps to a chosen first letter. Choosing a category sets
 * Category, and FillGrid then sets EntryCount and the level cache that the other handlers rely on.
 * Up to PagedThreshold entries are written at once; above that the grid is told the row count and
 * the scroll handlers write rows through FillGridRow as they come into view. Both ways build their
 * cells with RowValues.
 */
#include "ontology/DisplayOntologyDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "shared/TextParts.h"
#include "ontology/OntologyDialogLook.h"

namespace {

const GridFont Arial10{u"Arial", 10.0f};
using OntologyLook::Arial9;
// The order is that of the list's indexes: 0 to 5 stand for categories 1 to 6, and the last, 6,
// stands for category 8.
const char16_t* const CategoryNames[] = {u"Objects", u"Events", u"Object Attributes", u"Event Attributes",
    u"Relations", u"Conjunctions", u"Particles"};

}  // namespace

BEGIN_MESSAGE_MAP(CDisplayOntologyDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CDisplayOntologyDlg::OnSelChangeCategory)
    ON_CBN_SELCHANGE(IDC_LETTER, &CDisplayOntologyDlg::OnSelChangeLetter)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CDisplayOntologyDlg, CDialog)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, -606, OnMouseMoveGrid1000, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, 41, OnScrollTop, VTS_PI4)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, 42, OnScrollUp, VTS_PI4)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, 43, OnScrollDown, VTS_PI4)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, 44, OnScrollThumb, VTS_PI4)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, 45, OnScrollRefresh, VTS_PI4)
    ON_EVENT(CDisplayOntologyDlg, IDC_GRID, 46, OnScrollEnd, VTS_PI4)
END_EVENTSINK_MAP()

CDisplayOntologyDlg::CDisplayOntologyDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CDisplayOntologyDlg::~CDisplayOntologyDlg() = default;

CDataGrid* CDisplayOntologyDlg::G() const
{
    return Grid.GetGrid();
}

void CDisplayOntologyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, Grid);
    DDX_Control(pDX, IDC_CATEGORY, CategoryBox);
    DDX_CBIndex(pDX, IDC_CATEGORY, CategoryIndex);
    DDX_Control(pDX, IDC_LETTER, LetterBox);
    DDX_CBIndex(pDX, IDC_LETTER, LetterIndex);
}

// The level cache, the colours and Category must be in place before FillGrid, which uses all
// three. The category names are added before UpdateData, since an index cannot be selected in an
// empty list.
BOOL CDisplayOntologyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (Document)
        SemanticLevels.assign(static_cast<std::size_t>(std::max(Document->SourceLexiconCapacity[1], 0)), CString());
    CategoryBox.ResetContent();
    for (const char16_t* name : CategoryNames)
        CategoryBox.AddString(name);
    CategoryIndex = 1;
    UpdateData(FALSE);
    Category = 2;
    for (int k = 0; k < 6; ++k)
        LevelColors[k] = Document ? Document->GetColorProperty(k) : RGB(255, 255, 255);
    // The frame is part of the window as it is made: the popup needs its edge.
    HoverText.Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
    CHARFORMAT2 plain;
    plain.dwMask = CFM_FACE | CFM_BOLD;
    // With CFM_BOLD in the mask, zero effects switch bold off.
    plain.dwEffects = 0;
    HoverText.SetDefaultCharFormat(plain);
    SetUpGrid();
    FillGrid();
    FillLetterBox();
    return TRUE;
}

// A missing document, a category outside 1 to 8, a row out of range or an unlisted field gives an
// empty string, so callers need no checks of their own. For source text type 0 the stem comes back
// reversed, except one starting with a hyphen, which keeps the hyphen in front where callers test
// for it.
CString CDisplayOntologyDlg::GetConceptCell(int category, int row, int field)
{
    if (!Document || category < 1 || category > 8 || row < 0 || row >= Document->GetSourceConceptCount(category))
        return CString();
    switch (field) {
    case 0: {
        const CString stem = Document->SourceConceptNames[category][row];
        return SourceTextType == 0 && stem.Left(1) != u"-" ? CQM1Doc::ReverseTextKeepingMarks(stem) : stem;
    }
    case 1: return Document->SourceConceptGlosses[category][row];
    case 3: return Document->SourceConceptMappings[category][row];
    case 4: return Document->SourceConceptFeatures[category][row];
    default: return CString();
    }
}

// Counts the rows directly above that have the same stem: the third of three equal stems gets C.
// This depends on equal stems standing next to each other, as the count stops at the first
// different one.
CString CDisplayOntologyDlg::GetSenseLetter(int row)
{
    const CString stem = GetConceptCell(Category, row, 0);
    TCHAR letter = u'A';
    for (int r = row - 1; r >= 0 && GetConceptCell(Category, r, 0) == stem; --r)
        ++letter;
    return CString(letter);
}

// The result is an index into the six LevelColors. User concepts and empty levels give 5, 0 to 4
// stay as they are, and other numbers become 4, so a level of 7 is coloured as 4.
int CDisplayOntologyDlg::LevelOf(int row, const CString& levelText)
{
    if ((Document && Document->IsUserSourceConcept(Category, row)) || levelText.IsEmpty())
        return 5;
    const int level = LeadingNumber(levelText);
    return level < 0 || level > 4 ? 4 : level;
}

void CDisplayOntologyDlg::SetUpGrid()
{
    CDataGrid* grid = G();
    if (!grid || !Document)
        return;
    if (auto font = Document->CreateSourceOleFont(SourceTextType))
        grid->SetColumnFont(0, font->Font());
    // Colour 1 as the background is what lets FillGrid skip the cells of level 1.
    grid->SetBackColor(Document->GetColorProperty(1));
    grid->SetAllRowHeights(static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType)));
    grid->SetColumnProp(0, 21, SourceTextType <= 0 ? 2 : 0);
    for (long c = 1; c <= 3; ++c)
        grid->SetColumnFont(c, Arial10);
}

// The values must match FillGrid's columns in number and order: five for categories 2 to 6, which
// have the extra column before the gloss, and four for the others. With onDemand, a gloss over 250
// characters is cut to 240 plus an ellipsis.
std::vector<CString> CDisplayOntologyDlg::RowValues(int row, bool onDemand)
{
    CString stem = GetConceptCell(Category, row, 0);
    // A leading hyphen is dropped from the text; callers show such stems in Arial9 instead. In the
    // other branch a non-empty stem proves that Document is set and the row is valid, so the array
    // can be read directly.
    if (stem.Left(1) == u"-")
        stem = stem.Mid(1);
    else if (SourceTextType == 0 && !stem.IsEmpty())
        // The comparisons keep the turned stem; the cell draws the stored word,
        // which the text drawing lays out right to left itself.
        stem = CQM1Doc::ReversedForDrawing(Document->SourceConceptNames[Category][row]);
    CString gloss = GetConceptCell(Category, row, 1);
    if (onDemand && gloss.GetLength() > 250)
        gloss = gloss.Left(240) + u" ...";
    std::vector<CString> values{stem, GetSenseLetter(row), GetConceptCell(Category, row, 3)};
    if (Category >= 2 && Category <= 6)
        values.push_back(GetConceptCell(Category, row, 4));
    values.push_back(gloss);
    return values;
}

void CDisplayOntologyDlg::FillGrid()
{
    CDataGrid* grid = G();
    if (!grid || !Document)
        return;
    Document->ShowWaitCursor();
    int width = 1024, height = 768;
    Document->GetMonitorSize(width, height);
    grid->RemoveAllRows();
    const bool usage = Category >= 2 && Category <= 6;
    // Every fill lays the columns out whole, whatever the last category had.
    grid->SetColumnCount(usage ? 5 : 4);
    grid->SetColumnHeading(0, u"Concept Stems");
    grid->SetColumnHeading(1, u"Senses");
    grid->SetColumnHeading(2, u"Mappings");
    const long last = usage ? 4 : 3;
    if (usage) {
        grid->SetColumnHeading(3, Category == 2 ? u"Theta Grids" : u"Usage Info");
        grid->SetColumnWidth(3, 80.0f);
        grid->SetColumnProp(3, 13, 1);
    }
    // Starts at 1 so that column 0 keeps the source language font from SetUpGrid.
    for (long c = 1; c <= last; ++c)
        grid->SetColumnFont(c, Arial10);
    grid->SetColumnHeading(last, u"English Glosses");
    // The gloss column takes what the other columns leave. On a screen 1024 wide that is 574 with
    // the extra column and 654 without, the difference being that column's 80.
    grid->SetColumnWidth(last, static_cast<float>(width - (usage ? 450 : 370)));
    grid->SetColumnProp(last, 7, 255);
    // Capped at the size of the level cache, so a row below EntryCount is a valid index into it.
    // CacheSemanticLevels loops up to EntryCount and so has to follow.
    EntryCount = std::min(Document->GetSourceConceptCount(Category), static_cast<int>(SemanticLevels.size()));
    CacheSemanticLevels();
    if (EntryCount > PagedThreshold) {
        grid->ScrollRows(EntryCount);
    } else {
        grid->SetRowCount(EntryCount);
        for (int i = 0; i < EntryCount; ++i) {
            grid->SetRowValues(i, RowValues(i, false));
            if (GetConceptCell(Category, i, 0).Left(1) == u"-")
                grid->SetCellFont(i, 0, Arial9);
            grid->SetRowHeading(i, Decimal(i + 1));
            const int level = LevelOf(i, Document->GetSourceConceptField(Category, i, 13));
            if (level != 1)
                grid->SetCellBackColor(i, 1, LevelColors[level]);
        }
    }
    UpdateData(FALSE);
    Document->ShowArrowCursor();
}

// Writes one row of a paged category, taking its level from the cache. The range check lets the
// scroll handlers call this for an empty category. Level 1 is coloured too, in the same colour as
// the background.
void CDisplayOntologyDlg::FillGridRow(int row)
{
    CDataGrid* grid = G();
    if (!grid || row < 0 || row >= EntryCount)
        return;
    grid->SetRowValues(row, RowValues(row, true));
    if (GetConceptCell(Category, row, 0).Left(1) == u"-")
        grid->SetCellFont(row, 0, Arial9);
    grid->SetRowHeading(row, Decimal(row + 1) + u".");
    grid->SetCellBackColor(row, 1, LevelColors[LevelOf(row, SemanticLevels[static_cast<std::size_t>(row)])]);
}

void CDisplayOntologyDlg::CacheSemanticLevels()
{
    for (int i = 0; i < EntryCount; ++i)
        SemanticLevels[static_cast<std::size_t>(i)] = Document->GetSourceConceptField(Category, i, 13);
}

// The sequence is a run of items, each a bar, a letter, a slash and the letter's variants:
// "|a/A|b/B" puts a and b in the list. Listing starts at the item for a, or for 0 in category 3,
// and at the beginning if that item is absent. Each pass removes one item from rest, so the loop
// ends.
void CDisplayOntologyDlg::FillLetterBox()
{
    LetterBox.ResetContent();
    CString sequence, ignored;
    int fontType = 0;
    if (Document)
        Document->GetSortingSequence(sequence, ignored, fontType, FALSE);
    int start = sequence.Find(Category == 3 ? u"|0/" : u"|a/");
    if (start < 0)
        start = 0;
    CString rest = sequence.Mid(start);
    while (!rest.IsEmpty()) {
        if (rest.Left(1) == u"|")
            rest = rest.Mid(1);
        const int bar = rest.Find(u'|');
        const CString item = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar);
        const int slash = item.Find(u'/');
        const CString letter = slash < 0 ? item : item.Left(slash);
        if (!letter.IsEmpty())
            LetterBox.AddString(letter);
    }
    LetterIndex = 0;
    UpdateData(FALSE);
}

void CDisplayOntologyDlg::OnSelChangeCategory()
{
    UpdateData(TRUE);
    Category = CategoryIndex == 6 ? 8 : CategoryIndex + 1;
    HideHoverText();
    FillGrid();
    FillLetterBox();
    // Moves the focus off the list, which would otherwise take the next wheel turn as a change of
    // category.
    Grid.SetFocus();
}

// Scrolls to the first concept that starts with the chosen letter or one of its variants. If there
// is none, the loop goes on to the next letters in the list, so a letter without concepts leads to
// the nearest later one that has some.
void CDisplayOntologyDlg::OnSelChangeLetter()
{
    UpdateData(TRUE);
    CString sequence, ignored;
    int fontType = 0;
    if (Document)
        Document->GetSortingSequence(sequence, ignored, fontType, FALSE);
    CString variants;
    for (int k = 0; LetterIndex + k < LetterBox.GetCount(); ++k) {
        CString x;
        LetterBox.GetLBText(LetterIndex + k, x);
        const int at = sequence.Find(u"|" + x + u"/");
        if (at >= 0) {
            // Skips the bar, the letter and the slash. In "|a/Aá|b/B" with x as a, at is 0, from
            // is 3 and the next bar is at 5, which gives "Aá".
            const int from = at + 1 + x.GetLength() + 1;
            const int bar = sequence.Find(u'|', from);
            variants = bar < 0 ? sequence.Mid(from) : sequence.Mid(from, bar - from);
        }
        for (int i = 0; i < EntryCount; ++i) {
            // The stem's first letter as it is read: a Hebrew stem's cell
            // text is turned around, so its first character is the last letter.
            const CString first = Document && i < Document->GetSourceConceptCount(Category)
                                      ? Document->SourceConceptNames[Category][i].Left(1)
                                      : CString();
            if (first.IsEmpty())
                continue;
            if (first == x || variants.Find(first[0]) >= 0) {
                G()->SetFirstVisibleRow(2, i);
                Grid.SetFocus();
                return;
            }
        }
    }
    Grid.SetFocus();
}

// A negative delta moves to later rows. One notch (120) moves one row, two move 10 and more move
// 40, falling back to 20 and then to the end: from row 20 of 50, a large turn down goes to row 40,
// since 60 is too far. At the last row a single notch falls through to the next case and stays
// put.
BOOL CDisplayOntologyDlg::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CDataGrid* grid = G();
    if (!grid || EntryCount <= 0)
        return TRUE;
    long t = grid->GetFirstVisibleRow(2);
    const long n = EntryCount;
    const int d = zDelta;
    if (d < 0) {
        if (d >= -120 && t < n - 1)
            t = t + 1;
        else if (d >= -240)
            t = t + 10 < n ? t + 10 : n - 1;
        else
            t = t + 40 < n ? t + 40 : t + 20 < n ? t + 20 : n - 1;
    } else {
        if (d <= 120 && t > 0)
            t = t - 1;
        else if (d <= 240)
            t = t > 10 ? t - 10 : 0;
        else
            t = t > 40 ? t - 40 : t > 20 ? t - 20 : 0;
    }
    grid->SetFirstVisibleRow(2, std::clamp(t, 0L, n - 1));
    return TRUE;
}

// ---- Paged categories: the grid asks for the rows it scrolls to ---------------
// An empty category has no row to write.

void CDisplayOntologyDlg::OnScrollTop(long*)
{
    G()->SetScrollPosition(0);
    FillGridRow(0);
}

void CDisplayOntologyDlg::OnScrollEnd(long*)
{
    if (EntryCount <= 0)
        return;
    G()->SetScrollPosition(EntryCount - 1);
    FillGridRow(EntryCount - 1);
}

// Moves the position first and then writes the row now in view. At the last row, or with no rows,
// it sets cancel and leaves the position alone.
void CDisplayOntologyDlg::OnScrollDown(long* cancel)
{
    const long p = G()->GetScrollPosition();
    if (p < EntryCount - 1) {
        G()->SetScrollPosition(p + 1);
        FillGridRow(static_cast<int>(p) + 1);
    } else {
        *cancel = 1;
    }
}

void CDisplayOntologyDlg::OnScrollUp(long* cancel)
{
    const long p = G()->GetScrollPosition();
    if (p > 0) {
        G()->SetScrollPosition(p - 1);
        FillGridRow(static_cast<int>(p) - 1);
    } else {
        *cancel = 1;
    }
}

void CDisplayOntologyDlg::OnScrollThumb(long*)
{
    // The row dragged to is shown and written (writing the percentage's row
    // would leave the row in view empty).
    const long p = G()->GetScrollPosition();
    // The thumb position counts as a percentage: with 2350 entries each step is 23 rows, so
    // position 50 gives row 1150. The inner max keeps the upper limit at 0 for an empty category,
    // as std::clamp needs limits in order.
    const long row = std::clamp<long>(p * (EntryCount / 100), 0, std::max(EntryCount - 1, 0));
    G()->SetScrollPosition(row);
    FillGridRow(static_cast<int>(row));
}

// Rewrites the current row without moving, or cancels if the position lies outside the entries.
void CDisplayOntologyDlg::OnScrollRefresh(long* cancel)
{
    const long p = G()->GetScrollPosition();
    if (p >= 0 && p <= EntryCount - 1)
        FillGridRow(static_cast<int>(p));
    else
        *cancel = 1;
}
