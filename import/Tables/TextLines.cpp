#include "import/Tables/TextLines.h"

std::vector<std::u16string_view> SplitTextLines(const CString& text)
{
    std::vector<std::u16string_view> lines;
    const std::u16string_view all = text.view();
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find(u'\n', pos);
        if (end == std::u16string_view::npos)
            end = all.size();
        std::u16string_view line = all.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}
