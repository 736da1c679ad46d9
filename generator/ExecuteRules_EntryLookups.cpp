// Target entry lookups: resolving target codes and conditional choices, and
// reading the fields of a target lexicon entry.
#include "generator/ExecuteRules.h"

int CExecuteRules::FindTargetEntryByID(int, CString)
{
    return -1;
}
CString CExecuteRules::ChooseConditionalFeatures(CString)
{
    return CString();
}
CString CExecuteRules::ChooseConditionalTarget(CString, BOOL, int)
{
    return CString();
}
CString CExecuteRules::GetWordTargetPart(int, int)
{
    return CString();
}
CString CExecuteRules::GetWordTargetPartByLabel(CString, int)
{
    return u"???";
}
CString CExecuteRules::GetWordGlossPart(int, int)
{
    return u"???";
}
CString CExecuteRules::GetWordGlossPartByLabel(CString, int)
{
    return u"???";
}
CString CExecuteRules::GetWordFeaturePart(int, int)
{
    return CString();
}
CString CExecuteRules::GetFeatureValueByCategory2(CString, int)
{
    return CString();
}
CString CExecuteRules::GetTargetEntryIDByLabel(CString, int)
{
    return CString();
}
