/*
 * Implements device-context drawing on top of QPainter: text, shapes, clipping, saved state, and
 * the contexts bound to windows and images. A context keeps its selected objects, colours and
 * modes in its own state, and a drawing call applies them to the borrowed painter for its own
 * duration, so the painter returns to its former settings afterwards. Windows with an image are
 * drawn through one painter shared per image and counted by depth; when the last context lets go,
 * the painter ends and the window is asked to repaint. Grids bring their own painter, and a window
 * with nothing to draw on gets a one-pixel surface, so measuring still works. Bookkeeping by
 * widget address records what is invalid, what was drawn on and which controls own an image here;
 * AfxForgetDrawing clears those records.
 */
#include "platform/ui/Dc.h"

#include "platform/grid/DataGridQt.h"
#include "platform/ui/Brush.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/DatatblHost.h"
#include "platform/ui/Font.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Pen.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/DcQt.h"
#include "platform/ui/qt/GdiData.h"
#include "platform/ui/qt/QtText.h"
#include "platform/ui/qt/WindowData.h"
#include "platform/ui/qt/WindowWidget.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QStaticText>
#include <QWidget>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

bool AfxWndHandlesMessage(const CWnd* wnd, UINT message);

// The part of the state that SaveDC copies and RestoreDC puts back. The fonts, pens and brushes
// are plain pointers: saving a level does not keep an object alive.
struct AfxDcSaved {
    CFont* font = nullptr;
    CPen* pen = nullptr;
    CBrush* brush = nullptr;
    COLORREF text = RGB(0, 0, 0);
    COLORREF bk = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT align = TA_LEFT | TA_TOP;
    int rop = R2_COPYPEN;
    // No value means the context adds no clip. That differs from an empty rectangle, which clips
    // everything away.
    std::optional<QRect> clip;
};

// All that a context holds. Only `cur` goes onto the `saved` stack; the painter, the units and the
// current position lie outside it and are untouched by RestoreDC.
struct AfxDcState {
    // Borrowed. While it is null, state changes and text measuring still work, and drawing is
    // skipped.
    QPainter* painter = nullptr;
    // Ends the use of the painter: ReleasePainter runs it once and then clears it.
    std::function<void()> onRelease;
    CWnd* wnd = nullptr;
    QSize deviceSize{1, 1};
    // Printers count in their own units; screens and images at 96 DPI.
    QSize dpi{96, 96};
    // The font selected at first. `cur.font` and saved levels may point at this member, so a new
    // default is created inside the same object instead of replacing the object.
    CFont defaultFont;
    AfxDcSaved cur;
    std::vector<AfxDcSaved> saved;
    QPoint pos;
};

namespace {

QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Turns a Qt font into a LOGFONT. The height is negative because that form states the character
// height rather than the cell height; a font sized in points is converted at 96 DPI, so 9 points
// give 9 * 96 / 72 = 12 and lfHeight = -12. The face name is cut to leave room for the closing
// zero.
LOGFONT LogFontOf(const QFont& f)
{
    LOGFONT lf;
    const QString family = f.family();
    const int n = static_cast<int>(std::min<qsizetype>(family.size(), LF_FACESIZE - 1));
    std::copy_n(reinterpret_cast<const char16_t*>(family.utf16()), n, lf.lfFaceName);
    lf.lfHeight = -(f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF() * 96.0 / 72.0)));
    lf.lfWeight = f.weight();
    lf.lfItalic = f.italic();
    return lf;
}

// Falls back to the default font when the selected font has no data, so measuring and drawing have
// a font to work with.
const AfxGdiData& FontDataOf(const AfxDcState& s)
{
    const AfxGdiData* d = s.cur.font ? s.cur.font->GetData() : nullptr;
    return d ? *d : *s.defaultFont.GetData();
}

const QFont& FontOf(const AfxDcState& s) { return FontDataOf(s).font; }

const QFontMetrics& MetricsOf(const AfxDcState& s) { return FontDataOf(s).metrics; }

// Texts remembered per font, until this many.
constexpr qsizetype kRememberedTexts = 4096;

// The advance of `text` in the font, measured once.
int AdvanceOf(const AfxGdiData& d, const QString& text)
{
    if (auto it = d.advances.constFind(text); it != d.advances.cend())
        return *it;
    // At the limit the whole table is dropped and filled afresh. This bounds the memory without
    // tracking which texts are in use; the price is measuring them once more.
    if (d.advances.size() >= kRememberedTexts)
        d.advances.clear();
    const int advance = d.metrics.horizontalAdvance(text);
    d.advances.insert(text, advance);
    return advance;
}

// The text laid out once, where a laid-out text draws exactly as drawText
// would: printable ASCII (no fallback faces, no bidi) in a plain font, on an
// image, not right to left and untransformed. Otherwise nullptr.
const QStaticText* LayoutOf(const AfxGdiData& d, const QString& text, const QPainter& p)
{
    if (text.isEmpty() || d.font.underline() || d.font.strikeOut() || d.font.overline())
        return nullptr;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return nullptr;
    const QPaintDevice* device = p.device();
    if (!device || device->devType() != QInternal::Image || device->devicePixelRatio() != 1.0 ||
        !p.worldTransform().isIdentity() || p.layoutDirection() == Qt::RightToLeft)
        return nullptr;
    // The result points into the table, so it holds only until the next insertion or clearing.
    // DrawLine uses it at once and keeps nothing.
    auto it = d.layouts.find(text);
    if (it == d.layouts.end()) {
        if (d.layouts.size() >= kRememberedTexts)
            d.layouts.clear();
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        // Laid out for no transformation and for exactly this font. A painter with another font or
        // transformation would force a new layout, which is why DrawLine sets the font first and
        // the tests above demand an identity transform.
        laid.prepare(QTransform(), d.font);
        it = d.layouts.insert(text, laid);
    }
    return &*it;
}

LOGPEN PenOf(const AfxDcState& s)
{
    const AfxGdiData* d = s.cur.pen ? s.cur.pen->GetData() : nullptr;
    return d ? d->logPen : LOGPEN{};
}

// A null brush, or one without data, becomes BS_NULL, which FillWith takes as nothing to fill.
LOGBRUSH BrushOf(const AfxDcState&, CBrush* brush)
{
    const AfxGdiData* d = brush ? brush->GetData() : nullptr;
    if (d)
        return d->logBrush;
    LOGBRUSH none;
    none.lbStyle = BS_NULL;
    return none;
}

// The painter set up for one call, as found again afterwards.
class Use {
public:
    explicit Use(const AfxDcState& s) : m_p(s.painter)
    {
        if (!m_p)
            return;
        // Everything set from here on lasts until the destructor's restore(). As painters are
        // shared between contexts, settings left behind would show up in another context's
        // drawing.
        m_p->save();
        m_p->setRenderHint(QPainter::Antialiasing, false);
        m_p->setRenderHint(QPainter::TextAntialiasing, true);
        // The context's clip narrows a clip that the painter already has, such as one set up for a
        // paint event; replacing it would let drawing escape that region.
        if (s.cur.clip)
            m_p->setClipRect(*s.cur.clip, m_p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        // Only these two raster modes change how pixels are combined; any other value of `rop`
        // draws as a plain copy.
        if (s.cur.rop == R2_NOT)
            m_p->setCompositionMode(QPainter::RasterOp_NotDestination);
        else if (s.cur.rop == R2_XORPEN)
            m_p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    }
    ~Use()
    {
        if (m_p)
            m_p->restore();
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    QPainter* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    QPainter* m_p;
};

// Fills with a brush; a hatched brush's gaps take the background colour in OPAQUE mode.
void FillWith(QPainter* p, const AfxDcState& s, const QRect& r, const LOGBRUSH& lb)
{
    if (lb.lbStyle == BS_NULL || r.isEmpty())
        return;
    if (lb.lbStyle == BS_HATCHED && s.cur.bkMode == OPAQUE)
        p->fillRect(r, AfxQtColor(s.cur.bk));
    p->fillRect(r, AfxQtBrush(lb));
}

// A negative count reads up to the closing zero. Otherwise exactly n characters are taken, zeros
// included, so the caller must have that many.
QString TextOf(LPCTSTR s, int n)
{
    if (!s)
        return {};
    if (n < 0)
        return QString::fromUtf16(s);
    return QString(reinterpret_cast<const QChar*>(s), n);
}

// Draws one line with its top-left corner at (x, y); an opaque background fills its cell.
void DrawLine(QPainter* p, const AfxDcState& s, int x, int y, const QString& text)
{
    const AfxGdiData& d = FontDataOf(s);
    const QFontMetrics& fm = d.metrics;
    if (s.cur.bkMode == OPAQUE)
        p->fillRect(QRect(x, y, AdvanceOf(d, text), fm.height()), AfxQtColor(s.cur.bk));
    p->setFont(d.font);
    p->setPen(AfxQtColor(s.cur.text));
    // The two calls take different origins: a static text is placed by its top-left corner,
    // drawText by its baseline. Hence the ascent is added only in the second case.
    if (const QStaticText* laid = LayoutOf(d, text, *p))
        p->drawStaticText(QPoint(x, y), *laid);
    else
        p->drawText(QPoint(x, y + fm.ascent()), text);
}

// A single & marks a mnemonic and is not shown; && shows one &.
QString WithoutPrefixes(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // The character after the & is copied unseen, which handles both uses: "&File" gives
        // "File", and "A && B" gives "A & B". A lone & at the very end has no follower and is
        // dropped.
        if (s[i] == u'&' && i + 1 < s.size())
            r += s[++i];
        else if (s[i] != u'&')
            r += s[i];
    }
    return r;
}

// Breaks a line at spaces, taking as many words as fit. With words 30 wide, spaces 5 wide and a
// width of 70, two words (65) share a line and the third (100) starts the next. A single word
// wider than the limit stays whole on its own line, and an empty line yields one empty entry, so
// it still takes up a line's height.
std::vector<QString> WrapLine(const QString& line, const QFontMetrics& fm, int width)
{
    std::vector<QString> out;
    QString current;
    const QStringList words = line.split(u' ');
    for (const QString& word : words) {
        const QString candidate = current.isEmpty() ? word : current + u' ' + word;
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
    }
    out.push_back(current);
    return out;
}

// ---------------------------------------------------------------------------
// Shared painters on images, and windows that only need their image shown.

struct ImagePainter {
    std::unique_ptr<QPainter> painter;
    int depth = 0;
};

// Keyed by the image's address: an image must stay where it is while it has an entry here.
std::map<const QImage*, ImagePainter>& ImagePainters()
{
    static std::map<const QImage*, ImagePainter> painters;
    return painters;
}

QPainter* AcquirePainter(QImage& image)
{
    // Creates the entry on first use. Each call must be matched by one ReleaseImagePainter; with
    // two contexts open the depth is 2, and the first release leaves the painter running for the
    // other.
    ImagePainter& ip = ImagePainters()[&image];
    if (ip.depth++ == 0)
        ip.painter = std::make_unique<QPainter>(&image);
    return ip.painter.get();
}

void ReleaseImagePainter(const QImage* image)
{
    auto it = ImagePainters().find(image);
    if (it == ImagePainters().end())
        return;
    if (--it->second.depth == 0) {
        // The painter is ended before its entry goes, so the image has no active painter once the
        // last user is done.
        it->second.painter->end();
        ImagePainters().erase(it);
    }
}

// Windows the program invalidated (or that were shown) since they last painted.
std::set<const QWidget*>& Invalid()
{
    // Addresses only, not owned. An entry leaves when AfxTakeInvalid collects it or
    // AfxForgetDrawing drops it.
    static std::set<const QWidget*> widgets;
    return widgets;
}

// Windows that drawing contexts have drawn on: their images must be shown.
std::set<const QWidget*>& Drawn()
{
    static std::set<const QWidget*> widgets;
    return widgets;
}

// Images of controls whose objects paint them.
std::map<const QWidget*, QImage>& ControlImages()
{
    // A std::map keeps its elements in place when others are added. That matters because the
    // address of an image serves as the key in ImagePainters and is captured by open contexts.
    static std::map<const QWidget*, QImage> images;
    return images;
}

// The image that contexts for this widget draw on: the window's backing image if there is one,
// else the image kept here for a control. A control has none until AfxPaintControl has handled its
// first paint; until then this returns nullptr.
QImage* DrawingImage(QWidget* w)
{
    if (QImage* img = AfxBackingImage(w))
        return img;
    auto it = ControlImages().find(w);
    return it == ControlImages().end() ? nullptr : &it->second;
}

// The contexts handed out by CWnd::GetDC and not yet returned. ReleaseDC deletes only what it
// finds here.
std::set<CDC*>& WindowDCs()
{
    static std::set<CDC*> dcs;
    return dcs;
}

}  // namespace

// ---------------------------------------------------------------------------

CDC::CDC() : m_state(std::make_unique<AfxDcState>())
{
    // The handle is the object's own address, so it is not null even before a painter is attached.
    m_hDC = reinterpret_cast<HDC>(this);
    m_state->cur.pen = static_cast<CPen*>(AfxGetStockObject(BLACK_PEN));
    m_state->cur.brush = static_cast<CBrush*>(AfxGetStockObject(WHITE_BRUSH));
    // Starts with the application's default font; AttachPainter later swaps in the font of the
    // window or painter.
    const LOGFONT lf = LogFontOf(QFont());
    m_state->defaultFont.CreateFontIndirect(&lf);
    m_state->cur.font = &m_state->defaultFont;
}

CDC::~CDC()
{
    // Runs the release step if one is still pending, so destroying a window context also ends its
    // painting and gets the drawing shown.
    ReleasePainter();
}

void CDC::AttachPainter(QPainter* painter, const QWidget* fontSource, std::function<void()> onRelease)
{
    // The former painter is let go before the new one is stored. Selected objects, colours, modes
    // and clip are kept across the change.
    ReleasePainter();
    AfxDcState& s = *m_state;
    s.painter = painter;
    s.onRelease = std::move(onRelease);
    // The window's font takes precedence over the painter's. It is created anew within the same
    // CFont, so a context that still has the default font selected follows along without a new
    // selection.
    if (fontSource || painter) {
        const LOGFONT lf = LogFontOf(fontSource ? fontSource->font() : painter->font());
        s.defaultFont.DeleteObject();
        s.defaultFont.CreateFontIndirect(&lf);
    }
    s.dpi = QSize(96, 96);
    // The painter's device decides the size; the window's size counts only when there is no such
    // device. Printers also supply their own resolution, all else stays at 96 DPI.
    if (painter && painter->device()) {
        const QPaintDevice* device = painter->device();
        s.deviceSize = QSize(device->width(), device->height());
        if (device->devType() == QInternal::Printer)
            s.dpi = QSize(device->logicalDpiX(), device->logicalDpiY());
    } else if (fontSource) {
        s.deviceSize = fontSource->size();
    }
}

void CDC::ReleasePainter()
{
    // The painter is cleared first, so nothing can draw through it once the callback has ended it.
    // The callback is moved out and the member emptied before the call, so a second release, for
    // instance from the destructor, does nothing.
    m_state->painter = nullptr;
    if (auto release = std::move(m_state->onRelease)) {
        m_state->onRelease = nullptr;
        release();
    }
}

QPainter* CDC::GetPainter() const { return m_state->painter; }

void CDC::SetDeviceUnits(int dpiX, int dpiY, int width, int height)
{
    // Call this after AttachPainter, which sets both values again from the device.
    m_state->dpi = QSize(dpiX, dpiY);
    m_state->deviceSize = QSize(width, height);
}
void CDC::SetWindow(CWnd* pWnd) { m_state->wnd = pWnd; }
CWnd* CDC::GetWindow() const { return m_state->wnd; }

// Objects and state ----------------------------------------------------------

CFont* CDC::SelectObject(CFont* pFont)
{
    // An object that is null or has no data is refused and the current one stays. The previous
    // object is returned in either case, so the result does not tell whether the selection
    // changed. Pens and brushes work the same way.
    CFont* old = m_state->cur.font;
    if (pFont && pFont->GetData())
        m_state->cur.font = pFont;
    return old;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    CPen* old = m_state->cur.pen;
    if (pPen && pPen->GetData())
        m_state->cur.pen = pPen;
    return old;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    CBrush* old = m_state->cur.brush;
    if (pBrush && pBrush->GetData())
        m_state->cur.brush = pBrush;
    return old;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    const AfxGdiData* d = pObject ? pObject->GetData() : nullptr;
    if (!d)
        return nullptr;
    // A stock object's handle names the layer's own object of the right kind.
    CGdiObject* real = d->owner ? d->owner : pObject;
    // The recorded kind decides the cast and thereby the overload, so this also works for callers
    // that only hold a general object pointer.
    switch (d->kind) {
    case AfxGdiKind::Font:
        return SelectObject(static_cast<CFont*>(real));
    case AfxGdiKind::Pen:
        return SelectObject(static_cast<CPen*>(real));
    case AfxGdiKind::Brush:
        return SelectObject(static_cast<CBrush*>(real));
    }
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    CGdiObject* stock = AfxGetStockObject(nIndex);
    return stock ? SelectObject(stock) : nullptr;
}

CFont* CDC::GetCurrentFont() const { return m_state->cur.font; }
CPen* CDC::GetCurrentPen() const { return m_state->cur.pen; }
CBrush* CDC::GetCurrentBrush() const { return m_state->cur.brush; }

COLORREF CDC::SetTextColor(COLORREF crColor) { return std::exchange(m_state->cur.text, crColor); }
COLORREF CDC::GetTextColor() const { return m_state->cur.text; }
COLORREF CDC::SetBkColor(COLORREF crColor) { return std::exchange(m_state->cur.bk, crColor); }
COLORREF CDC::GetBkColor() const { return m_state->cur.bk; }

int CDC::SetBkMode(int nBkMode)
{
    // An unknown mode changes nothing and gives 0; otherwise the previous mode is returned.
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE)
        return 0;
    return std::exchange(m_state->cur.bkMode, nBkMode);
}

int CDC::GetBkMode() const { return m_state->cur.bkMode; }
UINT CDC::SetTextAlign(UINT nFlags) { return std::exchange(m_state->cur.align, nFlags); }
UINT CDC::GetTextAlign() const { return m_state->cur.align; }
// Stores any mode without a check; the value takes effect when the next drawing call sets up its
// Use.
int CDC::SetROP2(int nDrawMode) { return std::exchange(m_state->cur.rop, nDrawMode); }
int CDC::GetROP2() const { return m_state->cur.rop; }

int CDC::SaveDC()
{
    // The returned level counts from 1 and is the number that RestoreDC takes.
    m_state->saved.push_back(m_state->cur);
    return static_cast<int>(m_state->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    auto& saved = m_state->saved;
    const int count = static_cast<int>(saved.size());
    // Negative numbers count back from the newest level. With three levels saved, -1 means 3 and
    // -2 means 2; 0 or anything outside 1 to 3 fails and changes nothing.
    const int target = nSavedDC < 0 ? count + nSavedDC + 1 : nSavedDC;
    if (target < 1 || target > count)
        return FALSE;
    m_state->cur = saved[static_cast<std::size_t>(target - 1)];
    // The restored level and all newer ones are dropped: restoring level 2 of 3 leaves only level
    // 1.
    saved.resize(static_cast<std::size_t>(target - 1));
    return TRUE;
}

int CDC::GetDeviceCaps(int nIndex) const
{
    switch (nIndex) {
    case LOGPIXELSX:
        return m_state->dpi.width();
    case LOGPIXELSY:
        return m_state->dpi.height();
    case HORZRES:
        return m_state->deviceSize.width();
    case VERTRES:
        return m_state->deviceSize.height();
    case BITSPIXEL:
        return 32;
    default:
        return 0;
    }
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges lie outside the rectangle, while QRect's corner form includes
    // them, hence the -1. (0, 0, 10, 5) becomes the corners (0, 0) and (9, 4), which is 10 by 5.
    // Equal edges give an empty clip, reported as NULLREGION.
    const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    // Repeated calls can only shrink the clip. To widen it again, remove it with
    // SelectClipRgn(nullptr) or go back to a saved level.
    m_state->cur.clip = m_state->cur.clip ? m_state->cur.clip->intersected(r) : r;
    return m_state->cur.clip->isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : ERROR;
}

int CDC::SelectClipRgn(void* pRgn)
{
    if (pRgn)
        return ERROR;  // regions other than none are not used
    // Removes only the context's own clip; one that the painter brought along still applies.
    m_state->cur.clip.reset();
    return SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    // Without a clip of its own the context answers with the whole device area.
    const QRect r = m_state->cur.clip.value_or(QRect(QPoint(0, 0), m_state->deviceSize));
    // Adds the width and height because QRect's right() and bottom() are the last pixels inside,
    // one short of the edges a RECT expects.
    if (lpRect)
        *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return r.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// Text -----------------------------------------------------------------------

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    // Needs no painter, only the font. The height is that of one line, whatever the text holds, so
    // an empty text still has a height.
    const AfxGdiData& d = FontDataOf(*m_state);
    return CSize(AdvanceOf(d, TextOf(lpszString, nCount)), d.metrics.height());
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str.GetString(), str.GetLength()); }
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const { return GetTextExtent(lpszString, nCount); }
CSize CDC::GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    if (!lpMetrics)
        return FALSE;
    const QFont& font = FontOf(*m_state);
    const QFontMetrics& fm = MetricsOf(*m_state);
    TEXTMETRIC tm;
    tm.tmHeight = fm.height();
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    // The part of the cell above the character size: a cell 15 high with a 12 pixel font has 3.
    // The limit of 0 covers fonts whose cell is smaller than their size.
    tm.tmInternalLeading = std::max(0, fm.height() - font.pixelSize());
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    tm.tmWeight = font.weight();
    tm.tmItalic = font.italic();
    tm.tmUnderlined = font.underline();
    tm.tmStruckOut = font.strikeOut();
    *lpMetrics = tm;
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    AfxDcState& s = *m_state;
    const QString text = TextOf(lpszString, nCount);
    const QFontMetrics& fm = MetricsOf(s);
    const int w = AdvanceOf(FontDataOf(s), text);
    // In this mode the given x and y are ignored and the text starts at the current position.
    if (s.cur.align & TA_UPDATECP) {
        x = s.pos.x();
        y = s.pos.y();
    }
    int left = x;
    // TA_CENTER contains the TA_RIGHT bit, so it must be compared as a whole and tested first. For
    // x = 100 and a text 30 wide, centring starts at 85 and right alignment at 70. TA_BASELINE and
    // TA_BOTTOM below overlap in the same way.
    if ((s.cur.align & TA_CENTER) == TA_CENTER)
        left = x - w / 2;
    else if (s.cur.align & TA_RIGHT)
        left = x - w;
    int top = y;
    if ((s.cur.align & TA_BASELINE) == TA_BASELINE)
        top = y - fm.ascent();
    else if (s.cur.align & TA_BOTTOM)
        top = y - fm.height();
    // Moves on by the text's advance, with or without a painter, so that successive calls line up.
    if (s.cur.align & TA_UPDATECP)
        s.pos.rx() += w;
    Use p(s);
    if (p)
        DrawLine(p.operator->(), s, left, top, text);
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, const int* lpDxWidths)
{
    AfxDcState& s = *m_state;
    {
        // The background is filled even when there is no text, and before the text so as not to
        // cover it. The block ends this use of the painter before TextOut starts its own.
        Use p(s);
        if (p && lpRect && (nOptions & ETO_OPAQUE))
            p->fillRect(ToQRect(*lpRect), AfxQtColor(s.cur.bk));
    }
    if (!lpszString || nCount == 0)
        return TRUE;
    // Kept so that the narrowing by ETO_CLIPPED lasts for this call only.
    const std::optional<QRect> clip = s.cur.clip;
    if (lpRect && (nOptions & ETO_CLIPPED))
        IntersectClipRect(lpRect);
    if (lpDxWidths) {
        // Each character at the advance given for it.
        int cx = x;
        const UINT align = s.cur.align;
        // Needs nCount advances. With x = 10 and advances 7, 9, 7 the characters stand at 10, 17
        // and 26; the last advance places nothing.
        for (UINT i = 0; i < nCount; ++i) {
            TextOut(cx, y, lpszString + i, 1);
            cx += lpDxWidths[i];
        }
        s.cur.align = align;
    } else {
        TextOut(x, y, lpszString, static_cast<int>(nCount));
    }
    s.cur.clip = clip;
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, const int* lpDxWidths)
{
    return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), static_cast<UINT>(str.GetLength()), lpDxWidths);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (!lpRect)
        return 0;
    AfxDcState& s = *m_state;
    // Mnemonic marks are taken out before anything is measured, so they count neither for wrapping
    // nor for alignment.
    QString text = TextOf(lpszString, nCount);
    if (!(nFormat & DT_NOPREFIX))
        text = WithoutPrefixes(text);
    const QFontMetrics& fm = MetricsOf(s);
    const int lineHeight = fm.height();
    const int width = lpRect->right - lpRect->left;
    std::vector<QString> lines;
    if (nFormat & DT_SINGLELINE) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        lines.push_back(text);
    } else {
        // The pair must be replaced before the lone carriage return, or each CR LF would become
        // two line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        for (const QString& line : text.split(u'\n')) {
            if (nFormat & DT_WORDBREAK) {
                for (QString& part : WrapLine(line, fm, width))
                    lines.push_back(std::move(part));
            } else {
                lines.push_back(line);
            }
        }
    }
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    const int height = lineHeight * static_cast<int>(lines.size());
    // Only measures: the right and bottom edges are moved to fit the text, the left and top stay,
    // and nothing is drawn. The width is that of the widest line, which may be less or more than
    // the one passed in.
    if (nFormat & DT_CALCRECT) {
        lpRect->right = lpRect->left + widest;
        lpRect->bottom = lpRect->top + height;
        return height;
    }
    int top = lpRect->top;
    // Vertical placement applies to single lines only. In a rectangle from 10 to 40 with a line
    // height of 16, centring puts the top at 10 + (30 - 16) / 2 = 17.
    if (nFormat & DT_SINGLELINE) {
        if (nFormat & DT_VCENTER)
            top = lpRect->top + (lpRect->bottom - lpRect->top - lineHeight) / 2;
        else if (nFormat & DT_BOTTOM)
            top = lpRect->bottom - lineHeight;
    }
    // The clip is narrowed before the painter is set up, because Use reads it in its constructor,
    // and it is put back once the lines are drawn.
    const std::optional<QRect> clip = s.cur.clip;
    if (!(nFormat & DT_NOCLIP))
        IntersectClipRect(lpRect);
    {
        Use p(s);
        if (p) {
            int y = top;
            for (const QString& line : lines) {
                const int w = fm.horizontalAdvance(line);
                int x = lpRect->left;
                if (nFormat & DT_CENTER)
                    x = lpRect->left + (width - w) / 2;
                else if (nFormat & DT_RIGHT)
                    x = lpRect->right - w;
                DrawLine(p.operator->(), s, x, y, line);
                y += lineHeight;
            }
        }
    }
    s.cur.clip = clip;
    // Counted from the top of the rectangle, not from the text: in the centred example above, 7 +
    // 16 = 23.
    return top - lpRect->top + height;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

// Shapes ---------------------------------------------------------------------

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    Use p(*m_state);
    if (p && lpRect)
        FillWith(p.operator->(), *m_state, ToQRect(*lpRect), BrushOf(*m_state, pBrush));
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (lpRect)
        FillSolidRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // As on the original platform, the colour stays the background colour.
    m_state->cur.bk = clr;
    Use p(*m_state);
    // normalized() turns a negative width or height round, so the area may be given from either
    // side.
    if (p)
        p->fillRect(QRect(x, y, cx, cy).normalized(), AfxQtColor(clr));
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    AfxDcState& s = *m_state;
    Use p(s);
    if (!p)
        return FALSE;
    const QRect r(x1, y1, x2 - x1, y2 - y1);
    const LOGPEN lp = PenOf(s);
    // The low four bits hold the line style; the rest of the pen's style word must not disturb the
    // comparison.
    const bool pen = (lp.lopnStyle & 0xF) != static_cast<UINT>(PS_NULL);
    // With a pen the fill leaves the outermost pixels to the outline. Without one it begins at the
    // left and top edges and stops a pixel short at the right and bottom.
    FillWith(p.operator->(), s, pen ? r.adjusted(1, 1, -1, -1) : r.adjusted(0, 0, -1, -1), BrushOf(s, s.cur.brush));
    if (pen) {
        p->setPen(AfxQtPen(lp));
        p->setBrush(Qt::NoBrush);
        const int w = std::max<LONG>(1, lp.lopnWidth.x);
        // A wide pen stays inside the rectangle.
        p->drawRect(r.adjusted(w / 2, w / 2, -(w / 2) - 1, -(w / 2) - 1));
    }
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect ? Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    AfxDcState& s = *m_state;
    Use p(s);
    if (!p)
        return FALSE;
    p->setPen(AfxQtPen(PenOf(s)));
    const LOGBRUSH lb = BrushOf(s, s.cur.brush);
    p->setBrush(AfxQtBrush(lb));
    // One less each way, since the outline reaches a pixel beyond the rectangle given to
    // drawEllipse.
    p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect ? Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (!lpRect)
        return;
    Use p(*m_state);
    if (!p)
        return;
    const QRect r = ToQRect(*lpRect);
    const LOGBRUSH lb = BrushOf(*m_state, pBrush);
    FillWith(p.operator->(), *m_state, QRect(r.left(), r.top(), r.width(), 1), lb);
    FillWith(p.operator->(), *m_state, QRect(r.left(), r.bottom(), r.width(), 1), lb);
    // The sides start below the top edge and end above the bottom one, so no corner is filled
    // twice; in the XOR mode a second fill would cancel the first.
    FillWith(p.operator->(), *m_state, QRect(r.left(), r.top() + 1, 1, r.height() - 2), lb);
    FillWith(p.operator->(), *m_state, QRect(r.right(), r.top() + 1, 1, r.height() - 2), lb);
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    if (!lpRect)
        return;
    Use p(*m_state);
    if (!p)
        return;
    const QRect r = ToQRect(*lpRect);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Every other pixel of the border, inverted.
    QPolygon dots;
    // The choice of pixels depends on x + y in drawing coordinates, not on the distance from the
    // corner, so the same rectangle yields the same dots each time.
    for (int x = r.left(); x <= r.right(); ++x) {
        for (int y : {r.top(), r.bottom()}) {
            if (((x + y) & 1) == 0 && (y == r.top() || r.bottom() != r.top()))
                dots << QPoint(x, y);
        }
    }
    // The corners belong to the top and bottom edges and are left out here.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        for (int x : {r.left(), r.right()}) {
            if (((x + y) & 1) == 0 && (x == r.left() || r.right() != r.left()))
                dots << QPoint(x, y);
        }
    }
    // XOR with white flips the colour bits, so drawing the same focus rectangle again removes it.
    // This overrides the mode chosen by SetROP2.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->setPen(QPen(Qt::white, 1));
    p->drawPoints(dots);
}

void CDC::InvertRect(LPCRECT lpRect)
{
    if (!lpRect)
        return;
    Use p(*m_state);
    if (!p)
        return;
    const QRect r = ToQRect(*lpRect);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Inverting the same area a second time brings the old pixels back.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p->fillRect(r, Qt::white);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (lpRect)
        Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
            clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The top and left edges stop one pixel short, leaving the top-right and bottom-left corners
    // to the other colour. For 10 by 10 at 0 the top covers columns 0 to 8, and the right edge
    // fills column 9 from row 0 to 9. Afterwards clrBottomRight is the background colour, as
    // FillSolidRect sets it.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    const QPoint old = std::exchange(m_state->pos, QPoint(x, y));
    return CPoint(old.x(), old.y());
}

CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }

BOOL CDC::LineTo(int x, int y)
{
    AfxDcState& s = *m_state;
    const QPoint from = s.pos;
    const QPoint to(x, y);
    // The position moves before anything can end the call, so it is right for the next line even
    // if nothing is drawn.
    s.pos = to;
    if (from == to)
        return TRUE;
    Use p(s);
    if (!p)
        return FALSE;
    const LOGPEN lp = PenOf(s);
    p->setPen(AfxQtPen(lp));
    // A flat cap leaves the end point undrawn, as the original did.
    p->drawLine(from, to);
    return TRUE;
}

BOOL CDC::LineTo(POINT point) { return LineTo(point.x, point.y); }
CPoint CDC::GetCurrentPosition() const { return CPoint(m_state->pos.x(), m_state->pos.y()); }

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    AfxDcState& s = *m_state;
    Use p(s);
    if (!p)
        return FALSE;
    QPolygon poly;
    for (int i = 0; i < nCount; ++i)
        poly << QPoint(lpPoints[i].x, lpPoints[i].y);
    const LOGBRUSH lb = BrushOf(s, s.cur.brush);
    // A hatch paints only its lines. The shape is therefore filled first with the background
    // colour and without an outline, and the hatch and pen go over it.
    if (lb.lbStyle == BS_HATCHED && s.cur.bkMode == OPAQUE) {
        p->setPen(Qt::NoPen);
        p->setBrush(AfxQtColor(s.cur.bk));
        p->drawPolygon(poly);
    }
    p->setPen(AfxQtPen(PenOf(s)));
    p->setBrush(AfxQtBrush(lb));
    p->drawPolygon(poly, Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    // LineTo moves the current position; it is saved and restored so that a polyline leaves it as
    // it was.
    const QPoint pos = m_state->pos;
    MoveTo(lpPoints[0]);
    for (int i = 1; i < nCount; ++i)
        LineTo(lpPoints[i]);
    m_state->pos = pos;
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    Use p(*m_state);
    if (!p)
        return static_cast<COLORREF>(-1);
    p->fillRect(QRect(x, y, 1, 1), AfxQtColor(crColor));
    return crColor;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    QPainter* p = m_state->painter;
    // Pixels can be read back only from an image. Any other device, or no painter, gives the value
    // -1, as does a point outside the image.
    auto* image = p ? dynamic_cast<QImage*>(p->device()) : nullptr;
    if (!image)
        return static_cast<COLORREF>(-1);
    // The painter may be shifted or scaled, so the point is mapped to image pixels before the
    // bounds test.
    const QPoint at = p->transform().map(QPoint(x, y));
    if (!image->rect().contains(at))
        return static_cast<COLORREF>(-1);
    return AfxColorRef(image->pixelColor(at));
}

// ---------------------------------------------------------------------------
// Window contexts.

void AfxBindWindowDC(CDC& dc, CWnd* pWnd)
{
    dc.SetWindow(pWnd);
    QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
    if (w) {
        const HWND h = pWnd->m_hWnd;
        // Grids are tried first, as they provide their own painter and client widget.
        if (CDataGrid* grid = AfxGetDataGrid(h)) {
            QPainter* p = BeginExternalPaint(*grid);
            dc.AttachPainter(p, DataGridClient(*grid), [h, grid]() {
                // The grid lives only as long as its window, so it is looked up again by handle;
                // if the window has gone or has another grid, the captured pointer is not used.
                if (AfxGetDataGrid(h) == grid)
                    EndExternalPaint(*grid);
            });
            return;
        }
        if (QImage* image = DrawingImage(w)) {
            // Taken before AttachPainter lets go of the former painter. If the context was already
            // bound to this image, the depth goes from 1 to 2 and back to 1, and the painter
            // carries on.
            QPainter* p = AcquirePainter(*image);
            QPointer<QWidget> guard(w);
            dc.AttachPainter(p, w, [image, guard]() {
                // Once the widget is destroyed its image may be gone too, so the captured image
                // pointer must not be followed.
                if (!guard)
                    return;
                // The order matters: AfxShowDrawing skips the update while the image still has a
                // painter, so the release has to come first. With several contexts open, the last
                // one to close triggers the repaint.
                ReleaseImagePainter(image);
                AfxShowDrawing(guard);
            });
            return;
        }
    }
    // Nothing to draw on that would show: a surface that measures.
    auto scratch = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    auto painter = std::make_shared<QPainter>(scratch.get());
    // The callback's captures keep both objects alive until the release. The painter is ended
    // explicitly, while its image still exists, rather than left to the order in which the
    // captures are destroyed.
    dc.AttachPainter(painter.get(), w, [scratch, painter]() { painter->end(); });
}

std::unique_ptr<CDC> AfxImageDC(QImage& image, const QWidget* fontSource)
{
    auto dc = std::make_unique<CDC>();
    QImage* img = &image;
    // Shares the painter with other contexts on this image. Only its address is captured, so the
    // image must outlive the context and stay in place.
    dc->AttachPainter(AcquirePainter(image), fontSource, [img]() { ReleaseImagePainter(img); });
    return dc;
}

std::unique_ptr<CDC> AfxPainterDC(QPainter* painter, const QWidget* fontSource)
{
    auto dc = std::make_unique<CDC>();
    // No release step: the painter still belongs to the caller, who must keep it alive while the
    // context uses it and end it.
    dc->AttachPainter(painter, fontSource);
    return dc;
}

void AfxShowDrawing(QWidget* widget)
{
    if (!widget)
        return;
    // Recorded even when no update follows, so that AfxHasDrawing answers true from now on.
    Drawn().insert(widget);
    // Inside the window's own painting the image is shown anyway.
    if (widget->testAttribute(Qt::WA_WState_InPaintEvent) || ImagePainters().count(DrawingImage(widget)))
        return;
    widget->update();
}

void AfxMarkInvalid(QWidget* widget)
{
    // Only windows that paint from an image of their own keep the mark.
    if (widget && (AfxBackingImage(widget) || ControlImages().count(widget)))
        Invalid().insert(widget);
}

bool AfxImageInUse(const QImage* image)
{
    return ImagePainters().count(image) > 0;
}

bool AfxTakeInvalid(QWidget* widget)
{
    // Asking removes the mark: a second call returns false until the window is marked again.
    return Invalid().erase(widget) > 0;
}

bool AfxHasDrawing(const QWidget* widget)
{
    return Drawn().count(widget) > 0;
}

void AfxForgetDrawing(const QWidget* widget)
{
    // Uses the pointer merely as a key, which is why it can run from the destroyed signal, when
    // the widget is already being taken apart.
    Invalid().erase(widget);
    Drawn().erase(widget);
    ControlImages().erase(widget);
}

bool AfxDrawingEvent(QWidget* widget, QEvent* e)
{
    if (e->type() == QEvent::Show) {
        // A window just shown must paint in full. The event is not consumed, so its normal
        // handling goes on.
        AfxMarkInvalid(widget);
        return false;
    }
    if (e->type() == QEvent::Paint)
        return AfxPaintControl(widget, static_cast<QPaintEvent*>(e));
    return false;
}

bool AfxPaintControl(QWidget* widget, QPaintEvent* e)
{
    WindowData* d = AfxWindowData(widget);
    // Returning false leaves the paint event to the control itself. This path is only for widgets
    // without `ownWidget` whose window object handles WM_PAINT.
    if (!d || d->ownWidget)
        return false;
    CWnd* wnd = CWnd::FromHandlePermanent(AfxHandle(widget));
    if (!wnd || !AfxWndHandlesMessage(wnd, WM_PAINT))
        return false;
    auto it = ControlImages().find(widget);
    if (it == ControlImages().end()) {
        it = ControlImages().emplace(widget, QImage()).first;
        // Connected only when the entry is created, thus once per entry. Without it the image
        // would outlive the control, and a later widget at the same address would inherit it.
        QObject::connect(widget, &QObject::destroyed, [widget]() { AfxForgetDrawing(widget); });
    }
    AfxPaintWindow(widget, it->second, e);
    return true;
}

CDC* CWnd::GetDC()
{
    // Held by a unique_ptr while it is being bound, so an exception there does not leak it. After
    // that the caller has it and must hand it back through ReleaseDC.
    auto dc = std::make_unique<CDC>();
    AfxBindWindowDC(*dc, this);
    CDC* result = dc.release();
    WindowDCs().insert(result);
    return result;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    // The pointer is looked up before it is touched: null, a context from elsewhere or one already
    // returned gives 0 and is not deleted.
    if (!WindowDCs().erase(pDC))
        return 0;
    // The destructor releases the painter, and that is the moment when the drawing is sent to the
    // screen.
    delete pDC;
    return 1;
}
