#pragma once
// The lines of a file's text, each without its line end: CR LF and LF alone
// both end a line, and a line may be of any length.
#include <string_view>
#include <vector>

#include "platform/afx.h"

std::vector<std::u16string_view> SplitTextLines(const CString& text);
