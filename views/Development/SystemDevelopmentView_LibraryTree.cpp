// The grammar library tree: its selection, double-click and keys, and the
// maintainer access code that opens the library to changes.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "docshared/AccessCode.h"
#include "docshared/NewWordDlg.h"
#include "docshared/SelectSyntacticCategoryDlg.h"
#include "views/Development/DevelopmentIds.h"
#include "views/Development/SystemDevelopmentView_Common.h"
#include "openers/WindowOpeners.h"

namespace {
using DevelopmentViewCommon::kLibraryCategory;
using DevelopmentViewCommon::kLibrarySide;
using DevelopmentViewCommon::kLibraryType;
using DevelopmentViewCommon::kMaxRulesInGroup;
}  // namespace

// Keeps m_libraryGroup and m_libraryRule as the shared record of what is picked: the selection
// handler decodes them from the tree item's data, and the double-click and delete paths act on
// them instead of decoding the item again. Group 0 means no group and rule 0 means the group
// itself, so the pair decides whether a double-click adds a group, starts a new rule or opens an
// existing one. Changes depend on LibraryUnlocked, which compares the stored code at each call and
// counts an empty stored code as locked.
BOOL CSystemDevelopmentView::LibraryUnlocked() const
{
    return !m_accessCode.IsEmpty() && m_accessCode == MaintainerAccessCode();
}

void CSystemDevelopmentView::OnAccessCodeClicked()
{
    CString typed;
    const int answer = AskForMaintainerAccessCode(m_doc, &typed);
    // A negative answer leaves m_accessCode as it was, so an earlier unlock survives it.
    if (answer < 0)
        return;
    // Stored before the verdict is looked at. A refused code is emptied again below, so a wrong
    // try also locks a library that was open.
    m_accessCode = typed;
    if (answer == 1) {
        AfxMessageBox(u"That's the correct password.  You may now: i) edit the rules in the library, ii) reorder the "
                      u"rules in the library, iii) drag your Structural Adjustment rules into the library, and iv) "
                      u"drag your Complex Concept Insertion rules into the library, and v) edit the Analysis Notes.");
    } else {
        AfxMessageBox(u"That's not the correct password.");
        m_accessCode.Empty();
    }
}

void CSystemDevelopmentView::OnSelchangedLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Selection changes that arrive while the tree is being filled are ignored, so the picked
    // group and rule keep their values.
    if (m_fillingTree == 1)
        return;
    if (m_grammarTreePtr)
        m_grammarTreePtr->SelectDropTarget(nullptr);
    m_currentTreeItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    // With no new item, the group and rule keep their last values while m_currentTreeItem becomes
    // null.
    if (m_currentTreeItem && m_libraryTreePtr) {
        const DWORD_PTR data = m_libraryTreePtr->GetItemData(m_currentTreeItem);
        m_libraryGroup = GrammarTreeItemData::Group(data);
        m_libraryRule = GrammarTreeItemData::Rule(data);
    }
}

void CSystemDevelopmentView::OnDblclkLibraryTree(NMHDR*, LRESULT* pResult)
{
    // The tree neither expands nor collapses the item itself.
    *pResult = -1;
    if (!m_doc || !m_libraryTreePtr)
        return;
    const BOOL unlocked = LibraryUnlocked();
    const CString groupName = m_doc->GetRuleGroupName(kLibraryType, kLibraryCategory, m_libraryGroup, kLibrarySide);
    if (m_libraryGroup == 0) {
        if (!unlocked)
            return;
        CNewWordDlg prompt;
        prompt.Mode = 7;
        prompt.Document = m_doc;
        prompt.FontName = u"Arial";
        if (prompt.DoModal() != IDOK)
            return;
        UpdateData(TRUE);
        const CString name = prompt.Text;
        if (name.IsEmpty() || !m_doc->AddRuleGroup(kLibraryType, kLibraryCategory, name, kLibrarySide))
            return;
        // Read after AddRuleGroup has succeeded, so the count takes in the new group: with four
        // groups before, n is 5, and that number goes into the new item's data.
        const int n = m_doc->GetRuleGroupCount(kLibraryType, kLibraryCategory, kLibrarySide);
        CTreeCtrl& tree = *m_libraryTreePtr;
        // With nothing selected the group goes in at the root, which is not an item and so is not
        // expanded below.
        const HTREEITEM parent = tree.GetSelectedItem() ? tree.GetSelectedItem() : TVI_ROOT;
        const HTREEITEM added = tree.InsertItem(name, parent);
        tree.SetItemData(added, GrammarTreeItemData::kLibrary + GrammarTreeItemData::Make(0, 1, n, 0));
        tree.SetFocus();
        if (parent != TVI_ROOT)
            tree.Expand(parent, TVE_EXPAND);
        return;
    }
    if (m_libraryRule == 0) {
        if (!unlocked)
            return;
        // The limit is tested for a new rule alone; an existing rule of a full group still opens
        // through the other branch.
        if (m_doc->CountRulesInGroup(kLibraryType, kLibraryCategory, groupName, kLibrarySide, CString()) >=
            kMaxRulesInGroup) {
            AfxMessageBox(u"You cannot enter any more rules into this group.  You may enter up to 99 rules in any "
                          u"group, but this group already has 99 rules.  Please either enter the new rule into a "
                          u"different group, or move some of the rules from this group to another group.");
            return;
        }
    } else {
        // Every user may open a library rule, when its source language is loaded.
        const CString label =
            m_doc->GetRuleSourceLanguageLabel(kLibraryType, groupName, m_libraryRule, kLibrarySide);
        // The whole label is compared, with its colon and two spaces. A rule labelled Greek opens
        // under source-text types 1 and 2 and is refused under 0; a rule with neither of the two
        // labels passes under any type.
        if (label == u"Hebrew:  " && m_sourceTextType != 0) {
            AfxMessageBox(u"This rule may be edited only when the Hebrew lexicon is loaded.");
            return;
        }
        if (label == u"Greek:  " && m_sourceTextType != 1 && m_sourceTextType != 2) {
            AfxMessageBox(u"This rule may be edited only when the Greek lexicon is loaded.");
            return;
        }
    }

    OpenerInputs in;
    if (m_selectingConstituents == 1) {
        if (m_selectedConstituents.IsEmpty()) {
            AfxMessageBox(u"If you want to build the input structure for a transfer rule, please select at least one "
                          u"constituent (word, phrase or clause) by clicking on it.");
            return;
        }
        // The list is copied before the member is emptied, because both the category and the input
        // structure are worked out from it below. From here the selecting mode is over.
        const CString list = m_selectedConstituents;
        m_selectedConstituents.Empty();
        m_selectingConstituents = 0;
        ClearStructureGrid();
        // The first token clicked names the category.
        const int comma = list.Find(u',');
        // "12,13,17" gives token 12; a lone "12" has no comma and is read whole. The range test
        // below leaves the category unset for a token outside the feature array.
        const int token = _wtoi(comma >= 0 ? list.Left(comma) : list);
        if (token >= 0 && token < m_doc->TranslationFeatures.GetSize())
            in.category = LabelCategory(m_doc->TranslationFeatures[token]);
        in.inputStructure = BuildInputStructureFromSelection(list);
    } else if (m_libraryRule == 0) {
        // A new rule: its category first.
        int category = 0;
        // Starting at 0 makes the picker appear at least once, and it comes back until the result
        // lies in 1 to 105. Cancelling gives up the whole opening.
        while (category < 1 || category > 105) {
            CSelectSyntacticCategoryDlg picker;
            picker.Mode = 2;
            picker.Document = m_doc;
            if (picker.DoModal() != IDOK)
                return;
            category = picker.Result;
        }
        in.category = category;
    }
    in.doc = m_doc;
    in.ruleType = kLibraryType;
    in.group = m_libraryGroup;
    in.rule = m_libraryRule;
    in.groupName = groupName;
    in.kind = 3;
    // A locked user gets this far with an existing rule alone, as the branches for a new group and
    // a new rule have already returned.
    in.mode = unlocked ? 1 : 0;  // editable
    in.librarySourceText = m_librarySourceText;
    in.sourceTextType = m_sourceTextType;
    // The editor reads its set-up members when its window is made.
    OpenTool(OpenerWindow::RestructuringRule, 3, [&](OpenerInputs& editorIn) { editorIn = in; });
}

void CSystemDevelopmentView::OnKeydownLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* key = reinterpret_cast<NMTVKEYDOWN*>(pNMHDR);
    // The document and tree are tested here because DeleteLibraryItem uses both without testing
    // them.
    if (key->wVKey != VK_DELETE || (key->flags & 0x4000) || !m_doc || !m_libraryTreePtr)
        return;
    if (!LibraryUnlocked()) {
        AfxMessageBox(u"You are not permitted to delete items from the library.");
        return;
    }
    DeleteLibraryItem();
}

// Needs a document, a library tree and an unlocked library, all checked by the key handler. A rule
// is taken out of the tree in place; a group makes the whole tree be built again.
void CSystemDevelopmentView::DeleteLibraryItem()
{
    CTreeCtrl& tree = *m_libraryTreePtr;
    if (m_libraryGroup == 0)
        return;
    const CString groupName = m_doc->GetRuleGroupName(kLibraryType, kLibraryCategory, m_libraryGroup, kLibrarySide);
    if (m_libraryRule > 0) {
        CString question;
        question.Format(u"Are you sure you want to delete this rule: %s",
            DisplayedRuleName(kLibraryType, kLibraryCategory, groupName, m_libraryRule, kLibrarySide).GetString());
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
        CWaitCursor wait;
        // The counts before and after show whether the rule really went: 5 must become 4.
        // Otherwise the tree is left alone, so it goes on matching the document.
        const int before = m_doc->CountRulesInGroup(kLibraryType, kLibraryCategory, groupName, kLibrarySide, CString());
        m_doc->DeleteRule(kLibraryType, kLibraryCategory, groupName, m_libraryRule, kLibrarySide);
        if (m_doc->CountRulesInGroup(kLibraryType, kLibraryCategory, groupName, kLibrarySide, CString()) != before - 1)
            return;
        const HTREEITEM item = m_currentTreeItem ? m_currentTreeItem : tree.GetSelectedItem();
        if (!item)
            return;
        // The later siblings are renumbered while the item still exists, since the walk starts
        // from its next sibling and the handle is useless once the item is deleted.
        RenumberRuleItems(tree, tree.GetNextSiblingItem(item), -1, -1);
        // Cleared before DeleteItem, because deleting the selected item can send a selection
        // change at once, and that handler stores the newly selected item here.
        m_currentTreeItem = nullptr;
        tree.DeleteItem(item);
        return;
    }
    CString question;
    question.Format(u"Are you sure you want to delete this Group and all of its rules: %s", groupName.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    if (!m_doc->DeleteRuleGroupAndRules(kLibraryType, kLibraryCategory, groupName, kLibrarySide))
        return;
    // The rebuild replaces the tree's items, so the old handle must not outlive it.
    m_currentTreeItem = nullptr;
    BuildLibraryTree();
}
