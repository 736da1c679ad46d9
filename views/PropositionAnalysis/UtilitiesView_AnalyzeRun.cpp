// The source-analysis run: the verse's English text rewritten by the
// find/replace rules, cut into concept tokens, framed in clauses, its
// repeated words handed on and the person's manual choices replayed.
#include <vector>

#include "document/KeptVerseArrays.h"
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// Compared with SelectedRuleType as well as passed to the document and the trace, so all of them
// must number the rule types alike.
constexpr int kFindReplaceType = 17;

// The source word as the repeated-word test compares it: lower case, one
// leading "-" dropped.
CString ComparedWord(const CString& word)
{
    CString w = word;
    w.MakeLower();
    if (w.Left(1) == u"-")
        w = w.Mid(1);
    return w;
}

}  // namespace

CUtilitiesView::AnalysisWaitCursor::AnalysisWaitCursor(CQM1Doc& doc) : Doc(doc) { Doc.ShowWaitCursor(); }

// Restoring the arrow here covers every way out of RunFindReplaceRules, which has many early
// returns.
CUtilitiesView::AnalysisWaitCursor::~AnalysisWaitCursor() { Doc.ShowArrowCursor(); }

// Exchanges a word with the alternative in parentheses attached to it, so that the rules and the
// lookup meet the alternative in the running text: "the big(large) house" becomes "the large(big)
// house".
CString CUtilitiesView::SwapParenthesisedAlternatives(CString text)
{
    int open = text.Find(u'(');
    while (open >= 0) {
        const CString before = text.Left(open);
        const CString after = text.Mid(open + 1);
        const int close = after.Find(u')');
        // Without a ")" the alternative is empty and all the remaining text is kept, so
        // "big(large" becomes "(big)large".
        const CString alternative = close >= 0 ? after.Left(close) : CString();
        const CString rest = close >= 0 ? after.Mid(close + 1) : after;
        // With no blank before the parenthesis this is -1, which makes the prefix empty and the
        // word the whole of the text before it.
        const int blank = before.ReverseFind(u' ');
        CString prefix = before.Left(blank + 1);
        CString word = before.Mid(blank + 1);
        // Opening brackets and quotes stay in front of the new word. Otherwise "[big(large)" would
        // carry its "[" into the parentheses.
        if (word.Left(2) == u"[\"" || word.Left(2) == u"\"[") {
            prefix += word.Left(2);
            word = word.Mid(2);
        } else if (word.Left(1) == u"[") {
            prefix += u"[";
            word = word.Mid(1);
        }
        text = prefix + alternative + u"(" + word + u")" + rest;
        // The "(" just written stands at prefix plus alternative, and the search begins one behind
        // it. Starting any earlier would find the same pair and swap it back without end.
        open = text.Find(u'(', prefix.GetLength() + alternative.GetLength() + 1);
    }
    return text;
}

// Replaces the occurrences one after another, calling step with FALSE before a replacement and
// with TRUE after it. When step returns FALSE the text comes back as it stands at that moment, so
// a refusal before the replacement leaves that occurrence untouched.
CString CUtilitiesView::ReplaceRuleItem(const CString& text, const CString& item, const CString& output,
                                        const std::function<BOOL(const CString&, BOOL)>& step)
{
    CString working = text;
    if (item.IsEmpty())
        return working;  // an empty item would be found everywhere, for ever
    int from = 0;
    int insertedStart = -1, insertedEnd = -1;
    for (;;) {
        const int p = working.Find(item, from);
        if (p < 0)
            break;
        // An occurrence made wholly of the output just inserted would be
        // replaced again and again: the search goes on after that output.
        if (insertedStart >= 0 && p >= insertedStart && p + item.GetLength() <= insertedEnd) {
            from = insertedEnd;
            continue;
        }
        if (step && !step(working, FALSE))
            return working;
        working = working.Left(p) + output + working.Mid(p + item.GetLength());
        insertedStart = p;
        // The search resumes on the output's last character. With item " a " and output " b ", the
        // text " a a " becomes " b a " and the next search starts at 2, where the blank of the
        // output begins the second " a "; the result is " b b ". An empty output steps back one
        // character, and the lower limit of 0 covers one at the start of the text.
        insertedEnd = p + output.GetLength();
        // A blank ending the output may begin the next occurrence.
        from = std::max(insertedEnd - 1, 0);
        if (step && !step(working, TRUE))
            return working;
    }
    return working;
}

// Calls readRow once for each row, with the recordset standing on that row; readRow must not move
// it. If the database does not open or the group is not found, readRow is not called. After an
// engine error the caller keeps the rows read so far.
void CUtilitiesView::ReadRuleGroup(const CString& table, const CString& groupName,
                                   const std::function<void()>& readRow)
{
    CQM1Doc& d = *Document;
    // Rules of source analysis live in the ontology.
    if (!d.OpenDatabase(d.OntologyDatabaseName) ||
        d.FindExactGroupRule(table, u"GroupName", groupName, CQM1Doc::AnyCategory, 1) < 0)
        return;
    try {
        for (; !d.CurrentRecordset->IsEOF(); d.CurrentRecordset->MoveNext())
            readRow();
    } catch (const CDaoException& e) {
        d.ShowEngineError(u"Couldn't open recordset--Exception: ", e);
    }
}

// Changes the text in place, each rule working on what the earlier ones left, so the order of
// groups and rules affects the result. FALSE means that the person ended the run, and the text may
// then be partly rewritten.
BOOL CUtilitiesView::ApplyFindReplaceRules(CString& text)
{
    CQM1Doc& d = *Document;
    const CString crlf = u"\r\n";
    // A prompt in step mode; FALSE when the person ended the run there.
    auto prompt = [&](const CString& message) {
        if (!StepMode)
            return TRUE;
        ShowStepPrompt(message, TRUE);
        return TerminateRun ? FALSE : TRUE;
    };
    struct Rule {
        CString Name, Input, Output;
        int Status = 1;
    };
    const int groups = d.GetRuleGroupCount(kFindReplaceType, 1, FALSE);
    for (int g = 1; g <= groups; ++g) {
        const CString groupName = d.GetRuleGroupName(kFindReplaceType, 1, g, FALSE);
        // The group read once: looking each rule up anew walks the group's
        // rows again for every rule.
        std::vector<Rule> group;
        ReadRuleGroup(u"Rules_FindReplace", groupName, [&] {
            group.push_back({d.RuleText(u"RulesName"), d.RuleText(u"Input"), d.RuleText(u"Output"),
                             d.RuleInt(u"Status", 1)});
        });
        // Rules are numbered from 1 for the trace, the selection and the references, hence the r -
        // 1 when reading the vector.
        for (int r = 1; r <= static_cast<int>(group.size()); ++r) {
            ShowTraceRulePosition(kFindReplaceType, g, r);
            // Reaching the selected rule turns step mode on, and it stays on for the rules after
            // it until a new pass clears it.
            if (SelectedRuleType == kFindReplaceType && SelectedRuleGroup == g && SelectedRule == r)
                StepMode = TRUE;
            const CString& name = group[r - 1].Name;
            const CString& input = group[r - 1].Input;
            const CString& output = group[r - 1].Output;
            const int status = group[r - 1].Status;
            if (!prompt(u"Now ready to execute the following rule: " + name))
                return FALSE;
            if (status == 0) {
                if (!prompt(u"This rule is turned off so it won't be executed."))
                    return FALSE;
                continue;
            }
            if (!prompt(u"The current verse is: " + crlf + u"'" + text + u"'"))
                return FALSE;
            // Keeps the rule to one reference for this verse, however many of its items or
            // occurrences are replaced.
            BOOL recorded = FALSE;
            int start = 0;
            // The input is a list split at semicolons, and all its items share one output. For
            // "a;b" the ends are 1 and 3, giving "a" and "b". Blanks are kept as part of an item,
            // a semicolon at the end adds no item, and an empty item between two semicolons
            // changes nothing.
            while (start < input.GetLength()) {
                int end = input.Find(u';', start);
                if (end < 0)
                    end = input.GetLength();
                const CString item = input.Mid(start, end - start);
                start = end + 1;
                if (!prompt(u"Now checking this verse for the rule's input string: '" + item + u"'"))
                    return FALSE;
                // ReplaceRuleItem returns just the text, so this flag carries the person's refusal
                // out of the callback.
                BOOL stopped = FALSE;
                text = ReplaceRuleItem(text, item, output, [&](const CString& now, BOOL inserted) {
                    if (!inserted)
                        stopped = !prompt(u"This rule's input string '" + item +
                                          u"' was found in this verse, so the output string '" + output +
                                          u"' will now be inserted." + crlf + u"The current verse is: " + crlf +
                                          u"'" + now + u"'");
                    else {
                        stopped = !prompt(u"Just inserted this rule's output string '" + output +
                                          u"' into this verse." + crlf + u"The new verse is now: " + crlf + u"'" +
                                          now + u"'");
                        if (!stopped && RecordReferencesInRules && !recorded) {
                            d.SetRuleReferences(kFindReplaceType, 1, groupName, r, CurrentBook, CurrentChapter,
                                                CurrentVerse, 0, FALSE);
                            recorded = TRUE;
                        }
                    }
                    return !stopped;
                });
                if (stopped)
                    return FALSE;
            }
        }
    }
    return TRUE;
}

int CUtilitiesView::FindRepeatedWordPair(int from)
{
    for (int p = std::max(from, 0); p < WordCount; ++p)
        if (IsRepeatedWordPair(p))
            return p;
    return -1;
}

// A "-Form" token belongs to the word before it and is stepped over: in "run -Form run" the
// partner of 0 is 2. The result can lie beyond the last word, so callers compare it with
// WordCount.
int CUtilitiesView::SecondOfPair(int p) const
{
    const CQM1Doc& d = *Document;
    const int next = p + 1;
    if (next < kMaxTokens && d.TranslationSourceWords.GetAt(next) == u"-Form")
        return p + 2;
    return next;
}

// Two tokens pair when their compared words are equal or when both carry the surface form "*".
// Equal brackets and "quoteend" tokens may rightly stand side by side and are refused at once,
// without reaching the "*" test.
BOOL CUtilitiesView::IsRepeatedWordPair(int p) const
{
    const CQM1Doc& d = *Document;
    const int q = SecondOfPair(p);
    if (p < 0 || q >= WordCount)
        return FALSE;
    const CString first = ComparedWord(d.TranslationSourceWords.GetAt(p));
    if (first == ComparedWord(d.TranslationSourceWords.GetAt(q)))
        return first != u"[" && first != u"]" && first != u"quoteend";
    return d.TranslationSurfaceForms.GetAt(p) == u"*" && d.TranslationSurfaceForms.GetAt(q) == u"*";
}

// Marks the first pair still standing and returns TRUE. FALSE tells the caller that nothing is
// left to choose and the analysis can go on.
BOOL CUtilitiesView::ShowNextRepeatedPair()
{
    const int pair = FindRepeatedWordPair(0);
    if (pair < 0)
        return FALSE;
    SetTraceWordColor(pair, 1, TRUE);
    SetTraceWordColor(SecondOfPair(pair), 1, TRUE);
    ScrollUpperGridToWord(SecondOfPair(pair));
    LayOutVerse(WordCount);
    ResetVerseGridRows();
    return TRUE;
}

// Puts one clause bracket pair round each stretch that ends in ".", with the period inside: "a . b
// ." becomes "[ a . ] [ b . ]". An empty verse succeeds without brackets, and FALSE means that an
// insertion failed.
BOOL CUtilitiesView::FrameSentences()
{
    const CQM1Doc& d = *Document;
    if (WordCount == 0)
        return TRUE;
    if (!MakeStructureRecords(0, 0, TRUE))
        return FALSE;
    for (int p = 0; p < WordCount; ++p) {
        if (d.TranslationSourceWords.GetAt(p) != u".")
            continue;
        if (!MakeStructureRecords(p + 1, 0, FALSE))
            return FALSE;
        // The closing bracket now stands at p + 1, so a new clause opens at p + 2, but only when a
        // word follows. This keeps an empty clause from being opened after the last period.
        if (p + 2 < WordCount && !MakeStructureRecords(p + 2, 0, TRUE))
            return FALSE;
    }
    return TRUE;
}

// The stored positions are those that RemoveRepeatedWordAt wrote, each counted in the verse as the
// deletions before it had left it. They must therefore be replayed in their order: "4,4," removes
// the word at 4 and then the one that moved into its place.
void CUtilitiesView::ReplayManualAnalysis()
{
    CQM1Doc& d = *Document;
    DeletedWordPositions = d.GetManualAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType);
    CString items = DeletedWordPositions;
    if (items.Right(1) == u"^")
        items = items.Left(items.GetLength() - 1);
    int start = 0;
    for (int comma = items.Find(u','); comma >= 0; start = comma + 1, comma = items.Find(u',', start)) {
        const int n = _wtoi(items.Mid(start, comma - start));
        if (n < 0 || n >= WordCount)
            continue;  // a position the verse no longer has
        RemoveWordAt(n, WordCount);
        --WordCount;
        // The stored list holds just the word's own position, though its "-Form" was deleted along
        // with it. Leaving the token here would shift the later positions by one.
        if (n < WordCount && d.TranslationSourceWords.GetAt(n) == u"-Form") {
            RemoveWordAt(n, WordCount);
            --WordCount;
        }
    }
    LayOutVerse(WordCount);
    ResetVerseGridRows();
}

int CUtilitiesView::ExecuteFindReplaceRules()
{
    // A run that stops before its analysis is made (Cancel, Terminate, a
    // word declined) leaves the verse as it was, not a row of blank tokens.
    CQM1Doc& d = *Document;
    const int keptCount = WordCount;
    // The noun buffer is copied separately because a pass blanks its first entries unless text is
    // being appended.
    std::vector<CString> keptThings;
    for (INT_PTR i = 0; i < d.TranslationNounBuffer.GetSize(); ++i)
        keptThings.push_back(d.TranslationNounBuffer.GetAt(i));
    int result = 0;
    {
        // The block ends the life of kept before the verse is laid out again, so that the layout
        // shows the restored arrays. Release, called after a finished run, lets the new analysis
        // stand.
        CKeptVerseArrays kept(d);
        result = RunFindReplaceRules();
        if (result != 0)
            kept.Release();
    }
    if (result == 0) {
        WordCount = keptCount;
        for (std::size_t i = 0; i < keptThings.size(); ++i)
            d.TranslationNounBuffer.SetAt(static_cast<INT_PTR>(i), keptThings[i]);
        LayOutVerse(WordCount);
        ResetVerseGridRows();
    }
    return result;
}

// Returns 0 wherever the run is stopped and 1 once an analysis stands, even if repeated words
// still wait for the person's choice. Its caller puts the old verse back on 0, so the early
// returns need no clearing up.
int CUtilitiesView::RunFindReplaceRules()
{
    CQM1Doc& d = *Document;
    AnalysisWaitCursor cursor(d);
    // Emptied once, before the passes, so that its contents carry over when a pass starts again.
    OfferedWords.RemoveAll();
    // A pass starts again whenever the lookup has added a concept; every
    // addition makes the word known, so the passes are bounded.
    for (int pass = 0;; ++pass) {
        CancelRequested = FALSE;
        StepMode = FALSE;
        CapitalisedWordCounts.fill(0);
        // The leading blank lets a rule item that begins with a blank match the first word of the
        // verse. The text is built from VerseText again in each pass, since the previous pass has
        // rewritten its own copy.
        CString text = u" " + VerseText;
        text.MakeLower();
        for (int i = 0; i < kMaxTokens; ++i) {
            for (CStringArray* a : {&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationTargetWords,
                                    &d.TranslationAnalysis, &d.TranslationHistory, &d.TranslationSurfaceForms,
                                    &d.TranslationBriefGlosses})
                a->SetAt(i, CString());
            d.TranslationEntryIndexes[i] = -1;
        }
        if (!AppendTextMode)
            for (int i = 0; i < 35 && i < d.TranslationNounBuffer.GetSize(); ++i)
                d.TranslationNounBuffer.SetAt(i, CString());
        text = SwapParenthesisedAlternatives(text);
        if (!ApplyFindReplaceRules(text))
            return 0;
        // Lets a waiting Cancel click be handled, which can then set the flag tested next.
        PumpMessages();
        if (CancelRequested)
            return 0;
        int tokens = 0;
        const LookupOutcome outcome = LookUpWords(text, tokens);
        if (outcome == LookupOutcome::Declined)
            return 0;
        if (outcome == LookupOutcome::Added) {
            // Allows kMaxTokens fresh starts after the first pass, then gives up with a message.
            if (pass < kMaxTokens)
                continue;
            AfxMessageBox(u"The analysis was stopped: new concepts were added again and again.");
            return 0;
        }
        ShowTraceRulePosition(0, 0, 0);
        PumpMessages();
        if (CancelRequested)
            return 0;
        // Set only now that the lookup has succeeded; FrameSentences and the steps after it take
        // their bounds from this count.
        WordCount = tokens;
        if (!FrameSentences())
            return 0;
        LayOutVerse(WordCount);
        ClearTraceWordColors();
        ResetVerseGridRows();
        for (int p = 0; p < WordCount; ++p) {
            if (!IsRepeatedWordPair(p))
                continue;
            const CString first = ComparedWord(d.TranslationSourceWords.GetAt(p));
            // Settled before the rules run, because they may delete one of the two words.
            const BOOL sameWord = first == ComparedWord(d.TranslationSourceWords.GetAt(SecondOfPair(p)));
            const int deleted = ExecutePOSDisambiguationRules(p);
            if (TerminateRun)
                return 0;
            // Stepping back makes the loop test the same position again. With a word at 4, 5 and
            // 6, one deletion leaves it at 4 and 5, and without this the remaining pair would be
            // passed over. The repeat requires a deletion, so it comes to an end.
            if (sameWord && deleted && SecondOfPair(p) < WordCount &&
                ComparedWord(d.TranslationSourceWords.GetAt(SecondOfPair(p))) == first)
                --p;  // the word may still stand twice
        }
        ShowTraceRulePosition(0, 0, 0);
        PumpMessages();
        if (CancelRequested)
            return 0;
        // A first analysis hands the remaining pairs to the person and returns before the feature
        // rules; RemoveRepeatedWordAt continues from there and starts those rules when no pair is
        // left. A reanalysis replays the stored deletions instead of asking.
        if (!Reanalysing) {
            d.ShowArrowCursor();
            DeletedWordPositions.Empty();
            if (ShowNextRepeatedPair()) {
                EditMode = 26;
                SelectionStart = SelectionEnd = -1;
                return 1;
            }
        } else {
            ReplayManualAnalysis();
        }
        ScrollUpperGridToWord(0);
        if (!StageRunning)
            ExecuteFeatureSettingRules();
        return 1;
    }
}

// Also refuses when there is no document, so the handlers may use Document freely once this has
// returned TRUE.
BOOL CUtilitiesView::AnalyzerCheck()
{
    HidePopups();
    if (Document && Document->CurrentProjectName() == u"Analyzer")
        return TRUE;
    AfxMessageBox(u"The analyzer is available only when the target language is 'Analyzer'.");
    return FALSE;
}

void CUtilitiesView::OnAnalyze()
{
    if (!AnalyzerCheck())
        return;
    QuietRuleRun = FALSE;
    TerminateRun = FALSE;
    // Another copy of the program may have changed the rules since the last run.
    Document->RestructuringRulesChanged = TRUE;
    Reanalysing = FALSE;
    // The line still showing the last generation (or nothing generated) is
    // blanked on screen; its bound text keeps the value.
    if (Document->GeneratedText.IsEmpty() || Document->GeneratedText == InfoLineText) {
        InfoLineEdit.SetWindowText(u"");
        RepaintNow(InfoLineEdit);
    }
    // The stored target text stays until Generate stores the new one, so
    // that a run stopped half-way loses nothing.
    const CString entered = VerseText;
    // The run reads VerseText itself, so the markers are taken out of the member for its duration.
    // The entered text is put back afterwards whether the run finished or was stopped.
    StripUnderscoreMarkers();
    ExecuteFindReplaceRules();
    VerseText = entered;
}

void CUtilitiesView::OnReanalyze()
{
    if (!AnalyzerCheck())
        return;
    Document->RestructuringRulesChanged = TRUE;
    QuietRuleRun = TRUE;
    TerminateRun = FALSE;
    // Makes the run replay the stored deletions where OnAnalyze would ask about repeated words.
    Reanalysing = TRUE;
    if (Document->GeneratedText == InfoLineText) {
        InfoLineEdit.SetWindowText(u"");
        RepaintNow(InfoLineEdit);
    }
    ExecuteFindReplaceRules();
}

// Handles one deletion and then shows the next pair. A click outside the verse or a refused
// confirmation deletes nothing and shows the current pair again.
void CUtilitiesView::RemoveRepeatedWordAt(int clicked)
{
    CQM1Doc& d = *Document;
    if (clicked >= 0 && clicked < WordCount && AfxMessageBox(u"Confirm deleting this word.", MB_OKCANCEL) == IDOK) {
        RemoveWordAt(clicked, WordCount);
        --WordCount;
        VerseEdited = TRUE;
        CString position;
        // Added before the "-Form" token is removed and in the order of the deletions, which is
        // the form ReplayManualAnalysis reads: deleting at 5 and then at 3 gives "5,3,".
        position.Format(u"%i,", clicked);
        DeletedWordPositions += position;
        if (clicked < WordCount && d.TranslationSourceWords.GetAt(clicked) == u"-Form") {
            RemoveWordAt(clicked, WordCount);
            --WordCount;
        }
    }
    RefreshEditedVerse();
    SelectionStart = SelectionEnd = -1;
    if (ShowNextRepeatedPair())
        return;
    ScrollUpperGridToWord(0);
    // No pair is left, so the choosing mode ends. A stage run moves to the next verse, while a
    // single analysis goes on to the feature rules that RunFindReplaceRules had put off.
    EditMode = 0;
    if (StageRunning)
        GoToNextVerse();
    else
        ExecuteFeatureSettingRules();
}
