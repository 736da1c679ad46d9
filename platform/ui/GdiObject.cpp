/*
 * Makes a drawing object's handle out of the address of its AfxGdiData, so the handle leads to the
 * data and, through owner, back to an object. Adopt gives an object data of its own, while
 * CreateStockObject only borrows the handle of an object in one shared table, which is built on
 * first use.
 */
#include "platform/ui/GdiObject.h"

#include "platform/ui/Brush.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"
#include "platform/ui/qt/GdiData.h"

#include <string>

CGdiObject::CGdiObject() = default;

CGdiObject::~CGdiObject() = default;

AfxGdiData* CGdiObject::GetData() const
{
    return reinterpret_cast<AfxGdiData*>(m_hObject);
}

BOOL CGdiObject::Adopt(std::unique_ptr<AfxGdiData> data)
{
    m_data = std::move(data);
    // Written after the move, so data must not be null. Handles of the previous data dangle from
    // here on.
    m_data->owner = this;
    m_hObject = reinterpret_cast<HGDIOBJ>(m_data.get());
    return TRUE;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    m_hObject = nullptr;
    m_data.reset();  // a stock object's data is not ours and stays
    return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    // For an object that borrowed a stock handle this gives the stock object itself, since owner
    // is set only in Adopt.
    return hObject ? reinterpret_cast<AfxGdiData*>(hObject)->owner : nullptr;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    CGdiObject* stock = AfxGetStockObject(nIndex);
    if (!stock)
        return FALSE;
    m_data.reset();
    // m_data stays empty while m_hObject is set: that pair marks a borrowed handle, and
    // DeleteObject then only forgets it.
    m_hObject = stock->m_hObject;
    return TRUE;
}

namespace {

LOGFONT StockLogFont(int height, const char16_t* face, LONG weight = FW_NORMAL)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    // length() leaves out the terminator, so none is copied; face must fit in lfFaceName.
    std::char_traits<char16_t>::copy(lf.lfFaceName, face, std::char_traits<char16_t>::length(face));
    return lf;
}

struct StockObjects {
    CBrush brushes[6];
    CPen pens[3];
    CFont fonts[8];

    StockObjects()
    {
        const COLORREF brushColours[5] = {
            RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
        for (int i = 0; i < 5; ++i)
            brushes[i].CreateSolidBrush(brushColours[i]);
        // Created as a solid brush first so that its data exists; the style is then changed in
        // place.
        brushes[NULL_BRUSH].CreateSolidBrush(0);
        brushes[NULL_BRUSH].GetData()->logBrush.lbStyle = BS_NULL;
        pens[0].CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
        pens[1].CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        pens[2].CreatePen(PS_NULL, 0, 0);
        // OEM_FIXED_FONT .. DEFAULT_GUI_FONT (10..17): the fixed ones in a
        // monospaced face, the others in the dialog face.
        const LOGFONT faces[8] = {
            StockLogFont(-13, u"Courier New"),
            StockLogFont(-13, u"Courier New"),
            StockLogFont(-11, u"MS Sans Serif"),
            StockLogFont(-16, u"MS Sans Serif", FW_BOLD),
            StockLogFont(-16, u"MS Sans Serif", FW_BOLD),
            StockLogFont(-11, u"MS Sans Serif"),
            StockLogFont(-13, u"Courier New"),
            StockLogFont(-11, u"MS Shell Dlg"),
        };
        for (int i = 0; i < 8; ++i)
            fonts[i].CreateFontIndirect(&faces[i]);
    }
};

}  // namespace

CGdiObject* AfxGetStockObject(int nIndex)
{
    static StockObjects stock;
    if (nIndex >= WHITE_BRUSH && nIndex <= NULL_BRUSH)
        return &stock.brushes[nIndex];
    if (nIndex >= WHITE_PEN && nIndex <= NULL_PEN)
        return &stock.pens[nIndex - WHITE_PEN];
    // DEFAULT_GUI_FONT is 17, so it gives fonts[7]; index 9 lies between the ranges and gives
    // nullptr.
    if (nIndex >= OEM_FIXED_FONT && nIndex <= DEFAULT_GUI_FONT)
        return &stock.fonts[nIndex - OEM_FIXED_FONT];
    return nullptr;
}
