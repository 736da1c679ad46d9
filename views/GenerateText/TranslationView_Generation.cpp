// The Generate Text view: the passage loop.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnGenerate() {}
void CTranslationView::OnCancelGeneration() {}
void CTranslationView::GeneratePassage() { CQM1PendingJob::SetPendingJob(nullptr); }
CString CTranslationView::GetSavedTitle() { return MainTitle; }
CString CTranslationView::GetProgressText() { return ProgressText; }
