/*
 * Invalidates the grid control, optionally painting it before returning, and reports FALSE without
 * one.
 */
#include "views/GenerateText/GridRedraw.h"

#include "platform/ui.h"

BOOL RedrawGridCells(CDatatbl& grid, BOOL now)
{
    CDataGrid* control = grid.GetGrid();
    if (!control)
        return FALSE;
    control->Invalidate();
    if (now)
        control->UpdateNow();
    return TRUE;
}
