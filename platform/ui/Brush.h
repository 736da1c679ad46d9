#pragma once
// A brush: solid, hatched (HS_DIAGCROSS and the other hatches, whose gaps
// show the background colour in OPAQUE mode) or null.
#include "platform/ui/GdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor);
    CBrush(int nIndex, COLORREF crColor);
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    int GetLogBrush(LOGBRUSH* pLogBrush) const;

    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    // The brush behind a handle (what OnCtlColor returns), or nullptr.
    static CBrush* FromHandle(HBRUSH hBrush);
};
