// Rule parses kept across verses, by place and text.
#include "generator/KeptRuleParses.h"

#include "document/QM1Doc.h"
#include "generator/ExecuteRules.h"

// Finds a kept parse by kind and place, and hands it back only when the text asked about equals
// the text it was made from. A find for a family tries a slot keyed by the text's address first,
// then the place itself, comparing texts only when the noted source differs. Keep fills the
// places, and the epoch it raises makes remembered slots stale before their pointers could dangle.
// The last three functions settle whether the document or the rule runner owns the store.
std::shared_ptr<const void> CPlacedRuleParses::Find(size_t kind, const Place& place, const CString& text,
                                                    const std::shared_ptr<const void>* family) const
{
    Recent* recent = nullptr;
    if (family) {
        if (m_recent.empty())
            m_recent.resize(size_t{1} << RecentBits);
        recent = &m_recent[RecentSlot(kind, text)];
        // The epoch is tested before At is read, because At may point into a list that has since
        // grown or been cleared.
        if (recent->Text == &text && recent->Epoch == m_epoch && recent->Kind == kind &&
            recent->Type == place.Type && recent->Category == place.Category && recent->Rule == place.Rule &&
            SameText(recent->At->Group, place.Group) && recent->At->IsSource(text, family))
            return recent->At->Parse;
    }
    const auto found = m_placed.find(KeyOf(kind, place));
    if (found == m_placed.end())
        return nullptr;
    for (const Placed& p : found->second)
        if (SameText(p.Group, place.Group)) {
            if (!p.IsSource(text, family)) {
                // Each group has one entry under a key, so a differing text ends the search.
                if (!SameText(p.Text.view(), text.view()))
                    return nullptr;
                p.NoteSource(text, family);
            }
            if (recent)
                *recent = {&text, &p, m_epoch, kind, place.Type, place.Category, place.Rule};
            return p.Parse;
        }
    return nullptr;
}

void CPlacedRuleParses::Keep(size_t kind, const Place& place, const CString& text, std::shared_ptr<const void> parse,
                             const std::shared_ptr<const void>* family)
{
    // Tested before the lookup: with 20000 places held, even replacing a parse empties the store
    // first.
    if (m_count >= KeptPlaces) {
        ++m_epoch;
        m_placed.clear();
        m_count = 0;
    }
    std::vector<Placed>& placed = m_placed[KeyOf(kind, place)];
    for (Placed& p : placed)
        if (SameText(p.Group, place.Group)) {
            p.Text = text;
            p.Parse = std::move(parse);
            p.NoteSource(text, family);
            return;
        }
    ++m_epoch;
    Placed& made = placed.emplace_back();
    made.Group = place.Group;
    made.Text = text;
    made.Parse = std::move(parse);
    made.NoteSource(text, family);
    ++m_count;
}

std::shared_ptr<CKeptRuleParses> CKeptRuleParses::Of(CQM1Doc& doc)
{
    if (!doc.KeptRuleParses)
        doc.KeptRuleParses = std::make_shared<CKeptRuleParses>();
    return std::static_pointer_cast<CKeptRuleParses>(doc.KeptRuleParses);
}

std::shared_ptr<CKeptRuleParses> CExecuteRules::KeptRuleParses()
{
    if (Document)
        return CKeptRuleParses::Of(*Document);
    if (!OwnKeptRuleParses)
        OwnKeptRuleParses = std::make_shared<CKeptRuleParses>();
    return OwnKeptRuleParses;
}

CKeptRuleParses& CExecuteRules::KeptRuleParsesToFind()
{
    if (Document && Document->KeptRuleParses)
        return *static_cast<CKeptRuleParses*>(Document->KeptRuleParses.get());
    if (!Document && OwnKeptRuleParses)
        return *OwnKeptRuleParses;
    // The temporary pointer dies here, but the document or OwnKeptRuleParses still holds the
    // store.
    return *KeptRuleParses();
}
