// The clause word search of the matcher: a word element standing directly in
// a clause, sought among the clause's unembedded words.
#include <algorithm>

#include "generator/ExecuteRules_MatchSearch.h"

namespace {

// Indexed by category minus one, so the order must follow the category numbers: 1 gives noun, 7
// gives pronoun, 8 gives particle. The lookup below relies on exactly eight entries.
const char16_t* const ClauseWordNames[] = {u"noun",       u"verb",        u"adjective", u"adverb",
                                           u"adposition", u"conjunction", u"pronoun",   u"particle"};

}  // namespace

// Walks the words strictly between rangeStart and rangeEnd from left to right and lets the first
// acceptable one decide. The result is 1 when a word satisfies the element and its position has
// been recorded, -1 when a disallowed element is met, and 0 when no word decides the matter. With
// StepMode on, the same tests also report each decision.
int CExecuteRules::FindClauseWord(int rangeStart, int rangeEnd, int element)
{
    // The element number indexes several arrays below, so an out-of-range one ends the search
    // before any of them is touched.
    if (element < 0 || element >= StructureCapacity)
        return 0;
    FoundEntriesUsed(element + 1);
    if (StepMode) {
        ShowFoundConstituents();
        int clauseDepth = 0;
        int phraseDepth = 0;
        for (int p = rangeStart + 1; p < rangeEnd && p < WordCount; ++p) {
            const CString& token = MatchToken(p);
            // Opening brackets are counted before the highlight test and closing ones after it, so
            // the brackets themselves stay uncoloured. In "[ a ] b" only b is highlighted.
            if (token == u"[")
                ++clauseDepth;
            if (token == u"(")
                ++phraseDepth;
            if (p != CurrentPosition && clauseDepth == 0 && phraseDepth == 0)
                TraceHighlight(p, TraceGreen, TRUE);
            if (token == u"]")
                --clauseDepth;
            if (token == u")")
                --phraseDepth;
        }
        TraceRedisplay();
        CString s;
        s.Format(u"This clause begins at %i and ends at %i.  The words in this clause that are not embedded in a "
                 u"phrase or clause are highlighted in green.  Now checking these words to see if one of them "
                 u"matches the word specified in the input structure.",
                 rangeStart + 1, rangeEnd + 1);
        MatchStep(s, element);
    }
    const CString& features = InputFeatures[element];
    // The mark 3 turns the meaning of a match around: a word meeting this element ends the search
    // with -1 and its position is not recorded.
    const BOOL disallowed = WorkInts[element] == 3;
    const int category = CategoryFromFeaturePrefix(features);
    const BOOL named = features.Left(1) == u"&";
    CString condition;
    int offset = 0;
    if (named) {
        condition = features;
    } else {
        // The first two characters are dropped and "^^" is put at the end, the same ending the
        // word's own features receive below, so both sides of the comparison close alike.
        condition = features.Mid(2);
        condition += u"^^";
        // Number of characters to skip after the label's hyphen before its comparable features
        // begin. For the label "x-abcdef", offset 3 leaves "def" and offset 2 leaves "cdef".
        offset = (category == 1 || category == 7) ? 3 : 2;
    }
    CString name;
    // The range test protects the table index. It also comes before the "&" case, so a named
    // element with a category from 1 to 8 takes its name from the table instead of its own text.
    if (category >= 1 && category <= 8)
        name = ClauseWordNames[category - 1];
    else if (named)
        name = features.Mid(1);
    else
        return 0;  // no name: counts as found before the search begins
    if (StepMode) {
        CString s;
        s.Format(u"Now looking for a %s in this clause that matches the input structure's %s that is highlighted in "
                 u"red.",
                 name, name);
        MatchStep(s, element);
    }
    int clauseDepth = 0;
    int phraseDepth = 0;
    // Both ends are exclusive. The start is raised to 0 and the end limited by WordCount, so a
    // range reaching outside the text cannot produce a bad word index.
    for (int i = std::max(rangeStart + 1, 0); i < rangeEnd && i < WordCount; ++i) {
        const CString& token = MatchToken(i);
        // When embedding is ignored the depth stays at 0, and words inside brackets are treated
        // like direct ones. The matching decrement tests the same flag, which keeps the count
        // balanced.
        if (token == u"[" && !IgnoreClausalEmbedding)
            ++clauseDepth;
        if (token == u"(" && !IgnorePhrasalEmbedding)
            ++phraseDepth;
        // Yields -2 to pass over the word, or the final result of the whole search. Returning from
        // the lambda instead of continuing the loop lets passed-over tokens still reach the
        // closing bracket counts below.
        const int result = [&]() -> int {
            if (i == CurrentPosition) {
                if (StepMode) {
                    MatchShowWord(i, TraceRed);
                    MatchStep(u"Skipping over this word in red because it's the trigger word.", element);
                }
                return -2;
            }
            const CString& label = MatchLabel(i);
            const int labelCategory = GetLabelCategory(label);
            // Without a trace only the outcome counts: the cheap tests that
            // pass a word over go first.
            if (!StepMode &&
                (clauseDepth > 0 || phraseDepth > 0 || (named ? label != name : labelCategory != category)))
                return -2;
            if (IsWordAlreadyFound(i)) {
                if (StepMode) {
                    MatchShowWord(i, TraceBlue);
                    MatchStep(u"Skipping over this word in blue because it has already been found in the input "
                              u"structure.",
                              element);
                }
                return -2;
            }
            // Without a trace, embedded words have already been passed over above. This test gives
            // the same outcome in StepMode, after the reason has been shown.
            if (clauseDepth > 0 || phraseDepth > 0) {
                if (StepMode) {
                    MatchShowWord(i, TraceBlue);
                    MatchStep(u"Skipping over this word in blue because it's in an embedded phrase or clause.",
                              element);
                }
                return -2;
            }
            const BOOL same = labelCategory == category;
            if (StepMode) {
                const char16_t* format =
                    same && (!named || label == name)
                        ? (named ? u"This word in blue is a %s so it satisfies this constituent of the input "
                                   u"structure that is highlighted in red."
                                 : u"This word in blue is a %s so it may satisfy the word in the input structure "
                                   u"that is highlighted in red.  Now ready to check its features.")
                        : u"This word in blue is not a %s so it does NOT satisfy the word in the input structure "
                          u"that is highlighted in red.";
                CString s;
                s.Format(format, name);
                MatchShowWord(i, TraceBlue);
                MatchStep(s, element);
            }
            constexpr const char16_t* disallowedText =
                u"This word highlighted in blue was disallowed so this rule doesn't apply here.";
            if (named) {
                if (label != name)
                    return -2;
                if (disallowed) {
                    if (StepMode)
                        MatchStep(disallowedText, element);
                    return -1;
                }
                // A named element without target words is settled by its label alone. With target
                // words it goes on to the category, word and feature tests.
                if (InputTargetWords[element].IsEmpty()) {
                    AppendFoundPosition(FoundInputConstituents[element], element, i);
                    return 1;
                }
            }
            if (!same)
                return -2;
            // Any word of the category satisfies "." and an element without
            // words: nothing is looked up.
            const CString& specified = InputSourceWords[element];
            BOOL matched = TRUE;
            if (!specified.IsEmpty() && specified != u".") {
                CString words = specified;
                // For this source word the target words are appended, so "0----" with target "abc"
                // is looked up as "0----abc". The work is done on a copy, leaving the input
                // structure unchanged.
                if (words == u"0----")
                    words += InputTargetWords[element];
                matched = MatchSpecifiedWords(element, words, i) == 1;
            }
            if (StepMode)
                MatchStep(matched ? u"This word highlighted in blue MATCHES the word specified in the input "
                                    u"structure that is highlighted in red.  Now ready to check its features."
                                  : u"This word in blue does NOT MATCH the word specified in the input structure "
                                    u"that is highlighted in red.",
                          element);
            if (!matched && !disallowed)
                return -2;
            // An element that asks for no features ("^^") is met by every
            // word: nothing is compared.
            const bool anyFeatures = condition.GetLength() == 2 && condition == u"^^";
            if (!anyFeatures) {
                // This refers to the string inside MatchVerseFeatures, so filling it here sets
                // what FeaturesMatch receives.
                std::u16string& buffer = MatchVerseFeatures.str();
                const int from = label.Find(u'-') + 1 + offset;
                buffer.clear();
                // A label too short to hold features leaves just "^^". The test is needed because
                // substr throws when its start lies beyond the end.
                if (from < label.GetLength())
                    buffer.append(label.view().substr(static_cast<std::size_t>(from)));
                buffer.append(u"^^");
            }
            if (!anyFeatures && FeaturesMatch(category, MatchVerseFeatures, condition) != 1) {
                if (StepMode) {
                    const CString verse = MatchVerseFeatures;
                    MatchStep(CString(u"The features of this word highlighted in blue do NOT MATCH the features "
                                      u"of the input structure's constituent that is highlighted in red.") +
                                  MatchWordAgainstConstituent(category, verse, condition),
                              element);
                }
                return -2;
            }
            if (StepMode) {
                MatchShowFound();
                MatchStep(u"This word in blue satisifies this constituent of the input structure that is "
                          u"highlighted in red.",
                          element);
            }
            // Index settings sit 250 places after the element's own entry, so element 4 uses
            // WorkInts[254]; zero means no index check. It applies to categories 1 and 7 alone.
            if ((category == 1 || category == 7) && WorkInts[250 + element] != 0) {
                if (StepMode)
                    MatchStep(u"This noun has an index specified, so now ready to check the index of the noun "
                              u"highlighted in blue.",
                              element);
                if (CheckNominalIndex(i, element) != 1)
                    return -2;
            }
            if (disallowed) {
                if (StepMode)
                    MatchStep(disallowedText, element);
                return -1;
            }
            AppendFoundPosition(FoundInputConstituents[element], element, i);
            return 1;
        }();
        if (result != -2)
            return result;
        // Lowered after the word test, so the closing bracket itself still counts as embedded and
        // the next token is the first one outside.
        if (token == u"]" && !IgnoreClausalEmbedding)
            --clauseDepth;
        if (token == u")" && !IgnorePhrasalEmbedding)
            --phraseDepth;
    }
    return 0;
}
