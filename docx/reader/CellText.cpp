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
    // One pass over the text and one over the stretches. Deleting the
    // characters one at a time, each moving every stretch, gives the same
    // stretches but takes time in the product of the two: a cell of many
    // underlined runs with blanks would take minutes.
    const std::size_t size = text.size();
    std::u16string out;
    out.reserve(size);
    // deletedBefore[i]: how many of the characters before original index i
    // are deleted.
    std::vector<std::int32_t> deletedBefore;
    if (!underlines.empty())
        deletedBefore.assign(size + 1, 0);
    std::int32_t deleted = 0;
    std::size_t lastKept = 0;  // original index of the last character of `out`
    bool afterWhitespace = false;
    for (std::size_t i = 0; i < size; ++i) {
        if (!deletedBefore.empty())
            deletedBefore[i] = deleted;
        const char16_t c = text[i];
        if (auto mapped = characterMap.find(c); mapped != characterMap.end()) {
            out += mapped->second;
            lastKept = i;
            afterWhitespace = false;
        } else if (IsCellWhitespace(c)) {
            if (afterWhitespace || out.empty()) {
                ++deleted;
            } else {
                out += u' ';
                lastKept = i;
            }
            afterWhitespace = true;
        } else {
            out += c;
            lastKept = i;
            afterWhitespace = false;
        }
    }
    if (!deletedBefore.empty())
        deletedBefore[size] = deleted;
    // The last character, when it is white space, goes too; it is the last
    // deletion, so it counts only for what lies after it.
    const bool trailing = !out.empty() && IsCellWhitespace(out.back());
    if (trailing)
        out.pop_back();

    if (!underlines.empty()) {
        // A deletion before a stretch moves its start back; one inside it
        // shortens it. Both counted in the original text, where the stretches
        // were measured.
        const auto before = [&](std::int64_t at) {
            std::int64_t n = deletedBefore[static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, size))];
            if (trailing && static_cast<std::int64_t>(lastKept) < at)
                ++n;
            return n;
        };
        for (auto& [start, length] : underlines) {
            const std::int64_t s = start, e = static_cast<std::int64_t>(start) + length;
            const std::int64_t movedBy = before(s);
            const std::int64_t inside = before(e) - movedBy;
            start = static_cast<std::int32_t>(std::max<std::int64_t>(0, s - movedBy));
            length = static_cast<std::int32_t>(std::max<std::int64_t>(0, length - inside));
        }
    }
    text = std::move(out);

    const auto newSize = static_cast<std::int32_t>(text.size());
    auto blankAt = [&](std::int32_t i) { return i >= 0 && i < newSize && IsCellWhitespace(text[i]); };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < underlines.size(); ++i) {
        auto [start, length] = underlines[i];
        if (length == 0)
            continue;
        if (blankAt(start)) {
            ++start;
            --length;
        }
        if (length > 0 && blankAt(start + length - 1))
            --length;
        underlines[kept++] = {start, length};
    }
    underlines.resize(kept);
}

}  // namespace ZarnFileProcessing
