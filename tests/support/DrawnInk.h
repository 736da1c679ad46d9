// Where a drawing left ink: the dark pixels of an area of a picture, and the
// same text drawn alone in a font, to tell a word drawn whole from one cut.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/qt/DcQt.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>
#include <utility>

#include "platform/grid/DataGridImpl.h"
#include "platform/ui.h"
#include "platform/ui/qt/QtText.h"

namespace zarn_test {

// The smallest rectangle holding every dark pixel of `area`; empty when none.
inline QRect InkBounds(const QImage& image, const QRect& area)
{
    QRect ink;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// `text` drawn in black on white with `font`, its top-left corner at `at`.
inline QImage DrawnAlone(const CString& text, CFont& font, QSize size, QPoint at = QPoint(4, 0))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    std::unique_ptr<CDC> dc = AfxImageDC(image, nullptr);
    dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(at.x(), at.y(), text);
    dc.reset();
    return image;
}

// The ink of `text` drawn alone as a grid draws a cell's text in `font`: 3
// pixels in, its line centred in a cell `height` high without a right edge
// (a cell lower than the line cuts its tops and tails alike); the cell's
// outermost pixels, where grid lines run, left out.
inline QRect InkOfCellTextAlone(const CString& text, const GridFont& font, int height)
{
    QImage image(1400, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 DPI, as a grid's client
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(MakeQFont(font));
    p.setPen(Qt::black);
    p.drawText(QRect(3, 1, 1390, height - 2), Qt::AlignLeft | Qt::AlignVCenter, ToQString(text));
    p.end();
    return InkBounds(image, QRect(1, 1, 1398, height - 2));
}

// The first and last rows of the dark ink a bracket drew in cell (0, column)
// of a structure grid: "(" stands left of its label, ")" alone in its cell;
// (-1, -1) when there is none.
inline std::pair<int, int> BracketInkRows(const QImage& shot, CDataGrid& grid, int column, bool opening)
{
    float l = 0, t = 0, r = 0, b = 0;
    if (!grid.GetCellRect(0, column, 0, &l, &t, &r, &b))
        return {-1, -1};
    int top = -1, bottom = -1;
    for (int y = static_cast<int>(t); y < static_cast<int>(b); ++y)
        for (int x = static_cast<int>(l) + 2; x < static_cast<int>(l) + (opening ? 8 : 12); ++x)
            if (shot.pixelColor(x, y).lightness() < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return {top, bottom};
}

}  // namespace zarn_test
