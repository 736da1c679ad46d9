// Morphophonemic spellout rules: the affix and stem checks and the new word.
#include "generator/ExecuteRules.h"

BOOL CExecuteRules::CheckMorphophonemicSpellout(SpelloutRun& /*run*/) { return FALSE; }

CString CExecuteRules::FormMorphophonemicWord(SpelloutRun& /*run*/, const CString& baseForm) { return baseForm; }
