#pragma once
// The items of the generator's ","-separated lists (concepts, found tokens,
// trigger words, collapsing pairs), read in place.
#include <cstddef>
#include <string_view>

// Calls `item` with each item in turn, the empty one after a final "," (or
// of an empty list) too, until it answers true; true when one did.
template <typename Item>
bool ForEachListItem(std::u16string_view list, Item&& item)
{
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(u',', start);
        if (end == std::u16string_view::npos)
            end = list.size();
        if (item(list.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}
