/*
 * Takes the tagged units out of a stored verse and files units in a sorted list without
 * duplicates.
 */
#include "import/SourceData/LexicalDataTables.h"

#include "docshared/TesselUtils.h"

std::vector<std::pair<int, CString>> CLexicalDataTables::VerseUnits(const CString& verseText)
{
    CString text = verseText;
    // Keep the "~" before the end mark: the record cutter drops the last
    // character of the last record.
    for (LPCTSTR endMark : {u"~!!!", u"~|"}) {
        const int end = text.Find(endMark);
        if (end > 0)
            text = text.Left(end + 1);
    }
    std::vector<std::pair<int, CString>> units;
    // The first character is skipped below, so a shorter text has no record to give.
    if (text.GetLength() < 2)
        return units;
    for (const CString& record : CTesselUtils::CutRecords(text.Mid(1))) {
        const int category = CTesselUtils::GetTagCategory(record);
        if (category >= 1 && category <= 8)
            units.emplace_back(category, CTesselUtils::GetLexicalUnit(record));
    }
    return units;
}

CLexicalDataTables::InsertResult CLexicalDataTables::InsertLexicalUnit(CStringArray& list, const CString& unit,
    int capacity, const std::function<int(const CString&, const CString&)>& compare)
{
    // The unit goes before the first entry that sorts after it, or at the end when there is none:
    // "b" enters "a", "c" at index 1. The scan stops there, so the list must already be sorted by
    // the same compare.
    INT_PTR at = list.GetSize();
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const int order = compare(list[i], unit);
        if (order == 0)
            return present;
        if (order == 1) {
            at = i;
            break;
        }
    }
    // Tested after the scan, so a unit already in a full list is still reported as present.
    if (list.GetSize() >= capacity)
        return full;
    list.InsertAt(at, unit);
    return inserted;
}
