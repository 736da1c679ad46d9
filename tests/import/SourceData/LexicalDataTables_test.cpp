/*
 * Checks how lexical units are drawn from converted verses and gathered into a sorted list. The
 * Hebrew and Greek samples first pass through their own converters, so these tests also depend on
 * the record format those produce.
 */
#include "import/SourceData/LexicalDataTables.h"

#include "import/SourceData/BhsKjvText.h"
#include "import/SourceData/TaggedGreekText.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

using Units = std::vector<std::pair<int, CString>>;

TEST(LexicalDataTablesTest, UnitsOfConvertedVersesKeepTheirLastCharacter)
{
    // A BHS verse as the conversion stores it: the last unit ends at "~||||||||||".
    const CString bhs = CBhsKjvText::ConvertBhsVerse(
        u"\uFF8Dbara\uFFEDbrA\uFFEBVqP3ms\uFFEBx#\uFF8Derets\uFFEDerets\uFFEBNcfs\uFFEBx.\uFF8Dve\uFFEDve\uFFEBD\uFFEBx");
    // The number follows the word's tag: 2 for the verb, 1 for the noun. The third word, tagged D,
    // gives no unit.
    EXPECT_EQ(CLexicalDataTables::VerseUnits(bhs), (Units{{2, u"brA"}, {1, u"erets"}}));

    const auto greek = CTaggedGreekText::ReadBook(
        u"\\rf 01-001-001-001~\r\n\\wd en\r\n\\tg PREP\r\n\\lu en\r\n\\eg in\r\n"
        u"\\rf 01-001-001-002~\r\n\\wd logos\r\n\\tg N-NSM\r\n\\lu logos\r\n");
    // Both words share the first three numbers of their reference, so they form one verse.
    ASSERT_EQ(greek.size(), 1u);
    EXPECT_EQ(CLexicalDataTables::VerseUnits(greek[0].text), (Units{{5, u"en"}, {1, u"logos"}}));
    EXPECT_TRUE(CLexicalDataTables::VerseUnits(u"!!!!!!!!!!").empty());
    EXPECT_TRUE(CLexicalDataTables::VerseUnits(u"").empty());
}

TEST(LexicalDataTablesTest, InsertionKeepsTheListSortedUniqueAndWithinCapacity)
{
    const auto compare = [](const CString& entry, const CString& unit) {
        return entry == unit ? 0 : (entry.str() > unit.str() ? 1 : -1);
    };
    CStringArray list;
    // The second "b" takes no room, so "a" still fits as the fourth entry.
    for (const char16_t* unit : {u"m", u"b", u"z", u"b", u"a"})
        CLexicalDataTables::InsertLexicalUnit(list, unit, 4, compare);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(list[0] + list[1] + list[2] + list[3], CString(u"abmz"));
    EXPECT_EQ(CLexicalDataTables::InsertLexicalUnit(list, u"c", 4, compare), CLexicalDataTables::full);
    // A unit already listed is reported as present even when the list is full.
    EXPECT_EQ(CLexicalDataTables::InsertLexicalUnit(list, u"m", 4, compare), CLexicalDataTables::present);
    EXPECT_EQ(list.GetSize(), 4);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
