// The input-structure matcher: is the current input structure present in the
// verse at the current word, and which tokens fill which elements. The match
// grows outward from the trigger word: its element, its clause's features,
// the phrases and clauses that hold it, then every element before and after
// it, each sought by the search that fits its kind.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "generator/ExecuteRules_MatchSearch.h"
#include "generator/ListItems.h"

namespace {

constexpr const char16_t* MatchTexts[] = {
    nullptr,
    // 1
    u"The features of the word in this verse that is highlighted in red DON'T MATCH the features of this rule's "
    u"trigger word which is highlighted in red.  So this rule doesn't apply here.",
    u"The features of the phrase in this verse that is highlighted in red DON'T MATCH the features of this rule's "
    u"trigger phrase which is highlighted in red.  So this rule doesn't apply here.",
    u"The word in this verse MATCHES a disallowed concept in this input structure.  Therefore this rule does not "
    u"apply here.",
    u"This rule's input structure doesn't contain a word that matches this word so this rule doesn't apply here.",
    u"The features of the phrase in this verse that is highlighted in red DON'T MATCH the features of the phrase in "
    u"the rule's input structure.  So this rule doesn't apply here.",
    // 6
    u"This word that is highlighted in red is not in a sufficient number of embedded clauses.  Therefore this rule "
    u"doesn't apply here.",
    u"The word in the verse that is highlighted in red is in a phrase but the word in the input structure is not in "
    u"a phrase.  So this rule doesn't apply here.",
    u"This word is not in an embedded phrase so it doesn't satisfy the input structure.",
    u"This word is not at the same level of phrasal embedding as the trigger word in the rule so it doesn't satisfy "
    u"the input structure.",
    u"This clause that is highlighted in violet begins at %i and ends at %i.  The word that triggered this rule is "
    u"still highlighted in red.  Now checking if this clause's features match the rule's clause features that are "
    u"highlighted in red.",
    // 11
    u"This clause's features that are highlighted in blue MATCH the input structure's clause features that are "
    u"highlighted in red.  So now ready to look for the rest of the input structure.",
    u"This clause's features that are highlighted in blue DON'T MATCH the input structure's clause features that "
    u"are highlighted in red.  So this rule doesn't apply here.",
    u"This Noun was inserted by a rule so its Thing List pointer is 0.  Therefore it does not participate in Same "
    u"Participant or Different Participant rules.",
    u"The first step is to find a phrase in this clause that matches the trigger word's phrase in this rule's input "
    u"structure.  The trigger word's phrase in this rule is highlighted in red.",
    u"This rule requires the trigger phrase to be embedded in another phrase and this phrase isn't.  Therefore this "
    u"rule doesn't apply here.",
    // 16
    u"This rule requires the trigger phrase to be embedded in another clause and this phrase isn't.  Therefore this "
    u"rule doesn't apply here.",
    u"The next step is to find a word, a phrase or a clause in this clause that matches each of the words, phrases "
    u"and clauses that occur before the trigger phrase in the input structure.",
    u"There aren't any phrases in this clause to check, so now moving to the next constituent in the input "
    u"structure.",
    u"Now searching the remaining phrases in this clause to determine if any of them match this phrase in the input "
    u"structure that is highlighted in red.",
    u"This rule specifies that this phrase is optional.  So even though this phrase wasn't found, this rule may "
    u"still apply here.",
    // 21
    u"This rule specifies that this phrase was NOT to be found.  Since this phrase was found, this rule doesn't "
    u"apply here.",
    u"There aren't any subordinate clauses in this clause to compare with the rule's subordinate clause highlighted "
    u"in red.",
    u"Now searching the remaining subordinate clauses in this clause to determine if any of them match this "
    u"subordinate clause in the input structure that is highlighted in red.",
    u"This rule specifies that this subordinate clause is optional.  So even though this subordinate clause wasn't "
    u"found, this rule may still apply here.",
    u"This rule specifies that this subordinate clause was NOT to be found.  Since this subordinate clause was "
    u"found, this rule doesn't apply here.",
    // 26
    u"There aren't any non-embedded words in this clause to check, so now moving to the next constituent in the "
    u"input structure.",
    u"Now searching the remaining words in this clause to determine if any of them match this word in the input "
    u"structure that is highlighted in red.",
    u"This rule specifies that this word is optional.  So even though this word wasn't found, this rule may still "
    u"apply here.",
    u"This rule specifies that this word was optional but certain concepts were NOT to be found.  Since one of these "
    u"concepts was found, this rule doesn't apply here.",
    u"This rule specifies that this word was NOT to be found.  Since this word was found, this rule doesn't apply "
    u"here.",
    // 31
    u"The last step is to find a word, phrase or clause in this clause that matches each of the words, phrases and "
    u"clauses that occur after the trigger phrase in the input structure.",
    u"This rule now specifies that we examine the next clause which begins at %i and ends at %i.  This clause is "
    u"highlighted in violet.",
    u"This rule specifies that this clause is optional.  So even though this clause wasn't found, this rule may "
    u"still apply here.",
    u"This rule specifies that this clause was NOT to be found.  Since this clause was found, this rule doesn't "
    u"apply here.",
    u"This rule's input structure was found in this clause.  The output structure will now be generated.",
};

// The feature letters of a verse label or rule specification in the grouped
// form of FeaturesMatch for the category.
// Written into `grouped` (a buffer kept between calls); the letters are
// the text from `from` on, as Mid gives them.
void MatchGrouped(CString& grouped, int category, const CString& text, int from)
{
    GroupFeatureLetters(grouped.str(), category, MatchTextFrom(text, from));
}

// Empties the first `count` entries. Only a few are ever filled: a block of
// eight is passed over after one test of their lengths.
void EmptyEntries(CString* entries, int count)
{
    int e = 0;
    for (; e + 8 <= count; e += 8) {
        const CString* block = entries + e;
        const std::size_t lengths = block[0].str().size() | block[1].str().size() | block[2].str().size() |
            block[3].str().size() | block[4].str().size() | block[5].str().size() | block[6].str().size() |
            block[7].str().size();
        if (lengths != 0)
            for (int k = 0; k < 8; ++k)
                entries[e + k].Empty();
    }
    for (; e < count; ++e)
        if (!entries[e].IsEmpty())
            entries[e].Empty();
}

// The same over an array, of which only the first `inUse` entries can hold
// anything; one shorter than `count` faults at its end, as the indexed loop
// did.
void EmptyFoundEntries(CStringArray& array, int count, int inUse)
{
    if (array.GetSize() >= count) {
        EmptyEntries(array.GetData(), std::min(count, inUse));
        return;
    }
    for (int e = 0; e < count; ++e)
        array[e].Empty();
}

// Whether the items of a comma-separated list include the sense letter
// (empty: none) followed by the concept.
BOOL MatchListHoldsConcept(const CString& list, std::u16string_view letter, std::u16string_view conceptName)
{
    const std::u16string_view text = list.view();
    const std::size_t length = letter.size() + conceptName.size();
    return ForEachListItem(text, [&](std::u16string_view item) {
        return item.size() == length && item.substr(0, letter.size()) == letter &&
               item.substr(letter.size()) == conceptName;
    });
}

// GetPhraseDepth of a position whose clause start is known already.
int MatchPhraseDepth(const CExecuteRules& engine, int index, int start)
{
    if (index <= 0)
        return 0;
    // The tokens in place: a position before the verse or past its words
    // holds no bracket.
    const CStringArray& words = engine.Document->TranslationSourceWords;
    const int last = std::min({index, engine.WordCount, static_cast<int>(words.GetSize())});
    const CString* const tokens = words.GetData();
    int depth = 0;
    for (int p = std::max(start + 1, 0); p < last; ++p) {
        const char16_t token = BracketOf(tokens[p]);
        if (token == u'(')
            ++depth;
        else if (token == u')')
            --depth;
    }
    return depth;
}

// What the concept check makes of a word trigger.
enum ConceptVerdict { ConceptAccepted, ConceptRefused, ConceptExcluded };

}  // namespace

bool CExecuteRules::NothingFoundIn(int first, int last) const
{
    if (first < 0 || last >= FoundCapacity || last >= FoundInputConstituents.GetSize() ||
        last >= TemporaryFoundInputConstituents.GetSize())
        return false;
    for (int e = first; e <= last; ++e)
        if (!FoundInputConstituents[e].IsEmpty() || !TemporaryFoundInputConstituents[e].IsEmpty())
            return false;
    return true;
}

// Emptied at every position a rule is tried: only the entries a match may
// have filled, straight over the arrays' storage when both have their full
// size (the indexed loop faults on a short one, as it always did). No
// trigger is left either.
void CExecuteRules::EmptyFoundRecords()
{
    if (FoundInputConstituents.GetSize() >= FoundCapacity && TemporaryFoundInputConstituents.GetSize() >= FoundCapacity) {
        const int written = std::min(FoundEntriesInUse, FoundEntriesWritten);
        if (written > 0) {
            EmptyEntries(FoundInputConstituents.GetData(), written);
            EmptyEntries(TemporaryFoundInputConstituents.GetData(), written);
        }
    } else {
        for (int e = 0; e < FoundCapacity; ++e) {
            FoundInputConstituents[e].Empty();
            TemporaryFoundInputConstituents[e].Empty();
        }
    }
    FoundEntriesInUse = 0;
    FoundEntriesWritten = 0;
    TriggerElement = -1;
    DropFoundMarks();
}

void CExecuteRules::KeepFoundRecords(FoundRecordsLeft& left, int upTo) const
{
    left.InUse = FoundEntriesInUse;
    left.Written = FoundEntriesWritten;
    left.Trigger = TriggerElement;
    left.Records.clear();
    left.Temporary.clear();
    const CString* const found = std::as_const(FoundInputConstituents).GetData();
    const CString* const temporary = std::as_const(TemporaryFoundInputConstituents).GetData();
    // Most records are empty.
    for (int e = 0; e < upTo; ++e) {
        if (!found[e].IsEmpty())
            left.Records.emplace_back(e, found[e]);
        if (!temporary[e].IsEmpty())
            left.Temporary.emplace_back(e, temporary[e]);
    }
}

void CExecuteRules::PutFoundRecords(const FoundRecordsLeft& left)
{
    CString* const found = FoundInputConstituents.GetData();
    CString* const temporary = TemporaryFoundInputConstituents.GetData();
    for (const auto& [e, record] : left.Records)
        found[e] = record;
    for (const auto& [e, record] : left.Temporary)
        temporary[e] = record;
    FoundEntriesInUse = left.InUse;
    FoundEntriesWritten = left.Written;
    TriggerElement = left.Trigger;
}

int CExecuteRules::MatchPrefixSkip(int category)
{
    if (MatchPrefixCategory != category || MatchPrefixDocument != Document) {
        int skip = Document->GetCategoryAbbreviation(category).GetLength();
        if (category >= 1 && category <= 8)
            skip += 2;
        if (category == 1 || category == 7)
            skip += 1;
        MatchPrefixLength = skip;
        MatchPrefixCategory = category;
        MatchPrefixDocument = Document;
    }
    return MatchPrefixLength;
}

bool CExecuteRules::NoneBound() const
{
    std::size_t lengths = AgreementValue.str().size();
    for (const CString& pointer : NominalIndexPointers)
        lengths |= pointer.str().size();
    return lengths == 0;
}

int CExecuteRules::MatchInputStructure(BOOL collectAll)
{
    // The loaded structure, read through const access (nothing here writes it).
    const CStringArray& elementFeatures = InputFeatures;
    const CStringArray& elementWords = InputSourceWords;
    const CStringArray& elementTargets = InputTargetWords;
    auto step = [&](int number, int element, int value) {
        if (StepMode)
            MatchStep(MatchTexts[number], element, value);
    };
    // 1. Modes and reset.
    const BOOL adjacent = CurrentRuleType == 2 || CurrentRuleType == 11 || CurrentRuleType == 13;
    if (adjacent)
        collectAll = FALSE;
    EmptyFoundRecords();
    const int current = CurrentPosition;
    if (!Document || current < 0 || current >= WordCount)
        return 0;
    const int elementCount = std::min(InputElementCount, static_cast<int>(StructureCapacity));
    if (elementCount <= 0)
        return 0;
    // In use, not written: its writers raise the written bound themselves.
    if (elementCount > FoundEntriesInUse)
        FoundEntriesInUse = std::min(elementCount, static_cast<int>(FoundCapacity));
    // The found marks are kept while this match runs, and only then: from
    // the first record it writes (most positions turn a rule away before).
    struct MarksKeptWhileMatching {
        CExecuteRules& Engine;
        ~MarksKeptWhileMatching() { Engine.DropFoundMarks(); }
    } marksKept{*this};
    const int category = CurrentCategory;
    const CString& label = MatchLabel(current);
    const CString& word = MatchToken(current);

    // 2. The verse word's grouped features.
    const int skip = OwnLettersStart(label.view(), MatchPrefixSkip(category), category);
    const CString& verseText = MatchTriggerFeatures;
    // Written when a first element is compared: most positions turn a rule
    // away before.
    bool verseGrouped = false;

    // The concept check of a word trigger: its element's concepts (or
    // target entries) against the verse word.
    auto conceptVerdict = [&](int e) -> ConceptVerdict {
        const CString& list = elementWords[e];
        if (list.IsEmpty() || list == u".")
            return ConceptAccepted;
        const int mark = WorkInts[e];
        const BOOL excluded = mark == 1 || mark == 3;
        if (list == u"0----") {
            const CString& targets = elementTargets[e];
            if (targets.IsEmpty())
                return ConceptAccepted;
            const int entry =
                MatchFirstNumber(GetTargetEntryID(Document->TranslationEntryIndexes[current], elementFeatures[e]));
            int from = 0;
            while (from <= targets.GetLength()) {
                int comma = targets.Find(u',', from);
                if (comma < 0)
                    comma = targets.GetLength();
                if (comma > from && MatchFirstNumber(targets.Mid(from, comma - from)) == entry)
                    return ConceptAccepted;
                from = comma + 1;
            }
            return ConceptRefused;
        }
        // The verse item: the sense letter after the label's "-" and the word.
        const std::u16string_view letter = MatchTextFrom(label, label.Find(u'-') + 2).substr(0, 1);
        if (MatchListHoldsConcept(list, letter, word.view()))
            return excluded ? ConceptExcluded : ConceptAccepted;
        return excluded ? ConceptAccepted : ConceptRefused;
    };

    // 3. Trigger by concept.
    int trigger = -1;
    auto compare = [&](int e) -> int {
        // An element that asks for no features ("^^") agrees with any word.
        if (elementFeatures[e].GetLength() <= 2)
            return 1;
        // Without a trace the letters are compared where they stand.
        if (!StepMode && CategoryFromFeaturePrefix(elementFeatures[e]) == category)
            return FeatureLettersMatch(category, MatchTextFrom(label, skip), MatchTextFrom(elementFeatures[e], 2)) == 1
                       ? 1
                       : 0;
        if (!verseGrouped) {
            MatchGrouped(MatchTriggerFeatures, category, label, skip);
            verseGrouped = true;
        }
        const int elementCategory = CategoryFromFeaturePrefix(elementFeatures[e]);
        const CString& ruleText = MatchRuleFeatures;
        MatchGrouped(MatchRuleFeatures, elementCategory, elementFeatures[e], 2);
        if (FeaturesMatch(elementCategory, verseText, ruleText) == 1)
            return 1;
        if (StepMode && elementCategory <= 104)
            MatchStep(CString(MatchTexts[elementCategory < 9 ? 1 : 2]) +
                          MatchWordAgainstConstituent(elementCategory, verseText, ruleText),
                      e, 0);
        return 0;
    };
    // The first element of the trigger's category, for the search by
    // category below.
    int firstOfCategory = -1;
    for (int e = 0; e < elementCount && trigger < 0; ++e) {
        // An element of another category passes over every item of its list.
        if (CategoryFromFeaturePrefix(elementFeatures[e]) != category)
            continue;
        if (firstOfCategory < 0)
            firstOfCategory = e;
        const CString& list = elementWords[e];
        int from = 0;
        const int length = list.GetLength();
        const std::u16string_view items = list.view();
        while (from <= length && trigger < 0) {
            const std::size_t found = items.find(u',', static_cast<std::size_t>(from));
            const int comma = found == std::u16string_view::npos ? length : static_cast<int>(found);
            const std::u16string_view item = items.substr(from, comma - from);
            from = comma + 1;
            const std::u16string_view conceptName = item.empty() ? item : item.substr(1);
            if (!conceptName.empty() && conceptName != word.view())
                continue;
            if (compare(e) == 1)
                trigger = e;
            else if (category <= 104)
                return 0;
        }
    }
    // 4. Trigger by category.
    // The search by concept went over every element: only the first of
    // the category is tried.
    if (category < 9 && trigger < 0 && firstOfCategory >= 0) {
        const int e = firstOfCategory;
        // Whatever the features, a trigger the concept check turns away
        // leaves the rule out here. Without a trace nothing tells the two
        // apart, as long as no agreement value can be bound by the
        // comparison.
        if (!StepMode && elementFeatures[e].Find(u'?') < 0 && conceptVerdict(e) != ConceptAccepted)
            return 0;
        if (compare(e) != 1)
            return 0;
        trigger = e;
    }
    // 5. Concept check of a word trigger.
    if (category < 9 && trigger >= 0) {
        const ConceptVerdict verdict = conceptVerdict(trigger);
        if (verdict == ConceptExcluded) {
            step(3, trigger, 0);
            return 0;
        }
        if (verdict == ConceptRefused)
            trigger = -1;
    }
    // 6. No trigger.
    if (category < 9 && trigger < 0) {
        step(4, -1, 0);
        return 0;
    }
    if (category == 105)
        trigger = -1;
    if (category >= 101 && category <= 104 && trigger < 0) {
        step(5, -1, 0);
        return 0;
    }
    // The answer from here on, kept for a clause structure that reads only
    // the verse's shape; nothing has been written yet but the emptied
    // records. Not for the quotation boundaries of rule type 13 (a token's
    // text) nor for rule type 7, whose word look-up reads target entries.
    KeptClauseMatch* kept = nullptr;
    bool keep = false;
    int sense = -1;
    bool pictured = false;
    if (!StepMode && !GoUntilInputStructureFound && CurrentRuleType != 13 && CurrentRuleType != 7 && category >= 1 &&
        category <= 105 && ClauseStructureKeepable(elementCount, trigger) && NoneBound()) {
        keep = true;
        // The sense letter a word look-up reads of the trigger's label.
        const int dash = label.Find(u'-');
        sense = dash >= 0 && dash + 2 < label.GetLength() ? label[dash + 2] : -1;
        for (KeptClauseMatch& entry : ClauseMatches.Kept) {
            if (entry.Position == current && entry.Parse == InputParseInSlots && entry.Type8 == InputSlotsOfType8 &&
                entry.Elements == elementCount && entry.RuleType == CurrentRuleType && entry.Category == category &&
                entry.IgnorePhrasal == IgnorePhrasalEmbedding && entry.IgnoreClausal == IgnoreClausalEmbedding &&
                entry.CollectAll == collectAll && entry.Trigger == trigger && entry.Sense == sense &&
                SameText(entry.Word.view(), word.view())) {
                kept = &entry;
                break;
            }
        }
        if (kept) {
            const int verse = ClauseMatchVerse();
            pictured = verse == 0;
            if (verse < 0) {
                keep = false;
            } else if (verse == 1) {
                // Into the emptied records, as the match wrote them.
                PutFoundRecords(kept->Left);
                return kept->Result;
            }
        }
    }
    const int result = MatchPastTrigger(trigger, category, adjacent, collectAll, elementCount);
    if (keep) {
        const int verse = pictured ? 0 : ClauseMatchVerse();
        if (verse >= 0) {
            if (verse == 0) {
                // Another verse, or this one reshaped: nothing kept holds.
                ClauseMatches.Kept.clear();
                ClauseMatches.Next = 0;
                ClauseMatches.Document = Document;
                ClauseMatches.Picture.swap(ClauseMatchPicture);
                kept = nullptr;
            }
            if (!kept) {
                if (ClauseMatches.Kept.size() < KeptClauseMatches) {
                    kept = &ClauseMatches.Kept.emplace_back();
                } else {
                    kept = &ClauseMatches.Kept[ClauseMatches.Next];
                    ClauseMatches.Next = (ClauseMatches.Next + 1) % KeptClauseMatches;
                }
            }
            kept->Parse = InputParseInSlots;
            kept->Type8 = InputSlotsOfType8;
            kept->Elements = elementCount;
            kept->Position = current;
            kept->RuleType = CurrentRuleType;
            kept->Category = category;
            kept->IgnorePhrasal = IgnorePhrasalEmbedding;
            kept->IgnoreClausal = IgnoreClausalEmbedding;
            kept->CollectAll = collectAll;
            kept->Trigger = trigger;
            kept->Sense = sense;
            kept->Word.str().assign(word.view());
            kept->Result = result;
            KeepFoundRecords(kept->Left, FoundEntriesWritten);
        }
    }
    return result;
}

// The match from its trigger on: the clause and the levels the trigger
// stands at, the clause element, then the trigger's constituent and every
// element before and after it.
int CExecuteRules::MatchPastTrigger(int trigger, int category, BOOL adjacent, BOOL collectAll, int elementCount)
{
    const CStringArray& elementFeatures = InputFeatures;
    const CStringArray& elementWords = InputSourceWords;
    auto step = [&](int number, int element, int value) {
        if (StepMode)
            MatchStep(MatchTexts[number], element, value);
    };
    const int current = CurrentPosition;
    const CString& label = MatchLabel(current);
    int clauseStart = FindPhraseOrClauseStart(current);
    const int currentClauseStart = clauseStart;
    int clauseEnd = FindPhraseOrClauseEnd(current, WordCount);
    // 7. Embedded clause level.
    for (int n = GetInputBracketDepth(trigger); n > 0; --n) {
        clauseStart = FindPhraseOrClauseStart(clauseStart - 1);
        if (clauseStart < 0) {
            step(6, trigger, 0);
            return 0;
        }
        clauseEnd = FindPhraseOrClauseEnd(clauseStart, WordCount);
    }
    // 8. Phrase level.
    const int ruleDepth = GetEmbeddingDepthBefore(trigger);
    // The verse word's phrase depth (GetPhraseDepth, from the clause start
    // found above), counted only when a test below asks for it.
    std::optional<int> verseDepthCounted;
    auto verseDepth = [&]() -> int {
        if (!verseDepthCounted)
            verseDepthCounted = MatchPhraseDepth(*this, current, currentClauseStart);
        return *verseDepthCounted;
    };
    if (category < 9 && ruleDepth == 0 && verseDepth() >= 1) {
        step(7, trigger, 0);
        return 0;
    }
    if (!IgnorePhrasalEmbedding) {
        BOOL hasClause = FALSE;
        int topPhrases = 0;
        int depth = 0;
        for (int e = 0; e < elementCount; ++e) {
            // Every element at every match: a bracket is one letter.
            const std::u16string_view text = elementWords[e].view();
            const char16_t letter = text.size() == 1 ? text[0] : u'\0';
            if (letter == u'[')
                hasClause = TRUE;
            if (letter == u'(') {
                if (depth == 0)
                    ++topPhrases;
                ++depth;
            } else if (letter == u')') {
                --depth;
            }
        }
        if (hasClause && verseDepth() < ruleDepth) {
            step(8, trigger, 0);
            return 0;
        }
        if (topPhrases >= 2 && verseDepth() != ruleDepth) {
            step(9, trigger, 0);
            return 0;
        }
    }
    KeepFoundMarks();
    // 9. Clause element.
    int firstElement = 0;
    int lastBound = elementCount;
    if (elementFeatures[0].view().starts_with(u"c-")) {
        if (StepMode) {
            TraceHighlight(current, TraceRed, TRUE);
            MatchColourSpan(clauseStart, clauseEnd, TraceViolet, FALSE);
            CString s;
            s.Format(MatchTexts[10], clauseStart + 1, clauseEnd + 1);
            MatchStep(s, 0, 1);
        }
        // Into the engine's buffers: nothing below reuses them before the
        // comparison (and its trace) is done.
        CString& clauseFeatures = MatchGroupFeatures;
        clauseFeatures.str().assign(ClauseFeaturesView(clauseStart));
        CString& ruleFeatures = MatchRuleFeatures;
        ruleFeatures.str().assign(MatchTextFrom(elementFeatures[0], 2));
        const BOOL ok = FeaturesMatch(105, clauseFeatures, ruleFeatures) == 1;
        if (StepMode) {
            ShowFoundConstituents();
            TraceHighlight(clauseStart, TraceBlue, TRUE);
            TraceRedisplay();
            if (ok)
                MatchStep(MatchTexts[11], 0, 1);
            else
                MatchStep(CString(MatchTexts[12]) + MatchWordAgainstConstituent(105, clauseFeatures, ruleFeatures),
                          0, 1);
            TraceHighlight(clauseStart, TraceRed, TRUE);
            TraceHighlight(clauseEnd, TraceRed, TRUE);
            if (Window) {
                Window->SetTracedRuleType(CurrentRuleType);
                Window->ClearStructureGrid();
            }
        }
        if (!ok)
            return 0;
        // A clause structure without its "}" has no element to take the
        // clause end: it cannot match.
        const int close = FindClauseCloseElement(0, TRUE);
        if (close <= 0 || close >= elementCount || clauseStart < 0 || clauseEnd < 0)
            return 0;
        SetFoundRecord(FoundInputConstituents[0], 0, DecimalText(clauseStart).view());
        SetFoundRecord(FoundInputConstituents[close], close, DecimalText(clauseEnd).view());
        firstElement = 1;
        lastBound = elementCount - 1;
    }
    // 10. Participant.
    if ((category == 1 || category == 7) && trigger >= 0 && WorkInts[250 + trigger] != 0) {
        if (label.Mid(label.Find(u'-') + 3, 1) == u"0") {
            step(13, -1, 0);
            return 0;
        }
        CheckNominalIndex(current, trigger);
    }
    // 11.
    TriggerElement = trigger;
    int left = firstElement;
    int right = firstElement - 1;
    int rightEdge = right;
    if (trigger >= 0) {
        // 12. The trigger's constituent.
        if (category < 9)
            SetFoundRecord(FoundInputConstituents[trigger], trigger, DecimalText(current).view());
        if (lastBound == 1)
            return 1;
        left = FindEnclosingPhraseOpen(trigger, TRUE);
        if (left < 0)
            left = trigger;
        right = trigger;
        if (left < firstElement || (left == trigger && category < 10)) {
            int clauseOpen = FindEnclosingClauseOpen(trigger, TRUE);
            if (clauseOpen < 0)
                clauseOpen = trigger;
            if (clauseOpen < firstElement || clauseOpen == trigger) {
                left = right = trigger;
            } else {
                const int clauseClose = FindInputClauseEnd(trigger, TRUE);
                if (MatchClauseConstituents(FindPhraseOrClauseStart(current), FindPhraseOrClauseEnd(current, WordCount),
                                            clauseOpen, clauseClose, trigger, adjacent, collectAll) != 1)
                    return 0;
                left = clauseOpen;
                right = clauseClose;
            }
        } else {
            EmptyFoundRecord(FoundInputConstituents[trigger], trigger);
            const int verseOpen = FindEmbeddingStart(current);
            right = FindInputPhraseEnd(trigger, TRUE);
            if (right < 0)
                return 0;
            step(14, left, 1);
            // Whether this search starts from a state that the same search
            // once more, from the outermost phrase, would start from too:
            // nothing of its elements found yet, no participant and no
            // agreement value bound.
            const bool searchFromClearState = !StepMode && NothingFoundIn(left, right) && NoneBound();
            const int verseClose = FindEmbeddingEnd(current, WordCount);
            if (MatchPhraseConstituents(verseOpen, verseClose, left, right, trigger, adjacent, collectAll) != 1)
                return 0;
            // ... and whether it leaves nothing bound, so that it would run
            // the same way again.
            const bool searchRepeatable = searchFromClearState && NoneBound();
            if (left > 1) {
                const int keptLeft = left;
                const int keptRight = right;
                int phraseOpen = -1;
                int phraseClose = -1;
                int clauseOpen = -1;
                int clauseClose = -1;
                CString path;
                GetOutermostEnclosingPhraseAndClause(trigger, phraseOpen, phraseClose, clauseOpen, clauseClose, path);
                if (category < 9 && path.view().starts_with(u'('))
                    path.str().erase(0, 1);
                int pos = verseOpen;
                for (int c = 0; c < path.GetLength(); ++c) {
                    if (path[c] == u'(') {
                        pos = FindEmbeddingStart(pos - 1);
                        if (pos < 0) {
                            step(15, phraseOpen, 0);
                            return 0;
                        }
                    } else if (path[c] == u'[') {
                        pos = FindPhraseOrClauseStart(pos - 1);
                        if (pos < 0) {
                            step(16, phraseOpen, 0);
                            return 0;
                        }
                    }
                }
                int outermost = -1;
                if (phraseOpen >= 0)
                    outermost = phraseOpen;
                if (clauseOpen >= 0 && (outermost < 0 || clauseOpen < outermost))
                    outermost = clauseOpen;
                auto emptyKept = [&]() {
                    for (int e = keptLeft; e <= keptRight && e < FoundCapacity; ++e)
                        EmptyFoundRecord(FoundInputConstituents[e], e);
                };
                if (phraseOpen < 0 || phraseClose < 0 || phraseOpen != outermost) {
                    if (clauseOpen >= 0 && clauseClose >= 0 && clauseOpen == outermost) {
                        emptyKept();
                        if (MatchClauseConstituents(pos, FindPhraseOrClauseEnd(pos, WordCount), clauseOpen,
                                                    clauseClose, trigger, adjacent, collectAll) != 1)
                            return 0;
                        left = clauseOpen;
                        right = clauseClose;
                    }
                } else {
                    const int phraseEnd = FindEmbeddingEnd(pos, WordCount);
                    // The outermost phrase is often the trigger's own: the
                    // search just made, from the same state, found it.
                    const bool searchedAlready = searchRepeatable && !StepMode && pos == verseOpen &&
                                                 phraseEnd == verseClose && phraseOpen == keptLeft &&
                                                 phraseClose == keptRight;
                    if (!searchedAlready) {
                        emptyKept();
                        if (MatchPhraseConstituents(pos, phraseEnd, phraseOpen, phraseClose, trigger, adjacent,
                                                    collectAll) != 1)
                            return 0;
                    }
                    left = phraseOpen;
                    right = phraseClose;
                }
            }
        }

        // 13. Elements before the trigger's constituent.
        if (StepMode && firstElement < left) {
            MatchShowFound();
            step(17, -1, 1);
        }
        rightEdge = right;
        while (firstElement < left) {
            ForgetTemporaryFoundItems();
            EmptyFoundEntries(TemporaryFoundInputConstituents, FoundCapacity, FoundEntriesInUse);
            const int e = left - 1;
            const CString& text = elementWords[e];
            int count = 0;
            if (text == u")") {
                left = FindEnclosingPhraseOpen(e - 1, TRUE);
                if (left < 0)
                    return 0;
                int pos = adjacent ? GetFoundRegionEdge(TRUE) : clauseStart;
                int end = clauseStart;
                while (pos >= 0 && pos < clauseEnd) {
                    pos = adjacent ? FindAdjacentCandidate(pos - 1, TRUE, 1) : FindNextPhraseStart(end + 1);
                    if (pos < 0 || pos >= clauseEnd) {
                        step(18, left, 1);
                        break;
                    }
                    end = FindEmbeddingEnd(pos, WordCount);
                    const int r = MatchPhraseConstituents(pos, end, left, e, trigger, adjacent, collectAll);
                    if (r == -1)
                        return 0;
                    if (r == 1 && (++count, !collectAll))
                        break;
                    if (!adjacent && end <= pos)
                        break;  // an unclosed phrase: nothing follows it
                    if (StepMode) {
                        MatchShowFound();
                        step(19, left, 1);
                    }
                }
                const int mark = GetElementMark(left);
                if (mark == 2 && count == 0)
                    step(20, left, 1);
                else if ((mark == 1 || mark == 3) && count > 0) {
                    step(21, left, 0);
                    return 0;
                } else if (mark == 0 && count == 0)
                    return 0;
            } else if (text == u"]") {
                const int clauseClose = e;
                const int clauseOpen = FindEnclosingClauseOpen(e - 1, TRUE);
                if (clauseOpen < 0)
                    return 0;
                int pos = clauseStart;
                int end = clauseStart;
                while (pos >= 0 && pos < clauseEnd) {
                    pos = FindNextEmbeddedClauseStart(end + 1);
                    if (pos < 0 || pos >= clauseEnd) {
                        step(22, clauseOpen, 1);
                        break;
                    }
                    end = FindEmbeddedClauseEnd(pos, WordCount);
                    const int r = MatchClauseConstituents(pos, end, clauseOpen, clauseClose, trigger, adjacent,
                                                          collectAll);
                    if (r == -1)
                        return 0;
                    if (r == 1 && (++count, !collectAll))
                        break;
                    if (end <= pos)
                        break;
                    pos = end;
                    if (StepMode) {
                        MatchShowFound();
                        step(23, clauseOpen, 1);
                    }
                }
                const int mark = WorkInts[clauseOpen];
                if (mark == 2 && count == 0)
                    step(24, clauseOpen, 1);
                else if ((mark == 1 || mark == 3) && count > 0) {
                    step(25, clauseOpen, 0);
                    return 0;
                } else if (mark == 0 && count == 0)
                    return 0;
                left = clauseOpen;
            } else {
                left = e;
                int pos = adjacent ? GetFoundRegionEdge(TRUE) + 1 : clauseStart;
                while (pos >= 0 && pos < clauseEnd) {
                    pos = adjacent ? FindAdjacentCandidate(pos - 1, TRUE, 2) : FindNextUnembeddedWord(pos + 1);
                    if (pos < 0 || pos >= clauseEnd) {
                        step(26, e, 1);
                        break;
                    }
                    const int r = adjacent ? FindClauseWord(pos - 1, pos + 1, e)
                                           : FindClauseWord(clauseStart, clauseEnd, e);
                    if (r == -1)
                        return 0;
                    if (r == 1 && (++count, !collectAll))
                        break;
                    // Over the whole clause a search that found nothing
                    // finds nothing again; only the trace repeats it.
                    if (r == 0 && !adjacent && !StepMode)
                        break;
                    if (StepMode) {
                        MatchShowFound();
                        step(27, e, 1);
                    }
                }
                const int mark = WorkInts[e];
                if (mark == 2 && count == 0)
                    step(28, e, 1);
                else if (mark == 3 && count > 0) {
                    step(29, e, 0);
                    return 0;
                } else if (mark == 1 && count > 0) {
                    step(30, e, 0);
                    return 0;
                } else if (mark == 0 && count == 0)
                    return 0;
            }
        }
    }

    // 14. Elements after the trigger's constituent.
    if (StepMode && rightEdge < lastBound - 1) {
        MatchShowFound();
        step(31, -1, 1);
    }
    right = rightEdge;
    while (right < lastBound - 1) {
        ForgetTemporaryFoundItems();
        EmptyFoundEntries(TemporaryFoundInputConstituents, FoundCapacity, FoundEntriesInUse);
        const int e = right + 1;
        const CString& text = elementWords[e];
        int count = 0;
        if (text == u"(") {
            left = e;
            right = FindInputPhraseEnd(e, TRUE);
            if (right <= e)
                return 0;
            int pos = clauseStart;
            int end = adjacent ? GetFoundRegionEdge(FALSE) : clauseStart;
            while (pos >= 0 && pos < clauseEnd) {
                pos = adjacent ? FindAdjacentCandidate(end + 1, FALSE, 1) : FindNextPhraseStart(end + 1);
                if (pos < 0 || pos >= clauseEnd) {
                    step(18, left, 1);
                    break;
                }
                end = FindEmbeddingEnd(pos, WordCount);
                const int r = MatchPhraseConstituents(pos, end, left, right, trigger, adjacent, collectAll);
                if (r == -1)
                    return 0;
                if (r == 1 && (++count, !collectAll))
                    break;
                if (end <= pos)
                    break;  // an unclosed phrase: nothing follows it
                if (StepMode)
                    step(19, left, 1);
            }
            const int mark = GetElementMark(left);
            if (mark == 2 && count == 0)
                step(20, left, 1);
            else if ((mark == 1 || mark == 3) && count > 0) {
                step(21, left, 0);
                return 0;
            } else if (mark == 0 && count == 0)
                return 0;
        } else if (text == u"[") {
            const int clauseOpen = e;
            const int clauseClose = FindInputClauseEnd(e, TRUE);
            if (clauseClose <= e)
                return 0;
            int pos = adjacent ? GetFoundRegionEdge(FALSE) : clauseStart;
            int end = pos;
            while (pos >= 0 && pos < clauseEnd) {
                pos = adjacent ? FindAdjacentCandidate(end + 1, FALSE, 0) : FindNextEmbeddedClauseStart(end + 1);
                if (pos < 0 || pos >= clauseEnd) {
                    step(22, clauseOpen, 1);
                    break;
                }
                end = FindEmbeddedClauseEnd(pos, WordCount);
                const int r =
                    MatchClauseConstituents(pos, end, clauseOpen, clauseClose, trigger, adjacent, collectAll);
                if (r == -1)
                    return 0;
                if (r == 1 && (++count, !collectAll))
                    break;
                if (end <= pos)
                    break;
                pos = end;
                if (StepMode)
                    step(23, clauseOpen, 1);
            }
            const int mark = WorkInts[clauseOpen];
            if (mark == 2 && count == 0)
                step(24, clauseOpen, 1);
            else if ((mark == 1 || mark == 3) && count > 0) {
                step(25, clauseOpen, 0);
                return 0;
            } else if (mark == 0 && count == 0)
                return 0;
            right = clauseClose;
        } else if (text == u"}") {
            right = e;
        } else if (text == u"{") {
            const int clauseOpen = e;
            const int clauseClose = FindClauseCloseElement(e, TRUE);
            if (clauseClose <= e)
                return 0;
            const int nextStart = FindNextClauseOpen(clauseEnd + 1);
            if (nextStart < 0)
                return 0;
            clauseEnd = FindPhraseOrClauseEnd(nextStart, WordCount);
            if (clauseEnd < 0)
                return 0;
            if (StepMode) {
                ShowFoundConstituents();
                MatchColourSpan(nextStart, clauseEnd, TraceViolet, FALSE);
                CString s;
                s.Format(MatchTexts[32], nextStart + 1, clauseEnd + 1);
                MatchStep(s, clauseOpen, 1);
            }
            const int r =
                MatchClauseConstituents(nextStart, clauseEnd, clauseOpen, clauseClose, trigger, adjacent, collectAll);
            if (r == -1)
                return 0;
            const int mark = WorkInts[clauseOpen];
            if (mark == 2 && r == 0)
                step(33, clauseOpen, 1);
            else if ((mark == 1 || mark == 3) && r > 0) {
                step(34, clauseOpen, 0);
                return 0;
            } else if (mark == 0 && r == 0)
                return 0;
            right = clauseClose;
        } else {
            left = right = e;
            int pos = adjacent ? GetFoundRegionEdge(FALSE) : clauseStart;
            int rangeStart = clauseStart;
            while (pos >= 0 && pos < clauseEnd) {
                pos = adjacent ? FindAdjacentCandidate(pos + 1, FALSE, 2) : FindNextUnembeddedWord(pos + 1);
                // The nearest word on the right starts the range of the later
                // elements too; without one the clause start stays.
                if (adjacent && pos >= 0)
                    rangeStart = clauseStart = pos - 1;
                if (pos < 0 || pos >= clauseEnd) {
                    step(26, e, 1);
                    break;
                }
                const int r = FindClauseWord(rangeStart, clauseEnd, e);
                if (r == -1)
                    return 0;
                if (r == 1 && (++count, !collectAll))
                    break;
                if (adjacent || (r == 0 && !StepMode))
                    break;
                if (StepMode) {
                    MatchShowFound();
                    step(27, e, 1);
                }
            }
            const int mark = WorkInts[e];
            if (mark == 2 && count == 0)
                step(28, e, 1);
            else if (mark == 3 && count > 0) {
                step(29, e, 0);
                return 0;
            } else if (mark == 1 && count > 0) {
                step(30, e, 0);
                return 0;
            } else if (mark == 0 && count == 0)
                return 0;
        }
    }
    // 15. Found.
    if (StepMode) {
        MatchShowFound();
        step(35, -1, 0);
    }
    if (GoUntilInputStructureFound) {
        StepMode = TRUE;
        GoUntilInputStructureFound = FALSE;
    }
    return 1;
}

bool CExecuteRules::ClauseStructureKeepable(int elementCount, int trigger)
{
    // Most structures tried are no clause structure: told by their first
    // element before anything else. The slots must hold a parse as the
    // loader wrote it, and the found records their full size (the restore
    // writes over their storage).
    const CStringArray& features = InputFeatures;
    if (features.GetSize() < 1 || features[0].view() != std::u16string_view(u"c-"))
        return false;
    if (!InputParseInSlots || InputSlotsInUse != elementCount || elementCount < 2 ||
        FoundInputConstituents.GetSize() < FoundCapacity || TemporaryFoundInputConstituents.GetSize() < FoundCapacity)
        return false;
    // No participant index: the digits past NominalDigitsInUse are 0.
    for (int e = 0; e < std::min(elementCount, NominalDigitsInUse); ++e)
        if (WorkInts[250 + e] != 0)
            return false;
    if (ClauseMatches.ToldParse == InputParseInSlots && ClauseMatches.ToldType8 == InputSlotsOfType8 &&
        ClauseMatches.ToldElements == elementCount)
        return ClauseMatches.ToldKeepable && (ClauseMatches.ToldNamed < 0 || ClauseMatches.ToldNamed == trigger);
    const CStringArray& words = InputSourceWords;
    bool keepable = features.GetSize() >= elementCount && words.GetSize() >= elementCount;
    int named = -1;
    for (int e = 0; e < elementCount && keepable; ++e) {
        const std::u16string_view word = words[e].view();
        const std::u16string_view letters = features[e].view();
        const char16_t bracket = BracketOf(word);
        if (bracket == u')' || bracket == u']' || bracket == u'}') {
            keepable = letters.empty();
            continue;
        }
        const int elementCategory = letters.size() == 2 ? CategoryFromFeaturePrefix(features[e]) : 0;
        if (bracket == u'(')
            keepable = elementCategory >= 101 && elementCategory <= 104;
        else if (bracket == u'[' || bracket == u'{')
            keepable = elementCategory == 105;
        else if (elementCategory < 1 || elementCategory > 8)
            keepable = false;
        else if (!word.empty() && word != std::u16string_view(u".")) {
            // A word element that names its concepts is looked up at the
            // trigger word alone (every other word of its category is passed
            // over), when it is the trigger: by the word and its sense
            // letter, which the answer is kept by. Not one that names target
            // entries.
            keepable = named < 0 && word.find(u"0---") == std::u16string_view::npos;
            named = e;
        }
    }
    ClauseMatches.ToldParse = InputParseInSlots;
    ClauseMatches.ToldType8 = InputSlotsOfType8;
    ClauseMatches.ToldElements = elementCount;
    ClauseMatches.ToldKeepable = keepable;
    ClauseMatches.ToldNamed = named;
    return keepable && (named < 0 || named == trigger);
}

int CExecuteRules::ClauseMatchVerse()
{
    if (!TakeClauseMatchPicture())
        return -1;
    return ClauseMatches.Document == Document && ClauseMatchPicture == ClauseMatches.Picture ? 1 : 0;
}

bool CExecuteRules::TakeClauseMatchPicture()
{
    const CStringArray& words = VerseWords();
    const CStringArray& labels = VerseLabels();
    const int count = std::max(WordCount, 0);
    const int wordsHeld = std::min(count, static_cast<int>(words.GetSize()));
    const int labelsHeld = std::min(count, static_cast<int>(labels.GetSize()));
    if (labelsHeld < count)
        return false;
    ClauseMatchPicture.resize(static_cast<std::size_t>(count));
    std::uint64_t* const picture = ClauseMatchPicture.data();
    const CString* const tokens = words.GetData();
    const CString* const texts = labels.GetData();
    for (int p = 0; p < count; ++p) {
        const std::uint64_t letter = p < wordsHeld ? BracketOf(tokens[p]) : u'\0';
        // The label by the letters before its first "-", which tell its
        // category: a prefix of one or two letters is taken as it stands
        // (another prefix of the same category only costs a kept answer),
        // any other label by its category. An empty label (a closer's) is
        // told apart: an element of no category (a closer of the structure
        // searched as a word) is met by such a label alone.
        const std::u16string_view label = texts[p].view();
        std::uint64_t told;
        if (label.empty())
            told = 0;
        else if (label.size() >= 2 && label[1] == u'-')
            told = std::uint64_t{1} << 62 | label[0];
        else if (label.size() >= 3 && label[2] == u'-' && label[0] != u'-')
            told = std::uint64_t{2} << 62 | label[0] | static_cast<std::uint64_t>(label[1]) << 16;
        else
            told = std::uint64_t{3} << 62 | static_cast<std::uint32_t>(LabelCategory(texts[p]));
        picture[p] = told | letter << 32;
    }
    return true;
}
