// The grammar tree's keys: Ctrl+C copies the selected rule (inside the
// project, or from the other project shown), Delete deletes the selected rule
// or group. Both ask first.
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

namespace {

// Held down, a key repeats: only its first press counts as a command.
constexpr UINT kKeyRepeat = 0x4000;

bool KeyIsDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

}  // namespace

void CLexicalRulesDlg::OnKeydownRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* key = reinterpret_cast<NMTVKEYDOWN*>(pNMHDR);
    if (!m_pDoc || (key->flags & kKeyRepeat))
        return;
    // Ctrl alone is the start of Ctrl+C, Ctrl+Home and the rest: it starts
    // nothing by itself.
    if (key->wVKey == 'C' && KeyIsDown(VK_CONTROL) && !KeyIsDown(VK_MENU) && !KeyIsDown(VK_SHIFT))
        CopySelectedRule();
    else if (key->wVKey == VK_DELETE && !KeyIsDown(VK_CONTROL) && !KeyIsDown(VK_MENU))
        DeleteRuleOrGroup();
}

CLexicalRulesDlg::SelectedGroup CLexicalRulesDlg::GetSelectedGroup()
{
    SelectedGroup g;
    switch (m_nMode) {
    case 1:
        g.ruleType = 0;
        g.groupName = m_pDoc->GetLexicalFormName(m_nCategory, m_nGroup, CString());
        break;
    case 2:
        g.ruleType = 3;
        g.targetSide = FALSE;
        g.groupName = m_pDoc->GetRuleGroupName(3, m_nCategory, m_nGroup, FALSE);
        break;
    case 3:
        g.ruleType = 10;
        g.groupName = m_pDoc->GetRuleGroupName(10, m_nCategory, m_nGroup, TRUE);
        break;
    case 5:
        g.ruleType = m_nRuleType;
        g.language = m_strOtherLanguage;
        g.groupName = m_pDoc->GetRuleGroupName(m_nRuleType, m_nCategory, m_nGroup, TRUE, m_strOtherLanguage);
        break;
    case 7:
        g.ruleType = 0;
        g.language = m_strOtherLanguage;
        g.groupName = m_pDoc->GetLexicalFormName(m_nCategory, m_nGroup, m_strOtherLanguage);
        break;
    default:
        g.ruleType = m_nRuleType;
        g.groupName = m_pDoc->GetRuleGroupName(m_nRuleType, m_nCategory, m_nGroup, TRUE);
        break;
    }
    return g;
}

CString CLexicalRulesDlg::GetDisplayedRuleName(const SelectedGroup& group, int rule)
{
    CString name =
        m_pDoc->GetRuleName(group.ruleType, m_nCategory, group.groupName, rule, group.targetSide, group.language);
    if (const int caret = name.Find(u'^'); caret >= 0)
        name = name.Left(caret);
    if (name.Left(2) == u"  ")
        name = name.Mid(2);
    return name;
}

BOOL CLexicalRulesDlg::IsCopiedRuleType(int ruleType)
{
    return ruleType == 0 || ruleType == 1 || (ruleType >= 4 && ruleType <= 10) || (ruleType >= 12 && ruleType <= 15);
}

int CLexicalRulesDlg::GetItemRuleNumber(DWORD_PTR data) const
{
    switch (m_nMode) {
    case 1:
    case 3:
    case 7:
        return FormTreeItemData::Rule(data);
    case 2:
        return SourceTreeItemData::Rule(data);
    default:
        return GrammarTreeItemData::Rule(data);
    }
}

void CLexicalRulesDlg::RenumberRuleItems(HTREEITEM item, int delta)
{
    for (; item; item = m_RuleTree.GetNextSiblingItem(item)) {
        const DWORD_PTR data = m_RuleTree.GetItemData(item);
        const int rule = GetItemRuleNumber(data);
        if (rule == 0)
            break;
        m_RuleTree.SetItemData(item, static_cast<DWORD_PTR>(static_cast<long long>(data) + delta));
        // The source transfer rules are labelled by name alone: a "." in
        // a name is no number's end.
        if (m_nMode == 2)
            continue;
        const CString text = m_RuleTree.GetItemText(item);
        const int dot = text.Find(u". ");
        CString number;
        number.Format(u"%d", rule + delta);
        m_RuleTree.SetItemText(item, number + (dot >= 0 ? text.Mid(dot) : CString(u". ") + text));
    }
}

void CLexicalRulesDlg::CopySelectedRule()
{
    if (m_nRule < 1) {
        AfxMessageBox(u"In order to copy a rule, you must first select the rule.");
        return;
    }
    // The source side's rule tables are not the project's: a copy there
    // could not be put in its place.
    if (m_nMode == 2) {
        AfxMessageBox(u"Source transfer rules cannot be copied here.");
        return;
    }
    // Another project's views without a project chosen show nothing to copy.
    if ((m_nMode == 5 || m_nMode == 7) && m_strOtherLanguage.IsEmpty())
        return;
    const SelectedGroup group = GetSelectedGroup();
    if (group.groupName.IsEmpty())
        return;
    LPCTSTR question = u"Do you want to make a copy of this rule: %s";
    if (m_nMode == 5)
        question = u"Do you want to copy this rule to your grammar: %s";
    else if (m_nMode == 7)
        question = u"Do you want to copy this rule to your lexicon: %s";
    CString prompt;
    prompt.Format(question, GetDisplayedRuleName(group, m_nRule).GetString());
    if (AfxMessageBox(prompt, MB_YESNO) != IDYES)
        return;
    if (m_nMode == 5 || m_nMode == 7)
        CopyRuleFromOtherLanguage();
    else
        DuplicateRule();
}
