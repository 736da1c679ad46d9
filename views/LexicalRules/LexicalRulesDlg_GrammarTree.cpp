// The whole grammar of a project (modes 5 and 6): the families under two
// roots, built at once down to the category items; the groups and rules of
// the larger families are filled in when their item is first expanded.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include <iterator>

#include "document/QM1Doc.h"
#include "views/LexicalRules/RuleTreeLabel.h"

namespace {

using Data = GrammarTreeItemData;

}  // namespace

// Captions are looked up by the tree's own index, which runs without gaps: 1 to 8 are the word
// categories, 9 to 13 the phrases and clauses, 14 and 15 the two collective headings. The position
// in the array is the index, so the order of the captions must not change. Index 0 and anything
// out of range give an empty string.
CString CLexicalRulesDlg::CategoryCaption(int index)
{
    static const LPCTSTR captions[] = {
        u"",             u"Nouns",          u"Verbs",          u"Adjectives",        u"Adverbs",
        u"Adpositions",  u"Conjunctions",   u"Pronouns",       u"Particles",         u"Noun Phrases",
        u"Verb Phrases", u"Adjective Phrases", u"Adverb Phrases", u"Clauses",      u"User Defined Categories",
        u"All Categories",
    };
    return index >= 0 && index < static_cast<int>(std::size(captions)) ? CString(captions[index]) : CString();
}

// Turns a tree index into the document's category number, which jumps after 8: 8 stays 8, 9
// becomes 101 and 15 becomes 107. Item data are made from the index, while document calls take the
// category number.
int CLexicalRulesDlg::CategoryOfIndex(int index)
{
    return index > 8 ? index + 92 : index;
}

void CLexicalRulesDlg::WarnTreeCapacity()
{
    // One message per build is enough: BuildGrammarTree clears the flag, and groups or rules
    // filled in later on expansion share it.
    if (m_bCapacityWarned)
        return;
    m_bCapacityWarned = TRUE;
    AfxMessageBox(u"This grammar has more groups or rules than this tree can tell apart.  The ones past that "
                  u"limit are not shown here.");
}

// Takes the document's category number, not the tree index, and caps the count at what the item
// data can hold. Loops over groups use this result, so that no group number goes past kMaxGroups.
int CLexicalRulesDlg::ShownGroupCount(int ruleType, int category)
{
    const int count = m_pDoc->GetRuleGroupCount(ruleType, category, m_bOwnGrammar, m_strOtherLanguage);
    if (count <= kMaxGroups)
        return count;
    WarnTreeCapacity();
    return kMaxGroups;
}

// Relies on the rule number being the lowest part of the item data: groupData carries rule 0, so
// adding n gives the data of rule n.
void CLexicalRulesDlg::AppendGroupRules(int ruleType, int category, const CString& groupName, DWORD_PTR groupData,
    HTREEITEM groupItem)
{
    int count = m_pDoc->CountRulesInGroup(ruleType, category, groupName, m_bOwnGrammar, m_strOtherLanguage);
    // A larger n would run over into the group number, and the item would be read as belonging to
    // another group.
    if (count > kMaxRulesInGrammarGroup) {
        WarnTreeCapacity();
        count = kMaxRulesInGrammarGroup;
    }
    for (int n = 1; n <= count; ++n)
        AppendRuleTreeItem(m_RuleTree,
            RuleTreeLabel(*m_pDoc, ruleType, category, groupName, n, m_bOwnGrammar, m_strOtherLanguage), groupData + n,
            groupItem);
}

void CLexicalRulesDlg::BuildGrammarTree()
{
    if (!m_pDoc)
        return;
    CTreeCtrl& tree = m_RuleTree;
    // Deleting and inserting items can move the selection; while this flag is set,
    // OnSelchangedRuleTree ignores that.
    m_bFillingTree = TRUE;
    m_bCapacityWarned = FALSE;
    m_pDoc->ShowWaitCursor();
    tree.DeleteAllItems();

    auto family = [&](LPCTSTR caption, int ruleType, HTREEITEM parent) {
        return AppendRuleTreeItem(tree, caption, Data::Make(ruleType, 0, 0, 0), parent);
    };
    // The groups of a family without categories (category 1, index 1),
    // with all their rules when asked.
    auto groups = [&](int ruleType, HTREEITEM familyItem, BOOL withRules) {
        const int count = ShownGroupCount(ruleType, 1);
        for (int g = 1; g <= count; ++g) {
            const CString name = m_pDoc->GetRuleGroupName(ruleType, 1, g, m_bOwnGrammar, m_strOtherLanguage);
            const DWORD_PTR data = Data::Make(ruleType, 1, g, 0);
            HTREEITEM groupItem = AppendRuleTreeItem(tree, name, data, familyItem);
            if (withRules && groupItem)
                AppendGroupRules(ruleType, 1, name, data, groupItem);
        }
    };
    // Puts in the category items alone. Their groups come from AddCategoryGroupItems, whose index
    // ranges have to match the ones passed here.
    auto categories = [&](int ruleType, HTREEITEM familyItem, int firstIndex, int lastIndex) {
        for (int index = firstIndex; index <= lastIndex; ++index)
            AppendRuleTreeItem(tree, CategoryCaption(index), Data::Make(ruleType, index, 0, 0), familyItem);
    };

    HTREEITEM transfer = AppendRuleTreeItem(tree, u"Transfer Grammar", 0, TVI_ROOT);
    groups(15, family(u"Complex Concept Insertion Rules and Library Rules", 15, transfer), FALSE);
    // Types 16 to 21 have no groups in the tree: a double click on the family item opens their
    // window directly.
    family(u"Feature Adjustment Rules", 20, transfer);
    family(u"Styles of Direct Speech", 16, transfer);
    family(u"Target Tense/Aspect/Mood Rules", 17, transfer);
    family(u"Relativization Structures, Strategies, and Hierarchy", 18, transfer);
    family(u"Collocation Correction Rules", 19, transfer);
    family(u"Noun-Noun Relationships", 21, transfer);
    groups(12, family(u"Theta Grid Adjustment Rules", 12, transfer), FALSE);
    groups(10, family(u"Structural Adjustment Rules", 10, transfer), FALSE);

    HTREEITEM synthesis = AppendRuleTreeItem(tree, u"Synthesizing Grammar", 0, TVI_ROOT);
    categories(1, family(u"Feature Copying and Setting Rules", 1, synthesis), 1, 13);
    categories(4, family(u"Spellout Rules", 4, synthesis), 1, 15);
    categories(6, family(u"Clitic Rules", 6, synthesis), 9, 12);
    groups(7, family(u"Movement Rules", 7, synthesis), FALSE);
    categories(8, family(u"Phrase Structure Rules", 8, synthesis), 9, 13);
    HTREEITEM pronouns = AppendRuleTreeItem(tree, u"Pronoun and Switch Reference Rules", 0, synthesis);
    // Types 13, 14, 5 and 9 get their rules now, because AddCategoryGroupItems adds nothing for
    // them.
    groups(13, family(u"Identification Rules", 13, pronouns), TRUE);
    HTREEITEM pronounSpellout = family(u"Spellout Rules", 14, pronouns);
    // For 1 and 2 the tree index and the category number are the same, so no conversion is needed.
    for (int category = 1; category <= 2; ++category) {
        HTREEITEM categoryItem =
            AppendRuleTreeItem(tree, CategoryCaption(category), Data::Make(14, category, 0, 0), pronounSpellout);
        const int count = ShownGroupCount(14, category);
        for (int g = 1; categoryItem && g <= count; ++g) {
            const CString name = m_pDoc->GetRuleGroupName(14, category, g, m_bOwnGrammar, m_strOtherLanguage);
            const DWORD_PTR data = Data::Make(14, category, g, 0);
            if (HTREEITEM groupItem = AppendRuleTreeItem(tree, name, data, categoryItem))
                AppendGroupRules(14, category, name, data, groupItem);
        }
    }
    groups(5, family(u"Word Morphophonemic Rules", 5, synthesis), TRUE);
    groups(9, family(u"Find/Replace Rules", 9, synthesis), TRUE);

    tree.Expand(transfer, TVE_EXPAND);
    tree.Expand(synthesis, TVE_EXPAND);
    m_bFillingTree = FALSE;
    m_pDoc->ShowArrowCursor();
}

// Completes one family: types 1, 4, 6 and 8 get groups under their category items, while types 7,
// 10, 12 and 15, whose groups hang directly on the family, get their rules through
// AddGroupRuleItems.
void CLexicalRulesDlg::AddCategoryGroupItems(int treeType, HTREEITEM familyItem)
{
    if (!m_pDoc || !familyItem)
        return;
    int firstIndex = 0, lastIndex = 0;
    switch (treeType) {
    case 1: firstIndex = 1, lastIndex = 13; break;
    case 4: firstIndex = 1, lastIndex = 15; break;
    case 6: firstIndex = 9, lastIndex = 12; break;
    case 8: firstIndex = 9, lastIndex = 13; break;
    case 7: case 10: case 12: case 15: AddGroupRuleItems(treeType, 1, familyItem); return;
    default: return;
    }
    CTreeCtrl& tree = m_RuleTree;
    HTREEITEM categoryItem = tree.GetChildItem(familyItem);
    // The index and the sibling move together, so the category items must stand in the order
    // BuildGrammarTree gave them, starting at firstIndex.
    for (int index = firstIndex; index <= lastIndex && categoryItem;
         ++index, categoryItem = tree.GetNextSiblingItem(categoryItem)) {
        // Children show that an earlier call did the work; without this test a second call would
        // double the groups.
        if (tree.GetChildItem(categoryItem))
            continue;
        const int category = CategoryOfIndex(index);
        const int count = ShownGroupCount(treeType, category);
        for (int g = 1; g <= count; ++g)
            AppendRuleTreeItem(tree, m_pDoc->GetRuleGroupName(treeType, category, g, m_bOwnGrammar, m_strOtherLanguage),
                Data::Make(treeType, index, g, 0), categoryItem);
    }
}

// Expects the group items to exist under item already, in group order, since g counts along with
// the siblings. Types 5 and 9 are left out because BuildGrammarTree has put in their rules.
void CLexicalRulesDlg::AddGroupRuleItems(int treeType, int category, HTREEITEM item)
{
    if (!m_pDoc || !item || treeType == 5 || treeType == 9)
        return;
    CTreeCtrl& tree = m_RuleTree;
    // The way back from CategoryOfIndex, for the item data: 101 becomes 9.
    const int index = category > 8 ? category - 92 : category;
    const int count = ShownGroupCount(treeType, category);
    HTREEITEM groupItem = tree.GetChildItem(item);
    for (int g = 1; g <= count && groupItem; ++g, groupItem = tree.GetNextSiblingItem(groupItem)) {
        if (tree.GetChildItem(groupItem))
            continue;
        const CString name = m_pDoc->GetRuleGroupName(treeType, category, g, m_bOwnGrammar, m_strOtherLanguage);
        const std::vector<CString> lines =
            RuleListLabels(m_pDoc->ListGroupRules(treeType, category, name, m_bOwnGrammar, m_strOtherLanguage));
        int k = 0;
        for (const CString& line : lines) {
            if (++k > kMaxRulesInGrammarGroup) {
                WarnTreeCapacity();
                break;
            }
            CString label;
            // RenumberRuleItems looks for the first ". " to replace the number before it, so the
            // two have to agree on this form.
            label.Format(u"%d. ", k);
            AppendRuleTreeItem(tree, label + line, Data::Make(treeType, index, g, k), groupItem);
        }
    }
}
