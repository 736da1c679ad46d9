// Spellout rules: the Phrase Builder output and the output structures of
// the other kinds.
#include "generator/ExecuteRules.h"

void CExecuteRules::ApplyPhraseBuilderOutput(SpelloutRun& /*run*/) {}

void CExecuteRules::ApplySpelloutOutputStructure(SpelloutRun& /*run*/) {}
