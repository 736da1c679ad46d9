#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

IMPLEMENT_DYNCREATE(CSystemDevelopmentView, CFormView)

using V = CSystemDevelopmentView;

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
    m_grammarTreePtr = &m_grammarTree;
    m_libraryTreePtr = &m_libraryTree;
    m_clauseStarts.fill(-1);
    m_rowStarts.fill(-1);
    m_ignoredTargetStarts.fill(-1);
    m_ignoredTargetEnds.fill(-1);
    m_ignoredSavedStarts.fill(-1);
    m_ignoredSavedEnds.fill(-1);
    // The owned windows, in the order of the view's table; a kind without an
    // editor stays null.
    for (int t = 0; t < static_cast<int>(DevelopmentTool::Count); ++t) {
        const auto tool = static_cast<DevelopmentTool>(t);
        if (tool != DevelopmentTool::RelativeClause && tool != DevelopmentTool::SetupSheet)
            ToolWindow(tool) = CDevelopmentTools::Make(tool);
    }
    m_progressDlg = std::make_unique<CProgressDlg>();
    m_starTree.SetSize(kMaxRows);
    m_targetVerse.SetSize(kMaxRows);
}

CSystemDevelopmentView::~CSystemDevelopmentView()
{
    for (int t = 0; t < static_cast<int>(DevelopmentTool::Count); ++t) {
        if (auto& w = ToolWindow(static_cast<DevelopmentTool>(t)))
            w->DestroyWindow();
    }
    if (m_progressDlg && m_progressDlg->GetSafeHwnd())
        m_progressDlg->DestroyWindow();
    delete m_dragImage;
}

std::unique_ptr<CDevelopmentToolWindow>& CSystemDevelopmentView::ToolWindow(DevelopmentTool tool)
{
    switch (tool) {
    case DevelopmentTool::RestructuringRule: return m_restructuringRuleDlg;
    case DevelopmentTool::AgreementRule: return m_agreementRuleDlg;
    case DevelopmentTool::SpelloutRule: return m_spelloutRuleDlg;
    case DevelopmentTool::CliticRule: return m_cliticRuleDlg;
    case DevelopmentTool::MovementRule: return m_movementRuleDlg;
    case DevelopmentTool::PhraseStructureRule: return m_phraseStructureRuleDlg;
    case DevelopmentTool::MorphophonemicRule: return m_morphophonemicRuleDlg;
    case DevelopmentTool::FindReplaceRule: return m_findReplaceRuleDlg;
    case DevelopmentTool::LexicalFormSelectionRule: return m_lexicalFormSelectionRuleDlg;
    case DevelopmentTool::SearchForStructures: return m_searchForStructuresDlg;
    case DevelopmentTool::GrammarWizard: return m_grammarWizardDlg;
    case DevelopmentTool::AnalysisNotes: return m_analysisNotesDlg;
    case DevelopmentTool::AlternateAnalyses: return m_alternateAnalysesDlg;
    case DevelopmentTool::HideFeatures: return m_hideFeaturesDlg;
    case DevelopmentTool::SpeechStyles: return m_speechStylesDlg;
    case DevelopmentTool::TenseAspectMood: return m_tenseAspectMoodDlg;
    case DevelopmentTool::ThingThingRelationships: return m_thingThingRelationshipsDlg;
    case DevelopmentTool::Mappings: return m_mappingsDlg;
    case DevelopmentTool::EditDeepFeatureValues: return m_editDeepFeatureValuesDlg;
    case DevelopmentTool::SemanticDomainNames: return m_semanticDomainNamesDlg;
    case DevelopmentTool::SearchGrammar: return m_searchGrammarDlg;
    case DevelopmentTool::LexicalRules: return m_lexicalRulesDlg;
    case DevelopmentTool::WordList: return m_wordListDlg;
    case DevelopmentTool::ExportGrammarOptions: return m_exportGrammarOptionsDlg;
    case DevelopmentTool::RelativeClause: return m_relativeClauseDlg;
    case DevelopmentTool::SetupSheet:
    case DevelopmentTool::Count: break;
    }
    return m_setupSheet;
}

BOOL CSystemDevelopmentView::OpenToolWindow(DevelopmentTool tool, int code)
{
    auto& window = ToolWindow(tool);
    if (!window)
        window = CDevelopmentTools::Make(tool);
    if (!window)
        return FALSE;
    if (!window->HasWindow() && !window->Create(this))
        return FALSE;
    if (code)
        m_lastToolWindow = code;
    return TRUE;
}

void CSystemDevelopmentView::GreyMissingTools()
{
}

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
    DDX_Radio(pDX, IDC_DV_GENERATOR_MODE, m_runMode);
    DDX_Control(pDX, IDC_DV_COMPLEX_CONCEPTS_COMBO, m_complexConceptsCombo);
}

void CSystemDevelopmentView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    m_doc = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!m_doc)
        return;
    m_doc->CurrentViewId = 11;
    m_doc->CurrentHelpTopic = kDevelopmentHelpTopic;
    InitializeView();
}

void CSystemDevelopmentView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    m_lastToolWindow = 0;
}

void CSystemDevelopmentView::InitializeView()
{
}

void CSystemDevelopmentView::CreateDisplayFonts()
{
}

void CSystemDevelopmentView::ArrangeControls()
{
}

void CSystemDevelopmentView::ComputeGridLayout()
{
}

LRESULT CSystemDevelopmentView::OnHelpHitTest(WPARAM, LPARAM)
{
    return kDevelopmentHelpContext;
}

// The wheel would scroll the form under the grid; the view keeps still.
BOOL CSystemDevelopmentView::OnMouseWheel(UINT, short, CPoint)
{
    return TRUE;
}
