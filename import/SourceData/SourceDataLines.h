#pragma once
// The line splitting that the source-data book files share: lines of any
// length, ending at "\n" ("\r\n" or a lone "\n"), the last one maybe without.
#include <string>
#include <string_view>
#include <vector>

namespace SourceDataLines {

// The lines of a text, each keeping its line end.
inline std::vector<std::u16string> Split(const std::u16string& text)
{
    std::vector<std::u16string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = text.find(u'\n', pos);
        next = next == std::u16string::npos ? text.size() : next + 1;
        lines.push_back(text.substr(pos, next - pos));
        pos = next;
    }
    return lines;
}

// The line without its "\r\n" or "\n"; a line without one is returned whole.
inline std::u16string WithoutLineEnd(std::u16string line)
{
    if (!line.empty() && line.back() == u'\n') {
        line.pop_back();
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
    }
    return line;
}

// The decimal number at the very start of a text (0 when there is none);
// digits tells how many characters it took. Kept below a billion.
inline int LeadingNumber(std::u16string_view text, std::size_t& digits)
{
    int value = 0;
    digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9' && value < 100000000)
        value = value * 10 + (text[digits++] - u'0');
    return value;
}

} // namespace SourceDataLines
