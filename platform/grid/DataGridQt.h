#pragma once
// The Qt side of CDataGrid, for the windows layer: the widget to place in a
// dialog or view, and drawing into the grid from outside its own painting.
//
// The grid keeps a retained backing image of its client area; it paints into
// it and shows it. Owner-draw handlers (event 54) and handlers that draw on a
// mouse move or a timer draw into that image through BeginExternalPaint: inside
// the grid's own painting this gives the painter that is painting (its state
// saved, restored by EndExternalPaint), outside it a painter on the image that
// EndExternalPaint ends before the widget shows the image.
#include "platform/grid/DataGrid.h"

#include <functional>

class QAbstractScrollArea;
class QImage;
class QPainter;
class QString;
class QWidget;

// The grid's widget: created with the grid, without a parent; the owner
// reparents it. The grid deletes it when the grid goes (unless it went first).
QAbstractScrollArea* DataGridWidget(CDataGrid& grid);
// The area that holds the cells (client coordinates are this widget's).
QWidget* DataGridClient(CDataGrid& grid);
// The open in-place editor (a line edit, or a combo box for a choice column), or null.
QWidget* DataGridEditor(CDataGrid& grid);

QPainter* BeginExternalPaint(CDataGrid& grid);
void EndExternalPaint(CDataGrid& grid);
QImage& DataGridBackingImage(CDataGrid& grid);

// The faces of the original platform ("MS Sans Serif", "Arial", ...) map to
// faces this system has through the windows layer's one map for the whole
// program, installed with the application; without it a face is asked for as
// named.
void SetGridFaceMap(std::function<QString(const CString& face)> map);

// The windows layer tells the grid of the tips it shows: one that a handler
// shows while the pointer rests on a cell of a grid (on the grid's
// mouse move, or on a timer, `onTimer`) with no button down is that cell's
// hover pop-up: it lets the mouse through to what lies under it and hides
// when the pointer leaves the cell or the grid, or when rows go.
void AfxNoteShownWindow(QWidget* w, bool onTimer);
