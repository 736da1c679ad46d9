/*
 * Draws a cell's right and bottom lines in one stroke with a temporary pen.
 */
#include "platform/ui/GridCellLines.h"

#include "platform/grid/DataGrid.h"
#include "platform/ui/Dc.h"
#include "platform/ui/Pen.h"

CRect DrawGridCellLines(CDC& dc, const CRect& cell)
{
    CPen line(PS_SOLID, 1, kDataGridLineColour);
    CPen* previous = dc.SelectObject(&line);
    dc.MoveTo(cell.right - 1, cell.top);
    dc.LineTo(cell.right - 1, cell.bottom - 1);
    // LineTo leaves out its end point, so ending at left - 1 still paints the pixel at left.
    dc.LineTo(cell.left - 1, cell.bottom - 1);
    // line must be deselected before it is destroyed on return.
    dc.SelectObject(previous);
    return CRect(cell.left, cell.top, cell.right - 1, cell.bottom - 1);
}
