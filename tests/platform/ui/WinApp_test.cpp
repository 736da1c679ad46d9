// The application: its run loop with idle processing and quitting, the
// command line, the recent-file list and the wait cursor.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A job of a few steps that runs one step per idle call, as the program's
// passage generation does.
class CIdleJobApp : public CWinApp {
public:
    // The number of idle calls that do work: with 5, calls 0 to 4 each take a step and call 5
    // posts the quit.
    int stepsLeft = 5;
    std::vector<LONG> counts;
    std::vector<std::string> events;

    BOOL OnIdle(LONG lCount) override
    {
        // Recorded before the branch, so the call that posts the quit is in the list as well: five
        // steps give six counts.
        counts.push_back(lCount);
        if (stepsLeft > 0) {
            --stepsLeft;
            events.push_back("step");
            return TRUE;
        }
        // The exit code that Run() must hand back in the tests using this class.
        AfxPostQuitMessage(7);
        return FALSE;
    }
};

TEST(WinAppTest, IdleRunsTheJobStepByStepThenTheQuitEndsTheLoop)
{
    // Drains what earlier tests left queued; a message handled between two idle steps would
    // disturb the expected run of counts.
    AfxPumpMessages();
    CIdleJobApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(app.stepsLeft, 0);
}

class COwnerOfWork : public CWnd {
public:
    std::vector<std::string>* events = nullptr;

protected:
    LRESULT OnWork(WPARAM, LPARAM)
    {
        // Goes into the same list as the idle steps, so one comparison shows the order between the
        // two.
        events->push_back("message");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerOfWork, CWnd)
    ON_MESSAGE(WM_USER + 20, &COwnerOfWork::OnWork)
END_MESSAGE_MAP()

TEST(WinAppTest, PostedMessagesRunBetweenIdleStepsAndRestartTheCount)
{
    AfxPumpMessages();
    CIdleJobApp app;
    app.stepsLeft = 3;
    COwnerOfWork wnd;
    // The window only borrows the list, and OnWork() writes through the pointer unchecked, so it
    // is set before any message can arrive.
    wnd.events = &app.events;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, u"Work", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 0));
    // Posted rather than sent, so it waits in the queue until Run() takes it, ahead of the first
    // idle step.
    wnd.PostMessage(WM_USER + 20);
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.events, (std::vector<std::string>{"message", "step", "step", "step"}));
    wnd.DestroyWindow();
}

class CQuitEarlyApp : public CWinApp {
public:
    CQuitEarlyApp() { AfxPostQuitMessage(3); }  // as a document constructor may do
    int idleCalls = 0;
    BOOL OnIdle(LONG) override
    {
        ++idleCalls;
        return FALSE;
    }
};

TEST(WinAppTest, QuitPostedBeforeTheLoopStillEndsIt)
{
    CQuitEarlyApp app;
    EXPECT_TRUE(AfxIsQuitPending());
    EXPECT_EQ(app.Run(), 3);
    // The pending quit is seen before any idle processing begins.
    EXPECT_EQ(app.idleCalls, 0);
    // Run() uses up the quit, so a later loop does not end on it.
    EXPECT_FALSE(AfxIsQuitPending());
}

class CQuietApp : public CWinApp {
public:
    BOOL OnIdle(LONG) override { return FALSE; }
};

TEST(WinAppTest, ClosingTheMainWindowEndsTheProgram)
{
    AfxPumpMessages();
    CQuietApp app;
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, u"ZARN", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    // Copied now, so the window can still be asked about by its old handle once it is destroyed.
    const HWND h = main.m_hWnd;
    // No code here posts a quit: the loop ends because the window that closes is the application's
    // main one.
    app.m_pMainWnd = &main;
    main.PostMessage(WM_CLOSE);  // as the export mode does
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

class CRecordingInfo : public CCommandLineInfo {
public:
    std::vector<std::string> params;
    void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override
    {
        // A parameter is written as its text plus markers: "-export" comes in as "export" with
        // bFlag set and becomes "export flag".
        params.push_back(CString(pszParam).ToUtf8() + (bFlag ? " flag" : "") + (bLast ? " last" : ""));
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    }
};

TEST(WinAppTest, CommandLineParametersArriveWithoutTheirPrefix)
{
    CWinApp app(u"QM1");
    const char* argv[] = {"zarn", "-export", "/x", "English.mdb", "--twice"};
    app.SetCommandLine(5, argv);
    CRecordingInfo info;
    app.ParseCommandLine(info);
    // The program's name is left out, so five arguments give four parameters. Only one prefix
    // character goes: "--twice" keeps its second dash.
    EXPECT_EQ(info.params,
        (std::vector<std::string>{"export flag", "x flag", "English.mdb", "-twice flag last"}));
    EXPECT_EQ(info.m_strFileName, u"English.mdb");
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
}

TEST(WinAppTest, RecentFilesAreKeptInTheSettingsFile)
{
    const CString path = CTestEnvironment::OutputFolder() + u"/recent.settings";
    // A list left by an earlier run would otherwise be loaded and mix with the names added here.
    QFile::remove(QString::fromUtf16(path.GetString()));
    {
        // This application is gone before the second one is made, so the second can know the names
        // only from the file.
        CWinApp app(u"QM1");
        app.SetProfilePath(path);
        app.LoadStdProfileSettings(4);
        // Six names go into four places. After "e" the list is e, d, c, b, with "a" pushed out;
        // "B" then matches "b" and moves to the front, giving B, e, d, c.
        for (const char16_t* name : {u"/p/a.mdb", u"/p/b.mdb", u"/p/c.mdb", u"/p/d.mdb", u"/p/e.mdb", u"/p/B.mdb"})
            app.AddToRecentFileList(name);
    }
    CWinApp again(u"QM1");
    again.SetProfilePath(path);
    again.LoadStdProfileSettings(4);
    ASSERT_NE(again.m_pRecentFileList, nullptr);
    const CRecentFileList& list = *again.m_pRecentFileList;
    ASSERT_EQ(list.GetCount(), 4);
    // The newest first; a name again (in any case) moves to the front.
    EXPECT_EQ(list[0], u"/p/B.mdb");
    EXPECT_EQ(list[1], u"/p/e.mdb");
    EXPECT_EQ(list[2], u"/p/d.mdb");
    EXPECT_EQ(list[3], u"/p/c.mdb");
}

TEST(WinAppTest, WaitCursorNestsAndGivesTheArrowBack)
{
    CWinApp* app = AfxGetApp();
    ASSERT_NE(app, nullptr);
    {
        CWaitCursor outer;
        EXPECT_EQ(AfxGetCursorId(), 32514u);
        app->BeginWaitCursor();
        app->EndWaitCursor();
        // The inner pair undoes only itself; the wait cursor stays while `outer` lives.
        EXPECT_EQ(AfxGetCursorId(), 32514u);
    }
    EXPECT_EQ(AfxGetCursorId(), 32512u);
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
