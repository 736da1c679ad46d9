// The "Fonts" page: the eleven sizes of the font part, and the target font,
// embedded-gloss size and target-window heights stored at once.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/views/Development/SetupFixture.h"
#include "document/DevelopmentSettings.h"

namespace {
namespace ZARN_UNITY_ID {

class SetupFontsTest : public SetupTest {};

// The source row follows the verse's source text: its two spins edit that
// language's fields and the other languages' stored sizes stay.
TEST_F(SetupFontsTest, TheSourceRowFollowsTheVersesLanguage)
{
    struct Case {
        int sourceTextType;
        const char16_t* label;
        int linearField, treeField;
    };
    const Case cases[] = {{0, u"Hebrew:", 1, 5}, {1, u"Greek:", 0, 4}, {2, u"Greek:", 0, 4}, {4, u"English:", 8, 9}};
    const CString stored = u"000000110#11^12^13^14^15^16^17^18^19^20^21^";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sourceTextType);
        ASSERT_NE(OpenView(stored.GetString()), nullptr);
        m_doc->CurrentSourceTextType = c.sourceTextType;
        CTranslationSetup* sheet = PressSetup();
        ASSERT_NE(sheet, nullptr);
        auto& page = *sheet->m_pFontsPage;
        EXPECT_EQ(Text(page, IDC_DS_LINEAR_SOURCE_LABEL), c.label);
        EXPECT_EQ(Text(page, IDC_DS_TREE_SOURCE_LABEL), c.label);
        const int linear = 11 + c.linearField, tree = 11 + c.treeField;
        EXPECT_EQ(page.m_linearSourceSpin.GetPos(), linear);
        EXPECT_EQ(page.m_treeSourceSpin.GetPos(), tree);
        page.m_linearSourceSpin.ClickUp();
        page.m_treeSourceSpin.ClickDown();
        EXPECT_TRUE(ApplyEnabled(*sheet));
        std::array<int, 11> expected{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
        expected[static_cast<std::size_t>(c.linearField)] += 1;
        expected[static_cast<std::size_t>(c.treeField)] -= 1;
        EXPECT_EQ(page.m_FontSizeSettings, DevelopmentSettings::FormatFontSizes(expected));
        Press(*sheet, PSBTN_OK);
        EXPECT_EQ(m_doc->GetDevelopmentSetup(), u"000000110#" + DevelopmentSettings::FormatFontSizes(expected));
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

TEST_F(SetupFontsTest, AShortFontPartIsCompletedWithDefaults)
{
    CTranslationSetup* sheet = OpenSheet(u"000000110#20^21^22^");
    ASSERT_NE(sheet, nullptr);
    // The demo project has no target size: the spins' lower end stands for it.
    const int target = std::clamp(m_doc->GetTargetFontSize(FALSE, CString()), 9, 40);
    const int greek = m_doc->GetSourceFontSize(1), hebrew = m_doc->GetSourceFontSize(0);
    const int english = m_doc->GetSourceFontSize(5);
    EXPECT_EQ(sheet->m_pFontsPage->m_FontSizeSettings,
        DevelopmentSettings::FormatFontSizes({20, 21, 22, target, greek, hebrew, 10, target, english, english, 12}));
    Press(*sheet, PSBTN_CANCEL);
}

TEST_F(SetupFontsTest, SizesAndHeightsStoredAtOnceAndWhatEnablesApply)
{
    CTranslationSetup* sheet = OpenSheet(u"000000110#");
    ASSERT_NE(sheet, nullptr);
    auto& page = *sheet->m_pFontsPage;
    m_doc->SetIntProperty(1, 10);

    // The embedded-gloss size is stored at once and leaves Apply grey.
    page.m_glossSizeSpin.ClickUp();
    EXPECT_EQ(m_doc->GetIntProperty(1), 11);
    EXPECT_FALSE(ApplyEnabled(*sheet));
    // The top text's size only changes the string.
    const CString before = page.m_FontSizeSettings;
    page.m_topTextSpin.ClickUp();
    EXPECT_NE(page.m_FontSizeSettings, before);
    EXPECT_FALSE(ApplyEnabled(*sheet));

    // Each height bar is its spin's number box: it shows the height.
    CString shown;
    page.m_entireVerseBar.GetWindowText(shown);
    EXPECT_EQ(shown, CString::FromUtf8(std::to_string(m_doc->GetIntProperty(4))));
    // The single-sentence height: stored, and its bar grows with it.
    page.m_singleSentenceSpin.SetPos(199);
    page.m_singleSentenceSpin.ClickUp();
    EXPECT_EQ(m_doc->GetIntProperty(3), 200);
    CRect bar;
    page.m_singleSentenceBar.GetWindowRect(&bar);
    EXPECT_EQ(bar.Height(), 200);
    page.m_singleSentenceBar.GetWindowText(shown);
    EXPECT_EQ(shown, u"200");
    page.m_singleSentenceSpin.ClickUp();  // stops at the end of the range
    EXPECT_EQ(m_doc->GetIntProperty(3), 200);
    EXPECT_TRUE(ApplyEnabled(*sheet));
    page.m_entireVerseSpin.ClickDown();
    EXPECT_EQ(m_doc->GetIntProperty(4), page.m_EntireVerseHeight);
    Press(*sheet, PSBTN_CANCEL);
}

// Each height spin sits beside the bar it drives, at its top, whatever the
// heights: never below the tallest bar or over a bar.
TEST_F(SetupFontsTest, EachHeightSpinSitsBesideItsBar)
{
    for (int height : {50, 200}) {
        SCOPED_TRACE(height);
        ASSERT_NE(OpenView(u"000000110#"), nullptr);
        m_doc->SetIntProperty(3, height);
        m_doc->SetIntProperty(4, height);
        CTranslationSetup* sheet = PressSetup();
        ASSERT_NE(sheet, nullptr);
        auto& page = *sheet->m_pFontsPage;
        auto place = [&page](CWnd& w) {
            CRect r;
            w.GetWindowRect(&r);
            page.ScreenToClient(&r);
            return r;
        };
        const CRect single = place(page.m_singleSentenceBar), entire = place(page.m_entireVerseBar);
        const CRect singleSpin = place(page.m_singleSentenceSpin), entireSpin = place(page.m_entireVerseSpin);
        EXPECT_EQ(single.Height(), height);
        EXPECT_LE(std::abs(singleSpin.top - single.top), 1);
        EXPECT_LE(std::abs(entireSpin.top - entire.top), 1);
        EXPECT_LE(singleSpin.right, single.left);
        EXPECT_GE(single.left - singleSpin.right, 0);
        EXPECT_LE(single.left - singleSpin.right, 3);
        EXPECT_GE(entireSpin.left, entire.right);
        EXPECT_LE(entireSpin.left - entire.right, 3);
        CRect client;
        page.GetClientRect(&client);
        EXPECT_LE(entireSpin.right, client.right);
        if (height == 200)
            Screenshot(*sheet, u"fonts-tall-bars");
        Press(*sheet, PSBTN_CANCEL);
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

TEST_F(SetupFontsTest, TheTargetFontIsChosenInTheFontDialog)
{
    CTranslationSetup* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    auto& page = *sheet->m_pFontsPage;
    // The demo project's own target font, a size a person can read.
    EXPECT_EQ(Text(page, IDC_DS_TARGET_FONT_TEXT), u"Arial - 12");
    m_doc->SetTargetFontName(u"Arial", FALSE);
    m_doc->SetTargetFontSize(12, FALSE);

    // Cancel in the font dialog changes nothing.
    m_script.CancelFontDialog();
    CTestScript::Click(page, IDC_DS_TARGET_FONT);
    EXPECT_EQ(m_doc->GetTargetFontSize(FALSE, CString()), 12);
    EXPECT_FALSE(ApplyEnabled(*sheet));

    LOGFONT chosen{};
    chosen.lfHeight = -21;  // 16 points
    const CString face = u"Liberation Serif";
    std::copy(face.GetString(), face.GetString() + face.GetLength(), chosen.lfFaceName);
    m_script.AnswerFontDialog(chosen);
    CTestScript::Click(page, IDC_DS_TARGET_FONT);
    EXPECT_EQ(m_doc->GetTargetFontName(FALSE, CString()), face);
    EXPECT_EQ(m_doc->GetTargetFontSize(FALSE, CString()), 16);
    EXPECT_EQ(Text(page, IDC_DS_TARGET_FONT_TEXT), u"Liberation Serif - 16");
    EXPECT_TRUE(ApplyEnabled(*sheet));
    // The program's alphabetizing-sequence dialog is there: its button is live.
    EXPECT_TRUE(page.GetDlgItem(IDC_DS_ALPHABETIZING)->IsWindowEnabled());
    Press(*sheet, PSBTN_CANCEL);
    EXPECT_EQ(m_doc->GetTargetFontSize(FALSE, CString()), 16);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
