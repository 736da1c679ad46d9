#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::OnRclickRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}

void CLexicalRulesDlg::OnGrammarWizard()
{
}

void CLexicalRulesDlg::OnOtherLanguageLexicons()
{
}

void CLexicalRulesDlg::OnCheckWordForms()
{
}
