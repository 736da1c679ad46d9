/*
 * Wraps the rich edit's extended text messages so that callers pass a code page and flags instead
 * of filling structures. The three calls that take both first put the pair in order, then hand it
 * to the base class.
 */
#include "shared/RichEdit3Ctrl.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Some callers give the flags before the code page; flags are small bit
// sets, code pages are not, so such a call is read as meant.
void Order(UINT& nCodePage, DWORD& dwFlags)
{
    // A pair of 2 and 1200 is swapped to 1200 and 2; when both values are small, or both large,
    // they stay as given.
    if (nCodePage <= 0x1F && dwFlags > 0x1F)
        std::swap(nCodePage, dwFlags);
}

}  // namespace

BOOL CRichEdit3Ctrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CRichEditCtrl::Create(dwStyle, rect, pParentWnd, nID);
}

void CRichEdit3Ctrl::GetText(CString& text, UINT nCodePage)
{
    const DWORD flags = GTL_USECRLF | GTL_NUMBYTES;
    // The length leaves out the terminator, so two bytes are added for it. Five UTF-16 characters
    // take 10 + 2 = 12 bytes, and the buffer gets 7 zeroed units, one more than the control may
    // fill.
    const long bytes = GetTextLengthEx(nCodePage, flags) + 2;
    std::vector<TCHAR> buffer(static_cast<std::size_t>(bytes / 2) + 1, u'\0');
    GETTEXTEX gt;
    gt.cb = static_cast<DWORD>(bytes);
    gt.flags = GT_USECRLF;
    gt.codepage = nCodePage;
    CRichEditCtrl::GetTextEx(&gt, buffer.data());
    text = CString(buffer.data());
}

int CRichEdit3Ctrl::GetTextEx(LPTSTR lpBuffer, int nBufferBytes, UINT nCodePage, DWORD dwFlags)
{
    Order(nCodePage, dwFlags);
    GETTEXTEX gt;
    gt.cb = static_cast<DWORD>(std::max(0, nBufferBytes));
    gt.flags = dwFlags;
    gt.codepage = nCodePage;
    return CRichEditCtrl::GetTextEx(&gt, lpBuffer);
}

long CRichEdit3Ctrl::GetTextLengthEx(UINT nCodePage, DWORD dwFlags)
{
    Order(nCodePage, dwFlags);
    return CRichEditCtrl::GetTextLengthEx(dwFlags, nCodePage);
}

int CRichEdit3Ctrl::SetTextEx(LPCTSTR lpszText, UINT nCodePage, DWORD dwFlags)
{
    Order(nCodePage, dwFlags);
    SETTEXTEX st;
    st.flags = dwFlags;
    st.codepage = nCodePage;
    // A null text is passed on as an empty one.
    return CRichEditCtrl::SetTextEx(&st, lpszText ? lpszText : u"");
}

int CRichEdit3Ctrl::SetText(LPCTSTR lpszText, UINT nCodePage)
{
    std::array<TCHAR, 1000> buffer{};
    if (lpszText) {
        // Stopping at 999 leaves the last element of the zeroed buffer as the terminator. A null
        // text leaves it empty, so the selection is deleted.
        const std::size_t n = std::min<std::size_t>(std::char_traits<char16_t>::length(lpszText), 999);
        std::copy_n(lpszText, n, buffer.data());
    }
    return SetTextEx(buffer.data(), nCodePage, ST_SELECTION);
}
