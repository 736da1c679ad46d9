#pragma once
// CDatatblValue: a value going into or coming out of a grid's cells and rows.
// Either a single value (a text, or whatever a variant held) or an array of
// values, one per column, indices from 0, used to set a whole row at once.
#include "platform/dao/OleVariant.h"

#include <vector>

class CDatatblValue {
public:
    CDatatblValue() = default;
    CDatatblValue(const CString& text) : m_value(text) {}
    CDatatblValue(LPCTSTR text) : m_value(text) {}
    CDatatblValue(const COleVariant& value) : m_value(value) {}

    // Clears the value and makes it an array of `count` empty values.
    void CreateArray(long count);
    // Puts one element into the array (nothing when the value is no array
    // or the index is outside it).
    void SetElement(const COleVariant& value, long index);
    void SetElement(const CString& text, long index);
    void SetElement(LPCTSTR text, long index) { SetElement(CString(text), index); }
    // Converts the value itself to text (it stays converted) and copies the
    // text out. Numbers give their decimal text; an array gives "".
    void ToString(CString& text);

    BOOL IsArray() const { return m_isArray; }
    const COleVariant& GetValue() const { return m_value; }
    const std::vector<COleVariant>& GetArray() const { return m_array; }
    // One text per element of an array, or the single value's text.
    std::vector<CString> ToTexts() const;
    // The single value's text, or an array's first element ("" when none),
    // without converting anything.
    CString ToText() const;

private:
    COleVariant m_value;
    bool m_isArray = false;
    std::vector<COleVariant> m_array;
    COleVariant m_scratch;  // the element on its way into the array
};
