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

    // ==== gmorph: word morphophonemic and find/replace ====
    // (members of the word morphophonemic group)

    // ==== mfound: structure strings, loading, locators and lookups ====
    // (members of the structure foundation group)
    // Grouped feature strings (word "^" phrase "^" clause) against a grouped
    // specification; 1 when it holds. Reads VerseSourceTextType, binds and
    // unbinds AgreementValue.
    int FeaturesMatch(int category, CString actualFeatures, CString specification);
    // Presence mark of an input element (0 must be found, 1 "*", 2 "&", 3 "^").
    int GetElementMark(int element);

    // Target entry lookups. FindTargetEntryByID: "" -1, "Delete Target Word"
    // -2, "Insert" -3, "Delete" -10, else the first entry of the category
    // with that EntryID, -1 when none.
    int FindTargetEntryByID(int category, CString text);
    CString ChooseConditionalFeatures(CString text);
    CString ChooseConditionalTarget(CString text, BOOL shift, int shiftPosition);
    CString GetWordTargetPart(int category, int index);
    CString GetWordTargetPartByLabel(CString label, int index);
    CString GetWordGlossPart(int category, int index);
    CString GetWordGlossPartByLabel(CString label, int index);
    CString GetWordFeaturePart(int category, int index);
    CString GetFeatureValueByCategory2(CString label, int index);
    CString GetTargetEntryIDByLabel(CString label, int index);

    // Structure loading into the input and output work arrays.
    int LoadInputStructure(CString structure);
    void SetNominalIndices(CString digits);
    int LoadOutputStructure(CString structure);

    // Locators over the structure (inputSide FALSE walks the output entries).
    int FindEnclosingPhraseOpen(int element, BOOL inputSide);
    int FindEnclosingClauseOpen(int element, BOOL inputSide);
    int FindInputPhraseEnd(int element, BOOL inputSide);
    int FindInputClauseEnd(int element, BOOL inputSide);
    int FindClauseCloseElement(int element, BOOL inputSide);
    void GetOutermostEnclosingPhrase(int element, int& first, int& last, CString& path);
    void GetOutermostEnclosingClause(int element, int& first, int& last, CString& path);
    // Locators over the verse (never beyond WordCount).
    int FindNextClauseOpen(int position);
    int FindNextPhraseStart(int position);
    int FindNextEmbeddedClauseStart(int position);
    int FindNextUnembeddedWord(int position);
    int FindEmbeddedClauseEnd(int position, int count);
    BOOL IsWordAlreadyFound(int position);
    int GetFoundRegionEdge(BOOL leftwards);
    // kind 0 an embedded clause, 1 a phrase, 2 a word.
    int FindAdjacentCandidate(int start, BOOL leftwards, int kind);
    CString GetTargetEntryID(int index, CString label);
    void ShowFoundConstituents();

    // Clause, phrase and word feature lookups of a verse token.
    CString GetClauseFeatures(int position);
    CString GetPhraseFeatures(int position);
    CString GetWordFeatureLetter(int position);

    // Word conditions of a constituent and specific target words of a rule.
    int MatchSpecifiedWords(int element, CString condition, int word);
    int IsSpecificTargetWord(CString list, int word);

    // Why a word, phrase or clause fails a constituent's features (step mode).
    CString MatchWordAgainstConstituent(int category, CString verseFeatures, CString ruleSpec);

    // Participant identity of a noun or pronoun filling an element.
    int CheckNominalIndex(int position, int element);
    // The bindings of the nominal indexes i..q. A search saves them before it
    // tries a candidate and restores them when the candidate's search fails,
    // so that a failed search leaves no binding behind.
    struct NominalIndexBindings {
        CString Pointers[9];
    };
    NominalIndexBindings SaveNominalIndexBindings() const;
    void RestoreNominalIndexBindings(const NominalIndexBindings& saved);

    // 1 when every token of the phrase opened at `phrase` has lost its target.
    int AreAllPhraseWordsDeleted(int phrase);

    // Pronoun number and person of the tokens of a comma list.
    CString AccumulatePronounNumber(CString list);
    CString AccumulatePronounPerson(CString list);
    // Structures of a "-*-" separated rule field.
    int CountRuleStructures(CString text);

    // ==== mmatch: input-structure matcher and its searches ====
    // (members of the matcher group)
    // Whether the current input structure is present in the verse at
    // CurrentPosition: 1 present (the found records say which tokens fill
    // which elements), 0 not. With collectAll every match of each element
    // before and after the trigger is recorded, not only the first.
    int MatchInputStructure(BOOL collectAll);
    // Whether the verse phrase phraseStart..phraseEnd satisfies the rule
    // phrase openElement..closeElement: 1 yes (records moved to the found
    // record), 0 no, -1 the rule does not apply at all.
    int MatchPhraseConstituents(int phraseStart, int phraseEnd, int openElement, int closeElement,
                                int triggerElement, BOOL orderSignificant, BOOL collectAll);
    // The same for a verse clause between its bracket tokens and a rule
    // clause "[" ... "]".
    int MatchClauseConstituents(int clauseStart, int clauseEnd, int openElement, int closeElement,
                                int triggerElement, BOOL orderSignificant, BOOL collectAll);
    // Looks strictly between rangeStart and rangeEnd for an unembedded word
    // (never the trigger word) that satisfies the element: 1 found and
    // recorded, 0 none, -1 a disallowed word was found.
    int FindClauseWord(int rangeStart, int rangeEnd, int element);
    // The phrase depth of the token within its clause: "(" less ")" strictly
    // between the clause's opening token and the position; 0 for position 0.
    int IsEmbeddedClauseStart(int position);

    // -- Shared by the matcher's searches --
    // The phrase and the clause search are one algorithm with their own step
    // texts (ExecuteRules_MatchSearch.h).
    struct ConstituentSearchTexts;
    int SearchConstituents(const ConstituentSearchTexts& texts, int start, int end, int openElement,
                           int closeElement, int triggerElement, BOOL orderSignificant, BOOL collectAll);
    // One inner element of the group start..end; may move `element` on to
    // the close element of a nested group it matched. Answers one of the
    // outcomes of ExecuteRules_MatchSearch.h.
    int SearchConstituentElement(const ConstituentSearchTexts& texts, int& element, int start, int end,
                                 int openElement, int groupMark, int triggerElement, BOOL orderSignificant,
                                 BOOL collectAll);
    // With collect-all: every further phrase of the group start..end that
    // matches the rule phrase element..close is gathered into its records.
    void CollectEmbeddedPhrases(const ConstituentSearchTexts& texts, int element, int close, int first,
                                int groupEnd, int openElement, int triggerElement);
    // A step of the input structure in Grammar Spy.
    void MatchStep(const CString& text, int element, int value = 1);
    // The found record shown, then the trace refreshed.
    void MatchShowFound();
    // The found record shown, the trace refreshed, then the word coloured.
    void MatchShowWord(int position, int kind);
    // start and end coloured, and the tokens between them that are neither
    // the trigger word nor inside an embedded clause; the found record first
    // when asked, the trace refreshed after.
    void MatchColourSpan(int start, int end, int kind, BOOL showFound);
    // The verse token and its label; empty outside the verse.
    const CString& MatchToken(int position) const;
    const CString& MatchLabel(int position) const;
    // Reused for the verse side of each feature comparison.
    CString MatchVerseFeatures;
    // The positions gathered per element by the collect-all search, one
    // entry for each element a structure can hold.
    CStringArray EmbeddedPhrases;

    // ==== moutput: output structures ====
    // (members of the output group)

    // ==== mclitic: clitics, phrase structure rules, source conversion ====
    // (members of the clitic and phrase structure group)

    // ==== sstr: affixes, phonetic specifications, tables, phrase builder ====
    // (members of the spellout strings group)

    // ==== preproc: source preprocessing and lexical forms ====
    // (members of the preprocessing group)
};
