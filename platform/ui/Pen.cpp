/*
 * Stores a pen as a plain LOGPEN description and turns such a description into a Qt pen for
 * drawing. CreatePen fills the description and hands it to the base class; AfxQtPen reads one
 * without needing a CPen.
 */
#include "platform/ui/Pen.h"

#include "platform/ui/qt/GdiData.h"

QPen AfxQtPen(const LOGPEN& lp)
{
    QPen pen(AfxQtColor(lp.lopnColor));
    pen.setWidth(std::max<LONG>(1, lp.lopnWidth.x));
    // Widths 0 and 1 stay one pixel wide whatever the painter's scale.
    pen.setCosmetic(lp.lopnWidth.x <= 1);
    // Flat ends keep dashes from growing into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (static_cast<int>(lp.lopnStyle & 0xF)) {
    case PS_NULL:
        pen.setStyle(Qt::NoPen);
        break;
    case PS_DOT:
        pen.setDashPattern({1.0, 1.0});  // every other pixel
        break;
    case PS_DASH:
        // Lengths count in pen widths: at width 3 this is 18 on, 6 off.
        pen.setDashPattern({6.0, 2.0});
        break;
    case PS_DASHDOT:
        pen.setDashPattern({6.0, 2.0, 1.0, 2.0});
        break;
    case PS_DASHDOTDOT:
        pen.setDashPattern({6.0, 2.0, 1.0, 2.0, 1.0, 2.0});
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    return pen;
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    CreatePen(nPenStyle, nWidth, crColor);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A pen already created is kept, not replaced.
    if (m_hObject)
        return FALSE;
    auto data = std::make_unique<AfxGdiData>();
    data->kind = AfxGdiKind::Pen;
    data->logPen.lopnStyle = static_cast<UINT>(nPenStyle);
    data->logPen.lopnWidth = POINT{nWidth, 0};
    data->logPen.lopnColor = crColor;
    return Adopt(std::move(data));
}

int CPen::GetLogPen(LOGPEN* pLogPen) const
{
    const AfxGdiData* d = GetData();
    // Returns 0 and leaves the output untouched.
    if (!d || !pLogPen || d->kind != AfxGdiKind::Pen)
        return 0;
    *pLogPen = d->logPen;
    return static_cast<int>(sizeof(LOGPEN));
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(hPen)));
}
