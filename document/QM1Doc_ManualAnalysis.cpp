// The manual analysis of a verse: a field of the verse's row in its
// source-text database (the project's own examples for the grammar
// introduction's "My Examples").
#include "document/QM1Doc.h"

#include "document/VerseBooks.h"

CString CQM1Doc::GetManualAnalysis(int book, int chapter, int verse, int sourceTextType)
{
    const CString database = AnalysisDatabase(book, sourceTextType);
    if (database.IsEmpty() || !InCounts(book, chapter, verse, sourceTextType, this))
        return CString();
    // The verse's row: the verses of the earlier chapters, then the verse; a
    // table without that row has no analysis of it.
    if (!OpenVerseRow(database, AnalysisTable(book, sourceTextType),
            GetVerseRow(book, chapter, verse, sourceTextType)))
        return CString();
    return ReadCurrentText(u"Manual Analysis");
}
