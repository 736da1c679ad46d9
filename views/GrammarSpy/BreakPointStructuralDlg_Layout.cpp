#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

void CBreakPointStructuralDlg::LayoutInputStructure()
{
}

void CBreakPointStructuralDlg::RefreshInputStructure()
{
}

void CBreakPointStructuralDlg::LayoutOutputStructure()
{
}

void CBreakPointStructuralDlg::RefreshOutputStructure()
{
}

int CBreakPointStructuralDlg::GetLabelCategory(CString /*label*/)
{
    return 0;
}

CString CBreakPointStructuralDlg::FormatFeatureLabel(CString /*label*/)
{
    return {};
}

int CBreakPointStructuralDlg::LookUpTargetEntry(CString /*label*/, CString /*targetText*/)
{
    return 0;
}

CString CBreakPointStructuralDlg::FormatTargetEntry(CString /*label*/, int /*entry*/, BOOL /*withGloss*/)
{
    return {};
}
