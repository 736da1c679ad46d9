#pragma once
// The input and output structures of the rules as the loaders take them
// apart, kept by their text: a rule is tried at every token of every verse,
// and its structures read the same each time. What depends on the lexicon
// or on the structure loaded beside it (target entries, copied elements) is
// left to the loader.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "generator/KeptRuleParses.h"
#include "platform/afx.h"

class CQM1Doc;

class CStructureParses {
public:
    struct InputElement {
        CString Element, Features, Targets;
        int Mark = 0;
    };
    struct InputStructure {
        std::vector<InputElement> Elements;
        // Why the loader refuses it (empty: it does not); EntryCount is
        // the number of entries the refusal names.
        CString Refusal;
        int EntryCount = 0;
    };
    // How an output entry gets its target code.
    enum class TargetKind { Attached, Listed, Resolved };
    struct OutputEntry {
        CString Element, Features, Copied, Target;
        TargetKind Kind = TargetKind::Resolved;
        BOOL HasCopied = FALSE;
        int Flag = 0;
        int Move = -1;
        // Resolved entries: the feature category, and the input element a
        // "Copy" element names (-1 none).
        int Category = 0;
        int CopiedElement = -1;
        // An element naming a concept ("A,man"), as its default target is
        // looked up; empty otherwise.
        CString ConceptElement;
    };
    struct OutputStructure {
        std::vector<OutputEntry> Entries;
        CString Refusal;
        int EntryCount = 0;
    };

    // Shared, so that a loader may keep the parses it used last (a parse
    // depends on nothing but its text).
    std::shared_ptr<const InputStructure> Input(const CString& structure);
    std::shared_ptr<const OutputStructure> Output(const CString& structure);

    // The parses kept with the document's other generator caches (made on
    // first use, dropped with them). Held by the caller while it reads one.
    static std::shared_ptr<CStructureParses> Of(CQM1Doc& doc);

    // A whole rule text as the generator took it apart (its own type, kept
    // here so that the next verse need not take it apart again), by the
    // text and the way it was read (0 or 1 for a structural rule,
    // FeatureCopyingWay for a feature copying rule); null when none is kept.
    static constexpr int FeatureCopyingWay = 2;
    std::shared_ptr<const void> RuleParse(int way, const CString& text) const;
    void KeepRuleParse(int way, const CString& text, std::shared_ptr<const void> parse);
    // The same, found first by the rule's place (type, category, group,
    // number): the text is then only compared, not hashed. The text decides,
    // so a rule the document changed is taken apart afresh.
    using RulePlace = CPlacedRuleParses::Place;
    std::shared_ptr<const void> RuleParseAt(int way, const RulePlace& place, const CString& text,
                                            const std::shared_ptr<const void>* family = nullptr);

    // The collapsing rules of a feature as the document keeps them, asked at
    // every copying of a value: kept here (and so dropped with the
    // generator caches) together with the database change count they were
    // seen at, and the project they belong to.
    struct SeenCollapsingRules {
        std::uint64_t Stamp = 0;
        int Category = 0;
        CString Feature, Language, Rules;
    };
    std::vector<SeenCollapsingRules> CollapsingRules;

private:
    static InputStructure ParseInput(const CString& structure);
    static OutputStructure ParseOutput(const CString& structure);
    // Rule texts are few; a runaway of distinct texts starts afresh.
    static constexpr size_t KeptTexts = 20000;
    // Kept texts are long, and a found one is compared whole: as memory
    // (the standard comparison of UTF-16 text goes one unit at a time).
    struct TextEqual {
        bool operator()(const std::u16string& a, const std::u16string& b) const noexcept
        {
            return a.size() == b.size() &&
                (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
        }
    };
    template <typename Parse>
    using TextMap = std::unordered_map<std::u16string, Parse, std::hash<std::u16string>, TextEqual>;
    TextMap<std::shared_ptr<const InputStructure>> m_inputs;
    TextMap<std::shared_ptr<const OutputStructure>> m_outputs;
    TextMap<std::shared_ptr<const void>> m_ruleParses[3];
    CPlacedRuleParses m_placedParses;
    // The rule parses last found for a text of a loaded family, by the
    // text's address: a family never changes while it lives, so the next
    // verse finds the parse without looking up the rule's place or
    // comparing its text. The family is watched, not held; an entry is
    // taken only for the same family (a reloaded one is another).
    struct HeldText {
        const CString* Text = nullptr;
        int Way = -1;
        std::weak_ptr<const void> Family;
        std::shared_ptr<const void> Parse;
    };
    static constexpr unsigned HeldTextBits = 10;
    static size_t HeldTextSlot(int way, const CString& text) noexcept
    {
        return RuleTextSlot(static_cast<unsigned>(way), text, HeldTextBits);
    }
    std::vector<HeldText> m_heldTexts;
    static int RuleParseSlot(int way) { return way == FeatureCopyingWay ? 2 : way != 0; }
};
