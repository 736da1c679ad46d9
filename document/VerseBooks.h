#pragma once
// Where a verse of a source text is stored, and whether a reference names a
// verse at all, as the files that read and write verses ask it.
#include "platform/afx.h"

class CQM1Doc;

// The grammar introduction's "My Examples" book is a table of the project.
inline constexpr int MyExamplesBook = 11;
inline const CString MyExamplesTable = u"Source_My_Examples";

// Whether book, chapter and verse are inside the counts of the source text.
BOOL InCounts(int book, int chapter, int verse, int type, CQM1Doc* doc);
// The table that holds the verses of a book.
CString BookTable(int book, int type, CQM1Doc* doc);
