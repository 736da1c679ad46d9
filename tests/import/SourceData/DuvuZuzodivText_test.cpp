/*
 * Checks how books written inline are turned into chapter, verse and text records. The USFM reader
 * takes a start and an end verse, while the commentary reader returns verses and comments as two
 * separate lists, from which the verses alone can be written out as lines. Results of both readers
 * go through one helper that compares them in order.
 */
#include "import/SourceData/DuvuZuzodivText.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

struct Expected {
    int chapter;
    int verse;
    const char16_t* text;
};

void ExpectVerses(const std::vector<DuvuZuzodivVerse>& got, std::initializer_list<Expected> want)
{
    // A fatal failure here leaves only this helper, before got[i] could be read past its end; the
    // calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    std::size_t i = 0;
    for (const Expected& w : want) {
        EXPECT_EQ(got[i].chapter, w.chapter) << i;
        EXPECT_EQ(got[i].verse, w.verse) << i;
        EXPECT_EQ(got[i].text, CString(w.text)) << i;
        ++i;
    }
}

TEST(DuvuZuzodivTextTest, UsfmWordMarksAndQuotationMarksAreCleaned)
{
    // Only the marker itself goes, so the blanks on either side of it both stay.
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"God made \\w light\\w* first", u"God made  light first"},
        {u"it\u00E2\u20AC\u2122s", u"it's"},
        {u"\u00E2\u20AC\u02DCa\u00E2\u20AC\u2122 \u00E2\u20AC\u0153b\u00E2\u20AC\u009D", u"\"a' \"b\""},
        {u"end \u00E2\u20AC", u"end \""},   // a broken mark at the very end
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDuvuZuzodivText::CleanUsfmText(c.in), CString(c.out)) << CString(c.in).ToUtf8();
}

TEST(DuvuZuzodivTextTest, UsfmRangeSkipsEarlierVersesAndStopsAtTheEndVerse)
{
    const CString book = u"\\id GEN\r\n\\c 1\r\n\\v 1 one\r\n\\v 2 two\r\n\\p\r\n\\v 3-4 three\r\n"
                         u"\\c 2\r\n\\v 1 first\r\n\\v 5 five\r\n\\v 6 six\r\n";
    // The range runs from 1:2 to 2:5 inclusive. The line for verses 3-4 gives one record under its
    // first number, and 2:6 lies past the end.
    ExpectVerses(CDuvuZuzodivText::ReadUsfm(book, 1, 2, 2, 5),
        {{1, 2, u"two"}, {1, 3, u"three"}, {2, 1, u"first"}, {2, 5, u"five"}});
    // A file that never reaches the end verse is read to its end.
    EXPECT_EQ(CDuvuZuzodivText::ReadUsfm(book, 1, 1, 9, 9).size(), 6u);
}

TEST(DuvuZuzodivTextTest, CommentaryVersesAreCutAtTheNextMarkAndJoinedOverLines)
{
    const CString book = u"Intro line\r\nChapter 4\r\n"
                         u"v1 Text\r\n"
                         u"v3 before v4 after*\r\n"
                         u"v5-7 the range v8 eight\r\n"
                         u"goes on\r\n"
                         u"very much\r\n"
                         u" and on\r\n"
                         u"v9 last\r\n"
                         u"Word List\r\n"
                         u"v10 never read\r\n";
    const DuvuZuzodivCommentary got = CDuvuZuzodivText::ReadCommentary(book);
    // A joined line adds exactly one blank, even where it starts with its own, as " and on" does.
    ExpectVerses(got.verses, {{4, 1, u"Text"}, {4, 3, u"before"}, {4, 4, u"after"}, {4, 5, u"the range"},
                                 {4, 8, u"eight goes on very much and on"}, {4, 9, u"last"}});
    EXPECT_EQ(CDuvuZuzodivText::VersesWithoutComments(got).Left(16), CString(u"4:1 Text\r\n4:3 be"));
}

TEST(DuvuZuzodivTextTest, WordListEndsAVerseRatherThanJoiningIt)
{
    const DuvuZuzodivCommentary got = CDuvuZuzodivText::ReadCommentary(u"Chapter 1\r\nv1 Text\r\nWord List\r\nword\r\n");
    ExpectVerses(got.verses, {{1, 1, u"Text"}});
}

TEST(DuvuZuzodivTextTest, CommentaryParagraphsShareTheirSentencesOverTheirVerses)
{
    const CString book = u"Chapter 2\r\n"
                         u"Verses 2-3 First one. Second\r\n"
                         u"one. Third one. tail\r\n"
                         u"Verse 5 Whole text. and after\r\n"
                         u"Verses 6-8 Only. Two.\r\n";
    const DuvuZuzodivCommentary got = CDuvuZuzodivText::ReadCommentary(book);
    EXPECT_TRUE(got.verses.empty());
    // Three sentences over two verses give one to the first and the rest to the last; two over
    // three verses leave the first two empty. The unfinished "tail" is dropped from a range, but a
    // single verse keeps its whole text.
    ExpectVerses(got.comments, {{2, 2, u"First one."}, {2, 3, u"Second one. Third one."},
                                   {2, 5, u"Whole text. and after"},
                                   {2, 6, u""}, {2, 7, u""}, {2, 8, u"Only. Two."}});
}

TEST(DuvuZuzodivTextTest, CommentRemovalWritesChapterVerseLines)
{
    const CString book = u"Chapter 4\r\nv1 Text\r\nVerse 1 A comment.\r\nv2-3 More\r\n";
    // The comment on verse 1 is left out, and the range 2-3 is written under 2 alone.
    EXPECT_EQ(CDuvuZuzodivText::VersesWithoutComments(CDuvuZuzodivText::ReadCommentary(book)),
        CString(u"4:1 Text\r\n4:2 More\r\n"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
