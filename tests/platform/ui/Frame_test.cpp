// The single-document frame: a document template builds document, frame and
// first view; a menu command swaps the form view; commands go view ->
// document -> frame -> application; tool bar tips and status prompts; the
// caption composed or set directly; closing the main window ends the run.
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "platform/ui/qt/MessageQueue.h"
#include "platform/ui/qt/QtText.h"

#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// IDR_TESTFRAME is one number with four uses: it keys the menu, the tool bar and the title string,
// and the document template is built on it. The command ids are told apart by which message maps
// list them.
enum : UINT {
    IDR_TESTFRAME = 9100,
    IDD_FORM_A = 9101,
    IDD_FORM_B = 9102,
    ID_VIEW_A = 33001,
    ID_VIEW_B = 33002,
    ID_CMD_VIEW = 33010,  // handled by both views
    ID_CMD_DOC = 33011,   // handled by the document and the frame
    ID_CMD_FRAME = 33012,
    ID_CMD_APP = 33013,
    // Appears in no message map, so its menu item and tool bar button must end up grey.
    ID_CMD_NOBODY = 33014,
};
// IDC_B_LABEL + 1 (1003) is used as well, for form B's far label, so a new control must not take
// that number.
enum : int {
    IDC_A_NAME = 1001,
    IDC_B_LABEL = 1002,
};

// The documents, views, frame and application all append here, so the order of entries shows the
// order of events across objects. The vector lives as long as the process: a test that compares it
// must clear it first, or it sees entries from earlier steps.
std::vector<CString>& Log()
{
    static std::vector<CString> log;
    return log;
}

// Runs before every test in this group, so the same ids are registered again and again within one
// process.
void RegisterResources()
{
    // Positions and sizes here are dialog units, not pixels. Tests that need pixels read them from
    // the live windows.
    AfxRegisterTemplate({.id = IDD_FORM_A,
        .caption = u"",
        .cx = 300,
        .cy = 120,
        .fontName = u"MS Shell Dlg",
        .style = WS_CHILD,
        .controls = {
            rc::LText(u"Form A", IDC_STATIC, 7, 7, 100, 8),
            rc::EditText(IDC_A_NAME, 7, 20, 120, 14),
        }});
    // Its controls reach past the frame's client area: the form scrolls.
    AfxRegisterTemplate({.id = IDD_FORM_B,
        .caption = u"",
        .cx = 800,
        .cy = 600,
        .fontName = u"MS Shell Dlg",
        .style = WS_CHILD,
        .controls = {
            rc::LText(u"Form B", IDC_B_LABEL, 7, 7, 100, 8),
            rc::LText(u"The end", IDC_B_LABEL + 1, 700, 580, 60, 8),
        }});
    // Popup() and Item() find entries by these exact texts, ampersands included, so a changed text
    // must be changed in the tests too. "Nobody" starts grey and "Application" does not; the
    // routing test checks both after an update.
    AfxRegisterMenu({.id = IDR_TESTFRAME,
        .items = {
            rc::Popup(u"&View", {rc::MenuItem(u"Form &A", ID_VIEW_A), rc::MenuItem(u"Form &B", ID_VIEW_B)}),
            rc::Popup(u"&Commands", {rc::MenuItem(u"&View", ID_CMD_VIEW), rc::MenuItem(u"&Document", ID_CMD_DOC),
                                        rc::MenuItem(u"&Frame", ID_CMD_FRAME), rc::Separator(),
                                        rc::MenuItem(u"&Application", ID_CMD_APP),
                                        rc::MenuItem(u"&Nobody", ID_CMD_NOBODY, MF_GRAYED)}),
        }});
    // The two lists run in parallel, one label per button, with the separator taking a place in
    // both. So ID_VIEW_B is index 2 here but only the second real button. The empty label at index
    // 0 makes that button fall back on its tip.
    AfxRegisterToolBar({.id = IDR_TESTFRAME,
        .cx = 86,
        .cy = 16,
        .buttons = {ID_VIEW_A, ID_SEPARATOR, ID_VIEW_B, ID_CMD_NOBODY},
        .labels = {u"", u"", u"Form B", u"?"}});
    // A command string is the prompt, a newline, then the tip. ID_VIEW_B has no newline on
    // purpose, to test the fallback. The frame's string begins with a newline, which leaves its
    // first field, the window title, empty.
    AfxRegisterStrings({
        {IDR_TESTFRAME, u"\nTestDoc\n"},
        {ID_VIEW_A, u"Show form A\nForm A"},
        {ID_VIEW_B, u"Show form B"},
    });
}

class CTestDoc : public CDocument {
    // The DYNCREATE macros let the template make the object from its RUNTIME_CLASS alone, which is
    // why the constructor can stay protected.
    DECLARE_DYNCREATE(CTestDoc)
public:
    // Logged on destruction, so a test can tell that the document really went, and that it went
    // after its view.
    ~CTestDoc() override { Log().push_back(u"doc gone"); }
    BOOL OnNewDocument() override
    {
        if (!CDocument::OnNewDocument())
            return FALSE;
        // The frame's caption is composed from this title; the first test expects exactly "Project
        // X".
        SetTitle(u"Project X");
        return TRUE;
    }

protected:
    CTestDoc() = default;
    void OnDocCommand() { Log().push_back(u"doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_CMD_DOC, &CTestDoc::OnDocCommand)
END_MESSAGE_MAP()

// The document constructor of the program may ask to quit (the user left the
// launch dialog): the frame is still built and the loop ends at once.
class CQuittingDoc : public CDocument {
    DECLARE_DYNCREATE(CQuittingDoc)
protected:
    // The quit is posted before there is a frame or a view, the earliest point at which the
    // program could ask for it.
    CQuittingDoc() { AfxPostQuitMessage(0); }
};
IMPLEMENT_DYNCREATE(CQuittingDoc, CDocument)

// A document that cannot start: the shell command fails and the program ends.
class CFailingDoc : public CDocument {
    DECLARE_DYNCREATE(CFailingDoc)
public:
    BOOL OnNewDocument() override { return FALSE; }

protected:
    CFailingDoc() = default;
};
IMPLEMENT_DYNCREATE(CFailingDoc, CDocument)

class CFormA : public CFormView {
    DECLARE_DYNCREATE(CFormA)
public:
    ~CFormA() override { Log().push_back(u"A gone"); }
    void OnInitialUpdate() override
    {
        // Must come before the base call, which runs DoDataExchange and copies m_name into the
        // edit box. Set afterwards, the box would open empty.
        m_name = u"from the view";
        CFormView::OnInitialUpdate();
        // The brush is a member because OnCtlColor hands out its handle, and the handle is used
        // after that call has returned.
        m_background.CreateSolidBrush(RGB(255, 255, 255));
        Log().push_back(u"A init");
    }
    CString m_name;

protected:
    CFormA() : CFormView(IDD_FORM_A) {}
    // One line serves both directions: pDX says whether the text goes from m_name to the box or
    // back.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_A_NAME, m_name); }
    void OnViewCommand() { Log().push_back(u"view A"); }
    // A white form with dark red labels.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // CTLCOLOR_DLG asks for the form's own background, CTLCOLOR_STATIC for a label's. Other
        // kinds, such as the edit box, keep the base class's colours.
        if (nCtlColor == CTLCOLOR_DLG) {
            pDC->SetBkColor(RGB(255, 255, 255));
            return static_cast<HBRUSH>(m_background);
        }
        if (nCtlColor == CTLCOLOR_STATIC) {
            pDC->SetTextColor(RGB(160, 0, 0));
            // Without a transparent mode the label's text would be drawn on the DC's own
            // background colour and not on the brush.
            pDC->SetBkMode(TRANSPARENT);
            return static_cast<HBRUSH>(m_background);
        }
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    CBrush m_background;
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CFormA, CFormView)
BEGIN_MESSAGE_MAP(CFormA, CFormView)
    ON_COMMAND(ID_CMD_VIEW, &CFormA::OnViewCommand)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class CFormB : public CFormView {
    DECLARE_DYNCREATE(CFormB)
public:
    ~CFormB() override { Log().push_back(u"B gone"); }
    void OnInitialUpdate() override
    {
        // Logs after the base call, so "B init" means the form has finished its initial update.
        CFormView::OnInitialUpdate();
        Log().push_back(u"B init");
    }

protected:
    CFormB() : CFormView(IDD_FORM_B) {}
    void OnViewCommand() { Log().push_back(u"view B"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CFormB, CFormView)
BEGIN_MESSAGE_MAP(CFormB, CFormView)
    ON_COMMAND(ID_CMD_VIEW, &CFormB::OnViewCommand)
END_MESSAGE_MAP()

// A view that draws itself.
class CDrawView : public CView {
    DECLARE_DYNCREATE(CDrawView)
protected:
    CDrawView() = default;
    // FillRect leaves out the right and bottom edges, so blue covers x 10 to 59 and y 10 to 39.
    // The test samples (20, 20) inside the box and (80, 80) outside it.
    void OnDraw(CDC* pDC) override
    {
        CBrush blue(RGB(0, 0, 200));
        CRect box(10, 10, 60, 40);
        pDC->FillRect(&box, &blue);
    }
};
IMPLEMENT_DYNCREATE(CDrawView, CView)

// A frame as the program's main frame is built: tool bar and status bar in
// OnCreate, and a view swap that makes a fresh view each time.
class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    CToolBar m_toolBar;
    CStatusBar m_statusBar;

    // Replaces the active view with a new one of the given class on the same document. The new
    // view is complete and active before the old one is destroyed, so the document is never
    // without a view and the frame never points at a dead one. viewClass must derive from CView,
    // as the cast below relies on it.
    void SwitchTo(CRuntimeClass* viewClass, UINT viewId)
    {
        CView* oldView = GetActiveView();
        CCreateContext context;
        context.m_pNewViewClass = viewClass;
        // The context is how the new view learns its document; with no old view there is none to
        // pass on.
        context.m_pCurrentDoc = oldView ? oldView->GetDocument() : nullptr;
        auto* newView = static_cast<CView*>(viewClass->CreateObject());
        CRect rect;
        GetClientRect(&rect);
        // Created without WS_VISIBLE, so it stays hidden until its initial update has filled it.
        // viewId is only a temporary id, since the old view still holds AFX_IDW_PANE_FIRST.
        newView->Create(nullptr, nullptr, WS_CHILD, rect, this, viewId, &context);
        newView->OnInitialUpdate();
        SetActiveView(newView);
        newView->ShowWindow(SW_SHOW);
        // Destroying the old view also deletes it, which is where the "A gone" or "B gone" entry
        // comes from.
        if (oldView)
            oldView->DestroyWindow();
        // The layout gives the space left between the bars to the child with this id. It can be
        // handed over only now that the old view is gone, and RecalcLayout must follow for the new
        // view to get its place.
        newView->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
        RecalcLayout();
    }

protected:
    CTestFrame() = default;
    // Returning -1 makes the creation of the frame fail. The base class goes first, as the bars
    // need a working frame as their parent.
    int OnCreate(CREATESTRUCT* lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        // The order within the condition matters: the buttons are loaded only once the bar's
        // window exists.
        if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
            !m_toolBar.LoadToolBar(IDR_TESTFRAME))
            return -1;
        // The separator makes pane 0, the message pane; the Caps, Num and Scroll Lock panes follow
        // as 1, 2 and 3. The count passed below must match this array.
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
        if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 4))
            return -1;
        return 0;
    }
    void OnViewA() { SwitchTo(RUNTIME_CLASS(CFormA), 1); }
    void OnViewB() { SwitchTo(RUNTIME_CLASS(CFormB), 2); }
    // Mapped to ID_CMD_DOC as well as ID_CMD_FRAME. If the frame were asked before the document,
    // ID_CMD_DOC would log "frame" instead of "doc".
    void OnFrameCommand() { Log().push_back(u"frame"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_VIEW_A, &CTestFrame::OnViewA)
    ON_COMMAND(ID_VIEW_B, &CTestFrame::OnViewB)
    ON_COMMAND(ID_CMD_DOC, &CTestFrame::OnFrameCommand)
    ON_COMMAND(ID_CMD_FRAME, &CTestFrame::OnFrameCommand)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp(u"FrameTest") {}

protected:
    // Last stop of the command route, reached when view, document and frame all leave the command
    // alone.
    void OnAppCommand() { Log().push_back(u"app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_CMD_APP, &CTestApp::OnAppCommand)
END_MESSAGE_MAP()

QMenu* Popup(CWnd& frame, const char16_t* title)
{
    // The menu bar is looked up among the Qt children of the frame's widget; null means there is
    // no bar or no popup with that title.
    auto* bar = frame.GetWidget()->findChild<QMenuBar*>();
    if (!bar)
        return nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf16(title))
            return a->menu();
    return nullptr;
}

// Looks only at the menu's direct entries and returns null if none has exactly this text.
QAction* Item(QMenu* menu, const char16_t* text)
{
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromUtf16(text))
            return a;
    return nullptr;
}

// Several rounds, so that work posted while one round runs gets a later round to run in.
void Pump()
{
    for (int i = 0; i < 3; ++i)
        AfxProcessPendingEvents();
}

// Each test starts with a running application: document, frame and form A are built through the
// shell command, as at a normal start. TearDown closes whatever the test left open.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterResources();
        // Cleared before the shell command, so the entries made while starting up are still there
        // for the first test.
        Log().clear();
        m_app.m_nCmdShow = SW_SHOWMAXIMIZED;
        m_template = new CSingleDocTemplate(
            IDR_TESTFRAME, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CFormA));
        m_app.AddDocTemplate(m_template);
        // A default CCommandLineInfo asks for a new document, which makes the template build
        // document, frame and view.
        CCommandLineInfo info;
        ASSERT_TRUE(m_app.ProcessShellCommand(info));
        m_frame = dynamic_cast<CTestFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        // A test that has already closed the main window leaves this null, and there is nothing to
        // close.
        if (m_app.m_pMainWnd)
            m_app.m_pMainWnd->SendMessage(WM_CLOSE);
        if (AfxIsQuitPending())
            m_app.Run();  // takes the quit that closing the main window posted
        // Goes last, because the document keeps a pointer to its template until it is closed.
        delete m_template;
    }

    CTestApp m_app;
    CSingleDocTemplate* m_template = nullptr;
    CTestFrame* m_frame = nullptr;
};

TEST_F(FrameTest, TemplateBuildsDocumentFrameAndFirstViewThenShowsTheFrameAtMonitorSize)
{
    auto* view = dynamic_cast<CFormA*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CTestDoc*>(m_frame->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(doc->GetDocTemplate(), m_template);
    // Comparing the whole log also proves that just one view was initialised and nothing was
    // destroyed on the way.
    EXPECT_EQ(Log(), std::vector<CString>{u"A init"});
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    // OnInitialUpdate filled the controls from the members.
    CString name;
    view->GetDlgItemText(IDC_A_NAME, name);
    EXPECT_EQ(name, u"from the view");
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CFormView)));
    // The view's OnCtlColor paints the form white and its labels dark red.
    const QImage shot = view->GetWidget()->grab().toImage();
    // A point close to the bottom right corner, well away from the label and the edit box, so it
    // shows the form's bare background.
    EXPECT_EQ(shot.pixelColor(shot.width() - 3, shot.height() - 3), QColor(255, 255, 255));
    QWidget* label = view->GetWidget()->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(160, 0, 0));
    EXPECT_FALSE(view->IsKindOf(RUNTIME_CLASS(CFrameWnd)));

    EXPECT_TRUE(m_frame->IsWindowVisible());
    CRect rect;
    m_frame->GetClientRect(&rect);
    EXPECT_EQ(rect.Width(), 1024);
    EXPECT_EQ(rect.Height(), 768);
    // The document title alone: the template's window title is empty, and
    // no separator dangles after the name.
    CString caption;
    m_frame->GetWindowText(caption);
    EXPECT_EQ(caption, u"Project X");
}

TEST_F(FrameTest, MenuCommandSwapsTheViewAndTheOldOneGoes)
{
    CDocument* doc = m_frame->GetActiveDocument();
    Log().clear();
    QMenu* viewMenu = Popup(*m_frame, u"&View");
    ASSERT_NE(viewMenu, nullptr);
    // Triggering the Qt action takes the full path: menu command, the frame's OnViewB, then
    // SwitchTo.
    Item(viewMenu, u"Form &B")->trigger();
    Pump();

    auto* viewB = dynamic_cast<CFormB*>(m_frame->GetActiveView());
    ASSERT_NE(viewB, nullptr);
    EXPECT_TRUE(viewB->IsWindowVisible());
    // The new view is initialised before the old one goes; the reverse order would mean the
    // document had lost its last view in between.
    EXPECT_EQ((std::vector<CString>{u"B init", u"A gone"}), Log());
    EXPECT_EQ(viewB->GetDocument(), doc);
    EXPECT_EQ(viewB->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    // GetNextView moves pos on, so null after one step means the old view has left the document's
    // list.
    POSITION pos = doc->GetFirstViewPosition();
    EXPECT_EQ(doc->GetNextView(pos), viewB);
    EXPECT_EQ(pos, nullptr);

    // The view fills the client area between the bars and scrolls the form,
    // which is larger than that.
    QWidget* outer = viewB->GetOuterWidget();
    const QRect toolBar = m_frame->m_toolBar.GetWidget()->geometry();
    const QRect statusBar = m_frame->m_statusBar.GetWidget()->geometry();
    // QRect::bottom() is the last row inside the rectangle, so touching neighbours differ by one.
    // A tool bar 30 rows high from row 0 has bottom 29, and the view starts at row 30.
    EXPECT_EQ(outer->geometry().top(), toolBar.bottom() + 1);
    EXPECT_EQ(outer->geometry().bottom(), statusBar.top() - 1);
    EXPECT_EQ(outer->width(), 1024);
    viewB->ScrollToPosition(CPoint(40, 30));
    EXPECT_EQ(viewB->GetScrollPosition(), CPoint(40, 30));

    // The same command again builds a fresh view.
    Log().clear();
    Item(viewMenu, u"Form &B")->trigger();
    Pump();
    EXPECT_NE(m_frame->GetActiveView(), nullptr);
    EXPECT_EQ((std::vector<CString>{u"B init", u"B gone"}), Log());

    const CString png = CTestEnvironment::OutputFolder() + u"/frame-form-view.png";
    Item(viewMenu, u"Form &A")->trigger();
    Pump();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, png));
}

// A form scrolls over the controls it shows, following them as they move or
// hide, and never onto the blank rest of its template; a size the view sets
// itself holds.
TEST_F(FrameTest, AFormScrollsOverTheControlsItShowsAndNoFurther)
{
    Item(Popup(*m_frame, u"&View"), u"Form &B")->trigger();
    Pump();
    auto* view = dynamic_cast<CFormB*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* area = qobject_cast<QScrollArea*>(view->GetOuterWidget());
    ASSERT_NE(area, nullptr);
    CWnd* end = view->GetDlgItem(IDC_B_LABEL + 1);
    ASSERT_NE(end, nullptr);
    CRect r;
    // The view has not been scrolled yet, so the label's client coordinates are also its place on
    // the whole form.
    end->GetWindowRect(&r);
    view->ScreenToClient(&r);
    // The range is what does not fit: the content's right edge less the visible width. "The end"
    // is the outermost control, and its corner, not the template's 800 by 600, sets the size.
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), r.right - area->viewport()->width());
    EXPECT_EQ(view->GetTotalSize(), CSize(r.right, r.bottom));

    // The label now ends at 70 by 53 pixels, which fits the view, so both ranges drop to nothing
    // although the template is as large as before.
    end->MoveWindow(10, 40, 60, 13);
    Pump();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
    // The right edge is now 1500 + 60 = 1560; with 1024 pixels visible that leaves a range of 536.
    end->MoveWindow(1500, 40, 60, 13);
    Pump();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 1560 - area->viewport()->width());
    end->ShowWindow(SW_HIDE);
    Pump();
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);

    // From here the size is fixed by hand. Showing the label again, with its edge at 1560, must
    // not pull the width back from 2000.
    view->SetScrollSizes(MM_TEXT, CSize(2000, 100));
    end->ShowWindow(SW_SHOW);
    Pump();
    EXPECT_EQ(view->GetTotalSize(), CSize(2000, 100));
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 2000 - area->viewport()->width());
}

TEST_F(FrameTest, PlainViewDrawsThroughOnDraw)
{
    // Calls SwitchTo directly, as no menu command leads to this view.
    m_frame->SwitchTo(RUNTIME_CLASS(CDrawView), 5);
    CView* view = m_frame->GetActiveView();
    ASSERT_NE(dynamic_cast<CDrawView*>(view), nullptr);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Width(), 1024);
    const QImage shot = view->GetWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 20), QColor(0, 0, 200));
    EXPECT_NE(shot.pixelColor(80, 80), QColor(0, 0, 200));
}

TEST_F(FrameTest, CommandsGoToTheViewThenTheDocumentThenTheFrameThenTheApplication)
{
    const struct {
        UINT id;
        const char16_t* handledBy;
    } cases[] = {
        {ID_CMD_VIEW, u"view A"},
        {ID_CMD_DOC, u"doc"},  // the document comes before the frame
        {ID_CMD_FRAME, u"frame"},
        {ID_CMD_APP, u"app"},
    };
    for (const auto& c : cases) {
        Log().clear();
        // A zero high word and a zero lParam mark the command as coming from a menu and not from a
        // control.
        m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(c.id), 0), 0);
        // The log must hold one entry only: a command that went on to a second handler after the
        // first would fail here.
        EXPECT_EQ(Log(), std::vector<CString>{c.handledBy}) << c.id;
    }
    Log().clear();
    EXPECT_FALSE(m_frame->OnCmdMsg(ID_CMD_NOBODY, CN_COMMAND, nullptr, nullptr));

    // Opening a menu greys the items no one handles and enables those with a
    // handler, whatever the template said.
    QMenu* commands = Popup(*m_frame, u"&Commands");
    ASSERT_NE(commands, nullptr);
    // Emitted by hand, which runs the update without opening a real popup.
    emit commands->aboutToShow();
    // Looked up again, so the checks do not rely on the old pointer surviving the update.
    commands = Popup(*m_frame, u"&Commands");
    EXPECT_TRUE(Item(commands, u"&Application")->isEnabled());
    EXPECT_FALSE(Item(commands, u"&Nobody")->isEnabled());
    EXPECT_TRUE(m_frame->GetMenu()->GetMenuState(ID_CMD_NOBODY, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(FrameTest, ToolBarTipsStatusPromptsAndIndicators)
{
    CToolBar& bar = m_frame->m_toolBar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetButtonTip(0), u"Form A");
    EXPECT_EQ(bar.GetButtonPrompt(0), u"Show form A");
    EXPECT_EQ(bar.GetButtonTip(2), u"Show form B");  // a prompt without a tip is both
    // The separator is no QToolButton, so three are found for four entries, and buttons[1] is the
    // one at bar index 2.
    auto buttons = bar.GetWidget()->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(FromQString(buttons[0]->toolTip()), u"Form A");
    EXPECT_EQ(FromQString(buttons[0]->text()), u"Form A");  // no label: the tip
    EXPECT_EQ(FromQString(buttons[1]->text()), u"Form B");
    EXPECT_EQ(FromQString(buttons[1]->toolTip()), u"Show form B");

    // Hovering a button shows its prompt in the message pane; leaving it, "Ready".
    CStatusBar& status = m_frame->m_statusBar;
    EXPECT_EQ(status.GetPaneText(0), u"Ready");
    // The events are sent straight to the button, so the test does not depend on where the pointer
    // is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(buttons[0], &enter);
    EXPECT_EQ(status.GetShownPaneText(0), u"Show form A");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(buttons[0], &leave);
    EXPECT_EQ(status.GetShownPaneText(0), u"Ready");
    m_frame->SetMessageText(u"Working ...");
    EXPECT_EQ(status.GetShownPaneText(0), u"Working ...");

    // While idle, buttons without a handler grey and the lock indicators
    // follow the keys.
    CTestScript script;
    // Only Caps Lock is reported as down, so of the three lock panes only the first may show its
    // text.
    script.SetKeyDown(VK_CAPITAL);
    // Sends the idle update directly instead of waiting for the loop to idle. TRUE asks for
    // commands without a handler to be disabled.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_TRUE(bar.IsButtonEnabled(0));
    EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(ID_CMD_NOBODY)));
    EXPECT_EQ(status.GetShownPaneText(1), u"CAP");
    EXPECT_EQ(status.GetShownPaneText(2), u"");
    // GetPaneText is the text the pane owns, GetShownPaneText what is visible: with Num Lock off
    // the pane keeps "NUM" but shows nothing.
    EXPECT_EQ(status.GetPaneText(2), u"NUM");
    EXPECT_EQ(status.GetShownPaneText(3), u"");

    // A button click is the command.
    Log().clear();
    buttons[1]->click();
    Pump();
    EXPECT_NE(dynamic_cast<CFormB*>(m_frame->GetActiveView()), nullptr);
}

TEST_F(FrameTest, CaptionSetDirectlyStaysAndMinimisingMakesTheFrameIconic)
{
    m_frame->SetWindowText(u"ZARN - Genesis 1:3");
    // An idle update must not compose the caption anew and overwrite the text just set.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CString caption;
    m_frame->GetWindowText(caption);
    EXPECT_EQ(caption, u"ZARN - Genesis 1:3");

    // A new document title does compose it again, and replaces the text set by hand.
    m_frame->GetActiveDocument()->SetTitle(u"Kavel");
    m_frame->GetWindowText(caption);
    EXPECT_EQ(caption, u"Kavel");
    // With a window title of its own the frame puts " - " between the two.
    m_frame->SetTitle(u"ZARN");
    // Asks for the caption explicitly, since the frame's own title has changed and the document's
    // has not.
    m_frame->OnUpdateFrameTitle(TRUE);
    m_frame->GetWindowText(caption);
    EXPECT_EQ(caption, u"Kavel - ZARN");
    m_frame->SetTitle(u"");
    m_frame->OnUpdateFrameTitle(TRUE);

    EXPECT_FALSE(m_frame->IsIconic());
    m_frame->ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(m_frame->IsIconic());
    m_frame->ShowWindow(SW_RESTORE);
    EXPECT_FALSE(m_frame->IsIconic());
}

TEST_F(FrameTest, ClosingTheMainWindowClosesTheDocumentAndEndsTheRun)
{
    // Posted, not sent: nothing is destroyed until Run takes the message, so clearing the log on
    // the next line loses no entry.
    m_frame->PostMessage(WM_CLOSE);  // as the frame does in export mode
    Log().clear();
    EXPECT_EQ(m_app.Run(), 0);
    // The pointer is reset when the window goes, which is also what keeps TearDown from closing it
    // again.
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_EQ((std::vector<CString>{u"A gone", u"doc gone"}), Log());
    EXPECT_EQ(m_template->GetFirstDocPosition(), nullptr);
}

TEST(FrameStartTest, QuitPostedByTheDocumentConstructorStillBuildsTheFrameAndEndsTheLoop)
{
    RegisterResources();
    CTestApp app;
    auto* docTemplate = new CSingleDocTemplate(
        IDR_TESTFRAME, RUNTIME_CLASS(CQuittingDoc), RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CFormA));
    app.AddDocTemplate(docTemplate);
    CCommandLineInfo info;
    // The pending quit must not make the start fail; it only ends the loop later.
    EXPECT_TRUE(app.ProcessShellCommand(info));
    ASSERT_NE(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(AfxIsQuitPending());
    // The window has to go before the template is deleted below, because its document still refers
    // to that template.
    app.m_pMainWnd->DestroyWindow();
    EXPECT_EQ(app.Run(), 0);
    // Run has taken the quit out of the queue, so it cannot end the loop of a later test.
    EXPECT_FALSE(AfxIsQuitPending());
    delete docTemplate;
}

TEST(FrameStartTest, ShellCommandFailsWhenTheNewDocumentFails)
{
    RegisterResources();
    CTestApp app;
    auto* docTemplate = new CSingleDocTemplate(
        IDR_TESTFRAME, RUNTIME_CLASS(CFailingDoc), RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CFormA));
    app.AddDocTemplate(docTemplate);
    CCommandLineInfo info;
    EXPECT_FALSE(app.ProcessShellCommand(info));
    // A failed start must leave no main window behind, so there is nothing to destroy before the
    // template is deleted.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(docTemplate->GetFirstDocPosition(), nullptr);  // the document went with its frame
    delete docTemplate;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
