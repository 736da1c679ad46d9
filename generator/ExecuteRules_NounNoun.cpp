// Noun-noun relationships: the relationship letter of a noun phrase from its
// generic genitive or specific adposition.
#include "generator/ExecuteRules.h"

void CExecuteRules::ApplyNounNounRelationships(int wordCount) { WordCount = wordCount; }

int CExecuteRules::FindConceptCode(CString, CString, int) { return -1; }

int CExecuteRules::FindPhraseLevelNoun(int, int) { return -1; }
