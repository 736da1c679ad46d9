/*
 * Decodes picture bytes into an owned QImage and draws it through the context's painter. Sizes
 * convert between pixels and hundredths of a millimetre with 2540 units to the inch and 96 pixels
 * to the inch.
 */
#include "platform/ui/Picture.h"

#include "platform/ui/Dc.h"

#include <QImage>
#include <QPainter>

#include <cmath>

long AfxPixelsToHimetric(long pixels)
{
    // 100 pixels give 2645.83, rounded to 2646, which converts back to 100.
    return std::lround(pixels * 2540.0 / 96.0);
}

long AfxHimetricToPixels(long himetric)
{
    return std::lround(himetric * 96.0 / 2540.0);
}

CPicture::CPicture() = default;
// Defined here because destroying the unique_ptr needs the complete QImage type.
CPicture::~CPicture() = default;

BOOL CPicture::Load(const void* pData, std::size_t nBytes)
{
    // Dropped first, so a failed load leaves no old picture behind.
    m_image.reset();
    if (!pData || nBytes == 0)
        return FALSE;
    auto image = std::make_unique<QImage>();
    if (!image->loadFromData(static_cast<const uchar*>(pData), static_cast<int>(nBytes)) || image->isNull())
        return FALSE;
    m_image = std::move(image);
    return TRUE;
}

void CPicture::Release() { m_image.reset(); }
BOOL CPicture::IsLoaded() const { return m_image != nullptr; }
// Still owned by the picture; the pointer dies with the next Load or Release.
const QImage* CPicture::GetImage() const { return m_image.get(); }

CSize CPicture::GetSizePixels() const
{
    return m_image ? CSize(m_image->width(), m_image->height()) : CSize(0, 0);
}

CSize CPicture::GetSizeHimetric() const
{
    const CSize px = GetSizePixels();
    return CSize(AfxPixelsToHimetric(px.cx), AfxPixelsToHimetric(px.cy));
}

BOOL CPicture::Render(CDC* pDC, int x, int y, int cx, int cy, long xSrc, long ySrc, long cxSrc, long cySrc) const
{
    QPainter* p = pDC ? pDC->GetPainter() : nullptr;
    if (!m_image || !p || cx <= 0 || cy <= 0)
        return FALSE;
    // Left unrounded, so a part may start within a pixel.
    const QRectF source(xSrc * 96.0 / 2540.0, ySrc * 96.0 / 2540.0, cxSrc * 96.0 / 2540.0, cySrc * 96.0 / 2540.0);
    // Keeps the smoothing hint from affecting later drawing.
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p->drawImage(QRectF(x, y, cx, cy), *m_image, source);
    p->restore();
    return TRUE;
}

BOOL CPicture::Render(CDC* pDC, int x, int y, int cx, int cy) const
{
    const CSize hm = GetSizeHimetric();
    return Render(pDC, x, y, cx, cy, 0, 0, hm.cx, hm.cy);
}
