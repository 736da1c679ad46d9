// The manual analysis of a verse: a field of the verse's row in its
// source-text database (the project's own examples for the grammar
// introduction's "My Examples").
#include "document/QM1Doc.h"

CString CQM1Doc::GetManualAnalysis(int book, int chapter, int verse, int sourceTextType)
{
    // The verse's row: the verses of the earlier chapters, then the verse; a
    // table without that row has no analysis of it.
    return OpenAnalysisRow(book, chapter, verse, sourceTextType) ? ReadCurrentText(u"Manual Analysis") : CString();
}
