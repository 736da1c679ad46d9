// The Generate Text view: scanning a passage for unlinked concepts.
#include "views/GenerateText/TranslationView.h"

#include "document/QM1Doc.h"

void CTranslationView::OnScanForUnlinkedConcepts() {}
void CTranslationView::ScanPassageForUnlinkedConcepts() {}
int CTranslationView::ScanVerseForUnlinkedConcepts(int, int) { return ScanEndOfVerse; }
BOOL CTranslationView::WriteIssueLine(CString, BOOL) { return TRUE; }
int CTranslationView::FindGenericGenitiveHead(int, int) { return -1; }
int CTranslationView::FindSourceConceptRow(int, CString) { return -1; }
void CTranslationView::CheckThetaGridRule(int, int) {}
CString CTranslationView::GetThetaGridRuleRecord(int, int) { return CString(); }
int CTranslationView::ScanCategoryOfLabel(const CString&) { return 0; }
CString CTranslationView::ConverterFileName() { return u"zarn_missing_concepts_to_word"; }
