/*
 * Checks how the books of target text are added, listed and given rows. A book is a name in one
 * list, where "^" ends each name, plus a table whose name is derived from the book's; its number
 * is its place in the list, from 1. The tests add books through the document, then look at the
 * list, the tables and the row counts with the fixture's helpers. The last two tests work as a
 * pair: one adds a book in a child process that is killed at its changes, the other starts it and
 * checks what is left.
 */
#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/testing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class TextBooks : public ::testing::Test {
protected:
    // The project starts from the template, which holds the empty list row.
    void FromTemplate() { folder.CopyBuilt("Sample.mdb", "English.mdb"); }
    // Reads the first row of the list table, so that row must exist. A table that can't be opened
    // gives "<missing>", which can't be mistaken for an empty list.
    CString BookList()
    {
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(u"Target_TLText_BookNames"))
            return u"<missing>";
        return doc.CurrentRecordset->GetFieldValue(u"BookNames").ToString();
    }
    // Leaves the table open as the document's current recordset, and some tests go on to read
    // fields from it. -1 tells a table that can't be opened from one without rows.
    long RowCount(const CString& table)
    {
        if (!doc.OpenDatabase(u"English") || !doc.OpenTableRecordset(table))
            return -1;
        return doc.CurrentRecordset->GetRecordCount();
    }
    BOOL HasTable(const CString& table)
    {
        if (!doc.OpenDatabase(u"English"))
            return FALSE;
        // A table that does not exist is reported by an exception, which is turned into FALSE
        // here.
        try {
            CDaoTableDefInfo info;
            doc.CurrentDatabase->GetTableDefInfo(table, info);
            return TRUE;
        } catch (const CDaoException&) {
            return FALSE;
        }
    }
    // Declared before the document, so the folder is still there when the document is destroyed.
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(TextBooks, BooksAreNumberedInTheOrderTheyWereAdded)
{
    FromTemplate();
    EXPECT_EQ(doc.AddTargetTextBook(u"Luke"), 1);
    EXPECT_EQ(doc.AddTargetTextBook(u"Acts"), 2);
    // A name already listed gets -1 and is not listed twice.
    EXPECT_EQ(doc.AddTargetTextBook(u"Luke"), -1);
    EXPECT_EQ(BookList(), CString(u"Luke^Acts^"));
    const struct {
        int n;
        // Numbers outside 1 to 2 give an empty name.
        const char16_t* name;
    } cases[] = {{1, u"Luke"}, {2, u"Acts"}, {0, u""}, {3, u""}, {-1, u""}};
    for (const auto& c : cases)
        EXPECT_EQ(doc.GetTargetBookName(c.n), CString(c.name)) << c.n;
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TextBooks, ANewBookHoldsOneEmptyRowAndAddedRowsHoldBlanks)
{
    FromTemplate();
    ASSERT_EQ(doc.AddTargetTextBook(u"Ruth's Song"), 1);
    // The table's name drops the apostrophe and turns the blank into an underscore.
    EXPECT_EQ(RowCount(u"Target_TLText_Ruths_Song"), 1);
    // Reads the row that RowCount has just left current. This first row is empty, while rows added
    // later hold a single blank in each text field.
    EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(u"Verse").ToString(), CString());
    EXPECT_EQ(doc.AddTargetTextBookRow(1), 1);
    ASSERT_EQ(RowCount(u"Target_TLText_Ruths_Song"), 2);
    doc.CurrentRecordset->MoveLast();
    for (LPCTSTR field : {u"Reference", u"AnalyzedVerse", u"TranslatedVerse", u"Notes", u"NoteFonts", u"Verse"})
        EXPECT_EQ(doc.CurrentRecordset->GetFieldValue(field).ToString(), CString(u" ")) << CString(field).ToUtf8();
    // There is no book 2, so no row is added and the result is 0.
    EXPECT_EQ(doc.AddTargetTextBookRow(2), 0);
    EXPECT_TRUE(script.Messages().empty());

    // The fields in their order, with their types: a long text must fit.
    const struct {
        const char16_t* name;
        short type;
    } fields[] = {{u"ID", dbLong}, {u"Reference", dbText}, {u"AnalyzedVerse", dbMemo}, {u"TranslatedVerse", dbMemo},
        {u"Notes", dbMemo}, {u"NoteFonts", dbMemo}, {u"Verse", dbMemo}};
    // Besides answering, this call sets CurrentTableDef, which the checks below read.
    ASSERT_TRUE(doc.TableExists(u"Target_TLText_Ruths_Song"));
    ASSERT_EQ(doc.CurrentTableDef->GetFieldCount(), 7);
    for (int i = 0; i < 7; ++i) {
        CDaoFieldInfo info;
        doc.CurrentTableDef->GetFieldInfo(i, info);
        EXPECT_EQ(info.m_strName, CString(fields[i].name));
        EXPECT_EQ(info.m_nType, fields[i].type) << i;
    }
}

TEST_F(TextBooks, AHyphenatedBookTakesRowsToo)
{
    FromTemplate();
    // The table is named as every table opening names it, so its rows are found.
    ASSERT_EQ(doc.AddTargetTextBook(u"Jean-Marc Letters"), 1);
    EXPECT_TRUE(HasTable(u"Target_TLText_JeanMarc_Letters"));
    EXPECT_EQ(doc.AddTargetTextBookRow(1), 1);
    EXPECT_EQ(RowCount(u"Target_TLText_JeanMarc_Letters"), 2);
    // Names are identifiers, never SQL.
    ASSERT_EQ(doc.AddTargetTextBook(u"Songs \"of\" Ascent; DROP TABLE x"), 2);
    // Quotes and the semicolon stay in the table's name and blanks become underscores, so the text
    // after the semicolon is never run.
    EXPECT_EQ(doc.AddTargetTextBookRow(2), 1);
    EXPECT_EQ(RowCount(u"Target_TLText_Songs_\"of\"_Ascent;_DROP_TABLE_x"), 2);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(TextBooks, ABookWhoseTableCannotBeMadeIsNotListed)
{
    FromTemplate();
    ASSERT_EQ(doc.AddTargetTextBook(u"Ruth's Song"), 1);
    // Another name for the same table: the creation fails and leaves no orphan name.
    script.AnswerMessageBox(IDOK);
    // The two names differ, so the check for duplicates lets this one pass, but both give
    // Target_TLText_Ruths_Song.
    EXPECT_EQ(doc.AddTargetTextBook(u"Ruths Song"), -1);
    ASSERT_EQ(script.Messages().size(), 1u);
    // The first 34 characters are the fixed part of the message; what follows is the exception's
    // own text.
    EXPECT_EQ(script.MessageTexts()[0].Left(34), CString(u"Couldn't append Table--Exception: "));
    EXPECT_EQ(BookList(), CString(u"Ruth's Song^"));
    // The first book's table keeps its row.
    EXPECT_EQ(RowCount(u"Target_TLText_Ruths_Song"), 1);
}

TEST_F(TextBooks, NamesThatWouldBreakTheListAreRefused)
{
    FromTemplate();
    script.AnswerMessageBox(IDOK);
    // Stored in the list, this name would read back as two books, "Part" and "Two".
    EXPECT_EQ(doc.AddTargetTextBook(u"Part^Two"), -1);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"A book name may not contain the character \"^\"."});
    EXPECT_EQ(doc.AddTargetTextBook(u""), -1);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.AddTargetTextBook(u"   "), -1);
    EXPECT_EQ(script.MessageTexts().back(), CString(u"A book name may not be empty or blank.  Please specify a name."));
    EXPECT_EQ(BookList(), CString());
    // Neither spelling of the table may exist, with the "^" dropped or kept.
    EXPECT_FALSE(HasTable(u"Target_TLText_PartTwo"));
    EXPECT_FALSE(HasTable(u"Target_TLText_Part^Two"));
}

TEST_F(TextBooks, AListWithoutItsLastTerminatorKeepsItsLastName)
{
    // "Luke" is stored here without its closing "^". Appending to it directly would give
    // "LukeActs^", a single wrong name, so the missing mark has to be added first.
    folder.Write("database \"English.mdb\"\ntable Target_TLText_BookNames\n  ID Counter\n  BookNames Memo\n"
                 "  row BookNames=\"Luke\"\n");
    EXPECT_EQ(doc.GetTargetBookName(1), CString(u"Luke"));
    EXPECT_EQ(doc.AddTargetTextBook(u"Luke"), -1);
    EXPECT_EQ(doc.AddTargetTextBook(u"Acts"), 2);
    EXPECT_EQ(BookList(), CString(u"Luke^Acts^"));
}

TEST_F(TextBooks, WithoutAListRowNothingIsAdded)
{
    // The list table exists but has no row to hold the names, so the book is refused before a
    // table is made for it, and without a message.
    folder.Write("database \"English.mdb\"\ntable Target_TLText_BookNames\n  ID Counter\n  BookNames Memo\n");
    EXPECT_EQ(doc.AddTargetTextBook(u"Luke"), -1);
    EXPECT_FALSE(HasTable(u"Target_TLText_Luke"));
    EXPECT_EQ(doc.GetTargetBookName(1), CString());
    EXPECT_EQ(doc.AddTargetTextBookRow(1), 0);
    EXPECT_TRUE(script.Messages().empty());
}

}  // namespace

// Environment variables shared by parent and child. The first one being set is how both tests
// below know they run in the child.
constexpr const char* AddBookKillAt = "ZARN_TEST_ADD_TEXT_BOOK_KILL_AT";
constexpr const char* AddBookReport = "ZARN_TEST_ADD_TEXT_BOOK_REPORT";

// The list of books, the books' tables and the rows of the one added.
std::string StoredBooks(const std::string& folder)
{
    const std::string project = folder + "/English.mdb";
    // The three answers are joined into one text, so a single comparison covers list, tables and
    // rows. Until Luke's table is made, the last query has no table to count.
    return killed_child::Query(project, "SELECT BookNames FROM Target_TLText_BookNames") +
           killed_child::Query(project, "SELECT name FROM sqlite_master WHERE name LIKE 'Target_TLText_%' ORDER BY name") +
           killed_child::Query(project, "SELECT count(*) FROM Target_TLText_Luke");
}

// The child's half (the parent's below): a second book added, watched at
// every change.
TEST_F(TextBooks, AddKilledChild)
{
    if (!std::getenv(AddBookKillAt))
        GTEST_SKIP() << "run by the test below";
    FromTemplate();
    // Added before the watching starts, so the old state already holds one book and only the
    // adding of Luke is interrupted.
    ASSERT_EQ(doc.AddTargetTextBook(u"Acts"), 1);
    killed_child::RunWatchedEverywhere(AddBookKillAt, AddBookReport, folder.Path().ToUtf8(), &StoredBooks,
        [&] { EXPECT_EQ(doc.AddTargetTextBook(u"Luke"), 2); });
}

// A book added and killed at any change is listed with its table and first
// row, or is not there at all (so its name can be added again).
TEST(TextBookAddKill, AKillLeavesNoBookOrTheBookListedWithItsTable)
{
    // In a child this test must do nothing, or it would start children of its own.
    if (std::getenv(AddBookKillAt))
        return;
    const killed_child::WholeChange whole =
        killed_child::ExpectOldOrNew("TextBooks.AddKilledChild", AddBookKillAt, AddBookReport, 6, &StoredBooks);
    // The list, then the three table names in sorted order, then the one row of Luke's table.
    EXPECT_EQ(whole.after, "Acts^Luke^\nTarget_TLText_Acts\nTarget_TLText_BookNames\nTarget_TLText_Luke\n1\n");
}

}  // namespace ZARN_UNITY_ID
}  // namespace
