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

#include "openers/WindowOpeners.h"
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
        BOOL CategoryFree = FALSE;  // the category field was empty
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

    // The rule's editor runs modally through the opener table: it gets the
    // rule (category, group and rule numbers; mode 1 or 2 for the spellout
    // editor, the kind for the restructuring editor, the project side for
    // the phrase structure and idiom editors) and gives IDOK or IDCANCEL,
    // with the saved name, status and (spellout) kind after IDOK. The
    // editor of a rule type of this list (the restructuring types 7, 10, 12,
    // 13, 22, 23 numbered as the recent list numbers them).
    static OpenerWindow EditorOfListedType(int type);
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
    // A column laid out narrower than its heading or its texts (the rule's
    // name, of what the layout leaves) takes what they need; the other
    // columns give up what theirs do not need, and what is still wanting
    // the list scrolls to.
    void FitColumns();
    std::vector<int> LaidWidths;  // each column's width as laid out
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
