// Phonetic feature codes of characters, phonetic specifications and
// character patterns.
#include "generator/ExecuteRules.h"

CString CExecuteRules::GetCharacterFeatureValues(CString, int) { return CString(); }
CString CExecuteRules::FindCharacterByFeatureValues(CString) { return CString(); }
int CExecuteRules::MatchPhoneticSpecification(CString, CString, int) { return 0; }
CString CExecuteRules::ApplyMorphophonemicChanges(int, CString word, CString) { return word; }
CString CExecuteRules::ApplyCharacterPattern(int, CString word, CString) { return word; }
int CExecuteRules::MatchFeatureList(CString, CString) { return 0; }
