#pragma once
// The label of a rule item in the rule trees (the Lexical Rules dialog's and
// the development view's): "n. ", a prefix for some families, the rule's
// name without its font runs, and "  OFF" for a rule that is off.
#include <vector>

#include "platform/afx.h"
#include "platform/ui.h"

class CQM1Doc;

struct RuleTreeLabelOptions {
    // "n. " in front (the source transfer tree leaves it out).
    BOOL numbered = TRUE;
    // The kind label (lexical, spellout, affix hopping, pronoun spellout) or
    // source-language label (transfer, theta grid, identification, complex
    // concepts) in front of the name.
    BOOL prefixed = TRUE;
    // Two leading blanks of the stored name go even when it has no "^" (the
    // development view's labels); otherwise only with a "^".
    BOOL alwaysDropBlanks = FALSE;
};

// Rule n (from 1) of a group, read from this project (projectSide) or the
// source side; a non-empty language reads that project's database instead.
CString RuleTreeLabel(CQM1Doc& doc, int ruleType, int category, const CString& groupName, int n,
    BOOL projectSide, const CString& language, const RuleTreeLabelOptions& options = {});

// The stored name up to its first "^"; with a "^" (or alwaysDropBlanks) two
// leading blanks are dropped.
CString RuleTreeNameText(const CString& storedName, BOOL alwaysDropBlanks = FALSE);

// The lines of a group's rule list (CR LF-separated), each up to its "^"
// as RuleTreeNameText cuts it.
std::vector<CString> RuleListLabels(const CString& list);

// Appends an item with its data as the last child of parent; a label longer
// than 999 characters is cut there, as the trees have always shown it.
HTREEITEM AppendRuleTreeItem(CTreeCtrl& tree, const CString& text, DWORD_PTR data, HTREEITEM parent);
