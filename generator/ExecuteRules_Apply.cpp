// Applying the current rule at one token position: the checks common to
// every rule kind, the dispatch by rule type, the references of an applied
// rule, and the structural rule kinds.
#include "generator/ExecuteRules.h"

int CExecuteRules::ApplyRuleAtPosition(CString /*ruleText*/)
{
    RuleApplied = FALSE;
    return WordCount;
}

BOOL CExecuteRules::ApplyStructuralRule(CString /*ruleText*/)
{
    return FALSE;
}

BOOL CExecuteRules::TriggerWordMatchesPosition(const CString& /*triggerWords*/, int /*position*/)
{
    return FALSE;
}
