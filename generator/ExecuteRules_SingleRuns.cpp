// The small services other windows run on a generator of their own: the
// source-analysis rules, the verb-phrase test, one feature-adjustment rule
// and the structure search.
#include "generator/ExecuteRules.h"

#include "platform/ui/MessageBox.h"

namespace {

// Left returns the whole text when it is shorter than the prefix, so a short text compares unequal
// instead of failing. An empty prefix matches every text.
bool BeginsWith(const CString& text, const CString& prefix)
{
    return text.Left(prefix.GetLength()) == prefix;
}

// Every line of a history that begins with `prefix` goes, CR LF included;
// the other lines keep their order.
CString RemoveHistoryLines(const CString& history, const CString& prefix)
{
    // Each line is cut together with its CR LF, so kept lines can be joined again without adding
    // separators. With "a\r\nb" the first cut is "a\r\n" (end 1, next 3) and the second is "b",
    // which has no line end and runs to the end of the history. An empty history gives an empty
    // result.
    CString kept;
    int start = 0;
    while (start < history.GetLength()) {
        const int end = history.Find(u"\r\n", start);
        const int next = end < 0 ? history.GetLength() : end + 2;
        const CString line = history.Mid(start, next - start);
        if (!BeginsWith(line, prefix))
            kept += line;
        start = next;
    }
    return kept;
}

// The target word without "+" marks and without every "[" ... "]" part.
CString CleanVerbPhraseWord(const CString& word)
{
    CString text;
    for (int i = 0; i < word.GetLength(); ++i) {
        if (word[i] == u'+')
            continue;
        // A "[" with no "]" after it is ordinary text and falls through to the append. Otherwise i
        // jumps to the "]" and the loop's increment steps past it: "go+[x]ing" becomes "going".
        if (word[i] == u'[') {
            const int close = word.Find(u']', i + 1);
            if (close >= 0) {
                i = close;
                continue;
            }
        }
        text += word.Mid(i, 1);
    }
    return text;
}

}  // namespace

// Runs one rule over positions first to end - 1. The position is the member CurrentPosition,
// because ApplyRuleAtPosition takes no position argument. stopped may be null; it is written only
// when a stop is requested, so the caller must set it to FALSE beforehand.
void CExecuteRules::ApplyRuleAtEveryPosition(const CString& ruleText, int first, int end, BOOL* stopped)
{
    // end keeps the value it had at the call, while WordCount is read again on every pass. If a
    // rule shortens the verse, the walk ends at the new last word and does not read beyond it.
    for (CurrentPosition = first; CurrentPosition < end && CurrentPosition < WordCount; ++CurrentPosition) {
        ApplyRuleAtPosition(ruleText);
        // A request to go to the next word is used up here: tracing is switched on again for the
        // following position and the flag is cleared, so it acts once.
        if (GoToNextWord) {
            StepMode = TRUE;
            GoToNextWord = FALSE;
        }
        if (TerminateRequested) {
            if (stopped)
                *stopped = TRUE;
            return;
        }
    }
}

BOOL CExecuteRules::AtRuleBreakpoint(BOOL compareCategory) const
{
    // Breakpoint.Group counts from 1 and CurrentGroup from 0, hence the subtraction: breakpoint
    // group 3 matches CurrentGroup 2. Rule numbers count from 1 on both sides. The breakpoint's
    // position plays no part in this test.
    return Breakpoint.RuleType == CurrentRuleType && Breakpoint.Group - 1 == CurrentGroup &&
           Breakpoint.Rule == CurrentRule && (!compareCategory || Breakpoint.Category == CurrentCategory);
}

// Builds the list that trigger words are searched in. It starts with a comma and every entry ends
// with one, so a search for "," + item + "," finds whole entries and never part of a word.
void CExecuteRules::BuildSourceVerseWordList()
{
    CQM1Doc& doc = *Document;
    VerseWordList = u",";
    for (int i = 0; i < WordCount; ++i) {
        const CString token = doc.TranslationSourceWords[i];
        if (IsBracketToken(token) || token == u".")
            continue;
        const CString label = doc.TranslationFeatures[i];
        const int dash = label.Find(u'-');
        if (dash < 0)
            continue;
        // An entry is the character two places after the dash, followed by the token. Label "N-1A"
        // with token "house" adds "Ahouse,", so a trigger item must carry that leading character
        // too. Tokens whose label has no dash are left out.
        VerseWordList += label.Mid(dash + 2, 1) + token + u",";
    }
}

// Applies the active type 2 rules in group and rule order, then the type 20 rules, and returns the
// word count as the rules left it. The run flags, breakpoint and verse word list must be set
// before the first rule, since the helpers read them from members.
int CExecuteRules::RunSourceAnalysisRules(int breakpointRuleType, int breakpointCategory, int breakpointGroup,
                                          int breakpointRule, int breakpointPosition, int wordCount, int book,
                                          int chapter, int verse, BOOL recordReferences)
{
    CQM1Doc& doc = *Document;
    TerminateRequested = FALSE;
    GoUntilInputStructureFound = FALSE;
    GoToNextWord = FALSE;
    GoToNextStructure = FALSE;
    WordCount = wordCount;
    Breakpoint = {breakpointRuleType, breakpointCategory, breakpointGroup, breakpointRule, breakpointPosition};
    Book = book;
    Chapter = chapter;
    Verse = verse;
    RecordRuleReferences = recordReferences;
    CurrentGroup = 1;
    RecordCooccurrences = FALSE;
    BuildSourceVerseWordList();

    const int groups = doc.GetRuleGroupCount(2, 1, FALSE);
    for (int group = 0; group < groups; ++group) {
        const CString groupName = doc.GetRuleGroupName(2, 1, group + 1, FALSE);
        const int rules = doc.CountRulesInGroup(2, 1, groupName, FALSE, CString());
        for (int rule = 1; rule <= rules; ++rule) {
            CurrentRuleType = 2;
            CurrentGroup = group;
            CurrentRule = rule;
            CurrentGroupName = groupName;
            if (Window)
                Window->ShowRuleProgress(2, 0, group + 1, rule);
            ReferencesRecorded = FALSE;
            // The breakpoint of a source-analysis rule names no category or
            // word: the rule itself is where tracing starts.
            if (AtRuleBreakpoint(FALSE))
                StepMode = TRUE;
            const CString ruleText = doc.LoadRules(2, 1, groupName, rule);
            if (doc.GetRuleStatus(2, 1, groupName, rule, FALSE) != 0 && !ruleText.IsEmpty()) {
                const CString triggerWords = doc.GetRuleTriggerWord(2, groupName, rule);
                // A rule without trigger words runs for every verse. Otherwise one matching item
                // is enough, and empty items, as between two commas, are skipped because they name
                // no word.
                BOOL triggered = triggerWords.IsEmpty();
                int start = 0;
                while (!triggered && start < triggerWords.GetLength()) {
                    int end = triggerWords.Find(u',', start);
                    if (end < 0)
                        end = triggerWords.GetLength();
                    const CString item = triggerWords.Mid(start, end - start);
                    start = end + 1;
                    triggered = !item.IsEmpty() && VerseWordList.Find(u"," + item + u",") >= 0;
                }
                if (!triggered) {
                    ShowApplyStep(u"This rule has trigger words but none of them were found in this verse.  So this "
                                  u"rule will not be executed now.");
                } else {
                    // The category is known only from here on; at the breakpoint test above,
                    // CurrentCategory could still belong to an earlier rule.
                    CurrentCategory = doc.GetRuleInputCategory(groupName, rule, 2, FALSE);
                    GrammarSpyTexts[0].Empty();
                    GrammarSpyTexts[1].Empty();
                    BOOL stopped = FALSE;
                    ApplyRuleAtEveryPosition(ruleText, 0, WordCount, &stopped);
                    if (stopped)
                        return WordCount;
                }
            }
            // Messages are pumped after every rule, including skipped ones, so the window can
            // register a stop request. Stopping here, or from inside a rule, returns at once: the
            // history clean-up and the type 20 rules below are then not run.
            if (Window) {
                Window->PumpMessages();
                if (Window->CheckStopRequest())
                    return WordCount;
            }
        }
    }

    // These lines go before the type 20 rules start, so any found afterwards were written during
    // that pass and repeated runs do not pile them up.
    for (int i = 0; i < WordCount; ++i)
        doc.TranslationHistory[i] = RemoveHistoryLines(doc.TranslationHistory[i], u"positioned by@20@");
    RunSourcePhraseStructureRules(0, WordCount);
    return WordCount;
}

// Runs the type 20 rules of categories 101 to 105 in ascending order over the positions first to
// end - 1. It relies on the breakpoint, WordCount and run flags already set by the caller.
void CExecuteRules::RunSourcePhraseStructureRules(int first, int end)
{
    CQM1Doc& doc = *Document;
    CurrentRuleType = 20;
    for (int category = 101; category <= 105; ++category) {
        const int groups = doc.GetRuleGroupCount(20, category, FALSE);
        for (int group = 0; group < groups; ++group) {
            CurrentGroup = group;
            const CString groupName = doc.GetRuleGroupName(20, category, group + 1, FALSE);
            const int rules = doc.CountRulesInGroup(20, category, groupName, FALSE, CString());
            for (int rule = 1; rule <= rules; ++rule) {
                CurrentRuleType = 20;
                CurrentCategory = category;
                CurrentGroup = group;
                CurrentGroupName = groupName;
                CurrentRule = rule;
                if (Window)
                    Window->ShowRuleProgress(20, category, group + 1, rule);
                // The category takes part here because group and rule numbers start again in each
                // category, so without it the breakpoint would also hit the same numbers in
                // another one.
                if (AtRuleBreakpoint(TRUE))
                    StepMode = TRUE;
                if (doc.GetRuleStatus(20, category, groupName, rule, FALSE) == 0)
                    continue;
                const CString ruleText = doc.LoadRules(20, category, groupName, rule);
                if (ruleText.IsEmpty())
                    continue;
                GrammarSpyTexts[0].Empty();
                GrammarSpyTexts[1].Empty();
                BOOL stopped = FALSE;
                ApplyRuleAtEveryPosition(ruleText, first, end, &stopped);
                if (stopped)
                    return;
            }
        }
    }
}

// Loads the active, non-empty rules of the verb-phrase test into memory. The flag set at the end
// lets later tests reuse them; a rule edited after that is not picked up until the list is
// gathered again.
void CExecuteRules::GatherVerbPhraseTestRules()
{
    CQM1Doc& doc = *Document;
    VerbPhraseTestRules.clear();
    // Pairs of rule type and category. Their order is the order in which the test applies the
    // rules.
    static constexpr int stages[][2] = {{10, 2}, {1, 2}, {1, 102}, {1, 105}, {4, 2},
                                        {4, 102}, {4, 105}, {8, 102}, {11, 2}};
    for (const auto& stage : stages) {
        const int type = stage[0];
        const int category = stage[1];
        const int groups = doc.GetRuleGroupCount(type, category, TRUE);
        for (int group = 0; group < groups; ++group) {
            const CString groupName = doc.GetRuleGroupName(type, category, group + 1, TRUE);
            // Theta grids and object attributes are not part of a verb form.
            if (type == 10 && (BeginsWith(groupName, u"Theta Grid Adjustments for events") ||
                               BeginsWith(groupName, u"Transfer Rules for Object Attributes")))
                continue;
            const int rules = doc.CountRulesInGroup(type, category, groupName, TRUE, CString());
            for (int rule = 1; rule <= rules; ++rule) {
                if (doc.GetRuleStatus(type, category, groupName, rule, TRUE) == 0)
                    continue;
                const CString ruleText = doc.LoadRules(type, category, groupName, rule);
                if (!ruleText.IsEmpty())
                    VerbPhraseTestRules.push_back({type, category, group, rule, groupName, ruleText});
            }
        }
    }
    VerbPhraseTestRulesGathered = TRUE;
}

// Generates the target text of the verb phrase and leaves it in GeneratedText. Returns -1, before
// any rule has run, when the structure lacks a verb or a verb phrase.
int CExecuteRules::RunVerbPhraseTest(int wordCount)
{
    CQM1Doc& doc = *Document;
    doc.ShowWaitCursor();
    StepMode = FALSE;
    GoUntilInputStructureFound = FALSE;
    RecordCooccurrences = FALSE;
    WordCount = wordCount;

    auto anyLabelStarts = [&](const CString& prefix) {
        for (int i = 0; i < WordCount; ++i)
            if (BeginsWith(doc.TranslationFeatures[i], prefix))
                return true;
        return false;
    };
    // "V-" does not match a "VP-" label, because the dash must be the second character. The two
    // tests are therefore independent and both are needed.
    if (!anyLabelStarts(u"V-")) {
        doc.ShowArrowCursor();
        AfxMessageBox(u"Please enter a verb into the structure.");
        return -1;
    }
    if (!anyLabelStarts(u"VP-")) {
        doc.ShowArrowCursor();
        AfxMessageBox(u"Please enter a verb phrase into the structure.");
        return -1;
    }

    // With Window null, code that checks it makes no window calls during the test. The pointer
    // must be put back before the function returns.
    GeneratorCallbacks* window = Window;
    Window = nullptr;
    if (!VerbPhraseTestRulesGathered)
        GatherVerbPhraseTestRules();
    for (const VerbPhraseTestRule& rule : VerbPhraseTestRules) {
        CurrentRuleType = rule.type;
        CurrentCategory = rule.category;
        CurrentGroup = rule.group;
        CurrentGroupName = rule.groupName;
        CurrentRule = rule.rule;
        if (rule.type == 1)
            AppendDefaultFeatureCharacters(rule.text);
        ApplyRuleAtEveryPosition(rule.text, 0, WordCount, nullptr);
    }
    Window = window;

    CString text;
    // Words are taken from a "VP-" label up to the next ")" token, and a later "VP-" label starts
    // collecting again. Targets that are empty, a single space, or empty after cleaning add
    // nothing, so no double spaces arise: "go+", " " and "[x]" give "go".
    bool collecting = false;
    for (int i = 0; i < WordCount; ++i) {
        if (BeginsWith(doc.TranslationFeatures[i], u"VP-"))
            collecting = true;
        if (!collecting)
            continue;
        if (doc.TranslationSourceWords[i] == u")") {
            collecting = false;
            continue;
        }
        const CString target = doc.TranslationTargetWords[i];
        if (target.IsEmpty() || target == u" ")
            continue;
        const CString word = CleanVerbPhraseWord(target);
        if (!word.IsEmpty())
            text += word + u" ";
    }
    text.TrimRight(u' ');
    doc.GeneratedText = text;
    doc.ShowArrowCursor();
    return WordCount;
}

// Applies one rule text passed in by the caller at each position. Returns the word count if it
// applied anywhere, otherwise -1.
int CExecuteRules::RunFeatureAdjustmentRule(int category, CString ruleText, int wordCount)
{
    CQM1Doc& doc = *Document;
    CurrentCategory = category;
    CurrentRuleType = 3;
    // The text has no number within a group, so -1 keeps it apart from the stored rules, which
    // count from 1.
    CurrentRule = -1;
    WordCount = wordCount;
    StepMode = FALSE;
    TerminateRequested = FALSE;
    GoUntilInputStructureFound = FALSE;
    GoToNextWord = FALSE;
    GoToNextStructure = FALSE;
    doc.ShowWaitCursor();
    Breakpoint = RuleBreakpoint();
    RecordRuleReferences = FALSE;
    RecordCooccurrences = FALSE;
    VerseWordList.Empty();

    GeneratorCallbacks* window = Window;
    Window = nullptr;
    BOOL appliedSomewhere = FALSE;
    for (CurrentPosition = 0; CurrentPosition < WordCount; ++CurrentPosition) {
        ApplyRuleAtPosition(ruleText);
        // RuleApplied is read after each position and the result accumulated, so a success early
        // in the verse still counts when the last position does not match.
        if (RuleApplied)
            appliedSomewhere = TRUE;
    }
    Window = window;
    return appliedSomewhere ? WordCount : -1;
}

// Returns the number, from 1, of the clause opened at this position, or 0 if there is none or the
// position is out of range.
int CExecuteRules::FindClauseOfWord(int position)
{
    const CStringArray& words = Document->TranslationSourceWords;
    if (position < 0 || position >= words.GetSize())
        return 0;
    int at = position;
    // Steps back over a run of "[" to the token before it, which must be "{". With "{", "[", "a",
    // "{", "[", position 4 moves to 3 and gives clause 2, while position 2 is "a" and gives 0.
    while (at > 0 && words.GetAt(at) == u"[")
        --at;
    if (words.GetAt(at) != u"{")
        return 0;
    int clause = 0;
    for (int i = 0; i <= at; ++i)
        clause += words.GetAt(i) == u"{" ? 1 : 0;
    return clause;
}

// Returns the first position at or after startPosition where the structure matches, or -1. Passing
// the result plus one as the next start continues the search; a negative start means the beginning
// of the verse.
int CExecuteRules::FindStructureInVerse(int wordCount, int startPosition, int category, CString triggerWords,
                                        CString inputStructure, CString nounIndexes, int displayMode)
{
    CQM1Doc& doc = *Document;
    StepMode = FALSE;
    IgnorePhrasalEmbedding = FALSE;
    IgnoreClausalEmbedding = FALSE;
    WordCount = wordCount;
    CurrentCategory = category;
    // The structure and noun indexes are loaded once, before the loop, because every match attempt
    // uses them.
    InputElementCount = LoadInputStructure(inputStructure);
    SetNominalIndices(nounIndexes);
    for (int position = startPosition < 0 ? 0 : startPosition; position < WordCount; ++position) {
        if (GetLabelCategory(doc.TranslationFeatures[position]) != category)
            continue;
        if (!triggerWords.IsEmpty() && !TriggerWordMatchesPosition(triggerWords, position))
            continue;
        // MatchInputStructure is given no position, so CurrentPosition must be set first. It still
        // holds the match when the function returns.
        CurrentPosition = position;
        if (!MatchInputStructure(TRUE))
            continue;
        // Display mode 0 shows nothing: the found-token lists stay in
        // FoundInputConstituents for the caller, and the verse is not touched.
        if ((displayMode == 1 || displayMode == 2) && Window) {
            Window->ClearWordHighlights();
            // The loop is bounded by both counts, so an element without a found-token list is not
            // read.
            for (int i = 0; i < InputElementCount && i < FoundInputConstituents.GetSize(); ++i)
                HighlightTokenList(FoundInputConstituents[i], TraceRed);
        }
        return position;
    }
    return -1;
}
