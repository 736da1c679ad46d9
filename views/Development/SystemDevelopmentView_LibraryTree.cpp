#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::OnKeydownGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

CString CSystemDevelopmentView::ParseCommaList(const CString& prefix, const CString& list)
{
    (void)prefix;
    (void)list;
    return {};
}

void CSystemDevelopmentView::OnBegindragGrammarTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnBegindragLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnMouseMove(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
}

void CSystemDevelopmentView::OnLButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
}

void CSystemDevelopmentView::OnTimer(UINT_PTR nIDEvent)
{
    (void)nIDEvent;
}

void CSystemDevelopmentView::OnAccessCodeClicked()
{
}

void CSystemDevelopmentView::OnDblclkLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnSelchangedLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}

void CSystemDevelopmentView::OnKeydownLibraryTree(NMHDR* pNMHDR, LRESULT* pResult)
{
    (void)pNMHDR;
    (void)pResult;
}
