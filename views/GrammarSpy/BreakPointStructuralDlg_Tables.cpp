#include "views/GrammarSpy/BreakPointStructuralDlg.h"
#include "document/QM1Doc.h"

void CBreakPointStructuralDlg::ShowCliticTable()
{
}

void CBreakPointStructuralDlg::ShowSpelloutTable3()
{
}

void CBreakPointStructuralDlg::ShowSpelloutTable4()
{
}

void CBreakPointStructuralDlg::ShowSpelloutTable5()
{
}

void CBreakPointStructuralDlg::OnOwnerDrawTableGrid(short /*part*/, long /*row*/, long /*column*/, long* /*handled*/)
{
}

int CBreakPointStructuralDlg::FindTargetEntryById(int /*category*/, CString /*entryId*/)
{
    return 0;
}

CString CBreakPointStructuralDlg::DescribeTargetEntry(int /*category*/, int /*index*/)
{
    return {};
}

void CBreakPointStructuralDlg::OnMouseMoveTableGrid(short /*button*/, short /*shift*/, long /*x*/, long /*y*/)
{
}

CString CBreakPointStructuralDlg::WrapTipText(CString /*text*/, int& /*width*/, int& /*height*/)
{
    return {};
}

CString CBreakPointStructuralDlg::ShiftTipRuns(CString /*runs*/, int /*position*/)
{
    return {};
}
