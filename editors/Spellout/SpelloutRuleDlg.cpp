// The spellout rule editor's object, its opening (set-up, loading the rule
// and showing it) and its closing without a save.
#include "editors/Spellout/SpelloutRuleDlg.h"

#include <algorithm>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "editors/Spellout/SpelloutChoices.h"
#include "shared/CurrentEntryForm.h"
#include "shared/TextParts.h"

namespace {

const char16_t* const Dashes = u"--------";

RuleEditorFrame::Kind FrameKind(int editorMode)
{
    // Mode 0's "group" is the lexical form; the frame's group look-up is
    // replaced once it has run.
    return {.templateId = IDD_SPELLOUT_RULE,
        .ruleType = editorMode == 2 ? 14 : 4,
        .helpTopic = editorMode == 0 ? 19 : 146,
        .clitic = false};
}

// The word of a list item: after the number and ". " of a numbered item,
// after the one leading blank of a User Defined trigger list's item.
CString ShownItemWord(const CString& item)
{
    int digits = 0;
    while (digits < item.GetLength() && item[digits] >= u'0' && item[digits] <= u'9')
        ++digits;
    if (digits > 0 && item.Mid(digits, 2) == u". ")
        return item.Mid(digits + 2);
    return item.Left(1) == u" " ? item.Mid(1) : item;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSpelloutRuleDlg, RuleEditorFrame)
    ON_CBN_SELCHANGE(IDC_SR_RULE_KIND, &CSpelloutRuleDlg::OnSelchangeRuleKind)
    ON_CBN_SELCHANGE(IDC_SR_MODIFICATION_KIND, &CSpelloutRuleDlg::OnSelchangeModificationKind)
    ON_CBN_SELCHANGE(IDC_SR_MORPHEME_TYPE, &CSpelloutRuleDlg::OnSelchangeMorphemeType)
    ON_BN_CLICKED(IDC_SR_SELECT_LEXICAL_FORM, &CSpelloutRuleDlg::OnSelectLexicalForm)
    ON_BN_CLICKED(IDC_SR_SET_FEATURE_VALUE, &CSpelloutRuleDlg::OnSetFeatureValue)
    ON_CBN_SELCHANGE(IDC_SR_OUTPUT_FEATURE, &CSpelloutRuleDlg::OnSelchangeFeature)
    ON_BN_CLICKED(IDC_SR_REDUPLICATION, &CSpelloutRuleDlg::OnReduplication)
    ON_BN_CLICKED(IDC_RULE_STATUS, &CSpelloutRuleDlg::OnStatusClicked)
    ON_BN_CLICKED(IDC_SR_STEM_CHANGES, &CSpelloutRuleDlg::OnStemChanges)
    ON_BN_CLICKED(IDC_SR_STEM_DOESNT_CHANGE, &CSpelloutRuleDlg::OnStemDoesntChange)
    ON_BN_CLICKED(IDC_SR_STEM_ALPHABETIC, &CSpelloutRuleDlg::OnStemSpecifyAlphabetic)
    ON_BN_CLICKED(IDC_SR_STEM_PHONETIC, &CSpelloutRuleDlg::OnStemSpecifyPhonetic)
    ON_BN_CLICKED(IDC_SR_AFFIX_ALPHABETIC, &CSpelloutRuleDlg::OnAffixSpecifyAlphabetic)
    ON_BN_CLICKED(IDC_SR_AFFIX_PHONETIC, &CSpelloutRuleDlg::OnAffixSpecifyPhonetic)
    ON_BN_CLICKED(IDC_SR_AFFIX_DOESNT_CHANGE, &CSpelloutRuleDlg::OnAffixDoesntChange)
    ON_BN_CLICKED(IDC_SR_END_OF_AFFIX_CHANGES, &CSpelloutRuleDlg::OnEndOfAffixChanges)
    ON_BN_CLICKED(IDC_SR_ENTIRE_AFFIX_CHANGES, &CSpelloutRuleDlg::OnEntireAffixChanges)
    ON_BN_CLICKED(IDC_SR_EPENTHESIS, &CSpelloutRuleDlg::OnEpenthesis)
    ON_BN_CLICKED(IDC_SR_AFFIX_REDUPLICATION, &CSpelloutRuleDlg::OnAffixReduplication)
    ON_BN_CLICKED(IDC_SR_STEM_REDUPLICATION, &CSpelloutRuleDlg::OnStemReduplication)
    ON_CBN_SELCHANGE(IDC_SR_REDUPLICATION_CHOICE, &CSpelloutRuleDlg::OnSelchangeReduplication)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_SR_STRUCTURES, &CSpelloutRuleDlg::OnStructures)
    ON_WM_DRAWITEM()
    ON_MESSAGE(WM_SPELLOUT_STRUCTURES_DONE, &CSpelloutRuleDlg::OnStructuresDlgClosed)
    ON_BN_CLICKED(IDC_SR_TRIGGER_WORD, &CSpelloutRuleDlg::OnTriggerWord)
    ON_BN_CLICKED(IDC_SR_TRIGGERS_EXCLUDED, &CSpelloutRuleDlg::OnTriggersExcluded)
    ON_BN_CLICKED(IDC_SR_EXCLUDED_SUFFIXES, &CSpelloutRuleDlg::OnExcludedSuffixes)
    ON_CBN_SELCHANGE(IDC_SR_TAG, &CSpelloutRuleDlg::OnSelchangeTag)
    ON_BN_CLICKED(IDC_SR_ADDED_WORD_FEATURES, &CSpelloutRuleDlg::OnAddedWordFeatures)
    ON_BN_CLICKED(IDC_SR_NEW_WORD, &CSpelloutRuleDlg::OnNewWord)
    ON_BN_CLICKED(IDC_SR_FEATURES, &CSpelloutRuleDlg::OnFeatures)
    ON_BN_CLICKED(IDC_SR_FEATURE_SET, &CSpelloutRuleDlg::OnFeatureSet)
    ON_BN_CLICKED(IDC_SR_PHONETIC_FEATURES, &CSpelloutRuleDlg::OnPhoneticFeatures)
    ON_BN_CLICKED(IDC_SR_ADD_LAYER, &CSpelloutRuleDlg::OnAddLayer)
    ON_BN_CLICKED(IDC_SR_DELETE_LAYER, &CSpelloutRuleDlg::OnDeleteLayer)
    ON_BN_CLICKED(IDC_SR_MOVE_LAYER, &CSpelloutRuleDlg::OnMoveLayer)
    ON_BN_CLICKED(IDC_SR_COPY_LAYER, &CSpelloutRuleDlg::OnCopyLayer)
    ON_BN_CLICKED(IDC_SR_INITIALIZE_LAYER, &CSpelloutRuleDlg::OnInitializeLayer)
    ON_BN_CLICKED(IDC_SR_ADD_ROW, &CSpelloutRuleDlg::OnAddRow)
    ON_BN_CLICKED(IDC_SR_MOVE_ROW, &CSpelloutRuleDlg::OnMoveRow)
    ON_BN_CLICKED(IDC_SR_MOVE_COLUMN, &CSpelloutRuleDlg::OnMoveColumn)
    ON_BN_CLICKED(IDC_SR_ADD_COLUMN, &CSpelloutRuleDlg::OnAddColumn)
    ON_BN_CLICKED(IDC_SR_COPY_ROW, &CSpelloutRuleDlg::OnCopyRow)
    ON_BN_CLICKED(IDC_SR_BUILD_ROWS, &CSpelloutRuleDlg::OnBuildRows)
    ON_CBN_SELCHANGE(IDC_SR_TRIGGER, &CSpelloutRuleDlg::OnSelchangeTrigger)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_BN_CLICKED(IDC_SR_IMPORT_TABLES, &CSpelloutRuleDlg::OnImportTables)
END_MESSAGE_MAP()

CSpelloutRuleDlg::CSpelloutRuleDlg(int editorMode, CWnd* parent)
    : RuleEditorFrame(FrameKind(editorMode), parent), EditorMode(editorMode)
{
}

CSpelloutRuleDlg::~CSpelloutRuleDlg()
{
    if (m_structuresDlg)
        m_structuresDlg->DestroyWindow();
}

std::unique_ptr<CSpelloutRuleDlg> CSpelloutRuleDlg::ForOwner(CWnd* owner, int editorMode)
{
    auto dialog = std::make_unique<CSpelloutRuleDlg>(editorMode);
    dialog->OwnerView = owner;
    return dialog;
}

BOOL CSpelloutRuleDlg::Create() { return CDialog::Create(IDD_SPELLOUT_RULE, nullptr); }

CString CSpelloutRuleDlg::CategoryDisplayName(int category)
{
    static const char16_t* const words[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
        u"Conjunctions", u"Pronouns", u"Particles"};
    static const char16_t* const others[] = {u"Noun Phrases", u"Verb Phrases", u"Adjective Phrases",
        u"Adverb Phrases", u"Clauses", u"User Defined", u"All Categories"};
    if (category >= 1 && category <= 8)
        return words[category - 1];
    if (category >= 101 && category <= 107)
        return others[category - 101];
    return CString();
}

CString CSpelloutRuleDlg::TitleOf(int editorMode, int category)
{
    if (editorMode == 0)
        return u"Lexical Spellout Rule";
    if (editorMode == 2)
        return category == 1 ? u"Pronoun Spellout Rule" : u"Switch Reference Spellout Rule";
    return u"Spellout Rule";
}

void CSpelloutRuleDlg::DoDataExchange(CDataExchange* pDX)
{
    RuleEditorFrame::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SR_INFIX_LOCATION, InfixLocationEdit);
    DDX_Control(pDX, IDC_SR_CIRCUMFIX_SUFFIX, CircumfixSuffixEdit);
    DDX_Control(pDX, IDC_SR_GLOSS, GlossEdit);
    DDX_Control(pDX, IDC_SR_AFFIX_IN_TEXT, AffixInTextEdit);
    DDX_Control(pDX, IDC_SR_AFFIX_OUT_TEXT, AffixOutTextEdit);
    DDX_Control(pDX, IDC_SR_STEM_IN_TEXT, StemInTextEdit);
    DDX_Control(pDX, IDC_SR_STEM_OUT_TEXT, StemOutTextEdit);
    DDX_Control(pDX, IDC_SR_TABLE_GRID, TableGrid);
    DDX_Control(pDX, IDC_SR_PHRASE_BUILDER_GRID, PhraseBuilderGrid);
    DDX_Control(pDX, IDC_SR_SUPPLETIVE_GRID, SuppletiveGrid);
    DDX_Control(pDX, IDC_SR_AFFIX_IN_CELLS, AffixInCells);
    DDX_Control(pDX, IDC_SR_AFFIX_OUT_CELLS, AffixOutCells);
    DDX_Control(pDX, IDC_SR_STEM_IN_CELLS, StemInCells);
    DDX_Control(pDX, IDC_SR_STEM_OUT_CELLS, StemOutCells);
    DDX_Control(pDX, IDC_SR_STRUCTURES, StructuresButton);
    DDX_CBIndex(pDX, IDC_SR_BASE_FORM, BaseFormIndex);
    DDX_CBIndex(pDX, IDC_SR_TRIGGER, TriggerIndex);
    DDX_CBIndex(pDX, IDC_SR_OUTPUT_FEATURE, OutputFeatureIndex);
    DDX_Text(pDX, IDC_SR_FEATURES_TEXT, FeaturesText);
    DDX_CBIndex(pDX, IDC_SR_RULE_KIND, RuleKind);
    DDX_CBIndex(pDX, IDC_SR_MODIFICATION_KIND, ModificationKind);
    DDX_Radio(pDX, IDC_SR_SELECT_LEXICAL_FORM, RuleOutputChoice);
    DDX_Text(pDX, IDC_SR_AFFIX_LABEL, AffixLabelText);
    DDV_MaxChars(pDX, AffixLabelText, 50);
    DDX_Text(pDX, IDC_SR_TAG_LABEL, TagLabelText);
    DDV_MaxChars(pDX, TagLabelText, 50);
    DDX_CBIndex(pDX, IDC_SR_MORPHEME_TYPE, MorphemeTypeIndex);
    DDX_Radio(pDX, IDC_SR_AFFIX_DOESNT_CHANGE, AffixChange);
    DDX_CBIndex(pDX, IDC_SR_TAG, TagIndex);
    DDX_CBIndex(pDX, IDC_SR_REDUPLICATION_CHOICE, ReduplicationIndex);
    DDX_Check(pDX, IDC_SR_REDUPLICATION, Reduplication);
    DDX_Radio(pDX, IDC_SR_AFFIX_PHONETIC, AffixSpecification);
    DDX_Radio(pDX, IDC_SR_STEM_DOESNT_CHANGE, StemChange);
    DDX_Radio(pDX, IDC_SR_STEM_PHONETIC, StemSpecification);
    DDX_Check(pDX, IDC_SR_TRIGGERS_EXCLUDED, TriggersExcluded);
    DDX_Check(pDX, IDC_SR_EPENTHESIS, Epenthesis);
    DDX_Check(pDX, IDC_SR_AFFIX_REDUPLICATION, AffixReduplication);
    DDX_CBIndex(pDX, IDC_SR_AFFIX_REDUPLICATION_CHOICE, AffixReduplicationIndex);
    DDX_CBIndex(pDX, IDC_SR_STEM_REDUPLICATION_CHOICE, StemReduplicationIndex);
    DDX_Check(pDX, IDC_SR_STEM_REDUPLICATION, StemReduplication);
}

// ---- small helpers ---------------------------------------------------------------

void CSpelloutRuleDlg::Show(int id, BOOL show)
{
    if (CWnd* w = GetDlgItem(id))
        w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CSpelloutRuleDlg::Place(int id, int x, int y, int width, int height)
{
    if (CWnd* w = GetDlgItem(id))
        w->MoveWindow(x, y, width, height);
}

void CSpelloutRuleDlg::Enable(int id, BOOL enable)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(enable);
}

CComboBox& CSpelloutRuleDlg::Combo(int id) { return *static_cast<CComboBox*>(GetDlgItem(id)); }

CString CSpelloutRuleDlg::BoxText(CRichEdit3Ctrl& box)
{
    CString text;
    if (box.GetSafeHwnd())
        box.GetText(text, 1200);
    return text;
}

void CSpelloutRuleDlg::SetBoxText(CRichEdit3Ctrl& box, const CString& text)
{
    if (box.GetSafeHwnd())
        box.SetTextEx(text, 1200, ST_DEFAULT);
}

std::vector<StoredSpelloutLayer>& CSpelloutRuleDlg::LayersOf(int kind)
{
    return kind == Table ? TableLayers : kind == PhraseBuilder ? PhraseBuilderLayers : SuppletiveLayers;
}

int& CSpelloutRuleDlg::CurrentLayerOf(int kind)
{
    return kind == Table ? CurrentTableLayer : kind == PhraseBuilder ? CurrentPhraseBuilderLayer
                                                                      : CurrentSuppletiveLayer;
}

CDatatbl& CSpelloutRuleDlg::GridOf(int kind)
{
    return kind == Table ? TableGrid : kind == PhraseBuilder ? PhraseBuilderGrid : SuppletiveGrid;
}

namespace {

SpelloutLayerKind LayerKindOf(int kind)
{
    return kind == CSpelloutRuleDlg::Table           ? SpelloutLayerKind::Table
           : kind == CSpelloutRuleDlg::PhraseBuilder ? SpelloutLayerKind::PhraseBuilder
                                                     : SpelloutLayerKind::Suppletive;
}

int ShownIndex(int kind) { return kind - CSpelloutRuleDlg::Table; }

}  // namespace

// ---- opening ---------------------------------------------------------------------

BOOL CSpelloutRuleDlg::OnInitDialog()
{
    // The frame shows the name, comment, topics and group it is given, so
    // the rule is read first.
    DatabaseName = OtherLanguage;
    WizardRuleText = PresetRule;
    // A description stands for a whole rule: shown as handed over, saved as a new row.
    const bool handedOver = RuleNumber > 0 && !PresetRule.IsEmpty();
    m_tagListKind = -1;
    m_storedRow.reset();
    const BOOL loaded = RuleNumber <= 0 ? TRUE : PresetRule.IsEmpty() ? LoadStoredRule() : TakeRuleFromDescription();
    // The frame forgets the group of a handed-over rule; the opener's is kept.
    const int openerGroup = GroupNumber;
    RuleEditorFrame::OnInitDialog();

    CRect window;
    GetWindowRect(&window);
    m_dialogWidth = window.Width();
    InitialWindowLeft = window.left;
    InitialWindowRight = window.right;

    CString title = TitleOf(EditorMode, SyntacticCategory);
    if (!OtherLanguage.IsEmpty())
        title += u" (" + OtherLanguage + u", read only)";
    SetWindowText(title);
    if (EditorMode == 0) {
        GetDlgItem(IDC_RULE_GROUP_LABEL)->SetWindowText(u"Form:");
        if (PresetRule.IsEmpty() && Document) {
            GroupName = Document->GetLexicalFormName(SyntacticCategory, GroupNumber, DatabaseName);
        } else if (Document) {
            // A handed-over lexical rule chooses among the category's forms;
            // the label stands where New Group would.
            Show(IDC_RULE_NEW_GROUP, FALSE);
            Show(IDC_RULE_GROUP_LABEL, TRUE);
            Place(IDC_RULE_GROUP_LABEL, 255, 13, 50, 20);
            CComboBox& forms = Combo(IDC_RULE_GROUP_COMBO);
            forms.ResetContent();
            forms.AddString(u"");
            const int n = Document->GetLexicalFormCount(SyntacticCategory, CString());
            for (int k = 1; k <= n; ++k)
                forms.AddString(Document->GetLexicalFormName(SyntacticCategory, k, CString()));
        }
    }
    if (!PresetRule.IsEmpty())
        ChooseHandedOverGroup(openerGroup);
    // Every spellout editor shows the rule's Status.
    Show(IDC_RULE_STATUS_GROUP, TRUE);
    Show(IDC_RULE_STATUS, TRUE);

    InitWorkArrays();
    CreateAndPlaceRichEdits();
    SetUpGrids();
    SetUpFontsAndCombos();

    SetUpControlsByModeAndCategory();
    // The lists are there now: the loaded choices go into them before any
    // layout reads the controls back.
    if (loaded && (RuleNumber > 0 || handedOver))
        BaseFormIndex = -1;
    UpdateData(FALSE);

    if (!loaded) {
        // Nothing of another rule is shown, and OK cannot add one in its place.
        InitNewRule();
        Enable(IDOK, FALSE);
        return TRUE;
    }
    if (handedOver && RuleKind == Morphophonemic && !FillGroupsWithTag(MorphemeText))
        MorphemeText.Empty();  // no group has the tag: the person picks a group, then a tag
    if (RuleNumber <= 0 && !handedOver)
        InitNewRule();
    else
        ShowRuleFields();
    return TRUE;
}

void CSpelloutRuleDlg::InitWorkArrays()
{
    // The layer lists grow as layers come (their limits are checked where
    // layers are split or added); only the shown copies of the layered
    // kinds start empty, so that a window made again shows no cells of a
    // rule the editor held before.
    for (int kind : {Table, PhraseBuilder, SuppletiveForms}) {
        m_shown[ShownIndex(kind)] = SpelloutLayer{};
        m_layerSpinWraps[ShownIndex(kind)] = FALSE;
    }
}

void CSpelloutRuleDlg::CreateAndPlaceRichEdits()
{
    // The rich edits made at run time, and where the target-font boxes stand.
    const int height = Document ? Document->GetTargetEditControlHeight(DatabaseName) : 30;
    int y1 = 325 - height / 2;
    if (y1 < 310)
        y1 = 310;
    AffixTextEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, CRect(1, 1, 2, 2), this,
                         IDC_SR_AFFIX_TEXT);
    AffixTextEdit.MoveWindow(80, y1, 138, height);
    Place(IDC_SR_CIRCUMFIX_SUFFIX, 220, y1, 90, height);
    Place(IDC_SR_STEM_IN_TEXT, 179, 313 - height, 107, height);
    Place(IDC_SR_STEM_OUT_TEXT, 179, 315, 107, height);
    Place(IDC_SR_AFFIX_IN_TEXT, 130, 313 - height, 45, height);
    Place(IDC_SR_GLOSS_LABEL, 47, y1 + height + 9, 50, 18);
    Place(IDC_SR_GLOSS, 80, y1 + height + 5, 135, 23);
    if (Document) {
        CHARFORMAT2 target;
        FontRuns::FaceFormat(target, TargetFontName, 20 * Document->GetTargetFontSize(FALSE, CString()));
        for (CRichEdit3Ctrl* box : {&AffixInTextEdit, &InfixLocationEdit, &AffixOutTextEdit, &StemInTextEdit,
                 &StemOutTextEdit, &CircumfixSuffixEdit, &AffixTextEdit})
            box->SetDefaultCharFormat(target);
    }
}

void CSpelloutRuleDlg::SetUpGrids()
{
    if (Document) {
        for (CDatatbl* grid : {&TableGrid, &PhraseBuilderGrid, &SuppletiveGrid}) {
            grid->ShowWindow(SW_HIDE);
            grid->MoveWindow(81, 245, 476, 105);
            grid->GetRows().SetHeight(static_cast<float>(Document->GetTargetTableRowHeight(DatabaseName)));
            grid->SetBackColor(static_cast<long>(Document->GetTargetTableBackgroundColor(DatabaseName)));
            grid->GetRows().SetCount(1);
            grid->GetColumns().SetCount(1);
            grid->SetAutoRedraw(TRUE);
        }
    }
    // A Suppletive Forms layer has one row of forms: its heading stays out of the way.
    SuppletiveGrid.GetColumns().GetItem(-5).SetWidth(3.0f);
    for (CDatatbl* cells : {&StemInCells, &StemOutCells, &AffixInCells, &AffixOutCells}) {
        cells->SetBackColor(RGB(255, 255, 255));
        cells->GetRows().SetCount(1);
        cells->GetColumns().SetCount(5);
        cells->GetColumns().GetItem(-5).SetWidth(3.0f);
        for (int c = 0; c < 5; ++c)
            cells->GetColumns().GetItem(c).SetWidth(19.0f);  // five cells in 101 pixels
    }
}

void CSpelloutRuleDlg::SetUpFontsAndCombos()
{
    // The trigger words are drawn in the target font, as tall as its boxes.
    Combo(IDC_SR_TRIGGER).SetItemHeight(0, Document ? Document->GetTargetEditControlHeight(DatabaseName) : 30);
    Combo(IDC_SR_TRIGGER).SetItemHeight(-1, 20);
    for (int id : {IDC_SR_REDUPLICATION_CHOICE, IDC_SR_AFFIX_REDUPLICATION_CHOICE, IDC_SR_STEM_REDUPLICATION_CHOICE}) {
        Combo(id).SetItemHeight(0, 20);
        Combo(id).SetItemHeight(-1, 20);
    }
    Show(IDC_SR_REDUPLICATION_CHOICE, FALSE);
    // The grids' pop-up text, shown only under the pointer.
    HoverTipEdit.Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, CRect(1, 1, 2, 2), this,
                        IDC_SR_HOVER_TIP);
    HoverTipEdit.ShowWindow(SW_HIDE);
}

void CSpelloutRuleDlg::SetUpControlsByModeAndCategory()
{
    // The row commands and Build Rows come with later editing commands:
    // until then their buttons are greyed, not silent.
    for (int id : {IDC_SR_COPY_ROW, IDC_SR_MOVE_ROW, IDC_SR_MOVE_COLUMN, IDC_SR_BUILD_ROWS})
        Enable(id, FALSE);
    if (EditorMode == 0)
        Show(IDC_SR_STRUCTURES, FALSE);

    // Controls a category never uses.
    const int category = SyntacticCategory;
    if (category == 106 || category == 107) {
        Show(IDC_SR_BASE_FORM, FALSE);
        Show(IDC_SR_BASE_FORM_LABEL, FALSE);
    }
    if (category > 9 && category != 106)
        for (int id : {IDC_SR_BASE_FORM, IDC_SR_MODIFICATION_LABEL, IDC_SR_MODIFICATION_KIND, IDC_SR_BASE_FORM_LABEL,
                 IDC_SR_TRIGGER_WORD, IDC_SR_TRIGGER, IDC_SR_TRIGGERS_EXCLUDED, IDC_SR_INFIX_LOCATION,
                 IDC_SR_CIRCUMFIX_SUFFIX, IDC_SR_SUFFIX_LABEL})
            Show(id, FALSE);
    if (EditorMode == 0)
        for (int id : {IDC_SR_ADD_COLUMN, IDC_SR_MOVE_COLUMN, IDC_RULE_REFERENCES_COMBO, IDC_RULE_REFERENCES,
                 IDC_SR_GLOSS_LABEL, IDC_SR_GLOSS})
            Show(id, FALSE);
    const CString categoryName = CategoryDisplayName(category);
    if (!categoryName.IsEmpty())
        CategoryText = categoryName;

    FillRuleKindCombo();
    FillModificationKindCombo();
    FillMorphemeTypeCombo();
    FillFeatureCombo();
    if (category < 9)
        FillBaseFormCombo();
}

void CSpelloutRuleDlg::ChooseHandedOverGroup(int openerGroup)
{
    GroupNumber = openerGroup < 0 ? 0 : openerGroup;
    GroupIndex = GroupNumber;
    CComboBox& groups = Combo(IDC_RULE_GROUP_COMBO);
    if (GroupNumber > 0 && GroupNumber < groups.GetCount())
        groups.GetLBText(GroupNumber, GroupName);
}

BOOL CSpelloutRuleDlg::FillGroupsWithTag(CString tag)
{
    CComboBox& groups = Combo(IDC_RULE_GROUP_COMBO);
    groups.ResetContent();
    groups.AddString(u"");
    if (!Document)
        return FALSE;
    // A Morphophonemic rule's morpheme type names the affixes it changes:
    // prefixes, infixes, or else suffixes.
    const int modification = ModificationKind == 0 ? Prefix : ModificationKind == 1 || ModificationKind == 2 ? Infix
                                                                                                              : Suffix;
    const bool lexical = EditorMode == 0;
    const auto groupCount = [&](int ruleType) {
        return lexical ? Document->GetLexicalFormCount(SyntacticCategory, CString())
                       : Document->GetRuleGroupCount(ruleType, SyntacticCategory, TRUE, CString());
    };
    const auto groupName = [&](int ruleType, int n) {
        return lexical ? Document->GetLexicalFormName(SyntacticCategory, n, CString())
                       : Document->GetRuleGroupName(ruleType, SyntacticCategory, n, TRUE, CString());
    };
    // The affixes are the spellout rules' in either spellout mode.
    for (int n = 1, count = groupCount(4); n <= count; ++n) {
        const CString name = groupName(4, n);
        const CString tags = Document->GetAffixTags(lexical ? 1 : 2, SyntacticCategory, name, modification);
        if ((u"|" + tags).Find(u"|" + tag + u"|") >= 0)
            groups.AddString(name);
    }
    if (groups.GetCount() > 1) {
        KeepChosenGroupListed();
        return TRUE;
    }
    AfxMessageBox(u"None of the groups have an affix with the tag you entered.  Please select a rule group, and then "
                  u"select a tag.",
                  MB_OK);
    for (int n = 1, count = groupCount(EditorKind.ruleType); n <= count; ++n)
        groups.AddString(groupName(EditorKind.ruleType, n));
    KeepChosenGroupListed();
    return FALSE;
}

void CSpelloutRuleDlg::KeepChosenGroupListed()
{
    // The combo shows the group the rule is saved into: the opener's group
    // stays chosen where it is listed, and otherwise none is.
    CComboBox& groups = Combo(IDC_RULE_GROUP_COMBO);
    GroupIndex = 0;
    for (int i = 1; i < groups.GetCount() && !GroupName.IsEmpty(); ++i) {
        CString listed;
        groups.GetLBText(i, listed);
        if (listed == GroupName) {
            GroupIndex = i;
            return;
        }
    }
    GroupName.Empty();
}

BOOL CSpelloutRuleDlg::LoadStoredRule()
{
    if (!Document)
        return FALSE;
    const CString groupName = EditorMode == 0
                                  ? Document->GetLexicalFormName(SyntacticCategory, GroupNumber, OtherLanguage)
                                  : Document->GetRuleGroupName(EditorKind.ruleType, SyntacticCategory, GroupNumber,
                                                               TRUE, OtherLanguage);
    SpelloutRuleRecord r;
    if (r.Load(*Document, EditorMode, SyntacticCategory, groupName, RuleNumber, OtherLanguage) < 0) {
        AfxMessageBox(u"This rule could not be read.  Nothing of it is shown, and OK cannot save it.");
        return FALSE;
    }
    if (r.Kind < Simple || r.Kind > SuppletiveForms) {
        // A kind the editor does not know is not shown as another, which OK
        // would then store in its place.
        AfxMessageBox(u"This rule could not be read.  Nothing of it is shown, and OK cannot save it.");
        return FALSE;
    }
    m_storedRow = r;
    RecordPosition = r.Position;
    RuleKind = r.Kind;
    RulesName = r.RulesName;
    NameFonts = FontRuns(r.NameFonts);
    ModificationKind = r.Modification;
    TableLayersText = r.RulesParsing;
    BaseFormText = r.BaseForm;
    MorphemeText = r.Morpheme;
    ParsingText = r.Parsing;
    CurrentComment = r.Comment;
    CommentFonts = FontRuns(r.CommentFonts);
    Status = r.Status ? 1 : 0;
    InfixPlaceHolderText = r.InfixPlaceHolder;
    TriggerList = r.TargetWord;
    GrammarTopics = r.GrammarTopics;
    InputStructuresText = r.InputStructures;
    OutputStructuresText = r.OutputStructures;
    const BOOL split = RuleKind == Table           ? SplitTableLayers(r.TableComments)
                       : RuleKind == PhraseBuilder ? SplitPhraseBuilderLayers(r.TableComments)
                       : RuleKind == SuppletiveForms ? SplitSuppletiveLayers(r.TableComments)
                                                     : TRUE;
    if (!split) {
        AfxMessageBox(u"This rule has more layers than the editor can hold.  Nothing of it is shown, and OK "
                      u"cannot save it.");
        return FALSE;
    }
    TakeLayeredRuleFeatures();
    return TRUE;
}

BOOL CSpelloutRuleDlg::SplitLayers(int kind, const CString& tableComments)
{
    return SplitSpelloutLayers(LayerKindOf(kind), TableLayersText, tableComments, LayersOf(kind));
}

BOOL CSpelloutRuleDlg::SplitSuppletiveLayers(const CString& tableComments)
{
    if (!SplitLayers(SuppletiveForms, tableComments))
        return FALSE;
    // A Suppletive Forms rule's trigger words are its layers' own.
    TriggerList.Empty();
    // A layer without its head has no trigger word: "0" holds its place.
    for (const StoredSpelloutLayer& layer : SuppletiveLayers) {
        const int head = layer.Layer.Find(u">|<");
        TriggerList += (head < 0 ? CString(u"0") : layer.Layer.Left(head)) + u",";
    }
    return TRUE;
}

namespace {

// One field of a "#"-joined description (or a ","-joined reference): the
// text before the first separator, the rest kept; no separator left, an
// empty field and the rest unchanged.
CString TakeField(CString& rest, char16_t separator)
{
    const int at = rest.Find(separator);
    if (at < 0)
        return CString();
    const CString field = rest.Left(at);
    rest = rest.Mid(at + 1);
    return field;
}

// A signed decimal number at the start of a field; 0 for a field that
// starts with none.
int FieldNumber(const CString& field) { return _wtoi(field); }

}  // namespace

BOOL CSpelloutRuleDlg::TakeRuleFromDescription()
{
    // name # name runs # kind # modification # base form # morpheme # parsing
    // # rules parsing # book,chapter,verse # topics # example input # example output
    CString rest = PresetRule;
    RulesName = TakeField(rest, u'#');
    NameFonts = FontRuns(TakeField(rest, u'#'));
    RuleKind = FieldNumber(TakeField(rest, u'#'));
    ModificationKind = FieldNumber(TakeField(rest, u'#'));
    BaseFormText = TakeField(rest, u'#');
    MorphemeText = TakeField(rest, u'#');
    ParsingText = TakeField(rest, u'#');
    TableLayersText = TakeField(rest, u'#');
    const CString reference = TakeField(rest, u'#');
    GrammarTopics = TakeField(rest, u'#');
    const CString exampleInput = TakeField(rest, u'#');
    const CString exampleOutput = rest;
    Status = 1;
    RuleNumber = -1;
    RecordPosition = -1;

    // The comment: where the example comes from (or the English verse under
    // development), then the example before and after the rule.
    const BOOL englishIntroduction =
        Document && Document->CurrentSourceTextType == 6 && Document->CurrentProjectName() != u"English";
    const auto englishVerse = [this](int book, int chapter, int verse) {
        CString text;
        Document->GetVerseText(text, book, chapter, verse, 6, u"English", FALSE, FALSE);
        return u"  " + text + u"   ";
    };
    CurrentComment = u"  ";
    if (!reference.IsEmpty() && Document) {
        CString parts = reference;
        const int book = FieldNumber(TakeField(parts, u','));
        const int chapter = FieldNumber(TakeField(parts, u','));
        const int verse = FieldNumber(parts);
        CurrentComment = CReferenceUtils::FormatReference(book, chapter, verse, 4, Document, FALSE);
        if (englishIntroduction)
            CurrentComment = englishVerse(book, chapter, verse);
    } else if (EditorMode > 0 && englishIntroduction && exampleInput.IsEmpty()) {
        int book = 0, chapter = 0, verse = 0;
        Document->GetDevelopmentReference(&book, &chapter, &verse, 6);
        CurrentComment = englishVerse(book, chapter, verse);
    }
    CommentFonts = FontRuns();
    if (!exampleInput.IsEmpty()) {
        // The two runs of the example, counted as the box shows the comment
        // (two blanks before a head that lacks them).
        const int h = ShownWithBlanks(CurrentComment).GetLength();
        const int i = exampleInput.GetLength(), o = exampleOutput.GetLength();
        CurrentComment += exampleInput + u" --> " + exampleOutput;
        CommentFonts = FontRuns(FormatText(u"%d,%d,%d,%d", h + 1, h + i, h + i + 6, h + i + 5 + o));
    }
    if (RuleKind < Simple || RuleKind > SuppletiveForms)
        RuleKind = Simple;
    // A Suppletive Forms description's trigger words are its layers' own,
    // as a stored rule's are: without them its words are neither listed nor saved.
    const BOOL split = RuleKind == SuppletiveForms ? SplitSuppletiveLayers(CString())
                       : RuleKind >= Table         ? SplitLayers(RuleKind, CString())
                                                   : TRUE;
    if (!split)
        LayersOf(RuleKind).clear();
    TakeLayeredRuleFeatures();
    return TRUE;
}

void CSpelloutRuleDlg::TakeLayeredRuleFeatures()
{
    // The layers now live in their own lists; the rule's features are what
    // remains of the field. A Suppletive Forms spellout rule keeps its
    // general features in Parsing, which button 1060 edits; lexical rules
    // and the other layered kinds have none.
    if (RuleKind < Table || RuleKind > SuppletiveForms)
        return;
    TableLayersText.Empty();
    if (RuleKind == SuppletiveForms && EditorMode > 0)
        TableLayersText = ParsingText;
}

void CSpelloutRuleDlg::InitNewRule()
{
    const int category = SyntacticCategory;
    RuleKind = category >= 107 ? Morphophonemic : Simple;
    BaseFormIndex = 0;
    ModificationKind = category < 9 || category == 106 ? Prefix : AddWord;
    RuleOutputChoice = 0;
    Status = 1;
    Reduplication = 0;
    TableLayersText.Empty();
    FeaturesText.Empty();
    InfixPlaceHolderText.Empty();
    TriggerList.Empty();
    CircumfixSuffix.Empty();
    ParsingText.Empty();
    MorphemeText.Empty();
    RecordPosition = -1;
    AddedWordCategory = 0;
    AddedWordFeatures.Empty();
    InputStructuresText.Empty();
    ResetTableLayers();
    ResetPhraseBuilderLayers();
    ResetSuppletiveLayers();
    ResetPhoneticCells();
    FillTriggerCombo();
    UpdateData(FALSE);
    if (RuleKind == Morphophonemic)
        LayoutMorphophonemicRule();
    else
        LayoutSimpleRule();
}

void CSpelloutRuleDlg::ResetLayers(int kind)
{
    // The grid takes the empty layer's shape when the kind is laid out.
    LayersOf(kind).assign(1, StoredSpelloutLayer{});
    CurrentLayerOf(kind) = 0;
    m_layerSpinWraps[ShownIndex(kind)] = FALSE;
    m_shown[ShownIndex(kind)] = SpelloutLayer{};
}

void CSpelloutRuleDlg::ResetPhraseBuilderLayers()
{
    RuleOutputChoice = 0;
    ResetLayers(PhraseBuilder);
    FillFeatureCombo();
    OutputFeatureIndex = 0;
    Enable(IDC_SR_OUTPUT_FEATURE, FALSE);
    Enable(IDC_SR_FEATURE_SET, FALSE);
    UpdateData(FALSE);
}

void CSpelloutRuleDlg::ShowRuleFields()
{
    // Kinds a category does not offer still show: the list names them.
    if (RuleKind < Simple || RuleKind > SuppletiveForms)
        RuleKind = Simple;
    Combo(IDC_SR_RULE_KIND).SetCurSel(RuleKind);
    TriggersExcluded = TriggerList.Left(1) == u"." ? 1 : 0;
    FillTriggerCombo();
    TriggerIndex = Combo(IDC_SR_TRIGGER).GetCount() > 0 ? 0 : -1;

    if (RuleKind == Simple || RuleKind == Table) {
        const int caret = ParsingText.Find(u'^');
        if (caret >= 0)
            AddedWordFeatures = ParsingText.Mid(caret + 1);
        // An Add Word rule whose tag names a word category adds a word of
        // that category, stored by its EntryID.
        if (ModificationKind == AddWord)
            AddedWordCategory = CategoryFromPluralName(caret >= 0 ? ParsingText.Left(caret) : ParsingText);
        // A Table rule that reduplicates keeps its stem environment in Morpheme.
        if (RuleKind == Table && MorphemeText.Left(1) == u"*")
            Reduplication = 1;
    }
    if (RuleKind == Simple || RuleKind == LexicalFormSelection || (RuleKind == SuppletiveForms && EditorMode > 0))
        FeaturesText = DescribeRuleFeatures(TableLayersText);
    else if (RuleKind == Morphophonemic)
        FeaturesText = DescribeRuleFeatures(InfixPlaceHolderText);
    // The inserted word's own features, below the rule's.
    if (!AddedWordFeatures.IsEmpty() && AddedWordCategory >= 1 && AddedWordCategory <= 4)
        FeaturesText += AddedWordFeaturesBlock();
    // A Table rule that selects lexical forms finds its kind in the list.
    if (RuleKind == Table)
        OfferSelectFormModification();
    InitLayers();
    // The loaded members go to the controls before a layout reads them back.
    UpdateData(FALSE);
    // The layouts fill the tag list for the rule's own modification kind:
    // the loaded tag is put back into it below.
    m_tagListKind = ModificationKind;
    // Simple and Table infixes keep their place holder.
    if (RuleKind == Simple || RuleKind == Table)
        SetBoxText(InfixLocationEdit, InfixPlaceHolderText);
    switch (RuleKind) {
    case Simple: {
        // A Prefix or Suffix layout starts without reduplication: a
        // reduplicating rule's count and stem environment are taken after it.
        const BOOL reduplicates = MorphemeText.Left(1) == u"*";
        if (!reduplicates) {
            const SimpleRuleMorpheme m = SimpleRuleMorpheme::Parse(MorphemeText, ModificationKind);
            SetBoxText(AffixTextEdit, m.Affix);
            SetBoxText(CircumfixSuffixEdit, m.CircumfixSecond);
            SetBoxText(GlossEdit, m.Gloss);
            m_loadedGloss = m.Gloss;
            CircumfixSuffix = m.CircumfixSecond;
        } else {
            // The count and the stem cells, then the gloss, as the rule was saved.
            const MorphemeAndGloss m = MorphemeAndGloss::Split(MorphemeText);
            SetBoxText(GlossEdit, m.Gloss);
            m_loadedGloss = m.Gloss;
        }
        LayoutSimpleRule();
        if (reduplicates) {
            Reduplication = 1;
            const CString digits = MorphemeText.Mid(1, 2);
            const bool number = digits.GetLength() == 2 && digits[0] >= u'0' && digits[0] <= u'9' &&
                                digits[1] >= u'0' && digits[1] <= u'9';
            ReduplicationIndex = number ? (digits[0] - u'0') * 10 + (digits[1] - u'0') - 1 : -1;
            TakeStemEnvironment();
        }
        if (ModificationKind == AddWord && AddedWordCategory > 0 && !Reduplication) {
            // A word of a category is chosen from its list, not typed.
            FillChoiceCombo(AddedWordCategory, Combo(IDC_SR_REDUPLICATION_CHOICE));
            ReduplicationIndex = FindEntryPositionById(AddedWordCategory, MorphemeText);
            Place(IDC_SR_REDUPLICATION_CHOICE, 80, 310, 190, 25);
            Show(IDC_SR_REDUPLICATION_CHOICE, TRUE);
            AffixTextEdit.ShowWindow(SW_HIDE);
            Place(IDC_SR_NEW_WORD, 5, 313, 70, 22);
            Show(IDC_SR_NEW_WORD, TRUE);
            Show(IDC_SR_ADDED_WORD_FEATURES, AddedWordCategory <= 4);
            UpdateData(FALSE);
        }
        if (Reduplication) {
            Show(IDC_SR_REDUPLICATION, TRUE);
            // The list holds its sentences before the stored choice goes into
            // it: the handler reads the choice back from the list, and an
            // empty one would lose it (OK would then ask for it again).
            FillReduplicationCombos();
            UpdateData(FALSE);
            OnReduplication();
        }
        break;
    }
    case Morphophonemic:
        // The layout starts a rule without affix tags: the stored ones come after it.
        LayoutMorphophonemicRule();
        AffixListText = MorphemeText;
        // A Morphophonemic rule keeps its morpheme type in Modification.
        MorphemeTypeIndex = ModificationKind >= 0 && ModificationKind <= 5 ? ModificationKind : 0;
        m_change = MorphophonemicChange::Decode(TableLayersText, MorphemeTypeIndex, SyntacticCategory, AffixListText);
        UpdateData(FALSE);
        LayoutMorphemeType();
        ShowMorphemeChange();
        break;
    case LexicalFormSelection: LayoutLexicalFormSelectionRule(); break;
    case Table: LayoutTableRule(); break;
    case PhraseBuilder:
        // "0" selects a lexical form; anything else sets the value of the
        // feature whose number follows its first character.
        RuleOutputChoice = MorphemeText.Left(1) == u"0" ? 0 : 1;
        OutputFeatureIndex = RuleOutputChoice == 1 ? _wtoi(MorphemeText.Mid(1)) : 0;
        // The layout reads the controls back first: they show the output now.
        UpdateData(FALSE);
        LayoutPhraseBuilderRule();
        break;
    case SuppletiveForms: LayoutSuppletiveFormsRule(); break;
    default: break;
    }
    if (RuleKind == Table && MorphemeText.Left(1) == u"*") {
        // A reduplicating Table shows the stem environment it copies.
        Reduplication = 1;
        TakeStemEnvironment();
        Place(IDC_SR_STEM_IN_CELLS, 150, 157, 101, 16);
        Show(IDC_SR_STEM_IN_CELLS, TRUE);
        FillStemCells();
        UpdateData(FALSE);
        // Its cells show the sentences of their codes.
        ShowTableLayer();
    }
    // The layered kinds the rule is not start with one empty layer each.
    if (RuleKind != Table)
        ResetTableLayers();
    if (RuleKind != PhraseBuilder)
        ResetPhraseBuilderLayers();
    if (RuleKind != SuppletiveForms)
        ResetSuppletiveLayers();
    if (RuleKind == Simple || RuleKind == Table) {
        const CString tag = ParsingText.Find(u'^') >= 0 ? ParsingText.Left(ParsingText.Find(u'^')) : ParsingText;
        CComboBox& tags = Combo(IDC_SR_TAG);
        TagIndex = -1;
        for (int i = 0; i < tags.GetCount(); ++i) {
            CString entry;
            tags.GetLBText(i, entry);
            if (entry == tag)
                TagIndex = i;
        }
        if (TagIndex < 0 && !tag.IsEmpty())
            TagIndex = tags.AddString(tag);
    }
    BaseFormIndex = RuleKind == Morphophonemic ? 0 : -1;
    if (RuleKind != Morphophonemic) {
        CComboBox& forms = Combo(IDC_SR_BASE_FORM);
        for (int i = 0; i < forms.GetCount(); ++i) {
            CString entry;
            forms.GetLBText(i, entry);
            if (SameBaseForm(entry.view(), BaseFormText.view()))
                BaseFormIndex = i;
        }
    }
    UpdateData(FALSE);
    // The verses of what the rule shows now: its first layer, row or cell.
    ShowReferencesOfKind();
}

void CSpelloutRuleDlg::InitLayers()
{
    // The layers were split by the rule's loading; its kind's layout shows
    // the first one.
    if (RuleKind < Table || RuleKind > SuppletiveForms)
        return;
    m_layerSpinWraps[RuleKind - Table] = TRUE;
    // The comment shown is the first layer's, an empty one too; its font
    // runs are the rule's when the layer's comment has none of its own.
    const std::vector<StoredSpelloutLayer>& layers = LayersOf(RuleKind);
    if (layers.empty())
        return;
    const SpelloutLayerComment first = SpelloutLayerComment::Parse(layers[0].Comment);
    CurrentComment = first.ShownText();
    if (layers[0].Comment.Find(u"~$~") >= 0)
        CommentFonts = FontRuns(first.Runs);
    CommentBox.SetTextEx(CurrentComment, 1200, ST_DEFAULT);
    SetArialFormat(CommentBox);
}

void CSpelloutRuleDlg::TakeStemEnvironment()
{
    // "*", the two-digit count, then up to five cells each ended by "|";
    // cells the morpheme does not reach keep what they hold.
    for (int start = 3, i = 0; i < 5 && start < MorphemeText.GetLength(); ++i) {
        const int bar = MorphemeText.Find(u'|', start);
        m_change.StemInCells[i] = bar < 0 ? MorphemeText.Mid(start) : MorphemeText.Mid(start, bar - start);
        start = bar < 0 ? MorphemeText.GetLength() : bar + 1;
    }
}

// ---- entries and categories -----------------------------------------------------

int CSpelloutRuleDlg::FindEntryPositionById(int category, const CString& id) const
{
    if (id.IsEmpty() || !Document)
        return 0;
    if (category == 106) {
        // A User Defined rule's words are the trigger list's own items.
        auto* triggers = static_cast<CComboBox*>(GetDlgItem(IDC_SR_TRIGGER));
        for (int i = 1; triggers && i < triggers->GetCount(); ++i) {
            CString item;
            triggers->GetLBText(i, item);
            if (ShownItemWord(item) == id)
                return i;
        }
        return 0;
    }
    if (category < 1 || category > 8)
        return 0;
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(category);
    if (!words)
        return 0;
    for (int i = 0; i < words->Count && i < words->EntryID.GetSize(); ++i)
        if (words->EntryID[i] == id)
            return i + 1;
    return 0;
}

CString CSpelloutRuleDlg::GetEntryDisplayText(int category, int index, BOOL withGloss) const
{
    if (index < 0 || !Document || category < 1 || category > 8)
        return CString();
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(category);
    if (!words || index >= words->Count || index >= words->Roots.GetSize())
        return CString();
    const CString& root = words->Roots[index];
    CString text = root.Find(u'|') < 0 ? root : root.Left(root.Find(u'|'));
    const CString constituents = index < words->Constituents.GetSize() ? words->Constituents[index] : CString();
    if (!constituents.IsEmpty())
        text += u" " + (constituents.Find(u'[') < 0 ? constituents : constituents.Left(constituents.Find(u'[')));
    const CString features = index < words->Features.GetSize() ? words->Features[index] : CString();
    if (!features.IsEmpty())
        text += u" - " + features;
    if (withGloss) {
        const CString gloss = index < words->Glosses.GetSize() ? words->Glosses[index] : CString();
        const CString runs = index < words->GlossFonts.GetSize() ? words->GlossFonts[index] : CString();
        text += u" - " + gloss + u"^" + runs;
    }
    return text;
}

CString CSpelloutRuleDlg::GetTriggerIdentifier(int category, int index) const
{
    if (index < 0 || !Document)
        return CString();
    if (category == 106) {
        // The word itself, from the list of words the group's label inserts.
        CString label;
        const int kind = CQM1Doc::UserDefinedGroupKind(GroupName, label);
        const std::vector<CString> words = SplitAt(Document->GetUserDefinedKindWords(kind, label), u"|");
        return index < static_cast<int>(words.size()) ? words[static_cast<size_t>(index)] : CString();
    }
    if (category < 1 || category > 8)
        return CString();
    const CTargetLexicon::Category* words = Document->TargetLexicon.Get(category);
    if (!words || index >= words->Count || index >= words->EntryID.GetSize())
        return CString();
    return words->EntryID[index];
}

int CSpelloutRuleDlg::CategoryFromPluralName(const CString& name)
{
    static const char16_t* const names[] = {u"Nouns", u"Verbs", u"Adjectives", u"Adverbs", u"Adpositions",
        u"Conjunctions", u"Pronouns", u"Particles"};
    for (int i = 0; i < 8; ++i)
        if (name == names[i])
            return i + 1;
    return 0;
}

CString CSpelloutRuleDlg::GetPhraseCategoryCode() const
{
    switch (SyntacticCategory) {
    case 1:
    case 101:
    case 7: return u"101";
    case 2:
    case 102: return u"102";
    case 3:
    case 103: return u"103";
    case 4:
    case 104: return u"104";
    case 8:
    case 105: return u"105";
    case 5:
    case 6: {
        // Adpositions and conjunctions say in their features which phrase
        // they belong to, after the "^". Features without one name no phrase
        // (their first characters are feature letters, not a code): the
        // noun phrase's then.
        const int caret = TableLayersText.Find(u'^');
        const CString code = caret < 0 ? CString() : TableLayersText.Mid(caret + 1, 3);
        if (code == u"101" || code == u"102" || code == u"103" || code == u"104")
            return code;
        return code == u"100" ? u"105" : u"101";
    }
    default: return u"0";
    }
}

int CSpelloutRuleDlg::FeatureOwnerCategory() const
{
    // A User Defined group stands for the N-th inserted-word label: first
    // the Add Word tags of each category in turn, then the labels the
    // structure rules insert.
    const int n = GroupNumber;
    if (n <= 0 || !Document)
        return 0;
    const auto phraseOf = [](int category) {
        switch (category) {
        case 1:
        case 5:
        case 6: return 101;
        case 2: return 102;
        case 3: return 103;
        case 4: return 104;
        default: return category >= 101 && category <= 104 ? category : 0;
        }
    };
    int total = 0, last = 0;
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105}) {
        total += Document->CountSpelloutRuleEntries(category, DatabaseName);
        last = category;
        if (total >= n)
            return phraseOf(category);
    }
    for (const CString& label : CQM1Doc::SplitLabelList(Document->GetUserDefinedInsertionLabels(DatabaseName))) {
        if (++total >= n) {
            const int category = Document->GetTransferInsertionCategory(label);
            return category == 105 ? 0 : category;
        }
    }
    return phraseOf(last);
}

// ---- lists -----------------------------------------------------------------------

void CSpelloutRuleDlg::FillRuleKindCombo()
{
    CComboBox& kinds = Combo(IDC_SR_RULE_KIND);
    kinds.ResetContent();
    const int category = SyntacticCategory;
    const CString phraseBuilder = EditorMode > 0 ? CString(u"Phrase Builder") : CString(Dashes);
    std::vector<CString> entries;
    if (category <= 4)
        entries = {u"Simple", u"Morphophonemic", u"Lexical Form Selection", u"Table", phraseBuilder,
            u"Suppletive Forms"};
    else if (category == 106)
        entries = {u"Simple", u"Morphophonemic", Dashes, u"Table"};
    else if (category == 107)
        entries = {Dashes, u"Morphophonemic", Dashes, Dashes, phraseBuilder, Dashes};
    else
        entries = {u"Simple", Dashes, Dashes, u"Table"};
    for (const CString& e : entries)
        kinds.AddString(e);
}

void CSpelloutRuleDlg::FillModificationKindCombo()
{
    CComboBox& kinds = Combo(IDC_SR_MODIFICATION_KIND);
    kinds.ResetContent();
    for (LPCTSTR e : {u"Prefix", u"Suffix", u"Infix", u"New Translation", u"Add Word", u"Circumfix"})
        kinds.AddString(e);
}

void CSpelloutRuleDlg::FillMorphemeTypeCombo()
{
    CComboBox& types = Combo(IDC_SR_MORPHEME_TYPE);
    types.ResetContent();
    for (LPCTSTR e : {u"Prefix", u"Infix as Prefix", u"Infix as Suffix", u"Suffix", u"Circumfix as Prefix",
             u"Circumfix as Suffix"})
        types.AddString(e);
    // The list drops wider than the box, so that the circumfix entries show whole.
    types.SetDroppedWidth(130);
}

void CSpelloutRuleDlg::FillBaseFormCombo()
{
    if (SyntacticCategory >= 9 || !Document)
        return;
    CComboBox& forms = Combo(IDC_SR_BASE_FORM);
    forms.ResetContent();
    if (EditorMode > 0 && RuleKind != LexicalFormSelection)
        forms.AddString(CurrentEntryForm);
    const int at = SyntacticCategory - 1;
    if (at < Document->ShowCitationForms.GetLength() && Document->ShowCitationForms[at] == u'1')
        forms.AddString(u"Citation Form");
    forms.AddString(u"Stem");
    int n = Document->GetLexicalFormCount(SyntacticCategory, CString());
    if (EditorMode == 0)
        for (int k = 1; k <= n; ++k)
            if (Document->GetLexicalFormName(SyntacticCategory, k, CString()) == GroupName) {
                n = k;
                break;
            }
    for (int k = 1; k <= n; ++k)
        forms.AddString(Document->GetLexicalFormName(SyntacticCategory, k, CString()));
    BaseFormIndex = 0;
    forms.SetCurSel(0);
}

void CSpelloutRuleDlg::FillTagCombo()
{
    // A new modification kind starts without a tag: neither one typed nor
    // the entry standing where the old kind's list had the one picked. The
    // same kind's list filled again (for another rule kind) keeps its tag.
    CComboBox& tags = Combo(IDC_SR_TAG);
    CString kept;
    if (ModificationKind == m_tagListKind)
        tags.GetWindowText(kept);
    else if (EditorMode == 1 && ModificationKind != AddWord) {
        ParsingText.Empty();
        AddedWordCategory = 0;
    }
    m_tagListKind = ModificationKind;
    tags.ResetContent();
    tags.SetWindowText(CString());
    TagIndex = -1;
    if (Document && ModificationKind >= 0) {
        // A lexical rule's tags are the lexical rules' own.
        CString list = EditorMode == 0 ? Document->GetExtraMorphemeForms(SyntacticCategory, ModificationKind,
                                                                         DatabaseName)
                                       : Document->CollectSpelloutParsings(SyntacticCategory, ModificationKind,
                                                                           EditorMode == 2 ? 2 : 1, DatabaseName);
        // An added word may be any word of a category, named by the category.
        if (EditorMode == 1 && ModificationKind == AddWord)
            list += u"|Nouns|Verbs|Adjectives|Adverbs|Adpositions|Conjunctions|Pronouns|Particles|";
        for (int start = 0; start < list.GetLength();) {
            const int bar = list.Find(u'|', start);
            const CString tag = bar < 0 ? list.Mid(start) : list.Mid(start, bar - start);
            if (!tag.IsEmpty())
                tags.AddString(tag);
            start = bar < 0 ? list.GetLength() : bar + 1;
        }
    }
    if (!kept.IsEmpty()) {
        TagIndex = tags.FindStringExact(-1, kept);
        tags.SetWindowText(kept);
    }
}

void CSpelloutRuleDlg::FillReduplicationCombos()
{
    // Only a prefix and a suffix reduplicate from the stem's edge; any other
    // kind reduplicates around the infix's marker.
    FillChoiceCombo(ModificationKind == Prefix ? 10 : ModificationKind == Suffix ? 11 : 14,
                    Combo(IDC_SR_REDUPLICATION_CHOICE));
    const BOOL prefixLike = MorphophonemicChange::IsPrefixLike(MorphemeTypeIndex);
    FillChoiceCombo(prefixLike ? 13 : 12, Combo(IDC_SR_AFFIX_REDUPLICATION_CHOICE));
    FillChoiceCombo(prefixLike ? 10 : 11, Combo(IDC_SR_STEM_REDUPLICATION_CHOICE));
}

void CSpelloutRuleDlg::ShowReduplicationChoice()
{
    // The choice of a Simple rule stands where its affix box stood.
    FillReduplicationCombos();
    Place(IDC_SR_REDUPLICATION_CHOICE, 80, 310, ModificationKind == Infix ? 260 : 250, 25);
    Show(IDC_SR_REDUPLICATION_CHOICE, TRUE);
}

void CSpelloutRuleDlg::FillFeatureCombo()
{
    CComboBox& features = Combo(IDC_SR_OUTPUT_FEATURE);
    features.ResetContent();
    if (!Document)
        return;
    const int n = Document->GetFeatureCount(SyntacticCategory, FALSE, CString());
    for (int k = 1; k <= n; ++k)
        features.AddString(Document->GetFeatureName(SyntacticCategory, k, FALSE, CString()));
}

// ---- kinds -----------------------------------------------------------------------

void CSpelloutRuleDlg::OnSelchangeRuleKind()
{
    const int previous = RuleKind;
    UpdateData(TRUE);
    CString entry;
    if (RuleKind >= 0)
        Combo(IDC_SR_RULE_KIND).GetLBText(RuleKind, entry);
    if (entry.Left(5) == u"-----") {
        AfxMessageBox(u"The entry you selected is not valid.  Please select another entry.", MB_OK);
        RuleKind = previous;
        UpdateData(FALSE);
        return;
    }
    if (RuleKind != previous)
        PutBackCutLayer();
    // What the layer shown holds and has not stored yet goes with it.
    if (RuleKind != previous && (previous == Table || previous == PhraseBuilder || previous == SuppletiveForms) &&
        GridOf(previous).GetSafeHwnd()) {
        ReadLayerCells(previous);
        if (previous != SuppletiveForms)
            GetDlgItem(IDC_SR_LAYER_NAME)->GetWindowText(m_shown[previous - Table].Name);
        m_shownKept[previous - Table] = TRUE;
    }
    switch (RuleKind) {
    case Simple: LayoutSimpleRule(); break;
    case Morphophonemic: LayoutMorphophonemicRule(); break;
    case LexicalFormSelection: LayoutLexicalFormSelectionRule(); break;
    case Table: LayoutTableRule(); break;
    case PhraseBuilder: LayoutPhraseBuilderRule(); break;
    case SuppletiveForms: LayoutSuppletiveFormsRule(); break;
    default: break;
    }
    // A Morphophonemic rule keeps its feature codes in a field of its own:
    // the rule's features go with it into that field and back, so that the
    // box shows, and OK stores, the features the rule had.
    if (RuleKind != previous && (RuleKind == Morphophonemic || previous == Morphophonemic)) {
        auto keepsFeatures = [this](int kind) {
            return kind == Simple || kind == LexicalFormSelection || (kind == SuppletiveForms && EditorMode > 0);
        };
        if (RuleKind == Morphophonemic && keepsFeatures(previous) && SyntacticCategory < 107)
            InfixPlaceHolderText = TableLayersText;
        else if (previous == Morphophonemic && keepsFeatures(RuleKind))
            TableLayersText = InfixPlaceHolderText;
        FeaturesText = DescribeRuleFeatures(RuleKind == Morphophonemic ? InfixPlaceHolderText : TableLayersText);
        if (RuleKind != Morphophonemic && AddedWordCategory >= 1 && AddedWordCategory <= 4)
            FeaturesText += AddedWordFeaturesBlock();
        UpdateData(FALSE);
    }
}

void CSpelloutRuleDlg::OnSelchangeModificationKind()
{
    const int previous = ModificationKind;
    UpdateData(TRUE);
    if (ModificationKind != previous && ModificationKind != AddWord)
        ForgetAddedWord();
    LayoutModification();
}

void CSpelloutRuleDlg::OnSelchangeMorphemeType()
{
    UpdateData(TRUE);
    LayoutMorphemeType();
    // The tags listed were an affix kind's that the rule no longer follows.
    // Only a person's choice empties them: an opened rule keeps its own.
    AffixListText.Empty();
    m_change.AffixTags.Empty();
    static_cast<CListBox*>(GetDlgItem(IDC_SR_AFFIX_LIST))->ResetContent();
}

namespace {

// The captions of a morpheme type: the current and new affix and stem, and
// the three affix-change radios.
struct MorphemeTypeCaptions {
    const char16_t *affix, *newAffix, *stem, *newStem, *unchanged, *partChanges, *entireChanges;
    int helpTopic;
};

MorphemeTypeCaptions CaptionsOfMorphemeType(int type)
{
    switch (type) {
    case 1:
        return {u"Infix", u"New Infix", u"Beginning of Stem", u"New Beginning of Stem", u"Infix doesn't change",
            u"End of Infix changes", u"Entire Infix changes", 29};
    case 2:
        return {u"Infix", u"New Infix", u"End of Stem", u"New End of Stem", u"Infix doesn't change",
            u"Beginning of Infix changes", u"Entire Infix changes", 29};
    case 3:
    case 5:
        return {u"Suffix", u"New Suffix", u"End of Stem", u"New End of Stem", u"Suffix doesn't change",
            u"Beginning of Suffix changes", u"Entire Suffix changes", type == 5 ? 30 : 28};
    default:
        return {u"Prefix", u"New Prefix", u"Beginning of Stem", u"New Beginning of Stem", u"Prefix doesn't change",
            u"End of Prefix changes", u"Entire Prefix changes", type == 4 ? 30 : 25};
    }
}

// Where the current and new affix stand, and their captions, once the affix
// changes at its end (or beginning) or entirely: left, width of each.
struct AffixChangeCaption {
    const char16_t* affix;
    int affixLeft, affixWidth;
    const char16_t* newAffix;
    int newLeft, newWidth;
};

AffixChangeCaption AffixChangeCaptionOf(int type, bool entire)
{
    static const AffixChangeCaption part[] = {
        {u"End of Prefix", 128, 70, u"New End of Prefix", 103, 95},
        {u"End of Infix", 128, 70, u"New End of Infix", 103, 95},
        {u"Beginning of Infix", 405, 97, u"New Beginning of Infix", 405, 120},
        {u"Beginning of Suffix", 405, 97, u"New Beginning of Suffix", 405, 120},
        {u"End of Circumfix", 118, 80, u"New End of Circumfix", 68, 130},
        {u"Beginning of Circumfix", 405, 110, u"New Beginning of Circumfix", 405, 130},
    };
    static const AffixChangeCaption whole[] = {
        {u"Prefix", 158, 40, u"New Prefix", 133, 65},
        {u"Infix", 158, 40, u"New Infix", 133, 65},
        {u"Infix", 405, 35, u"New Infix", 405, 60},
        {u"Suffix", 405, 35, u"New Suffix", 405, 60},
        {u"Circumfix", 150, 48, u"New Circumfix", 128, 70},
        {u"Circumfix", 405, 48, u"New Circumfix", 405, 70},
    };
    const int at = type >= 0 && type <= 4 ? type : 5;
    return entire ? whole[at] : part[at];
}

}  // namespace

void CSpelloutRuleDlg::LayoutMorphemeType()
{
    switch (MorphemeTypeIndex) {
    case 1: LayoutInfixAsPrefix(); break;
    case 2: LayoutInfixAsSuffix(); break;
    case 3:
    case 5: LayoutSuffixMorpheme(); break;
    default: LayoutPrefixMorpheme(); break;
    }
}

// The four share one procedure: the type's captions and help topic come
// from its table, the cells' placement from whether it is prefix-like.
void CSpelloutRuleDlg::LayoutPrefixMorpheme() { ApplyMorphemeType(); }
void CSpelloutRuleDlg::LayoutInfixAsPrefix() { ApplyMorphemeType(); }
void CSpelloutRuleDlg::LayoutInfixAsSuffix() { ApplyMorphemeType(); }
void CSpelloutRuleDlg::LayoutSuffixMorpheme() { ApplyMorphemeType(); }

void CSpelloutRuleDlg::ApplyMorphemeType()
{
    UpdateData(TRUE);
    m_change.MorphemeType = MorphemeTypeIndex;
    const bool prefixLike = MorphophonemicChange::IsPrefixLike(MorphemeTypeIndex);
    const MorphemeTypeCaptions captions = CaptionsOfMorphemeType(MorphemeTypeIndex);
    GetDlgItem(IDC_SR_CURRENT_AFFIX_LABEL)->SetWindowText(captions.affix);
    TagLabelText = captions.newAffix;
    GetDlgItem(IDC_SR_CURRENT_STEM_LABEL)->SetWindowText(captions.stem);
    GetDlgItem(IDC_SR_NEW_STEM_LABEL)->SetWindowText(captions.newStem);
    GetDlgItem(IDC_SR_AFFIX_DOESNT_CHANGE)->SetWindowText(captions.unchanged);
    GetDlgItem(IDC_SR_END_OF_AFFIX_CHANGES)->SetWindowText(captions.partChanges);
    GetDlgItem(IDC_SR_ENTIRE_AFFIX_CHANGES)->SetWindowText(captions.entireChanges);
    FillReduplicationCombos();
    UpdateData(FALSE);
    if (prefixLike)
        PlaceChangeCellsAffixLeft();
    else
        PlaceChangeCellsAffixRight();
    // A new type may turn the cells' reading direction.
    for (int id : {IDC_SR_AFFIX_IN_CELLS, IDC_SR_AFFIX_OUT_CELLS, IDC_SR_STEM_IN_CELLS, IDC_SR_STEM_OUT_CELLS})
        FillCells(id);
    ShowAffixListCaption();
    ShowAffixChangeCaptions();
    Invalidate();
    if (Document)
        Document->CurrentHelpTopic = captions.helpTopic;
}

void CSpelloutRuleDlg::PlaceChangeCellsAffixLeft() { PlaceChangeCells(TRUE); }
void CSpelloutRuleDlg::PlaceChangeCellsAffixRight() { PlaceChangeCells(FALSE); }

void CSpelloutRuleDlg::PlaceChangeCells(BOOL affixLeft)
{
    // The current forms above, the new ones below; the affix stands on the
    // side of the stem where it is attached, and the typed texts meet in the middle.
    const int h = Document ? Document->GetTargetEditControlHeight(DatabaseName) : 30;
    const int affix = affixLeft ? 200 : 299, stem = affixLeft ? 303 : 195;
    Place(IDC_SR_AFFIX_IN_TEXT, affix, 313 - h, 100, h);
    Place(IDC_SR_AFFIX_IN_CELLS, affix, 290, 101, 22);
    Place(IDC_SR_AFFIX_OUT_TEXT, affix, 315, 100, h);
    Place(IDC_SR_AFFIX_OUT_CELLS, affix, 317, 101, 22);
    Place(IDC_SR_AFFIX_REDUPLICATION_CHOICE, affixLeft ? 55 : 299, 317, 246, 25);
    Place(IDC_SR_STEM_IN_TEXT, stem, 313 - h, 100, h);
    Place(IDC_SR_STEM_IN_CELLS, stem, 290, 101, 22);
    Place(IDC_SR_STEM_OUT_TEXT, stem, 315, 100, h);
    Place(IDC_SR_STEM_OUT_CELLS, stem, 317, 101, 22);
    Place(IDC_SR_STEM_REDUPLICATION_CHOICE, affixLeft ? 303 : 50, 317, 246, 25);
    if (affixLeft) {
        Place(IDC_SR_CURRENT_AFFIX_LABEL, 158, 295, 40, 19);
        Place(IDC_SR_TAG_LABEL, 138, 322, 60, 19);
        Place(IDC_SR_CURRENT_STEM_LABEL, 405, 295, 95, 19);
        Place(IDC_SR_NEW_STEM_LABEL, 405, 322, 120, 19);
    } else {
        Place(IDC_SR_CURRENT_AFFIX_LABEL, 405, 295, 35, 19);
        Place(IDC_SR_TAG_LABEL, 405, 322, 55, 19);
        Place(IDC_SR_CURRENT_STEM_LABEL, 123, 295, 70, 19);
        Place(IDC_SR_NEW_STEM_LABEL, 103, 322, 90, 19);
    }
    PositionAffixAndStemGroups(affixLeft ? 1 : 2);
    const WORD affixAlign = affixLeft ? PFA_RIGHT : PFA_LEFT, stemAlign = affixLeft ? PFA_LEFT : PFA_RIGHT;
    for (CRichEdit3Ctrl* box : {&AffixInTextEdit, &AffixOutTextEdit, &StemInTextEdit, &StemOutTextEdit}) {
        if (!box->GetSafeHwnd())
            continue;
        PARAFORMAT2 paragraph;
        paragraph.dwMask = PFM_ALIGNMENT;
        paragraph.wAlignment = box == &AffixInTextEdit || box == &AffixOutTextEdit ? affixAlign : stemAlign;
        box->SetSel(0, -1);
        box->SetParaFormat(paragraph);
        box->SetSel(0, 0);
    }
}

void CSpelloutRuleDlg::PositionAffixAndStemGroups(int placement)
{
    const int a = placement == 1 ? 12 : 252, s = placement == 1 ? 322 : 12;
    GetDlgItem(IDC_SR_AFFIX_GROUP)->SetWindowText(placement == 1 ? u"Prefix" : u"Suffix");
    Place(IDC_SR_AFFIX_GROUP, a, 135, 305, 118);
    Place(IDC_SR_AFFIX_DOESNT_CHANGE, a + 18, 150, 190, 15);
    Place(IDC_SR_END_OF_AFFIX_CHANGES, a + 18, 170, 190, 15);
    Place(IDC_SR_ENTIRE_AFFIX_CHANGES, a + 18, 190, 190, 15);
    Place(IDC_SR_AFFIX_PHONETIC, a + 18, 213, 174, 15);
    // A little wider than 185: the caption is cut there in this face.
    Place(IDC_SR_AFFIX_ALPHABETIC, a + 18, 233, 200, 15);
    Place(IDC_SR_AFFIX_LINE, a + 8, 208, 283, 2);
    Place(IDC_SR_PHONETIC_FEATURES, a + 193, 212, 105, 21);
    Place(IDC_SR_AFFIX_REDUPLICATION, a + 208, 163, 92, 15);
    Place(IDC_SR_EPENTHESIS, a + 208, 181, 85, 15);
    Place(IDC_SR_STEM_GROUP, s, 135, 235, 118);
    Place(IDC_SR_STEM_DOESNT_CHANGE, s + 18, 155, 130, 15);
    Place(IDC_SR_STEM_CHANGES, s + 18, 178, 110, 15);
    Place(IDC_SR_STEM_PHONETIC, s + 18, 210, 200, 15);
    Place(IDC_SR_STEM_ALPHABETIC, s + 18, 231, 200, 15);
    // Further left and wider than 138/85: the caption is cut there in this face.
    Place(IDC_SR_STEM_REDUPLICATION, s + 130, 178, 100, 15);
    Place(IDC_SR_STEM_LINE, s + 8, 201, 220, 2);
    // The frame around the change cells below both groups.
    Place(IDC_SR_CHANGE_GROUP, 45, 262, 510, 90);
    // The affixes the rule follows, above both groups.
    Place(IDC_SR_EXCLUDED_SUFFIXES, 12, 104, 140, 22);
    Place(IDC_SR_AFFIX_LIST, 157, 100, 400, 32);
}

void CSpelloutRuleDlg::ShowAffixChangeCaptions()
{
    if (RuleKind != Morphophonemic || MorphemeTypeIndex < 0)
        return;
    const bool prefixLike = MorphophonemicChange::IsPrefixLike(MorphemeTypeIndex);
    CWnd* affix = GetDlgItem(IDC_SR_CURRENT_AFFIX_LABEL);
    if (AffixChange <= 0) {
        // Nothing of the affix changes: it has no new form to head.
        affix->SetWindowText(prefixLike ? u"Prefix" : u"Suffix");
        Place(IDC_SR_CURRENT_AFFIX_LABEL, prefixLike ? 158 : 405, 295, prefixLike ? 40 : 35, 19);
        TagLabelText.Empty();
    } else {
        const AffixChangeCaption c = AffixChangeCaptionOf(MorphemeTypeIndex, AffixChange == 2);
        affix->SetWindowText(c.affix);
        Place(IDC_SR_CURRENT_AFFIX_LABEL, c.affixLeft, 295, c.affixWidth, 19);
        Place(IDC_SR_TAG_LABEL, c.newLeft, 322, c.newWidth, 19);
        TagLabelText = c.newAffix;
        if (Epenthesis) {
            TagLabelText = prefixLike ? u"Characters to insert" : u"Characters to insert      ";
            // Wider than the new affix's caption, so that it stands on one line.
            Place(IDC_SR_TAG_LABEL, prefixLike ? 58 : 405, 322, 140, 19);
        }
    }
    Show(IDC_SR_TAG_LABEL, AffixChange > 0 && !AffixReduplication);
    GetDlgItem(IDC_SR_TAG_LABEL)->SetWindowText(TagLabelText);
}

CString CSpelloutRuleDlg::GetFormColumnText(int category) const
{
    const int at = category - 1;
    CString text;
    if (Document && at >= 0 && at < Document->ShowCitationForms.GetLength() && Document->ShowCitationForms[at] == u'1')
        text += u"Citation Form\t";
    text += u"Stem\t";
    if (Document) {
        const int n = Document->GetLexicalFormCount(category, CString());
        for (int k = 1; k <= n; ++k)
            if (const CString name = Document->GetLexicalFormName(category, k, CString()); !name.IsEmpty())
                text += name + u"\t";
    }
    return text;
}

CString CSpelloutRuleDlg::GetOutputColumnText() const
{
    CString text = u" \t";
    const int at = SyntacticCategory - 1;
    if (Document && at >= 0 && at < Document->ShowCitationForms.GetLength() && Document->ShowCitationForms[at] == u'1')
        text += u"Citation Form\t";
    text += u"Stem\t";
    if (Document) {
        const int n = Document->GetLexicalFormCount(SyntacticCategory, DatabaseName);
        for (int k = 1; k <= n; ++k)
            text += Document->GetLexicalFormName(SyntacticCategory, k, DatabaseName) + u"\t";
    }
    return text + CurrentEntryForm + u"\tDelete Word\tNew Translation";
}

CString CSpelloutRuleDlg::GetFeatureValueColumnText()
{
    if (!Document || OutputFeatureIndex < 0)
        return u" \t";
    const CString feature = Document->GetFeatureName(SyntacticCategory, OutputFeatureIndex + 1, FALSE, CString());
    return u" \t" + Document->FormatTabbedFromSlashList(SyntacticCategory, feature, FALSE);
}

void CSpelloutRuleDlg::SetOutputFeatureValueList()
{
    if (PhraseBuilderGrid.GetSafeHwnd() && PhraseBuilderGrid.GetColumns().GetCount() > 0)
        PhraseBuilderGrid.GetColumns().GetItem(0).SetChoiceList(GetFeatureValueColumnText());
}

void CSpelloutRuleDlg::OnSelectLexicalForm()
{
    if (PhraseBuilderGrid.GetSafeHwnd() && PhraseBuilderGrid.GetColumns().GetCount() > 0) {
        PhraseBuilderGrid.GetColumns().GetItem(0).SetChoiceList(GetOutputColumnText());
        // A switch the person makes empties the output; opening the rule keeps it.
        if (!FontRunsPending)
            PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(CString()));
        PhraseBuilderGrid.GetColumns().GetItem(0).SetHeading(u"1. Select a Lexical Form");
    }
    Enable(IDC_SR_OUTPUT_FEATURE, FALSE);
    Enable(IDC_SR_FEATURE_SET, FALSE);
    UpdateData(TRUE);
    RuleOutputChoice = 0;
}

void CSpelloutRuleDlg::OnSetFeatureValue()
{
    UpdateData(TRUE);
    SetOutputFeatureValueList();
    if (PhraseBuilderGrid.GetSafeHwnd() && PhraseBuilderGrid.GetColumns().GetCount() > 0) {
        PhraseBuilderGrid.GetColumns().GetItem(0).SetHeading(u"1. Set a Feature Value");
        if (!FontRunsPending)
            PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(CString()));
    }
    Enable(IDC_SR_OUTPUT_FEATURE, TRUE);
    Enable(IDC_SR_FEATURE_SET, TRUE);
    RuleOutputChoice = 1;
}

void CSpelloutRuleDlg::OnSelchangeFeature()
{
    UpdateData(TRUE);
    if (RuleOutputChoice != 1 || !PhraseBuilderGrid.GetSafeHwnd() || PhraseBuilderGrid.GetColumns().GetCount() == 0)
        return;
    SetOutputFeatureValueList();
    // A value of the feature chosen before means nothing for the new one.
    PhraseBuilderGrid.GetCells().GetItem(0, 0).SetValue(COleVariant(CString()));
}

void CSpelloutRuleDlg::OnReduplication()
{
    UpdateData(TRUE);
    if (RuleKind == Table && TableGrid.GetSafeHwnd()) {
        // A reduplicating table's cells hold codes, another's texts: neither
        // means anything as the other, so the switch empties every cell.
        SpelloutLayer& shown = m_shown[0];
        std::fill(shown.Cells.begin(), shown.Cells.end(), CString());
        ShowLayerGrid(Table);
    }
    ShowReduplicationControls();
}

void CSpelloutRuleDlg::ShowReduplicationControls()
{
    const BOOL table = RuleKind == Table;
    const BOOL on = Reduplication && (RuleKind == Simple || table);
    if (on && !table) {
        const int chosen = ReduplicationIndex;
        ShowReduplicationChoice();
        ReduplicationIndex = chosen;
    } else {
        Show(IDC_SR_REDUPLICATION_CHOICE, FALSE);
    }
    if (on)
        FillStemCells();
    else
        ResetStemCells();
    Show(IDC_SR_STEM_IN_CELLS, on);
    // A table's stem environment stands above its grid, as it opens.
    if (table)
        Place(IDC_SR_STEM_IN_CELLS, 150, 157, 101, 16);
    else
        Place(IDC_SR_STEM_IN_CELLS, 235, 155, 101, 16);
    // A table's affixes are its cells: it has no word box.
    AffixTextEdit.ShowWindow(on || table ? SW_HIDE : SW_SHOW);
    if (Document)
        Document->CurrentHelpTopic = table ? (on ? 23 : 22) : (on ? 20 : 19);
    UpdateData(FALSE);
}

// ---- closing without a save ------------------------------------------------------

void CSpelloutRuleDlg::Close(WPARAM result)
{
    if (OwnerView) {
        OwnerView->PostMessage(WM_SPELLOUT_RULE_CLOSED, result, 0);
        return;
    }
    if (result == 1) {
        UpdateData(TRUE);
        EndDialog(IDOK);
    } else {
        EndDialog(IDCANCEL);
    }
}

void CSpelloutRuleDlg::OnCancel()
{
    if (m_editingCellComment) {
        // Cancel (or Escape) first ends the cell's comment: what was typed
        // into a comment still shown is dropped, and the editor stays open.
        m_editingCellComment = FALSE;
        if (m_cellCommentShown)
            ShowSavedRuleComment();
        return;
    }
    if (StructuresDialogStopsClosing())
        return;
    Close(2);
}

BOOL CSpelloutRuleDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter neither saves nor breaks the line, Escape does not close the
    // editor. Over a Table cell's comment Escape gives the box the rule's
    // comment back: what was typed there is dropped, the cell keeps what it
    // had, and the focus leaving the box then stores nothing.
    if (EnterOrEscapeInBoxes(pMsg)) {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE && m_editingCellComment && m_cellCommentShown) {
            ShowSavedRuleComment();
            if (CWnd* ok = GetDlgItem(IDOK))
                ok->SetFocus();
        }
        return TRUE;
    }
    return RuleEditorFrame::PreTranslateMessage(pMsg);
}

BOOL CSpelloutRuleDlg::StructuresDialogStopsClosing()
{
    // What the structures dialog holds is taken over only when it closes.
    if (!StructuresDialogOpen)
        return FALSE;
    AfxMessageBox(u"Before you close this rule, you must close the structures dialog.  That dialog might be behind "
                  u"this rule's dialog.",
                  MB_OK);
    return TRUE;
}

void CSpelloutRuleDlg::OnStructures()
{
    if (!StructuresDialogOpen && Document)
        SavedHelpTopic = Document->CurrentHelpTopic;
    // A second click brings the open dialog forward; it keeps what it holds.
    const BOOL wasOpen = m_structuresDlg && m_structuresDlg->HasWindow();
    if (wasOpen) {
        m_structuresDlg->Window()->BringWindowToTop();
        return;
    }
    if (!CWindowOpeners::Show(OpenerWindow::SpelloutStructure, m_structuresDlg, this, [&](OpenerInputs& in) {
            in.doc = Document;
            in.category = SyntacticCategory;
            in.mode = 1;
            in.inputStructure = InputStructuresText;
            in.text = OutputStructuresText;
        }))
        return;
    StructuresDialogOpen = m_structuresDlg && m_structuresDlg->HasWindow();
}

LRESULT CSpelloutRuleDlg::OnStructuresDlgClosed(WPARAM wParam, LPARAM)
{
    if (Document)
        Document->CurrentHelpTopic = SavedHelpTopic;
    if (m_structuresDlg)
        m_structuresDlg->DestroyWindow();  // collects the lists into Out
    StructuresDialogOpen = FALSE;
    if (wParam == 2 || !m_structuresDlg)
        return 0;
    InputStructuresText = m_structuresDlg->Out.resultText;
    OutputStructuresText = m_structuresDlg->Out.outputStructures;
    UpdateStructuresButtonBitmap();
    return 0;
}

void CSpelloutRuleDlg::OnStatusClicked()
{
    // A Status the person set off is not questioned at OK.
    UpdateData(TRUE);
    StatusTouched = 1;
}
