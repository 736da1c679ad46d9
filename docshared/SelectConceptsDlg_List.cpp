// The two concept lists, the concept marks behind them, the scopes and the
// search buttons.
#include "docshared/SelectConceptsDlg.h"
#include "shared/GridWheel.h"
#include "shared/TextParts.h"
#include "docshared/MultipleTextsDlg.h"

#include "document/QM1Doc.h"
#include "docshared/StartEndBookDlg.h"
#include "docshared/TesselUtils.h"

namespace {

// Fills two grids from one set of marks kept in the document and turns clicks, buttons, scopes and
// searches into changes of those marks. A mark of 0 is none, 1 is a concept found by the verse or
// the search, and 2 is a selected one; FillConceptList puts 2 in SelectedGrid and the others in
// ConceptGrid. A click changes only the mark and the row's colour, and the row changes lists at
// the next refill. MarkedConceptsOnly hides the concepts marked 0, so each scope sets it and the
// marks before refilling.
constexpr COLORREF kHighlightBack = 0;
constexpr COLORREF kHighlightText = RGB(255, 255, 255);

// The highlight is stored nowhere but in the back colour of the row's first cell. The value
// compared must stay equal to kHighlightBack, and a normal background of black would make every
// row count as highlighted.
BOOL IsHighlighted(CDatatbl& grid, long row) { return grid.GetCells().GetItem(row, 0).GetBackColor() == 0; }

}  // namespace

int CSelectConceptsDlg::GetMark(int index) const
{
    return Document ? Document->GetOccurrenceMark(Category, index) : 0;
}

// An index outside the category is ignored, so the callers here can pass on what ConceptOfRow
// returns without checking it.
void CSelectConceptsDlg::SetMark(int index, int mark)
{
    if (Document && index >= 0 && index < Document->GetSourceConceptCount(Category))
        Document->SetOccurrenceMark(Category, index, mark);
}

// Rebuilds both lists from the marks, so highlights and scroll positions are lost;
// KeepFirstVisibleRows is there to restore the latter. The rows are removed before the checks,
// which leaves both lists empty when there is no document or valid category.
void CSelectConceptsDlg::FillConceptList()
{
    CDatatblValue values;
    values.CreateArray(4);
    ConceptGrid.GetRows().RemoveAll();
    SelectedGrid.GetRows().RemoveAll();
    if (Category < 1 || Category > 8 || !Document)
        return;
    const int n = Document->GetSourceConceptCount(Category);
    const CDatatblFont arial(u"Arial", 9.0f);
    for (int i = 0; i < n; ++i) {
        const int mark = GetMark(i);
        if (MarkedConceptsOnly && mark <= 0)
            continue;
        CString root = GetConceptText(Category, i, 0);
        const BOOL dashed = root.Left(1) == u"-";
        // Names of source type 0 are reversed for drawing, except those that begin with a dash.
        // The cell text may thus differ from the lexicon name, so the other methods go from the
        // row to the concept instead of reading the cell.
        if (SourceTextType == 0 && !dashed)
            root = CQM1Doc::ReversedForDrawing(root);
        values.SetElement(root, 0);
        values.SetElement(GetConceptSenseLetter(Category, i), 1);
        // The mappings may be fewer than the concepts; those beyond the end get an empty cell.
        values.SetElement(i < Document->SourceConceptMappings[Category].GetSize()
                              ? Document->SourceConceptMappings[Category].GetAt(i)
                              : CString(),
            2);
        values.SetElement(GetConceptText(Category, i, 1).Left(200), 3);
        CDatatbl& grid = mark == 2 ? SelectedGrid : ConceptGrid;
        const long row = grid.GetRows().Add(-2, values);
        if (&grid == &ConceptGrid && dashed)
            grid.GetCells().GetItem(row, 0).SetFont(arial);
        CString heading;
        // The heading is the concept's number in the lexicon counted from 1, not the row's:
        // concept 41 is headed "42." even when it is the first row of a narrowed list.
        heading.Format(u"%d.", i + 1);
        grid.GetRows().GetItem(row).SetHeading(heading);
    }
}

// Row highlights ---------------------------------------------------------------

namespace {

// Only column 0 is coloured, the same cell that IsHighlighted reads.
void ShowRowState(CDatatbl& grid, long row, BOOL highlighted, COLORREF normalBack)
{
    CDatatblCell cell = grid.GetCells().GetItem(row, 0);
    cell.SetBackColor(static_cast<long>(highlighted ? kHighlightBack : normalBack));
    cell.SetColor3(static_cast<long>(highlighted ? kHighlightText : RGB(0, 0, 0)));
}

}  // namespace

// Here which is the list just clicked, 0 for the concept list and 1 for the selected one, and the
// other list loses its highlights. Each highlighted row there gets back the mark it had before its
// click: 2 in the selected list, and in the concept list 1 or 0 depending on MarkedConceptsOnly.
// Pending clicks thus exist in one list at a time.
void CSelectConceptsDlg::CancelOtherGridHighlights(int which)
{
    const COLORREF normal = Document ? Document->GetColorProperty(1) : RGB(255, 255, 255);
    // With the tree in place of the concept list there are no rows to reset; the tree's pending
    // choices are the marks of 1, which are cleared before it is redrawn.
    if (which == 1 && TreeShown()) {
        ClearFoundMarks();
        ConceptTree.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    CDatatbl& grid = which == 1 ? ConceptGrid : SelectedGrid;
    const long rows = grid.GetRows().GetCount();
    for (long r = 0; r < rows; ++r) {
        if (!IsHighlighted(grid, r))
            continue;
        ShowRowState(grid, r, FALSE, normal);
        SetMark(ConceptOfRow(grid, r), which == 1 ? (MarkedConceptsOnly ? 1 : 0) : 2);
    }
}

// Only marks of 1 are cleared; selected concepts keep their 2.
void CSelectConceptsDlg::ClearFoundMarks()
{
    const int n = Document ? Document->GetSourceConceptCount(Category) : 0;
    for (int i = 0; i < n; ++i) {
        if (GetMark(i) == 1)
            SetMark(i, 0);
    }
}

// A click on a row of either list highlights it (the concept is marked 2,
// going to the selected list at OK) or takes the highlight away again.
void CSelectConceptsDlg::ToggleListRow(CDatatbl& grid, int which, long row)
{
    if (row < 0 || row >= grid.GetRows().GetCount())
        return;
    CancelOtherGridHighlights(which);
    // Only the button that fits the clicked list is enabled, also when the click took a highlight
    // away.
    GetDlgItem(IDC_SC_SELECT)->EnableWindow(which == 0);
    GetDlgItem(IDC_SC_DESELECT)->EnableWindow(which == 1);
    const int p = ConceptOfRow(grid, row);
    const COLORREF normal = Document ? Document->GetColorProperty(1) : RGB(255, 255, 255);
    const int unmarked = MarkedConceptsOnly ? 1 : 0;
    // Read before ShowRowState, which changes the colour this depends on; the old state is needed
    // again for the mark below.
    const bool highlighted = IsHighlighted(grid, row);
    ShowRowState(grid, row, !highlighted, normal);
    // In the concept list a highlight marks 2; in the selected list it unmarks.
    const bool selected = (which == 0) != highlighted;
    SetMark(p, selected ? 2 : unmarked);
}

void CSelectConceptsDlg::OnGrid1587Event50(short, long row, long, long, long*) { ToggleListRow(ConceptGrid, 0, row); }

void CSelectConceptsDlg::OnGrid1022Event50(short, long row, long, long, long*) { ToggleListRow(SelectedGrid, 1, row); }

void CSelectConceptsDlg::OnGrid1587Event53(short, long row, long, long, long*)
{
    if (row < 0 || row >= ConceptGrid.GetRows().GetCount() || !Document)
        return;
    CWaitCursor wait;
    // The row's own concept: the name in column 0 is reversed for Hebrew.
    const int p = ConceptOfRow(ConceptGrid, row);
    if (p < 0)
        return;
    CString text;
    // The text passed on starts with the concept's index and a caret, then field 12: concept 41
    // gives "41^" and the field.
    text.Format(u"%d^", p);
    text += Document->GetSourceConceptField(Category, p, 12);
    if (ShowConceptOccurrences)
        ShowConceptOccurrences(Document, Category, text);
}

// Draws column 2 of the selected list itself, since one cell needs two fonts. The text up to and
// including the first dot is drawn in the current font and the rest in TargetFont, moved right by
// the width of the first part: "12.abc" becomes "12." and "abc". Without a dot the whole text is
// drawn in TargetFont. An early return leaves *handled untouched.
void CSelectConceptsDlg::OnGrid1022Event54(short part, long row, long column, long* handled)
{
    if (column != 2 || row < 0)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (!SelectedGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CRect rect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    CDC* dc = SelectedGrid.GetDC();
    if (!dc)
        return;
    dc->FillSolidRect(&rect, static_cast<COLORREF>(SelectedGrid.GetBackColor()));
    const CString text = SelectedGrid.GetGrid()->GetCellValue(row, column);
    const int dot = text.Find(u'.');
    const CString first = dot < 0 ? CString() : text.Left(dot + 1);
    const CString second = dot < 0 ? text : text.Mid(dot + 1);
    dc->SetBkMode(TRANSPARENT);
    CRect firstRect = rect;
    dc->DrawText(first, &firstRect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    const int advance = dc->GetTextExtent(first).cx;
    CFont* before = TargetFont.GetSafeHandle() ? dc->SelectObject(&TargetFont) : nullptr;
    CRect secondRect(rect.left + advance, rect.top, rect.right, rect.bottom);
    dc->DrawText(second, &secondRect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // The earlier font is put back before the device context is released, so that TargetFont does
    // not stay selected in it.
    if (before)
        dc->SelectObject(before);
    SelectedGrid.ReleaseDC(dc);
    *handled = 1;
}

// Select, deselect -----------------------------------------------------------

// "Hierarchy" stays ticked, though disabled, in the verse and search scopes,
// where the list stands in the tree's place: there the tree's way of
// selecting (every concept with a mark) would select every concept the verse
// or the search found, and a click in the selected list would take them all
// out of the list. The tree's ways hold only while the tree is shown.
BOOL CSelectConceptsDlg::TreeShown() const { return ShowHierarchy && Scope == 0; }

// The top rows are read before refill runs, because refilling empties the grids. They are then
// limited to the new row count: a top of 30 in a list that now has 12 rows becomes 11, and an
// empty list gets 0. The flags tell which lists are scrolled back.
void CSelectConceptsDlg::KeepFirstVisibleRows(BOOL conceptList, BOOL selected, const std::function<void()>& refill)
{
    const long conceptTop = ConceptGrid.GetRows().GetProp19(2);
    const long selectedTop = SelectedGrid.GetRows().GetProp19(2);
    refill();
    if (conceptList)
        ConceptGrid.GetRows().SetProp19(2, std::min(conceptTop, std::max(0L, ConceptGrid.GetRows().GetCount() - 1)));
    if (selected)
        SelectedGrid.GetRows().SetProp19(
            2, std::min(selectedTop, std::max(0L, SelectedGrid.GetRows().GetCount() - 1)));
}

// While the tree is shown, each concept with a mark is raised to 2 before the refill. In the list
// the clicks have already set the 2, so refilling alone moves the rows across.
void CSelectConceptsDlg::OnSelectConcepts()
{
    if (TreeShown()) {
        KeepFirstVisibleRows(FALSE, TRUE, [this] {
            const int n = Document ? Document->GetSourceConceptCount(Category) : 0;
            for (int i = 0; i < n; ++i) {
                if (GetMark(i) > 0)
                    SetMark(i, 2);
            }
            FillHierarchyTree();
            FillConceptList();
        });
    } else {
        KeepFirstVisibleRows(TRUE, TRUE, [this] { FillConceptList(); });
    }
    GetDlgItem(IDC_SC_SELECT)->EnableWindow(FALSE);
}

// The clicks in the selected list have already lowered the marks; refilling moves the rows back to
// the concept list.
void CSelectConceptsDlg::OnDeselectConcepts()
{
    if (TreeShown())
        FillHierarchyTree();
    KeepFirstVisibleRows(TRUE, TRUE, [this] { FillConceptList(); });
    GetDlgItem(IDC_SC_DESELECT)->EnableWindow(FALSE);
}

void CSelectConceptsDlg::OnDeselectAll()
{
    // Every selected concept goes back to the list: its mark 2 becomes what
    // the scope gives an unselected concept.
    SelectedConcepts.Empty();
    const int n = Document ? Document->GetSourceConceptCount(Category) : 0;
    for (int i = 0; i < n; ++i) {
        if (GetMark(i) == 2)
            SetMark(i, MarkedConceptsOnly ? 1 : 0);
    }
    MarkSelectedConcepts();
    if (TreeShown())
        FillHierarchyTree();
    KeepFirstVisibleRows(TRUE, FALSE, [this] { FillConceptList(); });
    GetDlgItem(IDC_SC_SELECT)->EnableWindow(FALSE);
    GetDlgItem(IDC_SC_DESELECT)->EnableWindow(FALSE);
}

// Scopes -------------------------------------------------------------------------

void CSelectConceptsDlg::OnEntireOntologyRadio()
{
    CWaitCursor wait;
    UpdateData(TRUE);
    ShowStructureEditor(FALSE);
    LetterCombo.EnableWindow(!ShowHierarchy);
    GetDlgItem(IDC_SC_HIERARCHY)->EnableWindow(TRUE);
    ConceptTree.ShowWindow(ShowHierarchy ? SW_SHOW : SW_HIDE);
    ConceptGrid.ShowWindow(ShowHierarchy ? SW_HIDE : SW_SHOW);
    // The selection is saved as keys, sense letter and name with a comma after each, the form
    // FindConceptByKey takes one at a time: sense B of "abc" adds "Babc,". It is read from the
    // rows of the selected list, so this must come before FillConceptList empties them, and the
    // marks are cleared only afterwards.
    SelectedConcepts.Empty();
    const long rows = SelectedGrid.GetRows().GetCount();
    for (long r = 0; r < rows; ++r) {
        const int p = ConceptOfRow(SelectedGrid, r);
        SelectedConcepts += GetConceptSenseLetter(Category, p) + GetConceptText(Category, p, 0) + u",";
    }
    if (Document)
        Document->ClearConceptMarks();
    MarkedConceptsOnly = FALSE;
    MarkSelectedConcepts();
    FillConceptList();
    if (ShowHierarchy)
        FillHierarchyTree();
    HideConceptInfo();
}

void CSelectConceptsDlg::OnSearchTextsRadio()
{
    UpdateData(TRUE);
    ShowStructureEditor(TRUE);
    GetDlgItem(IDC_SC_HIERARCHY)->EnableWindow(FALSE);
    LetterCombo.EnableWindow(FALSE);
    ConceptTree.ShowWindow(SW_HIDE);
    ConceptGrid.ShowWindow(SW_SHOW);
    if (Document)
        Document->ClearConceptMarks();
    // Set before the refill, which from then on lists only concepts with a mark.
    MarkedConceptsOnly = TRUE;
    MarkSelectedConcepts();
    FillConceptList();
    // A structure already entered is kept when the user comes back to this scope; only an empty
    // one is started anew.
    if (StructureText.IsEmpty()) {
        ClearStructure();
        StructureWordIndex = 1;
        BuildStructureText();
    }
    RedrawStructureGrid();
    Invalidate();
    HideConceptInfo();
}

void CSelectConceptsDlg::OnCurrentVerseRadio()
{
    CWaitCursor wait;
    UpdateData(TRUE);
    ShowStructureEditor(FALSE);
    GetDlgItem(IDC_SC_HIERARCHY)->EnableWindow(FALSE);
    LetterCombo.EnableWindow(FALSE);
    ConceptTree.ShowWindow(SW_HIDE);
    ConceptGrid.ShowWindow(SW_SHOW);
    if (Document)
        Document->ClearConceptMarks();
    MarkedConceptsOnly = TRUE;
    if (Document) {
        int book = 1, chapter = 1, verse = 1;
        Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
        // The verse's marks are set after the old ones are cleared and before the list is filled,
        // since the list is built from them.
        CTesselUtils::MarkConceptsOfVerse(book, chapter, verse, SourceTextType, Document);
    }
    MarkSelectedConcepts();
    FillConceptList();
    HideConceptInfo();
}

// Letter jump and wheel ----------------------------------------------------------

void CSelectConceptsDlg::OnSelChange1947()
{
    UpdateData(TRUE);
    // The names are source words: their letters and variants come from the
    // source side's sequence, as the letter list's do (the target's would
    // miss them). The rows searched are the list's own rows, whose concepts
    // are not those at the same positions of the lexicon once the list is
    // narrowed to a verse or a search.
    CString sequence, ignored;
    int fontType = 0;
    if (Document)
        Document->GetSortingSequence(sequence, ignored, fontType, FALSE);
    // With a bar in front, the first entry is found by the same search as the others. For
    // "a/xy|b/z" and the letter "a", the match is at 0, the text from 3 on is "xy|b/z", and
    // cutting at the bar leaves the variants "xy".
    if (sequence.Left(1) != u"|")
        sequence = u"|" + sequence;
    const long rows = ConceptGrid.GetRows().GetCount();
    // If no row begins with the chosen letter, the search goes on with the letters after it, so
    // the list jumps to the next one that has a name. With none left the list stays where it is
    // and only takes the focus.
    for (int entry = std::max(0, LetterComboIndex); entry < LetterCombo.GetCount(); ++entry) {
        CString letter;
        LetterCombo.GetLBText(entry, letter);
        CString variants;
        if (const int at = sequence.Find(u"|" + letter + u"/"); at >= 0) {
            variants = sequence.Mid(at + letter.GetLength() + 2);
            if (const int bar = variants.Find(u'|'); bar >= 0)
                variants = variants.Left(bar);
        }
        for (long r = 0; r < rows; ++r) {
            const CString name = GetConceptText(Category, ConceptOfRow(ConceptGrid, r), 0);
            // The letter may be several characters long and is compared as a whole, whereas each
            // variant is a single character compared with the name's first.
            BOOL match = !name.IsEmpty() && name.Left(letter.GetLength()) == letter;
            for (int v = 0; !match && v < variants.GetLength(); ++v)
                match = !name.IsEmpty() && name[0] == variants[v];
            if (match) {
                ConceptGrid.GetRows().SetProp19(2, r);
                ConceptGrid.SetFocus();
                return;
            }
        }
    }
    ConceptGrid.SetFocus();
}

// The wheel moves the concept list wherever the pointer is in the dialog, and TRUE reports the
// message as handled.
BOOL CSelectConceptsDlg::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CDatatblRows rows = ConceptGrid.GetRows();
    rows.SetProp19(2, GridWheelTopRow(rows.GetProp19(2), zDelta, rows.GetCount()));
    return TRUE;
}

// Search controls -------------------------------------------------------------

void CSelectConceptsDlg::EnableSearchButtons(BOOL enable)
{
    for (int id : {IDC_SC_TEXT, IDC_SC_START_SEARCH, IDOK, IDCANCEL}) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enable);
    }
    if (CWnd* w = GetDlgItem(IDC_SC_CANCEL_SEARCH))
        w->EnableWindow(!enable);
}

void CSelectConceptsDlg::OnTextButton()
{
    // Brings in the state of the check box first, as MultipleTexts decides which dialog opens.
    UpdateData(TRUE);
    BOOL ok = FALSE;
    if (MultipleTexts) {
        CMultipleTextsDlg passages(this);
        passages.Mode = 3;
        passages.Document = Document;
        ok = passages.DoModal() == IDOK;
    } else {
        CStartEndBookDlg dlg;
        dlg.Document = Document;
        dlg.SaveRange = TRUE;
        ok = dlg.DoModal() == IDOK;
    }
    if (ok)
        UpdateSearchRangeText();
    UpdateData(FALSE);
    SetDlgItemText(IDC_SC_START_SEARCH, u"Start Search");
    // Emptied even when the dialog was cancelled, so the next start reads the passages afresh
    // instead of continuing an earlier run.
    PassageList.Empty();
}

void CSelectConceptsDlg::OnMultipleTextsCheck()
{
    UpdateData(TRUE);
    UpdateSearchRangeText();
    UpdateData(FALSE);
    SetDlgItemText(IDC_SC_START_SEARCH, u"Start Search");
    PassageList.Empty();
}

// Runs the search over one range or over the chosen passages in turn. Marks of 1 from an earlier
// search are cleared while selected concepts keep theirs, and the list is refilled before the
// search begins.
void CSelectConceptsDlg::OnStartSearch()
{
    if (!ValidateSearchStructure())
        return;
    for (int& mark : ColumnMarks)
        mark = 0;
    RedrawStructureGrid();
    BuildStructureText();
    SearchReference.Empty();
    UpdateData(FALSE);
    ClearFoundMarks();
    MarkedConceptsOnly = TRUE;
    MarkSelectedConcepts();
    FillConceptList();
    if (!MultipleTexts) {
        RunConceptSearch();
        return;
    }
    // The passages are fetched only when none are left over. If a search breaks off, the rest stay
    // in PassageList and the next start goes on with them.
    if (PassageList.IsEmpty() && Document)
        PassageList = Document->GetPassageList(3);
    while (!PassageList.IsEmpty()) {
        const int bar = PassageList.Find(u'|');
        const CString item = bar < 0 ? PassageList : PassageList.Left(bar);
        // The passage is taken off the list before it is searched. OnCancelSearch can therefore
        // empty the list during a search, and the loop ends after the current passage.
        PassageList = bar < 0 ? CString() : PassageList.Mid(bar + 1);
        // Only passages whose entry ends in "1" are searched; the others are dropped from the
        // list.
        if (item.Right(1) != u"1")
            continue;
        const std::vector<int> fields = CaretNumbers(item, 7);
        // A passage may belong to another source text. The type is read back from the document
        // after the switch, so the dialog holds what the document really selected.
        if (fields[0] != SourceTextType && Document) {
            Document->SelectSourceText(fields[0]);
            SourceTextType = Document->CurrentSourceTextType;
        }
        TakePassageRange(fields);
        UpdateData(FALSE);
        if (CWnd* range = GetDlgItem(IDC_SC_RANGE))
            range->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        // Each passage is searched from its own start, not from where the one before it stopped.
        CurrentBook = StartBook;
        CurrentChapter = StartChapter;
        CurrentVerse = StartVerse;
        if (!RunConceptSearch())
            break;
    }
}

// Sets the request flag for the running search and drops the passages still waiting, so that the
// next start does not resume them.
void CSelectConceptsDlg::OnCancelSearch()
{
    CancelRequested = TRUE;
    PassageList.Empty();
}
