#pragma once
// Which grids the target text view shows and where they go: the reading of
// the view's setup string and the placement arithmetic, kept apart from the
// window so that the figures can be checked for any monitor.
#include "platform/afx.h"

// The view's part of the TranslationSetup string: position 0 shows the
// Computer's English grids, positions 7-11 audiences 1-5; a position is set
// only by "1". The wide screen (the audiences side by side) is a setting of
// its own, which the view fills in.
struct CEditTranslationSetup {
    BOOL ShowEnglish = FALSE;
    BOOL WideScreen = FALSE;
    BOOL ShowAudience[5] = {};
    // Audiences shown; 1 when the string shows none.
    int AudienceCount = 1;

    static CEditTranslationSetup Read(const CString& setup, BOOL wideScreen = FALSE);
    BOOL AnyAudience() const;
};

// A reference range of one source text.
struct CVerseRange {
    int StartBook = 1, StartChapter = 1, StartVerse = 1;
    int EndBook = 1, EndChapter = 1, EndVerse = 1;

    BOOL IsFirstChapter(int book, int chapter) const { return book == StartBook && chapter == StartChapter; }
    BOOL IsLastChapter(int book, int chapter) const { return book == EndBook && chapter == EndChapter; }
    BOOL IsEnd(int book, int chapter, int verse) const
    {
        return IsLastChapter(book, chapter) && verse == EndVerse;
    }
};

namespace EditTranslationLayout {

// A row text (of the target or the Computer's English grids): the label
// before the first "~" (none without one), the audiences' lines after it.
void SplitRowText(const CString& row, CString& label, CString& body);

// The rectangle of grid `slot` (1-5 target, 6-10 English) at `position`
// among the shown audiences, on a monitor of the given size.
CRect GridRect(const CEditTranslationSetup& setup, int slot, int position, CSize monitor);
// The caption label above a grid.
CRect LabelRect(const CRect& grid);
// The width within which a row's text wraps.
int TextWidth(const CEditTranslationSetup& setup, CSize monitor);
// The verse rows of a chapter of `verseCount` verses, cut to the range.
int ChapterRowCount(int verseCount, int book, int chapter, const CVerseRange& range);
// The grid row of a verse of the chapter shown: rows count from the range's
// start verse in its first chapter, from verse 1 elsewhere.
int RowOfVerse(int book, int chapter, int verse, const CVerseRange& range);

// The first visible row after a mouse wheel turn of `delta` (negative
// towards the person) from `top`, in a chapter of `rowCount` rows: one
// notch moves a row, two notches five rows, more ten.
int WheelTopRow(int top, int delta, int rowCount);

}  // namespace EditTranslationLayout
