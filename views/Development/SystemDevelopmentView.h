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
#include <vector>

#include "document/GridScrollTarget.h"
#include "generator/ExecuteRules.h"
#include "generator/GeneratorCallbacks.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/ProgressDlg.h"
#include "shared/RichEdit3Ctrl.h"
#include "openers/SearchHitOwner.h"
#include "openers/WindowOpeners.h"
#include "views/LexicalRules/RuleTreeItemData.h"

class CQM1Doc;

// The rule selected in the grammar tree (0 = none at each level).
struct DevelopmentBreakpoint {
    int ruleType = 0;
    int category = 0;
    int group = 0;
    int rule = 0;
};

class CSystemDevelopmentView : public CFormView,
                               public GeneratorCallbacks,
                               public CModelessWindowsOwner,
                               public CSearchHitOwner,
                               public CGridScrollTarget {
    DECLARE_DYNCREATE(CSystemDevelopmentView)
public:
    CSystemDevelopmentView();
    ~CSystemDevelopmentView() override;
    // Before the view goes: its open rule editors (and those of Other
    // Grammars) ask about an edited rule.
    BOOL ConfirmLeaving() override;

    static constexpr int kMaxTokens = 500;
    static constexpr int kMaxRows = 50;
    static constexpr int kIgnoreSlots = 50;

    // Windows of other folders that the view opens, set by the application
    // (null: the command says it is not available).
    static inline std::function<BOOL(CQM1Doc&)> ImplicitInfoDialog;       // button 1011; TRUE on OK
    static inline std::function<BOOL(CQM1Doc&)> SelectLanguageDialog;     // button 1236; TRUE when switched
    static inline std::function<void(CQM1Doc&)> PropositionAnalysisView;  // Analyzer mode (main frame)

    // ==== core: members bound to form 106 (SystemDevelopmentView.cpp) ====
    CBitmapButton m_alternativeAnalysesButton;  // 1232
    CBitmapButton m_analysisNotesButton;        // 1264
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
    std::vector<int> m_rowStarts = std::vector<int>(kMaxRows, -1);  // grows with a long verse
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
    std::unique_ptr<COpenedWindow> m_restructuringRuleDlg, m_agreementRuleDlg, m_spelloutRuleDlg,
        m_cliticRuleDlg, m_movementRuleDlg, m_phraseStructureRuleDlg, m_morphophonemicRuleDlg, m_findReplaceRuleDlg,
        m_lexicalFormSelectionRuleDlg, m_searchForStructuresDlg, m_grammarWizardDlg, m_analysisNotesDlg,
        m_alternateAnalysesDlg, m_hideFeaturesDlg, m_speechStylesDlg, m_tenseAspectMoodDlg,
        m_thingThingRelationshipsDlg, m_mappingsDlg, m_editDeepFeatureValuesDlg, m_semanticDomainNamesDlg,
        m_searchGrammarDlg, m_lexicalRulesDlg, m_wordListDlg, m_exportGrammarOptionsDlg, m_relativeClauseDlg,
        m_setupSheet;
    std::unique_ptr<CProgressDlg> m_progressDlg;
    // The member that owns a window kind.
    std::unique_ptr<COpenedWindow>& ToolWindow(OpenerWindow tool);
    // Shows the window of that kind (made first when it has none) and
    // records `code` in m_lastToolWindow and where it was opened from; FALSE
    // (after saying so) when the kind is missing.
    BOOL OpenToolWindow(OpenerWindow tool, int code);
    // The rule and tree item a window was opened for: its close message
    // catches up with that rule, whatever is selected by then. The item is
    // found again by its data when the tree was rebuilt meanwhile.
    struct EditorOrigin {
        DevelopmentBreakpoint rule;
        CTreeCtrl* tree = nullptr;  // the grammar tree or the library tree
        HTREEITEM item = nullptr;
        DWORD_PTR data = 0;
        BOOL set = FALSE;
    };
    EditorOrigin m_editorOrigins[static_cast<int>(OpenerWindow::Count)];
    // Puts the rule and item a window was opened for back as the view's
    // breakpoint and current item, before its close is caught up with.
    void RememberEditorOrigin(OpenerWindow tool);
    void RestoreEditorOrigin(OpenerWindow tool);
    // Greys every button whose window kind has no editor.
    void GreyMissingTools();

    // ---- framework ----
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void InitializeView();
    void CreateDisplayFonts();
    void ArrangeControls();
    // The top row, each control whole; on a narrow screen the buttons that
    // do not fit go to the tools block. `place` moves a control.
    void ArrangeTopRow(int W, int H, const std::function<void(UINT, int, int, int, int)>& place);
    void ComputeGridLayout();
    LRESULT OnHelpHitTest(WPARAM, LPARAM);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // The extra gloss line of a word cell (0 when the cell has none).
    int m_glossLineHeight = 0;
    // Deletes the trees' image list, so that the next initialisation makes it
    // again (the document calls it before re-running OnInitialUpdate).
    void DeleteImageList();
    // Enables the sentence edit 1869 and spin 1870 in single-sentence mode,
    // and then starts the spin at the verse's first sentence.
    void EnableSentenceSpin();
    // TRUE when a clause of the verse's stored analysis has a tenth feature
    // letter other than "N" and "P".
    BOOL VerseHasAlternativeAnalyses();
    // The sizes of the font part of DevelopmentSetup (eleven fields, defaults
    // filled in).
    std::array<int, 11> ReadDisplayFontSizes();
    // The view's digits of DevelopmentSetup (the text before "#", padded with
    // "0" to nine digits); digit 7 is the document's.
    void ReadDevelopmentSetup(const CString& setup);
    // core: add further members of this section here.

    // ==== labels: categories and display labels (SystemDevelopmentView_Labels.cpp) ====
    CString GetCategoryPluralName(int category, BOOL suffix);
    CString FeaturePrefixFromCategory(int category);
    CString GetDisplayLabel(const CString& featureLabel);
    int CategoryFromDisplayLabel(const CString& label);
    int CategoryFromFeaturePrefix(const CString& label);
    CString RemoveHiddenFeatures(const CString& featureLabel);
    int GetSenseIndex(int token);
    int SkipJoinerTokens(int start, int wordCount);
    CString StripBrackets(const CString& text);
    CString RemoveArialSegments(const CString& text);
    // The category of a verse label: its feature prefix, else its display prefix.
    int LabelCategory(const CString& label);
    // The category label of a rule of a group-keyed table and ": ", or empty.
    CString GetRuleCategoryPrefix(const CString& groupName, int ruleNumber, int tableCode, BOOL projectSide);
    // labels: add further members of this section here.

    // ==== layout: structure grid layout, highlights, scrolling (SystemDevelopmentView_Layout.cpp) ====
    int m_sourceLineHeight = 0, m_labelLineHeight = 0, m_targetLineHeight = 0;
    void RedisplayStructure(int wordCount) override;
    void HighlightWord(int token, int kind, BOOL scroll) override;
    void ClearWordHighlights() override;
    void ScrollToWord(int token) override;
    void ResetGridScroll() override;
    int HitTestWord();
    // The fonts of the current view (linear or tree).
    CFont& SourceFont();
    CFont& LabelFont();
    CFont& TargetFont();
    // The texts of a word cell, prepared for measuring and drawing.
    struct WordCellTexts {
        CString source;        // cut before "[", reversed for Hebrew, with its spaces
        BOOL dashWord = FALSE; // a "-" word, shown in Arial
        CString label;
        CString briefGloss;    // "(" + gloss + ")  ", or empty
        CString stem, morphemes;
        CString quotedGloss;   // " 'gloss'   " from a target word with "(", or empty
        CString targetGloss;   // only when target glosses are shown
    };
    WordCellTexts PrepareWordTexts(int token, BOOL tree);
    // A token's label as the grid shows it.
    CString StructureLabel(int token, BOOL tree);
    BOOL TargetGlossesShown();
    static CString Decimal(int n);
    int TextWidth(CDC& dc, CFont& font, const CString& text);
    // The width of a token in the linear view.
    int MeasureLinearToken(CDC& dc, int token);
    // The widths of the "|"-separated bound pieces of a bracket token. With
    // the target glosses shown each piece is as wide as its own gloss when
    // that is wider: `glosses` holds the token's glosses piece for piece,
    // and `nextGloss` the index of the gloss of the list's first piece.
    int MeasureBoundPieces(CDC& dc, const CString& list, const std::vector<CString>& glosses, size_t& nextGloss);
    // The bound pieces of a bracket token's target word: those before the
    // bracket (after a "--", or all after a leading "|") and those after it.
    static void SplitBoundPieces(const CString& target, CString& before, CString& after);
    // A token's source word, feature label, target word ... (empty past the arrays).
    CString TokenText(const CStringArray& array, int token);
    // Blue for the tokens of `count` sentences from `first` on, none after.
    void HighlightSentencesToCopy(int first, int count);
    // The row of the structure grid that shows a token (-1: none).
    int FindDisplayRow(int token);
    // layout: add further members of this section here.

    // ==== drawing: owner drawing of the grid and the strip (SystemDevelopmentView_Drawing.cpp) ====
    void OnOwnerDrawStructureGrid(short part, long row, long column, long* handled);
    void OnOwnerDrawGeneratedTextGrid(short part, long row, long column, long* handled);
    void OnPaint();
    // The pen and text colour of the token being drawn; the pen is made
    // again only when the trace colour changes.
    struct TracePen {
        CPen pen;
        COLORREF colour = 0xFFFFFFFF;
        int width = 1;
        void Select(CDC& dc, COLORREF c);
        void Release(CDC& dc);
    };
    // Draws a target word from x (stem in the target font, bracketed
    // morphemes and "+" in Arial, 1 pixel lower); the x after it.
    int DrawTargetWord(CDC& dc, int x, int y, const CString& target, CFont& targetFont, CFont& arialFont,
                       const CRect& clip);
    // Draws the "|"-separated bound pieces of a bracket token on the target
    // line from x; the x after them.
    int DrawBoundPieces(CDC& dc, int x, int top, const CString& list, const CRect& clip,
                        const std::vector<CString>& glosses, size_t& nextGloss);
    // A bracket token's glosses, piece for piece; none while target glosses
    // are not shown.
    std::vector<CString> BoundPieceGlosses(int token);
    void DrawLinearRow(CDC& dc, const CRect& cell, int row, TracePen& pen, CBrush& hatch);
    void DrawText(CDC& dc, CFont& font, int x, int y, const CString& text, const CRect& clip);
    // drawing: add further members of this section here.

    // ==== tree layout: rows of the phrase-structure tree (SystemDevelopmentView_TreeLayout.cpp) ====
    CString m_treeText;
    std::unique_ptr<CExecuteRules> m_navigator;
    // The generator's walks over the verse, on the view's word count.
    CExecuteRules& Navigator();
    void BuildTreeRows(const CString& clauseEntries, int& lastRow, int& rightEdge);
    CString GetNestingMarker(int token);
    CString GetAttachmentIndex(int token);
    CString GetRowStartX(int row);
    CString GetRowEndX(int row);
    CString FindPreviousAttachedEntry(const CString& clauseEntries, int token, const CString& head);
    CString MakeConnectorCells(const CString& rowText);
    CString OrderTreeEntries(const CString& clauseEntries);
    CString GetTreeEntryLeft(int startRow, const CString& token);
    int FindTreeEntryRow(int startRow, const CString& token);
    CString FindPreviousSibling(int token);
    BOOL HasNestedConstituent(int token);
    // Every entry of m_clauseStarts -1, then 0 (collapsed) for each bracket
    // that holds a nested constituent; MarkClauseStarts expands them again.
    void CollapseAllConstituents();
    // Its counterpart: 1 (expanded) for each such bracket, -1 for every other
    // token of the verse; TRUE when an entry changed.
    BOOL ExpandAllConstituents();
    void ApplyCollapseStates(int wordCount);
    void DrawConnectorLine(CDC& dc, int x, int y);
    void DrawTreeConnector(CDC& dc, int x, int y, int width, int state, BOOL fromLeft, BOOL fromAbove,
                           BOOL hasEarlierSibling, BOOL hangsFromClauseStart, BOOL phrase);
    int HasEarlierSiblingOnHead(int token);
    // Builds the entries of one clause (tokens start to end - 1).
    CString BuildClauseEntries(CDC& dc, int start, int end);
    // Lays the verse out as a tree; the last row and the right edge.
    void LayOutTree(CDC& dc, int& lastRow, int& rightEdge);
    void DrawTreeRow(CDC& dc, const CRect& cell, int row, long column, TracePen& pen);
    // tree layout: add further members of this section here.

    // ==== reload: verse reload and display colours (SystemDevelopmentView_Reload.cpp) ====
    void ReloadVerse();
    // Whether the program folder holds the verse's text and book. One not
    // there is said once (again only after a verse that is there), plainly
    // and with what to choose instead; nothing then reads the verse.
    BOOL VerseIsHeld(BOOL say);
    // At opening: a reference to a book the folder lacks moves to the first
    // book of the same text that it holds.
    void MoveToAHeldBook();
    // 1 held, 0 not there, -1 there but unreadable (said by the engine
    // once, until a verse that is there has been read).
    int HeldState();
    CString VerseKey() const;
    // The text and book last found held, said to be missing, or found
    // unreadable ("type|book").
    CString m_heldVerse;
    CString m_unheldVerseSaid;
    CString m_unreadableVerse;
    BOOL MarkClauseStarts();
    void CheckGenericGenitives();
    int FindSourceConcept(int category, const CString& key);
    void ApplyDisplayColors();
    int ExtractSingleSentence();
    void FillComplexConceptList();
    // Words that need attention (coloured by the last two colour rules).
    int m_attentionCount = 0;
    // The spin 1870 ranges over the verse's sentences; sentence 1 chosen.
    void ResetSentenceSpin();
    // The key (sense letter and source token) of the first noun at depth 0
    // strictly between the brackets at open and close; empty when none.
    CString GetPhraseNounKey(int open, int close);
    // The source concept of a word token (category 1-8), or -1.
    int FindTokenConcept(int token, int category);
    // reload: add further members of this section here.

    // ==== generate: Generate, Initialize, callbacks (SystemDevelopmentView_Generate.cpp) ====
    int m_generatorOptions[3] = {0, 0, 0};  // always 0, handed to the generator
    void OnGenerate();
    void OnInitialize();
    void ShowRuleProgress(int ruleType, int category, int group, int rule) override;
    void ClearStructureGrid() override;
    void SetTracedRuleType(int ruleType) override;
    void SetSelectedWord(int token) override;
    int PumpMessages() override;
    // Shows a traced step in Grammar Spy, modally (SystemDevelopmentView_GrammarSpy.cpp).
    GrammarSpyChoice ShowGrammarSpyStep(const GrammarSpyStep& step) override;
    void RegenerateAfterEdit();
    void ResetSelection();
    void EnableControls(BOOL enable);
    // The edits beside "Rule Type: ", "Syntactic Category: ", "Group: " and
    // "Rule: " that show the rule being tried, and their texts.
    static constexpr UINT kRuleTypeCaption = 1346, kCategoryCaption = 1347, kGroupCaption = 1348,
                          kRuleCaption = 1349;
    CString m_progressCaptions[4];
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
    // Reads the options from the controls again, resets the selection and
    // loads the verse.
    void OnGrammarOptionsChanged();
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
    // The history entry of the current reference: "type|book|chapter|verse~".
    CString FormatHistoryEntry();
    // m_referenceText for the current reference.
    void FormatReferenceText();
    // The end of every move: reload, empty the generated text, scroll the
    // grid to its first row, notes indicator, grammar-introduction notes.
    void FinishMove();
    // Bitmap 314 when the verse has notes, 315 otherwise.
    void RefreshNotesIndicator();
    // After next/previous: store the reference, forget the sentence and the
    // selected word, reload and refresh the reference and the indicators.
    void MoveToStepped();
    // m_referenceText formatted anew, shown and edit 1214 redrawn at once.
    void RedrawReferenceText();
    // Hands the window of a kind the document and the set-up `setUp` writes,
    // then shows it as OpenToolWindow does; FALSE when the kind is missing.
    BOOL OpenTool(OpenerWindow tool, int code, const std::function<void(OpenerInputs&)>& setUp);
    UINT m_notesBitmap = 315;          // 314 when the verse has notes
    UINT m_alternativesBitmap = 337;   // 338 when the verse has alternative analyses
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
    void LoadSearchHit(int wordCount, int foundToken, int book, int chapter, int verse, int sourceTextType) override;
    void ShowSearchHitVerse(int book, int chapter, int verse, int sourceTextType) override;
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
    CString BuildInputStructureFromSelection(const CString& list);
    CString BuildTestSentenceRepresentation(const CString& list);
    int CountListItems(const CString& list);
    int GetListItemToken(int n, const CString& list);
    void OnGrammarIssues();
    int BuildGenitiveRelationship(int token);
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
    // The rule lists of a word: one line per rule, duplicates dropped.
    CString RemoveDuplicateRuleEntries(const CString& entries);
    // The label of rule n of a group in the grammar tree: n, ". ", the kind
    // or source-language prefix, the name (two leading blanks and the font
    // runs after "^" removed) and "  OFF" for a rule that is off.
    CString RuleTreeLabel(int ruleType, int category, const CString& groupName, int n, BOOL projectSide);
    // Category codes to the index an item's data carries, and back (101 of
    // word morphophonemic rules is the user-defined category 106).
    static int TreeCategoryIndex(int category) { return category > 8 ? category - 92 : category; }
    static int TreeCategoryFromIndex(int ruleType, int index);
    // The rule type of an item's data (kinds 10 to 21 reach past the
    // library's 1,000,000,000).
    static int TreeRuleType(DWORD_PTR itemData) { return static_cast<int>(itemData / 100000000); }
    // The item of the grammar tree whose data is itemData under the family
    // of ruleType, searched down through category and group items.
    HTREEITEM FindRuleTreeItem(int ruleType, DWORD_PTR itemData);
    // Opens the editor of the selected rule (rule 0: a new rule).
    void OpenRuleEditor(BOOL newRule);
    void OpenTransferRuleEditor(BOOL newRule);
    void OpenCollocationCorrectionRules();
    void AddGrammarGroup();
    void RenameGrammarGroup();
    // Closing an editor: the tree item of the saved rule, the comment and
    // the notices. labelPrefix is the kind or source-language label.
    void UpdateSavedRuleItem(COpenedWindow& editor, int ruleType, int category, const CString& labelPrefix);
    void ShowVerseAfresh();
    void ApplySetup(COpenedWindow& sheet);
    void OpenThetaGridRuleForMappings(int category);
    // grammar tree: add further members of this section here.

    // ==== library tree: keys, drag and drop, the grammar library (SystemDevelopmentView_LibraryTree.cpp) ====
    int m_libraryGroup = 0, m_libraryRule = 0;
    BOOL m_dragging = FALSE;
    int m_dragSource = 0;  // the tree a drag started in: 1 grammar, 2 library
    int m_hoverTree = 0;   // the tree the cursor was last over while dragging
    int m_dropTree = 0;    // m_hoverTree at the drop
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
    // What a tree item stands for: rule type, category (index above 8 plus
    // 92; 1 for the families kept without categories), group and rule.
    static DevelopmentBreakpoint DecodeTreeItem(DWORD_PTR data);
    // Whether the maintainer access code was entered in this view.
    BOOL LibraryUnlocked() const;
    // A rule's name as the prompts show it: before the first "^", less two
    // leading blanks.
    CString DisplayedRuleName(int ruleType, int category, const CString& groupName, int rule, BOOL projectSide);
    // The grammar tree's key commands.
    void CopyGrammarRule();
    void DeleteGrammarRule();
    void DeleteGrammarGroup();
    // Adds delta to the number and data of `count` rule items of a group from
    // `first` on (count -1: every following rule item).
    static void RenumberRuleItems(CTreeCtrl& tree, HTREEITEM first, int count, int delta);
    // Dragging.
    CTreeCtrl* TreeOfNumber(int tree);
    void StartDrag(int tree, HTREEITEM item);
    void EndDrag();
    void CancelDrag(LPCTSTR message);
    void DragOver(int tree, CPoint local, CPoint hit);
    // Performs the drop; says whether it was refused and whether the
    // breakpoint text is emptied after it.
    void DropDraggedItem();
    bool m_dropRefused = false;
    bool m_dropClearsText = true;
    void CopyLibraryRuleToGrammar(int targetType, int targetCategoryIndex, int targetGroup, int targetRule);
    void CopyGrammarRuleToLibrary(int targetCategoryIndex, int targetGroup, int targetRule);
    void CopyComplexConceptToThetaGrid(int targetGroup);
    // The library's key command.
    void DeleteLibraryItem();
    // library tree: add further members of this section here.

    // ==== words: grid cell events, target word editing, word menu (SystemDevelopmentView_Words.cpp) ====
    int m_hoveredWord = -1, m_hoveredLine = -1;
    CPoint m_mouseDownPoint{0, 0};
    // The cell and line the last mouse move acted on (line 0: none), so that
    // moves inside the same line of the same cell cost nothing.
    CRect m_hoverCell{-1, -1, -1, -1};
    int m_hoverCellLine = 0;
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
    // The column font of the generated-text strip (the caller owns it).
    std::unique_ptr<class CDatatblFont> CreateOleFont(const CString& face, int pointSize);
    // The text line of a word cell at y: 1 source word, 2 label, 3 target
    // word, -1 below the three lines.
    int GetCellLine(const CRect& cell, long y);
    // The first token whose cell holds the point (grid-window coordinates,
    // bounds inclusive); -1 when none.
    int FindWordCell(CPoint point);
    // The cursor in grid-window coordinates.
    CPoint GetGridCursorPoint();
    // The sense letter of the token's label followed by its concept.
    CString GetConceptKey(int token);
    // The concept road of a double-click: the generic genitive builder or
    // the Mappings window.
    void OpenConceptWindows(int token, int category);
    // The stem, deep form, features, forms, domains and glosses of the
    // token's target entry, one dialog after the other; FALSE when nothing
    // was to be reloaded (the first prompt cancelled, a failed replacement,
    // the deep form prompt cancelled).
    BOOL EditTargetEntry(int category, int entry, BOOL fromDoubleClick);
    // After an edit: the verse afresh, the generated text emptied.
    void FinishWordEdit();
    // Commands 32929 and 32947.
    void EditThetaGridRule(int category);
    // Shows a rule list in the rule chooser with the word highlighted, then
    // takes the highlight away again.
    void ShowWordRuleList(int token, const CString& list);
    void RemoveWordHighlight(int token, BOOL scroll);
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
    CString FormatTargetStemList(int category, const CString& ids);
    void ParseInputStructure();
    void ClearInputStructure();
    // The constituents of m_ruleStructure as ParseInputStructure splits
    // them: the first field of each line, and the third ("-1" where the
    // constituent is not a word); the second goes to m_structureFeatureLabels.
    CStringArray m_structureConcepts;
    CStringArray m_structureTargets;
    // The rows of the table rule being exported: row 0 the column labels,
    // then one row per table row, each cell followed by "|".
    CStringArray m_tableRows;
    // Text from the project made safe to stand in an HTML export.
    static CString EscapeHtml(const CString& text);
    // export: add further members of this section here.

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
