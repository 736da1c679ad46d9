/*
 * Shows one category's source concepts, in a grid or a tree, together with the target language's
 * stems, and lets the user map a concept to stems by clicking. The message and event maps lead the
 * commands and grid events to the handlers. Choosing a concept sets SelectedConceptRow and
 * SelectedMappings; a click on a stem then changes that list, stores it through Document and
 * updates both grids. CurrentCategory is the category number, raised by 10 while only a subset is
 * shown. OnInitialUpdate must have set Document before the other handlers can work.
 */
#include "views/SourceAndTarget/SourceAndTargetView.h"

#include "document/DevelopmentSettings.h"
#include "document/QM1Doc.h"
#include "docshared/LexiconSetupDlg.h"
#include "openers/WindowOpeners.h"
#include "views/SourceAndTarget/MappingsDlg.h"
#include "views/SourceAndTarget/SourceAndTargetViewIds.h"

IMPLEMENT_DYNCREATE(CSourceAndTargetView, CFormView)

BEGIN_MESSAGE_MAP(CSourceAndTargetView, CFormView)
    ON_CBN_SELCHANGE(IDC_ST_CATEGORY, &CSourceAndTargetView::OnSelchangeCategory)
    ON_BN_CLICKED(IDC_ST_LIST, &CSourceAndTargetView::OnList)
    ON_BN_CLICKED(IDC_ST_HIERARCHY, &CSourceAndTargetView::OnHierarchy)
    ON_BN_CLICKED(IDC_ST_NEW_TARGET_STEM, &CSourceAndTargetView::OnNewTargetStem)
    ON_BN_CLICKED(IDC_ST_LEXICAL_TEXT, &CSourceAndTargetView::OnLexicalText)
    ON_BN_CLICKED(IDC_ST_CONCEPT_SUBSETS, &CSourceAndTargetView::OnConceptSubsets)
    ON_BN_CLICKED(IDC_ST_EXPORT_CONCEPTS, &CSourceAndTargetView::OnExportConcepts)
    ON_CBN_SELCHANGE(IDC_ST_SOURCE_LETTER, &CSourceAndTargetView::OnSelchangeLetter)
    ON_CBN_SELCHANGE(IDC_ST_TARGET_LETTER, &CSourceAndTargetView::OnSelchangeCombo1948)
    ON_WM_MOUSEWHEEL()
    ON_WM_DRAWITEM()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_ST_MAP_CONCEPT, &CSourceAndTargetView::OnMapConceptToTargetEntries)
    ON_COMMAND(ID_ST_CONCEPT_MAPPINGS, &CSourceAndTargetView::OnEditConceptMappings)
    ON_COMMAND(ID_ST_CONCEPT_OCCURRENCES, &CSourceAndTargetView::OnEditConceptCollocationCorrectionRule)
    ON_COMMAND(ID_ST_CONCEPT_GLOSS, &CSourceAndTargetView::OnEditConceptGlossCommentAndBriefGloss)
    ON_COMMAND(ID_ST_CONCEPT_LEVEL, &CSourceAndTargetView::OnEditConceptSemanticComplexityLevel)
    ON_COMMAND(ID_ST_ARGUMENT_STRUCTURE, &CSourceAndTargetView::OnEditConceptArgumentStructure)
    ON_COMMAND(ID_ST_EXHAUSTIVE_LIST, &CSourceAndTargetView::OnEditConceptExhaustiveList)
    ON_COMMAND(ID_ST_FIND_IN_HIERARCHY, &CSourceAndTargetView::OnFindConceptInHierarchy)
    ON_COMMAND(ID_ST_SEARCH_CONCEPT, &CSourceAndTargetView::OnSearchSemanticRepresentationsForConcept)
    ON_COMMAND(ID_ST_CORRECT_MAPPINGS, &CSourceAndTargetView::OnCorrectSourceToTargetMappings)
    ON_COMMAND(ID_ST_DELETE_SOURCE_WORD, &CSourceAndTargetView::OnDeleteSourceWord)
    ON_COMMAND(ID_ST_EDIT_SOURCE_WORD, &CSourceAndTargetView::OnEditSourceWord)
    ON_COMMAND(ID_ST_CONCEPT_TRANSFER_RULES, &CSourceAndTargetView::OnDisplayConceptTransferRules)
    ON_COMMAND(ID_ST_THETA_GRID_RULE, &CSourceAndTargetView::OnDisplayConceptThetaGridAdjustmentRule)
    ON_COMMAND(ID_ST_EDIT_TARGET_STEM, &CSourceAndTargetView::OnEditTargetStem)
    ON_COMMAND(ID_ST_EDIT_STEM_FEATURES, &CSourceAndTargetView::OnEditStemFeatures)
    ON_COMMAND(ID_ST_EDIT_STEM_GLOSS, &CSourceAndTargetView::OnEditStemGlossAndComments)
    ON_COMMAND(ID_ST_CONCEPTS_OF_STEM, &CSourceAndTargetView::OnDisplayConceptsMappedToStem)
    ON_COMMAND(ID_ST_ALL_CONCEPTS, &CSourceAndTargetView::OnDisplayAllConceptStems)
    ON_COMMAND(ID_ST_DELETE_TARGET_STEM, &CSourceAndTargetView::OnDeleteTargetStem)
    ON_COMMAND(ID_ST_CONCEPT_LEXICAL_INFORMATION, &CSourceAndTargetView::OnDisplayConceptLexicalInformation)
    ON_BN_CLICKED(IDC_ST_ENTER_STEM_SET, &CSourceAndTargetView::OnEnterASetOfTargetStems)
    ON_BN_CLICKED(IDC_ST_NEW_SOURCE_CONCEPT, &CSourceAndTargetView::OnNewSourceConcept)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_ST_CONCEPT_TREE, &CSourceAndTargetView::OnBeginDragTree)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_ST_CONCEPT_TREE, &CSourceAndTargetView::OnCustomDrawTree)
    ON_NOTIFY(TVN_SELCHANGING, IDC_ST_CONCEPT_TREE, &CSourceAndTargetView::OnSelChangingTree)
    ON_NOTIFY(TVN_SELCHANGED, IDC_ST_CONCEPT_TREE, &CSourceAndTargetView::OnSelChangedTree)
    ON_NOTIFY(NM_RCLICK, IDC_ST_CONCEPT_TREE, &CSourceAndTargetView::OnRClickTree)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_ST_SETUP, &CSourceAndTargetView::OnSetup)
    ON_MESSAGE(WM_USER + 15, &CSourceAndTargetView::OnLexicalRulesDlgMessage)
    ON_MESSAGE(CLexiconSetupDlg::CloseMessage, &CSourceAndTargetView::OnLexiconSetupDlgMessage)
    ON_MESSAGE(CLexiconSetupDlg::ApplyMessage, &CSourceAndTargetView::OnLexiconSetupDlgApply)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CSourceAndTargetView::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSourceAndTargetView, CFormView)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 41, OnScrollButton41Grid1000, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 42, OnScrollButton42Grid1000, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 43, OnScrollButton43Grid1000, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 44, OnScrollButton44Grid1000, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 45, OnScrollButton45Grid1000, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 46, OnScrollButton46Grid1000, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 50, OnLeftPressGrid1000, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 51, OnCellDblClickGrid1000,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 53, OnCellMouseDownGrid1000,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, 6, OnCellChangedGrid1000, VTS_I4 VTS_I4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 41, OnScrollButton41Grid1001, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 42, OnScrollButton42Grid1001, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 43, OnScrollButton43Grid1001, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 44, OnScrollButton44Grid1001, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 45, OnScrollButton45Grid1001, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 46, OnScrollButton46Grid1001, VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 51, OnCellDblClickGrid1001,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 50, OnLeftPressGrid1001, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 53, OnCellMouseDownGrid1001,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 6, OnCellChangedGrid1001, VTS_I4 VTS_I4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 4, OnEvent4Grid1001, VTS_NONE)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, 54, OnDrawCellGrid1001, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, -602, OnKeyDownGrid1001, VTS_PI2 VTS_I2)
    ON_EVENT(CSourceAndTargetView, IDC_ST_CONCEPTS_GRID, -606, OnMouseMoveGrid1000, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSourceAndTargetView, IDC_ST_STEMS_GRID, -606, OnMouseMoveGrid1001, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

namespace {
// The order is fixed: a name's place in the combo box plus 1 is the category number given to the
// document. "Events" is at index 1 and so is category 2, the number tested where theta grids are
// edited.
constexpr LPCTSTR kCategoryNames[] = {u"Objects", u"Events", u"Object Attributes", u"Event Attributes",
    u"Relations", u"Conjunctions", u"Phrasals", u"Particles"};
}  // namespace

CSourceAndTargetView::CSourceAndTargetView() : CFormView(IDD_SOURCE_AND_TARGET_FORM)
{
    // Only the object is made here. Its window is created by OnSetup when asked for and may be
    // destroyed and created again many times.
    LexiconSetupDlg = std::make_unique<CLexiconSetupDlg>(this);
}

// The setup dialog's window is destroyed while the view and the dialog object still exist, and
// only if one was created and is still there.
CSourceAndTargetView::~CSourceAndTargetView()
{
    ToolTips.reset();
    if (LexiconSetupDlg && LexiconSetupDlg->GetSafeHwnd())
        LexiconSetupDlg->DestroyWindow();
}

// Runs in both directions: UpdateData(TRUE) reads the combo indexes into the fields,
// UpdateData(FALSE) shows the fields. A handler that sets an index or TextRangeLabel must call the
// latter for the change to appear.
void CSourceAndTargetView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ST_CONCEPTS_GRID, ConceptsGrid);
    DDX_Control(pDX, IDC_ST_STEMS_GRID, StemsGrid);
    DDX_Control(pDX, IDC_ST_CATEGORY, CategoryCombo);
    DDX_Control(pDX, IDC_ST_SOURCE_LETTER, SourceLetterCombo);
    DDX_Control(pDX, IDC_ST_TARGET_LETTER, TargetLetterCombo);
    DDX_Control(pDX, IDC_ST_CONCEPT_TREE, ConceptTree);
    DDX_CBIndex(pDX, IDC_ST_CATEGORY, CategoryIndex);
    DDX_CBIndex(pDX, IDC_ST_SOURCE_LETTER, SourceLetterIndex);
    DDX_CBIndex(pDX, IDC_ST_TARGET_LETTER, TargetLetterIndex);
    // The value is the place of the checked button in its group, which starts at IDC_ST_HIERARCHY.
    // So 0 stands for the tree and 1 for the grid.
    DDX_Radio(pDX, IDC_ST_HIERARCHY, DisplayMode);
    DDX_Text(pDX, IDC_ST_TEXT_RANGE, TextRangeLabel);
    DDV_MaxChars(pDX, TextRangeLabel, 50);
}

void CSourceAndTargetView::OnInitialUpdate()
{
    // The base call runs the data exchange that attaches the grids, combo boxes and tree to their
    // members, so nothing below may come before it.
    CFormView::OnInitialUpdate();
    // Only the cells whose change is stored take typing: a verb concept's
    // theta grid and a stem's gloss.
    if (CDataGrid* concepts = ConceptsGrid.GetGrid())
        concepts->SetEntryCells([this](long, long column) { return column == 3 && BaseCategory() == 2; });
    // The condition is evaluated when the grid asks, so it follows StemRowCount as the grid is
    // refilled; rows beyond the stems take no typing.
    if (CDataGrid* stems = StemsGrid.GetGrid())
        stems->SetEntryCells([this](long row, long column) { return column == 1 && row < StemRowCount; });
    // Without a document of this type the rest of the setup is left out and Document stays null,
    // which OnUpdate and UpdateConceptSubsetsButton allow for.
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!Document)
        return;
    Document->ShowWaitCursor();
    BuildingTree = FALSE;
    // A failed allocation is reported, and the setup goes on.
    try {
        SemanticLevels.SetSize(5000);
    } catch (const CMemoryException&) {
        AfxMessageBox(u"Memory exception for semantic levels array.");
    }
    LayOutControls();
    OnList();
    SourceTextType = Document->CurrentSourceTextType;
    TextRangeActive = FALSE;
    ApplyConceptsGridSettings();
    ApplyStemsGridSettings();
    // The Hebrew Old Testament is written right to left.
    ConceptsGrid.GetColumns().GetItem(0).SetProp21(SourceTextType == 0 ? 2 : 0);
    // Column 0 is left out of the change to Arial.
    for (long c = 1; c <= 3; ++c)
        ConceptsGrid.GetColumns().GetItem(c).SetFont(CDatatblFont(u"Arial", 10.0f));
    CategoryCombo.ResetContent();
    for (LPCTSTR name : kCategoryNames)
        CategoryCombo.AddString(name);
    CurrentCategory = 0;
    for (int k = 0; k <= 5; ++k)
        LevelColors[k] = Document->GetColorProperty(k);
    // Type 0 is the Old Testament and types above 2 are the ontology; what remains, 1 and 2, is
    // the New Testament.
    TextRangeLabel = SourceTextType == 0 ? u"Entire Old Testament"
        : SourceTextType > 2             ? u"Entire Ontology"
                                         : u"Entire New Testament";
    // Brings the new label and the combo indexes onto the form.
    UpdateData(FALSE);
    MakeTreeFonts();
    FillAlphabetCombo();
    FillTargetAlphabetCombo();
    ToolTips = std::make_unique<CToolTipCtrl>();
    // The tools are added only if the tooltip window could be created; the view works without it.
    if (ToolTips->Create(this)) {
        ToolTips->AddTool(GetDlgItem(IDC_ST_LEXICAL_TEXT),
            u"Specify a section of the NT or OT from which the source vocabulary words will be gathered.");
        ToolTips->AddTool(GetDlgItem(IDC_ST_NEW_TARGET_STEM), u"Enter a new stem for the target language's lexicon.");
        ToolTips->Activate(TRUE);
    }
    Document->ShowArrowCursor();
    Document->CurrentHelpTopic = 50;
    // The focus goes to whichever of the two concept displays is in use.
    if (DisplayMode == 1)
        ConceptsGrid.SetFocus();
    else
        ConceptTree.SetFocus();
}

BOOL CSourceAndTargetView::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control learns of mouse movement only through messages relayed to it. This comes
    // before the base call, which may use up the message.
    if (ToolTips && ToolTips->GetSafeHwnd())
        ToolTips->RelayEvent(pMsg);
    return CFormView::PreTranslateMessage(pMsg);
}

// Reads the layout choice from the document's setup, so Document must be set. The tree and the
// concepts grid get the same rectangle, because only one of them is shown at a time.
void CSourceAndTargetView::LayOutControls()
{
    const CString setup = DevelopmentSettings::ViewPart(Document->GetDevelopmentSetup());
    SideBySideLayout = DevelopmentSettings::IsSet(setup, 5) ? 1 : 0;
    int w = 0, h = 0;
    Document->GetMonitorSize(w, h);
    CWnd* tree = GetDlgItem(IDC_ST_CONCEPT_TREE);
    if (SideBySideLayout == 0) {
        // On a monitor 1080 high, half is 450: the upper display runs from 40 to 490 and the stems
        // grid starts at 497, which leaves a gap of 7.
        const int half = (h - 180) / 2;
        ConceptsGrid.MoveWindow(10, 40, w - 20, half);
        if (tree)
            tree->MoveWindow(10, 40, w - 20, half);
        StemsGrid.MoveWindow(10, half + 47, w - 20, half);
    } else {
        // On a monitor 1920 wide, half is 935: the concepts run from 10 to 945 and the stems from
        // 965 to 1900. The wide case below begins at a width of 2052, where half is 1001.
        const int half = (w - 50) / 2;
        ConceptsGrid.MoveWindow(10, 40, half, h - 180);
        if (tree)
            tree->MoveWindow(10, 40, half, h - 180);
        StemsGrid.MoveWindow(half + 30, 40, half, h - 180);
        // On a wide monitor the stem commands sit over the stems grid.
        if (half > 1000) {
            if (CWnd* b = GetDlgItem(IDC_ST_NEW_TARGET_STEM))
                b->MoveWindow(half + 30, 10, 100, 23);
            if (CWnd* b = GetDlgItem(IDC_ST_ENTER_STEM_SET))
                b->MoveWindow(half + 140, 10, 150, 23);
            TargetLetterCombo.MoveWindow(half + 300, 9, 50, 23);
        }
    }
    // Leaves the concepts grid hidden, so OnInitialUpdate calls OnList only after the layout.
    ConceptsGrid.ShowWindow(SW_HIDE);
}

void CSourceAndTargetView::OnSelchangeCategory()
{
    // Must come first, as CategoryIndex is otherwise still the former choice.
    UpdateData(TRUE);
    // A subset from Concept Subsets or from a stem ends here; a text range stays.
    if (!TextRangeActive && CurrentCategory > 10)
        CurrentCategory -= 10;
    // Chooses between the plain number and the one for a subset. For "Events", index 1, the result
    // is 2, or 12 while a text range keeps CurrentCategory above 10.
    const int category = CurrentCategory > 9 ? CategoryIndex + 11 : CategoryIndex + 1;
    // The old highlights are found through SelectedMappings, so they are removed before the list
    // is emptied and before the stems grid is refilled.
    if (!SelectedMappings.IsEmpty()) {
        HighlightStemList(SelectedMappings, TRUE);
        SelectedMappings.Empty();
    }
    FillConceptsGrid(category);
    UpdateConceptSubsetsButton(CategoryIndex + 1);
    UpdateData(FALSE);
    // Sets the stems grid back to its first row, since the former place means nothing in another
    // category.
    StemsGrid.GetRows().SetProp19(2, 0);
    FillStemsGrid(CurrentCategory);
    FillAlphabetCombo();
    FillTargetAlphabetCombo();
    if (DisplayMode == 1)
        ConceptsGrid.SetFocus();
    else
        ConceptTree.SetFocus();
}

void CSourceAndTargetView::UpdateConceptSubsetsButton(int category)
{
    // Takes either form of the number: 12 and 2 both ask about category 2. The button is disabled
    // when that category has no feature values.
    const int base = category > 10 ? category - 10 : category;
    if (CWnd* button = GetDlgItem(IDC_ST_CONCEPT_SUBSETS))
        button->EnableWindow(Document && !Document->GetSourceFeatureValues(base).IsEmpty());
}

// The grid raises its mouse-down for the right button only; a left press
// reaches the view as a click, so both come here. (The click handlers are also
// run by the view's own commands, which press nothing.)
void CSourceAndTargetView::OnGridPressed(long row)
{
    HideAllInformation();
    // Screen coordinates, as GetCursorPos returns them, kept together with the row on which the
    // later commands act.
    GetCursorPos(&LastClickPoint);
    ClickedRow = static_cast<int>(row);
}

void CSourceAndTargetView::OnLeftPressGrid1000(short button, long row, long column, long shift, long* cancel)
{
    OnGridPressed(row);
    OnCellClickGrid1000(button, row, column, shift, cancel);
}

void CSourceAndTargetView::OnLeftPressGrid1001(short button, long row, long column, long shift, long* cancel)
{
    OnGridPressed(row);
    OnCellClickGrid1001(button, row, column, shift, cancel);
}

void CSourceAndTargetView::OnCellClickGrid1000(short, long row, long column, long, long*)
{
    // Only a click in column 0 chooses a concept.
    if (column != 0)
        return;
    // Set again for calls that come from a command and have not passed through OnGridPressed.
    ClickedRow = static_cast<int>(row);
    OnMapConceptToTargetEntries();
    if (EnteringStemSet)
        EnterStemOfSet();
}

void CSourceAndTargetView::OnCellDblClickGrid1000(short, long row, long column, long, long*)
{
    if (column != 1)
        return;
    // A row is a place in the display, not the concept's index, so it is translated before the
    // document is asked. A negative result means that the row has no concept.
    const int index = ConceptIndexOfRow(static_cast<int>(row));
    if (index < 0)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.category = BaseCategory();
    in.conceptIndex = index;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::SearchText, in, out, this);
}

// Undoes what OnMapConceptToTargetEntries set up, and does nothing when no concept is chosen.
void CSourceAndTargetView::ResetSelectedConcept()
{
    if (SelectedConceptRow < 0)
        return;
    // The cell is recoloured only if the row still exists, as the grid may have been refilled with
    // fewer rows.
    if (SelectedConceptRow < ConceptRowCount) {
        CDatatblCell cell = ConceptsGrid.GetCells().GetItem(SelectedConceptRow, 2);
        cell.SetBackColor(ConceptsGrid.GetBackColor());
        cell.SetColor3(0);
    }
    // Has to run before SelectedMappings is emptied, because that list says which stems to clear.
    HighlightStemList(SelectedMappings, TRUE);
    SelectedConceptRow = -1;
    SelectedMappings.Empty();
}

void CSourceAndTargetView::OnMapConceptToTargetEntries()
{
    const int row = ClickedRow;
    if (row < 0 || row >= ConceptRowCount)
        return;
    // A second click on the chosen concept releases it, and no other is chosen.
    if (row == SelectedConceptRow) {
        ResetSelectedConcept();
        return;
    }
    // The former concept's cell and stems are cleared while SelectedConceptRow and
    // SelectedMappings still describe it; only then is the new row stored.
    ResetSelectedConcept();
    SelectedConceptRow = row;
    CDatatblCell cell = ConceptsGrid.GetCells().GetItem(row, 2);
    cell.SetBackColor(0);
    cell.SetColor3(0xFFFFFF);
    HighlightConceptMappings(CurrentCategory, row, FALSE);
    const std::vector<int> positions = MappedPositions(SelectedMappings, StemRowCount);
    // Positions count from 1 and rows from 0, so taking off 2 leaves one row above the first
    // mapped stem. Position 10 is row 9 and the grid starts at row 8; for position 1 the result of
    // -1 is raised to 0.
    if (!positions.empty())
        StemsGrid.GetRows().SetProp19(2, std::max(0, positions.front() - 2));
}

// Changes the mapping between the chosen concept and the clicked stem, whatever the column.
// Without a chosen concept, or below the last stem, a click does nothing.
void CSourceAndTargetView::OnCellClickGrid1001(short, long row, long, long, long*)
{
    if (SelectedConceptRow < 0 || row < 0 || row >= StemRowCount)
        return;
    const int index = ConceptIndexOfRow(SelectedConceptRow);
    if (index < 0)
        return;
    // Filled in by ToggleMapping and used below to choose the stem cell's colour.
    BOOL mapped = FALSE;
    // Mappings hold stem positions that count from 1, so row 4 is passed as 5. The result is kept
    // apart from SelectedMappings until the document has accepted it.
    const CString toggled = CMappingsDlg::ToggleMapping(SelectedMappings, static_cast<int>(row) + 1, mapped);
    // The grids show a mapping only once the project holds it.
    if (!Document->SetConceptMappings(BaseCategory(), index, toggled))
        return;
    SelectedMappings = toggled;
    StemsGrid.GetCells().GetItem(row, 0).SetBackColor(mapped ? 0xFFFFFF : StemsGrid.GetBackColor());
    StemsGrid.GetCells().GetItem(row, 0).Method9();
    ConceptsGrid.GetCells().GetItem(SelectedConceptRow, 2).SetValue(CDatatblValue(SelectedMappings));
    // The tree item's text is built from the concept as stored, so it is renewed after the
    // document has taken the change.
    if (DisplayMode == 0 && SelectedTreeItem)
        ConceptTree.SetItemText(SelectedTreeItem, ConceptTreeText(index));
}

void CSourceAndTargetView::OnCellMouseDownGrid1000(short, long row, long, long, long*) { OnGridPressed(row); }

void CSourceAndTargetView::OnCellMouseDownGrid1001(short, long row, long, long, long*) { OnGridPressed(row); }

void CSourceAndTargetView::OnCellChangedGrid1000(long row, long column)
{
    // The same condition as for the cells that take typing: column 3, and only in category 2.
    if (column != 3 || BaseCategory() != 2)
        return;
    const int index = ConceptIndexOfRow(static_cast<int>(row));
    if (index < 0)
        return;
    CString text;
    CDatatblValue value = ConceptsGrid.GetCells().GetItem(row, column).GetValue();
    value.ToString(text);
    // A refused value leaves the cell showing what the concept keeps.
    if (!Document->SetSourceConceptField(2, index, 10, text)) {
        // The grid takes the kept text as a value holding a one-element array.
        CDatatblValue stored;
        stored.CreateArray(1);
        stored.SetElement(Document->GetSourceConceptField(2, index, 10), 0);
        ConceptsGrid.GetCells().GetItem(row, column).SetValue(stored);
        return;
    }
    // SourceConceptFeatures holds the same text by concept index, so it is brought into step, but
    // only if the array reaches that far.
    if (index < Document->SourceConceptFeatures[2].GetSize())
        Document->SourceConceptFeatures[2].SetAt(index, text);
}

void CSourceAndTargetView::OnCellChangedGrid1001(long row, long column)
{
    // Only the gloss column is stored. The row itself serves as the stem's index here, unlike in
    // the concepts grid, where it must be translated.
    if (column != 1 || row < 0 || row >= StemRowCount)
        return;
    CString text;
    CDatatblValue value = StemsGrid.GetCells().GetItem(row, column).GetValue();
    value.ToString(text);
    Document->SetTargetEntryField(BaseCategory(), static_cast<int>(row), 3, text);
}

// Marks the chosen concept's stems again; FALSE sets the highlight where TRUE, used elsewhere,
// removes it.
void CSourceAndTargetView::OnEvent4Grid1001() { HighlightStemList(SelectedMappings, FALSE); }

void CSourceAndTargetView::OnKeyDownGrid1001(short* keyCode, short)
{
    // The event passes the key code by pointer, so the pointer is tested before it is read.
    if (keyCode && *keyCode == VK_DELETE)
        DeleteCurrentTargetStem();
}

// This view shows no lexical rules dialog of its own (its rule editors are
// opened for one question each), so no window waits here to be destroyed.
LRESULT CSourceAndTargetView::OnLexicalRulesDlgMessage(WPARAM, LPARAM) { return 0; }

// The fields are set before Create, so they are in place when the window starts up. If the window
// is already open it is left as it is. The dialog reports back through the close and apply
// messages.
void CSourceAndTargetView::OnSetup()
{
    LexiconSetupDlg->Document = Document;
    LexiconSetupDlg->CallerKind = 2;
    if (!LexiconSetupDlg->GetSafeHwnd())
        LexiconSetupDlg->Create();
}

// Handles the closing of the setup dialog. Each grid is read again only if its side was changed,
// and the new settings are applied before the refill.
LRESULT CSourceAndTargetView::OnLexiconSetupDlgMessage(WPARAM, LPARAM)
{
    if (LexiconSetupDlg->SourceChanged) {
        // The refill may move the grid, so the top row is remembered and put back while redrawing
        // is still off; the user sees one repaint at the old place.
        const long top = ConceptsGrid.GetRows().GetProp19(2);
        ApplyConceptsGridSettings();
        ConceptsGrid.SetAutoRedraw(FALSE);
        FillConceptsGrid(CurrentCategory);
        ConceptsGrid.GetRows().SetProp19(2, top);
        ConceptsGrid.SetAutoRedraw(TRUE);
    }
    if (LexiconSetupDlg->TargetChanged) {
        const long top = StemsGrid.GetRows().GetProp19(2);
        ApplyStemsGridSettings();
        StemsGrid.SetAutoRedraw(FALSE);
        FillStemsGrid(CurrentCategory);
        StemsGrid.GetRows().SetProp19(2, top);
        StemsGrid.SetAutoRedraw(TRUE);
    }
    // Only the window goes. The object and its fields remain, so OnSetup can create the window
    // again.
    if (LexiconSetupDlg->GetSafeHwnd())
        LexiconSetupDlg->DestroyWindow();
    // Puts back the help topic that OnInitialUpdate set for this view.
    Document->CurrentHelpTopic = 50;
    return 0;
}

// Applies the changed settings while the dialog stays open; unlike closing, it does not refill the
// grids.
LRESULT CSourceAndTargetView::OnLexiconSetupDlgApply(WPARAM, LPARAM)
{
    if (LexiconSetupDlg->TargetChanged)
        ApplyStemsGridSettings();
    if (LexiconSetupDlg->SourceChanged)
        ApplyConceptsGridSettings();
    return 0;
}

void CSourceAndTargetView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Updates can arrive before OnInitialUpdate has set Document or the grid has a window, so
    // those cases, like other hints, go to the base class.
    if (lHint != CQM1Doc::WordsSortedHint || !Document || !ConceptsGrid.GetSafeHwnd()) {
        CFormView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    // Concepts and stems are shown by their places and the mappings by the
    // stems' places: after a sort both grids are read again, and what was
    // picked out by place (the chosen concept, a subset) goes.
    ResetSelectedConcept();
    // Called directly, the handler takes the category box as it stands, refills both grids and the
    // letter boxes, and ends a subset unless a text range is active.
    OnSelchangeCategory();
}

LRESULT CSourceAndTargetView::OnIdleUpdateCmdUI(WPARAM, LPARAM) { return 0; }
