#pragma once
// Image lists, as far as dragging needs them: an item's picture made by the
// list control (CListCtrl::CreateDragImage) follows the mouse over a window
// between DragEnter and DragLeave/EndDrag. Lists filled from bitmaps keep
// their count (report lists show no images).
#include "platform/afx/Colour.h"
#include "platform/afx/Point.h"
#include "platform/ui/WinTypes.h"

#include <memory>

class CBitmap;
class CWnd;
class QPixmap;

inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR = 0x0000;
inline constexpr UINT ILC_COLOR4 = 0x0004;
inline constexpr UINT ILC_COLOR8 = 0x0008;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    int GetImageCount() const;
    // Adds the bitmap's images (its width over the list's image width);
    // gives the index of the first, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);

    // Dragging image nImage, held at ptHotSpot.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    // Shows the dragged image over pWndLock at a point relative to the
    // window's upper-left corner; DragMove moves it there.
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragMove(CPoint pt);
    static BOOL DragLeave(CWnd* pWndLock);
    static BOOL DragShowNolock(BOOL bShow);
    static void EndDrag();

    // For the layer: a list holding one picture.
    void AddPixmap(const QPixmap& pixmap);
    // For the layer: the picture at nImage (null when the list holds only
    // a count for it).
    QPixmap Pixmap(int nImage) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
