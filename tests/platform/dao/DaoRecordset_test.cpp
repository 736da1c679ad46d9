// Moving through rows, and changing them while moving.
#include "tests/platform/dao/DaoTestSupport.h"

#include <sqlite3.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

class DaoRecordsetTest : public DaoTest {
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db.Create(PathOf(u"Rows.mdb"));
        CreateTable(db, u"Words", {{u"Word", dbText, 50}, {u"Kind", dbInteger}});
        AddTexts(db, u"Words", u"Word", {u"a", u"b", u"c", u"d", u"e"});
    }

    std::string Current(CDaoRecordset& rs)
    {
        if (rs.IsEOF())
            return "EOF";
        if (rs.IsBOF())
            return "BOF";
        return rs.GetFieldValue(u"Word").ToString().ToUtf8() + "@" + std::to_string(rs.GetAbsolutePosition());
    }

    template <typename F>
    bool Raises(F&& f)
    {
        try {
            f();
        } catch (const CDaoException& e) {
            EXPECT_FALSE(e.GetErrorText().IsEmpty());
            return true;
        }
        return false;
    }

    CDaoDatabase db;
};

TEST_F(DaoRecordsetTest, MovesAndPositions)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM Words ORDER BY ID");
    EXPECT_EQ(Current(rs), "a@0");
    EXPECT_EQ(rs.GetRecordCount(), 5);
    struct Step {
        const char* name;
        std::function<void()> move;
        const char* expected;
    } steps[] = {
        {"last", [&] { rs.MoveLast(); }, "e@4"},
        {"next off the end", [&] { rs.MoveNext(); }, "EOF"},
        {"previous from EOF", [&] { rs.MovePrev(); }, "e@4"},
        {"first", [&] { rs.MoveFirst(); }, "a@0"},
        {"move 3", [&] { rs.Move(3); }, "d@3"},
        {"move -2", [&] { rs.Move(-2); }, "b@1"},
        {"previous", [&] { rs.MovePrev(); }, "a@0"},
        {"previous off the start", [&] { rs.MovePrev(); }, "BOF"},
        {"next from BOF", [&] { rs.MoveNext(); }, "a@0"},
        {"move past the end", [&] { rs.Move(10); }, "EOF"},
        {"set position", [&] { rs.SetAbsolutePosition(2); }, "c@2"},
        {"move 0", [&] { rs.Move(0); }, "c@2"},
    };
    for (const Step& s : steps) {
        s.move();
        EXPECT_EQ(Current(rs), s.expected) << s.name;
    }
    // The count idiom: the last row's position plus one.
    rs.MoveLast();
    EXPECT_EQ(rs.GetAbsolutePosition() + 1, 5);
}

TEST_F(DaoRecordsetTest, MovesWithoutACurrentRowAreEngineErrors)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word='none' ORDER BY ID");
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_EQ(rs.GetAbsolutePosition(), -1);
    EXPECT_TRUE(Raises([&] { rs.MoveFirst(); }));
    EXPECT_TRUE(Raises([&] { rs.MoveLast(); }));
    EXPECT_TRUE(Raises([&] { rs.MoveNext(); }));
    EXPECT_TRUE(Raises([&] { rs.GetFieldValue(u"Word"); }));
    EXPECT_TRUE(Raises([&] { rs.Edit(); }));

    rs.Open(dbOpenDynaset, u"SELECT * FROM Words ORDER BY ID");
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_TRUE(Raises([&] { rs.MoveNext(); }));
    EXPECT_TRUE(Raises([&] { rs.GetFieldValue(0); }));
    EXPECT_TRUE(Raises([&] { rs.Delete(); }));
    EXPECT_TRUE(Raises([&] { rs.SetAbsolutePosition(5); }));
    rs.MoveFirst();
    EXPECT_TRUE(Raises([&] { rs.GetFieldValue(u"NoSuchField"); }));
    EXPECT_TRUE(Raises([&] { rs.GetFieldValue(3); }));
    EXPECT_TRUE(Raises([&] { rs.SetFieldValue(u"Word", u"x"); }));  // no Edit
    EXPECT_TRUE(Raises([&] { rs.Update(); }));
}

TEST_F(DaoRecordsetTest, AddEditCancelAndDeleteWhileIterating)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM Words ORDER BY ID");
    // Walk the rows: edit "b", delete "c", add a row on the way.
    while (!rs.IsEOF()) {
        CString word = rs.GetFieldValue(u"Word").ToString();
        if (word == u"b") {
            rs.Edit();
            rs.SetFieldValue(u"Word", u"B");
            EXPECT_EQ(rs.GetEditMode(), dbEditInProgress);
            EXPECT_EQ(rs.GetFieldValue(u"Word"), COleVariant(u"B"));
            rs.Update();
        } else if (word == u"c") {
            rs.Delete();
            EXPECT_EQ(rs.GetAbsolutePosition(), -1);
            EXPECT_FALSE(rs.IsEOF());
        } else if (word == u"d") {
            rs.AddNew();
            rs.SetFieldValue(u"Word", u"f");
            rs.Update();
            EXPECT_EQ(Current(rs), "d@2");  // the row before AddNew stays current
            rs.Edit();
            rs.SetFieldValue(u"Word", u"lost");
            rs.CancelUpdate();
        }
        rs.MoveNext();
    }
    EXPECT_EQ(rs.GetRecordCount(), 5);
    rs.MoveLast();
    EXPECT_EQ(Current(rs), "f@4");  // the added row is the last
    EXPECT_EQ(rs.GetFieldValue(u"ID"), COleVariant(6L));
    rs.MoveFirst();
    rs.Move(1);
    rs.Edit();
    rs.SetFieldValue(u"Word", u"discarded by the move");
    rs.MoveNext();
    EXPECT_EQ(rs.GetEditMode(), dbEditNone);

    EXPECT_EQ(Column(db, u"SELECT * FROM Words ORDER BY ID", u"Word"), "a|B|d|e|f");
}

TEST_F(DaoRecordsetTest, DeletingEveryRowFromTheFront)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Words");
    while (!rs.IsEOF()) {
        rs.MoveFirst();
        rs.Delete();
        rs.MoveNext();
    }
    EXPECT_EQ(rs.GetRecordCount(), 0);
    EXPECT_TRUE(rs.IsBOF());
    // Counters are never handed out again.
    rs.AddNew();
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.GetFieldValue(u"ID"), COleVariant(6L));
}

TEST_F(DaoRecordsetTest, QueriesOnOneTableCanBeChanged)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word<>'a' AND (Word='b' OR Word='d') ORDER BY ID");
    ASSERT_EQ(rs.GetRecordCount(), 2);
    EXPECT_TRUE(rs.CanUpdate());
    rs.Edit();
    rs.SetFieldValue(u"Kind", COleVariant(static_cast<short>(7)));
    rs.Update();
    rs.MoveNext();
    rs.Delete();
    rs.AddNew();
    rs.SetFieldValue(u"Word", u"z");  // does not meet the filter, but shows as the last row
    rs.Update();
    rs.MoveLast();
    EXPECT_EQ(Current(rs), "z@1");
    EXPECT_EQ(Column(db, u"SELECT * FROM Words ORDER BY ID", u"Word"), "a|b|c|e|z");
    EXPECT_EQ(Column(db, u"SELECT * FROM Words WHERE Kind=7", u"Word"), "b");
}

TEST_F(DaoRecordsetTest, OtherQueriesAndSnapshotsAreReadOnly)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, u"SELECT * FROM Words ORDER BY ID");
    EXPECT_FALSE(rs.CanUpdate());
    EXPECT_TRUE(Raises([&] { rs.Edit(); }));
    rs.Open(dbOpenDynaset, u"SELECT count(*) AS N, max(Word) AS M FROM Words");
    EXPECT_FALSE(rs.CanUpdate());
    EXPECT_EQ(rs.GetFieldValue(u"n"), COleVariant(5L));
    EXPECT_EQ(rs.GetFieldValue(1), COleVariant(u"e"));
    EXPECT_TRUE(Raises([&] { rs.AddNew(); }));
}

TEST_F(DaoRecordsetTest, RowsDeletedElsewhereAreSkipped)
{
    CDaoRecordset reader(&db);
    reader.Open(dbOpenDynaset, u"SELECT * FROM Words ORDER BY ID");
    {
        CDaoRecordset other(&db);
        other.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word='b' OR Word='e'");
        other.Delete();
        other.MoveNext();
        other.Delete();
    }
    reader.MoveNext();
    EXPECT_EQ(Current(reader), "c@1");
    reader.MoveLast();
    EXPECT_EQ(Current(reader), "d@2");
}

}  // namespace

namespace {

TEST_F(DaoRecordsetTest, ChangesMadeElsewhereShowWhileWalkingRows)
{
    CDaoRecordset reader(&db);
    reader.Open(dbOpenDynaset, u"SELECT * FROM Words ORDER BY ID");
    reader.MoveNext();
    reader.MoveNext();  // walking row by row: "c" and the rows after it are read ahead
    EXPECT_EQ(Current(reader), "c@2");
    {
        CDaoRecordset other(&db);
        other.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word='d'");
        other.Edit();
        other.SetFieldValue(u"Word", u"D");
        other.Update();
        other.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word='e'");
        other.Delete();
    }
    reader.MoveNext();
    EXPECT_EQ(Current(reader), "D@3");
    reader.MoveNext();
    EXPECT_TRUE(reader.IsEOF());
    reader.MovePrev();
    reader.Edit();  // a change of the reader's own keeps what it read ahead
    reader.SetFieldValue(u"Kind", COleVariant(static_cast<short>(1)));
    reader.Update();
    reader.MovePrev();
    reader.MovePrev();
    EXPECT_EQ(Current(reader), "b@1");
}

}  // namespace

// A table opened again and again sees every row added or removed since, by
// this connection's recordsets or by another connection to the file.
TEST_F(DaoRecordsetTest, ATableOpenedAgainSeesRowsAddedOrRemovedAnywhere)
{
    auto count = [&] {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        const long n = rs.GetRecordCount();
        rs.Close();
        return n;
    };
    EXPECT_EQ(count(), 5);
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.SetAbsolutePosition(1);
        rs.Edit();  // a value changed: the rows stay
        rs.SetFieldValue(u"Word", COleVariant(CString(u"bb")));
        rs.Update();
        rs.AddNew();
        rs.SetFieldValue(u"Word", COleVariant(CString(u"f")));
        rs.Update();
    }
    EXPECT_EQ(count(), 6);
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.Delete();
    }
    EXPECT_EQ(count(), 5);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(PathOf(u"Rows.mdb").ToUtf8().c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 5000);
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO Words (Word) VALUES ('g'), ('h')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(count(), 7);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Words");
    rs.SetAbsolutePosition(0);
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"bb"));
}

// Recordsets open on one table at once: rows added and deleted through one
// change none of the others' rows, and the table opened anew has them all.
TEST_F(DaoRecordsetTest, RowsChangedThroughOneRecordsetLeaveAnotherOpenOnTheTableAsItWas)
{
    CDaoRecordset changed(&db), other(&db);
    changed.Open(dbOpenTable, u"Words");
    other.Open(dbOpenTable, u"Words");
    changed.AddNew();
    changed.SetFieldValue(u"Word", u"f");
    changed.Update();
    changed.Delete();
    EXPECT_EQ(changed.GetRecordCount(), 5);
    changed.MoveLast();
    EXPECT_EQ(Current(changed), "f@4");
    EXPECT_EQ(other.GetRecordCount(), 5);
    other.MoveLast();
    EXPECT_EQ(Current(other), "e@4");
    other.MoveFirst();  // the deleted row is passed over
    EXPECT_EQ(Current(other), "b@0");
    EXPECT_EQ(other.GetRecordCount(), 4);
    CDaoRecordset anew(&db);
    anew.Open(dbOpenTable, u"Words");
    EXPECT_EQ(Current(anew), "b@0");
    anew.MoveLast();
    EXPECT_EQ(Current(anew), "f@4");
}

// A row taken again and again from a table opened anew (kept by the layer
// between the reads) shows every change made since: by this connection, by
// another connection to the file, to the table's fields, and undone.
TEST_F(DaoRecordsetTest, ARowReadAgainShowsEveryChangeMadeSince)
{
    auto row = [&](const char16_t* field = u"Word") {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.MoveFirst();
        rs.Move(2);
        return rs.GetFieldValue(field).ToString().ToUtf8();
    };
    auto query = [&] {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Kind IS NULL ORDER BY ID");
        rs.Move(2);
        return rs.GetFieldValue(u"Word").ToString().ToUtf8();
    };
    auto elsewhere = [&](const char* sql) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(PathOf(u"Rows.mdb").ToUtf8().c_str(), &other), SQLITE_OK);
        sqlite3_busy_timeout(other, 5000);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    };
    EXPECT_EQ(row(), "c");
    EXPECT_EQ(query(), "c");
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE Word='c'");
        rs.Edit();
        rs.SetFieldValue(u"Word", u"own");
        rs.Update();
    }
    EXPECT_EQ(row(), "own");
    EXPECT_EQ(query(), "own");
    elsewhere("UPDATE Words SET Word='theirs' WHERE ID=3");
    EXPECT_EQ(row(), "theirs");
    EXPECT_EQ(query(), "theirs");
    elsewhere("DELETE FROM Words WHERE ID=2");
    EXPECT_EQ(row(), "d");
    EXPECT_EQ(query(), "d");
    {
        CDaoTransaction change(db);
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.Move(2);
        rs.Edit();
        rs.SetFieldValue(u"Word", u"undone");
        rs.Update();
        EXPECT_EQ(row(), "undone");
    }
    EXPECT_EQ(row(), "d");
    {
        CDaoTableDef def(&db);
        def.Open(u"Words");
        def.CreateField(u"Note", dbText, 20);
    }
    elsewhere("UPDATE Words SET Note='noted' WHERE ID=4");
    EXPECT_EQ(row(u"Note"), "noted");
}

namespace {

// A second connection to the file, as another program would hold it: it
// waits for no lock, so a transaction left open here makes its writes fail.
class OtherConnection {
public:
    explicit OtherConnection(const CString& path)
    {
        EXPECT_EQ(sqlite3_open(path.ToUtf8().c_str(), &m_db), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close(m_db); }
    bool Run(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string Text(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        std::string text = "<none>";
        if (sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            text = sqlite3_column_text(s, 0) ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "<null>";
        sqlite3_finalize(s);
        return text;
    }

private:
    sqlite3* m_db = nullptr;
};

// Row after row taken from the table opened anew and written back, as a run
// that saves verse after verse does: each write is in the file when Update
// returns, and what another connection writes meanwhile shows at the next
// read, whether the row was read before or read ahead.
TEST_F(DaoRecordsetTest, RowsWrittenOneOpeningAtATimeAreCommittedAndReadAfresh)
{
    OtherConnection other(PathOf(u"Rows.mdb"));
    std::string firstSeen;
    for (long i = 0; i < 5; ++i) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        firstSeen += rs.GetFieldValue(u"Word").ToString().ToUtf8() + " ";
        rs.SetAbsolutePosition(i);
        const CString word = rs.GetFieldValue(u"Word").ToString();
        rs.Edit();
        rs.SetFieldValue(u"Word", COleVariant(CString(u"<") + word + u">"));
        rs.Update();
        const std::string id = std::to_string(i + 1);
        EXPECT_EQ(other.Text(("SELECT Word FROM Words WHERE ID=" + id).c_str()), "<" + word.ToUtf8() + ">") << i;
        if (i == 1) {  // a row read before
            ASSERT_TRUE(other.Run("UPDATE Words SET Word='first' WHERE ID=1"));
        }
        if (i == 3) {  // a row read ahead
            ASSERT_TRUE(other.Run("UPDATE Words SET Word='late' WHERE ID=5"));
        }
    }
    EXPECT_EQ(firstSeen, "a <a> first first first ");
    EXPECT_EQ(other.Text("SELECT group_concat(Word, ' ') FROM (SELECT Word FROM Words ORDER BY ID)"),
        "first <b> <c> <d> <late>");
}

// A write that changes more than its row (through a trigger) leaves no
// other row read before it as it was.
TEST_F(DaoRecordsetTest, AWriteThatChangesOtherRowsToo)
{
    {
        OtherConnection other(PathOf(u"Rows.mdb"));
        ASSERT_TRUE(other.Run("CREATE TRIGGER Echo AFTER UPDATE OF Word ON Words WHEN NEW.ID=2 "
                              "BEGIN UPDATE Words SET Word='echo' WHERE ID=3; END"));
    }
    auto word = [&](long row) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.SetAbsolutePosition(row);
        return rs.GetFieldValue(u"Word").ToString().ToUtf8();
    };
    EXPECT_EQ(word(2), "c");
    {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.SetAbsolutePosition(1);
        rs.Edit();
        rs.SetFieldValue(u"Word", u"bee");
        rs.Update();
    }
    EXPECT_EQ(word(2), "echo");
    EXPECT_EQ(word(1), "bee");
}

// A write the engine refuses is an engine error with its message, changes
// nothing, and leaves the file free for the next write, here or elsewhere.
TEST_F(DaoRecordsetTest, ARefusedWriteLeavesNoTransactionOpen)
{
    OtherConnection other(PathOf(u"Rows.mdb"));
    ASSERT_TRUE(other.Run("CREATE TRIGGER Refuse BEFORE UPDATE OF Word ON Words WHEN NEW.Word='bad' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Words");
    rs.SetAbsolutePosition(1);
    rs.Edit();
    rs.SetFieldValue(u"Word", u"bad");
    try {
        rs.Update();
        ADD_FAILURE() << "the write went through";
    } catch (const CDaoException& e) {
        EXPECT_EQ(e.m_pErrorInfo->m_strDescription, CString(u"refused (Rows.mdb)"));
    }
    EXPECT_EQ(other.Text("SELECT Word FROM Words WHERE ID=2"), "b");
    EXPECT_TRUE(other.Run("UPDATE Words SET Word='B' WHERE ID=2"));
    rs.SetAbsolutePosition(2);
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"c"));
    rs.SetAbsolutePosition(1);
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"B"));
    rs.Edit();
    rs.SetFieldValue(u"Word", u"good");
    rs.Update();
    EXPECT_EQ(other.Text("SELECT Word FROM Words WHERE ID=2"), "good");
}


// Rows written one after another with the statement of the last write kept:
// each write goes to its own row and fields, whatever was written before it,
// through this recordset or another on the same table.
TEST_F(DaoRecordsetTest, WritesOfChangingFieldsGoToTheRowsAndFieldsMeant)
{
    OtherConnection other(PathOf(u"Rows.mdb"));
    CDaoRecordset first(&db), second(&db);
    first.Open(dbOpenTable, u"Words");
    second.Open(dbOpenTable, u"Words");
    struct Write {
        CDaoRecordset* rs;
        long position;  // -1: a new row
        const char16_t* word;  // nullptr: not set
        int kind;  // -1: not set
    } writes[] = {
        {&first, 0, u"A", -1},   {&second, 1, nullptr, 7}, {&first, 2, u"C", 3}, {&first, 3, u"D", -1},
        {&second, 4, u"E", -1},  {&first, 1, u"B", -1},    {&second, -1, u"f", -1},
        {&first, -1, nullptr, 9}, {&first, -1, nullptr, -1}, {&second, -1, u"i", 1},
    };
    for (const Write& w : writes) {
        if (w.position >= 0) {
            w.rs->SetAbsolutePosition(w.position);
            w.rs->Edit();
        } else {
            w.rs->AddNew();
        }
        if (w.word)
            w.rs->SetFieldValue(u"Word", w.word);
        if (w.kind >= 0)
            w.rs->SetFieldValue(u"Kind", COleVariant(static_cast<short>(w.kind)));
        w.rs->Update();
    }
    EXPECT_EQ(other.Text("SELECT group_concat(ID || ':' || ifnull(Word,'-') || ':' || ifnull(Kind,'-'), ' ') "
                         "FROM (SELECT * FROM Words ORDER BY ID)"),
              "1:A:- 2:B:7 3:C:3 4:D:- 5:E:- 6:f:- 7:-:9 8:-:- 9:i:1");
    // Each recordset shows what it wrote, and the other's writes once it reads the row again.
    first.SetAbsolutePosition(1);
    EXPECT_EQ(first.GetFieldValue(u"Word").ToString(), CString(u"B"));
    EXPECT_EQ(first.GetFieldValue(u"Kind"), COleVariant(static_cast<short>(7)));
}

// A write the engine refuses leaves the edit as it was: the values set, the
// others as the row held them. Set again, the same fields are written.
TEST_F(DaoRecordsetTest, AFailedWriteKeepsTheEditAndTheSameFieldsWriteNext)
{
    OtherConnection other(PathOf(u"Rows.mdb"));
    ASSERT_TRUE(other.Run("CREATE TRIGGER Refuse BEFORE UPDATE OF Word ON Words WHEN NEW.Word='bad' "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Words");
    rs.SetAbsolutePosition(1);
    rs.Edit();
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"b"));  // read before any is set
    rs.SetFieldValue(u"Word", u"bad");
    rs.SetFieldValue(u"Kind", COleVariant(static_cast<short>(5)));
    EXPECT_THROW(rs.Update(), CDaoException);
    EXPECT_EQ(rs.GetEditMode(), dbEditInProgress);
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"bad"));
    EXPECT_EQ(rs.GetFieldValue(u"Kind"), COleVariant(static_cast<short>(5)));
    EXPECT_EQ(rs.GetFieldValue(u"ID"), COleVariant(2L));
    EXPECT_EQ(other.Text("SELECT Word || ifnull(Kind, '-') FROM Words WHERE ID=2"), "b-");
    rs.SetFieldValue(u"Word", u"good");
    rs.Update();
    EXPECT_EQ(other.Text("SELECT Word || Kind FROM Words WHERE ID=2"), "good5");
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"good"));

    rs.MoveNext();
    rs.Edit();
    rs.SetFieldValue(u"Word", u"bad");
    rs.SetFieldValue(u"Kind", COleVariant(static_cast<short>(6)));
    EXPECT_THROW(rs.Update(), CDaoException);
    rs.CancelUpdate();
    EXPECT_EQ(rs.GetFieldValue(u"Word").ToString(), CString(u"c"));
    EXPECT_TRUE(rs.GetFieldValue(u"Kind").IsNull());
    rs.Edit();
    rs.SetFieldValue(u"Word", u"fine");
    rs.SetFieldValue(u"Kind", COleVariant(static_cast<short>(6)));
    rs.Update();
    EXPECT_EQ(other.Text("SELECT Word || Kind FROM Words WHERE ID=3"), "fine6");
}

// Fields added and dropped between two writes of the same field positions:
// the second write goes to the field now at that position.
TEST_F(DaoRecordsetTest, AWriteAfterTheTableWasAlteredUsesItsFieldsAsTheyNowAre)
{
    OtherConnection other(PathOf(u"Rows.mdb"));
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Words");
    rs.Edit();
    rs.SetFieldValue(2, COleVariant(static_cast<short>(4)));  // Kind
    rs.Update();
    {
        CDaoTableDef def(&db);
        def.Open(u"Words");
        def.CreateField(u"Gloss", dbText, 20);
        def.DeleteField(u"Kind");
    }
    rs.MoveNext();
    rs.Edit();
    rs.SetFieldValue(2, u"a gloss");  // Gloss now
    rs.Update();
    rs.MoveNext();
    rs.AddNew();
    rs.SetFieldValue(2, u"new");
    rs.Update();
    EXPECT_EQ(other.Text("SELECT group_concat(ID || ':' || Word || ':' || ifnull(Gloss,'-'), ' ') "
                         "FROM (SELECT * FROM Words ORDER BY ID)"),
              "1:a:- 2:b:a gloss 3:c:- 4:d:- 5:e:-");
    EXPECT_EQ(other.Text("SELECT ifnull(Word,'-') || ':' || Gloss FROM Words WHERE ID=6"), "-:new");
}

// The row being edited reads as it was when the edit began, and a write
// changes the values this recordset holds, never those another one read.
TEST_F(DaoRecordsetTest, AnEditedRowReadsAsItWasAndItsWriteReachesNoOtherRecordset)
{
    // A reader opening the table for one row, and a writer that then finds
    // the same row kept by the layer.
    CDaoRecordset reader(&db), writer(&db), changer(&db);
    reader.Open(dbOpenTable, u"Words");
    writer.Open(dbOpenTable, u"Words");
    changer.Open(dbOpenTable, u"Words");
    writer.Edit();
    changer.Edit();
    changer.SetFieldValue(u"Kind", COleVariant(static_cast<short>(8)));
    changer.Update();
    EXPECT_TRUE(writer.GetFieldValue(u"Kind").IsNull());
    writer.SetFieldValue(u"Word", u"A");
    EXPECT_EQ(writer.GetFieldValue(u"Word").ToString(), CString(u"A"));
    writer.Update();
    EXPECT_EQ(writer.GetFieldValue(u"Word").ToString(), CString(u"A"));
    EXPECT_EQ(reader.GetFieldValue(u"Word").ToString(), CString(u"a"));
    EXPECT_EQ(Column(db, u"SELECT * FROM Words WHERE ID=1", u"Word") + "/" +
                  Column(db, u"SELECT * FROM Words WHERE ID=1", u"Kind"),
              "A/8");
}

// Text of every kind comes back as written, and bytes another program
// stored that are not UTF-8 read as the engine converts them.
TEST_F(DaoRecordsetTest, TextOfAnyScriptReadsBackAsWritten)
{
    const char16_t* texts[] = {u"", u" ", u"na\u00efve", u"\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd",
                               u"\u0915\u093e\u092e", u"\U0001D11E clef", u"\u20ac\u00a0\uFFFD"};
    for (const char16_t* text : texts) {
        CDaoRecordset rs(&db);
        rs.Open(dbOpenTable, u"Words");
        rs.Edit();
        rs.SetFieldValue(u"Word", text);
        rs.Update();
        CDaoRecordset again(&db);
        again.Open(dbOpenDynaset, u"SELECT * FROM Words WHERE ID=1");
        EXPECT_EQ(again.GetFieldValue(u"Word").ToString(), CString(text)) << CString(text).ToUtf8();
    }
    OtherConnection other(PathOf(u"Rows.mdb"));
    ASSERT_TRUE(other.Run("UPDATE Words SET Word=CAST(X'61C062' AS TEXT) WHERE ID=2"));
    EXPECT_EQ(Column(db, u"SELECT * FROM Words WHERE ID=2", u"Word"), "a\xEF\xBF\xBD" "b");
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
