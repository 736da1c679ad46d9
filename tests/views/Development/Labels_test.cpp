// Category codes, prefixes and display labels of the development view.
#include "tests/views/Development/DevelopmentViewFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class DevelopmentLabelsTest : public DevelopmentViewTest {};

TEST_F(DevelopmentLabelsTest, CategoryCodesPrefixesAndCaptions)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Case {
        const char16_t* label;
        int fromFeaturePrefix;
        int fromDisplayLabel;
    };
    // Case matters in both forms, and each display prefix is compared over its
    // own length ("AdjP-" is not "Adj-").
    const Case cases[] = {
        {u"N-ABC", 1, 1},     {u"NP-AB", 0, 101},  {u"", 0, 0},          {u"Adj-AB", 0, 3},   {u"AdjP-AB", 0, 103},
        {u"C-AB", 6, 105},    {u"c-AB", 105, 0},   {u"a-AB", 4, 0},      {u"r-AB", 8, 0},     {u"Con-A", 0, 6},
        {u"R-A", 0, 110},     {u"E-A", 0, 120},    {u"AdvP-A", 0, 104},  {u"Phr-A", 0, 7},    {u"VP-A", 0, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.label).ToUtf8());
        EXPECT_EQ(view->CategoryFromFeaturePrefix(c.label), c.fromFeaturePrefix);
        EXPECT_EQ(view->CategoryFromDisplayLabel(c.label), c.fromDisplayLabel);
    }
    for (int category : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103, 104, 105})
        EXPECT_EQ(view->CategoryFromFeaturePrefix(view->FeaturePrefixFromCategory(category) + u"AB"), category);
    EXPECT_EQ(view->FeaturePrefixFromCategory(106), CString());
    EXPECT_EQ(view->GetCategoryPluralName(7, FALSE), CString(u" Pronouns"));
    EXPECT_EQ(view->GetCategoryPluralName(105, TRUE), CString(u" Clauses\r\n"));
    EXPECT_EQ(view->GetCategoryPluralName(106, FALSE), CString(u" User Defined"));
    EXPECT_EQ(view->GetCategoryPluralName(107, FALSE), CString());
    EXPECT_EQ(view->GetCategoryPluralName(107, TRUE), CString(u"\r\n"));
}

TEST_F(DevelopmentLabelsTest, TextCleanUps)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // A nested bracket ends at its inner "]"; a lone "]" stays.
    EXPECT_EQ(view->StripBrackets(u"ab[c[d]e]f]g"), CString(u"abe]f]g"));
    EXPECT_EQ(view->StripBrackets(u"no [end"), CString(u"no "));
    // Only " <ARI>" with its blank starts a segment; an unended one runs to
    // the end instead of looping.
    EXPECT_EQ(view->RemoveArialSegments(u"He <ARI>he_gloss<> went <ARI>go<>."), CString(u"He went."));
    EXPECT_EQ(view->RemoveArialSegments(u"x<ARI>y<>"), CString(u"x<ARI>y<>"));
    EXPECT_EQ(view->RemoveArialSegments(u"a <ARI>open"), CString(u"a"));
}

TEST_F(DevelopmentLabelsTest, TokenWalksAndSenses)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    CQM1Doc& doc = *m_doc;
    const char16_t* words[] = {u"|", u"+", u"{", u"man", u"}"};
    const char16_t* labels[] = {u"", u"", u"c-AB", u"N-1C", u""};
    for (int i = 0; i < 5; ++i) {
        doc.TranslationSourceWords[i] = words[i];
        doc.TranslationFeatures[i] = labels[i];
    }
    EXPECT_EQ(view->SkipJoinerTokens(0, 5), 2);
    EXPECT_EQ(view->SkipJoinerTokens(0, 2), 2);
    EXPECT_EQ(view->GetSenseIndex(3), 2);  // "C", two places after "-"
    EXPECT_EQ(view->GetSenseIndex(2), 0);  // a clause has no sense
    doc.TranslationFeatures[3] = u"N-1";   // too short to hold one
    EXPECT_EQ(view->GetSenseIndex(3), 0);
    EXPECT_EQ(view->GetSenseIndex(-1), 0);
    EXPECT_EQ(view->GetSenseIndex(CQM1Doc::MaxVerseTokens), 0);
}

TEST_F(DevelopmentLabelsTest, DisplayLabelsFollowTheStageAndTheNamesOption)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    CQM1Doc& doc = *m_doc;
    EXPECT_EQ(view->GetDisplayLabel(u"xyz-AB"), CString(u"xyz-AB"));
    EXPECT_EQ(view->GetDisplayLabel(u"N"), CString(u"N"));
    view->m_generated = 0;
    view->m_labelStage = 0;
    view->m_fullCategoryNames = 0;
    EXPECT_EQ(view->GetDisplayLabel(u"N-1AB"), doc.FormatCategoryLabel(1) + u"1AB");
    view->m_labelStage = 10;  // the transfer stage still shows source names
    view->m_fullCategoryNames = 1;
    EXPECT_EQ(view->GetDisplayLabel(u"N-1AB"), doc.GetCategoryLabel(1) + u"-1AB");
    view->m_generated = 1;
    EXPECT_EQ(view->GetDisplayLabel(u"N-1AB"), doc.GetCategoryName(1) + u"-1AB");
    view->m_fullCategoryNames = 0;
    EXPECT_EQ(view->GetDisplayLabel(u"N-1AB"), doc.GetCategoryAbbreviation(1) + u"1AB");
    // The verse's clause labels ("c-") and display labels ("NP-") alike.
    EXPECT_EQ(view->GetDisplayLabel(u"c-IDp"), doc.GetCategoryAbbreviation(105) + u"IDp");
    EXPECT_EQ(view->GetDisplayLabel(u"NP-S"), doc.GetCategoryAbbreviation(101) + u"S");
}

TEST_F(DevelopmentLabelsTest, HiddenFeaturesAreDroppedByTheirMarks)
{
    CSystemDevelopmentView* view = Open();
    ASSERT_NE(view, nullptr);
    // The noun features' marks become 0, 1, 0 (the first three only).
    ASSERT_TRUE(m_doc->OpenDatabase(m_doc->CurrentLanguage));
    auto& db = m_doc->CurrentDatabase->Connection();
    db.Execute(u"DELETE FROM Features_Source WHERE SyntacticCategory = 1");
    for (const char16_t* hidden : {u"0", u"-1", u"0"})
        db.Execute((CString(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, HideFeature) VALUES (1, 'f', ") +
                    hidden + u")")
                       .view());
    const CString marks = m_doc->GetHiddenSourceFeatures(1);
    ASSERT_EQ(marks, CString(u"010"));
    // Three letters stay for a noun, then the first feature letter stays, the
    // second goes, the third stays; letters past the marks all stay.
    CString label = u"N-1AB" + CString(u'x', marks.GetLength()) + u"YZ";
    label.SetAt(5, u'p');
    label.SetAt(6, u'q');
    label.SetAt(7, u'r');
    CString expected = label;
    expected = expected.Left(6) + expected.Mid(7);
    EXPECT_EQ(view->RemoveHiddenFeatures(label), expected);
    // An unknown category is left alone.
    EXPECT_EQ(view->RemoveHiddenFeatures(u"zz-ABC"), CString(u"zz-ABC"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
