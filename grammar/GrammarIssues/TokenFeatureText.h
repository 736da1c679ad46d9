#pragma once
// The feature popup of a structure token: its category, then for a word its
// complexity level and sense, then each feature with its value, grouped into
// the semantic, user-defined contextual, user-defined lexical and copied
// features.
#include <functional>

#include "platform/afx.h"

class CQM1Doc;

class CTokenFeatureText {
public:
    // The lines (CR LF apart) describing a token's label; empty for an empty label.
    static CString DescribeTokenFeatures(CQM1Doc& doc, const CString& label);

    // Wraps each line wider than `widest` pixels (580 unless named) at its blanks, every line ended
    // by CR LF; `width` is the widest line, `height` the last line's height
    // plus one times the number of lines. A wrapped line keeps its first
    // character.
    using Measure = std::function<CSize(const CString& text)>;
    static CString WrapPopupText(const CString& text, const Measure& measure, int& width, int& height,
                                 int widest = 580);
};
