#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::OnSelchangeTargetLanguage()
{
}

void CLexicalRulesDlg::OnItemexpandedRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}

void CLexicalRulesDlg::OnCustomdrawRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}
