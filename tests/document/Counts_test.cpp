#include "document/QM1Doc.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {

const std::string Databases = R"(database "English.mdb"
table Sorting_Sequence
  ID                Counter
  Sequence          Memo
  rows Sequence
    "a|b|"
    "c|"
    "d|"
table Empty_Table
  ID                Counter
  Name              Text(50)
database "Other.mdb"
table Sorting_Sequence
  ID                Counter
  Sequence          Memo
  rows Sequence
    "x|"
)";

class Counts : public ::testing::Test {
protected:
    void SetUp() override { folder.Write(Databases); }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(Counts, RowsOfATableOfANamedDatabase)
{
    EXPECT_EQ(doc.CountTableRows(u"English", u"Sorting_Sequence"), 3);
    ASSERT_TRUE(doc.CurrentRecordset && doc.CurrentRecordset->IsOpen());
    EXPECT_EQ(doc.CountTableRows(u"Other.mdb", u"Sorting_Sequence"), 1);
    EXPECT_EQ(doc.CountTableRows(u"English.mdb", u"Empty_Table"), 0);
    EXPECT_TRUE(script.Messages().empty());
}

TEST_F(Counts, NamesThatAreNotPlainTablesOrDatabasesCountNothing)
{
    // A table name is never query text, and a database name never a path.
    // An unreadable table says so through the engine's message.
    script.AnswerMessageBox(IDOK);
    script.AnswerMessageBox(IDOK);
    EXPECT_EQ(doc.CountTableRows(u"English", u"Sorting_Sequence WHERE 1=1 UNION SELECT * FROM Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(u"../English", u"Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(folder.Path() + u"/English.mdb", u"Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(u"", u"Sorting_Sequence"), 0);
    EXPECT_EQ(doc.CountTableRows(u"English", u"No_Such_Table"), 0);
    EXPECT_EQ(script.Messages().size(), 2u);
}

}  // namespace
