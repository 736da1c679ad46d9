// The item grid's modes (the hidden "Stems", "Forms" and "Features" buttons,
// "Edit" and "Show Tags"), the edits typed into its cells, and its scroll
// buttons in the scrolled mode of long lists.
#include "docshared/Utilities.h"
#include "document/QM1Doc.h"
#include "shared/ScrolledGridRows.h"
#include "views/Adaptation/AdaptationCursor.h"
#include "views/Adaptation/LexicalFormEdit.h"
#include "views/Adaptation/ParagraphAnalysis.h"
#include "views/Adaptation/StemCommit.h"

void CParagraphAnalysis::SetItemGridMode(int mode)
{
    const struct {
        int mode, button;
    } buttons[] = {{StemsMode, IDC_STEMS_MODE}, {FormsMode, IDC_FORMS_MODE}, {FeaturesMode, IDC_FEATURES_MODE}};
    for (const auto& b : buttons)
        if (b.mode == mode)
            static_cast<CButton*>(GetDlgItem(b.button))->SetState(TRUE);
    if (ItemGridMode == mode)
        return;
    for (const auto& b : buttons)
        if (b.mode != mode)
            static_cast<CButton*>(GetDlgItem(b.button))->SetState(FALSE);
    CWnd* edit = GetDlgItem(IDC_EDIT);
    if (mode == StemsMode) {
        edit->ShowWindow(SW_HIDE);
    } else {
        edit->SetWindowText(mode == FormsMode ? u"Form Rules" : u"Edit a Feature");
        edit->ShowWindow(SW_SHOW);
    }
    GetDlgItem(IDC_SHOW_TAGS)->ShowWindow(mode == FormsMode ? SW_SHOW : SW_HIDE);
    ItemGridMode = mode;
    ShowTags = FALSE;
    FeatureEditPending = FALSE;
    const TypedEdits typed = ReadTypedEdits();
    BuildItemGridColumns();
    FillItemGrid();
    KeepTypedEdits(typed);
}

void CParagraphAnalysis::OnStems() { SetItemGridMode(StemsMode); }
void CParagraphAnalysis::OnForms() { SetItemGridMode(FormsMode); }
void CParagraphAnalysis::OnFeatures() { SetItemGridMode(FeaturesMode); }

void CParagraphAnalysis::OnEdit()
{
    if (!Document)
        return;
    const int category = Cursor.category;
    if (ItemGridMode == FormsMode) {
        if (Document->GetLexicalFormCount(category, CString()) == 0) {
            AfxMessageBox(u"Before you can enter any form rules, you must first add at least one new form for this "
                          u"syntactic category.");
            return;
        }
        CWindowOpeners::Show(OpenerWindow::LexicalRules, GrammarBrowser, this, [&](OpenerInputs& in) {
            in.doc = Document;
            in.category = category;
            in.mode = 1;
        });
    } else if (ItemGridMode == FeaturesMode) {
        if (FeatureEditPending) {
            CString message;
            message.Format(u"Before you edit the features, please select a value for the %s feature by clicking on "
                           u"the drop down arrow and then pushing the Enter key.",
                Document->GetFeatureName(category, FeatureEditColumn - 1, TRUE, CString()).GetString());
            AfxMessageBox(message);
            return;
        }
        if (Document->GetFeatureCount(category, TRUE, CString()) == 0) {
            AfxMessageBox(u"Before you can edit any features, you must first add at least one new feature for this "
                          u"syntactic category.");
            return;
        }
        CWindowOpeners::Show(OpenerWindow::EditFeatureValues, FeatureValuesEditor, this, [&](OpenerInputs& in) {
            in.doc = Document;
            in.category = category;
        });
    }
}

void CParagraphAnalysis::OnShowTags()
{
    CDataGrid* grid = ItemGrid.GetGrid();
    if (!grid || !Document)
        return;
    const TypedEdits typed = ReadTypedEdits();
    UpdateData(TRUE);
    const int view = ShowTags ? 4 : 2;
    RebuildingGrid = TRUE;
    for (long c = 0; c < grid->GetColumnCount(); ++c) {
        const int width = c == 1 ? Document->GetColumnWidth(Cursor.category, 1, u"Glosses")
                                 : Document->GetColumnWidth(Cursor.category, view, grid->GetColumnHeading(c));
        grid->SetColumnWidth(c, static_cast<float>(width));
    }
    FillItemGrid();
    ShowItemReferences();
    LoadItemEdit();
    KeepTypedEdits(typed);
    RebuildingGrid = FALSE;
}

void CParagraphAnalysis::OnCellEditUpperGrid(long, long column)
{
    // Only a feature value is chosen from a list: other cells leave nothing
    // pending that "Edit" would wait for.
    if (ItemGridMode != FeaturesMode || column < 2)
        return;
    FeatureEditPending = TRUE;
    FeatureEditColumn = static_cast<int>(column);
}

// What is typed over another entry's row would be dropped by the next move
// of the walk, and the grid would scroll away from the walk's row: only the
// walk's row takes entries (and shows its lists' arrows), in the steps that
// edit entries.
bool CParagraphAnalysis::ItemRowTakesEntries(long row) const
{
    const bool entries = Cursor.step == AdaptationStemsStep || Cursor.step == AdaptationLexicalFormsStep;
    return entries && row == Cursor.itemIndex;
}

void CParagraphAnalysis::OnBeforeEditUpperGrid(long row, long, long* cancel)
{
    if (cancel && !ItemRowTakesEntries(row))
        *cancel = 1;
}

void CParagraphAnalysis::OnCellChangedUpperGrid(long row, long column)
{
    CDataGrid* grid = ItemGrid.GetGrid();
    const int category = Cursor.category;
    const int r = static_cast<int>(row);
    if (!grid || !Document || column <= 0 || r < 0 || r >= GetCategoryEntryCount(*Document, category))
        return;
    CString value = grid->GetCellValue(row, column);
    if (column == 1) {
        Document->SetTargetEntryField(category, r, 1, value);
        return;
    }
    switch (ItemGridMode) {
    case StemsMode:
        // The row shows the comment in column 3 and the sample sentences in
        // column 4: each edit goes to the field it shows.
        if (column == 3)
            Document->SetTargetEntryField(category, r, 2, value);
        else if (column == 4)
            // The cell shows the field whole, runs and all: a value that
            // still holds its "~!~" is stored as it stands.
            Document->SetTargetEntryField(category, r, 11, value.Find(u"~!~") >= 0 ? value : value + u"~!~");
        break;
    case FormsMode: {
        if (column == 2) {
            RebuildStemRecord(*Document, category, 1, r, value);
        } else {
            // What was typed is kept: it becomes the entry's form, entered by
            // hand; an emptied cell gives the generated form back.
            AdaptationCursor at;
            at.category = category;
            at.itemIndex = r;
            at.groupNumber = static_cast<int>(column) - 2;
            CString shown = Document->GetTargetEntryField(category, r, static_cast<int>(column) + 8);
            shown = shown.Left(1) == CString(u"&") ? shown.Mid(1) : CUtilities::RemoveBracketedParts(shown);
            CommitLexicalFormEdit(*Document, at, shown, value.IsEmpty() ? CString(u" ") : value);
        }
        FillEntryRow(r);
        break;
    }
    case FeaturesMode: {
        FeatureEditPending = FALSE;
        const int feature = static_cast<int>(column) - 1;
        CString features = Document->GetTargetEntryField(category, r, 3);
        while (features.GetLength() < feature)
            features += u"-";
        features.SetAt(feature - 1, Document->GetFeatureValueCode(category, feature, value, TRUE));
        Document->SetTargetEntryField(category, r, 3, features);
        // The forms follow the new features; forms entered by hand stay.
        RebuildStemRecord(*Document, category, 1, r, Document->GetTargetEntryField(category, r, 9));
        break;
    }
    default: break;
    }
}

void CParagraphAnalysis::OnItemGridScroll(int event, long* cancel)
{
    if (CDataGrid* grid = ItemGrid.GetGrid())
        FillEntryRow(static_cast<int>(ScrolledGridRow(*grid, event, ItemCount, cancel)));
}

void CParagraphAnalysis::OnScrollButton41UpperGrid(long* cancel) { OnItemGridScroll(41, cancel); }
void CParagraphAnalysis::OnScrollButton42UpperGrid(long* cancel) { OnItemGridScroll(42, cancel); }
void CParagraphAnalysis::OnScrollButton43UpperGrid(long* cancel) { OnItemGridScroll(43, cancel); }
void CParagraphAnalysis::OnScrollButton44UpperGrid(long* cancel) { OnItemGridScroll(44, cancel); }
void CParagraphAnalysis::OnScrollButton45UpperGrid(long* cancel) { OnItemGridScroll(45, cancel); }
void CParagraphAnalysis::OnScrollButton46UpperGrid(long* cancel) { OnItemGridScroll(46, cancel); }
