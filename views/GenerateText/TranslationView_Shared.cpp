// The Generate Text view: controls around a run, audiences and difference entries.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::EnableControls(BOOL) {}
void CTranslationView::ResetAfterPassage() {}
void CTranslationView::SwitchAudience(int) {}
void CTranslationView::UpdateAudienceLabels(int) {}
void CTranslationView::AppendDifferenceEntry() {}
CString CTranslationView::PopNextReference(CString) { return CString(); }
int CTranslationView::CountDifferenceEntries() { return 0; }
