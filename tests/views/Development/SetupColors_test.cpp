// The "Colors" page: the 25 colour rules of TranslationColors and the five
// colours it stores at once.
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "docshared/WordFeaturesDlg.h"
#include "tests/shared/GridDriver.h"
#include "tests/views/Development/SetupFixture.h"

namespace {
namespace ZARN_UNITY_ID {

// Drives the colours page of the Setup sheet with scripted pickers and colour dialogs, and
// compares the page's fields with what the document stores. Rules travel as one string, each as
// category|features|colour#; the page splits it into arrays counted from 1, rebuilds it on a
// change, and the document is checked for the result after OK. The five swatches take another
// path: a click on a grid writes the chosen colour to the document at once, so Cancel does not
// take it back. Scripted answers must be queued before the click that opens their dialog.
class SetupColorsTest : public SetupTest {
protected:
    // The category picker answered with `category`, then the feature picker
    // with `codes`; what the feature picker was given.
    struct FeaturePickerInput {
        int category = 0, mode = 0;
        CString codes;
        BOOL featureSet = FALSE;
    };
    // Both answers are queued first, since the one click runs the two pickers in turn. If the
    // feature picker never opens, the returned input keeps its defaults, with category and mode 0,
    // and the callers' checks fail.
    FeaturePickerInput PickFeatures(CTranslationSetupColorsDlg& page, int category, const CString& codes)
    {
        FeaturePickerInput seen;
        m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([category](CSelectSyntacticCategoryDlg& dlg) {
            EXPECT_EQ(dlg.Mode, CSelectSyntacticCategoryDlg::WordOrPhraseCategoryMode);
            dlg.Result = category;
            dlg.EndDialog(IDOK);
        });
        m_script.OnDialogOnce<CWordFeaturesDlg>([&seen, codes](CWordFeaturesDlg& dlg) {
            // What the page passed in is copied before FeatureText is overwritten with the answer.
            seen = {dlg.Category, dlg.Mode, dlg.FeatureText, dlg.ShowFeatureSet};
            dlg.FeatureText = codes;
            dlg.EndDialog(IDOK);
        });
        CTestScript::Click(page, IDC_DS_FEATURES);
        return seen;
    }
    // Repeats one entry for the rules from `from` to `to`, both included: Rules(3, 25) gives 23
    // entries, which with the two written out before it make the full 25.
    CString Rules(int from, int to, const CString& empty = u"||#")
    {
        CString text;
        for (int i = from; i <= to; ++i)
            text += empty;
        return text;
    }
};

TEST_F(SetupColorsTest, ReadsTheRulesAndRebuildsAllTwentyFive)
{
    struct Case {
        CString stored;
        CString rule1Category, rule1Features, rule1Colour;
        // The whole rebuilt string. A cleared rule becomes "||0#", with colour 0, while a rule
        // that was never filled stays "||#" with no colour.
        CString afterClearingRule2;
    };
    CString many;
    for (int i = 1; i <= 27; ++i)
        many += u"1|W|255#";
    // In the second row rule 2 is 105 with a blue colour, and clearing drops both: "105||16711680"
    // becomes "||0#". In the third, "7" has no bar and ends up as rule 1's colour, so it is
    // written back as "||7#".
    const Case cases[] = {
        {u"", u"", u"", u"", u"||#||0#" + Rules(3, 25)},
        {u"2|Wx|65280#105||16711680", u"2", u"Wx", u"65280", u"2|Wx|65280#||0#" + Rules(3, 25)},
        // A missing "|" leaves the rest to the next field.
        {u"7#|255#", u"", u"", u"7", u"||7#||0#" + Rules(3, 25)},
        // Entries past 25 are dropped by the first rebuild.
        {many, u"1", u"W", u"255", u"1|W|255#||0#" + Rules(3, 25, u"1|W|255#")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.ToUtf8());
        ASSERT_NE(OpenView(), nullptr);
        // Stored before the sheet opens, so that the page starts from this string.
        m_doc->SetTranslationColors(c.stored);
        CTranslationSetup* sheet = PressSetup();
        ASSERT_NE(sheet, nullptr);
        auto& page = Show(*sheet, sheet->m_pColorsPage);
        EXPECT_EQ(m_doc->CurrentHelpTopic, kColorsPageHelpTopic);
        EXPECT_EQ(page.m_CurrentRule, 1);
        EXPECT_EQ(page.m_RuleCategories[1], c.rule1Category);
        EXPECT_EQ(page.m_RuleFeatures[1], c.rule1Features);
        EXPECT_EQ(page.m_RuleColors[1], c.rule1Colour);
        page.m_ruleSpin.ClickUp();
        EXPECT_EQ(page.m_CurrentRule, 2);
        CTestScript::Click(page, IDC_DS_CLEAR_COLOR);
        EXPECT_EQ(page.m_TranslationColors, c.afterClearingRule2);
        Press(*sheet, PSBTN_OK);
        EXPECT_EQ(m_doc->GetTranslationColors(), c.afterClearingRule2);
        // Each case opens a view of its own, so the frame of the last one is taken down and its
        // pointer cleared before the next.
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

TEST_F(SetupColorsTest, FeaturesAndColourMakeARule)
{
    CTranslationSetup* sheet = OpenSheet(nullptr, u"1|W1|255#");
    ASSERT_NE(sheet, nullptr);
    auto& page = Show(*sheet, sheet->m_pColorsPage);
    EXPECT_EQ(page.m_Description.Left(8), u" Nouns\r\n");

    // The same category keeps the rule's codes for the picker.
    FeaturePickerInput seen = PickFeatures(page, 1, u"W2");
    EXPECT_EQ(seen.category, 1);
    EXPECT_EQ(seen.mode, 3);
    EXPECT_EQ(seen.codes, u"W1");
    EXPECT_TRUE(seen.featureSet);
    // Only the codes change; colour 255 stays. The tenth character is already the first bar of the
    // empty rule 2.
    EXPECT_EQ(page.m_TranslationColors.Left(10), u"1|W2|255#|");
    EXPECT_TRUE(ApplyEnabled(*sheet));

    // Another category starts the picker with no codes; phrases and the
    // clause use their own modes.
    struct Case {
        int category, mode;
    };
    // The order matters: the category goes from 1 to 101, 105 and 3, so each pick differs from the
    // one before and must start without codes, although the previous pick stored "P".
    for (const Case c : {Case{101, 7}, Case{105, 6}, Case{3, 3}}) {
        seen = PickFeatures(page, c.category, u"P");
        EXPECT_EQ(seen.mode, c.mode);
        EXPECT_EQ(seen.codes, u"");
    }
    EXPECT_EQ(page.m_RuleCategories[1], u"3");
    EXPECT_EQ(page.m_Description.Left(13), u" Adjectives\r\n");

    // Cancel in the category picker changes nothing.
    m_script.OnDialogOnce<CSelectSyntacticCategoryDlg>([](CSelectSyntacticCategoryDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    // Only the category picker has an answer queued, as cancelling it must end the step before the
    // feature picker opens.
    CTestScript::Click(page, IDC_DS_FEATURES);
    EXPECT_EQ(page.m_RuleCategories[1], u"3");

    m_script.AnswerColorDialog(RGB(0, 128, 0));
    CTestScript::Click(page, IDC_DS_COLORS);
    // Colours are stored as decimal COLORREF values with red in the lowest byte: green 128 gives
    // 128 * 256 = 32768, and the full red used below gives 255.
    EXPECT_EQ(page.m_RuleColors[1], u"32768");
    m_script.CancelColorDialog();
    CTestScript::Click(page, IDC_DS_COLORS);
    EXPECT_EQ(page.m_RuleColors[1], u"32768");
    // An empty rule may get a colour too.
    page.m_ruleSpin.ClickUp();
    m_script.AnswerColorDialog(RGB(255, 0, 0));
    CTestScript::Click(page, IDC_DS_COLORS);
    EXPECT_EQ(page.m_TranslationColors.Left(17), u"3|P|32768#||255#|");
    // Goes back to rule 1, so that the screenshot shows a rule with category, features and colour.
    page.m_ruleSpin.ClickDown();
    QApplication::processEvents();
    Screenshot(*sheet, u"colors");
    Press(*sheet, PSBTN_OK);
    EXPECT_EQ(m_doc->GetTranslationColors().Left(16), u"3|P|32768#||255#");
}

TEST_F(SetupColorsTest, TheSwatchesAreStoredAtOnce)
{
    CTranslationSetup* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    m_doc->SetLexemeColors(u"0#0#255");
    auto& page = Show(*sheet, sheet->m_pColorsPage);
    struct Case {
        CDatatbl* grid;
        COLORREF colour;
        const char16_t* lexemeColors;
    };
    // The rows build on each other and must stay in this order: each of the first three replaces
    // one field of the string and keeps the rest. The last two leave the string alone; their
    // colours are checked after the loop as colour properties 6 and 7.
    const Case cases[] = {
        {&page.m_PrimitivesGrid, RGB(1, 0, 0), u"1#0#255"},
        {&page.m_MoleculesGrid, RGB(2, 0, 0), u"1#2#255"},
        {&page.m_ComplexGrid, RGB(3, 0, 0), u"1#2#3"},
        {&page.m_InactiveGrid, RGB(4, 0, 0), u"1#2#3"},
        {&page.m_UnmappedGrid, RGB(5, 0, 0), u"1#2#3"},
    };
    for (const Case& c : cases) {
        m_script.AnswerColorDialog(c.colour);
        CGridDriver(*c.grid).Click(0, 0);
        EXPECT_EQ(m_doc->GetLexemeColors(), c.lexemeColors);
        EXPECT_EQ(static_cast<COLORREF>(c.grid->GetCells().GetItem(0, 0).GetBackColor()), c.colour);
    }
    EXPECT_EQ(m_doc->GetColorProperty(6), RGB(4, 0, 0));
    EXPECT_EQ(m_doc->GetColorProperty(7), RGB(5, 0, 0));
    // A cancelled colour dialog keeps the swatch.
    m_script.CancelColorDialog();
    CGridDriver(page.m_PrimitivesGrid).Click(0, 0);
    EXPECT_EQ(m_doc->GetLexemeColors(), u"1#2#3");
    // The swatches are already stored, so they leave nothing for Apply to do.
    EXPECT_FALSE(ApplyEnabled(*sheet));
    Press(*sheet, PSBTN_CANCEL);
    EXPECT_EQ(m_doc->GetLexemeColors(), u"1#2#3");
    EXPECT_EQ(m_doc->GetColorProperty(7), RGB(5, 0, 0));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
