// The verse driver: asks the sequencer for one rule after another, loads its
// text and tries it at every token position of the verse; the Transfer rules
// that need the previous sentence get it in front of the verse meanwhile.
#include "generator/ExecuteRules.h"

#include <algorithm>
#include <vector>

#include "platform/ui/MessageBox.h"

namespace {

// Lowers the busy count and restores the cursor on every way out of a run.
class RunInProgress {
public:
    explicit RunInProgress(CQM1Doc& doc) : m_doc(doc) { ++GeneratorBusyCount; }
    ~RunInProgress()
    {
        m_doc.ShowArrowCursor();
        --GeneratorBusyCount;
    }
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

private:
    CQM1Doc& m_doc;
};

bool IsVerseListBracket(const CString& word)
{
    return word == u"{" || word == u"[" || word == u"(" || word == u"}" || word == u"]" || word == u")" ||
        word == u".";
}

}  // namespace

int CExecuteRules::ExecuteRulesOnVerse(int breakpointRuleType, int breakpointCategory, int breakpointGroup,
                                       int breakpointRule, int breakpointPosition, int wordCount,
                                       int sourceTextType, int book, int chapter, int verse,
                                       BOOL recordRuleReferences, BOOL recordCooccurrences,
                                       BOOL recordVerbFormReferences, BOOL recordLexicalFormReferences, ExecuteMode mode)
{
    if (wordCount == 0)
        return 0;
    CQM1Doc& doc = *Document;
    if (mode != GenerateTextViewMode)
        doc.LoadFeatureCache(CString());
    ForgetVerseFeatureNames();
    RunInProgress run(doc);
    // The rules' family is held from one rule to the next while the verse
    // runs, and no longer.
    struct HeldFamily {
        CExecuteRules& Engine;
        ~HeldFamily() { Engine.HeldRuleFamily.reset(); }
    } heldFamily{*this};

    StepMode = FALSE;
    BreakpointReachedAtStart = FALSE;
    TerminateRequested = FALSE;
    GoUntilInputStructureFound = FALSE;
    GoToNextStructure = FALSE;
    GoToNextWord = FALSE;
    VerseOverflow = FALSE;
    PreviousSentenceRefused = FALSE;
    doc.ShowWaitCursor();

    WordCount = wordCount;
    CurrentPosition = -1;
    CurrentRule = -1;
    CurrentGroup = -1;
    CurrentCategory = -1;
    CurrentRuleType = -1;
    Breakpoint = {breakpointRuleType, breakpointCategory, breakpointGroup, breakpointRule, breakpointPosition};
    VerseSourceTextType = sourceTextType;
    Book = book;
    Chapter = chapter;
    Verse = verse;
    RecordRuleReferences = recordRuleReferences;
    RecordCooccurrences = recordCooccurrences;
    RecordVerbFormReferences = recordVerbFormReferences;
    RecordLexicalFormReferences = recordLexicalFormReferences;
    // Rules may have changed since the last run.
    IndexedRuleType = IndexedRuleCategory = -1000;
    IndexedRules.reset();
    IndexedGroupTexts = nullptr;
    RuleLanguage = RuleLanguageMemo();
    StructuralLanguage = StructuralLanguageMemo();
    BuildVerseWordList();

    // A verse that outgrew its arrays stops here; what the rules wrote so
    // far stays, but it has no generated text.
    while (!VerseOverflow) {
        if (mode == GenerateTextViewMode && Window && Window->CheckStopRequest())
            return -1;
        CurrentPosition = -1;
        if (!GetNextRule())
            break;
        // The text stays in its family, which the hold below keeps while the
        // rule runs (only the driver holds a text or lets it go).
        const CString& ruleText = LoadRuleOfRun(CurrentRuleType, CurrentCategory, CurrentGroupName, CurrentRule);
        if (ruleText.IsEmpty())
            continue;
        // Only for this rule's positions: any other text is compared whole.
        struct HeldText {
            CExecuteRules& Engine;
            ~HeldText() { Engine.LetGoOfRuleText(); }
        } held{*this};
        HoldRuleText(ruleText, IndexedRules);
        if (CurrentRuleType == 1)
            AppendDefaultFeatureCharacters(ruleText);
        BOOL copied = FALSE;
        if (CurrentRuleType == 10 && ruleText.view().ends_with(u'1')) {
            const int before = WordCount;
            WordCount = CopyPreviousSentence(WordCount);
            copied = WordCount > before;
            if (StepMode)
                ShowPreviousSentenceStep(copied
                    ? u"The transfer rule that will be executed now requires the previous sentence to be "
                      u"available.  Therefore that sentence has now been copied into this verse."
                    : u"The transfer rule that will be executed now requires the previous sentence to be "
                      u"available.  However, that sentence was not available, so no sentence has been copied "
                      u"into this verse.  There are two possible reasons why the previous sentence was not "
                      u"copied into this verse: 1) This sentence begins with an episode or paragraph boundary.  "
                      u"2) This sentence is the first sentence in the current chapter.");
        }
        ApplyRuleAtEveryPosition(ruleText);
        if (copied) {
            WordCount = RemovePreviousSentence(WordCount);
            if (StepMode)
                ShowPreviousSentenceStep(
                    u"The transfer rule that was just executed required the last sentence from the previous verse "
                    u"to be available; that transfer rule has now been completed so the last sentence from the "
                    u"previous verse has now been removed.");
        }
    }
    // The text the document holds would be an earlier verse's, or a half
    // of this one's.
    if (VerseOverflow)
        doc.GeneratedText.Empty();
    return WordCount;
}

BOOL CExecuteRules::IsBreakpointPosition() const
{
    if (CurrentRuleType != Breakpoint.RuleType || CurrentGroup != Breakpoint.Group ||
        CurrentRule != Breakpoint.Rule || CurrentPosition != Breakpoint.Position)
        return FALSE;
    // Transfer, movement and word morphophonemic rules have no category of
    // their own: any category reaches them.
    return CurrentCategory == Breakpoint.Category || CurrentRuleType == 10 || CurrentRuleType == 7 ||
        CurrentRuleType == 5;
}

void CExecuteRules::ShowPreviousSentenceStep(const char16_t* message)
{
    TraceRedisplay();
    TraceScrollTo(0);
    StepMessage = message;
    ShowGrammarSpyStep(StepMessage, -1, 0, 0);
}

void CExecuteRules::BuildVerseWordList()
{
    const CQM1Doc& doc = *Document;
    VerseWordList = u",";
    for (int i = 0; i < WordCount && i < CQM1Doc::MaxVerseTokens; ++i) {
        const CString& word = doc.TranslationSourceWords[i];
        if (IsVerseListBracket(word))
            continue;
        const CString& label = doc.TranslationFeatures[i];
        // The sense letter follows the "-" and the sense digit.
        VerseWordList += label.Mid(label.Find(u'-') + 2, 1) + word + u",";
    }
}

int CExecuteRules::CopyPreviousSentence(int wordCount)
{
    CQM1Doc& doc = *Document;
    WordCount = wordCount;
    int n = 0;
    for (int i = 0; i < CQM1Doc::MaxPreviousVerseTokens && i < doc.PreviousVerseSourceWords.GetSize(); ++i)
        if (doc.PreviousVerseSourceWords[i] == u"}") {
            n = i + 1;
            break;
        }
    if (n == 0)
        return wordCount;
    // The verse waits aside while the sentence is preprocessed, so only the
    // two together must fit; a verse too long for that goes on without it.
    CString tooLong;
    tooLong.Format(u"the verse and that sentence together would have more than %i words, and a verse can hold no "
                   u"more than that.",
                   CQM1Doc::MaxVerseTokens);
    if (wordCount + n > CQM1Doc::MaxVerseTokens) {
        RefusePreviousSentence(tooLong);
        return wordCount;
    }

    // The verse waits aside while the sentence is preprocessed in front, so
    // that nothing the preprocessing adds can overwrite it.
    struct SavedToken {
        CString source, label, target, history, brief, gloss;
        int entry = 0, colour = 0;
    };
    std::vector<SavedToken> saved(wordCount);
    for (int i = 0; i < wordCount; ++i)
        saved[i] = {doc.TranslationSourceWords[i], doc.TranslationFeatures[i],     doc.TranslationTargetWords[i],
                    doc.TranslationHistory[i],     doc.TranslationBriefGlosses[i], doc.TranslationTargetGlosses[i],
                    doc.TranslationEntryIndexes[i], doc.TraceWordColors[i]};
    auto putVerseAt = [&](int start) {
        for (int i = 0; i < wordCount; ++i) {
            const SavedToken& t = saved[i];
            const int p = start + i;
            doc.TranslationSourceWords[p] = t.source;
            doc.TranslationFeatures[p] = t.label;
            doc.TranslationTargetWords[p] = t.target;
            doc.TranslationHistory[p] = t.history;
            doc.TranslationBriefGlosses[p] = t.brief;
            doc.TranslationTargetGlosses[p] = t.gloss;
            doc.TranslationEntryIndexes[p] = t.entry;
            doc.TraceWordColors[p] = t.colour;
        }
    };
    for (int i = 0; i < n; ++i) {
        doc.TranslationSourceWords[i] = doc.PreviousVerseSourceWords[i];
        doc.TranslationFeatures[i] = doc.PreviousVerseFeatures[i];
        doc.TranslationTargetWords[i] = doc.PreviousVerseTargetWords[i];
        doc.TranslationBriefGlosses[i] = doc.PreviousVerseBriefGlosses[i];
        doc.TranslationTargetGlosses[i] = doc.PreviousVerseTargetGlosses[i];
        doc.TranslationEntryIndexes[i] = doc.PreviousVerseEntryIndexes[i];
        doc.TranslationHistory[i].Empty();
        doc.TraceWordColors[i] = 0;
    }

    // The preprocessing of the sentence runs with the run's place saved.
    const int rule = CurrentRule, ruleType = CurrentRuleType, groups = GroupCount, rules = RuleCountInGroup;
    const int category = CurrentCategory, position = CurrentPosition, group = CurrentGroup;
    const RuleBreakpoint breakpoint = Breakpoint;
    const BOOL stepMode = StepMode, untilFound = GoUntilInputStructureFound, nextStructure = GoToNextStructure;
    const CString groupName = CurrentGroupName;
    // The run's recording options and its current rule's recorded mark
    // outlast the sentence's preprocessing, which records nothing.
    const BOOL recordRules = RecordRuleReferences, recordComplexConcepts = RecordComplexConceptReferences;
    const BOOL recorded = ReferencesRecorded;
    WordCount = n;
    const int m = PreprocessVerse(VerseSourceTextType, Book, Chapter, Verse, n, FALSE, FALSE, FALSE);
    RecordRuleReferences = recordRules;
    RecordComplexConceptReferences = recordComplexConcepts;
    ReferencesRecorded = recorded;
    CurrentRule = rule;
    CurrentRuleType = ruleType;
    GroupCount = groups;
    RuleCountInGroup = rules;
    CurrentCategory = category;
    CurrentPosition = position;
    CurrentGroup = group;
    Breakpoint = breakpoint;
    StepMode = stepMode;
    GoUntilInputStructureFound = untilFound;
    GoToNextStructure = nextStructure;
    CurrentGroupName = groupName;

    // The sentence's own growth is no overflow of the verse, which is put
    // back as it was.
    VerseOverflow = FALSE;
    if (m > n + PreviousSentenceGap || m + wordCount > CQM1Doc::MaxVerseTokens) {
        // The verse goes back as it was, without the sentence.
        CString grown;
        grown.Format(u"when that sentence was processed, the grammar rules added more than %i words to the text.  "
                     u"Zarn has a design limitation of %i words.",
                     PreviousSentenceGap, PreviousSentenceGap);
        RefusePreviousSentence(m > n + PreviousSentenceGap ? grown : tooLong);
        putVerseAt(0);
        for (int i = wordCount; i < m && i < CQM1Doc::MaxVerseTokens; ++i)
            ClearTokenSlot(i);
        WordCount = wordCount;
        return wordCount;
    }
    putVerseAt(m);
    WordCount = wordCount + m;
    return WordCount;
}

void CExecuteRules::RefusePreviousSentence(const CString& reason)
{
    // Every such rule of the verse meets the same refusal: it is told once.
    if (PreviousSentenceRefused)
        return;
    PreviousSentenceRefused = TRUE;
    CString contact;
    contact.Format(SupportContactText, Document->SupportEmailAddress.GetString());
    AfxMessageBox(u"Attention: The current rule requires the last sentence of the previous verse to be copied in.  "
                  u"However, " + reason + u"  Therefore, the previous sentence was not copied in, and the current "
                  u"verse's words were kept as they were." + contact,
                  MB_OK);
}

void CExecuteRules::ClearTokenSlot(int i)
{
    CQM1Doc& doc = *Document;
    doc.TranslationSourceWords[i].Empty();
    doc.TranslationFeatures[i].Empty();
    doc.TranslationTargetWords[i].Empty();
    doc.TranslationHistory[i].Empty();
    doc.TranslationBriefGlosses[i].Empty();
    doc.TranslationTargetGlosses[i].Empty();
    doc.TranslationEntryIndexes[i] = 0;
    doc.TraceWordColors[i] = 0;
}

int CExecuteRules::RemovePreviousSentence(int wordCount)
{
    const CStringArray& words = Document->TranslationSourceWords;
    int k = 0;
    for (int i = 0; i < wordCount && i < words.GetSize(); ++i)
        if (words[i] == u"}") {
            k = i + 1;
            break;
        }
    WordCount = wordCount;
    // The positions stay where they are: they were restored to the verse's
    // own when the sentence was copied in.
    const int position = CurrentPosition;
    const int breakpointPosition = Breakpoint.Position;
    RemoveTokens(0, k);
    CurrentPosition = position;
    Breakpoint.Position = breakpointPosition;
    return WordCount;
}

void CExecuteRules::AppendDefaultFeatureCharacters(const CString& ruleText)
{
    const int end = ruleText.Find(u"\r\n");
    if (end <= 0)
        return;
    const std::u16string_view letters = ruleText.view().substr(0, static_cast<std::size_t>(end));
    const int count = std::min(WordCount, static_cast<int>(CQM1Doc::MaxVerseTokens));
    // Between rules the kept feature copying searches know each word's
    // category; letters added past every head written keep them standing.
    if (RulesApplying == 0 && FeatureCopyingSearchesStand()) {
        const FeatureCopyingSearchMemo& kept = FeatureCopyingSearches;
        const std::uint64_t labelsBefore = VerseLabels().ChangeCount();
        bool headsKept = true;
        for (int i = 0; i < count; ++i)
            if (kept.Categories[static_cast<std::size_t>(i)] == CurrentCategory) {
                headsKept = headsKept && (letters.empty() || kept.HeadsOpen[static_cast<std::size_t>(i)]);
                Document->TranslationFeatures[i] += letters;
            }
        if (headsKept)
            FeatureCopyingHeadsKept(labelsBefore);
        return;
    }
    // Read through const access: only the labels written move the verse's
    // change count.
    for (int i = 0; i < count; ++i)
        if (GetLabelCategory(VerseLabels()[i]) == CurrentCategory)
            Document->TranslationFeatures[i] += letters;
}

namespace {

// The families whose loaded rules do not depend on the category asked for.
bool LoadedWithoutCategory(int ruleType)
{
    return ruleType == 2 || ruleType == 3 || ruleType == 5 || ruleType == 7 || ruleType == 10 || ruleType == 12 ||
        ruleType == 13 || ruleType == 15;
}

// TRUE when CQM1Doc::LoadRules would answer this family from the rules it
// holds now, without reading them again.
bool RulesStillLoaded(const CQM1Doc& doc, int ruleType, int category, const CStringArray& rules)
{
    if (rules.GetSize() != CQM1Doc::LoadedRulesCapacity)
        return false;
    if (ruleType == 2 || ruleType == 10)
        return !doc.RestructuringRulesChanged && doc.LoadedRestructuringType == ruleType;
    if (ruleType == 12)
        return !doc.ThetaGridRulesChanged;
    return doc.LoadedRuleType == ruleType && (LoadedWithoutCategory(ruleType) || doc.LoadedRuleCategory == category);
}

}  // namespace

const CString& CExecuteRules::LoadRuleOfRun(int ruleType, int category, const CString& groupName, int n)
{
    CQM1Doc& doc = *Document;
    const CStringArray& rules = ruleType == 2 || ruleType == 10 ? doc.LoadedRestructuringRules
        : ruleType == 12                                        ? doc.LoadedThetaGridRules
                                                                : doc.LoadedRules;
    const int indexCategory = LoadedWithoutCategory(ruleType) ? 0 : category;
    if (!IndexedRules || ruleType != IndexedRuleType || indexCategory != IndexedRuleCategory ||
        !RulesStillLoaded(doc, ruleType, category, rules)) {
        // The document loads the family when it must and hands over what its
        // array holds, with the groups' texts apart.
        IndexedRules = doc.EnsureRulesLoaded(ruleType, category);
        IndexedRuleType = ruleType;
        IndexedRuleCategory = indexCategory;
        IndexedGroupTexts = nullptr;
    }
    static const CString none;
    if (!IndexedRules)
        return none;
    // The rules of a group are asked for one after another: the group is
    // looked up when its name changes.
    if (!IndexedGroupTexts || !SameText(groupName.view(), IndexedGroupName.view())) {
        const auto group = IndexedRules->Groups.find(groupName.view());
        IndexedGroupTexts = group == IndexedRules->Groups.end() ? &NoGroupTexts : &group->second;
        IndexedGroupName = groupName;
    }
    if (n < 1 || n > static_cast<int>(IndexedGroupTexts->size()))
        return none;
    return (*IndexedGroupTexts)[n - 1];
}
