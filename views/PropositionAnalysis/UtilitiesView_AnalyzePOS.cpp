// Part-of-speech disambiguation: of a word standing twice in a row under two
// parts of speech, one reading is deleted, by the built-in verb rule or by
// the first disambiguation rule whose categories and environment match.
#include "document/QM1Doc.h"
#include "views/PropositionAnalysis/UtilitiesView.h"

namespace {

constexpr int kPOSType = 19;
const CString kCrLf = u"\r\n";

// A token's part of speech: its label up to its first "-".
CString PartOfSpeech(const CString& label)
{
    const int dash = label.Find(u'-');
    return dash >= 0 ? label.Left(dash) : label;
}

// A token's category for the environment: its label up to and with the first "-".
CString EnvironmentCategory(const CString& label)
{
    // The dash is kept, so V-1Ar gives V-, the shape in which GetCategoryAbbreviation returns its
    // codes.
    const int dash = label.Find(u'-');
    return dash >= 0 ? label.Left(dash + 1) : label;
}

// Turns a rule's category name into its code. 0 means the name is no known category, and
// MatchEnvironmentItem then compares the lowered name itself with the token.
int CategoryCodeOfName(const CString& name)
{
    for (int code = 1; code <= CQM1Doc::SourceCategoryCount; ++code)
        if (name == CQM1Doc::GetSourceCategorySingularName(code))
            return code;
    // Both clause names share one code; MatchEnvironmentItem tells them apart by asking for the [
    // token.
    if (name == u"Clause" || name == u"SubordinateClause")
        return 105;
    return 0;
}

// Splits s at every occurrence of separator.
std::vector<CString> SplitAt(const CString& s, char16_t separator)
{
    // Gives one part more than there are separators. An empty string gives one empty part, not
    // none, so ExecutePOSDisambiguationRules tests for empty text before it splits.
    std::vector<CString> parts;
    int start = 0;
    for (int at = s.Find(separator); at >= 0; start = at + 1, at = s.Find(separator, start))
        parts.push_back(s.Mid(start, at - start));
    parts.push_back(s.Mid(start));
    return parts;
}

}  // namespace

// Indexes outside the token arrays give FALSE, so callers may ask about the neighbour of the first
// or last token without a test of their own.
BOOL CUtilitiesView::IsFormToken(int index) const
{
    return index >= 0 && index < kMaxTokens && Document->TranslationSourceWords.GetAt(index) == u"-Form";
}

// Takes out a reading together with its form token. Once the reading is gone the next token has
// moved to index, so a -Form standing there belonged to it. With a noun at 3, its form at 4 and a
// verb at 5, deleting 3 leaves the verb at 3 and WordCount two lower. Indexes a caller holds for
// later tokens are stale after this.
void CUtilitiesView::DeleteReading(int index)
{
    RemoveWordAt(index, WordCount);
    --WordCount;
    if (index < WordCount && IsFormToken(index)) {
        RemoveWordAt(index, WordCount);
        --WordCount;
    }
}

// Tests one item of a rule's environment against token k. Returns 1 for a match, 2 for an optional
// item not met, 0 when the rule is ruled out and -1 when the run was ended at a step prompt.
int CUtilitiesView::MatchEnvironmentItem(const CString& itemText, int k, BOOL& applies)
{
    CQM1Doc& d = *Document;
    applies = TRUE;
    CString item = itemText;
    const BOOL optional = item.Left(1) == u"(";
    if (optional)
        item = item.Mid(1, item.GetLength() - 2);
    const CString category = EnvironmentCategory(d.TranslationFeatures.GetAt(k));
    // Outside step mode this does nothing and returns TRUE, so the matching takes the same path
    // with or without prompts. FALSE means the run was ended, and the method must then leave with
    // -1.
    auto explain = [&](const CString& text) {
        if (!StepMode)
            return TRUE;
        SetTraceWordColor(k, 2, TRUE);
        ResetVerseGridRows();
        ShowStepPrompt(text, TRUE);
        return TerminateRun ? FALSE : TRUE;
    };
    // The first alternative whose category fits decides. If its word list then fails, the item
    // gives 0 and later alternatives aren't tried.
    for (const CString& alternative : SplitAt(item, u';')) {
        const int open = alternative.Find(u'(');
        const CString name = open >= 0 ? alternative.Left(open) : alternative;
        if (!explain(u"Now checking if this word highlighted in blue is a '" + name + u"'."))
            return -1;
        const int code = CategoryCodeOfName(name);
        CString wanted = name;
        if (code)
            wanted = d.GetCategoryAbbreviation(code);  // it ends in "-"
        else
            wanted.MakeLower();
        if (wanted != category || (name == u"SubordinateClause" && d.TranslationSourceWords.GetAt(k) != u"["))
            continue;
        if (open >= 0) {
            CString list = alternative.Mid(open + 1);
            if (list.Right(1) == u")")
                list = list.Left(list.GetLength() - 1);
            // The list is unwrapped from the outside in: with single quotes as delimiters,
            // ~'dog,cat' loses the ~ and then one character at each end, leaving dog,cat. The ~
            // reverses the test, so that a listed word stops the rule instead of being required.
            const BOOL excluded = list.Left(1) == u"~";
            if (excluded)
                list = list.Mid(1);
            list = list.Mid(1, std::max(list.GetLength() - 2, 0));  // the delimiters
            if (!explain(u"This word highlighted in blue matches the part of speech specified in this rule, but this "
                         u"rule also specifies specific words: '" +
                         list + u"'."))
                return -1;
            BOOL found = FALSE;
            for (const CString& w : SplitAt(list, u','))
                found = found || w == d.TranslationSourceWords.GetAt(k);
            if (excluded && found) {
                applies = FALSE;
                explain(u"This word highlighted in blue matches one of the specific words that was excluded by this "
                        u"rule.  Therefore this rule doesn't apply here.");
                return TerminateRun ? -1 : 0;
            }
            if (!excluded && !found) {
                applies = FALSE;
                explain(u"This word highlighted in blue doesn't match any of the specified words in this rule.  "
                        u"Therefore this rule doesn't apply here.");
                return TerminateRun ? -1 : 0;
            }
            if (!explain(found ? u"This word highlighted in blue matches one of the words specified by this rule.  "
                                 u"Therefore this rule may apply here."
                               : u"This word highlighted in blue doesn't match any of the excluded words in this rule.  "
                                 u"Therefore this rule may apply here."))
                return -1;
        }
        SetTraceWordColor(k, 0, TRUE);
        return 1;
    }
    if (optional) {
        const BOOL going = explain(u"This word highlighted in blue doesn't match any of the words specified in this "
                                   u"rule, but since the rule says this word is optional, this rule may still apply "
                                   u"here.");
        SetTraceWordColor(k, 0, TRUE);
        // 2 tells MatchEnvironmentSide to try its next item on this same token.
        return going ? 2 : -1;
    }
    applies = FALSE;
    const BOOL going = explain(u"This word highlighted in blue doesn't match any of the words specified in this rule.  "
                               u"Since the rule says this word is obligatory, this rule doesn't apply here.");
    SetTraceWordColor(k, 0, TRUE);
    return going ? 0 : -1;
}

// Walks away from the ambiguous word, direction -1 or 1, with items ordered nearest first. With
// items (X) and Y and a Y at k, the first item gives 2 and k stays, then Y matches the same token.
// An empty list returns 1 at once, even for a k outside the verse.
int CUtilitiesView::MatchEnvironmentSide(const std::vector<CString>& items, int k, int direction)
{
    for (std::size_t n = 0; n < items.size();) {
        if (k < 0 || k >= WordCount) {
            // The verse ends first: only optional items may be left.
            for (; n < items.size(); ++n)
                if (items[n].Left(1) != u"(")
                    return 0;
            return 1;
        }
        BOOL applies = TRUE;
        const int result = MatchEnvironmentItem(items[n], k, applies);
        if (result < 0)
            return -1;
        if (result == 0)
            return 0;
        ++n;
        if (result == 2)
            continue;  // an optional item not met: the next item on the same token
        // Tested before stepping on, so a last item matched on the verse's outermost token still
        // counts.
        if (n == items.size())
            break;
        const BOOL atEnd = direction < 0 ? k == 0 : k >= WordCount - 1;
        if (atEnd)
            return 0;
        k += direction;
        // A form token belongs to the word before it and isn't matched by itself: going left this
        // lands on its word, going right on the next word.
        if (IsFormToken(k))
            k += direction;
    }
    return 1;
}

// firstIndex is the first of two neighbouring readings of one word. Returns 1 if a reading was
// deleted, with WordCount lowered, and 0 if nothing was deleted, which includes a run ended at a
// prompt before the deletion. The built-in verb rule comes before the stored rules, and the first
// rule that deletes ends the search.
int CUtilitiesView::ExecutePOSDisambiguationRules(int firstIndex)
{
    CQM1Doc& d = *Document;
    const int i = firstIndex;
    // The second reading stands behind the first one's form token if there is one: i at 3 with a
    // form at 4 gives j at 5.
    const int j = IsFormToken(i + 1) ? i + 2 : i + 1;
    if (i < 0 || j >= WordCount)
        return 0;
    const CString p1 = PartOfSpeech(d.TranslationFeatures.GetAt(i));
    const CString p2 = PartOfSpeech(d.TranslationFeatures.GetAt(j));
    // Prompts stay off until the loop reaches the selected rule, which switches StepMode on; the
    // rules after it are then stepped through too.
    if (SelectedRuleType == kPOSType)
        StepMode = FALSE;
    auto explain = [&](const CString& text) {
        if (!StepMode)
            return TRUE;
        ShowStepPrompt(text, TRUE);
        return TerminateRun ? FALSE : TRUE;
    };
    // Must run before DeleteReading, which shifts the tokens behind the deleted one and could make
    // kept point elsewhere.
    auto appendHistory = [&](int kept, const CString& line) {
        d.TranslationHistory.SetAt(kept, d.TranslationHistory.GetAt(kept) + line + kCrLf);
    };

    if (p1 == u"V" || p2 == u"V") {
        const int s = FindClauseStart(i);
        const int e = FindClauseEnd(i, WordCount);
        int verbs = 0, depth = 0;
        for (int k = std::max(s, -1) + 1; e >= 0 && k < e; ++k) {
            const CString& w = d.TranslationSourceWords.GetAt(k);
            if (w == u"[")
                ++depth;
            else if (w == u"]")
                --depth;
            // Counts verbs of this clause only; those inside nested brackets have a depth above 0.
            if (depth == 0 && PartOfSpeech(d.TranslationFeatures.GetAt(k)) == u"V")
                ++verbs;
        }
        // The ambiguous word's own verb reading is in the count, so 1 means there is no other
        // verb. Two verb readings count as 2, which leaves the case to the stored rules.
        if (verbs == 1) {
            const int deleted = p1 == u"V" ? j : i;
            const int kept = p1 == u"V" ? i : j;
            if (StepMode) {
                ClearTraceWordColors();
                SetTraceWordColor(kept, 1, TRUE);
                SetTraceWordColor(deleted, 2, TRUE);
                LayOutVerse(WordCount);
                ResetVerseGridRows();
                if (!explain(u"The ambiguous word highlighted in blue is being deleted by an implicit rule: If a word "
                             u"has two ambiguous parts of speech, and one POS is a verb, and there are no other verbs "
                             u"in the clause, then save the verb and delete the other word."))
                    return 0;
            }
            // Group and rule number are left empty here, as no stored rule was used; rule 2 of a
            // group G would end the line with 19@@G@2.
            appendHistory(kept, d.TranslationSourceWords.GetAt(deleted) + u"@@19@@@");
            DeleteReading(deleted);
            if (StepMode) {
                ClearTraceWordColors();
                ResetVerseGridRows();
                explain(u"Just deleted a word.");
            }
            return 1;
        }
    }

    const int groups = d.GetRuleGroupCount(kPOSType, 1, FALSE, CString());
    // Groups and rules are numbered from 1 and tried in that order, so where several would fit,
    // the earlier one decides.
    for (int g = 1; g <= groups; ++g) {
        const CString groupName = d.GetRuleGroupName(kPOSType, 1, g, FALSE, CString());
        const int rules = d.CountRulesInGroup(kPOSType, 1, groupName, FALSE, CString());
        for (int r = 1; r <= rules; ++r) {
            ShowTraceRulePosition(kPOSType, g, r);
            CString name, environment, concepts, comment;
            int firstPOS = 0, secondPOS = 0, deleteSecond = 0, status = 1;
            if (d.LoadDeleteAmbiguousPOSTagsRule(groupName, r, &name, &firstPOS, &secondPOS, &deleteSecond,
                                                 &environment, &concepts, &comment, &status) < 0)
                continue;  // a rule that cannot be read is not tried
            if (SelectedRuleType == kPOSType && SelectedRuleGroup == g && SelectedRule == r)
                StepMode = TRUE;
            if (StepMode) {
                ClearTraceWordColors();
                SetTraceWordColor(i, 1, TRUE);
                SetTraceWordColor(j, 1, TRUE);
                LayOutVerse(WordCount);
                ResetVerseGridRows();
            }
            if (!explain(u"Ready to begin executing the following rule on the two words that are highlighted in red:" +
                         kCrLf + u"Rule Type - Disambiguate POS Rules" + kCrLf + u"Group Name - " + groupName + kCrLf +
                         u"Rule's Name - " + name))
                return 0;
            if (status == 0) {
                if (!explain(u"This rule is turned off so it won't be executed now."))
                    return 0;
                continue;
            }
            auto withoutDash = [](const CString& a) { return a.Left(std::max(a.GetLength() - 1, 0)); };
            const CString a1 = withoutDash(d.GetCategoryAbbreviation(firstPOS));
            const CString a2 = withoutDash(d.GetCategoryAbbreviation(secondPOS));
            // The order counts: a rule for N then V doesn't touch a V followed by N.
            if (a1 != p1 || a2 != p2) {
                const CString detail =
                    a1 != p1 ? u"More specifically, the first word specified in the rule is a " + a1 +
                                   u", but the first word in the text is a " + p1 + u"."
                             : u"More specifically, the second word specified in the rule is a " + a2 +
                                   u", but the second word in the text is a " + p2 + u".";
                if (!explain(u"These two words don't match the two parts of speech specified by this rule.  Therefore "
                             u"this rule doesn't apply here." +
                             kCrLf + detail))
                    return 0;
                continue;
            }
            if (!explain(!concepts.IsEmpty()
                             ? u"These two words highlighted in red match the two parts of speech specified by this "
                               u"rule.  Now ready to see if these words match any of the trigger words: '" +
                                   concepts + u"'."
                             : u"These two words highlighted in red match the two parts of speech specified by this "
                               u"rule.  Now ready to search the environment: '" +
                                   environment + u"'."))
                return 0;
            // An empty trigger list sets no limit. Otherwise the first reading's concept must be
            // in the list exactly; the second reading isn't looked at.
            if (!concepts.IsEmpty()) {
                BOOL found = FALSE;
                for (const CString& w : SplitAt(concepts, u','))
                    found = found || w == d.TranslationSourceWords.GetAt(i);
                if (!found) {
                    if (!explain(u"These two words highlighted in red don't match any of this rule's trigger words.  "
                                 u"Therefore this rule doesn't apply to these two words."))
                        return 0;
                    continue;
                }
                if (!explain(u"These two words highlighted in red match one of this rule's trigger words.  Now ready "
                             u"to search the environment for a '" +
                             environment + u"'."))
                    return 0;
            }
            // The environment: the items before the label, nearest first,
            // and the items after it.
            CString pattern = environment;
            // Items are cut at blanks, so a line break in the environment must become one too.
            pattern.Replace(u"\r\n", u" ");
            const int label = pattern.Find(u"Ambiguous-POS");
            std::vector<CString> before, after;
            if (label >= 0) {
                // The label is 13 characters and a blank follows it, hence 14. In "A B
                // Ambiguous-POS C" it starts at 4: A B comes before it and C, from 18, after.
                // Reversing gives B, A, the order the leftward walk needs. Without the label both
                // lists stay empty and both sides match at once.
                const CString preceding = pattern.Left(std::max(label - 1, 0));
                const CString following = pattern.Mid(label + 14);
                if (!preceding.IsEmpty())
                    before = SplitAt(preceding, u' ');
                std::reverse(before.begin(), before.end());
                if (!following.IsEmpty())
                    after = SplitAt(following, u' ');
            }
            // Steps over the form token of the word before; for the verse's first word this is -1,
            // which MatchEnvironmentSide takes as the verse's end.
            const int kBefore = IsFormToken(i - 1) ? i - 2 : i - 1;
            const int matchedBefore = MatchEnvironmentSide(before, kBefore, -1);
            if (matchedBefore < 0)
                return 0;
            if (matchedBefore == 0)
                continue;
            if (!explain(u"The environment in the rule that precedes the Ambiguous Part of Speech label has been "
                         u"matched.  Now we'll check the environment in the rule that follows the Ambiguous Part of "
                         u"Speech tag."))
                return 0;
            const int kAfter = IsFormToken(j + 1) ? j + 2 : j + 1;
            const int matchedAfter = MatchEnvironmentSide(after, kAfter, 1);
            if (matchedAfter < 0)
                return 0;
            if (matchedAfter == 0)
                continue;
            if (StepMode)
                ResetVerseGridRows();
            if (!explain(deleteSecond ? u"This rule's environment has been matched so now the second ambiguous word "
                                        u"will be deleted."
                                      : u"This rule's environment has been matched so now the first ambiguous word "
                                        u"will be deleted."))
                return 0;
            const int deleted = deleteSecond ? j : i;
            const int kept = deleteSecond ? i : j;
            if (StepMode) {
                SetTraceWordColor(deleted, 2, TRUE);
                ResetVerseGridRows();
                if (!explain(u"The word highlighted in blue will now be deleted."))
                    return 0;
            }
            CString line;
            line.Format(u"@%i", r);
            appendHistory(kept, d.TranslationSourceWords.GetAt(deleted) + u"@@19@@" + groupName + line);
            DeleteReading(deleted);
            if (StepMode) {
                ClearTraceWordColors();
                ResetVerseGridRows();
                // Returns 1 even when the run ends here, because the reading is gone and the
                // tokens have moved.
                if (!explain(u"Just deleted a word."))
                    return 1;
            }
            // The reference is the project's: the shared ontology keeps the
            // rule, not where this project's verses used it.
            if (RecordReferencesInRules)
                d.SetRuleReferences(kPOSType, 1, groupName, r, CurrentBook, CurrentChapter, CurrentVerse, 0, TRUE);
            return 1;
        }
    }
    return 0;
}
