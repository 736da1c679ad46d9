#pragma once
// CSpelloutRuleDlg: the "Spellout Rule" editor (template 188). One class
// edits a lexical rule of a lexical form (mode 0, Rules_Lexical), a
// spellout rule (mode 1, Rules_Spellout) or a pronoun and switch-reference
// spellout rule (mode 2, Rules_PronounSpellout), of one of six kinds:
// Simple, Morphophonemic, Lexical Form Selection, Table, Phrase Builder or
// Suppletive Forms. The group, name, comment, Status, topics and references
// are the rule editor frame's.
//
// Modeless (ForOwner): the owner keeps the object and destroys its window
// when WM_SPELLOUT_RULE_CLOSED arrives (wParam 1 saved, 2 cancelled or
// confirmed as it was shown, with nothing written).
// Modal (constructed with a parent): DoModal gives IDOK after a save.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "editors/Frame/RuleEditorFrame.h"
#include "editors/Spellout/MorphophonemicChange.h"
#include "editors/Spellout/SpelloutLayer.h"
#include "editors/Spellout/SpelloutRuleIds.h"
#include "editors/Spellout/SpelloutRuleRecord.h"
#include "openers/WindowOpeners.h"
#include "shared/Datatbl.h"

class CSpelloutRuleDlg : public RuleEditorFrame {
public:
    enum Kind { Simple, Morphophonemic, LexicalFormSelection, Table, PhraseBuilder, SuppletiveForms };
    enum Modification { Prefix, Suffix, Infix, NewTranslation, AddWord, Circumfix, SelectForm };

    // Modal use over parent (which may be null).
    explicit CSpelloutRuleDlg(int editorMode, CWnd* parent = nullptr);
    ~CSpelloutRuleDlg() override;
    // Modeless use: no parent window; the owner gets the close message.
    static std::unique_ptr<CSpelloutRuleDlg> ForOwner(CWnd* owner, int editorMode);
    BOOL Create();

    // Set by the opener (with the frame's SyntacticCategory, GroupNumber,
    // RuleNumber, Document and DatabaseName).
    const int EditorMode;
    CString PresetRule;  // a whole rule as "#"-joined fields; empty: load by number
    // Another project whose rule is shown: nothing is written.
    CString OtherLanguage;

    // Exchanged with the controls.
    int RuleKind = -1;
    int ModificationKind = -1;
    int MorphemeTypeIndex = -1;
    int BaseFormIndex = -1;
    int TagIndex = -1;
    int TriggerIndex = -1;
    int ReduplicationIndex = -1;
    int Reduplication = 0;
    int TriggersExcluded = 0;
    int RuleOutputChoice = 0;
    int OutputFeatureIndex = -1;
    int AffixChange = -1, AffixSpecification = -1, StemChange = -1, StemSpecification = -1;
    int Epenthesis = 0, AffixReduplication = 0, StemReduplication = 0;
    int AffixReduplicationIndex = -1, StemReduplicationIndex = -1;
    CString AffixLabelText, TagLabelText, FeaturesText;

    // The rule's texts.
    int RecordPosition = -1;
    CString TriggerList, ParsingText, InfixPlaceHolderText, CircumfixSuffix, AffixListText;
    CString TableLayersText;  // RulesParsing of Simple and Lexical Form Selection rules: their features
    CString InputStructuresText, OutputStructuresText;
    CString BaseFormText, MorphemeText;
    int AddedWordCategory = 0;
    CString AddedWordFeatures;
    // What OK leaves for the owner's grammar tree.
    CString TreeUpdateText;

    // The layers of the three layered kinds, and the one shown.
    std::vector<StoredSpelloutLayer> TableLayers, PhraseBuilderLayers, SuppletiveLayers;
    int CurrentTableLayer = 0, CurrentPhraseBuilderLayer = 0, CurrentSuppletiveLayer = 0;

    CDatatbl TableGrid, PhraseBuilderGrid, SuppletiveGrid;
    CDatatbl AffixInCells, AffixOutCells, StemInCells, StemOutCells;
    CRichEdit3Ctrl AffixTextEdit, HoverTipEdit;
    CRichEdit3Ctrl InfixLocationEdit, CircumfixSuffixEdit, GlossEdit;
    CRichEdit3Ctrl AffixInTextEdit, AffixOutTextEdit, StemInTextEdit, StemOutTextEdit;

    // The owner of a modeless editor; null in modal use.
    CWnd* OwnerView = nullptr;

    // The input and output structures of the rule, edited beside the
    // editor in "Specify a Structure"; set exactly while its window exists.
    BOOL StructuresDialogOpen = FALSE;
    COpenedWindow* StructuresWindow() { return m_structuresDlg.get(); }

    // The layouts of the rule kinds.
    void LayoutSimpleRule();
    void LayoutMorphophonemicRule();
    void LayoutLexicalFormSelectionRule();
    void LayoutTableRule();
    void LayoutPhraseBuilderRule();
    void LayoutSuppletiveFormsRule();
    // The layout of the modification kind chosen, and each kind's own.
    void LayoutModification();
    void LayoutPrefixModification();
    void LayoutSuffixModification();
    void LayoutInfixModification();
    void LayoutNewTranslationModification();
    void LayoutAddWordModification();
    void LayoutCircumfixModification();
    void LayoutModificationKind(int kind);
    // The rule's features once a layered rule's layers are split off.
    void TakeLayeredRuleFeatures();
    void InitNewRule();
    // The window's horizontal extent for a kind, centred again on its owner.
    void SetKindWindowExtent(int left, int right);
    // Picture 331 on button 1073 when the rule has input structures, else 330.
    void UpdateStructuresButtonBitmap();
    CBitmapButton StructuresButton;
    // The window's edges once it was first centred: the narrow kinds' width.
    int InitialWindowLeft = 0, InitialWindowRight = 0;

    // The category's display name as the editor shows it.
    static CString CategoryDisplayName(int category);
    // The window title of a mode and category.
    static CString TitleOf(int editorMode, int category);

    // The tab-separated choices of a Phrase Builder layer's output column:
    // the category's forms, or the values of the chosen feature.
    CString GetOutputColumnText() const;
    CString GetFeatureValueColumnText();
    // The output column offers the values of the feature chosen in list 1037.
    void SetOutputFeatureValueList();
    // The lexical forms a Table cell of the category may select, each
    // followed by a tab.
    CString GetFormColumnText(int category) const;

    // Entries of the target lexicon by the EntryIDs rules store. The 1-based
    // position of the entry with the id in a word category, 0 when none.
    int FindEntryPositionById(int category, const CString& id) const;
    // "stem constituents - features" (and " - gloss^runs" with the gloss)
    // of the entry at a 0-based index; empty for a negative index.
    CString GetEntryDisplayText(int category, int index, BOOL withGloss) const;
    // An Add Word Table cell as it reads: "p. " and the word at lexicon
    // position p, "0. " for a word the lexicon no longer holds; empty for none.
    CString TableWordCellText(int category, const CString& entryId) const;
    // The EntryID a trigger list stores for the entry at a 0-based index.
    CString GetTriggerIdentifier(int category, int index) const;
    // "Nouns" 1 ... "Particles" 8, compared exactly; 0 for any other text.
    static int CategoryFromPluralName(const CString& name);
    // The phrase whose features the rule's words take, as "101" ... "105"
    // ("0" for a category that has none).
    CString GetPhraseCategoryCode() const;
    // For a User Defined rule, the phrase (101-104) whose features its
    // group's inserted word takes; 0 when none (the clause's then).
    int FeatureOwnerCategory() const;

    // The shown layer of a layered kind, as the grid holds it now; an empty
    // text (after saying why) when it cannot be stored.
    CString SaveShownLayer(int kind, BOOL nameMessage = TRUE);
    // The same for each kind: the shown layer stored into its place among
    // the rule's layers, and a stored layer shown in its kind's grid.
    CString SaveTableLayer() { return SaveShownLayer(Table); }
    // nameMessage FALSE: a layer without a name is refused without a word.
    CString SavePhraseBuilderLayer(BOOL nameMessage = TRUE) { return SaveShownLayer(PhraseBuilder, nameMessage); }
    CString SaveSuppletiveFormsLayer() { return SaveShownLayer(SuppletiveForms); }
    void ShowTableLayer() { ShowLayer(Table); }
    void ShowPhraseBuilderLayer() { ShowLayer(PhraseBuilder); }
    void ShowSuppletiveFormsLayer() { ShowLayer(SuppletiveForms); }
    // Every Phrase Builder row that spells out a morpheme has its output
    // (a feature value may be left empty when the person says No).
    BOOL CheckRowOutputs(const SpelloutLayer& layer, BOOL featureValue);

    // ---- Layers imported from the tables of a Word document ----
    // Import Tables (1980): one Table layer per picked table in place of the
    // rule's layers, or Phrase Builder layers after the rule's own.
    afx_msg void OnImportTables();
    // The feature slots of an imported table's label ("Plural, Not Past"),
    // and a Phrase Builder label's encoded structure. Empty, after saying
    // which, when a value is named by no feature (the Phrase Builder form
    // also for a category without structures). They read only
    // SyntacticCategory and Document, so an editor without a window serves.
    CString ConvertImportedTableLabel(CString label, CString tableName);
    CString ConvertImportedPhraseBuilderLabel(CString label, CString tableName);
    // The bracketed groups of a phrase pattern's part before or after its head.
    static int CountBracketedItems(CString text, BOOL beforeHead, BOOL countItems);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Escape typed in the name or comment box stay there.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnCancel() override;
    // OK and Cancel wait while the structures dialog is open: TRUE after
    // saying so.
    BOOL StructuresDialogStopsClosing();

    afx_msg void OnSelchangeRuleKind();
    afx_msg void OnSelchangeModificationKind();
    afx_msg void OnSelchangeMorphemeType();
    // The labels, lists and cells of the chosen morpheme type.
    void ApplyMorphemeType();
    // The layout of the morpheme type chosen, and each type's own.
    void LayoutMorphemeType();
    void LayoutPrefixMorpheme();
    void LayoutInfixAsPrefix();
    void LayoutInfixAsSuffix();
    void LayoutSuffixMorpheme();
    // The change cells with the affix left (prefix-like types) or right of
    // the stem, the groups of their choices above them, and the captions of
    // the current and new affix for the chosen change.
    void PlaceChangeCells(BOOL affixLeft);
    void PlaceChangeCellsAffixLeft();
    void PlaceChangeCellsAffixRight();
    void PositionAffixAndStemGroups(int placement);
    void ShowAffixChangeCaptions();
    afx_msg void OnSelectLexicalForm();
    afx_msg void OnSetFeatureValue();
    afx_msg void OnSelchangeFeature();
    afx_msg void OnReduplication();
    // The stem environment, the choice list and the word box as Reduplication
    // (1463) has them, for a Simple or a Table rule.
    void ShowReduplicationControls();
    afx_msg void OnStatusClicked();
    // Lists 1146, 1449, 1451 and 1452 draw their entries: the number in
    // Arial, the word in the target font, the gloss's runs in the target font.
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    // The affix and stem change choices of a Morphophonemic rule. A choice
    // that leaves no room for epenthesis or a reduplication clears it, and
    // the two of the affix exclude each other, so that the rule never
    // stores a change its boxes no longer show.
    afx_msg void OnStemChanges();
    afx_msg void OnStemDoesntChange();
    afx_msg void OnStemSpecifyAlphabetic();
    afx_msg void OnStemSpecifyPhonetic();
    afx_msg void OnAffixSpecifyAlphabetic();
    afx_msg void OnAffixSpecifyPhonetic();
    afx_msg void OnAffixDoesntChange();
    afx_msg void OnEndOfAffixChanges();
    afx_msg void OnEntireAffixChanges();
    afx_msg void OnEpenthesis();
    afx_msg void OnAffixReduplication();
    afx_msg void OnStemReduplication();
    afx_msg void OnSelchangeReduplication();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Trigger words, tags and the pickers of the features and added words.
    afx_msg void OnTriggerWord();
    afx_msg void OnTriggersExcluded();
    afx_msg void OnSelchangeTag();
    afx_msg void OnAddedWordFeatures();
    afx_msg void OnNewWord();
    afx_msg void OnFeatures();
    afx_msg void OnFeatureSet();
    afx_msg void OnPhoneticFeatures();
    afx_msg void OnStructures();
    afx_msg LRESULT OnStructuresDlgClosed(WPARAM wParam, LPARAM lParam);
    // The five-cell grids of the affix and stem changes: a click picks the
    // cell's phonetic features; the pointer over a cell describes them.
    void OnCellEditedGrid1391(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1392(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1393(short button, long row, long column, long shift, long* cancel);
    void OnCellEditedGrid1396(short button, long row, long column, long shift, long* cancel);
    void OnMouseMoveGrid1391(short button, short shift, long x, long y);
    void OnMouseMoveGrid1392(short button, short shift, long x, long y);
    void OnMouseMoveGrid1393(short button, short shift, long x, long y);
    void OnMouseMoveGrid1396(short button, short shift, long x, long y);
    // Rows and columns of the layer grids, and their headings' features.
    afx_msg void OnAddLayer();
    afx_msg void OnDeleteLayer();
    afx_msg void OnMoveLayer();
    afx_msg void OnCopyLayer();
    afx_msg void OnInitializeLayer();
    afx_msg void OnAddRow();
    afx_msg void OnMoveRow();
    afx_msg void OnMoveColumn();
    void OnCellClickGrid1304(short button, long row, long column, long shift, long* cancel);
    void OnTableGridKeyDown(short* keyCode, short shift);
    // A press on a Table body cell shows and edits that cell's comment in the comment box.
    void OnCellMouseDownGrid1304(short button, long row, long column, long shift, long* cancel);
    void CommentFocusLost() override;
    afx_msg void OnAddColumn();
    void OnCellDblClickGrid1304(short button, long row, long column, long shift, long* cancel);
    void OnCellDblClickGrid1306(short button, long row, long column, long shift, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void Show(int id, BOOL show);
    void Place(int id, int x, int y, int width, int height);
    void Enable(int id, BOOL enable);
    CComboBox& Combo(int id);
    void FillRuleKindCombo();
    void FillModificationKindCombo();
    void FillMorphemeTypeCombo();
    void FillBaseFormCombo();
    void FillTagCombo();
    void FillReduplicationCombos();
    // List 1449 filled with a Simple rule's reduplication choices and shown.
    void ShowReduplicationChoice();
    void FillTriggerCombo();
    // Kinds 1-8: the category's words, an empty entry first (so that an
    // entry's index is the word's lexicon position). Kinds 10-14: the
    // reduplication sentences, the empty entry last. Every entry carries its
    // position as item data (the empty one 0): a sentence's is its
    // ReduplicationCode.
    void FillChoiceCombo(int listKind, CComboBox& combo);
    // Add Word: the word list and New Word when the tag names a plural category.
    void ShowAddedWordChoice(const CString& tag);
    // The picker's description of the inserted word's features, under its heading.
    CString AddedWordFeaturesBlock();
    void FillFeatureCombo();
    // The group switches: a Phrase Builder rule's layer, row, column and
    // output controls with its grid; a Suppletive Forms rule's grid, column
    // commands and layer controls.
    void ShowLayerControls(BOOL show);
    void ShowTableEditButtons(BOOL show);
    // The layer controls of a layered kind placed (and a Table's shown),
    // the commands that wait for a chosen heading disabled.
    void PlaceLayerControls(int kind);
    void HideAllKindControls();
    void ShowMorphemeControls(BOOL show);
    void ShowTranslationControls(BOOL show);
    // The tag row: row 2 for a Table rule, any other for a Simple rule.
    void PositionTagControls(int row);
    BOOL LoadStoredRule();
    BOOL TakeRuleFromDescription();
    // The steps of the window's set-up before the rule is shown.
    void InitWorkArrays();
    void CreateAndPlaceRichEdits();
    void SetUpGrids();
    void SetUpFontsAndCombos();
    void SetUpControlsByModeAndCategory();
    // A handed-over rule chooses its group: the one the opener named, when any.
    void ChooseHandedOverGroup(int openerGroup);
    void KeepChosenGroupListed();
    void ShowRuleFields();
    void ShowLayer(int kind);
    // The stored layers of the rule's kind (TableLayersText, the RulesParsing
    // field) and their comments split into that kind's layers; FALSE when
    // the rule holds more than the editor can.
    BOOL SplitLayers(int kind, const CString& tableComments);
    BOOL SplitTableLayers(const CString& tableComments) { return SplitLayers(Table, tableComments); }
    BOOL SplitPhraseBuilderLayers(const CString& tableComments) { return SplitLayers(PhraseBuilder, tableComments); }
    // Also rebuilds TriggerList from the layers' trigger words.
    BOOL SplitSuppletiveLayers(const CString& tableComments);
    // An opened layered rule starts on its first layer's comment.
    void InitLayers();
    // One empty layer of a kind, shown first.
    void ResetLayers(int kind);
    void ResetTableLayers() { ResetLayers(Table); }
    // Also the output a new Phrase Builder layer starts with: a lexical
    // form, the first feature ready in the disabled feature list.
    void ResetPhraseBuilderLayers();
    void ResetSuppletiveLayers() { ResetLayers(SuppletiveForms); }
    // The kind's grid and its shown copy in the shape of an empty layer.
    void ShowEmptyLayer(int kind);
    void InitTableGrid() { ShowEmptyLayer(Table); }
    void InitSuppletiveGrid() { ShowEmptyLayer(SuppletiveForms); }
    // The shown Phrase Builder layer emptied to its one row under the output
    // and translation columns; its name and structures stay.
    void FillRuleOutputGrid();
    // The References list for the whole rule, the shown Suppletive Forms
    // layer, a row of the shown Phrase Builder layer (which becomes the
    // chosen row) or the chosen cell of the shown Table layer; and the one
    // of these that the rule's kind shows.
    void ShowRuleReferences() { RefillReferences(); }
    void ShowSuppletiveLayerReferences() { RefillReferences(); }
    void ShowPhraseBuilderRowReferences(int row);
    void ShowTableCellReferences() { RefillReferences(); }
    void ShowReferencesOfKind();
    // The shown layer's grid drawn again from its working copy, and the
    // cells as typed read back into it.
    void ShowLayerGrid(int kind);
    // The headings of the shown layer's grid, numbered from 1: a column's
    // "n. text", a row's " n. text", the text its label's before "@". The
    // output column of a Phrase Builder layer, and the first of a
    // Suppletive Forms layer, keep theirs.
    void RenumberTableColumns();
    void RenumberTableRowLabels();
    void RenumberPhraseBuilderColumns();
    void RenumberPhraseBuilderRowLabels();
    void RenumberSuppletiveColumns();
    void RenumberHeadings(int kind, BOOL columns, int first);
    // The shown layer's own comment into the comment box.
    void ShowLayerComment(int kind);
    void ReadLayerCells(int kind);
    // The features picker of a Table or Suppletive Forms heading: FALSE on Cancel.
    BOOL PickHeadingFeatures(int kind, CString& name, CString& codes);
    void ShowLayerCounter(int kind);
    SpelloutLayer EmptyLayer(int kind) const;
    void ShowMorphemeChange();
    void ShowMorphemeChangeControls();
    BOOL ReadMorphophonemicChange(MorphophonemicChange::Result& result);
    std::vector<StoredSpelloutLayer>& LayersOf(int kind);
    int& CurrentLayerOf(int kind);
    CDatatbl& GridOf(int kind);
    // The four five-cell grids: the texts they show, which element stands
    // in a column, and what a click and the pointer do there.
    std::array<CString, 5>& CellsOf(int gridId);
    BOOL CellsReversed(int gridId) const;
    void FillCells(int gridId);
    void FillStemChangeCells();
    // The first of a name's or comment's two leading blanks in 2-twip Arial,
    // the caret after both: after every replacement of the box's text.
    void SetArialFormat(CRichEdit3Ctrl& box) { FormatLeadingSpaces(box); }
    // The stem environment of a reduplicating Simple or Table rule, in the
    // order of its modification kind; emptied by a kind that has none.
    void FillStemCells();
    void ResetStemCells();
    // The change choices and the empty cells a new rule starts with.
    void ResetPhoneticCells();
    // The stem cells a reduplicating rule's loaded morpheme holds.
    void TakeStemEnvironment();
    void FillAffixChangeCells();
    void EditPhoneticCell(int gridId, long column);
    void ShowCellTip(int gridId, long x, long y);
public:
    // Where a five-cell grid's tip of width by height stands: from 200 (140
    // for cells read right to left), above the change cells.
    static void PlaceCellTip(BOOL reversed, BOOL stemEnvironment, int width, int height, int& left, int& top);
private:
    void ResetHoverTipFormat();
    void HideHoverTip();
    CString BoxText(CRichEdit3Ctrl& box);
    void SetBoxText(CRichEdit3Ctrl& box, const CString& text);
    void Close(WPARAM result);
    BOOL BuildRecord(SpelloutRuleRecord& record);
    // The TreeUpdateText of a saved rule: the words it brings in.
    CString TreeUpdateFor(const SpelloutRuleRecord& record) const;
    // Ends a shown table's reduplication, its cells keeping what they hold.
    void StopTableReduplication();

    MorphophonemicChange m_change;
    // The modification kind whose tags the tag list holds (-1 none yet).
    int m_tagListKind = -1;
    CString m_loadedGloss;  // kept when the gloss is not asked for
    // The row the editor was opened on, as stored; none for a new rule.
    std::optional<SpelloutRuleRecord> m_storedRow;
    SpelloutLayer m_shown[3];
    // A layer left by a change of kind, as the person left it: shown again,
    // not read from the stored layer, when the rule comes back to that kind.
    BOOL m_shownKept[3] = {FALSE, FALSE, FALSE};
    int m_dialogWidth = 0;
    // The cell of each five-cell grid last tested under the pointer.
    struct CellRect {
        float left = 0, top = 0, right = 0, bottom = 0;
    };
    std::array<CellRect, 4> m_tipCells{};
    // The Table heading chosen last (-1 none), and a move armed by Move Row
    // or Move Column for the next heading clicked.
    int m_currentRow = -1, m_currentColumn = -1;
    BOOL m_movingRow = FALSE, m_movingColumn = FALSE;
    // A layer cut by Move Layer until it is inserted again, and the place it
    // came from: a save meanwhile puts it back there, so it is never lost.
    BOOL m_movingLayer = FALSE;
    // A stored Table or Phrase Builder rule's spin runs one step past its
    // layers and wraps there, until a layer command gives it the range of
    // the layers alone; an empty layer set has that range from the start.
    std::array<BOOL, 3> m_layerSpinWraps{};
    StoredSpelloutLayer m_cutLayer;
    int m_cutLayerIndex = -1;
    int m_cutLayerKind = -1;
    // A change of rule kind ends a move: the cut layer goes back where it
    // came from, among its own kind's layers.
    void PutBackCutLayer();
    // Table rules of a word category in spellout mode may select lexical
    // forms: their modification list gets that seventh entry, once.
    void OfferSelectFormModification();
    void LayoutSelectFormModification();
    // Every Table column in one font with one choice list.
    void SetTableColumns(std::unique_ptr<CDatatblFont> font, const CString& choices);
    // A modification kind other than Add Word adds no word: the added word's
    // category, features and list go (a Table's word cells with them).
    void ForgetAddedWord();
    // How the rule's own features are described, as the features picker
    // of the rule's category and mode gives them.
    int RuleFeaturesCategory() const;
    int RuleFeaturesPickerMode() const;
    CString DescribeRuleFeatures(const CString& codes) const;
    // The kind's layers as a save writes them: with a cut layer in its place.
    std::vector<StoredSpelloutLayer> LayersToSave(int kind);
    // The shown Table layer's cell comments, row by row.
    std::vector<CString> TableCellComments();
    void SetTableCellComments(const std::vector<CString>& comments);
    // HoverTipEdit is shown (over a layer grid or a five-cell grid).
    BOOL HoverTipVisible = FALSE;
    std::unique_ptr<COpenedWindow> m_structuresDlg;
    // A Table cell's comment in the comment box: the state lasts until OK
    // or Cancel ends it, but the box shows the cell's comment only until it
    // loses the focus, and only then is it stored, into the cell pressed.
    BOOL m_editingCellComment = FALSE;
    BOOL m_cellCommentShown = FALSE;
    int m_commentRow = -1, m_commentColumn = -1;
    CString m_savedRuleComment;
    FontRuns m_savedRuleCommentFonts;
    BOOL StoreCellComment();
    void ShowSavedRuleComment();
public:
    BOOL EditingCellComment() const { return m_editingCellComment; }
    // The affix tags a Morphophonemic rule is restricted to (or, in "All
    // Categories", excluded from): button 1531 picks one of the group's or
    // form's tags, list 1663 shows them.
    void ShowAffixListCaption();
    void FillAffixList();
    // The group combo of a handed-over rule lists the groups (lexical forms
    // in mode 0) whose affixes of the rule's morpheme type carry the tag;
    // when none does, it says so, lists every group and returns FALSE.
    BOOL FillGroupsWithTag(CString tag);
    // One level of a layered rule's stored references: the index-th group
    // between separators (empty when there are fewer).
    static CString NarrowReferences(CString text, const CString& separator, int index);
protected:
    afx_msg void OnExcludedSuffixes();
    // The references of the shown layer, row or cell of a layered rule.
    CString ShownReferences() override;
public:
    // The document's help topic, kept while the structures dialog has its own.
    int SavedHelpTopic = 0;

    // ---- the layer grids: body cells, Phrase Builder and Suppletive Forms
    // rows and columns, Build Rows, layers chosen by their trigger words,
    // cell drawing and hover tips.
public:
    // Build Rows: the rows a feature choice would add fit beside rowCount
    // (0), or are refused after saying so (-1).
    static int CheckRowsToAdd(const CString& features, int rowCount);
    // The feature letters of one combination: fields hold a feature
    // position's chosen letters, counters the letter taken (-1 before the first).
    static BOOL HasNextCombination(const std::vector<CString>& fields, const std::vector<int>& counters);
    static void NextCombination(const std::vector<CString>& fields, std::vector<int>& counters);
    CString DescribeFeatureCombination(const std::vector<CString>& fields, const std::vector<int>& counters) const;
    // A structure with the combination's letters in its category's features.
    CString BuildRowLabel(const CString& structure, int category, const std::vector<CString>& fields,
                          const std::vector<int>& counters) const;
    // Layers of a Suppletive Forms rule in the order of their trigger words in
    // the lexicon, the trigger list rebuilt to match; the shown layer stays shown.
    void SortSuppletiveFormsLayers();

protected:
    afx_msg void OnCopyRow();
    afx_msg void OnBuildRows();
    afx_msg void OnSelchangeTrigger();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnCellClickGrid1305(short button, long row, long column, long shift, long* cancel);
    void OnCellClickGrid1306(short button, long row, long column, long shift, long* cancel);
    void OnCellMouseDownGrid1305(short button, long row, long column, long shift, long* cancel);
    void OnCellDblClickGrid1305(short button, long row, long column, long shift, long* cancel);
    void OnCellChangedGrid1305(long row, long column);
    void OnColumnResizedGrid1304(long column);
    void OnColumnResizedGrid1305(long column);
    // Cells other than choice cells are typed through prompts, not in the grid.
    void OnBeforeEditGrid1304(long row, long column, long* cancel);
    void OnBeforeEditGrid1305(long row, long column, long* cancel);
    void OnBeforeEditGrid1306(long row, long column, long* cancel);
    void OnPhraseBuilderGridKeyDown(short* keyCode, short shift);
    void OnSuppletiveGridKeyDown(short* keyCode, short shift);
    void OnDrawCellGrid1304(short part, long row, long column, long* handled);
    void OnDrawCellGrid1305(short part, long row, long column, long* handled);
    void OnDrawCellGrid1306(short part, long row, long column, long* handled);
    void OnMouseMoveGrid1304(short button, short shift, long x, long y);
    void OnMouseMoveGrid1305(short button, short shift, long x, long y);
    void OnMouseMoveGrid1306(short button, short shift, long x, long y);

private:
    BOOL IsChoiceCell(int kind, long column) const;
    // The tab-separated choices of a Table's choice cells (empty when its
    // cells are typed), and a cell as the grid shows it and as it is stored.
    CString TableChoiceList() const;
    // The list of cell sentences a reduplicating Table offers: 10 Prefix, 11 Suffix, 12 others.
    int CellReduplicationKind() const;
    // Those sentences, each followed by a tab: kind 10 (a Prefix table) and
    // 11 (Suffix) the stem's first ten, kind 12 (any other) the twenty
    // around an infix's marker. Position k is code k.
    static CString DescribeCellReduplication(int listKind);
    CString ShownCellValue(int kind, const CString& stored) const;
    CString StoredCellValue(int kind, const CString& shown) const;
    void SetShownCell(int kind, long row, long column, const CString& value);
    BOOL EditMorphemeCell(int kind, long row, long column);
    void EditTableWordCell(int category, long row, long column);
    // The Phrase Builder column named after the rule's category, -1 when none.
    int TranslationColumn() const;
    // Moves row (column) `from` of the shown layer to `to`, with its label,
    // width and cell comments.
    void MoveShownLine(int kind, BOOL column, int from, int to);
    BOOL FinishMove(int kind, long row, long column);
    void LayerGridKey(int kind, short key);
    void AddPhraseBuilderRow();
    void AddPhraseBuilderColumn();
    // A column added by Add Column is 150 wide, the translation column that
    // "New Translation" adds 100.
    void AppendPhraseBuilderColumn(const CString& name, int width = 150);
    // The spellout structure dialog over a row's structures and output
    // changes (`layerKind` 1: the layer's own, which has no output changes).
    BOOL EditRowStructures(CString& structures, CString& outputs, BOOL buildRows, int layerKind = 0);
    // Takes out row (column) `at` of the shown layer, with its label, width
    // and cell comments.
    void RemoveShownLine(int kind, BOOL column, int at);
    // The comment box and the shown layer stored into the rule's layers
    // before a layer command; FALSE when the layer was refused (it said why).
    BOOL StoreShownLayer(int kind);
    // The Table grid shown again from its first row and column.
    void ScrollTableGridToStart();
    // FALSE, after saying so, when the rule holds the most layers it may.
    BOOL RoomForAnotherLayer(int kind);
    BOOL RoomForPhraseBuilderRow();
    // The current layer, its comment and its references shown again.
    void ShowCurrentLayer(int kind);
    // No row or column heading of a Table or Phrase Builder layer is chosen.
    void ForgetChosenHeading(int kind);
    // Forgets the layer Move Layer cut and gives the button its caption back.
    void ForgetCutLayer();
    // The row (38) or column (39) name prompt over `text`; TRUE on OK.
    BOOL PromptForLineName(int mode, CString& text);
    // The comment box shows CurrentComment with its fonts.
    void ShowCurrentComment();
    // A row's or column's heading clicked: that line is the chosen one, and
    // Move Row, Move Column and Copy Row follow the choice.
    void ChooseHeading(int kind, BOOL column, int at);
    // A renamed Phrase Builder column, carried into the phrase's first phrase
    // structure rule when the person agrees.
    void RenameInFirstPhraseStructureRule(const CString& old, const CString& renamed);
    void AddSuppletiveLayer();
    void DeleteSuppletiveLayer();
    // The hover tip of a layer grid: text wrapped to limit pixels, with
    // target-font runs (1-based first,last pairs), placed at x, y.
    void ShowGridTip(int kind, const CString& text, const CString& runs, int limit, int x, int y, BOOL above);
    // A User Defined Table's codes with the phrase they belong to in front
    // of their phrase part.
    CString WithFeatureOwner(const CString& codes) const;
    CString DescribeHeadingCodes(const CString& codes) const;
    // Lines of at most limit pixels, broken between words: the wrapped text,
    // the widest line and the number of lines.
    static CString WrapTextLines(CDC& dc, const CString& text, int limit, int& width, int& lines);
    void DrawLayerCell(int kind, short part, long row, long column, long* handled);
    CFont m_cellArialFont, m_cellTargetFont;
    CFont m_listArialFont, m_listTargetFont;
    BOOL m_listFontsMade = FALSE;
    BOOL m_cellFontsMade = FALSE;
    COLORREF m_cellBackground = 0;
    struct TipRect {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool Contains(long x, long y) const { return left < x && x < right && top < y && y < bottom; }
    };
    std::array<TipRect, 3> m_gridTipRects{};
    // What the Suppletive Forms layers were last sorted with.
    CString m_sortedTriggerList;
    int m_sortedLayerCount = -1;
};
