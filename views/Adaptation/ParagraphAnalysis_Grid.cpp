// The adaptation view's item grid (columns, rows, the row of the current
// entry), the loading of its edit boxes and the commit of what was typed.
#include <algorithm>

#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "views/Adaptation/ItemCommit.h"
#include "views/Adaptation/ItemEditTexts.h"
#include "views/Adaptation/ItemGridColumns.h"
#include "views/Adaptation/ItemGridRows.h"
#include "views/Adaptation/ItemReferences.h"
#include "views/Adaptation/InsertedWords.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/Adaptation/RuleStepMoves.h"

namespace {

// From this many entries the rows are written as the grid scrolls to them.
constexpr int kScrolledFrom = 25;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// In these two steps a row of the item grid is a lexicon entry, so Cursor.itemIndex is both the
// grid row and the entry's index in its category.
bool ListsEntries(int step)
{
    return step == AdaptationStemsStep || step == AdaptationLexicalFormsStep;
}

// An entry's row: its cells, the hand-entered forms on white, and its
// heading, the entry's number and ".".
void WriteEntryRow(CDataGrid& grid, int row, const ItemGridRow& values)
{
    grid.SetRowValues(row, values.cells);
    for (std::size_t c = 0; c < values.white.size(); ++c)
        if (values.white[c])
            grid.SetCellBackColor(row, static_cast<long>(c), kWhite);
    CString heading;
    heading.Format(u"%d.", row + 1);
    grid.SetRowHeading(row, heading);
}

}  // namespace

// Sets up the columns only: SetItemGridMode calls FillItemGrid afterwards to write the rows.
// RebuildingGrid is raised while the columns change, because the draw handler passes it on to the
// cell painting; the early return stands before it, so the flag cannot stay raised.
void CParagraphAnalysis::BuildItemGridColumns()
{
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || !Document)
        return;
    RebuildingGrid = TRUE;
    const std::vector<ItemGridColumn> specs =
        BuildItemGridColumnSpecs(*Document, Cursor.step, Cursor.category, ShowTags);
    grid->SetColumnCount(static_cast<long>(specs.size()));
    // May come back null, in which case the form columns keep the font they have. One font serves
    // all of them and lives until the end of this method.
    std::unique_ptr<CDatatblFont> formFont = Document->CreateAdaptationOleFont();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const ItemGridColumn& spec = specs[i];
        const long column = static_cast<long>(i);
        if (spec.setHeading)
            grid->SetColumnHeading(column, spec.heading);
        grid->SetColumnWidth(column, static_cast<float>(spec.width));
        // The list of inserted words takes only headings and widths; the properties below are for
        // the other steps.
        if (Cursor.step == AdaptationInsertedWordsStep)
            continue;
        grid->SetColumnProp(column, 22, 2);
        if (spec.lexicalForm) {
            if (formFont)
                grid->SetColumnFont(column, formFont->Font());
            grid->SetColumnProp(column, 20, 1);
            grid->SetColumnProp(column, 6, 135);
            grid->SetColumnProp(column, 13, 1);
            grid->SetColumnProp(column, 7, 100);
        }
    }
    // In Features mode column c shows feature c - 1: its cells are picked
    // from that feature's values. The other modes type their cells.
    const int features = ItemGridMode == FeaturesMode && ListsEntries(Cursor.step)
        ? Document->GetFeatureCount(Cursor.category, TRUE, CString())
        : 0;
    // With 3 features, columns 2 to 4 get the values of features 1 to 3, and column 5 would be
    // feature 4 and gets an empty list. Outside Features mode the count is 0, so every column from
    // 2 on gets an empty list, which also removes what Features mode had set.
    for (long column = 2; column < static_cast<long>(specs.size()); ++column) {
        const int feature = static_cast<int>(column) - 1;
        grid->SetColumnChoiceList(column, feature <= features
                ? Document->FormatTabbedFromSlashList(Cursor.category,
                      Document->GetFeatureName(Cursor.category, feature, TRUE, CString()), TRUE)
                : CString());
    }
    RebuildingGrid = FALSE;
}

// Rereads all rows from the document and tries to keep the scroll position. The UpdateData(FALSE)
// near the end writes the members over the edit boxes, so a caller that must not lose typed text
// takes it with ReadTypedEdits first and puts it back with KeepTypedEdits. A step that fits
// neither branch leaves the grid empty and ItemCount as it was.
void CParagraphAnalysis::FillItemGrid()
{
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || !Document)
        return;
    Document->ShowWaitCursor();
    // Read before the rows are removed, since the position is lost with them.
    long top = grid->GetFirstVisibleRow(2);
    grid->RemoveAllRows();
    // Leaves the scrolled mode of a long list, so that a short list after it gets plain rows;
    // FillEntryRow and ScrollItemGridTo tell the two modes apart by this count.
    grid->ScrollRows(0);
    const int columns = static_cast<int>(grid->GetColumnCount());
    if (ListsEntries(Cursor.step)) {
        ItemCount = GetCategoryEntryCount(*Document, Cursor.category);
        // 24 entries are all written here; with 25 only the scroll range is set, and
        // OnItemGridScroll writes the rows through FillEntryRow.
        if (ItemCount >= kScrolledFrom) {
            grid->ScrollRows(ItemCount);
        } else {
            grid->SetRowCount(ItemCount);
            for (int j = 0; j < ItemCount; ++j)
                WriteEntryRow(*grid, j, BuildItemGridRow(*Document, Cursor.category, j, ItemGridMode, ShowTags, columns));
        }
    } else if (Cursor.step >= AdaptationInsertedWordsStep) {
        ItemCount = FillInsertedWordList(*Document, CategoryListText());
        grid->SetRowCount(ItemCount);
        const CStringArray& words = Document->TargetLexicon.UserDefinedCategoryList;
        for (int i = 0; i < ItemCount; ++i)
            grid->SetRowValues(i, {words.GetAt(i)});
    }
    // A list that became shorter may no longer have the old top row: with top 20 and 12 rows left,
    // the grid starts again at row 0.
    if (top >= grid->GetRowCount())
        top = 0;
    grid->SetFirstVisibleRow(2, top);
    // Categories count from 1, the combo box's index from 0.
    CategoryIndex = Cursor.category - 1;
    UpdateData(FALSE);
    Document->ShowArrowCursor();
}

// Writes one row anew from the document, in the current mode. An index outside the category's
// entries is ignored, so callers may pass the cursor's index unchecked.
void CParagraphAnalysis::FillEntryRow(int row)
{
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || !Document || row < 0 || row >= GetCategoryEntryCount(*Document, Cursor.category))
        return;
    const int columns = static_cast<int>(grid->GetColumnCount());
    // An entry just added may lie past the last row: with 5 rows, row 5 makes the count 6. In
    // scrolled mode the row count is left alone.
    if (row >= grid->GetRowCount() && grid->GetScrollRows() == 0)
        grid->SetRowCount(row + 1);
    // The row as the grid shows it in its mode: an empty row would leave the
    // feature cells, which the grid paints itself, blank.
    WriteEntryRow(*grid, row, BuildItemGridRow(*Document, Cursor.category, row, ItemGridMode, ShowTags, columns));
}

void CParagraphAnalysis::RefreshCurrentEntryRow()
{
    CDataGrid* grid = ItemGrid.GetGrid();
    const int row = Cursor.itemIndex;
    if (!grid || !Document || row < 0 || row >= GetCategoryEntryCount(*Document, Cursor.category))
        return;
    // FillEntryRow takes the mode from the member, so Forms mode is set for that one call and the
    // user's mode put back right after it.
    const int mode = ItemGridMode;
    ItemGridMode = FormsMode;
    FillEntryRow(row);
    ItemGridMode = mode;
    ScrollItemGridTo(row);
    UpdateData(FALSE);
}

// In a short list all rows are already written and only the first visible one moves. In scrolled
// mode the row has to be written as well once the position is set.
void CParagraphAnalysis::ScrollItemGridTo(int row)
{
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || row < 0)
        return;
    if (grid->GetScrollRows() > 0) {
        grid->SetScrollPosition(row);
        FillEntryRow(row);
    } else {
        grid->SetFirstVisibleRow(2, row);
    }
}

void CParagraphAnalysis::RelabelFormColumns()
{
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || !Document)
        return;
    const int forms = Document->GetLexicalFormCount(Cursor.category, CString());
    const int view = ShowTags ? 4 : 2;
    // Form k stands in column k + 2, the same mapping by which OnCellChangedUpperGrid finds the
    // form of an edited cell. The loop also stops at the grid's last column: with 5 columns only
    // forms 1 and 2 are labelled.
    for (int k = 1; k <= forms && k + 2 < grid->GetColumnCount(); ++k) {
        const CString name = Document->GetLexicalFormName(Cursor.category, k, CString());
        grid->SetColumnHeading(k + 2, name);
        grid->SetColumnWidth(k + 2, static_cast<float>(Document->GetColumnWidth(Cursor.category, view, name)));
    }
}

void CParagraphAnalysis::ShowEntry()
{
    if (Cursor.step == AdaptationLexicalFormsStep) {
        RefreshCurrentEntryRow();
        return;
    }
    FillEntryRow(Cursor.itemIndex);
    ScrollItemGridTo(Cursor.itemIndex);
}

// Sets the members only; the box shows the word at the next UpdateData(FALSE), such as the one in
// LoadItemEdit. An index outside the list gives an empty text.
void CParagraphAnalysis::TakeInsertedWord()
{
    const CStringArray& words = Document->TargetLexicon.UserDefinedCategoryList;
    ItemText = Cursor.itemIndex >= 0 && Cursor.itemIndex < std::min<int>(ItemCount, words.GetSize())
        ? words.GetAt(Cursor.itemIndex)
        : CString();
    NavigatorText = ItemText;
    ScrollItemGridTo(Cursor.itemIndex);
}

void CParagraphAnalysis::LoadItemEdit()
{
    if (!Document)
        return;
    const AdaptationEditTexts texts = LoadItemEditTexts(*Document, Cursor, ItemText, NavigatorText);
    ItemText = texts.itemText;
    NavigatorText = texts.first;
    SecondNavigatorText = texts.second;
    SecondBoxShown = texts.secondShown;
    // The texts as loaded are the baseline: ReadTypedEdits and CommitItemEdit see an edit as a
    // difference from them.
    LoadedFirst = NavigatorText;
    LoadedSecond = SecondNavigatorText;
    const CTargetLexicon::Category* lists =
        ListsEntries(Cursor.step) ? Document->TargetLexicon.Get(Cursor.category) : nullptr;
    const int index = Cursor.itemIndex;
    // Stays empty in steps that list no entries and for an index without a slot; the slot is
    // checked before the array is read.
    WalkedEntryID = lists && index >= 0 && index < lists->Count && lists->HasSlot(index)
        ? lists->EntryID.GetAt(index)
        : CString();
    GetDlgItem(IDC_SECOND_NAVIGATOR)->ShowWindow(SecondBoxShown ? SW_SHOW : SW_HIDE);
    UpdateData(FALSE);
}

// Exchanges just the two boxes into locals. UpdateData(TRUE) would overwrite NavigatorText and the
// other bound members, and the loaded state would be gone.
CParagraphAnalysis::TypedEdits CParagraphAnalysis::ReadTypedEdits()
{
    TypedEdits typed;
    CDataExchange dx(this, TRUE);
    DDX_Text(&dx, IDC_NAVIGATOR, typed.first);
    DDX_Text(&dx, IDC_SECOND_NAVIGATOR, typed.second);
    typed.firstTyped = typed.first != LoadedFirst;
    // A hidden second box never counts as typed in, whatever text it still holds.
    typed.secondTyped = SecondBoxShown && typed.second != LoadedSecond;
    return typed;
}

// Puts typed text back after a rebuild. LoadedFirst and LoadedSecond stay untouched, so with "a"
// loaded and "ab" typed the box shows "ab" and the next commit still sees a change.
void CParagraphAnalysis::KeepTypedEdits(const TypedEdits& typed)
{
    if (typed.firstTyped)
        NavigatorText = typed.first;
    if (typed.secondTyped)
        SecondNavigatorText = typed.second;
    CDataExchange dx(this, FALSE);
    DDX_Text(&dx, IDC_NAVIGATOR, NavigatorText);
    DDX_Text(&dx, IDC_SECOND_NAVIGATOR, SecondNavigatorText);
}

// Returns FALSE when the storing is refused; the baseline then stays, so the edit still counts as
// typed. Storing is attempted even without a change, and only the redrawing is skipped then.
BOOL CParagraphAnalysis::CommitItemEdit()
{
    if (!Document)
        return TRUE;
    UpdateData(TRUE);
    AdaptationEditBoxes boxes;
    boxes.first = NavigatorText;
    boxes.second = SecondNavigatorText;
    boxes.secondShown = SecondBoxShown;
    boxes.loadedFirst = LoadedFirst;
    boxes.loadedSecond = LoadedSecond;
    boxes.categoryListText = CategoryListText();
    const bool changed = boxes.first != LoadedFirst || (SecondBoxShown && boxes.second != LoadedSecond);
    const int entry = Cursor.itemIndex;
    BOOL rekeyed = FALSE;
    CString stored;
    // The leading :: is needed: inside the class the plain name would find this method.
    if (!::CommitItemEdit(*Document, Cursor, boxes, this, &rekeyed, &stored))
        return FALSE;
    if (!changed)
        return TRUE;
    // What was stored is what the grid shows from now on. A stem filed under
    // a new key may have moved the rows between its old place and its new.
    if (Cursor.step == AdaptationStemsStep) {
        // An entry at or past ItemCount is new to the grid; FillEntryRow would not update
        // ItemCount, so the whole grid is filled.
        if (rekeyed || entry >= ItemCount) {
            FillItemGrid();
            ShowItemReferences();
        } else {
            FillEntryRow(entry);
        }
    } else if (Cursor.step == AdaptationLexicalFormsStep) {
        FillEntryRow(entry);
    } else if (Cursor.step == AdaptationInsertedWordsStep) {
        FillItemGrid();
    } else if (Cursor.step == AdaptationLexicalRulesStep) {
        // The rule's forms are in the lexicon now: the list below shows
        // them, and the item reads as the rule now holds it.
        FillItemGrid();
        ShowItemReferences();
        // Replaces the old text inside the item: in "a b c" with "b" loaded and "d" stored, at is
        // 2 and the item becomes "a d c". An empty old text puts the new one in front; one not
        // found leaves the item alone. This must come before LoadedFirst is overwritten below.
        const int at = LoadedFirst.IsEmpty() ? 0 : ItemText.Find(LoadedFirst);
        if (at >= 0)
            ItemText = ItemText.Left(at) + stored + ItemText.Mid(at + LoadedFirst.GetLength());
    }
    LoadedFirst = boxes.first;
    LoadedSecond = boxes.second;
    return TRUE;
}

// Fills the lower grid for the current item. OccurrenceForms, which the draw handler hands to the
// cell painting, is set before the rows it belongs to.
void CParagraphAnalysis::ShowItemReferences()
{
    if (!Document)
        return;
    AdaptationCursor& c = Cursor;
    switch (c.step) {
    case AdaptationStemsStep: {
        const CTargetLexicon::Category* lists = Document->TargetLexicon.Get(c.category);
        OccurrenceForms = lists && c.itemIndex >= 0 && c.itemIndex < lists->Count && lists->HasSlot(c.itemIndex)
            ? CUtilities::RemoveBracketedParts(lists->Roots.GetAt(c.itemIndex))
            : CString();
        FillReferenceGrid(Document->GetTargetEntryTableField(c.category, c.itemIndex, 6));
        break;
    }
    case AdaptationLexicalRulesStep:
        FillFormListGrid();
        if (c.inSuppletiveForms && c.tableRow >= 0)
            if (CDataGrid* grid = OccurrencesGrid.GetGrid())
                grid->SetFirstVisibleRow(2, c.tableRow);
        break;
    case AdaptationLexicalFormsStep: {
        // The group number is capped at the category's number of forms: group 5 with 3 forms gives
        // 3. The same k then picks the form and its references, so that the two match.
        const int k = std::min(c.groupNumber, Document->GetLexicalFormCount(c.category, CString()));
        OccurrenceForms = RelatedLanguageForm(Document->GetTargetEntryTableField(c.category, c.itemIndex, 5), k);
        FillReferenceGrid(EntryTextField(Document->GetTargetEntryTableField(c.category, c.itemIndex, 6), k));
        break;
    }
    case AdaptationInsertedWordsStep:
        FillReferenceGrid(GetInsertedWordReferences(*Document, CategoryListText(), ItemText));
        break;
    case AdaptationSpelloutRulesStep:
    case AdaptationCliticRulesStep:
    case AdaptationPronounSpelloutRulesStep:
        OccurrenceForms = ItemText;
        FillReferenceGrid(GetRuleStepReferences(*Document, c));
        break;
    default: break;
    }
}

void CParagraphAnalysis::FillReferenceGrid(const CString& references)
{
    CDataGrid* grid = OccurrencesGrid.GetGrid();
    if (!grid || !Document)
        return;
    // The lower grid holds either references or a rule's forms, so filling one list clears the
    // other. Row i is ReferenceRows[i]; drawing and clicking rely on that index.
    FormListTexts.clear();
    ReferenceRows = BuildReferenceRows(*Document, references, Cursor.step, ReferenceRowCapacity);
    // Going through zero drops the old rows instead of reusing those that fit the new count.
    grid->SetRowCount(0);
    grid->SetRowCount(static_cast<long>(ReferenceRows.size()));
    grid->SetColumnProp(0, 6, 135);
    for (std::size_t i = 0; i < ReferenceRows.size(); ++i) {
        const long row = static_cast<long>(i);
        grid->SetRowHeading(row, ReferenceRows[i].heading);
        grid->SetCellValue(row, 0, ReferenceRows[i].text);
    }
}

void CParagraphAnalysis::FillFormListGrid()
{
    CDataGrid* grid = OccurrencesGrid.GetGrid();
    if (!grid || !Document)
        return;
    // With no reference rows, a click on a listed form finds no verse and does nothing.
    ReferenceRows.clear();
    FormListTexts = LexicalRuleFormList(*Document, Cursor.category, Cursor.groupNumber);
    grid->SetRowCount(0);
    grid->SetRowCount(static_cast<long>(FormListTexts.size()));
    for (std::size_t i = 0; i < FormListTexts.size(); ++i) {
        const long row = static_cast<long>(i);
        CString heading;
        // The cast matches %d, since size_t may be wider than int in a variable argument list.
        heading.Format(u"%d.", static_cast<int>(i) + 1);
        grid->SetRowHeading(row, heading);
        grid->SetCellValue(row, 0, FormListTexts[i]);
    }
}
