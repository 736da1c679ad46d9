#pragma once
// CString: the text value of the whole program. UTF-16 code units over
// std::u16string, with the operations and edge behaviour that the system's
// code was written against (clamping Mid/Left/Right, -1 from Find, counts from
// Replace/Remove, printf-style Format that is type-safe).
#include "platform/afx/Types.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

class CString;

namespace afx_detail {

// One argument of Format, packed by the variadic template so that the
// formatting itself is one non-template function.
struct FormatArg {
    enum Kind : unsigned char { None, Signed, Unsigned, Floating, Char, Text, Utf8, Pointer };
    Kind kind = None;
    unsigned char size = 0;  // bytes of the original integer type (for %u/%x of negatives)
    union {
        long long i;
        unsigned long long u;
        double d;
        const void* p;
        const char16_t* s;
        const char* s8;
    };
    std::size_t len = 0;  // for Text and Utf8; s == nullptr prints "(null)"

    FormatArg() : i(0) {}
};

inline FormatArg MakeSigned(long long v, unsigned char size)
{
    FormatArg a;
    a.kind = FormatArg::Signed;
    a.size = size;
    a.i = v;
    return a;
}
inline FormatArg MakeUnsigned(unsigned long long v, unsigned char size)
{
    FormatArg a;
    a.kind = FormatArg::Unsigned;
    a.size = size;
    a.u = v;
    return a;
}
inline FormatArg MakeText(const char16_t* s, std::size_t len)
{
    FormatArg a;
    a.kind = FormatArg::Text;
    a.s = s;
    a.len = len;
    return a;
}

inline FormatArg MakeFormatArg(bool v) { return MakeSigned(v ? 1 : 0, sizeof(int)); }
inline FormatArg MakeFormatArg(signed char v) { return MakeSigned(v, sizeof(int)); }
inline FormatArg MakeFormatArg(unsigned char v) { return MakeUnsigned(v, sizeof(int)); }
inline FormatArg MakeFormatArg(char v)
{
    FormatArg a;
    a.kind = FormatArg::Char;
    a.u = static_cast<unsigned char>(v);
    return a;
}
inline FormatArg MakeFormatArg(short v) { return MakeSigned(v, sizeof(int)); }
inline FormatArg MakeFormatArg(unsigned short v) { return MakeUnsigned(v, sizeof(int)); }
inline FormatArg MakeFormatArg(int v) { return MakeSigned(v, sizeof(int)); }
inline FormatArg MakeFormatArg(unsigned int v) { return MakeUnsigned(v, sizeof(int)); }
inline FormatArg MakeFormatArg(long v) { return MakeSigned(v, sizeof(long)); }
inline FormatArg MakeFormatArg(unsigned long v) { return MakeUnsigned(v, sizeof(long)); }
inline FormatArg MakeFormatArg(long long v) { return MakeSigned(v, sizeof(long long)); }
inline FormatArg MakeFormatArg(unsigned long long v) { return MakeUnsigned(v, sizeof(long long)); }
inline FormatArg MakeFormatArg(double v)
{
    FormatArg a;
    a.kind = FormatArg::Floating;
    a.d = v;
    return a;
}
inline FormatArg MakeFormatArg(float v) { return MakeFormatArg(static_cast<double>(v)); }
inline FormatArg MakeFormatArg(long double v) { return MakeFormatArg(static_cast<double>(v)); }
inline FormatArg MakeFormatArg(char16_t v)
{
    FormatArg a;
    a.kind = FormatArg::Char;
    a.u = v;
    return a;
}
inline FormatArg MakeFormatArg(wchar_t v) { return MakeFormatArg(static_cast<char32_t>(v)); }
inline FormatArg MakeFormatArg(char32_t v)
{
    FormatArg a;
    a.kind = FormatArg::Char;
    a.u = v;
    return a;
}
inline FormatArg MakeFormatArg(const char16_t* v)
{
    return MakeText(v, v ? std::char_traits<char16_t>::length(v) : 0);
}
inline FormatArg MakeFormatArg(std::u16string_view v) { return MakeText(v.data(), v.size()); }
inline FormatArg MakeFormatArg(const std::u16string& v) { return MakeText(v.data(), v.size()); }
inline FormatArg MakeFormatArg(std::nullptr_t) { return MakeText(nullptr, 0); }
// Narrow text is taken as UTF-8.
inline FormatArg MakeFormatArg(const char* v)
{
    FormatArg a;
    a.kind = FormatArg::Utf8;
    a.s8 = v;
    a.len = v ? std::char_traits<char>::length(v) : 0;
    return a;
}
inline FormatArg MakeFormatArg(const std::string& v)
{
    FormatArg a;
    a.kind = FormatArg::Utf8;
    a.s8 = v.data();
    a.len = v.size();
    return a;
}
inline FormatArg MakeFormatArg(const void* v)
{
    FormatArg a;
    a.kind = FormatArg::Pointer;
    a.p = v;
    return a;
}
template <typename E>
    requires std::is_enum_v<E>
inline FormatArg MakeFormatArg(E v)
{
    return MakeFormatArg(static_cast<std::underlying_type_t<E>>(v));
}
// Declared here, defined after CString.
inline FormatArg MakeFormatArg(const CString& v);

}  // namespace afx_detail

class CString {
public:
    CString() noexcept = default;
    CString(const char16_t* s) : m_s(s ? s : u"") {}
    CString(const char16_t* s, int length) : m_s(s && length > 0 ? std::u16string(s, static_cast<std::size_t>(length)) : std::u16string()) {}
    explicit CString(char16_t ch, int repeat = 1) : m_s(repeat > 0 ? static_cast<std::size_t>(repeat) : 0, ch) {}
    CString(std::u16string s) noexcept : m_s(std::move(s)) {}
    CString(std::u16string_view s) : m_s(s) {}
    CString(std::nullptr_t) noexcept {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    // Out of line: g++ 12 gives a false -Wrestrict when string assignment from a
    // literal is inlined into callers.
    CString& operator=(const char16_t* s);
    CString& operator=(char16_t ch)
    {
        m_s.assign(1, ch);
        return *this;
    }
    CString& operator=(std::u16string_view s);
    CString& operator=(std::u16string s) noexcept
    {
        m_s = std::move(s);
        return *this;
    }

    // Access.
    operator LPCTSTR() const noexcept { return m_s.c_str(); }
    explicit operator bool() const = delete;  // "if (str)" was always true; say IsEmpty()
    LPCTSTR GetString() const noexcept { return m_s.c_str(); }
    const std::u16string& str() const noexcept { return m_s; }
    std::u16string& str() noexcept { return m_s; }
    std::u16string_view view() const noexcept { return m_s; }
    int GetLength() const noexcept { return static_cast<int>(m_s.size()); }
    BOOL IsEmpty() const noexcept { return m_s.empty(); }
    void Empty() noexcept { m_s.clear(); }
    // Index == length gives the terminating 0, as the original allowed; other
    // out-of-range indexes throw std::out_of_range.
    char16_t GetAt(int index) const
    {
        if (static_cast<unsigned>(index) > m_s.size())
            ThrowIndex(index);
        return m_s.c_str()[index];
    }
    char16_t operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char16_t ch)
    {
        if (static_cast<unsigned>(index) >= m_s.size())
            ThrowIndex(index);
        m_s[static_cast<std::size_t>(index)] = ch;
    }

    // Raw buffer for code that fills text in place: GetBuffer(n) gives room for
    // at least n units; ReleaseBuffer(-1) ends the text at the first 0.
    char16_t* GetBuffer(int minLength = 0);
    char16_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Pieces; counts and starts are clamped into the text.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR set) const;
    CString SpanExcluding(LPCTSTR set) const;
    // Skips leading delimiters (so empty fields are never returned); at the end
    // gives "" and sets start to -1.
    CString Tokenize(LPCTSTR delimiters, int& start) const;

    // Search; -1 when absent or when start is outside the text.
    int Find(char16_t ch, int start = 0) const noexcept;
    int Find(LPCTSTR sub, int start = 0) const noexcept;
    int Find(const CString& sub, int start = 0) const noexcept;
    int ReverseFind(char16_t ch) const noexcept;
    int FindOneOf(LPCTSTR set) const noexcept;

    // Changes in place; counts and new lengths are returned.
    int Replace(char16_t oldCh, char16_t newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char16_t ch);
    int Insert(int index, char16_t ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(char16_t ch);
    CString& Trim(LPCTSTR set);
    CString& TrimLeft();
    CString& TrimLeft(char16_t ch);
    CString& TrimLeft(LPCTSTR set);
    CString& TrimRight();
    CString& TrimRight(char16_t ch);
    CString& TrimRight(LPCTSTR set);

    void Append(LPCTSTR text)
    {
        if (text)
            m_s.append(text);
    }
    void Append(const CString& text) { m_s.append(text.m_s); }
    void Append(LPCTSTR text, int length)
    {
        if (text && length > 0)
            m_s.append(text, static_cast<std::size_t>(length));
    }
    void AppendChar(char16_t ch) { m_s.push_back(ch); }
    void SetString(LPCTSTR text) { *this = text; }
    void SetString(LPCTSTR text, int length) { *this = CString(text, length); }
    void Preallocate(int length)
    {
        if (length > 0)
            m_s.reserve(static_cast<std::size_t>(length));
    }

    // Comparison: ordinal by code unit; NoCase lowers each character first.
    // Results are -1, 0 or 1.
    int Compare(LPCTSTR other) const noexcept;
    int CompareNoCase(LPCTSTR other) const;
    int Collate(LPCTSTR other) const;
    int CollateNoCase(LPCTSTR other) const;

    // printf-style formatting, type-safe: the conversions are described at
    // FormatInto in String.cpp. An argument of the wrong kind is converted,
    // never misread; a conversion without an argument prints nothing.
    template <typename... Args>
    void Format(LPCTSTR format, const Args&... args)
    {
        const afx_detail::FormatArg packed[] = {afx_detail::MakeFormatArg(args)..., afx_detail::FormatArg()};
        FormatArgs(format, packed, sizeof...(Args));
    }
    template <typename... Args>
    void AppendFormat(LPCTSTR format, const Args&... args)
    {
        const afx_detail::FormatArg packed[] = {afx_detail::MakeFormatArg(args)..., afx_detail::FormatArg()};
        AppendFormatArgs(format, packed, sizeof...(Args));
    }
    void FormatArgs(LPCTSTR format, const afx_detail::FormatArg* args, std::size_t count);
    void AppendFormatArgs(LPCTSTR format, const afx_detail::FormatArg* args, std::size_t count);

    // The text of string resource `id`, through the loader that the resources
    // install with AfxSetStringLoader; FALSE (and empty) when there is none.
    BOOL LoadString(UINT id);

    // UTF-8 bridges; invalid input becomes U+FFFD.
    std::string ToUtf8() const;
    static CString FromUtf8(std::string_view utf8);

    CString& operator+=(const CString& s)
    {
        m_s.append(s.m_s);
        return *this;
    }
    CString& operator+=(LPCTSTR s)
    {
        if (s)
            m_s.append(s);
        return *this;
    }
    CString& operator+=(char16_t ch)
    {
        m_s.push_back(ch);
        return *this;
    }
    CString& operator+=(std::u16string_view s)
    {
        m_s.append(s);
        return *this;
    }
    // Pointer arithmetic through the LPCTSTR conversion would compile silently.
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>)
    CString& operator+=(T) = delete;

    friend CString operator+(const CString& a, const CString& b)
    {
        CString r;
        r.m_s.reserve(a.m_s.size() + b.m_s.size());
        r.m_s.append(a.m_s).append(b.m_s);
        return r;
    }
    friend CString operator+(CString&& a, const CString& b)
    {
        a.m_s.append(b.m_s);
        return std::move(a);
    }
    friend CString operator+(const CString& a, LPCTSTR b)
    {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(CString&& a, LPCTSTR b)
    {
        a += b;
        return std::move(a);
    }
    friend CString operator+(LPCTSTR a, const CString& b)
    {
        CString r(a);
        r.m_s.append(b.m_s);
        return r;
    }
    friend CString operator+(const CString& a, char16_t b)
    {
        CString r(a);
        r.m_s.push_back(b);
        return r;
    }
    friend CString operator+(CString&& a, char16_t b)
    {
        a.m_s.push_back(b);
        return std::move(a);
    }
    friend CString operator+(char16_t a, const CString& b)
    {
        CString r(a);
        r.m_s.append(b.m_s);
        return r;
    }
    template <typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>)
    friend CString operator+(const CString&, T) = delete;

    friend bool operator==(const CString& a, const CString& b) noexcept { return a.m_s == b.m_s; }
    // One pass that stops at the first difference: the generator compares
    // tokens with short texts millions of times, and measuring the text
    // first cost as much as the comparison.
    friend bool operator==(const CString& a, LPCTSTR b) noexcept
    {
        const char16_t* const own = a.m_s.data();
        const std::size_t size = a.m_s.size();
        if (!b)
            return size == 0;
        for (std::size_t i = 0;; ++i) {
            if (b[i] == u'\0')
                return i == size;
            if (i == size || own[i] != b[i])
                return false;
        }
    }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) noexcept
    {
        return a.m_s.compare(b.m_s) <=> 0;
    }
    friend std::strong_ordering operator<=>(const CString& a, LPCTSTR b) noexcept
    {
        return a.m_s.compare(b ? b : u"") <=> 0;
    }

private:
    [[noreturn]] static void ThrowIndex(int index);

    std::u16string m_s;
};

inline afx_detail::FormatArg afx_detail::MakeFormatArg(const CString& v)
{
    return MakeText(v.str().data(), v.str().size());
}

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept { return std::hash<std::u16string>()(s.str()); }
};

// Looks up string resources for CString::LoadString: TRUE and the text when
// `id` exists.
using AfxStringLoader = BOOL (*)(UINT id, CString& text);
void AfxSetStringLoader(AfxStringLoader loader);

// For test failure messages.
void PrintTo(const CString& s, std::ostream* os);

// Field number `index` of `full`, fields separated by `sep`; empty fields count.
// FALSE (and an empty result) past the last field.
BOOL AfxExtractSubString(CString& result, LPCTSTR full, int index, char16_t sep = u'\n');

// C runtime number parsing: leading whitespace, optional sign, digits up to the
// first non-digit; 0 when there are none. Out-of-range values saturate.
int _ttoi(LPCTSTR s);
long _ttol(LPCTSTR s);
long long _ttoi64(LPCTSTR s);
double _ttof(LPCTSTR s);
inline int _wtoi(LPCTSTR s) { return _ttoi(s); }
inline long _wtol(LPCTSTR s) { return _ttol(s); }
inline long long _wtoi64(LPCTSTR s) { return _ttoi64(s); }
inline double _wtof(LPCTSTR s) { return _ttof(s); }

// UTF-8 <-> UTF-16 for any text; invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
