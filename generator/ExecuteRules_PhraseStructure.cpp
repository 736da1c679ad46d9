// Phrase structure rules: a unit is emptied into the document's
// phrase-structure buffer and its constituents are copied back one rule entry
// after the other; the ones no entry names follow in their old order.
#include "generator/ExecuteRules.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/MessageBox.h"

namespace {

constexpr int CooccurrenceCapacity = 499990;

// Nesting of the buffer entries not yet placed: a scanned entry is at the
// unit's top level while both counters are 0.
struct Nesting {
    int Phrases = 0;
    int Clauses = 0;
    BOOL TopLevel() const { return Phrases == 0 && Clauses == 0; }
    // Passed at every token the rules walk over: a bracket is one letter.
    void Pass(const CString& word)
    {
        const std::u16string_view text = word.view();
        if (text.size() != 1)
            return;
        switch (text[0]) {
        case u'(': ++Phrases; break;
        case u')': --Phrases; break;
        case u'[': ++Clauses; break;
        case u']': --Clauses; break;
        default: break;
        }
    }
};

// The entries that stand for more than one constituent.
constexpr std::u16string_view AllUnspecified = u"&All Unspecified Constituents";
constexpr std::u16string_view AllPrevious = u"&All Previous Constituents";

// What a placed token's history line starts with.
constexpr std::u16string_view PositionedBy = u"positioned by";
constexpr std::u16string_view InsertedAtEndBy = u"inserted at end by";

// `to` takes the text of `from`, which is left empty. Written out where it
// is used: a reordering through the buffer moves six texts of every token
// twice.
__attribute__((always_inline)) inline void MoveText(CString& from, CString& to)
{
    // Most glosses and many features are empty on both sides.
    if (&from == &to || (from.IsEmpty() && to.IsEmpty()))
        return;
    // A moved heap buffer changes hands with the one `to` held.
    to.str() = std::move(from.str());
    from.Empty();
}

CString BoundaryName(const CString& label, const CString& word)
{
    if (!label.IsEmpty())
        return label;
    if (word == u")")
        return u"a phrase boundary";
    if (word == u"]")
        return u"a clause boundary";
    return label;
}

// PhraseStructureLetters as a view into the label.
std::u16string_view LetterView(const CString& label, int category)
{
    const std::u16string_view text = label.view();
    const std::size_t dash = text.find(u'-');
    if (dash == std::u16string_view::npos)
        return {};
    std::size_t skip = dash + 1;
    if (category >= 1 && category <= 8)
        skip += 2;
    if (category == 1 || category == 7)
        skip += 1;
    return skip >= text.size() ? std::u16string_view() : text.substr(skip);
}

// What the entries read of the buffer. The buffer itself: a unit's tokens
// (all of which the emptying reached through every buffer array) are read
// where they stand, any other index through the checked access.
struct BufferView {
    const CQM1Doc& Doc;
    const CString& Word(int b) const { return Doc.PhraseStructureSourceWords.GetData()[b]; }
    const CString& Label(int b) const { return Doc.PhraseStructureFeatures.GetData()[b]; }
    const CString& Target(int b) const { return Doc.PhraseStructureTargetWords.GetData()[b]; }
    const CString& WordAt(int b) const { return Doc.PhraseStructureSourceWords[b]; }
    const CString& LabelAt(int b) const { return Doc.PhraseStructureFeatures[b]; }
};

// The buffer as the emptying would leave it, read while the unit still
// stands in the verse: a token of the unit not yet placed is read from the
// verse, a placed one is empty, and an index outside the unit is the
// buffer's own.
struct PlannedView {
    const CQM1Doc& Doc;
    int First, End;
    const CString *Words, *Labels, *Targets;
    const int* PlacedAt;
    // The unit's top-level constituents where its brackets nest (null
    // where they do not: the walks then go token by token).
    const CExecuteRules::PhraseStructureTopLevel* Items = nullptr;
    std::size_t ItemCount = 0;
    static inline const CString None;
    bool InUnit(int b) const { return b >= First && b < End; }
    bool Placed(int b) const { return PlacedAt[b] >= 0; }
    const CString& Word(int b) const { return PlacedAt[b] >= 0 ? None : Words[b]; }
    const CString& Label(int b) const { return PlacedAt[b] >= 0 ? None : Labels[b]; }
    const CString& Target(int b) const { return PlacedAt[b] >= 0 ? None : Targets[b]; }
    const CString& WordAt(int b) const { return InUnit(b) ? Word(b) : Doc.PhraseStructureSourceWords[b]; }
    const CString& LabelAt(int b) const { return InUnit(b) ? Label(b) : Doc.PhraseStructureFeatures[b]; }
};

// Buffer entries that still hold something to place. A token without a
// feature label that is no bracket is placed at the end as well, so that
// no word of the unit is lost. Only asked of the unit's tokens.
template <class View>
inline BOOL HoldsConstituent(const View& view, int b)
{
    if (!view.Label(b).IsEmpty())
        return TRUE;
    const CString& word = view.Word(b);
    return !word.IsEmpty() && !CExecuteRules::IsBracketToken(word);
}

// What a walk over the unit's top level did with a constituent it came to.
enum class Visit { Passed, Placed, Stop };

// Calls visit(b, category) at each token from `first` up to `end` that holds
// a constituent at the unit's top level (category: its label's). A phrase or
// clause visit passes is stepped over whole; a token it placed reads empty
// from then on. Where the unit's brackets nest, the walk goes from one
// top-level constituent to the next: the tokens it skips are the ones the
// token-by-token walk would find nested, as placed phrases and clauses take
// their brackets with them.
template <class View, class Take>
inline void EachTopLevel(CExecuteRules& engine, const View& view, int first, int end, Take&& visit)
{
    if constexpr (std::is_same_v<View, PlannedView>) {
        if (view.Items) {
            for (std::size_t k = 0; k < view.ItemCount; ++k) {
                const CExecuteRules::PhraseStructureTopLevel& item = view.Items[k];
                if (item.First >= end)
                    return;
                if (item.Holds && !view.Placed(item.First) && visit(item.First, item.Category) == Visit::Stop)
                    return;
            }
            return;
        }
    }
    Nesting nesting;
    for (int b = first; b < end; ++b) {
        if (HoldsConstituent(view, b) && nesting.TopLevel()) {
            const Visit done = visit(b, engine.GetLabelCategory(view.Label(b)));
            if (done == Visit::Stop)
                return;
            if (done == Visit::Placed)
                continue;
        }
        nesting.Pass(view.Word(b));
    }
}

// Calls put(b) at each token not placed yet that holds a label or a word, in
// their order (a phrase or clause put goes whole, so its inner tokens are
// placed by then).
template <class View, class Put>
inline void EachLeft(const View& view, int first, int end, Put&& put)
{
    if constexpr (std::is_same_v<View, PlannedView>) {
        if (view.Items) {
            for (std::size_t k = 0; k < view.ItemCount; ++k) {
                const CExecuteRules::PhraseStructureTopLevel& item = view.Items[k];
                if (!view.Placed(item.First) && (item.Holds || !view.Word(item.First).IsEmpty()))
                    put(item.First);
            }
            return;
        }
    }
    for (int b = first; b < end; ++b)
        if (HoldsConstituent(view, b) || !view.Word(b).IsEmpty())
            put(b);
}

// Does the phrase whose first token follows bufferIndex have a head word of
// the category that matches the pattern?
template <class View>
BOOL HeadWordIn(CExecuteRules& engine, const View& view, int wordCategory, int bufferIndex, const CString& wordPattern)
{
    Nesting nesting;
    for (int b = bufferIndex; b < engine.WordCount && b < CQM1Doc::MaxVerseTokens; ++b) {
        const CString& label = view.LabelAt(b);
        if (nesting.TopLevel() && !label.IsEmpty() && engine.GetLabelCategory(label) == wordCategory) {
            if (engine.FeaturesMatch(wordCategory, engine.PhraseStructureLetters(label, wordCategory), wordPattern))
                return TRUE;
            continue;
        }
        nesting.Pass(view.WordAt(b));
        if (nesting.Phrases < 0 || nesting.Clauses < 0)
            break;
    }
    return FALSE;
}

// Does one of the entries of the list ("category@pattern|" each) name
// buffer entry bufferIndex?
template <class View>
BOOL ClaimedIn(CExecuteRules& engine, const View& view, const CString& entryList, int bufferIndex)
{
    const CString& label = view.LabelAt(bufferIndex);
    if (label.IsEmpty())
        return FALSE;
    const int category = engine.GetLabelCategory(label);
    if (category == 0)
        return (u"|" + entryList).Find(u"|-1@&" + label + u"|") >= 0;
    const CString letters = engine.PhraseStructureLetters(label, category);
    CString rest = entryList;
    while (!rest.IsEmpty()) {
        const CString item = CExecuteRules::CutField(rest, u"|");
        const int at = item.Find(u'@');
        if (at < 0 || _wtoi(item.Left(at)) != category)
            continue;
        CString pattern = item.Mid(at + 1);
        CString wordPattern;
        if (category >= 101 && category <= 104 && pattern.Find(u'*') >= 0) {
            wordPattern = pattern.Left(pattern.Find(u'*'));
            pattern = pattern.Mid(pattern.Find(u'*') + 1);
        }
        if (engine.FeaturesMatch(category, letters, pattern) &&
            (wordPattern.IsEmpty() || HeadWordIn(engine, view, category - 100, bufferIndex + 1, wordPattern)))
            return TRUE;
    }
    return FALSE;
}

BOOL IsAmpersandEntry(const CString& features) { return !features.IsEmpty() && features[0] == u'&'; }

}  // namespace

CString CExecuteRules::PhraseStructureLetters(const CString& label, int category)
{
    if (label.Find(u'-') < 0)
        return CString();
    return CString(LetterView(label, category));
}

void CExecuteRules::ReadPhraseStructureEntries(std::vector<PhraseStructureEntry>& entries)
{
    int n = 0;
    // Read in place when the rows hold every entry (a short array faults at
    // its end, as the indexed loop did).
    const CString* const rows =
        PhraseStructureFeatures.GetSize() >= FoundCapacity ? PhraseStructureFeatures.GetData() : nullptr;
    while (n < FoundCapacity &&
           !((rows ? rows[n] : PhraseStructureFeatures[n]).IsEmpty() && WorkInts[500 + n] == 0))
        ++n;
    entries.resize(static_cast<std::size_t>(n));
    using Kinds = PhraseStructureEntry::Kinds;
    for (int i = 0; i < n; ++i) {
        PhraseStructureEntry& entry = entries[static_cast<std::size_t>(i)];
        const CString& features = PhraseStructureFeatures[i];
        entry.Features = features;
        entry.Category = WorkInts[500 + i];
        entry.Ampersand = IsAmpersandEntry(features);
        entry.Kind = features.view() == AllUnspecified ? Kinds::AllUnspecified
                     : features.view() == AllPrevious  ? Kinds::AllPrevious
                     : entry.Ampersand                 ? Kinds::Named
                                                       : Kinds::Ordinary;
        // An entry of a phrase category may name its head word before a "*".
        const int star = entry.Category >= 101 && entry.Category <= 104 ? features.Find(u'*') : -1;
        entry.WordPattern = star >= 0 ? features.Left(star) : CString();
        entry.Pattern = star >= 0 ? features.Mid(star + 1) : features;
        entry.Later.Empty();
        entry.NextAllPrevious = -1;
    }
    for (int i = 0; i < n; ++i) {
        PhraseStructureEntry& entry = entries[static_cast<std::size_t>(i)];
        if (entry.Kind != Kinds::AllUnspecified && entry.Kind != Kinds::AllPrevious)
            continue;
        // "All Previous" leaves the entries up to the next "All" one.
        const bool stopAtSpecial = entry.Kind == Kinds::AllPrevious;
        for (int j = i + 1; j < n; ++j) {
            const PhraseStructureEntry& later = entries[static_cast<std::size_t>(j)];
            if (stopAtSpecial &&
                (later.Features.view().starts_with(AllPrevious) || later.Features.view().starts_with(AllUnspecified)))
                break;
            CString item;
            item.Format(u"%i@%s|", later.Category, (LPCTSTR)later.Features);
            entry.Later += item;
        }
        if (stopAtSpecial)
            for (int j = i + 1; j < n && entry.NextAllPrevious < 0; ++j)
                if (entries[static_cast<std::size_t>(j)].Features.view().starts_with(AllPrevious))
                    entry.NextAllPrevious = j;
    }
}

void CExecuteRules::ApplyPhraseStructureRule(int start, int end, const CString& historyLabel)
{
    CQM1Doc& doc = *Document;
    if (start < 0 || end <= start || end > WordCount)
        return;
    PhraseStructureEnd = end;
    // Trace colours travel with their tokens through the buffer.
    // Only the unit's entries are read, each after the emptying wrote it.
    std::vector<int>& colours = PhraseStructureColours;
    if (colours.size() < static_cast<std::size_t>(end))
        colours.resize(static_cast<std::size_t>(end));
    // The combination placed is built only for the record it goes into
    // (nothing in between reads the setting or the category unless a step
    // is shown).
    const bool keepCombination = StepMode || (RecordCooccurrences && CurrentCategory > 100);

    auto refresh = [&](int token) {
        if (CurrentRuleType == 8) {
            TraceRedisplay();
            TraceScrollTo(token);
        } else if (Window) {
            Window->RedisplayStructure(WordCount);
            Window->ClearStructureGrid();
            TraceHighlight(token, TraceBlue, TRUE);
        }
    };
    auto step = [&](const CString& message, int word) {
        StepMessage = message;
        ShowGrammarSpyStep(StepMessage, word, 0, 0);
    };

    // 1. Empty the unit into the buffer (the texts change places with the
    // buffer's rather than being copied: a unit is emptied and filled again
    // at every phrase a rule applies to). When every array holds the unit,
    // its texts are reached where they stand; else each index is checked.
    auto emptyUnit = [&](auto&& at) {
        for (int p = start + 1; p < end; ++p) {
            MoveText(at(doc.TranslationSourceWords, p), at(doc.PhraseStructureSourceWords, p));
            MoveText(at(doc.TranslationFeatures, p), at(doc.PhraseStructureFeatures, p));
            MoveText(at(doc.TranslationTargetWords, p), at(doc.PhraseStructureTargetWords, p));
            MoveText(at(doc.TranslationHistory, p), at(doc.PhraseStructureHistories, p));
            doc.PhraseStructureEntryIndexes[p] = doc.TranslationEntryIndexes[p];
            MoveText(at(doc.TranslationBriefGlosses, p), at(doc.PhraseStructureBriefGlosses, p));
            MoveText(at(doc.TranslationTargetGlosses, p), at(doc.PhraseStructureTargetGlosses, p));
            colours[p] = doc.TraceWordColors[p];
            doc.TranslationEntryIndexes[p] = -1;
            doc.TraceWordColors[p] = 0;
            if (StepMode) {
                refresh(p);
                CString message;
                message.Format(u"Just moved %s from the verse out into the buffer.",
                               (LPCTSTR)BoundaryName(doc.PhraseStructureFeatures[p], doc.PhraseStructureSourceWords[p]));
                step(message, -1);
            }
        }
    };
    auto allHold = [end](const auto&... arrays) { return ((end <= arrays.GetSize()) && ...); };
    const BOOL unitFits =
        allHold(doc.TranslationSourceWords, doc.TranslationFeatures, doc.TranslationTargetWords, doc.TranslationHistory,
                doc.TranslationBriefGlosses, doc.TranslationTargetGlosses, doc.PhraseStructureSourceWords,
                doc.PhraseStructureFeatures, doc.PhraseStructureTargetWords, doc.PhraseStructureHistories,
                doc.PhraseStructureBriefGlosses, doc.PhraseStructureTargetGlosses);

    // 2. The entries, up to the first empty one.
    const std::vector<PhraseStructureEntry>* const kept = PhraseStructureRuleEntries;
    if (!kept)
        ReadPhraseStructureEntries(PhraseStructureReadEntries);
    const std::vector<PhraseStructureEntry>& entries = kept ? *kept : PhraseStructureReadEntries;
    const int n = static_cast<int>(entries.size());
    using Kinds = PhraseStructureEntry::Kinds;
    int next = start + 1;
    CString cooccurrences;
    // The label without its closing CR LF; an entry's history label is
    // built from it in a kept buffer.
    const std::u16string_view labelBase(historyLabel.view().data(),
                                        static_cast<std::size_t>(std::max(0, historyLabel.GetLength() - 2)));

    // The rule's own label, joined on first use; an empty label adds nothing.
    auto joinedLabel = [&](CString& joined, BOOL& built, std::u16string_view lead) -> std::u16string_view {
        if (historyLabel.IsEmpty())
            return {};
        if (!built) {
            joined.str().assign(lead);
            joined.str() += historyLabel.view();
            built = TRUE;
        }
        return joined.view();
    };
    BOOL positionedBuilt = FALSE, atEndBuilt = FALSE;
    auto positionedByRule = [&]() { return joinedLabel(PhraseStructurePositionedLabel, positionedBuilt, PositionedBy); };
    // An entry's label is built once for the rule's label and the entry's
    // name (those built under another rule label are emptied).
    PhraseStructureKeptLabels* const ruleLabels = PhraseStructureRuleLabels.get();
    std::vector<PhraseStructureBuiltLabel>& builtLabels = ruleLabels ? ruleLabels->Labels : PhraseStructureEntryLabels;
    CString& labelsOf = ruleLabels ? ruleLabels->Of : PhraseStructureEntryLabelsOf;
    if (!SameText(labelsOf.view(), historyLabel.view())) {
        // Emptied, not dropped: their buffers are filled again.
        for (PhraseStructureBuiltLabel& built : builtLabels)
            built.Label.Empty();
        labelsOf = historyLabel;
    }
    // Sized for every entry before any is placed: the placements planned
    // below keep views of the labels.
    if (builtLabels.size() < static_cast<std::size_t>(n))
        builtLabels.resize(static_cast<std::size_t>(n));
    // While the names' change count stands, a name found the same is not
    // compared again.
    const CStringArray& names = PhraseStructureConstituentNames;
    const std::uint64_t namesCount = names.ChangeCount();
    auto entryLabel = [&](int i) -> std::u16string_view {
        PhraseStructureBuiltLabel& built = builtLabels[static_cast<std::size_t>(i)];
        if (!built.Label.IsEmpty() && built.NamesCount == namesCount)
            return built.Label.view();
        const CString& name = names[i];
        built.NamesCount = namesCount;
        if (built.Label.IsEmpty() || !SameText(built.Name.view(), name.view())) {
            built.Name = name;
            // Sized once and written in place: rebuilt for every entry at
            // each rule the verse meets.
            const std::u16string_view nameText = name.view();
            std::u16string& text = built.Label.str();
            text.resize(PositionedBy.size() + labelBase.size() + nameText.size() + 3);
            char16_t* out = std::copy(PositionedBy.begin(), PositionedBy.end(), text.data());
            out = std::copy(labelBase.begin(), labelBase.end(), out);
            *out++ = u'@';
            out = std::copy(nameText.begin(), nameText.end(), out);
            out[0] = u'\r';
            out[1] = u'\n';
        }
        return built.Label.view();
    };
    // Without a step to show or a combination to record, the placements
    // are planned first while the unit stays in the verse. Most rules leave
    // most units as they stand: then only the histories change, and a
    // reordered unit moves only the tokens that change places. A plan that
    // does not place every token exactly once (a stray bracket, a token
    // left out) is dropped, and the unit goes through the buffer.
    const bool planning = unitFits && !StepMode && !keepCombination;
    const int first = start + 1;
    std::vector<int>& placedAt = PhraseStructurePlacedAt;
    std::vector<PhraseStructurePlacement>& plan = PhraseStructurePlan;
    if (planning && placedAt.size() < static_cast<std::size_t>(end)) {
        placedAt.resize(static_cast<std::size_t>(end));
        plan.resize(static_cast<std::size_t>(end));
    }
    const CQM1Doc& verse = doc;
    PlannedView planned{verse,
                        first,
                        end,
                        verse.TranslationSourceWords.GetData(),
                        verse.TranslationFeatures.GetData(),
                        verse.TranslationTargetWords.GetData(),
                        placedAt.data()};
    // The unit's top-level constituents, each with the end of its
    // phrase or clause, found in one pass; a closer that closes no
    // opener of its kind, or an opener left open, leaves the walks
    // token by token.
    std::vector<PhraseStructureTopLevel>& items = PhraseStructureTopLevels;
    std::vector<int>& spanEnd = PhraseStructureSpanEnds;
    // Set where the plan is made without the walk below.
    bool categoriesOnly = false;
    // The plan puts the top-level constituent that starts at b next, its
    // tokens in their order.
    auto planWhole = [&](int b, std::u16string_view firstHistory, std::u16string_view laterHistory) {
        const int stop = spanEnd[static_cast<std::size_t>(b)];
        for (int from = b; from < stop; ++from) {
            placedAt[static_cast<std::size_t>(from)] = next;
            plan[static_cast<std::size_t>(next)] = {from, from == b ? firstHistory : laterHistory};
            ++next;
        }
    };
    if (planning) {
        std::vector<char16_t>& open = PhraseStructureOpenBrackets;
        if (spanEnd.size() < static_cast<std::size_t>(end))
            spanEnd.resize(static_cast<std::size_t>(end));
        items.clear();
        open.clear();
        bool nests = true;
        for (int p = first; p < end && nests; ++p) {
            const CString& word = planned.Words[p];
            const std::u16string_view text = word.view();
            if (open.empty()) {
                const CString& label = planned.Labels[p];
                const bool holds = !label.IsEmpty() || (!text.empty() && !IsBracketToken(word));
                items.push_back({p, holds ? GetLabelCategory(label) : 0, holds});
                spanEnd[static_cast<std::size_t>(p)] = p + 1;
            }
            if (text.size() != 1)
                continue;
            const char16_t letter = text[0];
            if (letter == u'(' || letter == u'[') {
                open.push_back(letter);
            } else if (letter == u')' || letter == u']') {
                if (open.empty() || open.back() != (letter == u')' ? u'(' : u'[')) {
                    nests = false;
                } else {
                    open.pop_back();
                    if (open.empty())
                        spanEnd[static_cast<std::size_t>(items.back().First)] = p + 1;
                }
            }
        }
        if (nests && open.empty()) {
            planned.Items = items.data();
            planned.ItemCount = items.size();
        }
        // Entries that name a category and nothing more take the unit's
        // top-level constituents of their category in their order, and the
        // rest goes to the end, as the walk over the entries places them
        // without its general matching.
        categoriesOnly = planned.Items && std::all_of(entries.begin(), entries.end(), [](const auto& entry) {
            return entry.Kind == Kinds::Ordinary && entry.Pattern.IsEmpty() && entry.WordPattern.IsEmpty();
        });
        if (categoriesOnly) {
            // The constituents mark themselves placed.
            auto placeWhole = [&](PhraseStructureTopLevel& item, std::u16string_view firstHistory,
                                  std::u16string_view laterHistory) {
                item.Placed = true;
                planWhole(item.First, firstHistory, laterHistory);
            };
            for (int i = 0; i < n && next < end; ++i) {
                const int category = entries[static_cast<std::size_t>(i)].Category;
                for (PhraseStructureTopLevel& item : items) {
                    if (item.Holds && item.Category == category && !item.Placed) {
                        // Mostly the label is built already and its name found the same.
                        const PhraseStructureBuiltLabel& built = builtLabels[static_cast<std::size_t>(i)];
                        const std::u16string_view label = !built.Label.IsEmpty() && built.NamesCount == namesCount
                                                              ? built.Label.view()
                                                              : entryLabel(i);
                        placeWhole(item, label, label);
                    }
                }
            }
            for (std::size_t k = 0; k < items.size() && next < end; ++k) {
                PhraseStructureTopLevel& item = items[k];
                if (!item.Placed && (item.Holds || !planned.Words[item.First].IsEmpty()))
                    placeWhole(item, joinedLabel(PhraseStructureAtEndLabel, atEndBuilt, InsertedAtEndBy),
                               positionedByRule());
            }
            if (next == end) {
                CarryOutPhraseStructurePlan(first, end);
                return;
            }
            next = first;
        }
    }

    // Does buffer entry b (its label of category labelCategory) match
    // ordinary entry i (category c, pattern, word pattern)?
    auto matchesEntry = [&](const auto& view, int b, int labelCategory, int c, const CString& pattern,
                            const CString& wordPattern) -> BOOL {
        if (labelCategory != c)
            return FALSE;
        // An entry that asks for no features agrees with every label.
        if (!pattern.IsEmpty()) {
            PhraseStructureLettersText = LetterView(view.Label(b), c);
            if (!FeaturesMatch(c, PhraseStructureLettersText, pattern))
                return FALSE;
        }
        return wordPattern.IsEmpty() || HeadWordIn(*this, view, c - 100, b + 1, wordPattern);
    };
    // 3. The entries in their order, read through a view of the buffer;
    // `put` places a buffer entry (and its phrase or clause) at the next
    // free position. Each placed token's history gets "positioned by" and
    // the label (the first token of a constituent put at the end: "inserted
    // at end by"), joined once per label.
    BOOL atEnd = FALSE;
    auto order = [&](const auto& view, auto&& put) {
        // A planned reordering shows no step and records no combination.
        constexpr bool planning = std::is_same_v<std::decay_t<decltype(view)>, PlannedView>;
        const bool stepping = !planning && StepMode;
        const bool recording = !planning && keepCombination;
        auto byRule = [&](int b, int entry) {
            const std::u16string_view text = positionedByRule();
            put(b, entry, text, text);
        };
        auto byEntry = [&](int b, int i) {
            const std::u16string_view text = entryLabel(i);
            put(b, i, text, text);
        };
        // A plan that has placed every token of the unit is whole: the
        // entries left would find nothing to place.
        auto whole = [&]() {
            if constexpr (planning)
                return next == end;
            else
                return false;
        };
        for (int i = 0; i < n && !whole(); ++i) {
            const PhraseStructureEntry& entry = entries[static_cast<std::size_t>(i)];
            const CString& features = entry.Features;
            const int category = entry.Category;
            if (entry.Kind == Kinds::AllUnspecified) {
                if (stepping)
                    step(u"Now all of the constituents that aren't specified in the remainder of this rule will be copied "
                         u"back into the verse in their current order.",
                         i);
                const CString& list = entry.Later;
                BOOL placed = FALSE;
                EachTopLevel(*this, view, start + 1, end, [&](int b, int) {
                    if (ClaimedIn(*this, view, list, b))
                        return Visit::Passed;
                    byRule(b, i);
                    placed = TRUE;
                    return Visit::Placed;
                });
                if (placed && recording)
                    cooccurrences += features + u"|;";
            } else if (entry.Kind == Kinds::AllPrevious) {
                if (stepping)
                    step(u"This rule entry is 'All Previous Constituents' so now looking for the next entry listed in this "
                         u"rule.",
                         i);
                if (i + 1 >= n)
                    continue;
                // Only the steps show it.
                CString description;
                BOOL described = FALSE;
                auto describe = [&]() -> const CString& {
                    if (!described) {
                        description = DescribePhraseStructureEntry(i + 1);
                        described = TRUE;
                    }
                    return description;
                };
                if (stepping) {
                    CString message;
                    message.Format(u"Just found an 'All Previous Constituents' entry so now looking for a %s before this "
                                   u"'All Previous Constituents' will be executed.",
                                   (LPCTSTR)describe());
                    step(message, i);
                }
                const PhraseStructureEntry& nextEntry = entries[static_cast<std::size_t>(i + 1)];
                const CString& nextFeatures = nextEntry.Features;
                const int nextCategory = nextEntry.Category;
                const CString& pattern = nextEntry.Pattern;
                const CString& wordPattern = nextEntry.WordPattern;
                const BOOL nextNamed = nextEntry.Ampersand;
                const std::u16string_view nextName = nextNamed ? nextFeatures.view().substr(1) : std::u16string_view();
                int found = -1;
                EachTopLevel(*this, view, start + 1, end, [&](int b, int labelCategory) {
                    const BOOL match = nextNamed
                                           ? labelCategory == 0 && view.Label(b).view() == nextName
                                           : matchesEntry(view, b, labelCategory, nextCategory, pattern, wordPattern);
                    if (!match)
                        return Visit::Passed;
                    found = b;
                    return Visit::Stop;
                });
                if (found >= 0) {
                    if (stepping) {
                        CString message;
                        message.Format(u"The constituent following this 'All Previous Constituents' entry is a %s and this "
                                       u"constituent was found in this phrase or clause.  So now all of the constituents "
                                       u"that precede this %s and are not listed in this rule will be reinserted in their "
                                       u"current order.",
                                       (LPCTSTR)describe(), (LPCTSTR)describe());
                        step(message, i);
                    }
                    const CString& list = entry.Later;
                    EachTopLevel(*this, view, start + 1, found, [&](int b, int) {
                        if (ClaimedIn(*this, view, list, b))
                            return Visit::Passed;
                        byRule(b, i);
                        return Visit::Placed;
                    });
                    continue;
                }
                const int later = entry.NextAllPrevious;
                // The step that tells the entry was not found, and where the rule goes on.
                auto notFound = [&](LPCTSTR format) {
                    if (stepping) {
                        CString message;
                        message.Format(format, (LPCTSTR)describe());
                        step(message, i);
                    }
                };
                if (later >= 0) {
                    notFound(u"The constituent following this 'All Previous Constituents' entry is a %s and this "
                             u"constituent was not found in this phrase or clause.  So now moving on to the next "
                             u"'All Previous Constituents' entry in this rule.");
                    i = later - 1;
                    continue;
                }
                notFound(u"The constituent following this 'All Previous Constituents' entry is a %s and this "
                         u"constituent was not found in this phrase or clause.  Since there are no more 'All "
                         u"Previous Constituents' entries in this rule, this rules doesn't apply here.");
                break;
            } else if (entry.Kind == Kinds::Named) {
                const std::u16string_view wanted = features.view().substr(1);
                if (stepping) {
                    CString message;
                    message.Format(u"Now looking for a %s in the buffer to copy back into the verse.",
                                   (LPCTSTR)CString(wanted));
                    step(message, i);
                }
                EachTopLevel(*this, view, start + 1, end, [&](int b, int) {
                    if (view.Label(b).view() != wanted)
                        return Visit::Passed;
                    CString word;
                    if (recording)
                        word = StripMorphemeMarks(view.Target(b));
                    byEntry(b, i);
                    if (recording)
                        cooccurrences += features + u"|" + word + u";";
                    return Visit::Placed;
                });
            } else {
                if (stepping) {
                    CString message;
                    message.Format(u"Now looking for a %s to copy back into the verse.",
                                   (LPCTSTR)DescribePhraseStructureEntry(i));
                    step(message, i);
                }
                const CString& pattern = entry.Pattern;
                const CString& wordPattern = entry.WordPattern;
                // Only a recorded combination writes them.
                CString prefix, words;
                EachTopLevel(*this, view, start + 1, end, [&](int b, int labelCategory) {
                    if (!matchesEntry(view, b, labelCategory, category, pattern, wordPattern))
                        return Visit::Passed;
                    if (recording && wordPattern.IsEmpty())
                        words += u"|" + StripMorphemeMarks(view.Target(b));
                    byEntry(b, i);
                    if (recording) {
                        if (prefix.IsEmpty()) {
                            prefix = DecimalText(category).view();
                            if (!features.IsEmpty())
                                prefix += u"|" + features;
                        }
                        cooccurrences += prefix + words + u";";
                    }
                    return Visit::Placed;
                });
            }
        }

        // 8. What no entry placed goes back at the end, in its old order. A
        // phrase or clause whose bracket has no label goes back whole too: no
        // entry can name it, and leaving it would leave empty tokens.
        if (whole())
            return;
        EachLeft(view, start + 1, end, [&](int b) {
            if (stepping) {
                const CString& label = view.Label(b);
                CString message;
                message.Format(u"The word %s was not specified in the rule so it will be inserted at the end.",
                               (LPCTSTR)(label.IsEmpty() ? view.Word(b) : label));
                step(message, -1);
            }
            put(b, -1, joinedLabel(PhraseStructureAtEndLabel, atEndBuilt, InsertedAtEndBy), positionedByRule());
            atEnd = TRUE;
        });
        if (atEnd && recording)
            cooccurrences += u"&Unspecified Constituents inserted at End|;";
    };

    if (planning && !categoriesOnly) {
        std::fill(placedAt.begin() + first, placedAt.begin() + end, -1);
        bool clean = true;
        // As the reinsertion moves them: the token, then the rest of its
        // phrase or clause up to its closing bracket or the unit's end.
        auto planPlace = [&](int b, int, std::u16string_view firstHistory, std::u16string_view laterHistory) {
            if (!clean)
                return;
            if (planned.Items) {
                // Only a top-level constituent not yet placed is put.
                planWhole(b, firstHistory, laterHistory);
                return;
            }
            auto take = [&](int from, std::u16string_view history) {
                if (next >= end || from >= end)
                    return false;
                if (placedAt[static_cast<std::size_t>(from)] >= 0) {
                    clean = false;
                    return false;
                }
                placedAt[static_cast<std::size_t>(from)] = next;
                plan[static_cast<std::size_t>(next)] = {from, history};
                ++next;
                return true;
            };
            const std::u16string_view word = planned.Word(b).view();
            const bool phrase = word == u"(";
            const bool clause = word == u"[";
            if (!take(b, firstHistory) || (!phrase && !clause))
                return;
            const char16_t open = phrase ? u'(' : u'[';
            const char16_t close = phrase ? u')' : u']';
            for (int depth = 1; depth > 0 && b + 1 < end;) {
                ++b;
                const std::u16string_view inner = planned.Word(b).view();
                const bool opens = inner.size() == 1 && inner[0] == open;
                const bool closes = inner.size() == 1 && inner[0] == close;
                if (!take(b, laterHistory))
                    break;
                if (opens)
                    ++depth;
                else if (closes)
                    --depth;
            }
        };
        order(planned, planPlace);
        if (clean && next == end) {
            CarryOutPhraseStructurePlan(first, end);
            return;
        }
        next = first;
        atEnd = FALSE;
    }

    if (unitFits && !StepMode)
        emptyUnit([](CStringArray& a, int p) -> CString& { return a.GetData()[p]; });
    else
        emptyUnit([](CStringArray& a, int p) -> CString& { return a[p]; });

    // Places buffer entry b (and its phrase or clause) at the next free
    // position; its trace colours go with it.
    auto place = [&](int b, int entry, std::u16string_view firstHistory, std::u16string_view laterHistory) {
        const int from = next;
        next = ReinsertConstituent(next, b, entry, firstHistory, laterHistory);
        for (int q = from, src = b; q < next && src < end; ++q, ++src)
            doc.TraceWordColors[q] = colours[src];
    };
    order(BufferView{doc}, place);

    // 9. The combination this verse used.
    if (!RecordCooccurrences || CurrentCategory <= 100)
        return;
    CString record;
    record.Format(u"%i,%i,%i,%i%%", doc.CurrentSourceTextType, Book, Chapter, Verse);
    record += cooccurrences + u"^";
    const CString pattern = NormalizeCooccurrences(cooccurrences);
    const CString stored = doc.GetPhraseStructureCooccurrences(CurrentCategory, CurrentGroupName, CurrentRule);
    // The stored records are walked in place: a full field holds tens of
    // thousands of them.
    CString written;
    BOOL decided = FALSE;
    for (int at = 0; at < stored.GetLength() && !decided;) {
        const int caret = stored.Find(u'^', at);
        const int next = caret < 0 ? stored.GetLength() : caret + 1;
        const int percent = stored.Find(u'%', at);
        const int textEnd = caret < 0 ? stored.GetLength() : caret;
        const CString text = percent < 0 || percent >= textEnd ? CString() : stored.Mid(percent + 1, textEnd - percent - 1);
        const CString r = NormalizeCooccurrences(text);
        if (r == pattern || (u";" + r).Find(u";" + pattern) >= 0)
            return;
        if ((u";" + pattern).Find(u";" + r) >= 0) {
            written = stored.Left(at) + record + stored.Mid(next);
            decided = TRUE;
        }
        at = next;
    }
    if (!decided)
        written = stored + (stored.IsEmpty() || stored.Right(1) == u"^" ? CString() : CString(u"^")) + record;
    // A full field keeps its records: a new one is refused, never cut in.
    if (written.GetLength() > CooccurrenceCapacity) {
        AfxMessageBox(u"The cooccurrences of this phrase structure rule have reached their limit, so the combination "
                      u"of constituents of this verse was not recorded.",
                      MB_OK);
        return;
    }
    doc.SetPhraseStructureCooccurrences(CurrentCategory, CurrentGroupName, CurrentRule, written);
}

void CExecuteRules::CarryOutPhraseStructurePlan(int first, int end)
{
    CQM1Doc& doc = *Document;
    const std::vector<PhraseStructurePlacement>& plan = PhraseStructurePlan;
    // The buffer is left as the reinsertion leaves it: every token of the
    // unit taken out, its texts empty. Its tokens known to be empty stay so
    // while its arrays' change counts stand as this left them.
    CStringArray* const arrays[] = {&doc.PhraseStructureSourceWords, &doc.PhraseStructureFeatures,
                                    &doc.PhraseStructureTargetWords, &doc.PhraseStructureHistories,
                                    &doc.PhraseStructureBriefGlosses, &doc.PhraseStructureTargetGlosses};
    PhraseStructureEmptyBuffer& known = PhraseStructureKnownEmpty;
    for (std::size_t k = 0; k < std::size(arrays); ++k) {
        if (known.Counts[k] != arrays[k]->ChangeCount()) {
            ++known.Generation;
            break;
        }
    }
    if (known.EmptyIn.size() < static_cast<std::size_t>(end))
        known.EmptyIn.resize(static_cast<std::size_t>(end), 0);
    const std::uint64_t generation = known.Generation;
    // Written (and their counts moved) only where a text may be left.
    CString* buffer[std::size(arrays)] = {};
    for (int p = first; p < end; ++p) {
        doc.PhraseStructureEntryIndexes[p] = -1;
        std::uint64_t& emptyIn = known.EmptyIn[static_cast<std::size_t>(p)];
        if (emptyIn == generation)
            continue;
        if (!buffer[0])
            for (std::size_t k = 0; k < std::size(arrays); ++k)
                buffer[k] = arrays[k]->GetData();
        for (CString* texts : buffer)
            if (!texts[p].IsEmpty())
                texts[p].Empty();
        emptyIn = generation;
    }
    if (buffer[0])
        for (std::size_t k = 0; k < std::size(arrays); ++k)
            known.Counts[k] = arrays[k]->ChangeCount();

    // A token that changes places takes its texts, entry index and trace
    // colour with it: each cycle of the reordering is walked once, the
    // texts changing hands along it.
    bool reordered = false;
    for (int q = first; q < end && !reordered; ++q)
        reordered = plan[static_cast<std::size_t>(q)].From != q;
    if (reordered) {
        CString* const texts[] = {doc.TranslationSourceWords.GetData(),  doc.TranslationFeatures.GetData(),
                                  doc.TranslationTargetWords.GetData(),  doc.TranslationHistory.GetData(),
                                  doc.TranslationBriefGlosses.GetData(), doc.TranslationTargetGlosses.GetData()};
        std::vector<char>& moved = PhraseStructureMoved;
        if (moved.size() < static_cast<std::size_t>(end))
            moved.resize(static_cast<std::size_t>(end));
        std::fill(moved.begin() + first, moved.begin() + end, 0);
        for (int q = first; q < end; ++q) {
            if (moved[static_cast<std::size_t>(q)] || plan[static_cast<std::size_t>(q)].From == q)
                continue;
            CString held[std::size(texts)];
            for (std::size_t k = 0; k < std::size(texts); ++k)
                MoveText(texts[k][q], held[k]);
            const int heldIndex = doc.TranslationEntryIndexes[q];
            const int heldColour = doc.TraceWordColors[q];
            int to = q;
            for (;;) {
                moved[static_cast<std::size_t>(to)] = 1;
                const int from = plan[static_cast<std::size_t>(to)].From;
                if (from == q) {
                    for (std::size_t k = 0; k < std::size(texts); ++k)
                        MoveText(held[k], texts[k][to]);
                    doc.TranslationEntryIndexes[to] = heldIndex;
                    doc.TraceWordColors[to] = heldColour;
                    break;
                }
                for (std::size_t k = 0; k < std::size(texts); ++k)
                    MoveText(texts[k][from], texts[k][to]);
                doc.TranslationEntryIndexes[to] = doc.TranslationEntryIndexes[from];
                doc.TraceWordColors[to] = doc.TraceWordColors[from];
                to = from;
            }
        }
    }
    CString* const histories = doc.TranslationHistory.GetData();
    for (int q = first; q < end; ++q)
        histories[q].str() += plan[static_cast<std::size_t>(q)].History;
}

int CExecuteRules::ReinsertConstituent(int position, int bufferIndex, int entryIndex,
                                       std::u16string_view firstHistory, std::u16string_view laterHistory)
{
    CQM1Doc& doc = *Document;
    int q = position;
    int b = bufferIndex;
    // Both indexes stay inside the unit, every token of which the emptying
    // into the buffer went through (each array holds it) already: the texts
    // are reached where they stand.
    struct Texts {
        CString *SourceWords, *Features, *TargetWords, *Histories, *BriefGlosses, *TargetGlosses;
    };
    auto bufferTexts = [&]() -> Texts {
        return {doc.PhraseStructureSourceWords.GetData(),  doc.PhraseStructureFeatures.GetData(),
                doc.PhraseStructureTargetWords.GetData(),  doc.PhraseStructureHistories.GetData(),
                doc.PhraseStructureBriefGlosses.GetData(), doc.PhraseStructureTargetGlosses.GetData()};
    };
    auto move = [&](BOOL first) {
        if (q >= PhraseStructureEnd || b >= PhraseStructureEnd)
            return FALSE;
        const Texts buffer = bufferTexts();
        const Texts verse{doc.TranslationSourceWords.GetData(),  doc.TranslationFeatures.GetData(),
                          doc.TranslationTargetWords.GetData(),  doc.TranslationHistory.GetData(),
                          doc.TranslationBriefGlosses.GetData(), doc.TranslationTargetGlosses.GetData()};
        MoveText(buffer.SourceWords[b], verse.SourceWords[q]);
        MoveText(buffer.Features[b], verse.Features[q]);
        MoveText(buffer.TargetWords[b], verse.TargetWords[q]);
        MoveText(buffer.Histories[b], verse.Histories[q]);
        doc.TranslationEntryIndexes[q] = doc.PhraseStructureEntryIndexes[b];
        MoveText(buffer.BriefGlosses[b], verse.BriefGlosses[q]);
        MoveText(buffer.TargetGlosses[b], verse.TargetGlosses[q]);
        doc.PhraseStructureEntryIndexes[b] = -1;
        verse.Histories[q].str() += first ? firstHistory : laterHistory;
        if (StepMode) {
            if (CurrentRuleType == 8) {
                TraceRedisplay();
                TraceScrollTo(b);
            } else if (Window) {
                Window->RedisplayStructure(WordCount);
                Window->ClearStructureGrid();
                TraceHighlight(b, TraceBlue, TRUE);
            }
            CString message;
            message.Format(u"Just reinserted %s into the verse.",
                           (LPCTSTR)BoundaryName(doc.TranslationFeatures[q], doc.TranslationSourceWords[q]));
            StepMessage = message;
            ShowGrammarSpyStep(StepMessage, entryIndex, 0, 0);
        }
        ++q;
        return TRUE;
    };
    // The first word tells whether a phrase or clause follows it; it is read
    // before the move takes it out of the buffer.
    const CString& first = doc.PhraseStructureSourceWords[bufferIndex];
    const BOOL phrase = first == u"(";
    const BOOL clause = first == u"[";
    if (!move(TRUE))
        return q;
    if (!phrase && !clause)
        return q;
    if (StepMode) {
        StepMessage = phrase ? u"Ready to reinsert the rest of this phrase." : u"Ready to reinsert the rest of this clause.";
        ShowGrammarSpyStep(StepMessage, entryIndex, 0, 0);
    }
    const char16_t open = phrase ? u'(' : u'[';
    const char16_t close = phrase ? u')' : u']';
    // An unclosed phrase ends with the unit.
    for (int depth = 1; depth > 0 && b + 1 < PhraseStructureEnd;) {
        ++b;
        const std::u16string_view inner = bufferTexts().SourceWords[b].view();
        const BOOL opens = inner.size() == 1 && inner[0] == open;
        const BOOL closes = inner.size() == 1 && inner[0] == close;
        if (!move(FALSE))
            break;
        if (opens)
            ++depth;
        else if (closes)
            --depth;
    }
    return q;
}

BOOL CExecuteRules::IsClaimedByEntries(CString entryList, int bufferIndex)
{
    return ClaimedIn(*this, BufferView{*Document}, entryList, bufferIndex);
}

BOOL CExecuteRules::HeadWordMatches(int wordCategory, int bufferIndex, CString wordPattern)
{
    return HeadWordIn(*this, BufferView{*Document}, wordCategory, bufferIndex, wordPattern);
}

CString CExecuteRules::DescribePhraseStructureEntry(int entryIndex)
{
    const int category = WorkInts[500 + entryIndex];
    const CString& features = PhraseStructureFeatures[entryIndex];
    CString text;
    switch (category) {
    case 1: text = u"Noun - "; break;
    case 2: text = u"Verb - "; break;
    case 3: text = u"Adjective - "; break;
    case 4: text = u"Adverb - "; break;
    case 5: text = u"Adposition - "; break;
    case 6: text = u"Conjunction - "; break;
    case 7: text = u"Phrasal - "; break;
    case 8: text = u"Particle - "; break;
    case 101: text = u"Noun Phrase - "; break;
    case 102: text = u"Verb Phrase - "; break;
    case 103: text = u"Adjective Phrase - "; break;
    case 104: text = u"Adverb Phrase - "; break;
    case 105: text = u"Clause - "; break;
    default: break;
    }
    if (features.Left(1) == u"&")
        return text + features.Mid(1);
    const int star = features.Find(u'*');
    if (category >= 101 && category <= 104 && star >= 0) {
        CString readable =
            Document->DescribeFeatureCodes(category - 100, features.Left(star) + u"^" + features.Mid(star + 1), CString());
        const int lineEnd = readable.Find(u"\r\n");
        if (lineEnd >= 0)
            readable = readable.Left(lineEnd) + u" - " + readable.Mid(lineEnd + 2);
        return text + readable;
    }
    return text + Document->DescribeFeatureCodes(category, features, CString());
}

CString CExecuteRules::NormalizeCooccurrences(CString cooccurrences)
{
    CString pattern;
    const int length = cooccurrences.GetLength();
    for (int at = 0; at < length;) {
        const int semicolon = cooccurrences.Find(u';', at);
        const int end = semicolon < 0 ? length : semicolon;
        CString item = cooccurrences.Mid(at, end - at);
        at = end + 1;
        // Words are dropped: category and pattern remain.
        int cut = item.Find(u'|');
        if (item.Left(1) != u"&" && cut >= 0)
            cut = item.Find(u'|', cut + 1);
        if (cut >= 0)
            item = item.Left(cut);
        pattern += item + u";";
    }
    return pattern;
}
