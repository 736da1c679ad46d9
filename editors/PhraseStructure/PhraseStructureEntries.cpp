/*
 * Keeps a phrase structure rule as a flat, packed list and edits it in place. Nesting is never
 * stored as links: a group's extent follows from its position and the level digits of the headers
 * after it. Each edit splices the vector, brings it back to its fixed size and then rebuilds it
 * through Text and Load, which closes gaps and recounts the entries. An entry must therefore
 * contain no "^", or the rebuild would cut it in two.
 */
#include "editors/PhraseStructure/PhraseStructureEntries.h"

namespace {

const char16_t* const FullMessage =
    u"This rule cannot hold any more entries.  A phrase structure rule holds at most 499 constituents and groups.";

// Counts fields from 0, so 3 is the name in "1|ab|desc|name". Too few bars give an empty text.
CString Field(const CString& entry, int n)
{
    int start = 0;
    for (int k = 0; k < n; ++k) {
        const int bar = entry.Find(u'|', start);
        if (bar < 0)
            return CString();
        start = bar + 1;
    }
    const int end = entry.Find(u'|', start);
    return end < 0 ? entry.Mid(start) : entry.Mid(start, end - start);
}

}  // namespace

// All slots exist from the start, so indexing them is valid before a rule is loaded.
PhraseStructureEntries::PhraseStructureEntries() : Constituents(Slots) {}

BOOL PhraseStructureEntries::Load(const CString& ruleText)
{
    Constituents.assign(Slots, CString());
    ConstituentCount = 0;
    CString rest = ruleText;
    while (!rest.IsEmpty()) {
        const int caret = rest.Find(u'^');
        const CString entry = caret < 0 ? rest : rest.Left(caret);
        rest = caret < 0 ? CString() : rest.Mid(caret + 1);
        if (entry.IsEmpty())
            continue;
        if (ConstituentCount >= Capacity)
            return FALSE;
        // Incrementing first makes slot 1 the first one filled and leaves slot 0 empty.
        Constituents[static_cast<std::size_t>(++ConstituentCount)] = entry;
    }
    return TRUE;
}

CString PhraseStructureEntries::Text() const
{
    CString text;
    for (const CString& entry : Constituents)
        if (!entry.IsEmpty())
            text += entry + u"^";
    return text;
}

// "*2Name" gives 2; a header without a digit in second place counts as level 0.
int PhraseStructureEntries::LevelOf(const CString& header)
{
    const char16_t digit = header.GetLength() > 1 ? header[1] : u'0';
    return digit >= u'0' && digit <= u'9' ? digit - u'0' : 0;
}

CString PhraseStructureEntries::NameOf(const CString& entry) { return Field(entry, 3); }

CString PhraseStructureEntries::DescriptionOf(const CString& entry) { return Field(entry, 2); }

// A header of the same or a higher level, or an empty slot, ends the group; deeper headers and
// constituents belong to it. With *0A, x, *1B, y, *0C in slots 1 to 5, the groups at 1 and at 3
// both end at 4. The scan reads up to the last slot, so the vector must have its full size.
int PhraseStructureEntries::FindGroupEnd(int h) const
{
    const int level = LevelOf(Constituents[static_cast<std::size_t>(h)]);
    for (int i = h + 1; i < Slots; ++i) {
        const CString& e = Constituents[static_cast<std::size_t>(i)];
        if (e.IsEmpty() || (IsGroupHeader(e) && LevelOf(e) <= level))
            return i - 1;
    }
    return Slots - 1;
}

void PhraseStructureEntries::Renumber()
{
    // The slots are kept packed from 1, as a rebuild from the text gives them.
    Load(Text());
}

// An empty answer means either that the entry moved or that there was nothing to do, so it does
// not prove a change.
CString PhraseStructureEntries::Move(int s, int t)
{
    if (t == 0)
        t = 1;
    if (s < 1 || s > ConstituentCount || t < 1 || t > ConstituentCount || s == t)
        return CString();
    const CString source = Constituents[static_cast<std::size_t>(s)];
    const CString target = Constituents[static_cast<std::size_t>(t)];
    if (IsGroupHeader(source) && !IsGroupHeader(target))
        return u"You cannot move a group to a constituent.  You can move groups to other groups, and you can move "
               u"constituents to other groups, but you cannot move a group to a constituent.";
    // The first two characters are the "*" and the level digit, so this compares levels and not
    // names.
    if (IsGroupHeader(source) && IsGroupHeader(target) && source.Left(2) != target.Left(2)) {
        CString message;
        const CString from = GroupNameOf(source), to = GroupNameOf(target);
        message.Format(u"When moving one group to another group, the two groups must be at the same level of "
                       u"embedding.  The group you are currently trying to move (%s) is at a diferent level of "
                       u"embedding than the destination group (%s).  If you want to move the constituents from this "
                       u"group (%s) into an existing group (%s), please move the constituents one at a time into the "
                       u"existing group (%s).",
            from.GetString(), to.GetString(), from.GetString(), to.GetString(), to.GetString());
        return message;
    }
    // A group travels with everything in it, a constituent alone.
    const int last = IsGroupHeader(source) ? FindGroupEnd(s) : s;
    if (t > s && t <= last)
        return CString();  // into itself: nothing moves
    // Copied before the erase, which would destroy the entries.
    std::vector<CString> block(Constituents.begin() + s, Constituents.begin() + last + 1);
    const int n = static_cast<int>(block.size());
    const bool upward = t <= s;
    Constituents.erase(Constituents.begin() + s, Constituents.begin() + last + 1);
    // The erased block lay before the target, so the target has slid up by its length.
    if (!upward)
        t -= n;
    int p = t;
    if (!upward) {
        Constituents.insert(Constituents.end(), static_cast<std::size_t>(n), CString());  // for FindGroupEnd
        // Going down, the block lands behind the target, or behind the target's whole group. With
        // *0A, x, *0B, y, moving 2 onto 3 leaves *0B in slot 2 with its end at 3, so x goes to
        // slot 4. Going up, it takes the target's own slot and pushes the target down.
        p = IsGroupHeader(Constituents[static_cast<std::size_t>(t)]) ? FindGroupEnd(t) + 1 : t + 1;
        Constituents.resize(Slots - static_cast<std::size_t>(n));
    }
    Constituents.insert(Constituents.begin() + p, block.begin(), block.end());
    Constituents.resize(Slots);
    Renumber();
    return CString();
}

// Erases one slot only, even for a header; the members stay and fall to whichever group now
// precedes them.
void PhraseStructureEntries::Delete(int i)
{
    if (i < 1 || i > ConstituentCount)
        return;
    Constituents.erase(Constituents.begin() + i);
    Constituents.push_back(CString());
    Renumber();
}

CString PhraseStructureEntries::Insert(int selected, const CString& entry)
{
    if (ConstituentCount >= Capacity)
        return FullMessage;
    // After a header this is the first place in its group. A selection out of range puts the entry
    // in slot 1.
    const int at = selected >= 1 && selected <= ConstituentCount ? selected + 1 : 1;
    Constituents.insert(Constituents.begin() + at, entry);
    Constituents.resize(Slots);
    Renumber();
    return CString();
}

CString PhraseStructureEntries::InsertGroup(int selected, const CString& name)
{
    int level = 0;
    if (selected >= 1) {
        const CString& e = Constituents[static_cast<std::size_t>(selected)];
        if (!IsGroupHeader(e))
            return u"Before you can insert a new group, you must select the node that you want the group inserted "
                   u"into.";
        // The level is stored as a single digit, so 9 cannot be exceeded.
        if (LevelOf(e) == 9)
            return u"You cannot insert a new group into this group because this group is at the maximum level of "
                   u"embedding.";
        level = LevelOf(e) + 1;
    }
    CString header;
    header.Format(u"*%d", level);
    return Insert(selected, header + name);
}
