#pragma once
// CAlternateAnalysesDlg: "Alternative Analyses" (template 335). Mode 0 lists
// the propositions of a verse with their alternative analyses and keeps,
// per verse, the ones ticked (a SelectionList); mode 1 lets a person tick
// the sentences of a verse to copy into the grammar issue chosen.
// Modeless for the development view (OK and Cancel post WM_USER+27 to the
// owner, wParam 1 or 2), modal for the other openers.
#include "platform/afx.h"
#include "platform/ui.h"
#include "shared/Datatbl.h"
#include "shared/RichEdit3Ctrl.h"

class CQM1Doc;

class CAlternateAnalysesDlg : public CDialog {
public:
    enum { IDD = 335 };
    static constexpr int IDC_REFERENCE = 1214;
    static constexpr int IDC_NEXT_VERSE = 1110;
    static constexpr int IDC_PREVIOUS_VERSE = 1228;
    static constexpr int IDC_INCLUDE_ALL = 1770;
    static constexpr int IDC_GRID = 1767;
    static constexpr int IDC_ENGLISH = 1771;
    static constexpr int IDC_RESET = 1772;
    static constexpr int IDC_GRAMMAR_ISSUE_LABEL = 2100;
    static constexpr int IDC_GRAMMAR_ISSUE = 1291;
    static constexpr int MaxRows = 100;
    static constexpr UINT ClosedMessage = WM_USER + 27;

    explicit CAlternateAnalysesDlg(CWnd* parent = nullptr);
    ~CAlternateAnalysesDlg() override;
    // The modeless dialog of an owner, made later by Create.
    static std::unique_ptr<CAlternateAnalysesDlg> ForOwner(CWnd* owner);
    BOOL Create();

    int Mode = 0;
    CWnd* Owner = nullptr;
    CQM1Doc* Document = nullptr;
    int CurrentBook = 1, CurrentChapter = 1, CurrentVerse = 1;
    int SourceTextType = 4;
    CString ReferenceText;
    BOOL IncludeAllAlternatives = FALSE;
    BOOL InitialIncludeAll = FALSE;
    // Per grid row: -1 a separator, 0 a proposition, n its n-th alternative.
    int RowKinds[MaxRows] = {};
    BOOL SelectionsChanged = FALSE;
    int GrammarIssueIndex = -1;
    CString GrammarIssueName;
    CString TickedRows;
    CDatatbl Grid;
    CRichEdit3Ctrl EnglishText;
    CComboBox GrammarIssueCombo;

    // "p,a": the proposition (from 1) and alternative (0 the primary) of a row.
    CString GetRowSelectionCode(int row);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnNextVerse();
    afx_msg void OnPreviousVerse();
    afx_msg void OnResetAllAlternativeAnalyses();
    afx_msg void OnAlwaysIncludeAllAlternativeAnalyses();
    afx_msg void OnSelChangeGrammarIssue();
    void OnClickGrid1767(short button, long row, long column, long shift, long* cancel);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    CDataGrid* G() const;
    void FillAlternativesGrid();
    // Appends the proposition's row, one row per alternative ("^"-ended in
    // alternatives) and a separator; the row after the separator.
    int AddPropositionRows(int row, const CString& proposition, CString alternatives);
    void AppendRow(int kind, const CString& tick, const CString& number, const CString& words);
    void LoadSelections();
    void SaveSelections();
    void FillGrammarIssueCombo();
    void FillSentencesGrid();
    void ShowEnglishText();
    void StepTo(BOOL next);
    void CloseWith(int answer);
    BOOL m_rowsCut = FALSE;
};
