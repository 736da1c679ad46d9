// The constituent movement rule editor: opening (a stored rule, a new rule,
// the wizard's preset), saving and closing.
#include "editors/Movement/ConstituentMovementRuleDlg.h"

#include "docshared/PromptDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "document/QM1Doc.h"
#include "editors/Frame/StructurePositions.h"
#include "openers/WindowOpeners.h"

namespace {

const RuleEditorFrame::Kind MovementEditorKind{.templateId = IDD_CONSTITUENT_MOVEMENT_RULE,
    .ruleType = 7, .helpTopic = 0, .clitic = true, .closedMessage = WM_MOVEMENT_RULE_CLOSED};

// Rules_Movement in the document's numbering of the structure rule tables.
constexpr int MovementTableKind = 9;
const char16_t* const NoFlags = u"0000000000000000000000000";

}  // namespace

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
    Status = 0;
}

CConstituentMovementRuleDlg::CConstituentMovementRuleDlg(ModelessOwner owner)
    : RuleEditorFrame(MovementEditorKind, owner)
{
    Status = 0;
}

CConstituentMovementRuleDlg::~CConstituentMovementRuleDlg() = default;

void CConstituentMovementRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MV_MOVED, MovedCombo);
    DDX_Control(pDX, IDC_MV_INPUT_GRID, InputGrid);
    DDX_Control(pDX, IDC_MV_OUTPUT_GRID, OutputGrid);
    DDX_CBIndex(pDX, IDC_MV_MOVED, MovedItemIndex);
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

void CConstituentMovementRuleDlg::EditInTransferEditor()
{
    OpenerInputs in;
    in.doc = Document;
    in.group = GroupNumber;
    in.rule = RuleNumber;
    in.language = DatabaseName;
    in.kind = TransferMovementKind;
    OpenerResults out;
    CWindowOpeners::RunModal(OpenerWindow::RestructuringRule, in, out, OwnerWindow);
}

BOOL CConstituentMovementRuleDlg::LoadRule()
{
    RuleRowPosition = -1;
    m_refusalShown = FALSE;
    if (!Document)
        return FALSE;
    const CString group = Document->GetRuleGroupName(7, SyntacticCategory, GroupNumber, TRUE, DatabaseName);
    int category = 0, status = 0;
    CString name, input, output, comment, commentFonts, nameFonts, topics;
    const int position = Document->LoadStructureRule(group, RuleNumber, &category, &name, &m_triggerWord, &input,
        &output, &m_sourceLanguage, &m_ssds, &comment, &commentFonts, &status, &nameFonts, &m_insertions, &m_phrasal,
        &m_clausal, &m_previousVerse, &m_continue, &m_executePSRs, &topics, MovementTableKind, DatabaseName);
    if (position < 0)
        return FALSE;
    if (category < 101 || category > 105) {
        AfxMessageBox(u"This movement rule has no phrase type (Noun Phrase ... Clause), so it cannot be shown here.");
        m_refusalShown = TRUE;
        return FALSE;
    }
    MovementItems in, out;
    MovementMove move;
    if (!ReadStoredMovement(input, output, category, in, out, move)) {
        // Such a rule is still a movement rule of the transfer rule editor,
        // which edits every pair and inserted word it holds.
        m_refusalShown = TRUE;
        m_editInTransferEditor =
            AfxMessageBox(u"This movement rule's structures do more than move one constituent, so the Constituent "
                          u"Movement Rule editor cannot show them.  Do you want to edit it in the transfer rule "
                          u"editor instead?",
                MB_YESNO) == IDYES;
        return FALSE;
    }
    PhraseType = category;
    RulesName = WithLeadingBlanks(name);
    NameFonts = nameFonts;
    CurrentComment = WithLeadingBlanks(comment);
    CommentFonts = commentFonts;
    GrammarTopics = topics;
    Status = status != 0 ? 1 : 0;
    Input = in;
    Output = out;
    Move = move;
    MovedCode = move.MovedCode;
    RuleRowPosition = position;
    return TRUE;
}

BOOL CConstituentMovementRuleDlg::OnInitDialog()
{
    SelectedItem = HoverItem = -1;
    PendingOperation = 0;
    InfoPopupShown = 0;
    PhraseType = SyntacticCategory >= 101 && SyntacticCategory <= 105 ? SyntacticCategory : 0;
    BOOL loaded = TRUE;
    bool existing = false, preset = false;
    if (!WizardRuleText.IsEmpty()) {
        const MovementPreset p = ReadMovementPreset(WizardRuleText);
        RuleNumber = -1;
        Status = 1;
        RulesName = WithLeadingBlanks(p.RuleName);
        MovedCode = p.MovedCode;
        Input = ReadMovementStructure(p.InputStructure, false);
        Output = ReadMovementStructure(p.OutputStructure, true);
        Move = MovementMove{};
        Move.MovedCode = p.MovedCode;
        Move.MovedKey = p.MovedKey;
        Move.MovedContext = p.MovedContext;
        Move.DestinationKey = p.DestinationKey;
        Move.DestinationIndex = p.DestinationIndex;
        Move.DestinationCategory = p.DestinationCategory;
        CString comment = LeadingBlanks;
        if (Document && Document->CurrentSourceTextType == 6 && Document->CurrentLanguage != u"English") {
            int book = 0, chapter = 0, verse = 0;
            Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
            CString text;
            comment += Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
        }
        CurrentComment = comment + u"   ";
        preset = true;
    } else if (RuleNumber > 0) {
        loaded = LoadRule();
        existing = loaded;
    }
    if (!existing && !preset) {
        RulesName = LeadingBlanks;
        CurrentComment = LeadingBlanks;
        NameFonts = FontRuns();
        CommentFonts = FontRuns();
        GrammarTopics.Empty();
    }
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
    static const std::pair<int, const char16_t*> plurals[] = {{101, u"Noun Phrases"}, {102, u"Verb Phrases"},
        {103, u"Adjective Phrases"}, {104, u"Adverb Phrases"}, {105, u"Clauses"}};
    CategoryText.Empty();
    for (const auto& [code, name] : plurals)
        if (code == PhraseType)
            CategoryText = name;
    if (!DatabaseName.IsEmpty())
        SetWindowText(u"Constituent Movement Rule  (" + DatabaseName + u"'s grammar: shown, not saved)");

    if (!m_fontsMade) {
        CClientDC dc(&InputGrid);
        if (!ArialFont.CreatePointFont(100, u"Arial", &dc))
            AfxMessageBox(u"Unable to create Arial font.");
        const CString face = Document ? Document->GetTargetFontName(FALSE, CString()) : CString(u"Arial");
        const int size = Document ? Document->GetTargetFontSize(FALSE, CString()) : 10;
        if (!TargetFont.CreatePointFont((size > 0 ? size : 10) * 10, face, &dc))
            AfxMessageBox(u"Unable to create Target font.");
        m_fontsMade = TRUE;
    }
    for (CDatatbl* grid : {&InputGrid, &OutputGrid}) {
        grid->GetCurrentCell().SetProp2(0);
        grid->GetCurrentCell().SetColor(0xFFFFFF);
        grid->GetCurrentCell().SetProp3(5);
        grid->GetRows().SetCount(1);
        grid->GetRows().GetItem(-4).SetHeight(0.0f);
        grid->GetColumns().GetItem(-5).SetWidth(0.0f);
        grid->GetRows().SetHeight(60.0f);
    }
    InfoPopup.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this, 1);
    InfoPopup.SetBackgroundColor(FALSE, RGB(254, 254, 224));
    CHARFORMAT2 popupFormat;
    FontRuns::FaceFormat(popupFormat, u"Arial", 200);
    InfoPopup.SetDefaultCharFormat(popupFormat);
    MovedCombo.SetItemHeight(0, 20);
    MovedCombo.SetItemHeight(-1, 20);
    FillMovedConstituentCombo();
    ResetStructureButtons();

    if (!loaded) {
        Refused = TRUE;
        if (m_editInTransferEditor)
            EditInTransferEditor();
        else if (RuleNumber > 0 && RuleRowPosition < 0 && !m_refusalShown)
            AfxMessageBox(u"This rule could not be read from the project, so it cannot be edited.");
        Close(2);
        return FALSE;
    }
    if (existing || preset) {
        SelectMovedConstituent(MovedCode);
        StructureSide = 1;
        InputStructure = WriteMovementStructure(Input, false);
        UpdateData(FALSE);
        EnableStructureButtons(FALSE);
        GetDlgItem(IDC_MV_FEATURES)->EnableWindow(TRUE);
        PendingOperation = 0;
    } else {
        PrepareNewRule();
    }
    RefreshInputGrid();
    RefreshOutputGrid();
    return TRUE;
}

void CConstituentMovementRuleDlg::PrepareNewRule()
{
    StructureSide = 0;
    Status = 1;
    RuleRowPosition = -1;
    MovedCode.Empty();
    Move = MovementMove{};
    MovedItemIndex = 0;
    Input.clear();
    Output.clear();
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

void CConstituentMovementRuleDlg::FillMovedConstituentCombo()
{
    MovedCombo.ResetContent();
    MovedCombo.AddString(u" ");
    for (const MovedConstituentEntry& entry : FixedMovedConstituents(PhraseType))
        MovedCombo.AddString(entry.Text);
    if (!Document)
        return;
    for (int category : InsertedWordCategories(PhraseType)) {
        const CString labels = category == 0 ? Document->GetUserDefinedInsertionLabels(CString())
                                             : Document->GetInsertedWordLabels(category);
        CString rest = labels;
        while (!rest.IsEmpty()) {
            const int bar = rest.Find(u'|');
            const CString item = bar < 0 ? rest : rest.Left(bar);
            rest = bar < 0 ? CString() : rest.Mid(bar + 1);
            if (!item.IsEmpty())
                MovedCombo.AddString(InsertedWordEntryText(item));
        }
    }
}

void CConstituentMovementRuleDlg::SelectMovedConstituent(const CString& code)
{
    if (code.Left(1) == u"&") {
        // The entry of that label, or (a code that names a category, as
        // older presets have them) the first entry of that category.
        const CString name = code.Mid(1);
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
            MovedItemIndex = static_cast<int>(i) + 1;
            return;
        }
}

// ---- Saving --------------------------------------------------------------------

void CConstituentMovementRuleDlg::OnOK()
{
    HideInfoPopup();
    if (!DatabaseName.IsEmpty()) {
        AfxMessageBox(u"This rule belongs to the grammar of " + DatabaseName +
                      u", which is shown here but not changed.  Nothing has been saved.");
        Close(2);
        return;
    }
    if (!CheckGroupChosen())
        return;
    UpdateData(TRUE);
    if (GroupName.IsEmpty()) {
        AfxMessageBox(
            u"Please specify the group into which you want this rule inserted by using the dropdown at the top.");
        return;
    }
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
    if (GrammarTopics.IsEmpty() && Document && Document->PromptForGrammarRulesTopics) {
        CPromptDlg prompt(this);
        prompt.m_nMode = 1;
        prompt.m_pDoc = Document;
        if (prompt.DoModal() == IDOK) {
            OnTopics();
            return;
        }
    }
    // A rule saved from the input side moves nothing: its output is the input.
    if (StructureSide == 0) {
        Output = Input;
        for (MovementItem& item : Output)
            item.Mark = 0;
    }
    InputStructure = WriteMovementStructure(Input, false);
    OutputStructure = WriteMovementStructure(Output, true);
    const StoredMovement stored = WriteStoredMovement(Input, Output);
    if (!stored.Refusal.IsEmpty()) {
        AfxMessageBox(stored.Refusal);
        return;
    }
    if (Status == 0 && StatusTouched == 0 &&
        AfxMessageBox(u"This rule is currently turned off.  Do you want the rule's Status set to ON?", MB_YESNO) ==
            IDYES) {
        Status = 1;
        UpdateData(FALSE);
    }
    CString summary;
    summary.Format(u"%s~!~%d~!~", MovedCode.GetString(), Move.DestinationCategory);
    RuleSummary = summary;
    if (!Document)
        return;
    const bool adding = RuleRowPosition < 0;
    if (adding) {
        m_triggerWord.Empty();
        m_ssds.Empty();
        m_insertions.Empty();
        m_phrasal = m_clausal = m_continue = m_executePSRs = NoFlags;
        m_sourceLanguage = 0;
        m_previousVerse = 0;
    }
    const int before = Document->CountRulesInGroup(7, PhraseType, GroupName, TRUE, CString());
    Document->SaveStructureRule(RuleRowPosition, GroupName, PhraseType, RulesName, m_triggerWord,
        stored.InputStructures, stored.OutputStructures, m_sourceLanguage, m_ssds, CurrentComment, CommentFonts.Text(),
        Status, NameFonts.Text(), m_insertions, m_phrasal, m_clausal, m_previousVerse, m_continue, m_executePSRs,
        GrammarTopics, MovementTableKind, TRUE);
    // The store says nothing back: the rule is read again, and a save that
    // left no such row keeps the editor open with the edits.
    const int n = adding ? before + 1 : RuleNumber;
    int category = 0, status = 0, previous = 0, language = 0;
    CString name, trigger, input, output, ssds, comment, commentFonts, nameFonts, insertions, phrasal, clausal,
        continueExecution, executePSRs, topics;
    const int position = Document->LoadStructureRule(GroupName, n, &category, &name, &trigger, &input, &output,
        &language, &ssds, &comment, &commentFonts, &status, &nameFonts, &insertions, &phrasal, &clausal, &previous,
        &continueExecution, &executePSRs, &topics, MovementTableKind, CString());
    if (position < 0 || name != RulesName || input != stored.InputStructures || output != stored.OutputStructures) {
        AfxMessageBox(u"This rule could not be saved.  The editor stays open with your changes.");
        return;
    }
    RuleRowPosition = position;
    RuleNumber = n;
    Close(1);
}

void CConstituentMovementRuleDlg::OnCancel()
{
    HideInfoPopup();
    Close(2);
}
