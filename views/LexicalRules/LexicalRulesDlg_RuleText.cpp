#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::OfferPhraseStructureRuleEdit(CString /*text*/)
{
}

CString CLexicalRulesDlg::ShiftFontRuns(CString /*runs*/, CString /*prefix*/)
{
    return {};
}

CString CLexicalRulesDlg::GetTransferRuleCategoryLabel(CString /*groupName*/, int /*rule*/)
{
    return {};
}
