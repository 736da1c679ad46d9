// The frames of dialogs (their buttons and sizing come from the template's
// style) and which window a modeless dialog and a message box belong to.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/QtText.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

enum : UINT {
    IDD_CLOSE_ONLY = 9371,
    IDD_ALL_BUTTONS = 9372,
    IDD_SIZING = 9373,
};
enum : int {
    IDC_NAME = 1001,
};

void RegisterFrameTemplates()
{
    const std::vector<DialogControl> controls = {rc::LText(u"Name:", IDC_STATIC, 7, 9, 30, 8),
        rc::EditText(IDC_NAME, 40, 7, 70, 14), rc::DefPushButton(u"OK", IDOK, 120, 7, 40, 14),
        rc::PushButton(u"Cancel", IDCANCEL, 120, 24, 40, 14)};
    AfxRegisterTemplate({.id = IDD_CLOSE_ONLY, .caption = u"Close Only", .cx = 170, .cy = 60,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, .controls = controls});
    AfxRegisterTemplate({.id = IDD_ALL_BUTTONS, .caption = u"All Buttons", .cx = 170, .cy = 60,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, .controls = controls});
    AfxRegisterTemplate({.id = IDD_SIZING, .caption = u"Sizing", .cx = 170, .cy = 60,
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, .controls = controls});
}

class WindowFramesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterFrameTemplates(); }
};

TEST_F(WindowFramesTest, ADialogHasTheFrameButtonsAndSizingOfItsTemplatesStyle)
{
    const struct {
        UINT id;
        bool minimize, maximize, fixed;
    } cases[] = {
        {IDD_CLOSE_ONLY, false, false, true},
        {IDD_ALL_BUTTONS, true, true, true},
        {IDD_SIZING, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(c.id));
        QWidget* w = dlg.GetWidget();
        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximize);
        const QSize size = w->size();
        EXPECT_EQ(size, QSize(170 * 6 / 4, 60 * 13 / 8));
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), c.fixed);

        // The program still sizes the dialog as it likes.
        dlg.MoveWindow(10, 20, 300, 120);
        EXPECT_EQ(w->size(), QSize(300, 120));
        dlg.SetWindowPos(nullptr, 0, 0, 280, 110, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(w->size(), QSize(280, 110));

        // Maximized by the window manager, a dialog without a maximize box
        // keeps its size and its controls where they stand.
        dlg.ShowWindow(SW_SHOW);
        CRect okBefore;
        dlg.GetDlgItem(IDOK)->GetWindowRect(&okBefore);
        dlg.ScreenToClient(&okBefore);
        w->showMaximized();
        QApplication::processEvents();
        if (!c.maximize) {
            EXPECT_FALSE(w->isMaximized());
            EXPECT_EQ(w->size(), QSize(280, 110));
            CRect okAfter;
            dlg.GetDlgItem(IDOK)->GetWindowRect(&okAfter);
            dlg.ScreenToClient(&okAfter);
            EXPECT_EQ(okAfter, okBefore);
        }
        if (c.id == IDD_CLOSE_ONLY) {
            EXPECT_TRUE(CTestScript::SaveScreenshot(dlg, CTestEnvironment::OutputFolder() + u"/dialog-maximized.png"));
        }
        dlg.DestroyWindow();
    }
}

// A main window of the application for one test.
class MainWindow {
public:
    MainWindow()
    {
        EXPECT_TRUE(m_wnd.CreateEx(0, nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        m_before = AfxGetApp()->m_pMainWnd;
        AfxGetApp()->m_pMainWnd = &m_wnd;
    }
    ~MainWindow()
    {
        AfxGetApp()->m_pMainWnd = m_before;
        m_wnd.DestroyWindow();
    }
    CWnd& Wnd() { return m_wnd; }

private:
    CWnd m_wnd;
    CWnd* m_before = nullptr;
};

TEST_F(WindowFramesTest, AModelessDialogGivenNoParentBelongsToTheMainWindow)
{
    MainWindow main;
    CDialog editor;
    ASSERT_TRUE(editor.Create(IDD_CLOSE_ONLY));
    editor.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    EXPECT_EQ(editor.GetParent(), &main.Wnd());
    ASSERT_TRUE(editor.GetWidget()->windowHandle());
    // An owned window stays above its owner.
    EXPECT_EQ(editor.GetWidget()->windowHandle()->transientParent(), main.Wnd().GetWidget()->windowHandle());
    // Owned, it is still none of the main window's controls.
    EXPECT_EQ(main.Wnd().GetDlgItem(0), nullptr);
    editor.DestroyWindow();
}

// With no window named active (a window just went), the window the person
// worked in last is the one a box belongs to.
TEST_F(WindowFramesTest, TheWindowActiveLastThatStillShowsIsTheOneWorkedIn)
{
    MainWindow main;
    CDialog editor;
    ASSERT_TRUE(editor.Create(IDD_CLOSE_ONLY));
    editor.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    {
        QWidget passing(editor.GetWidget(), Qt::Dialog);
        passing.show();
        passing.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(AfxRecentActiveWindow(), &passing);
        passing.hide();
        QApplication::setActiveWindow(nullptr);
        EXPECT_EQ(AfxRecentActiveWindow(), editor.GetWidget());
        EXPECT_EQ(AfxRecentActiveWindow(editor.GetWidget()), main.Wnd().GetWidget());
    }
    editor.DestroyWindow();
}

// An editor whose import is refused with a box.
class CImportingDlg : public CDialog {
protected:
    void OnImport() { AfxMessageBox(u"This document has no tables."); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CImportingDlg, CDialog)
    ON_BN_CLICKED(IDC_NAME, &CImportingDlg::OnImport)
END_MESSAGE_MAP()

// A real box raised by a modeless editor after another window (a file
// dialog) took the focus and went, and the window system handed it to the
// main window: the box is the editor's, and the editor has the focus again
// once the box is answered.
TEST_F(WindowFramesTest, AMessageBoxGivesTheFocusBackToTheWindowThatRaisedIt)
{
    MainWindow main;
    CImportingDlg editor;
    ASSERT_TRUE(editor.Create(IDD_CLOSE_ONLY));
    editor.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), editor.GetWidget());
    {
        QWidget passing(editor.GetWidget(), Qt::Dialog);
        passing.show();
        passing.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &passing);
    }
    main.Wnd().GetWidget()->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.Wnd().GetWidget());

    CWindowMessageSink screen;
    CMessageSinkInstaller installed(screen);
    QPointer<QWidget> boxParent;
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        boxParent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    timer->start();
    editor.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NAME, BN_CLICKED), 0);
    QApplication::processEvents();
    EXPECT_EQ(boxParent.data(), editor.GetWidget());
    EXPECT_EQ(QApplication::activeWindow(), editor.GetWidget());
    editor.DestroyWindow();
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
