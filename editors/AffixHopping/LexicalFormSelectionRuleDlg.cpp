// The editor's opening, the kind of rule, the lexical form combo, the paging
// through the structures, and OK and Cancel.
#include "editors/AffixHopping/LexicalFormSelectionRuleDlg.h"

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/DatatblFont.h"

namespace {

// Runs the editor from opening to closing: it loads a stored rule or a blank one, switches between
// the lexical form and the table, pages through the structures and writes the rule back. The
// Structures text is parsed into StructureSlots, the current slot is read into Constituents for
// the grid, and paging or OK writes the grid back into its slot before the index moves or the
// slots are joined again. BlankStructure is built at opening and is what later texts are compared
// with to tell an untouched structure. OK checks, writes and reads back through Document, and
// ReportClosed then tells the owner or ends the modal dialog.
RuleEditorFrame::Kind AffixHoppingKind()
{
    return {.templateId = IDD_LEXICAL_FORM_SELECTION_RULE, .ruleType = 11, .helpTopic = 0, .clitic = true};
}

}  // namespace

// Categories count from 1, so 1 gives "Nouns" and 8 gives "Particles"; a number outside that range
// gives an empty string.
CString AffixHoppingCategoryName(int category)
{
    static const char16_t* const names[] = {
        u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions", u"Conjunctions", u"Pronouns", u"Particles"};
    return category >= 1 && category <= 8 ? CString(names[category - 1]) : CString();
}

// Blank structure, slot texts and the text of an unchanged long structure are all compared as
// plain strings, so they must come from this one writer.
CString AffixHoppingStructureText(const StructurePositions& positions)
{
    return WriteCliticStructureText(positions);
}

// The eleven structure buttons have a handler each, but all of these pass their ID on to
// OnStructureButton. WM_VSCROLL carries the paging spin.
BEGIN_MESSAGE_MAP(CLexicalFormSelectionRuleDlg, RuleEditorFrame)
    ON_MESSAGE(WM_HELPHITTEST, &CLexicalFormSelectionRuleDlg::OnHelpHitTest)
    ON_CBN_SELCHANGE(IDC_AH_LEXICAL_FORM, &CLexicalFormSelectionRuleDlg::OnSelchangeLexicalForm)
    ON_BN_CLICKED(IDC_AH_SELECT_LEXICAL_FORM, &CLexicalFormSelectionRuleDlg::OnSelectLexicalForm)
    ON_BN_CLICKED(IDC_AH_TABLE_SPELLOUT, &CLexicalFormSelectionRuleDlg::OnTableSpellout)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_AH_SUBORDINATE_CLAUSE, &CLexicalFormSelectionRuleDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_AH_NOUN_PHRASE, &CLexicalFormSelectionRuleDlg::OnNounPhrase)
    ON_BN_CLICKED(IDC_AH_VERB_PHRASE, &CLexicalFormSelectionRuleDlg::OnVerbPhrase)
    ON_BN_CLICKED(IDC_AH_ADJECTIVE_PHRASE, &CLexicalFormSelectionRuleDlg::OnAdjectivePhrase)
    ON_BN_CLICKED(IDC_AH_ADVERB_PHRASE, &CLexicalFormSelectionRuleDlg::OnAdverbPhrase)
    ON_BN_CLICKED(IDC_AH_FEATURES, &CLexicalFormSelectionRuleDlg::OnFeatures)
    ON_BN_CLICKED(IDC_AH_INSERT_WORD, &CLexicalFormSelectionRuleDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_AH_ADD_WORD, &CLexicalFormSelectionRuleDlg::OnAddWord)
    ON_BN_CLICKED(IDC_AH_NOT_PRESENT, &CLexicalFormSelectionRuleDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_AH_DELETE, &CLexicalFormSelectionRuleDlg::OnDelete)
    ON_BN_CLICKED(IDC_AH_OPTIONAL, &CLexicalFormSelectionRuleDlg::OnOptional)
    ON_BN_CLICKED(IDC_AH_ADD_ROW, &CLexicalFormSelectionRuleDlg::OnAddRow)
    ON_BN_CLICKED(IDC_AH_ADD_COLUMN, &CLexicalFormSelectionRuleDlg::OnAddColumn)
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_AH_MOVE_ROW, &CLexicalFormSelectionRuleDlg::OnMoveRow)
    ON_BN_CLICKED(IDC_AH_MOVE_COLUMN, &CLexicalFormSelectionRuleDlg::OnMoveColumn)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CLexicalFormSelectionRuleDlg, RuleEditorFrame)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_STRUCTURE_GRID, 54, OnStructureGridDrawCell,
        VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_STRUCTURE_GRID, -606, OnStructureGridMouseMove,
        VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_STRUCTURE_GRID, 50, OnStructureGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_STRUCTURE_GRID, -602, OnStructureGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, 54, OnTableGridDrawCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, 51, OnTableGridDoubleClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, 53, OnTableGridMouseDown,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, 50, OnTableGridClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, -602, OnTableGridKeyDown, VTS_PI2 VTS_I2)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, -606, OnTableGridMouseMove, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CLexicalFormSelectionRuleDlg, IDC_AH_TABLE_GRID, 11, OnTableGridColumnResized, VTS_I4)
END_EVENTSINK_MAP()

CLexicalFormSelectionRuleDlg::CLexicalFormSelectionRuleDlg(CWnd* owner, bool modal)
    : RuleEditorFrame(AffixHoppingKind(), modal ? owner : nullptr), Owner(modal ? nullptr : owner), m_modal(modal)
{
    // Only a starting value: OnInitDialog sets Status to 1 for a new rule, and LoadStoredRule sets
    // it from the record.
    Status = 0;
}

CLexicalFormSelectionRuleDlg::~CLexicalFormSelectionRuleDlg() = default;

// Creates the modeless window without a parent; the owner is reached only through the message that
// ReportClosed posts.
BOOL CLexicalFormSelectionRuleDlg::Create() { return CDialog::Create(IDD_LEXICAL_FORM_SELECTION_RULE, nullptr); }

void CLexicalFormSelectionRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    // FormIndex is the place in the combo: 0 the blank entry, 1 "Stem", and from 2 on the
    // category's own forms.
    DDX_CBIndex(pDX, IDC_AH_LEXICAL_FORM, FormIndex);
    // The radio group starts at this button, so RuleKind is 0 for the lexical form, 1 for the
    // table and -1 while neither is chosen.
    DDX_Radio(pDX, IDC_AH_SELECT_LEXICAL_FORM, RuleKind);
    DDX_Control(pDX, IDC_AH_TABLE_GRID, TableGrid);
    DDX_Control(pDX, IDC_AH_STRUCTURE_GRID, StructureGrid);
    DDX_Control(pDX, IDC_AH_STRUCTURE_SPIN, StructureSpin);
}

// The order matters here: the rule's fields first, then the frame's own opening, then the grids
// and the spin, then the blank structure, and only after that the stored structures and the kind.
// What is switched off comes last.
BOOL CLexicalFormSelectionRuleDlg::OnInitDialog()
{
    CategoryText = AffixHoppingCategoryName(SyntacticCategory);
    // Without a rule number or a document there is nothing to read, and the editor opens on a new
    // rule.
    const bool stored = RuleNumber > 0 && Document;
    if (Document)
        GroupName = Document->GetRuleGroupName(11, SyntacticCategory, GroupNumber, TRUE, DatabaseName);
    RecordPosition = -1;
    RuleKind = -1;
    FormName.Empty();
    FormIndex = -1;
    Structures.Empty();
    TableText.Empty();
    TableCommentsText.Empty();
    if (stored) {
        LoadStoredRule();
    } else {
        Status = 1;
        GrammarTopics.Empty();
        RulesName = LeadingBlanks;
        NameFonts = FontRuns();
        CurrentComment = LeadingBlanks;
        CommentFonts = FontRuns();
    }
    // The editor has no help topic of its own: the screen behind keeps its.
    const int helpTopic = Document ? Document->CurrentHelpTopic : 0;
    RuleEditorFrame::OnInitDialog();
    CenterWindow();
    if (Document)
        Document->CurrentHelpTopic = helpTopic;

    // -1 means nothing selected, here and for the constituents below, because 0 is a valid row,
    // column and constituent.
    SelectedRow = SelectedColumn = -1;
    SelectedConstituent = HoveredConstituent = -1;
    OperationMode = ModeNone;
    OpenedBracketAt = -1;
    // Sized for the largest table allowed, whatever the size of the table that is loaded
    // afterwards.
    CellComments.assign(AffixHoppingTable::RowLimit * AffixHoppingTable::ColumnLimit, CString());

    // The spin counts from 1 and CurrentStructure from 0; OnVScroll converts between them.
    StructureSpin.SetRange(1, AffixHoppingStructureSlots);
    StructureSpin.SetPos(1);

    CDataGrid* structureGrid = StructureGrid.GetGrid();
    if (structureGrid) {
        // The grid is a single row: the heading row and heading column get no size, and
        // OnStructureGridDrawCell draws row 0 alone.
        structureGrid->SetRowCount(1);
        structureGrid->SetRowHeight(0, 62.0f);
        structureGrid->SetRowHeight(CDataGrid::HeadingRow, 0.0f);
        structureGrid->SetColumnWidth(CDataGrid::HeadingColumn, 0.0f);
    }
    StructureGrid.GetCurrentCell().SetColor(RGB(255, 255, 255));
    if (Document) {
        TableGrid.GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(CString())));
        TableGrid.SetBackColor(static_cast<long>(Document->GetTargetTableBackgroundColor(CString())));
        m_tableFont = Document->CreateTargetOleFont();
    }
    TableGrid.GetColumns().GetItem(1).SetProp20(1);
    TableGrid.SetAutoRedraw(TRUE);

    Tip.Create(this);
    SetUpDefaultStructure();
    // Must directly follow the default structure, while Constituents still holds it. Taken after a
    // stored structure was loaded, it would make that structure count as unchanged.
    BlankStructure = BuildInputStructure();
    StructureSlots = AffixHoppingStructureList();
    CurrentStructure = 0;

    if (stored) {
        ParseStructureList();
        LoadCurrentStructure();
        // Has to come before the kind is shown: it ends with UpdateData(FALSE), which puts
        // RuleKind and FormIndex into the controls, and the two kind handlers begin by reading the
        // controls back.
        FillLexicalFormCombo();
        // A rule that was not found also comes through here, since LoadStoredRule gives it kind 0,
        // and it starts with a reset table.
        if (RuleKind == 0) {
            OnSelectLexicalForm();
            ResetTable();
        } else {
            OnTableSpellout();
            ShowTable();
        }
    } else {
        InitialiseNewRule();
    }
    Redisplay();
    ShowStructureNumber();
    // Moving waits for a heading to be chosen; the word pickers only
    // where the program has them.
    MovingRow = MovingColumn = FALSE;
    CellCommentOpen = CellCommentInBox = FALSE;
    EnableMoves();
    const BOOL pickers = CWindowOpeners::IsRegistered(OpenerWindow::SelectTargetWord);
    GetDlgItem(IDC_AH_INSERT_WORD)->EnableWindow(pickers);
    GetDlgItem(IDC_AH_ADD_WORD)->EnableWindow(pickers);
    // Comes after EnableMoves and the word picker buttons, which would otherwise switch on again
    // what this turns off.
    if (IsReadOnly())
        MakeReadOnly();
    // TRUE leaves the first focus to the dialog manager.
    return TRUE;
}

// Reads the whole record in one call. Fields that need converting go through locals; the
// structures, form name, topics and table texts go straight into the members.
void CLexicalFormSelectionRuleDlg::LoadStoredRule()
{
    CString rulesName, comment, commentFonts, nameFonts;
    int kind = -1, status = 0;
    // The position found is kept for OnOK: a negative one means the rule is added, any other that
    // this record is rewritten.
    RecordPosition = Document->GetAffixHoppingRule(SyntacticCategory, GroupName, RuleNumber, rulesName, kind, comment,
        commentFonts, status, nameFonts, Structures, FormName, GrammarTopics, TableText, TableCommentsText,
        DatabaseName);
    if (RecordPosition < 0) {
        // No such rule: it opens as a new one rather than with what an
        // earlier rule left in the members.
        AfxMessageBox(u"This rule could not be found.  It may have been deleted.");
        Status = 1;
        RulesName = LeadingBlanks;
        CurrentComment = LeadingBlanks;
        NameFonts = FontRuns();
        CommentFonts = FontRuns();
        GrammarTopics.Empty();
        Structures.Empty();
        FormName.Empty();
        TableText.Empty();
        TableCommentsText.Empty();
        // Kind 0 takes OnInitDialog to the lexical form side. RecordPosition stays negative, so OK
        // treats this as a new rule.
        RuleKind = 0;
        return;
    }
    RuleKind = kind;
    // Both -1 and 1 count as on; any other stored value counts as off.
    Status = status == -1 || status == 1 ? 1 : 0;
    RulesName = WithLeadingBlanks(rulesName);
    NameFonts = FontRuns(nameFonts);
    CurrentComment = WithLeadingBlanks(comment);
    CommentFonts = FontRuns(commentFonts);
}

void CLexicalFormSelectionRuleDlg::InitialiseNewRule()
{
    FormName.Empty();
    FillLexicalFormCombo();
    FormIndex = 0;
    RuleKind = 0;
    // The combo was filled while RuleKind was still -1, so the controls show no kind yet. Without
    // this second transfer, OnSelectLexicalForm would read the old values back over the two just
    // set.
    UpdateData(FALSE);
    OnSelectLexicalForm();
    ResetTable();
}

// Fills the combo and finds the entry of FormName again by its text, because the rule stores the
// form's name and not its index. A name that is no longer in the list leaves FormIndex as it was.
void CLexicalFormSelectionRuleDlg::FillLexicalFormCombo()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_AH_LEXICAL_FORM));
    combo->ResetContent();
    // Keeps index 0 for "no form chosen", which OnSelchangeLexicalForm turns into an empty
    // FormName.
    combo->AddString(u" ");
    combo->AddString(u"Stem");
    if (FormName == u"Stem")
        FormIndex = 1;  // a stored "Stem" shows as chosen
    const int n = Document ? Document->GetLexicalFormCount(SyntacticCategory, DatabaseName) : 0;
    for (int i = 1; i <= n; ++i) {
        const CString name = Document->GetLexicalFormName(SyntacticCategory, i, DatabaseName);
        combo->AddString(name);
        // The blank entry and "Stem" stand before the category's forms, so form i sits at index i
        // + 1: the third form is entry 4.
        if (!FormName.IsEmpty() && name == FormName)
            FormIndex = i + 1;
    }
    UpdateData(FALSE);
}

// Takes the form's name from the chosen entry. The blank entry leaves FormName empty, and OnOK
// then refuses a rule of kind 0.
void CLexicalFormSelectionRuleDlg::OnSelchangeLexicalForm()
{
    UpdateData(TRUE);
    FormName.Empty();
    if (FormIndex > 0)
        static_cast<CComboBox*>(GetDlgItem(IDC_AH_LEXICAL_FORM))->GetLBText(FormIndex, FormName);
}

// Only shows, hides and moves controls. The table and the form name keep their contents, so going
// from one kind to the other and back loses nothing before OK.
void CLexicalFormSelectionRuleDlg::ShowKindControls(bool table)
{
    const int tableShow = table ? SW_SHOW : SW_HIDE, formShow = table ? SW_HIDE : SW_SHOW;
    for (int id : {IDC_AH_TABLE_GRID, IDC_AH_ADD_COLUMN, IDC_AH_ADD_ROW, IDC_AH_MOVE_COLUMN, IDC_AH_MOVE_ROW})
        GetDlgItem(id)->ShowWindow(tableShow);
    for (int id : {IDC_AH_LEXICAL_FORM_LABEL, IDC_AH_LEXICAL_FORM})
        GetDlgItem(id)->ShowWindow(formShow);
    GetDlgItem(IDC_RULE_COMMENT_LABEL)->MoveWindow(18, table ? 420 : 370, 50, 15, TRUE);
    // The comment box grows upwards into the room the table leaves. Its lower edge stays at 490 in
    // both cases: 435 + 55 with the table, 385 + 105 without it.
    GetDlgItem(IDC_RULE_COMMENT)->MoveWindow(14, table ? 435 : 385, 537, table ? 55 : 105, TRUE);
}

void CLexicalFormSelectionRuleDlg::OnSelectLexicalForm()
{
    // Takes the radio button just clicked into RuleKind, which OnOK goes by.
    UpdateData(TRUE);
    ShowKindControls(false);
}

void CLexicalFormSelectionRuleDlg::OnTableSpellout()
{
    UpdateData(TRUE);
    ShowKindControls(true);
}

// ---- Structures -------------------------------------------------------------------

void CLexicalFormSelectionRuleDlg::SetUpDefaultStructure()
{
    // Replaces whatever Constituents held; the slot itself is not touched until the next paging or
    // OK.
    SetUpBlankAffixHoppingStructure(Constituents, SyntacticCategory);
    UpdateData(FALSE);
}

// Gives the text to store for the structure shown. Take a stored structure of 120 constituents:
// the grid holds the first 100, and while their text equals the one noted at loading, all 120 go
// back. After a change, the text of the grid is what counts.
CString CLexicalFormSelectionRuleDlg::BuildInputStructure() const
{
    const CString text = AffixHoppingStructureText(Constituents);
    // A structure that was too long to show whole goes back as it was
    // stored while it is unchanged.
    if (!m_loadedSlotText.IsEmpty() && text == m_loadedGridText)
        return m_loadedSlotText;
    return text;
}

void CLexicalFormSelectionRuleDlg::LoadCurrentStructure()
{
    // Cleared before anything is loaded. Left over from the slot shown before, these texts could
    // make BuildInputStructure return that slot's structure for this one.
    m_loadedSlotText.Empty();
    m_loadedGridText.Empty();
    const CString& text = StructureSlots.Slots[static_cast<std::size_t>(CurrentStructure)];
    if (text.IsEmpty()) {
        // An unused slot shows the blank structure, ready to be changed.
        SetUpDefaultStructure();
    } else if (!ReadCliticStructureText(text, Constituents)) {
        AfxMessageBox(u"This structure holds more than 100 constituents.  The editor shows the first 100; the "
                      u"structure is kept whole unless you change it.");
        // Written from Constituents and not cut from the stored text, because BuildInputStructure
        // later compares it with what the same writer makes.
        m_loadedGridText = AffixHoppingStructureText(Constituents);
        m_loadedSlotText = text;
    }
    Redisplay();
}

// From here on the slots are the working copy. The field stays empty until BuildStructureList
// fills it on OK.
void CLexicalFormSelectionRuleDlg::ParseStructureList()
{
    if (!StructureSlots.Parse(Structures))
        AfxMessageBox(u"This rule holds more than ten structures.  The editor shows the first ten; the others "
                      u"are kept as they are when you save the rule.");
    Structures.Empty();
}

// The structure shown must be put into its slot first, or its latest changes are missing from the
// list.
void CLexicalFormSelectionRuleDlg::BuildStructureList() { Structures = StructureSlots.Build(BlankStructure); }

// Counts from the slots, so changes to the structure shown enter the count only when paging has
// put them into its slot.
CString CLexicalFormSelectionRuleDlg::CountStructures() const
{
    CString count;
    count.Format(u"%d", StructureSlots.Count(BlankStructure));
    return count;
}

void CLexicalFormSelectionRuleDlg::ShowStructureNumber()
{
    CString text;
    // The second of three structures reads "2/3".
    text.Format(u"%d/", CurrentStructure + 1);
    SetDlgItemText(IDC_AH_STRUCTURE_NUMBER, text + CountStructures());
}

// Pages to another structure: the one shown goes into its slot, the index moves, and the new slot
// is loaded into the grid.
void CLexicalFormSelectionRuleDlg::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL)
        return;
    UpdateData(TRUE);
    // Any other scroll bar's message ends here, so that only the spin can change the structure.
    if (!pScrollBar || pScrollBar->GetSafeHwnd() != StructureSpin.GetSafeHwnd())
        return;
    const int position = StructureSpin.GetPos();
    // A spin at its end reports the position it already had: nothing to page.
    if (position < 1 || position > AffixHoppingStructureSlots || position - 1 == CurrentStructure)
        return;
    const CString text = BuildInputStructure();
    // Another project's rule cannot be changed here, so it is not asked for.
    if (text == BlankStructure && !IsReadOnly())
        AfxMessageBox(u"Attention: You didn't change anything in this structure.  This structure will not be saved "
                      u"unless you specify a change in the environment.  You may specify a change by setting a "
                      u"feature or inserting a word, phrase or clause.");
    // Must be done before CurrentStructure moves; the other way round, the structure shown would
    // overwrite the one being paged to.
    StructureSlots.Slots[static_cast<std::size_t>(CurrentStructure)] = text;
    CurrentStructure = position - 1;
    UpdateData(FALSE);
    LoadCurrentStructure();
    // The armed button, the selection and the opened bracket refer to columns of the structure
    // just left.
    ResetOperationMode();
    ShowStructureNumber();
    StructureSpin.SetFocus();
}

// ---- Another project's rule ----------------------------------------------------------

void CLexicalFormSelectionRuleDlg::MakeReadOnly()
{
    // Nothing typed here could be saved: the controls that edit are off,
    // paging and Cancel stay.
    for (int id : {IDC_RULE_NAME, IDC_RULE_COMMENT, IDC_RULE_STATUS, IDC_RULE_TOPICS, IDC_AH_SELECT_LEXICAL_FORM,
             IDC_AH_TABLE_SPELLOUT, IDC_AH_LEXICAL_FORM, IDC_AH_SUBORDINATE_CLAUSE, IDC_AH_NOUN_PHRASE,
             IDC_AH_VERB_PHRASE, IDC_AH_ADJECTIVE_PHRASE, IDC_AH_ADVERB_PHRASE, IDC_AH_FEATURES, IDC_AH_INSERT_WORD,
             IDC_AH_ADD_WORD, IDC_AH_NOT_PRESENT, IDC_AH_DELETE, IDC_AH_OPTIONAL, IDC_AH_ADD_ROW, IDC_AH_ADD_COLUMN,
             IDC_AH_MOVE_COLUMN, IDC_AH_MOVE_ROW, IDC_AH_STRUCTURE_GRID, IDC_AH_TABLE_GRID})
        GetDlgItem(id)->EnableWindow(FALSE);
    // DatabaseName is filled whenever this is reached through IsReadOnly, so the title can name
    // the project the rule belongs to.
    SetWindowText(u"Affix Hopping Rule (" + DatabaseName + u", read only)");
}

// ---- OK and Cancel ------------------------------------------------------------------

void CLexicalFormSelectionRuleDlg::ReportClosed(WPARAM result)
{
    if (Owner) {
        // Posted and not sent, so OnOK or OnCancel has returned before the owner acts on it and
        // destroys the window.
        Owner->PostMessage(WM_AFFIX_HOPPING_CLOSED, result, 0);
        return;
    }
    EndDialog(result == 1 ? IDOK : IDCANCEL);
}

// Each check that fails returns with the editor still open and nothing written. The structures and
// the table are put together only when the checks on name, form and brackets have passed.
void CLexicalFormSelectionRuleDlg::OnOK()
{
    if (CellCommentOpen) {
        // A cell's comment still in the box is stored as Enter stores it,
        // so that the next OK saves the rule's own comment, not the cell's.
        if (CellCommentInBox) {
            EndCellComment(true);
            if (CellCommentInBox)
                return;  // refused: the comment stays open to be mended
        }
        // This OK ends here even if the box no longer holds the cell's comment; the rule is saved
        // by the next one.
        CellCommentOpen = FALSE;
        return;
    }
    if (IsReadOnly()) {
        // Another project's rule is never written, so it is not reported
        // as saved.
        ReportClosed(2);
        return;
    }
    // The calls to Document below use this copy, so a change to GroupName during the data exchange
    // cannot reach them.
    const CString groupName = GroupName;
    UpdateData(TRUE);
    if (!TakeNameAndComment())
        return;
    if (RuleKind == 0 && FormName.IsEmpty()) {
        AfxMessageBox(u"Please select a Lexical Form.");
        return;
    }
    // Each structure as it will be stored, the one shown and the others.
    for (std::size_t slot = 0; slot < StructureSlots.Slots.size(); ++slot) {
        // The slot of the structure shown still holds what it had when it was loaded, so its
        // current text has to come from the grid.
        const CString text = static_cast<int>(slot) == CurrentStructure ? BuildInputStructure()
                                                                          : StructureSlots.Slots[slot];
        // A separate set of positions, so that checking the other slots leaves the grid's
        // Constituents alone.
        StructurePositions positions(AffixHoppingConstituents);
        ReadCliticStructureText(text, positions);
        if (const CString unpaired = UnpairedBracketRefusal(PositionMarkers(positions)); !unpaired.IsEmpty()) {
            AfxMessageBox(unpaired);
            return;
        }
    }
    // Answering No does not stop the save; the rule is then stored turned off.
    if (Status == 0 && !StatusTouched &&
        AfxMessageBox(u"This rule is currently turned off.  Do you want the rule's Status set to ON?", MB_YESNO) ==
            IDYES) {
        Status = 1;
        UpdateData(FALSE);
    }
    // Brings the shown structure's slot up to date for BuildStructureList, which reads nothing but
    // the slots.
    StructureSlots.Slots[static_cast<std::size_t>(CurrentStructure)] = BuildInputStructure();
    BuildStructureList();
    if (RuleKind == 1) {
        // An empty text stands for a refusal, so nothing is written and the editor stays open.
        TableText = SaveTable();
        if (TableText.IsEmpty())
            return;
        TableCommentsText = AffixHoppingTable::JoinComments(CellComments, Table.RowCount(), Table.ColumnCount());
    } else {
        // A rule of kind 0 is stored without a table, even if one was filled in before the kind
        // was changed.
        TableText.Empty();
        TableCommentsText.Empty();
    }
    if (!Document)
        return;
    // Taken before the write, because the check for a new rule needs the group's size from before
    // it.
    const int before = Document->CountRulesInGroup(11, SyntacticCategory, groupName, TRUE, CString());
    Document->AddAffixHoppingRule(RecordPosition, SyntacticCategory, groupName, RulesName, RuleKind, CurrentComment,
        CommentFonts.Text(), Status ? TRUE : FALSE, NameFonts.Text(), Structures, FormName, GrammarTopics, TableText,
        TableCommentsText);
    // The writer has said why when it could not write: the editor then
    // stays open with everything typed, rather than closing as saved.
    BOOL written = FALSE;
    if (RecordPosition < 0) {
        // A new rule has no number to read it back by, so the group must have grown by exactly
        // one: from 4 rules to 5.
        written = Document->CountRulesInGroup(11, SyntacticCategory, groupName, TRUE, CString()) == before + 1;
    } else {
        CString name, comment, commentFonts, nameFonts, structures, formName, topics, table, tableComments;
        int kind = -1, status = 0;
        // An existing rule is read back by its number and must be at the same record, with the
        // name, structures, table and kind just written.
        written = Document->GetAffixHoppingRule(SyntacticCategory, groupName, RuleNumber, name, kind, comment,
                      commentFonts, status, nameFonts, structures, formName, topics, table, tableComments,
                      CString()) == RecordPosition &&
            name == RulesName && structures == Structures && table == TableText && kind == RuleKind;
    }
    if (!written)
        return;
    ReportClosed(1);
}

// While a cell's comment is open, Cancel closes only that; the next Cancel closes the editor and
// reports 2.
void CLexicalFormSelectionRuleDlg::OnCancel()
{
    if (CellCommentOpen) {
        // As Escape: the cell's comment is dropped and the rule's comes back.
        if (CellCommentInBox)
            EndCellComment(false);
        CellCommentOpen = FALSE;
        return;
    }
    ReportClosed(2);
}

// 0x20000 + 186, not + 365: the help file's topic of this editor.
LRESULT CLexicalFormSelectionRuleDlg::OnHelpHitTest(WPARAM, LPARAM) { return 0x200BA; }
