// Drawing through contexts: a handler that takes a window's context on a
// mouse move, draws a highlight with text and lets it go; measuring text
// (word wrapping of hover texts measures word by word).
#include "bench/support/BenchFolder.h"
#include "platform/ui.h"

#include <benchmark/benchmark.h>

namespace {

// A window made once for the whole run.
CWnd& Window()
{
    static CWnd* wnd = [] {
        bench::StartApplication();
        auto* w = new CWnd;
        w->CreateEx(0, nullptr, u"Bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
        return w;
    }();
    return *wnd;
}

CFont& Arial()
{
    static CFont* font = [] {
        auto* f = new CFont;
        f->CreatePointFont(100, u"Arial");
        return f;
    }();
    return *font;
}

void BM_DrawOutsidePaint(benchmark::State& state)
{
    CWnd& wnd = Window();
    CFont& font = Arial();
    int x = 0;
    for (auto _ : state) {
        CDC* dc = wnd.GetDC();
        CFont* old = dc->SelectObject(&font);
        dc->FillSolidRect(x % 500, 40, 120, 20, RGB(255, 255, 200));
        dc->TextOut(x % 500 + 2, 42, CString(u"λόγος word"));
        dc->SelectObject(old);
        wnd.ReleaseDC(dc);
        x += 7;
    }
}
BENCHMARK(BM_DrawOutsidePaint);

void BM_MeasureWords(benchmark::State& state)
{
    CWnd& wnd = Window();
    CDC* dc = wnd.GetDC();
    dc->SelectObject(&Arial());
    const CString words[] = {u"the", u"servant", u"ἀρχῇ", u"בְּרֵאשִׁית", u"gloss"};
    long total = 0;
    for (auto _ : state) {
        for (const CString& w : words)
            total += dc->GetTextExtent(w).cx;
    }
    benchmark::DoNotOptimize(total);
    wnd.ReleaseDC(dc);
}
BENCHMARK(BM_MeasureWords);

}  // namespace
