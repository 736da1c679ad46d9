#pragma once
// Template, control and message ids of the source-analysis rule editors: the
// feature setting and the part of speech disambiguation rule editors.
#include "platform/ui.h"

inline constexpr UINT IDD_FEATURE_SETTING_RULE = 354;
inline constexpr UINT IDD_DELETE_AMBIGUOUS_POS_TAGS = 355;

// Shared with the rule editor frame's numbering.
inline constexpr int IDC_SA_SET_FEATURES = 1023;
inline constexpr int IDC_SA_STATUS = 1074;
inline constexpr int IDC_SA_GROUP = 1129;
inline constexpr int IDC_SA_FEATURES = 1195;
inline constexpr int IDC_SA_REFERENCES = 1283;
inline constexpr int IDC_SA_PRECEDES = 1342;
inline constexpr int IDC_SA_FOLLOWS = 1343;
inline constexpr int IDC_SA_DELETE_FIRST = 1344;
inline constexpr int IDC_SA_DELETE_SECOND = 1345;
inline constexpr int IDC_SA_REFERENCES_COMBO = 1429;
inline constexpr int IDC_SA_NEW_WORD_LABEL = 1478;
inline constexpr int IDC_SA_COMMENT = 1557;
inline constexpr int IDC_SA_RULE_NAME = 1559;
inline constexpr int IDC_SA_TRIGGER_WORDS = 1560;
inline constexpr int IDC_SA_NEW_WORD = 1743;
inline constexpr int IDC_SA_TRIGGER_WORD = 1878;
inline constexpr int IDC_SA_ENVIRONMENT = 1879;  // skip words in the feature setting editor
inline constexpr int IDC_SA_DESTINATION_CATEGORY = 1880;
inline constexpr int IDC_SA_TAGS = 1881;
inline constexpr int IDC_SA_KIND_SET_FEATURES = 1883;
inline constexpr int IDC_SA_KIND_CHANGE_TAG = 1884;
inline constexpr int IDC_SA_KIND_INSERT_WORD = 1885;
inline constexpr int IDC_SA_FIRST_CATEGORY = 1886;
inline constexpr int IDC_SA_SECOND_CATEGORY = 1887;

inline constexpr UINT WM_FEATURE_SETTING_RULE_CLOSED = WM_USER + 28;
inline constexpr UINT WM_DELETE_AMBIGUOUS_POS_TAGS_CLOSED = WM_USER + 29;

// The rule types these editors edit (source side, category 1).
inline constexpr int FeatureSettingRuleType = 18;
inline constexpr int DeleteAmbiguousPOSTagsRuleType = 19;
