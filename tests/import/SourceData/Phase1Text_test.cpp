/*
 * Checks both directions of the chapter text that CPhase1Text handles, on plain strings alone:
 * FormatVerse turns one verse with its notes and comments into export lines, and ReadChapter turns
 * the text of a chapter file into a list of verses. Each returns false when it refuses its input
 * and explains why in its last argument, which the tests compare or search.
 */
#include "import/SourceData/Phase1Text.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

TEST(Phase1TextTest, ExportedVerseLinesWithAndWithoutNotes)
{
    CString lines;
    CString problem;
    ASSERT_TRUE(CPhase1Text::FormatVerse(u"John 3:16", u"For God", u"  ", u"", TRUE, lines, problem));
    EXPECT_EQ(lines, CString(u"John 3:16 For God\r\n\r\n"));   // notes of two blanks are none
    ASSERT_TRUE(CPhase1Text::FormatVerse(u"John 3:16", u"For God", u"  a note", u"said", TRUE, lines, problem));
    EXPECT_EQ(lines, CString(u"John 3:16 For God\r\nNotes: a note\r\nComments: said\r\n\r\n"));
    // With FALSE the note and the comment are dropped although both hold text; the accented letter
    // and curly quotes pass unchanged.
    ASSERT_TRUE(CPhase1Text::FormatVerse(u"John 3:16", u"caf\u00E9 \u201Cso\u201D", u"n", u"c", FALSE, lines, problem));
    EXPECT_EQ(lines, CString(u"John 3:16 caf\u00E9 \u201Cso\u201D\r\n\r\n"));
}

TEST(Phase1TextTest, TextTheCodePageCannotHoldIsNamedNotChanged)
{
    // Filled beforehand, so that the empty result below proves a refusal clears it.
    CString lines = u"old";
    CString problem;
    EXPECT_FALSE(CPhase1Text::FormatVerse(u"Genesis 1:1", u"\u05D1\u05E8\u05D0", u"", u"", FALSE, lines, problem));
    EXPECT_TRUE(lines.IsEmpty());
    EXPECT_NE(problem.Find(u"Genesis 1:1"), -1);
    // Only the note holds the Greek letter, so with TRUE the notes are checked as well as the
    // verse.
    EXPECT_FALSE(CPhase1Text::FormatVerse(u"Genesis 1:2", u"ok", u"\u0394", u"", TRUE, lines, problem));
}

TEST(Phase1TextTest, ImportChecksTheNumberingAndTheCount)
{
    std::vector<CString> verses;
    CString message;
    ASSERT_TRUE(CPhase1Text::ReadChapter(u"Heading\r\n1 In the beginning\r\n2.God said\r\n", 2, verses, message));
    ASSERT_EQ(verses.size(), 2u);
    EXPECT_EQ(verses[0], CString(u"In the beginning"));
    EXPECT_EQ(verses[1], CString(u"God said"));   // any one character separates

    // Verse 3 stands where 2 is due, and the message names the number expected, not the one found.
    EXPECT_FALSE(CPhase1Text::ReadChapter(u"H\r\n1 a\r\n3 b\r\n", 2, verses, message));
    EXPECT_EQ(message, CString(u"Something appears to be wrong with verse 2 in this file.  Please correct this problem "
                               u"and then import the data again. (No data was imported.)"));
    EXPECT_FALSE(CPhase1Text::ReadChapter(u"H\r\n1 a\r\n2\r\n", 2, verses, message));   // no separator
    EXPECT_NE(message.Find(u"verse 2 "), -1);
    EXPECT_FALSE(CPhase1Text::ReadChapter(u"H\r\n1 a\r\n2 b\r\n", 3, verses, message));
    EXPECT_EQ(message, CString(u"The number of verses in this file is 2, but the number of verses you wanted to import "
                               u"is 3.  Please correct this problem, and then import the data again. (No data was "
                               u"imported.)"));
    // The first call left two verses here; a refused read must not hand them on.
    EXPECT_TRUE(verses.empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
