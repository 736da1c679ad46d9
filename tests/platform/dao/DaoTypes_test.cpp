// Values keep their type and content through the engine.
#include "tests/platform/dao/DaoTestSupport.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// These tests write values through recordsets into one table with nine field types besides the
// counter, and check the type and content that come back. RoundTrip writes with one recordset and
// reads with another, so a value has to pass through the database. The other tests drive a
// recordset directly to check defaults, refused values and how queries treat yes/no constants. The
// fixture makes a new database for each test, so the first row added has ID 1.
class DaoTypes : public DaoTest {
protected:
    void SetUp() override
    {
        // Must come first: it makes the folder that PathOf builds on.
        DaoTest::SetUp();
        db.Create(PathOf(u"Types.mdb"));
        // Txt has a size of 10, which the tests of values that do not fit rely on.
        CreateTable(db, u"T",
                    {{u"Txt", dbText, 10},
                     {u"Memo", dbMemo},
                     {u"Flag", dbBoolean},
                     {u"Small", dbInteger},
                     {u"Big", dbLong},
                     {u"Sgl", dbSingle},
                     {u"Dbl", dbDouble},
                     {u"When", dbDate},
                     {u"B", dbByte}});
    }

    // Writes one value into a new row, reads it back from a fresh recordset.
    COleVariant RoundTrip(const char16_t* field, const COleVariant& value)
    {
        {
            CDaoRecordset rs(&db);
            rs.Open(dbOpenDynaset, u"SELECT * FROM T ORDER BY ID");
            rs.AddNew();
            rs.SetFieldValue(field, value);
            rs.Update();
        }
        CDaoRecordset rs(&db);
        rs.Open(dbOpenDynaset, u"SELECT * FROM T ORDER BY ID");
        // Rows pile up over the calls of one test; the newest has the highest ID, so it is the
        // last in this order.
        rs.MoveLast();
        return rs.GetFieldValue(field);
    }

    CDaoDatabase db;
};

TEST_F(DaoTypes, ValuesComeBackTypedByTheirField)
{
    // Yes is given as 1 here but must come back as -1, as must any other nonzero number such as 7.
    // Null becomes no.
    COleVariant flagOn(static_cast<short>(1), VT_BOOL);
    // The value out has the field's type, whatever went in: a short 5 in Big returns as a long.
    // Empty text stays distinct from Null. Dates count days from 1899-12-30, so 1899-12-31 is 1.0,
    // and 6 PM on 1/1/1900 is 2 + 0.75 = 2.75.
    struct Case {
        const char16_t* field;
        COleVariant in;
        COleVariant out;
    } cases[] = {
        {u"Txt", COleVariant(u"007"), COleVariant(u"007")},
        {u"Txt", COleVariant(u"Ἀβρ 𝔸é"), COleVariant(u"Ἀβρ 𝔸é")},
        {u"Txt", COleVariant(42L), COleVariant(u"42")},
        {u"Txt", COleVariant::Null(), COleVariant::Null()},
        {u"Txt", COleVariant(u""), COleVariant(u"")},
        {u"Memo", COleVariant(u"0012"), COleVariant(u"0012")},
        {u"Flag", flagOn, COleVariant(static_cast<short>(-1), VT_BOOL)},
        {u"Flag", COleVariant(static_cast<short>(0), VT_BOOL), COleVariant(static_cast<short>(0), VT_BOOL)},
        {u"Flag", COleVariant(7L), COleVariant(static_cast<short>(-1), VT_BOOL)},
        {u"Flag", COleVariant::Null(), COleVariant(static_cast<short>(0), VT_BOOL)},
        {u"Small", COleVariant(static_cast<short>(-32768)), COleVariant(static_cast<short>(-32768))},
        {u"Small", COleVariant(u" 12 "), COleVariant(static_cast<short>(12))},
        {u"Small", COleVariant(2.5), COleVariant(static_cast<short>(2))},
        {u"Big", COleVariant(2147483647L), COleVariant(2147483647L)},
        {u"Big", COleVariant(static_cast<short>(5)), COleVariant(5L)},
        {u"Sgl", COleVariant(1.25f), COleVariant(1.25f)},
        {u"Dbl", COleVariant(0.1), COleVariant(0.1)},
        {u"When", COleVariant::Date(45000.25), COleVariant::Date(45000.25)},
        {u"When", COleVariant(u"1899-12-31"), COleVariant::Date(1.0)},
        {u"When", COleVariant(u"1/1/1900 6:00 PM"), COleVariant::Date(2.75)},
        {u"B", COleVariant(static_cast<BYTE>(255)), COleVariant(static_cast<BYTE>(255))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundTrip(c.field, c.in), c.out) << CString(c.field).ToUtf8() << " <- " << c.in.ToString().ToUtf8();
}

TEST_F(DaoTypes, NewRowsGetDefaultsAndYesNoIsNeverNull)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"T");
    rs.AddNew();
    rs.Update();
    // Opened again on the same object, which puts it on the stored row.
    rs.Open(dbOpenTable, u"T");
    EXPECT_EQ(rs.GetFieldValue(u"Flag"), COleVariant(static_cast<short>(0), VT_BOOL));
    EXPECT_EQ(rs.GetFieldValue(u"Txt"), COleVariant::Null());
    EXPECT_EQ(rs.GetFieldValue(u"ID"), COleVariant(1L));
}

TEST_F(DaoTypes, AMemoHoldsHalfAMillionCharacters)
{
    // Every thousandth character is replaced by a Greek letter, 500 in all, so the count of UTF-8
    // bytes differs from the count of characters and a mix-up of the two would show.
    std::u16string text(499999, u'x');
    for (std::size_t i = 0; i < text.size(); i += 1000)
        text[i] = static_cast<char16_t>(u'α' + i % 20);
    COleVariant back = RoundTrip(u"Memo", COleVariant(CString(text)));
    ASSERT_EQ(back.vt, VT_BSTR);
    EXPECT_EQ(back.bstrVal.GetLength(), 499999);
    // Compared as a plain condition, so a failure does not print half a million characters.
    EXPECT_TRUE(back.bstrVal.str() == text);
}

TEST_F(DaoTypes, ValuesThatDoNotFitAreEngineErrors)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"T");
    rs.AddNew();
    rs.SetFieldValue(u"Txt", u"1234567890");  // exactly the size
    // 32768 is one past the largest short, and -1 is below a byte. Text must be a number as a
    // whole: "12abc" is refused here although ToLong reads it as 12, and empty text is not taken
    // as 0.
    struct Case {
        const char16_t* field;
        COleVariant value;
    } bad[] = {
        {u"Txt", COleVariant(u"12345678901")},
        {u"Txt", COleVariant(u"ααααααααα𝔸")},  // ten characters, eleven UTF-16 units
        {u"Small", COleVariant(32768L)},
        {u"B", COleVariant(-1L)},
        {u"Big", COleVariant(u"12abc")},
        {u"Dbl", COleVariant(u"")},
        {u"When", COleVariant(u"someday")},
    };
    for (const Case& c : bad) {
        try {
            // The refusal comes when the value is set, not later in Update.
            rs.SetFieldValue(c.field, c.value);
            ADD_FAILURE() << "accepted " << c.value.ToString().ToUtf8() << " in " << CString(c.field).ToUtf8();
        } catch (const CDaoException& e) {
            EXPECT_FALSE(e.m_pErrorInfo->m_strDescription.IsEmpty());
        }
    }
    // The new row is still pending after seven refusals, and Txt keeps the value set before them.
    rs.Update();
    rs.Open(dbOpenTable, u"T");
    EXPECT_EQ(rs.GetFieldValue(u"Txt"), COleVariant(u"1234567890"));
}

TEST_F(DaoTypes, TextThatIsNotValidUnicodeIsRefused)
{
    // a lone surrogate before "/" once swallowed the "/"
    const char16_t loneHigh[] = {u'a', 0xD800, u'/', u'b', 0};
    const char16_t loneLow[] = {u'a', 0xDC00, 0};
    // A high surrogate right before the terminator, with nothing to pair with.
    const char16_t highAtEnd[] = {u'a', u'b', 0xDBFF, 0};
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"T");
    rs.AddNew();
    for (const char16_t* bad : {loneHigh, loneLow, highAtEnd}) {
        for (const char16_t* field : {u"Txt", u"Memo"}) {
            try {
                rs.SetFieldValue(field, bad);
                ADD_FAILURE() << "accepted in " << CString(field).ToUtf8();
            } catch (const CDaoException& e) {
                // The comparison stops after 34 characters, in the middle of a word, and leaves
                // the rest of the message open.
                EXPECT_EQ(e.m_pErrorInfo->m_strDescription.Left(34), CString(u"The text is not valid Unicode: cha"));
            }
        }
        // Query parameters must go through the same check as field values.
        CDaoRecordset query(&db);
        EXPECT_THROW(query.Open(dbOpenDynaset, u"SELECT * FROM T WHERE Txt=?", {COleVariant(bad)}), CDaoException);
    }
    // Reads the row still being added, where six refused texts left Txt as Null.
    EXPECT_EQ(rs.GetFieldValue(u"Txt").vt, VT_NULL) << "nothing was set";
    rs.SetFieldValue(u"Memo", u"a\U0001D538/b");  // a whole pair is one character
    rs.Update();
    rs.Open(dbOpenTable, u"T");
    rs.MoveLast();
    EXPECT_EQ(rs.GetFieldValue(u"Memo"), COleVariant(u"a\U0001D538/b"));
}

TEST_F(DaoTypes, YesNoValuesMatchTrueAndMinusOne)
{
    CDaoRecordset rs(&db);
    rs.Open(dbOpenTable, u"T");
    // Two rows are yes, written once as 1 and once as -1, and three are no.
    for (short flag : {1, 0, -1, 0, 0}) {
        rs.AddNew();
        rs.SetFieldValue(u"Flag", COleVariant(flag, VT_BOOL));
        rs.SetFieldValue(u"Txt", flag ? u"TRUE" : u"x");
        rs.Update();
    }
    rs.Close();
    // Relies on GetRecordCount giving the full count right after Open, without a MoveLast.
    auto count = [&](const char16_t* sql) {
        CDaoRecordset q(&db);
        q.Open(dbOpenDynaset, sql);
        return q.GetRecordCount();
    };
    // SQLite's own TRUE is 1 and would match no row, since yes is kept as -1.
    EXPECT_EQ(count(u"SELECT * FROM T WHERE Flag=TRUE"), 2);
    EXPECT_EQ(count(u"SELECT * FROM T WHERE Flag=-1"), 2);
    EXPECT_EQ(count(u"SELECT * FROM T WHERE [Flag]=true AND Flag<>FALSE"), 2);
    EXPECT_EQ(count(u"SELECT * FROM T WHERE Flag=False"), 3);
    // Even the row written with 1 holds -1, so a comparison with 1 finds nothing.
    EXPECT_EQ(count(u"SELECT * FROM T WHERE Flag=1"), 0);
    // Only the constants change: the words inside literals and names stay.
    EXPECT_EQ(count(u"SELECT * FROM T WHERE Txt='TRUE' OR Txt='FALSE'"), 2);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
