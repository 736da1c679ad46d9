#pragma once
// A picture decoded from the bytes of a picture file (JPEG, BMP, PNG, GIF),
// held in memory. Its natural size is given in pixels and in hundredths of a
// millimetre at 96 DPI; it draws into a drawing context at any size.
#include "platform/afx/Size.h"
#include "platform/afx/Types.h"

#include <cstddef>
#include <memory>

class CDC;
class QImage;

class CPicture {
public:
    CPicture();
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Decodes the bytes; FALSE (and no picture) when they are no picture.
    BOOL Load(const void* pData, std::size_t nBytes);
    void Release();
    BOOL IsLoaded() const;
    CSize GetSizePixels() const;
    CSize GetSizeHimetric() const;
    // Draws the part of the picture that starts at (xSrc, ySrc) and is
    // cxSrc x cySrc (hundredths of a millimetre, from the top-left corner)
    // into the rectangle x, y, cx, cy (pixels) of the context.
    BOOL Render(CDC* pDC, int x, int y, int cx, int cy, long xSrc, long ySrc, long cxSrc, long cySrc) const;
    // Draws the whole picture into the rectangle.
    BOOL Render(CDC* pDC, int x, int y, int cx, int cy) const;

    const QImage* GetImage() const;

private:
    std::unique_ptr<QImage> m_image;
};

// Pixels at 96 DPI to hundredths of a millimetre and back, rounded.
long AfxPixelsToHimetric(long pixels);
long AfxHimetricToPixels(long himetric);
