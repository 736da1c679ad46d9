// New words, phrases and clauses that an output structure inserts.
#include "generator/ExecuteRules.h"

int CExecuteRules::InsertOutputWord(int, int, CString) { return 0; }
CString CExecuteRules::BuildFeatureLabel(CString) { return CString(); }
