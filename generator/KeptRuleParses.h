#pragma once
// The rule texts that the spellout, clitic, word morphophonemic, phrase
// structure and find/replace branches take apart, kept across verses with
// the document's other generator caches: a verse tries the same few hundred
// rules as the verse before. A parse is found by the rule's place (type, category,
// group, number) and taken only when it was made from the same text, so a
// rule the document changed is taken apart afresh.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

// Parses kept by a rule's place (what made them, type, category, group,
// number) and the text they were made from.
// The slot of a table of 2^bits entries that a rule text of a kind is
// remembered in, by the text's address: the texts of a family lie side by
// side, and their addresses' low bits keep them apart.
inline size_t RuleTextSlot(size_t kind, const CString& text, unsigned bits) noexcept
{
    const auto address = reinterpret_cast<std::uintptr_t>(&text) / sizeof(CString);
    return static_cast<size_t>(address + kind * 97) & ((size_t{1} << bits) - 1);
}

class CPlacedRuleParses {
public:
    // Not copied: the finds it remembers point into its own places.
    CPlacedRuleParses() = default;
    CPlacedRuleParses(const CPlacedRuleParses&) = delete;
    CPlacedRuleParses& operator=(const CPlacedRuleParses&) = delete;

    struct Place {
        int Type = 0, Category = 0, Rule = 0;
        std::u16string_view Group;
    };

    // The parse `kind` made from `text` at the place; null when none is kept.
    // A `family` is the loaded rules that hold `text` and never change: the
    // text found there before is known by its address, not compared again.
    std::shared_ptr<const void> Find(size_t kind, const Place& place, const CString& text,
                                     const std::shared_ptr<const void>* family = nullptr) const;
    // Keeps `parse` of `text` at the place, in place of what it held.
    void Keep(size_t kind, const Place& place, const CString& text, std::shared_ptr<const void> parse,
              const std::shared_ptr<const void>* family = nullptr);

private:
    // The group's name goes into the key by its hash: many groups hold a
    // rule of the same number.
    using Key = std::array<size_t, 5>;
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept
        {
            size_t h = 0;
            for (size_t v : k)
                h = h * 1000003u + v;
            return h;
        }
    };
    struct Placed {
        std::u16string Group;
        CString Text;
        std::shared_ptr<const void> Parse;
        // The text last found equal to Text, in the family that holds it
        // (watched, not held: a family dropped by the document is not kept).
        mutable const CString* Source = nullptr;
        mutable std::weak_ptr<const void> SourceFamily;
        void NoteSource(const CString& text, const std::shared_ptr<const void>* family) const
        {
            Source = family ? &text : nullptr;
            SourceFamily = family ? std::weak_ptr<const void>(*family) : std::weak_ptr<const void>();
        }
        bool IsSource(const CString& text, const std::shared_ptr<const void>* family) const
        {
            return family && Source == &text && !SourceFamily.owner_before(*family) &&
                !family->owner_before(SourceFamily);
        }
    };
    static Key KeyOf(size_t kind, const Place& place)
    {
        size_t group = 14695981039346656037u;
        for (char16_t c : place.Group)
            group = (group ^ c) * 1099511628211u;
        return {kind, static_cast<size_t>(static_cast<unsigned>(place.Type)),
                static_cast<size_t>(static_cast<unsigned>(place.Category)),
                static_cast<size_t>(static_cast<unsigned>(place.Rule)), group};
    }
    // Rules are few; a runaway of distinct places starts afresh.
    static constexpr size_t KeptPlaces = 20000;
    std::unordered_map<Key, std::vector<Placed>, KeyHash> m_placed;
    size_t m_count = 0;

    // The places last found for a text of a family, by the text's address
    // and the kind: most finds are of a text found before, and its place
    // then needs no hashing of the group's name. An entry is taken only
    // while the place still notes that text of that family as its source,
    // as a find at the place itself would, and while no new place may have
    // moved the places (a new one may grow the list that holds them).
    struct Recent {
        const CString* Text = nullptr;
        const Placed* At = nullptr;
        std::uint64_t Epoch = 0;
        size_t Kind = 0;
        int Type = 0, Category = 0, Rule = 0;
    };
    static constexpr unsigned RecentBits = 10;
    static size_t RecentSlot(size_t kind, const CString& text) noexcept { return RuleTextSlot(kind, text, RecentBits); }
    mutable std::vector<Recent> m_recent;
    std::uint64_t m_epoch = 1;
};

class CKeptRuleParses {
public:
    // Which branch made a parse (each keeps a structure of its own).
    enum class Kind { Spellout, Clitic, WordMorphophonemic, PhraseStructure, FindReplace };
    using Place = CPlacedRuleParses::Place;

    // The parse made from `text` at the place; null when none is kept.
    std::shared_ptr<const void> Find(Kind kind, const Place& place, const CString& text,
                                     const std::shared_ptr<const void>* family = nullptr) const
    {
        return m_placed.Find(static_cast<size_t>(kind), place, text, family);
    }
    // Keeps `parse` of `text` at the place, in place of what it held.
    void Keep(Kind kind, const Place& place, const CString& text, std::shared_ptr<const void> parse,
              const std::shared_ptr<const void>* family = nullptr)
    {
        m_placed.Keep(static_cast<size_t>(kind), place, text, std::move(parse), family);
    }

    // The store kept with the document's generator caches (made on first
    // use, dropped with them).
    static std::shared_ptr<CKeptRuleParses> Of(CQM1Doc& doc);

    // What phrase structure order lists give, by the list's text. Their
    // entries are named by the project's features, so they are kept only
    // while no database changed (the change count they were made at) in
    // the same project.
    struct OrderLists {
        std::uint64_t Stamp = 0;
        CString Language;
        std::unordered_map<std::u16string, std::shared_ptr<const void>> Made;
    } PhraseStructureOrders;

private:
    CPlacedRuleParses m_placed;
};
