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
    // The line a search from the top of the book for a chapter it lacks
    // stops at: the first reference line of a later chapter, or the book's
    // last line. Empty for an empty book.
    static CString ChapterSearchStop(const CString& bookText, int chapter);
    // A tag rewritten into the category prefix of the feature-label form.
    static CString ConvertTag(const CString& tag);
};
