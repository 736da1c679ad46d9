#include "docx/reader/CellText.h"

#include <algorithm>

namespace ZarnFileProcessing {

namespace {

// The stretches after the character at `at` is deleted.
void ShiftUnderlines(std::int32_t at, Underlines& underlines)
{
    for (auto& [start, length] : underlines) {
        if (start <= at && at < start + length)
            length = std::max(0, length - 1);
        if (at < start)
            start = std::max(0, start - 1);
    }
}

}  // namespace

void DeleteCellCharacter(std::u16string& text, std::size_t index, Underlines& underlines)
{
    text.erase(index, 1);
    ShiftUnderlines(static_cast<std::int32_t>(index), underlines);
}

void NormalizeCellText(std::u16string& text, const CharacterMap& characterMap, Underlines& underlines)
{
    // Deleting one character at a time keeps the stretches right but is
    // quadratic, so runs of deletions are gathered and the stretches moved
    // once per run; the result is the same.
    std::u16string out;
    out.reserve(text.size());
    std::vector<std::int32_t> deleted;  // indices into the original text
    bool afterWhitespace = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (auto mapped = characterMap.find(c); mapped != characterMap.end()) {
            out += mapped->second;
            afterWhitespace = false;
        } else if (IsCellWhitespace(c)) {
            if (afterWhitespace || out.empty())
                deleted.push_back(static_cast<std::int32_t>(i));
            else
                out += u' ';
            afterWhitespace = true;
        } else {
            out += c;
            afterWhitespace = false;
        }
    }
    bool trailing = false;
    if (!out.empty() && IsCellWhitespace(out.back())) {
        out.pop_back();
        trailing = true;
    }
    if (!underlines.empty()) {
        // The deletions reach the stretches in the order of the one-by-one
        // walk: each at its index in the text as it then stood.
        std::int32_t removedBefore = 0;
        for (std::int32_t original : deleted)
            ShiftUnderlines(original - removedBefore++, underlines);
        if (trailing)
            ShiftUnderlines(static_cast<std::int32_t>(out.size()), underlines);
    }
    text = std::move(out);

    const auto size = static_cast<std::int32_t>(text.size());
    auto blankAt = [&](std::int32_t i) { return i >= 0 && i < size && IsCellWhitespace(text[i]); };
    for (auto it = underlines.begin(); it != underlines.end();) {
        auto& [start, length] = *it;
        if (length == 0) {
            it = underlines.erase(it);
            continue;
        }
        if (blankAt(start)) {
            ++start;
            --length;
        }
        if (length > 0 && blankAt(start + length - 1))
            --length;
        ++it;
    }
}

}  // namespace ZarnFileProcessing
