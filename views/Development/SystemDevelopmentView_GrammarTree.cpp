#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::BuildGrammarTree()
{
}

void CSystemDevelopmentView::BuildLibraryTree()
{
}

void CSystemDevelopmentView::AddCategoryTreeItems(int ruleType, HTREEITEM familyItem)
{
    (void)ruleType;
    (void)familyItem;
}

void CSystemDevelopmentView::AddRuleTreeItem(int ruleType, int category, int group, HTREEITEM parent)
{
    (void)ruleType;
    (void)category;
    (void)group;
    (void)parent;
}

void CSystemDevelopmentView::AddRuleTreeItems(int ruleType, int category, HTREEITEM categoryItem)
{
    (void)ruleType;
    (void)category;
    (void)categoryItem;
}

void CSystemDevelopmentView::SetGrammarSpyBreakpoint(DWORD_PTR itemData)
{
    (void)itemData;
}

void CSystemDevelopmentView::RefreshRuleTreeLabels(const CString& list)
{
    (void)list;
}

void CSystemDevelopmentView::OnSelchangedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnSelchangingGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnClickGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnDblclkGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnRclickGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnItemexpandedGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnItemexpandingGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnCustomdrawGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnSelchangingLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::AskRuleChangeComment()
{
}

void CSystemDevelopmentView::OfferConstituentToPhraseRule(const CString& notice)
{
    (void)notice;
}

LRESULT CSystemDevelopmentView::OnRestructuringRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnAgreementRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnSpelloutRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnCliticRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnConstituentMovementRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnPhraseStructureRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnIdiomRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnLexicalRulesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnWordMorphophonemicRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnEditDeepFeatureValuesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnSearchForStructuresDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnGrammarWizardDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnAnalysisNotesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnRelativeClauseDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnAlternateAnalysesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnGrammarBuilderHideFeaturesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnGrammarBuilderSpeechStylesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnGrammarBuilderTenseAspectMoodDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnLexicalFormSelectionRuleDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnThingThingRelationshipsDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnTranslationSetupClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnSemanticDomainNamesDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnSearchGrammarDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnTranslationSetupApplied(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnWordListDlgClosed(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CSystemDevelopmentView::OnMappingsDlgClosed(WPARAM, LPARAM)
{
    return 0;
}
