// The text tools of the source text editor: Find and Replace All with "?"
// over one verse, the ontology's text export and the analyzer file reader.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"
#include "views/SourceText/OntologyTextExport.h"
#include "views/SourceText/QuorlsAnalyzerFile.h"
#include "views/SourceText/SourceTextSearch.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

using S = CSourceTextSearch;

CString Fixture(const char* name)
{
    return CString::FromUtf8(std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/sourcetext/" + name);
}

// Opened without text mode, so carriage returns and zero bytes reach the comparison unchanged. A
// file that can't be opened gives the same empty array as an empty file.
QByteArray Bytes(const CString& path)
{
    QFile file(QString::fromStdU16String(path.str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result is the zero-based index of the first match at or after start, or -1. Only a "?" may
// lie past the end: "ab?" fits "cab" at 1, with a and b at 1 and 2, while "a?a" in "abab" from 1
// fails, because its last a would have to stand at 4.
TEST(SourceTextSearchTest, FindWithWildcardsFindsExactlyAndStandsQuestionMarkForOneCharacter)
{
    struct Case {
        const char16_t* text;
        const char16_t* pattern;
        int start;
        int expected;
    };
    const Case cases[] = {
        {u"aaa", u"aa", 0, 0}, // overlapping matches are all found
        {u"aaa", u"aa", 1, 1},
        {u"aaa", u"aa", 2, -1},
        {u"abc", u"b", -5, 1}, // a negative start is the text's start
        {u"abc", u"c", 4, -1}, // past the end
        {u"God made", u"god", 0, -1}, // case matters
        {u"son and sun", u"s?n", 0, 0},
        {u"son and sun", u"s?n", 1, 8},
        {u"a b", u"a?b", 0, 0}, // "?" stands for a blank too
        {u"cab", u"ab?", 0, 1}, // a final "?" may stand past the end
        {u"cab", u"ab??", 0, 1},
        {u"sxn sin", u"s?n", 0, 0},
        {u"sa sxxn sun", u"s?n", 0, 8}, // candidates that fail move on by one
        {u"abab", u"a?a", 1, -1},
        {u"", u"a?", 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S::FindWithWildcards(c.text, c.pattern, c.start), c.expected)
            << CString(c.text).ToUtf8() << " / " << CString(c.pattern).ToUtf8() << " from " << c.start;
}

TEST(SourceTextSearchTest, MergeWildcardReplacementTakesTheMatchedCharacters)
{
    EXPECT_EQ(S::MergeWildcardReplacement(u"m?n", u"son"), CString(u"mon"));
    EXPECT_EQ(S::MergeWildcardReplacement(u"?x", u"son"), CString(u"sx"));
    EXPECT_EQ(S::MergeWildcardReplacement(u"ab??", u"a"), CString(u"ab"));
    EXPECT_EQ(S::MergeWildcardReplacement(u"plain", u"son"), CString(u"plain"));
}

TEST(SourceTextSearchTest, ReplaceAllRewritesEveryMatchAndAlwaysEnds)
{
    struct Case {
        const char16_t* text;
        const char16_t* search;
        const char16_t* replace;
        const char16_t* expected;
    };
    // The search has to go on behind the inserted text: after "a" became "ba", looking at index 1
    // again would find the new a and never end. After a deletion it goes on at the same index,
    // since the next a of "aaa" has moved up to 0. The replacement '' means delete.
    const Case cases[] = {
        {u"a", u"a", u"ba", u"ba"}, // the replacement holds the search text
        {u"a a", u"a", u"aa", u"aa aa"},
        {u"a a", u"a", u"ab", u"ab ab"},
        {u"son and sun", u"s?n", u"m?n", u"mon and mun"},
        {u"son", u"s?n", u"?x", u"sx"},
        {u"aaa", u"a", u"''", u""}, // every match deleted, none skipped
        {u"one two one", u"one ", u"''", u"two one"},
        {u"cab", u"ab?", u"''", u"c"}, // the span runs to the text's end
        {u"nothing here", u"x?z", u"y", u"nothing here"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        S::Hooks hooks;
        // With TRUE for replacing all, no question may come up; one that does fails the test.
        hooks.ask = [](const CString& question, UINT) -> int {
            ADD_FAILURE() << "asked " << question.ToUtf8();
            return IDCANCEL;
        };
        BOOL changed = FALSE;
        // The result 1 means the verse was searched to its end, also where nothing matched.
        // Whether the text was altered is told by changed, which stays FALSE only for "nothing
        // here".
        EXPECT_EQ(S::SearchVerse(text, c.search, c.replace, TRUE, hooks, changed), 1);
        EXPECT_EQ(text, CString(c.expected)) << CString(c.text).ToUtf8() << " / " << CString(c.search).ToUtf8();
        EXPECT_EQ(changed, CString(c.text) != CString(c.expected));
    }
}

TEST(SourceTextSearchTest, QuestionsDecideEachMatchAndCancelOrNoStops)
{
    struct Case {
        const char16_t* replace;
        std::vector<int> answers;
        const char16_t* question;
        int result;
        const char16_t* expected;
        BOOL changed;
    };
    // With a replacement, Yes replaces, No leaves the match and goes on, and Cancel stops with 0
    // but keeps what was replaced before, as in "x a a". Deleting the middle a leaves both blanks.
    // An empty replacement only searches: the text stays as it is, and there No stops with 0.
    const Case cases[] = {
        {u"x", {IDYES, IDNO, IDYES}, u"Do you want to replace this word?", 1, u"x a x", TRUE},
        {u"x", {IDYES, IDCANCEL}, u"Do you want to replace this word?", 0, u"x a a", TRUE},
        {u"''", {IDNO, IDYES, IDNO}, u"Do you want to delete this word?", 1, u"a  a", TRUE},
        {u"", {IDYES, IDYES, IDYES}, u"Do you want to continue searching?", 1, u"a a a", FALSE},
        {u"", {IDYES, IDNO}, u"Do you want to continue searching?", 0, u"a a a", FALSE},
    };
    for (const Case& c : cases) {
        CString text = u"a a a";
        std::size_t asked = 0;
        std::vector<std::pair<int, int>> shown;
        S::Hooks hooks;
        hooks.showMatch = [&](const CString&, int first, int count) { shown.emplace_back(first, count); };
        hooks.ask = [&](const CString& question, UINT type) -> int {
            EXPECT_EQ(question, CString(c.question));
            EXPECT_EQ(type, CString(c.replace).IsEmpty() ? MB_YESNO : MB_YESNOCANCEL);
            // Cancel stands in once the scripted answers are used up, so the vector is never read
            // past its end.
            return asked < c.answers.size() ? c.answers[asked++] : IDCANCEL;
        };
        BOOL changed = FALSE;
        EXPECT_EQ(S::SearchVerse(text, u"a", c.replace, FALSE, hooks, changed), c.result);
        EXPECT_EQ(asked, c.answers.size());
        EXPECT_EQ(text, CString(c.expected));
        EXPECT_EQ(changed, c.changed);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), std::make_pair(0, 1));
    }
}

// The pattern has three characters, but from index 1 only a and b are left before the end of
// "cab", so the count handed to showMatch is 2 and not 3.
TEST(SourceTextSearchTest, MatchAtTheTextsEndIsHighlightedToTheEnd)
{
    CString text = u"cab";
    std::vector<std::pair<int, int>> shown;
    S::Hooks hooks;
    hooks.showMatch = [&](const CString&, int first, int count) { shown.emplace_back(first, count); };
    hooks.ask = [](const CString&, UINT) -> int { return IDYES; };
    BOOL changed = FALSE;
    EXPECT_EQ(S::SearchVerse(text, u"ab?", u"", FALSE, hooks, changed), 1);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// Occurrences come before glosses in the parameters but after them in the brace list. Both are
// vectors of CString, so mixing them up would compile and only show in the written text.
COntologyTextExport::Category Category(const char16_t* heading, std::vector<CString> stems,
    std::vector<CString> occurrences, std::vector<CString> glosses)
{
    return {heading, std::move(stems), std::move(glosses), std::move(occurrences)};
}

TEST(OntologyTextExportTest, WritesTheFixtureLayoutAsUtf16WithoutMark)
{
    const std::vector<COntologyTextExport::Category> categories = {
        Category(u"Nouns", {u"love", u"love", u"king", u"righteousness"}, {u"12", u"", u"3", u"150"},
            {u"affection", u"beloved", u"ruler", u"justice"}),
        Category(u"Verbs", {}, {}, {}),
        Category(u"Particles", {u"ne\u0301"}, {u"5"}, {u"not"}),
    };
    QTemporaryDir dir;
    const CString path = CString::FromUtf8(dir.filePath("ZARN Ontology.txt").toStdString());
    ASSERT_TRUE(COntologyTextExport::WriteFile(path, COntologyTextExport::BuildText(categories)));
    const QByteArray written = Bytes(path);
    EXPECT_EQ(written, Bytes(Fixture("ontology-export.txt")));
    // Two files that couldn't be read would also compare as equal, so the size is checked as well.
    ASSERT_GE(written.size(), 2);
    // The length 2 is given because the zero byte would otherwise end the literal. N followed by
    // zero is little-endian UTF-16 for the first letter of "Nouns"; a byte order mark would stand
    // before it.
    EXPECT_EQ(written.left(2), QByteArray("N\0", 2));
}

TEST(OntologyTextExportTest, SenseLettersCountTheRunOfTheSameStem)
{
    // The letter counts back over equal neighbours only: the "go" at index 2 has two before it and
    // gets C, while the one at 4 follows "see" and starts again with A. Entries of one stem must
    // therefore stand together in the list.
    const std::vector<CString> stems = {u"go", u"go", u"go", u"see", u"go"};
    const char16_t* expected[] = {u"A", u"B", u"C", u"A", u"A"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(COntologyTextExport::SenseLetter(stems, i), CString(expected[i])) << i;
    EXPECT_EQ(COntologyTextExport::Categories().size(), 7u);
    EXPECT_EQ(COntologyTextExport::Categories().back(), std::make_pair(8, CString(u"Particles")));
}

TEST(OntologyTextExportTest, FileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    EXPECT_FALSE(COntologyTextExport::WriteFile(
        CString::FromUtf8(dir.filePath("missing/ZARN Ontology.txt").toStdString()), u"Nouns\r\n"));
}

TEST(QuorlsAnalyzerFileTest, ReadsTheFixtureKeepingLongLinesWhole)
{
    std::vector<CQuorlsAnalyzerFile::VerseString> verses;
    CString error;
    ASSERT_TRUE(CQuorlsAnalyzerFile::Read(Fixture("analyzer.zarn"), verses, error)) << error.ToUtf8();
    EXPECT_TRUE(error.IsEmpty());
    ASSERT_EQ(verses.size(), 5u);
    EXPECT_EQ(verses[0].chapter, 1);
    EXPECT_EQ(verses[0].verse, 1);
    EXPECT_EQ(verses[0].text, CString(u"In the beginning God created the heavens and the earth."));
    // Windows-1252 quotes and accents; a lone LF stays in the text
    EXPECT_EQ(verses[1].verse, 2);
    EXPECT_EQ(verses[1].text, CString(u"The \u201Cearth\u201D was caf\u00E9.\n"));
    // two strings for one verse: both, in order
    EXPECT_EQ(verses[2].verse, 3);
    EXPECT_EQ(verses[2].text, CString(u"first"));
    EXPECT_EQ(verses[3].verse, 3);
    EXPECT_EQ(verses[3].text, CString(u"second"));
    // a line far past 59,999 bytes comes whole; a marker inside it is text
    EXPECT_EQ(verses[4].chapter, 2);
    EXPECT_EQ(verses[4].verse, 4);
    // The line ends in the 13 characters of "\verse 5 tail", with 70000 in front of them. A marker
    // therefore counts only where it begins a line.
    EXPECT_EQ(verses[4].text.GetLength(), 70000 + 13);
    EXPECT_EQ(verses[4].text.Right(13), CString(u"\\verse 5 tail"));
}

TEST(QuorlsAnalyzerFileTest, DamagedFilesAreRefusedWhole)
{
    struct Case {
        const char16_t* text;
        const char16_t* error;
    };
    // Line numbers count from 1, and the line at fault is quoted in the message. A verse must be
    // one positive number, so 0 and 3-4 are refused, as is a chapter of 99999.
    const Case cases[] = {
        {u"\\verse-string early\r\n", u"line 1 (\"\\verse-string early\") comes before its chapter and verse numbers."},
        {u"\\chapter 1\r\n\\verse-string early\r\n", u"line 2 (\"\\verse-string early\") comes before"},
        {u"\\verse 2\r\n\\verse-string early\r\n", u"comes before its chapter and verse numbers."},
        {u"\\chapter 1\r\n\\verse 1\r\n\\verse-string ok\r\n\\chapter x\r\n", u"line 4 (\"\\chapter x\") has no valid chapter number."},
        {u"\\chapter 1\r\n\\verse \r\n", u"line 2 (\"\\verse \") has no valid verse number."},
        {u"\\chapter 1\r\n\\verse 0\r\n", u"has no valid verse number."},
        {u"\\chapter 1\r\n\\verse 3-4\r\n", u"has no valid verse number."},
        {u"\\chapter 99999\r\n", u"has no valid chapter number."},
    };
    for (const Case& c : cases) {
        std::vector<CQuorlsAnalyzerFile::VerseString> verses;
        CString error;
        EXPECT_FALSE(CQuorlsAnalyzerFile::Parse(c.text, verses, error)) << CString(c.text).ToUtf8();
        EXPECT_TRUE(verses.empty());
        EXPECT_EQ(error.Find(u"The file can't be imported: "), 0);
        EXPECT_GE(error.Find(c.error), 0) << error.ToUtf8();
    }
    std::vector<CQuorlsAnalyzerFile::VerseString> verses;
    CString error;
    // A file that can't be read gets a message of its own, with the path and without the opening
    // used for damaged contents.
    EXPECT_FALSE(CQuorlsAnalyzerFile::Read(u"/nonexistent/verses.zarn", verses, error));
    EXPECT_EQ(error, CString(u"The file /nonexistent/verses.zarn couldn't be read."));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
