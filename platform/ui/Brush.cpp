/*
 * Creates brushes by filling a LOGBRUSH in a data record that the object adopts, and turns a
 * LOGBRUSH into the QBrush that Qt paints with. The constructors go through the Create methods and
 * drop their result, so a bad hatch index raises no error there.
 */
#include "platform/ui/Brush.h"

#include "platform/ui/qt/GdiData.h"

QBrush AfxQtBrush(const LOGBRUSH& lb)
{
    switch (lb.lbStyle) {
    case BS_NULL:
        return QBrush(Qt::NoBrush);
    case BS_HATCHED: {
        // HS_DIAGCROSS, like a value not listed below, keeps this preset.
        Qt::BrushStyle style = Qt::DiagCrossPattern;
        switch (static_cast<int>(lb.lbHatch)) {
        case HS_HORIZONTAL: style = Qt::HorPattern; break;
        case HS_VERTICAL: style = Qt::VerPattern; break;
        case HS_FDIAGONAL: style = Qt::FDiagPattern; break;
        case HS_BDIAGONAL: style = Qt::BDiagPattern; break;
        case HS_CROSS: style = Qt::CrossPattern; break;
        default: break;
        }
        return QBrush(AfxQtColor(lb.lbColor), style);
    }
    // A style other than null or hatched is painted solid in lbColor.
    default:
        return QBrush(AfxQtColor(lb.lbColor));
    }
}

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    CreateHatchBrush(nIndex, crColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    // An object that already holds a handle refuses a second creation instead of replacing it.
    if (m_hObject)
        return FALSE;
    auto data = std::make_unique<AfxGdiData>();
    data->kind = AfxGdiKind::Brush;
    data->logBrush.lbStyle = BS_SOLID;
    data->logBrush.lbColor = crColor;
    return Adopt(std::move(data));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    if (m_hObject || nIndex < HS_HORIZONTAL || nIndex > HS_DIAGCROSS)
        return FALSE;
    auto data = std::make_unique<AfxGdiData>();
    data->kind = AfxGdiKind::Brush;
    data->logBrush.lbStyle = BS_HATCHED;
    data->logBrush.lbColor = crColor;
    data->logBrush.lbHatch = static_cast<std::uintptr_t>(nIndex);
    return Adopt(std::move(data));
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) const
{
    const AfxGdiData* d = GetData();
    if (!d || !pLogBrush || d->kind != AfxGdiKind::Brush)
        return 0;
    *pLogBrush = d->logBrush;
    return static_cast<int>(sizeof(LOGBRUSH));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    // The cast does not check the kind, so the handle must be a brush's.
    return static_cast<CBrush*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(hBrush)));
}
