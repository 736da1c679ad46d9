#pragma once
// The lines of a stored text, as the structure grids, tips and stored
// structures read them.
#include "shared/TextParts.h"

#include <vector>

// The lines of a text split at CR LF; a text ending in CR LF has no empty
// last line, and an empty text has none.
inline std::vector<CString> CrLfLines(const CString& text)
{
    std::vector<CString> lines = SplitAt(text, u"\r\n");
    if (lines.back().IsEmpty())
        lines.pop_back();
    return lines;
}
