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
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generator/CountedText.h"
#include "generator/GeneratorCallbacks.h"
#include "generator/KeptRuleParses.h"
#include "generator/RuleTables.h"
#include "generator/StructureParses.h"
#include "document/QM1Doc.h"
#include "platform/afx.h"
#include "shared/SameText.h"

// Five ints: rule type, category, group number, rule number, token position;
// -1 everywhere is no breakpoint.
struct RuleBreakpoint {
    int RuleType = -1;
    int Category = -1;
    int Group = -1;
    int Rule = -1;
    int Position = -1;
};

// The bracket a one-character token is, or 0 for any other token: the
// generator's scans read every token they pass, and a bracket is one
// character.
inline char16_t BracketOf(std::u16string_view token) noexcept
{
    return token.size() == 1 ? token[0] : u'\0';
}
inline char16_t BracketOf(const CString& token) noexcept { return BracketOf(token.view()); }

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
    // Counted: the history signature's memo asks whether it changed.
    CCountedText CurrentGroupName;
    CString MatcherWorkText;
    // "," and each non-bracket token followed by ",".
    CString VerseWordList;
    // What Grammar Spy shows of the rule being tried: the input structure
    // (or a table's layer text), the output structure, the rule's details.
    CString GrammarSpyTexts[3];
    CString StepMessage;
    CString UserDefinedCategory;
    // The List pointer letters bound to the nominal indexes i..q while the
    // current rule is tried (empty = unbound).
    CString NominalIndexPointers[9];
    // The value letter bound by the first "?" feature position.
    CString AgreementValue;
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
    // "Book chapter:verse" of the verse, for the generator's messages;
    // "chapter:verse" when it has no book.
    CString VerseReferenceText() const;
    // "{", "}", "[", "]", "(" or ")".
    static BOOL IsBracketToken(const CString& token);

    // ==== gdrive: driver, sequencer, passes, token navigation ====
    // (members of the driver group)

    // -- Verse driver --
    // Who runs the driver: the Generate Text view keeps the feature cache it
    // loaded and is asked before every rule whether to stop; the development
    // view and every other caller reload the cache and are never asked.
    using ExecuteMode = int;
    static constexpr ExecuteMode OtherCallerMode = 0;
    static constexpr ExecuteMode DevelopmentViewMode = 1;
    static constexpr ExecuteMode GenerateTextViewMode = 2;
    // Runs every stage over the verse (wordCount tokens) and returns the word
    // count afterwards; 0 for an empty verse, -1 when the Generate Text view
    // asked to stop. The five breakpoint values are -1 for none.
    int ExecuteRulesOnVerse(int breakpointRuleType, int breakpointCategory, int breakpointGroup, int breakpointRule,
                            int breakpointPosition, int wordCount, int sourceTextType, int book, int chapter,
                            int verse, BOOL recordRuleReferences, BOOL recordCooccurrences,
                            BOOL recordVerbFormReferences, BOOL recordLexicalFormReferences, ExecuteMode mode);
    // The last sentence of the previous verse in front of the verse, and out
    // again; both return the new word count.
    int CopyPreviousSentence(int wordCount);
    int RemovePreviousSentence(int wordCount);
    // Tells, once per verse, that the previous sentence was not copied in
    // and why (a sentence ending in a full stop).
    void RefusePreviousSentence(const CString& reason);
    BOOL PreviousSentenceRefused = FALSE;
    // The first line of a Feature Copying rule text appended to the label of
    // every token of the current category.
    void AppendDefaultFeatureCharacters(const CString& ruleText);
    // VerseWordList of the verse as the run starts.
    void BuildVerseWordList();
    // All five breakpoint values are the current rule's and position's
    // (Transfer, Movement and Word Morphophonemic rules in any category).
    BOOL IsBreakpointPosition() const;
    void ShowPreviousSentenceStep(const char16_t* message);
    // Empties every item of a token slot.
    void ClearTokenSlot(int position);
    // The text of rule n of a group, as CQM1Doc::LoadRules gives it, found
    // in the document's family of loaded rules (its texts by group) instead
    // of a scan per rule. The family is asked for again whenever the
    // document would load its rules again, for another family as well; the
    // text lives as long as IndexedRules holds the family.
    const CString& LoadRuleOfRun(int ruleType, int category, const CString& groupName, int n);
    int IndexedRuleType = -1000;
    int IndexedRuleCategory = -1000;
    std::shared_ptr<const CQM1Doc::LoadedRuleFamily> IndexedRules;
    // The texts of the group asked for last in IndexedRules (NoGroupTexts
    // when it has no such group), and its name.
    const std::vector<CString>* IndexedGroupTexts = nullptr;
    CString IndexedGroupName;
    static inline const std::vector<CString> NoGroupTexts;
    // The rules the verb phrase test runs, in their order, gathered by the
    // engine's first test: a verb form column runs the same rules for every
    // verb, and the rules don't change while one engine serves it.
    struct VerbPhraseTestRule {
        int type = 0, category = 0, group = 0, rule = 0;
        CString groupName, text;
    };
    std::vector<VerbPhraseTestRule> VerbPhraseTestRules;
    BOOL VerbPhraseTestRulesGathered = FALSE;
    void GatherVerbPhraseTestRules();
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
    // The breakpoint started the candidate's steps before its first position,
    // so reaching position 0 is that same breakpoint, not another one.
    BOOL BreakpointReachedAtStart = FALSE;
    // Moves on to the next stage (running the passes at its boundary);
    // FALSE when the last stage has ended.
    BOOL EnterNextStage();
    // The checks of the rule just taken; FALSE when it is skipped.
    BOOL IsCandidateReady();
    // TRUE when the list is empty or one of its ","-separated words stands
    // in VerseWordList between two commas.
    BOOL HasTriggerWordInVerse(const CString& triggerWords) const;
    // The words between two commas of VerseWordList as HasTriggerWordInVerse
    // split it last (sorted, within the copy of the list they came from):
    // the list is split once per verse, not once per rule.
    mutable CString TriggerListSplit;
    mutable std::vector<std::u16string_view> TriggerListWords;
    mutable bool TriggerListSplitDone = false;
    // The step "Ready to begin executing the following rule:".
    void ShowReadyStep();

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
    static int CategoryFromFeaturePrefix(const CString& text);
    // The category of a verse label, by the project's abbreviations; 0.
    int GetLabelCategory(const CString& label);
    // The feature letters of a word token's label; empty for other tokens.
    CString GetWordFeatures(int index);
    void ClearFoundConstituents();
    // The form without "+" joints and bracketed parts.
    static CString StripMorphemeMarks(CString form);
    // Depths in the input source words of the rule (element 0 never counts).
    int GetInputBracketDepth(int n) const;
    int GetEmbeddingDepthBefore(int n) const;

    // ==== gapply: rule application, structural, feature copying, clitic and phrase structure application, single-rule runs ====
    // (members of the rule application group)
    // Applies the current rule (CurrentRuleType, CurrentCategory,
    // CurrentGroupName, CurrentRule) at CurrentPosition and gives the word
    // count after it; RuleApplied tells whether it applied.
    int ApplyRuleAtPosition(const CString& ruleText);
    // Transfer, movement, theta-grid, pronoun identification, complex
    // concept, preprocessing, source-analysis and speech-style rules: pairs of
    // input and output structures tried from the last to the first.
    BOOL ApplyStructuralRule(const CString& ruleText);
    BOOL ApplyFeatureCopyingRule(const CString& ruleText);
    // An element of an input structure as the search decides whether the
    // word at the current position triggers it. Open: any word may (not a
    // plain list of concepts, an item that names no concept, or an
    // agreement test); otherwise only a word the list names, with or
    // without its sense letter.
    struct WordTrigger {
        int Category = 0;
        bool Open = false;
        std::vector<std::u16string> Words;
    };
    static std::vector<WordTrigger> WordTriggersOf(const CStructureParses::InputStructure& structure);
    // A Feature Copying rule's text taken apart, kept while the same rule is
    // tried at the next word: its option lines and its structure pairs in
    // the order they are tried (the last first), with the source and
    // destination numbers a copying rule's input structures begin with.
    struct FeatureCopyingRuleParse {
        CString Text;
        BOOL TurnedOff = FALSE;
        int SourceCategory = 0;
        int TypeOfRule = 0;
        CString SourceFeature;
        int StructureCount = 0;
        struct Pair {
            CString Input, Output;
            int Source = -1, Destination = -1;
            std::vector<WordTrigger> Triggers;
            // The input's element count when the loader takes it as it
            // stands; -1 when it refuses it or it does not fit.
            int InputElements = -1;
            // The input taken apart, handed to the loader at every word.
            std::shared_ptr<const void> InputParse;
        };
        std::vector<Pair> Pairs;
    };
    // The state a match leaves when it finds no trigger.
    void LeaveFeatureCopyingUnmatched();
    // The reset a structure search starts with.
    void EmptyFoundRecords();
    std::shared_ptr<const FeatureCopyingRuleParse> ParseFeatureCopyingRule(const CString& ruleText);
    std::shared_ptr<const FeatureCopyingRuleParse> FeatureCopyingRule;
    // GetFeatureCollapsingRules(category, feature) of the open project,
    // answered from the parses while the document keeps it and nothing
    // was written. The answer stands until the next call.
    const CString& KeptCollapsingRules(int category, const CString& feature);
    // Reused by every application, so that copying allocates nothing.
    CString FeatureCopyingSignature, FeatureCopyingValues, FeatureCopyingBefore, FeatureCopyingSource;
    std::vector<int> FeatureCopyingTokens;
    // -- Feature copying and clitic rules: kept parses found without a hold --
    // The structure parses, not held: for a find, which calls nothing that
    // could drop them.
    CStructureParses& StructureParsesToFind();
    // The last answer of KeptCollapsingRules, copied into storage it reuses.
    CString FeatureCopyingCollapsingRules;
    // What a match left in the found records, for the memos that stand in
    // for a match: the bounds, the trigger element and the records of the
    // first `upTo` elements that are not empty, put back into emptied
    // records as the match wrote them.
    struct FoundRecordsLeft {
        int InUse = 0, Written = 0, Trigger = -1;
        std::vector<std::pair<int, CString>> Records, Temporary;
    };
    void KeepFoundRecords(FoundRecordsLeft& left, int upTo) const;
    void PutFoundRecords(const FoundRecordsLeft& left);
    // -- Feature copying searches kept between rules and positions --
    // A stage's feature copying rules are tried one after another at the
    // same words, mostly with the same structures, while only the ends of
    // the labels change: each rule adds its default letters first, and a
    // copy rewrites the last letters. The search of a structure whose
    // elements ask for no feature letters reads no more of a label than its
    // head (FeatureCopyingLabelHead), so what it left at a position is kept
    // while the verse's words, target words, the database and the heads of
    // all its labels stand.
    struct KeptFeatureCopyingSearch {
        CString Input;
        int Category = 0, Elements = 0;
        BOOL IgnorePhrasal = FALSE, IgnoreClausal = FALSE;
        BOOL Found = FALSE;
        // What the search left: its records, the participants and the
        // agreement value it bound.
        FoundRecordsLeft Left;
        bool Bound = false;
        CString Pointers[9];
        CString Agreement;
    };
    struct FeatureCopyingSearchMemo {
        const CQM1Doc* Document = nullptr;
        std::uint64_t Words = 0, Targets = 0, Database = 0, Labels = 0;
        int WordCount = -1, SourceTextType = 0;
        // Per position: the label's head, its category, and whether the head
        // stops short of the label's end (then a change past it keeps it).
        std::vector<CString> Heads;
        std::vector<int> Categories;
        std::vector<char> HeadsOpen;
        // The searches made at each position.
        std::vector<std::vector<KeptFeatureCopyingSearch>> Searches;
    } FeatureCopyingSearches;
    // MatchInputStructure(TRUE) for the structure just loaded from `input`,
    // its outcome and records taken from a kept search where one stands.
    BOOL MatchFeatureCopyingStructure(const CString& input);
    // What of a label a search of a structure without feature letters can
    // read: its prefix, "-", sense digit and letter and the one letter after
    // them (a noun's List pointer); all of it when it names no category.
    std::u16string_view FeatureCopyingLabelHead(const CString& label);
    // The kept searches made to stand for the verse as it is (dropped when
    // it changed in more than the labels' ends); false when the verse cannot
    // be read so (no document, fewer labels than words).
    bool FeatureCopyingSearchesStand();
    // Called after writing labels only past their open heads: the kept
    // searches that stood at `labelsBefore` stand at the labels' new count.
    void FeatureCopyingHeadsKept(std::uint64_t labelsBefore);
    // The one-letter value of a named feature in the token's label; "-" when
    // the category has no feature of that name.
    CString GetFeatureValueByName(int category, int token, CString featureName);
    BOOL ApplyCliticRuleAtPosition(const CString& ruleText);
    BOOL ApplyPhraseStructureRuleAtPosition(const CString& ruleText);
    // TRUE when one of the ","-separated trigger words (sense letter and
    // source word) is the word at `position`; an empty list matches nothing.
    BOOL TriggerWordMatchesPosition(const CString& triggerWords, int position);
    // A rule's trigger words ("," between them), each a sense letter and a
    // source word, as TriggerWordMatchesPosition reads them.
    struct TriggerWord {
        CString Sense, Word;
    };
    using TriggerWordList = std::vector<TriggerWord>;
    static TriggerWordList ParseTriggerWords(const CString& triggerWords);
    BOOL TriggerWordMatchesPosition(const TriggerWordList& triggerWords, int position);

    // Services run on a generator built for them.
    int RunSourceAnalysisRules(int breakpointRuleType, int breakpointCategory, int breakpointGroup, int breakpointRule,
                               int breakpointPosition, int wordCount, int book, int chapter, int verse,
                               BOOL recordReferences);
    // Positions first to end - 1.
    void RunSourcePhraseStructureRules(int first, int end);
    // -1 when the structure lacks a verb or a verb phrase.
    int RunVerbPhraseTest(int wordCount);
    // -1 when the rule applied nowhere.
    int RunFeatureAdjustmentRule(int category, CString ruleText, int wordCount);
    // Display mode 1 highlights the found words on the development view, 2 on
    // the analysis view; 0 shows nothing and leaves the found-token lists in
    // FoundInputConstituents (the verse's target words stay as they are).
    int FindStructureInVerse(int wordCount, int startPosition, int category, CString triggerWords,
                             CString inputStructure, CString nounIndexes, int displayMode);
    // The number of the proposition whose "{" (after any "[") stands at the
    // position, counting from the verse's start; 0 for any other token.
    int FindClauseOfWord(int position);

    // Built by ApplyRuleAtPosition for the rule kinds it dispatches to.
    CString CategoryName;
    // Length of the category prefix of a label ("N-" plus the word's
    // sense letter and so on); 0 for user-defined categories.
    int LabelPrefixLength = 0;
    int PositionCategory = 0;
    // Word, phrase and clause features of the position, "^"-separated.
    CString PositionFeatures;
    // "@type@category@group@rule" CR LF: ends every history line the rule
    // writes (counted, as the group name is).
    CCountedText HistorySignature;
    // The table cell that a table clitic rule attached (its reference).
    // A clitic rule's text taken apart, kept while the same rule is tried
    // at the next phrase and across verses (Detail is its Grammar Spy text
    // for Category).
    struct CliticRuleParse {
        CString Text;
        int Category = 0;
        BOOL TurnedOff = FALSE;
        CString Clitic, Tag, Features, Input, Detail;
        BOOL Attaches = FALSE;
        int CliticType = 0;
        BOOL Table = FALSE;
        FeatureTableParse CliticTable;
        // Input taken apart, handed to the loader at every phrase.
        std::shared_ptr<const void> InputParse;
    };
    std::shared_ptr<const CliticRuleParse> CliticRuleParsed;
    BOOL AppliedTableClitic = FALSE;
    int AppliedTableRow = -1;
    int AppliedTableColumn = -1;

    // Steps and pieces shared by the rule kinds above.
    void ShowApplyStep(const CString& message, int structureFlag = 1, int extra = 0);
    // A fixed message becomes a text only when the step is shown: the rules
    // name their steps at every position they are tried.
    void ShowApplyStep(const char16_t* message, int structureFlag = 1, int extra = 0)
    {
        if (StepMode)
            ShowApplyStep(CString(message), structureFlag, extra);
    }
    void TraceRedisplayHighlighting(int token, int colour);
    BOOL PassesCategoryCheck();
    // The token's own, phrase and clause features into `features` (the
    // caller's buffer is reused).
    void BuildPositionFeatures(int position, CString& features);
    // The same where the category LabelCategory gives the token's label is
    // known already (a word the pass over the rejected positions stopped at).
    void BuildPositionFeatures(int position, int category, CString& features);
    void FinishAppliedRule();
    // ApplyRuleAtPosition once the position passed its checks.
    void ApplyRuleHere(const CString& ruleText);
    void HighlightTokenList(const CString& tokens, int colour);
    void RunClausePhraseStructureRules();
    void LoadPhraseStructureOrder(const CString& orderList);
    // A phrase structure rule's text taken apart (status, features, input
    // structure, order list), kept while the same rule is tried at the next
    // phrase and across verses.
    struct PhraseStructureKeptLabels;
    struct PhraseStructureEntryList;
    struct PhraseStructureRuleParse {
        CString Text;
        int Category = 0;
        BOOL TurnedOff = FALSE;
        CString Features, Input, Order;
        // The rows the order list gave last (a PhraseStructureOrderRows
        // result), with the document, database count, entry room and
        // language they were made under: a rule met again at the next verse
        // takes them without looking its list up.
        mutable std::shared_ptr<const void> Rows;
        mutable const void* RowsDocument = nullptr;
        mutable std::uint64_t RowsStamp = 0;
        mutable int RowsEntries = -1;
        mutable CString RowsLanguage;
        // The history labels its entries' placements were given.
        mutable std::shared_ptr<PhraseStructureKeptLabels> EntryLabels;
        // Its entries as the rows of its order list give them.
        mutable std::shared_ptr<const PhraseStructureEntryList> Entries;
        // Its input structure's parse, taken when the rule is first tried.
        mutable std::shared_ptr<const void> InputParse;
        // The mark its order list was last loaded into the rows under (0:
        // none), which the engine whose rows still hold it keeps too.
        mutable std::uint64_t RowsLoad = 0;
    };
    std::shared_ptr<const PhraseStructureRuleParse> PhraseStructureRuleParsed;
    // The order list that the phrase-structure rows hold now, so that the
    // same rule tried at the next phrase does not describe its entries again;
    // anything else that fills the rows forgets it.
    CString LoadedPhraseStructureOrder;
    BOOL PhraseStructureOrderLoaded = FALSE;
    // The rows an order list gives, kept with the document's rule parses.
    struct PhraseStructureOrderRow {
        CString Features, Name;
        int Category = 0;
    };
    // The rows of the order list, made when no kept ones hold.
    std::shared_ptr<const std::vector<PhraseStructureOrderRow>> PhraseStructureOrderRows(const CString& orderList,
                                                                                        int maxEntries);
    // The key the kept rows are looked up by, written over at each lookup.
    std::u16string PhraseStructureOrderKey;
    // LoadPhraseStructureOrder of a rule's own list, whose rows the parse
    // keeps (none: they are looked up).
    void LoadPhraseStructureOrder(const CString& orderList, const PhraseStructureRuleParse* parsed);
    // The rows an order list can fill: the shorter of the features and
    // names arrays.
    int PhraseStructureRowCapacity() const;
    // The mark of the rule parse whose own list the rows were last loaded
    // from (0: another list, or none).
    std::uint64_t PhraseStructureRowsLoad = 0;
    // Line `index` (from 0) of a CR LF-separated rule text; restStart gets
    // where the next line begins.
    static CString RuleTextLine(const CString& text, int index, int* restStart = nullptr);
    // Splits off the last item of a list (a trailing separator ends none).
    static CString TakeLastListItem(CString& list, const CString& separator);
    // The input and output lists of "inputs~~~outputs~~~...".
    static void SplitStructureLists(const CString& rest, CString& inputs, CString& outputs);
    // The token indexes of a found-token list, negative entries left out.
    std::vector<int> FoundTokenIndexes(const CString& list) const;
    // The single-rule runs: the rule at positions first to end - 1 (Go to
    // Next Word resumes tracing; Terminate Generation sets *stopped).
    void ApplyRuleAtEveryPosition(const CString& ruleText, int first, int end, BOOL* stopped);
    BOOL AtRuleBreakpoint(BOOL compareCategory) const;
    void BuildSourceVerseWordList();

    // ==== gspell: spellout application ====
    // (members of the spellout application group)

    // Rule types 4 and 14 at CurrentPosition: TRUE when the rule applied.
    // The verse is changed only when it applied.
    BOOL ApplySpelloutRule(const CString& ruleText);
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
    // The parts of the rule text, as the kept parse holds them.
    struct SpelloutRuleTexts {
        CString Status, KindText, ModificationText, RulesParsing, BaseFormName, Morpheme, Parsing,
            InfixPlaceHolder, TargetWords, InputStructures, OutputStructures, TableComments;
    };
    struct SpelloutRuleParts {
        int Kind = 0;
        int Modification = 0;
        // The tables and structure lists of the rule text, taken apart once.
        std::shared_ptr<const SpelloutRuleTables> Tables;
    };
    struct SpelloutRuleLines : SpelloutRuleTexts, SpelloutRuleParts {};
    // A text of a run that is read where it is kept (the rule's parse, the
    // engine, the table searched) until the run writes its own: most runs
    // end before they write any, and the kept texts run to whole tables.
    // What it reads from must outlive the run.
    class SpelloutRunText {
    public:
        SpelloutRunText() = default;
        SpelloutRunText(const SpelloutRunText& other) : m_own(other.Text()) {}
        SpelloutRunText& operator=(const SpelloutRunText& other) { return *this = other.Text(); }
        // Reads `kept` from now on; the buffer of its own is kept for later.
        void ReadFrom(const CString& kept) noexcept { m_kept = &kept; }
        const CString& Text() const noexcept { return m_kept ? *m_kept : m_own; }
        operator const CString&() const noexcept { return Text(); }
        const CString* operator->() const noexcept { return &Text(); }
        std::u16string_view view() const noexcept { return Text().view(); }
        BOOL IsEmpty() const noexcept { return Text().IsEmpty(); }
        // Whether it still reads the text it was pointed at (an emptied
        // text reads none).
        bool ReadsKept() const noexcept { return m_kept != nullptr && m_kept != &NoText; }
        // Its own text, a copy of what it read, to be changed in place.
        CString& Own()
        {
            if (m_kept) {
                m_own = *m_kept;
                m_kept = nullptr;
            }
            return m_own;
        }
        // Its own text, emptied, for a search to write whole.
        CString& Rewritten() noexcept
        {
            m_kept = nullptr;
            m_own.Empty();
            return m_own;
        }
        // Reads the one empty text: a run empties most of its texts at every
        // word, and most are never written.
        void Empty() noexcept { m_kept = &NoText; }
        SpelloutRunText& operator=(const CString& text)
        {
            if (&text != &m_own)
                m_own = text;
            m_kept = nullptr;
            return *this;
        }
        SpelloutRunText& operator=(CString&& text) noexcept
        {
            m_own = std::move(text);
            m_kept = nullptr;
            return *this;
        }
        SpelloutRunText& operator=(const char16_t* text)
        {
            m_own = text;
            m_kept = nullptr;
            return *this;
        }
        // Against a literal, whose length is known.
        template <std::size_t N>
        friend bool operator==(const SpelloutRunText& a, const char16_t (&b)[N]) noexcept
        {
            return SameText(a.view(), std::u16string_view(b, N - 1));
        }
        template <std::size_t N>
        friend bool operator!=(const SpelloutRunText& a, const char16_t (&b)[N]) noexcept
        {
            return !(a == b);
        }

    private:
        static inline const CString NoText;
        const CString* m_kept = nullptr;
        CString m_own;
    };
    // The rule's lines a run reads (the others are read from the kept parse
    // before a run starts).
    struct SpelloutRunLines {
        SpelloutRunText RulesParsing, BaseFormName, Morpheme, Parsing, InfixPlaceHolder, InputStructures,
            OutputStructures;
        void ReadFrom(const SpelloutRuleTexts& rule) noexcept
        {
            RulesParsing.ReadFrom(rule.RulesParsing);
            BaseFormName.ReadFrom(rule.BaseFormName);
            Morpheme.ReadFrom(rule.Morpheme);
            Parsing.ReadFrom(rule.Parsing);
            InfixPlaceHolder.ReadFrom(rule.InfixPlaceHolder);
            InputStructures.ReadFrom(rule.InputStructures);
            OutputStructures.ReadFrom(rule.OutputStructures);
        }
    };
    // A new line needs its place in ReadFrom().
    static_assert(sizeof(SpelloutRunLines) == 7 * sizeof(SpelloutRunText));
    // What the steps of one run select and pass on: every run starts from
    // these defaults.
    struct SpelloutRunNumbers {
        // Selected table position.
        int Layer = -1, Row = -1, Column = -1, RowCount = -1, ColumnCount = -1;
        // Phrase Builder.
        int FeatureNumber = -1;
        BOOL BaseFormFlag = TRUE;
        // Suppletive Forms: the layer the word's entry triggers.
        int TriggerLayer = -1;
        int ConstituentCount = 0;
        // Words inserted after the current one, and where it stood at the start.
        int InsertedWords = 0;
        int StartPosition = -1;
        // A Morphophonemic rule's changes and what its checks leave for forming.
        BOOL StemReduplication = FALSE, Epenthesis = FALSE, AffixReduplication = FALSE;
        int AffixChange = 0, StemChange = 0, StemByCharacters = 0, AffixByCharacters = 0;
        int StemAlternativesTried = 0, AffixAlternativesTried = 0;
    };
    // The texts a run reads from the engine and the table search.
    struct SpelloutRunFound {
        SpelloutRunText PositionFeatures;
        SpelloutRunText HistorySignature;
        // Selected table position.
        SpelloutRunText LayerName, RowLabel, ColumnLabel, ColumnLabels, Cells;
        // Phrase Builder.
        SpelloutRunText RowOutputStructure;
        // A Table rule's cell at Row and Column and the part of a history
        // line that names it, where its kept table holds them (left empty
        // when the run's table was searched otherwise).
        SpelloutRunText Cell, CellSignature;
        // One statement each: a run starts at most words a rule is tried at.
        void Clear() noexcept
        {
            PositionFeatures.Empty();
            HistorySignature.Empty();
            LayerName.Empty();
            RowLabel.Empty();
            ColumnLabel.Empty();
            ColumnLabels.Empty();
            Cells.Empty();
            RowOutputStructure.Empty();
            Cell.Empty();
            CellSignature.Empty();
        }
    };
    // A new text needs its place in Clear().
    static_assert(sizeof(SpelloutRunFound) == 10 * sizeof(SpelloutRunText));
    struct SpelloutRunTexts {
        // Suppletive Forms: the word's entry id.
        CString EntryId;
        // Output structure of the matched input structure.
        CString OutputStructure;
        // The affix and stem changes a Morphophonemic rule names.
        CString AffixCurrent, AffixNew, StemCurrent, StemNew, MorphemeTag;
        // Forming.
        CString OldWord, BaseForm, NewWord;
        // Emptied in place, keeping their buffers for the next word.
        void Clear() noexcept
        {
            EntryId.Empty();
            OutputStructure.Empty();
            AffixCurrent.Empty();
            AffixNew.Empty();
            StemCurrent.Empty();
            StemNew.Empty();
            MorphemeTag.Empty();
            OldWord.Empty();
            BaseForm.Empty();
            NewWord.Empty();
        }
    };
    // A new text needs its place in Clear().
    static_assert(sizeof(SpelloutRunTexts) == 10 * sizeof(CString));
    struct SpelloutRun : SpelloutRunLines, SpelloutRuleParts, SpelloutRunNumbers, SpelloutRunFound,
                         SpelloutRunTexts {
        // A run of the rule at a new word: the rule's lines read where the
        // kept parse holds them, the rest back to its defaults, in the
        // buffers this run already holds.
        void StartFrom(const SpelloutRuleLines& rule)
        {
            SpelloutRunLines::ReadFrom(rule);
            static_cast<SpelloutRuleParts&>(*this) = rule;
            static_cast<SpelloutRunNumbers&>(*this) = SpelloutRunNumbers();
            SpelloutRunFound::Clear();
            SpelloutRunTexts::Clear();
        }
        // Every text its own copy: for a run whose kept texts may change
        // under it.
        void OwnEveryText()
        {
            for (SpelloutRunText* text :
                 {&RulesParsing, &BaseFormName, &Morpheme, &Parsing, &InfixPlaceHolder, &InputStructures,
                  &OutputStructures, &PositionFeatures, &HistorySignature, &LayerName, &RowLabel, &ColumnLabel,
                  &ColumnLabels, &Cells, &RowOutputStructure, &Cell, &CellSignature})
                text->Own();
        }
    };
    // The rule text taken apart as a run starts (its lines, kind and
    // modification), with the Grammar Spy detail and table kind of its
    // category: kept while the same rule is tried at the next word and
    // across verses.
    struct SpelloutRuleParse {
        CString Text;
        int Category = 0;
        SpelloutRuleLines Start;
        CString Detail, TableKind;
        // IsPlainSpelloutSelection of the lines for the category.
        BOOL Plain = FALSE;
        // The carets of a plain rule's features: the rule is matched at
        // every word, and its text stands while the parse is kept.
        TableLabelParse::Carets PlainCarets;
    };
    std::shared_ptr<const SpelloutRuleParse> SpelloutRuleParsed;
    // The run of the rule being applied, kept so that its texts are refilled
    // rather than allocated at every word; busy while a run uses it.
    SpelloutRun SpelloutWork;
    BOOL SpelloutWorkBusy = FALSE;
    // A Table rule's cell or a Phrase Builder rule's row for the word,
    // searched before its run is made: its texts are read where the rule's
    // tables hold them, or written by a search that gives copies.
    struct SpelloutTableCell {
        SpelloutRunText Cells, LayerName, RowLabel, ColumnLabel, ColumnLabels, FirstCell, RowOutputStructure;
        // A Table rule's cell at Row and Column and the part of a history
        // line that names it.
        SpelloutRunText Cell, CellSignature;
        int Layer = -1, Row = -1, Column = -1, RowCount = -1, ColumnCount = -1;
        // No Table cell found: no place, and none of the texts a found one gives.
        void ForgetTableCell()
        {
            Layer = Row = Column = RowCount = ColumnCount = -1;
            Cells.Empty();
            LayerName.Empty();
            RowLabel.Empty();
            ColumnLabel.Empty();
            Cell.Empty();
            CellSignature.Empty();
        }
    } SpelloutCellFound;
    // What the verse held at the current token before a spellout rule wrote
    // to it (restored when the rule ends not applied).
    struct SpelloutTokenSnapshot {
        CString Target, Gloss;
        int Entry = 0;
    } SpelloutBefore;
    // A morpheme that begins with "*" is copied from the stem (reduplicated).
    static bool IsReduplicatedMorpheme(const CString& morpheme) noexcept
    {
        return morpheme.view().starts_with(u'*');
    }
    // A phonetic specification as stored ("|"-ended cells) in the "^" form
    // the phonetic matchers read: its first five "|" become "^".
    static CString SpelloutPhoneticCells(CString cells);
    // The items of a list joined by a separator; an empty text has none and
    // a separator at the very end adds none.
    static void SplitSpelloutList(const CString& list, const CString& separator, CStringArray& items);
    // The tables and structure lists of a rule whose lines are taken apart.
    static std::shared_ptr<const SpelloutRuleTables> ParseSpelloutRuleTables(const SpelloutRuleLines& rule);
    // A step of the spellout branch (shown only in step mode).
    void SpelloutStep(const CString& message, int structureFlag = 1);
    void SpelloutStep(const char16_t* message, int structureFlag = 1)
    {
        if (StepMode)
            SpelloutStep(CString(message), structureFlag);
    }
    void SpelloutRefresh();
    // Selection by kind and the input structures: FALSE when the rule fails.
    // featuresMatched: a plain selection's features were matched, or a Table
    // rule's cell or a Phrase Builder rule's row was found and is in the
    // run (the row's first cell in firstCellFound), already.
    BOOL SelectSpelloutByKind(SpelloutRun& run, BOOL featuresMatched = FALSE, const CString& firstCellFound = CString());
    // The rule's features against the word's (FALSE, with its step, when
    // they differ).
    BOOL MatchSpelloutFeatures(const CString& positionFeatures, const CString& rulesParsing,
                               const TableLabelParse::Carets* ruleCarets = nullptr);
    // A kind whose selection tests the features as they stand in the rule,
    // before anything else (no table, phrase builder, suppletive form or
    // morphophonemic rule, and no head word features in front).
    static BOOL IsPlainSpelloutSelection(const SpelloutRuleLines& rule, int category);
    BOOL CheckSpelloutStem(SpelloutRun& run, const CString& code);
    BOOL MatchSpelloutInputStructures(SpelloutRun& run);
    // Morphophonemic rules: the checks, then the new word from a base form.
    BOOL CheckMorphophonemicSpellout(SpelloutRun& run);
    CString FormMorphophonemicWord(SpelloutRun& run, const CString& baseForm);
    // Forming the new word: 0 not applied, 1 applied and ended, 2 applied,
    // the output structures follow.
    int FormSpelloutWord(SpelloutRun& run);
    CString ChooseSpelloutBaseForm(SpelloutRun& run);
    BOOL InsertSpelloutBaseFormToken(SpelloutRun& run, const CString& text);
    BOOL InsertSpelloutAddedWords(SpelloutRun& run, const CString& text);
    // Phrase Builder output and the output structures of the other kinds.
    void ApplyPhraseBuilderOutput(SpelloutRun& run);
    void ApplySpelloutOutputStructure(SpelloutRun& run);

    // ==== gmorph: word morphophonemic and find/replace ====
    // (members of the word morphophonemic group)
    // Find/Replace rules (type 9) rewrite the document's GeneratedText, once
    // per verse at position 0.
    BOOL ApplyFindReplaceRule(const CString& ruleText);
    // A find/replace rule's text taken apart, kept across verses: its lines,
    // and a Standard rule's strings from the last to the first ("||" before
    // a string marks it final).
    struct FindReplaceRuleParse {
        CString Text;
        int Category = 0;
        BOOL TurnedOff = FALSE;
        CString Kind, Input, Output, Table;
        struct ListEntry {
            CString Text;
            BOOL Final = FALSE;
        };
        std::vector<ListEntry> Inputs, Outputs;
    };
    std::shared_ptr<const FindReplaceRuleParse> FindReplaceRuleParsed;
    // The generated text as find/replace rules search it (a blank in front,
    // no "|" after a blank, no gloss segments; Map gives each searched
    // character's place in Extended, the blank and the text), kept from one
    // rule to the next while the text stays the same.
    struct SearchedVerseText {
        CString Extended, Text;
        std::vector<int> Map;
    } FindReplaceSearched;
    // Word morphophonemic rules (type 5) at CurrentPosition; PositionFeatures
    // and HistorySignature come from the dispatcher.
    BOOL ApplyWordMorphophonemicRule(const CString& ruleText);
    // The rule's lines (1 to 11), kept while the same rule is tried at the
    // next word and across verses, with what the lines say of the status,
    // the trigger words and the environment's location.
    struct WordMorphophonemicRuleParse {
        CString Text;
        int Category = 0;
        CString Lines[12];
        BOOL TurnedOff = FALSE;
        BOOL ExcludedWords = FALSE;
        CString TriggerWords;
        int Location = 0;
    };
    std::shared_ptr<const WordMorphophonemicRuleParse> WordMorphophonemicRuleParsed;
    // What the environment test hands back to the rule.
    struct WordMorphophonemicEnvironment {
        BOOL Matched = FALSE;
        int Token = -1;
        BOOL ByPhonetic = FALSE;
        BOOL Changes = FALSE;
        CString NewCells;       // by phonetic features
        CString Output;         // by characters
        int ReplacedLength = 0;
        int MatchedPlace = 0;
        int JoinedTokens = 0;
        // A string with an inner "#" matched: its near part is the whole
        // environment word, which alone is changed.
        BOOL InnerBoundary = FALSE;
    };
    BOOL MatchWordMorphophonemicEnvironment(int location, CString phonetic, CString words, CString morphemes,
                                            CString features, int position, WordMorphophonemicEnvironment& result);
    // Whether the token is one of the ","-separated words (EntryIDs for a
    // token with a category and entry, target words otherwise).
    BOOL MatchEnvironmentWord(CString words, int position);
    // The word with `count` characters of its end (or beginning) replaced by
    // output; bracketed parts and "+" of the replaced edge are kept.
    static CString ReplaceWordEdge(CString word, int count, CString output, BOOL atEnd);
    // Takes `characters` matched characters off the tokens joined to a
    // changed word (direction -1: the tokens before it, from their end).
    void TrimJoinedTokens(int from, int tokens, int direction, int characters);
    void ShowMorphophonemicPair(int affected, int token);

    // ==== mfound: structure strings, loading, locators and lookups ====
    // (members of the structure foundation group)
    // Grouped feature strings (word "^" phrase "^" clause) against a grouped
    // pattern; 1 when it holds. Reads VerseSourceTextType, binds and
    // unbinds AgreementValue.
    int FeaturesMatch(int category, const CString& actualFeatures, const CString& pattern);
    // A word's features with their first two carets found (npos where they
    // lack one), for a search that compares them with many patterns: a
    // table's general cell, rows and columns all read the same word. The
    // text must outlive the split.
    struct SplitFeatures {
        std::u16string_view Text;
        std::size_t First = std::u16string_view::npos, Second = std::u16string_view::npos;
    };
    static SplitFeatures SplitWordFeatures(const CString& features);
    int FeaturesMatch(int category, const SplitFeatures& actual, const CString& pattern);
    // The same with the pattern's carets found before (a kept table's).
    int FeaturesMatch(int category, const SplitFeatures& actual, const CString& pattern,
                      const TableLabelParse::Carets& carets);
    static TableLabelParse::Carets FindConditionCarets(const CString& pattern);
    int FeaturesMatchAt(int category, const SplitFeatures& actual, const CString& pattern, bool split,
                        const TableLabelParse::Carets* carets);
    // FeaturesMatch of a verse's and a rule's feature letters, each grouped
    // for the category (the word's letters followed by "^^", a phrase's
    // between two "^", a clause's after "^^"), without writing them so.
    int FeatureLettersMatch(int category, std::u16string_view verseLetters, std::u16string_view ruleLetters);
    // The grouped texts of letters that hold a "^" themselves.
    CString GroupedVerseLetters, GroupedRuleLetters;
    // The comparison of the groups once the pattern's source-text list is met.
    int FeatureGroupsMatch(int category, std::u16string_view sw, std::u16string_view sp, std::u16string_view sc,
                           std::u16string_view aw, std::u16string_view ap, std::u16string_view ac);
    // Presence mark of an input element (0 must be found, 1 "*", 2 "&", 3 "^").
    int GetElementMark(int element);
    // Cuts a grouped text into its word, phrase and clause groups: at the
    // first "^" and the next; a text without "^" is a clause group alone.
    static void SplitFeatureGroups(const CString& text, CString& word, CString& phrase, CString& clause);
    // The three-digit phrase category code that may begin a phrase group
    // (0 when it is not a number).
    static int ReadPhraseCode(std::u16string_view text);
    // Where a walk of one group's positions failed.
    struct FeatureWalkFailure {
        int Position = 0;        // from 1
        char16_t VerseLetter = 0;  // 0 when the letters are shorter
        BOOL Negated = FALSE;    // a negated letter equalled the verse's
    };
    // Walks one group's FeatureSpec against its letters; FALSE on the first
    // failing position (described in `failure` when given).
    BOOL WalkFeaturePositions(std::u16string_view pattern, std::u16string_view letters, BOOL clauseGroup,
                              FeatureWalkFailure* failure);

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
    int LoadInputStructure(const CString& structure);
    // The same where the caller keeps the structure's parse (the input
    // parses' own for its text), which is then not looked up.
    int LoadInputStructure(const CString& structure, const std::shared_ptr<const void>& parse);
    void SetNominalIndices(CString digits);
    int LoadOutputStructure(const CString& structure);
    // Whether the output loader refuses the structure (and so reports it).
    bool OutputStructureRefused(const CString& structure);
    // The parses the loaders used last, by their text: the same rule's
    // structures are loaded in turn at every position it is tried.
    static constexpr int KeptStructureParses = 4;
    struct KeptStructureParse {
        CString Text;
        std::shared_ptr<const void> Parse;
    };
    KeptStructureParse KeptInputParses[KeptStructureParses];
    KeptStructureParse KeptOutputParses[KeptStructureParses];
    int NextKeptInputParse = 0;
    int NextKeptOutputParse = 0;
    // Slots of the work arrays that may hold something since the loaders
    // last cleared them (input entries and marks; output entries, flags,
    // moves and inserted locations): a load clears only those. Writers of
    // output entries other than the loader call OutputSlotsWritten, with
    // the end of the slots they may have written where they know it.
    int InputSlotsInUse = StructureCapacity;
    int OutputSlotsInUse = FoundCapacity;
    void OutputSlotsWritten() { OutputSlotsInUse = FoundCapacity; }
    void OutputSlotsWritten(int end)
    {
        const int bounded = end < FoundCapacity ? end : FoundCapacity;
        if (bounded > OutputSlotsInUse)
            OutputSlotsInUse = bounded;
    }
    // The parse whose elements the input slots hold as the loader wrote
    // them, and whether with the marks of rule type 8; null when none.
    // Nothing but the input loader writes the input entries and their
    // marks, so the same structure loaded again writes nothing.
    std::shared_ptr<const void> InputParseInSlots;
    bool InputSlotsOfType8 = false;
    // A structure the loaders refused (too many entries, an entry without
    // its fields) is reported once, not at every position it is tried.
    CString LastRefusedStructure;
    void RefuseStructure(const CString& structure, const CString& problem);

    // Locators over the structure (inputSide FALSE walks the output entries).
    int FindEnclosingPhraseOpen(int element, BOOL inputSide);
    int FindEnclosingClauseOpen(int element, BOOL inputSide);
    int FindInputPhraseEnd(int element, BOOL inputSide);
    int FindInputClauseEnd(int element, BOOL inputSide);
    int FindClauseCloseElement(int element, BOOL inputSide);
    void GetOutermostEnclosingPhraseAndClause(int element, int& phraseFirst, int& phraseLast, int& clauseFirst,
                                              int& clauseLast, CString& path);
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
    // The same without building a string of their own (the text of every
    // position a rule is tried at is put together from them): a view into
    // the label, and the phrase features appended to a text.
    std::u16string_view ClauseFeaturesView(int position);
    void AppendPhraseFeatures(int position, CString& text);
    // Where both look-ups above end for a word of a well-formed verse, found
    // in one walk back: the bracket the phrase's ends at and how, and the
    // clause bracket whose label holds the clause features. FALSE where
    // either would report a problem or answers a case of its own: they
    // answer then.
    struct WordFeatureBrackets {
        enum End { PhraseStart, ClauseStart, EmbeddedClause };
        int Phrase = -1;
        End PhraseEnd = PhraseStart;
        int Clause = -1;
    };
    bool FindWordFeatureBrackets(int position, WordFeatureBrackets& found);
    CString GetWordFeatureLetter(int position);

    // Word conditions of a constituent and specific target words of a rule.
    int MatchSpecifiedWords(int element, CString condition, int word);
    int IsSpecificTargetWord(CString list, int word);

    // Why a word, phrase or clause fails a constituent's features (step mode).
    CString MatchWordAgainstConstituent(int category, CString verseFeatures, CString ruleSpec);

    // Participant identity of a noun or pronoun filling an element.
    int CheckNominalIndex(int position, int element);

    // 1 when every token of the phrase opened at `phrase` has lost its target.
    int AreAllPhraseWordsDeleted(int phrase);
    // The same for the phrase or clause ("{", "[") opening at `position`; a
    // unit without its closing bracket counts as holding no word.
    int AllTargetWordsDeleted(int position);

    // Pronoun number and person of the tokens of a comma list.
    CString AccumulatePronounNumber(const CString& list);
    CString AccumulatePronounPerson(const CString& list);
    // Which of a category's features bear a name, asked of the document once
    // per verse while a generator runs (its feature names change only when a
    // verse starts and the cache is loaded again).
    // The positions (from 0, rising) of the features that bear the name.
    const std::vector<std::size_t>& NamedFeaturePositions(int category, const CString& featureName);
    struct NamedFeatureMemo {
        int Category = 0;
        CString Name;
        std::vector<std::size_t> Positions;
    };
    std::vector<NamedFeatureMemo> NamedFeatureMemos;
    const CQM1Doc* NamedFeatureDocument = nullptr;
    void ForgetVerseFeatureNames() { NamedFeatureMemos.clear(); }
    // Structures of a "-*-" separated rule field.
    int CountRuleStructures(CString text);

    // ==== mmatch: input-structure matcher and its searches ====
    // (members of the matcher group)
    // Whether the current input structure is present in the verse at
    // CurrentPosition: 1 present (the found records say which tokens fill
    // which elements), 0 not. With collectAll every match of each element
    // before and after the trigger is recorded, not only the first.
    int MatchInputStructure(BOOL collectAll);
    // Whether neither found record of the elements first..last holds
    // anything; whether no participant index and no agreement value is
    // bound (then a search reads nothing a search before it left behind).
    bool NothingFoundIn(int first, int last) const;
    bool NoneBound() const;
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
    // The verse token and its label; empty outside the verse. Read at every
    // structure tried, so written out where they are called.
    const CString& MatchToken(int position) const
    {
        if (!Document || position < 0 || position >= WordCount ||
            position >= Document->TranslationSourceWords.GetSize())
            return MatchNoText();
        return VerseWords().GetData()[position];
    }
    const CString& MatchLabel(int position) const
    {
        if (!Document || position < 0 || position >= WordCount || position >= Document->TranslationFeatures.GetSize())
            return MatchNoText();
        return VerseLabels().GetData()[position];
    }
    static const CString& MatchNoText();
    // Reused for the verse side of each feature comparison.
    CString MatchVerseFeatures;
    // The same for the trigger word's features and a rule element's.
    CString MatchTriggerFeatures, MatchRuleFeatures, MatchGroupFeatures;
    // The found records from this index on are empty: only the matcher fills
    // them, at the elements of the structure it is given, and the rest of the
    // generator only shortens or renumbers them. A match clears only those
    // below it (it is tried at every position of every rule).
    int FoundEntriesInUse = FoundCapacity;
    void FoundEntriesUsed(int count)
    {
        if (count > FoundEntriesInUse)
            FoundEntriesInUse = count < FoundCapacity ? count : FoundCapacity;
        if (count > FoundEntriesWritten)
            FoundEntriesWritten = count < FoundCapacity ? count : FoundCapacity;
    }
    // The same bound over the entries written, not only those a match may
    // use: every writer raises it through FoundEntriesUsed, and most
    // positions turn a rule away before anything is found.
    int FoundEntriesWritten = FoundCapacity;
    // While one match runs, how many found records of the structure's
    // elements hold each verse position as an item: the matcher writes the
    // records through the members below, which keep the count, and
    // IsWordAlreadyFound reads it in place of the records. Outside a match
    // (FoundMarkElements -1) the records are read.
    std::vector<int> FoundMarks;
    int FoundMarkElements = -1;
    // Whether a mark was counted since the marks were last zeroed.
    bool FoundMarksTouched = false;
    void KeepFoundMarks();
    void DropFoundMarks() { FoundMarkElements = -1; }
    bool FoundMarksFollow(int element) const
    {
        return FoundMarkElements >= 0 && element >= 0 && element < FoundMarkElements;
    }
    void CountFoundItems(std::u16string_view list, int delta);
    void AppendFoundPosition(CString& record, int element, int position);
    void AddToFoundRecord(CString& record, int element, std::u16string_view text);
    void EmptyFoundRecord(CString& record, int element);
    // The record holds `text` alone.
    void SetFoundRecord(CString& record, int element, std::u16string_view text)
    {
        EmptyFoundRecord(record, element);
        AddToFoundRecord(record, element, text);
    }
    // to += from, from emptied.
    void JoinFoundRecord(CString& to, CString& from, int element);
    // Before the temporary records in use are emptied.
    void ForgetTemporaryFoundItems();
    // The nominal index digits (WorkInts 250+) from this element on are 0:
    // only SetNominalIndices writes them, and a clear empties those below.
    int NominalDigitsInUse = StructureCapacity;
    // The prefix length of the trigger category's labels, asked of the
    // document once per category.
    int MatchPrefixCategory = -1000;
    int MatchPrefixLength = 0;
    const CQM1Doc* MatchPrefixDocument = nullptr;
    // MatchPrefixLength for the category, asked of the document when the
    // category or the document changed.
    int MatchPrefixSkip(int category);
    // The positions gathered per element by the collect-all search, one
    // entry for each element a structure can hold.
    CStringArray EmbeddedPhrases;
    // -- Clause structure answers, kept while the verse's shape stands --
    // A clause structure ("{" ... "}") whose elements name no concept (but
    // the trigger's), ask for no feature letters and carry no participant
    // index reads of the verse only which tokens are one-letter tokens (the
    // brackets), which category each label names, and the trigger word.
    // Rule after rule with the same structure is tried at the same words
    // (agreement rules come in families): its answer past the trigger is
    // kept per position, for the parse the input slots hold, the modes of
    // the search and the trigger word, while that picture of the verse
    // stands. The picture is taken anew at every look-up, so that no write
    // to the verse (counted or not) is missed.
    struct KeptClauseMatch {
        std::shared_ptr<const void> Parse;
        bool Type8 = false;
        int Elements = 0, Position = -1, RuleType = 0, Category = 0;
        BOOL IgnorePhrasal = FALSE, IgnoreClausal = FALSE, CollectAll = FALSE;
        // The trigger element, and the trigger word and its sense letter
        // (-1 none) that an element naming its concepts is looked up by.
        int Trigger = -1, Sense = -1;
        CString Word;
        // What the match left: its answer and its records.
        int Result = 0;
        FoundRecordsLeft Left;
    };
    struct ClauseMatchMemo {
        const CQM1Doc* Document = nullptr;
        // Per position: the one-letter token (0 for any other) and what
        // tells the label's category (see TakeClauseMatchPicture).
        std::vector<std::uint64_t> Picture;
        std::vector<KeptClauseMatch> Kept;
        std::size_t Next = 0;
        // Whether the structure last told of may be kept.
        std::shared_ptr<const void> ToldParse;
        bool ToldType8 = false;
        int ToldElements = -1;
        bool ToldKeepable = false;
        // Its one element that names concepts, -1 none.
        int ToldNamed = -1;
    } ClauseMatches;
    std::vector<std::uint64_t> ClauseMatchPicture;
    static constexpr std::size_t KeptClauseMatches = 32;
    // Whether the loaded structure is a clause structure of that kind for
    // the trigger element found.
    bool ClauseStructureKeepable(int elementCount, int trigger);
    // The match past the steps that find its trigger.
    int MatchPastTrigger(int trigger, int category, BOOL adjacent, BOOL collectAll, int elementCount);
    // The verse's picture into ClauseMatchPicture; false where the labels
    // do not reach the word count.
    bool TakeClauseMatchPicture();
    // Whether the kept picture is the verse's now: 1 yes, 0 no (the
    // verse's is in ClauseMatchPicture), -1 none can be taken.
    int ClauseMatchVerse();

    // ==== moutput: output structures ====
    // (members of the output group)
    // Target words and features of found words; the preprocessor's direct
    // replacement of a word's target entry.
    int SetTargetWord(int entry, int position, const CString& historyLabel);
    void SetWordFeatures(int entry, int position, const CString& historyLabel);
    std::u16string FeatureLetters;  // SetWordFeatures' letters, kept for its buffer
    void SetWordTargetEntry(int category, int index, int position);
    // Moves the constituent starting at `from` in front of the token at `to`
    // (0: out of the verse); the number of tokens moved.
    int MoveConstituent(int from, int to, int wordCount, CString historyLabel);
    // Keep the found lists and inserted locations on their tokens after a
    // move of `count` tokens from `source` to `destination`.
    void RenumberFoundPositions(int destination, int source, int count);
    void RenumberInsertedLocations(int destination, int source, int count);
    // The two move steps of an output structure, after its entry walk.
    void MoveIntoInsertedConstituents(CString historyLabel);
    void ApplyMoveEntries(CString historyLabel);
    // One "Copy" entry with its "CopyPhrase" entries, copied in front of
    // `position`.
    void CopyPhrase(int entry, int position, CString historyLabel);
    // The feature-copy specification of an output entry.
    void CopyFeatureValues(int entry, int sourcePosition, CString targetList, CString historyLabel);
    // Inserts output entry `entry` at `position`: the number of tokens
    // inserted, 0 when declined (or the verse is full).
    int InsertOutputWord(int entry, int position, CString historyLabel);
    CString BuildFeatureLabel(CString pattern);
    // The output structure of a matched input structure.
    void ApplyOutputStructure(int entryCount, CString historyLabel);
    int SkipWordsInsertedByRule(int position);
    // A phrase builder row's output structure.
    void ApplyOutputDeletions(CString outputStructure, CString historyLabel);
    // Removes every token carrying the deleted mark (-99).
    void SweepDeletedTokens(BOOL showSteps);
    // Display sequences and position lists shared by the output steps.
    void OutputShowWord(int position, int kind);             // show, then highlight
    void OutputMarkWords(int first, int count, int kind);    // highlight, then show
    void OutputStep(CString message, int element, int structureFlag);
    int OutputEntryFlag(int entry) const;
    // The input element that a "Copy" or "CopyPhrase" entry names.
    static int CopyEntryElement(const CString& word);
    // An output entry's target code read as a number (the empty text is -1).
    static int OutputTargetCode(const CString& text);
    // _wtoi(at) for a number of a found-token list ("3,4,5") read where its
    // item starts: a run of digits too short to overflow is read here, any
    // other text as _wtoi reads it.
    static int ListedNumberAt(const char16_t* at)
    {
        int value = 0;
        int digits = 0;
        for (; digits < 9 && at[digits] >= u'0' && at[digits] <= u'9'; ++digits)
            value = value * 10 + (at[digits] - u'0');
        if (digits > 0 && !(at[digits] >= u'0' && at[digits] <= u'9'))
            return value;
        return _wtoi(at);
    }
    // The first position of a found or inserted-locations list; -1 when empty.
    static int FirstListedPosition(const CString& list);
    // The positions of such a list, in order (empty items skipped).
    static std::vector<int> ListedPositions(const CString& list);
    static CString JoinPositions(const std::vector<int>& positions);
    // Where a token at `position` stands after `count` tokens moved from
    // `source` in front of the token at `destination`.
    static int MovedPosition(int position, int destination, int source, int count);
    // Positions at or after `position` in the found lists and inserted
    // locations grow by `count`.
    void ShiftPositionLists(int position, int count);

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
    void ApplyPhraseStructureRule(int start, int end, const CString& historyLabel);
    // Moves buffer entry bufferIndex (with its phrase or clause) back to the
    // verse at position; the first token's history gets firstHistory, the
    // others' laterHistory. Returns the next free position.
    int ReinsertConstituent(int position, int bufferIndex, int entryIndex, std::u16string_view firstHistory,
                            std::u16string_view laterHistory);
    // The closing bracket of the unit being reordered: nothing at or beyond
    // it is read from or written to the buffer.
    int PhraseStructureEnd = CQM1Doc::MaxVerseTokens;
    // Kept between reorderings, so that a rule applied at every phrase does
    // not allocate them anew: the trace colours of the buffer and the
    // feature letters of the label being matched.
    std::vector<int> PhraseStructureColours;
    CString PhraseStructureLettersText;
    // A reordering planned before anything moves: for each position of the
    // unit, the token placed there and the line its history gets; for each
    // token, the position it was placed at (-1 while not yet placed).
    struct PhraseStructurePlacement {
        int From = -1;
        std::u16string_view History;
    };
    std::vector<PhraseStructurePlacement> PhraseStructurePlan;
    std::vector<int> PhraseStructurePlacedAt;
    // The rule's label as a placed token's history line: positioned, and
    // inserted at the end.
    CString PhraseStructurePositionedLabel, PhraseStructureAtEndLabel;
    // The entries' history labels built under the rule label
    // PhraseStructureEntryLabelsOf, each with the entry name it was built
    // from: the same rule reorders one phrase after the other, and a label
    // is taken again only while both texts are the same.
    struct PhraseStructureBuiltLabel {
        CString Name, Label;
        // The names' change count when Name was last found the same.
        std::uint64_t NamesCount = 0;
    };
    std::vector<PhraseStructureBuiltLabel> PhraseStructureEntryLabels;
    CString PhraseStructureEntryLabelsOf;
    // The text of the category whose phrase structure rules were applied last.
    CString PhraseStructureCategoryText;
    int PhraseStructureCategoryTextOf = 0;
    // Entry history labels kept with a rule's parse, built under the rule
    // label Of: the rule meets them again at the next verse. The reordering
    // under way takes the rule's own while one is applied.
    struct PhraseStructureKeptLabels {
        CString Of;
        std::vector<PhraseStructureBuiltLabel> Labels;
    };
    std::shared_ptr<PhraseStructureKeptLabels> PhraseStructureRuleLabels;
    // A phrase structure entry as the reordering reads it: what it stands
    // for, its category and features, the features pattern with the head
    // word's split off, and for an "All" entry the later entries it leaves
    // ("category@features|" each) and the next "All Previous" one.
    struct PhraseStructureEntry {
        enum class Kinds : unsigned char { Ordinary, Named, AllUnspecified, AllPrevious };
        Kinds Kind = Kinds::Ordinary;
        bool Ampersand = false;
        int Category = 0;
        CString Features, Pattern, WordPattern, Later;
        int NextAllPrevious = -1;
    };
    // The entries of the rows up to the first empty one, read from the rows
    // while they hold them.
    struct PhraseStructureEntryList {
        std::vector<PhraseStructureEntry> Entries;
        int Capacity = -1;
    };
    void ReadPhraseStructureEntries(std::vector<PhraseStructureEntry>& entries);
    // The entries the reordering under way takes: its rule's kept ones
    // while a rule is applied outside the steps, else these, read afresh.
    const std::vector<PhraseStructureEntry>* PhraseStructureRuleEntries = nullptr;
    std::vector<PhraseStructureEntry> PhraseStructureReadEntries;
    // A planned reordering's walks over the unit's top level, where its
    // brackets nest: each constituent's first token, its label's category
    // and whether it holds something an entry can name; for each first
    // token, the end of its phrase or clause; the openers not yet closed
    // while the unit is read.
    struct PhraseStructureTopLevel {
        int First = 0;
        int Category = 0;
        bool Holds = false;
        // Set once a plan whose entries name only categories has placed it.
        bool Placed = false;
    };
    std::vector<PhraseStructureTopLevel> PhraseStructureTopLevels;
    std::vector<int> PhraseStructureSpanEnds;
    std::vector<char16_t> PhraseStructureOpenBrackets;
    // A planned reordering carried out: the histories get their lines, the
    // tokens that change places move, the buffer is left as the reinsertion
    // leaves it.
    void CarryOutPhraseStructurePlan(int first, int end);
    // The buffer's tokens whose six texts are known to be empty: those whose
    // mark is Generation, while the arrays' change counts are Counts.
    struct PhraseStructureEmptyBuffer {
        std::uint64_t Counts[6] = {};
        std::uint64_t Generation = 1;
        std::vector<std::uint64_t> EmptyIn;
    };
    PhraseStructureEmptyBuffer PhraseStructureKnownEmpty;
    // The positions a reordering's cycles have reached.
    std::vector<char> PhraseStructureMoved;
    BOOL IsClaimedByEntries(CString entryList, int bufferIndex);
    BOOL HeadWordMatches(int wordCategory, int bufferIndex, CString wordPattern);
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
    // -- Hyphen and joint marks (ExecuteRules_Marks.cpp). Marked word forms:
    // morphemes joined by "+", each attached one followed by "[tag]".
    // The tag (brackets included) of the first "+-[" of the form; empty when none.
    CString GetHyphenMorphemeTag(CString form);
    // The form without its final "[tag]", a trailing "-" kept.
    CString StripFinalTag(CString form);
    // The plain letters: no "+", no "[...]"; an unclosed "[" keeps the rest.
    CString StripPlusMarks(CString form);

    // -- Affixes (ExecuteRules_Affixes.cpp).
    // The stem with a Simple (kind 0) or Table (kind 3) rule's morpheme
    // attached: modification 0 prefix, 1 suffix, 2 infix, 3 new translation,
    // 4 add word, 5 circumfix.
    CString AttachAffix(const CString& stem, int ruleKind, int modification, const CString& morpheme,
                        const CString& tag, const CString& placeHolder);
    // The same written into `into`, whose buffer is kept: a spellout rule
    // attaches its affix at every word of its category.
    void AttachAffix(CString& into, const CString& stem, int ruleKind, int modification, const CString& morpheme,
                     const CString& tag, const CString& placeHolder);
    // A morphophonemic rule's change of the affix tagged `tag` and of the
    // stem next to it.
    CString ApplyAffixAndStemChange(CString word, int morphemeType, int affixChangeKind, CString tag,
                                    CString affixIn, CString affixOut, CString stemIn, CString stemOut);
    // 1 when the word's first (fromStart) or last character units satisfy
    // the five-cell phonetic specification.
    int MatchPhoneticCells(CString specification, CString word, int fromStart);

    // -- Phonetic specifications (ExecuteRules_Phonetic.cpp).
    // The character table's codes of the character at position (from 1),
    // then "^^"; empty when there is none.
    CString GetCharacterFeatureValues(CString word, int position);
    // The first character of the table whose codes satisfy the condition.
    CString FindCharacterByFeatureValues(CString codes);
    int MatchPhoneticSpecification(CString specification, CString word, int fromEnd);
    CString ApplyMorphophonemicChanges(int fromStart, CString word, CString changes);
    CString ApplyCharacterPattern(int fromStart, CString word, CString pattern);
    int MatchFeatureList(CString patterns, CString codes);

    // -- Feature tables and layers (ExecuteRules_Tables.cpp). row and
    // column are -1 unless a cell was chosen (the last match wins).
    void FindTableCell(CString table, CString wordFeatures, CString& cells, int& row, int& column, int& rowCount,
                       int& columnCount, CString& rowName, CString& columnName);
    void FindLayerCell(CString layer, CString wordFeatures, CString& cells, int& row, int& column, int& rowCount,
                       int& columnCount, CString& rowName, CString& columnName);
    // The same over a table or layer taken apart before (the rules keep
    // theirs).
    void FindTableCell(const FeatureTableParse& table, const CString& wordFeatures, CString& cells, int& row,
                       int& column, int& rowCount, int& columnCount, CString& rowName, CString& columnName);
    void FindLayerCell(const TableLayerParse& layer, const CString& wordFeatures, CString& cells, int& row,
                       int& column, int& rowCount, int& columnCount, CString& rowName, CString& columnName);
    // The same without the cells' text (the layer's body holds it), for a
    // search of many layers of which most yield nothing; the names are
    // the layer's own. TRUE when a cell was chosen.
    BOOL ChooseLayerCell(const TableLayerParse& layer, const CString& wordFeatures, int& row, int& column,
                         const CString*& rowName, const CString*& columnName);
    // A clitic rule's table and a layer taken apart; the body after the
    // header (row labels read only when readRowLabels).
    static FeatureTableParse ParseFeatureTable(const CString& table);
    static TableLayerParse ParseTableLayer(const CString& layer);
    static TableBodyParse ParseTableBody(CString body, BOOL readRowLabels);
    // The "|"-ended cell at (row, column); empty outside the table.
    static CString GetTableCell(const CString& cells, int row, int column, int rowCount, int columnCount);

    // -- Phrase builder (ExecuteRules_PhraseBuilder.cpp).
    // The layer and row of a phrase builder rule that apply at the current
    // word (row -1 when none); leaves the found constituents of that row.
    void FindPhraseBuilderRow(CString layers, CString& firstCell, CString& cells, int& row, int& rowCount,
                              int& columnCount, int& layer, CString& rowName, CString& columnNames,
                              CString& layerName, CString& outputStructure);
    // TRUE when a structure of the "-*-" list (tried from the last) is found
    // in the clause and is not a negative one; index counts from the end.
    bool MatchStructureInClause(CString structures, int& index);
    // The same over rows and structures taken apart before.
    void FindPhraseBuilderRow(const PhraseBuilderParse& layers, CString& firstCell, CString& cells, int& row,
                              int& rowCount, int& columnCount, int& layer, CString& rowName, CString& columnNames,
                              CString& layerName, CString& outputStructure);
    bool MatchStructureInClause(const StructureListParse& structures, int& index);
    // The item's structure as the input loader takes it apart, kept with it.
    const std::shared_ptr<const void>& LoadedInput(const StructureListParse::Item& item);
    // The same search, its texts read where the rule's rows hold them.
    void FindPhraseBuilderRow(const PhraseBuilderParse& layers, SpelloutTableCell& found);
    static PhraseBuilderParse ParsePhraseBuilder(const CString& layers);
    // A "-*-" list of structures. A spellout rule's list is split as
    // SplitSpelloutList splits (a lone "-*-" is one empty structure), a
    // phrase builder's drops a "-*-" at its end first.
    static StructureListParse ParseStructureList(const CString& structures, BOOL spelloutList = FALSE);
    // Carries out the chosen row's cells around the head word.
    void ApplyPhraseBuilderRow(CString cells, CString columnNames, int row, int columnCount, CString historyLabel);
    // While a phrase builder rule's rows are searched without a step shown
    // the verse stands still: a structure that two rows or layers hold is
    // matched once, and only the last structure tried is matched again at
    // the end when another one was matched after it.
    struct ClauseStructureAnswers {
        static constexpr int Capacity = 16;
        std::pair<const void*, bool> Known[Capacity];
        int Count = 0;
        const StructureListParse::Item* LastTried = nullptr;
        const void* LastMatched = nullptr;
    };
    bool MatchStructureInClause(const StructureListParse& structures, int& index, ClauseStructureAnswers* answers);
    // Loads the item's structure and matches it, as every structure tried is.
    bool MatchClauseStructure(const StructureListParse::Item& item);
    // Without a trace, whether a structure of one word element of the
    // current word's category, naming no concepts, is turned away by the
    // word's feature letters or, when they agree, by the word standing in a
    // phrase: the search would stop at one of its first tests, and the slots
    // are not loaded for it (nothing reads them before the next load).
    bool SearchTurnsAway(const std::shared_ptr<const void>& loaded);
    // What SearchTurnsAway found of a structure that binds no agreement
    // value, by position and rule category, kept while the verse's words
    // and labels stand: only the word's letters and phrase depth decide it
    // then, and the rules of a word category share most of their one-word
    // structures. The parses are held so that none kept is made anew at its
    // address.
    struct TurnedAwayAtPosition {
        static constexpr int Capacity = 8;
        std::uint64_t Stamp = 0;
        std::shared_ptr<const void> Parse[Capacity];
        int Category[Capacity] = {};
        bool TurnedAway[Capacity] = {};
        int Count = 0, Next = 0;
    };
    struct TurnedAwayKept {
        const CQM1Doc* Document = nullptr;
        std::uint64_t Words = 0, Labels = 0, Stamp = 0;
        int WordCount = -1;
        std::vector<TurnedAwayAtPosition> Positions;
    } TurnedAwayAnswers;
    // Most words trigger none of most of a spellout rule's input
    // structures: without a trace (nor one about to start) a structure the
    // current word cannot trigger (WordMayTrigger) is not loaded for a
    // search that cannot find it, and what the load and the search leave is
    // left here (the texts, the element count, the found records); nothing
    // reads the slots before the next load. FALSE when the structure is to
    // be loaded and searched. (A phrase builder's structures name features
    // of any word, which every word may trigger.)
    BOOL LeaveInputUntriggered(const StructureListParse::Item& item);
    // A structure's elements as WordMayTrigger reads them, and the word
    // categories (bit 1 to 8) that an element open to any word gives.
    struct InputTriggers {
        std::vector<WordTrigger> Elements;
        unsigned OpenCategories = 0;
    };

    // -- Speech situations and references (ExecuteRules_SpeechSituations.cpp).
    void CheckSpeechSituations(int sourceTextType);
    // 0 when an item of the references names the verse being generated.
    int IsVerseOutsideReferences(int sourceTextType, CString references);
    // Takes the text up to the next separator off the front of text (all of
    // it when there is none) and gives it.
    static CString CutField(CString& text, const CString& separator);

    // ==== prep: source preprocessing, speech styles, tense/aspect/mood ====
    // (members of the preprocessing driver)
    // Prepares a loaded source verse for the stages, in a fixed order:
    // Complex Concept rules, feature adjustment, the six text preprocessor
    // rules, speech styles, tense/aspect/mood, relative clauses, collocation
    // correction, noun-noun relationships, then (when asked) form occurrences
    // and the speech situation check. Gives the word count afterwards; 0 at
    // once for an empty verse.
    int PreprocessVerse(int sourceTextType, int book, int chapter, int verse, int wordCount,
                        BOOL recordComplexConceptReferences, BOOL recordRuleReferences,
                        BOOL recordFormOccurrences);
    // Styles of Direct Speech rules set clause features; tense, aspect and
    // mood rules set the features of verbs not yet set.
    void ApplySpeechStyleRules(int wordCount, int sourceTextType);
    void ApplyTenseAspectMoodRules(int wordCount);
    // The speech situation of a verb (verb, phrase and clause letters joined
    // by "^"); verb -1 for a clause without one. A missing phrase or clause
    // gives an empty part.
    CString BuildSituationText(int verb, int clause);
    // Whether a Styles of Direct Speech rule takes part for the source text
    // type (its Status is tested apart); cuts the text-type part off its
    // input features, leaving the situation specification.
    static BOOL SpeechStyleRuleFits(CString& inputFeatures, int sourceTextType);
    // The category of text preprocessor rule 1-6.
    static int TextPreprocessorCategory(int rule);
    // Applies a loaded rule at every token position, the word count read
    // anew after each one.
    void ApplyRuleToVerse(const CString& ruleText);
    // Feature adjustment of one category and source feature by its Rules text.
    void CollapseFeatureValues(int category, int feature, const CString& rules);

    // ==== relcl: relative clause strategies ====
    // (members of the relative clause step)
    // Realises the verse's relative clauses by the grammar's relativization
    // settings (structure code, hierarchy rows, relativizers, the "Generic"
    // restructuring rule). The argument is not used.
    void ApplyRelativeClauseStrategies(int unused);
    // The hierarchy rows of Rules_RelativeClauses as the step read them
    // (1-6 restrictive, 7-12 descriptive; rows 5, 6, 11 and 12 are left
    // empty since no relative clause consults them).
    struct RelativeClauseRow {
        CString Strategies;   // strategy digit, relativizer flag
        CString Relativizer;
        CString Features;     // empty never matches
    };
    static constexpr int RelativeClauseRowCount = 12;
    RelativeClauseRow RelativeClauseRows[RelativeClauseRowCount];
    // The Structure field of the first row: one letter per position.
    CString RelativeClauseStructure;
    BOOL RelativeClauseSettingsRead = FALSE;
    // Reads the structure code and the rows, once per verse.
    void LoadRelativeClauseHierarchy();
    // The row (1-12) whose Features the relativized noun phrase opened at
    // `phrase` satisfies, from the oblique row down to the subject row of
    // the clause's kind; 0 when none does.
    int MatchRelativeClauseRow(int phrase, BOOL descriptive);
    // A noun phrase's "(" whose label marks it relativized.
    BOOL IsRelativizedNounPhrase(int position);
    // The Surface Realization letter of a word label set, with its history
    // record ending in `signature`.
    void SetSurfaceRealization(int token, char16_t value, const CString& signature);
    // The relativizer token at `position`, through the output insertion.
    void InsertRelativizer(int position, const CString& relativizer, const CString& signature);
    // The first rule of the group "Generic" of the relativization
    // restructuring rules, run over the whole verse.
    void ApplyGenericRelativizationRule();

    // ==== colloc: collocation correction and noun-noun relationships ====
    // (members of the collocation and noun-noun steps)
    // -- Collocation correction (ExecuteRules_Collocation.cpp) --
    // The preprocessing step: every noun, verb, adjective, adverb and
    // adposition of the verse (wordCount tokens) whose concept has a
    // collocation correction rule gets the target entry of each rule line
    // whose conditions hold (the last such line decides).
    void ApplyCollocationCorrectionRules(int wordCount);
    // The concept reference ("concept-S") of the head of the constituent
    // related to the word by the kind (1-7 the noun phrase of role Agent,
    // Patient, State, Source, Destination, Instrument, Beneficiary in the
    // word's clause; 8 its verb phrase; 9 the first noun phrase in the word's
    // phrase; 10 and 11 the first noun and adjective of the phrase around
    // the word's phrase; 12 the first noun of the word's phrase); empty when
    // there is none.
    CString FindRelatedConcept(int word, int kind);
    // 1 when the first embedded clause directly in the word's clause (kinds
    // 1 agent "A", 2 patient "P") or phrase (kind 3 propositional "p") with
    // that argument letter has the expected verb ("[-]", "-" or empty: any
    // verb); 0 otherwise.
    int MatchPropositionalArgument(int word, int kind, CString expected);
    // The concept reference of a word token: its text, "-" and its sense
    // letter; empty outside the verse.
    CString ConceptReference(int position);
    // The name of the value that a label holds for source feature k of the
    // category; empty when the label has no such position (a failed
    // condition for the callers).
    CString SourceFeatureValueName(int category, const CString& label, int feature);
    // One rule line of a category tested against the word; TRUE when every
    // condition holds. target gets the line's last field.
    BOOL CollocationLineHolds(int category, int word, CString line, CString& target);

    // -- Noun-noun relationships (ExecuteRules_NounNoun.cpp) --
    // Marks the relationship letter of noun phrases by their generic
    // genitive or specific adposition, then runs the group "Generic" of the
    // noun-noun restructuring rules over the verse. WordCount becomes
    // wordCount.
    void ApplyNounNounRelationships(int wordCount);
    // The position of the concept in the source lexicon of its category
    // (1-8) plus the distance of the sense letter from "A"; -1 when the
    // concept is not there.
    int FindConceptCode(CString conceptName, CString sense, int category);
    // The first noun after `open` and before `close` standing at the level
    // of the phrase that `open` opens; -1 when there is none.
    int FindPhraseLevelNoun(int open, int close);
    // The rule "Generic" 1 of a restructuring table (kind 10 noun-noun, 11
    // relativization) as LoadStructureRule gives it, the fields the steps
    // use; Row -1 when there is none. Every verse asks: the answer is kept
    // with the document's read caches, so any write drops it.
    struct GenericRestructuringRule {
        int Row = -1;
        int Category = 0;
        int Status = 0;
        CString TriggerWord, Ssds, ContinueExecution, IgnorePhrasal, IgnoreClausal, Input, Output;
    };
    GenericRestructuringRule LoadGenericRestructuringRule(int kind);

    // ==== spellsvc: spellout table layers and small spellout services ====
    // (members of the spellout services)
    // The layered table of a Table or Suppletive Forms rule: the layers
    // ("~!!~"-ended) are tried from the last to the first, and the first one
    // in which FindLayerCell finds a row and a column fills the outputs
    // (layer from 0). Nothing found: every int -1, every text empty.
    void SelectSpelloutTableLayer(CString layers, CString wordFeatures, CString& cells, int& layer, int& row,
                                  int& column, int& rowCount, int& columnCount, CString& layerName,
                                  CString& rowName, CString& columnName);
    // The same over layers taken apart before.
    void SelectSpelloutTableLayer(const LayeredTableParse& layers, const CString& wordFeatures, CString& cells,
                                  int& layer, int& row, int& column, int& rowCount, int& columnCount,
                                  CString& layerName, CString& rowName, CString& columnName);
    // The same over a kept rule's table: a word whose features, category and
    // source text type were searched before gets that search's cell, where
    // the search could have read nothing else (no step shown, no "?" or head
    // word in the table, no table too large to search).
    // The search of the layers itself: the found texts are read where the
    // layers hold them.
    void SearchSpelloutTableLayers(const LayeredTableParse& layers, const CString& wordFeatures,
                                   SpelloutTableCell& found);
    // The cell found at its row and column, read where the body holds it.
    static void ReadChosenCell(const TableLayerParse& layer, SpelloutTableCell& found);
    // The found texts are read where the tables hold them.
    void SelectKeptSpelloutTableLayer(const SpelloutRuleTables& tables, const CString& wordFeatures,
                                      SpelloutTableCell& found);
    static LayeredTableParse ParseLayeredTable(const CString& layers);
    static SuppletiveTableParse ParseSuppletiveTable(const CString& layers);
    // The form of the current token's entry that the cell (layer, row,
    // column) names: "Citation Form", "Stem" or a lexical form name.
    CString GetCitationFormOrStem(CString layers, int layer, int row, int column);
    // p1^p2^p3^p4^p5[^rest] turned end for end: rest p5^p4^p3^p2^p1^.
    static CString ReversePhoneticSpecification(CString specification);
    // The nearest word token before (backwards) or after the token; -1 at
    // a clause boundary or a "???" target, 0 when the verse ends first.
    int FindNeighbouringWord(int index, BOOL backwards);
    // The phrase category (101-105; 0 none) that the current User Defined
    // group stands for: the group number is the inserted-word index, over
    // the spellout inserted-word entries of the categories 1-8 and 101-105
    // and then the user-defined insertion labels.
    int GetPhraseTypeForEntry();
    // "(" less ")" among the tokens between the token's clause opening and
    // the token; 0 for the first token.
    int GetPhraseDepth(int index);

    // ==== lexforms: the lexical forms of a lexicon entry ====
    // (members of lexical form generation)
    // Lexical form formNumber (from 1, in the category's form order) of entry
    // entryIndex of a word category (1-8), built by that form's lexical rules
    // from the entry's stem string as it stands in the target lexicon: the
    // citation form, the stem and the forms before it. Empty when no rule
    // produced a form. An empty formName and a ruleCount of 0 are looked up
    // in the current project. Reads the lexicon, never writes it.
    CString GenerateAllWordForms(int category, int formNumber, int entryIndex, CString formName, int ruleCount);

    // ==== perf: reused buffers of the hot paths ====
    // (members kept for speed)
    // Whether a ","-separated position list (the found records) holds the
    // position as an item followed by its ",".
    static BOOL ListHoldsPosition(const CString& list, int position);
    // Where a word's feature letters start in its label, given where the
    // project's abbreviation of the category puts them (`expected`): a word a
    // rule added carries a long prefix ("Adj-") where the project abbreviates
    // with one letter, and its letters follow its own "-". (Phrase and clause
    // labels always carry the project's abbreviations.)
    static int OwnLettersStart(std::u16string_view label, int expected, int category)
    {
        if (category < 1 || category > 8)
            return expected;
        const int extra = category == 1 || category == 7 ? 3 : 2;
        const int dash = expected - extra - 1;
        if (dash < 0 || (static_cast<std::size_t>(dash) < label.size() && label[dash] == u'-'))
            return expected;
        const std::size_t own = label.find(u'-');
        return own == std::u16string_view::npos ? expected : static_cast<int>(own) + 1 + extra;
    }
    // A clause label's feature letters: what follows its first "-", since the
    // project's clause abbreviation need not be one letter ("Prop-IDp").
    static std::u16string_view ClauseLabelLetters(std::u16string_view label)
    {
        const std::size_t dash = label.find(u'-');
        return dash == std::u16string_view::npos ? std::u16string_view() : label.substr(dash + 1);
    }
    // GetLabelCategory without copying the label: each label prefix is asked
    // of the document once in a generator's life (the project's category
    // abbreviations do not change while a generator runs).
    // A one-letter prefix seen before is answered here, at every token of
    // every rule; anything else by LookUpLabelCategory.
    int LabelCategory(const CString& label)
    {
        const std::u16string_view text = label.view();
        // A label too short for a prefix and its "-" (closers and inserted
        // words have none) names no category.
        if (text.size() < 2)
            return 0;
        if (text[0] != u'-' && LabelCategoriesDocument == Document) {
            if (text[1] == u'-') {
                if (const int known = KnownOneLetterCategory(text))
                    return known - 1;
            } else if (text.size() >= 3 && text[2] == u'-') {
                // Phrase labels ("NP-") have two letters.
                const std::uint32_t key = static_cast<std::uint32_t>(text[0]) << 16 | text[1];
                for (int i = 0; i < TwoLetterCategoryCount; ++i)
                    if (TwoLetterCategories[i].Key == key)
                        return TwoLetterCategories[i].Category;
            }
        }
        return LookUpLabelCategory(label);
    }
    int LookUpLabelCategory(const CString& label);
    // The look-up of a label whose prefix ends at `dash` (> 0).
    int AskLabelCategory(const CString& label, int dash);
    // A label's category by its one-letter prefix, plus 1, where the letters
    // asked for already hold it for the current document (0 otherwise).
    int KnownOneLetterCategory(std::u16string_view text) const
    {
        if (text.size() < 2 || text[1] != u'-' || text[0] == u'-' || text[0] >= 128)
            return 0;
        return OneLetterCategories[text[0]];
    }
    struct LabelCategoryMemo {
        CString Prefix;
        int Category = 0;
    };
    std::vector<LabelCategoryMemo> LabelCategories;
    // The verse's labels nearly all have a one-letter prefix: their
    // categories by letter, plus 1 (0 while not yet asked).
    int OneLetterCategories[128] = {};
    const CQM1Doc* LabelCategoriesDocument = nullptr;
    // The two-letter prefixes seen, by their letters (first << 16 | second).
    struct TwoLetterCategory {
        std::uint32_t Key = 0;
        int Category = 0;
    };
    TwoLetterCategory TwoLetterCategories[8];
    int TwoLetterCategoryCount = 0;
    // The category of the word PassRejectedPositions stopped at.
    int PassedCategory = 0;

    // -- What the rules read of the verse, kept while it stands --
    // The verse's words and labels for reading. Reads through these leave
    // the arrays' change counts alone, on which the memos below stand (any
    // access that may write moves them).
    const CStringArray& VerseWords() const { return Document->TranslationSourceWords; }
    const CStringArray& VerseLabels() const { return Document->TranslationFeatures; }
    // What a memo was made from.
    struct VerseMemoKey {
        const CQM1Doc* Document = nullptr;
        std::uint64_t Words = 0, Labels = 0;
        int WordCount = -1;
        bool operator==(const VerseMemoKey&) const = default;
    };
    VerseMemoKey CurrentVerseMemoKey() const
    {
        return {Document, Document->TranslationSourceWords.ChangeCount(),
                Document->TranslationFeatures.ChangeCount(), WordCount};
    }
    // Rule applications under way (one inside another counts twice). A rule
    // may hold an element of the arrays across its own work and write it
    // after a rule it runs meanwhile, so the memos are read and made only
    // between rule applications.
    int RulesApplying = 0;
    // What BuildPositionFeatures gives, per position, for the category it
    // was given and the prefix length the word's own features follow.
    struct KeptPositionFeatures {
        std::uint64_t Generation = 0;
        int Category = 0;
        int PrefixLength = 0;
        CString Text;
        // Changes whenever Text is rewritten (0: never written). The first
        // two carets of Text, and its hash and text id, found when first
        // asked for this stamp (CaretsOf and HashOf hold the stamp they were
        // found for).
        std::uint64_t Stamp = 0;
        std::uint64_t CaretsOf = 0, HashOf = 0;
        std::size_t First = 0, Second = 0;
        std::uint64_t Hash = 0, TextId = 0;
        // Where the walks over the brackets ended (Walked) for the words as
        // they stood then: their change count, the word count and the
        // document.
        bool Walked = false;
        WordFeatureBrackets Brackets;
        std::uint64_t WalkWords = 0;
        int WalkWordCount = -1;
        const CQM1Doc* WalkDocument = nullptr;
    };
    struct PositionFeaturesMemo {
        VerseMemoKey Key;
        std::uint64_t Generation = 1;
        std::vector<KeptPositionFeatures> Positions;
    } PositionFeaturesKept;
    // -- The position's features stamped with their memo entry --
    // The stamp of the entry PositionFeatures was last read from or kept in
    // (0: built without one); it holds the entry's position in its low bits,
    // so that the word the pass stops at sets one number. Rule after rule
    // reads the same features at a position: their carets, hash and text id
    // are found once per stamp. Nothing but the builds and reads of the memo
    // writes PositionFeatures, beside emptying it.
    std::uint64_t PositionFeaturesStamp = 0;
    std::uint64_t LastPositionFeaturesStamp = 0;
    static constexpr int StampPositionBits = 16;
    std::uint64_t NewPositionFeaturesStamp(int position)
    {
        if (position < 0 || position >= (1 << StampPositionBits))
            return 0;
        return ++LastPositionFeaturesStamp << StampPositionBits | static_cast<std::uint64_t>(position);
    }
    // The memo entry `text` is stamped from: non-null only where `text` is
    // PositionFeatures itself as it was stamped (a text emptied since is
    // told by its length).
    KeptPositionFeatures* StampedPositionFeatures(std::u16string_view text)
    {
        const std::u16string_view own = PositionFeatures.view();
        const std::uint64_t stamp = PositionFeaturesStamp;
        const auto at = static_cast<std::size_t>(stamp & ((1u << StampPositionBits) - 1));
        if (stamp == 0 || text.data() != own.data() || text.size() != own.size() ||
            at >= PositionFeaturesKept.Positions.size())
            return nullptr;
        KeptPositionFeatures& kept = PositionFeaturesKept.Positions[at];
        return kept.Stamp == stamp && kept.Text.view().size() == own.size() ? &kept : nullptr;
    }
    // PositionFeatures read from a memo entry (when `features` is it).
    void StampPositionFeatures(const CString& features, const KeptPositionFeatures& from)
    {
        if (&features == &PositionFeatures)
            PositionFeaturesStamp = from.Stamp;
    }
    // The hash of the features a Table rule's kept cells are looked up by,
    // per position while the verse stands: rule after rule is tried at a
    // position. A stale hash finds no cell kept for the word's features
    // (they are compared), so it costs a search, never a wrong cell.
    struct SpelloutFeaturesHash {
        std::uint64_t Generation = 0, Hash = 0;
        std::size_t Size = 0;
        int Category = 0, PrefixLength = 0;
    };
    struct SpelloutFeaturesHashMemo {
        VerseMemoKey Key;
        std::uint64_t Generation = 1;
        std::vector<SpelloutFeaturesHash> Positions;
    } SpelloutFeaturesHashes;
    std::uint64_t SpelloutFeaturesHashAt(std::u16string_view features);
    KeptPositionFeatures& PositionFeaturesAt(int position);
    // Problems the feature look-ups reported: a build that reported one is
    // not kept, so that the next one reports it again.
    int LookupProblemsReported = 0;
    // The category check's name and prefix length of the rule's category,
    // asked of the document once per category rather than per token.
    int CheckedCategory = -1000;
    CString CheckedCategoryName;
    int CheckedPrefixLength = 0;
    // CategoryName holds CheckedCategoryName (nothing but the check writes
    // it), so that it is not compared at every token.
    BOOL CategoryNameChecked = FALSE;
    const CQM1Doc* CheckedCategoryDocument = nullptr;
    struct CheckedCategoryMemo {
        int Category = 0;
        CString Name;
        int PrefixLength = 0;
    };
    std::vector<CheckedCategoryMemo> CheckedCategories;
    const CQM1Doc* CheckedCategoriesDocument = nullptr;
    // From CurrentPosition on, the positions where the current rule cannot
    // apply, passed over without the calls of ApplyRuleAtPosition: closing
    // brackets, and words of another category once the check knows the
    // rule's category. Leaves what ApplyRuleAtPosition leaves at them and
    // gives the first position it did not pass (the breakpoint's is never
    // passed). The wait cursor is set once while nothing else runs
    // (cursorShown). Not for steps: they show each check.
    // `passed` tells that the position given holds a word of the rule's
    // category, which ApplyRuleAtPassedPosition then applies the rule at
    // without checking it again.
    int PassRejectedPositions(bool& cursorShown, bool& passed);
    int PassFindReplacePositions();
    int ApplyRuleAtPassedPosition(const CString& ruleText);
    // -- The driver's loop over the positions of one rule --
    // Tries the current rule at every position of the verse from the first,
    // as the driver asks: passed over where it cannot apply, applied where
    // it may, stepped where step mode asks.
    void ApplyRuleAtEveryPosition(const CString& ruleText);
    // The two above as that loop has them inline.
    int PassRejectedPositionsHere(bool& cursorShown, bool& passed);
    int ApplyRuleAtPassedPositionHere(const CString& ruleText);
    // -- The positions as PassRejectedPositions tells them apart --
    // Rule after rule scans the same verse: what each position is (a
    // closer, or a word of a category) is kept while the verse stands and
    // told the first time a scan reaches it. A byte per position: a
    // category too large for one is told at every scan.
    struct PositionKindsMemo {
        VerseMemoKey Key;
        std::vector<std::uint8_t> Kinds;
    } PositionKinds;
    // What position `at` (below the memo's size) is: PositionCloser or its
    // label's category, told where the memo does not hold it yet.
    int KindAt(int at);
    int TellPositionKind(int at);
    // Tells the positions from `p` that are not told yet, up to the first
    // of the kind `wanted` (which stays readable from the memo); gives the
    // position it stopped at: that one, one told before, or `stop`.
    int TellPositionKinds(int p, int stop, std::uint8_t wanted);
    // The text BuildPositionFeatures kept for the position and category,
    // into `features`; false where none is kept for the verse as it stands.
    bool ReadKeptPositionFeatures(int position, int knownCategory, CString& features);
    // The category check's step, kept out of the check that runs at every
    // token.
    void ShowCategoryCheckStep(bool anyWord);
    // The category's name and prefix length for the check, asked where
    // the last position's do not hold.
    void PrepareCategoryCheck();
    // The source-language label of the rule being run, read once per rule
    // rather than at every position it is tried; forgotten when a run starts.
    const CString& RuleSourceLanguageLabel(int ruleType, const CString& groupName, int rule, BOOL project);
    // Leaves the memo below as RuleSourceLanguageLabel(..., TRUE) would, with
    // the label the document kept for the rule.
    const CString& RememberRuleLanguage(int ruleType, const CString& groupName, int rule, const CString& label);
    struct RuleLanguageMemo {
        int RuleType = -1000;
        int Rule = -1;
        BOOL Project = FALSE;
        CString Group;
        CString Label;
        const CQM1Doc* Document = nullptr;
        bool Holds(const CQM1Doc* document, int ruleType, const CString& groupName, int rule, BOOL project) const
        {
            return Document == document && RuleType == ruleType && Rule == rule && Project == project &&
                   SameText(Group.view(), groupName.view());
        }
        void Keep(const CQM1Doc* document, int ruleType, const CString& groupName, int rule, BOOL project,
                  CString label)
        {
            Label = std::move(label);
            RuleType = ruleType;
            Rule = rule;
            Project = project;
            Group = groupName;
            Document = document;
        }
    } RuleLanguage;
    // The parsed structures of the rules: the document's, kept across
    // verses; a generator without a document keeps its own.
    std::shared_ptr<CStructureParses> StructureParses();
    std::shared_ptr<CStructureParses> OwnStructureParses;
    // The same for the spellout, clitic, word morphophonemic and phrase
    // structure rule texts.
    std::shared_ptr<CKeptRuleParses> KeptRuleParses();
    std::shared_ptr<CKeptRuleParses> OwnKeptRuleParses;
    // The same store, not held: for a find, which calls nothing that could
    // drop it.
    CKeptRuleParses& KeptRuleParsesToFind();
    // The parse of the current rule's text: the one used last when it is of
    // the same text and category, else the one kept at the rule's place,
    // else `make(parse)` fills a new one, which is kept. The reference holds
    // until the next parse of the same kind.
    template <typename Parse, typename Make>
    const Parse& CurrentRuleParse(CKeptRuleParses::Kind kind, std::shared_ptr<const Parse>& last,
                                  const CString& ruleText, Make make)
    {
        const auto slot = static_cast<std::size_t>(kind);
        if (last && last->Category == CurrentCategory) {
            // A parse held already is not noted again (which would copy its
            // pointer at every position).
            if (IsHeldParse(slot, ruleText, last.get()))
                return *last;
            if (SameText(last->Text.view(), ruleText.view())) {
                NoteHeldParse(slot, ruleText, last);
                return *last;
            }
        }
        const CKeptRuleParses::Place place{CurrentRuleType, CurrentCategory, CurrentRule, CurrentGroupName.view()};
        if (std::shared_ptr<const void> found =
                KeptRuleParsesToFind().Find(kind, place, ruleText, HeldFamilyOf(ruleText))) {
            last = std::static_pointer_cast<const Parse>(std::move(found));
            NoteHeldParse(slot, ruleText, last);
            return *last;
        }
        const std::shared_ptr<CKeptRuleParses> kept = KeptRuleParses();
        auto parsed = std::make_shared<Parse>();
        parsed->Text = ruleText;
        parsed->Category = CurrentCategory;
        make(*parsed);
        kept->Keep(kind, place, ruleText, parsed, HeldFamilyOf(ruleText));
        last = std::move(parsed);
        NoteHeldParse(slot, ruleText, last);
        return *last;
    }
    // The rule text the verse driver tries at every position, and the
    // loaded family that holds it. A family never changes, so while the
    // driver holds it the text is the one a parse was found for at the
    // position before: that parse is known by the text's address instead of
    // comparing the whole text again (rule texts run to thousands of
    // letters). Slots: the kinds of CKeptRuleParses, then the structural and
    // feature copying parses.
    static constexpr std::size_t StructuralParseSlot = 5, FeatureCopyingParseSlot = 6;
    const CString* HeldRuleText = nullptr;
    std::shared_ptr<const void> HeldRuleFamily;
    std::shared_ptr<const void> HeldRuleParses[7];
    // Whether any slot above may hold a parse (most rules leave them empty).
    bool HeldRuleParsesNoted = false;
    // The family stays held after its text is let go, until the verse is
    // done: the next rule is mostly of the same family, which then needs no
    // new hold. Only the held text names a held parse.
    void HoldRuleText(const CString& text, const std::shared_ptr<const CQM1Doc::LoadedRuleFamily>& family)
    {
        LetGoOfRuleText();
        HeldRuleText = &text;
        if (HeldRuleFamily.get() != family.get())
            HeldRuleFamily = family;
    }
    void LetGoOfRuleText()
    {
        HeldRuleText = nullptr;
        if (!HeldRuleParsesNoted)
            return;
        HeldRuleParsesNoted = false;
        for (std::shared_ptr<const void>& parse : HeldRuleParses)
            parse.reset();
    }
    const std::shared_ptr<const void>* HeldFamilyOf(const CString& text) const
    {
        return &text == HeldRuleText && HeldRuleFamily ? &HeldRuleFamily : nullptr;
    }
    bool IsHeldParse(std::size_t slot, const CString& text, const void* parse) const
    {
        return parse && &text == HeldRuleText && HeldRuleFamily && HeldRuleParses[slot].get() == parse;
    }
    void NoteHeldParse(std::size_t slot, const CString& text, const std::shared_ptr<const void>& parse)
    {
        if (&text == HeldRuleText && HeldRuleFamily && HeldRuleParses[slot] != parse) {
            HeldRuleParses[slot] = parse;
            HeldRuleParsesNoted = true;
        }
    }
    // A structural rule's text taken apart, kept while the same rule is
    // tried at the next position: its option lines, and its structure pairs
    // in the order they are tried (the last first), each with the count of
    // structures left before it is taken.
    struct StructuralRuleParse {
        CString Text;
        BOOL TypeTwo = FALSE;
        BOOL TurnedOff = FALSE;
        CString TriggerWords, NounIndexList, ContinueExecution, ExecutePsrs, IgnorePhrasal, IgnoreClausal;
        TriggerWordList Triggers;
        struct Pair {
            CString Input, Output, NounIndexes;
            // Whether the loader refuses the output structure (its text
            // alone decides).
            bool OutputRefused = false;
            // The input's element count when the loader takes it as it
            // stands (-1: it refuses it, or it does not fit), and what its
            // elements let a word trigger.
            int InputElements = -1;
            std::vector<WordTrigger> Triggers;
        };
        std::vector<Pair> Pairs;
        std::vector<int> StructuresLeft;
    };
    // FALSE when the search for a structure whose elements are `triggers`
    // fails at the current word of a word category before it compares any
    // features: no element of the category is open to any word, lists the
    // word, or binds an agreement value.
    BOOL WordMayTrigger(const std::vector<WordTrigger>& triggers) const;
    // What a load of the input and a search that found no trigger leave,
    // without the load: nothing reads the slots or the nominal indices
    // before the next load, and the trace shows only the texts.
    void LeaveStructureUntriggered(const CString& input, const CString& output, int elements);
    // Held by the caller while it runs: a rule applied meanwhile may parse
    // another.
    std::shared_ptr<const StructuralRuleParse> ParseStructuralRule(const CString& ruleText, BOOL typeTwo);
    std::shared_ptr<const StructuralRuleParse> StructuralRule;
    // Whether the structural rule whose text the driver holds is for Hebrew
    // or Greek text only, as its language label said at the first position
    // it was tried at; forgotten when a run starts. The family is held so
    // that the text's address names the same rule while it is kept.
    struct StructuralLanguageMemo {
        const CString* Text = nullptr;
        std::shared_ptr<const void> Family;
        int RuleType = -1000;
        int Rule = -1;
        const CQM1Doc* Document = nullptr;
        bool Hebrew = false, Greek = false;
    } StructuralLanguage;
    // HistorySignature as last written, kept while the same rule is tried.
    struct RuleSignatureMemo {
        int RuleType = -1000;
        int Category = -1000;
        int Rule = -1000;
        CString Group;
        CString Text;
        // The length of "@type@category@group@" in Text (0 while unknown).
        std::size_t PrefixLength = 0;
        // CurrentGroupName's and HistorySignature's change counts when Group
        // and Text were last known to equal them.
        std::uint64_t GroupChanges = ~std::uint64_t(0), TextChanges = ~std::uint64_t(0);
    } RuleSignature;
};
