#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

void CBreakPointStructuralDlg::ShowPhraseStructureTree()
{
}

CString CBreakPointStructuralDlg::DescribeTreeWord(CString /*item*/)
{
    return {};
}
