// Two passes between stages that are no stored rules: the deletion of the
// words that modify a PRO noun, and the attachment of hyphenated words.
#include "generator/ExecuteRules.h"

void CExecuteRules::DeleteWordsModifyingPro() {}

void CExecuteRules::AttachHyphenatedWords() {}
