#pragma once
// The BHS Hebrew and KJV book files (UTF-16LE, one verse per line) and the
// conversion of a BHS verse into tagged word records.
#include <map>
#include <utility>

#include "platform/afx.h"

class CBhsKjvText {
public:
    // The verses of a book text by (chapter, verse), read in one pass; the
    // first line of a verse counts.
    using BookVerses = std::map<std::pair<int, int>, CString>;
    static BookVerses ReadBhsBook(const CString& bookText);
    static BookVerses ReadKjvBook(const CString& bookText);

    // The text after "verse " of the line of chapter:verse in a BHS book
    // text. The file does not mark chapters: a chapter begins where a line's
    // verse number is not above the one before. Empty when the verse is missing.
    static CString FindBhsVerse(const CString& bookText, int chapter, int verse);
    // The "~\wd ~\tg ~\lu " records of a BHS verse text, closed by "~||||||||||".
    static CString ConvertBhsVerse(const CString& verseText);
    // The English text of chapter:verse in a KJV book text (lines keyed
    // ' c.v">'); empty when the verse is missing.
    static CString FindKjvVerse(const CString& bookText, int chapter, int verse);
};
