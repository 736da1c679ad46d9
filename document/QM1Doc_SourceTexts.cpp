// Verses of the source-text databases: one table per book, one row per verse
// in ID order. A verse row is found by its position, never by a key.
#include "document/QM1Doc.h"

#include <algorithm>

#include "document/RecordsetValues.h"
#include "document/VerseBooks.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

// The two places after the first ":" that can hold the blank between a short
// reference and its text become "~".
void JoinShortReference(CString& text)
{
    // Only the first colon counts. In "1:5 In" the colon is at 1 and the blank at colon + 2; in
    // "1:12 In" it is at colon + 3. These are the places after a one-digit and a two-digit verse
    // number. The length test in the loop keeps SetAt inside a text that ends right after the
    // number.
    const int colon = text.Find(u':');
    if (colon < 0)
        return;
    for (int i = colon + 2; i <= colon + 3 && i < text.GetLength(); ++i)
        if (text[i] == u' ')
            text.SetAt(i, u'~');
}

}  // namespace

// Type 6 is the one case where the book matters: book 11 is read from the database named by
// CurrentLanguage, the other books from the configured grammar database. Types 4, 6 and 7 follow
// names that can change at run time, the rest are fixed. An unknown type gives an empty name,
// which SourceBookHeld takes as "not held".
CString CQM1Doc::SourceTextDatabase(int sourceTextType, int book)
{
    switch (sourceTextType) {
    case 0: return u"HebrewOT.mdb";
    case 1: return u"GreekNT.mdb";
    case 2: return u"GrammarIntroduction.mdb";
    case 3: return u"MissionsDocuments.mdb";
    case 4: return EnglishBibleDatabaseName;
    case 5: return u"VideoSubtitles.mdb";
    case 6: return book == 11 ? CurrentLanguage : GrammarIntroductionDatabaseName;
    case 7: return CommunityTextsDatabaseName;
    default: return CString();
    }
}

// Gives the bare file name of an absent database for use in a message. An empty result means the
// file exists or that no name is known for the type, so it does not prove that a book can be read.
CString CQM1Doc::MissingSourceTextDatabase(int sourceTextType, int book)
{
    const CString name = SourceTextDatabase(sourceTextType, book);
    if (name.IsEmpty())
        return name;
    const CString path = DatabaseFilePath(name);
    if (AfxFileExists(path))
        return CString();
    const int slash = path.ReverseFind(u'/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// Gives the zero-based row by adding up the verses of the earlier chapters. If chapters 1 and 2
// had 31 and 25 verses, 3:4 would be row 31 + 25 + 4 - 1 = 59. The verse itself is not checked
// here: one past its chapter's end counts on into the next chapter, which is why GetSourceVerse
// and GetKJVVerseText ask InCounts first.
int CQM1Doc::GetVerseRow(int book, int chapter, int verse, int sourceTextType)
{
    // Chapters past the book's last have no verses: the sum stops there, so a
    // wild chapter number costs nothing.
    const int last = std::min(chapter - 1, CReferenceUtils::GetChapterCount(book, sourceTextType));
    int row = 0;
    for (int c = 1; c <= last; ++c)
        row += CReferenceUtils::GetVerseCount(book, c, sourceTextType, this);
    return row + verse - 1;
}

// Each step needs the one before it, so the && order matters. On TRUE the database stays open with
// CurrentRecordset on the row, ready for ReadCurrentText or WriteCurrentTexts.
BOOL CQM1Doc::OpenVerseRow(const CString& database, const CString& table, int row)
{
    return OpenDatabase(database) && TableExists(table) && OpenTableRecordset(table) && MoveToVerseRow(row);
}

BOOL CQM1Doc::MoveToVerseRow(int row)
{
    try {
        // GetVerseRow can give -1, for instance for verse 0 of chapter 1, and can point past a
        // table with too few rows. Both end here as FALSE.
        if (row < 0 || row >= CurrentRecordset->GetRecordCount())
            return FALSE;
        CurrentRecordset->SetAbsolutePosition(row);
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

// A null, a value that isn't text and a failed read all come back as an empty string, so callers
// can't tell them from a field that is really empty.
CString CQM1Doc::ReadCurrentText(LPCTSTR field)
{
    try {
        const COleVariant value = CurrentRecordset->GetFieldValue(field);
        return value.IsText() ? value.bstrVal : CString();
    } catch (const CDaoException&) {
        return CString();
    }
}

BOOL CQM1Doc::WriteCurrentTexts(std::initializer_list<std::pair<LPCTSTR, CString>> fields)
{
    // Every text is checked before Edit begins, so one that is refused leaves the whole record as
    // it was, with none of the fields written.
    for (const auto& [name, text] : fields)
        if (!CheckStoredTextLength(text))
            return FALSE;
    try {
        CurrentRecordset->Edit();
        for (const auto& [name, text] : fields)
            CurrentRecordset->SetFieldValue(name, text);
        CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        try {
            // Drops the half-made edit. This can throw as well, for example when Edit itself was
            // what failed; that second error is swallowed so that the first one is reported.
            CurrentRecordset->CancelUpdate();
        } catch (const CDaoException&) {
        }
        CQM1Doc::ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

void CQM1Doc::GetSourceVerse(CString& text, int book, int chapter, int verse, int sourceTextType, BOOL plain)
{
    // Emptied before any test, so each early return hands back an empty text and not the caller's
    // old one.
    text.Empty();
    if (sourceTextType < 0 || sourceTextType > 7 || (sourceTextType == GrammarIntroduction && book > 11) ||
        !InCounts(book, chapter, verse, sourceTextType, this))
        return;
    if (!OpenVerseRow(SourceTextDatabase(sourceTextType, book), BookTable(book, sourceTextType, this),
            GetVerseRow(book, chapter, verse, sourceTextType)))
        return;
    text = ReadCurrentText(plain ? u"Verse" : u"AnalyzedVerse");
    CloseDatabase();
}

BOOL CQM1Doc::SourceBookStored(int book, int sourceTextType)
{
    // The comparison with 1 is needed because SourceBookHeld can also return -1, which would count
    // as true in a plain test.
    return SourceBookHeld(book, sourceTextType) == 1;
}

// Three answers: 1 when the book's table is there, 0 when the table or its database file is
// absent, and -1 when the file exists but would not open. Callers that move the user elsewhere
// need the last two kept apart.
int CQM1Doc::SourceBookHeld(int book, int sourceTextType)
{
    if (sourceTextType < 0 || sourceTextType > 7)
        return 0;
    const CString database = SourceTextDatabase(sourceTextType, book);
    // Asked quietly: a missing book is an answer here, not a failure.
    if (database.IsEmpty() || !AfxFileExists(DatabaseFilePath(database)))
        return 0;
    if (!OpenDatabase(database))
        return -1;
    return CurrentDatabase->Connection().FindTable(NormaliseTableName(BookTable(book, sourceTextType, this)).str())
               ? 1
               : 0;
}

int CQM1Doc::FirstHeldSourceBook(int sourceTextType)
{
    if (sourceTextType < 0 || sourceTextType > 7)
        return 0;
    // A database that would not open is tried once, not once a book.
    CString unreadable;
    const int books = CReferenceUtils::GetBookCount(sourceTextType, this);
    for (int book = 1; book <= books; ++book) {
        // The name is compared for each book because type 6 uses two databases: if the grammar
        // database would not open, book 11 is still tried. While nothing has failed the variable
        // is empty, so a book with an empty database name is skipped too, and SourceBookHeld would
        // have answered 0 for it anyway.
        if (SourceTextDatabase(sourceTextType, book) == unreadable)
            continue;
        const int held = SourceBookHeld(book, sourceTextType);
        if (held == 1)
            return book;
        if (held < 0)
            unreadable = SourceTextDatabase(sourceTextType, book);
    }
    return 0;
}

// Looks first for another book of the same text, and only then through the other texts. The name
// of the text is added only in the second case. Empty when no book can be found at all.
CString CQM1Doc::HeldSourceChoice(int missingType)
{
    if (const int book = FirstHeldSourceBook(missingType); book > 0)
        return CReferenceUtils::GetBookName(book, missingType, this);
    // The program's own texts, the Bible first.
    for (int type : {4, 0, 1, 2, 3, 5, 7, 6}) {
        if (type == missingType)
            continue;
        if (const int book = FirstHeldSourceBook(type); book > 0)
            return CReferenceUtils::GetBookName(book, type, this) + u" in the " +
                   CReferenceUtils::GetSourceTextName(type);
    }
    return CString();
}

// The three references are changed only when TRUE is returned; the place then becomes verse 1:1 of
// the first held book.
BOOL CQM1Doc::MoveToHeldBook(int sourceTextType, int& book, int& chapter, int& verse, BOOL knownUnheld)
{
    // My Examples live in the project itself.
    if (sourceTextType == GrammarIntroduction && book == MyExamplesBook)
        return FALSE;
    // Only a definite 0 allows the move: -1 means the database could not be read, which says
    // nothing about the book. With knownUnheld the caller has already settled this and the lookup
    // is skipped. A database file that is absent altogether also leaves the place alone;
    // UnheldSourceMessage has its own wording for that.
    if ((!knownUnheld && SourceBookHeld(book, sourceTextType) != 0) ||
        !MissingSourceTextDatabase(sourceTextType, book).IsEmpty())
        return FALSE;
    const int first = FirstHeldSourceBook(sourceTextType);
    if (first <= 0)
        return FALSE;
    book = first;
    chapter = verse = 1;
    return TRUE;
}

CString CQM1Doc::UnheldSourceMessage(int sourceTextType, int startBook, int endBook, LPCTSTR use, LPCTSTR button)
{
    CString message;
    // Only the first book's database is looked at, even when a range of books was asked for.
    if (const CString missing = MissingSourceTextDatabase(sourceTextType, startBook); !missing.IsEmpty()) {
        message.Format(u"The source text database %s is not in the program folder, so there is no verse to %s.",
                       missing.GetString(), use);
    } else {
        const CString first = CReferenceUtils::GetBookName(startBook, sourceTextType, this);
        const CString books = startBook == endBook
                                  ? u"no " + first
                                  : u"none of the books from " + first + u" to " +
                                        CReferenceUtils::GetBookName(endBook, sourceTextType, this);
        message.Format(u"The %s in the program folder has %s, so there is no verse to %s.",
                       CReferenceUtils::GetSourceTextName(sourceTextType).GetString(), books.GetString(), use);
    }
    // The hint about what to click is added only if there is something held to choose.
    if (const CString choice = HeldSourceChoice(sourceTextType); !choice.IsEmpty())
        message += u"  Click " + CString(button) + u" and choose " + choice + u".";
    return message;
}

void CQM1Doc::GetKJVVerseText(CString& text, int book, int chapter, int verse, BOOL tilde)
{
    text.Empty();
    const int type = CurrentSourceTextType;
    if (type != 0 && type != 1 && type != 4 && type != 7)
        return;
    if (!InCounts(book, chapter, verse, type, this) ||
        !OpenVerseRow(SourceTextDatabase(type, book), CReferenceUtils::GetBookName(book, type, this),
            GetVerseRow(book, chapter, verse, type)))
        return;
    // The reference is put in front even if the KJV field is empty, so an empty result means that
    // the verse was not reached, not that it has no text.
    text = CReferenceUtils::FormatReference(book, chapter, verse, type, this) + u" " + ReadCurrentText(u"KJV");
    if (tilde)
        JoinShortReference(text);
    CloseDatabase();
}

void CQM1Doc::StoreKJVText(int book, int chapter, int verse, CString text)
{
    const int type = CurrentSourceTextType;
    if (type != 0 && type != 1 && type != 3 && type != 4 && type != 7)
        return;
    if (OpenVerseRow(SourceTextDatabase(type, book), CReferenceUtils::GetBookName(book, type, this),
            GetVerseRow(book, chapter, verse, type)))
        WriteCurrentTexts({{u"KJV", text}});
}

// The comments are kept in the English Bible database whichever text is current, but the table
// name and the row are worked out from the current type. SetVerseComments does the same, so both
// reach the same row as long as the type has not changed in between.
void CQM1Doc::GetVerseComments(CString& text, int book, int chapter, int verse)
{
    text.Empty();
    const int type = CurrentSourceTextType;
    if (OpenVerseRow(EnglishBibleDatabaseName, CReferenceUtils::GetBookName(book, type, this),
            GetVerseRow(book, chapter, verse, type)))
        text = ReadCurrentText(u"Comments");
}

void CQM1Doc::SetVerseComments(int book, int chapter, int verse, CString text)
{
    const int type = CurrentSourceTextType;
    if (OpenVerseRow(EnglishBibleDatabaseName, CReferenceUtils::GetBookName(book, type, this),
            GetVerseRow(book, chapter, verse, type)))
        WriteCurrentTexts({{u"Comments", text}});
}

void CQM1Doc::AddReferenceRecord(int book, int chapter, int verse, CString text)
{
    CString database;
    if (CurrentSourceTextType == 4)
        database = EnglishBibleDatabaseName;
    else if (CurrentSourceTextType == 7)
        database = CommunityTextsDatabaseName;
    else
        return;
    // The rows belong to the subtitle book of that number, whatever text is current.
    const CString table = CReferenceUtils::GetBookName(book, VideoSubtitles, this);
    // The recordset must be open before the row test below, which compares the verse's position
    // with the number of rows.
    if (!OpenDatabase(database) || !TableExists(table) || !OpenTableRecordset(table))
        return;
    // Rows are verses by position: a verse that has its row already gets no
    // second one, so building the table again adds nothing.
    if (GetVerseRow(book, chapter, verse, VideoSubtitles) < CurrentRecordset->GetRecordCount())
        return;
    if (!CheckStoredTextLength(text))
        return;
    try {
        // The new row is counted on to take the next position, so verses have to be added in
        // order. With 10 rows stored, rows 0 to 9 are skipped and row 10 is the next one due.
        CurrentRecordset->AddNew();
        CurrentRecordset->SetFieldValue(u"Reference", text);
        CurrentRecordset->Update();
    } catch (const CDaoException& e) {
        CQM1Doc::ShowEngineError(u"Couldn't add a new record--Exception: ", e);
        CloseRecordset();
    }
}

// Despite the name no index is taken: the text comes from the last row of the book's table.
// SetAnalyzedVerseByIndex writes to that same row.
void CQM1Doc::GetAnalyzedVerseByIndex(CString& text, int book)
{
    text.Empty();
    const int type = CurrentSourceTextType;
    if ((type != 0 && type != 1 && type != 4 && type != 7) || book < 1 ||
        book > CReferenceUtils::GetBookCount(type, this))
        return;
    const CString table = CReferenceUtils::GetBookName(book, type, this);
    if (!OpenDatabase(SourceTextDatabase(type, book)) || !TableExists(table) || !OpenTableRecordset(table))
        return;
    try {
        // MoveLast has no record to go to in an empty table, so that case leaves early with the
        // text still empty.
        if (CurrentRecordset->GetRecordCount() == 0)
            return;
        CurrentRecordset->MoveLast();
    } catch (const CDaoException&) {
        return;
    }
    text = ReadCurrentText(u"AnalyzedVerse");
    CloseDatabase();
}

void CQM1Doc::SetAnalyzedVerseByIndex(int book, CString text)
{
    const int type = CurrentSourceTextType;
    if (type != 0 && type != 1 && type != 4 && type != 7)
        return;
    const CString table = CReferenceUtils::GetBookName(book, type, this);
    if (!OpenDatabase(SourceTextDatabase(type, book)) || !TableExists(table) || !OpenTableRecordset(table))
        return;
    try {
        if (CurrentRecordset->GetRecordCount() == 0)
            return;
        // Makes the last row current, which is the record that WriteCurrentTexts then edits.
        CurrentRecordset->MoveLast();
    } catch (const CDaoException&) {
        return;
    }
    WriteCurrentTexts({{u"AnalyzedVerse", text}});
}

// Returns 1 only if the last tag record before the first lexical unit has a "T" at index 20. A
// verse that can't be read gives an empty analysis and so 0.
int CQM1Doc::IsAnalyzedVerseFlagSet(int book, int chapter, int verse, int sourceTextType)
{
    CString analysis;
    GetSourceVerse(analysis, book, chapter, verse, sourceTextType, FALSE);
    // The tag record of the first clause opener stands before its lexical unit.
    const int opener = analysis.Find(u"~\\lu {");
    if (opener < 0)
        return 0;
    const CString head = analysis.Left(opener);
    int tag = -1;
    // Keeps the last match: with tag records at 0 and 40 and the lexical unit at 90, tag ends as
    // 40. Searching on from at + 1 keeps the loop from finding the same record again.
    for (int at = head.Find(u"~\\tg "); at >= 0; at = head.Find(u"~\\tg ", at + 1))
        tag = at;
    if (tag < 0)
        return 0;
    const CString record = head.Mid(tag);
    // The marker takes up indexes 0 to 4, so index 20 is the 16th character after it. The length
    // test comes first because a shorter record has no such character, and it counts as not set.
    return record.GetLength() > 20 && record[20] == u'T' ? 1 : 0;
}
