// The grammar tree's keys: Ctrl+C copies the selected rule inside its group,
// Delete deletes the selected rule or group. The database is written first;
// the tree follows only what was written.
#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"
#include "views/LexicalRules/RuleTreeEditing.h"
#include "views/LexicalRules/RuleTreeLabel.h"

namespace {

// Held down, a key repeats: only its first press counts as a command.
constexpr UINT kKeyRepeat = 0x4000;

// Ten characters, counting the two leading spaces. The length matters: CopyGrammarRule passes this
// text to ParseCommaList, which moves character positions by it.
const CString kCopyPrefix = u"  Copy of:";

// The high bit of GetKeyState means the key is down, as of the message now being handled.
bool KeyIsDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// A stored rule name may carry a list of numbers after a "^". This gives the name alone, or the
// whole text when there is no "^".
CString TextBeforeCaret(const CString& stored)
{
    const int caret = stored.Find(u'^');
    return caret >= 0 ? stored.Left(caret) : stored;
}

CString TextAfterCaret(const CString& stored)
{
    // Without a "^" there is no list, and the empty result makes ParseCommaList return an empty
    // list too.
    const int caret = stored.Find(u'^');
    return caret >= 0 ? stored.Mid(caret + 1) : CString();
}

}  // namespace

// Turns item data back into rule type, category, group and rule, where 0 in the later ones means
// the item stands higher in the tree.
DevelopmentBreakpoint CSystemDevelopmentView::DecodeTreeItem(DWORD_PTR data)
{
    DevelopmentBreakpoint b;
    // Rule types from 10 on reach the library's mark: the type is the whole
    // quotient (a library item is a transfer rule, type 10).
    b.ruleType = static_cast<int>(data / 100000000);
    const int index = GrammarTreeItemData::CategoryIndex(data);
    // Indexes up to 8 are the categories themselves; from 9 on they stand for 101 and up, so 14
    // becomes 106.
    b.category = index > 8 ? index + 92 : index;
    // Types such as 5, 7, 10 and 15 are always looked up under category 1, whatever index the item
    // carries.
    if (b.ruleType > 4 && b.ruleType != 6 && b.ruleType != 8 && b.ruleType != 11 && b.ruleType != 14)
        b.category = 1;
    b.group = GrammarTreeItemData::Group(data);
    b.rule = GrammarTreeItemData::Rule(data);
    return b;
}

CString CSystemDevelopmentView::DisplayedRuleName(int ruleType, int category, const CString& groupName, int rule,
                                                  BOOL projectSide)
{
    return RuleTreeNameText(m_doc->GetRuleName(ruleType, category, groupName, rule, projectSide, CString()), TRUE);
}

// Adds the length of the prefix to every number in the list, so that the positions still fit once
// the prefix stands before the name. With the ten-character prefix, "3,,7" becomes "13,17": empty
// pieces are dropped.
CString CSystemDevelopmentView::ParseCommaList(const CString& prefix, const CString& list)
{
    CString result;
    const int shift = prefix.GetLength();
    int start = 0;
    while (start < list.GetLength()) {
        int comma = list.Find(u',', start);
        // The last piece has no comma after it, so the end of the list closes it.
        if (comma < 0)
            comma = list.GetLength();
        const CString piece = list.Mid(start, comma - start).Trim();
        if (!piece.IsEmpty()) {
            CString number;
            number.Format(u"%d", _wtoi(piece) + shift);
            if (!result.IsEmpty())
                result += u",";
            result += number;
        }
        start = comma + 1;
    }
    return result;
}

void CSystemDevelopmentView::RenumberRuleItems(CTreeCtrl& tree, HTREEITEM first, int count, int delta)
{
    RenumberRuleTreeItems(tree, first, count, delta);
}

void CSystemDevelopmentView::OnKeydownGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* key = reinterpret_cast<NMTVKEYDOWN*>(pNMHDR);
    if (!m_doc || !m_grammarTreePtr || (key->flags & kKeyRepeat))
        return;
    // The command acts on the item the person sees selected, nothing else.
    const HTREEITEM item = m_grammarTreePtr->GetSelectedItem();
    if (!item)
        return;
    // Read from the selected item itself, not from m_breakpoint. A rule's item also carries its
    // group number, so below the rule must be tested before the group; the other way round, Delete
    // on a rule would remove the whole group.
    const DevelopmentBreakpoint selected = DecodeTreeItem(m_grammarTreePtr->GetItemData(item));
    // Ctrl alone is the start of Ctrl+C, Ctrl+Home and the rest: it starts
    // nothing by itself.
    if (key->wVKey == 'C' && KeyIsDown(VK_CONTROL) && !KeyIsDown(VK_MENU) && !KeyIsDown(VK_SHIFT) &&
        selected.rule > 0)
        CopyGrammarRule();
    else if (key->wVKey == VK_DELETE && selected.rule > 0)
        DeleteGrammarRule();
    else if (key->wVKey == VK_DELETE && selected.group > 0)
        DeleteGrammarGroup();
}

void CSystemDevelopmentView::CopyGrammarRule()
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    const HTREEITEM item = tree.GetSelectedItem();
    const DWORD_PTR data = tree.GetItemData(item);
    const DevelopmentBreakpoint r = DecodeTreeItem(data);
    const CString groupName = m_doc->GetRuleGroupName(r.ruleType, r.category, r.group, TRUE);
    const CString shown = DisplayedRuleName(r.ruleType, r.category, groupName, r.rule, TRUE);
    CString question;
    question.Format(u"Do you want to make a copy of this rule: %s", shown.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    const int n = m_doc->CountRulesInGroup(r.ruleType, r.category, groupName, TRUE, CString());
    // A group holds at most 99 rules, so a copy is refused from 99 on. n is the count before
    // copying and is used again for the renumbering.
    if (n > 98) {
        AfxMessageBox(u"This group already has the maximum number of rules.  Please move some of the rules from "
                      u"this group to another group, or start a new group.");
        return;
    }
    // Name, label and status are read before the copy is made, while r.rule surely still means the
    // original.
    const CString stored = m_doc->GetRuleName(r.ruleType, r.category, groupName, r.rule, TRUE, CString());
    CString prefix;
    if (r.ruleType == 4 || r.ruleType == 14)
        prefix = m_doc->GetSpelloutRuleKindLabel(r.ruleType, r.category, groupName, r.rule);
    else if (r.ruleType == 7 || r.ruleType == 10 || r.ruleType == 12 || r.ruleType == 13 || r.ruleType == 15)
        prefix = m_doc->GetRuleSourceLanguageLabel(r.ruleType, groupName, r.rule, TRUE);
    const BOOL off = m_doc->GetRuleStatus(r.ruleType, r.category, groupName, r.rule, TRUE) == 0;

    // The row first: the tree shows a copy only once it is stored.
    const int copy = m_doc->CopyRuleInGroup(r.ruleType, r.category, r.group, r.rule, kCopyPrefix + shown,
        ParseCommaList(kCopyPrefix, TextAfterCaret(stored)), r.ruleType == 1, TRUE);
    // Zero or less means no copy was stored, and the tree is left alone.
    if (copy <= 0)
        return;
    CString text;
    text.Format(u"%d. ", copy);
    text += prefix + kCopyPrefix + TextBeforeCaret(stored) + (off ? u"  OFF" : u"");
    const HTREEITEM parent = tree.GetParentItem(item);
    HTREEITEM after = TVI_LAST;
    // A copy numbered right after its original goes in below it; any other number puts it at the
    // end of the group.
    if (copy == r.rule + 1)
        after = item;
    const HTREEITEM added = tree.InsertItem(text, parent, after);
    // The category index comes from the original's data, because DecodeTreeItem replaces the
    // category with 1 for some types and could not give it back.
    tree.SetItemData(added,
        GrammarTreeItemData::Make(r.ruleType, GrammarTreeItemData::CategoryIndex(data), r.group, copy));
    // The rules that followed the original each move up by one. With 6 rules and a copy of rule 2,
    // the 4 items numbered 3 to 6 become 4 to 7.
    if (after == item)
        RenumberRuleItems(tree, tree.GetNextSiblingItem(added), n - r.rule, 1);
    tree.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    tree.SetFocus();
}

void CSystemDevelopmentView::DeleteGrammarRule()
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    const HTREEITEM item = tree.GetSelectedItem();
    const DevelopmentBreakpoint r = DecodeTreeItem(tree.GetItemData(item));
    const CString groupName = m_doc->GetRuleGroupName(r.ruleType, r.category, r.group, TRUE);
    CString question;
    question.Format(u"Are you sure you want to delete this rule: %s",
        DisplayedRuleName(r.ruleType, r.category, groupName, r.rule, TRUE).GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    // DeleteRule's own result is not used: the rule counts as deleted only if the group is exactly
    // one shorter afterwards.
    const int before = m_doc->CountRulesInGroup(r.ruleType, r.category, groupName, TRUE, CString());
    m_doc->DeleteRule(r.ruleType, r.category, groupName, r.rule, TRUE);
    // The store has said why when it could not delete: the tree stays.
    if (m_doc->CountRulesInGroup(r.ruleType, r.category, groupName, TRUE, CString()) != before - 1)
        return;
    // Must come before DeleteItem, since the next sibling is reached through the item about to go.
    RenumberRuleItems(tree, tree.GetNextSiblingItem(item), -1, -1);
    // Cleared before the deletion, because deleting the selected item makes the tree select
    // another, and OnSelchangedGrammarTree then records that one.
    if (m_currentTreeItem == item)
        m_currentTreeItem = nullptr;
    tree.DeleteItem(item);
    if (r.ruleType == 15)
        RegenerateAfterEdit();
}

void CSystemDevelopmentView::DeleteGrammarGroup()
{
    CTreeCtrl& tree = *m_grammarTreePtr;
    const DevelopmentBreakpoint r = DecodeTreeItem(tree.GetItemData(tree.GetSelectedItem()));
    const CString groupName = m_doc->GetRuleGroupName(r.ruleType, r.category, r.group, TRUE);
    CString question;
    question.Format(u"Are you sure you want to delete this Group and all of its rules: %s", groupName.GetString());
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    CWaitCursor wait;
    if (!m_doc->DeleteRuleGroupAndRules(r.ruleType, r.category, groupName, TRUE))
        return;
    // The tree is built anew here instead of being renumbered, so the old item handle must not be
    // kept.
    m_currentTreeItem = nullptr;
    BuildGrammarTree();
    if (r.ruleType == 15)
        RegenerateAfterEdit();
}
