#include "app/StaticPicCtrl.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

BEGIN_MESSAGE_MAP(CStaticPicCtrl, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// a * b / c rounded to the nearest, as the system's multiply-divide does.
int MulDivRounded(long a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

CStaticPicCtrl::CStaticPicCtrl() = default;

CStaticPicCtrl::~CStaticPicCtrl() = default;

BOOL CStaticPicCtrl::LoadPicture(LPCTSTR path, BOOL redraw)
{
    PicturePath = path ? CString(path) : CString();
    const std::string name = PicturePath.ToUtf8();
    std::error_code error;
    if (name.empty() || !std::filesystem::is_regular_file(name, error))
        return FALSE;  // a folder or special file is no picture file either
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        return FALSE;
    std::vector<char> bytes;
    char block[65536];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    const bool readWhole = std::ferror(file) == 0;
    std::fclose(file);
    // The previous picture goes before the new one is decoded; a file that
    // holds no picture leaves the control without one.
    Picture.reset();
    if (!readWhole || bytes.empty())
        return FALSE;
    auto picture = std::make_unique<CPicture>();
    if (!picture->Load(bytes.data(), bytes.size()))
        return FALSE;
    Picture = std::move(picture);
    if (redraw)
        SetCentred(FALSE);
    return TRUE;
}

BOOL CStaticPicCtrl::SetCentred(BOOL centred)
{
    if (!Picture || !Picture->IsLoaded())
        return FALSE;
    Centred = centred;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

void CStaticPicCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (!Picture || !Picture->IsLoaded())
        return;
    const CSize himetric = Picture->GetSizeHimetric();
    const int w = MulDivRounded(himetric.cx, dc.GetDeviceCaps(LOGPIXELSX), 2540);
    const int h = MulDivRounded(himetric.cy, dc.GetDeviceCaps(LOGPIXELSY), 2540);
    if (Centred) {
        const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
        const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - 100 - h) / 2);
        Picture->Render(&dc, x, y, w, h);
        return;
    }
    // From the top-left corner: a picture taller than the control is
    // squeezed to its height, one wider is cut at its right edge; a narrower
    // one keeps its own width.
    CRect client;
    GetClientRect(&client);
    const int cw = client.Width();
    const int ch = client.Height();
    const int shownWidth = std::min(w, cw);
    Picture->Render(&dc, 0, 0, shownWidth, std::min(h, ch), 0, 0, AfxPixelsToHimetric(shownWidth), himetric.cy);
}

BOOL CStaticPicCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    client.InflateRect(1, 1);
    pDC->FillRect(&client, CBrush::FromHandle(reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    return TRUE;
}
