#pragma once
// The values of the nouns' "Surface Realization" source feature (found by
// name, as the relative clause structures page finds it), which the grammar options page offers as
// PRO characters and the relativization page as the values it inserts.
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

namespace SurfaceRealization {

struct Value {
    CString name;
    char16_t letter;
};

// The entries of a values text "Name/c|...", in order; an entry without its
// "/" and letter is skipped.
std::vector<Value> ParseValues(const CString& values);
// The open project's values of the feature.
std::vector<Value> Values(CQM1Doc& doc);

}  // namespace SurfaceRealization
