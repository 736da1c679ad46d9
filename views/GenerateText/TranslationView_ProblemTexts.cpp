// The Generate Text view: problem references, grammar issues and notes.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

void CTranslationView::OnAnalysisNotes() {}
void CTranslationView::OnTranslationNotes() {}
void CTranslationView::OnCopyToGrammarIssue() {}
void CTranslationView::OnExportImport() {}
void CTranslationView::OnGrammarIssues() {}
CString CTranslationView::GetShortCategoryPrefix(int) { return CString(); }
int CTranslationView::GetShortCategoryWidth(int) { return 0; }
BOOL CTranslationView::EnsureGrammarIssue() { return FALSE; }
BOOL CTranslationView::BuildProblemTextsFromReferences(const CString&, CString&, CString&) { return FALSE; }
