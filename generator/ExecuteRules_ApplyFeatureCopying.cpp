// Feature Copying rules: copy named feature values from one constituent to
// another, or set the features of the found words.
#include "generator/ExecuteRules.h"

BOOL CExecuteRules::ApplyFeatureCopyingRule(CString /*ruleText*/)
{
    return FALSE;
}

CString CExecuteRules::GetFeatureValueByName(int /*category*/, int /*token*/, CString /*featureName*/)
{
    return u"-";
}
