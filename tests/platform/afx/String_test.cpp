/*
 * Fixes the exact results of the string class and of the free functions around it: substrings,
 * searching, editing, case mapping, comparison, buffers, printf-like formatting, number parsing
 * and UTF-8 conversion. Most tests walk a table of inputs and expected results, with the edge
 * cases as rows: negative or oversized positions, null and empty text, surrogate pairs and values
 * that overflow. Editing calls change the string in place, so those tests start from a fresh copy
 * for each row. The resource loader is shared state, so its test sets it first and clears it
 * afterwards. A short last test covers the message text of an exception.
 */
#include "platform/afx/Exception.h"
#include "platform/afx/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <stdexcept>
#include <vector>

namespace {
namespace ZARN_UNITY_ID {

namespace {

// ---- pieces and search ------------------------------------------------------

TEST(CStringPieces, MidLeftRightClampStartsAndCounts)
{
    const CString s(u"abcdef");
    struct Case {
        int first, count;
        const char16_t* mid;
    };
    // A negative start becomes 0 and the count stays whole, so (-2, 3) gives "abc" and not "a". In
    // the last row, start plus count would overflow an int; the count has to be held against the 5
    // characters that remain.
    for (const Case& c : std::vector<Case>{{0, 3, u"abc"},
                                           {2, 2, u"cd"},
                                           {4, 10, u"ef"},
                                           {-2, 3, u"abc"},
                                           {2, -1, u""},
                                           {6, 1, u""},
                                           {9, 1, u""},
                                           {1, INT_MAX, u"bcdef"}})
        EXPECT_EQ(s.Mid(c.first, c.count), c.mid) << c.first << "," << c.count;
    EXPECT_EQ(s.Mid(3), u"def");
    EXPECT_EQ(s.Mid(-5), u"abcdef");
    EXPECT_EQ(s.Mid(7), u"");

    struct Side {
        int count;
        const char16_t *left, *right;
    };
    // A count above the length gives the whole text from either side, and a negative one gives
    // nothing.
    for (const Side& c : std::vector<Side>{{0, u"", u""}, {2, u"ab", u"ef"}, {6, u"abcdef", u"abcdef"},
                                           {99, u"abcdef", u"abcdef"}, {-1, u"", u""}}) {
        EXPECT_EQ(s.Left(c.count), c.left) << c.count;
        EXPECT_EQ(s.Right(c.count), c.right) << c.count;
    }
}

TEST(CStringSearch, FindGivesMinusOneWhenAbsentOrStartOutside)
{
    // The dashes stand at 1 and 3 and the length is 5, so 5 is the last start at which even an
    // empty needle can be found.
    const CString s(u"a-b-c");
    struct Case {
        const char16_t* sub;
        int start, found;
    };
    for (const Case& c : std::vector<Case>{{u"-", 0, 1},
                                           {u"-", 2, 3},
                                           {u"-", 4, -1},
                                           {u"b-c", 0, 2},
                                           {u"x", 0, -1},
                                           {u"a", 1, -1},
                                           {u"-", -1, -1},
                                           {u"-", 6, -1},
                                           // an empty needle is found where the search starts
                                           {u"", 0, 0},
                                           {u"", 3, 3},
                                           {u"", 5, 5},
                                           {u"", 6, -1}})
        EXPECT_EQ(s.Find(c.sub, c.start), c.found) << "start " << c.start;

    EXPECT_EQ(s.Find(u'c'), 4);
    EXPECT_EQ(s.Find(u'a', 1), -1);
    EXPECT_EQ(s.Find(u'c', 5), -1);  // a character search needs a start inside the text
    EXPECT_EQ(s.Find(u'-', -1), -1);
    EXPECT_EQ(s.Find(CString(u"c"), 2), 4);
    // A null needle is never found, unlike an empty one, which would give 0 here.
    EXPECT_EQ(s.Find(static_cast<LPCTSTR>(nullptr)), -1);

    EXPECT_EQ(s.ReverseFind(u'-'), 3);
    EXPECT_EQ(s.ReverseFind(u'x'), -1);
    // The order of the set does not matter: 'b' at 2 wins over 'c' at 4 because it comes first in
    // the text.
    EXPECT_EQ(s.FindOneOf(u"cb"), 2);
    EXPECT_EQ(s.FindOneOf(u"xyz"), -1);
    EXPECT_EQ(s.FindOneOf(u""), -1);
}

TEST(CStringSearch, SpanIncludingAndExcluding)
{
    // Both calls look at the leading run only. "abc" does occur in the text, yet SpanIncluding
    // gives nothing for it because the text starts with '1'.
    const CString s(u"123abc456");
    EXPECT_EQ(s.SpanIncluding(u"0123456789"), u"123");
    EXPECT_EQ(s.SpanIncluding(u"abc"), u"");
    EXPECT_EQ(s.SpanExcluding(u"abc"), u"123");
    EXPECT_EQ(s.SpanExcluding(u"xyz"), u"123abc456");
    EXPECT_EQ(CString(u"777").SpanIncluding(u"7"), u"777");
}

// Collects the tokens as a caller would. The end is told by the position turning -1, not by an
// empty token, and the text returned together with -1 is dropped.
std::vector<CString> Tokens(const CString& s, LPCTSTR delimiters)
{
    std::vector<CString> out;
    int pos = 0;
    for (CString t = s.Tokenize(delimiters, pos); pos != -1; t = s.Tokenize(delimiters, pos)) {
        out.push_back(t);
        if (out.size() > 100)
            break;  // a fault that never ends must fail, not hang
    }
    return out;
}

TEST(CStringSearch, TokenizeSkipsEmptyFieldsAndEndsWithMinusOne)
{
    using V = std::vector<CString>;
    EXPECT_EQ(Tokens(u"a,,b", u","), (V{u"a", u"b"}));
    EXPECT_EQ(Tokens(u",,a;b,,", u",;"), (V{u"a", u"b"}));
    EXPECT_EQ(Tokens(u"one", u","), (V{u"one"}));
    EXPECT_EQ(Tokens(u"", u","), V{});
    EXPECT_EQ(Tokens(u",,,", u","), V{});
    EXPECT_EQ(Tokens(u"a b", u""), (V{u"a b"}));  // no delimiters: the whole rest, then the end

    const CString s(u"x y");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(u" ", pos), u"x");
    // The position moves to one past the delimiter: the token ends at 1, where the blank is, so
    // the next search starts at 2.
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(s.Tokenize(u" ", pos), u"y");
    // The last token ends at the length, 3, and the position still goes one further. It is not yet
    // -1, so a loop that tests the position keeps this token; only the next call reports the end.
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(s.Tokenize(u" ", pos), u"");
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(s.Tokenize(u" ", pos), u"");  // asking again after the end stays at the end
    EXPECT_EQ(pos, -1);
}

TEST(CStringSearch, ExtractSubStringKeepsEmptyFields)
{
    struct Case {
        const char16_t* full;
        int index;
        BOOL ok;
        const char16_t* field;
    };
    // There is one field more than there are delimiters, so "a," has an empty field 1 and an empty
    // text still has field 0. The return value alone tells an empty field from one that does not
    // exist.
    for (const Case& c : std::vector<Case>{{u"a,,b", 0, TRUE, u"a"},
                                           {u"a,,b", 1, TRUE, u""},
                                           {u"a,,b", 2, TRUE, u"b"},
                                           {u"a,,b", 3, FALSE, u""},
                                           {u"a,", 1, TRUE, u""},
                                           {u"", 0, TRUE, u""},
                                           {u"", 1, FALSE, u""},
                                           {u"a", -1, FALSE, u""}}) {
        // The old content shows that the output is overwritten even when the field is missing.
        CString field(u"stale");
        EXPECT_EQ(AfxExtractSubString(field, c.full, c.index, u','), c.ok) << c.index;
        EXPECT_EQ(field, c.field) << c.index;
    }
    CString line;
    EXPECT_TRUE(AfxExtractSubString(line, u"first\nsecond", 1));  // newline by default
    EXPECT_EQ(line, u"second");
    EXPECT_FALSE(AfxExtractSubString(line, nullptr, 0));
}

// ---- changes ----------------------------------------------------------------

TEST(CStringChange, ReplaceAndRemoveReturnCounts)
{
    struct Case {
        const char16_t *text, *from, *to, *result;
        int count;
    };
    // Matches are taken from left to right without overlap, so "aaaa" holds "aa" twice, not three
    // times. An empty search text matches nothing; otherwise it would match at each position
    // without moving on.
    for (const Case& c : std::vector<Case>{{u"a.b.c", u".", u"--", u"a--b--c", 2},
                                           {u"aaaa", u"aa", u"b", u"bb", 2},
                                           {u"aaa", u"a", u"aa", u"aaaaaa", 3},  // no rescanning of new text
                                           {u"abc", u"x", u"y", u"abc", 0},
                                           {u"abc", u"", u"y", u"abc", 0},
                                           {u"abc", u"b", u"", u"ac", 1},
                                           {u"", u"a", u"b", u"", 0}}) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << s.ToUtf8();
        EXPECT_EQ(s, c.result);
    }
    CString s(u"banana");
    EXPECT_EQ(s.Replace(u'a', u'o'), 3);
    EXPECT_EQ(s, u"bonono");
    EXPECT_EQ(s.Replace(u'x', u'y'), 0);
    // The result is the number of characters taken out: three of the six in "bonono" go, leaving
    // "bnn".
    EXPECT_EQ(s.Remove(u'o'), 3);
    EXPECT_EQ(s, u"bnn");
    EXPECT_EQ(s.Remove(u'z'), 0);
}

TEST(CStringChange, InsertAndDeleteClampAndReturnTheNewLength)
{
    CString s(u"abc");
    EXPECT_EQ(s.Insert(1, u'x'), 4);
    EXPECT_EQ(s, u"axbc");
    // A start below zero inserts at the front and one past the end appends. The lengths returned
    // are 4 + 1 = 5 and then 5 + 2 = 7.
    EXPECT_EQ(s.Insert(-3, u"<"), 5);
    EXPECT_EQ(s.Insert(99, u">>"), 7);
    EXPECT_EQ(s, u"<axbc>>");

    struct Case {
        int index, count;
        const char16_t* result;
    };
    // An index of -1 counts as 0 without shortening the count, so (-1, 1) still removes the 'a'. A
    // count past the end stops there, while an index at or beyond the length, or a count of zero
    // or less, changes nothing.
    for (const Case& c : std::vector<Case>{{0, 1, u"bcd"}, {1, 2, u"ad"}, {2, 99, u"ab"}, {-1, 1, u"bcd"},
                                           {4, 1, u"abcd"}, {9, 1, u"abcd"}, {1, 0, u"abcd"}, {1, -2, u"abcd"}}) {
        CString t(u"abcd");
        EXPECT_EQ(t.Delete(c.index, c.count), CString(c.result).GetLength()) << c.index << "," << c.count;
        EXPECT_EQ(t, c.result) << c.index << "," << c.count;
    }
}

TEST(CStringChange, TrimWhitespaceACharacterOrASet)
{
    CString s(u" \t\r\n a b \n");
    // Trimming changes the string itself, so each call works on a copy and s stays whole for the
    // next.
    EXPECT_EQ(CString(s).Trim(), u"a b");
    EXPECT_EQ(CString(s).TrimLeft(), u"a b \n");
    EXPECT_EQ(CString(s).TrimRight(), u" \t\r\n a b");
    EXPECT_EQ(CString(u"xxaxx").Trim(u'x'), u"a");
    EXPECT_EQ(CString(u"xxaxx").TrimLeft(u'x'), u"axx");
    EXPECT_EQ(CString(u"xxaxx").TrimRight(u'x'), u"xxa");
    // The argument is a set, not a sequence: "^|" goes from the front although the set is written
    // "|^". The inner '|' stays, because trimming stops at the first character outside the set.
    EXPECT_EQ(CString(u"^|a|b^").Trim(u"|^"), u"a|b");
    EXPECT_EQ(CString(u"^|a|b^").TrimLeft(u"|^"), u"a|b^");
    EXPECT_EQ(CString(u"^|a|b^").TrimRight(u"|^"), u"^|a|b");
    EXPECT_EQ(CString(u"   ").Trim(), u"");
    EXPECT_EQ(CString(u"\u00A0a").Trim(), u"\u00A0a");  // only the C runtime's whitespace
}

TEST(CStringChange, CaseMappingKeepsTheLength)
{
    // Full Unicode mapping can lengthen a text, with ß becoming SS and İ becoming i plus a
    // combining dot. The mapping expected here is one to one, so the length in code units stays
    // the same.
    struct Case {
        const char16_t *text, *upper, *lower;
    };
    for (const Case& c : std::vector<Case>{
             {u"Abc-Xyz 09", u"ABC-XYZ 09", u"abc-xyz 09"},
             {u"straße", u"STRAßE", u"straße"},               // ß has no one-character upper case
             {u"ΣΊΣΥΦΟΣ", u"ΣΊΣΥΦΟΣ", u"σίσυφοσ"},            // simple mapping: no final sigma
             {u"Ä\U00010400\U00010428", u"Ä\U00010400\U00010400", u"ä\U00010428\U00010428"},  // a pair
             {u"İ", u"İ", u"i"}}) {
        CString up(c.text), low(c.text);
        up.MakeUpper();
        low.MakeLower();
        EXPECT_EQ(up, c.upper);
        EXPECT_EQ(low, c.lower);
    }
    // The lone surrogate is neither mapped nor replaced, and the letters on both sides of it are
    // still raised.
    CString lone(u"a\xD800z");  // a broken pair survives
    EXPECT_EQ(lone.MakeUpper(), CString(u"A\xD800Z"));
}

TEST(CStringChange, MakeReverseKeepsSurrogatePairs)
{
    EXPECT_EQ(CString(u"abc").MakeReverse(), u"cba");
    // Reversing single code units would put the low surrogate before the high one and break the
    // character, so a pair has to move as one.
    EXPECT_EQ(CString(u"a\U00010400b").MakeReverse(), u"b\U00010400a");
    EXPECT_EQ(CString(u"").MakeReverse(), u"");
}

// ---- comparison and access -----------------------------------------------

TEST(CStringCompare, OrdinalAndIgnoringCase)
{
    // The results are compared with exactly -1, 0 and 1, so returning a raw difference of code
    // units would fail here.
    EXPECT_EQ(CString(u"abc").Compare(u"abc"), 0);
    EXPECT_EQ(CString(u"B").Compare(u"a"), -1);  // by code unit: capitals first
    EXPECT_EQ(CString(u"ab").Compare(u"a"), 1);
    // U+10400 is stored as D801 DC00. D801 is below FFFD, so the string sorts first although its
    // code point is the larger one.
    EXPECT_EQ(CString(u"\U00010400").Compare(u"\uFFFD"), -1);  // code units, not code points
    EXPECT_TRUE(CString(u"B") < CString(u"a"));
    EXPECT_TRUE(CString(u"a") == u"a");
    EXPECT_TRUE(u"a" != CString(u"A"));
    // A plain text compares whole, up to its end, with a string that may
    // hold a NUL of its own.
    struct PlainCase {
        CString text;
        const char16_t* plain;
        bool same;
    };
    // Null equals the empty string and nothing else. The rows with "ab" and "a" make each side the
    // prefix of the other once. In the last row a comparison that stopped at the inner NUL would
    // see two equal texts.
    const PlainCase plain[] = {
        {CString(), u"", true},           {CString(), nullptr, true},       {CString(u"x"), nullptr, false},
        {CString(u"ab"), u"a", false},    {CString(u"a"), u"ab", false},    {CString(u"ab"), u"ac", false},
        {CString(u"{"), u"{", true},      {CString(u""), u"(", false},
        {CString(std::u16string_view(u"a\0b", 3)), u"a", false},
    };
    for (const PlainCase& c : plain) {
        EXPECT_EQ(c.text == c.plain, c.same) << c.text.ToUtf8();
        // The operands are swapped here, so the operator that takes the plain text on the left is
        // covered as well.
        EXPECT_EQ(c.plain != c.text, !c.same) << c.text.ToUtf8();
    }

    EXPECT_EQ(CString(u"ÄBC").CompareNoCase(u"äbc"), 0);
    EXPECT_EQ(CString(u"\U00010400").CompareNoCase(u"\U00010428"), 0);
    EXPECT_EQ(CString(u"B").CompareNoCase(u"a"), 1);
    EXPECT_EQ(CString(u"a").CompareNoCase(u"AB"), -1);
    // '_' (5F) lies between the capitals and the small letters. Lowered, 'a' is 61 and sorts after
    // it; raised, 'A' would be 41 and sort before it, turning the result around.
    EXPECT_EQ(CString(u"_").CompareNoCase(u"a"), -1);  // compared lowered: '_' < 'a'
    EXPECT_EQ(CString(u"x").CompareNoCase(nullptr), 1);
}

TEST(CStringAccess, IndexesAndBuffers)
{
    CString s(u"ab");
    EXPECT_EQ(s.GetAt(1), u'b');
    EXPECT_EQ(s[2], u'\0');  // the terminator, as the original allowed
    EXPECT_THROW(s.GetAt(3), std::out_of_range);
    EXPECT_THROW(s.GetAt(-1), std::out_of_range);
    s.SetAt(0, u'x');
    EXPECT_EQ(s, u"xb");
    // The terminator at index 2 may be read but not written, so SetAt has a tighter upper bound
    // than GetAt.
    EXPECT_THROW(s.SetAt(2, u'y'), std::out_of_range);

    // The buffer still holds "xb", so only the characters from index 2 on are written.
    // ReleaseBuffer without an argument takes the length from the first NUL, which is why the zero
    // at index 3 must be stored first.
    char16_t* buf = s.GetBuffer(10);
    buf[2] = u'c';
    buf[3] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s, u"xbc");
    // No terminator is copied here. The length passed to ReleaseBuffer decides, and 4 drops the
    // '5'.
    buf = s.GetBufferSetLength(5);
    std::char_traits<char16_t>::copy(buf, u"12345", 5);
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, u"1234");

    EXPECT_EQ(CString(u'-', 3), u"---");
    EXPECT_EQ(CString(u'-', -1), u"");
    EXPECT_EQ(CString(u"abcdef", 3), u"abc");
    EXPECT_EQ(CString(static_cast<LPCTSTR>(nullptr)), u"");
    CString concatenated = CString(u"a") + u"b" + u'c' + CString(u"d");
    EXPECT_EQ(u"<" + concatenated + u'>', u"<abcd>");
}

TEST(CStringAccess, LoadStringGoesThroughTheInstalledLoader)
{
    CString s(u"old");
    // The loader is global to the program. It is cleared first so that the result does not depend
    // on an earlier test, and again at the end so that later tests do not see this one.
    AfxSetStringLoader(nullptr);
    EXPECT_FALSE(s.LoadString(57344));
    EXPECT_EQ(s, u"");
    AfxSetStringLoader([](UINT id, CString& text) -> BOOL {
        if (id != 57344)
            return FALSE;
        text = u"QM1";
        return TRUE;
    });
    EXPECT_TRUE(s.LoadString(57344));
    EXPECT_EQ(s, u"QM1");
    // An id the loader refuses empties the string; the text of the last successful load does not
    // linger.
    EXPECT_FALSE(s.LoadString(1));
    EXPECT_EQ(s, u"");
    AfxSetStringLoader(nullptr);
}

// ---- Format -----------------------------------------------------------------

template <typename... Args>
CString Fmt(LPCTSTR format, const Args&... args)
{
    // Returning the result by value lets a table row hold a formatted text next to the expected
    // one.
    CString s;
    s.Format(format, args...);
    return s;
}

TEST(CStringFormat, EachConversion)
{
    // The word is four code units long, so width 6 adds two blanks and precision 2 keeps "wö".
    // Counting UTF-8 bytes would give one blank less.
    const CString word(u"wörd");
    const std::u16string std16(u"std");
    struct Case {
        CString got;
        const char16_t* want;
    };
    // The argument's own type decides how it is read, so %S and %hs take wide and narrow text
    // alike. Size prefixes still narrow: 70000 as %hd is 70000 - 65536 = 4464, and 200 as %hhd is
    // 200 - 256 = -56. A negative width given through a star means left alignment. Halves that are
    // exact in binary go to the even digit, 2.5 to 2 and 1.25 to 1.2, while 2.005 is stored
    // slightly below its decimal value and gives 2.00.
    for (const Case& c : std::vector<Case>{
             {Fmt(u"%s|%s|%s", word, u"lit", std16), u"wörd|lit|std"},
             {Fmt(u"[%6s][%-6s][%.2s]", word, word, word), u"[  wörd][wörd  ][wö]"},
             {Fmt(u"%s", static_cast<LPCTSTR>(nullptr)), u"(null)"},
             {Fmt(u"%S %hs %ls", u"a", "utf8 ü", u"c"), u"a utf8 ü c"},
             {Fmt(u"%c%c%3c%-3c|", u'a', u'ß', u'x', u'y'), u"aß  xy  |"},
             {Fmt(u"%c", 0x10400), u"\U00010400"},
             {Fmt(u"%d %i %5d %-5d| %05d %+d % d", 42, -7, 3, 3, -42, 5, 5), u"42 -7     3 3    | -0042 +5  5"},
             {Fmt(u"%d %u %x %X %o %#x %#o", 255, 255u, 255, 255, 8, 255, 8), u"255 255 ff FF 10 0xff 010"},
             {Fmt(u"%u %x", -1, -1), u"4294967295 ffffffff"},
             {Fmt(u"%I64d %lld %ld %I64u", 1234567890123LL, -5LL, 7L, 18446744073709551615ULL),
              u"1234567890123 -5 7 18446744073709551615"},
             {Fmt(u"%hd %hu %hhd", 70000, 70000, 200), u"4464 4464 -56"},
             {Fmt(u"%.3d %*d %-*d| %.*f", 7, 4, 1, 4, 1, 2, 3.14159), u"007    1 1   | 3.14"},
             {Fmt(u"%*d|", -4, 1), u"1   |"},
             {Fmt(u"%f %.2f %.0f %8.3f %-8.1f|", 3.14159, 2.005, 2.5, -1.5, 1.25), u"3.141590 2.00 2   -1.500 1.2     |"},
             {Fmt(u"%e %E %g %G %g", 12345.678, 0.00012, 0.0001, 1e20, 100.0),
              u"1.234568e+04 1.200000E-04 0.0001 1E+20 100"},
             {Fmt(u"%f %f", 1.5f, 3), u"1.500000 3.000000"},
             {Fmt(u"100%% %d%%", 5), u"100% 5%"},
             {Fmt(u"%p", reinterpret_cast<const void*>(0x1A2B)), u"0000000000001A2B"},
             {Fmt(u"%d %d", true, std::size_t(9)), u"1 9"},
         })
        EXPECT_EQ(c.got, CString(c.want));
}

TEST(CStringFormat, DecimalsAsPrintfWritesThem)
{
    // Decimals are written without printf: every width and flag it honours
    // must come out as printf writes them, at the ends of each type too.
    const long long values[] = {0, 7, -7, 10, -10, 123456, -2147483648LL, 2147483647, LLONG_MIN, LLONG_MAX};
    const char* const directives[] = {"%d", "%i", "%5d", "%-5d", "%05d", "%-05d", "%1d", "%25d", "%025d"};
    for (const char* directive : directives) {
        const std::string narrow(directive);
        // The directives are plain ASCII, so widening them byte by byte gives valid UTF-16.
        const std::u16string wide(narrow.begin(), narrow.end());
        // snprintf must be told the argument is a long long, so "%-5d" becomes "%-5lld". Format
        // gets the directive unchanged, because the argument brings its type along.
        const std::string longDirective = narrow.substr(0, narrow.size() - 1) + "ll" + narrow.back();
        for (long long v : values) {
            char want[64];
            std::snprintf(want, sizeof want, longDirective.c_str(), v);
            EXPECT_EQ(Fmt(wide.c_str(), v).ToUtf8(), want) << directive << " " << v;
            // Values that fit are formatted a second time as int. The expected text is the same,
            // so the narrower type is checked against the same reference.
            if (v >= INT_MIN && v <= INT_MAX) {
                EXPECT_EQ(Fmt(wide.c_str(), static_cast<int>(v)).ToUtf8(), want) << directive << " " << v;
            }
        }
    }
    // No size prefix is given to Format, yet the largest value must come out with all its 20
    // digits.
    for (unsigned long long v : {0ULL, 9ULL, 4294967295ULL, ULLONG_MAX}) {
        char want[128];
        std::snprintf(want, sizeof want, "%llu|%-22llu|%022llu", v, v, v);
        EXPECT_EQ(Fmt(u"%u|%-22u|%022u", v, v, v).ToUtf8(), want) << v;
    }
}

TEST(CStringFormat, WrongOrMissingArgumentsNeverMisread)
{
    // A number for %s prints as its text; text for a number prints 0; a
    // conversion without an argument prints nothing; unknown ones stay as written.
    EXPECT_EQ(Fmt(u"%s %s %s", 12, 2.5, -3LL), u"12 2.5 -3");
    // Text is not parsed as a number, so even "12" prints as 0.
    EXPECT_EQ(Fmt(u"%d|%f|%x", u"12", CString(u"x"), u"y"), u"0|0.000000|0");
    EXPECT_EQ(Fmt(u"%d", 2.9), u"2");
    EXPECT_EQ(Fmt(u"%c", u"xyz"), u"x");
    // A char argument prints as a letter for %s and as its code for %d; the int 97 turns into a
    // letter only under %c.
    EXPECT_EQ(Fmt(u"%s %d %c", 'a', 'a', 97), u"a 97 a");
    // Only the conversions without an argument vanish; the literal text between them is still
    // written.
    EXPECT_EQ(Fmt(u"%s and %d and %s", u"one"), u"one and  and ");
    // The star takes the 5 as the width and nothing is left to print, so not even the padding
    // appears.
    EXPECT_EQ(Fmt(u"%*d|", 5), u"|");
    EXPECT_EQ(Fmt(u"%d %s", 1, 2, 3), u"1 2");  // extra arguments are ignored
    // An unknown conversion uses up no argument, so the 4 is still there for %d.
    EXPECT_EQ(Fmt(u"%y %d", 4), u"%y 4");
    EXPECT_EQ(Fmt(u"ends with %", 1), u"ends with %");
    EXPECT_EQ(Fmt(u"ends with %-5", 1), u"ends with %-5");
    EXPECT_EQ(Fmt(u"plain"), u"plain");
    EXPECT_EQ(Fmt(u"%s", nullptr), u"(null)");
    EXPECT_EQ(Fmt(static_cast<LPCTSTR>(nullptr), 1), u"");
    // Converting a NaN to an integer is undefined in C++, so it has to be caught before the cast.
    EXPECT_EQ(Fmt(u"%d", std::nan("")), u"0");
    // The limit is 1048576 characters, padding and digit together, so a mistyped width cannot ask
    // for a gigabyte.
    EXPECT_EQ(Fmt(u"%999999999d", 1).GetLength(), 1 << 20);  // wild widths are bounded
}

TEST(CStringFormat, AppendFormatMayUseTheStringItself)
{
    // The string is both target and argument. The output has to be complete before the old content
    // is replaced, or %s would read a text already cleared or half written.
    CString s(u"ab");
    s.AppendFormat(u"-%s-%d", s, 1);
    EXPECT_EQ(s, u"ab-ab-1");
    s.Format(u"<%s>", s);
    EXPECT_EQ(s, u"<ab-ab-1>");
}

// ---- numbers and UTF-8 ------------------------------------------------------

TEST(CStringConvert, IntegerParsingFollowsTheCRuntime)
{
    struct Case {
        const char16_t* text;
        int value;
    };
    // Leading blanks and one sign are accepted, then digits up to the first other character: "- 5"
    // has a blank after the sign and "0x1F" stops at the x, so both give 0. Numbers out of range
    // stop at the nearest limit instead of wrapping.
    for (const Case& c : std::vector<Case>{{u"42", 42},
                                           {u"  -17abc", -17},
                                           {u"\t+8", 8},
                                           {u"abc", 0},
                                           {u"", 0},
                                           {u"- 5", 0},
                                           {u"3.9", 3},
                                           {u"0x1F", 0},
                                           {u"99999999999", INT_MAX},
                                           {u"-99999999999", INT_MIN},
                                           {u"-2147483648", INT_MIN}})
        EXPECT_EQ(_ttoi(c.text), c.value) << CString(c.text).ToUtf8();
    EXPECT_EQ(_ttoi(nullptr), 0);
    // The result is held to the 32-bit limit even on platforms where long has 64 bits.
    EXPECT_EQ(_ttol(u"99999999999"), 2147483647L);
    EXPECT_EQ(_ttoi64(u"99999999999"), 99999999999LL);
    EXPECT_EQ(_ttoi64(u"-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(_ttoi64(u"99999999999999999999"), LLONG_MAX);
}

TEST(CStringConvert, FloatParsingReadsTheLeadingNumber)
{
    struct Case {
        const char16_t* text;
        double value;
    };
    // The exponent belongs to the number, so -1.5e2 is -150. A comma ends it, so "2,5" reads as 2,
    // and a non-ASCII character after the digits does no harm.
    for (const Case& c : std::vector<Case>{{u"3.25", 3.25},
                                           {u"  -1.5e2xyz", -150.0},
                                           {u".5", 0.5},
                                           {u"7", 7.0},
                                           {u"abc", 0.0},
                                           {u"", 0.0},
                                           {u"2,5", 2.0},
                                           {u"1.5ü", 1.5}})
        EXPECT_DOUBLE_EQ(_ttof(c.text), c.value) << CString(c.text).ToUtf8();
    EXPECT_EQ(_wtof(nullptr), 0.0);
}

TEST(CStringConvert, Utf8RoundTripAndInvalidInput)
{
    // These four characters take one, two, three and four bytes in UTF-8, so each sequence length
    // is written and read back.
    const CString text(u"aß€\U00010400");
    EXPECT_EQ(text.ToUtf8(), "a\xC3\x9F\xE2\x82\xAC\xF0\x90\x90\x80");
    EXPECT_EQ(CString::FromUtf8(text.ToUtf8()), text);

    struct Case {
        std::string bytes;
        const char16_t* text;
    };
    // Bytes that begin a valid sequence share one mark, so E2 82 gives one. A0 may not follow ED,
    // nor 90 follow F4, so there each byte gets its own. The literal "a\xFF" is split from "b"
    // because the escape would otherwise take the b as another hex digit.
    for (const Case& c : std::vector<Case>{{"a\xFF" "b", u"a\uFFFDb"},
                                           {"\xC3", u"\uFFFD"},                 // cut short
                                           {"\xE2\x82" "x", u"\uFFFDx"},        // one mark for the broken start
                                           {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong
                                           {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
                                           {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}})  // past U+10FFFF
        EXPECT_EQ(CString::FromUtf8(c.bytes), c.text) << c.bytes;
    // The length comes from the std::string, so a zero byte is an ordinary character and does not
    // end the text.
    EXPECT_EQ(CString::FromUtf8(std::string("a\0b", 3)).GetLength(), 3);
    EXPECT_EQ(CString(u"x\xDC00y").ToUtf8(), "x\xEF\xBF\xBDy");  // a lone surrogate
}

TEST(CException, MessageIsCutToTheBuffer)
{
    // Throwing the derived type and catching the base by reference checks that the message
    // survives being seen only as a CException.
    try {
        throw CMemoryException();
    } catch (const CException& e) {
        EXPECT_EQ(e.GetErrorText(), u"Out of memory.");
        EXPECT_STREQ(e.what(), "Out of memory.");
        // Four units hold three characters and the terminator, so the message is cut to "Out".
        char16_t buf[4];
        // The odd starting value shows that the call really writes the help id, as 0.
        UINT help = 99;
        EXPECT_TRUE(e.GetErrorMessage(buf, 4, &help));
        EXPECT_EQ(CString(buf), u"Out");
        EXPECT_EQ(help, 0u);
        // With size 0 there is no room even for a terminator, so the call reports failure.
        EXPECT_FALSE(e.GetErrorMessage(buf, 0));
    }
}

}  // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace
