// The Edit Translation Setup dialog through its opener key, as the target
// text view's Setup command opens it.
#include "tools/Audience/EditTranslationSetupDlg.h"
#include "tools/Audience/AudienceWindows.h"

#include <gtest/gtest.h>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/LayoutFits.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Opens the Edit Translation Setup dialog on a copied project and compares the stored setup text
// before and after. The text is read by position: 0 is the English audiences box, and 7 to 11 are
// audiences 1 to 5. Which audiences the dialog shows comes from another setting, property 16, and
// the screen width is stored apart from both. Most tests go through one helper that works on the
// dialog, presses a button and hands back the answer and the resulting text.
class EditTranslationSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sample database is copied under the project's name, which must match the language
        // given to the document on the next line.
        folder.CopyBuilt("Sample.mdb", "Kombe.mdb");
        doc.CurrentLanguage = u"Kombe";
        RegisterAudienceWindows();
    }
    void TearDown() override { CWindowOpeners::Unregister(OpenerWindow::EditTranslationSetup); }

    // Opens the dialog, lets `act` work on it, and answers with `button`.
    INT_PTR Run(std::function<void(CDialog&)> act, int button, CString* result = nullptr)
    {
        // For one dialog only: the handler refers to the locals of this call, while the script
        // lives on to the end of the test.
        script.OnDialogOnce(IDD_EDIT_TRANSLATION_SETUP, [&](CDialog& dlg) {
            act(dlg);
            CTestScript::Click(dlg, button);
        });
        OpenerInputs in;
        in.doc = &doc;
        OpenerResults out;
        const INT_PTR answer = CWindowOpeners::RunModal(OpenerWindow::EditTranslationSetup, in, out, nullptr);
        if (result)
            *result = out.resultText;
        return answer;
    }
    // The id must be that of a button, since the static cast checks nothing.
    static BOOL Checked(CDialog& dlg, int id) { return static_cast<CButton*>(dlg.GetDlgItem(id))->GetCheck(); }
    static CString Text(CDialog& dlg, int id)
    {
        CString s;
        dlg.GetDlgItem(id)->GetWindowText(s);
        return s;
    }

    // The folder is declared first so that it is destroyed last, after the document that uses its
    // files.
    CTestProgramFolder folder;
    CQM1Doc doc;
    CTestScript script;
};

TEST_F(EditTranslationSetupTest, ShowsTheActiveAudiencesAndWritesOnlyItsOwnPositions)
{
    // audience 3 active and unnamed, 4 inactive but stored as shown
    ASSERT_TRUE(doc.SetStringProperty(16, u"1000000001001111111^;0000000001001111111^Elders;"
                                          u"1000000001001111111^;0000000001001111111^Youth;"));
    // Positions 7, 9 and 10 are "1", so audiences 1, 3 and 4 are ticked, and 4 is hidden because
    // it is not active. The digits from position 12 on are all different, so a shifted or
    // overwritten one would show.
    ASSERT_TRUE(doc.SetTranslationSetup(u"11002011011098765432"));
    CString result;
    const INT_PTR answer = Run(
        [](CDialog& dlg) {
            EXPECT_EQ(Text(dlg, IDC_ETS_AUDIENCE1), CString(u"(this audience not yet named)"));
            // Audience 2 has a name but is not active: activation decides what is shown, not the
            // name. Of the unnamed active ones, audience 1 gets a placeholder and audience 3 an
            // empty text.
            EXPECT_FALSE(dlg.GetDlgItem(IDC_ETS_AUDIENCE2)->IsWindowVisible());
            EXPECT_TRUE(dlg.GetDlgItem(IDC_ETS_AUDIENCE3)->IsWindowVisible());
            EXPECT_EQ(Text(dlg, IDC_ETS_AUDIENCE3), CString());
            EXPECT_FALSE(dlg.GetDlgItem(IDC_ETS_AUDIENCE4)->IsWindowVisible());
            EXPECT_TRUE(Checked(dlg, IDC_ETS_ENGLISH_AUDIENCES));
            // the screen is a setting of its own, standard until chosen
            EXPECT_TRUE(Checked(dlg, IDC_ETS_STANDARD_SCREEN));
            EXPECT_FALSE(Checked(dlg, IDC_ETS_WIDE_SCREEN));
            EXPECT_TRUE(Checked(dlg, IDC_ETS_AUDIENCE3));
            // Already ticked by position 7, so the setup text comes out equal to the stored one.
            // The wide screen is the one real change.
            CTestScript::SetCheck(dlg, IDC_ETS_AUDIENCE1, true);
            CTestScript::SetCheck(dlg, IDC_ETS_WIDE_SCREEN, true);
            EXPECT_TRUE(CTestScript::SaveScreenshot(
                dlg, CTestEnvironment::OutputFolder() + u"/audience/edit-translation-setup.png"));
            EXPECT_EQ(ControlsOnGroupBorders(dlg), std::vector<std::string>{});
        },
        IDOK, &result);
    EXPECT_EQ(answer, IDOK);
    // positions 0 and 7-11 from the dialog (the hidden audience 4 kept), the
    // rest as stored: position 4 belongs to the generation setup
    EXPECT_EQ(result, CString(u"11002011011098765432"));
    EXPECT_EQ(doc.GetTranslationSetup(), result);
    EXPECT_TRUE(doc.GetTargetTextWideScreen());
    EXPECT_TRUE(script.MessageTexts().empty());
}

TEST_F(EditTranslationSetupTest, AProjectWithoutTheScreenFieldReadsStandardAndGetsTheFieldOnSaving)
{
    // Opened first because the next line works directly on the document's current database.
    ASSERT_TRUE(doc.OpenDatabase(u"Kombe"));
    doc.CurrentDatabase->Connection().Execute(u"ALTER TABLE Properties DROP COLUMN TargetTextWideScreen");
    // The next read has to meet the table without the column, not a value kept from before.
    doc.ClearGeneratorCaches();
    // A missing column reads as the standard screen and is not an error.
    EXPECT_FALSE(doc.GetTargetTextWideScreen());
    EXPECT_EQ(Run(
                  [](CDialog& dlg) {
                      EXPECT_TRUE(Checked(dlg, IDC_ETS_STANDARD_SCREEN));
                      CTestScript::Click(dlg, IDC_ETS_WIDE_SCREEN);
                  },
                  IDOK),
              IDOK);
    EXPECT_TRUE(script.MessageTexts().empty());
    EXPECT_TRUE(doc.GetTargetTextWideScreen());
    // reopened: the field is there and keeps the choice
    CQM1Doc again;
    // A second document has nothing in memory. As a missing column reads FALSE, TRUE here shows
    // that saving has added it.
    again.CurrentLanguage = u"Kombe";
    EXPECT_TRUE(again.GetTargetTextWideScreen());
}

TEST_F(EditTranslationSetupTest, AHiddenTickedAudienceDoesNotCountAsOneChosen)
{
    ASSERT_TRUE(doc.SetStringProperty(16, u"1000000001001111111^Village;0000000001001111111^;"
                                          u"0000000001001111111^;0000000001001111111^Youth;"));
    // Positions 7 and 11 are "1": audience 1, which is shown, and audience 5, which has no record
    // in the setting above and stays hidden.
    ASSERT_TRUE(doc.SetTranslationSetup(u"01000011000100000000"));
    script.AnswerMessageBox(IDOK);
    // Run() presses a single button, but here the refused OK has to be followed by Cancel, or the
    // modal loop would not end.
    script.OnDialogOnce(IDD_EDIT_TRANSLATION_SETUP, [](CDialog& dlg) {
        EXPECT_EQ(Text(dlg, IDC_ETS_AUDIENCE1), CString(u"Village"));
        // Audience 5 is still ticked in the stored text, yet OK is refused, so just the audiences
        // on view are counted.
        CTestScript::SetCheck(dlg, IDC_ETS_AUDIENCE1, false);
        CTestScript::Click(dlg, IDOK);  // refused: the dialog stays
        CTestScript::Click(dlg, IDCANCEL);
    });
    OpenerInputs in;
    in.doc = &doc;
    OpenerResults out;
    EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::EditTranslationSetup, in, out, nullptr), IDCANCEL);
    EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"Please select at least one audience."});
    EXPECT_EQ(doc.GetTranslationSetup(), CString(u"01000011000100000000"));
}

TEST_F(EditTranslationSetupTest, TheEnglishProjectNeverShowsEnglishAudiencesAndCancelWritesNothing)
{
    folder.CopyBuilt("Sample.mdb", "English.mdb");
    doc.CurrentLanguage = u"English";
    // Position 0 is "1" here, but the box is disabled and unticked for the English project, and
    // saving turns it to "0". The "1" at position 1 is kept, and ticking audience 1 sets position
    // 7. Filled up to position 11, the four characters become twelve.
    ASSERT_TRUE(doc.SetTranslationSetup(u"1100"));
    CString result;
    EXPECT_EQ(Run(
                  [](CDialog& dlg) {
                      EXPECT_FALSE(dlg.GetDlgItem(IDC_ETS_ENGLISH_AUDIENCES)->IsWindowEnabled());
                      EXPECT_FALSE(Checked(dlg, IDC_ETS_ENGLISH_AUDIENCES));
                      CTestScript::SetCheck(dlg, IDC_ETS_AUDIENCE1, true);
                  },
                  IDOK, &result),
              IDOK);
    // the short text is lengthened with "0" to reach the audience positions
    EXPECT_EQ(result, CString(u"010000010000"));
    // The screen choice is written at OK and not when it is clicked, so Cancel leaves both
    // settings as they were.
    EXPECT_EQ(Run([](CDialog& dlg) { CTestScript::SetCheck(dlg, IDC_ETS_WIDE_SCREEN, true); }, IDCANCEL), IDCANCEL);
    EXPECT_EQ(doc.GetTranslationSetup(), CString(u"010000010000"));
    EXPECT_FALSE(doc.GetTargetTextWideScreen());
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
