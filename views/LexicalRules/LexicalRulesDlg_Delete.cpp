// Delete in the grammar tree: the selected rule (its item goes, the rules
// after it move up one), or the selected group with all its rules (the tree
// is built again). Lexical forms and another project's rules are not deleted
// here.
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::DeleteRuleOrGroup()
{
    if (!m_pDoc)
        return;
    if (m_nMode == 5 || m_nMode == 7) {
        AfxMessageBox(u"You are not permitted to delete groups or rules when looking at another language's grammar.");
        return;
    }
    if (m_nRule < 1 && m_nMode == 1) {
        AfxMessageBox(u"If you want to delete a form, then close this dialog, click the header cell of the column that "
                      u"you want to delete, and then push the Delete key.");
        return;
    }
    // A category or heading is no group: there is nothing to delete.
    if (m_nGroup < 1)
        return;
    const SelectedGroup group = GetSelectedGroup();
    if (group.groupName.IsEmpty())
        return;

    if (m_nRule < 1) {
        CString question;
        question.Format(u"Are you sure you want to delete this Group and all of its rules: %s",
            group.groupName.GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
        CWaitCursor wait;
        if (!m_pDoc->DeleteRuleGroupAndRules(group.ruleType, m_nCategory, group.groupName, group.targetSide)) {
            AfxMessageBox(u"The group could not be deleted.  Nothing was changed.");
            return;
        }
        RebuildRuleTree();
        return;
    }

    const HTREEITEM item = m_hSelectedItem;
    if (!item)
        return;
    CString question;
    question.Format(u"Are you sure you want to delete this rule: %s", GetDisplayedRuleName(group, m_nRule).GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    const int before = m_pDoc->CountRulesInGroup(group.ruleType, m_nCategory, group.groupName, group.targetSide,
        CString());
    m_pDoc->DeleteRule(group.ruleType, m_nCategory, group.groupName, m_nRule, group.targetSide);
    // The store has said why when it could not delete: the tree stays.
    if (m_pDoc->CountRulesInGroup(group.ruleType, m_nCategory, group.groupName, group.targetSide, CString()) !=
        before - 1)
        return;
    RenumberRuleItems(m_RuleTree.GetNextSiblingItem(item), -1);
    m_RuleTree.DeleteItem(item);
    m_hSelectedItem = m_RuleTree.GetSelectedItem();
    if (m_nMode == 1) {
        m_bLexiconChanged = TRUE;
        m_pDoc->ShowArrowCursor();
    }
}

void CLexicalRulesDlg::RebuildRuleTree()
{
    m_hSelectedItem = nullptr;
    switch (m_nMode) {
    case 1: BuildLexicalFormTree(); break;
    case 2: BuildSourceTransferRulesTree(); break;
    case 3: BuildTransferRulesTree(); break;
    case 4: BuildVPGenerationTree(); break;
    case 6: BuildGrammarTree(); break;
    default: break;
    }
}
