#pragma once
// CWinApp: the application object. Its Run loop processes pending events,
// then calls OnIdle(count) with a rising count while OnIdle returns TRUE,
// then waits for more events; a quit posted at any time (even before the loop
// starts, from a constructor) ends it.
#include "platform/afx/String.h"
#include "platform/afx/StringArray.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/RecentFileList.h"
#include "platform/ui/WinTypes.h"

#include <vector>

class CWnd;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;

class CWinApp : public CCmdTarget {
public:
    // The newest CWinApp alive is the application (AfxGetApp); a test may make
    // its own while another exists, and the older one is current again after.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // Called by AfxWinMain before the window system starts, with the command
    // line already set: FALSE ends the program at once with exit code 1. By
    // default it refuses (one line on the error output) when there is no
    // display to show windows on and no Qt platform was chosen.
    virtual BOOL ChooseWindowSystem();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    // Called when no event is pending; TRUE asks for another call.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The command line: SetCommandLine(argc, argv) stores it; ParseCommandLine
    // hands each parameter to the info object, a "-" or "/" prefix removed and
    // the flag TRUE (an absolute path, "/" and a further "/" or an existing
    // file or folder, is no flag).
    void SetCommandLine(int argc, const char* const* argv);
    void SetCommandLine(const CStringArray& args);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    virtual BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Document templates and files (the frame classes provide these).
    // Set by the frame classes: opens a new (path nullptr) or existing
    // document on a template; nullptr when that failed.
    using DocumentOpener = CDocument* (*)(CDocTemplate* pTemplate, LPCTSTR lpszPathName);
    static void SetDocumentOpener(DocumentOpener opener);
    void AddDocTemplate(CDocTemplate* pTemplate);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void OnFileNew();
    CDocTemplate* GetFirstDocTemplate() const;

    // Profile settings: a settings file of ours in the working folder (the
    // only thing the original kept in the registry).
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // The settings file (default: "<app name>.settings" in the working folder).
    CString GetProfilePath() const;
    void SetProfilePath(const CString& path);

    // Cursors: nCode 1 shows the wait cursor (nested), -1 takes one back,
    // 0 restores it after something else changed the cursor.
    virtual void DoWaitCursor(int nCode);
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;

    // The program's title, as its main window shows it ("Zarn"); message
    // boxes take it as their caption. The name (m_strAppName) stays the
    // executable's, which names the settings file.
    void SetAppTitle(const CString& title) { m_strAppTitle = title; }
    const CString& GetAppTitle() const { return m_strAppTitle; }

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = 1;  // SW_SHOWNORMAL
    CRecentFileList* m_pRecentFileList = nullptr;
    // The exit code of the last Run.
    int m_nExitCode = 0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CWinApp* m_pPrevApp = nullptr;
    CStringArray m_args;
    CString m_profilePath;
    CString m_registryKey;
    CString m_strAppTitle;
    int m_nWaitCursorCount = 0;
    std::vector<CDocTemplate*> m_templates;
};

// The program's entry: makes the Qt application (text at 96 DPI), puts the
// screen in charge of message boxes and progress windows, hands the command
// line to the application object, runs InitInstance and then the message
// loop; the exit code. main() is `return AfxWinMain(argc, argv);`
// with the application object a global.
int AfxWinMain(int argc, char** argv);

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Ends the application's Run loop with `nExitCode` (also when posted before
// the loop starts). Nested modal loops end first.
void AfxPostQuitMessage(int nExitCode);
void PostQuitMessage(int nExitCode);
// TRUE while a quit is pending; Run clears it when it returns.
BOOL AfxIsQuitPending();
