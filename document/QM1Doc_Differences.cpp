// Small stores beside the verse tables: the lists of verses whose new text
// differs from the saved one, the analyzer's best analysis of a verse, the
// alternative analyses of English Bible verses and the Duvu Zuzodiv text.
#include "document/QM1Doc.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "document/VerseBooks.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

// Entries 0-999 of a difference list.
constexpr int DifferenceListSize = 1000;
// The alternative analyses of one book share one field of this many characters.
constexpr int MaxAlternativeAnalyses = 49999;

const CString AlternativeAnalysesTable = u"AlternativeAnalyses_EnglishBible";

// The source text type matters only for kinds other than 1, 2 and 4. Kind 0 with type 4 gives
// "DifferencesEnglishBible"; a type outside 0-7 gives plain "Differences".
CString DifferenceListTable(int listKind, int sourceTextType)
{
    if (listKind == 1 || listKind == 4)
        return u"DifferencesMultipleTexts";
    if (listKind == 2)
        return u"DifferencesProblemTexts";
    // The position of a name is the source text type it stands for, so the order may not change
    // and a new name needs the range test below widened.
    static const char16_t* const names[] = {u"HebrewOT", u"GreekNT", u"Grammar", u"EnglishMissionsDocuments",
        u"EnglishBible", u"VideoSubtitles", u"EnglishGrammar", u"EnglishDocuments"};
    return sourceTextType >= 0 && sourceTextType <= 7 ? u"Differences" + CString(names[sourceTextType])
                                                      : CString(u"Differences");
}

// The "^" in front keeps 1,1 from matching inside 11,1, and the "&" behind keeps it from matching
// the start of a longer verse number such as 1,12.
CString AlternativeKey(int chapter, int verse)
{
    CString key;
    key.Format(u"^%d,%d&", chapter, verse);
    return key;
}

}  // namespace

// On success the list is left open in CurrentRecordset, which the callers read and write. Kind 4
// has the same table name as kind 1 and differs only in its database, the ontology instead of the
// project. A missing table gives FALSE before any attempt to open it.
BOOL CQM1Doc::OpenDifferenceList(int listKind, int sourceTextType)
{
    const CString database = listKind == 4 ? OntologyDatabaseName : CurrentLanguage;
    const CString table = DifferenceListTable(listKind, sourceTextType);
    return OpenDatabase(database) && TableExists(table) && OpenTableRecordset(table);
}

CString CQM1Doc::GetDifferenceVerse(CString& text, int index, int listKind, int sourceTextType)
{
    // Emptied first, so every early return below hands back an empty text, both in the parameter
    // and as the result.
    text.Empty();
    if (index < 0 || index >= DifferenceListSize || !OpenDifferenceList(listKind, sourceTextType))
        return text;
    try {
        // A list shorter than its 1000 entries simply has no entry there.
        if (index >= CurrentRecordset->GetRecordCount())
            return text;
        CurrentRecordset->SetAbsolutePosition(index);
    } catch (const CDaoException&) {
        return text;
    }
    text = ReadCurrentText(u"Verse");
    return text;
}

// Removes an entry by moving each later one up a place and emptying the last. With 1000 entries
// and index 3, entries 4-999 are read, an empty one is added, and the 997 texts are written to
// 3-999.
void CQM1Doc::RemoveDifference(int index, int listKind, int sourceTextType)
{
    if (index < 0 || index >= DifferenceListSize || !OpenDifferenceList(listKind, sourceTextType))
        return;
    // Every later entry is read before any is written, so a failed read
    // leaves the list as it was.
    std::vector<std::pair<CString, CString>> entries;
    try {
        // A table may hold more rows than the list has entries; those beyond the first 1000 are
        // neither read nor moved.
        const int count = std::min(CurrentRecordset->GetRecordCount(), static_cast<long>(DifferenceListSize));
        if (index >= count)
            return;
        for (int i = index + 1; i < count; ++i) {
            CurrentRecordset->SetAbsolutePosition(i);
            entries.emplace_back(ReadCurrentText(u"Reference"), ReadCurrentText(u"Verse"));
        }
    } catch (const CDaoException&) {
        return;
    }
    // Fills the place the last entry leaves free; without it that entry would stand in the list
    // twice. It also covers removing the last entry itself, where nothing was read above.
    entries.emplace_back(CString(), CString());
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        try {
            CurrentRecordset->SetAbsolutePosition(index + i);
        } catch (const CDaoException&) {
            return;
        }
        // The rows are written one by one, not in one change: a failure here stops the move, and
        // the rows already written keep their new texts.
        if (!WriteCurrentTexts({{u"Reference", entries[i].first}, {u"Verse", entries[i].second}}))
            return;
    }
}

BOOL CQM1Doc::SetAnalyzersBestAnalysis(int book, int chapter, int verse, int sourceTextType, CString text)
{
    const int type = sourceTextType;
    // Only these source text types are accepted, and type 6 only up to book 11.
    if ((type != 0 && type != 1 && type != 4 && type != 6 && type != 7) || (type == 6 && book > 11))
        return FALSE;
    // The tests run from book to chapter to verse because each count is asked for with the numbers
    // before it, which must already be in range.
    if (book < 1 || book > CReferenceUtils::GetBookCount(type, this) || chapter < 1 ||
        chapter > CReferenceUtils::GetChapterCount(book, type) || verse < 1 ||
        verse > CReferenceUtils::GetVerseCount(book, chapter, type, this))
        return FALSE;
    CString table = CReferenceUtils::GetBookName(book, type, this);
    if (CurrentSourceTextType == 6 && table == u"My Examples")
        table = u"Target_EnglishGrammar_My_Examples";
    return OpenVerseRow(SourceTextDatabase(type, book), table, GetVerseRow(book, chapter, verse, type)) &&
           WriteCurrentTexts({{u"AnalyzersBestAnalysis", text}});
}

// A book's records stand in one field, one row per book, each as "chapter,verse&text^". For 3,17
// in "3,16&a^3,17&b^" the result is "b". An unknown verse, a missing row or a failed read gives an
// empty text.
CString CQM1Doc::GetAlternativeAnalyses(CString& text, int book, int chapter, int verse, int /*unused*/)
{
    text.Empty();
    if (CurrentSourceTextType != 4 || book < 1 || !OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(AlternativeAnalysesTable, u"SELECT * FROM " + AlternativeAnalysesTable))
        return text;
    try {
        if (CurrentRecordset->GetRecordCount() < book)
            return text;
        CurrentRecordset->SetAbsolutePosition(book - 1);
    } catch (const CDaoException&) {
        return text;
    }
    // The added "^" lets the first record be found by the same key as the later ones, whose "^" is
    // the end mark of the record before them.
    const CString records = u"^" + ReadCurrentText(u"AlternativeAnalyses");
    const int at = records.Find(AlternativeKey(chapter, verse));
    if (at < 0)
        return text;
    // The search starts behind the key's own "^", which would otherwise be found as the end. A
    // record without its end mark counts as not there.
    const int end = records.Find(u'^', at + 1);
    if (end < 0)
        return text;
    const CString record = records.Mid(at + 1, end - at - 1);
    // Cuts at the first "&", the one behind the verse number, so an "&" within the text is kept.
    text = record.Mid(record.Find(u'&') + 1);
    return text;
}

void CQM1Doc::SetAlternativeAnalyses(int book, int chapter, int verse, int /*unused*/, CString text)
{
    // The records belong to English Bible verses: under another source text
    // the numbers name another verse, whose record would replace a real one.
    if (CurrentSourceTextType != 4 || book < 1)
        return;
    // "^" ends each record: inside a choice it would split the record.
    if (text.Find(u'^') >= 0) {
        AfxMessageBox(u"An alternative analysis may not contain the character \"^\".");
        return;
    }
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(AlternativeAnalysesTable, u"SELECT * FROM " + AlternativeAnalysesTable))
        return;
    try {
        if (CurrentRecordset->GetRecordCount() < book)
            return;
        CurrentRecordset->SetAbsolutePosition(book - 1);
    } catch (const CDaoException&) {
        return;
    }
    CString record;
    record.Format(u"%d,%d&", chapter, verse);
    // The last character of the text is not stored; "^" takes its place. A text "c;" for 3,16
    // becomes "3,16&c^", so the caller must pass a text whose last character may be dropped.
    record += text.Left(text.GetLength() - 1) + u"^";
    CString records = u"^" + ReadCurrentText(u"AlternativeAnalyses");
    const int at = records.Find(AlternativeKey(chapter, verse));
    if (at >= 0) {
        const int end = records.Find(u'^', at + 1);
        // Takes the old record out but keeps the "^" before it. From "^3,16&a^3,17&b^" without
        // 3,16 remains "^3,17&b^". An old record without an end mark is dropped through to the end
        // of the field.
        records = records.Left(at + 1) + (end >= 0 ? records.Mid(end + 1) : CString());
    }
    // Drops the "^" added for the search and puts the new record last, so a replaced verse moves
    // to the end of the field. The order of the records carries no meaning, since they are found
    // by key.
    records = records.Mid(1) + record;
    // Cutting the field would drop the record just added (or cut another).
    if (records.GetLength() > MaxAlternativeAnalyses) {
        AfxMessageBox(u"The alternative analyses of this book are too long to be saved: together they can "
                      u"hold at most 49,999 characters.");
        return;
    }
    WriteCurrentTexts({{u"AlternativeAnalyses", records}});
}

BOOL CQM1Doc::SaveDuvuZuzodivVerses(int book, int chapter, int verse, CString text)
{
    // A verse number past its chapter would land on a verse of the next one.
    if (!InCounts(book, chapter, verse, EnglishBible, this))
        return FALSE;
    return OpenVerseRow(u"Bible - DuvuZuzodiv.mdb", CReferenceUtils::GetBookName(book, EnglishBible, this),
               GetVerseRow(book, chapter, verse, EnglishBible)) &&
        WriteCurrentTexts({{u"Verse", text}});
}

// Unlike OpenDifferenceList, this also fails for a table without rows and leaves the recordset on
// its first row, so a caller can read at once.
BOOL CQM1Doc::OpenDifferenceRows(int kind, int sourceType)
{
    if (!OpenDifferenceList(kind, sourceType))
        return FALSE;
    try {
        if (CurrentRecordset->IsEOF())
            return FALSE;
        CurrentRecordset->MoveFirst();
        return TRUE;
    } catch (const CDaoException&) {
        return FALSE;
    }
}

void CQM1Doc::ClearDifferences(int kind, int sourceType)
{
    if (!OpenDifferenceRows(kind, sourceType))
        return;
    // Rows of these kinds also carry the source text type of their entry, which SaveDifference2
    // writes; clearing sets it to -1, which is no type.
    const BOOL withSourceText = kind >= 1 && kind <= 4;
    // All rows are emptied or none: a half-cleared list would mix old and new.
    EditRowsInOneChange(DifferenceRows, [withSourceText](CDaoRecordset& rs, int) {
        rs.SetFieldValue(u"Reference", CString());
        rs.SetFieldValue(u"Verse", CString());
        if (withSourceText)
            rs.SetFieldValue(u"SourceText", Int16(-1));
    });
}

// Overwrites the row at the given position, counted from 0. The row must exist already: none is
// added to a shorter table.
void CQM1Doc::SaveDifference2(int position, CString reference, CString verse, int sourceType, int kind)
{
    if (position < 0 || position >= DifferenceRows || !OpenDifferenceList(kind, sourceType))
        return;
    if (!MoveToRow(*CurrentRecordset, position))
        return;
    // Tested before Edit, so a refused text leaves the row untouched and no edit begun.
    if (!CheckStoredTextsLength({&reference, &verse}))
        return;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        rs.Edit();
        rs.SetFieldValue(u"Reference", reference);
        rs.SetFieldValue(u"Verse", verse);
        if (kind >= 1 && kind <= 4)
            rs.SetFieldValue(u"SourceText", Int16(sourceType));
        rs.Update();
    } catch (const CDaoException& e) {
        // Gives up the begun edit before the message is shown, so the recordset is not left in the
        // middle of it.
        CancelEdit(rs);
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
    }
}

// Takes a verse out of the lists of kinds 0, 1 and 2 and closes the gap. TRUE also when it was
// listed nowhere. Each list is changed on its own: after FALSE, the lists handled earlier stay
// changed.
BOOL CQM1Doc::DropListedDifference(int sourceType, int book, int chapter, int verse, int audience)
{
    CString entry;
    // References are compared as whole texts, so this must match the stored form exactly, for
    // example "4:1:3:16:2" for source type 4, book 1, chapter 3, verse 16, audience 2.
    entry.Format(u"%d:%d:%d:%d:%d", sourceType, book, chapter, verse, audience);
    for (int kind = 0; kind <= 2; ++kind) {
        // A project without the list has nothing listed there.
        if (!OpenDifferenceRows(kind, sourceType))
            continue;
        std::vector<std::pair<CString, CString>> used;
        BOOL listed = FALSE;
        try {
            CDaoRecordset& rs = *CurrentRecordset;
            for (int row = 0; row < DifferenceRows && !rs.IsEOF(); ++row, rs.MoveNext()) {
                const CString reference = TextOf(rs.GetFieldValue(u"Reference"));
                // The first empty reference ends the used part of the list. This is why a removal
                // has to move the later entries up: a gap would hide them.
                if (reference.IsEmpty())
                    break;
                used.emplace_back(reference, TextOf(rs.GetFieldValue(u"Verse")));
                // Reading goes on after a match, because the rows behind it are needed for the
                // rewrite.
                listed = listed || reference == entry;
            }
        } catch (const CDaoException& e) {
            ShowEngineError(u"Couldn't read the record--Exception: ", e);
            return FALSE;
        }
        if (!listed)
            continue;
        std::vector<std::pair<CString, CString>> kept;
        for (const auto& row : used)
            if (row.first != entry)
                kept.push_back(row);
        // Opened anew because the reading loop has moved off the first row. Only the used rows are
        // written: with 5 used and 1 dropped, rows 0-3 take the kept entries and row 4 is emptied.
        // If the verse was listed twice, both entries go.
        if (!OpenDifferenceRows(kind, sourceType) ||
            !EditRowsInOneChange(static_cast<int>(used.size()), [&kept](CDaoRecordset& rs, int row) {
                const bool filled = row < static_cast<int>(kept.size());
                rs.SetFieldValue(u"Reference", filled ? kept[row].first : CString());
                rs.SetFieldValue(u"Verse", filled ? kept[row].second : CString());
            }))
            return FALSE;
    }
    return TRUE;
}

// Each reference is followed by a comma, the last one too. If reading fails midway, the references
// read so far are returned.
CString CQM1Doc::GetDifferenceReferences(int kind, int sourceType)
{
    CString list;
    if (!OpenDifferenceRows(kind, sourceType))
        return list;
    CDaoRecordset& rs = *CurrentRecordset;
    try {
        for (int row = 0; row < DifferenceRows && !rs.IsEOF(); ++row, rs.MoveNext()) {
            const CString reference = TextOf(rs.GetFieldValue(u"Reference"));
            if (reference.IsEmpty())
                break;
            list += reference + u",";
        }
    } catch (const CDaoException&) {
    }
    return list;
}

CString CQM1Doc::GetVideoSubtitleVerse(int book, int chapter, int verse)
{
    if (!InCounts(book, chapter, verse, VideoSubtitles, this) ||
        !OpenVerseRow(u"VideoSubtitles.mdb", CReferenceUtils::GetBookName(book, VideoSubtitles, this),
            GetVerseRow(book, chapter, verse, VideoSubtitles)))
        return CString();
    const CString text = ReadCurrentText(u"KJV");
    // Closes the database the verse came from, so a caller that had a recordset open must open it
    // again. The text is read before this.
    CloseDatabase();
    return text;
}

CString CQM1Doc::GetDuvuZuzodivVerse(int book, int chapter, int verse)
{
    // The Bible's counts, whatever the current source text is.
    if (!InCounts(book, chapter, verse, EnglishBible, this) ||
        !OpenVerseRow(u"Bible - DuvuZuzodiv.mdb", CReferenceUtils::GetBookName(book, EnglishBible, this),
            GetVerseRow(book, chapter, verse, EnglishBible)))
        return CString();
    const CString text = ReadCurrentText(u"Verse");
    CloseDatabase();
    return text;
}

// An empty name means that the source text, or the book within it, takes no analysis;
// OpenAnalysisRow stops on it.
CString CQM1Doc::AnalysisDatabase(int book, int sourceType)
{
    switch (sourceType) {
    case HebrewOldTestament:
    case GreekNewTestament:
    case EnglishBible:
    case CommunityDevelopmentTexts:
        return SourceTextDatabase(sourceType, book);
    case GrammarIntroduction:
        return book <= MyExamplesBook ? SourceTextDatabase(sourceType, book) : CString();
    default:
        return CString();
    }
}

CString CQM1Doc::AnalysisTable(int book, int sourceType)
{
    const CString table = CReferenceUtils::GetBookName(book, sourceType, this);
    if (CurrentSourceTextType == GrammarIntroduction && table == u"My Examples")
        return u"Target_EnglishGrammar_My_Examples";
    return table;
}

// The counts are tested before the row is worked out, since numbers out of range could point at
// another verse's row. On success the row stands in CurrentRecordset for reading or writing.
BOOL CQM1Doc::OpenAnalysisRow(int book, int chapter, int verse, int sourceType)
{
    const CString database = AnalysisDatabase(book, sourceType);
    return !database.IsEmpty() && InCounts(book, chapter, verse, sourceType, this) &&
        OpenVerseRow(database, AnalysisTable(book, sourceType), GetVerseRow(book, chapter, verse, sourceType));
}

// An empty result does not tell an unset analysis from a reference that could not be opened.
CString CQM1Doc::GetAnalyzersBestAnalysis(int book, int chapter, int verse, int sourceType)
{
    return OpenAnalysisRow(book, chapter, verse, sourceType) ? ReadCurrentText(u"AnalyzersBestAnalysis") : CString();
}

void CQM1Doc::SetManualAnalysis(int book, int chapter, int verse, int sourceType, CString text)
{
    if (OpenAnalysisRow(book, chapter, verse, sourceType))
        WriteCurrentTexts({{u"Manual Analysis", text}});
}

void CQM1Doc::ClearAlternativeAnalyses()
{
    if (!OpenDatabase(CurrentLanguage) ||
        !OpenQueryRecordset(AlternativeAnalysesTable, u"SELECT * FROM " + AlternativeAnalysesTable))
        return;
    // INT_MAX sets no limit on the rows, so the field is emptied for every book in one change.
    EditRowsInOneChange(INT_MAX, [](CDaoRecordset& rs, int) { rs.SetFieldValue(u"AlternativeAnalyses", CString()); });
}

// The saved field holds one line per audience, counted from 1. In "a", CR LF, "b", audience 2
// gives "b" and audience 3 gives an empty text.
CString CQM1Doc::ReadSavedTargetVerse(int sourceType, int book, int chapter, int verse, int audience, BOOL residue)
{
    const CString prefix = GetTextTypePrefix(sourceType);
    if (audience < 1 || prefix.IsEmpty())
        return CString();
    const CString table = u"Target_" + prefix + CReferenceUtils::GetBookName(book, sourceType, this);
    if (!OpenVerseRow(CurrentLanguage, table, GetVerseRow(book, chapter, verse, sourceType)))
        return CString();
    const CString text = ReadCurrentText(residue ? u"Residue" : u"Verse");
    // Line n is the text between the (n-1)-th and the n-th CR LF; the text
    // after the last CR LF is a line too.
    int start = 0;
    for (int line = 1; line < audience; ++line) {
        const int end = text.Find(u"\r\n", start);
        if (end < 0)
            return CString();
        // Skips both characters of the CR LF, so the next line starts clean.
        start = end + 2;
    }
    const int end = text.Find(u"\r\n", start);
    return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

// Returns 1 at the first marked clause and 0 when no further clause opening is found, so an
// analysis without clauses gives 0.
int CQM1Doc::HasMarkedClauseIn(const CString& analysis)
{
    static const CString ClauseOpening = u"~\\lu {";
    static const CString TagRecord = u"~\\tg ";
    // The tag record: "~\tg ", a two-character category prefix, then the
    // feature letters; the clause's fourteenth letter stands at 20.
    constexpr int MarkPosition = 20;
    int start = 0;
    for (;;) {
        const int at = analysis.Find(ClauseOpening, start);
        if (at < 0)
            return 0;
        // Only the text since the previous opening is looked at, so a clause is not judged by the
        // tag record of an earlier one.
        const CString head = analysis.Mid(start, at - start);
        // Moved on before the tests below, because the "continue" would otherwise find the same
        // opening again without end.
        start = at + ClauseOpening.GetLength();
        int tag = -1;
        // Keeps the last tag record before the clause, the one nearest to it.
        for (int next = head.Find(TagRecord); next >= 0; next = head.Find(TagRecord, next + 1))
            tag = next;
        // A clause with no tag record before it is judged by the last four
        // characters before it; a part too short to hold the letter counts
        // as marked, so that such a clause is looked at rather than passed.
        const CString part = tag < 0 ? head.Right(4) : head.Mid(tag);
        // Empty only when nothing stands before the opening, as at the very start of the analysis;
        // such a clause is passed over.
        if (part.IsEmpty())
            continue;
        // The length is tested first, so position 20 is read only where it exists. The four
        // characters taken when there is no tag record are too few, so those clauses count as
        // marked. The letters are compared with their case.
        if (part.GetLength() <= MarkPosition || CString(u"GoMCSD").Find(part[MarkPosition]) >= 0)
            return 1;
    }
}

int CQM1Doc::HasMarkedClause(int book, int chapter, int verse, int sourceType)
{
    CString analysis;
    GetSourceVerse(analysis, book, chapter, verse, sourceType, FALSE);
    return HasMarkedClauseIn(analysis);
}
