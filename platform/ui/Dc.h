#pragma once
// A drawing context. A window's context (GetDC, CClientDC, CPaintDC) draws
// into the window's retained image, which the window shows: drawing outside
// paint events (on a mouse move or a timer) stays on screen until the window
// paints anew. The grid's context draws into the grid's image, inside its
// owner-draw event too. All sizes are pixels at 96 DPI.
//
// Defaults as on the original platform: black text on an opaque white
// background, a black one-pixel pen, a white brush, text aligned at its
// top-left corner. Selecting an object returns the one it replaces.
#include "platform/afx/Point.h"
#include "platform/afx/Rect.h"
#include "platform/afx/Size.h"
#include "platform/afx/String.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/WinTypes.h"

#include <functional>
#include <memory>

class CWnd;
class CGdiObject;
class CFont;
class CPen;
class CBrush;
class QPainter;
class QWidget;
struct AfxDcState;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC) { return reinterpret_cast<CDC*>(hDC); }
    // The window the context draws on, or nullptr.
    CWnd* GetWindow() const;

    // Objects and state.
    CFont* SelectObject(CFont* pFont);
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    CFont* GetCurrentFont() const;
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const;
    // R2_COPYPEN, R2_NOT (inverts what is under the pen) or R2_XORPEN.
    int SetROP2(int nDrawMode);
    int GetROP2() const;
    // The state (objects, colours, modes, clip) kept on a stack; RestoreDC(-1)
    // takes back the last one saved.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);
    // LOGPIXELSX/Y are 96; HORZRES/VERTRES the size of what is drawn on.
    int GetDeviceCaps(int nIndex) const;
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    // A null region removes the clip.
    int SelectClipRgn(void* pRgn);
    int GetClipBox(LPRECT lpRect) const;

    // Text. Extents are in the selected font; a height is the font's cell height.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, const int* lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, const int* lpDxWidths);
    // Returns the height of the text; DT_CALCRECT measures into lpRect and draws nothing.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    // Shapes. A rectangle covers left..right-1 and top..bottom-1.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    // A dotted frame that a second call with the same rectangle takes away.
    void DrawFocusRect(LPCRECT lpRect);
    // Inverts every pixel of the rectangle (a second call takes it back).
    void InvertRect(LPCRECT lpRect);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    // A line from the current position up to (not including) the point.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    CPoint GetCurrentPosition() const;
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;

    // The layer's side: draw with `painter` (someone else's), the font
    // starting as `fontSource`'s (or the painter's); `onRelease` runs once
    // when the context lets go of the painter (at ReleasePainter or when it goes).
    void AttachPainter(QPainter* painter, const QWidget* fontSource, std::function<void()> onRelease = {});
    void ReleasePainter();
    QPainter* GetPainter() const;
    void SetWindow(CWnd* pWnd);

protected:
    // A context made for a device before anything draws on it (a printer's)
    // knows its resolution and size from the start.
    void SetDeviceUnits(int dpiX, int dpiY, int width, int height);

private:
    std::unique_ptr<AfxDcState> m_state;
};
