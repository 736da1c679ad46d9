#pragma once
// The spellout rule editor's templates and its place in the opener table.
void RegisterSpelloutRuleTemplates();
// Registers the templates and the editor for spellout, pronoun spellout and
// lexical rules (OpenerWindow::SpelloutRule).
void RegisterSpelloutRuleEditors();
