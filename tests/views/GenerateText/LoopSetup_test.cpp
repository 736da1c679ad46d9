// The Generation Setup dialog, opened from the view's "Setup" button, and
// the generation settings string that it writes and the view reads.
#include <vector>

#include "resources/ResourceIds.h"
#include "docshared/AccessCode.h"
#include "docshared/NewWordDlg.h"
#include "tests/views/GenerateText/TranslationViewFixture.h"
#include "tests/views/KilledCommands.h"
#include "tests/support/TreeAndRows.h"
#include "views/GenerateText/RuleCountDlg.h"
#include "views/GenerateText/TranslationSetupDlg.h"
#include "views/GenerateText/TranslationSetupString.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Positions in the settings string count from 0: position 1 holds the output mode, 2 the recording
// of rule references, and the text from 14 on the audience number less one. "021000110000002"
// therefore reads as mode 2, TRUE and audience 2 + 1 = 3.
TEST(TranslationSetupString, BothReadersAgreeOnWhatIsSet)
{
    using S = CTranslationSetupString;
    struct Case {
        const char16_t* setup;
        int outputMode;
        BOOL recordRuleReferences;
        int englishAudience;  // 0: none chosen
    };
    const Case cases[] = {
        {S::Default, 1, FALSE, 1},             // the default's position 14 is "0": audience 1
        {u"021000110000002", 2, TRUE, 3},
        {u"00000000000000-1", 0, FALSE, 0},    // none chosen: never audience 1
        {u"0x?000000000004", 0, FALSE, 5},     // "?" is no switch; junk output mode reads as save
        {u"0210000000000", 2, TRUE, 0},        // too short for an audience
        {u"", 0, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.setup).ToUtf8());
        EXPECT_EQ(S::GetOutputMode(c.setup), c.outputMode);
        EXPECT_EQ(S::IsSet(c.setup, S::RecordReferencesInRules), c.recordRuleReferences);
        EXPECT_EQ(S::GetEnglishAudience(c.setup), c.englishAudience);
    }
    // The readers put nothing in place of an empty string: it gave mode 0 above, where Default
    // gives 1. Code that wants the defaults must go through OrDefault first.
    EXPECT_EQ(S::OrDefault(u""), CString(S::Default));
}

// The Setup window is modeless: the click that opens it returns at once, the tests then work its
// controls directly, and a null m_hWnd in the view's SetupDialog tells that it has closed.
class SetupDialogTest : public TranslationViewTest {
protected:
    // The stored string must be in the document before the click, because the dialog fills its
    // controls from it on opening. The checks are EXPECT because GoogleTest's ASSERT macros cannot
    // be used in a function that returns a value.
    CTranslationSetupDlg& OpenSetup(const CString& stored)
    {
        m_view = Open();
        EXPECT_TRUE(m_view);
        m_doc->SetTranslationSetup(stored);
        CTestScript::Click(*m_view, IDC_TV_SETUP);
        EXPECT_TRUE(m_view->SetupDialog->m_hWnd);
        return *m_view->SetupDialog;
    }
    // The cast is unchecked, so the id must be that of a check box or radio button present in the
    // dialog.
    static BOOL Checked(CWnd& dlg, int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck(); }
    static BOOL Enabled(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
    static BOOL Visible(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowVisible(); }

    // Null until OpenSetup, or a test that opens the view itself, sets it.
    CTranslationView* m_view = nullptr;
};

TEST_F(SetupDialogTest, OkWritesTheSwitchesAndCarriesTheUnusedPositions)
{
    // Positions 0 and 7-11 have no control: they go back as they came.
    CTranslationSetupDlg& dlg = OpenSetup(u"71000193456700-1");
    EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/views/generation-setup.png"));
    EXPECT_TRUE(Checked(dlg, IDC_TS_COMPARE_TEXT));
    EXPECT_FALSE(Enabled(dlg, IDC_TS_COUNT_NEW_RULES));
    EXPECT_FALSE(Visible(dlg, IDC_TS_RECORD_CC_REFS));
    // The English project shows no English audience beside itself.
    EXPECT_FALSE(Enabled(dlg, IDC_TS_DISPLAY_ENGLISH));
    EXPECT_FALSE(Checked(dlg, IDC_TS_DISPLAY_ENGLISH));

    // Each click toggles or selects one control. The chapter count is greyed until rule references
    // are recorded, so it can be clicked only after them.
    CTestScript::Click(dlg, IDC_TS_DEMO);
    CTestScript::Click(dlg, IDC_TS_RECORD_RULE_REFS);
    EXPECT_TRUE(Enabled(dlg, IDC_TS_COUNT_NEW_RULES));
    CTestScript::Click(dlg, IDC_TS_COUNT_NEW_RULES);
    CTestScript::Click(dlg, IDC_TS_RECORD_VERB_REFS);
    CTestScript::Click(dlg, IDOK);
    QApplication::processEvents();
    // Position 1 goes from 1 to 2 (demo), 2 and 3 from 0 to 1 (rule references and their count),
    // and 5 from 1 to 0, since the verb click cleared a set box. The 9 at position 6 comes back as
    // 0 because the English audience box is unchecked.
    EXPECT_EQ(m_doc->GetTranslationSetup(), CString(u"72110003456700-1"));
    // The view took the new settings and closed the window.
    EXPECT_FALSE(m_view->SetupDialog->m_hWnd);
    EXPECT_EQ(m_view->OutputMode, 2);
    EXPECT_TRUE(m_view->RecordReferencesInRules);
    EXPECT_TRUE(m_script.Messages().empty());
}

TEST_F(SetupDialogTest, ClearingRuleReferencesClearsTheChapterCount)
{
    // Positions 2 and 3 are both 1, so the count starts checked and has something to lose when
    // rule references are switched off.
    CTranslationSetupDlg& dlg = OpenSetup(u"011100110000000");
    EXPECT_TRUE(Checked(dlg, IDC_TS_COUNT_NEW_RULES));
    CTestScript::Click(dlg, IDC_TS_RECORD_RULE_REFS);
    EXPECT_FALSE(Checked(dlg, IDC_TS_COUNT_NEW_RULES));
    EXPECT_FALSE(Enabled(dlg, IDC_TS_COUNT_NEW_RULES));
    // The rule counts per chapter open over the dialog.
    m_script.OnDialogOnce<CRuleCountDlg>([](CRuleCountDlg& counts) { counts.EndDialog(IDOK); });
    CTestScript::Click(dlg, IDC_TS_RULE_COUNT);
    EXPECT_EQ(m_script.DialogsShown(), std::vector<UINT>{CRuleCountDlg::IDD});
    CTestScript::Click(dlg, IDCANCEL);
    QApplication::processEvents();
    // Cancel writes nothing.
    EXPECT_EQ(m_doc->GetTranslationSetup(), CString(u"011100110000000"));
    EXPECT_FALSE(m_view->SetupDialog->m_hWnd);
}

TEST_F(SetupDialogTest, AnAdaptationIsAlwaysSaved)
{
    // Position 1 is 1, so the dialog opens in compare mode and the adaptation click has to move
    // the choice to save.
    CTranslationSetupDlg& dlg = OpenSetup(u"010000110000000");
    CTestScript::Click(dlg, IDC_TS_PREPARE_ADAPTATION);
    EXPECT_TRUE(Checked(dlg, IDC_TS_SAVE_TEXT));
    m_script.AnswerMessageBox(IDOK);
    // The choice of compare is refused: the message appears and the selection returns to save.
    CTestScript::Click(dlg, IDC_TS_COMPARE_TEXT);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"Since you've checked the 'Prepare for a Related Language Adaptation' option, you must "
                             u"Save the generated text."});
    EXPECT_TRUE(Checked(dlg, IDC_TS_SAVE_TEXT));
    EXPECT_FALSE(Checked(dlg, IDC_TS_COMPARE_TEXT));
    CTestScript::Click(dlg, IDOK);
    // Position 1 is now 0 for save, 13 is 1 for the adaptation, and 6 has dropped to 0 as the
    // English project shows no English audience. No events are processed first, so OK must write
    // the string before the click returns.
    EXPECT_EQ(m_doc->GetTranslationSetup(), CString(u"000000010000010"));
}

TEST_F(SetupDialogTest, AnEnglishAudienceIsChosenByItsNumberNotItsPlaceInTheList)
{
    // OpenSetup is not used here, because the audience names must also be stored before the Setup
    // click that fills the list.
    m_view = Open();
    ASSERT_TRUE(m_view);
    // Audience 2 has no name; the sorted list puts audience 3 first.
    m_doc->SetStringProperty(16, u"1000000001001111111^General;1000000001001111111^;1000000001001111111^Children;");
    m_doc->SetTranslationSetup(u"010000000000000");
    CTestScript::Click(*m_view, IDC_TV_SETUP);
    CTranslationSetupDlg& dlg = *m_view->SetupDialog;
    EXPECT_EQ(CTestScript::ComboEntries(dlg, IDC_TS_AUDIENCE), (std::vector<CString>{u"Children", u"General"}));
    // The test enables the list itself, since the box that asks for an English audience stays
    // unset in this project.
    dlg.GetDlgItem(IDC_TS_AUDIENCE)->EnableWindow(TRUE);
    CTestScript::Select(dlg, IDC_TS_AUDIENCE, 0);
    CTestScript::Click(dlg, IDOK);
    // Row 0 is "Children", audience 3, stored as 3 - 1 = 2. Storing the row would have given 0,
    // which means audience 1.
    EXPECT_EQ(m_doc->GetTranslationSetup(), CString(u"010000000000002"));
}

TEST_F(SetupDialogTest, AShownEnglishAudienceMustBeChosen)
{
    CTranslationSetupDlg& dlg = OpenSetup(u"00000010000000-1");
    // Outside the English project the box can be set.
    dlg.DisplayEnglishAudience = TRUE;
    // UpdateData(FALSE) copies the member to the check box; without it, OK would read the
    // unchecked box back over the member.
    dlg.UpdateData(FALSE);
    m_script.AnswerMessageBox(IDOK);
    CTestScript::Click(dlg, IDOK);
    EXPECT_EQ(m_script.MessageTexts(),
        std::vector<CString>{u"You checked the 'Display an English Audience' box, so please select an English "
                             u"audience."});
    // A close that was still pending would take effect here, so the window found open afterwards
    // was really kept open.
    QApplication::processEvents();
    EXPECT_TRUE(m_view->SetupDialog->m_hWnd);
    EXPECT_EQ(m_doc->GetTranslationSetup(), CString(u"00000010000000-1"));
}

TEST_F(SetupDialogTest, TheAccessCodeShowsTheComplexConceptSwitch)
{
    CTranslationSetupDlg& dlg = OpenSetup(u"010000000000000");
    struct Attempt {
        CString typed;
        const char16_t* answer;
        BOOL shown;
    };
    // The wrong code comes first, as both attempts use the same dialog and the right one leaves
    // the switches visible.
    const Attempt attempts[] = {
        {MaintainerAccessCode() + u"x", u"That's not the correct password.", FALSE},
        {MaintainerAccessCode(), u"That's the correct password.", TRUE},
    };
    for (const Attempt& a : attempts) {
        // Without this, the second round would also find the first round's answer among the
        // messages.
        m_script.ClearMessages();
        // Set before the click, because the prompt opens and closes within it.
        m_script.OnDialogOnce<CNewWordDlg>([&](CNewWordDlg& prompt) {
            CTestScript::SetText(prompt, IDC_NEW_WORD_ENTRY, a.typed);
            CTestScript::Click(prompt, IDOK);
        });
        m_script.AnswerMessageBox(IDOK);
        CTestScript::Click(dlg, IDC_TS_ACCESS_CODE);
        EXPECT_EQ(m_script.MessageTexts(), std::vector<CString>{a.answer});
        EXPECT_EQ(Visible(dlg, IDC_TS_RECORD_CC_REFS), a.shown);
        EXPECT_EQ(Visible(dlg, IDC_TS_CLEAR_CC_REFS), a.shown);
    }
}

}  // namespace

// The children of kill tests (killed_commands): references recorded in rules
// of several families and in target words, and the adaptation under way,
// cleared by the dialog's buttons, watched at every change.
class SetupClearKilledChild : public SetupDialogTest {
protected:
    void Run(int button)
    {
        // The skip, like a failed ASSERT below, leaves only Run, so a test must do nothing after
        // calling it.
        if (!killed_commands::InChild())
            GTEST_SKIP() << "run by the table of killed commands";
        CTranslationSetupDlg& dlg = OpenSetup(CTranslationSetupString::Default);
        const CString project = m_folder.Path() + u"/English.mdb";
        for (LPCTSTR table : {u"Rules_Spellout", u"Rules_PhraseStructure", u"Rules_Transfer"})
            TreeAndRows::Execute(project, u"UPDATE " + CString(table) + u" SET [References] = '4,8,1,1^'");
        // The tables are found by the column name in their CREATE statements, so none has to be
        // listed here.
        for (const CString& table : TreeAndRows::Column(project,
                 u"SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE '%FormReferences%'"))
            TreeAndRows::Execute(project, u"UPDATE \"" + table + u"\" SET FormReferences = '4,8,1,1^|'");
        ASSERT_TRUE(m_doc->SetStringProperty(19, u"2|1|0|0"));
        ASSERT_TRUE(m_doc->SetStringProperty(15, u"Kelan"));
        // The SQL above changed the project file behind the document's back, so whatever it had
        // cached must go before the button is pressed.
        m_doc->ClearGeneratorCaches();
        m_script.AnswerMessageBox(IDYES);
        // Only the click is watched. All preparation comes before it, so that the changes counted
        // are the button's own.
        killed_child::RunWatchedEverywhere(killed_commands::KillAt, killed_commands::Report, m_folder.Path().ToUtf8(),
            &killed_commands::References, [&] { CTestScript::Click(dlg, button); });
    }
};

TEST_F(SetupClearKilledChild, ClearAdaptationData) { Run(IDC_TS_CLEAR_ADAPTATION); }

TEST_F(SetupClearKilledChild, ClearRuleReferences) { Run(IDC_TS_CLEAR_RULE_REFS); }

}  // namespace ZARN_UNITY_ID
}  // namespace
