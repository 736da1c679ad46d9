// The target text view's setup reading, grid placement, chapter rows, passage
// lists and chapter steps, without a window.
#include <gtest/gtest.h>

#include "views/EditTranslation/EditTranslationLayout.h"
#include "views/EditTranslation/EditTranslationPassages.h"
#include "views/GenerateText/CommentPopup.h"

namespace {
namespace ZARN_UNITY_ID {

namespace P = EditTranslationPassages;
namespace L = EditTranslationLayout;

TEST(EditTranslationSetup, ReadsEnglishWideScreenAndAudiencesByPosition)
{
    struct Case {
        const char16_t* setup;
        BOOL wideSetting, english, wide;
        const char* audiences;
        int count;
    };
    const Case cases[] = {
        {u"01000011000000000000", FALSE, FALSE, FALSE, "10000", 1},
        // position 4 is the generation's cooccurrence switch, not the screen
        {u"10001001110000000000", FALSE, TRUE, FALSE, "11100", 3},
        {u"10000001110000000000", TRUE, TRUE, TRUE, "11100", 3},
        {u"1000000111", FALSE, TRUE, FALSE, "1110", 3},  // short: missing positions are not set
        {u"00002002220000", FALSE, FALSE, FALSE, "00000", 1}, // "2" is not set; none shown counts 1
        {u"", FALSE, FALSE, FALSE, "00000", 1},
    };
    for (const Case& c : cases) {
        const CEditTranslationSetup s = CEditTranslationSetup::Read(c.setup, c.wideSetting);
        EXPECT_EQ(s.ShowEnglish, c.english) << CString(c.setup).ToUtf8();
        EXPECT_EQ(s.WideScreen, c.wide) << CString(c.setup).ToUtf8();
        EXPECT_EQ(s.AudienceCount, c.count) << CString(c.setup).ToUtf8();
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(s.ShowAudience[n], n < static_cast<int>(strlen(c.audiences)) && c.audiences[n] == '1')
                << CString(c.setup).ToUtf8() << " audience " << n + 1;
    }
}

TEST(EditTranslationLayout, PlacesGridsLabelsAndTextWidthForEachArrangement)
{
    // Standard screen, audiences 1 and 3 with English, on 1920 x 1080.
    CEditTranslationSetup two = CEditTranslationSetup::Read(u"10000001010");
    const CSize big(1920, 1080);
    EXPECT_EQ(L::GridRect(two, 1, 1, big), CRect(10, 70, 955, 497));
    EXPECT_EQ(L::GridRect(two, 6, 1, big), CRect(960, 70, 1905, 497));
    EXPECT_EQ(L::GridRect(two, 3, 2, big), CRect(10, 515, 955, 942));
    EXPECT_EQ(L::GridRect(two, 8, 2, big), CRect(960, 515, 1905, 942));
    EXPECT_EQ(L::LabelRect(L::GridRect(two, 1, 1, big)), CRect(15, 55, 955, 70));
    EXPECT_EQ(L::TextWidth(two, big), 916);

    // All five on 1024 x 768 without English: bands of 115.
    const CEditTranslationSetup five = CEditTranslationSetup::Read(u"00000001111100");
    const CSize small(1024, 768);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(L::GridRect(five, k, k, small), CRect(10, 70 + (k - 1) * 115, 1014, 70 + (k - 1) * 115 + 97));
    EXPECT_EQ(L::TextWidth(five, small), 976);

    // Wide screen with English: the English grid sits below its target grid,
    // both half the height less 10.
    const CEditTranslationSetup wide = CEditTranslationSetup::Read(u"100000011000", TRUE);
    const int w = (1024 - 30) / 2 - 5, h = (768 - 210) / 2 - 10;
    EXPECT_EQ(L::GridRect(wide, 2, 2, small), CRect(w + 20, 70, 2 * w + 20, 70 + h));
    EXPECT_EQ(L::GridRect(wide, 7, 2, small), CRect(w + 20, 90 + h, 2 * w + 20, 90 + 2 * h));
    EXPECT_EQ(L::TextWidth(wide, small), (1024 - 48) / 2 - 20);
}

TEST(EditTranslationLayout, ChapterRowsAreCutToTheRange)
{
    struct Case {
        CVerseRange range;
        int book, chapter, verses, rows;
    };
    const Case cases[] = {
        {{43, 1, 5, 43, 1, 9}, 43, 1, 51, 5},    // within one chapter
        {{43, 1, 5, 43, 3, 9}, 43, 1, 51, 47},   // first chapter from verse 5
        {{43, 1, 5, 43, 3, 9}, 43, 2, 25, 25},   // a middle chapter whole
        {{43, 1, 5, 43, 3, 9}, 43, 3, 36, 9},    // last chapter to verse 9
        {{43, 1, 9, 43, 1, 5}, 43, 1, 51, 43},   // end before start: only the start cuts
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::ChapterRowCount(c.verses, c.book, c.chapter, c.range), c.rows) << c.chapter;
    const CVerseRange r{43, 1, 5, 43, 3, 9};
    EXPECT_EQ(L::RowOfVerse(43, 1, 7, r), 2);
    EXPECT_EQ(L::RowOfVerse(43, 2, 7, r), 6);
}

TEST(EditTranslationLayout, TheWheelMovesOneFiveOrTenRowsWithinTheChapter)
{
    struct Case {
        int top, delta, rows, result;
    };
    const Case cases[] = {
        {19, -120, 20, 19}, {3, -120, 20, 4},  {3, -240, 20, 8},  {17, -240, 20, 19}, {3, -360, 20, 13},
        {15, -360, 20, 19}, {0, 120, 20, 0},   {4, 120, 20, 3},   {3, 240, 20, 0},    {12, 360, 20, 2},
        {8, 360, 20, 3},    {4, 360, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::WheelTopRow(c.top, c.delta, c.rows), c.result) << c.top << " " << c.delta;
}

TEST(CommentPopup, LongLinesAreBrokenWithTheirFirstCharacterKept)
{
    // Ten pixels a character, 18 high.
    const auto measure = [](const CString& text) { return CSize(10 * text.GetLength(), 18); };
    const CWrappedComment w = WrapCommentText(u"Naomi went back to Bethlehem with Ruth\r\nshort", 150, measure);
    EXPECT_EQ(w.text, CString(u"Naomi went back\r\n to Bethlehem\r\n with Ruth\r\nshort\r\n"));
    EXPECT_EQ(w.lines, 4);
    EXPECT_EQ(w.width, 150);
    EXPECT_EQ(w.Height(), 4 * 20);
}

TEST(CommentPopup, StandsAboveItsRowWhereItFitsElseBelowElseAsLowAsTheViewAllows)
{
    const struct {
        int cellTop, cellBottom, height, viewHeight, top;
    } cases[] = {
        {300, 320, 40, 600, 160},  // above: 100 pixels over the row
        {140, 160, 40, 600, 0},    // just fits above
        {139, 159, 40, 600, 161},  // one pixel short: below the row
        {20, 40, 40, 600, 42},     // the first row
        {20, 40, 580, 600, 20},    // taller than the room below: as low as it still fits
        {20, 40, 900, 600, 0},     // taller than the view: from its top
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommentPopupTop(c.cellTop, c.cellBottom, c.height, c.viewHeight), c.top) << c.cellTop << " " << c.height;
}

TEST(EditTranslationPassages, FilterReadsTheIncludeFlagByItsField)
{
    // The last passage has a two-character audience field and is excluded:
    // read from the end its third character would be the "1" of "^10".
    const CString list = u"4^43^1^1^43^1^5^1^1^2|4^8^1^1^8^1^22^2^0^1|4^40^5^3^40^5^9^2^1^3|4^1^1^1^1^1^3^1^0^10|";
    EXPECT_EQ(P::FilterPassageList(list), CString(u"4^43^1^1^43^1^5^1^1^2|4^40^5^3^40^5^9^2^1^3|"));
    EXPECT_EQ(P::FilterPassageList(u"4^43^1^1^43^1^5^1^1"), CString(u"4^43^1^1^43^1^5^1^1|"));  // no "|", no audience
    EXPECT_EQ(P::FilterPassageList(u"4^43^1^1^43^1^5^1^0^1|"), CString());
    EXPECT_EQ(P::FilterPassageList(u""), CString());
}

TEST(EditTranslationPassages, ParsesAPassageAndItsCaption)
{
    CTextPassage p;
    EXPECT_FALSE(p.Parse(u"no passage"));
    ASSERT_TRUE(p.Parse(u"4^8^1^01^8^2^5^1^1^1"));
    EXPECT_EQ(p.SourceTextType, 4);
    EXPECT_EQ(p.Range.StartBook, 8);
    EXPECT_EQ(p.Range.StartVerse, 1);
    EXPECT_EQ(p.Range.EndChapter, 2);
    EXPECT_EQ(p.Range.EndVerse, 5);
    // The chapter and verse fields stand as they are stored.
    EXPECT_EQ(P::PassageCaption(p, nullptr), CString(u"Ruth 1:01 - Ruth 2:5"));
}

struct StepCase {
    const char* name;
    CVerseRange range;
    CChapterPlace from;
    bool next;
    CChapterPlace to;
};

TEST(EditTranslationPassages, ChapterStepsWrapWithinTheRange)
{
    // John has 21 chapters, Genesis 50, Exodus 40.
    const P::ChapterCount chapters = [](int book) { return book == 1 ? 50 : book == 2 ? 40 : 21; };
    const StepCase cases[] = {
        {"next after the last chapter", {43, 1, 1, 43, 3, 36}, {43, 3, 1}, true, {43, 1, 1}},
        {"previous before the first", {43, 1, 1, 43, 3, 36}, {43, 1, 1}, false, {43, 3, 1}},
        {"previous in one chapter", {43, 1, 5, 43, 1, 9}, {43, 1, 5}, false, {43, 1, 5}},
        {"next in one chapter", {43, 1, 5, 43, 1, 9}, {43, 1, 5}, true, {43, 1, 5}},
        {"next into the next book", {1, 50, 1, 2, 2, 25}, {1, 50, 1}, true, {2, 1, 1}},
        {"previous into the book before", {1, 50, 1, 2, 2, 25}, {2, 1, 1}, false, {1, 50, 1}},
        {"next within", {43, 1, 5, 43, 3, 9}, {43, 1, 5}, true, {43, 2, 1}},
        {"previous to the first from its start verse", {43, 1, 5, 43, 3, 9}, {43, 2, 1}, false, {43, 1, 5}},
    };
    for (const StepCase& c : cases) {
        CVerseRange range = c.range;
        CChapterPlace at = c.from;
        bool ended = false;
        const P::RangeEnd end = [&](CVerseRange&) { ended = true; };
        if (c.next)
            P::NextChapter(at, range, chapters, 66, end);
        else
            P::PreviousChapter(at, range, chapters, end);
        EXPECT_EQ(at.Book, c.to.Book) << c.name;
        EXPECT_EQ(at.Chapter, c.to.Chapter) << c.name;
        EXPECT_EQ(at.Verse, c.to.Verse) << c.name;
        const bool wraps = c.next ? c.range.IsLastChapter(c.from.Book, c.from.Chapter)
                                  : c.range.IsFirstChapter(c.from.Book, c.from.Chapter);
        EXPECT_EQ(ended, wraps) << c.name;
    }
}

TEST(EditTranslationPassages, AtTheRangeEndsTheNeighbouringPassageIsShown)
{
    const P::ChapterCount chapters = [](int) { return 4; };
    const CVerseRange first{8, 1, 1, 8, 2, 5};
    const CVerseRange third{8, 3, 2, 8, 4, 22};
    CVerseRange range = third;
    CChapterPlace at{8, 4, 1};
    P::NextChapter(at, range, chapters, 66, [&](CVerseRange& r) { r = first; });
    EXPECT_EQ(at.Chapter, 1);
    EXPECT_EQ(at.Verse, 1);

    range = first;
    at = {8, 1, 1};
    P::PreviousChapter(at, range, chapters, [&](CVerseRange& r) { r = third; });
    EXPECT_EQ(at.Book, 8);
    EXPECT_EQ(at.Chapter, 4);
    EXPECT_EQ(at.Verse, 1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
