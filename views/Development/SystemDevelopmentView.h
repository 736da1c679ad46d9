#pragma once
// CSystemDevelopmentView: the "Lexicon and Grammar Development" view (view 11,
// form 106). One analysed verse is loaded, preprocessed and shown as a
// structure grid (linear or as a phrase-structure tree); Generate runs every
// stage over it with captions, progress and an optional breakpoint, and shows
// the generated text beside the saved, English and Word-document texts. The
// project's grammar stands beside it as a tree from which every rule editor
// opens; rules and groups are added, reordered, copied, deleted and dragged to
// and from the shared grammar library.
//
// One class, its members defined by role (each section below names its files):
//   SystemDevelopmentView.cpp               construction, maps, data exchange, initialisation, fonts
//   SystemDevelopmentView_Labels.cpp        category codes, prefixes and display labels
//   SystemDevelopmentView_Layout.cpp        grid layout, highlights and scrolling
//   SystemDevelopmentView_Drawing.cpp       owner drawing of the grid and the strip
//   SystemDevelopmentView_TreeLayout.cpp    phrase-structure tree rows and tree drawing
//   SystemDevelopmentView_Reload.cpp        verse reload and display colours
//   SystemDevelopmentView_Generate.cpp      Generate, Initialize and the generator's callbacks
//   SystemDevelopmentView_Navigation.cpp    verse navigation, options, setup, tool buttons
//   SystemDevelopmentView_TextDisplay.cpp   generated and saved text, search hits, Save Verse
//   SystemDevelopmentView_Information.cpp   information texts, tips, rule descriptions, builders
//   SystemDevelopmentView_GrammarTree.cpp   grammar tree: building, selection, editors, notifications
//   SystemDevelopmentView_LibraryTree.cpp   tree keys, drag and drop, the grammar library
//   SystemDevelopmentView_Words.cpp         grid cell events, target word editing, word menu
//   SystemDevelopmentView_Export.cpp        Export Grammar and its renderings
#include <array>
#include <functional>
#include <memory>

#include "generator/ExecuteRules.h"
#include "generator/GeneratorCallbacks.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/ProgressDlg.h"
#include "shared/RichEdit3Ctrl.h"
#include "views/Development/DevelopmentTools.h"

class CQM1Doc;

// Item data of a grammar-tree item: rule type x 100,000,000 + category index
// x 100,000 + group number x 1,000 + rule number; the library tree's items
// add 1,000,000,000.
struct GrammarTreeItemData {
    static constexpr DWORD_PTR kLibrary = 1000000000;
    static DWORD_PTR Make(int ruleType, int categoryIndex, int group, int rule)
    {
        return static_cast<DWORD_PTR>(ruleType) * 100000000 + static_cast<DWORD_PTR>(categoryIndex) * 100000 +
               static_cast<DWORD_PTR>(group) * 1000 + static_cast<DWORD_PTR>(rule);
    }
    static int RuleType(DWORD_PTR d) { return static_cast<int>((d % kLibrary) / 100000000); }
    static int CategoryIndex(DWORD_PTR d) { return static_cast<int>((d % 100000000) / 100000); }
    static int Group(DWORD_PTR d) { return static_cast<int>((d % 100000) / 1000); }
    static int Rule(DWORD_PTR d) { return static_cast<int>(d % 1000); }
};

// The rule selected in the grammar tree (0 = none at each level).
struct DevelopmentBreakpoint {
    int ruleType = 0;
    int category = 0;
    int group = 0;
    int rule = 0;
};

class CSystemDevelopmentView : public CFormView, public GeneratorCallbacks {
    DECLARE_DYNCREATE(CSystemDevelopmentView)
public:
    CSystemDevelopmentView();
    ~CSystemDevelopmentView() override;

    static constexpr int kMaxTokens = 500;
    static constexpr int kMaxRows = 50;
    static constexpr int kIgnoreSlots = 50;

    // Windows of other folders that the view opens, set by the application
    // (null: the command says it is not available).
    static inline std::function<void(CQM1Doc&)> ImplicitInfoDialog;       // button 1011
    static inline std::function<BOOL(CQM1Doc&)> SelectLanguageDialog;     // button 1236; TRUE when switched
    static inline std::function<void(CQM1Doc&)> PropositionAnalysisView;  // Analyzer mode (main frame)

    // ==== core: members bound to form 106 (SystemDevelopmentView.cpp) ====
    CButton m_alternativeAnalysesButton;  // 1232
    CButton m_analysisNotesButton;        // 1264
    CTreeCtrl m_libraryTree;              // 1129
    CButton m_generateButton;             // 1199
    CButton m_initializeButton;           // 1200
    CTreeCtrl m_grammarTree;              // 1128
    CButton m_nextButton;                 // 1110
    CDatatbl m_structureGrid;             // 1205
    CDatatbl m_generatedTextGrid;         // 1246
    CRichEdit3Ctrl m_targetTextEdit;      // 1646
    CRichEdit3Ctrl m_savedTextEdit;       // 1908
    CComboBox m_complexConceptsCombo;     // 2065
    CString m_breakpointText;             // 1909, at most 500 characters
    CString m_referenceText;              // 1214, at most 100 characters
    CString m_savedText;                  // at most 10,000 characters
    int m_showMorphemes = 0;              // 1210
    int m_showTree = 0;                   // 1211
    int m_singleSentence = 0;             // 1212
    int m_embedGlosses = 0;               // 1215
    int m_showGrammarLibrary = 0;         // 1889
    int m_runMode = -1;                   // radio 1952 "Generator" 0, 1953 "Analyzer" 1

    // ---- the current verse and its display state ----
    CQM1Doc* m_doc = nullptr;
    int m_sourceTextType = 0;
    int m_book = 1, m_chapter = 1, m_verse = 1;
    int m_wordCount = 0;
    int m_sentenceIndex = -1;
    int m_selectedWord = -1;
    int m_savedSelectedWord = -1;
    DevelopmentBreakpoint m_breakpoint;
    int m_generated = 0;
    int m_sourceShown = 0;
    int m_labelStage = 0;
    int m_infoPanelShown = 0;
    int m_lastToolWindow = 0;
    int m_showProgress = 1;
    CString m_accessCode;

    // ---- DevelopmentSetup digits ----
    int m_linearConstituentOrder = 0;  // 1
    int m_treeConstituentOrder = 0;    // 2
    int m_constituentOrder = 0;        // 3: 0-5 SVO, SOV, VSO, VOS, OVS, OSV
    int m_fullCategoryNames = 0;       // 4
    int m_screenArrangement = 0;       // 5
    int m_showBriefGlosses = 0;        // 6
    int m_promptForComments = 0;       // 8
    int m_savedScreenArrangement = 0, m_savedEmbedGlosses = 0, m_savedBriefGlosses = 0, m_savedGridFontSize = 0;
    int m_showSavedText = 0;
    int m_showThetaGridAdjustmentRule = 0;

    // ---- arrays ----
    std::array<int, kMaxTokens> m_clauseStarts{};
    std::array<int, kMaxRows> m_rowStarts{};
    std::array<CRect, kMaxTokens> m_wordCells{};
    CStringArray m_starTree;   // rows of the tree view, sized to 50
    CStringArray m_targetVerse;  // cells of the generated-text strip, sized to 50
    CStringArray m_exportLines;
    CString m_exportBuffer;    // growable: nothing is cut
    std::array<int, kIgnoreSlots> m_ignoredTargetStarts{}, m_ignoredTargetEnds{};
    std::array<int, kIgnoreSlots> m_ignoredSavedStarts{}, m_ignoredSavedEnds{};

    // ---- display resources ----
    CFont m_smallArialFont, m_arialLinearFont, m_arialTreeFont, m_targetLinearFont, m_targetTreeFont;
    CFont m_sourceLinearFont, m_sourceTreeFont, m_generatedTextFont, m_embeddedGlossFont;
    CFont m_grammarTreeArialFont, m_grammarTreeTargetFont;
    CImageList m_imageList;
    CRichEdit3Ctrl m_infoPanel;
    CTreeCtrl* m_grammarTreePtr = nullptr;
    CTreeCtrl* m_libraryTreePtr = nullptr;

    // ---- owned windows (null while the kind has no editor yet) ----
    std::unique_ptr<CDevelopmentToolWindow> m_restructuringRuleDlg, m_agreementRuleDlg, m_spelloutRuleDlg,
        m_cliticRuleDlg, m_movementRuleDlg, m_phraseStructureRuleDlg, m_morphophonemicRuleDlg, m_findReplaceRuleDlg,
        m_lexicalFormSelectionRuleDlg, m_searchForStructuresDlg, m_grammarWizardDlg, m_analysisNotesDlg,
        m_alternateAnalysesDlg, m_hideFeaturesDlg, m_speechStylesDlg, m_tenseAspectMoodDlg,
        m_thingThingRelationshipsDlg, m_mappingsDlg, m_editDeepFeatureValuesDlg, m_semanticDomainNamesDlg,
        m_searchGrammarDlg, m_lexicalRulesDlg, m_wordListDlg, m_exportGrammarOptionsDlg, m_relativeClauseDlg,
        m_setupSheet;
    std::unique_ptr<CProgressDlg> m_progressDlg;
    // The member that owns a window kind.
    std::unique_ptr<CDevelopmentToolWindow>& ToolWindow(DevelopmentTool tool);
    // Shows the window of that kind (made first when it has none) and
    // records `code` in m_lastToolWindow; FALSE when the kind is missing.
    BOOL OpenToolWindow(DevelopmentTool tool, int code);
    // Greys every button whose window kind has no editor.
    void GreyMissingTools();

    // ---- framework ----
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void InitializeView();
    void CreateDisplayFonts();
    void ArrangeControls();
    void ComputeGridLayout();
    LRESULT OnHelpHitTest(WPARAM, LPARAM);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // core: add further members of this section here.

    // ==== labels: categories and display labels (SystemDevelopmentView_Labels.cpp) ====
    CString GetCategoryPluralName(int category, BOOL suffix);
    CString GetCategoryPrefix(int category);
    CString GetDisplayLabel(const CString& featureLabel);
    int CategoryFromDisplayLabel(const CString& label);
    int CategoryFromFeaturePrefix(const CString& label);
    CString RemoveHiddenFeatures(const CString& featureLabel);
    int GetSenseIndex(int token);
    int SkipJoinerTokens(int start, int wordCount);
    CString StripBrackets(const CString& text);
    CString RemoveArialSegments(const CString& text);
    // labels: add further members of this section here.

    // ==== layout: structure grid layout, highlights, scrolling (SystemDevelopmentView_Layout.cpp) ====
    int m_sourceLineHeight = 0, m_labelLineHeight = 0, m_targetLineHeight = 0;
    void RedisplayStructure(int wordCount) override;
    void HighlightWord(int token, int kind, BOOL scroll) override;
    void ClearWordHighlights() override;
    void ScrollToWord(int token) override;
    void ResetGridScroll();
    int HitTestWord();
    // The fonts of the current view (linear or tree).
    CFont& SourceFont();
    CFont& LabelFont();
    CFont& TargetFont();
    // layout: add further members of this section here.

    // ==== drawing: owner drawing of the grid and the strip (SystemDevelopmentView_Drawing.cpp) ====
    void OnOwnerDrawStructureGrid(short part, long row, long column, long* handled);
    void OnOwnerDrawGeneratedTextGrid(short part, long row, long column, long* handled);
    void OnPaint();
    // drawing: add further members of this section here.

    // ==== tree layout: rows of the phrase-structure tree (SystemDevelopmentView_TreeLayout.cpp) ====
    CString m_treeText;
    void BuildTreeRows(const CString& clauseEntries, int& lastRow, int& rightEdge);
    CString GetNestingMarker(int token);
    CString GetAttachmentIndex(int token);
    CString GetRowStartX(int row);
    CString GetRowEndX(int row);
    CString FindPreviousAttachedEntry(const CString& clauseEntries, int token, const CString& head);
    CString MakeConnectorCells(const CString& rowText);
    CString OrderTreeEntries(const CString& clauseEntries);
    CString FindWordLeftEdge(int startRow, const CString& token);
    int FindTreeEntryRow(int startRow, const CString& token);
    CString FindPreviousSibling(int token);
    BOOL HasNestedConstituent(int token);
    void CollapseAllConstituents();
    void ApplyCollapseStates(int wordCount);
    void DrawConnectorLine(CDC& dc, int x, int y);
    void DrawTreeConnector(CDC& dc, int x, int y, int width, int state, BOOL fromLeft, BOOL fromAbove,
                           BOOL hasEarlierSibling, BOOL hangsFromClauseStart, BOOL phrase);
    int HasEarlierSiblingOnHead(int token);
    // tree layout: add further members of this section here.

    // ==== reload: verse reload and display colours (SystemDevelopmentView_Reload.cpp) ====
    void ReloadVerse();
    BOOL MarkClauseStarts();
    void CheckGenericGenitives();
    int FindSourceConcept(int category, const CString& key);
    void ApplyDisplayColors();
    int ExtractSingleSentence();
    void FillComplexConceptList();
    // reload: add further members of this section here.

    // ==== generate: Generate, Initialize, callbacks (SystemDevelopmentView_Generate.cpp) ====
    int m_generatorOptions[3] = {0, 0, 0};  // always 0, handed to the generator
    void OnGenerate();
    void OnInitialize();
    void ShowRuleProgress(int ruleType, int category, int group, int rule) override;
    void ClearStructureGrid() override;
    void SetTracedRuleType(int ruleType) override;
    void SetSelectedWord(int token) override;
    void PumpMessages() override;
    void RegenerateAfterEdit();
    void ResetSelection();
    void EnableControls(BOOL enable);
    // generate: add further members of this section here.

    // ==== navigation: verses, options, setup, tool buttons (SystemDevelopmentView_Navigation.cpp) ====
    void OnNextVerse();
    void OnPreviousVerse();
    void OnReference();
    void OnHistoryBack();
    void OnHistoryForward();
    void OnAnalyzer();
    void OnAnalysisNotes();
    void StoreDevelopmentReference(BOOL toBack);
    void GoToReference(const CString& entry);
    void StartMyExamples();
    void OnShowMorphemes();
    void OnShowTree();
    void OnSingleSentence();
    void OnEmbedGlosses();
    void OnShowGrammarLibrary();
    void OnSetup();
    void OnSelectLanguage();
    void OnHiddenButton();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void ShowSpinControls();
    void UpdateAlternativeAnalysesButton();
    void OnEditedRulesList();
    void OnSearchSemanticRepresentations();
    void OnSearchGrammar();
    void OnGrammarWizard();
    void OnRefreshGrammarTree();
    void OnFeatureSet();
    void OnExportGrammarButton();
    void OnAlternativeAnalyses();
    void OnImplicitInfo();
    void OnComplexConcepts();
    void OnOtherGrammars();
    // navigation: add further members of this section here.

    // ==== text display: generated and saved text, search hits, saving (SystemDevelopmentView_TextDisplay.cpp) ====
    // The Word documents' verse lookup (result 0 found, 1 documents not used,
    // 2 no document selected, 3 document missing, 4 verse not found; the
    // document's English text and its translation come back), set by the
    // application. Unset: the saved-text box shows no document line.
    static inline std::function<int(CQM1Doc&, int sourceTextType, int book, int chapter, int verse, int sentence,
                                    CString& english, CString& translation)>
        DocxVerseLookup;
    // Start and end positions of target-language text in the saved-text box,
    // all separated by ",".
    CString m_documentTextRange;
    int m_suppressSelChange = 0;
    int m_savedSelStart = 0, m_savedSelEnd = 0, m_targetSelStart = 0, m_targetSelEnd = 0;
    void ShowTargetText() override;
    void ShowSavedTranslation();
    // kind 1: bold red; any other kind: bold teal.
    void ColorTextRange(int start, int end, CRichEdit3Ctrl& edit, int kind);
    void ResetTextColor(CRichEdit3Ctrl& edit);
    void SetTargetFontOnRange(int start, int end, CRichEdit3Ctrl& edit);
    void AdjustSelectionForFontTags(int& start, int& end);
    void SkipIgnoredTargetRanges(int& start, int& end);
    void SkipIgnoredSavedRanges(int& start, int& end, int offset);
    int CountLineBreaksBefore(const CString& text, int limit);
    void CreateInfoPanel();
    void NormalizeIgnoredRanges(int list);
    CString RemoveIgnoredGeneratedRanges(const CString& text);
    CString RemoveIgnoredSavedRanges(const CString& text, int offset);
    void LoadSearchHit(int wordCount, int foundToken, int book, int chapter, int verse, int sourceTextType);
    void ShowSearchHitVerse(int book, int chapter, int verse, int sourceTextType);
    void OnSaveVerse();
    CString BuildSentenceBracketing();
    void OnRetrieveDocumentText();
    void OnCompareIgnoringTargetSelection();
    void OnCompareIgnoringSavedSelection();
    void OnSelectEnglishAudience();
    void OnSelchangeTargetText(NMHDR* pNMHDR, LRESULT* pResult);
    // text display: add further members of this section here.

    // ==== information: texts, tips, rule descriptions, builders (SystemDevelopmentView_Information.cpp) ====
    CString GetInformationText(int kind, int category, int index);
    CString WrapInformationLine(const CString& text);
    CString FormatArgumentStructure(const CString& line);
    CString CollectRoleExamples(const CString& role, const CString& examples);
    void ShowConceptTip(int token, int category, int x, int y);
    void ShowFeatureTip(int token, int category, int x, int y);
    void ShowWordHistoryTip(int token, int category, int x, int y);
    void HideInfoPanel();
    CString DecodeRuleMarker(const CString& history);
    CString BuildInputStructureFromSelection(const CString& list);
    CString BuildTestSentenceRepresentation(const CString& list);
    int CountListItems(const CString& list);
    int GetListItemToken(int n, const CString& list);
    void OnGrammarIssues();
    int BuildGenitiveRelationship(int token);
    // The grammar issues window (button 1905), built in a later issue: it gets
    // the document and the test structure of the collected tokens (empty when
    // none are being collected) and answers TRUE when it changed the grammar.
    // Unset: the button says that it is not available.
    static inline std::function<BOOL(CQM1Doc&, const CString& testStructure)> GrammarIssuesDialog;
    // Measures one line of a tip as the tip window shows it (tests replace it;
    // unset: the tip window's device context measures).
    std::function<CSize(const CString& line)> MeasureTipText;
    // The kinds of GetInformationText.
    CString GetConceptInformationText(int category, int index);  // 1
    CString GetTokenFeaturesText(int category, int token);        // 2
    CString GetMappedTargetWordsText(int category, int index);    // 3
    CString GetConceptRuleList(int category, int index);          // 5
    // The three lines of a verb's theta grid drawn as a box (empty grid: "").
    CString FormatThetaGridBox(const CString& grid);
    // The tip window: destroyed and made again before every tip.
    void RecreateWordTip();
    // Places the tip, `width` x `height` pixels, at `left` (view coordinates)
    // just under a cell whose bottom edge is given in grid coordinates.
    void PlaceWordTip(int left, int bottom, int width, int height);
    // "features changed from " + an item per changed feature + " by".
    CString DescribeFeatureChange(int category, const CString& oldLabel, const CString& newLabel);
    // Puts the text into the tip and turns its tags into fonts. `kind`:
    // 1 concept tip, 2 feature tip, 3 word-history tip.
    void RenderTipText(const CString& text, int kind);
    // The text without every "<ARI>", "<ARB>" and "<>".
    static CString StripFontTags(const CString& text);
    // The items of a selected-constituent list in ascending token order.
    CString SortListItems(const CString& list);
    // information: add further members of this section here.

    // ==== grammar tree: building, selection, editors, notifications (SystemDevelopmentView_GrammarTree.cpp) ====
    HTREEITEM m_currentTreeItem = nullptr;
    int m_fillingTree = 0;
    CString m_librarySourceText;
    void BuildGrammarTree();
    void BuildLibraryTree();
    void AddCategoryTreeItems(int ruleType, HTREEITEM familyItem);
    void AddRuleTreeItem(int ruleType, int category, int group, HTREEITEM parent);
    void AddRuleTreeItems(int ruleType, int category, HTREEITEM categoryItem);
    void SetGrammarSpyBreakpoint(DWORD_PTR itemData);
    void RefreshRuleTreeLabels(const CString& list);
    void OnSelchangedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangingGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClickGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclkGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRclickGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemexpandedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemexpandingGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomdrawGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangingLibraryTree(NMHDR* pNMHDR, LRESULT* pResult);
    void AskRuleChangeComment();
    void OfferConstituentToPhraseRule(const CString& notice);
    // editor notifications
    LRESULT OnRestructuringRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnAgreementRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnSpelloutRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnCliticRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnConstituentMovementRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnPhraseStructureRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnIdiomRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnLexicalRulesDlgClosed(WPARAM, LPARAM);
    LRESULT OnWordMorphophonemicRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnEditDeepFeatureValuesDlgClosed(WPARAM, LPARAM);
    LRESULT OnSearchForStructuresDlgClosed(WPARAM, LPARAM);
    LRESULT OnGrammarWizardDlgClosed(WPARAM, LPARAM);
    LRESULT OnAnalysisNotesDlgClosed(WPARAM, LPARAM);
    LRESULT OnRelativeClauseDlgClosed(WPARAM, LPARAM);
    LRESULT OnAlternateAnalysesDlgClosed(WPARAM, LPARAM);
    LRESULT OnGrammarBuilderHideFeaturesDlgClosed(WPARAM, LPARAM);
    LRESULT OnGrammarBuilderSpeechStylesDlgClosed(WPARAM, LPARAM);
    LRESULT OnGrammarBuilderTenseAspectMoodDlgClosed(WPARAM, LPARAM);
    LRESULT OnLexicalFormSelectionRuleDlgClosed(WPARAM, LPARAM);
    LRESULT OnThingThingRelationshipsDlgClosed(WPARAM, LPARAM);
    LRESULT OnTranslationSetupClosed(WPARAM, LPARAM);
    LRESULT OnSemanticDomainNamesDlgClosed(WPARAM, LPARAM);
    LRESULT OnSearchGrammarDlgClosed(WPARAM, LPARAM);
    LRESULT OnTranslationSetupApplied(WPARAM, LPARAM);
    LRESULT OnWordListDlgClosed(WPARAM, LPARAM);
    LRESULT OnMappingsDlgClosed(WPARAM, LPARAM);
    // grammar tree: add further members of this section here.

    // ==== library tree: keys, drag and drop, the grammar library (SystemDevelopmentView_LibraryTree.cpp) ====
    int m_libraryGroup = 0, m_libraryRule = 0;
    BOOL m_dragging = FALSE;
    HTREEITEM m_dragSource = nullptr;
    CTreeCtrl* m_hoverTree = nullptr;
    CTreeCtrl* m_dropTree = nullptr;
    HTREEITEM m_dropTarget = nullptr;
    CImageList* m_dragImage = nullptr;
    void OnKeydownGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    CString ParseCommaList(const CString& prefix, const CString& list);
    void OnBegindragGrammarTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBegindragLibraryTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnAccessCodeClicked();
    void OnDblclkLibraryTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelchangedLibraryTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnKeydownLibraryTree(NMHDR* pNMHDR, LRESULT* pResult);
    // library tree: add further members of this section here.

    // ==== words: grid cell events, target word editing, word menu (SystemDevelopmentView_Words.cpp) ====
    int m_hoveredWord = -1, m_hoveredLine = 0;
    CPoint m_mouseDownPoint{0, 0};
    int m_selectingConstituents = 0;
    CString m_selectedConstituents;
    void OnMouseMoveStructureGrid(short button, short shift, long x, long y);
    void OnClickStructureGrid(short button, long row, long column, long shift, long* cancel);
    void OnDblClickStructureGrid(short button, long row, long column, long shift, long* cancel);
    void OnMouseDownStructureGrid(short button, long row, long column, long shift, long* cancel);
    void OnGridEvent3StructureGrid();
    void OnGridEvent4StructureGrid();
    int FindMatchingBracket(int token);
    int FindEnclosingOpenBracket(int token);
    void OnEditTargetWord();
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnMapConceptToTargetWords();
    void OnGrammarSpyOnWord();
    void OnShowConceptOccurrences();
    void OnShowConceptTransferRules();
    void OnShowDescriptiveRules();
    void OnShowRulesApplied();
    void OnEditVerbThetaGridRule();
    void OnEditAdjectiveThetaGridRule();
    void OnBuildInputStructure();
    void OnCopySentencesToMyExamples();
    // words: add further members of this section here.

    // ==== export: Export Grammar and its renderings (SystemDevelopmentView_Export.cpp) ====
    CString m_ruleStructure;
    CStringArray m_structureFeatureLabels;
    int m_structureTokenCount = 0;
    LRESULT OnExportGrammar(WPARAM code, LPARAM);
    CString ExportGrammarLine(const CString& text, int plainText);
    CString IndentContinuationLines(const CString& text);
    CString FormatTokenFeatures(int token);
    CString FormatNameList(const CString& list, const CString& separator, int quoted);
    void WrapRuleText(int rowCount);
    int GetExportColumnWidth(int lastRow, int column);
    CString FormatStructureForExport(const CString& constituents);
    CString FormatRuleCells(const CString& cells, BOOL forward);
    int FormatPhoneticRule(const CString& bracketed, int firstRow);
    int FormatMorphophonemicRule(const CString& ruleText, int suffix);
    CString ExportTableRule(const CString& tableText, int wordCategory, int row, int modification, int plainText);
    BOOL IsGrammarTopicUsed(const CString& key, BOOL includeTurnedOff);
    CString GetGrammarTopicKey(int n);
    CString FormatReferenceSummary(int ruleType, int category, const CString& group, int n);
    CString GetStemsOfEntryIds(int category, const CString& ids);
    void ParseInputStructure();
    // export: add further members of this section here.

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
