#pragma once
// CSelectRuleToEditDlg: "Select a rule to edit". Lists grammar rules and
// opens the editor of the rule the person double-clicks. Mode 1 lists the
// rules named by a rules text (a generated word's history, or a list a screen
// built itself); any other mode lists the project's recently edited rules,
// whose comments a right click edits. The caller sets Mode, RulesText and
// Document and runs DoModal; nothing is read back.
//
// A rules text is CR LF-separated lines "phrase@[detail@]type@category@group
// name@rule number". The phrases "inserted by", "moved by", "positioned by"
// and "inserted at end by" carry no detail; every other phrase (the empty one
// of lists that begin with "@@" among them) does.
#include <functional>
#include <vector>

#include "platform/ui.h"
#include "resources/ResourceIds.h"

class CQM1Doc;

// The gloss and comment dialog asking for a rule change's comment
// (shared/NewWordGlossDlg.cpp).
BOOL AskRuleComment(CWnd* parent, CQM1Doc& doc, CString& text);

class CSelectRuleToEditDlg : public CDialog {
public:
    enum { IDD = IDD_SELECT_RULE_TO_EDIT };

    explicit CSelectRuleToEditDlg(CWnd* pParent = nullptr);

    // Set by the caller.
    int Mode = 2;
    CString RulesText;
    CQM1Doc* Document = nullptr;

    CListCtrl RuleList;
    int ClickedRow = -1;
    int SelectedRow = -1;
    // Type, category, group number and rule number of the row being opened.
    int SelectedRule[4] = {-1, -1, -1, -1};

    // One rule named by a rules text.
    struct RuleReference {
        int Type = -1;
        int Category = -1;
        CString GroupName;
        int RuleNumber = -1;
        // The line from the type on, as written.
        CString Text;
    };
    // The rules a rules text names, each once, in the place of its last
    // mention. Lines that name no rule ("-" or "*"), and lines without the
    // four fields of a rule reference or with a type, category or rule
    // number that is not a number, are left out.
    static std::vector<RuleReference> ParseRulesText(const CString& text);

    // What is handed to a rule editor and what it hands back after IDOK.
    struct RuleEditorRun {
        CQM1Doc* Document = nullptr;
        int Category = -1;
        int GroupNumber = -1;
        int RuleNumber = -1;
        int EditorMode = 0;            // spellout editor: 1 spellout, 2 pronoun and switch reference spellout
        int RuleKind = 0;              // restructuring editor: 0, 6, 7, 9, 10 or 11
        BOOL ProjectDatabase = FALSE;  // phrase structure and idiom editors: TRUE
        // After IDOK.
        CString RuleName;
        int Status = 1;         // 0 = off
        int SpelloutKind = -1;  // spellout editor: 0 Simple .. 5 Suppletive Forms
    };
    // Each editor runs modally through its hook and gives IDOK or IDCANCEL;
    // the layer that builds the editor sets the hook. Unset, a double-click
    // on a rule of that editor does nothing.
    using RuleEditorHook = std::function<INT_PTR(CWnd* parent, RuleEditorRun& run)>;
    static inline RuleEditorHook AgreementRuleEditor;             // CAgreementRuleDlg (type 1)
    static inline RuleEditorHook SpelloutRuleEditor;              // CSpelloutRuleDlg (4, 14)
    static inline RuleEditorHook WordMorphophonemicRuleEditor;    // CWordMorphophonemicRuleDlg (5)
    static inline RuleEditorHook CliticRuleEditor;                // CCliticRuleDlg (6)
    static inline RuleEditorHook PhraseStructureRuleEditor;       // CPhraseStructureRuleDlg (8)
    static inline RuleEditorHook IdiomRuleEditor;                 // CIdiomRuleDlg (9)
    static inline RuleEditorHook LexicalFormSelectionRuleEditor;  // CLexicalFormSelectionRuleDlg (11)
    static inline RuleEditorHook RestructuringRuleEditor;         // CRestructuringRuleDlg (7, 10, 12, 13, 22, 23)
    // The rule-change comment dialog: text holds the comment, "~!~" and its
    // font runs (or nothing) before, and what the person entered after; FALSE
    // when cancelled. Unset, no comment is asked.
    static inline std::function<BOOL(CWnd* parent, CQM1Doc& doc, CString& text)> RuleCommentDialog = AskRuleComment;

    static CString RuleTypeLabel(int type, BOOL recentList);
    static CString CategoryLabel(int category, BOOL recentList);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnClickRuleList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblclkRuleList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRclickRuleList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void LayOut(int& width);
    void FillRulesText(int width);
    void FillRecentlyEdited(int width);
    // The list position of each row: its rule in Rows (mode 1) or its index
    // among the recently edited rules.
    std::vector<RuleReference> Rows;
    std::vector<int> RecentIndex;
    // Opens the editor of SelectedRule; TRUE when it ended with OK, with the
    // row's new "Rule's Name" text.
    BOOL RunEditor(const CString& prefix, const CString& groupName, CString& ruleText);
    // Records the edited rule, with a comment when the project asks for one.
    void RecordChange();
};
