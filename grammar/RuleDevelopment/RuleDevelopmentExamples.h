#pragma once
// The English examples of the automatic rule development page: for the
// semantic features of nouns, verbs, adjectives and adverbs, one row per
// value, keyed by the category, the feature's position among the category's
// source features and the value's position in its original values (so that
// renaming a value does not move its example).
#include "platform/afx.h"

struct RuleDevelopmentExample {
    CString stem;         // the English word whose form changes
    CString phrase;       // the stem as the value expresses it
    CString sentence;     // an English sentence using the phrase
    CString description;  // a title of the value (some verb features)
    CString reference;    // "book,chapter,verse" of the sentence, or empty
};

struct RuleDevelopmentFeature {
    CString label;  // the feature label of the suggested rule
    CString topic;  // the grammar topic's name
};

// The feature's label and topic; FALSE when the table has no such feature.
BOOL FindRuleDevelopmentFeature(int category, int featurePosition, RuleDevelopmentFeature& feature);
// The example of one value; FALSE (and `example` empty) when it has none.
BOOL FindRuleDevelopmentExample(int category, int featurePosition, int valuePosition,
                                RuleDevelopmentExample& example);
