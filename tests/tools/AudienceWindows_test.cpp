// About and Comparison Details through their opener keys.
#include "tools/Audience/AboutDlg.h"
#include "tools/Audience/AudienceWindows.h"
#include "tools/Audience/CompareDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "document/QM1Doc.h"
#include "openers/WindowOpeners.h"
#include "platform/testing.h"
#include "tests/support/ProgramFolder.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Runs the About and Comparison Details dialogs through the opener registry, as callers that know
// just the key would. About is shown modally, and a script handler copies its texts while it is
// up, once without and once with a Bible database in the program folder. Comparison Details is
// tried in both its forms: modeless, where each button sends a number to the owner window, which
// collects them here, and modal, where the button decides the return value.
class COwner : public CWnd {
public:
    std::vector<WPARAM> Answers;
    LRESULT OnAnswer(WPARAM w, LPARAM)
    {
        Answers.push_back(w);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
// The message number must be the one the dialog sends to its owner; with another, Answers would
// stay empty.
BEGIN_MESSAGE_MAP(COwner, CWnd)
    ON_MESSAGE(WM_USER + 17, &COwner::OnAnswer)
END_MESSAGE_MAP()

CString TextOf(CWnd& dlg, int id)
{
    // The dialog must have a control with this id, as the pointer is used without a check.
    CString s;
    dlg.GetDlgItem(id)->GetWindowText(s);
    return s;
}

class AudienceWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterAudienceWindows(); }
    void TearDown() override
    {
        UnregisterAudienceWindows();
    }
    // The About dialog's texts by control, with its caption first.
    std::vector<CString> About(const char* screenshot)
    {
        // The caption goes in first and the control texts follow in the order of the loop, so
        // index 1 is the edition, 2 the program version, 5 the sample version and 7 the Bible
        // version, eight in all.
        std::vector<CString> texts;
        CTestScript script;
        // The handler runs inside RunModal below, so the locals it captures by reference are still
        // alive.
        script.OnDialog(IDD_ABOUT, [&](CDialog& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            texts.push_back(caption);
            for (int id : {IDC_ABOUT_EDITION, IDC_ABOUT_PROGRAM_VERSION, IDC_ABOUT_ONTOLOGY_VERSION,
                           IDC_ABOUT_PROJECT_ONTOLOGY_VERSION, IDC_ABOUT_SAMPLE_VERSION, IDC_ABOUT_COMMUNITY_VERSION,
                           IDC_ABOUT_BIBLE_VERSION})
                texts.push_back(TextOf(dlg, id));
            EXPECT_FALSE(dlg.GetDlgItem(IDCANCEL)->IsWindowVisible());
            // The program's icon stands at the top left, beside the texts.
            auto* icon = qobject_cast<QLabel*>(dlg.GetDlgItem(IDC_ABOUT_ICON)->GetWidget());
            EXPECT_TRUE(icon && icon->isVisible() && !icon->pixmap().isNull());
            // EXPECT_TRUE carries on after a failure, so the pointer is tested again before its
            // geometry is read.
            if (icon) {
                EXPECT_LT(icon->geometry().right(), dlg.GetDlgItem(IDC_ABOUT_EDITION)->GetWidget()->geometry().left());
            }
            EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/help/" +
                                                             CString::FromUtf8(screenshot)));
            // Ends the modal loop and so has to come last, after the texts and the screenshot are
            // taken.
            CTestScript::Click(dlg, IDOK);
        });
        OpenerInputs in;
        in.doc = &doc;
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::About, in, out, nullptr), IDOK);
        EXPECT_TRUE(script.MessageTexts().empty());
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the folder is there before the
    // document and outlasts it.
    CTestProgramFolder folder;
    CQM1Doc doc;
};

TEST_F(AudienceWindowsTest, AboutNamesTheEditionAndTheVersions)
{
    folder.CopyBuilt("Sample.mdb");
    folder.CopyBuilt("English.mdb");
    doc.CurrentLanguage = u"English";
    const std::vector<CString> kavel = About("about-kavel.png");
    ASSERT_EQ(kavel.size(), 8u);
    EXPECT_EQ(kavel[0], CString(u"About Kavel"));
    EXPECT_EQ(kavel[1], CString(u"Kavel"));
    EXPECT_EQ(kavel[2], CString(u"KV Version: 4.2.0 - Release Date: August 28th, 2023"));
    // Just the label is compared, here its 25 characters with the closing space, so the test does
    // not depend on the version number in the database.
    EXPECT_EQ(kavel[5].Left(25), CString(u"Sample Database Version: "));
    EXPECT_EQ(kavel[7], CString());

    // Adding this one file turns the same document's dialog from Kavel to Zarn, so the edition is
    // worked out anew at each opening.
    folder.CopyBuilt("Bible.mdb");
    const std::vector<CString> zarn = About("about-zarn.png");
    ASSERT_EQ(zarn.size(), 8u);
    EXPECT_EQ(zarn[0], CString(u"About Zarn"));
    EXPECT_EQ(zarn[1], CString(u"Zarn Version 1.0"));
    EXPECT_EQ(zarn[2], CString(u"Zarn Version: 4.2.0 - Release Date: August 28th, 2023"));
    EXPECT_EQ(zarn[3].Left(18), CString(u"Ontology Version: "));
    EXPECT_EQ(zarn[4].Left(28), CString(u"Lexicon's Ontology Version: "));
    EXPECT_EQ(zarn[6].Left(37), CString(u"Community Development Texts Version: "));
    EXPECT_EQ(zarn[7].Left(15), CString(u"Bible Version: "));
}

TEST_F(AudienceWindowsTest, ComparisonDetailsReportsEachAnswerAndStaysUntilItsOwnerDestroysIt)
{
    COwner owner;
    owner.CreateEx(0, nullptr, u"owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    std::unique_ptr<COpenedWindow> window = CWindowOpeners::Make(OpenerWindow::ComparisonDetails);
    ASSERT_TRUE(window);
    // The text is an input of Create and has to be set before it.
    window->In.text = u"These words differ.";
    ASSERT_TRUE(window->Create(&owner));
    CWnd* dlg = window->Window();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(*dlg, IDC_COMPARE_TEXT), CString(u"These words differ."));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/help/comparison-details.png"));
    CTestScript::Click(*dlg, IDOK);
    CTestScript::Click(*dlg, IDC_COMPARE_DONT_RECONCILE);
    CTestScript::Click(*dlg, IDCANCEL);
    CTestScript::PressKey(*dlg, VK_ESCAPE);
    QApplication::processEvents();
    // OK answers 1, Don't Reconcile 0, and Cancel and Escape both 2. None of them closes the
    // modeless dialog, which is why four answers can come from one window.
    EXPECT_EQ(owner.Answers, (std::vector<WPARAM>{1, 0, 2, 2}));
    EXPECT_TRUE(window->HasWindow());
    // The dialog goes before the owner it reports to.
    window->DestroyWindow();
    owner.DestroyWindow();

    // the modal form ends with the answer instead
    const std::pair<int, INT_PTR> answers[] = {{IDOK, IDOK}, {IDC_COMPARE_DONT_RECONCILE, 0}, {IDCANCEL, IDCANCEL}};
    // The modal results differ from the modeless answers: OK and Cancel give their own ids, and
    // Don't Reconcile gives 0, not the id of its button.
    for (const auto& [button, result] : answers) {
        // A fresh script each round, so the handler of the round before cannot press its button
        // again.
        CTestScript script;
        script.OnDialog(IDD_COMPARE, [button](CDialog& d) { CTestScript::Click(d, button); });
        OpenerInputs in;
        in.text = u"These words differ.";
        OpenerResults out;
        EXPECT_EQ(CWindowOpeners::RunModal(OpenerWindow::ComparisonDetails, in, out, nullptr), result) << button;
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
