// The progress window, the attention prompt, the two-way choice and the
// phrase type choice, worked by the test script.
#include "platform/testing.h"
#include "shared/PhraseTypeDlg.h"
#include "shared/ProgressDlg.h"
#include "docshared/PromptDlg.h"
#include "shared/RadioOptionsDlg.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {
namespace ZARN_UNITY_ID {

namespace {

CString TextOf(CWnd& wnd, int id)
{
    CString text;
    wnd.GetDlgItemText(id, text);
    return text;
}

CString CaptionOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

TEST(ProgressDlgTest, ShowsAtOnceWithItsTitleAndClampsThePosition)
{
    CProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    EXPECT_TRUE(progress.IsWindowVisible());
    progress.SetTitle(u"Loading English Nouns ...");
    EXPECT_EQ(CaptionOf(progress), u"Loading English Nouns ...");
    // Positions are held to 0 to 100: -5 shows as 0 and 250 as 100. The 0 after 250 also checks
    // that the position can move back down.
    const struct {
        int asked, shown;
    } cases[] = {{-5, 0}, {250, 100}, {0, 0}, {37, 37}, {100, 100}};
    for (const auto& c : cases) {
        progress.SetPos(c.asked);
        EXPECT_EQ(progress.GetPos(), c.shown) << c.asked;
    }
    progress.DestroyWindow();
    progress.SetPos(50);  // after the window went: nothing, no crash
    // The last position shown was 100, so 0 here means that neither the old value nor the 50 just
    // asked for is reported without a window.
    EXPECT_EQ(progress.GetPos(), 0);
}

// Batch work shows no progress window; the operation goes on as before.
TEST(ProgressDlgTest, UnderACollectingBatchNoWindowIsMade)
{
    // Counted before anything is created, so a top-level widget made by the progress object would
    // show up as a difference.
    const qsizetype windows = QApplication::topLevelWidgets().size();
    // Has to be alive before Create is called, since its presence is what keeps the window from
    // being made.
    CCollectedMessages batch;
    CProgressDlg progress;
    // Create still reports success, so a caller that gives up on failure carries on with its work
    // in a batch.
    EXPECT_TRUE(progress.Create());
    progress.SetTitle(u"Sorting Expressions...");
    progress.SetPos(40);
    EXPECT_EQ(progress.GetSafeHwnd(), nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    // There is no window to destroy, hence FALSE.
    EXPECT_FALSE(progress.DestroyWindow());
}

// A long job's window with a Cancel button, as the program's long operations have.
enum : UINT { IDD_LONG_JOB = 9201 };

// Cancel only raises a flag here. The base handler is not called, so the window stays up until the
// loop has seen the flag and the test destroys it.
class CLongJobDlg : public CDialog {
public:
    CLongJobDlg() : CDialog(IDD_LONG_JOB) {}
    BOOL m_bStop = FALSE;

protected:
    void OnCancel() override { m_bStop = TRUE; }
};

TEST(ProgressDlgTest, CancelPressedDuringTheLoopEndsIt)
{
    // The template is registered under its id first, because Create looks the dialog up by that
    // id.
    AfxRegisterTemplate({.id = IDD_LONG_JOB,
        .caption = u"Generate Text",
        .cx = 120,
        .cy = 40,
        .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_SETFONT,
        .controls = {rc::PushButton(u"Cancel", IDCANCEL, 35, 13, 50, 14)}});
    CLongJobDlg job;
    ASSERT_TRUE(job.Create(IDD_LONG_JOB));
    CProgressDlg progress;
    ASSERT_TRUE(progress.Create());
    progress.SetTitle(u"Generating ...");

    CTestScript person;
    // The press is counted in pumps and not in time, which makes the step where the loop stops
    // exact.
    person.PressCancelAfterPumps(30);
    int step = 0;
    // Steps 0 to 29 make 30 pumps. The press arrives in the pump of step 29, the increment makes
    // step 30, and the condition then ends the loop, leaving the position at 29. The bound of 100
    // ends the loop even if the press never comes, so the test fails instead of hanging.
    for (; step < 100 && !job.m_bStop; ++step) {
        progress.SetPos(step);
        // The click is delivered inside this call; without it the flag could not change while the
        // loop runs.
        AfxPumpMouseMessagesFor(job.GetDlgItem(IDCANCEL));
    }
    EXPECT_TRUE(job.m_bStop);
    EXPECT_EQ(step, 30);
    EXPECT_EQ(progress.GetPos(), 29);
    progress.DestroyWindow();
    job.DestroyWindow();
}

TEST(PromptDlgTest, OnlyKindOneHasATextAndYesOrNoEndIt)
{
    // Kinds 0 and 2 open the same prompt with an empty text. Each button is pressed at least once,
    // and DoModal is expected to return the id of the one pressed.
    const struct {
        int kind;
        int press;
        LPCTSTR text;
    } cases[] = {
        {1, IDOK, u"You haven't specified any grammar topics for this rule.  Would you like to do that now?"},
        {2, IDCANCEL, u""},
        {0, IDOK, u""},
    };
    for (const auto& c : cases) {
        // A new script for each case, so that a handler from one case does not answer the dialog
        // of the next.
        CTestScript person;
        person.OnDialog<CPromptDlg>([&](CPromptDlg& dlg) {
            EXPECT_EQ(CaptionOf(dlg), u"Attention");
            EXPECT_EQ(TextOf(dlg, IDC_PROMPT_TEXT), CString(c.text)) << c.kind;
            EXPECT_EQ(TextOf(dlg, IDOK), u"Yes");
            EXPECT_EQ(TextOf(dlg, IDCANCEL), u"No");
            // The member is TRUE when the dialog opens, so an unticked box shows that the value
            // passed in is not carried over.
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_DONT_SHOW_AGAIN), BST_UNCHECKED);
            CTestScript::Click(dlg, c.press);
        });
        CPromptDlg dlg;
        dlg.m_nMode = c.kind;
        dlg.m_bDontShowAgain = TRUE;  // cleared on opening
        EXPECT_EQ(dlg.DoModal(), c.press) << c.kind;
    }
}

TEST(RadioOptionsDlgTest, ModesSetTheQuestionAndOkGivesTheChoice)
{
    // Modes 0 and 1 share the same texts. The result is the index of the chosen button, 0 or 1,
    // except after Cancel: the mode 2 case picks the second button, cancels and still expects 0.
    const struct {
        int mode;
        LPCTSTR caption, first, second;
        int pick;  // 0 or 1; -1 leaves the buttons untouched
        int press;
        int result;
    } cases[] = {
        {1, u"How do you want to handle the issues?", u"View the Issues in ZARN", u"Export the Issues to a File", 1,
            IDOK, 1},
        {0, u"How do you want to handle the issues?", u"View the Issues in ZARN", u"Export the Issues to a File", -1,
            IDOK, 0},
        {2, u"Do you want to Export or Import the References?", u"Export the References to a File",
            u"Import the References from a File", 1, IDCANCEL, 0},
        {3, u"What do you want to do with the old verses that have differences?",
            u"Delete the old verses that have differences", u"Save the old verses and Append the new verses to them",
            -1, IDOK, 0},
        {3, u"What do you want to do with the old verses that have differences?",
            u"Delete the old verses that have differences", u"Save the old verses and Append the new verses to them",
            1, IDOK, 1},
    };
    for (const auto& c : cases) {
        CTestScript person;
        person.OnDialog<CRadioOptionsDlg>([&](CRadioOptionsDlg& dlg) {
            EXPECT_EQ(CaptionOf(dlg), CString(c.caption));
            EXPECT_EQ(TextOf(dlg, IDC_OPTION_FIRST), CString(c.first));
            EXPECT_EQ(TextOf(dlg, IDC_OPTION_SECOND), CString(c.second));
            // The first button is already checked on opening, which is why OK with the buttons
            // untouched (pick -1) gives 0.
            EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_OPTION_FIRST, IDC_OPTION_SECOND), IDC_OPTION_FIRST);
            if (c.pick >= 0)
                CTestScript::SetCheck(dlg, c.pick == 0 ? IDC_OPTION_FIRST : IDC_OPTION_SECOND, true);
            CTestScript::Click(dlg, c.press);
        });
        CRadioOptionsDlg dlg;
        dlg.m_nMode = c.mode;
        EXPECT_EQ(dlg.DoModal(), c.press) << c.mode;
        EXPECT_EQ(dlg.m_nResult, c.result) << c.mode;
    }
}

TEST(PhraseTypeDlgTest, TheLastClickedButtonStaysPressedAndGivesItsCode)
{
    CTestScript person;
    person.OnDialog<CPhraseTypeDlg>([](CPhraseTypeDlg& dlg) {
        EXPECT_EQ(CaptionOf(dlg), u"Select a Phrase Type");
        QApplication::processEvents();  // the window is up before the person clicks
        // Two different buttons are clicked in a row, so the loop below can tell that the second
        // click releases the first button.
        CTestScript::Click(dlg, IDC_VERB_PHRASE);
        CTestScript::Click(dlg, IDC_NO_PHRASE);
        // Walks the ids from the noun phrase to the no-phrase button, which relies on their being
        // consecutive. Only the button clicked last may be pushed.
        for (int id = IDC_NOUN_PHRASE; id <= IDC_NO_PHRASE; ++id) {
            auto* button = static_cast<CButton*>(dlg.GetDlgItem(id));
            EXPECT_EQ((button->GetState() & BST_PUSHED) != 0, id == IDC_NO_PHRASE) << id;
        }
        CTestScript::Click(dlg, IDOK);
    });
    CPhraseTypeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // 100 is the code of the no-phrase button; the other four give 101 to 104, as the next test
    // checks.
    EXPECT_EQ(dlg.m_nPhraseCode, 100);
    // With a choice made, OK closes the dialog without a message box.
    EXPECT_TRUE(person.Messages().empty());
}

TEST(PhraseTypeDlgTest, OkWithoutAChoiceSaysSoAndStaysOpen)
{
    const struct {
        int id, code;
    } buttons[] = {{IDC_NOUN_PHRASE, 101}, {IDC_VERB_PHRASE, 102}, {IDC_ADJECTIVE_PHRASE, 103},
        {IDC_ADVERB_PHRASE, 104}};
    for (const auto& b : buttons) {
        CTestScript person;
        // The answer is set up before the dialog runs, because the message box opens inside the
        // first OK click and would otherwise wait for a person.
        person.AnswerMessageBox(IDOK);
        person.OnDialog<CPhraseTypeDlg>([&](CPhraseTypeDlg& dlg) {
            // The first OK comes with nothing chosen: it must bring up the message and leave the
            // dialog running, so the same dialog can take the choice and a second OK.
            CTestScript::Click(dlg, IDOK);
            EXPECT_FALSE(dlg.IsEnded());
            CTestScript::Click(dlg, b.id);
            CTestScript::Click(dlg, IDOK);
        });
        CPhraseTypeDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nPhraseCode, b.code);
        // Exactly one message is expected, so the second OK, after a choice, must not complain
        // again.
        EXPECT_EQ(person.MessageTexts(), std::vector<CString>{u"Please select a phrase type."});
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
