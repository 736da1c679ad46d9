// The phrase constituent search of the matcher, and the search algorithm it
// shares with the subordinate clause search: does a phrase (or clause) of the
// verse satisfy a phrase (or clause) of the rule's input structure, element by
// element, descending into nested phrases and clauses.
#include <new>
#include <utility>

#include "platform/afx.h"
#include "generator/ExecuteRules_MatchSearch.h"
#include "platform/ui/MessageBox.h"

namespace {

// Filled by position, so the texts must keep the order of the fields of ConstituentSearchTexts.
// The leading FALSE is Clause, which sends SearchConstituents and SearchConstituentElement down
// their phrase branches. The texts left null belong to steps that those branches do not show.
// Placeholders must agree with the Format calls: the "begins at" text takes two integers, the
// "looking for" text takes the element name twice, and the word texts with %s take it once.
const CExecuteRules::ConstituentSearchTexts PhraseSearchTexts = {
    FALSE,
    u"This word, phrase or clause is not embedded in a phrase so this word, phrase or clause does not satisfy the "
    u"input structure.",
    u"This phrase highlighted in green does not contain the word that triggered this rule so it will not be "
    u"checked.",
    u"This phrase highlighted in green begins at %i and ends at %i.  Now checking this phrase to see if it matches "
    u"the phrase in the input structure that is highlighted in red.",
    u"Skipping over this phrase highlighted in blue because it has already been found in the input structure.",
    u"The features of this phrase that is highlighted in blue MATCH the features of the phrase in the input "
    u"structure that is highlighted in red.  Now ready to check if the rest of this phrase matches the phrase "
    u"specified in the rule's input structure.",
    u"The features of this phrase that is highlighted in blue DON'T MATCH the features of the phrase in the input "
    u"structure that is highlighted in red.  So this rule does not apply here.",
    u"Now looking for a %s in this phrase that matches the input structure's %s that is highlighted in red.",
    u"Skipping over this word in blue because it has already been found in the input structure.",
    u"Skipping over this word highlighted in blue because it's in an embedded clause or phrase.",
    u"This word highlighted in blue is not a %s so it doesn't satisfy the input structure.",
    u"This word highlighted in blue is a %s so it may satisfy the input structure.  Now ready to check if it matches "
    u"the concepts specified in this rule.",
    u"This word highlighted in blue is a %s so it may satisfy the input structure.  Now ready to check its features.",
    u"This word highlighted in blue is not a %s so it does not satisfy the input structure.",
    u"This word highlighted in blue is not the word that triggered this rule so it is not the word we're looking "
    u"for.",
    u"This word DOESN'T MATCH any of the words that were disallowed in the input structure's constituent.  "
    u"Therefore this word may still satisfy this constituent of the input structure.",
    u"This word highlighted in blue DOESN'T MATCH the word specified in the input structure's constituent.",
    u"This word MATCHES one of the words that was disallowed in the input structure's constituent.  Therefore this "
    u"rule does not apply here.",
    u"This word highlighted in blue matches the word specified in the input structure that is highlighted in red.  "
    u"Now ready to check its features.",
    u"This rule specifies that this word was NOT to be found.  Since this word was found, this rule doesn't apply "
    u"here.",
    u"Constituent order is significant in this type of rule, but this word highlighted in blue precedes a word that "
    u"was found earlier.  Therefore this word does not satisfy this rule.",
    u"This noun has an index specified, so now ready to check the index.",
    u"Now ready to check the next phrase in this phrase.",
    u"There aren't any more embedded phrases in this phrase to check, so now moving to the next constituent in the "
    u"input structure.",
    u"Now ready to check the rest of this phrase to see if it satisfies the input structure.",
    u"This entire phrase was searched and a matching consituent was not found.  This rule specifies that this "
    u"constituent was NOT to be found so this phrase may still satisfy this rule.",
    u"This entire phrase was searched but a matching constituent was not found.  Since this constituent was "
    u"optional, this phrase might still satisfy the input structure.",
    u"This entire phrase was searched but a matching constituent was not found.  Therefore this phrase doesn't "
    u"satisfy the input structure so this rule doesn't apply here.",
    u"This phrase in green matches the phrase specified in the input structure that is highlighted in red.",
    u"This phrase in green DOESN'T MATCH the phrase specified in the input structure that is highlighted in red.",
    u"This rule says to ignore phrasal embedding.  The phrase highlighted in green has been found embedded in the "
    u"phrase highlighted in blue, so now searching this phrase highlighted in green.",
    nullptr,
    nullptr,
    nullptr,
    TraceGreen,
};

// Steps only the phrase search shows.
constexpr const char16_t* PhraseHoldsTriggerPhrase =
    u"This phrase highlighted in green contains an embedded phrase that contains the word that triggered this rule "
    u"so it will not be checked.";
constexpr const char16_t* PhraseWrongType =
    u"This phrase that is highlighted in blue is not the right type of phrase so this rule doesn't apply here.";
// Indexed by the clitic test: 0 and 1 for the opening boundary (found, not found), 2 and 3 for the
// closing boundary. Changing the order changes which result the trace reports.
constexpr const char16_t* PhraseClitic[4] = {
    u"Just checked the opening phrase boundary and this clitic was found.",
    u"Just checked the opening phrase boundary but this clitic was not found",
    u"Just checked the closing phrase boundary and this clitic was found.",
    u"Just checked the closing phrase boundary but this clitic was not found",
};
constexpr const char16_t* PhraseCliticNotToBeFound =
    u"Since this clitic was not to be found, this rule doesn't apply to this phrase.";
constexpr const char16_t* PhraseAffixHop =
    u"An affix is not allowed to hop past a word in the specified destination syntactic category.  Therefore this "
    u"rule doesn't apply here.";
constexpr const char16_t* PhraseReadyForFeatures = u"Now ready to check the features of this word highlighted in blue.";
constexpr const char16_t* PhraseWordFeaturesAgree =
    u"The features on this word MATCH the features specified in this rule.  So this rule might apply here.";
constexpr const char16_t* PhraseWordFeaturesDiffer =
    u"The features on this word DON'T MATCH the features specified in this rule.";
constexpr const char16_t* PhraseAbsentAsRequired =
    u"This word DOESN'T MATCH the word that is specified in the input structure.  Since this word was NOT to be "
    u"found, this rule may still apply here.";
constexpr const char16_t* PhraseWordMatches =
    u"This word highlighted in blue MATCHES the word specified in the input structure that is highlighted in red.";
constexpr const char16_t* PhraseWordDiffers =
    u"This word highlighted in blue does NOT MATCH the word specified in the input structure.";
constexpr const char16_t* PhraseFoundNotToBeFound =
    u"This word matches the word specified in the input structure.  Since this word was NOT to be found, this rule "
    u"doesn't apply here.";
// Shown when an optional element names words and the phrase held a candidate of its category, but
// none that matched. With no candidate at all the element is simply passed as optional.
constexpr const char16_t* PhraseOptionalWithConcepts =
    u"This entire phrase was searched but a matching constituent was not found.  Although this constituent was "
    u"optional, it has one or more specific concepts that must be found.  Since none of these concepts were found, "
    u"this rule doesn't apply here.";

// Made once: an element's name is taken at every element tried.
const CString MatchElementNames[] = {u"noun",       u"verb",        u"adjective", u"adverb",
                                     u"adposition", u"conjunction", u"pronoun",   u"particle"};
// Indexed by category - 101, so 101 gives "noun phrase" and 105 gives "clause". The word names
// above are indexed by category - 1 for categories 1 to 8.
const CString MatchGroupNames[] = {u"noun phrase", u"verb phrase", u"adjective phrase", u"adverb phrase", u"clause"};

// Has static lifetime because MatchTextAt and MatchNoText return references to it. A local empty
// string would leave their callers with a dangling reference.
const CString MatchEmptyText;

// MatchToken and MatchLabel written out where a search reads every token of
// a group: the same text, without a call for each.
inline const CString& MatchTextAt(const CExecuteRules& engine, const CStringArray CQM1Doc::*texts, int position)
{
    // A missing document, a negative position or one at or past WordCount reads as empty text, so
    // scans need no checks of their own.
    if (!engine.Document || position < 0 || position >= engine.WordCount)
        return MatchEmptyText;
    // The member pointer chooses which array of the document is read. The array may be shorter
    // than WordCount, hence the second bound below.
    const CStringArray& array = engine.Document->*texts;
    return position < array.GetSize() ? array.GetData()[position] : MatchEmptyText;
}

// before + letters + after, written over `out`.
void MatchGroupText(CString& out, std::u16string_view before, std::u16string_view letters, std::u16string_view after)
{
    // Writes straight into the string's storage so that a reused buffer keeps its capacity. None
    // of the three views may point into `out`, because it is cleared before they are copied.
    std::u16string& text = out.str();
    text.clear();
    text.reserve(before.size() + letters.size() + after.size());
    text.append(before);
    text.append(letters);
    text.append(after);
}

// GetElementMark of an element whose category is known: a word element
// that names its words is found when it is marked 1.
int MatchElementMark(int category, const CString& words, int mark)
{
    // Example: category 1, words "dog", mark 1 gives 0, because a word that gets past the
    // disallowed list is a real find for that element. With words ".", "0----" or none, mark 1
    // stays 1 and still means that nothing may be found.
    if (category >= 1 && category <= 8 && words.GetLength() > 1 && words != u"0----" && mark == 1)
        return 0;
    return mark;
}

}  // namespace

// The position and its "," in one append: the collect-all search writes
// one for every phrase it tries.
void CExecuteRules::AppendFoundPosition(CString& record, int element, int position)
{
    // Written from the end as DecimalText writes it, the "," last.
    constexpr std::size_t size = 16;
    // A 32-bit int needs at most ten digits, a sign and the comma, twelve letters in all, so
    // sixteen are enough.
    char16_t item[size];
    std::size_t at = size;
    item[--at] = u',';
    const bool negative = position < 0;
    // Negated as unsigned, since negating the smallest int as a signed value would overflow.
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(position) : static_cast<unsigned>(position);
    // A do loop, so that position 0 still writes a digit and gives "0,". Position 12 is written as
    // ",", then "2", then "1", and reads "12,".
    do {
        item[--at] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        item[--at] = u'-';
    const std::u16string_view text(item + at, size - at);
    FoundEntriesUsed(element + 1);
    // Appending directly is right only where the new text stands as an entry of its own. "4," plus
    // "7," gives "4,7,", but "4" plus "7," would read as 47, so a record that does not end in a
    // comma goes through AddToFoundRecord.
    if (FoundMarksFollow(element) && (record.IsEmpty() || record.view().back() == u',')) {
        record.str().append(text);
        if (position >= 0 && position < static_cast<int>(FoundMarks.size())) {
            // The marks are counts and not flags: a position written to two records counts twice.
            // A position outside FoundMarks is still written to the record but not counted.
            ++FoundMarks[static_cast<std::size_t>(position)];
            FoundMarksTouched = true;
        }
        return;
    }
    AddToFoundRecord(record, element, text);
}

namespace {

BOOL MatchIsBracketElement(const CString& text)
{
    // "." stands for any word, while "(" and "[" open a phrase and a clause. With mark 1 such an
    // element demands that nothing of its kind be found.
    return text == u"." || text == u"(" || text == u"[";
}

}  // namespace

// Reads the leading number of a found record, which is the first position recorded for the
// element: "12,15," gives 12. An empty record gives 0, so an order test against it rejects no
// position in a verse.
int MatchFirstNumber(const CString& record)
{
    const std::u16string& s = record.str();
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    long long value = 0;
    // The bound on value stops the reading after nine digits at most, so 999999999 is the largest
    // result and the cast to int cannot overflow.
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9' && value < 100000000; ++i)
        value = value * 10 + (s[i] - u'0');
    return static_cast<int>(negative ? -value : value);
}

const CString& CExecuteRules::MatchNoText()
{
    return MatchEmptyText;
}

// Does not test StepMode itself. The searches test it before calling, which also spares them from
// building trace texts when nothing is traced.
void CExecuteRules::MatchStep(const CString& text, int element, int value)
{
    StepMessage = text;
    ShowGrammarSpyStep(StepMessage, element, 1, value);
}

void CExecuteRules::MatchShowFound()
{
    ShowFoundConstituents();
    TraceRedisplay();
}

void CExecuteRules::MatchShowWord(int position, int kind)
{
    ShowFoundConstituents();
    TraceRedisplay();
    TraceHighlight(position, kind, TRUE);
}

// Colours both boundaries and the tokens between them that lie outside nested clauses, leaving the
// word at CurrentPosition in its own colour. For "( a [ b ] c )" it colours "(", "a", "c" and ")".
// Only square brackets are counted, so words of nested phrases are coloured as well.
void CExecuteRules::MatchColourSpan(int start, int end, int kind, BOOL showFound)
{
    if (showFound)
        ShowFoundConstituents();
    TraceHighlight(start, kind, TRUE);
    int depth = 0;
    for (int p = start + 1; p < end && p < WordCount; ++p) {
        const CString& token = MatchToken(p);
        // The opener is counted before the colouring test and the closer after it, which keeps
        // both brackets of a nested clause uncoloured.
        if (token == u"[")
            ++depth;
        if (depth == 0 && p != CurrentPosition)
            TraceHighlight(p, kind, TRUE);
        if (token == u"]")
            --depth;
    }
    if (end > start)
        TraceHighlight(end, kind, TRUE);
    TraceRedisplay();
}

// Returns 1 if the phrase matches, 0 if it does not, and -1 if it holds something that the
// structure forbids. A caller must keep 0 and -1 apart: after 0 another phrase may be tried, while
// -1 ends the caller's search too.
int CExecuteRules::MatchPhraseConstituents(int phraseStart, int phraseEnd, int openElement, int closeElement,
                                           int triggerElement, BOOL orderSignificant, BOOL collectAll)
{
    return SearchConstituents(PhraseSearchTexts, phraseStart, phraseEnd, openElement, closeElement, triggerElement,
                              orderSignificant, collectAll);
}

// Tries the span start..end against the elements openElement..closeElement. Each element found is
// written to the temporary records, and these are joined to FoundInputConstituents only when the
// whole group holds. If the group fails and embedding is ignored, start and end move to a group
// nested in the first span and the loop runs again. The result is 1, 0 or -1, as for
// MatchPhraseConstituents.
int CExecuteRules::SearchConstituents(const ConstituentSearchTexts& t, int start, int end, int openElement,
                                      int closeElement, int triggerElement, BOOL orderSignificant, BOOL collectAll)
{
    const BOOL clause = t.Clause;
    if (clause && closeElement < 0)
        return 0;
    // A negative start means that no enclosing group was found, which is an ordinary failure with
    // its own trace text.
    if (start < 0) {
        if (StepMode)
            MatchStep(t.NotEmbedded, openElement);
        return 0;
    }
    // A structure or verse whose group is not closed cannot match: nothing is
    // recorded for it.
    if (end <= start || end >= WordCount || openElement < 0 || closeElement <= openElement ||
        closeElement >= StructureCapacity)
        return 0;
    FoundEntriesUsed(closeElement + 1);
    // When the trigger element lies strictly inside this group of the structure, the verse group
    // must contain CurrentPosition. Otherwise the trigger could not be matched here and the search
    // would be wasted.
    if (openElement < triggerElement && triggerElement < closeElement) {
        if (CurrentPosition < start || CurrentPosition > end) {
            if (StepMode) {
                MatchColourSpan(start, end, t.WithoutTriggerColour, TRUE);
                MatchStep(t.WithoutTrigger, openElement);
            }
            return 0;
        }
        if (!clause && IgnorePhrasalEmbedding) {
            // A phrase found from p is found from every position up to it.
            for (int p = start + 1; p < end;) {
                const int s = FindNextPhraseStart(p);
                if (s < 0 || s >= end)
                    break;
                // With phrasal embedding ignored, the trigger must not sit in a phrase nested in
                // this one. Example: for a nested phrase at 4 to 8 and the trigger at 6, 4 < 6 < 8
                // holds and the outer phrase is refused.
                if (s < CurrentPosition && CurrentPosition < FindEmbeddingEnd(s, WordCount)) {
                    if (StepMode) {
                        MatchColourSpan(start, end, TraceGreen, TRUE);
                        MatchStep(PhraseHoldsTriggerPhrase, openElement);
                    }
                    return 0;
                }
                // Goes on just after the opener rather than after the closer, so that phrases
                // nested more deeply are examined too.
                p = s + 1;
            }
        }
    }
    if (StepMode) {
        MatchColourSpan(start, end, TraceGreen, TRUE);
        CString text;
        text.Format(t.Begins, start + 1, end + 1);
        MatchStep(text, openElement);
    }
    // A phrase is tested once, before the loop. A clause is tested at the start of each turn
    // instead, so the nested clauses tried later are covered by that test.
    if (!clause && IsWordAlreadyFound(start)) {
        if (StepMode) {
            MatchColourSpan(start, end, TraceBlue, TRUE);
            MatchStep(t.AlreadyFound, openElement);
        }
        return 0;
    }
    // start and end are overwritten when a nested group is tried. The span given first is kept
    // because it limits how far the retries may go.
    const int firstStart = start;
    const int firstEnd = end;
    const CString& openFeatures = std::as_const(InputFeatures)[openElement];
    const int category = CategoryFromFeaturePrefix(openFeatures);
    // Strips the prefix of the opener's features: one letter when a phrase's features begin with
    // "&", two otherwise. What remains is the features the group asks for.
    const std::u16string_view groupLetters =
        MatchTextFrom(openFeatures, !clause && openFeatures.view().starts_with(u'&') ? 1 : 2);
    // Written only for a group that asks for features.
    CString condition;
    // Wrapped just as the verse's features are below, since FeaturesMatch compares the two.
    // Letters "AB" become "^AB^" for a phrase and "^^AB" for a clause. With no letters the
    // condition stays empty and is not read.
    if (!groupLetters.empty()) {
        if (clause)
            MatchGroupText(condition, u"^^", groupLetters, u"");
        else
            MatchGroupText(condition, u"^", groupLetters, u"^");
    }
    // Each turn tries one span. The loop ends only through a return: on a match, on a forbidden
    // constituent, on a stop, or when no further nested group may be tried.
    for (;;) {
        int outcome = ConstituentFailed;
        // A participant bound while this group is tried stays bound if the
        // group fails, as in the word search: the binding holds for the rest
        // of the structure's match.
        if (clause && IsWordAlreadyFound(start)) {
            if (StepMode) {
                MatchColourSpan(start, end, TraceBlue, TRUE);
                MatchStep(t.AlreadyFound, openElement);
            }
            return 0;
        }
        const CString& label = MatchTextAt(*this, &CQM1Doc::TranslationFeatures, start);
        BOOL agrees = FALSE;
        // Only a phrase is checked for its category. A phrase of the wrong type leaves agrees
        // FALSE and so reaches the failure steps, where a nested phrase may still be tried.
        if (!clause && GetLabelCategory(label) != category) {
            if (StepMode) {
                MatchShowFound();
                TraceHighlight(start, TraceBlue, TRUE);
                TraceHighlight(end, TraceBlue, TRUE);
                MatchStep(PhraseWrongType, openElement);
            }
        } else {
            // Read before any nested search reuses the buffer.
            CString& verse = MatchGroupFeatures;
            const int groupCategory = clause ? 105 : category;
            if (groupLetters.empty()) {
                // A group that asks for no features ("^^"): every one agrees.
                agrees = TRUE;
            } else {
                if (clause)
                    MatchGroupText(verse, u"^^", MatchTextFrom(label, 2), u"");
                else
                    MatchGroupText(verse, u"^", MatchTextFrom(label, label.Find(u'-') + 1), u"^");
                agrees = FeaturesMatch(groupCategory, verse, condition) == 1;
            }
            if (StepMode) {
                MatchShowFound();
                TraceHighlight(start, TraceBlue, TRUE);
                if (!clause)
                    TraceHighlight(end, TraceBlue, TRUE);
                if (agrees)
                    MatchStep(t.FeaturesAgree, openElement);
                else
                    MatchStep(CString(t.FeaturesDiffer) + MatchWordAgainstConstituent(groupCategory, verse, condition),
                              openElement);
            }
        }
        if (agrees) {
            // The opener and closer are recorded before the inner elements are sought. The order
            // test of the first inner element reads the record just before its own, which is the
            // opener's, so that record must already be there.
            AppendFoundPosition(TemporaryFoundInputConstituents[openElement], openElement, start);
            AppendFoundPosition(TemporaryFoundInputConstituents[closeElement], closeElement, end);
            const int groupMark =
                MatchElementMark(category, std::as_const(InputSourceWords)[openElement], WorkInts[openElement]);
            outcome = ConstituentFound;
            // k is passed by reference. When an element opens a nested group that matches, k comes
            // back at that group's closer, and the loop goes on with the element after it instead
            // of seeking the nested elements again.
            for (int k = openElement + 1; k < closeElement && outcome == ConstituentFound; ++k)
                outcome = SearchConstituentElement(t, k, start, end, openElement, groupMark, triggerElement,
                                                   orderSignificant, collectAll);
            if (outcome == ConstituentFound) {
                if (StepMode) {
                    MatchColourSpan(start, end, TraceGreen, TRUE);
                    MatchStep(t.GroupMatches, openElement);
                }
                // Over the records' storage where both arrays hold the
                // group (a short one faults as the indexed loop does).
                if (FoundInputConstituents.GetSize() > closeElement &&
                    TemporaryFoundInputConstituents.GetSize() > closeElement) {
                    CString* const found = FoundInputConstituents.GetData();
                    CString* const temporary = TemporaryFoundInputConstituents.GetData();
                    // Only now, with every inner element satisfied, do the positions reach the
                    // lasting records. A group that fails halfway leaves nothing of its own from
                    // this step.
                    for (int e = openElement; e <= closeElement; ++e)
                        JoinFoundRecord(found[e], temporary[e], e);
                } else {
                    for (int e = openElement; e <= closeElement; ++e)
                        JoinFoundRecord(FoundInputConstituents[e], TemporaryFoundInputConstituents[e], e);
                }
                return 1;
            }
            // A forbidden constituent and a stop both return before the clearing and the retry
            // below, so no nested group is tried in place of this one.
            if (outcome == ConstituentForbidden)
                return -1;
            if (outcome == ConstituentStopped)
                return 0;
        }
        // The group fails here.
        if (StepMode) {
            MatchColourSpan(start, end, TraceGreen, TRUE);
            MatchStep(t.GroupDiffers, openElement);
        }
        // The temporary records must be emptied before another span is tried. The phrase search
        // takes an element with a filled record as already found, so positions left from the
        // failed span would be accepted for the next one.
        if (TemporaryFoundInputConstituents.GetSize() > closeElement) {
            CString* const temporary = TemporaryFoundInputConstituents.GetData();
            for (int e = openElement; e <= closeElement; ++e)
                EmptyFoundRecord(temporary[e], e);
        } else {
            for (int e = openElement; e <= closeElement; ++e)
                EmptyFoundRecord(TemporaryFoundInputConstituents[e], e);
        }
        // Where embedding is ignored, a group nested in the first one given
        // is tried in its place.
        int s = -1;
        int se = -1;
        if (clause) {
            if (!IgnoreClausalEmbedding)
                return 0;
            // Looks from just after the failed clause's opener, so a clause inside it is tried
            // first. One that begins at or past firstEnd lies outside the clause given and ends
            // the search.
            s = FindNextEmbeddedClauseStart(start + 1);
            if (s < 0 || s >= firstEnd)
                return 0;
            se = FindPhraseOrClauseEnd(s, WordCount);
            if (se <= s)
                return 0;
        } else {
            if (!IgnorePhrasalEmbedding)
                return 0;
            // Passes over phrases that are not closed or that do not end inside the first phrase.
            // Example: if 0 to 10 fails, a phrase at 3 to 6 is tried, and if that fails the search
            // resumes at 4 and may reach one at 7 to 9. As start only moves forward, the retries
            // come to an end.
            for (int p = start + 1;; p = s + 1) {
                s = FindNextPhraseStart(p);
                if (s < 0 || s >= firstEnd)
                    return 0;
                se = FindEmbeddingEnd(s, WordCount);
                if (se > s && se < firstEnd)
                    break;
            }
        }
        start = s;
        end = se;
        if (StepMode) {
            if (clause) {
                MatchColourSpan(start, end, TraceGreen, FALSE);
            } else {
                ShowFoundConstituents();
                TraceHighlight(firstStart, TraceBlue, TRUE);
                TraceHighlight(firstEnd, TraceBlue, TRUE);
                TraceHighlight(start, TraceGreen, TRUE);
                TraceHighlight(end, TraceGreen, TRUE);
                TraceRedisplay();
            }
            MatchStep(t.Retry, openElement);
        }
    }
}

// Seeks one element between start and end. ConstituentFound means that the matching may go on,
// which includes an element that is missing but allowed to be. ConstituentFailed fails this span,
// ConstituentForbidden rejects the group outright, and ConstituentStopped ends the search without
// a retry. k is moved to the closer when a nested group is settled as a whole.
int CExecuteRules::SearchConstituentElement(const ConstituentSearchTexts& t, int& k, int start, int end,
                                            int openElement, int groupMark, int triggerElement,
                                            BOOL orderSignificant, BOOL collectAll)
{
    const BOOL clause = t.Clause;
    // An element that already has a record is not sought again. The clause search looks in the
    // lasting records, the phrase search in the temporary ones.
    if (!(clause ? FoundInputConstituents[k] : TemporaryFoundInputConstituents[k]).IsEmpty())
        return ConstituentFound;
    const CString& features = std::as_const(InputFeatures)[k];
    const CString& text = std::as_const(InputSourceWords)[k];
    const int category = CategoryFromFeaturePrefix(features);
    const std::u16string_view letters = MatchTextFrom(features, features.view().starts_with(u'&') ? 1 : 2);
    // Written for a named constituent and an element that asks for
    // features: the others agree without it.
    CString condition;
    // The three forms mirror the verse text built further down: letters plus "^^" for a word, "^"
    // on both sides for a phrase, "^^" in front for a clause. Category 0 is written even without
    // letters, because its name is cut from this text below.
    if (category == 0 || !letters.empty()) {
        if (category < 9)
            MatchGroupText(condition, u"", letters, u"^^");
        else if (category <= 104)
            MatchGroupText(condition, u"^", letters, u"^");
        else
            MatchGroupText(condition, u"^^", letters, u"");
    }
    // Counts the letters after the "-" of a word's label that are skipped before its features:
    // three for nouns and pronouns, two for the other word categories. For "x-abcdef" and a noun,
    // the "-" is at 1, so reading starts at 1 + 1 + 3 = 5 and gives "def".
    const int offset = (category == 1 || category == 7) ? 3 : (category >= 2 && category <= 8) ? 2 : 0;
    CString namedConstituent;
    const CString* elementName = &namedConstituent;
    BOOL clitic = FALSE;
    if (category >= 1 && category <= 8) {
        elementName = &MatchElementNames[category - 1];
    } else if (category >= 101 && category <= 105) {
        elementName = &MatchGroupNames[category - 101];
    } else if (category == 0) {
        CString& name = namedConstituent;
        // Takes off the "^^" that was added to the condition, which leaves the constituent's bare
        // name.
        name = condition.Left(condition.GetLength() - 2);
        if (!clause) {
            if (name.Left(1) == u"&")
                name = name.Mid(1);
            // In the phrase search "ka (clitic)" becomes the name "ka" with clitic set. The clause
            // search keeps the name as it stands and therefore does not enter the clitic branch.
            const int at = name.Find(u" (clitic)");
            if (at >= 0) {
                clitic = TRUE;
                name = name.Left(at);
            }
        }
    } else {
        // A category outside 0 to 8 and 101 to 105 has nothing to be sought, so the element counts
        // as satisfied.
        return ConstituentFound;
    }
    const CString& name = *elementName;
    const int mark = WorkInts[k];
    const BOOL negative = mark == 1 || mark == 3;
    if (StepMode) {
        if (!clause)
            MatchShowFound();
        CString s;
        s.Format(t.LookingFor, name, name);
        MatchStep(s, k);
    }
    // The record and its index are fixed here because k may move to a nested group's closer while
    // the words are scanned.
    CString& record = TemporaryFoundInputConstituents[k];
    const int recordElement = k;
    BOOL found = FALSE;
    BOOL candidateSeen = FALSE;
    if (clitic) {
        // A clitic is not a word of its own. It is sought as a tag such as "[ka]" in the target
        // text of the phrase's boundaries, the opener first and the closer only if the opener
        // lacks it.
        const CString tag = u"[" + name + u"]";
        int where = -1;
        const BOOL atStart = Document->TranslationTargetWords[start].Find(tag) >= 0;
        if (StepMode) {
            MatchShowFound();
            MatchStep(PhraseClitic[atStart ? 0 : 1], k);
        }
        if (atStart) {
            where = start;
        } else {
            const BOOL atEnd = Document->TranslationTargetWords[end].Find(tag) >= 0;
            if (StepMode) {
                MatchShowFound();
                MatchStep(PhraseClitic[atEnd ? 2 : 3], k);
            }
            if (atEnd)
                where = end;
        }
        if (where >= 0) {
            // A clitic marked 1 must be absent, so finding it rejects the phrase. If it is absent,
            // the marks at the end of this method decide.
            if (mark == 1) {
                if (StepMode)
                    MatchStep(PhraseCliticNotToBeFound, k);
                return ConstituentForbidden;
            }
            found = TRUE;
            AppendFoundPosition(record, recordElement, where);
        }
    } else {
        int i = start + 1;
        if (orderSignificant && k > openElement + 1) {
            // Where order counts, the scan begins just after the position recorded for the
            // previous element. With start 2 and a previous record "7,", i becomes 8 rather than
            // 3. The clause search falls back on the lasting record, since a nested group's
            // positions may stand only there.
            const CString& previous = (clause && TemporaryFoundInputConstituents[k - 1].IsEmpty())
                                          ? FoundInputConstituents[k - 1]
                                          : TemporaryFoundInputConstituents[k - 1];
            if (!previous.IsEmpty()) {
                const int j = MatchFirstNumber(previous) + 1;
                // The new start is used only if it moves the scan forward and still lies before
                // the closer.
                if (j < end && j > i)
                    i = j;
            }
        }
        // Count how many clauses and phrases nested in this group are open at position i. The
        // group's own opener is outside the scan, so both begin at 0.
        int clauseDepth = 0;
        int phraseDepth = 0;
        for (; i < end && !found; ++i) {
            const CString& token = MatchTextAt(*this, &CQM1Doc::TranslationSourceWords, i);
            // Depths follow the brackets whatever the tests below decide, in
            // the clause search too, where the opener is counted before the
            // already-found test: an already-found nested clause or phrase
            // passed over uncounted would leave its words standing as the
            // outer clause's own, and its closer would take the depth below 0.
            const BOOL wordCategory = !clause && category < 9;
            // A bracket is one letter: compared as one.
            const char16_t bracket = BracketOf(token);
            // For a word sought by the phrase search, nested brackets count even where embedding
            // is ignored, so words of nested groups are not taken as the phrase's own. In the
            // other cases ignoring embedding stops the count, and nested words or groups become
            // candidates.
            if (bracket == u'[' && (wordCategory || !IgnoreClausalEmbedding))
                ++clauseDepth;
            if (bracket == u'(' && (wordCategory || !IgnorePhrasalEmbedding))
                ++phraseDepth;
            // A result of 0 or more ends the search with that outcome. -1 only leaves this
            // position: the scan goes on if found is FALSE and ends if found has been set.
            const int outcome = [&]() -> int {
                // A nested group's opener has already raised its own depth. A phrase sought
                // directly in this group therefore stands at depth 1, and only depth 2 is too
                // deep. In "( ( a ) )" the inner "(" qualifies for a phrase element, while "a" at
                // depth 1 is skipped for a word element.
                const BOOL embedded = (clauseDepth > 0 && category < 105) || (clauseDepth > 1 && category == 105) ||
                                      (phraseDepth > 0 && (category < 9 || category > 104)) ||
                                      (phraseDepth > 1 && category >= 101 && category <= 104);
                const CString& label = MatchTextAt(*this, &CQM1Doc::TranslationFeatures, i);
                const int labelCategory = GetLabelCategory(label);
                const BOOL same = labelCategory == category;
                const BOOL quotation =
                    clause && labelCategory == 8 && CurrentRuleType == 13 && token.Left(11) == u"-QuoteBegin";
                // Without a trace only the outcome counts: the cheap tests
                // that pass a word over go first.
                if (!StepMode && (embedded || (!same && !quotation)))
                    return -1;
                // Keeps one verse position from satisfying two elements of the structure.
                if (IsWordAlreadyFound(i)) {
                    if (StepMode) {
                        MatchShowWord(i, TraceBlue);
                        MatchStep(t.SkipFound, k);
                    }
                    return -1;
                }
                if (embedded) {
                    if (StepMode) {
                        MatchShowWord(i, TraceBlue);
                        MatchStep(t.SkipEmbedded, k);
                    }
                    return -1;
                }
                if (StepMode) {
                    const char16_t* format = !same                          ? t.NotCategory
                                             : (category == 0 && label != name) ? t.NotNamed
                                             : category < 9                 ? t.IsWord
                                                                            : t.IsCategory;
                    CString s;
                    s.Format(format, name);
                    MatchShowWord(i, TraceBlue);
                    MatchStep(s, k);
                }
                // The trigger element accepts only the word at CurrentPosition. Another word of
                // the same category is passed over, even if it would match in every other respect.
                if (same && k == TriggerElement && i != CurrentPosition) {
                    if (StepMode) {
                        MatchShowWord(i, TraceBlue);
                        MatchStep(t.NotTrigger, k);
                    }
                    // In the phrase search for rule type 11, a word of the trigger's category met
                    // before the trigger is a barrier and not just a wrong candidate, so the span
                    // fails at once.
                    if (!clause && CurrentRuleType == 11) {
                        if (StepMode)
                            MatchStep(PhraseAffixHop, openElement);
                        return ConstituentFailed;
                    }
                    return -1;
                }
                if (!same) {
                    if (quotation) {
                        if (StepMode) {
                            TraceHighlight(i, TraceViolet, FALSE);
                            TraceRedisplay();
                            MatchStep(t.QuotationBoundary, i);
                        }
                        // For rule type 13 the clause search does not look beyond an opening
                        // quotation mark, and it does not retry with a nested clause either.
                        return ConstituentStopped;
                    }
                    return -1;
                }
                // Set once a free word of the right category has been met, whatever the later
                // tests say. It decides below whether an optional element that names words may be
                // missing.
                candidateSeen = TRUE;
                if (category == 0 && label != name)
                    return -1;
                if (category < 9) {
                    // Any word of the category satisfies "." and an element
                    // without words: nothing is looked up.
                    if (text.IsEmpty() || text == u".") {
                        found = TRUE;
                    } else {
                        CString words = text;
                        // For "0----" the element's target words are added to the text before the
                        // lookup.
                        if (text == u"0----")
                            words += std::as_const(InputTargetWords)[k];
                        found = MatchSpecifiedWords(k, std::move(words), i) == 1;
                    }
                    if (StepMode) {
                        if (!found)
                            MatchStep(negative ? t.NotDisallowedWord : t.NotSpecifiedWord, k);
                        else
                            MatchStep(negative && text != u"." ? t.DisallowedWord : t.SpecifiedWord, k);
                    }
                    // With a negative mark a word outside the list remains a candidate and goes on
                    // to the feature test. If the disallowed word is "dog", then "cat" continues
                    // here.
                    if (!found && !negative)
                        return -1;
                    // A listed word with a negative mark rejects the group. Without any listed
                    // words, found was set for every word of the category, so the first such word
                    // rejects it. "." is left to the steps below, which look at the features
                    // first.
                    if (found && negative && text != u".")
                        return ConstituentForbidden;
                }
                const BOOL anyOrGroup = mark == 1 && MatchIsBracketElement(text);
                // From here found is the result of the feature test and replaces that of the word
                // lookup. A named constituent has no such test and keeps the earlier result.
                if (category > 0) {
                    if (!clause && StepMode)
                        MatchStep(PhraseReadyForFeatures, k);
                    if (letters.empty()) {
                        // An element that asks for no features ("^^"):
                        // every word agrees.
                        found = TRUE;
                    } else {
                        const CString& l = label;
                        std::u16string& buffer = MatchVerseFeatures.str();
                        const int from = l.Find(u'-') + 1 + offset;
                        buffer.clear();
                        if (category > 104)
                            buffer.append(u"^^");
                        else if (category >= 9)
                            buffer.push_back(u'^');
                        // A label may have no letters left after the skipped ones. The test keeps
                        // substr from being given a start past the end, and only the markers are
                        // then compared.
                        if (from < l.GetLength())
                            buffer.append(l.view().substr(static_cast<std::size_t>(from)));
                        if (category < 9)
                            buffer.append(u"^^");
                        else if (category <= 104)
                            buffer.push_back(u'^');
                        found = FeaturesMatch(category, MatchVerseFeatures, condition) == 1;
                    }
                    if (StepMode) {
                        if (clause) {
                            if (!found) {
                                const CString verse = MatchVerseFeatures;
                                MatchStep(CString(t.WordFeaturesDiffer) +
                                              MatchWordAgainstConstituent(category, verse, condition),
                                          k);
                            }
                        } else {
                            MatchStep(found ? PhraseWordFeaturesAgree : PhraseWordFeaturesDiffer, k);
                        }
                    }
                }
                if (clause) {
                    if (!found)
                        return -1;
                    if (StepMode)
                        MatchStep(t.WordSatisfies, k);
                    // The element forbids a find while its group is an ordinary one. The clause
                    // search only fails this span, so a nested clause may still be tried, whereas
                    // the phrase search returns ConstituentForbidden for the same case.
                    if (MatchElementMark(category, text, WorkInts[k]) == 1 && groupMark == 0) {
                        if (StepMode)
                            MatchStep(t.FoundNotToBeFound, k);
                        return ConstituentFailed;
                    }
                    if (orderSignificant && i < MatchFirstNumber(TemporaryFoundInputConstituents[k - 1])) {
                        if (StepMode)
                            MatchStep(t.OrderViolated, k);
                        // found must be reset, or the scan would end here and the element would
                        // pass although its word stands before the previous one.
                        found = FALSE;
                        return -1;
                    }
                    // Entry 250 + k of WorkInts tells whether the noun or pronoun at element k has
                    // an index to check, for example entry 254 for element 4. Only these two
                    // categories are tested.
                    if ((category == 1 || category == 7) && WorkInts[250 + k] != 0) {
                        if (StepMode)
                            MatchStep(t.NounIndex, k);
                        found = CheckNominalIndex(i, k) == 1;
                        if (!found)
                            return -1;
                    }
                    AppendFoundPosition(record, recordElement, i);
                } else {
                    // For rule type 8 with mark 3, a candidate counts as found even though its
                    // words or features did not agree.
                    if (!found && CurrentRuleType == 8 && mark == 3) {
                        found = TRUE;
                        if (StepMode)
                            MatchStep(PhraseWordMatches, k);
                    } else if (StepMode) {
                        if (found)
                            MatchStep(anyOrGroup ? PhraseFoundNotToBeFound : PhraseWordMatches, k);
                        else
                            MatchStep(anyOrGroup ? PhraseAbsentAsRequired : PhraseWordDiffers, k);
                    }
                    if (!found) {
                        if (!anyOrGroup)
                            return -1;
                        // A group or any word not to be found is still tried
                        // as a nested group below.
                    } else {
                        // An element marked 1 with ".", "(" or "[" demands absence. A candidate
                        // that agrees with its features rejects the phrase, without a look at the
                        // inside of a nested group.
                        if (anyOrGroup)
                            return ConstituentForbidden;
                        if ((category == 1 || category == 7) && WorkInts[250 + k] != 0) {
                            if (StepMode)
                                MatchStep(t.NounIndex, k);
                            found = CheckNominalIndex(i, k) == 1;
                            if (!found)
                                return -1;
                        }
                        if (MatchElementMark(category, text, WorkInts[k]) == 1 && groupMark == 0) {
                            if (StepMode)
                                MatchStep(t.FoundNotToBeFound, k);
                            return ConstituentForbidden;
                        }
                        if (orderSignificant && i < MatchFirstNumber(TemporaryFoundInputConstituents[k - 1])) {
                            if (StepMode)
                                MatchStep(t.OrderViolated, k);
                            found = FALSE;
                            return -1;
                        }
                        AppendFoundPosition(record, recordElement, i);
                    }
                }
                // Nested phrases and clauses.
                if (category >= 101 && category <= 104) {
                    // The nested search records the opener's position itself. With the entry kept,
                    // a phrase at 5 would stand in the record twice, as "5,5,".
                    EmptyFoundRecord(record, recordElement);
                    const int close = FindInputPhraseEnd(k, TRUE);
                    if (close <= k)
                        return ConstituentFailed;
                    // Nested phrases are matched without regard to order and without collecting
                    // further ones. Nested clauses, below, take both settings over from this
                    // group.
                    const int r = MatchPhraseConstituents(i, FindEmbeddingEnd(i, WordCount), k, close,
                                                          triggerElement, FALSE, FALSE);
                    // A forbidden constituent inside the nested phrase rejects this group too. A
                    // plain failure leaves found FALSE, and the scan goes on to the next phrase.
                    if (r == -1)
                        return ConstituentForbidden;
                    found = r == 1;
                    if (found) {
                        if (collectAll)
                            CollectEmbeddedPhrases(t, k, close, i, end, openElement, triggerElement);
                        if (clause && orderSignificant) {
                            // The nested match has put its positions in the lasting records, but
                            // the order tests read the temporary record of the previous element.
                            // Without this copy the next element could be placed without regard to
                            // the nested phrase.
                            for (int e = k; e <= close; ++e)
                                JoinFoundRecord(TemporaryFoundInputConstituents[e], FoundInputConstituents[e], e);
                        }
                        // Elements k to close are settled, so the caller goes on after the closer.
                        k = close;
                        if (StepMode)
                            MatchStep(t.RestOfGroup, close);
                    }
                } else if (category == 105) {
                    EmptyFoundRecord(record, recordElement);
                    const int close = FindInputClauseEnd(k, TRUE);
                    if (close <= k)
                        return ConstituentFailed;
                    // A nested clause is handled by the clause search even when the outer group is
                    // a phrase, so the two searches call each other to whatever depth the
                    // structure has.
                    const int r = MatchClauseConstituents(i, FindPhraseOrClauseEnd(i, WordCount), k, close,
                                                          triggerElement, orderSignificant, collectAll);
                    if (r == -1)
                        return ConstituentForbidden;
                    found = r == 1;
                    if (found) {
                        k = close;
                        if (StepMode)
                            MatchStep(t.RestOfGroup, close);
                    }
                }
                return -1;
            }();
            // Depths are lowered only after the tests, so the closer of a nested group still
            // counts as part of that group.
            if (bracket == u']' && (wordCategory || !IgnoreClausalEmbedding))
                --clauseDepth;
            if (bracket == u')' && (wordCategory || !IgnorePhrasalEmbedding))
                --phraseDepth;
            if (outcome >= 0)
                return outcome;
        }
    }
    if (found)
        return ConstituentFound;
    // Not found anywhere in the group.
    const int m = GetElementMark(k);
    if (clause) {
        if (m == 1) {
            if (StepMode)
                MatchStep(t.AbsentAsRequired, k);
            return ConstituentFound;
        }
        if (m == 2 || m == 3) {
            if (StepMode)
                MatchStep(t.AbsentOptional, k);
            // The inner elements of a missing optional phrase are not sought.
            if (category >= 101 && category <= 104) {
                const int close = FindInputPhraseEnd(k, TRUE);
                // Moves past the whole optional phrase. Otherwise its inner elements would be
                // sought as if they belonged directly to the clause, and a missing one could fail
                // it.
                if (close > k)
                    k = close;
            }
            return ConstituentFound;
        }
    } else {
        // In the phrase search an element may be missing only if the enclosing phrase is marked 0
        // or 2. Under any other group mark a missing element fails the phrase, whatever its own
        // mark.
        const BOOL groupAllows = groupMark == 0 || groupMark == 2;
        if (m == 1 && groupAllows) {
            if (StepMode)
                MatchStep(t.AbsentAsRequired, k);
            return ConstituentFound;
        }
        if (m == 2 && groupAllows) {
            // An optional element that names words may be missing only if no candidate of its
            // category was met. With "dog" named, a phrase without a noun passes, but one whose
            // only free noun is "cat" fails. The length test leaves out ".", "(" and "[".
            if (text.GetLength() > 1 && text != u"0----" && candidateSeen) {
                if (StepMode)
                    MatchStep(PhraseOptionalWithConcepts, k);
                return ConstituentFailed;
            }
            if (StepMode)
                MatchStep(t.AbsentOptional, k);
            return ConstituentFound;
        }
        // Mark 3 makes the element optional except in rule type 8. There a candidate of the
        // category is accepted without matching, but there must be one.
        if (m == 3 && groupAllows && CurrentRuleType != 8) {
            if (StepMode)
                MatchStep(t.AbsentOptional, k);
            return ConstituentFound;
        }
    }
    if (StepMode)
        MatchStep(t.AbsentRequired, k);
    return ConstituentFailed;
}

// Runs after a first nested phrase has matched elements k to close, and adds the positions of
// later phrases in the group that match the same elements. The combined records end up in the
// temporary ones, from which the outer group joins them if it matches as a whole.
void CExecuteRules::CollectEmbeddedPhrases(const ConstituentSearchTexts& t, int k, int close, int first,
                                           int groupEnd, int openElement, int triggerElement)
{
    // One entry for every element a structure can hold (not only the first
    // hundred), sized once.
    if (EmbeddedPhrases.GetSize() < StructureCapacity) {
        try {
            EmbeddedPhrases.SetSize(StructureCapacity);
        } catch (const std::bad_alloc&) {
            // If the array cannot be enlarged, nothing has been moved yet: the first phrase's
            // positions stay in the lasting records and the match goes on without the others.
            AfxMessageBox(u"Memory exception for embedded phrases array.", MB_OK);
            return;
        }
    }
    for (int e = k; e <= close; ++e) {
        // The first match is set aside and the lasting records are emptied, so that what they hold
        // after each later search is that phrase's result alone.
        EmbeddedPhrases[e] = FoundInputConstituents[e];
        EmptyFoundRecord(FoundInputConstituents[e], e);
    }
    for (int tried = first;;) {
        const int triedEnd = FindEmbeddingEnd(tried, WordCount);
        if (triedEnd <= tried)
            break;
        // Looks after the closer of the phrase last tried, so the phrases visited do not overlap.
        // With phrases at 3 to 5 and 7 to 9, the search from 6 finds 7. A phrase nested inside one
        // already tried is not visited separately.
        const int s = FindNextPhraseStart(triedEnd + 1);
        if (s < 0 || s >= groupEnd)
            break;
        if (StepMode)
            MatchStep(t.NextPhrase, openElement);
        const int r = MatchPhraseConstituents(s, FindEmbeddingEnd(s, WordCount), k, close, triggerElement, FALSE,
                                              FALSE);
        // Only a full match adds positions. A phrase that fails or holds something forbidden is
        // passed over here and does not undo the first match.
        if (r == 1) {
            for (int e = k; e <= close; ++e) {
                EmbeddedPhrases[e] += FoundInputConstituents[e];
                EmptyFoundRecord(FoundInputConstituents[e], e);
            }
        }
        // Moves on whether or not the phrase matched. Otherwise the same phrase would be found
        // again without end.
        tried = s;
    }
    for (int e = k; e <= close; ++e) {
        // Replaces the temporary records with the collected positions and leaves the lasting ones
        // for these elements empty, so the later join of the outer group does not enter the first
        // phrase twice. The work array is emptied for its next use.
        SetFoundRecord(TemporaryFoundInputConstituents[e], e, EmbeddedPhrases[e].view());
        EmbeddedPhrases[e].Empty();
    }
    if (StepMode)
        MatchStep(t.NoMorePhrases, openElement);
}
