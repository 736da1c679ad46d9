/*
 * Checks the copying of a verse's row from another database over the same verse in the Bible
 * database, and the counting of book names in a project's list. The fixtures write small databases
 * into a test program folder, run the document's methods on them and compare what the tables or
 * the return values then say. The document has one current database and recordset, which the tests
 * share with the methods under test, so a test opens the table it needs again after such a call.
 * Before a database file is replaced, the document closes its database and all connections are
 * released. Message boxes that a test expects are answered in the script beforehand.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "document/ReferenceUtils.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Shared by both sides of the copy, so the tables differ in their rows only. A row written without
// values has null texts and Status 0.
const char* const VerseFields = R"(  ID Counter
  Verse Memo
  AnalyzedVerse Memo
  KJV Memo
  Notes Memo
  NoteFonts Memo
  Comments Memo
  Status Integer default 0
)";

class VerseCopy : public ::testing::Test {
protected:
    // Status is 9 in all delivered rows and 1 to 4 in ours, so a copied Status would show at once.
    // Our fourth row has no delivered partner, which gives the failing copy its case.
    void SetUp() override
    {
        // Ruth 1:1-3 in the delivered database, 1:1-4 in ours.
        folder.Write(std::string("database \"Phase2.mdb\"\ntable Ruth\n") + VerseFields +
                     "  rows Verse, AnalyzedVerse, KJV, Notes, NoteFonts, Comments, Status\n"
                     "    \"v1\", \"~\\\\wd a~\\\\tg N-1A1~\\\\lu a~|Aa|\", \"k1\", \"n1\", \"f1\", \"c1\", 9\n"
                     "    \"v2\", null, \"k2\", null, null, null, 9\n"
                     "    \"v3\", \"a3\", \"k3\", \"n3\", \"f3\", \"c3\", 9\n"
                     "database \"Bible.mdb\"\ntable Ruth\n" + VerseFields +
                     "  rows Verse, AnalyzedVerse, KJV, Notes, NoteFonts, Comments, Status\n"
                     "    \"old1\", \"oa1\", \"ok1\", \"on1\", \"of1\", \"oc1\", 1\n"
                     "    \"old2\", \"oa2\", \"ok2\", \"on2\", \"of2\", \"oc2\", 2\n"
                     "    \"old3\", \"oa3\", \"ok3\", \"on3\", \"of3\", \"oc3\", 3\n"
                     "    \"old4\", \"oa4\", \"ok4\", \"on4\", \"of4\", \"oc4\", 4\n"
                     "database \"NoRuth.mdb\"\ntable Genesis\n" + VerseFields + "  row times 3\n");
        doc.CurrentSourceTextType = EnglishBible;
    }
    // Verse, AnalyzedVerse, KJV, Notes, NoteFonts and Comments of a row of
    // our Ruth, then its ID and Status, joined by "/".
    CString Row(int row)
    {
        // The text "<missing>" matches no expected row, so a failed open shows up as a failed
        // comparison. This open also replaces the document's current recordset.
        if (!doc.OpenDatabase(u"Bible") || !doc.OpenTableRecordset(u"Ruth"))
            return u"<missing>";
        // Positions count from zero: Row(0) is verse 1:1.
        doc.CurrentRecordset->SetAbsolutePosition(row);
        CString text;
        for (LPCTSTR field : {u"Verse", u"AnalyzedVerse", u"KJV", u"Notes", u"NoteFonts", u"Comments"}) {
            const COleVariant value = doc.CurrentRecordset->GetFieldValue(field);
            // Null is spelt out while an empty text leaves nothing between the slashes, so the two
            // can be told apart.
            text += (value.IsText() ? value.bstrVal : CString(u"<null>")) + u"/";
        }
        for (LPCTSTR field : {u"ID", u"Status"}) {
            const COleVariant value = doc.CurrentRecordset->GetFieldValue(field);
            CString number(u"<null>");
            // The counter arrives as a 32-bit value and Status as a 16-bit one, and each must be
            // read from its own variant member. A value of another type stays "<null>".
            if (value.vt == VT_I4)
                number.Format(u"%ld", static_cast<long>(value.lVal));
            else if (value.vt == VT_I2)
                number.Format(u"%d", static_cast<int>(value.iVal));
            text += number + u"/";
        }
        return text;
    }
    const int ruth = CReferenceUtils::GetBookNumber(EnglishBible, u"Ruth");
    // Members are destroyed in reverse order, so doc goes first, while the script and the folder
    // still exist.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(VerseCopy, AVerseRowIsCopiedOverOursWithOrWithoutItsAnalysis)
{
    EXPECT_TRUE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 1, u"Phase2"));
    // The fixture's four backslashes are two in the script text and one in the stored value, which
    // is what this literal spells.
    EXPECT_EQ(Row(0), CString(u"v1/~\\wd a~\\tg N-1A1~\\lu a~|Aa|/k1/n1/f1/c1/1/1/"));
    // Null values arrive as empty texts.
    EXPECT_TRUE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 2, u"Phase2"));
    // Read as "v2", empty analysis, "k2", three empty texts, then our ID 2 and our Status 2. A
    // null carried over as null would show as "<null>".
    EXPECT_EQ(Row(1), CString(u"v2//k2////2/2/"));
    // Without the analysis, ours stays. Neither copy touches our ID or Status.
    doc.CopyVerseRecord(ruth, 1, 3, u"Phase2");
    EXPECT_EQ(Row(2), CString(u"v3/oa3/k3/n3/f3/c3/3/3/"));
    EXPECT_TRUE(doc.CurrentDatabase) << "the English Bible stays open";
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(VerseCopy, LongTextsArriveWhole)
{
    // An analysis cut anywhere would lose its thing list.
    const CString analysis = u"~\\wd a~\\tg N-1A1~\\lu a" + CString(u'x', 12000) + u"~|Aa|";
    const CString notes(u'n', 12000);
    ASSERT_TRUE(doc.OpenDatabase(u"Phase2") && doc.OpenTableRecordset(u"Ruth"));
    // DAO accepts field values only after Edit and stores them only on Update.
    doc.CurrentRecordset->Edit();
    doc.CurrentRecordset->SetFieldValue(u"AnalyzedVerse", analysis);
    doc.CurrentRecordset->SetFieldValue(u"Notes", notes);
    doc.CurrentRecordset->Update();
    EXPECT_TRUE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 1, u"Phase2"));
    // A newly opened recordset stands on its first row, verse 1:1, so no positioning is needed.
    ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(u"Ruth"));
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"AnalyzedVerse").bstrVal, analysis);
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Notes").bstrVal, notes);
}

TEST_F(VerseCopy, AFailedCopyWritesNothing)
{
    const CString before = Row(3);
    // Past the delivered table's rows, and past the chapter's verses.
    EXPECT_FALSE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 4, u"Phase2"));
    EXPECT_FALSE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 23, u"Phase2"));
    EXPECT_FALSE(doc.CopyVerseRecordWithAnalysis(0, 1, 1, u"Phase2"));
    EXPECT_TRUE(script.Messages().empty());
    // A database without the book's table: the open says so.
    script.AnswerMessageBox(IDOK);
    EXPECT_FALSE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 1, u"NoRuth"));
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Failed to open table 'Ruth'."});
    // Our table shorter than theirs.
    doc.CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    folder.Write(std::string("database \"Bible.mdb\"\ntable Ruth\n") + VerseFields + "  row times 1\n");
    // Verse 2 needs the second row and our table now has one. The remaining row must still hold
    // its nulls, so the copy did not fall back on another row.
    EXPECT_FALSE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 2, u"Phase2"));
    EXPECT_EQ(Row(0), CString(u"<null>/<null>/<null>/<null>/<null>/<null>/1/0/"));
}

TEST_F(VerseCopy, TheEnglishBibleBooksPlaceTheRowWhateverTextIsCurrent)
{
    // Both databases are English Bibles: Ruth stays Ruth with the community
    // texts current, rather than naming some other table.
    doc.CurrentSourceTextType = CommunityDevelopmentTexts;
    EXPECT_TRUE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 3, u"Phase2"));
    EXPECT_EQ(Row(2), CString(u"v3/a3/k3/n3/f3/c3/3/3/"));
}

class TargetTextBooks : public ::testing::Test {
protected:
    // The language is also the name of the database that WriteList makes.
    void SetUp() override { doc.CurrentLanguage = u"English"; }
    // The rows are appended as they are, so each case brings its own indent and line end. An empty
    // string makes a table without rows.
    void WriteList(const char* rows)
    {
        folder.Write(std::string("database \"English.mdb\"\ntable Target_TLText_BookNames\n  ID Counter\n"
                                 "  BookNames Memo\n") + rows);
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

// Only the first row counts: a second row with "ignored^" leaves the count at 1. An empty text, a
// null and a table without rows all give 0 without a message.
TEST_F(TargetTextBooks, TheListedNamesAreCounted)
{
    const struct {
        const char* rows;
        int count;
    } cases[] = {
        {"  row BookNames=\"Luke^Acts^\"\n", 2},
        {"  row BookNames=\"Luke^\"\n  row BookNames=\"ignored^\"\n", 1},
        {"  row BookNames=\"\"\n", 0},
        {"  row BookNames=null\n", 0},
        {"", 0},
        // A last name without its "^" still counts, and the count ends.
        {"  row BookNames=\"Luke^Acts\"\n", 2},
        {"  row BookNames=\"Luke\"\n", 1},
    };
    for (const auto& c : cases) {
        WriteList(c.rows);
        EXPECT_EQ(doc.CountTargetTextBooks(), c.count) << c.rows;
        // The next case writes the same file again, so this one must be let go first.
        doc.CloseDatabase();
        CDaoDatabase::ReleaseAllConnections();
    }
    EXPECT_TRUE(script.Messages().empty());
}

// A missing table gives the same 0 as an empty list, but with one message.
TEST_F(TargetTextBooks, AProjectWithoutTheListHasNone)
{
    folder.Write("database \"English.mdb\"\ntable Other\n  ID Counter\n");
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CountTargetTextBooks(), 0);
    EXPECT_EQ(script.Messages().size(), 1u);
}

}  // namespace

TEST_F(VerseCopy, EveryDeliveredBookRowKeepsItsStatusThroughACopy)
{
    doc.CloseDatabase();
    CDaoDatabase::ReleaseAllConnections();
    // This takes the place of the Bible database from SetUp. Phase2 is still the fixture's, which
    // is why the copy below brings "v1".
    folder.CopyBuilt("Bible.mdb");
    // Both delivered book tables carry the verse status, 0 until set.
    for (LPCTSTR table : {u"Ruth", u"The_Bible_Miniseries"}) {
        ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(table));
        CDaoFieldInfo info;
        doc.CurrentRecordset->GetFieldInfo(u"Status", info);
        EXPECT_EQ(info.m_nType, dbInteger) << CString(table).ToUtf8();
    }
    // The last four characters are the ID and Status alone, which leaves the delivered verse texts
    // out of the comparison.
    EXPECT_EQ(Row(0).Right(4), CString(u"1/0/"));
    ASSERT_TRUE(doc.OpenDatabase(u"Bible") && doc.OpenTableRecordset(u"Ruth"));
    doc.CurrentRecordset->Edit();
    // The cast gives the variant the field's 16-bit type. The value 4 differs from the default 0
    // and from the 9 in Phase2, so neither a reset nor a copied Status could pass.
    doc.CurrentRecordset->SetFieldValue(u"Status", COleVariant(static_cast<short>(4)));
    doc.CurrentRecordset->Update();

    EXPECT_TRUE(doc.CopyVerseRecordWithAnalysis(ruth, 1, 1, u"Phase2"));
    EXPECT_EQ(Row(0), CString(u"v1/~\\wd a~\\tg N-1A1~\\lu a~|Aa|/k1/n1/f1/c1/1/4/"));
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace ZARN_UNITY_ID
}  // namespace
