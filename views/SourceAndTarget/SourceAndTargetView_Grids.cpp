/*
 * Fills, repaints and scrolls the two grids of the view: the concepts of a category and the target
 * stems they map to. Short lists are written whole; lists longer than EagerRowLimit get only the
 * rows near the top, and the scroll handlers write the others through Scroll, which calls
 * UpdateConceptRow or UpdateStemRow. FillConceptsGrid sets CurrentCategory and ConceptRowCount, on
 * which the row and field lookups depend, so it comes before them when the category changes.
 * Categories 11 to 18 are subsets of 1 to 8, and a subset row must be turned into a concept index
 * before the document's lists are read. SelectedMappings links the grids: it holds the mapping
 * list of the chosen concept, and the stem drawing reads it to mark rows.
 */
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "views/SourceAndTarget/MappingsDlg.h"

namespace {

CString NumberHeading(int n, BOOL dot)
{
    CString heading;
    heading.Format(dot ? u"%d." : u"%d", n);
    return heading;
}

}  // namespace

// Reads a comma separated list of positions counted from 1 and keeps those that name one of count
// entries. Blanks around a number are allowed; empty items, items with other characters and
// positions out of range are dropped. With count 20, "3, 12,x,40" gives 3 and 12. Order and
// duplicates are kept.
std::vector<int> CSourceAndTargetView::MappedPositions(const CString& list, int count)
{
    std::vector<int> positions;
    int start = 0;
    // The comparison includes the length itself, so an empty list or a final comma yields one
    // empty item, which is then skipped. After the last item start is past the length and the loop
    // ends.
    while (start <= list.GetLength()) {
        int comma = list.Find(u',', start);
        if (comma < 0)
            comma = list.GetLength();
        CString item = list.Mid(start, comma - start);
        item.Trim();
        start = comma + 1;
        // At most eight digits are accepted, so _ttoi cannot overflow an int.
        bool digits = !item.IsEmpty() && item.GetLength() < 9;
        for (int k = 0; digits && k < item.GetLength(); ++k)
            digits = item[k] >= u'0' && item[k] <= u'9';
        if (!digits)
            continue;
        const int p = _ttoi(item);
        if (p >= 1 && p <= count)
            positions.push_back(p);
    }
    return positions;
}

// Categories 2 to 6 and their subsets have the usage column: 12 counts as 2 and has it, 17 counts
// as 7 and has not. GetConceptField returns no field 4 for the others, so the two must agree.
BOOL CSourceAndTargetView::UsesFiveColumns(int category)
{
    const int base = category > 10 ? category - 10 : category;
    return base >= 2 && base <= 6;
}

// Turns a grid row into an index of the document's concept lists, or -1 without a document or for
// a row outside the grid. Only in a subset do the two numbers differ.
int CSourceAndTargetView::ConceptIndexOfRow(int row) const
{
    if (!Document || row < 0 || row >= ConceptRowCount)
        return -1;
    return CurrentCategory > 10 ? SubsetRowToConceptIndex(CurrentCategory, row) : row;
}

// Gives the index into LevelColors: 0 to 4 for a stored level, 5 for a user's concept or one
// without a level. Numbers outside the range are pulled in, so "7" gives 4 and "-2" gives 0.
int CSourceAndTargetView::LevelOf(const CString& levelText, BOOL userConcept)
{
    CString text = levelText;
    text.Trim();
    if (userConcept || text.IsEmpty())
        return 5;
    const int level = _ttoi(text);
    return level < 0 ? 0 : std::min(level, 4);
}

// Field 0 is the name, 1 the gloss, 3 the mapping list and 4 the usage code; other fields,
// categories and rows give an empty text.
CString CSourceAndTargetView::GetConceptField(int category, int row, int field)
{
    const int base = category > 10 ? category - 10 : category;
    if (!Document || base < 1 || base > 8 || (category > 8 && category < 11) || category > 18)
        return CString();
    // The row is converted only for the category on show. For another category the caller has to
    // pass a concept index already.
    const int index = category == CurrentCategory ? ConceptIndexOfRow(row) : row;
    if (index < 0 || index >= Document->GetSourceConceptCount(base))
        return CString();
    // A list can be shorter than the concept count; the missing entry then reads as empty instead
    // of being fetched out of range.
    auto from = [index](const CStringArray& list) {
        return index < list.GetSize() ? list.GetAt(index) : CString();
    };
    switch (field) {
    case 0: {
        CString name = from(Document->SourceConceptNames[base]);
        // Text type 0 is turned round for drawing. A name with a leading dash is left as it is,
        // because the fill methods look for that dash, strip it and show the cell in Arial.
        if (SourceTextType == 0 && name.Left(1) != u"-")
            name = CQM1Doc::ReversedForDrawing(name);
        return name;
    }
    case 1: return from(Document->SourceConceptGlosses[base]);
    case 3: return from(Document->SourceConceptMappings[base]);
    case 4:
        if (base == 1 || base == 7 || base == 8)
            return CString();
        return Document->GetSourceConceptField(base, index, 10);
    default: return CString();
    }
}

// Letters concepts that share a name: the first is A, the next B, up to Z, where counting stops.
// Only neighbours directly above are compared, so equal names must stand together in the list. It
// counts by concept index and not by row, so a concept keeps its letter in a subset that leaves
// out its namesakes.
CString CSourceAndTargetView::GetConceptSenseLetter(int row)
{
    const int base = BaseCategory();
    const int index = ConceptIndexOfRow(row);
    if (index < 0 || base < 1 || base > 8)
        return CString();
    const CStringArray& names = Document->SourceConceptNames[base];
    if (index >= names.GetSize())
        return u"A";
    int same = 0;
    for (int i = index - 1; i >= 0 && names.GetAt(i) == names.GetAt(index) && same < 25; --i)
        ++same;
    return CString(static_cast<TCHAR>(u'A' + same));
}

// Fields 0 to 3 are the stem, its gloss, the text of the last column and the feature codes; 6 and
// 7 are the font runs belonging to fields 1 and 2.
CString CSourceAndTargetView::GetStemField(int category, int index, int field)
{
    return CMappingsDlg::TargetEntryField(Document, category > 10 ? category - 10 : category, index, field);
}

void CSourceAndTargetView::LoadSemanticLevels()
{
    // The store finds a concept's row by walking its table, so reading every
    // level at once would take a walk per concept: each is read when its
    // concept is first shown, once per fill.
    const int base = BaseCategory();
    // The count is held to the size of SemanticLevels, so an index that passes the check in
    // SemanticLevelOf is also valid for SetAt.
    const int count = base >= 1 && base <= 8
                          ? std::min(Document->GetSourceConceptCount(base), static_cast<int>(SemanticLevels.GetSize()))
                          : 0;
    // Clearing the flags is what discards the levels of the previous category; the old texts may
    // remain in the array, but are not returned until read anew.
    SemanticLevelRead.assign(static_cast<std::size_t>(std::max(0, count)), 0);
}

// Takes a concept index, not a grid row, and returns an empty text for an index outside the range
// prepared by LoadSemanticLevels.
CString CSourceAndTargetView::SemanticLevelOf(int index)
{
    if (index < 0 || index >= static_cast<int>(SemanticLevelRead.size()))
        return CString();
    if (!SemanticLevelRead[static_cast<std::size_t>(index)]) {
        SemanticLevels.SetAt(index, Document->GetSourceConceptField(BaseCategory(), index, 13));
        SemanticLevelRead[static_cast<std::size_t>(index)] = 1;
    }
    return SemanticLevels.GetAt(index);
}

// Rebuilds the concepts grid for a category, then the letter list and the concept tree that follow
// from it. Rows, columns and counts are set in that order because the row writers rely on the
// column layout and on ConceptRowCount.
void CSourceAndTargetView::FillConceptsGrid(int category)
{
    int w = 0, h = 0;
    Document->GetMonitorSize(w, h);
    CDatatblRows rows = ConceptsGrid.GetRows();
    rows.RemoveAll();
    CDatatblColumns columns = ConceptsGrid.GetColumns();
    // The usage column of the previous category goes first; otherwise the positions used below
    // would be off by one.
    if (ShownFiveColumns && columns.GetCount() > 4)
        columns.Remove(3);
    ShownFiveColumns = FALSE;
    // Must be set before any field is read: ConceptIndexOfRow and GetConceptField compare with it
    // to decide whether a row needs converting.
    CurrentCategory = category;
    const int base = BaseCategory();
    const BOOL five = UsesFiveColumns(category);
    int glossColumn = 3;
    if (five) {
        columns.Method10(2, 2);
        CDatatblColumn usage = columns.GetItem(3);
        usage.SetHeading(base == 2 ? u"Theta Grids" : u"Usage Info");
        usage.SetWidth(80.0f);
        usage.SetProp13(1);
        glossColumn = 4;
        // The gloss gives up the 80 that the usage column takes: on a screen 1920 wide it gets
        // 1470, and 1470 + 80 is the 1550 it has without that column.
        columns.GetItem(4).SetWidth(static_cast<float>(w - 450));
        ShownFiveColumns = TRUE;
    } else {
        columns.GetItem(3).SetWidth(static_cast<float>(w - 370));
    }
    columns.GetItem(glossColumn).SetProp7(255);
    // ConceptIndexOfRow refuses rows from this count on, so a stale value would leave rows blank.
    // A category outside 1 to 8 shows no rows.
    ConceptRowCount = base < 1 || base > 8 ? 0
                      : category > 10  ? Document->SourceSubsetCounts[base]
                                       : Document->GetSourceConceptCount(base);
    LoadSemanticLevels();
    if (ConceptRowCount > EagerRowLimit) {
        ConceptsGrid.ScrollRows(ConceptRowCount);
        // The rows in view are written at once; the others as they scroll in.
        for (int r = 0; r < ConceptRowCount && r < 40; ++r)
            UpdateConceptRow(r);
    } else {
        for (int i = 0; i < ConceptRowCount; ++i) {
            CString name = GetConceptField(category, i, 0);
            const BOOL dash = name.Left(1) == u"-";
            if (dash)
                name = name.Mid(1);
            CDatatblValue value;
            value.CreateArray(five ? 5 : 4);
            value.SetElement(name, 0);
            value.SetElement(GetConceptSenseLetter(i), 1);
            value.SetElement(GetConceptField(category, i, 3), 2);
            if (five)
                value.SetElement(GetConceptField(category, i, 4), 3);
            value.SetElement(GetConceptField(category, i, 1), glossColumn);
            const long added = rows.Add(-2, value);
            // Add reports where the row went; if it returns a negative number, the loop's own
            // position is used for the font, heading and colour.
            const long row = added >= 0 ? added : i;
            if (dash)
                ConceptsGrid.GetCells().GetItem(row, 0).SetFont(CDatatblFont(u"Arial", 9.0f));
            const int index = ConceptIndexOfRow(i);
            // The heading numbers the concept in the whole category, so a subset's headings can
            // skip numbers.
            rows.GetItem(row).SetHeading(NumberHeading(index + 1, FALSE));
            const int level = LevelOf(Document->GetSourceConceptField(base, index, 13),
                Document->IsUserSourceConcept(base, index));
            // A newly added row already has the grid's back colour, and level 1 keeps it here.
            // UpdateConceptRow sets the colour for every level because it writes over existing
            // rows.
            if (level != 1)
                ConceptsGrid.GetCells().GetItem(row, 1).SetBackColor(static_cast<long>(LevelColors[level]));
        }
    }
    // The category list counts from 0, so categories 2 and 12 both select entry 1.
    // UpdateData(FALSE) then carries the member to the control.
    CategoryIndex = base - 1;
    UpdateData(FALSE);
    // The letters follow the category (the object attributes' start at the digits).
    FillAlphabetCombo();
    BuildConceptTree();
}

// Writes one row anew from the document, for rows that scroll into view or whose concept has
// changed. A row without a concept is ignored.
void CSourceAndTargetView::UpdateConceptRow(int row)
{
    const int index = ConceptIndexOfRow(row);
    if (index < 0)
        return;
    const int base = BaseCategory();
    const BOOL five = UsesFiveColumns(CurrentCategory);
    CString name = GetConceptField(CurrentCategory, row, 0);
    const BOOL dash = name.Left(1) == u"-";
    if (dash)
        name = name.Mid(1);
    CString gloss = GetConceptField(CurrentCategory, row, 1);
    // A gloss over 250 characters is cut to 240 plus four for the dots, 244 in all; one of exactly
    // 250 stays whole.
    if (gloss.GetLength() > 250)
        gloss = gloss.Left(240) + u" ...";
    CDatatblValue value;
    value.CreateArray(five ? 5 : 4);
    value.SetElement(name, 0);
    value.SetElement(GetConceptSenseLetter(row), 1);
    value.SetElement(GetConceptField(CurrentCategory, row, 3), 2);
    if (five)
        value.SetElement(GetConceptField(CurrentCategory, row, 4), 3);
    value.SetElement(gloss, five ? 4 : 3);
    CDatatblRow item = ConceptsGrid.GetRows().GetItem(row);
    item.SetValue(value);
    if (dash)
        ConceptsGrid.GetCells().GetItem(row, 0).SetFont(CDatatblFont(u"Arial", 9.0f));
    item.SetHeading(NumberHeading(index + 1, TRUE));
    const int level = LevelOf(SemanticLevelOf(index), Document->IsUserSourceConcept(base, index));
    ConceptsGrid.GetCells().GetItem(row, 1).SetBackColor(static_cast<long>(LevelColors[level]));
    // The tree label repeats data of the concept, so it is renewed along with the row, but only
    // when the row is the clicked one and a full category is shown, not a subset.
    if (DisplayMode == 0 && SelectedTreeItem && row == ClickedRow && CurrentCategory <= 8)
        ConceptTree.SetItemText(SelectedTreeItem, ConceptTreeText(index));
}

// Refills the stems grid and keeps its place in the list. For long lists the rows are written by
// UpdateStemRow, which reads CurrentCategory, so that must already match the category passed here.
void CSourceAndTargetView::FillStemsGrid(int category)
{
    Document->ShowWaitCursor();
    int w = 0, h = 0;
    Document->GetMonitorSize(w, h);
    const int base = category > 10 ? category - 10 : category;
    CDatatblRows rows = StemsGrid.GetRows();
    // Read before RemoveAll, since it is put back once the grid is filled again.
    long top = rows.GetProp19(2);
    rows.RemoveAll();
    const int stemsWidth = Document->GetColumnWidth(base, 2, u"Stems");
    const int glossWidth = Document->GetColumnWidth(base, 1, u"Glosses");
    CDatatblColumns columns = StemsGrid.GetColumns();
    columns.GetItem(0).SetWidth(static_cast<float>(stemsWidth));
    columns.GetItem(2).SetWidth(static_cast<float>(glossWidth));
    // The last column takes the remaining width, but at least 50. On a screen 1024 wide with
    // columns of 300 and 300 it gets 226; at 800 only 2 would remain, so it gets 50.
    columns.GetItem(3).SetWidth(static_cast<float>(std::max(50, w - 198 - stemsWidth - glossWidth)));
    const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(base);
    StemRowCount = lists ? lists->Count : 0;
    if (StemRowCount > EagerRowLimit) {
        StemsGrid.ScrollRows(StemRowCount);
    } else {
        for (int i = 0; i < StemRowCount; ++i) {
            CDatatblValue value;
            value.CreateArray(4);
            value.SetElement(GetStemField(category, i, 0), 0);
            value.SetElement(GetStemField(category, i, 3), 1);
            value.SetElement(GetStemField(category, i, 1), 2);
            value.SetElement(GetStemField(category, i, 2).Left(250), 3);
            const long added = rows.Add(-2, value);
            rows.GetItem(added >= 0 ? added : i).SetHeading(NumberHeading(i + 1, TRUE));
        }
    }
    // The new list may be shorter than the old one; a place beyond its end goes back to the first
    // row.
    if (top < 0 || top >= rows.GetCount())
        top = 0;
    rows.SetProp19(2, top);
    if (StemRowCount > EagerRowLimit)
        for (int r = static_cast<int>(top); r < StemRowCount && r < top + 40; ++r)
            UpdateStemRow(r);
    Document->ShowArrowCursor();
}

void CSourceAndTargetView::UpdateStemRow(int row)
{
    if (row < 0 || row >= StemRowCount)
        return;
    CDatatblValue value;
    value.CreateArray(4);
    value.SetElement(GetStemField(CurrentCategory, row, 0), 0);
    value.SetElement(GetStemField(CurrentCategory, row, 3), 1);
    value.SetElement(GetStemField(CurrentCategory, row, 1), 2);
    // The cell value is shortened, but OnDrawCellGrid1001 draws this column from the entry's full
    // text.
    value.SetElement(GetStemField(CurrentCategory, row, 2).Left(100), 3);
    CDatatblRow item = StemsGrid.GetRows().GetItem(row);
    item.SetValue(value);
    item.SetHeading(NumberHeading(row + 1, TRUE));
}

// Keeps the list in SelectedMappings as well as colouring the cells, because the custom drawing of
// the stem column takes its background from that list and not from the cell.
void CSourceAndTargetView::HighlightConceptMappings(int category, int row, BOOL restore)
{
    if (row < 0)
        return;
    SelectedMappings = GetConceptField(category, row, 3);
    HighlightStemList(SelectedMappings, restore);
}

void CSourceAndTargetView::HighlightStemList(const CString& list, BOOL restore)
{
    if (list.IsEmpty())
        return;
    const long colour = restore ? StemsGrid.GetBackColor() : 0xFFFFFF;
    // Positions count from 1 and grid rows from 0. Positions beyond the stems shown are already
    // filtered out, so no missing row is touched.
    for (int p : MappedPositions(list, StemRowCount))
        StemsGrid.GetCells().GetItem(p - 1, 0).SetBackColor(colour);
}

void CSourceAndTargetView::ApplyConceptsGridSettings()
{
    if (auto font = Document->CreateSourceOleFont(SourceTextType))
        ConceptsGrid.GetColumns().GetItem(0).SetFont(*font);
    ConceptsGrid.SetBackColor(static_cast<long>(Document->GetColorProperty(1)));
    ConceptsGrid.GetRows().SetHeight(static_cast<float>(Document->GetSourceTableRowHeight(SourceTextType)));
}

void CSourceAndTargetView::ApplyStemsGridSettings()
{
    if (auto font = Document->CreateTargetOleFont())
        StemsGrid.GetColumns().GetItem(0).SetFont(*font);
    StemsGrid.SetBackColor(static_cast<long>(Document->GetTargetTableBackgroundColor(CString())));
    StemsGrid.GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(CString())));
    MakeStemFonts();
}

// Makes the fonts used to draw the stems grid and the letter list. A font that cannot be made is
// reported, and the others are still tried.
void CSourceAndTargetView::MakeStemFonts()
{
    const CString name = Document->GetTargetFontName(FALSE, CString());
    const int size = Document->GetTargetFontSize(FALSE, CString());
    // A CFont must be empty before CreatePointFont attaches a new handle, and this method runs
    // again whenever the settings are applied.
    for (CFont* font : {&ArialFont, &TargetFont, &SmallTargetFont})
        font->DeleteObject();
    CDC* dc = StemsGrid.GetDC();
    if (!ArialFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    // CreatePointFont counts in tenths of a point, so a size of 12 is passed as 120.
    if (!TargetFont.CreatePointFont(size * 10, name, dc))
        AfxMessageBox(u"Unable to create target font.");
    StemsGrid.ReleaseDC(dc);
    CDC* comboDc = TargetLetterCombo.GetDC();
    if (!SmallTargetFont.CreatePointFont(90, name, comboDc))
        AfxMessageBox(u"Unable to create small target font.");
    TargetLetterCombo.ReleaseDC(comboDc);
}

// Paints stem, gloss and last column itself so that one cell can mix fonts. Setting handled tells
// the grid that the cell is done; where it stays unset, the grid draws its own text.
void CSourceAndTargetView::OnDrawCellGrid1001(short part, long row, long column, long* handled)
{
    // The features column and the headings are the grid's own.
    if (!handled || column == 1 || row < 0 || column < 0 || column > 3 || row >= StemRowCount)
        return;
    std::vector<CMappingsDlg::TextPiece> pieces;
    const int r = static_cast<int>(row);
    if (column == 0)
        pieces.push_back({GetStemField(CurrentCategory, r, 0), TRUE});
    else
        pieces = CMappingsDlg::RunPieces(GetStemField(CurrentCategory, r, column == 2 ? 1 : 2),
            GetStemField(CurrentCategory, r, column == 2 ? 6 : 7));
    // A stem of the chosen concept keeps its white mark under the drawing.
    const std::vector<int> marked = column == 0 ? MappedPositions(SelectedMappings, StemRowCount) : std::vector<int>();
    // The list counts from 1, hence r + 1.
    const BOOL mapped = std::find(marked.begin(), marked.end(), r + 1) != marked.end();
    const COLORREF back = mapped ? RGB(255, 255, 255) : static_cast<COLORREF>(StemsGrid.GetBackColor());
    if (CMappingsDlg::DrawCellPieces(StemsGrid, part, row, column, pieces, back, ArialFont, TargetFont,
            column == 0 && Document->RightToLeft))
        *handled = 1;
}

// Rewrites only the mappings column, for up to 20 rows, which is cheaper than a refill after
// mappings have changed.
void CSourceAndTargetView::RefreshMappingsColumn()
{
    Document->ShowWaitCursor();
    const long top = ConceptRowCount > EagerRowLimit ? std::max(0L, ConceptsGrid.GetRows().GetProp19(2)) : 0;
    CDatatblCells cells = ConceptsGrid.GetCells();
    for (long row = top; row < top + 20 && row < ConceptRowCount; ++row) {
        cells.GetItem(row, 2).SetValue(CDatatblValue(GetConceptField(CurrentCategory, static_cast<int>(row), 3)));
    }
    Document->ShowArrowCursor();
}

// Shared by the scroll handlers: 41 goes to the first row, 46 to the last, 42 back one, 43 on one,
// 44 follows the thumb and 45 rewrites the current row. Each moves the position first and then
// writes the row that appears. A step past either end sets cancel when the caller supplied it.
void CSourceAndTargetView::Scroll(
    CDatatbl& grid, int event, int n, void (CSourceAndTargetView::*update)(int), long* cancel)
{
    const long p = grid.GetScrollPosition();
    // Rows outside the list are dropped here, so the cases can ask for row n - 1 of an empty grid.
    auto show = [&](long row) {
        if (row >= 0 && row < n)
            (this->*update)(static_cast<int>(row));
    };
    switch (event) {
    case 41: grid.SetScrollPosition(0); show(0); break;
    case 46: grid.SetScrollPosition(std::max(0, n - 1)); show(n - 1); break;
    case 43:
        if (p < n - 1) {
            grid.SetScrollPosition(p + 1);
            show(p + 1);
        } else if (cancel) {
            *cancel = 1;
        }
        break;
    case 44: {
        // The thumb reports a percentage; multiplying first keeps small grids from jumping to the top.
        const long row = std::clamp<long>(static_cast<long>(static_cast<long long>(p) * n / 100), 0, std::max(0, n - 1));
        // At 50 percent of 300 rows this is row 150; at 100 percent the product gives 300, which
        // the clamp brings back to 299.
        grid.SetScrollPosition(row);
        show(row);
        break;
    }
    case 42:
        if (p > 0) {
            grid.SetScrollPosition(p - 1);
            show(p - 1);
        } else if (cancel) {
            *cancel = 1;
        }
        break;
    case 45:
        if (p >= 0 && p <= n - 1)
            show(p);
        else if (cancel)
            *cancel = 1;
        break;
    default: break;
    }
}

// This handler and those below differ only in event number and grid. Grid, row count and update
// method have to belong together, as Scroll checks rows against the count it is given.
void CSourceAndTargetView::OnScrollButton41Grid1000(long* cancel)
{
    Scroll(ConceptsGrid, 41, ConceptRowCount, &CSourceAndTargetView::UpdateConceptRow, cancel);
}
void CSourceAndTargetView::OnScrollButton41Grid1001(long* cancel)
{
    Scroll(StemsGrid, 41, StemRowCount, &CSourceAndTargetView::UpdateStemRow, cancel);
}
void CSourceAndTargetView::OnScrollButton42Grid1000(long* cancel)
{
    Scroll(ConceptsGrid, 42, ConceptRowCount, &CSourceAndTargetView::UpdateConceptRow, cancel);
}
void CSourceAndTargetView::OnScrollButton42Grid1001(long* cancel)
{
    Scroll(StemsGrid, 42, StemRowCount, &CSourceAndTargetView::UpdateStemRow, cancel);
}
void CSourceAndTargetView::OnScrollButton43Grid1000(long* cancel)
{
    Scroll(ConceptsGrid, 43, ConceptRowCount, &CSourceAndTargetView::UpdateConceptRow, cancel);
}
void CSourceAndTargetView::OnScrollButton43Grid1001(long* cancel)
{
    Scroll(StemsGrid, 43, StemRowCount, &CSourceAndTargetView::UpdateStemRow, cancel);
}
void CSourceAndTargetView::OnScrollButton44Grid1000(long* cancel)
{
    Scroll(ConceptsGrid, 44, ConceptRowCount, &CSourceAndTargetView::UpdateConceptRow, cancel);
}
void CSourceAndTargetView::OnScrollButton44Grid1001(long* cancel)
{
    Scroll(StemsGrid, 44, StemRowCount, &CSourceAndTargetView::UpdateStemRow, cancel);
}
void CSourceAndTargetView::OnScrollButton45Grid1000(long* cancel)
{
    Scroll(ConceptsGrid, 45, ConceptRowCount, &CSourceAndTargetView::UpdateConceptRow, cancel);
}
void CSourceAndTargetView::OnScrollButton45Grid1001(long* cancel)
{
    Scroll(StemsGrid, 45, StemRowCount, &CSourceAndTargetView::UpdateStemRow, cancel);
}
void CSourceAndTargetView::OnScrollButton46Grid1000(long* cancel)
{
    Scroll(ConceptsGrid, 46, ConceptRowCount, &CSourceAndTargetView::UpdateConceptRow, cancel);
}
void CSourceAndTargetView::OnScrollButton46Grid1001(long* cancel)
{
    Scroll(StemsGrid, 46, StemRowCount, &CSourceAndTargetView::UpdateStemRow, cancel);
}
