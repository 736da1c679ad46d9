#include "import/SourceData/BhsKjvText.h"

#include <string>
#include <vector>

#include "import/SourceData/SourceDataLines.h"

namespace {

using Text = std::u16string;

constexpr char16_t kGroup = u'\uFF8D';
constexpr char16_t kAfterSurface = u'\uFFED';
constexpr char16_t kAfterUnit = u'\uFFEB';

Text Number(int n) { return CString::FromUtf8(std::to_string(n)).str(); }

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

CString CBhsKjvText::FindBhsVerse(const CString& bookText, int chapter, int verse)
{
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
        if (currentChapter == chapter && number == verse) {
            // The character before the line end is not part of the verse.
            Text text = line.substr(digits + 1);
            if (!text.empty())
                text.pop_back();
            return CString(std::move(text));
        }
        if (currentChapter > chapter)
            break;
    }
    return CString();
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

CString CBhsKjvText::FindKjvVerse(const CString& bookText, int chapter, int verse)
{
    const Text key = u" " + Number(chapter) + u"." + Number(verse) + u"\">";
    for (const Text& line : BookLines(bookText.str())) {
        if (line.find(key) == Text::npos)
            continue;
        const Text rest = line.size() > key.size() ? line.substr(key.size()) : Text();
        const std::size_t at = rest.find(key.substr(0, key.size() - 2));
        if (at == Text::npos)
            return CString();
        const std::size_t start = at + key.size() - 2 + 1;
        return CString(start < rest.size() ? rest.substr(start) : Text());
    }
    return CString();
}
