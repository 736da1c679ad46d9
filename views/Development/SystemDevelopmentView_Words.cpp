#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::OnMouseMoveStructureGrid(short button, short shift, long x, long y)
{
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
}

void CSystemDevelopmentView::OnClickStructureGrid(short button, long row, long column, long shift, long* cancel)
{
    (void)button;
    (void)row;
    (void)column;
    (void)shift;
    (void)cancel;
}

void CSystemDevelopmentView::OnDblClickStructureGrid(short button, long row, long column, long shift, long* cancel)
{
    (void)button;
    (void)row;
    (void)column;
    (void)shift;
    (void)cancel;
}

void CSystemDevelopmentView::OnMouseDownStructureGrid(short button, long row, long column, long shift, long* cancel)
{
    (void)button;
    (void)row;
    (void)column;
    (void)shift;
    (void)cancel;
}

void CSystemDevelopmentView::OnGridEvent3StructureGrid()
{
}

void CSystemDevelopmentView::OnGridEvent4StructureGrid()
{
}

int CSystemDevelopmentView::FindMatchingBracket(int token)
{
    (void)token;
    return 0;
}

int CSystemDevelopmentView::FindEnclosingOpenBracket(int token)
{
    (void)token;
    return 0;
}

void CSystemDevelopmentView::OnEditTargetWord()
{
}

void CSystemDevelopmentView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    (void)pWnd;
    (void)point;
}

void CSystemDevelopmentView::OnMapConceptToTargetWords()
{
}

void CSystemDevelopmentView::OnGrammarSpyOnWord()
{
}

void CSystemDevelopmentView::OnShowConceptOccurrences()
{
}

void CSystemDevelopmentView::OnShowConceptTransferRules()
{
}

void CSystemDevelopmentView::OnShowDescriptiveRules()
{
}

void CSystemDevelopmentView::OnShowRulesApplied()
{
}

void CSystemDevelopmentView::OnEditVerbThetaGridRule()
{
}

void CSystemDevelopmentView::OnEditAdjectiveThetaGridRule()
{
}

void CSystemDevelopmentView::OnBuildInputStructure()
{
}

void CSystemDevelopmentView::OnCopySentencesToMyExamples()
{
}
