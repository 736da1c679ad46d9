// The "Views" page: the nine view digits, and the category names and the
// target-gloss flag set at once.
#include "tests/views/Development/SetupFixture.h"

namespace {
namespace ZARN_UNITY_ID {

class SetupViewsTest : public SetupTest {};

TEST_F(SetupViewsTest, ShowsTheStoredDigitsAndChangesOnlyTheDigitTouched)
{
    struct Case {
        const char16_t* stored;
        int shownView;          // 0 linear, 1 tree
        int shownArrangement;   // 0 standard, 1 wide
        bool brief, target, prompt;
        int clicked;
        const char16_t* after;
        bool applyEnabled;
    };
    const Case cases[] = {
        // An empty view part starts from the defaults.
        {u"#", 0, 0, true, true, false, IDC_DS_WIDE_SCREEN, u"000001110", true},
        {u"100000110#", 1, 0, true, true, false, IDC_DS_PROMPT_COMMENTS, u"100000111", false},
        {u"000001001#", 0, 1, false, false, true, IDC_DS_BRIEF_GLOSSES, u"000001101", true},
        // Only "1" sets a box; a radio digit naming no button reads as the first.
        {u"720000220#", 0, 0, false, false, false, IDC_DS_TREE_VIEW, u"100000000", true},
        // Digit 4 is carried through as read.
        {u"000010110#", 0, 0, true, true, false, IDC_DS_LINEAR_VIEW, u"000010110", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.stored).ToUtf8());
        CTranslationSetup* sheet = OpenSheet(c.stored);
        ASSERT_NE(sheet, nullptr);
        auto& page = Show(*sheet, sheet->m_pViewsPage);
        EXPECT_EQ(m_doc->CurrentHelpTopic, kViewsPageHelpTopic);
        EXPECT_EQ(Checked(page, IDC_DS_TREE_VIEW), c.shownView == 1);
        EXPECT_EQ(Checked(page, IDC_DS_LINEAR_VIEW), c.shownView == 0);
        EXPECT_EQ(Checked(page, IDC_DS_WIDE_SCREEN), c.shownArrangement == 1);
        EXPECT_EQ(Checked(page, IDC_DS_STANDARD), c.shownArrangement == 0);
        EXPECT_EQ(Checked(page, IDC_DS_BRIEF_GLOSSES), c.brief);
        EXPECT_EQ(Checked(page, IDC_DS_TARGET_GLOSSES), c.target);
        EXPECT_EQ(Checked(page, IDC_DS_PROMPT_COMMENTS), c.prompt);
        // The constituent order's check boxes are clear: its buttons are off.
        EXPECT_FALSE(page.GetDlgItem(IDC_DS_SVO)->IsWindowEnabled());
        CTestScript::Click(page, c.clicked);
        EXPECT_EQ(page.m_ViewSettings, c.after);
        EXPECT_EQ(ApplyEnabled(*sheet), c.applyEnabled);
        Press(*sheet, PSBTN_OK);
        EXPECT_EQ(m_doc->GetDevelopmentSetup().Left(10), CString(c.after) + u"#");
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

TEST_F(SetupViewsTest, CategoryNamesAndTargetGlossesTakeEffectAtOnce)
{
    CTranslationSetup* sheet = OpenSheet(u"000000100#");
    ASSERT_NE(sheet, nullptr);
    m_doc->SetAlwaysUseSyntacticNames(TRUE);
    auto& page = Show(*sheet, sheet->m_pViewsPage);
    EXPECT_TRUE(Checked(page, IDC_DS_SYNTACTIC_NAMES));
    // The category names dialog is there: its button is live.
    EXPECT_TRUE(page.GetDlgItem(IDC_DS_EDIT_NAMES)->IsWindowEnabled());

    CTestScript::Click(page, IDC_DS_SEMANTIC_NAMES);
    EXPECT_FALSE(m_doc->AlwaysUseSyntacticNames);
    CTestScript::Click(page, IDC_DS_TARGET_GLOSSES);
    EXPECT_TRUE(m_doc->ShowTargetGlosses);
    EXPECT_TRUE(ApplyEnabled(*sheet));
    Screenshot(*sheet, u"views");
    Press(*sheet, PSBTN_OK);
    EXPECT_EQ(m_doc->GetDevelopmentSetup().Left(9), u"000000110");
    m_doc->LoadSyntacticNames(FALSE);
    EXPECT_FALSE(m_doc->AlwaysUseSyntacticNames);
    EXPECT_TRUE(m_doc->ShowTargetGlosses);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
