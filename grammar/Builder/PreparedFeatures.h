// The features a project can add to the source analysis ("Add New
// Features"): each of six rows stands for rule row + 1 of the text
// preprocessors; ticking one switches that rule on and turns a reserved
// spare source feature into the feature the rule needs.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/afx.h"

class CQM1Doc;

namespace PreparedFeatures {

constexpr int RowCount = 6;
constexpr LPCTSTR RuleGroup = u"Text Preprocessors";

// What a row shows after its tick.
struct Row {
    LPCTSTR category;
    LPCTSTR featureName;
    LPCTSTR values;
};
// The spare feature a row converts (category 0: none) and the rows it
// unticks.
struct Conversion {
    int category;
    int position;
    LPCTSTR spareName;
    LPCTSTR newName;
    int columnWidth;
    LPCTSTR values;
    LPCTSTR examples;
    std::initializer_list<int> untickedRows;
};

const Row& RowAt(int row);
const Conversion& ConversionAt(int row);

// Whether row's rule is on in the current project.
BOOL IsOn(CQM1Doc& doc, int row);
// Whether the project's Text Preprocessors hold row's rule.
BOOL HasRule(CQM1Doc& doc, int row);

// Ticks or unticks a row: converts its spare feature when it is still
// there, switches its rule, and switches off the rules of the rows a tick
// unticks, so no rule stays on behind an unticked row. The rows unticked.
// A tick for a rule the project does not hold changes nothing.
std::vector<int> SetTicked(CQM1Doc& doc, int row, BOOL ticked);

}  // namespace PreparedFeatures
