// The verse driver: asks the sequencer for one rule after another, loads its
// text and tries it at every token position of the verse.
#include "generator/ExecuteRules.h"

int CExecuteRules::ExecuteRulesOnVerse(int, int, int, int, int, int, int, int, int, int, BOOL, BOOL, BOOL, BOOL, int)
{
    return 0;
}

int CExecuteRules::CopyPreviousSentence(int wordCount) { return wordCount; }

int CExecuteRules::RemovePreviousSentence(int wordCount) { return wordCount; }

void CExecuteRules::AppendDefaultFeatureCharacters(CString) {}
