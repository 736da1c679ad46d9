// The Help Videos window, opened from the main frame's Help menu.
#include "tools/Audience/HelpVideosDlg.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <fstream>

#include "openers/WindowOpeners.h"
#include "tests/shared/GridDriver.h"
#include "tests/support/MainFrameFixture.h"
#include "tools/Audience/AudienceWindows.h"

namespace {
namespace ZARN_UNITY_ID {

// Drives the window through the main frame, as a user would. Open sends the menu command and hands
// back the dialog, Mark and Marked work on column 0 of its grid, and Setting reads document string
// property 17, the text that carries the choices from one opening to the next. Tests compare that
// text before and after Close, so the order of these calls matters.
class HelpVideosDlgTest : public MainViewTest {
protected:
    void SetUp() override
    {
        MainViewTest::SetUp();
        RegisterAudienceWindows();
        OpenWithCommand(0);
    }
    // The base teardown runs first, so the Audience windows are still registered while it runs.
    void TearDown() override
    {
        MainViewTest::TearDown();
        UnregisterAudienceWindows();
    }
    // Help > Help Videos; the window it shows.
    CHelpVideosDlg* Open()
    {
        // SendMessage returns after the command is handled; processEvents then lets queued Qt
        // events run before the window is looked up.
        m_frame->SendMessage(WM_COMMAND, ID_HELP_VIDEOS, 0);
        QApplication::processEvents();
        if (!m_frame->HelpVideosWindow)
            return nullptr;
        // A window of another type also gives null, so the tests assert on the result before they
        // use it.
        return dynamic_cast<CHelpVideosDlg*>(m_frame->HelpVideosWindow->Window());
    }
    // Any button other than IDOK means Escape. The final check reads through HelpVideosWindow, so
    // call this after a successful Open, and fetch a new pointer with Open afterwards instead of
    // reusing dlg.
    void Close(CHelpVideosDlg& dlg, int button)
    {
        if (button == IDOK)
            CTestScript::Click(dlg, IDOK);
        else
            CTestScript::PressKey(dlg, VK_ESCAPE);
        QApplication::processEvents();
        EXPECT_FALSE(m_frame->HelpVideosWindow->HasWindow());
    }
    // Collects all marked rows instead of stopping at the first, so a comparison with {39} also
    // fails when a second row is marked as well.
    static std::vector<long> Marked(CHelpVideosDlg& dlg)
    {
        std::vector<long> rows;
        for (long r = 0; r < dlg.Grid.GetRows().GetCount(); ++r)
            if (dlg.Grid.GetCells().GetItem(r, 0).GetValue().bstrVal == u"1")
                rows.push_back(r);
        return rows;
    }
    static long Top(CHelpVideosDlg& dlg) { return dlg.Grid.GetRows().GetProp19(2); }
    // Makes the row the top one before clicking it, so a row far down, such as 39, is in view for
    // the click. This changes what Top returns.
    static void Mark(CHelpVideosDlg& dlg, long row)
    {
        dlg.Grid.GetRows().SetProp19(2, row);
        QApplication::processEvents();
        CGridDriver(dlg.Grid).Click(row, 0);
    }
    CString Setting() { return m_doc->GetStringProperty(17); }
};

TEST_F(HelpVideosDlgTest, OpensOnTheStoredSeriesWithItsRowMarkedAndPutsTheTopicBack)
{
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    // 57 differs from the window's own topic 1, so the checks can tell "set by the window" from
    // "put back on Close".
    m_doc->CurrentHelpTopic = 57;
    CHelpVideosDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_EQ(caption, CString(u"Help Videos"));
    EXPECT_TRUE(CTestScript::SaveScreenshot(*dlg, CTestEnvironment::OutputFolder() + u"/help/help-videos.png"));

    // The default setting: Online, the first series, its first row.
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_HELP_VIDEOS_ONLINE), BST_CHECKED);
    // Browse and the folder box belong to Offline, so they are disabled while Online is checked.
    EXPECT_FALSE(dlg->GetDlgItem(IDC_HELP_VIDEOS_BROWSE)->IsWindowEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(IDC_HELP_VIDEOS_FOLDER)->IsWindowEnabled());
    // The Cancel button is hidden, yet Escape still closes the window; Close relies on that.
    EXPECT_FALSE(dlg->GetDlgItem(IDCANCEL)->IsWindowVisible());
    EXPECT_EQ(CTestScript::ComboEntries(*dlg, IDC_HELP_VIDEOS_SERIES),
        (std::vector<CString>{u"Generator Tutorials", u"Starting a New Language Project - English",
            u"Adapting a Gateway Language Project to a Related Language", u"Semantic Analyzer Tutorials"}));
    EXPECT_EQ(dlg->SeriesList.GetCurSel(), 0);
    // An assertion, because the checks below read rows 1 and 2.
    ASSERT_EQ(dlg->Grid.GetRows().GetCount(), 123);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{0});
    EXPECT_EQ(Top(*dlg), 0);
    EXPECT_EQ(dlg->Grid.GetRows().GetItem(0).GetHeading(), CString(u"1"));
    EXPECT_EQ(dlg->Grid.GetCells().GetItem(1, 1).GetValue().bstrVal,
        CString(u"Introduction to Zarn's Help Videos (2:05)"));
    // Column 2 carries the help topic number: row 2 shows 10, and 10 is the topic found after row
    // 2 is played in the Play test.
    EXPECT_EQ(dlg->Grid.GetCells().GetItem(2, 2).GetValue().bstrVal, CString(u"10"));
    // "Lexicon Overview" is highlighted, the entry before it is not.
    EXPECT_EQ(dlg->Grid.GetCells().GetItem(2, 1).GetBackColor(), static_cast<long>(kHelpVideoHighlight));
    EXPECT_NE(dlg->Grid.GetCells().GetItem(1, 1).GetBackColor(), static_cast<long>(kHelpVideoHighlight));
    EXPECT_EQ(m_doc->CurrentHelpTopic, 1);

    // The command does not make a second window.
    EXPECT_EQ(Open(), dlg);
    // The second command must not save the topic again: it would save 1 over 57, and the check
    // after Close would fail.
    EXPECT_EQ(m_doc->CurrentHelpTopic, 1);
    Close(*dlg, IDOK);
    EXPECT_EQ(m_doc->CurrentHelpTopic, 57);
    EXPECT_EQ(Setting(), CString(u"00|000000000"));
}

TEST_F(HelpVideosDlgTest, EachSeriesKeepsItsMarkAndCloseStoresTheFirstTwo)
{
    CHelpVideosDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    Mark(*dlg, 39);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{39});
    CTestScript::Select(*dlg, IDC_HELP_VIDEOS_SERIES, 1);
    EXPECT_EQ(dlg->Grid.GetRows().GetCount(), 98);
    // A series not visited before starts with its mark on row 0, whatever row the other series
    // has.
    EXPECT_EQ(Marked(*dlg), std::vector<long>{0});
    Mark(*dlg, 6);
    // Clicking the marked row keeps it marked: one row always carries the mark.
    Mark(*dlg, 6);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{6});
    CTestScript::Select(*dlg, IDC_HELP_VIDEOS_SERIES, 2);
    Mark(*dlg, 3);
    CTestScript::Select(*dlg, IDC_HELP_VIDEOS_SERIES, 0);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{39});
    // Coming back to a series puts the row above the mark at the top: 39 - 1 = 38. Mark had left
    // the top at 39, so 38 shows that the position was worked out anew.
    EXPECT_EQ(Top(*dlg), 38);
    // Nothing is stored until Close.
    EXPECT_EQ(Setting(), CString(u"00|000000000"));
    Close(*dlg, IDOK);
    // Three digits for each of the first three series: 039, 006 and 003. The second digit before
    // the bar is 0 because series 0 was showing at Close.
    EXPECT_EQ(Setting(), CString(u"00|039006003"));

    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{39});
    CTestScript::Select(*dlg, IDC_HELP_VIDEOS_SERIES, 1);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{6});
    CTestScript::Select(*dlg, IDC_HELP_VIDEOS_SERIES, 2);
    EXPECT_EQ(Marked(*dlg), std::vector<long>{0});  // series 2 comes back on its first row
    // Escape stores nothing: the next opening shows series 0 again.
    Close(*dlg, IDCANCEL);
    // Series 2 was showing, so a store on Escape would have given "02|" at the start.
    EXPECT_EQ(Setting(), CString(u"00|039006003"));
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->SeriesList.GetCurSel(), 0);
    Close(*dlg, IDCANCEL);
}

TEST_F(HelpVideosDlgTest, OfflineAndBrowseStoreTheFolderAtOnceAndRefuseABar)
{
    CHelpVideosDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    CTestScript::SetCheck(*dlg, IDC_HELP_VIDEOS_OFFLINE, true);
    EXPECT_TRUE(dlg->GetDlgItem(IDC_HELP_VIDEOS_BROWSE)->IsWindowEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(IDC_HELP_VIDEOS_FOLDER)->IsWindowEnabled());
    // The first digit turns to 1 as soon as Offline is checked, with the window still open.
    EXPECT_EQ(Setting(), CString(u"10|000000000"));

    CTestScript script;
    // Answers are queued before the click, because the click runs the file dialog.
    script.AnswerFileDialog(u"/media/Videos/Tutorial 1 - Intro.mp4");
    CTestScript::Click(*dlg, IDC_HELP_VIDEOS_BROWSE);
    ASSERT_EQ(script.FileRequests().size(), 1u);
    EXPECT_EQ(script.FileRequests()[0].defExt, CString(u"mp4"));
    EXPECT_EQ(script.FileRequests()[0].filter, CString(u"Video Files (*.mp4)|*.mp4|All Files (*.*)|*.*||"));
    CString shown;
    dlg->GetDlgItemText(IDC_HELP_VIDEOS_FOLDER, shown);
    EXPECT_EQ(shown, CString(u"/media/Videos"));
    // The folder, without the file name, stands between the two digits and the bar.
    EXPECT_EQ(Setting(), CString(u"10/media/Videos|000000000"));

    // A cancelled dialog and a folder with "|" change nothing.
    script.CancelFileDialog();
    CTestScript::Click(*dlg, IDC_HELP_VIDEOS_BROWSE);
    script.AnswerFileDialog(u"/media/a|b/x.mp4");
    // Browse meets the file dialog first and the message box second, so both answers must be
    // waiting. The bar is refused because it ends the folder in the stored text.
    script.AnswerMessageBox(IDOK);
    CTestScript::Click(*dlg, IDC_HELP_VIDEOS_BROWSE);
    // Comparing the whole list also shows that the cancelled dialog raised no message.
    EXPECT_EQ(script.MessageTexts(),
        std::vector<CString>{u"The folder \"/media/a|b\" cannot hold the help videos: its name contains the character "
                             u"\"|\".  Please choose another folder."});
    dlg->GetDlgItemText(IDC_HELP_VIDEOS_FOLDER, shown);
    EXPECT_EQ(shown, CString(u"/media/Videos"));

    // Escape keeps what Browse stored.
    Close(*dlg, IDCANCEL);
    EXPECT_EQ(Setting(), CString(u"10/media/Videos|000000000"));
    dlg = Open();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_HELP_VIDEOS_OFFLINE), BST_CHECKED);
    Close(*dlg, IDCANCEL);
}

TEST_F(HelpVideosDlgTest, PlayOpensTheMarkedVideoOrSaysWhatIsMissing)
{
    // The folder holds the file of the second video only.
    const CString folder = m_folder.Path();
    const CString help = folder + u"/Tutorial 2 - Intro to Zarn's Help System.mp4";
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // Play looks for it.
    std::ofstream(help.ToUtf8()) << "video";
    // Location 1 and series 0, then the folder; each case adds its nine row digits, so "001000000"
    // marks row 1, the second video.
    const CString offline = u"10" + folder + u"|";
    struct Case {
        CString setting;
        int series;
        long row;        // -1: leave the mark as it came
        CString opened;  // what the desktop is asked to open, or empty
        CString message;
        int topic;       // the help topic afterwards
    };
    const Case cases[] = {
        {offline + u"001000000", 0, -1, u"open " + help, u"", 1},
        // The list shows the video's title; the file looked for has a name
        // of its own, and the message gives both.
        {offline + u"000000000", 0, 2, u"",
         u"The video \"Lexicon Overview (2:30)\" is the file \"Tutorial 3 - Intro to the Lexicon.mp4\", which is "
         u"not in the folder \"" + folder + u"\".",
         10},
        {u"03|000000000", 3, 2, u"", u"This is the third video in the Semantic Analyzer Tutorial series", 3002},
        // Online: the message names the window's own choice, "Offline".
        {u"00|000000000", 0, 4, u"",
         u"No web address is known for this video yet.  Choose \"Offline\" in the Help Videos window to play it "
         u"from a folder of video files.",
         12},
        // A stored row past the series' end marks nothing.
        {offline + u"200000000", 0, -1, u"", u"Please select a video, and then click the Play button again.", 1},
    };
    for (const Case& c : cases) {
        // Written before Open, because the window takes its choices from this text as it opens.
        ASSERT_TRUE(m_doc->SetStringProperty(17, c.setting));
        CHelpVideosDlg* dlg = Open();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->SeriesList.GetCurSel(), c.series);
        if (c.row >= 0)
            Mark(*dlg, c.row);
        // A new script for each case keeps the log and the messages to that case alone.
        CTestScript script;
        if (!c.message.IsEmpty())
            script.AnswerMessageBox(IDOK);
        CTestScript::Click(*dlg, IDC_HELP_VIDEOS_PLAY);
        // An empty expected log matters too: a case that shows a message must not open anything.
        EXPECT_EQ(script.Log(), c.opened.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.opened})
            << c.topic;
        EXPECT_EQ(script.MessageTexts(), c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message})
            << c.topic;
        // Checked before Close, which puts the earlier topic back.
        EXPECT_EQ(m_doc->CurrentHelpTopic, c.topic) << c.topic;
        Close(*dlg, IDCANCEL);
    }
}

TEST_F(HelpVideosDlgTest, TheWheelOverTheWindowScrollsTheList)
{
    CHelpVideosDlg* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    const auto wheel = [&](short delta) {
        // The delta travels in the high word. The cast to WORD keeps its bits, so -120 goes as
        // 0xFF88 and can be read back as a negative short.
        dlg->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
        return Top(*dlg);
    };
    // The moves add up from row 0: 0 + 1 = 1, 1 + 40 = 41, 41 - 10 = 31.
    EXPECT_EQ(wheel(-120), 1);
    EXPECT_EQ(wheel(-360), 41);
    EXPECT_EQ(wheel(240), 31);
    // 122 is the last of the 123 rows, so a further notch down must leave it there.
    dlg->Grid.GetRows().SetProp19(2, 122);
    EXPECT_EQ(wheel(-120), 122);
    Close(*dlg, IDCANCEL);
}

}  // namespace ZARN_UNITY_ID
}  // namespace
