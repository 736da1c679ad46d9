// Where a drawing left ink: the dark pixels of an area of a picture, and the
// same text drawn alone in a font, to tell a word drawn whole from one cut.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/qt/DcQt.h"

#include <QImage>
#include <QRect>

#include <memory>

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

}  // namespace zarn_test
