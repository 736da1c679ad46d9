#include "platform/ui/Font.h"

#include "platform/ui/Dc.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/FontMap.h"
#include "platform/ui/qt/GdiData.h"
#include "platform/ui/qt/QtText.h"

#include <QFontMetrics>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

LOGFONT PointLogFont(int nPointSize, LPCTSTR face)
{
    LOGFONT lf;
    lf.lfHeight = nPointSize;
    if (face) {
        const std::size_t n = std::min<std::size_t>(std::char_traits<char16_t>::length(face), LF_FACESIZE - 1);
        std::char_traits<char16_t>::copy(lf.lfFaceName, face, n);
    }
    return lf;
}

// What of a logical font decides the Qt font made from it.
using FontKey = std::tuple<std::u16string, BYTE, LONG, BYTE, BYTE, BYTE, LONG>;

FontKey KeyOf(const LOGFONT& lf)
{
    return {std::u16string(lf.lfFaceName, std::char_traits<char16_t>::length(lf.lfFaceName)),
        static_cast<BYTE>(lf.lfPitchAndFamily & 0x3), lf.lfWeight, lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut,
        lf.lfHeight};
}

struct MadeFont {
    QFont font;
    QFontMetrics metrics;
};

// Every drawing context makes its default font, and owner drawing makes a
// context per cell: fonts already made (and their metrics, whose making
// looks the face up) are taken from here.
const MadeFont& MakeFont(const LOGFONT& lf)
{
    // kept to the end: fonts must not go after the application that made them
    static auto& made = *new std::map<FontKey, MadeFont>;
    FontKey key = KeyOf(lf);
    auto it = made.find(key);
    if (it == made.end()) {
        QFont font = AfxFontFromLogFont(lf);
        QFontMetrics metrics(font);
        it = made.emplace(std::move(key), MadeFont{std::move(font), std::move(metrics)}).first;
    }
    return it->second;
}

}  // namespace

QFont AfxFontFromLogFont(const LOGFONT& lf)
{
    QFont f(AfxMapFontFace(QString::fromUtf16(lf.lfFaceName)));
    f.setStyleHint((lf.lfPitchAndFamily & 0x3) == FIXED_PITCH ? QFont::TypeWriter : QFont::SansSerif);
    // Whole-pixel advances without kerning: widths add up character by character.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    const LONG weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<LONG>(lf.lfWeight, 1, 1000);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    if (lf.lfHeight < 0) {
        f.setPixelSize(static_cast<int>(-lf.lfHeight));
    } else if (lf.lfHeight > 0) {
        // A positive height is the whole cell (ascent and descent).
        f.setPixelSize(static_cast<int>(lf.lfHeight));
        const int cell = QFontMetrics(f).height();
        if (cell > 0)
            f.setPixelSize(std::max(1, static_cast<int>(std::lround(lf.lfHeight * double(lf.lfHeight) / cell))));
    } else {
        f.setPixelSize(16);
    }
    return f;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    const LOGFONT lf = PointLogFont(nPointSize, lpszFaceName);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (!lpLogFont)
        return FALSE;
    // Tenths of a point to a character height in the context's units (pixels
    // at 96 DPI without one), rounded.
    LOGFONT lf = *lpLogFont;
    const long tenths = std::labs(static_cast<long>(lf.lfHeight));
    const long dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    lf.lfHeight = -static_cast<LONG>((tenths * dpi + 360) / 720);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont || m_hObject)
        return FALSE;
    auto data = std::make_unique<AfxGdiData>();
    data->kind = AfxGdiKind::Font;
    data->logFont = *lpLogFont;
    data->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    const MadeFont& made = MakeFont(data->logFont);
    data->font = made.font;
    data->metrics = made.metrics;
    return Adopt(std::move(data));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
    BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    LOGFONT lf = PointLogFont(nHeight, lpszFacename);
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    const AfxGdiData* d = GetData();
    if (!d || !pLogFont || d->kind != AfxGdiKind::Font)
        return 0;
    *pLogFont = d->logFont;
    return static_cast<int>(sizeof(LOGFONT));
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(hFont)));
}

// ---------------------------------------------------------------------------
// A window's font.

namespace {

// The font objects that stand for fonts windows were given by templates,
// one per window, kept while the window lives.
std::map<const QWidget*, std::unique_ptr<CFont>>& WindowFonts()
{
    static std::map<const QWidget*, std::unique_ptr<CFont>> fonts;
    return fonts;
}

// Fonts set with SetFont: the window shows it; the caller keeps the object.
std::map<const QWidget*, CFont*>& GivenFonts()
{
    static std::map<const QWidget*, CFont*> fonts;
    return fonts;
}

void ForgetOnDestroy(QWidget* w)
{
    if (WindowFonts().count(w) || GivenFonts().count(w))
        return;
    QObject::connect(w, &QObject::destroyed, [w]() {
        WindowFonts().erase(w);
        GivenFonts().erase(w);
    });
}

}  // namespace

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    QWidget* w = GetWidget();
    const AfxGdiData* d = pFont ? pFont->GetData() : nullptr;
    if (!w || !d || d->kind != AfxGdiKind::Font)
        return;
    ForgetOnDestroy(w);
    GivenFonts()[w] = pFont;
    w->setFont(d->font);
    if (bRedraw)
        w->update();
}

CFont* CWnd::GetFont() const
{
    QWidget* w = GetWidget();
    if (!w)
        return nullptr;
    auto given = GivenFonts().find(w);
    if (given != GivenFonts().end() && given->second->GetData())
        return given->second;
    ForgetOnDestroy(w);
    std::unique_ptr<CFont>& font = WindowFonts()[w];
    if (font)
        return font.get();
    const QFont qf = w->font();
    LOGFONT lf;
    const QString family = qf.family();
    const int n = static_cast<int>(std::min<qsizetype>(family.size(), LF_FACESIZE - 1));
    std::copy_n(reinterpret_cast<const char16_t*>(family.utf16()), n, lf.lfFaceName);
    lf.lfHeight = -(qf.pixelSize() > 0 ? qf.pixelSize() : static_cast<int>(std::lround(qf.pointSizeF() * 96.0 / 72.0)));
    lf.lfWeight = qf.weight();
    lf.lfItalic = qf.italic();
    font = std::make_unique<CFont>();
    font->CreateFontIndirect(&lf);
    return font.get();
}
