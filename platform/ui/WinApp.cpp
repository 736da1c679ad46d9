/*
 * Runs the program from start to end: AfxWinMain takes the current application object, sets up Qt,
 * calls InitInstance and Run, then destroys a main window that is still open. Run alternates
 * between pending events, idle passes and blocking waits until AfxPostQuitMessage sets the quit
 * flag, which is shared at file level with the exit code. The application object also parses the
 * command line, opens documents through an installed function, keeps settings in an INI file, and
 * holds the recent file list and the wait cursor count. It must exist before AfxWinMain is called,
 * which otherwise returns -1.
 */
#include "platform/ui/WinApp.h"

#include "platform/ui/CommandLineInfo.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/Services.h"
#include "platform/ui/WindowMessageSink.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/Application.h"
#include "platform/ui/qt/MessageQueue.h"
#include "platform/ui/qt/QtText.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <optional>

void AfxEndModalLoops(int result);

namespace {
// The newest application object; older ones hang behind it through m_pPrevApp.
CWinApp* g_app = nullptr;
// Set by AfxPostQuitMessage, and cleared when Run ends and again once the remaining windows are
// gone.
bool g_quitPending = false;
int g_quitCode = 0;
CWinApp::DocumentOpener g_opener = nullptr;
}  // namespace

CWinApp* AfxGetApp() { return g_app; }

namespace {
// The windows still open when the program ends (the frame and start view that
// a document built after it posted a quit) go while Qt is still there: none
// is left for the process's static objects to find when they are destroyed.
void DestroyRemainingWindows(CWinApp& app)
{
    if (CWnd* main = app.m_pMainWnd; main && main->m_hWnd)
        main->DestroyWindow();
    app.m_pMainWnd = nullptr;
    // deleteLater only posts an event, and the main loop is over by now, so the pending deletions
    // are carried out here.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window's going posts a quit of its own; the program has ended.
    g_quitPending = false;
    g_quitCode = 0;
}
}  // namespace

int AfxWinMain(int argc, char** argv)
{
    // This has to precede the construction of the Qt application to take effect. A value already
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->SetCommandLine(argc, argv);
    // A host that made the Qt application already (a test) keeps its own.
    std::optional<AfxApplication> qtApp;
    if (!QCoreApplication::instance()) {
        if (!app->ChooseWindowSystem())
            return 1;
        qtApp.emplace(argc, argv);
    }
    // The program's boxes and progress windows reach the person at the screen.
    CWindowMessageSink screen;
    // Locals go in reverse order: the installer before the sink it was given, and both before the
    // Qt application. The remaining windows are destroyed while all three still exist.
    CMessageSinkInstaller installed(screen);
    int code = 0;
    // ExitInstance is called here only when InitInstance fails, because CWinApp::Run calls it
    // itself on its way out.
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        code = app->ExitInstance();
    } else {
        code = app->Run();
    }
    DestroyRemainingWindows(*app);
    return code;
}

CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

void AfxPostQuitMessage(int nExitCode)
{
    // The flag is set before the modal loops end, so code that resumes after such a loop can
    // already see AfxIsQuitPending. The wake-up makes a Run that is blocked waiting for events
    // return and test the flag.
    g_quitPending = true;
    g_quitCode = nExitCode;
    AfxEndModalLoops(-1);
    if (QCoreApplication::instance()) {
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            d->wakeUp();
    }
}

void PostQuitMessage(int nExitCode) { AfxPostQuitMessage(nExitCode); }

BOOL AfxIsQuitPending() { return g_quitPending; }

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName)
        m_strAppName = lpszAppName;
    // This points into m_strAppName's buffer, so it must be fetched again if that string ever
    // changes.
    m_pszAppName = m_strAppName.GetString();
    // Application objects form a stack: the new one becomes current, and its destructor puts the
    // previous one back. This relies on their being destroyed in reverse order of creation.
    m_pPrevApp = g_app;
    g_app = this;
}

CWinApp::~CWinApp()
{
    delete m_pRecentFileList;
    if (g_app == this)
        g_app = m_pPrevApp;
}

BOOL CWinApp::ChooseWindowSystem()
{
    // One non-empty variable of the three is enough. Whether the display can really be opened is
    // not tried here.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return TRUE;
    const CString name = m_strAppName.IsEmpty() ? CString(u"zarn") : m_strAppName;
    std::fprintf(stderr, "%s: no display to show its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
        name.ToUtf8().c_str());
    return FALSE;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    // Run has stored the posted quit code in m_nExitCode before it calls this.
    if (m_pRecentFileList)
        SaveStdProfileSettings();
    return m_nExitCode;
}

int CWinApp::Run()
{
    LONG idleCount = 0;
    bool idling = true;
    unsigned long seen = AfxActivity();
    while (!g_quitPending && QCoreApplication::instance()) {
        AfxProcessPendingEvents();
        if (g_quitPending)
            break;
        // The counter is compared only for being different, so it does not matter by how much it
        // moved.
        if (AfxActivity() != seen) {
            // Something happened: idle processing starts over.
            seen = AfxActivity();
            idleCount = 0;
            idling = true;
        }
        if (idling) {
            // Pending events are handled between idle passes, since continue goes back to the top
            // of the loop. With the base OnIdle, pass 0 returns TRUE, pass 1 returns FALSE, and
            // the loop then blocks below.
            if (!OnIdle(idleCount++))
                idling = false;
            continue;
        }
        QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
        if (!d)
            break;
        d->processEvents(QEventLoop::WaitForMoreEvents);
        // Each wake-up restarts the count at 0, the pass in which OnIdle updates the tool bar and
        // status bar.
        idleCount = 0;
        idling = true;
    }
    // The code is saved before the shared state is reset, and the reset lets a later Run in the
    // same process start without an old quit.
    m_nExitCode = g_quitCode;
    g_quitPending = false;
    g_quitCode = 0;
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount == 0) {
        // The frame brings its tool bar and status bar up to date.
        if (m_pMainWnd && m_pMainWnd->m_hWnd && m_pMainWnd->IsWindowVisible())
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    }
    return lCount < 1;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    // Offers the message to the target's window, then to its parents outwards, until one takes it.
    // The walk ends at the first top-level widget, so the owner of a dialog is not asked about the
    // dialog's messages.
    for (QWidget* w = AfxWidgetFromHandle(pMsg->hwnd); w; w = w->parentWidget()) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(CWnd::HandleOf(w)); wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (w->isWindow())
            break;
    }
    return FALSE;
}

void CWinApp::SetCommandLine(int argc, const char* const* argv)
{
    m_args.RemoveAll();
    // A null argument is kept as an empty string, so positions stay the same as in argv.
    for (int i = 0; i < argc; ++i)
        m_args.Add(CString::FromUtf8(argv[i] ? argv[i] : ""));
}

void CWinApp::SetCommandLine(const CStringArray& args)
{
    m_args.RemoveAll();
    for (int i = 0; i < args.GetSize(); ++i)
        m_args.Add(args[i]);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // The first element is the program itself.
    const int count = m_args.GetSize();
    for (int i = 1; i < count; ++i) {
        const CString& arg = m_args[i];
        // "/" starts a flag as it did on the original platform, except where
        // it starts an absolute path: one with a further "/", or one that
        // names what exists.
        const bool path = !arg.IsEmpty() && arg[0] == u'/' &&
            (arg.Find(u'/', 1) >= 0 || QFileInfo::exists(ToQString(arg)));
        // For example, "-x" gives the param "x" as a flag, and so does "/x" unless a file of that
        // name exists. "/tmp/a" has a second slash and is passed whole as a path. "-" alone is a
        // flag with an empty param.
        const bool flag = !arg.IsEmpty() && !path && (arg[0] == u'-' || arg[0] == u'/');
        const CString param = flag ? arg.Mid(1) : arg;
        rCmdInfo.ParseParam(param.GetString(), flag ? TRUE : FALSE, i == count - 1 ? TRUE : FALSE);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // With a document template, a new document that brought no main window failed.
        return m_pMainWnd != nullptr || !GetFirstDocTemplate();
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    // Other commands count as successful with nothing done here.
    default:
        return TRUE;
    }
}

void CWinApp::SetDocumentOpener(DocumentOpener opener) { g_opener = opener; }

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.push_back(pTemplate); }

CDocTemplate* CWinApp::GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front(); }

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* t = GetFirstDocTemplate();
    // Only the first template is used. Null comes back when there is no template or no opener
    // installed.
    return t && g_opener ? g_opener(t, lpszFileName) : nullptr;
}

void CWinApp::OnFileNew()
{
    // A null file name is what tells the opener to make a new document.
    if (CDocTemplate* t = GetFirstDocTemplate(); t && g_opener)
        g_opener(t, nullptr);
}

// ---------------------------------------------------------------------------
// Profile settings.

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_registryKey = lpszRegistryKey;
    m_pszRegistryKey = m_registryKey.GetString();
}

CString CWinApp::GetProfilePath() const
{
    // A path set with SetProfilePath wins. Otherwise the file is the application name plus
    // ".settings" in the current directory, worked out anew at each call, so a change of directory
    // changes the file used.
    if (!m_profilePath.IsEmpty())
        return m_profilePath;
    CString name = m_strAppName.IsEmpty() ? CString(u"zarn") : m_strAppName;
    return FromQString(QDir::current().absoluteFilePath(ToQString(name + u".settings")));
}

void CWinApp::SetProfilePath(const CString& path) { m_profilePath = path; }

namespace {
QString SettingsKey(LPCTSTR section, LPCTSTR entry)
{
    return ToQString(section) + u'/' + ToQString(entry);
}
}  // namespace

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    QSettings s(ToQString(GetProfilePath()), QSettings::IniFormat);
    const QVariant v = s.value(SettingsKey(lpszSection, lpszEntry));
    // Only a missing entry gives the default; an entry stored as empty text is returned empty.
    if (!v.isValid())
        return lpszDefault ? CString(lpszDefault) : CString();
    return FromQString(v.toString());
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    QSettings s(ToQString(GetProfilePath()), QSettings::IniFormat);
    // The entry is tested first: a null entry removes the whole section whatever the value is, and
    // a null value removes just that entry.
    if (!lpszEntry)
        s.remove(ToQString(lpszSection));
    else if (!lpszValue)
        s.remove(SettingsKey(lpszSection, lpszEntry));
    else
        s.setValue(SettingsKey(lpszSection, lpszEntry), ToQString(lpszValue));
    // Writing out now lets status() report whether the file could be written.
    s.sync();
    return s.status() == QSettings::NoError;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    QSettings s(ToQString(GetProfilePath()), QSettings::IniFormat);
    bool ok = false;
    const int v = s.value(SettingsKey(lpszSection, lpszEntry)).toInt(&ok);
    // A missing entry or text that is not a number gives the default. Negative values pass through
    // the unsigned result, so a caller expecting -1 must cast back to int.
    return static_cast<UINT>(ok ? v : nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    CString v;
    // Numbers are stored as decimal text, so GetProfileString can read them too.
    v.Format(u"%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, v);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // Calling this again replaces the list. With nMaxMRU 0 there is no list, and adding or saving
    // then does nothing.
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU > 0) {
        m_pRecentFileList = new CRecentFileList(0xE110, u"Recent File List", u"File%d", static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList) {
        m_pRecentFileList->Add(lpszPathName);
        // Written at each addition, so the entry does not depend on ExitInstance being reached.
        m_pRecentFileList->WriteList();
    }
}

// ---------------------------------------------------------------------------
// Cursors.

void CWinApp::DoWaitCursor(int nCode)
{
    // Calls with 1, 1, -1, -1 take the count through 1, 2, 1, 0, so the arrow returns only at the
    // last. A surplus -1 stays at 0, and code 0 keeps the count and just sets the matching cursor
    // again.
    m_nWaitCursorCount = nCode == 0 ? m_nWaitCursorCount : std::max(0, m_nWaitCursorCount + nCode);
    SetCursor(AfxLoadStandardCursor(m_nWaitCursorCount > 0 ? IDC_WAIT : IDC_ARROW));
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const { return AfxLoadStandardCursor(lpszCursorName); }

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    // The number itself travels in the pointer argument, so it must not be read as text.
    return AfxLoadStandardCursor(reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(nIDResource)));
}
