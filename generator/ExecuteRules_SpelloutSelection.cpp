// Spellout rules: does the rule fit the word? Selection by rule kind, the
// phonetic stem check of reduplicating rules, and the input structures.
#include "generator/ExecuteRules.h"

BOOL CExecuteRules::SelectSpelloutByKind(SpelloutRun& /*run*/) { return FALSE; }

BOOL CExecuteRules::CheckSpelloutStem(SpelloutRun& /*run*/, const CString& /*code*/) { return FALSE; }

BOOL CExecuteRules::MatchSpelloutInputStructures(SpelloutRun& /*run*/) { return FALSE; }
