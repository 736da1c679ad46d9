#pragma once
// The output file of Quorl's analyzer (".zarn"): 8-bit Windows-1252 lines;
// "\chapter N" and "\verse N" set the reference of the "\verse-string " lines
// that follow, whose rest is a verse's text. Other lines are ignored.
//
// The file is read whole before anything is stored, and a damaged one is
// refused: a chapter or verse marker without a positive number, or a verse
// string before both numbers are known, names its line and nothing is
// imported. Lines are kept whole however long they are.
#include <vector>

#include "platform/afx.h"

class CQuorlsAnalyzerFile {
public:
    struct VerseString {
        int chapter = 0;
        int verse = 0;
        CString text;
    };

    // FALSE with a message in error when the text is damaged.
    static BOOL Parse(const CString& fileText, std::vector<VerseString>& verses, CString& error);
    // Reads and parses the file; FALSE with a message when it cannot be read.
    static BOOL Read(const CString& path, std::vector<VerseString>& verses, CString& error);
};
