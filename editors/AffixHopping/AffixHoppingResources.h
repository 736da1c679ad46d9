#pragma once
// The affix-hopping rule editor's template is C++ data beside it; the
// editor's registration puts it in place before the editor can open.
void RegisterAffixHoppingResources();

void RegisterLexicalFormSelectionRuleTemplate();  // "Affix Hopping Rule" (365)
