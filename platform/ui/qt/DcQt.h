#pragma once
// The Qt side of drawing contexts, for the layer's own classes.
#include "platform/ui/Dc.h"

#include <memory>

class QImage;
class QEvent;
class QPaintEvent;
class QPainter;
class QWidget;

// Binds `dc` to the window's drawing surface: the grid's image for a grid,
// the retained image of a window of ours (or of a control its object
// paints), otherwise a surface that measures but shows nothing.
void AfxBindWindowDC(CDC& dc, CWnd* pWnd);
// A context on `image` (every context open on one image shares its painter).
std::unique_ptr<CDC> AfxImageDC(QImage& image, const QWidget* fontSource);
// A context on someone else's painter (the grid's owner-draw event, say);
// the painter's state is as found when each call returns.
std::unique_ptr<CDC> AfxPainterDC(QPainter* painter, const QWidget* fontSource);

// A window of ours paints (WM_ERASEBKGND, WM_PAINT) only when the program
// invalidated it, when it is shown and when its image grows; every other
// paint shows its retained image, so that drawing done outside painting
// (GetDC) stays until the program asks for a repaint.
void AfxShowDrawing(QWidget* widget);
void AfxMarkInvalid(QWidget* widget);
bool AfxTakeInvalid(QWidget* widget);
// TRUE while a drawing context draws on the image (it may not be replaced then).
bool AfxImageInUse(const QImage* image);
// TRUE once a drawing context has drawn on the window (its image must be shown).
bool AfxHasDrawing(const QWidget* widget);
// Called as a window goes.
void AfxForgetDrawing(const QWidget* widget);

// Input from the application's event filter: a shown window paints anew;
// a control whose object paints it is painted here (TRUE: the event is taken).
bool AfxDrawingEvent(QWidget* widget, QEvent* e);
// Paints a control whose object paints it (WM_PAINT in its message map)
// from a retained image of its own; false for other widgets.
bool AfxPaintControl(QWidget* widget, QPaintEvent* e);
