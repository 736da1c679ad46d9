#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::OnNextVerse()
{
}

void CSystemDevelopmentView::OnPreviousVerse()
{
}

void CSystemDevelopmentView::OnReference()
{
}

void CSystemDevelopmentView::OnHistoryBack()
{
}

void CSystemDevelopmentView::OnHistoryForward()
{
}

void CSystemDevelopmentView::OnAnalyzer()
{
}

void CSystemDevelopmentView::OnAnalysisNotes()
{
}

void CSystemDevelopmentView::StoreDevelopmentReference(BOOL toBack)
{
    (void)toBack;
}

void CSystemDevelopmentView::GoToReference(const CString& entry)
{
    (void)entry;
}

void CSystemDevelopmentView::StartMyExamples()
{
}

void CSystemDevelopmentView::OnShowMorphemes()
{
}

void CSystemDevelopmentView::OnShowTree()
{
}

void CSystemDevelopmentView::OnSingleSentence()
{
}

void CSystemDevelopmentView::OnEmbedGlosses()
{
}

void CSystemDevelopmentView::OnShowGrammarLibrary()
{
}

void CSystemDevelopmentView::OnSetup()
{
}

void CSystemDevelopmentView::OnSelectLanguage()
{
}

void CSystemDevelopmentView::OnHiddenButton()
{
}

void CSystemDevelopmentView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    (void)nSBCode;
    (void)nPos;
    (void)pScrollBar;
}

void CSystemDevelopmentView::ShowSpinControls()
{
}

void CSystemDevelopmentView::UpdateAlternativeAnalysesButton()
{
}

void CSystemDevelopmentView::OnEditedRulesList()
{
}

void CSystemDevelopmentView::OnSearchSemanticRepresentations()
{
}

void CSystemDevelopmentView::OnSearchGrammar()
{
}

void CSystemDevelopmentView::OnGrammarWizard()
{
}

void CSystemDevelopmentView::OnRefreshGrammarTree()
{
}

void CSystemDevelopmentView::OnFeatureSet()
{
}

void CSystemDevelopmentView::OnExportGrammarButton()
{
}

void CSystemDevelopmentView::OnAlternativeAnalyses()
{
}

void CSystemDevelopmentView::OnImplicitInfo()
{
}

void CSystemDevelopmentView::OnComplexConcepts()
{
}

void CSystemDevelopmentView::OnOtherGrammars()
{
}
