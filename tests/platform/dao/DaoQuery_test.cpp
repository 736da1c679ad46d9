// Jet SQL as the application writes it, and what the engine makes of it.
#include "tests/platform/dao/DaoTestSupport.h"

#include "platform/dao/DaoValue.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Fixture: each test starts on a new Query.mdb with a single table, Names, and the same eight
// rows. The tests compare IDs and joined column texts with fixed strings, so they depend on these
// rows and their order.
class DaoQuery : public DaoTest {
protected:
    void SetUp() override
    {
        DaoTest::SetUp();
        db.Create(PathOf(u"Query.mdb"));
        CreateTable(db, u"Names", {{u"Name", dbText, 50}, {u"Note", dbMemo}});
        // The order here fixes the IDs the tests expect: Émile is 1, ÉMILE 3, Straße 6 and a*c 8.
        // A name put in between would shift them, and also the 13 expected where five more rows
        // are added. Note stays unset.
        AddTexts(db, u"Names", u"Name", {u"Émile", u"zoë", u"ÉMILE", u"adam", u"Zoë", u"Straße", u"Ab1", u"a*c"});
    }
    CDaoDatabase db;
};

TEST_F(DaoQuery, TextComparesWithoutRegardToCaseInAnyScript)
{
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name='émile' ORDER BY ID", u"ID"), "1|3");
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name='ZOË' ORDER BY ID", u"Name"), "zoë|Zoë");
    // Both spellings of zoë begin with z, so an empty result proves that <> disregards case just
    // as = does.
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name<>'ZOË' AND Name Like 'z*'", u"Name"), "");
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name Like 'é*' ORDER BY ID", u"ID"), "1|3");
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name Like 'STRASSE'", u"ID"), "");  // one to one, as Jet
    // Letters order by their case-folded code points.
    EXPECT_EQ(Column(db, u"SELECT * FROM Names ORDER BY Name, ID", u"ID"), "8|7|4|6|2|5|1|3");
}

TEST_F(DaoQuery, JetLikeWildcards)
{
    // The SQL wildcards % and _ are plain characters in a Jet pattern: a_c matches itself but not
    // abc. A ? needs exactly one character, so a?c refuses ac, while * also takes none. Brackets
    // make a star literal, and ranges disregard case: [a-c]x matches Bx.
    struct Case {
        const char16_t* pattern;
        const char16_t* text;
        bool match;
    } cases[] = {
        {u"?*", u"a", true},       {u"?*", u"", false},        {u"*", u"", true},
        {u"a*c", u"abbbc", true},  {u"a*c", u"abcd", false},   {u"a?c", u"abc", true},
        {u"a?c", u"ac", false},    {u"#", u"7", true},         {u"#", u"x", false},
        {u"a[*]c", u"a*c", true},  {u"a[*]c", u"abc", false},  {u"[a-c]x", u"Bx", true},
        {u"[!a-c]x", u"dx", true}, {u"[!a-c]x", u"bx", false}, {u"%", u"abc", false},
        {u"a_c", u"abc", false},   {u"a_c", u"a_c", true},     {u"*ß", u"STRAß", true},
        {u"Ω*", u"ωmega", true},   {u"*a*a*", u"banana", true}, {u"*x*", u"banana", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaoValue::JetLike(c.pattern, c.text), c.match)
            << CString(c.pattern).ToUtf8() << " ~ " << CString(c.text).ToUtf8();

    // The same through the engine.
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name Like '[!a-z]*' ORDER BY ID", u"ID"), "1|3");
    // In Ab1 the ? takes A, b matches itself and # takes the 1; no other name ends in a digit.
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name Like '?b#'", u"Name"), "Ab1");
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name Like 'a[*]c'", u"Name"), "a*c");
}

TEST_F(DaoQuery, ValuesWithQuotesOrSqlAreOnlyData)
{
    // These become rows 9 to 13, in this order. The values differ from one another, so each later
    // selects exactly one row.
    const char16_t* values[] = {u"it's", u"\"quoted\"", u"[Names]", u"'); DROP TABLE Names; --", u"x' OR '1'='1"};
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"Names");
    for (const char16_t* v : values) {
        rs.AddNew();
        rs.SetFieldValue(u"Name", u"q");
        rs.SetFieldValue(u"Note", v);
        rs.Update();
    }
    rs.Close();
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name='q' ORDER BY ID", u"Note"),
              "it's|\"quoted\"|[Names]|'); DROP TABLE Names; --|x' OR '1'='1");
    // A literal with its apostrophes doubled, as the application writes it.
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Note='x'' OR ''1''=''1'", u"ID"), "13");
    // Still one table: the DROP TABLE text was stored, not run.
    EXPECT_EQ(db.GetTableDefCount(), 1);

    // Values given as parameters select, and can be changed through, the rows
    // they name; a pattern parameter keeps the Jet wildcards.
    for (const char16_t* v : values) {
        CDaoRecordset q(&db);
        // The rows hold a small q, so the parameter Q also shows that bound text compares without
        // regard to case.
        q.Open(dbOpenDynaset, u"SELECT * FROM Names WHERE Name=? AND Note=? ORDER BY ID", {COleVariant(u"Q"), COleVariant(v)});
        ASSERT_FALSE(q.IsEOF()) << CString(v).ToUtf8();
        EXPECT_EQ(q.GetFieldValue(u"Note").ToString(), CString(v));
        q.Edit();
        // After this change the row no longer meets the query's own filter. Only Name is altered,
        // so Note can still be searched below.
        q.SetFieldValue(u"Name", u"r");
        q.Update();
        q.MoveNext();
        EXPECT_TRUE(q.IsEOF());
    }
    CDaoRecordset like(&db);
    like.Open(dbOpenDynaset, u"SELECT * FROM Names WHERE Note Like ? ORDER BY ID", {COleVariant(u"*DROP*")});
    EXPECT_EQ(like.GetFieldValue(u"Note").ToString(), CString(values[3]));
    like.Close();
    CDaoRecordset wrong(&db);
    // One placeholder and no value must throw. SQLite itself reads an unbound parameter as NULL,
    // which would just match no row and hide the mistake.
    EXPECT_THROW(wrong.Open(dbOpenDynaset, u"SELECT * FROM Names WHERE Name=?", std::vector<COleVariant>{}), CDaoException);
    EXPECT_EQ(Column(db, u"SELECT * FROM Names WHERE Name='r' ORDER BY ID", u"ID").empty(), false);
    EXPECT_EQ(db.GetTableDefCount(), 1);
}

TEST_F(DaoQuery, FailuresCarryTheEnginesMessage)
{
    // Each expected message is the engine's text followed by the file name in parentheses, with
    // the table name spelled as the query wrote it.
    struct Case {
        const char16_t* sql;
        const char* message;
    } cases[] = {
        {u"SELECT * FROM Nowhere ORDER BY ID", "no such table: Nowhere (Query.mdb)"},
        {u"SELECT * FROM Names WHERE Nothing=1", "no such column: Nothing (Query.mdb)"},
        {u"SELECT * FROM Names WHERE", "incomplete input (Query.mdb)"},
        {u"SELECT count(*) FROM Names GROUP BY Missing", "no such column: Missing (Query.mdb)"},
        {u"Nowhere", "no such table: Nowhere (Query.mdb)"},
        // the engine's own tables are not the project's
        {u"sqlite_sequence", "no such table: sqlite_sequence (Query.mdb)"},
        {u"SELECT * FROM SQLITE_SEQUENCE WHERE seq>0", "no such table: SQLITE_SEQUENCE (Query.mdb)"},
        {u"SELECT name FROM sqlite_sequence", "access to sqlite_sequence.name is prohibited (Query.mdb)"},
    };
    for (const Case& c : cases) {
        CDaoRecordset rs(&db);
        try {
            rs.Open(dbOpenDynaset, c.sql);
            // Without this an Open that succeeds would let the case pass unnoticed.
            ADD_FAILURE() << "opened " << CString(c.sql).ToUtf8();
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.m_pErrorInfo->m_strDescription.ToUtf8(), c.message);
            // Room for nine characters and the terminator: "no such table: Nowhere (Query.mdb)" is
            // cut to "no such t", and the call still reports success.
            TCHAR buffer[10];
            EXPECT_TRUE(e.GetErrorMessage(buffer, 10));
            EXPECT_EQ(CString(buffer), CString(e.m_pErrorInfo->m_strDescription).Left(9));
            EXPECT_FALSE(rs.IsOpen());
        }
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
