// Opening the editor on a stored or new rule, the hand-over from a verse,
// and closing it.
#include "editors/Transfer/RestructuringRuleDlg.h"

#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "shared/TextParts.h"

BEGIN_MESSAGE_MAP(CRestructuringRuleDlg, RuleEditorFrame)
    ON_BN_CLICKED(IDC_RULE_TOPICS, &CRestructuringRuleDlg::OnTopics)
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_BN_CLICKED(1327, &CRestructuringRuleDlg::OnInputStructure)
    ON_BN_CLICKED(1328, &CRestructuringRuleDlg::OnOutputStructure)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(1288, &CRestructuringRuleDlg::OnReferences)
    ON_CBN_SELCHANGE(1293, &CRestructuringRuleDlg::OnCategoryChange)
    ON_BN_CLICKED(1260, &CRestructuringRuleDlg::OnCopyThisStructure)
    ON_BN_CLICKED(1259, &CRestructuringRuleDlg::OnInputEditor)
    ON_BN_CLICKED(1716, &CRestructuringRuleDlg::OnDeleteThisStructure)
    ON_BN_CLICKED(1617, &CRestructuringRuleDlg::OnMoveThisStructure)
    ON_BN_CLICKED(IDC_RULE_STATUS, &CRestructuringRuleDlg::OnStatusClicked)
    ON_BN_CLICKED(1075, &CRestructuringRuleDlg::OnUnnecessary)
    ON_BN_CLICKED(1283, &CRestructuringRuleDlg::OnBlock)
    ON_BN_CLICKED(1262, &CRestructuringRuleDlg::OnSimpleOutput)
    ON_BN_CLICKED(1263, &CRestructuringRuleDlg::OnCopyRuleToStructuralAdjustments)
    ON_BN_CLICKED(1717, &CRestructuringRuleDlg::OnCollocationCorrectionRule)
    ON_BN_CLICKED(1433, &CRestructuringRuleDlg::OnSameNominal)
    ON_BN_CLICKED(1434, &CRestructuringRuleDlg::OnDifferentNominal)
    ON_BN_CLICKED(1141, &CRestructuringRuleDlg::OnMainProposition)
    ON_BN_CLICKED(1318, &CRestructuringRuleDlg::OnSubordinateProposition)
    ON_BN_CLICKED(1284, &CRestructuringRuleDlg::OnObjectPhrase)
    ON_BN_CLICKED(1285, &CRestructuringRuleDlg::OnEventPhrase)
    ON_BN_CLICKED(1286, &CRestructuringRuleDlg::OnObjectAttributePhrase)
    ON_BN_CLICKED(1287, &CRestructuringRuleDlg::OnEventAttributePhrase)
    ON_BN_CLICKED(1448, &CRestructuringRuleDlg::OnInsertWord)
    ON_BN_CLICKED(1324, &CRestructuringRuleDlg::OnNotPresent)
    ON_BN_CLICKED(1329, &CRestructuringRuleDlg::OnOptional)
    ON_BN_CLICKED(1255, &CRestructuringRuleDlg::OnCopy)
    ON_BN_CLICKED(1256, &CRestructuringRuleDlg::OnMove)
    ON_BN_CLICKED(1026, &CRestructuringRuleDlg::OnDelete)
    ON_BN_CLICKED(1027, &CRestructuringRuleDlg::OnCopyFeatures)
    ON_BN_CLICKED(1618, &CRestructuringRuleDlg::OnSetNominalIndices)
    ON_BN_CLICKED(1023, &CRestructuringRuleDlg::OnFeatures)
    ON_BN_CLICKED(1323, &CRestructuringRuleDlg::OnAddWord)
    ON_BN_CLICKED(1331, &CRestructuringRuleDlg::OnAddWords)
    ON_BN_CLICKED(1421, &CRestructuringRuleDlg::OnReplacePronounWithNoun)
    ON_BN_CLICKED(1258, &CRestructuringRuleDlg::OnNewTranslation)
    ON_BN_CLICKED(1330, &CRestructuringRuleDlg::OnObligatory)
    ON_BN_CLICKED(1261, &CRestructuringRuleDlg::OnComplexConcept)
    ON_BN_CLICKED(1499, &CRestructuringRuleDlg::OnIgnorePhrasalEmbedding)
    ON_BN_CLICKED(1500, &CRestructuringRuleDlg::OnIgnoreClausalEmbedding)
    ON_BN_CLICKED(1616, &CRestructuringRuleDlg::OnContinueSearching)
    ON_BN_CLICKED(1889, &CRestructuringRuleDlg::OnApplyPSRs)
    ON_BN_CLICKED(1826, &CRestructuringRuleDlg::OnImportFinalSentence)
END_MESSAGE_MAP()

void CRestructuringRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, 1325, InputGrid);
    DDX_Control(pDX, 1326, OutputGrid);
    DDX_Radio(pDX, 1327, EditingOutput);
    DDX_Check(pDX, 1421, ReplacePronounWithNoun);
    DDX_Check(pDX, 1434, DifferentNominal);
    DDX_Check(pDX, 1433, SameNominal);
    DDX_Check(pDX, 1499, IgnorePhrasalEmbedding);
    DDX_Check(pDX, 1500, IgnoreClausalEmbedding);
    DDX_Check(pDX, 1075, Unnecessary);
    DDX_Check(pDX, 1616, ContinueSearching);
    DDX_Check(pDX, 1889, ApplyPSRs);
    DDX_Check(pDX, 1826, ImportFinalSentence);
}

void CRestructuringRuleDlg::ApplyKindControls()
{
    auto show = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    // The category is shown in its list here, not in the frame's text box.
    show(IDC_RULE_CATEGORY, false);
    show(1826, RuleKind == 0);
    show(1500, RuleKind == 7 || RuleKind == 9);
    show(1889, RuleKind == 5);
    show(1075, RuleKind == 6);
    show(1262, RuleKind == 6 && SyntacticCategory == 2);  // Simple Output builds a verb's arguments
    show(1261, RuleKind == 5);
    show(1263, RuleKind == 11);
    show(1717, RuleKind == 0 || RuleKind == 6 || RuleKind == 7 || RuleKind >= 9);
    if (RuleKind != 6)
        SetDlgItemText(1717, u"Generate a Verse");
    // No kind shows these; the trigger list still names the trigger concept.
    for (int id : {1142, 1332, 1146})
        show(id, false);
    const bool block = RuleKind == 8 || (RuleKind == 3 && LibraryEditable && GroupName.Left(7) == u"Complex");
    show(IDC_RULE_REFERENCES, block);
    show(IDC_RULE_TOPICS, !block);
    // Status is the rule's own in this editor.
    show(IDC_RULE_STATUS_GROUP, true);
    show(IDC_RULE_STATUS, true);
    // These start off. Obligatory is offered in neither structure: its
    // command works whenever the button is enabled.
    for (int id : {1257, 1330, 1499, 1500, 1142, 1332, 1146, 1258, 1260, 1616})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    // The structure buttons are named by the project's own category labels.
    if (Document) {
        const CString clause = Document->GetCategoryLabel(105);
        SetDlgItemText(1141, u"Main " + clause);
        SetDlgItemText(1318, u"Subordinate " + clause);
        SetDlgItemText(1284, Document->GetCategoryLabel(101));
        SetDlgItemText(1285, Document->GetCategoryLabel(102));
        SetDlgItemText(1286, Document->GetCategoryLabel(103));
        SetDlgItemText(1287, Document->GetCategoryLabel(104));
    }
    // "Generate a Verse" works only where the program has its regeneration window.
    if (CWnd* w = GetDlgItem(1717))
        w->EnableWindow(RuleKind == 6 || CWindowOpeners::IsRegistered(OpenerWindow::RegenerateVerse));
    if (RuleKind == 2)
        NameBox.EnableWindow(FALSE);
}

void CRestructuringRuleDlg::FillCategoryCombo()
{
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(1293));
    if (!combo)
        return;
    combo->ResetContent();
    const bool semantic = Document && !Document->AlwaysUseSyntacticNames && RuleKind < 7;
    SetDlgItemText(IDC_RULE_CATEGORY_LABEL, semantic ? u"Semantic Category:" : u"Syntactic Category:");
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105})
        combo->AddString(semantic ? Document->GetCategoryLabel(c) : TransferCategoryName(c));
    CategoryIndex = SyntacticCategory <= 8 ? SyntacticCategory - 1 : SyntacticCategory - 93;
    combo->SetCurSel(CategoryIndex);
}

void CRestructuringRuleDlg::FillTriggerWordList()
{
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(1146));
    if (!combo)
        return;
    combo->ResetContent();
    combo->SetItemData(combo->AddString(u""), 0);
    const int c = SyntacticCategory;
    if (Document && c >= 1 && c <= 8) {
        const CStringArray& names = Document->SourceConceptNames[c];
        const CStringArray& glosses = Document->SourceConceptGlosses[c];
        for (int k = 0; k < names.GetSize(); ++k) {
            if (TriggerListFromVerses && Document->ConceptMarkTable[CQM1Doc::ConceptMarkOffset(c) + k] != 1)
                continue;
            CString name = names.GetAt(k);
            if (SourceTextType == 0 && name.Left(1) != u"-")
                name = CQM1Doc::ReverseTextKeepingMarks(name);
            const CString gloss = k < glosses.GetSize() ? glosses.GetAt(k) : CString();
            const int at = combo->AddString(name + u" - " + GetSenseLetter(c, k) + u" - " + gloss);
            combo->SetItemData(at, static_cast<DWORD_PTR>(k + 1));
        }
    }
    combo->EnableWindow(c < 9);
    combo->SetCurSel(TriggerWordIndex >= 0 && TriggerWordIndex < combo->GetCount() ? TriggerWordIndex : 0);
}

void CRestructuringRuleDlg::LayoutToMonitor()
{
    // The template is drawn for a 1024-pixel monitor; wider ones (up to 1200
    // pixels) widen the name, the two grids and the comment.
    int width = 0, height = 0;
    if (Document)
        Document->GetMonitorSize(width, height);
    else
        AfxGetMonitorSize(width, height);
    if (width <= 0 || height <= 0)
        return;
    const int w = std::min(width, 1200);
    MoveWindow(40, std::max(height - 650, 0), w - 80, 580);
    CenterWindow();
    const auto place = [this](int id, int x, int y, int cx, int cy) {
        if (CWnd* control = GetDlgItem(id))
            control->MoveWindow(x, y, cx, cy);
    };
    place(IDC_RULE_NAME, 86, 35, w - 190, 25);
    place(1325, 10, 189, w - 115, 85);
    place(1326, 10, 297, w - 115, 130);
    place(IDC_RULE_COMMENT, 10, 445, w - 115, 64);
    if (w >= 1024)
        return;
    // A window narrower than the template's (a small screen) cannot hold the
    // two rows of pattern buttons nor "continue searching" beside "Import
    // Final Sentence": the buttons run on into a third row and the check
    // takes a line of its own.
    constexpr int row = 25, line = 18;
    const int right = w - 80 - 20;
    // The first row keeps the category list whole: the group box gives up
    // what the kind's own check needs beside Status, and the kind's own
    // button runs on with the pattern buttons. What a kind hides stays
    // within the row, so the row is not squeezed for it.
    const bool unnecessaryShown = RuleKind == 6, copyShown = RuleKind == 11;
    const int groupWidth = std::min(210, right - (295 + 5 + 75 + 7 + 84 + (unnecessaryShown ? 8 + 100 : 0)));
    for (int id : {IDC_RULE_GROUP, IDC_RULE_GROUP_COMBO})
        if (CWnd* group = GetDlgItem(id)) {
            CRect r;
            group->GetWindowRect(&r);
            ScreenToClient(&r);
            group->MoveWindow(295, r.top, groupWidth, r.Height());
        }
    const int newGroupX = 295 + groupWidth + 5, statusX = newGroupX + 75 + 7;
    for (const auto& [id, left] : std::initializer_list<std::pair<int, int>>{{IDC_RULE_NEW_GROUP, newGroupX},
             {IDC_RULE_STATUS_GROUP, statusX}, {IDC_RULE_STATUS, statusX + 12},
             {1075, unnecessaryShown ? statusX + 84 + 8 : statusX}}) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect r;
            control->GetWindowRect(&r);
            ScreenToClient(&r);
            control->MoveWindow(left, r.top, r.Width(), r.Height());
        }
    }
    if (CWnd* copy = GetDlgItem(1263); copy && !copyShown) {
        CRect r;
        copy->GetWindowRect(&r);
        copy->MoveWindow(10, 8, r.Width(), r.Height());
    }
    int x = 10, y = 92;
    for (int id : {1141, 1318, 1284, 1285, 1286, 1287, 1448, 1323, 1331, 1023, 1324, 1329, 1255, 1256, 1026, 1027,
             1330, 1258, 1261, 1618, 1259, copyShown ? 1263 : 0}) {
        CWnd* button = id ? GetDlgItem(id) : nullptr;
        if (!button)
            continue;
        CRect r;
        button->GetWindowRect(&r);
        if (x + r.Width() > right && x > 10) {
            x = 10;
            y += row;
        }
        button->MoveWindow(x, y, r.Width(), r.Height());
        x += r.Width() + 5;
    }
    const int moved = y - 117;
    for (int id : {1499, 1500, 1889, 1421, 1433, 1434, 1327, 1325, 1328}) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect r;
            control->GetWindowRect(&r);
            ScreenToClient(&r);
            control->MoveWindow(r.left, r.top + moved, r.Width(), r.Height());
        }
    }
    // The output grid keeps room for its row of three lines, the copy band
    // and the move lines, with the scroll bar a long structure brings under
    // it, and a little more for the fitting to a low screen: the comment
    // and the buttons below give it up and move down into the window's foot.
    const int outputTop = 297 + moved;
    const int outputRow = SourceLineHeight + FeatureLineHeight + TargetLineHeight + 8 + 26 + 14;
    const int outputHeight = std::max(130 - moved - line, outputRow + 2 + GetSystemMetrics(SM_CYHSCROLL) + 8);
    place(1326, 10, outputTop, w - 115, outputHeight);
    const int below = std::max(outputTop + outputHeight - (427 - line), 0);
    // The comment keeps two lines at least.
    const int lowered = std::min(below, std::max(24, below - 28));
    if (CWnd* check = GetDlgItem(1616)) {
        CRect r;
        check->GetWindowRect(&r);
        check->MoveWindow(10, 427 - line + below, r.Width(), r.Height());
    }
    for (int id : {IDC_RULE_COMMENT_LABEL, 1826}) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect r;
            control->GetWindowRect(&r);
            ScreenToClient(&r);
            control->MoveWindow(r.left, r.top + below, r.Width(), r.Height());
        }
    }
    place(IDC_RULE_COMMENT, 10, 445 + below, w - 115, 64 - below + lowered);
    for (int id : {IDC_RULE_TOPICS, 1283, IDC_RULE_TOPICS_COMBO, 1288, IDC_RULE_REFERENCES_COMBO, 1262, 1717, IDOK,
             IDCANCEL}) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect r;
            control->GetWindowRect(&r);
            ScreenToClient(&r);
            control->MoveWindow(r.left, r.top + lowered, r.Width(), r.Height());
        }
    }
}

void CRestructuringRuleDlg::OnCategoryChange()
{
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(1293));
    CategoryIndex = combo ? combo->GetCurSel() : -1;
    if (CategoryIndex < 0)
        return;
    SyntacticCategory = CategoryIndex + 1 > 8 ? CategoryIndex + 93 : CategoryIndex + 1;
    // Simple Output builds a verb's arguments: it comes and goes with the category.
    if (RuleKind == 6)
        if (CWnd* simple = GetDlgItem(1262))
            simple->ShowWindow(SyntacticCategory == 2 ? SW_SHOW : SW_HIDE);
    // The trigger concept was one of the old category's.
    TriggerListFromVerses = FALSE;
    TriggerWordIndex = 0;
    FillTriggerWordList();
}

BOOL CRestructuringRuleDlg::OnInitDialog()
{
    const TransferRuleKindInfo& kind = TransferRuleKindOf(RuleKind);
    const int keptTopic = Document ? Document->CurrentHelpTopic : 0;
    AllocateWorkArrays();
    // The object outlives its window: the options start off at each opening,
    // before the rule's own are read.
    ReplacePronounWithNoun = DifferentNominal = SameNominal = FALSE;
    IgnorePhrasalEmbedding = IgnoreClausalEmbedding = ImportFinalSentence = ApplyPSRs = Unnecessary = FALSE;
    // Nothing is pending from the last opening: an entry held by Move or a
    // concept to add belonged to the rule shown then.
    PendingOperation = 0;
    HeldInputPosition = -1;
    if (Document)
        SourceTextType = Document->CurrentSourceTextType;
    DatabaseName = LanguageName;
    // Load first: the frame shows the loaded name, comment, group and topics.
    // An expansion rule belongs to the concept the rule number names, the
    // first concept (0) included.
    bool stored = false;
    if (RuleKind == 2)
        stored = LoadExpansionRule();
    else if (RuleNumber > 0)
        stored = LoadStoredRule();
    RuleEditorFrame::OnInitDialog();
    if (Document && kind.helpTopic < 0)
        Document->CurrentHelpTopic = keptTopic;
    SetWindowText(kind.caption);
    // The fonts first: the layout of a small screen gives the grids the
    // height of their lines.
    MakeFonts();
    LayoutToMonitor();
    MakePanels();
    for (CDatatbl* grid : {&InputGrid, &OutputGrid}) {
        // One row of owner-drawn cells, no headings, no visible current cell.
        grid->GetRows().SetCount(1);
        grid->GetRows().GetItem(-4).SetHeight(0.0f);
        grid->GetColumns().GetItem(-5).SetWidth(0.0f);
        grid->GetCurrentCell().SetProp2(0);
        grid->GetCurrentCell().SetColor(0xFFFFFF);
        grid->GetCurrentCell().SetProp3(5);
    }
    if (kind.fixedGroup)
        GroupName = kind.fixedGroup;
    else if (Document && WizardRuleText.IsEmpty())
        GroupName = Document->GetRuleGroupName(kind.ruleType, 1, GroupNumber, !kind.sourceSide, LanguageName);
    // The group is known now: a complex concept rule shows its concept topic.
    FillTopicsCombo(LanguageName);
    ApplyKindControls();
    FillCategoryCombo();
    ToolTip = std::make_unique<CToolTipCtrl>();
    if (ToolTip->Create(this)) {
        ToolTip->AddTool(GetDlgItem(1323),
            u"In the input structure, this button lets you add a concept to another concept that is already in the "
            u"input structure.  In the output structure, this button lets you setup a table of target words that will "
            u"be used to translate each concept.");
        ToolTip->AddTool(GetDlgItem(1331),
            u"This button lets you add multiple concepts to a concept that is already in the input structure.  In the "
            u"output structure, this button can't be used.");
        ToolTip->Activate(TRUE);
    }
    ResetOperationButtons();
    if (CSpinButtonCtrl* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(1522))) {
        spin->SetRange(1, 99);
        spin->SetPos(1);
    }
    if (stored) {
        ShowPair(0);
        EditingOutput = 1;
        // A stored rule opens on its output: copying on, the input's aids off.
        EnableOutputCommands(TRUE);
        SetDlgItemText(1521, u"1/" + CountStructurePairs());
        // Importing the previous verse's final sentence needs a second clause.
        UpdateImportFinalSentence();
    } else {
        const int expansionRow = RuleRow, trigger = TriggerWordIndex;
        InitNewRule();
        // A concept without an expansion rule yet gets one in its own row,
        // triggered by the concept.
        if (RuleKind == 2) {
            RuleRow = expansionRow;
            TriggerWordIndex = trigger;
            TriggerListFromVerses = FALSE;
        }
    }
    // The controls show the rule before a hand-over takes them back.
    UpdateData(FALSE);
    TakeHandOver();
    FillTriggerWordList();
    UpdateData(FALSE);
    RefreshInputGrid();
    RefreshOutputGrid();
    return TRUE;
}

bool CRestructuringRuleDlg::LoadExpansionRule()
{
    RuleRow = -1;
    const int c = SyntacticCategory;
    if (!Document || c < 1 || c > 8 || RuleNumber < 0 || RuleNumber >= Document->GetSourceConceptCount(c))
        return false;
    RuleRow = Document->ToVisibleConceptIndex(c, RuleNumber);
    // The key (the concept, which also triggers the rule), the input
    // structures, the output structures and the comments.
    CString rest = Document->GetMappingExpansionRuleIfEnglish(c, RuleRow);
    const bool stored = !rest.IsEmpty();
    const CString key = TakePart(rest, u"~~~");
    const CString inputs = TakePart(rest, u"~~~");
    const CString outputs = TakePart(rest, u"~~~");
    // The name is made from the concept, so the person never has to type it.
    const CString name = key.GetLength() > 2 ? key.Mid(1, key.GetLength() - 2) : GetConceptName(c, RuleNumber);
    const CString letter = key.GetLength() > 2 ? key.Left(1) : GetSenseLetter(c, RuleNumber);
    RulesName = u"  Spellout rule for " + name + u" - " + letter;
    NameFonts = FontRuns();
    GrammarTopics.Empty();
    ImportFinalSentence = 0;
    const CString audiences = Document->GetMappingField(c, RuleRow, 1);
    const int audience = Document->CurrentAudience;
    Status = audience >= 1 && audience <= audiences.GetLength() && audiences[audience - 1] == u'1' ? 1 : 0;
    TriggerWords = key;
    TriggerListFromVerses = FALSE;
    TriggerWordIndex = stored ? FindSourceConcept(c, key) + 1 : RuleNumber + 1;
    if (!stored)
        return false;
    SplitStructures(inputs, outputs);
    SplitPairComments(rest, CString());
    SplitNominalIndices(CString());
    CurrentPair = 0;
    LoadPairComment();
    return true;
}

bool CRestructuringRuleDlg::LoadStoredRule()
{
    if (!Document)
        return false;
    CString inputs, outputs, ssds, comments, fonts, nameFonts, insertions, trigger, topics;
    int category = SyntacticCategory, status = 1, language = 0, previous = 0;
    const TransferRuleKindInfo& kind = TransferRuleKindOf(RuleKind);
    const CString group = kind.fixedGroup
        ? CString(kind.fixedGroup)
        : Document->GetRuleGroupName(kind.ruleType, 1, GroupNumber, !kind.sourceSide, LanguageName);
    CString name;
    RuleRow = Document->LoadStructureRule(group, RuleNumber, &category, &name, &trigger, &inputs, &outputs, &language,
        &ssds, &comments, &fonts, &status, &nameFonts, &insertions, &IgnorePhrasalFlags, &IgnoreClausalFlags,
        &previous, &ContinueSearchingFlags, &ApplyPSRsFlags, &topics, RuleKind, LanguageName);
    if (RuleRow < 0) {
        // A rule not found opens empty, never on what a previous opening left.
        RuleNumber = 0;
        return false;
    }
    SyntacticCategory = category;
    RulesName = name;
    NameFonts = nameFonts;
    TriggerWords = trigger;
    GrammarTopics = topics;
    Status = status ? 1 : 0;
    ImportFinalSentence = previous ? 1 : 0;
    if (RuleKind == 6)
        Unnecessary = Document->IsThetaGridRuleUnnecessary(RuleRow) ? TRUE : FALSE;
    // The trigger concept is named by its place in the category's concepts,
    // so that saving again writes it back.
    TriggerListFromVerses = FALSE;
    TriggerWordIndex = SyntacticCategory < 9 ? FindSourceConcept(SyntacticCategory, trigger) + 1 : 0;
    SplitStructures(inputs, outputs);
    SplitPairComments(comments, fonts);
    SplitNominalIndices(ssds);
    for (int k = 0; k < TransferPairSlots; ++k)
        if (InputStructures[static_cast<size_t>(k)].IsEmpty())
            PairReferenceSections[static_cast<size_t>(k)] = -1;
    CurrentPair = 0;
    LoadPairComment();
    return true;
}

void CRestructuringRuleDlg::InitNewRule()
{
    Status = 1;
    EditingOutput = 0;
    TriggerWordIndex = 0;
    TriggerListFromVerses = SyntacticCategory < 9;
    // A new word rule is triggered by a concept of the development verse:
    // the list offers only the concepts that verse uses.
    if (TriggerListFromVerses && Document)
        MarkDevelopmentVerseConcepts();
    Unnecessary = FALSE;
    ReplacePronounWithNoun = DifferentNominal = SameNominal = FALSE;
    RuleRow = -1;
    CurrentPair = 0;
    StartEmptyInputStructure();
    FillPairReferences();
    SetDlgItemText(1521, u"1/1");
    // Copying belongs to the output, which a new rule has not started yet.
    for (int id : {1826, 1255, 1027})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    // The input is what a new rule edits first: the Input Editor builds it.
    if (CWnd* editor = GetDlgItem(1259))
        editor->EnableWindow(TRUE);
}

void CRestructuringRuleDlg::EnableOutputCommands(BOOL output)
{
    for (int id : {1255, 1027, 1260, 1617, 1258})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(output);
    for (int id : {1433, 1434, 1259})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(!output);
}

void CRestructuringRuleDlg::MarkDevelopmentVerseConcepts()
{
    Document->ClearConceptMarks();
    int book = 1, chapter = 1, verse = 1;
    Document->GetDevelopmentReference(&book, &chapter, &verse, SourceTextType);
    // Without the source text installed there is no verse to offer concepts
    // from; the views say it is missing, the editor opens without them.
    if (!Document->MissingSourceTextDatabase(SourceTextType, book).IsEmpty()) {
        Document->CountUserSourceConcepts();
        return;
    }
    CTesselUtils::MarkConceptsOfVerse(book, chapter, verse, SourceTextType, Document);
    Document->CountUserSourceConcepts();
}

void CRestructuringRuleDlg::TakeHandOver()
{
    if (!WizardRuleText.IsEmpty()) {
        const int bangs = WizardRuleText.Find(u"!!!");
        // The wizard's name comes with its two leading blanks.
        RulesName = bangs < 0 ? WizardRuleText : WizardRuleText.Mid(bangs + 3);
        if (RulesName.Left(2) != u"  ")
            RulesName = u"  " + RulesName;
        NameBox.SetTextEx(RulesName, 1200, ST_DEFAULT);
        FormatLeadingSpaces(NameBox);
        CurrentInputStructure = SetupInputStructure;
        DecodeInputStructure();
        CurrentOutputStructure = SetupOutputStructure;
        DecodeOutputStructure();
        EditingOutput = 1;
        // The proposed output is edited at once: the output's commands on,
        // the input's off (its structure is kept, not copied from the input).
        EnableOutputCommands(TRUE);
        Status = 1;
        SetDlgItemText(1521, u"1/1");
        return;
    }
    if (SetupText.IsEmpty()) {
        if (!ConceptToAdd.IsEmpty()) {
            AfxMessageBox(u"Please click on the word in the input structure where you want to add the selected concept "
                          u"before making any other changes to this rule.");
            PendingOperation = 27;
        }
        return;
    }
    const int hash = SetupText.Find(u'#');
    const CString structure = hash < 0 ? SetupText : SetupText.Mid(hash + 1);
    int slot = -1;
    for (int k = 0; k < TransferPairSlots && slot < 0; ++k)
        if (InputStructures[k].IsEmpty())
            slot = k;
    if (slot < 0) {
        AfxMessageBox(u"This rule already has the maximum number of structures.  Therefore the input structure that you "
                      u"just built cannot be added to this rule.");
        return;
    }
    if (RuleNumber > 0)
        StorePair();
    CurrentPair = slot;
    InputStructures[slot] = structure;
    PairReferenceSections[static_cast<size_t>(slot)] = -1;
    CurrentInputStructure = structure;
    DecodeInputStructure();
    if (CheckRuleCategoryInInput()) {
        // The new pair's output starts as a copy of its input, also where a
        // stored rule's first output was shown until now.
        EditingOutput = 0;
        OnOutputStructure();
    } else {
        ClearOutputEntries();
        EditingOutput = 0;
        // The input is edited now: the output's commands go off.
        EnableOutputCommands(FALSE);
    }
    const CString trigger = hash < 0 ? CString() : SetupText.Left(hash);
    if (!trigger.IsEmpty() && slot == 0) {
        TriggerListFromVerses = FALSE;
        TriggerWordIndex = FindSourceConcept(SyntacticCategory, trigger) + 1;
    }
    CString counter;
    counter.Format(u"%d/%d", slot + 1, slot + 1);
    SetDlgItemText(1521, counter);
    // The spin stands on the new pair, so that the pairs before it can be reached.
    if (CSpinButtonCtrl* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(1522)))
        spin->SetPos(slot + 1);
    CommentText = u"  ";
    CommentFonts = FontRuns();
    CurrentComment = CommentText;
    CommentBox.SetTextEx(CommentText, 1200, ST_DEFAULT);
    FormatLeadingSpaces(CommentBox);
}

BOOL CRestructuringRuleDlg::PreTranslateMessage(MSG* pMsg)
{
    if (ToolTip && ToolTip->GetSafeHwnd())
        ToolTip->RelayEvent(pMsg);
    return RuleEditorFrame::PreTranslateMessage(pMsg);
}

void CRestructuringRuleDlg::OnOK()
{
    if (LanguageName.IsEmpty() && SaveRule() == 0)
        return;
    if (m_modeless) {
        if (Owner)
            Owner->PostMessage(WM_USER + 5, 1, 0);
        return;
    }
    CDialog::OnOK();
}

void CRestructuringRuleDlg::OnCancel()
{
    if (m_modeless) {
        if (Owner)
            Owner->PostMessage(WM_USER + 5, 2, 0);
        return;
    }
    CDialog::OnCancel();
}

