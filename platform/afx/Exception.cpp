/*
 * Keeps the message in two forms, set together, because what() hands out a pointer into the stored
 * UTF-8 text.
 */
#include "platform/afx/Exception.h"

#include <algorithm>

BOOL CException::GetErrorMessage(LPTSTR buf, UINT max, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (!buf || max == 0)
        return FALSE;
    const std::u16string& text = m_error.str();
    // Leaves room for the final 0: with max 4, "Error" becomes "Err".
    std::size_t n = std::min<std::size_t>(text.size(), max - 1);
    std::copy_n(text.data(), n, buf);
    buf[n] = 0;
    return m_error.IsEmpty() ? FALSE : TRUE;
}

void CException::SetErrorText(CString error)
{
    m_error = std::move(error);
    m_what = m_error.ToUtf8();
}
