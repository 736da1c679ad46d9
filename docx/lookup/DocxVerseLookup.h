#pragma once
// The English and target text of one verse, from the Word document the
// project names for the verse's source text and book: a row of any table
// with the reference in its first cell, the English in the second and the
// target text in the third. Built on the caller's stack; holds nothing
// between calls, and reads the document anew each time.
#include "platform/afx.h"

class CQM1Doc;

class CDocxVerseLookup {
public:
    CQM1Doc* m_pDoc = nullptr;

    // 0 found; 1 no documents for this source-text type; 2 no document named
    // for the book; 3 the named file does not exist (said); 4 no row matches,
    // or the document could not be read (said).
    int FindVerse(int sourceTextType, int book, int chapter, int verse, int part, CString& englishText,
        CString& targetText);
    // "Book chapter:verse", with ":part" when part is above 0.
    CString FormatReference(int sourceTextType, int book, int chapter, int verse, int part);
    // TRUE when the file exists; otherwise says so.
    BOOL CheckFileExists(const CString& path);
    // The text before a first ellipsis (or "..."), without trailing blanks
    // and no-break spaces.
    static CString CleanCellText(const CString& text);
    // The source-text types whose Word documents FindVerse reads (3, 4 and
    // 6); for any other it finds nothing, so a menu entry that would look a
    // verse up for one stays grayed.
    static BOOL ServesSourceTextType(int sourceTextType);
    // Whether a verse of the book can be looked up at all: the type is
    // served and the project names a Word document for the book. The
    // comment menus gray their Word-document entry otherwise.
    static BOOL CanFindVerse(CQM1Doc* doc, int sourceTextType, int book);
    // What a comment menu's Word-document entry inserts: the verse's English
    // and target text for types 4, 6 and 7, the English being the verse's
    // reference where none is found.
    void VerseOrReference(int sourceTextType, int book, int chapter, int verse, int part, CString& englishText,
        CString& targetText);

private:
    CString DocumentPath(int sourceTextType, int book);
};
