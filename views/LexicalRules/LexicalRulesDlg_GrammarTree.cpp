#include "views/LexicalRules/LexicalRulesDlg.h"
#include "document/QM1Doc.h"

void CLexicalRulesDlg::BuildGrammarTree()
{
}

void CLexicalRulesDlg::AddCategoryGroupItems(int /*treeType*/, HTREEITEM /*familyItem*/)
{
}

void CLexicalRulesDlg::AddGroupRuleItems(int /*treeType*/, int /*category*/, HTREEITEM /*item*/)
{
}
