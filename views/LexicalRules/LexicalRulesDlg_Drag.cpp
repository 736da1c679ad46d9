#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::OnBegindragRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}

void CLexicalRulesDlg::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/)
{
}

void CLexicalRulesDlg::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
}
