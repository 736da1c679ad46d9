// The stage sequencer: which rule the driver runs next, in the fixed order of
// stages, and the passes that belong between stages.
#include "generator/ExecuteRules.h"

int CExecuteRules::GetNextRule() { return 0; }

int CExecuteRules::ExpandConstituentEntries(int wordCount) { return wordCount; }

void CExecuteRules::SetVerbSequenceFeature() {}

void CExecuteRules::BuildGeneratedText(int, BOOL) {}

void CExecuteRules::CapitalizeSentenceStarts() {}
