#pragma once
// The longest reference of each book of every source text: its longest
// chapter and verse numbers, as a reference box has to show them.
#include <algorithm>
#include <vector>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

inline std::vector<CString> LongestReferences(CQM1Doc* doc)
{
    std::vector<CString> found;
    for (int type = 0; type < 8; ++type)
        for (int book = 1; book <= CReferenceUtils::GetBookCount(type, doc); ++book) {
            CString longest;
            for (int chapter = 1; chapter <= std::max(1, CReferenceUtils::GetChapterCount(book, type)); ++chapter) {
                const int verse = std::max(1, CReferenceUtils::GetVerseCount(book, chapter, type, doc));
                const CString text = CReferenceUtils::FormatReference(book, chapter, verse, type, doc);
                if (text.GetLength() > longest.GetLength())
                    longest = text;
            }
            found.push_back(longest);
        }
    return found;
}
