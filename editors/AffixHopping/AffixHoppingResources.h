#pragma once
// The affix-hopping rule editor's and the structure dialog's templates are
// C++ data beside them; the
// editor's registration puts it in place before the editor can open.
void RegisterAffixHoppingResources();

void RegisterLexicalFormSelectionRuleTemplate();  // "Affix Hopping Rule" (365)
void RegisterSpelloutRuleStructureTemplate();     // "Specify a Structure" (272)
