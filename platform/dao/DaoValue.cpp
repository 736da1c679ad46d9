/*
 * Converts values between COleVariant and SQLite, and supplies the text comparison and wildcard
 * matching that SQL on a connection uses. On the way in, Coerce fits a value to a column's type,
 * range and length, and Bind then hands it to a statement as UTF-8; on the way out, Read turns a
 * result column back into a variant chosen by the field type. The NOCASE collation, the like()
 * function, JetLike and Fold share one folding of single code points, so they agree on which
 * letters are equal. RegisterFunctions has to run on a connection before its SQL can use that
 * comparison. Nothing is kept here between calls, and conversion failures are raised as
 * CDaoException.
 */
#include "platform/dao/DaoValue.h"

#include <sqlite3.h>

#include <QChar>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/dao/DaoConstants.h"
#include "platform/dao/DaoException.h"
#include "platform/dao/DaoSql.h"

namespace DaoValue {

namespace {

// Folds one code point to one code point, so a letter whose full folding is several letters is not
// expanded. ASCII is answered without the Qt table lookup.
inline char32_t FoldChar(char32_t c)
{
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// The next code point of UTF-8 text (malformed bytes stand for themselves).
inline char32_t NextUtf8(const unsigned char*& p, const unsigned char* end)
{
    // Advances p by at least one byte, so callers that loop while p < end come to an end. The
    // caller must make sure that p < end on entry.
    unsigned char b = *p++;
    if (b < 0x80)
        return b;
    // The lead byte tells how many continuation bytes follow: 0xE2 announces two. A continuation
    // byte in lead position gives 0 here and comes back as U+FFFD.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : (b & 0x1F);
    if (extra == 0)
        return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        // A sequence cut short yields U+FFFD and leaves the offending byte unread, so it starts
        // the next character: E2 41 gives U+FFFD and then 'A'.
        if (p >= end || (*p & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (*p++ & 0x3F);
    }
    return c;
}

std::u32string FoldedUtf8(const unsigned char* p, int bytes)
{
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room.
    out.reserve(static_cast<std::size_t>(bytes));
    const unsigned char* end = p + bytes;
    while (p < end)
        out += FoldChar(NextUtf8(p, end));
    return out;
}

std::u32string FoldedUtf16(std::u16string_view s)
{
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        // Joins a high and a low surrogate: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // U+1F600. An unpaired half passes through as its own value.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        out += FoldChar(c);
    }
    return out;
}

// Collation callback: negative, zero or positive, as SQLite expects. It decodes and folds both
// texts in step without allocating. Byte lengths can't be used as a shortcut for inequality, since
// the three-byte Kelvin sign folds to the one-byte 'k'. Indexes that use NOCASE are stored in this
// order, so a change of the order or of FoldChar makes existing ones inconsistent.
int CompareNoCase(void*, int lenA, const void* a, int lenB, const void* b)
{
    auto pa = static_cast<const unsigned char*>(a), pb = static_cast<const unsigned char*>(b);
    const unsigned char *ea = pa + lenA, *eb = pb + lenB;
    while (pa < ea && pb < eb) {
        char32_t ca = FoldChar(NextUtf8(pa, ea));
        char32_t cb = FoldChar(NextUtf8(pb, eb));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Equal so far: the text with characters left sorts after the other, so "abc" comes before
    // "ABCD".
    if (pa < ea)
        return 1;
    if (pb < eb)
        return -1;
    return 0;
}

// Matches the whole of text t against pattern p. Both must be folded already, which is why a list
// written [A-Z] works as [a-z] here. It remembers only the latest *, which is enough because an
// earlier * never needs to take more once a later one has been reached.
bool MatchFolded(const std::u32string& p, const std::u32string& t)
{
    // One pattern item at pi: its end, and whether it matches character c.
    auto item = [&p](std::size_t pi, char32_t c, std::size_t& next) -> bool {
        char32_t pc = p[pi];
        if (pc == U'?') {
            next = pi + 1;
            return true;
        }
        if (pc == U'#') {
            next = pi + 1;
            return c >= U'0' && c <= U'9';
        }
        if (pc == U'[') {
            // Without a closing bracket the '[' falls through to the end of the lambda and is
            // compared as an ordinary character.
            std::size_t close = p.find(U']', pi + 1);
            if (close != std::u32string::npos) {
                std::size_t k = pi + 1;
                bool negate = k < close && p[k] == U'!';
                if (negate)
                    ++k;
                bool hit = false;
                for (; k < close; ++k) {
                    // A '-' makes a range only with a character on both sides inside the list: in
                    // [a-] the loop takes 'a' and then '-' as two single members.
                    if (k + 2 < close && p[k + 1] == U'-') {
                        hit = hit || (c >= p[k] && c <= p[k + 2]);
                        k += 2;
                    } else {
                        hit = hit || c == p[k];
                    }
                }
                next = close + 1;
                // For [!a-c] and 'd', hit is false and negate is true, so the item matches; for
                // 'b' both are true and it does not.
                return hit != negate;
            }
        }
        next = pi + 1;
        return pc == c;
    };

    std::size_t pi = 0, ti = 0;
    // Where to resume after a mismatch: the pattern just past the last *, and the text position
    // where that * stops. Pattern *ab on "aab" first fails at the second 'a'; the * then takes one
    // character, and "ab" matches from position 1.
    std::size_t starP = std::u32string::npos, starT = 0;
    while (ti < t.size()) {
        std::size_t next = 0;
        // The * and the empty list are tested before item(), which would otherwise consume a text
        // character for them.
        if (pi < p.size() && p[pi] == U'*') {
            starP = ++pi;
            starT = ti;
        } else if (pi + 1 < p.size() && p[pi] == U'[' && p[pi + 1] == U']') {
            pi += 2;  // empty list: matches nothing, consumes nothing
        } else if (pi < p.size() && item(pi, t[ti], next)) {
            pi = next;
            ++ti;
        } else if (starP != std::u32string::npos) {
            // Lets the last * take one more character and tries the rest of the pattern again from
            // there.
            pi = starP;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern may only be items that match nothing:
    // "ab*" still matches "ab".
    while (pi < p.size() && (p[pi] == U'*' || (p[pi] == U'[' && pi + 1 < p.size() && p[pi + 1] == U']')))
        pi += p[pi] == U'*' ? 1 : 2;
    return pi == p.size();
}

// Backs the SQL LIKE operator as well as direct calls of like(), because SQLite turns the operator
// into this function.
void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    (void)argc;
    // Null on either side gives Null rather than false, as SQL comparisons do.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // like(pattern, text): SQLite passes the pattern first.
    auto pattern = sqlite3_value_text(argv[0]);
    // The byte count is asked for after the text, so that it counts the UTF-8 form just produced.
    int patternBytes = sqlite3_value_bytes(argv[0]);
    auto text = sqlite3_value_text(argv[1]);
    int textBytes = sqlite3_value_bytes(argv[1]);
    bool match = MatchFolded(FoldedUtf8(pattern, patternBytes), FoldedUtf8(text, textBytes));
    sqlite3_result_int(ctx, match ? 1 : 0);
}

[[noreturn]] void ConversionError()
{
    CDaoException::Throw(AFX_DAO_ERR_CONVERSION, u"Data type conversion error.");
}

[[noreturn]] void OverflowError()
{
    CDaoException::Throw(AFX_DAO_ERR_OVERFLOW, u"Numeric field overflow.");
}

// Accepts a number only if it fills the whole text apart from blanks and tabs around it: " +1.5 "
// gives 1.5 and "1.5x" fails. from_chars ignores the locale, so the decimal sign is a point
// everywhere. On false, out is not to be used.
bool ParseNumber(std::u16string_view s, double& out)
{
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\t'))
        s.remove_suffix(1);
    std::string narrow;
    for (char16_t c : s) {
        if (c >= 0x80)
            return false;
        narrow += static_cast<char>(c);
    }
    if (narrow.empty())
        return false;
    // from_chars does not accept a leading plus, so it is skipped here.
    const char* first = narrow.data();
    if (*first == '+')
        ++first;
    auto res = std::from_chars(first, narrow.data() + narrow.size(), out);
    return res.ec == std::errc() && res.ptr == narrow.data() + narrow.size();
}

// The number behind a variant, used by Coerce for the non-text types. Text is tried as a number
// first and then as a truth word, where true is -1. Other text, and error or array variants, raise
// a conversion error.
double NumberOf(const COleVariant& value)
{
    if (value.vt == VT_BSTR) {
        double d = 0;
        if (ParseNumber(value.bstrVal.str(), d))
            return d;
        CString up = value.bstrVal;
        up.Trim();
        up.MakeUpper();
        if (up == u"TRUE" || up == u"YES" || up == u"ON")
            return -1;
        if (up == u"FALSE" || up == u"NO" || up == u"OFF")
            return 0;
        ConversionError();
    }
    if (value.vt == VT_ERROR || value.vt == VT_ARRAY)
        ConversionError();
    return value.ToDouble();
}

// Days since 30 December 1899 of a civil date.
long long DayNumber(long long y, unsigned m, unsigned d)
{
    // Counts the year from March, which puts the leap day last: January and February belong to the
    // year before.
    y -= m <= 2;
    // Rounds down for negative years too, so that yoe stays within 0 to 399. Each such era of 400
    // years has 146097 days.
    long long era = (y >= 0 ? y : y - 399) / 400;
    unsigned yoe = static_cast<unsigned>(y - era * 400);
    unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts the count to 1 January 1970 and from there to the 1899 base: 1970-01-01 gives 719468
    // - 719468 + 25569 = 25569.
    return era * 146097 + static_cast<long long>(doe) - 719468 + 25569;
}

// A date written "YYYY-MM-DD" or "M/D/YYYY", with an optional time
// "H:MM[:SS]" (and AM or PM); false when the text is no such date.
bool ParseDate(std::u16string_view s, double& out)
{
    // Numbers and separators are gathered separately; only the first separator decides the order
    // of year, month and day. "1/2/2024 3:30 PM" gives 1, 2, 2024, 3, 30 and the pm flag.
    std::vector<long> nums;
    std::vector<char16_t> seps;
    bool pm = false, am = false;
    std::size_t i = 0;
    while (i < s.size()) {
        char16_t c = s[i];
        if (c >= u'0' && c <= u'9') {
            long n = 0;
            int digits = 0;
            // Nine digits at most, so that n fits a 32-bit long.
            while (i < s.size() && s[i] >= u'0' && s[i] <= u'9' && digits < 9) {
                n = n * 10 + (s[i++] - u'0');
                ++digits;
            }
            nums.push_back(n);
            continue;
        }
        if ((c == u'A' || c == u'a' || c == u'P' || c == u'p') && i + 1 < s.size() && (s[i + 1] == u'M' || s[i + 1] == u'm')) {
            (c == u'P' || c == u'p' ? pm : am) = true;
            i += 2;
            continue;
        }
        if (c == u'-' || c == u'/' || c == u':' || c == u' ' || c == u'T')
            seps.push_back(c);
        else
            return false;
        ++i;
    }
    // Year, month and day are required; hour, minute and second that are not given count as 0.
    if (nums.size() < 3 || nums.size() > 6)
        return false;
    long y, m, d;
    if (!seps.empty() && seps[0] == u'-') {
        y = nums[0], m = nums[1], d = nums[2];
    } else if (!seps.empty() && seps[0] == u'/') {
        m = nums[0], d = nums[1], y = nums[2];
    } else {
        return false;
    }
    long hh = nums.size() > 3 ? nums[3] : 0, mm = nums.size() > 4 ? nums[4] : 0, ss = nums.size() > 5 ? nums[5] : 0;
    // 12 PM stays 12 and 12 AM becomes 0; 3 PM becomes 15.
    if (pm && hh < 12)
        hh += 12;
    if (am && hh == 12)
        hh = 0;
    if (m < 1 || m > 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 59)
        return false;
    double day = static_cast<double>(DayNumber(y, static_cast<unsigned>(m), static_cast<unsigned>(d)));
    double fraction = (hh * 3600.0 + mm * 60.0 + ss) / 86400.0;
    // The sign belongs to the day and the fraction is the time of day: 29 December 1899 at 6:00 is
    // day -1 and fraction 0.25, stored as -1.25.
    out = day >= 0 ? day + fraction : day - fraction;  // dates before 1900 count the time backwards
    return true;
}

// Rounds to a whole number and then checks the range, both ends included. For a Byte 255.4 passes
// as 255, while 255.5 becomes 256 and overflows. In the default rounding mode halves go to the
// even number: 2.5 gives 2.
double Whole(double d, double low, double high)
{
    double r = std::nearbyint(d);
    // Written as a negated test so that NaN, which fails each comparison, also ends as an
    // overflow.
    if (!(r >= low && r <= high))
        OverflowError();
    return r;
}

}  // namespace

std::u16string Fold(std::u16string_view text)
{
    // ASCII text is folded in place, unit by unit; other text takes the way through UTF-32 so that
    // surrogate pairs are folded as one character.
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
        std::u16string out(text);
        for (char16_t& c : out)
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c + 32);
        return out;
    }
    std::u32string folded = FoldedUtf16(text);
    std::u16string out;
    out.reserve(folded.size());
    for (char32_t c : folded) {
        if (c >= 0x10000) {
            // Splits the code point into a surrogate pair again, the reverse of the joining in
            // FoldedUtf16.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

void CheckText(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // Units outside the surrogate range are whole characters by themselves.
        if (c < 0xD800 || c >= 0xE000)
            continue;
        // A high half directly followed by a low half is a valid pair, and both are stepped over.
        // A low half met here has no partner and is reported, with its position counted from 1 in
        // UTF-16 units.
        if (c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            ++i;
            continue;
        }
        CString message;
        message.Format(u"The text is not valid Unicode: character %d is half of a character (U+%04X).",
                       static_cast<int>(i + 1), static_cast<unsigned>(c));
        CDaoException::Throw(AFX_DAO_ERR_CONVERSION, message);
    }
}

bool JetLike(std::u16string_view pattern, std::u16string_view text)
{
    return MatchFolded(FoldedUtf16(pattern), FoldedUtf16(text));
}

void RegisterFunctions(sqlite3* db)
{
    // Replacing the built-in NOCASE keeps the files readable by any SQLite
    // program (which then compares ASCII letters only).
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, CompareNoCase, nullptr);
    // Deterministic promises SQLite the same answer for the same arguments, so it may reuse a
    // result. like() must therefore not come to depend on changing state.
    int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr, nullptr);
}

namespace {

// Stored text as the engine holds it (UTF-8) turned into the program's
// UTF-16 directly, without the engine's own copy in UTF-16. FALSE for bytes
// that are not well-formed UTF-8 (written by another program): the engine's
// conversion then decides, as it always did.
bool DecodeUtf8(const unsigned char* p, std::size_t n, std::u16string& out)
{
    // Never more UTF-16 units than bytes.
    out.resize(n);
    // Writes through a raw pointer into the space sized above and trims it at the end. After a
    // false return, out holds partial data that the caller must discard.
    char16_t* const begin = out.data();
    char16_t* o = begin;
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            *o++ = static_cast<char16_t>(b);
            ++i;
            continue;
        }
        std::size_t extra;
        // least is the smallest code point that needs this many bytes; a smaller result means an
        // overlong form, such as C0 80 for zero.
        char32_t c, least;
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
            least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        // The lead byte and its extra bytes must all lie within the text; this check keeps p[i +
        // k] below inside the buffer.
        if (n - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char t = p[i + k];
            if ((t & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (t & 0x3F);
        }
        // Rejects overlong forms, values past the end of Unicode and encoded surrogates.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            return false;
        if (c >= 0x10000) {
            c -= 0x10000;
            *o++ = static_cast<char16_t>(0xD800 + (c >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            *o++ = static_cast<char16_t>(c);
        }
        i += extra + 1;
    }
    out.resize(static_cast<std::size_t>(o - begin));
    return true;
}

// The UTF-8 the engine stores, for text already checked by CheckText.
void EncodeUtf8(std::u16string_view text, std::string& out)
{
    // At most three bytes a unit (a pair of units takes four).
    out.resize(text.size() * 3);
    char* const begin = out.data();
    char* o = begin;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
            continue;
        }
        // Only the high half is tested: CheckText has already guaranteed that a low half follows.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            *o++ = static_cast<char>(0xF0 | (c >> 18));
            *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else if (c >= 0x800) {
            *o++ = static_cast<char>(0xE0 | (c >> 12));
            *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            *o++ = static_cast<char>(0xC0 | (c >> 6));
        }
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.resize(static_cast<std::size_t>(o - begin));
}

// Takes the text by value and moves it into the variant, so a freshly decoded string is not copied
// again.
COleVariant TextValue(CString text)
{
    COleVariant value;
    value.vt = VT_BSTR;
    value.bstrVal = std::move(text);
    return value;
}

}  // namespace

// The stored kind can override the field type: text and blobs come back as text even from a number
// column, and numbers in a text column are converted to text.
COleVariant Read(sqlite3_stmt* stmt, int index, short type)
{
    // Asked before any column value is fetched, because a conversion by SQLite can make the
    // reported type meaningless.
    int storage = sqlite3_column_type(stmt, index);
    if (storage == SQLITE_NULL)
        return COleVariant::Null();
    auto text = [&] {
        if (storage == SQLITE_TEXT) {
            auto p8 = sqlite3_column_text(stmt, index);
            const auto bytes8 = static_cast<std::size_t>(sqlite3_column_bytes(stmt, index));
            std::u16string decoded;
            if (DecodeUtf8(p8, bytes8, decoded))
                return TextValue(CString(std::move(decoded)));
        }
        // Used for stored numbers and blobs, and for text that DecodeUtf8 refused; SQLite does the
        // conversion. The size is in bytes, two to a unit.
        auto p = static_cast<const char16_t*>(sqlite3_column_text16(stmt, index));
        int bytes = sqlite3_column_bytes16(stmt, index);
        return TextValue(CString(p, bytes / 2));
    };
    if (type == dbText || type == dbMemo || type == dbLongBinary || storage == SQLITE_TEXT ||
        storage == SQLITE_BLOB)
        return text();
    if (type == 0) {
        if (storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(stmt, index);
            // Whole numbers within 32 bits become a Long and larger ones a Double: 3000000000
            // falls through to the line below.
            if (v >= INT32_MIN && v <= INT32_MAX)
                return COleVariant(static_cast<long>(v));
        }
        return COleVariant(sqlite3_column_double(stmt, index));
    }
    switch (type) {
    // Compared as a double, so that 0.5 counts as true instead of being cut to 0.
    case dbBoolean: return COleVariant(static_cast<short>(sqlite3_column_double(stmt, index) != 0), VT_BOOL);
    case dbByte: return COleVariant(static_cast<BYTE>(sqlite3_column_int(stmt, index)));
    case dbInteger: return COleVariant(static_cast<short>(sqlite3_column_int(stmt, index)));
    case dbLong: return COleVariant(static_cast<long>(sqlite3_column_int64(stmt, index)));
    case dbSingle: return COleVariant(static_cast<float>(sqlite3_column_double(stmt, index)));
    case dbDate: return COleVariant(sqlite3_column_double(stmt, index), VT_DATE);
    default: return COleVariant(sqlite3_column_double(stmt, index));
    }
}

// Text is checked here for valid Unicode and length, numbers for range, so an unsuitable value
// fails before it reaches a statement.
COleVariant Coerce(const CDaoConnection::Column& column, const COleVariant& value)
{
    if (value.vt == VT_NULL || value.vt == VT_EMPTY) {
        // A Boolean column has no Null state here: Null and empty become False.
        if (column.type == dbBoolean)
            return COleVariant(static_cast<short>(0), VT_BOOL);
        return COleVariant::Null();
    }
    if (column.type == 0)  // a column of no declared type keeps what it is given
        return value.vt == VT_BOOL ? COleVariant(static_cast<long>(value.boolVal ? -1 : 0)) : value;
    switch (column.type) {
    case dbText:
    case dbMemo:
    case dbLongBinary: {
        CString text = value.vt == VT_BOOL ? CString(value.boolVal ? u"True" : u"False") : value.ToString();
        CheckText(text.str());
        // Only Text fields have a length limit; the other two types in this case take text of any
        // length.
        if (column.type == dbText && text.GetLength() > column.size)
            CDaoException::Throw(AFX_DAO_ERR_FIELD_TOO_SMALL,
                                 u"The field is too small to accept the amount of data you attempted to add.  "
                                 u"Try inserting or pasting less data.");
        return COleVariant(text);
    }
    case dbBoolean: return COleVariant(static_cast<short>(NumberOf(value) != 0), VT_BOOL);
    case dbByte: return COleVariant(static_cast<BYTE>(Whole(NumberOf(value), 0, 255)));
    case dbInteger: return COleVariant(static_cast<short>(Whole(NumberOf(value), -32768, 32767)));
    case dbLong: return COleVariant(static_cast<long>(Whole(NumberOf(value), INT32_MIN, INT32_MAX)));
    case dbSingle: {
        double d = NumberOf(value);
        // Only finite values too large for a float are an overflow; infinities and NaN pass on as
        // they are.
        if (std::isfinite(d) && std::fabs(d) > FLT_MAX)
            OverflowError();
        return COleVariant(static_cast<float>(d));
    }
    case dbDate: {
        double day = 0;
        // Text that is no date may still be a day number: "45000.5" is refused by ParseDate
        // because of the point and then read by NumberOf.
        if (value.vt == VT_BSTR && ParseDate(value.bstrVal.str(), day))
            return COleVariant(day, VT_DATE);
        return COleVariant(NumberOf(value), VT_DATE);
    }
    default: return COleVariant(NumberOf(value));
    }
}

namespace {

// Text in the engine's own encoding: it would otherwise convert the text
// again when it stores or compares it.
void BindValue(sqlite3_stmt* stmt, int index, const COleVariant& value, std::string& text, bool textStays)
{
    // Picks the SQLite storage by variant type. True is bound as -1, the same number Coerce gives
    // it in an untyped column. Types not listed, Null and empty among them, are bound as NULL.
    switch (value.vt) {
    case VT_BSTR:
        CheckText(value.bstrVal.str());
        EncodeUtf8(value.bstrVal.str(), text);
        // SQLITE_STATIC makes the statement read straight from the buffer, so it must outlive the
        // binding; SQLITE_TRANSIENT makes SQLite take its own copy during the call.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()),
                          textStays ? SQLITE_STATIC : SQLITE_TRANSIENT);
        break;
    case VT_BOOL: sqlite3_bind_int(stmt, index, value.boolVal ? -1 : 0); break;
    case VT_I2: sqlite3_bind_int(stmt, index, value.iVal); break;
    case VT_I4: sqlite3_bind_int(stmt, index, value.lVal); break;
    case VT_UI1: sqlite3_bind_int(stmt, index, value.bVal); break;
    case VT_R4: sqlite3_bind_double(stmt, index, value.fltVal); break;
    case VT_R8: case VT_DATE: case VT_CY: sqlite3_bind_double(stmt, index, value.dblVal); break;
    default: sqlite3_bind_null(stmt, index); break;
    }
}

}  // namespace

void Bind(sqlite3_stmt* stmt, int index, const COleVariant& value)
{
    // This buffer ends with the function, so SQLite is told to copy it.
    std::string text;
    BindValue(stmt, index, value, text, false);
}

void Bind(sqlite3_stmt* stmt, int index, const COleVariant& value, std::string& text)
{
    // The caller owns the buffer, and one reused for several rows also keeps its capacity. Each
    // text bound at the same time needs a buffer of its own.
    BindValue(stmt, index, value, text, true);
}

COleVariant Initial(const CDaoConnection::Column& column)
{
    if (column.counter)
        return COleVariant::Null();
    std::u16string d = column.defaultValue.str();
    // Quotes tell an empty text default from no default: "" in quotes goes on to Coerce as empty
    // text, while an empty definition gives Null, or False for a Boolean.
    bool quoted = d.size() >= 2 && d.front() == u'"' && d.back() == u'"';
    if (quoted)
        d = d.substr(1, d.size() - 2);
    if (d.empty() && !quoted)
        return column.type == dbBoolean ? COleVariant(static_cast<short>(0), VT_BOOL) : COleVariant::Null();
    try {
        return Coerce(column, COleVariant(CString(d)));
    } catch (const CDaoException&) {
        // A default that does not fit the column, such as the word abc for a Long, leaves the new
        // row's value Null instead of making the row impossible to start.
        return COleVariant::Null();
    }
}

}  // namespace DaoValue

namespace DaoValue {

void Describe(const CDaoConnection::Column& column, int position, const CString& table, DWORD options,
              bool updatable, CDaoFieldInfo& info)
{
    // Resets everything first, so that details above the requested level hold their defaults and
    // not those of an earlier call.
    info = CDaoFieldInfo();
    info.m_strName = column.name;
    info.m_nType = column.type;
    info.m_lSize = column.size;
    bool variable = column.type == dbText || column.type == dbMemo || column.type == dbLongBinary;
    info.m_lAttributes = variable ? dbVariableField : dbFixedField;
    // A counter is never marked updatable, even in a recordset that can change its other fields.
    if (column.counter)
        info.m_lAttributes |= dbAutoIncrField;
    else if (updatable)
        info.m_lAttributes |= dbUpdatableField;
    // The levels build on each other: each one adds to what the lower one filled in, which relies
    // on their constants rising from primary to all.
    if (options >= AFX_DAO_SECONDARY_INFO) {
        info.m_nOrdinalPosition = static_cast<short>(position);
        info.m_bRequired = column.required;
        info.m_bAllowZeroLength = variable;
        info.m_lCollatingOrder = 1033;  // the general sort order
        info.m_strSourceField = column.name;
        info.m_strSourceTable = table;
    }
    if (options >= AFX_DAO_ALL_INFO)
        info.m_strDefaultValue = column.defaultValue;
}

}  // namespace DaoValue
