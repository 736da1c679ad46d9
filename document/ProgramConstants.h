#pragma once
// Program-wide constants that exist before start-up begins.
#include <utility>

#include "platform/afx.h"

// The feature tables by side: 0 source, 1 target.
inline const std::pair<int, CString> FeatureTableNames[2] = {{0, u"Features_Source"}, {1, u"Features_Target"}};

// Searched for a word as a plain substring: a hit at position 1 or more is a
// metric unit.
inline const CString MetricUnitList = u"|gram|kilogram|ton|meter|kilometer|liter|";

// The root features chosen through the concept-mapping dialog's Man's Name
// command, kept for the rest of the run: nouns and adjectives.
inline CString ManNameNounFeatures;
inline CString ManNameAdjectiveFeatures;
