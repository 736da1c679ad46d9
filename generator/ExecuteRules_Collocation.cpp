// Collocation correction: a concept's rule lines choose the target entry of
// its occurrences by the words around them.
#include "generator/ExecuteRules.h"

void CExecuteRules::ApplyCollocationCorrectionRules(int) {}

CString CExecuteRules::FindRelatedConcept(int, int) { return CString(); }

int CExecuteRules::MatchPropositionalArgument(int, int, CString) { return 0; }

CString CExecuteRules::ConceptReference(int) { return CString(); }

CString CExecuteRules::SourceFeatureValueName(int, const CString&, int) { return CString(); }

BOOL CExecuteRules::CollocationLineHolds(int, int, CString, CString&) { return FALSE; }
