#pragma once
// The find/replace rule editor in the opener table (OpenerWindow::FindReplaceRule):
// In.group and In.rule name the rule (rule 0 a new one), In.projectSide 1 the
// project (2 the source side), In.language another project whose rule is only
// shown, In.text a grammar wizard's rule to create. Out.ruleName is the saved
// name "^" its font runs, Out.ruleOn its Status.
void RegisterFindReplaceRuleEditors();
