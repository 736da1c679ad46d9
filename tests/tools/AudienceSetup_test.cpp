// The Audience Setup sheet, shown by the toolbar's Audience button.
#include "tools/Audience/AudienceSetup.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "docshared/ComplexConceptsList.h"
#include "openers/WindowOpeners.h"
#include "resources/ResourceIds.h"
#include "tests/support/MainFrameFixture.h"
#include "tests/support/LayoutFits.h"
#include "tools/Audience/AudienceSetupPage.h"
#include "tools/Audience/AudienceWindows.h"

namespace {
namespace ZARN_UNITY_ID {

// Drives the Audience Setup sheet inside a running main window and checks what it leaves in the
// document. The fixture stores a one-audience setting before it creates the sheet, since the sheet
// takes its starting values from there. Each test opens the sheet through the toolbar command,
// switches pages as clicks on their tabs would, and ends with OK, Cancel, Apply or the title bar.
// The results are then read from the document: the text of property 16, the current audience and,
// in one test, the window title. The sheet belongs to the document, so whether it is open is asked
// there too.
class AudienceSetupTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterAudienceWindows();
        RegisterComplexConceptsList();
        OpenWithCommand(0);
        ASSERT_TRUE(m_doc->SetStringProperty(16, u"1000000001001111111^Adults;"));
        m_doc->CreateAudienceSetup();  // the sheet of a project loaded with this setting
    }
    // The base closes its window first and the opener registrations go last. They are made through
    // static calls, not held by the fixture, so one left behind would reach the next test.
    void TearDown() override
    {
        MainViewTest::TearDown();
        UnregisterAudienceWindows();
        CWindowOpeners::Unregister(OpenerWindow::SemanticDomainNames);
    }
    // The toolbar's Audience button; the sheet it shows.
    CAudienceSetup* Open()
    {
        // SendMessage returns after the command has been handled, and the events it queued are run
        // before the sheet is looked up. The result is null when no sheet has a window, so callers
        // assert on it before use.
        m_frame->SendMessage(WM_COMMAND, ID_AUDIENCE_SETUP, 0);
        QApplication::processEvents();
        if (!m_doc->AudienceSheet || !m_doc->AudienceSheet->HasWindow())
            return nullptr;
        return dynamic_cast<CAudienceSetup*>(m_doc->AudienceSheet->Window());
    }
    bool IsOpen() { return m_doc->AudienceSheet && m_doc->AudienceSheet->HasWindow(); }
    static CPropertyPage& Page(CAudienceSetup& sheet, int index)
    {
        sheet.SetActivePage(index);  // a click on its tab
        QApplication::processEvents();
        return *sheet.GetPage(index);
    }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // The cast is to a reference, so a page of another type throws std::bad_cast here instead of
    // giving null.
    static CSpinButtonCtrl& Arrows(CPropertyPage& page) { return dynamic_cast<CAudienceSetupPage&>(page).Arrows; }
    // Audiences count from 1 and the boxes from 0, so audience 5 is box 4. An audience of 0 would
    // wrap to a huge index in the cast to size_t.
    static COLORREF NameColour(CPropertyPage& page, int audience)
    {
        CRichEditCtrl* box = &dynamic_cast<CAudienceSetupPage&>(page).NameBoxes[static_cast<size_t>(audience - 1)];
        // Setting a colour answers the one before: put it straight back.
        const COLORREF colour = box->SetBackgroundColor(FALSE, 0);
        box->SetBackgroundColor(FALSE, colour);
        return colour;
    }
    static void Press(CAudienceSetup& sheet, int id)
    {
        CTestScript::Click(sheet, id);
        QApplication::processEvents();
    }
    // Property 16 holds one record an audience: 19 flags, "^", the name, ";". In
    // "1000000001001111111^Adults;" the flag at position 0 says that the audience is active.
    CString Setting() { return m_doc->GetStringProperty(16); }
};

TEST_F(AudienceSetupTest, OptionsOfEveryPageReachTheSettingAndTheChosenAudienceTheTitle)
{
    // Toolbar buttons take their enabled state from the idle update, which is sent by hand here so
    // that the check below sees the current state.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CToolBar& bar = m_frame->ToolBar;
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_AUDIENCE_SETUP)));
    CAudienceSetup* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CString caption;
    sheet->GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Audience Setup"));
    std::vector<CString> tabs;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        tabs.push_back(sheet->GetPage(i)->GetTabText());
    EXPECT_EQ(tabs, (std::vector<CString>{u"Translation Types and Notes", u"Implicit Information",
                        u"Translation Options", u"Footnote Options"}));
    for (int id : {IDOK, IDCANCEL, static_cast<int>(ID_APPLY_NOW)})
        EXPECT_TRUE(sheet->GetDlgItem(id)->IsWindowVisible()) << id;
    // Passes both when the sheet has no Help button and when it has a hidden one.
    EXPECT_FALSE(sheet->GetDlgItem(IDHELP) && sheet->GetDlgItem(IDHELP)->IsWindowVisible());
    EXPECT_FALSE(Enabled(*sheet, ID_APPLY_NOW));

    CPropertyPage& types = Page(*sheet, 0);
    CString name;
    types.GetDlgItemText(IDC_AUDIENCE_NAME1, name);
    EXPECT_EQ(name, CString(u"Adults"));
    // Audience 1 has no visible activation box, so a person cannot switch it off. The ids of the
    // other audiences follow on: IDC_AUDIENCE_NAME1 + 1 is the name box of audience 2.
    EXPECT_FALSE(types.GetDlgItem(IDC_AUDIENCE_ACTIVATE1)->IsWindowVisible());
    EXPECT_FALSE(Enabled(types, IDC_AUDIENCE_NAME1 + 1));
    EXPECT_FALSE(Enabled(types, 2062));  // audience 2's Study
    EXPECT_EQ(NameColour(types, 1), RGB(251, 255, 179));
    EXPECT_EQ(NameColour(types, 5), RGB(251, 255, 255));
    EXPECT_EQ(m_doc->CurrentHelpTopic, 351);
    // Activating and naming change nothing for Apply; an option does.
    CTestScript::SetCheck(types, IDC_AUDIENCE_ACTIVATE1 + 1, true);
    EXPECT_TRUE(Enabled(types, IDC_AUDIENCE_NAME1 + 1));
    EXPECT_TRUE(Enabled(types, 2062));
    CTestScript::SetText(types, IDC_AUDIENCE_NAME1 + 1, u"Children");
    EXPECT_FALSE(Enabled(*sheet, ID_APPLY_NOW));
    CTestScript::SetCheck(types, 2062, true);
    EXPECT_TRUE(Enabled(*sheet, ID_APPLY_NOW));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*sheet, CTestEnvironment::OutputFolder() + u"/audience/types.png"));
    // The layout checks return the offending controls. Comparing with an empty list, not just
    // testing for emptiness, makes a failure print them.
    EXPECT_EQ(ControlsOnGroupBorders(types), std::vector<std::string>{});
    EXPECT_EQ(TextsOnGroupBorders(types), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(types), std::vector<std::string>{});

    // Audience 2's activation travelled to the next page.
    CPropertyPage& implicit = Page(*sheet, 1);
    EXPECT_TRUE(Enabled(implicit, 1890));
    EXPECT_FALSE(Enabled(implicit, 1891));
    CTestScript::SetCheck(implicit, 1890, true);
    EXPECT_TRUE(CTestScript::SaveScreenshot(*sheet, CTestEnvironment::OutputFolder() + u"/audience/implicit.png"));
    EXPECT_EQ(ControlsOnGroupBorders(implicit), std::vector<std::string>{});
    EXPECT_EQ(TextsOnGroupBorders(implicit), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(implicit), std::vector<std::string>{});

    CPropertyPage& options = Page(*sheet, 2);
    CTestScript::SetCheck(options, 2110, true);  // audience 1: only the primary alternate
    Arrows(options).ClickUp();
    EXPECT_EQ(NameColour(options, 1), RGB(255, 255, 255));
    EXPECT_EQ(NameColour(options, 2), RGB(251, 255, 179));
    Arrows(options).ClickDown();
    // Two shades mark a chosen audience: stepping up gave audience 2 the one with blue 179, while
    // stepping back gives audience 1 the one with blue 202.
    EXPECT_EQ(NameColour(options, 1), RGB(251, 255, 202));
    // Leaves audience 2 chosen. The choice carries over to the footnotes page and becomes the
    // current audience at OK.
    Arrows(options).ClickUp();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*sheet, CTestEnvironment::OutputFolder() + u"/audience/options.png"));
    EXPECT_EQ(ControlsOnGroupBorders(options), std::vector<std::string>{});
    EXPECT_EQ(TextsOnGroupBorders(options), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(options), std::vector<std::string>{});
    CPropertyPage& footnotes = Page(*sheet, 3);
    EXPECT_EQ(NameColour(footnotes, 2), RGB(251, 255, 179));
    CTestScript::SetCheck(footnotes, 1914, false);  // audience 1: no Hebrew name footnotes
    EXPECT_TRUE(CTestScript::SaveScreenshot(*sheet, CTestEnvironment::OutputFolder() + u"/audience/footnotes.png"));
    EXPECT_EQ(ControlsOnGroupBorders(footnotes), std::vector<std::string>{});
    EXPECT_EQ(TextsOnGroupBorders(footnotes), std::vector<std::string>{});
    EXPECT_EQ(CaptionsThatDoNotFit(footnotes), std::vector<std::string>{});

    Press(*sheet, IDOK);
    EXPECT_FALSE(IsOpen());
    // Audience 1 loses the flags at positions 15 and 17 through the two changes made to it, 2110
    // and 1914. Audience 2 gains position 0 by its activation and positions 1 and 7 by 2062 and
    // 1890. The setting began with one record, and OK writes five, the untouched ones with default
    // flags and an empty name.
    EXPECT_EQ(Setting(), CString(u"1000000001001110101^Adults;1100000101001111111^Children;"
                                 u"0000000001001111111^;0000000001001111111^;0000000001001111111^;"));
    EXPECT_EQ(m_doc->CurrentAudience, 2);
    EXPECT_NE(m_doc->GetTitle().Find(u" - Children"), -1);

    // A reload reads both back.
    CQM1Doc reloaded;
    // A second document is used so that the values must come from what was stored and not from the
    // memory of m_doc.
    reloaded.WriteCurrentLanguage(u"English");
    CSelectTargetLanguage loader;
    loader.Document = &reloaded;
    loader.ActivateProject();
    EXPECT_EQ(reloaded.CurrentAudience, 2);
    EXPECT_EQ(reloaded.GetAudienceName(2, u""), CString(u"Children"));
}

TEST_F(AudienceSetupTest, ApplyTellsTheDocumentAndKeepsTheSheetOpen)
{
    CAudienceSetup* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CPropertyPage& types = Page(*sheet, 0);
    CTestScript::SetCheck(types, IDC_AUDIENCE_ACTIVATE1 + 2, true);
    // Two steps take the choice from audience 1 to 3, which was activated just before. Activation
    // alone leaves Apply disabled, so it is the arrows that enable it.
    Arrows(types).ClickUp();
    Arrows(types).ClickUp();
    EXPECT_TRUE(Enabled(*sheet, ID_APPLY_NOW));
    Press(*sheet, ID_APPLY_NOW);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Enabled(*sheet, ID_APPLY_NOW));
    EXPECT_EQ(m_doc->CurrentAudience, 3);
    // The first record, with "Adults", is 27 characters long and the second, without a name, 21.
    // The third therefore starts at 48, and 20 characters cover its flags and the "^".
    EXPECT_EQ(Setting().Mid(48, 20), CString(u"1000000001001111111^"));
    // Cancel does not take back what Apply has already given to the document.
    Press(*sheet, IDCANCEL);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(m_doc->CurrentAudience, 3);
}

TEST_F(AudienceSetupTest, OkRefusesAnInactiveChoiceAndASemicolonAndTheTitleBarCancels)
{
    CAudienceSetup* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CPropertyPage& types = Page(*sheet, 0);
    CTestScript::SetText(types, IDC_AUDIENCE_NAME1, u"Grown-ups");
    // From audience 1 to 4, which is not active, so OK has a reason to refuse.
    for (int i = 0; i < 3; ++i)
        Arrows(types).ClickUp();
    CTestScript script;
    // The answer is queued before the press, because the message box opens and closes while OK is
    // being handled.
    script.AnswerMessageBox(IDOK);
    Press(*sheet, IDOK);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"You selected the fourth audience, but that audience hasn't been activated.  Please "
                             u"correct this problem."});
    // The setting is written before the check; the audience stays.
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Setting().Left(30), CString(u"1000000001001111111^Grown-ups;"));
    EXPECT_EQ(m_doc->CurrentAudience, 1);

    // A name with ";" is refused before anything is written.
    script.ClearMessages();
    // Back from 4 to 1, an active audience, so that the name is the one thing left to refuse. A
    // ";" ends a name in the setting, and one inside a name would cut the record in two.
    Arrows(types).ClickDown();
    Arrows(types).ClickDown();
    Arrows(types).ClickDown();
    CTestScript::SetText(types, IDC_AUDIENCE_NAME1, u"Old;Young");
    script.AnswerMessageBox(IDOK);
    const CString before = Setting();
    Press(*sheet, IDOK);
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"An audience name may not contain the character \";\".  Please remove it."});
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Setting(), before);
    // Nor is half of a character: the setting could not be written with it.
    script.ClearMessages();
    // D800 is the first half of a surrogate pair and stands here without its second half. The
    // escape ends at "Y" because that is not a hexadecimal digit; a letter from A to F would be
    // read as part of it.
    CTestScript::SetText(types, IDC_AUDIENCE_NAME1, CString(u"Old\xD800Young"));
    script.AnswerMessageBox(IDOK);
    Press(*sheet, IDOK);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"An audience name may not contain a character that is "
                                                          u"not valid Unicode.  Please specify a different name."});
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Setting(), before);

    // A number typed into the box is not a choice: only the arrows choose.
    CTestScript::SetText(types, IDC_AUDIENCE_NAME1, u"Elders");
    CTestScript::SetText(types, IDC_AUDIENCE_NUMBER, u"3");
    // Closing by the title bar is Cancel: nothing written, the document told.
    sheet->SendMessage(WM_CLOSE, 0, 0);
    QApplication::processEvents();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Setting(), before);

    // What reached the sheet before shows again; the edits of the page open
    // at Cancel do not.
    sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CString name;
    Page(*sheet, 0).GetDlgItemText(IDC_AUDIENCE_NAME1, name);
    EXPECT_EQ(name, CString(u"Grown-ups"));
    // The first refused OK had already brought "Grown-ups" and audience 4 to the sheet. The steps
    // back to 1, the two refused names, "Elders" and the typed 3 came later and are gone.
    EXPECT_EQ(Arrows(Page(*sheet, 0)).GetPos(), 4);
    // Down from 4 to 1 again, or OK would be refused for the inactive fourth audience as before.
    Arrows(Page(*sheet, 0)).ClickDown();
    Arrows(Page(*sheet, 0)).ClickDown();
    Arrows(Page(*sheet, 0)).ClickDown();
    Press(*sheet, IDOK);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(m_doc->CurrentAudience, 1);
    // The one message is that of the half character, the last since ClearMessages.
    EXPECT_EQ(script.MessageTexts().size(), 1u);  // nothing more was said
}

TEST_F(AudienceSetupTest, ComplexConceptsCancelledChangesNothing)
{
    CAudienceSetup* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    CPropertyPage& footnotes = Page(*sheet, 3);
    CTestScript script;
    // The handler must be in place before the button is clicked: the dialog is modal, and the
    // click does not return until it has closed.
    script.OnDialog(IDD_SEMANTIC_DOMAIN_NAMES, [](CDialog& dlg) { CTestScript::Click(dlg, IDCANCEL); });
    CTestScript::Click(footnotes, IDC_AUDIENCE_COMPLEX_CONCEPTS);
    EXPECT_EQ(script.DialogsShown(), std::vector<UINT>{IDD_SEMANTIC_DOMAIN_NAMES});
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_FALSE(Enabled(*sheet, ID_APPLY_NOW));
    Press(*sheet, IDOK);
    // OK writes the setting even with Apply disabled. The record of audience 1 stays as it was,
    // and the four others are added with their defaults.
    EXPECT_EQ(Setting(), CString(u"1000000001001111111^Adults;0000000001001111111^;0000000001001111111^;"
                                 u"0000000001001111111^;0000000001001111111^;"));
}

}  // namespace ZARN_UNITY_ID
}  // namespace
