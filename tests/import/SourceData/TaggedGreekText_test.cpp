/*
 * Feeds a book of tagged Greek records to CTaggedGreekText and checks the one string made for each
 * verse. ConvertTag rewrites the category prefix of a single tag, and the tags inside the text
 * that ReadBook returns come out in the same converted form.
 */
#include "import/SourceData/TaggedGreekText.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

TEST(TaggedGreekTextTest, TagsTakeTheirCategoryPrefix)
{
    // T-NSM and the empty tag come back as they went in; V-PAI-3S gains 1A after its V.
    const struct {
        const char16_t* tag;
        const char16_t* converted;
    } cases[] = {
        {u"N-NSF", u"N-1ANSF"}, {u"NX", u"p-1A"}, {u"V-PAI-3S", u"V-1A-PAI-3S"}, {u"AB", u"a-A"},
        {u"A-NSM", u"A-ANSM"}, {u"PREP", u"P-AREP"}, {u"CONJ", u"C-AONJ"}, {u"T-NSM", u"T-NSM"}, {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTaggedGreekText::ConvertTag(c.tag), CString(c.converted)) << CString(c.tag).ToUtf8();
}

TEST(TaggedGreekTextTest, EveryChapterOfTheBookIsRead)
{
    // Two chapters; reference lines and other lines never reach the text.
    const CString book = u"\\rf 01-001-001-001~\r\n\\wd en\r\n\\wu x\r\n\\tg PREP\r\n\\lu en\r\n\\eg in\r\n\\xx skipped\r\n"
                         u"\\rf 01-001-001-002~\r\n\\wd arche\r\n\\tg N-DSF\r\n\\lu arche\r\n\\eg beginning\r\n"
                         u"\\rf 01-001-012-001~\r\n\\wd kai\r\n\\tg CONJ\r\n"
                         u"\\rf 01-002-001-001~\r\n\\wd logos\r\n\\tg N-NSM\r\n\\lu logos\r\n\\eg word";
    const auto verses = CTaggedGreekText::ReadBook(book);
    ASSERT_EQ(verses.size(), 3u);
    EXPECT_EQ(verses[0].chapter, 1);
    EXPECT_EQ(verses[0].verse, 1);
    // The \rf lines ending in 001 and 002 share chapter 1 and verse 1, so their words are joined
    // in one text, closed by ten exclamation marks.
    EXPECT_EQ(verses[0].text, CString(u"~\\wd en~\\wu x~\\tg P-AREP~\\lu en~\\eg in"
                                      u"~\\wd arche~\\tg N-1ADSF~\\lu arche~\\eg beginning~!!!!!!!!!!"));
    EXPECT_EQ(verses[1].verse, 12);
    EXPECT_EQ(verses[1].text, CString(u"~\\wd kai~\\tg C-AONJ~!!!!!!!!!!"));
    EXPECT_EQ(verses[2].chapter, 2);
    EXPECT_EQ(verses[2].text, CString(u"~\\wd logos~\\tg N-1ANSM~\\lu logos~\\eg word~!!!!!!!!!!"));
}

TEST(TaggedGreekTextTest, VerseWithoutWordsIsMarkedMissing)
{
    const auto verses = CTaggedGreekText::ReadBook(u"\\rf 01-003-004-001~\r\n\\sp heading only\r\n");
    ASSERT_EQ(verses.size(), 1u);
    // The \sp line is dropped, yet its verse is kept with the closing marks alone.
    EXPECT_EQ(verses[0].text, CString(u"!!!!!!!!!!"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
