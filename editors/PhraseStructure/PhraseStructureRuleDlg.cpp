/*
 * Runs the editor window for one phrase structure rule, in either of two rule stores. LoadRule
 * copies the stored fields into members; Entries then holds the rule's constituents and groups,
 * and the tree is rebuilt from it after structural edits. Input holds the input structure, which
 * is copied to InputPositions for the grid to draw. Most structure buttons only arm an operation
 * code, and the next click on a grid cell carries it out; changes in the tree put that state back
 * to rest. OnOK checks and writes the members, and Close then either posts a message to Owner or
 * ends the modal dialog.
 */
#include "editors/PhraseStructure/PhraseStructureRuleDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "docshared/NewWordDlg.h"
#include "document/ReferenceUtils.h"
#include "docshared/Utilities.h"
#include "docshared/WordFeaturesDlg.h"
#include "editors/Frame/StructureGrid.h"
#include "editors/Frame/ShowStructureFaces.h"
#include "editors/Frame/StructurePositions.h"
#include "editors/Frame/TargetWords.h"
#include "openers/WindowOpeners.h"
#include "shared/TreeDragScroll.h"
#include "shared/TaggedTipText.h"

namespace {

constexpr int PhraseStructureHelpTopic = 190;

// Store 1 edits rule type 8 and any other value edits type 20. LoadRule uses the same two numbers
// when it asks the document for the group's name, so the pairs must stay in step.
RuleEditorFrame::Kind KindOf(int ruleStore)
{
    return {.templateId = IDD_PHRASE_STRUCTURE_RULE, .ruleType = ruleStore == 1 ? 8 : 20,
        .helpTopic = PhraseStructureHelpTopic, .clitic = true};  // Status shown, and tracked once clicked
}

// 106 and any number not listed give an empty name. BuildConstituentTree takes that as a sign to
// leave the tree without a root or entries.
CString RootName(int phraseType)
{
    switch (phraseType) {
    case 101: return u"Noun Phrase";
    case 102: return u"Verb Phrase";
    case 103: return u"Adjective Phrase";
    case 104: return u"Adverb Phrase";
    case 105: return u"Clause";
    case 107: return u"Paragraph";
    default: return CString();
    }
}

// The plural is the root name plus "s", so 105 gives "Clauses". An empty root name stays empty, so
// a lone "s" is not shown for an unlisted type.
CString CategoryNameOf(int phraseType)
{
    const CString root = RootName(phraseType);
    return root.IsEmpty() ? root : root + u"s";
}

}  // namespace

// While an entry is dragged the dialog holds the mouse capture, so the moves and the button
// release arrive here as the dialog's own messages and not as notifications from the tree.
BEGIN_MESSAGE_MAP(CPhraseStructureRuleDlg, RuleEditorFrame)
    ON_NOTIFY(TVN_SELCHANGED, IDC_PS_TREE, &CPhraseStructureRuleDlg::OnSelchangedTree)
    ON_NOTIFY(NM_DBLCLK, IDC_PS_TREE, &CPhraseStructureRuleDlg::OnDblclkTree)
    ON_NOTIFY(TVN_KEYDOWN, IDC_PS_TREE, &CPhraseStructureRuleDlg::OnKeydownTree)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_PS_TREE, &CPhraseStructureRuleDlg::OnBegindragTree)
    ON_NOTIFY(NM_CLICK, IDC_PS_TREE, &CPhraseStructureRuleDlg::OnClickTree)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_PS_INSERT_CONSTITUENT, &CPhraseStructureRuleDlg::OnInsertConstituent)
    ON_BN_CLICKED(IDC_PS_INSERT_GROUP, &CPhraseStructureRuleDlg::OnInsertGroup)
    ON_BN_CLICKED(IDC_PS_SHOW_NUMBERS, &CPhraseStructureRuleDlg::OnShowNumbers)
    ON_BN_CLICKED(IDC_PS_SHOW_NAMES, &CPhraseStructureRuleDlg::OnShowNames)
    ON_BN_CLICKED(IDC_PS_SHOW_FEATURES, &CPhraseStructureRuleDlg::OnShowFeatures)
    ON_BN_CLICKED(IDC_PS_SHOW_RULE, &CPhraseStructureRuleDlg::OnShowRule)
    ON_BN_CLICKED(IDC_PS_SHOW_COOCCURRENCES, &CPhraseStructureRuleDlg::OnShowCooccurrences)
    ON_BN_CLICKED(IDC_PS_SHOW_STRUCTURE, &CPhraseStructureRuleDlg::OnShowStructure)
    ON_BN_CLICKED(IDC_PS_SUBORDINATE_CLAUSE, &CPhraseStructureRuleDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_PS_NP, &CPhraseStructureRuleDlg::OnNounPhrase)
    ON_BN_CLICKED(IDC_PS_VP, &CPhraseStructureRuleDlg::OnVerbPhrase)
    ON_BN_CLICKED(IDC_PS_ADJP, &CPhraseStructureRuleDlg::OnAdjectivePhrase)
    ON_BN_CLICKED(IDC_PS_ADVP, &CPhraseStructureRuleDlg::OnAdverbPhrase)
    ON_BN_CLICKED(IDC_PS_MOVE, &CPhraseStructureRuleDlg::OnMoveElement)
    ON_BN_CLICKED(IDC_PS_DELETE, &CPhraseStructureRuleDlg::OnDeleteElement)
    ON_BN_CLICKED(IDC_PS_NOT_PRESENT, &CPhraseStructureRuleDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_PS_FEATURES, &CPhraseStructureRuleDlg::OnFeatures)
    ON_BN_CLICKED(IDC_PS_INSERT_WORD, &CPhraseStructureRuleDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_PS_ADD_WORD, &CPhraseStructureRuleDlg::OnAddWord)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CPhraseStructureRuleDlg, RuleEditorFrame)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_INPUT_GRID, 50, OnStructureClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_INPUT_GRID, 54, OnDrawInputCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_INPUT_GRID, -606, OnMouseMoveInputGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_INPUT_GRID, -602, OnKeyDownInputGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 54, OnDrawCooccurrenceCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, -606, OnMouseMoveCooccurrenceGrid,
        VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 53, OnCellMouseDownCooccurrenceGrid,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 41, OnScrollButton41Grid1718, VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 42, OnScrollButton42Grid1718, VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 43, OnScrollButton43Grid1718, VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 44, OnScrollButton44Grid1718, VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 45, OnScrollButton45Grid1718, VTS_PI4)
    ON_EVENT(CPhraseStructureRuleDlg, IDC_PS_COOCCURRENCES, 46, OnScrollButton46Grid1718, VTS_PI4)
END_EVENTSINK_MAP()

CPhraseStructureRuleDlg::CPhraseStructureRuleDlg(CWnd* pParent, int ruleStore)
    : RuleEditorFrame(KindOf(ruleStore), pParent), RuleStore(ruleStore == 1 ? 1 : 2)
{
    // The initializer list turns any store other than 1 into 2, the same test KindOf makes on the
    // raw argument, so RuleStore and the frame's rule type agree.
    Status = 0;
}

// Makes a dialog that reports its closing to the owner. The caller holds the object through the
// returned pointer, and no window exists until Create is called. Setting Owner is what makes Close
// post a message instead of ending a modal loop.
std::unique_ptr<CPhraseStructureRuleDlg> CPhraseStructureRuleDlg::ForOwner(CWnd* owner, int ruleStore)
{
    auto dialog = std::make_unique<CPhraseStructureRuleDlg>(nullptr, ruleStore);
    dialog->Owner = owner;
    return dialog;
}

// Opens the window modeless, so the call returns at once. The object has to outlive the window,
// and Owner should be set beforehand because Close relies on it to announce the end.
BOOL CPhraseStructureRuleDlg::Create() { return CDialog::Create(IDD, nullptr); }

// The lookup goes by GroupName and RuleNumber, so the answer is right only once the group name
// belongs to the rule's own store. Without a document the list is empty.
CString CPhraseStructureRuleDlg::ShownReferences()
{
    if (!Document)
        return CString();
    if (RuleStore != 1)
        return Document->GetRuleReferences(8, PhraseType, GroupName, RuleNumber, FALSE,
            Document->OntologyDatabaseName);
    return Document->GetRuleReferences(8, PhraseType, GroupName, RuleNumber, TRUE, DatabaseName);
}

void CPhraseStructureRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PS_TREE, Tree);
    DDX_Control(pDX, IDC_PS_SHOW_STRUCTURE, ShowStructureButton);
    DDX_Check(pDX, IDC_PS_SHOW_NUMBERS, ShowNumbers);
    // DDX_Radio stores the position of the chosen button in its group: 0 in ShowFeatures means
    // names and 0 in ShowCooccurrences means the rule's tree. The code below tests these positions
    // directly.
    DDX_Radio(pDX, IDC_PS_SHOW_NAMES, ShowFeatures);
    DDX_Radio(pDX, IDC_PS_SHOW_RULE, ShowCooccurrences);
    DDX_Control(pDX, IDC_PS_COOCCURRENCES, CooccurrenceGrid);
    DDX_Control(pDX, IDC_PS_INPUT_GRID, InputGrid);
    DDX_Text(pDX, IDC_PS_SEARCH_TEXT, SearchText);
}

// Prepares the window in a fixed order: the rule's data first, then the frame's controls, then the
// tree, the pop-ups, the fonts and the input grid. The same object may be opened again, so state
// is reset here and not only in the constructor.
BOOL CPhraseStructureRuleDlg::OnInitDialog()
{
    CenterWindow();
    SyntacticCategory = PhraseType;
    ShowNumbers = 0;
    ShowFeatures = 0;
    ShowCooccurrences = 0;
    StructureShown = 0;
    InputSelected = -1;
    PendingStructureOperation = 0;
    SelectedEntry = 0;
    Dragging = 0;
    DragSourceItem = DropTargetItem = nullptr;
    Saved = FALSE;
    // Runs before the frame's OnInitDialog attaches the controls, so that the frame finds the
    // members already filled. The helpers LoadRule calls therefore test for a window handle before
    // they touch the tree or the grid.
    LoadRule();
    RuleEditorFrame::OnInitDialog();
    if (RuleStore != 1 && Document) {
        // The frame named the project's group: the ontology's is another,
        // and so are the references listed under it.
        GroupName = Document->GetRuleGroupName(20, PhraseType, GroupNumber, FALSE, CString());
        RefillReferences();
    }
    CategoryText = CategoryNameOf(PhraseType);
    UpdateData(FALSE);
    // Needs the tree control attached and the options in ShowNumbers and ShowFeatures settled,
    // since each label is built from them.
    BuildConstituentTree(Rule);
    CooccurrenceGrid.GetColumns().SetCount(2);
    CooccurrenceGrid.GetColumns().GetItem(0).SetWidth(100.0f);
    CooccurrenceGrid.GetColumns().GetItem(0).SetHeading(u"Reference");
    CooccurrenceGrid.GetColumns().GetItem(1).SetWidth(260.0f);
    CooccurrenceGrid.GetColumns().GetItem(1).SetHeading(u"Constituents");
    if (Document)
        CooccurrenceGrid.GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(CString())));
    CooccurrenceGrid.ShowWindow(SW_HIDE);
    // Both pop-ups are child windows made in code and kept hidden between uses. InfoPopupShown and
    // TreePopupShown record whether they are visible, so the hide methods can return at once when
    // there is nothing to hide.
    if (!InfoPopup.GetSafeHwnd()) {
        InfoPopup.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this,
            IDC_PS_INFO_POPUP);
        CHARFORMAT2 popupFormat;
        FontRuns::FaceFormat(popupFormat, u"Arial", 200);
        InfoPopup.SetDefaultCharFormat(popupFormat);
        InfoPopup.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    }
    InfoPopup.ShowWindow(SW_HIDE);
    InfoPopupShown = 0;
    if (!TreePopup.GetSafeHwnd()) {
        TreePopup.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this,
            IDC_PS_TREE_POPUP);
        CHARFORMAT2 popupFormat;
        FontRuns::FaceFormat(popupFormat, u"Arial", 200);
        TreePopup.SetDefaultCharFormat(popupFormat);
        TreePopup.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    }
    TreePopup.ShowWindow(SW_HIDE);
    TreePopupShown = 0;
    // The tree's description pop-up shows its runs in the face of the rule's project.
    if (Document && RuleStore == 1)
        TargetFontName = Document->GetTargetFontName(FALSE, DatabaseName);
    // A rectangle of zeros contains no point, because the hover test uses strict comparisons: 0 <
    // x and x < 0 cannot both hold. The first move over the list is thus looked up afresh.
    for (float& edge : LastCooccurrenceCell)
        edge = 0;
    // The fonts outlive a modeless window: made once, on the first opening.
    const CString other = RuleStore == 1 ? DatabaseName : CString();
    // The size is in points, while CreatePointFont wants tenths of a point: 12 becomes 120. A size
    // of zero or less is replaced by 10 in both places that create the font.
    const int otherSize = Document ? Document->GetTargetFontSize(FALSE, other) : 10;
    if (!ArialFont.GetSafeHandle()) {
        CClientDC dc(&CooccurrenceGrid);
        const CString face = Document ? Document->GetTargetFontName(FALSE, other) : CString(u"Arial");
        if (!TargetFont.GetSafeHandle() && !TargetFont.CreatePointFont((otherSize > 0 ? otherSize : 10) * 10, face, &dc))
            AfxMessageBox(u"Unable to create target font.");
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
    }
    if (!ArialFont.GetSafeHandle()) {
        // Second try on the input grid, whose drawing needs both: the target
        // face named for the rule's own project.
        CClientDC dc(&InputGrid);
        // A CFont must be empty before it is created again, so a target font made by the first
        // attempt is dropped before the two fonts are made together.
        TargetFont.DeleteObject();
        const CString face = TargetFontName.IsEmpty() ? CString(u"Arial") : TargetFontName;
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
        if (!TargetFont.CreatePointFont((otherSize > 0 ? otherSize : 10) * 10, face, &dc))
            AfxMessageBox(u"Unable to create Target font.");
    }
    // The display keeps pointers to this dialog's grid, positions and fonts and to the document.
    // They must stay alive for as long as the grid can draw.
    InputDisplay.Grid = &InputGrid;
    InputDisplay.Positions = &InputPositions;
    InputDisplay.Document = Document;
    InputDisplay.ArialFont = &ArialFont;
    InputDisplay.TargetFont = &TargetFont;
    InputDisplay.RuleStore = RuleStore;
    InputDisplay.OtherProject = RuleStore == 1 && !DatabaseName.IsEmpty();
    // -1 means the pointer is over no element yet. Starting in the left half makes a click insert
    // before the element until a mouse move says otherwise.
    PointedInputColumn = -1;
    PointerInLeftHalf = 1;
    InputGrid.GetCurrentCell().SetProp2(0);
    InputGrid.GetCurrentCell().SetColor(0xFFFFFF);
    InputGrid.GetCurrentCell().SetProp3(5);
    // The grid has one row with one column per element. Its heading row and column are shrunk to
    // nothing so that only the element cells show.
    InputGrid.GetRows().SetCount(1);
    InputGrid.GetColumns().GetItem(CDataGrid::HeadingColumn).SetWidth(0);
    InputGrid.GetRows().GetItem(CDataGrid::HeadingRow).SetHeight(0);
    {
        // Label 20 and word 40 pixels below a cell's top: the row is as tall
        // as the target font needs below them, the grid ends above the tree.
        int textHeight = 16;
        if (CDC* dc = InputGrid.GetDC()) {
            if (TargetFont.GetSafeHandle())
                dc->SelectObject(&TargetFont);
            textHeight = static_cast<int>(dc->GetTextExtent(u"AgXy").cy);
            InputGrid.ReleaseDC(dc);
        }
        CRect grid;
        InputGrid.GetWindowRect(&grid);
        ScreenToClient(&grid);
        // With text 20 pixels high the row becomes 65 pixels and the grid at least 85. A template
        // that is already taller keeps its height.
        InputGrid.MoveWindow(grid.left, grid.top, grid.Width(), std::max(grid.Height(), textHeight + 65));
        InputGrid.GetRows().SetHeight(static_cast<float>(textHeight + 45));
    }
    SetStructureButtons({IDC_PS_SUBORDINATE_CLAUSE, IDC_PS_NP, IDC_PS_VP, IDC_PS_ADJP, IDC_PS_ADVP, IDC_PS_FEATURES,
        IDC_PS_MOVE, IDC_PS_INSERT_WORD, IDC_PS_ADD_WORD, IDC_PS_DELETE, IDC_PS_NOT_PRESENT});
    if (PhraseType == 107) {
        // A paragraph's structure is its clauses: the phrase buttons stay
        // hidden, and Clause and Features stand side by side.
        CRect clause;
        GetDlgItem(IDC_PS_SUBORDINATE_CLAUSE)->GetWindowRect(&clause);
        ScreenToClient(&clause);
        GetDlgItem(IDC_PS_SUBORDINATE_CLAUSE)->MoveWindow(clause.left, clause.top, 60, 20);
        GetDlgItem(IDC_PS_FEATURES)->MoveWindow(clause.left + 66, clause.top, 60, 20);
    }
    // Comes after the grid has its final height, because the layout reads the grid's lower edge.
    // It also places the tree, the cooccurrence list and the search line for the hidden state.
    ShowStructureControls(FALSE);
    // On a second opening the image list may still be attached from the first, and Create needs an
    // empty object.
    TreeImages.DeleteImageList();
    TreeImages.Create(12, 12, ILC_COLOR, 0, 2);
    AfxAddBitmapToImageList(TreeImages, IDB_PS_TREE_IMAGES);
    AfxAddBitmapToImageList(TreeImages, IDB_PS_TREE_IMAGES);
    Tree.SetImageList(&TreeImages, TVSIL_NORMAL);
    Dragging = 0;
    DropTargetItem = nullptr;
    // Returning TRUE lets Windows give the focus to the first control; FALSE says the focus was
    // set here. A rule number of zero or less means a new rule.
    if (RuleNumber > 0)
        return TRUE;
    // A new rule is named first: the caret waits after the name's two blanks.
    NameBox.SetFocus();
    NameBox.SetSel(2, 2);
    return FALSE;
}

// The selection is cleared along with the elements, since an index kept from the previous
// structure could point past the end of the new one.
void CPhraseStructureRuleDlg::ResetDefaultInput()
{
    Input.Reset(PhraseType);
    InputSelected = -1;
}

// Empties the entries and forgets the item handles together, because a handle from a deleted tree
// must not be used by a later drop. The handle test allows the call before the tree exists.
void CPhraseStructureRuleDlg::ClearConstituentTree()
{
    Entries.Load(CString());
    SelectedEntry = 0;
    DragSourceItem = DropTargetItem = nullptr;
    if (Tree.GetSafeHwnd())
        Tree.DeleteAllItems();
}

// When the text is empty, Input builds the structure from the member RulesFeatures, so that member
// must be set before this call.
void CPhraseStructureRuleDlg::LoadInputStructure(const CString& text)
{
    if (!Input.Load(PhraseType, text, RulesFeatures))
        AfxMessageBox(u"This rule's input structure holds more than 100 elements; only the first 100 are kept.");
    // On the way into OnInitDialog the grid has no window yet, and the refresh is skipped. The
    // grid is filled later, when the structure is shown.
    if (InputGrid.GetSafeHwnd())
        RefreshInputGrid();
}

// Puts every field that LoadRule may fill into the state of an unsaved rule. LoadRule calls it
// first even for a stored rule, so a failed read leaves these values and not those of the rule
// shown before.
void CPhraseStructureRuleDlg::PrepareNewRule()
{
    Status = 1;
    // -1 stands for no stored row. OnOK hands the number to the document when it writes the rule.
    RuleRow = -1;
    RulesName = u"  ";
    CurrentComment = u"  ";
    Rule.Empty();
    RulesFeatures.Empty();
    GrammarTopics.Empty();
    NameFonts = FontRuns();
    CommentFonts = FontRuns();
    Cooccurrences.Records.clear();
    ClearConstituentTree();
    ResetDefaultInput();
}

// Starts from an empty rule, lays the stored fields over it when they can be read, then parses the
// constituents and the input structure. The parsing comes last because it depends on Rule and
// RulesFeatures.
void CPhraseStructureRuleDlg::LoadRule()
{
    ResetDefaultInput();
    ClearConstituentTree();
    PrepareNewRule();
    CString inputText;
    if (Document && RuleNumber > 0) {
        // The group name is part of the key used to read the rule and its cooccurrences, so it is
        // fetched for the right store before either.
        GroupName = RuleStore == 1 ? Document->GetRuleGroupName(8, PhraseType, GroupNumber, TRUE, DatabaseName)
                                   : Document->GetRuleGroupName(20, PhraseType, GroupNumber, FALSE, CString());
        // Read into locals, so that a failed read cannot leave half of its values in the members.
        CString name, features, rule, input, comment, commentFonts, nameFonts, topics;
        int status = 0;
        RuleRow = Document->LoadPhraseStructureRule(PhraseType, GroupName, RuleNumber, name, features, rule, input,
            comment, commentFonts, status, nameFonts, topics, RuleStore, DatabaseName);
        // A rule that could not be read shows empty, never the last one shown.
        if (RuleRow >= 0) {
            RulesName = name;
            RulesFeatures = features;
            Rule = rule;
            inputText = input;
            CurrentComment = comment;
            CommentFonts = FontRuns(commentFonts);
            NameFonts = FontRuns(nameFonts);
            GrammarTopics = topics;
            // A stored status of -1 becomes 1, and any other value, such as 0 or 1, becomes 0.
            Status = status == -1 ? 1 : 0;
            // Cooccurrences are read only for a store 1 rule of the open project. For the others
            // the list stays empty, as PrepareNewRule left it.
            if (RuleStore == 1 && DatabaseName.IsEmpty())
                LoadCooccurrences();
        } else {
            // No row answers to the rule asked for: it is shown empty and
            // off, and OK stores it as a new rule.
            Status = 0;
        }
    }
    // A proposed text replaces only the constituents. The name, comment, features and input
    // structure remain those just loaded.
    if (!ProposedRule.IsEmpty())
        Rule = ProposedRule;
    // This is the load that reports the limit. BuildConstituentTree loads the text again without a
    // message, so the warning appears once per opening.
    if (!Entries.Load(Rule))
        AfxMessageBox(u"This rule holds more than 499 entries; only the first 499 are shown, and saving it would "
                      u"drop the others.");
    LoadInputStructure(inputText);
}

// Builds the text of a tree item. With numbers on, names chosen, ordinal 3, the description "Noun
// - singular" and the name "Agent", the label is "3. Noun - Agent". With features chosen, or
// without a name, the whole description is shown.
CString CPhraseStructureRuleDlg::LabelOf(const CString& entry, int ordinal)
{
    CString prefix;
    if (ShowNumbers)
        prefix.Format(u"%d. ", ordinal);
    CUtilities utilities;
    utilities.m_pDoc = Document;
    const CString description = Document ? utilities.DescribeConstituentCondition(entry, DatabaseName) : entry;
    const CString name = PhraseStructureEntries::NameOf(entry);
    if (ShowFeatures != 0 || name.IsEmpty())
        return prefix + description;
    // The name takes the place of whatever follows the first " - ", and dash + 3 keeps that
    // separator. A description without one, such as "Noun", gets it added: "Noun - Agent".
    const int dash = description.Find(u" - ");
    return prefix + (dash < 0 ? description + u" - " + name : description.Left(dash + 3) + name);
}

// Rebuilds the tree from a rule text and makes Entries and Rule match it. Each item's data is its
// index in Entries, counted from 1, and the root carries 0. Selection and drag state are lost, so
// callers must read what they need from them first.
void CPhraseStructureRuleDlg::BuildConstituentTree(const CString& ruleText)
{
    CWaitCursor wait;
    // Deleting and inserting items can change the tree's selection. The flag makes
    // OnSelchangedTree ignore that; otherwise it would disarm the structure buttons and show a
    // pop-up in the middle of the rebuild. Each way out must clear it.
    BuildingTree = 1;
    HideTreePopup();
    // The loop ends when the deletion succeeds or the person answers No, in which case the new
    // items are added to whatever is left.
    while (!Tree.DeleteAllItems() &&
           AfxMessageBox(u"Failed to delete all of the tree contol's entries. Try Again?", MB_YESNO) == IDYES) {
    }
    // No item of the old tree outlives it: a later key or drop acts only on
    // what the person selects in the new one.
    SelectedEntry = 0;
    DragSourceItem = DropTargetItem = nullptr;
    Entries.Load(ruleText);
    // Rule is taken back from the parsed entries, so the text that would be saved is the one the
    // tree shows.
    Rule = Entries.Text();
    const CString root = RootName(PhraseType);
    if (root.IsEmpty()) {
        BuildingTree = 0;
        return;
    }
    HTREEITEM rootItem = Tree.InsertItem(root, TVI_ROOT, TVI_LAST);
    Tree.SetItemData(rootItem, 0);
    // levels[l] is the latest group header at depth l in the current branch. LevelOf must answer 0
    // to 9, since its result indexes this array directly.
    HTREEITEM levels[10] = {};
    HTREEITEM parent = rootItem;
    int ordinal = 0;
    for (int i = 1; i <= Entries.ConstituentCount; ++i) {
        const CString& entry = Entries.Constituents[static_cast<std::size_t>(i)];
        HTREEITEM item = nullptr;
        if (PhraseStructureEntries::IsGroupHeader(entry)) {
            const int level = PhraseStructureEntries::LevelOf(entry);
            // A level without a group above it hangs under the nearest one above.
            HTREEITEM above = rootItem;
            // A header of level 2 with no level 1 before it hangs under the level 0 group, or
            // under the root when there is none either.
            for (int l = level - 1; l >= 0; --l)
                if (levels[l]) {
                    above = levels[l];
                    break;
                }
            item = Tree.InsertItem(PhraseStructureEntries::GroupNameOf(entry), above, TVI_LAST);
            levels[level] = item;
            // Deeper groups belong to the branch that has just ended. For headers A at 0, B at 1,
            // C at 0 and D at 2, clearing level 1 on reaching C puts D under C and not under B.
            for (int l = level + 1; l < 10; ++l)
                levels[l] = nullptr;
            // Constituents that follow hang under this header until the next one. Those before the
            // first header hang under the root.
            parent = item;
        } else {
            // Only constituents are counted, so group headers leave no gaps in the numbers shown.
            item = Tree.InsertItem(LabelOf(entry, ++ordinal), parent, TVI_LAST);
        }
        Tree.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
    // The walk steps through visible items. Expanding a parent makes its children visible, so the
    // next steps reach them and the whole tree opens in one pass.
    for (HTREEITEM item = rootItem; item; item = Tree.GetNextItem(item, TVGN_NEXTVISIBLE)) {
        if (Tree.ItemHasChildren(item))
            Tree.Expand(item, TVE_EXPAND);
    }
    BuildingTree = 0;
}

// Finds the item whose data is the given index; 0 finds the root. The walk covers visible items
// only, so an entry in a collapsed branch gives null, and the callers test for that before they
// change a label.
HTREEITEM CPhraseStructureRuleDlg::ItemOfEntry(int entry)
{
    for (HTREEITEM item = Tree.GetRootItem(); item; item = Tree.GetNextItem(item, TVGN_NEXTVISIBLE))
        if (static_cast<int>(Tree.GetItemData(item)) == entry)
            return item;
    return nullptr;
}

// Call this after changing Entries, not Rule, since the tree is made from the entries' text.
// SelectedEntry is 0 afterwards.
void CPhraseStructureRuleDlg::Rebuild() { BuildConstituentTree(Entries.Text()); }

// The editing methods of Entries and Input answer with a message when they refuse and with an
// empty string when the edit was made, so their result can be passed straight in.
void CPhraseStructureRuleDlg::Refused(const CString& message)
{
    if (!message.IsEmpty())
        AfxMessageBox(message);
}

// Makes the new item the subject of later edits and shows its description.
void CPhraseStructureRuleDlg::OnSelchangedTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (BuildingTree)
        return;
    // Working in the tree ends what was armed for the input structure.
    ResetStructureButtons();
    HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    DragSourceItem = item;
    HideTreePopup();
    SelectedEntry = item ? static_cast<int>(Tree.GetItemData(item)) : 0;
    if (!item)
        return;
    // The label also becomes the search text: rows of the cooccurrence list that contain it in
    // square brackets are drawn with a coloured background.
    SearchText = Tree.GetItemText(item);
    SetDlgItemText(IDC_PS_SEARCH_TEXT, SearchText);
    // The root has index 0 and so shows no pop-up.
    if (SelectedEntry >= 1 && SelectedEntry <= Entries.ConstituentCount)
        ShowTreePopup(
            PhraseStructureEntries::DescriptionOf(Entries.Constituents[static_cast<std::size_t>(SelectedEntry)]));
}

// Shows a description near the pointer, with its marked stretches in the target face.
void CPhraseStructureRuleDlg::ShowTreePopup(const CString& description)
{
    // A few characters are no description worth a pop-up.
    if (description.GetLength() <= 3 || !TreePopup.GetSafeHwnd())
        return;
    // The text to show ends at the first percent sign, and what follows lists the font runs.
    // Without a percent sign the whole string is text and there are no runs.
    const int percent = description.Find(u'%');
    CString text = percent < 0 ? description : description.Left(percent);
    const FontRuns runs(percent < 0 ? CString() : description.Mid(percent + 1));
    text += u"               ";
    CHARFORMAT2 arial;
    FontRuns::FaceFormat(arial, u"Arial", 200);
    TreePopup.SetDefaultCharFormat(arial);
    CSize size;
    {
        CClientDC dc(&TreePopup);
        CFont font;
        font.CreatePointFont(100, u"Arial", &dc);
        CFont* old = dc.SelectObject(&font);
        size = dc.GetTextExtent(text);
        dc.SelectObject(old);
    }
    // The text is measured in Arial, while some runs may be drawn in the target face. The added
    // blanks and the extra fifth, 240 for a measured 200, are the room left for that difference.
    const int width = static_cast<int>(size.cx * 1.2);
    const int height = static_cast<int>(size.cy) + 4;
    // Just above the pointer, as far as the dialog lets it.
    CPoint pointer;
    GetCursorPos(&pointer);
    ScreenToClient(&pointer);
    CRect client;
    GetClientRect(&client);
    // A pointer at 300 puts the top at 270. The inner max keeps the upper bound at 10 or more,
    // because std::clamp requires it to be no less than the lower one, which a very short dialog
    // would otherwise break.
    const int top = std::clamp(static_cast<int>(pointer.y) - 30, 10,
        std::max(10, static_cast<int>(client.bottom) - height - 10));
    TreePopup.MoveWindow(120, top, width, height);
    // Selecting everything makes the next call replace the old text, since ST_SELECTION writes
    // over the selection. 1200 is the code page for UTF-16 text.
    TreePopup.SetSel(0, -1);
    TreePopup.SetTextEx(text, 1200, ST_SELECTION);
    // Runs count characters from 1, while the control's ranges start at 0 and exclude their end.
    // Characters 2 to 4 therefore become the range 1 to 4.
    for (const auto& [first, last] : runs.Runs())
        ApplyTargetFontRun(first - 1, last, TreePopup);
    TreePopup.SetSel(0, 0);
    TreePopup.ShowWindow(SW_SHOW);
    TreePopup.BringWindowToTop();
    TreePopupShown = 1;
}

// Called on mouse moves over the dialog as well as before edits, so it returns at once when
// nothing is shown.
void CPhraseStructureRuleDlg::HideTreePopup()
{
    if (TreePopupShown != 1)
        return;
    if (TreePopup.GetSafeHwnd())
        TreePopup.ShowWindow(SW_HIDE);
    TreePopupShown = 0;
    // What the pop-up covered of the tree is drawn again at once.
    if (Tree.GetSafeHwnd()) {
        Tree.Invalidate(TRUE);
        Tree.UpdateWindow();
    }
}

// Clicking the item that is already selected changes no selection, so the buttons are disarmed
// here as well as in OnSelchangedTree.
void CPhraseStructureRuleDlg::OnClickTree(NMHDR*, LRESULT* pResult)
{
    ResetStructureButtons();
    *pResult = 0;
}

// Edits the selected entry in place: a group gets a new name, a constituent goes through the
// feature picker. The number and order of entries stay the same, so the tree needs no rebuild.
void CPhraseStructureRuleDlg::OnDblclkTree(NMHDR*, LRESULT* pResult)
{
    // A database name marks a rule of another project, which can be viewed but not edited here.
    if (!DatabaseName.IsEmpty()) {
        AfxMessageBox(u"You are not able to see the features of the items in this rule unless you switch to the that "
                      u"language's database.");
        *pResult = 0;
        return;
    }
    *pResult = -1;
    // With nothing or the root selected there is no entry to edit, and the double-click starts an
    // insertion instead.
    if (SelectedEntry < 1 || SelectedEntry > Entries.ConstituentCount) {
        OnInsertConstituent();
        return;
    }
    // The reference is written to after a modal dialog returns, so nothing in between may add or
    // remove entries.
    CString& entry = Entries.Constituents[static_cast<std::size_t>(SelectedEntry)];
    HTREEITEM item = ItemOfEntry(SelectedEntry);
    if (PhraseStructureEntries::IsGroupHeader(entry)) {
        CNewWordDlg prompt(this);
        prompt.Mode = 42;
        prompt.FontName = u"Arial";
        prompt.Document = Document;
        prompt.Text = PhraseStructureEntries::GroupNameOf(entry);
        if (prompt.DoModal() != IDOK || prompt.Text.IsEmpty())
            return;
        if (prompt.Text.Find(u'^') >= 0) {
            AfxMessageBox(u"A group name may not contain \"^\", which separates the entries of a rule.");
            return;
        }
        // The first two characters of a header are kept and the new name replaces the rest.
        entry = entry.Left(2) + prompt.Text;
        Rule = Entries.Text();
        if (item)
            Tree.SetItemText(item, prompt.Text);
        HideTreePopup();
        return;
    }
    // An entry is four fields divided by bars: category, features, description and name. A literal
    // word has "&" and the word in the first field and leaves the second and fourth empty.
    const bool literal = entry.Left(1) == u"&";
    const int firstBar = entry.Find(u'|');
    const CString first = firstBar < 0 ? entry : entry.Left(firstBar);
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = literal ? 0 : _ttoi(first);
    // The mode follows the category: 0 to 8 give 13, 9 to 104 give 14, and 105 or more give 15. A
    // literal has category 0 and so takes 13.
    picker.Mode = picker.Category < 9 ? 13 : picker.Category < 105 ? 14 : 15;
    // The picker gets the first two fields only. From "1|AB|note|Agent" it receives "1|AB", while
    // "note" and "Agent" are passed separately below.
    picker.FeatureText = literal ? CString() : first + u"|" + [&] {
        const CString rest = firstBar < 0 ? CString() : entry.Mid(firstBar + 1);
        const int bar = rest.Find(u'|');
        return bar < 0 ? rest : rest.Left(bar);
    }();
    picker.CommentText = PhraseStructureEntries::DescriptionOf(entry);
    picker.ItemName = literal ? first.Mid(1) : PhraseStructureEntries::NameOf(entry);
    if (picker.DoModal() != IDOK)
        return;
    // Puts the fields back in the same order. A literal "dog" with the comment "note" becomes
    // "&dog||note|".
    const CString edited = literal ? u"&" + picker.ItemName + u"||" + picker.CommentText + u"|"
                                   : picker.FeatureText + u"|" + picker.CommentText + u"|" + picker.ItemName;
    if (edited.Find(u'^') >= 0) {
        AfxMessageBox(u"A constituent may not contain \"^\", which separates the entries of a rule.");
        return;
    }
    entry = edited;
    Rule = Entries.Text();
    // Only the item's label changes: the selection and the tree's shape stay.
    int ordinal = 0;
    // Recounts the number BuildConstituentTree gave the item, skipping group headers. With entries
    // header, constituent, header, constituent, the fourth entry is number 2.
    for (int i = 1; i <= SelectedEntry; ++i)
        if (!PhraseStructureEntries::IsGroupHeader(Entries.Constituents[static_cast<std::size_t>(i)]))
            ++ordinal;
    if (item)
        Tree.SetItemText(item, LabelOf(entry, ordinal));
    HideTreePopup();
}

// Deletes the selected entry after a question. The root has index 0 and falls outside the accepted
// range, so it cannot be deleted.
void CPhraseStructureRuleDlg::OnKeydownTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<NMTVKEYDOWN*>(pNMHDR)->wVKey != VK_DELETE)
        return;
    HideTreePopup();
    // The entry the person sees selected, never one remembered from before a rebuild.
    HTREEITEM item = Tree.GetSelectedItem();
    const int entry = item ? static_cast<int>(Tree.GetItemData(item)) : 0;
    if (entry < 1 || entry > Entries.ConstituentCount)
        return;
    CString question;
    question.Format(u"Are you sure you want to delete this constituent: %s", Tree.GetItemText(item).GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    // Deleting shifts the indexes of later entries, so the item data in the tree is out of date
    // until the rebuild.
    Entries.Delete(entry);
    Rebuild();
}

// Starts a drag that OnMouseMove, OnTimer and OnLButtonUp carry on. Dragging is set last and tells
// those handlers, and Close, that there is something to finish.
void CPhraseStructureRuleDlg::OnBegindragTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!DatabaseName.IsEmpty()) {
        AfxMessageBox(u"You are not able to edit rules that are in another language's database.");
        return;
    }
    DragSourceItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    DropTargetItem = nullptr;
    if (!DragSourceItem)
        return;
    // The dragged entry's picture follows the pointer in place of the cursor.
    DragImage.reset(Tree.CreateDragImage(DragSourceItem));
    // CreateDragImage hands over a new image list that the caller must free. DragImage owns it
    // until EndDragImage, and may be null when no picture could be made.
    if (DragImage)
        DragImage->BeginDrag(0, CPoint(0, 0));
    // ShowCursor keeps a count, so this call needs exactly one matching TRUE, which EndDragImage
    // makes. The capture keeps the moves and the release coming when the pointer leaves the
    // dialog.
    ShowCursor(FALSE);
    SetCapture();
    Dragging = 1;
}

// A move over the dialog itself takes down both pop-ups, with or without a drag. During a drag it
// also moves the picture, marks the item under the pointer and decides whether the tree should
// scroll.
void CPhraseStructureRuleDlg::OnMouseMove(UINT, CPoint point)
{
    HideTreePopup();
    HideInfoPopup();
    if (!Dragging)
        return;
    // The pointer in the tree's own client area.
    MapWindowPoints(&Tree, &point, 1);
    if (DragImage)
        CImageList::DragEnter(&Tree, CPoint(point.x, point.y - 7));
    // Over blank space the previous target stays marked, so letting go there still drops on the
    // last item passed.
    HTREEITEM item = Tree.HitTest(point);
    if (item) {
        Tree.SelectDropTarget(item);
        DropTargetItem = item;
    }
    const int band = TreeDragBand(Tree, point);
    // The timer starts only when scrolling begins, from 0 to another band. Restarting it on each
    // move would put off the first step for as long as the pointer kept moving.
    if (band != 0 && DragScroll == 0)
        SetTimer(1, 500);
    DragScroll = band;
}

// Scrolls the tree one item per tick while the pointer stays in a scrolling band, and stops its
// own timer when the drag or the scrolling is over.
void CPhraseStructureRuleDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != 1)
        return;
    if (!Dragging || DragScroll == 0) {
        KillTimer(1);
        DragScroll = 0;
        return;
    }
    // Setting the same timer again replaces its interval: the first step comes after 500
    // milliseconds and later ones after 400.
    SetTimer(1, 400);
    if (!ScrollTreeOneItem(Tree, DragScroll)) {
        KillTimer(1);
        DragScroll = 0;
    }
}

// Ends the drag completely before the drop, because DropOn may show a message box, which needs the
// cursor back and the mouse released.
void CPhraseStructureRuleDlg::OnLButtonUp(UINT, CPoint)
{
    if (!Dragging)
        return;
    // Must run while Dragging is still set, since EndDragImage does nothing otherwise and the
    // cursor would stay hidden.
    EndDragImage();
    Dragging = 0;
    KillTimer(1);
    DragScroll = 0;
    ReleaseCapture();
    Tree.SelectDropTarget(nullptr);
    if (DropTargetItem)
        DropOn(DropTargetItem);
}

void CPhraseStructureRuleDlg::EndDragImage()
{
    if (!Dragging)
        return;
    CImageList::EndDrag();
    ShowCursor(TRUE);
    DragImage.reset();
}

// Translates the two items into entry indexes and lets Entries decide whether the move is allowed.
// After a refusal the tree is left as it stands; after a move it is rebuilt, and both handles are
// void.
BOOL CPhraseStructureRuleDlg::DropOn(HTREEITEM target)
{
    if (!DragSourceItem || !target)
        return FALSE;
    const int s = static_cast<int>(Tree.GetItemData(DragSourceItem));
    const int t = static_cast<int>(Tree.GetItemData(target));
    const CString refusal = Entries.Move(s, t);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return FALSE;
    }
    Rebuild();
    return TRUE;
}

// Adds the constituent chosen in the picker relative to the selected entry.
void CPhraseStructureRuleDlg::OnInsertConstituent()
{
    // Goes back to the tree first, so that the new constituent can be seen.
    if (ShowCooccurrences == 1)
        OnShowRule();
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = PhraseType;
    picker.Mode = 4;
    if (picker.DoModal() != IDOK || picker.FeatureText.IsEmpty())
        return;
    // A literal word comes back as "&", the word and "|": with nothing
    // chosen or typed (Return on the blank list) the word is blank, and the
    // rule would get a constituent that stands for nothing.
    if (picker.FeatureText[0] == u'&') {
        // Removes the leading "&" and the closing bar: from the five characters of "&dog|", Mid(1,
        // 3) gives "dog".
        CString word = picker.FeatureText.Mid(1, picker.FeatureText.GetLength() - 2);
        word.Trim();
        if (word.IsEmpty()) {
            AfxMessageBox(u"Please choose a constituent from the list or type one.  A blank constituent is not added "
                          u"to the rule.");
            return;
        }
    }
    // The picker's text already holds the first two fields, so adding comment and name completes
    // the same four-field form that OnDblclkTree takes apart.
    const CString entry = picker.FeatureText + u"|" + picker.CommentText + u"|" + picker.ItemName;
    if (entry.Find(u'^') >= 0) {
        AfxMessageBox(u"A constituent may not contain \"^\", which separates the entries of a rule.");
        return;
    }
    const int selected = SelectedEntry;
    // The rebuild follows even after a refusal, so the selection is cleared either way.
    Refused(Entries.Insert(selected, entry));
    Rebuild();
}

// Adds a named group under the selected group or the root.
void CPhraseStructureRuleDlg::OnInsertGroup()
{
    if (ShowCooccurrences == 1)
        OnShowRule();
    const int selected = Tree.GetSelectedItem() ? static_cast<int>(Tree.GetItemData(Tree.GetSelectedItem())) : 0;
    // A constituent cannot hold a group, and level 9 is the deepest the tree can show. Asking with
    // an empty name brings up the refusal before the person has typed a name in vain.
    if (selected >= 1) {
        const CString& e = Entries.Constituents[static_cast<std::size_t>(selected)];
        if (!PhraseStructureEntries::IsGroupHeader(e) || PhraseStructureEntries::LevelOf(e) == 9) {
            Refused(Entries.InsertGroup(selected, CString()));  // only its refusal
            return;
        }
    }
    CNewWordDlg prompt(this);
    prompt.Mode = 41;
    prompt.FontName = u"Arial";
    prompt.Document = Document;
    if (prompt.DoModal() != IDOK)
        return;
    if (prompt.Text.Find(u'^') >= 0) {
        AfxMessageBox(u"A group name may not contain \"^\", which separates the entries of a rule.");
        return;
    }
    Refused(Entries.InsertGroup(selected, prompt.Text));
    Rebuild();
}

// The check box must be read into ShowNumbers before the rebuild, because LabelOf looks only at
// the member.
void CPhraseStructureRuleDlg::OnShowNumbers()
{
    UpdateData(TRUE);
    Rebuild();
}

void CPhraseStructureRuleDlg::OnShowNames()
{
    // Brings both radio groups into the members, which decide how entries are worded and which of
    // the two views is refreshed.
    UpdateData(TRUE);
    if (ShowCooccurrences == 1)
        FillCooccurrenceGrid();
    else
        Rebuild();
}

// Both radios relabel the tree (or refill the cooccurrences) from the choice.
void CPhraseStructureRuleDlg::OnShowFeatures() { OnShowNames(); }

// Also called by the insert commands while the radio still stands on cooccurrences. The value is
// therefore forced to 0 and written back, so that button and view agree.
void CPhraseStructureRuleDlg::OnShowRule()
{
    UpdateData(TRUE);
    ShowCooccurrences = 0;
    UpdateData(FALSE);
    CooccurrenceGrid.ShowWindow(SW_HIDE);
    for (int id : {IDC_PS_COOCCURRENCE_HINT, IDC_PS_SEARCH_LABEL, IDC_PS_SEARCH_TEXT})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    Tree.ShowWindow(SW_SHOW);
}

// The list is filled each time it is shown, so it follows the current choice of names or features.
void CPhraseStructureRuleDlg::OnShowCooccurrences()
{
    UpdateData(TRUE);
    Tree.ShowWindow(SW_HIDE);
    CooccurrenceGrid.ShowWindow(SW_SHOW);
    for (int id : {IDC_PS_COOCCURRENCE_HINT, IDC_PS_SEARCH_LABEL, IDC_PS_SEARCH_TEXT})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    FillCooccurrenceGrid();
}

// The search text must fill a whole pair of brackets: "Noun" is found in "[Noun] dog" but not in
// "[Nouns] dogs". The comparison is case-sensitive, and an empty search text matches nothing.
bool CPhraseStructureRuleDlg::CooccurrenceHit(const CString& text, const CString& search)
{
    return !search.IsEmpty() && text.Find(u"[" + search + u"]") >= 0;
}

// Cuts a row's text into stretches inside and outside brackets, in order and without losing a
// character. "a [N] b" gives "a ", "[N]" and " b", with only the middle one flagged. Empty text
// gives no pieces.
std::vector<std::pair<CString, bool>> CPhraseStructureRuleDlg::CooccurrencePieces(const CString& text)
{
    std::vector<std::pair<CString, bool>> pieces;
    for (int from = 0; from < text.GetLength();) {
        const int open = text.Find(u'[', from);
        if (open < 0) {
            pieces.emplace_back(text.Mid(from), false);
            break;
        }
        if (open > from)
            pieces.emplace_back(text.Mid(from, open - from), false);
        const int close = text.Find(u']', open);
        // A bracket that is not closed takes the rest of the text, so the loop still moves on and
        // ends.
        const int end = close < 0 ? text.GetLength() : close + 1;
        pieces.emplace_back(text.Mid(open, end - open), true);
        from = end;
    }
    return pieces;
}

// Draws the constituents column by hand, since one cell mixes two fonts: bracketed pieces in
// Arial, the words between them in the target face. Returning without setting handled leaves the
// cell to the grid.
void CPhraseStructureRuleDlg::OnDrawCooccurrenceCell(short part, long row, long column, long* handled)
{
    CDataGrid* grid = CooccurrenceGrid.GetGrid();
    if (column != 1 || row < 0 || !grid || !Document)
        return;
    float l = 0, t = 0, r = 0, b = 0;
    if (!CooccurrenceGrid.GetCells().GetItem(row, column).GetRect(part, &l, &t, &r, &b))
        return;
    CDC* dc = CooccurrenceGrid.GetDC();
    if (!dc)
        return;
    const CRect rect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b));
    const CString text = grid->GetCellValue(row, column);
    // The whole cell is filled before any text, so a hit is marked across its full width.
    dc->FillSolidRect(&rect, CooccurrenceHit(text, SearchText) ? Document->GetTargetTableBackgroundColor(CString())
                                                                : RGB(255, 255, 255));
    CFont arial, target;
    arial.CreatePointFont(100, u"Arial", dc);
    target.CreatePointFont(Document->GetTargetFontSize(FALSE, CString()) * 10,
        Document->GetTargetFontName(FALSE, CString()), dc);
    CFont* previous = dc->SelectObject(&arial);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    int x = rect.left;
    for (const auto& [piece, bracketed] : CooccurrencePieces(text)) {
        dc->SelectObject(bracketed ? &arial : &target);
        const CSize size = dc->GetTextExtent(piece);
        dc->ExtTextOut(x, rect.top + (rect.Height() - size.cy) / 2, ETO_CLIPPED, &rect, piece, nullptr);
        // Each piece begins where the one before it ended, measured in its own font.
        x += size.cx;
    }
    dc->SetBkMode(oldMode);
    // The old font goes back before the two local fonts are destroyed, because a font still
    // selected into a device context cannot be deleted properly.
    dc->SelectObject(previous);
    CooccurrenceGrid.ReleaseDC(dc);
    if (handled)
        *handled = 1;
}

// A short list is formatted in full at once. From ScrolledCooccurrencesFrom records on, only the
// row count is set up, and the scroll handlers format a row when it is reached.
void CPhraseStructureRuleDlg::FillCooccurrenceGrid()
{
    CDataGrid* grid = CooccurrenceGrid.GetGrid();
    if (!grid)
        return;
    const long count = static_cast<long>(Cooccurrences.Records.size());
    if (count >= ScrolledCooccurrencesFrom) {
        // A long list: the grid asks for the rows it comes to show.
        CooccurrenceGrid.ScrollRows(count);
        return;
    }
    CWaitCursor wait;
    grid->SetRowCount(count);
    for (long r = 0; r < count; ++r)
        FormatCooccurrenceRow(static_cast<int>(r));
}

// Writes one record into the grid. Rows out of range are ignored, which lets the scroll handlers
// pass -1 or 0 for an empty list.
void CPhraseStructureRuleDlg::FormatCooccurrenceRow(int row)
{
    CDataGrid* grid = CooccurrenceGrid.GetGrid();
    if (!grid || row < 0 || row >= static_cast<int>(Cooccurrences.Records.size()))
        return;
    CUtilities utilities;
    utilities.m_pDoc = Document;
    const auto describe = [&](const CString& item) {
        return Document ? utilities.DescribeConstituentCondition(item, DatabaseName) : item;
    };
    const CString& record = Cooccurrences.Records[static_cast<std::size_t>(row)];
    // The reference comes apart in the order t, b, c, v, but FormatReference takes t last.
    const auto [t, b, c, v] = PhraseStructureCooccurrences::ReferenceOf(record);
    // With names chosen, ShowFeatures is 0 and the third argument is true. The describe function
    // supplies the wording when it is needed.
    grid->SetRowValues(row, {u" " + CReferenceUtils::FormatReference(b, c, v, t, Document),
                                PhraseStructureCooccurrences::ItemsText(record, Entries, ShowFeatures == 0, describe)});
}

void CPhraseStructureRuleDlg::OnScrollButton41Grid1718(long*)
{
    CooccurrenceGrid.SetScrollPosition(0);
    FormatCooccurrenceRow(0);
}

// For an empty list last is -1: the position is held at 0 and FormatCooccurrenceRow ignores the
// row.
void CPhraseStructureRuleDlg::OnScrollButton46Grid1718(long*)
{
    const int last = static_cast<int>(Cooccurrences.Records.size()) - 1;
    CooccurrenceGrid.SetScrollPosition(std::max(last, 0));
    FormatCooccurrenceRow(last);
}

// Steps one record down. At the last record, 199 of 200 counted from 0, the step is cancelled, so
// the position does not run past the list.
void CPhraseStructureRuleDlg::OnScrollButton43Grid1718(long* cancel)
{
    const long p = CooccurrenceGrid.GetScrollPosition();
    if (p >= static_cast<long>(Cooccurrences.Records.size()) - 1) {
        *cancel = 1;
        return;
    }
    CooccurrenceGrid.SetScrollPosition(p + 1);
    FormatCooccurrenceRow(static_cast<int>(p) + 1);
}

// Steps one record up, and cancels at the first.
void CPhraseStructureRuleDlg::OnScrollButton42Grid1718(long* cancel)
{
    const long p = CooccurrenceGrid.GetScrollPosition();
    if (p <= 0) {
        *cancel = 1;
        return;
    }
    CooccurrenceGrid.SetScrollPosition(p - 1);
    FormatCooccurrenceRow(static_cast<int>(p) - 1);
}

void CPhraseStructureRuleDlg::OnScrollButton44Grid1718(long*)
{
    // The grid gives the thumb's percentage p, such that p * (records / 100)
    // is the record dragged to: that record is shown and formatted.
    const long n = static_cast<long>(Cooccurrences.Records.size());
    const long p = CooccurrenceGrid.GetScrollPosition();
    // With 600 records a position of 50 gives 50 * 6 = 300. The clamp keeps the row inside the
    // list, and the inner max keeps its bounds in order when the list is empty.
    const long row = std::clamp<long>(p * (n / 100), 0, std::max(n - 1, 0L));
    CooccurrenceGrid.SetScrollPosition(row);
    FormatCooccurrenceRow(static_cast<int>(row));
}

// Formats the record at the grid's present position, or cancels when that lies outside the list.
void CPhraseStructureRuleDlg::OnScrollButton45Grid1718(long* cancel)
{
    const long p = CooccurrenceGrid.GetScrollPosition();
    if (p < 0 || p > static_cast<long>(Cooccurrences.Records.size()) - 1) {
        *cancel = 1;
        return;
    }
    FormatCooccurrenceRow(static_cast<int>(p));
}

// Collects the bracketed parts of a row for its pop-up: "a [N] b [V]" gives " [N]  [V]  ". A
// bracket that is not closed ends the list. With no brackets the result is one blank, which the
// caller treats as nothing to show.
CString CPhraseStructureRuleDlg::ListBracketedParts(const CString& text)
{
    CString parts = u" ";
    for (int from = 0;;) {
        const int open = text.Find(u'[', from);
        const int close = open < 0 ? -1 : text.Find(u']', open);
        if (close < 0)
            return parts;
        parts += text.Mid(open, close - open + 1) + u"  ";
        from = close + 1;
    }
}

// Takes down the pop-up shared by the input grid and the cooccurrence list. The early return makes
// it cheap enough to call on each mouse move.
void CPhraseStructureRuleDlg::HideInfoPopup()
{
    if (InfoPopupShown != 1)
        return;
    if (InfoPopup.GetSafeHwnd())
        InfoPopup.ShowWindow(SW_HIDE);
    InfoPopupShown = 0;
    // What the popup covered of the input grid is drawn again at once.
    if (StructureShown && InputGrid.GetSafeHwnd()) {
        InputGrid.Invalidate(TRUE);
        InputGrid.UpdateWindow();
    }
}

// Shows text whose line breaks are already in place and whose "<TRG>" tags mark words for the
// target face.
void CPhraseStructureRuleDlg::ShowInfoPopup(const CString& text, float x)
{
    if (text.IsEmpty() || !InfoPopup.GetSafeHwnd())
        return;
    int widest = 0, lineHeight = 0, lines = 0;
    {
        CClientDC dc(&InfoPopup);
        CFont* old = ArialFont.GetSafeHandle() ? dc.SelectObject(&ArialFont) : nullptr;
        // Measures line by line. A closing line break adds no empty line: after "a\r\n" the
        // position equals the length and the loop stops with a count of 1.
        for (int from = 0; from < text.GetLength() || lines == 0;) {
            const int end = text.Find(u"\r\n", from);
            const CString line = end < 0 ? text.Mid(from) : text.Mid(from, end - from);
            // Tags are taken out before measuring, since they are not shown and would make the
            // window too wide.
            const CSize size = dc.GetTextExtent(TaggedTipText::WithoutTags(line, {u"<TRG>", u"<>"}));
            widest = std::max(widest, static_cast<int>(size.cx));
            lineHeight = std::max(lineHeight, static_cast<int>(size.cy));
            ++lines;
            if (end < 0)
                break;
            from = end + 2;
        }
        if (old)
            dc.SelectObject(old);
    }
    const int width = widest + 10;
    // Three lines of height 16 give 17 * 3 + 4 = 55, and the window adds 8 more.
    const int height = (lineHeight + 1) * lines + lineHeight / 4;
    int left = static_cast<int>(x) + 200;
    // Keeps the right edge at 580: with x at 300 and a width of 150 the left would be 500, so it
    // becomes 430. A very wide text starts no further left than 10.
    if (left + width > 580)
        left = std::max(580 - width, 10);
    InfoPopup.MoveWindow(left, 150, width, height + 8);
    const CString targetFace = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
    TaggedTipText::Render(InfoPopup, text, {{u"<TRG>"}, FALSE},
        [&](TCHAR) { return TaggedTipText::SizedFormat(targetFace, 200); });
    InfoPopup.SetSel(0, 0);
    InfoPopup.ShowWindow(SW_SHOW);
    InfoPopup.BringWindowToTop();
    InfoPopupShown = 1;
}

// Shows plain text that must first be broken into lines, unlike ShowInfoPopup, which keeps the
// line breaks it is given.
void CPhraseStructureRuleDlg::ShowWrappedInfo(const CString& text, float x)
{
    if (text.IsEmpty() || !InfoPopup.GetSafeHwnd())
        return;
    WrappedTip tip;
    {
        CClientDC dc(&InfoPopup);
        CFont* old = ArialFont.GetSafeHandle() ? dc.SelectObject(&ArialFont) : nullptr;
        tip = WrapTipText(text, 509, [&dc](const CString& line) { return dc.GetTextExtent(line); });
        if (old)
            dc.SelectObject(old);
    }
    if (tip.Text.IsEmpty())
        return;
    // Each line break adds 2 pixels to the height: a height of 48 with 3 breaks becomes 54.
    int lines = 0;
    for (int at = tip.Text.Find(u"\r\n"); at >= 0; at = tip.Text.Find(u"\r\n", at + 2))
        ++lines;
    const int height = tip.Height + 2 * lines;  // these lines stand 3 pixels apart
    int left = static_cast<int>(x) + 200;
    if (left + tip.Width + 10 > 580)
        left = std::max(580 - tip.Width - 10, 10);
    CString shown = tip.Text;
    // Closing line breaks are removed only after the height is worked out, so the window keeps the
    // room that was counted for them.
    while (shown.Right(2) == u"\r\n")
        shown = shown.Left(shown.GetLength() - 2);
    InfoPopup.MoveWindow(left, 150, tip.Width + 10, height + 8);
    InfoPopup.SetSel(0, -1);
    InfoPopup.SetTextEx(shown, 1200, ST_SELECTION);
    InfoPopup.SetSel(0, 0);
    InfoPopup.ShowWindow(SW_SHOW);
    InfoPopup.BringWindowToTop();
    InfoPopupShown = 1;
}

// Turns a comma-separated list into lines with the sense letter moved to the end: "Adog,Bcat"
// gives " dog-A" and " cat-B". This is the form SourceConceptText builds, letter first. Empty
// items are skipped, so a closing comma does no harm.
CString CPhraseStructureRuleDlg::ListSourceConcepts(const CString& list)
{
    CString lines;
    for (int from = 0; from <= list.GetLength();) {
        const int comma = list.Find(u',', from);
        const CString item = comma < 0 ? list.Mid(from) : list.Mid(from, comma - from);
        if (!item.IsEmpty())
            lines += u" " + item.Mid(1) + u"-" + item.Left(1) + u"    \r\n";
        if (comma < 0)
            break;
        from = comma + 1;
    }
    return lines;
}

// The display draws from InputPositions, not from Input, so a change to an element shows only
// after RefreshInputGrid.
void CPhraseStructureRuleDlg::OnDrawInputCell(short part, long row, long column, long* handled)
{
    InputDisplay.DrawCell(part, row, column, handled);
}

// Follows the pointer over the input structure and shows a tip for the band it is on: source
// concepts, features or target entries.
void CPhraseStructureRuleDlg::OnMouseMoveInputGrid(short, short, long x, long y)
{
    const StructureGridDisplay::Hover hover = InputDisplay.MouseMove(x, y, InfoPopupShown == 1);
    // Noted before the early return, because OnStructureClick needs the current half even while
    // the same tip stays up.
    PointerInLeftHalf = hover.LeftHalf ? 1 : 0;
    if (hover.KeepTip)
        return;
    HideInfoPopup();
    // Remembers which element the half belongs to. OnStructureClick compares it with the clicked
    // column before it trusts the half.
    PointedInputColumn = hover.Position;
    if (hover.Position < 0 || hover.Position >= static_cast<int>(Input.Elements.size()) || !Document)
        return;
    const PhraseStructureInputElement& e = Input.Elements[static_cast<std::size_t>(hover.Position)];
    const int category = CategoryFromLabel(e.Features);
    // An element without a feature label, such as a closing bracket, has nothing to explain.
    if (e.Features.IsEmpty() || category == 0)
        return;
    // Categories 1 to 8 are single words; only these carry concepts and target entries to list.
    const bool word = category >= 1 && category <= 8;
    const float left = static_cast<float>(hover.CellLeft);
    switch (hover.InBand) {
    case StructureGridDisplay::Band::Source: {
        // A project rule's word marker "0----" names no concepts.
        CString concepts = e.Source.Left(1) == u"*" ? e.Source.Mid(1) : e.Source;
        if (word && !concepts.IsEmpty() && concepts != u"0----")
            ShowInfoPopup(ListSourceConcepts(concepts), left);
        break;
    }
    case StructureGridDisplay::Band::Label:
        // The first two characters of the label give the category, as in "n-", and the feature
        // codes follow them.
        ShowWrappedInfo(Document->DescribeFeatureCodes(category, e.Features.Mid(2), DatabaseName), left);
        break;
    default:
        // Another project's entries are not in this lexicon.
        if (word && !e.Target.IsEmpty() && RuleStore == 1 && DatabaseName.IsEmpty())
            ShowInfoPopup(BuildTargetEntryTipText(*Document, e.Target, category), left);
        break;
    }
}

// The Delete key acts on the selected element at once, without the Delete button being armed.
void CPhraseStructureRuleDlg::OnKeyDownInputGrid(short* key, short)
{
    if (!key || *key != VK_DELETE)
        return;
    DeleteInputElement();
    RefreshInputGrid();
}

// After the last of six elements is removed, selection 5 becomes 4. When no element is left it
// becomes -1, which stands for no selection.
void CPhraseStructureRuleDlg::DeleteInputElement()
{
    Refused(Input.Delete(InputSelected, PhraseType));
    // The selection stays on the structure when its last element went.
    InputSelected = std::min(InputSelected, static_cast<int>(Input.Elements.size()) - 1);
}

// Shows the bracketed parts of the row under the pointer. The cell's edges are remembered, so
// moves inside the same cell leave the pop-up alone.
void CPhraseStructureRuleDlg::OnMouseMoveCooccurrenceGrid(short, short, long x, long y)
{
    float* last = LastCooccurrenceCell;
    if (last[0] < x && x < last[2] && last[1] < y && y < last[3])
        return;
    HideInfoPopup();
    CDataGrid* grid = CooccurrenceGrid.GetGrid();
    if (!grid || !InfoPopup.GetSafeHwnd())
        return;
    for (long r = 0; r < grid->GetRowCount(); ++r) {
        float l = 0, t = 0, rt = 0, b = 0;
        if (!grid->GetCellRect(r, 1, 0, &l, &t, &rt, &b) || !(l < x && x < rt && t < y && y < b))
            continue;
        // Stored before the text is examined, so a cell that has nothing to show is not measured
        // again on each move.
        last[0] = l, last[1] = t, last[2] = rt, last[3] = b;
        const CString text = ListBracketedParts(grid->GetCellValue(r, 1));
        CClientDC dc(&InfoPopup);
        CFont arial;
        arial.CreatePointFont(100, u"Arial", &dc);
        CFont* old = dc.SelectObject(&arial);
        WrappedTip tip = WrapTipText(text, 510, [&dc](const CString& line) { return dc.GetTextExtent(line); });
        dc.SelectObject(old);
        // Works on a copy, because Trim changes the string it is called on and the line breaks are
        // still to be counted.
        if (CString(tip.Text).Trim().IsEmpty())
            return;
        int lines = 0;
        for (int at = tip.Text.Find(u"\r\n"); at >= 0; at = tip.Text.Find(u"\r\n", at + 2))
            ++lines;
        const int h = tip.Height + 2 * lines;  // this list's lines stand 3 pixels apart
        // In the dialog, beside the row the pointer is on.
        CRect list;
        CooccurrenceGrid.GetWindowRect(&list);
        ScreenToClient(&list);
        int left = static_cast<int>(l) - 20;
        // A cell at 110 with a tip 300 wide starts at 90. At 450 wide it would pass 500, and 110 -
        // 450 + 20 is negative, so the left falls back to 10.
        if (left + tip.Width > 500)
            left = static_cast<int>(l) - tip.Width + 20;
        left = std::max(left, 10);
        // Just above the row, inside the dialog.
        const int top = std::max(list.top + static_cast<int>(t) - h - 10, 10);
        CString shown = tip.Text;
        while (shown.Right(2) == u"\r\n")
            shown = shown.Left(shown.GetLength() - 2);
        InfoPopup.MoveWindow(list.left + left, top, tip.Width + 10, h + 8);
        InfoPopup.SetSel(0, -1);
        InfoPopup.SetTextEx(shown, 1200, ST_SELECTION);
        InfoPopup.ShowWindow(SW_SHOW);
        InfoPopupShown = 1;
        return;
    }
}

// Needs Document set, which LoadRule has checked, and GroupName and RuleNumber already naming the
// rule.
void CPhraseStructureRuleDlg::LoadCooccurrences()
{
    if (!Cooccurrences.Load(Document->GetPhraseStructureCooccurrences(PhraseType, GroupName, RuleNumber)))
        AfxMessageBox(u"This rule has more than 5000 recorded cooccurrences; only the first 5000 are shown.");
}

// Opens the verse of the clicked row.
void CPhraseStructureRuleDlg::OnCellMouseDownCooccurrenceGrid(short, long row, long, long, long*)
{
    HideInfoPopup();
    CDataGrid* grid = CooccurrenceGrid.GetGrid();
    // Rows without a reference in the first column have not been filled and are ignored.
    if (!grid || !Document || row < 0 || grid->GetCellValue(row, 0).IsEmpty())
        return;
    // The records as stored now: the row's verse, whatever the list shows.
    const CString records = Document->GetPhraseStructureCooccurrences(PhraseType, GroupName, RuleNumber);
    CString record;
    // Steps through the records, which are separated by "^". For row 2 of "a^b^c" the third pass
    // finds no further caret and takes the rest, "c".
    for (long r = 0, from = 0; r <= row; ++r) {
        const int caret = records.Find(u'^', from);
        if (caret < 0 && r < row)
            return;  // no such record: nothing opens
        record = caret < 0 ? records.Mid(from) : records.Mid(from, caret - from);
        from = caret + 1;
    }
    if (record.IsEmpty())
        return;
    const auto [t, b, c, v] = PhraseStructureCooccurrences::ReferenceOf(record);
    // The verse window is reached through a replaceable function. When none has been set, the
    // person is told so and the call is not made.
    if (!ShowVerseDialog) {
        AfxMessageBox(u"The verse window is not available here.");
        return;
    }
    ShowVerseDialog(this, *Document, t, b, c, v, Document->CurrentAudience);
}

namespace {

// These controls appear and disappear together, the grid included.
const int StructureControls[] = {IDC_PS_SUBORDINATE_CLAUSE, IDC_PS_NP, IDC_PS_VP, IDC_PS_ADJP, IDC_PS_ADVP,
    IDC_PS_MOVE, IDC_PS_DELETE, IDC_PS_NOT_PRESENT, IDC_PS_FEATURES, IDC_PS_INSERT_WORD, IDC_PS_ADD_WORD,
    IDC_PS_INPUT_GRID};

}  // namespace

// Shows or hides the input structure and shares the dialog's height between it and the tree or the
// cooccurrence list.
void CPhraseStructureRuleDlg::ShowStructureControls(BOOL show)
{
    StructureShown = show ? 1 : 0;
    for (int id : StructureControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Must follow the loop above, which has just shown these buttons along with the rest.
    if (show && PhraseType == 107)
        for (int id : {IDC_PS_NP, IDC_PS_VP, IDC_PS_ADJP, IDC_PS_ADVP})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    // The word picker only where the program has it.
    const BOOL pickers = CWindowOpeners::IsRegistered(OpenerWindow::SelectTargetWord);
    GetDlgItem(IDC_PS_INSERT_WORD)->EnableWindow(pickers);
    GetDlgItem(IDC_PS_ADD_WORD)->EnableWindow(pickers);
    SetDlgItemText(IDC_PS_SUBORDINATE_CLAUSE, PhraseType == 107 ? u"Clause" : u"Subordinate Clause");
    // The tree gives the structure the top of its place while it is shown.
    CRect tree;
    Tree.GetWindowRect(&tree);
    ScreenToClient(&tree);
    CRect grid;
    InputGrid.GetWindowRect(&grid);
    ScreenToClient(&grid);
    // When shown, the tree starts 4 pixels below the grid but no higher than 190; a grid ending at
    // 200 puts it at 204. Hidden, it starts at 81. The lower edge stays put, so only the height
    // changes.
    const int top = show ? std::max(190, grid.bottom + 4) : 81;
    const int bottom = tree.bottom;
    Tree.MoveWindow(tree.left, top, tree.Width(), bottom - top);
    // The list has its search text on a line above it and its hint below.
    CooccurrenceGrid.MoveWindow(tree.left, top + 22, tree.Width(), bottom - top - 40);
    GetDlgItem(IDC_PS_SEARCH_LABEL)->MoveWindow(tree.right - 267, top + 2, 80, 15);
    GetDlgItem(IDC_PS_SEARCH_TEXT)->MoveWindow(tree.right - 187, top - 2, 187, 20);
    GetDlgItem(IDC_PS_COOCCURRENCE_HINT)->MoveWindow(tree.left, bottom - 16, tree.Width(), 15);
    SetDlgItemText(IDC_PS_SHOW_STRUCTURE, show ? u"Hide Structure" : u"Show Structure");
    UpdateShowStructureBitmap();
    if (show)
        RefreshInputGrid();
}

// Call this after any edit that can give the rule a structure of its own, since the picture
// depends on Input.FromStructure as well as on whether the structure is shown.
void CPhraseStructureRuleDlg::UpdateShowStructureBitmap()
{
    // The dot says the rule has an input structure of its own.
    ShowStructureButton.LoadBitmaps(ShowStructureBitmap(StructureShown != 0, Input.FromStructure != FALSE));
    ShowStructureButton.Invalidate();
}

// Answers 2 for the selected element, 1 for one inside the structure and 0 for an outer bracket or
// an index out of range. With six elements a noun phrase has 2 and 3 inside, while a clause has 1
// to 4, because a phrase has two fixed elements at each end and a clause one.
int CPhraseStructureRuleDlg::InputCellState(int element) const
{
    const int count = static_cast<int>(Input.Elements.size());
    if (element < 0 || element >= count)
        return 0;
    if (element == InputSelected)
        return 2;
    // Inside the phrase's own brackets, or inside the clause's.
    const bool inside = PhraseType < 105 ? element > 1 && element < count - 2 : element > 0 && element < count - 1;
    return inside ? 1 : 0;
}

// The one call to make after a change to Input or InputSelected: it copies the elements, then
// draws them.
void CPhraseStructureRuleDlg::RefreshInputGrid()
{
    FillInputStructureGrid();
    InputDisplay.Redraw();
}

// Copies the elements and their marks into the positions the display reads, up to the capacity of
// those positions. The count is set before Refill so that the display sees the new number of
// columns.
void CPhraseStructureRuleDlg::FillInputStructureGrid()
{
    const int count = std::min(static_cast<int>(Input.Elements.size()), InputPositions.Capacity());
    InputPositions.Clear();
    for (int c = 0; c < count; ++c) {
        const PhraseStructureInputElement& e = Input.Elements[static_cast<std::size_t>(c)];
        InputPositions.At(c) = {e.Source, e.Features, e.Target};
        InputPositions.Mark(c) = InputCellState(c);
    }
    InputPositions.SetCount(count);
    InputDisplay.Refill();
}

// Returns the structure tools to rest. An element held by Move goes back first, so it is present
// when the grid is refreshed and is not lost when another operation begins.
void CPhraseStructureRuleDlg::ResetStructureButtons()
{
    Input.PutBackHeld();
    PendingStructureOperation = 0;
    ReleaseArmedButton();
    SetDlgItemText(IDC_PS_MOVE, u"Move");
    InputSelected = -1;
    RefreshInputGrid();
}

void CPhraseStructureRuleDlg::OnShowStructure() { ShowStructureControls(!StructureShown); }

void CPhraseStructureRuleDlg::OnSubordinateClause() { AddBracketPair(IDC_PS_SUBORDINATE_CLAUSE); }
void CPhraseStructureRuleDlg::OnNounPhrase() { AddBracketPair(IDC_PS_NP); }
void CPhraseStructureRuleDlg::OnVerbPhrase() { AddBracketPair(IDC_PS_VP); }
void CPhraseStructureRuleDlg::OnAdjectivePhrase() { AddBracketPair(IDC_PS_ADJP); }
void CPhraseStructureRuleDlg::OnAdverbPhrase() { AddBracketPair(IDC_PS_ADVP); }

// Adds an empty phrase or clause at the end of the structure, just inside its closing brackets.
// This button acts at once and does not wait for a click on the grid.
void CPhraseStructureRuleDlg::AddBracketPair(int id)
{
    // Comes before the count, since a held element returning to the structure changes it.
    ResetStructureButtons();
    const int count = static_cast<int>(Input.Elements.size());
    // With six elements a phrase inserts at 4, before its two closing elements, and a clause or
    // paragraph at 5, before its one.
    const int at = PhraseType < 105 ? count - 2 : count - 1;
    CString opening = u"(", features, closing = u")";
    switch (id) {
    case IDC_PS_NP: features = u"n-"; break;
    case IDC_PS_VP: features = u"v-"; break;
    case IDC_PS_ADJP: features = u"j-"; break;
    case IDC_PS_ADVP: features = u"d-"; break;
    // The clause button: curly brackets in a paragraph, square ones elsewhere.
    default:
        opening = PhraseType == 107 ? u"{" : u"[";
        closing = PhraseType == 107 ? u"}" : u"]";
        features = u"c-";
        break;
    }
    // Before the structure's closing element (or elements): a paragraph's
    // clause too, before its last element.
    Refused(Input.InsertBrackets(at, opening, features, closing));
    RefreshInputGrid();
    UpdateShowStructureBitmap();
}

// 12 waits for the element to take and 13 for the place to put it. Pressing the button in either
// state cancels the move and returns a held element to where it was.
void CPhraseStructureRuleDlg::OnMoveElement()
{
    if (PendingStructureOperation == 12 || PendingStructureOperation == 13) {
        ResetStructureButtons();
        return;
    }
    Arm(IDC_PS_MOVE, 12);
}

// The reset must come first, because it releases the armed button and clears the pending operation
// that are then set here.
void CPhraseStructureRuleDlg::Arm(int button, int operation)
{
    ResetStructureButtons();
    ArmStructureButton(button);
    PendingStructureOperation = operation;
}

// These codes are carried out in InsertStructureElement at the next click on the grid and stay
// armed afterwards, so several elements can be treated in a row.
void CPhraseStructureRuleDlg::OnDeleteElement() { Arm(IDC_PS_DELETE, 17); }
void CPhraseStructureRuleDlg::OnNotPresent() { Arm(IDC_PS_NOT_PRESENT, 16); }
void CPhraseStructureRuleDlg::OnFeatures() { Arm(IDC_PS_FEATURES, 11); }
void CPhraseStructureRuleDlg::OnInsertWord() { Arm(IDC_PS_INSERT_WORD, 14); }
void CPhraseStructureRuleDlg::OnAddWord() { Arm(IDC_PS_ADD_WORD, 15); }

// Lets the person pick a word, phrase or clause and inserts it at the given place. Cancelling the
// picker changes nothing.
void CPhraseStructureRuleDlg::InsertWordAt(int at)
{
    if (!Document)
        return;
    OpenerInputs in;
    in.doc = Document;
    in.category = PhraseType;
    // The project's rules pick target words, the ontology's source concepts.
    in.mode = RuleStore == 1 ? 6 : 0;
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK)
        return;
    // The picker counts from 1, so index 1 means entry 0. Category 9, or an index of 0, inserts
    // nothing.
    if (out.category > 9)  // a whole phrase or clause: its label and its words
        Refused(Input.InsertTargetWordsElement(at, out.ruleName, out.resultText));
    else if (out.category >= 1 && out.category <= 8 && out.index >= 1)
        Refused(RuleStore == 1
                    ? Input.InsertWordElement(at, out.category, GetTargetEntryID(*Document, out.category, out.index - 1))
                    : Input.InsertConcept(at, out.category, SourceConceptText(out.category, out.index - 1)));
}

// Puts the sense letter before the concept, "A" and "dog" giving "Adog". An index or category out
// of range gives an empty string instead of reading past the list.
CString CPhraseStructureRuleDlg::SourceConceptText(int category, int index)
{
    if (!Document || index < 0 || category < 1 || category > 8 ||
        index >= Document->SourceConceptNames[category].GetSize())
        return CString();
    return Document->GetConceptSenseLetter(category, index) + Document->SourceConceptNames[category][index];
}

// Adds a choice to the list of the clicked word, or removes it when it is already there. The
// category comes from the element's own label, so the picker offers only words of that kind.
void CPhraseStructureRuleDlg::AddWordAt(int at)
{
    if (!Document || at < 0 || at >= static_cast<int>(Input.Elements.size()))
        return;
    const int category = CategoryFromLabel(Input.Elements[static_cast<std::size_t>(at)].Features);
    if (category < 1 || category > 8) {
        RefuseArmedClick(NoWordHere);
        return;
    }
    OpenerInputs in;
    in.doc = Document;
    in.category = category;
    in.mode = RuleStore == 1 ? 3 : 4;
    HideInfoPopup();
    OpenerResults out;
    if (CWindowOpeners::RunModal(OpenerWindow::SelectTargetWord, in, out, this) != IDOK || out.index < 1)
        return;
    if (RuleStore == 1)
        Input.ToggleWord(at, GetTargetEntryID(*Document, category, out.index - 1));
    else
        Input.ToggleConcept(at, SourceConceptText(category, out.index - 1));
}

// Sends an element's feature codes through the picker and stores the answer behind the
// two-character label, which stays as it was.
void CPhraseStructureRuleDlg::EditElementFeatures(int at)
{
    if (at < 0 || at >= static_cast<int>(Input.Elements.size()))
        return;
    CString& features = Input.Elements[static_cast<std::size_t>(at)].Features;
    if (features.IsEmpty()) {
        RefuseArmedClick(NoFeaturesHere);
        return;
    }
    const int category = CategoryFromLabel(features);
    CWordFeaturesDlg picker(this);
    picker.Document = Document;
    picker.Category = category;
    picker.FeatureText = features.Mid(2);
    picker.Mode = category > 104 ? 6 : 5;
    if (picker.DoModal() != IDOK)
        return;
    const CString returned = picker.FeatureText;
    // A clause's answer loses its first two characters; any other loses its first and its last, so
    // five characters leave the middle three. The max turns an answer shorter than two characters
    // into an empty string.
    const CString letters = category > 104 ? returned.Mid(2) : returned.Mid(1, std::max(0, returned.GetLength() - 2));
    features = features.Left(2) + letters;
    // The features were changed directly in the element, so the structure has to be marked as the
    // rule's own here.
    Input.FromStructure = TRUE;
}

// Carries out the armed operation on the clicked element, or merely selects it when none is armed.
void CPhraseStructureRuleDlg::OnStructureClick(short, long, long column, long, long*)
{
    HideInfoPopup();
    if (column < 0 || column >= static_cast<long>(Input.Elements.size()))
        return;
    // Putting back and inserting go after the element when the pointer is in its right half.
    const bool after = (PendingStructureOperation == 13 || PendingStructureOperation == 14) &&
                       PointedInputColumn == column && PointerInLeftHalf == 0;
    // With Put or Insert Word armed, a click on the right half of column 3 gives 4, and on the
    // left half 3. After the last element the result equals the number of elements, which means
    // insertion at the end.
    InputSelected = static_cast<int>(column) + (after ? 1 : 0);
    InsertStructureElement();
    RefreshInputGrid();
    UpdateShowStructureBitmap();
}

// Performs the pending operation at InputSelected; the name covers more than insertion. The caller
// refreshes the grid and the button's picture afterwards.
void CPhraseStructureRuleDlg::InsertStructureElement()
{
    if (InputSelected < 0)
        return;
    switch (PendingStructureOperation) {
    // Move alternates between 12 and 13, and its caption changes with it, so after one element is
    // placed the next can be taken without pressing the button again.
    case 12:
        Input.Take(InputSelected);
        PendingStructureOperation = 13;
        SetDlgItemText(IDC_PS_MOVE, u"Insert");
        break;
    case 13: {
        // After a refusal the state stays 13 and the element stays held, so another place can be
        // clicked.
        const CString refusal = Input.Put(InputSelected);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal);
            break;
        }
        PendingStructureOperation = 12;
        SetDlgItemText(IDC_PS_MOVE, u"Move");
        break;
    }
    case 11: EditElementFeatures(InputSelected); break;
    case 14: InsertWordAt(InputSelected); break;
    case 15: AddWordAt(InputSelected); break;
    case 16: Input.ToggleNotPresent(InputSelected); break;
    case 17: DeleteInputElement(); break;
    default:
        // A click that only selects still makes the structure the rule's own.
        Input.FromStructure = TRUE;
        break;
    }
}

// Checks, gathers and writes the rule. Each failed check returns with the window still open, so
// the person's work stays in place for another try.
void CPhraseStructureRuleDlg::OnOK()
{
    HideTreePopup();
    // An element held by Move goes back before anything is saved.
    Input.PutBackHeld();
    Rule = Entries.Text();
    if (!DatabaseName.IsEmpty()) {
        // Another project's rule is only shown.
        Close(1);
        return;
    }
    UpdateData(TRUE);
    // The method shows its own objections, and FALSE keeps the window open.
    if (!TakeNameAndComment())
        return;
    if (Rule.IsEmpty()) {
        AfxMessageBox(u"You must enter at least one constituent into this rule.");
        return;
    }
    {
        // Only the source fields matter for the pairing of brackets, so they are gathered in
        // element order and checked as one list.
        std::vector<CString> markers;
        for (const PhraseStructureInputElement& e : Input.Elements)
            markers.push_back(e.Source);
        const CString unpaired = UnpairedBracketRefusal(markers);
        if (!unpaired.IsEmpty()) {
            AfxMessageBox(unpaired);
            return;
        }
    }
    // The features are worked out afresh from the structure, so the two stored fields describe the
    // same elements.
    RulesFeatures = Input.RulesFeatures(PhraseType);
    // Must come before the write, because Status is one of the values written.
    OfferToTurnOn();
    if (!Document || !Document->WritePhraseStructureRule(RuleRow, PhraseType, GroupName, RulesName, RulesFeatures,
                         Rule, SerializeInputStructure(), CurrentComment, CommentFonts.Text(), Status, NameFonts.Text(),
                         GrammarTopics, RuleStore)) {
        AfxMessageBox(u"This rule could not be saved.");
        return;
    }
    // Set only after the write has succeeded; OnInitDialog starts it as FALSE.
    Saved = TRUE;
    Close(1);
}

// Edits live only in the members until OnOK writes them, so closing here leaves the stored rule as
// it was.
void CPhraseStructureRuleDlg::OnCancel() { Close(2); }

// Ends the window in the way it was opened: 1 means accepted and 2 cancelled.
void CPhraseStructureRuleDlg::Close(WPARAM how)
{
    // A key can close the window in the middle of a drag. The cursor count and the capture belong
    // to more than this window, so they are given back here, and EndDragImage must run while
    // Dragging is still set.
    if (Dragging) {
        EndDragImage();
        Dragging = 0;
        ReleaseCapture();
    }
    HideTreePopup();
    if (Owner) {
        // Posted and not sent, so this handler has returned before the owner acts on the message.
        // The window is not destroyed here; that is left to the owner.
        Owner->PostMessage(WM_PHRASE_STRUCTURE_RULE_CLOSED, how, 0);
        return;
    }
    if (how == 1)
        CDialog::OnOK();
    else
        CDialog::OnCancel();
}
