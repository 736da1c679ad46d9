// Small stores beside the verse tables: the lists of verses whose new text
// differs from the saved one, the analyzer's best analysis of a verse, the
// alternative analyses of English Bible verses and the Duvu Zuzodiv text.
#include "document/QM1Doc.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui.h"
#include "shared/ReferenceUtils.h"

namespace {

// Entries 0-999 of a difference list.
constexpr int DifferenceListSize = 1000;
// The alternative analyses of one book share one field of this many characters.
constexpr int MaxAlternativeAnalyses = 49999;

const CString AlternativeAnalysesTable = u"AlternativeAnalyses_EnglishBible";

CString DifferenceListTable(int listKind, int sourceTextType)
{
    if (listKind == 1 || listKind == 4)
        return u"DifferencesMultipleTexts";
    if (listKind == 2)
        return u"DifferencesProblemTexts";
    static const char16_t* const names[] = {u"HebrewOT", u"GreekNT", u"Grammar", u"EnglishMissionsDocuments",
        u"EnglishBible", u"VideoSubtitles", u"EnglishGrammar", u"EnglishDocuments"};
    return sourceTextType >= 0 && sourceTextType <= 7 ? u"Differences" + CString(names[sourceTextType])
                                                      : CString(u"Differences");
}

CString AlternativeKey(int chapter, int verse)
{
    CString key;
    key.Format(u"^%d,%d&", chapter, verse);
    return key;
}

}  // namespace

BOOL CQM1Doc::OpenDifferenceList(int listKind, int sourceTextType)
{
    const CString database = listKind == 4 ? OntologyDatabaseName : CurrentLanguage;
    const CString table = DifferenceListTable(listKind, sourceTextType);
    return OpenDatabase(database) && TableExists(table) && OpenTableRecordset(table);
}

CString CQM1Doc::GetDifferenceVerse(CString& text, int index, int listKind, int sourceTextType)
{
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

void CQM1Doc::RemoveDifference(int index, int listKind, int sourceTextType)
{
    if (index < 0 || index >= DifferenceListSize || !OpenDifferenceList(listKind, sourceTextType))
        return;
    // Every later entry is read before any is written, so a failed read
    // leaves the list as it was.
    std::vector<std::pair<CString, CString>> entries;
    try {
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
    entries.emplace_back(CString(), CString());
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        try {
            CurrentRecordset->SetAbsolutePosition(index + i);
        } catch (const CDaoException&) {
            return;
        }
        if (!WriteCurrentTexts({{u"Reference", entries[i].first}, {u"Verse", entries[i].second}}))
            return;
    }
}

void CQM1Doc::SetAnalyzersBestAnalysis(int book, int chapter, int verse, int sourceTextType, CString text)
{
    const int type = sourceTextType;
    if ((type != 0 && type != 1 && type != 4 && type != 6 && type != 7) || (type == 6 && book > 11))
        return;
    if (book < 1 || book > CReferenceUtils::GetBookCount(type, this) || chapter < 1 ||
        chapter > CReferenceUtils::GetChapterCount(book, type) || verse < 1 ||
        verse > CReferenceUtils::GetVerseCount(book, chapter, type, this))
        return;
    CString table = CReferenceUtils::GetBookName(book, type, this);
    if (CurrentSourceTextType == 6 && table == u"My Examples")
        table = u"Target_EnglishGrammar_My_Examples";
    if (OpenVerseRow(SourceTextDatabase(type, book), table, GetVerseRow(book, chapter, verse, type)))
        WriteCurrentTexts({{u"AnalyzersBestAnalysis", text}});
}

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
    const CString records = u"^" + ReadCurrentText(u"AlternativeAnalyses");
    const int at = records.Find(AlternativeKey(chapter, verse));
    if (at < 0)
        return text;
    const int end = records.Find(u'^', at + 1);
    if (end < 0)
        return text;
    const CString record = records.Mid(at + 1, end - at - 1);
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
    record += text.Left(text.GetLength() - 1) + u"^";
    CString records = u"^" + ReadCurrentText(u"AlternativeAnalyses");
    const int at = records.Find(AlternativeKey(chapter, verse));
    if (at >= 0) {
        const int end = records.Find(u'^', at + 1);
        records = records.Left(at + 1) + (end >= 0 ? records.Mid(end + 1) : CString());
    }
    records = records.Mid(1) + record;
    // Cutting the field would drop the record just added (or cut another).
    if (records.GetLength() > MaxAlternativeAnalyses) {
        AfxMessageBox(u"The alternative analyses of this book are too long to be saved: together they can "
                      u"hold at most 49,999 characters.");
        return;
    }
    WriteCurrentTexts({{u"AlternativeAnalyses", records}});
}

void CQM1Doc::SaveDuvuZuzodivVerses(int book, int chapter, int verse, CString text)
{
    if (book < 1 || book > CReferenceUtils::GetBookCount(EnglishBible, this))
        return;
    if (OpenVerseRow(u"Bible - DuvuZuzodiv.mdb", CReferenceUtils::GetBookName(book, EnglishBible, this),
            GetVerseRow(book, chapter, verse, EnglishBible)))
        WriteCurrentTexts({{u"Verse", text}});
}
