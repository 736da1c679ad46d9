/*
 * Checks the helpers that read DAO field values as text or digits and build typed values for
 * writing, together with the string helpers that take apart packed cells and lists. The recordset
 * tests write a small database into a program folder of their own and open table recordsets on it,
 * while the others work on plain values. Input that does not fit mostly gives empty text or a
 * zero; TextOf on a missing field is the exception and throws.
 */
#include "document/RecordsetValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "shared/TextParts.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class RecordsetValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Null word in the second row and the table without rows are there for the edge cases
        // of the tests below.
        folder.Write("database \"Values.mdb\"\n"
                     "table Words\n  ID Counter\n  Word Text(20)\n  Length Integer\n"
                     "  rows Word, Length\n    \"one\", 3\n    null, 0\n    \"three\", 5\n"
                     "table Empty\n  ID Counter\n  Word Text(20)\n");
        db.Open(folder.Path() + u"/Values.mdb");
    }
    std::unique_ptr<CDaoRecordset> Open(LPCTSTR table)
    {
        auto rs = std::make_unique<CDaoRecordset>(&db);
        rs->Open(dbOpenTable, table);
        return rs;
    }
    CTestProgramFolder folder;
    CDaoDatabase db;
};

// The variant's type decides, not its content. The text 007 is not parsed and gives 0, a VT_BOOL
// holding 1 gives 0 although it is stored as a 16-bit number, and 2.5 is neither rounded nor cut
// but gives 0.
TEST(RecordsetValuesOfVariants, OnlyTextReadsAsTextAndOnlyWholeNumbersAsDigits)
{
    const struct {
        COleVariant value;
        const char16_t* text;
        const char16_t* integer;
    } cases[] = {
        {COleVariant(u"007"), u"007", u"0"},
        {COleVariant(u""), u"", u"0"},
        {COleVariant::Null(), u"", u"0"},
        {COleVariant(), u"", u"0"},
        {COleVariant(static_cast<short>(-5)), u"", u"-5"},
        {COleVariant(70000L), u"", u"70000"},
        {COleVariant(static_cast<BYTE>(7)), u"", u"7"},
        {COleVariant(static_cast<short>(1), VT_BOOL), u"", u"0"},
        {COleVariant(2.5), u"", u"0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOf(c.value), CString(c.text)) << c.value.vt;
        EXPECT_EQ(IntegerTextOf(c.value), CString(c.integer)) << c.value.vt;
    }
}

TEST_F(RecordsetValues, AMissingFieldThrowsFromTextOfAndReadsEmptyFromReadText)
{
    const auto owned = Open(u"Words");
    CDaoRecordset& rs = *owned;
    EXPECT_EQ(TextOf(rs, u"Word"), CString(u"one"));
    EXPECT_EQ(ReadText(rs, u"Word"), CString(u"one"));
    EXPECT_EQ(TextOf(rs, u"Length"), CString());  // a number is no text
    EXPECT_THROW(TextOf(rs, u"Gloss"), CDaoException);
    // The empty result hides that the column is missing, so code that must know the difference
    // needs TextOf and its exception.
    EXPECT_EQ(ReadText(rs, u"Gloss"), CString());
    rs.MoveNext();
    EXPECT_EQ(TextOf(rs, u"Word"), CString());  // Null
}

TEST_F(RecordsetValues, RowCountLeavesTheRecordsetOnItsFirstRow)
{
    const auto owned = Open(u"Words");
    CDaoRecordset& words = *owned;
    // Starting on the third row shows that the count does not depend on the position. A caller in
    // the middle of a loop over the rows loses its place.
    words.MoveNext();
    words.MoveNext();
    EXPECT_EQ(RowCount(words), 3);
    EXPECT_EQ(TextOf(words, u"Word"), CString(u"one"));
    const auto emptyOwned = Open(u"Empty");
    CDaoRecordset& empty = *emptyOwned;
    EXPECT_EQ(RowCount(empty), 0);
    EXPECT_TRUE(empty.IsEOF());
}

TEST_F(RecordsetValues, TablesAreFoundWithoutAMessage)
{
    EXPECT_TRUE(HasTable(db, u"Words"));
    EXPECT_FALSE(HasTable(db, u"Glosses"));
    const std::vector<CString> names = TableNames(db);
    // Looks for the two names instead of comparing the whole list, so further tables in the
    // database do not matter.
    for (const char16_t* table : {u"Words", u"Empty"})
        EXPECT_NE(std::find(names.begin(), names.end(), CString(table)), names.end()) << CString(table).ToUtf8();
}

TEST_F(RecordsetValues, CancelEditDropsAPendingEditAndIsHarmlessWithoutOne)
{
    const auto owned = Open(u"Words");
    CDaoRecordset& rs = *owned;
    CancelEdit(rs);
    rs.Edit();
    rs.SetFieldValue(u"Word", u"changed");
    CancelEdit(rs);
    EXPECT_EQ(rs.GetEditMode(), dbEditNone);
    // Closing and opening again reads the stored row, so the check does not rest on the field
    // buffer of the recordset that was edited.
    rs.Close();
    EXPECT_EQ(TextOf(*Open(u"Words"), u"Word"), CString(u"one"));
}

TEST(RecordsetValuesWritten, ValuesAreTypedAsTheEngineStoresThem)
{
    EXPECT_EQ(Int16(70000).vt, VT_I2);
    EXPECT_EQ(Int16(-2).iVal, -2);
    EXPECT_EQ(YesNo(5).vt, VT_BOOL);
    // VARIANT_TRUE is -1, so a yes that was passed in as 5 does not compare equal to 5 or 1
    // afterwards.
    EXPECT_EQ(YesNo(5).boolVal, VARIANT_TRUE);
    EXPECT_EQ(YesNo(FALSE).boolVal, VARIANT_FALSE);
}

TEST(TextParts, PartsAreTakenOffTheFront)
{
    CString text = u"a>|<b>|<";
    // TakePart returns the text before the first separator and removes both from its argument.
    // Without a separator it takes the whole text, so a loop that runs until the text is empty
    // comes to an end.
    EXPECT_EQ(TakePart(text, CellSeparator), CString(u"a"));
    EXPECT_EQ(text, CString(u"b>|<"));
    EXPECT_EQ(TakePart(text, CellSeparator), CString(u"b"));
    EXPECT_EQ(text, CString());
    text = u"no separator";
    EXPECT_EQ(TakePart(text, CellSeparator), CString(u"no separator"));
    EXPECT_EQ(text, CString());
    // SplitAt keeps the empty part after a final separator, and empty text still gives one part.
    // CountItems below differs in both: it gives 0 for empty text and 2 for a^b^.
    EXPECT_EQ(SplitAt(u"a~!!~b~!!~", u"~!!~"), (std::vector<CString>{u"a", u"b", u""}));
    EXPECT_EQ(SplitAt(u"", u","), std::vector<CString>{CString()});
    EXPECT_EQ(BeforeFirst(u"N-Noun~x", u"~"), CString(u"N-Noun"));
    EXPECT_EQ(BeforeFirst(u"N-Noun", u"~"), CString(u"N-Noun"));
}

TEST(TextParts, ListsAndNumbersAreRead)
{
    // A caret closes the item before it, even an empty one, and a final caret opens no new item: ^
    // is 1 item, ^a is 2.
    const struct {
        const char16_t* list;
        int items;
    } lists[] = {{u"", 0}, {u"a", 1}, {u"a^", 1}, {u"^", 1}, {u"^a", 2}, {u"a^^b", 3}, {u"a^b^", 2}};
    for (const auto& l : lists)
        EXPECT_EQ(CountItems(l.list), l.items) << CString(l.list).ToUtf8();
    // A value is written as name, slash, code and bar, and is looked up by its code. An absent
    // code and a value with an empty name both give empty text.
    const CString values = u"Singular/s|Plural/p|";
    EXPECT_EQ(ValueNameOfCode(values, u's'), CString(u"Singular"));
    EXPECT_EQ(ValueNameOfCode(values, u'p'), CString(u"Plural"));
    EXPECT_EQ(ValueNameOfCode(values, u'd'), CString());
    EXPECT_EQ(ValueNameOfCode(u"/s|", u's'), CString());
    EXPECT_EQ(LeadingNumber(u"  12 apples"), 12);
    EXPECT_EQ(LeadingNumber(u"-3"), -3);
    EXPECT_EQ(LeadingNumber(u"none"), 0);
    EXPECT_EQ(Decimal(-40), CString(u"-40"));
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
