#pragma once
// The cooccurrences the generator recorded for a phrase structure rule (its
// Cooccurrences field): records "t,b,c,v%item;item" joined by "^", an item
// "cat|features|text" or "&word|text". Each record is shown as a row: the
// verse reference, then per item its text and, in brackets, its label.
#include "platform/afx.h"

#include <array>
#include <functional>
#include <vector>

class PhraseStructureEntries;

class PhraseStructureCooccurrences {
public:
    static constexpr int Capacity = 5000;

    std::vector<CString> Records;

    // FALSE when the text holds more records than are kept.
    BOOL Load(const CString& text);

    // The text type, book, chapter and verse of a record (0 where missing).
    static std::array<int, 4> ReferenceOf(const CString& record);
    // The second cell of a record's row. `describe` gives the readable
    // condition of an item; with names shown, the name of the rule's
    // constituent with the same category and features follows it.
    static CString ItemsText(const CString& record, const PhraseStructureEntries& entries, bool showNames,
        const std::function<CString(const CString&)>& describe);
};
