#pragma once
// Tagged Greek book files (".Tes", UTF-16LE): a reference line
// "\rf BB-CCC-VVV-WWW" and a separator starts each word, followed by its
// "\wd", "\wu", "\tg", "\lu" and "\eg" record lines.
#include <vector>

#include "platform/afx.h"

struct TaggedGreekVerse {
    int chapter = 0;
    int verse = 0;
    CString text; // the word records, tags rewritten, closed by "!!!!!!!!!!"
};

class CTaggedGreekText {
public:
    // Every verse of every chapter the book text holds, in file order.
    static std::vector<TaggedGreekVerse> ReadBook(const CString& bookText);
    // A tag rewritten into the category prefix of the feature-label form.
    static CString ConvertTag(const CString& tag);
};
