#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::OnKeydownRuleTree(NMHDR* /*pNMHDR*/, LRESULT* /*pResult*/)
{
}

BOOL CLexicalRulesDlg::CopyRuleRecord(int /*ruleType*/, int /*category*/, CString /*sourceGroup*/, int /*rule*/, CString /*sourceLanguage*/, CString /*destinationGroup*/)
{
    return 0;
}

void CLexicalRulesDlg::DuplicateRule()
{
}

void CLexicalRulesDlg::CopyRuleFromOtherLanguage()
{
}

void CLexicalRulesDlg::DeleteRuleOrGroup()
{
}
