#pragma once
// CUtilitiesView: the Proposition Analysis view (view 13, form 108). It shows
// one verse's semantic analysis, held in the document's verse working arrays,
// as tokens: words with their tags and brackets for clauses ("{" "}"),
// embedded clauses ("[" "]") and phrases ("(" ")").
//
// One class, its members defined by role:
//   UtilitiesView.cpp                    construction and the small services
//   UtilitiesView_StructureQueries.cpp   brackets, arguments, senses, categories, boundary tokens
//   UtilitiesView_AnalysisText.cpp       analysis text, pristine analysis, thing list
//   UtilitiesView_Checks.cpp             bracket nesting and vocabulary-alternate checks
//   UtilitiesView_CaseFrames.cpp         the verbs' case frames against their clauses
//   UtilitiesView_Saving.cpp             the verse's save, the Stage-1 save, leaving the view
//   UtilitiesView_Layout.cpp             grid rows of the tokens, hit test, scrolling, boundary colours
//   UtilitiesView_Setup.cpp              the form: controls, fonts, arrangement, loading the verse
//   UtilitiesView_Drawing.cpp            measuring and drawing the tokens, pointing, the spins
//   UtilitiesView_Navigation.cpp         saving and moving between verses, Cancel, the generator's calls
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "generator/GeneratorCallbacks.h"
#include "openers/SearchHitOwner.h"
#include "openers/WindowOpeners.h"
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"
#include "document/PropositionAnalysisLeaving.h"

class CQM1Doc;
class COpenedWindow;
enum class OpenerWindow;

class CUtilitiesView : public CFormView, public CPropositionAnalysisLeaving, public CModelessWindowsOwner,
                      public GeneratorCallbacks, public CSearchHitOwner {
    DECLARE_DYNCREATE(CUtilitiesView)
public:
    CUtilitiesView();
    ~CUtilitiesView() override;

    // ---- Controls bound to the form --------------------------------------
    CTreeCtrl RuleTree;             // 1128
    CRichEdit3Ctrl VerseTextEdit;   // 1908
    CRichEdit3Ctrl InfoLineEdit;    // 1646
    CButton TransferRulesButton;    // 1348
    CButton ToggleExplicitButton;   // 1230
    CButton EpisodeButton;          // 1350
    CButton ParagraphButton;        // 1349
    CBitmapButton PasteButton;      // 1256
    CBitmapButton CopyButton;       // 1255
    CButton ReplaceWordButton;      // 1249
    CButton SensesButton;           // 1027
    CButton VPButton;               // 1225
    CButton SubordinatePropButton;  // 1224
    CButton NPButton;               // 1140
    CButton InsertWordButton;       // 1025
    CButton MoveWordsButton;        // 1222
    CButton FeaturesButton;         // 1023
    CButton DeleteWordsButton;      // 1026
    CButton PropositionButton;      // 1141
    CButton ComplexPairingsButton;  // 1223
    CButton AdvPButton;             // 1227
    CButton AdjPButton;             // 1226
    CButton InsertAStructureButton; // 1272
    CDatatbl UpperGrid;             // 1205
    CDatatbl ThingListGrid;         // 1234
    CDatatbl LowerGrid;             // 1206
    CComboBox CompareCombo;         // 1290
    int CompareComboIndex = -1;
    int CompareChecked = 0;
    int RecordReferencesInRules = 0;
    int GeneratorAnalyzerChoice = -1;  // 0 Generator, 1 Analyzer

    // ---- Fonts and the heights of a token's three lines -------------------
    CFont SourceFont, TagFont, TargetFont;
    int SourceLineHeight = 0, TagLineHeight = 0, TargetLineHeight = 0;
    // The information panes over the upper and the lower grid.
    CRichEdit3Ctrl UpperInfoPopup, LowerInfoPopup;
    BOOL UpperInfoPopupShown = FALSE, LowerInfoPopupShown = FALSE;
    // The token under the mouse in each grid, -1 none.
    int UpperHoverWord = -1, LowerHoverWord = -1;
    int LastClickedWord = -1;
    int GridScrollPosition = 0;
    // The owned rule editor to get the focus when the view is activated
    // (2 source analysis, 3 find/replace, 4 feature setting, 5 part of
    // speech, 6 phrase structure; 0 none).
    int EditorToReopen = 0;
    CToolTipCtrl ToolTips;
    CImageList RuleTreeImages;
    POINT LastClickPoint{0, 0};

    static constexpr int kTemplateId = 108;
    static constexpr int kMaxTokens = 500;
    static constexpr int kLineSlots = 100;
    static constexpr int kThingSlots = 35;
    // The person's own examples: verse text 6 (the grammar introduction), book 11.
    static constexpr int kMyExamplesType = 6;
    static constexpr int kMyExamplesBook = 11;

    CQM1Doc* Document = nullptr;

    // ---- The verse shown and its editing state --------------------------
    BOOL VerseEdited = FALSE;
    // VerseEdited as it was before Move Words took tokens out, for when
    // they are put back where they were.
    BOOL EditedBeforeTake = FALSE;
    int CurrentBook = 0;
    int CurrentChapter = 0;
    int CurrentVerse = 0;
    int SourceTextType = 0;
    // Tokens of the shown verse (the layout sets it) and of the lower verse.
    int WordCount = 0;
    int LowerWordCount = 0;
    int ThingListRow = 0;
    int SelectionStart = -1;
    int SelectionEnd = -1;
    // The structure-editing mode of the editing buttons; -1 none.
    int EditMode = -1;
    int CurrentPart = 0;
    int UnrecognizedWordPosition = -1;

    // ---- Texts bound to the form ---------------------------------------
    CString ReferenceText;
    CString PassageText;
    CString VerseText;  // the verse's English text (at most 2000 characters)
    CString InfoLineText;

    // ---- Strings of single commands -------------------------------------
    CString DeletedWordPositions;
    CString ConceptForRuleInput;
    CString VerseListToAnalyze;
    CString SpeechValues;  // values chosen with Direct Speech, "0,0,N,N,N," when empty
    CString EnteredAccessCode;
    CString UnrecognizedWord;

    // ---- Lower grid -----------------------------------------------------
    CStringArray LowerSourceWords;
    CStringArray LowerFeatures;
    CStringArray LowerTargetWords;
    CStringArray SavedSurfaceForms;
    CStringArray SavedBriefGlosses;

    // ---- Layout tables (per grid line the first token, -1 past the end;
    // per token its rectangle left, top, right, bottom) -------------------
    std::array<int, kLineSlots> LineStarts{};
    std::array<std::array<int, 4>, kMaxTokens> WordRects{};
    std::array<int, kLineSlots> LowerLineStarts{};
    std::array<std::array<int, 4>, kMaxTokens> LowerWordRects{};
    std::array<int, kMaxTokens> LowerWordColors{};
    std::array<int, kMaxTokens> LowerEntryIndexes{};

    // ---- Flags and modes ------------------------------------------------
    BOOL TransferRulesMode = FALSE;
    BOOL FillingRuleTree = FALSE;
    BOOL CancelRequested = FALSE;
    BOOL TerminateRun = FALSE;
    BOOL QuietRuleRun = FALSE;
    BOOL StepMode = FALSE;
    BOOL AppendTextMode = FALSE;
    BOOL StageRunning = FALSE;
    BOOL CaseFrameStopRequested = FALSE;
    int TokenCountBeforeAppend = 0;
    CString TextBeforeAppend;  // VerseText while Append Text analyses the added text

    // ---- Small services -------------------------------------------------
    // TRUE when the text read as a decimal integer (leading blanks and a sign
    // allowed, reading stops at the first other character) is above 0.
    static BOOL IsPositiveNumber(const CString& text);
    // Removes token index of a verse of count tokens: every per-token array
    // of the verse moves one place down from there, so that the token's
    // target word, gloss, entry index and colour go with it, and the freed
    // last place is emptied. The caller lowers WordCount.
    void RemoveWordAt(int index, int count);
    // The CR LF pairs of text that begin before position limit.
    static int CountMatches(const CString& text, int limit);
    // "1"-"9" for slots 1-9, "A"-"Z" for slots 10-35, "" otherwise; and back
    // (-1 for any other text).
    static CString ThingSlotLabel(int slot);
    static int ThingSlotIndex(const CString& label);

    // ---- Analysed-verse structure queries -------------------------------
    // The "{" or "[" that opens the clause holding index, or -1 (said).
    int FindClauseStart(int index);
    // The "}" or "]" closing the clause opened at or holding index, searched
    // below limit; -1 when none, said unless a bracket edit is in progress.
    int FindClauseEnd(int index, int limit);
    // 1 when tokens from .. to - 1 hold the argument of role 1-9 at their own
    // level (roles 1-7 a noun phrase, 8 and 9 an embedded clause).
    int ClauseHasArgument(int role, int from, int to);
    // The sense number (0 for "A") of a token of the upper or lower verse.
    int GetTokenSense(int index, BOOL lower);
    // Category codes of a stored record's tag and of a feature label.
    static int GetTagCategory(const CString& record);
    // A label's category is read through the project's abbreviations.
    int GetLabelCategory(const CString& label) const;
    static CString CutLexicalUnitsAtSlash(const CString& analysedVerse);
    void StripUnderscoreMarkers();
    void ApplyDirectSpeechFeatures(int index);
    // Inserts one boundary token of a kind (0 clause, 1 NP, 2 VP, 3 AdjP,
    // 4 AdvP, 5 embedded clause) at position. FALSE, with a message and
    // nothing changed, when the verse already holds kMaxTokens tokens or the
    // position lies outside it.
    BOOL MakeStructureRecords(int position, unsigned kind, BOOL opening);

    // ---- Structure edits of the upper grid (UtilitiesView_StructureEdits.cpp)
    // A token's six edited entries, in the order source word, label,
    // target-word line, record, surface form, brief gloss.
    using TokenEntries = std::array<CString, 6>;
    // Tokens taken by Move Words or Copy: one string per edited entry; a
    // range holds each token's entry followed by "***".
    TokenEntries WordClipboard;
    TokenEntries TokenEntriesAt(int position) const;
    // Opens a slot at position (0 .. WordCount) and writes the token there:
    // every per-token array moves up one place, the token's other entries
    // (history, target gloss, entry index, colour) start empty. FALSE, with
    // "refusal" said and nothing changed, when the verse already holds
    // kMaxTokens tokens or the position lies outside it.
    BOOL InsertTokenAt(int position, const TokenEntries& token, const CString& refusal);
    // Removes count tokens at position (clipped to the verse).
    void RemoveWords(int position, int count);
    // The clipboard filled from tokens start .. end: one token as its entries
    // are, a range with "***" after every entry.
    void CopyWordsToClipboard(int start, int end);
    // Move Words' first step: the tokens go to the clipboard and out of the
    // verse; the range stays in SelectionStart/SelectionEnd until put back.
    void TakeWords(int start, int end);
    // Puts the clipboard's tokens, in their order, in front of position and
    // empties it; the number put in. Stops, with a message, at a full verse.
    int InsertClipboardAt(int position);
    // Paste: as InsertClipboardAt, the clipboard kept for further pastes.
    int PasteClipboardAt(int position);
    // A bracket-editing click (modes 4-15) on the token at position: the
    // opening token in front of it or the closing token(s) after it; returns
    // the next mode, or the same mode when the verse was full.
    int BracketWords(int mode, int position);
    // Move Words left between its two steps: the taken tokens go back where
    // they were taken from, so that none is lost outside the verse, and the
    // verse counts as edited only if it was before.
    void PutBackTakenWords();
    // Before the verse is saved or left: tokens taken by Move Words go back
    // and the verse is laid out again.
    void RestoreTakenWords();

    // ---- Clicks on the upper grid's tokens (UtilitiesView_EditClicks.cpp) --
    // Trace colours cleared, the verse laid out anew and redrawn.
    void RefreshEditedVerse();
    // A Proposition click outside every token: the verse becomes "{" "." "}".
    void StartAnalysisInEmptyVerse();
    // A Ctrl+click of modes 1, 2 and 22: the first marks the range start and
    // gives FALSE; the second completes SelectionStart .. SelectionEnd.
    BOOL MarkRangeWithControl(int clicked);
    // What every structure-editing button does: its mode, its button held
    // down, the trace colours cleared; forgetRange drops a half-marked range.
    void SelectEditMode(CButton& button, int mode, BOOL forgetRange);
    // "This verse cannot hold another word: ..." said by a refused insertion.
    static CString FullVerseRefusal();
    // Writes the six edited entries of a token at position.
    void SetTokenEntries(int position, const TokenEntries& token);
    // A word the editor put at `position` labelled and glossed as loading
    // the verse gives it: the project's category abbreviation before the
    // label's letters, the target-word line and the brief gloss of its
    // concept, so that it is drawn at once as after a reload.
    void ShowWordAsLoaded(int position);

    // ---- Word edits (UtilitiesView_WordEdits.cpp) --------------------------
    // The edit of modes 16-29 at the clicked token.
    void EditWordAt(int clicked);
    // A new word of category 1-8 with its default label and tag; a noun
    // carries thingLabel. Insert a Structure's phrasal forms are shorter.
    static TokenEntries NewWordToken(int category, const CString& sense, const CString& stem,
                                     const CString& thingLabel, BOOL forStructure);
    // The thing-list label of key (sense letter and stem): its slot, or the
    // first free slot taken for it; "" when all 35 hold other things.
    CString TakeThingSlot(const CString& key);
    // The senses of stem in the category's source concepts: their number,
    // the first and the one after the last; a message when it is missing.
    int LookUpGreekWord(int category, const CString& stem, int& first, int& end);
    void RelayOutVerse();
    void InsertWordAt(int position);
    void InsertEpisodeAt(int position);
    void InsertStructureAt(int position);
    void ChangeSenseAt(int position);
    void EditFeaturesAt(int position);
    void ToggleExplicitAt(int position);
    void PutNounInThingSlot(int position);
    void ToggleComplexPairingAt(int position);
    void ReplaceWordAt(int position);

    // ---- Information panels (UtilitiesView_Panels.cpp) --------------------
    // The token box and band (1 word, 2 label, 3 target word) whose panel
    // was opened last over each grid.
    struct LastPanelBox {
        std::array<int, 4> box{};
        int band = 0;
    };
    LastPanelBox UpperLastPanel, LowerLastPanel;
    int lastHistoryToken = 0, lastHistoryCategory = 0;
    // A panel's left edge: inside the monitor by 20 pixels, never left of 10.
    int PanelLeft(int x, int width);
    int GridTopInView(BOOL lower);
    // Sizes, places and fills a panel (kind 1 source word, 2 features, 3 word
    // history) and turns its markup into fonts.
    void ShowPanel(BOOL lower, const CString& text, int kind, int x, int y);
    void DrawSourceWordPanel(int token, int category, float x, float y, BOOL lower);
    void DrawFeaturesPanel(int token, int category, int x, int y, BOOL lower);
    void DrawWordHistoryPanel(int token, int category, float x, float y);

    // ---- Pristine (UtilitiesView_Pristine.cpp) ------------------------------
    // The verse becomes the blank-separated words, each chosen in the
    // category picker with its default label and tag; Cancel drops a word.
    void RebuildPristineAnalysis(CString words);
    // The verse's plain text (field "Verse") stored, in the person's own
    // examples' project for one of them.
    BOOL StoreVersePlainText(int book, int chapter, int verse, const CString& text);

    // ---- Direct speech (UtilitiesView_DirectSpeech.cpp) --------------------
    // Every clause token from .. before-1 gets the speech values; how many.
    int SetSpeechValuesOfClauses(int from, int before);
    // The first closing quotation mark from position from, -1 none.
    int FindQuoteEnd(int from) const;
    // "Do you want to search for the beginning of the next quotation?"
    void OfferNextQuotation(int from, BOOL saveFirst);
    // Mode 28's click on an opening quotation mark.
    void ApplySpeechValuesFrom(int clicked);

    // ---- The token panels' texts (UtilitiesView_InfoText.cpp) --------------
    // Kind 2: the features of token index of the upper grid (the lower grid's
    // when lower) read from its tag of the category; kind 4: the token's
    // history without its last CR LF. Any other kind or index gives "".
    CString BuildConceptInfoText(int kind, int category, int index, BOOL lower);
    // A thing-list slot (sense letter and noun) as the noun with its target
    // entry and that entry's feature codes.
    CString FormatReferentialNoun(const CString& entry);
    // Kind 1: what the ontology says about concept index of a category,
    // then all its senses.
    CString BuildConceptSummary(int category, int index);
    // A stored argument-structure line (reference numbers, "|"-separated
    // constituents, "~" example) made readable.
    CString FormatArgumentStructureLine(const CString& line);

    // ---- The word-history panel's text (UtilitiesView_HistoryText.cpp) ----
    // The text with every "<GKO>", "<GKB>" and "<>" removed.
    static CString StripPanelMarkup(const CString& text);
    // A rule reference of a history entry ("-", "*", or type@category@
    // group@rule[@structure]) described: kind, category, group, the rule's
    // name with its target-language parts, the structure on a line of its own.
    CString DescribeHistoryRule(const CString& ruleReference);
    // A token's history (entries ending in CR LF) as the panel's lines, each
    // ending in CR LF; measured gets each line's text as it is measured.
    CString DescribeWordHistory(const CString& history, int category, std::vector<CString>* measured);
    // "features changed from <name> = <old> to <new>, ... by" for the letters
    // that differ between two tags of a category.
    CString DescribeFeatureChange(int category, const CString& oldTag, const CString& newTag);
    // The feature a tag letter at position p (0 the first feature letter)
    // stands for: a source, a target or a copied feature.
    struct FeatureAtPosition {
        int Category = 0;
        BOOL Target = FALSE;
        BOOL Copied = FALSE;
        CString Name;
    };
    FeatureAtPosition FindTagFeature(int category, int p);

    // ---- Analysis text and thing list -----------------------------------
    // The verse as one stored analysis text ("" for a verse without tokens).
    CString BuildAnalyzedVerseText();
    // Refills the noun buffer's slots 1-35 from the verse's noun labels.
    void RebuildThingList();
    // Shows the 35 slots in the thing-list grid: heading " n.", the sense
    // letter in column 1 and the rest in column 0.
    void FillThingListGrid();
    // The brief gloss of every word token (categories 1-8) from the source
    // lexicon; other tokens get none.
    void FillTokenBriefGlosses();
    // Paints a control anew at once (invalidate, erase, update now).
    void RepaintNow(CWnd& control);

    // ---- Checks before a save -------------------------------------------
    // 1 when the brackets of the verse nest and it begins with a main clause;
    // otherwise the faulty token is coloured red, the fault said, and 0.
    int CheckVerseStructure();
    // 1 when the vocabulary-alternate codes of the sentences agree with the
    // complexity levels of their words (or the person lets an unusual case
    // stand); 0 when the person is to correct the verse.
    int CheckAnalysisIntegrity();
    // The sentence code of a clause token (character 16 after its label's
    // "-"); 0 for none, and for any position outside the verse.
    TCHAR GetSentenceCode(int index) const;
    // The "Level" of the concept of a word token; empty for other tokens,
    // user concepts and concepts not found (said once). Read once per token
    // during a check: the integrity check starts with fresh readings.
    CString GetConceptLevel(int index);

    // The source concept of a category by stem and sense (0 for "A"): its
    // entry index, or -1 after "Couldn't find %s in the source arrays.".
    int LookUpSourceWord(int category, const CString& stem, int sense);

    // ---- Case frames ------------------------------------------------------
    // Compares each verb of the verse with the case frame of its concept and,
    // where the clause changes it and the person agrees, stores the new frame
    // and the verse as an example. 1 when the save may go on, 0 when it stops.
    int UpdateVerbCaseFrames();
    // The working form of a stored frame (nine letters, nine "0"/"1" digits)
    // and back.
    static CString CaseFrameWorkingForm(const CString& stored);
    static CString CaseFrameStoredForm(const CString& working);

    // ---- Saving -----------------------------------------------------------
    // Checks the verse and stores its analysis; 1 only once it is stored
    // (VerseEdited is then cleared), 0 after a reported problem.
    int ValidateAndSaveVerse();
    // The analysis with every word, phrase and clause tag renewed from its
    // label (FALSE, with the token red and said, when a label misses
    // features and the check applies).
    BOOL BuildStoredAnalysis(CString& text, BOOL checkFeatures);
    // The token-list form, stored at the passage's current verse.
    void SaveStage1Analysis();
    // The passage walk's current verse made the view's, recorded and shown
    // from its top.
    void GoToCurrentReference();
    // The first "-QuoteBegin" token from the position on, looking through
    // the following verses of the book (each shown in turn) when the verse
    // has none; -1 when the book ends first.
    int FindQuoteBegin(int from);
    // The end of Append Text: the tokens kept in the save area (the lower
    // grid's word, feature and target arrays and SavedBriefGlosses) go in
    // front of the newly analysed ones, and the joined English text is
    // stored as the verse's text. A join past 500 tokens is refused and
    // leaves the verse as it was.
    void CompleteAppendText();
    // The verse's own tokens and text put back from the save area, as they
    // were before Append Text analysed the added text.
    void RestoreVerseBeforeAppend();
    // The verse's four token arrays and, in the same order, the arrays that
    // keep them while Append Text runs.
    std::pair<std::array<CStringArray*, 4>, std::array<const CStringArray*, 4>> AppendTextArrays();
    static CString BuildStage1Text(const CQM1Doc& doc, int wordCount);
    // Records each generic genitive's noun pair in the head noun's
    // thing-thing relationships.
    void CheckGenericGenitives();
    // The frame leaving the view: the save (FALSE when it did not store the
    // verse) and the return to the person's own project after My Examples.
    BOOL HasUnsavedEdits() override
    {
        RestoreTakenWords();
        return VerseEdited;
    }
    BOOL SaveOnLeave() override { return ValidateAndSaveVerse(); }
    void ReloadProject() override;
    // Its open rule editors, asked before the view goes.
    BOOL ConfirmLeaving() override;

    // The passage (book, chapter, verse); -1 start book for none chosen.
    int PassageStartBook = -1, PassageStartChapter = 0, PassageStartVerse = 0;
    int PassageEndBook = 0, PassageEndChapter = 0, PassageEndVerse = 0;
    int PassageCurrentBook = 0, PassageCurrentChapter = 0, PassageCurrentVerse = 0;

    // ---- Layout ----------------------------------------------------------
    // The grid rows of tokens of these widths within a line limit: slot 0
    // holds 0, slot n the first token of row n, the slot after the last row
    // the count, the rest -1. A verse needing more rows than the table holds
    // keeps its last tokens on the last row.
    static void BreakLines(const std::vector<int>& widths, int limit, std::array<int, kLineSlots>& lineStarts);
    // The grid row holding a token (0 for a token on no row); any row of the
    // table, never -1.
    static int GridRowOfToken(const std::array<int, kLineSlots>& lineStarts, int token);
    // The first visible row after scrolling a row into view from firstVisible
    // (three rows count as visible).
    static int ScrolledFirstRow(int row, int firstVisible);
    // The first token whose rectangle holds the point (grid coordinates), -1
    // for none.
    int HitTestWord(BOOL upper, POINT point) const;
    // Every clause opening and its end in one colour, cycling red, blue,
    // violet, green; nothing in Single Sentence mode.
    void ColorMatchingBoundaries();
    // Single Sentence mode: the current proposition in red, the rest black.
    void FindCurrentProposition();
    BOOL SingleSentenceMode = FALSE;
    int PropositionCount = 0;

    // ---- Verse lists ------------------------------------------------------
    // Takes the next selected entry ("type^book^chapter^verse^book^chapter^
    // verse^...1", entries joined by "|") off VerseListToAnalyze and makes it
    // the passage; FALSE when none remains.
    BOOL TakeNextListedPassage();
    // The first selected entry of a list as "Ruth 1:1 - Ruth 1:5" ("" for
    // none); SourceTextType becomes its type.
    CString FormatVerseList(const CString& list);

    // ---- Comparing new and saved analyses (UtilitiesView_Compare.cpp) -----
    // Differences recorded by the run now going (rows of the list written).
    int DifferenceCount = 0;
    // The grids in the two-grid places: the saved analysis on top (the
    // upper grid when savedOnTop, else the lower one holding it).
    void PlaceCompareGrids(BOOL savedOnTop);
    // The upper grid alone in its place under the verse's text.
    void PlaceSingleGrid();
    // Compare mode's list, spin, Analyze, labels and references controls
    // placed side by side.
    void PlaceCompareControls();
    struct CompareGridPlaces {
        int left = 0, width = 0, top = 0, height = 0, labelTop = 0, bottomTop = 0;
    };
    CompareGridPlaces ComparePlaces() const;
    // Combo 1290 refilled from the differences list: "Ruth 1:3" per row.
    void FillCompareVersesCombo();
    // A stored analysis read into the lower grid's arrays; its token count.
    int LoadLowerVerse(const CString& analysedVerse);
    // Every position where the lower verse's word or label differs from the
    // upper one's red in both grids; the first such position, -1 none.
    int MarkAnalysisDifferences();
    // Whether the word or label at a position differs between the two
    // verses (a position past one verse's end compares with "").
    BOOL AnalysisDiffersAt(int position) const;
    // The first difference from position `from` on, -1 none. Past the end
    // of the shorter verse the rest of the verse is one difference: a token
    // there can be taken over or dropped only with those after it.
    int NextAnalysisDifference(int from) const;
    // "Comparison Details" on the differences of the pair shown, one by one
    // (the window comes and goes; WM_USER+17 brings the answer).
    std::unique_ptr<COpenedWindow> CompareDlg;
    // The position asked about in it; -1 while nothing is asked.
    int CurrentDifference = -1;
    // The difference at position marked and asked about; -1 ends the asking
    // and closes the window.
    void AskAboutDifference(int position);
    // The saved analysis takes the new one's token at position (past the
    // shorter verse's end, the new one's rest of the verse) and is stored;
    // the pair is shown again from what was stored. FALSE when the store
    // failed (said) or a full verse refused a token.
    BOOL ReconcileDifference(int position);
    // The lower token at position as the saved analysis holds it: label
    // (cut as a single-word save keeps it, or whole), record and word.
    TokenEntries LowerTokenEntries(int position, BOOL cut);
    afx_msg LRESULT OnCompareDlgClosed(WPARAM wParam, LPARAM);
    // "type:book:chapter:verse" of the shown verse.
    CString DifferenceKey() const;
    // The new analysis in the working arrays recorded when it differs from
    // both the saved and the analyzer's best analysis; FALSE once the list
    // is full (said), when the walk has to stop.
    BOOL RecordAnalysisDifference();
    // Makes the new analysis of the shown verse in the working arrays; FALSE
    // when none was made (the verse is then not compared).
    using VerseAnalyser = std::function<BOOL()>;
    // What a comparing run sets before its first analysis.
    void StartQuietAnalysis();
    // The passage's verses analysed one by one and each difference recorded;
    // FALSE when the walk has to end (Cancel, or the list is full).
    BOOL CompareVerseRange(const VerseAnalyser& analyse);
    // The Analyze run over the stored verse list: the differences list made
    // anew from each chosen passage's verses.
    void CompareListedVerses(const VerseAnalyser& analyse);
    // "Analyze and Compare this Verse again": the chosen row's verse
    // analysed anew, its row rewritten and the pair shown.
    void CompareVerseAgain(const VerseAnalyser& analyse);
    // The stored analysis of the shown verse loaded and shown in the lower
    // grid, the working arrays holding it too.
    void ShowSavedAnalysisBelow();
    // The analyzer's run on VerseText, quietly; FALSE when it made no
    // complete analysis (failed, cancelled or terminated).
    BOOL AnalyseShownVerseAnew();
    // One verse of a comparing walk: its stored text analysed anew, its
    // saved analysis shown below.
    BOOL AnalyseVerseOfRange();
    // The verses from the passage start to its end analysed and each
    // difference recorded.
    void AnalyzeVerseRange();
    afx_msg void OnAnalyzeVerseList();
    afx_msg void OnAnalyzeAndCompareVerseAgain();
    // The pair of row CompareComboIndex shown: saved above, new below; the
    // first differing position, -1 none.
    int ShowComparedPair();
    // The new analysis of the chosen row; FALSE when no row is chosen.
    BOOL SelectedDifference(CString& verse);
    afx_msg void OnCompare();
    afx_msg void OnSelchangeCompareCombo();
    afx_msg void OnReplaceSavedAnalysisWithNew();
    afx_msg void OnRemoveVerseFromDifferencesList();
    afx_msg void OnShowVerseInPropositionAnalysis();
    afx_msg void OnSaveAsAnalyzersBestAnalysis();
    // Menu 319 of the lower grid while comparing, at a screen point; the
    // view's context-menu handler opens it for a right click on that grid.
    void ShowCompareMenu(CPoint point);
    // The lower token at LastClickPoint replaces the saved one at its place.
    afx_msg void OnSaveOnlyThisWord();
    // The record tag of a feature label (a label of no known category is
    // taken as its tag, so a bracket's empty label gives "");
    // with cut the label, and the tag with it, keeps only the features a
    // single-word save keeps, the rest empty.
    CString LabelRecordTag(CString& label, BOOL cut);

    // ---- XML analysis import (UtilitiesView_XmlImport.cpp) -----------------
    // The label with one named feature set to the named value; "" after a
    // message saying why it could not be set.
    CString ImportXmlFeatures(int category, CString label, CString featureName, CString valueName);
    afx_msg void OnImportXML();

    // ---- Printing the analyses of a passage (UtilitiesView_Print.cpp) -------
    // TRUE when the reference is one of the shown text's verses.
    BOOL IsVerseOfText(int book, int chapter, int verse) const;
    // The range chosen in the print dialog printed; the pages of the last print.
    void PrintAnalyses();
    int LastPrintPages = 0;
    afx_msg void OnPrint();
    // ---- Source analysis (UtilitiesView_Analyze*.cpp) ----------------------
    // Analyze (1746) and Reanalyze (1749); both refuse unless the target
    // language is "Analyzer".
    afx_msg void OnAnalyze();
    afx_msg void OnReanalyze();
    // Generate (1747): the analysis checked and stored, target text
    // generated from it and stored (Save, 1847), the analysis shown again.
    afx_msg void OnGenerate();
    afx_msg void OnSave();
    // The verse loaded and drawn from its database, shown from its first
    // row (with the lower grid in Transfer Rules mode); no word clicked.
    void RedrawVerseFromTop();
    // Passage (1848), Stage 2 (1850) and Stage 3 (1851).
    afx_msg void OnPassage();
    afx_msg void OnStage1();
    afx_msg void OnStage2();
    afx_msg void OnStage3();
    // The analyzer check and a chosen passage; the walk at its start.
    BOOL StartStageWalk();
    void EndStageWalk();
    // The walk one verse on; FALSE at the passage end, and (said) when the
    // end is not in the text.
    BOOL AdvanceWalk();
    CString PassageRangeText();
    void ShowPassageText(const CString& text);
    void ShowWalkReference();
    // The Stage-1 step for the verse at the walk position: its English text
    // analysed, corrected in the input dialog until the rules succeed, and
    // its token list stored. 0 when the person cancelled the correction.
    int RunAnalysisInputText();
    // Stage 1 from the walk position on, until a verse needs the person or
    // the passage ends.
    void ContinueStageOne();
    // The resolved verse stored in the Stage-1 form and Stage 1 continued
    // from the next verse.
    void GoToNextVerse();
    // A Stage-1 token list ("~~" and "word|label" lines) into the verse.
    BOOL LoadStage1Tokens(const CString& stored);
    // The wait cursor for a scope; the arrow comes back on every way out.
    struct AnalysisWaitCursor {
        explicit AnalysisWaitCursor(CQM1Doc& doc);
        ~AnalysisWaitCursor();
        CQM1Doc& Doc;
    };
    // The refusal said (after the pop-ups are hidden) unless the target
    // language is exactly "Analyzer".
    BOOL AnalyzerCheck();
    // Analyses VerseText into the working arrays: find/replace rules, word
    // lookup, clause braces, repeated words, the manual choices. 0 when the
    // run stopped without a result; 1 when it ended (EditMode 26 when a
    // repeated word waits for the person).
    int ExecuteFindReplaceRules();
    // The run itself; ExecuteFindReplaceRules puts the verse back when it
    // stops before its analysis is made.
    int RunFindReplaceRules();
    // Set by the commands that analyse a verse again: the manual choices are
    // replayed rather than asked.
    BOOL Reanalysing = FALSE;
    // A word directly followed by "(alternative)" changes places with it.
    static CString SwapParenthesisedAlternatives(CString text);
    // Every occurrence of item in text replaced by output; step is told of
    // each occurrence before (FALSE) and after (TRUE) its replacement and
    // ends the replacing by returning FALSE.
    static CString ReplaceRuleItem(const CString& text, const CString& item, const CString& output,
                                   const std::function<BOOL(const CString&, BOOL)>& step);
    // The rules of a group of a source-analysis table, in rule order, read
    // in one pass of the group's rows: readRow takes the fields of each row
    // while it is current. A group whose rows cannot be read gives none.
    void ReadRuleGroup(const CString& table, const CString& groupName, const std::function<void()>& readRow);
    // FALSE when the person ended the run at a step prompt.
    BOOL ApplyFindReplaceRules(CString& text);
    // A clause brace before the first token and around every sentence.
    BOOL FrameSentences();
    // The second reading of a pair starting at p (past a form token).
    int SecondOfPair(int p) const;
    BOOL IsRepeatedWordPair(int p) const;
    int FindRepeatedWordPair(int from);
    // The first pair left shown in red and scrolled to; FALSE when none is.
    BOOL ShowNextRepeatedPair();
    // The positions in DeletedWordPositions removed again.
    void ReplayManualAnalysis();
    // A click in mode 26: the clicked reading removed (confirmed) and its
    // position recorded; the next pair shown, or the analysis goes on.
    void RemoveRepeatedWordAt(int clicked);

    // Word lookup. The counters of the capitalised words of one pass.
    std::array<int, 4> CapitalisedWordCounts{};
    // The words offered for addition in this run.
    CStringArray OfferedWords;
    enum class LookupOutcome { Done, Added, Declined, Stopped };
    // Tokens from position 0 for the words of text; tokenCount written.
    LookupOutcome LookUpWords(CString text, int& tokenCount);
    LookupOutcome LookUpWord(CString word, int position, const CString& rest, int& written);
    CString RestoreCapitalisation(const CString& word);
    int FindConceptForTargetEntry(int category, int targetIndex);
    void MakeFormToken(int category, const CString& entryText, const CString& barredWord, int position);
    // FALSE, with a message, at a full verse.
    BOOL WriteLookupToken(int position, const CString& word, const CString& label);
    LookupOutcome AddNumberConcept(const CString& word);
    LookupOutcome OfferNewConcept(CString word, const CString& rest);

    // Part-of-speech disambiguation of the pair starting at firstIndex: 1
    // when a reading was deleted.
    int ExecutePOSDisambiguationRules(int firstIndex);
    BOOL IsFormToken(int index) const;
    // A reading and the form token after it removed.
    void DeleteReading(int index);
    // One environment item on token k: -1 terminated, 0 the rule fails, 1
    // matched, 2 an optional item not met.
    int MatchEnvironmentItem(const CString& item, int k, BOOL& applies);
    // The items from token k on in a direction: -1 terminated, 0 fails, 1 met.
    int MatchEnvironmentSide(const std::vector<CString>& items, int k, int direction);

    // Phrase building: verb, noun, adjective and adverb phrases, relative
    // clauses with a copy of their head noun. FALSE when a full verse
    // refused a bracket (said); the verse then stays as far as it was built.
    BOOL BuildPhrases();
    // Each token whose label is of the category is bracketed alone in a phrase.
    BOOL BracketEachWord(int category, unsigned kind);
    // Whether a label is of the category; whether it is of one that a noun
    // phrase gathers (noun, adposition, adjective, conjunction).
    BOOL IsLabelOf(const CString& label, int category) const;
    BOOL IsNominal(const CString& label) const;
    // The label and word of a token of the verse; "" outside it.
    CString PhraseLabel(int index) const;
    CString PhraseWord(int index) const;
    // The "]" that closes the clause opened at open, or -1.
    int FindClosingOfClause(int open) const;
    // Every label turned into its stored record's tag and its new label.
    void ConvertLabelsToRecords();
    CString ConvertLabel(const CString& label, CString& tag);

    // The end of the analysis: feature-setting rules, phrases, the grammar's
    // source-analysis rules, quotation markers, records; the verse shown.
    void ExecuteFeatureSettingRules();
    // FALSE when the person ended the run (Terminate or Cancel).
    BOOL ApplyFeatureSettingRules();
    // A feature code applied to a token's label, the change in its history.
    void SetTokenFeatures(int tokenIndex, CString featureCode, CString ruleReference);
    // Each "-QuoteBegin" token moved to the start of its clause.
    void MoveQuoteBeginnings();
    // The token position handed to the generator as the breakpoint's.
    int BreakpointPosition = 0;

    // ---- Rule steps -------------------------------------------------------
    // The rule type, group and rule now executed, as the three position
    // fields (1346, 1351, 1352) show them; 0 leaves a number field empty.
    void ShowTraceRulePosition(unsigned ruleType, int group, int rule);
    static CString TraceRuleCaption(unsigned ruleType);
    // The label of the input category of a rule of the group, then ": ",
    // which begins the name offered for a copy of the rule.
    CString GetRuleCategoryLabel(const CString& groupName, int rule, int table, BOOL sourceSide);
    CString RuleTypeFieldText, GroupFieldText, RuleFieldText;
    // Shows a step of a source-analysis run in Grammar Spy and waits; any
    // answer but "Execute Next Step" ends step mode, "Terminate Analysis"
    // ends the run.
    void ShowStepPrompt(const CString& text, BOOL keepGoButtons);
    // The rule chosen in the rule tree as the breakpoint (0 none; group and
    // rule from 1).
    int SelectedRuleType = 0, SelectedRuleCategory = 0, SelectedRuleGroup = 0, SelectedRule = 0;

    // ---- Trace colours (codes 1 red, 2 blue, 3 violet, 4 green) ----------
    static COLORREF TraceColorOfCode(int code);
    void SetTraceWordColor(int tokenIndex, int colorCode, BOOL scroll);
    void ClearTraceWordColors();
    // Repaints the upper grid's rows 0-99 at once; the lower grid's without
    // the repaint.
    void ResetVerseGridRows();
    void ResetLowerGridRows();

    // ---- The form (UtilitiesView_Setup.cpp) -------------------------------
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void CreateFonts();
    void ArrangeControls();
    void ShowAnalysisButtons(BOOL show);
    void ResetButtonStates();
    void HidePopups();
    void ReleaseResources() override;
    // Loads the verse at the current reference and shows it with its texts.
    void RedrawVerse();
    // Shows a verse the caller has loaded into the working arrays, scrolled
    // to the row holding tokenIndex.
    // The structure search this view opened (null before the first opening).
    COpenedWindow* StructureSearch() const { return m_structureSearch.get(); }
    // (The structure search shows the verses it finds here.)
    void ShowVerse(int tokenCount, int tokenIndex, int book, int chapter, int verse, int sourceTextType) override;
    // Does nothing: called after navigation, generation and comparisons.
    void OnAnalysisChanged() {}

    // ---- Measuring and drawing (UtilitiesView_Drawing.cpp) ----------------
    // Rows of the upper grid for tokenCount tokens (at most 500), the token
    // rectangles reset, the clause boundaries coloured; no repaint.
    void LayOutVerse(int tokenCount);
    void LayOutLowerVerse(int tokenCount);
    // The width of a token as the grid draws it.
    int MeasureToken(CDC& dc, const CString& word, const CString& label, const CString& target);
    // The first line of an upper token: its word and its brief gloss.
    CString UpperSourceLine(int token) const;
    void ScrollUpperGridToWord(int tokenIndex);
    void ScrollLowerGridToWord(int tokenIndex);
    void InitPropositionSpin();
    void HighlightPropositionText();
    void SetWordColor(int tokenIndex, int colorCode);
    void ClearWordColors();

    // ---- The rule tree (UtilitiesView_RuleTree.cpp) -----------------------
    // The tree afresh from the rule store: the five kinds (phrase structure
    // rules by category), their groups and rules. Item data: type x 10^8 +
    // category (101-105 as 9-13) x 10^5 + group x 1000 + rule.
    void FillRuleTree();
    // The tree's groups are those of the source text's rule database, and
    // its commands reach them by number: when the source text has changed
    // to one whose rules are kept elsewhere, the tree is filled again.
    void KeepRuleTreeOnSourceText();
    CString RuleTreeDatabase;  // the database the tree was filled from
    // A rule item's text: "n. ", the input category's label for a source
    // analysis rule, the name and "  OFF" for a rule that is off.
    CString RuleItemText(int type, int category, const CString& groupName, int rule, CString name, BOOL on);
    // The selected rule's name, read from the rule store, into the box
    // beside the tree (empty for a kind, category or group).
    void ShowSelectedRuleName();
    HTREEITEM SelectedTreeItem = nullptr;
    // A rule name as the tree shows it, cut: the text before the first "^",
    // without two leading blanks; and its end form, without one final "^".
    static CString CutRuleName(CString name);
    static CString EndRuleName(CString name);

    // ---- Verse text, notes, layout (UtilitiesView_TextCommands.cpp) -------
    // The verse shown is one of the person's own examples.
    BOOL ShowsMyExample() const;
    // The notes dialog, editable, on notes of a kind (1 the verse's, 3 the
    // source side's topics) at verse `verse` of the current chapter.
    void OpenNotes(int kind, int verse);
    afx_msg void OnEditText();
    afx_msg void OnAppendText();
    afx_msg void OnAnalysisNotes();
    afx_msg void OnSourceNotes();
    afx_msg void OnTransferRules();

    // ---- The concept menu (UtilitiesView_ConceptCommands.cpp) --------------
    // The upper grid's token under the last mouse-down on a cell, -1 none.
    int ClickedWord();
    // A token's concept as its record names it: category (GetTagCategory),
    // the tag's sense letter and the lexical unit; token -1 for none.
    struct ClickedConcept {
        int token = -1;
        int category = 0;
        TCHAR sense = u'A';
        CString lexicalUnit;
    };
    ClickedConcept ConceptOfWord(int token);
    // The concept's row among the source concepts (the lexical unit cut
    // before a "/"); -1 after "Couldn't find %s in the source arrays.".
    int ConceptRow(const ClickedConcept& word);
    // The clicked word's concept (into c) and its row, -1 when there is no
    // word, its category lies outside the range or the concept is not found.
    int ClickedConceptRow(ClickedConcept& c, int firstCategory, int lastCategory);
    afx_msg void OnCellMouseDownUpperGrid(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnCellMouseDownLowerGrid(short button, long row, long column, long shift, long* cancel);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCopyConceptToSourceAnalysisRule();
    afx_msg void OnEditConceptArgumentStructure();
    afx_msg void OnShowAllOccurrencesOfConcept();
    afx_msg void OnEditConceptGloss();
    afx_msg void OnEditConceptComplexityLevel();
    afx_msg void OnOntology();

    // ---- Editing the rule tree (UtilitiesView_RuleTreeEdits.cpp) ----------
    // A rule or group dragged: the drag image, the item highlighted last.
    BOOL Dragging = FALSE;
    std::unique_ptr<CImageList> DragImage;
    HTREEITEM DropTarget = nullptr;
    // The selection members (and SelectedTreeItem) from an item of the tree.
    void TakeRuleTreeItem(HTREEITEM item);
    CString SelectedRuleGroupName();
    // The mouse at a point of the view while an item is dragged.
    void DragOverRuleTree(CPoint point);
    // The checks and the move of a drop on target; FALSE after a refusal.
    BOOL DropRuleTreeItem(HTREEITEM target);
    void CopySelectedRule();
    void DeleteSelectedRule();
    void DeleteSelectedGroup();
    void RenameSelectedGroup();
    afx_msg void OnBegindragRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeydownRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRclickRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // The owned rule editors, by family; their windows come and go.
    std::unique_ptr<COpenedWindow> RestructuringRuleEditor, IdiomRuleEditor, FeatureSettingRuleEditor,
        POSDisambiguationRuleEditor, PhraseStructureRuleEditor;

    // ---- Commands (UtilitiesView_Navigation.cpp) --------------------------
    afx_msg void OnSaveAnalysis();
    afx_msg void OnNextVerse();
    afx_msg void OnPreviousVerse();
    afx_msg void OnSelectReference();
    afx_msg void OnSearchVerses();
    afx_msg void OnCancelButton();
    afx_msg void OnSingleSentence();
    afx_msg LRESULT OnHelpHitTest(WPARAM, LPARAM);
    // Takes a pending mouse message for the Cancel button; 0 when there was
    // none, else CancelRequested.
    int PumpMessages() override;

    // ---- GeneratorCallbacks -------------------------------------------------
    void ShowRuleProgress(int ruleType, int category, int group, int rule) override;
    void RedisplayStructure(int wordCount) override;
    void ClearStructureGrid() override { ResetVerseGridRows(); }
    void HighlightWord(int token, int colour, BOOL scroll) override { SetTraceWordColor(token, colour, scroll); }
    void ClearWordHighlights() override { ClearTraceWordColors(); }
    void ScrollToWord(int token) override { ScrollUpperGridToWord(token); }
    GrammarSpyChoice ShowGrammarSpyStep(const GrammarSpyStep& step) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDrawCellUpperGrid(short part, long row, long column, long* handled);
    afx_msg void OnDrawCellLowerGrid(short part, long row, long column, long* handled);
    afx_msg void OnMouseMoveUpperGrid(short button, short shift, long x, long y);
    afx_msg void OnMouseMoveLowerGrid(short button, short shift, long x, long y);
    afx_msg void OnEvent4UpperGrid();
    afx_msg void OnEvent4LowerGrid();
    afx_msg void OnClickLowerGrid(short part, long row, long column, long shift, long* cancel);
    afx_msg void OnClickUpperGrid(short part, long row, long column, long shift, long* cancel);
    afx_msg void OnDeleteWords();
    afx_msg void OnMoveWords();
    afx_msg void OnProposition();
    afx_msg void OnNP();
    afx_msg void OnVP();
    afx_msg void OnAdjP();
    afx_msg void OnAdvP();
    afx_msg void OnSubordinateProp();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnInsertWord();
    afx_msg void OnSenses();
    afx_msg void OnFeatures();
    afx_msg void OnToggleExplicit();
    afx_msg void OnComplexPairings();
    afx_msg void OnReplaceWord();
    afx_msg void OnParagraph();
    afx_msg void OnEpisode();
    afx_msg void OnInsertAStructure();
    afx_msg void OnDirectSpeech();
    afx_msg void OnThingList();
    afx_msg void OnClickThingListGrid(short part, long row, long column, long shift, long* cancel);
    afx_msg void OnKeyDownThingListGrid(short* keyCode, short shift);
    afx_msg void OnRecordReferencesInRules();
    afx_msg void OnClearReferencesInRules();
    afx_msg void OnSearchGrammar();
    afx_msg void OnGenerator();
    afx_msg void OnAccessCodeClicked();
    afx_msg void OnPristine();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnStructureSearchClosed(WPARAM, LPARAM);
    afx_msg void OnSelchangedRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkRuleTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnRestructuringRuleDlgClosed(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnIdiomRuleDlgClosed(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnFeatureSettingRuleDlgClosed(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnDeleteAmbiguousPOSTagsDlgClosed(WPARAM wParam, LPARAM);
    afx_msg LRESULT OnPhraseStructureRuleDlgClosed(WPARAM wParam, LPARAM);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    // One grid's row drawn: upper or lower.
    void DrawGridRow(BOOL upper, short part, long row, long* handled);
    void MouseMoveOverGrid(BOOL upper, long x, long y);
    // The editor slot of a rule family, its opener key and its focus code.
    std::unique_ptr<COpenedWindow>* RuleEditorSlot(int ruleType, OpenerWindow* key, int* focus);
    LRESULT RuleEditorClosed(int ruleType, WPARAM wParam);
    static void ScrollGridToWord(CDatatbl& grid, const std::array<int, kLineSlots>& lineStarts, int tokenIndex);
    // The save question before leaving the verse; FALSE when the verse stays.
    BOOL AskToSaveBeforeLeaving();
    // ">" and "<" after the step.
    void ShowSteppedVerse();
    void GreyUnbuiltCommands();
    // The current reference in its field at once (and, when asked, kept as
    // the text's development reference), its verse loaded and shown from
    // the top.
    void ShowCurrentReference(BOOL record);

    int m_cancelClicks = 0;
    // The structure search, kept for the view's life; its window comes and goes.
    std::unique_ptr<COpenedWindow> m_structureSearch;
    CStringArray* TokenArrays(int which);
    // A failed check: the tokens coloured (-1 none), the grid refreshed and
    // the message shown; gives the message box's answer.
    int ShowCheckFault(int red, int blue, const CString& message, UINT type);
    // Levels read during one check, by token; reset when a check starts.
    std::vector<CString> m_levels;
    std::vector<bool> m_levelRead;
};
