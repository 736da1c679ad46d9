#include "import/SourceData/BhsKjvText.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

// One BHS word: surface, U+FFED, unit, U+FFEB, tag, U+FFEB and one more character.
CString Word(const char16_t* surface, const char16_t* unit, const char16_t* tag)
{
    return CString(surface) + u"\uFFED" + unit + u"\uFFEB" + tag + u"\uFFEB" + u"x";
}

TEST(BhsKjvTextTest, BhsWordsBecomeTaggedRecords)
{
    // Two groups; the character before each group separator is dropped.
    const CString verse = CString(u"lead\uFF8D") + Word(u"bara", u"brA", u"VqP3ms") + u"#\uFF8D"
        + Word(u"elohim", u"elohim", u"\uFFDD\uFFD2\uFFDC\uFFF1") + Word(u"et", u"et", u"O");
    EXPECT_EQ(CBhsKjvText::ConvertBhsVerse(verse),
        CString(u"~\\wd bara~\\tg V-1A103sqiIAP00~\\lu brA"
                u"~\\wd elohim~\\tg N-1A1ADR~\\lu elohim"
                u"~\\wd et~\\tg p-1A13SXA~\\lu et~||||||||||"));
}

TEST(BhsKjvTextTest, BhsTagsByTheirFirstLetter)
{
    const struct {
        const char16_t* tag;
        const char16_t* converted;
    } cases[] = {
        {u"NCMS", u"N-1ASADR"}, {u"N", u"N-1AADR"}, {u"Jxx", u"A-AXDP"}, {u"B", u"a-AM"}, {u"P", u"P-A"},
        {u"C", u"C-AC"}, {u"Oanything", u"p-1A13SXA"}, {u"A", u"D"}, {u"\uFFD0\uFFF1", u"D"}, {u"X1", u"X1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBhsKjvText::ConvertBhsVerse(Word(u"w", u"u", c.tag)),
            CString(u"~\\wd w~\\tg ") + c.converted + u"~\\lu u~||||||||||")
            << CString(c.tag).ToUtf8();
    // A group without its separators gives no record.
    EXPECT_EQ(CBhsKjvText::ConvertBhsVerse(u"broken"), CString(u"~||||||||||"));
}

TEST(BhsKjvTextTest, BhsVersesAreFoundByChapterAndWholeNumber)
{
    // Verse numbers start again where a chapter begins; the last character of a line is dropped.
    const CString book = u"1 one-one#\r\n10 one-ten#\r\n1 two-one#\r\n2 two-two#\r\n";
    EXPECT_EQ(CBhsKjvText::FindBhsVerse(book, 1, 1), CString(u"one-one"));
    EXPECT_EQ(CBhsKjvText::FindBhsVerse(book, 1, 10), CString(u"one-ten"));
    EXPECT_EQ(CBhsKjvText::FindBhsVerse(book, 2, 1), CString(u"two-one"));
    EXPECT_EQ(CBhsKjvText::FindBhsVerse(book, 2, 3), CString());
    EXPECT_EQ(CBhsKjvText::FindBhsVerse(book, 1, 2), CString());
}

TEST(BhsKjvTextTest, KjvVerseKeyNeedsItsQuoteAndBracket)
{
    const CString book = u" 3.16\"> 3.16 For God so loved\r\n 3.1\"> 3.1 There was a man\r\n";
    EXPECT_EQ(CBhsKjvText::FindKjvVerse(book, 3, 1), CString(u"There was a man"));
    EXPECT_EQ(CBhsKjvText::FindKjvVerse(book, 3, 16), CString(u"For God so loved"));
    EXPECT_EQ(CBhsKjvText::FindKjvVerse(book, 4, 1), CString());
    // The key needs its blank: chapter 13 is no chapter 3; the first line with a key counts.
    const CString other = u" 13.16\"> 13.16 not this\r\nx 3.16\"> 3.16 this one\r\n 3.16\"> 3.16 nor this\r\n";
    EXPECT_EQ(CBhsKjvText::FindKjvVerse(other, 3, 16), CString(u"this one"));
    EXPECT_EQ(CBhsKjvText::FindKjvVerse(other, 13, 16), CString(u"not this"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
