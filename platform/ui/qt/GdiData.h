#pragma once
// What a drawing object is, on the Qt side.
#include "platform/ui/GdiTypes.h"
#include "platform/ui/LogFont.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPen>
#include <QStaticText>

class CGdiObject;

enum class AfxGdiKind { Font, Pen, Brush };

struct AfxGdiData {
    AfxGdiKind kind = AfxGdiKind::Brush;
    CGdiObject* owner = nullptr;
    LOGFONT logFont;
    QFont font;
    QFontMetrics metrics{QFont()};  // of `font`, made with it
    // Texts measured and laid out in `font` before: a repaint draws the same
    // words again and again, and shaping them costs more than drawing them.
    mutable QHash<QString, int> advances;
    mutable QHash<QString, QStaticText> layouts;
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
