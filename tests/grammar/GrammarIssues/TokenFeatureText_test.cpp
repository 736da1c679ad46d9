// The feature popup of a structure token over the demo project's features.
#include "grammar/GrammarIssues/TokenFeatureText.h"

#include <vector>

#include "tests/generator/SmallGrammarFixture.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A text without line ends gives one item, and one that finishes with a line end gives an empty
// last item, so the line counts below are exact.
std::vector<CString> SplitLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (int end = text.Find(u"\r\n"); end >= 0; start = end + 2, end = text.Find(u"\r\n", start))
        lines.push_back(text.Mid(start, end - start));
    lines.push_back(text.Mid(start));
    return lines;
}

// Sets the current language after the base fixture's set-up; the descriptions are read from the
// document.
class TokenFeatureText : public SmallGrammar {
protected:
    void SetUp() override
    {
        SmallGrammar::SetUp();
        doc.CurrentLanguage = u"English";
    }
};

}  // namespace

TEST_F(TokenFeatureText, AWordShowsItsLevelSenseAndFeatureGroups)
{
    // An empty label, as a closing bracket has, gives an empty popup text.
    EXPECT_EQ(CTokenFeatureText::DescribeTokenFeatures(doc, CString()), CString());

    // The digit after the hyphen selects the level text and the next character is the sense, where
    // a dot means not applicable.
    const struct {
        const char16_t* head;
        const char16_t* level;
        const char16_t* sense;
    } cases[] = {
        {u"V-0A", u" Semantic Complexity Level = Primitive", u" Lexical Sense = A"},
        {u"V-3.", u" Semantic Complexity Level = Complex without Insertion Rule", u" Lexical Sense = Not Applicable"},
        {u"V-9B", u" Semantic Complexity Level = Inexplicable", u" Lexical Sense = B"},
    };
    for (const auto& c : cases) {
        const auto lines = SplitLines(CTokenFeatureText::DescribeTokenFeatures(doc, c.head));
        // These heads end at the sense letter, so no feature lines follow the category, level and
        // sense.
        ASSERT_EQ(lines.size(), 3u) << ::testing::PrintToString(CString(c.head));
        EXPECT_EQ(lines[0], doc.GetCategoryName(2));
        EXPECT_EQ(lines[1], CString(c.level));
        EXPECT_EQ(lines[2], CString(c.sense));
    }

    // A noun's list index; then, past the source features, the lexical ones.
    const int sourceCount = doc.GetFeatureCount(1, FALSE, CString());
    // One dot for each source feature fills the source part exactly. The two dots beyond it are
    // what brings up the group of lexical features.
    const CString label = u"N-1A7" + CString(u'.', sourceCount) + u"..";
    const auto lines = SplitLines(CTokenFeatureText::DescribeTokenFeatures(doc, label));
    // The character after the sense, here "7", is the noun's list index and is shown before the
    // features.
    EXPECT_EQ(lines[3], CString(u" Noun List Index = 7"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), CString(u" ------ User Defined Lexical Features for  Nouns ------")),
              lines.end());
    EXPECT_TRUE(script.Messages().empty());
}

TEST(PopupWrap, ALongLineIsWrappedAtBlanksAndKeepsItsFirstCharacter)
{
    // Ten pixels a character, fifteen high.
    auto measure = [](const CString& text) { return CSize(text.GetLength() * 10, 15); };
    // A plus two words and a blank is 52 characters, or 520 pixels; a third word would make 780.
    const CString word(u'w', 25);  // 250 pixels
    int width = 0, height = 0;
    const CString wrapped =
        CTokenFeatureText::WrapPopupText(u"Short\r\nA" + word + u" " + word + u" " + word, measure, width, height);
    // The break comes before the blank, which then opens the next line, and the wrapped text gains
    // a closing line end.
    EXPECT_EQ(wrapped, u"Short\r\nA" + word + u" " + word + u"\r\n " + word + u"\r\n");
    // Width of the widest line after wrapping, not of the line as it was given.
    EXPECT_EQ(width, 520);
    // Three lines at the measured 15 plus one pixel each; the closing line end does not count as a
    // fourth.
    EXPECT_EQ(height, 16 * 3);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
