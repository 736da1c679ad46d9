/*
 * Builds and runs the form on which a project's grammar is developed: it wires the controls'
 * messages to handlers, owns the tool windows that open beside it and lays the controls out. The
 * constructor makes the window objects, OnInitialUpdate finds the document, and InitializeView
 * then reads the reference, the stored setup, the fonts and both trees before the verse is loaded.
 * ToolWindow is the one way from a window's kind to the member that owns it. OpenToolWindow notes
 * the rule and tree item a window was opened for, and RestoreEditorOrigin brings them back later.
 * Layout depends on order: the setup is read before the controls are arranged, and the fonts exist
 * before the grid's rows are measured.
 */
#include "views/Development/SystemDevelopmentView.h"
#include "document/DevelopmentSettings.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "views/Development/DevelopmentIds.h"

// The framework creates the view through its runtime class, so the constructor must go on working
// without arguments. The document is not known there; OnInitialUpdate fetches it.
IMPLEMENT_DYNCREATE(CSystemDevelopmentView, CFormView)

using V = CSystemDevelopmentView;

// Messages and handlers do not all share a name, so search for both when following one.
// WM_DV_FIND_REPLACE_RULE_CLOSED goes to OnIdiomRuleDlgClosed, WM_DV_AFFIX_HOPPING_RULE_CLOSED to
// OnLexicalFormSelectionRuleDlgClosed and WM_DV_LIST_PICKER_CLOSED to
// OnSemanticDomainNamesDlgClosed.
BEGIN_MESSAGE_MAP(CSystemDevelopmentView, CFormView)
    ON_MESSAGE(WM_HELPHITTEST, &V::OnHelpHitTest)
    ON_MESSAGE(WM_DV_RESTRUCTURING_RULE_CLOSED, &V::OnRestructuringRuleDlgClosed)
    ON_MESSAGE(WM_DV_AGREEMENT_RULE_CLOSED, &V::OnAgreementRuleDlgClosed)
    ON_MESSAGE(WM_DV_SPELLOUT_RULE_CLOSED, &V::OnSpelloutRuleDlgClosed)
    ON_MESSAGE(WM_DV_CLITIC_RULE_CLOSED, &V::OnCliticRuleDlgClosed)
    ON_MESSAGE(WM_DV_MOVEMENT_RULE_CLOSED, &V::OnConstituentMovementRuleDlgClosed)
    ON_MESSAGE(WM_DV_PHRASE_STRUCTURE_RULE_CLOSED, &V::OnPhraseStructureRuleDlgClosed)
    ON_MESSAGE(WM_DV_FIND_REPLACE_RULE_CLOSED, &V::OnIdiomRuleDlgClosed)
    ON_MESSAGE(WM_DV_LEXICAL_RULES_CLOSED, &V::OnLexicalRulesDlgClosed)
    ON_MESSAGE(WM_DV_MORPHOPHONEMIC_RULE_CLOSED, &V::OnWordMorphophonemicRuleDlgClosed)
    ON_MESSAGE(WM_DV_FEATURE_SET_CLOSED, &V::OnEditDeepFeatureValuesDlgClosed)
    ON_MESSAGE(WM_DV_STRUCTURE_SEARCH_CLOSED, &V::OnSearchForStructuresDlgClosed)
    ON_MESSAGE(WM_DV_GRAMMAR_WIZARD_CLOSED, &V::OnGrammarWizardDlgClosed)
    ON_MESSAGE(WM_DV_ANALYSIS_NOTES_CLOSED, &V::OnAnalysisNotesDlgClosed)
    ON_MESSAGE(WM_DV_RELATIVE_CLAUSE_CLOSED, &V::OnRelativeClauseDlgClosed)
    ON_MESSAGE(WM_DV_ALTERNATE_ANALYSES_CLOSED, &V::OnAlternateAnalysesDlgClosed)
    ON_MESSAGE(WM_DV_HIDE_FEATURES_CLOSED, &V::OnGrammarBuilderHideFeaturesDlgClosed)
    ON_MESSAGE(WM_DV_SPEECH_STYLES_CLOSED, &V::OnGrammarBuilderSpeechStylesDlgClosed)
    ON_MESSAGE(WM_DV_TENSE_ASPECT_MOOD_CLOSED, &V::OnGrammarBuilderTenseAspectMoodDlgClosed)
    ON_MESSAGE(WM_DV_AFFIX_HOPPING_RULE_CLOSED, &V::OnLexicalFormSelectionRuleDlgClosed)
    ON_MESSAGE(WM_DV_THING_THING_CLOSED, &V::OnThingThingRelationshipsDlgClosed)
    ON_MESSAGE(WM_DV_SETUP_CLOSED, &V::OnTranslationSetupClosed)
    ON_MESSAGE(WM_DV_LIST_PICKER_CLOSED, &V::OnSemanticDomainNamesDlgClosed)
    ON_MESSAGE(WM_DV_GRAMMAR_SEARCH_CLOSED, &V::OnSearchGrammarDlgClosed)
    ON_MESSAGE(WM_DV_SETUP_APPLIED, &V::OnTranslationSetupApplied)
    ON_MESSAGE(WM_DV_WORD_LIST_CLOSED, &V::OnWordListDlgClosed)
    ON_MESSAGE(WM_DV_MAPPINGS_CLOSED, &V::OnMappingsDlgClosed)
    ON_MESSAGE(WM_DV_EXPORT_GRAMMAR_OPTIONS, &V::OnExportGrammar)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_CONTEXTMENU()
    ON_BN_CLICKED(IDC_DV_NEXT, &V::OnNextVerse)
    ON_BN_CLICKED(IDC_DV_PREVIOUS, &V::OnPreviousVerse)
    ON_BN_CLICKED(IDC_DV_REFERENCE, &V::OnReference)
    ON_BN_CLICKED(IDC_DV_HISTORY_BACK, &V::OnHistoryBack)
    ON_BN_CLICKED(IDC_DV_HISTORY_FORWARD, &V::OnHistoryForward)
    ON_BN_CLICKED(IDC_DV_ANALYZER_MODE, &V::OnAnalyzer)
    ON_BN_CLICKED(IDC_DV_ANALYSIS_NOTES, &V::OnAnalysisNotes)
    ON_BN_CLICKED(IDC_DV_GENERATE, &V::OnGenerate)
    ON_BN_CLICKED(IDC_DV_INITIALIZE, &V::OnInitialize)
    ON_BN_CLICKED(IDC_DV_SHOW_MORPHEMES, &V::OnShowMorphemes)
    ON_BN_CLICKED(IDC_DV_SHOW_TREE, &V::OnShowTree)
    ON_BN_CLICKED(IDC_DV_SINGLE_SENTENCE, &V::OnSingleSentence)
    ON_BN_CLICKED(IDC_DV_EMBED_GLOSSES, &V::OnEmbedGlosses)
    ON_BN_CLICKED(IDC_DV_SHOW_GRAMMAR_LIBRARY, &V::OnShowGrammarLibrary)
    ON_BN_CLICKED(IDC_DV_SETUP, &V::OnSetup)
    ON_BN_CLICKED(IDC_DV_SELECT_LANGUAGE, &V::OnSelectLanguage)
    ON_BN_CLICKED(IDC_DV_HIDDEN_BUTTON, &V::OnHiddenButton)
    ON_BN_CLICKED(IDC_DV_EDITED_RULES_LIST, &V::OnEditedRulesList)
    ON_BN_CLICKED(IDC_DV_SEARCH_REPRESENTATIONS, &V::OnSearchSemanticRepresentations)
    ON_BN_CLICKED(IDC_DV_SEARCH_GRAMMAR, &V::OnSearchGrammar)
    ON_BN_CLICKED(IDC_DV_GRAMMAR_WIZARD, &V::OnGrammarWizard)
    ON_BN_CLICKED(IDC_DV_REFRESH_GRAMMAR_TREE, &V::OnRefreshGrammarTree)
    ON_BN_CLICKED(IDC_DV_FEATURE_SET, &V::OnFeatureSet)
    ON_BN_CLICKED(IDC_DV_EXPORT_GRAMMAR, &V::OnExportGrammarButton)
    ON_BN_CLICKED(IDC_DV_ALTERNATIVE_ANALYSES, &V::OnAlternativeAnalyses)
    ON_BN_CLICKED(IDC_DV_IMPLICIT_INFO, &V::OnImplicitInfo)
    ON_BN_CLICKED(IDC_DV_COMPLEX_CONCEPTS, &V::OnComplexConcepts)
    ON_BN_CLICKED(IDC_DV_OTHER_GRAMMARS, &V::OnOtherGrammars)
    ON_BN_CLICKED(IDC_DV_GRAMMAR_ISSUES, &V::OnGrammarIssues)
    ON_BN_CLICKED(IDC_DV_SAVE_VERSE, &V::OnSaveVerse)
    ON_COMMAND(ID_DV_RETRIEVE_DOCUMENT_TEXT, &V::OnRetrieveDocumentText)
    ON_COMMAND(ID_DV_COMPARE_IGNORING_TARGET, &V::OnCompareIgnoringTargetSelection)
    ON_COMMAND(ID_DV_COMPARE_IGNORING_SAVED, &V::OnCompareIgnoringSavedSelection)
    ON_COMMAND(ID_DV_SELECT_ENGLISH_AUDIENCE, &V::OnSelectEnglishAudience)
    ON_NOTIFY(EN_SELCHANGE, IDC_DV_TARGET_TEXT, &V::OnSelchangeTargetText)
    ON_COMMAND(ID_DV_MAP_CONCEPT, &V::OnMapConceptToTargetWords)
    ON_COMMAND(ID_DV_GRAMMAR_SPY_ON_WORD, &V::OnGrammarSpyOnWord)
    ON_COMMAND(ID_DV_EDIT_TARGET_WORD, &V::OnEditTargetWord)
    ON_COMMAND(ID_DV_SHOW_CONCEPT_OCCURRENCES, &V::OnShowConceptOccurrences)
    ON_COMMAND(ID_DV_SHOW_CONCEPT_TRANSFER_RULES, &V::OnShowConceptTransferRules)
    ON_COMMAND(ID_DV_SHOW_DESCRIPTIVE_RULES, &V::OnShowDescriptiveRules)
    ON_COMMAND(ID_DV_SHOW_RULES_APPLIED, &V::OnShowRulesApplied)
    ON_COMMAND(ID_DV_EDIT_VERB_THETA_GRID_RULE, &V::OnEditVerbThetaGridRule)
    ON_COMMAND(ID_DV_EDIT_ADJECTIVE_THETA_GRID_RULE, &V::OnEditAdjectiveThetaGridRule)
    ON_COMMAND(ID_DV_BUILD_INPUT_STRUCTURE, &V::OnBuildInputStructure)
    ON_COMMAND(ID_DV_COPY_TO_MY_EXAMPLES, &V::OnCopySentencesToMyExamples)
    ON_STN_CLICKED(IDC_DV_ACCESS_CODE, &V::OnAccessCodeClicked)
    ON_NOTIFY(TVN_SELCHANGED, IDC_DV_GRAMMAR_TREE, &V::OnSelchangedGrammarTree)
    ON_NOTIFY(TVN_SELCHANGING, IDC_DV_GRAMMAR_TREE, &V::OnSelchangingGrammarTree)
    ON_NOTIFY(NM_CLICK, IDC_DV_GRAMMAR_TREE, &V::OnClickGrammarTree)
    ON_NOTIFY(NM_DBLCLK, IDC_DV_GRAMMAR_TREE, &V::OnDblclkGrammarTree)
    ON_NOTIFY(NM_RCLICK, IDC_DV_GRAMMAR_TREE, &V::OnRclickGrammarTree)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_DV_GRAMMAR_TREE, &V::OnItemexpandedGrammarTree)
    ON_NOTIFY(TVN_ITEMEXPANDING, IDC_DV_GRAMMAR_TREE, &V::OnItemexpandingGrammarTree)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_DV_GRAMMAR_TREE, &V::OnCustomdrawGrammarTree)
    ON_NOTIFY(TVN_KEYDOWN, IDC_DV_GRAMMAR_TREE, &V::OnKeydownGrammarTree)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_DV_GRAMMAR_TREE, &V::OnBegindragGrammarTree)
    ON_NOTIFY(TVN_SELCHANGING, IDC_DV_LIBRARY_TREE, &V::OnSelchangingLibraryTree)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_DV_LIBRARY_TREE, &V::OnBegindragLibraryTree)
    ON_NOTIFY(NM_DBLCLK, IDC_DV_LIBRARY_TREE, &V::OnDblclkLibraryTree)
    ON_NOTIFY(TVN_SELCHANGED, IDC_DV_LIBRARY_TREE, &V::OnSelchangedLibraryTree)
    ON_NOTIFY(TVN_KEYDOWN, IDC_DV_LIBRARY_TREE, &V::OnKeydownLibraryTree)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CSystemDevelopmentView, CFormView)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, 54, OnOwnerDrawStructureGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, -606, OnMouseMoveStructureGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, 3, OnGridEvent3StructureGrid, VTS_NONE)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, 4, OnGridEvent4StructureGrid, VTS_NONE)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, 50, OnClickStructureGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, 51, OnDblClickStructureGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_STRUCTURE_GRID, 53, OnMouseDownStructureGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CSystemDevelopmentView, IDC_DV_GENERATED_TEXT_GRID, 54, OnOwnerDrawGeneratedTextGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

CSystemDevelopmentView::CSystemDevelopmentView() : CFormView(IDD_DEVELOPMENT_FORM)
{
    // Both pointers aim at members of this view, so they own nothing and stay valid as long as it
    // does. RememberEditorOrigin walks the two trees through them.
    m_grammarTreePtr = &m_grammarTree;
    m_libraryTreePtr = &m_libraryTree;
    // Entries start at -1 because 0 could be a real position in a text.
    m_clauseStarts.fill(-1);
    m_ignoredTargetStarts.fill(-1);
    m_ignoredTargetEnds.fill(-1);
    m_ignoredSavedStarts.fill(-1);
    m_ignoredSavedEnds.fill(-1);
    // The owned windows, in the order of the view's table; a kind without an
    // editor stays null.
    for (int t = 0; t < static_cast<int>(OpenerWindow::Count); ++t) {
        // The relative clause sheet and the setup sheet are left out here because OnInitialUpdate
        // makes them; until it has run, their pointers are null.
        const auto tool = static_cast<OpenerWindow>(t);
        if (tool != OpenerWindow::RelativeClause && tool != OpenerWindow::SetupSheet)
            ToolWindow(tool) = CWindowOpeners::Make(tool);
    }
    m_progressDlg = std::make_unique<CProgressDlg>();
    // The rows get their full size once, so indexes from 0 to kMaxRows - 1 exist before any verse
    // has been loaded.
    m_starTree.SetSize(kMaxRows);
    m_targetVerse.SetSize(kMaxRows);
}

// The windows are destroyed here, while the view still exists as their opener. The objects
// themselves are released afterwards by the unique_ptr members.
CSystemDevelopmentView::~CSystemDevelopmentView()
{
    for (int t = 0; t < static_cast<int>(OpenerWindow::Count); ++t) {
        // A kind may have no object at all, so the pointer is tested before the call.
        if (auto& w = ToolWindow(static_cast<OpenerWindow>(t)))
            w->DestroyWindow();
    }
    // The progress dialog's object exists from the constructor on, but its window may never have
    // been created, hence the test of the handle.
    if (m_progressDlg && m_progressDlg->GetSafeHwnd())
        m_progressDlg->DestroyWindow();
    // A plain owning pointer, unlike the windows; deleting it when null does nothing.
    delete m_dragImage;
}

// Returns the owning pointer itself by reference, so callers can fill, replace or test it. A new
// OpenerWindow kind needs its own case here: without one it would share the setup sheet's pointer,
// and making one window would release the other.
std::unique_ptr<COpenedWindow>& CSystemDevelopmentView::ToolWindow(OpenerWindow tool)
{
    switch (tool) {
    case OpenerWindow::RestructuringRule: return m_restructuringRuleDlg;
    case OpenerWindow::AgreementRule: return m_agreementRuleDlg;
    case OpenerWindow::SpelloutRule: return m_spelloutRuleDlg;
    case OpenerWindow::CliticRule: return m_cliticRuleDlg;
    case OpenerWindow::MovementRule: return m_movementRuleDlg;
    case OpenerWindow::PhraseStructureRule: return m_phraseStructureRuleDlg;
    case OpenerWindow::MorphophonemicRule: return m_morphophonemicRuleDlg;
    case OpenerWindow::FindReplaceRule: return m_findReplaceRuleDlg;
    case OpenerWindow::LexicalFormSelectionRule: return m_lexicalFormSelectionRuleDlg;
    case OpenerWindow::SearchForStructures: return m_searchForStructuresDlg;
    case OpenerWindow::GrammarWizard: return m_grammarWizardDlg;
    case OpenerWindow::AnalysisNotes: return m_analysisNotesDlg;
    case OpenerWindow::AlternateAnalyses: return m_alternateAnalysesDlg;
    case OpenerWindow::HideFeatures: return m_hideFeaturesDlg;
    case OpenerWindow::SpeechStyles: return m_speechStylesDlg;
    case OpenerWindow::TenseAspectMood: return m_tenseAspectMoodDlg;
    case OpenerWindow::ThingThingRelationships: return m_thingThingRelationshipsDlg;
    case OpenerWindow::Mappings: return m_mappingsDlg;
    case OpenerWindow::EditDeepFeatureValues: return m_editDeepFeatureValuesDlg;
    case OpenerWindow::SemanticDomainNames: return m_semanticDomainNamesDlg;
    case OpenerWindow::SearchGrammar: return m_searchGrammarDlg;
    case OpenerWindow::LexicalRules: return m_lexicalRulesDlg;
    case OpenerWindow::WordList: return m_wordListDlg;
    case OpenerWindow::ExportGrammarOptions: return m_exportGrammarOptionsDlg;
    case OpenerWindow::RelativeClause: return m_relativeClauseDlg;
    default: break;  // the setup sheet; the view keeps no other window
    }
    return m_setupSheet;
}

// Opens a tool window or brings it to the front. When Show fails, neither the remembered origin
// nor the last window's code changes. A code other than 0 is kept for OnActivateView, which looks
// it up in its table to give that window the keyboard; 0 leaves the earlier code standing.
BOOL CSystemDevelopmentView::OpenToolWindow(OpenerWindow tool, int code)
{
    // A window that is open already keeps the rule it was opened for: it is
    // brought up, not reloaded, so its save is still that rule's.
    const bool wasOpen = ToolWindow(tool) && ToolWindow(tool)->HasWindow();
    if (!CWindowOpeners::Show(tool, ToolWindow(tool), this))
        return FALSE;
    // The state was taken before Show, since afterwards the window is open in either case. Only a
    // fresh opening records the origin: selecting another rule and pressing the button again must
    // not tie the open editor to that other rule.
    if (!wasOpen)
        RememberEditorOrigin(tool);
    if (code)
        m_lastToolWindow = code;
    return TRUE;
}

namespace {

// The item in the tree while it is there; else the first item holding its
// data (the tree was rebuilt); null when neither is.
HTREEITEM FindOriginItem(CTreeCtrl& tree, HTREEITEM wanted, DWORD_PTR data, BOOL exactOnly)
{
    // A tree without a window has no items to ask for.
    if (!tree.GetSafeHwnd())
        return nullptr;
    // The wanted handle may be out of date after a rebuild, so it is only compared with the
    // handles met on the walk and never passed to the tree.
    HTREEITEM byData = nullptr;
    // An empty tree gives a null root. The list then holds one null entry, the inner loop ends at
    // once and the result is null.
    std::vector<HTREEITEM> pending{tree.GetRootItem()};
    // Each pending entry is the first of a row of siblings; the tree's size
    // bounds the walk.
    while (!pending.empty()) {
        // The entry taken is the last one pushed, and a whole row is looked at before any
        // children. With siblings A and B that both have children, the order is A, B, B's
        // children, A's children. "First" for a match by data means first in this order, not the
        // topmost on the screen.
        HTREEITEM item = pending.back();
        pending.pop_back();
        for (; item; item = tree.GetNextSiblingItem(item)) {
            const DWORD_PTR d = tree.GetItemData(item);
            // Handle and data must both agree, because a rebuilt tree can give an old handle's
            // value to a different item.
            if (item == wanted && d == data)
                return item;
            // A match by data is only noted and the walk goes on, since the exact item may still
            // follow.
            if (!byData && d == data)
                byData = item;
            if (HTREEITEM child = tree.GetChildItem(item))
                pending.push_back(child);
        }
    }
    // With exactOnly the caller asks whether this very item is in this tree, so a lookalike with
    // the same data must not count.
    return exactOnly ? nullptr : byData;
}

}  // namespace

// Fills the tool's own record, indexed by its kind, so several editors can be open with a
// different origin each. The record is cleared first, so nothing of an earlier opening survives.
// The rule is stored even when no tree item is current; tree and item then stay null.
void CSystemDevelopmentView::RememberEditorOrigin(OpenerWindow tool)
{
    EditorOrigin& origin = m_editorOrigins[static_cast<int>(tool)];
    origin = EditorOrigin{};
    origin.rule = m_breakpoint;
    origin.set = TRUE;
    if (!m_currentTreeItem)
        return;
    // The current item's handle does not say which of the two trees it belongs to. Each is
    // searched for exactly that item, and the first tree that holds it is recorded with the item's
    // data, which later finds the item again after a rebuild.
    for (CTreeCtrl* tree : {m_grammarTreePtr, m_libraryTreePtr}) {
        if (!tree)
            continue;
        const DWORD_PTR data = tree->GetSafeHwnd() ? tree->GetItemData(m_currentTreeItem) : 0;
        if (FindOriginItem(*tree, m_currentTreeItem, data, TRUE)) {
            origin.tree = tree;
            origin.item = m_currentTreeItem;
            origin.data = data;
            return;
        }
    }
}

// Puts back the rule and the tree item from the time the editor was opened, whatever has been
// selected since. A tool with no record changes nothing. The record is only read, so calling this
// again gives the same rule.
void CSystemDevelopmentView::RestoreEditorOrigin(OpenerWindow tool)
{
    const EditorOrigin& origin = m_editorOrigins[static_cast<int>(tool)];
    if (!origin.set)
        return;
    m_breakpoint = origin.rule;
    // Here a match by data is accepted, because the tree may have been rebuilt while the editor
    // was open. If the item is gone, or none was recorded, the current item becomes null, so code
    // that uses it must test for that.
    m_currentTreeItem = origin.tree ? FindOriginItem(*origin.tree, origin.item, origin.data, FALSE) : nullptr;
}

// Disables the buttons whose window kind is not registered. It never enables one, so it has to run
// after anything that enables the buttons; InitializeView calls it last for that reason.
void CSystemDevelopmentView::GreyMissingTools()
{
    // The buttons that open one of the view's own windows; the rest open
    // modal dialogs of their own and stay as they are.
    static constexpr std::pair<UINT, OpenerWindow> buttons[] = {
        {IDC_DV_SEARCH_REPRESENTATIONS, OpenerWindow::SearchForStructures},
        {IDC_DV_SEARCH_GRAMMAR, OpenerWindow::SearchGrammar},
        {IDC_DV_GRAMMAR_WIZARD, OpenerWindow::GrammarWizard},
        {IDC_DV_FEATURE_SET, OpenerWindow::EditDeepFeatureValues},
        {IDC_DV_EXPORT_GRAMMAR, OpenerWindow::ExportGrammarOptions},
        {IDC_DV_ALTERNATIVE_ANALYSES, OpenerWindow::AlternateAnalyses},
        {IDC_DV_COMPLEX_CONCEPTS, OpenerWindow::SemanticDomainNames},
        {IDC_DV_OTHER_GRAMMARS, OpenerWindow::LexicalRules},
        {IDC_DV_ANALYSIS_NOTES, OpenerWindow::AnalysisNotes},
        {IDC_DV_SETUP, OpenerWindow::SetupSheet},
    };
    for (const auto& [id, tool] : buttons) {
        if (CWnd* button = GetDlgItem(id); button && !CWindowOpeners::IsRegistered(tool))
            button->EnableWindow(FALSE);
    }
}

// Runs in both directions. The DDX_Control lines attach the members to their controls on the first
// pass, which must happen before any code uses those members. The text and check lines copy values
// to the form with UpdateData(FALSE) and back with UpdateData(TRUE).
void CSystemDevelopmentView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DV_ALTERNATIVE_ANALYSES, m_alternativeAnalysesButton);
    DDX_Control(pDX, IDC_DV_ANALYSIS_NOTES, m_analysisNotesButton);
    DDX_Control(pDX, IDC_DV_LIBRARY_TREE, m_libraryTree);
    DDX_Control(pDX, IDC_DV_SAVED_TEXT, m_savedTextEdit);
    DDX_Control(pDX, IDC_DV_TARGET_TEXT, m_targetTextEdit);
    DDX_Control(pDX, IDC_DV_GENERATE, m_generateButton);
    DDX_Control(pDX, IDC_DV_INITIALIZE, m_initializeButton);
    DDX_Control(pDX, IDC_DV_GRAMMAR_TREE, m_grammarTree);
    DDX_Control(pDX, IDC_DV_NEXT, m_nextButton);
    DDX_Control(pDX, IDC_DV_STRUCTURE_GRID, m_structureGrid);
    DDX_Text(pDX, IDC_DV_BREAKPOINT_TEXT, m_breakpointText);
    // Stands directly after its field's DDX_Text because the framework ties a failed check to the
    // control exchanged last.
    DDV_MaxChars(pDX, m_breakpointText, 500);
    DDX_Check(pDX, IDC_DV_SHOW_MORPHEMES, m_showMorphemes);
    DDX_Check(pDX, IDC_DV_EMBED_GLOSSES, m_embedGlosses);
    DDX_Text(pDX, IDC_DV_REFERENCE_TEXT, m_referenceText);
    DDV_MaxChars(pDX, m_referenceText, 100);
    DDV_MaxChars(pDX, m_savedText, 10000);
    DDX_Check(pDX, IDC_DV_SHOW_TREE, m_showTree);
    DDX_Control(pDX, IDC_DV_GENERATED_TEXT_GRID, m_generatedTextGrid);
    DDX_Check(pDX, IDC_DV_SINGLE_SENTENCE, m_singleSentence);
    DDX_Check(pDX, IDC_DV_SHOW_GRAMMAR_LIBRARY, m_showGrammarLibrary);
    // m_runMode is the zero-based place of the chosen button in the group that starts at
    // IDC_DV_GENERATOR_MODE, so 0 selects that first button.
    DDX_Radio(pDX, IDC_DV_GENERATOR_MODE, m_runMode);
    DDX_Control(pDX, IDC_DV_COMPLEX_CONCEPTS_COMBO, m_complexConceptsCombo);
}

// The base class comes first: its update runs DoDataExchange and so attaches the controls that the
// rest of this method uses. With a document of another class m_doc stays null and nothing more is
// set up, which is why the other methods test it.
void CSystemDevelopmentView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    m_doc = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!m_doc)
        return;
    m_doc->CurrentViewId = 11;
    m_doc->CurrentHelpTopic = kDevelopmentHelpTopic;
    m_doc->CurrentView = this;
    // The setup sheet and the relative clause sheet are made afresh by each
    // initial update (an audience change runs it again).
    for (OpenerWindow sheet : {OpenerWindow::SetupSheet, OpenerWindow::RelativeClause}) {
        // The old window is destroyed before its pointer is replaced, since the assignment
        // releases the object behind it.
        auto& window = ToolWindow(sheet);
        if (window)
            window->DestroyWindow();
        window = CWindowOpeners::Make(sheet);
    }
    // The project's files are found from its working folder, whatever a
    // file dialog made the current folder since.
    if (!m_doc->WorkingFolder.IsEmpty())
        SetCurrentDirectory(m_doc->WorkingFolder.Left(1000));
    // The selection of the generated text is followed (copying, ignoring).
    m_targetTextEdit.SetEventMask(m_targetTextEdit.GetEventMask() | ENM_SELCHANGE);
    InitializeView();
}

// Clears the structure grid and gives the keyboard back to the window opened last. The code set by
// OpenToolWindow is used once and then reset to 0.
void CSystemDevelopmentView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    ClearStructureGrid();
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // The window opened last gets the keyboard back: the rule editors at
    // their name, the other windows at the control their table names.
    struct FocusTarget {
        // The value handed to OpenToolWindow when the window was opened. Codes must stay unique in
        // the table, because the search stops at the first match.
        int code;
        OpenerWindow tool;
        UINT control;  // 0: the window's first control
    };
    static constexpr FocusTarget targets[] = {
        {1, OpenerWindow::AgreementRule, 1559},       {3, OpenerWindow::RestructuringRule, 1559},
        {4, OpenerWindow::SpelloutRule, 1559},        {5, OpenerWindow::MorphophonemicRule, 1559},
        {6, OpenerWindow::CliticRule, 1559},          {7, OpenerWindow::MovementRule, 1559},
        {8, OpenerWindow::PhraseStructureRule, 1559}, {9, OpenerWindow::FindReplaceRule, 1559},
        {10, OpenerWindow::AnalysisNotes, 0},         {11, OpenerWindow::AlternateAnalyses, 0},
        {12, OpenerWindow::HideFeatures, 0},          {13, OpenerWindow::SpeechStyles, 0},
        {14, OpenerWindow::TenseAspectMood, 0},       {16, OpenerWindow::LexicalFormSelectionRule, 1559},
        {17, OpenerWindow::ThingThingRelationships, 1917}, {19, OpenerWindow::EditDeepFeatureValues, 1002},
        {20, OpenerWindow::SemanticDomainNames, 1293}, {21, OpenerWindow::SearchGrammar, 1003},
        {22, OpenerWindow::LexicalRules, 1003},       {23, OpenerWindow::WordList, 1514},
        {24, OpenerWindow::Mappings, 1001},           {25, OpenerWindow::ExportGrammarOptions, 1709},
    };
    // A stored code of 0 matches no row, so nothing happens then. Code 20, for example, finds
    // SemanticDomainNames and control 1293.
    for (const FocusTarget& t : targets) {
        if (t.code != m_lastToolWindow)
            continue;
        auto& window = ToolWindow(t.tool);
        // The object can exist while its window is closed, so both are tested. If the named
        // control is not found, the window itself gets the focus.
        if (window && window->HasWindow()) {
            CWnd* control = t.control ? window->Window()->GetDlgItem(t.control) : nullptr;
            (control ? control : window->Window())->SetFocus();
        }
        break;
    }
    // Without this, every later change of activation would pull the keyboard back to the same
    // window.
    m_lastToolWindow = 0;
}

// Brings the whole view to its starting state and can run again on the same view, so everything
// created here replaces what an earlier run left. Most of the order matters; the notes below say
// where.
void CSystemDevelopmentView::InitializeView()
{
    if (!m_doc)
        return;
    m_doc->ShowWaitCursor();
    m_runMode = 0;
    m_sourceTextType = m_doc->CurrentSourceTextType;
    // The source text type is passed along here, so it has to be taken from the document first.
    // The reference text is formatted only after MoveToAHeldBook, so that it shows the place that
    // call settles on.
    m_doc->GetDevelopmentReference(&m_book, &m_chapter, &m_verse, m_sourceTextType);
    MoveToAHeldBook();
    // The generator reads the rules afresh at its next run.
    m_doc->RestructuringRulesChanged = TRUE;
    m_doc->ThetaGridRulesChanged = TRUE;
    m_referenceText = CReferenceUtils::FormatReference(m_book, m_chapter, m_verse, m_sourceTextType, m_doc, 0);
    // Puts the reference and the reset run mode on the form. A second update near the end is
    // needed for the options that are set in between.
    UpdateData(FALSE);
    for (CDatatbl* grid : {&m_structureGrid, &m_generatedTextGrid}) {
        CDatatblCurrentCell cell = grid->GetCurrentCell();
        cell.SetProp2(0);
        cell.SetColor(0xFFFFFF);
        cell.SetProp3(5);
    }
    m_infoPanelShown = 0;
    m_selectingConstituents = 0;
    m_selectedConstituents.Empty();
    m_showGrammarLibrary = 0;
    // Comes before the sentence controls and the history buttons are set below, so that their own
    // narrower conditions have the last word.
    EnableControls(TRUE);
    CreateDisplayFonts();
    // The captions have to change before ArrangeControls, because the top row measures them to
    // find each button's width.
    if (!CReferenceUtils::HasBibleDatabase(m_doc)) {
        SetDlgItemText(IDC_DV_PREVIOUS, u"Previous Text");
        SetDlgItemText(IDC_DV_NEXT, u"Next Text");
        SetDlgItemText(IDC_DV_SAVE_VERSE, u"Save Text");
    }
    // Gives m_screenArrangement and m_showTree their values. ArrangeControls picks its layout by
    // the first and ComputeGridLayout its row height by the second, so neither may run earlier.
    ReadDevelopmentSetup(m_doc->GetDevelopmentSetup());
    ArrangeControls();
    for (int& option : m_generatorOptions)
        option = 0;
    m_showMorphemes = 0;
    m_showThetaGridAdjustmentRule = m_doc->ShowThetaGridAdjustmentRule;
    // Holds only until the end of this method, where the document's SingleSentenceMode decides.
    // EnableSentenceSpin therefore disables the sentence edit and its spin at this point.
    m_singleSentence = 0;
    m_breakpointText.Empty();
    SetDlgItemText(IDC_DV_BREAKPOINT_TEXT, CString());
    m_savedTextEdit.SetFont(&m_arialLinearFont, TRUE);
    EnableSentenceSpin();
    if (CWnd* back = GetDlgItem(IDC_DV_HISTORY_BACK))
        back->EnableWindow(!m_doc->DevelopmentBackHistory.IsEmpty());
    if (CWnd* forward = GetDlgItem(IDC_DV_HISTORY_FORWARD))
        forward->EnableWindow(!m_doc->DevelopmentForwardHistory.IsEmpty());
    // Measures text with the fonts made by CreateDisplayFonts above.
    ComputeGridLayout();

    // On a second run the list already exists; it has to be detached and deleted before Create can
    // make a new one.
    DeleteImageList();
    m_imageList.Create(12, 12, ILC_COLOR, 0, 2);
    AfxAddBitmapToImageList(m_imageList, IDB_DV_TREE_IMAGES);
    AfxAddBitmapToImageList(m_imageList, IDB_DV_TREE_IMAGES);
    m_grammarTree.SetImageList(&m_imageList, TVSIL_NORMAL);
    m_libraryTree.SetImageList(&m_imageList, TVSIL_NORMAL);
    // The drag state is dropped before the trees are built again, so that no drag goes on with
    // items of the old trees.
    m_dragging = FALSE;
    m_dragSource = 0;
    m_dropTarget = nullptr;
    BuildGrammarTree();
    BuildLibraryTree();
    m_doc->ShowArrowCursor();

    CString notes, noteFonts;
    // For a verse that is not held, the notes stay empty and the button shows the picture for no
    // notes.
    if (VerseIsHeld(FALSE))
        m_doc->GetVerseNotes(m_book, m_chapter, m_verse, FALSE, notes, noteFonts);
    // Two blanks count as no notes, just like an empty text; any other content, even a single
    // blank, counts as notes.
    const BOOL hasNotes = notes != u"  " && !notes.IsEmpty();
    m_notesBitmap = hasNotes ? IDB_DV_HAS_NOTES : IDB_DV_NO_NOTES;
    m_analysisNotesButton.LoadBitmaps(m_notesBitmap);
    // The notes open by themselves only when all of this holds: text type 6, a book below 10,
    // notes present, no saved target text yet and the document's setting turned on. Once a text
    // has been saved, they wait for the button.
    if (m_sourceTextType == 6 && m_book < 10 && hasNotes) {
        CString saved;
        m_doc->GetSavedTargetVerse(saved, m_book, m_chapter, m_verse, m_sourceTextType, FALSE, FALSE);
        if (saved.IsEmpty() && m_doc->GetDisplayHelpNotesInGrammarIntroduction())
            OnAnalysisNotes();
    }

    // The options' handler loads the verse and shows it: loading it before
    // as well would read it twice and say each of its problems twice.
    m_singleSentence = m_doc->SingleSentenceMode ? 1 : 0;
    UpdateData(FALSE);
    OnGrammarOptionsChanged();
    GreyMissingTools();
}

// Spreads the view's part of the stored setup over the members that steer the display. Names
// differ in one place: the hideAllFeatures digit is kept in m_fullCategoryNames.
void CSystemDevelopmentView::ReadDevelopmentSetup(const CString& setup)
{
    const DevelopmentSettings::ViewDigits d = DevelopmentSettings::ReadViewDigits(DevelopmentSettings::ViewPart(setup));
    m_showTree = d.showTree;
    m_linearConstituentOrder = d.linearOrder;
    m_treeConstituentOrder = d.treeOrder;
    m_constituentOrder = d.constituentOrder;
    m_fullCategoryNames = d.hideAllFeatures;
    m_screenArrangement = d.arrangement;
    m_showBriefGlosses = d.briefGlosses;
    m_promptForComments = d.promptForComments;
}

// Gives eleven point sizes in a fixed order that CreateDisplayFonts relies on. Fields 0 to 3 are
// Greek, Hebrew, Arial and target text in the linear view, 4 to 7 the same in the tree view, 8 and
// 9 the other source texts in the linear and tree views, and 10 the generated text. Without a
// document all are 0.
std::array<int, 11> CSystemDevelopmentView::ReadDisplayFontSizes()
{
    std::array<int, 11> sizes{};
    if (!m_doc)
        return sizes;
    const int greek = m_doc->GetSourceFontSize(1), hebrew = m_doc->GetSourceFontSize(0);
    const int target = m_doc->GetTargetFontSize(FALSE, CString());
    const int english = m_doc->GetSourceFontSize(5);
    // These starting values come from the project's own fonts, with fixed sizes for the Arial
    // fields and the generated text; they go to ReadFontSizes together with the stored part.
    sizes = {greek, hebrew, 10, target, greek, hebrew, 10, target, english, english, 12};
    return DevelopmentSettings::ReadFontSizes(DevelopmentSettings::FontPart(m_doc->GetDevelopmentSetup()), sizes);
}

namespace {
void MakeDisplayFont(CFont& font, int pointSize, const CString& face, CDC* dc, LPCTSTR failure)
{
    // The old font is released first, since a font object that still holds a handle cannot take a
    // new one. CreatePointFont counts in tenths of a point, so 9 points are passed as 90. After a
    // failure the user is told and the remaining fonts are still made.
    font.DeleteObject();
    if (!font.CreatePointFont(pointSize * 10, face, dc))
        AfxMessageBox(failure);
}
}  // namespace

// Makes all of the view's fonts anew from the current sizes and faces. ComputeGridLayout has to
// run afterwards, because the row height depends on them.
void CSystemDevelopmentView::CreateDisplayFonts()
{
    if (!m_doc)
        return;
    const std::array<int, 11> sizes = ReadDisplayFontSizes();
    // Hebrew takes fields 1 and 5, Greek 0 and 4, the rest 8 and 9.
    const int linearSource = m_sourceTextType == 0 ? sizes[1] : m_sourceTextType <= 2 ? sizes[0] : sizes[8];
    // The tree view makes the same choice from its own fields: type 2 takes sizes[0] for the
    // linear view and sizes[4] here, type 6 takes sizes[8] and sizes[9].
    const int treeSource = m_sourceTextType == 0 ? sizes[5] : m_sourceTextType <= 2 ? sizes[4] : sizes[9];
    const CString target = m_doc->GetTargetFontName(FALSE, CString());
    const CString source = m_doc->GetSourceFontName(m_sourceTextType);

    // The device context only tells the fonts how many pixels a point takes. It must be released
    // through the same window that gave it.
    CDC* dc = m_structureGrid.GetDC();
    MakeDisplayFont(m_smallArialFont, 9, u"Arial", dc, u"Unable to create small Arial font.");
    MakeDisplayFont(m_arialLinearFont, sizes[2], u"Arial", dc, u"Unable to create Arial font for linear view.");
    MakeDisplayFont(m_arialTreeFont, sizes[6], u"Arial", dc, u"Unable to create Arial font for tree view.");
    MakeDisplayFont(m_targetLinearFont, sizes[3], target, dc, u"Unable to create target font for linear view.");
    MakeDisplayFont(m_targetTreeFont, sizes[7], target, dc, u"Unable to create target font for tree view.");
    MakeDisplayFont(m_sourceLinearFont, linearSource, source, dc, u"Unable to create source font for linear view.");
    MakeDisplayFont(m_sourceTreeFont, treeSource, source, dc, u"Unable to create source font for tree view.");
    if (dc)
        m_structureGrid.ReleaseDC(dc);

    dc = m_generatedTextGrid.GetDC();
    // The generated text may need another face than the target text in the grid: a set
    // CCTableForScript changes the first argument.
    const CString topFace = m_doc->GetTargetFontName(m_doc->CCTableForScript != 0, CString());
    MakeDisplayFont(m_generatedTextFont, sizes[10], topFace, dc,
                    u"Unable to create target font for generated text at top of screen.");
    // The grid is an ActiveX control, so its column takes an OLE font object made from the same
    // face and size instead of the CFont.
    m_generatedTextGrid.GetColumns().GetItem(0).SetFont(*CreateOleFont(topFace, sizes[10]));
    MakeDisplayFont(m_embeddedGlossFont, m_doc->GetIntProperty(1), u"Arial", dc,
                    u"Unable to create embedded gloss font for generated text at top of screen.");
    if (dc)
        m_generatedTextGrid.ReleaseDC(dc);

    // The tree's items are drawn at the dialogs' own 8 points: the stored
    // size of this font is no legible point size.
    dc = m_grammarTree.GetDC();
    MakeDisplayFont(m_grammarTreeArialFont, 8, u"MS Sans Serif", dc, u"Unable to create Arial font for grammar tree.");
    MakeDisplayFont(m_grammarTreeTargetFont, 9, target, dc, u"Unable to create target font for grammar tree.");
    if (dc)
        m_grammarTree.ReleaseDC(dc);

    if (m_targetTextEdit.GetSafeHwnd()) {
        CHARFORMAT cf{};
        cf.cbSize = sizeof(cf);
        // With CFM_BOLD in the mask and no effects set, bold is switched off rather than left as
        // it was.
        cf.dwMask = CFM_SIZE | CFM_FACE | CFM_BOLD;
        cf.dwEffects = 0;
        // The rich edit control counts heights in twips, 20 to a point: size 12 becomes 240.
        cf.yHeight = sizes[10] * 20;
        // Stops one short of LF_FACESIZE. The structure was zeroed, so the last character stays 0
        // and ends even a name that is cut.
        for (int i = 0; i < target.GetLength() && i < LF_FACESIZE - 1; ++i)
            cf.szFaceName[i] = target[i];
        m_targetTextEdit.SetDefaultCharFormat(cf);
    }
}

// Sets one height for the rows from the lines stacked in a cell plus 10 pixels. Lines of 18, 14
// and 16 pixels give 58, and a gloss line as high as the source line makes it 76.
void CSystemDevelopmentView::ComputeGridLayout()
{
    // Reset on each run, so a gloss line from an earlier state does not stay in the sum when
    // glosses are off or the tree is shown.
    m_glossLineHeight = 0;
    CDC* dc = m_structureGrid.GetDC();
    if (!dc)
        return;
    // The former font is selected back after each measurement, because a font still selected into
    // a device context must not be deleted, and CreateDisplayFonts deletes these when it makes
    // them anew.
    auto height = [&](CFont& font, LPCTSTR text) {
        CFont* old = dc->SelectObject(&font);
        const int h = dc->GetTextExtent(CString(text)).cy;
        dc->SelectObject(old);
        return h;
    };
    m_sourceLineHeight = height(SourceFont(), u"Xg");
    m_labelLineHeight = height(LabelFont(), u"Ag");
    m_targetLineHeight = height(TargetFont(), u"Ag");
    if (!m_showTree && m_doc && m_doc->ShowTargetGlosses)
        m_glossLineHeight = m_sourceLineHeight;
    m_structureGrid.ReleaseDC(dc);
    m_structureGrid.GetRows().SetHeight(
        static_cast<float>(m_sourceLineHeight + m_labelLineHeight + m_targetLineHeight + m_glossLineHeight + 10));
}

// Places the controls from the monitor's size, not from the size of the form's window. T, the
// height of the target text box, comes from a different property in Single Sentence mode, so a
// change of that mode calls for a new arrangement.
void CSystemDevelopmentView::ArrangeControls()
{
    if (!m_doc)
        return;
    int W = 0, H = 0;
    m_doc->GetMonitorSize(W, H);
    const int T = m_doc->GetIntProperty(m_singleSentence ? 3 : 4);
    const BOOL wide = m_screenArrangement != 0;
    // The form takes the room its controls take, so that it scrolls only
    // when they do not fit.
    CSize extent(0, 0);
    // Moves one control and widens the scroll extent to take it in. An identifier the form lacks
    // is passed over.
    auto place = [&](UINT id, int x, int y, int cx, int cy) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            return;
        control->MoveWindow(x, y, cx, cy, TRUE);
        // Kept out of sight on purpose; the hidden button's fixed place lies
        // below a small screen's view, which would scroll to nothing.
        if (id == IDC_DV_IMPLICIT_INFO || id == IDC_DV_HIDDEN_BUTTON)
            return;
        // The rectangle is read back from the control instead of being taken from the arguments,
        // because a control need not keep the size asked for: a drop-down combo box counts its
        // opened list in that height.
        CRect r;
        control->GetWindowRect(&r);
        ScreenToClient(&r);
        extent.cx = std::max(extent.cx, static_cast<LONG>(r.right));
        extent.cy = std::max(extent.cy, static_cast<LONG>(r.bottom));
    };
    // Hidden because it shares its place with the breakpoint text further down.
    m_libraryTree.ShowWindow(SW_HIDE);
    // Shrunk to one pixel; the target text edit takes the room at the top.
    place(IDC_DV_GENERATED_TEXT_GRID, 1, 1, 1, 1);
    ArrangeTopRow(W, H, place);
    if (wide) {
        // The wide layout keeps a right-hand column of 491 pixels. On a screen of 1920 by 1080
        // with T at 100, the target text and the grid are 1404 wide, the grid runs from 136 to
        // 936, and the saved text and the tree start at 1419.
        place(IDC_DV_TARGET_TEXT, 10, 32, W - 516, T);
        place(IDC_DV_STRUCTURE_GRID, 10, T + 36, W - 516, H - T - 180);
        place(IDC_DV_GRAMMAR_TREE, W - 501, T + 36, 491, H - T - 325);
        place(IDC_DV_SAVED_TEXT, W - 501, 32, 491, T);
    } else {
        // Here the grid takes the full width and the tree and saved text go below it. With the
        // same 1920 by 1080 and T at 100, the grid runs from 136 to 711 and the tree starts at
        // 720.
        place(IDC_DV_TARGET_TEXT, 10, 32, W - 20, T);
        place(IDC_DV_STRUCTURE_GRID, 10, T + 36, W - 20, H - T - 405);
        place(IDC_DV_GRAMMAR_TREE, 10, H - 360, W - 518, 213);
        place(IDC_DV_SAVED_TEXT, W - 501, H - 360, 491, 70);
    }
    struct Place {
        UINT id;
        int dx, dy, cx, cy;  // from the right and bottom edges of the screen
    };
    // Used by both arrangements. The library tree and the breakpoint text start at the same point,
    // and so do the two alternative-analyses controls, so only one of each pair should be visible
    // at a time. The library tree, 120 high, also reaches over the three button rows below it.
    static constexpr Place same[] = {
        {IDC_DV_LIBRARY_TREE, -501, -285, 491, 120},
        {IDC_DV_BREAKPOINT_TEXT, -501, -285, 491, 35},
        {IDC_DV_GRAMMAR_WIZARD, -501, -248, 95, 23},
        {IDC_DV_SEARCH_GRAMMAR, -401, -248, 95, 23},
        // Export Grammar, Grammar Issues and Complex Concepts are a little
        // wider than the original 85, 85 and 95 pixels, Other Grammars two
        // narrower than 95 beside them: their captions are not cut here.
        {IDC_DV_EXPORT_GRAMMAR, -301, -248, 87, 23},
        {IDC_DV_ANALYSIS_NOTES, -211, -248, 98, 23},
        {IDC_DV_EDITED_RULES_LIST, -108, -248, 98, 23},
        {IDC_DV_SEARCH_REPRESENTATIONS, -501, -222, 195, 23},
        {IDC_DV_FEATURE_SET, -301, -222, 75, 23},
        {IDC_DV_ALTERNATIVE_ANALYSES, -221, -222, 120, 23},
        {IDC_DV_NO_ALTERNATIVE_ANALYSES, -221, -222, 120, 23},
        {IDC_DV_IMPLICIT_INFO, 904, -222, 86, 23},  // outside the screen
        {IDC_DV_GRAMMAR_ISSUES, -97, -222, 87, 23},
        {IDC_DV_COMPLEX_CONCEPTS, -501, -196, 99, 23},
        {IDC_DV_OTHER_GRAMMARS, -399, -196, 93, 23},
        {IDC_DV_RULE_TYPE_CAPTION, -301, -192, 60, 18},
        {IDC_DV_CATEGORY_CAPTION, -346, -164, 105, 18},
        {IDC_DV_RULE_TYPE_TEXT, -241, -196, 140, 23},
        {IDC_DV_CATEGORY_TEXT, -241, -168, 140, 23},
        {IDC_DV_GROUP_CAPTION, -101, -192, 45, 18},
        {IDC_DV_RULE_CAPTION, -101, -164, 45, 18},
        {IDC_DV_GROUP_TEXT, -56, -196, 40, 23},
        {IDC_DV_RULE_TEXT, -56, -168, 40, 23},
        // Wider than the original 128 pixels: its caption is not cut here.
        {IDC_DV_SHOW_GRAMMAR_LIBRARY, -501, -160, 150, 13},
        // The complex concepts' list goes below the library check box.
        {IDC_DV_COMPLEX_CONCEPTS_COMBO, -501, -140, 250, 200},
    };
    // The offsets are added to the screen's size: on 1920 by 1080, -501 and -248 put a button at
    // 1419, 832.
    for (const Place& p : same)
        place(p.id, W + p.dx, H + p.dy, p.cx, p.cy);
    place(IDC_DV_HIDDEN_BUTTON, 0, 612, 5, 5);
    place(IDC_DV_ACCESS_CODE, 0, H - 200, 9, 80);
    if (CWnd* spin = GetDlgItem(IDC_DV_SENTENCE_SPIN))
        spin->ShowWindow(m_singleSentence ? SW_SHOW : SW_HIDE);
    // Must follow the last call of place, since the extent grows with each one.
    SetScrollSizes(MM_TEXT, extent);
}

namespace {

// The width of a text in a control's own font.
int TopRowTextWidth(CWnd& control, const CString& text)
{
    // A fresh device context holds the system font, so the control's own font has to be selected
    // before measuring; otherwise the widths would not fit the captions as drawn.
    CClientDC dc(&control);
    CFont* old = dc.SelectObject(control.GetFont());
    const int cx = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return cx;
}

}  // namespace

void CSystemDevelopmentView::ArrangeTopRow(int W, int H, const std::function<void(UINT, int, int, int, int)>& place)
{
    // The row left to right as the form has it, each control as wide as the
    // form makes it or as its caption needs ("Previous Text" without the
    // Bible); the sentence edit and its spin keep their room when hidden.
    struct Item {
        UINT id;
        // A gap of exactly 3 is also the mark of one that may shrink on a narrow screen. Any other
        // value is kept as it is.
        int gap, width;  // the room before it, the form's width
        bool caption;    // a push button, as wide as its caption needs
        int y = 4, height = 22;
    };
    Item row[] = {
        {IDC_DV_PREVIOUS, 6, 18, true},
        {IDC_DV_REFERENCE_TEXT, 3, 81, false},
        {IDC_DV_NEXT, 3, 18, true},
        {IDC_DV_REFERENCE, 3, 57, true},
        {IDC_DV_HISTORY_BACK, 3, 15, true},
        {IDC_DV_HISTORY_FORWARD, 3, 15, true},
        {IDC_DV_GENERATE, 3, 78, true},
        {IDC_DV_INITIALIZE, 3, 57, true},
        {IDC_DV_SHOW_MORPHEMES, 3, 114, false, 6, 16},
        {IDC_DV_SHOW_TREE, 3, 78, false, 6, 16},
        {IDC_DV_SINGLE_SENTENCE, 3, 105, false, 6, 16},
        {IDC_DV_SENTENCE_EDIT, 1, 21, false, 4, 20},
        {IDC_DV_SENTENCE_SPIN, 0, 13, false, 4, 20},
        {IDC_DV_EMBED_GLOSSES, 3, 103, false, 6, 16},
        {IDC_DV_SETUP, 3, 42, true},
        {IDC_DV_SELECT_LANGUAGE, 3, 96, true},
        {IDC_DV_SAVE_VERSE, 3, 60, true},
    };
    for (Item& item : row) {
        CWnd* control = GetDlgItem(item.id);
        if (!control)
            continue;
        if (item.caption) {
            CString text;
            control->GetWindowText(text);
            // The form's width is the least a button gets: a caption 70 pixels wide makes an 18
            // pixel button 78, while a 5 pixel caption leaves it at 18.
            item.width = std::max(item.width, TopRowTextWidth(*control, text) + 8);
        } else if (item.id == IDC_DV_REFERENCE_TEXT) {
            // The longest reference: a commentary book, with the sentence of
            // Single Sentence mode.
            item.width = std::max(item.width, TopRowTextWidth(*control, u"Song of Solomon Commentary 1:17:12") + 10);
        }
    }
    // On a narrow screen the project's buttons, then Save Verse, leave the
    // row for the tools block, beside the complex concepts' list; should the
    // row still not fit, its gaps close up a little.
    const int right = W - 10;
    // The order here is the order of leaving, and as few buttons as possible leave. At the form's
    // own widths the whole row ends at 1020; a screen 1024 wide allows 1014, so Select Language
    // goes, the row ends at 921 and the other two stay.
    static constexpr UINT movable[] = {IDC_DV_SELECT_LANGUAGE, IDC_DV_SETUP, IDC_DV_SAVE_VERSE};
    std::vector<UINT> moved;
    auto isMoved = [&](UINT id) { return std::find(moved.begin(), moved.end(), id) != moved.end(); };
    // Adds up gaps and widths of the items still in the row. The placing loop below repeats this
    // sum and has to follow the same rule, or the test would not match what is drawn.
    auto rowEnd = [&](int squeeze) {
        int x = 0;
        for (const Item& item : row)
            if (!isMoved(item.id))
                x += (item.gap == 3 ? item.gap - squeeze : item.gap) + item.width;
        return x;
    };
    for (UINT id : movable) {
        if (rowEnd(0) <= right)
            break;
        moved.push_back(id);
    }
    // Takes one pixel from each gap of 3. This comes only after the movable buttons have been
    // tried, so at that point up to 11 pixels are gained.
    const int squeeze = rowEnd(0) > right ? 1 : 0;
    int x = 0;
    for (const Item& item : row) {
        if (isMoved(item.id))
            continue;
        x += item.gap == 3 ? item.gap - squeeze : item.gap;
        place(item.id, x, item.y, item.width, item.height);
        x += item.width;
    }
    int end = right;
    // Goes through the row backwards while filling from the right edge, so the moved buttons keep
    // their left-to-right order, 5 pixels apart. On a screen 1024 wide, a 96 pixel Select Language
    // button alone lands at 918.
    for (auto item = std::rbegin(row); item != std::rend(row); ++item) {
        if (!isMoved(item->id))
            continue;
        place(item->id, end - item->width, H - 140, item->width, 23);
        end -= item->width + 5;
    }
}

// Gives the same help context wherever the pointer is, so the whole form leads to one topic.
LRESULT CSystemDevelopmentView::OnHelpHitTest(WPARAM, LPARAM)
{
    return kDevelopmentHelpContext;
}

// The wheel would scroll the form under the grid; the view keeps still.
BOOL CSystemDevelopmentView::OnMouseWheel(UINT, short, CPoint)
{
    return TRUE;
}

// The trees do not own the list, so they must let go of it before it is deleted or they would keep
// drawing with a dead handle. On the first run there is no list yet and the calls have no effect.
void CSystemDevelopmentView::DeleteImageList()
{
    m_grammarTree.SetImageList(nullptr, TVSIL_NORMAL);
    m_libraryTree.SetImageList(nullptr, TVSIL_NORMAL);
    m_imageList.DeleteImageList();
}

// The spin is reset only when Single Sentence mode is on; otherwise both controls are just
// disabled and keep their content.
void CSystemDevelopmentView::EnableSentenceSpin()
{
    for (UINT id : {IDC_DV_SENTENCE_EDIT, IDC_DV_SENTENCE_SPIN})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_singleSentence ? TRUE : FALSE);
    if (m_singleSentence)
        ResetSentenceSpin();
}

// Looks through the verse's clause tags for one whose letter at a fixed place is neither N nor P,
// and returns TRUE at the first. Without a document, or in a verse without such a tag, the answer
// is FALSE.
BOOL CSystemDevelopmentView::VerseHasAlternativeAnalyses()
{
    if (!m_doc)
        return FALSE;
    CString text;
    m_doc->GetSourceVerse(text, m_book, m_chapter, m_verse, m_sourceTextType, FALSE);
    for (int at = text.Find(u"~\\tg c-"); at >= 0; at = text.Find(u"~\\tg c-")) {
        // Cutting the text here drops the start of the tag just found, so the next Find cannot
        // meet it again and the loop comes to an end.
        text = text.Mid(at + 5);  // from the "c" of the tag
        // A tag with too little text after it has no such letter; the search then stops with
        // FALSE.
        if (text.GetLength() <= 11)
            return FALSE;
        // Counted from the "c" as 0, so after "c-" nine characters are skipped: in "c-abcdefghiQ"
        // the letter is Q and the result TRUE, while "c-abcdefghiN" sends the loop on to the next
        // tag.
        const char16_t letter = text[11];
        if (letter != u'N' && letter != u'P')
            return TRUE;
    }
    return FALSE;
}
