#pragma once
// The entries of a phrase structure rule (its Rule field: entries each
// followed by "^") as the editor holds them: slots 1..499, slot 0 empty. An
// entry is a group header ("*", a level digit 0-9, the name), a constituent
// ("cat|features|description[%runs]|name") or a literal ("&word||description|").
// The edits of the constituent tree work here and answer with the message a
// refusal shows (empty when the edit was made).
#include "platform/afx.h"

#include <vector>

class PhraseStructureEntries {
public:
    static constexpr int Slots = 500;  // slot 0 stays empty
    static constexpr int Capacity = Slots - 1;

    PhraseStructureEntries();

    std::vector<CString> Constituents;
    int ConstituentCount = 0;

    // Fills the slots from a rule text; a last entry without its "^" is
    // kept. FALSE when the text holds more entries than the slots (those
    // that fit are kept).
    BOOL Load(const CString& ruleText);
    // Every non-empty slot in order, each followed by "^".
    CString Text() const;

    static bool IsGroupHeader(const CString& entry) { return entry.Left(1) == u"*"; }
    static int LevelOf(const CString& header);
    static CString GroupNameOf(const CString& header) { return header.Mid(2); }
    // The fourth "|" field of a constituent, empty when there is none.
    static CString NameOf(const CString& entry);
    // The third field, the description with its "%" runs.
    static CString DescriptionOf(const CString& entry);

    // The last slot of the group whose header is at h.
    int FindGroupEnd(int h) const;

    // The drop of the entry (or group) at s onto the entry at t (0 the root).
    CString Move(int s, int t);
    // Takes the entry at i away; the following ones move up.
    void Delete(int i);
    // A new entry after the selected one (first of all when selected is 0).
    CString Insert(int selected, const CString& entry);
    // A new group header inside the selected group (level 0 at the top).
    CString InsertGroup(int selected, const CString& name);

private:
    void Renumber();
};
