#pragma once
// The feature popup of a structure token: its category, then for a word its
// complexity level and sense, then each feature with its value, grouped into
// the semantic, user-defined contextual, user-defined lexical and copied
// features.
#include "platform/afx.h"

class CQM1Doc;

class CTokenFeatureText {
public:
    // The lines (CR LF apart) describing a token's label; empty for an empty label.
    static CString DescribeTokenFeatures(CQM1Doc& doc, const CString& label);
};
