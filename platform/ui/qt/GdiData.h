#pragma once
// What a drawing object is, on the Qt side.
#include "platform/ui/GdiTypes.h"
#include "platform/ui/LogFont.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPen>

class CGdiObject;

enum class AfxGdiKind { Font, Pen, Brush };

struct AfxGdiData {
    AfxGdiKind kind = AfxGdiKind::Brush;
    CGdiObject* owner = nullptr;
    LOGFONT logFont;
    QFont font;
    QFontMetrics metrics{QFont()};  // of `font`, made with it
    LOGPEN logPen;
    LOGBRUSH logBrush;
};

// The Qt font of a logical font (pixel heights at 96 DPI, faces mapped).
QFont AfxFontFromLogFont(const LOGFONT& lf);
// The pen and brush to draw with; a hatched brush's gaps are left open.
QPen AfxQtPen(const LOGPEN& pen);
QBrush AfxQtBrush(const LOGBRUSH& brush);
inline QColor AfxQtColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF AfxColorRef(const QColor& c)
{
    return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}
