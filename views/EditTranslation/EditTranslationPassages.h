#pragma once
// The range and passage logic of the target text view: reading its list of
// passages, the captions, and the steps from chapter to chapter with their
// wrap-around, apart from the window so that each step can be checked.
#include <functional>

#include "platform/afx.h"
#include "views/EditTranslation/EditTranslationLayout.h"

class CQM1Doc;

// One passage of a passage list as the view reads it: "^"-separated type,
// start book, chapter, verse, end book, chapter, verse, the first-row mark,
// the include flag and the audience.
struct CTextPassage {
    int SourceTextType = 0;
    CVerseRange Range;
    // The chapter and verse fields as they stand, for the caption.
    CString StartChapterField, StartVerseField, EndChapterField, EndVerseField;

    // FALSE (and nothing read) when the passage holds no "^".
    BOOL Parse(const CString& passage);
};

// The chapter shown and the verse at which its rows start.
struct CChapterPlace {
    int Book = 1, Chapter = 1, Verse = 1;
};

namespace EditTranslationPassages {

inline constexpr const char16_t* NoTexts = u"No Texts have been selected.";
// The field of a passage that says whether it is included.
inline constexpr int IncludeField = 8;

// The passages of a list, each without its "|"; the last may lack its "|".
std::vector<CString> SplitPassages(const CString& list);
// The passages whose include flag is "1", each followed by "|".
CString FilterPassageList(const CString& list);
// The start, " - " and the end, each as "Book chapter:verse" with English
// book names and the chapter and verse fields as they stand.
CString PassageCaption(const CTextPassage& passage, CQM1Doc* doc);
// The range's start and end references with English book names.
CString RangeCaption(const CVerseRange& range, int sourceTextType, CQM1Doc* doc);

// How many chapters a book has.
using ChapterCount = std::function<int(int book)>;
// Called when a step leaves the range at one of its ends, before the step
// goes on from the other end: the multiple-texts mode changes the range to
// the neighbouring passage there.
using RangeEnd = std::function<void(CVerseRange& range)>;

// "Next Chapter": after the range's last chapter the range's start again.
void NextChapter(CChapterPlace& place, CVerseRange& range, const ChapterCount& chapters, int bookCount,
                 const RangeEnd& atEnd);
// "Previous Chapter": before the range's first chapter its last chapter,
// and the result always inside the range.
void PreviousChapter(CChapterPlace& place, CVerseRange& range, const ChapterCount& chapters,
                     const RangeEnd& atStart);

}  // namespace EditTranslationPassages
