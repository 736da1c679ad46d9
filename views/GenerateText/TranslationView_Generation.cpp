// The Generate Text view: the passage loop.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Contract stubs: the loop follows.
void CTranslationView::OnGenerate() {}
void CTranslationView::OnCancelGeneration() {}
void CTranslationView::GeneratePassage() { CQM1PendingJob::SetPendingJob(nullptr); }
CString CTranslationView::GetSavedTitle() { return MainTitle; }
CString CTranslationView::GetProgressText() { return ProgressText; }
BOOL CTranslationView::TakeNextPassage() { return FALSE; }
void CTranslationView::StartPassage() {}
BOOL CTranslationView::CheckStopRequest() { return StopRequested; }
void CTranslationView::SaveDifferences() {}
void CTranslationView::FinishPassage()
{
    PassageRunning = FALSE;
    CQM1PendingJob::SetPendingJob(nullptr);
}
CString CTranslationView::ReadSavedTargetText() { return CString(); }
CString CTranslationView::FormatGeneratedStructure(int) { return CString(); }
int CTranslationView::CategoryFromLabel(CString) { return 0; }
