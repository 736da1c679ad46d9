#pragma once
// CEditTesselView: "Edit Bible and Lists of Concepts" (form 154, view 16).
// One verse of a source text at a time, as stored (its Verse or its
// AnalyzedVerse field), edited and stored; a range of verses walked; Find
// and Replace All with "?" over the range or the selected search passages.
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/RichEdit3Ctrl.h"
#include "shared/SourceTextType.h"

class CQM1Doc;
class CVerseBrackets;

class CEditTesselView : public CFormView {
    DECLARE_DYNCREATE(CEditTesselView)
public:
    enum { IDD = 154 };
    static constexpr int IDC_TEXT = 1;
    static constexpr int IDC_TEXT_TO_EDIT = 1108;
    static constexpr int IDC_RANGE = 1109;
    static constexpr int IDC_CURRENT_VERSE = 1257;
    static constexpr int IDC_REFERENCE = 1118;
    static constexpr int IDC_MULTIPLE_TEXTS = 1443;
    static constexpr int IDC_FIND = 1112;
    static constexpr int IDC_SEARCH_TEXT = 1113;
    static constexpr int IDC_REPLACE_ALL = 1114;
    static constexpr int IDC_REPLACE_TEXT = 1115;
    static constexpr int IDC_NEXT_VERSE = 1110;
    static constexpr int IDC_PREVIOUS_VERSE = 1254;
    static constexpr int IDC_SAVE_VERSE = 1111;
    static constexpr int IDC_PRISTINE = 1296;
    static constexpr int IDC_COPY = 1255;
    static constexpr int IDC_PASTE = 1256;
    static constexpr int IDC_ANALYZE_VERSES = 1125;
    static constexpr int IDC_SEARCH_CONSTITUENTS = 1286;
    static constexpr int IDC_GENERATE_THETA_GRIDS = 1334;
    static constexpr int IDC_CLEAR_THETA_GRIDS = 1335;
    static constexpr int IDC_GENERATE_OCCURRENCES = 1482;
    static constexpr int IDC_CLEAR_OCCURRENCES = 1481;
    static constexpr int IDC_EXHAUSTIVE_LISTS = 1336;
    static constexpr int IDC_CLEAR_EXHAUSTIVE_LISTS = 1337;
    static constexpr int IDC_THING_THING_LISTS = 1338;
    static constexpr int IDC_EXPORT_ONTOLOGY = 1241;
    static constexpr int IDC_IMPORT_ANALYZER = 1339;

    CEditTesselView();
    ~CEditTesselView() override;
    void OnInitialUpdate() override;

    CString CurrentReferenceText;
    CString RangeText;
    CString SearchText;
    CString ReplaceText;
    BOOL Pristine = FALSE;
    BOOL MultipleTexts = FALSE;
    CQM1Doc* Doc = nullptr;
    int StartBook = 1, StartChapter = 1, StartVerse = 1;
    int EndBook = 1, EndChapter = 1, EndVerse = 1;
    int CurrentBook = 1, CurrentChapter = 1, CurrentVerse = 1;
    SourceTextType TextType = EnglishBible;
    CString VerseText;
    BOOL ReplaceAllMode = FALSE;
    // One occurrence counter per source concept, a block per category at the
    // source lexicon's capacities (OccurrenceBase).
    std::vector<int> OccurrenceCounts;
    static constexpr int OccurrenceCountSize = 11700;
    static int OccurrenceBase(int category);
    CRichEdit3Ctrl TextCtrl;
    // One list of example lines per concept of each category, filled by a
    // walk (ExhaustiveExampleList).
    CStringArray NounExamples, VerbExamples, AdjectiveExamples, AdverbExamples, AdpositionExamples,
        ConjunctionExamples, PronounExamples, ParticleExamples;
    CStringArray& ExampleList(int category);
    // The codes of the category a theta grid run works on, one per concept:
    // stored or working forms (ThetaGridCode); and their examples.
    CStringArray CaseFrames;
    CStringArray CaseFrameExamples;

    // The search and replace walk over the current range: 0 when the person
    // stopped it, 1 when the range was finished.
    int SearchRange();
    static int FindWithWildcards(const CString& text, const CString& pattern, int start);
    static CString MergeWildcardReplacement(const CString& replacement, const CString& matchedText);
    // The index of the concept stem with the sense letter sense ("A" the
    // first) in the category's (1-8) concept arrays; -1 when there is none,
    // after a message naming the stem (none for another category). Works on
    // a plain object with only Doc set.
    int FindConceptIndex(int category, const CString& stem, const CString& sense);

    // Walks over the verse loaded last (the document's working arrays);
    // positions past its tokens read nothing. The clause walks say when
    // they find no bracket; the phrase walks answer -1 silently.
    int FindClauseStart(int position);
    int FindClauseEnd(int position, int limit);
    int FindPhraseStart(int position);
    int FindPhraseEnd(int phraseStart, int limit);
    // 1 when from .. to - 1 hold at their first level the argument of role
    // code 1-9 (Agent .. Beneficiary noun phrases, Patient and Participant
    // propositions).
    int ClauseHasArgument(int roleCode, int from, int to);
    // The participant label of the noun of the clause's Agent noun phrase;
    // "0" after a message when there is none.
    CString GetClauseAgentLabel(int position, int limit);
    // The category code of a label's prefix, read through the project's
    // abbreviations: 1-8, 100, 101-105, 110, 120; 0 for any other.
    int GetLabelCategory(const CString& label) const;
    // The word and sense letter filling role 0-10 (0 any noun phrase, 1-9 as
    // above, 10 "p" proposition) at the first level of from .. to - 1.
    CString GetRoleFiller(int role, int from, int to);
    CString GetClauseVerb(int clauseStart, int clauseEnd);
    // kind 1 the head noun, 2 the head adjective of the phrase.
    CString GetPhraseHead(int kind, int phraseStart, int phraseEnd);

    // Runs rangeWalker over the range, or with Multiple Texts over each
    // selected search passage in turn; 0 when a walker returned 0. With
    // `showRanges` FALSE the range edit keeps its text.
    int WalkSelectedTexts(const std::function<int()>& rangeWalker, BOOL showRanges = TRUE);
    // Shows each verse of the range (its analysis, or with `showPristine`
    // its plain text) and runs `perVerse` on it; ends on the range's end verse.
    void WalkRange(const std::function<void()>& perVerse, BOOL showPristine = FALSE);
    void CountOccurrencesInRange();
    // Shows and scans each verse of the range for the concepts of a
    // category 2-6.
    void GenerateThetaGridsForRange(int category, BOOL updateExamples);
    void ScanVerbCaseFrames(BOOL updateExamples);
    void ScanAdjectiveDistribution(BOOL updateExamples);
    void ScanAdverbDistribution();
    void ScanAdpositionDistribution();
    void ScanConjunctionDistribution();
    void CollectGenitivesInRange();
    // Analyze Verses: the rule tried at every word of each verse of the
    // range; a verse it changed is stored and counted.
    void ApplyRuleToRange(int category, const CString& rule);
    void ApplyRuleToVerse(int category, const CString& rule);
    // The tag prefix of a label category ("A-" for 3, "n-" for 101, ...).
    static CString GetTagPrefix(int category);
    BOOL VerseHasMatchingConstituent(int category, const CString& specification);
    int AffectedVerseCount = 0;
    // Adds to the head noun's entry of NounExamples the modified noun of
    // each generic genitive of the current verse.
    void CollectVerseGenitives();
    // A collected list ("Bhouse|Aking|") sorted as stored ("Aking^|Bhouse^|"),
    // or unchanged when the current text's lists cannot be sorted.
    CString FormatThingThingList(const CString& list);
    void CollectExamplesInRange();
    // Appends the lines of the current verse to the example lists of the
    // concepts it holds.
    void CollectVerseExamples();
    // The Word List's Update Occurrences, on a plain object with only Doc
    // set: merges the verse's lines of one concept into its stored list; 1
    // when a line was added and stored.
    int CollectConceptOccurrences(int book, int chapter, int verse, int sourceTextType, int category,
        int conceptIndex);
    void CountVerseOccurrences();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelectTextToEdit();
    afx_msg void OnCurrentVerse();
    afx_msg void OnNextVerse();
    afx_msg void OnPreviousVerse();
    afx_msg void OnSaveVerse();
    afx_msg void OnPristine();
    afx_msg void OnMultipleTexts();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnFind();
    afx_msg void OnReplaceAll();
    afx_msg void OnGenerateOccurrences();
    afx_msg void OnClearOccurrences();
    afx_msg void OnExhaustiveLists();
    afx_msg void OnGenerateThetaGrids();
    afx_msg void OnAnalyzeVerses();
    afx_msg void OnSearchForConstituents();
    afx_msg void OnBuildThingThingRelationshipLists();
    afx_msg void OnClearThetaGrids();
    afx_msg void OnClearExhaustiveLists();
    afx_msg void OnExportOntologyToTextFile();
    afx_msg void OnImportFromQuorlsAnalyzer();
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CVerseBrackets Brackets() const;
    // The analysis text of the first count tokens of the working arrays,
    // each in its own record of records (the verse as loaded) when it has
    // one.
    CString RebuildAnalysis(int count, const std::vector<CString>& records);
    // Empties the eight example lists and sizes each to its category's
    // concepts; FALSE after the message when memory ran out.
    BOOL SizeExampleLists();
    // Empties a list and sizes it; FALSE after the failure message when
    // memory ran out.
    static BOOL SizeEmptyList(CStringArray& list, int size, const CString& failure);
    void AppendExample(int category, int index, const CString& line);
    // "type|book|chapter|verse|" of the current verse.
    CString CurrentVerseKey() const;
    // The category 2-6 chosen in the word-category picker; 0 when it was
    // cancelled or another category was refused with the message.
    int PickThetaGridCategory(const CString& refusal);
    // The category picker's choice in a mode; 0 when it was cancelled.
    int PickCategory(int mode, BOOL fixedNames);
    // Loads the current verse and adds to CaseFrames each occurrence of
    // the category's concepts, the usages of one from usagesAt (which also
    // gives the Argument Structure dialog its first and end tokens).
    void ScanDistribution(int category, BOOL updateExamples,
        const std::function<std::vector<bool>(const CVerseBrackets& verse, int token, int& first, int& end)>&
            usagesAt);
    // Writes the cells (category, index, field, value) and then the codes
    // (index, code) into the category's features entries.
    // FALSE when the concept table refused them (it has said why).
    BOOL StoreThetaGridCodes(int category, const std::vector<std::tuple<int, int, int, CString>>& cells,
        const std::vector<std::pair<int, CString>>& codes);
    // Runs the selected-text walk with the messages of its verses collected:
    // each different text once, for ShowCollectedMessages after the store.
    std::vector<CString> WalkCollectingMessages(const std::function<void()>& rangeWalker, BOOL showRanges = TRUE);
    static std::vector<CString> CollectMessages(const std::function<void()>& work);
    // TRUE, after saying so, when the last walk read no verse.
    BOOL SayNothingScanned(
        const CString& message = u"No verse was scanned, so nothing was changed.  Please select at least one text.");
    static void ShowCollectedMessages(const std::vector<CString>& texts);
    // Empties one column of every concept of categories 1-8, in one change.
    void ClearConceptColumn(int field);
    // The verses the last walk of a concept tool read, by key.
    std::set<CString> ScannedVerseKeys;
    // The concepts the last Generate Theta Grids met, by index, and those of
    // them whose stored code it could not read.
    std::set<int> ThetaGridConceptsMet;
    std::set<int> ThetaGridCodesKept;
    // What the last Generate Theta Grids did, said when it ends.
    void SayWhyNoThetaGridsMade(int category, const std::vector<std::pair<int, CString>>& codes);
    void ShowVerseText();
    void LoadCurrentVerse();
    void ShowCurrentVerse();
    void ShowCurrentReference();
    // Stores the control's text for the current verse; FALSE when it failed.
    BOOL StoreVerse();
};

void RegisterSourceTextResources();
