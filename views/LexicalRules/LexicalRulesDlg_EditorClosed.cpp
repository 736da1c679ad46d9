// What the dialog does when one of its editors closes: the editor's window
// goes, the tree item of the edited rule is brought up to date (or an item is
// added for a new rule), newly entered constituents are offered to the phrase
// structure rules, and the tree gets the focus back.
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"

namespace {

// The wParam of a closing notice that leaves the tree as it was; the editor's window is still
// destroyed and the tree still gets the focus.
constexpr WPARAM kCancelled = 2;

}  // namespace

// Searches depth first through the given item, its later siblings and their subtrees. With wanted
// set, data is ignored and handles are merely compared, so a handle whose item may be gone can be
// looked for. A null start gives null.
HTREEITEM CLexicalRulesDlg::FindItemWithData(HTREEITEM from, DWORD_PTR data, HTREEITEM wanted) const
{
    for (HTREEITEM item = from; item; item = m_RuleTree.GetNextSiblingItem(item)) {
        if (wanted ? item == wanted : m_RuleTree.GetItemData(item) == data)
            return item;
        if (const HTREEITEM found = FindItemWithData(m_RuleTree.GetChildItem(item), data, wanted))
            return found;
    }
    return nullptr;
}

// Null when the tree has no window or no item carries the origin's data. LiveItem comes first in
// the test because the handle may belong to a deleted item, whose data must not be read.
HTREEITEM CLexicalRulesDlg::OriginItem(const EditorOrigin& origin) const
{
    if (!m_RuleTree.GetSafeHwnd())
        return nullptr;
    // The first top-level item; the search also follows its siblings, so a tree with several
    // top-level items is covered.
    const HTREEITEM root = m_RuleTree.GetRootItem();
    // The item itself while it is still in the tree with its data; after a
    // rebuild, the item that now stands for the same rule or group.
    if (LiveItem(origin.item) && m_RuleTree.GetItemData(origin.item) == origin.data)
        return origin.item;
    return FindItemWithData(root, origin.data, nullptr);
}

// Builds the text from what the document now stores. With n 3, no prefix, the stored name "
// Plural^3,8" and status 0, the result is "3. Plural  OFF".
CString CLexicalRulesDlg::RuleItemText(int ruleType, int category, const CString& groupName, int n, int prefix)
{
    CString text;
    text.Format(u"%d. ", n);
    if (prefix == PrefixSourceLanguage)
        text += m_pDoc->GetRuleSourceLanguageLabel(ruleType, groupName, n, TRUE, CString());
    else if (prefix == PrefixKindSummary)
        text += m_pDoc->GetSpelloutRuleKindLabel(ruleType, category, groupName, n, CString());
    const CString stored = m_pDoc->GetRuleName(ruleType, category, groupName, n, TRUE, CString());
    const int mark = stored.Find(u'^');
    CString name = mark < 0 ? stored : stored.Left(mark);
    // Two leading blanks are dropped only from a name that has font runs after its "^"; a name
    // without the mark keeps its blanks.
    if (mark >= 0 && name.Left(2) == u"  ")
        name = name.Mid(2);
    text += name;
    if (m_pDoc->GetRuleStatus(ruleType, category, groupName, n, TRUE, CString()) == 0)
        text += u"  OFF";
    return text;
}

void CLexicalRulesDlg::CloseEditorWindow(int kind)
{
    if (auto& editor = EditorSlot(kind))
        editor->DestroyWindow();
}

void CLexicalRulesDlg::FocusTree()
{
    if (m_RuleTree.GetSafeHwnd())
        m_RuleTree.SetFocus();
}

// Returns FALSE when the notice is to have no further effect, and TRUE otherwise, even if no tree
// item was found to update. Callers use the result to decide whether to offer the editor's
// notices.
BOOL CLexicalRulesDlg::RefreshEditedItem(int kind, int ruleType, WPARAM wParam, int prefix)
{
    // Closed before the tests below, so that the window goes on the early return too.
    CloseEditorWindow(kind);
    const EditorOrigin origin = m_editorOrigins[kind];
    // The reads below pass an empty language, meaning this project; while another language's rules
    // are shown they would put the wrong text on the item.
    if (wParam == kCancelled || !m_strOtherLanguage.IsEmpty() || !m_pDoc || !origin.set) {
        FocusTree();
        return FALSE;
    }
    // Type 0 rules in mode 1 are grouped by lexical form, so their group name and count come from
    // other document calls than those of the remaining families.
    const BOOL lexical = m_nMode == 1 && ruleType == 0;
    const CString groupName = lexical ? m_pDoc->GetLexicalFormName(origin.category, origin.group, CString())
                                      : m_pDoc->GetRuleGroupName(ruleType, origin.category, origin.group, TRUE,
                                                                 CString());
    const HTREEITEM item = OriginItem(origin);
    // An origin with rule 0 means the editor was opened from a group item, for a new rule.
    if (item && origin.rule > 0) {
        m_RuleTree.SetItemText(item, RuleItemText(ruleType, origin.category, groupName, origin.rule, prefix));
    } else if (item) {
        // The new rule is the last of its group; the group item's data has
        // rule 0, so the rule's item data is the group's plus its number.
        const int n = lexical ? m_pDoc->GetLexicalRuleCount(origin.category, groupName, CString())
                              : m_pDoc->CountRulesInGroup(ruleType, origin.category, groupName, TRUE, CString());
        if (n > 0) {
            const HTREEITEM added =
                m_RuleTree.InsertItem(RuleItemText(ruleType, origin.category, groupName, n, prefix), item, TVI_LAST);
            // The number must be in the data as well as in the text: dragging and a later
            // OriginItem search read the data.
            m_RuleTree.SetItemData(added, origin.data + static_cast<DWORD_PTR>(n));
        }
    }
    return TRUE;
}

LRESULT CLexicalRulesDlg::OnTransferEditorClosed(WPARAM wParam, LPARAM)
{
    // Mode 3 shows a single rule type, 10; in other modes the type is the one remembered when the
    // editor was opened.
    const int type = m_nMode == 3 ? 10 : m_editorOrigins[OpenedTransfer].ruleType;
    // The refresh must be the first operand: it closes the window and updates the tree before
    // anything is offered, and stops the offers after a cancel.
    if (RefreshEditedItem(OpenedTransfer, type, wParam, PrefixSourceLanguage) && m_pTransferRuleDlg) {
        // One notice per line, each offered in turn.
        CString notices = m_pTransferRuleDlg->Out.notices;
        // "A\r\nB" offers "A" and then "B". A line end after the last entry leaves an empty rest,
        // which ends the loop.
        while (!notices.IsEmpty()) {
            const int end = notices.Find(u"\r\n");
            const CString entry = end < 0 ? notices : notices.Left(end);
            notices = end < 0 ? CString() : notices.Mid(end + 2);
            OfferPhraseStructureRuleEdit(entry);
        }
    }
    // After a successful refresh the focus has not yet been set, and this comes after the offers
    // so that the tree has it last.
    FocusTree();
    return 0;
}

LRESULT CLexicalRulesDlg::OnSpelloutEditorClosed(WPARAM wParam, LPARAM)
{
    if (m_pDoc)
        m_pDoc->CurrentHelpTopic = 18;
    // Modes 1 and 4 fix the type at 0 and 4; otherwise the remembered type of the edited item
    // counts.
    const int type = m_nMode == 1 ? 0 : m_nMode == 4 ? 4 : m_editorOrigins[OpenedSpellout].ruleType;
    if (RefreshEditedItem(OpenedSpellout, type, wParam, PrefixKindSummary)) {
        if (m_nMode == 1)
            m_bLexiconChanged = TRUE;
        // Here the notices are passed on as one text, not split into lines as for transfer rules.
        if (m_pSpelloutRuleDlg)
            OfferPhraseStructureRuleEdit(m_pSpelloutRuleDlg->Out.notices);
    }
    FocusTree();
    return 0;
}

LRESULT CLexicalRulesDlg::OnFeatureCopyingEditorClosed(WPARAM wParam, LPARAM)
{
    RefreshEditedItem(OpenedFeatureCopying, 1, wParam, PrefixNone);
    FocusTree();
    return 0;
}

LRESULT CLexicalRulesDlg::OnPhraseStructureEditorClosed(WPARAM wParam, LPARAM)
{
    RefreshEditedItem(OpenedPhraseStructure, 8, wParam, PrefixNone);
    FocusTree();
    return 0;
}

LRESULT CLexicalRulesDlg::OnAffixHoppingEditorClosed(WPARAM wParam, LPARAM)
{
    RefreshEditedItem(OpenedAffixHopping, 11, wParam, PrefixNone);
    FocusTree();
    return 0;
}

// For editors whose closing changes no item text: the handlers below ignore wParam, so a cancel
// and a confirmed edit end alike.
LRESULT CLexicalRulesDlg::CloseOnly(int kind)
{
    CloseEditorWindow(kind);
    FocusTree();
    return 0;
}

LRESULT CLexicalRulesDlg::OnCliticEditorClosed(WPARAM, LPARAM) { return CloseOnly(OpenedClitic); }

LRESULT CLexicalRulesDlg::OnMovementEditorClosed(WPARAM, LPARAM) { return CloseOnly(OpenedMovement); }

LRESULT CLexicalRulesDlg::OnFindReplaceEditorClosed(WPARAM, LPARAM) { return CloseOnly(OpenedFindReplace); }

LRESULT CLexicalRulesDlg::OnMorphophonemicEditorClosed(WPARAM, LPARAM) { return CloseOnly(OpenedWordMorphophonemic); }

LRESULT CLexicalRulesDlg::OnRelativeClausesClosed(WPARAM, LPARAM) { return CloseOnly(OpenedRelativeClauses); }

LRESULT CLexicalRulesDlg::OnHideFeaturesClosed(WPARAM, LPARAM) { return CloseOnly(OpenedFeatureAdjustment); }

LRESULT CLexicalRulesDlg::OnTenseAspectMoodClosed(WPARAM, LPARAM) { return CloseOnly(OpenedTenseAspectMood); }

LRESULT CLexicalRulesDlg::OnThingThingClosed(WPARAM, LPARAM) { return CloseOnly(OpenedThingThing); }
