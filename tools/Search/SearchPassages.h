#pragma once
// Reading the passage lists the searches walk: "|"-ended entries of
// "^"-joined decimal fields (source text type, start and end references,
// then flags), and the order of verse references.
#include <tuple>

#include "platform/afx.h"

namespace search_passages {

// Field n (from 0) of an entry; empty when it has none.
inline CString FieldText(const CString& entry, int n)
{
    int start = 0;
    for (int i = 0; i < n; ++i) {
        start = entry.Find(u'^', start);
        if (start < 0)
            return CString();
        ++start;
    }
    const int end = entry.Find(u'^', start);
    return end < 0 ? entry.Mid(start) : entry.Mid(start, end - start);
}

inline int Field(const CString& entry, int n)
{
    return _wtoi(FieldText(entry, n));
}

// The first entry of a list, taken off it.
inline CString TakeFirst(CString& list)
{
    const int bar = list.Find(u'|');
    CString entry = bar < 0 ? list : list.Left(bar);
    list = bar < 0 ? CString() : list.Mid(bar + 1);
    return entry;
}

inline auto VerseKey(int book, int chapter, int verse)
{
    return std::make_tuple(book, chapter, verse);
}

}  // namespace search_passages
