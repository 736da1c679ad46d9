#include "document/AudienceEntry.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

std::string Options(const AudienceEntry& e)
{
    std::string s;
    for (int v : e.Values)
        s += std::to_string(v);
    return s;
}

TEST(AudienceEntryTest, ReadsEntriesAndTheirDefaults)
{
    struct Case {
        const char16_t* text;
        int audience;
        const char* options;
        const char16_t* name;
    };
    const Case cases[] = {
        // nothing stored: audience 1 active, the others not, all unnamed
        {u"", 1, "1000000001001111111", u""},
        {u"", 4, "0000000001001111111", u""},
        // the store's own default has eighteen characters: position 19 reads 0
        {u"111111100100111111^;000000000100111111^;", 1, "1111111001001111110", u""},
        // one complete entry; the text after the last ";" does not count
        // flags read only "1"; a digit beyond its position's range reads 0
        {u"1123456782101111111^Village elders;1111", 1, "1100000000101111111", u"Village elders"},
        {u"1123456782101111111^Village elders;1111", 2, "0000000001001111111", u""},
        // digits 8 and 9 keep their ranges; 10 and 16 read only "1"
        {u"0000000320000002000^x;", 1, "0000000320000000000", u"x"},
        // the name is everything after the first "^"
        {u"1^a^b;", 1, "1000000000000000000", u"a^b"},
        // without "^" all of it is options and the name is empty
        {u"0100000;", 1, "0100000000000000000", u""},
    };
    for (const Case& c : cases) {
        const auto records = AudienceEntry::ParseAudiences(c.text);
        const AudienceEntry& e = records[c.audience - 1];
        EXPECT_EQ(Options(e), c.options) << CString(c.text).ToUtf8() << " #" << c.audience;
        EXPECT_EQ(e.Name, CString(c.name)) << CString(c.text).ToUtf8() << " #" << c.audience;
    }
}

TEST(AudienceEntryTest, WritesNineteenCharactersAndReadsBackTheSame)
{
    auto records = AudienceEntry::ParseAudiences(u"111111100100111111^;000000000100111111^;");
    records[0].Name = u"Children";
    records[0][AudienceEntry::TypeOfNotes] = 3;
    records[0][AudienceEntry::TypeOfTranslation] = 2;
    records[0][AudienceEntry::ShortSentences] = 5;  // any non-zero flag is written "1"
    records[2][AudienceEntry::Active] = 1;
    records[2].Name = u"Elders";
    const CString text = AudienceEntry::FormatAudiences(records);
    EXPECT_EQ(text, CString(u"1111111321101111110^Children;"
                            u"0000000001001111110^;"
                            u"1000000001001111111^Elders;"
                            u"0000000001001111111^;"
                            u"0000000001001111111^;"));
    const auto again = AudienceEntry::ParseAudiences(text);
    for (int k = 0; k < AudienceEntry::Count; ++k) {
        EXPECT_EQ(again[k].Name, records[k].Name);
        EXPECT_EQ(again[k][AudienceEntry::TypeOfNotes], records[k][AudienceEntry::TypeOfNotes]);
    }
}

TEST(AudienceEntryTest, RefusesASemicolonInANameSoLaterAudiencesKeepTheirPlace)
{
    EXPECT_TRUE(AudienceEntry::NameProblem(u"Young readers; rural").Find(u"\";\"") >= 0);
    EXPECT_TRUE(AudienceEntry::NameProblem(u"Young readers ^ rural").IsEmpty());
    EXPECT_TRUE(AudienceEntry::NameProblem(u"").IsEmpty());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
