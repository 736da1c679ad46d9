// Another project picked in the list (modes 5 and 7), and the grammar tree
// filled in where the person opens it (modes 5 and 6).
#include "views/LexicalRules/LexicalRulesDlg.h"

#include "document/QM1Doc.h"

void CLexicalRulesDlg::OnSelchangeTargetLanguage()
{
    if (!m_pDoc)
        return;
    UpdateData(TRUE);
    if (m_nLanguageIndex < 0 || m_nLanguageIndex >= m_LanguageCombo.GetCount())
        return;
    CString language;
    m_LanguageCombo.GetLBText(m_nLanguageIndex, language);
    if (language == m_strOtherLanguage || language.IsEmpty() || language == u"none")
        return;
    // The other project is read as it stands beside the concepts.
    if (!m_pDoc->TakeChangesBeforeReading(language)) {
        m_nLanguageIndex = m_LanguageCombo.FindStringExact(-1, m_strOtherLanguage);
        UpdateData(FALSE);
        return;
    }
    m_strOtherLanguage = language;
    m_pDoc->SetStringProperty(0, m_strOtherLanguage);

    CDC* dc = m_RuleTree.GetDC();
    CreateTargetFont(dc);
    if (dc)
        m_RuleTree.ReleaseDC(dc);

    if (m_nMode == 7) {
        BuildLexicalFormTree();
    } else {
        // No editor may keep a rule of the project shown before.
        DestroyRuleEditors();
        CreateRuleEditors();
        BuildGrammarTree();
    }
}

void CLexicalRulesDlg::OnItemexpandedRuleTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pResult)
        *pResult = 0;
    if (m_nMode != 5 && m_nMode != 6)
        return;
    m_RuleTree.SetRedraw(FALSE);
    m_bFillingTree = TRUE;
    const auto* notice = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    HTREEITEM item = notice ? notice->itemNew.hItem : nullptr;
    if (item && m_pDoc && (m_RuleTree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)) {
        const DWORD_PTR data = m_RuleTree.GetItemData(item);
        const int ruleType = static_cast<int>(data / 100000000);
        const DWORD_PTR rest = data % 100000000;
        m_pDoc->ShowWaitCursor();
        if (rest != 0) {
            int category = CategoryOfIndex(static_cast<int>(rest / 100000));
            if (ruleType == 5 && category == 101)
                category = 106;
            // Only category items fill in; a group item's rules are there.
            if (rest % 100000 == 0)
                AddGroupRuleItems(ruleType, category, item);
        } else {
            AddCategoryGroupItems(ruleType, item);
        }
        m_pDoc->ShowArrowCursor();
    }
    m_RuleTree.SetRedraw(TRUE);
    m_RuleTree.Invalidate(TRUE);
    m_RuleTree.UpdateWindow();
    m_bFillingTree = FALSE;
}
