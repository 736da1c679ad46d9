/*
 * Checks references against the counts of a source text and names the table of a book.
 */
#include "document/VerseBooks.h"

#include "document/ReferenceUtils.h"

BOOL InCounts(int book, int chapter, int verse, int type, CQM1Doc* doc)
{
    // The tests run left to right, so chapters are counted only for a book in range.
    return book >= 1 && book <= CReferenceUtils::GetBookCount(type, doc) && chapter >= 1 &&
        chapter <= CReferenceUtils::GetChapterCount(book, type) && verse >= 1 &&
        verse <= CReferenceUtils::GetVerseCount(book, chapter, type, doc);
}

CString BookTable(int book, int type, CQM1Doc* doc)
{
    if (type == GrammarIntroduction && book == MyExamplesBook)
        return MyExamplesTable;
    return CReferenceUtils::GetBookName(book, type, doc);
}
