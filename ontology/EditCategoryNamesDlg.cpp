/*
 * Lets the user edit the names and abbreviations of the syntactic categories in a grid, one row
 * per entry of the document's SyntacticNameTable. Entries are split at semicolons into cells when
 * the grid is filled and joined again on OK. Edits stay in the grid until then, and NamesChanged
 * decides whether OK has anything to store. Restoring the original values and the check box, in
 * contrast, act on the document at once.
 */
#include "ontology/EditCategoryNamesDlg.h"

#include "document/QM1Doc.h"

namespace {

// The five ";"-ended fields of a SyntacticNameTable entry (missing ones empty).
std::vector<CString> EntryFields(CString entry)
{
    // The result has exactly Columns elements, so callers can index it freely. "N;Noun" gives "N",
    // "Noun" and then empty strings; text beyond the last column is dropped.
    std::vector<CString> fields;
    for (int f = 0; f < CEditCategoryNamesDlg::Columns; ++f) {
        const int semicolon = entry.Find(u';');
        if (semicolon < 0) {
            fields.push_back(entry);
            entry.Empty();
            continue;
        }
        fields.push_back(entry.Left(semicolon));
        entry = entry.Mid(semicolon + 1);
    }
    return fields;
}

} // namespace

BEGIN_MESSAGE_MAP(CEditCategoryNamesDlg, CDialog)
    ON_BN_CLICKED(IDC_RESTORE_ORIGINAL_VALUES, &CEditCategoryNamesDlg::OnRestoreOriginalValues)
    ON_BN_CLICKED(IDC_ALWAYS_USE_SYNTACTIC_NAMES, &CEditCategoryNamesDlg::OnAlwaysUseSyntacticNamesAndAbbreviations)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CEditCategoryNamesDlg, CDialog)
    ON_EVENT(CEditCategoryNamesDlg, IDC_NAMES_GRID, 6, OnCellChangedGrid1032, VTS_I4 VTS_I4)
    ON_EVENT(CEditCategoryNamesDlg, IDC_NAMES_GRID, 38, OnBeforeEditGrid1032, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditCategoryNamesDlg, IDC_NAMES_GRID, 25, OnValidateGrid1032, VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CEditCategoryNamesDlg::CEditCategoryNamesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CEditCategoryNamesDlg::~CEditCategoryNamesDlg() = default;

void CEditCategoryNamesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAMES_GRID, Grid);
    DDX_Check(pDX, IDC_ALWAYS_USE_SYNTACTIC_NAMES, AlwaysUseSyntacticNames);
}

BOOL CEditCategoryNamesDlg::OnInitDialog()
{
    // The base class runs the data exchange that attaches Grid to its control, so it must come
    // before the grid is filled.
    CDialog::OnInitDialog();
    FillNamesGrid();
    if (Document)
        AlwaysUseSyntacticNames = Document->AlwaysUseSyntacticNames;
    UpdateData(FALSE);
    return TRUE;
}

void CEditCategoryNamesDlg::FillNamesGrid()
{
    NamesChanged = FALSE;
    if (!Document)
        return;
    Grid.SetAutoRedraw(FALSE);
    Grid.GetRows().SetCount(Rows);
    for (int i = 0; i < Rows; ++i) {
        // A table shorter than the grid gives blank rows rather than a read past its end.
        const CString entry = i < Document->SyntacticNameTable.GetSize() ? Document->SyntacticNameTable[i] : CString();
        const std::vector<CString> fields = EntryFields(entry);
        CDatatblValue values;
        values.CreateArray(Columns);
        for (int f = 0; f < Columns; ++f)
            values.SetElement(fields[static_cast<std::size_t>(f)], f);
        Grid.GetRows().GetItem(i).SetValue(values);
    }
    for (int c = 1; c < Columns; ++c)
        Grid.GetColumns().GetItem(c).SetProp13(1);
    Grid.SetAutoRedraw(TRUE);
}

void CEditCategoryNamesDlg::OnCellChangedGrid1032(long, long)
{
    NamesChanged = TRUE;
}

void CEditCategoryNamesDlg::OnBeforeEditGrid1032(long, long column, long* cancel)
{
    // The code column names the category; only OK's names are editable.
    if (column == 0 && cancel)
        *cancel = 1;
}

void CEditCategoryNamesDlg::OnValidateGrid1032(long, long, long* cancel)
{
    // ";" ends each field of a stored entry: a name holding one would shift
    // every later field.
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || grid->GetEditValue().Find(u';') < 0)
        return;
    AfxMessageBox(u"You cannot include a semicolon (';') in a name or abbreviation.  Please remove the semicolon.");
    grid->SetEditValue(grid->GetOriginalValue());
    if (cancel)
        *cancel = 0;
}

void CEditCategoryNamesDlg::OnRestoreOriginalValues()
{
    if (!Document)
        return;
    Document->LoadSyntacticNames(TRUE);
    FillNamesGrid();
    // Set after the refill, because FillNamesGrid clears the flag; in the other order OK would
    // close without storing the restored names.
    NamesChanged = TRUE;
}

// Reads the box and passes its state to the document on the click itself, without waiting for OK.
void CEditCategoryNamesDlg::OnAlwaysUseSyntacticNamesAndAbbreviations()
{
    UpdateData(TRUE);
    if (Document)
        Document->SetAlwaysUseSyntacticNames(AlwaysUseSyntacticNames);
}

// All rows are checked and joined before the document is touched, so an empty cell leaves the
// table as it was and the dialog open. Without changes or a document it simply closes.
void CEditCategoryNamesDlg::OnOK()
{
    if (NamesChanged && Document) {
        CStringArray entries;
        for (int i = 0; i < Rows; ++i) {
            CString entry;
            for (int c = 0; c < Columns; ++c) {
                const CString value = Grid.GetCells().GetItem(i, c).GetValue().ToString();
                // Only a copy is trimmed for the test: a cell of blanks counts as empty, but a
                // name is stored with the blanks the user typed. Column 0 is exempt, since it
                // cannot be edited here.
                CString trimmed = value;
                if (c > 0 && trimmed.Trim().IsEmpty()) {
                    CString message;
                    message.Format(u"Please enter a name or abbreviation in every cell.  Row %i has an empty one.",
                        i + 1);
                    AfxMessageBox(message);
                    return;
                }
                entry += value + u";";
            }
            entries.Add(entry);
        }
        // The document's table takes the new names only once they are
        // stored; a failed save (its reason already said) keeps the old ones
        // and the dialog open.
        CStringArray previous;
        previous.Copy(Document->SyntacticNameTable);
        // The table only ever grows here, so that SetAt has an element to write to; entries after
        // the grid's rows keep their contents.
        if (Document->SyntacticNameTable.GetSize() < CQM1Doc::SyntacticNameCapacity)
            Document->SyntacticNameTable.SetSize(CQM1Doc::SyntacticNameCapacity);
        for (int i = 0; i < Rows; ++i)
            Document->SyntacticNameTable.SetAt(i, entries[i]);
        if (!Document->SaveSyntacticCategoryNames()) {
            Document->SyntacticNameTable.Copy(previous);
            return;
        }
    }
    CDialog::OnOK();
}

void CEditCategoryNamesDlg::OnCancel()
{
    // Restoring works on the document's own table, so closing the grid alone would not undo it;
    // the document is asked to load its names again.
    if (Document)
        Document->LoadSyntacticNames(FALSE);
    CDialog::OnCancel();
}
