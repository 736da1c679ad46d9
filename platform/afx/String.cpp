/*
 * Implements a UTF-16 string class together with UTF-8 conversion, number parsing and a
 * printf-style formatter. Positions and lengths count UTF-16 code units; case mapping, case-blind
 * comparison and reversal take care to treat a surrogate pair as one character. Null text pointers
 * are mostly turned into empty views by View before the standard string functions see them.
 * Formatting runs from FormatArgs or AppendFormatArgs into FormatInto, which reads each directive,
 * takes its arguments in order and hands the value to an Append helper. Number output and _ttof
 * use a fixed "C" locale, so the decimal point does not depend on the user's settings.
 */
#include "platform/afx/String.h"

#include "platform/afx/DecimalText.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <locale.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using Traits = std::char_traits<char16_t>;

// Building a view from a null pointer is undefined, so null becomes an empty view here and the
// callers need no test of their own.
std::u16string_view View(LPCTSTR s)
{
    return s ? std::u16string_view(s) : std::u16string_view();
}

// Space and the control characters from tab to carriage return count; other Unicode blanks such as
// the no-break space do not, so Trim leaves those in place.
bool IsSpace(char16_t c)
{
    return c == u' ' || (c >= 0x09 && c <= 0x0D);
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at i (a lone surrogate stands for itself) and its width in units.
char32_t CodePointAt(std::u16string_view s, std::size_t i, std::size_t& width)
{
    char32_t c = s[i];
    // The bound is tested before the next unit is read, so a high surrogate at the very end comes
    // back alone with width 1. For a pair, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    if (IsHighSurrogate(c) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
        width = 2;
        return 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
    }
    width = 1;
    return c;
}

char32_t LowerOf(char32_t c)
{
    // ASCII letters are mapped by arithmetic, which spares the common case a Qt table lookup.
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? c + 32 : c;
    if (c == 0x130)
        return u'i';  // the simple mapping; Qt keeps İ because its full lower case is two characters
    return QChar::toLower(c);
}

char32_t UpperOf(char32_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? c - 32 : c;
    return QChar::toUpper(c);
}

// Maps every character through `map`, keeping the length: a character whose
// mapping would need a different number of code units stays as it is.
void MapCase(std::u16string& s, char32_t (*map)(char32_t))
{
    for (std::size_t i = 0; i < s.size();) {
        std::size_t width;
        char32_t c = CodePointAt(s, i, width);
        char32_t m = map(c);
        if (m != c) {
            std::size_t mWidth = m >= 0x10000 ? 2 : 1;
            // The mapped character is written over the old one, so it must take the same number of
            // units; this keeps the length and all later positions valid.
            if (mWidth == width) {
                if (width == 1) {
                    s[i] = static_cast<char16_t>(m);
                } else {
                    s[i] = static_cast<char16_t>(0xD800 + ((m - 0x10000) >> 10));
                    s[i + 1] = static_cast<char16_t>(0xDC00 + ((m - 0x10000) & 0x3FF));
                }
            }
        }
        i += width;
    }
}

// A key that orders code points as their UTF-16 forms order.
std::uint32_t Utf16Key(char32_t c)
{
    // A one-unit character goes into the high half, where it is compared with the first unit of a
    // pair. So U+10000 gives 0xD800DC00 and sorts before U+FF5E, which gives 0xFF5E0000, although
    // its code point is larger.
    if (c < 0x10000)
        return c << 16;
    char32_t v = c - 0x10000;
    return ((0xD800 + (v >> 10)) << 16) | (0xDC00 + (v & 0x3FF));
}

// Reduces any comparison result to -1, 0 or 1, so callers may test for those exact values.
int Sign(int v) { return (v > 0) - (v < 0); }

// Numbers are formatted in the "C" locale whatever the program's locale is:
// the text goes into stored data and must read back the same.
locale_t CLocale()
{
    // Created once on first use and kept for the life of the process, since creating a locale for
    // each number would be costly.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

void AppendUtf32(std::u16string& out, char32_t c)
{
    // Values above 0x10FFFF have no UTF-16 form and become U+FFFD; a number given for %c can bring
    // one here.
    if (c >= 0x10000 && c <= 0x10FFFF) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else if (c > 0x10FFFF) {
        out.push_back(u'\xFFFD');
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

}  // namespace

// ---- UTF-8 ----------------------------------------------------------------

std::u16string Utf8ToUtf16(std::string_view in)
{
    std::u16string out;
    out.reserve(in.size());
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int need;
        char32_t c;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // C0 and C1 are left out because they could only start an overlong form of an ASCII
        // character.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            c = b & 0x0F;
            // The narrowed second byte shuts out overlong forms after E0 and F0, surrogates after
            // ED, and values above 0x10FFFF after F4.
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            c = b & 0x07;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        } else {
            out.push_back(u'\xFFFD');
            ++i;
            continue;
        }
        // One U+FFFD for the longest valid start of a sequence that breaks off.
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            // Just the second byte has a special range; the later ones are plain continuation
            // bytes from 80 to BF.
            unsigned char lower = k == 0 ? lo : 0x80, upper = k == 0 ? hi : 0xBF;
            if (j >= n || p[j] < lower || p[j] > upper) {
                ok = false;
                break;
            }
            c = (c << 6) | (p[j] & 0x3F);
        }
        if (ok)
            AppendUtf32(out, c);
        else
            out.push_back(u'\xFFFD');
        // On failure j stands on the byte that did not fit, and decoding resumes there, so that
        // byte is not lost: E2 82 41 gives one U+FFFD and then "A".
        i = j;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view in)
{
    std::string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size();) {
        std::size_t width;
        char32_t c = CodePointAt(in, i, width);
        i += width;
        // CodePointAt has already joined proper pairs, so a surrogate seen here stands alone.
        // UTF-8 has no valid form for it, hence the replacement character.
        if (IsHighSurrogate(c) || IsLowSurrogate(c))
            c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string CString::ToUtf8() const { return Utf16ToUtf8(m_s); }

CString CString::FromUtf8(std::string_view utf8) { return CString(Utf8ToUtf16(utf8)); }

void PrintTo(const CString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }

// ---- access -----------------------------------------------------------------

void CString::ThrowIndex(int index)
{
    throw std::out_of_range("CString index " + std::to_string(index) + " out of range");
}

// A null pointer empties the string.
CString& CString::operator=(const char16_t* s)
{
    if (s)
        m_s.assign(s);
    else
        m_s.clear();
    return *this;
}

CString& CString::operator=(std::u16string_view s)
{
    m_s.assign(s);
    return *this;
}

// Gives direct write access to at least minLength units and never shortens the text. Added units
// are zero, which lets ReleaseBuffer with a negative length find the end of what was written. The
// pointer holds only until the string is next changed.
char16_t* CString::GetBuffer(int minLength)
{
    if (minLength > 0 && static_cast<std::size_t>(minLength) > m_s.size())
        m_s.resize(static_cast<std::size_t>(minLength));
    return m_s.data();
}

// Sets the length at once, cutting or zero-filling the text; a negative length counts as 0.
char16_t* CString::GetBufferSetLength(int length)
{
    m_s.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means "up to the first zero unit"; if there is none the length stays.
    // Otherwise the given length is taken as it is, and zero units inside it are kept.
    if (newLength < 0) {
        std::size_t end = m_s.find(u'\0');
        if (end != std::u16string::npos)
            m_s.resize(end);
    } else {
        m_s.resize(static_cast<std::size_t>(newLength));
    }
}

namespace {
// One loader serves the whole process; while it is null, LoadString fails for every id.
AfxStringLoader g_stringLoader = nullptr;
}

void AfxSetStringLoader(AfxStringLoader loader) { g_stringLoader = loader; }

BOOL CString::LoadString(UINT id)
{
    // The loader fills a local string, so text it may have written before reporting failure does
    // not end up here; the string is emptied instead.
    CString text;
    if (g_stringLoader && g_stringLoader(id, text)) {
        *this = std::move(text);
        return TRUE;
    }
    Empty();
    return FALSE;
}

// ---- pieces -----------------------------------------------------------------

CString CString::Mid(int first) const { return Mid(first, INT_MAX); }

// Out-of-range arguments are clipped, not rejected: on a string of 5 units, Mid(3, 10) gives the
// last 2 and Mid(9, 1) gives an empty string.
CString CString::Mid(int first, int count) const
{
    const int length = GetLength();
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first > length)
        first = length;
    // Compared by subtraction because first + count could overflow; the one-argument Mid passes
    // INT_MAX as the count.
    if (count > length - first)
        count = length - first;
    if (first == 0 && count == length)
        return *this;
    return CString(m_s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const
{
    if (count >= GetLength())
        return *this;
    return CString(m_s.substr(0, count > 0 ? static_cast<std::size_t>(count) : 0));
}

CString CString::Right(int count) const
{
    const int length = GetLength();
    if (count >= length)
        return *this;
    if (count < 0)
        count = 0;
    return CString(m_s.substr(static_cast<std::size_t>(length - count)));
}

// An empty or null set matches no character, so the result is empty; SpanExcluding with such a set
// returns the whole string.
CString CString::SpanIncluding(LPCTSTR set) const
{
    std::size_t n = m_s.find_first_not_of(View(set));
    return Left(n == std::u16string::npos ? GetLength() : static_cast<int>(n));
}

CString CString::SpanExcluding(LPCTSTR set) const
{
    std::u16string_view v = View(set);
    if (v.empty())
        return *this;
    std::size_t n = m_s.find_first_of(v);
    return Left(n == std::u16string::npos ? GetLength() : static_cast<int>(n));
}

// Returns the next token and moves start past the delimiter behind it; runs of delimiters yield no
// empty tokens. With "a,,b" and ",", start goes 0, 2, 5 while "a" and "b" come back, and the
// following call sets it to -1. Loop until start is -1, not until a token is empty or the end is
// reached.
CString CString::Tokenize(LPCTSTR delimiters, int& start) const
{
    const int length = GetLength();
    if (start < 0 || start >= length) {
        start = -1;
        return CString();
    }
    std::u16string_view set = View(delimiters);
    if (set.empty()) {
        // No delimiters: the rest is one token (and the next call ends).
        CString rest = Mid(start);
        start = length;
        return rest;
    }
    std::size_t from = m_s.find_first_not_of(set, static_cast<std::size_t>(start));
    if (from == std::u16string::npos) {
        start = -1;
        return CString();
    }
    std::size_t to = m_s.find_first_of(set, from);
    if (to == std::u16string::npos)
        to = m_s.size();
    // For the last token this is one past the length, which the range test at the top turns into
    // the end signal on the next call.
    start = static_cast<int>(to) + 1;
    return CString(m_s.substr(from, to - from));
}

// ---- search -----------------------------------------------------------------

int CString::Find(char16_t ch, int start) const noexcept
{
    if (start < 0 || start >= GetLength())
        return -1;
    std::size_t n = m_s.find(ch, static_cast<std::size_t>(start));
    return n == std::u16string::npos ? -1 : static_cast<int>(n);
}

// Unlike the search for a character, start may equal the length here: an empty sub is found at
// start itself, even at the end. A null sub is never found.
int CString::Find(LPCTSTR sub, int start) const noexcept
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    std::size_t n = m_s.find(View(sub), static_cast<std::size_t>(start));
    return n == std::u16string::npos ? -1 : static_cast<int>(n);
}

int CString::Find(const CString& sub, int start) const noexcept
{
    if (start < 0 || start > GetLength())
        return -1;
    std::size_t n = m_s.find(sub.m_s, static_cast<std::size_t>(start));
    return n == std::u16string::npos ? -1 : static_cast<int>(n);
}

int CString::ReverseFind(char16_t ch) const noexcept
{
    std::size_t n = m_s.rfind(ch);
    return n == std::u16string::npos ? -1 : static_cast<int>(n);
}

int CString::FindOneOf(LPCTSTR set) const noexcept
{
    std::u16string_view v = View(set);
    if (v.empty())
        return -1;
    std::size_t n = m_s.find_first_of(v);
    return n == std::u16string::npos ? -1 : static_cast<int>(n);
}

// ---- changes ----------------------------------------------------------------

int CString::Replace(char16_t oldCh, char16_t newCh)
{
    int count = 0;
    for (char16_t& c : m_s) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

// Builds the result apart from the text, scanning left to right without overlap, and returns the
// number of replacements. Replacing "aa" by "b" in "aaa" gives "ba" and 1.
int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    std::u16string_view from = View(oldText);
    std::u16string_view to = View(newText);
    if (from.empty())
        return 0;
    std::size_t pos = m_s.find(from);
    if (pos == std::u16string::npos)
        return 0;
    int count = 0;
    std::u16string out;
    out.reserve(m_s.size());
    std::size_t done = 0;
    while (pos != std::u16string::npos) {
        out.append(m_s, done, pos - done);
        out.append(to);
        // The search goes on behind the match in the old text, so inserted text is not searched
        // again and replacing "a" by "aa" ends.
        done = pos + from.size();
        ++count;
        pos = m_s.find(from, done);
    }
    out.append(m_s, done, std::u16string::npos);
    m_s = std::move(out);
    return count;
}

int CString::Remove(char16_t ch)
{
    std::size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

// An index outside the text is moved to the nearer end; the result is the new length.
int CString::Insert(int index, char16_t ch)
{
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<std::size_t>(index), View(text));
    return GetLength();
}

// Returns the length afterwards. A negative index counts as 0 with the count unchanged, an index
// at or past the end removes nothing, and a count that reaches too far stops at the end.
int CString::Delete(int index, int count)
{
    const int length = GetLength();
    if (index < 0)
        index = 0;
    if (index < length && count > 0) {
        if (count > length - index)
            count = length - index;
        m_s.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    }
    return GetLength();
}

CString& CString::MakeUpper()
{
    MapCase(m_s, UpperOf);
    return *this;
}

CString& CString::MakeLower()
{
    MapCase(m_s, LowerOf);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    // Put surrogate pairs back in order so that characters survive.
    for (std::size_t i = 0; i + 1 < m_s.size(); ++i) {
        // Reversing by units leaves each pair as low before high. Swapping restores it, and the
        // extra step keeps the restored pair from being looked at again.
        if (IsLowSurrogate(m_s[i]) && IsHighSurrogate(m_s[i + 1])) {
            std::swap(m_s[i], m_s[i + 1]);
            ++i;
        }
    }
    return *this;
}

namespace {

template <typename Pred>
void TrimLeftIf(std::u16string& s, Pred pred)
{
    std::size_t i = 0;
    while (i < s.size() && pred(s[i]))
        ++i;
    // Counts first and erases once, so the rest of the text is moved a single time however much is
    // trimmed.
    s.erase(0, i);
}

template <typename Pred>
void TrimRightIf(std::u16string& s, Pred pred)
{
    std::size_t n = s.size();
    while (n > 0 && pred(s[n - 1]))
        --n;
    s.resize(n);
}

}  // namespace

CString& CString::TrimLeft()
{
    TrimLeftIf(m_s, IsSpace);
    return *this;
}

CString& CString::TrimLeft(char16_t ch)
{
    TrimLeftIf(m_s, [ch](char16_t c) { return c == ch; });
    return *this;
}

CString& CString::TrimLeft(LPCTSTR set)
{
    std::u16string_view v = View(set);
    // With an empty or null set nothing is found, so nothing is trimmed.
    TrimLeftIf(m_s, [v](char16_t c) { return v.find(c) != std::u16string_view::npos; });
    return *this;
}

CString& CString::TrimRight()
{
    TrimRightIf(m_s, IsSpace);
    return *this;
}

CString& CString::TrimRight(char16_t ch)
{
    TrimRightIf(m_s, [ch](char16_t c) { return c == ch; });
    return *this;
}

CString& CString::TrimRight(LPCTSTR set)
{
    std::u16string_view v = View(set);
    TrimRightIf(m_s, [v](char16_t c) { return v.find(c) != std::u16string_view::npos; });
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(LPCTSTR set) { return TrimRight(set).TrimLeft(set); }

// ---- comparison -------------------------------------------------------------

int CString::Compare(LPCTSTR other) const noexcept
{
    return Sign(m_s.compare(View(other)));
}

// Compares lower-cased characters one at a time without building copies. Each side advances by its
// own width, because two characters that are equal once lower-cased need not have been proven the
// same width beforehand.
int CString::CompareNoCase(LPCTSTR other) const
{
    std::u16string_view a = m_s, b = View(other);
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t wa, wb;
        char32_t ca = LowerOf(CodePointAt(a, i, wa));
        char32_t cb = LowerOf(CodePointAt(b, j, wb));
        if (ca != cb)
            return Utf16Key(ca) < Utf16Key(cb) ? -1 : 1;
        i += wa;
        j += wb;
    }
    // One text is a prefix of the other here, and the longer one sorts last.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// Uses Qt's comparison for the user's locale, so the order can differ between systems and should
// not be relied on for stored data.
int CString::Collate(LPCTSTR other) const
{
    std::u16string_view b = View(other);
    return Sign(QString::localeAwareCompare(QStringView(m_s.data(), static_cast<qsizetype>(m_s.size())),
                                            QStringView(b.data(), static_cast<qsizetype>(b.size()))));
}

// Lower-cases copies of both sides and collates those; neither original changes.
int CString::CollateNoCase(LPCTSTR other) const
{
    CString a(*this), b(other);
    a.MakeLower();
    b.MakeLower();
    return a.Collate(b);
}

// ---- AfxExtractSubString and number parsing ---------------------------------

BOOL AfxExtractSubString(CString& result, LPCTSTR full, int index, char16_t sep)
{
    result.Empty();
    if (!full || index < 0)
        return FALSE;
    std::u16string_view s(full);
    std::size_t from = 0;
    for (int k = 0; k < index; ++k) {
        std::size_t at = s.find(sep, from);
        if (at == std::u16string_view::npos)
            return FALSE;
        from = at + 1;
    }
    std::size_t to = s.find(sep, from);
    result = s.substr(from, to == std::u16string_view::npos ? std::u16string_view::npos : to - from);
    return TRUE;
}

namespace {

// Skips blanks, reads one optional sign and then digits up to the first other character; without
// digits the result is 0. Values that are too large stop at the nearest limit instead of wrapping.
long long ParseInteger(LPCTSTR s, long long lo, long long hi)
{
    if (!s)
        return 0;
    while (IsSpace(*s))
        ++s;
    bool negative = false;
    if (*s == u'-' || *s == u'+') {
        negative = *s == u'-';
        ++s;
    }
    // Accumulate as a negative number so that the lowest value fits.
    long long v = 0;
    for (; *s >= u'0' && *s <= u'9'; ++s) {
        int d = *s - u'0';
        // Tests before multiplying, as signed overflow is undefined. With v at -922337203685477580
        // the digit 8 still fits and gives exactly LLONG_MIN, while 9 makes the limit
        // -922337203685477579 and saturates.
        if (v < (LLONG_MIN + d) / 10) {
            v = LLONG_MIN;
            while (*s >= u'0' && *s <= u'9')
                ++s;
            break;
        }
        v = v * 10 - d;
    }
    if (!negative)
        v = v == LLONG_MIN ? LLONG_MAX : -v;
    return std::clamp(v, lo, hi);
}

}  // namespace

// Stops at the int limits: "3000000000" gives 2147483647.
int _ttoi(LPCTSTR s) { return static_cast<int>(ParseInteger(s, INT_MIN, INT_MAX)); }

// LONG was 32 bits on the original platform; keep its range.
long _ttol(LPCTSTR s) { return static_cast<long>(ParseInteger(s, INT32_MIN, INT32_MAX)); }

long long _ttoi64(LPCTSTR s) { return ParseInteger(s, LLONG_MIN, LLONG_MAX); }

// Reads the longest leading number, with "." as the decimal point in any locale: "1.5 kg" gives
// 1.5, but "1,5" gives 1. Text without a number gives 0.
double _ttof(LPCTSTR s)
{
    if (!s)
        return 0.0;
    // strtod reads only ASCII; stop at the first other character.
    std::string narrow;
    for (; *s && *s < 0x80; ++s)
        narrow.push_back(static_cast<char>(*s));
    return strtod_l(narrow.c_str(), nullptr, CLocale());
}

// ---- Format -----------------------------------------------------------------

namespace {

using afx_detail::FormatArg;

constexpr int kMaxWidth = 1 << 20;  // bounds the memory a wild width can ask for

struct Directive {
    // The printf flags in the order "-", "+", " ", "#", "0".
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = 0;
    // -1 means that none was given, which differs from 0: "%.0f" prints no decimals, while "%f"
    // prints six.
    int precision = -1;
    int shortness = 0;  // 1 for h, 2 for hh
    char conv = 0;
};

long long AsSigned(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Signed:
        return a.i;
    case FormatArg::Unsigned:
    case FormatArg::Char:
        return static_cast<long long>(a.u);
    case FormatArg::Floating:
        // NaN is the one value unequal to itself. It and the out-of-range values are caught first,
        // because converting them to an integer is undefined.
        if (!(a.d == a.d))
            return 0;
        if (a.d >= 9.2233720368547758e18)
            return LLONG_MAX;
        if (a.d <= -9.2233720368547758e18)
            return LLONG_MIN;
        return static_cast<long long>(a.d);
    case FormatArg::Pointer:
        return static_cast<long long>(reinterpret_cast<std::intptr_t>(a.p));
    default:
        return 0;  // text given for a number
    }
}

unsigned long long AsUnsigned(const FormatArg& a)
{
    if (a.kind == FormatArg::Signed) {
        // A negative number shows in the width of its own type, as printf did.
        unsigned long long v = static_cast<unsigned long long>(a.i);
        // The stored value was widened to 64 bits, so the extra sign bits are cut off: -1 from a
        // 4-byte type prints as ffffffff with %x. Size 8 is left out because a shift by 64 bits is
        // undefined.
        if (a.size > 0 && a.size < 8)
            v &= (1ULL << (a.size * 8)) - 1;
        return v;
    }
    if (a.kind == FormatArg::Floating)
        return static_cast<unsigned long long>(AsSigned(a));
    if (a.kind == FormatArg::Pointer)
        return reinterpret_cast<std::uintptr_t>(a.p);
    if (a.kind == FormatArg::Unsigned || a.kind == FormatArg::Char)
        return a.u;
    return 0;
}

double AsDouble(const FormatArg& a)
{
    switch (a.kind) {
    case FormatArg::Floating:
        return a.d;
    case FormatArg::Signed:
        return static_cast<double>(a.i);
    case FormatArg::Unsigned:
    case FormatArg::Char:
        return static_cast<double>(a.u);
    default:
        return 0.0;
    }
}

void Pad(std::u16string& out, int count, char16_t fill)
{
    if (count > 0)
        out.append(static_cast<std::size_t>(count), fill);
}

// Fills with spaces up to the width; text that is longer is not cut, as Pad ignores a negative
// gap.
void AppendPadded(std::u16string& out, std::u16string_view text, const Directive& dir)
{
    int gap = dir.width - static_cast<int>(text.size());
    if (!dir.left)
        Pad(out, gap, u' ');
    out.append(text);
    if (dir.left)
        Pad(out, gap, u' ');
}

// A decimal integer without "+", " ", "#" or a precision, as printf writes it:
// written without snprintf, since nearly every number formatted is one of
// these and going through snprintf costs more than the rest of the work.
template <typename T>
bool AppendPlainDecimal(std::u16string& out, const Directive& dir, char conv, T value)
{
    if constexpr (!std::is_integral_v<T>) {
        return false;
    } else {
        // Returning false leaves out untouched, so AppendNumber can go on to format the same value
        // with snprintf.
        if ((conv != 'd' && conv != 'u') || dir.plus || dir.space || dir.alt || dir.precision >= 0)
            return false;
        const DecimalText number(value);
        const std::u16string_view digits = number.Digits();
        const bool negative = number.Negative();
        const int length = static_cast<int>(digits.size()) + (negative ? 1 : 0);
        const int gap = dir.width > length ? dir.width - length : 0;
        // As in printf, "-" overrides "0": left-aligned numbers are filled with spaces on the
        // right.
        if (dir.left) {
            if (negative)
                out.push_back(u'-');
            out.append(digits);
            Pad(out, gap, u' ');
        } else if (dir.zero) {
            // The sign goes before the zeros: -42 with "%05d" has length 3 and gap 2 and gives
            // "-0042".
            if (negative)
                out.push_back(u'-');
            Pad(out, gap, u'0');
            out.append(digits);
        } else {
            Pad(out, gap, u' ');
            if (negative)
                out.push_back(u'-');
            out.append(digits);
        }
        return true;
    }
}

// Runs snprintf for one number with the flags, width and precision of dir.
template <typename T>
void AppendNumber(std::u16string& out, const Directive& dir, char conv, const char* length, T value)
{
    if (AppendPlainDecimal(out, dir, conv, value))
        return;
    // Width and precision are passed as "*" arguments instead of being written out, so the format
    // stays short and fits. An unsigned hex number with "-" gives "%-*.*llx".
    char fmt[32];
    char* f = fmt;
    *f++ = '%';
    if (dir.left)
        *f++ = '-';
    if (dir.plus)
        *f++ = '+';
    if (dir.space)
        *f++ = ' ';
    if (dir.alt)
        *f++ = '#';
    if (dir.zero)
        *f++ = '0';
    *f++ = '*';
    *f++ = '.';
    *f++ = '*';
    for (const char* l = length; *l; ++l)
        *f++ = *l;
    *f++ = conv;
    *f = 0;
    char buf[128];
    // Switches the locale for the calling thread alone. It must stay in force through the second
    // snprintf and be restored before leaving, or later code in this thread would run in the "C"
    // locale.
    locale_t old = uselocale(CLocale());
    // A precision of -1 passed through "*" counts to snprintf as none given.
    int n = std::snprintf(buf, sizeof buf, fmt, dir.width, dir.precision, value);
    std::string big;
    const char* text = buf;
    // snprintf returns the full length without the ending zero, so 128 already means the text was
    // cut. The second run gets n + 1 bytes; large %f values and wide fields need it.
    if (n >= static_cast<int>(sizeof buf)) {
        big.resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(big.data(), big.size(), fmt, dir.width, dir.precision, value);
        text = big.data();
    }
    uselocale(old);
    for (int k = 0; k < n; ++k)
        out.push_back(static_cast<unsigned char>(text[k]));
}

void AppendSigned(std::u16string& out, const Directive& dir, const FormatArg& a)
{
    long long v = AsSigned(a);
    // Narrows as a C cast does: with h, 70000 becomes 4464; with hh, 300 becomes 44.
    if (dir.shortness == 1)
        v = static_cast<short>(v);
    else if (dir.shortness == 2)
        v = static_cast<signed char>(v);
    AppendNumber(out, dir, 'd', "ll", v);
}

void AppendUnsigned(std::u16string& out, const Directive& dir, char conv, const FormatArg& a)
{
    unsigned long long v = AsUnsigned(a);
    if (dir.shortness == 1)
        v = static_cast<unsigned short>(v);
    else if (dir.shortness == 2)
        v = static_cast<unsigned char>(v);
    AppendNumber(out, dir, conv, "ll", v);
}

void AppendText(std::u16string& out, const Directive& dir, const FormatArg& a)
{
    std::u16string owned;
    std::u16string_view text;
    switch (a.kind) {
    case FormatArg::Text:
        // Null text prints as "(null)", and the precision and width below apply to that as well.
        text = a.s ? std::u16string_view(a.s, a.len) : std::u16string_view(u"(null)");
        break;
    case FormatArg::Utf8:
        if (a.s8)
            owned = Utf8ToUtf16(std::string_view(a.s8, a.len));
        else
            owned = u"(null)";
        text = owned;
        break;
    case FormatArg::Char:
        AppendUtf32(owned, static_cast<char32_t>(a.u));
        text = owned;
        break;
    case FormatArg::Signed:
    case FormatArg::Unsigned:
    case FormatArg::Floating:
    case FormatArg::Pointer: {
        // A number given for %s prints as its usual text.
        Directive plain;
        // Uses a fresh directive so that flags meant for text do not change the number; the width
        // and precision of the original act afterwards on the finished text.
        if (a.kind == FormatArg::Signed)
            AppendNumber(owned, plain, 'd', "ll", a.i);
        else if (a.kind == FormatArg::Unsigned)
            AppendNumber(owned, plain, 'u', "ll", a.u);
        else if (a.kind == FormatArg::Floating)
            AppendNumber(owned, plain, 'g', "", a.d);
        else
            AppendNumber(owned, Directive{.zero = true, .width = 2 * static_cast<int>(sizeof(void*))}, 'X', "ll",
                         static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(a.p)));
        text = owned;
        break;
    }
    default:
        break;
    }
    // The precision counts UTF-16 units, not bytes, even for text that came in as UTF-8.
    if (dir.precision >= 0 && static_cast<std::size_t>(dir.precision) < text.size())
        text = text.substr(0, static_cast<std::size_t>(dir.precision));
    AppendPadded(out, text, dir);
}

void AppendChar(std::u16string& out, const Directive& dir, const FormatArg& a)
{
    char32_t c = 0;
    if (a.kind == FormatArg::Text)
        c = a.s && a.len > 0 ? a.s[0] : 0;
    else if (a.kind == FormatArg::Utf8)
        c = a.s8 && a.len > 0 ? static_cast<unsigned char>(a.s8[0]) : 0;
    else
        c = static_cast<char32_t>(AsUnsigned(a));
    std::u16string one;
    // A zero character adds nothing, so no zero unit gets into the result, but the padding is
    // still written.
    if (c != 0)
        AppendUtf32(one, c);
    AppendPadded(out, one, dir);
}

// The printf conversions d i u x X o f F e E g G a A c C s S p % with the flags
// "-+ #0", a width and a precision (both may be "*"), in the "C" locale.
// Length modifiers are accepted and ignored (the argument's own type is known)
// except h and hh, which narrow integers as printf did. %p prints the address
// as 16 upper-case hex digits; %n prints nothing.
// Arguments of another kind than the conversion asks for are converted:
//  - a number or character for %s prints as its usual text (%d / %g / the character);
//  - text for a number conversion counts as 0; text for %c gives its first character;
//  - a floating value for an integer conversion is truncated toward zero (NaN gives 0).
// A conversion without an argument prints nothing; extra arguments are ignored;
// an unknown or unfinished conversion is copied as written.
void FormatInto(std::u16string& out, LPCTSTR format, const FormatArg* args, std::size_t count)
{
    if (!format)
        return;
    std::size_t next = 0;
    // Arguments are used up strictly from left to right, and null is returned once they run out,
    // so a format that asks for too many does not read past the array.
    auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };
    auto takeInt = [&](int& v) {
        const FormatArg* a = take();
        long long n = a ? AsSigned(*a) : 0;
        // Clamping to both sides also makes it possible to negate a negative width below without
        // overflow.
        v = static_cast<int>(std::clamp<long long>(n, -kMaxWidth, kMaxWidth));
    };

    const char16_t* p = format;
    while (*p) {
        if (*p != u'%') {
            const char16_t* run = p;
            while (*p && *p != u'%')
                ++p;
            out.append(run, static_cast<std::size_t>(p - run));
            continue;
        }
        // Remembers the "%" so that an unknown or unfinished conversion can be copied back exactly
        // as written.
        const char16_t* specStart = p++;
        if (*p == u'%') {
            out.push_back(u'%');
            ++p;
            continue;
        }
        Directive dir;
        for (;; ++p) {
            if (*p == u'-')
                dir.left = true;
            else if (*p == u'+')
                dir.plus = true;
            else if (*p == u' ')
                dir.space = true;
            else if (*p == u'#')
                dir.alt = true;
            else if (*p == u'0')
                dir.zero = true;
            else
                break;
        }
        if (*p == u'*') {
            // A "*" takes its argument before the value does: "%*.*f" with 8, 2 and 3.14159 prints
            // four spaces and "3.14".
            takeInt(dir.width);
            if (dir.width < 0) {
                // A negative width from an argument means left alignment with its absolute value,
                // as in printf.
                dir.left = true;
                dir.width = -dir.width;
            }
            ++p;
        } else {
            for (; *p >= u'0' && *p <= u'9'; ++p)
                dir.width = std::min(dir.width * 10 + (*p - u'0'), kMaxWidth);
        }
        if (*p == u'.') {
            ++p;
            if (*p == u'*') {
                takeInt(dir.precision);
                // A negative precision from an argument counts as none given, whereas a lone "."
                // means 0.
                if (dir.precision < 0)
                    dir.precision = -1;
                ++p;
            } else {
                dir.precision = 0;
                for (; *p >= u'0' && *p <= u'9'; ++p)
                    dir.precision = std::min(dir.precision * 10 + (*p - u'0'), kMaxWidth);
            }
        }
        // Length modifiers: the argument's own type is known, so only h and hh
        // (which narrow the value) change anything.
        for (bool more = true; more;) {
            switch (*p) {
            case u'h':
                dir.shortness = dir.shortness == 1 ? 2 : 1;
                ++p;
                break;
            case u'l':
            case u'L':
            case u'q':
            case u'j':
            case u'z':
            case u't':
            case u'w':
                ++p;
                break;
            case u'I':
                ++p;
                // The second unit is read only after the first has matched, so the test does not
                // look past the end of the format. Bare "I" is skipped as well.
                if ((p[0] == u'6' && p[1] == u'4') || (p[0] == u'3' && p[1] == u'2'))
                    p += 2;
                break;
            default:
                more = false;
            }
        }
        const char16_t conv = *p;
        if (conv == 0) {
            out.append(specStart);  // a broken conversion at the end stays as written
            break;
        }
        ++p;
        // %s and %c never narrow: "%hs" and "%hc" only named the other width.
        switch (conv) {
        case u'd':
        case u'i':
        case u'u':
        case u'x':
        case u'X':
        case u'o':
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
        case u'c':
        case u'C':
        case u's':
        case u'S':
        case u'p':
        case u'n':
            break;
        default:
            // Leaves before take() is called, so an unknown conversion uses no argument: "%y %d"
            // with 5 gives "%y 5".
            out.append(specStart, static_cast<std::size_t>(p - specStart));  // unknown: keep the text
            continue;
        }
        // Runs for %n too, which prints nothing but uses up its argument, so later conversions
        // still get theirs.
        const FormatArg* a = take();
        if (!a)
            continue;  // no argument: the conversion prints nothing
        switch (conv) {
        case u'd':
        case u'i':
            AppendSigned(out, dir, *a);
            break;
        case u'u':
        case u'x':
        case u'X':
        case u'o':
            AppendUnsigned(out, dir, static_cast<char>(conv), *a);
            break;
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G':
        case u'a':
        case u'A':
            AppendNumber(out, dir, static_cast<char>(conv), "", AsDouble(*a));
            break;
        case u'c':
        case u'C':
            AppendChar(out, dir, *a);
            break;
        case u's':
        case u'S':
            AppendText(out, dir, *a);
            break;
        case u'p': {
            Directive ptr = dir;
            // Zero fill needs the precision reset below, since printf ignores the "0" flag for
            // integers that have a precision. Dropping "#" keeps the "0X" prefix away.
            ptr.zero = !dir.left;
            ptr.alt = false;
            ptr.plus = ptr.space = false;
            ptr.precision = -1;
            ptr.width = std::max(dir.width, 2 * static_cast<int>(sizeof(void*)));
            AppendUnsigned(out, ptr, 'X', *a);
            break;
        }
        default:  // %n writes nothing here
            break;
        }
    }
}

}  // namespace

namespace {

// Makes room for the usual result, so that a long text is not grown piece
// by piece; a short one stays in the string's own buffer.
void ReserveFormatRoom(std::u16string& out, LPCTSTR format, const FormatArg* args, std::size_t count)
{
    std::size_t room = format ? std::char_traits<char16_t>::length(format) : 0;
    // Text counts with its full length and any other argument with a guess of 4 units. The sum is
    // only a hint: a larger result still grows the string as needed.
    for (std::size_t i = 0; i < count; ++i)
        room += args[i].kind == FormatArg::Text || args[i].kind == FormatArg::Utf8 ? args[i].len : 4;
    if (room > out.capacity())
        out.reserve(room);
}

}  // namespace

void CString::FormatArgs(LPCTSTR format, const afx_detail::FormatArg* args, std::size_t count)
{
    // "%i" or "%d" of one integer, the most frequent format of all: the
    // digits go straight into this string's own buffer.
    if (format && count == 1 && args[0].kind == FormatArg::Signed && format[0] == u'%' &&
        (format[1] == u'i' || format[1] == u'd') && format[2] == 0) {
        // The number is held in the argument itself, so clearing first cannot destroy it, and the
        // directive has no flags or precision, so the plain path always takes it.
        m_s.clear();
        AppendPlainDecimal(m_s, Directive{}, 'd', args[0].i);
        return;
    }
    std::u16string out;
    ReserveFormatRoom(out, format, args, count);
    FormatInto(out, format, args, count);
    // The old text is replaced only after formatting is complete, because the format or an
    // argument may point into this string.
    m_s = std::move(out);
}

void CString::AppendFormatArgs(LPCTSTR format, const afx_detail::FormatArg* args, std::size_t count)
{
    // Formatting into a copy keeps the text whole if an argument is this string.
    std::u16string out;
    ReserveFormatRoom(out, format, args, count);
    FormatInto(out, format, args, count);
    m_s.append(out);
}
