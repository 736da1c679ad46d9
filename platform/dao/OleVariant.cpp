/*
 * Builds, reads, compares and prints a tagged value: vt says which union member holds the number,
 * and text lives apart in bstrVal. Constructors zero the whole union through dblVal and then set
 * vt together with its member, and the readers switch on vt, so a change to one without the other
 * makes them read the wrong member. VT_CY and VT_DATE share dblVal with VT_R8.
 */
#include "platform/dao/OleVariant.h"

#include <charconv>
#include <ostream>

namespace {

template <typename T>
CString ShortestDecimal(T value)
{
    // The shortest form of a number of these types fits easily in 64 characters, so the result's
    // error code is not looked at.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::u16string out(buf, res.ptr);
    return CString(std::move(out));
}

}  // namespace

COleVariant::COleVariant(short value, VARTYPE type) : dblVal(0)
{
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    } else {
        vt = VT_I2;
        iVal = value;
    }
}

COleVariant::COleVariant(long value, VARTYPE type) : dblVal(0)
{
    switch (type) {
    case VT_BOOL:
        vt = VT_BOOL;
        boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_I2:
        vt = VT_I2;
        iVal = static_cast<short>(value);
        break;
    case VT_ERROR:
        vt = VT_ERROR;
        lVal = static_cast<LONG>(value);
        break;
    // A type not listed above also ends up as VT_I4, so vt always matches the member written.
    default:
        vt = VT_I4;
        lVal = static_cast<LONG>(value);
        break;
    }
}

COleVariant COleVariant::Null()
{
    COleVariant v;
    v.vt = VT_NULL;
    return v;
}

void COleVariant::Clear()
{
    vt = VT_EMPTY;
    dblVal = 0;
    bstrVal.Empty();
}

BOOL COleVariant::IsNumber() const
{
    switch (vt) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_UI1: case VT_BOOL:
        return TRUE;
    default:
        return FALSE;
    }
}

CString COleVariant::ToString() const
{
    switch (vt) {
    case VT_BSTR: return bstrVal;
    case VT_I2: return ShortestDecimal(static_cast<long>(iVal));
    case VT_I4: case VT_ERROR: return ShortestDecimal(static_cast<long>(lVal));
    case VT_UI1: return ShortestDecimal(static_cast<long>(bVal));
    // Formatted as a float, not widened: 0.1f gives "0.1", where the same value as a double would
    // give "0.10000000149011612".
    case VT_R4: return ShortestDecimal(fltVal);
    case VT_R8: case VT_CY: case VT_DATE: return ShortestDecimal(dblVal);
    case VT_BOOL: return CString(boolVal ? u"1" : u"0");
    default: return CString();
    }
}

double COleVariant::ToDouble() const
{
    switch (vt) {
    case VT_BSTR: return _ttof(bstrVal);
    case VT_I2: return iVal;
    case VT_I4: case VT_ERROR: return lVal;
    case VT_UI1: return bVal;
    case VT_R4: return fltVal;
    case VT_R8: case VT_CY: case VT_DATE: return dblVal;
    case VT_BOOL: return boolVal ? -1 : 0;
    default: return 0;
    }
}

LONG COleVariant::ToLong() const
{
    switch (vt) {
    case VT_BSTR: return static_cast<LONG>(_ttol(bstrVal));
    case VT_I2: return iVal;
    case VT_I4: case VT_ERROR: return lVal;
    case VT_UI1: return bVal;
    case VT_R4: return static_cast<LONG>(fltVal);
    case VT_R8: case VT_CY: case VT_DATE: return static_cast<LONG>(dblVal);
    case VT_BOOL: return boolVal ? -1 : 0;
    default: return 0;
    }
}

bool COleVariant::operator==(const COleVariant& other) const
{
    // No conversion between types: a VT_I2 of 5 differs from a VT_I4 of 5. Two Nulls do compare
    // equal, unlike in SQL.
    if (vt != other.vt)
        return false;
    switch (vt) {
    case VT_EMPTY: case VT_NULL: return true;
    case VT_BSTR: return bstrVal == other.bstrVal;
    case VT_I2: return iVal == other.iVal;
    case VT_I4: case VT_ERROR: return lVal == other.lVal;
    case VT_UI1: return bVal == other.bVal;
    case VT_R4: return fltVal == other.fltVal;
    case VT_BOOL: return boolVal == other.boolVal;
    default: return dblVal == other.dblVal;
    }
}

void PrintTo(const COleVariant& value, std::ostream* os)
{
    // Indexed by the vt value itself, so the "?" entries hold the places of numbers without a name
    // here (9 and 13 to 16). Anything past 17, such as VT_ARRAY, is caught by the bound below.
    static const char* const names[] = {"EMPTY", "NULL", "I2", "I4", "R4", "R8", "CY", "DATE", "BSTR",
                                        "?", "ERROR", "BOOL", "VARIANT", "?", "?", "?", "?", "UI1"};
    const char* name = value.vt < sizeof names / sizeof names[0] ? names[value.vt] : "?";
    *os << "VT_" << name;
    if (value.vt == VT_BSTR)
        *os << " \"" << value.bstrVal.ToUtf8() << "\"";
    else if (value.vt != VT_EMPTY && value.vt != VT_NULL)
        *os << " " << value.ToString().ToUtf8();
}
