/*
 * Shows one feature of a source category at a time in a grid of value names, one-character codes
 * and examples, and writes the grid back to the document when the user moves to another feature or
 * category, tests, renames or confirms. FillFeatureList turns the chosen category into a feature
 * list and ShowFeature loads a feature into the grid. Edits set FeatureChanged, and
 * SaveFeatureValues stores them and clears it, so it has to succeed before the grid is loaded with
 * something else. The background of a row's name cell is state too: white marks a delivered value,
 * the user colour an added one. Export and printing read the document, not the grid.
 */
#include "ontology/EditDeepFeatureValuesDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "ontology/EditCategoryNamesDlg.h"
#include "ontology/OntologyDialogLook.h"

namespace F = FeatureValueRows;

namespace {

using OntologyLook::White;
// The value cells of a row. The name cell also carries the row's origin in its background colour,
// which IsSourceTextValue reads back.
constexpr long NameColumn = 0, CharacterColumn = 1, ExampleColumn = 2;
constexpr int HelpTopic = 272;
// Runs parallel to Categories and is indexed by CategoryIndex: entry 0 (Clauses) gives 63, entries
// 1 to 4 (the phrases) 64, Nouns 65, Verbs 66 and the remaining six 67.
constexpr int HelpTopics[CEditDeepFeatureValuesDlg::CategoryCount] = {63, 64, 64, 64, 64, 65, 66, 67, 67, 67, 67, 67,
    67};
// Features that OnEditFeatureName refuses to rename. The comparison is exact, so the spelling here
// has to match the stored names.
const char16_t* const FixedNames[] = {u"Number", u"Direct Speech Style", u"Direct Quote 1", u"Direct Quote 2",
    u"Direct Quote 3"};
// The stored form of a value list: a name, "/", its one character and "|" for each value.
// OnEditFeatureName gives this list to a verb feature that is renamed to "Sequence".
const char16_t* const SequenceValues =
    u"Unused/.|Not in a Sequence/N|First Coordinate/F|Last Coordinate/L|Coordinate/C|";

// The categories of the listings, in order, and how the export and the
// printout head them ("labelled": the category's label follows the name).
struct ListedCategory {
    // The document's category code, from the same set as in Categories but listed in a different
    // order, so an index into one table does not fit the other.
    int code;
    const char16_t* name;
    // Differs from the export's name for code 7, which is headed "Phrasals" in the text file and
    // "Pronouns" on paper.
    const char16_t* paperName;
    bool labelled;
};
constexpr ListedCategory ListedCategories[] = {{1, u"Nouns", u"Nouns", true}, {2, u"Verbs", u"Verbs", true},
    {3, u"Adjectives", u"Adjectives", true}, {4, u"Adverbs", u"Adverbs", true},
    {5, u"Adpositions", u"Adpositions", true}, {6, u"Conjunctions", u"Conjunctions", false},
    {7, u"Phrasals", u"Pronouns", false}, {8, u"Particles", u"Particles", false},
    {101, u"Noun Phrases", u"Noun Phrases", true}, {102, u"Verb Phrases", u"Verb Phrases", true},
    {103, u"Adjective Phrases", u"Adjective Phrases", true}, {104, u"Adverb Phrases", u"Adverb Phrases", true},
    {105, u"Clauses", u"Clauses", true}};

// The printed page, in the printer's units.
constexpr int PrintTop = 170, PrintBottom = 2200, PrintHeadingX = 150, PrintNameX = 350, PrintValuesX = 550,
              PrintRight = 2900;

// The characters of a value text: the one after each "/".
CString ValueCharacters(const CString& values)
{
    // The order of the values is kept: SequenceValues would give ".NFLC". Callers use the result
    // as a set and look up single characters in it with Find.
    CString characters;
    for (const FeatureValueRow& row : F::Read(values, CString()))
        characters += row.Character;
    return characters;
}

} // namespace

// The codes behind the entries of the category list. CategoryLabels and HelpTopics follow the same
// order, so an insertion or a move has to be made in all three. Codes 1 to 8 are word categories
// and 101 to 105 phrases and clauses, a split that OnTest relies on.
const int CEditDeepFeatureValuesDlg::Categories[CategoryCount] = {105, 101, 102, 103, 104, 1, 2, 3, 4, 5, 6, 7, 8};
const char16_t* const CEditDeepFeatureValuesDlg::CategoryLabels[CategoryCount] = {u"Clauses", u"Noun Phrases",
    u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases", u"Nouns", u"Verbs", u"Adjectives", u"Adverbs",
    u"Adpositions", u"Conjunctions", u"Phrasals", u"Particles"};

// Buttons, lists and the edit box report through this map, the grid through the event sink map
// below. There the VTS list of an entry has to match the parameters of its handler, since the
// arguments are passed on by that description.
BEGIN_MESSAGE_MAP(CEditDeepFeatureValuesDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_FEATURE_LIST, &CEditDeepFeatureValuesDlg::OnSelchangeFeatureList)
    ON_CBN_SELCHANGE(IDC_CATEGORY_LIST, &CEditDeepFeatureValuesDlg::OnSelchangeCategoryList)
    ON_BN_CLICKED(IDC_TEST, &CEditDeepFeatureValuesDlg::OnTest)
    ON_BN_CLICKED(IDC_COLOR, &CEditDeepFeatureValuesDlg::OnColor)
    ON_BN_CLICKED(IDC_RESTORE_ORIGINAL_FEATURE, &CEditDeepFeatureValuesDlg::OnRestoreOriginalFeature)
    ON_BN_CLICKED(IDC_EDIT_FEATURE_NAME, &CEditDeepFeatureValuesDlg::OnEditFeatureName)
    ON_BN_CLICKED(IDC_EDIT_SEMANTIC_NAMES, &CEditDeepFeatureValuesDlg::OnEditSemanticNames)
    ON_BN_CLICKED(IDC_HIDE_FEATURE, &CEditDeepFeatureValuesDlg::OnHideFeature)
    ON_BN_CLICKED(IDC_EXPORT, &CEditDeepFeatureValuesDlg::OnExport)
    ON_BN_CLICKED(IDC_PRINT, &CEditDeepFeatureValuesDlg::OnPrint)
    ON_EN_CHANGE(IDC_COLUMN_WIDTH, &CEditDeepFeatureValuesDlg::OnColumnWidthChanged)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CEditDeepFeatureValuesDlg, CDialog)
    ON_EVENT(CEditDeepFeatureValuesDlg, IDC_VALUE_GRID, 6, OnCellChangedGrid, VTS_I4 VTS_I4)
    ON_EVENT(CEditDeepFeatureValuesDlg, IDC_VALUE_GRID, 38, OnBeforeEditGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditDeepFeatureValuesDlg, IDC_VALUE_GRID, -602, OnKeyDownGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CEditDeepFeatureValuesDlg, IDC_VALUE_GRID, 25, OnValidateGrid, VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CEditDeepFeatureValuesDlg, IDC_VALUE_GRID, 18, OnRowDeletedGrid, VTS_I4)
    ON_EVENT(CEditDeepFeatureValuesDlg, IDC_VALUE_GRID, 19, OnRowInsertedGrid, VTS_I4)
END_EVENTSINK_MAP()

CEditDeepFeatureValuesDlg::CEditDeepFeatureValuesDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

// A non-null Owner is what makes OnOK and OnCancel post a message instead of ending a modal loop.
// The caller holds the object, while the owner is merely pointed to. No window exists until Create
// is called.
std::unique_ptr<CEditDeepFeatureValuesDlg> CEditDeepFeatureValuesDlg::ForOwner(CWnd* owner)
{
    auto dialog = std::make_unique<CEditDeepFeatureValuesDlg>();
    dialog->Owner = owner;
    return dialog;
}

CEditDeepFeatureValuesDlg::~CEditDeepFeatureValuesDlg() = default;

// Document has to be set before this call, because OnInitDialog runs during the creation and fills
// the lists from it.
BOOL CEditDeepFeatureValuesDlg::Create()
{
    return CDialog::Create(IDD, nullptr);
}

// Reading with UpdateData(TRUE) overwrites CategoryIndex and FeatureIndex with what the two lists
// show now. In a selection handler that is already the new choice, so those handlers save the old
// index first.
void CEditDeepFeatureValuesDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CATEGORY_LIST, CategoryList);
    DDX_CBIndex(pDX, IDC_CATEGORY_LIST, CategoryIndex);
    DDX_Control(pDX, IDC_FEATURE_LIST, FeatureList);
    DDX_CBIndex(pDX, IDC_FEATURE_LIST, FeatureIndex);
    DDX_Control(pDX, IDC_VALUE_GRID, Grid);
    DDX_Control(pDX, IDC_AVAILABLE_CHARACTERS, AvailableCharactersList);
    DDX_Control(pDX, IDC_USER_COLOR_SAMPLE, UserColorSample);
    DDX_Check(pDX, IDC_HIDE_FEATURE, HideFeature);
    DDX_Text(pDX, IDC_COLUMN_WIDTH, ColumnWidthText);
    DDV_MaxChars(pDX, ColumnWidthText, 3);
}

BOOL CEditDeepFeatureValuesDlg::OnInitDialog()
{
    // The base call runs the first data exchange, which attaches the control members; the lists
    // and grids can be used only after it.
    CDialog::OnInitDialog();
    CenterWindow();
    CategoryList.ResetContent();
    for (const char16_t* label : CategoryLabels)
        CategoryList.AddString(label);
    // The selection has to reach the control before FillFeatureList, which begins by reading
    // CategoryIndex back from it.
    CategoryIndex = 0;
    UpdateData(FALSE);
    if (CDataGrid* grid = Grid.GetGrid())
        grid->SetUserRowChanges(true, true);
    FillFeatureList();
    if (CDataGrid* sample = UserColorSample.GetGrid()) {
        sample->SetRowHeight(CDataGrid::HeadingRow, 0);
        sample->SetColumnWidth(CDataGrid::HeadingColumn, 0);
        sample->SetRowCount(1);
        sample->SetCellValue(0, 0, u"User Defined Values");
        // The whole swatch shows the colour, not only its one cell.
        sample->SetBackColor(UserColor());
        sample->SetCellBackColor(0, 0, UserColor());
    }
    Grid.GetColumns().GetItem(ExampleColumn).SetWidth(420);
    // Set after FillFeatureList, which has just put in the topic of the first category. The dialog
    // therefore opens with its general topic, and a later choice of category replaces it.
    if (Document)
        Document->CurrentHelpTopic = HelpTopic;
    return TRUE;
}

// The stored colour for added values, or a default while there is no document.
COLORREF CEditDeepFeatureValuesDlg::UserColor()
{
    return Document ? Document->GetUsersFeatureValuesColor() : RGB(208, 202, 255);
}

// Rebuilds the feature list for the selected category and shows its first feature. Nothing is
// saved here: whatever the grid holds is replaced, so callers store or discard the edits
// beforehand.
void CEditDeepFeatureValuesDlg::FillFeatureList()
{
    UpdateData(TRUE);
    FeatureList.ResetContent();
    if (CategoryIndex >= 0 && CategoryIndex < CategoryCount) {
        Category = Categories[CategoryIndex];
        if (Document)
            Document->CurrentHelpTopic = HelpTopics[CategoryIndex];
    }
    if (!Document)
        return;
    // The document numbers features from 1 while the list counts from 0, hence the +1 wherever
    // FeatureIndex becomes a feature number.
    const int count = Document->GetFeatureCount(Category, FALSE, CString());
    for (int n = 1; n <= count; ++n)
        FeatureList.AddString(Document->GetFeatureName(Category, n, FALSE, CString()));
    // For a category without features the index is -1, which clears the selection and makes
    // OnBeforeEditGrid refuse typing. ShowFeature then gets an empty name.
    FeatureIndex = count > 0 ? 0 : -1;
    UpdateData(FALSE);
    ShowFeature(Category, count > 0 ? Document->GetFeatureName(Category, 1, FALSE, CString()) : CString());
}

// Loads a feature's stored values into the grid and colours them by origin. FeatureIndex has to be
// up to date before the call, since the UpdateData(FALSE) at the end writes it to the list.
// FeatureChanged is left as it is.
void CEditDeepFeatureValuesDlg::ShowFeature(int category, const CString& featureName)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document)
        return;
    const COLORREF user = UserColor();
    const CString values = Document->LookupFeatureValues(category, featureName, FALSE, CString());
    const CString examples = Document->GetFeatureExamples(category, featureName);
    // The delivered values are recognised by their characters, not their names, so a delivered
    // value that has been renamed still counts as delivered.
    const CString original = ValueCharacters(Document->GetSourceFeatureOriginalValues(category, featureName));
    const std::vector<FeatureValueRow> rows = F::Read(values, examples);
    grid->SetAutoRedraw(FALSE);
    // Every value is shown: a feature with more values than the template's
    // rows gets the rows it needs, with room for new ones.
    grid->SetRowCount(std::max<long>(GridRows, static_cast<long>(rows.size()) + 10));
    grid->SetFirstVisibleRow(2, 0);
    // Runs over all rows, not only the filled ones, so that nothing of the previous feature stays
    // behind. With 3 values there are max(70, 13) = 70 rows; with 65 values there are 75.
    for (long r = 0; r < grid->GetRowCount(); ++r) {
        const bool filled = r < static_cast<long>(rows.size());
        const FeatureValueRow row = filled ? rows[static_cast<std::size_t>(r)] : FeatureValueRow{};
        grid->SetRowValues(r, {row.Name, row.Character, row.Example});
        // Empty rows fail this test and get the user colour, so a value typed into one is marked
        // as added from the start and its character stays editable.
        const bool fromTexts = filled && !row.Character.IsEmpty() && original.Find(row.Character) >= 0;
        grid->SetCellBackColor(r, NameColumn, fromTexts ? White : user);
    }
    grid->SetAutoRedraw(TRUE);
    // Has to follow the filling, as it works out the free characters from the grid's cells.
    ShowAvailableCharacters();
    HideFeature = Document->IsSourceFeatureHidden(category, featureName) ? TRUE : FALSE;
    UpdateData(FALSE);
}

// Position i in the result is grid row i, because blank rows are kept.
std::vector<FeatureValueRow> CEditDeepFeatureValuesDlg::GridRowsAsValues() const
{
    std::vector<FeatureValueRow> rows;
    CDataGrid* grid = Grid.GetGrid();
    if (!grid)
        return rows;
    for (long r = 0; r < grid->GetRowCount(); ++r)
        rows.push_back({grid->GetCellValue(r, NameColumn), grid->GetCellValue(r, CharacterColumn),
            grid->GetCellValue(r, ExampleColumn)});
    return rows;
}

// The gate before a save or a change of selection: the first complaint is shown and FALSE makes
// the caller stay where it is. ShowAvailableCharacters runs the same check but reports all
// complaints and blocks nothing.
BOOL CEditDeepFeatureValuesDlg::CheckCharacters()
{
    const F::CharacterCheck check = F::CheckCharacters(GridRowsAsValues(), F::SourceAlphabet);
    if (check.Messages.empty())
        return TRUE;
    AfxMessageBox(check.Messages.front());
    return FALSE;
}

void CEditDeepFeatureValuesDlg::ShowAvailableCharacters()
{
    const F::CharacterCheck check = F::CheckCharacters(GridRowsAsValues(), F::SourceAlphabet);
    for (const CString& message : check.Messages)
        AfxMessageBox(message);
    // The free characters come as one string and are listed singly: "AB" gives the entries "A" and
    // "B".
    AvailableCharactersList.ResetContent();
    for (int i = 0; i < check.Free.GetLength(); ++i)
        AvailableCharactersList.AddString(check.Free.Mid(i, 1));
}

CString CEditDeepFeatureValuesDlg::SuggestCharacter(const CString& name)
{
    return F::SuggestCharacter(name, GridRowsAsValues());
}

CString CEditDeepFeatureValuesDlg::CurrentFeatureName()
{
    if (!Document || FeatureIndex < 0)
        return CString();
    return Document->GetFeatureName(Category, FeatureIndex + 1, FALSE, CString());
}

// Stores the grid under feature number n (counted from 1) of the current Category. TRUE also means
// there was nothing to store; on FALSE the caller must not load anything else into the grid, or
// the edits would be lost.
BOOL CEditDeepFeatureValuesDlg::SaveFeatureValues(int n)
{
    if (!FeatureChanged)
        return TRUE;
    if (!Document)
        return FALSE;
    // Fetches the hide box, but also moves FeatureIndex and CategoryIndex to the lists' present
    // selection. That is why the feature is found through n and Category, which still mean the one
    // being left.
    UpdateData(TRUE);
    const CString name = Document->GetFeatureName(Category, n, FALSE, CString());
    CString values, examples, message;
    if (!F::Write(GridRowsAsValues(), FALSE, values, examples, message)) {
        AfxMessageBox(message);
        return FALSE;
    }
    // A failed store has said why; the edits stay on screen to be stored again.
    if (!Document->SaveFeature(Category, name, values, CString(), CString(), FALSE))
        return FALSE;
    // Examples and the hidden flag follow only after the values were accepted, so a refused save
    // leaves them untouched. FeatureChanged stays set in that case and the next attempt stores
    // again.
    Document->SetFeatureExamples(Category, name, examples);
    Document->SetSourceFeatureHidden(Category, name, HideFeature);
    FeatureChanged = FALSE;
    return TRUE;
}

// Sets the member and the list together. SetCurSel sends no selection notification, so this does
// not run OnSelchangeFeatureList again.
void CEditDeepFeatureValuesDlg::KeepFeature(int previous)
{
    FeatureIndex = previous;
    FeatureList.SetCurSel(previous);
}

void CEditDeepFeatureValuesDlg::OnSelchangeFeatureList()
{
    // Taken before anything calls UpdateData(TRUE). At this point the list already shows the new
    // choice while the member still holds the feature whose values are in the grid.
    const int previous = FeatureIndex;
    if (!CheckCharacters()) {
        KeepFeature(previous);
        return;
    }
    const int chosen = FeatureList.GetCurSel();
    if (!SaveFeatureValues(previous + 1)) {
        KeepFeature(previous);
        return;
    }
    FeatureIndex = chosen;
    FeatureList.SetCurSel(chosen);
    ShowFeature(Category, CurrentFeatureName());
}

void CEditDeepFeatureValuesDlg::OnSelchangeCategoryList()
{
    // The same order as for a feature change: Category and FeatureIndex still describe the old
    // feature during the save, and Category changes only in FillFeatureList.
    const int previous = CategoryIndex;
    const BOOL checked = CheckCharacters();
    const int chosen = CategoryList.GetCurSel();
    if (checked && SaveFeatureValues(FeatureIndex + 1)) {
        CategoryIndex = chosen;
        FillFeatureList();
        return;
    }
    // After a refusal both the member and the list go back, so that they agree with the grid,
    // which still shows the old category's feature.
    CategoryIndex = previous;
    CategoryList.SetCurSel(previous);
}

// Both cells have to match. The row "Unused" with "." from SequenceValues, for instance, is not
// treated as the Unspecified row.
BOOL CEditDeepFeatureValuesDlg::IsUnspecifiedRow(long row) const
{
    CDataGrid* grid = Grid.GetGrid();
    return grid && row >= 0 && row < grid->GetRowCount() && grid->GetCellValue(row, NameColumn) == u"Unspecified" &&
           grid->GetCellValue(row, CharacterColumn) == u".";
}

// Relies on the colours that ShowFeature, OnRowInsertedGrid and OnColor give to the name cells;
// there is no other record of a row's origin in the grid.
BOOL CEditDeepFeatureValuesDlg::IsSourceTextValue(long row) const
{
    CDataGrid* grid = Grid.GetGrid();
    return grid && grid->GetCellBackColor(row, NameColumn) == White;
}

void CEditDeepFeatureValuesDlg::OnCellChangedGrid(long row, long column)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid || !Document)
        return;
    // Only a new name needs extra work; a changed character or example goes straight to the
    // marking at the end.
    if (column == NameColumn) {
        const CString name = grid->GetCellValue(row, NameColumn);
        if (!CQM1Doc::CheckTypedLine(name, u"feature value")) {
            grid->SetCellValue(row, NameColumn, CString());
            return;
        }
        // A row that loses its name gives up its character as well, so a nameless row does not
        // keep a code occupied.
        if (name.IsEmpty()) {
            grid->SetCellValue(row, CharacterColumn, CString());
        } else {
            // The added "|" lets whole names be matched, the first one included. In
            // "|Singular/S|Dual/D|" the search for "|Dual/" succeeds, while "|ual/" is not found.
            const CString stored = u"|" + Document->LookupFeatureValues(Category, CurrentFeatureName(), FALSE, CString());
            if (stored.Find(u"|" + name + u"/") >= 0) {
                CString message;
                message.Format(u"This feature already has a feature value named %s.", name.GetString());
                AfxMessageBox(message);
                grid->SetCellValue(row, NameColumn, CString());
                return;
            }
            // A character that is already there is kept, so renaming a value does not change its
            // code. Without a suggestion the cell stays blank for the user to fill.
            if (grid->GetCellValue(row, CharacterColumn).IsEmpty()) {
                const CString suggestion = SuggestCharacter(name);
                if (!suggestion.IsEmpty())
                    grid->SetCellValue(row, CharacterColumn, suggestion);
            }
        }
    }
    FeatureChanged = TRUE;
    ShowAvailableCharacters();
}

// Setting *cancel to 1 refuses the edit before it starts. The source text test comes first, so a
// delivered Unspecified row gives that message in the character column and the Unspecified message
// in the others.
void CEditDeepFeatureValuesDlg::OnBeforeEditGrid(long row, long column, long* cancel)
{
    // A category without features has nothing the values could belong to.
    if (FeatureIndex < 0) {
        *cancel = 1;
        return;
    }
    if (column == CharacterColumn && IsSourceTextValue(row)) {
        *cancel = 1;
        AfxMessageBox(u"You cannot change the Characters for feature values that are in the source texts.");
        return;
    }
    if (IsUnspecifiedRow(row)) {
        *cancel = 1;
        AfxMessageBox(u"You cannot edit the Unspecified feature value.");
    }
}

void CEditDeepFeatureValuesDlg::OnKeyDownGrid(short* keyCode, short)
{
    CDataGrid* grid = Grid.GetGrid();
    // Other keys and other rows pass through unchanged. The key code comes as a pointer, and
    // clearing it below keeps the grid from acting on Delete; the message alone would not.
    if (!grid || !keyCode || *keyCode != static_cast<short>(VK_DELETE) || !IsUnspecifiedRow(grid->GetCurrentRow()))
        return;
    AfxMessageBox(u"You cannot delete the Unspecified feature value.");
    *keyCode = 0;
}

// Checks the text still in the cell editor, before it becomes the cell's value. A refusal puts the
// original text back into the editor.
void CEditDeepFeatureValuesDlg::OnValidateGrid(long row, long column, long*)
{
    CDataGrid* grid = Grid.GetGrid();
    if (!grid)
        return;
    const CString entry = grid->GetEditValue();
    // A character outside the alphabet is not kept: the cell gets back what it had.
    if (column == CharacterColumn) {
        const CString refusal = F::ForeignCharacterMessage(entry, static_cast<int>(row), F::SourceAlphabet);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            grid->SetEditValue(grid->GetOriginalValue());
            return;
        }
    }
    BOOL refused = FALSE;
    // "/" and "|" separate the parts of the stored text. A value "and/or" with the code A would be
    // stored as "and/or/A|", and ExportText would read that as "and, ".
    if (entry.Find(u'/') >= 0) {
        AfxMessageBox(u"You cannot include a forward slash ('/') in the entry.  Please remove the forward slash.");
        refused = TRUE;
    }
    // Tested even after a slash was found, so an entry with both characters gets both messages and
    // is put back once.
    if (entry.Find(u'|') >= 0) {
        AfxMessageBox(u"You cannot include a vertical bar ('|') in the entry.  Please remove the vertical bar.");
        refused = TRUE;
    }
    if (refused)
        grid->SetEditValue(grid->GetOriginalValue());
}

void CEditDeepFeatureValuesDlg::OnRowDeletedGrid(long)
{
    FeatureChanged = TRUE;
}

// An inserted row is coloured as an added value, which leaves its character open to editing.
void CEditDeepFeatureValuesDlg::OnRowInsertedGrid(long row)
{
    if (CDataGrid* grid = Grid.GetGrid())
        grid->SetCellBackColor(row, NameColumn, UserColor());
    FeatureChanged = TRUE;
}

void CEditDeepFeatureValuesDlg::OnTest()
{
    // The picker works from the document, so pending edits have to be stored before it opens.
    if (!Document || !SaveFeatureValues(FeatureIndex + 1))
        return;
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = Category;
    // Codes 1 to 8 give mode 9, 101 to 104 give 10 and 105 gives 11.
    picker.Mode = Category <= 8 ? 9 : (Category > 104 ? 11 : 10);
    picker.DoModal();
}

void CEditDeepFeatureValuesDlg::OnColor()
{
    if (!Document)
        return;
    // Kept before the new colour is stored, because UserColor reads the document and would then
    // return the new one. The loop below needs the old colour to find the rows to repaint.
    const COLORREF previous = UserColor();
    CColorDialog dialog(previous, CC_FULLOPEN, this);
    if (dialog.DoModal() != IDOK)
        return;
    const COLORREF colour = dialog.GetColor();
    if (!Document->SetUsersFeatureValuesColor(colour))
        return;
    if (CDataGrid* sample = UserColorSample.GetGrid()) {
        sample->SetBackColor(colour);
        sample->SetCellBackColor(0, 0, colour);
    }
    // The rows are recoloured where they stand, so that values not stored
    // yet stay in the grid.
    if (CDataGrid* grid = Grid.GetGrid())
        for (long r = 0; r < grid->GetRowCount(); ++r)
            if (grid->GetCellBackColor(r, NameColumn) == previous)
                grid->SetCellBackColor(r, NameColumn, colour);
}

void CEditDeepFeatureValuesDlg::OnRestoreOriginalFeature()
{
    if (!Document || FeatureIndex < 0)
        return;
    if (AfxMessageBox(u"Warning:  This will delete all of the feature values that you've added to this feature, "
                      u"restore the name of this feature, and restore the one letter abbreviations for each feature "
                      u"value.  Are you sure that you want to restore the original values for this feature?",
            MB_YESNO) != IDYES)
        return;
    // FillFeatureList selects the first feature, so the position is kept here and put back
    // afterwards. The list has to be rebuilt because the feature's name may have changed back.
    const int remembered = FeatureIndex;
    Document->ResetSourceFeatureAt(Category, remembered);
    // The edits in the grid are dropped on purpose; with the flag still set, the next change of
    // selection would count the reloaded values as edited.
    FeatureChanged = FALSE;
    FillFeatureList();
    KeepFeature(remembered);
    ShowFeature(Category, CurrentFeatureName());
    AfxMessageBox(u"The original feature values, abbreviations and feature name have been restored.");
}

void CEditDeepFeatureValuesDlg::OnEditFeatureName()
{
    // Saving comes first because the grid is reloaded after the rename, and because the values are
    // stored under the present name.
    if (!Document || FeatureIndex < 0 || !SaveFeatureValues(FeatureIndex + 1))
        return;
    const CString oldName = CurrentFeatureName();
    for (const char16_t* fixed : FixedNames) {
        if (oldName == fixed) {
            AfxMessageBox(u"You aren't allowed to change the name of this feature because it has special significance.");
            return;
        }
    }
    CNewWordDlg prompt(this);
    prompt.Mode = 12;
    prompt.Document = Document;
    prompt.FontName = u"Arial";
    prompt.Text = oldName;
    if (prompt.DoModal() != IDOK)
        return;
    const CString newName = prompt.Text;
    if (newName == oldName)
        return;
    if (newName == u"Number") {
        AfxMessageBox(u"You cannot name a feature 'Number' because that name has special significance.  Please choose "
                      u"another name.");
        return;
    }
    if (newName.IsEmpty())
        return;
    const int count = Document->GetFeatureCount(Category, FALSE, CString());
    // The feature itself cannot match here, since an unchanged name has already returned above.
    for (int n = 1; n <= count; ++n) {
        if (Document->GetFeatureName(Category, n, FALSE, CString()) == newName) {
            CString message;
            message.Format(u"There is already a feature named '%s' for this syntactic category.", newName.GetString());
            AfxMessageBox(message);
            return;
        }
    }
    if (newName.Find(u'\'') >= 0) {
        AfxMessageBox(u"Please don't use single quotation marks when editing a feature's name.");
        return;
    }
    if (!Document->RenameFeature(Category, oldName, newName, FALSE))
        return;
    // A name such as "Spare 1" marks an unused place, which ExportText and PrintText leave out.
    // Once renamed it counts as a real feature and gets a column width of 100.
    if (oldName.Left(5) == u"Spare")
        Document->SetFeatureColumnWidth(Category, newName, 100);
    const int remembered = FeatureIndex;
    FillFeatureList();
    KeepFeature(remembered);
    // A renamed feature is made visible, on the dialog and in the document, whatever its hidden
    // flag was before.
    HideFeature = FALSE;
    UpdateData(FALSE);
    Document->SetSourceFeatureHidden(Category, newName, FALSE);
    // Category 2 is Verbs. The preset values replace the stored ones and the examples are cleared;
    // ShowFeature comes afterwards so that the grid shows the new list.
    if (Category == 2 && newName == u"Sequence") {
        Document->SaveFeature(Category, newName, SequenceValues, CString(), CString(), FALSE);
        Document->SetFeatureExamples(Category, newName, CString());
    }
    ShowFeature(Category, CurrentFeatureName());
}

void CEditDeepFeatureValuesDlg::OnEditSemanticNames()
{
    CEditCategoryNamesDlg dialog(this);
    dialog.Document = Document;
    dialog.DoModal();
}

// Showing a feature again with a width of "0" sets the width text to "100". The hidden flag
// reaches the document only later, through SaveFeatureValues.
void CEditDeepFeatureValuesDlg::OnHideFeature()
{
    UpdateData(TRUE);
    if (!HideFeature && ColumnWidthText == u"0") {
        ColumnWidthText = u"100";
        UpdateData(FALSE);
    }
    FeatureChanged = TRUE;
}

void CEditDeepFeatureValuesDlg::OnColumnWidthChanged()
{
    FeatureChanged = TRUE;
}

CString CEditDeepFeatureValuesDlg::ExportText(CQM1Doc& doc)
{
    CString text;
    for (const ListedCategory& c : ListedCategories) {
        text += c.name;
        // With a label "N" the export's heading reads "Nouns (Ns)"; the printout leaves out the
        // added s.
        if (c.labelled)
            text += u" (" + doc.GetCategoryLabel(c.code) + u"s)";
        text += u"\r\n";
        const int count = doc.GetFeatureCount(c.code, FALSE, CString());
        for (int n = 1; n <= count; ++n) {
            const CString name = doc.GetFeatureName(c.code, n, FALSE, CString());
            // Ends the category at its first spare feature, so features placed after one are not
            // listed. PrintText does the same.
            if (name.Left(5) == u"Spare")
                break;
            text += u"     " + name + u":   ";
            // The names before each "/", stepping over its character and
            // "|"; a last piece without "/" is a name too.
            CString rest = doc.LookupFeatureValues(c.code, name, FALSE, CString());
            CString names;
            // For "Singular/S|Dual/D|" the slash is at 8, the name is the first 8 characters and
            // the rest starts at 11 with "Dual/D|". The next pass empties the rest, giving
            // "Singular, Dual". Mid past the end returns an empty string, so a missing last "|"
            // also ends the loop.
            while (!rest.IsEmpty()) {
                const int slash = rest.Find(u'/');
                if (!names.IsEmpty())
                    names += u", ";
                if (slash < 0) {
                    names += rest;
                    break;
                }
                names += rest.Left(slash);
                rest = rest.Mid(slash + 3);
            }
            text += names + u"\r\n\r\n";
        }
        text += u"\r\n";
    }
    return text;
}

void CEditDeepFeatureValuesDlg::OnExport()
{
    if (!Document)
        return;
    // The chosen file's folder does not become the working folder.
    CFileDialog dialog(FALSE, u"txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
        u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    if (!AfxWriteTextFile(dialog.GetPathName(), ExportText(*Document), CTextFile::encodingUtf16)) {
        CString message;
        message.Format(u"The feature sets could not be written to \"%s\".", dialog.GetPathName().GetString());
        AfxMessageBox(message);
    }
}

std::vector<CEditDeepFeatureValuesDlg::PrintedCategory> CEditDeepFeatureValuesDlg::PrintText(CQM1Doc& doc)
{
    std::vector<PrintedCategory> listing;
    for (const ListedCategory& c : ListedCategories) {
        PrintedCategory category;
        category.Heading = c.paperName;
        if (c.labelled)
            category.Heading += u" (" + doc.GetCategoryLabel(c.code) + u")";
        const int count = doc.GetFeatureCount(c.code, FALSE, CString());
        for (int n = 1; n <= count; ++n) {
            const CString name = doc.GetFeatureName(c.code, n, FALSE, CString());
            if (name.Left(5) == u"Spare")
                break;
            // Only the values the feature was delivered with: those whose
            // character its original values have.
            const CString delivered = ValueCharacters(doc.GetSourceFeatureOriginalValues(c.code, name));
            std::vector<CString> values;
            for (const FeatureValueRow& row : F::Read(doc.LookupFeatureValues(c.code, name, FALSE, CString()), CString()))
                if (!row.Character.IsEmpty() && delivered.Find(row.Character) >= 0)
                    values.push_back(row.Name);
            // Written as v + 1 < size because size() - 1 would wrap round to a huge number for an
            // empty list. "Singular" and "Dual" become "Singular; " and "Dual".
            for (std::size_t v = 0; v + 1 < values.size(); ++v)
                values[v] += u"; ";
            category.Features.push_back({name, values});
        }
        listing.push_back(std::move(category));
    }
    return listing;
}

void CEditDeepFeatureValuesDlg::OnPrint()
{
    if (!Document)
        return;
    // The default printer as the print dialog has it, without showing it;
    // with none, the printout goes to a PDF file the person names.
    CString printer, pdfPath;
    CPrintDialog printDialog(FALSE);
    if (printDialog.GetDefaults()) {
        printer = printDialog.GetDeviceName();
    } else {
        CFileDialog dialog(FALSE, u"pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
            u"PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", this);
        if (dialog.DoModal() != IDOK)
            return;
        pdfPath = dialog.GetPathName();
    }
    CWaitCursor wait;
    CString failure;
    // From here on an empty printer name means that the output goes to the PDF file. The message
    // is prepared once for the failures that follow.
    if (printer.IsEmpty())
        failure.Format(u"The feature sets could not be printed to \"%s\".", pdfPath.GetString());
    else
        failure.Format(u"The feature sets could not be printed on \"%s\".", printer.GetString());

    CPrinterDC dc;
    if (!dc.CreatePrinterDC(printer, pdfPath, TRUE)) {
        AfxMessageBox(failure);
        return;
    }
    CFont font;
    if (!font.CreatePointFont(120, u"Arial", &dc))
        AfxMessageBox(u"Unable to create Reference font.");
    dc.SelectObject(&font);
    // "Ag" has both a tall letter and a descender. The minimum of 1 matters because with a height
    // of 0 top() would stay at 170 and no page would ever fill up.
    const int lineHeight = std::max(1, static_cast<int>(dc.GetTextExtent(u"Ag").cy));
    if (dc.StartDoc(u" ") <= 0 || dc.StartPage() <= 0) {
        AfxMessageBox(failure);
        return;
    }
    dc.SelectObject(&font);
    BOOL printed = TRUE;
    int line = 0;
    // A full page ends when the next text comes, so that a listing ending at
    // a page's foot leaves no blank sheet.
    bool pageFull = false;
    auto top = [&line, lineHeight]() { return PrintTop + line * lineHeight; };
    auto down = [&](int lines) {
        line += lines;
        if (top() > PrintBottom) {
            pageFull = true;
            line = 0;
        }
    };
    auto draw = [&](int x, const CString& text) {
        if (pageFull) {
            // After a failure the && skips further page calls, and printed stays FALSE until the
            // message at the end.
            printed = printed && dc.EndPage() > 0 && dc.StartPage() > 0;
            dc.SelectObject(&font);
            pageFull = false;
        }
        dc.TextOut(x, top(), text);
    };
    for (const PrintedCategory& category : PrintText(*Document)) {
        draw(PrintHeadingX, category.Heading);
        down(1);
        for (const PrintedFeature& feature : category.Features) {
            draw(PrintNameX, feature.Name);
            down(1);
            int x = PrintValuesX;
            for (const CString& piece : feature.Values) {
                // At x = 2700 a piece 300 wide would end at 3000, beyond 2900, so it moves to the
                // next line at 550.
                const int width = static_cast<int>(dc.GetTextExtent(piece).cx);
                // A piece wider than the whole line still gets a line of its own.
                if (x + width > PrintRight && x > PrintValuesX) {
                    down(1);
                    x = PrintValuesX;
                }
                draw(x, piece);
                x += width;
            }
            // One step ends the line of values and the other leaves a blank line before the next
            // feature.
            down(2);
        }
        down(1);
    }
    // One page is still open here, even when pageFull is set, since draw would have closed it only
    // for further text.
    printed = printed && dc.EndPage() > 0;
    // EndDoc stands first in the condition so that the document is ended even when a page has
    // failed.
    if (dc.EndDoc() <= 0 || !printed)
        AfxMessageBox(failure);
    // Releases the DC while the font still exists. The font is declared later and so is destroyed
    // first, and a font should not be deleted while it is selected into a DC.
    dc.DeleteDC();
}

void CEditDeepFeatureValuesDlg::OnOK()
{
    if (!CheckCharacters() || !SaveFeatureValues(FeatureIndex + 1))
        return;
    // A modeless dialog must not call EndDialog. The message is posted rather than sent, so this
    // handler has returned before the owner reacts and destroys the window.
    if (Owner)
        Owner->PostMessage(WM_FEATURE_SET_CLOSED, 1, 0);
    else
        EndDialog(IDOK);
}

// Drops what is still unsaved in the grid. Edits already stored by an earlier change of feature or
// category, a test or a rename stay in the document.
void CEditDeepFeatureValuesDlg::OnCancel()
{
    if (Owner)
        Owner->PostMessage(WM_FEATURE_SET_CLOSED, 2, 0);
    else
        EndDialog(IDCANCEL);
}
