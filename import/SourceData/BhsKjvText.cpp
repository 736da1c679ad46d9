#include "import/SourceData/BhsKjvText.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "import/SourceData/SourceDataLines.h"
#include "import/Tables/TextLines.h"

namespace {

using Text = std::u16string;

constexpr char16_t kGroup = u'\uFF8D';
constexpr char16_t kAfterSurface = u'\uFFED';
constexpr char16_t kAfterUnit = u'\uFFEB';

// The lines of a text without their line ends.
std::vector<Text> BookLines(const Text& in)
{
    std::vector<Text> lines = SourceDataLines::Split(in);
    for (Text& line : lines)
        line = SourceDataLines::WithoutLineEnd(std::move(line));
    return lines;
}

Text MapTag(Text tag)
{
    for (char16_t& c : tag) {
        if (c >= u'\uFFD0' && c <= u'\uFFE9')
            c = static_cast<char16_t>(u'A' + (c - u'\uFFD0'));
        else if (c >= u'\uFFF1' && c <= u'\uFFF9')
            c = static_cast<char16_t>(u'1' + (c - u'\uFFF1'));
    }
    return tag;
}

// A position the tag is too short for contributes nothing.
Text At(const Text& tag, std::size_t i) { return i < tag.size() ? Text(1, tag[i]) : Text(); }

Text ConvertTag(const Text& tag)
{
    switch (tag.empty() ? u'\0' : tag[0]) {
    case u'N': return u"N-1A" + At(tag, 3) + u"ADR";
    case u'V': return u"V-1A10" + At(tag, 3) + At(tag, 5) + At(tag, 1) + u"iIAP00";
    case u'J': return u"A-AXDP";
    case u'B': return u"a-AM";
    case u'P': return u"P-A";
    case u'C': return u"C-AC";
    case u'O': return u"p-1A13SXA";
    case u'A': return u"D";
    default: return tag;
    }
}

// The words of one group: surface, U+FFED, unit, U+FFEB, tag, U+FFEB and one
// more character. A word without its separators ends the group.
void ConvertGroup(const Text& group, Text& out)
{
    std::size_t pos = 0;
    while (pos < group.size()) {
        const std::size_t surfaceEnd = group.find(kAfterSurface, pos);
        const std::size_t unitEnd = surfaceEnd == Text::npos ? Text::npos : group.find(kAfterUnit, surfaceEnd + 1);
        const std::size_t tagEnd = unitEnd == Text::npos ? Text::npos : group.find(kAfterUnit, unitEnd + 1);
        if (tagEnd == Text::npos)
            return;
        out += u"~\\wd " + group.substr(pos, surfaceEnd - pos);
        out += u"~\\tg " + ConvertTag(MapTag(group.substr(unitEnd + 1, tagEnd - unitEnd - 1)));
        out += u"~\\lu " + group.substr(surfaceEnd + 1, unitEnd - surfaceEnd - 1);
        pos = tagEnd + 2;
    }
}

} // namespace

CBhsKjvText::BookVerses CBhsKjvText::ReadBhsBook(const CString& bookText)
{
    BookVerses verses;
    int currentChapter = 0;
    int previous = 0;
    for (const Text& line : BookLines(bookText.str())) {
        std::size_t digits = 0;
        const int number = SourceDataLines::LeadingNumber(line, digits);
        if (digits == 0 || digits >= line.size() || line[digits] != u' ')
            continue;
        if (currentChapter == 0 || number <= previous)
            ++currentChapter;
        previous = number;
        // The character before the line end is not part of the verse.
        Text text = line.substr(digits + 1);
        if (!text.empty())
            text.pop_back();
        verses.emplace(std::make_pair(currentChapter, number), CString(std::move(text)));
    }
    return verses;
}

CString CBhsKjvText::FindBhsVerse(const CString& bookText, int chapter, int verse)
{
    const BookVerses verses = ReadBhsBook(bookText);
    const auto found = verses.find({chapter, verse});
    return found == verses.end() ? CString() : found->second;
}

CString CBhsKjvText::ConvertBhsVerse(const CString& verseText)
{
    const Text& s = verseText.str();
    Text out;
    std::size_t pos = s.find(kGroup);
    if (pos == Text::npos) {
        ConvertGroup(s, out);
    } else {
        while (pos != Text::npos && pos + 1 <= s.size()) {
            const std::size_t next = s.find(kGroup, pos + 1);
            // The character just before each group separator is dropped.
            const std::size_t end = next == Text::npos ? s.size() : (next > pos + 1 ? next - 1 : next);
            ConvertGroup(s.substr(pos + 1, end - pos - 1), out);
            pos = next;
        }
    }
    return CString(out + u"~||||||||||");
}

namespace {

// Where each " c.v" (a blank, digits, ".", digits) of a line with many keys
// stands: for every such text, its first places (up to one past the longest
// key's length, the least place a key's text is looked for from), found in
// one pass so that the keys of a long line are not each searched for anew.
class KeyTexts {
public:
    static constexpr std::size_t kMostDigits = 6;
    static constexpr std::size_t kLongestKey = 1 + kMostDigits + 1 + kMostDigits + 2;

    explicit KeyTexts(std::u16string_view line)
    {
        auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        for (std::size_t p = line.find(u' '); p != Text::npos; p = line.find(u' ', p + 1)) {
            std::size_t dot = p + 1;
            while (dot < line.size() && dot - p - 1 < kMostDigits && isDigit(line[dot]))
                ++dot;
            if (dot == p + 1 || dot >= line.size() || line[dot] != u'.')
                continue;
            for (std::size_t n = 1; n <= kMostDigits && dot + n < line.size() && isDigit(line[dot + n]); ++n) {
                std::vector<std::size_t>& places = m_places[line.substr(p + 1, dot + n - p)];
                if (places.empty() || places.back() < kLongestKey)
                    places.push_back(p);
            }
        }
    }
    // The first place of " " + text at or after `from` (at most kLongestKey).
    std::size_t Find(std::u16string_view text, std::size_t from) const
    {
        const auto found = m_places.find(text);
        if (found != m_places.end())
            for (std::size_t place : found->second)
                if (place >= from)
                    return place;
        return Text::npos;
    }

private:
    std::unordered_map<std::u16string_view, std::vector<std::size_t>> m_places;
};

// Where the verse text of a line that holds the key ' c.v">' begins: after
// the line's first key-length characters, what follows " c.v" and one more
// character; npos when there is none.
std::size_t KjvVerseStart(std::u16string_view line, std::u16string_view key, const KeyTexts* texts)
{
    if (line.size() <= key.size())
        return Text::npos;
    const std::size_t at = texts ? texts->Find(key.substr(1, key.size() - 3), key.size())
                                 : line.find(key.substr(0, key.size() - 2), key.size());
    if (at == Text::npos)
        return Text::npos;
    const std::size_t start = at + key.size() - 2 + 1;
    return start < line.size() ? start : Text::npos;
}

// A decimal number as a key writes it (no leading zero); -1 otherwise.
int KeyNumber(std::u16string_view line, std::size_t from, std::size_t to)
{
    if (from >= to || to - from > 6 || line[from] == u'0')
        return -1;
    std::size_t digits = 0;
    const int value = SourceDataLines::LeadingNumber(line.substr(from, to - from), digits);
    return digits == to - from ? value : -1;
}

} // namespace

CBhsKjvText::BookVerses CBhsKjvText::ReadKjvBook(const CString& bookText)
{
    BookVerses verses;
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    struct Key {
        std::size_t begin;  // the blank
        std::size_t close;  // the '"'
        int chapter, verse;
    };
    std::vector<Key> keys;
    for (std::u16string_view line : SplitTextLines(bookText.view())) {
        // Every key ' c.v">' the line holds names a verse whose line this is
        // unless an earlier line holds its key too. A verse's text ends where
        // the next key of the line begins, so that each verse keeps its own.
        keys.clear();
        for (std::size_t close = line.find(u"\">"); close != Text::npos; close = line.find(u"\">", close + 1)) {
            std::size_t dot = close;
            while (dot > 0 && isDigit(line[dot - 1]))
                --dot;
            if (dot == 0 || line[dot - 1] != u'.')
                continue;
            std::size_t blank = dot - 1;
            while (blank > 0 && isDigit(line[blank - 1]))
                --blank;
            if (blank == 0 || line[blank - 1] != u' ')
                continue;
            const int chapter = KeyNumber(line, blank, dot - 1);
            const int verse = KeyNumber(line, dot, close);
            if (chapter >= 0 && verse >= 0)
                keys.push_back({blank - 1, close, chapter, verse});
        }
        std::optional<KeyTexts> texts;
        if (keys.size() > 4)
            texts.emplace(line);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const Key& key = keys[k];
            if (verses.count({key.chapter, key.verse}))
                continue;
            const std::size_t start =
                KjvVerseStart(line, line.substr(key.begin, key.close + 2 - key.begin), texts ? &*texts : nullptr);
            CString text;
            if (start != Text::npos) {
                std::size_t end = line.size();
                for (std::size_t n = k + 1; n < keys.size(); ++n)
                    if (keys[n].begin >= start) {
                        end = keys[n].begin;
                        break;
                    }
                text = CString(line.substr(start, end - start));
            }
            verses.emplace(std::make_pair(key.chapter, key.verse), std::move(text));
        }
    }
    return verses;
}

CString CBhsKjvText::FindKjvVerse(const CString& bookText, int chapter, int verse)
{
    const BookVerses verses = ReadKjvBook(bookText);
    const auto found = verses.find({chapter, verse});
    return found == verses.end() ? CString() : found->second;
}
