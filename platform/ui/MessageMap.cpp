/*
 * Finds the handler entry for a message and converts the arguments handlers receive.
 * AfxFindMessageEntry walks a class's table, then those of its bases, with Matches judging each
 * entry; it returns the entry without running it. The AfxEventArg readers convert a stored value
 * to the type a handler asks for, and the afx_detail helpers turn message parameters into points
 * and window objects.
 */
#include "platform/ui/MessageMap.h"

#include "platform/ui/ScrollBar.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/qt/WindowData.h"

#include <cmath>

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& e, AfxSig sig, UINT message, UINT code, UINT id)
{
    if (e.sig != sig)
        return false;
    switch (sig) {
    case AfxSig::Message:
        return e.nMessage == message;
    // Both sides are cut to 16 bits, so an entry for code -2 (0xFFFFFFFE) still matches an
    // incoming 0xFFFE.
    case AfxSig::Notify:
        // WM_NOTIFY codes travel in 16 bits through OnCmdMsg.
        return LOWORD(e.nCode) == LOWORD(code) && id >= e.nID && id <= e.nLastID;
    case AfxSig::Command:
    case AfxSig::UpdateUI:
    case AfxSig::Event:
        return e.nCode == code && id >= e.nID && id <= e.nLastID;
    }
    return false;
}

}  // namespace

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, AfxSig sig, UINT message, UINT code, UINT id)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // The null pfn of the closing entry ends a table; derived tables come first, so their
        // entries win over a base's.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (Matches(*e, sig, message, code, id))
                return e;
        }
    }
    return nullptr;
}

long long AfxEventArg::AsInteger() const
{
    if (auto* i = std::get_if<long long>(&value))
        return *i;
    // Rounds to nearest, halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast
    // would truncate.
    if (auto* d = std::get_if<double>(&value))
        return static_cast<long long>(std::llround(*d));
    return _ttoi64(std::get<CString>(value));
}

double AfxEventArg::AsDouble() const
{
    if (auto* i = std::get_if<long long>(&value))
        return static_cast<double>(*i);
    if (auto* d = std::get_if<double>(&value))
        return *d;
    return _ttof(std::get<CString>(value));
}

// Doubles go through %g, which keeps six significant digits: 0.1234567 becomes "0.123457".
CString AfxEventArg::AsText() const
{
    if (auto* s = std::get_if<CString>(&value))
        return *s;
    CString r;
    if (auto* i = std::get_if<long long>(&value))
        r.Format(u"%lld", *i);
    else
        r.Format(u"%g", std::get<double>(value));
    return r;
}

namespace afx_detail {

CPoint PointFromLParam(LPARAM lp) { return CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp)); }

CWnd* WndFromWParam(WPARAM wp) { return CWnd::FromHandle(reinterpret_cast<HWND>(wp)); }

CWnd* WndFromLParam(LPARAM lp) { return CWnd::FromHandle(reinterpret_cast<HWND>(lp)); }

CScrollBar* ScrollBarFromLParam(LPARAM lp)
{
    // A scroll bar is passed as itself. Any other sender (a spin button) is
    // no CScrollBar: it gets a scroll-bar object of its own on the same
    // window, kept as long as the window, which handlers tell apart by id
    // or handle.
    const HWND h = reinterpret_cast<HWND>(lp);
    CWnd* sender = CWnd::FromHandle(h);
    if (!sender)
        return nullptr;
    if (auto* bar = dynamic_cast<CScrollBar*>(sender))
        return bar;
    WindowData* d = AfxWindowData(h);
    // Made once per window and reused, so repeated scroll messages from one sender get the same
    // object.
    if (!d->scrollView) {
        d->scrollView = std::make_unique<CScrollBar>();
        d->scrollView->m_hWnd = h;
    }
    return static_cast<CScrollBar*>(d->scrollView.get());
}

CDC* DCFromWParam(WPARAM wp) { return reinterpret_cast<CDC*>(wp); }

}  // namespace afx_detail
