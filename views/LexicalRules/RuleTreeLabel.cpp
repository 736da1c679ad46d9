/*
 * Turns stored rule names into the text shown in the rule trees. RuleTreeLabel puts together
 * number, family prefix, cut name and OFF mark, and RuleListLabels cuts a whole list of names;
 * both rely on RuleTreeNameText for the cut, so single and listed names come out alike.
 */
#include "views/LexicalRules/RuleTreeLabel.h"

#include "document/QM1Doc.h"

CString RuleTreeNameText(const CString& storedName, BOOL alwaysDropBlanks)
{
    CString name = storedName;
    // Always: the blanks go before the cut (the development view's order).
    if (alwaysDropBlanks && name.Left(2) == u"  ")
        name = name.Mid(2);
    // By default "  Plural^3,L8" gives "Plural", but "  Plural" without a caret keeps its blanks.
    // Only one of the two drops can run, so never more than two blanks go.
    const int caret = name.Find(u'^');
    if (caret < 0)
        return name;
    name = name.Left(caret);
    if (!alwaysDropBlanks && name.Left(2) == u"  ")
        name = name.Mid(2);
    return name;
}

CString RuleTreeLabel(CQM1Doc& doc, int ruleType, int category, const CString& groupName, int n, BOOL projectSide,
    const CString& language, const RuleTreeLabelOptions& options)
{
    CString prefix;
    if (options.prefixed) {
        if (ruleType == 0 || ruleType == 4 || ruleType == 11 || ruleType == 14) {
            // A named language wins; otherwise the project side passes an empty name and the
            // source side its rule database.
            const CString database =
                !language.IsEmpty() ? language : projectSide ? CString() : doc.SourceRuleDatabaseName();
            prefix = doc.GetSpelloutRuleKindLabel(ruleType, category, groupName, n, database);
        } else if (ruleType == 3 || ruleType == 10 || ruleType == 12 || ruleType == 13 || ruleType == 15) {
            prefix = doc.GetRuleSourceLanguageLabel(ruleType, groupName, n, projectSide, language);
        }
    }
    const CString name =
        RuleTreeNameText(doc.GetRuleName(ruleType, category, groupName, n, projectSide, language),
            options.alwaysDropBlanks);
    CString text;
    if (options.numbered)
        text.Format(u"%d. ", n);
    text += prefix + name;
    if (!doc.GetRuleStatus(ruleType, category, groupName, n, projectSide, language))
        text += u"  OFF";
    return text;
}

std::vector<CString> RuleListLabels(const CString& list)
{
    std::vector<CString> labels;
    for (int start = 0; start < list.GetLength();) {
        // In "A^1\r\nB" the first line ends at 3 and the next starts at 5, giving "A" and "B". A
        // blank line between others yields an empty label, a CR LF at the very end yields none.
        int end = list.Find(u"\r\n", start);
        if (end < 0)
            end = list.GetLength();
        labels.push_back(RuleTreeNameText(list.Mid(start, end - start)));
        start = end + 2;
    }
    return labels;
}

HTREEITEM AppendRuleTreeItem(CTreeCtrl& tree, const CString& text, DWORD_PTR data, HTREEITEM parent)
{
    HTREEITEM item = tree.InsertItem(text.Left(999), parent, TVI_LAST);
    if (item)
        tree.SetItemData(item, data);
    return item;
}
