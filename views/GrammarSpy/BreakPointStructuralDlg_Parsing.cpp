#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

void CBreakPointStructuralDlg::ParseInputStructure()
{
}

void CBreakPointStructuralDlg::ParseOutputStructure()
{
}

CString CBreakPointStructuralDlg::GetTargetEntryIdText(CString /*label*/, int /*entry*/)
{
    return {};
}

void CBreakPointStructuralDlg::BuildSimpleCliticStructure()
{
}
