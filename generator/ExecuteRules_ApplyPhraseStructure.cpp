// Phrase structure rules: load the rule's order list and hand the phrase or
// clause to the reordering.
#include "generator/ExecuteRules.h"

BOOL CExecuteRules::ApplyPhraseStructureRuleAtPosition(CString /*ruleText*/)
{
    return FALSE;
}
