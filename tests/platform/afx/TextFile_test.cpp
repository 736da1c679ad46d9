/*
 * Checks reading and writing of text files in five encodings, through the file class and the two
 * whole-file helpers, against real files on disk. Each test works in a temporary folder of its
 * own. Input is laid down as raw bytes and output is read back as raw bytes, so an error made both
 * in encoding and in decoding cannot cancel itself out. The tests also cover detection of the
 * encoding, damaged input, line reading, appending, failures, links, permissions and the case of
 * file names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/afx/TextFile.h"

namespace {
namespace ZARN_UNITY_ID {

namespace fs = std::filesystem;

namespace {

// Bytes of a literal that holds zero bytes, without its terminator.
template <std::size_t N> std::string Bytes(const char (&literal)[N])
{
    // N counts the terminator, hence N - 1. The length is passed because building from a bare
    // pointer would stop at the first zero byte, after one character of UTF-16.
    return std::string(literal, N - 1);
}

// gtest makes a new fixture object for each test, so each gets an empty folder, removed afterwards
// with its contents. The random part of the name keeps runs in parallel apart, and FileCount can
// rely on seeing only what the test made.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("zarn-textfile-" + std::to_string(std::random_device()()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    CString PathOf(const char* name) const { return CString::FromUtf8((m_folder / name).string()); }
    void WriteBytes(const char* name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // the next call opens it. Binary mode keeps line ends from being translated.
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string ReadBytes(const char* name) const
    {
        std::ifstream in(m_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int FileCount() const { return static_cast<int>(std::distance(fs::directory_iterator(m_folder), {})); }

    fs::path m_folder;
};

TEST_F(TextFileTest, EachEncodingWritesItsBytesAndReadsBackByDetection)
{
    const CString text(u"Zo\u00EB \u20AC\r\nx\n");
    // The same text is spelled out in each encoding: the euro sign is AC 20 in little-endian
    // UTF-16, E2 82 AC in UTF-8 and 80 in the 8-bit code page. Both kinds of line end must pass
    // through unchanged.
    struct Case {
        CTextFile::Encoding encoding;
        std::string bytes;
    } cases[] = {
        {CTextFile::encodingUtf16, Bytes("Z\0o\0\xEB\0 \0\xAC\x20\r\0\n\0x\0\n\0")},
        {CTextFile::encodingUtf16Bom, Bytes("\xFF\xFEZ\0o\0\xEB\0 \0\xAC\x20\r\0\n\0x\0\n\0")},
        {CTextFile::encodingUtf8, "Zo\xC3\xAB \xE2\x82\xAC\r\nx\n"},
        {CTextFile::encodingUtf8Bom, "\xEF\xBB\xBFZo\xC3\xAB \xE2\x82\xAC\r\nx\n"},
        {CTextFile::encodingAnsi, "Zo\xEB \x80\r\nx\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        ASSERT_TRUE(AfxWriteTextFile(PathOf("t.txt"), text, c.encoding));
        EXPECT_EQ(ReadBytes("t.txt"), c.bytes);

        CTextFile file;
        // No encoding is given, so the file's content has to reveal it. In the 8-bit case, EB
        // followed by a blank is not valid UTF-8, which rules that encoding out.
        ASSERT_TRUE(file.Open(PathOf("t.txt"), CTextFile::modeRead));
        EXPECT_EQ(file.GetEncoding(), c.encoding);
        CString back;
        EXPECT_TRUE(file.ReadAll(back));
        EXPECT_EQ(back, text);
    }
    EXPECT_EQ(FileCount(), 1); // no temporary files left beside it
}

// With the line end kept, an empty line reads as "\n" and cannot be confused with the end of the
// file, which gives FALSE and an empty string. The last line is returned although it has no end.
TEST_F(TextFileTest, LinesKeepTheirEnds)
{
    WriteBytes("lines.txt", "one\r\ntwo\n\nlast");
    CTextFile file;
    ASSERT_TRUE(file.Open(PathOf("lines.txt"), CTextFile::modeRead, CTextFile::encodingUtf8));
    CString line;
    for (const char16_t* expected : {u"one\r\n", u"two\n", u"\n", u"last"}) {
        EXPECT_TRUE(file.ReadLine(line));
        EXPECT_EQ(line, CString(expected));
    }
    EXPECT_FALSE(file.ReadLine(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST_F(TextFileTest, LineLengthLimitLeavesTheRestForTheNextRead)
{
    WriteBytes("long.txt", "abcdefg\nh");
    CTextFile file;
    ASSERT_TRUE(file.Open(PathOf("long.txt"), CTextFile::modeRead));
    CString line;
    // The limit cuts the line after three characters. The next call goes on at "defg" and still
    // stops at the newline, not at its own limit of 100, and ReadAll then takes only what is left.
    ASSERT_TRUE(file.ReadLine(line, 3));
    EXPECT_EQ(line, CString(u"abc"));
    ASSERT_TRUE(file.ReadLine(line, 100));
    EXPECT_EQ(line, CString(u"defg\n"));
    CString rest;
    EXPECT_TRUE(file.ReadAll(rest));
    EXPECT_EQ(rest, CString(u"h"));
}

// Under plain UTF-16 the mark is an ordinary character, U+FEFF, and so survives a later rewrite.
// The encoding with a mark, and detection, both strip it. The literal is split after \xFE because
// the E that follows is itself a hex digit.
TEST_F(TextFileTest, MarkIsKeptOnlyWhenTheEncodingHasNone)
{
    // The settings file is read as plain UTF-16: a mark written by another tool stays.
    WriteBytes("marked.ini",
        Bytes("\xFF\xFE"
              "E\0n\0\r\0\n\0"));
    CString text;
    ASSERT_TRUE(AfxReadTextFile(PathOf("marked.ini"), text, CTextFile::encodingUtf16));
    EXPECT_EQ(text, CString(u"\uFEFFEn\r\n"));
    ASSERT_TRUE(AfxReadTextFile(PathOf("marked.ini"), text, CTextFile::encodingUtf16Bom));
    EXPECT_EQ(text, CString(u"En\r\n"));
    ASSERT_TRUE(AfxReadTextFile(PathOf("marked.ini"), text));
    EXPECT_EQ(text, CString(u"En\r\n"));

    WriteBytes("plain.txt", "abc");
    // Asking for the encoding with a mark does not demand one: a file without it reads in full.
    ASSERT_TRUE(AfxReadTextFile(PathOf("plain.txt"), text, CTextFile::encodingUtf8Bom));
    EXPECT_EQ(text, CString(u"abc"));
}

TEST_F(TextFileTest, DamagedBytesReadAsReplacementCharacters)
{
    CString text;
    // C3 needs a continuation byte and '(' is not one, so C3 alone is replaced and the bracket is
    // kept. FF never occurs in UTF-8.
    WriteBytes("bad8.txt", "a\xC3(\xFF");
    ASSERT_TRUE(AfxReadTextFile(PathOf("bad8.txt"), text, CTextFile::encodingUtf8));
    EXPECT_EQ(text, CString(u"a\uFFFD(\uFFFD"));
    // Not UTF-8 and without zero bytes: the 8-bit code page.
    ASSERT_TRUE(AfxReadTextFile(PathOf("bad8.txt"), text));
    EXPECT_EQ(text, CString(u"a\u00C3(\u00FF"));

    // Three bytes make one UTF-16 unit and a half. The odd byte becomes a replacement character
    // instead of being dropped silently.
    WriteBytes("odd16.txt", Bytes("a\0b"));
    ASSERT_TRUE(AfxReadTextFile(PathOf("odd16.txt"), text, CTextFile::encodingUtf16));
    EXPECT_EQ(text, CString(u"a\uFFFD"));

    WriteBytes("empty.txt", "");
    ASSERT_TRUE(AfxReadTextFile(PathOf("empty.txt"), text));
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(TextFileTest, AnsiWritesQuestionMarksForCharactersItLacks)
{
    // The emoji is a surrogate pair but gives a single question mark: the replacement goes by
    // character, not by code unit.
    ASSERT_TRUE(AfxWriteTextFile(
        PathOf("a.txt"), CString(u"\u03A9-\U0001F600-\u0153\u00FF"), CTextFile::encodingAnsi));
    EXPECT_EQ(ReadBytes("a.txt"), "?-?-\x9C\xFF");
}

TEST_F(TextFileTest, EveryAnsiByteSurvivesReadingAndWriting)
{
    // UTF-8 read as 8-bit text must come back byte for byte, the code page's
    // five unassigned bytes included.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    WriteBytes("all.txt", all);
    CString text;
    ASSERT_TRUE(AfxReadTextFile(PathOf("all.txt"), text, CTextFile::encodingAnsi));
    EXPECT_EQ(text.GetLength(), 255);
    // The bytes start at 1, so byte 0x80 sits at index 0x7F. It reads as the euro sign, which
    // shows that the code page is not plain Latin-1.
    EXPECT_EQ(text[0x80 - 1], u'\u20AC');
    ASSERT_TRUE(AfxWriteTextFile(PathOf("copy.txt"), text, CTextFile::encodingAnsi));
    EXPECT_EQ(ReadBytes("copy.txt"), all);
}

TEST_F(TextFileTest, AppendWritesTheMarkOnlyIntoAnEmptyFile)
{
    // The first pass creates the file and writes the mark; the second finds content and must not,
    // since a mark in the middle would be read back as a character.
    for (int i = 0; i < 2; ++i) {
        CTextFile file;
        ASSERT_TRUE(file.Open(PathOf("log.txt"), CTextFile::modeAppend, CTextFile::encodingUtf16Bom));
        EXPECT_TRUE(file.WriteString(CString(u"r\r\n")));
        EXPECT_TRUE(file.Close());
    }
    EXPECT_EQ(ReadBytes("log.txt"), Bytes("\xFF\xFEr\0\r\0\n\0r\0\r\0\n\0"));

    {
        CTextFile file; // closed and flushed when it goes out of scope
        // Opening for writing discards the two records appended above. The lone \r is written as
        // it stands.
        ASSERT_TRUE(file.Open(PathOf("log.txt"), CTextFile::modeWrite, CTextFile::encodingAnsi));
        file.WriteString(CString(u"issue\r"));
    }
    EXPECT_EQ(ReadBytes("log.txt"), "issue\r");
}

TEST_F(TextFileTest, FailuresReturnFalse)
{
    CTextFile file;
    EXPECT_FALSE(file.Open(PathOf("missing.txt"), CTextFile::modeRead));
    // A folder exists and on some systems can be opened like a file, so it needs refusing in its
    // own right.
    EXPECT_FALSE(file.Open(CString::FromUtf8(m_folder.string()), CTextFile::modeRead));
    EXPECT_FALSE(file.Open(PathOf("no-such-folder/x.txt"), CTextFile::modeWrite));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.WriteString(CString(u"x")));
    CString line;
    EXPECT_FALSE(file.ReadLine(line));
    EXPECT_FALSE(AfxWriteTextFile(PathOf("no-such-folder/x.txt"), CString(u"x"), CTextFile::encodingUtf8));

    // The same object opens normally after the failed attempts, so a failure leaves nothing behind
    // that blocks it.
    ASSERT_TRUE(file.Open(PathOf("w.txt"), CTextFile::modeWrite));
    EXPECT_FALSE(file.ReadLine(line)); // open for writing only
    EXPECT_TRUE(file.Close());

    // A failed read empties the text, so a caller that ignores the result does not go on with old
    // content.
    CString text(u"kept");
    EXPECT_FALSE(AfxReadTextFile(PathOf("missing.txt"), text));
    EXPECT_TRUE(text.IsEmpty());
}

// A new file swapped in under the link's name would replace the link and leave "old" in the real
// file, so the link has to be followed first. A replacement file would also start with default
// permissions, which is why the owner-only ones are checked.
TEST_F(TextFileTest, ReplacingWritesThroughALinkAndKeepsPermissions)
{
    WriteBytes("real.txt", "old");
    fs::permissions(m_folder / "real.txt", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(m_folder / "real.txt", m_folder / "link.txt");
    ASSERT_TRUE(AfxWriteTextFile(PathOf("link.txt"), CString(u"new"), CTextFile::encodingUtf8));
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.txt"));
    EXPECT_EQ(ReadBytes("real.txt"), "new");
    EXPECT_EQ(
        fs::status(m_folder / "real.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(TextFileTest, NamesAreFoundIgnoringCase)
{
    WriteBytes("ZARN.INI", Bytes("E\0n\0"));
    CString text;
    ASSERT_TRUE(AfxReadTextFile(PathOf("zarn.ini"), text, CTextFile::encodingUtf16));
    EXPECT_EQ(text, CString(u"En"));
    // Writing replaces that file rather than making a second one.
    ASSERT_TRUE(AfxWriteTextFile(PathOf("Zarn.Ini"), CString(u"Fr"), CTextFile::encodingUtf16));
    // The content is read back under the first spelling, so the file must have kept its name on
    // disk although it was written as "Zarn.Ini".
    EXPECT_EQ(ReadBytes("ZARN.INI"), Bytes("F\0r\0"));
    EXPECT_EQ(FileCount(), 1);
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
