// The Generate Text view: problem references, grammar issues and notes.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnAnalysisNotes() {}
void CTranslationView::OnTranslationNotes() {}
void CTranslationView::OnCopyToGrammarIssue() {}
void CTranslationView::OnExportImport() {}
void CTranslationView::OnGrammarIssues() {}
