// The end of a source analysis: the feature-setting rules, the phrases, the
// grammar's source-analysis rules through the generator, the quotation
// markers and the labels turned into records.
#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"
#include "views/PropositionAnalysis/PropositionAnalysisIds.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

// The same number is written out as "@18@@" in the rule reference that ApplyFeatureSettingRules
// builds, so the two must be changed together.
constexpr int kFeatureSettingType = 18;
const CString kLineEnd = u"\r\n";

// The short category of a label: before its first "-" for a word, phrase or
// clause label, the whole label otherwise.
CString ShortCategory(CQM1Doc& doc, const CString& label)
{
    // A label "N-1A" with a category above 0 becomes "N". A label without a dash, such as
    // "period", comes back whole by either path, which lets skip words name it directly.
    if (doc.GetLabelCategory(label) > 0) {
        const int dash = label.Find(u'-');
        return dash >= 0 ? label.Left(dash) : label;
    }
    return label;
}

}  // namespace

// Overwrites single feature letters of a label and leaves the rest, so the label keeps its length.
// The code is a comma-separated list by position, in which an empty place means that the old
// letter stays. Code left over after the label's last letter is ignored.
void CUtilitiesView::SetTokenFeatures(int tokenIndex, CString featureCode, CString ruleReference)
{
    CQM1Doc& d = *Document;
    if (tokenIndex < 0 || tokenIndex >= WordCount)
        return;
    const CString old = d.TranslationFeatures.GetAt(tokenIndex);
    const int dash = old.Find(u'-');
    // The part up to the dash and the next two characters, three for a label starting with "N",
    // are never overwritten. For "V-ABCDEF" the dash is at 1, so 4 characters are kept and the
    // first replaceable letter is "C".
    const int kept = dash + (old.Left(1) == u"N" ? 4 : 3);
    CString result = old.Left(kept);
    int c = 0;
    // The code "x,,z" on "V-ABCDEF" goes like this: "x" replaces "C" and c moves to 2; the ","
    // there keeps "D" and c moves to 3; "z" replaces "E"; the code is then used up and "F" stays.
    // The result is "V-ABxDzF".
    for (int i = std::max(kept, 0); i < old.GetLength(); ++i) {
        if (c < featureCode.GetLength() && featureCode[c] != u',') {
            result += featureCode[c];
            c += 2;  // the letter and the "," after it
        } else {
            result += old[i];
            ++c;
        }
    }
    d.TranslationFeatures.SetAt(tokenIndex, result);
    // A rule that sets the letters a word already has leaves no entry in its history.
    if (result != old)
        d.TranslationHistory.SetAt(tokenIndex, d.TranslationHistory.GetAt(tokenIndex) + u"features changed from@" + old +
                                                   u" to " + result + u" by " + ruleReference);
}

// Runs the groups and their rules in order, each rule over the whole verse, so a later rule sees
// the labels and positions left by the earlier ones. FALSE means that the user stopped the run;
// changes made up to then remain in the arrays, and the caller must not go on to the phrases.
BOOL CUtilitiesView::ApplyFeatureSettingRules()
{
    CQM1Doc& d = *Document;
    // Outside step mode this returns TRUE at once. In step mode the user can end the run at any
    // prompt, so every call has to be tested and FALSE passed on.
    auto explain = [&](const CString& text) {
        if (!StepMode)
            return TRUE;
        ShowStepPrompt(text, TRUE);
        return TerminateRun ? FALSE : TRUE;
    };
    auto showLayout = [&] {
        LayOutVerse(WordCount);
        ResetVerseGridRows();
    };
    // The entries are filled by position from the braces in the reading callback. The order of the
    // fields must match the order there, or texts and numbers of the same type would change places
    // without an error.
    struct Rule {
        CString Name, Trigger, SkipWords, Features;
        int Location = 0, Kind = 0, Destination = 0, Status = 1;
    };
    const int groups = d.GetRuleGroupCount(kFeatureSettingType, 1, FALSE, CString());
    for (int g = 1; g <= groups; ++g) {
        const CString name = d.GetRuleGroupName(kFeatureSettingType, 1, g, FALSE, CString());
        std::vector<Rule> group;
        ReadRuleGroup(u"Rules_FeatureSetting", name, [&] {
            group.push_back({d.RuleText(u"RulesName"), d.RuleText(u"TriggerWord"), d.RuleText(u"SkipWords"),
                             d.RuleText(u"Features"), d.RuleInt(u"LocationOfDestinationWord"),
                             d.RuleInt(u"RuleType"), d.RuleInt(u"DestinationSyntacticCategory"),
                             d.RuleInt(u"Status", 1)});
        });
        // Rules count from 1 in the trace, the selection and the references, while the vector
        // counts from 0, hence the r - 1.
        for (int r = 1; r <= static_cast<int>(group.size()); ++r) {
            ShowTraceRulePosition(kFeatureSettingType, g, r);
            // Limits the reference to one per rule for this verse, however many words the rule
            // applies to.
            BOOL recorded = FALSE;
            const CString& rulesName = group[r - 1].Name;
            CString trigger = group[r - 1].Trigger;
            const CString& skipWords = group[r - 1].SkipWords;
            const CString& features = group[r - 1].Features;
            const int location = group[r - 1].Location, kind = group[r - 1].Kind,
                      destination = group[r - 1].Destination, status = group[r - 1].Status;
            // Reaching the selected rule switches stepping on, and it is not switched back once
            // that rule is done, so the rules after it are stepped through too.
            if (SelectedRuleType == kFeatureSettingType && SelectedRuleGroup == g && SelectedRule == r)
                StepMode = TRUE;
            if (StepMode) {
                ClearTraceWordColors();
                ScrollUpperGridToWord(0);
                showLayout();
            }
            if (!explain(u"Ready to begin executing the following rule:" + kLineEnd +
                         u"Rule Type - Feature Setting Rules" + kLineEnd + u"Group Name - " + name + kLineEnd +
                         u"Rule's Name - " + rulesName))
                return FALSE;
            if (status == 0) {
                if (!explain(u"This rule is turned off so it won't be executed now."))
                    return FALSE;
            } else {
                CString reference;
                // Rule 2 of a group "Abc" gives "@18@@Abc@2" and a line end. SetTokenFeatures puts
                // it at the end of a history entry, so the next entry starts on a new line.
                reference.Format(u"@18@@%s@%i\r\n", name.GetString(), r);
                CString category = d.GetCategoryAbbreviation(destination);
                // The last character is cut so that the text can equal what ShortCategory returns,
                // which has no dash: "N-" becomes "N". The lower bound keeps an empty abbreviation
                // from giving a negative length.
                category = category.Left(std::max(category.GetLength() - 1, 0));
                trigger.MakeLower();
                // Location 0 looks for the affected word before the trigger, any other value after
                // it.
                const int direction = location != 0 ? 1 : -1;
                for (int t = 0; t < WordCount; ++t) {
                    if (StepMode) {
                        ClearTraceWordColors();
                        SetTraceWordColor(t, 1, TRUE);
                        showLayout();
                    }
                    if (!explain(u"Now checking the word highlighted in red to see if it is a '" + trigger + u"'."))
                        return FALSE;
                    // The whole label is compared, case included, with the lower-cased trigger. A
                    // label with a category and feature letters in capitals therefore cannot be a
                    // trigger.
                    if (d.TranslationFeatures.GetAt(t) != trigger)
                        continue;
                    if (!explain(u"This word highlighted in red matches this rule's trigger word which is '" + trigger +
                                 u"'.  Now ready to search for the affected word."))
                        return FALSE;
                    int found = -1;
                    // The search passes over skip words only. It ends without a match at either
                    // edge of the verse, at a word that is not on the skip list, or after a
                    // period.
                    for (int e = t + direction; e >= 0 && e < WordCount; e += direction) {
                        if (StepMode) {
                            SetTraceWordColor(e, 2, TRUE);
                            ResetVerseGridRows();
                        }
                        if (!explain(u"Now checking the word highlighted in blue to see if it matches the rule's "
                                     u"affected word which is '" +
                                     category + u"'."))
                            return FALSE;
                        const CString label = d.TranslationFeatures.GetAt(e);
                        const CString shortCategory = ShortCategory(d, label);
                        if (shortCategory == category) {
                            found = e;
                            break;
                        }
                        BOOL skip = FALSE;
                        int start = 0;
                        // Takes the list apart at its commas: "Adj,Adv" is compared as "Adj", then
                        // from position 4 as "Adv". The last item has no comma and runs to the end
                        // of the text. Items are compared exactly, so a blank after a comma would
                        // become part of the item.
                        for (int comma = skipWords.Find(u','); !skip; comma = skipWords.Find(u',', start)) {
                            const int end = comma >= 0 ? comma : skipWords.GetLength();
                            skip = skipWords.Mid(start, end - start) == shortCategory;
                            if (comma < 0)
                                break;
                            start = comma + 1;
                        }
                        if (!skip) {
                            if (!explain(u"This word highlighted in blue does not match the environment specified in "
                                         u"the rule, and it is not one of the words that may be skipped according to "
                                         u"this rule.  In this rule the skip words are: '" +
                                         skipWords + u"'  Therefore this rule doesn't apply here."))
                                return FALSE;
                            break;
                        }
                        if (!explain(direction > 0 ? u"This word highlighted in blue is one of the words that may be "
                                                     u"skipped according to this rule.  So the next word will now be "
                                                     u"checked."
                                                   : u"This word highlighted in blue is one of the words that may be "
                                                     u"skipped according to this rule.  So the preceding word will "
                                                     u"now be checked."))
                            return FALSE;
                        // A period gets this far only when the skip words name it. Even then the
                        // search does not enter the next sentence.
                        if (label == u"period")
                            break;  // the sentence ends here
                    }
                    if (found < 0)
                        continue;
                    // Kind 0 changes the affected word and uses up the trigger; kind 1 leaves the
                    // affected word alone and relabels the trigger.
                    if (kind == 0) {
                        if (!explain(u"This word highlighted in blue matches the rule's affected word.  Now ready to "
                                     u"set new features on this word."))
                            return FALSE;
                        // This must come before the trigger is removed, because removing it moves
                        // every later word down one position and found would point past its word.
                        SetTokenFeatures(found, features, reference);
                        if (StepMode) {
                            showLayout();
                            if (!explain(u"Just finished setting the features on this word in blue.  Now ready to "
                                         u"delete the trigger word highlighed in red."))
                                return FALSE;
                        }
                        // RemoveWordAt is given the count that still includes the trigger, so
                        // WordCount goes down only afterwards.
                        RemoveWordAt(t, WordCount);
                        --WordCount;
                        // The colours belong to positions, not to words, and have to follow the
                        // removal. With the trigger at 2 and the affected word at 4, that word is
                        // now at 3; when searching backwards it has not moved. The old colours are
                        // cleared first, since for neighbouring words found - 1 is t itself and
                        // the blue would be wiped out again.
                        if (StepMode) {
                            SetTraceWordColor(t, 0, TRUE);
                            if (direction > 0)
                                SetTraceWordColor(found, 0, TRUE);
                            SetTraceWordColor(direction > 0 ? found - 1 : found, 2, TRUE);
                            showLayout();
                            if (!explain(u"Just finished deleting the trigger word."))
                                return FALSE;
                        }
                    } else if (kind == 1) {
                        if (!explain(u"This word highlighted in blue matches the rule's environment word.  Now ready "
                                     u"to change the tag on the trigger word highlighted in red."))
                            return FALSE;
                        // Here the rule's features text is a complete label that replaces the old
                        // one, not a list merged letter by letter as for kind 0.
                        d.TranslationFeatures.SetAt(t, features);
                        if (StepMode) {
                            showLayout();
                            if (!explain(u"Just finished changing the tag on the word highlighted in red."))
                                return FALSE;
                        }
                    } else if (kind == 2) {
                        AfxMessageBox(u"This option hasn't yet been implemented.");
                    }
                    // Recorded in the project, as the part of speech rules' are.
                    if (RecordReferencesInRules && !recorded) {
                        d.SetRuleReferences(kFeatureSettingType, 1, name, r, CurrentBook, CurrentChapter, CurrentVerse,
                                            0, TRUE);
                        recorded = TRUE;
                    }
                }
            }
            // Handling the waiting messages gives a click on cancel the chance to set
            // CancelRequested. It is tested only here, between rules, so a rule that has begun is
            // carried through the verse first.
            PumpMessages();
            if (CancelRequested)
                return FALSE;
        }
    }
    return TRUE;
}

// Puts each quotation marker directly behind the token that opens its clause. Words with any
// ending after "-QuoteBegin" count, since only the first 11 characters are compared.
void CUtilitiesView::MoveQuoteBeginnings()
{
    CQM1Doc& d = *Document;
    for (int i = 0; i < WordCount; ++i) {
        if (d.TranslationSourceWords.GetAt(i).Left(11) != u"-QuoteBegin")
            continue;
        const int s = FindClauseStart(i);
        // A marker for which no clause start is found stays where it is.
        if (s < 0)
            continue;
        // The five arrays describe the same token at the same index, so all of them must be
        // shifted alike.
        for (CStringArray* a : {&d.TranslationSourceWords, &d.TranslationFeatures, &d.TranslationAnalysis,
                                &d.TranslationHistory, &d.TranslationBriefGlosses}) {
            const CString moved = a->GetAt(i);
            // With the clause start at 2 and the marker at 5, entries 4 and 3 move up to 5 and 4,
            // and the marker goes to 3. Only tokens already visited are shifted, so the outer loop
            // misses none. A marker already at s + 1 is written back in place.
            for (int k = i; k > s + 1; --k)
                a->SetAt(k, a->GetAt(k - 1));
            a->SetAt(s + 1, moved);
        }
    }
}

// Each stage works on the tokens left by the one before: feature rules, phrases, the generator's
// rules, quotation markers, then records and glosses. A stage that fails or a cancel between
// stages returns early and leaves the finished part in the arrays.
void CUtilitiesView::ExecuteFeatureSettingRules()
{
    CQM1Doc& d = *Document;
    CExecuteRules engine;
    AnalysisWaitCursor cursor(d);
    // A verse left half analysed is shown and said on every way out.
    BOOL finished = FALSE;
    // The destructor does the work, so a new early return needs no code of its own. As the last of
    // the local objects it is destroyed first, while the engine and the wait cursor still exist.
    struct EndOfRun {
        CUtilitiesView& view;
        BOOL& finished;
        ~EndOfRun()
        {
            if (!finished) {
                view.LayOutVerse(view.WordCount);
                view.ResetVerseGridRows();
                AfxMessageBox(u"The analysis was stopped, so this verse is only partly analysed.");
            }
        }
    } endOfRun{*this, finished};
    ResetButtonStates();
    if (!ApplyFeatureSettingRules())
        return;
    PumpMessages();
    if (CancelRequested)
        return;
    if (!BuildPhrases())
        return;
    PumpMessages();
    if (CancelRequested)
        return;
    OnThingList();
    // The engine serves several windows; only the flag for this view is on, and Window points to
    // the same view. All of this has to be set before the rules run.
    engine.CallbacksToAnalysisView = TRUE;
    engine.CallbacksToDevelopmentView = FALSE;
    engine.CallbacksToRegenerationDialog = FALSE;
    engine.Document = &d;
    engine.Window = this;
    d.LoadedRuleType = 0;
    BreakpointPosition = 0;
    if (CancelRequested)
        return;
    // The rules can change the number of tokens, and the count they return becomes the verse's. A
    // negative result is taken as 0 and one above kMaxTokens is cut to it. MoveQuoteBeginnings and
    // the steps after it rely on the new value.
    WordCount = std::clamp(engine.RunSourceAnalysisRules(SelectedRuleType, SelectedRuleCategory, SelectedRuleGroup,
                                                         SelectedRule, BreakpointPosition, WordCount, CurrentBook,
                                                         CurrentChapter, CurrentVerse, RecordReferencesInRules),
                           0, kMaxTokens);
    MoveQuoteBeginnings();
    // Repeated because the generator's rules and the moved markers may have changed the tokens
    // since the first call.
    OnThingList();
    ShowTraceRulePosition(0, 0, 0);
    ScrollUpperGridToWord(0);
    ConvertLabelsToRecords();
    // The gloss lookup depends on the category in each label, so it has to wait until no rule can
    // change a label any more.
    FillTokenBriefGlosses();
    LayOutVerse(WordCount);
    ResetVerseGridRows();
    // The manual choices are stored once the analysis they belong to exists.
    if (!Reanalysing)
        d.SetManualAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType, DeletedWordPositions + u"^");
    finished = TRUE;
    // Also after a repeated word was resolved by hand: that path has already
    // left edit mode 26 when the rules run.
    if (AppendTextMode)
        CompleteAppendText();
    // Asked after the choices were stored above, so the button reflects this run as well. It is
    // enabled only if the verse has stored manual choices to analyse again with.
    if (CWnd* reanalyze = GetDlgItem(IDC_PA_REANALYZE))
        reanalyze->EnableWindow(
            !d.GetManualAnalysis(CurrentBook, CurrentChapter, CurrentVerse, SourceTextType).IsEmpty());
}
