// The stage sequencer: which rule the driver runs next, in the fixed order of
// stages (by category, group and rule within a stage), and the passes that
// belong between stages.
#include "generator/ExecuteRules.h"
#include "generator/ListItems.h"
#include "generator/ShownForm.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/ui/MessageBox.h"
#include "shared/CategoryNames.h"

namespace {

// Being a CString, it can start a concatenation: two bare literals cannot be joined with "+", as
// the message lines in ShowReadyStep would need.
const CString SequencerLineEnd = u"\r\n";

// The stage caption of a rule type in the "Ready to begin" step.
CString StageCaption(int ruleType)
{
    // The cases stand in the order the stages first run. A type with no case gives an empty
    // caption, so the step's "Rule Type - " line would end there.
    switch (ruleType) {
    case 12: return u"Theta Grid Adjustment";
    case 10: return u"Transfer";
    case 1: return u"Feature Copying";
    case 4: return u"Spellout";
    case 6: return u"Clitic";
    case 7: return u"Movement";
    case 8: return u"Phrase Structure";
    case 13: return u"Pronoun and Switch Reference Identification";
    case 14: return u"Pronoun and Switch Reference Spellout";
    case 5: return u"Word Morphophonemic";
    case 9: return u"Find/Replace";
    default: return CString();
    }
}

// 106 and 107 lie beyond the clause categories and are named here. By LastStageCategory, the walk
// by category gets to them in stage 4 alone.
CString SequencerCategoryName(int category)
{
    if (category == 106)
        return u"User Defined";
    if (category == 107)
        return u"All Categories";
    return CategoryName(category);
}

// The last category of a rule type's stage; 0 for the types whose groups do
// not depend on the category.
int LastStageCategory(int ruleType)
{
    // The walk goes 1-8, then 101-105, then 106 and 107, and stops at this value. Stages 6 and 8
    // start at 101, so 105 gives them five categories; stage 14 gets categories 1 and 2, and stage
    // 9 just category 1.
    switch (ruleType) {
    case 1: case 6: case 8: return 105;
    case 4: return 107;
    case 9: return 1;
    case 14: return 2;
    case 11: return 8;
    default: return 0;
    }
}

bool IsCategoryFreeStage(int ruleType)
{
    // For these types IsCandidateReady overwrites CurrentCategory with a category of the
    // breakpoint or the rule, so its value says nothing about how far the walk has come.
    // GetNextRule must not step it as it does in the other stages.
    return ruleType == 5 || ruleType == 7 || ruleType == 10 || ruleType == 12 || ruleType == 13;
}

// The table code of GetRuleInputCategory for the structural stages.
int InputCategoryTable(int ruleType)
{
    // IsCandidateReady asks this for types 7, 10, 12 and 13, so the default is the code for type
    // 10. Type 5 passes its own code, 7, directly.
    switch (ruleType) {
    case 13: return 4;
    case 12: return 3;
    case 7: return 6;
    default: return 1;
    }
}

// The order the verse's words are searched in: by length, then by their
// units as memory, which tells most words apart without comparing them unit
// by unit.
bool ShorterOrBefore(std::u16string_view a, std::u16string_view b)
{
    // "so" sorts before "and" because it is shorter. Equal lengths are also what allows the
    // comparison below to read the same number of bytes from both.
    if (a.size() != b.size())
        return a.size() < b.size();
    // On a little-endian machine this is not alphabetical order. That does no harm as long as the
    // sort and the binary search both use this same function.
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) < 0;
}

}  // namespace

// Moves the cursor (rule type, category, group, rule) to the next rule that IsCandidateReady
// accepts and returns 1, or returns 0 at the end of the last stage or when termination is
// requested. The cursor lives in members between calls, so a caller that changes them changes
// where the walk resumes. When a group runs out the next group is tried, then the next category,
// then EnterNextStage.
int CExecuteRules::GetNextRule()
{
    if (TerminateRequested)
        return 0;
    CQM1Doc& doc = *Document;
    ReferencesRecorded = FALSE;
    GrammarSpyTexts[0].Empty();
    GrammarSpyTexts[1].Empty();
    // All four at -1 means the verse has not been started. The rule begins at 0 because the loop
    // raises it before use, so the first candidate is rule 1.
    if (CurrentRuleType == -1 && CurrentCategory == -1 && CurrentGroup == -1 && CurrentRule == -1) {
        CurrentRuleType = 12;
        CurrentCategory = 1;
        CurrentGroup = 1;
        CurrentRule = 0;
        GroupCount = -1;
        CurrentGroupName.Empty();
        RuleCountInGroup = -1;
        PhraseStructureSecondPass = FALSE;
    }
    // Each turn takes one step: a rule, a group, a category or a stage. Empty groups and skipped
    // rules therefore cost a turn and do not end the search.
    for (;;) {
        CandidateAtBreakpoint = FALSE;
        BreakpointReachedAtStart = FALSE;
        // An empty name and a count of -1 mean "not looked up yet". The count cannot use 0 for
        // this, since a group without rules is a valid answer.
        if (CurrentGroupName.IsEmpty() || RuleCountInGroup == -1) {
            // The group's name and count as the document kept them; the
            // readers are asked for what it has not kept yet.
            const CQM1Doc::SequencerGroupAnswers* kept =
                doc.SequencerGroup(CurrentRuleType, CurrentCategory, CurrentGroup);
            bool asked = false, keptName = false;
            if (CurrentGroupName.IsEmpty()) {
                if (kept && kept->HasName) {
                    CurrentGroupName = kept->Name;
                    keptName = true;
                } else {
                    CurrentGroupName = doc.KeptRuleGroupName(CurrentRuleType, CurrentCategory, CurrentGroup);
                    asked = true;
                }
            }
            // The recorded count is taken only when no reader was asked just now and the record's
            // name is the current one. Otherwise a count belonging to a differently named group
            // could be applied to this one.
            if (RuleCountInGroup == -1) {
                // A name just taken from the record is its name.
                if (!asked && kept && kept->HasCount &&
                    (keptName || SameText(kept->Name.view(), CurrentGroupName.view()))) {
                    RuleCountInGroup = kept->Count;
                } else {
                    RuleCountInGroup =
                        doc.CountRulesInGroup(CurrentRuleType, CurrentCategory, CurrentGroupName, TRUE, CString());
                    asked = true;
                }
            }
            if (asked)
                doc.NoteSequencerGroup(CurrentRuleType, CurrentCategory, CurrentGroup, CurrentGroupName);
        }
        // With three rules the cursor goes 0, 1, 2, 3 and then falls through to the next group. A
        // refused rule may have changed CurrentCategory, but name and count are already loaded, so
        // the rest of the group is unaffected.
        if (CurrentRule < RuleCountInGroup) {
            ++CurrentRule;
            if (IsCandidateReady())
                return 1;
            continue;
        }
        // The group is used up.
        if (GroupCount == -1) {
            // The number of groups is filed in the record under group 0, which is free because
            // real groups count from 1.
            const CQM1Doc::SequencerGroupAnswers* kept = doc.SequencerGroup(CurrentRuleType, CurrentCategory, 0);
            if (kept && kept->HasGroupCount) {
                GroupCount = kept->GroupCount;
            } else {
                GroupCount = doc.KeptRuleGroupCount(CurrentRuleType, CurrentCategory);
                doc.NoteSequencerGroup(CurrentRuleType, CurrentCategory, 0, CString());
            }
        }
        if (CurrentGroup < GroupCount) {
            ++CurrentGroup;
            CurrentGroupName.Empty();
            RuleCountInGroup = -1;
            CurrentRule = 0;
            // In category 106 the next group number comes from NextUserCategoryGroup, and a result
            // of 0 or less ends the category. In stages 5, 7, 10 and 12 a 106 may merely be the
            // last rule's input category, so there the plain next group is taken.
            if (CurrentCategory != 106 || CurrentRuleType == 5 || CurrentRuleType == 7 || CurrentRuleType == 10 ||
                CurrentRuleType == 12)
                continue;
            CurrentGroup = doc.NextUserCategoryGroup(CurrentRuleType, CurrentGroup);
            if (CurrentGroup > 0)
                continue;
        }
        // The category is used up.
        GroupCount = -1;
        CurrentGroupName.Empty();
        RuleCountInGroup = -1;
        // With 0 here and a last category of 0, the test below fails whatever category the last
        // rule left behind, and the walk goes on to the next stage.
        if (IsCategoryFreeStage(CurrentRuleType))
            CurrentCategory = 0;
        const int last = LastStageCategory(CurrentRuleType);
        if (CurrentCategory < last) {
            // Steps over the gap in the numbering: after 8 comes 101, not 9.
            CurrentCategory = CurrentCategory + 1 == 9 ? 101 : CurrentCategory + 1;
            CurrentGroup = 1;
            CurrentRule = 0;
            if (CurrentCategory != 106)
                continue;
            // Category 106 starts at the group found from 1 on, not at group 1 itself. If there is
            // none, stage 4 goes straight to 107, with group 1 and rule 0 already set above.
            const int group = doc.NextUserCategoryGroup(CurrentRuleType, 1);
            if (group > 0) {
                CurrentGroup = group;
                continue;
            }
            if (last == 107) {
                CurrentCategory = 107;
                continue;
            }
        }
        // The stage is used up.
        if (!EnterNextStage()) {
            if (Window && (CallbacksToDevelopmentView || CallbacksToRegenerationDialog))
                Window->ShowRuleProgress(0, 0, 0, 0);
            return 0;
        }
    }
}

// The stages run 12, 10, 1, 4, 6, 7, 8, 13, 14, 8 again, 5, 9. Work that belongs between two
// stages is done here, before the cursor is reset to the start of the new one. Returns FALSE after
// stage 9, and for a type outside the sequence.
BOOL CExecuteRules::EnterNextStage()
{
    switch (CurrentRuleType) {
    case 12:
        CurrentRuleType = 10;
        break;
    case 10:
        // Entries of two words are split after stage 10, so that the stages from 1 on meet each
        // word as a token of its own.
        WordCount = ExpandConstituentEntries(WordCount);
        CurrentRuleType = 1;
        break;
    case 1:
        CurrentRuleType = 4;
        break;
    case 4:
        CurrentRuleType = 6;
        break;
    case 6:
        CurrentRuleType = 7;
        break;
    case 7:
        CurrentRuleType = 8;
        break;
    case 8:
        // Stage 8 runs twice, and this flag tells which way to leave it: to 13 after the first
        // pass, to 5 after the second.
        if (!PhraseStructureSecondPass) {
            SetVerbSequenceFeature();
            CurrentRuleType = 13;
        } else {
            WordCount = InsertClitics(WordCount);
            CurrentRuleType = 5;
        }
        break;
    case 13:
        CurrentRuleType = 14;
        break;
    case 14:
        // Must be set before stage 8 is entered again; without it the sequence would go round 8,
        // 13 and 14 without end.
        PhraseStructureSecondPass = TRUE;
        CurrentRuleType = 8;
        break;
    case 5:
        CurrentRuleType = 9;
        AttachHyphenatedWords();
        break;
    case 9:
        // Capitals go in last, once the rules of stage 9 are through, into the text that
        // BuildGeneratedText made when that stage began.
        CapitalizeSentenceStarts();
        return FALSE;
    default:
        return FALSE;
    }
    // Stages 6 and 8 have rules for the phrase and clause categories alone, so they skip 1-8.
    CurrentCategory = CurrentRuleType == 6 || CurrentRuleType == 8 ? 101 : 1;
    CurrentGroup = 1;
    CurrentRule = 0;
    GroupCount = -1;
    CurrentGroupName.Empty();
    RuleCountInGroup = -1;
    if (CurrentRuleType == 14 && Document->DeletePROModifiers)
        DeleteWordsModifyingPro();
    // Runs after AttachHyphenatedWords, so the text is built from the joined words. Position 0
    // lets a breakpoint on a rule of this stage pass the position test in IsCandidateReady.
    if (CurrentRuleType == 9) {
        Breakpoint.Position = 0;
        BuildGeneratedText(WordCount, CallbacksToDevelopmentView);
    }
    return TRUE;
}

// Decides whether the rule under the cursor is to run. FALSE sends GetNextRule on to the following
// rule. The tests go by status, source language, trigger words and input category, and stop at the
// first that fails.
BOOL CExecuteRules::IsCandidateReady()
{
    CQM1Doc& doc = *Document;
    const int type = CurrentRuleType;
    // Taking the breakpoint's own category makes the comparison below depend on type, group and
    // rule alone. The rule's real input category replaces it further down.
    if (type == 12 || type == 10 || type == 5 || type == 7 || type == 13)
        CurrentCategory = Breakpoint.Category;
    if (type == Breakpoint.RuleType && CurrentCategory == Breakpoint.Category && CurrentGroup == Breakpoint.Group &&
        CurrentRule == Breakpoint.Rule) {
        CandidateAtBreakpoint = TRUE;
        // Stepping starts here just for a breakpoint at the very start of a rule. One at a later
        // position merely marks the candidate, which is enough for a skipped rule to explain
        // itself.
        if (Breakpoint.Position == 0 && CurrentPosition <= 0) {
            StepMode = TRUE;
            BreakpointReachedAtStart = TRUE;
            if (Window)
                Window->SetSelectedWord(-1);
        }
    }
    if (StepMode)
        ShowReadyStep();
    // The analysis view shows the rule without its category.
    if (Window && (CallbacksToDevelopmentView || CallbacksToRegenerationDialog || CallbacksToAnalysisView))
        Window->ShowRuleProgress(type, CurrentCategory, CurrentGroup, CurrentRule);

    // A skipped rule explains itself when steps are shown or the breakpoint
    // names it.
    auto skip = [&](const char16_t* message) {
        // Turns step mode on and leaves it on, so after a skipped breakpoint rule the following
        // rules are shown step by step too.
        if (StepMode || CandidateAtBreakpoint) {
            StepMessage = message;
            StepMode = TRUE;
            ShowGrammarSpyStep(StepMessage, -1, 1, 0);
        }
        return FALSE;
    };
    if (type == 7 || type == 10 || type == 12 || type == 13) {
        // The answers the document kept for the rule, from the first on; the
        // readers are asked from the first one it has not kept (so `kept`
        // is not used after a reader was asked), and what they kept is
        // noted for the next verse.
        const int table = InputCategoryTable(type);
        const CQM1Doc::SequencerRuleAnswers* kept = doc.SequencerRule(type, CurrentGroupName, CurrentRule);
        // Known counts the answers on record in the order of the tests: 1 status, 2 language, 3
        // trigger words, 4 input category. With 2, status and language come from the record and
        // the other two are asked for. A rule that is turned off may stay at 1, as the later
        // questions are not reached.
        const int known = kept ? kept->Known : 0;
        int status = 0;
        if (known >= 1) {
            status = kept->Status;
        } else {
            status = doc.GetRuleStatus(type, CurrentCategory, CurrentGroupName, CurrentRule, TRUE);
            doc.NoteSequencerRule(type, CurrentGroupName, CurrentRule, table);
        }
        if (status == 0)
            return skip(u"This rule is turned off so it won't be executed now.");
        const CString* language = nullptr;
        if (known >= 2) {
            // The recorded label also goes into the memo, which then answers for this rule just as
            // after a real lookup.
            language = &RememberRuleLanguage(type, CurrentGroupName, CurrentRule, kept->Language);
        } else {
            language = &RuleSourceLanguageLabel(type, CurrentGroupName, CurrentRule, TRUE);
            doc.NoteSequencerRule(type, CurrentGroupName, CurrentRule, table);
        }
        const std::u16string_view label = language->view();
        if (!label.empty()) {
            // Type 0 takes rules labelled Hebrew, 1 and 2 those labelled Greek, 3 and up those
            // labelled English. For type 2, a "Hebrew" rule is skipped and a "Greek" one goes on
            // to the next test. A rule without a label applies to every text.
            const int t = doc.CurrentSourceTextType;
            if (label.starts_with(u"Hebrew") && t != 0)
                return skip(u"This rule only applies to Hebrew text so it will not be executed now.");
            if (label.starts_with(u"Greek") && (t == 0 || t > 2))
                return skip(u"This rule only applies to Greek text so it will not be executed now.");
            // The label reader answers only "Hebrew" or "Greek" today; an
            // English label would mean the English texts.
            if (label.starts_with(u"English") && t < 3)
                return skip(u"This rule only applies to English text so it will not be executed now.");
        }
        bool found = false;
        if (known >= 3) {
            found = HasTriggerWordInVerse(kept->TriggerWord);
        } else {
            found = HasTriggerWordInVerse(doc.GetRuleTriggerWord(type, CurrentGroupName, CurrentRule));
            doc.NoteSequencerRule(type, CurrentGroupName, CurrentRule, table);
        }
        if (!found)
            return skip(u"This rule has trigger words but none of them were found in this verse.  So this rule "
                        u"will not be executed now.");
        if (known >= 4) {
            // From here on CurrentCategory is the category the rule works on. The walk is not
            // disturbed, because these stages do not advance by category.
            CurrentCategory = kept->InputCategory;
        } else {
            CurrentCategory = doc.GetRuleInputCategory(CurrentGroupName, CurrentRule, table, TRUE);
            doc.NoteSequencerRule(type, CurrentGroupName, CurrentRule, table);
        }
    }
    // Cleared for each candidate that gets this far, so that a name read for an earlier rule of
    // category 106 does not stay in force.
    UserDefinedCategory.Empty();
    if (type == 5) {
        // As for the structural rules above.
        const CQM1Doc::SequencerRuleAnswers* kept = doc.SequencerRule(type, CurrentGroupName, CurrentRule);
        // For stage 5 the count has another meaning: 1 is the input category, 2 the user-defined
        // category, which is asked for just when the first answer is 106.
        const int known = kept ? kept->Known : 0;
        if (known >= 1) {
            CurrentCategory = kept->InputCategory;
        } else {
            CurrentCategory = doc.GetRuleInputCategory(CurrentGroupName, CurrentRule, 7, TRUE);
            doc.NoteSequencerRule(type, CurrentGroupName, CurrentRule, 7);
        }
        if (CurrentCategory == 106) {
            if (known >= 2) {
                UserDefinedCategory = kept->UserCategory;
            } else {
                UserDefinedCategory = doc.GetRuleUserDefinedCategory(CurrentGroupName, CurrentRule);
                doc.NoteSequencerRule(type, CurrentGroupName, CurrentRule, 7);
            }
        }
    }
    if (type == 7 && (CurrentCategory < 1 || CurrentCategory > 105)) {
        // A movement rule without a valid category cannot be matched: it is
        // skipped, and the box says so.
        CString contact;
        contact.Format(SupportContactText, doc.SupportEmailAddress.GetString());
        AfxMessageBox(CString(u"Attention: The Movement rule that is to be executed now has an invalid Syntactic "
                              u"Category.  So this rule will not be executed now.") +
                          contact +
                          u"  To correct this problem, you will need to go to your Movement rules and specify the "
                          u"syntactic category (upper left corner of the rule dialog) for each movement rule.",
                      MB_OK);
        return FALSE;
    }
    return TRUE;
}

// Tells whether one of the rule's trigger words occurs in the verse; a rule without trigger words
// passes. Words must match whole and in the same case, so "God" does not match "Gods". The verse's
// words are split and sorted once and reused until VerseWordList changes.
BOOL CExecuteRules::HasTriggerWordInVerse(const CString& triggerWords) const
{
    if (triggerWords.IsEmpty())
        return TRUE;
    const std::u16string_view words = triggerWords.view();
    if (!TriggerListSplitDone || !SameText(TriggerListSplit.view(), VerseWordList.view())) {
        // The words below are views into this copy, so it must be assigned before the split and
        // left alone while they are in use.
        TriggerListSplit = VerseWordList;
        TriggerListWords.clear();
        const std::u16string_view list = TriggerListSplit.view();
        // A word counts only between two commas: ",say,God," gives "say" and "God", while
        // "say,God," would give "God" alone.
        for (std::size_t comma = list.find(u','); comma != std::u16string_view::npos;) {
            const std::size_t next = list.find(u',', comma + 1);
            if (next == std::u16string_view::npos)
                break;
            TriggerListWords.push_back(list.substr(comma + 1, next - comma - 1));
            comma = next;
        }
        std::sort(TriggerListWords.begin(), TriggerListWords.end(), ShorterOrBefore);
        TriggerListSplitDone = true;
    }
    // An empty piece (a trailing ",") names no word. A word of the list
    // stands between commas.
    return ForEachListItem(words, [&](std::u16string_view word) {
        return !word.empty() && std::binary_search(TriggerListWords.begin(), TriggerListWords.end(), word,
                                                   ShorterOrBefore);
    });
}

// Announces the candidate before any test is made, so a rule that is then skipped has already been
// named to the user.
void CExecuteRules::ShowReadyStep()
{
    CQM1Doc& doc = *Document;
    const int type = CurrentRuleType;
    CString message = CString(u"Ready to begin executing the following rule:") + SequencerLineEnd + u"Rule Type - " +
        StageCaption(type);
    if (type == 1 || type == 4 || type == 6 || type == 8 || type == 14)
        message += SequencerLineEnd + u"Syntactic Category - " + SequencerCategoryName(CurrentCategory);
    CString name = doc.GetRuleName(type, CurrentCategory, CurrentGroupName, CurrentRule, TRUE, CString());
    // The stored name can carry more after a "^"; only the part before it is shown.
    const int caret = name.Find(u'^');
    if (caret >= 0)
        name = name.Left(caret);
    message += SequencerLineEnd + u"Group Name - " + CurrentGroupName + SequencerLineEnd + u"Rule's Name - " + name;
    StepMessage = message;
    if (Window) {
        Window->ClearWordHighlights();
        Window->RedisplayStructure(WordCount);
        Window->HighlightWord(0, TraceNone, TRUE);
        Window->SetTracedRuleType(type);
        Window->ClearStructureGrid();
    }
    ShowGrammarSpyStep(StepMessage, -1, 1, 0);
}

// Splits each word whose target form holds a "[" into two tokens: the entry's stem stays in place
// and its constituent is inserted after it. The inserted word is cut before its own "[", so the
// loop does not split it again when it gets there.
int CExecuteRules::ExpandConstituentEntries(int wordCount)
{
    CQM1Doc& doc = *Document;
    WordCount = wordCount;
    for (int i = 0; i < WordCount; ++i) {
        if (std::as_const(doc.TranslationTargetWords)[i].Find(u'[') < 0)
            continue;
        const int entry = doc.TranslationEntryIndexes[i];
        const int category = GetLabelCategory(doc.TranslationFeatures[i]);
        CString stem, constituents;
        if (const CTargetLexicon::Category* lexicon = doc.TargetLexicon.Get(category)) {
            // The entry can be -1, for instance after a relativized noun was left as a gap. Stem
            // and constituents then stay empty, and so do the word, features and gloss of the
            // inserted token.
            if (entry >= 0 && entry < lexicon->Roots.GetSize() && entry < lexicon->Constituents.GetSize()) {
                stem = lexicon->Roots[entry];
                constituents = lexicon->Constituents[entry];
            }
        }
        // The second word needs a token of its own: a full verse keeps the
        // entry whole and the overflow ends the verse.
        if (!HasRoomFor(1))
            break;
        doc.TranslationTargetWords[i] = CTargetLexicon::StemOf(stem);
        InsertTokens(i + 1, 1);
        // The constituent reads word, features in "[ ]", gloss in "( )". "up[A-x](off)" has its
        // marks at 2, 6 and 7, which gives the word "up", the features "A-x" and the gloss "off".
        // The gloss length leaves out the last character, taken to be the ")".
        const int open = constituents.Find(u'[');
        const int close = open < 0 ? -1 : constituents.Find(u']', open);
        const int paren = open < 0 ? -1 : constituents.Find(u'(', open);
        const int next = i + 1;
        doc.TranslationTargetWords[next] = open < 0 ? constituents : constituents.Left(open);
        doc.TranslationFeatures[next] = close < 0 ? CString() : constituents.Mid(open + 1, close - open - 1);
        doc.TranslationTargetGlosses[next] =
            paren < 0 ? CString() : constituents.Mid(paren + 1, constituents.GetLength() - paren - 2);
        doc.TranslationSourceWords[next] = u"---";
        doc.TranslationEntryIndexes[next] = entry;
    }
    return WordCount;
}

// Marks each verb with its place among the verbs of its category 102 phrase, in the feature named
// "Sequence". A project whose verbs have no such feature is left unchanged.
void CExecuteRules::SetVerbSequenceFeature()
{
    CQM1Doc& doc = *Document;
    const int features = doc.GetFeatureCount(2, FALSE, CString());
    int sequence = 0;
    for (int n = 1; n <= features && sequence == 0; ++n)
        if (doc.GetFeatureName(2, n, FALSE, CString()) == u"Sequence")
            sequence = n;
    if (sequence == 0)
        return;
    auto setLetter = [&](int token, TCHAR letter) {
        CString& label = doc.TranslationFeatures[token];
        // A verb's features start three places after the "-", behind the sense digit and letter.
        // With the "-" at 1 and Sequence as feature 4 the position is 7, and a label of six
        // characters first gets two dots.
        const int position = label.Find(u'-') + 3 + (sequence - 1);
        // A label too short for the feature gets empty positions up to it.
        while (label.GetLength() <= position)
            label += u'.';
        label.SetAt(position, letter);
    };
    // A phrase of the same category nested in another is reached later in the loop, so its own
    // marking replaces the one its verbs got from the outer phrase.
    for (int j = 0; j < WordCount; ++j) {
        if (GetLabelCategory(doc.TranslationFeatures[j]) != 102)
            continue;
        const int end = FindEmbeddingEnd(j, WordCount);
        std::vector<int> verbs;
        for (int k = j; k < end; ++k)
            if (GetLabelCategory(doc.TranslationFeatures[k]) == 2)
                verbs.push_back(k);
        if (verbs.size() == 1) {
            setLetter(verbs[0], u'N');
            continue;
        }
        // Two verbs get F and L, three get F, C and L. A lone verb was given N above, and a phrase
        // without verbs runs no turn.
        for (size_t v = 0; v < verbs.size(); ++v)
            setLetter(verbs[v], v == 0 ? u'F' : v + 1 == verbs.size() ? u'L' : u'C');
    }
}

// Joins the target words into GeneratedText, one space after each. A token with an empty or blank
// target word is left out together with its gloss.
void CExecuteRules::BuildGeneratedText(int wordCount, BOOL withGlosses)
{
    CQM1Doc& doc = *Document;
    CString text;
    for (int i = 0; i < wordCount && i < CQM1Doc::MaxVerseTokens; ++i) {
        const CString& target = std::as_const(doc.TranslationTargetWords)[i];
        if (target.IsEmpty() || target == u" ")
            continue;
        const int before = text.GetLength();
        AppendShownForm(text.str(), target.view(), false);
        // Some target words may add nothing to the text; testing the length avoids a double space
        // after them.
        if (text.GetLength() > before)
            text += u' ';
        const CString& gloss = std::as_const(doc.TranslationTargetGlosses)[i];
        // A gloss "-PL" becomes "<ARI>(PL)<> ". CapitalizeSentenceStarts looks for exactly these
        // marks to pass over glosses, so the two must change together. Glosses that are just a
        // bracket or a full stop are left out.
        if (withGlosses && !gloss.IsEmpty() && gloss != u"{" && gloss != u"}" && gloss != u"[" && gloss != u"]" &&
            gloss != u"(" && gloss != u")" && gloss != u".")
            text += u"<ARI>(" + (gloss[0] == u'-' ? gloss.Mid(1) : gloss) + u")<> ";
    }
    text.TrimRight(u' ');
    doc.GeneratedText = text;
}

void CExecuteRules::CapitalizeSentenceStarts()
{
    CQM1Doc& doc = *Document;
    CString text = doc.GeneratedText;
    const CString& implicit = doc.CharactersForMarkingImplicitInfo;
    const CString& finals = doc.SortingSentenceFinalCharacters;
    // A capital is due at the start of the text as well as after a sentence-final character.
    BOOL capitalize = TRUE;
    // Until a capital is due, only a sentence-final character or a gloss
    // changes anything.
    const std::u16string stops = finals.str() + u'<';
    for (int i = 0; i < text.GetLength();) {
        if (!capitalize) {
            const std::size_t stop = text.view().find_first_of(stops, static_cast<std::size_t>(i));
            if (stop == std::u16string_view::npos)
                break;
            i = static_cast<int>(stop);
        }
        // Looked at in place: the text changes only where a capital goes in.
        const std::u16string_view rest = text.view().substr(static_cast<std::size_t>(i));
        if (rest.starts_with(u"<ARI>")) {
            // The 5 is the length of "<ARI>". With no closing "<>" the rest of the text is left as
            // it is.
            const int end = text.Find(u"<>", i + 5);
            if (end < 0)
                break;
            i = end + 2;
            continue;
        }
        const TCHAR c = text[i];
        int length = 1;
        // Spaces and the marks for implicit information are passed over with the capital still
        // due. The first other character settles it, whether or not the table has a capital for
        // it.
        if (capitalize && c != u' ' && implicit.Find(c) < 0) {
            // Read, not written: the tables keep their change counts.
            const CStringArray& characters = std::as_const(doc.CharacterValueCharacters);
            const CStringArray& capitals = std::as_const(doc.CharacterValueCapitals);
            // The first entry that fits wins, so a character written with several letters must
            // stand in the table before one that is its beginning.
            for (int k = 0; k < doc.CharacterValueCount && k < characters.GetSize(); ++k) {
                const std::u16string_view character = characters[k].view();
                if (character.empty() || !rest.starts_with(character))
                    continue;
                length = static_cast<int>(character.size());
                if (k < capitals.GetSize() && !capitals[k].IsEmpty()) {
                    // Put in place: the rest of the text stays where it is.
                    const CString& capital = capitals[k];
                    // This changes the text that `rest` looks into, so `rest` must not be read
                    // afterwards. The capital may differ in length from the small form, which is
                    // why the step is then taken from the capital.
                    text.str().replace(static_cast<std::size_t>(i), static_cast<std::size_t>(length), capital.str());
                    length = capital.GetLength();
                }
                break;
            }
            capitalize = FALSE;
        }
        // Tests the character as it was before any replacement. A final character that has just
        // used up the capital makes it due again, so in "..." it stays due for the next word.
        if (finals.Find(c) >= 0)
            capitalize = TRUE;
        i += length;
    }
    doc.GeneratedText = text;
}

// Files a label already known for a rule in the one-entry memo and returns a reference into it.
// The reference shows another rule's label once the memo is refilled, so use it before the next
// lookup.
const CString& CExecuteRules::RememberRuleLanguage(int ruleType, const CString& groupName, int rule,
                                                   const CString& label)
{
    RuleLanguageMemo& memo = RuleLanguage;
    if (!memo.Holds(Document, ruleType, groupName, rule, TRUE)) {
        // The rules of a group follow one another, most with the same
        // label: a text is copied only where it differs.
        if (!SameText(memo.Label.view(), label.view()))
            memo.Label = label;
        if (!SameText(memo.Group.view(), groupName.view()))
            memo.Group = groupName;
        // These fields and the group name are the key that Holds compares; one left stale would
        // hand this label to a different rule.
        memo.RuleType = ruleType;
        memo.Rule = rule;
        memo.Project = TRUE;
        memo.Document = Document;
    }
    return memo.Label;
}
