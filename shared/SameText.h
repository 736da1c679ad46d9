#pragma once
// Whether two texts hold the same code units, compared as memory: the
// standard comparison of UTF-16 text goes one unit at a time, and the
// generator's kept answers compare whole texts at nearly every rule.
#include <cstring>
#include <string_view>

inline bool SameText(std::u16string_view a, std::u16string_view b) noexcept
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}
