/*
 * Checks the record format of CSemanticRepresentationFile: reference, verse text and analysis,
 * each followed by "~|~", then a blank line. FormatRecord writes one record and refuses texts that
 * would break this shape, while ParseText reads many and collects the lines it cannot use.
 */
#include "import/SourceData/SemanticRepresentationFile.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

TEST(SemanticRepresentationFileTest, RecordsReadBackAsWritten)
{
    CString problem;
    CString a;
    CString b;
    ASSERT_TRUE(CSemanticRepresentationFile::FormatRecord(u"1 Samuel 3:4", u"The LORD called.", u"(1 call)", a, problem));
    ASSERT_TRUE(CSemanticRepresentationFile::FormatRecord(u"Genesis 12:10", u"There was famine.", u"", b, problem));
    // An empty analysis still gets its closing separator, so the record keeps its three fields.
    EXPECT_EQ(b, CString(u"Genesis 12:10~|~There was famine.~|~\r\n\r\n"));

    CStringArray problems;
    const auto records = CSemanticRepresentationFile::ParseText(a + b, problems);
    EXPECT_EQ(problems.GetSize(), 0);
    ASSERT_EQ(records.size(), 2u);
    // The book name has a digit and a space of its own: "1 Samuel 3:4" must split into "1 Samuel",
    // 3 and 4.
    EXPECT_EQ(records[0].bookName, CString(u"1 Samuel"));
    EXPECT_EQ(records[0].chapter, 3);
    EXPECT_EQ(records[0].verse, 4);
    EXPECT_EQ(records[0].verseText, CString(u"The LORD called."));
    EXPECT_EQ(records[0].analysis, CString(u"(1 call)"));
    EXPECT_EQ(records[1].bookName, CString(u"Genesis"));
    EXPECT_EQ(records[1].analysis, CString());
}

TEST(SemanticRepresentationFileTest, TextsThatWouldBreakTheRecordAreRefusedByReference)
{
    // Each text is tried as the analysis and then as the verse text, since either field could
    // break the record.
    for (const char16_t* text : {u"a~|~b", u"line\r\nbreak", u"lf\nonly"}) {
        CString record = u"old";
        CString problem;
        EXPECT_FALSE(CSemanticRepresentationFile::FormatRecord(u"John 3:16", u"ok", text, record, problem));
        EXPECT_FALSE(CSemanticRepresentationFile::FormatRecord(u"John 3:16", text, u"ok", record, problem));
        EXPECT_TRUE(record.IsEmpty());
        EXPECT_NE(problem.Find(u"John 3:16"), -1);
    }
}

TEST(SemanticRepresentationFileTest, DamagedLinesAreNamedAndPassedOver)
{
    CStringArray problems;
    // The first line has no separator and the second no chapter number, so both are reported;
    // blank lines are not, and the good record after them is still read.
    const auto records = CSemanticRepresentationFile::ParseText(
        u"no separators\r\n\r\nJohn x:1~|~a~|~b\r\nJohn 3:16~|~v~|~a\r\n\r\n", problems);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].verse, 16);
    ASSERT_EQ(problems.GetSize(), 2);
    EXPECT_EQ(problems[0], CString(u"no separators"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
