#pragma once
// The application object: starts the program (the document loads the project
// before the main window exists), keeps what the command line asked for and
// runs the one pending background job in idle time.
#include <vector>

#include "document/PendingJob.h"
#include "document/ProgramConstants.h"
#include "platform/ui.h"

class CQM1CommandLineInfo : public CCommandLineInfo {
public:
    // "--export-lexical-forms DIR" (the framework takes off one "-" or "/").
    void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override;
    BOOL IsExportLexicalForms() const { return ExportLexicalForms; }
    CString& GetExportFolder() { return ExportFolder; }

    BOOL ExportLexicalForms = FALSE;
    CString ExportFolder;
    // 1 while the next plain parameter is the export folder.
    int ParseState = 0;
};

class CQM1App : public CWinApp {
public:
    CQM1App();

    BOOL ChooseWindowSystem() override;
    BOOL InitInstance() override;
    int ExitInstance() override;
    // One step of the pending job; FALSE when there is none.
    BOOL OnIdle(LONG lCount) override;
    // Registers the job, or clears it with nullptr.
    void SetPendingJob(CQM1PendingJob* job);

    // Sets the hooks through which lower layers reach the dialogs and the
    // view of this one (the launch dialog's project activation and its
    // backup-name prompt). InitInstance calls it; tests may too.
    static void SetStartUpHooks();
    // Registers the templates, menus and pictures of every window the
    // program has. InitInstance calls it; tests may too.
    static void RegisterWindowResources();

    CQM1CommandLineInfo CommandLine;
    CQM1PendingJob* PendingJob = nullptr;
    // Riched20.dll has no counterpart: the rich edit is part of the layer.
    void* RichEditLibrary = nullptr;

private:
    // What boxes the job's steps would have shown, shown once at its end.
    std::vector<CString> m_jobMessages;
    // Those of a run that ended between its steps, shown at the next idle
    // time.
    std::vector<CString> m_endedRunMessages;
    BOOL m_inJobStep = FALSE;
    // Shows the texts as one box and empties them; nothing when empty.
    static void ShowJobMessages(std::vector<CString>& texts);
};

// The one application object (defined beside main()).
extern CQM1App theApp;
