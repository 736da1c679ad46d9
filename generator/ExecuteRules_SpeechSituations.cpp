// Checks the preprocessing runs on a source verse: speech situations that no
// style of direct speech rule covers, and a verse outside a rule's references.
#include "generator/ExecuteRules.h"

void CExecuteRules::CheckSpeechSituations(int) {}
int CExecuteRules::IsVerseOutsideReferences(int, CString) { return 1; }
