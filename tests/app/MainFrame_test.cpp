// The main frame on a document of a test program folder: its menu, tool bar
// and status bar, the view switch, the greyed commands of views not built
// yet, the start view's menu trimming and its picture.
#include "app/MainFrm.h"
#include "app/QM1View.h"
#include "document/QM1Doc.h"
#include "import/SourceData/TesselFilesToMDB.h"
#include "platform/testing.h"
#include "resources/FrameIds.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedOpeners.h"
#include "tools/Audience/AboutDlg.h"
#include "views/AnalysisDialogs/AnalysisDialogWindows.h"
#include "views/AnalysisDialogs/AnalysisNotesDlg.h"
#include "tools/Audience/AudienceWindows.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/ui/qt/QtText.h"

#include <memory>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// A picture file of one colour, or two halves (left, right).
CString WritePicture(const CString& path, int w, int h, QColor left, QColor right)
{
    // A caller that wants a plain picture passes the same colour twice. Otherwise the right half
    // begins at column w / 2, so a width of 2000 turns colour at x = 1000.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(left);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixelColor(x, y, right);
    // JPEG is lossy even at quality 95, so the tests compare a colour channel with a threshold
    // instead of an exact colour. The check is an EXPECT because a fatal gtest assertion cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(image.save(ToQString(path), "JPG", 95));
    return path;
}

// Runs what is pending, the deletion of windows that went included.
void Pump()
{
    // The order matters: handling pending events can itself call deleteLater, and processEvents
    // does not deliver those DeferredDelete events when no event loop runs above it. Without the
    // second call a QPointer to a replaced view could still be set.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Looks through the top level of the menu bar for an exact title, ampersand included, and gives
// null when there is none. Nested pop-ups are not searched, so a caller has to walk to them from
// the menu returned here.
QMenu* MenuOf(CWnd& frame, const char16_t* title)
{
    auto* bar = frame.GetWidget()->findChild<QMenuBar*>();
    if (!bar)
        return nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf16(title))
            return a->menu();
    return nullptr;
}

// The texts of a menu's items as they show (separators empty).
std::vector<CString> Texts(QMenu* menu)
{
    std::vector<CString> texts;
    for (QAction* a : menu->actions())
        texts.push_back(FromQString(a->text()));
    return texts;
}

// The record of what the frame asked of the fake Proposition Analysis view, in call order. It is
// one list for the whole process, so a test clears it before the step it wants to look at.
std::vector<CString>& Log()
{
    static std::vector<CString> log;
    return log;
}

// Stand-ins for views that later issues build: one of the general switch,
// Proposition Analysis with its unsaved verse, and the source-and-target
// lexicon.
class CFakeDevelopmentView : public CFormView {
    // The dynamic-creation macros matter here: the frame gets a runtime class from GetViewClass
    // and creates the view from that, which is also why the constructor can stay protected.
    DECLARE_DYNCREATE(CFakeDevelopmentView)
protected:
    CFakeDevelopmentView() : CFormView(IDD_QM1_FORM) {}
};
IMPLEMENT_DYNCREATE(CFakeDevelopmentView, CFormView)

class CFakePropositionView : public CFormView, public CPropositionAnalysisLeaving {
    DECLARE_DYNCREATE(CFakePropositionView)
public:
    // These are static because the frame creates the view and a new one appears on each switch, so
    // a test steers them all from outside. Nothing in the fixture resets them; the test that sets
    // them puts both back to FALSE.
    static inline BOOL s_unsaved = FALSE;
    static inline BOOL s_saveFails = FALSE;
    BOOL HasUnsavedEdits() override { return s_unsaved; }
    BOOL SaveOnLeave() override
    {
        // The attempt is logged before the result is known, so a failed save also leaves "save" in
        // the log. What tells the two apart is whether "reload" follows.
        Log().push_back(u"save");
        return !s_saveFails;
    }
    void ReloadProject() override { Log().push_back(u"reload"); }
    void ReleaseResources() override {}

protected:
    CFakePropositionView() : CFormView(IDD_QM1_FORM) {}
};
IMPLEMENT_DYNCREATE(CFakePropositionView, CFormView)

class CFakeOntologyView : public CFormView {
    DECLARE_DYNCREATE(CFakeOntologyView)
protected:
    CFakeOntologyView() : CFormView(IDD_QM1_FORM) {}
};
IMPLEMENT_DYNCREATE(CFakeOntologyView, CFormView)

// The frame once views 2, 3, 11, 13 and 22 are built.
class CLaterMainFrame : public CMainFrame {
    DECLARE_DYNCREATE(CLaterMainFrame)
protected:
    CLaterMainFrame() = default;
    CRuntimeClass* GetViewClass(int viewId) const override
    {
        // Views 2, 3 and 22 share one class, so a test tells them apart by the recorded view id
        // and not by the type. Other ids go to the base class, which keeps the real start view for
        // ID_CLOSE_VIEW.
        switch (viewId) {
        case 2:
        case 3:
        case 22: return RUNTIME_CLASS(CFakeOntologyView);
        case 11: return RUNTIME_CLASS(CFakeDevelopmentView);
        case 13: return RUNTIME_CLASS(CFakePropositionView);
        default: return CMainFrame::GetViewClass(viewId);
        }
    }
};
IMPLEMENT_DYNCREATE(CLaterMainFrame, CMainFrame)

class MainFrameTest : public ::testing::Test {
protected:
    // The frame as the single-document template makes it: the document
    // first, then the frame with the start view, then its initial update.
    void Open(bool withBible = true, int fillsFrame = 0)
    {
        m_folder.CopyBuilt("Sample.mdb");
        m_folder.CopyBuilt("English.mdb");
        if (withBible)
            m_folder.CopyBuilt("Bible.mdb");
        m_doc = std::make_unique<CQM1Doc>();
        // The document belongs to the unique_ptr. An MFC document with auto-delete on deletes
        // itself when its last view goes, and a view switch removes the one view it has, so
        // leaving this on would lead to a double deletion.
        m_doc->m_bAutoDelete = FALSE;
        m_doc->CurrentLanguage = u"English";
        // The picture settings go into the document before the frame is loaded, because the start
        // view has already taken them up by the time Open returns. An empty m_picture leaves the
        // document's default path in place.
        m_doc->MainImageFillsFrame = fillsFrame;
        if (!m_picture.IsEmpty()) {
            ASSERT_TRUE(m_doc->SetMainImagePath(m_picture));
        }
        // LoadFrame creates the view named in this context and attaches it to the document, so
        // both must be filled in before the call.
        CCreateContext context;
        context.m_pCurrentDoc = m_doc.get();
        context.m_pNewViewClass = RUNTIME_CLASS(CQM1View);
        // The frame is made from m_frameClass, so a test that needs CLaterMainFrame must set that
        // field before it calls Open.
        m_frame = dynamic_cast<CMainFrame*>(m_frameClass->CreateObject());
        ASSERT_NE(m_frame, nullptr);
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context));
        m_frame->InitialUpdateFrame(m_doc.get(), TRUE);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The frame goes first, since its view still refers to the document. The pointer is raw
        // because an MFC frame window deletes itself when it is destroyed; it is null if Open
        // stopped early.
        if (m_frame)
            m_frame->DestroyWindow();
        m_doc.reset();
        // The monitor size is shared by the whole process. Pixel positions in the picture tests
        // are worked out for 1024 x 768, so a test that changed it must not pass its size on.
        AfxSetMonitorSize(1024, 768);
    }
    CString PicturePath(const char16_t* name) const { return m_folder.Path() + u"/" + name; }
    QImage Shown()
    {
        // Pending layout and painting are finished first, so that the grab shows the control in
        // its present state. The pixel coordinates in the tests count from the control's own
        // top-left corner.
        Pump();
        return StartView()->Picture.GetWidget()->grab().toImage();
    }
    // Gives null when another kind of view is active, which the tests use to check that the frame
    // came back to the start view.
    CQM1View* StartView() { return dynamic_cast<CQM1View*>(m_frame->GetActiveView()); }
    // SendMessage returns after the command has been carried out, message boxes and modal dialogs
    // included. Answers must therefore be scripted before this call, not after it.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0); }

    CTestProgramFolder m_folder;
    // Read by Open; changing it afterwards has no effect on the frame already made.
    CRuntimeClass* m_frameClass = RUNTIME_CLASS(CMainFrame);
    CString m_picture;
    std::unique_ptr<CQM1Doc> m_doc;
    CMainFrame* m_frame = nullptr;
};

TEST_F(MainFrameTest, FrameHasTheMenuToolBarAndStatusBarAroundTheStartView)
{
    Open();
    CQM1View* view = StartView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), m_doc.get());
    // The start view is already on show, yet both ids are still -1: they become 1 when a view
    // command runs, as the next test checks.
    EXPECT_EQ(m_frame->ViewId, -1);
    EXPECT_EQ(m_doc->CurrentViewId, -1);

    ASSERT_EQ(m_frame->ToolBar.GetCount(), 7);
    // The separator takes up a position like a button, which makes seven entries and puts the
    // context help button at index 6. Index 4, used for the tip below, is ID_CLOSE_VIEW.
    const UINT buttons[] = {ID_AUDIENCE_SETUP, ID_HELP_VIDEO_TOPIC, ID_SOURCE_NOTES, ID_TARGET_NOTES, ID_CLOSE_VIEW,
        ID_SEPARATOR, ID_CONTEXT_HELP};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m_frame->ToolBar.GetItemID(i), buttons[i]) << i;
    EXPECT_EQ(m_frame->ToolBar.GetButtonTip(4), u"Close the current view that is open and return to the main view.");
    EXPECT_EQ(m_frame->ToolBar.GetButtonPrompt(0), u"Select an audience, and specify audience properties.");

    ASSERT_EQ(m_frame->StatusBar.GetCount(), 4);
    EXPECT_EQ(m_frame->StatusBar.GetItemID(1), ID_INDICATOR_CAPS);
    EXPECT_EQ(m_frame->StatusBar.GetPaneText(1), u"CAP");
    EXPECT_EQ(m_frame->StatusBar.GetPaneText(2), u"NUM");
    EXPECT_EQ(m_frame->StatusBar.GetPaneText(3), u"SCRL");

    EXPECT_EQ(Texts(MenuOf(*m_frame, u"&Generator")),
        (std::vector<CString>{u"&Lexicon and Grammar Development", u"&Generate Text",
            u"&Export / Edit / Search Target Text"}));
    EXPECT_EQ(view->SendMessage(WM_HELPHITTEST, 0, 0), 131173);
}

TEST_F(MainFrameTest, TheCommandOfTheViewShownBuildsAFreshOneAndTheDocumentFollows)
{
    Open();
    // Set once, before the loop, so the first round shows the switch bringing the topic from 50 to
    // 0 and the second shows it staying there.
    m_doc->CurrentHelpTopic = 50;
    // The first round starts from view id -1 and the second from 1, so the second proves that
    // asking for the view already shown still builds a new one.
    for (int round = 0; round < 2; ++round) {
        // A QPointer turns null when its widget is destroyed, so it can be asked about the old
        // view after the switch; a plain pointer would dangle.
        QPointer<QWidget> old = StartView()->GetWidget();
        Command(ID_CLOSE_VIEW);
        Pump();
        EXPECT_TRUE(old.isNull()) << round;  // the old view went with its window
        CQM1View* view = StartView();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsWindowVisible());
        // An MFC frame lays out its main pane by this control id. A replacement view with another
        // id would not be sized to fill the frame.
        EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
        EXPECT_EQ(view->GetDocument(), m_doc.get());
        // GetNextView moves pos on, and it becomes null after the last view. A non-null value here
        // would mean the old view is still in the document's list.
        POSITION pos = m_doc->GetFirstViewPosition();
        EXPECT_EQ(m_doc->GetNextView(pos), view);
        EXPECT_EQ(pos, nullptr);  // the one view of the document
        EXPECT_EQ(m_frame->ViewId, 1);
        EXPECT_EQ(m_doc->CurrentViewId, 1);
        EXPECT_EQ(m_doc->CurrentHelpTopic, 0);
    }
}

TEST_F(MainFrameTest, DisabledSectionsSayWhyAndGoBackToTheStartView)
{
    Open();
    for (UINT command : {ID_PARAGRAPH_STRUCTURE, ID_BOOK_ANALYSIS}) {
        m_doc->CurrentHelpTopic = 321;
        QPointer<QWidget> old = StartView()->GetWidget();
        CTestScript script;
        // The box opens inside Command, so its answer has to be waiting by then. After it, the
        // result is the same as for ID_CLOSE_VIEW: a fresh start view, id 1 and topic 0.
        script.AnswerMessageBox(IDOK);
        Command(command);
        Pump();
        EXPECT_EQ(script.MessageTexts(), std::vector<CString>{u"This section is temporarily disabled."}) << command;
        EXPECT_TRUE(old.isNull());
        EXPECT_NE(StartView(), nullptr);
        EXPECT_EQ(m_doc->CurrentViewId, 1);
        EXPECT_EQ(m_doc->CurrentHelpTopic, 0);
    }
}

TEST_F(MainFrameTest, TheHelpVideoButtonOpensTheTopicsTutorialOrSaysWhyNot)
{
    Open();
    // Tool bar buttons change their enabled state on this message, which normally comes from the
    // idle loop. The test sends it itself, since no such loop runs here.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CToolBar& bar = m_frame->ToolBar;
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_HELP_VIDEO_TOPIC)));

    // The folder holds one of the videos: "Setting up your alphabet (1:37)"
    // under its file's own name.
    const CString folder = m_folder.Path();
    const CString alphabet = folder + u"/Tutorial 5 - The Alphabetical Sorting Sequence Dialog.mp4";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next check. The content does not matter, as the player is never really started.
    std::ofstream(alphabet.ToUtf8()) << "video";
    ASSERT_TRUE(AfxFileExists(alphabet));
    // The folder sits between the two leading characters and the bar. In the cases below a leading
    // 1 leads to the folder and a leading 0 to the message about a web address; with "10|" the
    // folder is empty, which has a message of its own.
    const CString local = u"1" + CString(u"0") + folder + u"|000000000";
    struct Case {
        CString setting;
        int topic;
        CString opened;   // what the desktop is asked to open, or empty
        CString message;  // what the person reads, or empty
        // TRUE unless a case says otherwise, so just the last case, where the file exists but the
        // player fails to start, has to give it.
        BOOL handlerStarts = TRUE;
    };
    const Case cases[] = {
        {local, 12, u"open " + alphabet, u""},
        {u"10/media/videos/Help|000000000", 2003, u"", u"This is the fourth video in the Grammar Adaptation Tutorial series"},
        {u"00|000000000", -1, u"", u"This is the Default Help video"},
        // The window's choice is "Offline", so the message names it.
        {u"00|000000000", 12, u"",
         u"No web address is known for this video yet.  Choose \"Offline\" in the Help Videos window to play it "
         u"from a folder of video files."},
        {u"10|000000000", 12, u"",
         u"No folder of help videos has been chosen.  Choose \"Offline\" in the Help Videos window and then one of "
         u"the video files with \"Browse ...\"."},
        // A file not in the folder is named, beside the title the list shows;
        // nothing is handed to the desktop.
        {local, 360, u"",
         u"The video \"Zarn's Launch Dialog (6:00)\" is the file \"Tutorial 123 - Zarn's Launch Dialog.mp4\", which "
         u"is not in the folder \"" + folder + u"\"."},
        // The file is there but no player starts: a message of its own.
        {local, 12, u"open " + alphabet,
         u"The video file \"" + alphabet + u"\" is there, but no program to play it could be started.", FALSE},
    };
    for (const Case& c : cases) {
        // The setting is written anew for each case, because the document is shared by the whole
        // loop and would otherwise keep the previous one.
        ASSERT_TRUE(m_doc->SetStringProperty(17, c.setting));
        m_doc->CurrentHelpTopic = c.topic;
        CTestScript script;
        script.SetStartProcessResult(c.handlerStarts);
        // An answer is scripted just for cases that expect a message, so the script holds nothing
        // for a box that should not appear.
        if (!c.message.IsEmpty())
            script.AnswerMessageBox(IDOK);
        Command(ID_HELP_VIDEO_TOPIC);
        // This is the script's own log of what the desktop was asked to open, not the Log()
        // function above. The last case fills both lists: the open is tried first and its failure
        // is then reported.
        EXPECT_EQ(script.Log(), c.opened.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.opened})
            << c.topic;
        EXPECT_EQ(script.MessageTexts(), c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message})
            << c.topic;
        // Unlike a view switch, playing a video leaves the help topic as it was.
        EXPECT_EQ(m_doc->CurrentHelpTopic, c.topic);
    }
}

TEST_F(MainFrameTest, TheNotesButtonsOpenTheTopicNotesOfTheTargetToEditAndOfTheSourceToRead)
{
    Open();
    // The scripted opener must exist before the buttons are updated: with no notes window
    // registered, both notes buttons are greyed.
    CScriptedOpener notes(OpenerWindow::AnalysisNotes, IDOK);
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CToolBar& bar = m_frame->ToolBar;
    m_doc->CurrentSourceTextType = 6;
    for (UINT id : {ID_TARGET_NOTES, ID_SOURCE_NOTES}) {
        EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(id))) << id;
        Command(id);
    }
    ASSERT_EQ(notes.Calls.size(), 2u);
    // The rows follow the order of the loop above: target notes first (4, editable), then source
    // notes (3, read only). The first number arrives in the field kind and the second in the field
    // mode.
    const int expected[2][2] = {{4, 1}, {3, 0}};  // mode, editable
    for (size_t i = 0; i < 2; ++i) {
        const OpenerInputs& in = notes.Calls[i];
        EXPECT_EQ(in.kind, expected[i][0]);
        EXPECT_EQ(in.mode, expected[i][1]);
        EXPECT_EQ(in.doc, m_doc.get());
        // Folds three checks into one number: book 1, chapter 1 and verse 1 give 100 + 10 + 1 =
        // 111.
        EXPECT_EQ(in.book * 100 + in.chapter * 10 + in.verse, 111);
        EXPECT_EQ(in.sourceTextType, 6);
        EXPECT_EQ(notes.Parents[i], nullptr);
    }
}

// The real notes window: the target language's topic notes, to edit.
TEST_F(MainFrameTest, TheTargetNotesButtonShowsTheRealNotesWindow)
{
    Open();
    RegisterAnalysisDialogWindows();
    CTestScript script;
    std::vector<std::pair<int, bool>> shown;  // mode, a new topic can be made
    script.OnDialog<CAnalysisNotesDlg>([&](CAnalysisNotesDlg& dlg) {
        // The state is copied out while the dialog runs, since its controls are gone once it
        // closes. Cancelling afterwards ends the modal loop and lets Command return.
        shown.emplace_back(dlg.Mode, dlg.GetDlgItem(CAnalysisNotesDlg::IDC_NEW_TOPIC)->IsWindowVisible() != FALSE);
        CTestScript::Click(dlg, IDCANCEL);
    });
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    Command(ID_TARGET_NOTES);
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{4, true}}));
    // Registrations last beyond this test. Left in place, they would enable the notes buttons that
    // another test expects to find greyed.
    for (OpenerWindow window : {OpenerWindow::AnalysisNotes, OpenerWindow::TextEditor, OpenerWindow::AlternateAnalyses})
        CWindowOpeners::Unregister(window);
}

TEST_F(MainFrameTest, HelpAboutShowsTheAboutDialogOnceItIsRegistered)
{
    Open();
    RegisterAudienceWindows();
    CTestScript script;
    CString caption;
    script.OnDialog(IDD_ABOUT, [&](CDialog& dlg) {
        dlg.GetWindowText(caption);
        CTestScript::Click(dlg, IDOK);
    });
    Command(ID_APP_ABOUT);
    EXPECT_EQ(script.DialogsShown(), std::vector<UINT>{IDD_ABOUT});
    EXPECT_EQ(caption, CString(u"About Zarn"));
    EXPECT_TRUE(script.MessageTexts().empty());
    // Taken back for the same reason as the other registrations: a later test expects the About
    // item to be greyed while no such window is registered.
    UnregisterAudienceWindows();
}

TEST_F(MainFrameTest, CommandsOfViewsAndDialogsNotBuiltYetAreGreyedAndTheOthersOpen)
{
    Open();
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    CToolBar& bar = m_frame->ToolBar;
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_CLOSE_VIEW)));
    for (UINT id : {ID_AUDIENCE_SETUP, ID_SOURCE_NOTES, ID_TARGET_NOTES, ID_CONTEXT_HELP})
        EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(id))) << id;

    // Opening each menu brings its items up to date.
    struct Expected {
        const char16_t* menu;
        // A separator needs an entry too, so that positions match, but its value is not compared.
        // The first entry for Help is such a place; the two after it are Help Videos and About.
        std::vector<bool> enabled;  // by position, pop-ups and separators included
    };
    const Expected menus[] = {
        // Generate Text, Lexicon and Grammar Development and the target
        // text view are built
        {u"&Generator", {true, true, true}},
        // Every view of the Utilities menu is built; Book Analysis is
        // greyed, as its menu item draws it
        {u"&Utilities", {true, true, true, true, true, false, true, true}},
        {u"&Help", {true, false, false}},
    };
    for (const Expected& e : menus) {
        QMenu* menu = MenuOf(*m_frame, e.menu);
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow();
        // The menu is looked up again after the signal, so the checks work on what the menu bar
        // holds now even if the update put another menu in its place.
        menu = MenuOf(*m_frame, e.menu);
        const QList<QAction*> actions = menu->actions();
        // A fatal check, because the loop below uses the action's position as an index into the
        // expected list.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(e.enabled.size())) << FromQString(menu->title()).ToUtf8();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (!actions[i]->isSeparator()) {
                EXPECT_EQ(actions[i]->isEnabled(), e.enabled[static_cast<std::size_t>(i)])
                    << FromQString(actions[i]->text()).ToUtf8();
            }
        }
    }
    // Both lexicon views are built.
    for (const auto& [title, enabled] : {std::pair{u"&Lexicon", true}, std::pair{u"&Ontology", true}}) {
        // These two menus are nested inside "&Ontology and Lexicon", so MenuOf finds the outer one
        // and the inner one is picked by its title.
        QMenu* lexicon = nullptr;
        for (QAction* a : MenuOf(*m_frame, u"&Ontology and Lexicon")->actions())
            if (a->text() == QString::fromUtf16(title))
                lexicon = a->menu();
        ASSERT_NE(lexicon, nullptr);
        emit lexicon->aboutToShow();
        for (QAction* a : lexicon->actions())
            EXPECT_EQ(a->isEnabled(), enabled) << FromQString(a->text()).ToUtf8();
    }

    // Edit Duvu Zuzodiv Texts opens the source-data preparation view (its
    // form registered, as the program registers it at start).
    RegisterSourceDataWindows();
    Command(ID_EDIT_DUVU_ZUZODIV_TEXTS);
    EXPECT_EQ(m_frame->ViewId, 18);
    EXPECT_NE(dynamic_cast<CTesselFilesToMDB*>(m_frame->GetActiveView()), nullptr);
}

TEST_F(MainFrameTest, WithoutTheBibleTheUtilitiesMenuIsTrimmedOnceAndStaysSo)
{
    Open(false);
    const std::vector<CString> trimmed{u"&Select / Add a Target Language", u"&Related Language Adaptation"};
    // Round 0 looks at the menu as Open left it; each later round follows a rebuild of the start
    // view. The list must stay at the same two items, so building the view again may not trim
    // again.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(Texts(MenuOf(*m_frame, u"&Utilities")), trimmed) << round;
        CString about;
        // The About text is read through the frame's menu object and then through the Qt menu,
        // which shows that the two stay in step.
        m_frame->GetMenu()->GetMenuString(ID_APP_ABOUT, about, MF_BYCOMMAND);
        EXPECT_EQ(about, u"About KV...");
        EXPECT_EQ(Texts(MenuOf(*m_frame, u"&Help")), (std::vector<CString>{u"", u"&Help Videos", u"About KV..."}));
        Command(ID_CLOSE_VIEW);
    }
}

TEST_F(MainFrameTest, WithTheBibleTheMenuStaysWhole)
{
    Open(true);
    Command(ID_CLOSE_VIEW);
    EXPECT_EQ(Texts(MenuOf(*m_frame, u"&Utilities")),
        (std::vector<CString>{u"&Select / Add a Target Language", u"&Proposition Analysis",
            u"&Related Language Adaptation", u"&Vocabulary Quiz", u"Edit Duvu Zuzodiv &Texts", u"&Book Analysis",
            u"&Lexical Lists", u"&Edit Bible and Lists of Concepts"}));
    EXPECT_EQ(Texts(MenuOf(*m_frame, u"&Help")), (std::vector<CString>{u"", u"&Help Videos", u"&About ZARN..."}));
}

TEST_F(MainFrameTest, PictureControlTakesTheMonitorSizeLessTheFrame)
{
    // Both rows lose 5 in width and 127 in height: 1280 x 1024 gives 1275 x 897. A size that
    // cannot be read counts as 1024 x 768 and gives 1019 x 641.
    const struct {
        int width, height;  // as the monitor reports it (negative: it cannot be read)
        int cx, cy;
    } cases[] = {
        {-1, -1, 1019, 641},
        {1280, 1024, 1275, 897},
    };
    for (const auto& c : cases) {
        // The size must be set before the start view is built. The first round therefore sets it
        // ahead of Open, and the second has ID_CLOSE_VIEW build a new view.
        AfxSetMonitorSize(c.width, c.height);
        if (!m_frame)
            Open();
        else
            Command(ID_CLOSE_VIEW);
        CRect rect;
        StartView()->Picture.GetWindowRect(&rect);
        // Brings the rectangle from screen to view coordinates, where the control starts at (1,
        // 1). For the second row its right edge is 1 + 1275 = 1276.
        StartView()->ScreenToClient(&rect);
        EXPECT_EQ(rect, CRect(1, 1, 1 + c.cx, 1 + c.cy)) << c.width;
    }
}

TEST_F(MainFrameTest, WithoutAPictureTheControlStaysEmptyAndCannotBeCentred)
{
    Open();  // the default picture is not in the current folder
    CStaticPicCtrl& picture = StartView()->Picture;
    EXPECT_EQ(picture.PicturePath, u"worldmap Isaiah 40-8.jpg");
    EXPECT_EQ(picture.Picture, nullptr);
    // With no picture loaded the call is refused and the flag stays off. The same call succeeds in
    // a later test once a picture is there.
    EXPECT_FALSE(picture.SetCentred(TRUE));
    EXPECT_FALSE(picture.Centred);
    const QImage shown = Shown();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
}

TEST_F(MainFrameTest, ASecondPictureReplacesTheFirstAndAFailedLoadSaysSo)
{
    m_picture = WritePicture(PicturePath(u"red.jpg"), 60, 40, QColor(220, 0, 0), QColor(220, 0, 0));
    Open();
    CStaticPicCtrl& picture = StartView()->Picture;
    ASSERT_NE(picture.Picture, nullptr);
    EXPECT_EQ(picture.PicturePath, m_picture);
    EXPECT_EQ(picture.Picture->GetSizePixels(), CSize(60, 40));
    EXPECT_GT(qRed(Shown().pixel(10, 10)), 180);

    const CString blue = WritePicture(PicturePath(u"blue.jpg"), 30, 20, QColor(0, 0, 220), QColor(0, 0, 220));
    EXPECT_TRUE(picture.LoadPicture(blue, TRUE));
    EXPECT_EQ(picture.Picture->GetSizePixels(), CSize(30, 20));
    QImage shown = Shown();
    EXPECT_GT(qBlue(shown.pixel(10, 10)), 180);
    // The point (45, 30) lies inside the first picture's 60 x 40 but outside the second's 30 x 20,
    // so white here means the old picture was erased and not just painted over.
    EXPECT_EQ(shown.pixelColor(45, 30), QColor(Qt::white));  // where the first one was

    // A file that cannot be opened changes nothing but the path asked for.
    EXPECT_FALSE(picture.LoadPicture(PicturePath(u"missing.jpg"), TRUE));
    // After a failed load the path and the picture can disagree: PicturePath names the missing
    // file while the blue picture is still held. Code that needs to know what is shown must look
    // at Picture.
    EXPECT_EQ(picture.PicturePath, PicturePath(u"missing.jpg"));
    ASSERT_NE(picture.Picture, nullptr);
    EXPECT_EQ(picture.Picture->GetSizePixels(), CSize(30, 20));
    // A file that holds no picture leaves the control without one.
    QFile text(ToQString(PicturePath(u"notes.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    // Closing writes the buffered text to disk, so that the load below meets a file that opens but
    // cannot be decoded. Unlike a missing file, that drops the picture held before.
    text.close();
    EXPECT_FALSE(picture.LoadPicture(PicturePath(u"notes.jpg"), TRUE));
    EXPECT_EQ(picture.Picture, nullptr);
    // Puts a picture back, so that the next check can show that a folder, like a missing file,
    // leaves the current one alone.
    EXPECT_TRUE(picture.LoadPicture(blue, FALSE));
    EXPECT_FALSE(picture.LoadPicture(m_folder.Path(), TRUE));  // a folder is not read
    EXPECT_NE(picture.Picture, nullptr);
}

TEST_F(MainFrameTest, CentredPictureWiderThanTheScreenStartsAtTheLeftEdge)
{
    // 2000 x 100: red left half, blue right half; the screen is 1024 x 768
    m_picture = WritePicture(PicturePath(u"wide.jpg"), 2000, 100, QColor(220, 0, 0), QColor(0, 0, 220));
    // The 1 goes into MainImageFillsFrame, and the view takes it up as Centred.
    Open(true, 1);
    CStaticPicCtrl& picture = StartView()->Picture;
    EXPECT_TRUE(picture.Centred);
    // One 100 is the picture's height, and top comes to 284. The picture covers rows 284 to 383,
    // so row 334 is inside it, while 279 and 389 are white.
    const int top = (768 - 100 - 100) / 2;
    const QImage shown = Shown();
    EXPECT_GT(qRed(shown.pixel(5, top + 50)), 180);
    // True centring would put the left edge at (1024 - 2000) / 2 = -488, and x = 990 would then
    // show column 1478, which is blue. Red shows that the left edge is held at 0.
    EXPECT_GT(qRed(shown.pixel(990, top + 50)), 180);
    EXPECT_EQ(shown.pixelColor(5, top - 5), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(5, top + 105), QColor(Qt::white));
}

TEST_F(MainFrameTest, PictureFromTheCornerIsCutAtTheRightAndSqueezedToTheHeight)
{
    // 3000 x 1300: red left half, blue right half; the control is 1019 x 641
    m_picture = WritePicture(PicturePath(u"large.jpg"), 3000, 1300, QColor(220, 0, 0), QColor(0, 0, 220));
    Open();
    CStaticPicCtrl& picture = StartView()->Picture;
    EXPECT_FALSE(picture.Centred);
    QImage shown = Shown();
    // Squeezed to the control's width, x = 900 would show column 900 * 3000 / 1019, about 2649, in
    // the blue half. Cut, it stays well left of the colour change at 1500.
    EXPECT_GT(qRed(shown.pixel(900, 320)), 180);  // cut, not squeezed: still the red half
    EXPECT_GT(qRed(shown.pixel(900, 636)), 180);  // the whole height fits

    // The same picture centred is drawn at its size from the top-left corner.
    EXPECT_TRUE(picture.SetCentred(TRUE));
    shown = Shown();
    EXPECT_GT(qRed(shown.pixel(900, 320)), 180);
}

TEST_F(MainFrameTest, ScreenshotOfTheFrameOnTheStartViewWithTheDefaultPicture)
{
    // The default picture lies in the current folder, as in the program folder.
    m_folder.CopyBuilt("worldmap Isaiah 40-8.jpg");
    // The default picture has a relative path and is found through the current folder, which
    // belongs to the whole process. It is switched just for Open and put back before the first
    // check that could end the test early.
    const CString before = AfxGetCurrentDirectory();
    ASSERT_TRUE(SetCurrentDirectory(m_folder.Path()));
    Open(true, 1);
    SetCurrentDirectory(before);
    CStaticPicCtrl& picture = StartView()->Picture;
    ASSERT_NE(picture.Picture, nullptr);
    EXPECT_EQ(picture.PicturePath, u"worldmap Isaiah 40-8.jpg");
    // Brings the tool bar buttons up to date, so that the screenshot shows them enabled or greyed
    // as a person would see them.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    Pump();
    EXPECT_TRUE(CTestScript::SaveScreenshot(*m_frame, CTestEnvironment::OutputFolder() + u"/app/main-frame-start-view.png"));
    // The Utilities menu as it opens: Book Analysis is greyed.
    QMenu* utilities = MenuOf(*m_frame, u"&Utilities");
    emit utilities->aboutToShow();
    // A pop-up menu is a window of its own and would not appear in a picture of the frame, so it
    // is opened and grabbed separately.
    utilities->popup(QPoint(200, 30));
    Pump();
    EXPECT_TRUE(utilities->grab().save(ToQString(CTestEnvironment::OutputFolder() + u"/app/main-frame-utilities-menu.png")));
    utilities->hide();
}

TEST_F(MainFrameTest, ABuiltViewGetsItsCommandAndTheSwitchRecordsIt)
{
    m_frameClass = RUNTIME_CLASS(CLaterMainFrame);
    Open();
    QMenu* generator = MenuOf(*m_frame, u"&Generator");
    emit generator->aboutToShow();
    EXPECT_TRUE(MenuOf(*m_frame, u"&Generator")->actions()[0]->isEnabled());
    EXPECT_TRUE(MenuOf(*m_frame, u"&Generator")->actions()[1]->isEnabled());
    EXPECT_TRUE(MenuOf(*m_frame, u"&Generator")->actions()[2]->isEnabled());

    Command(ID_LEXICON_AND_GRAMMAR_DEVELOPMENT);
    Pump();
    EXPECT_NE(dynamic_cast<CFakeDevelopmentView*>(m_frame->GetActiveView()), nullptr);
    EXPECT_EQ(m_frame->ViewId, 11);
    EXPECT_EQ(m_doc->CurrentViewId, 11);
    // Goes straight from view 11 to view 2, without passing through the start view.
    Command(ID_ONTOLOGY_ADJECTIVES);
    EXPECT_NE(dynamic_cast<CFakeOntologyView*>(m_frame->GetActiveView()), nullptr);
    EXPECT_EQ(m_doc->CurrentViewId, 2);
    Command(ID_CLOSE_VIEW);
    EXPECT_NE(StartView(), nullptr);
    EXPECT_EQ(m_doc->CurrentViewId, 1);
}

TEST_F(MainFrameTest, LeavingPropositionAnalysisAsksAboutUnsavedEditsAndReloadsTheProject)
{
    m_frameClass = RUNTIME_CLASS(CLaterMainFrame);
    Open();
    // The project is reloaded whether the edits are saved, refused or absent. Answering yes adds
    // the save, which must come before the reload.
    const struct {
        BOOL unsaved;
        int answer;  // 0: no question
        std::vector<CString> done;
    } cases[] = {
        {TRUE, IDNO, {u"reload"}},
        {TRUE, IDYES, {u"save", u"reload"}},
        {FALSE, 0, {u"reload"}},
    };
    for (const auto& c : cases) {
        // Each round ends on the start view, so Proposition Analysis has to be opened again before
        // it can be left.
        Command(ID_PROPOSITION_ANALYSIS);
        ASSERT_EQ(m_frame->ViewId, 13);
        // Set while the view is open, since the frame asks about unsaved edits when it leaves the
        // view.
        CFakePropositionView::s_unsaved = c.unsaved;
        Log().clear();
        CTestScript script;
        if (c.answer)
            script.AnswerMessageBox(c.answer);
        Command(ID_CLOSE_VIEW);
        EXPECT_EQ(Log(), c.done) << c.answer;
        EXPECT_EQ(script.MessageTexts().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(script.MessageTexts()[0], u"You edited this verse.  Do you want to save it?");
        }
        EXPECT_NE(StartView(), nullptr);
    }
    // A verse that could not be saved keeps the view and its edits.
    Command(ID_PROPOSITION_ANALYSIS);
    // Kept so that the later comparison shows the very same view object survived, not a new one
    // with the same id.
    CView* analysis = m_frame->GetActiveView();
    CFakePropositionView::s_unsaved = TRUE;
    CFakePropositionView::s_saveFails = TRUE;
    Log().clear();
    {
        CTestScript script;
        script.AnswerMessageBox(IDYES);
        Command(ID_CLOSE_VIEW);
    }
    EXPECT_EQ(Log(), std::vector<CString>{u"save"});
    EXPECT_EQ(m_frame->GetActiveView(), analysis);
    EXPECT_EQ(m_frame->ViewId, 13);
    // Both flags are cleared before leaving again. The script has ended with its block, so a
    // question now would find no answer waiting.
    CFakePropositionView::s_saveFails = FALSE;
    CFakePropositionView::s_unsaved = FALSE;
    Command(ID_CLOSE_VIEW);
    // The lexicon and adaptation switches leave the verse the same way, and
    // a failed save keeps the view there too.
    for (unsigned command : {ID_ONTOLOGY_NOUNS, ID_LEXICON_NOUNS, ID_RELATED_LANGUAGE_ADAPTATION}) {
        Command(ID_PROPOSITION_ANALYSIS);
        analysis = m_frame->GetActiveView();
        CFakePropositionView::s_unsaved = TRUE;
        CFakePropositionView::s_saveFails = TRUE;
        Log().clear();
        CTestScript script;
        script.AnswerMessageBox(u"You edited this verse.  Do you want to save it?", IDYES);
        Command(command);
        EXPECT_EQ(Log(), std::vector<CString>{u"save"}) << command;
        EXPECT_EQ(m_frame->GetActiveView(), analysis);
        CFakePropositionView::s_saveFails = FALSE;
        // The verse is still unsaved after the failed attempt, so the second try asks again and
        // needs its own answer.
        script.AnswerMessageBox(u"You edited this verse.  Do you want to save it?", IDYES);
        Command(command);
        // The log was not cleared between the two tries: the first "save" is the one that failed,
        // and the second succeeded and let the reload follow.
        EXPECT_EQ(Log(), (std::vector<CString>{u"save", u"save", u"reload"})) << command;
        EXPECT_EQ(dynamic_cast<CFakePropositionView*>(m_frame->GetActiveView()), nullptr);
        EXPECT_EQ(script.MessageTexts().size(), 2u);
    }
    CFakePropositionView::s_unsaved = FALSE;
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
