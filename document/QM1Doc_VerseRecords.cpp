// Whole verse rows copied from another English Bible database into the one
// the program uses, and the count of the project's target-language texts.
#include "document/QM1Doc.h"

#include <utility>
#include <vector>

#include "document/RecordsetValues.h"
#include "platform/ui.h"
#include "document/ReferenceUtils.h"

namespace {

// In the order in which they are read and written.
const char16_t* const CopiedFields[] = {u"Verse", u"AnalyzedVerse", u"Notes", u"NoteFonts", u"KJV", u"Comments"};

}  // namespace

BOOL CQM1Doc::CopyVerseFields(int book, int chapter, int verse, const CString& sourceDatabase, BOOL withAnalysis)
{
    // Both databases are English Bible databases (the destination always is),
    // so the English Bible's books and verse counts place the row in both,
    // whatever source text is current: another text's book names or counts
    // would write its verses over the wrong English ones.
    const int type = EnglishBible;
    if (book < 1 || book > CReferenceUtils::GetBookCount(type, this) || chapter < 1 ||
        chapter > CReferenceUtils::GetChapterCount(book, type) || verse < 1 ||
        verse > CReferenceUtils::GetVerseCount(book, chapter, type, this))
        return FALSE;
    const CString table = CReferenceUtils::GetBookName(book, type, this);
    const int row = GetVerseRow(book, chapter, verse, type);

    if (!OpenDatabase(sourceDatabase) || !TableExists(table) || !OpenTableRecordset(table) ||
        !MoveToVerseRow(row))
        return FALSE;
    std::vector<std::pair<LPCTSTR, CString>> values;
    for (LPCTSTR field : CopiedFields) {
        if (!withAnalysis && CString(field) == u"AnalyzedVerse")
            continue;
        try {
            const COleVariant value = CurrentRecordset->GetFieldValue(field);
            values.emplace_back(field, value.IsText() ? value.bstrVal : CString());
        } catch (const CDaoException&) {
            // A column the other database lacks leaves ours as it is.
        }
    }

    if (!OpenDatabase(EnglishBibleDatabaseName) || !TableExists(table) || !OpenTableRecordset(table) ||
        !MoveToVerseRow(row))
        return FALSE;
    // Texts are copied whole: a cut analysis would lose its thing list and
    // no longer read as an analysis.
    for (const auto& [field, text] : values)
        if (!CheckStoredTextLength(text))
            return FALSE;
    try {
        CurrentRecordset->Edit();
        for (const auto& [field, text] : values)
            CurrentRecordset->SetFieldValue(field, text);
        CurrentRecordset->Update();
        return TRUE;
    } catch (const CDaoException& e) {
        try {
            CurrentRecordset->CancelUpdate();
        } catch (const CDaoException&) {
        }
        ShowEngineError(u"Couldn't update the record--Exception: ", e);
        return FALSE;
    }
}

BOOL CQM1Doc::CopyVerseRecordWithAnalysis(int book, int chapter, int verse, CString sourceDatabase)
{
    return CopyVerseFields(book, chapter, verse, sourceDatabase, TRUE);
}

void CQM1Doc::CopyVerseRecord(int book, int chapter, int verse, CString sourceDatabase)
{
    CopyVerseFields(book, chapter, verse, sourceDatabase, FALSE);
}

int CQM1Doc::CountTargetTextBooks()
{
    if (!OpenTargetBookList())
        return 0;
    try {
        CurrentRecordset->MoveFirst();
    } catch (const CDaoException&) {
        return 0;
    }
    const CString names = ReadCurrentText(u"BookNames");
    // Every name is ended by "^"; a last name without its "^" still counts,
    // once, and ends the count.
    int count = 0;
    for (int at = 0; at < names.GetLength(); ++count) {
        const int end = names.Find(u'^', at);
        if (end < 0) {
            ++count;
            break;
        }
        at = end + 1;
    }
    return count;
}
