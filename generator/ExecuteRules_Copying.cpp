// Copies of found words and phrases, and feature values copied between words.
#include "generator/ExecuteRules.h"

void CExecuteRules::CopyPhrase(int, int, CString) {}
void CExecuteRules::CopyFeatureValues(int, int, CString, CString) {}
