#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::BuildLexicalFormTree()
{
}

void CLexicalRulesDlg::BuildSourceTransferRulesTree()
{
}

void CLexicalRulesDlg::BuildTransferRulesTree()
{
}

void CLexicalRulesDlg::BuildVPGenerationTree()
{
}
