#pragma once
// A walk over the verses of a text range, both ends included.
#include <functional>

class CQM1Doc;

enum class VerseRangeEnd {
    Met,         // the end verse was walked
    PassedOver,  // the text has no such verse: the walk stepped past it
    RanOut,      // the text came round (or the bound was reached) first
};

// Walks from (book, chapter, verse) to the end verse. An end before the
// start is reached by walking on past the last book and from the first
// verse again, round once. Books the text does not hold are passed over
// without a read; `each` gets every other verse walked. The position is
// left at the last verse walked.
VerseRangeEnd WalkVerseRange(CQM1Doc& doc, int sourceTextType, int& book, int& chapter, int& verse, int endBook,
                             int endChapter, int endVerse, const std::function<void(int, int, int)>& each);
