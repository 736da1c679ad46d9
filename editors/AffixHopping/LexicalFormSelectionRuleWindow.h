#pragma once
// The affix-hopping rule editor in the opener table
// (OpenerWindow::LexicalFormSelectionRule): modeless from the grammar trees
// (WM_USER+33 to the owner), modal from "Select a rule to edit".
// In: doc, category, group, rule (0 for a new rule), language (another
// project's rule, read-only). Out: ruleName (RulesName "^" NameFonts),
// ruleOn, category.
// Also registers "Specify a Structure" (OpenerWindow::SpelloutStructure),
// which the spellout editor opens.
void RegisterAffixHoppingRuleEditors();
void RegisterSpelloutStructureDialog();
