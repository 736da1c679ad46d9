// The trees of one rule family: a category's lexical forms and their rules
// (modes 1 and 7), the source transfer rules (mode 2), the transfer rules
// (mode 3) and the rules that generate verb phrases (mode 4).
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"
#include "views/LexicalRules/RuleTreeLabel.h"

namespace {

// Categories count from 1, so 3 gives "Adjective Forms"; a number outside 1 to 8 gives an empty
// caption.
CString FormsRootCaption(int category)
{
    static const LPCTSTR captions[] = {u"Noun Forms", u"Verb Forms", u"Adjective Forms", u"Adverb Forms",
        u"Adposition Forms", u"Conjunction Forms", u"Pronoun Forms", u"Particle Forms"};
    return category >= 1 && category <= 8 ? CString(captions[category - 1]) : CString();
}

}  // namespace

// The question appears only after a failed deletion. Answering No ends the loop, and the caller
// goes on to build its tree.
void CLexicalRulesDlg::DeleteAllTreeItems()
{
    while (!m_RuleTree.DeleteAllItems() &&
           AfxMessageBox(u"Failed to delete all of the tree contol's entries. Try Again?", MB_YESNO) == IDYES) {
    }
}

// Caps the number of rule rows under one group. A count equal to the limit passes without a
// warning; one more gives the warning and the limit.
int CLexicalRulesDlg::ShownRuleCount(int count, int limit)
{
    if (count <= limit)
        return count;
    WarnTreeCapacity();
    return limit;
}

// Form and rule numbers count from 1, so a zero in the item data marks the level: the root has
// group 0, a form has rule 0. DropItem relies on this to refuse the root and to tell a form from a
// rule.
void CLexicalRulesDlg::BuildLexicalFormTree()
{
    if (!m_pDoc)
        return;
    CTreeCtrl& tree = m_RuleTree;
    m_bCapacityWarned = FALSE;
    m_pDoc->ShowWaitCursor();
    DeleteAllTreeItems();
    HTREEITEM root = AppendRuleTreeItem(tree, FormsRootCaption(m_nCategory), 0, TVI_ROOT);
    const int forms = m_pDoc->GetLexicalFormCount(m_nCategory, m_strOtherLanguage);
    // An item that could not be inserted has a null handle; the loop conditions then skip what
    // would hang below it.
    for (int n = 1; root && n <= forms; ++n) {
        const CString formName = m_pDoc->GetLexicalFormName(m_nCategory, n, m_strOtherLanguage);
        HTREEITEM formItem = AppendRuleTreeItem(tree, formName, FormTreeItemData::Make(n, 0), root);
        const int rules = ShownRuleCount(m_pDoc->GetLexicalRuleCount(m_nCategory, formName, m_strOtherLanguage),
            kMaxRulesInGroup);
        for (int k = 1; formItem && k <= rules; ++k)
            AppendRuleTreeItem(tree,
                RuleTreeLabel(*m_pDoc, 0, m_nCategory, formName, k, TRUE, m_strOtherLanguage),
                FormTreeItemData::Make(n, k), formItem);
        // Expanded only once the rules are in, since a tree item without children cannot be
        // expanded.
        if (formItem)
            tree.Expand(formItem, TVE_EXPAND);
    }
    if (root)
        tree.Expand(root, TVE_EXPAND);
    m_pDoc->ShowArrowCursor();
}

// Three levels below the root: categories 1 to 8, their groups, and the rules. They are read as
// type 3 with the project side off, the same arguments that DropItem uses in mode 2 before it
// calls for this rebuild.
void CLexicalRulesDlg::BuildSourceTransferRulesTree()
{
    if (!m_pDoc)
        return;
    CTreeCtrl& tree = m_RuleTree;
    m_bCapacityWarned = FALSE;
    DeleteAllTreeItems();
    const CString caption =
        CString(u"Source Transfer Rules") + (m_nSourceTextType < 1 ? u"  (Hebrew)" : u"  (Greek)");
    // The root has a data value of its own instead of the plain 0 used in the form and transfer
    // trees.
    HTREEITEM root = AppendRuleTreeItem(tree, caption, SourceTreeItemData::kRoot, TVI_ROOT);
    // The source side's own rules: no project, no language.
    const RuleTreeLabelOptions bare{.numbered = FALSE, .prefixed = FALSE};
    for (int category = 1; root && category <= 8; ++category) {
        HTREEITEM categoryItem =
            AppendRuleTreeItem(tree, CategoryCaption(category), SourceTreeItemData::Make(category, 0, 0), root);
        // Groups beyond the limit are left out without a warning, while surplus rules in a group
        // do raise one.
        const int groups = std::min(m_pDoc->GetRuleGroupCount(3, category, FALSE), kMaxGroups);
        for (int g = 1; categoryItem && g <= groups; ++g) {
            const CString name = m_pDoc->GetRuleGroupName(3, category, g, FALSE);
            HTREEITEM groupItem =
                AppendRuleTreeItem(tree, name, SourceTreeItemData::Make(category, g, 0), categoryItem);
            const int rules = ShownRuleCount(m_pDoc->CountRulesInGroup(3, category, name, FALSE, CString()),
                kMaxRulesInGrammarGroup);
            for (int k = 1; groupItem && k <= rules; ++k)
                AppendRuleTreeItem(tree, RuleTreeLabel(*m_pDoc, 3, category, name, k, FALSE, CString(), bare),
                    SourceTreeItemData::Make(category, g, k), groupItem);
        }
    }
    if (root)
        tree.Expand(root, TVE_EXPAND);
}

// Fetches a group's rules with one list call instead of one label call per rule. groupData must
// have rule 0, because the rule number is simply added to it: the third line is labelled "3. " and
// gets groupData + 3.
void CLexicalRulesDlg::AppendRuleListItems(int ruleType, int category, const CString& groupName,
    DWORD_PTR groupData, HTREEITEM groupItem, int limit)
{
    int k = 0;
    for (const CString& line : RuleListLabels(m_pDoc->ListGroupRules(ruleType, category, groupName, TRUE, CString()))) {
        // The counter goes up before the test, so exactly limit rows are added and the warning
        // comes at the first one too many.
        if (++k > limit) {
            WarnTreeCapacity();
            break;
        }
        CString label;
        label.Format(u"%d. ", k);
        AppendRuleTreeItem(m_RuleTree, label + line, groupData + k, groupItem);
    }
}

// Transfer rules have no category level: they are read as type 10 under category 1, and the items
// use the same group and rule data as the form tree. Only the root is expanded, so groups start
// closed.
void CLexicalRulesDlg::BuildTransferRulesTree()
{
    if (!m_pDoc)
        return;
    CTreeCtrl& tree = m_RuleTree;
    m_bCapacityWarned = FALSE;
    m_pDoc->ShowWaitCursor();
    DeleteAllTreeItems();
    HTREEITEM root = AppendRuleTreeItem(tree, u"Transfer Rules", 0, TVI_ROOT);
    const int groups = m_pDoc->GetRuleGroupCount(10, 1, TRUE);
    for (int g = 1; root && g <= groups; ++g) {
        const CString name = m_pDoc->GetRuleGroupName(10, 1, g, TRUE);
        const DWORD_PTR data = FormTreeItemData::Make(g, 0);
        if (HTREEITEM groupItem = AppendRuleTreeItem(tree, name, data, root))
            AppendRuleListItems(10, 1, name, data, groupItem, kMaxRulesInGroup);
    }
    if (root)
        tree.Expand(root, TVE_EXPAND);
    m_pDoc->ShowArrowCursor();
}

// The families stand side by side as top-level items, without a common root, and none is expanded.
void CLexicalRulesDlg::BuildVPGenerationTree()
{
    if (!m_pDoc)
        return;
    using Data = GrammarTreeItemData;
    CTreeCtrl& tree = m_RuleTree;
    m_bCapacityWarned = FALSE;
    m_pDoc->ShowWaitCursor();
    DeleteAllTreeItems();
    // The groups of a rule type and category under parent, each with its rules.
    auto groups = [&](int ruleType, int category, int index, HTREEITEM parent) {
        // Does nothing for a null parent, so a caption that failed to insert gets no groups.
        const int count = std::min(m_pDoc->GetRuleGroupCount(ruleType, category, TRUE), kMaxGroups);
        for (int g = 1; parent && g <= count; ++g) {
            const CString name = m_pDoc->GetRuleGroupName(ruleType, category, g, TRUE);
            // The item data holds the index, while the document is asked with the category; the
            // two may differ, so they must not be swapped.
            const DWORD_PTR data = Data::Make(ruleType, index, g, 0);
            if (HTREEITEM groupItem = AppendRuleTreeItem(tree, name, data, parent))
                AppendRuleListItems(ruleType, category, name, data, groupItem, kMaxRulesInGrammarGroup);
        }
    };
    auto verbCategories = [&](int ruleType, HTREEITEM family, std::initializer_list<int> indexes) {
        // The category item is inserted while the arguments are evaluated, so it exists before its
        // groups are added under it.
        for (int index : indexes)
            groups(ruleType, CategoryOfIndex(index), index,
                AppendRuleTreeItem(tree, CategoryCaption(index), Data::Make(ruleType, index, 0, 0), family));
    };
    // This family gets a caption only, with no groups or rules below it.
    AppendRuleTreeItem(tree, u"Target Tense/Aspect/Mood Rules", Data::Make(17, 0, 0, 0), TVI_ROOT);
    // No category level here: the rules are read under category 1, but the items carry index 0.
    groups(10, 1, 0, AppendRuleTreeItem(tree, u"Structural Adjustment Rules", Data::Make(10, 0, 0, 0), TVI_ROOT));
    verbCategories(1, AppendRuleTreeItem(tree, u"Feature Copying Rules", Data::Make(1, 0, 0, 0), TVI_ROOT),
        {2, 10, 13});
    verbCategories(4, AppendRuleTreeItem(tree, u"Spellout Rules", Data::Make(4, 0, 0, 0), TVI_ROOT), {2, 10, 13});
    verbCategories(8, AppendRuleTreeItem(tree, u"Phrase Structure Rules", Data::Make(8, 0, 0, 0), TVI_ROOT), {10});
    m_pDoc->ShowArrowCursor();
}
