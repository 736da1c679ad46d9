// Spellout rules (rule types 4 and 14): the rule text, the gating checks and
// the order of the whole branch.
#include "generator/ExecuteRules.h"

BOOL CExecuteRules::ApplySpelloutRule(CString /*ruleText*/)
{
    AppliedSpelloutKind = -1;
    AppliedSpelloutLayer = AppliedSpelloutRow = AppliedSpelloutColumn = -1;
    return FALSE;
}

void CExecuteRules::SpelloutStep(const CString& /*message*/, int /*structureFlag*/) {}

void CExecuteRules::SpelloutRefresh() {}
