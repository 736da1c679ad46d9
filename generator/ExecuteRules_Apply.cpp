// Applying the current rule at one token position: the checks common to
// every rule kind, the dispatch by rule type, the references of an applied
// rule, and the structural rule kinds.
#include "generator/ExecuteRules.h"
#include "generator/ListItems.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/afx.h"

namespace {

// No category a label can have: BuildPositionFeatures asks for it.
constexpr int UnknownLabelCategory = std::numeric_limits<int>::min();

// What PassRejectedPositions keeps of a position it has not reached yet,
// and of a closer; a category below KindCloser is kept as itself.
constexpr std::uint8_t KindNotYetTold = 0xFF;
constexpr std::uint8_t KindCloser = 0xFE;
// A closer as the scan tells it (no category the document gives).
constexpr int PositionCloser = std::numeric_limits<int>::min();

// How many kinds past the scan's end stay readable: the scan reads sixteen
// at a time.
constexpr int KindsReadAhead = 16;

// The first position from `p` before `stop` whose kind is `wanted` or not
// told yet (`stop` when none is). The kinds are readable up to
// stop + KindsReadAhead; what lies past `stop` is not taken.
int SkipOtherKinds(const std::uint8_t* kinds, int p, int stop, std::uint8_t wanted)
{
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi8(static_cast<char>(wanted));
    const __m128i untold = _mm_set1_epi8(static_cast<char>(KindNotYetTold));
    for (; p < stop; p += KindsReadAhead) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kinds + p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, want), _mm_cmpeq_epi8(block, untold)));
        if (hits != 0)
            return std::min(p + __builtin_ctz(static_cast<unsigned>(hits)), stop);
    }
    return stop;
#else
    for (; p < stop && kinds[p] != wanted && kinds[p] != KindNotYetTold; ++p) {
    }
    return p;
#endif
}

// SameText inlined where it is asked at every position a rule is tried at.
[[gnu::always_inline]] inline bool SameUnits(std::u16string_view a, std::u16string_view b) noexcept
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// A kept text into a buffer that is mostly about as long: written in place
// where it fits in what the buffer holds.
[[gnu::always_inline]] inline void CopyKeptText(std::u16string& to, const std::u16string& from)
{
    const std::size_t n = from.size();
    if (n > to.size()) {
        to.assign(from);
        return;
    }
    if (n > 0)
        std::memcpy(to.data(), from.data(), n * sizeof(char16_t));
    to.erase(n);
}

// The buffer at `n` units, for the caller to write whole: one that is long
// enough is cut, not filled first.
[[gnu::always_inline]] inline char16_t* WholeText(std::u16string& text, std::size_t n)
{
    if (n <= text.size())
        text.erase(n);
    else
        text.resize(n);
    return text.data();
}

bool IsCloserView(std::u16string_view word)
{
    return word.size() == 1 && (word[0] == u'}' || word[0] == u')' || word[0] == u']');
}

bool IsCloserToken(const CString& token)
{
    return token == u"}" || token == u")" || token == u"]";
}

// The per-structure option character of structure `number` (from 1): a
// string too short for it counts as "0".
bool StructureOptionSet(const CString& options, int number)
{
    return number >= 1 && number <= options.GetLength() && options[number - 1] == u'1';
}

}  // namespace

CString CExecuteRules::RuleTextLine(const CString& text, int index, int* restStart)
{
    int start = 0;
    for (int i = 0; i < index; ++i) {
        const int next = text.Find(u"\r\n", start);
        if (next < 0) {
            if (restStart)
                *restStart = text.GetLength();
            return CString();
        }
        start = next + 2;
    }
    const int end = text.Find(u"\r\n", start);
    if (restStart)
        *restStart = end < 0 ? text.GetLength() : end + 2;
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

CString CExecuteRules::TakeLastListItem(CString& list, const CString& separator)
{
    const int width = separator.GetLength();
    if (list.Right(width) == separator)
        list = list.Left(list.GetLength() - width);
    int at = -1;
    for (int next = list.Find(separator); next >= 0; next = list.Find(separator, next + 1))
        at = next;
    CString item;
    if (at < 0) {
        item = list;
        list.Empty();
    } else {
        item = list.Mid(at + width);
        list = list.Left(at);
    }
    return item;
}

void CExecuteRules::SplitStructureLists(const CString& rest, CString& inputs, CString& outputs)
{
    const int firstBreak = rest.Find(u"~~~");
    inputs = firstBreak < 0 ? rest : rest.Left(firstBreak);
    outputs.Empty();
    if (firstBreak >= 0) {
        outputs = rest.Mid(firstBreak + 3);
        const int secondBreak = outputs.Find(u"~~~");
        if (secondBreak >= 0)
            outputs = outputs.Left(secondBreak);
    }
}

std::vector<int> CExecuteRules::FoundTokenIndexes(const CString& list) const
{
    std::vector<int> tokens;
    int start = 0;
    while (start < list.GetLength()) {
        int end = list.Find(u',', start);
        if (end < 0)
            end = list.GetLength();
        const CString item = list.Mid(start, end - start);
        start = end + 1;
        if (item.IsEmpty() || item[0] == u'-')
            continue;
        const int token = _wtoi(item);
        if (token >= 0 && token < WordCount)
            tokens.push_back(token);
    }
    return tokens;
}

void CExecuteRules::HighlightTokenList(const CString& tokens, int colour)
{
    for (int token : FoundTokenIndexes(tokens))
        TraceHighlight(token, colour, TRUE);
}

void CExecuteRules::ShowApplyStep(const CString& message, int structureFlag, int extra)
{
    if (!StepMode)
        return;
    StepMessage = message;
    ShowGrammarSpyStep(message, -1, structureFlag, extra);
}

void CExecuteRules::TraceRedisplayHighlighting(int token, int colour)
{
    if (!Window)
        return;
    Window->RedisplayStructure(WordCount);
    TraceHighlight(token, colour, TRUE);
    Window->SetTracedRuleType(CurrentRuleType);
    Window->ClearStructureGrid();
}

void CExecuteRules::BuildPositionFeatures(int position, CString& features)
{
    BuildPositionFeatures(position, UnknownLabelCategory, features);
}

// Inline at its one caller: asked at every position a rule is tried at.
[[gnu::always_inline]] inline CExecuteRules::KeptPositionFeatures& CExecuteRules::PositionFeaturesAt(int position)
{
    PositionFeaturesMemo& memo = PositionFeaturesKept;
    const VerseMemoKey key = CurrentVerseMemoKey();
    if (!(memo.Key == key)) {
        memo.Key = key;
        ++memo.Generation;
    }
    const auto at = static_cast<std::size_t>(position);
    if (at >= memo.Positions.size())
        memo.Positions.resize(at + 1);
    return memo.Positions[at];
}

// Inline at the word the pass stopped at: rule after rule reads the text
// kept there, and only a verse changed since (or a text not kept yet) needs
// the build above.
[[gnu::always_inline]] inline bool CExecuteRules::ReadKeptPositionFeatures(int position, int knownCategory,
                                                                           CString& features)
{
    const PositionFeaturesMemo& memo = PositionFeaturesKept;
    const auto at = static_cast<std::size_t>(position);
    if (RulesApplying != 0 || at >= memo.Positions.size() || !(memo.Key == CurrentVerseMemoKey()))
        return false;
    const KeptPositionFeatures& kept = memo.Positions[at];
    if (kept.Generation != memo.Generation || kept.Category != knownCategory ||
        kept.PrefixLength != LabelPrefixLength)
        return false;
    // Stamped first: nothing is held across the copy.
    StampPositionFeatures(features, kept);
    CopyKeptText(features.str(), kept.Text.str());
    return true;
}

void CExecuteRules::BuildPositionFeatures(int position, int knownCategory, CString& features)
{
    // Between rule applications the text is kept for the position while the
    // verse stands: rule after rule is tried there.
    KeptPositionFeatures* kept = RulesApplying == 0 ? &PositionFeaturesAt(position) : nullptr;
    const int prefixLength = LabelPrefixLength;
    if (kept && kept->Generation == PositionFeaturesKept.Generation && kept->Category == knownCategory &&
        kept->PrefixLength == prefixLength) {
        StampPositionFeatures(features, *kept);
        CopyKeptText(features.str(), kept->Text.str());
        return;
    }
    // A text not kept below carries no stamp.
    if (&features == &PositionFeatures)
        PositionFeaturesStamp = 0;
    const CStringArray& labels = VerseLabels();
    const std::u16string_view token = VerseWords()[position].view();
    const std::u16string_view label = labels[position].view();
    // The brackets' labels, read in place where the array holds them.
    const CString* const labelData = labels.GetData();
    const auto labelCount = static_cast<std::size_t>(labels.GetSize());
    auto labelAt = [&](int at) -> const CString& {
        return static_cast<std::size_t>(at) < labelCount ? labelData[at] : labels[at];
    };
    const std::size_t prefix =
        static_cast<std::size_t>(std::max(OwnLettersStart(label, prefixLength, CheckedCategory), 0));
    const std::u16string_view own = prefix < label.size() ? label.substr(prefix) : std::u16string_view();
    const char16_t bracket = BracketOf(token);
    // Each way below writes the whole text: a buffer of about the length
    // the last position left is cut or grown, not emptied first, so that
    // little of it is filled before it is written.
    std::u16string& text = features.str();
    if (bracket == u'{' || bracket == u'[') {
        char16_t* out = WholeText(text, own.size() + 2);
        out[0] = out[1] = u'^';
        std::copy(own.begin(), own.end(), out + 2);
        return;
    }
    const int problems = LookupProblemsReported;
    // The brackets the walks found are kept with the text: while the words
    // stand, a change of the labels alone needs no walk.
    WordFeatureBrackets found;
    const bool walked = kept && kept->Walked && kept->WalkDocument == Document &&
                                kept->WalkWords == VerseWords().ChangeCount() && kept->WalkWordCount == WordCount
                            ? (found = kept->Brackets, true)
                            : FindWordFeatureBrackets(position, found);
    // The text is kept unless a look-up reported a problem or the verse
    // changed meanwhile; a text that came out as it was is not copied.
    auto keep = [&](bool withBrackets) {
        if (!kept || LookupProblemsReported != problems || !(PositionFeaturesKept.Key == CurrentVerseMemoKey()))
            return;
        if (!SameUnits(kept->Text.view(), text) || kept->Stamp == 0) {
            CopyKeptText(kept->Text.str(), text);
            kept->Stamp = NewPositionFeaturesStamp(position);
        }
        kept->Category = knownCategory;
        kept->PrefixLength = prefixLength;
        kept->Generation = PositionFeaturesKept.Generation;
        kept->Walked = withBrackets;
        if (withBrackets) {
            kept->Brackets = found;
            kept->WalkWords = PositionFeaturesKept.Key.Words;
            kept->WalkWordCount = WordCount;
            kept->WalkDocument = Document;
        }
        StampPositionFeatures(features, *kept);
    };
    auto clauseOf = [](std::u16string_view clauseLabel) { return ClauseLabelLetters(clauseLabel); };
    if (bracket == u'(') {
        // A walk that fails leaves the look-up to report it.
        const std::u16string_view clause = walked ? clauseOf(labelAt(found.Clause).view()) : ClauseFeaturesView(position);
        char16_t* out = WholeText(text, own.size() + clause.size() + 2);
        *out++ = u'^';
        out = std::copy(own.begin(), own.end(), out);
        *out++ = u'^';
        std::copy(clause.begin(), clause.end(), out);
        keep(walked);
        return;
    }
    if (!walked) {
        // The clause's features are looked up before the phrase's, as they
        // always were (a verse that confuses both reports them in this order).
        const std::u16string_view clause = ClauseFeaturesView(position);
        text.assign(own);
        text += u'^';
        AppendPhraseFeatures(position, features);
        text += u'^';
        text += clause;
        keep(false);
        return;
    }
    // What the two look-ups give at the brackets the walk found, written
    // into the buffer at once.
    const int category = knownCategory != UnknownLabelCategory ? knownCategory : GetLabelCategory(labels[position]);
    const bool linker = category == 5 || category == 6;
    std::u16string_view phrase;
    std::optional<DecimalText> number;
    std::u16string_view phraseCategory;
    if (found.PhraseEnd == WordFeatureBrackets::PhraseStart) {
        const CString& openerLabel = labelAt(found.Phrase);
        const std::u16string_view opener = openerLabel.view();
        const std::size_t dash = opener.find(u'-');
        if (linker) {
            phraseCategory = number.emplace(GetLabelCategory(openerLabel)).view();
        }
        if (dash != std::u16string_view::npos)
            phrase = std::u16string_view(opener.data() + dash + 1, opener.size() - dash - 1);
    } else if (found.PhraseEnd == WordFeatureBrackets::ClauseStart && linker) {
        phraseCategory = u"100";
    }
    const std::u16string_view clause = clauseOf(labelAt(found.Clause).view());
    char16_t* out = WholeText(text, own.size() + phraseCategory.size() + phrase.size() + clause.size() + 2);
    out = std::copy(own.begin(), own.end(), out);
    *out++ = u'^';
    out = std::copy(phraseCategory.begin(), phraseCategory.end(), out);
    out = std::copy(phrase.begin(), phrase.end(), out);
    *out++ = u'^';
    std::copy(clause.begin(), clause.end(), out);
    keep(true);
}

// Out of line: the check runs at every token, this only when the category changes.
[[gnu::noinline]] void CExecuteRules::PrepareCategoryCheck()
{
    CQM1Doc& doc = *Document;
    if (CurrentCategory == 106) {
        // A user-defined category is named after " - " in its group name.
        const CString& source = CurrentRuleType == 5 ? UserDefinedCategory : CurrentGroupName.Text();
        const int dash = source.Find(u" - ");
        CategoryName = dash < 0 ? source : source.Mid(dash + 3);
        CategoryNameChecked = FALSE;
        LabelPrefixLength = 0;
    } else {
        // Asked at every token for every rule: the document is asked once
        // per category.
        if (CheckedCategory != CurrentCategory || CheckedCategoryDocument != Document) {
            // The rules of a stage take turns among a few categories: each
            // is asked once.
            if (CheckedCategoriesDocument != Document) {
                CheckedCategories.clear();
                CheckedCategoriesDocument = Document;
            }
            const CheckedCategoryMemo* known = nullptr;
            for (const CheckedCategoryMemo& memo : CheckedCategories)
                if (memo.Category == CurrentCategory)
                    known = &memo;
            if (known) {
                CheckedCategoryName = known->Name;
                CheckedPrefixLength = known->PrefixLength;
            } else {
                CheckedCategoryName = doc.GetCategoryName(CurrentCategory);
                CheckedPrefixLength = doc.GetCategoryAbbreviation(CurrentCategory).GetLength();
                if (CurrentCategory > 0 && CurrentCategory < 9)
                    CheckedPrefixLength += (CurrentCategory == 1 || CurrentCategory == 7) ? 3 : 2;
                CheckedCategories.push_back({CurrentCategory, CheckedCategoryName, CheckedPrefixLength});
            }
            CheckedCategory = CurrentCategory;
            CheckedCategoryDocument = Document;
            CategoryNameChecked = FALSE;
        }
        if (!CategoryNameChecked) {
            if (CategoryName != CheckedCategoryName)
                CategoryName = CheckedCategoryName;
            CategoryNameChecked = TRUE;
        }
        LabelPrefixLength = CheckedPrefixLength;
    }
}

BOOL CExecuteRules::PassesCategoryCheck()
{
    const int position = CurrentPosition;
    // The rule's category as the last position had it: nothing to ask.
    if (CurrentCategory != 106 && CheckedCategory == CurrentCategory && CheckedCategoryDocument == Document &&
        CategoryNameChecked)
        LabelPrefixLength = CheckedPrefixLength;
    else
        PrepareCategoryCheck();
    const CString& label = VerseLabels()[position];
    PositionCategory = LabelCategory(label);
    if (PositionCategory == 0 && CurrentCategory == 106 && label == CategoryName)
        PositionCategory = 106;

    const bool anyWord = CurrentCategory == 107 && PositionCategory >= 1 && PositionCategory <= 8;
    if (StepMode)
        ShowCategoryCheckStep(anyWord);
    return PositionCategory == CurrentCategory || anyWord;
}

// Inline at its callers: asked at every position a scan passes.
[[gnu::always_inline]] inline int CExecuteRules::KindAt(int at)
{
    const std::uint8_t kind = PositionKinds.Kinds[static_cast<std::size_t>(at)];
    return kind < KindCloser ? kind : kind == KindCloser ? PositionCloser : TellPositionKind(at);
}

int CExecuteRules::PassRejectedPositions(bool& cursorShown, bool& passed)
{
    return PassRejectedPositionsHere(cursorShown, passed);
}

// Inline in the position loop: asked once per word the rule is tried at.
[[gnu::always_inline]] inline int CExecuteRules::PassRejectedPositionsHere(bool& cursorShown, bool& passed)
{
    passed = false;
    const int from = CurrentPosition;
    if (CurrentRuleType == 9 && from > 0)
        return PassFindReplacePositions();
    // Find/Replace rules have no category; a user-defined one compares
    // whole labels; a category not yet asked for is asked by the check. A
    // rule under way may still write what it holds of the verse, so no scan
    // is kept then: each position is checked where it stands.
    if (CurrentRuleType == 9 || CurrentCategory == 106 || CheckedCategory != CurrentCategory ||
        CheckedCategoryDocument != Document || !CategoryNameChecked || from < 0 || RulesApplying != 0)
        return from;
    CQM1Doc& doc = *Document;
    // Positions past the arrays and the breakpoint's go the whole way.
    int stop = std::min({WordCount, static_cast<int>(doc.TranslationSourceWords.GetSize()),
                         static_cast<int>(doc.TranslationFeatures.GetSize())});
    if (Breakpoint.Position >= from && Breakpoint.Position < stop)
        stop = Breakpoint.Position;
    if (stop <= from)
        return from;
    PositionKindsMemo& memo = PositionKinds;
    const VerseMemoKey key = CurrentVerseMemoKey();
    if (!(memo.Key == key)) {
        memo.Key = key;
        std::fill(memo.Kinds.begin(), memo.Kinds.end(), KindNotYetTold);
    }
    if (memo.Kinds.size() < static_cast<std::size_t>(stop + KindsReadAhead))
        memo.Kinds.resize(static_cast<std::size_t>(stop + KindsReadAhead), KindNotYetTold);
    const std::uint8_t* const kinds = memo.Kinds.data();
    const int wanted = CurrentCategory;
    const bool anyWord = wanted == 107;
    int p = from;
    if (!anyWord && wanted >= 0 && wanted < KindCloser) {
        // Nothing but the rule's category is wanted: most positions were
        // told already as of another category and are skipped sixteen at a
        // time; a run of positions not told yet is told at once.
        const auto wantedKind = static_cast<std::uint8_t>(wanted);
        p = SkipOtherKinds(kinds, p, stop, wantedKind);
        while (p < stop && kinds[p] != wantedKind) {
            p = TellPositionKinds(p, stop, wantedKind);
            if (p < stop && kinds[p] != wantedKind)
                p = SkipOtherKinds(kinds, p, stop, wantedKind);
        }
        if (p < stop) {
            passed = true;
            PassedCategory = wanted;
        }
    } else {
        for (; p < stop; ++p) {
            const int found = KindAt(p);
            if (found != PositionCloser && (found == wanted || (anyWord && found >= 1 && found <= 8))) {
                passed = true;
                PassedCategory = found;
                break;
            }
        }
    }
    // The wait cursor goes up where a word was reached.
    bool word = passed;
    if (p > from) {
        RuleApplied = FALSE;
        // The last word passed over leaves its category.
        int last = p - 1;
        int lastFound = PositionCloser;
        for (; last >= from && (lastFound = KindAt(last)) == PositionCloser; --last) {
        }
        if (last >= from) {
            word = true;
            // A word that passed has its features built at once.
            if (!passed)
                PositionFeatures.Empty();
            LabelPrefixLength = CheckedPrefixLength;
            PositionCategory = lastFound;
        }
    }
    if (word && !cursorShown) {
        doc.ShowWaitCursor();
        cursorShown = true;
    }
    return p;
}

// Out of line: nearly every position was told by an earlier scan.
[[gnu::noinline]] int CExecuteRules::TellPositionKind(int at)
{
    std::uint8_t& kind = PositionKinds.Kinds[static_cast<std::size_t>(at)];
    // A closer's label is never asked about.
    if (IsCloserView(VerseWords().GetData()[at].view())) {
        kind = KindCloser;
        return PositionCloser;
    }
    // LabelCategory's one-letter answers are read where they hold.
    const CString& label = VerseLabels().GetData()[at];
    const int letter = LabelCategoriesDocument == Document ? KnownOneLetterCategory(label.view()) : 0;
    const int category = letter > 0 ? letter - 1 : LabelCategory(label);
    if (category >= 0 && category < KindCloser)
        kind = static_cast<std::uint8_t>(category);
    return category;
}

// Out of line: runs where the verse changed since the last scan.
[[gnu::noinline]] int CExecuteRules::TellPositionKinds(int p, int stop, std::uint8_t wanted)
{
    std::uint8_t* const kinds = PositionKinds.Kinds.data();
    const CString* const words = VerseWords().GetData();
    const CString* const labels = VerseLabels().GetData();
    for (; p < stop && kinds[p] == KindNotYetTold; ++p) {
        if (IsCloserView(words[p].view())) {
            kinds[p] = KindCloser;
            continue;
        }
        // A category too large for a byte stays untold: it is told again
        // at every scan, and is never the one wanted here.
        const CString& label = labels[p];
        const int letter = LabelCategoriesDocument == Document ? KnownOneLetterCategory(label.view()) : 0;
        const int category = letter > 0 ? letter - 1 : LabelCategory(label);
        if (category >= 0 && category < KindCloser) {
            kinds[p] = static_cast<std::uint8_t>(category);
            if (category == wanted)
                break;
        }
    }
    return p;
}

int CExecuteRules::PassFindReplacePositions()
{
    // A Find/Replace rule rewrites the verse text at position 0 and does
    // nothing at any other: every later position leaves the same, so only
    // the last one that is not a closer is tried, and none past it.
    const int from = CurrentPosition;
    const CStringArray& verseWords = VerseWords();
    int stop = std::min(WordCount, static_cast<int>(verseWords.GetSize()));
    if (Breakpoint.Position >= from && Breakpoint.Position < stop)
        stop = Breakpoint.Position;
    if (stop <= from)
        return from;
    const CString* words = verseWords.GetData();
    int last = stop - 1;
    while (last >= from && IsCloserView(words[last].view()))
        --last;
    if (last >= from)
        return last;
    RuleApplied = FALSE;
    return stop;
}

int CExecuteRules::ApplyRuleAtPassedPosition(const CString& ruleText)
{
    return ApplyRuleAtPassedPositionHere(ruleText);
}

[[gnu::always_inline]] inline int CExecuteRules::ApplyRuleAtPassedPositionHere(const CString& ruleText)
{
    // What ApplyRuleAtPosition does at a word that passes the category check,
    // the wait cursor being set already.
    RuleApplied = FALSE;
    LabelPrefixLength = CheckedPrefixLength;
    PositionCategory = PassedCategory;
    if (!ReadKeptPositionFeatures(CurrentPosition, PassedCategory, PositionFeatures))
        BuildPositionFeatures(CurrentPosition, PassedCategory, PositionFeatures);
    ApplyRuleHere(ruleText);
    return WordCount;
}

void CExecuteRules::ApplyRuleAtEveryPosition(const CString& ruleText)
{
    // Most positions hold a word the rule is not for: they are passed over
    // here, and the wait cursor stays set while nothing else runs.
    bool cursorShown = false;
    for (CurrentPosition = 0; CurrentPosition < WordCount && !VerseOverflow; ++CurrentPosition) {
        // A "next word" choice waits for the position after this one.
        bool passed = false;
        if (!StepMode && !GoToNextWord) {
            CurrentPosition = PassRejectedPositionsHere(cursorShown, passed);
            if (CurrentPosition >= WordCount)
                break;
        }
        // No breakpoint is at most positions: asked in full only at its own.
        // Once "Finish Generation" has ended the steps the breakpoint started
        // at the rule's start, its first position does not start them again.
        const bool reachedAlready = BreakpointReachedAtStart && CurrentPosition == 0;
        if (CurrentPosition == Breakpoint.Position && !reachedAlready && IsBreakpointPosition()) {
            StepMode = TRUE;
            if (Window)
                Window->SetSelectedWord(-1);
        }
        cursorShown = false;
        WordCount = passed && !StepMode ? ApplyRuleAtPassedPositionHere(ruleText) : ApplyRuleAtPosition(ruleText);
        if (GoToNextWord) {
            StepMode = TRUE;
            GoToNextWord = FALSE;
        }
    }
}

void CExecuteRules::ShowCategoryCheckStep(bool anyWord)
{
    TraceRedisplayHighlighting(CurrentPosition, TraceRed);
    CString message;
    if (anyWord)
        message = u"This rule may appy to this word highlighted in red because this rule applies to all word "
                  u"syntactic categories.";
    else if (PositionCategory != CurrentCategory)
        message.Format(u"This constituent highlighted in red is not a %s so this rule doesn't apply here.",
                       CategoryName);
    else
        message.Format(u"This constituent highlighted in red is a %s so this rule may apply here.", CategoryName);
    ShowApplyStep(message, 1, CurrentRuleType == 4 || CurrentRuleType == 5 ? 0 : 1);
}

int CExecuteRules::ApplyRuleAtPosition(const CString& ruleText)
{
    RuleApplied = FALSE;
    CQM1Doc& doc = *Document;
    const int position = CurrentPosition;
    if (position < 0 || position >= WordCount || position >= doc.TranslationSourceWords.GetSize())
        return WordCount;
    if (IsCloserToken(VerseWords()[position]))
        return WordCount;
    if (StepMode)
        TraceClearHighlights();
    else
        doc.ShowWaitCursor();

    // Find/Replace rules work on the target text and have no category.
    PositionFeatures.Empty();
    if (CurrentRuleType != 9) {
        if (!PassesCategoryCheck())
            return WordCount;
        BuildPositionFeatures(position, PositionFeatures);
    }
    ApplyRuleHere(ruleText);
    return WordCount;
}

// Out of line: most positions fail the checks above, which then need not
// save what the rule's own work needs.
[[gnu::noinline]] void CExecuteRules::ApplyRuleHere(const CString& ruleText)
{
    // Counted while it runs: the verse memos are left alone meanwhile.
    struct Applying {
        int& Depth;
        ~Applying() { --Depth; }
    } applying{++RulesApplying};
    // The same rule at the next position keeps its signature; the next rule
    // of the group keeps all of it but the rule's number (the group and the
    // signature are compared once for both, and not at all while neither
    // was written since the memo saw them).
    RuleSignatureMemo& memo = RuleSignature;
    const bool unwritten = memo.GroupChanges == CurrentGroupName.ChangeCount() &&
        memo.TextChanges == HistorySignature.ChangeCount();
    const bool samePrefix = memo.RuleType == CurrentRuleType && memo.Category == CurrentCategory &&
        (unwritten ||
         (SameUnits(memo.Group.view(), CurrentGroupName.view()) &&
          SameUnits(HistorySignature.view(), memo.Text.view())));
    if (!samePrefix || memo.Rule != CurrentRule) {
        // "@type@category@group@rule" and CR LF, written into the buffer at
        // once.
        std::u16string& text = HistorySignature.Own().str();
        const DecimalText rule(CurrentRule);
        const std::u16string_view number = rule.view();
        if (samePrefix && memo.PrefixLength > 0) {
            // The memo held the same text: both take the new number alike.
            const std::size_t length = memo.PrefixLength + number.size() + 2;
            for (std::u16string* kept : {&text, &memo.Text.str()}) {
                kept->resize(length);
                char16_t* out = std::copy(number.begin(), number.end(), kept->data() + memo.PrefixLength);
                out[0] = u'\r';
                out[1] = u'\n';
            }
        } else {
            const DecimalText type(CurrentRuleType), category(CurrentCategory);
            const std::u16string_view parts[] = {type.view(), category.view(), CurrentGroupName.view(), number};
            std::size_t length = 2;
            for (const std::u16string_view part : parts)
                length += 1 + part.size();
            text.resize(length);
            char16_t* out = text.data();
            for (const std::u16string_view part : parts) {
                *out++ = u'@';
                out = std::copy(part.begin(), part.end(), out);
            }
            out[0] = u'\r';
            out[1] = u'\n';
            memo.PrefixLength = length - 2 - number.size();
            memo.RuleType = CurrentRuleType;
            memo.Category = CurrentCategory;
            memo.Group = CurrentGroupName;
            memo.Text = HistorySignature;
        }
        memo.Rule = CurrentRule;
    }
    memo.GroupChanges = CurrentGroupName.ChangeCount();
    memo.TextChanges = HistorySignature.ChangeCount();
    GrammarSpyTexts[2].Empty();
    AgreementValue.Empty();
    IgnorePhrasalEmbedding = FALSE;
    IgnoreClausalEmbedding = FALSE;
    CurrentStructure = 0;
    AppliedTableClitic = FALSE;

    BOOL applied = FALSE;
    switch (CurrentRuleType) {
    case 1:
        applied = ApplyFeatureCopyingRule(ruleText);
        break;
    case 2:
    case 3:
    case 7:
    case 10:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
        applied = ApplyStructuralRule(ruleText);
        break;
    case 4:
    case 14:
        applied = ApplySpelloutRule(ruleText);
        break;
    case 5:
        applied = ApplyWordMorphophonemicRule(ruleText);
        break;
    case 6:
        applied = ApplyCliticRuleAtPosition(ruleText);
        break;
    case 8:
    case 20:
        applied = ApplyPhraseStructureRuleAtPosition(ruleText);
        break;
    case 9:
        applied = ApplyFindReplaceRule(ruleText);
        break;
    default:
        // Affix hopping, feature setting and ambiguous-tag rules, and a code
        // no stage knows, have nothing to do at a position: they count as
        // applied at once, and are recorded like any other.
        applied = TRUE;
        break;
    }
    if (applied)
        FinishAppliedRule();
}

void CExecuteRules::FinishAppliedRule()
{
    CQM1Doc& doc = *Document;
    const int type = CurrentRuleType;
    RuleApplied = TRUE;
    if (RecordRuleReferences && !ReferencesRecorded && type != 15) {
        // Cell references are recorded at every application, as are the
        // per-structure references of the multi-structure families.
        BOOL everyApplication = type == 7 || type == 10 || type == 12 || type == 13 || type == 16 || type == 17;
        if ((type == 4 || type == 14) && AppliedSpelloutKind == 3) {
            doc.SetTableReferences(type, CurrentCategory, CurrentGroupName, CurrentRule, AppliedSpelloutLayer,
                                   AppliedSpelloutRow, AppliedSpelloutColumn, Book, Chapter, Verse);
            everyApplication = TRUE;
        } else if ((type == 4 || type == 14) && AppliedSpelloutKind == 4) {
            doc.SetPhraseBuilderReferences(type, CurrentCategory, CurrentGroupName, CurrentRule, AppliedSpelloutLayer,
                                           AppliedSpelloutRow, Book, Chapter, Verse);
            everyApplication = TRUE;
        } else if ((type == 4 || type == 14) && AppliedSpelloutKind == 5) {
            doc.SetSpelloutGroupReferences(type, CurrentCategory, CurrentGroupName, CurrentRule,
                                           AppliedSpelloutLayer, Book, Chapter, Verse);
            everyApplication = TRUE;
        } else if (type == 6 && AppliedTableClitic) {
            doc.SetTableReferences(type, CurrentCategory, CurrentGroupName, CurrentRule, 0, AppliedTableRow,
                                   AppliedTableColumn, Book, Chapter, Verse);
            everyApplication = TRUE;
        } else {
            doc.SetRuleReferences(type, CurrentCategory, CurrentGroupName, CurrentRule, Book, Chapter, Verse,
                                  CurrentStructure, type != 2 && type != 20);
        }
        if (!everyApplication)
            ReferencesRecorded = TRUE;
    }
    if (RecordComplexConceptReferences && type == 15)
        doc.AddComplexConceptRuleReference(CurrentGroupName, CurrentRule, Book, Chapter, Verse);
}

CExecuteRules::TriggerWordList CExecuteRules::ParseTriggerWords(const CString& triggerWords)
{
    TriggerWordList list;
    ForEachListItem(triggerWords.view(), [&](std::u16string_view item) {
        if (!item.empty())
            list.push_back({CString(item.substr(0, 1)), CString(item.substr(1))});
        return false;
    });
    return list;
}

BOOL CExecuteRules::TriggerWordMatchesPosition(const CString& triggerWords, int position)
{
    return TriggerWordMatchesPosition(ParseTriggerWords(triggerWords), position);
}

BOOL CExecuteRules::TriggerWordMatchesPosition(const TriggerWordList& triggerWords, int position)
{
    if (position < 0 || position >= WordCount)
        return FALSE;
    const std::u16string_view word = VerseWords()[position].view();
    // The sense letter follows the "-" and the sense digit; none when the
    // label is too short for it.
    const std::u16string_view label = VerseLabels()[position].view();
    const std::size_t dash = label.find(u'-');
    const std::u16string_view sense =
        dash == std::u16string_view::npos || dash + 2 >= label.size() ? std::u16string_view() : label.substr(dash + 2, 1);
    for (const TriggerWord& item : triggerWords)
        if (SameUnits(item.Word.view(), word) && SameUnits(item.Sense.view(), sense))
            return TRUE;
    return FALSE;
}

BOOL CExecuteRules::ApplyStructuralRule(const CString& ruleText)
{
    CQM1Doc& doc = *Document;
    const int type = CurrentRuleType;
    const BOOL project = type != 2;

    // While the driver holds the rule's text, its language is asked once:
    // the text's place in the family it holds names the group and rule.
    StructuralLanguageMemo& held = StructuralLanguage;
    const bool textHeld = HeldRuleText == &ruleText && HeldRuleFamily;
    bool hebrew = false, greek = false;
    if (textHeld && held.Text == &ruleText && held.Family == HeldRuleFamily && held.RuleType == type &&
        held.Rule == CurrentRule && held.Document == Document) {
        hebrew = held.Hebrew;
        greek = held.Greek;
    } else {
        const std::u16string_view language =
            RuleSourceLanguageLabel(type, CurrentGroupName, CurrentRule, project).view();
        hebrew = language == std::u16string_view(u"Hebrew:  ");
        greek = language == std::u16string_view(u"Greek:  ");
        if (textHeld)
            held = {&ruleText, HeldRuleFamily, type, CurrentRule, Document, hebrew, greek};
    }
    if ((hebrew && VerseSourceTextType != 0) ||
        (greek && VerseSourceTextType != 1 && VerseSourceTextType != 2)) {
        if (StepMode) {
            TraceRedisplay();
            ShowApplyStep(hebrew ? u"This rule will not be executed because the Hebrew lexicon is not loaded."
                                 : u"This rule will not be executed because the Greek lexicon is not loaded.");
        }
        return FALSE;
    }

    // The parse found at the position before is held with the text, which
    // keeps it while the rule runs; any other is held here.
    std::shared_ptr<const StructuralRuleParse> parsed;
    const StructuralRuleParse* kept = StructuralRule.get();
    if (!kept || kept->TypeTwo != (type == 2) || !IsHeldParse(StructuralParseSlot, ruleText, kept)) {
        parsed = ParseStructuralRule(ruleText, type == 2);
        kept = parsed.get();
    }
    const StructuralRuleParse& rule = *kept;
    if (rule.TurnedOff) {
        ShowApplyStep(u"This rule is turned off so it won't be executed.");
        return FALSE;
    }
    // A phrase whose words earlier rules deleted leaves nothing to work on.
    // The source analysis works on a verse that has no target words yet, so
    // none of its words was deleted.
    if (type != 2 && VerseWords()[CurrentPosition] == u"(" && AreAllPhraseWordsDeleted(CurrentPosition)) {
        ShowApplyStep(u"This rule doesn't apply to this phrase because all of the words in this phrase have been "
                      u"deleted.");
        return FALSE;
    }
    // Mostly the same rule as at the last position: written when it differs.
    if (!SameText(GrammarSpyTexts[2].view(), rule.NounIndexList.view()))
        GrammarSpyTexts[2] = rule.NounIndexList;

    if (!rule.TriggerWords.IsEmpty() && !TriggerWordMatchesPosition(rule.Triggers, CurrentPosition)) {
        ShowApplyStep(u"None of the trigger words in this rule match this source word so this rule doesn't apply "
                      u"here.");
        return FALSE;
    }

    const size_t pairs = rule.Pairs.size();
    size_t next = 0;
    BOOL anyApplied = FALSE;
    int lastApplied = 0;
    for (;;) {
        CurrentStructure = rule.StructuresLeft[next];
        BOOL found = FALSE;
        while (next < pairs && !found) {
            const StructuralRuleParse::Pair& pair = rule.Pairs[next++];
            IgnorePhrasalEmbedding = StructureOptionSet(rule.IgnorePhrasal, CurrentStructure);
            IgnoreClausalEmbedding = StructureOptionSet(rule.IgnoreClausal, CurrentStructure);
            // Most words are no trigger of most structures: without a trace
            // (nor one about to start at the next structure) the structure
            // is not loaded for a search that cannot find it. A structure
            // the loaders refuse is loaded, to be reported.
            if (!StepMode && !GoToNextStructure && pair.InputElements >= 0 && !pair.OutputRefused &&
                !WordMayTrigger(pair.Triggers)) {
                LeaveStructureUntriggered(pair.Input, pair.Output, pair.InputElements);
                --CurrentStructure;
                continue;
            }
            InputElementCount = LoadInputStructure(pair.Input);
            SetNominalIndices(pair.NounIndexes);
            // Without a trace nothing reads the output entries before the
            // input structure is found, and most are not: theirs are loaded
            // then. A trace shows them from the start, and a structure the
            // loader refuses is reported where it always was.
            const bool outputWhenFound = !StepMode && !pair.OutputRefused;
            if (outputWhenFound)
                GrammarSpyTexts[1] = pair.Output;
            else
                OutputEntryCount = LoadOutputStructure(pair.Output);
            found = MatchInputStructure(TRUE) != 0;
            if (found && outputWhenFound)
                OutputEntryCount = LoadOutputStructure(pair.Output);
            if (!found) {
                ShowApplyStep(u"This input structure of this rule was not found in this clause.  Now checking the "
                              u"next input structure of this rule.");
                --CurrentStructure;
            }
        }
        if (!found) {
            // Structures applied before a Continue Execution step still count:
            // the rule applied, and its reference names the last of them.
            if (anyApplied) {
                CurrentStructure = lastApplied;
                return TRUE;
            }
            ShowApplyStep(u"None of the input structures of this rule were found in this clause so this rule "
                          u"doesn't apply here.");
            return FALSE;
        }

        const int structure = CurrentStructure;
        if (StepMode) {
            TraceClearHighlights();
            for (int i = 0; i < InputElementCount && i < FoundInputConstituents.GetSize(); ++i)
                HighlightTokenList(FoundInputConstituents[i], TraceRed);
            TraceRedisplay();
            ShowApplyStep(u"The input structure of this rule was found in this clause so now the output structure "
                          u"will be applied.  Every word that is highlighted in red was specified in the input "
                          u"structure.  These words will now be modified according to the specifications in the "
                          u"output structure and words/phrases/clauses that are inserted, moved or deleted by the "
                          u"output structure will be inserted, moved or deleted from this clause.");
        }
        ApplyOutputStructure(OutputEntryCount, HistorySignature);
        if (StepMode) {
            TraceClearHighlights();
            TraceRedisplay();
            ShowApplyStep(u"Finished applying the output structure of this rule to this clause.", 0);
        }
        anyApplied = TRUE;
        lastApplied = structure;

        if (type == 2 && StructureOptionSet(rule.ExecutePsrs, structure))
            RunClausePhraseStructureRules();

        if (!StructureOptionSet(rule.ContinueExecution, structure))
            return TRUE;
        ShowApplyStep(u"The Continue Execution option has been checked for this structue, so now searching for the "
                      u"previous input structure.",
                      0);
        if (RecordRuleReferences)
            doc.SetRuleReferences(type, CurrentCategory, CurrentGroupName, CurrentRule, Book, Chapter, Verse,
                                  structure, project);
    }
}

std::shared_ptr<const CExecuteRules::StructuralRuleParse> CExecuteRules::ParseStructuralRule(const CString& ruleText,
                                                                                            BOOL typeTwo)
{
    if (StructuralRule && StructuralRule->TypeTwo == typeTwo &&
        (IsHeldParse(StructuralParseSlot, ruleText, StructuralRule.get()) ||
         SameText(StructuralRule->Text.view(), ruleText.view()))) {
        NoteHeldParse(StructuralParseSlot, ruleText, StructuralRule);
        return StructuralRule;
    }
    // The same rule in the verse before was taken apart already.
    const std::shared_ptr<CStructureParses> parses = StructureParses();
    const CStructureParses::RulePlace place{CurrentRuleType, CurrentCategory, CurrentRule, CurrentGroupName.view()};
    if (std::shared_ptr<const void> kept = parses->RuleParseAt(typeTwo, place, ruleText, HeldFamilyOf(ruleText))) {
        StructuralRule = std::static_pointer_cast<const StructuralRuleParse>(std::move(kept));
        if (StructuralRule->TypeTwo == typeTwo)
            NoteHeldParse(StructuralParseSlot, ruleText, StructuralRule);
        return StructuralRule;
    }
    auto parsed = std::make_shared<StructuralRuleParse>();
    StructuralRuleParse& rule = *parsed;
    rule.Text = ruleText;
    rule.TypeTwo = typeTwo;
    rule.TurnedOff = RuleTextLine(ruleText, 0).Left(1) == u"0";
    rule.TriggerWords = RuleTextLine(ruleText, 1);
    rule.Triggers = ParseTriggerWords(rule.TriggerWords);
    rule.NounIndexList = RuleTextLine(ruleText, 2);
    rule.ContinueExecution = RuleTextLine(ruleText, 3);
    int line = 4;
    if (typeTwo)
        rule.ExecutePsrs = RuleTextLine(ruleText, line++);
    rule.IgnorePhrasal = RuleTextLine(ruleText, line++);
    int restStart = 0;
    rule.IgnoreClausal = RuleTextLine(ruleText, line++, &restStart);
    CString inputs, outputs;
    SplitStructureLists(ruleText.Mid(restStart), inputs, outputs);
    CString nounIndexList = rule.NounIndexList;
    rule.StructuresLeft.push_back(CountRuleStructures(inputs));
    while (!inputs.IsEmpty()) {
        StructuralRuleParse::Pair pair;
        pair.Input = TakeLastListItem(inputs, u"-*-");
        pair.Output = TakeLastListItem(outputs, u"-*-");
        pair.NounIndexes = TakeLastListItem(nounIndexList, u"-*-");
        pair.OutputRefused = OutputStructureRefused(pair.Output);
        const std::shared_ptr<const CStructureParses::InputStructure> input = parses->Input(pair.Input);
        if (input->Refusal.IsEmpty() && input->Elements.size() <= static_cast<size_t>(StructureCapacity)) {
            pair.InputElements = static_cast<int>(input->Elements.size());
            pair.Triggers = WordTriggersOf(*input);
        }
        rule.Pairs.push_back(std::move(pair));
        rule.StructuresLeft.push_back(CountRuleStructures(inputs));
    }
    StructuralRule = parsed;
    parses->KeepRuleParse(typeTwo, ruleText, parsed);
    return parsed;
}

std::vector<CExecuteRules::WordTrigger> CExecuteRules::WordTriggersOf(const CStructureParses::InputStructure& structure)
{
    std::vector<WordTrigger> triggers;
    for (const CStructureParses::InputElement& element : structure.Elements) {
        WordTrigger& trigger = triggers.emplace_back();
        trigger.Category = CategoryFromFeaturePrefix(element.Features);
        const std::u16string_view list = element.Element.view();
        const bool excluded = element.Mark == 1 || element.Mark == 3;
        trigger.Open = list.empty() || list == u"." || list == u"0----" || excluded ||
                       element.Features.view().find(u'?') != std::u16string_view::npos;
        // Each item, the last after a final "," too: an item of one letter
        // or none names no concept and is compared whatever the word.
        if (!trigger.Open)
            trigger.Open = ForEachListItem(list, [&](std::u16string_view item) {
                if (item.size() <= 1)
                    return true;
                // The word after the sense letter, or the whole item when the
                // verse word has none.
                trigger.Words.emplace_back(item);
                trigger.Words.emplace_back(item.substr(1));
                return false;
            });
        if (trigger.Open)
            trigger.Words.clear();
    }
    return triggers;
}

BOOL CExecuteRules::WordMayTrigger(const std::vector<WordTrigger>& triggers) const
{
    const int category = CurrentCategory;
    const int position = CurrentPosition;
    if (category >= 9 || !Document || position < 0 || position >= WordCount ||
        position >= Document->TranslationSourceWords.GetSize())
        return TRUE;
    const std::u16string_view word = VerseWords()[position].view();
    for (const WordTrigger& element : triggers) {
        if (element.Category != category)
            continue;
        if (element.Open)
            return TRUE;
        for (const std::u16string& listed : element.Words)
            if (listed == word)
                return TRUE;
    }
    return FALSE;
}

void CExecuteRules::LeaveStructureUntriggered(const CString& input, const CString& output, int elements)
{
    if (!SameText(GrammarSpyTexts[0].view(), input.view()))
        GrammarSpyTexts[0] = input;
    if (!SameText(GrammarSpyTexts[1].view(), output.view()))
        GrammarSpyTexts[1] = output;
    InputElementCount = elements;
    // The found records as the search leaves them without a trigger.
    LeaveFeatureCopyingUnmatched();
}

void CExecuteRules::RunClausePhraseStructureRules()
{
    ShowApplyStep(u"The Execute PSRs option has been checked for this structure, so now the Source Analysis Phrase "
                  u"Structure Rules will be executed.",
                  0);
    const int group = CurrentGroup;
    const int rule = CurrentRule;
    const int category = CurrentCategory;
    const int position = CurrentPosition;
    const CString groupName = CurrentGroupName;
    // The clause that holds the position; a position before any clause has
    // no clause to order.
    int start = -1;
    for (int i = position < WordCount ? position : WordCount - 1; i >= 0; --i)
        if (VerseWords()[i] == u"{") {
            start = i;
            break;
        }
    if (start >= 0) {
        const int end = FindPhraseOrClauseEnd(start, WordCount);
        if (end >= 0)
            RunSourcePhraseStructureRules(start, end);
    }
    CurrentRuleType = 2;
    CurrentGroup = group;
    CurrentRule = rule;
    CurrentCategory = category;
    CurrentPosition = position;
    CurrentGroupName = groupName;
}

const CString& CExecuteRules::RuleSourceLanguageLabel(int ruleType, const CString& groupName, int rule,
                                                      BOOL project)
{
    RuleLanguageMemo& memo = RuleLanguage;
    if (!memo.Holds(Document, ruleType, groupName, rule, project))
        memo.Keep(Document, ruleType, groupName, rule, project,
                  Document->GetRuleSourceLanguageLabel(ruleType, groupName, rule, project));
    return memo.Label;
}
