// The Generate Text view: the list of verses with differences.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

// Skeleton: each member is written with the rest of this file.
void CTranslationView::OnLoadVersesWithDifferences() {}
void CTranslationView::OnLoadResidueVerses() {}
void CTranslationView::OnReplaceSavedTextForAll() {}
void CTranslationView::OnReplaceSavedText() {}
void CTranslationView::OnRemoveAllReferences() {}
void CTranslationView::OnReplaceSavedTextAndRemove() {}
void CTranslationView::OnRemoveReference() {}
void CTranslationView::OnRemoveReferencesWithoutSavedText() {}
void CTranslationView::OnRemoveResidueReferences() {}
int CTranslationView::DifferenceListKind() { return 0; }
CString CTranslationView::GetAudienceLine(CString, int) { return CString(); }
void CTranslationView::RemoveDifferenceEntry(CString) {}
void CTranslationView::SyncSpinWithTargetGrid() {}
BOOL CTranslationView::SelectDifferenceEntry(int) { return FALSE; }
CString CTranslationView::GetDifferenceEntryText(int) { return CString(); }
void CTranslationView::ReplaceSavedTextOfRow(int) {}
void CTranslationView::RemoveSelectedReference(int) {}
void CTranslationView::RemoveEntriesBySavedLine(BOOL) {}
void CTranslationView::LoadDifferenceRows(CString, BOOL) {}
