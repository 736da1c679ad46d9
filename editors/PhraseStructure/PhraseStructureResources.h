#pragma once
// The phrase structure rule editor's template is C++ data beside it; the
// editor's registration function registers it, the editor tests in main().
void RegisterPhraseStructureRuleTemplates();  // "Phrase Structure Rule" (190)
