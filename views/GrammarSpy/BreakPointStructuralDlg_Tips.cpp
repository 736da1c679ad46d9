#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

void CBreakPointStructuralDlg::OnMouseMoveStructureGrid(short /*button*/, short /*shift*/, long /*x*/, long /*y*/)
{
}

void CBreakPointStructuralDlg::OnMouseMove(UINT /*nFlags*/, CPoint /*point*/)
{
}

void CBreakPointStructuralDlg::HideTips()
{
}

void CBreakPointStructuralDlg::ShowStructureTip(CString /*text*/, float /*x*/, int /*line*/)
{
}

void CBreakPointStructuralDlg::ShowSecondTip(CString /*text*/, float /*x*/)
{
}

CString CBreakPointStructuralDlg::WrapStructureTipText(CString /*text*/, int* /*width*/, int* /*height*/)
{
    return {};
}

CString CBreakPointStructuralDlg::StripDisplayTags(CString /*text*/)
{
    return {};
}

int CBreakPointStructuralDlg::CountLineBreaksBefore(CString /*text*/, int /*position*/)
{
    return 0;
}

CString CBreakPointStructuralDlg::BuildConceptTip(CString /*conceptText*/, int /*category*/)
{
    return {};
}

CString CBreakPointStructuralDlg::BuildTargetTip(CString /*targets*/, CString /*label*/)
{
    return {};
}

CString CBreakPointStructuralDlg::BuildArgumentStructureTip(CString /*conceptText*/, int /*category*/)
{
    return {};
}

CString CBreakPointStructuralDlg::FormatArgumentExample(CString /*line*/)
{
    return {};
}

int CBreakPointStructuralDlg::FindSourceConcept(int /*category*/, CString /*code*/)
{
    return 0;
}
