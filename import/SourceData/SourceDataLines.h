#pragma once
// The line splitting that the source-data book files share: the lines of
// every reader of outside text (SplitTextLines).
#include <string>
#include <string_view>
#include <vector>

#include "import/Tables/TextLines.h"

namespace SourceDataLines {

// The lines of a text, without their line ends.
inline std::vector<std::u16string> Split(const std::u16string& text)
{
    std::vector<std::u16string> lines;
    for (std::u16string_view line : SplitTextLines(std::u16string_view(text)))
        lines.emplace_back(line);
    return lines;
}

// The line without a "\r\n" or "\n" at its end; a line without one is returned whole.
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
