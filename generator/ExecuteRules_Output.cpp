// The output structure of a matched input structure, and a phrase builder
// row's deletions.
#include "generator/ExecuteRules.h"

void CExecuteRules::ApplyOutputStructure(int, CString) {}
int CExecuteRules::SkipWordsInsertedByRule(int position) { return position; }
void CExecuteRules::ApplyOutputDeletions(CString, CString) {}
void CExecuteRules::SweepDeletedTokens(BOOL) {}
