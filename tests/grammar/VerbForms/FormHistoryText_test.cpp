// The words of a form's rule history and the Arial stretches of the box.
#include "grammar/VerbForms/FormHistoryText.h"

#include <gtest/gtest.h>

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString Describe(const CString& reference)
{
    return u"rule " + reference;
}

// Feature p is "Fp"; a value's name is its letter doubled.
void Name(int p, char16_t a, char16_t b, CString& feature, CString& from, CString& to)
{
    feature.Format(u"F%d", p);
    from = CString(a) + CString(a);
    to = CString(b) + CString(b);
}

}  // namespace

TEST(FormHistoryText, EachKindOfEntryReadsAsALine)
{
    const struct {
        const char16_t* entry;
        const char16_t* output;
        const char16_t* measured;
    } cases[] = {
        {u"inserted by@4@2@1@3", u" <ARI>inserted by<> rule 4@2@1@3\r\n", u"inserted by rule 4@2@1@3"},
        {u"walked@walk@9", u" walked<ARI> > <>walk  rule 9\r\n", u"walked > walk  rule 9"},
        {u"walked@@9", u" walked<ARI> deleted by <>rule 9\r\n", u"walked deleted by rule 9"},
        {u"plain words", u"plain words\r\n", u"plain words"},
        // Only position 1 differs; the two characters after "V-" are no features.
        {u"features changed from@V-00AB to V-00AC by @7", u" <ARI>features changed from F1 = BB to CC by<> rule 7\r\n",
         u"features changed from F1 = BB to CC by rule 7"},
        // A difference in the two leading characters names no feature; a
        // longer new label reads "." where the old one ended.
        {u"features changed from@V-01A to V-11AX by @7", u" <ARI>features changed from F1 = .. to XX by<> rule 7\r\n",
         u"features changed from F1 = .. to XX by rule 7"},
    };
    for (const auto& c : cases) {
        const auto lines = CFormHistoryText::Build(c.entry, Describe, Name);
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(CString(c.entry));
        EXPECT_EQ(lines[0].output, CString(c.output));
        EXPECT_EQ(lines[0].measured, CString(c.measured));
    }
    EXPECT_EQ(CFormHistoryText::Build(u"a@b@1\r\nmoved by@2", Describe, Name).size(), 2u);
    EXPECT_TRUE(CFormHistoryText::Build(CString(), Describe, Name).empty());
}

TEST(FormHistoryText, StretchesAreFoundAndAnUnclosedOneEnds)
{
    CString plain;
    auto runs = CFormHistoryText::FormatRuns(u" <ARI>moved by<> x\r\n <ARB>bold<>", plain);
    EXPECT_EQ(plain, CString(u" moved by x\r\n bold"));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].start, 1);
    EXPECT_EQ(runs[0].length, 8);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].start, 13);  // CR LF counts as one
    EXPECT_TRUE(runs[1].bold);

    runs = CFormHistoryText::FormatRuns(u"a<ARI>open", plain);
    EXPECT_EQ(plain, CString(u"aopen"));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].length, 4);
    EXPECT_EQ(CFormHistoryText::StripFormatMarkers(u"<ARB>a<>b<ARI>c"), CString(u"abc"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
