#pragma once
// CExportGrammarOptionsDlg: "Export Grammar Options" (template 301). It only
// collects what a grammar export holds and how it is laid out; the
// development view reads the eight option members when the dialog reports
// OK (WM_USER+46, wParam 1) and writes the file. Modeless with an owner
// (the view keeps one for its lifetime, so the check boxes keep the last
// choices), modal without one.
#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;
struct ExportGrammarOptions;

class CExportGrammarOptionsDlg : public CDialog {
public:
    enum { IDD = 301 };

    // Modeless: `owner` gets WM_USER+46.
    static std::unique_ptr<CExportGrammarOptionsDlg> ForOwner(CWnd* owner);
    explicit CExportGrammarOptionsDlg(CWnd* pParent = nullptr);
    ~CExportGrammarOptionsDlg() override;
    BOOL Create();

    int IncludeComments = 0;
    int IncludeTurnedOffRules = 0;
    int IncludeReferences = 0;
    int FileFormat = -1;  // 0 HTML, 1 plain text
    int IncludeSummaries = 0;
    int Organization = -1;  // 0 by topic, 1 by rules
    int IncludeEnvironments = 0;
    int IncludeTargetNotes = 0;
    CQM1Doc* Document = nullptr;
    CWnd* Owner = nullptr;
    // Where the owner reads the options as the close message arrives (the
    // opener table's results); may be null.
    ExportGrammarOptions* Results = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnOrderTopics();
    afx_msg void OnByTopic();
    afx_msg void OnByRules();
    void HandOver();
    DECLARE_MESSAGE_MAP()
};
