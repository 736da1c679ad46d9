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
    CString GetTargetWordText(const CString& features, int index);
    int GetMarkedConceptIndex(int category, int n);
    int FindSourceConcept(int category, const CString& word);
    // The default translation of an entry (its features and source word).
    CString DefaultTranslation(const CString& features, const CString& sourceWord);
    void ClearInputEntries();
    void ClearInputMarks();
    void ClearOutputEntries();
    void ClearOutputMarks();
    void StartEmptyInputStructure();
    void SetNominalTemplate();
    // FALSE (after saying so) when the input structure is full.
    BOOL InsertConceptEntry(int category, int conceptIndex, BOOL bracketed);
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
    // The text lines of an entry's cell, as the grid shows them.
    CString InputCellText(int i);
    CString OutputCellText(int i);

    CDatatbl InputGrid, OutputGrid;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnPairSpin(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

public:
    // The Input Structure and Output Structure radios: the output starts as
    // a copy of the input once the input holds a word of the rule's category.
    afx_msg void OnInputStructure();
    afx_msg void OnOutputStructure();
    // Moves the shown pair to another slot (storing the current one first).
    void ShowPair(int pair);
    void StorePair();

private:
    void InitNewRule();
    void LoadStoredRule();
    void TakeHandOver();
    void FillCategoryCombo();
    void ApplyKindControls();
    BOOL m_modeless = FALSE;
};
