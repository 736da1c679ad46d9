// Structure strings and feature patterns: the one comparison of a
// grouped feature pattern with a verse's feature letters, and the
// presence marks of input elements.
#include "generator/ExecuteRules.h"
#include "generator/ExecuteRules_MatchSearch.h"

#include "generator/FindUnits.h"

#include <algorithm>
#include <iterator>

void CExecuteRules::SplitFeatureGroups(const CString& text, CString& word, CString& phrase, CString& clause)
{
    const int first = text.Find(u'^');
    if (first < 0) {
        word.Empty();
        phrase.Empty();
        clause = text;
        return;
    }
    word = text.Left(first);
    const int second = text.Find(u'^', first + 1);
    if (second < 0) {
        // One "^": the phrase group is empty and the clause group takes the rest.
        phrase.Empty();
        clause = text.Mid(first + 1);
        return;
    }
    phrase = text.Mid(first + 1, second - first - 1);
    clause = text.Mid(second + 1);
}

int CExecuteRules::ReadPhraseCode(std::u16string_view text)
{
    int code = 0;
    for (std::size_t i = 0; i < 3 && i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (ch < u'0' || ch > u'9')
            break;
        code = code * 10 + (ch - u'0');
    }
    return code;
}

BOOL CExecuteRules::WalkFeaturePositions(std::u16string_view pattern, std::u16string_view letters, BOOL clauseGroup,
                                         FeatureWalkFailure* failure)
{
    const int length = static_cast<int>(pattern.size());
    int position = 1;
    bool open = true;
    bool positive = true;
    bool boundHere = false;
    auto verseLetter = [&]() -> char16_t {
        return position <= static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(position - 1)] : 0;
    };
    auto fail = [&](bool negated, char16_t letter) {
        if (failure) {
            failure->Position = position;
            failure->VerseLetter = letter;
            failure->Negated = negated;
        }
        return FALSE;
    };
    int i = 0;
    while (i < length) {
        char16_t ch = pattern[static_cast<std::size_t>(i++)];
        bool negated = false;
        if (ch == u'!') {
            // A "!" at the very end negates nothing.
            if (i >= length)
                break;
            ch = pattern[static_cast<std::size_t>(i++)];
            negated = true;
            positive = false;
        }
        if (ch == u',') {
            if (!open && positive) {
                // Only the call that bound the agreement value may release it.
                if (boundHere)
                    AgreementValue.Empty();
                return fail(false, verseLetter());
            }
            ++position;
            open = true;
            positive = true;
            continue;
        }
        if (clauseGroup && (ch == u'@' || (negated && ch == u'!')))
            continue;
        open = false;
        const char16_t letter = verseLetter();
        if (ch == u'?') {
            if (AgreementValue.IsEmpty() && letter != 0) {
                AgreementValue = CString(letter);
                boundHere = true;
            }
            ch = AgreementValue.IsEmpty() ? 0 : AgreementValue[0];
        }
        if (ch != letter)
            continue;
        if (negated)
            return fail(true, letter);
        // Satisfied: the rest of the position is not read.
        open = true;
        const std::size_t comma = pattern.find(u',', static_cast<std::size_t>(i));
        i = comma == std::u16string_view::npos ? length : static_cast<int>(comma);
    }
    return TRUE;
}

namespace {

// SplitFeatureGroups over views: tried at every element of every structure
// at every position, so nothing is copied.
struct FeatureGroupViews {
    std::u16string_view word, phrase, clause;
};

// The positions of the first `wanted` "^" of the text, npos for those it
// lacks. A verse word's features run to some dozens of letters and every
// comparison splits two texts.
void FindCarets(std::u16string_view text, std::size_t (&found)[3], int wanted)
{
    constexpr std::size_t none = std::u16string_view::npos;
    found[0] = found[1] = found[2] = none;
    std::size_t from = 0;
    for (int n = 0; n < wanted; ++n) {
        const std::size_t caret = FindFirstUnit<u'^'>(text, from);
        if (caret == none)
            return;
        found[n] = caret;
        from = caret + 1;
    }
}

// The groups of a text whose first two carets are known (npos: none).
inline FeatureGroupViews FeatureGroupsAt(std::u16string_view text, std::size_t first, std::size_t second)
{
    constexpr std::size_t none = std::u16string_view::npos;
    const char16_t* const data = text.data();
    const std::size_t size = text.size();
    if (first == none)
        return {{}, {}, text};
    if (second == none)
        return {{data, first}, {}, {data + first + 1, size - first - 1}};
    return {{data, first}, {data + first + 1, second - first - 1}, {data + second + 1, size - second - 1}};
}

// Mid(3) of a view.
std::u16string_view AfterPhraseCode(std::u16string_view text) { return text.size() > 3 ? text.substr(3) : std::u16string_view(); }

}  // namespace

CExecuteRules::SplitFeatures CExecuteRules::SplitWordFeatures(const CString& features)
{
    SplitFeatures split;
    split.Text = features.view();
    std::size_t carets[3];
    FindCarets(split.Text, carets, 2);
    split.First = carets[0];
    split.Second = carets[1];
    return split;
}

int CExecuteRules::FeaturesMatch(int category, const CString& actualFeatures, const CString& pattern)
{
    // The verse's second caret is looked for only where the pattern reads
    // a group past it.
    SplitFeatures actual;
    actual.Text = actualFeatures.view();
    actual.First = actual.Second = std::u16string_view::npos;
    return FeaturesMatchAt(category, actual, pattern, false, nullptr);
}

int CExecuteRules::FeaturesMatch(int category, const SplitFeatures& actual, const CString& pattern)
{
    return FeaturesMatchAt(category, actual, pattern, true, nullptr);
}

int CExecuteRules::FeaturesMatch(int category, const SplitFeatures& actual, const CString& pattern,
                                 const TableLabelParse::Carets& carets)
{
    return FeaturesMatchAt(category, actual, pattern, true, &carets);
}

TableLabelParse::Carets CExecuteRules::FindConditionCarets(const CString& pattern)
{
    TableLabelParse::Carets carets;
    FindCarets(pattern.view(), carets.At, 3);
    return carets;
}

namespace {

// FeatureGroupsMatch written out where FeaturesMatch uses it: tried hundreds
// of times a verse, the comparison loses a sixth of its speed to a call.
__attribute__((always_inline)) inline int MatchGroupsInPlace(CExecuteRules& engine, int category,
                                                              std::u16string_view sw, std::u16string_view sp,
                                                              std::u16string_view sc, std::u16string_view aw,
                                                              std::u16string_view ap, std::u16string_view ac)
{
    if ((category == 5 || category == 6) && !sp.empty() && sp[0] == u'1') {
        int wanted = CExecuteRules::ReadPhraseCode(sp);
        const int actual = CExecuteRules::ReadPhraseCode(ap);
        sp = AfterPhraseCode(sp);
        ap = AfterPhraseCode(ap);
        if (actual == 0 && wanted == 100)
            wanted = 0;
        if (wanted != actual)
            return 0;
    } else if (!ap.empty() && ap[0] == u'1') {
        ap = AfterPhraseCode(ap);
    }

    if ((!sw.empty() && !engine.WalkFeaturePositions(sw, aw, FALSE, nullptr)) ||
        (!sp.empty() && !engine.WalkFeaturePositions(sp, ap, FALSE, nullptr)) ||
        (!sc.empty() && !engine.WalkFeaturePositions(sc, ac, TRUE, nullptr)))
        return 0;
    return 1;
}

}  // namespace

int CExecuteRules::FeatureGroupsMatch(int category, std::u16string_view sw, std::u16string_view sp,
                                      std::u16string_view sc, std::u16string_view aw, std::u16string_view ap,
                                      std::u16string_view ac)
{
    return MatchGroupsInPlace(*this, category, sw, sp, sc, aw, ap, ac);
}

int CExecuteRules::FeaturesMatchAt(int category, const SplitFeatures& actual, const CString& pattern, bool split,
                                   const TableLabelParse::Carets* carets)
{
    const std::u16string_view specified = pattern.view();
    // The pattern's third caret, if any, opens its source-text list. Only a
    // category above 0 reads the list: the others need two carets.
    // Kept carets are read where they lie: a copy of them through memcpy
    // cost more than the comparison it served.
    std::size_t foundCarets[3];
    const std::size_t* patternCarets = foundCarets;
    if (carets)
        patternCarets = carets->At;
    else
        FindCarets(specified, foundCarets, category > 0 ? 3 : 2);
    auto [sw, sp, sc] = FeatureGroupsAt(specified, patternCarets[0], patternCarets[1]);

    // Source-text list: "clause pattern" + one character + "^" + list + one character.
    const std::size_t caret = category > 0 && patternCarets[2] != std::u16string_view::npos
                                  ? patternCarets[2] - patternCarets[1] - 1
                                  : std::u16string_view::npos;
    if (caret != std::u16string_view::npos) {
        std::u16string_view list = sc.substr(caret + 1);
        if (!list.empty())
            list.remove_suffix(1);
        sc = sc.substr(0, caret > 0 ? caret - 1 : 0);
        bool lastPositive = false;
        std::size_t i = 0;
        for (;;) {
            if (i >= list.size()) {
                if (lastPositive)
                    return 0;
                break;
            }
            char16_t ch = list[i++];
            if (ch == u'!') {
                ch = i < list.size() ? list[i++] : 0;
                lastPositive = false;
            } else {
                lastPositive = true;
            }
            const int value = ch >= u'0' && ch <= u'9' ? ch - u'0' : 0;
            if (value == VerseSourceTextType) {
                if (lastPositive)
                    break;
                return 0;
            }
        }
    }

    // An empty group of the pattern holds for any letters: a pattern of
    // word letters alone needs only the verse's word group, and one with
    // no letters at all needs nothing of the verse.
    if (sw.empty() && sp.empty() && sc.empty())
        return 1;
    const std::u16string_view verse = actual.Text;
    std::size_t verseCarets[3] = {actual.First, actual.Second, std::u16string_view::npos};
    // With one caret found, the phrase and clause groups are not read. The
    // position's features keep theirs while their stamp stands: rule after
    // rule compares them.
    if (!split) {
        if (KeptPositionFeatures* kept = StampedPositionFeatures(verse)) {
            if (kept->CaretsOf != kept->Stamp) {
                FindCarets(verse, verseCarets, 2);
                kept->First = verseCarets[0];
                kept->Second = verseCarets[1];
                kept->CaretsOf = kept->Stamp;
            }
            verseCarets[0] = kept->First;
            verseCarets[1] = kept->Second;
        } else {
            FindCarets(verse, verseCarets, sp.empty() && sc.empty() ? 1 : 2);
        }
    }
    auto [aw, ap, ac] = FeatureGroupsAt(verse, verseCarets[0], verseCarets[1]);
    return MatchGroupsInPlace(*this, category, sw, sp, sc, aw, ap, ac);
}

int CExecuteRules::FeatureLettersMatch(int category, std::u16string_view verseLetters, std::u16string_view ruleLetters)
{
    auto grouped = [category](CString& text, std::u16string_view letters) -> const CString& {
        GroupFeatureLetters(text.str(), category, letters);
        return text;
    };
    // Letters that hold a caret split where their own carets fall: they are
    // grouped as written and compared so.
    std::size_t carets[3];
    FindCarets(ruleLetters, carets, 1);
    const bool ruleSplits = carets[0] != std::u16string_view::npos;
    FindCarets(verseLetters, carets, 1);
    if (ruleSplits || carets[0] != std::u16string_view::npos)
        return FeaturesMatch(category, grouped(GroupedVerseLetters, verseLetters),
                             grouped(GroupedRuleLetters, ruleLetters));
    // No pattern letters: every verse agrees.
    if (ruleLetters.empty())
        return 1;
    if (category < 9)
        return FeatureGroupsMatch(category, ruleLetters, {}, {}, verseLetters, {}, {});
    if (category <= 104)
        return FeatureGroupsMatch(category, {}, ruleLetters, {}, {}, verseLetters, {});
    return FeatureGroupsMatch(category, {}, {}, ruleLetters, {}, {}, verseLetters);
}

int CExecuteRules::GetElementMark(int element)
{
    if (element < 0 || element >= StructureCapacity || element >= InputFeatures.GetSize())
        return 0;
    const int mark = WorkInts[element];
    const int category = CategoryFromFeaturePrefix(InputFeatures[element]);
    const CString& text = InputSourceWords[element];
    if (category >= 1 && category <= 8 && text.GetLength() > 1 && text != u"0----" && mark == 1)
        return 0;
    return mark;
}
