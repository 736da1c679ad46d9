#pragma once
// Template and control ids of the feature copying rule editor beside the
// frame's (editors/Frame/RuleEditorIds.h).
#include "editors/Frame/RuleEditorIds.h"

inline constexpr UINT IDD_AGREEMENT_RULE = 187;
inline constexpr UINT WM_AGREEMENT_RULE_CLOSED = WM_USER + 7;

// The structure buttons.
inline constexpr int IDC_FC_SUBORDINATE_CLAUSE = 1318;
inline constexpr int IDC_FC_NP = 1284;
inline constexpr int IDC_FC_VP = 1285;
inline constexpr int IDC_FC_ADJP = 1286;
inline constexpr int IDC_FC_ADVP = 1287;
inline constexpr int IDC_FC_FEATURES = 1023;
inline constexpr int IDC_FC_INSERT_WORD = 1393;
inline constexpr int IDC_FC_ADD_WORD = 1323;
inline constexpr int IDC_FC_NOT_PRESENT = 1324;
inline constexpr int IDC_FC_DELETE = 1026;
inline constexpr int IDC_FC_SPECIFY_SOURCE = 1319;
// The grids: input, output (Feature Setting) and the hidden one that measures.
inline constexpr int IDC_FC_INPUT_GRID = 1325;
inline constexpr int IDC_FC_OUTPUT_GRID = 1326;
inline constexpr int IDC_FC_MEASURING_GRID = 1327;
// Type of Rule and the structure side.
inline constexpr int IDC_FC_FEATURE_COPYING = 1921;
inline constexpr int IDC_FC_FEATURE_SETTING = 1903;
inline constexpr int IDC_FC_TYPE_GROUP = 1924;
inline constexpr int IDC_FC_INPUT_STRUCTURE = 1922;
inline constexpr int IDC_FC_OUTPUT_STRUCTURE = 1923;
// Whole structures and their spin.
inline constexpr int IDC_FC_COPY_STRUCTURE = 1260;
inline constexpr int IDC_FC_DELETE_STRUCTURE = 1716;
inline constexpr int IDC_FC_INITIALIZE_STRUCTURE = 1717;
inline constexpr int IDC_FC_STRUCTURE_NUMBER = 1521;
inline constexpr int IDC_FC_STRUCTURE_SPIN = 1522;
inline constexpr int IDC_FC_STRUCTURE_LABEL = 1520;
// The features to be copied.
inline constexpr int IDC_FC_FEATURE_TO_COPY_LABEL = 1925;
inline constexpr int IDC_FC_FEATURE_TO_COPY = 1187;
inline constexpr int IDC_FC_NEW_NAME_LABEL = 1926;
inline constexpr int IDC_FC_NEW_NAME = 1501;
inline constexpr int IDC_FC_DEFAULT_VALUE_LABEL = 1927;
inline constexpr int IDC_FC_DEFAULT_VALUE = 1188;
inline constexpr int IDC_FC_FEATURES_GROUP = 1928;
inline constexpr int IDC_FC_FEATURE_NUMBER = 1523;
inline constexpr int IDC_FC_FEATURE_SPIN = 1524;
