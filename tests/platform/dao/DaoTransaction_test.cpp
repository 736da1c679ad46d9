// Changes kept whole or undone whole.
#include "tests/platform/dao/DaoTestSupport.h"

#include <sqlite3.h>

#include "platform/dao/DaoConnection.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class DaoTransactionTest : public DaoTest {
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db.Create(PathOf(u"Rows.mdb"));
        CreateTable(db, u"Words", {{u"Word", dbText, 50}});
        AddTexts(db, u"Words", u"Word", {u"a", u"b"});
    }

    // The words in ID order.
    std::string Words()
    {
        std::string words;
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        for (; !rs.IsEOF(); rs.MoveNext())
            words += rs.GetFieldValue(u"Word").ToString().ToUtf8();
        rs.Close();
        return words;
    }

    void Add(const char16_t* word)
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.AddNew();
        rs.SetFieldValue(u"Word", CString(word));
        rs.Update();
        rs.Close();
    }

    CDaoDatabase db;
};

TEST_F(DaoTransactionTest, CommitKeepsAndEndingWithoutItUndoes)
{
    {
        CDaoTransaction t(db);
        Add(u"c");
        t.Commit();
    }
    EXPECT_EQ(Words(), "abc");
    {
        CDaoTransaction t(db);
        Add(u"d");
        EXPECT_EQ(Words(), "abcd");  // visible inside
    }
    EXPECT_EQ(Words(), "abc");
    {
        CDaoTransaction t(db);
        Add(u"e");
        t.Rollback();
        t.Commit();  // nothing left to keep
    }
    EXPECT_EQ(Words(), "abc");
}

TEST_F(DaoTransactionTest, AnUndoneInnerChangeLeavesTheOuterOneOpen)
{
    {
        CDaoTransaction outer(db);
        Add(u"c");
        {
            CDaoTransaction inner(db);
            Add(u"x");
        }
        Add(u"d");
        outer.Commit();
    }
    EXPECT_EQ(Words(), "abcd");
}

// After some failures (a full disk, an I/O error) the engine ends the
// transaction itself; the writes that follow would each be kept at once.
TEST_F(DaoTransactionTest, AChangeTheEngineEndedKeepsNothingWrittenAfter)
{
    {
        CDaoTransaction outer(db);
        Add(u"c");
        ASSERT_EQ(sqlite3_exec(db.Connection().Handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_THROW(Add(u"d"), CDaoException);
        EXPECT_THROW(CDaoTransaction inner(db), CDaoException);
        EXPECT_THROW(outer.Commit(), CDaoException);
    }
    EXPECT_EQ(Words(), "ab");
    // The next change is made as any.
    {
        CDaoTransaction t(db);
        Add(u"e");
        t.Commit();
    }
    EXPECT_EQ(Words(), "abe");
}

TEST_F(DaoTransactionTest, AFieldMadeInsideIsGoneAfterAnUndo)
{
    {
        CDaoTransaction t(db);
        CDaoTableDef def(&db);
        def.Open(u"Words");
        def.CreateField(u"Extra", dbText, 20);
        def.Close();
    }
    CDaoTableDef def(&db);
    def.Open(u"Words");
    EXPECT_EQ(def.GetFieldCount(), 2);  // ID and Word
    def.Close();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
