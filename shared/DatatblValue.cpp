/*
 * Holds either one variant or an array of them, with m_isArray deciding which of the two the
 * conversions read. CreateArray has to come before SetElement, which ignores elements while the
 * value is no array.
 */
#include "shared/DatatblValue.h"

#include <algorithm>

void CDatatblValue::CreateArray(long count)
{
    m_value.Clear();
    // A negative count gives an empty array; a count of 3 accepts indices 0 to 2.
    m_array.assign(static_cast<std::size_t>(std::max(0L, count)), COleVariant());
    m_isArray = true;
}

void CDatatblValue::SetElement(const COleVariant& value, long index)
{
    m_scratch = value;
    if (m_isArray && index >= 0 && index < static_cast<long>(m_array.size()))
        m_array[static_cast<std::size_t>(index)] = m_scratch;
    m_scratch.Clear();
}

void CDatatblValue::SetElement(const CString& text, long index)
{
    SetElement(COleVariant(text), index);
}

void CDatatblValue::ToString(CString& text)
{
    if (m_isArray) {
        text.Empty();
        return;
    }
    // The member itself is replaced, since bstrVal may be read only once the variant holds text.
    if (!m_value.IsText())
        m_value = COleVariant(m_value.ToString());
    text = m_value.bstrVal;
}

std::vector<CString> CDatatblValue::ToTexts() const
{
    std::vector<CString> texts;
    if (!m_isArray) {
        texts.push_back(m_value.ToString());
        return texts;
    }
    texts.reserve(m_array.size());
    for (const COleVariant& v : m_array)
        texts.push_back(v.ToString());
    return texts;
}

CString CDatatblValue::ToText() const
{
    if (!m_isArray)
        return m_value.ToString();
    return m_array.empty() ? CString() : m_array.front().ToString();
}
