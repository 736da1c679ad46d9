#pragma once
// Reading the passage lists the searches walk: "|"-ended entries of
// "^"-joined decimal fields (source text type, start and end references,
// then flags), and the order of verse references.
#include <tuple>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

namespace search_passages {

// Field n (from 0) of an entry; empty when it has none.
inline CString FieldText(const CString& entry, int n)
{
    int start = 0;
    for (int i = 0; i < n; ++i) {
        start = entry.Find(u'^', start);
        if (start < 0)
            return CString();
        ++start;
    }
    const int end = entry.Find(u'^', start);
    return end < 0 ? entry.Mid(start) : entry.Mid(start, end - start);
}

inline int Field(const CString& entry, int n)
{
    return _wtoi(FieldText(entry, n));
}

// The first entry of a list, taken off it.
inline CString TakeFirst(CString& list)
{
    const int bar = list.Find(u'|');
    CString entry = bar < 0 ? list : list.Left(bar);
    list = bar < 0 ? CString() : list.Mid(bar + 1);
    return entry;
}

// Fields 1-6 of an entry: the start and end references.
inline void ReadRange(const CString& entry, int& startBook, int& startChapter, int& startVerse, int& endBook,
    int& endChapter, int& endVerse)
{
    startBook = Field(entry, 1);
    startChapter = Field(entry, 2);
    startVerse = Field(entry, 3);
    endBook = Field(entry, 4);
    endChapter = Field(entry, 5);
    endVerse = Field(entry, 6);
}

inline auto VerseKey(int book, int chapter, int verse)
{
    return std::make_tuple(book, chapter, verse);
}

// "Book c:v - Book c:v" of a passage, book names of the source text given.
CString RangeText(int sourceTextType, int startBook, int startChapter, int startVerse, int endBook, int endChapter,
    int endVerse, CQM1Doc* doc);

// The texts a search walks, chosen by the person: the Search Texts list in
// the multiple-passages dialog of `passagesMode`, or a range stored in the
// project's settings. The dialog's answer.
INT_PTR ChooseSearchTexts(CWnd* parent, CQM1Doc* doc, BOOL multipleTexts, int passagesMode, BOOL chooseSourceText);

// The concept marks of the verses the person chooses (the start/end verse
// dialog); subset FALSE when every verse was chosen. FALSE on Cancel.
BOOL MarkConceptsOfChosenVerses(CWnd* parent, CQM1Doc& doc, int sourceTextType, BOOL& subset);

// The source concepts of a word category as a concept list shows them
// ("name - sense letter - gloss", the name reversed for Hebrew), each with
// its index + 1 as item data; only the marked ones when subsetOnly.
void AddSourceConcepts(CComboBox& list, CQM1Doc& doc, int category, int sourceTextType, BOOL subsetOnly);

}  // namespace search_passages
