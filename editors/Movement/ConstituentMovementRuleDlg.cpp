// The constituent movement rule editor: opening (a handed-over rule, a new
// rule, the wizard's preset), handing the edited rule back and closing.
#include "editors/Movement/ConstituentMovementRuleDlg.h"

#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"
#include "shared/CategoryNames.h"

#include <new>

namespace {

// Movement groups are kept under category 1, not under the phrase type: a
// group added under its rule's phrase type would be missed by every look-up
// of the movement groups.
const RuleEditorFrame::Kind MovementEditorKind{.templateId = IDD_CONSTITUENT_MOVEMENT_RULE,
    .ruleType = 7, .helpTopic = 0, .clitic = true, .closedMessage = WM_MOVEMENT_RULE_CLOSED, .startsOff = true,
    .groupCategory = 1};

}  // namespace

// Buttons and the moved-constituent combo arrive through this map, while clicks, drawing, keys and
// pointer moves in the two grids arrive through the event sink map below. Both maps name the frame
// as their base, so what is not listed here goes on to RuleEditorFrame.
BEGIN_MESSAGE_MAP(CConstituentMovementRuleDlg, RuleEditorFrame)
    ON_WM_MOUSEMOVE()
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_MV_SUBORDINATE_CLAUSE, &CConstituentMovementRuleDlg::OnSubordinateClause)
    ON_BN_CLICKED(IDC_MV_NP, &CConstituentMovementRuleDlg::OnNounPhrase)
    ON_BN_CLICKED(IDC_MV_VP, &CConstituentMovementRuleDlg::OnVerbPhrase)
    ON_BN_CLICKED(IDC_MV_ADJP, &CConstituentMovementRuleDlg::OnAdjectivePhrase)
    ON_BN_CLICKED(IDC_MV_ADVP, &CConstituentMovementRuleDlg::OnAdverbPhrase)
    ON_BN_CLICKED(IDC_MV_FEATURES, &CConstituentMovementRuleDlg::OnFeatures)
    ON_BN_CLICKED(IDC_MV_NOT_PRESENT, &CConstituentMovementRuleDlg::OnNotPresent)
    ON_BN_CLICKED(IDC_MV_INSERT_WORD, &CConstituentMovementRuleDlg::OnInsertWord)
    ON_BN_CLICKED(IDC_MV_ADD_WORD, &CConstituentMovementRuleDlg::OnAddWord)
    ON_BN_CLICKED(IDC_MV_INPUT_SIDE, &CConstituentMovementRuleDlg::OnInputStructure)
    ON_BN_CLICKED(IDC_MV_OUTPUT_SIDE, &CConstituentMovementRuleDlg::OnOutputStructure)
    ON_CBN_SELCHANGE(IDC_MV_MOVED, &CConstituentMovementRuleDlg::OnSelchangeMovedConstituent)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CConstituentMovementRuleDlg, RuleEditorFrame)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_INPUT_GRID, 54, OnDrawInputCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_OUTPUT_GRID, 54, OnDrawOutputCell, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_INPUT_GRID, 50, OnInputStructureClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_OUTPUT_GRID, 50, OnOutputStructureClick,
        VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_INPUT_GRID, -606, OnMouseMoveInputGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_OUTPUT_GRID, -606, OnMouseMoveOutputGrid,
        VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CConstituentMovementRuleDlg, IDC_MV_INPUT_GRID, -602, OnKeyDownInputGrid, VTS_PI2 VTS_I2)
END_EVENTSINK_MAP()

CConstituentMovementRuleDlg::CConstituentMovementRuleDlg(CWnd* pParent)
    : RuleEditorFrame(MovementEditorKind, pParent)
{
}

CConstituentMovementRuleDlg::CConstituentMovementRuleDlg(ModelessOwner owner)
    : RuleEditorFrame(MovementEditorKind, owner)
{
}

CConstituentMovementRuleDlg::~CConstituentMovementRuleDlg() = default;

// Runs in both directions: UpdateData(FALSE) puts MovedItemIndex and StructureSide on the screen,
// UpdateData(TRUE) reads them back. A change to either member stays unseen until the next
// UpdateData(FALSE).
void CConstituentMovementRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MV_MOVED, MovedCombo);
    DDX_Control(pDX, IDC_MV_INPUT_GRID, InputGrid);
    DDX_Control(pDX, IDC_MV_OUTPUT_GRID, OutputGrid);
    DDX_CBIndex(pDX, IDC_MV_MOVED, MovedItemIndex);
    // DDX_Radio counts from the button named here, which must be the first of its group and have
    // WS_GROUP. The input button gives 0 and the output button 1, the values StructureSide is
    // tested against.
    DDX_Radio(pDX, IDC_MV_INPUT_SIDE, StructureSide);
}

// ---- Opening -------------------------------------------------------------------

BOOL CConstituentMovementRuleDlg::ChoosePhraseType()
{
    // Movement rule groups do not depend on the phrase type: a new rule asks
    // for it.
    CSelectSyntacticCategoryDlg picker(this);
    picker.Mode = CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode;
    picker.Document = Document;
    // The picker also offers word categories, so its answer is checked and the question repeated
    // until it is a phrase type or the person cancels. For example, 103 is taken and ends the
    // loop, while 7 brings the message and then the picker again.
    for (;;) {
        if (picker.DoModal() != IDOK)
            return FALSE;
        if (picker.Result >= 101 && picker.Result <= 105) {
            PhraseType = picker.Result;
            return TRUE;
        }
        AfxMessageBox(u"A movement rule moves a constituent within a phrase or a clause.  Please choose a phrase "
                      u"or Clause.");
    }
}

// Keeps the rule unread. OnInitDialog takes it apart, so it has to be handed over before the
// window is created.
void CConstituentMovementRuleDlg::TakeHandedOverRule(const OpenerInputs& in) { HandedRule = in.handedRule; }

void CConstituentMovementRuleDlg::GiveHandedOverRule(OpenerResults& out) const
{
    // Only OK hands a rule back; a Cancel leaves nothing for the opener.
    out.handedRule = HandedBack ? EditedRule : HandedOverRule{};
    out.resultText = HandedBack ? RuleSummary : CString();
}

// Overwrites the move and both structures even when it returns FALSE, so a caller must not go on
// editing after a refusal; OnInitDialog closes the window then.
BOOL CConstituentMovementRuleDlg::TakeMovementFields(const MovementPreset& fields)
{
    MovedCode = fields.MovedCode;
    Move = MoveOfFields(fields);
    // The two texts must be in place before the loads below, which read these members and not the
    // preset.
    InputStructure = fields.InputStructure;
    OutputStructure = fields.OutputStructure;
    // Loading the output side empties the drop: the rule's own is put back.
    const int destinationIndex = Move.DestinationIndex, destinationCategory = Move.DestinationCategory;
    // Both sides are loaded before either result is tested, so a structure that is too long on the
    // input side doesn't leave the output side unread.
    const BOOL inputWhole = LoadInputStructure();
    const BOOL outputWhole = LoadOutputStructure();
    Move.DestinationIndex = destinationIndex;
    Move.DestinationCategory = destinationCategory;
    // Shown cut short, the rule would be handed back without its last items.
    if (!inputWhole || !outputWhole) {
        AfxMessageBox(u"This movement rule's structures hold more items than the Constituent Movement Rule editor "
                      u"can show (50), so it cannot be shown here.");
        return FALSE;
    }
    return TRUE;
}

// Reserving saves later reallocation and is no precondition: the vectors still grow by themselves
// when items are added. That is why a failure is reported and not returned. Each side has its own
// try, so a failure on the input side doesn't skip the output side.
void CConstituentMovementRuleDlg::AllocateStructureArrays()
{
    try {
        Input.reserve(MovementCapacity);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for input source words array.");
    }
    try {
        Output.reserve(MovementCapacity);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(u"Memory exception for output source words array.");
    }
}

void CConstituentMovementRuleDlg::ClearInputStructure() { Input.clear(); }

// The destination goes with the items because its index refers to one of them; kept, it would
// point into an empty or different list. -1 stands for no destination.
void CConstituentMovementRuleDlg::ClearOutputStructure()
{
    Output.clear();
    Move.DestinationIndex = -1;
    Move.DestinationCategory = -1;
}

BOOL CConstituentMovementRuleDlg::LoadInputStructure()
{
    ClearInputStructure();
    bool tooLong = false;
    // The flag is false here and true for the output side: the input text is kept without marks,
    // the output text with them.
    Input = ReadMovementStructure(InputStructure, false, &tooLong);
    RefreshInputGrid();
    return !tooLong;
}

BOOL CConstituentMovementRuleDlg::LoadOutputStructure()
{
    ClearOutputStructure();
    bool tooLong = false;
    Output = ReadMovementStructure(OutputStructure, true, &tooLong);
    RefreshOutputGrid();
    return !tooLong;
}

// Works out the rule's data first, then lets the frame open, then sets up the controls of this
// class. A wizard preset comes before a handed-over rule, and with neither a new rule is begun. A
// refusal found early is only noted in `loaded`; the window is still built to the end and closed
// there.
BOOL CConstituentMovementRuleDlg::OnInitDialog()
{
    SelectedItem = HoverItem = -1;
    PendingOperation = 0;
    InfoPopupShown = 0;
    // Anything outside the phrase types becomes 0, meaning not yet known: 104 stays 104, 12
    // becomes 0. A handed-over rule with 0 is refused below, while a preset or a new rule asks the
    // person.
    PhraseType = SyntacticCategory >= 101 && SyntacticCategory <= 105 ? SyntacticCategory : 0;
    HandedBack = FALSE;
    AllocateStructureArrays();
    BOOL loaded = TRUE;
    bool existing = false, preset = false;
    if (!WizardRuleText.IsEmpty()) {
        const MovementPreset p = ReadMovementPreset(WizardRuleText);
        // A preset is not a stored rule yet, so any number left from the opener is dropped.
        RuleNumber = -1;
        Status = 1;
        RulesName = WithLeadingBlanks(p.RuleName);
        loaded = TakeMovementFields(p);
        CString comment = LeadingBlanks;
        // Under these conditions the comment begins with the English text of the verse the
        // document gives as its reference. In an English project, or without a document, it holds
        // just the blanks.
        if (Document && Document->CurrentSourceTextType == 6 && Document->CurrentProjectName() != u"English") {
            int book = 0, chapter = 0, verse = 0;
            Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
            CString text;
            comment += Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
        }
        CurrentComment = comment + u"   ";
        preset = true;
    } else if (RuleNumber > 0) {
        // The opener handed the rule over; the editor reads no row.
        if (PhraseType == 0) {
            AfxMessageBox(
                u"This movement rule has no phrase type (Noun Phrase ... Clause), so it cannot be shown here.");
            loaded = FALSE;
        } else {
            RulesName = WithLeadingBlanks(HandedRule.name);
            NameFonts = HandedRule.nameFonts;
            CurrentComment = WithLeadingBlanks(HandedRule.comment);
            CommentFonts = HandedRule.commentFonts;
            GrammarTopics = HandedRule.topics;
            // Any status other than 0 counts as on, so 2 becomes 1.
            Status = HandedRule.status != 0 ? 1 : 0;
            // A refused rule leaves both flags FALSE. The new-rule texts are then put in below,
            // but the window closes before they can be edited.
            loaded = existing = TakeMovementFields(ReadMovementPreset(HandedRule.text));
        }
    }
    if (!existing && !preset) {
        StartNewRuleTexts();
    }
    // A rule already refused doesn't ask for a phrase type. Cancelling the picker counts as a
    // refusal too and closes the editor.
    if (loaded && PhraseType == 0 && !ChoosePhraseType())
        loaded = FALSE;
    SyntacticCategory = PhraseType;
    const int helpTopic = Document ? Document->CurrentHelpTopic : 0;
    RuleEditorFrame::OnInitDialog();
    // This editor sets no help topic of its own.
    if (Document)
        Document->CurrentHelpTopic = helpTopic;
    // The comment has no context menu here.
    CommentBox.SetEventMask(CommentBox.GetEventMask() & ~ENM_MOUSEEVENTS);
    CenterWindow();
    ShowCategoryAndOwner(CategoryPluralName(PhraseType), u"Constituent Movement Rule");

    // A CFont that already holds a font must not be created again, so the flag limits this to one
    // run.
    if (!m_fontsMade) {
        CClientDC dc(&InputGrid);
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
        const CString face = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
        const int size = Document ? Document->GetTargetFontSize(FALSE, CString()) : 10;
        // CreatePointFont counts in tenths of a point: a target size of 12 gives 120, and a size
        // of 0 or less falls back to 10 points, 100.
        if (!TargetFont.CreatePointFont((size > 0 ? size : 10) * 10, face, &dc))
            AfxMessageBox(u"Unable to create Target font.");
        m_fontsMade = TRUE;
    }
    // The single row is set up here once for both grids. The columns are left to the refreshes,
    // since their number and widths follow the items.
    for (CDatatbl* grid : {&InputGrid, &OutputGrid}) {
        grid->GetCurrentCell().SetProp2(0);
        grid->GetCurrentCell().SetColor(0xFFFFFF);
        grid->GetCurrentCell().SetProp3(5);
        grid->GetRows().SetCount(1);
        grid->GetRows().GetItem(-4).SetHeight(0.0f);
        grid->GetColumns().GetItem(-5).SetWidth(0.0f);
        grid->GetRows().SetHeight(60.0f);
    }
    // Created without WS_VISIBLE and almost without size, so it stays unseen until a popup text is
    // shown with its own position and size.
    InfoPopup.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, 1);
    InfoPopup.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    CHARFORMAT2 popupFormat;
    FontRuns::FaceFormat(popupFormat, u"Arial", 200);
    InfoPopup.SetDefaultCharFormat(popupFormat);
    MovedCombo.SetItemHeight(0, 20);
    // Index -1 sets the height of the closed combo's own field; index 0 above sets that of the
    // list entries.
    MovedCombo.SetItemHeight(-1, 20);
    // Needs the phrase type, which decides the entries, and must come before
    // SelectMovedConstituent, which searches the filled combo.
    FillMovedConstituentCombo(PhraseType);
    ResetStructureButtons();

    if (!loaded) {
        // Close code 2 is the one Cancel uses, and HandedBack is still FALSE, so the opener gets
        // an empty rule.
        Refused = TRUE;
        Close(2);
        return FALSE;
    }
    if (existing || preset) {
        // Sets MovedItemIndex only; the UpdateData below shows it, together with the output side
        // as the chosen one.
        SelectMovedConstituent(MovedCode);
        StructureSide = 1;
        SerializeInputStructure();
        UpdateData(FALSE);
        EnableStructureButtons(FALSE);
        // Has to follow EnableStructureButtons(FALSE). On the output side the structure is not
        // built any more, but Features stays in use.
        GetDlgItem(IDC_MV_FEATURES)->EnableWindow(TRUE);
        PendingOperation = 0;
    } else {
        PrepareNewRule();
    }
    // The loads have already refreshed the grids, but before their row and fonts were set up, and
    // a new rule's items were added without a refresh.
    RefreshInputGrid();
    RefreshOutputGrid();
    return TRUE;
}

// Starts with the smallest structure of the phrase type. For 101 the items are "{", "(" with the
// phrase's tag, ")" and "}"; for 105 just "{" and "}", as the outer pair is the clause itself. The
// structure texts stay empty until the items are written out. The empty MovedCode makes OnOK
// refuse until something to move is chosen.
void CConstituentMovementRuleDlg::PrepareNewRule()
{
    StructureSide = 0;
    Status = 1;
    MovedCode.Empty();
    Move = MovementMove{};
    MovedItemIndex = 0;
    ClearInputStructure();
    ClearOutputStructure();
    Input.push_back({u"{", u"c-", 0});
    if (PhraseType < 105) {
        Input.push_back({u"(", MovementTagOfCategory(PhraseType), 0});
        Input.push_back({u")", u"", 0});
    }
    Input.push_back({u"}", u"", 0});
    InputStructure.Empty();
    OutputStructure.Empty();
    UpdateData(FALSE);
    EnableStructureButtons(TRUE);
}

// Numbers the entries in the order they are added, with the blank one as 0. The fixed entries
// therefore start at 1, which SelectMovedConstituent counts on, so the combo must keep that order
// and not sort. Without a document the inserted-word labels are left out.
void CConstituentMovementRuleDlg::FillMovedConstituentCombo(int phraseType)
{
    MovedCombo.ResetContent();
    int next = 0;
    const auto add = [this, &next](const CString& text) {
        MovedCombo.SetItemData(MovedCombo.AddString(text), static_cast<DWORD_PTR>(next));
        ++next;
    };
    add(u" ");
    for (const MovedConstituentEntry& entry : FixedMovedConstituents(phraseType))
        add(entry.Text);
    if (!Document)
        return;
    for (int category : InsertedWordCategories(phraseType))
        next = AppendInsertedWordLabels(category, next);
}

// Splits a list separated by "|". Empty pieces are skipped and use up no number: with firstIndex
// 5, "a||b" gives a the index 5 and b the index 6, and 7 is returned for the next category to go
// on from.
int CConstituentMovementRuleDlg::AppendInsertedWordLabels(int category, int firstIndex)
{
    const CString labels = category == 0 ? Document->GetUserDefinedInsertionLabels(CString())
                                         : Document->GetInsertedWordLabels(category);
    int next = firstIndex;
    CString rest = labels;
    while (!rest.IsEmpty()) {
        const int bar = rest.Find(u'|');
        const CString item = bar < 0 ? rest : rest.Left(bar);
        rest = bar < 0 ? CString() : rest.Mid(bar + 1);
        if (item.IsEmpty())
            continue;
        MovedCombo.SetItemData(MovedCombo.AddString(InsertedWordEntryText(item)), static_cast<DWORD_PTR>(next));
        ++next;
    }
    return next;
}

// A code starting with "&" is looked up among the combo's texts, any other among the fixed
// entries. If nothing matches, MovedItemIndex keeps its value.
void CConstituentMovementRuleDlg::SelectMovedConstituent(const CString& code)
{
    if (code.Left(1) == u"&") {
        // The entry of that label, or (a code that names a category, as
        // older presets have them) the first entry of that category.
        const CString name = code.Mid(1);
        // Remembers the first entry whose part before " - " is the name. It is used only after the
        // whole list has been searched, so an exact label further down still wins over it.
        int byCategory = -1;
        for (int i = 1; i < MovedCombo.GetCount(); ++i) {
            CString text;
            MovedCombo.GetLBText(i, text);
            if (CodeOfCategoryName(text) == code) {
                MovedItemIndex = i;
                return;
            }
            const int dash = text.Find(u" - ");
            if (byCategory < 0 && dash >= 0 && text.Left(dash) == name)
                byCategory = i;
        }
        if (byCategory >= 0)
            MovedItemIndex = byCategory;
        return;
    }
    const std::vector<MovedConstituentEntry> fixed = FixedMovedConstituents(PhraseType);
    for (size_t i = 0; i < fixed.size(); ++i)
        if (code == fixed[i].Code) {
            // One more than the place in the list, because of the blank entry: the first fixed
            // constituent is combo index 1.
            MovedItemIndex = static_cast<int>(i) + 1;
            return;
        }
}

// ---- Saving --------------------------------------------------------------------

void CConstituentMovementRuleDlg::OnOK()
{
    // Every check from here on can return with the window still open and nothing handed back.
    // EditedRule is filled after the last of them has passed.
    HideInfoPopup();
    if (!ReadyToSave())
        return;
    if (!TakeNameAndComment())
        return;
    if (MovedCode.IsEmpty()) {
        AfxMessageBox(u"You must select an item to move.");
        return;
    }
    // A constituent still held would be lost from the output structure.
    if (StructureSide == 1 && PendingOperation == MovementHolding) {
        AfxMessageBox(u"The constituent you picked up has not been put back yet.  Please click the bracket of the "
                      u"phrase or clause it moves to.");
        return;
    }
    // What is stored is what the grids show: a bracket without its partner
    // would be stored so and never match.
    for (const MovementItems* items : {&Input, StructureSide == 1 ? &Output : nullptr}) {
        // On the input side there is no output to check, as it is about to be replaced by a copy
        // of the input.
        if (!items)
            continue;
        std::vector<CString> markers;
        for (const MovementItem& item : *items)
            markers.push_back(item.Text);
        const CString unpaired = UnpairedBracketRefusal(markers);
        if (!unpaired.IsEmpty()) {
            AfxMessageBox(unpaired);
            return;
        }
    }
    if (TopicsWanted())
        return;
    // A rule saved from the input side moves nothing: its output is the input.
    if (StructureSide == 0) {
        Output = Input;
        // The copy brings along the marks of the input items, such as that of the selected one,
        // and the output text would keep them.
        ClearOutputMarks();
    }
    SerializeInputStructure();
    SerializeOutputStructure();
    // The rule handed back must be one the movement rules can keep.
    const StoredMovement stored = WriteStoredMovement(Input, Output);
    // The stored form is made only to learn whether it would be refused; what goes back to the
    // opener is the preset text below.
    if (!stored.Refusal.IsEmpty()) {
        AfxMessageBox(stored.Refusal);
        return;
    }
    OfferToTurnOn();
    CString summary;
    // With the code "&x" and destination category 101 this gives "&x~!~101~!~". Without a
    // destination the number is -1.
    summary.Format(u"%s~!~%d~!~", MovedCode.GetString(), Move.DestinationCategory);
    RuleSummary = summary;
    MovementPreset fields = MovementFields(Input, Output, Move);
    // MovementFields is given the items and the move but not the code, so the code is added before
    // the text is written.
    fields.MovedCode = MovedCode;
    EditedRule.name = RulesName;
    EditedRule.nameFonts = NameFonts.Text();
    EditedRule.comment = CurrentComment;
    EditedRule.commentFonts = CommentFonts.Text();
    EditedRule.topics = GrammarTopics;
    EditedRule.groupName = GroupName;
    EditedRule.status = Status;
    EditedRule.text = WriteMovementPreset(fields);
    // Nothing is written here: the opener stores what it is handed back.
    HandedBack = TRUE;
    // HandedBack has to be TRUE by now, because GiveHandedOverRule looks at it to decide between
    // the edited rule and an empty one.
    Close(1);
}

// Leaves HandedBack as OnInitDialog set it, so edits made in the window don't reach the opener.
void CConstituentMovementRuleDlg::OnCancel()
{
    HideInfoPopup();
    Close(2);
}
