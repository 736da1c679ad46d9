// The stored form of a row of the tense/aspect/mood (mode 1) and speech
// style (mode 2) rule tables. The included-features text has one "0"/"1"
// digit per source feature of verbs, verb phrases and clauses, the groups
// joined by "^"; each "1" is an input column. InputFeatures holds a
// "code," or "," per digit with the same "^"s; mode 2 adds "^" and the
// source text's number when that column is shown.
#pragma once

#include <vector>

#include "platform/afx.h"

namespace TenseAspectMoodRow {

// Mode 1 drops verb features 7-9 (7 is its output), mode 2 clause feature
// 9 (its output): they never get an input column.
CString NormaliseIncludedFeatures(const CString& flags, int mode);

// The input columns, in order: category (2, 102, 105) and the feature's
// position from 1.
struct Column {
    int category;
    int feature;
    bool operator==(const Column&) const = default;
};
std::vector<Column> InputColumns(const CString& normalisedFlags);

// InputFeatures from the code chosen in each input column (an empty text
// for an empty cell). sourceText: the number stored in mode 2 when the
// column is shown (-1 for an empty cell), or nullptr.
CString EncodeInput(const CString& normalisedFlags, int mode, const std::vector<CString>& codes,
                    const int* sourceText);

struct DecodedInput {
    std::vector<CString> codes;  // per input column, empty when none
    CString sourceText;          // mode 2: the text after the third "^"
    // A value is stored for a feature without a column: saving the row
    // again drops it.
    bool stale = false;
};
DecodedInput DecodeInput(const CString& normalisedFlags, const CString& input);

// "X," or "," alone.
CString EncodeOutput(const CString& code);
CString DecodeOutput(const CString& output);

}  // namespace TenseAspectMoodRow
