/*
 * Turns Jet SQL into SQLite SQL, and converts names, column types and default values between the
 * layer's field descriptions and the text SQLite stores. The functions work on text alone: they
 * keep no state and run no statement. A query goes through TranslateJet first, and
 * ParseSingleTableSelect then reads the translated text to find the table behind it.
 * ColumnDefinition writes the declared types and defaults that TypeFromDeclared and DefaultFromSql
 * read back, so the two directions have to be changed together.
 */
#include "platform/dao/DaoSql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace DaoSql {

namespace {

bool IsWordChar(char16_t c)
{
    // Every UTF-16 unit from 0x80 up counts as part of a word, surrogate halves included, so an
    // accented or non-Latin name stays in one piece.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'$' || c >= 0x80;
}

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}

char16_t AsciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool EqualsAsciiNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    return true;
}

std::u16string Upper(std::u16string_view s)
{
    std::u16string out(s);
    for (auto& c : out)
        c = AsciiUpper(c);
    return out;
}

std::u16string_view Trim(std::u16string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The end of a quoted token starting at i (the quote doubled inside stands for
// itself); the text's end when the quote is never closed.
std::size_t QuotedEnd(std::u16string_view s, std::size_t i, char16_t close)
{
    std::size_t j = i + 1;
    while (j < s.size()) {
        if (s[j] == close) {
            // A doubled quote is stepped over as a pair: the two in the middle of 'it''s' do not
            // end the token. A bracket has no such escape, so the first ] closes the name.
            if (close != u']' && j + 1 < s.size() && s[j + 1] == close) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

// Reads one keyword at i (after blanks); advances i past it when it matches.
bool TakeKeyword(std::u16string_view s, std::size_t& i, std::u16string_view keyword)
{
    // j does the reading and i is written only on a match, so after a failed try the caller can
    // test another keyword from the same place.
    std::size_t j = i;
    while (j < s.size() && IsSpace(s[j]))
        ++j;
    if (s.size() - j < keyword.size() || !EqualsAsciiNoCase(s.substr(j, keyword.size()), keyword))
        return false;
    std::size_t end = j + keyword.size();
    if (end < s.size() && IsWordChar(s[end]))
        return false;
    i = end;
    return true;
}

bool IsNumberLiteral(std::u16string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    bool digits = false, dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= u'0' && s[i] <= u'9')
            digits = true;
        else if (s[i] == u'.' && !dot)
            dot = true;
        else
            return false;
    }
    return digits;
}

// The words of the SQL the application writes. Any other word that SQLite
// reserves (Nothing, Action, Temp, ...) is a field or table name there, and is
// quoted so that SQLite reads it as one.
bool IsQuerySyntax(std::u16string_view word)
{
    static const char16_t* const words[] = {
        u"ADD", u"ALL", u"ALTER", u"AND", u"AS", u"ASC", u"BETWEEN", u"BY", u"CASE", u"CAST", u"COLLATE",
        u"COLUMN", u"CREATE", u"CROSS", u"DEFAULT", u"DELETE", u"DESC", u"DISTINCT", u"DROP", u"ELSE", u"END",
        u"ESCAPE", u"EXCEPT", u"EXISTS", u"FROM", u"GLOB", u"GROUP", u"HAVING", u"IN", u"INDEX", u"INNER",
        u"INSERT", u"INTERSECT", u"INTO", u"IS", u"JOIN", u"KEY", u"LEFT", u"LIKE", u"LIMIT", u"NATURAL", u"NOT",
        u"NULL", u"OFFSET", u"ON", u"OR", u"ORDER", u"OUTER", u"PRIMARY", u"RIGHT", u"SELECT", u"SET", u"TABLE",
        u"THEN", u"UNION", u"UPDATE", u"USING", u"VALUES", u"WHEN", u"WHERE", u"WITH",
    };
    for (const char16_t* w : words)
        if (EqualsAsciiNoCase(word, w))
            return true;
    return false;
}

bool IsReservedName(std::u16string_view word)
{
    if (word.size() > 20)
        return false;
    std::string narrow;
    for (char16_t c : word) {
        if (c >= 0x80)
            return false;
        narrow += static_cast<char>(c);
    }
    // Both tests are needed: Action is reserved and gets quoted, while SELECT is reserved too but
    // has to go on working as a keyword. A keyword that the application's SQL starts to use must
    // be added to IsQuerySyntax, or TranslateJet quotes it as a name.
    return sqlite3_keyword_check(narrow.data(), static_cast<int>(narrow.size())) && !IsQuerySyntax(word);
}

std::u16string SqlLiteral(std::u16string_view text)
{
    std::u16string out = u"'";
    for (char16_t c : text) {
        if (c == u'\'')
            out += u'\'';
        out += c;
    }
    out += u'\'';
    return out;
}

// A word that starts with a digit is a number (12, 1e5, 0x1F) or, as Jet
// allowed, a name (1_Samuel).
bool IsNumberWord(std::u16string_view w, std::u16string_view s, std::size_t end)
{
    std::size_t i = 0;
    // The mask keeps the argument in the range isxdigit accepts, and the test against 0x80 refuses
    // characters that the mask turned into digits: 0xB1 & 0x7F is 0x31, the digit 1.
    if (w.size() > 2 && w[0] == u'0' && (w[1] == u'x' || w[1] == u'X'))
        return std::all_of(w.begin() + 2, w.end(), [](char16_t c) { return std::isxdigit(c & 0x7F) && c < 0x80; });
    while (i < w.size() && w[i] >= u'0' && w[i] <= u'9')
        ++i;
    if (i == w.size())
        return true;
    // The first character after the digits decides: the _ in 1_Samuel makes it a name, an e may
    // start an exponent.
    if (w[i] != u'e' && w[i] != u'E')
        return false;
    ++i;
    if (i == w.size())  // 1e+5: the sign ends the word
        return end + 1 < s.size() && (s[end] == u'+' || s[end] == u'-') && s[end + 1] >= u'0' && s[end + 1] <= u'9';
    while (i < w.size() && w[i] >= u'0' && w[i] <= u'9')
        ++i;
    return i == w.size();
}

// Whether "(" follows (a function such as replace() is not a name).
bool CallFollows(std::u16string_view s, std::size_t i)
{
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    return i < s.size() && s[i] == u'(';
}

}  // namespace

std::u16string QuoteIdentifier(std::u16string_view name)
{
    std::u16string out;
    out.reserve(name.size() + 2);
    out += u'"';
    for (char16_t c : name) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
    return out;
}

std::u16string TranslateJet(std::u16string_view sql)
{
    std::u16string out;
    out.reserve(sql.size() + 8);
    std::size_t i = 0;
    // Each branch moves i on by at least one character, so the loop also ends on malformed text
    // such as a quote that is never closed.
    while (i < sql.size()) {
        char16_t c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            std::size_t end = QuotedEnd(sql, i, c);
            out.append(sql.substr(i, end - i));
            i = end;
        } else if (c == u'[') {
            std::size_t end = QuotedEnd(sql, i, u']');
            // Leaves the closing bracket out of the name. For [My Table] at i = 0, end is 10 and
            // innerEnd is 9, so the 8 characters from 1 on are quoted. Without a closing bracket
            // the name runs to the end of the text.
            std::size_t innerEnd = (end > i + 1 && sql[end - 1] == u']') ? end - 1 : end;
            out += QuoteIdentifier(sql.substr(i + 1, innerEnd - i - 1));
            i = end;
        } else if (IsWordChar(c)) {
            std::size_t end = i;
            while (end < sql.size() && IsWordChar(sql[end]))
                ++end;
            std::u16string_view word = sql.substr(i, end - i);
            // The constants come before the names, so a bare True is a value and a field called
            // that needs brackets. A reserved word is quoted unless a parenthesis follows. Of the
            // words with a leading digit, 12 and 1e5 pass as numbers and 1_Samuel is quoted, but
            // one right after a dot is left alone, like the fraction of a decimal number.
            if (EqualsAsciiNoCase(word, u"TRUE"))
                out += u"-1";
            else if (EqualsAsciiNoCase(word, u"FALSE"))
                out += u"0";
            else if (IsReservedName(word) && !CallFollows(sql, end))
                out += QuoteIdentifier(word);
            else if (word[0] >= u'0' && word[0] <= u'9' && !IsNumberWord(word, sql, end) &&
                     (i == 0 || sql[i - 1] != u'.'))
                out += QuoteIdentifier(word);
            else
                out.append(word);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

bool ParseSingleTableSelect(std::u16string_view s, SingleTableSelect& out)
{
    // False means that the text does not have this one form, not that the query is wrong. out is
    // complete only on true: table and identifier may already be filled when the text after the
    // table is refused.
    std::size_t i = 0;
    if (!TakeKeyword(s, i, u"SELECT"))
        return false;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    if (i >= s.size() || s[i] != u'*')
        return false;
    ++i;
    if (!TakeKeyword(s, i, u"FROM"))
        return false;
    while (i < s.size() && IsSpace(s[i]))
        ++i;
    if (i >= s.size())
        return false;
    std::size_t start = i;
    char16_t c = s[i];
    if (c == u'"' || c == u'`' || c == u'\'') {
        std::size_t end = QuotedEnd(s, i, c);
        if (end <= i + 1 || s[end - 1] != c)
            return false;
        std::u16string name;
        // Halves the doubled quotes, which undoes QuoteIdentifier: "a""b" gives a"b. The loop
        // stops before the closing quote at end - 1.
        for (std::size_t k = i + 1; k + 1 < end; ++k) {
            name += s[k];
            if (s[k] == c)
                ++k;
        }
        out.table = name;
        i = end;
    } else if (c == u'[') {
        std::size_t end = QuotedEnd(s, i, u']');
        if (s[end - 1] != u']')
            return false;
        out.table = std::u16string(s.substr(i + 1, end - i - 2));
        i = end;
    } else if (IsWordChar(c)) {
        while (i < s.size() && IsWordChar(s[i]))
            ++i;
        out.table = std::u16string(s.substr(start, i - start));
    } else {
        return false;
    }
    out.identifier = std::u16string(s.substr(start, i - start));
    // Only a filter and an order may follow: anything else (a join, a group,
    // an alias) is not one table's rows.
    std::u16string_view rest = s.substr(i);
    std::u16string_view trimmed = Trim(rest);
    std::size_t k = 0;
    if (!trimmed.empty() && trimmed != u";" && !TakeKeyword(trimmed, k, u"WHERE") && !TakeKeyword(trimmed, k, u"ORDER"))
        return false;
    // The untrimmed text is handed on, so a leading blank still separates it from an identifier
    // put before it.
    out.rest = std::u16string(rest);
    return true;
}

bool IsQueryText(std::u16string_view text)
{
    std::size_t i = 0;
    return TakeKeyword(text, i, u"SELECT") || (i = 0, TakeKeyword(text, i, u"TRANSFORM")) ||
           (i = 0, TakeKeyword(text, i, u"PARAMETERS")) || (i = 0, TakeKeyword(text, i, u"WITH"));
}

std::u16string UnwrapName(std::u16string_view text)
{
    std::u16string_view t = Trim(text);
    // Only a matching pair at both ends is removed, along with blanks around it. Text without such
    // a pair comes back unchanged, blanks included.
    if (t.size() >= 2 && ((t.front() == u'[' && t.back() == u']') || (t.front() == u'"' && t.back() == u'"') ||
                          (t.front() == u'`' && t.back() == u'`')))
        return std::u16string(t.substr(1, t.size() - 2));
    return std::u16string(text);
}

bool IsValidName(std::u16string_view name)
{
    // The length is counted in UTF-16 units, so a character that needs a surrogate pair counts
    // twice. A double quote is allowed, since QuoteIdentifier doubles it.
    if (name.empty() || name.size() > MaxNameLength || name.front() == u' ')
        return false;
    return std::none_of(name.begin(), name.end(), [](char16_t c) {
        return c < 0x20 || c == u'.' || c == u'!' || c == u'`' || c == u'[' || c == u']';
    });
}

bool IsEngineTable(std::u16string_view name)
{
    return name.size() >= 7 && EqualsAsciiNoCase(name.substr(0, 7), u"sqlite_");
}

long FixedSize(short type)
{
    switch (type) {
    case dbBoolean: case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong: case dbSingle: return 4;
    case dbCurrency: case dbDouble: case dbDate: return 8;
    default: return 0;
    }
}

std::u16string DefaultToSql(short type, std::u16string_view value)
{
    std::u16string_view v = Trim(value);
    // An empty result tells ColumnDefinition to write no default of the field's own. A default of
    // empty text has to be given as "" and becomes ''.
    if (v.empty())
        return std::u16string();
    if (IsNumberLiteral(v))
        return std::u16string(v);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
        char16_t q = v.front();
        std::u16string inner;
        // Drops the outer quotes and halves doubled ones inside; SqlLiteral then quotes the result
        // anew, so "a""b" becomes 'a"b'.
        for (std::size_t k = 1; k + 1 < v.size(); ++k) {
            inner += v[k];
            if (v[k] == q && k + 2 < v.size() && v[k + 1] == q)
                ++k;
        }
        return SqlLiteral(inner);
    }
    // In a Text or Memo field the word Yes stays the text 'Yes'. Elsewhere it becomes -1, the
    // value TranslateJet writes for TRUE, so that stored defaults and queries agree.
    if (type != dbText && type != dbMemo) {
        std::u16string up = Upper(v);
        if (up == u"TRUE" || up == u"YES" || up == u"ON")
            return u"-1";
        if (up == u"FALSE" || up == u"NO" || up == u"OFF")
            return u"0";
    }
    return SqlLiteral(v);
}

std::u16string DefaultFromSql(std::u16string_view d)
{
    std::u16string_view v = Trim(d);
    if (v.size() >= 2 && v.front() == u'(' && v.back() == u')')
        v = Trim(v.substr(1, v.size() - 2));
    // Text goes back to the double quotes of a field's default value: 'it''s' gives "it's".
    // Numbers are returned as they stand, so a Yes/No default set as True reads back as -1.
    if (v.size() >= 2 && v.front() == u'\'' && v.back() == u'\'') {
        std::u16string out = u"\"";
        for (std::size_t k = 1; k + 1 < v.size(); ++k) {
            out += v[k];
            if (v[k] == u'\'' && k + 2 < v.size() && v[k + 1] == u'\'')
                ++k;
        }
        out += u'"';
        return out;
    }
    if (EqualsAsciiNoCase(v, u"NULL"))
        return std::u16string();
    return std::u16string(v);
}

std::u16string ColumnDefinition(const CDaoFieldInfo& info)
{
    std::u16string def = QuoteIdentifier(info.m_strName.str());
    // For a counter the type, default value and required flag are not looked at. INTEGER PRIMARY
    // KEY makes the column SQLite's row id, and AUTOINCREMENT keeps the number of a deleted row
    // from being given out again.
    if ((info.m_lAttributes & dbAutoIncrField) != 0)
        return def + u" INTEGER PRIMARY KEY AUTOINCREMENT";
    // Each type name written here is in the table of TypeFromDeclared, which leads back to the
    // same field type.
    switch (info.m_nType) {
    case dbBoolean: def += u" BOOLEAN"; break;
    case dbByte: def += u" TINYINT"; break;
    case dbInteger: def += u" SMALLINT"; break;
    case dbLong: def += u" INTEGER"; break;
    case dbCurrency: def += u" CURRENCY"; break;
    case dbSingle: def += u" FLOAT"; break;
    case dbDouble: def += u" DOUBLE"; break;
    case dbDate: def += u" DATETIME"; break;
    case dbLongBinary: def += u" LONGBLOB"; break;
    case dbMemo: def += u" LONGTEXT COLLATE NOCASE"; break;
    default: {
        // Without a positive size a Text field gets 255, the number TypeFromDeclared also assumes
        // when no length is declared.
        long size = info.m_lSize > 0 ? info.m_lSize : 255;
        std::string n = std::to_string(size);
        def += u" VARCHAR(" + std::u16string(n.begin(), n.end()) + u") COLLATE NOCASE";
        break;
    }
    }
    std::u16string dflt = DefaultToSql(info.m_nType, info.m_strDefaultValue.str());
    if (info.m_nType == dbBoolean) {
        // A Yes/No value is never Null.
        def += u" NOT NULL DEFAULT " + (dflt.empty() ? std::u16string(u"0") : dflt);
        return def;
    }
    if (info.m_bRequired)
        def += u" NOT NULL";
    if (!dflt.empty())
        def += u" DEFAULT " + dflt;
    return def;
}

void TypeFromDeclared(std::u16string_view declared, short& type, long& size)
{
    std::u16string d = Upper(Trim(declared));
    std::u16string base = d.substr(0, d.find(u'('));
    while (!base.empty() && IsSpace(base.back()))
        base.pop_back();
    long n = 0;
    std::size_t open = d.find(u'(');
    // Reads the digits right after the parenthesis and stops at the first other character:
    // VARCHAR(50) gives 50, DECIMAL(10,2) gives 10, and a type without a length leaves 0.
    if (open != std::u16string::npos)
        for (std::size_t k = open + 1; k < d.size() && d[k] >= u'0' && d[k] <= u'9'; ++k)
            n = n * 10 + (d[k] - u'0');

    // These exact names are tried before the affinity rules because those are coarser: there
    // SMALLINT would end as Long, and BOOLEAN or DATETIME as Double.
    static const struct {
        const char16_t* name;
        short type;
    } known[] = {
        {u"VARCHAR", dbText},   {u"NVARCHAR", dbText}, {u"CHAR", dbText},        {u"LONGTEXT", dbMemo},
        {u"MEMO", dbMemo},      {u"CLOB", dbMemo},     {u"BOOLEAN", dbBoolean},  {u"BIT", dbBoolean},
        {u"YESNO", dbBoolean},  {u"TINYINT", dbByte},  {u"BYTE", dbByte},        {u"SMALLINT", dbInteger},
        {u"SHORT", dbInteger},  {u"INTEGER", dbLong},  {u"INT", dbLong},         {u"LONG", dbLong},
        {u"COUNTER", dbLong},   {u"FLOAT", dbSingle},  {u"SINGLE", dbSingle},    {u"DOUBLE", dbDouble},
        {u"REAL", dbDouble},    {u"DATETIME", dbDate}, {u"DATE", dbDate},        {u"CURRENCY", dbCurrency},
        {u"MONEY", dbCurrency}, {u"LONGBLOB", dbLongBinary}, {u"BLOB", dbLongBinary},
        {u"LONGBINARY", dbLongBinary},
    };
    type = 0;
    for (const auto& k : known)
        if (base == k.name) {
            type = k.type;
            break;
        }
    // TEXT stands for two field types: with a length it is Text, without one Memo.
    if (base == u"TEXT")
        type = n > 0 ? dbText : dbMemo;
    // An empty declaration keeps type 0 and so gets size 0. The order of the tests matters, with
    // INT first as in SQLite: UNSIGNED BIG INT becomes Long, NCHAR(20) Text, and a name that
    // matches nothing, such as NUMERIC, Double.
    if (type == 0 && !base.empty()) {
        // Another program's column: go by SQLite's affinity rules.
        if (base.find(u"INT") != std::u16string::npos)
            type = dbLong;
        else if (base.find(u"CHAR") != std::u16string::npos || base.find(u"CLOB") != std::u16string::npos ||
                 base.find(u"TEXT") != std::u16string::npos)
            type = n > 0 ? dbText : dbMemo;
        else if (base.find(u"BLOB") != std::u16string::npos)
            type = dbLongBinary;
        else
            type = dbDouble;
    }
    if (type == dbText)
        size = n > 0 ? n : 255;
    else
        size = FixedSize(type);
}

}  // namespace DaoSql
