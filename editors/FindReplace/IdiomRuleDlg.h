#pragma once
// CIdiomRuleDlg: the find/replace rule editor. A Standard rule replaces each
// of its "|"-separated input strings by the output string in the same place;
// a Punctuation rule deletes blanks before and after the characters of its
// two strings and rewrites by a table of up to 100 rows. Project rules are
// rule type 9, rules of the source-analysis side type 17; both are rows of
// Rules_FindReplace. Modeless, it posts WM_USER+12 to its owner as it closes
// (1 OK, 2 Cancel); modal, it ends with IDOK or IDCANCEL.
#include "editors/FindReplace/FindReplaceIds.h"
#include "editors/FindReplace/PunctuationTable.h"
#include "editors/Frame/RuleEditorFrame.h"
#include "shared/Datatbl.h"

#include <memory>

class CIdiomRuleDlg : public RuleEditorFrame {
public:
    enum { IDD = IDD_IDIOM_RULE };

    // Modal, over the parent; ruleStore 1 the project, 2 the source side.
    explicit CIdiomRuleDlg(CWnd* pParent = nullptr, int ruleStore = 1);
    // Modeless: the owner gets WM_USER+12.
    static std::unique_ptr<CIdiomRuleDlg> ForOwner(CWnd* owner, int ruleStore = 1);
    BOOL Create();

    CWnd* Owner = nullptr;
    const int RuleStore;
    int RuleRow = -1;
    int RuleTypeIndex = -1;
    CString InputText, OutputText;
    PunctuationTable Table;
    int CurrentTableRow = -1;
    // The write succeeded at the last OK (nothing is written for another
    // project's rule).
    BOOL Saved = FALSE;

    CRichEdit3Ctrl InputBox, OutputBox;
    CDatatbl TableGrid;

    // The grid's events, as the grid raises them.
    void OnGridCellEdit(short button, long row, long column, long shift, long* cancel);
    void OnGridKeyDown(short* keyCode, short shift);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // A source-side rule's references are the ontology's, under its group there.
    CString ShownReferences() override;

    afx_msg void OnSelchangeRuleType();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    void LoadRule();
    void LayOutRuleType();
    void ShowTable();
    // A Punctuation rule's stored table into the rows (the grid shows them once it exists).
    void LoadPunctuationTable(const CString& text);
    void Close(WPARAM how);
    BOOL CheckStrings();
};
