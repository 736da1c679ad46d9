// The project's saved target text of each verse ("Target_" + prefix + book,
// one line per audience, each ended by CR LF) and the notes kept on verse rows
// of both sides.
#include "document/QM1Doc.h"

#include "document/VerseBooks.h"
#include "document/ReferenceUtils.h"
#include "platform/ui.h"

namespace {

// Two characters long: the line walks in GetAudienceLine and SaveTargetVerse step over it with a
// literal 2, so a different ending would need those steps changed too.
const CString LineEnd = u"\r\n";

}  // namespace

// Gives an empty string for a type outside 0 to 7. The verse readers and SaveTargetVerse take that
// as "no saved text for this type" and stop before building a table name.
CString CQM1Doc::GetTextTypePrefix(int sourceTextType)
{
    static const char16_t* const prefixes[] = {
        u"OT_", u"NT_", u"Grammar_", u"EM_", u"EB_", u"VS_", u"EnglishGrammar_", u"ED_"};
    return sourceTextType >= 0 && sourceTextType <= 7 ? CString(prefixes[sourceTextType]) : CString();
}

CString CQM1Doc::GetAudienceLine(const CString& text, int line)
{
    if (text.Find(LineEnd) < 0)
        return line == 1 ? text : CString();
    int start = 0;
    for (int n = 1; line >= 1; ++n) {
        const int end = text.Find(LineEnd, start);
        // A last piece that no CR LF ends is not a line.
        if (end < 0)
            break;
        if (n == line)
            return text.Mid(start, end - start);
        start = end + 2;
    }
    return CString();
}

// The result is put in text and also returned. It stays empty when the verse is outside its book's
// counts or its row can't be opened; a row that opens but holds nothing still gives the reference
// and a blank.
CString CQM1Doc::GetVerseText(CString& text, int book, int chapter, int verse, int sourceTextType,
    CString database, BOOL tilde, BOOL whole)
{
    text.Empty();
    if (sourceTextType == GrammarIntroduction && book == 11) {
        // My Examples are sentences of the project itself, whichever project was named.
        CString sentence;
        GetSourceVerse(sentence, book, chapter, verse, sourceTextType, TRUE);
        text = CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, this) + u" " + sentence;
        if (tilde) {
            const int colon = text.Find(u':');
            // Starts two past the colon because the character right after it is the verse's first
            // digit. In "1:5 In" the blank at colon + 2 becomes a tilde, in "1:12 In" the one at
            // colon + 3.
            for (int i = colon + 2; colon >= 0 && i <= colon + 3 && i < text.GetLength(); ++i)
                if (text[i] == u' ')
                    text.SetAt(i, u'~');
        }
        text += LineEnd;
        return text;
    }
    const CString prefix = GetTextTypePrefix(sourceTextType);
    if (prefix.IsEmpty() || !InCounts(book, chapter, verse, sourceTextType, this))
        return text;
    const CString table = u"Target_" + prefix + CReferenceUtils::GetBookName(book, sourceTextType, this);
    if (!OpenVerseRow(database, table, GetVerseRow(book, chapter, verse, sourceTextType)))
        return text;
    const CString saved = ReadCurrentText(u"Verse");
    CloseDatabase();
    text = SavedVerseText(saved, book, chapter, verse, sourceTextType, tilde, whole);
    return text;
}

// Entry 0 belongs to the verse asked for and the last entry to the chapter's last verse: from
// verse 3 of 5 come three entries, and entry 1 is verse 4. A verse that can't be read keeps an
// empty entry, so the positions never shift. A starting verse outside the chapter gives an empty
// list.
std::vector<CString> CQM1Doc::GetChapterVerseTexts(int book, int chapter, int verse, int sourceTextType,
    CString database, BOOL tilde, BOOL whole)
{
    std::vector<CString> texts;
    const int last = CReferenceUtils::GetVerseCount(book, chapter, sourceTextType, this);
    if (verse < 1 || verse > last)
        return texts;
    texts.reserve(static_cast<std::size_t>(last - verse + 1));
    const CString prefix = GetTextTypePrefix(sourceTextType);
    // These cases have no table to hold open here, so each verse goes through GetVerseText, which
    // still yields one entry per verse.
    if (prefix.IsEmpty() || (sourceTextType == GrammarIntroduction && book == 11)) {
        for (int v = verse; v <= last; ++v)
            GetVerseText(texts.emplace_back(), book, chapter, v, sourceTextType, database, tilde, whole);
        return texts;
    }
    // One opening of the table for the whole chapter: a passage run reads
    // every verse of it in turn.
    const CString table = u"Target_" + prefix + CReferenceUtils::GetBookName(book, sourceTextType, this);
    BOOL tried = FALSE, open = FALSE;
    for (int v = verse; v <= last; ++v) {
        CString& text = texts.emplace_back();
        if (!InCounts(book, chapter, v, sourceTextType, this))
            continue;
        const int row = GetVerseRow(book, chapter, v, sourceTextType);
        // The table is opened at the first verse within the counts and tried only once. If that
        // fails, the remaining verses stay empty without another attempt for each.
        if (!tried) {
            tried = TRUE;
            open = OpenDatabase(database) && TableExists(table) && OpenTableRecordset(table);
        }
        if (open && MoveToVerseRow(row))
            text = SavedVerseText(ReadCurrentText(u"Verse"), book, chapter, v, sourceTextType, tilde, whole);
    }
    if (open)
        CloseDatabase();
    return texts;
}

// Shared by GetVerseText and GetChapterVerseTexts so that both format a row alike. The bars are
// removed first, then the current audience's line is taken, unless whole asks for all lines with
// their CR LFs.
CString CQM1Doc::SavedVerseText(CString saved, int book, int chapter, int verse, int sourceTextType, BOOL tilde,
    BOOL whole)
{
    saved.Remove(u'|');
    if (!whole)
        saved = GetAudienceLine(saved, CurrentAudience);
    CString text = CReferenceUtils::FormatReference(book, chapter, verse, sourceTextType, this) + u" " + saved;
    if (tilde) {
        const int colon = text.Find(u':');
        // The search starts at the colon so that blanks within a book name are passed over: "1
        // Kings 2:12 So" becomes "1 Kings 2:12~So".
        const int blank = colon >= 0 ? text.Find(u' ', colon) : -1;
        if (blank >= 0)
            text.SetAt(blank, u'~');
    }
    return text;
}

// Unlike GetVerseText, this puts no reference in front and leaves bars in the text, and it reads
// only from the current project.
CString CQM1Doc::GetSavedTargetVerse(CString& text, int book, int chapter, int verse, int sourceTextType,
    BOOL residue, BOOL whole)
{
    text.Empty();
    const CString prefix = GetTextTypePrefix(sourceTextType);
    if (prefix.IsEmpty())
        return text;
    const CString table = u"Target_" + prefix + CReferenceUtils::GetBookName(book, sourceTextType, this);
    if (!OpenVerseRow(CurrentLanguage, table, GetVerseRow(book, chapter, verse, sourceTextType)))
        return text;
    text = ReadCurrentText(residue ? u"Residue" : u"Verse");
    if (!whole)
        text = GetAudienceLine(text, CurrentAudience);
    return text;
}

// Replaces one audience's line and writes the whole field back, keeping the lines before and after
// it. The text must hold no CR LF of its own, or the lines of later audiences would move down.
void CQM1Doc::SaveTargetVerse(int sourceTextType, int book, int chapter, int verse, int line, CString text,
    BOOL residue)
{
    const CString prefix = GetTextTypePrefix(sourceTextType);
    if (prefix.IsEmpty() || line < 1)
        return;
    const CString table = u"Target_" + prefix + CReferenceUtils::GetBookName(book, sourceTextType, this);
    // Saved target text is kept by none of the generator's caches: a run
    // that saves every verse keeps its rules and settings in memory.
    const CGeneratorCachesKept kept(*this);
    if (!OpenVerseRow(CurrentLanguage, table, GetVerseRow(book, chapter, verse, sourceTextType)))
        return;
    LPCTSTR field = residue ? u"Residue" : u"Verse";
    const CString old = ReadCurrentText(field);
    // The lines before, each with its CR LF; missing ones are empty lines.
    CString head;
    int start = 0;
    for (int n = 1; n < line; ++n) {
        const int end = old.Find(LineEnd, start);
        if (end >= 0) {
            head += old.Mid(start, end + 2 - start);
            start = end + 2;
        } else {
            head += old.Mid(start) + LineEnd;
            start = old.GetLength();
        }
    }
    // The old line runs from start to this ending and is dropped. Without an ending, everything
    // from start on is the old line and nothing follows the new one.
    const int end = old.Find(LineEnd, start);
    const CString rest = end >= 0 ? old.Mid(end + 2) : CString();
    if (WriteCurrentTexts({{field, head + text + LineEnd + rest}}))
        CloseDatabase();
}

// Two blanks in notes stand for no note, whether the numbers are negative, the row can't be opened
// or the stored note is empty. The fonts are empty in the first two cases.
void CQM1Doc::GetVerseNotes(int book, int chapter, int verse, BOOL targetSide, CString& notes, CString& noteFonts)
{
    notes = u"  ";
    noteFonts.Empty();
    if (book < 0 || chapter < 0 || verse < 0)
        return;
    const int type = CurrentSourceTextType;
    const CString bookName = CReferenceUtils::GetBookName(book, type, this);
    CString database;
    CString table;
    if (targetSide) {
        database = CurrentLanguage;
        table = type == GrammarIntroduction && book == 11 ? CString(u"Source_My_Examples")
                                                          : u"Target_" + GetTextTypePrefix(type) + bookName;
    } else if (type == GrammarIntroduction && bookName == u"My Examples") {
        database = CurrentLanguage;
        table = u"Target_EnglishGrammar_My_Examples";
    } else {
        database = type == GrammarIntroduction ? GrammarIntroductionDatabaseName : SourceTextDatabase(type, book);
        table = bookName;
    }
    if (!OpenVerseRow(database, table, GetVerseRow(book, chapter, verse, type)))
        return;
    const CString stored = ReadCurrentText(u"Notes");
    if (!stored.IsEmpty())
        notes = stored;
    noteFonts = ReadCurrentText(u"NoteFonts");
}

// TRUE means that the note was written or that there was nothing to lose. The text type is the
// document's current one, not a parameter.
BOOL CQM1Doc::SaveVerseNote(int book, int chapter, int verse, BOOL targetSide, CString note, CString noteFonts)
{
    const int type = CurrentSourceTextType;
    const CString bookName = CReferenceUtils::GetBookName(book, type, this);
    CString database;
    CString table;
    // Tested before targetSide, so under these conditions notes of both sides go to the same table
    // of the named project.
    if (CurrentProjectName() == u"Analyzer" && !MyExamplesProject.IsEmpty() && type == GrammarIntroduction &&
        book == 11) {
        database = MyExamplesProject;
        table = u"Source_My_Examples";
    } else if (targetSide) {
        database = CurrentLanguage;
        table = u"Target_" + GetTextTypePrefix(type) + bookName;
    } else if (type == GrammarIntroduction && bookName == u"My Examples") {
        database = CurrentLanguage;
        table = u"Target_EnglishGrammar_My_Examples";
    } else {
        database = type == GrammarIntroduction ? GrammarIntroductionDatabaseName : SourceTextDatabase(type, book);
        table = bookName;
    }
    // A database or recordset that does not open has said why; a verse its
    // book has no row for would lose the note without a word. A blank note
    // there is what the verse already reads as, and loses nothing.
    if (!OpenDatabase(database))
        return FALSE;
    // A missing table is handled below like a missing row, with the message given there, while a
    // table that exists but doesn't open returns at once.
    const BOOL hasTable = TableExists(table);
    if (hasTable && !OpenTableRecordset(table))
        return FALSE;
    if (!hasTable || !MoveToVerseRow(GetVerseRow(book, chapter, verse, type))) {
        CString blank = note;
        if (blank.Trim().IsEmpty())
            return TRUE;
        AfxMessageBox(u"The note could not be saved, because its book has no row for this verse.");
        return FALSE;
    }
    // A blank note is written too when the row exists, which is how an earlier note is cleared.
    // Note and fonts go in one call so that they stay a pair.
    if (!WriteCurrentTexts({{u"Notes", note}, {u"NoteFonts", noteFonts}}))
        return FALSE;
    CloseDatabase();
    return TRUE;
}
