/*
 * Checks how tnd text with backslash markers is reduced to chapter and verse lines, at three
 * levels. CleanText strips inline markers from one string, SimplifyText picks and joins lines of a
 * whole text, and SimplifyFile does the same from path to path, with an error string on failure.
 * The string tests spell out their expected results, while the file test compares raw bytes with a
 * stored fixture.
 */
#include "import/SourceData/TndSimplifier.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {
namespace ZARN_UNITY_ID {

std::string Fixture(const char* name)
{
    return std::string(ZARN_SOURCE_DIR) + "/tests/fixtures/sourcedata/" + name;
}

std::string Bytes(const std::string& path)
{
    // Binary mode keeps \r\n as two bytes on every platform, so line ends count in the comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TndSimplifierTest, SpansAndMarkersAreRemovedInTheirOrder)
{
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {u"In \\imp the\\imp* beginning\\rgm note\\rgm*", u"In the beginning"},
        {u"a\\rgm x\\rgm*b\\rgm y\\rgm*c", u"abc"},                       // every span of a kind
        {u"a\\rgm*b\\rgm c", u"a\\rgm*b\\rgm c"},                         // closing before opening stops
        {u"a\\rgm open only", u"a\\rgm open only"},                       // no closing marker
        {u"a\\brk 1\\brk*\\tei 2\\tei*\\+rgi 3\\+rgi*\\rgi 4\\rgi*z", u"az"},
        {u"\u00C2\u00B6\\tbb __\\tbb*x\u00C2\u00B6\\tbb __\\tbb*", u"x\u00C2\u00B6\\tbb __\\tbb*"}, // first only
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTndSimplifier::CleanText(c.in), CString(c.out)) << CString(c.in).ToUtf8();
}

TEST(TndSimplifierTest, KeepsChapterAndVerseLinesAndTheMl1TextAfterAnSl1Line)
{
    // Only the first "\ml1 " after "\sl1 " is kept; other markers are dropped.
    const CString in = u"\\c 1\r\n\\p\r\n\\v 3\r\n\\sl1 x\r\n\\ml1 In \\imp the\\imp* beginning\\rgm note\\rgm*\r\n"
                       u"\\ml1 dropped\r\n\\v 4\r\n\\ml1 no sl1\r\n\\f note\r\n";
    // Each kept line starts with \r\n instead of ending with it, and a verse number is followed by
    // a blank even when no text follows, as in verse 4.
    EXPECT_EQ(CTndSimplifier::SimplifyText(in), CString(u"\r\n\\c 1\r\n\\v 3 In the beginning \r\n\\v 4 "));
}

TEST(TndSimplifierTest, LastLineWithoutItsEndAndLinuxLineEndsLoseNoCharacters)
{
    EXPECT_EQ(CTndSimplifier::SimplifyText(u"\\v 1\r\n\\c 12"), CString(u"\r\n\\v 1 \r\n\\c 12"));
    // Bare \n input still comes out with \r\n.
    EXPECT_EQ(CTndSimplifier::SimplifyText(u"\\c 1\n\\v 2\n\\v 3"), CString(u"\r\n\\c 1\r\n\\v 2 \r\n\\v 3 "));
}

TEST(TndSimplifierTest, FilePassesUtf8BytesThroughUnchanged)
{
    QTemporaryDir dir;
    const std::string out = dir.path().toStdString() + "/simple.SFM";
    CString error;
    ASSERT_TRUE(CTndSimplifier::SimplifyFile(
        CString::FromUtf8(Fixture("genesis.tnd.SFM")), CString::FromUtf8(out), error));
    EXPECT_EQ(Bytes(out), Bytes(Fixture("genesis.simplified.SFM")));
}

TEST(TndSimplifierTest, MissingInputWritesNothingAndSaysSo)
{
    QTemporaryDir dir;
    const std::string out = dir.path().toStdString() + "/simple.SFM";
    CString error;
    EXPECT_FALSE(CTndSimplifier::SimplifyFile(
        CString::FromUtf8(dir.path().toStdString() + "/missing.SFM"), CString::FromUtf8(out), error));
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_NE(error.Find(u"missing.SFM"), -1);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
