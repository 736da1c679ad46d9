#pragma once
// Gathering the lexical units of converted verses into sorted concept lists,
// one per syntactic category, for the source lexicon's Roots.
#include <functional>
#include <utility>
#include <vector>

#include "platform/afx.h"

class CLexicalDataTables {
public:
    // (category, lexical unit) of each word record of a stored verse text, in
    // order. The verse's end mark ("~!!!…" of tagged Greek, "~|||…" of BHS) is
    // cut off first, so the last unit never takes its bars or a character.
    static std::vector<std::pair<int, CString>> VerseUnits(const CString& verseText);

    enum InsertResult { inserted, present, full };
    // Puts the unit into the sorted list at its place; compare(entry, unit)
    // gives 0 for equal and 1 when the entry sorts after the unit. A full
    // list (capacity entries) takes nothing more.
    static InsertResult InsertLexicalUnit(CStringArray& list, const CString& unit, int capacity,
        const std::function<int(const CString&, const CString&)>& compare);
};
