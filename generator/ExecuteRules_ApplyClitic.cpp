// Clitic rules: check the phrase or clause, then attach the clitic text (or
// the cell of a clitic table that matches).
#include "generator/ExecuteRules.h"

BOOL CExecuteRules::ApplyCliticRuleAtPosition(CString /*ruleText*/)
{
    return FALSE;
}
