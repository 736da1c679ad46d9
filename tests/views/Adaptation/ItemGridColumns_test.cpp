// The item grid's columns per step and category: headings, numbering in the
// stems step, and widths scaled by the adaptation and target font sizes.
#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "views/Adaptation/ItemGridColumns.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

class ItemGridColumns : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.CopyBuilt("Sample.mdb", "Test.mdb");
        doc.CurrentLanguage = u"Test";
        // The font sizes set below are part of the expected numbers: a column's width is
        // multiplied by its font size and divided by 12. With the target font at 12 its columns
        // keep their width, while the adaptation font at 10 makes the first column narrower.
        doc.ShowCitationForms = u"10000000";
        ASSERT_TRUE(doc.SetTargetFontSize(12, FALSE));
        ASSERT_TRUE(doc.SetAdaptationFontSize(10));
    }
    // Flattens the columns into tuples of heading, whether to set it, width and whether it is a
    // lexical form, so that a test can compare a whole grid at once.
    std::vector<std::tuple<CString, BOOL, int, BOOL>> Columns(int step, int category, BOOL showTags = FALSE)
    {
        std::vector<std::tuple<CString, BOOL, int, BOOL>> seen;
        for (const ItemGridColumn& c : BuildItemGridColumnSpecs(doc, step, category, showTags))
            seen.emplace_back(c.heading, c.setHeading, c.width, c.lexicalForm);
        return seen;
    }
    CTestProgramFolder folder;
    CTestScript script;
    CQM1Doc doc;
};

TEST_F(ItemGridColumns, HeadingsAndWidthsByStep)
{
    using C = std::tuple<CString, BOOL, int, BOOL>;
    // The first column is 150 * 10 / 12 = 125. The gloss column carries no number, so the stem
    // after it is number 2.
    EXPECT_EQ(Columns(0, 1), (std::vector<C>{{u"1. Citation Form", TRUE, 125, FALSE},
                                              {u"Gloss", TRUE, 150, FALSE},
                                              {u"2. Stem", TRUE, 150, FALSE}}));
    EXPECT_EQ(Columns(2, 2), (std::vector<C>{{u"Stem", TRUE, 125, FALSE}, {u"Gloss", TRUE, 150, FALSE},
                                              {u"", FALSE, 1, FALSE}}));
    ASSERT_TRUE(doc.SetTargetFontSize(20, FALSE));
    // The single column of the inserted words follows the target font: 150 * 20 / 12 = 250.
    EXPECT_EQ(Columns(3, 1), (std::vector<C>{{u"", FALSE, 250, FALSE}}));
}

TEST_F(ItemGridColumns, LexicalFormsAndTheShowTagsWidths)
{
    for (const char16_t* form : {u"Past", u"Third Singular", u"Participle"})
        ASSERT_GE(doc.AddLexicalFormName(2, form), 0);
    ASSERT_TRUE(doc.SetColumnWidth(2, 4, u"Stems", 240));
    ASSERT_TRUE(doc.SetColumnWidth(2, 4, u"Past", 90));
    // The saved widths apply when tags are shown: Stems gives 240 * 10 / 12 = 200 and Past gives
    // 90 * 12 / 12 = 90. Without tags Past falls back to 150, as the last check shows. Three
    // columns stand before the forms, so three names make six.
    const auto columns = Columns(0, 2, TRUE);
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(std::get<2>(columns[0]), 200);
    EXPECT_EQ(columns[3], std::make_tuple(CString(u"3. Past"), TRUE, 90, TRUE));
    EXPECT_EQ(std::get<0>(columns[4]), CString(u"4. Third Singular"));
    EXPECT_EQ(std::get<0>(columns[5]), CString(u"5. Participle"));
    EXPECT_EQ(std::get<2>(Columns(0, 2, FALSE)[3]), 150);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
