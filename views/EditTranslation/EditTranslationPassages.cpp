/*
 * Reads passages out of "|" and "^" separated lists, words their captions, and moves a chapter
 * place forwards or backwards through a range. SplitPassages cuts a list into passages, and
 * CTextPassage::Parse turns one of them into numbers and caption fields. The two chapter steps
 * change the caller's place directly and may change the range too, through the callback at its
 * ends.
 */
#include "views/EditTranslation/EditTranslationPassages.h"

#include "document/ReferenceUtils.h"
#include "shared/TextParts.h"

BOOL CTextPassage::Parse(const CString& passage)
{
    if (passage.Find(u'^') < 0)
        return FALSE;
    const std::vector<CString> fields = SplitAt(passage, u"^");
    // A passage with too few fields yields empty strings here instead of an index past the end.
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : CString(); };
    SourceTextType = LeadingNumber(field(0));
    Range.StartBook = LeadingNumber(field(1));
    Range.StartChapter = LeadingNumber(field(2));
    Range.StartVerse = LeadingNumber(field(3));
    Range.EndBook = LeadingNumber(field(4));
    Range.EndChapter = LeadingNumber(field(5));
    Range.EndVerse = LeadingNumber(field(6));
    StartChapterField = field(2);
    StartVerseField = field(3);
    EndChapterField = field(5);
    EndVerseField = field(6);
    return TRUE;
}

namespace EditTranslationPassages {

std::vector<CString> SplitPassages(const CString& list)
{
    std::vector<CString> passages = SplitAt(list, u"|");
    // A list ending in "|" splits into one empty piece too many: "a|b|" is two passages, not
    // three. One empty piece at most is dropped, so empty passages inside the list stay.
    if (!passages.empty() && passages.back().IsEmpty())
        passages.pop_back();
    return passages;
}

CString FilterPassageList(const CString& list)
{
    // The flag is read by its field: counting from the end would read the
    // audience's digits when the audience field is not one character long.
    CString kept;
    for (const CString& passage : SplitPassages(list)) {
        const std::vector<CString> fields = SplitAt(passage, u"^");
        if (fields.size() > static_cast<std::size_t>(IncludeField) && fields[IncludeField] == u"1")
            kept += passage + u"|";
    }
    return kept;
}

CString PassageCaption(const CTextPassage& passage, CQM1Doc* doc)
{
    const CVerseRange& r = passage.Range;
    return CReferenceUtils::GetBookName(r.StartBook, passage.SourceTextType, doc) + u" " +
           passage.StartChapterField + u":" + passage.StartVerseField + u" - " +
           CReferenceUtils::GetBookName(r.EndBook, passage.SourceTextType, doc) + u" " + passage.EndChapterField +
           u":" + passage.EndVerseField;
}

CString RangeCaption(const CVerseRange& range, int sourceTextType, CQM1Doc* doc)
{
    return CReferenceUtils::FormatReference(range.StartBook, range.StartChapter, range.StartVerse, sourceTextType,
               doc) +
           u" - " +
           CReferenceUtils::FormatReference(range.EndBook, range.EndChapter, range.EndVerse, sourceTextType, doc);
}

void NextChapter(CChapterPlace& place, CVerseRange& range, const ChapterCount& chapters, int bookCount,
                 const RangeEnd& atEnd)
{
    place.Verse = 1;
    // Captures the range by reference, so after atEnd has changed it the place goes to the start
    // of the new range.
    const auto toStart = [&] { place = {range.StartBook, range.StartChapter, range.StartVerse}; };
    if (range.IsLastChapter(place.Book, place.Chapter)) {
        if (atEnd)
            atEnd(range);
        toStart();
        return;
    }
    // Past a book's last chapter the step goes to chapter 1 of the next book, and past the last
    // book back to the range's start.
    if (++place.Chapter > chapters(place.Book)) {
        place.Chapter = 1;
        if (++place.Book > bookCount)
            toStart();
    }
}

void PreviousChapter(CChapterPlace& place, CVerseRange& range, const ChapterCount& chapters,
                     const RangeEnd& atStart)
{
    place.Verse = 1;
    if (range.IsFirstChapter(place.Book, place.Chapter)) {
        if (atStart)
            atStart(range);
        // Read after atStart has run, so this is the last chapter of whatever range the callback
        // left.
        place.Book = range.EndBook;
        place.Chapter = range.EndChapter;
    } else if (--place.Chapter < 1) {
        if (--place.Book < 1)
            place.Book = range.EndBook;
        // The book has already been stepped back, so this is the last chapter of the earlier book.
        place.Chapter = chapters(place.Book);
    }
    // The steps above look at whole books; from here on the place is brought back inside the
    // range.
    if (place.Book < range.StartBook || place.Book > range.EndBook) {
        place.Book = range.EndBook;
        place.Chapter = chapters(place.Book);
    }
    // If the range ends in chapter 4 of a 10 chapter book, chapter 10 becomes 4.
    if (place.Book == range.EndBook && place.Chapter > range.EndChapter) {
        place.Chapter = range.EndChapter;
    } else if (place.Book == range.StartBook && place.Chapter < range.StartChapter) {
        place.Book = range.EndBook;
        place.Chapter = range.EndChapter;
    }
    // Stepping back into the range's first chapter starts at its start verse, as the verse was set
    // to 1 above; this also covers a range of one chapter.
    if (range.IsFirstChapter(place.Book, place.Chapter) && place.Verse < range.StartVerse)
        place.Verse = range.StartVerse;
}

}  // namespace EditTranslationPassages
