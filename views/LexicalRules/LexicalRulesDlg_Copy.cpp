// Copies of rules: a duplicate placed right after its rule in its own group,
// and a rule of another project copied into this one. The row is written
// first; the tree shows a copy only once it is stored, where it is stored.
#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"
#include "docshared/SemanticDomainNamesDlg.h"

namespace {

const CString kGrammarCopyPrefix = u"  Copy of:";
const CString kLexiconCopyPrefix = u"  Copy of: ";
// A tree item's text holds at most this many characters.
constexpr int kMaxItemText = 999;

}  // namespace

int CLexicalRulesDlg::CopyRuleRecord(int ruleType, int category, CString sourceGroup, int rule,
    CString sourceLanguage, CString destinationGroup, CString prefix, int placeAt, int groupNumber, BOOL addGroup)
{
    if (!m_pDoc || !IsCopiedRuleType(ruleType))
        return 0;
    const CString stored = m_pDoc->GetRuleName(ruleType, category, sourceGroup, rule, TRUE, sourceLanguage);
    const int caret = stored.Find(u'^');
    CQM1Doc::RuleCopyRequest copy;
    copy.ruleType = ruleType;
    copy.category = category;
    copy.sourceGroup = sourceGroup;
    copy.rule = rule;
    copy.sourceDatabase = sourceLanguage;
    copy.destinationGroup = destinationGroup;
    copy.destinationGroupNumber = groupNumber;
    copy.rulesName = prefix + (caret >= 0 ? stored.Left(caret) : stored);
    copy.nameFonts = CQM1Doc::ShiftFontRuns(caret >= 0 ? stored.Mid(caret + 1) : CString(), prefix.GetLength());
    copy.placeAt = placeAt;
    copy.addDestinationGroup = addGroup;
    return m_pDoc->CopyRuleRow(copy);
}

void CLexicalRulesDlg::DuplicateRule()
{
    const SelectedGroup group = GetSelectedGroup();
    const int ruleType = group.ruleType;
    if (m_nMode == 2 || m_nRule < 1 || group.groupName.IsEmpty())
        return;
    const int count = m_pDoc->CountRulesInGroup(ruleType, m_nCategory, group.groupName, TRUE, CString());
    if (count >= kMaxRulesInGroup) {
        AfxMessageBox(kFullGroupMessage);
        return;
    }
    const bool copied = m_nMode == 1 || m_nMode == 3 ||
                        ((m_nMode == 4 || m_nMode == 6) && ruleType != 0 && IsCopiedRuleType(ruleType));
    if (!copied) {
        AfxMessageBox(u"Rules of this kind cannot be copied.");
        return;
    }

    // What the new item shows, read from the rule before the copy moves it.
    CString kind;
    if (m_nMode == 3)
        kind = m_pDoc->GetRuleSourceLanguageLabel(10, group.groupName, m_nRule, TRUE) +
               GetTransferRuleCategoryLabel(group.groupName, m_nRule);
    else
        kind = m_pDoc->GetSpelloutRuleKindLabel(ruleType, m_nCategory, group.groupName, m_nRule);
    const CString name = GetDisplayedRuleName(group, m_nRule);
    const BOOL off = m_pDoc->GetRuleStatus(ruleType, m_nCategory, group.groupName, m_nRule, TRUE) == 0;

    // Feature copying rules keep their order of making: the copy stays last.
    const BOOL last = ruleType == 1;
    CWaitCursor wait;
    const int copy = CopyRuleRecord(ruleType, m_nCategory, group.groupName, m_nRule, CString(), group.groupName,
        kGrammarCopyPrefix, last ? 0 : m_nRule + 1, m_nGroup);
    if (copy <= 0)
        return;

    if (m_nMode == 1) {
        RebuildRuleTree();
        m_bLexiconChanged = TRUE;
        m_pDoc->ShowArrowCursor();
        return;
    }
    const HTREEITEM source = m_hSelectedItem;
    if (!source) {
        // No item to place the copy by: the tree shows what is stored.
        RebuildRuleTree();
        return;
    }
    CString text;
    text.Format(u"%d. ", copy);
    text += kind + u"Copy of: " + name + (off ? u"  OFF" : u"");
    if (text.GetLength() > kMaxItemText)
        text = text.Left(kMaxItemText);
    DWORD_PTR data = FormTreeItemData::Make(m_nGroup, copy);
    if (m_nMode == 4 || m_nMode == 6) {
        const int categoryIndex = m_nCategory > 8 ? m_nCategory - 92 : m_nCategory;
        data = GrammarTreeItemData::Make(ruleType, categoryIndex, m_nGroup, copy);
    }
    const HTREEITEM parent = m_RuleTree.GetParentItem(source);
    HTREEITEM after = source;
    if (copy != m_nRule + 1) {
        // Stored last: shown after the group's last rule item.
        for (HTREEITEM next = m_RuleTree.GetNextSiblingItem(after);
             next && GetItemRuleNumber(m_RuleTree.GetItemData(next)) != 0; next = m_RuleTree.GetNextSiblingItem(next))
            after = next;
    }
    const HTREEITEM added = m_RuleTree.InsertItem(text, parent ? parent : TVI_ROOT, after);
    m_RuleTree.SetItemData(added, data);
    if (copy == m_nRule + 1)
        RenumberRuleItems(m_RuleTree.GetNextSiblingItem(added), 1);
    m_RuleTree.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    if (m_nMode == 4 || m_nMode == 6)
        m_RuleTree.SetFocus();
}

void CLexicalRulesDlg::CopyRuleFromOtherLanguage()
{
    const SelectedGroup group = GetSelectedGroup();
    if (m_nRule < 1 || group.groupName.IsEmpty() || m_strOtherLanguage.IsEmpty())
        return;
    if (m_nMode == 5) {
        // Only a type that has a copy gets the group: no empty group is left.
        if (!IsCopiedRuleType(group.ruleType) || group.ruleType == 0) {
            AfxMessageBox(u"Rules of this kind cannot be copied.");
            return;
        }
        CWaitCursor wait;
        const CString destination = u"Rules copied from " + m_strOtherLanguage;
        if (CopyRuleRecord(group.ruleType, m_nCategory, group.groupName, m_nRule, m_strOtherLanguage, destination,
                kGrammarCopyPrefix, 0, 0, TRUE) <= 0)
            return;
        if (group.ruleType == 15)
            m_bComplexConceptCopied = TRUE;
        m_bRulesCopied = TRUE;
        return;
    }
    if (m_nMode != 7)
        return;
    CString form;
    const int forms = m_pDoc->GetLexicalFormCount(m_nCategory, CString());
    if (forms < 1) {
        AfxMessageBox(u"This category of your lexicon has no lexical forms yet.  Please add a form, and then copy "
                      u"the rule again.");
        return;
    }
    if (forms == 1) {
        form = m_pDoc->GetLexicalFormName(m_nCategory, 1, CString());
    } else {
        CSemanticDomainNamesDlg picker(this);
        picker.Mode = 20;
        picker.Category = m_nCategory;
        picker.Document = m_pDoc;
        if (picker.DoModal() != IDOK)
            return;
        form = picker.Selection;
    }
    if (form.IsEmpty())
        return;
    CWaitCursor wait;
    if (CopyRuleRecord(0, m_nCategory, group.groupName, m_nRule, m_strOtherLanguage, form, kLexiconCopyPrefix) <= 0)
        return;
    m_bRulesCopied = TRUE;
}
