#include "views/Development/SystemDevelopmentView.h"

#include "document/QM1Doc.h"
#include "views/Development/DevelopmentIds.h"

void CSystemDevelopmentView::OnOwnerDrawStructureGrid(short part, long row, long column, long* handled)
{
    (void)part;
    (void)row;
    (void)column;
    (void)handled;
}

void CSystemDevelopmentView::OnOwnerDrawGeneratedTextGrid(short part, long row, long column, long* handled)
{
    (void)part;
    (void)row;
    (void)column;
    (void)handled;
}

void CSystemDevelopmentView::OnPaint()
{
}
