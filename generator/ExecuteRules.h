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

    // ==== gapply: rule application, structural, feature copying, clitic and phrase structure application, single-rule runs ====
    // (members of the rule application group)

    // ==== gspell: spellout application ====
    // (members of the spellout application group)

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
    // Clitic rules write a marker into a bracket token's target word
    // ("|clitic[tag]joint-" in front of an opening bracket for a pre-clitic,
    // "-joint clitic[tag]|" behind it for a second-position clitic, behind the
    // closing bracket for a post-clitic) and its gloss into the bracket's
    // "|"-list; InsertClitics turns the markers into tokens once the word
    // order is final.
    void AttachClitic(int start, CString cliticText, CString tag, int cliticType, BOOL attaches,
                      CString historyLabel);
    int InsertClitics(int wordCount);
    // Reorders the unit between the brackets start and end by the phrase
    // structure entries (PhraseStructureFeatures, PhraseStructureConstituentNames,
    // WorkInts 500+), through the document's phrase-structure buffer.
    void ApplyPhraseStructureRule(int start, int end, CString historyLabel);
    int ReinsertConstituent(int position, int bufferIndex, int entryIndex, CString label, BOOL positioned);
    // The closing bracket of the unit being reordered: nothing at or beyond
    // it is read from or written to the buffer.
    int PhraseStructureEnd = CQM1Doc::MaxVerseTokens;
    BOOL IsClaimedByEntries(CString entryList, int bufferIndex);
    BOOL HeadWordMatches(int wordCategory, int bufferIndex, CString wordSpec);
    CString DescribePhraseStructureEntry(int entryIndex);
    static CString NormalizeCooccurrences(CString cooccurrences);
    // The feature letters of a verse label for phrase-structure matching: the
    // label after its abbreviation's "-", the sense digit and letter (word
    // categories) and the List pointer (nouns and pronouns).
    CString PhraseStructureLetters(const CString& label, int category);
    // The development view's basic constituent orders (0-5).
    void ConvertSourceVerse(int order, int wordCount);
    void SplitStructureConstituents(CString constituentList);

    // ==== sstr: affixes, phonetic specifications, tables, phrase builder ====
    // (members of the spellout strings group)

    // ==== preproc: source preprocessing and lexical forms ====
    // (members of the preprocessing group)
};
