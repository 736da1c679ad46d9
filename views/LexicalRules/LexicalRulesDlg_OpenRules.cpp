#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::OnSelchangedRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}

void CLexicalRulesDlg::OnDblclkRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}

LRESULT CLexicalRulesDlg::OnHelpHitTest(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return 0;
}
