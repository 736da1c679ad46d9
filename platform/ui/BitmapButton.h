#pragma once
// Bitmap resources and the bitmap button. A bitmap is registered under its
// resource id as a size and a painter (drawn once through a CDC); a bitmap
// button shows the bitmap it loaded last in place of its caption, which it
// keeps as its window text.
#include "platform/ui/Button.h"

#include <functional>

class CDC;

using AfxBitmapPainter = std::function<void(CDC& dc, int cx, int cy)>;
// Registering an id again replaces the bitmap.
void AfxRegisterBitmap(UINT id, int cx, int cy, AfxBitmapPainter paint);
BOOL AfxHasBitmap(UINT id);
class CImageList;
// Adds a registered bitmap to an image list as one image; the index of the
// image, -1 when the bitmap is not registered.
int AfxAddBitmapToImageList(CImageList& list, UINT id);

class CBitmapButton : public CButton {
public:
    // The bitmaps for the states up, pressed, focused and disabled (0: the
    // up bitmap serves). FALSE when the up bitmap is not registered or the
    // button has no window yet; the button then keeps what it showed.
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
        UINT nIDBitmapResourceDisabled = 0);
    // Sizes the button to its up bitmap.
    void SizeToContent();
    // The layer's: the bitmap the button shows now (0: none), by state.
    UINT GetShownBitmap() const;

private:
    UINT m_up = 0;
};
