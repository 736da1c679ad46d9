// Preprocessing of a loaded source verse before the stages run.
#include "generator/ExecuteRules.h"

int CExecuteRules::PreprocessVerse(int, int, int, int, int wordCount, BOOL, BOOL, BOOL)
{
    return wordCount;
}

int CExecuteRules::TextPreprocessorCategory(int)
{
    return 0;
}

void CExecuteRules::ApplyRuleToVerse(const CString&)
{
}

void CExecuteRules::CollapseFeatureValues(int, int, const CString&)
{
}
