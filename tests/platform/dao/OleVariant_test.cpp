// Reading any value as text or as a number.
#include <gtest/gtest.h>

#include "platform/dao.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Reads values of many types through ToString and ToLong and compares both with a table; no
// database is needed.
TEST(OleVariant, ValuesAsTextAndNumbers)
{
    // ToLong takes the number at the start of a text after any blanks, or 0 if there is none, and
    // cuts fractions: 3.9 gives 3. Yes is "1" as text but -1 as a number.
    struct Case {
        COleVariant value;
        const char16_t* text;
        LONG number;
    } cases[] = {
        {COleVariant(u"007"), u"007", 7},
        {COleVariant(u"  12abc"), u"  12abc", 12},
        {COleVariant(u"abc"), u"abc", 0},
        {COleVariant(static_cast<short>(-5)), u"-5", -5},
        {COleVariant(70000L), u"70000", 70000},
        {COleVariant(static_cast<BYTE>(200)), u"200", 200},
        {COleVariant(3.9f), u"3.9", 3},
        {COleVariant(0.1), u"0.1", 0},
        {COleVariant(static_cast<short>(1), VT_BOOL), u"1", -1},
        {COleVariant(static_cast<short>(0), VT_BOOL), u"0", 0},
        {COleVariant::Null(), u"", 0},
        {COleVariant(), u"", 0},
        {COleVariant(CString(u"x"), VT_BSTRT), u"x", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), CString(c.text));
        EXPECT_EQ(c.value.ToLong(), c.number) << CString(c.text).ToUtf8();
    }
    EXPECT_DOUBLE_EQ(COleVariant(u"2.5e1").ToDouble(), 25.0);
    EXPECT_NE(COleVariant(u"1"), COleVariant(1L));  // a different type is a different value
    // Any nonzero number given as VT_BOOL should be held as VARIANT_TRUE, which is -1.
    EXPECT_EQ(COleVariant(1L, VT_BOOL).boolVal, VARIANT_TRUE);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
