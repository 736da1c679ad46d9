#pragma once
// A drawing object (font, pen, brush): the object owns what it creates and
// lets go of it in DeleteObject or when it goes. Stock objects belong to the
// layer and are never deleted.
#include "platform/ui/GdiTypes.h"

#include <memory>

struct AfxGdiData;

class CGdiObject {
public:
    CGdiObject();
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    BOOL DeleteObject();
    // Makes this object stand for a stock object (WHITE_BRUSH, BLACK_PEN, ...).
    BOOL CreateStockObject(int nIndex);
    // The object that made (or stands for) `hObject`, or nullptr.
    static CGdiObject* FromHandle(HGDIOBJ hObject);

    // The layer's description of the object; nullptr while none is made.
    AfxGdiData* GetData() const;

protected:
    // Takes `data` as this object's, letting go of the previous one.
    BOOL Adopt(std::unique_ptr<AfxGdiData> data);

private:
    std::unique_ptr<AfxGdiData> m_data;
};

// The stock object of `nIndex` (a CFont, CPen or CBrush), or nullptr.
CGdiObject* AfxGetStockObject(int nIndex);
// Its handle (what a colour handler returns as its brush, say).
inline HGDIOBJ GetStockObject(int nIndex)
{
    CGdiObject* stock = AfxGetStockObject(nIndex);
    return stock ? stock->m_hObject : nullptr;
}
