// The form: its controls and their data, the fonts of the token lines, the
// places of the controls for the screen, and loading the verse shown.
#include "docshared/TesselUtils.h"
#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"
#include "openers/WindowOpeners.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

// Lets the framework create the view from its runtime class when a document is opened, which also
// requires a constructor without arguments.
IMPLEMENT_DYNCREATE(CUtilitiesView, CFormView)

using V = CUtilitiesView;

// GreyUnbuiltCommands asks this map whether a button has a handler. Taking out the entry of a
// button named in its list therefore leaves that button greyed, unless another command target
// answers for it.
BEGIN_MESSAGE_MAP(CUtilitiesView, CFormView)
    ON_MESSAGE(WM_HELPHITTEST, &V::OnHelpHitTest)
    ON_BN_CLICKED(IDC_PA_SAVE_ANALYSIS, &V::OnSaveAnalysis)
    ON_BN_CLICKED(IDC_PA_NEXT, &V::OnNextVerse)
    ON_BN_CLICKED(IDC_PA_PREVIOUS, &V::OnPreviousVerse)
    ON_BN_CLICKED(IDC_PA_REFERENCE, &V::OnSelectReference)
    ON_BN_CLICKED(IDC_PA_SEARCH_VERSES, &V::OnSearchVerses)
    ON_BN_CLICKED(IDC_PA_CANCEL, &V::OnCancelButton)
    ON_BN_CLICKED(IDC_PA_SINGLE_SENTENCE, &V::OnSingleSentence)
    ON_BN_CLICKED(IDC_PA_DELETE_WORDS, &V::OnDeleteWords)
    ON_BN_CLICKED(IDC_PA_MOVE_WORDS, &V::OnMoveWords)
    ON_BN_CLICKED(IDC_PA_PROPOSITION, &V::OnProposition)
    ON_BN_CLICKED(IDC_PA_NP, &V::OnNP)
    ON_BN_CLICKED(IDC_PA_VP, &V::OnVP)
    ON_BN_CLICKED(IDC_PA_ADJP, &V::OnAdjP)
    ON_BN_CLICKED(IDC_PA_ADVP, &V::OnAdvP)
    ON_BN_CLICKED(IDC_PA_SUBORDINATE_PROP, &V::OnSubordinateProp)
    ON_BN_CLICKED(IDC_PA_COPY, &V::OnCopy)
    ON_BN_CLICKED(IDC_PA_PASTE, &V::OnPaste)
    ON_BN_CLICKED(IDC_PA_INSERT_WORD, &V::OnInsertWord)
    ON_BN_CLICKED(IDC_PA_SENSES, &V::OnSenses)
    ON_BN_CLICKED(IDC_PA_FEATURES, &V::OnFeatures)
    ON_BN_CLICKED(IDC_PA_TOGGLE_EXPLICIT, &V::OnToggleExplicit)
    ON_BN_CLICKED(IDC_PA_COMPLEX_PAIRINGS, &V::OnComplexPairings)
    ON_BN_CLICKED(IDC_PA_REPLACE_WORD, &V::OnReplaceWord)
    ON_BN_CLICKED(IDC_PA_PARAGRAPH, &V::OnParagraph)
    ON_BN_CLICKED(IDC_PA_EPISODE, &V::OnEpisode)
    ON_BN_CLICKED(IDC_PA_INSERT_A_STRUCTURE, &V::OnInsertAStructure)
    ON_BN_CLICKED(IDC_PA_DIRECT_SPEECH, &V::OnDirectSpeech)
    ON_BN_CLICKED(IDC_PA_THING_LIST, &V::OnThingList)
    ON_BN_CLICKED(IDC_PA_RECORD_REFERENCES, &V::OnRecordReferencesInRules)
    ON_BN_CLICKED(IDC_PA_CLEAR_REFERENCES, &V::OnClearReferencesInRules)
    ON_BN_CLICKED(IDC_PA_SEARCH_GRAMMAR, &V::OnSearchGrammar)
    ON_BN_CLICKED(IDC_PA_GENERATOR, &V::OnGenerator)
    ON_STN_CLICKED(IDC_PA_ACCESS_CODE, &V::OnAccessCodeClicked)
    ON_BN_CLICKED(IDC_PA_PRISTINE, &V::OnPristine)
    ON_BN_CLICKED(IDC_PA_COMPARE, &V::OnCompare)
    ON_BN_CLICKED(IDC_PA_ANALYZE_HIDDEN, &V::OnAnalyzeVerseList)
    ON_COMMAND(ID_PA_ANALYZE_AND_COMPARE_AGAIN, &V::OnAnalyzeAndCompareVerseAgain)
    ON_CBN_SELCHANGE(IDC_PA_COMPARE_COMBO, &V::OnSelchangeCompareCombo)
    ON_COMMAND(ID_PA_REPLACE_SAVED_ANALYSIS, &V::OnReplaceSavedAnalysisWithNew)
    ON_COMMAND(ID_PA_REMOVE_DIFFERENCE, &V::OnRemoveVerseFromDifferencesList)
    ON_COMMAND(ID_PA_SHOW_COMPARED_VERSE, &V::OnShowVerseInPropositionAnalysis)
    ON_COMMAND(ID_PA_SAVE_AS_BEST_ANALYSIS, &V::OnSaveAsAnalyzersBestAnalysis)
    ON_COMMAND(ID_PA_SAVE_ONLY_THIS_WORD, &V::OnSaveOnlyThisWord)
    ON_BN_CLICKED(IDC_PA_IMPORT_XML, &V::OnImportXML)
    ON_BN_CLICKED(IDC_PA_PRINT, &V::OnPrint)
    ON_MESSAGE(WM_USER + 22, &V::OnStructureSearchClosed)
    ON_MESSAGE(WM_USER + 17, &V::OnCompareDlgClosed)
    ON_MESSAGE(WM_USER + 5, &V::OnRestructuringRuleDlgClosed)
    ON_MESSAGE(WM_USER + 12, &V::OnIdiomRuleDlgClosed)
    ON_MESSAGE(WM_USER + 28, &V::OnFeatureSettingRuleDlgClosed)
    ON_MESSAGE(WM_USER + 29, &V::OnDeleteAmbiguousPOSTagsDlgClosed)
    ON_MESSAGE(WM_USER + 11, &V::OnPhraseStructureRuleDlgClosed)
    ON_NOTIFY(TVN_SELCHANGED, IDC_PA_RULE_TREE, &V::OnSelchangedRuleTree)
    ON_NOTIFY(NM_DBLCLK, IDC_PA_RULE_TREE, &V::OnDblclkRuleTree)
    ON_NOTIFY(TVN_BEGINDRAG, IDC_PA_RULE_TREE, &V::OnBegindragRuleTree)
    ON_NOTIFY(TVN_KEYDOWN, IDC_PA_RULE_TREE, &V::OnKeydownRuleTree)
    ON_NOTIFY(NM_RCLICK, IDC_PA_RULE_TREE, &V::OnRclickRuleTree)
    ON_WM_TIMER()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_PA_COPY_CONCEPT_TO_RULE, &V::OnCopyConceptToSourceAnalysisRule)
    ON_COMMAND(ID_PA_EDIT_CONCEPT_ARGUMENT_STRUCTURE, &V::OnEditConceptArgumentStructure)
    ON_COMMAND(ID_PA_SHOW_CONCEPT_OCCURRENCES, &V::OnShowAllOccurrencesOfConcept)
    ON_COMMAND(ID_PA_EDIT_CONCEPT_GLOSS, &V::OnEditConceptGloss)
    ON_COMMAND(ID_PA_EDIT_CONCEPT_LEVEL, &V::OnEditConceptComplexityLevel)
    ON_BN_CLICKED(IDC_PA_ONTOLOGY, &V::OnOntology)
    ON_BN_CLICKED(IDC_PA_EDIT_TEXT, &V::OnEditText)
    ON_BN_CLICKED(IDC_PA_APPEND_TEXT, &V::OnAppendText)
    ON_BN_CLICKED(IDC_PA_ANALYSIS_NOTES, &V::OnAnalysisNotes)
    ON_BN_CLICKED(IDC_PA_SOURCE_NOTES, &V::OnSourceNotes)
    ON_BN_CLICKED(IDC_PA_TRANSFER_RULES, &V::OnTransferRules)
    ON_WM_VSCROLL()
    ON_WM_MOUSEMOVE()
    ON_BN_CLICKED(IDC_PA_ANALYZE, &V::OnAnalyze)
    ON_BN_CLICKED(IDC_PA_REANALYZE, &V::OnReanalyze)
    ON_BN_CLICKED(IDC_PA_GENERATE, &V::OnGenerate)
    ON_BN_CLICKED(IDC_PA_SAVE, &V::OnSave)
    ON_BN_CLICKED(IDC_PA_PASSAGE, &V::OnPassage)
    ON_BN_CLICKED(IDC_PA_STAGE1, &V::OnStage1)
    ON_BN_CLICKED(IDC_PA_STAGE2, &V::OnStage2)
    ON_BN_CLICKED(IDC_PA_STAGE3, &V::OnStage3)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CUtilitiesView, CFormView)
    ON_EVENT(CUtilitiesView, IDC_PA_UPPER_GRID, 54, OnDrawCellUpperGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUtilitiesView, IDC_PA_LOWER_GRID, 54, OnDrawCellLowerGrid, VTS_I2 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUtilitiesView, IDC_PA_UPPER_GRID, -606, OnMouseMoveUpperGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CUtilitiesView, IDC_PA_LOWER_GRID, -606, OnMouseMoveLowerGrid, VTS_I2 VTS_I2 VTS_I4 VTS_I4)
    ON_EVENT(CUtilitiesView, IDC_PA_UPPER_GRID, 4, OnEvent4UpperGrid, VTS_NONE)
    ON_EVENT(CUtilitiesView, IDC_PA_LOWER_GRID, 4, OnEvent4LowerGrid, VTS_NONE)
    ON_EVENT(CUtilitiesView, IDC_PA_LOWER_GRID, 50, OnClickLowerGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUtilitiesView, IDC_PA_UPPER_GRID, 50, OnClickUpperGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUtilitiesView, IDC_PA_THING_LIST_GRID, 50, OnClickThingListGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUtilitiesView, IDC_PA_THING_LIST_GRID, -602, OnKeyDownThingListGrid, VTS_PI2 VTS_I2)
    ON_EVENT(CUtilitiesView, IDC_PA_UPPER_GRID, 53, OnCellMouseDownUpperGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
    ON_EVENT(CUtilitiesView, IDC_PA_LOWER_GRID, 53, OnCellMouseDownLowerGrid, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_PI4)
END_EVENTSINK_MAP()

namespace {

constexpr UINT kRuleTreeBitmap = 175;  // the tree item picture the views share
constexpr int kRuleNameField = 1559;   // "Rule's Name" of the rule editors

// The structure-editing buttons, in the order their state is released.
constexpr int kStructureButtons[] = {IDC_PA_EPISODE,      IDC_PA_PARAGRAPH,         IDC_PA_PROPOSITION,
                                     IDC_PA_SUBORDINATE_PROP, IDC_PA_NP,            IDC_PA_VP,
                                     IDC_PA_ADJP,         IDC_PA_ADVP,              IDC_PA_INSERT_WORD,
                                     IDC_PA_MOVE_WORDS,   IDC_PA_DELETE_WORDS,      IDC_PA_FEATURES,
                                     IDC_PA_COMPLEX_PAIRINGS, IDC_PA_TOGGLE_EXPLICIT, IDC_PA_SENSES,
                                     IDC_PA_REPLACE_WORD, IDC_PA_COPY,              IDC_PA_PASTE,
                                     IDC_PA_INSERT_A_STRUCTURE};

// What the analysis buttons show or hide while verses are compared.
constexpr int kAnalysisControls[] = {
    IDC_PA_SAVE_ANALYSIS, IDC_PA_NEXT,          IDC_PA_PREVIOUS,     IDC_PA_PRINT,           IDC_PA_ANALYSIS_NOTES,
    IDC_PA_SOURCE_NOTES,  IDC_PA_EDIT_TEXT,     IDC_PA_ANALYZE,      IDC_PA_GENERATE,        IDC_PA_REANALYZE,
    IDC_PA_SAVE,          IDC_PA_EPISODE,       IDC_PA_PARAGRAPH,    IDC_PA_PROPOSITION,     IDC_PA_SUBORDINATE_PROP,
    IDC_PA_NP,            IDC_PA_VP,            IDC_PA_ADJP,         IDC_PA_ADVP,            IDC_PA_INSERT_WORD,
    IDC_PA_REPLACE_WORD,  IDC_PA_MOVE_WORDS,    IDC_PA_DELETE_WORDS, IDC_PA_FEATURES,        IDC_PA_SENSES,
    IDC_PA_COMPLEX_PAIRINGS, IDC_PA_TOGGLE_EXPLICIT, IDC_PA_THING_LIST, IDC_PA_COPY,       IDC_PA_PASTE,
    IDC_PA_SEARCH_VERSES, IDC_PA_SEARCH_GRAMMAR, IDC_PA_INFO_LINE,   IDC_PA_THING_LIST_GRID, IDC_PA_RULE_TREE};

// Sets the format for text that has none of its own. The size is in twentieths of a point, so 209
// is 10.45 points; 0 leaves the control's size alone because CFM_SIZE is then not in the mask.
// Bold is in the mask but not in the effects, which turns it off.
void SetArialDefault(CRichEditCtrl& edit, int twips)
{
    CHARFORMAT cf{};
    cf.cbSize = sizeof(cf);
    cf.dwMask = CFM_FACE | CFM_BOLD | (twips ? CFM_SIZE : 0);
    cf.dwEffects = 0;
    cf.yHeight = twips;
    const CString face(u"Arial");
    // The structure was zeroed above, so the copied name is already ended by a null character.
    for (int i = 0; i < face.GetLength(); ++i)
        cf.szFaceName[i] = face[i];
    edit.SetDefaultCharFormat(cf);
}

// The font that was in the context before is put back, because a font still selected into a device
// context can't be deleted properly and CreateFonts deletes these fonts when it runs again.
int TextHeight(CDC& dc, CFont& font, LPCTSTR text)
{
    CFont* old = dc.SelectObject(&font);
    const int h = dc.GetTextExtent(CString(text)).cy;
    dc.SelectObject(old);
    return h;
}

}  // namespace

// Runs in both directions: UpdateData(FALSE) carries the members to the controls, UpdateData(TRUE)
// the other way. Code that sets a text member must call UpdateData(FALSE) before the person sees
// it.
void CUtilitiesView::DoDataExchange(CDataExchange* pDX)
{
    CFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PA_RULE_TREE, RuleTree);
    DDX_Control(pDX, IDC_PA_VERSE_TEXT, VerseTextEdit);
    DDX_Control(pDX, IDC_PA_INFO_LINE, InfoLineEdit);
    DDX_Control(pDX, IDC_PA_TRANSFER_RULES, TransferRulesButton);
    DDX_Control(pDX, IDC_PA_TOGGLE_EXPLICIT, ToggleExplicitButton);
    DDX_Control(pDX, IDC_PA_EPISODE, EpisodeButton);
    DDX_Control(pDX, IDC_PA_PARAGRAPH, ParagraphButton);
    DDX_Control(pDX, IDC_PA_PASTE, PasteButton);
    DDX_Control(pDX, IDC_PA_COPY, CopyButton);
    DDX_Control(pDX, IDC_PA_REPLACE_WORD, ReplaceWordButton);
    DDX_Control(pDX, IDC_PA_SENSES, SensesButton);
    DDX_Control(pDX, IDC_PA_VP, VPButton);
    DDX_Control(pDX, IDC_PA_SUBORDINATE_PROP, SubordinatePropButton);
    DDX_Control(pDX, IDC_PA_NP, NPButton);
    DDX_Control(pDX, IDC_PA_INSERT_WORD, InsertWordButton);
    DDX_Control(pDX, IDC_PA_MOVE_WORDS, MoveWordsButton);
    DDX_Control(pDX, IDC_PA_FEATURES, FeaturesButton);
    DDX_Control(pDX, IDC_PA_DELETE_WORDS, DeleteWordsButton);
    DDX_Control(pDX, IDC_PA_PROPOSITION, PropositionButton);
    DDX_Control(pDX, IDC_PA_COMPLEX_PAIRINGS, ComplexPairingsButton);
    DDX_Control(pDX, IDC_PA_ADVP, AdvPButton);
    DDX_Control(pDX, IDC_PA_ADJP, AdjPButton);
    DDX_Control(pDX, IDC_PA_INSERT_A_STRUCTURE, InsertAStructureButton);
    DDX_Text(pDX, IDC_PA_REFERENCE_TEXT, ReferenceText);
    DDV_MaxChars(pDX, ReferenceText, 100);
    DDX_Text(pDX, IDC_PA_PASSAGE_TEXT, PassageText);
    DDV_MaxChars(pDX, PassageText, 300);
    DDX_Control(pDX, IDC_PA_UPPER_GRID, UpperGrid);
    DDX_Control(pDX, IDC_PA_THING_LIST_GRID, ThingListGrid);
    DDX_Text(pDX, IDC_PA_VERSE_TEXT, VerseText);
    // RedrawVerse and ShowVerse cut their text to this same length; raise one without the other
    // and text is either lost or refused when it is read back.
    DDV_MaxChars(pDX, VerseText, 2000);
    DDX_Control(pDX, IDC_PA_LOWER_GRID, LowerGrid);
    DDX_Text(pDX, IDC_PA_INFO_LINE, InfoLineText);
    DDV_MaxChars(pDX, InfoLineText, 1000);
    DDX_CBIndex(pDX, IDC_PA_COMPARE_COMBO, CompareComboIndex);
    DDX_Control(pDX, IDC_PA_COMPARE_COMBO, CompareCombo);
    DDX_Check(pDX, IDC_PA_COMPARE, CompareChecked);
    DDX_Check(pDX, IDC_PA_RECORD_REFERENCES, RecordReferencesInRules);
    DDX_Check(pDX, IDC_PA_SINGLE_SENTENCE, SingleSentenceMode);
    // The value is the zero-based place of the chosen button in the group that starts at this
    // control, so the 1 set in OnInitialUpdate picks the second button.
    DDX_Radio(pDX, IDC_PA_GENERATOR, GeneratorAnalyzerChoice);
    // The rule position fields show what the run last reported.
    DDX_Text(pDX, IDC_PA_RULE_TYPE_FIELD, RuleTypeFieldText);
    DDX_Text(pDX, IDC_PA_GROUP_FIELD, GroupFieldText);
    DDX_Text(pDX, IDC_PA_RULE_FIELD, RuleFieldText);
}

LRESULT CUtilitiesView::OnHelpHitTest(WPARAM, LPARAM) { return 0x20000 + kTemplateId; }

// Sets the view up in an order that matters: the document first, then the text type and reference,
// then the fonts, which depend on the type, then the layout, and only then the verse and the rule
// tree. With a document of another class nothing is set up, and Document stays null, which many
// methods here test for.
void CUtilitiesView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    Document = dynamic_cast<CQM1Doc*>(GetDocument());
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    d.CurrentView = this;
    // The token arrays must have their full size before a verse is loaded or laid out, since they
    // are read and written by token index.
    if (d.TranslationSourceWords.GetSize() < CQM1Doc::MaxVerseTokens)
        d.AllocateWorkingArrays();
    CWaitCursor wait;
    if (!CReferenceUtils::HasBibleDatabase(&d)) {
        SetDlgItemText(IDC_PA_PREVIOUS, u"Previous Text");
        SetDlgItemText(IDC_PA_NEXT, u"Next Text");
    }
    // Set before the reference is asked for and the fonts are made, because both take the text
    // type.
    SourceTextType = d.CurrentSourceTextType;
    CompareChecked = 0;
    RecordReferencesInRules = 0;
    GeneratorAnalyzerChoice = 1;
    // The rule loader reads the transfer and source-analysis rules afresh.
    d.RestructuringRulesChanged = TRUE;
    d.GetDevelopmentReference(&CurrentBook, &CurrentChapter, &CurrentVerse, SourceTextType);
    ReferenceText = CReferenceUtils::FormatReference(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    UpdateData(FALSE);
    SetArialDefault(VerseTextEdit, 209);
    SetArialDefault(InfoLineEdit, 209);
    // Must come before RedrawVerse, so that the verse is laid out with fonts and line heights that
    // exist.
    CreateFonts();
    for (CDatatbl* grid : {&UpperGrid, &LowerGrid}) {
        grid->SetBackColor(0xFFFFFF);
        CDatatblCurrentCell cell = grid->GetCurrentCell();
        cell.SetProp19(0xFFFFFF);
        cell.SetColor(0xFFFFFF);
        cell.SetProp2(0);
        cell.SetProp3(5);
    }
    LowerGrid.ShowWindow(SW_HIDE);
    for (int id : {IDC_PA_COMPARE_COMBO, IDC_PA_ANALYZE_HIDDEN, IDC_PA_GRID_SPIN, IDC_PA_SAVED_ANALYSIS_LABEL,
                   IDC_PA_NEW_ANALYSIS_LABEL, IDC_PA_RECORD_REFERENCES, IDC_PA_CLEAR_REFERENCES,
                   IDC_PA_TOGGLE_EXPLICIT, IDC_PA_PROPOSITION_SPIN})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    if (CWnd* save = GetDlgItem(IDC_PA_SAVE))
        save->EnableWindow(FALSE);
    for (CRichEdit3Ctrl* pane : {&UpperInfoPopup, &LowerInfoPopup}) {
        // The panes are created only once; if this method runs again, the existing windows are
        // used and just formatted and hidden anew. Their tiny rectangle is a placeholder for a
        // hidden window.
        if (!pane->GetSafeHwnd())
            pane->Create(ES_MULTILINE | WS_CHILD | WS_BORDER, CRect(1, 1, 2, 2), this, 1);
        SetArialDefault(*pane, 0);
        pane->SetBackgroundColor(FALSE, 0xE0FEFE);
        pane->ShowWindow(SW_HIDE);
    }
    UpperInfoPopupShown = LowerInfoPopupShown = FALSE;
    ArrangeControls();
    CopyButton.LoadBitmaps(211);
    PasteButton.LoadBitmaps(212);
    // For the types after 2, two buttons get other captions and Edit Text stays visible. For types
    // 0 to 2 it is hidden, the same condition that ShowAnalysisButtons keeps to.
    if (SourceTextType > 2) {
        TransferRulesButton.SetWindowText(u"Compare Verses");
        SetDlgItemText(IDC_PA_PRISTINE, u"Text");
    } else if (CWnd* edit = GetDlgItem(IDC_PA_EDIT_TEXT)) {
        edit->ShowWindow(SW_HIDE);
    }
    RedrawVerse();
    FillRuleTree();
    // Cleared after the tree is filled, since filling it can send selection notices that would set
    // these fields.
    SelectedTreeItem = nullptr;
    SelectedRuleType = SelectedRuleCategory = SelectedRuleGroup = SelectedRule = 0;
    CancelRequested = FALSE;
    // Reanalyze is offered only when a manual analysis is stored for this verse.
    if (CWnd* reanalyze = GetDlgItem(IDC_PA_REANALYZE))
        reanalyze->EnableWindow(
            !d.GetManualAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType).IsEmpty());
    // The rule tree's item pictures: the tree picture, twice.
    RuleTreeImages.DeleteImageList();
    // The old list is deleted first because Create needs an object with no image list attached,
    // and this method can run more than once. The tree only refers to the list, so RuleTreeImages
    // has to live as long as the tree uses it.
    RuleTreeImages.Create(12, 12, ILC_COLOR, 0, 2);
    AfxAddBitmapToImageList(RuleTreeImages, kRuleTreeBitmap);
    AfxAddBitmapToImageList(RuleTreeImages, kRuleTreeBitmap);
    RuleTree.SetImageList(&RuleTreeImages, TVSIL_NORMAL);
    // The tips appear only because PreTranslateMessage relays the mouse messages to this control.
    // A control that exists already is left alone, so no tool is added twice.
    if (!ToolTips.GetSafeHwnd() && ToolTips.Create(this)) {
        const std::pair<int, const char16_t*> tips[] = {
            {IDC_PA_STAGE1, u"This stage scans through a passage and lets you enter new concepts into the ontology, "
                            u"resolve ambiguous parts of speech, correct missing brackets, etc."},
            {IDC_PA_STAGE2, u"This stage analyzes each verse in the passage, and generates and saves each verse."},
            {IDC_PA_STAGE3, u"This stage checks the integrity of the analysis for each verse in the passage."},
        };
        for (const auto& [id, tip] : tips)
            if (CWnd* button = GetDlgItem(id))
                ToolTips.AddTool(button, tip);
        ToolTips.Activate(TRUE);
    }
    // Comes last, so that no earlier step, such as enabling Reanalyze, can switch a greyed button
    // on again.
    GreyUnbuiltCommands();
}

// Works by asking the command routing rather than by a list of finished commands: once a handler
// is added to the message map, its button is no longer greyed. It only disables; it never enables
// a button.
void CUtilitiesView::GreyUnbuiltCommands()
{
    // Buttons whose commands are not in the view yet are greyed rather than
    // left to do nothing when clicked. (The check boxes are read by the
    // commands that use them.)
    static constexpr int kCommandControls[] = {
        IDC_PA_PREVIOUS, IDC_PA_NEXT, IDC_PA_REFERENCE, IDC_PA_SAVE_ANALYSIS,
        IDC_PA_ANALYSIS_NOTES, IDC_PA_SOURCE_NOTES, IDC_PA_EDIT_TEXT, IDC_PA_APPEND_TEXT,
        IDC_PA_PRINT, IDC_PA_TRANSFER_RULES, IDC_PA_REANALYZE, IDC_PA_PRISTINE, IDC_PA_IMPORT_XML,
        IDC_PA_CLEAR_REFERENCES, IDC_PA_ANALYZE_HIDDEN, IDC_PA_CANCEL, IDC_PA_PASSAGE,
        IDC_PA_STAGE1, IDC_PA_STAGE2, IDC_PA_STAGE3, IDC_PA_ANALYZE, IDC_PA_INSERT_A_STRUCTURE, IDC_PA_EPISODE,
        IDC_PA_PARAGRAPH, IDC_PA_PROPOSITION, IDC_PA_SUBORDINATE_PROP, IDC_PA_GENERATE, IDC_PA_SAVE,
        IDC_PA_ONTOLOGY, IDC_PA_NP, IDC_PA_VP, IDC_PA_ADJP, IDC_PA_ADVP, IDC_PA_COMPLEX_PAIRINGS,
        IDC_PA_INSERT_WORD, IDC_PA_DELETE_WORDS, IDC_PA_MOVE_WORDS, IDC_PA_REPLACE_WORD, IDC_PA_SEARCH_GRAMMAR,
        IDC_PA_COPY, IDC_PA_PASTE, IDC_PA_SENSES, IDC_PA_FEATURES, IDC_PA_SEARCH_VERSES, IDC_PA_THING_LIST,
        IDC_PA_DIRECT_SPEECH, IDC_PA_TOGGLE_EXPLICIT,
    };
    // With a handler structure passed in, OnCmdMsg only reports whether someone would take the
    // click and does not run the command. The question also goes to the document, as real commands
    // do, so a handler there counts as well.
    for (int id : kCommandControls) {
        AFX_CMDHANDLERINFO handler;
        if (CWnd* control = GetDlgItem(id); control && !OnCmdMsg(static_cast<UINT>(id), BN_CLICKED, nullptr, &handler))
            control->EnableWindow(FALSE);
    }
}

void CUtilitiesView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    // The editor opened last from the rule tree takes the focus once, in
    // its "Rule's Name" field.
    const int types[] = {0, 0, 2, 17, 18, 19, 20};
    // EditorToReopen is an index into types: 2 stands for rule type 2, 3 for 17, 4 for 18, 5 for
    // 19 and 6 for 20. The two leading zeros only fill places 0 and 1, which the range test shuts
    // out. A slot without an open window is passed over.
    if (EditorToReopen >= 2 && EditorToReopen <= 6)
        if (std::unique_ptr<COpenedWindow>* slot = RuleEditorSlot(types[EditorToReopen], nullptr, nullptr);
            slot && *slot && (*slot)->Window())
            if (CWnd* name = (*slot)->Window()->GetDlgItem(kRuleNameField))
                name->SetFocus();
    // Reset even when no editor was found, so that later activations leave the focus where it is.
    EditorToReopen = 0;
}

// Mouse messages over a button go to the button's window, not to the tooltip control, so they are
// passed on here before they are dispatched.
BOOL CUtilitiesView::PreTranslateMessage(MSG* pMsg)
{
    if (ToolTips.GetSafeHwnd())
        ToolTips.RelayEvent(pMsg);
    return CFormView::PreTranslateMessage(pMsg);
}

// Makes the three fonts of a token and the row height that follows from them. It can be called
// again, for instance after the text type or a font setting has changed, since the old fonts are
// deleted first.
void CUtilitiesView::CreateFonts()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    // CreatePointFont needs a CFont with nothing attached, so the old font has to go before the
    // new one is made.
    for (CFont* font : {&SourceFont, &TagFont, &TargetFont})
        font->DeleteObject();
    // The grid's device context turns points into pixels. When the grid has no window, null is
    // passed and the screen is used instead, but the line heights are then not measured and keep
    // their former values.
    CDC* dc = UpperGrid.GetSafeHwnd() ? UpperGrid.GetDC() : nullptr;
    const CString language = d.GetCurrentLanguage();
    // CreatePointFont takes tenths of a point, hence the factor 10: a size of 12 is passed as 120,
    // and the 100 used for the tags is 10 points.
    if (!TargetFont.CreatePointFont(d.GetTargetFontSize(FALSE, language) * 10, d.GetTargetFontName(FALSE, language),
                                    dc))
        AfxMessageBox(u"Unable to create target font.");
    if (!TagFont.CreatePointFont(100, u"Arial", dc))
        AfxMessageBox(u"Unable to create Arial font.");
    if (!SourceFont.CreatePointFont(d.GetSourceFontSize(SourceTextType) * 10, d.GetSourceFontName(SourceTextType),
                                    dc))
        AfxMessageBox(u"Unable to create source font.");
    if (dc) {
        SourceLineHeight = TextHeight(*dc, SourceFont, u"Xg");
        TagLineHeight = TextHeight(*dc, TagFont, u"Ag");
        TargetLineHeight = TextHeight(*dc, TargetFont, u"Ag");
        UpperGrid.ReleaseDC(dc);
    }
    // A grid row holds the source, tag and target lines one above the other, with 10 added for
    // space: heights of 20, 16 and 18 give a row of 64. Both grids use the same height.
    const auto rowHeight = static_cast<float>(SourceLineHeight + TagLineHeight + TargetLineHeight + 10);
    for (CDatatbl* grid : {&UpperGrid, &LowerGrid})
        if (grid->GetSafeHwnd())
            grid->GetRows().SetHeight(rowHeight);
    // The noun column follows the font of the source text, so it has to be set again whenever the
    // type changes; the second column stays in Arial.
    if (ThingListGrid.GetSafeHwnd()) {
        CDatatblColumn nouns = ThingListGrid.GetColumns().GetItem(0);
        if (auto font = d.CreateSourceOleFont(SourceTextType))
            nouns.SetFont(*font);
        nouns.SetProp21(SourceTextType == 0 ? 2 : 0);
        ThingListGrid.GetColumns().GetItem(1).SetFont(CDatatblFont(u"Arial", 9.0f));
    }
}

// Places the controls from the size of the monitor, not that of the view's window, so resizing the
// window does not change the layout.
void CUtilitiesView::ArrangeControls()
{
    if (!Document)
        return;
    // On a screen of 1024 by 768, a is 413, b is 483 and L is 424; at 1920 by 1080 they are 725,
    // 795 and 1320. Here a is the top of the tree, b the first row of buttons and L the left edge
    // of the editing block.
    int w = 0, h = 0;
    Document->GetMonitorSize(w, h);
    // The editing block stands right of the rule tree and the rows of the
    // rule and the passage, which need the 424 pixels a 1024-pixel screen
    // leaves them: on a narrower one it keeps that place, past the view's
    // edge, where the form's bar reaches it, rather than cover them.
    const int a = h - 355, b = a + 70, L = std::max(w - 600, 424);
    auto place = [&](int id, int x, int y, int cx, int cy) {
        if (CWnd* control = GetDlgItem(id))
            control->MoveWindow(x, y, cx, cy, TRUE);
    };
    place(IDC_PA_VERSE_TEXT, 10, 37, w - 20, 80);
    // The grid ends at 120 + h - 480, which is h - 360, 5 pixels above the tree at a. Changing one
    // of these numbers means changing the others. Both grids share one rectangle.
    place(IDC_PA_UPPER_GRID, 10, 120, w - 20, h - 480);
    place(IDC_PA_LOWER_GRID, 10, 120, w - 20, h - 480);
    // Starting at 10 with a width of L - 14, the tree ends at L - 4, just clear of the editing
    // block.
    place(IDC_PA_RULE_TREE, 10, a, L - 14, 170);
    place(IDC_PA_INFO_LINE, L, a, 590, 65);
    place(IDC_PA_CANCEL, 10, a + 175, 60, 20);
    // One pixel narrower than 10, so that it ends where Cancel begins.
    place(IDC_PA_ACCESS_CODE, 1, a + 175, 9, 20);
    // The label starts clear of Cancel, with room for its caption.
    place(IDC_PA_RULE_TYPE_LABEL, 74, a + 177, 62, 15);
    place(IDC_PA_RULE_TYPE_FIELD, 137, a + 175, 130, 20);
    place(IDC_PA_GROUP_LABEL, 270, a + 177, 35, 15);
    place(IDC_PA_GROUP_FIELD, 308, a + 175, 30, 20);
    place(IDC_PA_RULE_LABEL, 340, a + 177, 35, 15);
    place(IDC_PA_RULE_FIELD, 380, a + 175, 30, 20);
    place(IDC_PA_PASSAGE, 10, a + 198, 60, 20);
    // On a narrow screen the editing block (from L) reaches into the row of
    // the passage and the stages: the passage field gives up that room.
    const int passageWidth = std::max(60, 220 - std::max(0, 510 - (L - 6)));
    // With the full width of 220 the third stage button ends at 510. At L = 424 the room ends at
    // 418, so the field gives up 92 and is 128 wide, and the last button ends at 80 + 128 + 10 +
    // 200 = 418. The full width is reached from L = 516 on, and 60 is the least.
    place(IDC_PA_PASSAGE_TEXT, 80, a + 198, passageWidth, 20);
    // Counts up from IDC_PA_STAGE1, so the ids of the three stage buttons have to be consecutive.
    for (int i = 0, x = 80 + passageWidth + 10; i < 3; ++i, x += 70)
        place(IDC_PA_STAGE1 + i, x, a + 198, 60, 20);
    // The editing block: five columns of buttons beside the thing list.
    struct Column {
        int x, width;
        std::initializer_list<int> ids;  // from row b down, 25 pixels apart; 0 leaves a row free
    };
    const Column columns[] = {
        // One pixel over the first column's 90 lets "Subordinate Prop" show whole.
        {L, 91, {IDC_PA_ANALYZE, IDC_PA_INSERT_A_STRUCTURE, IDC_PA_EPISODE, IDC_PA_PARAGRAPH, IDC_PA_PROPOSITION,
                 IDC_PA_SUBORDINATE_PROP}},
        {L + 95, 53, {IDC_PA_GENERATE, IDC_PA_SAVE, IDC_PA_NP, IDC_PA_VP, IDC_PA_ADJP, IDC_PA_ADVP}},
        {L + 153, 97, {IDC_PA_COMPLEX_PAIRINGS, IDC_PA_INSERT_WORD, IDC_PA_DELETE_WORDS, IDC_PA_MOVE_WORDS,
                       IDC_PA_REPLACE_WORD, IDC_PA_SEARCH_GRAMMAR}},
        {L + 255, 80, {0, IDC_PA_SENSES, IDC_PA_FEATURES, IDC_PA_SEARCH_VERSES, IDC_PA_THING_LIST,
                       IDC_PA_DIRECT_SPEECH, IDC_PA_TOGGLE_EXPLICIT}},
    };
    // y moves down for a 0 and for a missing control too, so what follows keeps its row. In the
    // fourth column Senses is in the second row at b + 25 and Direct Speech in the sixth at b +
    // 125.
    for (const Column& c : columns) {
        int y = b;
        for (int id : c.ids) {
            if (id)
                place(id, c.x, y, c.width, 23);
            y += 25;
        }
    }
    // This is the rectangle that the second column gives to Save, in its second row.
    place(IDC_PA_ONTOLOGY, L + 95, b + 25, 53, 23);
    // Copy and Paste stand side by side in the row that the 0 in the fourth column leaves free.
    place(IDC_PA_COPY, L + 265, b, 23, 23);
    place(IDC_PA_PASTE, L + 300, b, 23, 23);
    // Ends at L + 590, level with the right edge of the information line above it.
    place(IDC_PA_THING_LIST_GRID, L + 340, b, 250, 147);
    for (CDatatbl* grid : {&UpperGrid, &LowerGrid})
        if (grid->GetSafeHwnd())
            grid->GetColumns().GetItem(0).SetWidth(static_cast<float>(w - 25));
    if (ThingListGrid.GetSafeHwnd())
        ThingListGrid.GetColumns().GetItem(0).SetWidth(173.0f);
}

// Hiding takes in the whole list, while showing passes over what keptHidden names. A control added
// to the list that normally stays hidden must be named there too, or it appears after the first
// comparison.
void CUtilitiesView::ShowAnalysisButtons(BOOL show)
{
    // Coming back from the comparison, the controls the view keeps hidden
    // stay hidden: Save would lie on Ontology, Toggle Explicit under the
    // editing block, and Edit Text is only for the texts after type 2.
    const auto keptHidden = [this](int id) {
        return id == IDC_PA_PRINT || id == IDC_PA_REANALYZE || id == IDC_PA_SAVE || id == IDC_PA_TOGGLE_EXPLICIT ||
               (id == IDC_PA_EDIT_TEXT && SourceTextType <= 2);
    };
    for (int id : kAnalysisControls)
        if (CWnd* control = GetDlgItem(id); control && !(show && keptHidden(id)))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Releases the pushed look of the structure buttons and disables Save. It does not touch EditMode,
// so ending an editing command needs that done separately.
void CUtilitiesView::ResetButtonStates()
{
    for (int id : kStructureButtons)
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id)))
            button->SetState(FALSE);
    if (CWnd* save = GetDlgItem(IDC_PA_SAVE))
        save->EnableWindow(FALSE);
}

// Paints at once instead of waiting for the next paint message. A control without a window is
// passed over, and a grid that has no inner grid yet is redrawn like an ordinary window.
void CUtilitiesView::RepaintNow(CWnd& control)
{
    if (!control.GetSafeHwnd())
        return;
    // A grid paints its picture anew only where it was told it is stale.
    if (auto* grid = dynamic_cast<CDatatbl*>(&control); grid && grid->GetGrid()) {
        grid->Repaint();
        return;
    }
    control.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The panes lie over the grids, so the grids are painted again where a pane has gone. The flags
// let a call with nothing shown cost no repaint, which matters when this is called often.
void CUtilitiesView::HidePopups()
{
    if (UpperInfoPopupShown) {
        UpperInfoPopup.ShowWindow(SW_HIDE);
        UpperInfoPopupShown = FALSE;
        RepaintNow(UpperGrid);
        // Outside this mode the upper pane's going needs only the upper grid painted again.
        if (TransferRulesMode)
            RepaintNow(LowerGrid);
    }
    if (LowerInfoPopupShown) {
        LowerInfoPopup.ShowWindow(SW_HIDE);
        LowerInfoPopupShown = FALSE;
        RepaintNow(UpperGrid);
        RepaintNow(LowerGrid);
    }
}

// Frees the windows and drawing objects the view made itself. It can be called twice: an empty
// font or list is simply left empty, and a pane without a window is passed over. Drawing the verse
// afterwards needs CreateFonts again.
void CUtilitiesView::ReleaseResources()
{
    for (CFont* font : {&TargetFont, &SourceFont, &TagFont})
        font->DeleteObject();
    for (CRichEdit3Ctrl* pane : {&UpperInfoPopup, &LowerInfoPopup})
        if (pane->GetSafeHwnd())
            pane->DestroyWindow();
    UpperInfoPopupShown = LowerInfoPopupShown = FALSE;
    RuleTreeImages.DeleteImageList();
}

// Does more than paint: it loads the verse of the current reference from the store into the
// document's arrays and resets the editing state. Edits that should be kept must be saved before
// this is called.
void CUtilitiesView::RedrawVerse()
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    KeepRuleTreeOnSourceText();
    CTesselUtils tessel;
    // The stored records are kept as they are, so that an unchanged verse
    // saves back as it was read.
    const BOOL myExamples =
        SourceTextType == kMyExamplesType && CurrentBook == kMyExamplesBook && !d.MyExamplesProject.IsEmpty();
    // A source text not shipped or not installed: said once, nothing read.
    const CString missing = myExamples ? CString() : d.MissingSourceTextDatabase(SourceTextType, CurrentBook);
    if (!missing.IsEmpty()) {
        CString message;
        message.Format(u"The source text database %s is not in the program folder, so there is no verse to show.",
                       missing.GetString());
        AfxMessageBox(message);
    }
    // A missing database gives 0 tokens without a loader being called; otherwise My Examples is
    // read from its project and other texts by their reference.
    int count = !missing.IsEmpty() ? 0
                : myExamples
                    ? tessel.LoadVerseFromDocumentText(d.MyExamplesProject, CurrentVerse, &d, TRUE, FALSE, FALSE)
                    : tessel.LoadVerse(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d, TRUE, FALSE,
                                       FALSE);
    // A negative result from a loader becomes 0, and a count above kMaxTokens is cut, so the loops
    // over the tokens stay within their limit.
    count = std::clamp(count, 0, kMaxTokens);
    // A verse stored in the Stage-1 form is one token; its tag line says so.
    if (count == 1 && d.TranslationAnalysis.GetAt(0).Left(9) == u"~~{|C-IDp")
        d.TranslationFeatures.SetAt(0, u"Ready for Stage 2 analysis.");
    LayOutVerse(count);
    // The colors left from the verse before are removed first, so that only the boundaries of this
    // one are colored.
    ClearTraceWordColors();
    ColorMatchingBoundaries();
    if (SingleSentenceMode)
        FindCurrentProposition();
    ResetVerseGridRows();
    for (int i = 0; i < CQM1Doc::MaxVerseTokens && i < d.TranslationHistory.GetSize(); ++i)
        d.TranslationHistory.SetAt(i, CString());
    // An index into the previous verse would point to some unrelated word here, so no word counts
    // as clicked.
    LastClickedWord = -1;
    // A range half marked with Ctrl, or tokens taken by Move Words, belonged
    // to the verse shown before: the next click starts afresh.
    SelectionStart = SelectionEnd = -1;
    // Mode 3 holds tokens that were taken out of the previous verse. The clipboard is emptied and
    // the mode goes back to 2, so they can't be put into this verse.
    if (EditMode == 3) {
        WordClipboard = TokenEntries{};
        EditMode = 2;
    }
    // So does the opening click of a bracket: its bracket went with that
    // verse, and the closing click would put an end to nothing here.
    if (EditMode >= 5 && EditMode <= 15 && EditMode % 2 == 1)
        --EditMode;
    FillThingListGrid();
    VerseEdited = FALSE;
    if (UpperGrid.GetSafeHwnd())
        UpperGrid.GetRows().SetProp19(2, 0);
    if (ThingListGrid.GetSafeHwnd())
        ThingListGrid.GetRows().SetProp19(2, 0);
    CString text;
    // Leaves before the verse text and saved translation are read, and clears both fields so that
    // nothing of the previous verse stays on the screen.
    if (!missing.IsEmpty()) {
        VerseText.Empty();
        InfoLineText.Empty();
        UpdateData(FALSE);
        return;
    }
    // Types 0 and 1 show the KJV text and types 2 to 4 the source verse. From 5 on it is the
    // example's own text or the words of the verse.
    if (SourceTextType <= 1) {
        d.GetKJVVerseText(text, CurrentBook, CurrentChapter, CurrentVerse, FALSE);
    } else if (SourceTextType > 4) {
        if (myExamples)
            text = d.GetMyExample(d.MyExamplesProject, CurrentVerse, TRUE);
        else
            text = tessel.GetVerseWords(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, &d);
    } else {
        d.GetSourceVerse(text, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, TRUE);
    }
    VerseText = text.Left(2000);
    CString target;
    d.GetSavedTargetVerse(target, CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, FALSE, FALSE);
    // Only what stands before the first "~!~" is shown: "abc~!~def" gives "abc", and a text that
    // begins with the mark gives an empty line.
    if (const int cut = target.Find(u"~!~"); cut >= 0)
        target = target.Left(cut);
    InfoLineText = target.Left(1000);
    UpdateData(FALSE);
    // Comes after UpdateData, which puts the new verse text into its control; done earlier, the
    // highlight would meet the old text.
    HighlightPropositionText();
}

// Shows a verse whose tokens are already in the document's arrays: unlike RedrawVerse, it loads no
// tokens and leaves VerseEdited, EditMode and the marked range alone. The caller has to fill the
// arrays and pass their count.
void CUtilitiesView::ShowVerse(int tokenCount, int tokenIndex, int book, int chapter, int verse, int sourceTextType)
{
    if (!Document)
        return;
    CQM1Doc& d = *Document;
    KeepRuleTreeOnSourceText();
    LayOutVerse(tokenCount);
    ResetVerseGridRows();
    ReferenceText = CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, &d);
    // The reference becomes the current one, so a later save or redraw works on the verse shown
    // here.
    CurrentBook = book;
    CurrentChapter = chapter;
    CurrentVerse = verse;
    SourceTextType = sourceTextType;
    UpdateData(FALSE);
    ScrollUpperGridToWord(tokenIndex);
    // The row chosen for the previous verse has no meaning in the new list, so it goes back to the
    // first before the list is filled.
    ThingListRow = 0;
    FillThingListGrid();
    CTesselUtils tessel;
    CString text;
    // The choice goes by the arguments. An example's text comes from its project, but when no
    // project is named it is read as an ordinary source verse instead of being left empty.
    if (sourceTextType <= 1) {
        d.GetKJVVerseText(text, book, chapter, verse, FALSE);
    } else if (sourceTextType == kMyExamplesType && book == kMyExamplesBook) {
        if (!d.MyExamplesProject.IsEmpty())
            text = d.GetMyExample(d.MyExamplesProject, verse, TRUE);
        else
            d.GetSourceVerse(text, book, chapter, verse, sourceTextType, TRUE);
    } else if (sourceTextType == 2 || sourceTextType == kMyExamplesType) {
        d.GetSourceVerse(text, book, chapter, verse, sourceTextType, TRUE);
    } else {
        text = tessel.GetVerseWords(book, chapter, verse, sourceTextType, &d);
    }
    // Cut to the 2000 characters that DoDataExchange allows for this field; the second UpdateData
    // then shows it. InfoLineText is not renewed here.
    VerseText = text.Left(2000);
    UpdateData(FALSE);
}
