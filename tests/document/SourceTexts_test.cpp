/*
 * Tests how the document reads and writes verse texts held in databases with one table per book.
 * Each test first fills a temporary program folder, with the built demo database or with a small
 * schema written as text, then calls the document and compares what comes back. Generated rows
 * carry their own position in their text, so a wrong row shows in the failure itself. Reads
 * through the fixture's helper name their source type, while the KJV, comment and reference calls
 * go by CurrentSourceTextType, which has to be set before them. Most tests end by checking the
 * scripted message boxes, since silence is part of the expected behaviour.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

const char* const VerseFields = R"(  ID Counter
  Verse Memo
  AnalyzedVerse Memo
  KJV Memo
  Comments Memo
  Reference Text(255)
  Notes Memo
  NoteFonts Memo
)";

// A book table whose rows hold "<tag> <n>" as Verse, AnalyzedVerse and KJV.
std::string BookTable(const CString& book, int rows, const std::string& tag)
{
    // The table name must be the one the document looks up: "The Bible Mini-series" becomes
    // "The_Bible_Miniseries", the blanks turned into underscores and the dash dropped.
    std::string text = "table \"" + CQM1Doc::NormaliseTableName(book).ToUtf8() + "\"\n" + VerseFields;
    // With no rows the heading is left out too, and the table consists of its name and fields
    // alone.
    if (rows > 0)
        text += "  rows Verse, AnalyzedVerse, KJV\n";
    for (int i = 0; i < rows; ++i) {
        // The number is the zero-based row position: with tag "gen", the second row holds "gen 1",
        // "analysis gen 1" and "kjv gen 1".
        const std::string n = tag + " " + std::to_string(i);
        text += "    \"" + n + "\", \"analysis " + n + "\", \"kjv " + n + "\"\n";
    }
    return text;
}

// Googletest builds a new fixture for each test, so database names and the current type set in one
// test do not reach the next.
class SourceTexts : public ::testing::Test {
protected:
    // Declared before the document and therefore destroyed after it: the folder still exists while
    // the document is torn down.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;

    CString Verse(int book, int chapter, int verse, int type, BOOL plain = TRUE)
    {
        // A read that fails must clear its output. If it left the string alone, "stale" would come
        // back and the checks for an empty text would fail.
        CString text = u"stale";
        doc.GetSourceVerse(text, book, chapter, verse, type, plain);
        return text;
    }
};

TEST_F(SourceTexts, TheDemoPassageReadsThroughTheVerseOperations)
{
    folder.CopyBuilt("Bible.mdb");
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    EXPECT_EQ(Verse(ruth, 1, 1, EnglishBible).Left(11), CString(u"In the days"));
    EXPECT_FALSE(doc.CurrentDatabase) << "a successful read closes the database";
    // Passing FALSE for plain asks for the AnalyzedVerse field instead of Verse, hence the markup
    // expected below.
    const CString analysis = Verse(ruth, 1, 2, EnglishBible, FALSE);
    EXPECT_EQ(analysis.Left(5), CString(u"~\\wd "));
    EXPECT_GE(analysis.Find(u"~\\lu {"), 0);
    EXPECT_GE(analysis.Find(u"~|AElimelech|"), 0);
    // No verse of the demo begins with a heading.
    EXPECT_EQ(doc.IsAnalyzedVerseFlagSet(ruth, 1, 1, EnglishBible), 0);
    EXPECT_EQ(doc.IsAnalyzedVerseFlagSet(ruth, 1, 2, EnglishBible), 0);
    // Ruth 1:6 is beyond the demo's last row; 1:23 beyond the chapter.
    EXPECT_EQ(Verse(ruth, 1, 6, EnglishBible), CString());
    EXPECT_EQ(Verse(ruth, 1, 23, EnglishBible), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceTexts, EachTypeReadsItsOwnDatabaseAndBookTable)
{
    doc.EnglishBibleDatabaseName = u"MyBible.mdb";
    doc.GrammarIntroductionDatabaseName = u"Intro.mdb";
    doc.CommunityTextsDatabaseName = u"Community.mdb";
    // The index is the source type. Entries 4, 6 and 7 are the names set just above, which shows
    // that those types follow the document's settings.
    const char* databases[] = {"HebrewOT.mdb", "GreekNT.mdb", "GrammarIntroduction.mdb", "MissionsDocuments.mdb",
        "MyBible.mdb", "VideoSubtitles.mdb", "Intro.mdb", "Community.mdb"};
    std::string schema;
    for (int type = 0; type <= 7; ++type)
        schema += std::string("database \"") + databases[type] + "\"\n" +
            BookTable(CReferenceUtils::GetBookName(1, type), 3, "type" + std::to_string(type));
    // My Examples live in the project itself.
    schema += "database \"English.mdb\"\n" + BookTable(u"Source_My_Examples", 2, "example");
    folder.Write(schema);

    for (int type = 0; type <= 7; ++type) {
        CString expected;
        // Chapter 1 verse 2 is position 1, so type 3 must give "type3 1"; the type in the text
        // tells which database was read.
        expected.Format(u"type%d 1", type);
        EXPECT_EQ(Verse(1, 1, 2, type), expected) << type;
    }
    // Book 11 of this type is read from the open project's Source_My_Examples table, not from
    // GrammarIntroduction.mdb.
    EXPECT_EQ(Verse(11, 1, 2, GrammarIntroduction, FALSE), CString(u"analysis example 1"));
    EXPECT_EQ(Verse(12, 1, 1, GrammarIntroduction), CString());
    // Types on either side of the range 0 to 7 give an empty text, and no message either.
    EXPECT_EQ(Verse(1, 1, 1, 8), CString());
    EXPECT_EQ(Verse(1, 1, 1, -1), CString());
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceTexts, AVerseIsFoundByItsPositionAcrossChapters)
{
    // Genesis 1 has 31 verses: Genesis 2:1 is the row at position 31.
    folder.Write("database \"Bible.mdb\"\n" + BookTable(u"Genesis", 33, "row"));
    EXPECT_EQ(doc.GetVerseRow(1, 2, 1, EnglishBible), 31);
    EXPECT_EQ(Verse(1, 1, 1, EnglishBible), CString(u"row 0"));
    EXPECT_EQ(Verse(1, 2, 1, EnglishBible), CString(u"row 31"));
    // Position 32 is the last of the 33 rows, so the next verse already falls outside the table.
    EXPECT_EQ(Verse(1, 2, 2, EnglishBible), CString(u"row 32"));
    EXPECT_EQ(Verse(1, 2, 3, EnglishBible), CString()) << "no row there";
    // A table name made from a book name with a blank and a dash.
    folder.Write("database \"VideoSubtitles.mdb\"\n" + BookTable(u"The Bible Mini-series", 1, "mini"));
    EXPECT_EQ(Verse(1, 1, 1, VideoSubtitles), CString(u"mini 0"));
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceTexts, KJVTextCommentsAndLastRowFollowTheCurrentType)
{
    folder.Write("database \"Bible.mdb\"\n" + BookTable(u"Genesis", 2, "gen") + BookTable(u"John", 0, "") +
        BookTable(u"The Bible Mini-series", 0, "") + "database \"MissionsDocuments.mdb\"\n" +
        BookTable(CReferenceUtils::GetBookName(1, MissionsDocuments), 1, "m"));
    doc.CurrentSourceTextType = EnglishBible;
    CString text;
    doc.GetKJVVerseText(text, 1, 1, 2, FALSE);
    EXPECT_EQ(text, CString(u"Genesis 1:2 kjv gen 1"));
    doc.GetKJVVerseText(text, 1, 1, 2, TRUE);
    EXPECT_EQ(text, CString(u"Genesis 1:2~kjv gen 1"));

    // Overwrites "kjv gen 0", so the read that follows finds a row whose field is empty, which
    // differs from finding no row.
    doc.StoreKJVText(1, 1, 1, u"");
    doc.GetKJVVerseText(text, 1, 1, 1, FALSE);
    EXPECT_EQ(text, CString(u"Genesis 1:1 ")) << "an empty KJV field gives the reference and a blank";

    doc.SetVerseComments(1, 1, 2, u"Light's first day");
    doc.GetVerseComments(text, 1, 1, 2);
    EXPECT_EQ(text, CString(u"Light's first day"));

    // The last row of a book; an empty book table has none.
    doc.SetAnalyzedVerseByIndex(1, u"last analysis");
    doc.GetAnalyzedVerseByIndex(text, 1);
    EXPECT_EQ(text, CString(u"last analysis"));
    // Position 1 is both the last row and verse 1:2, so the ordinary read must show what was
    // written by book index.
    EXPECT_EQ(Verse(1, 1, 2, EnglishBible, FALSE), CString(u"last analysis"));
    // John's table was created without rows; the text still holds the previous result, so an empty
    // string proves it was cleared.
    doc.GetAnalyzedVerseByIndex(text, 43);
    EXPECT_EQ(text, CString());

    // References are appended to the subtitle book's table.
    doc.AddReferenceRecord(1, 9, 9, u"The Bible Mini-series 1:1");
    ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(u"The_Bible_Miniseries"));
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 1);
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Reference").bstrVal, CString(u"The Bible Mini-series 1:1"));

    // Missions documents take KJV text but give none back; the Greek grammar
    // introduction takes none.
    doc.CurrentSourceTextType = MissionsDocuments;
    doc.StoreKJVText(1, 1, 1, u"stored");
    doc.GetKJVVerseText(text, 1, 1, 1, FALSE);
    EXPECT_EQ(text, CString());
    // The getter returns nothing for this type, so the stored text has to be checked in the table
    // directly.
    ASSERT_TRUE(doc.OpenDatabase(u"MissionsDocuments") &&
        doc.OpenTableRecordset(CReferenceUtils::GetBookName(1, MissionsDocuments)));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"KJV").bstrVal, CString(u"stored"));
    // The schema has no database for this type; both calls must return without a message.
    doc.CurrentSourceTextType = GreekGrammarIntroduction;
    doc.StoreKJVText(1, 1, 1, u"nowhere");
    doc.AddReferenceRecord(1, 1, 1, u"nowhere");
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(SourceTexts, ATildeJoinsOnlyAShortReference)
{
    const int psalms = CReferenceUtils::GetBookNumber(EnglishBible, u"Psalms");
    const int john = CReferenceUtils::GetBookNumber(EnglishBible, u"John");
    std::string schema = "database \"Bible.mdb\"\n" + BookTable(u"Psalms", 0, "") + BookTable(u"John", 0, "");
    folder.Write(schema);
    // Fill the tables far enough for Psalms 119:105 and John 3:16.
    const int psalmRow = doc.GetVerseRow(psalms, 119, 105, EnglishBible);
    // Both tables are still empty here, so the position cannot depend on the rows present.
    const int johnRow = doc.GetVerseRow(john, 3, 16, EnglishBible);
    ASSERT_TRUE(doc.OpenDatabase(u"Bible"));
    // Positions count from zero, so a table needs one row more than the verse's position. With 51
    // verses in John 1 and 25 in John 2, John 3:16 is position 91 and needs 92 rows.
    for (auto [table, rows] : {std::pair{u"Psalms", psalmRow + 1}, std::pair{u"John", johnRow + 1}}) {
        ASSERT_TRUE(doc.OpenTableRecordset(table));
        for (int i = 0; i < rows; ++i) {
            doc.CurrentRecordset->AddNew();
            doc.CurrentRecordset->SetFieldValue(u"KJV", CString(u"text"));
            doc.CurrentRecordset->Update();
        }
    }
    doc.CurrentSourceTextType = EnglishBible;
    CString text;
    doc.GetKJVVerseText(text, john, 3, 16, TRUE);
    EXPECT_EQ(text, CString(u"John 3:16~text"));
    // The same TRUE gives a blank here: "Psalms 119:105" has 14 characters, while "Genesis 1:2"
    // with 11 and "John 3:16" with 9 are joined by the tilde.
    doc.GetKJVVerseText(text, psalms, 119, 105, TRUE);
    EXPECT_EQ(text, CString(u"Psalms 119:105 text"));
}

TEST_F(SourceTexts, FailuresChangeNothingAndSaySoOnlyThroughTheOpeningServices)
{
    folder.Write("database \"Bible.mdb\"\n" + BookTable(u"Genesis", 1, "gen"));
    doc.CurrentSourceTextType = EnglishBible;
    // A verse beyond the last row is neither read nor written.
    doc.SetVerseComments(1, 1, 2, u"lost?");
    doc.StoreKJVText(1, 1, 2, u"lost?");
    ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(u"Genesis"));
    // Still one row: writing past the end must not append one.
    EXPECT_EQ(doc.CurrentRecordset->GetRecordCount(), 1);
    // A missing table says so once and gives the empty text.
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(Verse(2, 1, 1, EnglishBible), CString());
    EXPECT_EQ(script.MessageTexts(), (std::vector<CString>{u"Failed to open table 'Exodus'."}));
    // An empty database setting fails without a word.
    doc.EnglishBibleDatabaseName.Empty();
    CString text = u"stale";
    doc.GetVerseComments(text, 1, 1, 1);
    EXPECT_EQ(text, CString());
    EXPECT_EQ(script.Messages().size(), 1u);
    // Put back so that the 0 expected below comes from the analysis "analysis gen 0", not from a
    // database that could not be opened.
    doc.EnglishBibleDatabaseName = u"Bible.mdb";
    // The flag of an analysis without a clause opener is 0.
    EXPECT_EQ(doc.IsAnalyzedVerseFlagSet(1, 1, 1, EnglishBible), 0);
}

TEST_F(SourceTexts, TheLongestTextIsWrittenAndALongerOneRefused)
{
    folder.Write("database \"Bible.mdb\"\n" + BookTable(u"Genesis", 1, "gen"));
    doc.CurrentSourceTextType = EnglishBible;
    // 499999 characters are accepted; the one added further down makes 500000, which is refused
    // with a message.
    const CString longest(u'x', 499999);
    doc.SetVerseComments(1, 1, 1, longest);
    CString text;
    doc.GetVerseComments(text, 1, 1, 1);
    EXPECT_EQ(text, longest);
    script.AnswerMessageBox(IDOK);
    doc.SetVerseComments(1, 1, 1, longest + u"y");
    doc.GetVerseComments(text, 1, 1, 1);
    EXPECT_EQ(text, longest) << "the stored comment is kept, not cut";
    // One message in all: the write at the limit was silent and the refused one spoke once.
    ASSERT_EQ(script.Messages().size(), 1u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
