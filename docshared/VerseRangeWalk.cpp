/*
 * Steps from a start verse to an end verse, both included, and calls each for verses whose book is
 * stored. An end before the start is reached by passing the end of the text once and going on from
 * its beginning. The caller's book, chapter and verse move along and finally hold the last verse
 * walked.
 */
#include "docshared/VerseRangeWalk.h"

#include <map>
#include <tuple>

#include "document/QM1Doc.h"
#include "document/ReferenceUtils.h"

namespace {

// More verses than any text holds: one pass round the whole text fits.
constexpr int kLongestVerseWalk = 40000;

}  // namespace

VerseRangeEnd WalkVerseRange(CQM1Doc& doc, int sourceTextType, int& book, int& chapter, int& verse, int endBook,
                             int endChapter, int endVerse, const std::function<void(int, int, int)>& each)
{
    const auto end = std::make_tuple(endBook, endChapter, endVerse);
    const bool endBeforeStart = end < std::make_tuple(book, chapter, verse);
    bool wrapped = false;
    std::map<int, BOOL> stored;
    for (int walked = 0;; ++walked) {
        auto known = stored.find(book);
        if (known == stored.end())
            known = stored.emplace(book, doc.SourceBookStored(book, sourceTextType)).first;
        if (known->second)
            each(book, chapter, verse);
        if (std::make_tuple(book, chapter, verse) == end)
            return VerseRangeEnd::Met;
        if (walked >= kLongestVerseWalk)
            return VerseRangeEnd::RanOut;
        int b = book, c = chapter, v = verse;
        CReferenceUtils::NextVerse(b, c, v, sourceTextType, &doc);
        const auto now = std::make_tuple(b, c, v);
        // A next verse that is not later means the text has started over, which is allowed once
        // and only for an end before the start.
        if (now <= std::make_tuple(book, chapter, verse)) {
            if (!endBeforeStart || wrapped)
                return VerseRangeEnd::RanOut;
            wrapped = true;
        }
        // The end was stepped across without being met, so it is no verse the walk yields.
        if ((!endBeforeStart || wrapped) && now > end)
            return VerseRangeEnd::PassedOver;
        book = b;
        chapter = c;
        verse = v;
    }
}
