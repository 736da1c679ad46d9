// The development setup sheet: opened from the view's "Setup" button, it
// hands the pages' settings strings to the view on Apply, on OK, on Cancel
// and at the close box.
#include <QTabBar>
#include <algorithm>

#include "tests/views/Development/SetupFixture.h"
#include "document/DevelopmentSettings.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {
std::vector<CString> TabTexts(CWnd& sheet)
{
    std::vector<CString> texts;
    if (auto* tabs = sheet.GetWidget()->findChild<QTabBar*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.push_back(CString(reinterpret_cast<const char16_t*>(tabs->tabText(i).utf16())));
    return texts;
}
}  // namespace

class SetupSheetTest : public SetupTest {
protected:
    CString DefaultFontPart()
    {
        const int greek = m_doc->GetSourceFontSize(1), hebrew = m_doc->GetSourceFontSize(0);
        // The spins hold 9-40: a size outside comes back as the nearest end.
        const int english = m_doc->GetSourceFontSize(5);
        const int target = std::clamp(m_doc->GetTargetFontSize(FALSE, CString()), 9, 40);
        return DevelopmentSettings::FormatFontSizes(
            {greek, hebrew, 10, target, greek, hebrew, 10, target, english, english, 12});
    }
};

TEST_F(SetupSheetTest, OpensFromSetupAndOkStoresTheDefaultsOfAProjectWithoutSettings)
{
    ASSERT_NE(OpenView(), nullptr);
    Execute(u"UPDATE Properties SET DevelopmentSetup=NULL");
    ASSERT_EQ(m_doc->GetDevelopmentSetup(), CString(u"000000110#"));
    CTranslationSetup* sheet = PressSetup();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->GetSafeHwnd());
    CString caption;
    sheet->GetWindowText(caption);
    EXPECT_EQ(caption, u"Lexicon and Grammar Development Setup");
    EXPECT_EQ(TabTexts(*sheet), (std::vector<CString>{u"Fonts", u"Grammar", u"Word Docs and Source DBs", u"Views",
                                    u"Colors", u"Hide Features"}));
    EXPECT_EQ(sheet->GetActivePage(), sheet->m_pFontsPage);
    EXPECT_FALSE(sheet->GetDlgItem(IDHELP)->IsWindowVisible());
    EXPECT_TRUE(sheet->GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_FALSE(ApplyEnabled(*sheet));
    EXPECT_EQ(m_doc->CurrentHelpTopic, kFontsPageHelpTopic);
    Screenshot(*sheet, u"fonts");

    // "Setup" again while the sheet is open makes no second window.
    EXPECT_EQ(PressSetup(), sheet);

    Press(*sheet, PSBTN_OK);
    EXPECT_FALSE(sheet->GetSafeHwnd());
    EXPECT_EQ(m_doc->GetDevelopmentSetup(), u"000000110#" + DefaultFontPart());
    EXPECT_EQ(m_doc->CurrentHelpTopic, kDevelopmentHelpTopic);
    EXPECT_EQ(m_view->m_showBriefGlosses, 1);
    EXPECT_EQ(m_view->m_showTree, 0);

    // The sheet opens again with fresh pages.
    ASSERT_EQ(PressSetup(), sheet);
    EXPECT_TRUE(sheet->GetSafeHwnd());
    Press(*sheet, PSBTN_CANCEL);
}

TEST_F(SetupSheetTest, ApplyHandsTheStringsOverAndKeepsTheSheetOpen)
{
    CTranslationSetup* sheet = OpenSheet(u"000000110#");
    ASSERT_NE(sheet, nullptr);
    auto& views = Show(*sheet, sheet->m_pViewsPage);
    CTestScript::Click(views, IDC_DS_TREE_VIEW);
    auto& colors = Show(*sheet, sheet->m_pColorsPage);
    m_script.AnswerColorDialog(RGB(0, 0, 200));
    CTestScript::Click(colors, IDC_DS_COLORS);
    EXPECT_TRUE(ApplyEnabled(*sheet));

    Press(*sheet, PSBTN_APPLYNOW);
    EXPECT_TRUE(sheet->GetSafeHwnd());
    EXPECT_FALSE(ApplyEnabled(*sheet));
    EXPECT_EQ(DevelopmentSettings::ViewPart(m_doc->GetDevelopmentSetup()), u"100000110");
    EXPECT_EQ(m_view->m_showTree, 1);
    EXPECT_EQ(m_doc->GetTranslationColors().Left(17), u"||13107200#||#||#");

    // Cancel after Apply keeps what was applied.
    Press(*sheet, PSBTN_CANCEL);
    EXPECT_EQ(DevelopmentSettings::ViewPart(m_doc->GetDevelopmentSetup()), u"100000110");
    EXPECT_EQ(m_view->m_showTree, 1);
}

// Cancel and the close box store what the pages hold, as OK does.
TEST_F(SetupSheetTest, CancelAndTheCloseBoxStoreWhatThePagesHoldAsOkDoes)
{
    std::vector<std::pair<CString, CString>> stored;
    for (const int closing : {PSBTN_OK, PSBTN_CANCEL, -1}) {
        SCOPED_TRACE(closing);
        CTranslationSetup* sheet = OpenSheet(u"000000100#", u"1|W1|255#");
        ASSERT_NE(sheet, nullptr);
        const BOOL syntactic = m_doc->AlwaysUseSyntacticNames;
        m_doc->ShowTargetGlosses = FALSE;

        auto& fonts = Show(*sheet, sheet->m_pFontsPage);
        fonts.m_glossSizeSpin.ClickUp();
        fonts.m_topTextSpin.ClickUp();
        const int glossSize = m_doc->GetIntProperty(1);
        auto& views = Show(*sheet, sheet->m_pViewsPage);
        CTestScript::Click(views, IDC_DS_TREE_VIEW);
        CTestScript::Click(views, IDC_DS_TARGET_GLOSSES);
        CTestScript::Click(views, syntactic ? IDC_DS_SEMANTIC_NAMES : IDC_DS_SYNTACTIC_NAMES);
        auto& colors = Show(*sheet, sheet->m_pColorsPage);
        CTestScript::Click(colors, IDC_DS_CLEAR_COLOR);
        auto& features = Show(*sheet, sheet->m_pFeaturesPage);
        CTestScript::Click(features, IDC_DS_HIDE_ALL);

        if (closing < 0)
            sheet->SendMessage(WM_CLOSE);
        else
            sheet->PressButton(closing);
        QApplication::processEvents();
        EXPECT_FALSE(sheet->GetSafeHwnd());
        EXPECT_EQ(DevelopmentSettings::ViewPart(m_doc->GetDevelopmentSetup()), u"100010110");
        EXPECT_NE(m_doc->GetTranslationColors(), u"1|W1|255#");
        stored.emplace_back(m_doc->GetDevelopmentSetup(), m_doc->GetTranslationColors());
        EXPECT_EQ(stored.back(), stored.front());
        EXPECT_EQ(m_view->m_showTree, 1);
        EXPECT_EQ(m_view->m_fullCategoryNames, 1);
        EXPECT_TRUE(m_doc->ShowTargetGlosses);
        EXPECT_EQ(m_doc->AlwaysUseSyntacticNames, syntactic ? FALSE : TRUE);
        EXPECT_EQ(m_doc->GetIntProperty(1), glossSize);
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The view destroys the sheet itself when it goes or switches the project;
// the closing then stores nothing, and above all not the new sheet's empty
// strings in the project now open.
TEST_F(SetupSheetTest, ASheetDestroyedByTheViewStoresNothing)
{
    CTranslationSetup* sheet = OpenSheet(u"000000110#10^", u"2||65280#");
    ASSERT_NE(sheet, nullptr);
    CTestScript::Click(Show(*sheet, sheet->m_pViewsPage), IDC_DS_TREE_VIEW);
    auto& window = m_view->ToolWindow(OpenerWindow::SetupSheet);
    window->DestroyWindow();
    window.reset();
    window = CWindowOpeners::Make(OpenerWindow::SetupSheet);
    QApplication::processEvents();
    EXPECT_EQ(m_doc->GetDevelopmentSetup(), CString(u"000000110#10^"));
    EXPECT_EQ(m_doc->GetTranslationColors(), CString(u"2||65280#"));
    EXPECT_EQ(m_view->m_showTree, 0);
}

// Digit 4 comes from the Hide Features page and lands at index 4 whatever
// the length of the view part; only "1" counts as set, on the page as in
// the view.
TEST_F(SetupSheetTest, TheHideAllDigitKeepsItsPlace)
{
    struct Case {
        const char16_t* stored;
        bool shownTicked;
        const char16_t* afterToggle;
    };
    const Case cases[] = {
        {u"0000#", false, u"00001"},
        {u"00#", false, u"00001"},
        {u"000020110#", false, u"000010110"},
        {u"000010110#", true, u"000000110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.stored).ToUtf8());
        CTranslationSetup* sheet = OpenSheet(c.stored);
        ASSERT_NE(sheet, nullptr);
        auto& features = Show(*sheet, sheet->m_pFeaturesPage);
        EXPECT_EQ(Checked(features, IDC_DS_HIDE_ALL), c.shownTicked);
        EXPECT_EQ(m_view->m_fullCategoryNames, c.shownTicked ? 1 : 0);
        CTestScript::Click(features, IDC_DS_HIDE_ALL);
        Press(*sheet, PSBTN_OK);
        EXPECT_EQ(DevelopmentSettings::ViewPart(m_doc->GetDevelopmentSetup()), c.afterToggle);
        EXPECT_EQ(m_view->m_fullCategoryNames, c.shownTicked ? 0 : 1);
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

// The grammar builder's page comes through the sheet's hook as the second
// tab; its flag, and the source-databases page's, reach the view as the
// requests to rebuild the grammar tree and reload the lexicons, after
// Cancel too (both pages store their changes at once).
TEST_F(SetupSheetTest, TheGrammarPageHookAndThePagesFlagsReachTheView)
{
    constexpr UINT kGrammarTemplate = 0x7FFE0285;
    AfxRegisterTemplate({.id = kGrammarTemplate, .caption = u"Grammar", .cx = 100, .cy = 50,
        .style = WS_CHILD | WS_CAPTION | DS_SETFONT});
    BOOL treeChanged = FALSE;
    CTranslationSetup::MakeGrammarPage = [&](CQM1Doc*) {
        return CTranslationSetup::GrammarPage{
            std::make_unique<CPropertyPage>(kGrammarTemplate), [&treeChanged] { return treeChanged; }};
    };
    struct Reset {
        ~Reset() { CTranslationSetup::MakeGrammarPage = nullptr; }
    } reset;
    for (const int button : {PSBTN_OK, PSBTN_CANCEL}) {
        CTranslationSetup* sheet = OpenSheet(u"000000110#");
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(TabTexts(*sheet), (std::vector<CString>{u"Fonts", u"Grammar", u"Word Docs and Source DBs", u"Views",
                                        u"Colors", u"Hide Features"}));
        treeChanged = TRUE;
        sheet->m_pSourceTextsPage->m_ontologyChanged = 1;
        COpenedWindow& window = *m_view->ToolWindow(OpenerWindow::SetupSheet);
        Press(*sheet, button);
        EXPECT_TRUE(window.Out.rebuildTree);
        EXPECT_TRUE(window.Out.reloadLexicons);
        m_frame->DestroyWindow();
        m_frame = nullptr;
    }
}

}  // namespace ZARN_UNITY_ID
}  // namespace
