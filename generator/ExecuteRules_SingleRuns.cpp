// The small services other windows run on a generator of their own: the
// source-analysis rules, the verb-phrase test, one feature-adjustment rule
// and the structure search.
#include "generator/ExecuteRules.h"

int CExecuteRules::RunSourceAnalysisRules(int, int, int, int, int, int wordCount, int, int, int, BOOL)
{
    return wordCount;
}

void CExecuteRules::RunSourcePhraseStructureRules(int /*first*/, int /*end*/) {}

int CExecuteRules::RunVerbPhraseTest(int /*wordCount*/)
{
    return -1;
}

int CExecuteRules::RunFeatureAdjustmentRule(int /*category*/, CString /*ruleText*/, int /*wordCount*/)
{
    return -1;
}

int CExecuteRules::FindStructureInVerse(int, int, int, CString, CString, CString, int)
{
    return -1;
}
