#pragma once
// The phrase structure rule editor in the opener table
// (OpenerWindow::PhraseStructureRule): In.category the phrase type, In.group
// and In.rule the rule (0 a new one), In.projectSide 1 the project (2 the
// ontology), In.language another project whose rule is only shown; In.mode 1
// with In.text a proposed rule text, which the opener writes after IDOK from
// Out.resultText. Out.ruleName is the name "^" its font runs, Out.ruleOn its
// Status.
void RegisterPhraseStructureRuleEditors();
