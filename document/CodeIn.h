#pragma once
// Whether a code (a rule type, most often) is one of a few listed ones.
#include <initializer_list>

inline bool CodeIn(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}
