// Writing the verses of the source texts and the person's own examples; the
// analysis text itself is CAnalyzedVerse's format.
#include "document/QM1Doc.h"

#include "document/AnalyzedVerse.h"
#include "document/VerseBooks.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

void ShowNoVerseRow()
{
    AfxMessageBox(u"The verse could not be saved, because its book has no row for it in the source text database.");
}

// Opens a table of a database and moves to a row; FALSE when the database or
// table does not open (they have said why) or the row is not in the table.
BOOL OpenRow(CQM1Doc& doc, const CString& database, const CString& table, int row, BOOL& noRow)
{
    noRow = FALSE;
    if (!doc.OpenDatabase(database) || !doc.TableExists(table) || !doc.OpenTableRecordset(table))
        return FALSE;
    try {
        if (row < 0 || row >= doc.CurrentRecordset->GetRecordCount()) {
            noRow = TRUE;
            return FALSE;
        }
        doc.CurrentRecordset->SetAbsolutePosition(row);
        return TRUE;
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't open recordset--Exception: ", e);
        return FALSE;
    }
}

}  // namespace

BOOL CQM1Doc::SaveAnalyzedVerse(int book, int chapter, int verse, int sourceTextType, CString text, BOOL intoVerse)
{
    if (text.GetLength() > MaxAnalyzedVerseLength) {
        AfxMessageBox(u"Warning: This verse is longer than 15,000 characters, which is the maximum length for a verse.  "
                      u"Therefore it will be truncated.  Please reduce the length of this verse.",
                      MB_OK);
        // An analysis keeps whole tokens and its thing list: a record cut in
        // two would no longer read as the verse.
        text = CAnalyzedVerse::CutToLength(text, MaxAnalyzedVerseLength - 5);
    }
    const CString database = SourceTextDatabase(sourceTextType, book);
    if (database.IsEmpty() || (sourceTextType == GrammarIntroduction && book > MyExamplesBook))
        return FALSE;
    // A verse number past its chapter would land on a verse of the next
    // chapter: such a reference is no row of the book.
    if (!InCounts(book, chapter, verse, sourceTextType, this)) {
        ShowNoVerseRow();
        return FALSE;
    }
    BOOL noRow = FALSE;
    if (!OpenRow(*this, database, BookTable(book, sourceTextType, this),
            GetVerseRow(book, chapter, verse, sourceTextType), noRow)) {
        if (noRow)
            ShowNoVerseRow();
        return FALSE;
    }
    return WriteCurrentTexts({{intoVerse ? u"Verse" : u"AnalyzedVerse", text}});
}

BOOL CQM1Doc::SaveEditedAnalysis(int book, int chapter, int verse, int sourceTextType, const CString& text)
{
    const CString database = SourceTextDatabase(sourceTextType, book);
    if (database.IsEmpty())
        return FALSE;
    // A best analysis left beside the new one would be taken for the
    // verse's and hide its differences.
    const int failures = EngineFailuresShown;
    return ChangeDatabaseAtOnce(database, [&]() -> BOOL {
        if (!SaveAnalyzedVerse(book, chapter, verse, sourceTextType, text, FALSE))
            return FALSE;
        SetAnalyzersBestAnalysis(book, chapter, verse, sourceTextType, CString());
        return EngineFailuresShown == failures;
    });
}

CString CQM1Doc::GetMyExample(CString project, int example, BOOL fromVerse)
{
    // The examples' project is named, or is the project remembered by its
    // path; never a path to another file.
    if (!IsOpenableDatabaseName(project))
        return CString();
    if (example < 1 || example > CReferenceUtils::GetVerseCount(MyExamplesBook, 1, GrammarIntroduction, this))
        return CString();
    BOOL noRow = FALSE;
    if (!OpenRow(*this, project, MyExamplesTable, example - 1, noRow))
        return CString();
    const CString text = ReadCurrentText(fromVerse ? u"Verse" : u"AnalyzedVerse");
    CloseDatabase();
    return text;
}

BOOL CQM1Doc::SaveMyExample(CString project, int example, CString text, BOOL intoVerse)
{
    if (!IsOpenableDatabaseName(project)) {
        CString message;
        message.Format(u"The example could not be saved, because \"%s\" is not the name of a project.",
                       project.GetString());
        AfxMessageBox(message);
        return FALSE;
    }
    if (example < 1 || example > CReferenceUtils::GetVerseCount(MyExamplesBook, 1, GrammarIntroduction, this)) {
        ShowNoVerseRow();
        return FALSE;
    }
    BOOL noRow = FALSE;
    if (!OpenRow(*this, project, MyExamplesTable, example - 1, noRow)) {
        if (noRow)
            ShowNoVerseRow();
        return FALSE;
    }
    // A text too long for any stored text is refused whole, with a message.
    return WriteCurrentTexts({{intoVerse ? u"Verse" : u"AnalyzedVerse", text}});
}

CString CQM1Doc::GetEnglishBibleVerse(int book, int chapter, int verse, BOOL fromVerse)
{
    if (CurrentSourceTextType != EnglishBible || !InCounts(book, chapter, verse, EnglishBible, this))
        return CString();
    BOOL noRow = FALSE;
    if (!OpenRow(*this, u"EnglishBible.new", CReferenceUtils::GetBookName(book, EnglishBible, this),
            GetVerseRow(book, chapter, verse, EnglishBible), noRow))
        return CString();
    const CString text = ReadCurrentText(fromVerse ? u"Verse" : u"AnalyzedVerse");
    CloseDatabase();
    return text;
}

void CQM1Doc::GetSourceDatabaseNames(CString& grammarIntroductionDb, CString& communityTextsDb,
                                     CString& englishBibleDb, CString& missionsDocumentsDb, CString& ontologyDb)
{
    grammarIntroductionDb = GrammarIntroductionDatabaseName;
    communityTextsDb = CommunityTextsDatabaseName;
    englishBibleDb = EnglishBibleDatabaseName;
    missionsDocumentsDb = MissionsDocumentsDatabaseName;
    ontologyDb = OntologyDatabaseName;
}
