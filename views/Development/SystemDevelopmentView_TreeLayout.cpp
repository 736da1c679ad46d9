#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::BuildTreeRows(const CString& clauseEntries, int& lastRow, int& rightEdge)
{
    (void)clauseEntries;
    (void)lastRow;
    (void)rightEdge;
}

CString CSystemDevelopmentView::GetNestingMarker(int token)
{
    (void)token;
    return {};
}

CString CSystemDevelopmentView::GetAttachmentIndex(int token)
{
    (void)token;
    return {};
}

CString CSystemDevelopmentView::GetRowStartX(int row)
{
    (void)row;
    return {};
}

CString CSystemDevelopmentView::GetRowEndX(int row)
{
    (void)row;
    return {};
}

CString CSystemDevelopmentView::FindPreviousAttachedEntry(const CString& clauseEntries, int token, const CString& head)
{
    (void)clauseEntries;
    (void)token;
    (void)head;
    return {};
}

CString CSystemDevelopmentView::MakeConnectorCells(const CString& rowText)
{
    (void)rowText;
    return {};
}

CString CSystemDevelopmentView::OrderTreeEntries(const CString& clauseEntries)
{
    (void)clauseEntries;
    return {};
}

CString CSystemDevelopmentView::FindWordLeftEdge(int startRow, const CString& token)
{
    (void)startRow;
    (void)token;
    return {};
}

int CSystemDevelopmentView::FindTreeEntryRow(int startRow, const CString& token)
{
    (void)startRow;
    (void)token;
    return 0;
}

CString CSystemDevelopmentView::FindPreviousSibling(int token)
{
    (void)token;
    return {};
}

BOOL CSystemDevelopmentView::HasNestedConstituent(int token)
{
    (void)token;
    return FALSE;
}

void CSystemDevelopmentView::CollapseAllConstituents()
{
}

void CSystemDevelopmentView::ApplyCollapseStates(int wordCount)
{
    (void)wordCount;
}

void CSystemDevelopmentView::DrawConnectorLine(CDC& dc, int x, int y)
{
    (void)dc;
    (void)x;
    (void)y;
}

int CSystemDevelopmentView::HasEarlierSiblingOnHead(int token)
{
    (void)token;
    return 0;
}
