// The "Hide Features" page: one row per source feature, its "Hide" tick
// stored at once, and the tip with a feature's whole value list.
#include "tests/shared/GridDriver.h"
#include "tests/support/LayoutFits.h"
#include "tests/views/Development/SetupFixture.h"

#include <QMouseEvent>

namespace {
namespace ZARN_UNITY_ID {

class SetupFeaturesTest : public SetupTest {
protected:
    // Adverbs get two features and a spare one, adpositions begin with a
    // spare one; both categories are then named alike. No other category
    // has source features.
    void SetUpFeatures()
    {
        Execute(u"DELETE FROM Features_Source");
        const char16_t* rows[] = {
            u"(4, 'Degree', 'Intensified/I|Extremely/E|', 0)",
            u"(4, 'Manner', '', 0)",
            u"(4, 'Spare 1', 'A/A|', 0)",
            u"(4, 'Hidden after the spare', 'B/B|', 0)",
            u"(5, 'Spare 1', 'A/A|', 0)",
            u"(5, 'Degree', 'Low/L|', 0)",
        };
        for (const char16_t* row : rows)
            Execute(CString(u"INSERT INTO Features_Source (SyntacticCategory, FeatureName, FeatureValues, "
                            u"HideFeature) VALUES ") + row);
    }
    struct Row {
        CString hide, category, feature, values;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> RowsOf(CTranslationSetupFeaturesDlg& page, const CString& category)
    {
        std::vector<Row> rows;
        CDatatblCells cells = page.m_FeatureGrid.GetCells();
        for (long r = 0; r < page.m_FeatureGrid.GetRows().GetCount(); ++r) {
            auto text = [&](long c) { return cells.GetItem(r, c).GetValue().ToString(); };
            if (text(1) == category)
                rows.push_back({text(0), text(1), text(2), text(3)});
        }
        return rows;
    }
    long RowOf(CTranslationSetupFeaturesDlg& page, int category, const CString& feature)
    {
        for (long r = 0; r < static_cast<long>(page.m_RowCategories.size()); ++r)
            if (page.m_RowCategories[static_cast<std::size_t>(r)] == category &&
                page.m_FeatureGrid.GetCells().GetItem(r, 2).GetValue().ToString() == feature)
                return r;
        return -1;
    }
};

TEST_F(SetupFeaturesTest, ListsTheFeaturesUpToTheFirstSpare)
{
    ASSERT_NE(OpenView(u"000000110#"), nullptr);
    SetUpFeatures();
    CTranslationSetup* sheet = PressSetup();
    ASSERT_NE(sheet, nullptr);
    auto& page = Show(*sheet, sheet->m_pFeaturesPage);
    EXPECT_EQ(m_doc->CurrentHelpTopic, kFeaturesPageHelpTopic);
    const CString adverb = m_doc->GetCategoryName(4);
    EXPECT_EQ(RowsOf(page, adverb), (std::vector<Row>{{u"0", adverb, u"Degree", u"Intensified, Extremely"},
                                        {u"0", adverb, u"Manner", u""}}));
    EXPECT_TRUE(RowsOf(page, m_doc->GetCategoryName(5)).empty());
    EXPECT_EQ(page.m_FeatureGrid.GetColumns().GetItem(0).GetHeading(), u"Hide");
    EXPECT_EQ(page.m_FeatureGrid.GetRows().GetCount(), static_cast<long>(page.m_RowCategories.size()));
    Screenshot(*sheet, u"hide-features");
    Press(*sheet, PSBTN_CANCEL);
}

// Every page of the Setup keeps its controls inside their group boxes, the
// grammar page's "Hide the Feature Copying Rules" too.
TEST_F(SetupFeaturesTest, EveryPageKeepsItsControlsInsideTheirGroups)
{
    ASSERT_NE(OpenView(u"000000110#"), nullptr);
    CTranslationSetup* sheet = PressSetup();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->m_pGrammarPage, nullptr);
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{sheet->m_pFontsPage, sheet->m_pGrammarPage,
             sheet->m_pSourceTextsPage, sheet->m_pViewsPage, sheet->m_pColorsPage, sheet->m_pFeaturesPage}) {
        if (!page)
            continue;
        Show(*sheet, page);
        EXPECT_EQ(ControlsOnGroupBorders(*page), std::vector<std::string>{});
    }
    Press(*sheet, PSBTN_CANCEL);
}

// A "Hide" tick is stored at once in the row's own category, even where two
// categories carry the same name, and Cancel keeps it.
TEST_F(SetupFeaturesTest, TheHideTickIsStoredForItsOwnCategory)
{
    ASSERT_NE(OpenView(u"000000110#"), nullptr);
    SetUpFeatures();
    Execute(u"UPDATE Features_Source SET FeatureName='Position' WHERE SyntacticCategory=5 AND FeatureName='Spare 1'");
    const CString adpositionNames = m_doc->SyntacticNameTable[4];
    m_doc->SyntacticNameTable[4] = m_doc->SyntacticNameTable[3];
    ASSERT_EQ(m_doc->GetCategoryName(5), m_doc->GetCategoryName(4));
    CTranslationSetup* sheet = PressSetup();
    ASSERT_NE(sheet, nullptr);
    auto& page = Show(*sheet, sheet->m_pFeaturesPage);
    const long adposition = RowOf(page, 5, u"Degree");
    ASSERT_GE(adposition, 0);
    ASSERT_GE(RowOf(page, 4, u"Degree"), 0);

    CGridDriver(page.m_FeatureGrid).Click(adposition, 0);
    EXPECT_EQ(page.m_FeatureGrid.GetCells().GetItem(adposition, 0).GetValue().ToString(), u"1");
    EXPECT_EQ(m_doc->IsSourceFeatureHidden(5, u"Degree"), 1);
    EXPECT_EQ(m_doc->IsSourceFeatureHidden(4, u"Degree"), 0);
    EXPECT_TRUE(ApplyEnabled(*sheet));
    // The names cannot be typed over: they name the stored rows.
    CGridDriver grid(page.m_FeatureGrid);
    grid.Click(adposition, 2);
    grid.Key(Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(DataGridEditor(*page.m_FeatureGrid.GetGrid()), nullptr);
    EXPECT_EQ(page.m_FeatureGrid.GetCells().GetItem(adposition, 2).GetValue().ToString(), u"Degree");
    // The verse shown again after closing needs the real names.
    m_doc->SyntacticNameTable[4] = adpositionNames;
    Press(*sheet, PSBTN_CANCEL);
    EXPECT_EQ(m_doc->IsSourceFeatureHidden(5, u"Degree"), 1);
}

TEST_F(SetupFeaturesTest, TheTipShowsTheWholeValueList)
{
    ASSERT_NE(OpenView(u"000000110#"), nullptr);
    SetUpFeatures();
    CString values;
    for (int i = 0; i < 40; ++i)
        values += CString(u"Value") + CString(static_cast<char16_t>(u'A' + i % 26)) + u"/" +
                  CString(static_cast<char16_t>(u'a' + i % 26)) + u"|";
    Execute(u"UPDATE Features_Source SET FeatureValues='" + values + u"' WHERE SyntacticCategory=4 AND "
            u"FeatureName='Degree'");
    CTranslationSetup* sheet = PressSetup();
    ASSERT_NE(sheet, nullptr);
    auto& page = Show(*sheet, sheet->m_pFeaturesPage);
    const long row = RowOf(page, 4, u"Degree");
    ASSERT_GE(row, 0);
    page.m_FeatureGrid.GetRows().SetProp19(2, row);
    float l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(page.m_FeatureGrid.GetCells().GetItem(row, 3).GetRect(0, &l, &t, &r, &b));
    const long x = static_cast<long>(l) + 30, y = static_cast<long>((t + b) / 2);

    page.OnMouseMoveGrid1675(0, 0, x, y);
    ASSERT_TRUE(page.m_TipShown);
    EXPECT_TRUE(page.m_Tip.IsWindowVisible());
    CRect tip;
    page.m_Tip.GetWindowRect(&tip);
    page.ScreenToClient(&tip);
    EXPECT_LE(tip.Width(), CTranslationSetupFeaturesDlg::kTipWidth);
    EXPECT_GE(tip.left, 10);
    EXPECT_GE(tip.top, 10);
    CString shown;
    page.m_Tip.GetWindowText(shown);
    EXPECT_NE(shown.Find(u"ValueA, ValueB"), -1);
    EXPECT_GT(tip.Height(), 36);  // several lines
    Screenshot(*sheet, u"hide-features-tip");

    // Within the same cell the tip stays where it is; elsewhere it goes.
    page.OnMouseMoveGrid1675(0, 0, x + 5, y);
    EXPECT_TRUE(page.m_TipShown);
    CRect same;
    page.m_Tip.GetWindowRect(&same);
    page.ScreenToClient(&same);
    EXPECT_EQ(same, tip);
    page.OnMouseMoveGrid1675(0, 0, 2, 2);
    EXPECT_FALSE(page.m_TipShown);
    EXPECT_FALSE(page.m_Tip.IsWindowVisible());

    // An empty value list shows no tip.
    const long manner = RowOf(page, 4, u"Manner");
    ASSERT_TRUE(page.m_FeatureGrid.GetCells().GetItem(manner, 3).GetRect(0, &l, &t, &r, &b));
    page.OnMouseMoveGrid1675(0, 0, static_cast<long>(l) + 5, static_cast<long>((t + b) / 2));
    EXPECT_FALSE(page.m_TipShown);
    Press(*sheet, PSBTN_CANCEL);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
