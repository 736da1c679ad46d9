#pragma once
// CExecuteRules: the generator. A caller builds one on its own stack for one
// service (generate a verse, preprocess a verse, run the source-analysis
// rules, test a verb phrase, find a structure, run a feature-adjustment
// rule), sets Document, Window and at most one callback flag, calls the
// service and lets the object go. It works in place on the document's verse
// working arrays, one rule and token position at a time.
//
// The class is split over files by concern:
//   construction, step trace, token shifting      ExecuteRules.cpp
//   driver, sequencer, between-stage passes,
//     token navigation                            ExecuteRules_Driver.cpp, _Sequencer, _Passes, _Navigation
//   rule application and its families            ExecuteRules_Apply*.cpp
//   spellout application                          ExecuteRules_Spellout*.cpp
//   word morphophonemic and find/replace          ExecuteRules_Morphophonemic*.cpp, _FindReplace
//   structure strings, loading, lookups           ExecuteRules_Structures*.cpp, _Lookups*.cpp
//   searches of the input-structure matcher       ExecuteRules_Match*.cpp
//   output structures                             ExecuteRules_Output*.cpp
//   spellout strings, tables, phrase builder      ExecuteRules_Affix*.cpp, _Tables*.cpp, _PhraseBuilder*.cpp
// Each section below belongs to one of those groups.
#include <functional>

#include "generator/GeneratorCallbacks.h"
#include "document/QM1Doc.h"
#include "platform/afx.h"

// Five ints: rule type, category, group number, rule number, token position;
// -1 everywhere is no breakpoint.
struct RuleBreakpoint {
    int RuleType = -1;
    int Category = -1;
    int Group = -1;
    int Rule = -1;
    int Position = -1;
};

class CExecuteRules {
public:
    CExecuteRules();
    ~CExecuteRules();
    CExecuteRules(const CExecuteRules&) = delete;
    CExecuteRules& operator=(const CExecuteRules&) = delete;

    // ---- Set by the caller ---------------------------------------------------
    CQM1Doc* Document = nullptr;
    // The window that runs the generator; null when none (then no display
    // operation is called).
    GeneratorCallbacks* Window = nullptr;
    BOOL CallbacksToDevelopmentView = FALSE;
    BOOL CallbacksToRegenerationDialog = FALSE;
    BOOL CallbacksToAnalysisView = FALSE;

    // ---- Run state ------------------------------------------------------------
    BOOL IgnorePhrasalEmbedding = FALSE;
    BOOL IgnoreClausalEmbedding = FALSE;
    int CurrentRuleType = -1;
    int CurrentCategory = -1;
    int CurrentGroup = -1;
    int CurrentRule = 0;
    int WordCount = 0;
    // The token position at which the rule is being tried (the trigger word);
    // -1 while the next rule is being chosen. Operations that insert, remove
    // or move tokens keep it on its token.
    int CurrentPosition = -1;
    // Breakpoint.Position is kept on its token like CurrentPosition.
    RuleBreakpoint Breakpoint;
    // Number (from 1) of the input/output structure pair being tried.
    int CurrentStructure = 0;
    int Book = 0;
    int Chapter = 0;
    int Verse = 0;
    int VerseSourceTextType = 0;
    int RuleCountInGroup = -1;
    int GroupCount = -1;
    // Set by the input-structure matcher: the input element the trigger word
    // filled, -1 none.
    int TriggerElement = -1;
    // Results of LoadInputStructure / LoadOutputStructure.
    int InputElementCount = 0;
    int OutputEntryCount = 0;

    // ---- Texts ----------------------------------------------------------------
    CString CurrentGroupName;
    CString MatcherWorkText;
    // "," and each non-bracket token followed by ",".
    CString VerseWordList;
    CString GrammarSpyTexts[3];
    CString StepMessage;
    CString UserDefinedCategory;
    // The List pointer letters bound to the nominal indexes i..q while the
    // current rule is tried (empty = unbound).
    CString NominalIndexPointers[9];
    // The value letter bound by the first "?" feature position.
    CString AgreementValue;
    CString CurrentInputStructure;
    CString CurrentOutputStructure;
    CString StepTableKind;

    // ---- Work arrays (sized by the constructor) -------------------------------
    static constexpr int StructureCapacity = 250;  // input/output entries
    static constexpr int FoundCapacity = 500;
    static constexpr int TableLabelCapacity = 100;
    CStringArray PhraseStructureFeatures;
    CStringArray PhraseStructureConstituentNames;
    CStringArray SpelloutTableRowFeatures;
    CStringArray SpelloutTableColumnFeatures;
    CStringArray TemporaryFoundInputConstituents;
    CStringArray OutputInsertedLocations;
    CStringArray InputSourceWords;
    CStringArray InputFeatures;
    CStringArray InputTargetWords;
    CStringArray FoundInputConstituents;
    CStringArray OutputSourceWords;
    CStringArray OutputFeatures;
    CStringArray OutputTargetWords;
    CStringArray CopiedFeatures;
    // 0-249 input element marks, 250-499 nominal index digits, 500-999
    // phrase-structure entry categories, 1000-1499 output entry flags,
    // 1500-1999 Move numbers of the output entries.
    static constexpr int WorkIntCount = 2000;
    int WorkInts[WorkIntCount] = {};

    // ---- Flags and options ----------------------------------------------------
    BOOL StepMode = FALSE;
    BOOL ReferencesRecorded = FALSE;
    BOOL RecordRuleReferences = FALSE;
    BOOL RecordVerbFormReferences = FALSE;
    BOOL RecordLexicalFormReferences = FALSE;
    BOOL RecordCooccurrences = FALSE;
    BOOL TerminateRequested = FALSE;
    BOOL GoUntilInputStructureFound = FALSE;
    BOOL GoToNextWord = FALSE;
    BOOL GoToNextStructure = FALSE;
    BOOL RuleApplied = FALSE;
    BOOL RecordComplexConceptReferences = FALSE;

    // ---- Step trace -------------------------------------------------------------
    // Shows the step in Grammar Spy (through Window) and takes the user's
    // choice: anything but "Execute Next Step" ends step mode and stores the
    // run-until choices.
    void ShowGrammarSpyStep(CString message, int word, int structureFlag, int extra);
    // The window's display operations; nothing happens without a window.
    void TraceRedisplay();
    void TraceHighlight(int token, int colour, BOOL scroll = FALSE);
    void TraceClearHighlights();
    void TraceScrollTo(int token);

    // ---- Token shifting ---------------------------------------------------------
    // Every insertion into or removal from the verse goes through these: they
    // shift the verse arrays that travel with a token (source words, feature
    // labels, target words and glosses, histories, brief glosses, entry
    // indexes and trace colours; the analysis and surface forms never move),
    // update WordCount, and keep CurrentPosition and Breakpoint.Position on
    // their tokens (a token at the insertion position moves behind the new
    // ones).
    //
    // HasRoomFor is the capacity check that precedes every insertion: when
    // the verse cannot take `count` more tokens it shows the overflow message
    // naming the verse, sets VerseOverflow (the driver ends the verse) and
    // answers FALSE.
    BOOL HasRoomFor(int count);
    BOOL VerseOverflow = FALSE;
    BOOL InsertTokens(int position, int count);
    void RemoveTokens(int position, int count);
    // The overflow message for this verse.
    CString VerseOverflowMessage() const;

    // ==== gdrive: driver, sequencer, passes, token navigation ====
    // (members of the driver group)

    // -- Verse driver --
    // Runs every stage over the verse (wordCount tokens) and returns the word
    // count afterwards; 0 for an empty verse, -1 when the Generate Text view
    // (mode 2) asked to stop. The five breakpoint values are -1 for none.
    int ExecuteRulesOnVerse(int breakpointRuleType, int breakpointCategory, int breakpointGroup, int breakpointRule,
                            int breakpointPosition, int wordCount, int sourceTextType, int book, int chapter,
                            int verse, BOOL recordRuleReferences, BOOL recordCooccurrences,
                            BOOL recordVerbFormReferences, BOOL recordLexicalFormReferences, int mode);
    // The last sentence of the previous verse in front of the verse, and out
    // again; both return the new word count.
    int CopyPreviousSentence(int wordCount);
    int RemovePreviousSentence(int wordCount);
    // The first line of a Feature Copying rule text appended to the label of
    // every token of the current category.
    void AppendDefaultFeatureCharacters(CString ruleText);
    // Spare positions between the copied previous sentence and the verse.
    static constexpr int PreviousSentenceGap = 20;
    // The request to report a problem that ends the generator's warnings;
    // %s is the document's support address.
    static constexpr const char16_t* SupportContactText = u"  Please report this problem to %s.";

    // -- Stage sequencer --
    // 1 when the next rule is ready (CurrentRuleType, CurrentCategory,
    // CurrentGroup, CurrentGroupName and CurrentRule name it), 0 when the run
    // is over.
    int GetNextRule();
    // Two-word lexicon entries split into two tokens; the new word count.
    int ExpandConstituentEntries(int wordCount);
    void SetVerbSequenceFeature();
    // The target words (and glosses) as the document's GeneratedText.
    void BuildGeneratedText(int wordCount, BOOL withGlosses);
    void CapitalizeSentenceStarts();
    // Tells the two Phrase Structure passes apart; cleared when a run starts.
    BOOL PhraseStructureSecondPass = FALSE;
    // The candidate rule is the one the breakpoint names.
    BOOL CandidateAtBreakpoint = FALSE;

    // -- Between-stage passes --
    void DeleteWordsModifyingPro();
    void AttachHyphenatedWords();

    // -- Verse token navigation --
    // Bracket walks over the verse; -1 when nothing is found.
    int FindPhraseOrClauseStart(int index);
    int FindPhraseOrClauseEnd(int index, int count);
    int FindPhraseHead(int index);
    int FindEmbeddingStart(int index);
    int FindEmbeddingEnd(int index, int count);
    // 1-based number of the main clause holding the token; 0 none.
    int GetClauseNumber(int index);
    // The category of a rule-side two-character prefix ("N-" ... "c-"); 0.
    static int CategoryFromFeaturePrefix(CString text);
    // The category of a verse label, by the project's abbreviations; 0.
    int GetLabelCategory(CString label);
    // The feature letters of a word token's label; empty for other tokens.
    CString GetWordFeatures(int index);
    void ClearFoundConstituents();
    // The form without "+" joints and bracketed parts.
    static CString StripMorphemeMarks(CString form);
    // Depths in the input source words of the rule (element 0 never counts).
    int GetInputBracketDepth(int n);
    int GetEmbeddingDepthBefore(int n);

    // ==== gapply: rule application, structural, feature copying, clitic and phrase structure application, single-rule runs ====
    // (members of the rule application group)

    // ==== gspell: spellout application ====
    // (members of the spellout application group)

    // Rule types 4 and 14 at CurrentPosition: TRUE when the rule applied.
    // The verse is changed only when it applied.
    BOOL ApplySpelloutRule(CString ruleText);
    // What the dispatcher records as the references of an applied spellout
    // rule: the kind (0 Simple, 1 Morphophonemic, 2 Lexical Form Selection,
    // 3 Table, 4 Phrase Builder, 5 Suppletive Forms), and the layer, row and
    // column that applied (-1 none; a Suppletive Forms rule's trigger layer
    // is the layer). Set by every ApplySpelloutRule call.
    int AppliedSpelloutKind = -1;
    int AppliedSpelloutLayer = -1;
    int AppliedSpelloutRow = -1;
    int AppliedSpelloutColumn = -1;

    // One spellout rule tried at one token: the rule text's parts and what
    // the steps select and pass on.
    struct SpelloutRun {
        CString Status, KindText, ModificationText, RulesParsing, BaseFormName, Morpheme, Parsing,
            InfixPlaceHolder, TargetWords, InputStructures, OutputStructures, TableComments;
        int Kind = 0;
        int Modification = 0;
        CString PositionFeatures;
        CString HistorySignature;
        // Selected table position.
        int Layer = -1, Row = -1, Column = -1, RowCount = -1, ColumnCount = -1;
        CString LayerName, RowLabel, ColumnLabel, ColumnLabels, Cells;
        // Phrase Builder.
        CString RowOutputStructure;
        int FeatureNumber = -1;
        BOOL BaseFormFlag = TRUE;
        // Suppletive Forms.
        CString EntryId;
        // Output structure of the matched input structure.
        CString OutputStructure;
        int ConstituentCount = 0;
        // Words inserted after the current one, and where it stood at the start.
        int InsertedWords = 0;
        int StartPosition = -1;
        // Morphophonemic specification and what its checks leave for forming.
        BOOL StemReduplication = FALSE, Epenthesis = FALSE, AffixReduplication = FALSE;
        int AffixChange = 0, StemChange = 0, StemByCharacters = 0, AffixByCharacters = 0;
        CString AffixCurrent, AffixNew, StemCurrent, StemNew, MorphemeTag;
        int StemAlternativesTried = 0, AffixAlternativesTried = 0;
        // Forming.
        CString OldWord, BaseForm, NewWord;
    };
    // A step of the spellout branch (shown only in step mode).
    void SpelloutStep(const CString& message, int structureFlag = 1);
    void SpelloutRefresh();
    // Selection by kind and the input structures: FALSE when the rule fails.
    BOOL SelectSpelloutByKind(SpelloutRun& run);
    BOOL CheckSpelloutStem(SpelloutRun& run, const CString& code);
    BOOL MatchSpelloutInputStructures(SpelloutRun& run);
    // Morphophonemic rules: the checks, then the new word from a base form.
    BOOL CheckMorphophonemicSpellout(SpelloutRun& run);
    CString FormMorphophonemicWord(SpelloutRun& run, const CString& baseForm);
    // Forming the new word: 0 not applied, 1 applied and ended, 2 applied,
    // the output structures follow.
    int FormSpelloutWord(SpelloutRun& run);
    CString ChooseSpelloutBaseForm(SpelloutRun& run, BOOL& chosen);
    CString SpelloutWordChange(const CString& oldWord, const CString& newWord, const CString& signature) const;
    BOOL InsertSpelloutBaseFormToken(SpelloutRun& run, const CString& text);
    BOOL InsertSpelloutAddedWords(SpelloutRun& run, const CString& text);
    // Phrase Builder output and the output structures of the other kinds.
    void ApplyPhraseBuilderOutput(SpelloutRun& run);
    void ApplySpelloutOutputStructure(SpelloutRun& run);

    // ==== gmorph: word morphophonemic and find/replace ====
    // (members of the word morphophonemic group)

    // ==== mfound: structure strings, loading, locators and lookups ====
    // (members of the structure foundation group)

    // ==== mmatch: input-structure matcher and its searches ====
    // (members of the matcher group)

    // ==== moutput: output structures ====
    // (members of the output group)

    // ==== mclitic: clitics, phrase structure rules, source conversion ====
    // (members of the clitic and phrase structure group)

    // ==== sstr: affixes, phonetic specifications, tables, phrase builder ====
    // (members of the spellout strings group)

    // ==== preproc: source preprocessing and lexical forms ====
    // (members of the preprocessing group)
};
