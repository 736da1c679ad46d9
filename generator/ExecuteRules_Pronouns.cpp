// Number and person of a group of referents, for feature copying rules, and
// the structure count of a rule field.
#include "generator/ExecuteRules.h"

CString CExecuteRules::AccumulatePronounNumber(CString)
{
    return u"-";
}
CString CExecuteRules::AccumulatePronounPerson(CString)
{
    return CString();
}
int CExecuteRules::CountRuleStructures(CString)
{
    return 0;
}
