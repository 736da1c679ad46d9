#pragma once
// COleVariant: a typed value as the database engine hands it out and takes it
// in: Null, a 16- or 32-bit integer, a byte, a single or double, a Yes/No
// value (-1 true, 0 false), a date (days since 30 December 1899) or text.
#include "platform/afx/String.h"
#include "platform/afx/Types.h"
#include <iosfwd>

using VARTYPE = unsigned short;
using VARIANT_BOOL = short;
using DATE = double;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
};

// Text in the program's own character set: the same as VT_BSTR here.
inline constexpr VARTYPE VT_BSTRT = VT_BSTR;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

class COleVariant {
public:
    VARTYPE vt = VT_EMPTY;
    union {
        BYTE bVal;
        short iVal;
        LONG lVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        DATE date;
    };
    CString bstrVal;  // the text of a VT_BSTR value

    COleVariant() : dblVal(0) {}
    COleVariant(const CString& text) : vt(VT_BSTR), dblVal(0), bstrVal(text) {}
    COleVariant(LPCTSTR text) : vt(VT_BSTR), dblVal(0), bstrVal(text) {}
    // type: VT_BSTR or VT_BSTRT.
    COleVariant(const CString& text, VARTYPE type) : vt(VT_BSTR), dblVal(0), bstrVal(text) { (void)type; }
    COleVariant(LPCTSTR text, VARTYPE type) : vt(VT_BSTR), dblVal(0), bstrVal(text) { (void)type; }
    // vt may be VT_I2 or VT_BOOL (any non-zero value is then true).
    COleVariant(short value, VARTYPE type = VT_I2);
    // vt may be VT_I4, VT_I2, VT_BOOL or VT_ERROR.
    COleVariant(long value, VARTYPE type = VT_I4);
    COleVariant(int value, VARTYPE type = VT_I4) : COleVariant(static_cast<long>(value), type) {}
    COleVariant(BYTE value) : vt(VT_UI1), dblVal(0) { bVal = value; }
    COleVariant(float value) : vt(VT_R4), dblVal(0) { fltVal = value; }
    // vt may be VT_R8 or VT_DATE.
    COleVariant(double value, VARTYPE type = VT_R8) : vt(type == VT_DATE ? VT_DATE : VT_R8), dblVal(value) {}

    static COleVariant Null();
    static COleVariant Date(DATE value) { return COleVariant(value, VT_DATE); }

    void Clear();
    BOOL IsNull() const { return vt == VT_NULL; }
    BOOL IsEmpty() const { return vt == VT_EMPTY; }
    BOOL IsText() const { return vt == VT_BSTR; }
    BOOL IsNumber() const;

    // The value as text: text as it is, integers in decimal, a single or
    // double as its shortest exact decimal, Yes/No as "1" or "0", Null and
    // empty as "".
    CString ToString() const;
    // The value as a number: text is read as the C runtime reads it (leading
    // blanks, as many digits as there are, else 0), Yes/No is -1 or 0, Null 0.
    double ToDouble() const;
    LONG ToLong() const;

    // Same type and value; text compares exactly.
    bool operator==(const COleVariant& other) const;
    bool operator!=(const COleVariant& other) const { return !(*this == other); }
};

// Readable values in test failures.
void PrintTo(const COleVariant& value, std::ostream* os);
