// Target words and features that an output structure gives the words its
// input structure found.
#include "generator/ExecuteRules.h"

int CExecuteRules::SetTargetWord(int, int, CString) { return 0; }
void CExecuteRules::SetWordFeatures(int, int, CString) {}
void CExecuteRules::SetWordTargetEntry(int, int, int) {}
