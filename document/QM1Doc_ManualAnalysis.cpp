// The manual analysis of a verse: a field of the verse's row in its
// source-text database (the project's own examples for the grammar
// introduction's "My Examples").
#include "document/QM1Doc.h"

#include "shared/ReferenceUtils.h"

CString CQM1Doc::GetManualAnalysis(int book, int chapter, int verse, int sourceTextType)
{
    CString database;
    switch (sourceTextType) {
    case 0: database = u"HebrewOT.mdb"; break;
    case 1: database = u"GreekNT.mdb"; break;
    case 4: database = EnglishBibleDatabaseName; break;
    case 6:
        if (book < 11)
            database = GrammarIntroductionDatabaseName;
        else if (book == 11)
            database = CurrentLanguage;
        break;
    case 7: database = CommunityTextsDatabaseName; break;
    default: break;
    }
    if (database.IsEmpty())
        return CString();
    if (book < 0 || book > CReferenceUtils::GetBookCount(sourceTextType, this) || chapter < 1 ||
        chapter > CReferenceUtils::GetChapterCount(book, sourceTextType) || verse < 1 ||
        verse > CReferenceUtils::GetVerseCount(book, chapter, sourceTextType, this))
        return CString();
    CString table = CReferenceUtils::GetBookName(book, sourceTextType, this);
    if (CurrentSourceTextType == 6 && table == u"My Examples")
        table = u"Target_EnglishGrammar_My_Examples";
    // The verse's row: the verses of the earlier chapters, then the verse; a
    // table without that row has no analysis of it.
    if (!OpenVerseRow(database, table, GetVerseRow(book, chapter, verse, sourceTextType)))
        return CString();
    return ReadCurrentText(u"Manual Analysis");
}
