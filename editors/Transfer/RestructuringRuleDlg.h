#pragma once
// CRestructuringRuleDlg: the "Transfer Rule" editor of every rule that turns
// one structure of a verse into another (structural adjustment, text
// preprocessor, complex concept expansion and insertion, library and
// semantic representation transfer, source analysis, theta grid
// adjustment, pronoun identification, movement, noun-noun and relative
// clause restructuring). A rule is up to 99 pairs of an input and an output
// structure on the shared rule frame.
//
// The member is split over files by role: _State (construction, the work
// arrays, the kinds), _Structures (entries and their stored text, the shared
// entry operations), _Save (checking and writing a rule), _Init (opening and
// closing the window), _Grids (the two structure grids), _Commands (pattern
// buttons, grid clicks, pairs). Everything but _Init, _Grids and _Commands
// works without a window, so the stored forms are tested on their own.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "editors/Frame/RuleEditorFrame.h"
#include "platform/afx.h"
#include "shared/Datatbl.h"

class CQM1Doc;

inline constexpr UINT IDD_TRANSFER_RULE = 195;
inline constexpr int TransferPairSlots = 99;
inline constexpr int TransferEntrySlots = 250;

// What one rule kind fixes (the editor's kind table).
struct TransferRuleKindInfo {
    const char16_t* caption;
    int ruleType;          // of its groups in Rules_Groups; 0: a fixed group text
    const char16_t* fixedGroup;
    int helpTopic;         // -1: the document's topic is left as it was
    bool sourceFont;       // the structure cells use the source text's font
    bool sourceSide;       // the groups are read from the source rule database
};
const TransferRuleKindInfo& TransferRuleKindOf(int kind);
// "Noun" ... "Clause" by SyntacticCategory; empty for any other value.
CString TransferCategoryName(int category);
// The two-character features prefix of a category ("N-" ... "c-"), empty for others.
CString TransferCategoryPrefix(int category);

// What one structure cell shows, its texts without the spaces the layout adds.
struct TransferCell {
    CString Bracket;          // "{", "}", "[", "]", "(" or ")" for a boundary
    bool Copied = false;      // an output boundary pasted as a copy ("[Copy" ...)
    char16_t Tag = 0;         // '*', '^', '&', '%' (hatching) or 0
    CString TaggedWord;       // the source word after its tag (the "*" hatching reads it)
    CString Source;
    bool SourceArial = false;
    CString Features;         // the features line, with an output entry's copied features
    CString Target;           // "Delete"/"Insert"/"Copy" for an output boundary
    bool TargetArial = false;
    CString Parenthesis;      // the target word's parenthesised part, without its parentheses
    CString NominalLetter;    // "i" ... "q" in place of an input noun's target line
};

class CRestructuringRuleDlg : public RuleEditorFrame {
public:
    // Modeless (owner gets WM_USER+5) or modal (parent); the rule kind is
    // known before the window is made, as it fixes the frame's group type.
    CRestructuringRuleDlg(int ruleKind, CWnd* owner, BOOL modeless);
    ~CRestructuringRuleDlg() override;

    BOOL Create();

    // ---- Set-up members (the opener fills them) ----------------------------
    int RuleKind = 0;
    int RuleRow = -1;
    CString LanguageName;
    BOOL LibraryEditable = FALSE;
    CString SetupText;  // a trigger word, "#" and an input structure; the kind-4 rule text back
    CString SetupInputStructure, SetupOutputStructure;
    CString ConceptToAdd;
    BOOL TextSearchRun = FALSE;
    CWnd* Owner = nullptr;

    // ---- Dialog data ---------------------------------------------------------
    int TriggerWordIndex = -1;
    int CategoryIndex = -1;
    int EditingOutput = -1;
    BOOL ReplacePronounWithNoun = FALSE, DifferentNominal = FALSE, SameNominal = FALSE;
    BOOL IgnorePhrasalEmbedding = FALSE, IgnoreClausalEmbedding = FALSE;
    BOOL Unnecessary = FALSE, ContinueSearching = FALSE, ApplyPSRs = FALSE, ImportFinalSentence = FALSE;

    // ---- The rule's texts ----------------------------------------------------
    CString UserDefinedInsertions;
    CString CommentField;
    CString CommentText;
    CString TriggerWords;  // the trigger word as loaded
    const CString EntrySeparator = u"~|";

    // ---- Pairs ------------------------------------------------------------------
    std::vector<CString> InputStructures, OutputStructures, StructureComments, StructureCommentFonts,
        NominalIndices;
    CString ContinueSearchingFlags, IgnorePhrasalFlags, IgnoreClausalFlags, ApplyPSRsFlags;
    int CurrentPair = 0;
    CString CurrentInputStructure, CurrentOutputStructure, CurrentNominalIndices;
    CString HeldPair;
    // Which section of the stored per-pair references belongs to each slot
    // (-1: a pair made in this editor, which has applied nowhere yet); pairs
    // copied, moved and deleted take their references with them.
    std::vector<int> PairReferenceSections;

    // ---- Entries of the current pair ---------------------------------------------
    std::vector<CString> InputSourceWords, InputFeatures, InputTargetWords;
    std::vector<CString> OutputSourceWords, OutputFeatures, CopiedFeatures, OutputTargetWords;
    std::vector<CString> MoveArray, CopyArray;
    int InputCount = 0, OutputCount = 0;
    std::array<int, 1000> EntryMarks{};
    int SelectedEntry = -1, HoveredEntry = -1;
    BOOL PointerInLeftHalf = FALSE;
    int PendingOperation = 0;
    int SourceTextType = 0;
    BOOL TriggerListFromVerses = FALSE, NewWordAdded = FALSE, StructureEdited = FALSE;

    // Marks of the four blocks of EntryMarks.
    int& InputMark(int i) { return EntryMarks[static_cast<size_t>(i)]; }
    int& OutputMark(int i) { return EntryMarks[static_cast<size_t>(250 + i)]; }
    int& OutputLink(int i) { return EntryMarks[static_cast<size_t>(500 + i)]; }
    int& NominalIndex(int i) { return EntryMarks[static_cast<size_t>(750 + i)]; }

    void AllocateWorkArrays();
    // Tests stand in for a list that cannot be had: true for a list's message
    // makes sizing that list fail.
    static std::function<BOOL(const CString& message)> WorkArrayAllocationFails;

    // ---- Entries and stored structures ---------------------------------------------
    void EncodeInputStructure();
    void DecodeInputStructure();
    void EncodeOutputStructure();
    void DecodeOutputStructure();
    void EncodeNominalIndices();
    void DecodeNominalIndices();
    void JoinStructurePairs();
    CString CollectUserDefinedInsertions();
    CString GetEnclosingPhraseCategory(int position);
    int GetRuleSourceLanguage();
    void SplitStructures(const CString& inputs, const CString& outputs);
    void SplitPairComments(const CString& comments, const CString& fonts);
    void SplitNominalIndices(const CString& indices);
    void LoadPairComment();
    CString CountStructurePairs() const;
    BOOL CheckRuleCategoryInInput();
    // The digit of a pair in a flag string ('0' beyond its end), and writing it.
    static BOOL PairFlag(const CString& flags, int pair);
    static void SetPairFlag(CString& flags, int pair, BOOL on);

    // ---- Shared entry operations ----------------------------------------------------
    static int GetCategoryOfFeatures(const CString& features);
    CString GetConceptName(int category, int index);
    CString GetSenseLetter(int category, int index);
    // A complex concept rule's topic is its concept: category, sense letter and
    // name, chosen in the word picker. FALSE when nothing was chosen.
    BOOL ChooseConceptTopic();
    afx_msg void OnTopics();
    // A complex concept rule's topic is its concept, shown as it is stored.
    void FillTopicsCombo(const CString& databaseName) override;
    CString GetTargetWordText(const CString& features, int index);
    int GetMarkedConceptIndex(int category, int n);
    int FindSourceConcept(int category, const CString& word);
    // The default translation of an entry (its features and source word).
    CString DefaultTranslation(const CString& features, const CString& sourceWord);
    void ClearInputEntries();
    void ClearInputMarks();
    void ClearNominalIndexMarks();
    void ClearOutputEntries();
    void ClearOutputMarks();
    void StartEmptyInputStructure();
    void SetNominalTemplate();
    // FALSE (after saying so) when the input structure is full.
    BOOL InsertConceptEntry(int category, int conceptIndex, BOOL bracketed);
    // The input entries from `at` on move up one place, their nominal
    // indices with them; the caller fills the entry at `at` and counts it.
    void OpenInputGap(int at);
    void OpenOutputGap();
    void ShiftMoveTargets(int position, BOOL inserted);
    void UpdateEmbeddingChecks();
    // The lists are full: says so and gives FALSE (every insertion asks first).
    BOOL RoomForEntries(int inputEntries, int outputEntries);

    // ---- Saving ---------------------------------------------------------------------
    // 1 handled (written, handed back, or a library rule refused), 0 a check
    // failed or the write failed: the editor stays open.
    int SaveRule();
    CString ComposeTriggerWords();

    // ---- Grids (without a window they do nothing) ------------------------------
    void RefreshInputGrid();
    void RefreshOutputGrid();
    // The column count and widths of a grid for its entries (the output's
    // marks and move and copy lines too), without the repaint.
    void LayOutInputGrid();
    void LayOutOutputGrid();
    // The text lines of an entry's cell, as the grid shows them.
    CString InputCellText(int i);
    CString OutputCellText(int i);
    TransferCell InputCell(int i);
    TransferCell OutputCell(int i);
    // The bracket an entry is drawn and checked as ("{" ... ")"), or empty
    // for a word; one per entry of the input or the output structure.
    CString StructureMarker(int i, bool output);
    std::vector<CString> StructureMarkers(bool output);
    // OK's refusal of the first input or output structure of any pair whose
    // brackets do not pair up (that pair is shown); empty when all pair up.
    CString UnpairedBracketsInPairs();
    // Paints one cell of either grid on `dc` (cell: the rectangle the grid gives).
    void PaintCell(CDC& dc, const CRect& cell, int column, bool output);
    afx_msg void OnDrawCellInputGrid(short part, long row, long column, long* handled);
    afx_msg void OnDrawCellOutputGrid(short part, long row, long column, long* handled);

    // Made once per object: a modeless editor keeps them over re-creations.
    CFont SourceFont, ArialFont, StructureFont;
    BOOL FontsMade = FALSE;
    int SourceLineHeight = 16, FeatureLineHeight = 16, TargetLineHeight = 16;
    void MakeFonts();
    // The features line of a cell: the category label and one letter per value.
    CString FormatFeatureLine(const CString& features);
    // The target lexicon position of an entry's target word text (negative:
    // -10 "Delete", -3 "Insert", -2 "Delete Target Word", -4 a typed word,
    // -5 another project's word, -1 none), and the entry it names: its stem
    // and constituents, "^" and its features, with its gloss " - " gloss "^"
    // runs (a cell shows what comes before "[" and "^").
    int FindTargetEntryIndex(const CString& features, const CString& text);
    CString FormatTargetLine(const CString& features, int index, BOOL withGloss);

    CDatatbl InputGrid, OutputGrid;

    // ---- Word information panels (shown while the pointer rests on a cell) --------
    CRichEdit3Ctrl WordPanel, ArgumentPanel;
    BOOL WordPanelShown = FALSE, ArgumentPanelShown = FALSE;
    CString BuildSourceWordText(const CString& sourceWord, int category);
    CString BuildTargetWordText(const CString& targetWords, const CString& features);
    CString WrapFeatureText(const CString& text, int* width, int* height);
    CString BuildArgumentStructureText(int inputEntry);
    CString FormatExampleLine(const CString& line);
    void ShowWordPanel(const CString& text, float cellLeft, int grid);
    void ShowArgumentPanel(const CString& text, float cellLeft);
    void HideInfoPanels();
    static CString StripPanelTags(const CString& text);
    static int CountLineBreaksBefore(const CString& text, int position);
    afx_msg void OnCellRightClickInputGrid(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnCellRightClickOutputGrid(short button, long row, long column, long shift, long* cancel);
    void ShowWordList(const CString& features, const CString& sourceWords);
    afx_msg void OnInputGridEvent3();
    afx_msg void OnOutputGridEvent3();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    // The tips of Add Word and Add Words.
    std::unique_ptr<CToolTipCtrl> ToolTip;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The spin 1522 moved to another pair.
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnMainProposition();
    afx_msg void OnSubordinateProposition();
    afx_msg void OnObjectPhrase();
    afx_msg void OnEventPhrase();
    afx_msg void OnObjectAttributePhrase();
    afx_msg void OnEventAttributePhrase();
    afx_msg void OnInsertWord();
    afx_msg void OnNotPresent();
    afx_msg void OnOptional();
    afx_msg void OnCopy();
    afx_msg void OnMove();
    afx_msg void OnDelete();
    afx_msg void OnCopyFeatures();
    afx_msg void OnSetNominalIndices();
    afx_msg void OnFeatures();
    afx_msg void OnAddWord();
    afx_msg void OnAddWords();
    afx_msg void OnReplacePronounWithNoun();
    afx_msg void OnNewTranslation();
    afx_msg void OnObligatory();
    afx_msg void OnComplexConcept();
    afx_msg void OnIgnorePhrasalEmbedding();
    afx_msg void OnIgnoreClausalEmbedding();
    afx_msg void OnContinueSearching();
    afx_msg void OnApplyPSRs();
    afx_msg void OnImportFinalSentence();
    afx_msg void OnCellClickInputGrid(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnCellClickOutputGrid(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnMouseMoveInputGrid(short button, short shift, long x, long y);
    afx_msg void OnMouseMoveOutputGrid(short button, short shift, long x, long y);
    afx_msg void OnKeyDownInputGrid(short* keyCode, short shift);
    afx_msg void OnKeyDownOutputGrid(short* keyCode, short shift);
    // Delete pressed on the dialog itself deletes the selected input entry
    // while the input structure is edited.
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

public:
    // What the next click in a grid does (the pattern buttons set it).
    void ArmOperation(int button, int operation, int helpTopic);
    void ResetOperationButtons();
    // A click on input or output entry `entry`, in the left or right half of
    // its cell, as the grids report it.
    void ClickInputEntry(int entry, BOOL leftHalf);
    void ClickOutputEntry(int entry, BOOL leftHalf);
    void DeleteInputEntry();
    void DeleteOutputEntry();
    void RemoveOutputEntry();
    void RestoreTargetWord(int position);
    void RenumberInputReferences(int position, BOOL inserted);
    void UpdateImportFinalSentence();
    int CopySource = -1, MoveSource = -1;
    CString HeldInputWord, HeldInputTargetWord, FeaturesToCopy;
    int HeldNominalIndex = 0, HeldInputPosition = -1;

    // The Input Structure and Output Structure radios: the output starts as
    // a copy of the input once the input holds a word of the rule's category.
    afx_msg void OnInputStructure();
    afx_msg void OnOutputStructure();
    afx_msg void OnCopyThisStructure();
    afx_msg void OnInputEditor();
    // The input structure from the output editor's coded items ("(n^1-^)^").
    void BuildInputFromCodedStructure(const CString& coded);
    afx_msg void OnMoveThisStructure();
    afx_msg void OnCategoryChange();
    afx_msg void OnStatusClicked();
    afx_msg void OnUnnecessary();
    afx_msg void OnBlock();
    afx_msg void OnSimpleOutput();
    afx_msg void OnCopyRuleToStructuralAdjustments();
    afx_msg void OnCollocationCorrectionRule();
    // "Generate a Verse": the verse chosen in the reference dialog, regenerated.
    void GenerateVerse();
    // The slot's reference section taken out of the list (the later ones move
    // up, the last slot gets none); the section it had.
    int TakeOutReferenceSection(int pair);
    // The references list 1429 refilled for the shown pair.
    void FillPairReferences();
    // The rule's references as this kind stores them (its code and database,
    // the shown pair's section of the per-pair kinds).
    CString ShownReferences() override;
    void SetGrammaticalRelation(int position, const CString& code);
    // Features with slot n (from 1) set to a value, empty slots added up to it.
    static CString SetFeatureSlot(const CString& features, int n, const CString& value);
    afx_msg void OnSameNominal();
    afx_msg void OnDifferentNominal();
    void ChooseNominal(BOOL same);
    afx_msg void OnDeleteThisStructure();
    // Shows pair `pair` (0-based), storing the current one first, as the spin does.
    void SwitchToPair(int pair);
    void ShowComment();
    // Moves the shown pair to another slot (storing the current one first).
    void ShowPair(int pair);
    void StorePair();

private:
    void LayOutGrid(CDatatbl& grid, int count, bool output);
    // The cell and band a grid's pointer was last found in.
    struct HoverMemory {
        float left = 0, top = 0, right = 0, bottom = 0, band = 0;
    };
    HoverMemory m_inputHover, m_outputHover;
    void HoverOverGrid(bool output, long x, long y);
    void MakePanels();
    // Fills a panel with its text, the tagged spans in their fonts.
    void FillPanel(CRichEdit3Ctrl& panel, const CString& text, bool argumentPanel);
    int CellWidth(CDC& dc, const TransferCell& cell, bool output);
    bool TargetDiffers(int i, int counterpart);
    void DrawGridCell(CDatatbl& grid, short part, long row, long column, long* handled, bool output);
    void OnStructureClick();
    void ApplyStructureOperation();
    void InsertInputBoundary();
    void InsertOutputEntry(const CString& word, const CString& features, const CString& target);
    void ComplementClauseOutput(int clause, const CString& answer);
    void MirrorInputEntry(int i, BOOL boundary);
    int InputInsertionPosition(int i);
    // The output entry that stands for input entry `i` while the output
    // structure is edited, or -1.
    int OutputCounterpart(int i);
    void InsertWordFromPicker(BOOL output);
    BOOL InsertWordEntry(const CString& features, const CString& target);
public:
    // Input entries at SelectedEntry for a word chosen in the word picker: a
    // target word (its category's prefix and EntryID), or a word typed with
    // its tag (`head` "&" and the tag). FALSE when the structure is full.
    BOOL InsertTargetWordEntry(int category, int targetIndex);
    BOOL InsertTaggedWordEntry(const CString& head, const CString& word);
    // Output entries: a word of a lexicon list inserted at SelectedEntry
    // (`insert`; a source concept or a target word), or the selected entry's
    // target word replaced by it; a word of a user-defined category.
    void InsertLexiconWord(int category, int index, BOOL insert, BOOL sourceConcept);
    void InsertTaggedWord(const CString& tag, const CString& word);
private:
    void PasteCopy();
    BOOL CopyFeaturesFrom(int p);
    BOOL NewTranslation(int p);
    // The feature picker over a features text (its prefix kept), in the mode of the rule's kind.
    BOOL EditFeatures(const CString& features, BOOL output, CString& result);
    BOOL OutputFeaturesOf(int p);
    // Adds the concept (or target word) chosen in the word picker to an input word, or takes it out.
    BOOL AddWordToInput(int i);
    // Adds concept `w` to input word i's list, or takes it out when it is there.
    void ToggleConcept(int i, const CString& f, const CString& w, BOOL bracketed, int counterpart);
    // The concept picker's list of concepts for an input word.
    BOOL AddWordsToInput(int i);
    // The input structure as the concept picker shows it: every entry's source
    // word ("" for the selected one), "~|", its features, CR LF.
    CString BuildConceptPickerContext() const;
    // "source;category/position" CR LF per input word that lists several concepts.
    CString MultiConceptList();
public:
    // A noun's role letter and its clause's verb, for the concept picker.
    CString GetNounVerbContext(int i);
private:
    BOOL AddComplexConcept(int p);
    // "&" (optional) and "%" (obligatory) swapped on an entry and on every
    // entry of the constituent it opens.
    BOOL ToggleObligatory(int p);
    BOOL PasteFeaturesTo(int p);
    void MoveOutputTo();
    void SetCaption(int id, LPCTSTR text);
    void InitNewRule();
    // Copy, Copy Features, Copy/Move this Structure and New Translation for
    // the output; Same and Different Nominal and the Input Editor for the input.
    void EnableOutputCommands(BOOL output);
    // Marks the concepts of the development verse (and only those) in the document.
    void MarkDevelopmentVerseConcepts();
    // The stored rule into the editor; false when there is none to show.
    bool LoadStoredRule();
    // A complex concept's expansion rule, kept with the concept's mapping
    // row (RuleRow); the name and trigger come from the concept.
    bool LoadExpansionRule();
    void TakeHandOver();
    void FillCategoryCombo();
    void LayoutToMonitor();
public:
    // The list that names the rule's trigger concept (never shown): an empty
    // entry, then the category's concepts (only the verse's for a new rule).
    void FillTriggerWordList();
private:
    void ApplyKindControls();
    BOOL m_modeless = FALSE;
    // The pair taken out by Move this Structure, field by field.
    std::array<CString, 5> m_heldPairTexts;
    std::array<BOOL, 4> m_heldPairFlags{};
    int m_heldReferenceSection = -1;
};
